/*
 * Asks whether the list starts at sign-in, and with which delay, pause and checks. OnInitDialog
 * fills the controls from the members, and OnOK reads them back into a local copy that reaches the
 * members only once both time fields have been accepted. A refused field leaves the dialog open
 * and the members unchanged.
 */
#include "dialog/sign_in_options_dlg.h"

#include "platform/blanks.h"
#include "resource.h"

BEGIN_MESSAGE_MAP(CSignInOptionsDlg, CModalDialog)
ON_BN_CLICKED(IDC_SIGNIN_START, OnStartAtSignIn)
END_MESSAGE_MAP()

namespace {

// The controls that are greyed while the list does not start at sign-in.
const int kOptionControls[] = {
    IDC_SIGNIN_DELAYLABEL, IDC_SIGNIN_DELAY,     IDC_SIGNIN_DELAYUNIT, IDC_SIGNIN_PAUSELABEL,
    IDC_SIGNIN_PAUSE,      IDC_SIGNIN_PAUSEUNIT, IDC_SIGNIN_WAITREADY, IDC_SIGNIN_SKIPRUNNING,
};

// A label's text as a sentence shows it: without its mnemonic's mark.
CString LabelName(HWND hLabel) {
    CString strLabel = CWnd(hLabel).GetWindowText();
    CString strName;
    for (int i = 0; i < strLabel.GetLength(); ++i) {
        if (strLabel.GetAt(i) != '&') {
            strName += strLabel.GetAt(i);
        }
    }
    return strName;
}

// The text with the blanks around it taken off.
CString Trimmed(const CString& strText) {
    // nFirst and nEnd bound a half-open range: two blanks, "5" and a blank give 2 and 3, so one
    // character is kept. For text of blanks alone nFirst reaches nEnd, the second loop does not
    // run and the result is empty.
    int nFirst = 0;
    int nEnd = strText.GetLength();
    while (nFirst < nEnd && platform::IsBlank(strText.GetAt(nFirst))) {
        ++nFirst;
    }
    while (nEnd > nFirst && platform::IsBlank(strText.GetAt(nEnd - 1))) {
        --nEnd;
    }
    return strText.Mid(nFirst, nEnd - nFirst);
}

} // namespace

CSignInOptionsDlg::CSignInOptionsDlg(BOOL bStartAtSignIn, const RunOptions& options,
                                     CWnd* pParentWnd)
    : CModalDialog(IDD_SIGNINOPTIONS, pParentWnd), m_bStartAtSignIn(bStartAtSignIn),
      m_options(options) {}

// Shows the options as given.
BOOL CSignInOptionsDlg::OnInitDialog() {
    ::CheckDlgButton(m_hWnd, IDC_SIGNIN_START, m_bStartAtSignIn ? BST_CHECKED : BST_UNCHECKED);
    ::SetDlgItemTextA(m_hWnd, IDC_SIGNIN_DELAY, SecondsText(m_options.dwDelayMs));
    ::SetDlgItemTextA(m_hWnd, IDC_SIGNIN_PAUSE, SecondsText(m_options.dwPauseMs));
    ::CheckDlgButton(m_hWnd, IDC_SIGNIN_WAITREADY,
                     m_options.bWaitReady ? BST_CHECKED : BST_UNCHECKED);
    ::CheckDlgButton(m_hWnd, IDC_SIGNIN_SKIPRUNNING,
                     m_options.bSkipRunning ? BST_CHECKED : BST_UNCHECKED);
    // Setting the check box from code sends no click, so OnStartAtSignIn has not run yet and the
    // greying is done here.
    EnableOptions(m_bStartAtSignIn);
    return CModalDialog::OnInitDialog();
}

void CSignInOptionsDlg::OnStartAtSignIn() {
    EnableOptions(::IsDlgButtonChecked(m_hWnd, IDC_SIGNIN_START) == BST_CHECKED);
}

void CSignInOptionsDlg::OnOK() {
    BOOL bStart = ::IsDlgButtonChecked(m_hWnd, IDC_SIGNIN_START) == BST_CHECKED;
    // Starts from the present options, so whatever is not read below keeps its value.
    RunOptions options = m_options;
    // Greyed options are not asked for: what they hold is kept unread.
    if (bStart) {
        // The first refused field ends the reading, so at most one message is shown. Returning
        // without the base class's OnOK keeps the dialog open.
        if (!ReadSeconds(IDC_SIGNIN_DELAY, IDC_SIGNIN_DELAYLABEL, options.dwDelayMs) ||
            !ReadSeconds(IDC_SIGNIN_PAUSE, IDC_SIGNIN_PAUSELABEL, options.dwPauseMs)) {
            return;
        }
        options.bWaitReady = ::IsDlgButtonChecked(m_hWnd, IDC_SIGNIN_WAITREADY) == BST_CHECKED;
        options.bSkipRunning = ::IsDlgButtonChecked(m_hWnd, IDC_SIGNIN_SKIPRUNNING) == BST_CHECKED;
    }
    m_bStartAtSignIn = bStart;
    m_options = options;
    CModalDialog::OnOK();
}

void CSignInOptionsDlg::EnableOptions(BOOL bEnable) const {
    for (int nID : kOptionControls) {
        ::EnableWindow(::GetDlgItem(m_hWnd, nID), bEnable);
    }
}

// Returns TRUE with dwMs set, or FALSE once the user has been told and put back in the field.
BOOL CSignInOptionsDlg::ReadSeconds(int nFieldID, int nLabelID, DWORD& dwMs) const {
    HWND hField = ::GetDlgItem(m_hWnd, nFieldID);
    CString strText = Trimmed(GetDlgItem(nFieldID).GetWindowText());
    // An empty or blank field counts as zero seconds and is not an error.
    if (strText.IsEmpty()) {
        dwMs = 0;
        return TRUE;
    }
    if (ParseSecondsText(strText, dwMs)) {
        return TRUE;
    }
    // The message names the field by its label. The focus is set after the box has closed, and the
    // whole text is selected so that typing replaces it.
    CString strName = LabelName(::GetDlgItem(m_hWnd, nLabelID));
    MessageBox(FormatText(LoadResourceString(IDS_CMDLINE_BADVALUE), strName.GetString(),
                          strText.GetString()),
               GetWindowText(), MB_OK | MB_ICONEXCLAMATION);
    ::SetFocus(hField);
    ::SendMessageA(hField, EM_SETSEL, 0, -1);
    return FALSE;
}
