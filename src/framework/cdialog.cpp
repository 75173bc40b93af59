#include "framework/cdialog.h"

namespace {

// The dialog whose window is being made on this thread: its owner-drawn
// controls measure their items before the dialog is initialised.
thread_local CDialog* t_pCreating = nullptr;

} // namespace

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
    CDialog* pOuter = t_pCreating;
    t_pCreating = this;
    HWND hWnd = ::CreateDialogParamA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(nIDTemplate),
                                     hParent, DialogProc, reinterpret_cast<LPARAM>(this));
    t_pCreating = pOuter;
    return hWnd != nullptr;
}

BOOL CDialog::PreTranslateMessage(MSG* pMsg) {
    if (m_hWnd == nullptr) {
        return FALSE;
    }
    if (m_hAccelTable != nullptr &&
        (m_nAccelScopeID == 0 ? ::IsChild(m_hWnd, pMsg->hwnd)
                              : pMsg->hwnd == ::GetDlgItem(m_hWnd, m_nAccelScopeID)) &&
        ::TranslateAcceleratorA(m_hWnd, m_hAccelTable, pMsg)) {
        return TRUE;
    }
    if (PressFocusedPushButton(pMsg)) {
        return TRUE;
    }
    return ::IsDialogMessageA(m_hWnd, pMsg);
}

BOOL CDialog::LoadAccelTable(UINT nID, int nScopeID) {
    m_hAccelTable = ::LoadAcceleratorsA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(nID));
    m_nAccelScopeID = nScopeID;
    return m_hAccelTable != nullptr;
}

BOOL CDialog::PressFocusedPushButton(const MSG* pMsg) {
    if (pMsg->message != WM_KEYDOWN || pMsg->wParam != VK_RETURN) {
        return FALSE;
    }
    HWND hFocus = ::GetFocus();
    if (hFocus == nullptr || hFocus != pMsg->hwnd || ::GetParent(hFocus) != m_hWnd ||
        !::IsWindowEnabled(hFocus)) {
        return FALSE;
    }
    // Not every dialog manager presses a focused push button that is not
    // the default one (a button that got the focus by a click): do it here.
    LRESULT code = ::SendMessageA(hFocus, WM_GETDLGCODE, 0, 0);
    if ((code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) == 0) {
        return FALSE;
    }
    ::SendMessageA(m_hWnd, WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(hFocus), BN_CLICKED),
                   reinterpret_cast<LPARAM>(hFocus));
    return TRUE;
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
    if (pDialog == nullptr && message == WM_MEASUREITEM && t_pCreating != nullptr) {
        // An owner-drawn control being made asks the dialog being made.
        pDialog = t_pCreating;
        pDialog->m_hWnd = hWnd;
    }
    if (pDialog == nullptr) {
        // Other messages that come before WM_INITDIALOG get the default handling.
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
