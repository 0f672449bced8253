// The zone detail's two buttons on the shipped example house, in the main window on a private
// program folder: the volume estimate of a zone and the simple roof of the roof space, kept
// through saving and opening the project again.
#include <optional>

#include "building/designvariation.h"
#include "building/project.h"
#include "building/zone.h"
#include "main/projectcommands.h"
#include "projectfolder.h"
#include "zones/simpleroofdlg.h"
#include "zones/volumewarning.h"

using namespace zor;

namespace {

class ZoneButtonsOnTheExampleHouse : public zortest::ProjectFolderTest {
protected:
    void Open(const std::string& path) {
        files.answers.push_back(path);
        Main().mnuOpenProjectClick(Main().mnuOpenProject);
    }
    TZone& ZoneNamed(const std::string& name) {
        TZone* zone = CurrentProject->Current()->Zones->getByBoName(name, false);
        if (!zone) throw std::runtime_error("no zone " + name);
        return *zone;
    }
};

}  // namespace

TEST_F(ZoneButtonsOnTheExampleHouse, TheVolumeEstimateAndTheSimpleRoofOfTheExampleHouse) {
    const std::string path = Projects() + "ExampleHouse.PRO";
    Open(path);
    ASSERT_TRUE(CurrentProject);
    TDesignVariation& dv = *CurrentProject->Current();

    // Living/Kitchen: walls of one height between a slab and the roof space: no question, and the
    // estimate is the volume the house was given.
    const std::optional<float> volume = EstimateVolumeForBox(dv, "Living/Kitchen", &Main());
    ASSERT_TRUE(volume);
    EXPECT_NEAR(*volume, 172.8, 1e-3);
    EXPECT_NEAR(ZoneNamed("Living/Kitchen").znVolume, 172.8, 1e-4);
    EXPECT_TRUE(dialogs.runner.captions.empty());
    EXPECT_TRUE(Messages().empty());

    // The roof space's gable roof, changed to a hip roof; its roofs and gable walls are replaced.
    dialogs.runner.answers.push_back([](QDialog& d) {
        auto& dialog = static_cast<TfrmSimpleRoofDlg&>(d);
        EXPECT_TRUE(dialog.frame->rbGable->isChecked());
        EXPECT_EQ(dialog.frame->spnPitch->Text(), "22");
        EXPECT_EQ(dialog.frame->spnLength->Text(), "21000");
        EXPECT_EQ(dialog.frame->spnWidth->Text(), "9000");
        EXPECT_EQ(dialog.frame->spnAzimuth->Text(), "0");
        dialog.frame->rbHip->click();
        dialog.btnOk->click();
    });
    Answer({mrOk});
    const SimpleRoofChoice choice = ChooseSimpleRoof(dv, "Roof Space", "Roof Space", &Main());
    EXPECT_TRUE(choice.Pending);
    EXPECT_EQ(choice.TypeName, "Hip");
    EXPECT_EQ(Messages(), std::vector<std::string>{"All existing Roof and External Wall elements in Roof Space will be "
                                                   "removed and replaced with newly constructed elements."});

    // The zone detail reports the change; the project is saved and opened again.
    Main().MarkDataChanged();
    Main().mnuSaveProjectClick(Main().mnuSaveProject);
    Open(path);
    ASSERT_TRUE(CurrentProject);
    EXPECT_EQ(ZoneNamed("Roof Space").znSimproofRoofType, srtHip);
    EXPECT_TRUE(ZoneNamed("Roof Space").znHasSimpleRoof);
}
