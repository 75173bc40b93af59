// Run in the real dialog, in-process: the empty list, the error box of a log
// that cannot be created, quit after run with the save prompt, the progress
// the caption and the taskbar button show during a Run, and a Stop or a Quit
// during a start that takes long, which never holds the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "resource.h"
#include "support/box_responder.h"
#include "support/dialog_state.h"
#include "support/environment_variable.h"
#include "support/key_input.h"
#include "support/program_files.h"
#include "support/run_progress.h"
#include "support/saved_win_ini.h"
#include "support/test_paths.h"
#include "support/ui_app.h"
#include "support/window_text.h"

using namespace testing_support;

namespace {

const char kChanged[] = "The file was changed, would you like to save it?";

using Clock = std::chrono::steady_clock;

long long MsSince(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

std::string Block(const std::string& command, unsigned value) {
    return "Launching : " + command + ", Return value is : " + std::to_string(value) +
           " (OK if above 32)\r\n\r\n";
}

// Stand-in starts for a Run: each records its command line and answers 33;
// the start of "slow.exe" takes 5 s, as a shell start of a document on a
// slow network path does.
class SlowStart {
public:
    SlowStart() : m_begun(CreateEventA(nullptr, TRUE, FALSE, nullptr)) {}
    ~SlowStart() { CloseHandle(m_begun); }
    SlowStart(const SlowStart&) = delete;
    SlowStart& operator=(const SlowStart&) = delete;

    LaunchServices Services() {
        auto start = [this](const char* pszCommand, UINT, const char*, HANDLE* phProcess) {
            return Start(pszCommand, phProcess);
        };
        return {start, start};
    }

    // Pumps the window's messages until the slow start has begun; its time then.
    bool PumpUntilBegun(Clock::time_point& begun) {
        for (int i = 0; i < 500 && WaitForSingleObject(m_begun, 0) == WAIT_TIMEOUT; ++i) {
            PumpMessages(1, 20);
        }
        begun = m_begunAt;
        return WaitForSingleObject(m_begun, 0) == WAIT_OBJECT_0;
    }

    std::vector<std::string> Calls() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_calls;
    }

private:
    UINT Start(const std::string& command, HANDLE* phProcess) {
        if (phProcess != nullptr) {
            *phProcess = nullptr;
        }
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_calls.push_back(command);
        }
        if (command == "slow.exe") {
            m_begunAt = Clock::now();
            SetEvent(m_begun);
            Sleep(5000);
        }
        return 33;
    }

    HANDLE m_begun;
    Clock::time_point m_begunAt;
    std::mutex m_mutex;
    std::vector<std::string> m_calls;
};

// Sends the window WM_NULL every 10 ms from a thread of its own, as Windows
// and other programs probe a window, and keeps the longest answer.
class WindowProber {
public:
    explicit WindowProber(HWND window) : m_window(window), m_thread([this] { Probe(); }) {}
    ~WindowProber() { Finish(); }
    WindowProber(const WindowProber&) = delete;
    WindowProber& operator=(const WindowProber&) = delete;

    void Finish() {
        m_done = true;
        if (m_thread.joinable()) {
            m_thread.join();
        }
    }
    int Probes() const { return m_probes; }
    int Unanswered() const { return m_unanswered; }
    long long LongestMs() const { return m_longestMs; }

private:
    void Probe() {
        while (!m_done) {
            DWORD_PTR ignored = 0;
            const Clock::time_point before = Clock::now();
            if (SendMessageTimeoutA(m_window, WM_NULL, 0, 0, SMTO_NORMAL, 2000, &ignored)) {
                m_longestMs = std::max<long long>(m_longestMs, MsSince(before));
            } else {
                ++m_unanswered;
            }
            ++m_probes;
            Sleep(10);
        }
    }

    HWND m_window;
    std::atomic<bool> m_done{false};
    std::atomic<int> m_probes{0};
    std::atomic<int> m_unanswered{0};
    std::atomic<long long> m_longestMs{0};
    std::thread m_thread;
};

