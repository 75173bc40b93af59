/*
 * Turns an entry into its file line and back by adding or stripping one leading mark. Only one
 * mark is stripped, so ";;a" reads as a turned-off ";a" and is written as ";;a" again.
 */
#include "listfile/entry_line.h"

#include <utility>

namespace {

const char kMarkText[] = {kTurnedOffMark, '\0'};

} // namespace

const char* ListFileMark(const CLaunchEntry& entry) {
    return entry.bTurnedOff ? kMarkText : "";
}

CString ListFileLine(const CLaunchEntry& entry) {
    CString strLine = ListFileMark(entry);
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
