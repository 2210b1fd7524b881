#pragma once
// The head data of a fighter model template: its head mesh and bones. Hats are attached to the
// head bone.

#include <string>

#include "engine/render/Renderer.h"
#include "engine/rt/Reflect.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "framework/ui/BaseUIComp.h"

namespace game {

class FighterElementItem : public brume::BaseUIComp {
public:
    engine::Ref<engine::SkinnedMeshRenderer> SkinsMesh_head;
    engine::Ref<engine::SceneObject> Character1_Neck;
    engine::Ref<engine::SceneObject> Character1_Head;
    std::string HeadObjLink;  // another fighter's head object, set by the fusion preview

    ENGINE_REFLECT(SkinsMesh_head, Character1_Neck, Character1_Head, HeadObjLink)
};

}  // namespace game
