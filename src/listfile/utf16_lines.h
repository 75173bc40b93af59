// Launch-list files saved as UTF-16 ("Unicode" in Windows' own editors),
// marked by a byte order mark, cut into lines by the same rules as 8-bit
// files.
#pragma once

#include <string>
#include <vector>

// The byte order marks of UTF-16 little-endian and big-endian text.
inline constexpr char kUtf16LittleEndianMark[] = "\xFF\xFE";
inline constexpr char kUtf16BigEndianMark[] = "\xFE\xFF";

// The lines of UTF-16 text given as its bytes (the mark already dropped), in
// the byte order given: CR LF and LF end a line, a CR elsewhere stays, a
// line's text ends at its first NUL, U+001A (Ctrl-Z) ends the input and a
// last line without its end is a line too. An odd last byte becomes U+FFFD
// (an unpaired surrogate becomes one when the line is converted).
std::vector<std::wstring> SplitUtf16Lines(const std::string& bytes, bool bBigEndian);
