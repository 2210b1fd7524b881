#pragma once
// Classes with static state register a reset here; every new engine context runs them all, so it
// starts as a fresh launch (statics at their class defaults, singletons empty).
//
//   ENGINE_STATIC_RESET([] { GameManager::P1FighterID = {-1}; });

namespace engine {

using StaticResetFn = void (*)();

void RegisterStaticReset(StaticResetFn fn);
void RunStaticResets();

struct StaticResetRegistration {
    explicit StaticResetRegistration(StaticResetFn fn) { RegisterStaticReset(fn); }
};

}  // namespace engine

#define ENGINE_CONCAT_INNER(a, b) a##b
#define ENGINE_CONCAT(a, b) ENGINE_CONCAT_INNER(a, b)
#define ENGINE_STATIC_RESET(fn) \
    static const ::engine::StaticResetRegistration ENGINE_CONCAT(engineStaticReset_, __LINE__) { fn }
