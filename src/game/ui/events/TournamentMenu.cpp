/*
 * The screen draws an eight-fighter bracket, settles its rounds and sends the player into each
 * fight. The bracket lives in GameData, so it outlasts the screen; Awake draws one only when none
 * is saved. After a fight, Init finds IsCheckFighterEndBattle set, settles the round from
 * IsPlayerWin and then refreshes the board. A win stops at the next round, while a loss plays the
 * rest out by star rating. Fighting overwrites the shared fighter slots, so the menu's own choice
 * is saved on entry and put back on the way out.
 */
#include "game/ui/events/TournamentMenu.h"

#include <algorithm>
#include <functional>
#include <string>

#include "engine/io/Log.h"
#include "engine/res/SpriteAtlas.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/StaticReset.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UiTweens.h"
#include "framework/core/GameHelper.h"
#include "framework/ui/CanvasManager.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/DailyRewardManager.h"
#include "game/data/GameData.h"
#include "game/data/GlobalInfo.h"
#include "game/services/GameRemoteConfig.h"
#include "game/shell/AudioManager.h"
#include "game/shell/GameManager.h"
#include "game/shell/ShellScreenHelpers.h"
#include "game/shell/TopBar.h"
#include "game/ui/roster/BoosterPopup.h"
#include "game/ui/roster/ChooseFighterMenu.h"

