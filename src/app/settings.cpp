#include "app/settings.h"

#include "framework/cstring.h"
#include "resource.h"

int ReadQuitAfterRunSetting() {
    CString strSection = LoadResourceString(IDS_INISECTION);
    CString strKey = LoadResourceString(IDS_INIKEY);
    CString strFile = LoadResourceString(IDS_INIFILE);
    return static_cast<int>(::GetPrivateProfileIntA(strSection, strKey, 0, strFile));
}

void StoreQuitAfterRunSetting(int nState) {
    CString strSection = LoadResourceString(IDS_INISECTION);
    CString strKey = LoadResourceString(IDS_INIKEY);
    CString strFile = LoadResourceString(IDS_INIFILE);
    ::WritePrivateProfileStringA(strSection, strKey, FormatText("%i", nState), strFile);
}
