#pragma once
// A fresh folder under the system's temporary directory, removed with its content at the end.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class TempFolder {
public:
    // `prefix` names the folder, to tell apart what each suite leaves behind if it is killed.
    explicit TempFolder(const std::string& prefix = "engine-test");
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The folder's full path, ending in '/'; "" when it could not be made.
    const std::string& path() const { return path_; }
    // The full path of a name inside the folder (nothing is created).
    std::string file(const std::string& name) const { return path_ + name; }
    // Writes a file under the folder (making folders on the way) and returns its full path.
    std::string write(const std::string& relativePath, const std::string& content) const;
    std::string write(const std::string& relativePath,
                      const std::vector<std::uint8_t>& bytes) const;

private:
    std::string path_;
};

}  // namespace engine
