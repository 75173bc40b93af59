#include "launcher/entry_icon.h"

#include "launcher/program_call.h"
#include "launcher/resolve_command.h"
#include "platform/code_pages.h"
#include "platform/shell_links.h"

#include <cwctype>

namespace {

using platform::IconHandle;

// The memo is swept of icons nobody holds any more once it has this many.
const size_t kSweepAt = 512;

std::wstring Wide(const CString& strText) {
    return platform::ToWide(strText.GetString(), static_cast<size_t>(strText.GetLength()));
}

std::wstring Lowered(std::wstring text) {
    for (wchar_t& ch : text) {
        ch = static_cast<wchar_t>(std::towlower(ch));
    }
    return text;
}

// A key of the memo: what the icon is of, the item and the size.
std::wstring Key(const wchar_t* pszWhat, const std::wstring& item, int nSize) {
    return std::wstring(pszWhat) + L"|" + std::to_wstring(nSize) + L"|" + Lowered(item);
}

bool IsFolder(const std::wstring& path) {
    DWORD dwAttributes = ::GetFileAttributesW(path.c_str());
    return dwAttributes != INVALID_FILE_ATTRIBUTES &&
           (dwAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool Exists(const std::wstring& path) {
    return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool EndsWith(const std::wstring& text, const wchar_t* pszEnd) {
    std::wstring end = pszEnd;
    return text.size() >= end.size() && Lowered(text.substr(text.size() - end.size())) == end;
}

// The shell's icon of an existing item, its place's icon made once for all
// the items that share it (every document of a type, every plain folder).
IconHandle ShellIcon(const std::wstring& path, int nSize, CIconMemo& memo) {
    return platform::ShellItemIcon(
        path, nSize, [&memo](const std::wstring& key, const std::function<IconHandle()>& make) {
            return memo.Find(L"place|" + Lowered(key), make);
        });
}

// A program file's own icon; else, for a program that has none, the
// system's icon of such programs, and for a batch file its type's.
IconHandle ProgramIcon(const std::wstring& path, int nSize, CIconMemo& memo) {
    return memo.Find(Key(L"program", path, nSize), [&]() -> IconHandle {
        if (IconHandle icon = platform::ProgramFileIcon(path, nSize)) {
            return icon;
        }
        if (EndsWith(path, L".exe") || EndsWith(path, L".com")) {
            return platform::ApplicationIcon(nSize);
        }
        return ShellIcon(path, nSize, memo);
    });
}

// The icon of an existing file or folder, a program's own where it has one.
IconHandle ItemIcon(const std::wstring& path, int nSize, CIconMemo& memo) {
    if (!IsFolder(path) &&
        IsProgramEntry(CString(platform::FromWide(path.data(), path.size()).c_str()))) {
        return ProgramIcon(path, nSize, memo);
    }
    return memo.Find(Key(L"item", path, nSize), [&] { return ShellIcon(path, nSize, memo); });
}

// A shortcut: the icon its own settings name, else its target's, else the
// shell's icon of the shortcut file; with the shell's arrow over it.
EntryIcon ShortcutIcon(const std::wstring& link, int nSize, CIconMemo& memo) {
    EntryIcon found;
    found.kind = IconKind::Shortcut;
    found.icon = memo.Find(Key(L"shortcut", link, nSize), [&]() -> IconHandle {
        std::string narrow = platform::FromWide(link.data(), link.size());
        platform::ShellLinkFields fields;
        if (platform::ReadShellLink(narrow.c_str(), fields) && !fields.iconFile.empty()) {
            std::wstring iconFile =
                platform::ToWide(fields.iconFile.data(), fields.iconFile.size());
            if (IconHandle icon = platform::IconAt(iconFile, fields.iconIndex, nSize)) {
                return icon;
            }
        }
        std::wstring target;
        if (platform::ShortcutTarget(narrow.c_str(), target) && Exists(target)) {
            if (IconHandle icon = ItemIcon(target, nSize, memo)) {
                return icon;
            }
        }
        return ShellIcon(link, nSize, memo);
    });
    found.overlay =
        memo.Find(Key(L"arrow", L"", nSize), [&] { return platform::ShortcutArrowIcon(nSize); });
    return found;
}

// The document an entry on a document road names: the entry itself, or its
// quoted first part ("c:\my docs\report.txt" /print).
std::wstring DocumentOf(const CString& strEntry) {
    std::wstring entry = Wide(strEntry);
    CString strQuoted;
    if (!Exists(entry) && QuotedFirstPart(strEntry, strQuoted)) {
        return Wide(strQuoted);
    }
    return entry;
}

EntryIcon MissingIcon(int nSize, CIconMemo& memo) {
    EntryIcon found;
    found.kind = IconKind::Missing;
    found.icon =
        memo.Find(Key(L"missing", L"", nSize), [&] { return platform::WarningIcon(nSize); });
    return found;
}

} // namespace

IconHandle CIconMemo::Find(const std::wstring& key, const std::function<IconHandle()>& make) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_icons.find(key);
        if (it != m_icons.end()) {
            if (IconHandle icon = it->second.lock()) {
                return icon;
            }
        }
    }
    // Made outside the lock: it may take long, and may ask the memo itself.
    IconHandle icon = make();
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_icons.size() >= kSweepAt) {
        for (auto it = m_icons.begin(); it != m_icons.end();) {
            it = it->second.expired() ? m_icons.erase(it) : std::next(it);
        }
    }
    if (icon != nullptr) {
        m_icons[key] = icon;
    }
    return icon;
}

EntryIcon FindEntryIcon(const CString& strEntry, int nSize, CIconMemo& memo) {
    const ResolvedCommand command = ResolveCommand(strEntry);
    EntryIcon found;
    switch (command.road) {
    case LaunchRoad::Link: {
        std::wstring entry = Wide(strEntry);
        std::wstring scheme = Lowered(entry.substr(0, entry.find(L':')));
        found.kind = IconKind::Link;
        found.icon = memo.Find(Key(L"link", scheme, nSize),
                               [&] { return platform::LinkIcon(scheme, nSize); });
        break;
    }
    case LaunchRoad::Program:
        if (command.strProgramFile.IsEmpty()) {
            return MissingIcon(nSize, memo);
        }
        found.kind = IconKind::Program;
        found.icon = ProgramIcon(Wide(command.strProgramFile), nSize, memo);
        break;
    case LaunchRoad::WinIni:
    case LaunchRoad::Shell:
    case LaunchRoad::Viewer: {
        std::wstring document = DocumentOf(strEntry);
        if (!Exists(document)) {
            return MissingIcon(nSize, memo);
        }
        if (EndsWith(document, L".lnk")) {
            return ShortcutIcon(document, nSize, memo);
        }
        found.kind = IsFolder(document) ? IconKind::Folder : IconKind::Document;
        found.icon = ItemIcon(document, nSize, memo);
        break;
    }
    case LaunchRoad::NotFound:
        return MissingIcon(nSize, memo);
    }
    if (found.icon == nullptr && found.kind != IconKind::Link) {
        // The item is there but the shell shows nothing for it: its type's.
        found.icon = memo.Find(Key(L"type", L"", nSize),
                               [&] { return platform::ShellTypeIcon(L".file", nSize); });
    }
    return found;
}
