#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/DuelProcess.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "framework/core/SaveGameManager.h"

namespace duel::testing {
namespace {

const std::string kSave(brume::SaveGameManager::MANDATORY_SAVE_NAME);
const std::string kBackup = "_" + kSave;

std::vector<std::string> Boot(const std::string& seed, const std::string& now = "2024-03-01T12:00:00Z") {
    return {"--seed", seed, "--now", now, "--frames", "600"};
}

// A first run and, the next morning, a second one that continues it; the second save makes the
// first one the backup. The second run as it ended.
DuelRun TwoDays(const std::string& seed) {
    DuelSandbox phone;
    const DuelRun first = phone.Run(Boot(seed));
    if (first.exitCode != 0) return first;
    DuelRun second = phone.Run(Boot(seed, "2024-03-02T08:30:00Z"));
    second.out = first.out + second.out;
    second.err = first.err + second.err;
    return second;
}

std::string DeviceIdentifier(const DuelRun& run) {
    const auto settings = engine::ParseJson(run.File("device.json"));
    if (!settings || !settings->is_object() || !settings->contains("deviceUniqueIdentifier")) return {};
    return (*settings)["deviceUniqueIdentifier"].get<std::string>();
}

// Fresh data folders, the same seed, clock and frames: the same lines, the same saved files.
TEST(DuelDeterminism, ABootRepeatsByteForByte) {
    const DuelRun first = TwoDays("7");
    ASSERT_EQ(first.exitCode, 0) << first.err;
    ASSERT_FALSE(first.File(kSave).empty()) << "no save file";
    ASSERT_FALSE(first.File(kBackup).empty()) << "no backup of the save file";

    const DuelRun second = TwoDays("7");
    EXPECT_EQ(FirstDifference(first, second), "");
    EXPECT_EQ(first.File(kSave), second.File(kSave));
    EXPECT_EQ(first.File(kBackup), second.File(kBackup));
}

TEST(DuelDeterminism, AnotherSeedIsAnotherDevice) {
    const DuelRun seven = RunDuelProcess(Boot("7"));
    const DuelRun eight = RunDuelProcess(Boot("8"));
    ASSERT_EQ(seven.exitCode, 0) << seven.err;
    ASSERT_EQ(eight.exitCode, 0) << eight.err;
    ASSERT_EQ(DeviceIdentifier(seven).size(), 32u) << seven.File("device.json");
    EXPECT_NE(DeviceIdentifier(seven), DeviceIdentifier(eight));
    EXPECT_NE(seven.File(kSave), eight.File(kSave));
}

// `duel fight` in fresh data folders: the same trace and result line twice, with the digest the
// golden fights recorded for that fight (the same fighters, arena, seed and clock).
TEST(DuelDeterminism, AFightRepeatsByteForByteWithItsRecordedDigest) {
    const std::vector<std::string> args = {
        "fight",  "--p1", "1", "--p2", "2", "--arena", "0", "--seed", "7", "--now", "2024-03-01T12:00:00Z",
        "--trace"};
    const DuelRun first = RunDuelProcess(args);
    const DuelRun second = RunDuelProcess(args);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(second.exitCode, 0) << second.err;
    EXPECT_EQ(first.out, second.out);

    const std::string last = first.out.substr(first.out.rfind("fight: "));
    EXPECT_EQ(last.rfind("fight: Kaito vs Rina in arena 0: p", 0), 0u) << last;
    const std::string hash = last.substr(last.rfind(' ') + 1, 16);
    const std::optional<std::string> golden =
        engine::Files::ReadAll(std::filesystem::path(DUEL_SOURCE_DIR) / "tests/app/FightGolden.txt");
    ASSERT_TRUE(golden);
    EXPECT_NE(golden->find("fight 1 2 0 7: p"), std::string::npos);
    EXPECT_NE(golden->find(hash), std::string::npos) << "duel fight printed " << hash;
    // The trace names state changes and hits before the result.
    EXPECT_NE(first.out.find("p1 Kaito Idle -> "), std::string::npos);
    EXPECT_NE(first.out.find(" damage, "), std::string::npos);
}

TEST(DuelDeterminism, AFightWithABadIdOrArenaIsAOneLineError) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"fight", "--p1", "1", "--p2", "99", "--arena", "0"},
          std::vector<std::string>{"fight", "--p1", "1", "--p2", "2", "--arena", "5"}}) {
        const DuelRun run = RunDuelProcess(args);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.out, "");
        const std::string last = run.err.substr(run.err.rfind("duel fight: "));
        EXPECT_EQ(std::count(last.begin(), last.end(), '\n'), 1) << run.err;
    }
}

}  // namespace
}  // namespace duel::testing
