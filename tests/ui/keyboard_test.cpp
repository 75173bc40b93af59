// The main dialog's keyboard, driven with real key input.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "resource.h"
#include "support/box_responder.h"
#include "support/dialog_state.h"
#include "support/environment_variable.h"
#include "support/key_input.h"
#include "support/recorder_log.h"
#include "support/saved_win_ini.h"
#include "support/test_paths.h"
#include "support/ui_app.h"

using namespace testing_support;

namespace {

// Records the commands and close requests that reach the dialog and keeps
// them from running, so only the keyboard's own rules are under test.
class CommandRecorder {
public:
    explicit CommandRecorder(HWND hDialog) : m_hDialog(hDialog) {
        s_pActive = this;
        m_pfnOriginal = reinterpret_cast<WNDPROC>(
            ::SetWindowLongPtrA(hDialog, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Proc)));
    }
    ~CommandRecorder() {
        ::SetWindowLongPtrA(m_hDialog, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnOriginal));
        s_pActive = nullptr;
    }

    // Commands as "id" and close requests as "close", in arrival order.
    std::vector<std::string> Take() {
        std::vector<std::string> taken;
        taken.swap(m_events);
        return taken;
    }

private:
    static LRESULT CALLBACK Proc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
        CommandRecorder* self = s_pActive;
        if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED && lParam != 0) {
            // Clicks of the dialog's own buttons (the check box's too).
            self->m_events.push_back(std::to_string(LOWORD(wParam)));
            return 0;
        }
        if (message == WM_COMMAND && HIWORD(wParam) == 0 && lParam == 0) {
            // Commands the dialog manager sends for Enter and Escape.
            self->m_events.push_back(std::to_string(LOWORD(wParam)));
            return 0;
        }
        if (message == WM_CLOSE) {
            self->m_events.push_back("close");
            return 0;
        }
        return ::CallWindowProcA(self->m_pfnOriginal, hWnd, message, wParam, lParam);
    }

    static CommandRecorder* s_pActive;
    HWND m_hDialog;
    WNDPROC m_pfnOriginal = nullptr;
    std::vector<std::string> m_events;
};

CommandRecorder* CommandRecorder::s_pActive = nullptr;

// The launch log's block for an entry that started.
std::string LogBlock(const std::string& commandLine) {
    return "Launching : " + commandLine + ", Return value is : 33 (OK if above 32)\r\n\r\n";
}

// The command lines the recorder logged, in the order the copies started,
// once it has logged n of them (or the time is up).
Entries StartedCommandLines(const std::string& recorderLog, size_t n) {
    std::vector<RecordedStart> starts;
    for (int i = 0; i < 1000 && (starts = ReadRecorderLog(recorderLog)).size() < n; ++i) {
        ::Sleep(20);
    }
    std::stable_sort(
        starts.begin(), starts.end(),
        [](const RecordedStart& a, const RecordedStart& b) { return a.created < b.created; });
    Entries commandLines;
    for (const RecordedStart& start : starts) {
        commandLines.push_back(start.commandLine);
    }
    return commandLines;
}

int FocusedId() {
    return ::GetDlgCtrlID(::GetFocus());
}

class Keyboard : public ::testing::Test {
protected:
    void SetUp() override {
        m_hDialog = StartProgram().m_hWnd;
        ASSERT_TRUE(BringToFront(m_hDialog));
        PumpMessages();
    }
    void FocusOn(int nID) {
        ::SendMessageA(m_hDialog, WM_NEXTDLGCTL,
                       reinterpret_cast<WPARAM>(::GetDlgItem(m_hDialog, nID)), TRUE);
        PumpMessages();
        ASSERT_EQ(FocusedId(), nID);
    }

    SavedFile m_settings{WindowsFile("QNZAR.INI")};
    SavedWinIni m_winIni;
    SavedListFileType m_listFileType;
    BoxResponder m_responder;
    HWND m_hDialog = nullptr;
};

