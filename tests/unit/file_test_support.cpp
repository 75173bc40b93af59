/*
 * Gives file tests a scratch directory and plain Win32 reading and writing, so that what they
 * check does not depend on the file classes being tested. A TempDir claims a directory name by
 * creating it and hands the whole tree to RemoveTree when it goes out of scope. RemoveTree in turn
 * walks the tree with ListDirectory. Failures to open or write a file are reported as test
 * failures, while cleaning up ignores errors.
 */
#include "file_test_support.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace filetest {

TempDir::TempDir() {
    char base[MAX_PATH] = {};
    ::GetTempPathA(sizeof base, base);
    static unsigned s_counter = 0;
    for (;;) {
        char name[MAX_PATH + 64];
        // The process ID keeps test programs running side by side apart, and the counter separates
        // directories within one process. If the name is already taken, creation fails and the
        // next number is tried.
        std::snprintf(name, sizeof name, "%sqzrtest-%lu-%u", base, ::GetCurrentProcessId(),
                      ++s_counter);
        if (::CreateDirectoryA(name, nullptr)) {
            m_path = name;
            return;
        }
    }
}

TempDir::~TempDir() {
    RemoveTree(m_path);
}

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

void RemoveTree(const std::string& dir) {
    // The listing is complete and its search handle closed before anything is deleted. Children go
    // first, because RemoveDirectoryA only removes an empty directory.
    for (const std::string& name : ListDirectory(dir)) {
        std::string path = dir + "\\" + name;
        // Read before the attributes are reset. The reset clears the read-only flag, which would
        // make DeleteFileA fail.
        DWORD attributes = ::GetFileAttributesA(path.c_str());
        ::SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
            RemoveTree(path);
        } else {
            ::DeleteFileA(path.c_str());
        }
    }
    ::RemoveDirectoryA(dir.c_str());
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    HANDLE h = ::CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE) << path;
    DWORD written = 0;
    // An empty string skips the write; written stays 0 and still equals the size.
    BOOL ok = bytes.empty() ||
              ::WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    ::CloseHandle(h);
    // Checked after the handle is closed, since a failed ASSERT returns at once. It leaves only
    // this function; the calling test runs on.
    ASSERT_TRUE(ok && written == bytes.size()) << path;
}

std::string ReadBytes(const std::string& path) {
    std::string bytes;
    HANDLE h = ::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
    // ASSERT needs a function returning void, so this records the failure and the next check
    // returns an empty string.
    EXPECT_NE(h, INVALID_HANDLE_VALUE) << path;
    if (h == INVALID_HANDLE_VALUE) {
        return bytes;
    }
    char buffer[65536];
    DWORD got = 0;
    // A successful read of 0 bytes marks the end of the file.
    while (::ReadFile(h, buffer, sizeof buffer, &got, nullptr) && got > 0) {
        bytes.append(buffer, got);
    }
    ::CloseHandle(h);
    return bytes;
}

std::string Hex(const std::string& bytes) {
    std::string text;
    char cell[4];
    for (size_t i = 0; i < bytes.size() && i < 64; ++i) {
        // Without the cast a byte such as 0xE9 could be sign-extended and print as FFFFFFE9. The
        // cell holds two digits, a space and the closing zero.
        std::snprintf(cell, sizeof cell, "%02X ", static_cast<unsigned char>(bytes[i]));
        text += cell;
    }
    if (bytes.size() > 64) {
        text += "...";
    }
    return text;
}

} // namespace filetest
