#include "game/battle/BaseCharacter.h"

#include <algorithm>
#include <cmath>

#include "engine/io/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Resources.h"
#include "engine/rt/Rounding.h"
#include "framework/core/TranformExtensions.h"
#include "framework/ui/BruModelAnimator.h"
#include "game/battle/FighterPhysicController.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/DailyRewardManager.h"
#include "game/data/GameData.h"
#include "game/data/GlobalInfo.h"
#include "game/shell/AudioHandle.h"
#include "game/shell/GameManager.h"
#include "game/ui/battle/BattleInfo.h"
#include "game/ui/roster/ChangeFighterItem.h"

namespace game {
namespace {

// The health booster is row 0 of the booster table, read by position.
float BoosterAmount(BoosterType type) {
    const auto& table = ConfigDataManager::configBooster;
    const auto row = static_cast<size_t>(type);
    if (!table || row >= table->records.size()) return 0.0f;
    return table->records[row].amountPercent;
}

}  // namespace

// A plain snapshot until the set-up gives the fighter its own: the states always have one to read.
BaseCharacter::BaseCharacter() : _inputCtr(std::make_unique<Controller>()) {}
BaseCharacter::~BaseCharacter() = default;

void BaseCharacter::Awake() {
    if (engine::Transform* holder =
            brume::TranformExtensions::FindDeepChild(&transform(), "AnimatorHolder")) {
        _animatorHolder = &holder->gameObject();
    }
    _body = gameObject().FindChild("BODY");
    if (engine::SceneObject* body = _body.get()) {
        _bodyCollider = body->GetComponent<engine::Collider2D>();
        _characterMask = static_cast<int>(1u << (body->layer() % 32));
    }
    engine::DigestRegistry::Current().Add(*this, *this);
}

void BaseCharacter::OnDestroy() { engine::DigestRegistry::Current().Remove(*this); }

engine::Transform* BaseCharacter::bodyTrans() const {
    engine::SceneObject* body = _body.get();
    return body ? &body->transform() : nullptr;
}

engine::Transform* BaseCharacter::animatorHolder() const {
    engine::SceneObject* holder = _animatorHolder.get();
    return holder ? &holder->transform() : nullptr;
}

void BaseCharacter::SetBattleInfo(BattleInfo* info) { _battleInfo = info; }

bool BaseCharacter::isTraining() const { return GameData::I()->CurrentGameMode() == GameMode::TRAINING; }

// ---- set-up -------------------------------------------------------------------------------------

void BaseCharacter::InitFighter(int id, std::shared_ptr<CharacterInfo> anim,
                                std::shared_ptr<CharacterPower> power) {
    counterHits = 0;
    _totalHits = 0;
    _characterId = id;
    _animInfo = std::move(anim);
    _powerInfo = std::move(power);
    if (!_animInfo || !_powerInfo) {
        engine::Log::Error("Fighter " + std::to_string(id) + ": no battle assets; the fighter is not built");
        return;
    }

    _maxHP = MaxHealthFor(*_powerInfo);
    SetHP(_maxHP);
    _maxMP = static_cast<float>(_powerInfo->MaxMP);
    SetMP(_maxMP);

    if (engine::Transform* box = brume::TranformExtensions::FindDeepChild(&transform(), "ATK_COLLIDER")) {
        _hitCollider = box->gameObject().GetComponent<engine::BoxCollider2D>();
    }
    const ConfigFighterRecord* row = FighterRow();
    _characterIndexSkin = ChooseSkin(row);
    LoadModel();
    _physicHandler = GetComponent<FighterPhysicController>();
    DressModel(row);
    WearHat(row);

    _audioHandle = GetComponent<AudioHandle>();
    if (AudioHandle* sound = _audioHandle.get()) sound->InitAudio(_animInfo->SoundDataList);
    MakeFSM();
}

int BaseCharacter::MaxHealthFor(const CharacterPower& power) const {
    float base = static_cast<float>(power.MaxHP);
    float percent = IsOpponentSide() ? GlobalInfo::PercentValueHP_P2 : GlobalInfo::PercentValueHP_P1;
    if (IsOpponentSide()) {
        // The story strip gives the opponent's base while it lasts (a damaged save's negative
        // progress counts as past it).
        const std::int32_t progress = GameData::I()->GetStoryModeProgress();
        const auto& strip = ConfigDataManager::configLevelMapNPC;
        if (strip && progress >= 0 && static_cast<size_t>(progress) < strip->records.size()) {
            base = static_cast<float>(strip->records[static_cast<size_t>(progress)].HP);
        }
        if (GameData::I()->GetMatchCount() == 1) percent = -0.5f;  // the very first match
    } else if (DailyRewardManager::I()->GetStatusBooster(static_cast<std::int32_t>(BoosterType::HP))) {
        percent += BoosterAmount(BoosterType::HP);
    }
    return engine::RoundToInt(base + percent * base);
}

const ConfigFighterRecord* BaseCharacter::FighterRow() const {
    const auto& table = ConfigDataManager::configFighter;
    const ConfigFighterRecord* row = table ? table->GetRecord(_characterId) : nullptr;
    if (row == nullptr) {
        engine::Log::Warning("Fighter " + std::to_string(_characterId) +
                             " has no row in the fighter table; it wears its default look");
    }
    return row;
}

int BaseCharacter::ChooseSkin(const ConfigFighterRecord* row) {
    const int skin =
        IsOpponentSide() ? GameManager::IndexSkinP2 : GameData::I()->GetCharacterSkin(_characterId);
    // Zero and below is the default look and indexes nothing; an index past the row's skins comes
    // from a damaged or edited save.
    if (skin > 0 && (row == nullptr || static_cast<size_t>(skin) >= row->skinItems.size())) {
        engine::Log::Warning("Fighter " + std::to_string(_characterId) + ": skin " + std::to_string(skin) +
                             " is not in its row; the default look is worn");
        return 0;
    }
    return skin;
}

void BaseCharacter::LoadModel() {
    engine::SceneObject* holder = _animatorHolder.get();
    const std::string path =
        std::string(_characterIndexSkin > 0 ? GlobalInfo::CharacterSkin : GlobalInfo::CharacterColor) +
        _animInfo->animatorController;
    const auto modelTemplate = engine::Resources::Load<engine::Template>(path);
    if (holder == nullptr || !modelTemplate) {
        engine::Log::Error("Fighter " + std::to_string(_characterId) + ": no model at \"" + path + "\"" +
                           (holder ? "" : " (or no AnimatorHolder)"));
        return;
    }
    engine::SceneObject* model = engine::Instantiate(modelTemplate.get(), holder);
    _model = model;
    _animator = model->AddComponent<brume::BruModelAnimator>();
    model->transform().SetLocalPosition(engine::Vector3::zero());
}

void BaseCharacter::DressModel(const ConfigFighterRecord* row) {
    engine::SceneObject* model = _model.get();
    if (model == nullptr || row == nullptr || _characterIndexSkin <= 0) return;
    const SkinItem& skin = row->skinItems[static_cast<size_t>(_characterIndexSkin)];
    ChangeFighterItem::ChangeSkin(&model->transform(), row->nameMaterialWeapon, row->item_Noel, skin);
    ChangeFighterItem::ChangeTrailColor(&model->transform(), skin.NameSkin, row->IsChangeTrailColor);
}

void BaseCharacter::WearHat(const ConfigFighterRecord* row) {
    int hat = 0;
    bool wearing = false;
    if (IsOpponentSide()) {
        hat = GameManager::IndexSkinMaskP2;
        wearing = GlobalInfo::GetIndexSkinUseMask(_characterId, _characterIndexSkin);
    } else {
        hat = GameData::I()->GetCharacterSkinMask(_characterId);
        wearing = GameData::I()->GetCharacterActiveSkinMask(_characterId);
    }
    if (wearing && (row == nullptr || hat < 0 || static_cast<size_t>(hat) >= row->skinMaskItems.size())) {
        engine::Log::Warning("Fighter " + std::to_string(_characterId) + ": hat " + std::to_string(hat) +
                             " is not in its row; no hat is worn");
        wearing = false;
    }
    _characterIndexSkinMask = hat;
    engine::SceneObject* model = _model.get();
    if (model != nullptr && row != nullptr)
        ChangeFighterItem::ChangeSkinMask(&model->transform(), *row, hat, wearing);
}

void BaseCharacter::MakeFSM() {
    nullState = std::make_unique<NullState>(*this);
    idleState = std::make_unique<CharacterIdleState>(*this);
    moveState = std::make_unique<CharacterMoveState>(*this);
    atkComboState.clear();
    const size_t steps = _animInfo ? _animInfo->comboAtkAnim.size() : 0;
    for (size_t i = 0; i < steps; ++i) {
        atkComboState.push_back(std::make_unique<CharacterAtkComboState>(*this, static_cast<int>(i)));
    }
    blockState = std::make_unique<CharacterBlockState>(*this);
    normalSkillState = std::make_unique<CharacterNormalSkillState>(*this);
    ultimateSkillState = std::make_unique<CharacterUltimateSkillState>(*this);
    hittedState = std::make_unique<CharacterHittedState>(*this);
    deadState = std::make_unique<CharacterDeadState>(*this);
    LoadStateData();
    currentState = nullState.get();
}

void BaseCharacter::LoadStateData() {
    idleState->LoadData();
    moveState->LoadData();
    for (auto& step : atkComboState) step->LoadData();
    normalSkillState->LoadData();
    ultimateSkillState->LoadData();
}

void BaseCharacter::StartFight() {
    if (brume::BruBaseAnimator* animator = _animator.get()) {
        animator->SetPlaySpeed(1.0f);
        animator->SetStatus(true);
    }
    ChangeState(idleState.get());
    _isPause = true;
}

// ---- the frame and the states -------------------------------------------------------------------

void BaseCharacter::Update() {
    if (_isPause || currentState == nullptr) return;
    if (Controller* input = _inputCtr.get()) input->UpdateInput();
    currentState->ExcuseState();
    currentState->CheckNextState();
}

void BaseCharacter::ChangeState(BasicState* nextState) {
    if (_isDead || nextState == nullptr) return;
    if (currentState) currentState->ExitState();
    currentState = nextState;
    nextState->EnterState();
}

engine::Vector2 BaseCharacter::GetAtkDirection(bool /*horizontalOnly*/) const {
    const FighterPhysicController* mover = _physicHandler.get();
    const BaseCharacter* other = _opponent.get();
    if ((mover == nullptr || mover->IsGrounded()) || other == nullptr) {
        const engine::Vector3 right = transform().right();
        const engine::Vector2 axis{right.x, right.y};
        return isFacingRight ? axis : -axis;
    }
    const engine::Vector3 way = (other->transform().position() - transform().position()).normalized();
    return {way.x, way.y};
}

void BaseCharacter::UpdateFacingEnemy() {
    const FighterPhysicController* mover = _physicHandler.get();
    const BaseCharacter* other = _opponent.get();
    engine::Transform* body = bodyTrans();
    if (mover == nullptr || !mover->IsGrounded() || other == nullptr || body == nullptr) return;
    isFacingRight = other->transform().position().x > transform().position().x;
    body->SetLocalScale({isFacingRight ? 1.0f : -1.0f, 1.0f, 1.0f});
    body->SetRotation(engine::Quaternion::identity());
}

void BaseCharacter::PlayAnimation(int hash, bool loop, bool force) {
    if (brume::BruBaseAnimator* animator = _animator.get()) animator->Play(hash, loop, force);
}

void BaseCharacter::PlayAnimation(std::string_view name, bool loop, bool force) {
    if (brume::BruBaseAnimator* animator = _animator.get()) animator->Play(name, loop, force);
}

// ---- health, energy, death ----------------------------------------------------------------------

void BaseCharacter::SetHP(int value) {
    _hp = value;
    if (value <= 0) {
        if (isTraining()) {
            _hp = _maxHP;
        } else {
            OnDead();
        }
    }
    BattleInfo* panel = _battleInfo.get();
    if (panel && panel->UpdateHP) {
        const float fraction = _maxHP > 0 ? static_cast<float>(_hp) / static_cast<float>(_maxHP) : 0.0f;
        panel->UpdateHP(std::clamp(fraction, 0.0f, 1.0f));
    }
}

void BaseCharacter::SetMP(float value) {
    if (isTraining()) {
        _mp = _maxMP;
        return;
    }
    _mp = std::clamp(value, 0.0f, _maxMP);
    BattleInfo* panel = _battleInfo.get();
    if (panel && panel->UpdateMP) panel->UpdateMP(_mp);
}

void BaseCharacter::OnDead() { StartCoroutine(CheckDeadOnUltimateSkill()); }

engine::Routine BaseCharacter::CheckDeadOnUltimateSkill() {
    // The predicates read the opponent through this fighter, which hosts the routine and so
    // outlives every test of them.
    if (OpponentIn(StateID::UltimateSkillStateID)) {
        co_await engine::WaitUntil([this] { return OpponentSkillEnded(StateID::UltimateSkillStateID); });
    }
    if (OpponentIn(StateID::NormalSkillStateID)) {
        co_await engine::WaitUntil([this] { return OpponentSkillEnded(StateID::NormalSkillStateID); });
    }
    // Revived while it waited: the fighter lives on.
    if (_hp > 0) co_return;
    if (engine::Collider2D* body = _bodyCollider.get()) body->SetEnabled(false);
    _isDead = true;
}

bool BaseCharacter::OpponentIn(StateID state) const {
    const BaseCharacter* other = _opponent.get();
    return other != nullptr && other->stateID() == state;
}

bool BaseCharacter::OpponentSkillEnded(StateID state) const {
    const BaseCharacter* other = _opponent.get();
    if (other == nullptr) return true;
    return state == StateID::UltimateSkillStateID ? other->ultimateSkillState->IsEndSkill
                                                  : other->normalSkillState->IsEndSkill;
}

void BaseCharacter::OnReborn() {
    SetHP(_maxHP / 2);
    if (engine::Collider2D* body = _bodyCollider.get()) body->SetEnabled(true);
    _isDead = false;
    ChangeState(idleState.get());
}

// ---- events -------------------------------------------------------------------------------------

void BaseCharacter::RegisterEvent(const std::string& eventName, engine::SceneObject* caller,
                                  const std::string& functionName) {
    if (caller == nullptr) return;
    eventList[eventName].Set(caller->creationSerial(), Receiver{caller, functionName});
}

void BaseCharacter::UnRegisterEvent(const std::string& eventName, const engine::SceneObject* caller) {
    const auto it = eventList.find(eventName);
    if (it == eventList.end() || caller == nullptr) return;
    it->second.Remove(caller->creationSerial());
}

void BaseCharacter::SendEvent(const std::string& eventName) {
    const auto it = eventList.find(eventName);
    if (it == eventList.end()) return;
    std::vector<std::pair<std::uint64_t, Receiver>> receivers;
    receivers.reserve(it->second.size());
    for (const auto& [serial, receiver] : it->second) receivers.emplace_back(serial, receiver);
    for (const auto& [serial, receiver] : receivers) {
        engine::SceneObject* object = receiver.object.get();
        if (object == nullptr || object->isPendingDestroy()) {
            // A receiver that is gone is dropped; handlers may have changed the registry meanwhile.
            if (const auto now = eventList.find(eventName); now != eventList.end()) now->second.Remove(serial);
            continue;
        }
        object->SendMessage(receiver.method);
    }
}

// ---- digest -------------------------------------------------------------------------------------

void BaseCharacter::WriteDigest(engine::StateDigest& digest) const {
    const engine::Vector3 p = transform().position();
    digest.Add(std::int32_t{_characterId});
    digest.Add(engine::Vector2{p.x, p.y});
    const FighterPhysicController* mover = _physicHandler.get();
    digest.Add(mover ? mover->CurrentForce() : engine::Vector2::zero());
    digest.Add(mover ? mover->IsGrounded() : false);
    digest.Add(std::int32_t{_hp});
    digest.Add(_mp);
    digest.Add(static_cast<std::int32_t>(stateID()));
    digest.Add(_isDead);
    digest.Add(_isPause);
    digest.Add(isFacingRight);
    digest.Add(std::int32_t{_totalHits});
}

}  // namespace game
