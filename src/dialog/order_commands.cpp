// Ordering the launch list: Alt+Up and Alt+Down move the selected entry one
// place, and an entry dragged with the mouse goes where it is dropped.
#include "dialog/launcher_dlg.h"

namespace {

// Moves the selected entry nStep places; nothing without a selection or
// past either end.
void MoveSelected(CLauncherDlg& dlg, int nStep) {
    int nSelected = dlg.ProgramList().GetCurSel();
    int nTarget = nSelected + nStep;
    if (nSelected == LB_ERR || nTarget < 0 || nTarget >= dlg.LaunchList().GetCount()) {
        return;
    }
    dlg.MoveEntry(nSelected, nTarget);
}

} // namespace

void CLauncherDlg::MoveEntry(int nFrom, int nTo) {
    // A list box out of room throws CMemoryException, every entry in place.
    if (m_launchList.Move(nFrom, nTo)) {
        m_bModified = 1;
    }
}

// Moves the selected entry one place up.
void CLauncherDlg::OnMoveUp() {
    MoveSelected(*this, -1);
}

// Moves the selected entry one place down.
void CLauncherDlg::OnMoveDown() {
    MoveSelected(*this, 1);
}

// Follows a drag in the list: the insert mark while it goes on, the move
// when the entry is dropped at another place of the list.
LRESULT CLauncherDlg::OnDragList(WPARAM, LPARAM lParam) {
    const auto* pInfo = reinterpret_cast<const DRAGLISTINFO*>(lParam);
    CDragListBox& dragList = m_launchList.Box();
    if (pInfo == nullptr || pInfo->hWnd != dragList.m_hWnd) {
        return FALSE;
    }
    CDragListBox::DragResult result = dragList.OnDragNotify(*pInfo);
    if (result.Moves()) {
        MoveEntry(result.nFrom, result.nTo);
    }
    return result.lResult;
}
