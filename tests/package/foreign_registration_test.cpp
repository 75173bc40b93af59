// The uninstaller removes a registration only while it names the installed
// copy: one that another copy of the program wrote since stays as it is.
#include "package/installer_fixture.h"

namespace testing_support {
namespace {

using ForeignRegistration = InstallerTest;

// Writes the keys and the WIN.INI entry as a copy at this path does at start.
void RegisterAs(const std::string& exe) {
    const ListTypeKeys keys = ExpectedListTypeKeys(exe.substr(0, exe.rfind('\\')));
    for (const char* rootPrefix : {"Software\\Classes\\", ""}) {
        const std::string prefix = rootPrefix;
        HKEY root = prefix.empty() ? HKEY_CLASSES_ROOT : HKEY_CURRENT_USER;
        const std::string type = prefix + "Quenzar.LaunchList";
        auto set = [root](const std::string& key, const std::string& value) {
            RegSetKeyValueA(root, key.c_str(), nullptr, REG_SZ, value.c_str(),
                            static_cast<DWORD>(value.size() + 1));
        };
        set(prefix + ".qzr", keys.type);
        set(type, keys.name);
        set(type + "\\DefaultIcon", keys.icon);
        set(type + "\\shell\\open\\command", keys.openCommand);
        set(type + "\\shell\\run\\command", keys.runCommand);
    }
    WriteProfileStringA("Extensions", "qzr", ("\"" + exe + "\" ^.qzr").c_str());
}

TEST_F(ForeignRegistration, IsKeptByTheUninstaller) {
    const std::string folder = Install();
    const std::string other = m_dir.File("other copy") + "\\quenzar.exe";
    RegisterAs(other);
    const ListTypeKeys expected = ExpectedListTypeKeys(m_dir.File("other copy"));

    EXPECT_EQ(0u, RunUninstaller(folder));
    EXPECT_FALSE(FileExists(folder));
    EXPECT_EQ(expected, ReadListTypeKeys(HKEY_CURRENT_USER, "Software\\Classes\\"));
    EXPECT_EQ(expected, ReadListTypeKeys(HKEY_CLASSES_ROOT, ""));
    EXPECT_EQ("\"" + other + "\" ^.qzr", ListFileOpenerEntry());
}

} // namespace
} // namespace testing_support
