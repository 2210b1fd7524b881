/*
 * Turns ultimate sheets into generated templates and links them to their fighters.
 * ReadUltimateContent parses the sheet files with one UltimateReader per file, which resolves part
 * and pool names and has a FieldTranslator rewrite the sheet's fields, in place, into content
 * form. AddUltimateFiles then lays out the result as JSON files, and DressWithUltimate appends the
 * pool entries and the ultimate's path to a CharacterInfo. Scripted actions refer to pool entries
 * by number, so the ids given out while reading must match those DressWithUltimate assigns: the
 * fighter's earlier pool list has to be in cacheData, in the same order, before it runs.
 */
#include "content/UltimateGenerator.h"

#include <algorithm>
#include <functional>
#include <type_traits>

#include "content/ContentText.h"
#include "content/SheetReader.h"
#include "engine/io/Files.h"
#include "engine/res/ContentError.h"
#include "game/battle/BaseCharacter.h"
#include "game/data/ContentJsonWriter.h"
#include "game/skills/BullControlSkill.h"
#include "game/skills/CloneArmyUltimateSkill.h"
#include "game/skills/GroundBombSkill.h"
#include "game/skills/MultihitSkill.h"
#include "game/skills/NormalBullet.h"
#include "game/skills/PhaseSkillControl.h"
#include "game/skills/PunchChainSkill.h"
#include "game/skills/SkillActionList.h"
#include "game/skills/SpawnBulletSkill.h"
#include "game/skills/UltimateSkillBulletNew.h"

namespace content {
namespace {

using engine::Json;

constexpr const char* kSheetExtension = ".sheet";

// File output and asset references both build their paths here and in PartPath, so a reference and
// the file it points to agree. For key "Ox" and part "Bomb" they give "Skills/Ox_Ultimate" and
// "Skills/Ox_Ultimate_Bomb".
std::string UltimatePath(const std::string& key) { return "Skills/" + key + "_Ultimate"; }
std::string PartPath(const std::string& key, const std::string& part) {
    return UltimatePath(key) + "_" + part;
}

// What the names of a sheet resolve against while its fields are turned into content form.
struct Names {
    std::string key;
    std::string rootName;  // of the template being written, for "@"
    // Points into the sheet being built by UltimateReader::Read, so it must not be followed once
    // that call has ended.
    const std::map<std::string, UltimatePart>* parts = nullptr;
    std::map<std::string, std::int32_t> poolIds;  // pool name to entry id
};

// Rewrites a sheet value of type T, in place, into the form content files hold.
class FieldTranslator {
public:
    FieldTranslator(SheetReader& r, const Names& names) : r_(r), names_(names) {}

    // The declared C++ type of the field, not the JSON, picks the branch at compile time. Lists
    // and records recurse, so names are resolved at any depth. A value that matches no branch,
    // such as a plain number, stays as written.
    template <class T>
    void Translate(Json& value) {
        if constexpr (std::is_same_v<T, game::BaseSkillAction>) {
            Action(value);
        } else if constexpr (std::is_enum_v<T>) {
            if constexpr (game::NamedEnum<T>) {
                // Enum names become their underlying integer; a value already given as a number
                // passes through unchanged.
                if (value.is_string()) value = static_cast<std::underlying_type_t<T>>(r_.Enum<T>(value));
            }
        } else if constexpr (game::detail::IsList<T>::value) {
            r_.Array(value);
            for (std::size_t i = 0; i < value.size(); ++i) {
                auto step = r_.Enter(i);
                Translate<typename T::value_type>(value[i]);
            }
        } else if constexpr (game::detail::IsAssetRef<T>::value) {
            if (value.is_string()) value = AssetName(value.get<std::string>());
        } else if constexpr (game::detail::IsObjectRef<T>::value) {
            if (value.is_string() && value.get<std::string>() == "@") value = names_.rootName;
        } else if constexpr (engine::Reflected<T>) {
            Record<T>(value);
        }
    }

