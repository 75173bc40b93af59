// The rows of the real dialog's list: each begins with its entry's icon (a
// placeholder until the icon is found off the window's thread), shows a
// turned-off entry greyed, and after a Run what the Run did with its entry,
// in the row, its tooltip and what a screen reader reads. The list box stays
// a list box whose strings are the entries.
#include <gtest/gtest.h>

#include <windows.h>

#include <oleacc.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/display_scale.h"
#include "resource.h"
#include "support/dialog_state.h"
#include "support/environment_variable.h"
#include "support/key_input.h"
#include "support/pixels.h"
#include "support/recorder_log.h"
#include "support/test_paths.h"
#include "support/window_text.h"
#include "ui/list_fixture.h"

using namespace testing_support;

namespace {

// The pixels of a rectangle of the list, 0x00RRGGBB, top row first.
struct Area {
    int width = 0;
    int height = 0;
    std::vector<DWORD> pixels;
    bool operator==(const Area& other) const { return pixels == other.pixels; }
    bool operator!=(const Area& other) const { return !(*this == other); }
};

class ListRows : public ListCommandTest {
protected:
    void SetUp() override {
        SetEnvironmentVariableA(kRecorderLogVariable, m_dir.File("recorder.log").c_str());
        m_dlg.m_run.SetOptions(StartOptions());
    }
    void TearDown() override {
        SetEnvironmentVariableA(kRecorderLogVariable, nullptr);
        m_dlg.m_run.SetOptions(StartOptions());
        // A balloon or tooltip left up closes, so the next test starts clean.
        MoveMouseTo({0, 0});
        m_dlg.GetDlgItem(IDC_PROGRAMS).SendMessage(WM_SETFOCUS);
        PressKey(VK_SHIFT);
    }

    HWND ListWindow() const { return List().m_hWnd; }
    int RowHeight() const {
        return static_cast<int>(::SendMessageA(ListWindow(), LB_GETITEMHEIGHT, 0, 0));
    }
    int IconSize() const { return platform::SmallIconSize(platform::WindowDpi(ListWindow())); }
    int Gap() const { return platform::ScaleToDpi(3, platform::WindowDpi(ListWindow())); }

