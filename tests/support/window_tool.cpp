// window_tool.exe: lets the scripts of tools/ watch, drive and photograph a window.
//   window_tool wait CAPTION [TIMEOUT_MS]  waits until a top-level window with
//       this caption is shown and painted; prints its rectangle on the screen
//       as WIDTHxHEIGHT+X+Y; exit code 1 when none appears in time.
//   window_tool escape CAPTION              brings that window to the front and
//       presses Escape; exit code 1 when there is no such window.
//   window_tool key CAPTION KEY             the same with another key: a name
//       (escape, enter, space, tab, up, down, home, end, f1 to f12) or one
//       letter or digit, with "alt+", "ctrl+" or "shift+" before it.
//   window_tool press CAPTION ID            presses the button ID of that window
//       and returns when its handler has; exit code 1 when there is no such window.
//   window_tool click CAPTION ID [ITEM]     brings that window to the front and
//       clicks the middle of its control ID with the mouse, or, for a list box,
//       the start of the row of entry ITEM (counted from 0), which must be in
//       view; exit code 1 when there is no such window, control or entry in view.
//   window_tool frame CAPTION [SHOWN [TIMEOUT_MS]]  waits until that window is
//       painted and, when SHOWN is given, until its process also shows a window
//       of that class or caption (a menu "#32768", a balloon "tooltips_class32",
//       a box "Edit entry"); then brings the window to the front unless a box
//       of its own is open, and waits until the screen around them stands still;
//       prints the rectangle around the window and every other visible
//       top-level window of its process, as wait does; exit code 1 when any
//       of it does not come in time.
#include <windows.h>

#include "support/key_input.h"
#include "support/pixels.h"
#include "support/process_driver.h"
#include "support/window_text.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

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

// Waits until a window with this caption is shown; null when none comes in time.
HWND WaitForCaption(const std::string& caption, DWORD timeoutMs) {
    DWORD start = GetTickCount();
    HWND window = nullptr;
    while ((window = FindWindowByCaption(caption)) == nullptr) {
        if (GetTickCount() - start > timeoutMs) {
            return nullptr;
        }
        Sleep(20);
    }
    return window;
}

void PrintRect(const RECT& rect) {
    std::printf("%ldx%ld+%ld+%ld\n", rect.right - rect.left, rect.bottom - rect.top, rect.left,
                rect.top);
}

int Wait(const std::string& caption, DWORD timeoutMs) {
    HWND window = WaitForCaption(caption, timeoutMs);
    if (window == nullptr) {
        return 1;
    }
    testing_support::WaitUntilPainted(window, timeoutMs);
    RECT rect{};
    GetWindowRect(window, &rect);
    PrintRect(rect);
    return 0;
}

// A key as the command line names it: "f2", "alt+space", "x"; false for a
// name it does not know.
bool ParseKey(std::string name, WORD& key, unsigned& modifiers) {
    static const struct {
        const char* prefix;
        unsigned modifier;
    } held[] = {{"alt+", testing_support::kAlt},
                {"ctrl+", testing_support::kControl},
                {"shift+", testing_support::kShift}};
    static const struct {
        const char* name;
        WORD key;
    } named[] = {{"escape", VK_ESCAPE}, {"enter", VK_RETURN}, {"space", VK_SPACE}, {"tab", VK_TAB},
                 {"up", VK_UP},         {"down", VK_DOWN},    {"home", VK_HOME},   {"end", VK_END}};
    modifiers = testing_support::kNoModifier;
    for (bool found = true; found;) {
        found = false;
        for (const auto& h : held) {
            if (name.compare(0, std::strlen(h.prefix), h.prefix) == 0) {
                modifiers |= h.modifier;
                name.erase(0, std::strlen(h.prefix));
                found = true;
            }
        }
    }
    for (const auto& n : named) {
        if (name == n.name) {
            key = n.key;
            return true;
        }
    }
    if (name.size() >= 2 && name[0] == 'f') {
        int number = std::atoi(name.c_str() + 1);
        if (number >= 1 && number <= 12 && name == "f" + std::to_string(number)) {
            key = static_cast<WORD>(VK_F1 + number - 1);
            return true;
        }
    }
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0]))) {
        key = static_cast<WORD>(std::toupper(static_cast<unsigned char>(name[0])));
        return true;
    }
    return false;
}

