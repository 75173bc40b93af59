// Entries turned off: Space on the list, or the list menu's "Turn off" and
// "Turn on", leaves the selected entry out of every Run, or takes it back,
// without taking it out of the list.
#include "dialog/launcher_dlg.h"

#include "listfile/entry_line.h"
#include "resource.h"

// Turns the selected entry off, or on again, and marks the list changed. An
// entry whose text begins with ";" stays off: the list file could not keep it
// on; a box says how to mend it.
void CLauncherDlg::OnTurnOffOrOn() {
    const int nSelected = SelectedEntry();
    if (nSelected < 0) {
        return;
    }
    const CLaunchEntry& entry = LaunchList().GetEntry(nSelected);
    const BOOL bTurnOff = !entry.bTurnedOff;
    if (!bTurnOff && ReadsAsTurnedOff(entry.strText)) {
        MessageBox(LoadResourceString(IDS_CANNOTTURNON), LoadResourceString(IDS_TITLE),
                   MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    m_launchList.SetTurnedOff(nSelected, bTurnOff); // out of room: the state is kept
    m_bModified = 1;
}
