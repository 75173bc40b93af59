/*
 * Shows one balloon at a time through a tooltip control that is made at the first Show and used
 * again for the same owner. Show hides the old balloon, makes sure of the control, then sets text
 * and place before switching the balloon on. m_bShown records whether there is a balloon to switch
 * off.
 */
#include "framework/cballoontip.h"

#include <commctrl.h>

namespace {

using InitCommonControlsExFunction = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);

// Registers the tooltip class of comctl32; FALSE when there is none.
BOOL PrepareTooltipClass() {
    // Runs once, and a failure is remembered as well. The library stays loaded, as the window
    // class lives in it.
    static const BOOL bReady = [] {
        HMODULE hLibrary = ::LoadLibraryA("comctl32.dll");
        if (hLibrary == nullptr) {
            return FALSE;
        }
        auto pfn = reinterpret_cast<InitCommonControlsExFunction>(
            reinterpret_cast<void*>(::GetProcAddress(hLibrary, "InitCommonControlsEx")));
        INITCOMMONCONTROLSEX init{sizeof init, ICC_WIN95_CLASSES};
        return pfn != nullptr && pfn(&init) ? TRUE : FALSE;
    }();
    return bReady;
}

// The one tool of the balloon, tracked at a place the program sets.
TOOLINFOA BalloonTool(HWND hOwner, const char* pszText) {
    TOOLINFOA tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_TRACK | TTF_ABSOLUTE;
    tool.hwnd = hOwner;
    // The control knows a tool by hwnd and uId together, so each message must carry this same
    // pair.
    tool.uId = 1;
    tool.lpszText = const_cast<char*>(pszText);
    return tool;
}

} // namespace

CBalloonTip::~CBalloonTip() {
    // The system destroys an owned window along with its owner, so the handle may already be
    // stale.
    if (m_hWnd != nullptr && ::IsWindow(m_hWnd)) {
        ::DestroyWindow(m_hWnd);
    }
}

BOOL CBalloonTip::CreateFor(HWND hOwner) {
    if (m_hWnd != nullptr && m_hOwner == hOwner && ::IsWindow(m_hWnd)) {
        return TRUE;
    }
    if (!PrepareTooltipClass()) {
        return FALSE;
    }
    m_hWnd = ::CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr,
                               WS_POPUP | TTS_BALLOON | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, hOwner, nullptr,
                               ::GetModuleHandleA(nullptr), nullptr);
    if (m_hWnd == nullptr) {
        return FALSE;
    }
    m_hOwner = hOwner;
    TOOLINFOA tool = BalloonTool(hOwner, "");
    // Added with an empty text, which Show replaces.
    SendMessage(TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
    // Lines break at this width, and at the line feeds of the text.
    SendMessage(TTM_SETMAXTIPWIDTH, 0, 360);
    return TRUE;
}

BOOL CBalloonTip::Show(const CWnd& owner, const char* pszText, POINT ptScreen) {
    // Must come before CreateFor, which may change the owner and window that Hide needs to address
    // the old balloon.
    Hide();
    if (!CreateFor(owner.m_hWnd)) {
        return FALSE;
    }
    TOOLINFOA tool = BalloonTool(m_hOwner, pszText);
    SendMessage(TTM_UPDATETIPTEXTA, 0, reinterpret_cast<LPARAM>(&tool));
    SendMessage(TTM_TRACKPOSITION, 0, MAKELPARAM(ptScreen.x, ptScreen.y));
    SendMessage(TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool));
    m_bShown = TRUE;
    return TRUE;
}

void CBalloonTip::Hide() {
    if (!m_bShown) {
        return;
    }
    // Switching off needs only the tool's identity, so no text is given.
    TOOLINFOA tool = BalloonTool(m_hOwner, nullptr);
    SendMessage(TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&tool));
    m_bShown = FALSE;
}
