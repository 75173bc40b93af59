// Names in any script through the real dialog: the real Add and Save As
// dialogs, and a drop with UTF-16 names as today's shells make it. The
// program's code page, asked in the program's own process, is UTF-8.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resource.h"
#include "support/box_responder.h"
#include "support/dialog_state.h"
#include "support/drop_files.h"
#include "support/test_paths.h"
#include "ui/dialog_fixture.h"

using namespace testing_support;

namespace {

// The Add dialog opens with an empty name field.
const char kNoInitialName[] = "";

class NamesInAnyScript : public DialogCommandTest {
protected:
    // A folder of four scripts and an emoji in the test's folder.
    std::string ScriptFolder() {
        std::string folder = m_dir.File("Папка Φάκελος 文件夹 \xF0\x9F\x93\x81");
        CreateDirectoryA(folder.c_str(), nullptr);
        return folder;
    }
};

TEST_F(NamesInAnyScript, TheRunningProgramSpeaksUtf8) {
    EXPECT_EQ(GetACP(), static_cast<UINT>(CP_UTF8));
}

TEST_F(NamesInAnyScript, ADropOfSuchFilesGoesInWholeWithOnlyAToZLowered) {
    const std::string folder = ScriptFolder();
    const std::vector<std::string> dropped = {folder + "\\Редактор ΩΜΕΓΑ.EXE",
                                              folder + "\\写真 \xF0\x9F\x98\x80.JPG"};
    SetList(m_dlg, {}, 0);
    HDROP drop = MakeWideDrop(dropped);
    ASSERT_NE(drop, nullptr);
    ::SendMessageA(m_dlg.m_hWnd, WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0);
    EXPECT_TRUE(DropFreed(drop));
    const std::string base = AsciiLowered(folder);
    EXPECT_EQ(ListOf(m_dlg),
              (Entries{base + "\\Редактор ΩΜΕΓΑ.exe", base + "\\写真 \xF0\x9F\x98\x80.jpg"}));
    EXPECT_EQ(m_dlg.m_bModified, 1);
}

TEST_F(NamesInAnyScript, AddAndSaveAsTakeSuchNamesWhole) {
    const std::string folder = ScriptFolder();
    const std::string program = folder + "\\инструмент.exe";
    ASSERT_TRUE(WriteFileBytes(program, ""));
    SetList(m_dlg, {}, 0);
    m_responder.ExpectFileDialog(BoxKind::OpenDialog, std::string(kNoInitialName), program);
    m_responder.RunCommand(m_dlg.m_hWnd, IDC_ADD);
    ASSERT_TRUE(m_responder.Done());
    const std::string entry = AsciiLowered(program);
    ASSERT_EQ(ListOf(m_dlg), Entries{entry});

    const std::string list = folder + "\\список 一覧.qzr";
    m_responder.ExpectFileDialog(BoxKind::SaveDialog, std::string("New.qzr"), list);
    m_responder.RunCommand(m_dlg.m_hWnd, IDC_SAVEAS);
    ASSERT_TRUE(m_responder.Done());
    EXPECT_EQ(ReadExistingFile(list), entry + "\n");
    EXPECT_EQ(m_dlg.m_strFileName.str(), list);

    // Opened again and saved under another name: the same bytes.
    m_responder.ExpectFileDialog(BoxKind::OpenDialog, std::nullopt, list);
    m_responder.RunCommand(m_dlg.m_hWnd, IDC_OPEN);
    ASSERT_TRUE(m_responder.Done());
    const std::string again = folder + "\\снова.qzr";
    m_responder.ExpectFileDialog(BoxKind::SaveDialog, std::string("список 一覧.qzr"), again);
    m_responder.RunCommand(m_dlg.m_hWnd, IDC_SAVEAS);
    ASSERT_TRUE(m_responder.Done());
    EXPECT_EQ(ReadExistingFile(again), ReadExistingFile(list));
}

// 250 characters of three bytes each fit the dialogs, as 250 ASCII ones do.
TEST_F(NamesInAnyScript, FileDialogsTakeLongNamesOfWideCharacters) {
    std::string name;
    while (ToWide(m_dir.Path()).size() + 1 + ToWide(name).size() + 4 < 250) {
        name += "中";
    }
    const std::string path = m_dir.File(name + ".qzr");
    ASSERT_GT(path.size(), 500u);
    SetList(m_dlg, {"Жж"}, 1);
    m_responder.ExpectFileDialog(BoxKind::SaveDialog, std::string("New.qzr"), path);
    m_responder.RunCommand(m_dlg.m_hWnd, IDC_SAVEAS);
    ASSERT_TRUE(m_responder.Done());
    EXPECT_EQ(m_dlg.m_strFileName.str(), path);
    EXPECT_EQ(ReadExistingFile(path), "Жж\n");
    EXPECT_EQ(m_dlg.m_bModified, 0);
}

} // namespace
