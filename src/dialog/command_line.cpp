#include "dialog/command_line.h"

#include <cstring>

namespace {

bool IsBlank(char ch) {
    return ch == ' ' || ch == '\t';
}

// The shell quotes a path that holds blanks; one pair of quotes around the
// whole path is taken off, nothing else.
CString Unquote(const char* pszPath) {
    CString strPath(pszPath);
    int nLength = strPath.GetLength();
    if (nLength >= 2 && strPath.GetAt(0) == '"' && strPath.GetAt(nLength - 1) == '"') {
        strPath = strPath.Mid(1, nLength - 2);
    }
    return strPath;
}

// The text after a leading run switch, or null when the line does not
// begin with one. The switch must end the line or be followed by a blank,
// so "/runlists\a.qzr" stays a path.
const char* AfterRunSwitch(const char* pszCmdLine) {
    if ((pszCmdLine[0] != '/' && pszCmdLine[0] != '-') ||
        _strnicmp(pszCmdLine + 1, "run", 3) != 0) {
        return nullptr;
    }
    const char* pszRest = pszCmdLine + 4;
    if (*pszRest != '\0' && !IsBlank(*pszRest)) {
        return nullptr;
    }
    while (IsBlank(*pszRest)) {
        ++pszRest;
    }
    return pszRest;
}

} // namespace

CommandLineRequest ParseCommandLine(const char* pszCmdLine) {
    CommandLineRequest request;
    if (pszCmdLine == nullptr || pszCmdLine[0] == '\0') {
        return request;
    }
    const char* pszPath = AfterRunSwitch(pszCmdLine);
    if (pszPath == nullptr) {
        request.bLoad = TRUE;
        request.strListPath = Unquote(pszCmdLine);
        return request;
    }
    if (*pszPath != '\0') {
        request.bLoad = TRUE;
        request.bRun = TRUE;
        request.strListPath = Unquote(pszPath);
    }
    return request;
}
