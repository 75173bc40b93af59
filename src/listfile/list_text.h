// The characters of a launch-list file: UTF-8, written without a byte order
// mark. Lines of older files, written in an 8-bit code page, are still read.
#pragma once

#include "framework/cstring.h"

#include <windows.h>

#include <string>

// The byte order mark an editor may put at the start of a UTF-8 file.
inline constexpr char kUtf8ByteOrderMark[] = "\xEF\xBB\xBF";

// The byte order marks of UTF-16 little-endian and big-endian text, with
// which Windows' own editors begin a file saved as "Unicode".
inline constexpr char kUtf16LittleEndianMark[] = "\xFF\xFE";
inline constexpr char kUtf16BigEndianMark[] = "\xFE\xFF";

// TRUE when the bytes are well-formed UTF-8: no overlong form, no surrogate,
// nothing above U+10FFFF, no sequence cut short.
BOOL IsWellFormedUtf8(const char* pch, size_t nLength);

// The text of one line as the program holds entries, in its code page
// nProgramCodePage. A line of well-formed UTF-8 is UTF-8; any other line was
// written in the system's 8-bit code page nLegacyCodePage.
CString DecodeListLine(const char* pch, size_t nLength, UINT nProgramCodePage,
                       UINT nLegacyCodePage);

// The UTF-16 units of text given as its bytes, in the byte order given; an
// odd last byte becomes U+FFFD (an unpaired surrogate becomes one when the
// text is converted).
std::wstring Utf16Units(const char* pBytes, size_t nLength, bool bBigEndian);

// The entry, held in the program's code page, as a list file stores it: UTF-8.
std::string EncodeListEntry(const CString& strEntry, UINT nProgramCodePage);
