#pragma once
// One fight in a booted game, played through the game's own screens: the battle tutorial marked
// done, the fighter slots filled as the main menu fills them and the pre-battle screen pushed, which
// loads the arena and the battle and hands over to the battle screen; its start sequence releases
// the fighters, its timer brings double damage 30 s after FIGHT, and the fight ends when its
// knock-out pushes the win or the lose popup. The player's side is driven through the touch
// controls by the scripted-input driver, the opponent by the game's own computer opponent.
//
//   HeadlessFight fight(boot.runtime(), {.p1 = 1, .p2 = 2, .arena = 0, .seed = 7});
//   fight.Load();
//   const FightResult result = fight.Run();
//   fight.Unload();
//
// The random source is seeded with the fight's seed when the load begins, and the state digest's
// chain runs from then to the knock-out, so the hash depends on the fighters, the arena, the seed
// and the profile (skins, story progress, boosters), not on what the run did before the fight.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/rt/MulticastDelegate.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Runtime.h"
#include "game/battle/BaseCharacter.h"

namespace duel {

class ScriptedInputDriver;

struct FightSetup {
    int p1 = 0;  // fighter ids of the player's and the opponent's side
    int p2 = 0;
    int arena = 0;  // row of the arena table
    std::uint64_t seed = 1;
    int timeLimitFrames = 10 * 60 * 60;  // ten minutes of game time without a knock-out is an error
};

struct FightResult {
    int winner = 0;   // 1: the player's side, 2: the opponent's
    int koFrame = 0;  // frames from the release to the knock-out, that frame included
    std::uint64_t hash = 0;
    // The digest chain after every 60th frame from the start of the load, so that two runs that
    // differ can be told where they began to.
    std::vector<std::uint64_t> checkpoints;
};

class HeadlessFight {
public:
    static constexpr int kCheckpointEvery = 60;
    // The battle screen's double damage comes 30 seconds of game time after FIGHT, at the end of
    // that frame.
    static constexpr int kDoubleDamageFrame = 30 * 60;

    // Checks the fighters and the arena against the tables; throws RunError with the one-line
    // reason when one is not there.
    HeadlessFight(engine::Runtime& runtime, FightSetup setup);
    ~HeadlessFight();
    HeadlessFight(const HeadlessFight&) = delete;
    HeadlessFight& operator=(const HeadlessFight&) = delete;

    // Pushes the pre-battle screen and runs until it has handed over to the battle screen; throws
    // RunError when the arena or the battle does not load.
    void Load();
    // Starts the fight and runs it to the knock-out, calling `afterFrame` after every frame of it;
    // throws RunError when the setup's time limit passes without one.
    FightResult Run(const std::function<void(int frame)>& afterFrame = {});
    // The same in pieces: the battle screen's start sequence up to the release, then one frame of
    // the fight per Step until it answers false (the result popup pushed), then the result.
    void Start();
    bool Step();
    FightResult Result() const;
    // Leaves the fight as the result popups do: back to the main menu, the battle unloaded and the
    // arena scene gone.
    void Unload();

    game::BaseCharacter* player() const { return player_.get(); }
    game::BaseCharacter* opponent() const { return opponent_.get(); }
    const std::string& playerName() const { return playerName_; }
    const std::string& opponentName() const { return opponentName_; }

private:
    void Tick();
    void RunFor(double seconds);
    void RunUntil(const std::function<bool()>& done, int limitFrames, const char* what);
    void PlaceArena();
    void RestoreArena();
    void OnEndBattle();

    engine::Runtime& runtime_;
    FightSetup setup_;
    std::string playerName_;
    std::string opponentName_;
    std::optional<std::int32_t> savedMiniMap_;  // the profile's arena, given back at the unload or the end
    engine::Ref<game::BaseCharacter> player_;
    engine::Ref<game::BaseCharacter> opponent_;
    std::unique_ptr<ScriptedInputDriver> driver_;
    int frame_ = 0;            // frames of the fight so far
    bool knockedOut_ = false;  // the battle screen's end event came
    int koFrame_ = 0;
    int winner_ = 0;  // set by the result popup's push
    engine::SubscriptionToken pushed_;
    std::vector<std::uint64_t> checkpoints_;
};

}  // namespace duel
