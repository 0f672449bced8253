/*
 * Copies a memory stream's bytes to the clipboard as one block and appends such a block back onto
 * a stream.
 */
#include "objects/streamclipboard.h"

#include "objects/objectstream.h"
#include "platform/clipboard.h"
#include "platform/errors.h"

namespace zor {

void PutStreamOnClipboard(const MemoryStream& stream, const std::string& format) {
    if (format.empty()) throw InternalError("Internal error: PutStreamOnClipboard - no clipboard format");
    TheClipboard().Put(format, stream.Bytes());
}

bool TakeStreamFromClipboard(MemoryStream& stream, const std::string& format) {
    if (format.empty()) return false;
    std::vector<std::uint8_t> bytes;
    if (!TheClipboard().Get(format, bytes)) return false;
    // Writing starts at the end, so bytes already in the stream stay ahead of the pasted block.
    stream.Seek(stream.Size());
    stream.Write(bytes.data(), bytes.size());
    stream.Rewind();
    return true;
}

}  // namespace zor
