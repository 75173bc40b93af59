#include "support/drop_files.h"

#include "support/test_paths.h"

#include <shlobj.h>

#include <cstring>

namespace testing_support {

namespace {

// A drop block: the header, then the names as they stand in `names` (each
// ended by a NUL, and the NUL that ends the list).
HDROP MakeDropBlock(const void* names, size_t nNameBytes, POINT point, BOOL bWide) {
    // One more NUL after the names, so that a reader looking past an empty
    // list still reads a NUL.
    size_t nBytes = sizeof(DROPFILES) + nNameBytes + (bWide ? sizeof(wchar_t) : 1);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, nBytes);
    if (memory == nullptr) {
        return nullptr;
    }
    auto* block = static_cast<char*>(GlobalLock(memory));
    auto* header = reinterpret_cast<DROPFILES*>(block);
    header->pFiles = sizeof(DROPFILES);
    header->pt = point;
    header->fNC = FALSE;
    header->fWide = bWide;
    std::memcpy(block + sizeof(DROPFILES), names, nNameBytes);
    GlobalUnlock(memory);
    return static_cast<HDROP>(memory);
}

} // namespace

HDROP MakeDrop(const std::vector<std::string>& paths, POINT point) {
    std::string names;
    for (const std::string& path : paths) {
        names += path + '\0';
    }
    names += '\0';
    return MakeDropBlock(names.data(), names.size(), point, FALSE);
}

HDROP MakeWideDrop(const std::vector<std::string>& paths) {
    std::wstring names;
    for (const std::string& path : paths) {
        names += ToWide(path) + L'\0';
    }
    names += L'\0';
    return MakeDropBlock(names.data(), names.size() * sizeof(wchar_t), {10, 10}, TRUE);
}

void DropFiles(HWND window, const std::vector<std::string>& paths) {
    SendMessageA(window, WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop(paths)), 0);
}

bool DropFreed(HDROP drop) {
    return GlobalFlags(static_cast<HGLOBAL>(drop)) == GMEM_INVALID_HANDLE;
}

} // namespace testing_support
