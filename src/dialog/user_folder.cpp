/*
 * Joins the two folder names with a backslash; an empty first one would name the drive's root, so
 * it ends the call early.
 */
#include "dialog/user_folder.h"

#include "platform/user_folders.h"
#include "resource.h"

CString UserSettingsFolder() {
    std::string strAppData = platform::AppDataFolder();
    if (strAppData.empty()) {
        return CString();
    }
    return CString(strAppData.c_str()) + "\\" + LoadResourceString(IDS_INIFOLDER);
}
