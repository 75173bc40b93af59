// CWnd: a thin wrapper over a window handle. Control objects handed out by
// GetDlgItem are temporary values that do not own their window.
#pragma once

#include "framework/cmenu.h"
#include "framework/cobject.h"
#include "framework/cstring.h"
#include "framework/message_map.h"

class CWnd : public CObject {
public:
    CWnd() = default;
    explicit CWnd(HWND hWnd) : m_hWnd(hWnd) {}

    // The control with the given id, as a temporary object.
    CWnd GetDlgItem(int nID) const;

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    CString GetWindowText() const;
    void SetWindowText(const char* pszText) const;
    BOOL ShowWindow(int nCmdShow) const;
    void UpdateWindow() const;
    void DragAcceptFiles(BOOL bAccept = TRUE) const;
    int MessageBox(const char* pszText, const char* pszCaption, UINT nType) const;
    // The window menu (Alt+Space or the caption's icon), which the window may change.
    CMenu GetSystemMenu() const;

    // Offered every queued message before it is dispatched; TRUE when handled.
    virtual BOOL PreTranslateMessage(MSG* pMsg);

    HWND m_hWnd = nullptr;

protected:
    static const MessageMap* GetThisMessageMap();
    virtual const MessageMap* GetMessageMap() const;

    // Looks the message up in the map chain and runs its handler. An exception
    // the handler lets out ends the message with result 0 and shows nothing.
    // Answers FALSE when no entry matches.
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
};
