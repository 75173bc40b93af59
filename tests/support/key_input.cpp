/*
 * Feeds key and mouse events to the system with SendInput, then pumps this thread's messages so
 * that the program handles them before the call returns. PumpMessages does the waiting for all the
 * input functions and notes any quit message in g_quit, which outlives the single calls. Injected
 * keys go to the window with the focus, so BringToFront comes before PressKey.
 */
#include "support/key_input.h"

#include "framework/cwinapp.h"

#include <iterator>
#include <vector>

namespace testing_support {

namespace {

// The last quit message PumpMessages has seen since ResetQuitSeen. It keeps a quit that arrives in
// a pump whose result is dropped, such as the steps of a drag.
PumpResult g_quit;

INPUT KeyEvent(WORD key, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyA(key, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

// Real mouse input at a point of the screen; absolute mouse coordinates
// run from 0 to 65535 across it.
INPUT MouseEvent(LONG x, LONG y, DWORD flags) {
    int cx = GetSystemMetrics(SM_CXSCREEN), cy = GetSystemMetrics(SM_CYSCREEN);
    INPUT input{};
    input.type = INPUT_MOUSE;
    // Dividing by the width less one puts the last pixel at the far end: on a screen 1024 wide, x
    // 1023 becomes 65535 and x 0 stays 0.
    input.mi.dx = MulDiv(x, 65535, cx - 1);
    input.mi.dy = MulDiv(y, 65535, cy - 1);
    input.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE;
    return input;
}

// Sends one mouse event and pumps until quiet.
PumpResult SendMouse(LONG x, LONG y, DWORD flags, DWORD quietMs = 50) {
    INPUT input = MouseEvent(x, y, flags);
    SendInput(1, &input, sizeof(INPUT));
    return PumpMessages(quietMs);
}

// The pointer leaves for the screen's corner: a control under it keeps
// tracking it with timer messages, and the pump would never be quiet.
void PointerAway() {
    SendMouse(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1,
              MOUSEEVENTF_MOVE);
}

} // namespace

bool BringToFront(HWND window) {
    // A child control cannot be the foreground window, so its top-level window is used.
    HWND top = GetAncestor(window, GA_ROOT);
    SetForegroundWindow(top);
    for (int i = 0; i < 100 && GetForegroundWindow() != top; ++i) {
        PumpMessages(10, 50);
        SetForegroundWindow(top);
    }
    return GetForegroundWindow() == top;
}

void SetControlKey(bool down) {
    // Changes this thread's key state table, which GetKeyState reads, and makes no key message.
    // The other keys are read first and written back as they were; 0x80 is the bit for a key held
    // down.
    BYTE keys[256] = {};
    ::GetKeyboardState(keys);
    keys[VK_CONTROL] = down ? 0x80 : 0;
    keys[VK_LCONTROL] = down ? 0x80 : 0;
    ::SetKeyboardState(keys);
}

PumpResult PressKey(WORD key, unsigned modifiers) {
    static const struct {
        unsigned flag;
        WORD key;
    } held[] = {{kControl, VK_CONTROL}, {kShift, VK_SHIFT}, {kAlt, VK_MENU}};
    // Modifiers go down in table order and come up in reverse: Control and Shift with A gives
    // Control, Shift, A down, then A, Shift, Control up. Sending them in one call keeps other
    // input from slipping in between.
    std::vector<INPUT> inputs;
    for (const auto& h : held) {
        if (modifiers & h.flag) {
            inputs.push_back(KeyEvent(h.key, false));
        }
    }
    inputs.push_back(KeyEvent(key, false));
    inputs.push_back(KeyEvent(key, true));
    for (int i = 2; i >= 0; --i) {
        if (modifiers & held[i].flag) {
            inputs.push_back(KeyEvent(held[i].key, true));
        }
    }
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    return PumpMessages();
}

PumpResult ClickOn(HWND window) {
    RECT rc;
    GetWindowRect(window, &rc);
    return ClickAt({(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2});
}

PumpResult ClickAt(POINT at) {
    INPUT inputs[] = {MouseEvent(at.x, at.y, MOUSEEVENTF_MOVE),
                      MouseEvent(at.x, at.y, MOUSEEVENTF_LEFTDOWN),
                      MouseEvent(at.x, at.y, MOUSEEVENTF_LEFTUP)};
    SendInput(static_cast<UINT>(std::size(inputs)), inputs, sizeof(INPUT));
    PointerAway();
    return PumpMessages();
}

PumpResult DragMouse(POINT from, POINT to) {
    SendMouse(from.x, from.y, MOUSEEVENTF_MOVE);
    SendMouse(from.x, from.y, MOUSEEVENTF_LEFTDOWN);
    const int kSteps = 8;
    for (int i = 1; i <= kSteps; ++i) {
        // Multiplying before dividing makes the last step land exactly on the target: from 10 to
        // 95 the steps are 20, 31, 41 and so on to 95.
        SendMouse(from.x + (to.x - from.x) * i / kSteps, from.y + (to.y - from.y) * i / kSteps,
                  MOUSEEVENTF_MOVE);
    }
    // The result is taken at the release, before the pointer leaves.
    PumpResult result = SendMouse(to.x, to.y, MOUSEEVENTF_LEFTUP, 150);
    PointerAway();
    return result;
}

// Unlike the clicks, this leaves the pointer where it is, for tests of what hovering does.
PumpResult MoveMouseTo(POINT at) {
    return SendMouse(at.x, at.y, MOUSEEVENTF_MOVE, 150);
}

PumpResult RightClickAt(POINT at) {
    SendMouse(at.x, at.y, MOUSEEVENTF_MOVE);
    SendMouse(at.x, at.y, MOUSEEVENTF_RIGHTDOWN);
    PumpResult result = SendMouse(at.x, at.y, MOUSEEVENTF_RIGHTUP, 150);
    PointerAway();
    return result;
}

// Returns once no message has come for quietMs, or once maxMs is over. Both are checked when the
// queue is empty; unsigned tick differences stay right when the counter wraps.
PumpResult PumpMessages(DWORD quietMs, DWORD maxMs) {
    PumpResult result;
    DWORD start = GetTickCount();
    DWORD lastMessage = start;
    for (;;) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            lastMessage = GetTickCount();
            if (msg.message == WM_QUIT) {
                result.quitSeen = true;
                result.exitCode = static_cast<int>(msg.wParam);
                g_quit = result;
                // Pumping goes on after a quit message, so what is still waiting gets handled too.
                continue;
            }
            CWinApp* app = AfxGetApp();
            // A message the program takes in PreTranslateMessage, such as a dialog key, must not
            // be dispatched again.
            if (app == nullptr || !app->PreTranslateMessage(&msg)) {
                TranslateMessage(&msg);
                DispatchMessageA(&msg);
            }
        }
        DWORD now = GetTickCount();
        if (now - lastMessage >= quietMs || now - start >= maxMs) {
            return result;
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

const PumpResult& QuitSeenSoFar() {
    return g_quit;
}

void ResetQuitSeen() {
    g_quit = PumpResult{};
}

} // namespace testing_support
