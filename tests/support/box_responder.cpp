/*
 * Answers the dialogs that tested code opens on the test's own thread, following a queue of
 * expected steps, and records what each one showed. A CBT hook notices a box being activated and
 * posts its handle to a message-only window; there Handle inspects the box, takes the front step,
 * compares the two, gives the answer and posts a check that the box went away. Steps are used in
 * the order they were added. Mismatches are only collected, and come out through Done or Failures.
 * The static callbacks find their object through a file-level pointer, so one responder at a time
 * gets the boxes. A separate spy with its own hook notes the flags and filter of file dialogs.
 */
#include "support/box_responder.h"

#include "support/window_text.h"

#include <commctrl.h>

#include <algorithm>
#include <cstring>
#include <sstream>

namespace testing_support {

namespace {

// A message box has its icon in the static 0x440 and its text in the static
// 0xFFFF; the Explorer-style file dialog shows its files in a list view
// inside the shell view lst2 (0x461).
constexpr int kMessageIconId = 0x440;
constexpr int kMessageTextId = 0xFFFF;
constexpr int kShellViewId = 0x461;
// The file dialogs' list of file types, cmb1.
constexpr int kFileTypesId = 0x470;

// Posted to the responder's window: check that an answered box has closed.
constexpr UINT kCheckClosed = WM_APP + 0x52;

// Posted to the responder's window: a box (lParam) was activated.
constexpr UINT kHandleBox = WM_APP + 0x51;

// The hook and window procedures are static and get no object pointer, so they look here for the
// responder. The one constructed last is in force.
BoxResponder* g_responder = nullptr;

const char* const kWindowClass = "QuenzarTestBoxResponder";

// GetDlgItem also finds hidden controls, so visibility is asked as well.
bool IsShownButton(HWND box, int id) {
    HWND button = GetDlgItem(box, id);
    return button != nullptr && IsWindowVisible(button);
}

// Works the MB_ type back from the visible buttons. The order of the tests matters: Yes and No are
// looked at before Cancel alone can mislead, and Abort before Retry, because an abort box has a
// Retry button too. A box showing Yes, No and Cancel gives MB_YESNOCANCEL; one without both OK and
// Cancel that passed the earlier tests counts as MB_OK.
UINT ButtonsOf(HWND box) {
    bool ok = IsShownButton(box, IDOK), cancel = IsShownButton(box, IDCANCEL);
    bool yes = IsShownButton(box, IDYES), no = IsShownButton(box, IDNO);
    bool retry = IsShownButton(box, IDRETRY), abort = IsShownButton(box, IDABORT);
    if (yes && no) {
        return cancel ? MB_YESNOCANCEL : MB_YESNO;
    }
    if (abort) {
        return MB_ABORTRETRYIGNORE;
    }
    if (retry) {
        return MB_RETRYCANCEL;
    }
    return ok && cancel ? MB_OKCANCEL : MB_OK;
}

// The icon shown by a message box of this process, as an MB_ICON... value.
UINT IconOf(HWND box) {
    struct Known {
        LPCSTR resource;
        UINT type;
    };
    static const Known known[] = {{IDI_HAND, MB_ICONHAND},
                                  {IDI_QUESTION, MB_ICONQUESTION},
                                  {IDI_EXCLAMATION, MB_ICONEXCLAMATION},
                                  {IDI_ASTERISK, MB_ICONASTERISK}};
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        LONG style = GetWindowLongA(child, GWL_STYLE);
        if (ClassName(child) != "Static" || (style & SS_TYPEMASK) != SS_ICON ||
            !IsWindowVisible(child)) {
            continue;
        }
        // The static gives back the icon's handle, not its resource name, so the table can only be
        // compared by handle.
        HICON icon = reinterpret_cast<HICON>(SendMessageA(child, STM_GETICON, 0, 0));
        for (const Known& k : known) {
            // LoadIcon with a null instance returns a shared handle for a system icon, the same at
            // each call, so equal handles mean the same icon.
            if (icon != nullptr && icon == LoadIconA(nullptr, k.resource)) {
                return k.type;
            }
        }
    }
    // No visible icon, or one that is not in the table.
    return 0;
}

// The first edit field of a dialog, or null.
HWND EditField(HWND box) {
    // Only direct children are walked, so the edit part inside a combo box is not found.
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (ClassName(child) == "Edit") {
            return child;
        }
    }
    return nullptr;
}

