// Open and Save as on the real dialog, with the real file dialogs answered by
// typing a path into their name field, on real files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "resource.h"
#include "support/box_responder.h"
#include "support/dialog_state.h"
#include "support/recent_documents.h"
#include "support/test_paths.h"
#include "support/ui_app.h"
#include "support/window_text.h"
#include "ui/dialog_fixture.h"

using namespace testing_support;

namespace {

// An open dialog given no initial name shows an empty name field.
const char kNoInitialName[] = "";

std::string NotOpened(const std::string& path) {
    return "An error was reported, the file '" + path + "' was not opened, please try again.";
}

std::string NotSaved(const std::string& path) {
    return "An error was reported, the file '" + path + "' was not saved, please try again.";
}

// The save dialog's own question before it returns an existing file, as the
// system's dialog words it under Wine.
const char kReplaceQuestion[] = "File already exists.\nDo you want to replace it?";

bool ListDirectoryEmpty(const std::string& dir) {
    return ListDirectory(dir).empty();
}

std::string AppPath() {
    return TestApp().m_pszAppName;
}

using FileCommands = DialogCommandTest;

// Each dialog offers its file types in the order of its filter; Open and
// Add show no initial name, Save as the list's name.
TEST_F(FileCommands, DialogsOfferTheirFileTypesInFilterOrder) {
    const Entries kListTypes = {"Quenzar! (*.QZR)", "Text Files (*.TXT)", "All Files (*.*)"};
    struct Row {
        int command;
        BoxKind kind;
        std::string shownName;
        Entries types;
    };
    const Row rows[] = {
        {IDC_OPEN, BoxKind::OpenDialog, kNoInitialName, kListTypes},
        {IDC_SAVEAS, BoxKind::SaveDialog, "New.qzr", kListTypes},
        {IDC_ADD, BoxKind::OpenDialog, kNoInitialName, {"Programs", "All Files (*.*)"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.command);
        m_responder.ExpectFileDialog(row.kind, row.shownName, std::nullopt);
        m_responder.RunCommand(m_dlg.m_hWnd, row.command);
        ASSERT_TRUE(m_responder.Done());
        ASSERT_FALSE(m_responder.Seen().empty());
        EXPECT_EQ(m_responder.Seen().back().filters, row.types);
    }
}

// Save as

// Save as writes each entry and one line feed after it, names the list after
// the file and clears the flag; the file loads back as the same list.
TEST_F(FileCommands, SaveAsWritesEachEntryAndOneLineFeedAndLoadsBack) {
    struct Row {
        const char* name;
        Entries entries;
        std::string bytes;
    };
    const Entries mixed = {" blank first",
                           "last blank ",
                           "C:\\Mixed Case\\Tool.EXE",
                           "€Ÿ\u00A0éÿ",
                           "Ж中😀",
                           std::string(1000, 'k'),
                           ""};
    std::string mixedBytes;
    for (const std::string& entry : mixed) {
        mixedBytes += entry + "\n";
    }
    const Row rows[] = {
        {"a, an empty entry, b", {"a", "", "b"}, "\x61\x0A\x0A\x62\x0A"},
        {"blanks, case, high bytes, a long entry", mixed, mixedBytes},
        {"empty list", {}, ""},
    };
    int nRow = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::string path = m_dir.File("list" + std::to_string(++nRow) + ".qzr");
        SetList(m_dlg, row.entries);
        m_dlg.m_strFileName = "New.qzr";
        m_responder.ExpectFileDialog(BoxKind::SaveDialog, std::string("New.qzr"), path);
        m_responder.RunCommand(m_dlg.m_hWnd, IDC_SAVEAS);
        ASSERT_TRUE(m_responder.Done());
        std::string bytes;
        ASSERT_TRUE(ReadFileBytes(path, bytes)) << "no file was written";
        EXPECT_TRUE(bytes == row.bytes) << Hex(bytes);
        EXPECT_EQ(m_dlg.m_strFileName.str(), path);
        EXPECT_EQ(m_dlg.m_bModified, 0);

        SetList(m_dlg, {"something else"});
        m_dlg.m_bModified = 0;
        m_responder.ExpectFileDialog(BoxKind::OpenDialog, std::string(kNoInitialName), path);
        m_responder.RunCommand(m_dlg.m_hWnd, IDC_OPEN);
        ASSERT_TRUE(m_responder.Done());
        EXPECT_EQ(ListOf(m_dlg), row.entries);
    }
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
        .ExpectMessageBox(std::string(kReplaceQuestion), std::nullopt,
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
        .ExpectMessageBox(kReplaceQuestion, std::nullopt, MB_YESNO | MB_ICONEXCLAMATION,
                          Answer::Yes);
    EXPECT_EQ(m_dlg.SaveListAs(), SaveResult::Saved);
    ASSERT_TRUE(m_responder.Done());
    EXPECT_EQ(ReadFileBytes(path), "new\n");
    EXPECT_EQ(ListDirectory(m_dir.Path()), Entries{"existing.qzr"});
}

// Targets Save as must not replace: a read-only file, and a file another
// program holds open without delete sharing, where the final rename fails.
// The failure is reported, and the old bytes and the directory stay as they
// were, with no temporary file left.
TEST_F(FileCommands, TargetThatCannotBeReplacedIsReportedAndKeptByteForByte) {
    enum class Hold { ReadOnly, OpenWithoutDeleteSharing };
    struct Row {
        const char* name;
        Hold hold;
    };
    const Row rows[] = {
        {"read-only", Hold::ReadOnly},
        {"held open without delete sharing", Hold::OpenWithoutDeleteSharing},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::string path = m_dir.File("target.qzr");
        ASSERT_TRUE(WriteFileBytes(path, "old\n"));
        HANDLE hOther = INVALID_HANDLE_VALUE;
        if (row.hold == Hold::ReadOnly) {
            ASSERT_TRUE(::SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY));
        } else {
            // Others may read and write it, but not delete it or rename over it.
            hOther = ::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                   nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
            ASSERT_NE(hOther, INVALID_HANDLE_VALUE);
        }
        SetList(m_dlg, {"new"});
        DialogState before(m_dlg);
        m_responder.ExpectFileDialog(BoxKind::SaveDialog, std::nullopt, path)
            .ExpectMessageBox(kReplaceQuestion, std::nullopt, kAnyType, Answer::Yes)
            .ExpectMessageBox(NotSaved(path), AppPath(), MB_OK | MB_ICONHAND, Answer::Ok);
        EXPECT_EQ(m_dlg.SaveListAs(), SaveResult::Failed);
        if (hOther != INVALID_HANDLE_VALUE) {
            ::CloseHandle(hOther);
        }
        ASSERT_TRUE(m_responder.Done());
        EXPECT_EQ(ReadFileBytes(path), "old\n");
        EXPECT_EQ(ListDirectory(m_dir.Path()), Entries{"target.qzr"});
        EXPECT_EQ(DialogState(m_dlg), before);
        ::SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeletePath(path);
    }
}

TEST_F(FileCommands, FullDiskIsReportedAndTheOldFileKeptByteForByte) {
    std::string drive = testing_support::SmallDrive();
    if (drive.empty()) {
        GTEST_SKIP() << "QUENZAR_SMALL_DRIVE names no small drive";
    }
    std::string path = drive + "\\full.qzr";
    ScopedPath pathOnDrive(path);
    ASSERT_TRUE(WriteFileBytes(path, "old\n"));
    // More entries than the drive holds.
    ULARGE_INTEGER freeBytes{};
    ASSERT_TRUE(::GetDiskFreeSpaceExA((drive + "\\").c_str(), &freeBytes, nullptr, nullptr));
    SetList(m_dlg,
            Entries(static_cast<size_t>(freeBytes.QuadPart / 100 + 5000), std::string(99, 'f')));
    DialogState before(m_dlg);
    m_responder.ExpectFileDialog(BoxKind::SaveDialog, std::nullopt, path)
        .ExpectMessageBox(kReplaceQuestion, std::nullopt, kAnyType, Answer::Yes)
        .ExpectMessageBox(NotSaved(path), AppPath(), MB_OK | MB_ICONHAND, Answer::Ok);
    EXPECT_EQ(m_dlg.SaveListAs(), SaveResult::Failed);
    ASSERT_TRUE(m_responder.Done());
    EXPECT_EQ(ReadFileBytes(path), "old\n");
    EXPECT_EQ(ListDirectory(drive), Entries{"full.qzr"});
    EXPECT_TRUE(DialogState(m_dlg) == before);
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
                m_responder.ExpectMessageBox(kReplaceQuestion, std::nullopt, kAnyType, Answer::Yes)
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
        // Not UTF-8: read in the system's 8-bit code page.
        {"binary bytes", binary + "\n", {FromCodePage(binary, 1252)}},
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

// Names that cannot be loaded: the box names the path, nothing changes. A file
// another program holds exclusively is met as a user meets it, through Open.
TEST_F(FileCommands, LoadOfABadNameShowsNotOpenedAndChangesNothing) {
    ASSERT_TRUE(::CreateDirectoryA(m_dir.File("folder").c_str(), nullptr));
    std::string busy = m_dir.File("busy.qzr");
    ASSERT_TRUE(WriteFileBytes(busy, "a\n"));
    HANDLE hOther = ::CreateFileA(busy.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(hOther, INVALID_HANDLE_VALUE);
    struct Row {
        std::string name;
        bool throughOpen;
    };
    const Row rows[] = {
        {m_dir.File("missing.qzr"), false},
        {m_dir.File("folder"), false},
        {"NUL", false},
        {"CON", false},
        {"COM1", false},
        {m_dir.File(std::string(300, 'n') + ".qzr"), false},
        {busy, true},
    };
    SetList(m_dlg, {"kept"});
    DialogState before(m_dlg);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name.substr(0, 80));
        if (row.throughOpen) {
            m_responder.ExpectMessageBox(kChanged, std::nullopt, kPromptType, Answer::No)
                .ExpectFileDialog(BoxKind::OpenDialog, std::nullopt, row.name);
        }
        m_responder.ExpectMessageBox(NotOpened(row.name), AppPath(), MB_OK | MB_ICONHAND,
                                     Answer::Ok);
        if (row.throughOpen) {
            m_responder.RunCommand(m_dlg.m_hWnd, IDC_OPEN);
        } else {
            m_dlg.LoadList(row.name.c_str());
        }
        ASSERT_TRUE(m_responder.Done());
        EXPECT_EQ(DialogState(m_dlg), before);
    }
    ::CloseHandle(hOther);
}

// Device names typed into the file dialogs come back with the default
// extension, and are still devices: reported, never opened or written. The
// save dialog takes a device for an existing file and asks first.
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
            .ExpectMessageBox(kReplaceQuestion, std::nullopt, kAnyType, Answer::Yes)
            .ExpectMessageBox(NotSaved(chosen), AppPath(), MB_OK | MB_ICONHAND, Answer::Ok);
        m_responder.RunCommand(m_dlg.m_hWnd, IDC_SAVEAS);
        ASSERT_TRUE(m_responder.Done());
        EXPECT_EQ(DialogState(m_dlg), before);
    }
    EXPECT_TRUE(ListDirectoryEmpty(m_dir.Path()));
}

