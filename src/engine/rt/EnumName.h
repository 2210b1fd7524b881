#pragma once
// Names of enum values for text that leaves the process (analytics, logs), from a table declared
// next to the enum:
//
//   constexpr EnumNameEntry<RewardType> kRewardTypeNames[] = {
//       {RewardType::Gold, "Gold"}, {RewardType::Gem, "Gem"}};
//   EnumName(RewardType::Gold, kRewardTypeNames)   // "Gold"
//
// A value missing from the table prints as its number, so a new or corrupt value still shows.

#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

template <class E>
struct EnumNameEntry {
    E value;
    std::string_view name;
};

template <class E>
requires std::is_enum_v<E> std::string EnumName(E value, std::span<const EnumNameEntry<E>> table) {
    for (const auto& entry : table) {
        if (entry.value == value) return std::string(entry.name);
    }
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

template <class E, std::size_t N>
requires std::is_enum_v<E> std::string EnumName(E value, const EnumNameEntry<E> (&table)[N]) {
    return EnumName(value, std::span<const EnumNameEntry<E>>(table));
}

}  // namespace engine
