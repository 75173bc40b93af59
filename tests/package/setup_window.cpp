/*
 * Drives another process's windows by polling: it searches the top-level windows for a caption,
 * lists the texts inside a page and clicks Cancel by message. The enumeration callbacks capture
 * nothing, so their state travels through LPARAM. Each polling loop has a time limit, so callers
 * check the outcome.
 */
#include "package/setup_window.h"

#include "support/window_text.h"

namespace testing_support {

HWND WaitForCaptionStartingWith(DWORD processId, const std::string& text, HWND except) {
    struct Search {
        DWORD processId;
        const std::string& text;
        HWND except;
        HWND found;
    } search{processId, text, except, nullptr};
    // The unsigned difference stays right when the tick count wraps: from 0xFFFFFF00 to 0x100 is
    // 512 ms.
    for (DWORD start = GetTickCount(); search.found == nullptr && GetTickCount() - start < 30000;
         Sleep(20)) {
        EnumWindows(
            [](HWND window, LPARAM param) -> BOOL {
                auto& s = *reinterpret_cast<Search*>(param);
                DWORD owner = 0;
                GetWindowThreadProcessId(window, &owner);
                // A caption shorter than the text simply compares unequal.
                if (owner == s.processId && window != s.except && IsWindowVisible(window) &&
                    WindowText(window).compare(0, s.text.size(), s.text) == 0) {
                    s.found = window;
                    return FALSE;
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&search));
    }
    return search.found;
}

void CancelUntilEnded(const ProcessDriver& process, HWND page) {
    for (DWORD start = GetTickCount(); process.Running() && GetTickCount() - start < 60000;) {
        WaitUntilPainted(page, 2000);
        DWORD_PTR ignored = 0;
        // The time limit keeps a hung page from blocking the test.
        SendMessageTimeoutA(GetDlgItem(page, IDCANCEL), BM_CLICK, 0, 0, SMTO_ABORTIFHUNG, 5000,
                            &ignored);
        // Gives a click up to a second to work before the next.
        for (int i = 0; i < 50 && process.Running(); ++i) {
            Sleep(20);
        }
    }
}

std::vector<std::string> ChildTexts(HWND page) {
    std::vector<std::string> texts;
    EnumChildWindows(
        page,
        [](HWND child, LPARAM param) -> BOOL {
            reinterpret_cast<std::vector<std::string>*>(param)->push_back(WindowText(child));
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&texts));
    return texts;
}

} // namespace testing_support
