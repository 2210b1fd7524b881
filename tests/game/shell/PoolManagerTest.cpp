/*
 * Checks how the pool manager records a list of id, template and count entries under a character
 * number, fills the pools of the usable templates and later spawns by character and entry.
 * CacheCharacterData has to run first, because SpawnObject finds a template through the recorded
 * list and gives null otherwise. Spawned copies go back to their pool through ReturnToPool, while
 * a copy from GetSkill belongs to no pool and is destroyed by the same call. The templates are
 * small texts added in the fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/io/Log.h"
#include "engine/res/RegisterComponent.h"
#include "engine/res/Resources.h"
#include "engine/res/Template.h"
#include "engine/scene/SceneObject.h"
#include "engine/testkit/Harness.h"
#include "engine/testkit/TempFolder.h"
#include "framework/core/ObjectPool.h"
#include "framework/core/RegisterCoreTypes.h"
#include "game/shell/PoolManager.h"

namespace game {
namespace {

using engine::AssetRef;
using engine::SceneObject;
using engine::Template;

class Fireball : public brume::PooledObject {
public:
    ENGINE_REFLECT_DERIVED(brume::PooledObject)
};

class PoolManagerTest : public ::testing::Test {
protected:
    PoolManagerTest() {
        brume::RegisterCoreTypes();
        // The registered name must match the component key in the template texts below, or they
        // could not build a Fireball.
        engine::RegisterComponent<Fireball, brume::PooledObject>("PoolManagerTestFireball");
        resources.SetRoot(emptyRoot.path());
        for (const char* path : {"Skills/Fireball", "Skills/Spark", "Effects/Hit"}) {
            resources.AddText(path, R"({"type": "Template", "components": {"PoolManagerTestFireball": {}}})");
        }
        // Has no pooled component, so it loads as a template that cannot be pooled.
        resources.AddText("Effects/Plain", R"({"type": "Template"})");
    }

    AssetRef<Template> Load(const char* path) {
        return AssetRef<Template>(engine::Resources::Load<Template>(path), path);
    }
    IntPoolData Entry(int id, const char* path, int num) { return IntPoolData{id, Load(path), num}; }
    // The pool is looked up by the template's own component, which works because loading a path
    // again gives the same template.
    brume::ObjectPool* PoolOf(const char* path) {
        return brume::ObjectPool::GetPool(Load(path)->root()->GetComponent<brume::PooledObject>());
    }
    PoolManager* pools() { return PoolManager::I(); }

    engine::testkit::TempFolder emptyRoot;
    engine::testkit::Harness h;
    // Taken from the harness, so it has to be declared after it: members are initialized in
    // declaration order.
    engine::Resources& resources = h.runtime().Module<engine::Resources>();
};

TEST_F(PoolManagerTest, CachingAFighterFillsItsPoolsAndSpawnsByCharacterAndEntry) {
    pools()->CacheCharacterData(8, {Entry(1, "Skills/Fireball", 3), Entry(2, "Effects/Hit", 2)});
    EXPECT_EQ(PoolOf("Skills/Fireball")->availableObjects.size(), 3u);
    EXPECT_EQ(PoolOf("Effects/Hit")->availableObjects.size(), 2u);

    const std::size_t objects = h.runtime().objectCount();
    brume::PooledObject* fireball = pools()->SpawnObject(8, 1);
    ASSERT_NE(fireball, nullptr);
    EXPECT_EQ(fireball->Pool(), PoolOf("Skills/Fireball"));
    EXPECT_TRUE(fireball->gameObject().activeSelf());
    EXPECT_EQ(h.runtime().objectCount(), objects);  // taken, not made

    fireball->ReturnToPool();
    // Two other copies are waiting in the pool, yet the one just returned comes out first.
    EXPECT_EQ(pools()->SpawnObject(8, 1), fireball);
}

TEST_F(PoolManagerTest, ALaterEntryWithTheSameIdWinsAndARecachedFighterReplacesItsList) {
    pools()->CacheCharacterData(3, {Entry(1, "Skills/Fireball", 1), Entry(1, "Skills/Spark", 1)});
    EXPECT_EQ(pools()->SpawnObject(3, 1)->Pool(), PoolOf("Skills/Spark"));

    pools()->CacheCharacterData(3, {Entry(2, "Effects/Hit", 1)});
    // The second list replaced the first as a whole, so entry 1 is gone instead of being merged
    // with entry 2.
    EXPECT_EQ(pools()->SpawnObject(3, 1), nullptr);
    EXPECT_NE(pools()->SpawnObject(3, 2), nullptr);
}

TEST_F(PoolManagerTest, AFighterWithoutEntriesKeepsItsEarlierList) {
    pools()->CacheCharacterData(5, {Entry(1, "Skills/Fireball", 1)});
    pools()->CacheCharacterData(5, {});
    EXPECT_NE(pools()->SpawnObject(5, 1), nullptr);
}

TEST_F(PoolManagerTest, AnUnrecordedListOrEntrySpawnsNothingAndSaysSoOnce) {
    pools()->CacheCharacterData(5, {Entry(1, "Skills/Fireball", 1)});
    EXPECT_EQ(pools()->SpawnObject(-1, 1), nullptr);
    EXPECT_EQ(pools()->SpawnObject(5, 9), nullptr);
    EXPECT_EQ(pools()->SpawnObject(-1, 1), nullptr);
    int warnings = 0;
    for (const auto& line : engine::Log::Captured())
        warnings += line.message.find("list -1, entry 1") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

TEST_F(PoolManagerTest, AnEntryWithoutAPoolableTemplateIsSkipped) {
    // Entry 1 has no template and entry 2 has one without a pooled component. Both are left out
    // with a warning, and entry 3 is still recorded.
    pools()->CacheCharacterData(
        6, {IntPoolData{1, nullptr, 2}, Entry(2, "Effects/Plain", 2), Entry(3, "Skills/Spark", 1)});
    EXPECT_EQ(pools()->SpawnObject(6, 1), nullptr);
    EXPECT_EQ(pools()->SpawnObject(6, 2), nullptr);
    EXPECT_NE(pools()->SpawnObject(6, 3), nullptr);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "without a poolable template"));
}

TEST_F(PoolManagerTest, SkillsAndEffectsFromGetSkillAreFreshCopiesDestroyedWhenHidden) {
    Fireball* skillTemplate = Load("Skills/Fireball")->root()->GetComponent<Fireball>();
    EXPECT_EQ(pools()->GetSkill<Fireball>(nullptr), nullptr);
    Fireball* skill = pools()->GetSkill(skillTemplate);
    Fireball* effect = pools()->GetEffect(skillTemplate);
    ASSERT_NE(skill, nullptr);
    ASSERT_NE(skill, effect);
    EXPECT_EQ(skill->gameObject().name(), "Fireball(Clone)");
    EXPECT_EQ(skill->Pool(), nullptr);

    // The raw pointer would dangle after the destruction, whereas the handle then reads as null;
    // the tick lets the frame finish so the object is gone.
    engine::Ref<Fireball> handle(skill);
    skill->ReturnToPool();
    h.Tick();
    EXPECT_EQ(handle.get(), nullptr);
}

TEST_F(PoolManagerTest, PoolsSurviveTheNextBattleWithTheCopiesTheyHave) {
    pools()->CacheCharacterData(8, {Entry(1, "Skills/Fireball", 2)});
    brume::PooledObject* a = pools()->SpawnObject(8, 1);
    brume::PooledObject* b = pools()->SpawnObject(8, 1);
    brume::PooledObject* c = pools()->SpawnObject(8, 1);  // more than cached: made on demand
    for (brume::PooledObject* copy : {a, b, c}) copy->ReturnToPool();

    pools()->CacheCharacterData(8, {Entry(1, "Skills/Fireball", 2)});
    // Two copies were cached and a third was made on demand, so three came back. Caching two again
    // neither adds to them nor trims the pool to two.
    EXPECT_EQ(PoolOf("Skills/Fireball")->availableObjects.size(), 3u);
}

}  // namespace
}  // namespace game
