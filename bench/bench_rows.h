// What the benchmarks read of the launch list's rows as the dialog draws
// them: the rows it drew, and whether the rows in view show their icons.
#pragma once

#include "bench_timing.h"
#include "dialog/launcher_dlg.h"
#include "resource.h"

#include <commctrl.h>

#include <set>

namespace bench {

// Counts the rows of the launch list the dialog draws while it lives: each
// row drawn asks for its icon, so these are the rows whose icons are looked up.
class DrawnRows {
public:
    explicit DrawnRows(HWND hDialog) : m_hDialog(hDialog) {
        ::SetWindowSubclass(m_hDialog, Count, kId, reinterpret_cast<DWORD_PTR>(this));
    }
    ~DrawnRows() { ::RemoveWindowSubclass(m_hDialog, Count, kId); }
    DrawnRows(const DrawnRows&) = delete;
    DrawnRows& operator=(const DrawnRows&) = delete;

    size_t Distinct() const { return m_rows.size(); }

private:
    static const UINT_PTR kId = 0xBE4C;
    static LRESULT CALLBACK Count(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                  DWORD_PTR dwRefData) {
        if (message == WM_DRAWITEM && wParam == IDC_PROGRAMS) {
            const auto* pItem = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            if (pItem->itemID != static_cast<UINT>(-1)) {
                reinterpret_cast<DrawnRows*>(dwRefData)->m_rows.insert(pItem->itemID);
            }
        }
        return ::DefSubclassProc(hWnd, message, wParam, lParam);
    }

    HWND m_hDialog;
    std::set<UINT> m_rows;
};

// TRUE when every row in view has its icon and nothing of the list waits to
// be painted.
inline bool IconsInViewShown(CLauncherDlg& dlg) {
    HWND hList = ::GetDlgItem(dlg.m_hWnd, IDC_PROGRAMS);
    const int nTop = static_cast<int>(::SendMessageA(hList, LB_GETTOPINDEX, 0, 0));
    const int nCount = static_cast<int>(::SendMessageA(hList, LB_GETCOUNT, 0, 0));
    RECT rcClient{};
    ::GetClientRect(hList, &rcClient);
    for (int i = nTop; i < nCount; ++i) {
        RECT rcRow{};
        if (::SendMessageA(hList, LB_GETITEMRECT, static_cast<WPARAM>(i),
                           reinterpret_cast<LPARAM>(&rcRow)) == LB_ERR ||
            rcRow.top >= rcClient.bottom) {
            break;
        }
        if (dlg.m_launchList.LookOf(i).pIcon == nullptr) {
            return false;
        }
    }
    return !::GetUpdateRect(hList, nullptr, FALSE);
}

// Handles the thread's messages until the rows in view show their icons;
// false when they do not within the time.
inline bool PumpUntilIconsShown(CLauncherDlg& dlg, double maxMs = 30000) {
    const double start = Now();
    for (;;) {
        MSG msg;
        while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
        if (IconsInViewShown(dlg)) {
            return true;
        }
        if (Now() - start > maxMs) {
            return false;
        }
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 1, QS_ALLINPUT);
    }
}

} // namespace bench
