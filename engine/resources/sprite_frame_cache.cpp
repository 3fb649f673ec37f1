/*
 * Turns sprite sheets into named frames that sprites can look up. Loading from a file or from text
 * parses the sheet first, settles on a texture, then goes through addFrames, which tests each
 * rectangle against the picture and stores the frames that fit. One map serves all sheets, so
 * frame names share a single namespace and the latest registration wins. The lookups read that map
 * and load nothing, so a sheet has to be added before its frames are asked for.
 */
#include "engine/resources/sprite_frame_cache.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/resources/file_system.h"
#include "engine/resources/image_decoder.h"
#include "engine/resources/sprite_sheet.h"
#include "engine/resources/texture_cache.h"

namespace engine {
namespace {

// Keeps the trailing slash so that a file name can be appended directly: "/data/ui/menu.plist"
// gives "/data/ui/".
std::string folderOf(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

std::string withPngExtension(const std::string& plistName) {
    auto dot = plistName.rfind('.');
    auto slash = plistName.rfind('/');
    // A dot before the last slash belongs to a folder, not to an extension: "v1.2/menu" becomes
    // "v1.2/menu.png", not "v1.png".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
        return plistName + ".png";
    }
    return plistName.substr(0, dot) + ".png";
}

bool finiteWithin(float value, float low, float high) {
    return std::isfinite(value) && value >= low && value <= high;
}

// Whether a frame can be drawn from the texture: its stored rectangle inside the picture, its
// offset and original size no larger than the largest picture, so that no later sum or cast of
// them overflows.
bool frameFits(const Rect& stored, const SpriteSheetFrame& frame, const Texture& texture) {
    const auto width = static_cast<float>(texture.width());
    const auto height = static_cast<float>(texture.height());
    // A caller may hand in a texture larger than the decoder's limit, so its own sides count too.
    const auto largest =
        static_cast<float>(std::max({kMaxImageSide, texture.width(), texture.height()}));
    // Each origin is tested before the size that depends on it, so the room left is never
    // negative. In a picture 256 wide, a frame at x 200 may be 56 wide but not 57.
    return finiteWithin(stored.origin.x, 0, width) &&
           finiteWithin(stored.size.width, 0, width - stored.origin.x) &&
           finiteWithin(stored.origin.y, 0, height) &&
           finiteWithin(stored.size.height, 0, height - stored.origin.y) &&
           finiteWithin(frame.offset.x, -largest, largest) &&
           finiteWithin(frame.offset.y, -largest, largest) &&
           finiteWithin(frame.sourceSize.width, 0, largest) &&
           finiteWithin(frame.sourceSize.height, 0, largest);
}

}  // namespace

// The texture must not be null. A frame that does not fit is skipped alone: the rest are still
// registered, and an older frame of the same name stays in place.
void SpriteFrameCache::addFrames(const SpriteSheet& sheet, Texture* texture,
                                 const std::string& sheetName) {
    for (const auto& frame : sheet.frames) {
        Rect stored = frame.rect;
        // The sheet gives the size as shown, but a rotated frame lies on its side in the picture:
        // one shown 30 by 50 covers 50 by 30 texels. The fit test needs the covered area.
        if (frame.rotated) stored.size = {frame.rect.size.height, frame.rect.size.width};
        if (!frameFits(stored, frame, *texture)) {
            logMissingAsset("frame", sheetName + " " + frame.name);
            continue;
        }
        if (SpriteFrame* made = SpriteFrame::create(texture, stored, frame.rotated, frame.offset,
                                                    frame.sourceSize)) {
            frames_[frame.name] = made;
        }
    }
}

SpriteFrameCache& SpriteFrameCache::instance() {
    static SpriteFrameCache cache;
    return cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistName) {
    return addSpriteFramesWithFile(plistName, nullptr);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistName, Texture* texture) {
    auto& files = FileSystem::instance();
    std::string fullPath = files.fullPathFor(plistName);
    // An unresolved name and an unreadable file both end up without text and share the log line
    // below.
    auto text = fullPath.empty() ? std::nullopt : files.readText(fullPath);
    if (!text) {
        logMissingAsset("plist", plistName);
        return false;
    }
    std::string error;
    auto sheet = parseSpriteSheet(*text, &error);
    if (!sheet) {
        log("bad sprite sheet %s: %s", plistName.c_str(), error.c_str());
        return false;
    }
    if (!texture) {
        std::string pictureName =
            sheet->textureFileName.empty() ? withPngExtension(plistName) : sheet->textureFileName;
        // The sheet's resolved folder is used, so a picture is found beside its sheet whichever
        // search path supplied it. Otherwise the bare name goes through the search paths.
        std::string besideSheet = folderOf(fullPath) + pictureName;
        auto& textures = TextureCache::instance();
        texture = textures.addImage(files.exists(besideSheet) ? besideSheet : pictureName);
        if (!texture) return false;  // the texture cache has logged why
    }
    addFrames(*sheet, texture, plistName);
    // Recorded under the name as passed, not the full path, so isSheetLoaded must be asked with
    // the same spelling. Sheets added from text are not recorded.
    loadedSheets_.insert(plistName);
    return true;
}

// Text has no folder to look for a picture in, so the texture is required here. Parsing comes
// first, so malformed text is the fault reported when both are wrong.
bool SpriteFrameCache::addSpriteFramesWithText(std::string_view xml, Texture* texture,
                                               const std::string& sourceName) {
    std::string error;
    auto sheet = parseSpriteSheet(xml, &error);
    if (!sheet) {
        log("bad sprite sheet %s: %s", sourceName.c_str(), error.c_str());
        return false;
    }
    if (!texture) {
        log("bad sprite sheet %s: no picture", sourceName.c_str());
        return false;
    }
    addFrames(*sheet, texture, sourceName);
    return true;
}

// A null frame is ignored and does not clear an existing entry.
void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame) frames_[name] = frame;
}

SpriteFrame* SpriteFrameCache::findSpriteFrame(const std::string& name) const {
    auto found = frames_.find(name);
    return found != frames_.end() ? found->second.get() : nullptr;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    SpriteFrame* frame = findSpriteFrame(name);
    if (!frame) logMissingAsset("frame", name);
    return frame;
}

// A missing name shortens the result, so positions need not match the names: with the second of
// three missing, the third frame lands at index 1.
std::vector<RefPtr<SpriteFrame>> SpriteFrameCache::framesNamed(
    const std::vector<std::string>& names) const {
    std::vector<RefPtr<SpriteFrame>> frames;
    frames.reserve(names.size());
    for (const auto& name : names) {
        if (SpriteFrame* frame = getSpriteFrameByName(name)) frames.emplace_back(frame);
    }
    return frames;
}

bool SpriteFrameCache::isSheetLoaded(const std::string& plistName) const {
    return loadedSheets_.count(plistName) > 0;
}

// The sheet the frame came from still counts as loaded afterwards.
void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    frames_.erase(name);
}

// Both containers are emptied together, so no sheet is reported as loaded once its frames are
// gone.
void SpriteFrameCache::removeAllSpriteFrames() {
    frames_.clear();
    loadedSheets_.clear();
}

}  // namespace engine
