// The class library's message map and window procedure: entries chain to the
// base's table, and no exception a handler lets out gets past the window.
#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

#include "framework/cdialog.h"
#include "framework/cexception.h"
#include "resource.h"

namespace {

// A dialog whose handlers record their calls and throw on demand.
class CProbeDialog : public CDialog {
public:
    void OnFirst() { m_calls.push_back("first"); }
    void OnFileError() {
        m_calls.push_back("file error");
        throw CFileException(CFileException::diskFull, ERROR_DISK_FULL, "x.qzr");
    }
    void OnNoMemory() {
        m_calls.push_back("no memory");
        throw CMemoryException();
    }
    void OnClose() { m_calls.push_back("close"); }
    void OnDropFiles(HDROP hDrop) {
        m_calls.push_back("drop " + std::to_string(reinterpret_cast<UINT_PTR>(hDrop)));
    }
    void OnTimerSeven() { m_calls.push_back("timer 7"); }
    void OnTimerEight() { m_calls.push_back("timer 8"); }

    std::vector<std::string> m_calls;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CProbeDialog, CDialog)
ON_BN_CLICKED(IDOK, OnFirst)
ON_BN_CLICKED(101, OnFileError)
ON_BN_CLICKED(102, OnNoMemory)
ON_MESSAGE_VOID(WM_CLOSE, OnClose)
ON_WM_DROPFILES()
ON_TIMER(7, OnTimerSeven)
ON_TIMER(8, OnTimerEight)
END_MESSAGE_MAP()

// A derived dialog: its own entry comes first, the rest is the base's.
class CDerivedProbeDialog : public CProbeDialog {
public:
    void OnOwnFirst() { m_calls.push_back("own first"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDerivedProbeDialog, CProbeDialog)
ON_BN_CLICKED(IDOK, OnOwnFirst)
END_MESSAGE_MAP()

LRESULT Command(HWND hWnd, int nID, int nCode = BN_CLICKED) {
    return ::SendMessageA(hWnd, WM_COMMAND, MAKEWPARAM(nID, nCode), 0);
}

TEST(MessageMap, SendsEachMessageToItsHandlerAndNothingElse) {
    CProbeDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_ABOUT));
    Command(dlg.m_hWnd, IDOK);
    Command(dlg.m_hWnd, IDOK, BN_DOUBLECLICKED); // another notification: no entry
    Command(dlg.m_hWnd, 555);                    // another control: no entry
    ::SendMessageA(dlg.m_hWnd, WM_CLOSE, 0, 0);
    ::SendMessageA(dlg.m_hWnd, WM_DROPFILES, 1234, 0);
    // Each timer to its own handler; one without an entry to none.
    ::SendMessageA(dlg.m_hWnd, WM_TIMER, 8, 0);
    ::SendMessageA(dlg.m_hWnd, WM_TIMER, 9, 0);
    ::SendMessageA(dlg.m_hWnd, WM_TIMER, 7, 0);
    EXPECT_EQ(dlg.m_calls,
              (std::vector<std::string>{"first", "close", "drop 1234", "timer 8", "timer 7"}));
    // The handled close ends there: the dialog manager does not close the window.
    EXPECT_TRUE(::IsWindow(dlg.m_hWnd));
    ::DestroyWindow(dlg.m_hWnd);
}

TEST(MessageMap, DerivedEntriesComeFirstThenTheBaseTable) {
    CDerivedProbeDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_ABOUT));
    Command(dlg.m_hWnd, IDOK);
    ::SendMessageA(dlg.m_hWnd, WM_CLOSE, 0, 0);
    EXPECT_EQ(dlg.m_calls, (std::vector<std::string>{"own first", "close"}));
    ::DestroyWindow(dlg.m_hWnd);
}

TEST(MessageMap, AnExceptionEndsOnlyTheMessageItCameFrom) {
    CProbeDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_ABOUT));
    ::SetWindowLongPtrA(dlg.m_hWnd, DWLP_MSGRESULT, 77);
    EXPECT_EQ(Command(dlg.m_hWnd, 101), 0);
    EXPECT_EQ(::GetWindowLongPtrA(dlg.m_hWnd, DWLP_MSGRESULT), 0);
    EXPECT_EQ(Command(dlg.m_hWnd, 102), 0);
    Command(dlg.m_hWnd, IDOK);
    EXPECT_EQ(dlg.m_calls, (std::vector<std::string>{"file error", "no memory", "first"}));
    ::DestroyWindow(dlg.m_hWnd);
}

// A dialog with a command of its own in the window menu.
class CMenuProbeDialog : public CDialog {
public:
    void OnOwnCommand() { m_calls.push_back("own command"); }
    void OnInitMenuPopup(HMENU hMenu, UINT nIndex, BOOL bSysMenu) {
        m_calls.push_back("menu " + std::to_string(reinterpret_cast<UINT_PTR>(hMenu)) + " " +
                          std::to_string(nIndex) + (bSysMenu ? " window menu" : ""));
    }

    std::vector<std::string> m_calls;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CMenuProbeDialog, CDialog)
ON_SYSCOMMAND(0x0110, OnOwnCommand)
ON_WM_INITMENUPOPUP()
END_MESSAGE_MAP()

// The window menu's command matches whatever Windows puts in the id's low
// four bits; the menu's own commands keep their default handling, so
// SC_MINIMIZE still minimizes.
TEST(MessageMap, AWindowMenuCommandReachesItsHandlerAndTheOthersTheirDefault) {
    CMenuProbeDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_MAIN));
    ::SendMessageA(dlg.m_hWnd, WM_SYSCOMMAND, 0x0110, 0);
    ::SendMessageA(dlg.m_hWnd, WM_SYSCOMMAND, 0x0113, 0);
    ::SendMessageA(dlg.m_hWnd, WM_SYSCOMMAND, 0x0120, 0);
    ::SendMessageA(dlg.m_hWnd, WM_INITMENUPOPUP, 42, MAKELPARAM(3, TRUE));
    ::SendMessageA(dlg.m_hWnd, WM_INITMENUPOPUP, 43, MAKELPARAM(0, FALSE));
    EXPECT_EQ(dlg.m_calls, (std::vector<std::string>{"own command", "own command",
                                                     "menu 42 3 window menu", "menu 43 0"}));
    ::SendMessageA(dlg.m_hWnd, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_TRUE(::IsIconic(dlg.m_hWnd));
    ::DestroyWindow(dlg.m_hWnd);
}

TEST(MemoryException, AFailingAllocationThrowsIt) {
    AfxInstallNewHandler();
    bool bThrown = false;
    try {
        // More than any machine has: the allocation cannot succeed.
        std::vector<char> huge(static_cast<size_t>(1) << 62);
        huge[0] = 1;
    } catch (const CMemoryException&) {
        bThrown = true;
    }
    EXPECT_TRUE(bThrown);
}

} // namespace
