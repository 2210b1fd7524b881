/*
 * Checks the key-value preferences kept in one file inside a data folder. Values are set in
 * memory, written by Save and loaded when another Preferences is constructed on the same folder,
 * so the tests build a second object to see what reached the disk. Load problems go to the log as
 * warnings and leave the object usable, while a failed Save also returns false.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Preferences.h"
#include "engine/testkit/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class PreferencesTest : public ::testing::Test {
protected:
    // Warnings captured in an earlier test would otherwise satisfy the Log::Contains checks here.
    void SetUp() override { Log::ClearCapture(); }
    testkit::TempFolder temp_{"prefs-test-"};
    // Must stay declared after temp_, since members are initialised in declaration order and this
    // one reads temp_.
    const fs::path folder_ = temp_.path();
};

TEST_F(PreferencesTest, GettersAnswerForTheirOwnKindOnly) {
    Preferences prefs(folder_);
    EXPECT_FALSE(prefs.HasKey("FIRST_LAUNCH"));
    EXPECT_EQ(prefs.GetInt("FIRST_LAUNCH", 1), 1);
    prefs.SetInt("FIRST_LAUNCH", 0);
    prefs.SetString("AF_CONVERSION_DATA", "{\"af_status\":\"Organic\"}");
    prefs.SetFloat("volume", 0.5f);
    EXPECT_EQ(prefs.GetInt("FIRST_LAUNCH", 1), 0);
    // A key that exists with another kind answers the fallback; nothing is converted, not even 0
    // to "0" or 0.5 to 0.
    EXPECT_EQ(prefs.GetString("FIRST_LAUNCH", "none"), "none");
    EXPECT_EQ(prefs.GetFloat("AF_CONVERSION_DATA", -1), -1);
    EXPECT_EQ(prefs.GetInt("volume", -1), -1);

    prefs.SetString("FIRST_LAUNCH", "text now");  // a set replaces the kind too
    EXPECT_EQ(prefs.GetInt("FIRST_LAUNCH", -1), -1);
    prefs.DeleteKey("FIRST_LAUNCH");
    EXPECT_FALSE(prefs.HasKey("FIRST_LAUNCH"));
    prefs.DeleteAll();
    EXPECT_FALSE(prefs.HasKey("volume"));
}

TEST_F(PreferencesTest, SavedValuesComeBackExactlyInANewSession) {
    const fs::path data = folder_ / "data";  // not there yet: Save creates it
    {
        Preferences prefs(data);
        // The lowest 32-bit int, written as a subtraction because 2147483648 does not fit an int.
        prefs.SetInt("dice_total", -2147483647 - 1);
        prefs.SetFloat("ratio", 0.1f);
        prefs.SetFloat("whole", 2.0f);
        // Holds real UTF-8 bytes next to a backslash escape spelled out as characters; the escape
        // must come back as those characters, not decoded.
        prefs.SetString("afofflineevent", "[{\"name\":\"\xC3\xA9v\\u00e9nement\"}]\n");
        ASSERT_TRUE(prefs.Save());
    }
    Preferences prefs(data);
    EXPECT_EQ(prefs.GetInt("dice_total"), -2147483647 - 1);
    EXPECT_EQ(prefs.GetFloat("ratio"), 0.1f);
    EXPECT_EQ(prefs.GetFloat("whole"), 2.0f);  // still a float, not an int
    EXPECT_FALSE(prefs.HasKey("missing"));
    EXPECT_EQ(prefs.GetString("afofflineevent"), "[{\"name\":\"\xC3\xA9v\\u00e9nement\"}]\n");
    EXPECT_EQ(Files::ListBySuffix(data, "").size(), 1u);
}

TEST_F(PreferencesTest, ABrokenFileIsLoggedAndStartsEmpty) {
    // The text stops after a comma. The pair before it is complete, but nothing is salvaged from a
    // file that does not parse.
    ASSERT_TRUE(Files::WriteAll(folder_ / Preferences::kFileName, "{\"dice_ads\":3,"));
    Preferences prefs(folder_);
    EXPECT_FALSE(prefs.HasKey("dice_ads"));
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "preferences.json"));

    // A broken file must not block later saves: the new one replaces it and loads normally.
    prefs.SetInt("dice_ads", 4);
    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(Preferences(folder_).GetInt("dice_ads"), 4);
}

TEST_F(PreferencesTest, ValuesOfOtherKindsInTheFileAreDroppedOneByOne) {
    // 4294967296 is 2^32, too large for an int, and 1e300 is beyond the float range, so both are
    // refused rather than wrapped or turned into infinity. The good values around them still load.
    ASSERT_TRUE(Files::WriteAll(folder_ / Preferences::kFileName,
                                R"({"ok":1,"list":[1],"flag":true,"big":4294967296,"f":1e300,"s":"x"})"));
    Preferences prefs(folder_);
    EXPECT_EQ(prefs.GetInt("ok"), 1);
    EXPECT_EQ(prefs.GetString("s"), "x");
    for (const char* dropped : {"list", "flag", "big", "f"}) {
        EXPECT_FALSE(prefs.HasKey(dropped)) << dropped;
        EXPECT_TRUE(Log::Contains(LogLevel::Warning, std::string("'") + dropped + "'")) << dropped;
    }
}

TEST_F(PreferencesTest, ASaveThatCannotWriteReportsFalse) {
    ASSERT_TRUE(Files::WriteAll(folder_ / "file", "x"));
    Preferences prefs(folder_ / "file");  // the data folder path is a file
    prefs.SetInt("max_stage", 3);
    EXPECT_FALSE(prefs.Save());
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "could not be saved"));
}

}  // namespace
}  // namespace engine
