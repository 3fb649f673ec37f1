// Drawing a full 720 x 1280 frame: a window-sized colour layer under 300 sprites with alpha
// edges, the load of a busy game screen. A window holds 60 frames a second below about 8 ms.
//
// Beside each case the peer, pixman, composites the same sprites at the same places into a frame
// of the same size: nearest-texel sampling, its own premultiplied copy of the picture made once,
// a solid mask for the opacity and a component-alpha one for tint and opacity.

#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/base/random.h"
#include "engine/base/texture.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_runner.h"
#include "engine/scene/sprite.h"

namespace {

constexpr int kSprites = 300;
constexpr int kSide = 96;

// A disc with a soft edge: a quarter of its box is transparent, its rim is partly transparent.
engine::Texture* discTexture() {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kSide) * kSide * 4, 0);
    const float centre = kSide / 2.0f, radius = kSide / 2.0f - 1;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            float dx = x + 0.5f - centre, dy = y + 0.5f - centre;
            float coverage =
                std::fmin(1.0f, std::fmax(0.0f, radius - std::sqrt(dx * dx + dy * dy)));
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * kSide + x) * 4];
            p[0] = static_cast<std::uint8_t>(x * 2);
            p[1] = static_cast<std::uint8_t>(y * 2);
            p[2] = 160;
            p[3] = static_cast<std::uint8_t>(255 * coverage);
        }
    }
    return engine::Texture::createWithPixels(kSide, kSide, std::move(rgba));
}

enum class Kind { upright, turnedAndScaled, faded, tinted };

void renderEachIteration(benchmark::State& state, engine::Scene& scene) {
    engine::Renderer renderer;
    for (auto _ : state) {
        const engine::Image& frame = renderer.render(scene);
        benchmark::DoNotOptimize(frame.rgba.data());
        benchmark::ClobberMemory();
    }
}

void drawFrame(benchmark::State& state, Kind kind) {
    engine::SceneRunner::instance().reset();
    engine::Random::seed(7);
    engine::RefPtr<engine::Scene> scene = engine::Scene::create();
    scene->addChild(engine::ColorLayer::create({30, 30, 60, 255}));
    engine::Texture* texture = discTexture();
    for (int i = 0; i < kSprites; ++i) {
        engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
        sprite->setPosition(static_cast<float>(engine::Random::intInRange(0, 720)),
                            static_cast<float>(engine::Random::intInRange(0, 1280)));
        if (kind == Kind::turnedAndScaled) {
            sprite->setRotation(static_cast<float>(engine::Random::intInRange(0, 359)));
            sprite->setScale(static_cast<float>(engine::Random::realInRange(0.8, 1.25)));
        }
        if (kind == Kind::faded || kind == Kind::tinted) {
            sprite->setOpacity(static_cast<std::uint8_t>(engine::Random::intInRange(60, 200)));
        }
        if (kind == Kind::tinted) sprite->setColor({255, 200, 120});
        scene->addChild(sprite);
    }
    renderEachIteration(state, *scene);
    state.SetItemsProcessed(state.iterations() * kSprites);
    scene.reset();
    engine::SceneRunner::instance().reset();
}

// Each case is registered for ours and, further down, for the peer, so the two print side by side
// under the same case name.
#define RENDER_CASES(draw)                                                             \
    BENCHMARK_CAPTURE(draw, Upright300, Kind::upright)->Unit(benchmark::kMillisecond); \
    BENCHMARK_CAPTURE(draw, TurnedScaled300, Kind::turnedAndScaled)                    \
        ->Unit(benchmark::kMillisecond);                                               \
    BENCHMARK_CAPTURE(draw, Faded300, Kind::faded)->Unit(benchmark::kMillisecond);     \
    BENCHMARK_CAPTURE(draw, TintedFaded300, Kind::tinted)->Unit(benchmark::kMillisecond)

RENDER_CASES(drawFrame);

// --- The peer ----------------------------------------------------------------------------------

constexpr int kWidth = 720, kHeight = 1280;

struct PeerSprite {
    int x, y;  // the centre, in pixels (y down)
    double degrees = 0, scale = 1;
    std::uint8_t opacity = 255;
};

