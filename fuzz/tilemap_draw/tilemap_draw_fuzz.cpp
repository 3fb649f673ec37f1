// Builds a tile map node from arbitrary bytes read as TMX, its tile sets' pictures found beside
// the map (a 64 x 64 picture named "tiles.png" is there), and draws it through the software
// renderer. Crashes, hangs and sanitizer reports (an integer or float cast overflow among them)
// are the findings.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/base/log.h"
#include "engine/base/object.h"
#include "engine/render/image.h"
#include "engine/render/png_writer.h"
#include "engine/render/renderer.h"
#include "engine/resources/file_system.h"
#include "engine/resources/texture_cache.h"
#include "engine/resources/tile_map.h"
#include "engine/testing/temp_folder.h"

namespace {

struct World {
    World() {
        engine::Log::setEcho(false);
        engine::Image picture(64, 64);
        for (std::size_t i = 0; i < picture.rgba.size(); i += 4) {
            picture.rgba[i] = static_cast<std::uint8_t>(i / 4);
            picture.rgba[i + 1] = static_cast<std::uint8_t>(i / 256);
            picture.rgba[i + 2] = 90;
            picture.rgba[i + 3] = 255;
        }
        folder.write("tiles.png", engine::encodePng(picture));
        engine::FileSystem::instance().setRoot(folder.path());
    }
    engine::TempFolder folder{"fuzz-tilemap"};
    engine::Renderer renderer{72, 128, {720, 1280}};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static World w;  // made on the first input, kept for the run
    std::string xml(reinterpret_cast<const char*>(data), size);
    if (engine::TileMap* map = engine::TileMap::createWithXml(xml, w.folder.path())) {
        w.renderer.render(*map);
    }
    engine::ReleasePool::current().drain();
    engine::Log::clear();
    return 0;
}