// A window's text whole, read as UTF-16, in the test program's code page.
std::string WideWindowText(HWND window) {
    // The length is used only to size the buffer, with one place more for the terminator; the
    // count that GetWindowTextW returns decides how much is converted.
    int length = GetWindowTextLengthW(window);
    std::wstring wide(static_cast<size_t>(length) + 1, L'\0');
    int copied = GetWindowTextW(window, wide.data(), length + 1);
    // The first call measures and the second converts. The count is passed explicitly, so no
    // terminator ends up in the result; an empty text gives 0 bytes and an empty string.
    // Characters the code page lacks come out as substitutes.
    int bytes = WideCharToMultiByte(CP_ACP, 0, wide.data(), copied, nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<size_t>(bytes), '\0');
    WideCharToMultiByte(CP_ACP, 0, wide.data(), copied, text.data(), bytes, nullptr, nullptr);
    return text;
}

// The reverse of WideWindowText. An empty text converts to 0 characters and so clears the window's
// text.
void SetWideWindowText(HWND window, const std::string& text) {
    int length =
        MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
    SetWindowTextW(window, wide.c_str());
}

// The controls of a dialog that have an id of their own, in the order of
// its template.
std::vector<SeenControl> ControlsOf(HWND box) {
    std::vector<SeenControl> controls;
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        int id = GetDlgCtrlID(child);
        // Static controls commonly share the id -1, which can come back as 0xFFFF from a 16-bit
        // template field. Such ids cannot tell controls apart, so they are left out.
        if (id == 0 || id == -1 || id == 0xFFFF) {
            continue;
        }
        SeenControl control;
        control.id = id;
        control.className = ClassName(child);
        control.text = WideWindowText(child);
        // These style bits mean a button type only for the class Button; for other classes the
        // same bits mean something else, hence the class test beside it. Radio buttons and
        // three-state boxes keep checked at -1.
        LONG type = GetWindowLongA(child, GWL_STYLE) & BS_TYPEMASK;
        if (control.className == "Button" && (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX)) {
            control.checked = static_cast<int>(SendMessageA(child, BM_GETCHECK, 0, 0));
        }
        control.enabled = IsWindowEnabled(child) != FALSE;
        controls.push_back(control);
    }
    return controls;
}

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// The one-line form used in failure messages. Dialogs that are neither message boxes nor file
// dialogs are told apart by their caption only.
std::string Describe(const SeenBox& box) {
    std::ostringstream out;
    out << BoxKindName(box.kind) << " caption " << Quoted(box.caption);
    if (box.kind == BoxKind::MessageBox) {
        out << " text " << Quoted(box.text);
    } else if (box.kind != BoxKind::OtherDialog) {
        out << " name " << Quoted(box.fileName);
    }
    return out.str();
}

} // namespace

const char* BoxKindName(BoxKind kind) {
    switch (kind) {
    case BoxKind::MessageBox:
        return "message box";
    case BoxKind::OpenDialog:
        return "open dialog";
    case BoxKind::SaveDialog:
        return "save dialog";
    case BoxKind::OtherDialog:
        break;
    }
    return "dialog";
}

