// CEditEntryDlg: the "Edit entry" box, which shows one entry's whole text
// (without the ";" of an entry turned off) for the user to change; an empty
// text is refused at OK.
#pragma once

#include "framework/cmodaldialog.h"
#include "framework/cstring.h"

class CEditEntryDlg : public CModalDialog {
public:
    // bTurnedOff: the entry is turned off, and stays so; an entry that is on
    // cannot take a text that begins with ";".
    CEditEntryDlg(const CString& strEntry, BOOL bTurnedOff, CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void OnOK() override;

    // The entry's text: as given before DoModal, as typed after IDOK.
    CString m_strEntry;

private:
    BOOL m_bTurnedOff;
};
