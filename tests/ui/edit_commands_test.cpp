// Add, drops and Delete on the real dialog: the real Open dialog answered by
// typing a path, real WM_DROPFILES handles, real message boxes.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "resource.h"
#include "support/box_responder.h"
#include "support/dialog_state.h"
#include "support/drop_files.h"
#include "support/test_paths.h"
#include "support/ui_app.h"
#include "ui/dialog_fixture.h"

using namespace testing_support;

namespace {

const char kNoSelection[] = "You must first select a program name to delete...";
const char kNoSelectionCaption[] = "Delete... What?";
// An open dialog given no initial name shows an empty name field.
const char kNoInitialName[] = "";
// Set straight into m_strFileName and never loaded, so no such file has to exist. The save prompt
// is expected to carry it whole as its caption, and Save as to propose its last part, work.qzr.
const char kListName[] = "c:\\lists\\work.qzr";

class EditCommands : public DialogCommandTest {
protected:
    // Where only the hook lets go of Ctrl, as in CtrlReleasedWhileTheSavePromptIsOpenStillClears,
    // a prompt that never opens would leave the key set. Releasing it here keeps it out of the
    // next test.
    ~EditCommands() override { SetControlKey(false); }

    CListBox List() const { return m_dlg.ProgramList(); }
};

// Add

TEST_F(EditCommands, AddInsertsTheChosenPathLowercasedBeforeTheSelectionOrAtTheEnd) {
    struct Row {
        const char* name;
        int selection; // -1: none
        std::string typed;
        Entries after;
    };
    const Entries before = {"one", "two", "three"};
    const std::string typed = m_dir.File("Tools\\My App.EXE");
    // The test folder's own capitals are lowercased too.
    std::string lowered = typed;
    // Shifts A to Z only, the same rule the drop rows expect, so an accented capital in the test
    // folder's path stays as it is. For 'M' the sum is 77 - 65 + 97 = 109, which is 'm'.
    for (char& ch : lowered) {
        if (ch >= 'A' && ch <= 'Z') {
            ch = static_cast<char>(ch - 'A' + 'a');
        }
    }
    // Only the folder is made. My App.EXE itself does not exist, and Add is expected to take its
    // path all the same.
    ASSERT_TRUE(::CreateDirectoryA(m_dir.File("Tools").c_str(), nullptr));
    const Row rows[] = {
        {"no selection: at the end", -1, typed, {"one", "two", "three", lowered}},
        {"first selected: becomes the first", 0, typed, {lowered, "one", "two", "three"}},
        {"middle selected: takes its place", 1, typed, {"one", lowered, "two", "three"}},
        {"last selected: before it", 2, typed, {"one", "two", lowered, "three"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts again from three entries with the flag at 0, so the 1 expected below can
        // only come from Add. The name is set after SetList, since tests that set none expect
        // New.qzr.
        SetList(m_dlg, before, 0);
        m_dlg.m_strFileName = kListName;
        List().SetCurSel(row.selection);
        m_responder.ExpectFileDialog(BoxKind::OpenDialog, std::string(kNoInitialName), row.typed);
        m_responder.RunCommand(m_dlg.m_hWnd, IDC_ADD);
        ASSERT_TRUE(m_responder.Done());
        EXPECT_EQ(DialogState(m_dlg), DialogState(row.after, kListName, 1));
        EXPECT_EQ(m_dlg.m_strFilter, LoadResourceString(IDS_PROGFILTER));
    }
}

// No flag asks the dialog for an existing file: a typed name that names
// none goes in, with the launch-list extension the dialog appends.
TEST_F(EditCommands, AddOfATypedNameThatDoesNotExistInsertsItWithQzr) {
    m_responder.ExpectFileDialog(BoxKind::OpenDialog, std::nullopt, m_dir.File("NoSuchProgram"));
    m_responder.RunCommand(m_dlg.m_hWnd, IDC_ADD);
    ASSERT_TRUE(m_responder.Done());
    // The test fills no list, so it counts on the program starting with an empty one. The
    // assertion also has to come before the [0] below, which needs an entry to read.
    ASSERT_EQ(ListOf(m_dlg).size(), 1u);
    std::string entry = ListOf(m_dlg)[0];
    // The leading backslash ties the match to the start of the file name, so a longer name that
    // merely ends the same way does not pass. The folder in front is not compared.
    EXPECT_NE(entry.find("\\nosuchprogram.qzr"), std::string::npos) << entry;
    EXPECT_FALSE(FileExists(entry));
    EXPECT_EQ(m_dlg.m_bModified, 1);
}

// A file picked in the Add dialog's list goes in by its long name, blanks
// and all: the dialog shows long names, never 8.3 short ones.
TEST_F(EditCommands, AddOfAFilePickedInTheListTakesItsLongNameWhole) {
    const std::string folder = m_dir.File("Program Files With Blanks");
    ASSERT_TRUE(::CreateDirectoryA(folder.c_str(), nullptr));
    const std::string file = folder + "\\My Long Program Name.exe";
    // This file has to exist, unlike the typed names in the tests above, because it is picked from
    // what the dialog lists in the folder.
    ASSERT_TRUE(WriteFileBytes(file, "MZ"));
    std::string lowered = file;
    for (char& ch : lowered) {
        if (ch >= 'A' && ch <= 'Z') {
            ch = static_cast<char>(ch - 'A' + 'a');
        }
    }
    m_responder.ExpectFilePick(BoxKind::OpenDialog, folder, "My Long Program Name.exe");
    m_responder.RunCommand(m_dlg.m_hWnd, IDC_ADD);
    ASSERT_TRUE(m_responder.Done());
    EXPECT_EQ(ListOf(m_dlg), Entries{lowered});
    // A failed EXPECT_EQ does not end the test, so an empty list can get this far. at(0) then
    // throws, which the test framework reports as a failure, where [0] would be undefined.
    EXPECT_EQ(ListOf(m_dlg).at(0).find('~'), std::string::npos);
}

// Runs with the flag at 0 and at 1, so that a cancelled Add which set or cleared it would show in
// one of the rounds. The filter is checked apart from the snapshot, because Add is expected to
// leave the program filter in place even then.
TEST_F(EditCommands, CancelledAddChangesNothingButTheFilter) {
    for (int modified : {0, 1}) {
        SCOPED_TRACE(modified);
        SetList(m_dlg, {"kept"}, modified);
        DialogState before(m_dlg);
        // The last argument is the path to type; with none, the dialog is cancelled.
        m_responder.ExpectFileDialog(BoxKind::OpenDialog, std::nullopt, std::nullopt);
        m_responder.RunCommand(m_dlg.m_hWnd, IDC_ADD);
        ASSERT_TRUE(m_responder.Done());
        EXPECT_EQ(DialogState(m_dlg), before);
        EXPECT_EQ(m_dlg.m_strFilter, LoadResourceString(IDS_PROGFILTER));
    }
}

// Drops

TEST_F(EditCommands, DropInsertsEveryFileWholeAndLowercasedInDropOrder) {
    // The length is 3 + 596 + 4. That is far beyond MAX_PATH, which is 260, so reading the name
    // into a buffer of that size would cut it and fail the row.
    const std::string longPath = "C:\\" + std::string(596, 'L') + ".EXE"; // 603 characters
    const std::string longLowered = "c:\\" + std::string(596, 'l') + ".exe";
    Entries thousand, thousandLowered;
    // Without leading zeros the drop order differs from the alphabetical one: File10 sorts before
    // File2 but is dropped after it. A list that sorted its entries would therefore fail the row.
    for (int i = 0; i < 1000; ++i) {
        thousand.push_back("C:\\Many\\File" + std::to_string(i) + ".TXT");
        thousandLowered.push_back("c:\\many\\file" + std::to_string(i) + ".txt");
    }
    Entries thousandAfter = {"old"};
    thousandAfter.insert(thousandAfter.end(), thousandLowered.begin(), thousandLowered.end());
    struct Row {
        const char* name;
        int selection;
        Entries dropped;
        Entries after;
    };
    // With old selected at index 0, the three files have to land at 0, 1 and 2 and push old to 3.
    // The insertion point must move on by one for each file; inserting at a fixed index would give
    // c, b, a. In the accented row only A to Z change, so €ÿ×Z becomes €ÿ×z.
    const Row rows[] = {
        {"several, no selection: at the end in drop order",
         -1,
         {"C:\\A.EXE", "c:\\docs\\Read Me.TXT", "C:\\WINDOWS"},
         {"old", "c:\\a.exe", "c:\\docs\\read me.txt", "c:\\windows"}},
        {"several, old entry selected: before it in drop order",
         0,
         {"C:\\A.EXE", "C:\\B.BAT", "C:\\C.PIF"},
         {"c:\\a.exe", "c:\\b.bat", "c:\\c.pif", "old"}},
        {"accented capitals keep their case",
         -1,
         {"C:\\ÀÉÞ\\ÇA.EXE", "€ÿ×Z", "D:\\ΑΒΓ\\ЖЯ.EXE"},
         {"old", "c:\\ÀÉÞ\\Ça.exe", "€ÿ×z", "d:\\ΑΒΓ\\ЖЯ.exe"}},
        {"a path longer than 400 characters, then a short one",
         -1,
         {longPath, "C:\\NEXT.COM"},
         {"old", longLowered, "c:\\next.com"}},
        {"a thousand files", -1, thousand, thousandAfter},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SetList(m_dlg, {"old"}, 0);
        m_dlg.m_strFileName = kListName;
        List().SetCurSel(row.selection);
        HDROP drop = MakeDrop(row.dropped);
        ASSERT_NE(drop, nullptr);
        ::SendMessageA(m_dlg.m_hWnd, WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0);
        // The test never releases the handle itself. The receiver of WM_DROPFILES has to do that
        // with DragFinish.
        EXPECT_TRUE(DropFreed(drop));
        EXPECT_EQ(DialogState(m_dlg), DialogState(row.after, kListName, 1));
        EXPECT_TRUE(m_responder.Done());
    }
}

// A list box that takes two more entries and then has no room left.
LRESULT CALLBACK TwoMoreEntries(HWND list, UINT message, WPARAM wParam, LPARAM lParam);
// The list box's own procedure while TwoMoreEntries is in front of it. A window procedure gets no
// argument of the test's own, so this and the counter live outside the test.
WNDPROC g_listProc = nullptr;
int g_roomLeft = 0;

LRESULT CALLBACK TwoMoreEntries(HWND list, UINT message, WPARAM wParam, LPARAM lParam) {
    // The counter goes down only for the two messages that add an entry, because && skips it for
    // others. Starting at 2, the first two additions see 2 and 1 and pass; the third sees 0 and is
    // refused, as are those after it.
    if ((message == LB_INSERTSTRING || message == LB_ADDSTRING) && g_roomLeft-- <= 0) {
        return LB_ERRSPACE;
    }
    return ::CallWindowProcA(g_listProc, list, message, wParam, lParam);
}

TEST_F(EditCommands, DropIntoAFullListKeepsWhatWentInAndStillFreesTheDrop) {
    SetList(m_dlg, {"old"}, 0);
    HWND list = List().m_hWnd;
    g_roomLeft = 2;
    g_listProc = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrA(list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TwoMoreEntries)));
    HDROP drop = MakeDrop({"C:\\ONE", "C:\\TWO", "C:\\THREE", "C:\\FOUR"});
    // SendMessageA returns only when the drop has been handled, so the list's own procedure can go
    // back right afterwards. It must be back before the insertion at the end of the test, which
    // the used-up counter would refuse.
    LRESULT result = ::SendMessageA(m_dlg.m_hWnd, WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0);
    ::SetWindowLongPtrA(list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_listProc));
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(DropFreed(drop));
    // Of the four files two found room, so those two stay and the flag is 1 although the drop did
    // not complete.
    EXPECT_EQ(DialogState(m_dlg), DialogState({"old", "c:\\one", "c:\\two"}, "New.qzr", 1));
    EXPECT_TRUE(m_responder.Done());
    // The list repaints again after the failed drop.
    ::ValidateRect(list, nullptr);
    // ValidateRect has just emptied the update region, so whatever is in it now comes from this
    // insertion. Had the drop switched redrawing off and left it off, the insertion would mark
    // nothing for repainting.
    List().InsertString(-1, "later");
    EXPECT_TRUE(::GetUpdateRect(list, nullptr, FALSE));
}

