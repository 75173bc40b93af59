/*
 * Routes window messages to handlers through chained tables and wraps the Windows calls made on
 * one window handle. OnWndMsg starts from the table of the object's actual class, FindEntry walks
 * from there towards the base classes, and the thunk of the first matching entry runs the handler.
 */
#include "framework/cwnd.h"

#include "platform/shell_services.h"

namespace {

bool Matches(const MessageMapEntry& entry, UINT message, WPARAM wParam) {
    if (entry.nMessage != message) {
        return false;
    }
    if (message == WM_SYSCOMMAND) {
        // Windows uses the low four bits itself, so 0xF063 matches an entry for 0xF060. An entry
        // whose id has any of those bits set can never match.
        return (wParam & 0xFFF0) == entry.nID;
    }
    if (message == WM_TIMER) {
        return wParam == entry.nID;
    }
    if (message != WM_COMMAND) {
        return true;
    }
    // The high word holds the notification code and the low word the id: 0x00010064 is code 1 (an
    // accelerator) for id 100.
    return HIWORD(wParam) == entry.nCode && LOWORD(wParam) == entry.nID;
}

const MessageMapEntry* FindEntry(const MessageMap* pMap, UINT message, WPARAM wParam) {
    for (; pMap != nullptr; pMap = pMap->pBaseMap) {
        // The first match wins, so a derived class's entry hides its base's entry for the same
        // message.
        for (const MessageMapEntry* pEntry = pMap->pEntries; pEntry->nMessage != 0; ++pEntry) {
            if (Matches(*pEntry, message, wParam)) {
                return pEntry;
            }
        }
    }
    return nullptr;
}

} // namespace

const MessageMap* CWnd::GetThisMessageMap() {
    static const MessageMapEntry s_entries[] = {{0, 0, 0, nullptr}};
    // The null base ends the chain that derived classes' maps build by calling this function.
    static const MessageMap s_map = {nullptr, s_entries};
    return &s_map;
}

const MessageMap* CWnd::GetMessageMap() const {
    return GetThisMessageMap();
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    const MessageMapEntry* pEntry = FindEntry(GetMessageMap(), message, wParam);
    // Here *pResult stays unset, so the caller may read it only after TRUE.
    if (pEntry == nullptr) {
        return FALSE;
    }
    try {
        *pResult = pEntry->pfnThunk(this, wParam, lParam);
    } catch (...) {
        // No exception may cross the Windows callback: the command simply ends here.
        *pResult = 0;
    }
    return TRUE;
}

CWnd CWnd::GetDlgItem(int nID) const {
    return CWnd(::GetDlgItem(m_hWnd, nID));
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::SendMessageA(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::PostMessageA(m_hWnd, message, wParam, lParam);
}

CString CWnd::GetWindowText() const {
    CString text;
    int nLength = ::GetWindowTextLengthA(m_hWnd);
    if (nLength > 0) {
        int nCopied = ::GetWindowTextA(m_hWnd, text.GetBuffer(nLength + 1), nLength + 1);
        // The length reported beforehand can exceed the real one, so the count actually copied
        // sets the final size; a failed copy leaves an empty string.
        text.ReleaseBuffer(nCopied > 0 ? nCopied : 0);
    }
    return text;
}

void CWnd::SetWindowText(const char* pszText) const {
    ::SetWindowTextA(m_hWnd, pszText);
}

BOOL CWnd::ShowWindow(int nCmdShow) const {
    return ::ShowWindow(m_hWnd, nCmdShow);
}

void CWnd::UpdateWindow() const {
    ::UpdateWindow(m_hWnd);
}

void CWnd::DragAcceptFiles(BOOL bAccept) const {
    platform::DragAcceptFiles(m_hWnd, bAccept);
}

int CWnd::MessageBox(const char* pszText, const char* pszCaption, UINT nType) const {
    return ::MessageBoxA(m_hWnd, pszText, pszCaption, nType);
}

CMenu CWnd::GetSystemMenu() const {
    // FALSE asks for the window's own menu copy, ready to change; TRUE would reset it to the
    // default.
    return CMenu(::GetSystemMenu(m_hWnd, FALSE));
}

BOOL CWnd::PreTranslateMessage(MSG*) {
    // FALSE lets CWinApp::PumpMessage go on to translate and dispatch the message.
    return FALSE;
}
