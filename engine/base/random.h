#pragma once
// The two random sources the game draws from, both seedable so that runs repeat exactly:
// a uniform generator over closed ranges, and the C-style rand()/srand() pair.

#include <cmath>
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    // Seeds the uniform generator.
    static void seed(std::uint32_t seed);
    // A uniform int in [min, max]; min when max < min.
    static int intInRange(int min, int max);
    // A uniform real between the two bounds, both included, whichever of them is the larger.
    static double realInRange(double a, double b);
    static std::mt19937& generator();
};

// The C-style source: a deterministic linear congruential generator with the usual
// RAND_MAX of 2^31-1, seeded with cSrand.
constexpr int kCRandMax = 0x7fffffff;
int cRand();
void cSrand(std::uint32_t seed);

}  // namespace engine
