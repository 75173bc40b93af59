// A launch list built up with Add in the real program, saved, and loaded
// again by a second start, driven across processes through the real dialogs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resource.h"
#include "support/process_driver.h"
#include "support/test_paths.h"
#include "support/window_text.h"

using namespace testing_support;

namespace {

using Entries = std::vector<std::string>;

const char kChanged[] = "The file was changed, would you like to save it?";

std::string Lowercased(std::string text) {
    for (char& ch : text) {
        if (ch >= 'A' && ch <= 'Z') {
            ch = static_cast<char>(ch - 'A' + 'a');
        }
    }
    return text;
}

class EditAndSave : public ::testing::Test {
protected:
    void Start(const std::string& arguments = {}) {
        ASSERT_TRUE(m_program.Start(ProgramFile("quenzar.exe"), arguments));
        ASSERT_NE(m_program.WaitForWindow(), nullptr);
    }

    // Returns once the program has finished the message it is handling.
    void Sync() const {
        DWORD_PTR ignored = 0;
        ::SendMessageTimeoutA(m_program.Window(), WM_NULL, 0, 0, SMTO_NORMAL, 10000, &ignored);
    }

    // Waits until an answered box has gone.
    static void WaitGone(HWND box) {
        for (int i = 0; i < 1000 && ::IsWindow(box) && ::IsWindowVisible(box); ++i) {
            ::Sleep(10);
        }
    }

    // Presses the button, expects a file dialog showing this name and
    // chooses the path in it.
    void ChooseInFileDialog(int button, const std::string& shownName, const std::string& path) {
        m_program.PressButton(button);
        HWND dialog = m_program.WaitForBox();
        ASSERT_NE(dialog, nullptr);
        HWND field = FileNameField(dialog);
        ASSERT_NE(field, nullptr) << "not a file dialog: " << WindowText(dialog);
        EXPECT_EQ(WindowText(field), shownName);
        std::wstring wide(path.size() + 1, L'\0');
        int length = ::MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, &wide[0],
                                           static_cast<int>(wide.size()));
        wide.resize(length > 0 ? static_cast<size_t>(length - 1) : 0);
        DWORD_PTR ignored = 0;
        ::SendMessageTimeoutW(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()),
                              SMTO_NORMAL, 10000, &ignored);
        m_program.AnswerBox(dialog, IDOK);
        WaitGone(dialog);
        Sync();
    }

    Entries Shown() const { return ListBoxEntries(m_program.Control(IDC_PROGRAMS)); }

    void QuitAskingNothing() {
        m_program.PressButton(IDCANCEL);
        DWORD exitCode = 1;
        ASSERT_TRUE(m_program.WaitForExit(exitCode)) << "Quit asked something or hung";
        EXPECT_EQ(exitCode, 0u);
    }

    SavedFile m_settings{WindowsFile("QNZAR.INI")};
    TempDir m_dir;
    ProcessDriver m_program;
};

TEST_F(EditAndSave, ListBuiltWithAddIsSavedAndLoadsAgainToTheSameBytes) {
    // An open dialog given no initial name shows an empty name field.
    const char kNoInitialName[] = "";
    const std::string alpha = m_dir.File("Alpha.EXE");
    const std::string beta = m_dir.File("Beta Tool.BAT");
    const std::string gamma = m_dir.File("GAMMA.TXT");
    ASSERT_NO_FATAL_FAILURE(Start());

    ASSERT_NO_FATAL_FAILURE(ChooseInFileDialog(IDC_ADD, kNoInitialName, alpha));
    ASSERT_NO_FATAL_FAILURE(ChooseInFileDialog(IDC_ADD, kNoInitialName, beta));
    ::SendMessageA(m_program.Control(IDC_PROGRAMS), LB_SETCURSEL, 0, 0);
    ASSERT_NO_FATAL_FAILURE(ChooseInFileDialog(IDC_ADD, kNoInitialName, gamma));
    const Entries built = {Lowercased(gamma), Lowercased(alpha), Lowercased(beta)};
    ASSERT_EQ(Shown(), built);

    // Added entries mark the list modified: Quit asks, and Cancel keeps it.
    m_program.PressButton(IDCANCEL);
    HWND prompt = m_program.WaitForBox();
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(WindowText(prompt), "New.qzr");
    EXPECT_EQ(WindowText(::GetDlgItem(prompt, 0xFFFF)), kChanged);
    m_program.AnswerBox(prompt, IDCANCEL);
    WaitGone(prompt);
    Sync();
    ASSERT_TRUE(m_program.Running());

    const std::string first = m_dir.File("built.qzr");
    ASSERT_NO_FATAL_FAILURE(ChooseInFileDialog(IDC_SAVEAS, "New.qzr", first));
    QuitAskingNothing();
    std::string bytes = ReadExistingFile(first);
    EXPECT_EQ(bytes, built[0] + "\n" + built[1] + "\n" + built[2] + "\n");

    // A second start loads it; saved again it gives the same bytes.
    ASSERT_NO_FATAL_FAILURE(Start("\"" + first + "\""));
    EXPECT_EQ(Shown(), built);
    const std::string second = m_dir.File("again.qzr");
    ASSERT_NO_FATAL_FAILURE(ChooseInFileDialog(IDC_SAVEAS, "built.qzr", second));
    QuitAskingNothing();
    EXPECT_EQ(ReadExistingFile(second), bytes);
}

} // namespace
