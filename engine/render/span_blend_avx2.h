#pragma once
// Runs of opaque texels faded or tinted, eight at a time with AVX2 where the processor has it
// (chosen when the program runs: the build targets every x86-64). The same rounded integer
// formulas as span_blend.h's four at a time, lane for lane, so the pixels are the same.

#include <cstdint>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define ENGINE_RENDER_AVX2 1
#endif

namespace engine::raster {

#if defined(ENGINE_RENDER_AVX2)
namespace avx2 {

// Whether this processor runs the functions below.
inline bool available() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

[[gnu::target("avx2")]] inline __m256i div255(__m256i x) {
    return _mm256_mulhi_epu16(_mm256_add_epi16(x, _mm256_set1_epi16(128)), _mm256_set1_epi16(257));
}

// Four pixels as 16-bit lanes: opaque texels (colour tinted by `tint` when `kTinted`) at alpha
// `alpha` over the frame.
template <bool kTinted>
[[gnu::target("avx2")]] inline __m256i fadeOver(__m256i texels, __m256i dest, __m256i tint,
                                                __m256i alpha, __m256i keep) {
    __m256i colour = texels;
    if constexpr (kTinted) colour = div255(_mm256_mullo_epi16(colour, tint));
    const __m256i premultiplied = div255(_mm256_mullo_epi16(colour, alpha));
    return _mm256_add_epi16(premultiplied, div255(_mm256_mullo_epi16(dest, keep)));
}

// The first count / 8 * 8 opaque texels over dest, tinted (r, g, b) when `kTinted`, at opacity
// `opacity`; returns how many it blended.
template <bool kTinted>
[[gnu::target("avx2")]] int fadeOpaqueTexels(std::uint32_t* dest, const std::uint8_t* texels,
                                             int count, std::uint32_t r, std::uint32_t g,
                                             std::uint32_t b, std::uint32_t opacity) {
    const __m256i zero = _mm256_setzero_si256();
    const auto lane = [](std::uint32_t v) { return static_cast<short>(v); };
    const __m256i tint =
        _mm256_set_epi16(255, lane(b), lane(g), lane(r), 255, lane(b), lane(g), lane(r), 255,
                         lane(b), lane(g), lane(r), 255, lane(b), lane(g), lane(r));
    const __m256i alpha = _mm256_set1_epi16(lane(opacity));
    const __m256i keep = _mm256_set1_epi16(lane(255 - opacity));
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256i source = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(texels + i * 4));
        const __m256i frame = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dest + i));
        // Unpacking and packing work within each 128-bit half, so the order comes back as it was.
        const __m256i low = fadeOver<kTinted>(_mm256_unpacklo_epi8(source, zero),
                                              _mm256_unpacklo_epi8(frame, zero), tint, alpha, keep);
        const __m256i high =
            fadeOver<kTinted>(_mm256_unpackhi_epi8(source, zero), _mm256_unpackhi_epi8(frame, zero),
                              tint, alpha, keep);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dest + i), _mm256_packus_epi16(low, high));
    }
    return i;
}

}  // namespace avx2
#endif

}  // namespace engine::raster
