#pragma once
// An image that shows a hole where a mask's shape is: it renders with a copy of its material whose
// stencil comparison ("_StencilComp") is 6, not equal, so under a mask it draws only where the
// mask's shape is not (within its own rectangle). The copy is made once and reused until the
// image's own material changes; the image's material itself is never touched.

#include <memory>

#include "engine/res/Material.h"
#include "engine/ui/Image.h"

namespace brume {

class CutoutMaskUI : public engine::Image {
public:
    static constexpr const char* kStencilComp = "_StencilComp";
    static constexpr int kStencilNotEqual = 6;

    // The material the user interface renders this image with.
    const std::shared_ptr<engine::Material>& materialForRendering();

private:
    std::shared_ptr<engine::Material> madeFrom_;  // the image's own material when the copy was made
    std::shared_ptr<engine::Material> modified_;
};

}  // namespace brume
