// Reads arbitrary bytes as a sprite sheet and as a particle file, as the game does, and draws
// what they give: every registered frame as a sprite, and the emitter after half a second of
// fixed steps, through the software renderer. Crashes, hangs and sanitizer reports (a float
// cast out of range among them) are the findings.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/log.h"
#include "engine/base/object.h"
#include "engine/base/texture.h"
#include "engine/render/renderer.h"
#include "engine/resources/particle_config.h"
#include "engine/resources/particle_system.h"
#include "engine/resources/sprite_frame_cache.h"
#include "engine/resources/sprite_sheet.h"
#include "engine/scene/node.h"
#include "engine/scene/sprite.h"

namespace {

// Sprites drawn from one input at most: the frames beyond add nothing new to try.
constexpr std::size_t kMaxSprites = 64;

struct World {
    World() {
        engine::Log::setEcho(false);
        texture = engine::Texture::createSolid(64, 32, 200, 100, 50, 255);
        engine::ReleasePool::current().drain();
    }
    engine::RefPtr<engine::Texture> texture;
    engine::Renderer renderer{72, 128, {720, 1280}};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static World w;  // made on the first input, kept for the run
    std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::Node* root = engine::Node::create();

    if (auto sheet = engine::parseSpriteSheet(text)) {
        auto& frames = engine::SpriteFrameCache::instance();
        if (!frames.addSpriteFramesWithText(text, w.texture.get(), "fuzz.plist")) __builtin_trap();
        for (const auto& frame : sheet->frames) {
            if (root->getChildrenCount() >= kMaxSprites) break;
            engine::SpriteFrame* found = frames.findSpriteFrame(frame.name);
            if (!found) continue;
            engine::Sprite* sprite = engine::Sprite::createWithSpriteFrame(found);
            sprite->setPosition(360, 640);
            root->addChild(sprite);
        }
    }
    if (auto config = engine::parseParticleConfig(text)) {
        engine::ParticleSystem* particles =
            engine::ParticleSystem::createWithConfig(*config, w.texture.get());
        if (particles) {
            particles->setRandomSeed(7);
            particles->setPosition(360, 640);
            root->addChild(particles);
            for (int step = 0; step < 30; ++step) particles->update(1.0f / 60);
        }
    }
    w.renderer.render(*root);

    engine::SpriteFrameCache::instance().removeAllSpriteFrames();
    engine::ReleasePool::current().drain();
    engine::Log::clear();
    return 0;
}
