/*
 * Turns a Windows error code into text: SystemMessage copies the buffer that FormatMessageA
 * allocates, frees it and trims the end, and ErrorText falls back to the number when nothing is
 * left.
 */
#include "platform/system_message.h"

namespace platform {

std::string SystemMessage(DWORD dwError) {
    char* pszText = nullptr;
    // Markers such as %1 stay in the text as they are, because no arguments are passed to fill
    // them.
    DWORD nLength = ::FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, dwError, 0, reinterpret_cast<char*>(&pszText), 0, nullptr);
    std::string text = nLength > 0 && pszText != nullptr ? std::string(pszText, nLength) : "";
    if (pszText != nullptr) {
        ::LocalFree(pszText);
    }
    // The system ends its messages with a line end.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) {
        text.pop_back();
    }
    return text;
}

std::string ErrorText(DWORD dwError) {
    std::string text = SystemMessage(dwError);
    if (text.empty()) {
        char szCode[32];
        wsprintfA(szCode, "error %lu", dwError);
        text = szCode;
    }
    return text;
}

} // namespace platform
