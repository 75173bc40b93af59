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

} // namespace

LaunchServices SystemLaunchServices() {
    return {platform::WinExec, platform::ShellStart};
}

LaunchResult LaunchEntry(const CString& strEntry, const LaunchServices& services) {
    LaunchResult result;
    result.strStarted = strEntry;
    LaunchRoad road = ResolveCommand(result.strStarted);
    if (road == LaunchRoad::Shell) {
        CString strFolder = ContainingFolder(strEntry);
        result.nValue =
            services.pfnShellStart(result.strStarted, SW_SHOWMINNOACTIVE, FolderOrNone(strFolder));
        if (result.nValue != platform::kNoAssociation) {
            return result;
        }
        result.strStarted = DefaultViewerCommand(strEntry);
        road = LaunchRoad::Viewer;
    }
    CString strFolder = road == LaunchRoad::Program ? ProgramFolder(result.strStarted)
                                                    : DocumentFolder(strEntry, result.strStarted);
    result.nValue =
        services.pfnWinExec(result.strStarted, SW_SHOWMINNOACTIVE, FolderOrNone(strFolder));
    return result;
}
