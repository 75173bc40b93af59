/*
 * Judges a finished Run from its summary and the start's options, keeping no state.
 */
#include "dialog/after_run.h"

RunResult ResultOfRun(const RunSummary& summary, BOOL bHadLog) {
    // Tested first, so a stopped Run with nFailed at 2 and no log still gives Stopped.
    if (summary.outcome == RunOutcome::Stopped) {
        return RunResult::Stopped;
    }
    if (summary.outcome == RunOutcome::Failed || summary.nFailed > 0 || !bHadLog) {
        return RunResult::SomeFailed;
    }
    return RunResult::AllStarted;
}

BOOL QuitsAfterRun(const RunSummary& summary, const AfterRunOptions& options,
                   BOOL bQuitAfterRunChecked) {
    // nFailed plays no part: a completed Run with failed entries can still quit.
    return summary.outcome == RunOutcome::Completed && (options.bQuit || bQuitAfterRunChecked);
}

BOOL ShowsRunNotice(const RunSummary& summary, const AfterRunOptions& options, BOOL bUnattended) {
    return bUnattended && summary.outcome != RunOutcome::Stopped && summary.nFailed > 0 &&
           !options.bQuiet;
}
