/*
 * Starts duel in a child process and gathers what it leaves behind. DuelSandbox::Run prepares the
 * strings before the fork, the child points its output at two files and becomes duel, and the
 * parent waits for its end before reading those files and the data folder into a DuelRun.
 * FirstDifference then compares two such records.
 */
#include "app/DuelProcess.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace duel::testing {
namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

std::map<std::string, std::string> ReadFolder(const fs::path& folder) {
    std::map<std::string, std::string> files;
    // A run that ended before making its data folder gives an empty map; iterating a missing
    // folder would throw.
    if (!fs::exists(folder)) return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), folder).string()] = ReadBytes(entry.path());
    }
    return files;
}

struct ChildSetUp {
    std::string folder;
    std::string out;
    std::string err;
};

// In the child, where only async-signal-safe calls may run: everything else was made before the
// fork. Exits 126 when the set-up fails and 127 when duel cannot be run.
[[noreturn]] void ExecDuel(const ChildSetUp& setUp, const std::vector<char*>& argv) {
    // O_TRUNC empties the previous run's output, so a second run in the same sandbox reports only
    // its own lines.
    const int outFd = ::open(setUp.out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int errFd = ::open(setUp.err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (outFd < 0 || errFd < 0 || ::dup2(outFd, STDOUT_FILENO) < 0 || ::dup2(errFd, STDERR_FILENO) < 0 ||
        ::chdir(setUp.folder.c_str()) != 0) {
        ::_exit(126);
    }
    ::execv(argv[0], argv.data());
    ::_exit(127);
}

int WaitFor(pid_t child) {
    int status = 0;
    // A signal can interrupt the wait with EINTR while the child still runs, so that case waits
    // again and other errors throw.
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) throw std::runtime_error(std::string("waitpid: ") + std::strerror(errno));
    }
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    // As in a shell, a child ended by signal 9 gives 137.
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

}  // namespace

const std::string& DuelRun::File(const std::string& path) const {
    static const std::string kNone;
    const auto it = files.find(path);
    return it == files.end() ? kNone : it->second;
}

// The temporary sandbox lasts until Run has read everything; its folder goes after that.
DuelRun RunDuelProcess(const std::vector<std::string>& args) { return DuelSandbox().Run(args); }

DuelRun DuelSandbox::Run(const std::vector<std::string>& args) {
    const engine::testkit::TempFolder& work = folder_;
    std::vector<std::string> words = {DUEL_EXECUTABLE};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // argv points into words, which must not grow from here on, and execv needs the null entry at
    // the end.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const ChildSetUp setUp{work.path().string(), (work.path() / "stdout").string(),
                           (work.path() / "stderr").string()};

    const pid_t child = ::fork();
    if (child < 0) throw std::runtime_error(std::string("cannot start duel: ") + std::strerror(errno));
    if (child == 0) ExecDuel(setUp, argv);

    DuelRun run;
    run.exitCode = WaitFor(child);
    run.out = ReadBytes(setUp.out);
    run.err = ReadBytes(setUp.err);
    run.files = ReadFolder(work.path() / ".duel");
    return run;
}

std::string FirstDifference(const DuelRun& a, const DuelRun& b) {
    if (a.exitCode != b.exitCode) {
        return "exit codes " + std::to_string(a.exitCode) + " and " + std::to_string(b.exitCode);
    }
    // Lines count from 1, and a text that has run out shows an end mark. Texts that differ only in
    // a last newline give equal lines and an empty answer here, but the "stdout, " or "stderr, "
    // put before it still makes the result non-empty.
    const auto firstLine = [](const std::string& x, const std::string& y) {
        std::istringstream xs(x), ys(y);
        std::string lx, ly;
        for (int line = 1;; ++line) {
            const bool hx = static_cast<bool>(std::getline(xs, lx));
            const bool hy = static_cast<bool>(std::getline(ys, ly));
            if (!hx && !hy) return std::string();
            if (!hx || !hy || lx != ly) {
                return "line " + std::to_string(line) + ": \"" + (hx ? lx : "<end>") + "\" and \"" +
                       (hy ? ly : "<end>") + "\"";
            }
        }
    };
    if (a.out != b.out) return "stdout, " + firstLine(a.out, b.out);
    if (a.err != b.err) return "stderr, " + firstLine(a.err, b.err);
    for (const auto& [path, bytes] : a.files) {
        const auto other = b.files.find(path);
        if (other == b.files.end()) return "file " + path + " only in the first run";
        if (other->second == bytes) continue;
        // This form stops at the shorter end, so "abc" and "abcd" differ from byte 3, counted from
        // 0.
        const auto at = std::mismatch(bytes.begin(), bytes.end(), other->second.begin(), other->second.end());
        return "file " + path + " differs from byte " + std::to_string(at.first - bytes.begin()) + " (" +
               std::to_string(bytes.size()) + " and " + std::to_string(other->second.size()) + " bytes)";
    }
    // Shared paths were compared above, so only files missing from the first run are left to find.
    for (const auto& [path, bytes] : b.files) {
        if (!a.files.contains(path)) return "file " + path + " only in the second run";
    }
    return {};
}

}  // namespace duel::testing
