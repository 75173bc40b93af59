/*
 * Gives the tests paths, whole-file reads and writes, recursive deletion, and text conversions.
 * Objects that clean up after a test rest on the same deletion routine, which copes with absent
 * paths and read-only files. Some readers and writers report failure through their result, while
 * the strict ones fail the running test. Paths are handled in the ANSI code page throughout, and
 * conversions between code pages go by way of UTF-16.
 */
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace testing_support {

namespace {

// Accepts both kinds of slash: "C:\a\b.exe" gives "C:\a", and a bare name gives ".".
std::string DirectoryOf(const std::string& path) {
    std::string::size_type slash = path.find_last_of("\\/");
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

// A name made of the running test's name, safe as a file name.
std::string CurrentTestName() {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Outside a running test there is no test info, and the name is "test". A parameterized name
    // such as "Suite/0.Name" becomes "Suite_0.Name", since a slash would split the path.
    std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "test";
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-') {
            c = '_';
        }
    }
    // Cut to 80 characters to leave room in the path for the files a test creates.
    return name.substr(0, 80);
}

} // namespace

std::string ProgramDirectory() {
    char path[MAX_PATH * 4];
    DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
    return DirectoryOf(std::string(path, length));
}

std::string ProgramFile(const std::string& name) {
    return ProgramDirectory() + "\\" + name;
}

std::string WindowsDirectory() {
    char path[MAX_PATH * 4];
    UINT length = GetWindowsDirectoryA(path, sizeof path);
    std::string directory(path, length);
    // A directory that is a drive root ends in a backslash; stripping it keeps joined paths from
    // getting two.
    while (!directory.empty() && directory.back() == '\\') {
        directory.pop_back();
    }
    return directory;
}

std::string WindowsFile(const std::string& name) {
    return WindowsDirectory() + "\\" + name;
}

bool ReadFileBytes(const std::string& path, std::string& bytes) {
    bytes.clear();
    // Sharing reads, writes and deletion lets a file be read while another handle has it open for
    // any of these, as long as that handle shares reading.
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    char buffer[65536];
    DWORD read = 0;
    bool ok = true;
    // The end of the file is a successful read of 0 bytes, whereas a failed read also ends the
    // loop but leaves ok false. Bytes read before such a failure stay in the output.
    while ((ok = ReadFile(file, buffer, sizeof buffer, &read, nullptr) != FALSE) && read > 0) {
        bytes.append(buffer, read);
    }
    CloseHandle(file);
    return ok;
}

std::string ReadFileBytes(const std::string& path) {
    std::string bytes;
    ReadFileBytes(path, bytes);
    return bytes;
}

bool WriteFileBytes(const std::string& path, const std::string& bytes) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    DWORD written = 0;
    // Nothing needs writing for empty content, as creating the file has already truncated it.
    // Otherwise the count must match too, so a short write counts as failure.
    bool ok = bytes.empty() ||
              (WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
               written == bytes.size());
    // The close comes first in the condition so that the handle is closed even when the write
    // failed.
    return CloseHandle(file) && ok;
}

// True for directories as well as files.
bool FileExists(const std::string& path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Works depth first, because a directory can be removed only when it is empty. The attributes read
// at the start decide between file and directory; the reset to normal lifts a read-only mark that
// would block deletion.
void DeletePath(const std::string& path) {
    DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return;
    }
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        DeleteFileA(path.c_str());
        return;
    }
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((path + "\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            std::string name = found.cFileName;
            if (name != "." && name != "..") {
                DeletePath(path + "\\" + name);
            }
        } while (FindNextFileA(search, &found));
        // The search handle must be closed before the removal below, as an open one keeps the
        // directory in use.
        FindClose(search);
    }
    RemoveDirectoryA(path.c_str());
}

// The process id separates test processes running at once, and the counter separates objects
// within one process: the first in process 1234 is named like "qzt-Suite.Name-1234-1".
TempDir::TempDir() {
    static std::atomic<int> counter{0};
    char base[MAX_PATH * 2];
    DWORD length = GetTempPathA(sizeof base, base);
    std::string root(base, length);
    if (!root.empty() && root.back() != '\\') {
        root += '\\';
    }
    m_path = root + "qzt-" + CurrentTestName() + "-" + std::to_string(GetCurrentProcessId()) + "-" +
             std::to_string(++counter);
    // Process ids are reused, so a directory left by an earlier run may bear the same name; it is
    // removed to start empty.
    DeletePath(m_path);
    CreateDirectoryA(m_path.c_str(), nullptr);
}

TempDir::~TempDir() {
    DeletePath(m_path);
}