class RunCommand : public ::testing::Test {
protected:
    void SetUp() override {
        ResetQuitSeen();
        DeletePath(m_logPath);
    }
    void TearDown() override {
        SetFileAttributesA(m_logPath.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeletePath(m_logPath);
    }

    static void SetQuitAfterRun(CLauncherDlg& dlg) {
        dlg.GetDlgItem(IDC_QUITAFTERRUN).SendMessage(BM_SETCHECK, BST_CHECKED);
    }

    const std::string m_logPath = ProgramFile("QNZAR_10.LOG");
    SavedFile m_settings{SettingsFilePath()};
    SavedWinIni m_winIni;
    SavedListFileType m_listFileType;
    BoxResponder m_responder;
};

TEST_F(RunCommand, EmptyListGivesAnEmptyLogAndQuitsWhenAsked) {
    CLauncherDlg& dlg = StartProgram();
    WriteTestFile(m_logPath, "an earlier log");
    m_responder.RunCommand(dlg.m_hWnd, IDOK);
    EXPECT_FALSE(PumpUntilRunEnds(dlg).quitSeen);
    EXPECT_EQ(ReadExistingFile(m_logPath), "");

    SetQuitAfterRun(dlg);
    m_responder.RunCommand(dlg.m_hWnd, IDOK);
    EXPECT_TRUE(PumpUntilRunEnds(dlg).quitSeen);
    EXPECT_EQ(StoredSetting(), "1");
    EXPECT_TRUE(m_responder.Done());
}

// Neither the program's folder (a read-only log) nor the user's own folder
// (a file where it would be) takes the log.
TEST_F(RunCommand, LogThatCannotBeCreatedGivesTheErrorBoxAndNoQuit) {
    TempDir appData;
    WriteTestFile(appData.File("Quenzar"), "not a folder");
    ScopedEnvironmentVariable appDataVariable("APPDATA", appData.Path().c_str());
    CLauncherDlg& dlg = StartProgram();
    SetList(dlg, {"c:\\never\\started.exe"}, 0);
    SetQuitAfterRun(dlg);
    WriteTestFile(m_logPath, "earlier");
    ASSERT_TRUE(SetFileAttributesA(m_logPath.c_str(), FILE_ATTRIBUTE_READONLY));
    m_responder.ExpectMessageBox(
        "An error was reported, the file '" + m_logPath + "' was not opened, please try again.",
        std::string(TestApp().m_pszAppName), MB_OK | MB_ICONHAND, Answer::Ok);
    m_responder.RunCommand(dlg.m_hWnd, IDOK);
    EXPECT_TRUE(m_responder.Done());
    EXPECT_FALSE(PumpMessages().quitSeen);
    EXPECT_EQ(ReadExistingFile(m_logPath), "earlier");
    EXPECT_EQ(m_responder.Seen().at(0).owner, dlg.m_hWnd);
}

TEST_F(RunCommand, QuitAfterRunOfAModifiedListAsksToSaveFirst) {
    struct Case {
        Answer answer;
        bool quits;
    } cases[] = {{Answer::Cancel, false}, {Answer::No, true}};
    CLauncherDlg& dlg = StartProgram();
    SetQuitAfterRun(dlg);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quits ? "No" : "Cancel");
        ResetQuitSeen();
        dlg.m_bModified = 1;
        m_responder.ExpectMessageBox(kChanged, std::string("New.qzr"),
                                     MB_YESNOCANCEL | MB_ICONEXCLAMATION, c.answer);
        m_responder.RunCommand(dlg.m_hWnd, IDOK);
        EXPECT_EQ(PumpUntilRunEnds(dlg).quitSeen, c.quits);
        EXPECT_TRUE(m_responder.Done());
        EXPECT_EQ(StoredSetting(), "1");
        EXPECT_EQ(dlg.m_bModified, 1) << "Run itself changes nothing";
    }
}

