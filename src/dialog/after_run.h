// The rules of what follows a Run: how it went, as the exit code of an
// unattended start tells it; whether the program quits; whether the notice
// of entries that did not start is shown. Plain functions of the Run's
// summary and the options of the start.
#pragma once

#include "dialog/start_options.h"
#include "launcher/run_worker.h"

// How a Run went, as a script that asked for it learns.
enum class RunResult {
    AllStarted, // every entry started or was left out as running
    SomeFailed, // one or more did not start, or the Run had no log or lost it
    Stopped     // the Run was stopped
};

// A Run that ended early on a failed write of its log counts as one whose
// entries did not all start, and so does one that could make no log at all.
RunResult ResultOfRun(const RunSummary& summary, BOOL bHadLog);

// Only a Run that went to its end quits, when the check box or /quit asks
// for it.
BOOL QuitsAfterRun(const RunSummary& summary, const AfterRunOptions& options,
                   BOOL bQuitAfterRunChecked);

// The notice is for a Run nobody watched (/run) that was not stopped and in
// which entries did not start, unless /quiet asks for none.
BOOL ShowsRunNotice(const RunSummary& summary, const AfterRunOptions& options, BOOL bUnattended);