SavedFile::SavedFile(std::string path) : m_path(std::move(path)) {
    DWORD attributes = GetFileAttributesA(m_path.c_str());
    m_existed = attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
    if (m_existed) {
        ReadFileBytes(m_path, m_bytes);
    }
}

// Whatever stands at the path is deleted first, which also clears a read-only mark that would stop
// the rewrite. A file that was absent at the start therefore ends absent.
SavedFile::~SavedFile() {
    DeletePath(m_path);
    if (m_existed) {
        WriteFileBytes(m_path, m_bytes);
    }
}

std::string ReadExistingFile(const std::string& path) {
    std::string bytes;
    // Shares reading alone, so the open fails, and with it the test, while another handle holds
    // the file open for writing.
    HANDLE h = ::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
    // A fatal assertion needs a function returning void, so the failure is recorded here and the
    // return follows by hand.
    EXPECT_NE(h, INVALID_HANDLE_VALUE) << path;
    if (h == INVALID_HANDLE_VALUE) {
        return bytes;
    }
    char buffer[65536];
    DWORD got = 0;
    while (::ReadFile(h, buffer, sizeof buffer, &got, nullptr) && got > 0) {
        bytes.append(buffer, got);
    }
    ::CloseHandle(h);
    return bytes;
}

void WriteTestFile(const std::string& path, const std::string& bytes) {
    HANDLE h = ::CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE) << path;
    DWORD written = 0;
    BOOL ok = bytes.empty() ||
              ::WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    ::CloseHandle(h);
    // Checked after the close, since a failed assertion returns at once. It leaves this function
    // but not the calling test, which runs on marked as failed.
    ASSERT_TRUE(ok && written == bytes.size()) << path;
}

// Names come in the order the file system gives them, directories included; a missing directory
// gives an empty list.
std::vector<std::string> ListDirectory(const std::string& dir) {
    std::vector<std::string> names;
    WIN32_FIND_DATAA data;
    HANDLE hFind = ::FindFirstFileA((dir + "\\*").c_str(), &data);
    if (hFind == INVALID_HANDLE_VALUE) {
        return names;
    }
    do {
        std::string name = data.cFileName;
        if (name != "." && name != "..") {
            names.push_back(name);
        }
    } while (::FindNextFileA(hFind, &data));
    ::FindClose(hFind);
    return names;
}

// The first call measures, the second fills. The length is passed explicitly, so embedded nulls
// survive and no terminator is added; empty or unconvertible text gives an empty result.
std::wstring ToWide(const std::string& text, UINT codePage) {
    int length =
        MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(length > 0 ? length : 0), L'\0');
    if (length > 0) {
        MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), &wide[0],
                            length);
    }
    return wide;
}

std::wstring ToWide(const std::string& text) {
    return ToWide(text, CP_ACP);
}

// With UTF-8 as the process's code page, byte E9 of code page 1252 becomes U+00E9 and then the two
// bytes C3 A9.
std::string FromCodePage(const std::string& bytes, UINT codePage) {
    std::wstring wide = ToWide(bytes, codePage);
    int length = WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), nullptr,
                                     0, nullptr, nullptr);
    std::string text(static_cast<size_t>(length > 0 ? length : 0), '\0');
    if (length > 0) {
        WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), &text[0], length,
                            nullptr, nullptr);
    }
    return text;
}

std::string AsciiLowered(std::string text) {
    for (char& ch : text) {
        // The range test, unlike a locale's own lowering, leaves the bytes of multi-byte
        // characters untouched.
        if (ch >= 'A' && ch <= 'Z') {
            ch = static_cast<char>(ch - 'A' + 'a');
        }
    }
    return text;
}

std::string Hex(const std::string& bytes) {
    std::string text;
    // Holds two digits, a space and the closing null. Without the cast to unsigned below, a
    // negative char such as E9 would be widened to FFFFFFE9.
    char cell[4];
    for (size_t i = 0; i < bytes.size() && i < 64; ++i) {
        std::snprintf(cell, sizeof cell, "%02X ", static_cast<unsigned char>(bytes[i]));
        text += cell;
    }
    if (bytes.size() > 64) {
        text += "...";
    }
    return text;
}

std::string SmallDrive() {
    const char* drive = std::getenv("QUENZAR_SMALL_DRIVE");
    // The drive type query wants a root path, so "Q:" is asked about as "Q:\"; a drive that is not
    // mapped counts as none.
    if (drive == nullptr || *drive == '\0' ||
        GetDriveTypeA((std::string(drive) + "\\").c_str()) == DRIVE_NO_ROOT_DIR) {
        return "";
    }
    return drive;
}

} // namespace testing_support
