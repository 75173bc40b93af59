// A long Run in the real program, driven from another process: the dialog
// answers throughout and shows how far the Run has come, Stop ends it after
// the start under way, and Quit during a Run stops it and then quits as
// always.
#include "e2e/launch_fixture.h"
#include "resource.h"
#include "support/process_driver.h"
#include "support/recorder_log.h"
#include "support/test_paths.h"
#include "support/window_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace testing_support {
namespace {

class LongRun : public LaunchFixture {
protected:
    // n recorder entries, each told apart by its number.
    std::vector<std::string> Entries(int n) const {
        std::vector<std::string> entries;
        for (int i = 0; i < n; ++i) {
            entries.push_back(RecorderEntry("e" + std::to_string(i)));
        }
        return entries;
    }

    // Waits until the recorder has logged at least n starts.
    bool WaitForStartCount(size_t n) const {
        for (int i = 0; i < 3000; ++i) {
            if (ReadRecorderLog(m_recorderLog).size() >= n) {
                return true;
            }
            Sleep(10);
        }
        return false;
    }

    // The number of whole blocks the log holds, once it is checked to be
    // exactly the blocks of the first entries, in order, each whole.
    size_t CheckLogIsAPrefix(const std::vector<std::string>& entries) const {
        const std::string log = ReadExistingFile(LogPath());
        std::string expected;
        size_t blocks = 0;
        while (blocks < entries.size() && expected.size() < log.size()) {
            expected += Block(entries[blocks++], 33);
        }
        EXPECT_EQ(log, expected) << "the log is not whole blocks of the list's first entries";
        return blocks;
    }

    // After a stop: the programs started are exactly the logged ones, and no
    // more start in the next seconds.
    void CheckStartsAreTheLoggedOnes(const std::vector<std::string>& entries, size_t logged) const {
        Sleep(2000);
        std::vector<RecordedStart> starts = ByStartTime(ReadRecorderLog(m_recorderLog));
        ASSERT_EQ(starts.size(), logged);
        for (size_t i = 0; i < logged; ++i) {
            EXPECT_EQ(starts[i].commandLine, entries[i]) << i;
        }
    }

    std::string Caption() const { return WindowText(m_program.Window()); }
    std::string RunButton() const { return WindowText(m_program.Control(IDOK)); }
};

TEST_F(LongRun, TheDialogAnswersEveryProbeAndShowsTheProgressUntilTheEnd) {
    const std::vector<std::string> entries = Entries(300);
    StartWith(entries);
    PressRunButton();

    // A probe every 100 ms, as Windows probes a window to call it "Not
    // responding": each must be answered within a second.
    int probes = 0, unanswered = 0;
    bool progressSeen = false, stopSeen = false;
    DWORD longest = 0;
    const DWORD start = GetTickCount();
    while (m_program.Running() && RunButton() != "&Run" && GetTickCount() - start < 60000) {
        DWORD_PTR ignored = 0;
        DWORD before = GetTickCount();
        if (!SendMessageTimeoutA(m_program.Window(), WM_NULL, 0, 0, SMTO_NORMAL, 1000, &ignored)) {
            ++unanswered;
        } else {
            longest = std::max(longest, GetTickCount() - before);
            const std::string caption = Caption();
            const std::string head = "Quenzar! - starting ";
            if (caption.compare(0, head.size(), head) == 0 && caption.size() > head.size() + 7 &&
                caption.compare(caption.size() - 7, 7, " of 300") == 0) {
                progressSeen = true;
            }
            stopSeen = stopSeen || RunButton() == "&Stop";
        }
        ++probes;
        Sleep(100);
    }
    ASSERT_EQ(RunButton(), "&Run") << "the Run did not end within a minute";
    EXPECT_GT(probes, 10) << "the Run was over too soon to be probed";
    EXPECT_EQ(unanswered, 0) << "of " << probes << " probes";
    EXPECT_TRUE(progressSeen) << "the caption never showed \"starting N of 300\"";
    EXPECT_TRUE(stopSeen) << "the Run button never read \"&Stop\"";
    RecordProperty("longest_probe_ms", static_cast<int>(longest));

    EXPECT_EQ(ReadExistingFile(LogPath()), LogOfStarts(entries));
    EXPECT_EQ(Caption(), "Quenzar!");
    EXPECT_EQ(RunButton(), "&Run");
    EXPECT_EQ(WaitForStarts(entries.size()).size(), entries.size());
    QuitCleanly();
}

TEST_F(LongRun, StopEndsTheRunAfterTheStartUnderWayAndANewRunWorks) {
    const std::vector<std::string> entries = Entries(150);
    StartWith(entries);
    PressRunButton();
    ASSERT_TRUE(WaitForStartCount(20));
    // The focus is still on the button, which now reads Stop: Enter presses it.
    ASSERT_TRUE(m_program.PressKey(VK_RETURN));
    ASSERT_TRUE(WaitForRunEnd(5000)) << "Stop did not end the Run";
    EXPECT_EQ(RunButton(), "&Run");
    EXPECT_EQ(Caption(), "Quenzar!");

    const size_t logged = CheckLogIsAPrefix(entries);
    EXPECT_GE(logged, 20u);
    EXPECT_LT(logged, entries.size()) << "the Run was not stopped";
    CheckStartsAreTheLoggedOnes(entries, logged);

    DeletePath(m_recorderLog);
    PressRun();
    EXPECT_EQ(ReadExistingFile(LogPath()), LogOfStarts(entries));
    EXPECT_EQ(WaitForStarts(entries.size()).size(), entries.size());
    QuitCleanly();
}

TEST_F(LongRun, QuitDuringARunStopsItAndEndsTheProgram) {
    enum class Road { QuitButton, EscapeKey, CloseMessage };
    const struct {
        const char* name;
        Road road;
    } roads[] = {
        {"Quit", Road::QuitButton}, {"Escape", Road::EscapeKey}, {"Close", Road::CloseMessage}};
    const std::vector<std::string> entries = Entries(150);
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        DeletePath(m_recorderLog);
        StartWith(entries);
        PressRunButton();
        ASSERT_TRUE(WaitForStartCount(10));
        switch (road.road) {
        case Road::QuitButton:
            m_program.PressButton(IDCANCEL);
            break;
        case Road::EscapeKey:
            ASSERT_TRUE(m_program.PressKey(VK_ESCAPE));
            break;
        case Road::CloseMessage:
            m_program.Close();
            break;
        }
        DWORD exitCode = 1;
        ASSERT_TRUE(m_program.WaitForExit(exitCode, 5000)) << "the program did not end";
        EXPECT_EQ(exitCode, 0u);
        const size_t logged = CheckLogIsAPrefix(entries);
        EXPECT_LT(logged, entries.size()) << "the Run was not stopped";
        CheckStartsAreTheLoggedOnes(entries, logged);
    }
}

