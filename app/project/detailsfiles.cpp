// The Project page's details files: client, site and assessor details loaded from and saved to
// INI files the user picks.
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

namespace {
// An empty configured folder counts as not set: "" with the fallback "details" gives "details",
// while any other text wins over the fallback.
std::string folderOr(const std::string& configured, const std::string& fallback) {
    return configured.empty() ? fallback : configured;
}
}  // namespace

// ---- details files ----

namespace {

// One request serves both directions; only the title and the chooser's method differ. A false
// result makes each caller return before it has touched a field or a file.
bool chooseDetailsFile(bool save, const std::string& kind, const std::string& folder, std::string& fileName) {
    FileChooserRequest request;
    request.Title = save ? "Save " + kind + " Details As: " : "Open file: ";
    request.Filter = kind + " details (*.ini)|*.INI|All files (*.*)|*.*";
    request.InitialDir = folder;
    request.DefaultExt = "ini";
    return save ? FileChoosers().ChooseSave(request, fileName) : FileChoosers().ChooseOpen(request, fileName);
}

// A details file is written anew beside the old one before it takes the old one's place, so a failed
// save leaves the old file as it was.
bool saveDetailsFile(const std::string& fileName, const std::function<void(const std::string&)>& write) {
    // The temporary name is the target's plus a suffix, "client.ini" giving "client.ini.saving~".
    // Both files therefore lie in the same folder, and the rename below need not move data between
    // volumes, which a plain rename cannot do.
    const std::string temporary = fileName + ".saving~";
    std::error_code ignored;
    try {
        // A leftover from an interrupted save is removed before writing. Its absence is the normal
        // case, so the result is ignored.
        std::filesystem::remove(temporary, ignored);
        write(temporary);
        // The rename replaces an existing target. Its error code is turned into an exception so
        // that a failed rename takes the same path as a failed write: clean up, tell the user,
        // return false.
        std::error_code renamed;
        std::filesystem::rename(temporary, fileName, renamed);
        if (renamed) throw InOutError("Cannot write the file \"" + fileName + "\": " + renamed.message());
    } catch (const std::exception& e) {
        // Errors of this removal are dropped so that the message shown is the one that explains
        // the failed save.
        std::filesystem::remove(temporary, ignored);
        UI().MessageDlg("", e.what(), MsgDlgType::Error, mbOK);
        return false;
    }
    return true;
}

// Reads a details file the user picks into the group's fields; the file's object becomes the last
// one loaded of its kind.
template <class Config>
void loadDetails(const std::string& kind, const std::string& folder, const DetailFields<Config>& fields,
                 std::unique_ptr<Config>& last) {
    std::string fileName;
    if (!chooseDetailsFile(false, kind, folder, fileName)) return;
    // The file is read into a new object, not into the last one. A file that fails to load then
    // leaves both the fields and the last loaded object as they were.
    auto config = std::make_unique<Config>();
    config->Clear();
    try {
        config->Load(fileName);
    } catch (const std::exception& e) {
        UI().MessageDlg("", e.what(), MsgDlgType::Error, mbOK);
        return;
    }
    for (const auto& [edit, member] : fields) edit->clear();
    // The member pointer names the value for each edit: the pair of txtprClientName and
    // &TClientConfig::Name puts config->Name into that edit.
    for (const auto& [edit, member] : fields) edit->setText(QString::fromStdString((*config).*member));
    last = std::move(config);
}

// Writes the group's fields to a details file the user picks, over what the last loaded file of
// its kind held; once written, no file of the kind counts as loaded.
template <class Config>
void saveDetails(const std::string& kind, const std::string& folder, const DetailFields<Config>& fields,
                 std::unique_ptr<Config>& last) {
    std::string fileName;
    if (!chooseDetailsFile(true, kind, folder, fileName)) return;
    Config config;
    // The last loaded values go in first and the page's fields over them. In the other order the
    // old values would overwrite what the user typed.
    if (last) config.Assign(*last);
    for (const auto& [edit, member] : fields) config.*member = edit->text().toStdString();
    // The writer receives the temporary name, not the one the user picked. The last loaded object
    // is dropped only after a successful save, so a second try after a failure still starts from
    // the same values.
    if (saveDetailsFile(fileName, [&](const std::string& file) { config.Save(file); })) last.reset();
}

// May be null, so the three folder functions below test it and then pass an empty folder, which
// makes folderOr take the program's own directory.
const TConfigProjectDefaults* projectDefaults() { return Program().ConfigProjectDefaults.get(); }
std::string clientFolder() {
    const auto* d = projectDefaults();
    return folderOr(d ? d->cfClientDetailsDirectory : std::string(), Program().ClientDetailsDirectory);
}
std::string siteFolder() {
    const auto* d = projectDefaults();
    return folderOr(d ? d->cfSiteDetailsDirectory : std::string(), Program().SiteDetailsDirectory);
}
std::string assessorFolder() {
    const auto* d = projectDefaults();
    return folderOr(d ? d->cfAssessorDetailsDirectory : std::string(), Program().AssessorDetailsDirectory);
}
}  // namespace

void TfrmProjectContent::btnClientLoadClick() {
    loadDetails<TClientConfig>("Client", clientFolder(), clientFields(), ClientConfig);
}

void TfrmProjectContent::btnClientSaveClick() {
    saveDetails<TClientConfig>("Client", clientFolder(), clientFields(), ClientConfig);
}

