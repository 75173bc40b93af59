/*
 * Runs a dialog template modally. DoModal waits inside DialogBoxParamA until a button click,
 * routed by the message map to OnOK or OnCancel, ends the dialog with that button's id, which
 * DoModal then returns.
 */
#include "framework/cmodaldialog.h"

#include "framework/cwinapp.h"

BEGIN_MESSAGE_MAP(CModalDialog, CDialog)
ON_BN_CLICKED(IDOK, OnOK)
ON_BN_CLICKED(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

CModalDialog::CModalDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

int CModalDialog::DoModal() {
    HWND hParent = m_pParentWnd != nullptr ? m_pParentWnd->m_hWnd : nullptr;
    // With no parent window given, the application's main window, if there is one, becomes the
    // owner.
    if (hParent == nullptr && AfxGetApp() != nullptr && AfxGetApp()->m_pMainWnd != nullptr) {
        hParent = AfxGetApp()->m_pMainWnd->m_hWnd;
    }
    INT_PTR nResult =
        ::DialogBoxParamA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(m_nIDTemplate), hParent,
                          DialogProc, reinterpret_cast<LPARAM>(this));
    // The window no longer exists at this point, so its handle must not be kept.
    m_hWnd = nullptr;
    return static_cast<int>(nResult);
}

void CModalDialog::OnOK() {
    ::EndDialog(m_hWnd, IDOK);
}

void CModalDialog::OnCancel() {
    ::EndDialog(m_hWnd, IDCANCEL);
}
