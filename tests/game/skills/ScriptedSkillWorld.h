#pragma once
// What the tests of scripted actions and of the scripted ultimates add to the skill world: action
// lists written as JSON from kinds and parameter names, a phased skill template around them, pool
// lists for the spawns, and a frame of any length.
//
//   ScriptedSkillWorld w;
//   w.AddPhased("Skills/Ulti", Actions({Act("anim_self", {{"name_anim", "Cast"}})}), {});
//   auto* skill = w.Fire<PhaseSkillControl>("Skills/Ulti", {});

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/shell/PoolManager.h"
#include "game/skills/SkillActionList.h"
#include "game/skills/SkillWorld.h"

namespace game::skill_world {

// One action: its kind and its (parameter, value) pairs, by name.
inline std::string Act(std::string_view kind,
                       const std::vector<std::pair<std::string_view, std::string>>& params = {}) {
    const std::optional<ACTION> action = ParseEnumText<ACTION>(kind);
    std::string text =
        R"({"ActionName": )" + std::to_string(static_cast<int>(action.value())) + R"(, "actionData": [)";
    bool first = true;
    for (const auto& [key, value] : params) {
        const std::optional<PARAM> param = ParseEnumText<PARAM>(key);
        text += std::string(first ? "" : ", ") + R"({"Param": )" +
                std::to_string(static_cast<int>(param.value())) + R"(, "value": ")" + value + R"("})";
        first = false;
    }
    return text + "]}";
}

// An action list of those actions.
inline std::string Actions(const std::vector<std::string>& actions) {
    std::string text = R"({"Actions": [)";
    for (size_t i = 0; i < actions.size(); ++i) text += (i ? ", " : "") + actions[i];
    return text + "]}";
}

class ScriptedSkillWorld : public SkillWorld {
public:
    // A phased skill: its global list and one list per phase (JSON lists), and `more` fields.
    void AddPhased(const std::string& path, const std::string& global, const std::vector<std::string>& phases,
                   const std::string& more = "", const std::string& component = "PhaseSkillControl") {
        std::string list = "[";
        for (size_t i = 0; i < phases.size(); ++i) list += (i ? ", " : "") + phases[i];
        list += "]";
        AddTemplate(path, R"({")" + component + R"(": {"GlobalAction": )" + global + R"(, "ActionList": )" +
                              list + more + "}}");
    }
    // Entry `id` of `fighter`'s pool list holds `count` copies of the template at `path`.
    void Pool(const BaseCharacter* fighter, int id, const std::string& path, int count = 2) {
        pools[fighter->CharacterId()].push_back(IntPoolData{id, Load(path), count});
        PoolManager::I()->CacheCharacterData(fighter->CharacterId(), pools[fighter->CharacterId()]);
    }
    // Puts `fighter` in its real ultimate state with the template at `path` as its ultimate, and
    // answers the skill object the state made (null when it made none).
    template <class T>
    T* EnterUltimate(BaseCharacter* fighter, const std::string& path) {
        // Both fighters' assets are the test's own; the ultimate is set on them as designers would.
        const_cast<CharacterInfo*>(fighter->animInfo())->ultiMoveData = Load(path);
        fighter->ultimateSkillState->LoadData();
        fighter->SetMP(fighter->maxMP());
        fighter->ChangeState(fighter->ultimateSkillState.get());
        T* made = nullptr;
        for (T* skill : engine::FindObjectsOfType<T>()) {
            if (skill->owner() == fighter && skill->IsStarted()) made = skill;
        }
        return made;
    }
    // Frames of `seconds` each (exact binary fractions keep the clocks exact).
    void Steps(int n, double seconds) { harness().RunFrames(n, seconds); }

    std::map<int, std::vector<IntPoolData>> pools;
};

}  // namespace game::skill_world
