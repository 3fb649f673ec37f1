// The run blender against straight-alpha arithmetic in floating point, and its promise that a
// pixel's result never depends on where the run it belongs to starts (vector and one-by-one
// paths agree exactly).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ostream>
#include <random>
#include <vector>

#include "engine/render/pixel_blend.h"
#include "engine/render/span_blend.h"

namespace engine::raster {

// Names the tint in test names (found by the printer through the type's namespace).
void PrintTo(Tint tint, std::ostream* out) {
    switch (tint) {
        case Tint::none:
            *out << "none";
            return;
        case Tint::alphaOnly:
            *out << "alphaOnly";
            return;
        case Tint::full:
            *out << "full";
            return;
    }
    *out << "Tint(" << static_cast<int>(tint) << ")";
}

namespace {

std::uint32_t channel(std::uint32_t word, int i) {
    return (word >> (8 * i)) & 0xFFu;
}

struct BlendRun {
    std::vector<std::uint32_t> texels, frame;
    Shading shading;
};

// Texels with every kind of alpha (clear, opaque, in between) over a premultiplied frame.
BlendRun randomRun(std::mt19937& random, int count, Tint tint) {
    BlendRun run;
    std::uniform_int_distribution<std::uint32_t> byte(0, 255);
    for (int i = 0; i < count; ++i) {
        std::uint32_t pick = byte(random);
        std::uint32_t a = pick < 60 ? 0 : pick < 120 ? 255 : byte(random);
        run.texels.push_back(pixel::pack(byte(random), byte(random), byte(random), a));
        std::uint32_t da = byte(random) < 128 ? 255 : byte(random);
        run.frame.push_back(
            pixel::premultiply(pixel::pack(byte(random), byte(random), byte(random), 0), da));
    }
    if (tint != Tint::none) run.shading.alpha = byte(random);
    if (tint == Tint::full) run.shading = {byte(random), byte(random), byte(random), byte(random)};
    return run;
}

// The ways a run of texels may be blended: the general one, and those for runs known to be all
// opaque or short.
enum class Way { general, opaque, shortRun };

template <Tint kTint>
void blendBy(Way way, std::uint32_t* dest, const std::uint8_t* texels, int count,
             const Shading& shading) {
    switch (way) {
        case Way::general:
            return blendTexels<kTint>(dest, texels, count, shading);
        case Way::opaque:
            return blendOpaqueTexels<kTint>(dest, texels, count, shading);
        case Way::shortRun:
            return blendShortRun<kTint>(dest, texels, count, shading);
    }
}

void blend(Tint tint, std::uint32_t* dest, const std::uint32_t* texelWords, int count,
           const Shading& shading, Way way = Way::general) {
    const auto* texels = reinterpret_cast<const std::uint8_t*>(texelWords);
    switch (tint) {
        case Tint::none:
            return blendBy<Tint::none>(way, dest, texels, count, shading);
        case Tint::alphaOnly:
            return blendBy<Tint::alphaOnly>(way, dest, texels, count, shading);
        case Tint::full:
            return blendBy<Tint::full>(way, dest, texels, count, shading);
    }
}

// The run's frame after its texels blended as one run, the way `way` says.
std::vector<std::uint32_t> blendedAsOneRun(Tint tint, const BlendRun& run, Way way = Way::general) {
    std::vector<std::uint32_t> out = run.frame;
    blend(tint, out.data(), run.texels.data(), static_cast<int>(out.size()), run.shading, way);
    return out;
}

// The run's frame after its texels blended one at a time.
std::vector<std::uint32_t> blendedOneByOne(Tint tint, const BlendRun& run) {
    std::vector<std::uint32_t> out = run.frame;
    for (std::size_t i = 0; i < out.size(); ++i) {
        blend(tint, out.data() + i, run.texels.data() + i, 1, run.shading);
    }
    return out;
}

void makeOpaque(BlendRun& run) {
    for (std::uint32_t& texel : run.texels) texel |= 0xFF000000u;
}

class SpanBlend : public ::testing::TestWithParam<Tint> {};

TEST_P(SpanBlend, MatchesStraightAlphaSourceOver) {
    std::mt19937 random(11);
    const BlendRun run = randomRun(random, 1003, GetParam());
    const std::vector<std::uint32_t> out = blendedAsOneRun(GetParam(), run);
    const double tint[3] = {run.shading.r / 255.0, run.shading.g / 255.0, run.shading.b / 255.0};
    for (std::size_t i = 0; i < out.size(); ++i) {
        double sa = channel(run.texels[i], 3) / 255.0 * run.shading.alpha / 255.0;
        for (int c = 0; c < 4; ++c) {
            double source = c == 3 ? 1.0 : channel(run.texels[i], c) / 255.0 * tint[c];
            double expected = 255 * (source * sa) + channel(run.frame[i], c) * (1 - sa);
            ASSERT_LE(std::fabs(channel(out[i], c) - expected), 1.5) << i << " channel " << c;
        }
    }
}

TEST_P(SpanBlend, EveryPixelIsTheSameWhateverTheRunItIsIn) {
    std::mt19937 random(5);
    const BlendRun run = randomRun(random, 257, GetParam());
    const std::vector<std::uint32_t> whole = blendedAsOneRun(GetParam(), run);
    std::vector<std::uint32_t> shifted = run.frame;
    blend(GetParam(), shifted.data(), run.texels.data(), 3, run.shading);
    blend(GetParam(), shifted.data() + 3, run.texels.data() + 3, 254, run.shading);
    EXPECT_EQ(whole, blendedOneByOne(GetParam(), run));
    EXPECT_EQ(whole, shifted);
}

// Runs of opaque texels take their own way when faded; at every opacity each pixel must still be
// what blending it alone gives.
TEST_P(SpanBlend, OpaqueRunsMatchOneByOneAtEveryOpacity) {
    std::mt19937 random(23);
    for (std::uint32_t opacity = 0; opacity <= 255; ++opacity) {
        BlendRun run = randomRun(random, 18, GetParam());
        makeOpaque(run);
        run.shading.alpha = opacity;
        ASSERT_EQ(blendedAsOneRun(GetParam(), run), blendedOneByOne(GetParam(), run))
            << "opacity " << opacity;
    }
}

// Long runs of clear or opaque texels are skipped or copied sixteen at a time; with runs of every
// length among soft texels, each pixel must still be what blending it alone gives.
TEST_P(SpanBlend, LongClearAndOpaqueRunsMatchOneByOne) {
    std::mt19937 random(29);
    BlendRun run = randomRun(random, 600, GetParam());
    std::uniform_int_distribution<int> length(0, 40);
    for (std::size_t i = 0; i < run.texels.size();) {
        const int n = length(random);
        const std::uint32_t kind = static_cast<std::uint32_t>(length(random) % 3);
        for (int k = 0; k < n && i < run.texels.size(); ++k, ++i) {
            if (kind == 0) run.texels[i] &= 0x00FFFFFFu;
            if (kind == 1) run.texels[i] |= 0xFF000000u;
        }
    }
    EXPECT_EQ(blendedAsOneRun(GetParam(), run), blendedOneByOne(GetParam(), run));
}

// Texels known to be opaque take a way that never looks at their alpha: the same pixels as the
// general one.
// Eight at a time where the processor can, then four, then one: lengths that leave each of them
// a share.
TEST_P(SpanBlend, OpaqueTexelsBlendAsTheGeneralWayDoes) {
    std::mt19937 random(31);
    for (std::uint32_t opacity : {0u, 1u, 77u, 128u, 254u, 255u}) {
        for (int count : {1, 4, 7, 8, 13, 67}) {
            BlendRun run = randomRun(random, count, GetParam());
            makeOpaque(run);
            if (GetParam() != Tint::none) run.shading.alpha = opacity;
            ASSERT_EQ(blendedAsOneRun(GetParam(), run),
                      blendedAsOneRun(GetParam(), run, Way::opaque))
                << "opacity " << opacity << ", " << count << " texels";
        }
    }
}

// Short runs (a picture row's soft ends) are blended without testing each four for clear or
// opaque texels: the same pixels as the general way, for every length and mix of alphas.
TEST_P(SpanBlend, ShortRunsBlendAsTheGeneralWayDoes) {
    std::mt19937 random(37);
    for (int count = 0; count <= 13; ++count) {
        for (int trial = 0; trial < 20; ++trial) {
            const BlendRun run = randomRun(random, count, GetParam());
            ASSERT_EQ(blendedAsOneRun(GetParam(), run),
                      blendedAsOneRun(GetParam(), run, Way::shortRun))
                << count << " texels, trial " << trial;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Tints, SpanBlend,
                         ::testing::Values(Tint::none, Tint::alphaOnly, Tint::full),
                         [](const ::testing::TestParamInfo<Tint>& tintInfo) {
                             return ::testing::PrintToString(tintInfo.param);
                         });

TEST(SolidBlend, MatchesOneByOneAndStraightAlpha) {
    std::mt19937 random(3);
    std::uniform_int_distribution<std::uint32_t> byte(0, 255);
    std::vector<std::uint32_t> frame;
    for (int i = 0; i < 103; ++i) frame.push_back(pixel::pack(byte(random), byte(random), 0, 255));
    std::uint32_t alpha = 150;
    std::uint32_t source = pixel::premultiply(pixel::pack(10, 200, 30, 0), alpha);
    std::vector<std::uint32_t> run = frame, single = frame;
    blendSolid(run.data(), 103, source, alpha);
    for (int i = 0; i < 103; ++i) blendSolid(single.data() + i, 1, source, alpha);
    EXPECT_EQ(run, single);
    for (int i = 0; i < 103; ++i) {
        double expected = 10 * 150 / 255.0 + channel(frame[i], 0) * (105 / 255.0);
        ASSERT_LE(std::fabs(channel(run[i], 0) - expected), 1.0) << i;
        ASSERT_EQ(channel(run[i], 3), 255u);
    }
}

}  // namespace
}  // namespace engine::raster
