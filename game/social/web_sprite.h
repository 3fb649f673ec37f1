#pragma once
// A sprite that shows a picture from a web address, kept in a file cache in the writable
// directory. When the cache holds the picture, the sprite shows it at once (scale 1.34) and
// sends nothing; otherwise it shows the default frame (scale 1), downloads the picture through
// the engine's HTTP client, stores it in the cache and shows it (scale 1.34).
//
// A friend's profile picture, as a leaderboard row shows it:
//
//     const std::string name = ProfileImageName(row.userId);      // "image_<id>", social_ids.h
//     WebSprite* picture = WebSprite::createWithUrl(row.imageUrl, name, "default_head.png");
//     if (picture) rowPanel->addChild(picture);                    // nullptr: no such frame
//
// The cache file is the writable directory + name + ".jpg"; FacebookManager::deleteProfileImage
// removes profile pictures under the same naming, so a fresh copy is fetched after every
// friends-list reply. A name that could leave the writable directory (ProfileImageName gives ""
// for a refused id) is never used for a file: such a sprite shows its default frame and sends
// nothing.
//
// What arrives is checked before it is kept: a reply that fails (no connection within 30 s, an
// HTTP error) or whose body is not a decodable picture is neither written nor shown, so a broken
// file never takes the place of a picture. A cache file that cannot be read as a picture is
// removed and fetched again.
//
// A pending download keeps its sprite alive (the HTTP client retains it until the reply has been
// handled). The reply is shown only while that same sprite is on the stage: a sprite removed
// before its reply still has the file written, for the next sprite of that name, but is not
// changed.
//
// Main thread only; the download runs on the HTTP client's worker.

#include <string>

#include "engine/scene/sprite.h"

namespace engine {
class HttpClient;
struct HttpResponse;
class Texture;
}  // namespace engine

class WebSprite : public engine::Sprite {
public:
    // The scale of a picture from the cache or the network; the default frame keeps scale 1.
    static constexpr float kPictureScale = 1.34f;
    static constexpr double kConnectTimeoutSeconds = 30;
    // The tag of the picture requests.
    static constexpr const char* kRequestTag = "PicGet";

    // `defaultFrame` names a registered sprite frame, or is empty for an empty sprite while the
    // picture loads. nullptr when that frame is missing and the cache holds no usable picture.
    static WebSprite* createWithUrl(const std::string& url, const std::string& name,
                                    const std::string& defaultFrame);

    using engine::Sprite::init;
    virtual bool init(const std::string& url, const std::string& name,
                      const std::string& defaultFrame);

    // The reply handler of the download.
    void onGetFinished(engine::HttpClient& client, const engine::HttpResponse& response);

    // The cache file's name (name + ".jpg") and full path; both "" for a refused name.
    const std::string& getFileName() const { return fileName; }
    std::string getCachePath() const;
    // True once the sprite shows a picture from the cache or the network.
    bool showsPicture() const { return showsPicture_; }

private:
    // Shows the picture at the picture scale.
    void showPicture(engine::Texture* texture);
    // Sets the sprite up from the default frame (an empty sprite for ""); false when it names
    // no frame.
    bool initWithDefaultFrame(const std::string& defaultFrame);
    void download(const std::string& url);

    std::string fileName;
    bool showsPicture_ = false;
};
