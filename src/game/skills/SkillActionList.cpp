#include "game/skills/SkillActionList.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/io/Log.h"
#include "engine/rt/TextForms.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "game/battle/BaseCharacter.h"
#include "game/battle/HitEnums.h"
#include "game/shell/PoolManager.h"
#include "game/skills/BaseEffect.h"
#include "game/skills/BaseSkill.h"
#include "game/skills/PhaseSkillControl.h"
#include "game/skills/SkillActionMove.h"

namespace game {
namespace {

constexpr std::string_view kP1 = "p1";
constexpr std::string_view kP2 = "p2";
constexpr std::string_view kInParentP1 = "inParentP1";
constexpr std::string_view kInParentP2 = "inParentP2";

std::string_view KeyText(PARAM key) { return EnumTexts<PARAM>::kTable[static_cast<size_t>(key)].name; }

bool IsSpawn(ACTION kind) {
    return kind == ACTION::spawn_global || kind == ACTION::spawn_self || kind == ACTION::spawn_opp;
}

std::optional<float> FiniteNumber(std::string_view text) {
    const std::optional<float> value = engine::ParseFloat(text);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

bool IsKnownEase(std::string_view name) {
    for (int e = static_cast<int>(engine::Ease::Linear); e < static_cast<int>(engine::Ease::End); ++e) {
        if (engine::EaseName(static_cast<engine::Ease>(e)) == name) return true;
    }
    return false;
}

// Whether a kind reads the key at all; keys a kind never reads are left alone.
bool Reads(ACTION kind, PARAM key) {
    switch (key) {
        case PARAM::time_delay:
            return true;
        case PARAM::position:
        case PARAM::offset:
            return IsSpawn(kind) || kind == ACTION::move;
        case PARAM::obj_id:
            return IsSpawn(kind);
        case PARAM::time_out:
            return kind == ACTION::event_timeout;
        case PARAM::name_anim:
            return kind == ACTION::anim_self || kind == ACTION::anim_opp;
        case PARAM::name_event:
            return kind == ACTION::event_send || kind == ACTION::event_wait;
        case PARAM::name_callback:
            return kind == ACTION::event_wait || kind == ACTION::event_timeout;
        case PARAM::move_obj:
        case PARAM::move_mode:
        case PARAM::move_time:
        case PARAM::move_ease:
            return kind == ACTION::move;
        case PARAM::hit_index:
        case PARAM::hit_anim:
        case PARAM::hit_stun:
            return kind == ACTION::hit_enemy;
        case PARAM::out_camera_flip:
            return false;
    }
    return false;
}

// The keys a kind cannot do without.
std::vector<PARAM> RequiredKeys(ACTION kind) {
    switch (kind) {
        case ACTION::spawn_global:
        case ACTION::spawn_self:
        case ACTION::spawn_opp:
            return {PARAM::obj_id, PARAM::position};
        case ACTION::anim_self:
        case ACTION::anim_opp:
            return {PARAM::name_anim};
        case ACTION::event_send:
            return {PARAM::name_event};
        case ACTION::event_wait:
            return {PARAM::name_event, PARAM::name_callback};
        case ACTION::event_timeout:
            return {PARAM::time_out, PARAM::name_callback};
        case ACTION::move:
            return {PARAM::move_obj};
        default:
            return {};
    }
}

// Empty, or numbers separated by commas (parts past the third are read by nobody, but must be
// numbers all the same).
bool IsVectorText(std::string_view text) {
    if (text.empty()) return true;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        const std::string_view part = text.substr(start, comma == std::string_view::npos ? comma : comma - start);
        if (!FiniteNumber(part)) return false;
        if (comma == std::string_view::npos) return true;
        start = comma + 1;
    }
}

}  // namespace

// ---- checking -----------------------------------------------------------------------------------

std::optional<std::string> BaseSkillAction::ValueProblem(ACTION kind, PARAM key, std::string_view value) {
    if (!Reads(kind, key)) return std::nullopt;
    const auto quoted = "\"" + std::string(value) + "\"";
    switch (key) {
        case PARAM::position:
            if (value == kP1 || value == kP2 || value == kInParentP1 || value == kInParentP2 ||
                IsVectorText(value))
                return std::nullopt;
            return quoted + " is neither a fighter (p1, p2, inParentP1, inParentP2) nor up to three numbers";
        case PARAM::offset:
            if (IsVectorText(value)) return std::nullopt;
            return quoted + " is not up to three numbers";
        case PARAM::time_delay:
        case PARAM::time_out:
        case PARAM::move_time:
        case PARAM::hit_stun:
            if (FiniteNumber(value)) return std::nullopt;
            return quoted + " is not a number";
        case PARAM::obj_id:
            if (engine::ParseInt32(value)) return std::nullopt;
            return quoted + " is not a whole number";
        case PARAM::name_anim:
        case PARAM::name_event:
        case PARAM::name_callback:
            if (!value.empty()) return std::nullopt;
            return std::string("the name is empty");
        case PARAM::move_obj:
            if (value == kP1 || value == kP2) return std::nullopt;
            return quoted + " is neither p1 (the owner) nor p2 (the opponent)";
        case PARAM::move_mode:
            if (value == "default" || value == KeyText(PARAM::out_camera_flip)) return std::nullopt;
            return quoted + " is neither default nor out_camera_flip";
        case PARAM::move_ease:
            if (IsKnownEase(value)) return std::nullopt;
            return quoted + " is not an ease";
        case PARAM::hit_index:
            if (ParseEnumText<HitDataIndexName>(value)) return std::nullopt;
            return quoted + " is not a hit index";
        case PARAM::hit_anim:
        case PARAM::out_camera_flip:
            return std::nullopt;
    }
    return std::nullopt;
}

std::optional<std::string> BaseSkillAction::MissingKey() const {
    for (PARAM key : RequiredKeys(ActionName)) {
        bool given = false;
        for (const SSData& pair : actionData) given = given || pair.Param == key;
        if (!given) return ToString(ActionName) + " needs " + std::string(KeyText(key));
    }
    return std::nullopt;
}

std::optional<std::string> BaseSkillAction::DataProblem() const {
    for (const SSData& pair : actionData) {
        if (auto problem = ValueProblem(ActionName, pair.Param, pair.value))
            return std::string(KeyText(pair.Param)) + ": " + *problem;
    }
    return MissingKey();
}

void BaseSkillAction::ReportBadValue(PARAM key) const {
    const BaseSkill* skill = skillOwner();
    engine::Log::Once(engine::LogLevel::Error, "Skill action " + ToString(ActionName) + " of " +
                                                   (skill ? skill->gameObject().name() : std::string("?")) +
                                                   ": bad " + std::string(KeyText(key)) + "; it is ignored");
}

// ---- parameters ---------------------------------------------------------------------------------

void BaseSkillAction::BuildDictionary() {
    for (const SSData& pair : actionData) dataDictionary[std::string(KeyText(pair.Param))] = pair.value;
    _dictionaryBuilt = true;
    if (const std::optional<float> delay = Number(PARAM::time_delay)) _delayTime = *delay;
}

const std::string* BaseSkillAction::Find(PARAM key) const {
    const auto it = dataDictionary.find(KeyText(key));
    return it == dataDictionary.end() ? nullptr : &it->second;
}

std::optional<float> BaseSkillAction::Number(PARAM key) const {
    const std::string* text = Find(key);
    if (text == nullptr) return std::nullopt;
    const std::optional<float> value = FiniteNumber(*text);
    if (!value) ReportBadValue(key);
    return value;
}

bool BaseSkillAction::ParseVector(std::string_view text, engine::Vector3& vector) {
    if (text.empty()) return true;
    float parts[3] = {vector.x, vector.y, vector.z};
    size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        const size_t comma = text.find(',', start);
        const std::string_view part = text.substr(start, comma == std::string_view::npos ? comma : comma - start);
        const std::optional<float> value = FiniteNumber(part);
        if (!value) return false;
        parts[i] = *value;
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    vector = {parts[0], parts[1], parts[2]};
    return true;
}

engine::Vector3 BaseSkillAction::ParsePosition() const {
    engine::Vector3 position;
    const std::string* text = Find(PARAM::position);
    const BaseCharacter* owner = charOwner();
    if (text == nullptr || text->empty() || owner == nullptr) return position;
    if (*text == kP1 || *text == kInParentP1) return owner->transform().position();
    if (*text == kP2 || *text == kInParentP2) {
        const BaseCharacter* opponent = owner->opponent();
        return opponent ? opponent->transform().position() : position;
    }
    if (!ParseVector(*text, position)) ReportBadValue(PARAM::position);
    return position;
}

engine::Vector3 BaseSkillAction::ParseOffset() const {
    engine::Vector3 offset;
    const std::string* text = Find(PARAM::offset);
    if (text != nullptr && !ParseVector(*text, offset)) ReportBadValue(PARAM::offset);
    return offset;
}

bool BaseSkillAction::AttacksRightward() const {
    const BaseCharacter* owner = charOwner();
    return owner == nullptr || owner->GetAtkDirection(false).x > 0.0f;
}

engine::Vector3 BaseSkillAction::Place(engine::Vector3 position, engine::Vector3 offset, bool flipped) const {
    const bool asGiven = AttacksRightward() != flipped;
    return position + (asGiven ? offset : engine::Vector3{-offset.x, offset.y, offset.z});
}

// ---- life ---------------------------------------------------------------------------------------

void BaseSkillAction::Init(BaseCharacter* charOwner, BaseSkill* skillOwner) {
    _charOwner = charOwner;
    _skillOwner = skillOwner;
    if (!_dictionaryBuilt) BuildDictionary();
    _timeOut = std::numeric_limits<float>::max();
    _currentActionTime = 0.0f;
    _isFinished = false;
    ++_startCount;
    PreAction();
}

void BaseSkillAction::PreAction() {
    BaseCharacter* owner = charOwner();
    if (owner == nullptr) return;
    const bool noDelay = _delayTime <= 0.0f;
    switch (ActionName) {
        case ACTION::spawn_global:
        case ACTION::spawn_self:  // no sound at the start
        case ACTION::spawn_opp:
        case ACTION::event_nextphase:
        case ACTION::move:
        case ACTION::update_facing:
        case ACTION::hit_enemy:
            if (noDelay) {
                Act();
                CleanupAction();
            }
            break;
        case ACTION::event_send:
            // Whatever the delay.
            if (const std::string* name = Find(PARAM::name_event)) owner->SendEvent(*name);
            break;
        case ACTION::event_wait: {
            const std::string* name = Find(PARAM::name_event);
            const std::string* callback = Find(PARAM::name_callback);
            if (BaseSkill* skill = skillOwner(); skill && name && callback)
                owner->RegisterEvent(*name, &skill->gameObject(), *callback);
            break;
        }
        case ACTION::event_timeout:
            if (const std::optional<float> timeOut = Number(PARAM::time_out)) _timeOut = *timeOut;
            break;
        case ACTION::anim_self:
        case ACTION::anim_opp:
        case ACTION::camera_stop:
            break;
    }
}

void BaseSkillAction::UpdateAction() {
    if (_isFinished) return;
    _currentActionTime += static_cast<float>(engine::Time::deltaTime());
    if (_currentActionTime < _delayTime) return;
    switch (ActionName) {
        case ACTION::spawn_self:
            if (BaseCharacter* owner = charOwner()) {
                if (AudioHandle* audio = owner->audioHandle()) audio->PlaySound(SoundIndex::SPAWN_BULLET);
            }
            [[fallthrough]];
        case ACTION::spawn_global:
        case ACTION::spawn_opp:
        case ACTION::anim_self:
        case ACTION::anim_opp:
        case ACTION::event_nextphase:
        case ACTION::move:
        case ACTION::update_facing:
        case ACTION::hit_enemy:
            Act();
            CleanupAction();
            break;
        case ACTION::event_timeout:
            if (_currentActionTime >= _timeOut) {
                CallBackOnTimeOut();
                CleanupAction();
            }
            break;
        case ACTION::event_send:
        case ACTION::event_wait:
        case ACTION::camera_stop:
            break;
    }
}

void BaseSkillAction::CleanupAction() {
    if (_isFinished) return;
    BaseCharacter* owner = charOwner();
    if (owner == nullptr) return;
    _isFinished = true;
    if (ActionName == ACTION::event_wait) {
        const std::string* name = Find(PARAM::name_event);
        if (const BaseSkill* skill = skillOwner(); skill && name)
            owner->UnRegisterEvent(*name, &skill->gameObject());
    }
    _charOwner = nullptr;
    _skillOwner = nullptr;
}

// ---- the work of each kind ----------------------------------------------------------------------

void BaseSkillAction::Act() {
    BaseCharacter* owner = charOwner();
    if (owner == nullptr) return;
    BaseCharacter* opponent = owner->opponent();
    switch (ActionName) {
        case ACTION::spawn_global:
            SpawnObject(-1);
            break;
        case ACTION::spawn_self:
            SpawnObject(owner->CharacterId());
            break;
        case ACTION::spawn_opp:
            if (opponent != nullptr) SpawnObject(opponent->CharacterId());
            break;
        case ACTION::anim_self:
        case ACTION::anim_opp: {
            BaseCharacter* fighter = ActionName == ACTION::anim_self ? owner : opponent;
            const std::string* name = Find(PARAM::name_anim);
            if (fighter != nullptr && name != nullptr) fighter->PlayAnimation(*name, false, true);
            break;
        }
        case ACTION::event_nextphase:
            AdvancePhase();
            break;
        case ACTION::move:
            MoveObject();
            break;
        case ACTION::update_facing:
            owner->UpdateFacingEnemy();
            break;
        case ACTION::hit_enemy:
            HitEnemy();
            break;
        default:
            break;
    }
}

void BaseSkillAction::AdvancePhase() {
    if (auto* phased = dynamic_cast<PhaseSkillControl*>(skillOwner())) {
        phased->OnNextPhase();
        return;
    }
    engine::Log::Error("Skill owner is not PhaseSkillControl");
}

void BaseSkillAction::CallBackOnTimeOut() {
    const std::string* callback = Find(PARAM::name_callback);
    if (BaseSkill* skill = skillOwner(); skill && callback) skill->CallMethod(*callback);
}

void BaseSkillAction::SpawnObject(int listId) {
    BaseCharacter* owner = charOwner();
    const engine::Vector3 position = ParsePosition();
    const engine::Vector3 offset = ParseOffset();
    const std::string* idText = Find(PARAM::obj_id);
    const std::optional<std::int32_t> id = idText ? engine::ParseInt32(*idText) : std::nullopt;
    if (!id) {
        ReportBadValue(PARAM::obj_id);
        return;
    }
    brume::PooledObject* spawned = PoolManager::I()->SpawnObject(listId, *id);
    if (spawned == nullptr) return;

    engine::Transform& placed = spawned->transform();
    placed.SetPosition(Place(position, offset, false));
    engine::Vector3 scale = placed.localScale();
    scale.x = AttacksRightward() ? std::abs(scale.x) : -std::abs(scale.x);
    placed.SetLocalScale(scale);
    if (const std::string* at = Find(PARAM::position)) {
        BaseCharacter* host = *at == kInParentP1 ? owner : *at == kInParentP2 ? owner->opponent() : nullptr;
        if (host != nullptr) placed.SetParent(&host->transform(), true);
    }

    if (auto* skill = dynamic_cast<BaseSkill*>(spawned)) {
        skill->StartSkill(owner);
    } else if (auto* effect = dynamic_cast<BaseEffect*>(spawned)) {
        effect->StartEffect(owner->CharacterId());
        effect->TintBySkinOf(*owner);
    }
}

void BaseSkillAction::MoveObject() {
    BaseCharacter* owner = charOwner();
    const std::string* which = Find(PARAM::move_obj);
    BaseCharacter* target = nullptr;
    if (which != nullptr && *which == kP1) target = owner;
    if (which != nullptr && *which == kP2) target = owner->opponent();
    if (target == nullptr) {
        const BaseSkill* skill = skillOwner();
        engine::Log::Error("Skill Action: invalid target for skill " +
                           (skill ? skill->gameObject().name() : std::string()));
        return;
    }
    const engine::Vector3 position = ParsePosition();
    const engine::Vector3 offset = ParseOffset();
    engine::Vector3 destination = Place(position, offset, false);
    const std::string* mode = Find(PARAM::move_mode);
    if (mode != nullptr && *mode == KeyText(PARAM::out_camera_flip) &&
        SkillActionMove::IsOutOfView(*owner, destination.x)) {
        destination = Place(position, offset, true);
    }
    const std::optional<float> time = Number(PARAM::move_time);
    const std::string* ease = Find(PARAM::move_ease);
    SkillActionMove::Move(*target, destination, time.value_or(0.0f),
                          ease ? engine::EaseFromName(*ease) : engine::Ease::Linear);
}

void BaseSkillAction::HitEnemy() {
    BaseCharacter* owner = charOwner();
    BaseCharacter* opponent = owner->opponent();
    if (opponent == nullptr) return;
    if (const std::string* indexText = Find(PARAM::hit_index)) {
        const std::optional<HitDataIndexName> index = ParseEnumText<HitDataIndexName>(*indexText);
        const HitData* hit = index ? owner->GetHitInfoData(*index) : nullptr;
        if (!index) ReportBadValue(PARAM::hit_index);
        const engine::Collider2D* body = opponent->bodyCollider();
        if (hit != nullptr && body != nullptr) {
            const engine::Vector2 direction = owner->GetAtkDirection(false);
            owner->hitOpponent(body->bounds().center, {direction.x, direction.y, 0.0f}, *hit);
        }
    }
    // A blocked or countered hit (or none) still ends in the hit state, with no hit of its own to
    // apply there.
    if (opponent->stateID() != StateID::HittedStateID) {
        opponent->hittedState->ClearHit();
        opponent->ChangeState(opponent->hittedState.get());
    }
    const std::string* anim = Find(PARAM::hit_anim);
    const float stun = Number(PARAM::hit_stun).value_or(0.0f);
    if ((anim != nullptr && !anim->empty()) || stun > 0.0f)
        opponent->hittedState->SetCustomHit(anim ? *anim : std::string(), stun);
}

// ---- lists --------------------------------------------------------------------------------------

namespace {

// A list stops once its skill hides: that frame's remaining actions do nothing. A list started on a
// skill that is already hidden (a projectile's hit or miss list) starts all of its actions.
template <class F>
void ForEachWhileRunning(std::vector<BaseSkillAction>& actions, BaseSkill* skill, F&& f) {
    const engine::Ref<BaseSkill> handle(skill);
    const bool wasRunning = skill != nullptr && skill->IsStarted();
    for (size_t i = 0; i < actions.size(); ++i) {
        if (wasRunning) {
            const BaseSkill* live = handle.get();
            if (live == nullptr || !live->IsStarted()) return;
        }
        f(actions[i]);
    }
}

}  // namespace

void SkillActionList::Start(BaseCharacter* charOwner, BaseSkill* skillOwner) {
    ForEachWhileRunning(Actions, skillOwner,
                        [&](BaseSkillAction& action) { action.Init(charOwner, skillOwner); });
}

void SkillActionList::Update() {
    for (BaseSkillAction& action : Actions) {
        const BaseSkill* skill = action.skillOwner();
        if (skill != nullptr && !skill->IsStarted()) return;
        action.UpdateAction();
    }
}

void SkillActionList::Reset() {
    for (BaseSkillAction& action : Actions) action.CleanupAction();
}

}  // namespace game

namespace engine {

void ContentField<game::BaseSkillAction>::Read(const Json& in, game::BaseSkillAction& out,
                                               ContentReader& reader) {
    ReadContentFields(in, out, reader);
    for (size_t i = 0; i < out.actionData.size(); ++i) {
        const game::SSData& pair = out.actionData[i];
        if (auto problem = game::BaseSkillAction::ValueProblem(out.ActionName, pair.Param, pair.value)) {
            auto data = reader.Enter("actionData");
            auto item = reader.Enter(i);
            auto value = reader.Enter("value");
            reader.Fail(*problem);
        }
    }
    if (auto missing = out.MissingKey()) reader.Fail(*missing);
}

}  // namespace engine
