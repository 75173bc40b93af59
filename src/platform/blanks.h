// Blanks as the program knows them in command lines, entries and what the
// user types: the space and the tab, nothing else.
#pragma once

#include <string_view>

namespace platform {

// TRUE for a space or a tab.
inline bool IsBlank(char ch) {
    return ch == ' ' || ch == '\t';
}

// TRUE when the text holds nothing but blanks, an empty text too.
inline bool IsBlank(std::string_view text) {
    for (char ch : text) {
        if (!IsBlank(ch)) {
            return false;
        }
    }
    return true;
}

} // namespace platform
