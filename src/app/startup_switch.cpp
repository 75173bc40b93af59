#include "app/startup_switch.h"

#include "app/startup_shortcut.h"
#include "dialog/error_box.h"
#include "framework/cfile.h"
#include "resource.h"

BOOL RunStartupSwitch(StartupSwitch startup, const char* pszListPath, const char* pszAppPath) {
    // The shortcut names the list by its full path, whatever folder the
    // command ran in.
    CString strList;
    if (!CFile::GetFullPath(pszListPath, strList)) {
        strList = pszListPath;
    }
    StartupOutcome outcome;
    if (startup == StartupSwitch::Make) {
        // A list that is not there would start nothing at sign-in. Taking a
        // shortcut away needs no list: it may have been deleted already.
        if (!CFile::IsExistingFile(strList)) {
            ErrorBox(MB_ICONHAND, IDS_NOTOPENED, strList);
            return FALSE;
        }
        outcome = MakeStartupShortcut(pszAppPath, strList);
    } else {
        outcome = RemoveStartupShortcuts(pszAppPath, strList);
    }
    ReportStartupOutcome(outcome, strList);
    return outcome.result == StartupOutcome::Result::Done;
}
