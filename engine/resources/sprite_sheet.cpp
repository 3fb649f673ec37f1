/*
 * Reads a sheet in two layers: the property-list parser yields a tree, and a small cursor parser
 * reads the braced numbers held in its strings. The cursor helpers share one position, advance it
 * as they match and stop at the first mismatch. parseSpriteSheet accepts a sheet whole or not at
 * all, so one malformed frame rejects every other.
 */
#include "engine/resources/sprite_sheet.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/resources/property_list.h"

namespace engine {
namespace {

void skipSpaces(std::string_view text, std::size_t& at) {
    while (at < text.size() &&
           (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r')) {
        ++at;
    }
}

// On a mismatch the position may already have moved past spaces; callers give up then instead of
// trying another form.
bool expect(std::string_view text, std::size_t& at, char c) {
    skipSpaces(text, at);
    if (at >= text.size() || text[at] != c) return false;
    ++at;
    return true;
}

// Gathers every character a decimal number may contain, then requires the conversion to use them
// all: "1-2" is gathered whole but converts only up to the minus, so it is refused. Words such as
// "nan" fail earlier, as no character is gathered.
bool number(std::string_view text, std::size_t& at, float& out) {
    skipSpaces(text, at);
    std::size_t start = at;
    while (at < text.size() &&
           (std::isdigit(static_cast<unsigned char>(text[at])) || text[at] == '-' ||
            text[at] == '+' || text[at] == '.' || text[at] == 'e' || text[at] == 'E')) {
        ++at;
    }
    if (start == at) return false;
    // Copied because strtod needs a terminated string, which a view does not promise.
    std::string digits(text.substr(start, at - start));
    char* end = nullptr;
    double value = std::strtod(digits.c_str(), &end);
    if (end != digits.c_str() + digits.size() || !std::isfinite(value)) return false;
    out = static_cast<float>(value);
    // A value can fit a double and still be too large for a float, such as 1e39.
    return std::isfinite(out);
}

bool pair(std::string_view text, std::size_t& at, float& a, float& b) {
    return expect(text, at, '{') && number(text, at, a) && expect(text, at, ',') &&
           number(text, at, b) && expect(text, at, '}');
}

bool atEnd(std::string_view text, std::size_t at) {
    skipSpaces(text, at);
    return at == text.size();
}

}  // namespace

// Text left after the closing brace makes the point malformed; trailing spaces do not.
std::optional<Vec2> parseBracedPoint(std::string_view text) {
    std::size_t at = 0;
    Vec2 p;
    if (!pair(text, at, p.x, p.y) || !atEnd(text, at)) return std::nullopt;
    return p;
}

// "{{2,3},{40,50}}" gives origin 2,3 and size 40 by 50. Signs are not judged here but by
// parseSpriteSheet.
std::optional<Rect> parseBracedRect(std::string_view text) {
    std::size_t at = 0;
    Rect r;
    if (!expect(text, at, '{') || !pair(text, at, r.origin.x, r.origin.y) ||
        !expect(text, at, ',') || !pair(text, at, r.size.width, r.size.height) ||
        !expect(text, at, '}') || !atEnd(text, at)) {
        return std::nullopt;
    }
    return r;
}

std::optional<SpriteSheet> parseSpriteSheet(std::string_view xml, std::string* error) {
    auto fail = [error](std::string reason) -> std::optional<SpriteSheet> {
        if (error) *error = std::move(reason);
        return std::nullopt;
    };
    std::string plistError;
    auto root = parsePropertyList(xml, &plistError);
    if (!root) return fail(plistError);
    if (!root->isDict()) return fail("the root is not a dict");
    const PropertyListValue* frames = root->find("frames");
    if (!frames || !frames->isDict()) return fail("no frames dict");

    SpriteSheet sheet;
    // Metadata is optional; without it the file name stays unset and the caller chooses the
    // picture.
    if (const PropertyListValue* metadata = root->find("metadata");
        metadata && metadata->isDict()) {
        const Variant& file = metadata->scalarAt("textureFileName");
        if (file.isString()) sheet.textureFileName = file.asString();
    }
    sheet.frames.reserve(frames->entries().size());
    for (const auto& [name, entry] : frames->entries()) {
        if (!entry.isDict()) return fail("frame " + name + " is not a dict");
        SpriteSheetFrame frame;
        frame.name = name;
        auto rect = parseBracedRect(entry.scalarAt("frame").asString());
        // Only negative values can be refused here, since the picture's size is not known yet.
        if (!rect || rect->size.width < 0 || rect->size.height < 0 || rect->origin.x < 0 ||
            rect->origin.y < 0) {
            return fail("frame " + name + " has a bad rectangle");
        }
        frame.rect = *rect;
        frame.rotated = entry.scalarAt("rotated").asBool();
        if (const Variant& offset = entry.scalarAt("offset"); !offset.isNull()) {
            auto point = parseBracedPoint(offset.asString());
            if (!point) return fail("frame " + name + " has a bad offset");
            frame.offset = *point;
        }
        // Set before the optional key is read, so a frame without "sourceSize" counts as
        // untrimmed, with its size as shown.
        frame.sourceSize = frame.rect.size;
        if (const Variant& source = entry.scalarAt("sourceSize"); !source.isNull()) {
            auto size = parseBracedPoint(source.asString());
            if (!size || size->x < 0 || size->y < 0) {
                return fail("frame " + name + " has a bad source size");
            }
            frame.sourceSize = {size->x, size->y};
        }
        sheet.frames.push_back(std::move(frame));
    }
    return sheet;
}

}  // namespace engine