int Key(const std::string& caption, WORD key, unsigned modifiers) {
    HWND window = FindWindowByCaption(caption);
    if (window == nullptr) {
        return 1;
    }
    testing_support::BringToFront(window);
    testing_support::PressKey(key, modifiers);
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

// The point of the screen to click on the control: its middle, or, for
// entry item of a list box (-1: none) while the entry is in view, a point
// near the start of its row, where a balloon at the list does not reach.
bool ClickPoint(HWND control, int item, POINT& at) {
    RECT client{};
    GetClientRect(control, &client);
    at = {client.right / 2, client.bottom / 2};
    if (item >= 0) {
        DWORD_PTR count = 0, top = 0, height = 0;
        if (!SendMessageTimeoutA(control, LB_GETCOUNT, 0, 0, SMTO_ABORTIFHUNG, 5000, &count) ||
            !SendMessageTimeoutA(control, LB_GETTOPINDEX, 0, 0, SMTO_ABORTIFHUNG, 5000, &top) ||
            !SendMessageTimeoutA(control, LB_GETITEMHEIGHT, static_cast<WPARAM>(item), 0,
                                 SMTO_ABORTIFHUNG, 5000, &height)) {
            return false;
        }
        const LONG row = static_cast<LONG>(item) - static_cast<LONG>(top);
        const LONG rowHeight = static_cast<LONG>(height);
        at = {rowHeight, row * rowHeight + rowHeight / 2};
        if (item >= static_cast<int>(count) || row < 0 || at.y >= client.bottom) {
            return false;
        }
    }
    return ClientToScreen(control, &at) != FALSE;
}

int Click(const std::string& caption, int id, int item) {
    HWND window = FindWindowByCaption(caption);
    HWND control = window != nullptr ? GetDlgItem(window, id) : nullptr;
    POINT at{};
    if (control == nullptr || !ClickPoint(control, item, at)) {
        return 1;
    }
    testing_support::BringToFront(window);
    testing_support::ClickAt(at);
    return 0;
}

// The visible top-level windows of one process.
std::vector<HWND> ProcessWindows(DWORD processId) {
    struct Gather {
        DWORD processId;
        std::vector<HWND> windows;
    } gather{processId, {}};
    EnumWindows(
        [](HWND window, LPARAM param) -> BOOL {
            Gather& g = *reinterpret_cast<Gather*>(param);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner == g.processId && IsWindowVisible(window)) {
                g.windows.push_back(window);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&gather));
    return gather.windows;
}

bool Shows(const std::vector<HWND>& windows, const std::string& shown) {
    return std::any_of(windows.begin(), windows.end(), [&](HWND window) {
        return testing_support::ClassName(window) == shown ||
               testing_support::WindowText(window) == shown;
    });
}

// The rectangle around the windows, within the screen.
RECT Around(const std::vector<HWND>& windows) {
    RECT around{};
    for (HWND window : windows) {
        RECT rect{};
        GetWindowRect(window, &rect);
        UnionRect(&around, &around, &rect);
    }
    RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    IntersectRect(&around, &around, &screen);
    return around;
}

int Frame(const std::string& caption, const std::string& shown, DWORD timeoutMs) {
    const DWORD start = GetTickCount();
    auto timeLeft = [&] { return GetTickCount() - start <= timeoutMs; };
    HWND window = WaitForCaption(caption, timeoutMs);
    if (window == nullptr || !testing_support::WaitUntilPainted(window, timeoutMs)) {
        return 1;
    }
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    std::vector<HWND> windows = ProcessWindows(processId);
    while (!shown.empty() && !Shows(windows, shown)) {
        if (!timeLeft()) {
            return 1;
        }
        Sleep(20);
        windows = ProcessWindows(processId);
    }
    // In front, as the user sees the window while working in it; not while
    // a box of its own is open, which is in front already. On a virtual
    // display without a window manager Wine may leave the caption of the
    // window in front drawn as if it were not: it is drawn as the system
    // draws the window in front.
    if (IsWindowEnabled(window) && GetForegroundWindow() != window) {
        testing_support::BringToFront(window);
    }
    if (GetForegroundWindow() == window) {
        DWORD_PTR ignored = 0;
        SendMessageTimeoutA(window, WM_NCACTIVATE, TRUE, 0, SMTO_ABORTIFHUNG, 5000, &ignored);
    }
    // Still when the same pixels are seen over a quarter of a second: short
    // enough to fall between two blinks of a caret.
    RECT around = Around(windows);
    std::vector<DWORD> before = testing_support::ScreenPixels(around);
    DWORD stillSince = GetTickCount();
    while (GetTickCount() - stillSince < 250) {
        if (!timeLeft()) {
            return 1;
        }
        Sleep(50);
        windows = ProcessWindows(processId);
        RECT now = Around(windows);
        std::vector<DWORD> pixels = testing_support::ScreenPixels(now);
        if (!EqualRect(&now, &around) || pixels != before) {
            around = now;
            before = std::move(pixels);
            stillSince = GetTickCount();
        }
    }
    PrintRect(around);
    return 0;
}

DWORD Timeout(int argc, char** argv, int at) {
    return argc > at ? std::strtoul(argv[at], nullptr, 10) : 30000;
}

} // namespace

int main(int argc, char** argv) {
    const std::string command = argc >= 2 ? argv[1] : "";
    if (argc >= 3 && command == "wait") {
        return Wait(argv[2], Timeout(argc, argv, 3));
    }
    if (argc >= 3 && command == "escape") {
        return Key(argv[2], VK_ESCAPE, testing_support::kNoModifier);
    }
    WORD key = 0;
    unsigned modifiers = 0;
    if (argc >= 4 && command == "key" && ParseKey(argv[3], key, modifiers)) {
        return Key(argv[2], key, modifiers);
    }
    if (argc >= 4 && command == "press") {
        return Press(argv[2], std::atoi(argv[3]));
    }
    if (argc >= 4 && command == "click") {
        return Click(argv[2], std::atoi(argv[3]), argc >= 5 ? std::atoi(argv[4]) : -1);
    }
    if (argc >= 3 && command == "frame") {
        return Frame(argv[2], argc >= 4 ? argv[3] : "", Timeout(argc, argv, 4));
    }
    std::fprintf(stderr,
                 "usage: window_tool wait CAPTION [TIMEOUT_MS] | escape CAPTION | key "
                 "CAPTION KEY | press CAPTION ID | click CAPTION ID [ITEM] | frame CAPTION [SHOWN "
                 "[TIMEOUT_MS]]\n");
    return 2;
}
