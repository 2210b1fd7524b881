#pragma once
// The short name of a C++ type, without namespaces: what the scene singletons name the objects they
// create ("[@GameManager]").

#include <string>
#include <string_view>
#include <typeinfo>

namespace brume {

// "game::GameManager" -> "GameManager"; "brume::Pool<game::Skill>" -> "Pool<game::Skill>" (only the
// outer name loses its namespace, as a type's own name would read).
std::string ShortTypeName(const std::type_info& type);

template <class T>
const std::string& ShortTypeName() {
    // A pure function of the type: computed once, never reset.
    static const std::string name = ShortTypeName(typeid(T));
    return name;
}

}  // namespace brume
