/*
 * Reads the shared sheet and the fighter sheets from JSON into structs, and refuses content that
 * does not fit together. ReadSharedSheet comes first, because its kit is the base that
 * ReadFighterSheet copies and then overlays with the fighter's own "kit" members. The small
 * readers check the shape and range of single values, while CheckKit and CheckHits look across the
 * finished result for names and hits that do not match. One SheetReader passes through all of them
 * and keeps the current place in the sheet, which Enter extends until the object it returns goes
 * out of scope.
 */
#include "content/FighterSheet.h"

#include <algorithm>
#include <limits>

#include "content/SheetReader.h"

namespace content {
namespace {

// Outer bound for forces, frictions, positions and box sizes, applied on both sides of zero unless
// a reader sets a floor of zero.
constexpr float kHuge = 1.0e6f;
constexpr float kSeconds = 3600.0f;  // no clip or window lasts an hour
constexpr std::int32_t kMaxStat = 1000000;

// Each entry is a clip name with [length, loop], so "punch": [0.5, false] is a half second clip
// that plays once. The smallest length is 0.001, which keeps out clips of no duration.
std::map<std::string, ClipSheet> ReadClips(SheetReader& r, const engine::Json& value) {
    std::map<std::string, ClipSheet> clips;
    for (const auto& [name, entry] : r.Map(value).items()) {
        auto step = r.Enter(name);
        r.Array(entry, 2);
        ClipSheet clip;
        {
            // The braces end this place before element 1 is entered; without them an error in the
            // loop flag would be reported beneath element 0.
            auto at = r.Enter(std::size_t{0});
            clip.length = r.Number(entry[0], 0.001f, kSeconds);
        }
        auto at = r.Enter(std::size_t{1});
        clip.loop = r.Bool(entry[1]);
        clips[name] = clip;
    }
    return clips;
}

// A hit is a row of six: kind, hit index, begin, end, box position and box size. The position may
// be negative, the size may not.
ComboHitSheet ReadComboHit(SheetReader& r, const engine::Json& value) {
    r.Array(value, 6);
    ComboHitSheet hit;
    // Enters element i, reads it and leaves again on return, so the fields never nest in each
    // other's place.
    auto field = [&](std::size_t i, auto read) {
        auto step = r.Enter(i);
        read(value[i]);
    };
    field(0, [&](const engine::Json& v) { hit.kind = r.Enum<game::CombatType>(v); });
    field(1, [&](const engine::Json& v) { hit.index = r.Enum<game::HitDataIndexName>(v); });
    field(2, [&](const engine::Json& v) { hit.begin = r.Number(v, 0.0f, kSeconds); });
    field(3, [&](const engine::Json& v) { hit.end = r.Number(v, 0.0f, kSeconds); });
    field(4, [&](const engine::Json& v) { hit.boxPosition = r.Vector2(v, -kHuge, kHuge); });
    field(5, [&](const engine::Json& v) { hit.boxSize = r.Vector2(v, 0.0f, kHuge); });
    // This waits until both times are read, and reports the row as a whole. A window from 0.3 to
    // 0.2 fails, while one from 0.2 to 0.2 passes.
    if (hit.end < hit.begin) r.Fail("the window ends before it begins");
    return hit;
}

// All five members are required, though "hits" may be an empty array for a step that strikes
// nothing. The windows are compared with the clip's length later, in CheckKit, because the clips
// may come from another sheet.
ComboStepSheet ReadComboStep(SheetReader& r, const engine::Json& value) {
    r.Object(value, {"clip", "lunge", "sound", "delay", "hits"});
    ComboStepSheet step;
    {
        auto at = r.Enter("clip");
        step.clip = r.Text(value["clip"]);
    }
    {
        auto at = r.Enter("lunge");
        r.Array(value["lunge"], 4);
        const engine::Json& lunge = value["lunge"];
        float v[4];
        for (std::size_t i = 0; i < 4; ++i) {
            auto item = r.Enter(i);
            // The row is force x, force y, end time, friction. Only index 2 is a time, so only it
            // has a floor of zero: [5, 0, 0.2, -3] gives force (5, 0), end 0.2 and friction -3.
            v[i] = r.Number(lunge[i], i == 2 ? 0.0f : -kHuge, kHuge);
        }
        step.lungeForce = {v[0], v[1]};
        step.lungeEnd = v[2];
        step.lungeFriction = v[3];
    }
    {
        auto at = r.Enter("sound");
        step.sound = r.Enum<game::SoundIndex>(value["sound"]);
    }
    {
        auto at = r.Enter("delay");
        step.delay = r.Number(value["delay"], 0.0f, kSeconds);
    }
    auto at = r.Enter("hits");
    const engine::Json& hits = r.Array(value["hits"]);
    for (std::size_t i = 0; i < hits.size(); ++i) {
        auto item = r.Enter(i);
        step.hits.push_back(ReadComboHit(r, hits[i]));
    }
    return step;
}

// A hit definition is a row of five: index, type, force, end time and friction. Its index is what
// combo hits and damage rows refer to, and CheckHits ties the three together.
HitSheet ReadHit(SheetReader& r, const engine::Json& value) {
    r.Array(value, 5);
    HitSheet hit;
    auto field = [&](std::size_t i, auto read) {
        auto step = r.Enter(i);
        read(value[i]);
    };
    field(0, [&](const engine::Json& v) { hit.index = r.Enum<game::HitDataIndexName>(v); });
    field(1, [&](const engine::Json& v) { hit.type = r.Enum<game::HitType>(v); });
    field(2, [&](const engine::Json& v) { hit.force = r.Vector2(v, -kHuge, kHuge); });
    field(3, [&](const engine::Json& v) { hit.end = r.Number(v, 0.0f, kSeconds); });
    field(4, [&](const engine::Json& v) { hit.friction = r.Number(v, -kHuge, kHuge); });
    return hit;
}

// Reads the members of a kit object that are present into `kit`; `complete` requires them all.
void ReadKit(SheetReader& r, const engine::Json& value, KitSheet& kit, bool complete) {
    // The same list serves as the required members of the shared kit and the optional ones of a
    // fighter's, so a new member has to be added here once and given a block below.
    const std::initializer_list<std::string_view> members = {"moves", "clips", "combo",       "reactions",
                                                             "skill", "hits",  "damageNumber"};
    if (complete) {
        r.Object(value, members);
    } else {
        r.Object(value, {}, members);
    }
    // Absent members leave kit untouched, which is how a fighter keeps the shared values. A member
    // that is present must be whole: a fighter who changes one move still writes all eight.
    if (value.contains("moves")) {
        auto at = r.Enter("moves");
        const engine::Json& moves = value["moves"];
        r.Object(moves, {"idle", "forward", "backward", "jumpUp", "jumpDown", "block", "wake", "dead"});
        kit.moves.clear();
        for (const std::string& role : MoveRoles()) {
            auto item = r.Enter(role);
            kit.moves[role] = r.Text(moves[role]);
        }
    }
    if (value.contains("clips")) {
        auto at = r.Enter("clips");
        // Clips are merged by name, not replaced like the other members. With "idle" at 1.0 and
        // "punch" at 0.5 in the shared kit, a fighter listing only "punch" at 0.6 keeps the shared
        // "idle" and gets the new "punch". Clearing the map here would force each fighter to list
        // again every shared clip it plays.
        for (auto& [name, clip] : ReadClips(r, value["clips"])) kit.clips[name] = clip;
    }
    if (value.contains("combo")) {
        auto at = r.Enter("combo");
        const engine::Json& combo = r.Array(value["combo"]);
        if (combo.empty()) r.Fail("a fighter needs at least one combo step");
        // The steps read here replace the inherited combo; without the clear they would be
        // appended to it.
        kit.combo.clear();
        for (std::size_t i = 0; i < combo.size(); ++i) {
            auto item = r.Enter(i);
            kit.combo.push_back(ReadComboStep(r, combo[i]));
        }
    }
    if (value.contains("reactions")) {
        auto at = r.Enter("reactions");
        const engine::Json& reactions = value["reactions"];
        r.Object(reactions, {"normal", "hard", "custom"});
        // Takes its place and reads one list, overwriting what the kit held. All three lists must
        // be given together.
        auto list = [&](const char* name, std::vector<std::string>& out) {
            auto item = r.Enter(name);
            out = r.Texts(reactions[name]);
        };
        list("normal", kit.normalReactions);
        list("hard", kit.hardReactions);
        list("custom", kit.customReactions);
    }
    if (value.contains("skill")) {
        auto at = r.Enter("skill");
        const engine::Json& skill = value["skill"];
        r.Object(skill, {"phases", "destroyOnExit"});
        {
            auto item = r.Enter("phases");
            kit.skillPhases = r.Texts(skill["phases"]);
            // Applies to a fighter's override as well, so a sheet cannot switch the skill off by
            // giving it no phases.
            if (kit.skillPhases.empty()) r.Fail("the normal skill needs at least one phase");
        }
        auto item = r.Enter("destroyOnExit");
        kit.skillDestroyOnExit = r.Bool(skill["destroyOnExit"]);
    }
    if (value.contains("hits")) {
        auto at = r.Enter("hits");
        const engine::Json& hits = r.Array(value["hits"]);
        // The given hits replace the whole inherited list, so a fighter who changes one definition
        // must repeat the others that its combo uses. CheckHits reports a combo hit that loses its
        // definition this way.
        kit.hits.clear();
        for (std::size_t i = 0; i < hits.size(); ++i) {
            auto item = r.Enter(i);
            kit.hits.push_back(ReadHit(r, hits[i]));
        }
    }
    if (value.contains("damageNumber")) {
        auto at = r.Enter("damageNumber");
        kit.damageNumber = r.Vector3(value["damageNumber"], -kHuge, kHuge);
    }
}

// Every clip the kit plays is listed with its length, and every combo window ends within its clip.
void CheckKit(SheetReader& r, const KitSheet& kit) {
    // Works on a finished kit and enters "kit" itself, so callers must have left that place first.
    // For a fighter it has to run after the merge, since a move may name a clip that only the
    // shared sheet lists.
    auto at = r.Enter("kit");
    auto needClip = [&](const std::string& clip, const char* where) {
        if (!kit.clips.contains(clip))
            r.Fail(std::string(where) + " plays \"" + clip + "\", which \"clips\" does not list");
    };
    for (const auto& [role, clip] : kit.moves) needClip(clip, "a move");
    for (const auto& list : {kit.normalReactions, kit.hardReactions, kit.customReactions}) {
        for (const std::string& clip : list) needClip(clip, "a reaction");
    }
    for (const std::string& clip : kit.skillPhases) needClip(clip, "the normal skill");
    for (const ComboStepSheet& step : kit.combo) {
        needClip(step.clip, "a combo step");
        // The lookup is sound because needClip has just failed on an unlisted clip, and Fail does
        // not return.
        const float length = kit.clips.at(step.clip).length;
        for (const ComboHitSheet& hit : step.hits) {
            // Ending exactly with the clip is refused too: for a clip of 0.5 seconds, a window
            // ending at 0.5 fails and one ending at 0.49 passes.
            if (hit.end >= length) {
                r.Fail("combo step \"" + step.clip + "\" has a hit window that ends after its clip");
            }
        }
    }
}

bool HasHit(const KitSheet& kit, game::HitDataIndexName index) {
    return std::any_of(kit.hits.begin(), kit.hits.end(),
                       [index](const HitSheet& h) { return h.index == index; });
}

// Every hit the fighter can deal has a definition and a damage row, so no fight meets a hole.
void CheckHits(SheetReader& r, const FighterSheet& fighter) {
    // A linear search through the rows already read, so the damage table has to be filled before
    // this check.
    auto hasDamage = [&](game::HitDataIndexName index) {
        return std::any_of(fighter.damage.begin(), fighter.damage.end(),
                           [index](const DamageSheet& d) { return d.index == index; });
    };
    // Looks at every definition in the merged kit, used by the combo or not, so a hit inherited
    // from the shared sheet also needs a row in the fighter's own damage table.
    for (const HitSheet& hit : fighter.kit.hits) {
        if (!hasDamage(hit.index)) {
            // The error is placed under "power", where the missing row would have to be added,
            // even though the hit itself stands in the kit.
            auto at = r.Enter("power");
            r.Fail("hit " + game::ToString(hit.index) + " has no damage row");
        }
    }
    for (const ComboStepSheet& step : fighter.kit.combo) {
        for (const ComboHitSheet& hit : step.hits) {
            // Only hits of kind Combat must be defined in "hits"; other kinds pass unchecked.
            // Together with the loop above, a Combat hit that gets through has both a definition
            // and a damage row.
            if (hit.kind == game::CombatType::Combat && !HasHit(fighter.kit, hit.index)) {
                auto at = r.Enter("kit");
                r.Fail("combo step \"" + step.clip + "\" deals hit " + game::ToString(hit.index) +
                       ", which \"hits\" does not define");
            }
        }
    }
}

// A sound is a row of four: index, clip, volume from 0 to 1, and loop. Rows keep the sheet's
// order, and an index given twice yields two entries.
std::vector<SoundSheet> ReadSounds(SheetReader& r, const engine::Json& value) {
    std::vector<SoundSheet> sounds;
    const engine::Json& list = r.Array(value);
    for (std::size_t i = 0; i < list.size(); ++i) {
        auto item = r.Enter(i);
        r.Array(list[i], 4);
        SoundSheet sound;
        {
            auto at = r.Enter(std::size_t{0});
            sound.index = r.Enum<game::SoundIndex>(list[i][0]);
        }
        {
            auto at = r.Enter(std::size_t{1});
            sound.clip = r.Text(list[i][1]);
        }
        {
            auto at = r.Enter(std::size_t{2});
            sound.volume = r.Number(list[i][2], 0.0f, 1.0f);
        }
        auto at = r.Enter(std::size_t{3});
        sound.loop = r.Bool(list[i][3]);
        sounds.push_back(sound);
    }
    return sounds;
}

}  // namespace

// The list is built on the first call and shared afterwards, so the reference stays valid. Its
// names must match those ReadKit requires in "moves", because ReadKit reads exactly these roles,
// and those the battle asset looks up.
const std::vector<std::string>& MoveRoles() {
    static const std::vector<std::string> roles = {"idle",     "forward", "backward", "jumpUp",
                                                   "jumpDown", "block",   "wake",     "dead"};
    return roles;
}

// Reads the sheet that all fighters build on. Every top level member is required, and so is every
// member of its kit, which leaves no gap for a fighter to inherit.
SharedSheet ReadSharedSheet(const std::string& path, const std::string& file) {
    const engine::Json root = ReadSheetFile(path, file);
    SheetReader r(file);
    r.Object(root, {"body", "opponent", "parts", "skinColors", "sounds", "kit"});
    SharedSheet shared;
    {
        auto at = r.Enter("body");
        const engine::Json& body =
            r.Object(root["body"], {"capsule", "shadowHeight", "shadowScale", "arrowHeight"});
        // Reads one named member within its own place; the "opponent" and "power" blocks use the
        // same pattern.
        auto field = [&](const char* name, auto read) {
            auto item = r.Enter(name);
            read(body[name]);
        };
        field("capsule", [&](const engine::Json& v) { shared.capsule = r.Vector2(v, 0.01f, 100.0f); });
        field("shadowHeight",
              [&](const engine::Json& v) { shared.shadowHeight = r.Number(v, 0.01f, 100.0f); });
        field("shadowScale", [&](const engine::Json& v) { shared.shadowScale = r.Number(v, 0.0f, 100.0f); });
        field("arrowHeight",
              [&](const engine::Json& v) { shared.arrowHeight = r.Number(v, -100.0f, 100.0f); });
    }
    {
        auto at = r.Enter("opponent");
        const engine::Json& alerts =
            r.Object(root["opponent"], {"alertNormalMove", "alertUltimateMove", "alertAtkCombo"});
        auto flag = [&](const char* name, bool& out) {
            auto item = r.Enter(name);
            out = r.Bool(alerts[name]);
        };
        flag("alertNormalMove", shared.alertNormalMove);
        flag("alertUltimateMove", shared.alertUltimateMove);
        flag("alertAtkCombo", shared.alertAtkCombo);
    }
    {
        auto at = r.Enter("parts");
        for (const auto& [part, bone] : r.Map(root["parts"]).items()) {
            auto item = r.Enter(part);
            shared.parts[part] = r.Text(bone);
        }
    }
    {
        auto at = r.Enter("skinColors");
        for (const auto& [skin, color] : r.Map(root["skinColors"]).items()) {
            auto item = r.Enter(skin);
            shared.skinColors[skin] = r.Color(color);
        }
    }
    {
        auto at = r.Enter("sounds");
        shared.sounds = ReadSounds(r, root["sounds"]);
    }
    {
        auto at = r.Enter("kit");
        ReadKit(r, root["kit"], shared.kit, true);
    }
    // Checking the shared kit by itself reports its faults against this file, not against the
    // first fighter that inherits them. CheckHits has no part here, as damage rows exist only in
    // fighter sheets.
    CheckKit(r, shared.kit);
    return shared;
}

// Reads one fighter on top of an already checked shared sheet, which is left unchanged. The key
// comes from the caller and is not read from the sheet.
FighterSheet ReadFighterSheet(const std::string& path, const std::string& file, const std::string& key,
                              const SharedSheet& shared) {
    const engine::Json root = ReadSheetFile(path, file);
    SheetReader r(file);
    r.Object(root, {"model", "female", "power"}, {"kit"});
    FighterSheet fighter;
    fighter.key = key;
    {
        auto at = r.Enter("model");
        fighter.model = r.Text(root["model"]);
        // Slashes, backslashes and dots are refused, so "hero" passes while "models/hero" and
        // "hero.fbx" fail.
        if (fighter.model.find_first_of("/\\.") != std::string::npos) r.Fail("a model name is a plain name");
    }
    {
        auto at = r.Enter("female");
        fighter.female = r.Bool(root["female"]);
    }
    {
        auto at = r.Enter("power");
        const engine::Json& power = r.Object(
            root["power"], {"move", "back", "jump", "hp", "mp", "normalCost", "ultimateCost", "damage"});
        auto field = [&](const char* name, auto read) {
            auto item = r.Enter(name);
            read(power[name]);
        };
        field("move", [&](const engine::Json& v) { fighter.moveSpeed = r.Number(v, 0.0f, 1000.0f); });
        field("back", [&](const engine::Json& v) { fighter.backSpeed = r.Number(v, 0.0f, 1000.0f); });
        field("jump", [&](const engine::Json& v) { fighter.jumpSpeed = r.Vector2(v, 0.0f, 1000.0f); });
        // Health and mana start at 1, but the two costs below may be 0, which makes a move free.
        field("hp", [&](const engine::Json& v) { fighter.maxHP = r.Integer(v, 1, kMaxStat); });
        field("mp", [&](const engine::Json& v) { fighter.maxMP = r.Integer(v, 1, kMaxStat); });
        field("normalCost", [&](const engine::Json& v) { fighter.normalCost = r.Integer(v, 0, kMaxStat); });
        field("ultimateCost",
              [&](const engine::Json& v) { fighter.ultimateCost = r.Integer(v, 0, kMaxStat); });
        auto at2 = r.Enter("damage");
        for (const auto& [name, row] : r.Map(power["damage"]).items()) {
            auto item = r.Enter(name);
            // The member's name is itself the hit index, as text. The dereference further down
            // relies on Fail not returning when the text matches no index.
            const auto index = game::ParseEnumText<game::HitDataIndexName>(name);
            if (!index) r.Fail("\"" + name + "\" is not a hit index");
            r.Array(row, 2);
            DamageSheet damage;
            damage.index = *index;
            {
                auto v = r.Enter(std::size_t{0});
                damage.dame = r.Integer(row[0], 0, kMaxStat);
            }
            auto v = r.Enter(std::size_t{1});
            damage.stun = r.Number(row[1], 0.0f, kSeconds);
            fighter.damage.push_back(damage);
        }
        // Rows in hit index order, so the power table reads the same however the sheet lists them.
        std::sort(fighter.damage.begin(), fighter.damage.end(),
                  [](const DamageSheet& a, const DamageSheet& b) { return a.index < b.index; });
    }
    // The copy must come before the overlay: ReadKit changes only the members it finds, and the
    // rest have to be in place already. Without a "kit" member the fighter uses the shared kit as
    // it is.
    fighter.kit = shared.kit;
    if (root.contains("kit")) {
        auto at = r.Enter("kit");
        ReadKit(r, root["kit"], fighter.kit, false);
    }
    // The merged kit is checked again even though the shared one has passed, because an override
    // can break an inherited part. If the shared combo has a window ending at 0.45 and the fighter
    // shortens that clip to 0.4, the sheet fails here without mentioning a combo.
    CheckKit(r, fighter.kit);
    // Needs the merged kit and the damage rows together, so it comes last.
    CheckHits(r, fighter);
    return fighter;
}

}  // namespace content
