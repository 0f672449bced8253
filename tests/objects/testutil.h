/*
 * Builds byte vectors from integers, text and other byte vectors, and captures what an object
 * writes to a memory stream, so that tests can compare serialized bytes with an expected sequence.
 */
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "objects/objectstream.h"

namespace zortest {

using Bytes = std::vector<std::uint8_t>;

// Keeps the low eight bits of a value, so -1 becomes 255.
inline Bytes B(std::initializer_list<int> values) {
    Bytes out;
    for (int v : values) out.push_back(static_cast<std::uint8_t>(v));
    return out;
}
inline Bytes S(std::string_view text) { return Bytes(text.begin(), text.end()); }
// A short string: length byte and characters.
inline Bytes Short(std::string_view text) {
    Bytes out(text.size() + 1);
    // The prefix is a single byte, so it matches the text only up to 255 characters.
    out[0] = static_cast<std::uint8_t>(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) out[i + 1] = static_cast<std::uint8_t>(text[i]);
    return out;
}
inline Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

template <class T>
Bytes ObjectStream(T& obj, bool deep) {
    zor::MemoryStream s;
    obj.WriteToStream(s, deep);
    return s.Bytes();
}

}  // namespace zortest
