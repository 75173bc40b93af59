// Names in any script pass whole through the real program: UTF-8 is its
// code page. Lists of Cyrillic, Greek, CJK and emoji names load into the
// list, run from folders of such names, are logged in UTF-8, and a list
// whose own name has such characters opens from the command line and /run.
#include "e2e/launch_fixture.h"
#include "support/program_manifest.h"
#include "support/window_text.h"

#include <string>
#include <vector>

namespace testing_support {
namespace {

// One folder name of four scripts and an emoji (a pair of UTF-16 units).
const char kScripts[] = "Программы Εφαρμογές 程序 \xF0\x9F\x9A\x80";

// The list box's entries as UTF-16, read from the control of the program.
std::vector<std::wstring> WideEntries(HWND list) {
    std::vector<std::wstring> entries;
    int count = static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        std::wstring text(static_cast<size_t>(SendMessageW(list, LB_GETTEXTLEN, i, 0)), L'\0');
        int got =
            static_cast<int>(SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(&text[0])));
        text.resize(got > 0 ? static_cast<size_t>(got) : 0);
        entries.push_back(text);
    }
    return entries;
}

std::wstring Wide(const std::string& text) {
    return ToWide(text);
}

class NamesInAnyScript : public LaunchFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(LaunchFixture::SetUp());
        // The program itself in a folder of such a name: its launch log, its
        // error boxes' caption and its shell entries carry that name.
        m_scriptDir = m_dir.File(kScripts);
        ASSERT_TRUE(CreateDirectoryA(m_scriptDir.c_str(), nullptr));
        m_scriptApp = m_scriptDir + "\\quenzar.exe";
        ASSERT_TRUE(CopyFileA(QuenzarPath().c_str(), m_scriptApp.c_str(), FALSE));
        m_scriptRecorder = m_scriptDir + "\\Рекордер 記録.exe";
        ASSERT_TRUE(CopyFileA(m_recorder.c_str(), m_scriptRecorder.c_str(), FALSE));
    }

    std::string ScriptLog() const { return m_scriptDir + "\\QNZAR_10.LOG"; }

    std::string m_scriptDir, m_scriptApp, m_scriptRecorder;
};

// The code page asked in a process that carries quenzar.exe's own manifest;
// the same probe without it speaks the system's 8-bit code page.
TEST_F(NamesInAnyScript, TheProgramRunsInUtf8) {
    const std::string manifest = ReadProgramManifest(m_scriptApp);
    ASSERT_FALSE(manifest.empty());
    EXPECT_EQ(CodePageOfManifest(manifest, m_scriptDir), static_cast<UINT>(CP_UTF8));
    EXPECT_EQ(CodePageOfManifest(WithoutUtf8CodePage(manifest), m_scriptDir), 1252u);
}

TEST_F(NamesInAnyScript, AListOfSuchNamesLoadsWholeIntoTheList) {
    const std::vector<std::string> entries = {
        "c:\\Документы\\Отчёт.txt", "c:\\Έγγραφα\\Αναφορά.txt", "c:\\文書\\報告書.txt",
        "c:\\사진\\\xF0\x9F\x93\xB7 Фото.jpg", "C:\\Mixed\\Ærger Ω.EXE"};
    const std::vector<std::wstring> expected = {
        L"c:\\Документы\\Отчёт.txt", L"c:\\Έγγραφα\\Αναφορά.txt", L"c:\\文書\\報告書.txt",
        L"c:\\사진\\\U0001F4F7 Фото.jpg", L"C:\\Mixed\\Ærger Ω.EXE"};
    ASSERT_NO_FATAL_FAILURE(StartWith(entries, m_scriptApp));
    EXPECT_EQ(WideEntries(m_program.Control(IDC_PROGRAMS)), expected);
    QuitCleanly();
}

TEST_F(NamesInAnyScript, RunStartsProgramsOfSuchNamesAndLogsThemInUtf8) {
    const std::vector<std::string> entries = {
        "\"" + m_scriptRecorder + "\" Ωμέγα Жук 猫.exe",
        "\"" + m_scriptRecorder + "\" \xF0\x9F\x98\x80.exe",
    };
    ASSERT_NO_FATAL_FAILURE(StartWith(entries, m_scriptApp));
    PressRun();
    std::vector<RecordedStart> starts = WaitForStarts(entries.size());
    ASSERT_EQ(starts.size(), entries.size());
    // The recorder logs its UTF-16 command line.
    EXPECT_EQ(Wide(starts[0].commandLine),
              L"\"" + Wide(m_scriptDir) + L"\\Рекордер 記録.exe\" Ωμέγα Жук 猫.exe");
    EXPECT_EQ(Wide(starts[1].commandLine), L"\"" + Wide(m_scriptRecorder) + L"\" \U0001F600.exe");
    // The log beside the program holds the UTF-8 bytes, with no byte order mark.
    const std::string log = ReadExistingFile(ScriptLog());
    EXPECT_EQ(log, LogOfStarts(entries)) << Hex(log);
    EXPECT_EQ(log.compare(0, 12, "Launching : "), 0);
    QuitCleanly();
}

