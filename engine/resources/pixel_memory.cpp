#include "engine/resources/pixel_memory.h"

#include <sys/mman.h>

namespace engine {
namespace {

constexpr std::uintptr_t kLargePage = std::uintptr_t{2} << 20;

}  // namespace

void PixelBlock::allocate(std::vector<std::uint8_t>& pixels, std::size_t bytes) {
    std::vector<std::uint8_t>().swap(pixels);
    pixels.reserve(bytes);
#ifdef MADV_HUGEPAGE
    // Before the first touch, which is what faults the memory in.
    auto start = reinterpret_cast<std::uintptr_t>(pixels.data());
    std::uintptr_t first = (start + kLargePage - 1) & ~(kLargePage - 1);
    std::uintptr_t end = (start + bytes) & ~(kLargePage - 1);
    if (end > first && madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE) == 0) {
        marked_ = reinterpret_cast<void*>(first);
        markedBytes_ = end - first;
    }
#endif
    pixels.resize(bytes);
}

PixelBlock::~PixelBlock() {
#ifdef MADV_NOHUGEPAGE
    // The large pages made stay; the mark only decides what later faults there make.
    if (marked_) madvise(marked_, markedBytes_, MADV_NOHUGEPAGE);
#endif
}

}  // namespace engine
