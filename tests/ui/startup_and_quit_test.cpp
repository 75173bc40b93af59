// Start-up state, the quit-after-run setting, the save prompt and Quit.
#include <gtest/gtest.h>

#include <string>

#include "resource.h"
#include "support/box_responder.h"
#include "support/dialog_state.h"
#include "support/pixels.h"
#include "support/saved_win_ini.h"
#include "support/test_paths.h"
#include "support/ui_app.h"

using namespace testing_support;

namespace {

// Drives the launcher dialog in the test process and checks its state, the settings file in the
// Windows directory and the quit it posts. Tests reach the dialog either through StartProgram,
// which runs the start-up with a command line and show command, or by constructing a CLauncherDlg
// directly when each row needs a new one. The settings file is put in its starting state before
// the dialog exists, because construction reads it. Expected boxes are queued on the responder
// before the command that raises them, and Done is checked afterwards. PostedQuit gives 0 after a
// quit and something else when the program goes on running.
const char kSettingsFile[] = "QNZAR.INI";
const char kChanged[] = "The file was changed, would you like to save it?";

// The same text serves as input for reading and as the exact bytes expected after a quit, so
// spacing, key case and CRLF line ends all count. SettingsBytes("1") gives
// "[PARAMETRES]\r\nQuit_after_Running=1\r\n".
std::string SettingsBytes(const char* pszValue) {
    return std::string("[PARAMETRES]\r\nQuit_after_Running=") + pszValue + "\r\n";
}

int CheckState(const CLauncherDlg& dlg) {
    return static_cast<int>(dlg.GetDlgItem(IDC_QUITAFTERRUN).SendMessage(BM_GETCHECK));
}

// Every test gets its own fixture object. Members are destroyed in reverse order, so the responder
// goes first and the settings file's guard last.
class ProgramStart : public ::testing::Test {
protected:
    SavedFile m_settings{WindowsFile(kSettingsFile)};
    SavedWinIni m_winIni;
    SavedListFileType m_listFileType;
    BoxResponder m_responder;
};

TEST_F(ProgramStart, ShowsAnEmptyUnmodifiedListNamedNewWithFocusOnRun) {
    // With no file there is no stored setting, so the clear check box below shows the default.
    DeletePath(WindowsFile(kSettingsFile));
    CLauncherDlg& dlg = StartProgram();
    EXPECT_EQ(dlg.ProgramList().GetCount(), 0);
    EXPECT_EQ(dlg.m_strFileName, "New.qzr");
    EXPECT_EQ(dlg.m_bModified, 0);
    EXPECT_EQ(CheckState(dlg), 0);
    EXPECT_EQ(::GetDlgCtrlID(::GetFocus()), IDOK);
    EXPECT_TRUE(::IsWindowVisible(dlg.m_hWnd));
    EXPECT_TRUE(m_responder.Done());
}

TEST_F(ProgramStart, MinimizedShowCommandShowsTheDialogMinimized) {
    // A minimized window still counts as visible to Windows, so both checks hold together; a
    // hidden window would fail the second.
    CLauncherDlg& dlg = StartProgram("", SW_SHOWMINNOACTIVE);
    EXPECT_TRUE(::IsIconic(dlg.m_hWnd));
    EXPECT_TRUE(::IsWindowVisible(dlg.m_hWnd));
}

// The check box shows the stored number as the check box takes it: any
// number but 0 checks it; text that is no number reads as 0.
TEST_F(ProgramStart, CheckBoxFollowsTheSettingsFileWhateverItHolds) {
    struct Row {
        const char* pszName;
        std::string bytes;
        int nChecked;
    };
    // The numbers cover more than 0 and 1: "2" must give plain checked (1), not the third state,
    // and digits too many for an integer must not end up as 0. The binary row passes its length
    // because its first byte is zero, which would otherwise end the string at once.
    const Row kRows[] = {
        {"one", SettingsBytes("1"), 1},
        {"zero", SettingsBytes("0"), 0},
        {"text", SettingsBytes("yes"), 0},
        {"empty", SettingsBytes(""), 0},
        {"other section", "[OTHER]\r\nQuit_after_Running=1\r\n", 0},
        {"large", SettingsBytes("99999999999999999999"), 1},
        {"negative", SettingsBytes("-1"), 1},
        {"two", SettingsBytes("2"), 1},
        {"overlong line", SettingsBytes(std::string(20000, '7').c_str()), 1},
        {"binary", std::string("\x00\xff\x1a[PARAMETRES\r\n=\r\n", 18), 0},
    };
    // One start reads the file once; each row gets a dialog of its own.
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.pszName);
        ASSERT_TRUE(WriteFileBytes(WindowsFile(kSettingsFile), row.bytes));
        // Construction alone must apply the setting, as no command runs before the check. The file
        // therefore has to be written first.
        CLauncherDlg dlg(TestApp());
        EXPECT_EQ(CheckState(dlg), row.nChecked);
        ::DestroyWindow(dlg.m_hWnd);
    }
}

