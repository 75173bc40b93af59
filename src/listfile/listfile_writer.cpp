#include "listfile/listfile_writer.h"

#include "listfile/entry_line.h"
#include "listfile/list_text.h"
#include "platform/code_pages.h"

#include <cstring>
#include <string>

namespace {

// Large enough that a 100,000-entry list takes a few hundred writes, not
// one write a line.
const size_t kChunkSize = 256 * 1024;

void WriteChunk(CFile& file, std::string& chunk) {
    if (!chunk.empty()) {
        file.Write(chunk.data(), static_cast<UINT>(chunk.size()));
        chunk.clear();
    }
}

// Writes nCount lines: markOf(i), then textOf(i), the text of line i.
template <typename MarkOf, typename TextOf>
void WriteLines(CFile& file, size_t nCount, MarkOf markOf, TextOf textOf) {
    const UINT nProgramCodePage = platform::ProgramCodePage();
    std::string chunk;
    chunk.reserve(kChunkSize);
    std::string converted;
    for (size_t i = 0; i < nCount; ++i) {
        const CString& entry = textOf(i);
        // Entries held in UTF-8 go out as they are, without a copy.
        const std::string& line = nProgramCodePage == CP_UTF8
                                      ? entry.str()
                                      : (converted = EncodeListEntry(entry, nProgramCodePage));
        const char* pszMark = markOf(i);
        if (chunk.size() + std::strlen(pszMark) + line.size() + 1 > kChunkSize) {
            WriteChunk(file, chunk);
        }
        chunk += pszMark;
        chunk += line;
        chunk += '\n';
    }
    WriteChunk(file, chunk);
}

} // namespace

void WriteListEntries(CFile& file, const std::vector<CString>& entries) {
    WriteLines(
        file, entries.size(), [](size_t) { return ""; },
        [&entries](size_t i) -> const CString& { return entries[i]; });
}

void WriteListEntries(CFile& file, const CLaunchList& list) {
    // Each line as ListFileLine makes it, without a copy of its text.
    WriteLines(
        file, static_cast<size_t>(list.GetCount()),
        [&list](size_t i) { return ListFileMark(list.GetEntry(static_cast<int>(i))); },
        [&list](size_t i) -> const CString& { return list.GetText(static_cast<int>(i)); });
}
