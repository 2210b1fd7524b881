#pragma once
// A map that keeps its keys in insertion order, for records whose saved form is two parallel lists
// {"_keys":[...],"_values":[...]}. Setting an existing key changes its value in place; removing a key
// keeps the order of the others. Lookups are linear: these maps hold tens of entries, not thousands.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

template <class K, class V>
class KeyValueMap {
public:
    using Entry = std::pair<K, V>;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    // The pairs in order, as Set would leave them one after the other (a repeated key keeps its
    // first place and takes its last value), without Set's search per pair: a map read from a file
    // may hold thousands of pairs.
    static KeyValueMap FromPairs(std::vector<Entry> pairs) {
        KeyValueMap map;
        if constexpr (requires(const K& key) { std::hash<K>{}(key); }) {
            std::unordered_map<K, std::size_t> place;
            place.reserve(pairs.size());
            map.entries_.reserve(pairs.size());
            for (Entry& pair : pairs) {
                const auto [it, added] = place.try_emplace(pair.first, map.entries_.size());
                if (added) {
                    map.entries_.push_back(std::move(pair));
                } else {
                    map.entries_[it->second].second = std::move(pair.second);
                }
            }
        } else {
            for (Entry& pair : pairs) map.Set(std::move(pair.first), std::move(pair.second));
        }
        return map;
    }

    V* Find(const K& key) {
        auto it = Position(key);
        return it == entries_.end() ? nullptr : &it->second;
    }
    const V* Find(const K& key) const { return const_cast<KeyValueMap*>(this)->Find(key); }

    // The value of `key`, or `fallback` when it is missing.
    V Get(const K& key, V fallback = V{}) const {
        const V* value = Find(key);
        return value ? *value : std::move(fallback);
    }

    void Set(K key, V value) {
        if (V* existing = Find(key)) {
            *existing = std::move(value);
            return;
        }
        entries_.emplace_back(std::move(key), std::move(value));
    }

    // The value of `key`, added at the end with a default value when missing.
    V& operator[](const K& key) {
        if (V* existing = Find(key)) return *existing;
        entries_.emplace_back(key, V{});
        return entries_.back().second;
    }

    bool Contains(const K& key) const { return Find(key) != nullptr; }

    // True when the key was there.
    bool Remove(const K& key) {
        auto it = Position(key);
        if (it == entries_.end()) return false;
        entries_.erase(it);
        return true;
    }

    void Clear() { entries_.clear(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    // Entries in insertion order; change values through Find, Set or operator[].
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    friend bool operator==(const KeyValueMap&, const KeyValueMap&) = default;

private:
    typename std::vector<Entry>::iterator Position(const K& key) {
        return std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
    }

    std::vector<Entry> entries_;
};

}  // namespace engine
