#include "launcher/launch_entry.h"

#include "launcher/resolve_command.h"
#include "launcher/working_folder.h"
#include "platform/shell_start.h"
#include "platform/win_exec.h"

namespace {

// The folder as a start takes it: null for none.
const char* FolderOrNone(const CString& strFolder) {
    return strFolder.IsEmpty() ? nullptr : strFolder.GetString();
}

UINT SystemWinExec(const char* pszCommandLine, UINT nCmdShow, const char* pszDirectory,
                   HANDLE* phProcess) {
    return platform::WinExec(pszCommandLine, nCmdShow, pszDirectory, phProcess);
}

UINT SystemShellStart(const char* pszFile, UINT nCmdShow, const char* pszDirectory,
                      HANDLE* phProcess) {
    return platform::ShellStart(pszFile, nCmdShow, pszDirectory, phProcess);
}

} // namespace

LaunchServices SystemLaunchServices() {
    return {SystemWinExec, SystemShellStart};
}

LaunchResult LaunchEntry(const CString& strEntry, const LaunchServices& services,
                         HANDLE* phProcess) {
    LaunchResult result;
    result.strStarted = strEntry;
    LaunchRoad road = ResolveCommand(result.strStarted);
    if (road == LaunchRoad::Shell) {
        CString strFolder = ContainingFolder(strEntry);
        result.nValue = services.pfnShellStart(result.strStarted, SW_SHOWMINNOACTIVE,
                                               FolderOrNone(strFolder), phProcess);
        if (result.nValue != platform::kNoAssociation) {
            return result;
        }
        result.strStarted = DefaultViewerCommand(strEntry);
        road = LaunchRoad::Viewer;
    }
    CString strFolder = road == LaunchRoad::Program ? ProgramFolder(result.strStarted)
                                                    : DocumentFolder(strEntry, result.strStarted);
    result.nValue = services.pfnWinExec(result.strStarted, SW_SHOWMINNOACTIVE,
                                        FolderOrNone(strFolder), phProcess);
    return result;
}