void TfrmProjectContent::btnAssessorLoadClick() {
    loadDetails<TAssessorConfig>("Assessor", assessorFolder(), assessorFields(), AssessorConfig);
}

void TfrmProjectContent::btnAssessorSaveClick() {
    saveDetails<TAssessorConfig>("Assessor", assessorFolder(), assessorFields(), AssessorConfig);
}

// Both loading and saving walk this table, so a pair added here is read from and written to the
// file without further code.
DetailFields<TClientConfig> TfrmProjectContent::clientFields() const {
    return {{txtprClientName, &TClientConfig::Name},
            {txtprClientPhone, &TClientConfig::Phone},
            {txtprClientFax, &TClientConfig::Fax},
            {txtprClientEmail, &TClientConfig::Email},
            {txtprClientPostalAddress, &TClientConfig::PostalAddress}};
}

DetailFields<TAssessorConfig> TfrmProjectContent::assessorFields() const {
    return {{txtprAssessorName, &TAssessorConfig::Name},
            {txtprAssessorNumber, &TAssessorConfig::Number},
            {txtprAssessorPhone, &TAssessorConfig::Phone},
            {txtprAssessorFax, &TAssessorConfig::Fax},
            {txtprAssessorEmail, &TAssessorConfig::Email}};
}

// Ground reflectance is not among the fields emptied here, which is why a site file without a
// usable value leaves the old one standing.
void TfrmProjectContent::clearSiteFields() {
    setSiteAddressText(QString());
    setPostcodeText(QString());
    emptySiteLists();
    cboTerrain->setCurrentIndex(-1);
    txtprCouncil->clear();
}

void TfrmProjectContent::btnSiteLoadClick() {
    std::string fileName;
    if (!chooseDetailsFile(false, "Site", siteFolder(), fileName)) return;
    // A TSiteConfig is given its file name when it is built, so Load and Save take no argument.
    // This is also why site details do not go through the loadDetails and saveDetails templates.
    auto config = std::make_unique<TSiteConfig>(fileName);
    config->Clear();
    try {
        config->Load();
    } catch (const std::exception& e) {
        UI().MessageDlg("", e.what(), MsgDlgType::Error, mbOK);
        return;
    }
    clearSiteFields();
    setSiteAddressText(ToQ(config->SiteAddress));
    setPostcodeText(ToQ(config->Postcode));
    // Has to run before the state is set: for a changed postcode it empties the state and climate
    // zone lists and refills them from the postcode library, which would wipe out a state chosen
    // earlier.
    DerivePostcode();
    if (!config->State.empty()) {
        int index = cboprClientState->findText(ToQ(config->State));
        // The file's state wins even when the postcode does not offer it. If the list holds only
        // "NSW" and the file says "ACT", findText gives -1, "ACT" is added, the count becomes 2
        // and index 1 is selected.
        if (index < 0) {
            cboprClientState->addItem(ToQ(config->State));
            index = cboprClientState->count() - 1;
        }
        cboprClientState->setCurrentIndex(index);
        enableByChoice(cboprClientState);
    }
    // The file holds the terrain's description but the combo box lists names, so the text is first
    // turned into a terrain number and then into its name. No recognised terrain leaves nothing
    // selected.
    const int terrain = terrainOfDescription(config->Exposure);
    cboTerrain->setCurrentIndex(terrain == ttNone ? -1 : cboTerrain->findText(ToQ(gTerrainTypeNames[terrain])));
    // A ground reflectance that is missing or no number counts as not given: the field keeps its
    // value and the rest of the file still loads.
    try {
        const double reflectance = TextToFloat(config->GroundReflectance);
        // An infinite or not-a-number result is ignored just like text that does not convert.
        if (std::isfinite(reflectance)) spinprGroundReflectance->SetValue(reflectance);
    } catch (const ConversionError&) {
    }
    txtprCouncil->setText(ToQ(config->Council));
    // Moved last, because the lines above still read from config. From here on the object is the
    // base for the next site save.
    SiteConfig = std::move(config);
    updateDetailButtons();
}

void TfrmProjectContent::btnSiteSaveClick() {
    std::string fileName;
    if (!chooseDetailsFile(true, "Site", siteFolder(), fileName)) return;
    // The values are taken now: the temporary file gets its own TSiteConfig.
    TSiteConfig values(fileName);
    if (SiteConfig) values.Assign(*SiteConfig);
    values.SiteAddress = ToStd(txtprClientSiteAddress->text());
    values.State = ToStd(cboprClientState->currentText());
    values.Postcode = ToStd(txtprClientPostcode->text());
    values.ClimateZone = ToStd(cboprClimateZone->currentText());
    const int exposure = cboTerrain->currentIndex();
    // The reverse of loading: the chosen name is turned into a terrain number and stored as its
    // description. With nothing selected an empty text is stored.
    values.Exposure = exposure >= 0 ? gTerrainTypeDescriptions[terrainOfName(ToStd(cboTerrain->currentText()))] : "";
    values.GroundReflectance = FormatFixed(RangedValue(spinprGroundReflectance), 1);
    values.Council = ToStd(txtprCouncil->text());
    // Saving values itself would write straight to the chosen file, since that is the name it was
    // built with. A second object built on the temporary name receives the copy instead, so the
    // replacement in saveDetailsFile works here too.
    const bool saved = saveDetailsFile(fileName, [&](const std::string& file) {
        TSiteConfig config(file);
        config.Assign(values);
        config.Save();
    });
    if (saved) SiteConfig.reset();
}

}  // namespace zor
