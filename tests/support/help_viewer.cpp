/*
 * Drives the help viewer from outside its process: it finds the windows by their process's program
 * name, reads text from their controls, looks for links by colour on the screen and posts mouse
 * and button messages. ViewerWindows is the base of waiting for, describing and ending viewers,
 * and ViewerTextWindow that of reading a page and clicking in it. Clicks and button presses return
 * before the viewer has acted on them, so a test follows them with WaitForPageTitle.
 */
#include "support/help_viewer.h"

#include "support/pixels.h"
#include "support/process_driver.h"
#include "support/window_text.h"

#include <algorithm>
#include <cctype>

namespace testing_support {

namespace {

// Compares the lower-cased end of the program's full path, so the folder and the letter case do
// not matter. A process that cannot be opened or asked for its path counts as no viewer.
bool IsViewerProcess(DWORD processId) {
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
    if (process == nullptr) {
        return false;
    }
    char path[MAX_PATH * 2] = {};
    DWORD length = sizeof path;
    bool viewer = false;
    if (QueryFullProcessImageNameA(process, 0, path, &length)) {
        std::string name(path, length);
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        // The name is 12 characters long; the size check keeps the subtraction from wrapping round
        // on a shorter path.
        viewer = name.size() >= 12 && name.compare(name.size() - 12, 12, "winhlp32.exe") == 0;
    }
    CloseHandle(process);
    return viewer;
}

BOOL CALLBACK CollectViewerWindow(HWND window, LPARAM param) {
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    if (IsWindowVisible(window) && IsViewerProcess(processId)) {
        reinterpret_cast<std::vector<HWND>*>(param)->push_back(window);
    }
    // TRUE keeps the enumeration going, whether or not this window was taken.
    return TRUE;
}

// The texts of a box's static controls, which hold its message.
std::string BoxTexts(HWND box) {
    std::string texts;
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (ClassName(child) == "Static") {
            texts += " \"" + WindowText(child) + "\"";
        }
    }
    return texts;
}

// The viewer draws jump hotspots in green.
bool IsLinkGreen(DWORD pixel) {
    // The pixel holds red in bits 16 to 23 and blue in the lowest byte, the reverse of a COLORREF.
    // 0x008000 gives red 0, green 128, blue 0 and passes; white fails on red.
    BYTE red = (pixel >> 16) & 0xFF, green = (pixel >> 8) & 0xFF, blue = pixel & 0xFF;
    return red < 64 && green >= 96 && blue < 64;
}

// The viewer's text area: the largest visible child of its window that is
// no button.
HWND ViewerTextWindow(HWND mainWindow) {
    struct Search {
        HWND best = nullptr;
        LONG area = 0;
    } search;
    // The enumeration also reaches children of children. The callback is a plain function pointer,
    // so the lambda captures nothing and gets the search through its LPARAM. With no fitting child
    // the result stays null.
    EnumChildWindows(
        mainWindow,
        [](HWND child, LPARAM param) -> BOOL {
            auto& s = *reinterpret_cast<Search*>(param);
            RECT rect{};
            GetWindowRect(child, &rect);
            LONG area = (rect.right - rect.left) * (rect.bottom - rect.top);
            if (IsWindowVisible(child) && ClassName(child) != "Button" && area > s.area) {
                s.best = child;
                s.area = area;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.best;
}

void PostClick(HWND window, POINT client) {
    LPARAM at = MAKELPARAM(client.x, client.y);
    PostMessageA(window, WM_MOUSEMOVE, 0, at);
    PostMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageA(window, WM_LBUTTONUP, 0, at);
}

} // namespace

std::vector<HWND> ViewerWindows() {
    std::vector<HWND> windows;
    EnumWindows(CollectViewerWindow, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

HWND WaitForViewerWindow(const std::string& caption, DWORD timeoutMs) {
    DWORD start = GetTickCount();
    // The test comes before the clock, so even a timeout of 0 looks once.
    do {
        for (HWND window : ViewerWindows()) {
            if (WindowText(window) == caption) {
                WaitUntilPainted(window, 5000);
                return window;
            }
        }
        Sleep(20);
    } while (GetTickCount() - start < timeoutMs);
    return nullptr;
}

std::vector<std::string> ViewerBoxes(HWND mainWindow) {
    std::vector<std::string> boxes;
    for (HWND window : ViewerWindows()) {
        // "#32770" is the system's window class for dialogs, message boxes included.
        if (window != mainWindow && ClassName(window) == "#32770") {
            boxes.push_back("\"" + WindowText(window) + "\"" + BoxTexts(window));
        }
    }
    return boxes;
}

void EndViewers() {
    // One process can own several windows; its id is noted so that it is ended and waited for
    // once.
    std::vector<DWORD> ended;
    for (HWND window : ViewerWindows()) {
        DWORD processId = 0;
        GetWindowThreadProcessId(window, &processId);
        if (std::find(ended.begin(), ended.end(), processId) != ended.end()) {
            continue;
        }
        ended.push_back(processId);
        if (HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, processId)) {
            TerminateProcess(process, 0);
            // TerminateProcess returns before the process is gone, hence the wait, which needs the
            // SYNCHRONIZE right asked for above.
            WaitForSingleObject(process, 5000);
            CloseHandle(process);
        }
    }
}

bool StartViewer(const std::string& helpFile, const std::string& arguments) {
    std::string commandLine = "winhlp32.exe ";
    if (!arguments.empty()) {
        commandLine += arguments + " ";
    }
    // The quotes keep a path with spaces in one piece.
    commandLine += "\"" + helpFile + "\"";
    return StartCommandLine(commandLine);
}

std::string ViewerPageText(HWND mainWindow) {
    return WindowText(ViewerTextWindow(mainWindow));
}

std::string ViewerPageTitle(HWND mainWindow) {
    std::string text = ViewerPageText(mainWindow);
    // A text without a line break gives npos here, and the whole text is then the title.
    return text.substr(0, text.find_first_of("\r\n"));
}

bool WaitForPageTitle(HWND mainWindow, const std::string& title, DWORD timeoutMs) {
    DWORD start = GetTickCount();
    do {
        if (ViewerPageTitle(mainWindow) == title) {
            // The right title is not enough: the result is false if the window does not finish
            // painting in time.
            return WaitUntilPainted(mainWindow, 5000);
        }
        Sleep(50);
    } while (GetTickCount() - start < timeoutMs);
    return false;
}

bool ClickFirstLink(HWND mainWindow) {
    HWND text = ViewerTextWindow(mainWindow);
    // The colours are read from the screen, so the viewer has to be in front and painted first, or
    // another window's pixels would be searched.
    SetForegroundWindow(mainWindow);
    WaitUntilPainted(mainWindow, 5000);
    RECT rect{};
    GetWindowRect(text, &rect);
    std::vector<DWORD> pixels = ScreenPixels(rect);
    LONG width = rect.right - rect.left;
    for (size_t i = 0; i < pixels.size(); ++i) {
        if (IsLinkGreen(pixels[i])) {
            LONG index = static_cast<LONG>(i);
            // The pixels run row by row from the top left, so the first match is the leftmost in
            // the highest row with a link. With a width of 200, index 450 is 50 across and 2 down.
            POINT at{rect.left + index % width, rect.top + index / width};
            ScreenToClient(text, &at);
            PostClick(text, at);
            return true;
        }
    }
    return false;
}

bool PressViewerButton(HWND mainWindow, const std::string& text) {
    struct Search {
        const std::string* text;
        HWND found = nullptr;
    } search{&text};
    EnumChildWindows(
        mainWindow,
        [](HWND child, LPARAM param) -> BOOL {
            auto& s = *reinterpret_cast<Search*>(param);
            std::string caption = WindowText(child);
            // The mnemonic mark is part of the window text: "&Back" must match "Back".
            caption.erase(std::remove(caption.begin(), caption.end(), '&'), caption.end());
            if (ClassName(child) == "Button" && IsWindowVisible(child) && caption == *s.text) {
                s.found = child;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    if (search.found == nullptr) {
        return false;
    }
    // Posted, so a box the button opens cannot hold up the test.
    PostMessageA(search.found, BM_CLICK, 0, 0);
    return true;
}

} // namespace testing_support
