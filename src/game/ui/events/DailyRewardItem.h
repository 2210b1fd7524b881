#pragma once
// One cell of the login calendar: a day (small template), a two-reward day (the big template, the
// one with `Two`), or a cumulative milestone. A day cell is bound once to its calendar row and
// redrawn at every opening; a milestone cell is bound to its milestone row.
//
//   cell->SetData(row);               // a day: current when today's position + 1 is row.id
//   cell->UpdateUI();                 // "Today" on today's cell, the tick and grey once claimed
//   milestone->SetDataSpecial(row);   // current when the claimed days equal row.id
//   milestone->UpdateUISpecial(claimed);
//
// A fighter reward shows the fighter while its skin is not owned (or once claimed), and otherwise
// the amount of the row's alternative, which is what a claim then grants.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/rt/Reflect.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/ui/BaseUIComp.h"
#include "game/data/ConfigDailyReward.h"

namespace engine {
class Material;
class SceneObject;
}  // namespace engine

namespace game {

class DailyRewardItem : public brume::BaseUIComp {
public:
    // Seconds of the outline's fade, and the alpha its endless pulse falls to.
    static constexpr float kGlowSeconds = 0.5f;
    static constexpr float kGlowPulseAlpha = 0.5f;

    engine::Ref<engine::Image> GlowOutline;
    engine::Ref<engine::Image> BG;
    engine::Ref<engine::Image> Frame;
    std::vector<engine::Ref<engine::Image>> AmountBG;
    engine::Ref<engine::Label> DayText;
    engine::Ref<engine::SceneObject> EffectSelect;
    engine::Ref<engine::SceneObject> TickDone;
    engine::Ref<engine::SceneObject> One;
    engine::Ref<engine::Image> GlowOne;
    engine::Ref<engine::Image> IconRewardOne;
    engine::Ref<engine::Image> AreaCharacterOne;
    engine::Ref<engine::Image> FrameTopOne;
    engine::Ref<engine::Image> AvatarCharacterOne;
    engine::Ref<engine::Image> FrameBottomOne;
    engine::Ref<engine::Image> FrameCharacter;  // optional
    engine::Ref<engine::Label> AmountOneText;
    engine::Ref<engine::SceneObject> Two;  // only on the two-reward template
    engine::Ref<engine::Image> GlowTwo;
    engine::Ref<engine::Image> IconRewardTwo;
    engine::Ref<engine::Image> AreaCharacterTwo;
    engine::Ref<engine::Image> FrameTopTwo;
    engine::Ref<engine::Image> AvatarCharacterTwo;
    engine::Ref<engine::Image> FrameBottomTwo;
    engine::Ref<engine::Label> AmountTwoText;

    ENGINE_REFLECT(GlowOutline, BG, Frame, AmountBG, DayText, EffectSelect, TickDone, One, GlowOne,
                   IconRewardOne, AreaCharacterOne, FrameTopOne, AvatarCharacterOne, FrameBottomOne,
                   FrameCharacter, AmountOneText, Two, GlowTwo, IconRewardTwo, AreaCharacterTwo, FrameTopTwo,
                   AvatarCharacterTwo, FrameBottomTwo, AmountTwoText)

    void SetData(const ConfigDailyRewardRecord& config);
    void SetDataSpecial(const ConfigDailyRewardRecord& config);
    void UpdateUI();
    void UpdateUISpecial(bool statusClaimSpecial);

    bool IsBig() const { return isBig; }
    const ConfigDailyRewardRecord& GetConfig() const { return mConfig; }
    bool IsBound() const { return mBound; }

protected:
    void Awake() override;

private:
    struct Side {
        engine::Image* glow;
        engine::Image* icon;
        engine::Image* area;
        engine::Image* avatar;
        engine::Label* amount;
    };
    Side SideOne() const;
    Side SideTwo() const;
    void Bind(const ConfigDailyRewardRecord& config, bool current, bool special);
    void ShowSelection(bool current, bool big);
    void ShowReward(const Side& side, const RewardData& reward, const std::string& nameSkin,
                    const RewardData& alternative, bool claimed) const;
    void ShowClaim(bool selected, bool claimed);
    void FadeGlow(bool lit);
    void SetNoelFrames(bool special);

    std::vector<engine::Ref<engine::Image>> mListGrayImg;
    std::vector<std::shared_ptr<engine::Material>> mDefaultMaterials;  // by grey-list position
    bool isBig = false;
    bool mBound = false;
    ConfigDailyRewardRecord mConfig;
};

}  // namespace game
