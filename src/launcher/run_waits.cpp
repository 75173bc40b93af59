#include "launcher/run_waits.h"

namespace {

// How often a wait for input idle looks at the stop event.
const DWORD kSliceMs = 20;

bool IsSet(HANDLE hEvent) {
    return hEvent != nullptr && ::WaitForSingleObject(hEvent, 0) == WAIT_OBJECT_0;
}

} // namespace

BOOL WaitUntilReady(HANDLE hProcess, DWORD dwMaxMs, HANDLE hStop) {
    if (hProcess == nullptr) {
        return !IsSet(hStop);
    }
    const ULONGLONG ullStart = ::GetTickCount64();
    for (;;) {
        ULONGLONG ullWaited = ::GetTickCount64() - ullStart;
        if (ullWaited >= dwMaxMs) {
            return !IsSet(hStop);
        }
        DWORD dwLeft = static_cast<DWORD>(dwMaxMs - ullWaited);
        DWORD dwAnswer = ::WaitForInputIdle(hProcess, dwLeft < kSliceMs ? dwLeft : kSliceMs);
        if (IsSet(hStop)) {
            return FALSE;
        }
        // 0: ready; WAIT_FAILED: a console program, or one already gone.
        if (dwAnswer != WAIT_TIMEOUT || ::WaitForSingleObject(hProcess, 0) == WAIT_OBJECT_0) {
            return TRUE;
        }
    }
}

BOOL PauseBetweenStarts(DWORD dwMs, HANDLE hStop) {
    if (hStop == nullptr) {
        ::Sleep(dwMs);
        return TRUE;
    }
    return ::WaitForSingleObject(hStop, dwMs) != WAIT_OBJECT_0;
}
