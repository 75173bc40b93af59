// Run benchmark: a Run of 100 recorder entries through the real main dialog,
// from the press until the dialog shows the Run's end with the launch log
// holding its 100 blocks, next to its
// limit, a bare CreateProcessA loop over the same command lines, and a loop
// over the system's WinExec; then a Run of 100 documents that the shell
// starts (a type registered to open with the recorder) next to 100 bare
// ShellExecuteExA calls on the same files. Median of 5 of each; prints the
// figures and the ratios (goal: each Run at most 1.10 x its bare loop).
// Then a Run of 1,000 recorder entries next to its bare loop (goal 1.05 or
// less), while another thread probes the dialog with WM_NULL all along: the
// longest answer is printed (goal 100 ms or less). It never fails.
#include "app/launcher_app.h"
#include "dialog/launcher_dlg.h"
#include "resource.h"
#include "bench_app.h"
#include "bench_probe.h"
#include "bench_timing.h"
#include "support/dialog_state.h"
#include "support/document_types.h"
#include "support/recorder_log.h"
#include "support/test_paths.h"

#include <shellapi.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace testing_support;

namespace {

CLauncherApp theApp;

constexpr int kRuns = 5;
constexpr int kEntries = 100;
constexpr int kLongRuns = 2;
constexpr int kLongEntries = 1000;

// Waits until the recorders started so far have all written their line, so
// that one measure does not pay for the end of the one before.
// A start that is never recorded (Wine now and then fails to start a process)
// ends the wait once no start was recorded for two seconds, so it costs the
// measures after it nothing.
void WaitForRecorders(const std::string& log, size_t total) {
    size_t recorded = 0;
    for (int quiet = 0; quiet < 100 && recorded < total; ++quiet) {
        Sleep(20);
        size_t now = ReadRecorderLog(log).size();
        if (now != recorded) {
            recorded = now;
            quiet = 0;
        }
    }
}

double BareLoop(const std::vector<std::string>& commands) {
    double start = bench::Now();
    for (const std::string& command : commands) {
        std::vector<char> buffer(command.begin(), command.end());
        buffer.push_back('\0');
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESHOWWINDOW;
        startup.wShowWindow = SW_SHOWMINNOACTIVE;
        PROCESS_INFORMATION info{};
        if (CreateProcessA(nullptr, buffer.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                           &startup, &info)) {
            CloseHandle(info.hThread);
            CloseHandle(info.hProcess);
        }
    }
    return bench::Now() - start;
}

double SystemWinExecLoop(const std::vector<std::string>& commands) {
    double start = bench::Now();
    for (const std::string& command : commands) {
        ::WinExec(command.c_str(), SW_SHOWMINNOACTIVE);
    }
    return bench::Now() - start;
}

// The shell's start of each file as Run makes it: no question, no error box,
// minimized without activation.
double BareShellLoop(const std::vector<std::string>& files) {
    double start = bench::Now();
    for (const std::string& file : files) {
        SHELLEXECUTEINFOA info{};
        info.cbSize = sizeof info;
        info.fMask = SEE_MASK_FLAG_NO_UI | SEE_MASK_NOASYNC;
        info.lpFile = file.c_str();
        info.nShow = SW_SHOWMINNOACTIVE;
        ShellExecuteExA(&info);
    }
    return bench::Now() - start;
}

// From the press of Run until the dialog has shown the Run's end, its
// messages pumped as the program's loop pumps them; -1 when the log does not
// hold a block for each of the nEntries.
double DialogRun(CLauncherApp& app, CLauncherDlg& dlg, const std::string& logPath, int nEntries) {
    double start = bench::Now();
    SendMessageA(dlg.m_hWnd, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dlg.m_hWnd, IDOK)));
    while (dlg.IsRunning()) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (!app.PreTranslateMessage(&msg)) {
                TranslateMessage(&msg);
                DispatchMessageA(&msg);
            }
        }
    }
    double elapsed = bench::Now() - start;
    std::string log = ReadFileBytes(logPath);
    int blocks = 0;
    for (size_t at = 0; (at = log.find("(OK if above 32)\r\n\r\n", at)) != std::string::npos;
         ++at) {
        ++blocks;
    }
    return blocks == nEntries ? elapsed : -1;
}

void PrintRow(const char* what, double ms, double limit, int nEntries = kEntries) {
    std::printf("  %-30s %8.1f ms  %6.2f ms a start  ratio %5.2f\n", what, ms, ms / nEntries,
                limit > 0 ? ms / limit : 0.0);
}

// Starts made so far, so each measure waits for the recorders of the last.
class Rounds {
public:
    explicit Rounds(std::string recorderLog) : m_recorderLog(std::move(recorderLog)) {}

