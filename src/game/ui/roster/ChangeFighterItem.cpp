/*
 * Puts a fighter model into a display slot and dresses it. SetFighters drops the previous model,
 * loads either the skin or the default template, then applies skin, hat and idle animation in that
 * order, each step working on the model just created. The dressing methods take the model root as
 * an argument and find its parts by name, so a part the model lacks is simply passed over.
 * Materials, hats and gradients come from GameManager and GlobalInfo.
 */
#include "game/ui/roster/ChangeFighterItem.h"

#include "engine/math/Quaternion.h"
#include "engine/render/Renderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Resources.h"
#include "engine/res/Template.h"
#include "framework/core/SceneObjectExtensions.h"
#include "framework/core/TranformExtensions.h"
#include "game/data/GameData.h"
#include "game/data/GlobalInfo.h"
#include "game/shell/GameManager.h"

namespace game {
namespace {

// Gives null when no descendant has the name, which callers rely on to skip parts that a model
// lacks.
engine::SceneObject* FindByName(engine::Transform* root, const std::string& name) {
    engine::Transform* found = brume::TranformExtensions::FindDeepChild(root, name);
    return found ? &found->gameObject() : nullptr;
}

// A part's own renderers: its mesh renderer and its particle renderer, each when present.
void WearMaterial(engine::SceneObject& part, const std::shared_ptr<engine::Material>& material) {
    if (auto* mesh = part.GetComponent<engine::MeshRenderer>()) mesh->SetMaterial(material);
    if (auto* particles = part.GetComponent<engine::ParticleSystemRenderer>())
        particles->SetMaterial(material);
}

// Gathers the trails found from the bone and then those found from its first child. A trail met in
// both searches is listed twice, which only means it is given the same gradient again.
void CollectTrails(engine::Transform* bone, std::vector<engine::TrailRenderer*>& trails) {
    if (bone == nullptr) return;
    for (engine::TrailRenderer* trail :
         brume::TranformExtensions::GetComponentsInChildrenFD<engine::TrailRenderer>(bone)) {
        trails.push_back(trail);
    }
    if (bone->childCount() == 0) return;
    for (engine::TrailRenderer* trail :
         brume::TranformExtensions::GetComponentsInChildrenFD<engine::TrailRenderer>(bone->GetChild(0))) {
        trails.push_back(trail);
    }
}

}  // namespace

// Replaces the slot's model. For an NPC both index arguments are ignored in favour of the
// opponent's indexes held by GameManager, and in a shop no hat is put on.
void ChangeFighterItem::SetFighters(const ConfigFighterRecord& config, int indexSkin, int indexSkinMask,
                                    bool isNPC, bool isShop) {
    if (engine::SceneObject* old = fighter.get()) {
        // Destruction waits for the frame's end; a model on its way out wears no skin meanwhile, so
        // the material cache can free what only it wore.
        for (engine::Renderer* renderer : old->GetComponentsInChildren<engine::Renderer>(true)) {
            renderer->SetMaterial(nullptr);
        }
        engine::SceneObject::Destroy(old);
    }
    // All three references are cleared before the early returns below, so a row without a
    // controller or a template that fails to load leaves an empty slot rather than links to the
    // old model.
    fighter = nullptr;
    fighterElementItem = nullptr;
    animator = nullptr;
    if (config.AnimatorController.empty()) return;
    if (isNPC) {
        indexSkin = GameManager::IndexSkinP2;
        indexSkinMask = GameManager::IndexSkinMaskP2;
    }
    // A skin the row does not have (the opponent's drawn index may be negative) is the default look.
    const bool skinned = indexSkin > 0 && static_cast<size_t>(indexSkin) < config.skinItems.size();
    const std::string path = std::string(skinned ? GlobalInfo::CharacterSkin : GlobalInfo::CharacterColor) +
                             config.AnimatorController;
    const auto modelTemplate = engine::Resources::Load<engine::Template>(path);
    engine::SceneObject* parent = Pos.get();
    if (!modelTemplate || parent == nullptr) return;

    engine::SceneObject* model = engine::Instantiate(modelTemplate.get(), parent);
    // The layer is set on the whole hierarchy, since children do not take it over from their
    // parent.
    brume::SceneObjectExtensions::SetLayerRecursively(model, GlobalInfo::LayerUI);
    model->transform().SetLocalPosition(engine::Vector3::zero());
    model->transform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    // Stored before the dressing steps because PlayAnim finds the model through this member.
    fighter = model;
    fighterElementItem = model->GetComponent<FighterElementItem>();
    if (skinned) {
        ChangeSkin(&model->transform(), config.nameMaterialWeapon, config.item_Noel,
                   config.skinItems[static_cast<size_t>(indexSkin)]);
    }
    bool wearsHat = false;
    if (!isShop) {
        // An opponent's hat depends on its skin index, which by now is the one from GameManager;
        // the player's depends on the saved state for this fighter.
        wearsHat = isNPC ? GlobalInfo::GetIndexSkinUseMask(config.id, indexSkin)
                         : GameData::I()->GetCharacterActiveSkinMask(config.id);
    }
    // Called even when no hat is worn, because a false status switches the parts listed in
    // item_Disable on.
    ChangeSkinMask(&model->transform(), config, indexSkinMask, wearsHat);
    PlayAnim(config);
}

void ChangeFighterItem::PlayAnim(const ConfigFighterRecord& config) {
    engine::SceneObject* model = fighter.get();
    // The animator is looked up anew each time, so it becomes null with an empty slot. A row
    // without an idle name still gets its animator, but nothing is played.
    animator = model ? model->GetComponent<engine::Animator>() : nullptr;
    if (engine::Animator* a = animator.get(); a && !config.IdleAnim.empty()) a->Play(config.IdleAnim);
}

void ChangeFighterItem::PlayEffectUpgrade() {
    if (engine::ParticleSystem* effect = effectUpgrade.get()) effect->Play();
}

// Here fighter is the parameter, which hides the member of the same name, so the method dresses
// whichever model it is given. A model without the mesh child is left untouched, weapons and
// seasonal parts included.
void ChangeFighterItem::ChangeSkin(engine::Transform* fighter,
                                   const std::vector<std::string>& NameMaterialWeapon,
                                   const std::vector<std::string>& item_Noel, const SkinItem& skinItem) {
    engine::Transform* mesh = fighter ? fighter->Find(GlobalInfo::FindMeshName) : nullptr;
    if (mesh == nullptr) return;
    // A skin whose material is missing leaves every renderer its own material rather than none.
    const std::shared_ptr<engine::Material> material = GameManager::GetSkinMaterial(skinItem.MaterialLink);
    for (engine::SkinnedMeshRenderer* renderer :
         mesh->gameObject().GetComponentsInChildren<engine::SkinnedMeshRenderer>(false)) {
        if (material) renderer->SetMaterial(material);
    }
    for (const std::string& name : NameMaterialWeapon) {
        engine::SceneObject* part = FindByName(fighter, name);
        if (part && material) WearMaterial(*part, material);
    }
    for (const std::string& name : item_Noel) {
        engine::SceneObject* part = FindByName(fighter, name);
        if (part == nullptr) continue;
        // The parts in item_Noel are shown only with a skin flagged IsEventNoel and are switched
        // off for other skins, whether or not the material was found.
        part->SetActive(skinItem.IsEventNoel);
        if (skinItem.IsEventNoel && material) WearMaterial(*part, material);
    }
}

void ChangeFighterItem::ChangeSkinMask(engine::Transform* fighter, const ConfigFighterRecord& config,
                                       int indexSkinMask, bool status) {
    if (fighter == nullptr) return;
    // Unlike a skin index, 0 is a real entry here: with two skinMaskItems, 0 and 1 give a hat,
    // while -1 and 2 give none.
    if (status && indexSkinMask >= 0 && static_cast<size_t>(indexSkinMask) < config.skinMaskItems.size()) {
        const auto* head = fighter->gameObject().GetComponent<FighterElementItem>();
        engine::SceneObject* bone = head ? head->Character1_Head.get() : nullptr;
        const std::string& hatName =
            config.skinMaskItems[static_cast<size_t>(indexSkinMask)].NameSkinPrefabMask;
        if (bone != nullptr) {
            if (engine::SceneObject* hat = GameManager::GetSkinMaskObject(hatName)) {
                // The hat is parented first and then reset, because local position, rotation and
                // scale are measured from the parent: zero, identity and one place it exactly on
                // the head bone.
                hat->SetParent(bone, false);
                hat->transform().SetLocalPosition(engine::Vector3::zero());
                hat->transform().SetLocalRotation(engine::Quaternion::identity());
                hat->transform().SetLocalScale(engine::Vector3::one());
            }
        }
    }
    for (const std::string& name : config.item_Disable) {
        // Parts that would clash with a hat, by the row's list, are hidden while status is true
        // and shown while it is false.
        if (engine::SceneObject* part = FindByName(fighter, name)) part->SetActive(!status);
    }
}

void ChangeFighterItem::ChangeTrailColor(engine::Transform* model, const std::string& nameColor,
                                         bool status) {
    if (!status || model == nullptr) return;
    const engine::Gradient* gradient = GlobalInfo::GetGradientColor(nameColor);
    // An unknown colour name leaves the trails with the colours they have.
    if (gradient == nullptr) return;
    std::vector<engine::TrailRenderer*> trails;
    CollectTrails(brume::TranformExtensions::FindDeepChild(model, "Character1_LeftHand_2"), trails);
    CollectTrails(brume::TranformExtensions::FindDeepChild(model, "Character1_RightHand_2"), trails);
    for (engine::TrailRenderer* trail : trails) trail->SetColorGradient(*gradient);
}

// Recolours only the named parts of an effect that carry a particle system of their own; names
// that are not found or have none are skipped. An empty name list or an unknown colour changes
// nothing.
void ChangeFighterItem::ChangeColorEffect(engine::Transform* effect,
                                          const std::vector<std::string>& namePrefab,
                                          const std::string& nameColor) {
    if (effect == nullptr || namePrefab.empty()) return;
    const engine::Gradient* gradient = GlobalInfo::GetGradientColor(nameColor);
    if (gradient == nullptr) return;
    std::vector<engine::ParticleSystem*> systems;
    for (const std::string& name : namePrefab) {
        engine::SceneObject* part = FindByName(effect, name);
        if (engine::ParticleSystem* system = part ? part->GetComponent<engine::ParticleSystem>() : nullptr) {
            systems.push_back(system);
        }
    }
    for (engine::ParticleSystem* system : systems) system->SetColorOverLifetime(*gradient);
}

void ChangeFighterItem::ResultCombineHeroes(const std::vector<FighterElementItem*>& /*items*/,
                                            int /*indexSkin*/) {}

}  // namespace game
