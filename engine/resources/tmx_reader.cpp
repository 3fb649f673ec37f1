/*
 * Parses TMX text into a TmxMap, and looks up tile sets and tile properties in the result.
 * parseTmx feeds the whole text to expat, whose callbacks drive a TmxBuilder: start opens elements
 * and reads attributes, text gathers character data, and end stores properties and decodes layer
 * cells. The builder keeps a stack of open elements, and after the first fault it ignores further
 * callbacks. Tile sets are sorted once parsing is over, and the binary searches in tilesetOf
 * depend on that order.
 */
#include "engine/resources/tmx_reader.h"

#include <expat.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace engine {

// upper_bound finds the first set that starts after the id, so the one before it has the largest
// first id not above it. lower_bound then steps back to the first set with that same first id.
// With first ids 1, 101, 101 and id 150, the last set is reached first and the second is returned.
// An id beyond a set's last tile still yields that set, so callers must check the range.
const TmxTileset* TmxMap::tilesetOf(std::uint32_t gid) const {
    gid = tileIdOf(gid);
    if (gid == 0) return nullptr;
    auto after = std::upper_bound(
        tilesets.begin(), tilesets.end(), gid,
        [](std::uint32_t id, const TmxTileset& tileset) { return id < tileset.firstGid; });
    if (after == tilesets.begin()) return nullptr;
    auto first = std::lower_bound(tilesets.begin(), after, std::prev(after)->firstGid,
                                  [](const TmxTileset& tileset, std::uint32_t firstGid) {
                                      return tileset.firstGid < firstGid;
                                  });
    return &*first;
}

const ValueMap* TmxMap::propertiesOfTile(std::uint32_t gid) const {
    const TmxTileset* tileset = tilesetOf(gid);
    if (!tileset) return nullptr;
    // Properties are keyed by the id inside the set: global id 105 in a set starting at 101 is
    // looked up as 4.
    auto found = tileset->tileProperties.find(tileIdOf(gid) - tileset->firstGid);
    return found != tileset->tileProperties.end() ? &found->second : nullptr;
}

// Each character adds 6 bits to the buffer, and a byte is taken off the top once 8 are there. For
// "QU" the values 16 and 20 give 16 * 64 + 20 = 1044 in 12 bits; shifted right by 4 that is 65,
// and 4 bits remain. Whitespace is skipped, since layer data is often wrapped and indented. Bits
// left at the end are dropped and the amount of padding is not checked, so finishData compares the
// byte count itself.
std::optional<std::vector<std::uint8_t>> decodeBase64(std::string_view text) {
    std::vector<std::uint8_t> out;
    out.reserve(text.size() * 3 / 4);
    std::uint32_t buffer = 0;
    int bits = 0;
    bool padding = false;
    for (char c : text) {
        int value;
        if (c >= 'A' && c <= 'Z') {
            value = c - 'A';
        } else if (c >= 'a' && c <= 'z') {
            value = c - 'a' + 26;
        } else if (c >= '0' && c <= '9') {
            value = c - '0' + 52;
        } else if (c == '+') {
            value = 62;
        } else if (c == '/') {
            value = 63;
        } else if (c == '=') {
            padding = true;
            continue;
        } else if (c == ' ' || c == '\n' || c == '\r' || c == '\t') {
            continue;
        } else {
            return std::nullopt;
        }
        if (padding) return std::nullopt;  // data after padding
        // Old bits are not cleared: they shift out of the top of the unsigned buffer, and the 0xFF
        // mask below hides those still above the wanted byte.
        buffer = (buffer << 6) | static_cast<std::uint32_t>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<std::uint8_t>((buffer >> bits) & 0xFF));
        }
    }
    return out;
}

std::optional<std::vector<std::uint8_t>> inflateExactly(const std::vector<std::uint8_t>& data,
                                                        bool gzip, std::size_t expectedSize) {
    if (data.size() > std::numeric_limits<uInt>::max() ||
        expectedSize > std::numeric_limits<uInt>::max()) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> out(expectedSize + 1);  // one spare byte detects too long data
    z_stream stream{};
    // For zlib, 15 is the largest window, and adding 16 makes it expect a gzip header in place of
    // a zlib one.
    if (inflateInit2(&stream, gzip ? 15 + 16 : 15) != Z_OK) return std::nullopt;
    stream.next_in = const_cast<Bytef*>(data.data());
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    // Z_FINISH asks for the whole stream in one call, so truncated input or output that outgrows
    // the buffer ends with a status other than Z_STREAM_END. Data one byte too long fills the
    // spare byte and fails the size test instead.
    int status = inflate(&stream, Z_FINISH);
    std::size_t produced = out.size() - stream.avail_out;
    inflateEnd(&stream);
    if (status != Z_STREAM_END || produced != expectedSize) return std::nullopt;
    out.resize(expectedSize);
    return out;
}

