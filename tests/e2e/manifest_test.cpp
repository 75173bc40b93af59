// The application manifest in the built quenzar.exe, read back through the
// system's own reading of it: an activation context made from the program
// file, as the loader makes one at every start.
#undef WINVER
// Set before windows.h is included, because that header reads the value to decide which
// declarations it offers; set afterwards it would change nothing.
#define WINVER 0x0A00
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "support/program_files.h"

namespace testing_support {
namespace {

// The activation context of the program file's manifest resource 1.
class ProgramManifest {
public:
    // Never throws on a bad manifest: a failed creation leaves INVALID_HANDLE_VALUE in m_context,
    // so each test asserts on Context() before it queries. The context is not activated; queries
    // name it by handle.
    ProgramManifest() {
        m_path = QuenzarPath();
        ACTCTXA actctx{};
        actctx.cbSize = sizeof actctx;
        // Tells the system that lpResourceName is filled in; without the flag that field is
        // ignored.
        actctx.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
        actctx.lpSource = m_path.c_str();
        actctx.lpResourceName = MAKEINTRESOURCEA(1);
        m_context = ::CreateActCtxA(&actctx);
    }
    ~ProgramManifest() {
        // Failure is INVALID_HANDLE_VALUE here, not null, and then there is no reference to
        // release.
        if (m_context != INVALID_HANDLE_VALUE) {
            ::ReleaseActCtx(m_context);
        }
    }
    // The object owns one reference to the context; a copy would release it a second time.
    ProgramManifest(const ProgramManifest&) = delete;
    ProgramManifest& operator=(const ProgramManifest&) = delete;

    HANDLE Context() const { return m_context; }

    // A setting of the manifest's windowsSettings, as the system reads it.
    std::wstring Setting(const wchar_t* pszNamespace, const wchar_t* pszName) const {
        // Room for 255 characters and the terminator. A longer value makes the query fail and so
        // reads as "(none)".
        wchar_t szValue[256] = {};
        SIZE_T nWritten = 0;
        if (!::QueryActCtxSettingsW(0, m_context, pszNamespace, pszName, szValue,
                                    std::size(szValue), &nWritten)) {
            // A visible marker, so that a failed comparison tells an absent setting from an empty
            // one.
            return L"(none)";
        }
        return szValue;
    }