    // Times each measure in turn, kRuns rounds after one that only warms the
    // caches, alternating so that a slow moment of the machine weighs on all;
    // each makes nEntries starts. Answers each measure's median, in order.
    std::vector<double> Medians(const std::vector<std::function<double()>>& measures,
                                int nRuns = kRuns, int nEntries = kEntries) {
        std::vector<std::vector<double>> times(measures.size());
        for (int round = 0; round <= nRuns; ++round) {
            for (size_t i = 0; i < measures.size(); ++i) {
                double ms = measures[i]();
                WaitForRecorders(m_recorderLog, m_total += static_cast<size_t>(nEntries));
                m_complete = m_complete && ms >= 0;
                if (round > 0) {
                    times[i].push_back(ms);
                }
            }
        }
        std::vector<double> medians;
        for (const std::vector<double>& each : times) {
            medians.push_back(bench::Median(each));
        }
        return medians;
    }

    size_t Total() const { return m_total; }
    bool Complete() const { return m_complete; }

private:
    std::string m_recorderLog;
    size_t m_total = 0;
    bool m_complete = true;
};

} // namespace

int main() {
    CLauncherDlg& dlg = bench::StartDialog(theApp);

    TempDir dir;
    const std::string recorderLog = dir.File("recorder.log");
    SetEnvironmentVariableA(kRecorderLogVariable, recorderLog.c_str());
    std::vector<std::string> commands;
    for (int i = 0; i < kEntries; ++i) {
        commands.push_back(ProgramFile("recorder.exe") + " " + std::to_string(i) + ".exe");
    }
    SetList(dlg, commands, 0);
    const std::string logPath = ProgramFile("QNZAR_10.LOG");
    Rounds rounds(recorderLog);
    std::vector<double> programs = rounds.Medians(
        {[&] { return DialogRun(theApp, dlg, logPath, kEntries); },
         [&] { return BareLoop(commands); }, [&] { return SystemWinExecLoop(commands); }});

    // Documents on the shell road: no WIN.INI opener, a registered type.
    RegisteredType type(".qzt", "\"" + ProgramFile("recorder.exe") + "\" \"%1\"");
    std::vector<std::string> documents;
    for (int i = 0; i < kEntries; ++i) {
        documents.push_back(dir.File("document " + std::to_string(i) + ".qzt"));
        WriteFileBytes(documents.back(), "x");
    }
    SetList(dlg, documents, 0);
    std::vector<double> shell =
        rounds.Medians({[&] { return DialogRun(theApp, dlg, logPath, kEntries); },
                        [&] { return BareShellLoop(documents); }});

    // A long Run, probed all along from another thread.
    std::vector<std::string> longCommands;
    for (int i = 0; i < kLongEntries; ++i) {
        longCommands.push_back(ProgramFile("recorder.exe") + " l" + std::to_string(i) + ".exe");
    }
    SetList(dlg, longCommands, 0);
    double longestProbe = 0;
    int probes = 0, unanswered = 0;
    std::vector<double> longRun =
        rounds.Medians({[&] {
                            bench::Prober prober(dlg.m_hWnd);
                            double ms = DialogRun(theApp, dlg, logPath, kLongEntries);
                            longestProbe = std::max(longestProbe, prober.LongestMs());
                            probes += prober.Probes();
                            unanswered += prober.Unanswered();
                            return ms;
                        },
                        [&] { return BareLoop(longCommands); }},
                       kLongRuns, kLongEntries);
    size_t recorded = ReadRecorderLog(recorderLog).size();
    DeletePath(logPath);

    std::printf("Run of %d recorder entries, median of %d\n", kEntries, kRuns);
    PrintRow("Run through the dialog", programs[0], programs[1]);
    PrintRow("bare CreateProcessA loop", programs[1], programs[1]);
    PrintRow("system WinExec loop", programs[2], programs[1]);
    std::printf("Run of %d documents the shell starts, median of %d\n", kEntries, kRuns);
    PrintRow("Run through the dialog", shell[0], shell[1]);
    PrintRow("bare ShellExecuteExA loop", shell[1], shell[1]);
    std::printf("  goal: each Run at most 1.10 x its bare loop\n");
    std::printf("Run of %d recorder entries, median of %d\n", kLongEntries, kLongRuns);
    PrintRow("Run through the dialog", longRun[0], longRun[1], kLongEntries);
    PrintRow("bare CreateProcessA loop", longRun[1], longRun[1], kLongEntries);
    std::printf("  longest answer to a probe during the Run: %.1f ms (%d probes, %d unanswered)\n",
                longestProbe, probes, unanswered);
    std::printf(
        "  goal: the Run at most 1.05 x its bare loop, the longest answer 100 ms or less%s\n",
        rounds.Complete() ? "" : " (a Run left an incomplete log)");
    if (recorded != rounds.Total()) {
        std::printf("  %zu of %zu starts were recorded\n", recorded, rounds.Total());
    }
    return 0;
}
