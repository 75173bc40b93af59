// The main dialog as it stands on screen: read back from the live window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "resource.h"
#include "support/dialog_state.h"
#include "support/pixels.h"
#include "support/saved_win_ini.h"
#include "support/test_paths.h"
#include "support/ui_app.h"

namespace {

struct ControlRow {
    const char* pszClass;
    int nID;
    LONG lStyle;
    RECT rcDialogUnits; // left, top, width, height
    const char* pszText;
};

// The template, control by control, in tab and drawing order. Styles are
// compared whole, so no push button may be a default push button.
const ControlRow kControls[] = {
    {"Static", IDC_LISTFRAME, 0x50000007, {5, 9, 171, 130}, ""},
    {"Button", IDOK, 0x50010000, {185, 40, 70, 14}, "&Run"},
    {"Button", IDC_OPEN, 0x50010000, {185, 6, 70, 14}, "&Open..."},
    {"Button", IDC_SAVEAS, 0x50010000, {185, 23, 70, 14}, "&Save as..."},
    {"Button", IDC_ADD, 0x50010000, {185, 57, 70, 14}, "&Add..."},
    {"Button", IDC_DELETE, 0x50010000, {185, 74, 70, 14}, "&Delete"},
    {"Button", IDC_HELP, 0x50010000, {185, 91, 70, 14}, "&Help"},
    {"Button", IDC_ABOUT, 0x50010000, {185, 108, 70, 14}, "A&bout..."},
    {"Button", IDCANCEL, 0x50010000, {185, 125, 70, 14}, "&Quit"},
    {"ListBox", IDC_PROGRAMS, 0x50A11051, {10, 20, 158, 118}, ""},
    {"Static", IDC_LISTLABEL, 0x50000000, {11, 6, 66, 8}, "Programs to launch:"},
    {"Static", IDC_TITLE, 0x50020000, {5, 153, 47, 8}, "Quenzar!"},
    {"Static", IDC_APPICON, 0x50000003, {237, 143, 18, 20}, ""},
    {"Button", IDC_QUITAFTERRUN, 0x50010003, {5, 142, 152, 10}, "Quit after opening the programs"},
};

std::string ClassOf(HWND hWnd) {
    char szClass[64] = {};
    ::GetClassNameA(hWnd, szClass, sizeof szClass);
    return szClass;
}

std::string TextOf(HWND hWnd) {
    char szText[256] = {};
    ::GetWindowTextA(hWnd, szText, sizeof szText);
    return szText;
}

// The control's rectangle in the dialog's client coordinates.
RECT ClientRectOf(HWND hDialog, HWND hControl) {
    RECT rc;
    ::GetWindowRect(hControl, &rc);
    ::MapWindowPoints(nullptr, hDialog, reinterpret_cast<POINT*>(&rc), 2);
    return rc;
}

// Dialog units to pixels as the dialog manager places a control: the
// position and the size are each converted on their own.
RECT PixelsOf(HWND hDialog, const RECT& rcUnits) {
    RECT rcPosition = {rcUnits.left, rcUnits.top, 0, 0};
    RECT rcSize = {0, 0, rcUnits.right, rcUnits.bottom};
    ::MapDialogRect(hDialog, &rcPosition);
    ::MapDialogRect(hDialog, &rcSize);
    return {rcPosition.left, rcPosition.top, rcPosition.left + rcSize.right,
            rcPosition.top + rcSize.bottom};
}

class MainDialogTemplate : public ::testing::Test {
protected:
    void SetUp() override { m_hDialog = StartProgram().m_hWnd; }
    testing_support::SavedWinIni m_winIni;
    testing_support::SavedListFileType m_listFileType;
    HWND m_hDialog = nullptr;
};

TEST_F(MainDialogTemplate, WindowHasTheTemplateStyleCaptionFontAndSize) {
    ASSERT_NE(m_hDialog, nullptr);
    LONG lStyle = ::GetWindowLongA(m_hDialog, GWL_STYLE);
    const LONG kWanted = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    EXPECT_EQ(lStyle & kWanted, kWanted);
    EXPECT_EQ(lStyle & (WS_MAXIMIZEBOX | WS_THICKFRAME | WS_CHILD), 0);
    EXPECT_EQ(::GetParent(m_hDialog), nullptr);
    EXPECT_EQ(::GetMenu(m_hDialog), nullptr);
    EXPECT_EQ(ClassOf(m_hDialog), "#32770");
    EXPECT_EQ(TextOf(m_hDialog), "Quenzar!");

    HFONT hFont = reinterpret_cast<HFONT>(::SendMessageA(m_hDialog, WM_GETFONT, 0, 0));
    ASSERT_NE(hFont, nullptr);
    LOGFONTA lf = {};
    ::GetObjectA(hFont, sizeof lf, &lf);
    // The system's dialog face, which the system links fonts of other
    // scripts to.
    EXPECT_EQ(lStyle & DS_SHELLFONT, DS_SHELLFONT);
    EXPECT_STREQ(lf.lfFaceName, "MS Shell Dlg");
    HDC hdc = ::GetDC(m_hDialog);
    int nPoints = ::MulDiv(lf.lfHeight < 0 ? -lf.lfHeight : lf.lfHeight, 72,
                           ::GetDeviceCaps(hdc, LOGPIXELSY));
    ::ReleaseDC(m_hDialog, hdc);
    EXPECT_EQ(nPoints, 8);

    RECT rcClient;
    ::GetClientRect(m_hDialog, &rcClient);
    RECT rcWanted = PixelsOf(m_hDialog, {0, 0, 261, 166});
    EXPECT_EQ(rcClient.right, rcWanted.right);
    EXPECT_EQ(rcClient.bottom, rcWanted.bottom);
}

TEST_F(MainDialogTemplate, ControlsStandInTemplateOrderWithTheirStylesTextsAndRectangles) {
    std::vector<HWND> children;
    for (HWND hChild = ::GetWindow(m_hDialog, GW_CHILD); hChild != nullptr;
         hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
        children.push_back(hChild);
    }
    ASSERT_EQ(children.size(), std::size(kControls));

    for (size_t i = 0; i < children.size(); ++i) {
        const ControlRow& row = kControls[i];
        HWND hControl = children[i];
        SCOPED_TRACE("control " + std::to_string(row.nID));
        EXPECT_EQ(::GetDlgCtrlID(hControl), row.nID);
        EXPECT_EQ(ClassOf(hControl), row.pszClass);

        LONG lStyle = ::GetWindowLongA(hControl, GWL_STYLE);
        LONG lExStyle = ::GetWindowLongA(hControl, GWL_EXSTYLE);
        LONG lWanted = row.lStyle;
        if (lWanted & WS_BORDER) {
            // A bordered control of a dialog gets the sunken client edge instead.
            lWanted &= ~WS_BORDER;
            EXPECT_NE(lExStyle & WS_EX_CLIENTEDGE, 0);
        }
        EXPECT_EQ(lStyle & ~WS_BORDER, lWanted) << std::hex << lStyle;

        if (row.nID != IDC_APPICON) {
            EXPECT_EQ(TextOf(hControl), row.pszText);
        }

        RECT rcActual = ClientRectOf(m_hDialog, hControl);
        RECT rcWanted = PixelsOf(m_hDialog, row.rcDialogUnits);
        EXPECT_EQ(rcActual.left, rcWanted.left);
        EXPECT_EQ(rcActual.top, rcWanted.top);
        if (row.nID == IDC_APPICON) {
            // An icon static takes the size of its icon.
            EXPECT_EQ(rcActual.right - rcActual.left, ::GetSystemMetrics(SM_CXICON));
            EXPECT_EQ(rcActual.bottom - rcActual.top, ::GetSystemMetrics(SM_CYICON));
            continue;
        }
        EXPECT_EQ(rcActual.right, rcWanted.right);
        if (row.nID == IDC_PROGRAMS) {
            // A list box shrinks to a whole number of items.
            int nItemHeight = static_cast<int>(::SendMessageA(hControl, LB_GETITEMHEIGHT, 0, 0));
            EXPECT_LE(rcActual.bottom, rcWanted.bottom);
            EXPECT_GT(rcActual.bottom + nItemHeight + 2 * ::GetSystemMetrics(SM_CYEDGE),
                      rcWanted.bottom);
        } else {
            EXPECT_EQ(rcActual.bottom, rcWanted.bottom);
        }
    }
}

// The scale the dialog is drawn at: the one asked for by the display-scale
// test that started this process, else whatever the display has.
TEST_F(MainDialogTemplate, RunsAtTheScaleOfTheDisplay) {
    char szExpected[16] = {};
    if (::GetEnvironmentVariableA("QUENZAR_EXPECTED_DPI", szExpected, sizeof szExpected) == 0) {
        GTEST_SKIP() << "started at the display's own scale";
    }
    HDC hdc = ::GetDC(m_hDialog);
    EXPECT_EQ(::GetDeviceCaps(hdc, LOGPIXELSY), std::atoi(szExpected));
    ::ReleaseDC(m_hDialog, hdc);
}

// At any scale the window lies whole on the screen, every control inside
// the client area, and every text fits its control: nothing is cut.
TEST_F(MainDialogTemplate, WindowIsWholeAndNoTextIsCut) {
    RECT rcWindow;
    ::GetWindowRect(m_hDialog, &rcWindow);
    EXPECT_GE(rcWindow.left, 0);
    EXPECT_GE(rcWindow.top, 0);
    EXPECT_LE(rcWindow.right, ::GetSystemMetrics(SM_CXSCREEN));
    EXPECT_LE(rcWindow.bottom, ::GetSystemMetrics(SM_CYSCREEN));

    RECT rcClient;
    ::GetClientRect(m_hDialog, &rcClient);
    HDC hdc = ::GetDC(m_hDialog);
    HGDIOBJ hOldFont =
        ::SelectObject(hdc, reinterpret_cast<HFONT>(::SendMessageA(m_hDialog, WM_GETFONT, 0, 0)));
    // A check box's text starts after its box and a gap.
    RECT rcCheckBox = PixelsOf(m_hDialog, {0, 0, 12, 0});
    for (const ControlRow& row : kControls) {
        SCOPED_TRACE("control " + std::to_string(row.nID));
        HWND hControl = ::GetDlgItem(m_hDialog, row.nID);
        RECT rc = ClientRectOf(m_hDialog, hControl);
        EXPECT_GE(rc.left, 0);
        EXPECT_GE(rc.top, 0);
        EXPECT_LE(rc.right, rcClient.right);
        EXPECT_LE(rc.bottom, rcClient.bottom);
        std::string text;
        for (const char* p = row.pszText; *p != '\0'; ++p) {
            if (*p != '&') {
                text += *p;
            }
        }
        if (text.empty() || row.nID == IDC_APPICON) {
            continue;
        }
        SIZE size = {};
        ::GetTextExtentPoint32A(hdc, text.c_str(), static_cast<int>(text.size()), &size);
        int nRoom = rc.right - rc.left;
        if (row.nID == IDC_QUITAFTERRUN) {
            nRoom -= rcCheckBox.right;
        } else if (std::string(row.pszClass) == "Button") {
            nRoom -= 2 * ::GetSystemMetrics(SM_CXEDGE) + 2; // the button's edge and focus frame
        }
        EXPECT_LE(size.cx, nRoom) << '"' << text << "\" is " << size.cx << " pixels wide";
        EXPECT_LE(size.cy, rc.bottom - rc.top) << '"' << text << '"';
    }
    ::SelectObject(hdc, hOldFont);
    ::ReleaseDC(m_hDialog, hdc);
}

TEST_F(MainDialogTemplate, ShowsTheProgramIconInTheCornerAndOnTheWindowClass) {
    HICON hIcon = ::LoadIconA(::GetModuleHandleA(nullptr), "ApplIcon");
    ASSERT_NE(hIcon, nullptr);
    EXPECT_EQ(reinterpret_cast<HICON>(::GetClassLongPtrA(m_hDialog, GCLP_HICON)), hIcon);
    HWND hStatic = ::GetDlgItem(m_hDialog, IDC_APPICON);
    EXPECT_NE(::SendMessageA(hStatic, STM_GETICON, 0, 0), 0);
}

TEST_F(MainDialogTemplate, BackgroundIsButtonFace) {
    ::UpdateWindow(m_hDialog);
    HDC hdc = ::GetDC(m_hDialog);
    // A point between the frame and the check box: dialog background only.
    RECT rc = PixelsOf(m_hDialog, {180, 150, 1, 1});
    COLORREF color = ::GetPixel(hdc, rc.left, rc.top);
    ::ReleaseDC(m_hDialog, hdc);
    EXPECT_EQ(color, ::GetSysColor(COLOR_BTNFACE));
}

// At any scale a row of the list is as tall as the small icon of that
// scale (16 pixels at 96 DPI, 24 at 144) and as the text, and shows an
// entry's icon at exactly that size: a program's own icon drawn sharp, not
// a smaller one stretched.
TEST_F(MainDialogTemplate, RowsHoldTheSmallIconOfTheScaleDrawnSharp) {
    HWND hList = ::GetDlgItem(m_hDialog, IDC_PROGRAMS);
    HDC hdc = ::GetDC(m_hDialog);
    const int nDpi = ::GetDeviceCaps(hdc, LOGPIXELSY);
    HGDIOBJ hOldFont =
        ::SelectObject(hdc, reinterpret_cast<HFONT>(::SendMessageA(hList, WM_GETFONT, 0, 0)));
    TEXTMETRICA metrics = {};
    ::GetTextMetricsA(hdc, &metrics);
    ::SelectObject(hdc, hOldFont);
    ::ReleaseDC(m_hDialog, hdc);
    const int nIconSize = ::MulDiv(16, nDpi, 96);
    const int nRowHeight = static_cast<int>(::SendMessageA(hList, LB_GETITEMHEIGHT, 0, 0));
    EXPECT_GE(nRowHeight, nIconSize);
    EXPECT_GE(nRowHeight, metrics.tmHeight);
    EXPECT_LE(nRowHeight, std::max(nIconSize, static_cast<int>(metrics.tmHeight)) + nDpi / 24)
        << "rows taller than they need";

    CLauncherDlg& dlg = *static_cast<CLauncherDlg*>(TestApp().m_pMainWnd);
    const std::string program = testing_support::ProgramFile("quenzar.exe");
    ASSERT_TRUE(dlg.m_launchList.Load({CLaunchEntry{CString(program.c_str())}}));
    testing_support::PumpUntilRowIconsShown(dlg, 20000);
    ASSERT_NE(dlg.m_launchList.LookOf(0).pIcon, nullptr) << "the icon did not come";
    RECT rcClient;
    ::GetClientRect(hList, &rcClient);
    std::vector<DWORD> row =
        testing_support::DrawnPixels(rcClient.right / 2, nRowHeight, 0, [&](HDC hdcRow) {
            ::SendMessageA(hList, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(hdcRow), PRF_CLIENT);
        });
    HICON hIcon = nullptr;
    UINT nId = 0;
    ASSERT_EQ(::PrivateExtractIconsA(program.c_str(), 0, nIconSize, nIconSize, &hIcon, &nId, 1, 0),
              1u);
    EXPECT_GE(testing_support::BestIconMatch(row, rcClient.right / 2, nRowHeight, hIcon, nIconSize),
              0.95);
    ::DestroyIcon(hIcon);
}

} // namespace
