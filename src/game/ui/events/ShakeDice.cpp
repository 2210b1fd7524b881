#include "game/ui/events/ShakeDice.h"

#include "engine/io/Log.h"
#include "engine/physics/Rigidbody3D.h"
#include "engine/rt/Rounding.h"
#include "engine/scene/Runtime.h"
#include "engine/tween/ShakeTweens.h"
#include "engine/tween/TweenManager.h"
#include "framework/core/Utility.h"
#include "game/ui/events/DiceEventMenu.h"

namespace game {
namespace {

// The shake's fixed character: ten swings per second, directions turned by up to 90 degrees, and
// a strength that fades out so the die comes to rest where it was thrown.
constexpr int kShakeVibrato = 10;
constexpr float kShakeRandomness = 90.0f;

bool InRange(std::int32_t value, const std::pair<std::int32_t, std::int32_t>& range) {
    return value >= range.first && value <= range.second;
}

}  // namespace

const std::vector<ShakeDiceRecord> ShakeDice::CheckAngleX = {
    {{0, 30}, 1},   {{180, 210}, 1}, {{0, 30}, 2},    {{180, 210}, 2}, {{270, 300}, 3},
    {{90, 120}, 4}, {{0, 30}, 5},    {{180, 210}, 6}, {{0, 30}, 6},
};
const std::vector<ShakeDiceRecord> ShakeDice::CheckAngleZ = {
    {{0, 30}, 1},  {{180, 210}, 1}, {{270, 300}, 2}, {{270, 300}, 2}, {{0, 360}, 3},
    {{0, 360}, 4}, {{90, 120}, 5},  {{0, 30}, 6},    {{180, 210}, 6},
};

void ShakeDice::Awake() {
    // Registered before hiding: the accessor finds only active objects.
    brume::detail::SceneSingletonSlot<ShakeDice>::singleton() = engine::Ref<ShakeDice>(this);
    gameObject().SetActive(false);
}

void ShakeDice::OnEnable() {
    DiceEventMenu::EventShakeDice.Add(this, [this] { Shake(); });
}

void ShakeDice::OnDisable() {
    DiceEventMenu::EventShakeDice.Remove(this);
    // A hidden die drops the roll it was making: its read-out could not wait on a hidden object.
    mShake.Kill();
}

void ShakeDice::Shake() {
    engine::SceneObject* dice = Dice.get();
    if (dice == nullptr) {
        engine::Log::Error("ShakeDice: no die is set, the roll cannot start");
        return;
    }
    engine::Runtime& runtime = engine::Runtime::Current();
    engine::Random& random = runtime.random();
    const int x = random.Range(0, 360);
    const int y = random.Range(0, 360);
    const int z = random.Range(0, 360);

    engine::Transform& placed = dice->transform();
    engine::KillTweens(engine::TweenTarget(placed));
    if (auto* body = dice->GetComponent<engine::Rigidbody3D>()) {
        body->AddForce({0.0f, static_cast<float>(valueShake.IntEnd), 0.0f});
    }
    placed.SetEulerAngles({static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)});

    // The shake's jitter only changes how the die looks: it ends where it began, so it draws from
    // the cosmetic source and leaves the face to the three angles above.
    const float strength = valueShake.FloatEnd;
    mShake = engine::TweenShakeRotation(placed, valueShake.Duration, {strength, strength, strength},
                                        kShakeVibrato, kShakeRandomness, true, runtime.cosmeticRandom())
                 .SetPhysicsStep()
                 .SetEase(valueShake.ease)
                 .SetSpeedBased(valueShake.IsSpeedBased)
                 .SetRelative(valueShake.IsRelative)
                 .SetLoops(valueShake.loops(), valueShake.loopType)
                 .OnComplete([this] { UpdateValueDice(); });
}

void ShakeDice::UpdateValueDice() {
    StartCoroutine(brume::Utility::CRDelayFunction(valueShake.Delay, [this] { ReadFace(); }));
}

void ShakeDice::ReadFace() {
    engine::SceneObject* dice = Dice.get();
    if (dice == nullptr) return;
    const std::int32_t face = GetValueDice(dice->transform().eulerAngles());
    if (face <= 0) {
        Shake();
        return;
    }
    DiceEventMenu::EventUpdateRollDice.Invoke(face);
}

std::int32_t ShakeDice::GetValueDice(engine::Vector3 angle) {
    return GetValueDice(angle, CheckAngleX, CheckAngleZ);
}

std::int32_t ShakeDice::GetValueDice(engine::Vector3 angle, const std::vector<ShakeDiceRecord>& checkX,
                                     const std::vector<ShakeDiceRecord>& checkZ) {
    const std::int32_t x = engine::RoundToInt(angle.x);
    const std::int32_t z = engine::RoundToInt(angle.z);
    std::int32_t face = 0;
    const std::size_t rows = std::min(checkX.size(), checkZ.size());
    for (std::size_t i = 0; i < rows; ++i) {
        if (InRange(x, checkX[i].Angle) && InRange(z, checkZ[i].Angle)) face = checkZ[i].Value;
    }
    return face;
}

}  // namespace game