// Delete

// One road through Delete: the flag and the selection before, Ctrl, the
// save prompt's answer and what its Save as came to; the list, the name and
// the flag after. Each starts from the entries a, b, c under kListName.
enum class Save { None, Saves, Cancelled, Fails };
struct DeleteRow {
    const char* name;
    int modified;
    int selection; // -1: none
    bool control;
    std::optional<Answer> prompt; // the save prompt's answer; none: not asked
    // How the Save as that follows a Yes ends; None where no Save as is expected.
    Save save;
    // Whether Delete is expected to report that nothing is selected. With selection -1 this is
    // still false under Ctrl, which clears the list whatever is selected, and after Cancel, which
    // ends Delete before the selection matters.
    bool noSelectionBox;
    DialogState after;
};

// kAC is kABC after the entry at index 1 is deleted.
const Entries kABC = {"a", "b", "c"}, kAC = {"a", "c"};

// Turns one table row into a full run of Delete. The expected boxes are queued in the order they
// open: the save prompt, the Save as with whatever follows it, then the box about the missing
// selection.
class DeleteCommand : public EditCommands {
protected:
    // Runs the row's Delete with its boxes answered and checks what it left,
    // and the file a Save as wrote to m_saved.
    void Run(const DeleteRow& row) {
        SCOPED_TRACE(row.name);
        // The rows share this path. A file left by an earlier row would fail the check at the end
        // that nothing was written, and would make a Save as meet an existing file.
        DeletePath(m_saved);
        // The read-only file is what makes the save fail. Its text is compared again at the end,
        // to show that the failed save left it as it was.
        if (row.save == Save::Fails) {
            ASSERT_TRUE(WriteFileBytes(m_saved, "read-only\n"));
            ASSERT_TRUE(::SetFileAttributesA(m_saved.c_str(), FILE_ATTRIBUTE_READONLY));
        }
        SetList(m_dlg, kABC, row.modified);
        m_dlg.m_strFileName = kListName;
        List().SetCurSel(row.selection);

        if (row.prompt) {
            m_responder.ExpectMessageBox(kChanged, std::string(kListName), kPromptType,
                                         *row.prompt);
        }
        if (row.save == Save::Saves) {
            m_responder.ExpectFileDialog(BoxKind::SaveDialog, std::string("work.qzr"), m_saved);
        } else if (row.save == Save::Cancelled) {
            m_responder.ExpectFileDialog(BoxKind::SaveDialog, std::string("work.qzr"),
                                         std::nullopt);
        } else if (row.save == Save::Fails) {
            // The chosen file exists in this case, so a Yes/No question is expected after the Save
            // as. The write is tried only after the Yes, and its failure brings up the third box.
            m_responder.ExpectFileDialog(BoxKind::SaveDialog, std::nullopt, m_saved)
                .ExpectMessageBox(std::nullopt, std::nullopt, MB_YESNO | MB_ICONEXCLAMATION,
                                  Answer::Yes)
                .ExpectMessageBox("An error was reported, the file '" + m_saved +
                                      "' was not saved, please try again.",
                                  std::nullopt, MB_OK | MB_ICONHAND, Answer::Ok);
        }
        if (row.noSelectionBox) {
            m_responder.ExpectMessageBox(kNoSelection, std::string(kNoSelectionCaption),
                                         MB_OK | MB_ICONQUESTION, Answer::Ok);
        }
        SetControlKey(row.control);
        m_responder.RunCommand(m_dlg.m_hWnd, IDC_DELETE);
        // Ctrl is released before the assertion below, which can leave Run early and would
        // otherwise carry the key into the next row.
        SetControlKey(false);
        ASSERT_TRUE(m_responder.Done());
        // This box is the last one queued, so it is the last one seen. The main dialog has to own
        // it, which keeps the dialog disabled until the box is answered.
        if (row.noSelectionBox) {
            EXPECT_EQ(m_responder.Seen().back().owner, m_dlg.m_hWnd);
        }
        EXPECT_EQ(DialogState(m_dlg), row.after);
        if (row.save == Save::Saves) {
            EXPECT_EQ(ReadFileBytes(m_saved), "a\nb\nc\n"); // the list before the deletion
        } else if (row.save == Save::Fails) {
            // The attribute is taken off once the text has been read, because Windows does not
            // delete a read-only file and the path has to be free for later rows and for the
            // folder's removal.
            EXPECT_EQ(ReadFileBytes(m_saved), "read-only\n");
            ::SetFileAttributesA(m_saved.c_str(), FILE_ATTRIBUTE_NORMAL);
        } else {
            EXPECT_FALSE(FileExists(m_saved));
        }
    }

