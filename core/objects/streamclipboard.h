#pragma once
// Moves an object stream's bytes through the installed clipboard, so element copy and paste keep
// the stream format in one place and the clipboard itself knows only byte blocks.
#include <string>

namespace zor {

class MemoryStream;

// Puts the whole stream (from its start) on the clipboard under the format, replacing the
// clipboard's content. An empty format name is an InternalError (the class set none).
void PutStreamOnClipboard(const MemoryStream& stream, const std::string& format);
// When the clipboard holds the format: appends its block to the stream, rewinds it and returns
// true; otherwise leaves the stream alone and returns false.
bool TakeStreamFromClipboard(MemoryStream& stream, const std::string& format);

}  // namespace zor
