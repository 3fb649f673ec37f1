#pragma once
// The memory of a picture's pixels while a decoder fills them.
//
// A screen's pictures are about a hundred megabytes, and every byte of them is fresh memory: the
// kernel faulting it in four kilobytes at a time costs more than the decoding. While a decoder
// fills a block, the whole 2 MB stretches inside it are marked for large pages, so each comes in
// with one fault. The mark covers only stretches the decoder writes in full, so no more memory
// becomes resident than before; and it is taken off again once the block is full, so that when
// the block is freed and its memory reused for smaller things, no large page is made there.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class PixelBlock {
public:
    PixelBlock() = default;
    ~PixelBlock();
    PixelBlock(const PixelBlock&) = delete;
    PixelBlock& operator=(const PixelBlock&) = delete;

    // Sizes `pixels` to `bytes` zeroed bytes in a fresh block, marked until this is destroyed.
    void allocate(std::vector<std::uint8_t>& pixels, std::size_t bytes);

private:
    void* marked_ = nullptr;
    std::size_t markedBytes_ = 0;
};

}  // namespace engine
