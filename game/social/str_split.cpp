/*
 * Walks the text from cut to cut, copying the piece before each one and then jumping over the
 * whole run of delimiters.
 */
#include "game/social/str_split.h"

std::vector<std::string> StrSplit(const std::string& text, const std::string& delimiters) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        std::size_t cut =
            delimiters.empty() ? std::string::npos : text.find_first_of(delimiters, start);
        if (cut == std::string::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, cut - start));
        // "a,,b" with "," cuts at 1 and goes on at 3; in "a," nothing follows, so no empty last
        // piece is added.
        start = text.find_first_not_of(delimiters, cut);
        if (start == std::string::npos) return pieces;
    }
}