    // Built from m_dir, which belongs to a base class and is therefore constructed before it.
    const std::string m_saved = m_dir.File("saved.qzr");
};

// The rows pin down what happens to the flag. Deleting one entry sets it to 1, while clearing with
// Ctrl leaves it alone: 0 stays 0, and a 1 that was answered with No stays 1 even though the list
// is now empty. A Delete that finds no selection changes neither list nor flag.
TEST_F(DeleteCommand, MatrixWithoutSaving) {
    const DeleteRow rows[] = {
        {"unmodified, selected", 0, 1, false, std::nullopt, Save::None, false, {kAC, kListName, 1}},
        {"unmodified, first selected",
         0,
         0,
         false,
         std::nullopt,
         Save::None,
         false,
         {{"b", "c"}, kListName, 1}},
        {"unmodified, nothing selected",
         0,
         -1,
         false,
         std::nullopt,
         Save::None,
         true,
         {kABC, kListName, 0}},
        {"unmodified, Ctrl, selected",
         0,
         1,
         true,
         std::nullopt,
         Save::None,
         false,
         {{}, "New.qzr", 0}},
        {"unmodified, Ctrl, nothing selected",
         0,
         -1,
         true,
         std::nullopt,
         Save::None,
         false,
         {{}, "New.qzr", 0}},
        {"modified, Cancel", 1, 1, false, Answer::Cancel, Save::None, false, {kABC, kListName, 1}},
        {"modified, Escape", 1, 1, false, Answer::Escape, Save::None, false, {kABC, kListName, 1}},
        {"modified, Ctrl, Cancel",
         1,
         1,
         true,
         Answer::Cancel,
         Save::None,
         false,
         {kABC, kListName, 1}},
        {"modified, nothing selected, Cancel",
         1,
         -1,
         false,
         Answer::Cancel,
         Save::None,
         false,
         {kABC, kListName, 1}},
        {"modified, No, selected", 1, 1, false, Answer::No, Save::None, false, {kAC, kListName, 1}},
        {"modified, No, nothing selected",
         1,
         -1,
         false,
         Answer::No,
         Save::None,
         true,
         {kABC, kListName, 1}},
        {"modified, No, Ctrl", 1, 1, true, Answer::No, Save::None, false, {{}, "New.qzr", 1}},
    };
    for (const DeleteRow& row : rows) {
        Run(row);
    }
}

