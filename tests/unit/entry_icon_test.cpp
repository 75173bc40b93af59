// The icon each kind of entry gets, found as a Run finds what the entry
// starts, at the size asked for: a program's own, the same for the program
// with arguments; a document's type icon; a folder's; a shortcut its
// target's with the arrow; a link its scheme's; a warning sign for an entry
// that names nothing. Compared by the pixels they draw.
#include "launcher/entry_icon.h"

#include "platform/com_apartment.h"
#include "platform/shell_links.h"
#include "support/pixels.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace testing_support;

namespace {

const DWORD kBackground = 0x00FFFFFF;

// What the icon (and its overlay) draws at nSize pixels on white.
std::vector<DWORD> Drawn(const EntryIcon& icon, int nSize) {
    return DrawnPixels(nSize, nSize, kBackground, [&](HDC dc) {
        DrawIconEx(dc, 0, 0, icon.icon.get(), nSize, nSize, 0, nullptr, DI_NORMAL);
        if (icon.overlay != nullptr) {
            DrawIconEx(dc, 0, 0, icon.overlay.get(), nSize, nSize, 0, nullptr, DI_NORMAL);
        }
    });
}

int WidthOf(HICON hIcon) {
    ICONINFO info{};
    if (!GetIconInfo(hIcon, &info)) {
        return 0;
    }
    BITMAP bitmap{};
    GetObjectA(info.hbmColor != nullptr ? info.hbmColor : info.hbmMask, sizeof bitmap, &bitmap);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    return bitmap.bmWidth;
}

class EntryIcons : public ::testing::Test {
protected:
    void SetUp() override {
        WriteTestFile(m_document, "to do\r\n");
        CreateDirectoryA(m_folder.c_str(), nullptr);
        platform::ShellLinkFields fields;
        fields.target = m_program;
        DWORD dwError = 0;
        ASSERT_TRUE(platform::SaveShellLink(m_shortcut.c_str(), fields, dwError)) << dwError;
    }

    EntryIcon Find(const std::string& entry, int nSize = 16) {
        return FindEntryIcon(entry.c_str(), nSize, m_memo);
    }

    platform::CComApartment m_com;
    TempDir m_dir;
    CIconMemo m_memo;
    const std::string m_program = ProgramFile("quenzar.exe");
    const std::string m_document = m_dir.File("todo.txt");
    const std::string m_folder = m_dir.File("projects");
    const std::string m_shortcut = m_dir.File("quenzar.lnk");
};

TEST_F(EntryIcons, EachKindOfEntryGetsItsItemsIcon) {
    struct Row {
        const char* name;
        std::string entry;
        IconKind kind;
        bool bOverlay;
    };
    const Row rows[] = {
        {"a program with icons of its own", m_program, IconKind::Program, false},
        {"a document", m_document, IconKind::Document, false},
        {"a folder", m_folder, IconKind::Folder, false},
        {"a shortcut", m_shortcut, IconKind::Shortcut, true},
        {"a link", "https://mail.example.com/", IconKind::Link, false},
        {"a program that is not there", m_dir.File("gone.exe"), IconKind::Missing, false},
        {"a document that is not there", m_dir.File("gone.txt"), IconKind::Missing, false},
        {"a name for nothing", "no such thing", IconKind::Missing, false},
        {"an empty entry", "", IconKind::Missing, false},
        {"a very long entry", "c:\\" + std::string(32000, 'l') + ".exe", IconKind::Missing, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EntryIcon icon = Find(row.entry);
        EXPECT_EQ(icon.kind, row.kind);
        EXPECT_NE(icon.icon, nullptr);
        EXPECT_EQ(icon.overlay != nullptr, row.bOverlay);
    }
}

// The program's, the folder's and the missing entry's icons differ from one
// another, and the document's from the folder's and the missing one's.
TEST_F(EntryIcons, TheKindsAreToldApartAtAGlance) {
    const std::vector<DWORD> program = Drawn(Find(m_program), 16);
    const std::vector<DWORD> document = Drawn(Find(m_document), 16);
    const std::vector<DWORD> folder = Drawn(Find(m_folder), 16);
    const std::vector<DWORD> missing = Drawn(Find(m_dir.File("gone.exe")), 16);
    EXPECT_NE(program, folder);
    EXPECT_NE(program, missing);
    EXPECT_NE(folder, missing);
    EXPECT_NE(document, folder);
    EXPECT_NE(document, missing);
    // The shortcut shows its target's icon under the arrow.
    EXPECT_NE(Drawn(Find(m_shortcut), 16), program);
    EntryIcon shortcut = Find(m_shortcut);
    shortcut.overlay = nullptr;
    EXPECT_EQ(Drawn(shortcut, 16), program);
}

// A program with arguments shows the program it starts, found as the start
// finds it, quoted or by its bare name; entries of one program share one
// icon; a program without icons of its own shows the system's for such.
TEST_F(EntryIcons, AProgramWithArgumentsShowsTheProgramItStarts) {
    EntryIcon alone = Find(m_program);
    for (const std::string& entry :
         {"\"" + m_program + "\" /run c:\\lists\\work.qzr", m_program + " --profile work"}) {
        SCOPED_TRACE(entry);
        EntryIcon withArguments = Find(entry);
        EXPECT_EQ(withArguments.kind, IconKind::Program);
        EXPECT_EQ(withArguments.icon, alone.icon) << "kept once for the program";
    }
    EntryIcon bare = Find("notepad.exe c:\\docs\\todo.txt");
    EXPECT_EQ(bare.kind, IconKind::Program);
    EXPECT_EQ(Drawn(bare, 16), Drawn(Find(WindowsFile("notepad.exe")), 16));
    EntryIcon noIcons = Find(ProgramFile("recorder.exe"));
    EXPECT_EQ(noIcons.kind, IconKind::Program);
    EXPECT_NE(Drawn(noIcons, 16), Drawn(alone, 16));
}

// Items the shell shows with the icon of one place share one icon, made once:
// documents of a type, plain folders; items of other types do not.
TEST_F(EntryIcons, ItemsOfOneTypeShareOneIcon) {
    const std::string otherDocument = m_dir.File("later.txt");
    const std::string otherFolder = m_dir.File("archive");
    WriteTestFile(otherDocument, "later\r\n");
    CreateDirectoryA(otherFolder.c_str(), nullptr);
    EntryIcon document = Find(m_document);
    EntryIcon folder = Find(m_folder);
    EXPECT_EQ(Find(otherDocument).icon, document.icon);
    EXPECT_EQ(Find(otherFolder).icon, folder.icon);
    EXPECT_NE(document.icon, folder.icon);
    // At another size, another icon.
    EXPECT_NE(Find(otherDocument, 32).icon, document.icon);
}

// Each icon has exactly the size asked for, so a row at any display scale
// draws it sharp rather than stretched.
TEST_F(EntryIcons, IconsHaveTheSizeAskedFor) {
    for (int nSize : {16, 20, 24, 32}) {
        SCOPED_TRACE(std::to_string(nSize) + " pixels");
        for (const std::string& entry :
             {m_program, m_document, m_folder, m_shortcut, m_dir.File("gone.exe")}) {
            SCOPED_TRACE(entry);
            EntryIcon icon = Find(entry, nSize);
            ASSERT_NE(icon.icon, nullptr);
            EXPECT_EQ(WidthOf(icon.icon.get()), nSize);
            if (icon.overlay != nullptr) {
                EXPECT_EQ(WidthOf(icon.overlay.get()), nSize);
            }
        }
    }
}

} // namespace
