/*
 * Runs resets in registration order; the function-local list is built on first use, even during
 * static initialisation.
 */
#include "engine/scene/StaticReset.h"

#include <vector>

namespace engine {
namespace {

std::vector<StaticResetFn>& Resets() {
    static std::vector<StaticResetFn> resets;
    return resets;
}

}  // namespace

void RegisterStaticReset(StaticResetFn fn) { Resets().push_back(fn); }

void RunStaticResets() {
    for (StaticResetFn fn : Resets()) fn();
}

}  // namespace engine
