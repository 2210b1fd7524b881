/*
 * Checks how an animator controller is built from JSON text and how broken text is refused. Load
 * parses a text and hands the tree to AnimatorController::FromJson under a fixed file name, which
 * the error checks then look for. Good texts are probed through state lookups by name and by hash;
 * bad ones run through a table that matches each message against an expected part. One test goes
 * through the type registries instead, after registering the animator types itself.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/RegisterAnimatorTypes.h"
#include "engine/anim/StateHash.h"
#include "engine/io/Json.h"
#include "engine/res/AssetTypeRegistry.h"
#include "engine/res/ContentError.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
namespace {

// Text that does not parse throws std::invalid_argument, which the ContentError handler in the
// broken-controller test does not catch, so a typo in a case cannot pass for a refused controller.
std::shared_ptr<AnimatorController> Load(const std::string& text) {
    const auto tree = ParseJson(text);
    if (!tree) throw std::invalid_argument("test text is not JSON: " + text);
    return AnimatorController::FromJson(*tree, "Animators/Hero.json");
}

TEST(AnimatorControllerTest, FillsClipNamesHashesAndTheDefaultState) {
    // Run's events stand in the text as 0.4 then 0.1, so the order checks below pass only if
    // loading sorts them.
    const auto c = Load(R"({"defaultState": "Run", "states": [
        {"name": "Idle", "length": 1, "loop": true},
        {"name": "Run", "clip": "Run_Fast", "length": 0.5,
         "events": [{"time": 0.4, "method": "B"}, {"time": 0.1, "method": "A", "argument": 2.5}]}]})");
    EXPECT_EQ(c->initialState()->name, "Run");
    // Idle gives no clip, so its clip name falls back to the state's own name.
    EXPECT_EQ(c->FindState("Idle")->clip, "Idle");
    EXPECT_EQ(c->FindState(StringToHash("Run")), c->FindState("Run"));
    const auto& events = c->FindState("Run")->events;
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].method, "A");  // in time order
    EXPECT_EQ(std::get<float>(events[0].argument), 2.5f);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(events[1].argument));
    // Without defaultState the first state listed is the initial one.
    EXPECT_EQ(
        Load(R"({"states": [{"name": "A", "length": 1}, {"name": "B", "length": 1}]})")->initialState()->name,
        "A");
}

// The hash is part of the content format: it must never change.
TEST(AnimatorControllerTest, StateHashesAreFnv1a) {
    EXPECT_EQ(StringToHash(""), static_cast<int>(2166136261u));
    // 0xe40c292c does not fit a positive int; the cast keeps its bits and gives -468965076, so
    // hashes may be negative.
    EXPECT_EQ(StringToHash("a"), static_cast<int>(0xe40c292cu));
    // The right side is put together at run time, so equality has to come from the characters and
    // not from a shared literal.
    EXPECT_EQ(StringToHash("Idle"), StringToHash(std::string("Id") + "le"));
}

TEST(AnimatorControllerTest, IsAnAssetKindContentFilesCanName) {
    RegisterAnimatorTypes();
    // The second call is deliberate: registering again must leave both lookups below working.
    RegisterAnimatorTypes();
    const auto* info = AssetTypeRegistry::Instance().FindByName("AnimatorController");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->type, typeid(AnimatorController));
    const auto* component = ComponentRegistry::Instance().FindByName("Animator");
    ASSERT_NE(component, nullptr);
    EXPECT_NE(component->fields, nullptr);
}

struct BrokenCase {
    const char* name;
    const char* text;
    const char* where;  // expected in the message: file, pointer and problem
};

TEST(AnimatorControllerTest, BrokenControllersAreRefusedWithFileAndPlace) {
    const BrokenCase cases[] = {
        {"no states", R"({"states": []})",
         "Animators/Hero.json: /states: a controller needs at least one state"},
        {"unknown field", R"({"states": [{"name": "A", "length": 1, "looping": true}]})",
         "/states/0/looping"},
        {"wrong type", R"({"states": [{"name": "A", "length": "long"}]})", "/states/0/length"},
        {"nameless state", R"({"states": [{"length": 1}]})", "/states/0/name"},
        {"zero length", R"({"states": [{"name": "A", "length": 0}]})", "/states/0/length"},
        {"repeated name", R"({"states": [{"name": "A", "length": 1}, {"name": "A", "length": 1}]})",
         "/states/1/name"},
        {"unknown default", R"({"defaultState": "B", "states": [{"name": "A", "length": 1}]})",
         "/defaultState"},
        {"event past the clip",
         R"({"states": [{"name": "A", "length": 1, "events": [{"time": 1.5, "method": "M"}]}]})",
         "/states/0/events/0/time"},
        {"event without method", R"({"states": [{"name": "A", "length": 1, "events": [{"time": 0.5}]}]})",
         "/states/0/events/0/method"},
        {"event argument of another kind",
         R"({"states": [{"name": "A", "length": 1, "events": [{"time": 0.5, "method": "M", "argument": [1]}]}]})",
         "/states/0/events/0/argument"},
    };
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            Load(c.text);
            ADD_FAILURE() << "loaded";
        } catch (const ContentError& e) {
            // A substring match lets a case give either the whole message or just the JSON
            // pointer, so wording can change without breaking most cases.
            EXPECT_NE(std::string(e.what()).find(c.where), std::string::npos) << e.what();
            EXPECT_EQ(e.file(), "Animators/Hero.json");
        }
    }
}

}  // namespace
}  // namespace engine
