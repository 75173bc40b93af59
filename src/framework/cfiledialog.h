// CFileDialog: the Explorer-style open or save dialog, with long names,
// hooked so that a name too long for the name buffer is refused in the
// dialog itself. The dialog asks before it returns the name of an existing
// file (OFN_OVERWRITEPROMPT) and adds the default extension on saving; the
// class adds it to a name opened without one.
#pragma once

#include "framework/cobject.h"
#include "framework/cstring.h"

#include <windows.h>

#include <commdlg.h>

#include <vector>

class CWnd;

class CFileDialog : public CObject {
public:
    // lpszFilter: "Name|pattern|Name|pattern||"; each "|" becomes a NUL in
    // the dialog's own copy. lpszFileName: the initial name, cut to 259
    // characters. No parent: the owner is the application's main window.
    CFileDialog(BOOL bOpenFileDialog, const char* lpszDefExt = nullptr,
                const char* lpszFileName = nullptr, DWORD dwFlags = 0,
                const char* lpszFilter = nullptr, CWnd* pParentWnd = nullptr);

    CFileDialog(const CFileDialog&) = delete;
    CFileDialog& operator=(const CFileDialog&) = delete;

    // IDOK when a file was chosen; IDCANCEL when the user cancelled or the
    // dialog could not be shown.
    int DoModal();
    // The full path chosen, once DoModal answered IDOK.
    CString GetPathName() const;

    OPENFILENAMEA m_ofn{};

private:
    static UINT_PTR CALLBACK HookProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
    // The dialog's own window procedure, placed in front of the system's.
    static LRESULT CALLBACK ExplorerProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    // Whether the name in the dialog's name field, made a full path with the
    // default extension it will get, is longer than 259 characters.
    BOOL IsNameTooLong(HWND hExplorer) const;

    BOOL m_bOpenFileDialog;
    CWnd* m_pParentWnd;
    CString m_strDefExt;
    std::vector<char> m_filter;
    // Room for 259 characters of any script: in UTF-8 one character of a
    // path can take three bytes (a pair of UTF-16 units takes four).
    char m_szFileName[260 * 3] = {};
    WNDPROC m_pfnExplorerProc = nullptr;
};
