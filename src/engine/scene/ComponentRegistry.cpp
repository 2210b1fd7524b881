/*
 * Holds one heap-allocated entry per C++ type, created on first mention, so a class and its
 * methods may be registered in either order. Entries keep their address as the map grows, which
 * the by-name index relies on.
 */
#include "engine/scene/ComponentRegistry.h"

namespace engine {

ComponentRegistry& ComponentRegistry::Instance() {
    static ComponentRegistry registry;
    return registry;
}

ComponentRegistry::TypeInfo& ComponentRegistry::Entry(std::type_index type) {
    auto& slot = types_[type];
    if (!slot) {
        slot = std::make_unique<TypeInfo>();
        slot->type = type;
    }
    return *slot;
}

const ComponentRegistry::TypeInfo* ComponentRegistry::Find(std::type_index type) const {
    auto it = types_.find(type);
    return it == types_.end() ? nullptr : it->second.get();
}

const ComponentRegistry::TypeInfo* ComponentRegistry::FindByName(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second;
}

const ComponentRegistry::Method* ComponentRegistry::FindMethod(std::type_index type, std::string_view name) const {
    const std::string key(name);
    // Climbs towards the bases, so a derived method hides a base one of the same name.
    for (const TypeInfo* info = Find(type); info; info = Find(info->base)) {
        auto it = info->methods.find(key);
        if (it != info->methods.end()) return &it->second;
        if (info->base == typeid(void)) break;
    }
    return nullptr;
}

}  // namespace engine
