#pragma once
// Typed parsing of one spreadsheet cell into one row field, in the invariant culture.
//
// Cell forms by field type:
//   integer, float          invariant numbers ("12", "-3", "0.25"); no group separators, no NaN
//   bool                    "true" or "false", any letter case
//   text                    the cell as it is
//   enumeration             a member's exact name ("GOLD") or a declared member's number ("0")
//   2- and 3-vector         "(x, y)" / "(x, y, z)"; the parentheses may be left out
//   record                  its fields in declared order, separated by ':' ("GOLD:100"); an empty
//                           part, and trailing parts left out, keep their fields' defaults
//   asset reference         its resource path ("Sprites/Avatar_1"); checked when the asset loads
//   list                    items separated by ';' ("GOLD:100;DICE:2", "0.1;0.2"); a list of texts
//                           drops empty items and every space inside an item
//
// A type that wants its own form specialises SheetCell<T> with
//   static std::optional<std::string> Parse(std::string_view text, T& out, SheetCellContext context);
// returning the problem, or nullopt when `out` took the value.

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/res/AssetRef.h"
#include "engine/res/ResourcePath.h"
#include "engine/rt/Reflect.h"
#include "engine/rt/TextForms.h"
#include "game/data/EnumText.h"

namespace game {

// Where a cell's text sits: a whole cell, one item of a list, or one part of a record. Lists and
// records cannot nest inside a record part or a list item of the same kind, since the separators
// would clash.
enum class SheetCellContext { Cell, ListItem, RecordPart };

template <class T>
struct SheetCell {
    static std::optional<std::string> Parse(std::string_view, T&, SheetCellContext) {
        return std::string("this column's type cannot be imported from a sheet");
    }
};

template <class T>
std::optional<std::string> ParseSheetCell(std::string_view text, T& out,
                                          SheetCellContext context = SheetCellContext::Cell) {
    return SheetCell<T>::Parse(text, out, context);
}

namespace detail {

inline std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// Splits at every `separator`, keeping empty items.
inline std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
    std::vector<std::string_view> items;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        items.push_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return items;
        start = end + 1;
    }
}

template <class T>
std::optional<std::string> ParseVectorParts(std::string_view text, float* parts, size_t count) {
    std::string cleaned;
    for (char c : text) {
        if (c != '(' && c != ')') cleaned += c;
    }
    const auto items = SplitAt(cleaned, ',');
    if (items.size() != count) {
        return Quoted(text) + " is not a vector of " + std::to_string(count) + " numbers";
    }
    for (size_t i = 0; i < count; ++i) {
        const auto value = engine::ParseFloat(items[i]);
        if (!value || !std::isfinite(*value)) return Quoted(text) + " is not a vector of numbers";
        parts[i] = *value;
    }
    return std::nullopt;
}

}  // namespace detail

template <>
struct SheetCell<std::string> {
    static std::optional<std::string> Parse(std::string_view text, std::string& out, SheetCellContext) {
        out = std::string(text);
        return std::nullopt;
    }
};

template <>
struct SheetCell<bool> {
    static std::optional<std::string> Parse(std::string_view text, bool& out, SheetCellContext) {
        const std::string word = engine::ToLower(text);
        if (word == "true") {
            out = true;
        } else if (word == "false") {
            out = false;
        } else {
            return detail::Quoted(text) + " is not true or false";
        }
        return std::nullopt;
    }
};

template <>
struct SheetCell<std::int32_t> {
    static std::optional<std::string> Parse(std::string_view text, std::int32_t& out, SheetCellContext) {
        const auto value = engine::ParseInt32(text);
        if (!value) return detail::Quoted(text) + " is not a 32-bit integer";
        out = *value;
        return std::nullopt;
    }
};

template <>
struct SheetCell<std::int64_t> {
    static std::optional<std::string> Parse(std::string_view text, std::int64_t& out, SheetCellContext) {
        const auto value = engine::ParseInt64(text);
        if (!value) return detail::Quoted(text) + " is not a 64-bit integer";
        out = *value;
        return std::nullopt;
    }
};

