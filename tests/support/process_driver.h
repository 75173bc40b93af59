// Drives a program as a real process from outside: starts it with a command
// line and a show state, finds its main window by caption and process id,
// presses its buttons, sends it keys, answers its message boxes and waits for
// its exit code.
#pragma once

#include <windows.h>

#include "support/box_responder.h"

#include <string>

namespace testing_support {

class ProcessDriver {
public:
    ProcessDriver() = default;
    // A process still running is ended.
    ~ProcessDriver();
    ProcessDriver(const ProcessDriver&) = delete;
    ProcessDriver& operator=(const ProcessDriver&) = delete;

    // Starts the program file with these arguments (appended to its quoted
    // path) and this STARTUPINFO show state. False when it cannot start. A
    // process started earlier by this driver is ended first if still running.
    bool Start(const std::string& programPath, const std::string& arguments = {},
               WORD showWindow = SW_SHOWNORMAL);
    // As Start, with this current directory instead of the program's own.
    bool StartIn(const std::string& directory, const std::string& programPath,
                 const std::string& arguments = {}, WORD showWindow = SW_SHOWNORMAL);

    // Waits until the process shows a top-level window with this caption (or
    // with this caption, " - " and a state after it), has painted it and
    // waits for input; null when none within the time.
    HWND WaitForWindow(const std::string& caption = "Quenzar!", DWORD timeoutMs = 30000);

    // The window found by WaitForWindow, and one of its controls.
    HWND Window() const { return m_window; }
    HWND Control(int id) const { return GetDlgItem(m_window, id); }

    // Presses a button as a click does, without waiting for its handler
    // (which may open a box).
    void PressButton(int id) const;
    // Clicks a control (BM_CLICK) and waits until it is done; for controls
    // whose click opens nothing, such as a check box.
    void Click(int id) const;
    // Posts WM_CLOSE, as the window's Close command does.
    void Close() const;
    // Brings the window to the front and presses a key with modifiers
    // (see key_input.h); false when the window could not be brought to front.
    bool PressKey(WORD key, unsigned modifiers = 0) const;

    // Waits for a message box or other dialog of the process (a dialog
    // without a minimize box, so never its main dialog); null when none
    // appears within the time. Works before WaitForWindow too.
    HWND WaitForBox(DWORD timeoutMs = 10000) const;
    // Presses a button of a box (IDOK, IDYES, IDNO, IDCANCEL).
    void AnswerBox(HWND box, int id) const;

    // Waits until the process ends and gives its exit code. When it does not
    // end within the time it is killed and false is answered.
    bool WaitForExit(DWORD& exitCode, DWORD timeoutMs = 20000);

    bool Running() const;
    DWORD ProcessId() const { return m_info.dwProcessId; }

private:
    // Ends the process if it still runs and lets go of it.
    void Release();

    PROCESS_INFORMATION m_info{};
    HWND m_window = nullptr;
};

// Starts the program file, waits for its main window and closes it, as a
// user's quick start and quit does; the test fails unless the program ends
// with exit code 0.
void StartAndQuit(const std::string& programPath);

// Starts a command line (the program looked for as the system looks for it)
// and, when waitMs is not 0, waits up to that long for that process alone to
// end, as "start /wait" does; pExitCode, when given, gets its exit code
// (STILL_ACTIVE when it has not ended). False when it cannot start.
bool StartCommandLine(const std::string& commandLine, DWORD waitMs = 0, DWORD* pExitCode = nullptr);

// A visible top-level window of the process with this caption, or null.
HWND FindProcessWindow(DWORD processId, const std::string& caption);

// Waits until the window has no pending paint; false when it still has one
// when the time runs out.
bool WaitUntilPainted(HWND window, DWORD timeoutMs);

} // namespace testing_support
