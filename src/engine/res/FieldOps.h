#pragma once
// What the resource module keeps per registered component type (ComponentRegistry::TypeInfo::fields):
// how to read its designer-set fields from a content file and how to copy them to a copy of the
// component. Both work through the fields the type declares with ENGINE_REFLECT.

#include "engine/io/Json.h"
#include "engine/res/ContentField.h"
#include "engine/res/FieldCopy.h"
#include "engine/scene/Component.h"

namespace engine {

struct FieldOps {
    // Reads a component's entry of a template ({"enabled": false, "<field>": value, ...}).
    void (*read)(Component& component, const Json& fields, ContentReader& reader);
    // Copies the declared fields; references into the copied tree follow `context`.
    void (*copy)(const Component& from, Component& to, const CopyContext& context);
    // Checks a component against the rest of its template once every field of the tree is read
    // (a reference then reaches a component whose own fields are in); null for a type with
    // nothing to check. A type opts in with `void OnContentLoaded(ContentReader&)`.
    void (*check)(Component& component, ContentReader& reader) = nullptr;
};

template <class T>
concept ChecksContent = requires(T& t, ContentReader& reader) {
    t.OnContentLoaded(reader);
};

// "enabled" is not a field: it sets the component's enabled flag.
inline constexpr const char* kEnabledKey = "enabled";

template <class T>
const FieldOps& FieldOpsFor() {
    static const FieldOps ops{
        [](Component& component, const Json& fields, ContentReader& reader) {
            if (!fields.is_object()) reader.WrongType(fields, "an object of fields");
            if (const Json* enabled = FindMember(fields, kEnabledKey)) {
                auto step = reader.Enter(kEnabledKey);
                bool value = true;
                ReadContent(*enabled, value, reader);
                component.SetEnabled(value);
            }
            ReadContentFields(fields, static_cast<T&>(component), reader, {kEnabledKey});
        },
        [](const Component& from, Component& to, const CopyContext& context) {
            if constexpr (Reflected<T>) {
                FieldCopy<T>::Copy(static_cast<const T&>(from), static_cast<T&>(to), context);
            }
        },
        ChecksContent<T> ? +[](Component& component, ContentReader& reader) {
            if constexpr (ChecksContent<T>) static_cast<T&>(component).OnContentLoaded(reader);
        } : nullptr,
    };
    return ops;
}

}  // namespace engine
