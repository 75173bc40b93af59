// Launch-list benchmark: load and save of a 100,000-entry list (entries of
// 40 to 120 characters) through the real main dialog, median of 5, next to
// their limits: the same strings added to a bare list box with redraw off
// (load into an empty list, as a list opened from the shell loads; a load in
// place of a list of as many, next to a bare owner-drawn list box emptied
// and filled), and one write of the same bytes (save, timed from the file
// chosen on, as Save as goes on once its file dialog has returned). Prints
// the figures and the ratios (goal: at most 1.5 each), how many rows had
// their icons looked up and when the rows in view showed them, and Save as
// with its file dialog beside the dialog alone. It never fails: it only
// prints figures.
#include "app/launcher_app.h"
#include "dialog/launcher_dlg.h"
#include "listfile/atomic_save.h"
#include "resource.h"
#include "bench_app.h"
#include "bench_rows.h"
#include "bench_timing.h"
#include "support/box_responder.h"
#include "support/dialog_state.h"
#include "support/launch_entries.h"
#include "support/test_paths.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

using namespace testing_support;

namespace {

CLauncherApp theApp;

constexpr int kRuns = 5;
constexpr int kEntries = 100000;

std::vector<std::string> MakeEntries() {
    std::vector<std::string> entries;
    unsigned state = 12345;
    for (int i = 0; i < kEntries; ++i) {
        state = state * 1103515245u + 12345u;
        size_t length = 40 + (state >> 16) % 81;
        std::string entry = "c:\\programs\\" + std::to_string(i) + "\\";
        entry += std::string(length - entry.size() - 4, static_cast<char>('a' + i % 26)) + ".exe";
        entries.push_back(entry);
    }
    return entries;
}

void AddStrings(HWND list, const std::vector<std::string>& entries) {
    for (const std::string& entry : entries) {
        SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.c_str()));
    }
}

// The limit of a load: the strings into a bare list box, redraw off. With
// bReplace, the list box is owner-drawn and holds as many strings before, and
// the limit is that of emptying and filling it (an owner-drawn list box tells
// its dialog of every string it lets go).
double BareListBoxFill(const std::vector<std::string>& entries, bool bReplace = false) {
    const DWORD style = bReplace ? LBS_OWNERDRAWFIXED | LBS_HASSTRINGS : 0;
    HWND list = CreateWindowA("LISTBOX", "",
                              WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOINTEGRALHEIGHT | style, 0,
                              0, 300, 200, theApp.m_pMainWnd->m_hWnd, nullptr, nullptr, nullptr);
    if (bReplace) {
        SendMessageA(list, WM_SETREDRAW, FALSE, 0);
        AddStrings(list, entries);
        SendMessageA(list, WM_SETREDRAW, TRUE, 0);
        UpdateWindow(list);
    }
    double start = bench::Now();
    SendMessageA(list, WM_SETREDRAW, FALSE, 0);
    if (bReplace) {
        SendMessageA(list, LB_RESETCONTENT, 0, 0);
    }
    SendMessageA(list, LB_INITSTORAGE, entries.size(), 0);
    AddStrings(list, entries);
    SendMessageA(list, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list, nullptr, TRUE);
    UpdateWindow(list);
    double elapsed = bench::Now() - start;
    DestroyWindow(list);
    return elapsed;
}

// The limit of a save: the file's bytes in one write.
double OneWrite(const std::string& path, const std::string& bytes) {
    double start = bench::Now();
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    FlushFileBuffers(file);
    CloseHandle(file);
    return bench::Now() - start;
}

void PrintRow(const char* what, double ours, double limit) {
    std::printf("  %-34s %8.1f ms, limit %8.1f ms, ratio %5.2f (goal: at most 1.5)\n", what, ours,
                limit, limit > 0 ? ours / limit : 0.0);
}

} // namespace

