#pragma once
// A folder of its own under the system's temporary directory, removed with everything in it when
// the owner goes. Each test harness gets one as its data folder, so tests never share saved files.

#include <filesystem>
#include <string_view>

namespace engine::testkit {

class TempFolder {
public:
    // Creates <tmp>/<prefix>XXXXXX with a unique suffix; throws std::runtime_error when it cannot.
    explicit TempFolder(std::string_view prefix = "duel-test-");
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace engine::testkit
