#include "support/window_text.h"

#include <vector>

namespace testing_support {

bool IsOwnWindow(HWND window) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    return process == GetCurrentProcessId();
}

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
    if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length)) {
        return {};
    }
    std::vector<wchar_t> wide(length + 1);
    DWORD_PTR got = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXT, wide.size(), reinterpret_cast<LPARAM>(wide.data()),
                             SMTO_ABORTIFHUNG, 5000, &got)) {
        return {};
    }
    int bytes = WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(got), nullptr, 0,
                                    nullptr, nullptr);
    std::string text(static_cast<size_t>(bytes), '\0');
    WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(got), text.data(), bytes, nullptr,
                        nullptr);
    return text;
}

std::string ClassName(HWND window) {
    char name[256] = "";
    int length = GetClassNameA(window, name, sizeof name);
    return std::string(name, length > 0 ? static_cast<size_t>(length) : 0);
}

} // namespace testing_support
