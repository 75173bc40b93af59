// Where the tests find the program and the system's files, and small helpers
// for real files: a fresh directory per test, whole-file reads and writes.
#pragma once

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

namespace testing_support {

// The directory of the running test program, where quenzar.exe and
// recorder.exe are built beside it (no trailing backslash).
std::string ProgramDirectory();

// The full path of a file in the program directory, e.g. "quenzar.exe".
std::string ProgramFile(const std::string& name);

// The Windows directory, where WIN.INI and QNZAR.INI live (no trailing backslash).
std::string WindowsDirectory();

// The full path of a file in the Windows directory.
std::string WindowsFile(const std::string& name);

// The whole file as bytes; false when it cannot be read.
bool ReadFileBytes(const std::string& path, std::string& bytes);

// The whole file as bytes, or an empty string when it cannot be read.
std::string ReadFileBytes(const std::string& path);

// Creates or replaces the file with exactly these bytes.
bool WriteFileBytes(const std::string& path, const std::string& bytes);

// Strict forms for tests that check bytes: a file that cannot be read or
// written fails the running test.
std::string ReadExistingFile(const std::string& path);
void WriteTestFile(const std::string& path, const std::string& bytes);

// The directory's entries other than "." and "..".
std::vector<std::string> ListDirectory(const std::string& dir);

// Bytes of a code page as text of this program's code page (UTF-8), and
// text of it as UTF-16, through the system's own conversion.
std::string FromCodePage(const std::string& bytes, UINT codePage);
std::wstring ToWide(const std::string& text);

// The text with A to Z lowered and every other byte as it was, as the
// program lowers paths it takes in and WIN.INI openers.
std::string AsciiLowered(std::string text);

// "61 0A 0A" for failure messages (the first 64 bytes).
std::string Hex(const std::string& bytes);

bool FileExists(const std::string& path);

// The small drive the test run maps for full-disk tests ("Q:", a file system
// of about 1 MB, named by QUENZAR_SMALL_DRIVE), or "" when there is none.
std::string SmallDrive();

// Deletes a file, or a directory with all it holds; nothing when absent.
void DeletePath(const std::string& path);

// A fresh, empty directory under the temporary directory, removed with all it
// holds when the object goes. Its name carries the name of the running test.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return m_path; }
    // The full path of a file in the directory.
    std::string File(const std::string& name) const { return m_path + "\\" + name; }

private:
    std::string m_path;
};

// A file or directory (the full-disk filler, what a test puts on the small
// drive) deleted with all it holds when the object goes, whatever the
// outcome of the test that made it.
class ScopedPath {
public:
    explicit ScopedPath(std::string path) : m_path(std::move(path)) {}
    ~ScopedPath() { DeletePath(m_path); }
    ScopedPath(const ScopedPath&) = delete;
    ScopedPath& operator=(const ScopedPath&) = delete;

    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

// Keeps a file of the Windows directory (WIN.INI, QNZAR.INI) as it is now and
// puts it back when the object goes, so every test leaves the prefix as it found it.
class SavedFile {
public:
    explicit SavedFile(std::string path);
    ~SavedFile();
    SavedFile(const SavedFile&) = delete;
    SavedFile& operator=(const SavedFile&) = delete;

private:
    std::string m_path;
    bool m_existed = false;
    std::string m_bytes;
};

} // namespace testing_support
