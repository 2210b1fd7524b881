#include "app/HeadlessFight.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/GameBoot.h"
#include "app/ScriptedInputDriver.h"
#include "engine/render/Camera.h"
#include "engine/scene/DigestRegistry.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/TranformExtensions.h"
#include "game/battle/BaseCharacter.h"
#include "game/battle/BattleManager.h"
#include "game/battle/UpdatePosIndicatorArrow.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/ConfigMap.h"
#include "game/data/DailyRewardManager.h"
#include "game/data/GameData.h"
#include "game/data/GlobalInfo.h"
#include "game/services/GameRemoteConfig.h"
#include "game/shell/GameManager.h"
#include "game/ui/battle/BattleInfo.h"
#include "game/ui/battle/BattleMenu.h"

namespace duel {
namespace {

// Frames any step of the load may take before it counts as stuck.
constexpr int kLoadLimitFrames = 600;

const game::ConfigFighterRecord& FighterRow(int id, const char* side) {
    const auto& table = game::ConfigDataManager::configFighter;
    const game::ConfigFighterRecord* row = table ? table->GetRecord(id) : nullptr;
    if (row == nullptr) throw RunError("no fighter with id " + std::to_string(id) + " for " + side);
    return *row;
}

// What the battle screen's panel does to a fighter's energy when the fight is set up: half of it,
// all of it while the player's full-energy reward runs, and the player's energy booster added.
float StartingEnergyFactor(bool player) {
    if (!player) return 0.5f;
    if (game::GameData::I()->IsEnableRewardFullMP()) return 1.0f;
    constexpr auto kEnergy = static_cast<std::int32_t>(game::BoosterType::MP);
    if (!game::DailyRewardManager::I()->GetStatusBooster(kEnergy)) return 0.5f;
    const auto& boosters = game::ConfigDataManager::configBooster;
    const float amount =
        boosters && kEnergy < boosters->rowCount() ? boosters->records[kEnergy].amountPercent : 0.0f;
    return std::clamp(0.5f + amount, 0.0f, 1.0f);
}

void ShowIndicatorArrow(game::BaseCharacter& fighter) {
    game::UpdatePosIndicatorArrow* arrow = fighter.IndicatorArrow.get();
    engine::SceneObject* model = fighter.model();
    if (arrow == nullptr || model == nullptr) return;
    arrow->gameObject().SetActive(true);
    arrow->SetTarget(brume::TranformExtensions::FindDeepChild(&model->transform(), "Character1_Hips"));
}

}  // namespace

HeadlessFight::HeadlessFight(engine::Runtime& runtime, FightSetup setup) : runtime_(runtime), setup_(setup) {
    playerName_ = FighterRow(setup.p1, "--p1").name;
    opponentName_ = FighterRow(setup.p2, "--p2").name;
    if (!game::BattleManager::IsArenaIndex(setup.arena)) {
        const auto& arenas = game::ConfigDataManager::configMap;
        const int rows = arenas ? arenas->rowCount() : 0;
        throw RunError("no arena " + std::to_string(setup.arena) + ": the arena table has arenas 0 to " +
                       std::to_string(rows - 1));
    }
}

// A fight that stopped half-way still gives the profile its story arena back before the run saves.
HeadlessFight::~HeadlessFight() { RestoreArena(); }

void HeadlessFight::Tick() {
    runtime_.Tick(engine::FrameClock::kDefaultFrame);
    const engine::DigestRegistry& digest = engine::DigestRegistry::Current();
    if (digest.tracking() && digest.framesTracked() % kCheckpointEvery == 0)
        checkpoints_.push_back(digest.chain());
}

void HeadlessFight::RunFor(double seconds) {
    const double until = runtime_.time().time() + seconds - 1e-6;
    while (runtime_.time().time() < until) Tick();
}

void HeadlessFight::RunUntil(const std::function<bool()>& done, int limitFrames, const char* what) {
    for (int frame = 0; !done(); ++frame) {
        if (frame >= limitFrames) throw RunError(std::string(what) + " did not finish (see the log)");
        Tick();
    }
}

// The battle reads its arena where the pre-battle screen finds it: the random winter arena while
// the winter theme is on, else the profile's story arena (given back when the fight is left).
void HeadlessFight::PlaceArena() {
    if (game::GameRemoteConfig::I()->IsEventNoel) {
        game::GlobalInfo::GetMap_ID = setup_.arena;
        return;
    }
    // Set only when it differs: a profile that changes is saved at the next periodic save.
    if (game::GameData::I()->GetMiniMap() == setup_.arena) return;
    savedMiniMap_ = game::GameData::I()->GetMiniMap();
    game::GameData::I()->SetMiniMap(setup_.arena);
}

void HeadlessFight::RestoreArena() {
    if (savedMiniMap_) game::GameData::I()->SetMiniMap(*savedMiniMap_);
    savedMiniMap_.reset();
}

void HeadlessFight::Load() {
    runtime_.SetSeed(setup_.seed);
    engine::DigestRegistry& digest = engine::DigestRegistry::Current();
    digest.RestartChain();
    digest.SetTracking(true);
    checkpoints_.clear();
    knockedOut_ = 0;
    game::GlobalInfo::IsMultipDame = false;
    // The fighters named on the command line fight at their base: the main menu's panels published
    // the fractions of the fighters it showed.
    game::GlobalInfo::PercentValueHP_P1 = game::GlobalInfo::PercentValueDMG_P1 = 0.0f;
    game::GlobalInfo::PercentValueHP_P2 = game::GlobalInfo::PercentValueDMG_P2 = 0.0f;

    game::GameManager::P1FighterID = {setup_.p1};
    game::GameManager::P2FighterID = {setup_.p2};
    game::GameManager::IndexSkinP2 = 0;
    game::GameManager::IndexSkinMaskP2 = 0;
    PlaceArena();

    // The pre-battle screen's loading routine.
    const double shownAt = runtime_.time().time();
    auto arena = runtime_.scenes().LoadSceneAsync(game::ArenaSceneBuildIndex(setup_.arena),
                                                  engine::LoadSceneMode::Additive);
    RunUntil([&] { return arena->isDone(); }, kLoadLimitFrames, "the arena scene's load");
    if (arena->failed())
        throw RunError("the scene of arena " + std::to_string(setup_.arena) + " does not load");
    if (game::GameManager* manager = engine::FindObjectOfType<game::GameManager>()) {
        if (engine::Camera* camera = manager->MenuCamera.get()) camera->SetEnabled(false);
    }
    RunFor(0.25);
    game::BattleManager* battle = game::BattleManager::Find();
    if (battle == nullptr)
        throw RunError("the scene of arena " + std::to_string(setup_.arena) + " has no battle");
    const engine::RoutineHandle load = game::GameManager::I()->StartCoroutine(battle->LoadBattle());
    RunUntil([&] { return load.isDone(); }, kLoadLimitFrames, "the battle's load");
    player_ = battle->PlayerCharacter.get();
    opponent_ = battle->EnemyCharacter.get();
    if (!player_ || !opponent_ || player_->stateID() != game::StateID::IdleStateID) {
        throw RunError("the battle did not load (see the log)");
    }
    // The screen stays up a second at least, then hands over to the battle screen.
    RunFor(std::max(0.0, shownAt + 1.0 - runtime_.time().time()));
    RunFor(0.25);
}

// The battle screen's panels: the starting energy, then the reports; a health report of 0 ends
// the fight.
void HeadlessFight::InstallPanels() {
    game::BattleManager* battle = game::BattleManager::Find();
    for (const int side : {1, 2}) {
        game::BaseCharacter* fighter = side == 1 ? player() : opponent();
        fighter->SetMP(fighter->MP() * StartingEnergyFactor(side == 1));
        engine::SceneObject* holder =
            engine::SceneObject::Create(side == 1 ? "PanelP1" : "PanelP2", &battle->gameObject());
        auto* panel = holder->AddComponent<game::BattleInfo>();
        panel->UpdateHP = [this, side](float fraction) {
            if (fraction > 0.0f || knockedOut_ != 0) return;
            knockedOut_ = side;
            game::BattleMenu::EventUpdateEndBattle.Invoke();
        };
        fighter->SetBattleInfo(panel);
    }
}

// The battle screen's start: the markers over the fighters when both are the same character, then
// the fighters let go.
void HeadlessFight::Release() {
    if (player()->CharacterId() == opponent()->CharacterId()) {
        for (game::BaseCharacter* fighter : {player(), opponent()}) ShowIndicatorArrow(*fighter);
    }
    player()->SetIsPause(false);
    opponent()->SetIsPause(false);
}

void HeadlessFight::Start() {
    InstallPanels();
    RunFor(0.5);
    Release();
    driver_ = std::make_unique<ScriptedInputDriver>(*player(), *opponent());
    frame_ = 0;
}

bool HeadlessFight::Step() {
    if (knockedOut_ != 0) return false;
    if (frame_ >= setup_.timeLimitFrames) {
        throw RunError(fmt::format(
            "no knock-out after {:g} minutes of game time ({} vs {} in arena {}, seed {})",
            setup_.timeLimitFrames / 3600.0, playerName_, opponentName_, setup_.arena, setup_.seed));
    }
    driver_->Step();
    Tick();
    ++frame_;
    if (frame_ == kDoubleDamageFrame && knockedOut_ == 0 && !game::GlobalInfo::IsMultipDame) {
        game::GlobalInfo::IsMultipDame = true;
        game::BattleMenu::EventUpdateX2Damge.Invoke();
    }
    return knockedOut_ == 0;
}

FightResult HeadlessFight::Result() const {
    FightResult result;
    result.winner = knockedOut_ == 1 ? 2 : 1;
    result.koFrame = frame_;
    result.hash = engine::DigestRegistry::Current().chain();
    result.checkpoints = checkpoints_;
    return result;
}

FightResult HeadlessFight::Run(const std::function<void(int frame)>& afterFrame) {
    Start();
    for (bool fighting = true; fighting;) {
        fighting = Step();
        if (afterFrame) afterFrame(frame_);
    }
    return Result();
}

void HeadlessFight::Unload() {
    engine::DigestRegistry::Current().SetTracking(false);
    game::BattleManager* battle = game::BattleManager::Find();
    if (battle != nullptr) {
        const engine::RoutineHandle unload = game::GameManager::I()->StartCoroutine(battle->UnloadBattle());
        RunUntil([&] { return unload.isDone(); }, kLoadLimitFrames, "the battle's unload");
    }
    game::GlobalInfo::IsMultipDame = false;
    RestoreArena();
}

}  // namespace duel