    // The fields of a record (or a component): each member must be one of its fields.
    template <class T>
    void Record(Json& value) {
        r_.Map(value);
        // A default-constructed instance that serves to walk the declared fields; its values are
        // never read, just the names and types.
        T probe{};
        for (auto& [member, field] : value.items()) {
            auto step = r_.Enter(member);
            bool known = false;
            engine::ForEachField(probe, [&](const char* name, auto& declared) {
                // Once a field has matched, the remaining ones are skipped, so a member is
                // translated at most once. Translating it twice would feed already converted
                // content back in as sheet text.
                if (known || member != name) return;
                known = true;
                Translate<std::remove_cvref_t<decltype(declared)>>(field);
            });
            if (!known) r_.Fail("not a field of this form");
        }
    }

private:
    std::string AssetName(const std::string& text) {
        // Text without a leading "@" is taken as a finished asset path and returned without a
        // check.
        if (text.empty() || text[0] != '@') return text;
        const std::string part = text.substr(1);
        if (!names_.parts->contains(part)) r_.Fail("no part \"" + part + "\"");
        return PartPath(names_.key, part);
    }

    // ["<kind>", {"<parameter>": value, ...}] into the action's record, checked as its kind checks.
    void Action(Json& value) {
        r_.Array(value);
        if (value.empty() || value.size() > 2) r_.Fail("expected [\"<kind>\", {parameters}]");
        // Collects the kind and its parameters in sheet form first; the JSON value is replaced at
        // the very end, because its elements are still being read until then.
        game::BaseSkillAction action;
        {
            auto step = r_.Enter(std::size_t{0});
            action.ActionName = r_.Enum<game::ACTION>(value[0]);
        }
        if (value.size() == 2) {
            auto step = r_.Enter(std::size_t{1});
            for (const auto& [name, given] : r_.Map(value[1]).items()) {
                auto at = r_.Enter(name);
                const std::optional<game::PARAM> param = game::ParseEnumText<game::PARAM>(name);
                // The dereference on the next line relies on Fail not returning; the same holds
                // for the other checks in these classes.
                if (!param) r_.Fail("not a parameter");
                action.actionData.push_back({*param, ParamText(*param, given)});
            }
        }
        // Checked after all parameters are in, since the action judges its data as a whole.
        if (const std::optional<std::string> problem = action.DataProblem()) r_.Fail(*problem);
        value = game::ToContentJson(action);
    }

    // Parameters are stored as text, so a number is written out as its JSON form: 3 becomes "3".
    // Text is kept as it is, except for an obj_id that is not all digits: that is a pool name,
    // replaced by its entry id. With "Spark" as pool entry 4, "Spark" becomes "4".
    std::string ParamText(game::PARAM param, const Json& given) {
        if (given.is_number()) return given.dump();
        const std::string text = r_.Text(given);
        if (param != game::PARAM::obj_id || std::all_of(text.begin(), text.end(), ::isdigit)) return text;
        const auto id = names_.poolIds.find(text);
        if (id == names_.poolIds.end()) r_.Fail("\"" + text + "\" is not in the fighter's pool list");
        return std::to_string(id->second);
    }

    SheetReader& r_;
    // A reference, so the Names object must outlive the translator and be filled in before
    // translation starts.
    const Names& names_;
};

using FormTranslator = std::function<void(FieldTranslator&, Json&)>;

// Hides the component type behind one function signature, so that a form can be chosen at run time
// by the name in the sheet while its fields are still checked against the real type.
template <class T>
FormTranslator FormOf() {
    return [](FieldTranslator& t, Json& fields) { t.Record<T>(fields); };
}

// The keys serve both as the accepted "form" texts and as the component names written to the
// template, so a new form needs its entry here.
const std::map<std::string, FormTranslator>& UltimateForms() {
    static const std::map<std::string, FormTranslator> forms = {
        {"PhaseSkillControl", FormOf<game::PhaseSkillControl>()},
        {"UltimateHitPunchControlSkill", FormOf<game::UltimateHitPunchControlSkill>()},
        {"BullControlSkill", FormOf<game::BullControlSkill>()},
        {"BullForwardSkill", FormOf<game::BullForwardSkill>()},
        {"CloneArmyUltimateSkill", FormOf<game::CloneArmyUltimateSkill>()},
        {"SpawnBulletSkill", FormOf<game::SpawnBulletSkill>()},
        {"SnapSpawnBulletSkill", FormOf<game::SnapSpawnBulletSkill>()},
    };
    return forms;
}

// What an ultimate fires, and the follow-up skills its scripted lists spawn.
const std::map<std::string, FormTranslator>& PartForms() {
    // Starts from a copy of the ultimate forms, so a part may take any form an ultimate may, plus
    // the four added below.
    static const std::map<std::string, FormTranslator> forms = [] {
        std::map<std::string, FormTranslator> all = UltimateForms();
        all.emplace("MultihitSkill", FormOf<game::MultihitSkill>());
        all.emplace("GroundBombSkill", FormOf<game::GroundBombSkill>());
        all.emplace("UltimateSkillBulletNew", FormOf<game::UltimateSkillBulletNew>());
        all.emplace("NormalBullet", FormOf<game::NormalBullet>());
        return all;
    }();
    return forms;
}

class UltimateReader {
public:
    // `poolBefore`: the fighter's pool list from its skill sheet, which this sheet's entries follow.
    UltimateReader(SheetReader& r, std::string key, const SharedSkillSheet& shared,
                   const std::vector<std::pair<std::string, std::int32_t>>& poolBefore)
        : r_(r), key_(std::move(key)), shared_(shared), poolBefore_(poolBefore.size()) {
        // Ids are positions counted from 1, so the first entry of the earlier list has id 1.
        for (std::size_t i = 0; i < poolBefore.size(); ++i)
            names_.poolIds[poolBefore[i].first] = static_cast<std::int32_t>(i + 1);
    }

