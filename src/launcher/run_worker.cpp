#include "launcher/run_worker.h"

#include "framework/cexception.h"
#include "launcher/run_steps.h"
#include "platform/com_apartment.h"

#include <utility>

CRunWorker::CRunWorker() : m_hStop(::CreateEventA(nullptr, TRUE, FALSE, nullptr)) {
    if (m_hStop == nullptr) {
        throw CMemoryException();
    }
}

CRunWorker::~CRunWorker() {
    Stop();
    Wait();
    ::CloseHandle(m_hStop);
}

BOOL CRunWorker::Start(std::vector<RunEntry> entries, std::unique_ptr<CLaunchLog> pLog,
                       RunCallback callback, const RunOptions& options,
                       const LaunchServices& services) {
    if (m_hThread != nullptr) {
        return FALSE;
    }
    m_entries = std::move(entries);
    m_pLog = std::move(pLog);
    m_callback = std::move(callback);
    m_options = options;
    m_services = services;
    m_summary = RunSummary();
    m_summary.nCount = static_cast<int>(m_entries.size());
    ::ResetEvent(m_hStop);
    m_hThread = ::CreateThread(nullptr, 0, ThreadProc, this, 0, nullptr);
    if (m_hThread == nullptr) {
        m_pLog.reset();
        m_entries.clear();
        return FALSE;
    }
    return TRUE;
}

void CRunWorker::Stop() {
    ::SetEvent(m_hStop);
}

void CRunWorker::Wait() {
    if (m_hThread == nullptr) {
        return;
    }
    ::WaitForSingleObject(m_hThread, INFINITE);
    ::CloseHandle(m_hThread);
    m_hThread = nullptr;
    m_entries.clear();
    m_callback = nullptr;
}

DWORD WINAPI CRunWorker::ThreadProc(LPVOID pParam) {
    static_cast<CRunWorker*>(pParam)->RunEntries();
    return 0;
}

// The thread's whole work; nothing it meets leaves it, and its last act is
// the Ended report.
void CRunWorker::RunEntries() {
    RunOutcome outcome = RunOutcome::Failed;
    try {
        // The shell's handlers for some types are COM objects.
        platform::CComApartment apartment;
        outcome = StartEntries();
        if (m_pLog != nullptr) {
            if (outcome == RunOutcome::Stopped) {
                m_pLog->WriteStopped(m_summary.nTried, m_summary.nCount);
            }
            m_pLog->Close();
        }
    } catch (...) {
        // A stopped Run stays stopped, also when its last block failed.
        if (outcome != RunOutcome::Stopped) {
            outcome = RunOutcome::Failed;
        }
    }
    try {
        // A log whose write failed is closed as it stands.
        m_pLog.reset();
    } catch (...) {
    }
    m_summary.outcome = outcome;
    try {
        Report(RunEvent::Kind::Ended, m_summary.nTried);
    } catch (...) {
    }
}

// Starts the entries in order, a block in the log (when there is one) after
// each start; a failed write ends the Run at that block (the exception
// leaves). An entry turned off is left out with a block of its own, without
// being resolved. The options add their steps: a delay before the first
// start, once; an entry whose program ran before the Run is left out with a
// block of its own, and between two starts the Run waits until the one
// before is ready, then pauses; a stop ends any wait at once.
RunOutcome CRunWorker::StartEntries() {
    const int nCount = m_summary.nCount;
    CRunSteps steps(m_options, m_hStop);
    if (nCount > 0 && !steps.Begin()) {
        return RunOutcome::Stopped;
    }
    for (int i = 0; i < nCount; ++i) {
        if (StopAsked()) {
            return RunOutcome::Stopped;
        }
        const RunEntry& entry = m_entries[static_cast<size_t>(i)];
        const CString& strEntry = entry.strText;
        if (entry.bTurnedOff) {
            SkipEntry(i, TRUE);
            continue;
        }
        // What the entry starts, worked out once for the check and the start.
        const ResolvedCommand command = ResolveCommand(strEntry);
        if (steps.IsSkipped(command)) {
            SkipEntry(i, FALSE);
            continue;
        }
        if (!steps.WaitBeforeStart()) {
            return RunOutcome::Stopped;
        }
        Report(RunEvent::Kind::Starting, i);
        HANDLE hProcess = nullptr;
        LaunchResult result =
            LaunchEntry(command, m_services, steps.WantsProcess() ? &hProcess : nullptr);
        steps.Started(hProcess);
        m_summary.nTried = i + 1;
        if (result.nValue <= 32) {
            if (m_summary.nFailed++ == 0) {
                m_summary.nFirstFailed = i;
                m_summary.nFirstFailedValue = result.nValue;
                m_summary.strFirstFailed = strEntry;
            }
        }
        if (m_pLog != nullptr) {
            m_pLog->WriteBlock(result.strStarted, result.nValue);
        }
        Report(RunEvent::Kind::Started, i, result.nValue);
    }
    // A stop asked during the last start still counts: a stopped Run never
    // goes on to what follows a Run.
    return StopAsked() ? RunOutcome::Stopped : RunOutcome::Completed;
}

void CRunWorker::SkipEntry(int nIndex, BOOL bTurnedOff) {
    Report(RunEvent::Kind::Starting, nIndex);
    m_summary.nTried = nIndex + 1;
    ++m_summary.nSkipped;
    if (m_pLog != nullptr) {
        const CString& strEntry = m_entries[static_cast<size_t>(nIndex)].strText;
        if (bTurnedOff) {
            m_pLog->WriteTurnedOff(strEntry);
        } else {
            m_pLog->WriteSkipped(strEntry);
        }
    }
    Report(RunEvent::Kind::Skipped, nIndex, 0, bTurnedOff);
}

BOOL CRunWorker::WaitUnlessStopped(DWORD nMilliseconds) const {
    return ::WaitForSingleObject(m_hStop, nMilliseconds) == WAIT_TIMEOUT;
}

void CRunWorker::Report(RunEvent::Kind kind, int nIndex, UINT nValue, BOOL bTurnedOff) const {
    if (!m_callback) {
        return;
    }
    RunEvent event;
    event.kind = kind;
    event.nIndex = nIndex;
    event.nCount = m_summary.nCount;
    event.nValue = nValue;
    event.bTurnedOff = bTurnedOff;
    event.outcome = m_summary.outcome;
    m_callback(event);
}
