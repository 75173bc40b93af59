// The rows of the launch list the dialog draws, as the benchmarks count them.
#pragma once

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

} // namespace bench
