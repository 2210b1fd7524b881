/*
 * Loads assets by path through the static Resources calls, from files in a temporary folder and
 * from text or objects held in memory. The fixture points the runtime's Resources module at
 * "assets" inside that folder, and the static calls reach the same module. TryLoad reports a
 * failure in its result, while Load gives null and logs it, so tests clear the captured log before
 * they look for a message. The cases cover refused paths, sharing and unloading, precedence,
 * request counts, field parsing and material copies.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/res/AudioClip.h"
#include "engine/res/Material.h"
#include "engine/res/ResFixtures.h"
#include "engine/res/Resources.h"
#include "engine/res/Sprite.h"
#include "engine/res/SpriteAtlas.h"
#include "engine/res/Texture.h"
#include "engine/scene/Runtime.h"
#include "engine/testkit/TempFolder.h"

namespace engine {
namespace {

class ResourcesTest : public ::testing::Test {
protected:
    ResourcesTest() {
        restest::RegisterTestComponents();
        // The root lies one level below the temporary folder, which leaves room for a file outside
        // the root that is still cleaned up with the rest.
        root = folder.path() / "assets";
        res.SetRoot(root);
    }

    // Paths are relative to the temporary folder, not to the root, so assets need the "assets/"
    // prefix. A failed ASSERT leaves only this function; the test itself goes on.
    void Write(const std::string& relative, std::string_view text) {
        const auto path = folder.path() / relative;
        ASSERT_TRUE(Files::CreateDirectories(path.parent_path()));
        ASSERT_TRUE(Files::WriteAll(path, text));
    }

    testkit::TempFolder folder;
    std::filesystem::path root;
    Runtime rt;
    Resources& res = rt.Module<Resources>();
};

constexpr const char* kRed = R"({"type": "Material", "fields": {"ints": {"_StencilComp": 8}}})";

TEST_F(ResourcesTest, PathsThatCouldLeaveTheRootAreRefusedUnread) {
    // A readable asset right beside the root, which no path may reach.
    Write("secret.json", kRed);
    // Without the extension, because asset paths leave out ".json"; with it added, this would name
    // the file just written.
    const std::string absolute = (folder.path() / "secret").string();
    // Some of these, such as "Mats//Red" and "./Mats/Red", stay inside the root and are refused
    // all the same: a path has one accepted spelling.
    const std::string refused[] = {"../secret", "Mats/../../secret", absolute, "Mats\\Red",
                                   "",          "Mats//Red",         "Mats/",  "./Mats/Red"};
    for (const std::string& path : refused) {
        SCOPED_TRACE(path);
        // Without this, a message from the previous path would satisfy the log check below.
        Log::ClearCapture();
        const LoadResult result = Resources::TryLoad(path);
        EXPECT_EQ(result.asset, nullptr);
        // A refusal is kept apart from a missing asset, so a caller can tell a bad path from an
        // absent file.
        EXPECT_FALSE(result.missing);
        // rfind from position 0 tests for a prefix; the reason after the colon is left open.
        EXPECT_EQ(result.error.rfind("refused path \"" + path + "\": ", 0), 0u) << result.error;
        EXPECT_EQ(Resources::Load<Material>(path), nullptr);
        EXPECT_TRUE(Log::Contains(LogLevel::Error, "refused path"));
    }
}

TEST_F(ResourcesTest, OnePathIsOneSharedAssetAndUnloadLeavesHoldersTheirs) {
    Write("assets/SkinMaterials/Red.json", kRed);
    Write("assets/Textures/Grid.json", R"({"type": "Texture", "fields": {"width": 4, "height": 2}})");
    // Files are listed in the form Load takes: relative to the root, with forward slashes and no
    // extension.
    EXPECT_EQ(res.ListFiles(), (std::vector<std::string>{"SkinMaterials/Red", "Textures/Grid"}));

    const auto first = Resources::Load<Material>("SkinMaterials/Red");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "Red");
    EXPECT_EQ(first->GetInt("_StencilComp"), 8);
    // Comparing shared pointers compares addresses, so this is the same object and not an equal
    // one.
    EXPECT_EQ(Resources::Load<Material>("SkinMaterials/Red"), first);
    EXPECT_EQ(Resources::Load<Texture>("SkinMaterials/Red"), nullptr);  // there, but another kind
    EXPECT_EQ(Resources::Load<Asset>("SkinMaterials/Red"), first);

    // The first call drops the cached asset and says so; the second finds nothing to drop.
    EXPECT_TRUE(Resources::Unload("SkinMaterials/Red"));
    EXPECT_FALSE(Resources::Unload("SkinMaterials/Red"));
    EXPECT_EQ(first->GetInt("_StencilComp"), 8);  // the holder's material is still whole
    const auto second = Resources::Load<Material>("SkinMaterials/Red");
    ASSERT_NE(second, nullptr);
    // The first material is still held here, so its address cannot be reused and the inequality
    // does prove a new load.
    EXPECT_NE(second, first);

    Log::ClearCapture();
    const LoadResult missing = Resources::TryLoad("SkinMaterials/Blue");
    EXPECT_TRUE(missing.missing);
    EXPECT_EQ(missing.error, "nothing at \"SkinMaterials/Blue\"");
    EXPECT_EQ(Resources::Load<Material>("SkinMaterials/Blue"), nullptr);
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "nothing at \"SkinMaterials/Blue\""));
}

TEST_F(ResourcesTest, InMemoryContentComesBeforeFilesAndRequestsAreCounted) {
    Write("assets/SkinMaterials/Red.json", kRed);
    // The file says 8 and the text says 3, so the value read shows which source was used.
    res.AddText("SkinMaterials/Red", R"({"type": "Material", "fields": {"ints": {"_StencilComp": 3}}})");
    EXPECT_EQ(Resources::Load<Material>("SkinMaterials/Red")->GetInt("_StencilComp"), 3);

    auto built = std::make_shared<Material>();
    built->SetFloat("_Glow", 0.5f);
    // Replaces the text at this path, even though an asset made from it has already been loaded.
    res.AddAsset("SkinMaterials/Red", built);
    EXPECT_EQ(Resources::Load<Material>("SkinMaterials/Red"), built);

    res.AddText("Skills/Bolt",
                R"({"type": "Template", "components": {"Launcher": {"material": "SkinMaterials/Red"}}})");
    // The repeated load counts again although the asset is already there, and so does the failed
    // request below.
    Resources::Load<Template>("Skills/Bolt");
    Resources::Load<Template>("Skills/Bolt");
    Resources::TryLoad("Skills/None");
    EXPECT_EQ(res.loadCount("SkinMaterials/Red"), 2);  // the template's reference is not a request
    EXPECT_EQ(res.loadCount("Skills/Bolt"), 2);
    EXPECT_EQ(res.loadCount("Skills/None"), 1);
    // Requests are listed in the order each path was first asked for. Sorting would put both
    // "Skills/" paths before "SkinMaterials/Red".
    std::vector<std::string> order;
    for (const auto& [path, count] : res.loadRequests()) order.push_back(path);
    EXPECT_EQ(order, (std::vector<std::string>{"SkinMaterials/Red", "Skills/Bolt", "Skills/None"}));
}

TEST_F(ResourcesTest, DataAssetKindsReadTheirFields) {
    res.AddText("UI/Atlas", R"({"type": "SpriteAtlas", "fields": {"sprites": [
        {"name": "coin", "size": [64, 32], "pivot": [0, 0], "pixelsPerUnit": 32},
        {"name": "gem", "size": [16, 16]}]}})");
    res.AddText("Sounds/Hit", R"({"type": "AudioClip", "fields": {"length": 0.75}})");
    res.AddText("Textures/Promo", R"({"type": "Texture", "fields": {"width": 512, "height": 256}})");
    res.AddText("UI/Icon", R"({"type": "Sprite", "fields": {"size": [100, 50], "pivot": [0.5, 0]}})");

    const auto atlas = Resources::Load<SpriteAtlas>("UI/Atlas");
    ASSERT_NE(atlas, nullptr);
    const auto coin = atlas->GetSprite("coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin, atlas->GetSprite("coin"));
    EXPECT_EQ(coin->name(), "coin");
    // Size in units is pixels over pixelsPerUnit: 64 / 32 = 2 and 32 / 32 = 1. With the pivot at
    // the corner (0, 0), the centre lies half a size away, at (1, 0.5).
    EXPECT_EQ(coin->boundsSize(), Vector2(2, 1));
    EXPECT_EQ(coin->boundsCenter(), Vector2(1, 0.5f));
    // A sprite without a pivot gets its middle.
    EXPECT_EQ(atlas->GetSprite("gem")->pivot, Vector2(0.5f, 0.5f));
    EXPECT_EQ(atlas->GetSprite("ruby"), nullptr);

    EXPECT_EQ(Resources::Load<AudioClip>("Sounds/Hit")->length, 0.75f);
    const auto promo = Resources::Load<Texture>("Textures/Promo");
    EXPECT_EQ(promo->width, 512);
    EXPECT_EQ(promo->height, 256);
    // No pixelsPerUnit is given and 100 is used: the centre is half of 50 pixels above the pivot,
    // 25 / 100 = 0.25. On x the pivot is already in the middle, so 0.
    EXPECT_EQ(Resources::Load<Sprite>("UI/Icon")->boundsCenter(), Vector2(0, 0.25f));

    res.AddText("UI/Twice",
                R"({"type": "SpriteAtlas", "fields": {"sprites": [{"name": "a"}, {"name": "a"}]}})");
    // The message gives the file and the place in it; the index counts from 0, so 1 is the second
    // entry.
    EXPECT_EQ(Resources::TryLoad("UI/Twice").error,
              "UI/Twice.json: /fields/sprites/1/name: a second sprite named \"a\"");
    res.AddText("Sounds/Odd", R"({"type": "AudioClip", "length": 1})");
    // A misplaced field makes the load fail instead of being skipped, so the value cannot silently
    // fall back to a default.
    EXPECT_EQ(Resources::TryLoad("Sounds/Odd").error,
              "Sounds/Odd.json: /length: unknown field (a data asset keeps its values under \"fields\")");
}

TEST_F(ResourcesTest, MaterialCopiesAreIndependent) {
    res.AddText("SkinMaterials/Red", kRed);
    const auto red = Resources::Load<Material>("SkinMaterials/Red");
    const auto copy = red->Copy();
    copy->SetInt("_StencilComp", 3);
    copy->SetColor("_Color", Color::red());
    EXPECT_EQ(copy->name(), "Red");
    EXPECT_EQ(red->GetInt("_StencilComp"), 8);
    // A property added to the copy must not appear on the original, which a shared property table
    // would let through.
    EXPECT_FALSE(red->HasProperty("_Color"));
    EXPECT_EQ(copy->GetColor("_Color"), Color::red());
}

}  // namespace
}  // namespace engine