// A Yes whose Save as did not save abandons Delete: the user asked to keep
// the changes.
TEST_F(DeleteCommand, MatrixAfterYes) {
    // A completed save sets the flag to 0 and gives the list the name m_saved before Delete goes
    // on. In the first row the flag thus goes from 1 to 0 and, with b deleted, back to 1; with
    // nothing selected it stays 0.
    const DeleteRow rows[] = {
        {"saved, selected", 1, 1, false, Answer::Yes, Save::Saves, false, {kAC, m_saved, 1}},
        {"saved, nothing selected",
         1,
         -1,
         false,
         Answer::Yes,
         Save::Saves,
         true,
         {kABC, m_saved, 0}},
        {"saved, Ctrl", 1, -1, true, Answer::Yes, Save::Saves, false, {{}, "New.qzr", 0}},
        {"Save As cancelled, selected",
         1,
         1,
         false,
         Answer::Yes,
         Save::Cancelled,
         false,
         {kABC, kListName, 1}},
        {"Save As cancelled, Ctrl",
         1,
         1,
         true,
         Answer::Yes,
         Save::Cancelled,
         false,
         {kABC, kListName, 1}},
        {"file not created, selected",
         1,
         1,
         false,
         Answer::Yes,
         Save::Fails,
         false,
         {kABC, kListName, 1}},
    };
    for (const DeleteRow& row : rows) {
        Run(row);
    }
}

