/*
 * Keeps a running count, per thread, of heap bytes taken and returned while a meter is alive, and
 * remembers the highest value. Building a meter zeroes this thread's counts and switches counting
 * on; destroying it switches counting off, while the hooks or replaced operators stay in place.
 * Both builds feed the same two counting functions.
 */
#include "support/AllocationMeter.h"

#include <malloc.h>

#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define SUPPORT_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SUPPORT_ASAN 1
#endif
#endif

namespace support {
namespace {

// Plain thread-local values: the allocator calls in here at any moment, thread start included.
struct Counts {
    bool active;
    // Signed, because freeing a block taken before the meter started can bring it below zero; the
    // peak starts at 0 and never drops.
    long long current;
    long long peak;
    std::size_t allocations;
};
thread_local Counts tCounts{};

void Allocated(std::size_t bytes) {
    Counts& c = tCounts;
    if (!c.active) return;
    c.current += static_cast<long long>(bytes);
    if (c.current > c.peak) c.peak = c.current;
    ++c.allocations;
}

void Freed(std::size_t bytes) {
    Counts& c = tCounts;
    if (c.active) c.current -= static_cast<long long>(bytes);
}

}  // namespace
}  // namespace support

#ifdef SUPPORT_ASAN
extern "C" {
int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, std::size_t),
                                              void (*free_hook)(const volatile void*));
std::size_t __sanitizer_get_allocated_size(const volatile void* p);
}

namespace support {
namespace {
void MallocHook(const volatile void*, std::size_t size) { Allocated(size); }
void FreeHook(const volatile void* p) {
    if (tCounts.active) Freed(__sanitizer_get_allocated_size(p));
}
void InstallHooks() {
    // A static initialiser, so a second meter does not register the hooks again.
    static const bool installed = (__sanitizer_install_malloc_and_free_hooks(MallocHook, FreeHook), true);
    (void)installed;
}
}  // namespace
}  // namespace support
#else
void* operator new(std::size_t size) {
    // malloc(0) may return null, which would be mistaken for exhausted memory here.
    void* p = std::malloc(size == 0 ? 1 : size);
    if (p == nullptr) throw std::bad_alloc();
    // Counts the block's usable size, not the requested one, since delete can ask for the same
    // figure and the two cancel out.
    support::Allocated(malloc_usable_size(p));
    return p;
}
void operator delete(void* p) noexcept {
    if (p == nullptr) return;
    support::Freed(malloc_usable_size(p));
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
namespace support {
namespace {
void InstallHooks() {}
}  // namespace
}  // namespace support
#endif

namespace support {

AllocationMeter::AllocationMeter() {
    InstallHooks();
    tCounts = Counts{true, 0, 0, 0};
}

AllocationMeter::~AllocationMeter() { tCounts.active = false; }

std::size_t AllocationMeter::peakBytes() const { return static_cast<std::size_t>(tCounts.peak); }
std::size_t AllocationMeter::allocations() const { return tCounts.allocations; }

}  // namespace support
