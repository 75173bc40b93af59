// CEditEntryDlg: the "Edit entry" box, which shows one entry's whole text
// for the user to change; an empty text is refused at OK.
#pragma once

#include "framework/cmodaldialog.h"
#include "framework/cstring.h"

class CEditEntryDlg : public CModalDialog {
public:
    CEditEntryDlg(const CString& strEntry, CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void OnOK() override;

    // The entry's text: as given before DoModal, as typed after IDOK.
    CString m_strEntry;
};
