/*
 * Joins bytes into UTF-16 units, cuts the text at the first Ctrl-Z and then walks it from one line
 * feed to the next. The lines come back as UTF-16, without their line ends; converting them is
 * left to the caller.
 */
#include "listfile/utf16_lines.h"

namespace {

const wchar_t kReplacement = 0xFFFD;
const wchar_t kCtrlZ = 0x1A;

// The UTF-16 units of the bytes; an odd last byte gives U+FFFD.
std::wstring Units(const std::string& bytes, bool bBigEndian) {
    std::wstring units;
    units.reserve(bytes.size() / 2 + 1);
    size_t i = 0;
    for (; i + 1 < bytes.size(); i += 2) {
        unsigned nFirst = static_cast<unsigned char>(bytes[i]);
        unsigned nSecond = static_cast<unsigned char>(bytes[i + 1]);
        units +=
            static_cast<wchar_t>(bBigEndian ? (nFirst << 8) | nSecond : (nSecond << 8) | nFirst);
    }
    if (i < bytes.size()) {
        units += kReplacement;
    }
    return units;
}

} // namespace

std::vector<std::wstring> SplitUtf16Lines(const std::string& bytes, bool bBigEndian) {
    std::wstring text = Units(bytes, bBigEndian);
    size_t nEnd = text.find(kCtrlZ);
    if (nEnd != std::wstring::npos) {
        text.resize(nEnd);
    }
    std::vector<std::wstring> lines;
    size_t nStart = 0;
    // When the text ends right after a line feed, nStart equals the size and no empty extra line
    // is added. Empty lines in between are kept.
    while (nStart < text.size()) {
        size_t nFeed = text.find(L'\n', nStart);
        size_t nNext = nFeed == std::wstring::npos ? text.size() : nFeed + 1;
        size_t nLineEnd = nFeed == std::wstring::npos ? text.size() : nFeed;
        // CR LF ends a line as LF does; a CR anywhere else stays.
        if (nFeed != std::wstring::npos && nLineEnd > nStart && text[nLineEnd - 1] == L'\r') {
            // For "a\r\nb" the feed is at 2, so nLineEnd drops from 2 to 1, the line is "a" and
            // the next begins at 3.
            --nLineEnd;
        }
        std::wstring line = text.substr(nStart, nLineEnd - nStart);
        // The NUL shortens just this line; nNext was set from the feed, so the following line is
        // still read.
        size_t nNul = line.find(L'\0');
        if (nNul != std::wstring::npos) {
            line.resize(nNul);
        }
        lines.push_back(line);
        nStart = nNext;
    }
    return lines;
}
