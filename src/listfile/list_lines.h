// The line rules of launch-list files, one set for every encoding a list
// file comes in: its text is cut into lines the same way whether a line is
// made of bytes or of UTF-16 units.
#pragma once

#include <cstddef>
#include <string>

// Hands each line of the text to onLine(pLine, nLength), in order: LF ends
// a line, and so does CR LF (the CR is dropped); a CR anywhere else stays in
// its line; the text of a line ends at its first NUL; Ctrl-Z (0x1A) ends the
// input, nothing after it is read; a last line without its end is a line
// too, and a text that ends right after a line end has no further line.
template <typename Char, typename OnLine>
void ForEachListLine(const Char* pText, size_t nLength, OnLine&& onLine) {
    using Traits = std::char_traits<Char>;
    const Char kLineFeed = static_cast<Char>('\n');
    const Char kCarriageReturn = static_cast<Char>('\r');
    const Char* pCtrlZ = Traits::find(pText, nLength, static_cast<Char>(0x1A));
    const Char* pEnd = pCtrlZ != nullptr ? pCtrlZ : pText + nLength;
    for (const Char* pLine = pText; pLine < pEnd;) {
        const Char* pFeed = Traits::find(pLine, static_cast<size_t>(pEnd - pLine), kLineFeed);
        const Char* pNext = pFeed != nullptr ? pFeed + 1 : pEnd;
        const Char* pLineEnd = pFeed != nullptr ? pFeed : pEnd;
        if (pFeed != nullptr && pLineEnd > pLine && pLineEnd[-1] == kCarriageReturn) {
            --pLineEnd;
        }
        const Char* pNul = Traits::find(pLine, static_cast<size_t>(pLineEnd - pLine), Char());
        if (pNul != nullptr) {
            pLineEnd = pNul;
        }
        onLine(pLine, static_cast<size_t>(pLineEnd - pLine));
        pLine = pNext;
    }
}
