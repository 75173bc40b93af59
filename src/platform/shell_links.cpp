/*
 * Shortcuts are saved and read through the shell's own COM object, and found by listing a folder.
 * Saving, reading and looking up a target take the same path: an apartment is set up, a CShellLink
 * is made, its result is checked, and only then are its interfaces used. The apartment is declared
 * before the link, so the interfaces are released before the apartment object ends. Wide and
 * Narrow convert text at the border between the program's strings and the system's UTF-16.
 */
#include "platform/shell_links.h"

#include "platform/code_pages.h"
#include "platform/com_apartment.h"
#include "platform/path_parts.h"
#include "platform/system_library.h"
#include "platform/user_folders.h"

#include <objbase.h>
#include <shlobj.h>

namespace platform {

namespace {

using CoCreateInstanceFunction = HRESULT(WINAPI*)(REFCLSID, LPUNKNOWN, DWORD, REFIID, LPVOID*);
using FolderPathFunction = HRESULT(WINAPI*)(HWND, int, HANDLE, DWORD, LPWSTR);

// The shell's shortcut object and the two faces of it the program uses.
const CLSID kShellLinkClass = {
    0x00021401, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
const IID kShellLinkW = {
    0x000214F9, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
const IID kPersistFile = {
    0x0000010B, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

std::wstring Wide(const std::string& text) {
    return ToWide(text.data(), text.size());
}

std::string Narrow(const wchar_t* pwsz) {
    return FromWide(pwsz, wcslen(pwsz));
}

// The system error an HRESULT stands for, or the HRESULT itself.
DWORD ErrorOf(HRESULT hr) {
    // 0x80070005 becomes 5, access denied; E_FAIL (0x80004005) has another facility and is passed
    // on unchanged.
    return HRESULT_FACILITY(hr) == FACILITY_WIN32 ? HRESULT_CODE(hr) : static_cast<DWORD>(hr);
}

// A new shell shortcut object and its file face, released together.
class CShellLink {
public:
    CShellLink() {
        static const auto pfnCreate =
            LoadSystemFunction<CoCreateInstanceFunction>("ole32.dll", "CoCreateInstance");
        m_hr = pfnCreate != nullptr ? pfnCreate(kShellLinkClass, nullptr, CLSCTX_INPROC_SERVER,
                                                kShellLinkW, reinterpret_cast<void**>(&m_pLink))
                                    : HRESULT_FROM_WIN32(ERROR_MOD_NOT_FOUND);
        if (SUCCEEDED(m_hr)) {
            // One result covers both steps. If this one fails, m_pLink is already set, and the
            // destructor still releases it.
            m_hr = m_pLink->QueryInterface(kPersistFile, reinterpret_cast<void**>(&m_pFile));
        }
    }
    ~CShellLink() {
        if (m_pFile != nullptr) {
            m_pFile->Release();
        }
        if (m_pLink != nullptr) {
            m_pLink->Release();
        }
    }
    CShellLink(const CShellLink&) = delete;
    CShellLink& operator=(const CShellLink&) = delete;

    HRESULT Result() const { return m_hr; }
    IShellLinkW* Link() const { return m_pLink; }
    IPersistFile* File() const { return m_pFile; }

private:
    HRESULT m_hr = E_FAIL;
    IShellLinkW* m_pLink = nullptr;
    IPersistFile* m_pFile = nullptr;
};

} // namespace

// dwError is written only on failure; an empty result is what tells the caller to look at it.
std::string StartupFolder(DWORD& dwError, bool bCreate) {
    static const auto pfn =
        LoadSystemFunction<FolderPathFunction>("shell32.dll", "SHGetFolderPathW");
    if (pfn == nullptr) {
        dwError = ERROR_MOD_NOT_FOUND;
        return {};
    }
    wchar_t wszPath[MAX_PATH] = L"";
    HRESULT hr = pfn(nullptr, CSIDL_STARTUP | (bCreate ? CSIDL_FLAG_CREATE : 0), nullptr,
                     SHGFP_TYPE_CURRENT, wszPath);
    if (FAILED(hr) || wszPath[0] == L'\0') {
        dwError = FAILED(hr) ? ErrorOf(hr) : ERROR_PATH_NOT_FOUND;
        return {};
    }
    std::string folder = Narrow(wszPath);
    // The view points into the local string, so a string of its own is made before that one ends.
    return std::string(WithoutTrailingSeparators(folder));
}

bool SaveShellLink(const char* pszPath, const ShellLinkFields& fields, DWORD& dwError) {
    CComApartment com;
    CShellLink link;
    HRESULT hr = link.Result();
    if (SUCCEEDED(hr)) {
        IShellLinkW* pLink = link.Link();
        pLink->SetPath(Wide(fields.target).c_str());
        pLink->SetArguments(Wide(fields.arguments).c_str());
        pLink->SetWorkingDirectory(Wide(fields.folder).c_str());
        pLink->SetDescription(Wide(fields.description).c_str());
        pLink->SetIconLocation(Wide(fields.iconFile).c_str(), fields.iconIndex);
        pLink->SetShowCmd(fields.showCommand);
        // The setters change only the object in memory; the shortcut's file is written here.
        hr = link.File()->Save(Wide(pszPath).c_str(), TRUE);
    }
    if (FAILED(hr)) {
        dwError = ErrorOf(hr);
        return false;
    }
    return true;
}

bool ReadShellLink(const char* pszPath, ShellLinkFields& fields) {
    CComApartment com;
    CShellLink link;
    // The order matters: after a failed result File() may be null, so Load must not be reached.
    if (FAILED(link.Result()) || FAILED(link.File()->Load(Wide(pszPath).c_str(), STGM_READ))) {
        return false;
    }
    // Lengths the shell itself holds a shortcut's fields to.
    wchar_t wszText[INFOTIPSIZE] = L"";
    IShellLinkW* pLink = link.Link();
    // The raw path keeps variables such as %windir% unexpanded. A shortcut without a path answers
    // S_FALSE, which is no failure: target is then empty and the other fields are still read.
    if (FAILED(pLink->GetPath(wszText, MAX_PATH, nullptr, SLGP_RAWPATH))) {
        return false;
    }
    fields.target = Narrow(wszText);
    // Emptied before each read, so that a call that fails without writing leaves its field empty
    // and does not repeat the text of the field before.
    wszText[0] = L'\0';
    pLink->GetArguments(wszText, INFOTIPSIZE);
    fields.arguments = Narrow(wszText);
    wszText[0] = L'\0';
    pLink->GetWorkingDirectory(wszText, MAX_PATH);
    fields.folder = Narrow(wszText);
    wszText[0] = L'\0';
    pLink->GetDescription(wszText, INFOTIPSIZE);
    fields.description = Narrow(wszText);
    wszText[0] = L'\0';
    int nIcon = 0;
    pLink->GetIconLocation(wszText, MAX_PATH, &nIcon);
    fields.iconFile = Narrow(wszText);
    fields.iconIndex = nIcon;
    int nShow = SW_SHOWNORMAL;
    pLink->GetShowCmd(&nShow);
    fields.showCommand = nShow;
    return true;
}

bool ShortcutTarget(const char* pszLink, std::wstring& target) {
    if (pszLink == nullptr) {
        return false;
    }
    CComApartment com;
    CShellLink link;
    if (FAILED(link.Result()) || FAILED(link.File()->Load(Wide(pszLink).c_str(), STGM_READ))) {
        return false;
    }
    // GetPath hands no more than MAX_PATH characters.
    wchar_t wszPath[MAX_PATH + 1] = L"";
    // Stricter than ReadShellLink: S_FALSE or an empty path counts as no target, and the caller's
    // string stays as it was.
    if (link.Link()->GetPath(wszPath, MAX_PATH, nullptr, SLGP_RAWPATH) != S_OK ||
        wszPath[0] == L'\0') {
        return false;
    }
    target = WithVariablesExpanded(wszPath);
    return true;
}

std::vector<std::string> ShellLinkFiles(const std::string& folder) {
    std::vector<std::string> files;
    WIN32_FIND_DATAW found;
    HANDLE hFind = ::FindFirstFileW(Wide(folder + "\\*.lnk").c_str(), &found);
    if (hFind == INVALID_HANDLE_VALUE) {
        return files;
    }
    do {
        // A folder whose name ends in .lnk matches the pattern too and is left out. The paths keep
        // the order in which the system lists them.
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
            files.push_back(folder + "\\" + Narrow(found.cFileName));
        }
    } while (::FindNextFileW(hFind, &found));
    ::FindClose(hFind);
    return files;
}

} // namespace platform
