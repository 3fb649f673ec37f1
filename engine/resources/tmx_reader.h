#pragma once
// A reader of orthogonal TMX tile maps into plain data: map and tile sizes, tile sets with the
// properties of their tiles, and tile layers whose cells hold global tile ids (flip flags kept
// in the top bits; see tileIdOf). Layer data may be CSV, XML <tile> elements, or base64, plain
// or compressed with zlib or gzip.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/variant.h"

namespace engine {

constexpr std::uint32_t kTileFlippedHorizontally = 0x80000000u;
constexpr std::uint32_t kTileFlippedVertically = 0x40000000u;
constexpr std::uint32_t kTileFlippedDiagonally = 0x20000000u;
constexpr std::uint32_t kTileFlipMask =
    kTileFlippedHorizontally | kTileFlippedVertically | kTileFlippedDiagonally;

// The tile id of a cell's raw value, flip flags stripped; 0 is no tile.
constexpr std::uint32_t tileIdOf(std::uint32_t raw) {
    return raw & ~kTileFlipMask;
}

// Maps with more cells than this in one layer, or more tile sets than this, are refused; so are
// maps and layers whose size in pixels does not fit an int.
constexpr std::int64_t kMaxTmxLayerCells = 1 << 22;
constexpr std::size_t kMaxTmxTilesets = 256;

struct TmxTileset {
    std::uint32_t firstGid = 1;
    std::string name;
    int tileWidth = 0;
    int tileHeight = 0;
    int spacing = 0;
    int margin = 0;
    std::string imageSource;  // as written, relative to the map's folder
    int imageWidth = 0;
    int imageHeight = 0;
    // Properties by tile id inside the set (0-based, before firstGid is added).
    std::unordered_map<std::uint32_t, ValueMap> tileProperties;
};

struct TmxLayer {
    std::string name;
    int width = 0;
    int height = 0;
    bool visible = true;
    float opacity = 1;
    ValueMap properties;
    // width * height raw cell values, row by row from the top-left.
    std::vector<std::uint32_t> cells;
};

struct TmxMap {
    int width = 0;  // in tiles
    int height = 0;
    int tileWidth = 0;  // in pixels
    int tileHeight = 0;
    ValueMap properties;
    // Sorted by first id (in file order where two share one), so a tile's set is found by a
    // binary search.
    std::vector<TmxTileset> tilesets;
    std::vector<TmxLayer> layers;

    // The properties of a global tile id (flip flags ignored); nullptr when it has none.
    const ValueMap* propertiesOfTile(std::uint32_t gid) const;
    // The tile set a global tile id belongs to: the one with the largest first id not above it
    // (the first in the file of those sharing it); nullptr for 0 or an id before every set.
    const TmxTileset* tilesetOf(std::uint32_t gid) const;
};

// The map described by the text, or nothing with the fault in `error`.
std::optional<TmxMap> parseTmx(std::string_view xml, std::string* error = nullptr);

// Decoding steps of layer data, reachable on their own for tests.
std::optional<std::vector<std::uint8_t>> decodeBase64(std::string_view text);
// Inflates zlib or gzip data to exactly `expectedSize` bytes; nothing when it does not.
std::optional<std::vector<std::uint8_t>> inflateExactly(const std::vector<std::uint8_t>& data,
                                                        bool gzip, std::size_t expectedSize);

}  // namespace engine
