#include "launcher/launch_entry.h"

#include "launcher/resolve_command.h"
#include "platform/shell_start.h"
#include "platform/win_exec.h"

LaunchServices SystemLaunchServices() {
    return {platform::WinExec, platform::ShellStart};
}

LaunchResult LaunchEntry(const CString& strEntry, const LaunchServices& services) {
    LaunchResult result;
    result.strStarted = strEntry;
    if (ResolveCommand(result.strStarted) == LaunchRoad::Shell) {
        result.nValue = services.pfnShellStart(result.strStarted, SW_SHOWMINNOACTIVE);
        if (result.nValue != platform::kNoAssociation) {
            return result;
        }
        result.strStarted = DefaultViewerCommand(strEntry);
    }
    result.nValue = services.pfnWinExec(result.strStarted, SW_SHOWMINNOACTIVE);
    return result;
}
