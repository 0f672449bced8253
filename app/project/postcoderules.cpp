// The Project page's site rules: the site address and the postcode exclude each other; the
// postcode gives the state and the climate zones; the temperature file's name.
#include "project/projectpage.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "building/designvariation.h"
#include "building/project.h"
#include "common/controls.h"
#include "common/look.h"
#include "common/newname.h"
#include "config/globals.h"
#include "config/projectdefaults.h"
#include "common/loadingscope.h"
#include "databook/pagetable.h"
#include "platform/helprouter.h"
#include "platform/dialogrunner.h"
#include "platform/errors.h"
#include "platform/filechooser.h"
#include "platform/paths.h"
#include "platform/toolkit.h"
#include "platform/userinterface.h"
#include "project/multipostcode.h"
#include "reference/postcodesearch.h"
#include "project/projectrules.h"
#include "reference/referencetables.h"

namespace zor {

using namespace projectpage;

// ---- site address and postcode ----

void TfrmProjectContent::txtprClientPostcodeChange() {
    const std::string postcode = trimmed(txtprClientPostcode);
    // The flag is raised here but not lowered. Typing "2000", "200" and "2000" again leaves it
    // true, and the postcode is looked up once more when the field is left; DerivePostcode lowers
    // it.
    if (postcode != LastPostcode) PostcodeChanged = true;
    // Without this guard, filling the postcode from code would erase the address it was found
    // from. Only an edit made outside such a setting empties the address and the lists.
    if (!SettingPostcode) {
        setSiteAddressText(QString());
        emptySiteLists();
    }
    if (PostcodeChanged) SiteDataChanged();
}

void TfrmProjectContent::txtprClientSiteAddressChange() {
    // The counterpart of the guard in the postcode's handler: an address set by code leaves the
    // postcode alone.
    if (!SettingSiteAddress) {
        setPostcodeText(QString());
        emptySiteLists();
    }
    DataWasChanged();
}

void TfrmProjectContent::txtprClientSiteAddressExit() {
    // A blank address starts no search, as that could only end in a message or an unwanted choice.
    if (!trimmed(txtprClientSiteAddress).empty()) btnAutoPostcodeClick();
}

void TfrmProjectContent::txtprClientPostcodeExit() { DerivePostcode(); }

// Brings the state and climate zone lists in line with the postcode. The library is consulted only
// if the postcode changed since the last run, so leaving the field unedited repeats no message and
// keeps the choices made.
void TfrmProjectContent::DerivePostcode() {
    const std::string postcode = trimmed(txtprClientPostcode);
    if (postcode.empty() && trimmed(txtprClientSiteAddress).empty() && cboprClientState->currentIndex() < 0) return;
    if (PostcodeChanged) {
        const std::string key = PostcodeKey(postcode);
        std::vector<const TPostCode*> run;
        // With no library loaded the run stays empty and is treated like an unknown postcode.
        if (Reference().Postcodes) run = PostcodeRun(*Reference().Postcodes, key);
        if (run.empty()) {
            // A key of "0" while state and zone are both blank is passed over without a message;
            // the lists are still emptied.
            const bool quiet =
                key == "0" && cboprClientState->currentText().isEmpty() && cboprClimateZone->currentText().isEmpty();
            if (!quiet) {
                if (key == "9999")
                    UI().MessageDlg("Postcode Library Error",
                                    "There has been an error in the postcode library. Please contact the distributors",
                                    MsgDlgType::Error, mbOK);
                else
                    UI().MessageDlg("Postcode Error", "Postcode not found.\rPlease select another postcode.",
                                    MsgDlgType::Error, mbOK);
            }
            emptySiteLists();
            moveFocusTo(cboprClimateZone);
        } else {
            emptySiteLists();
            std::vector<std::string> states;
            for (const TPostCode* record : run) {
                // Each record overwrites the position, so that of the last one remains. The
                // climate zones below are taken from that same last record.
                CurrentPostcode = PostcodePosition{record->pcPostCode, record->pcLatitude, record->pcLongitude};
                // States are kept once, in order of appearance: records with NSW, ACT and NSW give
                // the list NSW, ACT.
                if (std::find(states.begin(), states.end(), record->pcState) == states.end())
                    states.push_back(record->pcState);
            }
            for (const std::string& state : states) cboprClientState->addItem(ToQ(state));
            // A single state is selected at once. With two the index is -1, which leaves the
            // choice to the user.
            cboprClientState->setCurrentIndex(states.size() == 1 ? 0 : -1);
            enableByChoice(cboprClientState);

            const std::vector<int> zones = PostcodeClimateZones(*run.back());
            // One zone is selected directly, several are listed with none selected, and a record
            // without zones leaves the list empty and reports an error.
            if (zones.size() == 1) {
                cboprClimateZone->addItem(QString::number(zones.front()));
                cboprClimateZone->setCurrentIndex(0);
            } else if (zones.size() >= 2) {
                UI().MessageDlg("Postcode Message",
                                "More than one climate zone exists for this postcode.\rPlease select a climate zone. "
                                "The alternatives are listed in preferred order.\rSee also Help | Supporting Data | "
                                "Thermostat settings\rfor location names corresponding to the climate zone numbers",
                                MsgDlgType::Information, mbOK);
                for (int zone : zones) cboprClimateZone->addItem(QString::number(zone));
                cboprClimateZone->setCurrentIndex(-1);
                // Focus goes to the list once it can take it, that is once it offers the choice.
                enableByChoice(cboprClimateZone);
                moveFocusTo(cboprClimateZone);
            } else {
                UI().MessageDlg("Postcode Error", "Climate Zone data not found for Postcode.\rPlease select another postcode.",
                                MsgDlgType::Error, mbOK);
            }
        }
        enableByChoice(cboprClientState);
        enableByChoice(cboprClimateZone);
    }
    // Remembered in the same trimmed form that the change handler compares with, so added spaces
    // alone do not count as a new postcode.
    LastPostcode = postcode;
    PostcodeChanged = false;
    updateDetailButtons();
}

// Returns true only when the dialog was accepted with a valid row; otherwise chosen is left
// untouched. The pointer comes from candidates and not from the dialog, so it outlives the dialog.
bool TfrmProjectContent::choosePostcode(const std::vector<const TPostCode*>& candidates, const TPostCode*& chosen) {
    TfrmMultiPostcodesDlg dialog(this);
    dialog.SetCaption(QStringLiteral("Multiple Postcodes found"));
    dialog.SetPostcodes(candidates);
    if (RunDialog(dialog) != mrOk) return false;
    // The rows stand in the order of candidates, so the row number can be used as an index into
    // it.
    const int row = dialog.lbPostcodes->currentRow();
    if (row < 0 || row >= static_cast<int>(candidates.size())) return false;
    chosen = candidates[static_cast<std::size_t>(row)];
    return true;
}

void TfrmProjectContent::btnAutoPostcodeClick() {
    const std::string address = UpperCase(ToStd(txtprClientSiteAddress->text()));
    std::vector<const TPostCode*> candidates;
    if (Reference().Postcodes) candidates = PostcodesForAddress(*Reference().Postcodes, address);
    if (candidates.empty()) {
        UI().MessageDlg("", "Postcode not found for Client Site Address", MsgDlgType::Information, mbOK);
        return;
    }
    if (candidates.size() == 1) {
        const TPostCode& found = *candidates.front();
        UI().MessageDlg("",
                        "Postcode found: " + std::to_string(found.pcPostCode) + " (" + found.pcLocality + ")." +
                            "\r\rAutomatically filling Postcode, State and Climate Zone",
                        MsgDlgType::Information, mbOK);
        setPostcodeText(QString::number(found.pcPostCode));
        // Setting the text from code does not make the field lose focus, so its exit handler would
        // not run and the lookup has to be called here.
        DerivePostcode();
        return;
    }
    const TPostCode* chosen = nullptr;
    if (!choosePostcode(candidates, chosen)) return;
    // A partly typed locality is completed: "RICHM" is found in "RICHMOND", so the address becomes
    // the record's locality. A longer text such as "1 HIGH ST RICHMOND" is not contained in it and
    // stays as typed.
    if (UpperCase(chosen->pcLocality).find(address) != std::string::npos) setSiteAddressText(ToQ(chosen->pcLocality));
    setPostcodeText(QString::number(chosen->pcPostCode));
    DerivePostcode();
}

// ---- temperature file ----

void TfrmProjectContent::txtdvTemperatureFileExit() {
    if (!Project) return;
    const std::string text = ToStd(txtdvTemperatureFile->text());
    std::string name = text;
    if (name.empty()) {
        const TDesignVariation* current = Project->Current();
        name = TemperatureFileName(Project->FileName, current ? current->boName : std::string());
    }
    // The comparison ignores case, so "HOUSE.TEM" is kept, while "house.txt" becomes "house.tem".
    if (UpperCase(ExtractFileExt(name)) != ".TEM") name = ChangeFileExt(name, ".tem");
    // A bare name belongs in the temperature folder, where the engine's files go.
    if (ExtractFilePath(name).empty()) name = Program().TemperatureDirectory + name;
    if (name != text) txtdvTemperatureFile->setText(ToQ(name));
    const std::string folder = ExtractFilePath(name);
    if (DirectoryExists(folder)) return;
    // The folder is created only after a yes, and the failure message appears only if that
    // creation fails. Focus returns to the field after either answer.
    if (UI().MessageDlg("", "Directory for Temperature File does not exist.\r\rDo you want it to be auto created?",
                        MsgDlgType::Confirmation, mbYesNo) == mrYes &&
        !ForceFolder(folder))
        UI().MessageDlg("", "Failure creating directory for Temperature File.", MsgDlgType::Error, mbOK);
    moveFocusTo(txtdvTemperatureFile);
}

}  // namespace zor
