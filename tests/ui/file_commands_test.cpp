// Open and Save as on the real dialog, with the real file dialogs answered by
// typing a path into their name field, on real files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "resource.h"
#include "support/box_responder.h"
#include "support/test_paths.h"
#include "support/ui_app.h"

using namespace testing_support;

namespace {

using Entries = std::vector<std::string>;

const char kChanged[] = "The file was changed, would you like to save it?";
const UINT kPromptType = MB_YESNOCANCEL | MB_ICONEXCLAMATION;
// An open dialog given no initial name shows the pattern of its first filter.
const char kNoInitialName[] = "*.qzr";

std::string NotOpened(const std::string& path) {
    return "An error was reported, the file '" + path + "' was not opened, please try again.";
}

std::string NotSaved(const std::string& path) {
    return "An error was reported, the file '" + path + "' was not saved, please try again.";
}

std::string ReplaceQuestion(const std::string& path) {
    return path + " already exists.\nDo you want to replace it?";
}

bool ListDirectoryEmpty(const std::string& dir) {
    return ListDirectory(dir).empty();
}

std::string AppPath() {
    return TestApp().m_pszAppName;
}

Entries ListOf(const CLauncherDlg& dlg) {
    Entries entries;
    CListBox list = dlg.ProgramList();
    for (int i = 0; i < list.GetCount(); ++i) {
        entries.push_back(list.GetText(i).str());
    }
    return entries;
}

// The list as editing leaves it: these entries, modified.
void SetList(CLauncherDlg& dlg, const Entries& entries) {
    CListBox list = dlg.ProgramList();
    list.SetRedraw(FALSE); // a list box repainting on every addition is slow
    list.ResetContent();
    for (const std::string& entry : entries) {
        list.InsertString(-1, entry.c_str());
    }
    list.SetRedraw(TRUE);
    dlg.m_bModified = 1;
}

// What the dialog holds, to show that a command changed nothing.
struct DialogState {
    Entries entries;
    std::string fileName;
    int modified;

    explicit DialogState(const CLauncherDlg& dlg)
        : entries(ListOf(dlg)), fileName(dlg.m_strFileName.str()), modified(dlg.m_bModified) {}
    bool operator==(const DialogState& other) const {
        return entries == other.entries && fileName == other.fileName && modified == other.modified;
    }
};

void PrintTo(const DialogState& state, std::ostream* out) {
    *out << state.entries.size() << " entries, name \"" << state.fileName << "\", modified "
         << state.modified;
}

class FileCommands : public ::testing::Test {
protected:
    FileCommands() { m_responder.Ignore(m_dlg.m_hWnd); }

