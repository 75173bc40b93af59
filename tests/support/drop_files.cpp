#include "support/drop_files.h"

#include "support/test_paths.h"

#include <shlobj.h>

#include <cstring>

namespace testing_support {

HDROP MakeDrop(const std::vector<std::string>& paths, POINT point) {
    // The names, then the NUL that ends the list and one more, so that a
    // reader looking past an empty list still reads a NUL.
    size_t nBytes = sizeof(DROPFILES) + 2;
    for (const std::string& path : paths) {
        nBytes += path.size() + 1;
    }
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, nBytes);
    if (memory == nullptr) {
        return nullptr;
    }
    auto* block = static_cast<char*>(GlobalLock(memory));
    auto* header = reinterpret_cast<DROPFILES*>(block);
    header->pFiles = sizeof(DROPFILES);
    header->pt = point;
    header->fNC = FALSE;
    header->fWide = FALSE;
    char* name = block + sizeof(DROPFILES);
    for (const std::string& path : paths) {
        std::memcpy(name, path.c_str(), path.size() + 1);
        name += path.size() + 1;
    }
    GlobalUnlock(memory);
    return static_cast<HDROP>(memory);
}

HDROP MakeWideDrop(const std::vector<std::string>& paths) {
    std::wstring names;
    for (const std::string& path : paths) {
        names += ToWide(path) + L'\0';
    }
    names += L'\0';
    size_t nBytes = sizeof(DROPFILES) + (names.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, nBytes);
    if (memory == nullptr) {
        return nullptr;
    }
    auto* block = static_cast<char*>(GlobalLock(memory));
    auto* header = reinterpret_cast<DROPFILES*>(block);
    header->pFiles = sizeof(DROPFILES);
    header->pt = {10, 10};
    header->fWide = TRUE;
    std::memcpy(block + sizeof(DROPFILES), names.data(), names.size() * sizeof(wchar_t));
    GlobalUnlock(memory);
    return static_cast<HDROP>(memory);
}

void DropFiles(HWND window, const std::vector<std::string>& paths) {
    SendMessageA(window, WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop(paths)), 0);
}

bool DropFreed(HDROP drop) {
    return GlobalFlags(static_cast<HGLOBAL>(drop)) == GMEM_INVALID_HANDLE;
}

} // namespace testing_support
