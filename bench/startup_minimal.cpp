// The least a one-dialog program does to show its dialog: the yardstick of
// the start-up benchmark. It shows the program's own main dialog template,
// so the comparison tells what the program adds to a bare dialog.
// Escape, Quit and Close end it with exit code 0.
#include <windows.h>

#include "resource.h"

namespace {

INT_PTR CALLBACK DialogProc(HWND, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_CLOSE || (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL)) {
        PostQuitMessage(0);
        return TRUE;
    }
    return message == WM_INITDIALOG;
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
    HWND dialog = CreateDialogA(instance, MAKEINTRESOURCEA(IDD_MAIN), nullptr, DialogProc);
    ShowWindow(dialog, show);
    UpdateWindow(dialog);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        if (!IsDialogMessageA(dialog, &msg)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }
    return static_cast<int>(msg.wParam);
}
