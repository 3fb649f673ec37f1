#pragma once
// Blending a run of texels, or one colour, over a row of the premultiplied frame: four pixels at
// a time with SSE2 (part of every x86-64 processor), the rest one by one. Both ways compute the
// same rounded integer formulas, so the result never depends on where a run starts.

#include <cstdint>
#include <cstring>

#include "engine/render/pixel_blend.h"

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

#if defined(__SSE2__)
// Rounded x / 255 on 16-bit lanes holding products of two bytes: with t = x + 128 (below 2^16),
// (t * 257) >> 16 equals (t + (t >> 8)) >> 8, in one multiply instead of three steps.
inline __m128i div255(__m128i x) {
    return _mm_mulhi_epu16(_mm_add_epi16(x, _mm_set1_epi16(128)), _mm_set1_epi16(257));
}

// Two pixels as 16-bit lanes (r, g, b, a, r, g, b, a): source-over of the tinted texels, whose
// alpha after the opacity is `alpha` in every lane of its pixel.
template <Tint kTint>
inline __m128i blendPairWithAlpha(__m128i texels, __m128i dest, __m128i tint, __m128i alpha) {
    const __m128i alphaLanes = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    __m128i colour = texels;
    if constexpr (kTint == Tint::full) colour = div255(_mm_mullo_epi16(colour, tint));
    // The alpha lane becomes 255 so that premultiplying leaves the new alpha there.
    colour = _mm_or_si128(colour, alphaLanes);
    __m128i premultiplied = div255(_mm_mullo_epi16(colour, alpha));
    __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
    return _mm_add_epi16(premultiplied, div255(_mm_mullo_epi16(dest, keep)));
}

// The same, with the alpha taken from the texels and the opacity applied.
template <Tint kTint>
inline __m128i blendPair(__m128i texels, __m128i dest, __m128i tint, __m128i opacity) {
    __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(texels, 0xFF), 0xFF);
    if constexpr (kTint != Tint::none) alpha = div255(_mm_mullo_epi16(alpha, opacity));
    return blendPairWithAlpha<kTint>(texels, dest, tint, alpha);
}
#endif

}  // namespace detail

// dest[i] = texel i (straight, tinted by `shading`) over dest[i], for `count` pixels. The texels
// are read as bytes, four a texel in the frame's order, so that they may come straight from a
// texture's rows as well as from a gathered run.
template <Tint kTint>
void blendTexels(std::uint32_t* dest, const std::uint8_t* texels, int count,
                 const Shading& shading) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i opaque = _mm_set1_epi32(255);
    const __m128i tint =
        _mm_set_epi16(255, static_cast<short>(shading.b), static_cast<short>(shading.g),
                      static_cast<short>(shading.r), 255, static_cast<short>(shading.b),
                      static_cast<short>(shading.g), static_cast<short>(shading.r));
    const __m128i opacity = _mm_set1_epi16(static_cast<short>(shading.alpha));
    for (; i + 4 <= count; i += 4) {
        __m128i source = _mm_loadu_si128(reinterpret_cast<const __m128i*>(texels + i * 4));
        __m128i alpha = _mm_srli_epi32(source, 24);
        // Four clear texels leave the frame as it is; four opaque untinted ones replace it.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero)) == 0xFFFF) continue;
        const bool allOpaque = _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, opaque)) == 0xFFFF;
        if constexpr (kTint == Tint::none) {
            if (allOpaque) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(dest + i), source);
                continue;
            }
        }
        __m128i frame = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dest + i));
        if constexpr (kTint != Tint::none) {
            // Opaque texels faded by the opacity have exactly the opacity as alpha (255 * a / 255
            // rounds to a), so that multiply is left out.
            if (allOpaque) {
                __m128i low = detail::blendPairWithAlpha<kTint>(
                    _mm_unpacklo_epi8(source, zero), _mm_unpacklo_epi8(frame, zero), tint, opacity);
                __m128i high = detail::blendPairWithAlpha<kTint>(
                    _mm_unpackhi_epi8(source, zero), _mm_unpackhi_epi8(frame, zero), tint, opacity);
                _mm_storeu_si128(reinterpret_cast<__m128i*>(dest + i), _mm_packus_epi16(low, high));
                continue;
            }
        }
        __m128i low = detail::blendPair<kTint>(_mm_unpacklo_epi8(source, zero),
                                               _mm_unpacklo_epi8(frame, zero), tint, opacity);
        __m128i high = detail::blendPair<kTint>(_mm_unpackhi_epi8(source, zero),
                                                _mm_unpackhi_epi8(frame, zero), tint, opacity);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dest + i), _mm_packus_epi16(low, high));
    }
#endif
    for (; i < count; ++i) {
        std::uint32_t texel;
        std::memcpy(&texel, texels + i * 4, 4);
        dest[i] = detail::blendOne<kTint>(texel, dest[i], shading);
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
