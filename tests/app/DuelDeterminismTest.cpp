#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/DuelProcess.h"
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

}  // namespace
}  // namespace duel::testing
