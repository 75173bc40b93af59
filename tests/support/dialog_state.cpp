/*
 * Reads the dialog's list twice over, from the list box and from the launch list, so that one
 * snapshot stands for both, and dispatches this thread's messages while a test waits. ListOf feeds
 * the DialogState built from a dialog, and two of those compare a command's before and after. The
 * pump functions keep the dialog's handlers running between checks of its state.
 */
#include "support/dialog_state.h"

#include "support/launch_entries.h"
#include "support/window_text.h"

#include <gtest/gtest.h>

#include <utility>

namespace testing_support {

Entries ListOf(const CLauncherDlg& dlg) {
    Entries shown = ListBoxEntries(dlg.ProgramList().m_hWnd);
    Entries held = LinesOf(dlg.LaunchList());
    // EXPECT records a mismatch and goes on, as a function that returns a value cannot use ASSERT;
    // the caller still gets the box's lines.
    EXPECT_EQ(shown, held) << "the list box does not show the launch list as it is";
    return shown;
}

void SetList(CLauncherDlg& dlg, const Entries& entries, int modified) {
    // A failed load leaves this function at once, with the modified flag untouched.
    ASSERT_TRUE(dlg.m_launchList.Load(EntriesOfLines(entries)));
    dlg.m_bModified = modified;
}

DialogState::DialogState(const CLauncherDlg& dlg)
    : entries(ListOf(dlg)), fileName(dlg.m_strFileName.str()), modified(dlg.m_bModified) {}

DialogState::DialogState(Entries e, std::string name, int flag)
    : entries(std::move(e)), fileName(std::move(name)), modified(flag) {}

bool DialogState::operator==(const DialogState& other) const {
    return entries == other.entries && fileName == other.fileName && modified == other.modified;
}

void PrintTo(const DialogState& state, std::ostream* out) {
    const size_t kShown = 8;
    *out << state.entries.size() << " entries {";
    for (size_t i = 0; i < state.entries.size() && i < kShown; ++i) {
        *out << "\"" << state.entries[i].substr(0, 40) << "\" ";
    }
    if (state.entries.size() > kShown) {
        *out << "... ";
    }
    *out << "} name \"" << state.fileName << "\" modified " << state.modified;
}

namespace {

bool RowIconsShown(CLauncherDlg& dlg) {
    HWND hList = dlg.m_launchList.Box().m_hWnd;
    const int nTop = static_cast<int>(::SendMessageA(hList, LB_GETTOPINDEX, 0, 0));
    const int nCount = static_cast<int>(::SendMessageA(hList, LB_GETCOUNT, 0, 0));
    RECT rcClient{};
    ::GetClientRect(hList, &rcClient);
    // Starts at the first row in view and stops at the first one wholly below the client area, so
    // a row cut off at the bottom still needs its icon. An empty list skips the loop and depends
    // on the paint check alone.
    for (int i = nTop; i < nCount; ++i) {
        RECT rcRow{};
        if (::SendMessageA(hList, LB_GETITEMRECT, static_cast<WPARAM>(i),
                           reinterpret_cast<LPARAM>(&rcRow)) == LB_ERR ||
            rcRow.top >= rcClient.bottom) {
            break;
        }
        if (dlg.m_launchList.LookOf(i).pIcon == nullptr) {
            return false;
        }
    }
    return !::GetUpdateRect(hList, nullptr, FALSE);
}

} // namespace

bool PumpUntilRowIconsShown(CLauncherDlg& dlg, DWORD maxMs) {
    for (const DWORD dwStart = ::GetTickCount();;) {
        MSG msg;
        while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
        if (RowIconsShown(dlg)) {
            return true;
        }
        if (::GetTickCount() - dwStart > maxMs) {
            return false;
        }
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 1, QS_ALLINPUT);
    }
}

PumpResult PumpUntilRunEnds(const CLauncherDlg& dlg, DWORD maxMs) {
    PumpResult result;
    // A later pump that sees no quit must not wipe out one seen earlier, so just the results with
    // a quit are kept.
    auto take = [&result](const PumpResult& pumped) {
        if (pumped.quitSeen) {
            result = pumped;
        }
    };
    DWORD start = GetTickCount();
    while (dlg.IsRunning() && GetTickCount() - start < maxMs) {
        // Short pumps, 20 ms at most, let the loop look at IsRunning again soon.
        take(PumpMessages(1, 20));
    }
    take(PumpMessages());
    return result;
}

std::optional<int> PostedQuit() {
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            return static_cast<int>(msg.wParam);
        }
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
    return std::nullopt;
}

} // namespace testing_support
