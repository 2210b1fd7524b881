#pragma once
// File helpers for the data folder. None of them throws: failures are results (false, nullopt or an
// empty list), so a caller can fall back or retry.
//
// WriteAtomic is the one to use for anything that must survive a crash: the new bytes go to a
// temporary file in the target's folder, are flushed to the disk, and then renamed over the target
// (and the folder entry is flushed too). At every moment the target is either the whole old file or
// the whole new one; after a failure the old file is untouched and the temporary is gone.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace engine {

class Files {
public:
    using Path = std::filesystem::path;

    // True for an existing regular file (a folder is not a file).
    static bool Exists(const Path& path);
    // The whole content; nullopt when the file is missing or opening or reading it fails (with
    // `error`, the reason).
    static std::optional<std::string> ReadAll(const Path& path, std::error_code* error = nullptr);
    // Creates or truncates the file and writes the bytes; not crash-safe (see WriteAtomic).
    static bool WriteAll(const Path& path, std::string_view bytes);
    // With `error`, a failure also tells why ("Is a directory", "Read-only file system").
    static bool WriteAtomic(const Path& path, std::string_view bytes, std::error_code* error = nullptr);
    // True when a file was removed; false when there was none or it could not be removed.
    static bool Delete(const Path& path);
    // Moves a file, replacing an existing target; works across file systems too.
    static bool Move(const Path& from, const Path& to);
    // Files (not folders) directly in `folder` whose names end with `suffix`, sorted by name.
    static std::vector<Path> ListBySuffix(const Path& folder, std::string_view suffix);
    // Creates the folder and its missing parents; true when it exists afterwards.
    static bool CreateDirectories(const Path& folder);
};

}  // namespace engine
