#include "framework/cownerdrawlistbox.h"

#include "framework/caccessiblerows.h"
#include "platform/code_pages.h"
#include "platform/display_scale.h"

#include <commctrl.h>

#include <algorithm>

namespace {

// The list's own subclass among those of the common controls.
const UINT_PTR kSubclassId = 0x517A;

// The one tool of the row tooltip.
const UINT_PTR kTipTool = 1;

// Sent to a child window after its parent moved to another display scale.
const UINT kDpiChangedAfterParent = 0x02E3;

// The most characters a tooltip shows; a longer one is cut.
const size_t kMostTipCharacters = 1000;

// The widest a tooltip line grows, at 96 DPI, before it breaks.
const int kTipWidth = 480;

// The one tool of the row tooltip, placed by the list where the pointer rests.
TOOLINFOW TipTool(HWND hList, const wchar_t* pszText) {
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    // The pointer goes through it to the rows beneath.
    tool.uFlags = TTF_TRACK | TTF_ABSOLUTE | TTF_TRANSPARENT;
    tool.hwnd = hList;
    tool.uId = kTipTool;
    tool.lpszText = const_cast<wchar_t*>(pszText);
    return tool;
}

} // namespace

COwnerDrawListBox::~COwnerDrawListBox() {
    Detach();
}

