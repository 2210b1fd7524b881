#pragma once
// A fighter's panel on the battle screen: name and avatar, a health bar of three layered bars with
// its percentage, an energy bar of three segments (each one rounded ultimate cost wide) and a combo
// counter. The battle screen fills it once per fight with UpdateUI; from then on the fighter pushes
// every change of its health, energy and hit count through the three reports below. The player's
// panel also fills the on-screen skill buttons, and a panel whose health reaches zero raises the
// battle-wide end-of-battle event.
//
//   AreaP1->UpdateUI(player, GameData::I()->GetCharacterSkin(player->CharacterId()));
//   player->SetBattleInfo(AreaP1.get());   // the fighter's reports reach the panel from now on

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/rt/Reflect.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/ui/BaseUIComp.h"
#include "game/battle/InputButtonRigBase.h"

namespace game {

class BaseCharacter;
class GlobalInfo;

class BattleInfo : public brume::BaseUIComp {
public:
    // The fighter's reports; each is skipped while it is not set. UpdateUI binds them to SetHP,
    // SetMP and SetTotalHit.
    std::function<void(float fraction)> UpdateHP;                          // health over maximum health, 0..1
    std::function<void(float mp)> UpdateMP;                                // the energy value
    std::function<void(BaseCharacter* fighter, int hits)> UpdateTotalHit;  // hits of the current run

    engine::Ref<engine::Image> AvatarImg;
    engine::Ref<engine::Label> FighterName;
    engine::Ref<engine::Image> CurrentHP;  // the health bar
    engine::Ref<engine::Image> WhiteHP;    // a white flash over the moving health bar
    engine::Ref<engine::Image> DelayHP;    // the trailing bar, catching up after a delay
    engine::Ref<engine::Label> PercentValueHp;
    std::vector<engine::Ref<engine::Image>> CurrentMP;  // the energy segments, in order
    engine::Ref<engine::CanvasGroup> AreaTotalHits;     // the combo counter
    engine::Ref<engine::Label> TotalHitText;

    ENGINE_REFLECT(AvatarImg, FighterName, CurrentHP, WhiteHP, DelayHP, PercentValueHp, CurrentMP,
                   AreaTotalHits, TotalHitText)

    // The energy bar has this many segments, whatever images the template gives it.
    static constexpr int kSegments = 3;

    // Fills the panel for `character` in its skin `indexSkin`, sets its starting energy (half, or
    // more for the player with the energy booster or the full-energy reward) and binds the reports.
    void UpdateUI(BaseCharacter* character, int indexSkin);
    // The skills' energy costs, and the segments one rounded ultimate cost wide (UpdateUI takes them
    // from the fighter's power data).
    void SetSkillCosts(float normalCost, float ultimateCost);
    // `hp` is a fraction 0..1; 0 or less raises BattleMenu::EventUpdateEndBattle.
    void SetHP(float hp);
    // `mp` in energy units.
    void SetMP(float mp);
    // `valueHit` is the fighter's running count of hits received; the count returns to 0 once the
    // counter has faded out.
    void SetTotalHit(BaseCharacter* baseCharacter, int valueHit);

    // The skill buttons this panel fills: set by the battle screen on the player's panel only.
    std::vector<engine::Ref<InputButtonRigBase>> inputButtons;

    // The energy at which each segment is full.
    const std::array<int, kSegments>& valueFullEnergy() const { return mListValueFullEnergy; }

protected:
    void Awake() override;

private:
    void ShowIdentity(BaseCharacter& character, int indexSkin);
    void ShowHealthAtOnce(float fraction);
    void SetStartingEnergy(BaseCharacter& character) const;
    void TweenHealthBar(float hp);
    void TweenDelayBar(float hp);
    // Fills each segment image: those before `current` full, `current` to `fill`, those after empty.
    void FillSegments(int current, float fill);
    void FeedButtons(float fill, bool firstSegment);
    void PopInCounter(BaseCharacter* fighter);
    void PulseCounter(BaseCharacter* fighter);

    std::array<int, kSegments> mListValueFullEnergy{};
    float maxMP = 0.0f;
    float costNormalSkill = 0.0f;  // energy units, from the fighter's power data
    float costUltimate = 0.0f;
    engine::Ref<GlobalInfo> globalInfo;
    std::string totalHitText;  // the combo counter's text, its storage reused from hit to hit
};

}  // namespace game
