#include "listfile/listfile_reader.h"

#include "listfile/list_text.h"
#include "platform/code_pages.h"

#include <cstring>

std::vector<CString> ReadListEntries(CStdioFile& file) {
    const UINT nProgramCodePage = platform::ProgramCodePage();
    const UINT nLegacyCodePage = platform::LegacyAnsiCodePage();
    file.SkipLeadingBytes(kUtf8ByteOrderMark, sizeof kUtf8ByteOrderMark - 1);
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
