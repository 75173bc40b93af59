#include "listfile/listfile_reader.h"

std::vector<CString> ReadListEntries(CStdioFile& file) {
    std::vector<CString> entries;
    CString line;
    while (file.ReadString(line)) {
        // An entry holds no NUL: its text ends at the first one.
        entries.emplace_back(line.GetString());
    }
    return entries;
}

std::vector<CString> ReadListFile(const char* pszPath) {
    CStdioFile file(pszPath, CFile::modeRead | CFile::shareDenyWrite);
    std::vector<CString> entries = ReadListEntries(file);
    file.Close();
    return entries;
}
