/*
 * Checks the material CutoutMaskUI hands out for rendering: a copy whose `_StencilComp` is 6, kept
 * between calls and replaced once another material is set. The single test covers the default
 * material first, then an assigned one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/res/Material.h"
#include "engine/scene/SceneObject.h"
#include "engine/testkit/Harness.h"
#include "framework/ui/CutoutMaskUI.h"

namespace brume {
namespace {

TEST(CutoutMaskUITest, RendersWithAReusedCopyThatDrawsWhereTheMaskIsNot) {
    engine::testkit::Harness h;
    auto* image = engine::SceneObject::Create("hole")->AddComponent<CutoutMaskUI>();

    auto first = image->materialForRendering();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetInt("_StencilComp"), 6);
    EXPECT_EQ(image->materialForRendering(), first);  // made once, reused

    // The image's own material: copied with its properties, and left as it was.
    auto own = std::make_shared<engine::Material>();
    own->SetName("Tutorial");
    // Starts at 8 so the later checks can tell the two apart: the copy must read 6 while this one
    // still reads 8, which an edit in place would break.
    own->SetInt("_StencilComp", 8);
    own->SetFloat("_Alpha", 0.5f);
    image->SetMaterial(own);
    auto second = image->materialForRendering();
    EXPECT_NE(second, first);
    EXPECT_NE(second, own);
    EXPECT_EQ(second->name(), "Tutorial");
    EXPECT_EQ(second->GetInt("_StencilComp"), 6);
    EXPECT_FLOAT_EQ(second->GetFloat("_Alpha"), 0.5f);
    EXPECT_EQ(own->GetInt("_StencilComp"), 8);
    EXPECT_EQ(image->materialForRendering(), second);
}

}  // namespace
}  // namespace brume