template <>
struct SheetCell<float> {
    static std::optional<std::string> Parse(std::string_view text, float& out, SheetCellContext) {
        const auto value = engine::ParseFloat(text);
        if (!value || !std::isfinite(*value)) return detail::Quoted(text) + " is not a number";
        out = *value;
        return std::nullopt;
    }
};

template <>
struct SheetCell<engine::Vector2> {
    static std::optional<std::string> Parse(std::string_view text, engine::Vector2& out, SheetCellContext) {
        float parts[2];
        if (auto problem = detail::ParseVectorParts<engine::Vector2>(text, parts, 2)) return problem;
        out = {parts[0], parts[1]};
        return std::nullopt;
    }
};

template <>
struct SheetCell<engine::Vector3> {
    static std::optional<std::string> Parse(std::string_view text, engine::Vector3& out, SheetCellContext) {
        float parts[3];
        if (auto problem = detail::ParseVectorParts<engine::Vector3>(text, parts, 3)) return problem;
        out = {parts[0], parts[1], parts[2]};
        return std::nullopt;
    }
};

template <NamedEnum E>
struct SheetCell<E> {
    static std::optional<std::string> Parse(std::string_view text, E& out, SheetCellContext) {
        const auto value = ParseEnumText<E>(text);
        if (!value) return detail::Quoted(text) + " is not a member of its enumeration";
        out = *value;
        return std::nullopt;
    }
};

// The reference keeps only the path: the importer writes it out, and loading the table resolves it.
template <class T>
struct SheetCell<engine::AssetRef<T>> {
    static std::optional<std::string> Parse(std::string_view text, engine::AssetRef<T>& out,
                                            SheetCellContext) {
        if (auto problem = engine::ResourcePathProblem(text)) return detail::Quoted(text) + ": " + *problem;
        out = engine::AssetRef<T>(nullptr, std::string(text));
        return std::nullopt;
    }
};

template <engine::Reflected R>
struct SheetCell<R> {
    static std::optional<std::string> Parse(std::string_view text, R& out, SheetCellContext context) {
        if (context == SheetCellContext::RecordPart)
            return std::string("a record cannot sit inside a record");
        const auto parts = detail::SplitAt(text, ':');
        size_t fieldCount = 0;
        engine::ForEachField(out, [&](const char*, auto&) { ++fieldCount; });
        if (parts.size() > fieldCount) {
            return detail::Quoted(text) + " has " + std::to_string(parts.size()) + " parts; the record has " +
                   std::to_string(fieldCount) + " fields";
        }
        R taken = out;
        std::optional<std::string> problem;
        size_t index = 0;
        engine::ForEachField(taken, [&](const char* name, auto& field) {
            const size_t position = index++;
            if (problem || position >= parts.size() || parts[position].empty()) return;
            if (auto failed = ParseSheetCell(parts[position], field, SheetCellContext::RecordPart)) {
                problem = "field '" + std::string(name) + "' of " + detail::Quoted(text) + ": " + *failed;
            }
        });
        if (problem) return problem;
        out = std::move(taken);
        return std::nullopt;
    }
};

template <class T>
struct SheetCell<std::vector<T>> {
    static std::optional<std::string> Parse(std::string_view text, std::vector<T>& out,
                                            SheetCellContext context) {
        if (context != SheetCellContext::Cell)
            return std::string("a list cannot sit inside a list or a record");
        std::vector<T> items;
        for (std::string_view item : detail::SplitAt(text, ';')) {
            if constexpr (std::is_same_v<T, std::string>) {
                std::string name;
                for (char c : item) {
                    if (c != ' ') name += c;
                }
                if (!name.empty()) items.push_back(std::move(name));
            } else {
                T value{};
                if (auto problem = ParseSheetCell(item, value, SheetCellContext::ListItem)) {
                    return "item " + std::to_string(items.size() + 1) + ": " + *problem;
                }
                items.push_back(std::move(value));
            }
        }
        out = std::move(items);
        return std::nullopt;
    }
};

}  // namespace game
