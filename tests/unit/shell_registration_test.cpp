// The WIN.INI value through which the shell opens launch-list files.
#include <gtest/gtest.h>

#include "app/file_type_registry.h"
#include "app/shell_registration.h"
#include "support/saved_win_ini.h"

#include <shlobj.h>

#include <functional>
#include <iterator>
#include <string>
#include <utility>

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
    testing_support::SavedWinIni winIni;
    testing_support::SavedListFileType listFileType;
    ::WriteProfileStringA("Extensions", "qzr", "c:\\old\\place.exe ^.qzr");
    RegisterListFileType("C:\\NEW\\QUENZAR.EXE");
    char szValue[400] = {};
    ::GetProfileStringA("extensions", "QZR", "", szValue, sizeof szValue);
    EXPECT_STREQ(szValue, "C:\\NEW\\QUENZAR.EXE ^.qzr");
}

} // namespace

namespace registry {

// A default value as the registry holds it: its type and every byte of its
// data, as a program reading the association's raw value gets it.
using RawValue = std::pair<DWORD, std::string>;

RawValue DefaultValue(HKEY hRoot, const std::string& key) {
    HKEY hKey = nullptr;
    if (::RegOpenKeyExA(hRoot, key.c_str(), 0, KEY_QUERY_VALUE, &hKey) != ERROR_SUCCESS) {
        return {REG_NONE, "<no key>"};
    }
    DWORD dwType = REG_NONE;
    char data[2048] = {};
    DWORD cbData = sizeof data;
    LONG lResult =
        ::RegQueryValueExA(hKey, nullptr, nullptr, &dwType, reinterpret_cast<BYTE*>(data), &cbData);
    ::RegCloseKey(hKey);
    if (lResult != ERROR_SUCCESS) {
        return {REG_NONE, "<no value>"};
    }
    return {dwType, std::string(data, cbData)};
}

// A string value as the registration writes it: REG_SZ, NUL included.
RawValue StringValue(const std::string& text) {
    return {REG_SZ, text + std::string(1, '\0')};
}

// Writes exactly these bytes as the key's default value. The system adds a
// NUL that a string lacks when the byte after the data is NUL, so the data
// goes in followed by a byte that is not.
void SetDefaultValue(HKEY hRoot, const std::string& key, const RawValue& value) {
    HKEY hKey = nullptr;
    ASSERT_EQ(::RegCreateKeyExA(hRoot, key.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                KEY_SET_VALUE, nullptr, &hKey, nullptr),
              ERROR_SUCCESS);
    const std::string buffer = value.second + "!";
    EXPECT_EQ(::RegSetValueExA(hKey, nullptr, 0, value.first,
                               reinterpret_cast<const BYTE*>(buffer.data()),
                               static_cast<DWORD>(value.second.size())),
              ERROR_SUCCESS);
    ::RegCloseKey(hKey);
    EXPECT_EQ(DefaultValue(hRoot, key), value);
}

// Counts the notices that file associations changed, as a shell window
// registered for them receives them.
class AssociationNotices {
public:
    AssociationNotices() {
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = WindowProc;
        windowClass.hInstance = ::GetModuleHandleA(nullptr);
        windowClass.lpszClassName = kClass;
        ::RegisterClassA(&windowClass);
        m_hWnd = ::CreateWindowA(kClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                 windowClass.hInstance, nullptr);
        ::SetWindowLongPtrA(m_hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        SHChangeNotifyEntry everywhere = {nullptr, TRUE};
        m_id = ::SHChangeNotifyRegister(m_hWnd, SHCNRF_ShellLevel, SHCNE_ASSOCCHANGED, kNotice, 1,
                                        &everywhere);
    }
    ~AssociationNotices() {
        ::SHChangeNotifyDeregister(m_id);
        ::DestroyWindow(m_hWnd);
    }

    // The notices received since the last call.
    int Take() {
        MSG msg;
        while (::PeekMessageA(&msg, m_hWnd, 0, 0, PM_REMOVE)) {
            ::DispatchMessageA(&msg);
        }
        int nCount = m_nCount;
        m_nCount = 0;
        return nCount;
    }

    bool Listening() const { return m_id != 0; }

private:
    static constexpr const char* kClass = "QuenzarTestAssociationNotices";
    static constexpr UINT kNotice = WM_APP + 1;

    static LRESULT CALLBACK WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
        auto* pThis =
            reinterpret_cast<AssociationNotices*>(::GetWindowLongPtrA(hWnd, GWLP_USERDATA));
        if (uMsg == kNotice && pThis != nullptr && (lParam & SHCNE_ASSOCCHANGED) != 0) {
            ++pThis->m_nCount;
            return 0;
        }
        return ::DefWindowProcA(hWnd, uMsg, wParam, lParam);
    }

