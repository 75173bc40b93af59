// A stand-in for the Windows Help viewer's window: WinHelp hands its request
// to the window of class "MS_WINHELP" when one is there (WM_COPYDATA), so a
// test can see exactly what Help asks for. No viewer is started meanwhile.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace testing_support {

// One request as WinHelp delivers it.
struct HelpRequest {
    HWND caller = nullptr;  // the window the request was made for
    unsigned command = 0;   // HELP_CONTENTS, HELP_FINDER, ...
    unsigned long data = 0; // the request's data value
    std::string file;       // the help file's name as handed over
};

class WindowsHelpStandIn {
public:
    // Creates the hidden window in the calling thread; end every real viewer
    // first (EndViewers), or WinHelp may find its window instead.
    WindowsHelpStandIn();
    ~WindowsHelpStandIn();
    WindowsHelpStandIn(const WindowsHelpStandIn&) = delete;
    WindowsHelpStandIn& operator=(const WindowsHelpStandIn&) = delete;

    HWND Window() const { return m_hWnd; }
    // The requests received so far, in order.
    const std::vector<HelpRequest>& Requests() const { return m_requests; }

private:
    static LRESULT CALLBACK WindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

    HWND m_hWnd = nullptr;
    std::vector<HelpRequest> m_requests;
};

} // namespace testing_support
