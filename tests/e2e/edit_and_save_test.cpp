// A launch list built up with Add in the real program, saved, and loaded
// again by a second start, driven across processes through the real dialogs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resource.h"
#include "support/key_input.h"
#include "support/process_driver.h"
#include "support/saved_win_ini.h"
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
        SetText(field, path);
        m_program.AnswerBox(dialog, IDOK);
        WaitGone(dialog);
        Sync();
    }

    // Sets a control's text as typing would leave it, in any script.
    static void SetText(HWND control, const std::string& text) {
        std::wstring wide(text.size() + 1, L'\0');
        int length = ::MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, &wide[0],
                                           static_cast<int>(wide.size()));
        wide.resize(length > 0 ? static_cast<size_t>(length - 1) : 0);
        DWORD_PTR ignored = 0;
        ::SendMessageTimeoutW(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()),
                              SMTO_NORMAL, 10000, &ignored);
    }

    Entries Shown() const { return ListBoxEntries(m_program.Control(IDC_PROGRAMS)); }

    // Selects entry nEntry with the focus on the list and presses the key
    // there, as a user would; returns once the program has handled it.
    void PressKeyOnEntry(int nEntry, WORD key, unsigned modifiers = 0) {
        HWND programs = m_program.Control(IDC_PROGRAMS);
        ClickOn(programs); // the focus on the list, below its entries
        Sync();
        ::SendMessageA(programs, LB_SETCURSEL, static_cast<WPARAM>(nEntry), 0);
        ASSERT_TRUE(m_program.PressKey(key, modifiers));
        Sync();
    }

    void QuitAskingNothing() {
        m_program.PressButton(IDCANCEL);
        DWORD exitCode = 1;
        ASSERT_TRUE(m_program.WaitForExit(exitCode)) << "Quit asked something or hung";
        EXPECT_EQ(exitCode, 0u);
    }

    SavedFile m_settings{WindowsFile("QNZAR.INI")};
    SavedWinIni m_winIni;
    SavedListFileType m_listFileType;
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

// In the real program, an entry moved with Alt+Down and edited with F2 is
// saved in its new place and exactly as typed.
TEST_F(EditAndSave, EntryMovedAndEditedWithTheListsKeysIsSavedSoAndAsTyped) {
    const std::string list = m_dir.File("order.qzr");
    WriteTestFile(list, "a.exe\nb.exe\nc.exe\n");
    ASSERT_NO_FATAL_FAILURE(Start("\"" + list + "\""));
    ASSERT_NO_FATAL_FAILURE(PressKeyOnEntry(0, VK_DOWN, kAlt));
    EXPECT_EQ(Shown(), (Entries{"b.exe", "a.exe", "c.exe"}));
    EXPECT_EQ(::SendMessageA(m_program.Control(IDC_PROGRAMS), LB_GETCURSEL, 0, 0), 1);

    const std::string typed = "C:\\Tools\\A.exe --profile Work";
    ASSERT_TRUE(m_program.PressKey(VK_F2));
    HWND box = m_program.WaitForBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(WindowText(box), "Edit entry");
    HWND field = ::GetDlgItem(box, IDC_ENTRYTEXT);
    EXPECT_EQ(WindowText(field), "a.exe");
    SetText(field, typed);
    m_program.AnswerBox(box, IDOK);
    WaitGone(box);
    Sync();
    const Entries edited = {"b.exe", typed, "c.exe"};
    EXPECT_EQ(Shown(), edited);

    const std::string saved = m_dir.File("saved.qzr");
    ASSERT_NO_FATAL_FAILURE(ChooseInFileDialog(IDC_SAVEAS, "order.qzr", saved));
    QuitAskingNothing();
    EXPECT_EQ(ReadExistingFile(saved), edited[0] + "\n" + edited[1] + "\n" + edited[2] + "\n");
}

// In the real program, Space on the list turns the selected entry off: its
// string reads ";" and the entry, as other programs read the list; Save as
// writes that line; a second start shows the entry turned off, and Space
// turns it on again, which marks the list changed.
TEST_F(EditAndSave, AnEntryTurnedOffWithSpaceIsSavedWithItsMarkAndLoadsTurnedOff) {
    const std::string list = m_dir.File("work.qzr");
    WriteTestFile(list, "a.exe\nb.exe --x\nc.exe\n");
    ASSERT_NO_FATAL_FAILURE(Start("\"" + list + "\""));
    ASSERT_NO_FATAL_FAILURE(PressKeyOnEntry(1, VK_SPACE));
    const Entries turnedOff = {"a.exe", ";b.exe --x", "c.exe"};
    EXPECT_EQ(Shown(), turnedOff);
    EXPECT_EQ(::SendMessageA(m_program.Control(IDC_PROGRAMS), LB_GETCURSEL, 0, 0), 1);

    const std::string saved = m_dir.File("saved.qzr");
    ASSERT_NO_FATAL_FAILURE(ChooseInFileDialog(IDC_SAVEAS, "work.qzr", saved));
    QuitAskingNothing();
    EXPECT_EQ(ReadExistingFile(saved), "a.exe\n;b.exe --x\nc.exe\n");

    ASSERT_NO_FATAL_FAILURE(Start("\"" + saved + "\""));
    EXPECT_EQ(Shown(), turnedOff);
    ASSERT_NO_FATAL_FAILURE(PressKeyOnEntry(1, VK_SPACE));
    EXPECT_EQ(Shown(), (Entries{"a.exe", "b.exe --x", "c.exe"}));
    // Turned on again, the list is changed: Quit asks.
    m_program.PressButton(IDCANCEL);
    HWND prompt = m_program.WaitForBox();
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(WindowText(::GetDlgItem(prompt, 0xFFFF)), kChanged);
    m_program.AnswerBox(prompt, IDNO);
    DWORD exitCode = 1;
    ASSERT_TRUE(m_program.WaitForExit(exitCode));
    EXPECT_EQ(ReadExistingFile(saved), "a.exe\n;b.exe --x\nc.exe\n");
}

} // namespace
