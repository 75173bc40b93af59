// The WIN.INI value through which the shell opens launch-list files.
#include <gtest/gtest.h>

#include "app/file_type_registry.h"
#include "app/shell_registration.h"

#include <iterator>
#include <string>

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

namespace registry {

// The default value of a key, or "<none>".
std::string DefaultValue(HKEY hRoot, const std::string& key) {
    char szValue[2048] = {};
    LONG cbValue = sizeof szValue;
    if (::RegQueryValueA(hRoot, key.c_str(), szValue, &cbValue) != ERROR_SUCCESS) {
        return "<none>";
    }
    return szValue;
}

const char* const kKeys[] = {".qzr",
                             "Quenzar.LaunchList",
                             "Quenzar.LaunchList\\DefaultIcon",
                             "Quenzar.LaunchList\\shell\\open\\command",
                             "Quenzar.LaunchList\\shell\\run",
                             "Quenzar.LaunchList\\shell\\run\\command"};

class FileTypeRegistry : public ::testing::Test {
protected:
    void SetUp() override { Remove(); }
    void TearDown() override { Remove(); }

    static void Remove() {
        for (HKEY hRoot : {HKEY_CLASSES_ROOT, HKEY_CURRENT_USER}) {
            std::string prefix = hRoot == HKEY_CURRENT_USER ? "Software\\Classes\\" : "";
            ::RegDeleteTreeA(hRoot, (prefix + ".qzr").c_str());
            ::RegDeleteTreeA(hRoot, (prefix + "Quenzar.LaunchList").c_str());
        }
    }

    // The values as the per-user classes and as the merged view hold them.
    static void ExpectRegisteredFor(const std::string& appPath) {
        const std::string expected[] = {"Quenzar.LaunchList",
                                        "Quenzar! Launch List",
                                        "\"" + appPath + "\",0",
                                        "\"" + appPath + "\" \"%1\"",
                                        "&Run",
                                        "\"" + appPath + "\" /run \"%1\""};
        static_assert(std::size(expected) == std::size(kKeys));
        for (size_t i = 0; i < std::size(kKeys); ++i) {
            SCOPED_TRACE(kKeys[i]);
            EXPECT_EQ(
                DefaultValue(HKEY_CURRENT_USER, std::string("Software\\Classes\\") + kKeys[i]),
                expected[i]);
            EXPECT_EQ(DefaultValue(HKEY_CLASSES_ROOT, kKeys[i]), expected[i]);
        }
    }
};

TEST_F(FileTypeRegistry, WritesTheTypeOnlyWhenAValueDiffers) {
    const std::string first = "C:\\Program Files\\Quenzar\\quenzar.exe";
    const std::string moved = "D:\\tools\\quenzar.exe";
    EXPECT_TRUE(RegisterListFileClass(first.c_str()));
    ExpectRegisteredFor(first);
    EXPECT_FALSE(RegisterListFileClass(first.c_str())) << "nothing changed, nothing to tell";

    // A program file that moved corrects the type at its next start.
    EXPECT_TRUE(RegisterListFileClass(moved.c_str()));
    ExpectRegisteredFor(moved);

    // A value changed by someone else is put back.
    ::RegSetValueA(HKEY_CURRENT_USER, "Software\\Classes\\.qzr", REG_SZ, "Other.Type", 10);
    EXPECT_TRUE(RegisterListFileClass(moved.c_str()));
    ExpectRegisteredFor(moved);
    EXPECT_FALSE(RegisterListFileClass(moved.c_str()));
}

TEST_F(FileTypeRegistry, StartRegistersWinIniAndTheRegistryTogether) {
    RegisterListFileType("C:\\NEW\\QUENZAR.EXE");
    ExpectRegisteredFor("C:\\NEW\\QUENZAR.EXE");
}

} // namespace registry
