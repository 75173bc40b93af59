// The rows of the list, which the dialog draws: their height, from the
// dialog's font and display scale, and each row as the list box asks for it.
#include "dialog/launcher_dlg.h"
#include "resource.h"

// Asked while the list box is made, before the dialog is initialised.
LRESULT CLauncherDlg::OnMeasureItem(WPARAM wParam, LPARAM lParam) {
    auto* pMeasure = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
    if (wParam != IDC_PROGRAMS || pMeasure == nullptr) {
        return FALSE;
    }
    pMeasure->itemHeight = static_cast<UINT>(CRowPainter::RowHeightFor(m_hWnd));
    return TRUE;
}

LRESULT CLauncherDlg::OnDrawItem(WPARAM wParam, LPARAM lParam) {
    auto* pItem = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
    if (wParam != IDC_PROGRAMS || pItem == nullptr) {
        return FALSE;
    }
    m_launchList.DrawRow(*pItem);
    return TRUE;
}