    SavedFile m_settings{WindowsFile("QNZAR.INI")};
    SavedFile m_winIni{WindowsFile("win.ini")};
    BoxResponder m_responder;
    CLauncherDlg& m_dlg = StartProgram();
    TempDir m_dir;
};

// Save as

TEST_F(FileCommands, SaveAsWritesEachEntryAndOneLineFeedAndNamesTheList) {
    SetList(m_dlg, {"a", "", "b"});
    std::string path = m_dir.File("list.qzr");
    m_responder.ExpectFileDialog(BoxKind::SaveDialog, std::string("New.qzr"), path);
    m_responder.RunCommand(m_dlg.m_hWnd, IDC_SAVEAS);
    ASSERT_TRUE(m_responder.Done());
    EXPECT_EQ(ReadFileBytes(path), std::string("\x61\x0A\x0A\x62\x0A"));
    EXPECT_EQ(m_dlg.m_strFileName.str(), path);
    EXPECT_EQ(m_dlg.m_bModified, 0);
}

TEST_F(FileCommands, SaveAsRoundTripsEntriesByteForByte) {
    const Entries entries = {
        " blank first",         "last blank ",          "C:\\Mixed Case\\Tool.EXE",
        "\x80\x9F\xA0\xE9\xFF", std::string(1000, 'k'), ""};
    std::string expected;
    for (const std::string& entry : entries) {
        expected += entry + "\n";
    }
    SetList(m_dlg, entries);
    std::string path = m_dir.File("round.qzr");
    m_responder.ExpectFileDialog(BoxKind::SaveDialog, std::nullopt, path);
    m_responder.RunCommand(m_dlg.m_hWnd, IDC_SAVEAS);
    ASSERT_TRUE(m_responder.Done());
    EXPECT_TRUE(ReadFileBytes(path) == expected);

    SetList(m_dlg, {"something else"});
    m_dlg.m_bModified = 0;
    m_responder.ExpectFileDialog(BoxKind::OpenDialog, std::string(kNoInitialName), path);
    m_responder.RunCommand(m_dlg.m_hWnd, IDC_OPEN);
    ASSERT_TRUE(m_responder.Done());
    EXPECT_EQ(ListOf(m_dlg), entries);
}

TEST_F(FileCommands, SaveAsOfAnEmptyListWritesNoByte) {
    SetList(m_dlg, {});
    std::string path = m_dir.File("empty.qzr");
    m_responder.ExpectFileDialog(BoxKind::SaveDialog, std::nullopt, path);
    m_responder.RunCommand(m_dlg.m_hWnd, IDC_SAVEAS);
    ASSERT_TRUE(m_responder.Done());
    EXPECT_TRUE(FileExists(path));
    EXPECT_EQ(ReadFileBytes(path), "");
    EXPECT_EQ(m_dlg.m_bModified, 0);
}

TEST_F(FileCommands, NameTypedWithoutExtensionIsSavedAsQzr) {
    SetList(m_dlg, {"x"});
    m_responder.ExpectFileDialog(BoxKind::SaveDialog, std::nullopt, m_dir.File("plain"));
    m_responder.RunCommand(m_dlg.m_hWnd, IDC_SAVEAS);
    ASSERT_TRUE(m_responder.Done());
    EXPECT_EQ(ReadFileBytes(m_dir.File("plain.qzr")), "x\n");
    EXPECT_EQ(m_dlg.m_strFileName.str(), m_dir.File("plain.qzr"));
}

TEST_F(FileCommands, SaveAsProposesOnlyTheFilePartOfTheCurrentName) {
    std::string path = m_dir.File("work.qzr");
    ASSERT_TRUE(WriteFileBytes(path, "one\n"));
    m_dlg.LoadList(path.c_str());
    ASSERT_EQ(m_dlg.m_strFileName.str(), path);
    m_responder.ExpectFileDialog(BoxKind::SaveDialog, std::string("work.qzr"), std::nullopt);
    m_responder.RunCommand(m_dlg.m_hWnd, IDC_SAVEAS);
    EXPECT_TRUE(m_responder.Done());
}

TEST_F(FileCommands, CancelledSaveAsChangesNothing) {
    SetList(m_dlg, {"kept"});
    DialogState before(m_dlg);
    m_responder.ExpectFileDialog(BoxKind::SaveDialog, std::nullopt, std::nullopt);
    EXPECT_EQ(m_dlg.SaveListAs(), SaveResult::Cancelled);
    EXPECT_TRUE(m_responder.Done());
    EXPECT_EQ(DialogState(m_dlg), before);
    EXPECT_TRUE(ListDirectoryEmpty(m_dir.Path()));
}

// The replace question: the save dialog asks before it returns an existing file.

TEST_F(FileCommands, ReplacingAnExistingFileAsksFirstAndNoKeepsTheDialogOpen) {
    std::string path = m_dir.File("existing.qzr");
    ASSERT_TRUE(WriteFileBytes(path, "old\r\n"));
    SetList(m_dlg, {"new"});
    m_responder.ExpectFileDialog(BoxKind::SaveDialog, std::nullopt, path)
        .ExpectMessageBox(ReplaceQuestion(path), std::string("Save As"),
                          MB_YESNO | MB_ICONEXCLAMATION, Answer::No)
        .ExpectFileDialog(BoxKind::SaveDialog, std::nullopt, std::nullopt);
    EXPECT_EQ(m_dlg.SaveListAs(), SaveResult::Cancelled);
    ASSERT_TRUE(m_responder.Done());
    EXPECT_EQ(ReadFileBytes(path), "old\r\n");
    EXPECT_EQ(m_dlg.m_bModified, 1);
}

TEST_F(FileCommands, ReplacingAnExistingFileWithYesReplacesItWhole) {
    std::string path = m_dir.File("existing.qzr");
    ASSERT_TRUE(WriteFileBytes(path, "old entry that is longer\r\n"));
    SetList(m_dlg, {"new"});
    m_responder.ExpectFileDialog(BoxKind::SaveDialog, std::nullopt, path)
        .ExpectMessageBox(ReplaceQuestion(path), std::nullopt, MB_YESNO | MB_ICONEXCLAMATION,
                          Answer::Yes);
    EXPECT_EQ(m_dlg.SaveListAs(), SaveResult::Saved);
    ASSERT_TRUE(m_responder.Done());
    EXPECT_EQ(ReadFileBytes(path), "new\n");
    EXPECT_EQ(ListDirectory(m_dir.Path()), Entries{"existing.qzr"});
}

TEST_F(FileCommands, ReadOnlyTargetIsReportedAndKeptByteForByte) {
    std::string path = m_dir.File("readonly.qzr");
    ASSERT_TRUE(WriteFileBytes(path, "old\n"));
    ASSERT_TRUE(::SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY));
    SetList(m_dlg, {"new"});
    DialogState before(m_dlg);
    m_responder.ExpectFileDialog(BoxKind::SaveDialog, std::nullopt, path)
        .ExpectMessageBox(ReplaceQuestion(path), std::nullopt, kAnyType, Answer::Yes)
        .ExpectMessageBox(NotSaved(path), AppPath(), MB_OK | MB_ICONHAND, Answer::Ok);
    EXPECT_EQ(m_dlg.SaveListAs(), SaveResult::Failed);
    ASSERT_TRUE(m_responder.Done());
    EXPECT_EQ(ReadFileBytes(path), "old\n");
    EXPECT_EQ(DialogState(m_dlg), before);
    ::SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(FileCommands, FullDiskIsReportedAndTheOldFileKeptByteForByte) {
    std::string drive = testing_support::SmallDrive();
    if (drive.empty()) {
        GTEST_SKIP() << "QUENZAR_SMALL_DRIVE names no small drive";
    }
    std::string path = drive + "\\full.qzr";
    ASSERT_TRUE(WriteFileBytes(path, "old\n"));
    // About 1.5 MB of entries for a drive of about 1 MB.
    SetList(m_dlg, Entries(15000, std::string(99, 'f')));
    DialogState before(m_dlg);
    m_responder.ExpectFileDialog(BoxKind::SaveDialog, std::nullopt, path)
        .ExpectMessageBox(ReplaceQuestion(path), std::nullopt, kAnyType, Answer::Yes)
        .ExpectMessageBox(NotSaved(path), AppPath(), MB_OK | MB_ICONHAND, Answer::Ok);
    EXPECT_EQ(m_dlg.SaveListAs(), SaveResult::Failed);
    ASSERT_TRUE(m_responder.Done());
    EXPECT_EQ(ReadFileBytes(path), "old\n");
    EXPECT_EQ(ListDirectory(drive), Entries{"full.qzr"});
    EXPECT_TRUE(DialogState(m_dlg) == before);
    DeletePath(path);
}

// Open and the save prompt

TEST_F(FileCommands, OpenReplacesTheListAndClearsTheFlag) {
    std::string path = m_dir.File("work.qzr");
    ASSERT_TRUE(WriteFileBytes(path, "c:\\a.exe\r\nc:\\b.txt\n"));
    SetList(m_dlg, {"old one", "old two", "old three"});
    m_responder.ExpectMessageBox(kChanged, std::string("New.qzr"), kPromptType, Answer::No)
        .ExpectFileDialog(BoxKind::OpenDialog, std::string(kNoInitialName), path);
    m_responder.RunCommand(m_dlg.m_hWnd, IDC_OPEN);
    ASSERT_TRUE(m_responder.Done());
    EXPECT_EQ(ListOf(m_dlg), (Entries{"c:\\a.exe", "c:\\b.txt"}));
    EXPECT_EQ(m_dlg.m_strFileName.str(), path);
    EXPECT_EQ(m_dlg.m_bModified, 0);
}

TEST_F(FileCommands, OpenOfAnEmptyFileEmptiesTheList) {
    std::string path = m_dir.File("empty.qzr");
    ASSERT_TRUE(WriteFileBytes(path, ""));
    SetList(m_dlg, {"old"});
    m_dlg.m_bModified = 0;
    m_responder.ExpectFileDialog(BoxKind::OpenDialog, std::nullopt, path);
    m_responder.RunCommand(m_dlg.m_hWnd, IDC_OPEN);
    ASSERT_TRUE(m_responder.Done());
    EXPECT_TRUE(ListOf(m_dlg).empty());
    EXPECT_EQ(m_dlg.m_strFileName.str(), path);
}

// The save prompt before Open, each answer and what follows it.
TEST_F(FileCommands, SavePromptMatrixForOpen) {
    enum class Then { OpenLoads, OpenAbandoned };
    struct Row {
        const char* name;
        Answer answer;
        bool saveDialog;       // Yes: the Save As dialog comes
        bool saveChoosesAFile; // ... and a file is chosen there (else Cancel)
        bool saveTargetReadOnly;
        Then then;
    };
    const Row rows[] = {
        {"Cancel ends Open before any dialog", Answer::Cancel, false, false, false,
         Then::OpenAbandoned},
        {"No opens at once", Answer::No, false, false, false, Then::OpenLoads},
        {"Yes saves, then opens", Answer::Yes, true, true, false, Then::OpenLoads},
        {"Yes with a cancelled Save As abandons Open", Answer::Yes, true, false, false,
         Then::OpenAbandoned},
        {"Yes with a failed Save As abandons Open", Answer::Yes, true, true, true,
         Then::OpenAbandoned},
    };
    std::string source = m_dir.File("source.qzr");
    ASSERT_TRUE(WriteFileBytes(source, "from file\n"));
    std::string saved = m_dir.File("saved.qzr");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DeletePath(saved);
        if (row.saveTargetReadOnly) {
            ASSERT_TRUE(WriteFileBytes(saved, "read-only\n"));
            ::SetFileAttributesA(saved.c_str(), FILE_ATTRIBUTE_READONLY);
        }
        SetList(m_dlg, {"edited"});
        m_dlg.m_strFileName = "New.qzr";
        DialogState before(m_dlg);

        m_responder.ExpectMessageBox(kChanged, std::string("New.qzr"), kPromptType, row.answer);
        if (row.saveDialog) {
            m_responder.ExpectFileDialog(BoxKind::SaveDialog, std::string("New.qzr"),
                                         row.saveChoosesAFile ? std::optional<std::string>(saved)
                                                              : std::nullopt);
            if (row.saveTargetReadOnly) {
                m_responder
                    .ExpectMessageBox(ReplaceQuestion(saved), std::nullopt, kAnyType, Answer::Yes)
                    .ExpectMessageBox(NotSaved(saved), AppPath(), MB_OK | MB_ICONHAND, Answer::Ok);
            }
        }
        if (row.then == Then::OpenLoads) {
            m_responder.ExpectFileDialog(BoxKind::OpenDialog, std::string(kNoInitialName), source);
        }
        m_responder.RunCommand(m_dlg.m_hWnd, IDC_OPEN);
        ASSERT_TRUE(m_responder.Done());

        if (row.saveChoosesAFile && !row.saveTargetReadOnly) {
            EXPECT_EQ(ReadFileBytes(saved), "edited\n");
        }
        if (row.saveTargetReadOnly) {
            EXPECT_EQ(ReadFileBytes(saved), "read-only\n");
            ::SetFileAttributesA(saved.c_str(), FILE_ATTRIBUTE_NORMAL);
        }
        if (row.then == Then::OpenLoads) {
            EXPECT_EQ(ListOf(m_dlg), Entries{"from file"});
            EXPECT_EQ(m_dlg.m_strFileName.str(), source);
            EXPECT_EQ(m_dlg.m_bModified, 0);
        } else {
            EXPECT_EQ(DialogState(m_dlg), before);
        }
    }
}

