/*
 * A bracket cell keeps a fighter row and three flags (player, winner, round over) and redraws
 * itself from them on UpdateUI. SetData writes the texts and stars at once, while portrait, glow,
 * winner's line, tick, lines and grey wait for UpdateUI. The portrait comes from the skin saved
 * with the bracket in GameData, not from the fighter's equipped one. UpdateUI may run any number
 * of times, since it stops its earlier pulses before it starts new ones.
 */
#include "game/ui/events/TournamentFighterItem.h"

#include <algorithm>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UiTweens.h"
#include "game/data/GameData.h"
#include "game/data/GlobalInfo.h"

namespace game {
namespace {

// Length of one swing: the fade in takes half a second, and so does each way of the pulse after
// it.
constexpr float kPulseSeconds = 0.5f;

void Show(const engine::Ref<engine::Label>& label, bool shown) {
    if (engine::Label* l = label.get()) l->gameObject().SetActive(shown);
}

// Fades in, then pulses between full and half for as long as it is shown.
void Pulse(engine::Graphic& graphic) {
    // The callback runs half a second later, so it holds a reference and checks it again instead
    // of trusting the raw object.
    engine::Ref<engine::Graphic> pulsed = &graphic;
    engine::TweenFade(graphic, 1.0f, kPulseSeconds).SetEase(engine::Ease::Linear).OnComplete([pulsed] {
        if (engine::Graphic* g = pulsed.get()) {
            // The fade in has left alpha at 1, so the yoyo swings between 1 and 0.5. It has no end
            // of its own; UpdateUI kills it.
            engine::TweenFade(*g, 0.5f, kPulseSeconds)
                .SetEase(engine::Ease::Linear)
                .SetLoops(-1, engine::LoopType::Yoyo);
        }
    });
}

void Pulse(engine::CanvasGroup& group) {
    engine::Ref<engine::CanvasGroup> pulsed = &group;
    engine::TweenFade(group, 1.0f, kPulseSeconds).SetEase(engine::Ease::Linear).OnComplete([pulsed] {
        if (engine::CanvasGroup* g = pulsed.get()) {
            engine::TweenFade(*g, 0.5f, kPulseSeconds)
                .SetEase(engine::Ease::Linear)
                .SetLoops(-1, engine::LoopType::Yoyo);
        }
    });
}

// Round one holds all the entrants, so this tells whether the id belongs to the saved bracket and
// has a skin stored there.
bool InRoundOne(std::int32_t id) {
    const auto& round = GameData::I()->FighterInfoTournamentRound01();
    return std::any_of(round.begin(), round.end(),
                       [id](const TournamentFighterInfo& e) { return e.id == id; });
}

}  // namespace

void TournamentFighterItem::Awake() {
    // The parts that take the grey material. The tick, the glow and the lines are left out and
    // keep their own look in a finished round.
    mListGrayImgs = {BG, Avatar, Frame, NameFighterBG, IconDmg};
    mListGrayImgs.insert(mListGrayImgs.end(), IconStar.begin(), IconStar.end());
    // Stars, name and damage stay hidden until SetData brings a row.
    for (const auto& star : IconStar) {
        if (engine::Image* image = star.get()) image->gameObject().SetActive(false);
    }
    Show(NameFighterText, false);
    Show(DmgText, false);
}

void TournamentFighterItem::SetData(const ConfigFighterRecord* row) {
    mConfig = row;
    Show(QuestionText, row == nullptr);
    if (row == nullptr) {
        // Only an open place drops the result. A new row keeps mIsWin and mEndBattle as they were,
        // so a cell that changes to another bracket has to be opened first.
        mEndBattle = false;
        mIsPlayer = false;
        mIsWin = false;
        mIndexSkin = 0;
    } else {
        mIsPlayer = row->id == GameData::I()->Id_PlayerTournament();
        if (engine::Label* name = NameFighterText.get()) name->SetText(row->name);
        if (engine::Label* dmg = DmgText.get()) dmg->SetText(std::to_string(row->ConfigDmg));
    }
    for (std::size_t i = 0; i < IconStar.size(); ++i) {
        // A rating of 3 shows images 0, 1 and 2; a rating above the number of images shows them
        // all.
        const bool shown = row != nullptr && static_cast<std::int64_t>(i) < row->Star;
        if (engine::Image* star = IconStar[i].get()) star->gameObject().SetActive(shown);
    }
    Show(NameFighterText, row != nullptr);
    Show(DmgText, row != nullptr);
}

void TournamentFighterItem::UpdateUI(bool statusAvatar) {
    UpdateAvatar(statusAvatar);
    engine::Image* glow = OutGlowFrame.get();
    if (glow != nullptr) {
        // The old pulse is stopped and the glow set to 0 first; otherwise each refresh would add
        // another tween, and a finished round would keep glowing.
        engine::KillTweens(*glow);
        glow->SetAlpha(0.0f);
    }
    if (engine::CanvasGroup* line = AreaLineWin.get()) {
        engine::KillTweens(*line);
        line->SetAlpha(0.0f);
        if (mIsWin) Pulse(*line);
    }
    engine::Image* tick = IconTick.get();
    // A finished round marks the loser with the tick; an open one hides the tick and lets the
    // player's own cell glow.
    if (mEndBattle) {
        if (tick != nullptr) tick->gameObject().SetActive(!mIsWin);
    } else {
        if (tick != nullptr) tick->gameObject().SetActive(false);
        if (mIsPlayer && glow != nullptr) Pulse(*glow);
    }
    // Has to follow the tick, since UpdateLines reads the loss from whether the tick is switched
    // on.
    UpdateLines();
    UpdateGrey();
}

void TournamentFighterItem::UpdateAvatar(bool statusAvatar) {
    engine::Image* avatar = Avatar.get();
    const GlobalInfo* info = GlobalInfo::I();
    // The no-fighter icon stands unless every check below passes, so an open place or a round not
    // yet reached shows it.
    std::shared_ptr<engine::Sprite> sprite = info->Icon_NoChar.shared();
    const GameData& profile = *GameData::I();
    if (mConfig != nullptr && !profile.IndexSkinTournament().empty() && InRoundOne(mConfig->id)) {
        // Stored even when the portrait stays hidden, so indexSkin() answers for a fighter of the
        // bracket either way.
        mIndexSkin = profile.GetIndexSkinTournament(mConfig->id);
        const auto& skins = mConfig->skinItems;
        // A saved index outside the row's skins shows no portrait rather than another fighter's.
        if (statusAvatar && mIndexSkin >= 0 && static_cast<std::size_t>(mIndexSkin) < skins.size())
            sprite = skins[static_cast<std::size_t>(mIndexSkin)].AvatarSkin.shared();
    }
    if (avatar == nullptr) return;
    avatar->SetSprite(std::move(sprite));
    // The size comes from the sprite, so it is set after the sprite.
    avatar->SetNativeSize();
}

void TournamentFighterItem::UpdateLines() {
    const engine::Image* tick = IconTick.get();
    // The tick's own switch is read, which holds even while a parent is hidden. A cell without a
    // tick counts as not beaten and keeps the normal lines.
    const bool lost = tick != nullptr && tick->gameObject().activeSelf();
    const GlobalInfo* info = GlobalInfo::I();
    for (const auto& line : LineNormal) {
        if (engine::Image* image = line.get())
            image->SetSprite(lost ? info->Icon_LineLose.shared() : info->Icon_LineNormal.shared());
    }
}

void TournamentFighterItem::UpdateGrey() {
    // Winner and loser are both greyed once the round is over; the null material takes the grey
    // off again after a reset.
    const std::shared_ptr<engine::Material> grey =
        mEndBattle ? GlobalInfo::I()->GreyMaterial.shared() : nullptr;
    for (const auto& part : mListGrayImgs) {
        if (engine::Image* image = part.get()) image->SetMaterial(grey);
    }
}

}  // namespace game
