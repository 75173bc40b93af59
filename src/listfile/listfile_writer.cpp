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

} // namespace

// Each line as ListFileLine makes it, without a copy of its text.
void WriteListEntries(CFile& file, const CLaunchList& list) {
    const UINT nProgramCodePage = platform::ProgramCodePage();
    std::string chunk;
    chunk.reserve(kChunkSize);
    std::string converted;
    for (int i = 0; i < list.GetCount(); ++i) {
        const CString& entry = list.GetText(i);
        // Entries held in UTF-8 go out as they are, without a copy.
        const std::string& line = nProgramCodePage == CP_UTF8
                                      ? entry.str()
                                      : (converted = EncodeListEntry(entry, nProgramCodePage));
        const char* pszMark = ListFileMark(list.GetEntry(i));
        if (chunk.size() + std::strlen(pszMark) + line.size() + 1 > kChunkSize) {
            WriteChunk(file, chunk);
        }
        chunk += pszMark;
        chunk += line;
        chunk += '\n';
    }
    WriteChunk(file, chunk);
}
