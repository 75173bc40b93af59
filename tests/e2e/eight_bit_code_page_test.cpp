// The program on a system that keeps its 8-bit code page for it (Windows
// before 10 1903 ignores the manifest's UTF-8): a copy of quenzar.exe whose
// manifest lacks it holds entries in Windows-1252, and still writes its
// launch log and its list files in UTF-8.
#include "e2e/launch_fixture.h"
#include "support/program_manifest.h"
#include "support/window_text.h"

#include <string>
#include <vector>

namespace testing_support {
namespace {

class EightBitCodePage : public LaunchFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(LaunchFixture::SetUp());
        const std::string manifest = WithoutUtf8CodePage(ReadProgramManifest(m_app));
        ASSERT_NE(manifest.find("<assemblyIdentity"), std::string::npos);
        ASSERT_TRUE(WriteProgramManifest(m_app, manifest));
        ASSERT_EQ(ReadProgramManifest(m_app), manifest);
        // A process of that manifest speaks Windows-1252.
        ASSERT_EQ(CodePageOfManifest(manifest, m_dir.Path()), 1252u);
    }

    // Saves the list through the Save As dialog under this path.
    void SaveAs(const std::string& path) const {
        m_program.PressButton(IDC_SAVEAS);
        HWND dialog = m_program.WaitForBox();
        ASSERT_NE(dialog, nullptr);
        HWND field = FileNameField(dialog);
        ASSERT_NE(field, nullptr) << "not a file dialog: " << WindowText(dialog);
        const std::wstring wide = ToWide(path);
        DWORD_PTR ignored = 0;
        SendMessageTimeoutW(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()),
                            SMTO_NORMAL, 10000, &ignored);
        m_program.AnswerBox(dialog, IDOK);
        for (int i = 0; i < 1000 && IsWindow(dialog); ++i) {
            Sleep(10);
        }
        SendMessageTimeoutA(m_program.Window(), WM_NULL, 0, 0, SMTO_NORMAL, 10000, &ignored);
    }
};

TEST_F(EightBitCodePage, LogAndSavedListAreUtf8) {
    // One list of UTF-8, one older line of Windows-1252: both are é.
    const std::vector<std::string> entries = {RecorderEntry("Café"), RecorderEntry("déjà")};
    const std::string list = m_dir.File("list.qzr");
    WriteTestFile(list, entries[0] + "\n" + m_recorder + " d\xE9j\xE0.exe\n");
    ASSERT_TRUE(m_program.Start(m_app, "\"" + list + "\""));
    ASSERT_NE(m_program.WaitForWindow(), nullptr);
    EXPECT_EQ(ListBoxEntries(m_program.Control(IDC_PROGRAMS)), entries);

    PressRun();
    std::vector<RecordedStart> starts = WaitForStarts(entries.size());
    ASSERT_EQ(starts.size(), entries.size());
    EXPECT_EQ(starts[0].commandLine, entries[0]);
    EXPECT_EQ(starts[1].commandLine, entries[1]);
    const std::string log = ReadExistingFile(LogPath());
    EXPECT_EQ(log, LogOfStarts(entries)) << Hex(log);

    const std::string saved = m_dir.File("saved.qzr");
    ASSERT_NO_FATAL_FAILURE(SaveAs(saved));
    const std::string bytes = ReadExistingFile(saved);
    EXPECT_EQ(bytes, entries[0] + "\n" + entries[1] + "\n") << Hex(bytes);
    QuitCleanly();
}

} // namespace
} // namespace testing_support
