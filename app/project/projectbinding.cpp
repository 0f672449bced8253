// The Project page's fields: the table that fills them from the project and writes them back,
// and what each change reports.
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

// ---- fill ----

void TfrmProjectContent::FillPage() {
    {
        // The inner braces end the loading scope before the page is marked as unchanged. While
        // Program().IsLoading is set, the change handlers neither mark the page nor invalidate
        // results.
        LoadingScope loading;
        LoadDetail();
    }
    setDirty(false);
}

// Builds the table that LoadDetail fills from and SaveDetail writes through. Each Field gives its
// control, an exit rule and three functions: one that shows the project's value, one that may
// refuse the input, and one that writes it back; {} stands for no check. The postcode is added
// before the climate zone, whose fill function reads the postcode's text.
void TfrmProjectContent::bindFields() {
    using Field = FieldBinding<TProject>::Field;
    fields_.Text(txtprProjectName, &TProject::prProjectName)
        .Text(txtprDateAssessment, &TProject::prDateAssessment)
        .Text(txtprTimeAssessment, &TProject::prTimeAssessment)
        .Text(txtprProjectCode, &TProject::prProjectCode)
        .Text(txtprClientName, &TProject::prClientName)
        .Text(txtprClientPhone, &TProject::prClientPhone)
        .Text(txtprClientFax, &TProject::prClientFax)
        .Text(txtprClientEmail, &TProject::prClientEmail)
        .Text(txtprClientPostalAddress, &TProject::prClientPostalAddress);
    // A blank postcode leaves the project's; anything else must be a whole number.
    fields_.Add(Field{
        txtprClientPostcode, ExitRule::Refuse,
        [this](const TProject& pr) {
            // A postcode of zero or less means none and is shown as a blank field.
            setPostcodeText(pr.prClientPostcode > 0 ? QString::number(pr.prClientPostcode) : QString());
        },
        [this]() -> std::optional<FieldRefusal> {
            const std::string postcode = trimmed(txtprClientPostcode);
            int value = 0;
            // An empty optional accepts the input. "3000" and a blank pass, while "30x0" is
            // refused with a message.
            if (postcode.empty() || parseWholeNumber(postcode, value)) return std::nullopt;
            return FieldRefusal{"Postcode Error", "Postcode: '" + postcode +
                                                      "' is not a whole number.\rPlease enter the postcode in digits."};
        },
        [this](TProject& pr) {
            int value = 0;
            if (parseWholeNumber(trimmed(txtprClientPostcode), value)) pr.prClientPostcode = value;
        }});
    fields_.Add(Field{cboprClientState, ExitRule::None,
                      [this](const TProject& pr) {
                          // Without a state in the project the list is left as it stands.
                          // Otherwise it is cut down to the project's own state, selected.
                          if (pr.prClientState.empty()) return;
                          cboprClientState->clear();
                          cboprClientState->addItem(ToQ(pr.prClientState));
                          cboprClientState->setCurrentIndex(0);
                      },
                      {}, [this](TProject& pr) { pr.SetprClientState(ToStd(cboprClientState->currentText())); }});
    // The zones the postcode offers, or the project's own one, also without a postcode, so that
    // writing back keeps it; a zone that is no number is written as none.
    fields_.Add(Field{cboprClimateZone, ExitRule::None,
                      [this](const TProject& pr) {
                          // -1 stands for no climate zone; the list is then not touched, and
                          // LoadDetail may derive the zones from the postcode afterwards.
                          if (pr.prClimateZone != -1) {
                              cboprClimateZone->clear();
                              const std::string postcode = trimmed(txtprClientPostcode);
                              std::vector<const TPostCode*> run;
                              if (!postcode.empty() && Reference().Postcodes)
                                  run = PostcodeRun(*Reference().Postcodes, postcode);
                              // If the postcode is blank, unknown or there is no library, the
                              // project's own zone becomes the only entry.
                              if (!run.empty()) {
                                  const TPostCode& record = *run.front();
                                  CurrentPostcode =
                                      PostcodePosition{record.pcPostCode, record.pcLatitude, record.pcLongitude};
                                  for (int zone : PostcodeClimateZones(record))
                                      cboprClimateZone->addItem(QString::number(zone));
                              } else {
                                  cboprClimateZone->addItem(QString::number(pr.prClimateZone));
                              }
                              // The zone is found by its text: with "5" and "6" listed and 6 in
                              // the project, index 1 is selected.
                              cboprClimateZone->setCurrentIndex(
                                  cboprClimateZone->findText(QString::number(pr.prClimateZone)));
                          }
                          enableByChoice(cboprClientState);
                          enableByChoice(cboprClimateZone);
                      },
                      {},
                      [this](TProject& pr) {
                          // -1 is put back after a failed conversion because zone was handed to
                          // the parser and its content is not relied on. No selection also writes
                          // -1.
                          int zone = -1;
                          if (cboprClimateZone->currentIndex() >= 0 &&
                              !parseWholeNumber(ToStd(cboprClimateZone->currentText()), zone))
                              zone = -1;
                          pr.SetprClimateZone(zone);
                      }});
    fields_.Add(Field{txtprClientSiteAddress, ExitRule::None,
                      [this](const TProject& pr) { setSiteAddressText(ToQ(pr.prClientSiteAddress)); }, {},
                      [this](TProject& pr) { pr.prClientSiteAddress = ToStd(txtprClientSiteAddress->text()); }});
    fields_.Add(Field{cboTerrain, ExitRule::None,
                      [this](const TProject& pr) {
                          // ttNone shows no selection instead of being looked up by name.
                          cboTerrain->setCurrentIndex(pr.prTerrain == ttNone
                                                          ? -1
                                                          : cboTerrain->findText(ToQ(gTerrainTypeNames[pr.prTerrain])));
                      },
                      {},
                      [this](TProject& pr) {
                          // Unlike the climate zone, an empty selection writes nothing here, so
                          // the project keeps its terrain.
                          if (cboTerrain->currentIndex() < 0) return;
                          const int terrain = terrainOfName(ToStd(cboTerrain->currentText()));
                          if (terrain != ttNone) pr.SetprTerrain(static_cast<TTerrainTypes>(terrain));
                      }});
    // This one is bound through the property's name as text, so the compiler does not notice if
    // the property is renamed.
    fields_.Property(spinprGroundReflectance, "prGroundReflectance")
        .Text(txtprCouncil, &TProject::prCouncil)
        .Text(txtprAssessorName, &TProject::prAssessorName)
        .Text(txtprAssessorNumber, &TProject::prAssessorNumber)
        .Text(txtprAssessorPhone, &TProject::prAssessorPhone)
        .Text(txtprAssessorFax, &TProject::prAssessorFax)
        .Text(txtprAssessorEmail, &TProject::prAssessorEmail);
}