// The kind is settled first and decides which fields are filled; the others keep their defaults. A
// file name field makes it a file dialog. Failing that, the message text and the icon control must
// both exist for a message box, since a static with the id 0xFFFF alone can occur in an ordinary
// dialog.
SeenBox InspectBox(HWND box) {
    SeenBox seen;
    seen.caption = WindowText(box);
    seen.owner = GetWindow(box, GW_OWNER);
    HWND text = GetDlgItem(box, kMessageTextId);
    if (HWND name = FileNameField(box)) {
        // The dialog names itself "Save As" or "Open" unless given a title.
        seen.kind = seen.caption.find("Save") != std::string::npos ? BoxKind::SaveDialog
                                                                   : BoxKind::OpenDialog;
        seen.fileName = WindowText(name);
        HWND types = GetDlgItem(box, kFileTypesId);
        int count = types != nullptr ? static_cast<int>(SendMessageA(types, CB_GETCOUNT, 0, 0)) : 0;
        for (int i = 0; i < count; ++i) {
            // The length leaves out the terminator, which the combo box writes into the place
            // std::string keeps behind its last character.
            std::string type(static_cast<size_t>(SendMessageA(types, CB_GETLBTEXTLEN, i, 0)), '\0');
            SendMessageA(types, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(type.data()));
            // Going through c_str() cuts the string at its first null, in case the reported length
            // was longer than the text.
            seen.filters.push_back(type.c_str());
        }
    } else if (text != nullptr && GetDlgItem(box, kMessageIconId) != nullptr) {
        seen.kind = BoxKind::MessageBox;
        seen.text = WindowText(text);
        seen.buttons = ButtonsOf(box);
        // Icon handles can be compared only within one process. For a foreign box kAnyType stands
        // for an icon that was not read.
        seen.icon = IsOwnWindow(box) ? IconOf(box) : kAnyType;
    } else {
        if (HWND field = EditField(box)) {
            seen.fieldText = WideWindowText(field);
        }
        seen.controls = ControlsOf(box);
        seen.style = GetWindowLongA(box, GWL_STYLE);
        HFONT font = reinterpret_cast<HFONT>(SendMessageA(box, WM_GETFONT, 0, 0));
        LOGFONTA logFont{};
        // A dialog that reports no font leaves the face empty and the size 0.
        if (font != nullptr && GetObjectA(font, sizeof logFont, &logFont) != 0) {
            seen.fontFace = logFont.lfFaceName;
            HDC dc = GetDC(box);
            // A negative lfHeight is the character height in pixels, a positive one the cell
            // height; the sign is dropped in both cases. At 96 pixels per inch a height of -11
            // gives 11 * 72 / 96 = 8.25, which MulDiv rounds to 8 points.
            seen.fontPoints = MulDiv(logFont.lfHeight < 0 ? -logFont.lfHeight : logFont.lfHeight,
                                     72, GetDeviceCaps(dc, LOGPIXELSY));
            ReleaseDC(box, dc);
        }
    }
    return seen;
}

// Sets up in an order the callbacks depend on: the window that receives the posts, the list of
// windows to leave alone, the global pointer, and the hook last, so that an activation finds the
// rest ready.
BoxResponder::BoxResponder() {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = kWindowClass;
    RegisterClassA(&windowClass); // fails harmlessly when already registered
    // A message-only window is never shown or activated. It belongs to this thread, so whichever
    // message loop runs here, a box's modal loop included, dispatches what is posted to it.
    m_window = CreateWindowA(kWindowClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                             GetModuleHandleA(nullptr), nullptr);
    // Windows already there are not boxes opened by the test.
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM self) -> BOOL {
            reinterpret_cast<BoxResponder*>(self)->m_known.push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(this));
    g_responder = this;
    m_hook = SetWindowsHookExA(WH_CBT, HookProc, nullptr, GetCurrentThreadId());
}

// The hook goes first, so that no activation posts to a window already destroyed. The global is
// cleared only if it still points here, since a responder made later may have taken it over.
BoxResponder::~BoxResponder() {
    UnhookWindowsHookEx(m_hook);
    DestroyWindow(m_window);
    if (g_responder == this) {
        g_responder = nullptr;
    }
}

// Appends one step; Handle takes them from the front, so the calls must follow the order in which
// the boxes will appear. Returning the responder lets the calls be chained.
BoxResponder& BoxResponder::ExpectMessageBox(std::optional<std::string> text,
                                             std::optional<std::string> caption, UINT type,
                                             Answer answer) {
    Step step;
    step.kind = BoxKind::MessageBox;
    step.text = std::move(text);
    step.caption = std::move(caption);
    step.type = type;
    step.answer = answer;
    m_steps.push_back(step);
    return *this;
}

// The initial name goes into the step's text, which Check compares with the name field when the
// step is for a file dialog.
BoxResponder& BoxResponder::ExpectFileDialog(BoxKind kind, std::optional<std::string> initialName,
                                             std::optional<std::string> choose) {
    Step step;
    step.kind = kind;
    step.text = std::move(initialName);
    step.choose = std::move(choose);
    m_steps.push_back(step);
    return *this;
}

// The text stays unset, so the name the dialog shows at first is not checked.
BoxResponder& BoxResponder::ExpectFilePick(BoxKind kind, std::string folder, std::string item) {
    Step step;
    step.kind = kind;
    step.choose = std::move(folder);
    step.pick = std::move(item);
    m_steps.push_back(step);
    return *this;
}

