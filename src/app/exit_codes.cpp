/*
 * Maps the end of a start to one exit code, a wrong start outranking any Run result.
 */
#include "app/exit_codes.h"

int ExitCodeOf(const StartEnd& end) {
    if (end.bWrongStart) {
        return kExitWrongStart;
    }
    // Without a finished unattended Run, return here: the switch below dereferences the optional.
    if (!end.unattendedRun.has_value()) {
        return kExitAllStarted;
    }
    switch (*end.unattendedRun) {
    case RunResult::AllStarted:
        break;
    case RunResult::SomeFailed:
        return kExitSomeFailed;
    case RunResult::Stopped:
        return kExitStopped;
    }
    return kExitAllStarted;
}
