/*
 * Replaces the global operator new and delete with forms built on malloc and free, and counts the
 * calls to new while an AllocationCount lives. The constructor zeroes the counter before it raises
 * the flag, the destructor lowers the flag, and the value is meant to be read in between. Flag and
 * counter are shared by the whole process, so two overlapping objects would reset and stop each
 * other's count.
 */
#include "tests/engine_alloc/AllocationCount.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};

void* countedAlloc(std::size_t n) {
    if (g_counting.load(std::memory_order_relaxed))
        g_allocations.fetch_add(1);
    // malloc(0) may return null, which the throwing forms would turn into bad_alloc, so an empty
    // request takes one byte.
    return std::malloc(n == 0 ? 1 : n);
}

}  // namespace

namespace engine::test_support {

AllocationCount::AllocationCount() {
    g_allocations = 0;
    g_counting = true;
}

AllocationCount::~AllocationCount() {
    g_counting = false;
}

long AllocationCount::value() const {
    return g_allocations.load();
}

}  // namespace engine::test_support

// The non-aligned forms; the aligned ones stay the library's, which pair among
// themselves (also under AddressSanitizer, which still sees every block through
// malloc and free).
void* operator new(std::size_t n) {
    if (void* p = countedAlloc(n))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    if (void* p = countedAlloc(n))
        return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    return countedAlloc(n);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
    return countedAlloc(n);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
