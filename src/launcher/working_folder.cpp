/*
 * Finds the program file a command line names and the folder that holds a file. An empty string
 * stands for every failure and passes through: ProgramFolder hands CommandProgramFile's answer on
 * unchecked, as ContainingFolder answers empty with empty. DocumentFolder tries the document's own
 * folder before it turns to the opener's.
 */
#include "launcher/working_folder.h"

#include "framework/cfile.h"
#include "launcher/program_call.h"
#include "platform/blanks.h"
#include "platform/path_parts.h"

#include <windows.h>

using platform::IsBlank;

CString FindProgramFile(const CString& strName) {
    if (strName.IsEmpty()) {
        return CString();
    }
    CString strFound;
    DWORD nSize = MAX_PATH;
    // The result may change between two calls, so the size is asked for again, at most three
    // times.
    for (int nTry = 0; nTry < 3; ++nTry) {
        DWORD nLength = ::SearchPathA(nullptr, strName, ".exe", nSize,
                                      strFound.GetBuffer(static_cast<int>(nSize)), nullptr);
        if (nLength == 0) {
            strFound.ReleaseBuffer(0);
            return CString();
        }
        // On success nLength leaves out the closing null, so it is below nSize: with 260, a path
        // of 259 characters still fits.
        if (nLength < nSize) {
            strFound.ReleaseBuffer(static_cast<int>(nLength));
            // The search can also hit a folder, which is no program.
            return CFile::IsExistingFile(strFound) ? strFound : CString();
        }
        // The buffer was too small: nLength is the size it needs.
        strFound.ReleaseBuffer(0);
        nSize = nLength + 1;
    }
    return CString();
}

CString ContainingFolder(const CString& strPath) {
    CString strFull;
    if (strPath.IsEmpty() || !CFile::GetFullPath(strPath, strFull)) {
        return CString();
    }
    // "c:\\docs\\" is the folder c:\\docs itself, whose folder is c:\\.
    return CString(platform::FolderPart(platform::WithoutTrailingSeparators(strFull.str())));
}

CString CommandProgramFile(const CString& strCommandLine) {
    CString strQuoted;
    // A quoted name settles the matter: when it is not found, the rest of the line is not tried.
    if (QuotedFirstPart(strCommandLine, strQuoted)) {
        return FindProgramFile(strQuoted);
    }
    int nStart = 0;
    while (nStart < strCommandLine.GetLength() && IsBlank(strCommandLine.GetAt(nStart))) {
        ++nStart;
    }
    CString strLine = strCommandLine.Mid(nStart);
    // Unquoted, the text up to each blank in turn is tried as the program.
    for (int i = 1; i <= strLine.GetLength(); ++i) {
        // For "c:\my tools\ed.exe /x" the tries are "c:\my", then "c:\my tools\ed.exe", and the
        // first hit wins. The test for the end comes first, so GetAt is not asked for a character
        // past it.
        if (i == strLine.GetLength() || IsBlank(strLine.GetAt(i))) {
            CString strFound = FindProgramFile(strLine.Left(i));
            if (!strFound.IsEmpty()) {
                return strFound;
            }
        }
    }
    return CString();
}

CString ProgramFolder(const CString& strCommandLine) {
    return ContainingFolder(CommandProgramFile(strCommandLine));
}

CString DocumentFolder(const CString& strDocument, const CString& strOpenerCommand) {
    CString strFolder = ContainingFolder(strDocument);
    // ContainingFolder works on the text of the path alone, so the folder may not exist.
    if (!strFolder.IsEmpty() && platform::IsExistingFolder(strFolder)) {
        return strFolder;
    }
    return ProgramFolder(strOpenerCommand);
}
