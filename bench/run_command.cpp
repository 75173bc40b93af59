// Run benchmark: a Run of 100 recorder entries through the real main dialog,
// from the press until the launch log holds its 100 blocks, next to its
// limit, a bare CreateProcessA loop over the same command lines, and a loop
// over the system's WinExec. Median of 5 of each; prints the figures and the
// ratios (goal: Run at most 1.10 x the bare loop). It never fails.
#include "app/launcher_app.h"
#include "dialog/launcher_dlg.h"
#include "resource.h"
#include "bench_app.h"
#include "bench_timing.h"
#include "support/recorder_log.h"
#include "support/test_paths.h"

#include <cstdio>
#include <string>
#include <vector>

using namespace testing_support;

namespace {

CLauncherApp theApp;

constexpr int kRuns = 5;
constexpr int kEntries = 100;

// Waits until the recorders started so far have all written their line, so
// that one measure does not pay for the end of the one before.
void WaitForRecorders(const std::string& log, size_t total) {
    for (int i = 0; i < 3000 && ReadRecorderLog(log).size() < total; ++i) {
        Sleep(10);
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

// From the press of Run until the log holds every block; -1 when it does not.
double DialogRun(CLauncherDlg& dlg, const std::string& logPath) {
    double start = bench::Now();
    SendMessageA(dlg.m_hWnd, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dlg.m_hWnd, IDOK)));
    double elapsed = bench::Now() - start;
    std::string log = ReadFileBytes(logPath);
    size_t blocks = 0;
    for (size_t at = 0; (at = log.find("(OK if above 32)\r\n\r\n", at)) != std::string::npos;
         ++at) {
        ++blocks;
    }
    return blocks == kEntries ? elapsed : -1;
}

void PrintRow(const char* what, double ms, double limit) {
    std::printf("  %-30s %8.1f ms  %6.2f ms a start  ratio %5.2f\n", what, ms, ms / kEntries,
                limit > 0 ? ms / limit : 0.0);
}

} // namespace

int main() {
    CLauncherDlg& dlg = bench::StartDialog(theApp);

    TempDir dir;
    const std::string recorderLog = dir.File("recorder.log");
    SetEnvironmentVariableA(kRecorderLogVariable, recorderLog.c_str());
    std::vector<std::string> commands;
    for (int i = 0; i < kEntries; ++i) {
        commands.push_back(ProgramFile("recorder.exe") + " " + std::to_string(i) + ".exe");
        dlg.ProgramList().AddString(commands.back().c_str());
    }
    const std::string logPath = ProgramFile("QNZAR_10.LOG");

    std::vector<double> run, bare, system;
    size_t total = 0;
    bool complete = true;
    // One round first, so all three run with warm caches.
    for (int round = 0; round <= kRuns; ++round) {
        // Alternating, so a slow moment of the machine weighs on all three.
        double r = DialogRun(dlg, logPath);
        WaitForRecorders(recorderLog, total += kEntries);
        double b = BareLoop(commands);
        WaitForRecorders(recorderLog, total += kEntries);
        double s = SystemWinExecLoop(commands);
        WaitForRecorders(recorderLog, total += kEntries);
        complete = complete && r >= 0;
        if (round > 0) {
            run.push_back(r);
            bare.push_back(b);
            system.push_back(s);
        }
    }
    size_t recorded = ReadRecorderLog(recorderLog).size();
    DeletePath(logPath);

    double limit = bench::Median(bare);
    std::printf("Run of %d recorder entries, median of %d\n", kEntries, kRuns);
    PrintRow("Run through the dialog", bench::Median(run), limit);
    PrintRow("bare CreateProcessA loop", limit, limit);
    PrintRow("system WinExec loop", bench::Median(system), limit);
    std::printf("  goal: Run at most 1.10 x the bare loop%s\n",
                complete ? "" : " (a Run left an incomplete log)");
    if (recorded != total) {
        std::printf("  %zu of %zu starts were recorded\n", recorded, total);
    }
    return 0;
}
