#pragma once
// A small design area (64 x 64, one pixel a unit) and helpers that read the rendered frame in
// design units, so that expectations read like the scene that was built.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "engine/base/object.h"
#include "engine/base/texture.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_runner.h"

namespace engine::testing_render {

constexpr int kSide = 64;

// Colours used by the tests.
constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kGreen{0, 255, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};
constexpr Color4B kWhite{255, 255, 255, 255};
constexpr Color4B kBlack{0, 0, 0, 255};

// A texture from rows of colours, the first row at the top.
inline Texture* textureFromRows(std::initializer_list<std::initializer_list<Color4B>> rows) {
    int height = static_cast<int>(rows.size());
    int width = static_cast<int>(rows.begin()->size());
    std::vector<std::uint8_t> rgba;
    for (const auto& row : rows) {
        for (Color4B c : row) rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
    }
    return Texture::createWithPixels(width, height, std::move(rgba));
}

inline Texture* solidTexture(int w, int h, Color4B c) {
    return Texture::createSolid(w, h, c.r, c.g, c.b, c.a);
}

// Design units, x0 <= x < x1 and y0 <= y < y1.
struct Box {
    int x0, y0, x1, y1;
    bool operator==(const Box&) const = default;
};

inline void PrintTo(const Box& b, std::ostream* os) {
    *os << "[" << b.x0 << "," << b.y0 << " - " << b.x1 << "," << b.y1 << ")";
}

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneRunner::instance().reset();
        SceneRunner::instance().setDesignResolutionSize({kSide, kSide});
        scene_ = Scene::create();
        renderer_.setClearColor(kBlack);
    }
    void TearDown() override {
        scene_.reset();
        SceneRunner::instance().reset();
    }

    const Image& render() { return renderer_.render(*scene_); }

    // The pixel whose centre is at design (x + 0.5, y + 0.5), y up.
    Color4B at(int x, int y) const { return renderer_.image().pixel(x, kSide - 1 - y); }

    // The design-unit box of the pixels that differ from `background`.
    Box boxOfNot(Color4B background) const {
        Box box{kSide, kSide, 0, 0};
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                if (at(x, y) == background) continue;
                box.x0 = std::min(box.x0, x);
                box.y0 = std::min(box.y0, y);
                box.x1 = std::max(box.x1, x + 1);
                box.y1 = std::max(box.y1, y + 1);
            }
        }
        return box;
    }
    int countOf(Color4B colour) const {
        int n = 0;
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) n += at(x, y) == colour;
        }
        return n;
    }

    RefPtr<Scene> scene_;
    Renderer renderer_{Size(kSide, kSide)};
};

// Names parameterised cases after their `name` field.
struct CaseName {
    template <class Info>
    std::string operator()(const Info& testInfo) const {
        return testInfo.param.name;
    }
};

// Channel-wise equality within one step of rounding.
MATCHER_P(NearColour, expected, "") {
    auto near = [](int a, int b) { return a - b <= 1 && b - a <= 1; };
    return near(arg.r, expected.r) && near(arg.g, expected.g) && near(arg.b, expected.b) &&
           near(arg.a, expected.a);
}

}  // namespace engine::testing_render

namespace engine {
// So that gtest prints colours readably.
inline void PrintTo(Color4B c, std::ostream* os) {
    *os << "(" << int{c.r} << "," << int{c.g} << "," << int{c.b} << "," << int{c.a} << ")";
}
}  // namespace engine