// While the list stays modified every Delete asks again; the last entry
// deleted leaves an empty, modified list.
TEST_F(EditCommands, DeleteOnAModifiedListAsksEveryTimeDownToTheEmptyList) {
    SetList(m_dlg, {"a", "b"}, 1);
    for (const Entries& after : {Entries{"b"}, Entries{}}) {
        // The entry selected in the first round is gone by the second, so index 0 is selected
        // anew: first a, then b. The answer No saves nothing, which is why the flag is still 1 and
        // the prompt returns.
        List().SetCurSel(0);
        m_responder.ExpectMessageBox(kChanged, std::string("New.qzr"), kPromptType, Answer::No);
        m_responder.RunCommand(m_dlg.m_hWnd, IDC_DELETE);
        ASSERT_TRUE(m_responder.Done());
        EXPECT_EQ(DialogState(m_dlg), DialogState(after, "New.qzr", 1));
    }
}

// Ctrl counts as it was at the click, not as it is when the save prompt is
// answered.
TEST_F(EditCommands, CtrlReleasedWhileTheSavePromptIsOpenStillClears) {
    // Static, so that the lambda can use it without a capture; only a lambda without captures
    // converts to the plain function pointer the hook needs.
    static HHOOK s_hook = nullptr;
    s_hook = ::SetWindowsHookExA(
        WH_CBT,
        [](int code, WPARAM wParam, LPARAM lParam) -> LRESULT {
            // The prompt is activated as it opens, after Delete has begun and before the responder
            // answers. Ctrl is let go at that moment.
            if (code == HCBT_ACTIVATE) {
                SetControlKey(false);
            }
            return ::CallNextHookEx(s_hook, code, wParam, lParam);
        },
        nullptr, ::GetCurrentThreadId());
    SetList(m_dlg, {"a", "b"}, 1);
    m_responder.ExpectMessageBox(kChanged, std::nullopt, kPromptType, Answer::No);
    SetControlKey(true);
    m_responder.RunCommand(m_dlg.m_hWnd, IDC_DELETE);
    ::UnhookWindowsHookEx(s_hook);
    ASSERT_TRUE(m_responder.Done());
    // Had Delete read Ctrl only after the prompt, it would have found the key up and not cleared
    // the list. The flag stays 1 because the answer was No and clearing does not change it.
    EXPECT_EQ(DialogState(m_dlg), DialogState({}, "New.qzr", 1));
}

