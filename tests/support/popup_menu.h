// Answers the next pop-up menu of this process from a thread of its own, as
// a user would: reads the items it shows, then presses a key (a mnemonic to
// choose an item, Escape to close it) as real key input. The menu's own
// loop runs in the test's thread, inside the command that opened it.
#pragma once

#include <windows.h>

#include <string>
#include <thread>
#include <vector>

namespace testing_support {

struct MenuItemSeen {
    std::string text; // with its "&" and its "\t" and key
    UINT id = 0;
    bool grayed = false;
    bool operator==(const MenuItemSeen& other) const;
};

class PopupMenuAnswer {
public:
    // Starts waiting for the menu; key: the virtual key to press on it.
    explicit PopupMenuAnswer(WORD key);
    ~PopupMenuAnswer();
    PopupMenuAnswer(const PopupMenuAnswer&) = delete;
    PopupMenuAnswer& operator=(const PopupMenuAnswer&) = delete;

    // Waits until the menu was answered (or none came within 5 s) and gives
    // the items it showed, top to bottom; none when no menu came.
    const std::vector<MenuItemSeen>& Items();

private:
    void Answer();

    WORD m_key;
    std::vector<MenuItemSeen> m_items;
    std::thread m_thread;
};

} // namespace testing_support
