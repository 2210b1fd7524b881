#pragma once
// The ordered children of a scene object, or the root objects of a scene; the list owns them.
// Taking one out is constant time: its place becomes a gap, skipped by walks and counts and
// closed before the next read by position (an index, a sibling index, a move) or once gaps make
// up half the list. So despawning many siblings costs as many steps as there are siblings, not
// their square, and the order of the others never changes.

#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

namespace engine {

class SceneObject;

class ChildList {
public:
    // Walks the objects in order, past the gaps.
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = SceneObject*;
        using difference_type = std::ptrdiff_t;
        using pointer = SceneObject* const*;
        using reference = SceneObject*;

        Iterator() = default;
        SceneObject* operator*() const { return at_->get(); }
        Iterator& operator++() {
            ++at_;
            SkipGaps();
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return at_ == other.at_; }

    private:
        friend class ChildList;
        using Slot = std::vector<std::unique_ptr<SceneObject>>::const_iterator;
        Iterator(Slot at, Slot end) : at_(at), end_(end) { SkipGaps(); }
        void SkipGaps() {
            while (at_ != end_ && !*at_) ++at_;
        }
        Slot at_;
        Slot end_;
    };

    ChildList();
    ~ChildList();
    ChildList(const ChildList&) = delete;
    ChildList& operator=(const ChildList&) = delete;

    Iterator begin() const { return {items_.begin(), items_.end()}; }
    Iterator end() const { return {items_.end(), items_.end()}; }
    size_t size() const { return items_.size() - gaps_; }
    bool empty() const { return items_.empty(); }
    // The last object (the list never ends in a gap).
    SceneObject* back() const { return items_.back().get(); }
    // The object at `index` (below size()).
    SceneObject* at(size_t index) const;
    // The position of an object of this list.
    size_t IndexOf(const SceneObject& object) const;

    void Append(std::unique_ptr<SceneObject> object);
    // Takes an object of this list out, handing over its ownership.
    std::unique_ptr<SceneObject> Take(SceneObject& object);
    // Moves the object at `from` to `to`, the others keeping their order.
    void Move(size_t from, size_t to);
    // Destroys every object, first to last.
    void Clear();

private:
    void CloseGaps() const;
    void Renumber(size_t from, size_t to) const;

    // Gaps are closed inside reads, which change nothing a caller can see.
    mutable std::vector<std::unique_ptr<SceneObject>> items_;
    mutable size_t gaps_ = 0;
};

}  // namespace engine
