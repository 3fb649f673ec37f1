#pragma once
// Reading a texture's texels, of either format, as the RGBA words the blending takes: an RGB
// texel (three bytes, always opaque) becomes the word of its bytes with alpha 255.

#include <cstdint>
#include <cstring>

#include "engine/base/texture.h"
#include "engine/render/pixel_blend.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::raster {

template <TexelFormat kFormat>
inline constexpr int kTexelBytes = texelBytes(kFormat);

// The texel whose bytes start at `texel`.
template <TexelFormat kFormat>
[[gnu::always_inline]] inline std::uint32_t loadTexel(const std::uint8_t* texel) {
    if constexpr (kFormat == TexelFormat::rgb) {
        return pixel::pack(texel[0], texel[1], texel[2], 255);
    } else {
        std::uint32_t word;
        std::memcpy(&word, texel, 4);
        return word;
    }
}

#if defined(__SSE2__)
namespace detail {

// Four RGB texels as opaque RGBA words, from `pairs`: texels 0 and 1 in the low eight bytes and
// texels 2 and 3 in the high eight, each pair's first texel in bytes 0-2 of its half and its
// second in bytes 3-5. The second moves up one byte, to bytes 4-6, and the alphas go in.
inline __m128i widenPairs(__m128i pairs) {
    const __m128i first = _mm_and_si128(pairs, _mm_set1_epi64x(0x0000000000FFFFFF));
    const __m128i second =
        _mm_and_si128(_mm_slli_epi64(pairs, 8), _mm_set1_epi64x(0x00FFFFFF00000000));
    return _mm_or_si128(_mm_or_si128(first, second), _mm_set1_epi32(0xFF000000u));
}

}  // namespace detail
#endif

// wide[i] = RGB texel i of `rgb` as an opaque RGBA word, for `count` texels. Four texels (12
// bytes) are read as two 8-byte loads that reach two bytes past them, so the last four or five
// texels are widened one by one and nothing past the texels is read.
inline void widenRgb(std::uint32_t* wide, const std::uint8_t* rgb, int count) {
    int i = 0;
#if defined(__SSE2__)
    auto eight = [rgb](int texel) {
        return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(rgb + texel * 3));
    };
    for (; i + 5 <= count; i += 4) {
        const __m128i pairs = _mm_unpacklo_epi64(eight(i), eight(i + 2));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(wide + i), detail::widenPairs(pairs));
    }
#endif
    for (; i < count; ++i) wide[i] = loadTexel<TexelFormat::rgb>(rgb + i * 3);
}

}  // namespace engine::raster
