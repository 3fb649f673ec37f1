#include "engine/render/rasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/base/texture.h"
#include "engine/render/fixed_point.h"
#include "engine/render/pixel_blend.h"
#include "engine/render/row_coordinates.h"
#include "engine/render/span_blend.h"
#include "engine/render/texel_formats.h"

namespace engine::raster {
namespace {

// Texture coordinates, in fixed point, at the centre of pixel (x, y).
struct TexelPoint {
    Fixed u, v;
};
Fixed texelU(const AffineTransform& toTexels, int x, int y) {
    return toFixed(toTexels.a * (x + 0.5) + toTexels.c * (y + 0.5) + toTexels.tx);
}
Fixed texelV(const AffineTransform& toTexels, int x, int y) {
    return toFixed(toTexels.b * (x + 0.5) + toTexels.d * (y + 0.5) + toTexels.ty);
}
TexelPoint texelAt(const AffineTransform& toTexels, int x, int y) {
    return {texelU(toTexels, x, y), texelV(toTexels, x, y)};
}

// Keeps solved span ends representable as int whatever the quad.
constexpr double kFarAway = 1e8;

// The rows of a quad and, for each row, the columns whose centres map inside the unit square.
class QuadSpans {
public:
    QuadSpans(const Target& target, const AffineTransform& unitToPixels) {
        if (!unitToPixels.isInvertible()) return;
        toUnit_ = unitToPixels.inverse();
        Rect box = unitToPixels.applyToRect(Rect(0, 0, 1, 1));
        if (!std::isfinite(box.minX()) || !std::isfinite(box.maxX()) ||
            !std::isfinite(box.minY()) || !std::isfinite(box.maxY())) {
            return;
        }
        x0_ = clampToInt(std::floor(box.minX()), 0, target.width);
        x1_ = clampToInt(std::ceil(box.maxX()), 0, target.width);
        y0_ = clampToInt(std::floor(box.minY()), 0, target.height);
        y1_ = clampToInt(std::ceil(box.maxY()), 0, target.height);
    }

    // Calls span(y, xBegin, xEnd) for every non-empty row span, top to bottom.
    template <class Span>
    void forEach(Span&& span) const {
        const double sx = toUnit_.a, sy = toUnit_.c, s0 = toUnit_.tx;
        const double tx = toUnit_.b, ty = toUnit_.d, t0 = toUnit_.ty;
        // A quad whose s or t does not change down the rows (an upright one) narrows every row
        // alike along that coordinate: solved once, not with two divisions a row.
        int sBegin = x0_, sEnd = x1_, tBegin = x0_, tEnd = x1_;
        if (sy == 0) narrow(s0, sx, sBegin, sEnd);
        if (ty == 0) narrow(t0, tx, tBegin, tEnd);
        for (int y = y0_; y < y1_; ++y) {
            double centreY = y + 0.5;
            int begin = x0_, end = x1_;
            if (sy == 0) {
                begin = sBegin;
                end = sEnd;
            } else {
                narrow(s0 + sy * centreY, sx, begin, end);
            }
            if (ty == 0) {
                begin = std::max(begin, tBegin);
                end = std::min(end, tEnd);
            } else {
                narrow(t0 + ty * centreY, tx, begin, end);
            }
            if (begin < end) span(y, begin, end);
        }
    }

    const AffineTransform& toUnit() const { return toUnit_; }

    // Whether s changes along the rows only and t down the columns only: then every row covers
    // the same columns, and a row is covered or not as a whole.
    bool upright() const { return toUnit_.c == 0 && toUnit_.b == 0; }
    // For an upright quad, the columns every covered row spans (the same as forEach gives).
    void uprightColumns(int& begin, int& end) const {
        begin = x0_;
        end = x1_;
        narrow(toUnit_.tx, toUnit_.a, begin, end);
    }
    // For an upright quad, the rows covered (the same as forEach gives): t is the same along a
    // row and monotonic down the rows, so they are one run, found from its ends.
    void uprightRows(int& begin, int& end) const {
        begin = y0_;
        end = y1_;
        while (begin < end && !rowCovered(begin)) ++begin;
        while (end > begin && !rowCovered(end - 1)) --end;
    }

private:
    bool rowCovered(int y) const {
        double t = toUnit_.ty + toUnit_.d * (y + 0.5);
        return std::isfinite(t) && t >= 0 && t < 1;
    }

