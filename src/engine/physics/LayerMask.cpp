/*
 * Answers layer names and indices from the table of the current context's physics module, so each
 * result follows the settings held there at the time of the call.
 */
#include "engine/physics/LayerMask.h"

#include "engine/io/Log.h"
#include "engine/physics/Physics2D.h"

namespace engine {

int LayerMask::NameToLayer(std::string_view name) { return Physics2D::Current().layers().NameToLayer(name); }

std::string LayerMask::LayerToName(int layer) { return Physics2D::Current().layers().LayerToName(layer); }

int LayerMask::GetMask(std::span<const std::string_view> names) {
    const Layers& layers = Physics2D::Current().layers();
    unsigned mask = 0;
    for (std::string_view name : names) {
        const int layer = layers.NameToLayer(name);
        if (layer < 0) {
            Log::Once(LogLevel::Warning, "LayerMask::GetMask: no layer named \"" + std::string(name) + "\"");
            continue;
        }
        // Layer 10 adds 1024; the unsigned shift lets layer 31 set the top bit, and a repeated
        // name changes nothing.
        mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

}  // namespace engine
