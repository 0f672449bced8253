#pragma once
// INI files with the semantics the program's settings have always had: sections and keys compare
// without regard to case, booleans are stored as 1/0, a missing or malformed number gives the
// default, and sections or keys the program does not know are kept when the file is saved.
#include <string>
#include <vector>

namespace zor {

class IniFile {
public:
    IniFile() = default;
    // Reads FileName when it exists; a missing file gives an empty set of sections.
    explicit IniFile(std::string FileName);

    const std::string& FileName() const { return fileName_; }

    std::string ReadString(const std::string& Section, const std::string& Key, const std::string& Default) const;
    int ReadInteger(const std::string& Section, const std::string& Key, int Default) const;
    double ReadFloat(const std::string& Section, const std::string& Key, double Default) const;
    bool ReadBool(const std::string& Section, const std::string& Key, bool Default) const;

    void WriteString(const std::string& Section, const std::string& Key, const std::string& Value);
    void WriteInteger(const std::string& Section, const std::string& Key, int Value);
    void WriteFloat(const std::string& Section, const std::string& Key, double Value);
    void WriteBool(const std::string& Section, const std::string& Key, bool Value);

    bool SectionExists(const std::string& Section) const;
    bool ValueExists(const std::string& Section, const std::string& Key) const;
    void EraseSection(const std::string& Section);
    void DeleteKey(const std::string& Section, const std::string& Key);

    // Writes the file (through a temporary file renamed over the old one). Throws InOutError.
    void UpdateFile() const;

    // The text of the file as it would be saved.
    std::string Text() const;
    void SetText(const std::string& text);

private:
    struct Entry {
        std::string key, value;
    };
    struct Section {
        std::string name;
        std::vector<Entry> entries;
    };
    const Section* find(const std::string& section) const;
    Section& findOrAdd(const std::string& section);

    std::string fileName_;
    std::vector<Section> sections_;
};

}  // namespace zor
