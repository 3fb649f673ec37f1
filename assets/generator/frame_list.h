#pragma once
// The text lists of sprite-sheet frames under assets/sheets/: one frame a line,
//   <frame name> <width> <height> <style> [style arguments...]
// '#' starts a comment; an argument with spaces is written in double quotes.

#include <string>
#include <vector>

namespace assetgen {

struct FrameRecipe {
    std::string name;
    int width = 0;
    int height = 0;
    std::string style;
    std::vector<std::string> args;
    int line = 0;

    // The argument at `index`, or `fallback` when the line has fewer.
    std::string arg(std::size_t index, const std::string& fallback = "") const;
    int intArg(std::size_t index, int fallback) const;
};

struct FrameList {
    std::string sheetName;  // the file name without ".txt", e.g. "monster_material"
    std::vector<FrameRecipe> frames;
};

// Reads one list; on a malformed line fills `error` ("<file>:<line>: ...") and returns false.
bool readFrameList(const std::string& path, FrameList& list, std::string& error);
// Splits a line into words, keeping double-quoted words whole (without their quotes).
std::vector<std::string> splitWords(const std::string& line);

}  // namespace assetgen
