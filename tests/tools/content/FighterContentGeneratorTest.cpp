/*
 * Tests the fighter content generator on the repository's real sheets and on a tiny set kept in
 * code. The first test rebuilds everything, writes it to a temporary folder and compares it with
 * the assets. The others use a fixture with one fighter, "alpha", whose row, shared sheet and own
 * sheet agree; a test breaks one of them and reads the error, or adds skill sheets and looks at
 * the files built. The messages depend on the order of the generator's checks wherever a case
 * breaks more than one rule.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "content/ContentGenerator.h"
#include "engine/io/Files.h"
#include "engine/res/ContentError.h"
#include "engine/res/Resources.h"
#include "engine/testkit/Harness.h"
#include "engine/testkit/TempFolder.h"
#include "game/shell/RegisterGameTypes.h"

namespace content {
namespace {

const std::filesystem::path kAssets = std::filesystem::path(DUEL_SOURCE_DIR) / "assets";

// Throws on a failed load, so callers can dereference the result directly and the test fails with
// a clear reason.
std::shared_ptr<game::ConfigFighter> RepositoryTable() {
    auto table = engine::Resources::Load<game::ConfigFighter>("DataTable/ConfigFighter");
    if (!table) throw std::runtime_error("the fighter table does not load");
    return table;
}

std::shared_ptr<game::ConfigMap> RepositoryArenas() {
    auto table = engine::Resources::Load<game::ConfigMap>("DataTable/ConfigMap");
    if (!table) throw std::runtime_error("the arena table does not load");
    return table;
}

// Regenerating from the repository's sheets gives exactly the files under assets/, and the folders
// the generator owns hold nothing else.
TEST(FighterGeneratorContent, RegeneratedFilesMatchTheAssetsByteForByte) {
    engine::testkit::Harness h;
    game::RegisterGameTypes();
    const auto files = BuildContent(kAssets / "sheets", *RepositoryTable(), *RepositoryArenas());
    // Without this lower bound, an empty result would pass the comparison loop below without
    // checking anything.
    ASSERT_GT(files.size(), 100u);

    engine::testkit::TempFolder out("duel-content-");
    // The folder starts empty, so the first call has to count every file as written.
    EXPECT_EQ(WriteContent(files, out.path()), static_cast<int>(files.size()));
    EXPECT_EQ(WriteContent(files, out.path()), 0);  // nothing changed: nothing rewritten
    std::set<std::string> generated;
    for (const GeneratedFile& file : files) {
        generated.insert(file.path);
        EXPECT_EQ(engine::Files::ReadAll(out.path() / file.path), file.text) << file.path;
        EXPECT_EQ(engine::Files::ReadAll(kAssets / file.path), file.text)
            << file.path << " differs from the generator's: run `duel generate-content`";
    }
    // The comparison above finds missing or changed assets; this one finds leftovers, such as the
    // file of a fighter since removed. The iterator does not descend, so a subfolder counts as an
    // entry and is reported too unless its path was generated.
    for (const std::string& folder : GeneratedFolders()) {
        for (const auto& entry : std::filesystem::directory_iterator(kAssets / folder)) {
            const std::string path = folder + "/" + entry.path().filename().string();
            EXPECT_TRUE(generated.contains(path)) << path << " is in a generated folder but not generated";
        }
    }
    // A second build in the same process must give as many files as the first.
    EXPECT_EQ(BuildContent(kAssets / "sheets", *RepositoryTable(), *RepositoryArenas()).size(), files.size());
}

// A small sheet folder to break in each case.
class FighterSheetTest : public testing::Test {
protected:
    // The row and the sheets have to agree: "alpha" selects fighters/alpha.sheet, both skin names
    // need an entry in "skinColors", and "Weapon" needs one in "parts".
    FighterSheetTest() {
        game::RegisterGameTypes();
        table.primaryKeyName = "id";
        game::ConfigFighterRecord row;
        row.id = 1;
        row.level_data = "alpha";
        row.skinItems = {{"Default", {}, "Alpha_Default", 0, false}, {"Red", {}, "Alpha_Red", 0, false}};
        row.nameMaterialWeapon = {"Weapon"};
        table.records = {row};
        // The subfolder has to exist before the fighter's sheet is written into it.
        engine::Files::CreateDirectories(sheets.path() / "fighters");
        Write("Fighters.sheet", Shared());
        Write("fighters/alpha.sheet", Fighter());
    }

    // The sheet common to all fighters, with the two spots that tests vary. By default the hit
    // window runs from 0.1 to 0.3, inside the 0.5 seconds of the "Attack" clip.
    static std::string Shared(const std::string& parts = R"({"Weapon": "Character1_RightHand_2"})",
                              const std::string& attackEnd = "0.3") {
        return R"({"body": {"capsule": [1, 2], "shadowHeight": 2, "shadowScale": 1, "arrowHeight": 3},
          "opponent": {"alertNormalMove": false, "alertUltimateMove": false, "alertAtkCombo": true},
          "parts": )" +
               parts + R"(,
          "skinColors": {"Default": [1, 1, 1], "Red": [1, 0, 0]},
          "sounds": [["WALK", "Audio/fx_walk", 0.7, true]],
          "kit": {
            "moves": {"idle": "Idle", "forward": "Idle", "backward": "Idle", "jumpUp": "Idle",
                      "jumpDown": "Idle", "block": "Idle", "wake": "Idle", "dead": "Idle"},
            "clips": {"Idle": [1, true], "Attack": [0.5, false], "Hit": [0.3, false]},
            "combo": [{"clip": "Attack", "lunge": [1, 0, 0.1, 5], "sound": "ATK_1", "delay": 0.05,
                       "hits": [["Combat", "ATK_COMBO_1", 0.1, )" +
               attackEnd + R"(, [1, 1], [1, 1]]]}],
            "reactions": {"normal": ["Hit"], "hard": ["Hit"], "custom": []},
            "skill": {"phases": ["Attack"], "destroyOnExit": true},
            "hits": [["ATK_COMBO_1", "Normal", [4, 0], 0.2, 10]],
            "damageNumber": [0, 2, 0]}})";
    }
    // The extra text follows the last member and so begins with a comma. A "kit" given here is
    // laid over the shared one member by member: with only "hits" replaced, the shared combo still
    // applies.
    static std::string Fighter(const std::string& extra = "") {
        return R"({"model": "Alpha", "female": false,
          "power": {"move": 8, "back": 4, "jump": [10, 35], "hp": 1000, "mp": 100, "normalCost": 10,
                    "ultimateCost": 50, "damage": {"ATK_COMBO_1": [20, 0.2]}})" +
               extra + "}";
    }
    void Write(const std::string& file, const std::string& text) {
        ASSERT_TRUE(engine::Files::WriteAll(sheets.path() / file, text));
    }
    // The error of building from the folder, or "" when it builds.
    std::string Error() {
        // Only ContentError is turned into text; anything else thrown by the build ends the test
        // as a failure.
        try {
            BuildFighterContent(sheets.path(), table);
        } catch (const engine::ContentError& e) {
            return e.what();
        }
        return "";
    }

    engine::testkit::Harness h;
    engine::testkit::TempFolder sheets{"duel-sheets-"};
    game::ConfigFighter table;
};

TEST_F(FighterSheetTest, ASoundSheetSetBuildsEveryFileOfItsFighter) {
    // Checked first so that a build error shows its message instead of an exception from the loop
    // below.
    ASSERT_EQ(Error(), "");
    std::set<std::string> paths;
    for (const GeneratedFile& file : BuildFighterContent(sheets.path(), table)) paths.insert(file.path);
    // The whole set is compared, so a surplus file fails as well. The two skins give two material
    // files, named by the third value of each skin item.
    EXPECT_EQ(paths, (std::set<std::string>{
                         "Animators/Characters/Alpha.json", "CharacterInfo/alpha.json",
                         "CharacterPower/alpha.json", "Characters/NPC.json", "Characters/PLAYER.json",
                         "Prefabs/Characters/Ver1/Alpha.json", "Prefabs/Characters/Ver_Color/Alpha.json",
                         "SkinMaterials/Alpha_Default.json", "SkinMaterials/Alpha_Red.json"}));
}

TEST_F(FighterSheetTest, BrokenSheetsNameTheFileAndThePlace) {
    struct Case {
        const char* file;
        std::string text;
        const char* expected;
    };
    // The "Fall" and empty "hits" cases show the overlay of the kits: the reaction is checked
    // against the shared clips, and the shared combo loses the hit it deals. An end of 0.6 is a
    // legal time but lies past the 0.5-second clip, while -1 already fails the range check, at
    // index 3 of the hit's values.
    const Case cases[] = {
        {"fighters/alpha.sheet", "{\"model\": ", "fighters/alpha.sheet: not JSON"},
        {"fighters/alpha.sheet", Fighter(R"(, "speed": 3)"), "fighters/alpha.sheet: /speed: unknown member"},
        {"fighters/alpha.sheet", R"({"model": "Alpha", "model": "Beta"})", "/model: repeated member"},
        {"fighters/alpha.sheet",
         Fighter(R"(, "kit": {"reactions": {"normal": ["Fall"], "hard": [], "custom": []}})"),
         "fighters/alpha.sheet: /kit: a reaction plays \"Fall\", which \"clips\" does not list"},
        {"fighters/alpha.sheet", Fighter(R"(, "kit": {"hits": []})"),
         "/kit: combo step \"Attack\" deals hit ATK_COMBO_1, which \"hits\" does not define"},
        {"Fighters.sheet", Shared(R"({"Weapon": "Character1_Tail"})"),
         "/parts/Weapon: \"Character1_Tail\" is not a bone"},
        {"Fighters.sheet", Shared("{}"), "the fighter table names the part \"Weapon\""},
        {"Fighters.sheet", Shared(R"({"Weapon": "Character1_RightHand_2"})", "0.6"),
         "/kit: combo step \"Attack\" has a hit window that ends after its clip"},
        {"Fighters.sheet", Shared(R"({"Weapon": "Character1_RightHand_2"})", "-1"),
         "/kit/combo/0/hits/0/3: expected a number from 0 to 3600"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Restores both sheets, since the case before may have broken either one.
        Write("Fighters.sheet", Shared());
        Write("fighters/alpha.sheet", Fighter());
        Write(c.file, c.text);
        EXPECT_NE(Error().find(c.expected), std::string::npos) << Error();
    }
}

TEST_F(FighterSheetTest, EveryRowNeedsASheetAndEverySheetARow) {
    // The content is valid, so the missing row is the only thing to complain about.
    Write("fighters/beta.sheet", Fighter());
    EXPECT_NE(Error().find("fighters/beta.sheet: no row of the fighter table uses this sheet"),
              std::string::npos);
    // Both sheets go before the row is pointed at "gamma"; a sheet left behind would be without a
    // row and could be reported instead.
    std::filesystem::remove(sheets.path() / "fighters/beta.sheet");
    std::filesystem::remove(sheets.path() / "fighters/alpha.sheet");
    table.records[0].level_data = "gamma";
    EXPECT_NE(Error().find("fighters/gamma.sheet: missing: fighter 1 uses it"), std::string::npos) << Error();
}

TEST_F(FighterSheetTest, ASkinWithoutAColourIsAnError) {
    // The shared sheet has colours for "Default" and "Red" only.
    table.records[0].skinItems.push_back({"Gold", {}, "Alpha_Gold", 0, false});
    EXPECT_NE(Error().find("no colour for the skin \"Gold\""), std::string::npos) << Error();
}

// A shared skill sheet with one effect, and a fighter sheet with a projectile special and a list
// ultimate that fires one bullet and places that effect.
constexpr const char* kSharedSkills =
    R"({"effects": {"Pop": {"plain": [0.2, 0.1], "tint": true}}, "hitSpark": "Pop",
        "damageNumber": {"duration": 0.5, "end": [1, 1, 1], "hops": 1, "power": [0.2, 0.4]}})";
// The argument replaces the only entry of the ultimate's list, while the bullet "Orb" stays
// defined. An entry that does not fire it therefore breaks a rule of its own.
std::string AlphaSkills(const std::string& ultimateEntry = R"({"clip": "Attack", "projectiles": [
        {"bullet": "Orb", "at": 0, "offset": [1, 1, 0], "speed": 6, "size": [0.5, 0.5], "hit": "ATK_COMBO_1"}],
        "effects": [{"effect": "Pop", "at": 0.1}]})") {
    return R"({"pool": [["Pop", 2]],
      "special": {"form": "NormalBullet", "at": [0.2, 1, 1], "fields": {"moveSpeed": 8}},
      "ultimate": {"form": "list", "entries": [)" +
           ultimateEntry + R"(], "bullets": {"Orb": {"form": "UltimateSkillBulletNew"}}}})";
}

// Follows the sheet's short names into the output: "Orb" becomes a file named after the fighter,
// the skill and the bullet, and the pool's "Pop" with count 2 becomes a numbered entry holding the
// effect's path.
TEST_F(FighterSheetTest, ASkillSheetBuildsItsSkillsAndEffectsAndTheAssetNamesThem) {
    Write("Skills.sheet", kSharedSkills);
    engine::Files::CreateDirectories(sheets.path() / "skills");
    Write("skills/alpha.sheet", AlphaSkills());
    ASSERT_EQ(Error(), "");
    std::set<std::string> paths;
    std::string info;
    for (const GeneratedFile& file : BuildFighterContent(sheets.path(), table)) {
        paths.insert(file.path);
        // If this asset is not built, the text stays empty and every reference check below fails.
        if (file.path == "CharacterInfo/alpha.json") info = file.text;
    }
    // Looks only for the files that skills and effects add. "DameHit" is built although "effects"
    // lists just "Pop".
    for (const char* path : {"Effects/Pop.json", "Effects/DameHit.json", "Skills/alpha_Special.json",
                             "Skills/alpha_Ultimate.json", "Skills/alpha_Ultimate_Orb.json"}) {
        EXPECT_TRUE(paths.contains(path)) << path;
    }
    // These are searched as plain text, spacing included, so a change in how the asset is laid out
    // fails here even when the data is the same. The 0.2 is the first value of the special's "at".
    for (const char* reference :
         {R"("prefab":"Skills/alpha_Special","timeCreate":0.2)", R"("ultiMoveData": "Skills/alpha_Ultimate")",
          R"({"id":1,"pooledTemplate":"Effects/Pop","num":2})", R"("hitEffect":"Effects/Pop")",
          R"("prefab":"Effects/DameHit")"}) {
        EXPECT_NE(info.find(reference), std::string::npos) << reference;
    }
}

TEST_F(FighterSheetTest, BrokenSkillSheetsNameTheFileAndThePlace) {
    struct Case {
        const char* file;
        std::string text;
        const char* expected;
    };
    // The "Boom" and "Rock" entries also leave "Orb" unfired, yet the unknown name has to be
    // reported first; the entry with just a clip brings out the unfired bullet. In the last case
    // "Pop" is gone from the shared effects too, and the shared sheet's own "guard" is what the
    // message must name.
    const Case cases[] = {
        {"skills/alpha.sheet",
         AlphaSkills(
             R"({"clip": "Spin", "projectiles": [{"bullet": "Orb", "at": 0, "offset": [0, 0, 0], "speed": 1, "size": [1, 1], "hit": "ATK_COMBO_1"}]})"),
         "skills/alpha.sheet: /ultimate: the clip \"Spin\" is not in the fighter's kit"},
        {"skills/alpha.sheet", AlphaSkills(R"({"clip": "Attack", "effects": [{"effect": "Boom", "at": 0}]})"),
         "/ultimate/entries/0/effects/0/effect: \"Boom\" is not in this fighter's pool"},
        {"skills/alpha.sheet",
         AlphaSkills(
             R"({"clip": "Attack", "projectiles": [{"bullet": "Rock", "at": 0, "offset": [0, 0, 0], "speed": 1, "size": [1, 1], "hit": "ATK_COMBO_1"}]})"),
         "/projectiles/0/bullet: no bullet \"Rock\" in this skill's bullets"},
        {"skills/alpha.sheet", AlphaSkills(R"({"clip": "Attack"})"),
         "/ultimate/bullets/Orb: no shot fires it"},
        {"skills/beta.sheet", AlphaSkills(), "skills/beta.sheet: no fighter sheet of that name"},
        {"Skills.sheet", R"({"effects": {}, "guard": "Shield"})",
         "Skills.sheet: /guard: no effect \"Shield\""},
    };
    engine::Files::CreateDirectories(sheets.path() / "skills");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Write("Skills.sheet", kSharedSkills);
        // One case adds this sheet, and left in place it would put its own error into the next
        // case. Removing a file that is not there does nothing.
        std::filesystem::remove(sheets.path() / "skills/beta.sheet");
        Write("skills/alpha.sheet", AlphaSkills());
        // Written last, so the case's text replaces the good sheet of the same name.
        Write(c.file, c.text);
        EXPECT_NE(Error().find(c.expected), std::string::npos) << Error();
    }
}

}  // namespace
}  // namespace content
