// The Run's worker on its own thread, with the starts stood in for: every
// entry in order with a block after each, the reports it makes, Stop after
// the start under way, and COM ready on its thread for the shell's starts.
#include <gtest/gtest.h>

#include <windows.h>

#include <mutex>
#include <string>
#include <vector>

#include "dialog/program_log.h"
#include "launcher/run_worker.h"
#include "support/launch_entries.h"
#include "support/test_paths.h"

using namespace testing_support;

namespace {

// What the stand-in starts saw, and the gate that holds the start of
// "hold.exe" until the test lets it go.
struct StartLog {
    std::mutex mutex;
    std::vector<std::string> calls;
    DWORD thread = 0;
    HRESULT shellThreadCom = E_FAIL;
    HANDLE holding = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    HANDLE release = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    ~StartLog() {
        CloseHandle(holding);
        CloseHandle(release);
    }
};

// Starts nothing: records the command line, holds "hold.exe" at the gate,
// and answers 2 for a command line that names something missing, else the
// number that ends the command line ("value32.exe" answers 32), else 33.
UINT StandInWinExec(StartLog& log, const char* pszCommandLine, HANDLE* phProcess) {
    if (phProcess != nullptr) {
        *phProcess = nullptr;
    }
    std::string command = pszCommandLine;
    {
        std::lock_guard<std::mutex> lock(log.mutex);
        log.calls.push_back(command);
        log.thread = GetCurrentThreadId();
    }
    if (command == "hold.exe") {
        SetEvent(log.holding);
        WaitForSingleObject(log.release, 10000);
    }
    if (command.find("missing") != std::string::npos) {
        return 2;
    }
    const std::string valueMark = "value";
    if (command.compare(0, valueMark.size(), valueMark) == 0) {
        return static_cast<UINT>(std::stoul(command.substr(valueMark.size())));
    }
    return 33;
}

// Asks COM what this thread is: S_FALSE when it is a single-threaded
// apartment already.
UINT StandInShellStart(StartLog& log, const char* pszFile, HANDLE* phProcess) {
    if (phProcess != nullptr) {
        *phProcess = nullptr;
    }
    using Init = HRESULT(WINAPI*)(LPVOID, DWORD);
    using Uninit = void(WINAPI*)();
    HMODULE ole = LoadLibraryA("ole32.dll");
    auto init =
        reinterpret_cast<Init>(reinterpret_cast<void*>(GetProcAddress(ole, "CoInitializeEx")));
    auto uninit =
        reinterpret_cast<Uninit>(reinterpret_cast<void*>(GetProcAddress(ole, "CoUninitialize")));
    HRESULT hr = init(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    if (SUCCEEDED(hr)) {
        uninit();
    }
    std::lock_guard<std::mutex> lock(log.mutex);
    log.calls.push_back(std::string("shell ") + pszFile);
    log.shellThreadCom = hr;
    return 42;
}

std::string Block(const std::string& command, unsigned value) {
    return "Launching : " + command + ", Return value is : " + std::to_string(value) +
           " (OK if above 32)\r\n\r\n";
}

// One report as text: "starting 1", "started 1 33", "ended stopped".
std::string Describe(const RunEvent& event) {
    switch (event.kind) {
    case RunEvent::Kind::Starting:
        return "starting " + std::to_string(event.nIndex);
    case RunEvent::Kind::Started:
        return "started " + std::to_string(event.nIndex) + " " + std::to_string(event.nValue);
    case RunEvent::Kind::Skipped:
        return "skipped " + std::to_string(event.nIndex) +
               (event.bTurnedOff ? " turned off" : " running");
    case RunEvent::Kind::Ended:
        break;
    }
    const char* outcomes[] = {"completed", "stopped", "failed"};
    return std::string("ended ") + outcomes[static_cast<int>(event.outcome)] + " of " +
           std::to_string(event.nCount);
}

class RunWorkerTest : public ::testing::Test {
protected:
    // The stand-in starts, recording into the test's own log of starts.
    LaunchServices StandInServices() {
        return {[this](const char* pszCommandLine, UINT, const char*, HANDLE* phProcess) {
                    return StandInWinExec(m_starts, pszCommandLine, phProcess);
                },
                [this](const char* pszFile, UINT, const char*, HANDLE* phProcess) {
                    return StandInShellStart(m_starts, pszFile, phProcess);
                }};
    }

    // Starts a Run of the entries (";" before one turned off) into the
    // test's log (or none), reports kept.
    void Start(const std::vector<std::string>& entries, const RunOptions& options = {},
               bool bWithLog = true) {
        std::vector<RunEntry> copy;
        for (const CLaunchEntry& entry : EntriesOfLines(entries)) {
            copy.push_back(RunEntry{entry.strText, entry.bTurnedOff});
        }
        ASSERT_TRUE(m_worker.Start(
            std::move(copy),
            bWithLog ? std::make_unique<CLaunchLog>(m_logPath.c_str(), ProgramLogTexts()) : nullptr,
            [this](const RunEvent& event) {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_reports.push_back(Describe(event));
            },
            options, StandInServices()));
    }

    TempDir m_dir;
    const std::string m_logPath = m_dir.File("QNZAR_10.LOG");
    StartLog m_starts;
    std::mutex m_mutex;
    std::vector<std::string> m_reports;
    CRunWorker m_worker;
};

TEST_F(RunWorkerTest, StartsEveryEntryInOrderOnItsOwnThreadWithABlockAfterEach) {
    const std::string document = m_dir.File("notes.zzq");
    WriteTestFile(document, "x");
    Start({"a.exe", "missing one.exe", document, "missing two.exe"});
    EXPECT_TRUE(m_worker.IsRunning());
    m_worker.Wait();
    EXPECT_FALSE(m_worker.IsRunning());

    EXPECT_EQ(ReadExistingFile(m_logPath), Block("a.exe", 33) + Block("missing one.exe", 2) +
                                               Block(document, 42) + Block("missing two.exe", 2));
    const std::vector<std::string> reports = {
        "starting 0",   "started 0 33", "starting 1",  "started 1 2",         "starting 2",
        "started 2 42", "starting 3",   "started 3 2", "ended completed of 4"};
    EXPECT_EQ(m_reports, reports);
    EXPECT_NE(m_starts.thread, GetCurrentThreadId()) << "the starts ran on the caller's thread";
    EXPECT_EQ(m_starts.shellThreadCom, S_FALSE)
        << "COM was not set up as a single-threaded apartment on the Run's thread";

    const RunSummary& summary = m_worker.Summary();
    EXPECT_EQ(summary.outcome, RunOutcome::Completed);
    EXPECT_EQ(summary.nTried, 4);
    EXPECT_EQ(summary.nFailed, 2);
    EXPECT_EQ(summary.nFirstFailed, 1);
    EXPECT_EQ(summary.nFirstFailedValue, 2u);
    EXPECT_EQ(summary.strFirstFailed, "missing one.exe");
}

TEST_F(RunWorkerTest, StopEndsTheRunAfterTheStartUnderWay) {
    Start({"a.exe", "hold.exe", "c.exe", "d.exe"});
    ASSERT_EQ(WaitForSingleObject(m_starts.holding, 10000), WAIT_OBJECT_0);
    m_worker.Stop();
    SetEvent(m_starts.release);
    m_worker.Wait();

    // The log says the Run was stopped, and after how many of its entries.
    EXPECT_EQ(ReadExistingFile(m_logPath),
              Block("a.exe", 33) + Block("hold.exe", 33) + "Stopped : 2 of 4 entries\r\n\r\n");
    EXPECT_EQ(m_starts.calls, (std::vector<std::string>{"a.exe", "hold.exe"}));
    ASSERT_FALSE(m_reports.empty());
    EXPECT_EQ(m_reports.back(), "ended stopped of 4");
    EXPECT_EQ(m_reports[m_reports.size() - 2], "started 1 33");
    EXPECT_EQ(m_worker.Summary().outcome, RunOutcome::Stopped);
    EXPECT_EQ(m_worker.Summary().nFailed, 0);

    // The worker takes a new Run after a stopped one.
    m_starts.calls.clear();
    m_reports.clear();
    Start({"e.exe"});
    m_worker.Wait();
    EXPECT_EQ(ReadExistingFile(m_logPath), Block("e.exe", 33));
    EXPECT_EQ(m_reports.back(), "ended completed of 1");
}

std::string TurnedOffBlock(const std::string& entry) {
    return "Skipping : " + entry + ", turned off\r\n\r\n";
}

// An entry turned off starts nothing and gets its own block, the entry
// without its ";"; it counts as left out, neither started nor failed, also
// when it names nothing; the entries around it start as ever.
TEST_F(RunWorkerTest, AnEntryTurnedOffIsLeftOutWithABlockOfItsOwn) {
    Start({";a.exe", "b.exe", ";missing.exe", ";", ";;c.exe", "d.exe"});
    m_worker.Wait();
    EXPECT_EQ(ReadExistingFile(m_logPath), TurnedOffBlock("a.exe") + Block("b.exe", 33) +
                                               TurnedOffBlock("missing.exe") + TurnedOffBlock("") +
                                               TurnedOffBlock(";c.exe") + Block("d.exe", 33));
    EXPECT_EQ(m_starts.calls, (std::vector<std::string>{"b.exe", "d.exe"}));
    const std::vector<std::string> reports = {
        "starting 0",          "skipped 0 turned off", "starting 1", "started 1 33",
        "starting 2",          "skipped 2 turned off", "starting 3", "skipped 3 turned off",
        "starting 4",          "skipped 4 turned off", "starting 5", "started 5 33",
        "ended completed of 6"};
    EXPECT_EQ(m_reports, reports);
    const RunSummary& summary = m_worker.Summary();
    EXPECT_EQ(summary.outcome, RunOutcome::Completed);
    EXPECT_EQ(summary.nTried, 6);
    EXPECT_EQ(summary.nSkipped, 4);
    EXPECT_EQ(summary.nFailed, 0);
    EXPECT_EQ(summary.nFirstFailed, -1);
}

// The pause comes between two starts only: entries turned off between them
// add none. A stopped Run counts them among the entries it went through.
TEST_F(RunWorkerTest, EntriesTurnedOffAddNoPauseAndCountAmongThoseTried) {
    RunOptions options;
    options.dwPauseMs = 1000;
    const ULONGLONG ullStart = GetTickCount64();
    Start({";a.exe", "b.exe", ";c.exe", ";d.exe", "e.exe", ";f.exe"}, options);
    m_worker.Wait();
    const ULONGLONG ullTook = GetTickCount64() - ullStart;
    EXPECT_GE(ullTook, 990u);
    EXPECT_LT(ullTook, 1900u) << "an entry turned off was paused for";
    EXPECT_EQ(m_starts.calls, (std::vector<std::string>{"b.exe", "e.exe"}));

    m_starts.calls.clear();
    Start({";a.exe", "hold.exe", ";c.exe"});
    ASSERT_EQ(WaitForSingleObject(m_starts.holding, 10000), WAIT_OBJECT_0);
    m_worker.Stop();
    SetEvent(m_starts.release);
    m_worker.Wait();
    EXPECT_EQ(ReadExistingFile(m_logPath),
              TurnedOffBlock("a.exe") + Block("hold.exe", 33) + "Stopped : 2 of 3 entries\r\n\r\n");
}

// A Run for which no log could be made starts its entries all the same.
TEST_F(RunWorkerTest, WithoutALogEveryEntryStillStarts) {
    Start({"a.exe", "missing.exe", "c.exe"}, {}, false);
    m_worker.Wait();
    EXPECT_EQ(m_starts.calls, (std::vector<std::string>{"a.exe", "missing.exe", "c.exe"}));
    EXPECT_EQ(m_reports.back(), "ended completed of 3");
    EXPECT_EQ(m_worker.Summary().nFailed, 1);
    EXPECT_FALSE(FileExists(m_logPath));
}

// A start whose value is above 32 started; 32 and below did not (32: a
// library the program needs was not found).
TEST_F(RunWorkerTest, AStartThatAnswers32FailedAndOneThatAnswers33Started) {
    const struct {
        const char* entry;
        UINT value;
        bool started;
    } kRows[] = {
        {"value31.exe", 31, false},
        {"value32.exe", 32, false},
        {"value33.exe", 33, true},
        {"value34.exe", 34, true},
    };
    for (const auto& row : kRows) {
        SCOPED_TRACE(row.entry);
        m_reports.clear();
        Start({"value33.exe", row.entry});
        m_worker.Wait();
        EXPECT_EQ(ReadExistingFile(m_logPath),
                  Block("value33.exe", 33) + Block(row.entry, row.value));
        const RunSummary& summary = m_worker.Summary();
        EXPECT_EQ(summary.outcome, RunOutcome::Completed);
        EXPECT_EQ(summary.nTried, 2);
        EXPECT_EQ(summary.nFailed, row.started ? 0 : 1);
        EXPECT_EQ(summary.nFirstFailed, row.started ? -1 : 1);
        EXPECT_EQ(summary.nFirstFailedValue, row.started ? 0u : row.value);
        EXPECT_EQ(summary.strFirstFailed, row.started ? "" : row.entry);
    }
}

TEST_F(RunWorkerTest, AnEmptyRunLeavesAnEmptyLogAndEndsAtOnce) {
    WriteTestFile(m_logPath, "an earlier log");
    Start({});
    m_worker.Wait();
    EXPECT_EQ(ReadExistingFile(m_logPath), "");
    EXPECT_EQ(m_reports, (std::vector<std::string>{"ended completed of 0"}));
    EXPECT_TRUE(m_starts.calls.empty());
}

// The delay is waited once, before the first start: the starts then follow
// one another at once. A stop during it ends the Run at once, with nothing
// started.
TEST_F(RunWorkerTest, TheDelayComesOnceBeforeTheFirstStartAndAStopEndsIt) {
    RunOptions options;
    options.dwDelayMs = 1000;
    const ULONGLONG ullStart = GetTickCount64();
    Start({"a.exe", "b.exe", "c.exe"}, options);
    m_worker.Wait();
    const ULONGLONG ullTook = GetTickCount64() - ullStart;
    EXPECT_GE(ullTook, 990u);
    EXPECT_LT(ullTook, 1900u) << "the delay came more than once";
    EXPECT_EQ(m_starts.calls, (std::vector<std::string>{"a.exe", "b.exe", "c.exe"}));
    EXPECT_EQ(m_reports.back(), "ended completed of 3");

    m_starts.calls.clear();
    m_reports.clear();
    options.dwDelayMs = 3600 * 1000;
    Start({"a.exe", "b.exe"}, options);
    Sleep(300);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        EXPECT_TRUE(m_reports.empty()) << "a report during the delay";
    }
    const ULONGLONG ullStop = GetTickCount64();
    m_worker.Stop();
    m_worker.Wait();
    EXPECT_LT(GetTickCount64() - ullStop, 1000u) << "the stop did not end the delay";
    EXPECT_TRUE(m_starts.calls.empty());
    EXPECT_EQ(m_reports, (std::vector<std::string>{"ended stopped of 2"}));
    EXPECT_EQ(m_worker.Summary().nTried, 0);
    EXPECT_EQ(ReadExistingFile(m_logPath).find("Launching"), std::string::npos);
}

} // namespace