namespace {

// Expat passes names and values in turn, ended by a null name, hence the step of 2. The returned
// text belongs to expat and lasts only for the callback, so whatever is kept must be copied.
const char* attribute(const XML_Char** attributes, const char* name) {
    for (int i = 0; attributes[i]; i += 2) {
        if (std::strcmp(attributes[i], name) == 0) return attributes[i + 1];
    }
    return nullptr;
}

// The number must reach the end of the text, so "12px" is refused, as are a missing attribute
// (null text) and a value outside low..high. On failure out keeps its old value.
bool readInt(const char* text, long long low, long long high, long long& out) {
    if (!text) return false;
    // strtoll sets errno on overflow but does not clear it on success, so an old ERANGE would look
    // like a new one.
    errno = 0;
    char* end = nullptr;
    long long value = std::strtoll(text, &end, 10);
    if (end == text || *end != '\0' || errno == ERANGE || value < low || value > high) return false;
    out = value;
    return true;
}

// The kinds of open element that decide what a child means: <tile> is a tile description in
// Tileset but a cell in Data. Skipped marks an element that was read from its attributes and whose
// children have no meaning of their own here.
enum class Context { None, Map, Tileset, TilesetTile, Layer, Data, Skipped };

// Every start that succeeds either pushes one entry on contexts_ or raises skipDepth_, and end
// undoes the same one. A new branch in start must keep to this, or the later ends would pop the
// wrong element.
class TmxBuilder {
public:
    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }
    TmxMap& map() { return map_; }
    bool sawMap() const { return sawMap_; }

    // Keeps the first reason, the one nearest the cause. An empty error_ means no failure, so a
    // reason must not be empty.
    void fail(std::string error) {
        if (error_.empty()) error_ = std::move(error);
    }

