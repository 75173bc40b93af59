/*
 * Reads window texts, list box entries and class names, from this process or another. Text is
 * fetched as UTF-16 and converted to the ANSI code page, except for a window of this process,
 * whose text is asked for directly. Lengths are asked first to size the buffer, and the count
 * actually copied then decides the result.
 */
#include "support/window_text.h"

#include <vector>

namespace testing_support {

// For an invalid handle the id stays 0, which is not this process's, so the answer is false.
bool IsOwnWindow(HWND window) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    return process == GetCurrentProcessId();
}

namespace {

// Takes a counted length, so the result holds no closing null; a length of 0 gives an empty
// string.
std::string ToAnsi(const wchar_t* wide, int length) {
    int bytes = WideCharToMultiByte(CP_ACP, 0, wide, length, nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<size_t>(bytes > 0 ? bytes : 0), '\0');
    WideCharToMultiByte(CP_ACP, 0, wide, length, text.data(), bytes, nullptr, nullptr);
    return text;
}

} // namespace

std::string WindowText(HWND window) {
    if (window == nullptr) {
        return {};
    }
    if (IsOwnWindow(window)) {
        int length = GetWindowTextLengthA(window);
        std::vector<char> text(static_cast<size_t>(length) + 1);
        int got = GetWindowTextA(window, text.data(), length + 1);
        return std::string(text.data(), static_cast<size_t>(got));
    }
    DWORD_PTR length = 0;
    // The timeout keeps a hung program from blocking the test: each of the two messages waits at
    // most five seconds, and a failure gives an empty text.
    if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length)) {
        return {};
    }
    // One extra place for the null: "hello" reports 5, gets a buffer of 6, and the copy returns 5.
    std::vector<wchar_t> wide(length + 1);
    DWORD_PTR got = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXT, wide.size(), reinterpret_cast<LPARAM>(wide.data()),
                             SMTO_ABORTIFHUNG, 5000, &got)) {
        return {};
    }
    return ToAnsi(wide.data(), static_cast<int>(got));
}

std::string ListBoxText(HWND list, int index) {
    // Read as UTF-16 in this process too: Wine's own 8-bit translation of
    // LB_GETTEXT for a Unicode list box reads past its buffer on long entries.
    int length = static_cast<int>(SendMessageW(list, LB_GETTEXTLEN, index, 0));
    // Covers both an empty entry (0) and an index that does not exist (LB_ERR, which is negative).
    if (length <= 0) {
        return {};
    }
    std::vector<wchar_t> wide(static_cast<size_t>(length) + 1);
    int got = static_cast<int>(
        SendMessageW(list, LB_GETTEXT, index, reinterpret_cast<LPARAM>(wide.data())));
    return ToAnsi(wide.data(), got > 0 ? got : 0);
}

std::vector<std::string> ListBoxEntries(HWND list) {
    std::vector<std::string> entries;
    int count = static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        // An entry removed since the count was taken gives a negative length and ends the list,
        // while an empty entry gives 0 and is kept as "".
        if (SendMessageW(list, LB_GETTEXTLEN, i, 0) < 0) {
            break;
        }
        entries.push_back(ListBoxText(list, i));
    }
    return entries;
}

std::string ClassName(HWND window) {
    char name[256] = "";
    int length = GetClassNameA(window, name, sizeof name);
    return std::string(name, length > 0 ? static_cast<size_t>(length) : 0);
}

HWND FileNameField(HWND dialog) {
    const int kExplorerNameField = 0x47C, kClassicNameField = 0x480;
    // Searches direct children of the dialog, and the Explorer-style field wins if both ids exist.
    HWND field = GetDlgItem(dialog, kExplorerNameField);
    return field != nullptr ? field : GetDlgItem(dialog, kClassicNameField);
}

} // namespace testing_support
