#pragma once
// Blending a run of texels, or one colour, over a row of the premultiplied frame: four pixels at
// a time with SSE2 (part of every x86-64 processor), the rest one by one. Both ways compute the
// same rounded integer formulas, so the result never depends on where a run starts.

#include <cstdint>
#include <cstring>

#include "engine/render/pixel_blend.h"
#include "engine/render/span_blend_avx2.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::raster {

// What multiplies the texels: nothing, the opacity only, or a colour and the opacity.
enum class Tint { none, alphaOnly, full };

struct Shading {
    std::uint32_t r = 255, g = 255, b = 255;  // colour tint, straight
    std::uint32_t alpha = 255;                // opacity
};

namespace detail {

template <Tint kTint>
inline std::uint32_t blendOne(std::uint32_t texel, std::uint32_t dest, const Shading& shading) {
    using namespace pixel;
    std::uint32_t alpha = alphaOf(texel);
    if constexpr (kTint != Tint::none) alpha = mul255(alpha, shading.alpha);
    if (alpha == 0) return dest;
    std::uint32_t colour = texel;
    if constexpr (kTint == Tint::full) {
        colour = pack(mul255(texel & 0xFFu, shading.r), mul255((texel >> 8) & 0xFFu, shading.g),
                      mul255((texel >> 16) & 0xFFu, shading.b), 0);
    }
    if (alpha == 255) return colour | 0xFF000000u;
    return over(premultiply(colour, alpha), alpha, dest);
}

// Texels [i, count) of a run of texel bytes over dest, one by one.
template <Tint kTint>
inline void blendEach(std::uint32_t* dest, const std::uint8_t* texels, int i, int count,
                      const Shading& shading) {
    for (; i < count; ++i) {
        std::uint32_t texel;
        std::memcpy(&texel, texels + i * 4, 4);
        dest[i] = blendOne<kTint>(texel, dest[i], shading);
    }
}

#if defined(__SSE2__)
// Rounded x / 255 on 16-bit lanes holding products of two bytes: with t = x + 128 (below 2^16),
// (t * 257) >> 16 equals (t + (t >> 8)) >> 8, in one multiply instead of three steps.
inline __m128i div255(__m128i x) {
    return _mm_mulhi_epu16(_mm_add_epi16(x, _mm_set1_epi16(128)), _mm_set1_epi16(257));
}

// Two pixels as 16-bit lanes (r, g, b, a, r, g, b, a): source-over of the tinted texels, whose
// alpha after the opacity is `alpha` in every lane of its pixel.
// `kOpaque` texels have 255 in their alpha lane already.
template <Tint kTint, bool kOpaque = false>
inline __m128i blendPairWithAlpha(__m128i texels, __m128i dest, __m128i tint, __m128i alpha) {
    const __m128i alphaLanes = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    __m128i colour = texels;
    if constexpr (kTint == Tint::full) colour = div255(_mm_mullo_epi16(colour, tint));
    // The alpha lane becomes 255 so that premultiplying leaves the new alpha there (a tint's
    // alpha lane is 255, so it keeps an opaque texel's 255).
    if constexpr (!kOpaque) colour = _mm_or_si128(colour, alphaLanes);
    __m128i premultiplied = div255(_mm_mullo_epi16(colour, alpha));
    __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
    return _mm_add_epi16(premultiplied, div255(_mm_mullo_epi16(dest, keep)));
}

// The same, with the alpha taken from the texels and the opacity applied. `kOpaque` texels
// faded by the opacity have exactly the opacity as alpha (255 * a / 255 rounds to a), so that
// multiply is left out.
template <Tint kTint, bool kOpaque = false>
inline __m128i blendPair(__m128i texels, __m128i dest, __m128i tint, __m128i opacity) {
    if constexpr (kOpaque && kTint != Tint::none) {
        return blendPairWithAlpha<kTint, true>(texels, dest, tint, opacity);
    }
    __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(texels, 0xFF), 0xFF);
    if constexpr (kTint != Tint::none) alpha = div255(_mm_mullo_epi16(alpha, opacity));
    return blendPairWithAlpha<kTint>(texels, dest, tint, alpha);
}
#endif

}  // namespace detail

