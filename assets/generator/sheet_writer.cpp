#include "sheet_writer.h"

#include <algorithm>
#include <fstream>
#include <numeric>

namespace assetgen {

namespace {
constexpr int kPadding = 2;
}

std::vector<PackedFrame> packFrames(const std::vector<PaintedFrame>& frames, int maxWidth,
                                    int& sheetWidth, int& sheetHeight) {
    std::vector<std::size_t> order(frames.size());
    std::iota(order.begin(), order.end(), 0);
    // Tallest first keeps the shelves tight; the name breaks ties so the output is stable.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (frames[a].image.height() != frames[b].image.height())
            return frames[a].image.height() > frames[b].image.height();
        return frames[a].name < frames[b].name;
    });
    int widest = 0;
    for (const auto& f : frames) widest = std::max(widest, f.image.width() + 2 * kPadding);
    const int width = std::max(maxWidth, widest);
    std::vector<PackedFrame> packed(frames.size());
    int x = kPadding, y = kPadding, shelfHeight = 0, usedWidth = 0;
    for (std::size_t index : order) {
        const Image& image = frames[index].image;
        if (x + image.width() + kPadding > width) {
            x = kPadding;
            y += shelfHeight + kPadding;
            shelfHeight = 0;
        }
        packed[index] = {frames[index].name, x, y, image.width(), image.height()};
        x += image.width() + kPadding;
        usedWidth = std::max(usedWidth, x);
        shelfHeight = std::max(shelfHeight, image.height());
    }
    sheetWidth = std::max(usedWidth, 1);
    sheetHeight = y + shelfHeight + kPadding;
    return packed;
}

std::string sheetPlist(const std::vector<PackedFrame>& packed, const std::string& textureName,
                       int sheetWidth, int sheetHeight) {
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
        "    <key>frames</key>\n    <dict>\n";
    for (const PackedFrame& f : packed) {
        const std::string w = std::to_string(f.width);
        const std::string h = std::to_string(f.height);
        out += "        <key>" + f.name + "</key>\n        <dict>\n";
        out += "            <key>frame</key><string>{{" + std::to_string(f.x) + "," +
               std::to_string(f.y) + "},{" + w + "," + h + "}}</string>\n";
        out += "            <key>offset</key><string>{0,0}</string>\n";
        out += "            <key>rotated</key><false/>\n";
        out += "            <key>sourceColorRect</key><string>{{0,0},{" + w + "," + h +
               "}}</string>\n";
        out += "            <key>sourceSize</key><string>{" + w + "," + h + "}</string>\n";
        out += "        </dict>\n";
    }
    out += "    </dict>\n    <key>metadata</key>\n    <dict>\n";
    out += "        <key>format</key><integer>2</integer>\n";
    out += "        <key>textureFileName</key><string>" + textureName + "</string>\n";
    out += "        <key>size</key><string>{" + std::to_string(sheetWidth) + "," +
           std::to_string(sheetHeight) + "}</string>\n";
    out += "    </dict>\n</dict>\n</plist>\n";
    return out;
}

bool writeSheet(const std::vector<PaintedFrame>& frames, const std::string& base,
                const std::string& pngDirectory, const std::string& plistDirectory,
                std::string& error) {
    int width = 0, height = 0;
    const std::vector<PackedFrame> packed = packFrames(frames, 1024, width, height);
    Image sheet(width, height);
    for (std::size_t i = 0; i < frames.size(); ++i)
        sheet.paste(frames[i].image, packed[i].x, packed[i].y);
    const std::string pngName = base + ".png";
    if (!writePng(sheet, pngDirectory + "/" + pngName)) {
        error = "cannot write " + pngDirectory + "/" + pngName;
        return false;
    }
    std::ofstream plist(plistDirectory + "/" + base + ".plist", std::ios::binary);
    plist << sheetPlist(packed, pngName, width, height);
    if (!plist) {
        error = "cannot write " + plistDirectory + "/" + base + ".plist";
        return false;
    }
    return true;
}

}  // namespace assetgen
