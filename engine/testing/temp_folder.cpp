/*
 * Makes a uniquely named folder with mkdtemp, writes test files below it, and deletes the whole
 * tree in the destructor.
 */
#include "engine/testing/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace engine {

TempFolder::TempFolder(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    // mkdtemp replaces the six X's inside the buffer itself; when it fails, path_ stays empty and
    // the destructor removes nothing.
    if (char* made = mkdtemp(pattern.data())) path_ = std::string(made) + "/";
}

TempFolder::~TempFolder() {
    // Takes the error so that remove_all does not throw from a destructor.
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::write(const std::string& relativePath, const std::string& content) const {
    std::filesystem::path file = std::filesystem::path(path_) / relativePath;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file.string();
}

std::string TempFolder::write(const std::string& relativePath,
                              const std::vector<std::uint8_t>& bytes) const {
    return write(relativePath, std::string(bytes.begin(), bytes.end()));
}

}  // namespace engine
