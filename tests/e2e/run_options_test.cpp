// A start-up group left to itself: the options of the command line on the
// real program with real starts. What is running is skipped, starts are
// spaced by a pause or by a wait until the started program is ready, /quit
// quits whatever the check box says, and the exit code tells a parent
// process how the Run went.
#include "e2e/launch_fixture.h"
#include "support/environment_variable.h"
#include "support/document_types.h"
#include "support/window_text.h"

#include <algorithm>
#include <cctype>

namespace testing_support {
namespace {

void StoreQuitAfterRun(const char* pszState) {
    WritePrivateProfileStringA("PARAMETRES", "Quit_after_Running", pszState,
                               SettingsFilePath().c_str());
}

std::string Skipped(const std::string& entry) {
    return "Skipping : " + entry + ", already running\r\n\r\n";
}

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
    return text;
}

struct BalloonSearch {
    std::string text;
    HWND found = nullptr;
};

BOOL CALLBACK FindBalloon(HWND window, LPARAM lParam) {
    auto* search = reinterpret_cast<BalloonSearch*>(lParam);
    if (IsWindowVisible(window) && ClassName(window) == "tooltips_class32" &&
        WindowText(window).rfind(search->text, 0) == 0) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

// The notification's balloon whose text begins so, as the system shows it beside
// the notification area, once it is up; null when none comes in the time.
HWND WaitForBalloon(const std::string& text, DWORD timeoutMs) {
    BalloonSearch search{text};
    for (DWORD waited = 0; waited < timeoutMs; waited += 50) {
        EnumWindows(FindBalloon, reinterpret_cast<LPARAM>(&search));
        if (search.found != nullptr) {
            return search.found;
        }
        Sleep(50);
    }
    return nullptr;
}

// Clicks the program's icon in the notification area as a hand on the mouse
// does. Wine 8 draws the icons of its notification area at the right end of
// its taskbar (Shell_TrayWnd), the only one there in a test's prefix, and
// reports no click on the balloon itself; Windows reports both.
void ClickOnNoticeIcon() {
    RECT rc{};
    GetWindowRect(FindWindowA("Shell_TrayWnd", nullptr), &rc);
    const LONG size = rc.bottom - rc.top;
    const int cx = GetSystemMetrics(SM_CXSCREEN), cy = GetSystemMetrics(SM_CYSCREEN);
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = MulDiv(rc.right - size / 2, 65535, cx - 1);
    input.mi.dy = MulDiv(rc.top + size / 2, 65535, cy - 1);
    for (DWORD flags : {MOUSEEVENTF_MOVE, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP}) {
        input.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE;
        SendInput(1, &input, sizeof input);
        Sleep(100);
    }
}

// 100 ns units of FILETIME.
constexpr unsigned long long kSecond = 10000000ull;

class CommandLineOptions : public LaunchFixture {
protected:
    // Starts the program with this command line and waits for its end.
    DWORD ExitCodeOf(const std::string& arguments, DWORD timeoutMs = 30000) {
        EXPECT_TRUE(m_program.Start(m_app, arguments));
        DWORD exitCode = 259;
        EXPECT_TRUE(m_program.WaitForExit(exitCode, timeoutMs)) << "the program did not end";
        return exitCode;
    }

    // True when the dialog answers a message within a second.
    bool Answers() const {
        DWORD_PTR ignored = 0;
        return SendMessageTimeoutA(m_program.Window(), WM_NULL, 0, 0, SMTO_NORMAL, 1000,
                                   &ignored) != 0;
    }

    // Starts a copy of the recorder that stays a minute, as a program of the
    // user's that runs before the group starts; answers its path.
    std::string KeepRunning(ProcessDriver& driver, const std::string& name) {
        const std::string folder = m_dir.File("Test Dir");
        CreateDirectoryA(folder.c_str(), nullptr);
        const std::string program = folder + "\\" + name;
        EXPECT_TRUE(CopyFileA(m_recorder.c_str(), program.c_str(), FALSE));
        {
            ScopedEnvironmentVariable stay(kRecorderStayVariable, "60000");
            EXPECT_TRUE(driver.Start(program));
        }
        WaitForStarts(1);
        DeletePath(m_recorderLog);
        return program;
    }
};

// A wrong command line: its box says what is wrong and lists the options;
// once it is answered the program ends with 2, with no window ever shown.
TEST_F(CommandLineOptions, AWrongCommandLineSaysWhatIsWrongListsTheOptionsAndEndsWith2) {
    const std::string list = WriteList({RecorderEntry("never")});
    struct Row {
        std::string arguments;
        std::string wrong;
    };
    const Row kRows[] = {
        {"/bogus", "'/bogus' is not an option."},
        {"/run /pause soon \"" + list + "\"",
         "/pause takes a number of seconds from 0 to 3600, not 'soon'."},
        {"/run /pause 99999 \"" + list + "\"",
         "/pause takes a number of seconds from 0 to 3600, not '99999'."},
        {"/run /skiprunnig \"" + list + "\"", "'/skiprunnig' is not an option."},
        {"/run \"" + list + "\" \"" + list + "\"",
         "'" + list + "' follows the list file: the options come first, and one list file only."},
        {"/quit /run /waitready 9999 \"" + list + "\"",
         "/waitready takes a number of seconds from 0 to 3600, not '9999'."},
    };
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.arguments);
        StoreQuitAfterRun("0");
        DeletePath(LogPath());
        ASSERT_TRUE(m_program.Start(m_app, row.arguments));
        HWND box = m_program.WaitForBox(30000);
        ASSERT_NE(box, nullptr);
        const std::string text = WindowText(GetDlgItem(box, 0xFFFF));
        EXPECT_EQ(text.rfind("The command line was not understood: " + row.wrong +
                                 "\n\nquenzar.exe [options] [/run] LIST.qzr\n",
                             0),
                  0u)
            << text;
        for (const char* pszOption :
             {"/skiprunning", "/pause SECONDS", "/waitready [SECONDS]", "/quit", "/quiet"}) {
            EXPECT_NE(text.find(pszOption), std::string::npos) << pszOption;
        }
        EXPECT_EQ(FindProcessWindow(m_program.ProcessId(), "Quenzar!"), nullptr)
            << "the main window came up under the box";
        m_program.AnswerBox(box, IDOK);
        DWORD exitCode = 0;
        ASSERT_TRUE(m_program.WaitForExit(exitCode, 10000)) << "the program waits after the box";
        EXPECT_EQ(exitCode, 2u);
        EXPECT_TRUE(ReadRecorderLog(m_recorderLog).empty()) << "something started";
        EXPECT_FALSE(FileExists(LogPath())) << "a Run happened";
        EXPECT_EQ(StoredSetting(), "0");
    }
}

