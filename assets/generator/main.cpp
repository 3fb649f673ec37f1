// Writes the asset pack: sprite sheets from the frame lists, backgrounds, plain pictures, number
// atlases, sounds, armature files, the hand-written text files and the font.
//
//   asset_generator --source <assets dir> --out <pack dir> --font <TrueType file>
//                   --name-font <TrueType file>
// --font paints the pictures and is installed as "Arlrdbd.ttf"; --name-font is installed as
// "Arial", the font of the players' names.
//
// The output depends only on the inputs, so two runs give the same bytes.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "armatures.h"
#include "art.h"
#include "backgrounds.h"
#include "frame_list.h"
#include "game/core/asset_folders.h"
#include "level_map_layout.h"
#include "plain_pictures.h"
#include "sheet_writer.h"
#include "sounds.h"
#include "text.h"
#include "tile_set.h"
#include "tile_set_picture.h"

namespace fs = std::filesystem;
using namespace assetgen;

namespace {

// The sheets that skeletal-animation files register themselves live beside them.
bool isArmatureSheet(const std::string& sheet) {
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    return sheet.rfind("armature_", 0) == 0;
}

bool writeText(const fs::path& path, const std::string& text) {
    // Binary mode keeps line ends as they are on every platform; text mode on Windows would turn
    // each "\n" into two bytes.
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

bool writeBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// Returns the exit code as well as printing, so main can report and leave in one statement.
int fail(const std::string& message) {
    std::fprintf(stderr, "asset_generator: %s\n", message.c_str());
    return 1;
}

// Turns each list into one sheet: every recipe is painted in list order, then the whole batch goes
// to writeSheet. It stops at the first failure with the reason in `error`; sheets written before
// that stay in the pack.
bool writeSheets(const fs::path& source, const fs::path& pack, const Font& font,
                 std::string& error) {
    std::vector<fs::path> lists;
    for (const auto& entry : fs::directory_iterator(source / "sheets"))
        if (entry.path().extension() == ".txt") lists.push_back(entry.path());
    // Directory iteration has no defined order. Sorting fixes which sheet is written first and
    // which of two clashing lists is named in the error.
    std::sort(lists.begin(), lists.end());
    // Declared outside the loop because a frame name must be unique across all sheets, not just
    // within its own.
    std::map<std::string, std::string> sheetOfFrame;
    for (const fs::path& listPath : lists) {
        FrameList list;
        if (!readFrameList(listPath.string(), list, error)) return false;
        std::vector<PaintedFrame> frames;
        for (const FrameRecipe& recipe : list.frames) {
            // emplace leaves an existing entry alone, so on a clash it->second still names the
            // sheet that had the frame first.
            const auto [it, fresh] = sheetOfFrame.emplace(recipe.name, list.sheetName);
            if (!fresh) {
                error = listPath.string() + ":" + std::to_string(recipe.line) + ": frame " +
                        recipe.name + " is already in " + it->second;
                return false;
            }
            PaintedFrame frame{recipe.name, {}, isCutToLength(recipe.style)};
            // paintFrame's message goes to a separate string so that the list's path and the
            // recipe's line can be put in front of it.
            std::string paintError;
            if (!paintFrame(recipe, font, frame.image, paintError)) {
                error = listPath.string() + ":" + std::to_string(recipe.line) + ": " + paintError;
                return false;
            }
            frames.push_back(std::move(frame));
        }
        // An armature sheet has its picture and its plist together in "animate"; for other sheets
        // the two are split between "texture" and "plist".
        const fs::path pictureFolder =
            pack / (isArmatureSheet(list.sheetName) ? "animate" : "texture");
        const fs::path plistFolder = pack / (isArmatureSheet(list.sheetName) ? "animate" : "plist");
        if (!writeSheet(frames, list.sheetName, pictureFolder.string(), plistFolder.string(),
                        error))
            return false;
    }
    return true;
}

// Copies the hand-written files: <source>/files/<folder>/<name> goes to <pack>/<folder>/<name>.
bool copyFiles(const fs::path& source, const fs::path& pack, std::string& error) {
    const fs::path root = source / "files";
    // Hand-written files are optional, both as a whole and per folder: a missing directory is
    // skipped, where iterating over it would throw.
    if (!fs::exists(root)) return true;
    for (const char* folder : kAssetSearchPaths) {
        const fs::path from = root / folder;
        if (!fs::exists(from)) continue;
        std::vector<fs::path> files;
        // Only regular files directly in the folder are taken; subdirectories are not descended
        // into.
        for (const auto& entry : fs::directory_iterator(from))
            if (entry.is_regular_file()) files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            std::error_code ec;
            // The error_code overload reports a failed copy through `ec` instead of throwing, so
            // the caller gets a message with the file's name.
            fs::copy_file(file, pack / folder / file.filename(),
                          fs::copy_options::overwrite_existing, ec);
            if (ec) {
                error = "cannot copy " + file.string() + ": " + ec.message();
                return false;
            }
        }
    }
    return true;
}

// The level maps are committed text under assets/tilemap/ (written by level_map_tool).
bool copyMaps(const fs::path& source, const fs::path& pack, std::string& error) {
    const fs::path folder = source / "tilemap";
    if (!fs::exists(folder)) return true;
    // These copies are independent of one another, so the iteration order affects only which
    // failure is reported first.
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".tmx") continue;
        std::error_code ec;
        fs::copy_file(entry.path(), pack / "tilemap" / entry.path().filename(),
                      fs::copy_options::overwrite_existing, ec);
        if (ec) {
            error = "cannot copy " + entry.path().string() + ": " + ec.message();
            return false;
        }
    }
    return true;
}

