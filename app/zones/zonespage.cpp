/*
 * Puts the Zones tab together and carries the data book's calls down to its list and detail.
 * TfrmZonesMain stacks a heading over TfrmZonAllContent and forwards the page operations to it.
 * The content frame joins list and detail with callbacks: selecting rows loads the detail, and
 * applying the detail refreshes the rows. Both sides work on the same TZones, which
 * setDesignVariation hands to them and which must be set before the rows load. SaveOnExit records
 * whether an edit was refused, and Veto reports that record, so it is to be asked after
 * SaveOnExit.
 */
#include "zones/zonespage.h"

#include <QVBoxLayout>
#include <algorithm>

#include "common/look.h"
#include "databook/pagetable.h"
#include "platform/userinterface.h"

namespace zor {

namespace {
constexpr int HeadingHeight = 57;
constexpr int DetailHeight = 291;
}  // namespace

// ---- TfrmZonesContent: each operation's base body says that it should not be reached

void TfrmZonesContent::Abstract(const char* operation) {
    UI().MessageDlg("",
                    std::string("This is the abstract end of TfrmZonesContent.") + operation +
                        ". you shouldn't be here.",
                    MsgDlgType::Information, mbOK);
}

void TfrmZonesContent::load() { Abstract("load"); }
void TfrmZonesContent::SaveOnExit() { Abstract("SaveOnExit"); }
void TfrmZonesContent::setDesignVariation(TDesignVariation*) { Abstract("setDesignVariation"); }
void TfrmZonesContent::setupMisc() { Abstract("setupMisc"); }
void TfrmZonesContent::ChangeOfRatingMode(TfrmDatabook*) { Abstract("ChangeOfRatingMode"); }
void TfrmZonesContent::ToggleButtons() { Abstract("ToggleButtons"); }
void TfrmZonesContent::DataHasChanged() { Abstract("DataHasChanged"); }
void TfrmZonesContent::ClearDetail() { Abstract("ClearDetail"); }

// ---- TfrmZonAllContent

TfrmZonAllContent::TfrmZonAllContent(QWidget* parent) : TfrmZonesContent(parent) {
    setObjectName(QStringLiteral("frmZonAllContent"));
    frmZones = new TfrmZones(pnlMaster);
    frmZone = new TfrmZone(pnlDetail);
    for (QFrame* panel : {pnlMaster, pnlDetail}) {
        auto* layout = new QVBoxLayout(panel);
        layout->setContentsMargins(0, 0, 0, 0);
        // The casts give both arms of the conditional the common type QWidget*; two different
        // frame pointers would not compile.
        layout->addWidget(panel == pnlMaster ? static_cast<QWidget*>(frmZones) : static_cast<QWidget*>(frmZone));
    }
    // The list gets only a minimum height while the detail's is fixed, so extra height goes to the
    // list.
    pnlMaster->setMinimumHeight(frmZones->height());
    pnlDetail->setFixedHeight(DetailHeight);
    pnlMaster->setMinimumWidth(frmZones->GridWidth() + 22);

    // The detail is given the list's own grid, so both look at one selection.
    frmZone->Grid = frmZones->grdMaster;
    frmZones->OnZoneSelected = [this](TSortGrid&) { frmZone->LoadFromMaster(); };
    frmZones->OnBeforeLeave = [this](TSortGrid& grid) { frmZone->ApplyIfChanged(grid); };
    frmZone->OnApplied = [this] { frmZones->RefreshSelectedRows(); };
    frmZone->OnRatingRefresh = [this] { frmZones->RefreshAllRows(); };
    // Host() is asked at each call and not here, because the host is set only after construction,
    // through setHost.
    frmZones->OnInvalidateResults = [this] { Host().InvalidateResults(); };
    frmZone->OnInvalidateResults = [this] { Host().InvalidateResults(); };
    frmZones->OnHelp = [this](int context) { Host().ShowHelp({HelpCommand::Context, context, {}}); };
    // This copies the handler, so it must follow the assignment above; replacing the list's
    // handler later does not change the detail's.
    frmZone->OnHelp = frmZones->OnHelp;
}

void TfrmZonAllContent::load() {
    frmZones->LoadRows();
    // Follows LoadRows, because the detail loads from the rows of the list.
    frmZone->LoadFromMaster();
}

void TfrmZonAllContent::setDesignVariation(TDesignVariation* variation) {
    Variation = variation;
    frmZones->setDesignVariation(variation);
    frmZone->Variation = variation;
    // Without a variation both frames get a null list, so neither keeps a pointer into the
    // previous variation.
    TZones* zones = variation ? variation->Zones.get() : nullptr;
    frmZones->Zones = zones;
    frmZone->Zones = zones;
}

void TfrmZonAllContent::setProject(TProject* project) {
    Project = project;
    frmZone->setProject(project);
}

void TfrmZonAllContent::setupMisc() {
    frmZone->setupMisc();
    // Set before the list's own setupMisc, so that the list already knows its content frame there.
    frmZones->Content = this;
    frmZones->setupMisc();
}

void TfrmZonAllContent::ChangeOfRatingMode(TfrmDatabook*) { frmZone->ChangeOfRatingMode(); }
void TfrmZonAllContent::ToggleButtons() { frmZone->ToggleButtons(); }
void TfrmZonAllContent::DataHasChanged() { frmZone->DataWasChanged(); }
void TfrmZonAllContent::ClearDetail() { frmZone->ClearDetail(); }

void TfrmZonAllContent::SaveOnExit() {
    // Only edits are written: leaving the tab never copies what is shown into other zones.
    veto_ = false;
    // saveToMaster returns false when a field refused its value, and that becomes the veto. The
    // flag is cleared first, so an old refusal does not hold once the edit was corrected or
    // cancelled.
    if (frmZone->Edited()) veto_ = !frmZone->saveToMaster();
}

void TfrmZonAllContent::ResizeContent(int height, int width) {
    // A larger area gives the list the room the detail does not take; a smaller one shrinks nothing.
    const int needed = frmZones->height() + DetailHeight;
    // With a list 300 high, needed is 591: a height of 680 raises the list's minimum to 389, while
    // 591 or less leaves it as it was.
    if (height > needed) pnlMaster->setMinimumHeight(std::max(frmZones->height(), height - DetailHeight));
    if (width > pnlMaster->minimumWidth()) pnlMaster->setMinimumWidth(width - 5);
}

// ---- TfrmZonesHeading

TfrmZonesHeading::TfrmZonesHeading(QWidget* parent) : TfrmZorHeading(parent) {
    setObjectName(QStringLiteral("frmZonesHeading"));
    lblTitle->setText(QStringLiteral("Zones"));
    lblTitle->adjustSize();
    pnlRight = MakePanel(client(), QStringLiteral("pnlRight"), Bevel::None);
    pnlRight->setFixedWidth(250);
    resize(698, 53);
}

// ---- TfrmZonesMain

TfrmZonesMain::TfrmZonesMain(QWidget* parent) : TfrmEditorPage(parent) {
    setObjectName(QStringLiteral("frmZonesMain"));
    pnlHeading = MakePanel(client(), QStringLiteral("pnlHeading"), Bevel::None);
    pnlHeading->setFixedHeight(HeadingHeight);
    frmZonesHeading = new TfrmZonesHeading(pnlHeading);
    auto* heading = new QVBoxLayout(pnlHeading);
    heading->setContentsMargins(0, 0, 0, 0);
    heading->addWidget(frmZonesHeading);
    frmZonesContent = new TfrmZonAllContent(client());
    auto* column = new QVBoxLayout(client());
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(pnlHeading);
    // The stretch factor gives the content all the height that the fixed heading leaves.
    column->addWidget(frmZonesContent, 1);
}

void TfrmZonesMain::setHost(EditorHost* host) {
    TfrmEditorPage::setHost(host);
    // The content needs the host as well, since its callbacks go through its own Host().
    frmZonesContent->setHost(host);
}

void TfrmZonesMain::setProject(TProject* project) {
    Project = project;
    frmZonesContent->setProject(project);
}

void TfrmZonesMain::setDesignVariation(TDesignVariation* variation) {
    Variation = variation;
    frmZonesContent->setDesignVariation(variation);
}

void TfrmZonesMain::load() {
    if (!frmZonesContent) {
        UI().MessageDlg("", "frmZonesContent should be already created at frmDataBook.create", MsgDlgType::Error, mbOK);
        return;
    }
    // The variation is passed again at each load, ahead of the other steps, because the list must
    // have its zones before it can fill its rows.
    frmZonesContent->setDesignVariation(Variation);
    frmZonesContent->setupMisc();
    frmZonesContent->load();
    frmZonesContent->show();
}

void TfrmZonesMain::SaveOnExit() { frmZonesContent->SaveOnExit(); }

bool TfrmZonesMain::Veto() const { return frmZonesContent->Veto(); }

void TfrmZonesMain::ChangeOfRatingMode(TfrmDatabook* databook) { frmZonesContent->ChangeOfRatingMode(databook); }

void TfrmZonesMain::ResizeContent(int height, int width) {
    // The content gets what is left below the heading: a page height of 680 leaves 623.
    frmZonesContent->ResizeContent(height - pnlHeading->height(), width);
}

EditorPage* MakeZonesPage(QWidget* sheet) { return new TfrmZonesMain(sheet); }

namespace {
// Nothing reads this constant; it exists so that its initialiser registers the page at program
// start, without other code naming the page class.
const bool registered = RegisterDatabookPage(dpZones, MakeZonesPage);
}  // namespace

}  // namespace zor