// A directory chosen in a file dialog opens it: the dialog stays open, and
// Cancel then leaves everything as it was.
TEST_F(FileCommands, DialogsStayOpenOnADirectory) {
    ASSERT_TRUE(::CreateDirectoryA(m_dir.File("folder").c_str(), nullptr));
    SetList(m_dlg, {"kept"});
    m_dlg.m_bModified = 0;
    DialogState before(m_dlg);
    for (BoxKind kind : {BoxKind::OpenDialog, BoxKind::SaveDialog}) {
        SCOPED_TRACE(BoxKindName(kind));
        m_responder.ExpectFileDialog(kind, std::nullopt, m_dir.File("folder"))
            .ExpectFileDialog(kind, std::nullopt, std::nullopt);
        m_responder.RunCommand(m_dlg.m_hWnd, kind == BoxKind::OpenDialog ? IDC_OPEN : IDC_SAVEAS);
        ASSERT_TRUE(m_responder.Done());
        EXPECT_EQ(DialogState(m_dlg), before);
    }
    EXPECT_EQ(ListDirectory(m_dir.Path()), Entries{"folder"});
    EXPECT_TRUE(ListDirectoryEmpty(m_dir.File("folder")));
}

// The dialogs' name buffer holds 259 characters and their end: a full path
// of 259 characters is taken, one of 260 or more is refused and the dialog
// stays open (a dialog may fail on such a name, or cut it). What counts is
// the path the name gives: a relative name in the folder shown, ".qzr" added
// to a name without extension, a quoted path (as Explorer copies one) unquoted.
TEST_F(FileCommands, FileDialogsTakeFullNamesOfUpTo259Characters) {
    // A full path of this many characters in the directory (the test's own,
    // or the long folder below), with ".qzr" unless told otherwise.
    auto pathOfLength = [](const std::string& dir, size_t nLength, const char* ext = ".qzr") {
        return dir + "\\" + std::string(nLength - dir.size() - 1 - std::strlen(ext), 'n') + ext;
    };
    auto nameOfLength = [&](size_t nLength) { return pathOfLength(m_dir.Path(), nLength); };
    // The path relative to the test's directory, the folder the dialogs show
    // once a name there was taken.
    auto relative = [this](const std::string& path) {
        return path.substr(m_dir.Path().size() + 1);
    };
    auto quoted = [](const std::string& path) { return "\"" + path + "\""; };
    // A folder of 200 characters in the test's directory.
    const std::string longFolder = m_dir.File(std::string(200 - m_dir.Path().size() - 1, 'f'));
    ASSERT_TRUE(CreateDirectoryA(longFolder.c_str(), nullptr));
    const std::string over300 = m_dir.File(std::string(300, 'n') + ".qzr");
    struct Row {
        BoxKind kind;
        std::string path; // the path the typed name stands for
        bool taken;
        std::string typed = {}; // what is typed, when not the path itself
    };
    std::vector<Row> rows;
    for (BoxKind kind : {BoxKind::SaveDialog, BoxKind::OpenDialog}) {
        const std::vector<Row> kindRows = {
            {kind, nameOfLength(258), true},
            {kind, nameOfLength(259), true},
            {kind, nameOfLength(260), false},
            {kind, over300, false},
            {kind, pathOfLength(longFolder, 259), true, relative(pathOfLength(longFolder, 259))},
            {kind, pathOfLength(longFolder, 260), false, relative(pathOfLength(longFolder, 260))},
            {kind, pathOfLength(longFolder, 275), false, relative(pathOfLength(longFolder, 275))},
            {kind, nameOfLength(230), true, quoted(nameOfLength(230))},
            {kind, nameOfLength(259), true, quoted(nameOfLength(259))},
            {kind, nameOfLength(260), false, quoted(nameOfLength(260))},
        };
        rows.insert(rows.end(), kindRows.begin(), kindRows.end());
    }
    // Save as adds ".qzr" to a name typed without one.
    for (size_t nLength : {259, 260, 261}) {
        const std::string path = nameOfLength(nLength);
        rows.push_back(
            {BoxKind::SaveDialog, path, nLength <= 259, path.substr(0, path.size() - 4)});
    }
    for (const Row& row : rows) {
        const std::string typed = row.typed.empty() ? row.path : row.typed;
        SCOPED_TRACE(std::string(BoxKindName(row.kind)) + ", " + std::to_string(row.path.size()) +
                     " characters, typed " + typed.substr(0, 20) + "... (" +
                     std::to_string(typed.size()) + ")");
        bool bOpen = row.kind == BoxKind::OpenDialog;
        if (bOpen && row.path.size() < MAX_PATH) {
            // A file that is there, so that only the name's length refuses it.
            ASSERT_TRUE(WriteFileBytes(row.path, "from file\n"));
        }
        SetList(m_dlg, {"kept"});
        m_dlg.m_bModified = 0;
        m_dlg.m_strFileName = "New.qzr";
        DialogState before(m_dlg);
        m_responder.ExpectFileDialog(row.kind, std::nullopt, typed);
        if (!row.taken) {
            m_responder
                .ExpectMessageBox(std::string("The file name is too long."),
                                  std::string(bOpen ? "Open" : "Save As"),
                                  MB_OK | MB_ICONEXCLAMATION, Answer::Ok)
                .ExpectFileDialog(row.kind, std::nullopt, std::nullopt);
        }
        m_responder.RunCommand(m_dlg.m_hWnd, bOpen ? IDC_OPEN : IDC_SAVEAS);
        ASSERT_TRUE(m_responder.Done());
        if (row.taken) {
            EXPECT_EQ(ListOf(m_dlg), Entries{bOpen ? "from file" : "kept"});
            EXPECT_EQ(m_dlg.m_strFileName.str(), row.path);
            EXPECT_EQ(m_dlg.m_bModified, 0);
        } else {
            EXPECT_EQ(DialogState(m_dlg), before);
        }
        if (!bOpen) {
            EXPECT_EQ(FileExists(row.path), row.taken);
            EXPECT_EQ(ReadFileBytes(row.path), row.taken ? "kept\n" : "");
        }
        DeletePath(row.path);
    }
    DeletePath(longFolder);
    EXPECT_TRUE(ListDirectoryEmpty(m_dir.Path()));
}

