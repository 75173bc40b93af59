#include "support/popup_menu.h"

namespace testing_support {

namespace {

// Menu window messages: the menu a pop-up window shows.
constexpr UINT kGetMenu = 0x01E1; // MN_GETHMENU

// The visible pop-up menu window of this process, if one is up.
HWND VisibleMenuWindow() {
    HWND found = nullptr;
    for (HWND window = FindWindowExA(nullptr, nullptr, "#32768", nullptr); window != nullptr;
         window = FindWindowExA(nullptr, window, "#32768", nullptr)) {
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        if (process == GetCurrentProcessId() && IsWindowVisible(window)) {
            found = window;
        }
    }
    return found;
}

void PressOnce(WORD key) {
    INPUT inputs[2] = {};
    for (int i = 0; i < 2; ++i) {
        inputs[i].type = INPUT_KEYBOARD;
        inputs[i].ki.wVk = key;
        inputs[i].ki.wScan = static_cast<WORD>(MapVirtualKeyA(key, MAPVK_VK_TO_VSC));
        inputs[i].ki.dwFlags = i == 1 ? KEYEVENTF_KEYUP : 0;
    }
    SendInput(2, inputs, sizeof(INPUT));
}

// Waits up to ms for the menu window to be up (true) or gone (false).
HWND WaitForMenu(bool up, DWORD ms) {
    for (DWORD waited = 0;; waited += 10) {
        HWND window = VisibleMenuWindow();
        if ((window != nullptr) == up || waited >= ms) {
            return window;
        }
        Sleep(10);
    }
}

} // namespace

bool MenuItemSeen::operator==(const MenuItemSeen& other) const {
    return text == other.text && id == other.id && grayed == other.grayed;
}

PopupMenuAnswer::PopupMenuAnswer(WORD key) : m_key(key), m_thread([this] { Answer(); }) {}

PopupMenuAnswer::~PopupMenuAnswer() {
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

const std::vector<MenuItemSeen>& PopupMenuAnswer::Items() {
    if (m_thread.joinable()) {
        m_thread.join();
    }
    return m_items;
}

void PopupMenuAnswer::Answer() {
    HWND window = WaitForMenu(true, 5000);
    if (window == nullptr) {
        return;
    }
    Sleep(50); // the menu takes keys once its loop runs
    HMENU menu = reinterpret_cast<HMENU>(SendMessageA(window, kGetMenu, 0, 0));
    int count = menu != nullptr ? GetMenuItemCount(menu) : 0;
    for (int i = 0; i < count; ++i) {
        MenuItemSeen item;
        char text[256] = {};
        GetMenuStringA(menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
        item.text = text;
        item.id = GetMenuItemID(menu, i);
        item.grayed = (GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION) & MF_GRAYED) != 0;
        m_items.push_back(item);
    }
    PressOnce(m_key);
    // A key that does not close it (a grey item's letter) leaves Escape to
    // do so, so the test never hangs in the menu.
    for (int i = 0; i < 5 && WaitForMenu(false, 2000) != nullptr; ++i) {
        PressOnce(VK_ESCAPE);
    }
}

} // namespace testing_support
