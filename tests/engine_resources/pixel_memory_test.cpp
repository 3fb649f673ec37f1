// A decoder's pixel block is marked for large pages only while it is being filled: a mark left
// behind would let the kernel back whatever later reuses that memory with whole 2 MB pages.

#include "engine/resources/pixel_memory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace engine {
namespace {

// The kernel's flags of the mapping that holds `address` ("" when it cannot be read).
std::string mappingFlags(const void* address) {
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    std::ifstream maps("/proc/self/smaps");
    bool inside = false;
    for (std::string line; std::getline(maps, line);) {
        unsigned long long start = 0, end = 0;
        if (std::sscanf(line.c_str(), "%llx-%llx ", &start, &end) == 2 &&
            line.find(':') > line.find(' ')) {
            inside = start <= at && at < end;
        } else if (inside && line.rfind("VmFlags:", 0) == 0) {
            return line + " ";
        }
    }
    return "";
}

bool marked(const std::string& flags) {
    return flags.find(" hg ") != std::string::npos;
}

TEST(PixelBlock, IsZeroedAndMarkedForLargePagesOnlyUntilItIsDone) {
    constexpr std::size_t kBytes = std::size_t{8} << 20;  // holds whole 2 MB stretches
    std::vector<std::uint8_t> pixels(16, 0xAB);
    std::string whileFilling;
    {
        PixelBlock block;
        block.allocate(pixels, kBytes);
        ASSERT_EQ(pixels.size(), kBytes);
        EXPECT_EQ(pixels.front(), 0);
        EXPECT_EQ(pixels.back(), 0);
        whileFilling = mappingFlags(pixels.data() + kBytes / 2);
    }
    if (!marked(whileFilling)) GTEST_SKIP() << "no large pages here: " << whileFilling;
    EXPECT_FALSE(marked(mappingFlags(pixels.data() + kBytes / 2)));
    EXPECT_EQ(pixels.size(), kBytes) << "the pixels stay with their owner";
}

}  // namespace
}  // namespace engine
