#include "framework/cownerdrawlistbox.h"

#include "framework/caccessiblerows.h"
#include "platform/code_pages.h"
#include "platform/display_scale.h"

#include <commctrl.h>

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

TOOLINFOA TipTool(HWND hList) {
    TOOLINFOA tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_SUBCLASS | TTF_TRANSPARENT;
    tool.hwnd = hList;
    tool.uId = kTipTool;
    tool.lpszText = LPSTR_TEXTCALLBACKA;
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

int COwnerDrawListBox::GetRowHeight() const {
    LRESULT nHeight = SendMessage(LB_GETITEMHEIGHT, 0, 0);
    return nHeight > 0 ? static_cast<int>(nHeight) : 0;
}

void COwnerDrawListBox::SetRowHeight(int nHeight) const {
    if (nHeight > 0 && nHeight != GetRowHeight()) {
        SendMessage(LB_SETITEMHEIGHT, 0, MAKELPARAM(nHeight, 0));
        ::InvalidateRect(m_hWnd, nullptr, TRUE);
    }
}

int COwnerDrawListBox::GetTopIndex() const {
    LRESULT nTop = SendMessage(LB_GETTOPINDEX, 0, 0);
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
    if (SendMessage(LB_GETITEMRECT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(&rc)) !=
        LB_ERR) {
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
    case WM_VSCROLL:
    case WM_MOUSEWHEEL:
    case WM_KEYDOWN:
        // The rows move under the pointer.
        ResetTip();
        return FALSE;
    case WM_NOTIFY:
        return OnTipText(reinterpret_cast<NMHDR*>(lParam));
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
    m_hTip = ::CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr,
                               WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, m_hWnd, nullptr,
                               ::GetModuleHandleA(nullptr), nullptr);
    if (m_hTip == nullptr) {
        return FALSE;
    }
    TOOLINFOA tool = TipTool(m_hWnd);
    ::SendMessageA(m_hTip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
    ::SendMessageA(m_hTip, TTM_SETMAXTIPWIDTH, 0,
                   platform::ScaleToDpi(kTipWidth, platform::WindowDpi(m_hWnd)));
    return TRUE;
}

void COwnerDrawListBox::TrackTip(POINT client) {
    LRESULT found = SendMessage(LB_ITEMFROMPOINT, 0, MAKELPARAM(client.x, client.y));
    int nRow = HIWORD(found) != 0 ? -1 : static_cast<int>(LOWORD(found));
    if (nRow == m_nTipRow || !CreateTip()) {
        return;
    }
    m_nTipRow = nRow;
    ::SendMessageA(m_hTip, TTM_POP, 0, 0);
    TOOLINFOA tool = TipTool(m_hWnd);
    if (nRow < 0 || SendMessage(LB_GETITEMRECT, static_cast<WPARAM>(nRow),
                                reinterpret_cast<LPARAM>(&tool.rect)) == LB_ERR) {
        tool.rect = RECT{};
    }
    ::SendMessageA(m_hTip, TTM_NEWTOOLRECTA, 0, reinterpret_cast<LPARAM>(&tool));
}

void COwnerDrawListBox::ResetTip() {
    if (m_hTip != nullptr) {
        ::SendMessageA(m_hTip, TTM_POP, 0, 0);
    }
    m_nTipRow = -1;
}

BOOL COwnerDrawListBox::OnTipText(NMHDR* pHeader) {
    if (pHeader == nullptr || pHeader->hwndFrom != m_hTip || m_hTip == nullptr ||
        (pHeader->code != TTN_GETDISPINFOA && pHeader->code != TTN_GETDISPINFOW)) {
        return FALSE;
    }
    CString strTip =
        m_nTipRow >= 0 && m_nTipRow < GetCount() ? m_pRows->RowTip(m_nTipRow) : CString();
    m_wstrTip = platform::ToWide(strTip.GetString(), static_cast<size_t>(strTip.GetLength()));
    if (m_wstrTip.size() > kMostTipCharacters) {
        size_t nCut = kMostTipCharacters;
        if (IS_HIGH_SURROGATE(m_wstrTip[nCut - 1])) {
            --nCut;
        }
        m_wstrTip = m_wstrTip.substr(0, nCut) + L"...";
    }
    m_strTip = platform::FromWide(m_wstrTip.data(), m_wstrTip.size());
    if (pHeader->code == TTN_GETDISPINFOA) {
        auto* pInfo = reinterpret_cast<NMTTDISPINFOA*>(pHeader);
        pInfo->lpszText = const_cast<char*>(m_strTip.c_str());
        pInfo->hinst = nullptr;
    } else {
        auto* pInfo = reinterpret_cast<NMTTDISPINFOW*>(pHeader);
        pInfo->lpszText = const_cast<wchar_t*>(m_wstrTip.c_str());
        pInfo->hinst = nullptr;
    }
    return TRUE;
}