// Every file is found by its bare name through the nine folders, so a name may occur only once.
bool checkUniqueNames(const fs::path& pack, std::string& error) {
    // Maps each name to the folder where it was first seen. The scan covers what is on disk, not
    // what this run wrote, so a file left in the pack by an earlier run can also cause a clash.
    std::map<std::string, std::string> folderOfName;
    for (const char* folder : kAssetSearchPaths)
        for (const auto& entry : fs::directory_iterator(pack / folder)) {
            const std::string name = entry.path().filename().string();
            const auto [it, fresh] = folderOfName.emplace(name, folder);
            if (!fresh) {
                error = name + " is in both " + it->second + " and " + folder;
                return false;
            }
        }
    return true;
}

}  // namespace

// Paints and writes the generated files first, then copies the hand-written ones, then installs
// the fonts, and checks names last. Each step ends the run with exit code 1 on failure, without
// removing what is already written.
int main(int argc, char** argv) {
    std::map<std::string, std::string> options;
    // Arguments are read in pairs. A last option without a value is not stored, so "--font" at the
    // very end leads to the usage message below. If an option is repeated, its last value counts.
    for (int i = 1; i + 1 < argc; i += 2) options[argv[i]] = argv[i + 1];
    if (!options.count("--source") || !options.count("--out") || !options.count("--font") ||
        !options.count("--name-font"))
        return fail(
            "usage: asset_generator --source <assets dir> --out <pack dir> --font <ttf> "
            "--name-font <ttf>");
    const fs::path source = options["--source"];
    const fs::path pack = options["--out"];
    const fs::path fontPath = options["--font"];

    // Must come before any writing, since opening an output stream doesn't create directories. It
    // also lets checkUniqueNames iterate over every search folder, even one that stays empty.
    for (const char* folder : kAssetSearchPaths) fs::create_directories(pack / folder);
    // Loaded before anything is painted: the sheets, the plain pictures and the tile set all draw
    // with this one font.
    Font font;
    if (!font.load(fontPath.string())) return fail("cannot read the font " + fontPath.string());

    std::string error;
    if (!writeSheets(source, pack, font, error)) return fail(error);

    for (const auto& [name, image] : paintBackgrounds())
        if (!writeJpeg(image, (pack / "res" / name).string(), 85))
            return fail("cannot write " + name);
    for (const NamedPicture& picture : paintPlainPictures(font))
        if (!writePng(picture.image, (pack / picture.folder / picture.name).string()))
            return fail("cannot write " + picture.name);
    for (const auto& [name, tones] : soundTable())
        if (!writeBytes(pack / "music" / name, wavBytes(tones)))
            return fail("cannot write " + name);
    for (const auto& [name, json] : armatureFiles())
        if (!writeText(pack / "animate" / name, json)) return fail("cannot write " + name);
    if (!writeText(pack / "csb" / "levelSelectScene.csb", levelMapLayout()))
        return fail("cannot write levelSelectScene.csb");
    if (!writePng(paintTileSet(font), (pack / "tilemap" / levelmaps::kTileSetPicture).string()))
        return fail("cannot write the tile set picture");
    // Runs after the generated files and overwrites, so a hand-written file with the same folder
    // and name replaces the generated one. If copyFiles fails, copyMaps is not run and `error`
    // keeps the first message.
    if (!copyFiles(source, pack, error) || !copyMaps(source, pack, error)) return fail(error);

    // The game names its fonts by these file names.
    const std::pair<fs::path, const char*> fonts[] = {{fontPath, "Arlrdbd.ttf"},
                                                      {options["--name-font"], "Arial"}};
    for (const auto& [from, name] : fonts) {
        std::error_code ec;
        fs::copy_file(from, pack / "fonts" / name, fs::copy_options::overwrite_existing, ec);
        if (ec) return fail("cannot install the font " + from.string() + ": " + ec.message());
    }

    // Has to stay last, when the copied files and fonts are in place too; an earlier check would
    // miss clashes with them.
    if (!checkUniqueNames(pack, error)) return fail(error);
    return 0;
}