    // A block of information the system keeps about the context.
    std::vector<BYTE> Query(ULONG infoClass, const void* pSubInstance = nullptr) const {
        // Asked twice: the first call has no buffer and is expected to fail, leaving only the size
        // needed, so its result is ignored. If nNeeded stays 0 there is nothing to fetch.
        SIZE_T nNeeded = 0;
        ::QueryActCtxW(0, m_context, const_cast<void*>(pSubInstance), infoClass, nullptr, 0,
                       &nNeeded);
        std::vector<BYTE> info(nNeeded);
        if (nNeeded == 0 || !::QueryActCtxW(0, m_context, const_cast<void*>(pSubInstance),
                                            infoClass, info.data(), info.size(), &nNeeded)) {
            // Failure is reported as an empty block, which callers catch by checking the size
            // before they cast.
            info.clear();
        }
        // Pointers inside the block, such as an assembly's identity string, point into this same
        // buffer. Returning the vector keeps the buffer where it is, but a copy's pointers would
        // still lead to the original, which must outlive their use.
        return info;
    }

private:
    std::string m_path;
    HANDLE m_context = INVALID_HANDLE_VALUE;
};

// Null gives an empty string, and a unit of 128 or more becomes '?', so an unexpected character
// shows up as a mismatch instead of being cut to some other byte.
std::string Narrow(const wchar_t* pszText) {
    std::string text;
    for (const wchar_t* p = pszText; p != nullptr && *p != L'\0'; ++p) {
        text += static_cast<char>(*p < 128 ? *p : '?');
    }
    return text;
}

// Upper-case hex in braces, the spelling the expected list uses, since the two are compared as
// text. The result is 38 characters, which fits with its terminator.
std::string GuidText(const GUID& guid) {
    char szText[40] = {};
    std::snprintf(szText, sizeof szText, "{%08lX-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                  static_cast<unsigned long>(guid.Data1), guid.Data2, guid.Data3, guid.Data4[0],
                  guid.Data4[1], guid.Data4[2], guid.Data4[3], guid.Data4[4], guid.Data4[5],
                  guid.Data4[6], guid.Data4[7]);
    return szText;
}

TEST(Manifest, ProgramFileCarriesAManifestTheSystemAccepts) {
    // Mapped as data only: no code of the program runs and its imports are not loaded, yet its
    // resources can be found.
    HMODULE hProgram = ::LoadLibraryExA(QuenzarPath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(hProgram, nullptr);
    HRSRC hResource = ::FindResourceA(hProgram, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24));
    // EXPECT rather than ASSERT, so that the test goes on to free the module.
    EXPECT_NE(hResource, nullptr) << "no RT_MANIFEST 1";
    ::FreeLibrary(hProgram);

    ProgramManifest manifest;
    // Finding the resource does not show that it is well formed; creating the context makes the
    // system parse it.
    ASSERT_NE(manifest.Context(), INVALID_HANDLE_VALUE)
        << "the manifest does not parse: " << ::GetLastError();
}

TEST(Manifest, NamesWindows7To11AsSupportedSystems) {
    ProgramManifest manifest;
    ASSERT_NE(manifest.Context(), INVALID_HANDLE_VALUE);
    // The block is a DWORD count followed by the elements.
    std::vector<BYTE> info = manifest.Query(CompatibilityInformationInActivationContext);
    ASSERT_GE(info.size(), sizeof(DWORD));
    DWORD nElements = *reinterpret_cast<const DWORD*>(info.data());
    ASSERT_GT(nElements, 0u) << info.size() << " bytes";
    // Windows 10 and Wine add the highest version tested to each element,
    // which makes it 32 bytes, aligned to 8; older systems give 20 bytes.
    size_t nFirst = 4, nStride = 20;
    // The size tells the layouts apart: four elements take 8 + 4 * 32 = 136 bytes in the newer one
    // and 4 + 4 * 20 = 84 in the older.
    if (info.size() == 8 + nElements * 32) {
        nFirst = 8;
        nStride = 32;
    }
    // Any other size means a layout neither case describes, and the offsets below would miss the
    // elements.
    ASSERT_EQ(info.size(), nFirst + nElements * nStride);
    std::vector<std::string> systems;
    for (DWORD i = 0; i < nElements; ++i) {
        COMPATIBILITY_CONTEXT_ELEMENT element;
        std::memcpy(&element, info.data() + nFirst + i * nStride, sizeof element);
        // Elements of other types count towards the size but are not systems.
        if (element.Type == ACTCTX_COMPATIBILITY_ELEMENT_TYPE_OS) {
            systems.push_back(GuidText(element.Id));
        }
    }
    const std::vector<std::string> kWanted = {
        "{35138B9A-5D96-4FBD-8E2D-A2440225F93A}", // Windows 7
        "{4A2F28E3-53B9-4441-BA9C-D69D4A4A6E38}", // Windows 8
        "{1F676C76-80E1-4239-95BB-83D0F6D0DA78}", // Windows 8.1
        "{8E0F7A12-BFB3-4FE8-B9A5-48FD50A15A9A}", // Windows 10 and 11
    };
    // Compares whole lists: a missing, additional or reordered system fails.
    EXPECT_EQ(systems, kWanted);
}

TEST(Manifest, RunsAsInvokerWithoutUiAccess) {
    ProgramManifest manifest;
    ASSERT_NE(manifest.Context(), INVALID_HANDLE_VALUE);
    std::vector<BYTE> info = manifest.Query(RunlevelInformationInActivationContext);
    ASSERT_GE(info.size(), sizeof(ACTIVATION_CONTEXT_RUN_LEVEL_INFORMATION));
    const auto* pRunLevel =
        reinterpret_cast<const ACTIVATION_CONTEXT_RUN_LEVEL_INFORMATION*>(info.data());
    // As invoker, the program starts with its caller's rights and asks for no elevation.
    EXPECT_EQ(pRunLevel->RunLevel, ACTCTX_RUN_LEVEL_AS_INVOKER);
    EXPECT_EQ(pRunLevel->UiAccess, 0u);
}

TEST(Manifest, DependsOnCommonControls6) {
    ProgramManifest manifest;
    ASSERT_NE(manifest.Context(), INVALID_HANDLE_VALUE);
    std::vector<BYTE> detail = manifest.Query(ActivationContextDetailedInformation);
    ASSERT_GE(detail.size(), sizeof(ACTIVATION_CONTEXT_DETAILED_INFORMATION));
    DWORD nAssemblies =
        reinterpret_cast<const ACTIVATION_CONTEXT_DETAILED_INFORMATION*>(detail.data())
            ->ulAssemblyCount;
    std::vector<std::string> identities;
    // Assembly 1 is the program itself; its dependencies follow.
    for (DWORD i = 1; i <= nAssemblies; ++i) {
        // The index is passed by address and counts from 1, hence the loop's <= against the
        // assembly count.
        std::vector<BYTE> assembly =
            manifest.Query(AssemblyDetailedInformationInActivationContext, &i);
        // An assembly whose query failed comes back empty and is skipped here.
        if (assembly.size() >= sizeof(ACTIVATION_CONTEXT_ASSEMBLY_DETAILED_INFORMATION)) {
            identities.push_back(
                Narrow(reinterpret_cast<const ACTIVATION_CONTEXT_ASSEMBLY_DETAILED_INFORMATION*>(
                           assembly.data())
                           ->lpAssemblyEncodedAssemblyIdentity));
        }
    }
    // One matching assembly is enough, wherever it stands among the dependencies.
    bool bCommonControls6 = false;
    for (const std::string& identity : identities) {
        // The system may answer with a later 6.x of the assembly.
        bCommonControls6 |= identity.find("Microsoft.Windows.Common-Controls,") == 0 &&
                            identity.find("version=\"6.") != std::string::npos;
    }
    // Gathered only for the failure message, to show what the manifest did bring in.
    std::string all;
    for (const std::string& identity : identities) {
        all += identity + "\n";
    }
    EXPECT_TRUE(bCommonControls6) << all;
}

// The program's own identity: its name, the release of its version
// information and the 64-bit architecture it is built for (Windows refuses
// to start a program whose manifest names another).
TEST(Manifest, IdentityNamesTheProgramItsReleaseAndAmd64) {
    ProgramManifest manifest;
    ASSERT_NE(manifest.Context(), INVALID_HANDLE_VALUE);
    // A variable because Query takes the index by address.
    DWORD nProgram = 1;
    std::vector<BYTE> assembly =
        manifest.Query(AssemblyDetailedInformationInActivationContext, &nProgram);
    ASSERT_GE(assembly.size(), sizeof(ACTIVATION_CONTEXT_ASSEMBLY_DETAILED_INFORMATION));
    const std::string identity = Narrow(
        reinterpret_cast<const ACTIVATION_CONTEXT_ASSEMBLY_DETAILED_INFORMATION*>(assembly.data())
            ->lpAssemblyEncodedAssemblyIdentity);

    // The version information's file version, "1.2.0.0".
    const std::string path = QuenzarPath();
    DWORD nIgnored = 0;
    // A file without version information gives size 0, so the vector is empty and the next check
    // stops the test.
    std::vector<BYTE> version(::GetFileVersionInfoSizeA(path.c_str(), &nIgnored));
    ASSERT_FALSE(version.empty());
    ASSERT_TRUE(
        ::GetFileVersionInfoA(path.c_str(), 0, static_cast<DWORD>(version.size()), version.data()));
    VS_FIXEDFILEINFO* pFixed = nullptr;
    UINT nFixed = 0;
    // The backslash asks for the root block, the fixed file information. pFixed points into
    // version, which must stay alive and unchanged while it is read.
    ASSERT_TRUE(::VerQueryValueA(version.data(), "\\", reinterpret_cast<void**>(&pFixed), &nFixed));
    const std::string release = std::to_string(HIWORD(pFixed->dwFileVersionMS)) + "." +
                                std::to_string(LOWORD(pFixed->dwFileVersionMS)) + "." +
                                std::to_string(HIWORD(pFixed->dwFileVersionLS)) + "." +
                                std::to_string(LOWORD(pFixed->dwFileVersionLS));

    EXPECT_EQ(identity.find("Quenzar.ProgramsLauncher,"), 0u) << identity;
    // Each attribute is sought on its own, so their order in the identity does not matter; the
    // closing quote keeps a longer version from matching.
    for (const std::string& attribute :
         {std::string("processorArchitecture=\"amd64\""), std::string("type=\"win32\""),
          "version=\"" + release + "\""}) {
        EXPECT_NE(identity.find(attribute), std::string::npos) << attribute << " in " << identity;
    }
}

TEST(Manifest, AsksPerMonitorV2WithThePerMonitorAndSystemForms) {
    ProgramManifest manifest;
    ASSERT_NE(manifest.Context(), INVALID_HANDLE_VALUE);
    // Windows 10 1607 and later read dpiAwareness, taking the first form
    // they know; older systems read dpiAware ("true" system, "/pm" per monitor).
    EXPECT_EQ(Narrow(manifest
                         .Setting(L"http://schemas.microsoft.com/SMI/2016/WindowsSettings",
                                  L"dpiAwareness")
                         .c_str()),
              "PerMonitorV2, PerMonitor");
    // Each setting is looked up under its own namespace. The text must match exactly, and an
    // absent setting would compare as "(none)".
    EXPECT_EQ(
        Narrow(
            manifest.Setting(L"http://schemas.microsoft.com/SMI/2005/WindowsSettings", L"dpiAware")
                .c_str()),
        "true/pm");
}

} // namespace
} // namespace testing_support
