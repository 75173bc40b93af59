// A long Run in the real program, driven from another process: the dialog
// answers throughout and shows how far the Run has come, Stop ends it after
// the start under way, and Quit during a Run stops it and then quits as
// always.
#include "e2e/launch_fixture.h"
#include "resource.h"
#include "support/key_input.h"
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

    // The number of whole blocks the log of a stopped Run holds, once it is
    // checked to be exactly the blocks of the first entries, in order, each
    // whole, and then the block that says how far the Run came.
    size_t CheckLogIsAPrefix(const std::vector<std::string>& entries) const {
        const std::string log = ReadExistingFile(LogPath());
        const size_t stopped = log.rfind("Stopped : ");
        EXPECT_NE(stopped, std::string::npos) << "the log does not say the Run was stopped";
        const std::string starts =
            log.substr(0, stopped == std::string::npos ? log.size() : stopped);
        std::string expected;
        size_t blocks = 0;
        while (blocks < entries.size() && expected.size() < starts.size()) {
            expected += Block(entries[blocks++], 33);
        }
        EXPECT_EQ(log, expected + StoppedBlock(blocks, entries.size()))
            << "the log is not whole blocks of the list's first entries and the Stopped block";
        return blocks;
    }

    static std::string StoppedBlock(size_t tried, size_t count) {
        return "Stopped : " + std::to_string(tried) + " of " + std::to_string(count) +
               " entries\r\n\r\n";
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

    // Puts the focus on the list, where Enter presses Run.
    void SetFocusOnList() const {
        SendMessageA(m_program.Window(), WM_NEXTDLGCTL,
                     reinterpret_cast<WPARAM>(m_program.Control(IDC_PROGRAMS)), TRUE);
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
    while (m_program.Running() && RunButton() != "&Run" && GetTickCount() - start < 90000) {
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
            stopSeen = stopSeen || RunButton() == "S&top";
        }
        ++probes;
        Sleep(100);
    }
    ASSERT_EQ(RunButton(), "&Run") << "the Run did not end within 90 s";
    EXPECT_GT(probes, 10) << "the Run was over too soon to be probed";
    EXPECT_EQ(unanswered, 0) << "of " << probes << " probes";
    EXPECT_TRUE(progressSeen) << "the caption never showed \"starting N of 300\"";
    EXPECT_TRUE(stopSeen) << "the Run button never read \"S&top\"";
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

// During a Run its button reads "S&top": Alt+S stays Save as, which opens
// while the Run goes on; Alt+R (the key that started the Run), Alt+T and
// Enter on the list stop it, and the log ends with the Stopped block.
TEST_F(LongRun, TheRunKeysStopARunAndAltSStaysSaveAs) {
    const struct {
        const char* name;
        WORD key;
        unsigned modifiers;
    } keys[] = {{"Alt+R", 'R', kAlt}, {"Alt+T", 'T', kAlt}, {"Enter on the list", VK_RETURN, 0}};
    const std::vector<std::string> entries = Entries(300);
    for (const auto& key : keys) {
        SCOPED_TRACE(key.name);
        DeletePath(m_recorderLog);
        StartWith(entries);
        SetFocusOnList();
        ASSERT_TRUE(m_program.PressKey('R', kAlt));
        ASSERT_TRUE(WaitForStartCount(5));
        EXPECT_EQ(RunButton(), "S&top");

        ASSERT_TRUE(m_program.PressKey('S', kAlt));
        HWND saveAs = m_program.WaitForBox();
        ASSERT_NE(saveAs, nullptr) << "Alt+S did not open Save as";
        // The file dialog, with its name field.
        EXPECT_NE(GetDlgItem(saveAs, 0x47C), nullptr) << WindowText(saveAs);
        const size_t before = ReadRecorderLog(m_recorderLog).size();
        EXPECT_TRUE(WaitForStartCount(before + 5)) << "the Run stood still under Save as";
        m_program.AnswerBox(saveAs, IDCANCEL);
        ASSERT_TRUE(WaitUntilPainted(m_program.Window(), 5000));
        ASSERT_NE(RunButton(), "&Run") << "the Run was over before the key";

        SetFocusOnList();
        ASSERT_TRUE(m_program.PressKey(key.key, key.modifiers));
        ASSERT_TRUE(WaitForRunEnd(5000)) << "the key did not stop the Run";
        EXPECT_EQ(RunButton(), "&Run");
        EXPECT_TRUE(m_program.Running());
        const size_t logged = CheckLogIsAPrefix(entries);
        EXPECT_LT(logged, entries.size()) << "the Run was not stopped";
        CheckStartsAreTheLoggedOnes(entries, logged);
        QuitCleanly();
    }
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

TEST_F(LongRun, TheEndOfWindowsDuringARunLetsWindowsEndWithTheLogWhole) {
    const std::vector<std::string> entries = Entries(150);
    StartWith(entries);
    PressRunButton();
    ASSERT_TRUE(WaitForStartCount(10));
    DWORD_PTR answer = 0;
    ASSERT_TRUE(SendMessageTimeoutA(m_program.Window(), WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF,
                                    SMTO_NORMAL, 5000, &answer));
    EXPECT_NE(answer, 0u) << "the program held Windows up";
    ASSERT_TRUE(SendMessageTimeoutA(m_program.Window(), WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF,
                                    SMTO_NORMAL, 5000, &answer))
        << "the program did not let Windows end";
    // Windows may end the program now: the log holds whole blocks, and
    // nothing more starts.
    const size_t logged = CheckLogIsAPrefix(entries);
    EXPECT_LT(logged, entries.size());
    CheckStartsAreTheLoggedOnes(entries, logged);
    EXPECT_EQ(m_program.WaitForBox(500), nullptr) << "a box was shown";
}

} // namespace
} // namespace testing_support
