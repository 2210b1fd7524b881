#pragma once
// Per-class type information without reflection: a registered name, a factory, the base class and
// the methods that can be called by name (fighter events, clip events, scripted actions). The
// template loader adds its field operations to the same entry.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

struct FieldOps;  // defined by the resource module

class ComponentRegistry {
public:
    using Method = std::function<void(Component&, const MethodArg&)>;

    struct TypeInfo {
        std::string name;
        std::type_index type = typeid(void);
        std::type_index base = typeid(void);  // typeid(void) when the base is not registered
        std::function<std::unique_ptr<Component>()> factory;
        std::unordered_map<std::string, Method> methods;
        const FieldOps* fields = nullptr;
    };

    static ComponentRegistry& Instance();

    template <class T, class Base = void>
    TypeInfo& Register(std::string name) {
        TypeInfo& info = Entry(typeid(T));
        info.name = std::move(name);
        info.type = typeid(T);
        info.base = typeid(Base);
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            info.factory = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
        }
        byName_[info.name] = &info;
        return info;
    }

    template <class T>
    void AddMethod(const std::string& name, void (T::*method)()) {
        Entry(typeid(T)).methods[name] = [method](Component& c, const MethodArg&) {
            (static_cast<T&>(c).*method)();
        };
    }
    template <class T, class Arg>
    void AddMethod(const std::string& name, void (T::*method)(Arg)) {
        using Plain = std::remove_cvref_t<Arg>;
        Entry(typeid(T)).methods[name] = [method](Component& c, const MethodArg& arg) {
            if (const Plain* value = std::get_if<Plain>(&arg)) {
                (static_cast<T&>(c).*method)(*value);
            } else {
                (static_cast<T&>(c).*method)(Plain{});
            }
        };
    }

    const TypeInfo* Find(std::type_index type) const;
    const TypeInfo* FindByName(std::string_view name) const;
    // The method of the class or its nearest registered base, or nullptr.
    const Method* FindMethod(std::type_index type, std::string_view name) const;
    TypeInfo& Entry(std::type_index type);

private:
    std::unordered_map<std::type_index, std::unique_ptr<TypeInfo>> types_;
    std::unordered_map<std::string, TypeInfo*> byName_;
};

}  // namespace engine