    static int clampToInt(double v, int lo, int hi) {
        return static_cast<int>(std::clamp(v, static_cast<double>(lo), static_cast<double>(hi)));
    }

    // Narrows [begin, end) to the columns i whose centre i + 0.5 gives 0 <= v0 + dv * centre < 1.
    static void narrow(double v0, double dv, int& begin, int& end) {
        if (!std::isfinite(v0) || !std::isfinite(dv)) {
            end = begin;
            return;
        }
        if (dv == 0) {
            if (!(v0 >= 0 && v0 < 1)) end = begin;
            return;
        }
        double atZero = std::clamp(-v0 / dv, -kFarAway, kFarAway);
        double atOne = std::clamp((1 - v0) / dv, -kFarAway, kFarAway);
        if (dv > 0) {
            begin = std::max(begin, static_cast<int>(std::ceil(atZero - 0.5)));
            end = std::min(end, static_cast<int>(std::ceil(atOne - 0.5)));
        } else {
            begin = std::max(begin, static_cast<int>(std::floor(atOne - 0.5)) + 1);
            end = std::min(end, static_cast<int>(std::floor(atZero - 0.5)) + 1);
        }
    }

    AffineTransform toUnit_;
    int x0_ = 0, x1_ = 0, y0_ = 0, y1_ = 0;
};

// Nearest-texel reads from a rectangle of a texture. Coordinates are clamped to the rectangle so
// that rounding at a quad's edge never reads a neighbouring picture of a sheet; a span whose two
// ends lie inside needs no clamping in between, as the coordinates move in a straight line.
template <TexelFormat kFormat>
struct Sampler {
    static constexpr int kBytes = kTexelBytes<kFormat>;

    const std::uint8_t* texels = nullptr;
    Fixed stride = 0;  // texels a row
    Fixed minX = 0, maxX = 0, minY = 0, maxY = 0;

