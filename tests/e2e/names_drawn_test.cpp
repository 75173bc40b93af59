// Names in any script are drawn in the real program's list: with the
// system's font links set as Windows sets them, two entries that differ only
// in their Chinese (or Japanese, Korean, Cyrillic, Greek) characters are drawn
// differently, read from the screen row by row once the rows' icons have
// come. Empty boxes would draw alike.
#include "resource.h"
#include "support/pixels.h"
#include "support/process_driver.h"
#include "support/program_files.h"
#include "support/registry_overrides.h"
#include "support/saved_win_ini.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace testing_support {
namespace {

// The pixels of row i of the list box on screen, across its client area.
std::vector<DWORD> RowPixels(HWND list, int i) {
    RECT client{};
    GetClientRect(list, &client);
    POINT origin{0, 0};
    ClientToScreen(list, &origin);
    const int height = static_cast<int>(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
    return ScreenPixels(
        {origin.x, origin.y + i * height, origin.x + client.right, origin.y + (i + 1) * height});
}

// The number of pixels that are not the row's background (its first pixel).
size_t InkOf(const std::vector<DWORD>& row) {
    size_t ink = 0;
    for (DWORD pixel : row) {
        ink += pixel != row.front() ? 1 : 0;
    }
    return ink;
}

TEST(NamesDrawn, EntriesThatDifferOnlyInOneScriptAreDrawnDifferently) {
    LinkedFonts links; // read by the program when it starts
    SavedFile settings{SettingsFilePath()};
    SavedWinIni winIni;
    SavedListFileType listFileType;
    TempDir dir;
    struct Pair {
        const char* script;
        std::string first, second;
        bool drawnAlike;
    };
    const Pair kPairs[] = {
        {"the same name twice (the comparison itself)", "c:\\Tools\\same.exe",
         "c:\\Tools\\same.exe", true},
        {"Chinese", "c:\\文件\\报告 甲.txt", "c:\\文件\\报告 乙.txt", false},
        {"Japanese", "c:\\文書\\エディタ.txt", "c:\\文書\\カメラ.txt", false},
        {"Korean", "c:\\문서\\편집기.txt", "c:\\문서\\사진기.txt", false},
        {"Cyrillic", "c:\\Документы\\Жук.txt", "c:\\Документы\\Щит.txt", false},
        {"Greek", "c:\\Έγγραφα\\Ωμέγα.txt", "c:\\Έγγραφα\\Σίγμα.txt", false},
    };
    std::string bytes;
    for (const Pair& pair : kPairs) {
        bytes += pair.first + "\n" + pair.second + "\n";
    }
    const std::string list = dir.File("names.qzr");
    WriteTestFile(list, bytes);

    ProcessDriver program;
    ASSERT_TRUE(program.Start(QuenzarPath(), "\"" + list + "\""));
    ASSERT_NE(program.WaitForWindow(), nullptr);
    SetForegroundWindow(program.Window());
    HWND listBox = program.Control(IDC_PROGRAMS);
    ASSERT_TRUE(WaitUntilPainted(program.Window(), 5000));
    ASSERT_TRUE(WaitUntilPainted(listBox, 5000));
    // Each row's icon comes on its own: rows are compared once all are drawn.
    ASSERT_TRUE(WaitUntilPixelsSettle([&] {
        RECT client{};
        GetClientRect(listBox, &client);
        POINT origin{0, 0};
        ClientToScreen(listBox, &origin);
        return ScreenPixels(
            {origin.x, origin.y, origin.x + client.right, origin.y + client.bottom});
    })) << "the rows kept changing";

    for (size_t i = 0; i < std::size(kPairs); ++i) {
        SCOPED_TRACE(kPairs[i].script);
        const std::vector<DWORD> first = RowPixels(listBox, static_cast<int>(2 * i));
        const std::vector<DWORD> second = RowPixels(listBox, static_cast<int>(2 * i + 1));
        EXPECT_GT(InkOf(first), 0u) << "nothing drawn";
        EXPECT_EQ(first == second, kPairs[i].drawnAlike);
    }
    program.PressButton(IDCANCEL);
    DWORD exitCode = 1;
    ASSERT_TRUE(program.WaitForExit(exitCode));
    EXPECT_EQ(exitCode, 0u);
}

} // namespace
} // namespace testing_support
