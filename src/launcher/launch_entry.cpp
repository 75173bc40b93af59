#include "launcher/launch_entry.h"

#include "launcher/resolve_command.h"
#include "platform/shell_start.h"
#include "platform/win_exec.h"

namespace {

UINT SystemWinExec(const char* pszCommandLine, UINT nCmdShow, HANDLE* phProcess) {
    return platform::WinExec(pszCommandLine, nCmdShow, phProcess);
}

UINT SystemShellStart(const char* pszFile, UINT nCmdShow, HANDLE* phProcess) {
    return platform::ShellStart(pszFile, nCmdShow, phProcess);
}

} // namespace

LaunchServices SystemLaunchServices() {
    return {SystemWinExec, SystemShellStart};
}

LaunchResult LaunchEntry(const CString& strEntry, const LaunchServices& services,
                         HANDLE* phProcess) {
    LaunchResult result;
    result.strStarted = strEntry;
    if (ResolveCommand(result.strStarted) == LaunchRoad::Shell) {
        result.nValue = services.pfnShellStart(result.strStarted, SW_SHOWMINNOACTIVE, phProcess);
        if (result.nValue != platform::kNoAssociation) {
            return result;
        }
        result.strStarted = DefaultViewerCommand(strEntry);
    }
    result.nValue = services.pfnWinExec(result.strStarted, SW_SHOWMINNOACTIVE, phProcess);
    return result;
}
