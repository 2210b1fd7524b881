#pragma once
// The menus' notification badges: each shows or hides one icon (`IconNotify`) to say that something
// waits in the battle pass, the login calendar, the daily tasks, the dice board, the skins of the
// fighter just selected, or the tournament. They read the profile and the daily state and keep no
// state of their own; those that listen to an event subscribe while enabled.

#include <cstdint>
#include <memory>

#include "engine/rt/MulticastDelegate.h"
#include "engine/rt/Reflect.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "framework/ui/BaseUIComp.h"

namespace game {

class ConfigBattlePass;

// The base of the six: the icon and how to show it.
class NotifyBadge : public brume::BaseUIComp {
public:
    engine::Ref<engine::SceneObject> IconNotify;

    ENGINE_REFLECT(IconNotify)

    bool IsIconShown() const;

protected:
    void SetIcon(bool shown);
};

// Some free tier reached by story progress, or else some special tier reached by rewarded
// advertisement views, is unclaimed. Refreshed when enabled.
class NotifyBattlePass : public NotifyBadge {
public:
    ENGINE_REFLECT_DERIVED(NotifyBadge)

    void UpdateUI();

protected:
    void Awake() override;
    void OnEnable() override { UpdateUI(); }

private:
    std::shared_ptr<ConfigBattlePass> configBattlePass;
};

// A badge of the daily state: refreshed when enabled and on every raise of its event, which it
// listens to while enabled.
class DailyStateBadge : public NotifyBadge {
public:
    ENGINE_REFLECT_DERIVED(NotifyBadge)

    virtual void UpdateUI() = 0;

protected:
    explicit DailyStateBadge(engine::MulticastDelegate<>& changed) : changed_(&changed) {}

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::MulticastDelegate<>* changed_;
};

// Today's calendar day is not claimed. Refreshed when enabled and on every claim.
class NotifyDailyReward : public DailyStateBadge {
public:
    ENGINE_REFLECT_DERIVED(DailyStateBadge)

    NotifyDailyReward();
    void UpdateUI() override;
};

// Some task of today's list has reached its count and is not claimed. Refreshed when enabled and
// whenever a task counter or a task reward chain changes.
class NotifyDailyTask : public DailyStateBadge {
public:
    ENGINE_REFLECT_DERIVED(DailyStateBadge)

    NotifyDailyTask();
    void UpdateUI() override;
};

// Three or more free dice rolls.
class NotifyDiceEvent : public DailyStateBadge {
public:
    ENGINE_REFLECT_DERIVED(DailyStateBadge)

    NotifyDiceEvent();
    void UpdateUI() override;
};

// The fighter just selected in the main menu's roster is owned, has two or more skins, and a skin
// or a hat of it is still locked. Only the selection refreshes it, so until the first one after it
// is enabled the icon keeps its designed state.
class NotifySkin : public NotifyBadge {
public:
    ENGINE_REFLECT_DERIVED(NotifyBadge)

    void UpdateUI(std::int32_t id);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Story progress has reached the tournament's level. Refreshed when enabled.
class NotifyTournament : public NotifyBadge {
public:
    ENGINE_REFLECT_DERIVED(NotifyBadge)

    void UpdateUI();

protected:
    void OnEnable() override { UpdateUI(); }
};

}  // namespace game
