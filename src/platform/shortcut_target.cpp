/*
 * Reads a shortcut's target through the shell's own COM object, with ole32 loaded on demand.
 * ShortcutTarget creates the object, loads the file through its IPersistFile interface, then takes
 * the path from the same object through IShellLinkW and expands the variables in it. ComForCall
 * keeps COM set up meanwhile. The output string is written only on success.
 */
#include "platform/shortcut_target.h"

#include "platform/code_pages.h"
#include "platform/system_library.h"

#include <windows.h>
#include <objbase.h>
#include <shlobj.h>

#include <vector>

namespace platform {

namespace {

using CoInitializeExFunction = HRESULT(WINAPI*)(LPVOID, DWORD);
using CoUninitializeFunction = void(WINAPI*)();
using CoCreateInstanceFunction = HRESULT(WINAPI*)(REFCLSID, LPUNKNOWN, DWORD, REFIID, LPVOID*);

// The shell's shortcut object. Named here, and the interfaces by __uuidof,
// so that the link takes no library of every known GUID along.
const CLSID kShellLinkClass = {0x00021401, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

struct Ole {
    CoInitializeExFunction pfnInitialize;
    CoUninitializeFunction pfnUninitialize;
    CoCreateInstanceFunction pfnCreateInstance;
};

const Ole& OleFunctions() {
    static const Ole ole = {
        LoadSystemFunction<CoInitializeExFunction>("ole32.dll", "CoInitializeEx"),
        LoadSystemFunction<CoUninitializeFunction>("ole32.dll", "CoUninitialize"),
        LoadSystemFunction<CoCreateInstanceFunction>("ole32.dll", "CoCreateInstance"),
    };
    return ole;
}

// COM for the length of one call, on whatever thread asks: a thread that
// has it already keeps its own.
class ComForCall {
public:
    ComForCall() {
        const Ole& ole = OleFunctions();
        if (ole.pfnInitialize != nullptr) {
            // S_FALSE, the answer on a thread already set up in this mode, counts as success and
            // needs its own CoUninitialize. A thread in another mode gives RPC_E_CHANGED_MODE, a
            // failure, so the destructor must not undo COM there.
            m_bBalance = SUCCEEDED(
                ole.pfnInitialize(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE));
        }
    }
    ~ComForCall() {
        if (m_bBalance) {
            OleFunctions().pfnUninitialize();
        }
    }
    ComForCall(const ComForCall&) = delete;
    ComForCall& operator=(const ComForCall&) = delete;

private:
    bool m_bBalance = false;
};

} // namespace

bool ShortcutTarget(const char* pszLink, std::wstring& target) {
    const Ole& ole = OleFunctions();
    if (pszLink == nullptr || ole.pfnCreateInstance == nullptr) {
        return false;
    }
    // Must be built before the object is created; as a local it is destroyed on return, after both
    // interfaces are released.
    ComForCall com;
    IShellLinkW* pLink = nullptr;
    if (FAILED(ole.pfnCreateInstance(kShellLinkClass, nullptr, CLSCTX_INPROC_SERVER,
                                     __uuidof(IShellLinkW), reinterpret_cast<void**>(&pLink)))) {
        return false;
    }
    bool bFound = false;
    IPersistFile* pFile = nullptr;
    if (SUCCEEDED(
            pLink->QueryInterface(__uuidof(IPersistFile), reinterpret_cast<void**>(&pFile)))) {
        if (SUCCEEDED(pFile->Load(ToWide(pszLink, lstrlenA(pszLink)).c_str(), STGM_READ))) {
            // GetPath hands no more than MAX_PATH characters.
            std::vector<wchar_t> path(MAX_PATH + 1);
            // GetPath answers S_FALSE, which SUCCEEDED would accept, when the shortcut has no
            // path, hence the test for S_OK itself.
            if (pLink->GetPath(path.data(), MAX_PATH, nullptr, 0) == S_OK && path[0] != L'\0') {
                std::vector<wchar_t> expanded(32768);
                DWORD nLength = ::ExpandEnvironmentStringsW(path.data(), expanded.data(),
                                                            static_cast<DWORD>(expanded.size()));
                // The length counts the closing null. 0 is a failure and more than 32768 means the
                // buffer was too small; both keep the unexpanded path.
                target = nLength > 0 && nLength <= expanded.size() ? expanded.data() : path.data();
                bFound = true;
            }
        }
        pFile->Release();
    }
    pLink->Release();
    return bFound;
}

} // namespace platform