TEST_F(NamesInAnyScript, AListOfSuchANameOpensFromTheCommandLineAndWithRun) {
    const std::string lists = m_dir.File("Списки λίστες 列表 \xF0\x9F\x93\x8B");
    ASSERT_TRUE(CreateDirectoryA(lists.c_str(), nullptr));
    const std::vector<std::string> entries = {RecorderEntry("один"), RecorderEntry("δύο")};
    const std::string list = WriteList(entries, lists + "\\работа 仕事.qzr");

    ASSERT_TRUE(m_program.Start(m_scriptApp, "\"" + list + "\""));
    ASSERT_NE(m_program.WaitForWindow(), nullptr);
    EXPECT_EQ(WideEntries(m_program.Control(IDC_PROGRAMS)),
              (std::vector<std::wstring>{Wide(entries[0]), Wide(entries[1])}));
    // Changed, the list is named by its path in the save prompt's caption.
    HWND prompt = DeleteFirstEntryAndQuit();
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(Wide(WindowText(prompt)), Wide(list));
    m_program.AnswerBox(prompt, IDNO);
    DWORD exitCode = 1;
    ASSERT_TRUE(m_program.WaitForExit(exitCode));

    WritePrivateProfileStringA("PARAMETRES", "Quit_after_Running", "1", SettingsFilePath().c_str());
    ASSERT_TRUE(m_program.Start(m_scriptApp, "/run \"" + list + "\""));
    ASSERT_TRUE(m_program.WaitForExit(exitCode));
    EXPECT_EQ(exitCode, 0u);
    std::vector<RecordedStart> starts = WaitForStarts(entries.size());
    ASSERT_EQ(starts.size(), entries.size());
    EXPECT_EQ(starts[0].commandLine, entries[0]);
    EXPECT_EQ(starts[1].commandLine, entries[1]);
    EXPECT_EQ(ReadExistingFile(ScriptLog()), LogOfStarts(entries));
}

// A list saved by Notepad as "Unicode": UTF-16 little-endian after its byte
// order mark FF FE, CR LF between the lines and none after the last one.
TEST_F(NamesInAnyScript, AListSavedAsUnicodeByNotepadOpensAndRuns) {
    const std::vector<std::wstring> lines = {L"\"" + Wide(m_scriptRecorder) + L"\" 文件 Ωμέγα.exe",
                                             L"\"" + Wide(m_scriptRecorder) + L"\" 한글.exe"};
    std::wstring text;
    for (const std::wstring& line : lines) {
        text += (text.empty() ? L"" : L"\r\n") + line;
    }
    std::string bytes = "\xFF\xFE";
    for (wchar_t unit : text) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    const std::string list = m_dir.File("unicode.qzr");
    WriteTestFile(list, bytes);

    ASSERT_TRUE(m_program.Start(m_scriptApp, "\"" + list + "\""));
    ASSERT_NE(m_program.WaitForWindow(), nullptr);
    EXPECT_EQ(WideEntries(m_program.Control(IDC_PROGRAMS)), lines);
    PressRun();
    std::vector<RecordedStart> starts = WaitForStarts(lines.size());
    ASSERT_EQ(starts.size(), lines.size());
    EXPECT_EQ(Wide(starts[0].commandLine), lines[0]);
    EXPECT_EQ(Wide(starts[1].commandLine), lines[1]);
    // Both ran as the recorder in its own folder, and the log is UTF-8.
    EXPECT_EQ(Wide(starts[0].program), Wide(m_scriptRecorder));
    EXPECT_EQ(Wide(starts[1].folder), Wide(m_scriptDir));
    EXPECT_EQ(ReadExistingFile(ScriptLog()),
              LogOfStarts({"\"" + m_scriptRecorder + "\" 文件 Ωμέγα.exe",
                           "\"" + m_scriptRecorder + "\" 한글.exe"}));
    QuitCleanly();
}

TEST_F(NamesInAnyScript, ErrorBoxAndShellEntriesCarryTheNameWhole) {
    const std::string missing = m_dir.File("нет 없음 \xF0\x9F\x91\xBB.qzr");
    ASSERT_TRUE(m_program.Start(m_scriptApp, "\"" + missing + "\""));
    HWND box = m_program.WaitForBox(30000);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Wide(WindowText(GetDlgItem(box, 0xFFFF))),
              Wide("An error was reported, the file '" + missing +
                   "' was not opened, please try again."));
    // The caption is the program's path.
    EXPECT_EQ(Wide(WindowText(box)), Wide(m_scriptApp));
    m_program.AnswerBox(box, IDOK);
    ASSERT_NE(m_program.WaitForWindow(), nullptr);
    QuitCleanly();

    // The start registered this copy as the opener of list files.
    EXPECT_EQ(Wide(ListFileOpenerEntry()), L"\"" + Wide(m_scriptApp) + L"\" ^.qzr");
    char value[2048] = {};
    LONG size = sizeof value;
    ASSERT_EQ(
        RegQueryValueA(HKEY_CLASSES_ROOT, "Quenzar.LaunchList\\shell\\open\\command", value, &size),
        ERROR_SUCCESS);
    EXPECT_EQ(Wide(value), L"\"" + Wide(m_scriptApp) + L"\" \"%1\"");
}

} // namespace
} // namespace testing_support
