/*
 * Encodes the whole picture in memory before touching the disk, so a failed encoding leaves no
 * file behind; an empty byte vector carries that failure from encodePng to writePng.
 */
#include "engine/render/png_writer.h"

#include <cstdio>
#include <fstream>

#include "engine/base/log.h"
#include "engine/render/stb_image_write_api.h"

namespace engine {

std::vector<std::uint8_t> encodePng(const Image& image) {
    std::vector<std::uint8_t> png;
    // The encoder gets a bare pointer, so the buffer must match the dimensions: 2 x 3 pixels need
    // exactly 24 bytes.
    if (image.empty() ||
        image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
        return png;
    }
    if (!stbWritePngRgba(image.rgba.data(), image.width, image.height, png)) png.clear();
    return png;
}

bool writePng(const Image& image, const std::string& path) {
    std::vector<std::uint8_t> png = encodePng(image);
    if (png.empty()) {
        log("screenshot: nothing to write to %s", path.c_str());
        return false;
    }
    // Beside the target, so the rename stays within one directory.
    std::string temporary = path + ".tmp";
    {
        // The enclosing block closes the stream, flushing its buffer, before the rename.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(png.data()),
                  static_cast<std::streamsize>(png.size()));
        if (!out.good()) {
            out.close();
            std::remove(temporary.c_str());
            log("screenshot: cannot write %s", path.c_str());
            return false;
        }
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        log("screenshot: cannot write %s", path.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
