#include "launcher/resolve_command.h"

#include "framework/cfile.h"
#include "launcher/launch_rules.h"
#include "launcher/program_call.h"
#include "launcher/working_folder.h"
#include "platform/path_parts.h"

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
    return !strValue.IsEmpty() || ReadProfileValue(strKey, LAUNCH_DEFAULT_VIEWER).IsEmpty();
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
    return platform::IsExistingFolder(strEntry) || CFile::IsExistingFile(strEntry);
}

bool IsAsciiLetter(char ch) {
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
}

// The entry begins with a link's scheme and its colon: a letter, then
// letters, digits, "+", "-" or ".", two characters at least, so that "c:"
// stays a drive.
bool IsLink(const CString& strEntry) {
    if (strEntry.IsEmpty() || !IsAsciiLetter(strEntry.GetAt(0))) {
        return false;
    }
    for (int i = 1; i < strEntry.GetLength(); ++i) {
        char ch = strEntry.GetAt(i);
        if (ch == ':') {
            return i >= 2;
        }
        if (!IsAsciiLetter(ch) && !(ch >= '0' && ch <= '9') && ch != '+' && ch != '-' &&
            ch != '.') {
            return false;
        }
    }
    return false;
}

// The opener and the document, from a WIN.INI value: the marker stands for
// the document, and the opener is what comes before it, with its blank. A
// value without a marker names the opener alone.
CString OpenerCommand(const CString& strEntry, const CString& strKey, const CString& strValue) {
    CString strLowered = LowerAscii(strValue);
    CString strMarker = LowerAscii(LAUNCH_OPENER_MARKER + strKey);
    int nMarker = strLowered.Find(strMarker);
    CString strOpener;
    if (nMarker >= 0) {
        strOpener = strLowered.Left(nMarker);
    } else if (!strLowered.IsEmpty()) {
        strOpener = strLowered + " ";
    }
    return strOpener.IsEmpty() ? strEntry : strOpener + WholeArgument(strEntry);
}

// The program road: the command line, the program file Windows starts for
// it (empty when none) and that file's folder.
void ProgramRoad(const CString& strCommand, const CString& strProgramFile,
                 ResolvedCommand& resolved) {
    resolved.road = LaunchRoad::Program;
    resolved.strCommand = strCommand;
    resolved.strProgramFile = strProgramFile;
    resolved.strFolder = ContainingFolder(strProgramFile);
}

// The document roads, for the entry as it stands: its WIN.INI opener, else
// the shell for an existing file or folder (bEntryExists: the entry names
// one), else notepad.exe. strDocument is the document the entry names,
// whose folder an opener works in.
void DocumentRoad(const CString& strDocument, bool bEntryExists, ResolvedCommand& resolved) {
    const CString& strEntry = resolved.strEntry;
    CString strKey = LastChars(strEntry, 3);
    CString strValue;
    if (ReadOpener(strKey, strValue)) {
        resolved.road = LaunchRoad::WinIni;
        resolved.strCommand = OpenerCommand(strEntry, strKey, strValue);
        resolved.strFolder = DocumentFolder(strDocument, resolved.strCommand);
    } else if (bEntryExists) {
        resolved.road = LaunchRoad::Shell;
        resolved.strCommand = strEntry;
        resolved.strFolder = ContainingFolder(strEntry);
    } else {
        resolved.road = LaunchRoad::Viewer;
        resolved.strCommand = DefaultViewerCommand(strEntry);
        resolved.strFolder = DocumentFolder(strDocument, resolved.strCommand);
    }
}

} // namespace

bool IsProgramEntry(const CString& strEntry) {
    // The program extensions stand in one text, ".bat.pif.exe.com", and the
    // last four characters of the entry are looked for anywhere in it.
    return CString(LAUNCH_PROGRAM_ENDINGS).Find(LowerAscii(LastChars(strEntry, 4))) >= 0;
}

CString DefaultViewerCommand(const CString& strEntry) {
    return LowerAscii(LAUNCH_DEFAULT_VIEWER) + " " + WholeArgument(strEntry);
}

ResolvedCommand ResolveCommand(const CString& strEntry) {
    ResolvedCommand resolved;
    resolved.strEntry = strEntry;
    resolved.strCommand = strEntry;
    if (IsLink(strEntry)) {
        resolved.road = LaunchRoad::Link;
        return resolved;
    }
    if (IsProgramEntry(strEntry)) {
        // Unquoted, Windows would try the text up to each blank as a program
        // first: c:\my programs\tool.exe could start c:\my.exe.
        const CString strCommand =
            CFile::IsExistingFile(strEntry) ? WholeArgument(strEntry) : strEntry;
        ProgramRoad(strCommand, CommandProgramFile(strCommand), resolved);
        return resolved;
    }
    if (NamesExistingItem(strEntry)) {
        DocumentRoad(strEntry, true, resolved);
        return resolved;
    }
    ProgramCall call;
    if (FindProgramCall(strEntry, call)) {
        ProgramRoad(call.strCommandLine, call.strProgramFile, resolved);
        return resolved;
    }
    // "c:\my docs\report.txt", quoted by the user: the document road takes
    // the entry as it stands, and the opener works in the document's folder.
    CString strQuoted;
    if (QuotedFirstPart(strEntry, strQuoted) && NamesExistingItem(strQuoted)) {
        DocumentRoad(strQuoted, NamesExistingItem(strEntry), resolved);
    }
    return resolved;
}
