/*
 * Builds the JSON templates of the two fighter bodies and of a fighter's model. FighterTemplate
 * assembles a body from the shared sheet alone. ModelTemplate first sorts the parts by bone, then
 * grows the bone tree recursively with those parts hung on it, and collects the bones' object
 * paths on the way. Components refer to other objects by path strings that start with the
 * template's own name, so a node's name and the paths that mention it have to change together.
 * Children are appended in call order, and that order is kept in the output.
 */
#include "content/FighterTemplates.h"

#include <algorithm>
#include <map>

#include "content/ContentText.h"
#include "engine/res/ContentError.h"

namespace content {
namespace {

using engine::Json;

Json Vec(float x, float y) { return Json::array({Num(x), Num(y)}); }
Json Vec(float x, float y, float z) { return Json::array({Num(x), Num(y), Num(z)}); }

Json Node(const std::string& name) {
    Json node = Json::object();
    node["name"] = name;
    return node;
}

// The "children" array is created with the first child, so a leaf node has no such member at all.
// The child is taken by value and moved in, so its own children have to be attached before it is
// handed over.
void AddChild(Json& parent, Json child) {
    if (!parent.contains("children")) parent["children"] = Json::array();
    parent["children"].push_back(std::move(child));
}

// The model's skeleton: each bone and its parent (the hips are the top), in the order they are
// made. The hand bones that carry trails are the "_2" ones.
const std::vector<std::pair<std::string, std::string>>& Skeleton() {
    // Each parent named here has to be listed as a bone itself. Bone reaches a bone only through
    // its parent, while IsBone accepts whatever stands in the first column, so a bone with a
    // misspelled parent would pass the check and still be absent from the model, together with the
    // parts hung on it. Siblings come out in this order: under the hips the spine, then the left
    // leg, then the right leg.
    static const std::vector<std::pair<std::string, std::string>> bones = {
        {"Character1_Hips", ""},
        {"Character1_Spine", "Character1_Hips"},
        {"Character1_Neck", "Character1_Spine"},
        {"Character1_Head", "Character1_Neck"},
        {"Character1_LeftArm", "Character1_Spine"},
        {"Character1_LeftForeArm", "Character1_LeftArm"},
        {"Character1_LeftHand", "Character1_LeftForeArm"},
        {"Character1_LeftHand_2", "Character1_LeftHand"},
        {"Character1_RightArm", "Character1_Spine"},
        {"Character1_RightForeArm", "Character1_RightArm"},
        {"Character1_RightHand", "Character1_RightForeArm"},
        {"Character1_RightHand_2", "Character1_RightHand"},
        {"Character1_LeftUpLeg", "Character1_Hips"},
        {"Character1_LeftLeg", "Character1_LeftUpLeg"},
        {"Character1_RightUpLeg", "Character1_Hips"},
        {"Character1_RightLeg", "Character1_RightUpLeg"},
    };
    return bones;
}

bool IsBone(const std::string& name) {
    const auto& bones = Skeleton();
    return std::any_of(bones.begin(), bones.end(), [&](const auto& b) { return b.first == name; });
}

bool Contains(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

// An empty material leaves the member out instead of writing an empty string; callers pass "" for
// meshes that a skin is to dress.
Json RendererFields(const std::string& material) {
    Json fields = Json::object();
    if (!material.empty()) fields["material"] = material;
    return fields;
}

// A bone with its trail (on the "_2" hands, as the bone's first child), its child bones and the
// parts that hang from it; `path` is the bone's object path.
Json Bone(const std::string& name, const std::string& path,
          const std::map<std::string, std::vector<Json>>& parts, std::map<std::string, std::string>& paths) {
    // Recorded for the caller: after the outermost call returns, `paths` holds each bone that was
    // reached, and ModelTemplate looks up the neck and the head there.
    paths[name] = path;
    Json node = Node(name);
    // The suffix matches Character1_LeftHand_2 and Character1_RightHand_2 but not the plain hands.
    // The trail has to be added before the two loops below to stay the first child.
    if (name.ends_with("Hand_2")) {
        Json trail = Node("Trail");
        trail["components"] = {{"TrailRenderer", Json::object()}};
        AddChild(node, std::move(trail));
    }
    // Scans the whole list for bones whose parent is this one. With the path "M/Character1_Hips",
    // the spine gets "M/Character1_Hips/Character1_Spine". The recursion stops at bones that no
    // entry names as parent, and the hips are not met again because their parent is "".
    for (const auto& [bone, parent] : Skeleton()) {
        if (parent == name) AddChild(node, Bone(bone, path + "/" + bone, parts, paths));
    }
    if (const auto found = parts.find(name); found != parts.end()) {
        for (const Json& part : found->second) AddChild(node, part);
    }
    return node;
}

// Every part the table names, hung from its bone: weapons and winter parts wear the skin in the
// skinnable look and the default colours otherwise; winter parts start hidden.
std::map<std::string, std::vector<Json>> Parts(const SharedSheet& shared, const ModelParts& parts,
                                               bool skinnable, const std::string& file) {
    // The lists may overlap: a name from the winter or hidden list is added only if it is not
    // there yet, so a weapon that is also hidden under a hat becomes one node, not two.
    std::vector<std::string> names = parts.weapons;
    for (const auto& list : {parts.winter, parts.hidden}) {
        for (const std::string& name : list) {
            if (!Contains(names, name)) names.push_back(name);
        }
    }
    std::map<std::string, std::vector<Json>> byBone;
    for (const std::string& name : names) {
        const auto bone = shared.parts.find(name);
        // The two errors blame different sheets. A part without a place is reported against the
        // sheet that asked for the model, a part placed on an unknown bone against Fighters.sheet,
        // where the wrong bone name stands.
        if (bone == shared.parts.end()) {
            throw engine::ContentError(file, "",
                                       "the fighter table names the part \"" + name +
                                           "\", which Fighters.sheet's \"parts\" does not place");
        }
        if (!IsBone(bone->second)) {
            throw engine::ContentError("Fighters.sheet", "/parts/" + name,
                                       "\"" + bone->second + "\" is not a bone");
        }
        // A part that is only in the hidden list is not dressed, so it keeps the default material
        // even in the skinnable look. A weapon or winter part gets no material there and the
        // default one in the other look.
        const bool dressed = Contains(parts.weapons, name) || Contains(parts.winter, name);
        Json part = Node(name);
        if (Contains(parts.winter, name)) part["active"] = false;
        part["components"] = {
            {"MeshRenderer", RendererFields(skinnable && dressed ? "" : parts.defaultMaterial)}};
        byBone[bone->second].push_back(std::move(part));
    }
    return byBone;
}

}  // namespace

Json FighterTemplate(const SharedSheet& shared, bool opponent) {
    const std::string root = opponent ? "NPC" : "PLAYER";
    const std::string side = opponent ? "NPC" : "PLAYER";
    const std::string other = opponent ? "PLAYER" : "NPC";
    Json fighter = Json::object();
    fighter["type"] = "Template";
    fighter["name"] = root;

    Json components = Json::object();
    // `opponent` picks the control component and the side names. The paths in these components
    // point to the Shadow and IndicatorArrow nodes added further down, for example
    // "NPC/IndicatorArrow".
    components[opponent ? "NpcControl" : "PlayerControl"] = {{"IndicatorArrow", root + "/IndicatorArrow"}};
    // The mask names the other side's layer, while BODY below is put on the fighter's own: an NPC
    // looks for PLAYER and stands on NPC.
    components["FighterPhysicController"] = {{"mOpponentLayerMask", Json::array({other})},
                                             {"shadowObject", root + "/Shadow"},
                                             {"maxHighShadow", Num(shared.shadowHeight)},
                                             {"shadowMaxScale", Num(shared.shadowScale)}};
    components["AudioHandle"] = Json::object();
    if (opponent) {
        components["AIControl"] = {{"alertNormalMove", shared.alertNormalMove},
                                   {"alertUltimateMove", shared.alertUltimateMove},
                                   {"alertAtkCombo", shared.alertAtkCombo}};
    }
    fighter["components"] = components;

    // The body stands on the fighter's origin: the capsule's bottom is at y 0.
    Json body = Node("BODY");
    body["layer"] = side;
    // Half the height as offset puts the bottom at 0: a capsule 2.4 high is centred at 1.2 and
    // reaches from 0 to 2.4. HitboxArea sits on the same object as the collider.
    body["components"] = {
        {"CapsuleCollider2D",
         {{"size", Vec(shared.capsule.x, shared.capsule.y)}, {"offset", Vec(0, shared.capsule.y * 0.5f)}}},
        {"HitboxArea", Json::object()}};
    Json holder = Node("AnimatorHolder");
    holder["transform"] = {{"rotation", Vec(0, 90, 0)}};  // models face +x
    AddChild(body, std::move(holder));
    // Posed and sized by each hit window; only its pose is cast, the collider itself stays off.
    Json attackBox = Node("ATK_COLLIDER");
    attackBox["components"] = {{"BoxCollider2D", {{"enabled", false}, {"isTrigger", true}}}};
    AddChild(body, std::move(attackBox));
    AddChild(fighter, std::move(body));

    Json shadow = Node("Shadow");
    shadow["components"] = {{"SpriteRenderer", {{"color", Json::array({0, 0, 0, Num(0.4f)})}}}};
    AddChild(fighter, std::move(shadow));
    Json arrow = Node("IndicatorArrow");
    arrow["active"] = false;
    arrow["transform"] = {{"position", Vec(0, shared.arrowHeight, 0)}};
    arrow["components"] = {{"UpdatePosIndicatorArrow", Json::object()}};
    AddChild(fighter, std::move(arrow));
    return fighter;
}

Json ModelTemplate(const FighterSheet& fighter, const SharedSheet& shared, const ModelParts& parts,
                   bool skinnable, const std::string& file) {
    const std::string& model = fighter.model;
    std::map<std::string, std::string> paths;
    // Has to run before the root's components are written, since it fills `paths`. Part errors are
    // thrown here too, before the root is begun.
    const Json skeleton =
        Bone("Character1_Hips", model + "/Character1_Hips", Parts(shared, parts, skinnable, file), paths);

    Json root = Json::object();
    root["type"] = "Template";
    root["name"] = model;
    // The head mesh path is spelled out by hand and has to match the "Mesh" and "Head" nodes made
    // below. The bone paths come from the walk, so they follow a change in the hierarchy; at()
    // throws if the skeleton no longer has one of the two names.
    root["components"] = {{"Animator", {{"controller", "Animators/Characters/" + model}}},
                          {"FighterElementItem",
                           {{"SkinsMesh_head", model + "/Mesh/Head"},
                            {"Character1_Neck", paths.at("Character1_Neck")},
                            {"Character1_Head", paths.at("Character1_Head")}}}};
    // The skinned meshes under "Mesh" take the skin's material; the default look wears its own.
    const std::string meshMaterial = skinnable ? "" : parts.defaultMaterial;
    Json mesh = Node("Mesh");
    for (const char* name : {"Body", "Head"}) {
        Json part = Node(name);
        part["components"] = {{"SkinnedMeshRenderer", RendererFields(meshMaterial)}};
        AddChild(mesh, std::move(part));
    }
    AddChild(root, std::move(mesh));
    AddChild(root, skeleton);
    return root;
}

}  // namespace content
