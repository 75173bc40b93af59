// The setup's and the uninstaller's own windows, driven from outside: finding
// a page by its caption and leaving it with Cancel.
#pragma once

#include <windows.h>

#include "support/process_driver.h"

#include <string>
#include <vector>

namespace testing_support {

// Waits for a visible window of the process, other than `except`, whose
// caption begins with the text (the pages add their own text to the caption;
// the message boxes carry the same); null when none comes within 30 s.
HWND WaitForCaptionStartingWith(DWORD processId, const std::string& text, HWND except = nullptr);

// Presses the page's Cancel button, as a click does, until the process takes
// it and ends (at most a minute): a click before the page is ready can be
// lost, and a busy machine can keep the page from being painted for a while.
void CancelUntilEnded(const ProcessDriver& process, HWND page);

// The texts of every window inside the page, at any depth.
std::vector<std::string> ChildTexts(HWND page);

} // namespace testing_support
