// The icon a row of the launch list begins with: the icon Explorer shows for
// the entry's item, the item found as a Run finds what the entry starts (for
// a program with arguments, its program file). Finding it may take long (an
// absent network path): it is done off the window's thread (icon_lookup.h).
#pragma once

#include "framework/cstring.h"
#include "platform/item_icons.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

// What the entry's item is, as its icon shows and a screen reader tells.
enum class IconKind {
    Program,  // a program file, alone or with arguments
    Document, // an existing file that is no program, of its type's icon
    Folder,   // an existing folder
    Shortcut, // a shortcut file: its target's icon with the shell's arrow
    Link,     // a link (https:, mailto:, ...): its scheme's program's icon
    Missing,  // the entry names nothing that exists: the warning sign
};

struct EntryIcon {
    IconKind kind = IconKind::Missing;
    platform::IconHandle icon;    // at the size asked; null when none was found
    platform::IconHandle overlay; // drawn over it (a shortcut's arrow), or null
};

// Icons already found, by the item they are of and their size, for as long
// as any row holds them: entries of one program share its icon. Safe to use
// from several threads at once.
class CIconMemo {
public:
    // The icon kept for the key, else the one make finds, kept from then on.
    platform::IconHandle Find(const std::wstring& key,
                              const std::function<platform::IconHandle()>& make);

private:
    std::mutex m_mutex;
    std::map<std::wstring, std::weak_ptr<HICON__>> m_icons;
};

// Finds the icon of the entry at nSize pixels, as its item stands now. Needs
// COM on the calling thread.
EntryIcon FindEntryIcon(const CString& strEntry, int nSize, CIconMemo& memo);
