// The process-wide caches the fighter dresser reads: skin materials by name and hat templates.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/res/Material.h"
#include "engine/res/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/testkit/Harness.h"
#include "game/shell/GameManager.h"

namespace game {
namespace {

using Names = std::vector<std::string>;

// Registers Red, Blue and Green as empty materials and one hat template with a child, so a name
// outside these, such as Gold or Hat_Missing, has nothing to load.
class GameManagerSkinCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"Red", "Blue", "Green"}) {
            h.resources().AddText(std::string("SkinMaterials/") + name,
                                  R"({"type": "Material", "fields": {}})");
        }
        h.resources().AddText("SkinMaskObject/Hat_Cap",
                              R"({"type": "Template", "children": [{"name": "Brim"}]})");
    }

    // Asks the resource cache, not GameManager's, so a test can tell an unloaded material from one
    // that was merely forgotten.
    bool Loaded(const std::string& name) { return h.resources().IsCached("SkinMaterials/" + name); }

    engine::testkit::Harness h;
};

TEST_F(GameManagerSkinCacheTest, CachingWithFreeKeepsExactlyTheListedMaterials) {
    GameManager::CacheSkinMaterial({"Red", "Blue"}, false);
    const auto red = GameManager::GetSkinMaterial("Red");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->name(), "Red");

    // The free flag drops Red although the test still holds it, unlike FreeSkinMaterial, which
    // waits for the wearer. Holding the old material also keeps its address taken, so the pointer
    // comparison below can't match by chance.
    GameManager::CacheSkinMaterial({"Blue", "Green"}, true);
    EXPECT_EQ(GameManager::CachedSkinMaterialNames(), (Names{"Blue", "Green"}));
    EXPECT_FALSE(Loaded("Red")) << "a material dropped from the cache is unloaded";
    EXPECT_TRUE(Loaded("Blue"));
    EXPECT_TRUE(Loaded("Green"));
    EXPECT_NE(GameManager::GetSkinMaterial("Red"), red) << "asked again, it is loaded anew";

    // Without free nothing is dropped.
    GameManager::CacheSkinMaterial({"Red"}, false);
    EXPECT_EQ(GameManager::CachedSkinMaterialNames(), (Names{"Blue", "Green", "Red"}));
}

TEST_F(GameManagerSkinCacheTest, AMissingMaterialIsCachedAsNullAndNotAskedForAgain) {
    EXPECT_EQ(GameManager::GetSkinMaterial("Gold"), nullptr);
    EXPECT_EQ(GameManager::GetSkinMaterial("Gold"), nullptr);
    // Two asks cost one load because the null result is stored under the name, which is why Gold
    // also shows up among the cached names.
    EXPECT_EQ(h.resources().loadCount("SkinMaterials/Gold"), 1);
    EXPECT_EQ(GameManager::CachedSkinMaterialNames(), Names{"Gold"});
}

TEST_F(GameManagerSkinCacheTest, FreeingForgetsAndUnloadsOnlyTheListedCachedMaterials) {
    GameManager::CacheSkinMaterial({"Red", "Blue"}, false);
    // Green is registered but was never cached, so freeing it changes nothing.
    GameManager::FreeSkinMaterial({"Red", "Green"});
    EXPECT_EQ(GameManager::CachedSkinMaterialNames(), Names{"Blue"});
    EXPECT_FALSE(Loaded("Red"));
    EXPECT_TRUE(Loaded("Blue"));
}

TEST_F(GameManagerSkinCacheTest, AMaterialStillWornIsFreedOnlyOnceItsLastWearerLetsGo) {
    auto red = GameManager::GetSkinMaterial("Red");
    // The returned pointer is dropped at once, which leaves the cache as Blue's one holder; the
    // variable red plays the wearer of Red.
    GameManager::GetSkinMaterial("Blue");
    EXPECT_TRUE(GameManager::IsSkinMaterialInUse("Red"));
    EXPECT_FALSE(GameManager::IsSkinMaterialInUse("Blue")) << "the cache's own reference does not count";

    // Blue goes straight away, while Red stays cached and due to be freed later.
    GameManager::FreeSkinMaterial({"Red", "Blue"});
    EXPECT_EQ(GameManager::CachedSkinMaterialNames(), Names{"Red"});
    EXPECT_TRUE(Loaded("Red"));
    EXPECT_EQ(GameManager::GetSkinMaterial("Red"), red) << "asked again while worn: the same material, kept";

    // Freed again, then the wearer lets go: the next cache call drops it.
    GameManager::FreeSkinMaterial({"Red"});
    engine::Material* raw = red.get();
    red.reset();
    // Letting go unloads nothing by itself; the due material is dropped during the
    // CacheSkinMaterial call that follows.
    EXPECT_TRUE(Loaded("Red"));
    GameManager::CacheSkinMaterial({"Green"}, false);
    EXPECT_EQ(GameManager::CachedSkinMaterialNames(), Names{"Green"});
    EXPECT_FALSE(Loaded("Red"));
    EXPECT_NE(GameManager::GetSkinMaterial("Red").get(), raw);
}

TEST_F(GameManagerSkinCacheTest, AMaterialAskedForAfterItsFreeIsNoLongerDue) {
    auto red = GameManager::GetSkinMaterial("Red");
    GameManager::FreeSkinMaterial({"Red"});
    red.reset();
    red = GameManager::GetSkinMaterial("Red");  // taken up again before any later call
    red.reset();
    GameManager::CacheSkinMaterial({"Blue"}, false);
    // Red was cached first yet comes second, because the names are listed in alphabetical order.
    // Had the second ask not withdrawn the free, the call for Blue would have dropped Red.
    EXPECT_EQ(GameManager::CachedSkinMaterialNames(), (Names{"Blue", "Red"}));
}

TEST_F(GameManagerSkinCacheTest, EachAskGivesANewInstanceOfACachedHat) {
    GameManager::CacheSkinMaskObject({"Hat_Cap", "Hat_Missing"});
    engine::SceneObject* first = GameManager::GetSkinMaskObject("Hat_Cap");
    engine::SceneObject* second = GameManager::GetSkinMaskObject("Hat_Cap");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    // Brim comes from the template's children, so the instance is built with its whole tree.
    EXPECT_NE(first->FindChild("Brim"), nullptr);
    EXPECT_EQ(GameManager::GetSkinMaskObject("Hat_Missing"), nullptr);
    EXPECT_EQ(GameManager::GetSkinMaskObject("Hat_Crown"), nullptr) << "never cached";
}

TEST(GameManagerSkinCacheRelaunchTest, EveryLaunchStartsWithEmptyCaches) {
    {
        // The block ends the first harness before the second is built, so the two act as
        // successive launches within one process, where static state could otherwise carry over.
        engine::testkit::Harness h;
        h.resources().AddText("SkinMaterials/Red", R"({"type": "Material", "fields": {}})");
        GameManager::CacheSkinMaterial({"Red"}, false);
        GameManager::SetCameraOrthoDefaultSize(4.0f);
    }
    engine::testkit::Harness h;
    EXPECT_TRUE(GameManager::CachedSkinMaterialNames().empty());
    EXPECT_EQ(GameManager::CameraOrthoDefaultSize(), 0.0f);
    EXPECT_TRUE(GameManager::P1FighterID.empty());
}

}  // namespace
}  // namespace game
