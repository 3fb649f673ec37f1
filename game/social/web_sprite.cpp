/*
 * Shows a picture by its cache name: init first tries the cache file and, failing that, puts up
 * the default frame and starts a download. The reply handler decodes the body, writes the file,
 * registers the texture under the file's path and only then changes the sprite, so a step that
 * fails ends the chain with the sprite as it was. fileName links the two halves: init sets it once
 * the name has passed, and both derive the same path from it.
 */
#include "game/social/web_sprite.h"

#include <cstdint>
#include <optional>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/texture.h"
#include "engine/resources/file_system.h"
#include "engine/resources/image_decoder.h"
#include "engine/resources/sprite_frame_cache.h"
#include "engine/resources/texture_cache.h"
#include "engine/services/http_client.h"
#include "game/social/social_ids.h"

WebSprite* WebSprite::createWithUrl(const std::string& url, const std::string& name,
                                    const std::string& defaultFrame) {
    return engine::createObject<WebSprite>(url, name, defaultFrame);
}

std::string WebSprite::getCachePath() const {
    // Without this test a refused name would give the bare directory as its path; onGetFinished
    // takes the empty path as the sign to stop.
    if (fileName.empty()) return {};
    return engine::FileSystem::instance().writableDirectory() + fileName;
}

bool WebSprite::init(const std::string& url, const std::string& name,
                     const std::string& defaultFrame) {
    const std::string candidate = name + kPictureCacheSuffix;
    // The check covers the full file name, suffix included, but an empty name needs its own test:
    // with the suffix it would become ".jpg".
    if (name.empty() || !engine::isSafeFileName(candidate)) {
        // The name would reach outside the cache folder: no file, no download.
        engine::log("web sprite: refused cache name \"%s\"", name.c_str());
        return initWithDefaultFrame(defaultFrame);
    }
    fileName = candidate;
    const std::string path = getCachePath();
    engine::log("path1111 :%s", path.c_str());

    engine::FileSystem& files = engine::FileSystem::instance();
    if (files.exists(path)) {
        if (engine::Texture* cached = engine::TextureCache::instance().addImage(path)) {
            if (!engine::Sprite::init(cached)) return false;
            showPicture(cached);
            return true;
        }
        // Not a picture (a download cut short, a damaged disk): drop it and fetch it again.
        files.remove(path);
    }
    // The frame comes first: when it is missing, init fails before a request is sent for a sprite
    // that createWithUrl will not return.
    if (!initWithDefaultFrame(defaultFrame)) return false;
    download(url);
    return true;
}

bool WebSprite::initWithDefaultFrame(const std::string& defaultFrame) {
    if (defaultFrame.empty()) return engine::Sprite::init();
    return engine::Sprite::init(
        engine::SpriteFrameCache::instance().getSpriteFrameByName(defaultFrame));
}

void WebSprite::download(const std::string& url) {
    engine::HttpClient& client = engine::HttpClient::shared();
    client.setConnectTimeout(kConnectTimeoutSeconds);
    // The client retains this sprite until the handler has run.
    client.get(
        url, this,
        [this](engine::HttpClient& from, const engine::HttpResponse& response) {
            onGetFinished(from, response);
        },
        kRequestTag);
}

void WebSprite::onGetFinished(engine::HttpClient&, const engine::HttpResponse& response) {
    if (!response.succeeded) {
        engine::log("Receive Error! %s\n", response.error.c_str());
        return;
    }
    const std::string path = getCachePath();
    if (path.empty()) return;
    engine::log("path: %s", path.c_str());

    const auto* bytes = reinterpret_cast<const std::uint8_t*>(response.body.data());
    std::string error;
    std::optional<engine::DecodedImage> image =
        engine::decodeImage(bytes, response.body.size(), &error);
    if (!image) {
        // Kept, it would stand in the cache as a broken picture; shown, it would be nothing.
        engine::log("web sprite: %s is not a picture: %s", fileName.c_str(), error.c_str());
        return;
    }
    const std::string_view body(response.body.data(), response.body.size());
    // The bytes are stored as they arrived, not as decoded pixels, so that addImage can read the
    // file in a later init. A failed write ends here, and the picture is not shown either.
    if (!engine::FileSystem::instance().writeAtomically(path, body)) return;

    engine::Texture* texture =
        engine::Texture::createWithPixels(image->width, image->height, std::move(image->rgba));
    if (!texture) return;
    texture->setPath(path);
    // The next sprite of this name takes the picture from the cache without decoding it again.
    engine::TextureCache::instance().addTexture(path, texture);
    if (isRunning()) showPicture(texture);
}

void WebSprite::showPicture(engine::Texture* texture) {
    setTexture(texture);
    // Replaces the scale the sprite had, including one a caller set while the default frame was
    // showing.
    setScale(kPictureScale);
    showsPicture_ = true;
}
