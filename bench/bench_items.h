// Launch lists of real items of every kind for the benchmarks, each entry
// naming an item of its own, so that every row's icon is looked up anew.
#pragma once

#include "platform/shell_links.h"
#include "support/test_paths.h"

#include <windows.h>

#include <string>

namespace bench {

// Writes a list file of nEntries entries in the folder, the items they name
// made there, the kinds taken in turn: a program with icons of its own, that
// program with arguments, a document, a folder, a shortcut to the document,
// a file that is not there; then the extra lines, as they stand. Answers the
// list file's path.
inline std::string MakeListOfEveryKind(const std::string& dir, int nEntries,
                                       const std::string& extraLines = {}) {
    // It carries the program's own icons.
    const std::string program = testing_support::ProgramFile("startup_minimal.exe");
    std::string list;
    for (int i = 0; i < nEntries; ++i) {
        const std::string name = dir + "\\item" + std::to_string(i);
        std::string entry;
        switch (i % 6) {
        case 0:
            CopyFileA(program.c_str(), (name + ".exe").c_str(), FALSE);
            entry = name + ".exe";
            break;
        case 1: // the program before
            entry =
                "\"" + dir + "\\item" + std::to_string(i - 1) + ".exe\" /page " + std::to_string(i);
            break;
        case 2:
            testing_support::WriteFileBytes(name + ".txt", "notes\r\n");
            entry = name + ".txt";
            break;
        case 3:
            CreateDirectoryA(name.c_str(), nullptr);
            entry = name;
            break;
        case 4: { // to the document before
            platform::ShellLinkFields fields;
            fields.target = dir + "\\item" + std::to_string(i - 2) + ".txt";
            DWORD dwError = 0;
            platform::SaveShellLink((name + ".lnk").c_str(), fields, dwError);
            entry = name + ".lnk";
            break;
        }
        default: // not there
            entry = name + ".exe";
            break;
        }
        list += entry + "\r\n";
    }
    const std::string path = dir + "\\list.qzr";
    testing_support::WriteFileBytes(path, list + extraLines);
    return path;
}

} // namespace bench
