#pragma once
// Finding, reading and writing files.
//
// Names are looked up first in the root and then in each search path, in the order they were
// added; the first file that exists wins. Search paths that are not absolute are taken relative
// to the root. Absolute names pass through unchanged. The writable directory is where the game
// keeps what it writes (downloads, stores); writes there are atomic, so a reader or a killed
// process never sees half a file.
//
// Main thread only, except readBytesAt, which touches no shared state.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// True for a name made only of letters, digits, '_', '-' and '.', that is not "." or "..", not
// empty and at most maxLength bytes long. Names built from outside values (user ids, downloaded
// names) must pass it before they become part of a path, so they can never leave the folder
// they are meant for.
bool isSafeFileName(std::string_view name, std::size_t maxLength = 128);

class FileSystem {
public:
    static FileSystem& instance();

    // The folder names are looked up in first; "" (the default) is the working directory.
    void setRoot(std::string directory);
    const std::string& root() const { return root_; }

    // Appends a folder searched after the root and after the folders added before it.
    void addSearchPath(const std::string& path);
    void setSearchPaths(const std::vector<std::string>& paths);
    // The search paths as full folder paths, each ending in '/'.
    const std::vector<std::string>& searchPaths() const { return searchPaths_; }

    // The full path of the first existing file of that name, "" when there is none.
    std::string fullPathFor(const std::string& name) const;
    bool exists(const std::string& name) const { return !fullPathFor(name).empty(); }

    // Absolute and ending in '/'. Defaults to the working directory; set it before use.
    const std::string& writableDirectory() const { return writableDirectory_; }
    // A relative directory is taken from the working directory; the folder is created.
    void setWritableDirectory(const std::string& directory);

    // The content of a file found by name; empty when it is missing or unreadable.
    std::optional<std::string> readText(const std::string& name) const;
    std::optional<std::vector<std::uint8_t>> readBytes(const std::string& name) const;
    // Reads a file by its full path; safe on any thread.
    static std::optional<std::vector<std::uint8_t>> readBytesAt(const std::string& fullPath);

    // Writes through a temporary file in the same folder and a rename. A relative path is taken
    // inside the writable directory. False (and the old file untouched) when anything fails.
    bool writeAtomically(const std::string& path, std::string_view data);
    bool writeAtomically(const std::string& path, const std::vector<std::uint8_t>& data);
    // Removes a file: an absolute path, or a path inside the writable directory (the only place
    // files are written; the search paths are never touched). False when there was none.
    bool remove(const std::string& name);

    // Called with the full path of every file written or removed through this object, so that
    // caches of its content can drop it. Returns an id for removeChangeObserver.
    int addChangeObserver(std::function<void(const std::string& fullPath)> observer);
    void removeChangeObserver(int id);

private:
    FileSystem();
    std::string folderPath(const std::string& directory) const;
    std::string writePathFor(const std::string& path) const;
    void notifyChanged(const std::string& fullPath);

    std::string root_;
    std::vector<std::string> givenSearchPaths_;
    std::vector<std::string> searchPaths_;
    std::string writableDirectory_;
    std::vector<std::pair<int, std::function<void(const std::string&)>>> observers_;
    int nextObserverId_ = 1;
    unsigned temporaryCounter_ = 0;
};

}  // namespace engine
