/*
 * Plays one fight between two chosen fighters and prints its result, with an optional trace of
 * what changed in each frame. The game is booted to the main menu first, then the fight is loaded,
 * run and unloaded, and the game is left so that it saves. The trace compares each fighter with a
 * snapshot from the previous frame, so it needs no hooks in the battle code. Trace lines appear as
 * the fight runs, while the result line waits until the save has been checked.
 */
#include "app/FightCommand.h"

#include <fmt/format.h>

#include <memory>
#include <optional>
#include <string>

#include "app/GameBoot.h"
#include "app/HeadlessFight.h"
#include "engine/rt/StateDigest.h"
#include "game/battle/BaseCharacter.h"

namespace duel {
namespace {

// The dead state and the combo steps are recognised by object, before the ID is looked at. Combo
// steps are numbered from 1, so a match at index 1 gives "AtkCombo2".
std::string StateName(const game::BaseCharacter& fighter) {
    const game::BasicState* state = fighter.currentState;
    if (state == nullptr) return "none";
    if (state == fighter.deadState.get()) return "Dead";
    for (size_t i = 0; i < fighter.atkComboState.size(); ++i) {
        if (state == fighter.atkComboState[i].get()) return fmt::format("AtkCombo{}", i + 1);
    }
    switch (state->ID()) {
        case game::StateID::NullStateID:
            return "Null";
        case game::StateID::IdleStateID:
            return "Idle";
        case game::StateID::MoveStateID:
            return "Move";
        case game::StateID::BlockStateID:
            return "Block";
        case game::StateID::NormalSkillStateID:
            return "NormalSkill";
        case game::StateID::UltimateSkillStateID:
            return "UltimateSkill";
        case game::StateID::HittedStateID:
            return "Hitted";
        default:
            return fmt::format("State{}", static_cast<int>(state->ID()));
    }
}

// One line per state change and per landed hit, as seen after each frame.
class FightTrace {
public:
    // Takes the first snapshot at once, so the fight must already be loaded: both fighters are
    // dereferenced here.
    FightTrace(const HeadlessFight& fight, std::ostream& out) : out_(out) {
        sides_[0].tag = "p1";
        sides_[0].name = fight.playerName();
        sides_[0].fighter = fight.player();
        sides_[1].tag = "p2";
        sides_[1].name = fight.opponentName();
        sides_[1].fighter = fight.opponent();
        for (Side& side : sides_) Remember(side);
    }

    void AfterFrame(int frame) {
        for (Side& side : sides_) {
            const game::BaseCharacter* fighter = side.fighter;
            const std::string state = StateName(*fighter);
            // Compares state objects, not names. A state left and entered again within one frame
            // gives no line.
            if (fighter->currentState != side.state) {
                out_ << fmt::format("frame {}: {} {} {} -> {}\n", frame, side.tag, side.name, side.stateName,
                                    state);
            }
            // The hit count belongs to the fighter who was struck, so the attacker is the other
            // side. If p2 goes from 4 to 6 hits and from 100 to 70 HP, the line says p1 hits p2 2
            // times for 30 damage with 70 HP left. Damage is the net HP change over the frame.
            const int hits = fighter->TotalHits() - side.hits;
            if (hits > 0) {
                const Side& attacker = &side == &sides_[0] ? sides_[1] : sides_[0];
                out_ << fmt::format("frame {}: {} {} hits {} {}{}: {} damage, {} HP left\n", frame,
                                    attacker.tag, attacker.name, side.tag, side.name,
                                    hits > 1 ? fmt::format(" {} times", hits) : "", side.hp - fighter->HP(),
                                    fighter->HP());
            }
            // Must follow both checks, which need the old values.
            Remember(side);
        }
    }

private:
    struct Side {
        const char* tag = "";
        std::string name;
        const game::BaseCharacter* fighter = nullptr;
        const game::BasicState* state = nullptr;
        std::string stateName;
        int hits = 0;
        int hp = 0;
    };
    static void Remember(Side& side) {
        side.state = side.fighter->currentState;
        side.stateName = StateName(*side.fighter);
        side.hits = side.fighter->TotalHits();
        side.hp = side.fighter->HP();
    }

    std::ostream& out_;
    Side sides_[2];
};

// The names are handed back through references because the fight object that holds them is gone
// when this returns.
FightResult PlayFight(GameBoot& boot, const FightOptions& options, std::ostream& out, std::string& playerName,
                      std::string& opponentName) {
    const FightSetup setup{options.p1, options.p2, options.arena, options.run.randomSeed()};
    HeadlessFight fight(boot.runtime(), setup);
    playerName = fight.playerName();
    opponentName = fight.opponentName();
    fight.Load();
    // Built only after Load, which is what sets the two fighters.
    std::optional<FightTrace> trace;
    if (options.trace) trace.emplace(fight, out);
    const FightResult result = fight.Run([&](int frame) {
        if (trace) trace->AfterFrame(frame);
    });
    fight.Unload();
    return result;
}

}  // namespace

int RunFight(const FightOptions& options, std::ostream& out, std::ostream& err) {
    LogToStandardError();
    try {
        GameBoot boot(options.run);
        std::string playerName;
        std::string opponentName;
        FightResult result;
        try {
            boot.BootToMainMenu();
            // Has to follow the boot, since the fight's constructor looks up the fighter ids and
            // the arena in the game's tables.
            result = PlayFight(boot, options, out, playerName, opponentName);
        } catch (const RunError&) {
            boot.Leave();
            throw;
        }
        boot.Leave();
        // Checked before the result is printed, so a fight whose save failed ends with an error
        // and no result line.
        if (const std::optional<std::string> saveError = boot.ExitSaveError()) throw RunError(*saveError);
        out << fmt::format("fight: {} vs {} in arena {}: p{} wins by KO at frame {}, hash {}\n", playerName,
                           opponentName, options.arena, result.winner, result.koFrame,
                           engine::StateDigest::ToHex(result.hash));
        return 0;
    } catch (const std::exception& e) {
        err << "duel fight: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace duel
