/*
 * Turns the runtime's encoded type name into readable text, then drops the qualifiers in front of
 * the outermost name.
 */
#include "framework/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace brume {
namespace {

std::string Demangled(const char* mangled) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence free as the deleter.
    std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && text ? std::string(text.get()) : std::string(mangled);
}

// The position just after the last "::" that is not inside template arguments.
std::size_t StartOfOwnName(std::string_view name) {
    // In "brume::Pool<game::Skill>" the "::" at index 5 sets start to 7; the later one sits at
    // depth 1 and is skipped.
    std::size_t start = 0;
    int depth = 0;
    for (std::size_t i = 0; i + 1 < name.size(); ++i) {
        if (name[i] == '<') ++depth;
        if (name[i] == '>') --depth;
        if (depth == 0 && name[i] == ':' && name[i + 1] == ':') start = i + 2;
    }
    return start;
}

}  // namespace

std::string ShortTypeName(const std::type_info& type) {
    const std::string full = Demangled(type.name());
    return full.substr(StartOfOwnName(full));
}

}  // namespace brume
