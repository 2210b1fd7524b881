/*
 * Reads the skill sheets, writes them out as template files and links the results into a fighter's
 * data. ReadSkillContent comes first and gathers the shared sheet and the fighters' own sheets
 * into a SkillContent. AddSkillFiles turns that into generated files, and DressWithSkills puts
 * references to the same files into a CharacterInfo. The last two do not pass anything to each
 * other: they agree because both form their paths with SkillPath and EffectPath.
 */
#include "content/SkillGenerator.h"

#include "content/ContentText.h"
#include "engine/io/Files.h"
#include "engine/res/ContentError.h"
#include "game/data/ContentJsonWriter.h"

namespace content {
namespace {

using engine::Json;

constexpr const char* kSheetExtension = ".sheet";
constexpr const char* kDamageNumber = "DameHit";

// Gives the path without an extension, which is the form references use; Json2 adds ".json" when
// the file itself is named. Key "kaito" and part "Special" give "Skills/kaito_Special".
std::string SkillPath(const std::string& key, const std::string& part) {
    return "Skills/" + key + "_" + part;
}
std::string EffectPath(const std::string& name) { return "Effects/" + name; }
std::string Json2(const std::string& path) { return path + ".json"; }

Json Vec(engine::Vector2 v) { return Json::array({Num(v.x), Num(v.y)}); }
Json Vec(engine::Vector3 v) { return Json::array({Num(v.x), Num(v.y), Num(v.z)}); }

Json Node(const std::string& name) {
    Json node = Json::object();
    node["name"] = name;
    return node;
}
Json TemplateRoot(const std::string& name) {
    Json root = Json::object();
    root["type"] = "Template";
    root["name"] = name;
    return root;
}
void AddChild(Json& parent, Json child) {
    if (!parent.contains("children")) parent["children"] = Json::array();
    parent["children"].push_back(std::move(child));
}

// `timing` holds the duration in x and the start lifetime in y; the system plays once.
Json Particles(engine::Vector2 timing) {
    return {{"ParticleSystem",
             {{"duration", Num(timing.x)}, {"looping", false}, {"startLifetime", Num(timing.y)}}}};
}

Json EffectTemplate(const std::string& name, const EffectSheet& effect) {
    Json fields = Json::object();
    // The same node is given under both spellings of the field, and the winter node likewise
    // below, so a change to one has to be made to the other.
    fields["ParticalObj"] = name + "/Plain";
    fields["particleObj"] = name + "/Plain";
    if (effect.winter) {
        fields["ParticalObj_Noel"] = name + "/Winter";
        fields["particleObj_Noel"] = name + "/Winter";
    }
    if (effect.timed) {
        fields["objEffect"] = name + "/Plain";
        fields["durationHideEffect"] = Num(*effect.timed);
    }
    // Tinting names the Plain node alone, so a winter variant is not listed for it.
    if (effect.tint) {
        fields["ChangeColorFX"] = true;
        fields["namePrefab"] = Json::array({"Plain"});
    }
    Json root = TemplateRoot(name);
    root["components"] = {{"ParticleEffect", fields}};
    Json plain = Node("Plain");
    plain["components"] = Particles(effect.plain);
    AddChild(root, std::move(plain));
    // The Winter node exists under the same condition as the fields that point to it above.
    if (effect.winter) {
        Json winter = Node("Winter");
        winter["components"] = Particles(*effect.winter);
        AddChild(root, std::move(winter));
    }
    return root;
}

Json DamageNumberTemplate(const DamageNumberSheet& number) {
    Json preset = Json::object();
    preset["V3End"] = Vec(number.end);
    preset["IntEnd"] = number.hops;
    preset["Duration"] = Num(number.duration);
    Json root = TemplateRoot(kDamageNumber);
    root["components"] = {{"EffectDameHit",
                           {{"DameText", std::string(kDamageNumber) + "/Text"},
                            {"valueDame", preset},
                            {"minMaxRandomPowerJump", Vec(number.power)}}}};
    // The label is a child named Text because DameText holds that path.
    Json text = Node("Text");
    text["components"] = {{"RectTransform", Json::object()}, {"WorldLabel", {{"alignment", 4}}}};
    AddChild(root, std::move(text));
    return root;
}

// A projectile form's template: its fields, its box and, for an end-force one, its body.
Json ProjectileTemplate(const std::string& name, const SkillSheet& skill) {
    Json root = TemplateRoot(name);
    if (skill.small) root["tag"] = "SMALL_SKILL";
    Json fields = skill.fields;
    Json components = Json::object();
    // With a body, the rigidBody field has to be set before `fields` is copied into the
    // components; set afterwards it would be lost. It holds the template's own name, since the
    // body sits on the root.
    if (skill.body) {
        fields["rigidBody"] = name;
        components[skill.form] = fields;
        components["BoxCollider2D"] = {{"size", Vec(skill.box)}, {"isTrigger", true}};
        components["Rigidbody2D"] = {
            {"bodyType", 1}, {"mass", Num(skill.body->x)}, {"gravityScale", Num(skill.body->y)}};
    } else {
        components[skill.form] = fields;
        components["BoxCollider2D"] = {{"size", Vec(skill.box)}, {"isTrigger", true}};
    }
    root["components"] = components;
    return root;
}

// The bullet's collider field points to its own root. The box is given no size here, unlike that
// of a single projectile.
Json ListBulletTemplate(const std::string& name, const BulletSheet& bullet) {
    Json fields = bullet.fields;
    fields["collider2D"] = name;
    Json root = TemplateRoot(name);
    root["components"] = {{bullet.form, fields}, {"BoxCollider2D", {{"isTrigger", true}}}};
    return root;
}

Json ListTemplate(const std::string& name, const std::string& form, const std::string& key,
                  const std::string& part, const SkillSheet& skill) {
    Json bullets = Json::array();
    // The order comes from `bulletOrder`, while AddSkill writes the files from `bullets`. Both
    // build the name as part, underscore, bullet, so a reference leads to the file written for it.
    for (const std::string& bullet : skill.bulletOrder)
        bullets.push_back(SkillPath(key, part + "_" + bullet));
    Json entries = Json::array();
    for (const game::AnimInfo& entry : skill.entries) entries.push_back(game::ToContentJson(entry));
    Json fields = Json::object();
    fields["bullets"] = bullets;
    fields["mListAnimInfo"] = entries;
    fields["boxCollider2D"] = name;
    fields["durationDisableHit"] = Num(skill.window);
    fields["distanceNearby"] = Num(skill.near);
    Json root = TemplateRoot(name);
    root["components"] = {{form, fields}, {"BoxCollider2D", {{"isTrigger", true}}}};
    return root;
}

// Appends one file for a single projectile. A "list" skill gives the list's own file and one more
// for each of its bullets: a bullet "a" of kaito's special goes to "Skills/kaito_Special_a.json".
void AddSkill(const std::string& key, const std::string& part, const std::string& listForm,
              const SkillSheet& skill, std::vector<GeneratedFile>& out) {
    const std::string name = key + "_" + part;
    if (skill.form != "list") {
        out.push_back({Json2(SkillPath(key, part)), LayoutJson(ProjectileTemplate(name, skill))});
        return;
    }
    out.push_back({Json2(SkillPath(key, part)), LayoutJson(ListTemplate(name, listForm, key, part, skill))});
    for (const auto& [bullet, sheet] : skill.bullets) {
        const std::string bulletPart = part + "_" + bullet;
        out.push_back({Json2(SkillPath(key, bulletPart)),
                       LayoutJson(ListBulletTemplate(key + "_" + bulletPart, sheet))});
    }
}

// Stops at the first entry whose clip the fighter's kit lacks, so the error comes while the sheets
// are read and before a template is made from them. `part` is used just for the place in the
// message.
void CheckClips(const SkillSheet& skill, const FighterSheet& fighter, const std::string& file,
                const char* part) {
    for (const game::AnimInfo& entry : skill.entries) {
        if (!fighter.kit.clips.contains(entry.nameAnim)) {
            throw engine::ContentError(file, std::string("/") + part,
                                       "the clip \"" + entry.nameAnim + "\" is not in the fighter's kit");
        }
    }
}

// A reference with a path and a null object: the generator records where the template is and does
// not load it.
template <class T>
engine::AssetRef<T> PathOnly(const std::string& path) {
    return engine::AssetRef<T>(nullptr, path);
}

}  // namespace

// Both the shared sheet and the skills folder may be absent; the content then keeps its defaults
// for that part. The shared sheet has to be read first because each fighter's sheet is read
// against it.
SkillContent ReadSkillContent(const std::filesystem::path& sheets,
                              const std::vector<FighterSheet>& fighters) {
    SkillContent content;
    const std::filesystem::path shared = sheets / "Skills.sheet";
    if (std::filesystem::exists(shared))
        content.shared = ReadSharedSkillSheet(shared.string(), "Skills.sheet");
    // An effect of this name would be written to the same path as the damage number's template in
    // AddSkillFiles.
    if (content.shared.effects.contains(kDamageNumber)) {
        throw engine::ContentError("Skills.sheet", std::string("/effects/") + kDamageNumber,
                                   "the name is the damage number's");
    }
    const std::filesystem::path folder = sheets / "skills";
    if (!std::filesystem::is_directory(folder)) return content;
    for (const auto& path : engine::Files::ListBySuffix(folder, kSheetExtension)) {
        const std::string key = path.stem().string();
        const std::string file = "skills/" + key + kSheetExtension;
        // The file's stem is the fighter's key, so a skill sheet without a matching fighter is an
        // error and is not skipped.
        const auto fighter = std::find_if(fighters.begin(), fighters.end(),
                                          [&](const FighterSheet& f) { return f.key == key; });
        if (fighter == fighters.end()) throw engine::ContentError(file, "", "no fighter sheet of that name");
        FighterSkillSheet sheet = ReadFighterSkillSheet(path.string(), file, content.shared);
        if (sheet.special) CheckClips(*sheet.special, *fighter, file, "special");
        if (sheet.ultimate) CheckClips(*sheet.ultimate, *fighter, file, "ultimate");
        // Moved last, since the clip checks above still read the sheet.
        content.fighters[key] = std::move(sheet);
    }
    return content;
}

// Appends the shared effects first, then the damage number if the sheet has one, then the
// fighters' skills. A skill the sheet leaves out gives no file.
void AddSkillFiles(const SkillContent& content, std::vector<GeneratedFile>& out) {
    for (const auto& [name, effect] : content.shared.effects) {
        out.push_back({Json2(EffectPath(name)), LayoutJson(EffectTemplate(name, effect))});
    }
    if (content.shared.damageNumber) {
        out.push_back({Json2(EffectPath(kDamageNumber)),
                       LayoutJson(DamageNumberTemplate(*content.shared.damageNumber))});
    }
    for (const auto& [key, sheet] : content.fighters) {
        if (sheet.special) AddSkill(key, "Special", "NormalSkillNew", *sheet.special, out);
        if (sheet.ultimate) AddSkill(key, "Ultimate", "UltimateSkillNew", *sheet.ultimate, out);
    }
}

// Changes just those parts of `info` for which the content has something; the rest stays as the
// caller filled it.
void DressWithSkills(const SkillContent& content, const std::string& key, game::CharacterInfo& info) {
    const SharedSkillSheet& shared = content.shared;
    if (!shared.hitSpark.empty()) {
        // One spark serves every hit in the list, replacing whatever effect a hit already had.
        for (game::HitData& hit : info.HitDataList)
            hit.hitEffect = PathOnly<engine::Template>(EffectPath(shared.hitSpark));
    }
    if (!shared.guard.empty()) info.blockEffect.prefab = PathOnly<engine::Template>(EffectPath(shared.guard));
    if (shared.damageNumber)
        info.effectDameHit.prefab = PathOnly<engine::Template>(EffectPath(kDamageNumber));

    const auto found = content.fighters.find(key);
    // A fighter without a skill sheet still keeps the shared effects set above.
    if (found == content.fighters.end()) return;
    const FighterSkillSheet& sheet = found->second;
    // Ids count from 1 in the order of the pool, whatever cacheData already holds.
    std::int32_t id = 0;
    for (const auto& [effect, copies] : sheet.pool) {
        info.cacheData.push_back({++id, PathOnly<engine::Template>(EffectPath(effect)), copies});
    }
    if (sheet.special) {
        game::ProjectileData fired;
        fired.prefab = PathOnly<engine::Template>(SkillPath(key, "Special"));
        fired.timeCreate = sheet.special->time;
        fired.offset = sheet.special->offset;
        // Replaces the whole list, so the special move fires this one projectile. For a list skill
        // the prefab is the list's template, which names the bullets itself.
        info.normalMoveData.projectiles = {fired};
    }
    // The ultimate is linked by its path alone; the creation time and offset are copied for the
    // special but not here.
    if (sheet.ultimate) info.ultiMoveData = PathOnly<engine::Template>(SkillPath(key, "Ultimate"));
}

}  // namespace content
