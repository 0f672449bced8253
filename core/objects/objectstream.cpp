/*
 * Implements the byte stream and, on top of it, the tagged property format in which components are
 * stored. WriteComponent walks the class's property table and writes a name, a type tag and a
 * value for each streamed property that differs from its default; ReadComponent looks each name up
 * in the same table and assigns the value. All reads pass a bounds check before touching the
 * buffer, and failures while reading a component come out as one StreamError that names the class
 * and, where known, the property. Reading and writing share a single position, so a stream just
 * written has to be rewound before it is read.
 */
#include "objects/objectstream.h"

#include <array>
#include <bit>
#include <cstring>
#include <limits>

#include "objects/extended80.h"
#include "platform/paths.h"

namespace zor {

// ---- MemoryStream ----

void MemoryStream::Seek(std::size_t position) {
    // A position equal to the size is allowed, as that is where appending starts.
    if (position > data_.size())
        throw StreamError("Stream seek beyond its end (" + std::to_string(position) + " of " +
                          std::to_string(data_.size()) + " bytes)");
    pos_ = position;
}

void MemoryStream::Write(const void* bytes, std::size_t count) {
    if (count == 0) return;
    // Writing overwrites from the current position and grows the buffer only for what sticks out:
    // 4 bytes at position 8 of a 10-byte stream replace two and append two.
    if (pos_ + count > data_.size()) data_.resize(pos_ + count);
    std::memcpy(data_.data() + pos_, bytes, count);
    pos_ += count;
}

namespace {
// Bytes are produced by shifting, lowest first, so the stream is the same whatever the byte order
// of the machine. Signed and floating values are passed in as unsigned patterns of the same width.
template <class U>
void PutLE(MemoryStream& s, U v) {
    std::array<std::uint8_t, sizeof(U)> b{};
    for (std::size_t i = 0; i < sizeof(U); ++i) b[i] = static_cast<std::uint8_t>(v >> (8 * i));
    s.Write(b.data(), b.size());
}
template <class U>
U GetLE(MemoryStream& s) {
    std::array<std::uint8_t, sizeof(U)> b{};
    s.Read(b.data(), b.size());
    U v = 0;
    // Starts at the last byte, the most significant one, and shifts it up as the lower ones
    // follow.
    for (std::size_t i = sizeof(U); i-- > 0;) v = static_cast<U>((v << 8) | b[i]);
    return v;
}
}  // namespace

void MemoryStream::WriteInt16(std::int16_t v) { PutLE(*this, static_cast<std::uint16_t>(v)); }
void MemoryStream::WriteUInt16(std::uint16_t v) { PutLE(*this, v); }
void MemoryStream::WriteInt32(std::int32_t v) { PutLE(*this, static_cast<std::uint32_t>(v)); }
void MemoryStream::WriteUInt32(std::uint32_t v) { PutLE(*this, v); }
void MemoryStream::WriteInt64(std::int64_t v) { PutLE(*this, static_cast<std::uint64_t>(v)); }
void MemoryStream::WriteSingle(float v) { PutLE(*this, std::bit_cast<std::uint32_t>(v)); }
void MemoryStream::WriteDouble(double v) { PutLE(*this, std::bit_cast<std::uint64_t>(v)); }
void MemoryStream::WriteExtended(double v) {
    const Extended80 e = EncodeExtended(v);
    Write(e.data(), e.size());
}

void MemoryStream::WriteShortString(std::string_view utf8) {
    const std::string bytes = Utf8ToWindows1252(utf8);
    // The limit applies to the converted text, since the length byte counts Windows-1252 bytes and
    // not UTF-8 ones. The check comes before the first write, so a refused string leaves the
    // stream untouched.
    if (bytes.size() > 255) throw InternalError("Internal error: short string longer than 255 characters");
    WriteByte(static_cast<std::uint8_t>(bytes.size()));
    Write(bytes.data(), bytes.size());
}

void MemoryStream::WriteAnsiText(std::string_view utf8) {
    const std::string bytes = Utf8ToWindows1252(utf8);
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw InternalError("Internal error: text too long for a stream");
    WriteInt32(static_cast<std::int32_t>(bytes.size()));
    Write(bytes.data(), bytes.size());
}

void MemoryStream::Require(std::size_t count) const {
    // Compares with what is left instead of adding count to the position, so a huge count from a
    // damaged stream cannot wrap round and pass.
    if (count > Remaining())
        throw StreamError("stream ends early (" + std::to_string(count) + " bytes needed at offset " +
                          std::to_string(pos_) + ", " + std::to_string(Remaining()) + " left)");
}

void MemoryStream::Read(void* bytes, std::size_t count) {
    Require(count);
    // An empty buffer may have a null data pointer, which memcpy must not be given even for zero
    // bytes.
    if (count) std::memcpy(bytes, data_.data() + pos_, count);
    pos_ += count;
}

std::uint8_t MemoryStream::ReadByte() {
    std::uint8_t b = 0;
    Read(&b, 1);
    return b;
}
bool MemoryStream::ReadBool() { return ReadByte() != 0; }
std::int16_t MemoryStream::ReadInt16() { return static_cast<std::int16_t>(GetLE<std::uint16_t>(*this)); }
std::uint16_t MemoryStream::ReadUInt16() { return GetLE<std::uint16_t>(*this); }
std::int32_t MemoryStream::ReadInt32() { return static_cast<std::int32_t>(GetLE<std::uint32_t>(*this)); }
std::uint32_t MemoryStream::ReadUInt32() { return GetLE<std::uint32_t>(*this); }
std::int64_t MemoryStream::ReadInt64() { return static_cast<std::int64_t>(GetLE<std::uint64_t>(*this)); }
float MemoryStream::ReadSingle() { return std::bit_cast<float>(GetLE<std::uint32_t>(*this)); }
double MemoryStream::ReadDouble() { return std::bit_cast<double>(GetLE<std::uint64_t>(*this)); }
double MemoryStream::ReadExtended() {
    Extended80 e{};
    Read(e.data(), e.size());
    return DecodeExtended(e);
}

std::string MemoryStream::ReadRaw(std::size_t count) {
    // The check has to precede the string's construction, otherwise a damaged length would cause a
    // huge allocation or a read past the buffer.
    Require(count);
    std::string s(reinterpret_cast<const char*>(data_.data() + pos_), count);
    pos_ += count;
    return s;
}

std::string MemoryStream::ReadShortString() {
    const std::size_t len = ReadByte();
    return Windows1252ToUtf8(ReadRaw(len));
}

std::string MemoryStream::ReadAnsiText() {
    const std::int32_t len = ReadInt32();
    if (len < 0) throw StreamError("negative text length " + std::to_string(len));
    return Windows1252ToUtf8(ReadRaw(static_cast<std::size_t>(len)));
}

// Reads an item count and refuses one that the remaining bytes cannot hold. With 40 bytes left and
// at least 8 per item, 5 is accepted and 6 raises StreamError, so callers can reserve memory by
// the result.
std::int32_t MemoryStream::ReadCount(std::size_t minItemBytes) {
    const std::int32_t n = ReadInt32();
    if (n < 0) throw StreamError("negative count " + std::to_string(n));
    // Zero would divide by zero below; it counts as one byte per item. Dividing the remainder also
    // avoids the overflow that multiplying the count could bring.
    const std::size_t perItem = minItemBytes == 0 ? 1 : minItemBytes;
    if (static_cast<std::size_t>(n) > Remaining() / perItem)
        throw StreamError("count " + std::to_string(n) + " exceeds the " + std::to_string(Remaining()) +
                          " bytes left");
    return n;
}

// ---- Component stream ----

void WriteTaggedInteger(MemoryStream& s, std::int32_t v) {
    // Picks the shortest form that holds the value: 127 takes two bytes with its tag, 128 takes
    // three and 40000 takes five. ReadIntegerValue accepts any of the three tags, so the width
    // carries no meaning.
    if (v >= -128 && v <= 127) {
        s.WriteByte(vaInt8);
        s.WriteByte(static_cast<std::uint8_t>(static_cast<std::int8_t>(v)));
    } else if (v >= -32768 && v <= 32767) {
        s.WriteByte(vaInt16);
        s.WriteInt16(static_cast<std::int16_t>(v));
    } else {
        s.WriteByte(vaInt32);
        s.WriteInt32(v);
    }
}

void WriteTaggedString(MemoryStream& s, std::string_view utf8) {
    if (utf8.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw InternalError("Internal error: text too long for a stream");
    // Text with other than ASCII characters goes out as UTF-8 under its own tag, because the other
    // two tags are read back as Windows-1252. For ASCII the encodings agree, and only the length
    // matters: 255 bytes still fit the one-byte length, 256 need the four-byte one.
    if (!IsSevenBitAscii(utf8)) {
        s.WriteByte(vaUTF8String);
        s.WriteInt32(static_cast<std::int32_t>(utf8.size()));
    } else if (utf8.size() <= 255) {
        s.WriteByte(vaString);
        s.WriteByte(static_cast<std::uint8_t>(utf8.size()));
    } else {
        s.WriteByte(vaLString);
        s.WriteInt32(static_cast<std::int32_t>(utf8.size()));
    }
    s.Write(utf8.data(), utf8.size());
}

namespace {

constexpr char kSignature[4] = {'T', 'P', 'F', '0'};
constexpr std::string_view kStringsSuffix = ".Strings";

void WriteProperty(MemoryStream& s, const Component& obj, const PropInfo& p) {
    switch (p.kind) {
        case PropKind::Integer: {
            const std::int64_t v = GetOrdProp(obj, p);
            // Checked before the name is written, so that a value out of range does not leave a
            // name without a value in the stream.
            if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
                throw InternalError("Internal error: " + obj.ClassName() + "." + p.name + " - value beyond Integer");
            s.WriteShortString(p.name);
            WriteTaggedInteger(s, static_cast<std::int32_t>(v));
            break;
        }
        case PropKind::Boolean:
            s.WriteShortString(p.name);
            s.WriteByte(GetOrdProp(obj, p) != 0 ? vaTrue : vaFalse);
            break;
        case PropKind::Enumeration:
            s.WriteShortString(p.name);
            s.WriteByte(vaIdent);
            s.WriteShortString(GetEnumProp(obj, p));
            break;
        case PropKind::Float:
            s.WriteShortString(p.name);
            s.WriteByte(vaExtended);
            s.WriteExtended(GetFloatProp(obj, p));
            break;
        case PropKind::String:
            s.WriteShortString(p.name);
            WriteTaggedString(s, GetStrProp(obj, p));
            break;
        case PropKind::StringList: {
            const std::vector<std::string> items = GetStringsProp(obj, p);
            // The suffix on the name is what tells ReadComponent that a list follows; ReadProperty
            // rejects a list without it.
            s.WriteShortString(p.name + std::string(kStringsSuffix));
            s.WriteByte(vaList);
            for (const std::string& item : items) WriteTaggedString(s, item);
            // The list has no count; this tag ends it. An empty list is therefore just the list
            // tag and this byte.
            s.WriteByte(vaNull);
            break;
        }
        case PropKind::Set: {
            const auto mask = static_cast<std::uint64_t>(GetOrdProp(obj, p));
            s.WriteShortString(p.name);
            s.WriteByte(vaSet);
            // Bit i stands for valueNames[i], so mask 5 writes the first and third names. The
            // bound of 64 keeps the shift within the width of the mask.
            for (std::size_t i = 0; i < p.valueNames.size() && i < 64; ++i)
                if ((mask >> i) & 1u) s.WriteShortString(p.valueNames[i]);
            // A zero length byte reads back as an empty name, which ends the set.
            s.WriteByte(0);
            break;
        }
        // Writes nothing, not even the name, so the reader does not meet a property it would
        // refuse.
        case PropKind::Class: break;
    }
}

std::int64_t ReadIntegerValue(MemoryStream& s, std::uint8_t tag) {
    switch (tag) {
        // The cast brings the sign back: byte 0xFF is -1, not 255.
        case vaInt8: return static_cast<std::int8_t>(s.ReadByte());
        case vaInt16: return s.ReadInt16();
        case vaInt32: return s.ReadInt32();
        default: throw StreamError("value tag " + std::to_string(tag) + " is not an integer");
    }
}

std::string ReadStringValue(MemoryStream& s, std::uint8_t tag) {
    switch (tag) {
        case vaString: return s.ReadShortString();
        case vaLString: return s.ReadAnsiText();
        case vaUTF8String: {
            const std::int32_t len = s.ReadInt32();
            if (len < 0) throw StreamError("negative text length " + std::to_string(len));
            std::string text = s.ReadRaw(static_cast<std::size_t>(len));
            // This text is handed on without conversion, unlike that of the other two tags, so it
            // is checked here before it reaches a property.
            if (!IsValidUtf8(text)) throw StreamError("text is not valid UTF-8");
            return text;
        }
        default: throw StreamError("value tag " + std::to_string(tag) + " is not a text");
    }
}

void ReadProperty(MemoryStream& s, Component& obj, const PropInfo& p, bool viaStrings) {
    // Catches both mismatches: the suffix on a property that is not a list, and a list property
    // named without it.
    if (viaStrings != (p.kind == PropKind::StringList))
        throw StreamError(viaStrings ? "property is not a string list" : "string list without its .Strings");
    if (p.kind == PropKind::Class) throw StreamError("object property cannot be read from a stream");
    if (!p.writable) throw StreamError("property is read-only");
    const std::uint8_t tag = s.ReadByte();
    switch (p.kind) {
        case PropKind::Integer: {
            const std::int64_t v = ReadIntegerValue(s, tag);
            // The tag's width says nothing about the property's range, so a value read from a wide
            // tag is checked against the property's own limits before it is assigned.
            if (v < p.minValue || v > p.maxValue)
                throw StreamError("value " + std::to_string(v) + " out of range for " + p.typeName);
            SetOrdProp(obj, p, v);
            break;
        }
        case PropKind::Boolean:
        case PropKind::Enumeration: {
            std::string ident;
            // Booleans are stored as bare tags and enumerations as names. Turning the tags into
            // the names True and False lets both kinds share one lookup, and a Boolean stored as
            // an identifier is accepted too.
            if (tag == vaIdent)
                ident = s.ReadShortString();
            else if (tag == vaFalse || tag == vaTrue)
                ident = tag == vaTrue ? "True" : "False";
            else
                throw StreamError("value tag " + std::to_string(tag) + " is not a value of " + p.typeName);
            const int index = p.FindValueName(ident);
            if (index < 0) throw StreamError("\"" + ident + "\" is not a value of " + p.typeName);
            SetOrdProp(obj, p, index);
            break;
        }
        case PropKind::Float: {
            double v = 0;
            if (tag == vaExtended)
                v = s.ReadExtended();
            else
                v = static_cast<double>(ReadIntegerValue(s, tag));
            SetFloatProp(obj, p, v);
            break;
        }
        case PropKind::String: SetStrProp(obj, p, ReadStringValue(s, tag)); break;
        case PropKind::StringList: {
            if (tag != vaList) throw StreamError("value tag " + std::to_string(tag) + " is not a list");
            std::vector<std::string> items;
            for (;;) {
                const std::uint8_t itemTag = s.ReadByte();
                if (itemTag == vaNull) break;
                items.push_back(ReadStringValue(s, itemTag));
            }
            // The property is assigned only once the whole list has been read, so a damaged item
            // leaves its old content in place.
            SetStringsProp(obj, p, items);
            break;
        }
        case PropKind::Set: {
            if (tag != vaSet) throw StreamError("value tag " + std::to_string(tag) + " is not a set");
            std::uint64_t mask = 0;
            for (;;) {
                const std::string member = s.ReadShortString();
                if (member.empty()) break;
                const int index = p.FindValueName(member);
                if (index < 0) throw StreamError("\"" + member + "\" is not a member of " + p.typeName);
                // Names may come in any order, and a repeated one just sets the same bit again. As
                // with lists, nothing is assigned until the end mark is reached.
                mask |= std::uint64_t{1} << index;
            }
            SetOrdProp(obj, p, static_cast<std::int64_t>(mask));
            break;
        }
        case PropKind::Class: break;
    }
}

// Adds the place to the message of a lower-level error. An empty propName means the failure lies
// outside a named property, and only the class is given.
[[noreturn]] void Fail(const Component& obj, const std::string& propName, const char* what) {
    std::string where = obj.ClassName();
    if (!propName.empty()) where += "." + propName;
    throw StreamError("Error reading " + where + ": " + what);
}

}  // namespace

// Properties at their default are left out, so a stream is complete only together with those
// defaults: a property with default 100 and value 100 leaves no trace. Whoever reads it must start
// from an object that holds the defaults.
void WriteComponent(MemoryStream& s, const Component& obj) {
    const ClassInfo& info = obj.GetClassInfo();
    s.Write(kSignature, sizeof kSignature);
    s.WriteShortString(info.Name());
    s.WriteByte(0);  // component name: model objects have none
    for (const PropInfo& p : info.Properties()) {
        if (!p.IsStreamed() || IsDefaultValue(obj, p)) continue;
        WriteProperty(s, obj, p);
    }
    // The property loop of ReadComponent takes this byte as an empty name and stops; the next one
    // is the value it expects right after the loop.
    s.WriteByte(0);  // end of the properties
    s.WriteByte(0);  // end of the owned components
}

// Assigns properties one at a time in stream order and does not undo them, so after an error the
// object holds what was read before the damage. Properties absent from the stream keep their
// current values.
void ReadComponent(MemoryStream& s, Component& obj) {
    const ClassInfo& info = obj.GetClassInfo();
    std::string propName;
    try {
        char signature[4];
        s.Read(signature, sizeof signature);
        if (std::memcmp(signature, kSignature, sizeof signature) != 0)
            throw StreamError("invalid stream format (no TPF0 signature)");
        // Both names are read only to move past them; the class name is not compared with the
        // class of obj.
        s.ReadShortString();  // class name
        s.ReadShortString();  // component name
        for (;;) {
            // Cleared before each name is read, so that damage in the next name or after the last
            // property is not blamed on the property before it.
            propName.clear();
            std::string name = s.ReadShortString();
            if (name.empty()) break;
            propName = name;
            bool viaStrings = false;
            // A name such as Lines.Strings is looked up as Lines with viaStrings set, while
            // propName keeps the full form for the error message. The strict comparison leaves a
            // name that is nothing but the suffix as it is.
            if (name.size() > kStringsSuffix.size() &&
                SameText(std::string_view(name).substr(name.size() - kStringsSuffix.size()), kStringsSuffix)) {
                name.resize(name.size() - kStringsSuffix.size());
                viaStrings = true;
            }
            const PropInfo* p = info.FindProperty(name);
            if (!p) throw StreamError("the class has no property of that name");
            ReadProperty(s, obj, *p, viaStrings);
        }
        if (s.ReadByte() != 0) throw StreamError("owned components in the stream are not supported");
    } catch (const std::exception& e) {
        Fail(obj, propName, e.what());
    }
}

void CopyComponent(const Component& Source, Component& Dest) {
    // Compares the class records by address, so a base class and its descendant count as
    // different. The check comes first and leaves Dest unchanged when it fails.
    if (&Source.GetClassInfo() != &Dest.GetClassInfo()) throw ComponentError("Object types are incompatible");
    MemoryStream stream;
    WriteComponent(stream, Source);
    stream.Rewind();
    // Properties that Source holds at their default are missing from the stream, so Dest keeps its
    // own values there unless it was reset beforehand.
    ReadComponent(stream, Dest);
}

}  // namespace zor
