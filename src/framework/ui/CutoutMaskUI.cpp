#include "framework/ui/CutoutMaskUI.h"

namespace brume {

const std::shared_ptr<engine::Material>& CutoutMaskUI::materialForRendering() {
    const std::shared_ptr<engine::Material>& own = material();
    if (!modified_ || madeFrom_ != own) {
        // Without a material of its own the image renders with the user interface's default one.
        std::shared_ptr<engine::Material> base = own;
        if (!base) {
            base = std::make_shared<engine::Material>();
            base->SetName("Default UI Material");
        }
        modified_ = base->Copy();
        modified_->SetInt(kStencilComp, kStencilNotEqual);
        madeFrom_ = own;
    }
    return modified_;
}

}  // namespace brume
