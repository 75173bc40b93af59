#include "listfile/listfile_writer.h"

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

void WriteListEntries(CFile& file, const std::vector<CString>& entries) {
    std::string chunk;
    chunk.reserve(kChunkSize);
    for (const CString& entry : entries) {
        size_t nLine = static_cast<size_t>(entry.GetLength()) + 1;
        if (chunk.size() + nLine > kChunkSize) {
            WriteChunk(file, chunk);
        }
        chunk.append(entry.GetString(), static_cast<size_t>(entry.GetLength()));
        chunk += '\n';
    }
    WriteChunk(file, chunk);
}
