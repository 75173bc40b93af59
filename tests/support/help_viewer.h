// The Windows Help viewer (winhlp32) as the tests meet it: its windows, its
// boxes, what its text window shows, and ending it after a test.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace testing_support {

// The caption the program's help file gives the viewer's window.
inline constexpr char kHelpCaption[] = "Quenzar! Help";

// Visible top-level windows of every running viewer process.
std::vector<HWND> ViewerWindows();

// The viewer's window with this caption; null when none shows within the time.
HWND WaitForViewerWindow(const std::string& caption = kHelpCaption, DWORD timeoutMs = 20000);

// Viewer windows other than the one given: its message boxes and dialogs
// (such as "Error while reading the help file"), described by caption and text.
std::vector<std::string> ViewerBoxes(HWND mainWindow = nullptr);

// Ends every running viewer process, so that later tests start without one.
void EndViewers();

// Starts the viewer on a help file, as "winhlp32 FILE [arguments]" does.
bool StartViewer(const std::string& helpFile, const std::string& arguments = {});

// The whole text of the page the viewer shows.
std::string ViewerPageText(HWND mainWindow);

// The title of the page the viewer shows: the first line of its text area
// (a rich-edit control, so the text can be read from outside).
std::string ViewerPageTitle(HWND mainWindow);

// Waits until the viewer shows the page with this title; false when it does
// not within the time.
bool WaitForPageTitle(HWND mainWindow, const std::string& title, DWORD timeoutMs = 10000);

// Clicks the first jump hotspot (drawn in green) the page shows, as the
// mouse does; false when it shows none.
bool ClickFirstLink(HWND mainWindow);

// Presses a button of the viewer's button bar by its text without its
// mnemonic mark (e.g. ">>"); false when there is no such button.
bool PressViewerButton(HWND mainWindow, const std::string& text);

} // namespace testing_support