    UltimateSheet Read(Json root) {
        r_.Object(root, {"form", "fields"}, {"box", "parts", "pool"});
        UltimateSheet sheet;
        names_.key = key_;
        names_.parts = &sheet.parts;
        // Part names first: fields and the pool may name any of them.
        if (root.contains("parts")) {
            auto step = r_.Enter("parts");
            // Indexing creates a default part under that name, enough for the lookups of "@"
            // names. The real contents replace it further down, which lets parts refer to each
            // other whatever their order.
            for (const auto& [name, part] : r_.Map(root["parts"]).items()) sheet.parts[name];
        }
        // Has to come before any fields are translated, because an obj_id in them may name an
        // entry of this pool.
        if (root.contains("pool")) {
            auto step = r_.Enter("pool");
            ReadPool(root["pool"], sheet);
        }
        if (root.contains("parts")) {
            auto step = r_.Enter("parts");
            for (auto& [name, part] : root["parts"].items()) {
                auto at = r_.Enter(name);
                sheet.parts[name] = Part(part, PartForms(), key_ + "_Ultimate_" + name);
            }
        }
        sheet.root = Part(root, UltimateForms(), key_ + "_Ultimate");
        return sheet;
    }

private:
    void ReadPool(const Json& pool, UltimateSheet& sheet) {
        r_.Array(pool);
        for (std::size_t i = 0; i < pool.size(); ++i) {
            auto item = r_.Enter(i);
            r_.Array(pool[i], 2);
            std::string name;
            {
                auto at = r_.Enter(std::size_t{0});
                name = r_.Text(pool[i][0]);
                // Entries starting with "@" must name a part of this sheet; other names must be
                // among the shared effects.
                const bool isPart = name[0] == '@' && sheet.parts.contains(name.substr(1));
                if (!isPart && !shared_.effects.contains(name))
                    r_.Fail("\"" + name + "\" is neither a part nor an effect of Skills.sheet");
                // The map also holds the names from the skill sheet's list, so repeating one of
                // those is refused too. A name must lead to a single id.
                if (names_.poolIds.contains(name)) r_.Fail("listed twice");
            }
            auto at = r_.Enter(std::size_t{1});
            sheet.pool.emplace_back(name, r_.Integer(pool[i][1], 1, 100));
            // The entry has just been added, so the size is already its position. With three
            // earlier entries, the first one here gets 3 + 1 = 4.
            names_.poolIds[name] = static_cast<std::int32_t>(poolBefore_ + sheet.pool.size());
        }
    }

    UltimatePart Part(Json value, const std::map<std::string, FormTranslator>& forms,
                      const std::string& name) {
        // PartForms returns the same static map on each call, so comparing addresses tells a part
        // from the root. The root was already checked in Read, where "parts" and "pool" are
        // allowed as well.
        if (&forms == &PartForms()) r_.Object(value, {"form", "fields"}, {"box", "small"});
        UltimatePart part;
        {
            auto step = r_.Enter("form");
            part.form = r_.Text(value["form"]);
            if (!forms.contains(part.form)) r_.Fail("not a form this sheet builds");
        }
        if (value.contains("box")) {
            auto step = r_.Enter("box");
            part.box = r_.Vector2(value["box"], 0.01f, 100.0f);
        }
        if (value.contains("small")) {
            auto step = r_.Enter("small");
            part.small = r_.Bool(value["small"]);
        }
        auto step = r_.Enter("fields");
        // Set before translating, because "@" in an object reference turns into this name. It must
        // equal the name AddUltimateFiles gives the template, or the reference would not match its
        // root.
        names_.rootName = name;
        FieldTranslator translator(r_, names_);
        // The fields are copied into the part and translated there, in place.
        part.fields = value["fields"];
        forms.at(part.form)(translator, part.fields);
        return part;
    }

