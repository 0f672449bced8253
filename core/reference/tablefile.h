#pragma once
// Reference-table files of the library folder, as the assessment modules (water, hot water,
// lighting, embodied CO2) keep them:
//
//   Int32 N, the number of rows; then per row
//     Int32 L and L bytes of key text (read and not used),
//     the row's component stream (its published properties),
//     the extras of the table's kind (further component streams, lists of texts).
//
// Names of table files come from "Library.ini" and other outside files, so every path is made by
// TableFilePath, which refuses names that leave the library folder.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "objects/objectstream.h"

namespace zor {

// The library folder joined with a file name from the library index (UnsafePathError for a name
// that is absolute or climbs out of the folder).
std::string TableFilePath(const std::string& FileName);

// The bytes of a table file. With MissingMessage, a missing file raises ZorError
// "<full path> missing!!!" before anything is read; otherwise the read fails with the platform's
// file error (InOutError naming the file).
MemoryStream OpenTableFile(const std::string& FileName, bool MissingMessage);

// Reads the rows of a table file: the row count, then per row the key text, a new Row read from
// its component stream, and Extras (may be empty) for what the kind adds after it. Rows come back
// only when the whole file reads; a damaged file raises StreamError naming the file and the row.
template <class Row>
std::vector<std::unique_ptr<Row>> ReadTableRows(MemoryStream& Stream, const std::string& Path,
                                                const std::function<void(MemoryStream&, Row&)>& Extras = {});

// Writes one row: the key text, the row's component stream (Extras are the caller's to add after).
void WriteTableRow(MemoryStream& Stream, const std::string& KeyText, const Component& Row);
// A list of texts as the table files keep it: Int32 count, then each text as Int32 length and bytes.
void WriteTableTexts(MemoryStream& Stream, const std::vector<std::string>& Texts);
std::vector<std::string> ReadTableTexts(MemoryStream& Stream);

namespace detail {
// Reads the key text that stands before each row and is not used.
void SkipTableKey(MemoryStream& Stream);
[[noreturn]] void ThrowTableError(const std::string& Path, int Row, const std::exception& e);
}  // namespace detail

template <class Row>
std::vector<std::unique_ptr<Row>> ReadTableRows(MemoryStream& Stream, const std::string& Path,
                                                const std::function<void(MemoryStream&, Row&)>& Extras) {
    std::vector<std::unique_ptr<Row>> rows;
    int count = 0;
    try {
        // Each row holds at least a key length and a component stream header.
        count = Stream.ReadCount(8);
    } catch (const std::exception& e) {
        detail::ThrowTableError(Path, 0, e);
    }
    for (int i = 0; i < count; ++i) {
        try {
            detail::SkipTableKey(Stream);
            std::unique_ptr<Row> row = Row::make(nullptr, false);
            ReadComponent(Stream, *row);
            if (Extras) Extras(Stream, *row);
            rows.push_back(std::move(row));
        } catch (const std::exception& e) {
            detail::ThrowTableError(Path, i + 1, e);
        }
    }
    return rows;
}

}  // namespace zor
