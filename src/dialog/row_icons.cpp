#include "dialog/row_icons.h"

#include <utility>

namespace {

// The most icons kept; a screen of rows needs some tens.
const size_t kMostKept = 512;

} // namespace

CRowIcons::CRowIcons(std::function<void()> notify) : m_notify(std::move(notify)) {}

std::string CRowIcons::Key(const CString& strEntry, int nSize) {
    return std::to_string(nSize) + "|" + strEntry.str();
}

const EntryIcon* CRowIcons::Find(const CString& strEntry, int nSize) {
    std::string key = Key(strEntry, nSize);
    auto it = m_kept.find(key);
    if (it != m_kept.end()) {
        m_drawn.splice(m_drawn.begin(), m_drawn, it->second.place);
        return it->second.bFound ? &it->second.icon : nullptr;
    }
    m_drawn.push_front(key);
    Kept& kept = m_kept[key];
    kept.place = m_drawn.begin();
    if (m_bHeld) {
        m_held.emplace_back(strEntry, nSize);
    } else {
        Request(strEntry, nSize);
    }
    LetGoOldest();
    return nullptr;
}

void CRowIcons::Request(const CString& strEntry, int nSize) {
    if (m_pLookup == nullptr) {
        m_pLookup = std::make_unique<CIconLookup>(m_notify);
    }
    m_pLookup->Request(strEntry, nSize);
}

void CRowIcons::Hold() {
    m_bHeld = TRUE;
}

void CRowIcons::Release() {
    m_bHeld = FALSE;
    for (const auto& [strEntry, nSize] : m_held) {
        // Only those still kept: one let go meanwhile is asked again when drawn.
        if (m_kept.count(Key(strEntry, nSize)) != 0) {
            Request(strEntry, nSize);
        }
    }
    m_held.clear();
}

void CRowIcons::LetGoOldest() {
    // Only icons that came are let go: one still looked up comes back.
    auto it = m_drawn.end();
    while (m_kept.size() > kMostKept && it != m_drawn.begin()) {
        --it;
        auto kept = m_kept.find(*it);
        if (kept != m_kept.end() && kept->second.bFound) {
            m_kept.erase(kept);
            it = m_drawn.erase(it);
        }
    }
}

std::vector<CString> CRowIcons::TakeResults() {
    std::vector<CString> came;
    if (m_pLookup == nullptr) {
        return came;
    }
    for (CIconLookup::Result& result : m_pLookup->TakeResults()) {
        auto it = m_kept.find(Key(result.strEntry, result.nSize));
        if (it == m_kept.end() || it->second.bFound) {
            continue; // let go meanwhile, or from before a Clear
        }
        if (result.bDropped) {
            // Asked again when the row is drawn again.
            m_drawn.erase(it->second.place);
            m_kept.erase(it);
        } else {
            it->second.bFound = TRUE;
            it->second.icon = std::move(result.icon);
        }
        came.push_back(result.strEntry);
    }
    return came;
}

void CRowIcons::Clear() {
    m_held.clear();
    if (m_pLookup != nullptr) {
        m_pLookup->DropWaiting();
    }
    m_kept.clear();
    m_drawn.clear();
}