BoxResponder& BoxResponder::ExpectDialog(std::optional<std::string> caption, Answer answer) {
    Step step;
    step.kind = BoxKind::OtherDialog;
    step.caption = std::move(caption);
    step.answer = answer;
    m_steps.push_back(step);
    return *this;
}

// With staysOpen the same box needs a further step of its own. If its refusal opens a message box,
// that step comes in between: the edit dialog, the message box, then the edit dialog again.
BoxResponder& BoxResponder::ExpectEditDialog(std::optional<std::string> caption,
                                             std::optional<std::string> typed, Answer answer,
                                             bool staysOpen) {
    Step step;
    step.kind = BoxKind::OtherDialog;
    step.caption = std::move(caption);
    step.typed = std::move(typed);
    step.answer = answer;
    step.staysOpen = staysOpen;
    m_steps.push_back(step);
    return *this;
}

// Scripted like ExpectEditDialog, but its settings address controls by id, where the typed text
// goes to the first edit field found.
BoxResponder& BoxResponder::ExpectFormDialog(std::optional<std::string> caption,
                                             std::vector<ControlSetting> settings, Answer answer,
                                             bool staysOpen) {
    Step step;
    step.kind = BoxKind::OtherDialog;
    step.caption = std::move(caption);
    step.settings = std::move(settings);
    step.answer = answer;
    step.staysOpen = staysOpen;
    m_steps.push_back(step);
    return *this;
}

// Has to be called before the window is next activated, because the hook consults the list at that
// moment.
void BoxResponder::Ignore(HWND window) {
    m_known.push_back(window);
}

