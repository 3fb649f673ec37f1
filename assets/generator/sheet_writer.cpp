/*
 * Trims painted frames, packs the distinct pictures into one sheet and writes that sheet as a PNG
 * along with a property list that tells where each frame went. writeSheet drives the work:
 * packFrames gives the picture and the frame records, the PNG goes out first, and sheetPlist turns
 * the records into the text of the second file. A record holds what is needed to rebuild its
 * frame: the place in the sheet, the rectangle that was kept and the size before trimming.
 */
#include "sheet_writer.h"

#include <fstream>
#include <map>
#include <tuple>

#include "sheet_packer.h"

namespace assetgen {

namespace {

// A multiple of one half, from twice its value: "3", "-1.5".
std::string halves(int twice) {
    // Integer division drops the half and, for -1, the sign too: -1 / 2 is 0, so the minus is put
    // back by hand. For -3 the whole part is already "-1", which gives "-1.5".
    std::string whole = std::to_string(twice / 2);
    if (twice % 2 == 0) return whole;
    return (twice < 0 && twice / 2 == 0 ? "-" : "") + whole + ".5";
}

}  // namespace

PackedSheet packFrames(const std::vector<PaintedFrame>& frames, int maxWidth) {
    PackedSheet sheet;
    std::vector<Image> parts;         // the stored pictures, each once
    std::vector<std::size_t> partOf;  // for each frame
    std::map<std::tuple<int, int, std::vector<std::uint8_t>>, std::size_t> partByPixels;
    for (const PaintedFrame& frame : frames) {
        const Image& image = frame.image;
        const TexelRect shown =
            frame.keepWhole ? TexelRect{0, 0, image.width(), image.height()} : visibleBounds(image);
        Image part = cropped(image, shown);
        // The key owns a copy of the pixels, so the part can still be moved into the list
        // afterwards. Width and height belong to the key because a 2x8 and a 4x4 picture hold
        // equally many bytes. A picture met before yields the index it got the first time.
        const auto [found, fresh] = partByPixels.try_emplace(
            std::tuple{part.width(), part.height(), part.pixels()}, parts.size());
        if (fresh) parts.push_back(std::move(part));
        partOf.push_back(found->second);
        // x and y stay 0 for now, as no place is known until the whole list of parts has been laid
        // out; the last loop fills them in through partOf.
        sheet.frames.push_back({frame.name, 0, 0, shown, image.width(), image.height()});
    }
    std::vector<BoxSize> boxes;
    for (const Image& part : parts) boxes.push_back({part.width(), part.height()});
    const SheetLayout layout = packBoxes(boxes, maxWidth);
    sheet.picture = Image(layout.width, layout.height);
    // Places are read by the index of the box handed in, so boxes and parts must keep the same
    // order.
    for (std::size_t i = 0; i < parts.size(); ++i)
        sheet.picture.paste(parts[i], layout.places[i].x, layout.places[i].y);
    for (std::size_t i = 0; i < sheet.frames.size(); ++i) {
        sheet.frames[i].x = layout.places[partOf[i]].x;
        sheet.frames[i].y = layout.places[partOf[i]].y;
    }
    return sheet;
}

std::string sheetPlist(const std::vector<PackedFrame>& packed, const std::string& textureName,
                       int sheetWidth, int sheetHeight) {
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
        "    <key>frames</key>\n    <dict>\n";
    for (const PackedFrame& f : packed) {
        const TexelRect& s = f.shown;
        const std::string size =
            "{" + std::to_string(s.width) + "," + std::to_string(s.height) + "}";
        // From the whole picture's centre to the stored part's centre, y up.
        const int twiceOffsetX = 2 * s.x + s.width - f.sourceWidth;
        // A part 4 high at y 1 in a picture 10 high gives 10 - 2 - 4 = 4, an offset of 2 upwards.
        // Working with doubled values keeps odd sizes in whole numbers until halves() prints them.
        const int twiceOffsetY = f.sourceHeight - 2 * s.y - s.height;
        out += "        <key>" + f.name + "</key>\n        <dict>\n";
        out += "            <key>frame</key><string>{{" + std::to_string(f.x) + "," +
               std::to_string(f.y) + "}," + size + "}</string>\n";
        out += "            <key>offset</key><string>{" + halves(twiceOffsetX) + "," +
               halves(twiceOffsetY) + "}</string>\n";
        out += "            <key>rotated</key><false/>\n";
        out += "            <key>sourceColorRect</key><string>{{" + std::to_string(s.x) + "," +
               std::to_string(s.y) + "}," + size + "}</string>\n";
        out += "            <key>sourceSize</key><string>{" + std::to_string(f.sourceWidth) + "," +
               std::to_string(f.sourceHeight) + "}</string>\n";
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

// On failure `error` names the file concerned; on success it is left as it was. A failed PNG ends
// the work before the list is begun, while a failed list leaves the new PNG on disk.
bool writeSheet(const std::vector<PaintedFrame>& frames, const std::string& base,
                const std::string& pngDirectory, const std::string& plistDirectory,
                std::string& error) {
    // Up to 2048 wide, the dialogs' large panels find room side by side.
    const PackedSheet sheet = packFrames(frames, 2048);
    const std::string pngName = base + ".png";
    if (!writePng(sheet.picture, pngDirectory + "/" + pngName)) {
        error = "cannot write " + pngDirectory + "/" + pngName;
        return false;
    }
    std::ofstream plist(plistDirectory + "/" + base + ".plist", std::ios::binary);
    plist << sheetPlist(sheet.frames, pngName, sheet.picture.width(), sheet.picture.height());
    // Writing to a stream that did not open leaves it failed, so this one test covers the opening
    // as well.
    if (!plist) {
        error = "cannot write " + plistDirectory + "/" + base + ".plist";
        return false;
    }
    return true;
}

}  // namespace assetgen
