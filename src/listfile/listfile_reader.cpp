/*
 * Reads a whole list file into memory and turns its bytes into entries. The byte order mark picks
 * one of two paths: UTF-16 text is joined into units, cut into lines and then converted, while
 * 8-bit text is cut first and decoded line by line. Both paths share ForEachListLine and finish in
 * EntryOfListLine, so line ends and the turned-off mark mean the same in either.
 */
#include "listfile/listfile_reader.h"

#include "framework/cfile.h"
#include "listfile/entry_line.h"
#include "listfile/list_lines.h"
#include "listfile/list_text.h"
#include "platform/code_pages.h"

#include <cstring>
#include <string>

namespace {

// TRUE when the bytes begin with the mark (given without its NUL).
template <size_t nSize>
BOOL BeginsWith(const char* pBytes, size_t nLength, const char (&mark)[nSize]) {
    // The array size counts the closing NUL, so the UTF-8 mark has nSize 4 and three bytes are
    // compared. The length test keeps memcmp from reading past a shorter file.
    return nLength >= nSize - 1 && std::memcmp(pBytes, mark, nSize - 1) == 0;
}

// The entries of UTF-16 text given as its bytes after the mark, in the
// program's code page.
std::vector<CLaunchEntry> DecodeUtf16Entries(const char* pBytes, size_t nLength, bool bBigEndian,
                                             UINT nProgramCodePage) {
    const std::wstring units = Utf16Units(pBytes, nLength, bBigEndian);
    std::vector<CLaunchEntry> entries;
    ForEachListLine(units.data(), units.size(), [&](const wchar_t* pLine, size_t nLine) {
        std::string text = platform::FromWide(pLine, nLine, nProgramCodePage);
        entries.push_back(EntryOfListLine(CString(text.data(), static_cast<int>(text.size()))));
    });
    return entries;
}

// The file's bytes, as they stand, from its current position to its end.
std::string ReadToEnd(CFile& file) {
    std::string bytes;
    char chunk[64 * 1024];
    // A read of zero bytes marks the end of the file; a shorter read than asked for just adds what
    // it got and goes on.
    for (UINT nRead; (nRead = file.Read(chunk, sizeof chunk)) > 0;) {
        bytes.append(chunk, nRead);
    }
    return bytes;
}

} // namespace

std::vector<CLaunchEntry> DecodeListFile(const char* pBytes, size_t nLength) {
    const UINT nProgramCodePage = platform::ProgramCodePage();
    // UTF-16 has to be recognised before any 8-bit splitting, because the zero byte in each ASCII
    // character's unit would end the line there.
    if (BeginsWith(pBytes, nLength, kUtf16LittleEndianMark) ||
        BeginsWith(pBytes, nLength, kUtf16BigEndianMark)) {
        // Both UTF-16 marks are two bytes long, so the size of one serves for either.
        const size_t nMark = sizeof kUtf16LittleEndianMark - 1;
        return DecodeUtf16Entries(pBytes + nMark, nLength - nMark,
                                  BeginsWith(pBytes, nLength, kUtf16BigEndianMark),
                                  nProgramCodePage);
    }
    if (BeginsWith(pBytes, nLength, kUtf8ByteOrderMark)) {
        pBytes += sizeof kUtf8ByteOrderMark - 1;
        nLength -= sizeof kUtf8ByteOrderMark - 1;
    }
    const UINT nLegacyCodePage = platform::LegacyAnsiCodePage();
    std::vector<CLaunchEntry> entries;
    ForEachListLine(pBytes, nLength, [&](const char* pLine, size_t nLine) {
        // The line is decoded first, and the turned-off mark is then looked for in the program's
        // code page.
        entries.push_back(
            EntryOfListLine(DecodeListLine(pLine, nLine, nProgramCodePage, nLegacyCodePage)));
    });
    return entries;
}

std::vector<CLaunchEntry> ReadListFile(const char* pszPath) {
    // Other programs may read the file meanwhile but not write to it, so the chunks belong to one
    // state of the file.
    CFile file(pszPath, CFile::modeRead | CFile::shareDenyWrite);
    const std::string bytes = ReadToEnd(file);
    // Closing before decoding lets writers back in while the entries are built from the copy in
    // memory.
    file.Close();
    return DecodeListFile(bytes.data(), bytes.size());
}
