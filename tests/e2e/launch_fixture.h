// What the end-to-end tests of Run share: a copy of the program in a folder
// of its own (where its launch log lands), the recorder program to put in
// lists, and the launch log's blocks as they must read.
#pragma once

#include "resource.h"
#include "support/environment_variable.h"
#include "support/process_driver.h"
#include "support/program_files.h"
#include "support/recorder_log.h"
#include "support/saved_win_ini.h"
#include "support/test_paths.h"
#include "support/window_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace testing_support {

inline const char kBoxText[] =
    "An error was reported, the file '%s' was not opened, please try again.";

inline std::string Block(const std::string& commandLine, unsigned value) {
    return "Launching : " + commandLine + ", Return value is : " + std::to_string(value) +
           " (OK if above 32)\r\n\r\n";
}

// The starts of the recorder in the order they were started.
inline std::vector<RecordedStart> ByStartTime(std::vector<RecordedStart> starts) {
    std::stable_sort(
        starts.begin(), starts.end(),
        [](const RecordedStart& a, const RecordedStart& b) { return a.created < b.created; });
    return starts;
}

class LaunchFixture : public ::testing::Test {
protected:
    void SetUp() override {
        m_appDir = m_dir.File("app dir");
        CreateDirectoryA(m_appDir.c_str(), nullptr);
        m_app = m_appDir + "\\quenzar.exe";
        ASSERT_TRUE(CopyFileA(QuenzarPath().c_str(), m_app.c_str(), FALSE));
        m_recorder = ProgramFile("recorder.exe");
        m_recorderLog = m_dir.File("recorder.log");
        SetEnvironmentVariableA(kRecorderLogVariable, m_recorderLog.c_str());
        DeletePath(SettingsFilePath());
        // notepad.exe beside the program file is found first: here it is the
        // recorder, so no document of a test starts the real one.
        ASSERT_TRUE(CopyFileA(m_recorder.c_str(), (m_appDir + "\\notepad.exe").c_str(), FALSE));
    }
    void TearDown() override { SetEnvironmentVariableA(kRecorderLogVariable, nullptr); }

    std::string LogPath() const { return m_appDir + "\\QNZAR_10.LOG"; }

    // A recorder entry that tells its start apart by its argument. The
    // argument ends like a program, so the entry is started as it stands.
    std::string RecorderEntry(const std::string& tag) const {
        return m_recorder + " " + tag + ".exe";
    }

    // Writes a list file of these entries; answers its path.
    std::string WriteList(const std::vector<std::string>& entries,
                          const std::string& path = {}) const {
        std::string bytes;
        for (const std::string& entry : entries) {
            bytes += entry + "\n";
        }
        const std::string list = path.empty() ? m_dir.File("list.qzr") : path;
        WriteTestFile(list, bytes);
        return list;
    }

    // The launch log a Run of these entries writes when every one starts.
    static std::string LogOfStarts(const std::vector<std::string>& entries) {
        std::string log;
        for (const std::string& entry : entries) {
            log += Block(entry, 33);
        }
        return log;
    }

    // Writes the list file and starts the program file with it.
    void StartWith(const std::vector<std::string>& entries, const std::string& program = {}) {
        const std::string list = WriteList(entries);
        ASSERT_TRUE(m_program.Start(program.empty() ? m_app : program, "\"" + list + "\""));
        ASSERT_NE(m_program.WaitForWindow(), nullptr);
    }

    // Presses Run (or, during a Run, Stop) and returns when its handler has
    // returned.
    void PressRunButton() const {
        DWORD_PTR ignored = 0;
        SendMessageTimeoutA(m_program.Window(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                            reinterpret_cast<LPARAM>(m_program.Control(IDOK)), SMTO_NORMAL, 100000,
                            &ignored);
    }

    // Waits until no Run is under way: the Run button reads "&Run" again (or
    // the program has ended). False when the time ran out first.
    bool WaitForRunEnd(DWORD timeoutMs = 100000) const {
        for (DWORD waited = 0; waited < timeoutMs; waited += 10) {
            if (!m_program.Running() || WindowText(m_program.Control(IDOK)) == "&Run") {
                return true;
            }
            Sleep(10);
        }
        return false;
    }

    // Presses Run and returns when the Run is over.
    void PressRun() const {
        PressRunButton();
        EXPECT_TRUE(WaitForRunEnd()) << "the Run did not end";
    }

    // Deletes the first entry, which marks the list changed, and presses Quit:
    // answers the save prompt that Quit then shows (null when none came).
    HWND DeleteFirstEntryAndQuit() const {
        SendMessageA(m_program.Control(IDC_PROGRAMS), LB_SETCURSEL, 0, 0);
        m_program.PressButton(IDC_DELETE);
        if (!WaitUntilPainted(m_program.Window(), 5000)) {
            return nullptr;
        }
        m_program.PressButton(IDCANCEL);
        return m_program.WaitForBox();
    }

    // The recorder's starts once it has logged n of them (or the time is up).
    std::vector<RecordedStart> WaitForStarts(size_t n) const {
        std::vector<RecordedStart> starts;
        for (int i = 0; i < 1000 && (starts = ReadRecorderLog(m_recorderLog)).size() < n; ++i) {
            Sleep(20);
        }
        return ByStartTime(starts);
    }

    // Quit, and the program ends with the exit code of its start.
    void QuitCleanly(DWORD expectedExitCode = 0) {
        m_program.PressButton(IDCANCEL);
        DWORD exitCode = 1;
        ASSERT_TRUE(m_program.WaitForExit(exitCode));
        EXPECT_EQ(exitCode, expectedExitCode);
    }

    SavedFile m_settings{SettingsFilePath()};
    SavedWinIni m_winIni;
    SavedListFileType m_listFileType;
    TempDir m_dir;
    std::string m_appDir, m_app, m_recorder, m_recorderLog;
    ProcessDriver m_program;
};

} // namespace testing_support
