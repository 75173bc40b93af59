/*
 * Registers a window class under the viewer's class name, opens one window of it and turns the
 * WM_COPYDATA messages sent there into HelpRequest entries. The constructor stores the object's
 * address in the window's user data, and the static WindowProc reads it back to find the list to
 * append to. Until that address is set, as during creation, messages go to DefWindowProcA, and so
 * does a copy shorter than the header. The destructor destroys the window before the class,
 * because a class with an open window cannot be unregistered.
 */
#include "support/windows_help_stand_in.h"

#include <cstring>

namespace testing_support {

namespace {

const char kViewerClass[] = "MS_WINHELP";

// What WinHelp copies to the viewer: a small header, then the file name at
// its offset (the layout Wine's WinHelp and viewer share).
#pragma pack(push, 1)
struct RequestHeader {
    WORD size;
    WORD command;
    LONG data;
    LONG reserved;
    WORD fileOffset;
    WORD dataOffset;
};
#pragma pack(pop)

} // namespace

WindowsHelpStandIn::WindowsHelpStandIn() {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = kViewerClass;
    RegisterClassA(&windowClass);
    m_hWnd = CreateWindowA(kViewerClass, "Windows Help stand-in", WS_OVERLAPPED, 0, 0, 100, 100,
                           nullptr, nullptr, windowClass.hInstance, nullptr);
    SetWindowLongPtrA(m_hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

WindowsHelpStandIn::~WindowsHelpStandIn() {
    DestroyWindow(m_hWnd);
    UnregisterClassA(kViewerClass, GetModuleHandleA(nullptr));
}

// Records each request that arrives; every other message as any window.
LRESULT CALLBACK WindowsHelpStandIn::WindowProc(HWND hWnd, UINT message, WPARAM wParam,
                                                LPARAM lParam) {
    auto* self = reinterpret_cast<WindowsHelpStandIn*>(GetWindowLongPtrA(hWnd, GWLP_USERDATA));
    const auto* copy = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
    if (message != WM_COPYDATA || self == nullptr || copy == nullptr ||
        copy->cbData < sizeof(RequestHeader)) {
        return DefWindowProcA(hWnd, message, wParam, lParam);
    }
    RequestHeader header{};
    std::memcpy(&header, copy->lpData, sizeof header);
    HelpRequest request;
    request.caller = reinterpret_cast<HWND>(wParam);
    request.command = header.command;
    request.data = static_cast<unsigned long>(header.data);
    const char* bytes = static_cast<const char*>(copy->lpData);
    // Offset 0 leaves the name empty. The search for the terminator ends at cbData, so an
    // unterminated name is cut there.
    if (header.fileOffset != 0 && header.fileOffset < copy->cbData) {
        request.file =
            std::string(bytes + header.fileOffset,
                        strnlen(bytes + header.fileOffset, copy->cbData - header.fileOffset));
    }
    self->m_requests.push_back(request);
    return TRUE;
}

} // namespace testing_support
