/*
 * Runs real arenas with a battle in them and checks what depends on the camera: its size, zoom,
 * limits and shake, the walls that follow its edges, and the backdrops and cut-ins of the
 * ultimates. Most tests build a Fight, which loads the arena and then the battle, and hold the
 * fighters in place with Stand while frames pass. Fighters, camera and map are reached through
 * ArenaWorld's static accessors, so tests that need two worlds end the first one's scope before
 * making the second. Ultimates are driven either by direct calls or by BattleMenu's static events,
 * which map and camera both hear.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/ArenaWorld.h"
#include "game/battle/CameraShake.h"
#include "game/battle/MapFogSetting.h"
#include "game/battle/UpdatePosIndicatorArrow.h"
#include "game/services/GameRemoteConfig.h"
#include "game/ui/battle/BattleMenu.h"

namespace game {
namespace {

using arena_world::ArenaWorld;

// Arena indexes, as LoadArena and ArenaSceneBuildIndex take them.
constexpr int kDojo = 0;
constexpr int kHarbor = 1;
constexpr int kTemple = 2;
constexpr int kRooftop = 3;  // narrower than the view
constexpr int kCanyon = 4;   // wider than the view

// An arena loaded and started, with its battle on the spawn points.
struct Fight {
    // The arena comes before the battle, which is placed on its spawn points. The checks are
    // EXPECT because GoogleTest's ASSERT macros return from the function and can't be used in a
    // constructor.
    explicit Fight(int arena) {
        ArenaWorld::SetFighters(1, 2);
        EXPECT_TRUE(world.LoadArena(arena));
        EXPECT_TRUE(world.LoadBattle());
    }
    // Puts both fighters at x (player) and x2 (opponent), then runs `frames` frames.
    void Stand(float x, float x2, int frames) {
        // The positions are set again before each tick, so that walking, pushes or falling can't
        // add up over a long run.
        for (int i = 0; i < frames; ++i) {
            ArenaWorld::player()->transform().SetPosition({x, 0.0f, 0.0f});
            ArenaWorld::opponent()->transform().SetPosition({x2, 0.0f, 0.0f});
            world.harness().Tick();
        }
    }
    BattleCamera& camera() { return *ArenaWorld::camera(); }
    MapInfo& map() { return *ArenaWorld::map(); }
    float size() { return camera().mainCamera()->orthographicSize(); }

    ArenaWorld world;
};

TEST(MapInfoTest, StartBuildsFloorCeilingAndWallsWithTheirFacesOnTheEdges) {
    Fight f(kDojo);
    MapInfo& map = f.map();
    // The colliders lie outside the playing field: the floor's top is the ground and the ceiling's
    // underside is the sky.
    EXPECT_FLOAT_EQ(map.botCollider()->bounds().max().y, map.ground);
    EXPECT_FLOAT_EQ(map.topCollider()->bounds().min().y, map.sky);
    EXPECT_EQ(map.botCollider()->gameObject().layer(), engine::LayerMask::NameToLayer("MAP"));
    EXPECT_EQ(map.leftCollider()->gameObject().layer(), engine::LayerMask::NameToLayer("WALL"));
    EXPECT_EQ(map.leftCollider()->transform().parent()->gameObject().name(), "MapCollider");
    // A wall's inner face lies on its object's x.
    EXPECT_FLOAT_EQ(map.leftCollider()->bounds().max().x, map.leftCollider()->transform().position().x);
    EXPECT_FLOAT_EQ(map.rightCollider()->bounds().min().x, map.rightCollider()->transform().position().x);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(map.MapBound().size(), (engine::Vector3{24.0f, 10.0f, 1.0f}));
    EXPECT_FALSE(map.VFX_X2_Damage->activeSelf());
    EXPECT_FALSE(map.Cutscene_UltiSkill_P1->activeSelf());
    EXPECT_FALSE(map.FX_Snow_01->activeSelf());  // no winter theme
    // The fighters stand on the floor.
    f.world.harness().RunFrames(30);
    EXPECT_TRUE(ArenaWorld::player()->physicHandler()->IsGrounded());
    EXPECT_NEAR(ArenaWorld::player()->transform().position().y, 0.0f, 1e-4f);

    map.UpdateX2Damge();
    EXPECT_TRUE(map.VFX_X2_Damage->activeSelf());
}

TEST(MapInfoTest, SnowFallsOnlyInTheWinterThemeAndArenasWithoutItStartAlike) {
    for (const int arena : {kTemple, kHarbor}) {
        ArenaWorld w;
        GameRemoteConfig::I()->IsEventNoel = true;
        GlobalInfo::GetMap_ID = arena;
        ASSERT_TRUE(w.LoadArena(arena));
        w.harness().Tick();
        MapInfo* map = ArenaWorld::map();
        // The colliders being there shows that start-up ran through in the Harbor too, where the
        // snow reference is null.
        ASSERT_NE(map->botCollider(), nullptr) << arena;
        if (arena == kTemple) {
            EXPECT_TRUE(map->FX_Snow_01->activeSelf());
        } else {
            EXPECT_EQ(map->FX_Snow_01.get(), nullptr);
        }
    }
}

TEST(MapInfoTest, FogIsAppliedWhenTheArenaIsEnabled) {
    {
        // This world ends with its block, before the Dojo is loaded into a new one.
        ArenaWorld w;
        ASSERT_TRUE(w.LoadArena(kHarbor));
        const engine::FogSettings fog = engine::RenderSettings::fogSettings();
        EXPECT_TRUE(fog.enabled);
        EXPECT_EQ(fog.mode, engine::FogMode::Linear);
        EXPECT_EQ(fog.startDistance, 20.0f);
        EXPECT_EQ(fog.endDistance, 140.0f);
        EXPECT_EQ(fog.color, (engine::Color{0.62f, 0.7f, 0.78f, 1.0f}));
    }
    ArenaWorld w;
    // Turned on beforehand, so that finding it off can't just be the state left from before the
    // load.
    engine::RenderSettings::SetFog(true);
    ASSERT_TRUE(w.LoadArena(kDojo));
    EXPECT_FALSE(engine::RenderSettings::fog());
    // Each enabling applies it again.
    engine::RenderSettings::SetFog(true);
    ArenaWorld::map()->GetComponent<MapFogSetting>()->SetEnabled(false);
    ArenaWorld::map()->GetComponent<MapFogSetting>()->SetEnabled(true);
    EXPECT_FALSE(engine::RenderSettings::fog());
}

// The walls stand on the camera's visible edges and never leave the arena.
TEST(MapInfoTest, WallsFollowTheCameraEdgesInsideTheArena) {
    {
        Fight wide(kCanyon);
        // Near the middle of an arena that reaches from -20 to 20, neither edge of the view
        // touches the arena's, so both walls stand on the view.
        wide.Stand(-1.0f, 1.0f, 2);
        EXPECT_FLOAT_EQ(wide.map().leftCollider()->transform().position().x, wide.camera().GetLeft());
        EXPECT_FLOAT_EQ(wide.map().rightCollider()->transform().position().x, wide.camera().GetRight());
        // At the right end the view reaches past the arena. The right wall stops at the edge, 20,
        // while the left one goes on following the camera.
        wide.Stand(18.0f, 19.0f, 120);
        EXPECT_FLOAT_EQ(wide.map().rightCollider()->transform().position().x, 20.0f);
        EXPECT_FLOAT_EQ(wide.map().leftCollider()->transform().position().x, wide.camera().GetLeft());
        EXPECT_LT(wide.camera().GetLeft(), 20.0f);
    }
    Fight narrow(kRooftop);
    // The view is wider than this arena on both sides, so both walls stay on the arena's edges at
    // -3 and 3.
    narrow.Stand(-1.0f, 1.0f, 10);
    EXPECT_FLOAT_EQ(narrow.map().leftCollider()->transform().position().x, -3.0f);
    EXPECT_FLOAT_EQ(narrow.map().rightCollider()->transform().position().x, 3.0f);
    // A fighter pushed at the wall stops at its face.
    const engine::RaycastHit2D hit = engine::Physics2D::Current().Raycast(
        {0.0f, 1.0f}, {1.0f, 0.0f}, 100.0f, 1 << engine::LayerMask::NameToLayer("WALL"));
    ASSERT_TRUE(hit);
    EXPECT_FLOAT_EQ(hit.point.x, 3.0f);
}

TEST(BattleCameraTest, TheRigSizesItsOwnCameraFromTheScreenEvenWithTheMenuCameraOn) {
    struct Case {
        int width;
        int height;
        float size;
    };
    // The first and last sizes give the same half width of 6.5: 3.65625 x 16/9 and 4.875 x 4/3.
    // The widest screen would get 2.925 by that rule but has 3.0807, so it shows a little more in
    // both directions.
    const Case cases[] = {{1920, 1080, 3.65625f}, {2400, 1080, 3.0807f}, {1024, 768, 4.875f}};
    for (const Case& c : cases) {
        ArenaWorld w;
        // Set before the arena loads, because the camera takes its size from the screen.
        w.runtime().device().SetScreenSize(c.width, c.height);
        engine::SceneObject* menu = engine::SceneObject::Create("MenuCamera");
        // The menu's camera carries the main camera tag as well, so a rig that looked its camera
        // up by tag could resize this one. Its size of 9 must survive.
        menu->SetTag(engine::Camera::kMainCameraTag);
        menu->AddComponent<engine::Camera>()->SetOrthographicSize(9.0f);
        ASSERT_TRUE(w.LoadArena(kDojo));
        w.harness().Tick();
        BattleCamera* camera = ArenaWorld::camera();
        ASSERT_NE(camera->mainCamera(), menu->GetComponent<engine::Camera>());
        EXPECT_NEAR(camera->mainCamera()->orthographicSize(), c.size, 1e-4f) << c.width << "x" << c.height;
        EXPECT_NEAR(GameManager::CameraOrthoDefaultSize(), c.size, 1e-4f);
        EXPECT_EQ(menu->GetComponent<engine::Camera>()->orthographicSize(), 9.0f);
    }
}

// With a default size of 3 and the ratios 1 and 1.2: the zoom the camera heads for.
TEST(BattleCameraTest, ZoomsOutAsTheFightersMoveApart) {
    Fight f(kCanyon);
    GameManager::SetCameraOrthoDefaultSize(3.0f);
    // Run again after the default size is replaced, so that the rig works from 3 and not from the
    // size it took at the start.
    f.camera().Init(&f.map());
    struct Case {
        float apart;
        float target;
    };
    // The target rises from 3 at 6 apart to 3.6 at 13.2 apart and is held at these ends. At 10
    // apart, 4 of the 7.2 units are covered: 3 + 0.6 x 0.556 = 3.333.
    const Case cases[] = {
        {10.0f, 3.0f + 0.6f * 4.0f / 7.2f}, {6.0f, 3.0f}, {2.0f, 3.0f}, {13.2f, 3.6f}, {20.0f, 3.6f}};
    for (const Case& c : cases) {
        // One frame is enough, because the target is worked out afresh each frame; it is the size
        // that lags behind.
        f.Stand(-c.apart / 2.0f, c.apart / 2.0f, 1);
        EXPECT_NEAR(f.camera().targetOrthographicSize(), c.target, 1e-5f) << c.apart;
    }
    // The size eases toward the target by twice the frame time each frame.
    const float before = f.size();
    f.Stand(-10.0f, 10.0f, 1);
    // From a size of 3, for instance, one frame would add 0.6 x 2/60 = 0.02.
    EXPECT_NEAR(f.size(), before + (3.6f - before) * (2.0f / 60.0f), 1e-5f);
}

TEST(BattleCameraTest, StaysInsideWideAndNarrowArenas) {
    {
        Fight wide(kCanyon);
        wide.Stand(19.0f, 19.5f, 200);
        // The rig stops one orthographic size short of the edge: with a size of 3.65625, at
        // 16.34375. The position only approaches this target, hence the long run and the looser
        // tolerance on the next check.
        EXPECT_NEAR(wide.camera().targetPosition().x, 20.0f - wide.size(), 1e-4f);
        EXPECT_NEAR(wide.camera().transform().position().x, 20.0f - wide.size(), 1e-3f);
        EXPECT_FLOAT_EQ(wide.camera().transform().position().y, 0.0f + 1.7f);  // floor + the Canyon's ViewY
        wide.Stand(-19.5f, -19.0f, 200);
        EXPECT_NEAR(wide.camera().transform().position().x, -20.0f + wide.size(), 1e-3f);
    }

    // Narrower than twice the size: the raise to the left edge comes last and wins.
    Fight narrow(kRooftop);
    narrow.Stand(2.0f, 2.5f, 100);
    // With a size of 3.65625 the right edge would ask for at most -0.65625 and the left edge for
    // at least 0.65625. Both can't hold, and the left one is applied last.
    EXPECT_NEAR(narrow.camera().targetPosition().x, -3.0f + narrow.size(), 1e-4f);
}

TEST(BattleCameraTest, StepsAtMostATenthOfTheTargetSizePerFrame) {
    Fight f(kCanyon);
    // Lets the camera settle first, so that the movement measured below comes from the jump alone.
    f.Stand(0.0f, 1.0f, 60);
    const float x = f.camera().transform().position().x;
    f.Stand(15.0f, 16.0f, 1);
    // The fighters' middle jumps 15 units, far more than one step allows, so the limit is what
    // gets measured: 0.36 for a target size of 3.6.
    EXPECT_NEAR(f.camera().transform().position().x - x, 0.1f * f.camera().targetOrthographicSize(), 1e-4f);
}

TEST(BattleCameraTest, ShakeMovesAroundTheRestPoseUntilItsTimeRunsOut) {
    Fight f(kDojo);
    CameraShake* shake = f.camera().mCameraShake.get();
    // Read before the shake starts, as the pose that has to be restored exactly at the end.
    const engine::Vector3 rest = shake->transform().localPosition();
    // 0.05 falls below zero after two frames of 1/60 s; the shake goes on for its 0.1 s.
    f.camera().ShakeCamera(0.05f, 0.1f);
    f.world.harness().RunFrames(4);
    EXPECT_LT(shake->shakeAmount(), 0.0f);
    EXPECT_GT(shake->shakeDuration(), 0.0f);
    EXPECT_NE(shake->transform().localPosition(), rest);

    // Paused, it holds its pose.
    const engine::Vector3 held = shake->transform().localPosition();
    // A time scale of 0 makes the frames pass without game time, so neither the pose nor the
    // remaining time may change.
    f.world.runtime().time().SetTimeScale(0.0);
    f.world.harness().RunFrames(3);
    EXPECT_EQ(shake->transform().localPosition(), held);
    f.world.runtime().time().SetTimeScale(1.0);
    // With the 4 frames before the pause this makes 8, or 0.13 s, past the shake's 0.1 s. The
    // duration ends at exactly 0 and the pose is back at rest.
    f.world.harness().RunFrames(4);
    EXPECT_EQ(shake->shakeDuration(), 0.0f);
    EXPECT_EQ(shake->transform().localPosition(), rest);
    EXPECT_NEAR(shake->transform().localEulerAngles().z, 0.0f, 1e-4f);
}

TEST(BattleCameraTest, TheBackdropFadesInAndOutWithItsSidesUltimate) {
    Fight f(kDojo);
    engine::SpriteRenderer* backdrop = f.camera().CutScene_BG_P2.get();
    f.camera().UpdateBlackSceenP2(true, nullptr);
    f.world.harness().RunFrames(20);  // the preset's 0.2 s
    EXPECT_FLOAT_EQ(backdrop->color().a, 1.0f);
    EXPECT_FLOAT_EQ(f.camera().CutScene_BG_P1->color().a, 0.0f);
    // Two of the fade's 12 frames leave the backdrop partly visible, so the next call starts from
    // the middle of a fade.
    f.camera().UpdateBlackSceenP2(false, nullptr);
    f.world.harness().RunFrames(2);
    // Turning it off mid-fade stops the fade in and starts the fade out.
    f.camera().UpdateBlackSceenP2(true, nullptr);
    f.world.harness().RunFrames(1);
    // If the fade in went on, two tweens would write the same alpha and the backdrop might not end
    // at 0.
    f.camera().UpdateBlackSceenP2(false, nullptr);
    f.world.harness().RunFrames(20);
    EXPECT_FLOAT_EQ(backdrop->color().a, 0.0f);
}

TEST(MapInfoTest, ACutInShowsBesideTheCameraOnTheSideTheBodyFacesAndHidesTheDecor) {
    Fight f(kHarbor);
    MapInfo& map = f.map();
    engine::Transform* body = ArenaWorld::opponent()->bodyTrans();
    // A negative x scale is a body facing left. The cut-in takes over this scale and stands 5
    // units to the left of the rig.
    body->SetLocalScale({-1.0f, 1.0f, 1.0f});
    map.UpdateBlackSceenP2(true, body);
    // Nothing happens before the end of the frame.
    EXPECT_FALSE(map.Cutscene_UltiSkill_P2->activeSelf());
    // The cut-in is placed at the end of this frame, so the rig's position is read after it and
    // not before.
    f.world.harness().Tick();
    const engine::Vector3 rig = f.camera().transform().position();
    EXPECT_TRUE(map.Cutscene_UltiSkill_P2->activeSelf());
    EXPECT_FALSE(map.Cutscene_UltiSkill_P1->activeSelf());
    EXPECT_EQ(map.Cutscene_UltiSkill_P2->transform().localScale(), (engine::Vector3{-1.0f, 1.0f, 1.0f}));
    EXPECT_FLOAT_EQ(map.Cutscene_UltiSkill_P2->transform().localPosition().x, rig.x - 5.0f);
    EXPECT_FLOAT_EQ(map.Cutscene_UltiSkill_P2->transform().localPosition().y, rig.y);
    for (const auto& decor : map.mapObjs) EXPECT_FALSE(decor->activeSelf());
    for (const auto& effect : map.mapEffects) EXPECT_FALSE(effect->activeSelf());
}

// Both ultimates overlapping: the first one's end keeps the decor hidden until the second ends too.
TEST(MapInfoTest, TheDecorReturnsOnlyOnceBothUltimatesHaveEnded) {
    Fight f(kHarbor);
    MapInfo& map = f.map();
    engine::Transform* p1 = ArenaWorld::player()->bodyTrans();
    engine::Transform* p2 = ArenaWorld::opponent()->bodyTrans();
    // True when each piece of decor is visible and the first effect is too.
    auto decorShown = [&] {
        for (const auto& decor : map.mapObjs) {
            if (!decor->activeSelf()) return false;
        }
        return map.mapEffects.front()->activeSelf();
    };
    // Each flag is set before its event is sent, because a listener that hears one ultimate end
    // has to know whether the other still runs.
    BattleMenu::IsUltimateP1 = true;
    BattleMenu::EventUpdateBlackSceenP1.Invoke(true, p1);
    f.world.harness().Tick();
    BattleMenu::IsUltimateP2 = true;
    BattleMenu::EventUpdateBlackSceenP2.Invoke(true, p2);
    f.world.harness().Tick();
    EXPECT_TRUE(map.Cutscene_UltiSkill_P1->activeSelf());
    EXPECT_TRUE(map.Cutscene_UltiSkill_P2->activeSelf());

    BattleMenu::IsUltimateP1 = false;
    BattleMenu::EventUpdateBlackSceenP1.Invoke(false, p1);
    // Ten frames leave time for a wrongly early return of the decor to show.
    f.world.harness().RunFrames(10);
    EXPECT_FALSE(map.Cutscene_UltiSkill_P1->activeSelf());
    EXPECT_FALSE(decorShown());

    BattleMenu::IsUltimateP2 = false;
    BattleMenu::EventUpdateBlackSceenP2.Invoke(false, p2);
    f.world.harness().Tick();
    EXPECT_FALSE(map.Cutscene_UltiSkill_P2->activeSelf());
    EXPECT_TRUE(decorShown());
    // The camera heard the same events: the opponent's backdrop faded in and out again.
    f.world.harness().RunFrames(20);
    EXPECT_FLOAT_EQ(f.camera().CutScene_BG_P2->color().a, 0.0f);
}

TEST(MapInfoTest, DoubleDamageShowsItsEffectAndAGoneArenaHearsNothing) {
    Fight f(kDojo);
    BattleMenu::EventUpdateX2Damge.Invoke();
    EXPECT_TRUE(f.map().VFX_X2_Damage->activeSelf());
    BattleMenu::IsUltimateP2 = true;
    BattleMenu::EventUpdateBlackSceenP2.Invoke(true, ArenaWorld::opponent()->bodyTrans());
    // Stops in the middle of the 0.2 s fade, so the arena is unloaded with a tween still working
    // on its backdrop.
    f.world.harness().RunFrames(3);
    EXPECT_GT(f.camera().CutScene_BG_P2->color().a, 0.0f);

    f.world.runtime().scenes().UnloadSceneAsync(ArenaSceneBuildIndex(kDojo));
    f.world.harness().RunFrames(2);
    ASSERT_EQ(ArenaWorld::map(), nullptr);
    // The events are static and outlive the arena. There is nothing left to compare: the calls and
    // the tick after them just have to get by without the destroyed map and camera.
    BattleMenu::EventUpdateX2Damge.Invoke();
    BattleMenu::EventUpdateBlackSceenP1.Invoke(true, nullptr);
    f.world.harness().Tick();
}

TEST(IndicatorArrowTest, KeepsItsHeightAboveTheTargetAndItsOwnXAndZ) {
    ArenaWorld w;
    engine::SceneObject* arrow = engine::SceneObject::Create("Arrow");
    // The position comes before the component, which takes its height offset from it.
    arrow->transform().SetPosition({1.0f, 4.0f, 2.0f});
    auto* indicator = arrow->AddComponent<UpdatePosIndicatorArrow>();  // remembers 0.75 x 4
    w.harness().Tick();
    EXPECT_EQ(arrow->transform().position(), (engine::Vector3{1.0f, 4.0f, 2.0f}));  // no target yet
    engine::SceneObject* hips = engine::SceneObject::Create("Hips");
    hips->transform().SetPosition({-5.0f, 1.5f, 0.0f});
    indicator->SetTarget(&hips->transform());
    w.harness().Tick();
    // The offset of 3 is added to the target's height of 1.5, giving 4.5; x and z stay the arrow's
    // own 1 and 2.
    EXPECT_EQ(arrow->transform().position(), (engine::Vector3{1.0f, 4.5f, 2.0f}));
}

}  // namespace
}  // namespace game
