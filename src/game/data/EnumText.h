#pragma once
// Names of the game's enumerations, in both directions: the text of a value for what leaves the
// process (analytics, logs) and the value of a text for what comes in (spreadsheet cells).
//
// An enumeration opts in by specialising EnumTexts next to its declaration:
//
//   template <> struct EnumTexts<RewardType> {
//       static constexpr engine::EnumNameEntry<RewardType> kTable[] = {{RewardType::GOLD, "GOLD"}, ...};
//   };

#include <charconv>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/rt/EnumName.h"

namespace game {

template <class E>
struct EnumTexts;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumTexts<E>::kTable;
};

template <NamedEnum E>
std::span<const engine::EnumNameEntry<E>> EnumTable() {
    return std::span<const engine::EnumNameEntry<E>>(EnumTexts<E>::kTable);
}

// The member's name, spelled as declared; an undeclared value prints as its number.
template <NamedEnum E>
std::string ToString(E value) {
    return engine::EnumName(value, EnumTable<E>());
}

// A member by its exact name (case matters), or by the decimal number of a declared member. An
// undeclared number is refused: in a table it is a typo, not a value.
template <NamedEnum E>
std::optional<E> ParseEnumText(std::string_view text) {
    for (const auto& entry : EnumTable<E>()) {
        if (entry.name == text) return entry.value;
    }
    std::underlying_type_t<E> number{};
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, number);
    if (text.empty() || error != std::errc{} || rest != end) return std::nullopt;
    for (const auto& entry : EnumTable<E>()) {
        if (static_cast<std::underlying_type_t<E>>(entry.value) == number) return entry.value;
    }
    return std::nullopt;
}

}  // namespace game
