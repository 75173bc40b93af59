#include "dialog/help_path.h"

#include "framework/cfile.h"
#include "framework/cwinapp.h"
#include "resource.h"

namespace {

// The file named by the string beside the program file.
CString BesideProgram(UINT nNameID) {
    return CFile::SiblingPath(AfxGetAppName(), LoadResourceString(nNameID));
}

} // namespace

CString HelpFilePath() {
    return BesideProgram(IDS_HELPFILE);
}

CString HelpPagePath() {
    return BesideProgram(IDS_HELPPAGE);
}