    // Part of row i as the list draws it now, through the dialog's own
    // drawing (the rows of the top of the list).
    Area RowPart(int i, int left, int width) const {
        RECT client;
        GetClientRect(ListWindow(), &client);
        const int nRowHeight = RowHeight();
        std::vector<DWORD> all = DrawnPixels(client.right, client.bottom, 0, [&](HDC dc) {
            SendMessageA(ListWindow(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
        });
        Area area;
        area.width = width;
        area.height = nRowHeight;
        for (int y = i * nRowHeight; y < (i + 1) * nRowHeight; ++y) {
            for (int x = left; x < left + width; ++x) {
                area.pixels.push_back(all[static_cast<size_t>(y * client.right + x)]);
            }
        }
        return area;
    }
    int RowWidth() const {
        RECT client;
        GetClientRect(ListWindow(), &client);
        return client.right;
    }
    Area Row(int i) const { return RowPart(i, 0, RowWidth()); }
    // Where a row's icon is, and where its mark.
    Area IconOf(int i) const { return RowPart(i, Gap(), IconSize()); }
    Area MarkOf(int i) const { return RowPart(i, RowWidth() - Gap() - IconSize(), IconSize()); }

    // Pumps until every row in view has its icon; false when the time ran out.
    bool PumpUntilIconsCame(DWORD maxMs = 20000) { return PumpUntilRowIconsShown(m_dlg, maxMs); }

    // Runs the list as it stands and returns once the dialog shows its end.
    void RunList() {
        m_responder.RunCommand(m_dlg.m_hWnd, IDOK);
        EXPECT_FALSE(PumpUntilRunEnds(m_dlg).quitSeen);
        ASSERT_FALSE(m_dlg.IsRunning());
    }

    EntryOutcome OutcomeOf(int i) const { return m_dlg.LaunchList().GetEntry(i).outcome; }

    std::string Recorder(const std::string& tag) const {
        return ProgramFile("recorder.exe") + " " + tag + ".exe";
    }

    // Turns entry i off as the list file's ";" line does, on the entry itself.
    void TurnOff(int i) {
        const_cast<CLaunchEntry&>(m_dlg.LaunchList().GetEntry(i)).bTurnedOff = TRUE;
        InvalidateRect(ListWindow(), nullptr, TRUE);
    }

    // The text of the row tooltip on the screen, once the pointer has rested
    // on row i; empty when none shows.
    std::string TipOfRow(int i) {
        // Away first, until no tip shows.
        MoveMouseTo({0, 0});
        for (int waited = 0; waited < 3000 && AnyTipShown(); waited += 50) {
            PumpMessages(20, 50);
        }
        POINT at = EntryPoint(i);
        MoveMouseTo({at.x - 2, at.y});
        MoveMouseTo(at);
        for (int waited = 0; waited < 3000; waited += 50) {
            PumpMessages(20, 50);
            for (HWND tip : Tooltips()) {
                if (IsWindowVisible(tip)) {
                    return WindowText(tip);
                }
            }
        }
        return {};
    }

    bool AnyTipShown() const {
        std::vector<HWND> tips = Tooltips();
        return std::any_of(tips.begin(), tips.end(), [](HWND tip) { return IsWindowVisible(tip); });
    }

    // The tooltips of the list (not the balloon of the dialog).
    std::vector<HWND> Tooltips() const {
        std::vector<HWND> tips;
        EnumThreadWindows(
            GetCurrentThreadId(),
            [](HWND window, LPARAM param) -> BOOL {
                auto* pTips = reinterpret_cast<std::vector<HWND>*>(param);
                if (ClassName(window) == "tooltips_class32" &&
                    (GetWindowLongA(window, GWL_STYLE) & TTS_BALLOON) == 0) {
                    pTips->push_back(window);
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&tips));
        return tips;
    }
};

// Every pixel of the area is grey (no colour of its own).
bool AllGrey(const Area& area) {
    return std::all_of(area.pixels.begin(), area.pixels.end(), [](DWORD pixel) {
        int r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
        return std::abs(r - g) <= 2 && std::abs(g - b) <= 2;
    });
}

bool HasColour(const Area& area, COLORREF colour) {
    const DWORD wanted = (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
    return std::find(area.pixels.begin(), area.pixels.end(), wanted) != area.pixels.end();
}

// The share of the area's pixels of this colour.
double ShareOf(const Area& area, COLORREF colour) {
    const DWORD wanted = (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
    return static_cast<double>(std::count(area.pixels.begin(), area.pixels.end(), wanted)) /
           static_cast<double>(area.pixels.size());
}

TEST_F(ListRows, TheListStaysAListBoxWhoseStringsAreTheEntries) {
    const LONG lStyle = GetWindowLongA(ListWindow(), GWL_STYLE);
    EXPECT_EQ(lStyle & (LBS_OWNERDRAWFIXED | LBS_HASSTRINGS), LBS_OWNERDRAWFIXED | LBS_HASSTRINGS);
    EXPECT_EQ(GetDlgCtrlID(ListWindow()), IDC_PROGRAMS);
    const std::string longEntry = "c:\\" + std::string(9990, 'x') + "\\工具 Жук.exe";
    const Entries entries = {"c:\\tools\\alpha.exe", longEntry, "c:\\docs\\todo.txt",
                             "notepad.exe c:\\docs\\x.txt"};
    Start(entries, 0);
    EXPECT_EQ(ListBoxEntries(ListWindow()), entries) << "read as another program reads them";
    char szText[64] = "";
    ASSERT_EQ(SendMessageA(ListWindow(), LB_GETTEXT, 2, reinterpret_cast<LPARAM>(szText)), 16);
    EXPECT_STREQ(szText, "c:\\docs\\todo.txt");
    // Type-ahead reads the strings: "n" goes to the entry that begins so.
    FocusOnList();
    PressKey('N');
    EXPECT_EQ(List().GetCurSel(), 3);
    PressKey(VK_HOME);
    EXPECT_EQ(List().GetCurSel(), 0);
}

// The rows are as tall as the small icon of the display scale, or the
// text; a row is drawn at once with a plain placeholder, and again with its
// icon once that is found.
TEST_F(ListRows, ARowIsDrawnAtOnceAndAgainWithItsIconWhenItComes) {
    EXPECT_GE(RowHeight(), IconSize());
    // A program of a new path, whose icon nothing has looked up yet.
    const std::string program = m_dir.File("fresh.exe");
    ASSERT_TRUE(CopyFileA(ProgramFile("quenzar.exe").c_str(), program.c_str(), FALSE));
    ASSERT_TRUE(BringToFront(m_dlg.m_hWnd));
    Start({program}, -1);
    UpdateWindow(ListWindow());
    RECT rcRow;
    ASSERT_NE(List().GetItemRect(0, &rcRow), LB_ERR);
    POINT origin = {rcRow.left + Gap(), rcRow.top + (RowHeight() - IconSize()) / 2};
    ClientToScreen(ListWindow(), &origin);
    const RECT rcIcon = {origin.x, origin.y, origin.x + IconSize(), origin.y + IconSize()};
    const std::vector<DWORD> placeholder = ScreenPixels(rcIcon);
    ASSERT_TRUE(PumpUntilIconsCame());
    const std::vector<DWORD> drawn = ScreenPixels(rcIcon);
    EXPECT_NE(drawn, placeholder) << "the icon was not drawn once it came";
    HICON hIcon = nullptr;
    UINT nId = 0;
    ASSERT_EQ(PrivateExtractIconsA(program.c_str(), 0, IconSize(), IconSize(), &hIcon, &nId, 1, 0),
              1u);
    EXPECT_GE(BestIconMatch(drawn, IconSize(), IconSize(), hIcon, IconSize()), 0.95)
        << "the row does not show the program's own icon at the size of the scale";
    DestroyIcon(hIcon);
}

// A turned-off entry is drawn greyed, text and icon, and without the ";"
// its list box string begins with.
TEST_F(ListRows, ATurnedOffEntryIsGreyedAndShownWithoutItsMark) {
    const std::string program = ProgramFile("quenzar.exe");
    Start({program, program, ";" + program}, -1);
    TurnOff(1);
    TurnOff(2);
    ASSERT_TRUE(PumpUntilIconsCame());
    const Area on = Row(0);
    const Area off = Row(1);
    EXPECT_NE(on, off);
    EXPECT_EQ(Row(2), off) << "the list file's mark is drawn";
    EXPECT_FALSE(AllGrey(IconOf(0))) << "the program's icon has colours";
    EXPECT_TRUE(AllGrey(IconOf(1))) << "the icon of a turned-off entry is not greyed";
    const Area text = RowPart(1, Gap() + IconSize() + Gap(), RowWidth() / 2);
    EXPECT_TRUE(HasColour(RowPart(0, Gap() + IconSize() + Gap(), RowWidth() / 2),
                          GetSysColor(COLOR_WINDOWTEXT)));
    EXPECT_FALSE(HasColour(text, GetSysColor(COLOR_WINDOWTEXT))) << "the text is not greyed";
    EXPECT_TRUE(HasColour(text, GetSysColor(COLOR_GRAYTEXT)));
    // Selected, it is drawn in the selection's colours, and still greyed.
    List().SetCurSel(0);
    const Area selectedOn = IconOf(0);
    List().SetCurSel(1);
    EXPECT_GT(ShareOf(Row(1), GetSysColor(COLOR_HIGHLIGHT)), 0.5);
    EXPECT_NE(IconOf(1), selectedOn);
    EXPECT_FALSE(HasColour(RowPart(1, Gap() + IconSize() + Gap(), RowWidth() / 2),
                           GetSysColor(COLOR_HIGHLIGHTTEXT)))
        << "the text of a selected turned-off entry is not greyed";
}

// After a Run each row shows what the Run did with its entry: one that
// started, one that did not, one left out as running. The mark belongs to
// the entry and moves with it; loading the list takes every mark away.
TEST_F(ListRows, AfterARunEachRowShowsWhatTheRunDidUntilTheListIsLoaded) {
    const std::string missing = m_dir.File("missing.exe");
    const Entries entries = {Recorder("first"), missing, Recorder("second")};
    const std::string listFile = m_dir.File("marks.qzr");
    WriteTestFile(listFile, entries[0] + "\n" + entries[1] + "\n" + entries[2] + "\n");
    ASSERT_TRUE(m_dlg.LoadList(listFile.c_str()));
    ASSERT_TRUE(PumpUntilIconsCame());
    const std::vector<Area> before = {Row(0), Row(1), Row(2)};
    const Area plainMark = MarkOf(1);

    RunList();
    EXPECT_EQ(OutcomeOf(0), EntryOutcome::Started);
    EXPECT_EQ(OutcomeOf(1), EntryOutcome::NotStarted);
    EXPECT_EQ(m_dlg.LaunchList().GetEntry(1).nOutcomeValue, 2u);
    EXPECT_EQ(OutcomeOf(2), EntryOutcome::Started);
    List().SetCurSel(-1);
    EXPECT_NE(MarkOf(1), plainMark) << "the row that did not start shows nothing of it";
    EXPECT_NE(MarkOf(0), plainMark);
    EXPECT_NE(MarkOf(1), MarkOf(0)) << "did not start looks like started";
    EXPECT_EQ(MarkOf(2), MarkOf(0));
    EXPECT_NE(Row(1), before[1]);

    // The mark moves with its entry, by a move command or by a drag.
    m_dlg.MoveEntry(1, 2);
    EXPECT_EQ(OutcomeOf(2), EntryOutcome::NotStarted);
    EXPECT_EQ(OutcomeOf(1), EntryOutcome::Started);
    m_dlg.MoveEntry(2, 0);
    EXPECT_EQ(OutcomeOf(0), EntryOutcome::NotStarted);
    List().SetCurSel(-1);
    const Area failedMark = MarkOf(0);
    EXPECT_NE(failedMark, plainMark);

    // The next Run starts from no marks; a load takes them all away.
    ASSERT_TRUE(m_dlg.LoadList(listFile.c_str()));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(OutcomeOf(i), EntryOutcome::None);
        EXPECT_EQ(Row(i), before[static_cast<size_t>(i)]) << "row " << i << " after the load";
    }
}

// A Run that is stopped leaves its entries after the start under way not
// reached, each row saying so; one left out as running says that.
TEST_F(ListRows, AStoppedRunLeavesTheRestNotReached) {
    Start({Recorder("one"), Recorder("two"), Recorder("three")}, -1);
    StartOptions paused;
    paused.run.dwPauseMs = 20000;
    m_dlg.m_run.SetOptions(paused);
    m_responder.RunCommand(m_dlg.m_hWnd, IDOK);
    for (int waited = 0; waited < 20000 && OutcomeOf(0) == EntryOutcome::None; waited += 20) {
        PumpMessages(10, 20);
    }
    ASSERT_EQ(OutcomeOf(0), EntryOutcome::Started) << "the first start was not shown meanwhile";
    m_dlg.m_run.Stop(FALSE);
    PumpUntilRunEnds(m_dlg);
    EXPECT_EQ(OutcomeOf(1), EntryOutcome::NotReached);
    EXPECT_EQ(OutcomeOf(2), EntryOutcome::NotReached);
    EXPECT_NE(MarkOf(1), MarkOf(0));
    EXPECT_EQ(MarkOf(2), MarkOf(1));

    // Left out as running, with /skiprunning: the recorder that this
    // process keeps running is the program of the entry.
    PROCESS_INFORMATION process{};
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    std::string commandLine = "\"" + ProgramFile("recorder.exe") + "\" kept.exe";
    {
        ScopedEnvironmentVariable stay(kRecorderStayVariable, "60000");
        ASSERT_TRUE(CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr,
                                   nullptr, &startup, &process));
    }
    StartOptions skipping;
    skipping.run.bSkipRunning = TRUE;
    m_dlg.m_run.SetOptions(skipping);
    Start({Recorder("left out")}, -1);
    RunList();
    EXPECT_EQ(OutcomeOf(0), EntryOutcome::SkippedRunning);
    TerminateProcess(process.hProcess, 0);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
}

// The row's tooltip says why an entry did not start, and shows the whole of
// a path the list is too narrow for.
TEST_F(ListRows, TheTooltipTellsWhyAndShowsAPathTheRowCuts) {
    const std::string shortPath = "c:\\qz-gone.exe";
    const std::string longPath =
        m_dir.File(std::string(40, 'd') + "\\" + std::string(40, 'e') + "\\tool.exe");
    Start({shortPath, longPath}, -1);
    EXPECT_EQ(TipOfRow(0), "") << "a row shown whole, before any Run, has nothing to tell";
    RunList();
    List().SetCurSel(-1);
    ASSERT_TRUE(BringToFront(m_dlg.m_hWnd));
    // The balloon of the Run's failed starts goes at the next key.
    PressKey(VK_SHIFT);
    const std::string tip = TipOfRow(0);
    EXPECT_EQ(tip.rfind("Did not start: ", 0), 0u) << tip;
    EXPECT_EQ(tip.find(shortPath), std::string::npos) << "a path the row shows whole is repeated";
    const std::string longTip = TipOfRow(1);
    EXPECT_EQ(longTip.rfind(longPath + "\n", 0), 0u) << longTip;
    EXPECT_NE(longTip.find("Did not start: "), std::string::npos) << longTip;
}

// What a screen reader reads: each row's text, what its icon shows and
// what the last Run did with it, while the list box stays the system's.
TEST_F(ListRows, AScreenReaderReadsTheTextTheIconAndTheStateOfEachRow) {
    const std::string program = Recorder("read");
    const std::string missing = m_dir.File("missing.exe");
    const std::string folder = m_dir.Path();
    Start({program, missing}, -1);
    RunList();
    m_dlg.m_launchList.Insert(-1, folder.c_str());
    TurnOff(2);
    ASSERT_TRUE(PumpUntilIconsCame());
    // As a screen reader asks for it (oleacc, loaded here as the program loads it).
    using ObjectFromWindow = HRESULT(WINAPI*)(HWND, DWORD, REFIID, void**);
    auto pfnObjectFromWindow = reinterpret_cast<ObjectFromWindow>(reinterpret_cast<void*>(
        GetProcAddress(LoadLibraryA("oleacc.dll"), "AccessibleObjectFromWindow")));
    ASSERT_NE(pfnObjectFromWindow, nullptr);
    IAccessible* pAccessible = nullptr;
    ASSERT_EQ(pfnObjectFromWindow(ListWindow(), static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                  reinterpret_cast<void**>(&pAccessible)),
              S_OK);
    ASSERT_NE(pAccessible, nullptr);
    long nCount = 0;
    EXPECT_EQ(pAccessible->get_accChildCount(&nCount), S_OK);
    EXPECT_EQ(nCount, 3);
    auto nameOf = [&](long nChild) {
        VARIANT child;
        child.vt = VT_I4;
        child.lVal = nChild;
        BSTR name = nullptr;
        std::string text;
        if (pAccessible->get_accName(child, &name) == S_OK && name != nullptr) {
            int nBytes = WideCharToMultiByte(CP_ACP, 0, name, -1, nullptr, 0, nullptr, nullptr);
            text.resize(static_cast<size_t>(nBytes > 0 ? nBytes - 1 : 0));
            WideCharToMultiByte(CP_ACP, 0, name, -1, &text[0], nBytes, nullptr, nullptr);
            SysFreeString(name);
        }
        return text;
    };
    EXPECT_EQ(nameOf(1), program + ", program. Started by the last Run.");
    const std::string failed = nameOf(2);
    EXPECT_EQ(failed.rfind(missing + ", not found. Did not start: ", 0), 0u) << failed;
    EXPECT_EQ(nameOf(3), folder + ", folder. Turned off: a Run leaves it out.");
    VARIANT child;
    child.vt = VT_I4;
    child.lVal = 2;
    VARIANT role;
    EXPECT_EQ(pAccessible->get_accRole(child, &role), S_OK);
    EXPECT_EQ(role.lVal, ROLE_SYSTEM_LISTITEM);
    pAccessible->Release();
}

} // namespace
