// Drawing a full 720 x 1280 frame: a window-sized colour layer under 300 sprites with alpha
// edges, the load of a busy game screen. A window holds 60 frames a second below about 8 ms.

#include <benchmark/benchmark.h>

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
    engine::Renderer renderer;
    for (auto _ : state) {
        const engine::Image& frame = renderer.render(*scene);
        benchmark::DoNotOptimize(frame.rgba.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kSprites);
    scene.reset();
    engine::SceneRunner::instance().reset();
}

void BM_Frame300UprightSprites(benchmark::State& state) {
    drawFrame(state, Kind::upright);
}
void BM_Frame300TurnedScaledSprites(benchmark::State& state) {
    drawFrame(state, Kind::turnedAndScaled);
}
void BM_Frame300FadedSprites(benchmark::State& state) {
    drawFrame(state, Kind::faded);
}
void BM_Frame300TintedFadedSprites(benchmark::State& state) {
    drawFrame(state, Kind::tinted);
}

BENCHMARK(BM_Frame300UprightSprites)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame300TurnedScaledSprites)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame300FadedSprites)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame300TintedFadedSprites)->Unit(benchmark::kMillisecond);

}  // namespace