    bool inside(Fixed u, Fixed v) const {
        Fixed x = u >> 16, y = v >> 16;
        return x >= minX && x <= maxX && y >= minY && y <= maxY;
    }
    std::uint32_t clamped(Fixed u, Fixed v) const {
        return at(std::clamp<Fixed>(u >> 16, minX, maxX), std::clamp<Fixed>(v >> 16, minY, maxY));
    }
    std::uint32_t unclamped(Fixed u, Fixed v) const { return at(u >> 16, v >> 16); }
    std::uint32_t at(Fixed x, Fixed y) const { return loadTexel<kFormat>(row(x, y)); }
    // The texels of row y from column x on.
    const std::uint8_t* row(Fixed x, Fixed y) const { return texels + (y * stride + x) * kBytes; }
};

// How a span reads its texels: clamped, free in both directions, or along one texture row.
enum class Fetch { clamped, unclamped, row };

// Texels are gathered this many at a time, then blended as a run.
constexpr int kChunk = 64;

// blendTexels for `count` texels side by side in a texture: an RGB texture's are widened to RGBA
// words a chunk at a time (straight into the frame when nothing multiplies them, as opaque
// texels replace what is there) and blended as the opaque texels they are.
template <Tint kTint, TexelFormat kFormat>
void blendTexelRun(std::uint32_t* dest, const std::uint8_t* texels, int count,
                   const Shading& shading) {
    if constexpr (kFormat == TexelFormat::rgba) {
        blendTexels<kTint>(dest, texels, count, shading);
    } else if constexpr (kTint == Tint::none) {
        widenRgb(dest, texels, count);
    } else {
        alignas(16) std::uint32_t wide[kChunk];
        for (int start = 0; start < count; start += kChunk) {
            const int n = std::min(kChunk, count - start);
            widenRgb(wide, texels + start * 3, n);
            blendOpaqueTexels<kTint>(dest + start, reinterpret_cast<const std::uint8_t*>(wide), n,
                                     shading);
        }
    }
}

// One row of a textured quad: `count` pixels from `dest`, texture coordinates (u, v) stepping by
// (du, dv). A clipped-away pixel reads as a clear texel, which leaves the frame unchanged.
template <Tint kTint, bool kClipped, Fetch kFetch, TexelFormat kFormat>
void paintTexturedSpan(std::uint32_t* dest, const std::uint8_t* clip, int count, Fixed u, Fixed v,
                       Fixed du, Fixed dv, const Sampler<kFormat>& sampler,
                       const Shading& shading) {
    constexpr int kBytes = kTexelBytes<kFormat>;
    const std::uint8_t* row = kFetch == Fetch::row ? sampler.row(0, v >> 16) : nullptr;
    if constexpr (kFetch == Fetch::row && !kClipped) {
        if (du == Fixed{1} << 16) {
            // One texel a pixel along a texture row: the texels of the span lie side by side in
            // the texture already, so they are blended from there without gathering them.
            blendTexelRun<kTint, kFormat>(dest, row + (u >> 16) * kBytes, count, shading);
            return;
        }
    }
    alignas(16) std::uint32_t texels[kChunk];
    for (int start = 0; start < count; start += kChunk) {
        int n = std::min(kChunk, count - start);
        for (int i = 0; i < n; ++i, u += du, v += dv) {
            std::uint32_t texel;
            if constexpr (kFetch == Fetch::row) {
                texel = loadTexel<kFormat>(row + (u >> 16) * kBytes);
            } else if constexpr (kFetch == Fetch::unclamped) {
                texel = sampler.unclamped(u, v);
            } else {
                texel = sampler.clamped(u, v);
            }
            if constexpr (kClipped) {
                if (!clip[start + i]) texel = 0;
            }
            texels[i] = texel;
        }
        const auto* gathered = reinterpret_cast<const std::uint8_t*>(texels);
        if constexpr (kFormat == TexelFormat::rgb && !kClipped) {
            blendOpaqueTexels<kTint>(dest + start, gathered, n, shading);
        } else {
            blendTexels<kTint>(dest + start, gathered, n, shading);
        }
    }
}

template <TexelFormat kFormat>
void markTexturedSpan(std::uint8_t* stencil, int count, Fixed u, Fixed v, Fixed du, Fixed dv,
                      const Sampler<kFormat>& sampler, std::uint32_t tintAlpha,
                      std::uint32_t alphaMin) {
    for (int i = 0; i < count; ++i, u += du, v += dv) {
        std::uint32_t alpha = pixel::mul255(pixel::alphaOf(sampler.clamped(u, v)), tintAlpha);
        if (alpha >= alphaMin) stencil[i] = 1;
    }
}

template <bool kClipped>
void paintSolidSpan(std::uint32_t* dest, const std::uint8_t* clip, int count,
                    std::uint32_t premultiplied, std::uint32_t alpha) {
    if constexpr (!kClipped) {
        if (alpha == 255) {
            std::fill_n(dest, count, premultiplied);
        } else {
            blendSolid(dest, count, premultiplied, alpha);
        }
        return;
    }
    for (int i = 0; i < count; ++i) {
        if (!clip[i]) continue;
        dest[i] = alpha == 255 ? premultiplied : pixel::over(premultiplied, alpha, dest[i]);
    }
}

// The texture rectangle as an affine map of the unit square (t up, texture rows down).
AffineTransform unitToTexels(const Rect& source, bool rotated) {
    if (rotated) {
        // The picture's x runs down the stored rectangle and its y (up) runs to the right.
        return {0, source.size.height, source.size.width, 0, source.minX(), source.minY()};
    }
    return {source.size.width, 0, 0, -source.size.height, source.minX(), source.maxY()};
}

template <Tint kTint, bool kClipped, TexelFormat kFormat>
void paintTexture(const Target& target, const QuadSpans& spans, const AffineTransform& toTexels,
                  const Sampler<kFormat>& sampler, const Shading& shading) {
    const Fixed du = fixedStep(toTexels.a);
    const Fixed dv = fixedStep(toTexels.b);
    // When u does not change down the rows (an upright quad), a row starting in the same column
    // as the last one starts at the same u: the same value, without solving it again.
    const bool uByColumn = toTexels.c == 0;
    int lastBegin = -1;
    Fixed lastU = 0;
    spans.forEach([&](int y, int begin, int end) {
        if (!uByColumn || begin != lastBegin) {
            lastU = texelU(toTexels, begin, y);
            lastBegin = begin;
        }
        const Fixed u = lastU;
        const Fixed v = texelV(toTexels, begin, y);
        int count = end - begin;
        std::size_t row = static_cast<std::size_t>(y) * target.width + begin;
        std::uint32_t* dest = target.pixels + row;
        const std::uint8_t* clip = kClipped ? target.clip + row : nullptr;
        Fixed last = count - 1;
        if (!sampler.inside(u, v) || !sampler.inside(u + du * last, v + dv * last)) {
            paintTexturedSpan<kTint, kClipped, Fetch::clamped>(dest, clip, count, u, v, du, dv,
                                                               sampler, shading);
        } else if (dv == 0) {
            paintTexturedSpan<kTint, kClipped, Fetch::row>(dest, clip, count, u, v, du, dv, sampler,
                                                           shading);
        } else {
            paintTexturedSpan<kTint, kClipped, Fetch::unclamped>(dest, clip, count, u, v, du, dv,
                                                                 sampler, shading);
        }
    });
}

// Texels [first, first + count) of one texture row over `count` frame pixels: the clear texels
// at its ends left out, its opaque run taken as opaque, the soft ends between blended as short
// runs.
template <Tint kTint>
void blendRow(std::uint32_t* dest, const std::uint8_t* texels, int first, int count,
              const TexelRow& row, const Shading& shading) {
    const int begin = std::max<int>(first, row.visibleBegin);
    const int end = std::min<int>(first + count, row.visibleEnd);
    if (begin >= end) return;
    int opaqueBegin = std::clamp<int>(row.opaqueBegin, begin, end);
    int opaqueEnd = std::clamp<int>(row.opaqueEnd, opaqueBegin, end);
    // The soft ends either side of the opaque run take in opaque texels up to a multiple of four,
    // which blend four at a time (to the same pixels) instead of one by one.
    opaqueBegin += (begin - opaqueBegin) & 3;
    opaqueEnd -= (opaqueEnd - end) & 3;
    if (opaqueBegin >= opaqueEnd) {
        blendTexels<kTint>(dest + (begin - first), texels + begin * 4, end - begin, shading);
        return;
    }
    blendShortRun<kTint>(dest + (begin - first), texels + begin * 4, opaqueBegin - begin, shading);
    blendOpaqueTexels<kTint>(dest + (opaqueBegin - first), texels + opaqueBegin * 4,
                             opaqueEnd - opaqueBegin, shading);
    blendShortRun<kTint>(dest + (opaqueEnd - first), texels + opaqueEnd * 4, end - opaqueEnd,
                         shading);
}

// An upright quad whose texture is upright too (u along the columns only, v down the rows only):
// every row starts at the same u and covers the same columns, so a row costs only its v. The
// pixels are those paintTexture gives.
template <Tint kTint, bool kClipped, TexelFormat kFormat>
void paintUpright(const Target& target, const QuadSpans& spans, const AffineTransform& toTexels,
                  const Sampler<kFormat>& sampler, const TexelRow* rows, const Shading& shading) {
    int begin = 0, end = 0;
    spans.uprightColumns(begin, end);
    int top = 0, bottom = 0;
    spans.uprightRows(top, bottom);
    if (begin >= end || top >= bottom) return;
    const int count = end - begin;
    const Fixed du = fixedStep(toTexels.a);
    // u does not depend on the row (c is zero).
    const Fixed u = texelU(toTexels, begin, 0);
    const Fixed lastU = u + du * (count - 1);
    const bool uInside =
        std::min(u, lastU) >> 16 >= sampler.minX && std::max(u, lastU) >> 16 <= sampler.maxX;
    auto paintRow = [&](int y, Fixed v) {
        std::size_t row = static_cast<std::size_t>(y) * target.width + begin;
        std::uint32_t* dest = target.pixels + row;
        const std::uint8_t* clip = kClipped ? target.clip + row : nullptr;
        const Fixed texelRow = v >> 16;
        const bool inside = uInside && texelRow >= sampler.minY && texelRow <= sampler.maxY;
        if (!kClipped && inside && du == Fixed{1} << 16) {
            // One texel a pixel (a picture at its own size): blended from the texture's row.
            const int first = static_cast<int>(u >> 16);
            if (kFormat == TexelFormat::rgba && rows) {
                blendRow<kTint>(dest, sampler.row(0, texelRow), first, count, rows[texelRow],
                                shading);
            } else {
                blendTexelRun<kTint, kFormat>(dest, sampler.row(first, texelRow), count, shading);
            }
        } else if (inside) {
            paintTexturedSpan<kTint, kClipped, Fetch::row>(dest, clip, count, u, v, du, 0, sampler,
                                                           shading);
        } else {
            paintTexturedSpan<kTint, kClipped, Fetch::clamped>(dest, clip, count, u, v, du, 0,
                                                               sampler, shading);
        }
    };
    // v depends on the row only (b is zero), as toFixed(d * (y + 0.5) + ty).
    const RowCoordinates v(toTexels.d, toTexels.ty, top, bottom - 1);
    if (v.exact()) {
        for (int y = top; y < bottom; ++y) paintRow(y, v.at(y));
        return;
    }
    // Else the rows' v are solved a batch at a time, apart from the blending: each is a chain of
    // dependent floating-point steps, which overlap when nothing else waits on them.
    constexpr int kBatch = 32;
    Fixed vs[kBatch];
    for (int y = top; y < bottom; y += kBatch) {
        const int n = std::min(kBatch, bottom - y);
        for (int i = 0; i < n; ++i) vs[i] = texelV(toTexels, begin, y + i);
        for (int i = 0; i < n; ++i) paintRow(y + i, vs[i]);
    }
}

template <Tint kTint, TexelFormat kFormat>
void paintTexture(const Target& target, const QuadSpans& spans, const AffineTransform& toTexels,
                  const Sampler<kFormat>& sampler, const TexelRow* rows, const Shading& shading) {
    if (spans.upright() && toTexels.b == 0 && toTexels.c == 0) {
        if (target.clip) {
            paintUpright<kTint, true>(target, spans, toTexels, sampler, rows, shading);
        } else {
            paintUpright<kTint, false>(target, spans, toTexels, sampler, rows, shading);
        }
        return;
    }
    if (target.clip) {
        paintTexture<kTint, true>(target, spans, toTexels, sampler, shading);
    } else {
        paintTexture<kTint, false>(target, spans, toTexels, sampler, shading);
    }
}

// The quad painted (or marked) with the `source` texels of a texture stored as kFormat says.
template <TexelFormat kFormat>
void drawTexels(const Target& target, const Texture& texture, const Rect& source,
                const QuadSpans& spans, const AffineTransform& toTexels, Color4B tint) {
    Sampler<kFormat> sampler;
    sampler.texels = texture.texels().data();
    sampler.stride = texture.width();
    // Clamped while still floating point: a rectangle far outside the texture must not overflow
    // the cast.
    auto texelIndex = [](double texel, int size) {
        return static_cast<Fixed>(std::clamp(texel, 0.0, static_cast<double>(size - 1)));
    };
    auto lastTexel = [&](float edge, int size) { return texelIndex(std::ceil(edge) - 1.0, size); };
    auto firstTexel = [&](float edge, int size) { return texelIndex(std::floor(edge), size); };
    sampler.minX = firstTexel(source.minX(), texture.width());
    sampler.maxX = std::max(sampler.minX, lastTexel(source.maxX(), texture.width()));
    sampler.minY = firstTexel(source.minY(), texture.height());
    sampler.maxY = std::max(sampler.minY, lastTexel(source.maxY(), texture.height()));

    if (target.stencil) {
        const Fixed du = fixedStep(toTexels.a);
        const Fixed dv = fixedStep(toTexels.b);
        spans.forEach([&](int y, int begin, int end) {
            auto [u, v] = texelAt(toTexels, begin, y);
            markTexturedSpan(target.stencil + static_cast<std::size_t>(y) * target.width + begin,
                             end - begin, u, v, du, dv, sampler, tint.a, target.stencilAlphaMin);
        });
        return;
    }
    const TexelRow* rows = texture.texelRows().empty() ? nullptr : texture.texelRows().data();
    Shading shading{tint.r, tint.g, tint.b, tint.a};
    bool white = tint.r == 255 && tint.g == 255 && tint.b == 255;
    if (white && tint.a == 255) {
        paintTexture<Tint::none>(target, spans, toTexels, sampler, rows, shading);
    } else if (white) {
        paintTexture<Tint::alphaOnly>(target, spans, toTexels, sampler, rows, shading);
    } else {
        paintTexture<Tint::full>(target, spans, toTexels, sampler, rows, shading);
    }
}

}  // namespace

void drawTexture(const Target& target, const Texture& texture, const Rect& source, bool rotated,
                 const AffineTransform& unitToPixels, Color4B tint) {
    if (tint.a == 0 && !target.stencil) return;
    if (texture.width() <= 0 || texture.height() <= 0) return;
    if (!(source.size.width > 0) || !(source.size.height > 0)) return;
    if (!std::isfinite(source.minX()) || !std::isfinite(source.maxX()) ||
        !std::isfinite(source.minY()) || !std::isfinite(source.maxY())) {
        return;
    }
    QuadSpans spans(target, unitToPixels);
    // Frame pixel -> unit square -> texels, as one map.
    AffineTransform toTexels = unitToTexels(source, rotated) * spans.toUnit();
    for (float f : {toTexels.a, toTexels.b, toTexels.c, toTexels.d, toTexels.tx, toTexels.ty}) {
        if (!std::isfinite(f)) return;
    }
    if (texture.format() == TexelFormat::rgb) {
        drawTexels<TexelFormat::rgb>(target, texture, source, spans, toTexels, tint);
    } else {
        drawTexels<TexelFormat::rgba>(target, texture, source, spans, toTexels, tint);
    }
}

void fillQuad(const Target& target, const AffineTransform& unitToPixels, Color4B color) {
    QuadSpans spans(target, unitToPixels);
    if (target.stencil) {
        if (color.a < target.stencilAlphaMin) return;
        spans.forEach([&](int y, int begin, int end) {
            std::memset(target.stencil + static_cast<std::size_t>(y) * target.width + begin, 1,
                        static_cast<std::size_t>(end - begin));
        });
        return;
    }
    if (color.a == 0) return;
    std::uint32_t premultiplied =
        pixel::premultiply(pixel::pack(color.r, color.g, color.b, 0), color.a);
    spans.forEach([&](int y, int begin, int end) {
        std::size_t row = static_cast<std::size_t>(y) * target.width;
        if (target.clip) {
            paintSolidSpan<true>(target.pixels + row + begin, target.clip + row + begin,
                                 end - begin, premultiplied, color.a);
        } else {
            paintSolidSpan<false>(target.pixels + row + begin, nullptr, end - begin, premultiplied,
                                  color.a);
        }
    });
}

bool coversTarget(const Target& target, const AffineTransform& unitToPixels) {
    if (target.width <= 0 || target.height <= 0) return false;
    QuadSpans spans(target, unitToPixels);
    int rows = 0;
    bool whole = true;
    spans.forEach([&](int y, int begin, int end) {
        whole = whole && y == rows && begin == 0 && end == target.width;
        ++rows;
    });
    return whole && rows == target.height;
}

}  // namespace engine::raster