#if defined(__SSE2__)
namespace detail {

// The tint as two pixels of 16-bit lanes (r, g, b, 255), and the opacity in every lane.
inline __m128i tintLanes(const Shading& shading) {
    return _mm_set_epi16(255, static_cast<short>(shading.b), static_cast<short>(shading.g),
                         static_cast<short>(shading.r), 255, static_cast<short>(shading.b),
                         static_cast<short>(shading.g), static_cast<short>(shading.r));
}
inline __m128i opacityLanes(const Shading& shading) {
    return _mm_set1_epi16(static_cast<short>(shading.alpha));
}

// Whether all four alpha bytes of four texels equal the byte in every lane of `value`.
inline bool alphasAre(__m128i texels, __m128i value) {
    return (_mm_movemask_epi8(_mm_cmpeq_epi8(texels, value)) & 0x8888) == 0x8888;
}

// Four texels over four frame pixels, blended whatever their alpha (`kOpaque`: all opaque, see
// blendPair): the same pixels as blendFour, without its tests, for texels that seldom pass them.
template <Tint kTint, bool kOpaque = false>
inline void blendFourUntested(std::uint32_t* dest, __m128i source, __m128i tint, __m128i opacity) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i frame = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dest));
    const __m128i low = blendPair<kTint, kOpaque>(_mm_unpacklo_epi8(source, zero),
                                                  _mm_unpacklo_epi8(frame, zero), tint, opacity);
    const __m128i high = blendPair<kTint, kOpaque>(_mm_unpackhi_epi8(source, zero),
                                                   _mm_unpackhi_epi8(frame, zero), tint, opacity);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dest), _mm_packus_epi16(low, high));
}

// Four texels over four frame pixels (see blendTexels).
template <Tint kTint>
inline void blendFour(std::uint32_t* dest, __m128i source, __m128i tint, __m128i opacity) {
    const __m128i zero = _mm_setzero_si128();
    // Four clear texels leave the frame as it is; four opaque untinted ones replace it.
    if (alphasAre(source, zero)) return;
    const bool allOpaque = alphasAre(source, _mm_set1_epi8(-1));
    if constexpr (kTint == Tint::none) {
        if (allOpaque) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dest), source);
            return;
        }
    }
    if (allOpaque) {
        blendFourUntested<kTint, true>(dest, source, tint, opacity);
    } else {
        blendFourUntested<kTint>(dest, source, tint, opacity);
    }
}

}  // namespace detail
#endif

// dest[i] = texel i (straight, tinted by `shading`) over dest[i], for `count` pixels. The texels
// are read as bytes, four a texel in the frame's order, so that they may come straight from a
// texture's rows as well as from a gathered run.
template <Tint kTint>
void blendTexels(std::uint32_t* dest, const std::uint8_t* texels, int count,
                 const Shading& shading) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i tint = detail::tintLanes(shading);
    const __m128i opacity = detail::opacityLanes(shading);
    auto load = [texels](int at) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(texels + at * 4));
    };
    // Sixteen at a time first: a picture's clear surround and opaque inside come in long runs,
    // which one test of the sixteen skips or copies.
    for (; i + 16 <= count; i += 16) {
        const __m128i s0 = load(i), s1 = load(i + 4), s2 = load(i + 8), s3 = load(i + 12);
        const __m128i any = _mm_or_si128(_mm_or_si128(s0, s1), _mm_or_si128(s2, s3));
        if (detail::alphasAre(any, zero)) continue;
        if constexpr (kTint == Tint::none) {
            const __m128i all = _mm_and_si128(_mm_and_si128(s0, s1), _mm_and_si128(s2, s3));
            if (detail::alphasAre(all, _mm_set1_epi8(-1))) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(dest + i), s0);
                _mm_storeu_si128(reinterpret_cast<__m128i*>(dest + i + 4), s1);
                _mm_storeu_si128(reinterpret_cast<__m128i*>(dest + i + 8), s2);
                _mm_storeu_si128(reinterpret_cast<__m128i*>(dest + i + 12), s3);
                continue;
            }
        }
        detail::blendFour<kTint>(dest + i, s0, tint, opacity);
        detail::blendFour<kTint>(dest + i + 4, s1, tint, opacity);
        detail::blendFour<kTint>(dest + i + 8, s2, tint, opacity);
        detail::blendFour<kTint>(dest + i + 12, s3, tint, opacity);
    }
    for (; i + 4 <= count; i += 4) detail::blendFour<kTint>(dest + i, load(i), tint, opacity);
