#pragma once
// The die of the dice board: a small cube with a 3D rigid body. A roll throws it into a random
// orientation, pushes it up and shakes its rotation on the physics step; once the shake is over and
// the preset's delay has passed, its Euler angles are read and turned into a face by the face
// table. An orientation the table does not cover throws the die again, so a roll ends only with a
// face from 1 to 6, raised through the board's DiceEventMenu::EventUpdateRollDice.
//
//   DiceEventMenu::EventShakeDice.Invoke();   // the board starts a roll; the enabled die throws
//   DiceEventMenu::EventUpdateRollDice.Add(this, [this](int face) { UpdateRollDice(face); });
//
// The faces follow from the engine's Euler read-back (z, then x, then y; x read in [-90, 90] and
// answered in [0, 360)): an X angle of 90 to 210 is read only at exactly a quarter turn, so face 4
// and the 180-to-210 rows are practically never read, and the whole-circle Z range of face 3 makes
// it the most frequent face.
//
// The die hides its own object when it is created; it registers itself first, so the accessor
// still reaches it while it is hidden. It listens to the board's EventShakeDice only while enabled.

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenHandle.h"
#include "framework/core/SingletonUI.h"
#include "framework/ui/TweenPreset.h"

namespace game {

// One half of a face rule: the lowest and highest angle in whole degrees (both included), and the face.
struct ShakeDiceRecord {
    std::pair<std::int32_t, std::int32_t> Angle;
    std::int32_t Value = 0;
};

class ShakeDice : public brume::SingletonUI<ShakeDice> {
public:
    // The two halves of the face table, row by row: row i holds when the X angle lies in
    // CheckAngleX[i].Angle and the Z angle in CheckAngleZ[i].Angle; its face is CheckAngleZ[i].Value.
    static const std::vector<ShakeDiceRecord> CheckAngleX;
    static const std::vector<ShakeDiceRecord> CheckAngleZ;

    engine::Ref<engine::SceneObject> Dice;  // the die, carrying a Rigidbody3D
    // IntEnd: the upward force; Duration and FloatEnd: the shake's length and strength; ease, the
    // speed-based and relative flags and the loops: the shake's; Delay: the wait before the read.
    brume::TweenPreset valueShake;

    ENGINE_REFLECT(Dice, valueShake)

    // Throws the die: random angles, the upward force and the shake; the face is read after it.
    void Shake();
    // Waits the preset's delay, then reads the face; no face throws the die again.
    void UpdateValueDice();
    // The face for Euler angles (x, y, z) in degrees, 0 when no row matches. Each angle is rounded
    // to the nearest whole degree; every matching row is taken in order, so the last one wins.
    static std::int32_t GetValueDice(engine::Vector3 angle);
    static std::int32_t GetValueDice(engine::Vector3 angle, const std::vector<ShakeDiceRecord>& checkX,
                                     const std::vector<ShakeDiceRecord>& checkZ);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ReadFace();

    engine::TweenHandle mShake;
};

}  // namespace game
