// Reading texts of windows of this process or of another one.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace testing_support {

// The window's text in the test program's code page. Within this process it
// is GetWindowTextA; across processes Wine hands texts over as UTF-16, so it
// is WM_GETTEXT with the W function, converted with CP_ACP.
std::string WindowText(HWND window);

// The entries of a list box of this process or of another one, in the test
// program's code page.
std::vector<std::string> ListBoxEntries(HWND list);
// Entry i of such a list box alone; empty when there is none.
std::string ListBoxText(HWND list, int index);

std::string ClassName(HWND window);

// The name field of a file dialog of this process or of another one: the
// Explorer-style dialog's combo box cmb13, else the classic dialog's edt1;
// null for any other window.
HWND FileNameField(HWND dialog);

bool IsOwnWindow(HWND window);

} // namespace testing_support