    void start(const char* name, const XML_Char** attributes) {
        if (failed()) return;
        // Inside a skipped element just the depth is counted, so its end tag is told from those of
        // its children. An object group holding one object goes 1, 2, 1, 0.
        if (skipDepth_ > 0) {
            ++skipDepth_;
            return;
        }
        Context top = contexts_.empty() ? Context::None : contexts_.back();
        std::string element = name;
        if (element == "map") {
            if (top != Context::None || sawMap_) return fail("misplaced map");
            sawMap_ = true;
            const char* orientation = attribute(attributes, "orientation");
            if (orientation && std::strcmp(orientation, "orthogonal") != 0) {
                return fail(std::string("unsupported orientation ") + orientation);
            }
            if (!size(attributes, "width", map_.width) ||
                !size(attributes, "height", map_.height) ||
                !size(attributes, "tilewidth", map_.tileWidth) ||
                !size(attributes, "tileheight", map_.tileHeight)) {
                return fail("bad map size");
            }
            // Sizes go up to 65536 each, so a product can pass the range of int; TileMap
            // multiplies them as ints and relies on this test.
            if (!fitsInPixels(map_.width, map_.height)) return fail("map too large in pixels");
            contexts_.push_back(Context::Map);
        } else if (element == "tileset" && top == Context::Map) {
            if (map_.tilesets.size() >= kMaxTmxTilesets) return fail("too many tile sets");
            TmxTileset tileset;
            long long firstGid = 1;
            // The upper limit is 0x1FFFFFFF, the largest id that leaves the three flip bits free.
            // A missing firstgid fails too.
            if (!readInt(attribute(attributes, "firstgid"), 1, tileIdOf(0xFFFFFFFFu), firstGid)) {
                return fail("bad tileset firstgid");
            }
            tileset.firstGid = static_cast<std::uint32_t>(firstGid);
            if (const char* text = attribute(attributes, "name")) tileset.name = text;
            optionalSize(attributes, "tilewidth", tileset.tileWidth);
            optionalSize(attributes, "tileheight", tileset.tileHeight);
            optionalSize(attributes, "spacing", tileset.spacing);
            optionalSize(attributes, "margin", tileset.margin);
            map_.tilesets.push_back(std::move(tileset));
            contexts_.push_back(Context::Tileset);
        } else if (element == "image" && top == Context::Tileset) {
            TmxTileset& tileset = map_.tilesets.back();
            if (const char* source = attribute(attributes, "source")) tileset.imageSource = source;
            optionalSize(attributes, "width", tileset.imageWidth);
            optionalSize(attributes, "height", tileset.imageHeight);
            contexts_.push_back(Context::Skipped);
        } else if (element == "tile" && top == Context::Tileset) {
            long long id = 0;
            if (!readInt(attribute(attributes, "id"), 0, tileIdOf(0xFFFFFFFFu), id)) {
                return fail("bad tile id");
            }
            // Remembered for propertyTarget, because the tile's properties arrive in later
            // callbacks.
            currentTileId_ = static_cast<std::uint32_t>(id);
            contexts_.push_back(Context::TilesetTile);
        } else if (element == "layer" && top == Context::Map) {
            TmxLayer layer;
            if (const char* text = attribute(attributes, "name")) layer.name = text;
            if (!size(attributes, "width", layer.width) ||
                !size(attributes, "height", layer.height)) {
                return fail("bad layer size");
            }
            // Multiplied in 64 bits and tested before cells are stored, which bounds the memory a
            // layer can ask for. 2048 x 2048 is 4194304 cells and just passes.
            if (static_cast<std::int64_t>(layer.width) * layer.height > kMaxTmxLayerCells) {
                return fail("layer too large");
            }
            if (!fitsInPixels(layer.width, layer.height)) {
                return fail("layer " + layer.name + " too large in pixels");
            }
            if (const char* visible = attribute(attributes, "visible")) {
                // Only the exact text "0" hides a layer; a missing attribute or other text leaves
                // it visible.
                layer.visible = std::strcmp(visible, "0") != 0;
            }
            if (const char* opacity = attribute(attributes, "opacity")) {
                // Text that is not a finite number keeps the default: NaN has no byte opacity.
                char* end = nullptr;
                double value = std::strtod(opacity, &end);
                if (end != opacity && std::isfinite(value)) {
                    layer.opacity = std::clamp(static_cast<float>(value), 0.f, 1.f);
                }
            }
            map_.layers.push_back(std::move(layer));
            contexts_.push_back(Context::Layer);
        } else if (element == "data" && top == Context::Layer) {
            const char* encoding = attribute(attributes, "encoding");
            const char* compression = attribute(attributes, "compression");
            encoding_ = encoding ? encoding : "";
            compression_ = compression ? compression : "";
            if (encoding_ != "" && encoding_ != "csv" && encoding_ != "base64") {
                return fail("unsupported encoding " + encoding_);
            }
            // Compression is accepted with base64 alone, so finishData need not consider it for
            // CSV or <tile> elements.
            if (compression_ != "" &&
                (encoding_ != "base64" || (compression_ != "zlib" && compression_ != "gzip"))) {
                return fail("unsupported compression " + compression_);
            }
            text_.clear();
            contexts_.push_back(Context::Data);
        } else if (element == "tile" && top == Context::Data) {
            if (!encoding_.empty()) return fail("tile element inside encoded data");
            long long gid = 0;
            const char* text = attribute(attributes, "gid");
            // The full 32 bits are allowed because the top three carry flips. A <tile> without a
            // gid becomes 0, an empty cell, and still takes its place in the row.
            if (text && !readInt(text, 0, 0xFFFFFFFFll, gid)) return fail("bad tile gid");
            TmxLayer& layer = map_.layers.back();
            if (layer.cells.size() >= cellCount(layer)) return fail("too many tiles in a layer");
            layer.cells.push_back(static_cast<std::uint32_t>(gid));
            contexts_.push_back(Context::Skipped);
        } else if (element == "properties" && (top == Context::Map || top == Context::TilesetTile ||
                                               top == Context::Layer || top == Context::Tileset)) {
            // The owner is saved because, by the time a property ends, the top of the stack is no
            // longer what tells where it belongs.
            propertiesOwner_ = top;
            contexts_.push_back(top);  // properties belong to the element around them
            inProperties_ = true;
        } else if (element == "property" && inProperties_) {
            const char* key = attribute(attributes, "name");
            if (!key) return fail("property without a name");
            propertyName_ = key;
            const char* value = attribute(attributes, "value");
            // An empty value attribute still counts as a value. Without the attribute, the value
            // is the element's text, gathered by text().
            propertyHasValue_ = value != nullptr;
            text_ = value ? value : "";
            inProperty_ = true;
            contexts_.push_back(Context::Skipped);
        } else {
            // Object groups, image layers, animations and anything unknown are skipped whole.
            skipDepth_ = 1;
        }
    }

