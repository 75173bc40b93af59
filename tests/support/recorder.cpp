// recorder.exe: a tiny program to put in launch lists. Each start appends one
// line to its log and exits at once, opening no window:
//
//     <order> TAB <show> TAB <created> TAB <program> TAB <folder> TAB <command line> LF
//
// order:    1 for the first line of the log, 2 for the next, ...
// show:     STARTUPINFO.wShowWindow when STARTF_USESHOWWINDOW is set, else -1
//           (7 is SW_SHOWMINNOACTIVE)
// created:  the process creation time (FILETIME, 100 ns units), which orders
//           starts even when several copies run at once
// program:  the full path of the program file that ran (a copy of the recorder
//           under another name tells itself apart so)
// folder:   the current directory it was started in
// The log is the file named by the environment variable QUENZAR_RECORDER_LOG,
// else "recorder.log" beside recorder.exe. recorder_log.h reads it back.
// Names and the command line are taken as UTF-16 and logged in UTF-8, the
// code page of the test programs, so that any script passes whole.
// With QUENZAR_RECORDER_STAY_MS set, it stays that long after writing its
// line, reading no input, as a program slow to come up does. With
// QUENZAR_RECORDER_READY_MS set too, it waits that long, then makes a window
// and reads its messages (it is ready for input) for the rest of its stay.
// Built as a console program as well (console_recorder.exe), which never
// waits for window input.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>

namespace {

std::string Utf8(const wchar_t* text, size_t length) {
    int bytes = WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), nullptr, 0, nullptr,
                                    nullptr);
    std::string result(static_cast<size_t>(bytes > 0 ? bytes : 0), '\0');
    if (bytes > 0) {
        WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), &result[0], bytes, nullptr,
                            nullptr);
    }
    return result;
}

std::wstring LogPath() {
    wchar_t path[MAX_PATH * 4];
    DWORD length = GetEnvironmentVariableW(L"QUENZAR_RECORDER_LOG", path, MAX_PATH * 4);
    if (length > 0 && length < MAX_PATH * 4) {
        return std::wstring(path, length);
    }
    length = GetModuleFileNameW(nullptr, path, MAX_PATH * 4);
    std::wstring self(path, length);
    return self.substr(0, self.find_last_of(L'\\') + 1) + L"recorder.log";
}

// Opens the log for this process alone, waiting while another copy has it.
HANDLE OpenLog(const std::wstring& path) {
    for (int attempt = 0; attempt < 1000; ++attempt) {
        HANDLE file = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                  OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            return file;
        }
        Sleep(10);
    }
    return INVALID_HANDLE_VALUE;
}

int CountLines(HANDLE file) {
    int lines = 0;
    char buffer[4096];
    DWORD read = 0;
    while (ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0) {
        for (DWORD i = 0; i < read; ++i) {
            lines += buffer[i] == '\n';
        }
    }
    return lines;
}

// The number of milliseconds in the environment variable, 0 when not set.
DWORD Milliseconds(const char* name) {
    char value[16];
    DWORD length = GetEnvironmentVariableA(name, value, sizeof value);
    return length > 0 && length < sizeof value
               ? static_cast<DWORD>(std::strtoul(value, nullptr, 10))
               : 0;
}

// Makes a window and answers its messages until the tick count is reached
// or the window is closed.
void ReadMessagesUntil(ULONGLONG endTick) {
    HWND window = CreateWindowA("STATIC", "recorder", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
    for (;;) {
        ULONGLONG now = GetTickCount64();
        if (now >= endTick || window == nullptr || !IsWindow(window)) {
            return;
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(endTick - now),
                                  QS_ALLINPUT);
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                return;
            }
            DispatchMessageA(&msg);
        }
    }
}

} // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    GetStartupInfoA(&startup);
    int show = (startup.dwFlags & STARTF_USESHOWWINDOW) ? startup.wShowWindow : -1;

    FILETIME created{}, exited{}, kernel{}, user{};
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    unsigned long long createdTicks =
        (static_cast<unsigned long long>(created.dwHighDateTime) << 32) | created.dwLowDateTime;

    HANDLE log = OpenLog(LogPath());
    if (log == INVALID_HANDLE_VALUE) {
        return 1;
    }
    int order = CountLines(log) + 1;
    char head[96];
    std::snprintf(head, sizeof head, "%d\t%d\t%llu\t", order, show, createdTicks);
    wchar_t program[MAX_PATH * 4] = L"";
    DWORD programLength = GetModuleFileNameW(nullptr, program, MAX_PATH * 4);
    wchar_t folder[MAX_PATH * 4] = L"";
    DWORD folderLength = GetCurrentDirectoryW(MAX_PATH * 4, folder);
    const wchar_t* commandLine = GetCommandLineW();
    std::string line = std::string(head) + Utf8(program, programLength) + "\t" +
                       Utf8(folder, folderLength < MAX_PATH * 4 ? folderLength : 0) + "\t" +
                       Utf8(commandLine, wcslen(commandLine)) + "\n";
    SetFilePointer(log, 0, nullptr, FILE_END);
    DWORD written = 0;
    BOOL ok = WriteFile(log, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
    CloseHandle(log);
    DWORD stayMs = Milliseconds("QUENZAR_RECORDER_STAY_MS");
    DWORD readyMs = Milliseconds("QUENZAR_RECORDER_READY_MS");
    if (readyMs > 0) {
        Sleep(readyMs < stayMs ? readyMs : stayMs);
        ReadMessagesUntil(GetTickCount64() + (stayMs > readyMs ? stayMs - readyMs : 0));
    } else {
        Sleep(stayMs);
    }
    return ok && written == line.size() ? 0 : 1;
}
