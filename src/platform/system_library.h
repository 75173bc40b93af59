// Functions of system libraries that the program loads at their first use
// rather than at start, so a start does not pay for libraries that a session
// may never need.
#pragma once

#include <windows.h>

namespace platform {

// The function pszName of the system library pszLibrary, loading the library
// if need be; null when either cannot be found. Callers keep the answer.
template <typename Function>
Function LoadSystemFunction(const char* pszLibrary, const char* pszName) {
    HMODULE hLibrary = ::LoadLibraryA(pszLibrary);
    if (hLibrary == nullptr) {
        return nullptr;
    }
    return reinterpret_cast<Function>(reinterpret_cast<void*>(::GetProcAddress(hLibrary, pszName)));
}

} // namespace platform