TEST_F(Keyboard, TabWalksTheTabStopsInTemplateOrderAndShiftTabWalksBack) {
    const int kOrder[] = {IDC_OPEN,  IDC_SAVEAS, IDC_ADD,      IDC_DELETE,       IDC_HELP,
                          IDC_ABOUT, IDCANCEL,   IDC_PROGRAMS, IDC_QUITAFTERRUN, IDOK};
    ASSERT_EQ(FocusedId(), IDOK);
    for (int nID : kOrder) {
        PressKey(VK_TAB);
        EXPECT_EQ(FocusedId(), nID);
    }
    for (int i = static_cast<int>(std::size(kOrder)) - 2; i >= 0; --i) {
        PressKey(VK_TAB, kShift);
        EXPECT_EQ(FocusedId(), kOrder[i]);
    }
}

TEST_F(Keyboard, KeysSendTheCommandsOfTheirButtons) {
    struct Row {
        const char* pszName;
        int nFocus;
        WORD wKey;
        unsigned modifiers;
        const char* pszEvent;
    };
    const Row kRows[] = {
        {"Alt+R", IDC_PROGRAMS, 'R', kAlt, "1"},
        {"Alt+O", IDOK, 'O', kAlt, "601"},
        {"Alt+S", IDOK, 'S', kAlt, "602"},
        {"Alt+A", IDOK, 'A', kAlt, "603"},
        {"Alt+D", IDOK, 'D', kAlt, "604"},
        {"Alt+H", IDOK, 'H', kAlt, "605"},
        {"Alt+B", IDOK, 'B', kAlt, "606"},
        {"Alt+Q", IDOK, 'Q', kAlt, "2"},
        {"Enter on the list runs", IDC_PROGRAMS, VK_RETURN, kNoModifier, "1"},
        {"Enter on the check box runs", IDC_QUITAFTERRUN, VK_RETURN, kNoModifier, "1"},
        {"Enter on Run", IDOK, VK_RETURN, kNoModifier, "1"},
        {"Enter on Open presses Open", IDC_OPEN, VK_RETURN, kNoModifier, "601"},
        {"Enter on Delete presses Delete", IDC_DELETE, VK_RETURN, kNoModifier, "604"},
        {"Enter on Quit presses Quit", IDCANCEL, VK_RETURN, kNoModifier, "2"},
        {"Escape quits", IDC_PROGRAMS, VK_ESCAPE, kNoModifier, "2"},
        {"Escape on Open quits", IDC_OPEN, VK_ESCAPE, kNoModifier, "2"},
        {"Alt+F4 closes", IDOK, VK_F4, kAlt, "close"},
    };
    CommandRecorder recorder(m_hDialog);
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.pszName);
        FocusOn(row.nFocus);
        recorder.Take();
        PressKey(row.wKey, row.modifiers);
        EXPECT_EQ(recorder.Take(), std::vector<std::string>{row.pszEvent});
    }
}

