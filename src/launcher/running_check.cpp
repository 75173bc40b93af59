#include "launcher/running_check.h"

#include "launcher/resolve_command.h"
#include "platform/code_pages.h"
#include "platform/running_programs.h"
#include "platform/shell_links.h"

#include <algorithm>
#include <cstring>

namespace {

bool IsBlank(char ch) {
    return ch == ' ' || ch == '\t';
}

// The identity of a program named as a command line names it: a path as it
// stands or with ".exe" added, and a bare name also along the search path.
bool IdentifyProgram(const CString& strName, platform::FileIdentity& identity) {
    if (strName.IsEmpty()) {
        return false;
    }
    if (platform::IdentifyFile(strName, identity) ||
        platform::IdentifyFile(strName + ".exe", identity)) {
        return true;
    }
    if (strName.Find('\\') >= 0 || strName.Find('/') >= 0 || strName.Find(':') >= 0) {
        return false;
    }
    char szFound[MAX_PATH] = "";
    DWORD nLength = ::SearchPathA(nullptr, strName, ".exe", MAX_PATH, szFound, nullptr);
    return nLength > 0 && nLength < MAX_PATH && platform::IdentifyFile(szFound, identity);
}

// The program of a program entry, found as the system finds it in a command
// line: the whole entry when it names a file; a quoted first word; else the
// text up to each blank in turn, the shortest that names a program first.
bool ProgramOfCommandLine(const CString& strEntry, platform::FileIdentity& identity) {
    if (platform::IdentifyFile(strEntry, identity)) {
        return true;
    }
    if (!strEntry.IsEmpty() && strEntry.GetAt(0) == '"') {
        int nClose = strEntry.Mid(1).Find('"');
        return nClose >= 0 && IdentifyProgram(strEntry.Mid(1, nClose), identity);
    }
    for (int i = 0; i <= strEntry.GetLength(); ++i) {
        if ((i == strEntry.GetLength() || IsBlank(strEntry.GetAt(i))) &&
            IdentifyProgram(strEntry.Left(i), identity)) {
            return true;
        }
    }
    return false;
}

// The entry ends in ".lnk", in any letter case.
bool IsShortcutName(const CString& strEntry) {
    return strEntry.GetLength() > 4 && _stricmp(strEntry.Right(4), ".lnk") == 0;
}

} // namespace

bool EntryProgramFile(const CString& strEntry, platform::FileIdentity& identity) {
    if (IsProgramEntry(strEntry)) {
        return ProgramOfCommandLine(strEntry, identity);
    }
    std::wstring target;
    if (!IsShortcutName(strEntry) || !platform::ShortcutTarget(strEntry, target)) {
        return false;
    }
    std::string narrow = platform::FromWide(target.data(), target.size());
    return IsProgramEntry(CString(narrow.data(), static_cast<int>(narrow.size()))) &&
           platform::IdentifyFile(target.c_str(), identity);
}

CRunningPrograms CRunningPrograms::ReadNow() {
    return CRunningPrograms(platform::RunningProgramFiles());
}

CRunningPrograms::CRunningPrograms(std::vector<platform::FileIdentity> files)
    : m_files(std::move(files)) {
    std::sort(m_files.begin(), m_files.end());
}

BOOL CRunningPrograms::IsRunning(const CString& strEntry) const {
    platform::FileIdentity identity;
    return EntryProgramFile(strEntry, identity) &&
           std::binary_search(m_files.begin(), m_files.end(), identity);
}