// One start for each road by which the exit code comes (what it is for each
// kind of Run is the rules' table, tests/unit/after_run_test.cpp): a Run
// that quits at its end, one stopped and quit later, one without a log, a
// list that does not load, a start without /run.
TEST_F(CommandLineOptions, TheExitCodeTellsAParentHowTheRunWent) {
    StoreQuitAfterRun("0");
    const std::string good = WriteList({RecorderEntry("a"), RecorderEntry("b")});
    const std::string bad = WriteList(
        {RecorderEntry("c"), m_dir.File("missing.exe"), RecorderEntry("d")}, m_dir.File("bad.qzr"));
    // /quiet: no notice holds the program up for its 15 s.
    EXPECT_EQ(ExitCodeOf("-QUIET -Quit -run \"" + bad + "\"", 10000), 1u);
    EXPECT_EQ(ReadExistingFile(LogPath()), Block(RecorderEntry("c"), 33) +
                                               Block(m_dir.File("missing.exe"), 2) +
                                               Block(RecorderEntry("d"), 33));

    // A list that does not load: its box, then the end with 2.
    ASSERT_TRUE(m_program.Start(m_app, "/run /quit \"" + m_dir.File("gone.qzr") + "\""));
    HWND box = m_program.WaitForBox(30000);
    ASSERT_NE(box, nullptr);
    m_program.AnswerBox(box, IDOK);
    DWORD exitCode = 0;
    ASSERT_TRUE(m_program.WaitForExit(exitCode));
    EXPECT_EQ(exitCode, 2u);

    // A Run stopped during its pause: it does not quit, and its end says 3.
    DeletePath(m_recorderLog);
    ASSERT_TRUE(m_program.Start(m_app, "/run /quit /pause 30 \"" + good + "\""));
    ASSERT_NE(m_program.WaitForWindow(), nullptr);
    ASSERT_EQ(WaitForStarts(1).size(), 1u);
    m_program.PressButton(IDOK); // Stop
    Sleep(1000);
    EXPECT_TRUE(m_program.Running()) << "a stopped Run quit";
    EXPECT_EQ(ReadRecorderLog(m_recorderLog).size(), 1u);
    QuitCleanly(3);

    // A launch log that no place takes: no box, every entry starts, 1.
    DeletePath(m_recorderLog);
    WriteTestFile(LogPath(), "kept");
    ASSERT_TRUE(SetFileAttributesA(LogPath().c_str(), FILE_ATTRIBUTE_READONLY));
    {
        TempDir appData;
        WriteTestFile(appData.File("Quenzar"), "not a folder");
        ScopedEnvironmentVariable appDataVariable("APPDATA", appData.Path().c_str());
        EXPECT_EQ(ExitCodeOf("/run /quit \"" + good + "\""), 1u);
    }
    SetFileAttributesA(LogPath().c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(ReadExistingFile(LogPath()), "kept");
    EXPECT_EQ(WaitForStarts(2).size(), 2u);

    // Without /run the program ends with 0, whatever its Runs did.
    ASSERT_TRUE(m_program.Start(m_app, "/quiet \"" + bad + "\""));
    ASSERT_NE(m_program.WaitForWindow(), nullptr);
    QuitCleanly(0);
}

// /quit with the check box set quits as well: the rules' table.
TEST_F(CommandLineOptions, QuitQuitsWhateverTheCheckBoxSaysAndKeepsTheSetting) {
    const std::string list = WriteList({RecorderEntry("q")});
    StoreQuitAfterRun("0");
    EXPECT_EQ(ExitCodeOf("/run /quit \"" + list + "\""), 0u);
    EXPECT_EQ(StoredSetting(), "0");
    // The option holds for a Run of the button too.
    StoreQuitAfterRun("0");
    DeletePath(m_recorderLog);
    ASSERT_TRUE(m_program.Start(m_app, "/quit \"" + list + "\""));
    ASSERT_NE(m_program.WaitForWindow(), nullptr);
    m_program.PressButton(IDOK);
    DWORD exitCode = 1;
    ASSERT_TRUE(m_program.WaitForExit(exitCode));
    EXPECT_EQ(exitCode, 0u);
    EXPECT_EQ(WaitForStarts(1).size(), 1u);
    EXPECT_EQ(StoredSetting(), "0");
}

TEST_F(CommandLineOptions, SkipRunningLeavesOutWhatRanBeforeInAnySpelling) {
    ProcessDriver user;
    const std::string kept = KeepRunning(user, "Long Program Name.exe");
    char szShort[MAX_PATH] = "";
    ASSERT_GT(GetShortPathNameA(kept.c_str(), szShort, MAX_PATH), 0u);
    const std::string link = m_dir.File("Long Program.lnk");
    ASSERT_TRUE(MakeShortcut(link, kept, "", m_dir.Path()));
    const std::string other = m_dir.File("Test Dir\\other.exe");
    ASSERT_TRUE(CopyFileA(m_recorder.c_str(), other.c_str(), FALSE));
    const std::vector<std::string> entries = {Upper(kept), szShort, link,
                                              other,       other,   RecorderEntry("new")};
    const std::string list = WriteList(entries);

    EXPECT_EQ(ExitCodeOf("/skiprunning /run /quit \"" + list + "\""), 0u);
    // The program not running before the Run starts twice.
    std::vector<RecordedStart> starts = WaitForStarts(3);
    ASSERT_EQ(starts.size(), 3u);
    for (const RecordedStart& start : starts) {
        EXPECT_NE(start.program, kept);
    }
    EXPECT_EQ(ReadExistingFile(LogPath()), Skipped(Upper(kept)) + Skipped(szShort) + Skipped(link) +
                                               Block("\"" + other + "\"", 33) +
                                               Block("\"" + other + "\"", 33) +
                                               Block(RecorderEntry("new"), 33));

    // Without the option it starts again, every spelling of it.
    DeletePath(m_recorderLog);
    EXPECT_EQ(ExitCodeOf("/run /quit \"" + list + "\""), 0u);
    EXPECT_EQ(WaitForStarts(6).size(), 6u);
    EXPECT_EQ(ReadExistingFile(LogPath()).find("Skipping"), std::string::npos);
}

TEST_F(CommandLineOptions, APauseSpacesTheStartsAndTheDialogAnswersMeanwhile) {
    StoreQuitAfterRun("0");
    const std::string list =
        WriteList({RecorderEntry("p1"), RecorderEntry("p2"), RecorderEntry("p3")});
    ASSERT_TRUE(m_program.Start(m_app, "/pause 2 /run /quit \"" + list + "\""));
    ASSERT_NE(m_program.WaitForWindow(), nullptr);
    ASSERT_EQ(WaitForStarts(1).size(), 1u);
    EXPECT_TRUE(Answers()) << "the dialog held during the pause";
    DWORD exitCode = 1;
    ASSERT_TRUE(m_program.WaitForExit(exitCode));
    EXPECT_EQ(exitCode, 0u);
    std::vector<RecordedStart> starts = WaitForStarts(3);
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_GE(starts[1].created - starts[0].created, 2 * kSecond);
    EXPECT_GE(starts[2].created - starts[1].created, 2 * kSecond);
}

// The process creation time of a running process, in 100 ns units; 0 when
// it cannot be read.
unsigned long long CreationTimeOf(DWORD processId) {
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
    FILETIME created{}, exited{}, kernel{}, user{};
    unsigned long long time = 0;
    if (process != nullptr && GetProcessTimes(process, &created, &exited, &kernel, &user)) {
        time =
            (static_cast<unsigned long long>(created.dwHighDateTime) << 32) | created.dwLowDateTime;
    }
    if (process != nullptr) {
        CloseHandle(process);
    }
    return time;
}

// The wait after sign-in: taken once, before the first start, with the
// dialog answering meanwhile; the starts then follow at once. Stop during
// it ends the Run with nothing started.
TEST_F(CommandLineOptions, ADelayComesOnceBeforeTheFirstStartAndStopEndsIt) {
    StoreQuitAfterRun("0");
    const std::string list =
        WriteList({RecorderEntry("d1"), RecorderEntry("d2"), RecorderEntry("d3")});
    ASSERT_TRUE(m_program.Start(m_app, "/delay 3 /run /quit \"" + list + "\""));
    const unsigned long long started = CreationTimeOf(m_program.ProcessId());
    ASSERT_NE(started, 0u);
    ASSERT_NE(m_program.WaitForWindow(), nullptr);
    EXPECT_TRUE(Answers()) << "the dialog held during the delay";
    DWORD exitCode = 1;
    ASSERT_TRUE(m_program.WaitForExit(exitCode));
    EXPECT_EQ(exitCode, 0u);
    std::vector<RecordedStart> starts = WaitForStarts(3);
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_GE(starts[0].created - started, 3 * kSecond);
    EXPECT_LT(starts[2].created - starts[0].created, 2 * kSecond) << "the delay came again";
    EXPECT_EQ(ReadExistingFile(LogPath()), Block(RecorderEntry("d1"), 33) +
                                               Block(RecorderEntry("d2"), 33) +
                                               Block(RecorderEntry("d3"), 33));

    DeletePath(m_recorderLog);
    ASSERT_TRUE(m_program.Start(m_app, "/delay 3600 /run /quit \"" + list + "\""));
    ASSERT_NE(m_program.WaitForWindow(), nullptr);
    Sleep(500);
    m_program.PressButton(IDOK); // Stop
    for (int i = 0; i < 50 && WindowText(m_program.Control(IDOK)) != "&Run"; ++i) {
        Sleep(100);
    }
    EXPECT_EQ(WindowText(m_program.Control(IDOK)), "&Run") << "the Run did not end";
    Sleep(500);
    EXPECT_TRUE(m_program.Running()) << "a stopped Run quit";
    EXPECT_TRUE(ReadRecorderLog(m_recorderLog).empty()) << "something started";
    EXPECT_EQ(ReadExistingFile(LogPath()).find("Launching"), std::string::npos);
    QuitCleanly(3);
}

TEST_F(CommandLineOptions, WaitReadyWaitsForAProgramSlowToComeUpButNotForAConsoleProgram) {
    StoreQuitAfterRun("0");
    const std::string console = ProgramFile("console_recorder.exe");
    const std::string list =
        WriteList({RecorderEntry("slow"), console + " console.exe", RecorderEntry("after")});
    // Every recorder of this Run takes 2 s before it reads window messages,
    // and stays 6 s.
    {
        ScopedEnvironmentVariable ready(kRecorderReadyVariable, "2000");
        ScopedEnvironmentVariable stay(kRecorderStayVariable, "6000");
        ASSERT_TRUE(m_program.Start(m_app, "/waitready /run /quit \"" + list + "\""));
    }
    ASSERT_NE(m_program.WaitForWindow(), nullptr);
    ASSERT_EQ(WaitForStarts(1).size(), 1u);
    EXPECT_TRUE(Answers()) << "the dialog held during the wait";
    DWORD exitCode = 1;
    ASSERT_TRUE(m_program.WaitForExit(exitCode));
    EXPECT_EQ(exitCode, 0u);
    std::vector<RecordedStart> starts = WaitForStarts(3);
    ASSERT_EQ(starts.size(), 3u);
    // The console program came once the first was ready; the next did not
    // wait for the console program, which stays 6 s.
    EXPECT_GE(starts[1].created - starts[0].created, 2 * kSecond);
    EXPECT_LT(starts[2].created - starts[1].created, 2 * kSecond);
    EXPECT_EQ(starts[1].program, console);
}

// The notice's two ends, a click on it and its time; when it shows and
// whether the program quits after it are the rules' table
// (tests/unit/after_run_test.cpp).
TEST_F(CommandLineOptions, AnUnattendedRunWithFailedStartsLeavesANoticeThatOpensTheLog) {
    StoreQuitAfterRun("0");
    const std::vector<std::string> entries = {RecorderEntry("n1"), m_dir.File("missing.exe"),
                                              RecorderEntry("n2")};
    const std::string list = WriteList(entries, m_dir.File("work.qzr"));
    // The notice names the first entry that did not start; why follows.
    const std::string kNotice =
        "1 of 3 entries of work.qzr did not start\n" + m_dir.File("missing.exe") + "\n";
    const std::string notepad = m_appDir + "\\notepad.exe";

    // With /quit: the notice stays up, the program with it; a click on its
    // icon opens the launch log and lets the program quit.
    ASSERT_TRUE(m_program.Start(m_app, "/run /quit \"" + list + "\""));
    HWND balloon = WaitForBalloon(kNotice, 30000);
    ASSERT_NE(balloon, nullptr) << "no notice";
    EXPECT_TRUE(m_program.Running());
    ClickOnNoticeIcon();
    DWORD exitCode = 0;
    ASSERT_TRUE(m_program.WaitForExit(exitCode, 10000)) << "the click did not end the notice";
    EXPECT_EQ(exitCode, 1u);
    std::vector<RecordedStart> starts = WaitForStarts(3);
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_EQ(starts[2].program, notepad);
    EXPECT_NE(starts[2].commandLine.find(LogPath()), std::string::npos) << starts[2].commandLine;
    EXPECT_EQ(WaitForBalloon(kNotice, 500), nullptr) << "the notice stayed";

    // Left alone, the notice goes after its time and the program quits.
    DeletePath(m_recorderLog);
    ASSERT_TRUE(m_program.Start(m_app, "/run /quit \"" + list + "\""));
    ASSERT_NE(WaitForBalloon(kNotice, 30000), nullptr) << "no notice";
    Sleep(5000);
    EXPECT_TRUE(m_program.Running()) << "the notice went at once";
    ASSERT_TRUE(m_program.WaitForExit(exitCode, 30000));
    EXPECT_EQ(exitCode, 1u);
    EXPECT_EQ(WaitForStarts(2).size(), 2u) << "the log was opened";
}

} // namespace
} // namespace testing_support