// Quit and the flag editing leaves

TEST_F(EditCommands, QuitAfterCtrlClearOfAnUnmodifiedListAsksNothing) {
    std::string path = m_dir.File("work.qzr");
    ASSERT_TRUE(WriteFileBytes(path, "a\nb\n"));
    m_dlg.LoadList(path.c_str());
    // With the flag at 1, Delete would open a save prompt that no answer is queued for. The list
    // is loaded from a real file so that it has a name, which the clear is then expected to
    // replace with New.qzr.
    ASSERT_EQ(m_dlg.m_bModified, 0);
    SetControlKey(true);
    m_responder.RunCommand(m_dlg.m_hWnd, IDC_DELETE);
    SetControlKey(false);
    EXPECT_EQ(DialogState(m_dlg), DialogState({}, "New.qzr", 0));
    m_responder.RunCommand(m_dlg.m_hWnd, IDCANCEL);
    EXPECT_TRUE(m_responder.Done());
    EXPECT_TRUE(PostedQuit().has_value());
}

// Both rounds start with an empty list and the flag at 0, so the question at Quit can only come
// from the new entry. Cancel keeps the program running, with the entry still in the list, which
// the second round relies on.
TEST_F(EditCommands, QuitAfterAnAddOrADropAsks) {
    for (bool drop : {false, true}) {
        SCOPED_TRACE(drop ? "drop" : "Add");
        SetList(m_dlg, {}, 0);
        if (drop) {
            DropFiles(m_dlg.m_hWnd, {"C:\\X.EXE"});
        } else {
            m_responder.ExpectFileDialog(BoxKind::OpenDialog, std::nullopt, m_dir.File("x.exe"));
            m_responder.RunCommand(m_dlg.m_hWnd, IDC_ADD);
        }
        m_responder.ExpectMessageBox(kChanged, std::string("New.qzr"), kPromptType, Answer::Cancel);
        m_responder.RunCommand(m_dlg.m_hWnd, IDCANCEL);
        ASSERT_TRUE(m_responder.Done());
        EXPECT_FALSE(PostedQuit().has_value());
        EXPECT_EQ(List().GetCount(), 1);
    }
}

} // namespace

