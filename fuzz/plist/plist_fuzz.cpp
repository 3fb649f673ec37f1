// Feeds arbitrary bytes to the property-list reader and to the two readers built on it (sprite
// sheets and particle settings). Crashes, hangs and sanitizer reports are the findings; a sheet
// or particle file that reads must also read as a property list.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/resources/particle_config.h"
#include "engine/resources/property_list.h"
#include "engine/resources/sprite_sheet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto root = engine::parsePropertyList(text);
    auto sheet = engine::parseSpriteSheet(text);
    auto particles = engine::parseParticleConfig(text);
    if ((sheet || particles) && !root) __builtin_trap();
    if (root && root->isDict()) (void)root->toValueMap();
    if (particles && (particles->maxParticles < 0 ||
                      particles->maxParticles > engine::kMaxParticlesPerEmitter)) {
        __builtin_trap();
    }
    return 0;
}