// The name field holds 259 characters: a longer current name is proposed
// cut to that, with nothing written past the dialog's buffer.
TEST_F(FileCommands, SaveAsProposesAtMost259CharactersOfALongName) {
    m_dlg.m_strFileName = ("c:\\lists\\" + std::string(300, 'w')).c_str();
    m_responder.ExpectFileDialog(BoxKind::SaveDialog, std::string(259, 'w'), std::nullopt);
    EXPECT_EQ(m_dlg.SaveListAs(), SaveResult::Cancelled);
    EXPECT_TRUE(m_responder.Done());
}

// A list opened or saved goes into Windows' recent documents, shortly after
// (the shell takes its time, off the window's thread): a shortcut to it in
// the user's Recent folder. A cancelled Save as, and an Open that did not
// load, add nothing.
TEST_F(FileCommands, ListsOpenedOrSavedGoIntoTheRecentDocuments) {
    struct Row {
        const char* name;
        int command;
        BoxKind kind;
        bool bExisting; // the file is there before the command
        bool bChosen;   // the file dialog chooses it (else: Cancel)
        bool bAdded;
    };
    const Row rows[] = {
        {"Open", IDC_OPEN, BoxKind::OpenDialog, true, true, true},
        {"Save as", IDC_SAVEAS, BoxKind::SaveDialog, false, true, true},
        {"cancelled Save as", IDC_SAVEAS, BoxKind::SaveDialog, false, false, false},
        {"Open of a file that is not there", IDC_OPEN, BoxKind::OpenDialog, false, true, false},
    };
    ASSERT_FALSE(RecentFolderPath().empty());
    int nRow = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A name of this run alone, so that no other test's list is taken for it.
        const std::string name =
            "recent " + std::to_string(::GetCurrentProcessId()) + "-" + std::to_string(++nRow);
        const std::string path = m_dir.File(name + ".qzr");
        ScopedPath link(RecentShortcutPath(path));
        ASSERT_FALSE(FileExists(link.Path()));
        if (row.bExisting) {
            WriteTestFile(path, "a.exe\n");
        }
        SetList(m_dlg, {"a.exe"}, 0);
        m_responder.ExpectFileDialog(row.kind, std::nullopt,
                                     row.bChosen ? std::optional<std::string>(path) : std::nullopt);
        if (!row.bExisting && row.kind == BoxKind::OpenDialog) {
            m_responder.ExpectMessageBox(NotOpened(path), AppPath(), MB_OK | MB_ICONHAND,
                                         Answer::Ok);
        }
        m_responder.RunCommand(m_dlg.m_hWnd, row.command);
        ASSERT_TRUE(m_responder.Done());
        ASSERT_TRUE(m_dlg.m_recentLists.Wait(20000)) << "the recent documents did not take it";
        ASSERT_EQ(FileExists(link.Path()), row.bAdded);
        if (row.bAdded) {
            EXPECT_EQ(AsciiLowered(ShortcutTargetPath(link.Path())), AsciiLowered(path));
        }
    }
}

TEST_F(FileCommands, HundredThousandEntryFileLoadsWhole) {
    std::string bytes;
    for (int i = 0; i < 100000; ++i) {
        bytes += "c:\\programs\\p" + std::to_string(i) + std::string(40 + i % 80, 'e') + "\n";
    }
    std::string path = m_dir.File("big.qzr");
    ASSERT_TRUE(WriteFileBytes(path, bytes));
    m_dlg.LoadList(path.c_str());
    const std::string last = "c:\\programs\\p99999" + std::string(40 + 99999 % 80, 'e');
    ASSERT_EQ(m_dlg.LaunchList().GetCount(), 100000);
    EXPECT_EQ(m_dlg.LaunchList().GetText(99999).str(), last);
    // The list box shows them all.
    EXPECT_EQ(m_dlg.ProgramList().GetCount(), 100000);
    EXPECT_EQ(ListBoxText(m_dlg.ProgramList().m_hWnd, 99999), last);
    EXPECT_EQ(m_dlg.m_bModified, 0);
}

} // namespace
