// window_tool.exe: lets the demo script of tools/run watch and quit a window.
//   window_tool wait CAPTION [TIMEOUT_MS]  waits until a top-level window with
//       this caption is shown and painted; prints its rectangle on the screen
//       as WIDTHxHEIGHT+X+Y; exit code 1 when none appears in time.
//   window_tool escape CAPTION              brings that window to the front and
//       presses Escape; exit code 1 when there is no such window.
//   window_tool press CAPTION ID            presses the button ID of that window
//       and returns when its handler has; exit code 1 when there is no such window.
#include <windows.h>

#include "support/key_input.h"
#include "support/process_driver.h"
#include "support/window_text.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

struct Search {
    const std::string* caption;
    HWND found;
};

HWND FindWindowByCaption(const std::string& caption) {
    Search search{&caption, nullptr};
    EnumWindows(
        [](HWND window, LPARAM param) -> BOOL {
            Search& s = *reinterpret_cast<Search*>(param);
            if (IsWindowVisible(window) && testing_support::WindowText(window) == *s.caption) {
                s.found = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

int Wait(const std::string& caption, DWORD timeoutMs) {
    DWORD start = GetTickCount();
    HWND window = nullptr;
    while ((window = FindWindowByCaption(caption)) == nullptr) {
        if (GetTickCount() - start > timeoutMs) {
            return 1;
        }
        Sleep(20);
    }
    testing_support::WaitUntilPainted(window, timeoutMs);
    RECT rect{};
    GetWindowRect(window, &rect);
    std::printf("%ldx%ld+%ld+%ld\n", rect.right - rect.left, rect.bottom - rect.top, rect.left,
                rect.top);
    return 0;
}

int Escape(const std::string& caption) {
    HWND window = FindWindowByCaption(caption);
    if (window == nullptr) {
        return 1;
    }
    for (int i = 0; i < 200 && GetForegroundWindow() != window; ++i) {
        SetForegroundWindow(window);
        Sleep(10);
    }
    testing_support::PressKey(VK_ESCAPE);
    return 0;
}

int Press(const std::string& caption, int id) {
    HWND window = FindWindowByCaption(caption);
    if (window == nullptr) {
        return 1;
    }
    DWORD_PTR ignored = 0;
    SendMessageTimeoutA(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                        reinterpret_cast<LPARAM>(GetDlgItem(window, id)), SMTO_NORMAL, 120000,
                        &ignored);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::string(argv[1]) == "wait") {
        return Wait(argv[2], argc >= 4 ? std::strtoul(argv[3], nullptr, 10) : 30000);
    }
    if (argc >= 3 && std::string(argv[1]) == "escape") {
        return Escape(argv[2]);
    }
    if (argc >= 4 && std::string(argv[1]) == "press") {
        return Press(argv[2], std::atoi(argv[3]));
    }
    std::fprintf(
        stderr,
        "usage: window_tool wait CAPTION [TIMEOUT_MS] | escape CAPTION | press CAPTION ID\n");
    return 2;
}
