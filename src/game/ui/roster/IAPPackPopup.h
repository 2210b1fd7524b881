#pragma once
// The featured pack offer at "Popup/IAPPackPopup": the pack named by its first parameter.
// In this form it only fades in, and its close button or the back key fades it out, closes it and
// runs its continuation; the offer itself arrives with the screen's own work.
//
// Parameters: [pack name (std::string), continuation or empty].

#include <string>

#include "game/shell/ContinuationPopup.h"

namespace game {

class IAPPackPopup : public ContinuationPopup {
public:
    void Init(const brume::InitParams& initParams) override;
    const std::string& packName() const { return mPackName; }

private:
    std::string mPackName;
};

}  // namespace game
