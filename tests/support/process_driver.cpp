/*
 * Starts a program as a separate process and works it through window messages, real keys and its
 * process handle. A start comes first, then WaitForWindow, because the button, close and key calls
 * act on the window it stores. Searches by caption and searches for boxes share one EnumWindows
 * callback. A driver holds one process at a time, and Release ends a leftover one before a new
 * start and on destruction. StartCommandLine works without a driver and lets go of its process
 * before it returns.
 */
#include "support/process_driver.h"

#include "support/key_input.h"
#include "support/window_text.h"

#include <gtest/gtest.h>

#include <vector>

namespace testing_support {

namespace {

// One search's conditions and its result, passed to MatchWindow through the LPARAM. It can live on
// the caller's stack because EnumWindows returns only after its last callback.
struct WindowSearch {
    DWORD processId;
    const std::string* caption; // null: any dialog but `except`
    HWND except;
    HWND found;
};

// The caption, or the caption with a state after it, as the main dialog
// shows a Run under way: "Quenzar! - starting 2 of 5".
bool CaptionMatches(const std::string& text, const std::string& caption) {
    // For the 8 characters of "Quenzar!" the first 11 of the text must be "Quenzar! - ", so
    // "Quenzar! 2" does not match. A shorter text simply compares unequal.
    return text == caption || text.compare(0, caption.size() + 3, caption + " - ") == 0;
}

// Returning TRUE goes on to the next window and FALSE ends the enumeration, so the first match
// wins.
BOOL CALLBACK MatchWindow(HWND window, LPARAM param) {
    WindowSearch& search = *reinterpret_cast<WindowSearch*>(param);
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    if (processId != search.processId || !IsWindowVisible(window) || window == search.except) {
        return TRUE;
    }
    // A box is a dialog that cannot be minimized, unlike the main dialog.
    bool match = search.caption ? CaptionMatches(WindowText(window), *search.caption)
                                : ClassName(window) == "#32770" &&
                                      !(GetWindowLongA(window, GWL_STYLE) & WS_MINIMIZEBOX);
    if (match) {
        search.found = window;
        return FALSE;
    }
    return TRUE;
}

} // namespace

void StartAndQuit(const std::string& programPath) {
    ProcessDriver program;
    // A failed ASSERT returns from this function at once; the driver's destructor then ends the
    // process if it still runs.
    ASSERT_TRUE(program.Start(programPath));
    ASSERT_NE(nullptr, program.WaitForWindow());
    program.Close();
    DWORD exitCode = 1;
    ASSERT_TRUE(program.WaitForExit(exitCode));
    EXPECT_EQ(0u, exitCode);
}

bool StartCommandLine(const std::string& commandLine, DWORD waitMs, DWORD* pExitCode) {
    // CreateProcessA takes a writable command line, so it gets a copy with its own terminating
    // zero.
    std::vector<char> buffer(commandLine.begin(), commandLine.end());
    buffer.push_back('\0');
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    if (!CreateProcessA(nullptr, buffer.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &info)) {
        return false;
    }
    // A process that outlasts the wait is left running, and its exit code then reads as
    // STILL_ACTIVE. Closing the handles below does not end it.
    if (waitMs != 0) {
        WaitForSingleObject(info.hProcess, waitMs);
    }
    if (pExitCode != nullptr && !GetExitCodeProcess(info.hProcess, pExitCode)) {
        *pExitCode = STILL_ACTIVE;
    }
    CloseHandle(info.hThread);
    CloseHandle(info.hProcess);
    return true;
}

HWND FindProcessWindow(DWORD processId, const std::string& caption) {
    WindowSearch search{processId, &caption, nullptr, nullptr};
    EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

bool WaitUntilPainted(HWND window, DWORD timeoutMs) {
    DWORD start = GetTickCount();
    // The check runs at least once, even with a timeout of 0. One send can block for up to a
    // second, so the wait may end that much late.
    do {
        DWORD_PTR ignored = 0;
        // The window's thread answers only outside its handlers.
        if (SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 1000, &ignored) &&
            !GetUpdateRect(window, nullptr, FALSE)) {
            return true;
        }
        Sleep(5);
    } while (GetTickCount() - start < timeoutMs);
    return false;
}

ProcessDriver::~ProcessDriver() {
    Release();
}

void ProcessDriver::Release() {
    if (m_info.hProcess != nullptr) {
        if (Running()) {
            TerminateProcess(m_info.hProcess, 255);
            // TerminateProcess only begins the ending; the wait lets the process really go, so
            // that a following start does not overlap with it.
            WaitForSingleObject(m_info.hProcess, 5000);
        }
        CloseHandle(m_info.hProcess);
        CloseHandle(m_info.hThread);
    }
    // With the handles cleared, a second call does nothing and Running answers false.
    m_info = PROCESS_INFORMATION{};
    m_window = nullptr;
}

bool ProcessDriver::Start(const std::string& programPath, const std::string& arguments,
                          WORD showWindow) {
    // The program's own folder becomes its current directory: "C:\a\b.exe" runs in "C:\a", and a
    // name without a backslash runs in ".".
    std::string::size_type slash = programPath.find_last_of('\\');
    std::string directory = slash == std::string::npos ? "." : programPath.substr(0, slash);
    return StartIn(directory, programPath, arguments, showWindow);
}

bool ProcessDriver::StartIn(const std::string& directory, const std::string& programPath,
                            const std::string& arguments, WORD showWindow) {
    // This must come before CreateProcessA, which overwrites m_info and with it the only handles
    // to the earlier process.
    Release();
    std::string commandLine = "\"" + programPath + "\"";
    if (!arguments.empty()) {
        commandLine += " " + arguments;
    }
    std::vector<char> buffer(commandLine.begin(), commandLine.end());
    buffer.push_back('\0');
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    // Without this flag wShowWindow is ignored.
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = showWindow;
    return CreateProcessA(programPath.c_str(), buffer.data(), nullptr, nullptr, FALSE, 0, nullptr,
                          directory.c_str(), &startup, &m_info) != FALSE;
}

HWND ProcessDriver::WaitForWindow(const std::string& caption, DWORD timeoutMs) {
    DWORD start = GetTickCount();
    m_window = nullptr;
    while (GetTickCount() - start < timeoutMs) {
        m_window = FindProcessWindow(m_info.dwProcessId, caption);
        if (m_window != nullptr) {
            break;
        }
        // A process that has ended will show no window, so the rest of the timeout is not waited
        // out.
        if (!Running()) {
            return nullptr;
        }
        Sleep(5);
    }
    if (m_window == nullptr) {
        return nullptr;
    }
    DWORD elapsed = GetTickCount() - start;
    // Both waits below get this same remainder: a window found after 10000 of 30000 ms leaves up
    // to 20000 ms for each.
    DWORD rest = elapsed < timeoutMs ? timeoutMs - elapsed : 0;
    WaitForInputIdle(m_info.hProcess, rest);
    WaitUntilPainted(m_window, rest);
    return m_window;
}

// The main window gets the notification a real click would cause, but the button itself sees
// nothing, so a check box would not change its mark; Click is for those.
void ProcessDriver::PressButton(int id) const {
    PostMessageA(m_window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(Control(id)));
}

// BM_CLICK goes to the control itself, which changes its own state and notifies its parent before
// the send returns. The time limit keeps a stuck handler from blocking the test for good.
void ProcessDriver::Click(int id) const {
    DWORD_PTR ignored = 0;
    SendMessageTimeoutA(Control(id), BM_CLICK, 0, 0, SMTO_ABORTIFHUNG, 5000, &ignored);
}

void ProcessDriver::Close() const {
    PostMessageA(m_window, WM_CLOSE, 0, 0);
}

bool ProcessDriver::PressKey(WORD key, unsigned modifiers) const {
    HWND top = m_window;
    // Up to 200 tries of 10 ms, about two seconds. Real keys go to whichever window is in front,
    // so none are sent unless this one is.
    for (int i = 0; i < 200 && GetForegroundWindow() != top; ++i) {
        SetForegroundWindow(top);
        Sleep(10);
    }
    if (GetForegroundWindow() != top) {
        return false;
    }
    // The qualified name is needed: the member hides the free function, and a plain call would
    // come back here.
    testing_support::PressKey(key, modifiers);
    return true;
}

HWND ProcessDriver::WaitForBox(DWORD timeoutMs) const {
    DWORD start = GetTickCount();
    do {
        // The null caption selects the dialog test in MatchWindow. Before WaitForWindow m_window
        // is null too, and then no window is excepted.
        WindowSearch search{m_info.dwProcessId, nullptr, m_window, nullptr};
        EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&search));
        if (search.found != nullptr) {
            WaitForInputIdle(m_info.hProcess, 2000);
            return search.found;
        }
        Sleep(10);
    } while (GetTickCount() - start < timeoutMs && Running());
    return nullptr;
}

void ProcessDriver::AnswerBox(HWND box, int id) const {
    PostMessageA(box, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(box, id)));
}

// On false, exitCode stays STILL_ACTIVE, even though a process that ran out of time was killed.
// The handle stays open until Release, so a repeated call after a normal end gives the same code
// again.
bool ProcessDriver::WaitForExit(DWORD& exitCode, DWORD timeoutMs) {
    exitCode = STILL_ACTIVE;
    if (m_info.hProcess == nullptr) {
        return false;
    }
    if (WaitForSingleObject(m_info.hProcess, timeoutMs) != WAIT_OBJECT_0) {
        TerminateProcess(m_info.hProcess, 255);
        WaitForSingleObject(m_info.hProcess, 5000);
        return false;
    }
    GetExitCodeProcess(m_info.hProcess, &exitCode);
    return true;
}

// A wait of 0 ms times out only while the process lives. Unlike a look at the exit code, this
// cannot mistake a program that exits with 259, the value of STILL_ACTIVE, for a running one.
bool ProcessDriver::Running() const {
    return m_info.hProcess != nullptr && WaitForSingleObject(m_info.hProcess, 0) == WAIT_TIMEOUT;
}

} // namespace testing_support
