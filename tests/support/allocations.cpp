/*
 * Replaces the global operator new and delete so that tests can count allocations and make large
 * ones fail. The forms of new replaced here go through Allocate, which counts for the calling
 * thread and then applies a limit shared by all threads. CAllocationLimit sets and lifts that
 * limit.
 */
#include "support/allocations.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace {

thread_local long g_allocations = 0;
// SIZE_MAX means no limit, as no size exceeds it.
std::atomic<std::size_t> g_limit = SIZE_MAX;
std::atomic<long> g_refusals = 0;

void* Allocate(std::size_t size) noexcept {
    // A refused request is counted as well. Nothing in here may use operator new, which would call
    // Allocate again.
    ++g_allocations;
    if (size > g_limit.load(std::memory_order_relaxed)) {
        ++g_refusals;
        return nullptr;
    }
    return std::malloc(size);
}

}  // namespace

namespace standin {

long AllocationsOfThisThread() { return g_allocations; }

CAllocationLimit::CAllocationLimit(std::size_t bytes) {
    // Reset before the limit takes effect, or a refusal on another thread in between would be
    // lost.
    g_refusals = 0;
    g_limit = bytes;
}

// Lifts the limit altogether instead of restoring an earlier one, so limits do not nest.
CAllocationLimit::~CAllocationLimit() { g_limit = SIZE_MAX; }

long CAllocationLimit::Refusals() { return g_refusals; }

}  // namespace standin

void* operator new(std::size_t size) {
    void* memory = Allocate(size);
    return memory != nullptr ? memory : throw std::bad_alloc();
}
// Forwards to the single form, so an array is counted once and fails with the same exception.
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t& /*tag*/) noexcept { return Allocate(size); }
// Allocate takes its memory from malloc, so each form of delete here has to use free.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t /*size*/) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t /*size*/) noexcept { std::free(memory); }
