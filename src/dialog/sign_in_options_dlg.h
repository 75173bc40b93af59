// CSignInOptionsDlg: the "Sign-in options" box of the window menu. It shows
// whether the open list starts at sign-in and the options its shortcut runs
// it with (the wait after sign-in, the pause between programs, the wait
// until each is ready, leaving out what runs), for the user to change.
#pragma once

#include "framework/cmodaldialog.h"
#include "launcher/run_options.h"

class CSignInOptionsDlg : public CModalDialog {
public:
    CSignInOptionsDlg(BOOL bStartAtSignIn, const RunOptions& options, CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    // Takes what the box shows, or says which number of seconds it cannot
    // take and keeps the box open.
    void OnOK() override;
    // The options can be changed only while the list is to start at sign-in.
    void OnStartAtSignIn();

    // As given before DoModal; as chosen after IDOK. Options the box does not
    // show (how long to wait for a program at most) stay as given.
    BOOL m_bStartAtSignIn;
    RunOptions m_options;

    DECLARE_MESSAGE_MAP()

private:
    // Greys the options, or makes them available again.
    void EnableOptions(BOOL bEnable) const;
    // The seconds typed into the field, empty for none; FALSE, after a box
    // that names the field by its label, when they are not 0 to 3600.
    BOOL ReadSeconds(int nFieldID, int nLabelID, DWORD& dwMs) const;
};
