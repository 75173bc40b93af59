// One entry in place: F2 edits its text, and the list's context menu offers
// what can be done with the selected entry.
#include "dialog/edit_entry_dlg.h"
#include "dialog/launcher_dlg.h"

#include "framework/cmenu.h"
#include "resource.h"

namespace {

// Where a menu asked for from the keyboard opens: under the selected entry,
// else at the list's top left corner.
POINT KeyboardMenuPoint(const CListBox& list) {
    RECT rc = {0, 0, 0, 0};
    int nSelected = list.GetCurSel();
    POINT point = {0, 0};
    if (nSelected != LB_ERR && list.GetItemRect(nSelected, &rc) != LB_ERR) {
        point = {rc.left, rc.bottom};
    }
    ::ClientToScreen(list.m_hWnd, &point);
    return point;
}

} // namespace

// Opens the "Edit entry" box on the selected entry and puts the text typed
// in its place, as typed; an entry turned off stays so. An unchanged text
// changes nothing.
void CLauncherDlg::OnEditEntry() {
    const int nSelected = SelectedEntry();
    if (nSelected < 0) {
        return;
    }
    CString strEntry = LaunchList().GetText(nSelected);
    CEditEntryDlg dlg(strEntry, LaunchList().GetEntry(nSelected).bTurnedOff, this);
    if (dlg.DoModal() != IDOK || dlg.m_strEntry == strEntry) {
        return;
    }
    m_launchList.Replace(nSelected, dlg.m_strEntry); // out of room: the old entry is kept
    m_bModified = 1;
}

// The list's context menu, from a right click (which selects the entry under
// the pointer first) or from the keyboard; items that cannot apply are grey.
void CLauncherDlg::OnContextMenu(HWND hWnd, POINT screenPoint) {
    CListBox list = ProgramList();
    if (hWnd != list.m_hWnd) {
        return;
    }
    if (screenPoint.x == -1 && screenPoint.y == -1) {
        screenPoint = KeyboardMenuPoint(list);
    } else {
        int nItem = list.ItemFromScreenPoint(screenPoint);
        if (nItem >= 0) {
            list.SetCurSel(nItem);
        }
    }
    const int nSelected = SelectedEntry();
    const int nCount = LaunchList().GetCount();
    CMenu menu;
    if (!menu.LoadMenu(IDR_LISTMENU)) {
        return;
    }
    menu.EnableItem(ID_MOVEUP, nSelected > 0);
    menu.EnableItem(ID_MOVEDOWN, nSelected >= 0 && nSelected < nCount - 1);
    menu.EnableItem(ID_EDITENTRY, nSelected >= 0);
    // One item turns the entry off or on again, as it stands.
    BOOL bTurnedOff = nSelected >= 0 && LaunchList().GetEntry(nSelected).bTurnedOff;
    menu.SetItemText(ID_TURNOFFORON, LoadResourceString(bTurnedOff ? IDS_TURNON : IDS_TURNOFF));
    menu.EnableItem(ID_TURNOFFORON, nSelected >= 0);
    menu.EnableItem(IDC_DELETE, nSelected >= 0);
    menu.TrackPopupMenu(screenPoint, *this);
}
