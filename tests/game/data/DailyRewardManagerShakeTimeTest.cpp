#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/rt/DateTime.h"
#include "engine/scene/SceneObject.h"
#include "engine/testkit/Harness.h"
#include "framework/core/TimeServer.h"
#include "game/data/DailyRewardManager.h"
#include "game/data/DailyRewardSaveData.h"

namespace game {
namespace {

using engine::DateTime;

// The saved instant of the next free roll, in the forms older saves and this one write, read back
// through a load of the record.
TEST(DailyRewardShakeTimeTest, SavedTextInTheCurrentAndOlderFormsLoadsAsTheSameInstant) {
    const DateTime roll(2021, 12, 27, 15, 4, 5);
    const struct {
        const char* text;
        DateTime expected;
    } cases[] = {
        {"2021-12-27T15:04:05.0000000Z", roll},
        {"2021-12-27T15:04:05.1234567Z", roll.AddTicks(1'234'567)},
        {"12/27/2021 3:04:05 PM", roll},
        {"12/27/2021 15:04:05", roll},
        {"27/12/2021 15:04:05", roll},
        {"27/12/2021 3:04:05 pm", roll},
        {"27.12.2021 15:04:05", roll},
        {"27-12-2021 15:04", DateTime(2021, 12, 27, 15, 4, 0)},
        {"2021/12/27 15:04:05", roll},
        {" 12/27/2021 3:04:05 PM ", roll},
        {"12/27/2021 12:00:00 AM", DateTime(2021, 12, 27, 0, 0, 0)},
        {"12/27/2021 12:30:00 PM", DateTime(2021, 12, 27, 12, 30, 0)},
        {"12/27/2021", DateTime(2021, 12, 27)},
        // Both numbers could be the month: the earlier reading (6 May, not 5 June) is taken.
        {"05/06/2021 10:00:00", DateTime(2021, 5, 6, 10, 0, 0)},
        {"06/05/2021 10:00:00", DateTime(2021, 5, 6, 10, 0, 0)},
    };
    engine::testkit::Harness h;
    engine::SceneObject::Create("TimeServer")->AddComponent<brume::TimeServer>();
    h.clock().Set(DateTime(2022, 1, 10, 12, 0, 0).ticks());
    DailyRewardManager& daily = *DailyRewardManager::I();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        daily.SetData(std::string(R"({"AddShakeTime":")") + c.text + "\"}");
        EXPECT_EQ(daily.TimeFreeShakeDate(), c.expected);
        // The text stays as saved until the next roll re-arms the timer.
        EXPECT_EQ(daily.AddShakeTime(), c.text);
    }
}

TEST(DailyRewardShakeTimeTest, TextThatIsNoInstantPutsTheNextFreeRollAYearBackAndIsRewritten) {
    const char* const texts[] = {
        "",
        "soon",
        "12/27/21 3:04:05 PM",     // two-digit year
        "13/13/2021 10:00:00",     // no month
        "02/30/2021 10:00:00",     // no such day either way
        "27/12/2021 25:00:00",     // no such hour
        "27/12/2021 13:00:00 PM",  // a 12-hour clock stops at 12
        "27/12/2021 0:00 AM",
        "27/12/2021 15:4:05",
        "27/12/2021 15:04:05 XYZ",
        "27/12-2021 15:04:05",  // mixed separators
        "27 Dec 2021 15:04:05",
        "27/12/2021T15:04:05",
        "١٢/٢٧/٢٠٢١ ٣:٠٤:٠٥",  // other digits
    };
    engine::testkit::Harness h;
    engine::SceneObject::Create("TimeServer")->AddComponent<brume::TimeServer>();
    h.clock().Set(DateTime(2022, 1, 10, 12, 0, 0).ticks());
    DailyRewardManager& daily = *DailyRewardManager::I();
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ParseShakeTime(text), std::nullopt);
        daily.SetData(std::string(R"({"AddShakeTime":")") + text + "\"}");
        EXPECT_EQ(daily.TimeFreeShakeDate(), DateTime(2021, 1, 10, 12, 0, 0));
        EXPECT_EQ(daily.AddShakeTime(), "2021-01-10T12:00:00.0000000Z");
    }
}

TEST(DailyRewardShakeTimeTest, TheWrittenFormReadsBackToTheTick) {
    const DateTime instants[] = {DateTime(2021, 12, 27, 15, 4, 5).AddTicks(9'999'999), DateTime(1, 1, 1),
                                 DateTime(2024, 2, 29, 23, 59, 59)};
    for (const DateTime instant : instants) EXPECT_EQ(ParseShakeTime(FormatShakeTime(instant)), instant);
}

}  // namespace
}  // namespace game
