/*
 * Carries out the waits and the skip check around a Run's starts. Begin is called once, then each
 * entry goes through IsSkipped, WaitBeforeStart and Started in that order. The handle Started
 * keeps is the one the next WaitBeforeStart waits on.
 */
#include "launcher/run_steps.h"

#include "launcher/run_waits.h"

CRunSteps::CRunSteps(const RunOptions& options, HANDLE hStop)
    : m_options(options), m_hStop(hStop) {}

CRunSteps::~CRunSteps() {
    ReleaseProcess();
}

BOOL CRunSteps::Begin() {
    // What starts during the delay (other programs of the sign-in) counts as
    // running before the Run.
    if (m_options.dwDelayMs != 0 && !PauseBetweenStarts(m_options.dwDelayMs, m_hStop)) {
        return FALSE;
    }
    if (m_options.bSkipRunning) {
        m_pRunning = std::make_unique<CRunningPrograms>(CRunningPrograms::ReadNow());
    }
    return TRUE;
}

// Without bSkipRunning, Begin leaves m_pRunning null and no entry is skipped.
BOOL CRunSteps::IsSkipped(const ResolvedCommand& command) const {
    return m_pRunning != nullptr && m_pRunning->IsRunning(command);
}

BOOL CRunSteps::WaitBeforeStart() {
    if (!m_bStartedBefore) {
        return TRUE;
    }
    if (m_options.bWaitReady && !WaitUntilReady(m_hLastProcess, m_options.dwWaitReadyMs, m_hStop)) {
        return FALSE;
    }
    // Readiness is settled, so the handle is not held through the pause.
    ReleaseProcess();
    return m_options.dwPauseMs == 0 || PauseBetweenStarts(m_options.dwPauseMs, m_hStop);
}

void CRunSteps::Started(HANDLE hProcess) {
    ReleaseProcess();
    m_hLastProcess = hProcess;
    // Set for a null handle too, so a failed start is still followed by the pause.
    m_bStartedBefore = TRUE;
}

void CRunSteps::ReleaseProcess() {
    if (m_hLastProcess != nullptr) {
        ::CloseHandle(m_hLastProcess);
        m_hLastProcess = nullptr;
    }
}
