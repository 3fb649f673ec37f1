#pragma once
// A picture named by a file: a frame of a registered sprite sheet, or a picture file.

#include <string>

namespace engine {

struct PictureRef {
    enum class Kind { None, Frame, File };
    Kind kind = Kind::None;
    std::string name;

    bool empty() const { return kind == Kind::None; }
    static PictureRef frame(std::string n) { return {Kind::Frame, std::move(n)}; }
    static PictureRef file(std::string n) { return {Kind::File, std::move(n)}; }
    bool operator==(const PictureRef&) const = default;
};

}  // namespace engine
