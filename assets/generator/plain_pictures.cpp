/*
 * Paints the standalone pictures in memory, each tagged with its pack folder and file name, and
 * leaves the writing to the caller. Every picture starts transparent and is built up by blending
 * shapes or glyphs over it.
 */
#include "plain_pictures.h"

#include <algorithm>

#include "shapes.h"

namespace assetgen {

Image paintNumberAtlas(const Font& font, int cellWidth, int cellHeight, char first, int count,
                       Rgba fill, Rgba outline) {
    Image atlas(cellWidth * count, cellHeight);
    const float w = static_cast<float>(cellWidth);
    const float h = static_cast<float>(cellHeight);
    for (int i = 0; i < count; ++i) {
        // Each glyph gets a cell of its own, so an outline that reaches past the border is clipped
        // instead of spilling into its neighbour.
        Image cell(cellWidth, cellHeight);
        const std::string glyph(1, static_cast<char>(first + i));
        drawText(cell, font, glyph, w / 2, h / 2,
                 {h * 0.95f, fill, outline, std::max(1.0f, h / 14)}, w - 2);
        atlas.paste(cell, i * cellWidth, 0);
    }
    return atlas;
}

std::vector<NamedPicture> paintPlainPictures(const Font& font) {
    std::vector<NamedPicture> pictures;
    // The placeholder piece outside the playing area shows nothing.
    pictures.push_back({"res", "space.png", Image(140, 140)});

    Image toast(520, 110);
    fillRoundedRect(toast, 0, 0, 520, 110, 40, solid({20, 20, 30, 200}));
    // The border is inset by 4 and its radius is 40 - 4 = 36, so its corners share their centres
    // with the fill's corners and the line runs parallel to the edge.
    strokeRoundedRect(toast, 4, 4, 512, 102, 36, 3, solid({255, 255, 255, 120}));
    pictures.push_back({"res", "tip_dialog_bg.png", std::move(toast)});

    // Cells from '.' on: ". / 0 1 2 3 4 5 6 7 8 9 :" (the labels show digits, '/' and ':').
    pictures.push_back(
        {"res", "atlas_type_1.png",
         paintNumberAtlas(font, 19, 23, '.', 13, {255, 255, 255, 255}, {60, 40, 20, 255})});
    pictures.push_back(
        {"res", "atlas_type_6.png",
         paintNumberAtlas(font, 36, 43, '.', 13, {255, 230, 90, 255}, {120, 60, 10, 255})});

    Image dot(32, 32);
    // The gradient ends at the circle's own radius, so the dot has faded out completely where the
    // shape stops.
    fillCircle(dot, {16, 16}, 16,
               radialGradient({255, 255, 255, 255}, {255, 255, 255, 0}, {16, 16}, 16));
    pictures.push_back({"particle", "particle_dot.png", std::move(dot)});
    Image spark(32, 32);
    fillPolygon(spark, starPoints({16, 16}, 16, 4, 4), solid({255, 255, 255, 255}));
    pictures.push_back({"particle", "particle_spark.png", std::move(spark)});
    Image puff(48, 48);
    fillCircle(puff, {24, 24}, 22,
               radialGradient({255, 255, 255, 200}, {255, 255, 255, 0}, {24, 24}, 22));
    // A second, smaller circle up and to the left of the centre makes the puff denser there.
    fillCircle(puff, {18, 20}, 10, solid({255, 255, 255, 90}));
    pictures.push_back({"particle", "particle_puff.png", std::move(puff)});
    return pictures;
}

}  // namespace assetgen
