// Real files for the file tests: a fresh directory per test, and byte-exact
// reading and writing that bypasses the classes under test.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace filetest {

// A new, empty directory under the Windows temporary directory, removed with
// everything in it at the end of the test.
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

// The directory's entries other than "." and "..".
std::vector<std::string> ListDirectory(const std::string& dir);
void RemoveTree(const std::string& dir);

// Writes the bytes as they stand (no translation) and reads them back.
void WriteBytes(const std::string& path, const std::string& bytes);
std::string ReadBytes(const std::string& path);

// "61 0A 0A" for failure messages.
std::string Hex(const std::string& bytes);

} // namespace filetest
