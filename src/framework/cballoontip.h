// CBalloonTip: a tooltip control in balloon style that points at a place on
// the screen and shows a text until it is hidden. comctl32 is loaded at the
// first balloon, not at the program's start.
#pragma once

#include "framework/cwnd.h"

class CBalloonTip : public CWnd {
public:
    CBalloonTip() = default;
    ~CBalloonTip() override;

    CBalloonTip(const CBalloonTip&) = delete;
    CBalloonTip& operator=(const CBalloonTip&) = delete;

    // Shows the text in a balloon owned by pOwner, its stem at ptScreen;
    // FALSE when the system offers no tooltip control.
    BOOL Show(const CWnd& owner, const char* pszText, POINT ptScreen);

    // Takes the balloon off the screen (nothing when none is shown).
    void Hide();

    BOOL IsShown() const { return m_bShown; }

private:
    BOOL CreateFor(HWND hOwner);

    HWND m_hOwner = nullptr;
    BOOL m_bShown = FALSE;
};
