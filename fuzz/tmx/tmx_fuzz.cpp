// Feeds arbitrary bytes to the tile-map reader and reads every cell and tile property of what it
// accepts. Crashes, hangs and sanitizer reports are the findings; an accepted layer must hold
// exactly one value per cell.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/resources/tmx_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto map = engine::parseTmx(text);
    if (!map) return 0;
    for (const auto& layer : map->layers) {
        if (layer.cells.size() !=
            static_cast<std::size_t>(layer.width) * static_cast<std::size_t>(layer.height)) {
            __builtin_trap();
        }
        for (std::uint32_t cell : layer.cells) (void)map->propertiesOfTile(cell);
    }
    return 0;
}
