#pragma once
// The program's settings files: the program INI, the special settings, the assessor and client
// details, the positional library index "Library.ini" and the engine's array limits.
#include <memory>
#include <string>
#include <vector>

#include "objects/bunobject.h"
#include "config/globals.h"
#include "platform/inifile.h"

namespace zor {

// Where the main window stands; the rating program's window fills it and places itself from it.
struct WindowPlacement {
    int left = 0, top = 0, width = 0, height = 0;
    enum State { Normal, Minimised, Maximised } state = Normal;
};

class TConfiguration {
public:
    explicit TConfiguration(std::string FileName);
    const std::string& FileName() const { return fileName_; }

    // Reads every key and places the window.
    void LoadSettings(WindowPlacement& MainWindow);
    // Takes the window's place and state and writes every key.
    void SaveSettings(const WindowPlacement& MainWindow);

    int TopX = 68, TopY = 40, Width = 875, Height = 615, WindowState = 2;
    std::string LibraryNames[8];  // construction library of each construction type
    std::string GlazingFramesWindows = "window.frw";
    std::string GlazingFramesSkylights = "skylight.frs";
    bool WriteTemperatureFile = true;
    std::string LIB_EmbodiedCO2;
    // What a downloaded window-library update may unpack to: its total size in KB and its files.
    int LibraryUpdateMaxKB = 8192;
    int LibraryUpdateMaxFiles = 64;

    static const char* const LibraryKeys[8];

    // The recent-file slots 0 (newest) to 3. Recording them is switched off: SetRecentFile keeps
    // nothing, so every slot reads empty and the File menu lists no recent projects.
    std::string GetRecentFile(int Slot) const;
    void SetRecentFile(int Slot, const std::string& Name);

private:
    template <class Self, class Io>
    static void Keys(Self& c, Io& io);
    std::string fileName_;
};

class TSpecialConfig {
public:
    explicit TSpecialConfig(std::string FileName);
    void Load();
    void Save() const;

    int OpeningStick = 3;
    double CoolingLeeway = 2.5;
    bool WriteFlowFile = false;
    bool AddFanDeltaT = true;
    bool Advanced = false;

private:
    template <class Self, class Io>
    static void Keys(Self& c, Io& io);
    std::string fileName_;
};

class TAssessorConfig {
public:
    void Clear();
    void Assign(const TAssessorConfig& Source);
    void Load(const std::string& FileName);
    void Save(const std::string& FileName) const;

    std::string Name, Number, Phone, Fax, Email;

private:
    template <class Self, class Io>
    static void Keys(Self& c, Io& io);
};

class TClientConfig {
public:
    void Clear();
    void Assign(const TClientConfig& Source);
    void Load(const std::string& FileName);
    void Save(const std::string& FileName) const;

    std::string Name, Phone, Fax, Email, PostalAddress;

private:
    template <class Self, class Io>
    static void Keys(Self& c, Io& io);
};

// The names of every library and reference-table file, relative to the library folder: one
// published text lib<Key> per key of "Library.ini", in the file's order. Its stream is not used.
// Create it with TConfigLibrary::make(owner, init).
class TConfigLibrary : public TBunObject {
    ZOR_CLASS(TConfigLibrary, TBunObject)
public:
    void ClearNames();
    // Reads "Library.ini" strictly line by line in its fixed order. Missing file: ZorError
    // FileName + " is missing!!!".
    void ReadLibraryIni(const std::string& FileName);

    // The key names in file order, each with the header line that comes before it.
    struct Key {
        const char* name;
        const char* section;  // the header line that comes before the key, or nullptr
    };
    static const std::vector<Key>& Keys();
    // The value of a key by its name in the file ("LibraryInformation" gives libInformation).
    std::string& ValueOf(const std::string& key);

    // The text of a "Library.ini" that holds the current names, every line in its place.
    std::string LibraryIniText() const;

    std::string Path;  // of the "Library.ini" read
#define H(k, section) std::string lib##k;
#define K(k) std::string lib##k;
#define KN(m, name) std::string lib##m;
#include "config/libraryini_keys.h"
#undef H
#undef K
#undef KN

protected:
    void AfterCreate(bool init) override;
};

// The record of the last library update: a small object-stream file in the window-library folder.
class TLibraryInformation : public TBunObject {
    ZOR_CLASS(TLibraryInformation, TBunObject)
public:
    std::string cfUpdatedDate;  // date of the last library update
    std::string cfFileName;     // the file that holds the record

    // When cfFileName names an existing file, reads the object stream from it (both properties
    // come from the file). A damaged file: StreamError naming it, the object unchanged.
    void LoadFromFile();
    // When cfFileName is not empty, writes the object stream to it anew.
    void SaveToFile();
};

// Reads an object stream file into Obj; on a damaged file the object gets its previous state back
// and a StreamError names the file.
void ReadObjectFile(TBunObject& Obj, const std::string& FileName);

// Reads the engine's array limits from the limits file (Fortran PARAMETER lines).
void ParseEngineLimits(const std::string& text, EngineLimits& limits);
// Empty when the limits put every construction band on the engine's fixed ranges, else what is wrong,
// naming the limit.
std::string CheckEngineLimits(const EngineLimits& limits);
// LibraryDirectory + libPARAM; missing: the message "<path> is missing!!!" and every limit 0;
// limits that do not fit the engine's bands: a message naming the limit and every limit 0.
void ReadEngineLimits();

}  // namespace zor
