// What the tests of the list's own commands share: the real dialog, its
// list set up with a selection, the focus on the list for real key input,
// and where an entry is on the screen for the real mouse.
#pragma once

#include "support/dialog_state.h"
#include "support/key_input.h"
#include "ui/dialog_fixture.h"

namespace testing_support {

class ListCommandTest : public DialogCommandTest {
protected:
    CListBox List() const { return m_dlg.ProgramList(); }

    // Sets the list unmodified, with entry nSelected selected (-1: none).
    void Start(const Entries& entries, int nSelected) {
        SetList(m_dlg, entries, 0);
        List().SetCurSel(nSelected);
    }

    // Puts the focus on the control, the dialog in front, for real key input.
    void FocusOn(HWND control) {
        ASSERT_TRUE(BringToFront(m_dlg.m_hWnd));
        ::SendMessageA(m_dlg.m_hWnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control), TRUE);
        PumpMessages();
        ASSERT_EQ(::GetFocus(), control);
    }
    void FocusOnList() { FocusOn(List().m_hWnd); }

    // The middle of entry i on the screen.
    POINT EntryPoint(int i) const {
        RECT rc;
        EXPECT_NE(List().GetItemRect(i, &rc), LB_ERR);
        POINT point = {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
        ::ClientToScreen(List().m_hWnd, &point);
        return point;
    }
};

} // namespace testing_support