// The Delete key on the list does what the Delete button does: the
// selected entry goes, after the save prompt while the list is changed; with
// Ctrl the whole list goes and is named "New.qzr"; with nothing selected it
// says so. Elsewhere in the dialog the key deletes nothing.
TEST_F(Keyboard, TheDeleteKeyOnTheListDoesWhatTheDeleteButtonDoes) {
    CLauncherDlg& dlg = *static_cast<CLauncherDlg*>(TestApp().m_pMainWnd);
    const char kName[] = "C:\\lists\\work.qzr";
    struct Row {
        const char* pszName;
        int nFocus;
        unsigned modifiers;
        int modified;
        int selection;
        bool prompt;  // the save prompt comes (answered No)
        bool noneBox; // "Delete... What?" comes
        DialogState after;
    };
    const Row kRows[] = {
        {"unchanged, selected",
         IDC_PROGRAMS,
         kNoModifier,
         0,
         1,
         false,
         false,
         {{"a", "c"}, kName, 1}},
        {"changed, selected: asks first",
         IDC_PROGRAMS,
         kNoModifier,
         1,
         0,
         true,
         false,
         {{"b", "c"}, kName, 1}},
        {"nothing selected",
         IDC_PROGRAMS,
         kNoModifier,
         0,
         -1,
         false,
         true,
         {{"a", "b", "c"}, kName, 0}},
        {"Ctrl clears the list", IDC_PROGRAMS, kControl, 0, 1, false, false, {{}, "New.qzr", 0}},
        {"Ctrl on a changed list asks first",
         IDC_PROGRAMS,
         kControl,
         1,
         -1,
         true,
         false,
         {{}, "New.qzr", 1}},
        {"on the Run button", IDOK, kNoModifier, 0, 1, false, false, {{"a", "b", "c"}, kName, 0}},
    };
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.pszName);
        SetList(dlg, {"a", "b", "c"}, row.modified);
        dlg.m_strFileName = kName;
        dlg.ProgramList().SetCurSel(row.selection);
        FocusOn(row.nFocus);
        if (row.prompt) {
            m_responder.ExpectMessageBox("The file was changed, would you like to save it?",
                                         std::string(kName), MB_YESNOCANCEL | MB_ICONEXCLAMATION,
                                         Answer::No);
        }
        if (row.noneBox) {
            m_responder.ExpectMessageBox("You must first select a program name to delete...",
                                         std::string("Delete... What?"), MB_OK | MB_ICONQUESTION,
                                         Answer::Ok);
        }
        PressKey(VK_DELETE, row.modifiers);
        EXPECT_TRUE(m_responder.Done());
        EXPECT_EQ(DialogState(dlg), row.after);
    }
}

// Enter presses the push button that has the focus, whether the focus came
// by Tab or by a click; on the list and on the check box it runs again.
TEST_F(Keyboard, EnterPressesTheFocusedPushButtonReachedByTabOrByAClick) {
    const int kButtons[] = {IDC_OPEN, IDC_SAVEAS, IDC_ADD,  IDC_DELETE,
                            IDC_HELP, IDC_ABOUT,  IDCANCEL, IDOK};
    CommandRecorder recorder(m_hDialog);
    FocusOn(IDOK);
    for (int nID : kButtons) {
        SCOPED_TRACE("by Tab to button " + std::to_string(nID));
        PressKey(VK_TAB);
        if (FocusedId() == IDC_PROGRAMS) {
            PressKey(VK_TAB);
            PressKey(VK_TAB);
        }
        ASSERT_EQ(FocusedId(), nID);
        recorder.Take();
        PressKey(VK_RETURN);
        EXPECT_EQ(recorder.Take(), std::vector<std::string>{std::to_string(nID)});
    }
    for (int nID : kButtons) {
        SCOPED_TRACE("after a click on button " + std::to_string(nID));
        FocusOn(IDC_PROGRAMS);
        recorder.Take();
        HWND hButton = ::GetDlgItem(m_hDialog, nID);
        ClickOn(hButton);
        ASSERT_EQ(FocusedId(), nID);
        EXPECT_EQ(recorder.Take(), std::vector<std::string>{std::to_string(nID)}) << "the click";
        PressKey(VK_RETURN);
        EXPECT_EQ(recorder.Take(), std::vector<std::string>{std::to_string(nID)});
        for (int nOther : {IDC_PROGRAMS, IDC_QUITAFTERRUN}) {
            SCOPED_TRACE("then Enter on " + std::to_string(nOther));
            FocusOn(nOther);
            recorder.Take();
            PressKey(VK_RETURN);
            EXPECT_EQ(recorder.Take(), std::vector<std::string>{"1"});
        }
    }
}