// Sent, not posted, so the handler has finished on return. Boxes it opens run their own loops,
// which dispatch the responder's messages meanwhile.
void BoxResponder::RunCommand(HWND dialog, int id) {
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

::testing::AssertionResult BoxResponder::Done() const {
    // Reads the state without changing it, so it can be asked midway and again at the end. A step
    // still in the queue counts as a failure, just as a recorded mismatch does.
    if (m_failures.empty() && m_steps.empty()) {
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult result = ::testing::AssertionFailure();
    for (const std::string& failure : m_failures) {
        result << failure << "\n";
    }
    for (const Step& step : m_steps) {
        result << "expected " << BoxKindName(step.kind) << " never appeared";
        if (step.text) {
            result << ": " << Quoted(*step.text);
        }
        result << "\n";
    }
    return result;
}

LRESULT CALLBACK BoxResponder::HookProc(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE && g_responder != nullptr) {
        HWND window = reinterpret_cast<HWND>(wParam);
        if (g_responder->IsCandidate(window)) {
            // Remembered before the post, so that activating the same box again, for instance when
            // a box above it closes, does not queue it a second time.
            g_responder->m_known.push_back(window);
            PostMessageA(g_responder->m_window, kHandleBox, 0, reinterpret_cast<LPARAM>(window));
        }
    }
    // For a CBT hook a nonzero result would forbid the activation, so the outcome is left to the
    // next hook.
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK BoxResponder::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND box = reinterpret_cast<HWND>(lParam);
    if (message == WM_TIMER) {
        // A dialog without WS_VISIBLE (About) is shown only once its modal
        // loop finds the queue empty; a timer comes after that.
        KillTimer(window, wParam);
        // From here the timer message is treated as the posted one, with the box taken from the
        // timer's id.
        message = kHandleBox;
        box = reinterpret_cast<HWND>(wParam);
    }
    if (message == kHandleBox && g_responder != nullptr) {
        if (IsWindow(box) && IsWindowVisible(box)) {
            g_responder->Handle(box);
        } else if (IsWindow(box)) {
            // The box's handle serves as the timer id, so several boxes can wait at once, each
            // with its own timer. It is tried again every 10 ms until it is visible; a box
            // destroyed in the meantime is dropped.
            SetTimer(window, reinterpret_cast<UINT_PTR>(box), 10, nullptr);
        }
        return 0;
    }
    if (message == kCheckClosed && g_responder != nullptr) {
        // Posted after the answer, so what the answer posted has run by now.
        if (IsWindow(box) && IsWindowVisible(box)) {
            // Answer::None without staysOpen ends here as well, since nothing was pressed to close
            // the box.
            g_responder->Fail("answer did not close the " + Describe(InspectBox(box)));
            g_responder->Dismiss(box);
        }
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

// A dialog window of this thread not seen before; windows that can be
// minimized are main windows, not boxes.
bool BoxResponder::IsCandidate(HWND window) const {
    if (std::find(m_known.begin(), m_known.end(), window) != m_known.end()) {
        return false;
    }
    // "#32770" is the window class of the system's dialogs, message boxes and file dialogs among
    // them.
    return ClassName(window) == "#32770" && !(GetWindowLongA(window, GWL_STYLE) & WS_MINIMIZEBOX);
}

void BoxResponder::Handle(HWND box) {
    SeenBox seen = InspectBox(box);
    m_seen.push_back(seen);
    // On a mismatch the step is not used up: if a message box appears where a save dialog is
    // expected, it is reported and dismissed, and the save dialog's step keeps waiting.
    if (m_steps.empty() || m_steps.front().kind != seen.kind) {
        Fail("unexpected " + Describe(seen) +
             (m_steps.empty() ? std::string()
                              : ", expected a " + std::string(BoxKindName(m_steps.front().kind))));
        Dismiss(box);
        return;
    }
    Step step = m_steps.front();
    // Taken off before the answer is given. The answer may open another box, whose modal loop
    // enters Handle again from inside this call and must find the next step in front. That is also
    // why the step was copied.
    m_steps.pop_front();
    // A mismatch is recorded but the box is answered all the same, so the program under test
    // carries on.
    Check(step, seen);
    // File dialogs have their own way of being answered and reopened; typed text, settings and
    // staysOpen play no part in them.
    if (seen.kind == BoxKind::OpenDialog || seen.kind == BoxKind::SaveDialog) {
        AnswerFileDialog(box, step);
        return;
    }
    if (step.typed) {
        if (HWND field = EditField(box)) {
            SetWideWindowText(field, *step.typed);
        } else {
            Fail("no edit field in the " + Describe(seen));
        }
    }
    ApplySettings(box, step);
    Apply(box, step.answer);
    if (!step.staysOpen) {
        PostMessageA(m_window, kCheckClosed, 0, reinterpret_cast<LPARAM>(box));
    } else if (IsWindow(box) && IsWindowVisible(box)) {
        // Still open, as it is to be: the next step answers it.
        PostMessageA(m_window, kHandleBox, 0, reinterpret_cast<LPARAM>(box));
    } else {
        Fail("the " + Describe(seen) + " closed, but was to stay open");
    }
}

// Each expectation is compared on its own, so one box can add several failures. An unset one is
// skipped.
void BoxResponder::Check(const Step& step, const SeenBox& seen) {
    if (step.kind == BoxKind::MessageBox && step.text && *step.text != seen.text) {
        Fail("message box text " + Quoted(seen.text) + ", expected " + Quoted(*step.text));
    }
    if (step.kind != BoxKind::MessageBox && step.kind != BoxKind::OtherDialog && step.text &&
        *step.text != seen.fileName) {
        Fail(std::string(BoxKindName(seen.kind)) + " shows the name " + Quoted(seen.fileName) +
             ", expected " + Quoted(*step.text));
    }
    if (step.caption && *step.caption != seen.caption) {
        Fail(std::string(BoxKindName(seen.kind)) + " caption " + Quoted(seen.caption) +
             ", expected " + Quoted(*step.caption));
    }
    if (step.kind == BoxKind::MessageBox && step.type != kAnyType) {
        // Other flags, such as the default button, are masked out and not compared. MB_YESNOCANCEL
        // | MB_ICONEXCLAMATION is 0x33, which splits into buttons 3 and icon 0x30.
        UINT buttons = step.type & MB_TYPEMASK, icon = step.type & MB_ICONMASK;
        if (buttons != seen.buttons || icon != seen.icon) {
            std::ostringstream out;
            out << "message box " << Quoted(seen.text) << " has buttons " << seen.buttons
                << " and icon 0x" << std::hex << seen.icon << ", expected buttons " << std::dec
                << buttons << " and icon 0x" << std::hex << icon;
            Fail(out.str());
        }
    }
}

// Gives the box its answer; true when that closed it at once (Close ends a
// box only through a command it posts).
bool BoxResponder::Apply(HWND box, Answer answer) {
    // Stays 0 for the answers that press no button; these are dealt with inside the switch.
    int id = 0;
    switch (answer) {
    case Answer::Ok:
        id = IDOK;
        break;
    case Answer::Yes:
        id = IDYES;
        break;
    case Answer::No:
        id = IDNO;
        break;
    case Answer::Cancel:
        id = IDCANCEL;
        break;
    case Answer::Escape: {
        HWND focus = GetFocus();
        MSG key{};
        // The key goes to the focused control if it lies in this box, because the dialog manager
        // first asks that control whether it wants the key for itself.
        key.hwnd = focus != nullptr && IsChild(box, focus) ? focus : box;
        key.message = WM_KEYDOWN;
        key.wParam = VK_ESCAPE;
        // A repeat count of 1 in the low word and scan code 1, the Escape key, above it.
        key.lParam = 0x00010001;
        IsDialogMessageA(box, &key);
        break;
    }
    case Answer::Close:
        SendMessageA(box, WM_SYSCOMMAND, SC_CLOSE, 0);
        break;
    case Answer::None:
        break;
    }
    if (id != 0) {
        HWND button = GetDlgItem(box, id);
        // A button the box does not show cannot be pressed. The false result makes Dismiss try its
        // next answer; Handle leaves it to the later check to report the box as open.
        if (button == nullptr || !IsWindowVisible(button)) {
            return false;
        }
        SendMessageA(box, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
    }
    // Hidden counts as closed: EndDialog hides a modal dialog at once, but the window is destroyed
    // only when its loop ends, which cannot happen while this call is running inside that loop.
    return !IsWindow(box) || !IsWindowVisible(box);
}

void BoxResponder::ApplySettings(HWND box, const Step& step) {
    for (const ControlSetting& setting : step.settings) {
        HWND control = GetDlgItem(box, setting.id);
        if (control == nullptr) {
            // A missing control is reported, and the remaining settings and the answer still
            // follow.
            Fail("no control " + std::to_string(setting.id) + " in the dialog " +
                 Quoted(WindowText(box)));
            continue;
        }
        if (setting.text) {
            SetWideWindowText(control, *setting.text);
        }
        if (setting.checked) {
            // Two clicks are enough even for a three-state box, which goes from checked through
            // indeterminate to unchecked. The limit also ends the loop for a box that refuses to
            // change, and the state is then read once more to report it.
            const WPARAM wanted = *setting.checked ? BST_CHECKED : BST_UNCHECKED;
            // A click, as the mouse gives it: the box hears of it as of any click.
            for (int i = 0;
                 i < 2 && static_cast<WPARAM>(SendMessageA(control, BM_GETCHECK, 0, 0)) != wanted;
                 ++i) {
                SendMessageA(control, BM_CLICK, 0, 0);
            }
            if (static_cast<WPARAM>(SendMessageA(control, BM_GETCHECK, 0, 0)) != wanted) {
                Fail("the check box " + Quoted(WindowText(control)) + " did not take its state");
            }
        }
    }
}

namespace {

// Presses the file dialog's OK (or Cancel) button as a click does.
void PressFileDialogButton(HWND box, int id) {
    SendMessageA(box, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(box, id)));
}

} // namespace

// Without a path the dialog is cancelled. With one, the path is typed and OK pressed; for a pick
// that path is a folder, the first OK moves the dialog there, and a second OK takes the item
// selected in its list.
void BoxResponder::AnswerFileDialog(HWND box, const Step& step) {
    if (step.choose) {
        SetWindowTextA(FileNameField(box), step.choose->c_str());
        PressFileDialogButton(box, IDOK);
        if (step.pick) {
            if (PickItem(box, *step.pick)) {
                PressFileDialogButton(box, IDOK);
            } else {
                Fail("no item " + Quoted(*step.pick) + " in the file dialog's list");
                // Cancelled, so that a failed pick does not leave the dialog open in the folder.
                PressFileDialogButton(box, IDCANCEL);
            }
        }
    } else {
        PressFileDialogButton(box, IDCANCEL);
    }
    // A dialog that stayed open (its file was refused) takes the next step.
    if (IsWindow(box) && IsWindowVisible(box)) {
        // If the script has no step left for it, Handle reports the dialog as unexpected and
        // dismisses it.
        PostMessageA(m_window, kHandleBox, 0, reinterpret_cast<LPARAM>(box));
    }
}

// Selects the item of that name in the Explorer-style dialog's file list, as
// a click on it does; false when the list shows no such item.
bool BoxResponder::PickItem(HWND box, const std::string& item) {
    HWND view = GetDlgItem(box, kShellViewId);
    // The list is a child of the shell view, not of the dialog, so it takes two lookups; either
    // may find nothing.
    HWND list = view != nullptr ? FindWindowExA(view, nullptr, "SysListView32", nullptr) : nullptr;
    if (list == nullptr) {
        return false;
    }
    LVFINDINFOA find{};
    // LVFI_STRING matches the whole name as the list shows it, not a beginning of it. The search
    // starts at -1, which is before the first item.
    find.flags = LVFI_STRING;
    find.psz = item.c_str();
    int index = static_cast<int>(SendMessageA(list, LVM_FINDITEMA, static_cast<WPARAM>(-1),
                                              reinterpret_cast<LPARAM>(&find)));
    if (index < 0) {
        return false;
    }
    LVITEMA state{};
    // The mask names the bits to change; the item's other state bits stay as they are.
    state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    state.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageA(list, LVM_SETITEMSTATE, static_cast<WPARAM>(index),
                 reinterpret_cast<LPARAM>(&state));
    return true;
}

// Closes a box nobody expected: Cancel, No or OK, whichever it has, else ends it.
void BoxResponder::Dismiss(HWND box) {
    // Apply returns false both when the button is missing and when pressing it did not close the
    // box, and either way the next answer is tried. A Yes/No box has no Cancel, so it gets No.
    for (Answer answer : {Answer::Cancel, Answer::No, Answer::Ok}) {
        if (Apply(box, answer)) {
            return;
        }
    }
    // The last resort, for a box that none of the three closed; its caller sees IDCANCEL.
    EndDialog(box, IDCANCEL);
}

// Only stores the message and raises no test failure itself, so a test has to look at Done or
// Failures to notice it.
void BoxResponder::Fail(const std::string& what) {
    m_failures.push_back(what);
}

namespace {

// Serves the spy's static hook as g_responder serves the responder's; the two work independently
// of each other.
FileDialogSpy* g_fileDialogSpy = nullptr;

} // namespace

FileDialogSpy::FileDialogSpy() {
    g_fileDialogSpy = this;
    // WM_INITDIALOG is sent, not posted, so a hook on sent messages is needed to see it; a hook on
    // the message queue would miss it.
    m_hook = SetWindowsHookExA(WH_CALLWNDPROC, HookProc, nullptr, GetCurrentThreadId());
}

// Takes down the hook before the pointer, and leaves the pointer alone if a later spy has taken it
// over.
FileDialogSpy::~FileDialogSpy() {
    UnhookWindowsHookEx(m_hook);
    if (g_fileDialogSpy == this) {
        g_fileDialogSpy = nullptr;
    }
}

// The hook dialog of an Explorer-style file dialog is a child dialog of the
// file dialog, and its WM_INITDIALOG carries the OPENFILENAME.
LRESULT CALLBACK FileDialogSpy::HookProc(int code, WPARAM wParam, LPARAM lParam) {
    const auto* call = reinterpret_cast<const CWPSTRUCT*>(lParam);
    // The hook code is tested first, because lParam is to be read as a CWPSTRUCT only for
    // HC_ACTION. The rest narrows it to a child dialog whose parent has a file name field.
    if (code == HC_ACTION && g_fileDialogSpy != nullptr && call->message == WM_INITDIALOG &&
        call->lParam != 0 && (GetWindowLongA(call->hwnd, GWL_STYLE) & WS_CHILD) != 0 &&
        FileNameField(GetParent(call->hwnd)) != nullptr) {
        const auto* ofn = reinterpret_cast<const OPENFILENAMEA*>(call->lParam);
        // A structure of another size, or one without a hook procedure, is not recorded.
        if (ofn->lStructSize == sizeof(OPENFILENAMEA) && ofn->lpfnHook != nullptr) {
            FileDialogRequest request;
            request.flags = ofn->Flags;
            // The filter is a run of null-terminated strings closed by an empty one. For
            // "Lists\0*.qzr\0\0" the first step is 5 + 1 characters on, to "*.qzr", and the next
            // lands on the closing null, leaving two entries. A null filter gives none. The
            // strings are copied, so they outlive the dialog's buffer.
            for (const char* p = ofn->lpstrFilter; p != nullptr && *p != '\0';
                 p += std::strlen(p) + 1) {
                request.filter.push_back(p);
            }
            g_fileDialogSpy->m_requests.push_back(request);
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

} // namespace testing_support
