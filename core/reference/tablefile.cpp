/*
 * Holds the parts of table-file reading and writing that do not depend on the row type.
 * ReadTableRows calls SkipTableKey before each row and ThrowTableError on a failure, so
 * WriteTableRow must keep the key text ahead of the component stream.
 */
#include "reference/tablefile.h"

#include "config/globals.h"
#include "platform/errors.h"
#include "platform/paths.h"

namespace zor {

std::string TableFilePath(const std::string& FileName) { return CheckedJoin(Program().LibraryDirectory, FileName); }

MemoryStream OpenTableFile(const std::string& FileName, bool MissingMessage) {
    const std::string path = TableFilePath(FileName);
    if (MissingMessage && !FileExists(path)) throw ZorError(path + " missing!!!");
    return MemoryStream(ReadFileBytes(path));
}

void WriteTableRow(MemoryStream& Stream, const std::string& KeyText, const Component& Row) {
    Stream.WriteAnsiText(KeyText);
    WriteComponent(Stream, Row);
}

void WriteTableTexts(MemoryStream& Stream, const std::vector<std::string>& Texts) {
    Stream.WriteInt32(static_cast<std::int32_t>(Texts.size()));
    for (const std::string& t : Texts) Stream.WriteAnsiText(t);
}

std::vector<std::string> ReadTableTexts(MemoryStream& Stream) {
    // The smallest text is an empty one, just its 4-byte length.
    const std::int32_t n = Stream.ReadCount(4);
    std::vector<std::string> texts;
    texts.reserve(static_cast<std::size_t>(n));
    for (std::int32_t i = 0; i < n; ++i) texts.push_back(Stream.ReadAnsiText());
    return texts;
}

namespace detail {

// The text is dropped; reading it moves the stream on to the row's component stream.
void SkipTableKey(MemoryStream& Stream) { (void)Stream.ReadAnsiText(); }

void ThrowTableError(const std::string& Path, int Row, const std::exception& e) {
    // Row counts from 1; 0 stands for a failure in the row count itself and leaves out the ", row"
    // part.
    throw StreamError(Path + (Row > 0 ? ", row " + std::to_string(Row) : std::string()) + ": " + e.what());
}

}  // namespace detail

}  // namespace zor
