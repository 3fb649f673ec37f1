#include "engine/base/random.h"

#include <algorithm>

namespace engine {
namespace {
std::uint64_t cRandState = 1;
}

std::mt19937& Random::generator() {
    static std::mt19937 engine(5489u);
    return engine;
}

void Random::seed(std::uint32_t seed) {
    generator().seed(seed);
}

int Random::intInRange(int min, int max) {
    if (max <= min) return min;
    return std::uniform_int_distribution<int>(min, max)(generator());
}

double Random::realInRange(double a, double b) {
    const double low = std::min(a, b);
    const double high = std::max(a, b);
    if (low == high) return low;
    // uniform_real_distribution is half-open; the next double above the top closes the range
    // (at the largest finite double there is none, and the top stays open).
    const double above = std::nextafter(high, HUGE_VAL);
    return std::uniform_real_distribution<double>(low,
                                                  std::isinf(above) ? high : above)(generator());
}

int cRand() {
    // 64-bit LCG (Knuth's MMIX constants); the top 31 bits are the result.
    cRandState = cRandState * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<int>(cRandState >> 33);
}

void cSrand(std::uint32_t seed) {
    cRandState = seed;
}

}  // namespace engine
