// The system's own words for an error code.
#pragma once

#include <windows.h>

#include <string>

namespace platform {

// The system's message for the error code, on one line, without its final
// line end; "" when the system has none.
std::string SystemMessage(DWORD dwError);

// The system's message, or "error <code>" when it has none.
std::string ErrorText(DWORD dwError);

} // namespace platform
