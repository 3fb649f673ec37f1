/*
 * Resolves names to full paths and reads, writes and removes files, telling observers about each
 * change. Reads go through fullPathFor, which tries the root and then the search paths, while
 * writes and removals go through writePathFor, which looks in the writable directory alone. Stored
 * folders are kept absolute and ending in '/', so paths are built by plain concatenation. Changes
 * are announced after they have succeeded on disk.
 */
#include "engine/resources/file_system.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/base/log.h"

namespace engine {
namespace {

bool isAbsolute(const std::string& path) {
    return !path.empty() && path.front() == '/';
}

bool isRegularFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string withSeparator(std::string path) {
    // An empty path stays empty, as adding a slash would turn it into the top of the file system.
    if (!path.empty() && path.back() != '/') path.push_back('/');
    return path;
}

std::string workingDirectory() {
    std::error_code error;
    auto current = std::filesystem::current_path(error);
    return error ? std::string("/") : withSeparator(current.string());
}

}  // namespace

bool isSafeFileName(std::string_view name, std::size_t maxLength) {
    // With '/' refused below, a name is a single path component, so "." and ".." are the ones left
    // that could name another folder. "a..b" passes.
    if (name.empty() || name.size() > maxLength || name == "." || name == "..") return false;
    for (char c : name) {
        bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        bool digit = c >= '0' && c <= '9';
        if (!letter && !digit && c != '_' && c != '-' && c != '.') return false;
    }
    return true;
}

FileSystem& FileSystem::instance() {
    static FileSystem fileSystem;
    return fileSystem;
}

FileSystem::FileSystem() : root_(workingDirectory()), writableDirectory_(workingDirectory()) {}

std::string FileSystem::folderPath(const std::string& directory) const {
    if (isAbsolute(directory)) return withSeparator(directory);
    return withSeparator(root_ + directory);
}

void FileSystem::setRoot(std::string directory) {
    root_ = directory.empty() ? workingDirectory() : withSeparator(std::move(directory));
    // With the working directory "/game/", "assets" becomes "/game/assets/".
    if (!isAbsolute(root_)) root_ = workingDirectory() + root_;
    // Relative search paths follow the root.
    searchPaths_.clear();
    for (const auto& path : givenSearchPaths_) searchPaths_.push_back(folderPath(path));
}

void FileSystem::addSearchPath(const std::string& path) {
    // Compared as full paths, so "ui" and "ui/" count as one folder. The path as given is stored
    // too, because setRoot resolves the relative ones again.
    std::string full = folderPath(path);
    for (const auto& existing : searchPaths_) {
        if (existing == full) return;
    }
    givenSearchPaths_.push_back(path);
    searchPaths_.push_back(std::move(full));
}

void FileSystem::setSearchPaths(const std::vector<std::string>& paths) {
    givenSearchPaths_.clear();
    searchPaths_.clear();
    for (const auto& path : paths) addSearchPath(path);
}

std::string FileSystem::fullPathFor(const std::string& name) const {
    if (name.empty()) return "";
    // An absolute name skips the search. Here and below a folder of that name is no match.
    if (isAbsolute(name)) return isRegularFile(name) ? name : "";
    std::string candidate = root_ + name;
    if (isRegularFile(candidate)) return candidate;
    for (const auto& folder : searchPaths_) {
        candidate = folder + name;
        if (isRegularFile(candidate)) return candidate;
    }
    return "";
}

void FileSystem::setWritableDirectory(const std::string& directory) {
    std::string full = isAbsolute(directory) ? directory : workingDirectory() + directory;
    full = withSeparator(full);
    std::error_code error;
    std::filesystem::create_directories(full, error);
    // A failure to create the folder is logged but the directory is still adopted, so later writes
    // into it fail one by one.
    if (error) log("writable directory %s: %s", full.c_str(), error.message().c_str());
    writableDirectory_ = std::move(full);
}

std::optional<std::vector<std::uint8_t>> FileSystem::readBytesAt(const std::string& fullPath) {
    std::ifstream in(fullPath, std::ios::binary);
    if (!in) return std::nullopt;
    in.seekg(0, std::ios::end);
    std::streamoff size = in.tellg();
    // tellg gives -1 on failure, which would turn into an enormous size in the cast below.
    if (size < 0) return std::nullopt;
    in.seekg(0, std::ios::beg);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    // A short read gives nothing rather than partial content. An empty file is a success with no
    // bytes.
    if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), size)) return std::nullopt;
    return bytes;
}

std::optional<std::vector<std::uint8_t>> FileSystem::readBytes(const std::string& name) const {
    std::string path = fullPathFor(name);
    if (path.empty()) return std::nullopt;
    return readBytesAt(path);
}

std::optional<std::string> FileSystem::readText(const std::string& name) const {
    auto bytes = readBytes(name);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

std::string FileSystem::writePathFor(const std::string& path) const {
    return isAbsolute(path) ? path : writableDirectory_ + path;
}

bool FileSystem::writeAtomically(const std::string& path, std::string_view data) {
    if (path.empty() || path.back() == '/') return false;
    std::string target = writePathFor(path);
    // The temporary file sits beside the target because a rename is atomic only within one file
    // system. The process id and counter keep names apart: "a.json" may go through
    // "a.json.tmp412_1", then "a.json.tmp412_2".
    std::string temporary =
        target + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(++temporaryCounter_);
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) {
        log("cannot write %s", target.c_str());
        return false;
    }
    bool written = data.empty() || std::fwrite(data.data(), 1, data.size(), file) == data.size();
    // `written` stands last in each of these lines so that the call runs even after an earlier
    // failure; otherwise the file could stay open. The sync comes before the rename so that the
    // new name does not point at data still on its way to disk.
    written = std::fflush(file) == 0 && written;
    written = ::fsync(::fileno(file)) == 0 && written;
    written = std::fclose(file) == 0 && written;
    if (!written || std::rename(temporary.c_str(), target.c_str()) != 0) {
        std::remove(temporary.c_str());
        log("cannot write %s", target.c_str());
        return false;
    }
    // Told after the rename, so an observer that reads the file again gets the new content.
    notifyChanged(target);
    return true;
}

bool FileSystem::writeAtomically(const std::string& path, const std::vector<std::uint8_t>& data) {
    return writeAtomically(
        path, std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
}

bool FileSystem::remove(const std::string& name) {
    if (name.empty()) return false;
    std::string path = writePathFor(name);
    // Needed because std::remove would also delete an empty folder.
    if (!isRegularFile(path)) return false;
    if (std::remove(path.c_str()) != 0) return false;
    notifyChanged(path);
    return true;
}

int FileSystem::addChangeObserver(std::function<void(const std::string&)> observer) {
    int id = nextObserverId_++;
    observers_.emplace_back(id, std::move(observer));
    return id;
}

void FileSystem::removeChangeObserver(int id) {
    std::erase_if(observers_, [id](const auto& entry) { return entry.first == id; });
}

// Working from a copy means that an observer removed during a round is still called in it, and one
// added waits for the next change.
void FileSystem::notifyChanged(const std::string& fullPath) {
    auto observers = observers_;  // an observer may add or remove observers
    for (auto& entry : observers) entry.second(fullPath);
}

}  // namespace engine
