#pragma once
// Orthogonal tile maps as nodes: the map holds one TileLayer child per layer of the file, in file
// order. Cells are addressed (x, y) with x the column from the left and y the row from the top;
// the map's content size is its size in tiles times the tile size, with row 0 drawn at the top.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/texture.h"
#include "engine/base/variant.h"
#include "engine/resources/tmx_reader.h"
#include "engine/scene/node.h"

namespace engine {

class TileMap;

class TileLayer : public Node {
public:
    using Node::init;
    bool init(std::shared_ptr<const TmxMap> map, std::size_t layerIndex,
              std::vector<RefPtr<Texture>> tilesetTextures);

    // The tile id at the cell, flip flags stripped; 0 for no tile or a cell outside the layer.
    std::uint32_t tileIdAt(int x, int y) const;
    // The cell's value with its flip flags.
    std::uint32_t rawTileAt(int x, int y) const;
    // In tiles: width = columns, height = rows.
    Size layerSize() const;
    const std::string& layerName() const { return layer().name; }
    const ValueMap& layerProperties() const { return layer().properties; }

    void draw(Canvas& canvas, const AffineTransform& world, std::uint8_t opacity,
              Color3B color) override;

private:
    const TmxLayer& layer() const { return map_->layers[layerIndex_]; }
    std::shared_ptr<const TmxMap> map_;
    std::size_t layerIndex_ = 0;
    std::vector<RefPtr<Texture>> textures_;  // by tile set; null where the picture is missing
};

class TileMap : public Node {
public:
    // The map file found through the search paths; nullptr (with one log line) when it is missing
    // or malformed. Tile-set pictures are looked for beside the map, then through the search paths.
    static TileMap* create(const std::string& fileName);
    static TileMap* createWithXml(const std::string& xml, const std::string& baseDirectory = "");

    using Node::init;
    bool init(const std::string& xml, const std::string& baseDirectory, const std::string& source);

    // In tiles: width = columns, height = rows.
    Size mapSize() const;
    // In pixels.
    Size tileSize() const;
    // The layer of that name, nullptr (and one log line) when there is none.
    TileLayer* layerNamed(const std::string& name) const;
    // The properties of a tile id (flip flags ignored), nullptr when the tile has none.
    const ValueMap* propertiesOfTile(std::uint32_t tileId) const;
    const ValueMap& mapProperties() const { return map_->properties; }
    const TmxMap& data() const { return *map_; }

private:
    std::shared_ptr<const TmxMap> map_;
    std::vector<TileLayer*> layers_;  // children of this node
    std::string source_;
};

}  // namespace engine
