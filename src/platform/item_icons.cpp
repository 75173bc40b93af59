#include "platform/item_icons.h"

#include "platform/system_library.h"
#include "platform/user_folders.h"

#include <commctrl.h>
#include <shellapi.h>


namespace platform {

namespace {

using FileInfoFunction = DWORD_PTR(WINAPI*)(LPCWSTR, DWORD, SHFILEINFOW*, UINT, UINT);
using OverlayIndexFunction = int(WINAPI*)(LPCWSTR, int);
using ImageListFunction = HRESULT(WINAPI*)(int, REFIID, void**);
using AssocQueryFunction = HRESULT(WINAPI*)(DWORD, DWORD, LPCWSTR, LPCWSTR, LPWSTR, DWORD*);
using ScaleDownFunction = HRESULT(WINAPI*)(HINSTANCE, PCWSTR, int, int, HICON*);

// What SHGetImageList is asked for: IID_IImageList, and the lists by size.
const IID kImageList = {
    0x46EB5926, 0x582E, 0x4017, {0x9F, 0xDF, 0xE8, 0x99, 0x8D, 0xAA, 0x09, 0x50}};
const int kSmallList = 1;      // SHIL_SMALL
const int kLargeList = 0;      // SHIL_LARGE
const int kExtraLargeList = 2; // SHIL_EXTRALARGE
// ASSOCSTR_DEFAULTICON
const DWORD kDefaultIcon = 15;

// What SHGetIconOverlayIndex is asked for: the shortcut's overlay
// (IDO_SHGIOI_LINK).
const int kLinkOverlay = 0x0FFFFFFE;

// The shell's resource of the shortcut arrow, where the shell names no overlay.
const int kShortcutArrowId = -30;

DWORD_PTR FileInfo(LPCWSTR pszPath, DWORD dwAttributes, SHFILEINFOW& info, UINT uFlags) {
    static const auto pfn = LoadSystemFunction<FileInfoFunction>("shell32.dll", "SHGetFileInfoW");
    info = SHFILEINFOW{};
    return pfn != nullptr ? pfn(pszPath, dwAttributes, &info, sizeof info, uFlags) : 0;
}

// The icon's width in pixels; 0 when it cannot be read.
int IconWidth(HICON hIcon) {
    ICONINFO info{};
    if (!::GetIconInfo(hIcon, &info)) {
        return 0;
    }
    BITMAP bitmap{};
    ::GetObjectA(info.hbmColor != nullptr ? info.hbmColor : info.hbmMask, sizeof bitmap, &bitmap);
    if (info.hbmColor != nullptr) {
        ::DeleteObject(info.hbmColor);
    }
    if (info.hbmMask != nullptr) {
        ::DeleteObject(info.hbmMask);
    }
    return bitmap.bmWidth;
}

// The icon at exactly nSize pixels: as it is, or a copy scaled to it (the
// icon given is then destroyed). Takes the icon over.
IconHandle AtSize(HICON hIcon, int nSize) {
    if (hIcon == nullptr || IconWidth(hIcon) == nSize) {
        return OwnIcon(hIcon);
    }
    HICON hScaled = static_cast<HICON>(::CopyImage(hIcon, IMAGE_ICON, nSize, nSize, 0));
    if (hScaled == nullptr) {
        return OwnIcon(hIcon);
    }
    ::DestroyIcon(hIcon);
    return OwnIcon(hScaled);
}

// The file is the shell's own library, shell32.dll.
bool IsShellLibrary(const wchar_t* pszFile) {
    std::wstring file = pszFile;
    size_t nSlash = file.find_last_of(L"\\/");
    std::wstring name = nSlash == std::wstring::npos ? file : file.substr(nSlash + 1);
    return ::lstrcmpiW(name.c_str(), L"shell32.dll") == 0;
}

// An icon place as the registry writes it: "file,index", the file maybe
// quoted, the index maybe left out (0).
IconHandle IconAtPlace(const std::wstring& place, int nSize) {
    std::wstring file = place;
    int nIndex = 0;
    size_t nComma = place.rfind(L',');
    if (nComma != std::wstring::npos) {
        std::wstring index = place.substr(nComma + 1);
        wchar_t* pEnd = nullptr;
        long lIndex = wcstol(index.c_str(), &pEnd, 10);
        if (!index.empty() && pEnd != nullptr && *pEnd == L'\0') {
            file = place.substr(0, nComma);
            nIndex = static_cast<int>(lIndex);
        }
    }
    while (!file.empty() && (file.front() == L'"' || file.front() == L' ')) {
        file.erase(file.begin());
    }
    while (!file.empty() && (file.back() == L'"' || file.back() == L' ')) {
        file.pop_back();
    }
    return file.empty() ? nullptr : IconAt(file, nIndex, nSize);
}

// The image of the shell's own list of icons at nSize pixels: from the
// smallest of its lists that is not smaller, scaled.
IconHandle SystemListIcon(int nImage, int nSize) {
    static const auto pfn = LoadSystemFunction<ImageListFunction>("shell32.dll", "SHGetImageList");
    if (pfn == nullptr || nImage < 0) {
        return nullptr;
    }
    HICON hIcon = nullptr;
    for (int nList : {kSmallList, kLargeList, kExtraLargeList}) {
        void* pList = nullptr;
        if (FAILED(pfn(nList, kImageList, &pList)) || pList == nullptr) {
            continue;
        }
        // The list's object is its handle too.
        auto hList = static_cast<HIMAGELIST>(pList);
        int cx = 0;
        int cy = 0;
        ::ImageList_GetIconSize(hList, &cx, &cy);
        if (hIcon == nullptr || cx >= nSize) {
            if (hIcon != nullptr) {
                ::DestroyIcon(hIcon);
            }
            hIcon = ::ImageList_GetIcon(hList, nImage, ILD_TRANSPARENT);
        }
        static_cast<IUnknown*>(pList)->Release();
        if (cx >= nSize && hIcon != nullptr) {
            break;
        }
    }
    return AtSize(hIcon, nSize);
}

// The icon made by make, through reuse when there is one, under the key of
// its place and size.
IconHandle Reused(const IconReuse& reuse, const std::wstring& place, int nSize,
                  const std::function<IconHandle()>& make) {
    if (!reuse) {
        return make();
    }
    return reuse(place + L"|" + std::to_wstring(nSize), make);
}

// The shell's icon of the path (or, with FILE_ATTRIBUTE_NORMAL given and
// SHGFI_USEFILEATTRIBUTES, of its type): from the place the shell names
// for it, else from the shell's own list of icons. Under Wine the place of
// every icon that is not a type's own is the shell's first icon, which is
// no file's: that place is passed over.
IconHandle ShellIcon(const std::wstring& path, DWORD dwAttributes, UINT uExtraFlags, int nSize,
                     const IconReuse& reuse = nullptr) {
    SHFILEINFOW info;
    if (FileInfo(path.c_str(), dwAttributes, info, SHGFI_ICONLOCATION | uExtraFlags) != 0 &&
        info.szDisplayName[0] != L'\0' && info.szDisplayName[0] != L'*' &&
        !(info.iIcon == 0 && IsShellLibrary(info.szDisplayName))) {
        const std::wstring file = info.szDisplayName;
        const int nIndex = info.iIcon;
        if (IconHandle icon = Reused(reuse, file + L"," + std::to_wstring(nIndex), nSize,
                                     [&] { return IconAt(file, nIndex, nSize); })) {
            return icon;
        }
    }
    if (FileInfo(path.c_str(), dwAttributes, info, SHGFI_SYSICONINDEX | uExtraFlags) == 0) {
        return nullptr;
    }
    const int nImage = info.iIcon;
    return Reused(reuse, L"*list," + std::to_wstring(nImage), nSize,
                  [&] { return SystemListIcon(nImage, nSize); });
}

} // namespace

IconHandle OwnIcon(HICON hIcon) {
    if (hIcon == nullptr) {
        return nullptr;
    }
    return IconHandle(hIcon, [](HICON h) { ::DestroyIcon(h); });
}

IconHandle IconAt(const std::wstring& file, int nIndex, int nSize) {
    HICON hIcon = nullptr;
    UINT nId = 0;
    UINT nFound = ::PrivateExtractIconsW(WithVariablesExpanded(file).c_str(), nIndex, nSize, nSize,
                                         &hIcon, &nId, 1, LR_DEFAULTCOLOR);
    if (nFound == 0 || nFound == 0xFFFFFFFF || hIcon == nullptr) {
        return nullptr;
    }
    return AtSize(hIcon, nSize);
}

IconHandle ProgramFileIcon(const std::wstring& path, int nSize) {
    return IconAt(path, 0, nSize);
}

IconHandle ShellItemIcon(const std::wstring& path, int nSize, const IconReuse& reuse) {
    return ShellIcon(path, 0, 0, nSize, reuse);
}

IconHandle ShellTypeIcon(const std::wstring& extension, int nSize) {
    return ShellIcon(extension, FILE_ATTRIBUTE_NORMAL, SHGFI_USEFILEATTRIBUTES, nSize);
}

IconHandle LinkIcon(const std::wstring& scheme, int nSize) {
    static const auto pfn =
        LoadSystemFunction<AssocQueryFunction>("shlwapi.dll", "AssocQueryStringW");
    wchar_t wszPlace[MAX_PATH * 2] = L"";
    DWORD nLength = static_cast<DWORD>(std::size(wszPlace));
    if (pfn != nullptr &&
        SUCCEEDED(pfn(0, kDefaultIcon, scheme.c_str(), nullptr, wszPlace, &nLength))) {
        if (IconHandle icon = IconAtPlace(wszPlace, nSize)) {
            return icon;
        }
    }
    return ShellTypeIcon(L".url", nSize);
}

IconHandle ShortcutArrowIcon(int nSize) {
    static const auto pfn =
        LoadSystemFunction<OverlayIndexFunction>("shell32.dll", "SHGetIconOverlayIndexW");
    if (pfn != nullptr) {
        if (IconHandle icon = SystemListIcon(pfn(nullptr, kLinkOverlay), nSize)) {
            return icon;
        }
    }
    return IconAt(L"shell32.dll", kShortcutArrowId, nSize);
}

// An icon of the system's own (IDI_...), at nSize pixels.
IconHandle SystemIcon(LPCWSTR pszId, int nSize) {
    static const auto pfn =
        LoadSystemFunction<ScaleDownFunction>("comctl32.dll", "LoadIconWithScaleDown");
    HICON hIcon = nullptr;
    if (pfn != nullptr && SUCCEEDED(pfn(nullptr, pszId, nSize, nSize, &hIcon))) {
        return AtSize(hIcon, nSize);
    }
    // The system's own, shared: a copy of it is this program's.
    HICON hShared = static_cast<HICON>(::LoadImageW(nullptr, pszId, IMAGE_ICON, 0, 0, LR_SHARED));
    return hShared != nullptr
               ? AtSize(static_cast<HICON>(::CopyImage(hShared, IMAGE_ICON, nSize, nSize, 0)),
                        nSize)
               : nullptr;
}

IconHandle WarningIcon(int nSize) {
    return SystemIcon(reinterpret_cast<LPCWSTR>(IDI_WARNING), nSize);
}

IconHandle ApplicationIcon(int nSize) {
    return SystemIcon(reinterpret_cast<LPCWSTR>(IDI_APPLICATION), nSize);
}

} // namespace platform
