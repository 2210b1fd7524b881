#pragma once
// Field reflection declared next to the fields: one list serves the record serialiser, template
// loading, instantiate (copy and reference remapping) and anything else that walks fields.
//
//   struct RewardData {
//       RewardType _Type = RewardType::None;
//       int _Amount = 0;
//       ENGINE_REFLECT(_Type, _Amount)
//   };
//
// A derived class lists only its own fields: ENGINE_REFLECT_DERIVED(Base, a, b).
// A field whose saved name is not a C++ identifier gets a hand-written Reflect:
//   template <class V> void Reflect(V& v) { v("default", default_); }
// A visitor is any callable taking (const char* name, Field& field).

#include <type_traits>
#include <utility>

#define ENGINE_PARENS ()
#define ENGINE_EXPAND(...) ENGINE_EXPAND4(ENGINE_EXPAND4(ENGINE_EXPAND4(ENGINE_EXPAND4(__VA_ARGS__))))
#define ENGINE_EXPAND4(...) ENGINE_EXPAND3(ENGINE_EXPAND3(ENGINE_EXPAND3(ENGINE_EXPAND3(__VA_ARGS__))))
#define ENGINE_EXPAND3(...) ENGINE_EXPAND2(ENGINE_EXPAND2(ENGINE_EXPAND2(ENGINE_EXPAND2(__VA_ARGS__))))
#define ENGINE_EXPAND2(...) ENGINE_EXPAND1(ENGINE_EXPAND1(ENGINE_EXPAND1(ENGINE_EXPAND1(__VA_ARGS__))))
#define ENGINE_EXPAND1(...) __VA_ARGS__
#define ENGINE_FOR_EACH(macro, ...) __VA_OPT__(ENGINE_EXPAND(ENGINE_FOR_EACH_HELPER(macro, __VA_ARGS__)))
#define ENGINE_FOR_EACH_HELPER(macro, a1, ...) \
    macro(a1) __VA_OPT__(ENGINE_FOR_EACH_AGAIN ENGINE_PARENS(macro, __VA_ARGS__))
#define ENGINE_FOR_EACH_AGAIN() ENGINE_FOR_EACH_HELPER

#define ENGINE_REFLECT_ONE(field) v(#field, field);

#define ENGINE_REFLECT(...)                                  \
    template <class EngineVisitor>                           \
    void Reflect(EngineVisitor& v) {                         \
        ENGINE_FOR_EACH(ENGINE_REFLECT_ONE, __VA_ARGS__)     \
    }

#define ENGINE_REFLECT_DERIVED(Base, ...)                    \
    template <class EngineVisitor>                           \
    void Reflect(EngineVisitor& v) {                         \
        Base::Reflect(v);                                    \
        ENGINE_FOR_EACH(ENGINE_REFLECT_ONE, __VA_ARGS__)     \
    }

namespace engine {

namespace detail {
struct ReflectProbe {
    template <class F>
    void operator()(const char*, F&) {}
};
}  // namespace detail

// True for types that declare their fields with ENGINE_REFLECT.
template <class T>
concept Reflected = requires(T& t, detail::ReflectProbe& v) { t.Reflect(v); };

// Visits every declared field of a record; a const record is visited read-only by convention.
template <class T, class V>
void ForEachField(T& record, V&& visitor) {
    record.Reflect(visitor);
}
template <class T, class V>
void ForEachField(const T& record, V&& visitor) {
    const_cast<T&>(record).Reflect(visitor);
}

}  // namespace engine
