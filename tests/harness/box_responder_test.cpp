// The responder against real message boxes and file dialogs of this process.
#include "support/box_responder.h"
#include "support/test_paths.h"

#include <commdlg.h>

#include <ostream>

namespace testing_support {
namespace {

// The type passed to MessageBoxA, how it is answered, the ID the call must then return, and the
// two parts of the type the responder must report for the box. MB_YESNOCANCEL | MB_ICONEXCLAMATION
// is 0x33, which splits into buttons 0x3 and icon 0x30; a box without an icon has icon 0.
struct MessageBoxCase {
    UINT type;
    Answer answer;
    int result;
    UINT buttons;
    UINT icon;
};

// Names the case in test listings: the box type, the way it is answered and
// the answer's result (Cancel, Escape and Close give the same result).
void PrintTo(const MessageBoxCase& c, std::ostream* out) {
    // Indexed by the numeric value of the Answer, so the names must stand in the order of that
    // enum's values.
    static const char* const kWays[] = {"Ok", "Yes", "No", "Cancel", "Escape", "Close"};
    *out << "type 0x" << std::hex << c.type << std::dec << " answered by "
         << kWays[static_cast<int>(c.answer)] << " " << c.result;
}

class MessageBoxAnswers : public ::testing::TestWithParam<MessageBoxCase> {};

TEST_P(MessageBoxAnswers, AnswerAndTypeAreThoseOfTheBox) {
    const MessageBoxCase& c = GetParam();
    BoxResponder responder;
    // The expectation has to be set first: MessageBoxA holds this thread until the box is
    // answered, so nothing after it could help.
    responder.ExpectMessageBox("Text\nof two lines", "Caption", c.type, c.answer);
    EXPECT_EQ(c.result, MessageBoxA(nullptr, "Text\nof two lines", "Caption", c.type));
    EXPECT_TRUE(responder.Done());
    // Stops the test here if no box was recorded, since the next lines index the first element.
    ASSERT_EQ(1u, responder.Seen().size());
    EXPECT_EQ(c.buttons, responder.Seen()[0].buttons);
    EXPECT_EQ(c.icon, responder.Seen()[0].icon);
}

// The three-button box takes Cancel, Escape and Close because all of them end it with IDCANCEL. An
// MB_YESNO box has no Cancel button, and Windows gives it no working Escape or close, so it is
// answered by a button.
INSTANTIATE_TEST_SUITE_P(
    Boxes, MessageBoxAnswers,
    ::testing::Values(MessageBoxCase{MB_YESNOCANCEL | MB_ICONEXCLAMATION, Answer::Yes, IDYES,
                                     MB_YESNOCANCEL, MB_ICONEXCLAMATION},
                      MessageBoxCase{MB_YESNOCANCEL | MB_ICONEXCLAMATION, Answer::No, IDNO,
                                     MB_YESNOCANCEL, MB_ICONEXCLAMATION},
                      MessageBoxCase{MB_YESNOCANCEL | MB_ICONEXCLAMATION, Answer::Cancel, IDCANCEL,
                                     MB_YESNOCANCEL, MB_ICONEXCLAMATION},
                      MessageBoxCase{MB_YESNOCANCEL | MB_ICONEXCLAMATION, Answer::Escape, IDCANCEL,
                                     MB_YESNOCANCEL, MB_ICONEXCLAMATION},
                      MessageBoxCase{MB_YESNOCANCEL | MB_ICONEXCLAMATION, Answer::Close, IDCANCEL,
                                     MB_YESNOCANCEL, MB_ICONEXCLAMATION},
                      MessageBoxCase{MB_OK | MB_ICONHAND, Answer::Ok, IDOK, MB_OK, MB_ICONHAND},
                      MessageBoxCase{MB_YESNO | MB_ICONQUESTION, Answer::No, IDNO, MB_YESNO,
                                     MB_ICONQUESTION},
                      MessageBoxCase{MB_OKCANCEL, Answer::Cancel, IDCANCEL, MB_OKCANCEL, 0u}));

TEST(BoxResponder, WrongTextIsReportedAndTheBoxStillAnswered) {
    BoxResponder responder;
    // Caption and type are left open, so the text alone differs and accounts for the single
    // failure counted below.
    responder.ExpectMessageBox("expected", std::nullopt, kAnyType, Answer::No);
    EXPECT_EQ(IDNO, MessageBoxA(nullptr, "shown", "Caption", MB_YESNO));
    EXPECT_FALSE(responder.Done());
    ASSERT_EQ(1u, responder.Failures().size());
}

TEST(BoxResponder, UnexpectedBoxIsDismissedAndReported) {
    BoxResponder responder;
    // No expectation is set, yet each box must go away or the call would never return. The result
    // depends on the buttons: a box with Cancel gives IDCANCEL, while one with only OK gives IDOK.
    EXPECT_EQ(IDCANCEL, MessageBoxA(nullptr, "nobody expects this", "Caption", MB_YESNOCANCEL));
    EXPECT_EQ(IDOK, MessageBoxA(nullptr, "nor this", "Caption", MB_OK));
    EXPECT_EQ(2u, responder.Failures().size());
    EXPECT_EQ(2u, responder.Seen().size());
}

TEST(BoxResponder, MissingBoxIsReported) {
    BoxResponder responder;
    responder.ExpectMessageBox(std::nullopt, std::nullopt, kAnyType, Answer::Ok);
    // No box is ever shown, so the expectation is still open when Done is asked.
    EXPECT_FALSE(responder.Done());
}

// Returning 0 leaves each message to the dialog's own handling; the hook exists because
// OFN_ENABLEHOOK needs one.
UINT_PTR CALLBACK PassHook(HWND, UINT, WPARAM, LPARAM) {
    return 0;
}

// A hooked file dialog, Explorer-style as the program's file dialogs run
// it, or classic.
bool RunFileDialog(bool save, bool explorer, const char* initialName, std::string& chosen) {
    // Used both ways: the dialog shows the name put here and writes the chosen path over it.
    char name[260] = "";
    lstrcpynA(name, initialName, sizeof name);
    OPENFILENAMEA ofn{};
    ofn.lStructSize = sizeof ofn;
    // Pairs of label and pattern, ended by an empty string: the written \0 at the end and the
    // literal's own terminator make up the two nulls.
    ofn.lpstrFilter = "Lists (*.qzr)\0*.qzr\0All Files (*.*)\0*.*\0";
    ofn.lpstrFile = name;
    ofn.nMaxFile = sizeof name;
    ofn.lpstrDefExt = "qzr";
    // With a hook enabled, leaving out OFN_EXPLORER is what makes Windows show the classic dialog.
    ofn.Flags =
        OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_ENABLEHOOK | (explorer ? OFN_EXPLORER : 0);
    ofn.lpfnHook = PassHook;
    bool ok = save ? GetSaveFileNameA(&ofn) : GetOpenFileNameA(&ofn);
    // Copied after a cancelled dialog too, so callers should look at the result before using the
    // path.
    chosen = name;
    return ok;
}

TEST(BoxResponder, FileDialogsShowTheirNameAndTakeTheTypedPath) {
    TempDir dir;
    const std::string target = dir.File("chosen.qzr");
    // The file must already exist, or saving to it would raise no overwrite question.
    ASSERT_TRUE(WriteFileBytes(target, "x\n"));
    struct Case {
        bool save;
        BoxKind kind;
        std::optional<std::string> choose;
        bool result;
    } cases[] = {{true, BoxKind::SaveDialog, target, true},
                 {true, BoxKind::SaveDialog, std::nullopt, false},
                 {false, BoxKind::OpenDialog, target, true},
                 {false, BoxKind::OpenDialog, std::nullopt, false}};
    for (bool explorer : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(BoxKindName(c.kind)) +
                         (explorer ? ", Explorer" : ", classic"));
            BoxResponder responder;
            responder.ExpectFileDialog(c.kind, "start.qzr", c.choose);
            // One of the eight runs gets a second expectation: saving to the existing target in
            // Explorer style. It is added after the dialog's, in the order the two boxes appear.
            if (c.save && c.choose && explorer) {
                // The Explorer-style dialog asks before it returns an existing file.
                responder.ExpectMessageBox(std::nullopt, std::nullopt,
                                           MB_YESNO | MB_ICONEXCLAMATION, Answer::Yes);
            }
            std::string chosen;
            EXPECT_EQ(c.result, RunFileDialog(c.save, explorer, "start.qzr", chosen));
            EXPECT_TRUE(responder.Done());
            if (c.result) {
                EXPECT_EQ(target, chosen);
            }
        }
    }
}

} // namespace
} // namespace testing_support
