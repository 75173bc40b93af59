#include "listfile/entry_line.h"

#include <utility>

CString ListFileLine(const CLaunchEntry& entry) {
    if (!entry.bTurnedOff) {
        return entry.strText;
    }
    CString strLine(1, kTurnedOffMark);
    strLine += entry.strText;
    return strLine;
}

CLaunchEntry EntryOfListLine(CString strLine) {
    if (ReadsAsTurnedOff(strLine)) {
        return CLaunchEntry{strLine.Mid(1), TRUE};
    }
    return CLaunchEntry{std::move(strLine), FALSE};
}

BOOL ReadsAsTurnedOff(const CString& strText) {
    return !strText.IsEmpty() && strText.GetAt(0) == kTurnedOffMark;
}
