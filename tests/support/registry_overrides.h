// Registry settings a test makes for a while and takes back: the Windows
// version Wine reports to one program, the opener of a file type, and the
// system's font links.
#pragma once

#include <windows.h>

#include <string>

#include "support/saved_win_ini.h"

namespace testing_support {

// While the object lives, Wine reports this Windows version ("win10",
// "win7", ...) to the program of this file name (e.g. "quenzar.exe"), read
// when that program starts: HKCU\Software\Wine\AppDefaults\<program>, Version.
class ReportedWindowsVersion {
public:
    ReportedWindowsVersion(const std::string& program, const std::string& version);
    ~ReportedWindowsVersion();
    ReportedWindowsVersion(const ReportedWindowsVersion&) = delete;
    ReportedWindowsVersion& operator=(const ReportedWindowsVersion&) = delete;

private:
    SavedRegistryKey m_saved;
};

// While the object lives, files with this extension (".html") open with
// this command ("\"C:\\x\\recorder.exe\" \"%1\""), registered through
// HKEY_CLASSES_ROOT, where Wine's shell looks. The extension's earlier
// type comes back afterwards.
class FileTypeOpener {
public:
    FileTypeOpener(const std::string& extension, const std::string& command);
    ~FileTypeOpener();
    FileTypeOpener(const FileTypeOpener&) = delete;
    FileTypeOpener& operator=(const FileTypeOpener&) = delete;

private:
    std::string m_extension;
    bool m_hadType = false;
    std::string m_oldType;
};

// While the object lives, the system links the CJK font the test set-up
// installs (WenQuanYi Micro Hei) to the dialog faces as Windows links its own
// CJK fonts: to Tahoma, Microsoft Sans Serif and Segoe UI, not to the bitmap
// MS Sans Serif (HKLM\...\FontLink\SystemLink). A program reads the links
// when it starts. The earlier values come back afterwards.
class LinkedFonts {
public:
    LinkedFonts();
    ~LinkedFonts();
    LinkedFonts(const LinkedFonts&) = delete;
    LinkedFonts& operator=(const LinkedFonts&) = delete;

private:
    struct Saved {
        std::string face;
        bool had = false;
        unsigned long type = 0;
        std::string value;
    };
    Saved m_saved[3];
};

} // namespace testing_support
