// Help and About in the running dialog: the About box as it is shown, the
// ways it closes, and Help with and without the help file; neither changes
// anything.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "dialog/help_path.h"
#include "framework/cfile.h"
#include "resource.h"
#include "support/box_responder.h"
#include "support/dialog_state.h"
#include "support/help_viewer.h"
#include "support/key_input.h"
#include "support/program_files.h"
#include "support/saved_win_ini.h"
#include "support/test_paths.h"
#include "support/ui_app.h"
#include "support/window_text.h"
#include "support/windows_help_stand_in.h"

using namespace testing_support;

namespace {

const char kAboutCaption[] = "About Quenzar!...";

// Everything Help and About must leave as it was.
struct ProgramState {
    std::vector<std::string> entries;
    int nSelection = -1;
    std::string fileName;
    BOOL bModified = 0;
    std::string filter;
    LRESULT nCheck = 0;
    std::string winIni;
    std::string settings;
    std::vector<std::string> programDirectory;

    bool operator==(const ProgramState& other) const {
        return entries == other.entries && nSelection == other.nSelection &&
               fileName == other.fileName && bModified == other.bModified &&
               filter == other.filter && nCheck == other.nCheck && winIni == other.winIni &&
               settings == other.settings && programDirectory == other.programDirectory;
    }
};

ProgramState ReadState(const CLauncherDlg& dlg) {
    ProgramState state;
    state.entries = ListBoxEntries(dlg.ProgramList().m_hWnd);
    state.nSelection = dlg.ProgramList().GetCurSel();
    state.fileName = dlg.m_strFileName.str();
    state.bModified = dlg.m_bModified;
    state.filter = dlg.m_strFilter.str();
    state.nCheck = dlg.GetDlgItem(IDC_QUITAFTERRUN).SendMessage(BM_GETCHECK);
    state.winIni = ReadFileBytes(WinIniPath());
    state.settings = ReadFileBytes(WindowsFile("QNZAR.INI"));
    state.programDirectory = ListDirectory(ProgramDirectory());
    return state;
}

// A changed list with a selection, a file name, a filter and the check box
// set: the state a save prompt would be asked about.
void MakeChangedList(CLauncherDlg& dlg) {
    SetList(dlg, {"c:\\windows\\notepad.exe", "", "c:\\Letters\\Todo.TXT"});
    dlg.ProgramList().SetCurSel(1);
    dlg.m_strFileName = "c:\\lists\\work.qzr";
    dlg.m_strFilter = "Programs|*.exe||";
    dlg.m_bModified = 1;
    dlg.GetDlgItem(IDC_QUITAFTERRUN).SendMessage(BM_SETCHECK, 1);
}

// The About box of this thread, when it is shown.
HWND FindAboutBox() {
    HWND found = nullptr;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM param) -> BOOL {
            if (IsWindowVisible(window) && WindowText(window) == kAboutCaption) {
                *reinterpret_cast<HWND*>(param) = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

// Runs an action on the About box while it is open: a timer, which the box's
// own modal loop dispatches, finds the box and hands it over. A box still
// open ten seconds after the action is ended, so that a test never hangs.
class WhileAboutOpen {
public:
    explicit WhileAboutOpen(std::function<void(HWND)> act) : m_act(std::move(act)) {
        s_pActive = this;
        m_nTimer = SetTimer(nullptr, 0, 20, Tick);
    }
    ~WhileAboutOpen() {
        KillTimer(nullptr, m_nTimer);
        s_pActive = nullptr;
    }
    int TimesSeen() const { return m_nSeen; }
    bool Stuck() const { return m_bStuck; }

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        WhileAboutOpen* self = s_pActive;
        HWND box = FindAboutBox();
        if (self == nullptr || box == nullptr) {
            return;
        }
        if (box != self->m_hBox) {
            self->m_hBox = box;
            self->m_dwActed = GetTickCount();
            ++self->m_nSeen;
            self->m_act(box);
            // From now on only a slow check that the box has closed.
            SetTimer(nullptr, self->m_nTimer, 1000, Tick);
        } else if (GetTickCount() - self->m_dwActed > 10000) {
            self->m_bStuck = true;
            EndDialog(box, IDABORT);
        }
    }

    static WhileAboutOpen* s_pActive;
    std::function<void(HWND)> m_act;
    UINT_PTR m_nTimer = 0;
    HWND m_hBox = nullptr;
    DWORD m_dwActed = 0;
    int m_nSeen = 0;
    bool m_bStuck = false;
};

WhileAboutOpen* WhileAboutOpen::s_pActive = nullptr;

void SendKey(WORD key) {
    INPUT inputs[2] = {};
    for (INPUT& input : inputs) {
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = key;
        input.ki.wScan = static_cast<WORD>(MapVirtualKeyA(key, MAPVK_VK_TO_VSC));
    }
    inputs[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, inputs, sizeof(INPUT));
}

// A template rectangle in pixels, each value scaled as the dialog manager
// scales it: position in left/top, size in right/bottom.
RECT DialogUnits(HWND box, int x, int y, int cx, int cy) {
    RECT rect{x, y, cx, cy};
    MapDialogRect(box, &rect);
    return rect;
}

// Position and size of a control in its dialog's client area, in the same form.
RECT PlaceOf(HWND child, HWND box) {
    RECT rect{};
    GetWindowRect(child, &rect);
    MapWindowPoints(nullptr, box, reinterpret_cast<POINT*>(&rect), 2);
    return RECT{rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

std::string Describe(const RECT& place) {
    return std::to_string(place.left) + "," + std::to_string(place.top) + " " +
           std::to_string(place.right) + "x" + std::to_string(place.bottom);
}

// What the open About box shows, checked against its template.
void CheckAboutBox(HWND box, HWND hMain) {
    EXPECT_EQ(WindowText(box), kAboutCaption);
    EXPECT_EQ(GetWindow(box, GW_OWNER), hMain);
    EXPECT_FALSE(IsWindowEnabled(hMain)) << "the main dialog takes input while About is open";
    LONG style = GetWindowLongA(box, GWL_STYLE);
    EXPECT_EQ(style & 0x00C80080, 0x00C80080) << std::hex << style;
    EXPECT_EQ(style & (WS_CHILD | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME), 0)
        << std::hex << style;
    EXPECT_TRUE(GetWindowLongA(box, GWL_EXSTYLE) & WS_EX_DLGMODALFRAME);
    EXPECT_EQ(SendMessageA(box, WM_GETFONT, 0, 0), 0) << "not the system font";
    EXPECT_EQ(SendMessageA(box, DM_GETDEFID, 0, 0), MAKELRESULT(IDOK, DC_HASDEFID));
    EXPECT_EQ(GetFocus(), GetDlgItem(box, IDOK));

    // The client area at 22,17 dialog units from the main dialog's client
    // area, 144 x 75 in size.
    RECT expected = DialogUnits(box, 22, 17, 144, 75);
    RECT client{};
    GetClientRect(box, &client);
    POINT boxOrigin{0, 0}, mainOrigin{0, 0};
    ClientToScreen(box, &boxOrigin);
    ClientToScreen(hMain, &mainOrigin);
    RECT actual{boxOrigin.x - mainOrigin.x, boxOrigin.y - mainOrigin.y, client.right,
                client.bottom};
    EXPECT_EQ(Describe(actual), Describe(expected));

    struct Row {
        const char* pszClass;
        int nID;
        LONG style;
        int x, y, cx, cy;
        const char* pszText;
    };
    const Row kControls[] = {
        {"Static", IDC_ABOUTFRAME, 0x50000007, 3, 6, 138, 51, ""},
        {"Static", -1, 0x50020000, 7, 2, 65, 8, "Programs Launcher"},
        {"Static", -1, 0x50020000, 6, 13, 106, 12, "Release 1.2 Beta July,4 1993"},
        {"Static", -1, 0x50020000, 6, 37, 104, 17,
         "Starts a whole list of programs with one press."},
        {"Button", IDOK, 0x50030001, 57, 60, 32, 13, "OK"},
        {"Static", -1, 0x50000003, 121, 11, 16, 16, nullptr},
    };
    HWND child = GetWindow(box, GW_CHILD);
    for (const Row& row : kControls) {
        SCOPED_TRACE(row.pszText != nullptr ? row.pszText : "icon");
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(ClassName(child), row.pszClass);
        EXPECT_EQ(GetDlgCtrlID(child) & 0xFFFF, row.nID & 0xFFFF);
        EXPECT_EQ(GetWindowLongA(child, GWL_STYLE), row.style);
        RECT expected = DialogUnits(box, row.x, row.y, row.cx, row.cy);
        RECT actual = PlaceOf(child, box);
        if (row.pszText != nullptr) {
            EXPECT_EQ(WindowText(child), row.pszText);
            EXPECT_EQ(Describe(actual), Describe(expected));
        } else {
            // An icon static takes the size of its icon, the program's own.
            HICON hIcon = reinterpret_cast<HICON>(SendMessageA(child, STM_GETICON, 0, 0));
            EXPECT_NE(hIcon, nullptr);
            expected.right = GetSystemMetrics(SM_CXICON);
            expected.bottom = GetSystemMetrics(SM_CYICON);
            EXPECT_EQ(Describe(actual), Describe(expected));
        }
        child = GetWindow(child, GW_HWNDNEXT);
    }
    EXPECT_EQ(child, nullptr) << "more controls than the template's";
}

class InfoCommands : public ::testing::Test {
protected:
    void SetUp() override {
        EndViewers();
        m_pDlg = &StartProgram();
        // A box opened by a window in the background is not activated, and
        // the responder meets boxes as they are activated.
        ASSERT_TRUE(BringToFront(m_pDlg->m_hWnd));
        MakeChangedList(*m_pDlg);
        m_before = ReadState(*m_pDlg);
    }
    void TearDown() override { EndViewers(); }
    void ExpectUnchanged() {
        EXPECT_TRUE(IsWindowEnabled(m_pDlg->m_hWnd));
        EXPECT_TRUE(ReadState(*m_pDlg) == m_before) << "Help or About changed the state";
    }

    SavedFile m_settings{WindowsFile("QNZAR.INI")};
    SavedWinIni m_winIni;
    SavedListFileType m_listFileType;
    CLauncherDlg* m_pDlg = nullptr;
    ProgramState m_before;
};

TEST_F(InfoCommands, AboutShowsItsTemplateModallyAndEveryWayOutClosesIt) {
    enum class Way { OkButton, Enter, Escape, Close };
    const struct {
        const char* pszName;
        Way way;
    } kWays[] = {{"OK", Way::OkButton},
                 {"Enter", Way::Enter},
                 {"Escape", Way::Escape},
                 {"Close", Way::Close}};
    HWND hMain = m_pDlg->m_hWnd;
    for (const auto& row : kWays) {
        SCOPED_TRACE(row.pszName);
        WhileAboutOpen visit([&](HWND box) {
            CheckAboutBox(box, hMain);
            EXPECT_EQ(GetForegroundWindow(), box);
            switch (row.way) {
            case Way::OkButton:
                PostMessageA(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
                break;
            case Way::Enter:
                SendKey(VK_RETURN);
                break;
            case Way::Escape:
                SendKey(VK_ESCAPE);
                break;
            case Way::Close:
                PostMessageA(box, WM_SYSCOMMAND, SC_CLOSE, 0);
                break;
            }
        });
        ::SendMessageA(hMain, WM_COMMAND, MAKEWPARAM(IDC_ABOUT, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(hMain, IDC_ABOUT)));
        EXPECT_EQ(visit.TimesSeen(), 1);
        EXPECT_FALSE(visit.Stuck()) << "the About box did not close";
        EXPECT_EQ(FindAboutBox(), nullptr);
        ExpectUnchanged();
    }
}

TEST_F(InfoCommands, AltBOpensAbout) {
    HWND hMain = m_pDlg->m_hWnd;
    WhileAboutOpen visit([&](HWND box) {
        EXPECT_EQ(GetWindow(box, GW_OWNER), hMain);
        PostMessageA(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
    });
    PressKey('B', kAlt);
    EXPECT_EQ(visit.TimesSeen(), 1);
    EXPECT_EQ(FindAboutBox(), nullptr);
    ExpectUnchanged();
}

TEST_F(InfoCommands, AboutIsAnsweredAsADialogOfItsOwn) {
    // The box as the shared responder sees it: a dialog with its caption.
    BoxResponder responder;
    responder.ExpectDialog(std::string(kAboutCaption), Answer::Escape);
    responder.ExpectDialog(std::string(kAboutCaption), Answer::Ok);
    responder.RunCommand(m_pDlg->m_hWnd, IDC_ABOUT);
    responder.RunCommand(m_pDlg->m_hWnd, IDC_ABOUT);
    EXPECT_TRUE(responder.Done());
    ExpectUnchanged();
}

TEST_F(InfoCommands, HelpPathIsTheHelpFileBesideTheProgram) {
    EXPECT_EQ(HelpFilePath().str(), ProgramFile("QNZAR_10.HLP"));
    EXPECT_TRUE(CFile::IsExistingFile(HelpFilePath()));
}

TEST_F(InfoCommands, HelpOpensTheHelpFileWhateverTheCurrentDirectory) {
    TempDir elsewhere;
    ASSERT_TRUE(SetCurrentDirectoryA(elsewhere.Path().c_str()));
    BoxResponder responder; // no box of ours is expected
    responder.RunCommand(m_pDlg->m_hWnd, IDC_HELP);
    SetCurrentDirectoryA(ProgramDirectory().c_str());
    HWND viewer = WaitForViewerWindow();
    ASSERT_NE(viewer, nullptr) << "no Windows Help window";
    EXPECT_TRUE(WaitForPageTitle(viewer, "Contents")) << ViewerPageTitle(viewer);
    EXPECT_TRUE(ViewerBoxes(viewer).empty());
    PumpMessages();
    EXPECT_TRUE(responder.Done());
    ExpectUnchanged();
}

// What Windows Help is asked for, as its window receives the request: the
// contents of the help file beside the program, for the main dialog, once
// for each press.
TEST_F(InfoCommands, HelpAsksWindowsHelpForTheContentsOfTheHelpFile) {
    WindowsHelpStandIn viewer;
    BoxResponder responder; // no box of ours is expected
    responder.RunCommand(m_pDlg->m_hWnd, IDC_HELP);
    responder.RunCommand(m_pDlg->m_hWnd, IDC_HELP);
    ASSERT_EQ(viewer.Requests().size(), 2u);
    for (const HelpRequest& request : viewer.Requests()) {
        EXPECT_EQ(request.command, static_cast<unsigned>(HELP_CONTENTS));
        EXPECT_EQ(request.data, 0u);
        EXPECT_EQ(request.caller, m_pDlg->m_hWnd);
        EXPECT_EQ(request.file, ProgramFile("QNZAR_10.HLP"));
    }
    EXPECT_TRUE(ViewerWindows().empty()) << "a viewer was started beside the stand-in";
    EXPECT_TRUE(responder.Done());
    ExpectUnchanged();
}

// When the help file is missing, Windows Help is not asked: it would ask
// where the file is, and the dialog would wait for that answer.
TEST_F(InfoCommands, HelpWithoutTheHelpFileShowsNothingAndReturnsAtOnce) {
    TempDir programDir;
    std::string appPath = programDir.File("quenzar.exe");
    const char* pszSavedName = TestApp().m_pszAppName;
    TestApp().m_pszAppName = appPath.c_str();
    EXPECT_EQ(HelpFilePath().str(), programDir.File("QNZAR_10.HLP"));

    // Should the command wait for Windows Help after all, the viewer is
    // ended after a while so that the test fails instead of hanging.
    std::atomic<bool> bReturned{false}, bViewerEnded{false};
    BoxResponder responder; // no box of ours is expected
    std::thread watchdog([&] {
        for (int i = 0; i < 150 && !bReturned; ++i) {
            Sleep(100);
        }
        if (!bReturned) {
            bViewerEnded = true;
            EndViewers();
        }
    });
    responder.RunCommand(m_pDlg->m_hWnd, IDC_HELP);
    bReturned = true;
    watchdog.join();
    TestApp().m_pszAppName = pszSavedName;

    EXPECT_FALSE(bViewerEnded) << "Help waited for Windows Help";
    PumpMessages(300, 2000);
    EXPECT_TRUE(ViewerWindows().empty()) << "Windows Help was started";
    EXPECT_TRUE(responder.Done());
    ExpectUnchanged();
}

} // namespace