namespace {

// The current folder belongs to the whole process, and a program started without a folder of its
// own inherits it.
std::string CurrentFolder() {
    char szFolder[MAX_PATH * 4] = "";
    ::GetCurrentDirectoryA(sizeof szFolder, szFolder);
    return szFolder;
}

// Browsing in Add, Save as and Open leaves the program's current folder
// where it was: a folder the user last browsed to never becomes the one
// programs start from.
TEST_F(EditCommands, FileDialogsLeaveTheCurrentFolderWhereItWas) {
    // The system's file dialogs can move the current folder while the user browses. It is read
    // once here and compared after each command, so the message names the first one that moved it.
    const std::string before = CurrentFolder();
    const std::string downloads = m_dir.File("Downloads");
    const std::string lists = m_dir.File("Lists");
    ASSERT_TRUE(::CreateDirectoryA(downloads.c_str(), nullptr));
    ASSERT_TRUE(::CreateDirectoryA(lists.c_str(), nullptr));
    ASSERT_TRUE(WriteFileBytes(downloads + "\\setup.exe", "MZ"));
    // If the process already stood in Downloads, a dialog that moved there could not be told from
    // one that stayed.
    ASSERT_NE(before, downloads);

    m_responder.ExpectFilePick(BoxKind::OpenDialog, downloads, "setup.exe");
    m_responder.RunCommand(m_dlg.m_hWnd, IDC_ADD);
    ASSERT_TRUE(m_responder.Done());
    ASSERT_EQ(ListOf(m_dlg).size(), 1u);
    EXPECT_EQ(CurrentFolder(), before) << "after Add";

    const std::string list = lists + "\\work.qzr";
    m_responder.ExpectFileDialog(BoxKind::SaveDialog, std::nullopt, list);
    m_responder.RunCommand(m_dlg.m_hWnd, IDC_SAVEAS);
    ASSERT_TRUE(m_responder.Done());
    ASSERT_TRUE(FileExists(list));
    EXPECT_EQ(CurrentFolder(), before) << "after Save as";

    // No save prompt is queued for Open: Add had modified the list, but the Save as above wrote
    // it. That save also made the work.qzr picked here.
    m_responder.ExpectFilePick(BoxKind::OpenDialog, lists, "work.qzr");
    m_responder.RunCommand(m_dlg.m_hWnd, IDC_OPEN);
    ASSERT_TRUE(m_responder.Done());
    // The path is compared with its capitals, such as the L of Lists: Open keeps them in the
    // list's name, while Add lowercases the entries it inserts.
    EXPECT_EQ(m_dlg.m_strFileName.str(), list);
    EXPECT_EQ(CurrentFolder(), before) << "after Open";
}

} // namespace
