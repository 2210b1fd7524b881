#pragma once
// Recycled memory for tweens. Screens start and end tweens all the time (a fighter's panel starts
// several per hit), so the memory of an ended tween goes back to a free list of its size and the
// next tween of that size takes it instead of the heap.
//
// Tweens are shared objects (handles are weak pointers), so the memory of a tween is given back
// only when its last handle has gone, possibly after the manager itself. Every block's allocator
// therefore keeps the pool alive: the pool goes when the manager and the last block have both gone.

#include <cstddef>
#include <memory>
#include <new>
#include <vector>

namespace engine {

class TweenPool {
public:
    TweenPool() = default;
    TweenPool(const TweenPool&) = delete;
    TweenPool& operator=(const TweenPool&) = delete;
    ~TweenPool();

    void* Allocate(std::size_t bytes);
    void Deallocate(void* block, std::size_t bytes) noexcept;

    // Blocks waiting in the free lists, all sizes.
    std::size_t freeCount() const;

private:
    // A free block holds the link to the next free block of its size.
    struct FreeBlock {
        FreeBlock* next;
    };
    struct SizeClass {
        std::size_t bytes;
        FreeBlock* head = nullptr;
    };
    SizeClass& ClassOf(std::size_t bytes);

    std::vector<SizeClass> classes_;  // few: one per kind of tween
};

// The standard allocator interface over a shared pool, for std::allocate_shared.
template <class T>
class TweenPoolAllocator {
public:
    using value_type = T;

    explicit TweenPoolAllocator(std::shared_ptr<TweenPool> pool) : pool_(std::move(pool)) {}
    template <class U>
    TweenPoolAllocator(const TweenPoolAllocator<U>& other) : pool_(other.pool()) {}

    T* allocate(std::size_t n) { return static_cast<T*>(pool_->Allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { pool_->Deallocate(p, n * sizeof(T)); }

    const std::shared_ptr<TweenPool>& pool() const { return pool_; }
    template <class U>
    bool operator==(const TweenPoolAllocator<U>& other) const {
        return pool_ == other.pool();
    }

private:
    std::shared_ptr<TweenPool> pool_;
};

}  // namespace engine
