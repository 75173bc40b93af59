// Scrolling benchmark: a list of 1,200 entries of real items (programs with
// icons of their own, programs with arguments, documents, folders, shortcuts
// and missing files, each a file of its own) in the real main dialog,
// scrolled a screen at a time with Page Down to its end and with Page Up
// back, while another thread probes the dialog with WM_NULL all along. For
// each screen it times, from the key on, the rows drawn (a placeholder for
// each icon not known yet) and the rows in view showing their icons. Prints
// the medians and the longest of both, for screens of rows never shown and
// shown before, and the longest answer to a probe (goal: a screen of rows
// with their icons and every answer within 100 ms). It never fails: it only
// prints figures.
#include "app/launcher_app.h"
#include "dialog/launcher_dlg.h"
#include "resource.h"
#include "bench_app.h"
#include "bench_items.h"
#include "bench_probe.h"
#include "bench_rows.h"
#include "bench_timing.h"
#include "support/dialog_state.h"
#include "support/test_paths.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

using namespace testing_support;

namespace {

CLauncherApp theApp;

constexpr int kEntries = 1200;

struct Screens {
    std::vector<double> drawn; // from the key to the rows drawn
    std::vector<double> shown; // from the key to the rows in view with their icons
    int nLate = 0;             // screens whose icons did not come within 30 s
};

// Presses the key on the list until the selection moves no further, timing
// each screen the list scrolls to; with pDialog, until its rows in view show
// their icons too.
Screens ScrollThrough(HWND list, WPARAM key, CLauncherDlg* pDialog) {
    Screens screens;
    for (;;) {
        const LRESULT nTop = SendMessageA(list, LB_GETTOPINDEX, 0, 0);
        const LRESULT nSelected = SendMessageA(list, LB_GETCURSEL, 0, 0);
        double start = bench::Now();
        SendMessageA(list, WM_KEYDOWN, key, 0);
        SendMessageA(list, WM_KEYUP, key, 0);
        UpdateWindow(list);
        double drawn = bench::Now() - start;
        if (SendMessageA(list, LB_GETCURSEL, 0, 0) == nSelected) {
            break; // at the end
        }
        if (SendMessageA(list, LB_GETTOPINDEX, 0, 0) == nTop) {
            continue; // the selection went to the screen's other end
        }
        screens.drawn.push_back(drawn);
        if (pDialog == nullptr) {
            continue;
        }
        if (testing_support::PumpUntilRowIconsShown(*pDialog)) {
            screens.shown.push_back(bench::Now() - start);
        } else {
            ++screens.nLate;
        }
    }
    return screens;
}

// The limit of drawing a screen: a bare list box of the same place, font
// and strings, paged through to its end and back with the same keys.
std::pair<Screens, Screens> BareListBoxScroll(HWND list, const CLaunchList& entries) {
    RECT rc{};
    GetWindowRect(list, &rc);
    HWND parent = GetParent(list);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rc), 2);
    HWND bare = CreateWindowExA(
        WS_EX_CLIENTEDGE, "LISTBOX", "",
        WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, rc.left, rc.top,
        rc.right - rc.left, rc.bottom - rc.top, parent, nullptr, nullptr, nullptr);
    SendMessageA(bare, WM_SETFONT, SendMessageA(list, WM_GETFONT, 0, 0), FALSE);
    SetWindowPos(bare, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    for (int i = 0; i < entries.GetCount(); ++i) {
        SendMessageA(bare, LB_ADDSTRING, 0,
                     reinterpret_cast<LPARAM>(entries.GetEntry(i).strText.GetString()));
    }
    SendMessageA(bare, LB_SETCURSEL, 0, 0);
    UpdateWindow(bare);
    Screens down = ScrollThrough(bare, VK_NEXT, nullptr);
    Screens up = ScrollThrough(bare, VK_PRIOR, nullptr);
    DestroyWindow(bare);
    return {down, up};
}

double Longest(const std::vector<double>& values) {
    return values.empty() ? -1.0 : *std::max_element(values.begin(), values.end());
}

void PrintScreens(const char* what, const Screens& screens, const Screens& bare) {
    std::printf("  %s: %zu screens\n", what, screens.drawn.size());
    std::printf("    rows drawn             median %6.1f ms, longest %6.1f ms\n",
                bench::Median(screens.drawn), Longest(screens.drawn));
    std::printf("    rows with their icons  median %6.1f ms, longest %6.1f ms%s\n",
                bench::Median(screens.shown), Longest(screens.shown),
                screens.nLate > 0 ? " (some screens never showed them)" : "");
    std::printf("    bare list box, drawn   median %6.1f ms, longest %6.1f ms\n",
                bench::Median(bare.drawn), Longest(bare.drawn));
}

} // namespace

int main() {
    CLauncherDlg& dlg = bench::StartDialog(theApp);
    TempDir dir;
    const std::string listPath = bench::MakeListOfEveryKind(dir.Path(), kEntries);
    dlg.LoadList(listPath.c_str());
    HWND list = GetDlgItem(dlg.m_hWnd, IDC_PROGRAMS);
    SetFocus(list);
    SendMessageA(list, LB_SETCURSEL, 0, 0);
    UpdateWindow(dlg.m_hWnd);
    testing_support::PumpUntilRowIconsShown(dlg);
    Screens down, up;
    double longestProbe = 0;
    int probes = 0, unanswered = 0;
    {
        bench::Prober prober(dlg.m_hWnd);
        down = ScrollThrough(list, VK_NEXT, &dlg);
        up = ScrollThrough(list, VK_PRIOR, &dlg);
        longestProbe = prober.LongestMs();
        probes = prober.Probes();
        unanswered = prober.Unanswered();
    }

    const auto [bareDown, bareUp] = BareListBoxScroll(list, dlg.LaunchList());

    RECT rcClient{};
    GetClientRect(list, &rcClient);
    const LRESULT nRowHeight = SendMessageA(list, LB_GETITEMHEIGHT, 0, 0);
    std::printf("scrolling a list of %d entries a screen at a time (%ld rows of %ld pixels)\n",
                kEntries, nRowHeight > 0 ? rcClient.bottom / static_cast<long>(nRowHeight) : 0L,
                static_cast<long>(nRowHeight));
    PrintScreens("Page Down, rows never shown", down, bareDown);
    PrintScreens("Page Up, rows shown before", up, bareUp);
    std::printf("  longest answer to a probe while scrolling: %.1f ms (%d probes, %d unanswered)\n",
                longestProbe, probes, unanswered);
    std::printf("  goal: each screen with its icons, and each answer, within 100 ms\n");
    return 0;
}
