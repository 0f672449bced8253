#include "library/libraryinformation.h"
#include "shots/shots.h"

namespace zor {

namespace {
// The answer a library-update service gives when two window libraries wait.
class ShotService : public LibraryUpdater_phpPortType {
public:
    std::string getUpdateFile() override { return {}; }
    std::string getUpdateDetails(const std::string&) override {
        return "Window libraries updated since your last update:\n\n"
               "WinLib_2010.WIN  -  standard windows, 214 glazing systems (replaces WinLib_2008.WIN)\n"
               "RoofWin_2010.RWI  -  roof windows, 38 glazing systems (replaces RoofWin_2008.RWI)\n\n"
               "Press Update to download and install them. The files they replace are kept in a backup "
               "archive in the window library folder.";
    }
};
}  // namespace

void RegisterLibraryShots() {
    RegisterShot("library-updater", [] {
        static ShotService service;
        return std::make_unique<TfrmLibraryInformation>(nullptr, &service);
    });
}

}  // namespace zor
