/*
 * Holds an ini file in memory as an ordered list of sections, each with an ordered list of key and
 * value texts. The constructor parses the file, and the typed readers and writers all go through
 * ReadString and WriteString, so values are kept as text and converted on each call. Changes stay
 * in memory until UpdateFile writes the whole text back. Lookups compare names with SameText and
 * take the first match, which matters when a name occurs twice.
 */
#include "platform/inifile.h"

#include <charconv>
#include <cstdint>
#include <sstream>

#include "platform/paths.h"
#include "platform/toolkit.h"

namespace zor {

IniFile::IniFile(std::string FileName) : fileName_(std::move(FileName)) {
    // A file that doesn't exist leaves the object without sections, so reads return their
    // defaults.
    if (FileExists(fileName_)) SetText(ReadFileBytes(fileName_));
}

void IniFile::SetText(const std::string& text) {
    sections_.clear();
    Section* cur = nullptr;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string t = Trim(line);
        // Blank lines and comment lines are not stored, so Text() can't write them back.
        if (t.empty() || t[0] == ';') continue;
        if (t[0] == '[') {
            const size_t close = t.find(']');
            // A header without its closing bracket is still accepted: "[Main" opens the section
            // "Main". A repeated header adds a second section of that name instead of joining the
            // first.
            sections_.push_back({Trim(t.substr(1, close == std::string::npos ? std::string::npos : close - 1)), {}});
            cur = &sections_.back();
            continue;
        }
        const size_t eq = line.find('=');
        // Entries need a section to belong to, so those before the first header are dropped, as
        // are lines without an equals sign.
        if (eq == std::string::npos || !cur) continue;
        const std::string key = Trim(line.substr(0, eq));
        // Only the first equals sign splits the line, and the value keeps its spaces: "a = b=c"
        // gives key "a" and value " b=c".
        if (!key.empty()) cur->entries.push_back({key, line.substr(eq + 1)});
    }
}

std::string IniFile::Text() const {
    std::string out;
    for (const Section& s : sections_) {
        out += "[" + s.name + "]\n";
        for (const Entry& e : s.entries) out += e.key + "=" + e.value + "\n";
        out += "\n";
    }
    return out;
}

const IniFile::Section* IniFile::find(const std::string& section) const {
    for (const Section& s : sections_)
        if (SameText(s.name, section)) return &s;
    return nullptr;
}

// The returned reference points into the section list, so use it before another section is added
// or erased.
IniFile::Section& IniFile::findOrAdd(const std::string& section) {
    for (Section& s : sections_)
        if (SameText(s.name, section)) return s;
    sections_.push_back({section, {}});
    return sections_.back();
}

std::string IniFile::ReadString(const std::string& Section, const std::string& Key, const std::string& Default) const {
    if (const IniFile::Section* s = find(Section))
        for (const Entry& e : s->entries)
            if (SameText(e.key, Key)) return e.value;
    return Default;
}

int IniFile::ReadInteger(const std::string& Section, const std::string& Key, int Default) const {
    // A missing key and a blank value look the same here, and both give the default.
    const std::string v = Trim(ReadString(Section, Key, ""));
    if (v.empty()) return Default;
    // Hexadecimal values ("$1F", "0x1F") are read as the platform always allowed.
    int base = 10;
    std::string digits = v;
    bool negative = false;
    // The sign comes off before the base prefix is looked for, so "-$1F" reads as -31.
    if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) {
        negative = digits[0] == '-';
        digits.erase(0, 1);
    }
    if (!digits.empty() && digits[0] == '$') {
        base = 16;
        digits.erase(0, 1);
    } else if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        base = 16;
        digits.erase(0, 2);
    }
    // The wider type holds the magnitude 2147483648, which an int can't, so the lowest int still
    // reads correctly once the sign is applied.
    long long n = 0;
    auto res = std::from_chars(digits.data(), digits.data() + digits.size(), n, base);
    // The number must use up all the text: "12abc" gives the default, not 12.
    if (digits.empty() || res.ec != std::errc() || res.ptr != digits.data() + digits.size()) return Default;
    if (negative) n = -n;
    if (n < INT32_MIN || n > INT32_MAX) return Default;
    return static_cast<int>(n);
}

double IniFile::ReadFloat(const std::string& Section, const std::string& Key, double Default) const {
    const std::string v = ReadString(Section, Key, "");
    if (Trim(v).empty()) return Default;
    // Text that can't be converted is treated like a missing value, so no conversion exception
    // reaches the caller.
    try {
        return TextToFloat(v);
    } catch (...) {
        return Default;
    }
}

bool IniFile::ReadBool(const std::string& Section, const std::string& Key, bool Default) const {
    // Any nonzero integer counts as true, while a word such as "yes" is not an integer and gives
    // the default.
    return ReadInteger(Section, Key, Default ? 1 : 0) != 0;
}

void IniFile::WriteString(const std::string& Section, const std::string& Key, const std::string& Value) {
    IniFile::Section& s = findOrAdd(Section);
    for (Entry& e : s.entries)
        if (SameText(e.key, Key)) {
            // Overwriting in place keeps the entry's position and the key's spelling as first
            // read.
            e.value = Value;
            return;
        }
    s.entries.push_back({Key, Value});
}

void IniFile::WriteInteger(const std::string& Section, const std::string& Key, int Value) {
    WriteString(Section, Key, std::to_string(Value));
}

void IniFile::WriteFloat(const std::string& Section, const std::string& Key, double Value) {
    char buf[64];
    // Without a precision, to_chars writes the shortest text that reads back as the same double,
    // independent of locale. It adds no terminating null, hence the string built up to res.ptr.
    auto res = std::to_chars(buf, buf + sizeof buf, Value);
    WriteString(Section, Key, std::string(buf, res.ptr));
}

void IniFile::WriteBool(const std::string& Section, const std::string& Key, bool Value) {
    WriteString(Section, Key, Value ? "1" : "0");
}

bool IniFile::SectionExists(const std::string& Section) const { return find(Section) != nullptr; }

bool IniFile::ValueExists(const std::string& Section, const std::string& Key) const {
    if (const IniFile::Section* s = find(Section))
        for (const Entry& e : s->entries)
            if (SameText(e.key, Key)) return true;
    return false;
}

void IniFile::EraseSection(const std::string& Section) {
    for (auto it = sections_.begin(); it != sections_.end(); ++it)
        if (SameText(it->name, Section)) {
            // Erasing invalidates the iterator, so the loop must end here; a later section of the
            // same name stays.
            sections_.erase(it);
            return;
        }
}

void IniFile::DeleteKey(const std::string& Section, const std::string& Key) {
    // Unlike the lookups, this goes on to later sections of the same name when the first lacks the
    // key, and removes at most one entry.
    for (IniFile::Section& s : sections_)
        if (SameText(s.name, Section))
            for (auto it = s.entries.begin(); it != s.entries.end(); ++it)
                if (SameText(it->key, Key)) {
                    s.entries.erase(it);
                    return;
                }
}

void IniFile::UpdateFile() const { WriteFileAtomically(fileName_, Text()); }

}  // namespace zor
