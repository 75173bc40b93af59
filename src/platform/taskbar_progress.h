// The progress of long work on the program's taskbar button, where the
// system offers it (ITaskbarList3); nothing where it does not. ole32 is
// loaded at the first use.
#pragma once

#include <windows.h>

struct ITaskbarList3;

namespace platform {

class CTaskbarProgress {
public:
    CTaskbarProgress() = default;
    ~CTaskbarProgress();

    CTaskbarProgress(const CTaskbarProgress&) = delete;
    CTaskbarProgress& operator=(const CTaskbarProgress&) = delete;

    // Shows nDone of nTotal on the button of the window hWnd.
    void Show(HWND hWnd, int nDone, int nTotal);

    // Takes the progress off the button.
    void Clear(HWND hWnd);

private:
    // The system's taskbar list, asked for once; null when there is none.
    ITaskbarList3* Taskbar();

    ITaskbarList3* m_pTaskbar = nullptr;
    bool m_bAsked = false;
};

} // namespace platform
