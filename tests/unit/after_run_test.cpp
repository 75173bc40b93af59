// What follows a Run, by its rules: the exit code of the start, whether the
// program quits and whether the notice of entries that did not start is
// shown, for every kind of end of a Run and every option that bears on it.
#include <gtest/gtest.h>

#include "app/exit_codes.h"
#include "dialog/after_run.h"

namespace {

enum class Log { Written, None };
enum class Watch { Unattended, ByHand }; // /run, or a press of Run
enum class Box { Checked, Clear };       // "Quit after opening the programs"

struct Options {
    bool bQuit;
    bool bQuiet;
};

constexpr Options kNone = {false, false};
constexpr Options kQuit = {true, false};
constexpr Options kQuitQuiet = {true, true};
constexpr Options kQuiet = {false, true};

TEST(AfterRun, TheExitCodeTheQuitAndTheNoticeFollowFromTheRunAndTheOptions) {
    const struct {
        const char* name;
        RunOutcome outcome;
        int nFailed;
        Log log;
        Watch watch;
        Box box;
        Options options;
        int exitCode;
        bool bQuits;
        bool bNotice;
    } kRows[] = {
        // Every entry started (or was left out as running).
        {"all started, /quit", RunOutcome::Completed, 0, Log::Written, Watch::Unattended,
         Box::Clear, kQuit, 0, true, false},
        {"all started, the check box", RunOutcome::Completed, 0, Log::Written, Watch::Unattended,
         Box::Checked, kNone, 0, true, false},
        {"all started, the check box and /quit", RunOutcome::Completed, 0, Log::Written,
         Watch::Unattended, Box::Checked, kQuit, 0, true, false},
        {"all started, neither", RunOutcome::Completed, 0, Log::Written, Watch::Unattended,
         Box::Clear, kNone, 0, false, false},
        {"all started by hand, the check box", RunOutcome::Completed, 0, Log::Written,
         Watch::ByHand, Box::Checked, kNone, 0, true, false},
        // Entries that did not start.
        {"some failed, /quit", RunOutcome::Completed, 1, Log::Written, Watch::Unattended,
         Box::Clear, kQuit, 1, true, true},
        {"some failed, the check box", RunOutcome::Completed, 2, Log::Written, Watch::Unattended,
         Box::Checked, kNone, 1, true, true},
        {"some failed, without a quit", RunOutcome::Completed, 1, Log::Written, Watch::Unattended,
         Box::Clear, kNone, 1, false, true},
        {"some failed, /quit /quiet", RunOutcome::Completed, 1, Log::Written, Watch::Unattended,
         Box::Clear, kQuitQuiet, 1, true, false},
        {"some failed, /quiet", RunOutcome::Completed, 1, Log::Written, Watch::Unattended,
         Box::Clear, kQuiet, 1, false, false},
        {"some failed by hand: the balloon, no notice", RunOutcome::Completed, 1, Log::Written,
         Watch::ByHand, Box::Clear, kQuit, 0, true, false},
        // No log, or one lost on the way.
        {"no log could be made", RunOutcome::Completed, 0, Log::None, Watch::Unattended, Box::Clear,
         kQuit, 1, true, false},
        {"no log, by hand", RunOutcome::Completed, 0, Log::None, Watch::ByHand, Box::Checked, kNone,
         0, true, false},
        {"a write of the log failed", RunOutcome::Failed, 0, Log::Written, Watch::Unattended,
         Box::Checked, kQuit, 1, false, false},
        {"a write of the log failed after a failed start", RunOutcome::Failed, 1, Log::Written,
         Watch::Unattended, Box::Clear, kQuit, 1, false, true},
        // Stopped: never a quit, never a notice.
        {"stopped, /quit and the check box", RunOutcome::Stopped, 0, Log::Written,
         Watch::Unattended, Box::Checked, kQuit, 3, false, false},
        {"stopped after failed starts", RunOutcome::Stopped, 2, Log::Written, Watch::Unattended,
         Box::Clear, kQuit, 3, false, false},
        {"stopped without a log", RunOutcome::Stopped, 0, Log::None, Watch::Unattended, Box::Clear,
         kNone, 3, false, false},
        {"stopped by hand", RunOutcome::Stopped, 0, Log::Written, Watch::ByHand, Box::Checked,
         kQuit, 0, false, false},
    };
    for (const auto& row : kRows) {
        SCOPED_TRACE(row.name);
        RunSummary summary;
        summary.outcome = row.outcome;
        summary.nCount = 4;
        summary.nTried = row.outcome == RunOutcome::Completed ? 4 : 2;
        summary.nFailed = row.nFailed;
        AfterRunOptions options;
        options.bQuit = row.options.bQuit;
        options.bQuiet = row.options.bQuiet;
        const BOOL bUnattended = row.watch == Watch::Unattended;

        StartEnd end;
        if (bUnattended) {
            end.unattendedRun = ResultOfRun(summary, row.log == Log::Written);
        }
        EXPECT_EQ(ExitCodeOf(end), row.exitCode);
        EXPECT_EQ(QuitsAfterRun(summary, options, row.box == Box::Checked) != FALSE, row.bQuits);
        EXPECT_EQ(ShowsRunNotice(summary, options, bUnattended) != FALSE, row.bNotice);
    }

    // A start that ends before any Run: a wrong one, or one that ran none.
    StartEnd wrong;
    wrong.bWrongStart = TRUE;
    EXPECT_EQ(ExitCodeOf(wrong), 2);
    EXPECT_EQ(ExitCodeOf(StartEnd()), 0);
}

} // namespace
