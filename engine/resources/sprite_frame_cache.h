#pragma once
// Sprite frames by name, registered from sprite-sheet property lists.
//
// A sheet's picture is the file its metadata names (looked for beside the property list first,
// then through the search paths), or the property list's name with ".png". It comes through the
// texture cache, so a picture loaded earlier (for example asynchronously) is not decoded again.

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/base/object.h"
#include "engine/scene/sprite_frame.h"

namespace engine {

struct SpriteSheet;

class SpriteFrameCache {
public:
    static SpriteFrameCache& instance();

    // Registers every frame of the sheet; false (and one log line) when the property list or
    // its picture is missing or malformed. Frames of a name already known are replaced. A frame
    // whose rectangle leaves the picture, or whose offset or original size is larger than any
    // picture, is left out with "missing asset: frame <sheet> <name>".
    bool addSpriteFramesWithFile(const std::string& plistName);
    // The same with the picture given.
    bool addSpriteFramesWithFile(const std::string& plistName, Texture* texture);
    // From property-list text; `sourceName` names it in log lines.
    bool addSpriteFramesWithText(std::string_view xml, Texture* texture,
                                 const std::string& sourceName);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);

    // The frame, or nullptr with "missing asset: frame <name>" logged.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    // The frame, or nullptr without a log line.
    SpriteFrame* findSpriteFrame(const std::string& name) const;
    // The frames in the order of the names; a missing name is logged and left out.
    std::vector<RefPtr<SpriteFrame>> framesNamed(const std::vector<std::string>& names) const;

    bool isSheetLoaded(const std::string& plistName) const;
    void removeSpriteFrameByName(const std::string& name);
    void removeAllSpriteFrames();
    std::size_t size() const { return frames_.size(); }

private:
    SpriteFrameCache() = default;
    void addFrames(const SpriteSheet& sheet, Texture* texture, const std::string& sheetName);
    std::unordered_map<std::string, RefPtr<SpriteFrame>> frames_;
    std::unordered_set<std::string> loadedSheets_;
};

}  // namespace engine
