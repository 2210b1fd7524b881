/*
 * Looks up hit definitions by hit index, through a map filled on the first call.
 */
#include "game/data/CharacterInfo.h"

namespace game {

const HitData* CharacterInfo::GetHitInfoData(HitDataIndexName id) const {
    if (!hitDataMapped_) {
        // Later entries overwrite earlier ones with the same index. Entries added to the list
        // afterwards are not found.
        for (size_t i = 0; i < HitDataList.size(); ++i) hitDataMapping[HitDataList[i].hitIndex] = i;
        hitDataMapped_ = true;
    }
    const auto found = hitDataMapping.find(id);
    return found == hitDataMapping.end() ? nullptr : &HitDataList[found->second];
}

}  // namespace game
