#include "game/battle/AIControl.h"

#include "engine/scene/SceneObject.h"
#include "game/battle/NpcControl.h"
#include "game/data/ConfigDataManager.h"

namespace game {

void AIControl::InitData() {
    _mTrans = &transform();
    _parent = GetComponentInParent<NpcControl>();
    const CharacterInfo* anim = _parent ? _parent->animInfo() : nullptr;
    _maxAtkCombo = anim ? static_cast<float>(anim->comboAtkAnim.size()) : 0.0f;
    _currentTask = TaskIndex::None;
    _aiParam = ConfigDataManager::configAI ? ConfigDataManager::configAI->GetRecord(0) : nullptr;
    mDelayThink = -1.0f;
}

}  // namespace game
