/*
 * Turns a sheet list into recipes, one line at a time: the comment is cut off, the rest split into
 * words, the first four checked and stored, and the others kept as text. Styles and their
 * arguments are not checked here; `intArg` converts an argument only when asked. Reading stops at
 * the first bad line, with earlier frames still in the list.
 */
#include "frame_list.h"

#include <cctype>
#include <charconv>
#include <filesystem>
#include <fstream>

namespace assetgen {

std::string FrameRecipe::arg(std::size_t index, const std::string& fallback) const {
    return index < args.size() ? args[index] : fallback;
}

int FrameRecipe::intArg(std::size_t index, int fallback) const {
    if (index >= args.size()) return fallback;
    int value = fallback;
    const std::string& s = args[index];
    // Reads the leading digits, so "12px" gives 12. Text without a leading number, or a number too
    // large for int, leaves `value` at the fallback.
    std::from_chars(s.data(), s.data() + s.size(), value);
    return value;
}

std::vector<std::string> splitWords(const std::string& line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        if (std::isspace(static_cast<unsigned char>(line[i]))) {
            ++i;
        } else if (line[i] == '"') {
            const std::size_t end = line.find('"', i + 1);
            // An unclosed quote takes the rest of the line. An empty pair of quotes still yields a
            // word, which holds an argument's place.
            words.push_back(line.substr(i + 1, end == std::string::npos ? end : end - i - 1));
            i = end == std::string::npos ? line.size() : end + 1;
        } else {
            std::size_t end = i;
            while (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end]))) ++end;
            words.push_back(line.substr(i, end - i));
            i = end;
        }
    }
    return words;
}

bool readFrameList(const std::string& path, FrameList& list, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    list.sheetName = std::filesystem::path(path).stem().string();
    list.frames.clear();
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // Cut before quotes are looked at, so '#' cannot be part of a quoted argument.
        const std::size_t hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        std::vector<std::string> words = splitWords(line);
        if (words.empty()) continue;
        FrameRecipe recipe;
        recipe.line = number;
        if (words.size() < 4) {
            error = path + ":" + std::to_string(number) + ": expected name, width, height, style";
            return false;
        }
        recipe.name = words[0];
        auto parse = [](const std::string& s, int& out) {
            auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
            // The whole word must be a number from 1 to 2048: "64px", "0" and "2049" all fail.
            return ec == std::errc() && end == s.data() + s.size() && out > 0 && out <= 2048;
        };
        if (!parse(words[1], recipe.width) || !parse(words[2], recipe.height)) {
            error = path + ":" + std::to_string(number) + ": bad size";
            return false;
        }
        recipe.style = words[3];
        recipe.args.assign(words.begin() + 4, words.end());
        list.frames.push_back(std::move(recipe));
    }
    return true;
}

}  // namespace assetgen
