/*
 * Checks how project settings are read from JSON, rejected with an exact message, and served to
 * the rest of the engine. Two routes are covered: the loader and parser called directly, which
 * answer with either settings or an error text, and a running context, whose physics module holds
 * the settings that the static layer lookups answer from. The tests with a context create the
 * Runtime before they touch the module or a layer name. A table of broken documents drives the
 * error messages, and the last test shows that a failed load leaves the applied settings as they
 * were.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/io/Log.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/ProjectSettings.h"
#include "engine/scene/Runtime.h"

namespace engine {
namespace {

TEST(ProjectSettingsTest, ProjectFileNamesTheGameLayersGravityAndFixedStep) {
    const auto loaded = ProjectSettings::Load(ProjectSettings::DefaultPath());
    // The error text is read only when the assertion fails, which is when the variant holds the
    // string; the settings may be taken out only after this line has passed.
    ASSERT_TRUE(std::holds_alternative<ProjectSettings>(loaded)) << std::get<std::string>(loaded);
    const ProjectSettings& s = std::get<ProjectSettings>(loaded);
    EXPECT_EQ(s.layers.NameToLayer("Default"), 0);
    EXPECT_EQ(s.layers.NameToLayer("UI"), 5);
    for (const char* name : {"PLAYER", "NPC", "PLAYER-SKILL", "NPC-SKILL", "MAP", "WALL"}) {
        // An unknown name answers -1, so the lower bound catches a missing layer before the number
        // is turned back into its name.
        const int layer = s.layers.NameToLayer(name);
        EXPECT_GE(layer, 0) << name;
        EXPECT_EQ(s.layers.LayerToName(layer), name);
    }
    // A velocity change per fixed step (the mover does not scale it by the step).
    EXPECT_EQ(s.gravity, (Vector2{0.0f, -1.75f}));
    EXPECT_EQ(s.fixedDeltaTime, 0.02);
}

TEST(ProjectSettingsTest, PhysicsModuleAppliesTheFixedStepAndAnswersLayerNames) {
    Runtime rt;  // the context applies the project settings when it starts
    Physics2D& physics = Physics2D::Current();
    EXPECT_EQ(rt.time().fixedDeltaTime(), physics.settings().fixedDeltaTime);
    EXPECT_EQ(physics.gravity(), physics.settings().gravity);

    const int player = LayerMask::NameToLayer("PLAYER");
    const int npc = LayerMask::NameToLayer("NPC");
    // A mask has one bit per layer, set at the layer's index, so two names give the OR of two
    // shifted ones.
    EXPECT_EQ(LayerMask::GetMask("PLAYER", "NPC"), (1 << player) | (1 << npc));
    EXPECT_EQ(LayerMask::GetMask(), 0);
    EXPECT_EQ(LayerMask::LayerToName(npc), "NPC");
}

TEST(ProjectSettingsTest, UnknownLayerNamesAnswerNothing) {
    Runtime rt;
    EXPECT_EQ(LayerMask::NameToLayer("PLAYERS"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    // Index 3 is within 0..31 but carries no name, while 32 and -1 lie outside the range; the
    // three give the same empty answer.
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    EXPECT_EQ(LayerMask::LayerToName(32), "");
    EXPECT_EQ(LayerMask::LayerToName(-1), "");
    // The unknown name adds no bit and does not spoil the rest: UI is layer 5, so the mask is 32.
    EXPECT_EQ(LayerMask::GetMask("PLAYERS", "UI"), 1 << 5);
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "no layer named \"PLAYERS\""));
}

// The fields are plain pointers, so the texts behind them must live as long as the tests run.
struct BadSettings {
    const char* name;
    const char* text;
    const char* error;  // the part after "<file>: "
};

// Lets the test framework print a case by its name instead of its raw bytes.
void PrintTo(const BadSettings& c, std::ostream* os) { *os << c.name; }

// Closes a document with valid physics and time sections, so that the layers put before it hold
// the one error.
constexpr const char* kTail =
    R"(, "physics2D": {"gravity": {"x": 0, "y": -9.81}}, "time": {"fixedDeltaTime": 0.02}})";

// For example, {"3": ""} becomes {"layers": {"3": ""}, "physics2D": ..., "time": ...}.
std::string WithLayers(const char* layers) { return std::string(R"({"layers": )") + layers + kTail; }

class ProjectSettingsErrors : public ::testing::TestWithParam<BadSettings> {};

TEST_P(ProjectSettingsErrors, NameTheFileAndThePlace) {
    const auto parsed = ProjectSettings::Parse(GetParam().text, "assets/ProjectSettings.json");
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
    EXPECT_EQ(std::get<std::string>(parsed), std::string("assets/ProjectSettings.json: ") + GetParam().error);
}

// These strings stand at namespace scope because the table keeps their c_str() pointers; a
// temporary would leave those dangling.
const std::string kIndexTooHigh = WithLayers(R"({"0": "Default", "32": "X"})");
const std::string kIndexNotANumber = WithLayers(R"({"one": "X"})");
const std::string kEmptyName = WithLayers(R"({"3": ""})");
// The error is expected at index 9, the second use of the name, not at 8.
const std::string kRepeatedName = WithLayers(R"({"8": "PLAYER", "9": "PLAYER"})");
const std::string kNameNotText = WithLayers(R"({"8": 8})");

// Each document breaks one rule, and the whole message is compared, so no case depends on which of
// two errors is reported first.
INSTANTIATE_TEST_SUITE_P(
    Files, ProjectSettingsErrors,
    ::testing::Values(
        BadSettings{"NotJson", "{\"layers\": ", "not valid JSON"},
        BadSettings{"NotAnObject", "[]", "/: expected an object"},
        BadSettings{"MissingTime", R"({"layers": {}, "physics2D": {"gravity": {"x": 0, "y": 0}}})",
                    "/time: missing"},
        BadSettings{
            "UnknownKey",
            R"({"layers": {}, "physics2D": {"gravity": {"x": 0, "y": 0}, "drag": 1}, "time": {"fixedDeltaTime": 0.02}})",
            "/physics2D/drag: unknown key"},
        BadSettings{
            "GravityNotANumber",
            R"({"layers": {}, "physics2D": {"gravity": {"x": "0", "y": 0}}, "time": {"fixedDeltaTime": 0.02}})",
            "/physics2D/gravity/x: expected a number"},
        BadSettings{
            "ZeroFixedStep",
            R"({"layers": {}, "physics2D": {"gravity": {"x": 0, "y": 0}}, "time": {"fixedDeltaTime": 0}})",
            "/time/fixedDeltaTime: the fixed step must be above 0 and at most 1 second"},
        BadSettings{"LayerIndexTooHigh", kIndexTooHigh.c_str(), "/layers/32: layer index outside 0..31"},
        BadSettings{"LayerIndexNotANumber", kIndexNotANumber.c_str(),
                    "/layers/one: a layer index must be a whole number"},
        BadSettings{"EmptyLayerName", kEmptyName.c_str(), "/layers/3: a layer name must be a non-empty text"},
        BadSettings{"LayerNameNotText", kNameNotText.c_str(),
                    "/layers/8: a layer name must be a non-empty text"},
        BadSettings{"RepeatedLayerName", kRepeatedName.c_str(),
                    "/layers/9: layer name \"PLAYER\" is repeated"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProjectSettingsTest, UnreadableFileIsLoggedAndChangesNothing) {
    Runtime rt;
    Physics2D& physics = Physics2D::Current();
    const double step = physics.settings().fixedDeltaTime;
    EXPECT_FALSE(physics.LoadSettings("/nonexistent/ProjectSettings.json"));
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "/nonexistent/ProjectSettings.json: cannot be read"));
    EXPECT_EQ(physics.settings().fixedDeltaTime, step);
    EXPECT_EQ(LayerMask::NameToLayer("PLAYER"), physics.layers().NameToLayer("PLAYER"));
    // Equality alone would also hold if both lookups had lost the layer and answered -1.
    EXPECT_GE(LayerMask::NameToLayer("PLAYER"), 0);
}

}  // namespace
}  // namespace engine
