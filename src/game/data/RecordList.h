#pragma once
// A list of saved records whose elements keep their address for as long as they are in the list.
// The profile hands out references to a fighter's progress entry while other calls may append new
// entries; in a plain vector such a reference would dangle after the next append.
//
//   RecordList<CharacterSaveInfo> progress;
//   CharacterSaveInfo& first = progress.Add(CharacterSaveInfo(8, 0, 0, 0));
//   progress.Add(CharacterSaveInfo(9, 0, 0, 0));   // `first` is still valid
//
// Saved exactly as a JSON array of the records, like a vector.

#include <cstddef>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "engine/io/RecordJson.h"

namespace game {

template <class T>
class RecordList {
    using Storage = std::vector<std::unique_ptr<T>>;

    template <class Base, class Element>
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = Element*;
        using reference = Element&;

        Iterator() = default;
        explicit Iterator(Base at) : at_(at) {}
        reference operator*() const { return **at_; }
        pointer operator->() const { return at_->get(); }
        Iterator& operator++() {
            ++at_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++at_;
            return before;
        }
        friend bool operator==(const Iterator&, const Iterator&) = default;

    private:
        Base at_{};
    };

public:
    using iterator = Iterator<typename Storage::iterator, T>;
    using const_iterator = Iterator<typename Storage::const_iterator, const T>;

    RecordList() = default;
    RecordList(const RecordList& other) {
        items_.reserve(other.items_.size());
        for (const auto& item : other.items_) items_.push_back(std::make_unique<T>(*item));
    }
    RecordList& operator=(const RecordList& other) {
        if (this != &other) {
            RecordList copy(other);
            items_.swap(copy.items_);
        }
        return *this;
    }
    RecordList(RecordList&&) noexcept = default;
    RecordList& operator=(RecordList&&) noexcept = default;

    // Appends the record and returns the stored one.
    T& Add(T item) {
        items_.push_back(std::make_unique<T>(std::move(item)));
        return *items_.back();
    }
    void Clear() { items_.clear(); }

    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    // `index` must be below size().
    T& operator[](std::size_t index) { return *items_[index]; }
    const T& operator[](std::size_t index) const { return *items_[index]; }

    iterator begin() { return iterator(items_.begin()); }
    iterator end() { return iterator(items_.end()); }
    const_iterator begin() const { return const_iterator(items_.begin()); }
    const_iterator end() const { return const_iterator(items_.end()); }

private:
    Storage items_;
};

}  // namespace game

template <class T>
struct engine::JsonField<game::RecordList<T>> {
    static Json Write(const game::RecordList<T>& list) {
        Json out = Json::array();
        for (const T& item : list) out.push_back(ToJsonValue(item));
        return out;
    }
    // As a vector reads: a wrong kind leaves the list empty, a bad element becomes a default one, and
    // at most the reader's limit of items is kept.
    static bool Read(const Json& in, game::RecordList<T>& list, JsonReader& reader) {
        list.Clear();
        if (!in.is_array()) return false;
        const auto items = reader.EnterList(in.size());
        for (std::size_t i = 0; i < items.kept(); ++i) {
            auto step = reader.Enter(i);
            T item{};
            ReadJsonField(in[i], item, reader);
            list.Add(std::move(item));
        }
        return true;
    }
    static void ReadNull(game::RecordList<T>& list) { list.Clear(); }
};