// The small icon of the main window at the first time its caption is drawn
// (WM_NCPAINT or WM_NCACTIVATE), seen by a hook on this thread.
class FirstCaptionPaint {
public:
    FirstCaptionPaint() {
        // Set before the hook is installed, so the hook finds its object from the first message
        // on. A hook procedure gets no user pointer, hence the static, which allows one live
        // instance at a time.
        s_pThis = this;
        m_hHook = ::SetWindowsHookExA(WH_CALLWNDPROC, Hook, nullptr, ::GetCurrentThreadId());
    }
    ~FirstCaptionPaint() {
        ::UnhookWindowsHookEx(m_hHook);
        s_pThis = nullptr;
    }
    // A copy would unhook the same handle and clear the shared pointer a second time.
    FirstCaptionPaint(const FirstCaptionPaint&) = delete;
    FirstCaptionPaint& operator=(const FirstCaptionPaint&) = delete;

    bool Seen() const { return m_bSeen; }
    HICON Icon() const { return m_hIcon; }

private:
    // Windows calls this before the window procedure gets the message, so the icon read here is
    // the one in place before the caption is drawn.
    static LRESULT CALLBACK Hook(int nCode, WPARAM wParam, LPARAM lParam) {
        const auto* pMessage = reinterpret_cast<const CWPSTRUCT*>(lParam);
        char szCaption[16] = "";
        // The message is read only once nCode is HC_ACTION. GetParent also returns the owner of a
        // popup, so a box owned by the dialog is passed over. The 16-byte buffer cuts longer
        // captions to 15 characters, which cannot equal the 8 of "Quenzar!".
        if (nCode == HC_ACTION && s_pThis != nullptr && !s_pThis->m_bSeen &&
            (pMessage->message == WM_NCPAINT || pMessage->message == WM_NCACTIVATE) &&
            ::GetParent(pMessage->hwnd) == nullptr &&
            ::GetWindowTextA(pMessage->hwnd, szCaption, sizeof szCaption) > 0 &&
            std::string(szCaption) == "Quenzar!") {
            // Latched before WM_GETICON is sent, so nothing that happens during that call can
            // record a second paint.
            s_pThis->m_bSeen = true;
            s_pThis->m_hIcon =
                reinterpret_cast<HICON>(::SendMessageA(pMessage->hwnd, WM_GETICON, ICON_SMALL, 0));
        }
        return ::CallNextHookEx(nullptr, nCode, wParam, lParam);
    }

    static FirstCaptionPaint* s_pThis;
    HHOOK m_hHook = nullptr;
    bool m_bSeen = false;
    HICON m_hIcon = nullptr;
};

FirstCaptionPaint* FirstCaptionPaint::s_pThis = nullptr;

