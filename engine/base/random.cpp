#include "engine/base/random.h"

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

double Random::realInRange(double min, double max) {
    if (max <= min) return min;
    // uniform_real_distribution is half-open; nextafter closes the range.
    return std::uniform_real_distribution<double>(min, std::nextafter(max, max + 1.0))(generator());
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
