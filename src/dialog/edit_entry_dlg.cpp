#include "dialog/edit_entry_dlg.h"

#include "listfile/entry_line.h"
#include "platform/blanks.h"
#include "platform/code_pages.h"
#include "resource.h"

#include <string>
#include <vector>

namespace {

// The field's text whole, read as UTF-16 so that no length or script is cut.
CString FieldText(HWND hField) {
    int nLength = ::GetWindowTextLengthW(hField);
    if (nLength <= 0) {
        return CString();
    }
    std::vector<wchar_t> wide(static_cast<size_t>(nLength) + 1);
    int nCopied = ::GetWindowTextW(hField, wide.data(), nLength + 1);
    std::string bytes = platform::FromWide(wide.data(), static_cast<size_t>(nCopied));
    return CString(bytes.data(), static_cast<int>(bytes.size()));
}

// The message for a text that cannot be an entry, or 0 when it can be one:
// not empty nor blank, and on one line, as the list file holds it; for an
// entry that is on, not beginning with the ";" that turns a line off. A
// single-line field takes no line break from the keyboard, but a paste or
// another program can put one there.
UINT RefusalOf(const CString& strText, BOOL bTurnedOff) {
    if (platform::IsBlank(strText.str())) {
        return IDS_EMPTYENTRY;
    }
    if (strText.Find('\r') >= 0 || strText.Find('\n') >= 0) {
        return IDS_ENTRYLINEBREAK;
    }
    if (!bTurnedOff && ReadsAsTurnedOff(strText)) {
        return IDS_ENTRYMARK;
    }
    return 0;
}

} // namespace

CEditEntryDlg::CEditEntryDlg(const CString& strEntry, BOOL bTurnedOff, CWnd* pParentWnd)
    : CModalDialog(IDD_EDITENTRY, pParentWnd), m_strEntry(strEntry), m_bTurnedOff(bTurnedOff) {}

// Fills the field with the entry, with no limit on its length.
BOOL CEditEntryDlg::OnInitDialog() {
    HWND hField = ::GetDlgItem(m_hWnd, IDC_ENTRYTEXT);
    ::SendMessageW(hField, EM_SETLIMITTEXT, 0, 0);
    std::wstring wide = platform::ToWide(m_strEntry, static_cast<size_t>(m_strEntry.GetLength()));
    ::SetWindowTextW(hField, wide.c_str());
    return CModalDialog::OnInitDialog();
}

// Takes the text as typed, or says why it cannot be an entry and keeps the
// box open.
void CEditEntryDlg::OnOK() {
    HWND hField = ::GetDlgItem(m_hWnd, IDC_ENTRYTEXT);
    CString strText = FieldText(hField);
    if (UINT nRefusal = RefusalOf(strText, m_bTurnedOff)) {
        MessageBox(LoadResourceString(nRefusal), GetWindowText(), MB_OK | MB_ICONEXCLAMATION);
        ::SetFocus(hField);
        return;
    }
    m_strEntry = strText;
    CModalDialog::OnOK();
}
