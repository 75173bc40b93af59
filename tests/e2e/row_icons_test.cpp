// The rows of the real program, read from the screen: each begins with the
// icon of its entry's item, told apart at a glance (a program with icons of
// its own, a document, a folder, a file that is not there); after a Run a
// row that did not start looks otherwise than before, until the list is
// loaded again.
#include "e2e/launch_fixture.h"
#include "support/pixels.h"

#include <algorithm>

namespace testing_support {
namespace {

class RowIcons : public LaunchFixture {
protected:
    HWND ListWindow() const { return m_program.Control(IDC_PROGRAMS); }
    int RowHeight() const {
        return static_cast<int>(SendMessageW(ListWindow(), LB_GETITEMHEIGHT, 0, 0));
    }

    // The screen's pixels of row i, from its left edge, this wide (the
    // whole row for 0).
    std::vector<DWORD> RowPixels(int i, int width = 0) const {
        RECT client{};
        GetClientRect(ListWindow(), &client);
        POINT origin{0, 0};
        ClientToScreen(ListWindow(), &origin);
        const int height = RowHeight();
        return ScreenPixels({origin.x, origin.y + i * height,
                             origin.x + (width > 0 ? width : client.right),
                             origin.y + (i + 1) * height});
    }
    // Where a row's icon is: its start, the icon and the gaps about it.
    std::vector<DWORD> IconPart(int i) const { return RowPixels(i, RowHeight() + 4); }

    // Waits until the rows' icon parts stay as they are for a while (every
    // icon has come and is drawn); false when they keep changing.
    bool WaitUntilIconsSettle(int nRows) const {
        return WaitUntilPixelsSettle([&] {
            std::vector<DWORD> parts;
            for (int i = 0; i < nRows; ++i) {
                std::vector<DWORD> part = IconPart(i);
                parts.insert(parts.end(), part.begin(), part.end());
            }
            return parts;
        });
    }

    void ShowProgramInFront() const {
        SetForegroundWindow(m_program.Window());
        ASSERT_TRUE(WaitUntilPainted(m_program.Window(), 5000));
        ASSERT_TRUE(WaitUntilPainted(ListWindow(), 5000));
    }
};

TEST_F(RowIcons, EachRowBeginsWithTheIconOfItsItem) {
    const std::string document = m_dir.File("todo.txt");
    WriteTestFile(document, "to do\r\n");
    const std::string folder = m_dir.File("projects");
    CreateDirectoryA(folder.c_str(), nullptr);
    // The program itself, which has icons of its own.
    StartWith({m_app, document, folder, m_dir.File("gone.exe")});
    ASSERT_NO_FATAL_FAILURE(ShowProgramInFront());
    ASSERT_TRUE(WaitUntilIconsSettle(4)) << "the rows kept changing";

    const std::vector<DWORD> program = IconPart(0);
    const std::vector<DWORD> documentIcon = IconPart(1);
    const std::vector<DWORD> folderIcon = IconPart(2);
    const std::vector<DWORD> missing = IconPart(3);
    EXPECT_NE(program, folderIcon);
    EXPECT_NE(program, missing);
    EXPECT_NE(folderIcon, missing);
    EXPECT_NE(documentIcon, folderIcon);
    EXPECT_NE(documentIcon, missing);

    // The program's row shows the program's own icon, at its size.
    const int size = GetSystemMetrics(SM_CXSMICON);
    HICON icon = nullptr;
    UINT id = 0;
    ASSERT_EQ(PrivateExtractIconsA(m_app.c_str(), 0, size, size, &icon, &id, 1, 0), 1u);
    EXPECT_GE(BestIconMatch(program, RowHeight() + 4, RowHeight(), icon, size), 0.95);
    DestroyIcon(icon);
    QuitCleanly();
}

TEST_F(RowIcons, ARowThatDidNotStartLooksOtherwiseAfterTheRunUntilTheListIsLoaded) {
    const std::vector<std::string> entries = {RecorderEntry("started"), m_dir.File("gone.exe")};
    StartWith(entries);
    ASSERT_NO_FATAL_FAILURE(ShowProgramInFront());
    ASSERT_TRUE(WaitUntilIconsSettle(2));
    const std::vector<DWORD> startedBefore = RowPixels(0);
    const std::vector<DWORD> failedBefore = RowPixels(1);

    PressRun();
    // Nothing selected, and the balloon of the failed start gone (at a key).
    SendMessageW(ListWindow(), LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    ASSERT_TRUE(m_program.PressKey(VK_SHIFT));
    ASSERT_TRUE(WaitUntilPainted(ListWindow(), 5000));
    Sleep(200);
    const std::vector<DWORD> failedAfter = RowPixels(1);
    EXPECT_NE(failedAfter, failedBefore) << "the row that did not start shows nothing of it";
    EXPECT_NE(RowPixels(0), startedBefore) << "the row that started shows nothing of it";
    EXPECT_NE(failedAfter, RowPixels(0)) << "did not start looks like started";

    // Loaded again through Open: the rows are as before the Run.
    m_program.PressButton(IDC_OPEN);
    HWND dialog = m_program.WaitForBox();
    ASSERT_NE(dialog, nullptr);
    HWND field = FileNameField(dialog);
    ASSERT_NE(field, nullptr) << "not a file dialog: " << WindowText(dialog);
    const std::wstring path = ToWide(m_dir.File("list.qzr"));
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()), SMTO_NORMAL,
                        10000, &ignored);
    m_program.AnswerBox(dialog, IDOK);
    for (int i = 0; i < 500 && IsWindow(dialog) && IsWindowVisible(dialog); ++i) {
        Sleep(10);
    }
    ASSERT_NO_FATAL_FAILURE(ShowProgramInFront());
    ASSERT_TRUE(WaitUntilIconsSettle(2));
    EXPECT_EQ(RowPixels(1), failedBefore) << "the mark stayed after the load";
    EXPECT_EQ(RowPixels(0), startedBefore);
    QuitCleanly();
}

} // namespace
} // namespace testing_support
