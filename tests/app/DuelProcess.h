#pragma once
// Runs the real `duel` executable as a user would, and keeps everything the run left behind, so
// tests can compare two runs byte for byte:
//
//   const DuelRun first = RunDuelProcess({"--seed", "7", "--now", "2024-03-01T12:00:00Z"});
//   EXPECT_EQ(first.exitCode, 0) << first.err;
//   EXPECT_EQ(FirstDifference(first, RunDuelProcess({...})), "");
//
// Runs happen in a working folder and keep their data folder at the default ./.duel inside it, so
// the lines they print name the same paths whichever folder they ran in. Runs in one DuelSandbox
// continue each other's profile, as on one phone.

#include <map>
#include <string>
#include <vector>

#include "engine/testkit/TempFolder.h"

namespace duel::testing {

struct DuelRun {
    int exitCode = -1;  // the process's exit code, or 128 + the signal that ended it
    std::string out;    // everything written to stdout
    std::string err;    // everything written to stderr
    // Every file the run left in its data folder, by its path inside it, with its bytes.
    std::map<std::string, std::string> files;

    // The bytes of the file at `path` inside the data folder; empty when there is none.
    const std::string& File(const std::string& path) const;
};

// A working folder of its own, removed with everything in it when the sandbox goes.
class DuelSandbox {
public:
    // Runs `duel <args...>` to its end in the folder. `files` holds the data folder as the run left
    // it, including what earlier runs in the sandbox wrote. Throws std::runtime_error when the
    // process cannot be started.
    DuelRun Run(const std::vector<std::string>& args);

private:
    engine::testkit::TempFolder folder_{"duel-run-"};
};

// One run in a fresh sandbox.
DuelRun RunDuelProcess(const std::vector<std::string>& args);

// The first place where two runs differ (exit code, output, a file missing or of other bytes), or
// an empty text when they are the same.
std::string FirstDifference(const DuelRun& a, const DuelRun& b);

}  // namespace duel::testing
