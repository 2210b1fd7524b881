#pragma once
// The designer-scripted one-shot actions of a skill: spawn an effect or a projectile at a fighter,
// play an animation on either fighter, move a fighter, hit the opponent, turn the owner to the
// opponent, wait for or send a named fighter event, call a method of the skill by name after a
// time-out, or advance the owning phased ultimate. Each action carries its kind and its parameter
// pairs (key and text value); a list starts, steps and resets its actions together.
//
//   list.Start(owner, skill);   // each action's start: what it does at once happens now
//   list.Update();              // once per frame: delayed actions act once their delay has passed
//   list.Reset();               // every action finished, event registrations removed
//
// An action acts at its start when it has no delay (time_delay absent or 0 or less), otherwise at
// the first step at or after its delay; either way once. A skill that hides while its list starts
// or steps ends that start or step there.
//
// Parameters are checked when a template is loaded: a required key missing, a number that does not
// parse, an ease or hit name that does not exist, or a target that is neither "p1" nor "p2" makes
// the template fail to load, naming the file and the pair. A list built in code that skips the
// check gets an error logged once per problem and the value taken as absent.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/res/ContentField.h"
#include "engine/rt/EnumName.h"
#include "engine/rt/Reflect.h"
#include "engine/scene/Ref.h"
#include "game/data/EnumText.h"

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

// The parameter keys; an action finds a parameter by the member's name as text.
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
    out_camera_flip = 15,  // no key: its name is the move_mode value "out_camera_flip"
};

template <>
struct EnumTexts<ACTION> {
    static constexpr engine::EnumNameEntry<ACTION> kTable[] = {
        {ACTION::spawn_global, "spawn_global"},
        {ACTION::spawn_self, "spawn_self"},
        {ACTION::spawn_opp, "spawn_opp"},
        {ACTION::anim_self, "anim_self"},
        {ACTION::anim_opp, "anim_opp"},
        {ACTION::event_send, "event_send"},
        {ACTION::event_wait, "event_wait"},
        {ACTION::event_timeout, "event_timeout"},
        {ACTION::event_nextphase, "event_nextphase"},
        {ACTION::move, "move"},
        {ACTION::camera_stop, "camera_stop"},
        {ACTION::update_facing, "update_facing"},
        {ACTION::hit_enemy, "hit_enemy"},
    };
};

template <>
struct EnumTexts<PARAM> {
    static constexpr engine::EnumNameEntry<PARAM> kTable[] = {
        {PARAM::position, "position"},
        {PARAM::offset, "offset"},
        {PARAM::time_delay, "time_delay"},
        {PARAM::time_out, "time_out"},
        {PARAM::name_anim, "name_anim"},
        {PARAM::name_event, "name_event"},
        {PARAM::name_callback, "name_callback"},
        {PARAM::obj_id, "obj_id"},
        {PARAM::move_obj, "move_obj"},
        {PARAM::move_mode, "move_mode"},
        {PARAM::move_time, "move_time"},
        {PARAM::move_ease, "move_ease"},
        {PARAM::hit_index, "hit_index"},
        {PARAM::hit_anim, "hit_anim"},
        {PARAM::hit_stun, "hit_stun"},
        {PARAM::out_camera_flip, "out_camera_flip"},
    };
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

    // Starts the action: both owners kept, the parameter map built on the first start, the clocks
    // and the finished flag cleared, then what the kind does at its start.
    void Init(BaseCharacter* charOwner, BaseSkill* skillOwner);
    // One frame: nothing once finished; otherwise the clock advances and, once it has reached the
    // delay, the kind's step.
    void UpdateAction();
    // Finished, the event registration of an event_wait removed, both owners cleared. Nothing when
    // already finished or when the owner fighter is gone.
    void CleanupAction();

    // What is wrong with the parameters for this kind of action, or nothing: the first bad value,
    // else the first required key missing.
    std::optional<std::string> DataProblem() const;
    // What is wrong with one value for this kind (nothing for a key the kind does not read).
    static std::optional<std::string> ValueProblem(ACTION kind, PARAM key, std::string_view value);
    // The first key this kind needs and the action lacks.
    std::optional<std::string> MissingKey() const;

    // Up to three comma-separated numbers for x, y and z; components not given (and an empty text)
    // leave the vector as it is. Answers false, leaving the vector as it is, for a text that is not
    // one to three numbers.
    static bool ParseVector(std::string_view text, engine::Vector3& vector);

    BaseCharacter* charOwner() const { return _charOwner.get(); }
    BaseSkill* skillOwner() const { return _skillOwner.get(); }
    bool IsFinished() const { return _isFinished; }
    float currentActionTime() const { return _currentActionTime; }
    float delayTime() const { return _delayTime; }
    float timeOut() const { return _timeOut; }
    // How many times the action was started.
    int startCount() const { return _startCount; }

private:
    void PreAction();
    // The kind's work, at its start or at its step.
    void Act();
    void SpawnObject(int listId);
    void MoveObject();
    void HitEnemy();
    void AdvancePhase();
    // Calls the skill's method `name_callback` by name, once the time-out has passed.
    void CallBackOnTimeOut();

    engine::Vector3 ParsePosition() const;
    engine::Vector3 ParseOffset() const;
    // The destination of a spawn or a move: position + offset, the offset's x mirrored when the
    // owner attacks leftward (or, with `flipped`, when it attacks rightward).
    engine::Vector3 Place(engine::Vector3 position, engine::Vector3 offset, bool flipped) const;
    bool AttacksRightward() const;

    const std::string* Find(PARAM key) const;
    // The parameter as a number; absent (or, for a list built in code, unparsable) gives nothing.
    std::optional<float> Number(PARAM key) const;
    void BuildDictionary();
    void ReportBadValue(PARAM key) const;

    engine::Ref<BaseCharacter> _charOwner;
    engine::Ref<BaseSkill> _skillOwner;
    // Key text to value text, built from actionData on the first start; a later pair with the same
    // key replaces an earlier one.
    std::map<std::string, std::string, std::less<>> dataDictionary;
    bool _dictionaryBuilt = false;
    bool _isFinished = true;
    float _currentActionTime = 0.0f;
    float _delayTime = -3.4028235e38f;  // no wait
    float _timeOut = 3.4028235e38f;     // never
    int _startCount = 0;
};

struct SkillActionList {
    std::vector<BaseSkillAction> Actions;

    ENGINE_REFLECT(Actions)

    // Starts every action in order.
    void Start(BaseCharacter* charOwner, BaseSkill* skillOwner);
    // Steps every action in order.
    void Update();
    // Cleans up every action in order.
    void Reset();
};

}  // namespace game

namespace engine {

// An action read from content is checked as a whole once its fields are in.
template <>
struct ContentField<game::BaseSkillAction> {
    static void Read(const Json& in, game::BaseSkillAction& out, ContentReader& reader);
};

}  // namespace engine