// After a click on Open... and its dialog the focus is back on Open...,
// and Enter opens again rather than running the list.
TEST_F(Keyboard, AfterOpenAndItsDialogEnterPressesOpenAgain) {
    FocusOn(IDC_PROGRAMS);
    m_responder.ExpectFileDialog(BoxKind::OpenDialog, std::nullopt, std::nullopt);
    ClickOn(::GetDlgItem(m_hDialog, IDC_OPEN));
    ASSERT_TRUE(m_responder.Done());
    ASSERT_TRUE(BringToFront(m_hDialog));
    PumpMessages();
    ASSERT_EQ(FocusedId(), IDC_OPEN);
    CommandRecorder recorder(m_hDialog);
    PressKey(VK_RETURN);
    EXPECT_EQ(recorder.Take(), std::vector<std::string>{std::to_string(IDC_OPEN)});
    FocusOn(IDC_PROGRAMS);
    PressKey(VK_RETURN);
    EXPECT_EQ(recorder.Take(), std::vector<std::string>{"1"});
}

TEST_F(Keyboard, EscapeAndAltF4QuitTheProgram) {
    for (WORD wKey : {VK_ESCAPE, VK_F4}) {
        SCOPED_TRACE(wKey);
        ResetQuitSeen();
        PumpResult result = PressKey(wKey, wKey == VK_F4 ? kAlt : kNoModifier);
        EXPECT_TRUE(result.quitSeen);
        EXPECT_EQ(result.exitCode, 0);
    }
    EXPECT_TRUE(m_responder.Done());
}

// Selecting, double-clicking an entry and clicking the check box start no
// entry and write no launch log; Enter on the list after them runs.
TEST_F(Keyboard, SelectingAnEntryOrTheCheckBoxStartsNothing) {
    TempDir dir;
    const std::string recorderLog = dir.File("recorder.log");
    ScopedEnvironmentVariable recorderLogVariable(kRecorderLogVariable, recorderLog.c_str());
    const std::string launchLog = ProgramFile("QNZAR_10.LOG");
    SavedFile keptLog(launchLog);
    DeletePath(launchLog);
    // The argument ends like a program, so each entry starts as it stands.
    const std::string recorder = ProgramFile("recorder.exe");
    const Entries entries = {recorder + " a.exe", recorder + " b.exe"};
    CLauncherDlg& dlg = *static_cast<CLauncherDlg*>(TestApp().m_pMainWnd);
    SetList(dlg, entries, 0);
    CListBox list = dlg.ProgramList();
    ResetQuitSeen();
    FocusOn(IDC_PROGRAMS);
    PressKey(VK_DOWN);
    PressKey(VK_DOWN);
    EXPECT_EQ(list.GetCurSel(), 1);
    ::SendMessageA(list.m_hWnd, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(5, 5));
    FocusOn(IDC_QUITAFTERRUN);
    PressKey(VK_SPACE);
    EXPECT_EQ(::SendDlgItemMessageA(m_hDialog, IDC_QUITAFTERRUN, BM_GETCHECK, 0, 0), 1);
    PumpMessages();
    EXPECT_FALSE(QuitSeenSoFar().quitSeen);
    EXPECT_FALSE(FileExists(launchLog)) << "Run ran";
    EXPECT_FALSE(FileExists(recorderLog)) << "an entry was started";
    EXPECT_EQ(DialogState(dlg), DialogState(entries, "New.qzr", 0));
    EXPECT_TRUE(m_responder.Seen().empty());

    // Enter on the list runs every entry, then quits as the box asks.
    FocusOn(IDC_PROGRAMS);
    PressKey(VK_RETURN);
    EXPECT_EQ(ReadExistingFile(launchLog), LogBlock(entries[0]) + LogBlock(entries[1]));
    EXPECT_EQ(StartedCommandLines(recorderLog, entries.size()), entries);
    EXPECT_TRUE(QuitSeenSoFar().quitSeen);
    EXPECT_TRUE(m_responder.Done());
}

} // namespace
