// The WIN.INI value through which the shell opens launch-list files.
#include <gtest/gtest.h>

#include "app/shell_registration.h"

namespace {

struct EntryRow {
    const char* pszAppPath;
    const char* pszEntry;
};

TEST(OpenerEntry, IsPathBlankMarkerAndExtensionQuotingAPathWithBlanks) {
    const EntryRow kRows[] = {
        {"C:\\TOOLS\\QUENZAR.EXE", "C:\\TOOLS\\QUENZAR.EXE ^.qzr"},
        {"quenzar.exe", "quenzar.exe ^.qzr"},
        {"C:\\Program Files\\Quenzar\\quenzar.exe",
         "\"C:\\Program Files\\Quenzar\\quenzar.exe\" ^.qzr"},
        {"C:\\a b\\c d.exe", "\"C:\\a b\\c d.exe\" ^.qzr"},
    };
    for (const EntryRow& row : kRows) {
        EXPECT_EQ(FormatOpenerEntry(row.pszAppPath, "^.", "qzr"), row.pszEntry);
    }
}

TEST(OpenerEntry, WritingReplacesAnyEarlierValue) {
    ::WriteProfileStringA("Extensions", "qzr", "c:\\old\\place.exe ^.qzr");
    RegisterListFileType("C:\\NEW\\QUENZAR.EXE");
    char szValue[400] = {};
    ::GetProfileStringA("extensions", "QZR", "", szValue, sizeof szValue);
    EXPECT_STREQ(szValue, "C:\\NEW\\QUENZAR.EXE ^.qzr");
}

} // namespace
