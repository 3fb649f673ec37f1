// The replaced global operator new and delete behind AllocationCounter.

#include <cstdlib>
#include <new>

#include "engine/testing/allocation_counter.h"

// Under AddressSanitizer, memory that its runtime allocated before these replacements took over
// may come back through them; that is not a fault of the code under test.
extern "C" const char* __asan_default_options() {
    return "alloc_dealloc_mismatch=0";
}

namespace {
bool counting = false;
long allocations = 0;
}  // namespace

namespace engine {

void AllocationCounter::start() {
    allocations = 0;
    counting = true;
}

long AllocationCounter::stop() {
    counting = false;
    return allocations;
}

}  // namespace engine

void* operator new(std::size_t size) {
    if (counting) ++allocations;
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