#endif
    detail::blendEach<kTint>(dest, texels, i, count, shading);
}

// blendTexels for a short run, made in place: four at a time when `count` is a multiple of four.
template <Tint kTint>
[[gnu::always_inline]] inline void blendShortRun(std::uint32_t* dest, const std::uint8_t* texels,
                                                 int count, const Shading& shading) {
#if defined(__SSE2__)
    if ((count & 3) == 0) {
        const __m128i tint = detail::tintLanes(shading);
        const __m128i opacity = detail::opacityLanes(shading);
        for (int i = 0; i < count; i += 4) {
            detail::blendFourUntested<kTint>(
                dest + i, _mm_loadu_si128(reinterpret_cast<const __m128i*>(texels + i * 4)), tint,
                opacity);
        }
        return;
    }
#endif
    blendTexels<kTint>(dest, texels, count, shading);
}

// blendTexels for texels that are all opaque: the same pixels, without looking at their alpha.
template <Tint kTint>
void blendOpaqueTexels(std::uint32_t* dest, const std::uint8_t* texels, int count,
                       const Shading& shading) {
    if constexpr (kTint == Tint::none) {
        std::memcpy(dest, texels, static_cast<std::size_t>(count) * 4);
    } else {
        int i = 0;
#if defined(ENGINE_RENDER_AVX2)
        if (avx2::available()) {
            i = avx2::fadeOpaqueTexels<kTint == Tint::full>(dest, texels, count, shading.r,
                                                            shading.g, shading.b, shading.alpha);
        }
#endif
#if defined(__SSE2__)
        const __m128i tint = detail::tintLanes(shading);
        const __m128i opacity = detail::opacityLanes(shading);
        for (; i + 4 <= count; i += 4) {
            detail::blendFourUntested<kTint, true>(
                dest + i, _mm_loadu_si128(reinterpret_cast<const __m128i*>(texels + i * 4)), tint,
                opacity);
        }
#endif
        detail::blendEach<kTint>(dest, texels, i, count, shading);
    }
}

// dest[i] = the premultiplied colour with alpha `alpha` over dest[i], for `count` pixels.
inline void blendSolid(std::uint32_t* dest, int count, std::uint32_t premultiplied,
                       std::uint32_t alpha) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i source = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(premultiplied)), zero);
    const __m128i keep = _mm_set1_epi16(static_cast<short>(255 - alpha));
    for (; i + 4 <= count; i += 4) {
        __m128i frame = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dest + i));
        __m128i low = _mm_add_epi16(
            source, detail::div255(_mm_mullo_epi16(_mm_unpacklo_epi8(frame, zero), keep)));
        __m128i high = _mm_add_epi16(
            source, detail::div255(_mm_mullo_epi16(_mm_unpackhi_epi8(frame, zero), keep)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dest + i), _mm_packus_epi16(low, high));
    }
#endif
    for (; i < count; ++i) dest[i] = pixel::over(premultiplied, alpha, dest[i]);
}

}  // namespace engine::raster
