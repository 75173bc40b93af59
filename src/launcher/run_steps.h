// The steps a Run takes around its starts, as its options ask: before the
// first start, the delay and then the read of the running programs; before
// each start, whether
// the entry is left out as running; between two starts, the wait until the
// one before is ready, then the pause. Every wait ends at once when the stop
// event is set.
#pragma once

#include "framework/cstring.h"
#include "launcher/run_options.h"
#include "launcher/running_check.h"

#include <memory>

class CRunSteps {
public:
    CRunSteps(const RunOptions& options, HANDLE hStop);
    ~CRunSteps();
    CRunSteps(const CRunSteps&) = delete;
    CRunSteps& operator=(const CRunSteps&) = delete;

    // When the Run begins: waits out its delay, then reads the running
    // programs once, if it skips them. FALSE when the Run was asked to stop
    // during the delay.
    BOOL Begin();

    // TRUE when the entry is to be left out: its program ran before the Run.
    BOOL IsSkipped(const ResolvedCommand& command) const;

    // Before a start: after an earlier start of this Run, waits until that
    // program is ready, then pauses, as the options ask. FALSE when the Run
    // was asked to stop meanwhile.
    BOOL WaitBeforeStart();

    // After a start: hProcess is the started process (or null), which this
    // object now owns and closes.
    void Started(HANDLE hProcess);

    // Whether a start needs the started process's handle.
    BOOL WantsProcess() const { return m_options.bWaitReady; }

private:
    void ReleaseProcess();

    RunOptions m_options;
    HANDLE m_hStop;
    std::unique_ptr<CRunningPrograms> m_pRunning;
    BOOL m_bStartedBefore = FALSE;
    HANDLE m_hLastProcess = nullptr;
};