    void end(const char* name) {
        if (failed()) return;
        if (skipDepth_ > 0) {
            --skipDepth_;
            return;
        }
        // The order matters: the property and the data are finished while the element that
        // receives them is still the last one in its vector.
        if (contexts_.empty()) return;
        std::string element = name;
        if (element == "property" && inProperty_) {
            inProperty_ = false;
            // The type attribute is not read, so a number written as 5 is stored from the text
            // "5". A repeated name replaces the earlier value.
            propertyTarget()[propertyName_] = Variant(text_);
            text_.clear();
        } else if (element == "properties") {
            inProperties_ = false;
        } else if (element == "data") {
            finishData();
        } else if (element == "layer") {
            // This catches too few cells for every encoding, and also a layer without a <data>
            // element. Excess cells were refused as they were added.
            TmxLayer& layer = map_.layers.back();
            if (layer.cells.size() != cellCount(layer))
                fail("layer " + layer.name + " has too few tiles");
        }
        contexts_.pop_back();
    }

    // Expat may hand over one run of text in several pieces, so pieces are appended and used at
    // the end tag. The data is not null-terminated, hence the explicit length.
    void text(const char* data, int length) {
        if (failed() || skipDepth_ > 0 || contexts_.empty()) return;
        if (contexts_.back() == Context::Data) {
            text_.append(data, static_cast<std::size_t>(length));
        } else if (inProperty_ && !propertyHasValue_) {
            text_.append(data, static_cast<std::size_t>(length));
        }
    }

private:
    // Whether a size in tiles of the map's tiles is a size in pixels that an int holds.
    bool fitsInPixels(int columns, int rows) const {
        // The products are 64-bit so that they cannot overflow before the comparison. With a
        // 32-bit int, 65536 columns of 32768 pixels make 2147483648, one too many.
        constexpr std::int64_t kLargest = std::numeric_limits<int>::max();
        return std::int64_t{columns} * map_.tileWidth <= kLargest &&
               std::int64_t{rows} * map_.tileHeight <= kLargest;
    }

    static std::size_t cellCount(const TmxLayer& layer) {
        return static_cast<std::size_t>(layer.width) * static_cast<std::size_t>(layer.height);
    }

    bool size(const XML_Char** attributes, const char* key, int& out) {
        long long value = 0;
        if (!readInt(attribute(attributes, key), 0, 1 << 16, value)) return false;
        out = static_cast<int>(value);
        return true;
    }

    // A missing attribute leaves the default, but one that is present and malformed fails the
    // whole map.
    void optionalSize(const XML_Char** attributes, const char* key, int& out) {
        if (attribute(attributes, key) && !size(attributes, key, out)) {
            fail(std::string("bad ") + key);
        }
    }

    // Relies on the owner being the last tile set or layer added. Indexing tileProperties creates
    // the tile's entry at its first property, so tiles without properties have none and
    // propertiesOfTile returns null for them.
    ValueMap& propertyTarget() {
        switch (propertiesOwner_) {
            case Context::TilesetTile:
                return map_.tilesets.back().tileProperties[currentTileId_];
            case Context::Layer:
                return map_.layers.back().properties;
            case Context::Tileset:
                return tilesetProperties_;
            default:
                return map_.properties;
        }
    }

