// CModalDialog: a dialog run modally on a template; OK and Cancel end it.
#pragma once

#include "framework/cdialog.h"

class CModalDialog : public CDialog {
public:
    explicit CModalDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);

    // Runs the dialog; answers IDOK, IDCANCEL, or -1 when it cannot be shown.
    virtual int DoModal();

    virtual void OnOK();
    virtual void OnCancel();

    DECLARE_MESSAGE_MAP()

private:
    UINT m_nIDTemplate;
    CWnd* m_pParentWnd;
};