    HWND m_hWnd = nullptr;
    ULONG m_id = 0;
    int m_nCount = 0;
};

const char kUserClasses[] = "Software\\Classes\\";

const char* const kKeys[] = {".qzr",
                             "Quenzar.LaunchList",
                             "Quenzar.LaunchList\\DefaultIcon",
                             "Quenzar.LaunchList\\shell\\open\\command",
                             "Quenzar.LaunchList\\shell\\run",
                             "Quenzar.LaunchList\\shell\\run\\command"};

class FileTypeRegistry : public ::testing::Test {
protected:
    // Starts with no type registered; what was there comes back afterwards.
    void SetUp() override { Remove(); }

    static void Remove() {
        for (HKEY hRoot : {HKEY_CLASSES_ROOT, HKEY_CURRENT_USER}) {
            std::string prefix = hRoot == HKEY_CURRENT_USER ? kUserClasses : "";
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
            EXPECT_EQ(DefaultValue(HKEY_CURRENT_USER, kUserClasses + std::string(kKeys[i])),
                      StringValue(expected[i]));
            EXPECT_EQ(DefaultValue(HKEY_CLASSES_ROOT, kKeys[i]), StringValue(expected[i]));
        }
    }

    testing_support::SavedWinIni m_winIni;
    testing_support::SavedListFileType m_listFileType;
};

// Each start writes what differs from the type for the program file that
// runs, in whichever copy differs, and tells the shell once when it wrote.
TEST_F(FileTypeRegistry, WritesWhatDiffersAndTellsTheShellOnlyThen) {
    const std::string first = "C:\\Program Files\\Quenzar\\quenzar.exe";
    const std::string moved = "D:\\tools\\quenzar.exe";
    const std::string userClasses = kUserClasses;
    struct Row {
        const char* pszChanged;       // since the last start
        std::function<void()> change; // makes that change
        const std::string& appPath;   // the program whose type both copies then hold
        bool bTold;                   // whether the shell hears of it
    };
    const Row kRows[] = {
        {"nothing registered yet", [] {}, first, true},
        {"nothing", [] {}, first, false},
        {"the program file moved", [] {}, moved, true},
        {"the per-user copy names another type",
         [&] {
             SetDefaultValue(HKEY_CURRENT_USER, userClasses + ".qzr", StringValue("Other.Type"));
         },
         moved, true},
        // Wine's shell reads only this copy: its icons and verbs come from here.
        {"only the classes-root copy of the Open command",
         [] {
             SetDefaultValue(HKEY_CLASSES_ROOT, "Quenzar.LaunchList\\shell\\open\\command",
                             StringValue("other.exe \"%1\""));
         },
         moved, true},
        {"only the classes-root copy of the Run verb, removed",
         [] { ::RegDeleteTreeA(HKEY_CLASSES_ROOT, "Quenzar.LaunchList\\shell\\run"); }, moved,
         true},
        {"a value of another type with the same text",
         [&] {
             SetDefaultValue(HKEY_CURRENT_USER, userClasses + "Quenzar.LaunchList",
                             {REG_EXPAND_SZ, StringValue("Quenzar! Launch List").second});
         },
         moved, true},
        {"a value that lost its terminating NUL",
         [] {
             SetDefaultValue(HKEY_CLASSES_ROOT, ".qzr", {REG_SZ, "Quenzar.LaunchList"});
         },
         moved, true},
        {"nothing, after all of these", [] {}, moved, false},
    };
    AssociationNotices notices;
    ASSERT_TRUE(notices.Listening());
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.pszChanged);
        row.change();
        EXPECT_EQ(RegisterListFileClass(row.appPath.c_str()) != FALSE, row.bTold);
        EXPECT_EQ(notices.Take(), row.bTold ? 1 : 0);
        ExpectRegisteredFor(row.appPath);
    }
}

TEST_F(FileTypeRegistry, StartRegistersWinIniAndTheRegistryTogether) {
    RegisterListFileType("C:\\NEW\\QUENZAR.EXE");
    ExpectRegisteredFor("C:\\NEW\\QUENZAR.EXE");
}

} // namespace registry
