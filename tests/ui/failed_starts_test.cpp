// What the real dialog shows after a Run in which entries did not start: the
// first of them selected and a balloon at the list with the count, the entry
// and the reason in words; nothing after a Run in which everything started.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <string>
#include <vector>

#include "resource.h"
#include "support/dialog_state.h"
#include "support/key_input.h"
#include "support/recorder_log.h"
#include "support/test_paths.h"
#include "support/ui_app.h"
#include "support/window_text.h"
#include "ui/dialog_fixture.h"

using namespace testing_support;

namespace {

// The balloons (tooltip windows) of this thread that are on the screen.
std::vector<HWND> ShownBalloons() {
    std::vector<HWND> shown;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM param) -> BOOL {
            if (IsWindowVisible(window) && ClassName(window) == "tooltips_class32") {
                reinterpret_cast<std::vector<HWND>*>(param)->push_back(window);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&shown));
    return shown;
}

// The system's own words for an error code, without the line end.
std::string SystemMessage(DWORD code) {
    char text[512] = "";
    DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                  nullptr, code, 0, text, sizeof text, nullptr);
    std::string message(text, length);
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r')) {
        message.pop_back();
    }
    return message;
}

class FailedStarts : public DialogCommandTest {
protected:
    void SetUp() override {
        SetEnvironmentVariableA(kRecorderLogVariable, m_dir.File("recorder.log").c_str());
    }
    void TearDown() override {
        SetEnvironmentVariableA(kRecorderLogVariable, nullptr);
        // A balloon left up closes with a key, so the next test starts clean.
        m_dlg.GetDlgItem(IDC_PROGRAMS).SendMessage(WM_SETFOCUS);
        PressKey(VK_SHIFT);
    }

    // Runs the list as it stands and returns once the dialog shows the end.
    void RunList(const Entries& entries) {
        SetList(m_dlg, entries, 0);
        m_dlg.ProgramList().SetCurSel(-1);
        m_responder.RunCommand(m_dlg.m_hWnd, IDOK);
        EXPECT_FALSE(PumpUntilRunEnds(m_dlg).quitSeen);
        ASSERT_FALSE(m_dlg.IsRunning());
    }

    std::string Recorder(const std::string& tag) const {
        return ProgramFile("recorder.exe") + " " + tag + ".exe";
    }
};

TEST_F(FailedStarts, TheFirstIsSelectedAndABalloonSaysHowManyWhichAndWhy) {
    const std::string missing = m_dir.File("missing.exe");
    const std::string notAProgram = m_dir.File("not a program.exe");
    WriteTestFile(notAProgram, "text, not a program");
    const struct {
        const char* name;
        Entries entries;
        int selected;
        std::string text; // empty: no balloon
    } cases[] = {
        {"a missing program in the middle",
         {Recorder("a"), missing, Recorder("b")},
         1,
         "1 of 3 entries did not start.\n" + missing + "\n" + SystemMessage(ERROR_FILE_NOT_FOUND)},
        {"two that do not start, the first not a program",
         {notAProgram, Recorder("c"), missing},
         0,
         "2 of 3 entries did not start.\n" + notAProgram + "\n" + SystemMessage(ERROR_BAD_FORMAT)},
        {"every one starts", {Recorder("d"), Recorder("e")}, -1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RunList(c.entries);
        EXPECT_EQ(m_dlg.ProgramList().GetCurSel(), c.selected);
        std::vector<HWND> balloons = ShownBalloons();
        if (c.text.empty()) {
            EXPECT_TRUE(balloons.empty()) << "a balloon after a Run in which everything started";
        } else {
            ASSERT_EQ(balloons.size(), 1u);
            EXPECT_EQ(WindowText(balloons[0]), c.text);
            EXPECT_TRUE(GetWindowLongA(balloons[0], GWL_STYLE) & TTS_BALLOON);
            // Its stem is on the list: the balloon touches it.
            RECT balloon, list, overlap;
            GetWindowRect(balloons[0], &balloon);
            GetWindowRect(m_dlg.GetDlgItem(IDC_PROGRAMS).m_hWnd, &list);
            InflateRect(&list, 4, 4);
            EXPECT_TRUE(IntersectRect(&overlap, &balloon, &list)) << "the balloon is off the list";
        }
        EXPECT_TRUE(m_responder.Done()) << "a box was shown";
        PressKey(VK_SHIFT);
    }
}

TEST_F(FailedStarts, TheBalloonClosesAtTheNextKeyOrClick) {
    const std::string missing = m_dir.File("missing.exe");
    ASSERT_TRUE(BringToFront(m_dlg.m_hWnd));
    struct {
        const char* name;
        bool click;
    } closers[] = {{"a key", false}, {"a click", true}};
    for (const auto& closer : closers) {
        SCOPED_TRACE(closer.name);
        RunList({missing});
        ASSERT_EQ(ShownBalloons().size(), 1u);
        PumpMessages(300, 1000);
        ASSERT_EQ(ShownBalloons().size(), 1u) << "the balloon went by itself at once";
        if (closer.click) {
            ClickOn(m_dlg.GetDlgItem(IDC_QUITAFTERRUN).m_hWnd);
            // The click did what it does: the check box changed.
            EXPECT_EQ(m_dlg.GetDlgItem(IDC_QUITAFTERRUN).SendMessage(BM_GETCHECK), BST_CHECKED);
            m_dlg.GetDlgItem(IDC_QUITAFTERRUN).SendMessage(BM_SETCHECK, BST_UNCHECKED);
        } else {
            PressKey(VK_SHIFT);
        }
        EXPECT_TRUE(ShownBalloons().empty()) << "the balloon stayed";
    }
}

} // namespace
