// CFile and CStdioFile on real files: raw bytes, and text written with CR LF
// line ends.
#include "support/test_paths.h"
#include "framework/cstdiofile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_support::Hex;

struct TextCase {
    const char* name;
    // Handed over through c_str(), so a zero inside the text would end it early; none of the cases
    // has one.
    std::string text;
    std::string bytes;
};

TEST(CStdioFile, WriteStringTurnsEachLineFeedIntoCrLf) {
    const TextCase cases[] = {
        {"two lines", "a\nb\n", "a\r\nb\r\n"},
        {"empty lines", "\n\n", "\r\n\r\n"},
        {"no line end", "abc", "abc"},
        {"a CR of its own is written as it is", "a\rb\n", "a\rb\r\n"},
        {"text beyond the write buffer", std::string(70000, 'w') + "\n" + std::string(70000, 'v'),
         std::string(70000, 'w') + "\r\n" + std::string(70000, 'v')},
    };
    testing_support::TempDir dir;
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case writes to this same path, so modeCreate has to cut away the previous case's
        // bytes, or the 3 bytes of "abc" would be followed by leftovers.
        std::string path = dir.File("text.txt");
        {
            CStdioFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
            file.WriteString(c.text.c_str());
            file.Close();
        }
        std::string bytes = testing_support::ReadExistingFile(path);
        // Compared inside EXPECT_TRUE, so a failure prints the Hex text and not both strings; the
        // longest case has 70000 + 2 + 70000 = 140002 bytes.
        EXPECT_TRUE(bytes == c.bytes) << Hex(bytes);
    }
}

TEST(CStdioFile, DestructorWritesWhatIsStillBuffered) {
    testing_support::TempDir dir;
    std::string path = dir.File("text.txt");
    {
        // Close is left out on purpose: the end of this scope runs the destructor, and the file is
        // read only after that.
        CStdioFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
        file.WriteString("kept\n");
    }
    EXPECT_EQ(testing_support::ReadExistingFile(path), "kept\r\n");
}

TEST(CFile, WritesAndReadsBytesWithoutTranslation) {
    testing_support::TempDir dir;
    std::string path = dir.File("raw.bin");
    // The explicit length carries the string past its embedded zero. It counts the eight
    // characters written here and the literal's own closing zero.
    const std::string bytes("a\nb\r\n\x1A\0z", 9);
    {
        CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
        file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
        file.Flush();
        EXPECT_EQ(file.GetLength(), bytes.size());
        EXPECT_EQ(file.GetFilePath(), path.c_str());
        file.Close();
    }
    EXPECT_TRUE(testing_support::ReadExistingFile(path) == bytes);
    CFile file(path.c_str(), CFile::modeRead);
    char buffer[32];
    // The buffer's 32 bytes hold all 9, so one read takes everything and the next, at the end of
    // the file, must return 0.
    UINT got = file.Read(buffer, sizeof buffer);
    EXPECT_TRUE(std::string(buffer, got) == bytes);
    EXPECT_EQ(file.Read(buffer, sizeof buffer), 0u);
}

TEST(CFile, CreateCutsAnExistingFileToNothing) {
    testing_support::TempDir dir;
    std::string path = dir.File("old.txt");
    testing_support::WriteTestFile(path, "old contents\n");
    {
        CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
        // Asked before anything is written, so the length shows what opening alone did to the old
        // contents.
        EXPECT_EQ(file.GetLength(), 0u);
    }
    EXPECT_EQ(testing_support::ReadExistingFile(path), "");
}

} // namespace
