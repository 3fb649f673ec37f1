/*
 * Paints one tile for each kind in the tile set and pastes it into a grid at the cell its id
 * names. The label decides the look: board squares are plain, ice tiles carry their label on blue,
 * and the rest become a labelled disc in the colour of their type.
 */
#include "tile_set_picture.h"

#include "art.h"
#include "shapes.h"
#include "tile_set.h"

namespace assetgen {

Image paintTileSet(const Font& font) {
    using namespace levelmaps;
    const int count = tileCount();
    // Rounds up so that a partly filled last row still gets its space: with 8 columns, 17 tiles
    // would need (17 + 7) / 8 = 3 rows.
    const int rows = (count + kTileColumns - 1) / kTileColumns;
    Image picture(kTileColumns * kTileSize, rows * kTileSize);
    const float size = static_cast<float>(kTileSize);
    for (const TileKind& kind : tileKinds()) {
        Image tile(kTileSize, kTileSize);
        if (kind.label == "board") {
            const bool dark = kind.id == boardTile(true);
            fillRoundedRect(tile, 3, 3, size - 6, size - 6, 16,
                            solid(dark ? Rgba{205, 222, 250, 105} : Rgba{255, 255, 255, 80}));
            strokeRoundedRect(tile, 4, 4, size - 8, size - 8, 15, 2, solid({255, 255, 255, 170}));
        } else if (kind.label.rfind("ice", 0) == 0) {
            fillRoundedRect(tile, 8, 8, size - 16, size - 16, 12, solid({150, 210, 250, 200}));
            drawText(tile, font, kind.label, size / 2, size / 2,
                     {30, {255, 255, 255, 255}, {30, 80, 140, 255}, 2});
        } else {
            // The type is the label's first word; without a space, find gives npos and substr
            // takes the whole label.
            const std::string type = kind.label.substr(0, kind.label.find(' '));
            bool known = false;
            // Diamond and stone are no palette names and borrow one; a type the palette does not
            // know sets `known` to false and is painted light grey.
            const Rgba colour = paletteColour(type == "diamond" ? "cyan"
                                              : type == "stone" ? "grey"
                                                                : type,
                                              &known);
            fillCircle(tile, {size / 2, size / 2}, size * 0.42f,
                       solid(known ? colour : Rgba{200, 200, 200, 255}));
            drawText(tile, font, kind.label, size / 2, size / 2,
                     {26, {255, 255, 255, 255}, {40, 30, 30, 255}, 2}, size - 12);
        }
        // Ids run along the rows, so an id must lie below the tile count to land inside the
        // picture.
        picture.paste(tile, (kind.id % kTileColumns) * kTileSize,
                      (kind.id / kTileColumns) * kTileSize);
    }
    return picture;
}

}  // namespace assetgen
