#pragma once
// Byte streams of the model: the memory stream every object writes itself into and reads itself
// from, the component stream "TPF0" of an object's published properties, and the text encodings of
// the stored files.
//
// Everything read is outside input (project files, library files, the clipboard): every read is
// checked against the bytes left, and a short or malformed stream raises StreamError naming what
// failed. Nothing is allocated from a count that has not been checked.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/errors.h"
#include "objects/properties.h"
#include "platform/textencoding.h"

namespace zor {

// A growable byte buffer with a position, little-endian throughout. Writes go at the position
// (overwriting, then extending); reads are checked.
class MemoryStream {
public:
    MemoryStream() = default;
    explicit MemoryStream(std::vector<std::uint8_t> bytes) : data_(std::move(bytes)) {}
    // From bytes held in a string (as ReadFileBytes gives them).
    explicit MemoryStream(std::string_view bytes) : data_(bytes.begin(), bytes.end()) {}

    const std::vector<std::uint8_t>& Bytes() const { return data_; }
    std::string BytesAsString() const { return std::string(data_.begin(), data_.end()); }
    std::size_t Size() const { return data_.size(); }
    std::size_t Position() const { return pos_; }
    std::size_t Remaining() const { return data_.size() - pos_; }
    bool AtEnd() const { return pos_ >= data_.size(); }
    void Seek(std::size_t position);  // StreamError beyond the end
    void Rewind() { pos_ = 0; }
    void Clear() {
        data_.clear();
        pos_ = 0;
    }

    // Writing.
    void Write(const void* bytes, std::size_t count);
    void WriteByte(std::uint8_t v) { Write(&v, 1); }
    void WriteBool(bool v) { WriteByte(v ? 1 : 0); }
    void WriteInt16(std::int16_t v);
    void WriteUInt16(std::uint16_t v);
    void WriteInt32(std::int32_t v);
    void WriteUInt32(std::uint32_t v);
    void WriteInt64(std::int64_t v);
    void WriteSingle(float v);
    void WriteDouble(double v);
    void WriteExtended(double v);  // the 10-byte x87 extended real
    // One length byte and the text as Windows-1252 bytes; InternalError when longer than 255.
    void WriteShortString(std::string_view utf8);
    // A 32-bit length and the text as Windows-1252 bytes (characters it lacks become "?").
    void WriteAnsiText(std::string_view utf8);

    // Reading; each raises StreamError when the stream holds too few bytes.
    void Read(void* bytes, std::size_t count);
    std::uint8_t ReadByte();
    bool ReadBool();  // any non-zero byte is true
    std::int16_t ReadInt16();
    std::uint16_t ReadUInt16();
    std::int32_t ReadInt32();
    std::uint32_t ReadUInt32();
    std::int64_t ReadInt64();
    float ReadSingle();
    double ReadDouble();
    double ReadExtended();
    std::string ReadShortString();  // Windows-1252 bytes to UTF-8
    std::string ReadAnsiText();      // 32-bit length, Windows-1252 bytes to UTF-8
    // Raw bytes of a length that must fit in what is left.
    std::string ReadRaw(std::size_t count);
    // A 32-bit count of items that each take at least minItemBytes of the stream: StreamError
    // when negative or when the items could not fit in what is left.
    std::int32_t ReadCount(std::size_t minItemBytes = 1);
    // StreamError unless at least count bytes are left.
    void Require(std::size_t count) const;

private:
    std::vector<std::uint8_t> data_;
    std::size_t pos_ = 0;
};

// Value tags of the component stream.
enum ValueTag : std::uint8_t {
    vaNull = 0,
    vaList = 1,
    vaInt8 = 2,
    vaInt16 = 3,
    vaInt32 = 4,
    vaExtended = 5,
    vaString = 6,
    vaIdent = 7,
    vaFalse = 8,
    vaTrue = 9,
    vaSet = 11,
    vaLString = 12,
    vaUTF8String = 20,
};

// The component stream of an object's published properties: "TPF0", class name, empty component
// name, each streamed property that differs from its default (in table order), two zero bytes.
void WriteComponent(MemoryStream& stream, const Component& obj);
// Reads a component stream into an existing object: sets exactly the properties present, names
// compared without regard to case; the class and component names are skipped. StreamError naming
// the class and property on a short or malformed stream, an unknown or read-only property, a
// value of the wrong kind or out of range; the object keeps what was read before that.
void ReadComponent(MemoryStream& stream, Component& obj);

// Tagged values, for classes whose extras store them the same way.
void WriteTaggedString(MemoryStream& stream, std::string_view utf8);  // tag 6, 12 or 20
void WriteTaggedInteger(MemoryStream& stream, std::int32_t value);    // tag 2, 3 or 4

// Copies the published properties of Source into Dest through the component stream. Both must be
// of exactly the same class, else ComponentError "Object types are incompatible" and Dest is left
// unchanged. Properties that Source holds at their defaults are not written, so Dest keeps its own
// value of those.
void CopyComponent(const Component& Source, Component& Dest);

}  // namespace zor
