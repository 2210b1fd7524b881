#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "engine/testkit/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
protected:
    // Every name in the folder: a leftover temporary shows up here.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    testkit::TempFolder temp_{"files-test-"};
    const fs::path folder_ = temp_.path();
};

TEST_F(FilesTest, WritesReadsMovesAndDeletes) {
    const fs::path a = folder_ / "a.json", b = folder_ / "b.json";
    const std::string bytes("line\n\0binary", 12);
    ASSERT_TRUE(Files::WriteAll(a, bytes));
    EXPECT_TRUE(Files::Exists(a));
    EXPECT_EQ(Files::ReadAll(a), bytes);
    ASSERT_TRUE(Files::WriteAll(a, "short"));  // truncates
    EXPECT_EQ(Files::ReadAll(a), "short");

    ASSERT_TRUE(Files::WriteAll(b, "old b"));
    ASSERT_TRUE(Files::Move(a, b));  // replaces the target
    EXPECT_FALSE(Files::Exists(a));
    EXPECT_EQ(Files::ReadAll(b), "short");

    EXPECT_TRUE(Files::Delete(b));
    EXPECT_FALSE(Files::Delete(b));
    EXPECT_EQ(Files::ReadAll(b), std::nullopt);
    EXPECT_FALSE(Files::Move(a, b));
    EXPECT_FALSE(Files::Exists(folder_));  // a folder is not a file
    EXPECT_EQ(Files::ReadAll(folder_), std::nullopt);
}

TEST_F(FilesTest, ListsFilesBySuffixInNameOrder) {
    for (const char* name : {"b.json", "a.json", "c.txt", "json", "d.json.tmp"})
        ASSERT_TRUE(Files::WriteAll(folder_ / name, "x"));
    ASSERT_TRUE(Files::CreateDirectories(folder_ / "sub.json" / "deeper"));
    const auto found = Files::ListBySuffix(folder_, ".json");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].filename(), "a.json");
    EXPECT_EQ(found[1].filename(), "b.json");
    EXPECT_TRUE(Files::ListBySuffix(folder_ / "missing", ".json").empty());
}

TEST_F(FilesTest, AtomicWriteReplacesTheWholeFileAndLeavesNoTemporary) {
    const fs::path save = folder_ / "save.json";
    ASSERT_TRUE(Files::WriteAtomic(save, "first version"));
    ASSERT_TRUE(Files::WriteAtomic(save, "v2"));
    EXPECT_EQ(Files::ReadAll(save), "v2");
    EXPECT_EQ(Names(), (std::vector<std::string>{"save.json"}));
}

TEST_F(FilesTest, FailedAtomicWritesReportFalseAndLeaveNoTemporary) {
    // The target is a folder: the rename cannot replace it.
    const fs::path blocked = folder_ / "save.json";
    ASSERT_TRUE(Files::CreateDirectories(blocked));
    EXPECT_FALSE(Files::WriteAtomic(blocked, "new"));
    EXPECT_TRUE(fs::is_directory(blocked));
    EXPECT_EQ(Names(), (std::vector<std::string>{"save.json"}));

    // The folder does not exist: nothing can be created.
    EXPECT_FALSE(Files::WriteAtomic(folder_ / "missing" / "save.json", "new"));
    EXPECT_FALSE(fs::exists(folder_ / "missing"));
}

TEST_F(FilesTest, AWriteThatFailsHalfwayKeepsTheOldFileWhole) {
    const fs::path save = folder_ / "save.json";
    ASSERT_TRUE(Files::WriteAtomic(save, "old profile"));

    // A file-size limit makes the write fail after its first bytes (as a full disk would), even as
    // root. The signal the limit raises is ignored so write() reports the error instead.
    const std::string big(64 * 1024, 'n');
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousHandler = ::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    limited.rlim_cur = 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    const bool written = Files::WriteAtomic(save, big);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(Files::ReadAll(save), "old profile");
    EXPECT_EQ(Names(), (std::vector<std::string>{"save.json"}));
    // Once the disk has room again the same write goes through.
    EXPECT_TRUE(Files::WriteAtomic(save, big));
    EXPECT_EQ(Files::ReadAll(save), big);
}

}  // namespace
}  // namespace engine
