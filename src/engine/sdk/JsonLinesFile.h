#pragma once
// An append-only file of one compact JSON value per line, as the simulated services keep their
// events in the data folder. A failed write is logged once per file and the caller goes on: losing
// a log line must never stop the game.

#include <filesystem>
#include <string>

#include "engine/io/Json.h"

namespace engine {

class JsonLinesFile {
public:
    explicit JsonLinesFile(std::string fileName) : fileName_(std::move(fileName)) {}

    // Appends to <folder>/<file name>, creating the folder when needed. Returns whether it was
    // written.
    bool Append(const std::filesystem::path& folder, const Json& value);

    const std::string& fileName() const { return fileName_; }

private:
    std::string fileName_;
    bool failureLogged_ = false;
};

}  // namespace engine
