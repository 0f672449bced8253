/*
 * Shows and edits the properties of the zones selected in the grid, one or several at a time.
 * LoadFromMaster fills the controls from the zones, blanking what the zones do not share; an edit
 * passes through DataWasChanged, which turns on Apply and Cancel; saveToMaster then writes the
 * controls back zone by zone. The zone type steers the rest: it decides which controls are free,
 * which infiltration frame is shown and whether ceiling fans apply. Filling runs under a
 * LoadingScope so that it is not taken for editing, and edited_ and zoneLoaded_ decide whether
 * there is anything to apply.
 */
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <cmath>
#include <optional>

#include "building/editrules.h"
#include "building/floorceiling.h"
#include "common/controls.h"
#include "common/enterapplies.h"
#include "common/loadingscope.h"
#include "common/look.h"
#include "common/mergefields.h"
#include "common/newname.h"
#include "config/globals.h"
#include "platform/errors.h"
#include "platform/userinterface.h"
#include "zones/infiltrationframes.h"
#include "zones/simpleroofdlg.h"
#include "zones/volumewarning.h"
#include "zones/zonespage.h"

namespace zor {

namespace {
constexpr int ZoneHelp = 1820;
// One pair of limits serves the spin field, the range test before saving and the refusal message,
// so the three stay in step.
constexpr double VolumeMin = 0, VolumeMax = 9999.9;
const char* const MultiSelected = "(Multi-selected)";

void setBackground(QWidget* control, const QColor& colour) {
    QPalette p = control->palette();
    p.setColor(QPalette::Base, colour);
    control->setPalette(p);
}

// The colour is set after the enabled state because it has to match the new state.
void setEnabledWithColour(QWidget* control, bool enabled) {
    control->setEnabled(enabled);
    SetEnabledColour(control);
}

// Floor and ceiling heights are kept in metres and shown in millimetres.
float Metres(double millimetres) { return static_cast<float>(millimetres / 1000); }
}  // namespace

// Builds the controls, then the table of shared fields, and connects the controls' own signals
// last, so that setting them up does not count as an edit.
TfrmZone::TfrmZone(QWidget* parent) : TfrmZorBase(parent) {
    setObjectName(QStringLiteral("frmZone"));
    auto* outer = new QVBoxLayout(client());
    outer->setContentsMargins(0, 0, 0, 0);
    pnlClient = MakePanel(client(), QStringLiteral("pnlClient"), Bevel::Lowered);
    outer->addWidget(pnlClient);
    auto* clientLayout = new QVBoxLayout(pnlClient);
    clientLayout->setContentsMargins(4, 0, 4, 0);
    clientLayout->setSpacing(0);
    grpDetail = MakeGroup(pnlClient, "grpDetail", QString());
    clientLayout->addWidget(grpDetail, 1);
    auto* detailLayout = new QHBoxLayout(grpDetail);
    detailLayout->setContentsMargins(4, 0, 4, 2);

    GroupBox1 = MakeGroup(grpDetail, "GroupBox1", QStringLiteral("Common Properties of Selected Zones"));
    detailLayout->addWidget(GroupBox1);
    auto* common = new QGridLayout(GroupBox1);
    common->setHorizontalSpacing(6);
    common->setVerticalSpacing(2);
    common->setContentsMargins(8, 4, 8, 4);

    edtName = MakeEdit(GroupBox1, "edtName");
    edtName->setMinimumWidth(230);
    cmbType = MakeList(GroupBox1, "cmbType");
    // The entries follow the enum from ztLiving without gaps, since an index is turned into a type
    // by adding 1 and back by subtracting 1. Sorting the list or leaving a type out would store
    // wrong types.
    for (int type = ztLiving; type <= ztSubfloor; ++type) cmbType->addItem(QString::fromUtf8(gZoneTypeNames[type]));
    spnVolume = MakeSpinField(GroupBox1, QStringLiteral("spnVolume"), SpinLimits{2, VolumeMin, VolumeMax, 1, 0});
    btnCalcVolume = new QPushButton(QStringLiteral("..."), GroupBox1);
    btnCalcVolume->setObjectName(QStringLiteral("btnCalcVolume"));
    btnCalcVolume->setFixedSize(25, 22);
    btnCalcVolume->setToolTip(QStringLiteral("Automatic calculation of volume"));
    btnCalcVolume->setStatusTip(QStringLiteral("Automatic calculation of volume"));
    spnFloorArea = MakeSpinField(GroupBox1, QStringLiteral("spnFloorArea"), SpinLimits{2, 0, 0, 1, 0});
    // The floor area is worked out from the building elements, so it is shown but cannot be typed.
    spnFloorArea->setEnabled(false);
    SetEnabledColour(spnFloorArea);
    spnFloorHeight = MakeSpinField(GroupBox1, QStringLiteral("spnFloorHeight"), SpinLimits{0, 0, 1000000, 100, 7});
    spnCeilingHeight =
        MakeSpinField(GroupBox1, QStringLiteral("spnCeilingHeight"), SpinLimits{0, 0, 1000000, 100, 7});
    chkIsHeated = MakeCheck(GroupBox1, "chkIsHeated", QStringLiteral("Heated:"));
    chkIsCooled = MakeCheck(GroupBox1, "chkIsCooled", QStringLiteral("Cooled:"));
    chkIsReflective = MakeCheck(GroupBox1, "chkIsReflective", QStringLiteral("Reflective:"));
    // Right to left layout puts the box after its caption, in line with the other labelled fields.
    for (QCheckBox* box : {chkIsHeated, chkIsCooled, chkIsReflective}) box->setLayoutDirection(Qt::RightToLeft);
    chkIsHeated->setEnabled(false);
    chkIsCooled->setEnabled(false);
    btnSimpleRoof = new QPushButton(QStringLiteral("Simple Roof"), GroupBox1);
    btnSimpleRoof->setObjectName(QStringLiteral("btnSimpleRoof"));
    btnSimpleRoof->setToolTip(QStringLiteral("Select simple roof type"));
    lblSimpleRoof = new QLabel(GroupBox1);
    lblSimpleRoof->setObjectName(QStringLiteral("lblSimpleRoof"));

    const QString volumeHint = QStringLiteral("Volume is only calculated if wall and floor/ceiling elements exist");
    const QString areaHint = QStringLiteral("Area is only calculated if floor/ceiling elements exist");
    // The widget that closes a grid row advances the counter with row++; the ones before it use
    // row unchanged. A widget added at the end of a row has to take over the increment.
    int row = 0;
    auto label = [&](const QString& text, QWidget* buddy) { return MakeLabel(GroupBox1, text, buddy); };
    common->addWidget(label(QStringLiteral("Name:"), edtName), row, 0);
    common->addWidget(edtName, row++, 1, 1, 3);
    common->addWidget(label(QStringLiteral("Type:"), cmbType), row, 0);
    common->addWidget(cmbType, row++, 1, 1, 2);
    QLabel* volumeLabel = label(QStringLiteral("Volume:"), spnVolume);
    auto* volumeUnit = new QLabel(QStringLiteral("m \u00b3"), GroupBox1);
    for (QWidget* w : {static_cast<QWidget*>(volumeLabel), static_cast<QWidget*>(volumeUnit),
                       static_cast<QWidget*>(spnVolume)})
        w->setToolTip(volumeHint);
    common->addWidget(volumeLabel, row, 0);
    common->addWidget(spnVolume, row, 1);
    common->addWidget(volumeUnit, row, 2);
    common->addWidget(btnCalcVolume, row++, 3);
    QLabel* areaLabel = label(QStringLiteral("Floor Area:"), spnFloorArea);
    auto* areaUnit = new QLabel(QStringLiteral("m \u00b2"), GroupBox1);
    areaLabel->setToolTip(areaHint);
    areaUnit->setToolTip(areaHint);
    common->addWidget(areaLabel, row, 0);
    common->addWidget(spnFloorArea, row, 1);
    common->addWidget(areaUnit, row++, 2);
    lblFloorHeight = label(QStringLiteral("Floor Height:"), spnFloorHeight);
    lblFloorHeightUnit = new QLabel(QStringLiteral("mm"), GroupBox1);
    common->addWidget(lblFloorHeight, row, 0);
    common->addWidget(spnFloorHeight, row, 1);
    common->addWidget(lblFloorHeightUnit, row++, 2);
    lblCeilingHeight = label(QStringLiteral("Max. Ceiling Height Above Floor:"), spnCeilingHeight);
    lblCeilingHeightUnit = new QLabel(QStringLiteral("mm"), GroupBox1);
    common->addWidget(lblCeilingHeight, row, 0);
    common->addWidget(spnCeilingHeight, row, 1);
    common->addWidget(lblCeilingHeightUnit, row++, 2);
    // The Simple Roof button shows for roof spaces only, beside the ticks they leave free.
    auto* ticks = new QHBoxLayout;
    ticks->addWidget(chkIsHeated);
    ticks->addWidget(chkIsCooled);
    ticks->addWidget(chkIsReflective);
    ticks->addSpacing(8);
    ticks->addWidget(btnSimpleRoof);
    ticks->addWidget(lblSimpleRoof);
    ticks->addStretch(1);
    common->addLayout(ticks, row++, 0, 1, 4);
    common->setRowStretch(row, 1);
    gbxInfiltration = MakeGroup(grpDetail, "gbxInfiltration", QStringLiteral("Infiltration"));
    auto* infiltration = new QVBoxLayout(gbxInfiltration);
    infiltration->setContentsMargins(2, 2, 2, 2);
    lblNoDisplay =
        new QLabel(QStringLiteral("Can't display data for multiple selected zones of differing types."), gbxInfiltration);
    lblNoDisplay->setObjectName(QStringLiteral("lblNoDisplay"));
    lblNoDisplay->setWordWrap(true);
    lblNoDisplay->setAlignment(Qt::AlignCenter);
    // All three frames share one place in the layout and at most one is shown at a time.
    // ShownFrame relies on this to find the frame to save from.
    frmInfiltSubFloor = new TfrmInfiltSubFloor(gbxInfiltration);
    frmInfiltRoofspace = new TfrmInfiltRoofspace(gbxInfiltration);
    frmInfiltOthers = new TfrmInfiltOthers(gbxInfiltration);
    infiltration->addWidget(lblNoDisplay);
    for (TfrmInfiltration* frame : {static_cast<TfrmInfiltration*>(frmInfiltSubFloor),
                                    static_cast<TfrmInfiltration*>(frmInfiltRoofspace),
                                    static_cast<TfrmInfiltration*>(frmInfiltOthers)}) {
        infiltration->addWidget(frame, 1);
        frame->SetOnChange([this] { DataWasChanged(); });
        frame->SetOnEnter([this] { btnApplyClick(); });
    }
    // Starts with no frame shown, so a save before anything is loaded finds no infiltration data
    // to write.
    HideInfiltration();
    detailLayout->addWidget(gbxInfiltration, 1);

    gbxCeilingFans = MakeGroup(grpDetail, "gbxCeilingFans", QStringLiteral("Ceiling Fans"));
    gbxCeilingFans->setFixedWidth(200);
    auto* fans = new QGridLayout(gbxCeilingFans);
    spnCeilingFanNumber = MakeSpinField(gbxCeilingFans, QStringLiteral("spnCeilingFanNumber"), SpinLimits{0, 0, 100, 1, 0});
    spnCeilingFanNumber->setFixedWidth(60);
    cmbCeilingFanType = MakeList(gbxCeilingFans, "cmbCeilingFanType");
    // As with the zone types, index 0 stands for enum value 1. The value for no fan type has no
    // entry and is shown as index -1.
    for (int type = cft900; type <= cft1400; ++type)
        cmbCeilingFanType->addItem(QString::fromUtf8(gCeilingFanTypeNames[type]));
    fans->addWidget(MakeLabel(gbxCeilingFans, QStringLiteral("Number:"), spnCeilingFanNumber), 0, 0);
    fans->addWidget(spnCeilingFanNumber, 0, 1, Qt::AlignLeft);
    fans->addWidget(MakeLabel(gbxCeilingFans, QStringLiteral("Type:"), cmbCeilingFanType), 1, 0);
    fans->addWidget(cmbCeilingFanType, 1, 1);
    fans->setRowStretch(2, 1);
    detailLayout->addWidget(gbxCeilingFans);

    pnlButtons = MakePanel(pnlClient, QStringLiteral("pnlButtons"), Bevel::None);
    auto* buttons = new QHBoxLayout(pnlButtons);
    buttons->setContentsMargins(4, 2, 4, 2);
    btnApply = MakeButton(pnlButtons, "btnApply", QStringLiteral("&Apply"));
    btnCancel = MakeButton(pnlButtons, "btnCancel", QStringLiteral("&Cancel"));
    btnHelp = MakeButton(pnlButtons, "btnHelp", QStringLiteral("&Help"));
    buttons->addStretch(1);
    for (QPushButton* b : {btnApply, btnCancel, btnHelp}) buttons->addWidget(b);
    clientLayout->addWidget(pnlButtons);

    // ---- the fields shared by the selected zones: a control they do not share stays blank and
    // Apply leaves each zone's own value there
    fields_.Add({spnVolume, ExitRule::None, [this](const TZone& z) { spnVolume->SetValue(z.znVolume); }, {},
                 [this](TZone& z) { z.znVolume = static_cast<float>(spnVolume->Value()); },
                 [this](const TZone& z) { MergeSpin(spnVolume, z.znVolume, false); },
                 [this] { return spnVolume->IsBlank(); }});
    // The write slot is empty, so Apply leaves FloorArea alone and only loading touches this box.
    fields_.Add({spnFloorArea, ExitRule::None, [this](const TZone& z) { spnFloorArea->SetValue(z.FloorArea); }, {},
                 {}, [this](const TZone& z) { MergeSpin(spnFloorArea, z.FloorArea, false); }, {}});
    // With zones of differing types selected, a tick the shown type locks says nothing about the
    // other zones: it is not written, and each zone keeps what its own type allows.
    for (const auto& [box, member] : {std::pair{chkIsReflective, &TZone::znIsReflective},
                                      std::pair{chkIsHeated, &TZone::znIsHeated},
                                      std::pair{chkIsCooled, &TZone::znIsCooled}}) {
        // Structured bindings cannot be captured by a lambda in C++17, so plain copies are made
        // for the lambdas below.
        QCheckBox* tick = box;
        bool TZone::*value = member;
        fields_.Add({tick, ExitRule::None, [tick, value](const TZone& z) { ClearMergedCheck(tick, z.*value); }, {},
                     [this, tick, value](TZone& z) {
                         if (typeDiffers_ && !tick->isEnabled()) return;
                         // A tick left blank because the zones differ gives no value here, and the
                         // zone keeps its own. A tick the user has settled is written to each
                         // selected zone.
                         if (const std::optional<bool> checked = MergedCheck(tick)) z.*value = *checked;
                     },
                     [tick, value](const TZone& z) { MergeCheck(tick, z.*value, false); },
                     [tick] { return IsMergedBlank(tick); }});
    }
    // Converts both ways: a height kept as 2.4 is shown as 2400, and 2400 is written back as 2.4.
    // The fan number passes through the field as a double and is rounded to the nearest whole
    // number when stored.
    fields_.Spin<float>(spnFloorHeight, [](const TZone& z) { return z.znFloorHeight * 1000; },
                     [](TZone& z, float mm) { z.znFloorHeight = Metres(mm); })
        .Spin<float>(spnCeilingHeight, [](const TZone& z) { return z.znCeilingHeight * 1000; },
                     [](TZone& z, float mm) { z.znCeilingHeight = Metres(mm); })
        .Spin<double>(spnCeilingFanNumber, [](const TZone& z) { return static_cast<double>(z.znCeilingFanNumber); },
                      [](TZone& z, double n) { z.znCeilingFanNumber = static_cast<int>(std::lround(n)); });
    // The fan type follows the number written: none without fans, the chosen type with them, and
    // each zone's own type where the zones' types differ and none was chosen.
    fields_.Add({cmbCeilingFanType, ExitRule::None, {}, {},
                 [this](TZone& z) {
                     // The number comes from the control if it has one, and from the zone itself
                     // if the control is blank. With zones of 2 and 0 fans and a blank number, a
                     // chosen type goes to the first zone, while the second gets cftNone.
                     const int fans = spnCeilingFanNumber->IsBlank()
                                          ? z.znCeilingFanNumber
                                          : static_cast<int>(std::lround(RangedValue(spnCeilingFanNumber)));
                     if (fans <= 0)
                         z.znCeilingFanType = cftNone;
                     else if (cmbCeilingFanType->currentIndex() >= 0)
                         z.znCeilingFanType = static_cast<TCeilingFanType>(cmbCeilingFanType->currentIndex() + 1);
                     else if (!fanTypeDiffers_)
                         z.znCeilingFanType = cftNone;
                 },
                 {}, {}});

    connect(edtName, &QLineEdit::textChanged, this, [this] { DataWasChanged(); });
    // The activated signal comes only from the user's own choice, not from setCurrentIndex, so
    // loading does not run the type change. A choice settles differing types: with typeDiffers_
    // cleared, saveDetail writes the chosen type to each selected zone.
    connect(cmbType, &QComboBox::activated, this, [this] {
        typeDiffers_ = false;
        cmbTypeChange();
    });
    for (TSpinField* field : {spnVolume, spnFloorHeight})
        connect(field, &TSpinField::textChanged, this, [this] { DataWasChanged(); });
    // Once the volume text changes, an earlier refusal no longer covers it, so the next refused
    // value is reported again.
    connect(spnVolume, &TSpinField::textChanged, this, [this] { volumeRefusalShown_ = false; });
    connect(spnVolume, &TSpinField::invalidEntry, this, [this] { spnVolumeInvalidEntry(); });
    connect(spnCeilingHeight, &TSpinField::textChanged, this, [this] {
        UpdateCeilingFans();
        DataWasChanged();
    });
    // The type list is updated with the number, since it is blanked and disabled at 0 fans.
    connect(spnCeilingFanNumber, &TSpinField::textChanged, this, [this] {
        UpdateFanType();
        DataWasChanged();
    });
    connect(cmbCeilingFanType, &QComboBox::activated, this, [this] {
        // The choice is kept apart from the list so that it survives the number going to 0 and
        // back. Clearing fanTypeDiffers_ lets the list show it and lets it be written to the
        // selected zones.
        rememberedFanType_ = cmbCeilingFanType->currentIndex();
        fanTypeDiffers_ = false;
        DataWasChanged();
    });
    for (QCheckBox* box : {chkIsHeated, chkIsCooled, chkIsReflective})
        connect(box, &QCheckBox::stateChanged, this, [this] { DataWasChanged(); });

    ConnectClick(btnApply, this, [this] { btnApplyClick(); });
    ConnectClick(btnCancel, this, [this] { btnCancelClick(); });
    ConnectClick(btnHelp, this, [this] { btnHelpClick(); });
    ConnectClick(btnCalcVolume, this, [this] { btnCalcVolumeClick(); });
    ConnectClick(btnSimpleRoof, this, [this] { btnSimpleRoofClick(); });
    InstallEnterApplies(client(), [this] { btnApplyClick(); });

    ChainTabOrder({edtName, cmbType, spnVolume, btnCalcVolume, spnFloorHeight, spnCeilingHeight, chkIsHeated,
                   chkIsCooled, chkIsReflective, btnSimpleRoof, spnCeilingFanNumber, cmbCeilingFanType, btnApply,
                   btnCancel, btnHelp});
    resize(784, 291);
    ToggleButtons();
}

// ---------------------------------------------------------------------------------------------
// What is selected

std::vector<TZone*> TfrmZone::SelectedZones() const {
    // Zone i belongs in grid row i + 1, below the heading row. The row counts only if its object
    // in column 0 is that very zone, so a grid out of step with the list cannot yield the wrong
    // one. The result follows the order of the list, which makes front() the first selected zone
    // there. The pointers still belong to the model.
    std::vector<TZone*> zones;
    if (!Zones || !Grid) return zones;
    const SortGridCore& g = Grid->Core();
    for (int i = 0; i < Zones->GetCount(); ++i) {
        TZone* zone = Zones->GetItem(i);
        if (g.IsRowSelected(i + 1) && i + 1 < g.RowCount() && g.Objects(0, i + 1) == zone) zones.push_back(zone);
    }
    return zones;
}

TZoneTypes TfrmZone::ChosenType() const {
    const int index = cmbType->currentIndex();
    // No selection gives ztNone; otherwise index 0 gives type 1, index 1 type 2 and so on, the
    // reverse of the subtraction in LoadDetail.
    return index < 0 ? ztNone : static_cast<TZoneTypes>(index + 1);
}

bool TfrmZone::RatingMode() const { return Variation && Variation->dvRatingMode == rmRating; }

// Finds the zone whose rules apply to the detail. The typed name is tried first; while a new name
// is being typed, or with the multi-selection text in the box, it matches no zone and the name
// stored at loading is used. Null means that neither name is known or there are no zones.
TZone* TfrmZone::RuledZone() const {
    if (!Zones) return nullptr;
    if (TZone* zone = Zones->getByBoName(ToStd(edtName->text()), false)) return zone;
    return Zones->getByBoName(nameLoaded_, false);
}

// ---------------------------------------------------------------------------------------------
// Loading

void TfrmZone::LoadFromMaster() {
    if (!Zones || !Grid) return;
    // Setting text and ticks from code raises the same signals as typing does, so the scope is
    // held over the whole reload to keep DataWasChanged from marking an edit.
    LoadingScope loading;
    // The order matters: the controls are emptied, then given the enabled states that hold for no
    // particular type, and LoadDetail refines those by type. The group updates come last because
    // they read the type now shown.
    ClearDetail();
    setupMisc();
    const std::vector<TZone*> zones = SelectedZones();
    // With nothing selected the detail stays cleared and zoneLoaded_ stays false, so
    // DataWasChanged will not keep an edit.
    if (!zones.empty()) LoadDetail(zones);
    UpdateInfiltrationGroup();
    UpdateCeilingFans();
    UpdateCalcVolumeButton();
}

// Needs at least one zone and throws on an empty list. The first zone supplies the type, the
// simple roof name and the name kept for RuledZone; the others are merged into the shared fields
// or compared with it.
void TfrmZone::LoadDetail(const std::vector<TZone*>& zones) {
    TZone* first = zones.empty() ? nullptr : zones.front();
    if (!first) throw InternalError("TfrmZone.LoadDetail error");
    zoneLoaded_ = true;
    nameLoaded_ = first->boName;
    // The text for several zones is only a placeholder, and saveDetail refuses to store it as a
    // name.
    edtName->setText(zones.size() == 1 ? ToQ(first->boName) : QString::fromLatin1(MultiSelected));
    cmbType->setCurrentIndex(first->znType == ztNone ? -1 : first->znType - 1);
    typeDiffers_ = false;
    // The list shows the first zone's type even when others differ. This flag is what stops
    // saveDetail from giving that type to all of them.
    for (const TZone* zone : zones) typeDiffers_ = typeDiffers_ || zone->znType != first->znType;

    // The floor areas are worked out afresh for the variation being calculated.
    Zones->ClearFloorAreas();
    if (Variation && Variation == CurrentDV()) Variation->FloorCeilings->CalcZoneFloorAreas();
    // Has to follow the floor area calculation, because it copies FloorArea into its box.
    fields_.FillMerged(std::vector<const TZone*>(zones.begin(), zones.end()));

    // A zone without fans counts as having no type, whatever it still stores, so two zones without
    // fans never seem to differ because of a leftover type.
    const auto fanType = [](const TZone* z) { return z->znCeilingFanNumber > 0 ? z->znCeilingFanType : cftNone; };
    fanTypeDiffers_ = false;
    for (const TZone* zone : zones) fanTypeDiffers_ = fanTypeDiffers_ || fanType(zone) != fanType(first);
    // Kept as a list index, hence the subtraction. If the first zone has no fans, the type
    // remembered earlier stays and is offered when a number is entered.
    if (first->znCeilingFanNumber > 0 && first->znCeilingFanType != cftNone)
        rememberedFanType_ = first->znCeilingFanType - 1;
    UpdateFanType();

    // Runs after the fields are filled, since a type that locks a tick has to override the value
    // just loaded.
    ApplyTypeRules();
    UpdateSimpleRoofControls();
    // In Qt isVisible is false while a parent is hidden, even for a label that has been told to
    // show. Testing the type as well sets the text when the form is not on screen yet.
    if (lblSimpleRoof->isVisible() || ChosenType() == ztRoofspace) {
        // Converted to an unsigned index, a negative value becomes very large, so the single bound
        // test below covers both ends and gives an empty label.
        const auto shape = static_cast<std::size_t>(first->znSimproofRoofType);
        lblSimpleRoof->setText(shape < gSimpleRoofTypeNames.size() ? QString::fromUtf8(gSimpleRoofTypeNames[shape])
                                                                   : QString());
    } else {
        lblSimpleRoof->clear();
    }
    ShowInfiltration();
    // Cleared once everything is filled: what is shown now equals what is stored, so there is
    // nothing to apply.
    edited_ = false;
    ToggleButtons();
}

void TfrmZone::ClearDetail() {
    LoadingScope loading;
    edtName->clear();
    spnVolume->SetText(QString());
    spnFloorArea->SetText(QString());
    for (QCheckBox* box : {chkIsReflective, chkIsHeated, chkIsCooled}) ClearMergedCheck(box, false);
    btnCalcVolume->setEnabled(false);
    // Until LoadDetail sets this again, DataWasChanged takes back an edit as soon as it is made.
    zoneLoaded_ = false;
    HideInfiltration();
}

// Sets the state that depends only on how many zones exist and how many rows are selected.
// ApplyTypeRules has to run afterwards to free the ticks and settle the heights, and edited_ is
// cleared here, so a caller recording an edit must do so after this call.
void TfrmZone::setupMisc() {
    LoadingScope loading;
    const int n = Zones ? Zones->GetCount() : 0;
    // A name belongs to one zone, so the box is open only with exactly one row selected.
    const bool oneRow = n > 0 && Grid && Grid->Core().SelectedCount() == 1;
    setEnabledWithColour(edtName, oneRow);
    cmbType->setEnabled(n > 0);
    if (n == 0) cmbType->setCurrentIndex(-1);
    SetEnabledColour(cmbType);
    setEnabledWithColour(spnVolume, n > 0);
    for (QCheckBox* box : {chkIsReflective, chkIsHeated, chkIsCooled}) {
        ClearMergedCheck(box, false);
        box->setEnabled(false);
    }
    UpdateInfiltrationGroup();
    UpdateCeilingFans();
    for (QWidget* w : {static_cast<QWidget*>(spnFloorHeight), static_cast<QWidget*>(spnCeilingHeight),
                       static_cast<QWidget*>(lblFloorHeight), static_cast<QWidget*>(lblCeilingHeight),
                       static_cast<QWidget*>(lblFloorHeightUnit), static_cast<QWidget*>(lblCeilingHeightUnit)})
        setEnabledWithColour(w, edtName->isEnabled());
    UpdateCalcVolumeButton();
    edited_ = false;
    ToggleButtons();
}

// ---------------------------------------------------------------------------------------------
// The type rules

void TfrmZone::ApplyTypeRules() {
    TZone* zone = RuledZone();
    if (!zone) {
        // With no zone to take rules from, the detail counts as not loaded and later edits are
        // dropped.
        zoneLoaded_ = false;
        return;
    }
    const TZoneTypes chosen = ChosenType();
    // While the user is changing the type, the chosen one counts because the zone still stores the
    // old one until Apply. At other times the zone's stored type stands in only when the list has
    // no selection.
    const TZoneTypes type = typeChanging_ || chosen != ztNone ? chosen : zone->znType;
    const ZoneTypeRule rule = ZoneTypeRules(type, RatingMode() ? rmRating : rmNonRating);
    UpdateReflective(rule);
    for (QWidget* w : {static_cast<QWidget*>(spnFloorHeight), static_cast<QWidget*>(spnCeilingHeight),
                       static_cast<QWidget*>(lblFloorHeight), static_cast<QWidget*>(lblCeilingHeight),
                       static_cast<QWidget*>(lblFloorHeightUnit), static_cast<QWidget*>(lblCeilingHeightUnit)})
        setEnabledWithColour(w, rule.HeightsEnabled);
    // A locked type forces both ticks to its value and disables them. A free one only enables them
    // and keeps their values, and AsLeft changes neither.
    switch (rule.HeatedCooled) {
        case Conditioning::LockedOn:
        case Conditioning::LockedOff:
            for (QCheckBox* box : {chkIsHeated, chkIsCooled}) {
                ClearMergedCheck(box, rule.HeatedCooled == Conditioning::LockedOn);
                box->setEnabled(false);
            }
            break;
        case Conditioning::Free:
            chkIsHeated->setEnabled(true);
            chkIsCooled->setEnabled(true);
            break;
        case Conditioning::AsLeft:
            break;
    }
}

void TfrmZone::UpdateReflective(const ZoneTypeRule& rule) {
    chkIsReflective->setEnabled(rule.ReflectiveFree);
    // A type that cannot be reflective must not keep a tick from the type before it.
    if (!rule.ReflectiveFree) ClearMergedCheck(chkIsReflective, false);
}

void TfrmZone::cmbTypeChange() {
    // Holds for the whole method, so that ApplyTypeRules and ShowInfiltration go by the chosen
    // type and not by the one still stored in the zones.
    FlagWhile flag(typeChanging_);
    const bool differed = typeDiffers_;
    setupMisc();
    typeDiffers_ = differed;
    ApplyTypeRules();
    UpdateSimpleRoofControls();
    ShowInfiltration();
    // Comes after setupMisc, which clears edited_; the other way round the type change could not
    // be applied.
    DataWasChanged();
    UpdateFanType();
}

void TfrmZone::UpdateSimpleRoofControls() {
    const bool roofSpace = ChosenType() == ztRoofspace;
    btnSimpleRoof->setVisible(roofSpace);
    lblSimpleRoof->setVisible(roofSpace);
    btnSimpleRoof->setEnabled(true);
}

void TfrmZone::UpdateCeilingFans() {
    const TZoneTypes type = ChosenType();
    // With no type chosen the controls can be enabled although the group is hidden by the last
    // line, which asks for a type as well.
    const bool fans = Zones && Zones->GetCount() > 0 && type != ztRoofspace && type != ztSubfloor;
    if (fans)
        EnableControls(gbxCeilingFans);
    else
        DisableControls(gbxCeilingFans);
    // Comes after the group is enabled or disabled, because the state of the type list depends on
    // that of the group.
    UpdateFanType();
    gbxCeilingFans->setVisible(type != ztNone && type != ztRoofspace && type != ztSubfloor);
}

void TfrmZone::UpdateFanType() {
    LoadingScope loading;
    // A blank number means the zones have different numbers, some of which may have fans, so it
    // counts as having fans and the type can still be chosen.
    const bool withFans = spnCeilingFanNumber->IsBlank() || spnCeilingFanNumber->Value() != 0;
    setBackground(cmbCeilingFanType, withFans ? ClWindow() : ClBtnFace());
    // With index 1 remembered, going from 2 fans to 0 shows no type, and going on to 3 shows index
    // 1 again. Where the zones' types differ the list stays blank, so that saving does not
    // overwrite them.
    cmbCeilingFanType->setCurrentIndex(withFans && !fanTypeDiffers_ ? rememberedFanType_ : -1);
    cmbCeilingFanType->setEnabled(withFans && gbxCeilingFans->isEnabled());
}

void TfrmZone::UpdateCalcVolumeButton() {
    // Turned off first, so that each early return below leaves it off.
    btnCalcVolume->setEnabled(false);
    const TZoneTypes type = ChosenType();
    if (type == ztNone || type == ztRoofspace || !Project || !Zones || !Grid || !Variation) return;
    const std::vector<TZone*> zones = SelectedZones();
    if (zones.empty()) return;
    // Only the first selected zone is tested. It needs a wall, external or internal, and also a
    // floor, ceiling or roof; walls alone do not enable the button.
    const TZone& zone = *zones.front();
    const bool wall = zone.ExternalWalls->GetCount() > 0 || Variation->InternalWallConnectsZone(zone.boCode);
    const bool floorOrRoof = Variation->FloorCeilingConnectsZone(zone.boCode) || zone.HasRoofs();
    btnCalcVolume->setEnabled(wall && floorOrRoof);
}

// ---------------------------------------------------------------------------------------------
// Infiltration

void TfrmZone::UpdateInfiltrationGroup() {
    const bool shown = ChosenType() != ztNone && Zones && Zones->GetCount() > 0;
    gbxInfiltration->setVisible(shown);
    gbxInfiltration->setEnabled(shown);
}

void TfrmZone::HideInfiltration() {
    lblNoDisplay->hide();
    frmInfiltSubFloor->hide();
    frmInfiltRoofspace->hide();
    frmInfiltOthers->hide();
}

TfrmInfiltration* TfrmZone::ShownFrame() const {
    // Looks at isHidden, the frame's own state, and not at isVisible, which would be false for
    // each frame while the form itself is off screen. Null means no frame is in use, as when the
    // selected zones need different frames.
    for (TfrmInfiltration* frame : {static_cast<TfrmInfiltration*>(frmInfiltSubFloor),
                                    static_cast<TfrmInfiltration*>(frmInfiltRoofspace),
                                    static_cast<TfrmInfiltration*>(frmInfiltOthers)})
        if (!frame->isHidden()) return frame;
    return nullptr;
}

void TfrmZone::ShowInfiltration() {
    HideInfiltration();
    UpdateInfiltrationGroup();
    if (ChosenType() == ztNone || !Zones || Zones->GetCount() == 0) return;
    const std::vector<TZone*> zones = SelectedZones();
    if (zones.empty()) return;
    // During a type change each zone is judged by the chosen type, so the classes agree. Otherwise
    // the stored types count, and zones of different types can still share a frame if their class
    // is the same.
    const auto classOf = [this](const TZone* zone) {
        return InfiltrationClassOf(typeChanging_ ? ChosenType() : zone->znType);
    };
    const InfiltrationClass shown = classOf(zones.front());
    for (const TZone* zone : zones)
        if (classOf(zone) != shown) {
            // No frame is shown in this case, so ShownFrame returns null and saving leaves each
            // zone's infiltration as it is.
            lblNoDisplay->show();
            return;
        }
    TfrmInfiltration* frame = shown == InfiltrationClass::SubFloor    ? static_cast<TfrmInfiltration*>(frmInfiltSubFloor)
                              : shown == InfiltrationClass::RoofSpace ? static_cast<TfrmInfiltration*>(frmInfiltRoofspace)
                                                                      : static_cast<TfrmInfiltration*>(frmInfiltOthers);
    // The frame takes the selected zones one after another and is told which is the first of the
    // run.
    for (std::size_t i = 0; i < zones.size(); ++i) {
        frame->SetFirstZone(i == 0);
        frame->SetZone(zones[i]);
        frame->LoadZone();
    }
    // The frame keeps no zone between loading and saving; saveDetail hands it each zone again.
    // This avoids a pointer to a zone that may be deleted meanwhile.
    frame->SetZone(nullptr);
    frame->show();
}

// ---------------------------------------------------------------------------------------------
// Edits

void TfrmZone::DataWasChanged() {
    // Signals raised while controls are filled end here and neither mark an edit nor discard
    // results.
    if (Program().IsLoading) return;
    edited_ = true;
    if (OnInvalidateResults) OnInvalidateResults();
    ToggleButtons();
    // Without a loaded zone there is nothing to write the edit to, so the flag is taken back and
    // the buttons go off again.
    if (!zoneLoaded_) {
        edited_ = false;
        ToggleButtons();
    }
}

void TfrmZone::ToggleButtons() {
    // Reads edited_ but is not told when it changes, so code that sets the flag calls this
    // afterwards.
    const bool on = Zones && Zones->GetCount() > 0 && edited_;
    btnApply->setEnabled(on);
    btnCancel->setEnabled(on);
    btnHelp->setEnabled(true);
}

void TfrmZone::ApplyIfChanged(TSortGrid&) {
    if (edited_) saveToMaster();
}

bool TfrmZone::VolumeOutOfRange() const {
    // A blank volume stands for zones that differ and is not written, so it is not refused. The
    // limits themselves are allowed: 0 and 9999.9 pass.
    if (spnVolume->IsBlank()) return false;
    const double value = spnVolume->Value();
    return value < VolumeMin || value > VolumeMax;
}

void TfrmZone::spnVolumeInvalidEntry() {
    // Tells saveToMaster that the reason has been given, so leaving the field and then applying
    // does not show the message twice.
    volumeRefusalShown_ = true;
    UI().MessageDlg(DefaultCaption(MsgDlgType::Error), RangeMessage("Volume", VolumeMin, VolumeMax), MsgDlgType::Error,
                    mbOK);
}

// Returns false only when the volume is refused, and then before any zone is changed. Having
// nothing to save, or being in the middle of loading, counts as success.
bool TfrmZone::saveToMaster() {
    if (Program().IsLoading || !Zones || !Grid) return true;
    if (VolumeOutOfRange()) {
        // The field said why when it was left; a volume refused without leaving it is said here.
        if (!volumeRefusalShown_) spnVolumeInvalidEntry();
        spnVolume->setFocus(Qt::OtherFocusReason);
        return false;
    }
    const std::vector<TZone*> zones = SelectedZones();
    for (TZone* zone : zones) {
        CurrentZoneIndex = Zones->IndexOf(zone);
        // The name is written only when a single zone is selected, since several cannot take the
        // same one.
        saveDetail(*zone, zones.size() == 1);
        // Built after saveDetail, so the roof is generated for the zone as just saved. The volume
        // box is then refilled from the zone without marking an edit, and the pending flag is
        // cleared so that the next Apply does not build the roof again.
        if (simpleRoofPending_ && Variation) {
            Variation->GenerateSimpleRoof(*zone);
            LoadingScope loading;
            spnVolume->SetValue(zone->znVolume);
            btnApply->setEnabled(false);
            btnCancel->setEnabled(false);
            simpleRoofPending_ = false;
        }
        UpdateZoneLighting(*zone);
    }
    Program().CtrlClicked = false;
    if (OnApplied) OnApplied();
    return true;
}

void TfrmZone::saveDetail(TZone& zone, bool oneZone) {
    if (oneZone) {
        const std::string typed = ToStd(edtName->text());
        // An unchanged name skips the duplicate test, which would otherwise find the zone itself.
        if (typed != zone.boName && typed.find(MultiSelected) == std::string::npos) {
            if (!Zones->getByBoName(typed, false)) {
                zone.boName = typed;
            } else {
                std::string name = typed;
                std::vector<std::string> names;
                Zones->GetNames(names);
                // The typed name is already taken, so the user is asked for another. An empty
                // result means none was given, and the box returns to the zone's present name.
                AskNewName(name, "Zone", names);
                LoadingScope loading;
                if (name.empty()) {
                    edtName->setText(ToQ(zone.boName));
                } else {
                    edtName->setText(ToQ(name));
                    zone.boName = name;
                }
            }
            // Keeps the fallback in RuledZone working after a rename, as the old name would no
            // longer find the zone.
            nameLoaded_ = zone.boName;
        }
    }
    // Stored before anything else that depends on it: the rules and the infiltration class below
    // are read from the zone, not from the list.
    if (cmbType->currentIndex() >= 0 && !typeDiffers_) zone.znType = ChosenType();
    fields_.WriteMerged({&zone});
    // Each zone ends as its own type allows: habitable zones are conditioned in rating mode, roof
    // spaces and sub-floors never, and only they can be reflective.
    const ZoneTypeRule rule = ZoneTypeRules(zone.znType, RatingMode() ? rmRating : rmNonRating);
    if (rule.HeatedCooled == Conditioning::LockedOn) zone.znIsHeated = zone.znIsCooled = true;
    if (rule.HeatedCooled == Conditioning::LockedOff) zone.znIsHeated = zone.znIsCooled = false;
    if (!rule.ReflectiveFree) zone.znIsReflective = false;
    if (TfrmInfiltration* frame = ShownFrame()) {
        const InfiltrationClass shown = frame == frmInfiltSubFloor    ? InfiltrationClass::SubFloor
                                        : frame == frmInfiltRoofspace ? InfiltrationClass::RoofSpace
                                                                      : InfiltrationClass::Other;
        // The frame's values are written only to a zone of the class it was made for.
        if (InfiltrationClassOf(zone.znType) == shown) {
            frame->SetZone(&zone);
            frame->SaveZone();
            frame->SetZone(nullptr);
        }
    }
    // Cleared for each zone, which does not cut a save of several short, since the loop in
    // saveToMaster does not look at the flag.
    edited_ = false;
    ToggleButtons();
}

void TfrmZone::UpdateZoneLighting(TZone& zone) {
    if (!Program().UsingLighting) return;
    if (zone.HasLighting()) {
        if (!zone.Lighting) {
            zone.CreateLighting();
        } else {
            // Kitchen lighting follows the zone's present state: it is freed once the zone is no
            // longer a living kitchen, and created if the zone is one and has none yet.
            if (!zone.IsLivingKitchen()) zone.FreeKitchenLighting();
            if (zone.IsLivingKitchen() && !zone.KitchenLighting) zone.CreateKitchenLighting();
        }
    } else if (zone.Lighting) {
        zone.FreeLightingIfUnlit();
    }
}

// Works on all zones, not just the selected ones, and writes to them directly without passing
// through the controls or marking an edit. Outside rating mode it does nothing.
void TfrmZone::ConditionHabitableZones() {
    if (!RatingMode() || Program().IsLoading || !Zones) return;
    for (int i = 0; i < Zones->GetCount(); ++i) {
        TZone* zone = Zones->GetItem(i);
        if (IsHabitableZoneType(zone->znType)) zone->znIsHeated = zone->znIsCooled = true;
    }
    if (OnRatingRefresh) OnRatingRefresh();
}

void TfrmZone::ChangeOfRatingMode() {
    // Done before the reload below, so that the ticks show the values just set.
    if (RatingMode()) ConditionHabitableZones();
    // The detail follows the new mode's rules. Unedited, it reloads the zones, so the ticks of
    // the zones the mode leaves free stay as stored instead of being cleared; with edits pending,
    // the rules apply to what is shown.
    if (!edited_) {
        LoadFromMaster();
    } else {
        ApplyTypeRules();
        DataWasChanged();
    }
}

// ---------------------------------------------------------------------------------------------
// Buttons

void TfrmZone::btnCancelClick() {
    // Dropped before the reload, or a roof chosen and then cancelled would still be built by the
    // next Apply. The reload itself undoes the other edits, because the zones are not written
    // until Apply.
    simpleRoofPending_ = false;
    LoadFromMaster();
}

void TfrmZone::btnHelpClick() {
    if (OnHelp) OnHelp(ZoneHelp);
}

void TfrmZone::btnCalcVolumeClick() {
    const TZone* zone = RuledZone();
    if (!Variation || !zone) return;
    // Passes the stored name instead of the text in the box, so the zone is found during a rename
    // or with several selected. No value means the box stays as it was. A value goes into the box
    // only, counts as an edit even if the box already showed it, and reaches the zone with Apply.
    if (const std::optional<float> volume = EstimateVolumeForBox(*Variation, zone->boName, this)) {
        spnVolume->SetValue(*volume);
        DataWasChanged();
    }
}

void TfrmZone::btnSimpleRoofClick() {
    if (!Variation) return;
    const SimpleRoofChoice choice = ChooseSimpleRoof(*Variation, ToStd(edtName->text()), nameLoaded_, this);
    // The choice is only noted here along with the roof's name; saveToMaster generates the roof.
    // Marking an edit is what makes Apply available for it.
    if (choice.Pending) {
        simpleRoofPending_ = true;
        lblSimpleRoof->setText(ToQ(choice.TypeName));
        DataWasChanged();
    }
}

}  // namespace zor
