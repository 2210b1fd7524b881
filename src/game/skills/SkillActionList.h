#pragma once
// The designer-scripted one-shot actions of a skill: each action has its kind and its parameter
// pairs, and a list starts all of its actions together with the fighter and the skill that run
// it. This is the list's data and its start; what each kind of action does is the work of the
// scripted actions themselves, which build on these records.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/rt/Reflect.h"
#include "engine/scene/Ref.h"

namespace game {

class BaseCharacter;
class BaseSkill;

enum class ACTION : std::int32_t {
    spawn_global = 0,
    spawn_self = 1,
    spawn_opp = 2,
    anim_self = 3,
    anim_opp = 4,
    event_send = 5,
    event_wait = 6,
    event_timeout = 7,
    event_nextphase = 8,
    move = 9,
    camera_stop = 10,
    update_facing = 11,
    hit_enemy = 12,
};

enum class PARAM : std::int32_t {
    position = 0,
    offset = 1,
    time_delay = 2,
    time_out = 3,
    name_anim = 4,
    name_event = 5,
    name_callback = 6,
    obj_id = 7,
    move_obj = 8,
    move_mode = 9,
    move_time = 10,
    move_ease = 11,
    hit_index = 12,
    hit_anim = 13,
    hit_stun = 14,
    out_camera_flip = 15,
};

// One parameter pair of an action.
struct SSData {
    PARAM Param = PARAM::position;
    std::string value;

    ENGINE_REFLECT(Param, value)
};

// One action of a list.
struct BaseSkillAction {
    ACTION ActionName = ACTION::spawn_global;
    std::vector<SSData> actionData;

    ENGINE_REFLECT(ActionName, actionData)

    // Starts the action for the fighter and the skill that run it.
    void Init(BaseCharacter* charOwner, BaseSkill* skillOwner);

    BaseCharacter* charOwner() const { return _charOwner.get(); }
    BaseSkill* skillOwner() const { return _skillOwner.get(); }
    bool IsFinished() const { return _isFinished; }
    int startCount() const { return _startCount; }

private:
    engine::Ref<BaseCharacter> _charOwner;
    engine::Ref<BaseSkill> _skillOwner;
    bool _isFinished = true;
    float currentActionTime = 0.0f;
    int _startCount = 0;
};

struct SkillActionList {
    std::vector<BaseSkillAction> Actions;

    ENGINE_REFLECT(Actions)

    // Starts every action in order.
    void Start(BaseCharacter* charOwner, BaseSkill* skillOwner);
};

}  // namespace game
