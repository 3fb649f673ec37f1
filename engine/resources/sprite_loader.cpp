/*
 * Finds the texture or frame through its cache first and touches a sprite only on success, so a
 * failed lookup neither creates nor changes one.
 */
#include "engine/resources/sprite_loader.h"

#include "engine/resources/sprite_frame_cache.h"
#include "engine/resources/texture_cache.h"

namespace engine {

Sprite* createSpriteFromFile(const std::string& fileName) {
    Texture* texture = TextureCache::instance().addImage(fileName);
    return texture ? Sprite::createWithTexture(texture) : nullptr;
}

Sprite* createSpriteFromFrameName(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::instance().getSpriteFrameByName(frameName);
    return frame ? Sprite::createWithSpriteFrame(frame) : nullptr;
}

bool setSpriteFrameByName(Sprite* sprite, const std::string& frameName) {
    // Checked before the lookup, so a null sprite causes no picture load and no log line.
    if (!sprite) return false;
    SpriteFrame* frame = SpriteFrameCache::instance().getSpriteFrameByName(frameName);
    if (!frame) return false;
    sprite->setSpriteFrame(frame);
    return true;
}

bool setSpriteTextureFromFile(Sprite* sprite, const std::string& fileName) {
    // The load may decode the file on the spot, so it too is skipped for a null sprite.
    if (!sprite) return false;
    Texture* texture = TextureCache::instance().addImage(fileName);
    if (!texture) return false;
    sprite->setTexture(texture);
    return true;
}

}  // namespace engine