namespace game {
namespace {

// Eight entrants halve to four, two and one winner, which takes three rounds; a match index of 3
// therefore means the bracket is complete.
constexpr int kRounds = 3;
constexpr float kBlinkSeconds = 0.5f;

// Statics outlive the screen, so they are put back here; a leftover win flag or scripted source
// would otherwise reach the next run.
ENGINE_STATIC_RESET([] {
    TournamentMenu::IsCheckFighterEndBattle = false;
    TournamentMenu::IsPlayerWin = false;
    TournamentMenu::RandomRange = {};
});

// A set RandomRange replaces the game's source for every draw of this screen, which lets the draws
// be scripted. The game's source is made once, on first use.
const tournament::RangeSource& Range() {
    static const tournament::RangeSource runtime = opponent::RuntimeRange();
    return TournamentMenu::RandomRange ? TournamentMenu::RandomRange : runtime;
}

const ConfigFighterRecord* FighterRow(std::int32_t id) {
    const auto& table = ConfigDataManager::configFighter;
    return table ? table->GetRecord(id) : nullptr;
}

// Any round other than 0 and 1 gives the final's list, so callers keep the index within 0 to 2
// themselves.
const std::vector<TournamentFighterInfo>& RoundList(int round) {
    const GameData& profile = *GameData::I();
    if (round == 0) return profile.FighterInfoTournamentRound01();
    if (round == 1) return profile.FighterInfoTournamentRound02();
    return profile.FighterInfoTournamentRound03();
}

// Nothing when the id is not in the list, which is how a player knocked out earlier shows up in a
// later round.
std::optional<std::size_t> PositionOf(const std::vector<TournamentFighterInfo>& list, std::int32_t id) {
    const auto at = std::find_if(list.begin(), list.end(), [id](const auto& e) { return e.id == id; });
    if (at == list.end()) return std::nullopt;
    return static_cast<std::size_t>(at - list.begin());
}

// The left side takes the first half: eight entries split into 0 to 3 and 4 to 7. With an odd
// count the extra entry goes to the second half.
template <class T>
std::pair<std::vector<T>, std::vector<T>> Halves(const std::vector<T>& list) {
    const auto middle = list.begin() + static_cast<std::ptrdiff_t>(list.size() / 2);
    return {std::vector<T>(list.begin(), middle), std::vector<T>(middle, list.end())};
}

// Shows `slot` and dresses it; nothing without a slot or a row.
void Dress(const engine::Ref<ChangeFighterItem>& slot, std::int32_t id, int skin, int hat, bool isNPC) {
    ChangeFighterItem* item = slot.get();
    const ConfigFighterRecord* row = FighterRow(id);
    // Checked before the slot is switched on, so an unknown id leaves the slot as it was.
    if (item == nullptr || row == nullptr) return;
    item->gameObject().SetActive(true);
    item->SetFighters(*row, skin, hat, isNPC, false);
}

// Equips `skin` where the fighter owns it, with its hat shown exactly on the hat-wearing skin.
void Equip(std::int32_t id, std::int32_t skin) {
    GameData& profile = *GameData::I();
    profile.SetCharacterSkin(id, skin);
    profile.SetCharacterActiveSkinMask(id, GlobalInfo::GetIndexSkinUseMask(id, skin));
}

// Replaces only the first entry and creates it when the slot is empty; further entries stay.
void SetFirst(std::vector<std::int32_t>& slot, std::int32_t id) {
    if (slot.empty()) slot.push_back(id);
    slot[0] = id;
}

std::int32_t SelectedFighter() {
    // Gives -1 when no fighter has been selected.
    const auto& selected = GameData::I()->LastSelectFighter();
    return selected.empty() ? -1 : selected.front();
}

}  // namespace

// Asks the next Init to settle the current round; Init clears it afterwards.
bool TournamentMenu::IsCheckFighterEndBattle = false;
// The result of the player's fight. ResolveRound reads it and OnNextMatch clears it once it is
// used, so one win cannot count for two rounds.
bool TournamentMenu::IsPlayerWin = false;
tournament::RangeSource TournamentMenu::RandomRange;

void TournamentMenu::Awake() {
    ApplyWinterTheme();
    if (TopBar* bar = topBar.get()) bar->SetParentMenu(this);
    // Gives the backup its first entry from the start, so reading index 0 is valid before anything
    // is saved.
    mBackupID_P2 = {-1};
    // The cell shows what the final pays, the winter theme's double included.
    const std::int32_t prize = GlobalInfo::RewardGoldTournament();
    if (RewardItems* reward = AreaReward.get()) reward->SetData(RewardData(RewardType::GOLD, prize), prize);
    if (engine::Button* back = BackButton.get()) back->onClick.AddListener(this, [this] { Back(); });
    if (engine::Button* reset = ResetButton.get())
        reset->onClick.AddListener(this, [this] { PlayResetBlink(); });
    if (engine::Button* fight = FightButton.get()) fight->onClick.AddListener(this, [this] { Fight(); });
    CheckUpdateAllFighters();
}

void TournamentMenu::ApplyWinterTheme() {
    const bool winter = GameRemoteConfig::I()->IsEventNoel;
    GlobalInfo::CheckBacgroundOnEvent(BG.get(), winter);
    // The winter objects are switched both ways, so they are also hidden outside the theme; the
    // sprites below are replaced only inside it.
    if (engine::SceneObject* area = AreaEventNoel.get()) area->SetActive(winter);
    for (const auto& leaf : Leaf) {
        if (engine::SceneObject* object = leaf.get()) object->SetActive(winter);
    }
    const engine::SpriteAtlas* atlas = GlobalInfo::I()->UI_Noel_Atlas.get();
    if (!winter || atlas == nullptr) return;
    // Pairs each image with the name of its winter sprite in the atlas; an image that is not set
    // is skipped.
    const std::pair<const engine::Ref<engine::Image>*, const char*> sprites[] = {
        {&BGRewardTournament, "BG_REWARD"},
        {&TournamentImg, "GUI_ICON_CUP"},
        {&FrameReward, "GUI_CANDY_FRAME_2"}};
    for (const auto& [image, name] : sprites) {
        if (engine::Image* i = image->get()) i->SetSprite(atlas->GetSprite(name));
    }
}

void TournamentMenu::Init(const brume::InitParams& initParams) {
    BaseUIMenu::Init(initParams);
    // Fight and Back leave this set, so it is cleared on each opening; otherwise a reopened screen
    // would ignore both buttons.
    mLeaving = false;
    GlobalInfo::I()->AnimFadePopup(Holder.get(), false, {});
    // Parameters mark an entry that brings a menu choice worth saving. Without them, as on a
    // return from a fight, an earlier backup stays; saving then would store the tournament's
    // fighters instead.
    if (!initParams.empty()) SaveMenuState();
    // The round is settled before UpdateUI so that the board shows the new one, and the flag is
    // dropped so that a second opening does not settle another.
    if (IsCheckFighterEndBattle) {
        OnNextMatch();
        IsCheckFighterEndBattle = false;
    }
    UpdateUI();
}

void TournamentMenu::HandleSafeChoice() {
    BaseUIMenu::HandleSafeChoice();
    Back();
}

// Has to run before OnFight, which overwrites the equipped skin, the second fighter and its look.
void TournamentMenu::SaveMenuState() {
    const GameData& profile = *GameData::I();
    const std::int32_t id = SelectedFighter();
    backupIndexSkinP1 = profile.GetCharacterSkin(id);
    backupIndexSkinMaskP1 = profile.GetCharacterSkinMask(id);
    backupIndexSkinP2 = GameManager::IndexSkinP2;
    backupIndexSkinMaskP2 = GameManager::IndexSkinMaskP2;
    SetFirst(mBackupID_P2, GameManager::P2FighterID.empty() ? -1 : GameManager::P2FighterID[0]);
    mHasBackup = true;
}

// --- The draw ---------------------------------------------------------------------------------------

void TournamentMenu::CheckUpdateAllFighters() {
    GameData& profile = *GameData::I();
    // A saved bracket is continued.
    if (!profile.FighterInfoTournamentRound01().empty() || !profile.IndexSkinTournament().empty()) return;
    const tournament::RangeSource& range = Range();
    const int position = range(0, tournament::kEntrants - 1);
    // The draw gives 0 to 99, so 51 of the 100 values choose the left side.
    const bool sideLeft = range(0, 100) <= 50;
    // A copy, so the shuffle leaves the order of the shared list alone.
    std::vector<std::int32_t> shuffled = ConfigDataManager::availableFighters;
    brume::GameHelper::Shuffle(shuffled);
    const std::int32_t playerId = SelectedFighter();
    const auto entrants = tournament::Entrants(shuffled, playerId, position);
    // Checked before the first write to the profile: a failed draw saves no half bracket, and
    // UpdateUI then hides the fight button.
    if (!entrants) {
        const auto others = std::count_if(shuffled.begin(), shuffled.end(),
                                          [playerId](std::int32_t id) { return id != playerId; });
        engine::Log::Error(std::string(GlobalInfo::UITournamentMenu) + ": the fighter table offers " +
                           std::to_string(others) + " fighters besides the player's, a bracket needs " +
                           std::to_string(tournament::kEntrants - 1) + "; no bracket is drawn");
        return;
    }
    profile.SetIsSideLeftTournament(sideLeft);
    profile.SetId_PlayerTournament(playerId);
    // Ids, skins and hats go into three saved lists that grow by one entry per fighter, so entry i
    // of each belongs to the same entrant.
    for (std::int32_t id : *entrants) AddEntrant(id, playerId);
    // On a redraw the cells still hold the old bracket's results; opening them makes them forget
    // who won.
    ClearCells();
    // No champion yet: UpdateFighterVictory hides its cell for any id below 1.
    profile.SetIdVictoryTournament(-1);
}

void TournamentMenu::AddEntrant(std::int32_t id, std::int32_t playerId) {
    GameData& profile = *GameData::I();
    profile.AddFighterInfoTournamentRound01(TournamentFighterInfo(id));
    const ConfigFighterRecord* row = FighterRow(id);
    // The player enters in the look worn now. A fighter without a row takes the same path, so that
    // the skin and hat lists still get their entry.
    if (id == playerId || row == nullptr) {
        profile.AddIndexSkinTournament(profile.GetCharacterSkin(id));
        profile.AddIndexSkinMaskTournament(profile.GetCharacterSkinMask(id));
        return;
    }
    const tournament::RangeSource& range = Range();
    // The skin is drawn before the hat, so a scripted source has to supply its values in that
    // order.
    profile.AddIndexSkinTournament(tournament::DrawSkin(*row, GameRemoteConfig::I()->IsEventNoel, range));
    profile.AddIndexSkinMaskTournament(tournament::DrawHat(*row, range));
}

void TournamentMenu::ClearCells() {
    for (TournamentBoardSide* side : {AreaLeft.get(), AreaRight.get()}) {
        if (side == nullptr) continue;
        // An empty list opens every cell of the round.
        for (int r = 0; r < kRounds; ++r) side->SetData({}, r);
    }
}

// --- Round resolution ---------------------------------------------------------------------------------

void TournamentMenu::OnNextMatch() {
    GameData& profile = *GameData::I();
    // A flag left over once the bracket is complete would pay the prize again; without a drawn
    // bracket there is no round to resolve.
    if (profile.IndexMatchTournament() >= kRounds ||
        profile.FighterInfoTournamentRound01().size() != tournament::kEntrants) {
        IsPlayerWin = false;
        return;
    }
    // If the player loses round 0, the loop settles rounds 0, 1 and 2 in one go and the index ends
    // at 3. If the player wins round 0, it stops with the index at 1 and waits for the next fight.
    while (profile.IndexMatchTournament() < kRounds) {
        ResolveRound(profile.IndexMatchTournament());
        // Advanced only after the round's winners are stored, because the index tells the rest of
        // the screen which lists are filled.
        profile.SetIndexMatchTournament(profile.IndexMatchTournament() + 1);
        if (profile.IndexMatchTournament() >= kRounds) {
            // Still true here only when the player has just won the final: a win in an earlier
            // round returns below with the flag cleared. The prize is therefore added once per
            // bracket.
            if (IsPlayerWin) {
                if (RewardItems* reward = AreaReward.get())
                    reward->AddRewards("Claim Gift Tournament", GlobalInfo::UITournamentMenu, 1, true, {});
                IsPlayerWin = false;
            }
            return;
        }
        // The player goes on to the next round; after a loss the rest is settled at once.
        if (IsPlayerWin) {
            IsPlayerWin = false;
            return;
        }
    }
}

void TournamentMenu::ResolveRound(int round) {
    GameData& profile = *GameData::I();
    // Copied, because the loop writes results and winners to the profile while it walks the list.
    const std::vector<TournamentFighterInfo> list = RoundList(round);
    const auto player = PositionOf(list, profile.Id_PlayerTournament());
    // Neighbours fight each other: entries 0 and 1, 2 and 3, and so on. A last entry without a
    // partner is skipped.
    for (std::size_t first = 0; first + 1 < list.size(); first += 2) {
        const std::size_t second = first + 1;
        bool firstWins = false;
        if (player && (*player == first || *player == second)) {
            // True when the player is first and won, or is second and lost. With the player second
            // and victorious this compares false with true, so the first fighter loses.
            firstWins = (*player == first) == IsPlayerWin;
        } else {
            const ConfigFighterRecord* a = FighterRow(list[first].id);
            const ConfigFighterRecord* b = FighterRow(list[second].id);
            // A fighter without a row counts as zero stars, so the pair still gets a winner.
            firstWins = tournament::FirstWins(a ? a->Star : 0, b ? b->Star : 0, Range());
        }
        GlobalInfo::UpdateStatusWinFighterTournament(static_cast<std::int32_t>(first), firstWins);
        GlobalInfo::UpdateStatusWinFighterTournament(static_cast<std::int32_t>(second), !firstWins);
        // Winners are appended in pair order, which keeps the bracket's shape: the winner of
        // entries 4 and 5 becomes entry 2 of the next round and meets the winner of 6 and 7 at
        // entry 3.
        const std::int32_t winner = list[firstWins ? first : second].id;
        if (round == 0) profile.AddFighterInfoTournamentRound02(TournamentFighterInfo(winner));
        if (round == 1) profile.AddFighterInfoTournamentRound03(TournamentFighterInfo(winner));
        if (round == 2) profile.SetIdVictoryTournament(winner);
    }
}

// --- Refresh --------------------------------------------------------------------------------------------

void TournamentMenu::UpdateUI() {
    const GameData& profile = *GameData::I();
    if (RewardItems* reward = AreaReward.get()) reward->UpdateUI(false);
    // Without a drawn bracket there is no one to fight.
    const bool drawn = profile.FighterInfoTournamentRound01().size() == tournament::kEntrants;
    // Hidden once the index reaches 3, since no round is left to play.
    ShowButton(FightButton, drawn && profile.IndexMatchTournament() < kRounds);
    UpdateFighterVictory();
    // Rows, win flags and end states go into the cells first; the sides' own UpdateUI further down
    // draws from them.
    for (int r = 0; r < kRounds; ++r) SetSides(r);
    UpdateOpponent();
    for (TournamentBoardSide* side : {AreaLeft.get(), AreaRight.get()}) {
        if (side != nullptr) side->UpdateUI();
    }
    GlobalInfo::CheckRemoveAds({});
}

void TournamentMenu::SetSides(int round) {
    TournamentBoardSide* left = AreaLeft.get();
    TournamentBoardSide* right = AreaRight.get();
    if (left == nullptr || right == nullptr) return;
    const int current = GameData::I()->IndexMatchTournament();
    // Only rounds already reached have fighters. Later rounds are not touched and stay open as
    // ClearCells left them.
    if (round <= current) {
        const auto [first, second] = Halves(GlobalInfo::GetConfigFighterTournament(round));
        left->SetData(first, round);
        right->SetData(second, round);
    }
    // The current round has no results yet, so win flags are handed over only for rounds before
    // it.
    if (round < current) {
        const auto [first, second] = Halves(GlobalInfo::GetStatusWinFighterTournament(round));
        left->UpdateStateBattle(first, round);
        right->UpdateStateBattle(second, round);
    }
    // Done for every round, later ones included, so that a reset also takes back the end state of
    // rounds played before.
    left->UpdateEndBattle(round);
    right->UpdateEndBattle(round);
}

void TournamentMenu::UpdateFighterVictory() {
    TournamentFighterItem* cell = FighterItemVictory.get();
    if (cell == nullptr) return;
    const std::int32_t champion = GameData::I()->IdVictoryTournament();
    const ConfigFighterRecord* row = champion >= 1 ? FighterRow(champion) : nullptr;
    cell->SetData(row);
    // The champion's cell shows only with a known fighter, so it stays hidden until the final is
    // settled.
    cell->gameObject().SetActive(row != nullptr);
    if (row != nullptr) cell->UpdateUI(true);
}

void TournamentMenu::UpdateOpponent() {
    const GameData& profile = *GameData::I();
    // After the final the index is 3, and the limit keeps the lookup on the final's list.
    const auto& list = RoundList(std::min(profile.IndexMatchTournament(), kRounds - 1));
    const auto player = PositionOf(list, profile.Id_PlayerTournament());
    // A player who is out of the round has no opponent, and the id found earlier stays.
    if (!player) return;
    // Even places fight the one after them and odd places the one before: 4 meets 5 and 5 meets 4.
    // Place 0 is even, so the subtraction cannot go below zero.
    const std::size_t partner = *player % 2 == 0 ? *player + 1 : *player - 1;
    if (partner < list.size()) mId_NPCTournament = list[partner].id;
}

// --- Buttons ---------------------------------------------------------------------------------------------

void TournamentMenu::Fight() {
    BoosterPopup::OpenOrFight(Holder, [this] { OnFight(); });
}

void TournamentMenu::OnFight() {
    // The first press sets the flag and goes on; further presses return. Back shares the flag, so
    // the fade cannot be started twice or lead to two screens.
    if (std::exchange(mLeaving, true)) return;
    GameData& profile = *GameData::I();
    const std::int32_t player = profile.Id_PlayerTournament();
    const std::int32_t skin = profile.GetIndexSkinTournament(player);
    const std::int32_t hat = profile.GetIndexSkinMaskTournament(player);
    // The player fights in the skin saved with the bracket, even if another one has been equipped
    // since; RestoreMenuState puts the menu's choice back.
    Equip(player, skin);
    Dress(ChooseFighterMenu::FighterAnimP1, player, skin, hat, false);
    SetFirst(GameManager::P1FighterID, player);

    const std::int32_t opponent = mId_NPCTournament;
    // The fighter slots and the two P2 indices are shared statics, so the opponent set here
    // outlasts this screen.
    SetFirst(GameManager::P2FighterID, opponent);
    GameManager::IndexSkinP2 = profile.GetIndexSkinTournament(opponent);
    GameManager::IndexSkinMaskP2 = profile.GetIndexSkinMaskTournament(opponent);
    Dress(ChooseFighterMenu::FighterAnimP2, opponent, GameManager::IndexSkinP2, GameManager::IndexSkinMaskP2,
          true);

    GlobalInfo::I()->AnimFadePopup(Holder.get(), true, [this] {
        // The screens change in the fade's callback, and the next one is pushed before this one is
        // popped.
        brume::CanvasManager::Push(GlobalInfo::UIPreBattle);
        Pop();
    });
}

void TournamentMenu::Back() {
    if (std::exchange(mLeaving, true)) return;
    AudioManager::I()->PlaySound(MenuSoundIndex::BACK);
    GlobalInfo::I()->AnimFadePopup(Holder.get(), true, [this] {
        // Leaving a completed bracket draws a new one at once, so the next visit starts at round
        // 0; an unfinished bracket is kept and continued.
        if (GameData::I()->IndexMatchTournament() > 2) OnReset();
        RestoreMenuState();
        brume::CanvasManager::Push(GlobalInfo::UIChooseFighterMenu, {false});
        Pop();
    });
}

void TournamentMenu::RestoreMenuState() {
    // Without an entry from the main menu in this run there is nothing saved to put back, and the
    // defaults would unequip the player's skin and leave the menu without an opponent.
    if (!mHasBackup) return;
    const std::int32_t id = SelectedFighter();
    // Undoes the skin that OnFight equipped for the bracket.
    Equip(id, backupIndexSkinP1);
    Dress(ChooseFighterMenu::FighterAnimP1, id, backupIndexSkinP1, backupIndexSkinMaskP1, false);
    SetFirst(GameManager::P2FighterID, mBackupID_P2[0]);
    GameManager::IndexSkinP2 = backupIndexSkinP2;
    GameManager::IndexSkinMaskP2 = backupIndexSkinMaskP2;
    Dress(ChooseFighterMenu::FighterAnimP2, mBackupID_P2[0], backupIndexSkinP2, backupIndexSkinMaskP2, true);
}

void TournamentMenu::OnReset() {
    GameData& profile = *GameData::I();
    profile.SetIndexMatchTournament(0);
    // The lists have to be empty before the draw: CheckUpdateAllFighters returns early while round
    // one or the skin list still holds entries.
    profile.ClearFighterInfoTournamentRound01();
    profile.ClearFighterInfoTournamentRound02();
    profile.ClearFighterInfoTournamentRound03();
    profile.ClearIndexSkinTournament();
    profile.ClearIndexSkinMaskTournament();
    CheckUpdateAllFighters();
    // Shows the new bracket, or hides the fight button if none could be drawn.
    UpdateUI();
}

void TournamentMenu::PlayResetBlink() {
    AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
    engine::CanvasGroup* content = ContentCanvas.get();
    engine::Button* button = ResetButton.get();
    // Without content to blink or a button to lock, the reset happens at once.
    if (content == nullptr || button == nullptr) {
        OnReset();
        return;
    }
    // Locked for the blink, so a second press cannot start another reset on top of this one.
    button->SetInteractable(false);
    engine::KillTweens(*content);
    engine::Ref<engine::Button> reset = button;
    // Shared through a pointer, so that copies of the callback still count on the same number.
    auto loops = std::make_shared<int>(0);
    // Two loops of half a second: the content fades out and comes back, one second in all.
    engine::TweenFade(*content, 0.0f, kBlinkSeconds)
        .SetEase(engine::Ease::Linear)
        .SetLoops(2, engine::LoopType::Yoyo)
        .OnStepComplete([this, loops] {
            // The first step ends with the content at alpha 0, so the bracket changes while it
            // cannot be seen. The second step ends the fade back in and resets nothing.
            if (++*loops == 1) OnReset();
        })
        .OnKill([reset] {
            // Unlocking on kill also covers a blink that is cut short, which would otherwise leave
            // the button locked.
            if (engine::Button* b = reset.get()) b->SetInteractable(true);
        });
}

}  // namespace game