// Shows the whole project on the page: first the bound fields, then the auditor mark, the current
// design variation and the buttons. It reports no success or failure; without a project it only
// shows an error.
void TfrmProjectContent::LoadDetail() {
    if (!Project) {
        UI().MessageDlg("", "TfrmProjectContent.LoadDetail error", MsgDlgType::Error, mbOK);
        return;
    }
    TProject& pr = *Project;
    fields_.Fill(pr);
    const bool auditor = Program().IsAuditor;
    chkAuditor->setChecked(auditor);
    chkAuditor->setVisible(auditor);
    lblAuditor->setVisible(auditor);

    TDesignVariation* current = pr.Current();
    if (current) {
        showDescription(current->dvDescription);
        host().ShowTemperatureFile(current->dvTemperatureFile);
    }
    FillDesignList();
    // Comes after the file name was shown, since it blanks the field again when no temperature
    // file is written.
    RefreshTemperatureFile();
    btnNewDV->setEnabled(true);
    btnDeleteDV->setEnabled(current != nullptr);
    btnRenameDV->setEnabled(current != nullptr);

    // Focus is moved only on a page the user can see and use. If the project name is disabled, the
    // project code gets it instead.
    if (isVisible() && isEnabled()) {
        if (txtprProjectName->isEnabled())
            txtprProjectName->setFocus(Qt::OtherFocusReason);
        else
            moveFocusTo(txtprProjectCode);
    }

    // When filling left no zone selected, the zones are derived from the postcode. DerivePostcode
    // itself skips the lookup if the postcode has not changed.
    if (cboprClimateZone->currentIndex() < 0) DerivePostcode();
    updateDetailButtons();
}

void TfrmProjectContent::FillDesignList() {
    cboDesignID->clear();
    for (const std::string& name : variationNames()) cboDesignID->addItem(ToQ(name));
    if (Project) cboDesignID->setCurrentIndex(Project->CurrentIndex());
    // Read after the selection is set, so that it holds the name now shown in the box.
    LastDesignName = ToStd(cboDesignID->currentText());
}

void TfrmProjectContent::ShowTemperatureFile(const std::string& name) { txtdvTemperatureFile->setText(ToQ(name)); }

// The field shows the current variation's file only while temperature files are written. Otherwise
// it is disabled and blank, but the name stored in the variation is kept.
void TfrmProjectContent::RefreshTemperatureFile() {
    const bool on = writesTemperatureFile();
    for (QWidget* control : std::initializer_list<QWidget*>{lblTemperatureFile, txtdvTemperatureFile}) {
        if (on)
            EnableControls(control);
        else
            DisableControls(control);
    }
    const TDesignVariation* current = Project ? Project->Current() : nullptr;
    txtdvTemperatureFile->setText(on && current ? ToQ(current->dvTemperatureFile) : QString());
}

// ---- write back ----

bool TfrmProjectContent::ApplyPage() {
    // A refused page returns before the mark is removed, so its edits still count as unsaved.
    if (!SaveDetail()) return false;
    setDirty(false);
    return true;
}

