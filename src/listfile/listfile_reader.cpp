#include "listfile/listfile_reader.h"

#include "listfile/list_text.h"
#include "listfile/utf16_lines.h"
#include "platform/code_pages.h"

#include <cstring>
#include <string>

namespace {

// The rest of the file, byte for byte.
std::string RemainingBytes(CStdioFile& file) {
    std::string bytes;
    char chunk[64 * 1024];
    for (UINT nRead; (nRead = file.ReadRaw(chunk, sizeof chunk)) > 0;) {
        bytes.append(chunk, nRead);
    }
    return bytes;
}

// The entries of a UTF-16 file after its mark, in the program's code page.
std::vector<CString> ReadUtf16Entries(CStdioFile& file, bool bBigEndian, UINT nProgramCodePage) {
    std::vector<CString> entries;
    for (const std::wstring& line : SplitUtf16Lines(RemainingBytes(file), bBigEndian)) {
        std::string text = platform::FromWide(line.data(), line.size(), nProgramCodePage);
        entries.emplace_back(text.data(), static_cast<int>(text.size()));
    }
    return entries;
}

} // namespace

std::vector<CString> ReadListEntries(CStdioFile& file) {
    const UINT nProgramCodePage = platform::ProgramCodePage();
    const UINT nLegacyCodePage = platform::LegacyAnsiCodePage();
    if (!file.SkipLeadingBytes(kUtf8ByteOrderMark, sizeof kUtf8ByteOrderMark - 1)) {
        if (file.SkipLeadingBytes(kUtf16LittleEndianMark, sizeof kUtf16LittleEndianMark - 1)) {
            return ReadUtf16Entries(file, false, nProgramCodePage);
        }
        if (file.SkipLeadingBytes(kUtf16BigEndianMark, sizeof kUtf16BigEndianMark - 1)) {
            return ReadUtf16Entries(file, true, nProgramCodePage);
        }
    }
    std::vector<CString> entries;
    CString line;
    while (file.ReadString(line)) {
        // An entry holds no NUL: its text ends at the first one.
        entries.push_back(DecodeListLine(line.GetString(), std::strlen(line.GetString()),
                                         nProgramCodePage, nLegacyCodePage));
    }
    return entries;
}

std::vector<CString> ReadListFile(const char* pszPath) {
    CStdioFile file(pszPath, CFile::modeRead | CFile::shareDenyWrite);
    std::vector<CString> entries = ReadListEntries(file);
    file.Close();
    return entries;
}
