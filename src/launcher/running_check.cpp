/*
 * Tells whether an entry's program was among those running, by comparing file identities instead
 * of paths. ReadNow takes one snapshot of the running program files, and IsRunning looks up in it
 * the identity that EntryProgramFile works out for the entry.
 */
#include "launcher/running_check.h"

#include "platform/code_pages.h"
#include "platform/running_programs.h"
#include "platform/shell_links.h"

#include <algorithm>
#include <cstring>

namespace {

// The entry ends in ".lnk", in any letter case.
bool IsShortcutName(const CString& strEntry) {
    // A bare ".lnk" has no name before the extension and does not count.
    return strEntry.GetLength() > 4 && _stricmp(strEntry.Right(4), ".lnk") == 0;
}

} // namespace

bool EntryProgramFile(const ResolvedCommand& command, platform::FileIdentity& identity) {
    switch (command.road) {
    case LaunchRoad::Program:
        return !command.strProgramFile.IsEmpty() &&
               platform::IdentifyFile(command.strProgramFile, identity);
    case LaunchRoad::WinIni:
    case LaunchRoad::Shell:
    case LaunchRoad::Viewer:
        // An entry on these roads can still be a shortcut to a program, which the code after the
        // switch finds out.
        break;
    case LaunchRoad::Link:
    case LaunchRoad::NotFound:
        return false;
    }
    std::wstring target;
    if (!IsShortcutName(command.strEntry) || !platform::ShortcutTarget(command.strEntry, target)) {
        return false;
    }
    std::string narrow = platform::FromWide(target.data(), target.size());
    // The narrow copy serves only the test for a program; the file is identified by the wide path.
    return IsProgramEntry(CString(narrow.data(), static_cast<int>(narrow.size()))) &&
           platform::IdentifyFile(target.c_str(), identity);
}

CRunningPrograms CRunningPrograms::ReadNow() {
    return CRunningPrograms(platform::RunningProgramFiles());
}

CRunningPrograms::CRunningPrograms(std::vector<platform::FileIdentity> files)
    : m_files(std::move(files)) {
    // IsRunning searches by halves, which needs this order.
    std::sort(m_files.begin(), m_files.end());
}

BOOL CRunningPrograms::IsRunning(const ResolvedCommand& command) const {
    platform::FileIdentity identity;
    // identity is used only after EntryProgramFile returned true.
    return EntryProgramFile(command, identity) &&
           std::binary_search(m_files.begin(), m_files.end(), identity);
}
