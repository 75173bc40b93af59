// Which Windows the program runs on, as the system reports it to a program
// that declares its support for every version (see quenzar.manifest).
#pragma once

namespace platform {

// True on Windows 10 and later (Windows 11 reports itself as 10 too), where
// there is no Windows Help viewer. Under Wine: what the prefix reports for
// this program (Windows 7 unless set otherwise).
bool IsWindows10OrLater();

} // namespace platform
