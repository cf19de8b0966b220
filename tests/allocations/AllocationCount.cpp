#include "tests/allocations/AllocationCount.h"

#include <cstdlib>
#include <new>

namespace {

thread_local size_t allocationCount = 0;

}  // namespace

size_t zovu::AllocationCount() {
    return allocationCount;
}

// Counts every allocation of the program, so that a test or a benchmark can tell whether a stretch of work made any.
void* operator new(size_t size) {
    ++allocationCount;
    void* memory = std::malloc(size == 0 ? 1 : size);
    if (!memory) throw std::bad_alloc();
    return memory;
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t /*size*/) noexcept {
    std::free(memory);
}

// The sanitizers pair each allocation with its release, so whatever comes from malloc here goes back to free here.
void* operator new(size_t size, const std::nothrow_t& /*tag*/) noexcept {
    ++allocationCount;
    return std::malloc(size == 0 ? 1 : size);
}

void operator delete(void* memory, const std::nothrow_t& /*tag*/) noexcept {
    std::free(memory);
}
