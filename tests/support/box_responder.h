// A scripted responder for the modal windows of this thread: message boxes,
// the file dialogs and any other dialog (About). Installed with a
// thread WH_CBT hook; when a box is activated it is inspected and answered by
// a message posted to the responder's own window, which the box's modal loop
// dispatches, so nothing is done inside the hook itself.
// Every box seen is recorded; a box the script does not expect is recorded as
// a failure and dismissed, so a test never hangs on a forgotten box.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

enum class BoxKind { MessageBox, OpenDialog, SaveDialog, OtherDialog };

// How a box is answered. Ok, Yes, No and Cancel press that button; Escape is
// the Escape key as the box's dialog keyboard sees it; Close is the system
// menu's Close; None presses nothing (the box stays open for the next step).
enum class Answer { Ok, Yes, No, Cancel, Escape, Close, None };

// Matches any text, caption or type.
inline constexpr UINT kAnyType = ~0u;

// One control of a dialog as the responder saw it.
struct SeenControl {
    int id = 0;
    std::string className; // "Button", "Edit", "Static", ...
    std::string text;      // its text, mnemonic marks and all
    int checked = -1;      // a check box: BST_CHECKED or BST_UNCHECKED; else -1
    bool enabled = true;
    bool operator==(const SeenControl& other) const {
        return id == other.id && className == other.className && text == other.text &&
               checked == other.checked && enabled == other.enabled;
    }
};

// What the responder does to a control of a dialog before its answer, as a
// user does it: types a text into an edit field, or clicks a check box until
// it shows the state wanted.
struct ControlSetting {
    int id = 0;
    std::optional<std::string> text;
    std::optional<bool> checked;
};

// One box as the responder saw it.
struct SeenBox {
    BoxKind kind = BoxKind::OtherDialog;
    std::string caption;
    std::string text;                  // message boxes: the message
    std::string fileName;              // file dialogs: the name shown in the name field
    std::vector<std::string> filters;  // file dialogs: the file types offered, in order
    std::string fieldText;             // other dialogs: the text of their edit field, if any
    std::vector<SeenControl> controls; // other dialogs: every control that has an id, in order
    LONG style = 0;                    // other dialogs: the window style
    std::string fontFace;              // other dialogs: the face and size of their font
    int fontPoints = 0;
    UINT buttons = 0; // message boxes: MB_OK, MB_OKCANCEL, MB_YESNO, MB_YESNOCANCEL, ...
    UINT icon = 0;    // message boxes: MB_ICONHAND, MB_ICONQUESTION, MB_ICONEXCLAMATION,
                      // MB_ICONASTERISK, or 0
    HWND owner = nullptr;
};

const char* BoxKindName(BoxKind kind);

class BoxResponder {
public:
    BoxResponder();
    ~BoxResponder();
    BoxResponder(const BoxResponder&) = delete;
    BoxResponder& operator=(const BoxResponder&) = delete;

    // A message box with this text and caption (nullopt: any), of this type
    // (buttons | icon, e.g. MB_YESNOCANCEL | MB_ICONEXCLAMATION; kAnyType: any).
    BoxResponder& ExpectMessageBox(std::optional<std::string> text,
                                   std::optional<std::string> caption, UINT type, Answer answer);

    // An open or save file dialog. initialName: the name its name field must
    // show (nullopt: any). choose: the path typed into the name field before
    // OK is pressed; nullopt presses Cancel.
    BoxResponder& ExpectFileDialog(BoxKind kind, std::optional<std::string> initialName,
                                   std::optional<std::string> choose);

    // An open or save file dialog in which the user picks a file as shown:
    // the folder typed into the name field and OK (the dialog goes there),
    // then the item of that name selected in the dialog's file list and OK.
    BoxResponder& ExpectFilePick(BoxKind kind, std::string folder, std::string item);

    // Any other dialog (About), with this caption (nullopt: any).
    BoxResponder& ExpectDialog(std::optional<std::string> caption, Answer answer);

    // A dialog with an edit field (the "Edit entry" box) with this caption
    // (nullopt: any). typed: the text put into the field before the answer
    // (nullopt: left as shown). staysOpen: the box is to refuse the answer
    // and stay open for the next step; otherwise it must close.
    BoxResponder& ExpectEditDialog(std::optional<std::string> caption,
                                   std::optional<std::string> typed, Answer answer,
                                   bool staysOpen = false);

    // A dialog of several controls with this caption (nullopt: any): the
    // settings are made in turn, then the answer is given. staysOpen: the
    // box is to refuse the answer and stay open for the next step.
    BoxResponder& ExpectFormDialog(std::optional<std::string> caption,
                                   std::vector<ControlSetting> settings, Answer answer,
                                   bool staysOpen = false);

    // Never answer this window (a modeless main window that is not a box).
    void Ignore(HWND window);

    // Sends the dialog the command of a button (as a click does) and returns
    // when its handler has returned, the script answering what it opened.
    void RunCommand(HWND dialog, int id);

    const std::vector<SeenBox>& Seen() const { return m_seen; }
    const std::vector<std::string>& Failures() const { return m_failures; }
    size_t PendingSteps() const { return m_steps.size(); }

    // Success when every box matched and every scripted box was seen.
    ::testing::AssertionResult Done() const;

private:
    struct Step {
        BoxKind kind = BoxKind::MessageBox;
        std::optional<std::string> text;
        std::optional<std::string> caption;
        UINT type = kAnyType;
        Answer answer = Answer::Cancel;
        std::optional<std::string> choose;
        std::optional<std::string> pick;      // the item to select once in the folder `choose`
        std::optional<std::string> typed;     // other dialogs: the text for their edit field
        std::vector<ControlSetting> settings; // form dialogs: what is done before the answer
        bool staysOpen = false;
    };

    static LRESULT CALLBACK HookProc(int code, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    bool IsCandidate(HWND window) const;
    void Handle(HWND box);
    void Check(const Step& step, const SeenBox& seen);
    bool Apply(HWND box, Answer answer);
    void ApplySettings(HWND box, const Step& step);
    void AnswerFileDialog(HWND box, const Step& step);
    bool PickItem(HWND box, const std::string& item);
    void Dismiss(HWND box);
    void Fail(const std::string& what);

    HHOOK m_hook = nullptr;
    HWND m_window = nullptr;
    std::deque<Step> m_steps;
    std::vector<SeenBox> m_seen;
    std::vector<std::string> m_failures;
    std::vector<HWND> m_known; // windows handled or ignored
};

// What a message box, file dialog or other dialog shows, read in this process.
SeenBox InspectBox(HWND box);

// What a file dialog was asked for: its OPENFILENAME flags and its filter,
// as the names and patterns in turn.
struct FileDialogRequest {
    DWORD flags = 0;
    std::vector<std::string> filter;
};

// Records what each Explorer-style file dialog of this thread is handed, as
// its hook dialog receives the OPENFILENAME with WM_INITDIALOG: what the
// program asked of the dialog, on every platform.
class FileDialogSpy {
public:
    FileDialogSpy();
    ~FileDialogSpy();
    FileDialogSpy(const FileDialogSpy&) = delete;
    FileDialogSpy& operator=(const FileDialogSpy&) = delete;

    // Each dialog's request, in the order they opened.
    const std::vector<FileDialogRequest>& Requests() const { return m_requests; }

private:
    static LRESULT CALLBACK HookProc(int code, WPARAM wParam, LPARAM lParam);

    HHOOK m_hook = nullptr;
    std::vector<FileDialogRequest> m_requests;
};

} // namespace testing_support