TEST_F(LongRun, QuitDuringARunOfAChangedListAsksFirstAndCancelKeepsTheProgram) {
    const std::vector<std::string> entries = Entries(150);
    StartWith(entries);
    PressRunButton();
    ASSERT_TRUE(WaitForStartCount(10));
    // The list can be edited during the Run; the Run goes on from its copy.
    HWND box = DeleteFirstEntryAndQuit();
    ASSERT_NE(box, nullptr) << "no save prompt";
    EXPECT_EQ(WindowText(GetDlgItem(box, 0xFFFF)),
              "The file was changed, would you like to save it?");
    // The Run was stopped before the prompt came.
    const size_t logged = CheckLogIsAPrefix(entries);
    EXPECT_LT(logged, entries.size());
    m_program.AnswerBox(box, IDCANCEL);
    ASSERT_TRUE(WaitUntilPainted(m_program.Window(), 5000));
    EXPECT_TRUE(m_program.Running());
    EXPECT_EQ(RunButton(), "&Run");
    EXPECT_EQ(Caption(), "Quenzar!");
    CheckStartsAreTheLoggedOnes(entries, logged);
    EXPECT_EQ(CheckLogIsAPrefix(entries), logged);
    std::vector<std::string> left(entries.begin() + 1, entries.end());
    EXPECT_EQ(ListBoxEntries(m_program.Control(IDC_PROGRAMS)), left);

    m_program.PressButton(IDCANCEL);
    box = m_program.WaitForBox();
    ASSERT_NE(box, nullptr);
    m_program.AnswerBox(box, IDNO);
    DWORD exitCode = 1;
    ASSERT_TRUE(m_program.WaitForExit(exitCode));
    EXPECT_EQ(exitCode, 0u);
}

TEST_F(LongRun, QuitAfterRunFollowsALongRunButNeverAStoppedOne) {
    const std::vector<std::string> entries = Entries(100);
    WritePrivateProfileStringA("PARAMETRES", "Quit_after_Running", "1", SettingsFilePath().c_str());

    StartWith(entries);
    PressRunButton();
    ASSERT_TRUE(WaitForStartCount(10));
    PressRunButton(); // Stop
    ASSERT_TRUE(WaitForRunEnd(5000));
    Sleep(1000);
    EXPECT_TRUE(m_program.Running()) << "a stopped Run quit";
    const size_t logged = CheckLogIsAPrefix(entries);
    EXPECT_LT(logged, entries.size());

    DeletePath(m_recorderLog);
    PressRunButton();
    DWORD exitCode = 1;
    ASSERT_TRUE(m_program.WaitForExit(exitCode, 60000)) << "the Run did not quit";
    EXPECT_EQ(exitCode, 0u);
    EXPECT_EQ(ReadExistingFile(LogPath()), LogOfStarts(entries));
    EXPECT_EQ(WaitForStarts(entries.size()).size(), entries.size());
}

} // namespace
} // namespace testing_support
