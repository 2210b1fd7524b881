/*
 * Keeps a free list per rounded block size and takes from it before turning to the heap; Allocate
 * and Deallocate round alike, so a block returns to the list it came from.
 */
#include "engine/tween/TweenPool.h"

#include <algorithm>

namespace engine {
namespace {
// Every block can hold a free-list link and is aligned for any tween.
std::size_t BlockSize(std::size_t bytes) {
    constexpr std::size_t align = alignof(std::max_align_t);
    // With 16-byte alignment, 40 bytes give 55 / 16 * 16 = 48, and 48 stays 48.
    return (std::max(bytes, sizeof(void*)) + align - 1) / align * align;
}
}  // namespace

TweenPool::~TweenPool() {
    for (SizeClass& c : classes_) {
        while (FreeBlock* block = c.head) {
            c.head = block->next;
            ::operator delete(block);
        }
    }
}

TweenPool::SizeClass& TweenPool::ClassOf(std::size_t bytes) {
    for (SizeClass& c : classes_) {
        if (c.bytes == bytes) return c;
    }
    return classes_.emplace_back(SizeClass{bytes});
}

void* TweenPool::Allocate(std::size_t bytes) {
    SizeClass& c = ClassOf(BlockSize(bytes));
    if (FreeBlock* block = c.head) {
        c.head = block->next;
        return block;
    }
    // Takes the rounded size, not the requested one, so the block fits any later request of its
    // class.
    return ::operator new(c.bytes);
}

void TweenPool::Deallocate(void* block, std::size_t bytes) noexcept {
    // The class exists: the block was allocated through it.
    SizeClass& c = ClassOf(BlockSize(bytes));
    c.head = ::new (block) FreeBlock{c.head};
}

std::size_t TweenPool::freeCount() const {
    std::size_t count = 0;
    for (const SizeClass& c : classes_) {
        for (const FreeBlock* block = c.head; block; block = block->next) ++count;
    }
    return count;
}

}  // namespace engine