    SheetReader& r_;
    std::string key_;
    const SharedSkillSheet& shared_;
    std::size_t poolBefore_;
    Names names_;
};

Json PartTemplate(const std::string& name, const UltimatePart& part) {
    Json root = Json::object();
    root["type"] = "Template";
    root["name"] = name;
    if (part.small) root["tag"] = "SMALL_SKILL";
    // Component names are the keys here: the form with its translated fields, and a trigger box of
    // the part's size, [1, 1] when the sheet gives none.
    root["components"] = {
        {part.form, part.fields},
        {"BoxCollider2D", {{"size", Json::array({Num(part.box.x), Num(part.box.y)})}, {"isTrigger", true}}}};
    return root;
}

// A reference with a null object and just the path, since the generator has no loaded template to
// point to.
template <class T>
engine::AssetRef<T> PathOnly(const std::string& path) {
    return engine::AssetRef<T>(nullptr, path);
}

}  // namespace

UltimateContent ReadUltimateContent(const std::filesystem::path& sheets,
                                    const std::vector<FighterSheet>& fighters, const SharedSkillSheet& shared,
                                    const std::map<std::string, FighterSkillSheet>& skillSheets) {
    UltimateContent content;
    const std::filesystem::path folder = sheets / "ultimates";
    // Ultimate sheets are optional, so a missing folder gives empty content instead of an error.
    if (!std::filesystem::is_directory(folder)) return content;
    for (const auto& path : engine::Files::ListBySuffix(folder, kSheetExtension)) {
        const std::string key = path.stem().string();
        const std::string file = "ultimates/" + key + kSheetExtension;
        const bool known = std::any_of(fighters.begin(), fighters.end(),
                                       [&](const FighterSheet& f) { return f.key == key; });
        if (!known) throw engine::ContentError(file, "", "no fighter sheet of that name");
        const auto skills = skillSheets.find(key);
        // The two kinds of ultimate exclude each other; a fighter with a skill sheet that has no
        // ultimate is fine.
        if (skills != skillSheets.end() && skills->second.ultimate) {
            throw engine::ContentError(file, "",
                                       "skills/" + key + kSheetExtension + " has an ultimate already");
        }
        // Static, so that poolBefore can refer to an empty list for a fighter without a skill
        // sheet.
        static const std::vector<std::pair<std::string, std::int32_t>> kNoPool;
        const auto& poolBefore = skills == skillSheets.end() ? kNoPool : skills->second.pool;
        SheetReader r(file);
        UltimateReader reader(r, key, shared, poolBefore);
        content.fighters[key] = reader.Read(ReadSheetFile(path.string(), file));
    }
    return content;
}

void AddUltimateFiles(const UltimateContent& content, std::vector<GeneratedFile>& out) {
    for (const auto& [key, sheet] : content.fighters) {
        // The root's template name repeats the last part of its path, and the parts below follow
        // the same pattern.
        out.push_back({UltimatePath(key) + ".json", LayoutJson(PartTemplate(key + "_Ultimate", sheet.root))});
        for (const auto& [name, part] : sheet.parts) {
            out.push_back(
                {PartPath(key, name) + ".json", LayoutJson(PartTemplate(key + "_Ultimate_" + name, part))});
        }
    }
}

// Leaves info untouched when the fighter has no ultimate sheet. Each call appends the pool again,
// so call it once per CharacterInfo.
void DressWithUltimate(const UltimateContent& content, const std::string& key, game::CharacterInfo& info) {
    const auto found = content.fighters.find(key);
    if (found == content.fighters.end()) return;
    for (const auto& [name, copies] : found->second.pool) {
        const std::string path = name[0] == '@' ? PartPath(key, name.substr(1)) : "Effects/" + name;
        // Taken from the current length, so it grows with each push. If cacheData holds three
        // entries, the first one added gets 4, the id ReadPool computed for it; a different number
        // of earlier entries would make the obj_id values in the templates point elsewhere.
        const auto id = static_cast<std::int32_t>(info.cacheData.size()) + 1;
        info.cacheData.push_back({id, PathOnly<engine::Template>(path), copies});
    }
    info.ultiMoveData = PathOnly<engine::Template>(UltimatePath(key));
}

}  // namespace content
