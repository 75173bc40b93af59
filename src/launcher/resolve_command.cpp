#include "launcher/resolve_command.h"

#include "resource.h"

namespace {

// WIN.INI values are read into a buffer of this size.
const int kValueBuffer = 400;

CString LowerAscii(CString strText) {
    strText.MakeLowerAscii();
    return strText;
}

// The end of the entry, or the whole entry when it is shorter.
CString LastChars(const CString& strEntry, int nCount) {
    return strEntry.GetLength() < nCount ? strEntry : strEntry.Right(nCount);
}

// The program extensions stand in one text, ".bat.pif.exe.com", and the last
// four characters of the entry are looked for anywhere in it.
bool IsProgram(const CString& strEntry) {
    CString strExtensions = LoadResourceString(IDS_EXECEXTS);
    return strExtensions.Find(LowerAscii(LastChars(strEntry, 4))) >= 0;
}

CString ReadOpener(const CString& strKey) {
    CString strDefault = LoadResourceString(IDS_DEFVIEWER);
    CString strValue;
    DWORD nLength = ::GetProfileStringA("EXTENSIONS", strKey, strDefault,
                                        strValue.GetBuffer(kValueBuffer), kValueBuffer);
    strValue.ReleaseBuffer(static_cast<int>(nLength));
    return strValue;
}

// A path with blanks reaches the opener as one argument only when quoted; an
// entry that quotes for itself is left alone.
CString DocumentArgument(const CString& strEntry) {
    if (strEntry.Find(' ') >= 0 && strEntry.Find('"') < 0) {
        return "\"" + strEntry + "\"";
    }
    return strEntry;
}

} // namespace

void ResolveCommand(CString& strEntry) {
    if (IsProgram(strEntry)) {
        return;
    }
    CString strKey = LastChars(strEntry, 3);
    CString strValue = LowerAscii(ReadOpener(strKey));
    CString strMarker = LowerAscii(LoadResourceString(IDS_MARKER) + strKey);

    // The marker stands for the document: the opener is what comes before
    // it, with its blank. A value without a marker names the opener alone.
    int nMarker = strValue.Find(strMarker);
    CString strOpener;
    if (nMarker >= 0) {
        strOpener = strValue.Left(nMarker);
    } else if (!strValue.IsEmpty()) {
        strOpener = strValue + " ";
    }
    strEntry = strOpener.IsEmpty() ? strEntry : strOpener + DocumentArgument(strEntry);
}
