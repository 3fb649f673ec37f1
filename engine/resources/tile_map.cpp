/*
 * Turns TMX text into a tree of nodes and draws its tile layers. TileMap::create reads the file,
 * and TileMap::init parses it, gathers one texture entry per tile set and adds a TileLayer child
 * per layer; the layers share the parsed map through a pointer to const. TileLayer::draw goes from
 * a cell's raw value to its tile set, then to the texture at the same index, then to a rectangle
 * in that picture. The index link holds because the texture list is built in the order of
 * map_->tilesets, so neither may be reordered alone.
 */
#include "engine/resources/tile_map.h"

#include "engine/base/log.h"
#include "engine/resources/file_system.h"
#include "engine/resources/texture_cache.h"
#include "engine/scene/canvas.h"

namespace engine {
namespace {

// Keeps the trailing slash so that a file name can be appended directly: "maps/town.tmx" gives
// "maps/", while "town.tmx" gives an empty string.
std::string folderOf(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// A tile's flips as a transform of its cell (origin at the cell's bottom left, y up). The flags
// are defined on the picture with y down: first the diagonal (swap x and y), then the horizontal,
// then the vertical mirror.
AffineTransform flipTransform(std::uint32_t raw, float w, float h) {
    // y-up cell space <-> y-down picture space.
    AffineTransform toDown{1, 0, 0, -1, 0, h};
    AffineTransform flips;
    if (raw & kTileFlippedDiagonally) flips = AffineTransform{0, 1, 1, 0, 0, 0} * flips;
    if (raw & kTileFlippedHorizontally) flips = AffineTransform{-1, 0, 0, 1, w, 0} * flips;
    if (raw & kTileFlippedVertically) flips = AffineTransform{1, 0, 0, -1, 0, h} * flips;
    return toDown * flips * toDown;
}

// How many tiles of `tile` pixels fit along `picture` pixels between the set's margins.
int tilesAlong(int picture, int tile, const TmxTileset& tileset) {
    // n tiles have n - 1 gaps, so one extra spacing makes their length n whole steps. A 68 pixel
    // picture with margin 1, spacing 2 and 32 pixel tiles gives 68 - 2 + 2 = 68 usable pixels and
    // a step of 34, hence 2 tiles.
    std::int64_t usable =
        std::int64_t{picture} - 2 * std::int64_t{tileset.margin} + tileset.spacing;
    std::int64_t step = std::int64_t{tile} + tileset.spacing;
    return usable > 0 && step > 0 ? static_cast<int>(usable / step) : 0;
}

}  // namespace

// Refuses a null map or an index past its layers, because layer() indexes without a check. map_
// and layerIndex_ must be set before layer() is first called. The textures must follow the order
// of map->tilesets; a null or absent entry leaves that set's tiles undrawn.
bool TileLayer::init(std::shared_ptr<const TmxMap> map, std::size_t layerIndex,
                     std::vector<RefPtr<Texture>> tilesetTextures) {
    if (!map || layerIndex >= map->layers.size()) return false;
    map_ = std::move(map);
    layerIndex_ = layerIndex;
    textures_ = std::move(tilesetTextures);
    const TmxLayer& data = layer();
    setName(data.name);
    setVisible(data.visible);
    // Adding 0.5 rounds to the nearest step: an opacity of 0.5 gives 127.5 + 0.5 = 128. The parser
    // clamps opacity to 0..1, so the sum stays within 255.5 and the cast fits a byte.
    setOpacity(static_cast<std::uint8_t>(data.opacity * 255.0f + 0.5f));
    setAnchorPoint({0, 0});
    setContentSize({static_cast<float>(data.width * map_->tileWidth),
                    static_cast<float>(data.height * map_->tileHeight)});
    return true;
}

std::uint32_t TileLayer::rawTileAt(int x, int y) const {
    const TmxLayer& data = layer();
    if (x < 0 || y < 0 || x >= data.width || y >= data.height) return 0;
    // Cells lie row by row, so in a layer 10 wide the cell (3, 2) is at index 2 * 10 + 3 = 23.
    // parseTmx refuses a layer whose cell count is not width * height, which keeps this index in
    // range.
    return data.cells[static_cast<std::size_t>(y) * static_cast<std::size_t>(data.width) +
                      static_cast<std::size_t>(x)];
}

std::uint32_t TileLayer::tileIdAt(int x, int y) const {
    return tileIdOf(rawTileAt(x, y));
}

Size TileLayer::layerSize() const {
    return {static_cast<float>(layer().width), static_cast<float>(layer().height)};
}

void TileLayer::draw(Canvas& canvas, const AffineTransform& world, std::uint8_t opacity,
                     Color3B color) {
    const TmxLayer& data = layer();
    const float cellW = static_cast<float>(map_->tileWidth);
    const float cellH = static_cast<float>(map_->tileHeight);
    const Color4B tint{color.r, color.g, color.b, opacity};
    for (int y = 0; y < data.height; ++y) {
        for (int x = 0; x < data.width; ++x) {
            std::uint32_t raw = rawTileAt(x, y);
            std::uint32_t gid = tileIdOf(raw);
            if (gid == 0) continue;
            const TmxTileset* tileset = map_->tilesetOf(gid);
            if (!tileset) continue;
            // tilesetOf points into the tilesets vector, so the distance from its start is the
            // set's position and thus its index in textures_.
            std::size_t index = static_cast<std::size_t>(tileset - map_->tilesets.data());
            if (index >= textures_.size() || !textures_[index]) continue;
            const Texture& texture = *textures_[index];
            // A set that gives no tile size has 0 here and takes the map's.
            int tw = tileset->tileWidth > 0 ? tileset->tileWidth : map_->tileWidth;
            int th = tileset->tileHeight > 0 ? tileset->tileHeight : map_->tileHeight;
            // The set's tiles are the whole cells its picture holds; any other id draws nothing.
            int columns = tilesAlong(texture.width(), tw, *tileset);
            int rows = tilesAlong(texture.height(), th, *tileset);
            // Ids run along the rows of the picture. With firstGid 1 and 4 columns, id 6 is local
            // 5, so column 1 and row 1; for 32 pixel tiles with margin 1 and spacing 2 the source
            // starts at 1 + 1 * 34 = 35 on both axes. tilesetOf sets no upper limit, so the test
            // below is what rejects an id past the last tile.
            std::uint32_t local = gid - tileset->firstGid;
            if (columns <= 0 || rows <= 0 ||
                std::uint64_t{local} >= std::uint64_t(columns) * std::uint64_t(rows)) {
                continue;
            }
            float sx = static_cast<float>(
                tileset->margin + static_cast<int>(local % static_cast<std::uint32_t>(columns)) *
                                      (tw + tileset->spacing));
            float sy = static_cast<float>(
                tileset->margin + static_cast<int>(local / static_cast<std::uint32_t>(columns)) *
                                      (th + tileset->spacing));
            // Row 0 is the top row; a taller tile grows up from its cell's bottom edge.
            AffineTransform cell{1,
                                 0,
                                 0,
                                 1,
                                 static_cast<float>(x) * cellW,
                                 static_cast<float>(data.height - 1 - y) * cellH};
            AffineTransform m = world * cell;
            // As the right-hand factor, the flip acts within the tile's own rectangle before the
            // cell moves it into place, so it takes the tile's size and not the cell's.
            if (raw & kTileFlipMask) {
                m = m * flipTransform(raw, static_cast<float>(tw), static_cast<float>(th));
            }
            canvas.drawTexture(texture,
                               Rect(sx, sy, static_cast<float>(tw), static_cast<float>(th)), false,
                               Rect(0, 0, static_cast<float>(tw), static_cast<float>(th)), m, tint);
        }
    }
}

TileMap* TileMap::create(const std::string& fileName) {
    auto& files = FileSystem::instance();
    std::string fullPath = files.fullPathFor(fileName);
    auto text = fullPath.empty() ? std::nullopt : files.readText(fullPath);
    if (!text) {
        logMissingAsset("tilemap", fileName);
        return nullptr;
    }
    // The folder comes from the resolved path, so pictures are sought beside the file that was
    // found; fileName goes along for log messages.
    return createObject<TileMap>(*text, folderOf(fullPath), fileName);
}

TileMap* TileMap::createWithXml(const std::string& xml, const std::string& baseDirectory) {
    return createObject<TileMap>(xml, baseDirectory, std::string("(text)"));
}

bool TileMap::init(const std::string& xml, const std::string& baseDirectory,
                   const std::string& source) {
    std::string error;
    auto parsed = parseTmx(xml, &error);
    if (!parsed) {
        log("bad tile map %s: %s", source.c_str(), error.c_str());
        return false;
    }
    source_ = source;
    map_ = std::make_shared<const TmxMap>(std::move(*parsed));
    setAnchorPoint({0, 0});
    setContentSize({static_cast<float>(map_->width * map_->tileWidth),
                    static_cast<float>(map_->height * map_->tileHeight)});

    auto& files = FileSystem::instance();
    std::string folder = baseDirectory;
    if (!folder.empty() && folder.back() != '/') folder.push_back('/');
    std::vector<RefPtr<Texture>> textures;
    // A set without an image still adds a null entry, or the textures of later sets would shift to
    // the wrong index.
    for (const auto& tileset : map_->tilesets) {
        Texture* texture = nullptr;
        if (!tileset.imageSource.empty()) {
            std::string beside = folder + tileset.imageSource;
            texture = TextureCache::instance().addImage(files.exists(beside) ? beside
                                                                             : tileset.imageSource);
        }
        textures.emplace_back(texture);
    }
    for (std::size_t i = 0; i < map_->layers.size(); ++i) {
        auto* layer = createObject<TileLayer>(map_, i, textures);
        if (!layer) return false;
        addChild(layer, static_cast<int>(i));
        layers_.push_back(layer);
    }
    return true;
}

Size TileMap::mapSize() const {
    return {static_cast<float>(map_->width), static_cast<float>(map_->height)};
}

Size TileMap::tileSize() const {
    return {static_cast<float>(map_->tileWidth), static_cast<float>(map_->tileHeight)};
}

TileLayer* TileMap::layerNamed(const std::string& name) const {
    // Searched in file order, so the first of several layers with the same name is returned.
    for (TileLayer* layer : layers_) {
        if (layer->layerName() == name) return layer;
    }
    logMissingAsset("tilemap layer", source_ + " " + name);
    return nullptr;
}

const ValueMap* TileMap::propertiesOfTile(std::uint32_t tileId) const {
    return map_->propertiesOfTile(tileId);
}

}  // namespace engine