bool TfrmProjectContent::SaveDetail() {
    if (!Project) {
        UI().MessageDlg("", "TfrmProjectContent.SaveDetail error", MsgDlgType::Error, mbOK);
        return false;
    }
    // Every field is checked before anything is written, so a refused page leaves the project whole.
    TProject& pr = *Project;
    // Everything below writes to the project directly and without checks, so it must stay behind
    // this test.
    if (!fields_.Write(pr)) return false;

    if (TDesignVariation* current = pr.Current()) {
        current->boName = ToStd(cboDesignID->currentText());
        current->dvDescription = descriptionLines();
    }
    pr.prTemperatureFile = ToStd(txtdvTemperatureFile->text());
    // While temperature files are off the field is blank. Without this condition, saving would
    // then erase the name kept in the variation; the project's own copy takes the blank text.
    if (writesTemperatureFile())
        if (TDesignVariation* current = pr.Current()) current->dvTemperatureFile = pr.prTemperatureFile;

    // The position changes only when a postcode record is known; otherwise the project keeps its
    // latitude and longitude. SetRefLongFromState runs after the fields were written, when the
    // project already holds the page's state.
    if (CurrentPostcode) {
        pr.prLatitude = CurrentPostcode->Latitude;
        pr.prLongitude = CurrentPostcode->Longitude;
        pr.SetRefLongFromState();
    }
    return true;
}

void TfrmProjectContent::btnApplyClick() {
    // The field being edited runs its exit rules before the page is written.
    if (btnApply->isVisible() && btnApply->isEnabled()) btnApply->setFocus(Qt::OtherFocusReason);
    ApplyPage();
}

// Discards the edits by filling the page again from the project, which ApplyPage has not yet
// changed.
void TfrmProjectContent::btnCancelClick() { FillPage(); }

void TfrmProjectContent::btnHelpClick() { host().ShowHelp(HelpRequest{HelpCommand::Context, kHelpContext, {}}); }

// ---- change reporting ----

void TfrmProjectContent::DataWasChanged() {
    // Filling the page also triggers the change handlers. During loading that must not count as an
    // edit, but the buttons still follow the new texts.
    if (!Program().IsLoading) {
        setDirty(true);
        host().InvalidateResults();
    }
    updateDetailButtons();
}

void TfrmProjectContent::updateDetailButtons() {
    const auto anyText = [](std::initializer_list<const QLineEdit*> edits) {
        // The texts are not trimmed, so a single space is enough to enable saving, whereas the
        // address button below needs more than spaces.
        return std::any_of(edits.begin(), edits.end(), [](const QLineEdit* e) { return !e->text().isEmpty(); });
    };
    btnAutoPostcode->setEnabled(!trimmed(txtprClientSiteAddress).empty());
    btnClientSave->setEnabled(anyText(
        {txtprClientName, txtprClientPhone, txtprClientFax, txtprClientEmail, txtprClientPostalAddress}));
    // Saving site details depends on the climate zone text alone; the other site fields may be
    // blank.
    btnSiteSave->setEnabled(!cboprClimateZone->currentText().isEmpty());
    btnAssessorSave->setEnabled(anyText(
        {txtprAssessorName, txtprAssessorNumber, txtprAssessorPhone, txtprAssessorFax, txtprAssessorEmail}));
}

// For changes to the site, which concern every design variation. Besides marking the page and
// invalidating the results, it takes back each variation's dvCheckedOK. The cast relies on the
// list holding nothing but TDesignVariation objects.
void TfrmProjectContent::SiteDataChanged() {
    if (Program().IsLoading) return;
    DataWasChanged();
    if (Project && Project->DesignVariations)
        for (TBunObject* item : *Project->DesignVariations) static_cast<TDesignVariation*>(item)->dvCheckedOK = false;
}

void TfrmProjectContent::memoDesignDescriptionChange() { DataWasChanged(); }

void TfrmProjectContent::cboprClientStateChange() {
    // Compared with the project, not with the previous text, so refilling the list with the same
    // state takes back no checks.
    if (Project && ToStd(cboprClientState->currentText()) != Project->prClientState) SiteDataChanged();
}

void TfrmProjectContent::cboprClimateZoneChange() {
    // The project's number is turned into text to match the list: 6 against "6" reports nothing.
    // The buttons are updated in either case, because the site's save button depends on this box.
    if (Project && cboprClimateZone->currentText() != QString::number(Project->prClimateZone)) SiteDataChanged();
    updateDetailButtons();
}

void TfrmProjectContent::cboTerrainChange() {
    if (Project && !SameText(ToStd(cboTerrain->currentText()), gTerrainTypeNames[Project->prTerrain])) SiteDataChanged();
}

void TfrmProjectContent::spinprGroundReflectanceChange() {
    // The box gives a double and is narrowed to float before comparing. 0.2 as a double differs
    // from 0.2 as a float, so without the cast an unchanged value would look like an edit.
    if (Project && static_cast<float>(spinprGroundReflectance->Value()) != Project->prGroundReflectance)
        SiteDataChanged();
}

void TfrmProjectContent::txtdvTemperatureFileChange() {
    // A change of file name makes the page unsaved and the results invalid but leaves the
    // variations' dvCheckedOK alone, as it is not site data.
    if (Program().IsLoading) return;
    setDirty(true);
    host().InvalidateResults();
}

}  // namespace zor
