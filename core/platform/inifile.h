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

// A settings class lists its keys once, in one function over the direction
//     template <class Self, class Io> static void Keys(Self& c, Io& io) {
//         io.Integer("MainForm", "TopX", c.TopX, 68); ...
//     }
// and loads with IniLoad and saves with IniSave, so that the two can never name different keys.
class IniLoad {
public:
    explicit IniLoad(const IniFile& ini) : ini_(ini) {}
    void Integer(const char* Section, const char* Key, int& Value, int Default) {
        Value = ini_.ReadInteger(Section, Key, Default);
    }
    void Float(const char* Section, const char* Key, double& Value, double Default) {
        Value = ini_.ReadFloat(Section, Key, Default);
    }
    void Bool(const char* Section, const char* Key, bool& Value, bool Default) {
        Value = ini_.ReadBool(Section, Key, Default);
    }
    void String(const char* Section, const char* Key, std::string& Value, const char* Default) {
        Value = ini_.ReadString(Section, Key, Default);
    }

private:
    const IniFile& ini_;
};

class IniSave {
public:
    explicit IniSave(IniFile& ini) : ini_(ini) {}
    void Integer(const char* Section, const char* Key, const int& Value, int) { ini_.WriteInteger(Section, Key, Value); }
    void Float(const char* Section, const char* Key, const double& Value, double) {
        ini_.WriteFloat(Section, Key, Value);
    }
    void Bool(const char* Section, const char* Key, const bool& Value, bool) { ini_.WriteBool(Section, Key, Value); }
    void String(const char* Section, const char* Key, const std::string& Value, const char*) {
        ini_.WriteString(Section, Key, Value);
    }

private:
    IniFile& ini_;
};

}  // namespace zor
