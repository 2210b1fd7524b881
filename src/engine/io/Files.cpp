#include "engine/io/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <system_error>

namespace engine {
namespace {

// Writes every byte, resuming after interrupted or partial writes.
bool WriteFully(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool CloseChecked(int fd) { return ::close(fd) == 0; }

// Flushes a folder's entries, so a rename inside it survives a power cut.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// A name no other writer in this process or another one uses at the same time.
std::filesystem::path TemporaryBeside(const std::filesystem::path& target) {
    static std::atomic<unsigned> counter{0};
    std::filesystem::path temporary = target;
    temporary += ".tmp." + std::to_string(::getpid()) + "." + std::to_string(counter.fetch_add(1));
    return temporary;
}

}  // namespace

bool Files::Exists(const Path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

std::optional<std::string> Files::ReadAll(const Path& path, std::error_code* error) {
    const auto fail = [error](int code) -> std::optional<std::string> {
        if (error != nullptr) *error = std::error_code(code, std::generic_category());
        return std::nullopt;
    };
    if (!Exists(path)) return fail(ENOENT);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return fail(errno);
    // Plain reads, so that a read error is told apart from the end of the file.
    std::string bytes;
    std::error_code sizeError;
    const auto size = std::filesystem::file_size(path, sizeError);
    if (!sizeError) bytes.reserve(static_cast<std::size_t>(size));
    char buffer[64 * 1024];
    while (true) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            const int code = errno;
            ::close(fd);
            return fail(code);
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return bytes;
}

bool Files::WriteAll(const Path& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const bool written = WriteFully(fd, bytes);
    return CloseChecked(fd) && written;
}

bool Files::WriteAtomic(const Path& path, std::string_view bytes, std::error_code* error) {
    const auto fail = [error](int code) {
        if (error != nullptr) *error = std::error_code(code, std::generic_category());
        return false;
    };
    const Path temporary = TemporaryBeside(path);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return fail(errno);
    // The data must be on the disk before the rename makes it the target.
    int code = 0;
    if (!WriteFully(fd, bytes) || ::fsync(fd) != 0) code = errno;
    if (!CloseChecked(fd) && code == 0) code = errno;
    if (code == 0 && std::rename(temporary.c_str(), path.c_str()) != 0) code = errno;
    if (code != 0) {
        ::unlink(temporary.c_str());
        return fail(code);
    }
    SyncFolder(path.parent_path());
    return true;
}

bool Files::Delete(const Path& path) {
    if (!Exists(path)) return false;
    std::error_code error;
    return std::filesystem::remove(path, error);
}

bool Files::Move(const Path& from, const Path& to) {
    if (!Exists(from)) return false;
    if (std::rename(from.c_str(), to.c_str()) == 0) return true;
    if (errno != EXDEV) return false;
    // Another file system: copy (crash-safe at the target), then remove the source.
    const auto bytes = ReadAll(from);
    if (!bytes || !WriteAtomic(to, *bytes)) return false;
    return Delete(from);
}

std::vector<Files::Path> Files::ListBySuffix(const Path& folder, std::string_view suffix) {
    std::vector<Path> found;
    std::error_code error;
    // The error_code forms throughout: the range-for increment would throw on a failing folder.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        std::error_code kindError;
        if (!it->is_regular_file(kindError)) continue;
        const std::string name = it->path().filename().string();
        if (name.size() >= suffix.size() &&
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
            found.push_back(it->path());
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

bool Files::CreateDirectories(const Path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return std::filesystem::is_directory(folder, error);
}

}  // namespace engine
