// A Run on a thread of its own: the entries started one after another, in
// order, each on its road (launch_entry.h), with one block in the launch log
// after each start. The worker knows no window: it reports through a callback
// that runs on its thread, and it can be asked to stop.
#pragma once

#include "framework/cstring.h"
#include "launcher/launch_entry.h"
#include "launcher/launch_log.h"
#include "launcher/run_options.h"

#include <windows.h>

#include <functional>
#include <memory>
#include <vector>

// One entry as a Run takes it: its text, and whether it is turned off, which
// leaves it out of the Run with a block of its own.
struct RunEntry {
    CString strText;
    BOOL bTurnedOff = FALSE;
};

// How a Run ended.
enum class RunOutcome {
    Completed, // every entry was started (or tried), or left out as running
    Stopped,   // asked to stop: the entries after the start under way were left
    Failed     // the log could not be written (or memory ran out): ended at that block
};

// One report of the worker, made on its thread.
struct RunEvent {
    enum class Kind {
        Starting, // entry nIndex is about to be started
        Started,  // entry nIndex was started (or tried), its value in nValue
        Skipped,  // entry nIndex was left out: turned off, or its program was running
        Ended     // the Run is over, as outcome says; the last report
    };
    Kind kind = Kind::Starting;
    int nIndex = 0; // counted from 0
    int nCount = 0; // the entries of the Run
    UINT nValue = 0;
    BOOL bTurnedOff = FALSE; // of a Skipped report: left out as turned off, not as running
    RunOutcome outcome = RunOutcome::Completed;
};

// What a Run came to, for whoever shows it once it is over.
struct RunSummary {
    RunOutcome outcome = RunOutcome::Completed;
    int nCount = 0;        // the entries of the Run
    int nTried = 0;        // the entries started, tried or left out
    int nSkipped = 0;      // of those, how many were left out (turned off, or running)
    int nFailed = 0;       // of those, how many did not start (value 32 or less)
    int nFirstFailed = -1; // the first of those, or -1
    UINT nFirstFailedValue = 0;
    CString strFirstFailed; // its entry as the list holds it
};

using RunCallback = std::function<void(const RunEvent&)>;

class CRunWorker {
public:
    CRunWorker();
    // A Run still under way is stopped and waited for.
    ~CRunWorker();

    CRunWorker(const CRunWorker&) = delete;
    CRunWorker& operator=(const CRunWorker&) = delete;

    // Starts a Run of these entries into the open log on a new thread and
    // returns at once; without a log (none could be made) the Run writes
    // nothing. FALSE, with nothing started, while an earlier Run has not
    // been waited for or when no thread can be made.
    BOOL Start(std::vector<RunEntry> entries, std::unique_ptr<CLaunchLog> pLog,
               RunCallback callback, const RunOptions& options = {},
               const LaunchServices& services = SystemLaunchServices());

    // Asks the Run to stop after the start under way; returns at once.
    void Stop();

    // Waits until the Run's thread has ended (its Ended report made).
    void Wait();

    // TRUE from Start until Wait.
    BOOL IsRunning() const { return m_hThread != nullptr; }

    // What the last Run came to; whole once Wait has returned.
    const RunSummary& Summary() const { return m_summary; }

private:
    static DWORD WINAPI ThreadProc(LPVOID pParam);
    void RunEntries();
    RunOutcome StartEntries();

    // Waits up to nMilliseconds, or less when a stop is asked: FALSE when it
    // was asked (also before the wait), TRUE when the time ran out.
    BOOL WaitUnlessStopped(DWORD nMilliseconds) const;
    BOOL StopAsked() const { return !WaitUnlessStopped(0); }

    // Leaves entry nIndex out with its block in the log: turned off, or
    // its program running.
    void SkipEntry(int nIndex, BOOL bTurnedOff);

    void Report(RunEvent::Kind kind, int nIndex, UINT nValue = 0, BOOL bTurnedOff = FALSE) const;

    HANDLE m_hThread = nullptr;
    HANDLE m_hStop = nullptr; // manual-reset event, set by Stop
    std::vector<RunEntry> m_entries;
    std::unique_ptr<CLaunchLog> m_pLog;
    RunCallback m_callback;
    RunOptions m_options;
    LaunchServices m_services{};
    RunSummary m_summary;
};
