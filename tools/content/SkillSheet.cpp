/*
 * Checks JSON skill sheets member by member and turns them into the records the content generator
 * works from. The shared sheet has to be read first, because a fighter's pool is checked against
 * its effects. Inside a fighter's sheet the pool comes before the skills, since placed effects are
 * stored as pool ids, and in an animation list the bullets come before the entries, since shots
 * are stored as bullet indices. Each step into a member or item is entered on the SheetReader, so
 * a failure can name the place in the sheet. Members left out keep the defaults of the record they
 * would have filled.
 */
#include "content/SkillSheet.h"

#include <algorithm>

#include "content/SheetReader.h"

namespace content {
namespace {

// Bounds the reader puts on coordinates, sizes and masses; where a sign makes sense the same
// number serves as the negative limit.
constexpr float kHuge = 1.0e6f;
// One hour, the limit for times and also for particle lifetimes.
constexpr float kSeconds = 3600.0f;
constexpr float kSpeed = 1000.0f;

// The list is built on the first call and shared afterwards, so the returned reference stays
// valid. "list" is not in it, because Skill tests for that form separately.
const std::vector<std::string>& ProjectileForms() {
    static const std::vector<std::string> forms = {"NormalBullet", "NormalBulletWithAnimation",
                                                   "NormalBulletWithEndForce",
                                                   "NormalBulletWithHitMissAction"};
    return forms;
}

bool Among(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

// Reads `name` of `object` with `read` when it is there.
template <class F>
void Optional(SheetReader& r, const engine::Json& object, const char* name, F&& read) {
    // An absent member leaves the target untouched, which makes the initial values in the records
    // the defaults of the sheet.
    if (!object.contains(name)) return;
    // The step needs a name: it must live until `read` returns, or errors raised inside would lose
    // this part of their path.
    auto step = r.Enter(name);
    read(object[name]);
}
template <class F>
void Required(SheetReader& r, const engine::Json& object, const char* name, F&& read) {
    // Unlike Optional, this looks the member up without testing that it is there.
    auto step = r.Enter(name);
    read(object[name]);
}

// Reads each item of the list `name` with `read`.
template <class F>
void Items(SheetReader& r, const engine::Json& object, const char* name, F&& read) {
    // An absent list counts as an empty one, so `read` is not called. The index is entered for
    // each item, so an error points at the item and not just at the list.
    Optional(r, object, name, [&](const engine::Json& list) {
        r.Array(list);
        for (std::size_t i = 0; i < list.size(); ++i) {
            auto item = r.Enter(i);
            read(list[i]);
        }
    });
}

// Reads one fighter's sheet and carries the names that later parts refer back to. A reader serves
// a single Read: poolIds_ is not cleared, so a second pass over the same pool would report its
// effects as listed twice.
class FighterSkillReader {
public:
    FighterSkillReader(SheetReader& r, const SharedSkillSheet& shared) : r_(r), shared_(shared) {}

    FighterSkillSheet Read(const engine::Json& root) {
        r_.Object(root, {"special"}, {"pool", "ultimate"});
        FighterSkillSheet sheet;
        // The pool has to be read before either skill, because Effect resolves names through the
        // poolIds_ filled here.
        Items(r_, root, "pool", [&](const engine::Json& entry) {
            r_.Array(entry, 2);
            std::string effect;
            {
                // The inner block ends the step into item 0 before item 1 is entered; otherwise a
                // bad copy count would be reported beneath the effect's name.
                auto at = r_.Enter(std::size_t{0});
                effect = r_.Text(entry[0]);
                if (!shared_.effects.contains(effect))
                    r_.Fail("no effect \"" + effect + "\" in Skills.sheet");
                if (poolIds_.contains(effect)) r_.Fail("listed twice");
            }
            auto at = r_.Enter(std::size_t{1});
            sheet.pool.emplace_back(effect, r_.Integer(entry[1], 1, 100));
            // The id is the pool's size after the append, so the first effect gets 1 and the third
            // gets 3. Taking it before the append would shift the ids that the skills store.
            poolIds_[effect] = static_cast<std::int32_t>(sheet.pool.size());
        });
        // Passing true makes Skill read "at", the moment and place of firing. The special may be
        // either a projectile or an animation list.
        Required(r_, root, "special", [&](const engine::Json& v) { sheet.special = Skill(v, true); });
        Optional(r_, root, "ultimate", [&](const engine::Json& v) {
            sheet.ultimate = Skill(v, false);
            // The form is known only once Skill has returned, so an ultimate in a projectile form
            // is first read in full and then refused here.
            if (sheet.ultimate->form != "list")
                r_.Fail("an ultimate is an animation list (\"form\": \"list\")");
        });
        return sheet;
    }

private:
    SkillSheet Skill(const engine::Json& value, bool fired) {
        // Members of both kinds of skill are admitted at this point, as the form is not known yet.
        // ReadList and ReadProjectile then refuse those that belong to the other kind.
        r_.Object(value, {"form"},
                  {"at", "box", "small", "body", "fields", "window", "near", "entries", "bullets"});
        SkillSheet skill;
        // The form is read first because the choice of reader below, and the body check in
        // ReadProjectile, depend on it.
        Required(r_, value, "form", [&](const engine::Json& v) {
            skill.form = r_.Text(v);
            if (skill.form != "list" && !Among(ProjectileForms(), skill.form)) r_.Fail("not a skill form");
        });
        if (fired) {
            Required(r_, value, "at", [&](const engine::Json& v) {
                // One triple holds a time and a position: [0.4, 1.2, 0.5] fires at 0.4 seconds
                // from offset (1.2, 0.5, 0). The range has to allow negative values for the
                // position, so the time gets its own check against zero.
                const engine::Vector3 at = r_.Vector3(v, -kHuge, kHuge);
                if (at.x < 0.0f) r_.Fail("a skill cannot be fired before the state starts");
                skill.time = at.x;
                skill.offset = {at.y, at.z, 0.0f};
            });
        }
        if (skill.form == "list") {
            ReadList(value, skill);
        } else {
            ReadProjectile(value, skill);
        }
        return skill;
    }

    void ReadProjectile(const engine::Json& value, SkillSheet& skill) {
        // A list member on a projectile is an error, not something to skip, so a misplaced setting
        // cannot go unnoticed. Entering the member first puts its name in the message.
        for (const char* member : {"window", "near", "entries", "bullets"}) {
            if (value.contains(member)) {
                auto at = r_.Enter(member);
                r_.Fail("only animation lists have it");
            }
        }
        // The lower limit keeps both sides above zero, so a box always has an area.
        Optional(r_, value, "box", [&](const engine::Json& v) { skill.box = r_.Vector2(v, 0.001f, kHuge); });
        Optional(r_, value, "small", [&](const engine::Json& v) { skill.small = r_.Bool(v); });
        Optional(r_, value, "body", [&](const engine::Json& v) {
            // The body stays unset for the other forms. When it is given, zero is allowed for both
            // mass and gravity scale.
            if (skill.form != "NormalBulletWithEndForce") r_.Fail("only an end-force projectile has a body");
            skill.body = r_.Vector2(v, 0.0f, kHuge);
        });
        // The designer fields are taken over as they are: this checks that they form a map, but
        // not their names or values.
        Optional(r_, value, "fields", [&](const engine::Json& v) { skill.fields = r_.Map(v); });
    }

    void ReadList(const engine::Json& value, SkillSheet& skill) {
        for (const char* member : {"box", "small", "body", "fields"}) {
            if (value.contains(member)) {
                auto at = r_.Enter(member);
                r_.Fail("only projectiles have it");
            }
        }
        Optional(r_, value, "window",
                 [&](const engine::Json& v) { skill.window = r_.Number(v, 0.0f, kSeconds); });
        Optional(r_, value, "near", [&](const engine::Json& v) { skill.near = r_.Number(v, 0.0f, kHuge); });
        // Bullets are collected before the entries, because Shot refuses a name that is not yet in
        // skill.bullets.
        Optional(r_, value, "bullets", [&](const engine::Json& v) {
            for (const auto& [name, bullet] : r_.Map(v).items()) {
                auto at = r_.Enter(name);
                r_.Object(bullet, {"form"}, {"fields"});
                BulletSheet sheet;
                Required(r_, bullet, "form", [&](const engine::Json& f) {
                    sheet.form = r_.Text(f);
                    if (sheet.form != "UltimateSkillBulletNew" && sheet.form != "UltimateSkillBulletWithAnim")
                        r_.Fail("not a projectile form of animation lists");
                });
                Optional(r_, bullet, "fields", [&](const engine::Json& f) { sheet.fields = r_.Map(f); });
                skill.bullets[name] = std::move(sheet);
            }
        });
        // Shot has no parameter for the skill, so it finds the bullets and appends to bulletOrder
        // through this pointer. It is meant for the entries read just below and is set again for
        // each list.
        bullets_ = &skill;
        Required(r_, value, "entries", [&](const engine::Json& v) {
            if (r_.Array(v).empty()) r_.Fail("an animation list needs at least one entry");
            for (std::size_t i = 0; i < v.size(); ++i) {
                auto item = r_.Enter(i);
                skill.entries.push_back(Entry(v[i]));
            }
        });
        for (const auto& [name, bullet] : skill.bullets) {
            // By now bulletOrder holds exactly the bullets that shots have named. One that is
            // declared but missing there would have no index: with "a", "b" and "c" declared and
            // shots naming "c" and "a", "b" is refused.
            if (!Among(skill.bulletOrder, name)) {
                auto at = r_.Enter("bullets");
                auto item = r_.Enter(name);
                r_.Fail("no shot fires it");
            }
        }
    }

    game::AnimInfo Entry(const engine::Json& value) {
        r_.Object(value, {"clip"}, {"plus", "dash", "slide", "loop", "boxes", "projectiles", "effects"});
        game::AnimInfo entry;
        // The clip name is stored without a look at the fighter's clips, which this reader does
        // not have.
        Required(r_, value, "clip", [&](const engine::Json& v) { entry.nameAnim = r_.Text(v); });
        // May be negative, unlike the times of boxes, shots and effects.
        Optional(r_, value, "plus",
                 [&](const engine::Json& v) { entry.plusDuration = r_.Number(v, -kSeconds, kSeconds); });
        Optional(r_, value, "dash",
                 [&](const engine::Json& v) { entry.moveSpeed = r_.Number(v, 0.0f, kSpeed); });
        Optional(r_, value, "slide",
                 [&](const engine::Json& v) { entry.MoveSpeedCombat = r_.Number(v, 0.0f, kSpeed); });
        Optional(r_, value, "loop", [&](const engine::Json& v) { entry.isLoop = r_.Bool(v); });
        Items(r_, value, "boxes", [&](const engine::Json& v) { entry.listCombatValue.push_back(Box(v)); });
        Items(r_, value, "projectiles",
              [&](const engine::Json& v) { entry.listProjectitleValue.push_back(Shot(v)); });
        Items(r_, value, "effects",
              [&](const engine::Json& v) { entry.listEffectValue.push_back(Effect(v)); });
        // This check and the choice below need both lists complete, so they must stay after the
        // Items calls.
        if (!entry.listCombatValue.empty() && !entry.listProjectitleValue.empty()) {
            r_.Fail("an entry either strikes or shoots, not both");
        }
        // The sheet does not state the type; it follows from which list was filled. An entry with
        // just a clip, a dash or effects gets None.
        entry.combatType = !entry.listCombatValue.empty()        ? game::CombatType::Combat
                           : !entry.listProjectitleValue.empty() ? game::CombatType::SpawnProjectile
                                                                 : game::CombatType::None;
        return entry;
    }

    game::CombatValue Box(const engine::Json& value) {
        r_.Object(value, {"at", "offset", "size", "hit"}, {"event", "wait", "react", "shift"});
        game::CombatValue box;
        Required(r_, value, "at",
                 [&](const engine::Json& v) { box.duration = r_.Number(v, 0.0f, kSeconds); });
        Required(r_, value, "offset",
                 [&](const engine::Json& v) { box.OffsetBox = r_.Vector2(v, -kHuge, kHuge); });
        Required(r_, value, "size",
                 [&](const engine::Json& v) { box.SizeBox = r_.Vector2(v, 0.001f, kHuge); });
        // The sheet gives the enumerator by name, so renaming one in HitDataIndexName also affects
        // the sheets.
        Required(r_, value, "hit",
                 [&](const engine::Json& v) { box.hitIndexName = r_.Enum<game::HitDataIndexName>(v); });
        // A number here, whereas the "event" of a shot is a bool.
        Optional(r_, value, "event", [&](const engine::Json& v) { box.hitEvent = r_.Integer(v, 0, 1000); });
        Optional(r_, value, "wait", [&](const engine::Json& v) { box.waitToEvent = r_.Bool(v); });
        Optional(r_, value, "react", [&](const engine::Json& v) { box.nameAnimOpponent = r_.Text(v); });
        Optional(r_, value, "shift",
                 [&](const engine::Json& v) { box.PosToPlayAnim = r_.Vector3(v, -kHuge, kHuge); });
        return box;
    }

    // Reads one shot and, as a side effect, may extend the skill's bulletOrder. The order in which
    // shots are read therefore decides the bullet indices.
    game::ProjectileValue Shot(const engine::Json& value) {
        r_.Object(value, {"bullet", "at", "offset", "speed", "size", "hit"},
                  {"last", "direction", "mode", "event", "chain", "react", "keep", "hide", "delay", "aim",
                   "atOpponent", "effects", "firstHitEffects", "lastHitEffects", "check"});
        game::ProjectileValue shot;
        Required(r_, value, "bullet", [&](const engine::Json& v) {
            const std::string name = r_.Text(v);
            if (!bullets_->bullets.contains(name))
                r_.Fail("no bullet \"" + name + "\" in this skill's bullets");
            // An index is given at a bullet's first use and reused later, across the entries of
            // the skill. Shots naming "ball", "wave", "ball" get 0, 1, 0, and bulletOrder ends as
            // "ball", "wave".
            auto found = std::find(bullets_->bulletOrder.begin(), bullets_->bulletOrder.end(), name);
            if (found == bullets_->bulletOrder.end()) {
                bullets_->bulletOrder.push_back(name);
                // push_back may move the vector's storage, so the old iterator cannot be used and
                // is taken anew from the end.
                found = bullets_->bulletOrder.end() - 1;
            }
            shot.indexBullet = static_cast<std::int32_t>(found - bullets_->bulletOrder.begin());
        });
        Required(r_, value, "at",
                 [&](const engine::Json& v) { shot.duration = r_.Number(v, 0.0f, kSeconds); });
        Required(r_, value, "offset",
                 [&](const engine::Json& v) { shot.offset = r_.Vector3(v, -kHuge, kHuge); });
        Required(r_, value, "speed",
                 [&](const engine::Json& v) { shot.moveSpeed = r_.Number(v, 0.0f, kSpeed); });
        Required(r_, value, "size", [&](const engine::Json& v) { shot.size = r_.Vector2(v, 0.001f, kHuge); });
        Required(r_, value, "hit",
                 [&](const engine::Json& v) { shot.hitIndexName = r_.Enum<game::HitDataIndexName>(v); });
        // The last hit copies the ordinary one unless "last" replaces it. The copy must come after
        // "hit" is read and before "last"; the order of members in the sheet does not matter, as
        // they are looked up by name.
        shot.hitIndexNameAtLast = shot.hitIndexName;
        Optional(r_, value, "last", [&](const engine::Json& v) {
            shot.hitIndexNameAtLast = r_.Enum<game::HitDataIndexName>(v);
        });
        Optional(r_, value, "direction",
                 [&](const engine::Json& v) { shot.bulletType = r_.Enum<game::BulletDirection>(v); });
        Optional(r_, value, "mode",
                 [&](const engine::Json& v) { shot.bulletHitType = r_.Enum<game::BulletHitType>(v); });
        Optional(r_, value, "event", [&](const engine::Json& v) { shot.isHitEvent = r_.Bool(v); });
        Optional(r_, value, "chain", [&](const engine::Json& v) { shot.isBulletHitEvent = r_.Bool(v); });
        Optional(r_, value, "react", [&](const engine::Json& v) { shot.nameAnimOpponent = r_.Text(v); });
        Optional(r_, value, "keep", [&](const engine::Json& v) { shot.isDontDepawnWhenHit = r_.Bool(v); });
        Optional(r_, value, "hide",
                 [&](const engine::Json& v) { shot.durationHide = r_.Number(v, 0.0f, kSeconds); });
        Optional(r_, value, "delay",
                 [&](const engine::Json& v) { shot.DelayMove = r_.Number(v, 0.0f, kSeconds); });
        Optional(r_, value, "aim",
                 [&](const engine::Json& v) { shot.targetMove = r_.Vector3(v, -kHuge, kHuge); });
        Optional(r_, value, "check", [&](const engine::Json& v) { shot.isCheckHit = r_.Bool(v); });
        Optional(r_, value, "atOpponent", [&](const engine::Json& v) { shot.isSpawnInNPC = r_.Bool(v); });
        Optional(r_, value, "firstHitEffects",
                 [&](const engine::Json& v) { shot.isSpawnEffectWhenFirstHit = r_.Bool(v); });
        Optional(r_, value, "lastHitEffects",
                 [&](const engine::Json& v) { shot.isSpawnEffectWhenLastHit = r_.Bool(v); });
        // Effects of a shot go through the same pool lookup as those of an entry.
        Items(r_, value, "effects", [&](const engine::Json& v) { shot.effectValues.push_back(Effect(v)); });
        return shot;
    }

    // Serves entries and shots alike, replacing the effect's name with its id from the pool. Being
    // in the shared sheet is not enough: the fighter must list the effect itself.
    game::EffectValue Effect(const engine::Json& value) {
        r_.Object(value, {"effect", "at"}, {"offset", "atOpponent"});
        game::EffectValue effect;
        Required(r_, value, "effect", [&](const engine::Json& v) {
            const std::string name = r_.Text(v);
            const auto id = poolIds_.find(name);
            // The dereference below relies on Fail not returning, since `id` would be the end
            // iterator.
            if (id == poolIds_.end()) r_.Fail("\"" + name + "\" is not in this fighter's pool");
            effect.id = id->second;
        });
        Required(r_, value, "at",
                 [&](const engine::Json& v) { effect.duration = r_.Number(v, 0.0f, kSeconds); });
        Optional(r_, value, "offset",
                 [&](const engine::Json& v) { effect.offset = r_.Vector3(v, -kHuge, kHuge); });
        Optional(r_, value, "atOpponent", [&](const engine::Json& v) { effect.isSpawnInNPC = r_.Bool(v); });
        return effect;
    }

    // Both references are borrowed, so the sheet reader and the shared sheet must outlive this
    // object.
    SheetReader& r_;
    const SharedSkillSheet& shared_;
    // Effect name to its id, counted from 1 in pool order; it also serves to detect duplicates.
    std::map<std::string, std::int32_t> poolIds_;
    SkillSheet* bullets_ = nullptr;  // the list whose shots are read
};

// Both numbers of a pair, time played and particle lifetime, share one range. "winter" and "timed"
// stay unset when absent, so a "timed" of 0 remains distinct from none at all.
EffectSheet ReadEffect(SheetReader& r, const engine::Json& value) {
    r.Object(value, {"plain"}, {"winter", "tint", "timed"});
    EffectSheet effect;
    Required(r, value, "plain", [&](const engine::Json& v) { effect.plain = r.Vector2(v, 0.0f, kSeconds); });
    Optional(r, value, "winter",
             [&](const engine::Json& v) { effect.winter = r.Vector2(v, 0.0f, kSeconds); });
    Optional(r, value, "tint", [&](const engine::Json& v) { effect.tint = r.Bool(v); });
    Optional(r, value, "timed", [&](const engine::Json& v) { effect.timed = r.Number(v, 0.0f, kSeconds); });
    return effect;
}

// All four members are required, so the defaults in DamageNumberSheet do not show through here.
// The duration must be above zero and there is at least one hop.
DamageNumberSheet ReadDamageNumber(SheetReader& r, const engine::Json& value) {
    r.Object(value, {"duration", "end", "hops", "power"});
    DamageNumberSheet number;
    Required(r, value, "duration",
             [&](const engine::Json& v) { number.duration = r.Number(v, 0.001f, kSeconds); });
    Required(r, value, "end", [&](const engine::Json& v) { number.end = r.Vector3(v, 0.0f, kHuge); });
    Required(r, value, "hops", [&](const engine::Json& v) { number.hops = r.Integer(v, 1, 100); });
    Required(r, value, "power", [&](const engine::Json& v) { number.power = r.Vector2(v, 0.0f, kHuge); });
    return number;
}

}  // namespace

SharedSkillSheet ReadSharedSkillSheet(const std::string& path, const std::string& file) {
    SheetReader r(file);
    const engine::Json root = ReadSheetFile(path, file);
    r.Object(root, {"effects"}, {"damageNumber", "hitSpark", "guard"});
    SharedSkillSheet sheet;
    // The effects must be filled before "hitSpark" and "guard" are read, because those are checked
    // against them.
    Required(r, root, "effects", [&](const engine::Json& v) {
        for (const auto& [name, effect] : r.Map(v).items()) {
            auto at = r.Enter(name);
            sheet.effects[name] = ReadEffect(r, effect);
        }
    });
    Optional(r, root, "damageNumber",
             [&](const engine::Json& v) { sheet.damageNumber = ReadDamageNumber(r, v); });
    // Both members follow the same rule, so each name is paired with the field it fills. The
    // pointers lead into `sheet` itself, and an absent member leaves its string empty.
    for (auto [member, target] : {std::pair{"hitSpark", &sheet.hitSpark}, std::pair{"guard", &sheet.guard}}) {
        Optional(r, root, member, [&](const engine::Json& v) {
            *target = r.Text(v);
            if (!sheet.effects.contains(*target)) r.Fail("no effect \"" + *target + "\"");
        });
    }
    return sheet;
}

FighterSkillSheet ReadFighterSkillSheet(const std::string& path, const std::string& file,
                                        const SharedSkillSheet& shared) {
    SheetReader r(file);
    const engine::Json root = ReadSheetFile(path, file);
    // The temporary reader lasts until the end of this statement. That is enough, because the
    // returned sheet holds names, numbers and ids but no pointer into the reader.
    return FighterSkillReader(r, shared).Read(root);
}

}  // namespace content
