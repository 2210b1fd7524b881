#pragma once
// Registers the game data's asset kinds (the fifteen tables, the fighters' battle assets) under the
// names their content files give in "type". Safe to call more than once.

namespace game {

void RegisterDataAssetTypes();

}  // namespace game
