#pragma once
// Points the engine's file system at the generated asset pack with the game's nine search paths,
// and reads the text lists that describe what the pack must hold.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/object.h"
#include "engine/resources/file_system.h"
#include "engine/resources/resource_hooks.h"
#include "game/core/asset_folders.h"

namespace assets_test {

inline const std::vector<std::string> kSearchFolders(kAssetSearchPaths.begin(),
                                                     kAssetSearchPaths.end());

inline void usePack() {
    engine::FileSystem& files = engine::FileSystem::instance();
    files.setRoot(std::string(ASSET_PACK_DIR) + "/");
    files.setSearchPaths({});
    for (const std::string& folder : kSearchFolders) files.addSearchPath(folder);
    // Fonts and pictures named by nodes are found through the pack, as in the game.
    engine::installResourceHooks();
}

inline std::string readSourceFile(const std::string& relativePath) {
    std::ifstream in(std::string(ASSET_SOURCE_DIR) + "/" + relativePath, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The words of each line of a list, comments ('#' to the end of the line) and blank lines left out.
inline std::vector<std::vector<std::string>> readWordLines(const std::string& text) {
    std::vector<std::vector<std::string>> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::vector<std::string> parts;
        for (std::string word; words >> word;) parts.push_back(word);
        if (!parts.empty()) lines.push_back(parts);
    }
    return lines;
}

// Releases what the engine handed to reference counting; tests run no frames, which would.
inline void drainReleasePool() {
    engine::ReleasePool::current().drain();
}

// Missing-asset lines logged since the last clear.
inline std::vector<std::string> missingAssetLines() {
    std::vector<std::string> found;
    for (const std::string& line : engine::Log::lines())
        if (line.find("missing asset") != std::string::npos) found.push_back(line);
    return found;
}

}  // namespace assets_test
