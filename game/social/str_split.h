#pragma once

#include <string>
#include <vector>

// Cuts `text` at every character that occurs in `delimiters`. A run of delimiters cuts once;
// an empty piece arises only from a delimiter at the very start; trailing delimiters add no
// piece. The empty text, and a text of delimiters only, give one empty piece; an empty
// delimiter string gives the whole text.
std::vector<std::string> StrSplit(const std::string& text, const std::string& delimiters);