// The caption shows the program's icon from its first paint: also when the
// start-up's error box (a list on the command line that cannot be loaded)
// comes before the start-up has finished.
TEST_F(ProgramStart, CaptionHasTheProgramIconFromItsFirstPaint) {
    TempDir dir;
    const std::string path = dir.File("missing.qzr");
    // Must exist before StartProgram, which already draws the caption. The list file is never
    // created, so loading it fails and raises the box.
    FirstCaptionPaint firstPaint;
    m_responder.ExpectMessageBox("An error was reported, the file '" + path +
                                     "' was not opened, please try again.",
                                 std::nullopt, MB_OK | MB_ICONHAND, Answer::Ok);
    CLauncherDlg& dlg = StartProgram(path.c_str());
    ASSERT_TRUE(m_responder.Done());
    HICON hSmall = reinterpret_cast<HICON>(dlg.SendMessage(WM_GETICON, ICON_SMALL));
    // Tells "no paint seen" from "painted without an icon"; both leave Icon() null.
    ASSERT_TRUE(firstPaint.Seen());
    EXPECT_NE(firstPaint.Icon(), nullptr) << "the first paint had no icon of the program";
    EXPECT_EQ(firstPaint.Icon(), hSmall);
    EXPECT_EQ(reinterpret_cast<HICON>(dlg.SendMessage(WM_GETICON, ICON_BIG)),
              ::LoadIconA(::GetModuleHandleA(nullptr), "ApplIcon"));

    // The icon the first paint had shows the program's 16-pixel image.
    const int nSize = ::GetSystemMetrics(SM_CXSMICON);
    const std::vector<DWORD> drawn = DrawnPixels(nSize, nSize, 0, [&](HDC hdc) {
        ::DrawIconEx(hdc, 0, 0, firstPaint.Icon(), nSize, nSize, 0, nullptr, DI_NORMAL);
    });
    // Loaded without LR_SHARED, so this handle belongs to the test and is destroyed below.
    HICON hImage = static_cast<HICON>(
        ::LoadImageA(::GetModuleHandleA(nullptr), "ApplIcon", IMAGE_ICON, nSize, nSize, 0));
    EXPECT_GE(BestIconMatch(drawn, nSize, nSize, hImage, nSize), 0.99);
    ::DestroyIcon(hImage);
}

class Quit : public ProgramStart {
protected:
    // Runs after the fixture's members are built, so the guard on the settings file is in place
    // before the deletion. A settings file found later was written by the test's own quit.
    void SetUp() override { DeletePath(WindowsFile(kSettingsFile)); }
};

TEST_F(Quit, UnmodifiedListQuitsWithoutAQuestionAndStoresTheSetting) {
    struct Row {
        const char* pszName;
        bool bChecked;
        const char* pszStored;
    };
    // The second row starts from the "0" the first one stored, so its "1" shows that an existing
    // value is replaced.
    for (const Row& row : {Row{"clear", false, "0"}, Row{"set", true, "1"}}) {
        SCOPED_TRACE(row.pszName);
        CLauncherDlg dlg(TestApp());
        dlg.GetDlgItem(IDC_QUITAFTERRUN).SendMessage(BM_SETCHECK, row.bChecked ? 1 : 0);
        m_responder.RunCommand(dlg.m_hWnd, IDCANCEL);
        EXPECT_EQ(PostedQuit(), 0);
        EXPECT_EQ(ReadFileBytes(WindowsFile(kSettingsFile)), SettingsBytes(row.pszStored));
        ::DestroyWindow(dlg.m_hWnd);
    }
    EXPECT_TRUE(m_responder.Done());
}

TEST_F(Quit, CloseAndQuitButtonRunTheSameQuit) {
    CLauncherDlg& dlg = StartProgram();
    ::SendMessageA(dlg.m_hWnd, WM_CLOSE, 0, 0);
    EXPECT_EQ(PostedQuit(), 0);
    EXPECT_EQ(ReadFileBytes(WindowsFile(kSettingsFile)), SettingsBytes("0"));
    EXPECT_TRUE(::IsWindow(dlg.m_hWnd)); // the program never destroys its dialog
    EXPECT_TRUE(m_responder.Done());
}