TEST_F(FileCommands, SavePromptCaptionIsTheFullPathAfterALoadAndAfterASave) {
    std::string loaded = m_dir.File("loaded.qzr");
    ASSERT_TRUE(WriteFileBytes(loaded, "x\n"));
    m_dlg.LoadList(loaded.c_str());
    m_dlg.m_bModified = 1;
    m_responder.ExpectMessageBox(kChanged, loaded, kPromptType, Answer::Cancel);
    m_responder.RunCommand(m_dlg.m_hWnd, IDC_OPEN);
    ASSERT_TRUE(m_responder.Done());

    std::string saved = m_dir.File("saved.qzr");
    m_responder.ExpectFileDialog(BoxKind::SaveDialog, std::string("loaded.qzr"), saved);
    m_responder.RunCommand(m_dlg.m_hWnd, IDC_SAVEAS);
    m_dlg.m_bModified = 1;
    m_responder.ExpectMessageBox(kChanged, saved, kPromptType, Answer::Cancel);
    m_responder.RunCommand(m_dlg.m_hWnd, IDC_OPEN);
    EXPECT_TRUE(m_responder.Done());
}

TEST_F(FileCommands, CancelledOpenDialogChangesNothing) {
    SetList(m_dlg, {"kept"});
    m_dlg.m_bModified = 0;
    DialogState before(m_dlg);
    m_responder.ExpectFileDialog(BoxKind::OpenDialog, std::nullopt, std::nullopt);
    m_responder.RunCommand(m_dlg.m_hWnd, IDC_OPEN);
    ASSERT_TRUE(m_responder.Done());
    EXPECT_EQ(DialogState(m_dlg), before);
}

