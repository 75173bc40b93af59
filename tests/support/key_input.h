// Real key and mouse input for windows of this process: keys go through SendInput to
// the foreground window (which needs the Wine virtual desktop), then this
// thread's messages are pumped the way the program's message loop does.
#pragma once

#include <windows.h>

#include <initializer_list>

namespace testing_support {

enum Modifier : unsigned { kNoModifier = 0, kAlt = 1, kShift = 2, kControl = 4 };

struct PumpResult {
    bool quitSeen = false; // the quit message was taken from the queue
    int exitCode = 0;      // its parameter
};

// Makes the window the foreground window and waits until it is; false when
// it does not become so.
bool BringToFront(HWND window);

// Presses and releases one key with modifiers held, e.g. PressKey('O', kAlt),
// PressKey(VK_TAB, kShift), PressKey(VK_F4, kAlt); then pumps until quiet.
PumpResult PressKey(WORD key, unsigned modifiers = kNoModifier);

// Clicks the middle of the window with the left mouse button, as real
// mouse input, then pumps until quiet.
PumpResult ClickOn(HWND window);

// Clicks one point of the screen with the left mouse button, as real mouse
// input, then pumps until quiet.
PumpResult ClickAt(POINT at);

// Presses the left mouse button at one point of the screen, moves the
// pointer there in steps to another, releases it there, as real mouse
// input, pumping after each step; then moves the pointer away.
PumpResult DragMouse(POINT from, POINT to);

// Moves the pointer to a point of the screen, as real mouse input, and
// leaves it there; then pumps until quiet.
PumpResult MoveMouseTo(POINT at);

// Clicks the right mouse button at a point of the screen, as real mouse
// input, then pumps until quiet (a menu it opens runs inside the pump).
PumpResult RightClickAt(POINT at);

// Pumps this thread's messages as the program's loop does (the application's
// PreTranslateMessage first, then translate and dispatch) until no message
// has come for quietMs, or maxMs has passed.
PumpResult PumpMessages(DWORD quietMs = 150, DWORD maxMs = 5000);

// The thread's Ctrl key as GetKeyState reads it, down or up; no input is
// sent. For a command that reads Ctrl as of its click.
void SetControlKey(bool down);

// Whether any pump so far has taken the quit message, and its parameter.
const PumpResult& QuitSeenSoFar();

// Forgets an earlier quit message (at the start of a test).
void ResetQuitSeen();

} // namespace testing_support