// The same random draws as drawFrame, so that each sprite stands where ours does.
std::vector<PeerSprite> peerSprites(Kind kind) {
    engine::Random::seed(7);
    std::vector<PeerSprite> sprites;
    for (int i = 0; i < kSprites; ++i) {
        PeerSprite sprite;
        sprite.x = engine::Random::intInRange(0, 720);
        sprite.y = kHeight - engine::Random::intInRange(0, 1280);
        if (kind == Kind::turnedAndScaled) {
            sprite.degrees = engine::Random::intInRange(0, 359);
            sprite.scale = engine::Random::realInRange(0.8, 1.25);
        }
        if (kind == Kind::faded || kind == Kind::tinted) {
            sprite.opacity = static_cast<std::uint8_t>(engine::Random::intInRange(60, 200));
        }
        sprites.push_back(sprite);
    }
    return sprites;
}

void peerFrame(benchmark::State& state, Kind kind) {
    // The disc, premultiplied once, as pixman takes its pictures.
    engine::RefPtr<engine::Texture> disc = discTexture();
    std::vector<std::uint32_t> discPixels(static_cast<std::size_t>(kSide) * kSide);
    for (std::size_t i = 0; i < discPixels.size(); ++i) {
        const auto p = disc->pixel(static_cast<int>(i % kSide), static_cast<int>(i / kSide));
        auto pre = [&](int c) { return static_cast<std::uint32_t>((p[c] * p[3] + 127) / 255); };
        discPixels[i] = pre(0) | pre(1) << 8 | pre(2) << 16 | std::uint32_t{p[3]} << 24;
    }
    pixman_image_t* source =
        pixman_image_create_bits(PIXMAN_a8b8g8r8, kSide, kSide, discPixels.data(), kSide * 4);
    pixman_image_set_filter(source, PIXMAN_FILTER_NEAREST, nullptr, 0);
    std::vector<std::uint32_t> frame(static_cast<std::size_t>(kWidth) * kHeight);
    pixman_image_t* dest =
        pixman_image_create_bits(PIXMAN_a8b8g8r8, kWidth, kHeight, frame.data(), kWidth * 4);
    const std::vector<PeerSprite> sprites = peerSprites(kind);
    // One mask a sprite, made before the frames as the engine's sprites are.
    std::vector<pixman_image_t*> masks;
    for (const PeerSprite& sprite : sprites) {
        pixman_image_t* mask = nullptr;
        auto channel = [&](int c) {
            return static_cast<std::uint16_t>(c * sprite.opacity / 255 * 257);
        };
        if (kind == Kind::faded) {
            pixman_color_t alpha{0, 0, 0, static_cast<std::uint16_t>(sprite.opacity * 257)};
            mask = pixman_image_create_solid_fill(&alpha);
        } else if (kind == Kind::tinted) {
            pixman_color_t tint{channel(255), channel(200), channel(120),
                                static_cast<std::uint16_t>(sprite.opacity * 257)};
            mask = pixman_image_create_solid_fill(&tint);
            pixman_image_set_component_alpha(mask, 1);
        }
        masks.push_back(mask);
    }
    const pixman_color_t background{30 * 257, 30 * 257, 60 * 257, 0xFFFF};
    const pixman_box32_t whole{0, 0, kWidth, kHeight};
    for (auto _ : state) {
        pixman_image_fill_boxes(PIXMAN_OP_SRC, dest, &background, 1, &whole);
        for (std::size_t i = 0; i < sprites.size(); ++i) {
            const PeerSprite& sprite = sprites[i];
            if (kind != Kind::turnedAndScaled) {
                pixman_image_composite32(PIXMAN_OP_OVER, source, masks[i], dest, 0, 0, 0, 0,
                                         sprite.x - kSide / 2, sprite.y - kSide / 2, kSide, kSide);
                continue;
            }
            // Frame pixel -> picture texel: about the centre, turned back and scaled back.
            const double radians = sprite.degrees * 3.14159265358979 / 180;
            const double c = std::cos(radians) / sprite.scale, s = std::sin(radians) / sprite.scale;
            const int reach = static_cast<int>(std::ceil(kSide * sprite.scale * 0.7072));
            const int left = sprite.x - reach, top = sprite.y - reach;
            // texel = R(-angle)/scale * (pixel - centre) + side / 2, with pixel = (left, top) + p.
            const double ox = left - sprite.x, oy = top - sprite.y;
            pixman_transform_t transform;
            auto fixed = [](double v) { return pixman_double_to_fixed(v); };
            pixman_transform_init_identity(&transform);
            transform.matrix[0][0] = fixed(c);
            transform.matrix[0][1] = fixed(s);
            transform.matrix[0][2] = fixed(c * ox + s * oy + kSide / 2.0);
            transform.matrix[1][0] = fixed(-s);
            transform.matrix[1][1] = fixed(c);
            transform.matrix[1][2] = fixed(-s * ox + c * oy + kSide / 2.0);
            pixman_image_set_transform(source, &transform);
            pixman_image_composite32(PIXMAN_OP_OVER, source, nullptr, dest, 0, 0, 0, 0, left, top,
                                     2 * reach, 2 * reach);
        }
        benchmark::DoNotOptimize(frame.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kSprites);
    for (pixman_image_t* mask : masks) {
        if (mask) pixman_image_unref(mask);
    }
    pixman_image_unref(dest);
    pixman_image_unref(source);
}

RENDER_CASES(peerFrame);

// --- The screen's background -------------------------------------------------------------------

// A full-screen opaque picture at its own size over the cleared frame, as every screen of the
// game starts. The texture cache keeps such a picture (a JPEG) as RGB; kept as RGBA it is copied
// as it is. The peer composites the same RGB bytes (its 24-bit format) over its frame.
std::vector<std::uint8_t> backgroundRgb() {
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(kWidth) * kHeight * 3);
    for (std::size_t i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<std::uint8_t>(i * 7 / 5);
    return rgb;
}

void drawBackground(benchmark::State& state, engine::TexelFormat format) {
    engine::SceneRunner::instance().reset();
    engine::RefPtr<engine::Scene> scene = engine::Scene::create();
    std::vector<std::uint8_t> rgb = backgroundRgb();
    std::vector<std::uint8_t> rgba;
    for (std::size_t i = 0; i < rgb.size(); i += 3) {
        rgba.insert(rgba.end(), {rgb[i], rgb[i + 1], rgb[i + 2], 255});
    }
    engine::Texture* texture =
        format == engine::TexelFormat::rgb
            ? engine::Texture::createWithRgb(kWidth, kHeight, std::move(rgb))
            : engine::Texture::createWithPixels(kWidth, kHeight, std::move(rgba));
    engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
    sprite->setPosition(kWidth / 2.0f, kHeight / 2.0f);
    scene->addChild(sprite);
    renderEachIteration(state, *scene);
    scene.reset();
    engine::SceneRunner::instance().reset();
}

void peerBackground(benchmark::State& state) {
    std::vector<std::uint8_t> rgb = backgroundRgb();
    pixman_image_t* source = pixman_image_create_bits(
        PIXMAN_b8g8r8, kWidth, kHeight, reinterpret_cast<std::uint32_t*>(rgb.data()), kWidth * 3);
    std::vector<std::uint32_t> frame(static_cast<std::size_t>(kWidth) * kHeight);
    pixman_image_t* dest =
        pixman_image_create_bits(PIXMAN_a8b8g8r8, kWidth, kHeight, frame.data(), kWidth * 4);
    const pixman_color_t black{0, 0, 0, 0xFFFF};
    const pixman_box32_t whole{0, 0, kWidth, kHeight};
    for (auto _ : state) {
        pixman_image_fill_boxes(PIXMAN_OP_SRC, dest, &black, 1, &whole);
        pixman_image_composite32(PIXMAN_OP_OVER, source, nullptr, dest, 0, 0, 0, 0, 0, 0, kWidth,
                                 kHeight);
        benchmark::DoNotOptimize(frame.data());
        benchmark::ClobberMemory();
    }
    pixman_image_unref(dest);
    pixman_image_unref(source);
}

BENCHMARK_CAPTURE(drawBackground, Rgb, engine::TexelFormat::rgb)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(drawBackground, Rgba, engine::TexelFormat::rgba)->Unit(benchmark::kMillisecond);
BENCHMARK(peerBackground)->Unit(benchmark::kMillisecond);

}  // namespace
