// CDialog: a modeless dialog built from a template, with the message map,
// dialog keyboard handling and button-face background.
#pragma once

#include "framework/cwnd.h"

class CDialog : public CWnd {
public:
    CDialog() = default;
    ~CDialog() override = default;

    CDialog(const CDialog&) = delete;
    CDialog& operator=(const CDialog&) = delete;

    // Creates the dialog window from template nIDTemplate; FALSE when it fails.
    BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);

    // Gives the dialog its keyboard: Tab, arrows, mnemonics, Enter, Escape,
    // and the keys of its accelerator table.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // Loads accelerator table nID for the keys of the control nScopeID while
    // it has the focus (0: anywhere in the dialog); their commands come as
    // WM_COMMAND with code 1. FALSE when the table is missing.
    BOOL LoadAccelTable(UINT nID, int nScopeID = 0);

    // Answers TRUE so the dialog manager puts the focus on the first tab stop.
    virtual BOOL OnInitDialog();

protected:
    static const MessageMap* GetThisMessageMap();
    const MessageMap* GetMessageMap() const override;

    // The dialog procedure of every dialog of the library: forwards to the object.
    static INT_PTR CALLBACK DialogProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

    // Handles one message for this dialog; answers what DialogProc answers.
    virtual INT_PTR HandleDialogMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    // Enter on a push button of the dialog presses that button, whether the
    // focus came by Tab or by a click; TRUE when it did.
    BOOL PressFocusedPushButton(const MSG* pMsg);

    HACCEL m_hAccelTable = nullptr; // a resource: the system frees it
    int m_nAccelScopeID = 0;
};
