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
// With QUENZAR_RECORDER_STAY_MS set, it stays that long after writing its
// line, reading no input, as a program slow to come up does.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::string LogPath() {
    char path[MAX_PATH * 4];
    DWORD length = GetEnvironmentVariableA("QUENZAR_RECORDER_LOG", path, sizeof path);
    if (length > 0 && length < sizeof path) {
        return std::string(path, length);
    }
    length = GetModuleFileNameA(nullptr, path, sizeof path);
    std::string self(path, length);
    return self.substr(0, self.find_last_of('\\') + 1) + "recorder.log";
}

// Opens the log for this process alone, waiting while another copy has it.
HANDLE OpenLog(const std::string& path) {
    for (int attempt = 0; attempt < 1000; ++attempt) {
        HANDLE file = CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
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
    char program[MAX_PATH * 4] = "";
    DWORD programLength = GetModuleFileNameA(nullptr, program, sizeof program);
    char folder[MAX_PATH * 4] = "";
    DWORD folderLength = GetCurrentDirectoryA(sizeof folder, folder);
    std::string line = std::string(head) + std::string(program, programLength) + "\t" +
                       std::string(folder, folderLength < sizeof folder ? folderLength : 0) + "\t" +
                       GetCommandLineA() + "\n";
    SetFilePointer(log, 0, nullptr, FILE_END);
    DWORD written = 0;
    BOOL ok = WriteFile(log, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
    CloseHandle(log);
    char stay[16];
    DWORD stayLength = GetEnvironmentVariableA("QUENZAR_RECORDER_STAY_MS", stay, sizeof stay);
    if (stayLength > 0 && stayLength < sizeof stay) {
        Sleep(static_cast<DWORD>(std::strtoul(stay, nullptr, 10)));
    }
    return ok && written == line.size() ? 0 : 1;
}
