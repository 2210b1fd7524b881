#pragma once
// One fighter's saved progress: its level (0 locked, 1 to 8 owned), pieces, and the skins and hats
// it owns, equips and shows. Skin and hat indexes are positions in the fighter row's lists; the
// flag lists are padded to those lists when the fighter is unlocked.

#include <cstdint>
#include <vector>

#include "engine/rt/Reflect.h"

namespace game {

class CharacterSaveInfo {
public:
    static constexpr std::int32_t kMaxLevel = 8;

    // Fighter 0, locked, basic skin.
    CharacterSaveInfo() : CharacterSaveInfo(0, 0, 0, 0) {}
    // One skin flag (clear) and no hat flags.
    CharacterSaveInfo(std::int32_t id, std::int32_t level, std::int32_t piece, std::int32_t skin);

    std::int32_t Id() const { return _Id; }
    std::int32_t CurrentLevel() const { return _CurrentLevel; }
    std::int32_t CurrentPiece() const { return _CurrentPiece; }
    std::int32_t CounterSkinAds() const { return mCounterSkinAds; }
    std::int32_t CurrentSkin() const { return _CurrentSkin; }
    void SetCurrentSkin(std::int32_t index) { _CurrentSkin = index; }
    std::int32_t CurrentSkinMask() const { return _CurrentSkinMask; }
    void SetCurrentSkinMask(std::int32_t index) { _CurrentSkinMask = index; }
    // Owned flag per skin (per hat) index; the live lists.
    std::vector<bool>& StatusSkin() { return statusSkin; }
    const std::vector<bool>& StatusSkin() const { return statusSkin; }
    std::vector<bool>& StatusSkinMask() { return statusSkinMask; }
    const std::vector<bool>& StatusSkinMask() const { return statusSkinMask; }

    void AddPiece(std::int32_t amount) { _CurrentPiece += amount; }
    void UsePiece(std::int32_t amount) { _CurrentPiece -= amount; }
    // One level up, never above 8.
    void LevelUp();

    // Appends `status` until the list holds `length` flags; existing flags never change.
    void AddStatusSkin(std::int32_t length, bool status);
    void AddStatusSkinMask(std::int32_t length, bool status);

    // The flag at `index`; false for an index outside the list.
    bool IsUnlockSkin(std::int32_t index) const;
    bool IsUnlockSkinMask(std::int32_t index) const;
    // Equips the skin (hat) at `index` and sets its flag; true when the flag was clear before. An
    // index outside the list changes nothing and answers false.
    bool UnlockSkin(std::int32_t index);
    bool UnlockSkinMask(std::int32_t index);

    bool GetIsActiveSkinMask() const { return mIsActiveSkinMask; }
    void SetIsActiveSkinMask(bool status) { mIsActiveSkinMask = status; }
    void AddCounterSkinAds() { ++mCounterSkinAds; }

    bool operator==(const CharacterSaveInfo&) const = default;

    ENGINE_REFLECT(_Id, _CurrentLevel, _CurrentPiece, _CurrentSkin, statusSkin, _CurrentSkinMask,
                   statusSkinMask, mIsActiveSkinMask, mCounterSkinAds)

private:
    std::int32_t _Id = 0;
    std::int32_t _CurrentLevel = 0;
    std::int32_t _CurrentPiece = 0;
    std::int32_t _CurrentSkin = 0;
    std::vector<bool> statusSkin;
    std::int32_t _CurrentSkinMask = 0;
    std::vector<bool> statusSkinMask;
    bool mIsActiveSkinMask = false;
    std::int32_t mCounterSkinAds = 0;
};

}  // namespace game