TEST_F(Quit, ModifiedListAsksWithTheFileNameAsCaption) {
    struct Row {
        const char* pszName;
        Answer answer;
        bool bQuits;
    };
    const Row kRows[] = {
        {"No quits without saving", Answer::No, true},
        {"Cancel keeps running", Answer::Cancel, false},
        {"Escape keeps running", Answer::Escape, false},
        {"Close keeps running", Answer::Close, false},
    };
    // One dialog serves all the rows, since quitting leaves the window alive. The first row posts
    // a quit and the later ones expect none, so PostedQuit must not report the same quit twice.
    CLauncherDlg& dlg = StartProgram();
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.pszName);
        // Deleted for each row, so the bytes checked below come from this row's command and not
        // from an earlier one.
        DeletePath(WindowsFile(kSettingsFile));
        dlg.m_bModified = 1;
        m_responder.ExpectMessageBox(kChanged, "New.qzr", MB_YESNOCANCEL | MB_ICONEXCLAMATION,
                                     row.answer);
        m_responder.RunCommand(dlg.m_hWnd, IDCANCEL);
        EXPECT_EQ(PostedQuit() == 0, row.bQuits);
        // The setting is stored before the question, whatever the answer.
        EXPECT_EQ(ReadFileBytes(WindowsFile(kSettingsFile)), SettingsBytes("0"));
        EXPECT_EQ(dlg.m_bModified, 1);
        EXPECT_EQ(dlg.m_strFileName, "New.qzr");
        // Asserted before back() is used, which needs at least one box seen. Seen() keeps the
        // boxes of earlier rows, so the last is this row's.
        ASSERT_TRUE(m_responder.Done());
        ASSERT_EQ(m_responder.Seen().back().owner, dlg.m_hWnd);
    }
}

TEST_F(Quit, YesWithACancelledSaveAsKeepsTheProgramRunning) {
    CLauncherDlg& dlg = StartProgram();
    dlg.m_bModified = 1;
    m_responder.ExpectMessageBox(kChanged, "New.qzr", MB_YESNOCANCEL | MB_ICONEXCLAMATION,
                                 Answer::Yes);
    // No path stands for a cancelled dialog. The list then stays modified and no quit is posted,
    // so the changes are not lost.
    m_responder.ExpectFileDialog(BoxKind::SaveDialog, "New.qzr", std::nullopt);
    m_responder.RunCommand(dlg.m_hWnd, IDCANCEL);
    EXPECT_NE(PostedQuit(), 0);
    EXPECT_EQ(dlg.m_bModified, 1);
    EXPECT_TRUE(m_responder.Done());
}

TEST_F(Quit, YesSavesTheListThenQuits) {
    TempDir dir;
    CLauncherDlg& dlg = StartProgram();
    // The list has to count as modified after this call, or the save question expected below would
    // not come.
    SetList(dlg, {"c:\\tools\\a.exe"});
    std::string path = dir.File("kept.qzr");
    m_responder.ExpectMessageBox(kChanged, "New.qzr", MB_YESNOCANCEL | MB_ICONEXCLAMATION,
                                 Answer::Yes);
    m_responder.ExpectFileDialog(BoxKind::SaveDialog, "New.qzr", path);
    m_responder.RunCommand(dlg.m_hWnd, IDCANCEL);
    EXPECT_EQ(PostedQuit(), 0);
    // List lines end in a bare LF, unlike the CRLF of the settings file.
    EXPECT_EQ(ReadFileBytes(path), "c:\\tools\\a.exe\n");
    EXPECT_EQ(dlg.m_bModified, 0);
    EXPECT_TRUE(m_responder.Done());
}

// Windows ending the session ends the program: no question, no stored setting.
TEST_F(Quit, EndOfSessionAsksNothingAndStoresNothing) {
    CLauncherDlg& dlg = StartProgram();
    dlg.m_bModified = 1;
    // A nonzero answer lets Windows go on ending the session, even though the list is modified.
    EXPECT_NE(::SendMessageA(dlg.m_hWnd, WM_QUERYENDSESSION, 0, 0), 0);
    ::SendMessageA(dlg.m_hWnd, WM_ENDSESSION, TRUE, 0);
    // Means something only because SetUp removed the file: an ordinary quit would have created it.
    EXPECT_FALSE(FileExists(WindowsFile(kSettingsFile)));
    EXPECT_TRUE(m_responder.Seen().empty());
    EXPECT_TRUE(m_responder.Done());
}

} // namespace
