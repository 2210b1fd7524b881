/*
 * Keeps owning pointers in a vector where each object stores its own slot number, so removal needs
 * no search. Append and Take work with gaps in place, while at, IndexOf and Move close them first,
 * because only then does a slot equal a position.
 */
#include "engine/scene/ChildList.h"

#include <algorithm>
#include <cassert>

#include "engine/scene/SceneObject.h"

namespace engine {

ChildList::ChildList() = default;
ChildList::~ChildList() = default;

SceneObject* ChildList::at(size_t index) const {
    CloseGaps();
    return items_[index].get();
}

size_t ChildList::IndexOf(const SceneObject& object) const {
    CloseGaps();
    return object.siblingSlot_;
}

void ChildList::Append(std::unique_ptr<SceneObject> object) {
    object->siblingSlot_ = items_.size();
    items_.push_back(std::move(object));
}

std::unique_ptr<SceneObject> ChildList::Take(SceneObject& object) {
    const size_t slot = object.siblingSlot_;
    assert(slot < items_.size() && items_[slot].get() == &object);
    std::unique_ptr<SceneObject> owned = std::move(items_[slot]);
    if (slot + 1 == items_.size()) {
        items_.pop_back();
        // Gaps just before the removed last item go too, which keeps back() and empty() right
        // without closing the others.
        while (!items_.empty() && !items_.back()) {
            items_.pop_back();
            --gaps_;
        }
    } else {
        ++gaps_;
        // With 4 slots, a second gap gives 2 * 2 = 4 and stays; a third gives 6 and closes them.
        if (gaps_ * 2 > items_.size()) CloseGaps();
    }
    return owned;
}

void ChildList::Move(size_t from, size_t to) {
    CloseGaps();
    auto owned = std::move(items_[from]);
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(from));
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(to), std::move(owned));
    Renumber(std::min(from, to), std::max(from, to) + 1);
}

void ChildList::Clear() {
    items_.clear();
    gaps_ = 0;
}

void ChildList::CloseGaps() const {
    if (gaps_ == 0) return;
    std::erase(items_, nullptr);
    gaps_ = 0;
    Renumber(0, items_.size());
}

void ChildList::Renumber(size_t from, size_t to) const {
    for (size_t i = from; i < to; ++i) items_[i]->siblingSlot_ = i;
}

}  // namespace engine
