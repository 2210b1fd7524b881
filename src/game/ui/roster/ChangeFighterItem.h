#pragma once
// A fighter model slot of the menus, and the dressing steps every fighter model goes through.
//
// The slot (the main menu's two previews, the shop's and reward screens' models) loads one model
// under `Pos` and dresses it with SetFighters. The static steps dress any fighter model: the
// battle's fighters, skill clones of a fighter and the effects a fighter spawns.
//
//   ChangeFighterItem::ChangeSkin(&model->transform(), row.nameMaterialWeapon, row.item_Noel, skin);
//   ChangeFighterItem::ChangeSkinMask(&model->transform(), row, hatIndex, wearsHat);
//
// Every step that cannot be done (a part the row names but the model lacks, a hat not cached, a
// colour without a gradient) is skipped; none reports anything.

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/rt/Reflect.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "framework/ui/BaseUIComp.h"
#include "framework/ui/RotatablePreview.h"
#include "game/data/ConfigFighterRecord.h"
#include "game/data/SkinItem.h"
#include "game/ui/roster/FighterElementItem.h"

namespace game {

class ChangeFighterItem : public brume::BaseUIComp, public brume::RotatablePreview {
public:
    engine::Ref<engine::SceneObject> Pos;               // where the model is created
    engine::Ref<engine::ParticleSystem> effectUpgrade;  // played after an upgrade; optional

    ENGINE_REFLECT(Pos, effectUpgrade)

    // The current model and what belongs to it (all empty at first).
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::SceneObject> fighter;
    engine::Ref<FighterElementItem> fighterElementItem;

    // Replaces the slot's model by `config`'s fighter in the skin and hat given (with `isNPC`, the
    // opponent slots' skin and hat instead). A shop model wears no hat. A skin the row does not have
    // is the default look, without a hat.
    void SetFighters(const ConfigFighterRecord& config, int indexSkin, int indexSkinMask, bool isNPC,
                     bool isShop);
    // Plays the row's idle state on the current model.
    void PlayAnim(const ConfigFighterRecord& config);
    void PlayEffectUpgrade();

    // Gives every active skinned mesh under the model's direct child "Mesh" the skin's material,
    // and each named weapon part too; shows the named winter parts, with the material, only in a
    // winter skin. Nothing without "Mesh".
    static void ChangeSkin(engine::Transform* fighter, const std::vector<std::string>& NameMaterialWeapon,
                           const std::vector<std::string>& item_Noel, const SkinItem& skinItem);
    // With `status` and a hat of that index in the row: a new hat on the head bone. Then the row's
    // parts hidden by a hat are hidden with `status` and shown without. It only adds: dress a fresh
    // model once.
    static void ChangeSkinMask(engine::Transform* fighter, const ConfigFighterRecord& config,
                               int indexSkinMask, bool status);
    // With `status` and a colour of that name: the colour on every trail under the two hand bones
    // (their direct children, and the direct children of each bone's first child).
    static void ChangeTrailColor(engine::Transform* model, const std::string& nameColor, bool status);
    // The colour's gradient as colour over lifetime of the particle system of each named descendant.
    static void ChangeColorEffect(engine::Transform* effect, const std::vector<std::string>& namePrefab,
                                  const std::string& nameColor);
    // The fusion result's dressing: nothing.
    static void ResultCombineHeroes(const std::vector<FighterElementItem*>& items, int indexSkin);

    engine::SceneObject* previewModel() const override { return fighter.get(); }
};

}  // namespace game
