// Ordering the launch list: Alt+Up and Alt+Down move the selected entry one
// place, and an entry dragged with the mouse goes where it is dropped.
#include "dialog/launcher_dlg.h"

#include "framework/cexception.h"

namespace {

// Moves the selected entry nStep places; nothing without a selection or
// past either end.
void MoveSelected(CLauncherDlg& dlg, int nStep) {
    CListBox list = dlg.ProgramList();
    int nSelected = list.GetCurSel();
    int nTarget = nSelected + nStep;
    if (nSelected == LB_ERR || nTarget < 0 || nTarget >= list.GetCount()) {
        return;
    }
    dlg.MoveEntry(nSelected, nTarget);
}

} // namespace

void CLauncherDlg::MoveEntry(int nFrom, int nTo) {
    int nResult = ProgramList().MoveString(nFrom, nTo);
    if (nResult == LB_ERRSPACE) {
        // Every entry is still there; a list out of room is a memory shortage.
        throw CMemoryException();
    }
    if (nResult >= 0 && nFrom != nTo) {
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
    if (pInfo == nullptr || pInfo->hWnd != m_dragList.m_hWnd) {
        return FALSE;
    }
    CDragListBox::DragResult result = m_dragList.OnDragNotify(*pInfo);
    if (result.Moves()) {
        MoveEntry(result.nFrom, result.nTo);
    }
    return result.lResult;
}
