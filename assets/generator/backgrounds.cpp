/*
 * Paints the window backgrounds in memory and hands each back with its file name. Every painter
 * first covers the whole canvas with a gradient, then lays details over it, farther ones before
 * nearer ones where they overlap. Map sceneries take a variant from 1 to 3 that shifts wave phases
 * and item positions; all scatter is computed from loop indices, so each run gives the same
 * pictures. For the map pictures the bottom fade has to come last, because it blends over whatever
 * already stands in the lowest rows.
 */
#include "backgrounds.h"

#include <algorithm>
#include <cmath>

#include "shapes.h"

namespace assetgen {

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;
constexpr float kW = static_cast<float>(kWidth);
constexpr float kH = static_cast<float>(kHeight);

void fillGradient(Image& image, Rgba top, Rgba bottom) {
    for (int y = 0; y < image.height(); ++y) {
        // Dividing by the height less one makes the first row exactly `top` and the last exactly
        // `bottom`. The height must be at least 2, or this divides zero by zero.
        const Rgba c =
            mix(top, bottom, static_cast<float>(y) / static_cast<float>(image.height() - 1));
        for (int x = 0; x < image.width(); ++x) image.set(x, y, c);
    }
}

// A band of rolling hills whose top edge is a sum of two waves.
void hills(Image& image, float baseY, float amplitude, float phase, Rgba top, Rgba bottom) {
    for (int x = 0; x < image.width(); ++x) {
        const float fx = static_cast<float>(x);
        // The edge stays within 1.4 amplitudes of `baseY`: 760 and 40 give 704 to 816. Doubling
        // the phase for the shorter wave changes the outline's shape with the phase instead of
        // merely sliding it.
        const float edge = baseY + amplitude * std::sin(fx / 140.0f + phase) +
                           amplitude * 0.4f * std::sin(fx / 53.0f + phase * 2.0f);
        for (int y = std::max(0, static_cast<int>(edge) - 1); y < image.height(); ++y) {
            // Softens the edge over about one row: for an edge at 100.3, row 99 gets 0, row 100
            // gets 0.2 and row 101 gets 1.
            const float coverage = std::clamp(static_cast<float>(y) + 0.5f - edge, 0.0f, 1.0f);
            // The gradient runs from the crest in this column to the bottom, whatever the hill's
            // height there. It uses the fixed `kH`, so the picture must have the standard height.
            image.blend(x, y, mix(top, bottom, (static_cast<float>(y) - edge) / (kH - edge + 1)),
                        coverage);
        }
    }
}

// The level map stacks the pictures of a scenery one above another, so the bottom edge of each
// meets the top edge of the next: fading the last rows into the picture's top row (the same plain
// sky colour in every variant of a scenery) leaves no seam where two meet.
void fadeBottomIntoTop(Image& image) {
    constexpr int kRows = 200;
    const int first = image.height() - kRows;
    for (int y = first; y < image.height(); ++y) {
        // Runs from 1/200 to exactly 1, so the last row becomes a copy of row 0. Row 0 lies
        // outside the faded rows and stays unchanged while it is read, provided the picture is
        // higher than 200.
        const float into = static_cast<float>(y - first + 1) / static_cast<float>(kRows);
        for (int x = 0; x < image.width(); ++x) image.blend(x, y, image.at(x, 0), into);
    }
}

void water(Image& image) {
    fillGradient(image, {70, 170, 225, 255}, {20, 70, 140, 255});
    for (int i = 0; i < 14; ++i) {
        const float y = 80.0f + static_cast<float>(i) * 90.0f;
        // Each wave line is a chain of short segments, and each segment starts where the one
        // before ended. The line's index serves as its phase, so neighbouring lines do not run in
        // step.
        for (int x = 0; x < kWidth; x += 6) {
            const float fx = static_cast<float>(x);
            drawLine(image, {fx, y + 8 * std::sin(fx / 40.0f + static_cast<float>(i))},
                     {fx + 6, y + 8 * std::sin((fx + 6) / 40.0f + static_cast<float>(i))}, 3,
                     solid({255, 255, 255, 40}));
        }
    }
    for (int i = 0; i < 40; ++i) {
        // Wrapping large steps at the picture's size scatters the rings without a random
        // generator: ring 6 lands at x = 822 - 720 = 102 and y = 1866 - 1280 = 586.
        const float x = std::fmod(static_cast<float>(i) * 137.0f, kW);
        const float y = std::fmod(static_cast<float>(i) * 311.0f, kH);
        strokeCircle(image, {x, y}, 6.0f + static_cast<float>(i % 5) * 3, 2,
                     solid({255, 255, 255, 70}));
    }
}

void home(Image& image) {
    fillGradient(image, {120, 200, 250, 255}, {200, 240, 255, 255});
    fillCircle(image, {560, 200}, 90,
               radialGradient({255, 250, 200, 255}, {255, 220, 90, 255}, {560, 200}, 90));
    hills(image, 760, 40, 0.5f, {120, 200, 90, 255}, {60, 140, 60, 255});
    hills(image, 900, 50, 2.0f, {90, 180, 80, 255}, {40, 110, 50, 255});
    hills(image, 1080, 30, 4.0f, {70, 150, 70, 255}, {30, 90, 40, 255});
}

void desert(Image& image, int variant) {
    const float v = static_cast<float>(variant);
    fillGradient(image, {250, 210, 140, 255}, {240, 180, 100, 255});
    for (int i = 0; i < 5; ++i)
        hills(image, 200.0f + static_cast<float>(i) * 230.0f, 35, v + static_cast<float>(i) * 1.7f,
              {235, 190, 110, 255}, {205, 150, 80, 255});
    for (int i = 0; i < 6; ++i) {  // cacti
        // The variant multiplies the step, so it must not be 0, which would line up every cactus
        // at x = 130. Variant 3 puts the second one at 843 - 640 + 40 = 243.
        const float x = std::fmod(90.0f + static_cast<float>(i) * 251.0f * v, kW - 80) + 40;
        const float y = 260.0f + static_cast<float>(i) * 180.0f;
        fillRoundedRect(image, x, y, 22, 80, 11, solid({70, 140, 70, 255}));
        fillRoundedRect(image, x - 20, y + 25, 16, 35, 8, solid({70, 140, 70, 255}));
        fillRoundedRect(image, x + 26, y + 15, 16, 35, 8, solid({70, 140, 70, 255}));
    }
}

void forest(Image& image, int variant) {
    const float v = static_cast<float>(variant);
    fillGradient(image, {150, 210, 120, 255}, {80, 160, 80, 255});
    for (int i = 0; i < 5; ++i)
        hills(image, 180.0f + static_cast<float>(i) * 240.0f, 40, v * 1.3f + static_cast<float>(i),
              {110, 185, 90, 255}, {70, 140, 60, 255});
    for (int i = 0; i < 14; ++i) {  // trees
        const float x = std::fmod(40.0f + static_cast<float>(i) * 173.0f * v, kW - 60) + 30;
        const float y = 120.0f + static_cast<float>(i) * 85.0f;
        // The trunk goes first so that the crown covers its top 10 rows.
        fillRoundedRect(image, x - 6, y + 30, 12, 40, 4, solid({110, 75, 45, 255}));
        fillPolygon(image, {{x, y - 40}, {x + 38, y + 40}, {x - 38, y + 40}},
                    solid({40, 120, 60, 255}));
    }
}

void snowfield(Image& image, int variant) {
    const float v = static_cast<float>(variant);
    fillGradient(image, {200, 225, 250, 255}, {235, 245, 255, 255});
    for (int i = 0; i < 5; ++i)
        hills(image, 200.0f + static_cast<float>(i) * 230.0f, 45,
              v * 0.9f + static_cast<float>(i) * 2.1f, {250, 252, 255, 255}, {200, 220, 240, 255});
    for (int i = 0; i < 60; ++i) {
        const float x = std::fmod(static_cast<float>(i) * 97.0f * v, kW);
        const float y = std::fmod(static_cast<float>(i) * 211.0f, kH);
        fillCircle(image, {x, y}, 3.0f + static_cast<float>(i % 3), solid({255, 255, 255, 220}));
    }
}

}  // namespace

std::vector<std::pair<std::string, Image>> paintBackgrounds() {
    std::vector<std::pair<std::string, Image>> result;
    // Takes plain functions and lambdas alike. The result keeps the order of the calls.
    auto add = [&](const std::string& name, auto painter) {
        Image image(kWidth, kHeight, {0, 0, 0, 255});
        painter(image);
        result.emplace_back(name, std::move(image));
    };
    add("game_water_bg.jpg", water);
    add("home_bg.jpg", home);
    for (int i = 1; i <= 3; ++i) {
        add("level_select_desert_bg_" + std::to_string(i) + ".jpg", [i](Image& im) {
            desert(im, i);
            fadeBottomIntoTop(im);
        });
        add("level_select_forest_bg_" + std::to_string(i) + ".jpg", [i](Image& im) {
            forest(im, i);
            fadeBottomIntoTop(im);
        });
        add("level_select_snowfield_bg_" + std::to_string(i) + ".jpg", [i](Image& im) {
            snowfield(im, i);
            fadeBottomIntoTop(im);
        });
    }
    return result;
}

}  // namespace assetgen
