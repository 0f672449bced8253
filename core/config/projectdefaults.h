#pragma once
// The project defaults: where the working folders are moved to and the initial values of new
// elements, saved as the object stream of one object in the library folder. Folders inside the
// program folder are stored relative to it.
#include <array>
#include <string>

#include "objects/bunobject.h"

namespace zor {

class TConfigProjectDefaults : public TBunObject {
    ZOR_CLASS(TConfigProjectDefaults, TBunObject)
public:
    // The thirteen folders (each ends with "/" once applied).
    std::string cfOutputDirectory, cfProjectDirectory, cfClientDetailsDirectory, cfSiteDetailsDirectory,
        cfAssessorDetailsDirectory, cfTemperatureDirectory, cfReportDirectory, cfLibraryDirectory,
        cfWindowLibDirectory, cfHelpDirectory, cfWeatherDirectory, cfRainfallDirectory, cfDebugDirectory;
    bool cfCO2EmissionsByState = true;
    bool cfDisplayECO2Changes = true;
    // Initial values of new elements, as texts the editors show.
    std::string cfEavesProjectionValue, cfEavesOffsetValue, cfWindowHeadHeightValue, cfWindowHeightValue,
        cfWindowWidthValue, cfWindowType, cfWindowWeatherStrippedChk, cfWindowInsectScreensChk,
        cfDoorWeatherStrippedChk, cfDoorInsectScreensChk, cfDoorHeightValue, cfDoorWidthValue,
        cfOpaqueInsectScreensChk, cfInternalWallHeightValue, cfExternalWallInsectScreenChk,
        cfExternalWallHeightValue;

    // The defaults file (LibraryDirectory + libProjectDefaults); not published.
    std::string FileName;

    // The file name and the folders empty, every other property its factory value.
    void SetDefaults();
    // When the file exists, reads the object stream from it. A damaged file: StreamError naming
    // it, the object unchanged.
    void LoadFromFile();
    // When a file name is set, writes the object stream to it anew.
    void SaveToFile();

    // Path without Base when Path lies inside the folder Base (Base a whole-path prefix of Path);
    // otherwise Path unchanged.
    static std::string MakeRelativePath(const std::string& Base, const std::string& Path);
    // Path when it is absolute ("/...", or a stored drive "X:" or network share "\\"); otherwise
    // Base + Path, so that an empty folder becomes Base.
    static std::string MakeAbsolutePath(const std::string& Base, const std::string& Path);
    void MakeDirectoriesRelative(const std::string& Base);
    void MakeDirectoriesAbsolute(const std::string& Base);

    // The thirteen folder properties, in declaration order.
    std::array<std::string*, 13> FolderProperties();

protected:
    explicit TConfigProjectDefaults(Component* owner) : TBunObject(owner) { SetDefaults(); }
};

// Start-up: creates ConfigProjectDefaults and LibraryInformation, applies the saved folders that
// exist on disk to the program folders, and names the library-update record's file.
void CreateProjectDefaults();

// Saving from the defaults dialog once the program folders hold the dialog's folders: the folders
// into the object, stored relative to the program folder, and back to absolute.
void SaveProjectDefaults();

}  // namespace zor
