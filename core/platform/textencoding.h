#pragma once
// Text encodings of the stored files and of the engine's text output: the program holds UTF-8.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zor {

std::string Windows1252ToUtf8(std::string_view bytes);
// Characters Windows-1252 does not have become "?".
std::string Utf8ToWindows1252(std::string_view utf8);
bool IsValidUtf8(std::string_view bytes);
// The program's one UTF-8 decoder: the code point at pos, moving past it; false, moving one byte,
// for a byte that starts no valid sequence (truncated, overlong, a surrogate, beyond U+10FFFF).
bool DecodeUtf8(std::string_view text, std::size_t& pos, char32_t& cp);
bool IsSevenBitAscii(std::string_view text);

// The lines of a text file: UTF-8 when the bytes are valid UTF-8, else Latin-1; "\r\n", "\n" and
// "\r" end lines.
std::vector<std::string> ReadTextLines(const std::string& Path);

}  // namespace zor
