// What a shortcut (.lnk) file points at.
#pragma once

#include <string>

namespace platform {

// The full path of the file or folder the shortcut at pszLink starts, as
// the shortcut holds it (environment variables expanded); false when it is
// no shortcut the shell can read or points at no file (a shell item such as
// the printers folder). ole32 is loaded at the first call.
bool ShortcutTarget(const char* pszLink, std::wstring& target);

} // namespace platform
