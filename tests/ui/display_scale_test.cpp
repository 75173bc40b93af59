// The main dialog at 96 and 144 DPI (100 % and 150 % display scale). Wine
// takes the scale from LogPixels when a process starts, so the template
// tests run again in a process of their own at each scale. And the display
// scale awareness the running program takes from its manifest.
#undef WINVER
#define WINVER 0x0A00
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "support/environment_variable.h"
#include "support/process_driver.h"
#include "support/test_paths.h"

using namespace testing_support;

namespace {

const char kDesktopKey[] = "Control Panel\\Desktop";

// Sets LogPixels for the processes started from now on; puts the value
// back as it was when it goes.
class LogPixels {
public:
    LogPixels() {
        DWORD nSize = sizeof m_dwOld;
        m_bHadValue = ::RegGetValueA(HKEY_CURRENT_USER, kDesktopKey, "LogPixels", RRF_RT_REG_DWORD,
                                     nullptr, &m_dwOld, &nSize) == ERROR_SUCCESS;
    }
    ~LogPixels() {
        if (m_bHadValue) {
            Set(m_dwOld);
        } else {
            ::RegDeleteKeyValueA(HKEY_CURRENT_USER, kDesktopKey, "LogPixels");
        }
    }
    LogPixels(const LogPixels&) = delete;
    LogPixels& operator=(const LogPixels&) = delete;

    bool Set(DWORD dwDpi) const {
        return ::RegSetKeyValueA(HKEY_CURRENT_USER, kDesktopKey, "LogPixels", REG_DWORD, &dwDpi,
                                 sizeof dwDpi) == ERROR_SUCCESS;
    }

private:
    DWORD m_dwOld = 0;
    bool m_bHadValue = false;
};

std::string ThisProgram() {
    char szPath[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, szPath, sizeof szPath);
    return szPath;
}

// The setting this running program started with (the test program carries
// the program's own manifest), and the awareness its thread has. Wine makes
// every program per-monitor aware, manifest or not; Windows takes the
// awareness from the setting.
TEST(DisplayScale, ProgramRunsPerMonitorAwareByItsManifest) {
    wchar_t szValue[64] = {};
    SIZE_T nWritten = 0;
    ASSERT_TRUE(::QueryActCtxSettingsW(0, nullptr,
                                       L"http://schemas.microsoft.com/SMI/2016/WindowsSettings",
                                       L"dpiAwareness", szValue, std::size(szValue), &nWritten));
    EXPECT_EQ(std::wstring(szValue), L"PerMonitorV2, PerMonitor");
    EXPECT_EQ(::GetAwarenessFromDpiAwarenessContext(::GetThreadDpiAwarenessContext()),
              DPI_AWARENESS_PER_MONITOR_AWARE);
}

TEST(DisplayScale, TemplateHoldsAt96And144Dpi) {
    LogPixels logPixels;
    TempDir dir;
    for (DWORD dwDpi : {96u, 144u}) {
        SCOPED_TRACE(std::to_string(dwDpi) + " DPI");
        ASSERT_TRUE(logPixels.Set(dwDpi));
        // The template tests check the scale they run at against this.
        ScopedEnvironmentVariable expectedDpi("QUENZAR_EXPECTED_DPI",
                                              std::to_string(dwDpi).c_str());
        const std::string report = dir.File("template-" + std::to_string(dwDpi) + ".xml");
        ProcessDriver child;
        ASSERT_TRUE(child.Start(
            ThisProgram(), "--gtest_filter=MainDialogTemplate.* --gtest_output=xml:" + report));
        DWORD dwExitCode = 1;
        ASSERT_TRUE(child.WaitForExit(dwExitCode, 60000));
        std::string failures;
        ReadFileBytes(report, failures);
        EXPECT_EQ(dwExitCode, 0u) << failures;
        EXPECT_NE(failures.find("<testcase"), std::string::npos) << "no template test ran";
        EXPECT_EQ(failures.find("<skipped"), std::string::npos) << "the scale was not checked";
    }
}

} // namespace