BOOL COwnerDrawListBox::MakeOwnerDrawList(HWND hWnd, CRows* pRows) {
    Detach();
    BOOL bMade = MakeDragList(hWnd);
    m_pRows = pRows;
    ::SetWindowSubclass(hWnd, SubclassProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
    return bMade;
}

void COwnerDrawListBox::Detach() {
    if (m_pAccessible != nullptr) {
        m_pAccessible->Disconnect();
        m_pAccessible->Release();
        m_pAccessible = nullptr;
    }
    if (m_hTip != nullptr) {
        ::DestroyWindow(m_hTip);
        m_hTip = nullptr;
    }
    if (m_hWnd != nullptr && m_pRows != nullptr && ::IsWindow(m_hWnd)) {
        ::RemoveWindowSubclass(m_hWnd, SubclassProc, kSubclassId);
    }
    m_pRows = nullptr;
    m_nTipRow = -1;
}

int COwnerDrawListBox::GetRowCount() const {
    LRESULT nCount = SendToListBox(LB_GETCOUNT, 0, 0);
    return nCount > 0 ? static_cast<int>(nCount) : 0;
}

// Read in UTF-16, the list box's own: Wine reads a list box's text for an
// 8-bit caller through a buffer of 512 characters, which a longer entry
// overruns.
CString COwnerDrawListBox::GetRowText(int nIndex) const {
    LRESULT nLength = SendToListBoxW(LB_GETTEXTLEN, static_cast<WPARAM>(nIndex), 0);
    if (nLength <= 0) {
        return CString();
    }
    std::wstring text(static_cast<size_t>(nLength) + 1, L'\0');
    LRESULT nCopied =
        SendToListBoxW(LB_GETTEXT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(&text[0]));
    if (nCopied <= 0) {
        return CString();
    }
    text.resize(static_cast<size_t>(std::min(nCopied, nLength)));
    std::string narrow = platform::FromWide(text.data(), text.size());
    return CString(narrow.data(), static_cast<int>(narrow.size()));
}

BOOL COwnerDrawListBox::GetRowRect(int nIndex, RECT* pRect) const {
    return SendToListBox(LB_GETITEMRECT, static_cast<WPARAM>(nIndex),
                         reinterpret_cast<LPARAM>(pRect)) != LB_ERR;
}

int COwnerDrawListBox::GetRowHeight() const {
    LRESULT nHeight = SendToListBox(LB_GETITEMHEIGHT, 0, 0);
    return nHeight > 0 ? static_cast<int>(nHeight) : 0;
}

void COwnerDrawListBox::SetRowHeight(int nHeight) const {
    if (nHeight > 0 && nHeight != GetRowHeight()) {
        SendMessage(LB_SETITEMHEIGHT, 0, MAKELPARAM(nHeight, 0));
        ::InvalidateRect(m_hWnd, nullptr, TRUE);
    }
}

int COwnerDrawListBox::GetTopIndex() const {
    LRESULT nTop = SendToListBox(LB_GETTOPINDEX, 0, 0);
    return nTop > 0 ? static_cast<int>(nTop) : 0;
}

int COwnerDrawListBox::GetVisibleRowCount() const {
    RECT rc;
    int nHeight = GetRowHeight();
    if (nHeight <= 0 || !::GetClientRect(m_hWnd, &rc)) {
        return 0;
    }
    return (rc.bottom - rc.top + nHeight - 1) / nHeight;
}

void COwnerDrawListBox::RedrawRow(int nIndex) const {
    if (nIndex < 0) {
        ::InvalidateRect(m_hWnd, nullptr, FALSE);
        return;
    }
    int nTop = GetTopIndex();
    if (nIndex < nTop || nIndex > nTop + GetVisibleRowCount()) {
        return;
    }
    RECT rc;
    if (GetRowRect(nIndex, &rc)) {
        ::InvalidateRect(m_hWnd, &rc, FALSE);
    }
}

BOOL COwnerDrawListBox::PostToList(UINT nMessage, WPARAM wParam, LPARAM lParam) const {
    return m_hWnd != nullptr && ::PostMessageA(m_hWnd, nMessage, wParam, lParam);
}

LRESULT CALLBACK COwnerDrawListBox::SubclassProc(HWND hWnd, UINT message, WPARAM wParam,
                                                 LPARAM lParam, UINT_PTR, DWORD_PTR dwRefData) {
    auto* pList = reinterpret_cast<COwnerDrawListBox*>(dwRefData);
    LRESULT lResult = 0;
    try {
        if (pList != nullptr && pList->OnListMessage(message, wParam, lParam, lResult)) {
            return lResult;
        }
    } catch (...) {
        // No exception crosses the list's procedure: the message ends here.
        return 0;
    }
    if (message == WM_NCDESTROY) {
        ::RemoveWindowSubclass(hWnd, SubclassProc, kSubclassId);
    }
    return ::DefSubclassProc(hWnd, message, wParam, lParam);
}

BOOL COwnerDrawListBox::OnListMessage(UINT message, WPARAM wParam, LPARAM lParam,
                                      LRESULT& lResult) {
    if (m_pRows == nullptr) {
        return FALSE;
    }
    if (message >= WM_APP && message <= 0xBFFF) {
        m_pRows->OnPosted(message, wParam, lParam);
        return TRUE;
    }
    switch (message) {
    case WM_MOUSEMOVE:
        TrackTip({static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
        return FALSE;
    case WM_MOUSEHOVER:
        ShowTip();
        return FALSE;
    case WM_MOUSELEAVE:
        OnLeave();
        return FALSE;
    case WM_VSCROLL:
    case WM_MOUSEWHEEL:
    case WM_KEYDOWN:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
        // The pointer left, or the rows move under it.
        HideTip();
        return FALSE;
    case WM_GETOBJECT:
        if (static_cast<LONG>(lParam) != OBJID_CLIENT) {
            return FALSE;
        }
        if (m_pAccessible == nullptr) {
            m_pAccessible = CAccessibleRows::Create(
                m_hWnd, [this](int nRow) { return m_pRows->RowName(nRow); });
        }
        if (m_pAccessible == nullptr) {
            return FALSE;
        }
        lResult = m_pAccessible->Answer(wParam);
        return TRUE;
    case kDpiChangedAfterParent:
        if (m_hTip != nullptr) {
            ::SendMessageA(m_hTip, TTM_SETMAXTIPWIDTH, 0,
                           platform::ScaleToDpi(kTipWidth, platform::WindowDpi(m_hWnd)));
        }
        m_pRows->OnScaleChanged();
        return FALSE;
    case WM_NCDESTROY:
        if (m_pAccessible != nullptr) {
            m_pAccessible->Disconnect();
        }
        return FALSE;
    default:
        return FALSE;
    }
}

BOOL COwnerDrawListBox::CreateTip() {
    if (m_hTip != nullptr) {
        return TRUE;
    }
    INITCOMMONCONTROLSEX init{sizeof init, ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&init);
    m_hTip = ::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                               WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, m_hWnd, nullptr,
                               ::GetModuleHandleA(nullptr), nullptr);
    if (m_hTip == nullptr) {
        return FALSE;
    }
    TOOLINFOW tool = TipTool(m_hWnd, L"");
    ::SendMessageW(m_hTip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    ::SendMessageW(m_hTip, TTM_SETMAXTIPWIDTH, 0,
                   platform::ScaleToDpi(kTipWidth, platform::WindowDpi(m_hWnd)));
    return TRUE;
}

// A pointer that comes to another row takes the tip down; resting there, it
// brings that row's tip up (WM_MOUSEHOVER); the tip stays while the pointer
// stays on the row.
void COwnerDrawListBox::TrackTip(POINT client) {
    LRESULT found = SendMessage(LB_ITEMFROMPOINT, 0, MAKELPARAM(client.x, client.y));
    int nRow = HIWORD(found) != 0 ? -1 : static_cast<int>(LOWORD(found));
    if (nRow != m_nTipRow) {
        HideTip();
        m_nTipRow = nRow;
    } else if (m_bTipShown || m_bTracking) {
        return; // its tip stays, or the rest is still waited for
    }
    TRACKMOUSEEVENT track{sizeof track, TME_HOVER | TME_LEAVE, m_hWnd, HOVER_DEFAULT};
    m_bTracking = ::TrackMouseEvent(&track);
}

// The system may tell of a leave late, once the pointer is back: only a
// pointer that is gone takes the tip down.
void COwnerDrawListBox::OnLeave() {
    m_bTracking = FALSE;
    POINT at;
    if (::GetCursorPos(&at) && ::WindowFromPoint(at) == m_hWnd) {
        TRACKMOUSEEVENT track{sizeof track, TME_LEAVE | (m_bTipShown ? 0u : TME_HOVER), m_hWnd,
                              HOVER_DEFAULT};
        m_bTracking = ::TrackMouseEvent(&track);
        return;
    }
    HideTip();
}

void COwnerDrawListBox::ShowTip() {
    // A rest is told once: the next move on the row waits for another.
    m_bTracking = FALSE;
    if (m_nTipRow < 0 || m_nTipRow >= GetCount() || !CreateTip()) {
        return;
    }
    CString strTip = m_pRows->RowTip(m_nTipRow);
    m_wstrTip = platform::ToWide(strTip.GetString(), static_cast<size_t>(strTip.GetLength()));
    if (m_wstrTip.empty()) {
        return;
    }
    if (m_wstrTip.size() > kMostTipCharacters) {
        size_t nCut = kMostTipCharacters;
        if (IS_HIGH_SURROGATE(m_wstrTip[nCut - 1])) {
            --nCut;
        }
        m_wstrTip = m_wstrTip.substr(0, nCut) + L"...";
    }
    TOOLINFOW tool = TipTool(m_hWnd, m_wstrTip.c_str());
    ::SendMessageW(m_hTip, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
    // Below the pointer, clear of it.
    POINT at;
    ::GetCursorPos(&at);
    at.y +=
        ::GetSystemMetrics(SM_CYCURSOR) / 2 + platform::ScaleToDpi(4, platform::WindowDpi(m_hWnd));
    ::SendMessageW(m_hTip, TTM_TRACKPOSITION, 0, MAKELPARAM(at.x, at.y));
    ::SendMessageW(m_hTip, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool));
    m_bTipShown = TRUE;
    // Wine forgets the leave with the rest: the tip goes when the pointer does.
    TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, m_hWnd, 0};
    ::TrackMouseEvent(&track);
}

void COwnerDrawListBox::HideTip() {
    if (m_bTipShown && m_hTip != nullptr) {
        TOOLINFOW tool = TipTool(m_hWnd, nullptr);
        ::SendMessageW(m_hTip, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&tool));
    }
    m_bTipShown = FALSE;
    if (m_nTipRow >= 0 && m_bTracking) {
        TRACKMOUSEEVENT track{sizeof track, TME_CANCEL | TME_HOVER | TME_LEAVE, m_hWnd, 0};
        ::TrackMouseEvent(&track);
    }
    m_bTracking = FALSE;
    m_nTipRow = -1;
}
