/*
 * Shifts A to Z by a fixed offset whatever the locale and leaves other bytes alone, so "ABC1"
 * becomes "abc1".
 */
#include "puzzles/LowerCase.h"

#include <algorithm>

std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c); });
    return text;
}
