#include "launcher/program_call.h"

#include "launcher/launch_rules.h"
#include "launcher/working_folder.h"
#include "platform/blanks.h"
#include "platform/path_parts.h"

#include <windows.h>

namespace {

using platform::IsBlank;

// The longest path worth looking for, in bytes: the system's paths hold
// MAX_PATH characters, which take up to four bytes each in UTF-8.
const int kLongestPath = 4 * MAX_PATH;

// The number of blanks the text begins with.
int LeadingBlanks(const CString& strText) {
    int nCount = 0;
    while (nCount < strText.GetLength() && IsBlank(strText.GetAt(nCount))) {
        ++nCount;
    }
    return nCount;
}

// The file's extension is one that Windows starts as a program (the list
// LAUNCH_PROGRAM_EXTENSIONS, each extension with its point), in any letter
// case.
bool HasProgramExtension(const CString& strPath) {
    int nDot = strPath.ReverseFind('.');
    if (nDot < 0 || strPath.ReverseFind('\\') > nDot) {
        return false;
    }
    CString strExtension = strPath.Mid(nDot);
    strExtension.MakeLowerAscii();
    // The extension holds one point, its first character: found with the
    // point that follows it, it is one whole extension of the list.
    return CString(LAUNCH_PROGRAM_EXTENSIONS ".").Find(strExtension + ".") >= 0;
}

// The blank at nBlank lies inside the name of an existing folder, as in
// c:\my docs\x.txt: the text up to the next backslash after it names one.
bool IsBlankInFolderName(const CString& strEntry, int nBlank) {
    int nSlash = strEntry.Mid(nBlank).Find('\\');
    if (nSlash < 0) {
        return false;
    }
    return platform::IsExistingFolder(strEntry.Left(nBlank + nSlash));
}

// The program file of that name, found where Windows looks; empty when the
// name finds no file or a file that is no program.
CString FindProgram(const CString& strName) {
    CString strFound = FindProgramFile(strName);
    return !strFound.IsEmpty() && HasProgramExtension(strFound) ? strFound : CString();
}

} // namespace

bool QuotedFirstPart(const CString& strEntry, CString& strPart) {
    int nStart = LeadingBlanks(strEntry);
    if (nStart >= strEntry.GetLength() || strEntry.GetAt(nStart) != '"') {
        return false;
    }
    CString strRest = strEntry.Mid(nStart + 1);
    int nEnd = strRest.Find('"');
    strPart = nEnd >= 0 ? strRest.Left(nEnd) : strRest;
    return true;
}

bool FindProgramCall(const CString& strEntry, ProgramCall& call) {
    // Blanks before the program would make the start fail: they are left out.
    int nStart = LeadingBlanks(strEntry);
    CString strQuoted;
    if (QuotedFirstPart(strEntry, strQuoted)) {
        // The user's quotes say where the program ends.
        call.strProgramFile = FindProgram(strQuoted);
        call.strCommandLine = strEntry.Mid(nStart);
        return !call.strProgramFile.IsEmpty();
    }
    // The longest candidate first: the whole entry, then the text up to each
    // blank from the last to the first. A text longer than any path names
    // no file and is not looked for.
    for (int nEnd = strEntry.GetLength(); nEnd > nStart; --nEnd) {
        if (nEnd < strEntry.GetLength() && !IsBlank(strEntry.GetAt(nEnd))) {
            continue;
        }
        if (IsBlank(strEntry.GetAt(nEnd - 1)) || nEnd - nStart > kLongestPath) {
            continue;
        }
        // c:\my.exe is no program of c:\my docs\report.txt.
        if (nEnd < strEntry.GetLength() && IsBlankInFolderName(strEntry, nEnd)) {
            continue;
        }
        CString strName = strEntry.Mid(nStart, nEnd - nStart);
        CString strFound = FindProgram(strName);
        if (strFound.IsEmpty()) {
            continue;
        }
        call.strProgramFile = strFound;
        call.strCommandLine = strName.Find(' ') >= 0 || strName.Find('\t') >= 0
                                  ? "\"" + strName + "\"" + strEntry.Mid(nEnd)
                                  : strEntry.Mid(nStart);
        return true;
    }
    return false;
}