int main() {
    CLauncherDlg& dlg = bench::StartDialog(theApp);

    TempDir dir;
    const std::vector<std::string> entries = MakeEntries();
    std::string bytes;
    for (const std::string& entry : entries) {
        bytes += entry + "\n";
    }
    const std::string listPath = dir.File("bench.qzr");
    WriteFileBytes(listPath, bytes);

    const CLaunchList listEntries = testing_support::LaunchListOf(entries);
    std::vector<double> load, bare, iconsShown, reload, bareReplace;
    std::vector<double> saveTo, save, dialogOnly, write, fileLayer;
    size_t nRowsDrawn = 0;
    for (int run = 0; run < kRuns; ++run) {
        // Into an empty list, as a list file opened from the shell loads.
        dlg.m_launchList.Clear();
        UpdateWindow(dlg.m_hWnd);
        testing_support::PumpUntilRowIconsShown(dlg);
        double start = 0;
        {
            bench::DrawnRows drawn(dlg.m_hWnd);
            start = bench::Now();
            dlg.LoadList(listPath.c_str());
            UpdateWindow(dlg.m_hWnd);
            load.push_back(bench::Now() - start);
            nRowsDrawn = std::max(nRowsDrawn, drawn.Distinct());
        }
        if (testing_support::PumpUntilRowIconsShown(dlg)) {
            iconsShown.push_back(bench::Now() - start);
        }
        bare.push_back(BareListBoxFill(entries));

        // In place of a list of as many.
        start = bench::Now();
        dlg.LoadList(listPath.c_str());
        UpdateWindow(dlg.m_hWnd);
        reload.push_back(bench::Now() - start);
        bareReplace.push_back(BareListBoxFill(entries, true));

        // What Save as does once its file is chosen.
        std::string savePath = dir.File("saved" + std::to_string(run) + ".qzr");
        start = bench::Now();
        dlg.SaveListTo(savePath.c_str());
        saveTo.push_back(bench::Now() - start);
        if (ReadFileBytes(savePath) != bytes) {
            std::printf("  run %d: the saved file differs from the list\n", run + 1);
        }

        // Save as through its dialog, and the dialog alone (cancelled).
        savePath = dir.File("dialog" + std::to_string(run) + ".qzr");
        BoxResponder responder;
        responder.Ignore(dlg.m_hWnd);
        responder.ExpectFileDialog(BoxKind::SaveDialog, std::nullopt, savePath);
        start = bench::Now();
        responder.RunCommand(dlg.m_hWnd, IDC_SAVEAS);
        save.push_back(bench::Now() - start);
        responder.ExpectFileDialog(BoxKind::SaveDialog, std::nullopt, std::nullopt);
        start = bench::Now();
        responder.RunCommand(dlg.m_hWnd, IDC_SAVEAS);
        dialogOnly.push_back(bench::Now() - start);
        if (ReadFileBytes(savePath) != bytes) {
            std::printf("  run %d: the saved file differs from the list\n", run + 1);
        }
        write.push_back(OneWrite(dir.File("plain.qzr"), bytes));
        start = bench::Now();
        SaveListFile(dir.File("layer.qzr").c_str(), listEntries);
        fileLayer.push_back(bench::Now() - start);
    }

    std::printf("launch list of %d entries (%zu bytes), median of %d runs\n", kEntries,
                bytes.size(), kRuns);
    PrintRow("load (into an empty list)", bench::Median(load), bench::Median(bare));
    std::printf("  %-34s %8zu of %d (icons looked up for these alone)\n", "rows drawn by the load",
                nRowsDrawn, kEntries);
    std::printf("  %-34s %8.1f ms after the load began (%zu of %d runs)\n",
                "icons of the rows in view shown", bench::Median(iconsShown), iconsShown.size(),
                kRuns);
    PrintRow("load in place of as many entries", bench::Median(reload), bench::Median(bareReplace));
    PrintRow("save (Save as, file dialog excluded)", bench::Median(saveTo), bench::Median(write));
    PrintRow("save, file layer alone", bench::Median(fileLayer), bench::Median(write));
    std::printf("  %-34s %8.1f ms (the file dialog alone: %.1f ms)\n",
                "save (Save as, file dialog included)", bench::Median(save),
                bench::Median(dialogOnly));
    return 0;
}
