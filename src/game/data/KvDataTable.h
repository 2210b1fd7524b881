#pragma once
// The keyed table: a data asset holding a list of rows and the name of the row field that is its
// key. Every configuration table and every fighter's power table is one.
//
//   const ConfigFighterRecord* row = ConfigDataManager::configFighter->GetRecord(8);
//
// The key field is found by name, through the row's declared field list, on the first search and
// kept for the table's life. A search value must be of the key field's type (an integer for an
// integer key, the enumeration itself for an enumeration key, text for a text key); any other
// combination, or a key name that names no field, is a programming error and throws.

#include <compare>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/res/Asset.h"
#include "engine/res/ContentReader.h"
#include "engine/rt/Reflect.h"

namespace game {

namespace detail {

template <class T>
concept KeyInteger = std::is_integral_v<T> && !std::is_same_v<T, bool>;

template <class T>
concept KeyText = std::is_convertible_v<const T&, std::string_view>;

// How a row's key compares with a search value; throws when the two cannot be compared.
template <class Field, class Value>
std::weak_ordering CompareKey(const Field& field, const Value& value, const std::string& keyName) {
    if constexpr (KeyInteger<Field> && KeyInteger<Value>) {
        if (std::cmp_less(field, value)) return std::weak_ordering::less;
        if (std::cmp_greater(field, value)) return std::weak_ordering::greater;
        return std::weak_ordering::equivalent;
    } else if constexpr (std::is_enum_v<Field> && std::is_same_v<Field, Value>) {
        using U = std::underlying_type_t<Field>;
        return static_cast<U>(field) <=> static_cast<U>(value);
    } else if constexpr (std::is_same_v<Field, std::string> && KeyText<Value>) {
        return std::string_view(field) <=> std::string_view(value);
    } else if constexpr (std::is_floating_point_v<Field> && std::is_same_v<Field, Value>) {
        const auto order = field <=> value;
        if (order == std::partial_ordering::unordered) {
            throw std::invalid_argument("key '" + keyName + "' holds a value that cannot be compared");
        }
        return order == std::partial_ordering::less      ? std::weak_ordering::less
               : order == std::partial_ordering::greater ? std::weak_ordering::greater
                                                         : std::weak_ordering::equivalent;
    } else {
        (void)field;
        (void)value;
        throw std::invalid_argument("key '" + keyName + "' cannot be compared with a value of this type");
    }
}

}  // namespace detail

template <class TRecord>
class KvDataTable : public engine::Asset {
public:
    // The rows in asset order.
    std::vector<TRecord> records;
    // The name of the TRecord field that is the key.
    std::string primaryKeyName;

    // The first row, from row 0, whose key equals `value`; null when none.
    template <class K>
    TRecord* GetRecord(const K& value) {
        const int index = GetRecordIndex(value);
        return index < 0 ? nullptr : &records[static_cast<size_t>(index)];
    }
    template <class K>
    const TRecord* GetRecord(const K& value) const {
        return const_cast<KvDataTable*>(this)->GetRecord(value);
    }

    // The index of that row; -1 when none.
    template <class K>
    int GetRecordIndex(const K& value) const {
        return NormalSearch(0, rowCount(), value);
    }

    // Every row whose key equals `value`, for rows sorted by key: the rows below a binary-search hit
    // (nearest first), then the hit and the rows above it. Empty when none.
    template <class K>
    std::vector<const TRecord*> GetRecords(const K& value) const {
        std::vector<const TRecord*> found;
        const int hit = BinarySearch(0, rowCount(), value);
        if (hit < 0) return found;
        for (int p = hit - 1; p >= 0 && KeyOrder(p, value) == 0; --p) found.push_back(&records[p]);
        for (int p = hit; p < rowCount() && KeyOrder(p, value) == 0; ++p) found.push_back(&records[p]);
        return found;
    }

    // The first matching row among the `length` rows from `index`; -1 when none.
    template <class K>
    int NormalSearch(int index, int length, const K& value) const {
        CheckRange(index, length);
        ResolveKey();
        for (int p = index; p < index + length; ++p) {
            if (KeyOrder(p, value) == 0) return p;
        }
        return -1;
    }

    // A matching row among the `length` rows from `index`, which must be sorted ascending by key;
    // the bitwise complement of the insertion point when none.
    template <class K>
    int BinarySearch(int index, int length, const K& value) const {
        CheckRange(index, length);
        ResolveKey();
        int low = index;
        int high = index + length - 1;
        while (low <= high) {
            const int mid = low + (high - low) / 2;
            const auto order = KeyOrder(mid, value);
            if (order == 0) return mid;
            if (order > 0) {
                high = mid - 1;
            } else {
                low = mid + 1;
            }
        }
        return ~low;
    }

    int rowCount() const { return static_cast<int>(records.size()); }

    // A key name that names no field is a content error, found when the asset loads rather than at
    // the first lookup in the middle of a fight.
    void OnLoaded(engine::ContentReader& reader) override {
        try {
            ResolveKey();
        } catch (const std::invalid_argument& error) {
            auto step = reader.Enter("primaryKeyName");
            reader.Fail(error.what());
        }
    }

    ENGINE_REFLECT(records, primaryKeyName)

private:
    static constexpr int kUnresolved = -1;

    void CheckRange(int index, int length) const {
        if (index < 0) throw std::out_of_range("index is less than the lower bound of array.");
        if (length < 0) throw std::out_of_range("Value has to be >= 0.");
        if (static_cast<long long>(index) + length > rowCount()) {
            throw std::invalid_argument("index and length do not specify a valid range in array.");
        }
    }

    // Finds the position of the key field in TRecord's declared fields, once.
    void ResolveKey() const {
        if (primaryKeyInfo_ != kUnresolved) return;
        TRecord probe{};
        int position = 0;
        int found = kUnresolved;
        engine::ForEachField(probe, [&](const char* name, auto&) {
            if (found == kUnresolved && primaryKeyName == name) found = position;
            ++position;
        });
        if (found == kUnresolved) {
            throw std::invalid_argument("the table's key '" + primaryKeyName +
                                        "' names no field of its rows");
        }
        primaryKeyInfo_ = found;
    }

    // How row p's key compares with `value`.
    template <class K>
    std::weak_ordering KeyOrder(int p, const K& value) const {
        std::weak_ordering order = std::weak_ordering::equivalent;
        int position = 0;
        engine::ForEachField(records[static_cast<size_t>(p)], [&](const char*, const auto& field) {
            if (position++ == primaryKeyInfo_) order = detail::CompareKey(field, value, primaryKeyName);
        });
        return order;
    }

    // Run-time cache of the key field's position; never stored.
    mutable int primaryKeyInfo_ = kUnresolved;
};

}  // namespace game
