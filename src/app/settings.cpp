#include "app/settings.h"

#include "dialog/user_folder.h"
#include "framework/cstring.h"
#include "platform/path_parts.h"
#include "resource.h"

namespace {

// QNZAR.INI in that folder; empty when there is no such folder.
CString UserSettingsFile() {
    CString strFolder = UserSettingsFolder();
    if (strFolder.IsEmpty()) {
        return strFolder;
    }
    return strFolder + "\\" + LoadResourceString(IDS_INIFILE);
}

} // namespace

int ReadQuitAfterRunSetting() {
    CString strSection = LoadResourceString(IDS_INISECTION);
    CString strKey = LoadResourceString(IDS_INIKEY);
    CString strFile = LoadResourceString(IDS_INIFILE);
    UINT nShared = ::GetPrivateProfileIntA(strSection, strKey, 0, strFile);
    CString strUserFile = UserSettingsFile();
    if (strUserFile.IsEmpty()) {
        return static_cast<int>(nShared);
    }
    // The user's own file first; where it does not hold the key, the
    // Windows directory's answer stands.
    return static_cast<int>(
        ::GetPrivateProfileIntA(strSection, strKey, static_cast<INT>(nShared), strUserFile));
}

void StoreQuitAfterRunSetting(int nState) {
    CString strSection = LoadResourceString(IDS_INISECTION);
    CString strKey = LoadResourceString(IDS_INIKEY);
    CString strValue = FormatText("%i", nState);
    BOOL bStored =
        ::WritePrivateProfileStringA(strSection, strKey, strValue, LoadResourceString(IDS_INIFILE));
    CString strUserFile = UserSettingsFile();
    if (strUserFile.IsEmpty()) {
        return;
    }
    // Once the user's own file exists it is read first, so it must hold
    // every later state too, also when the Windows directory took this one.
    if (bStored && !platform::PathExists(strUserFile)) {
        return;
    }
    ::CreateDirectoryA(UserSettingsFolder(), nullptr);
    ::WritePrivateProfileStringA(strSection, strKey, strValue, strUserFile);
}