    // Runs at the end tag of <data>, when text_ holds the complete text. Cells go straight into
    // the open layer, and a failure may leave it partly filled, which is harmless as parseTmx then
    // returns no map.
    void finishData() {
        TmxLayer& layer = map_.layers.back();
        std::size_t expected = cellCount(layer);
        if (encoding_.empty()) return;  // <tile> elements, counted when the layer ends
        if (encoding_ == "csv") {
            const char* at = text_.c_str();
            while (*at) {
                while (*at == ' ' || *at == '\n' || *at == '\r' || *at == '\t') ++at;
                if (!*at) break;
                errno = 0;
                char* end = nullptr;
                unsigned long long value = std::strtoull(at, &end, 10);
                // strtoull accepts a minus sign and wraps the value round, so the sign is refused
                // by hand. An empty cell, as in "1,,2", fails because no digits are read.
                // 2147483649 is valid: it is tile 1 with the horizontal flip bit.
                if (end == at || errno == ERANGE || value > 0xFFFFFFFFull || *at == '-') {
                    return fail("bad CSV cell in layer " + layer.name);
                }
                if (layer.cells.size() >= expected)
                    return fail("too many tiles in layer " + layer.name);
                layer.cells.push_back(static_cast<std::uint32_t>(value));
                at = end;
                while (*at == ' ' || *at == '\n' || *at == '\r' || *at == '\t') ++at;
                // A comma at the very end is accepted, while two numbers parted by whitespace
                // alone are not.
                if (*at == ',')
                    ++at;
                else if (*at)
                    return fail("bad CSV separator in layer " + layer.name);
            }
            return;
        }
        auto bytes = decodeBase64(text_);
        if (!bytes) return fail("bad base64 in layer " + layer.name);
        if (!compression_.empty()) {
            // Four bytes per cell; the cell limit keeps this at 16777216 bytes or less.
            bytes = inflateExactly(*bytes, compression_ == "gzip", expected * 4);
            if (!bytes) return fail("bad compressed data in layer " + layer.name);
        }
        // Needed for uncompressed data, whose length nothing has checked yet; the loop below reads
        // expected * 4 bytes.
        if (bytes->size() != expected * 4) return fail("wrong data size in layer " + layer.name);
        layer.cells.resize(expected);
        for (std::size_t i = 0; i < expected; ++i) {
            // Cells are little-endian, and building them by shifts gives the same result on any
            // host: bytes 2, 1, 0, 0 make 2 + 256 = 258.
            const std::uint8_t* p = &(*bytes)[i * 4];
            layer.cells[i] =
                static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
                (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
        }
    }

    TmxMap map_;
    ValueMap tilesetProperties_;
    std::vector<Context> contexts_;
    std::string error_;
    // Shared by layer data and property values, so both clear or replace it when they begin.
    std::string text_;
    std::string encoding_;
    std::string compression_;
    std::string propertyName_;
    std::uint32_t currentTileId_ = 0;
    Context propertiesOwner_ = Context::None;
    // Open elements inside a skipped one, itself included; 0 while elements are being read.
    int skipDepth_ = 0;
    bool sawMap_ = false;
    bool inProperties_ = false;
    bool inProperty_ = false;
    bool propertyHasValue_ = false;
};

}  // namespace

std::optional<TmxMap> parseTmx(std::string_view xml, std::string* error) {
    auto fail = [error](std::string reason) -> std::optional<TmxMap> {
        if (error) *error = std::move(reason);
        return std::nullopt;
    };
    // XML_Parse takes its length as an int, so longer text could not be passed in one call.
    if (xml.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        return fail("file too large");
    }
    TmxBuilder builder;
    XML_Parser parser = XML_ParserCreate("UTF-8");
    if (!parser) return fail("out of memory");
    XML_SetUserData(parser, &builder);
    XML_SetElementHandler(
        parser,
        [](void* user, const XML_Char* name, const XML_Char** attributes) {
            static_cast<TmxBuilder*>(user)->start(name, attributes);
        },
        [](void* user, const XML_Char* name) { static_cast<TmxBuilder*>(user)->end(name); });
    XML_SetCharacterDataHandler(parser, [](void* user, const XML_Char* data, int length) {
        static_cast<TmxBuilder*>(user)->text(data, length);
    });
    // The final argument 1 says that this is the whole document, so text that stops inside an
    // element is an error.
    bool parsed =
        XML_Parse(parser, xml.data(), static_cast<int>(xml.size()), 1) != XML_STATUS_ERROR;
    std::string xmlError;
    if (!parsed) {
        // Built before XML_ParserFree, since the line and error code are read from the parser.
        xmlError = std::string("bad XML at line ") +
                   std::to_string(XML_GetCurrentLineNumber(parser)) + ": " +
                   XML_ErrorString(XML_GetErrorCode(parser));
    }
    XML_ParserFree(parser);
    // The builder's fault is reported first: it arose in a callback, before expat reached the
    // place where the XML itself broke.
    if (builder.failed()) return fail(builder.error());
    if (!parsed) return fail(xmlError);
    if (!builder.sawMap()) return fail("no map element");
    TmxMap& map = builder.map();
    // Sorting waits until here because the builder reaches the open tile set through back(). It
    // must be stable, so that sets sharing a first id stay in file order and tilesetOf finds the
    // first of them.
    std::stable_sort(
        map.tilesets.begin(), map.tilesets.end(),
        [](const TmxTileset& a, const TmxTileset& b) { return a.firstGid < b.firstGid; });
    // map is a reference into the builder, so without the move its layers and tile sets would be
    // copied.
    return std::move(map);
}

}  // namespace engine
