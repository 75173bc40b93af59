#include "framework/cdialog.h"

const MessageMap* CDialog::GetThisMessageMap() {
    static const MessageMapEntry s_entries[] = {{0, 0, 0, nullptr}};
    static const MessageMap s_map = {CWnd::GetThisMessageMap(), s_entries};
    return &s_map;
}

const MessageMap* CDialog::GetMessageMap() const {
    return GetThisMessageMap();
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) {
    HWND hParent = pParentWnd != nullptr ? pParentWnd->m_hWnd : nullptr;
    HWND hWnd = ::CreateDialogParamA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(nIDTemplate),
                                     hParent, DialogProc, reinterpret_cast<LPARAM>(this));
    return hWnd != nullptr;
}

BOOL CDialog::PreTranslateMessage(MSG* pMsg) {
    if (m_hWnd == nullptr) {
        return FALSE;
    }
    return ::IsDialogMessageA(m_hWnd, pMsg);
}

BOOL CDialog::OnInitDialog() {
    return TRUE;
}

INT_PTR CALLBACK CDialog::DialogProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    CDialog* pDialog;
    if (message == WM_INITDIALOG) {
        pDialog = reinterpret_cast<CDialog*>(lParam);
        pDialog->m_hWnd = hWnd;
        ::SetWindowLongPtrA(hWnd, DWLP_USER, lParam);
    } else {
        pDialog = reinterpret_cast<CDialog*>(::GetWindowLongPtrA(hWnd, DWLP_USER));
    }
    if (pDialog == nullptr) {
        // Messages that come before WM_INITDIALOG get the default handling.
        return FALSE;
    }
    return pDialog->HandleDialogMessage(message, wParam, lParam);
}

INT_PTR CDialog::HandleDialogMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        try {
            return OnInitDialog();
        } catch (...) {
            return TRUE;
        }
    }
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result)) {
        return FALSE;
    }
    ::SetWindowLongPtrA(m_hWnd, DWLP_MSGRESULT, result);
    return TRUE;
}
