#include "launcher/resolve_command.h"

#include "framework/cfile.h"
#include "resource.h"

namespace {

// WIN.INI values are read into a buffer of this size.
const int kValueBuffer = 400;

// The text with the ASCII capitals lowered, every other byte as it was.
CString LowerAscii(CString strText) {
    strText.MakeLowerAscii();
    return strText;
}

// The end of the entry, or the whole entry when it is shorter.
CString LastChars(const CString& strEntry, int nCount) {
    return strEntry.GetLength() < nCount ? strEntry : strEntry.Right(nCount);
}

// WIN.INI's [Extensions] value for the key, or the default when it has none.
CString ReadProfileValue(const CString& strKey, const char* pszDefault) {
    CString strValue;
    DWORD nLength = ::GetProfileStringA("EXTENSIONS", strKey, pszDefault,
                                        strValue.GetBuffer(kValueBuffer), kValueBuffer);
    strValue.ReleaseBuffer(static_cast<int>(nLength));
    return strValue;
}

// WIN.INI's value for the key into strValue; false when WIN.INI holds no
// such key. Only a missing key gives back a default that is not empty.
bool ReadOpener(const CString& strKey, CString& strValue) {
    strValue = ReadProfileValue(strKey, "");
    return !strValue.IsEmpty() ||
           ReadProfileValue(strKey, LoadResourceString(IDS_DEFVIEWER)).IsEmpty();
}

// A path with blanks reaches the program as one argument only when quoted;
// an entry that quotes for itself is left alone.
CString WholeArgument(const CString& strEntry) {
    if (strEntry.Find(' ') >= 0 && strEntry.Find('"') < 0) {
        return "\"" + strEntry + "\"";
    }
    return strEntry;
}

// A file or a folder of that name exists.
bool NamesExistingItem(const CString& strEntry) {
    DWORD dwAttributes = ::GetFileAttributesA(strEntry);
    return dwAttributes != INVALID_FILE_ATTRIBUTES &&
           ((dwAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 || CFile::IsExistingFile(strEntry));
}

// The opener and the document, from a WIN.INI value: the marker stands for
// the document, and the opener is what comes before it, with its blank. A
// value without a marker names the opener alone.
CString OpenerCommand(const CString& strEntry, const CString& strKey, const CString& strValue) {
    CString strLowered = LowerAscii(strValue);
    CString strMarker = LowerAscii(LoadResourceString(IDS_MARKER) + strKey);
    int nMarker = strLowered.Find(strMarker);
    CString strOpener;
    if (nMarker >= 0) {
        strOpener = strLowered.Left(nMarker);
    } else if (!strLowered.IsEmpty()) {
        strOpener = strLowered + " ";
    }
    return strOpener.IsEmpty() ? strEntry : strOpener + WholeArgument(strEntry);
}

} // namespace

bool IsProgramEntry(const CString& strEntry) {
    // The program extensions stand in one text, ".bat.pif.exe.com", and the
    // last four characters of the entry are looked for anywhere in it.
    CString strExtensions = LoadResourceString(IDS_EXECEXTS);
    return strExtensions.Find(LowerAscii(LastChars(strEntry, 4))) >= 0;
}

CString DefaultViewerCommand(const CString& strEntry) {
    return LowerAscii(LoadResourceString(IDS_DEFVIEWER)) + " " + WholeArgument(strEntry);
}

LaunchRoad ResolveCommand(CString& strEntry) {
    if (IsProgramEntry(strEntry)) {
        // Unquoted, Windows would try the text up to each blank as a program
        // first: c:\my programs\tool.exe could start c:\my.exe.
        if (CFile::IsExistingFile(strEntry)) {
            strEntry = WholeArgument(strEntry);
        }
        return LaunchRoad::Program;
    }
    CString strKey = LastChars(strEntry, 3);
    CString strValue;
    if (ReadOpener(strKey, strValue)) {
        strEntry = OpenerCommand(strEntry, strKey, strValue);
        return LaunchRoad::WinIni;
    }
    if (NamesExistingItem(strEntry)) {
        return LaunchRoad::Shell;
    }
    strEntry = DefaultViewerCommand(strEntry);
    return LaunchRoad::Viewer;
}