// The caption and the taskbar button count the entry under way from 1: the
// first start shows "1 of 3", the last "3 of 3". The pause between the
// starts gives each its own showing.
TEST_F(RunCommand, TheCaptionAndTheTaskbarCountTheEntryUnderWayFromOne) {
    TempDir dir;
    const std::string list = dir.File("three.qzr");
    WriteTestFile(list, "c:\\never\\one.exe\nc:\\never\\two.exe\nc:\\never\\three.exe\n");
    // In place before the first Run asks for the system's taskbar list.
    TaskbarStandIn taskbar;
    ASSERT_TRUE(taskbar.Registered());
    CLauncherDlg& dlg = StartProgram(("/pause 0.5 \"" + list + "\"").c_str());
    ASSERT_EQ(dlg.m_run.Options().run.dwPauseMs, 500u);
    CaptionRecorder captions(dlg.m_hWnd);
    m_responder.RunCommand(dlg.m_hWnd, IDOK);
    EXPECT_FALSE(PumpUntilRunEnds(dlg).quitSeen);
    ASSERT_FALSE(dlg.IsRunning());

    EXPECT_EQ(captions.Captions(),
              (std::vector<std::string>{"Quenzar! - starting 1 of 3", "Quenzar! - starting 2 of 3",
                                        "Quenzar! - starting 3 of 3", "Quenzar!"}));
    EXPECT_EQ(taskbar.Progress(),
              (std::vector<std::string>{"1 of 3", "2 of 3", "3 of 3", "no progress"}));
}

// Stop, and Quit, during a start that takes 5 s: the press is answered at
// once and so is every probe of the window from another thread meanwhile;
// the Run button is greyed until the start is over and the Run's end shown,
// then reads "&Run" again; the log holds whole blocks and the Stopped block;
// Quit quits once that end is shown.
TEST_F(RunCommand, AStopDuringALongStartNeverHoldsTheWindow) {
    const struct {
        const char* name;
        int command;
        bool quits;
    } kRoads[] = {{"Stop", IDOK, false}, {"Quit", IDCANCEL, true}};
    CLauncherDlg& dlg = StartProgram();
    const HWND button = dlg.GetDlgItem(IDOK).m_hWnd;
    for (const auto& road : kRoads) {
        SCOPED_TRACE(road.name);
        ResetQuitSeen();
        SlowStart starts;
        dlg.m_run.UseServices(starts.Services());
        SetList(dlg, {"first.exe", "slow.exe", "third.exe"}, 0);
        WindowProber prober(dlg.m_hWnd);
        m_responder.RunCommand(dlg.m_hWnd, IDOK);
        Clock::time_point begun;
        ASSERT_TRUE(starts.PumpUntilBegun(begun)) << "the slow start did not come";

        const Clock::time_point press = Clock::now();
        SendMessageA(dlg.m_hWnd, WM_COMMAND, MAKEWPARAM(road.command, BN_CLICKED),
                     reinterpret_cast<LPARAM>(dlg.GetDlgItem(road.command).m_hWnd));
        const long long pressMs = MsSince(press);
        EXPECT_LT(pressMs, 100) << "the press waited for the start";
        EXPECT_TRUE(dlg.IsRunning());
        EXPECT_FALSE(IsWindowEnabled(button)) << "the Run button is not greyed";
        EXPECT_EQ(WindowText(button), "S&top");

        const PumpResult pumped = PumpUntilRunEnds(dlg, 20000);
        const long long endMs = MsSince(begun);
        prober.Finish();
        EXPECT_FALSE(dlg.IsRunning());
        EXPECT_EQ(pumped.quitSeen, road.quits);
        EXPECT_GE(endMs, 4900) << "the Run ended before the start under way";
        EXPECT_TRUE(IsWindowEnabled(button));
        EXPECT_EQ(WindowText(button), "&Run");
        EXPECT_EQ(ReadExistingFile(m_logPath), Block("first.exe", 33) + Block("slow.exe", 33) +
                                                   "Stopped : 2 of 3 entries\r\n\r\n");
        EXPECT_EQ(starts.Calls(), (std::vector<std::string>{"first.exe", "slow.exe"}));

        EXPECT_EQ(prober.Unanswered(), 0) << "of " << prober.Probes() << " probes";
        EXPECT_LT(prober.LongestMs(), 100) << "the window held a probe";
        EXPECT_GT(prober.Probes(), 100) << "too few probes during the start";
        RecordProperty(std::string(road.name) + "_probes", prober.Probes());
        RecordProperty(std::string(road.name) + "_longest_probe_ms",
                       static_cast<int>(prober.LongestMs()));
        std::printf("%s: press answered in %lld ms; %d probes, longest answer %lld ms; end shown "
                    "%lld ms after the slow start began\n",
                    road.name, pressMs, prober.Probes(), prober.LongestMs(), endMs);
        EXPECT_TRUE(m_responder.Done());
    }
}

} // namespace
