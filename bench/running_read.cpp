// The read of the running programs that /skiprunning makes when a Run
// begins: with 50 more programs kept running, the whole read (every process's
// program file and that file's identity) next to the bare listing of the
// processes' image paths, and the check of 100 entries against one read.
// Median of 20 of each; prints the figures. It never fails.
#include "launcher/running_check.h"
#include "bench_timing.h"
#include "support/recorder_log.h"
#include "support/test_paths.h"

#include <psapi.h>

#include <cstdio>
#include <string>
#include <vector>

using namespace testing_support;

namespace {

constexpr int kKept = 50;
constexpr int kReads = 20;
constexpr int kEntries = 100;

// What the read is measured against: the ids and image paths alone.
size_t BareListing() {
    std::vector<DWORD> ids(4096);
    DWORD cbNeeded = 0;
    K32EnumProcesses(ids.data(), static_cast<DWORD>(ids.size() * sizeof(DWORD)), &cbNeeded);
    size_t named = 0;
    for (DWORD i = 0; i < cbNeeded / sizeof(DWORD); ++i) {
        HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, ids[i]);
        if (process == nullptr) {
            continue;
        }
        wchar_t path[MAX_PATH * 2];
        DWORD length = MAX_PATH * 2;
        named += QueryFullProcessImageNameW(process, 0, path, &length) ? 1 : 0;
        CloseHandle(process);
    }
    return named;
}

} // namespace

int main() {
    TempDir dir;
    const std::string recorder = ProgramFile("recorder.exe");
    SetEnvironmentVariableA(kRecorderLogVariable, dir.File("recorder.log").c_str());
    SetEnvironmentVariableA(kRecorderStayVariable, "120000");
    std::vector<PROCESS_INFORMATION> kept;
    for (int i = 0; i < kKept; ++i) {
        // Each its own file, as the programs of a sign-in are.
        const std::string copy = dir.File("kept" + std::to_string(i) + ".exe");
        CopyFileA(recorder.c_str(), copy.c_str(), FALSE);
        std::string command = "\"" + copy + "\"";
        std::vector<char> buffer(command.begin(), command.end());
        buffer.push_back('\0');
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION info{};
        if (CreateProcessA(nullptr, buffer.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                           &startup, &info)) {
            CloseHandle(info.hThread);
            kept.push_back(info);
        }
    }
    SetEnvironmentVariableA(kRecorderStayVariable, nullptr);
    for (int i = 0; i < 500 && ReadRecorderLog(dir.File("recorder.log")).size() < kept.size();
         ++i) {
        Sleep(20);
    }

    std::vector<double> reads, bare, checks;
    size_t programs = 0, named = 0, found = 0;
    std::vector<std::string> entries;
    for (int i = 0; i < kEntries; ++i) {
        entries.push_back(dir.File("kept" + std::to_string(i) + ".exe"));
    }
    for (int i = 0; i < kReads; ++i) {
        double start = bench::Now();
        CRunningPrograms running = CRunningPrograms::ReadNow();
        reads.push_back(bench::Now() - start);
        programs = running.Count();

        start = bench::Now();
        named = BareListing();
        bare.push_back(bench::Now() - start);

        start = bench::Now();
        found = 0;
        for (const std::string& entry : entries) {
            found += running.IsRunning(ResolveCommand(entry.c_str())) ? 1 : 0;
        }
        checks.push_back(bench::Now() - start);
    }
    std::printf("Running-program read (/skiprunning), %zu processes named, %zu program files:\n",
                named, programs);
    std::printf("  read with file identities: %.2f ms (median of %d)\n", bench::Median(reads),
                kReads);
    std::printf("  bare listing of image paths: %.2f ms\n", bench::Median(bare));
    std::printf("  check of %d program entries (%zu running): %.2f ms\n", kEntries, found,
                bench::Median(checks));

    for (PROCESS_INFORMATION& info : kept) {
        TerminateProcess(info.hProcess, 0);
        CloseHandle(info.hProcess);
    }
    SetEnvironmentVariableA(kRecorderLogVariable, nullptr);
    return 0;
}
