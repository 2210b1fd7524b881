#include "app/HeadlessFight.h"

#include <fmt/format.h>

#include "app/GameBoot.h"
#include "app/ScriptedInputDriver.h"
#include "engine/scene/DigestRegistry.h"
#include "framework/ui/CanvasManager.h"
#include "game/battle/BaseCharacter.h"
#include "game/battle/BattleManager.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/GameData.h"
#include "game/data/GlobalInfo.h"
#include "game/services/GameRemoteConfig.h"
#include "game/shell/GameManager.h"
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

// Asked without creating the screen.
bool IsUp(const char* path) {
    const brume::BaseUIMenu* screen = brume::CanvasManager::GetMenu(path, false);
    return screen != nullptr && screen->gameObject().activeSelf();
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
    knockedOut_ = false;
    koFrame_ = 0;
    winner_ = 0;
    // The fighters named on the command line fight at their base: the main menu's panels published
    // the fractions of the fighters it showed.
    game::GlobalInfo::PercentValueHP_P1 = game::GlobalInfo::PercentValueDMG_P1 = 0.0f;
    game::GlobalInfo::PercentValueHP_P2 = game::GlobalInfo::PercentValueDMG_P2 = 0.0f;

    // The fight is a plain one: no tutorial steps, and double damage at 30 s.
    if (!game::GameData::I()->IsDoneTutorialBattle()) game::GameData::I()->SetIsDoneTutorialBattle(true);
    // The main menu's way into a fight.
    game::GameManager::P1FighterID = {setup_.p1};
    game::GameManager::P2FighterID = {setup_.p2};
    game::GameManager::IndexSkinP2 = 0;
    game::GameManager::IndexSkinMaskP2 = 0;
    PlaceArena();
    brume::CanvasManager::Push(game::GlobalInfo::UIPreBattle);

    // The pre-battle screen closes when it has pushed the battle screen, or gone back to the menu.
    RunUntil([] { return !IsUp(game::GlobalInfo::UIPreBattle); }, kLoadLimitFrames,
             "the pre-battle screen's load");
    game::BattleManager* battle = game::BattleManager::Find();
    if (!IsUp(game::GlobalInfo::UIBattleMenu) || battle == nullptr)
        throw RunError("the arena or the battle did not load (see the log)");
    player_ = battle->PlayerCharacter.get();
    opponent_ = battle->EnemyCharacter.get();
    if (!player_ || !opponent_) throw RunError("the battle did not load (see the log)");
}

void HeadlessFight::OnEndBattle() {
    if (!knockedOut_) koFrame_ = frame_ + 1;  // raised inside the frame being stepped
    knockedOut_ = true;
}

void HeadlessFight::Start() {
    game::BattleMenu::EventUpdateEndBattle.Add(this, [this] { OnEndBattle(); });
    pushed_ = brume::CanvasManager::EventOnMenuPushed.Subscribe([this](brume::BaseUIMenu* screen) {
        if (winner_ != 0 || screen == nullptr) return;
        if (screen->UIIdentifier == game::GlobalInfo::UIWinPopup) winner_ = 1;
        if (screen->UIIdentifier == game::GlobalInfo::UILosePopup) winner_ = 2;
    });
    // The battle screen's start sequence: READY, FIGHT, then the fighters are let go.
    RunUntil([this] { return !player()->isPause() && !opponent()->isPause(); }, kLoadLimitFrames,
             "the battle screen's start");
    driver_ = std::make_unique<ScriptedInputDriver>(*player(), *opponent());
    frame_ = 0;
}

bool HeadlessFight::Step() {
    if (winner_ != 0) return false;
    if (frame_ >= setup_.timeLimitFrames) {
        throw RunError(fmt::format(
            "no knock-out after {:g} minutes of game time ({} vs {} in arena {}, seed {})",
            setup_.timeLimitFrames / 3600.0, playerName_, opponentName_, setup_.arena, setup_.seed));
    }
    driver_->Step();
    Tick();
    ++frame_;
    return winner_ == 0;
}

FightResult HeadlessFight::Result() const {
    FightResult result;
    result.winner = winner_;
    result.koFrame = koFrame_;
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
    game::BattleMenu::EventUpdateEndBattle.Remove(this);
    brume::CanvasManager::EventOnMenuPushed.Unsubscribe(pushed_);
    pushed_ = {};
    // The result popups' way out: the end report, the battle's unload, the main menu.
    if (game::BattleManager::Find() != nullptr) {
        game::GlobalInfo::ChangeScence(game::GlobalInfo::UIChooseFighterMenu);
        brume::CanvasManager::PopAllLayer(brume::eUILayer::Popup);
        RunUntil([] { return game::BattleManager::Find() == nullptr; }, kLoadLimitFrames,
                 "the battle's unload");
        RunFor(0.1);
    }
    RestoreArena();
}

// A fight that stopped half-way still gives the profile its story arena back before the run saves.
HeadlessFight::~HeadlessFight() {
    game::BattleMenu::EventUpdateEndBattle.Remove(this);
    brume::CanvasManager::EventOnMenuPushed.Unsubscribe(pushed_);
    RestoreArena();
}

}  // namespace duel
