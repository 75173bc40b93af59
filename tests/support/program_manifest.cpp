/*
 * Looks at a program file as mapped data and changes it through a resource update, two openings
 * that must not overlap. WriteProgramManifest therefore gathers the languages and frees the
 * mapping before it begins the update. CodePageOfManifest builds on that: it copies the probe,
 * writes the manifest into the copy, runs it and takes the exit code as the answer.
 */
#include "support/program_manifest.h"

#include "support/test_paths.h"

#include <vector>

namespace testing_support {

std::string ReadProgramManifest(const std::string& programPath) {
    HMODULE hProgram = LoadLibraryExA(programPath.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (hProgram == nullptr) {
        return "";
    }
    std::string manifest;
    HRSRC hResource = FindResourceA(hProgram, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24));
    HGLOBAL hData = hResource != nullptr ? LoadResource(hProgram, hResource) : nullptr;
    if (hData != nullptr) {
        // The bytes lie inside the mapping, so they are copied before FreeLibrary takes it away. A
        // resource need not end in a NUL, hence the explicit size.
        manifest.assign(static_cast<const char*>(LockResource(hData)),
                        SizeofResource(hProgram, hResource));
    }
    FreeLibrary(hProgram);
    return manifest;
}

namespace {

// Collects the languages of a resource.
BOOL CALLBACK AddLanguage(HMODULE, LPCSTR, LPCSTR, WORD language, LONG_PTR param) {
    reinterpret_cast<std::vector<WORD>*>(param)->push_back(language);
    return TRUE;
}

// The languages in which the program file holds manifest 1.
std::vector<WORD> ManifestLanguages(const std::string& programPath) {
    std::vector<WORD> languages;
    HMODULE hProgram = LoadLibraryExA(programPath.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (hProgram != nullptr) {
        EnumResourceLanguagesA(hProgram, MAKEINTRESOURCEA(24), MAKEINTRESOURCEA(1), AddLanguage,
                               reinterpret_cast<LONG_PTR>(&languages));
        FreeLibrary(hProgram);
    }
    return languages;
}

} // namespace

bool WriteProgramManifest(const std::string& programPath, const std::string& manifest) {
    const std::vector<WORD> languages = ManifestLanguages(programPath);
    HANDLE hUpdate = BeginUpdateResourceA(programPath.c_str(), FALSE);
    if (hUpdate == nullptr) {
        return false;
    }
    // The manifest goes in the language of the one there, which it replaces.
    WORD language = languages.empty() ? MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL) : languages[0];
    BOOL bUpdated = TRUE;
    // Null data deletes a resource. With languages {1033, 0}, language 0 is deleted here and 1033
    // gets the new text below, so one manifest remains.
    for (size_t i = 1; i < languages.size(); ++i) {
        bUpdated &= UpdateResourceA(hUpdate, MAKEINTRESOURCEA(24), MAKEINTRESOURCEA(1),
                                    languages[i], nullptr, 0);
    }
    bUpdated &=
        UpdateResourceA(hUpdate, MAKEINTRESOURCEA(24), MAKEINTRESOURCEA(1), language,
                        const_cast<char*>(manifest.data()), static_cast<DWORD>(manifest.size()));
    // The second argument means discard: after a failed step nothing is written and the result is
    // false.
    return EndUpdateResourceA(hUpdate, !bUpdated) && bUpdated;
}

std::string WithoutUtf8CodePage(const std::string& manifest) {
    std::string result = manifest;
    size_t start = result.find("<activeCodePage");
    if (start != std::string::npos) {
        size_t end = result.find("</activeCodePage>", start);
        if (end != std::string::npos) {
            // The search text leaves out the ">" so that a tag with attributes matches too. In
            // "<a><activeCodePage>UTF-8</activeCodePage></a>" start is 3 and end is 24, so 24 + 17
            // - 3 = 38 characters go and "<a></a>" remains.
            result.erase(start, end + std::string("</activeCodePage>").size() - start);
        }
    }
    return result;
}

UINT CodePageOfManifest(const std::string& manifest, const std::string& folder) {
    const std::string probe = folder + "\\code_page_probe.exe";
    if (!CopyFileA(ProgramFile("code_page_probe.exe").c_str(), probe.c_str(), FALSE) ||
        !WriteProgramManifest(probe, manifest)) {
        return 0;
    }
    // Quoted, so that a folder with spaces stays one argument.
    std::string commandLine = "\"" + probe + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &info)) {
        return 0;
    }
    DWORD exitCode = 0;
    if (WaitForSingleObject(info.hProcess, 20000) != WAIT_OBJECT_0 ||
        !GetExitCodeProcess(info.hProcess, &exitCode)) {
        exitCode = 0;
    }
    CloseHandle(info.hThread);
    CloseHandle(info.hProcess);
    // Windows does not delete the file of a running program, so this comes after the wait.
    DeleteFileA(probe.c_str());
    return exitCode;
}

} // namespace testing_support