// Files that load by the text rules, through the Open dialog.
TEST_F(FileCommands, OpenLoadsForeignFilesByTheTextRules) {
    struct Row {
        const char* name;
        std::string bytes;
        Entries entries;
    };
    std::string binary;
    for (int b = 1; b < 256; ++b) {
        if (b != '\n' && b != '\r' && b != 0x1A) {
            binary += static_cast<char>(b);
        }
    }
    const Row rows[] = {
        {"CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"Ctrl-Z",
         "a\n\x1A"
         "b\n",
         {"a"}},
        {"CR only", "a\rb\r", {"a\rb\r"}},
        {"NUL in a line", std::string("ab\0cd\ne\n", 8), {"ab", "e"}},
        {"no final line feed", "a\nlast", {"a", "last"}},
        {"1,000-character line", std::string(1000, 'l') + "\n", {std::string(1000, 'l')}},
        {"binary bytes", binary + "\n", {binary}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::string path = m_dir.File("foreign.txt");
        ASSERT_TRUE(WriteFileBytes(path, row.bytes));
        m_responder.ExpectFileDialog(BoxKind::OpenDialog, std::nullopt, path);
        m_responder.RunCommand(m_dlg.m_hWnd, IDC_OPEN);
        ASSERT_TRUE(m_responder.Done());
        EXPECT_EQ(ListOf(m_dlg), row.entries);
        EXPECT_EQ(m_dlg.m_bModified, 0);
    }
}

// Names that cannot be loaded: the box names the path, nothing changes.
TEST_F(FileCommands, LoadOfABadNameShowsNotOpenedAndChangesNothing) {
    ASSERT_TRUE(::CreateDirectoryA(m_dir.File("folder").c_str(), nullptr));
    std::string busy = m_dir.File("busy.qzr");
    ASSERT_TRUE(WriteFileBytes(busy, "a\n"));
    HANDLE hOther = ::CreateFileA(busy.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(hOther, INVALID_HANDLE_VALUE);
    const std::string names[] = {
        m_dir.File("missing.qzr"),
        m_dir.File("folder"),
        "NUL",
        "CON",
        "COM1",
        m_dir.File(std::string(300, 'n') + ".qzr"),
        busy,
    };
    SetList(m_dlg, {"kept"});
    DialogState before(m_dlg);
    for (const std::string& name : names) {
        SCOPED_TRACE(name.substr(0, 80));
        m_responder.ExpectMessageBox(NotOpened(name), AppPath(), MB_OK | MB_ICONHAND, Answer::Ok);
        m_dlg.LoadList(name.c_str());
        ASSERT_TRUE(m_responder.Done());
        EXPECT_EQ(DialogState(m_dlg), before);
    }
    ::CloseHandle(hOther);
}

TEST_F(FileCommands, OpenOfAFileHeldByAnotherProgramShowsNotOpened) {
    std::string busy = m_dir.File("busy.qzr");
    ASSERT_TRUE(WriteFileBytes(busy, "a\n"));
    HANDLE hOther = ::CreateFileA(busy.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(hOther, INVALID_HANDLE_VALUE);
    SetList(m_dlg, {"kept"});
    m_dlg.m_bModified = 0;
    DialogState before(m_dlg);
    m_responder.ExpectFileDialog(BoxKind::OpenDialog, std::nullopt, busy)
        .ExpectMessageBox(NotOpened(busy), AppPath(), MB_OK | MB_ICONHAND, Answer::Ok);
    m_responder.RunCommand(m_dlg.m_hWnd, IDC_OPEN);
    ::CloseHandle(hOther);
    ASSERT_TRUE(m_responder.Done());
    EXPECT_EQ(DialogState(m_dlg), before);
}

// Device names typed into the file dialogs come back with the default
// extension, and are still devices: reported, never opened or written.
TEST_F(FileCommands, DeviceNamesTypedIntoTheDialogsAreReported) {
    SetList(m_dlg, {"kept"});
    DialogState before(m_dlg);
    for (const char* device : {"NUL", "CON", "COM1"}) {
        SCOPED_TRACE(device);
        std::string chosen = m_dir.File(std::string(device) + ".qzr");
        m_responder.ExpectMessageBox(kChanged, std::nullopt, kPromptType, Answer::No)
            .ExpectFileDialog(BoxKind::OpenDialog, std::nullopt, m_dir.File(device))
            .ExpectMessageBox(NotOpened(chosen), AppPath(), MB_OK | MB_ICONHAND, Answer::Ok);
        m_responder.RunCommand(m_dlg.m_hWnd, IDC_OPEN);
        m_responder.ExpectFileDialog(BoxKind::SaveDialog, std::nullopt, m_dir.File(device))
            .ExpectMessageBox(NotSaved(chosen), AppPath(), MB_OK | MB_ICONHAND, Answer::Ok);
        m_responder.RunCommand(m_dlg.m_hWnd, IDC_SAVEAS);
        ASSERT_TRUE(m_responder.Done());
        EXPECT_EQ(DialogState(m_dlg), before);
    }
    EXPECT_TRUE(ListDirectoryEmpty(m_dir.Path()));
}

// Names the dialogs themselves refuse: they stay open, and Cancel then
// leaves everything as it was.
TEST_F(FileCommands, DialogsStayOpenOnANameTooLongOrADirectory) {
    ASSERT_TRUE(::CreateDirectoryA(m_dir.File("folder").c_str(), nullptr));
    const std::string tooLong = m_dir.File(std::string(300, 'n') + ".qzr");
    SetList(m_dlg, {"kept"});
    m_dlg.m_bModified = 0;
    DialogState before(m_dlg);
    for (BoxKind kind : {BoxKind::OpenDialog, BoxKind::SaveDialog}) {
        SCOPED_TRACE(BoxKindName(kind));
        std::string title = kind == BoxKind::OpenDialog ? "Open File" : "Save As";
        m_responder.ExpectFileDialog(kind, std::nullopt, tooLong)
            .ExpectMessageBox(std::string("The file name is too long."), title,
                              MB_OK | MB_ICONEXCLAMATION, Answer::Ok)
            .ExpectFileDialog(kind, std::nullopt, m_dir.File("folder"))
            .ExpectFileDialog(kind, std::nullopt, std::nullopt);
        m_responder.RunCommand(m_dlg.m_hWnd, kind == BoxKind::OpenDialog ? IDC_OPEN : IDC_SAVEAS);
        ASSERT_TRUE(m_responder.Done());
        EXPECT_EQ(DialogState(m_dlg), before);
    }
    EXPECT_EQ(ListDirectory(m_dir.Path()), Entries{"folder"});
    EXPECT_TRUE(ListDirectoryEmpty(m_dir.File("folder")));
}

// The name field holds 259 characters: a longer current name is proposed
// cut to that, with nothing written past the dialog's buffer.
TEST_F(FileCommands, SaveAsProposesAtMost259CharactersOfALongName) {
    m_dlg.m_strFileName = ("c:\\lists\\" + std::string(300, 'w')).c_str();
    m_responder.ExpectFileDialog(BoxKind::SaveDialog, std::string(259, 'w'), std::nullopt);
    EXPECT_EQ(m_dlg.SaveListAs(), SaveResult::Cancelled);
    EXPECT_TRUE(m_responder.Done());
}

TEST_F(FileCommands, HundredThousandEntryFileLoadsWhole) {
    std::string bytes;
    for (int i = 0; i < 100000; ++i) {
        bytes += "c:\\programs\\p" + std::to_string(i) + std::string(40 + i % 80, 'e') + "\n";
    }
    std::string path = m_dir.File("big.qzr");
    ASSERT_TRUE(WriteFileBytes(path, bytes));
    m_dlg.LoadList(path.c_str());
    EXPECT_EQ(m_dlg.ProgramList().GetCount(), 100000);
    EXPECT_EQ(m_dlg.ProgramList().GetText(99999).str(),
              "c:\\programs\\p99999" + std::string(40 + 99999 % 80, 'e'));
    EXPECT_EQ(m_dlg.m_bModified, 0);
}

} // namespace
