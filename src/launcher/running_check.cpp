#include "launcher/running_check.h"

#include "launcher/resolve_command.h"
#include "launcher/working_folder.h"
#include "platform/code_pages.h"
#include "platform/running_programs.h"
#include "platform/shell_links.h"

#include <algorithm>
#include <cstring>

namespace {

// The program of a program entry, found as the system finds it in a command
// line: the whole entry when it names a file, else the program file the
// command line starts.
bool ProgramOfCommandLine(const CString& strEntry, platform::FileIdentity& identity) {
    if (platform::IdentifyFile(strEntry, identity)) {
        return true;
    }
    CString strProgram = CommandProgramFile(strEntry);
    return !strProgram.IsEmpty() && platform::IdentifyFile(strProgram, identity);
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
