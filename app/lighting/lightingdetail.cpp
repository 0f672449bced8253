/*
 * Edits the inputs of a lighting object, or of several merged into one view, and shows the
 * calculated results. LoadData is called once for each selected object, with FirstLoad set for the
 * first; the objects gather in loaded_, and fields_ shows the settings they share. Change handlers
 * return early while Program().IsLoading is set, so filling the controls does not count as an
 * edit. A user's edit sets Changed, which enables Apply and Cancel: Apply writes the fields to
 * Lighting, the object loaded last, and Cancel loads that object again. SaveData writes the same
 * fields to whichever objects its caller passes.
 */
#include <QGridLayout>
#include <QHBoxLayout>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "common/binding.h"
#include "common/controls.h"
#include "common/mergefields.h"
#include "common/enterapplies.h"
#include "common/loadingscope.h"
#include "common/look.h"
#include "config/globals.h"
#include "lighting/lighting.h"
#include "lighting/lightingpage.h"
#include "lighting/lightingrows.h"
#include "lighting/lightingtables.h"
#include "platform/toolkit.h"

namespace zor {

namespace {

constexpr const char* kIndirect = "Indirect";

const LightingLibrary& Tables() { return LightingTables(); }

// The row's ID travels as item data, and EntryOf and IDAt translate between it and the list
// position. A null table leaves the list empty.
void FillCombo(QComboBox* combo, const LightingSelections* table) {
    combo->clear();
    if (!table) return;
    for (const auto& row : table->Rows) combo->addItem(QString::fromStdString(row->Description), row->ID);
}

// The list's entry of the row with that ID; -1 when the list does not offer it.
int EntryOf(const QComboBox* combo, int id) { return combo->findData(id); }
// An index of -1 has no item data, so the result is then 0.
int IDAt(const QComboBox* combo, int index) { return combo->itemData(index).toInt(); }

QLineEdit* ResultField(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setReadOnly(true);
    edit->setAlignment(Qt::AlignRight);
    edit->setFixedWidth(90);
    return edit;
}

void SetResult(QLineEdit* edit, double value) { edit->setText(QString::fromStdString(FormatFixed(value, 2))); }

}  // namespace

// The order matters: the controls are created first, then laid out and connected, then bound by
// BindFields, and ClearData comes last because it touches the inputs, the result fields and the
// buttons.
TfrmLighting::TfrmLighting(QWidget* parent) : TfrmZorBase(parent) {
    setObjectName(QStringLiteral("frmLighting"));
    QWidget* c = client();
    grpInputs = MakeGroup(c, "grpInputs", QStringLiteral("  Inputs  "));
    auto* grid = new QGridLayout(grpInputs);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);
    cmbZoneType = MakeList(grpInputs, "cmbZoneType");
    spnLength = MakeSpinField(grpInputs, QStringLiteral("spnLength"), {0, 0, 99999, 100, 5});
    spnWidth = MakeSpinField(grpInputs, QStringLiteral("spnWidth"), {0, 0, 99999, 100, 5});
    spnHeight = MakeSpinField(grpInputs, QStringLiteral("spnHeight"), {0, 0, 99999, 100, 5});
    cmbSurfaceReflection = MakeList(grpInputs, "cmbSurfaceReflection");
    cmbLuminationType = MakeList(grpInputs, "cmbLuminationType");
    spnNumLuminations = MakeSpinField(grpInputs, QStringLiteral("spnNumLuminations"), {0, 0, 999, 1, 3});
    cmbLampType = MakeList(grpInputs, "cmbLampType");
    spnLampWattage = MakeSpinField(grpInputs, QStringLiteral("spnLampWattage"), {0, 0, 9999, 1, 4});
    spnNumLamps = MakeSpinField(grpInputs, QStringLiteral("spnNumLamps"), {0, 0, 999, 1, 3});
    cmbDimming = MakeList(grpInputs, "cmbDimming");
    cmbSwitching = MakeList(grpInputs, "cmbSwitching");
    // The kitchen's share of its zone: beyond 100 % the living part would get a negative share.
    spnPercentOfZoneArea =
        MakeSpinField(grpInputs, QStringLiteral("spnPercentOfZoneArea"), {0, 0, MaxLightingShare, 1, 3});
    spnArea = MakeSpinField(grpInputs, QStringLiteral("spnArea"), {2, 0, 0, 1, 0});
    for (TSpinField* spin :
         {spnLength, spnWidth, spnHeight, spnNumLuminations, spnLampWattage, spnNumLamps, spnPercentOfZoneArea, spnArea}) {
        spin->setMinimumWidth(90);
        // A number typed outside a field's range is brought to the nearer end with a beep.
        spin->SetModuleBehaviour(true);
    }
    for (QComboBox* combo : {cmbZoneType, cmbLampType}) combo->setMinimumWidth(260);
    for (QComboBox* combo : {cmbSurfaceReflection, cmbLuminationType, cmbDimming, cmbSwitching})
        combo->setMinimumWidth(150);

    AddField(grid, 0, 0, QStringLiteral("Zone Type:"), cmbZoneType, 3);
    AddField(grid, 1, 0, QStringLiteral("Length (mm):"), spnLength);
    AddField(grid, 1, 2, QStringLiteral("Width (mm):"), spnWidth);
    AddField(grid, 1, 4, QStringLiteral("Height (mm):"), spnHeight);
    AddField(grid, 2, 0, QStringLiteral("Surface Reflection:"), cmbSurfaceReflection);
    AddField(grid, 2, 2, QStringLiteral("Lumination Type:"), cmbLuminationType);
    AddField(grid, 2, 4, QStringLiteral("No. Luminaires:"), spnNumLuminations);
    AddField(grid, 3, 0, QStringLiteral("Lamp Type:"), cmbLampType, 3);
    AddField(grid, 3, 4, QStringLiteral("Lamp Wattage (W):"), spnLampWattage);
    AddField(grid, 4, 0, QStringLiteral("Dimming:"), cmbDimming);
    AddField(grid, 4, 2, QStringLiteral("Switching:"), cmbSwitching);
    AddField(grid, 4, 4, QStringLiteral("No. Lamps:"), spnNumLamps);
    lblPercentOfZoneArea = MakeLabel(grpInputs, QStringLiteral("% of Kitchen Area:"), spnPercentOfZoneArea);
    lblPercentOfZoneArea->setObjectName(QStringLiteral("lblPercentOfZoneArea"));
    grid->addWidget(lblPercentOfZoneArea, 5, 0);
    grid->addWidget(spnPercentOfZoneArea, 5, 1);
    AddField(grid, 5, 2, QStringLiteral("Area (m2):"), spnArea);

    btnApply = MakeButton(c, "btnApply", QStringLiteral("&Apply"));
    btnCancel = MakeButton(c, "btnCancel", QStringLiteral("&Cancel"));
    btnHelp = MakeButton(c, "btnHelp", QStringLiteral("&Help"));

    pgResults = new QTabWidget(c);
    pgResults->setObjectName(QStringLiteral("pgResults"));
    // The pages are created without a parent; addTab hands them to the tab widget, which then owns
    // them.
    tbsEnergyConsumed = new QWidget;
    tbsEnergyConsumed->setObjectName(QStringLiteral("tbsEnergyConsumed"));
    tbsCalculationDetails = new QWidget;
    tbsCalculationDetails->setObjectName(QStringLiteral("tbsCalculationDetails"));
    tbsCalculation = new QWidget;
    tbsCalculation->setObjectName(QStringLiteral("tbsCalculation"));
    pgResults->addTab(tbsEnergyConsumed, QStringLiteral("Energy Consumed"));
    pgResults->addTab(tbsCalculationDetails, QStringLiteral("Calculation Details"));
    pgResults->addTab(tbsCalculation, QStringLiteral("Calculation"));
    // The hidden pages are filled all the same, but must not make the shown one taller.
    for (QWidget* hidden : {tbsEnergyConsumed, tbsCalculationDetails})
        hidden->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // Pages are addressed by position, so these numbers depend on the order of the addTab calls
    // above: 0 and 1 are hidden and 2 is shown.
    pgResults->setTabVisible(0, false);
    pgResults->setTabVisible(1, false);
    pgResults->setCurrentIndex(2);

    auto* shown = new QGridLayout(tbsCalculation);
    edtLumensProvided = ResultField(tbsCalculation, "edtMaintainedLumensProvided");
    edtThresholdLMR = ResultField(tbsCalculation, "edtThresholdLMR");
    edtLumenTopUp = ResultField(tbsCalculation, "edtLumenTopUp");
    edtTopUpWattage = ResultField(tbsCalculation, "edtTopUpWattage");
    edtAnnualEnergy = ResultField(tbsCalculation, "edtAnnualEnergyConsumed");
    AddRow(shown, QStringLiteral("Maintained Lumens Provided:"), edtLumensProvided, QStringLiteral("lumens"));
    AddRow(shown, QStringLiteral("Threshold LMR:"), edtThresholdLMR, QStringLiteral("lumens"));
    AddRow(shown, QStringLiteral("Lumen Top Up:"), edtLumenTopUp, QStringLiteral("lumens"));
    AddRow(shown, QStringLiteral("Top Up Wattage:"), edtTopUpWattage, QStringLiteral("W"));
    AddRow(shown, QStringLiteral("Annual Energy Consumed:"), edtAnnualEnergy, QStringLiteral("kWh"));
    // The empty row after the last one takes the spare height and keeps the fields together at the
    // top.
    shown->setRowStretch(shown->rowCount(), 1);

    auto* details = new QGridLayout(tbsCalculationDetails);
    // FillResults matches its values to these fields by position alone: entry 0 is the acceptable
    // TMI, entry 15 the area. A field added, removed or moved here needs the same change in the
    // array there.
    const struct {
        const char* name;
        const char* caption;
        const char* unit;
    } detailFields[] = {{"edtDetAcceptableTMI", "Acceptable TMI:", "lux"},
                        {"edtDetRoomIndex", "Room Index:", ""},
                        {"edtDetThresholdLMR", "Threshold LMR:", "lumens"},
                        {"edtDetUtilisationFactor", "Utilisation Factor:", ""},
                        {"edtDetMaintenanceFactor", "Maintenance Factor:", ""},
                        {"edtDetGearWattage", "Gear Wattage:", "W"},
                        {"edtDetMaintainedLES", "Maintained LES:", "lumens/W"},
                        {"edtDetMaintainedLumensProvided", "Maintained Lumens Provided:", "lumens"},
                        {"edtDetLumenTopUp", "Lumen Top Up:", "lumens"},
                        {"edtDetTopUpWattage", "Top Up Wattage:", "W"},
                        {"edtDetEffectiveZoneWattage", "Effective Zone Wattage:", "W"},
                        {"edtDetAnnualEnergyConsumed", "Annual Energy Consumed:", "kWh"},
                        {"edtDetMaintainedIlluminance", "Maintained Illuminance:", "lux"},
                        {"edtDetPlannedWattage", "Planned Wattage:", "W"},
                        {"edtDetPlannedAnnualEnergyConsumed", "Planned Annual Energy Consumed:", "kWh"},
                        {"edtDetArea", "Area:", "m2"}};
    for (const auto& f : detailFields) {
        Details.push_back(ResultField(tbsCalculationDetails, f.name));
        AddRow(details, QString::fromLatin1(f.caption), Details.back(), QString::fromLatin1(f.unit));
    }
    auto* energyPage = new QGridLayout(tbsEnergyConsumed);
    energyPage->setRowStretch(0, 1);

    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {btnApply, btnCancel, btnHelp}) buttons->addWidget(b);
    buttons->addStretch(1);
    auto* row = new QHBoxLayout(c);
    row->setContentsMargins(4, 4, 4, 4);
    row->addWidget(grpInputs, 0, Qt::AlignTop);
    row->addLayout(buttons);
    row->addWidget(pgResults, 1);
    ChainTabOrder({cmbZoneType, spnLength, spnWidth, spnHeight, cmbSurfaceReflection, cmbLuminationType,
                   spnNumLuminations, cmbLampType, spnLampWattage, spnNumLamps, cmbDimming, cmbSwitching,
                   spnPercentOfZoneArea, spnArea, btnApply, btnCancel, btnHelp});

    // QComboBox emits activated when the user picks an entry, not when code sets the index, so
    // filling the lists does not start these two rules.
    connect(cmbSurfaceReflection, &QComboBox::activated, this, [this] { SurfaceChanged(); });
    connect(cmbLampType, &QComboBox::activated, this, [this] { LampTypeChanged(); });
    // Setting the length from code can start this rule as well; PercentChanged orders its calls
    // with that in mind.
    connect(spnLength, &TSpinField::textChanged, this, [this] { LengthChanged(); });
    connect(spnPercentOfZoneArea, &TSpinField::textChanged, this, [this] { PercentChanged(); });
    connect(btnApply, &QPushButton::clicked, this, [this] { btnApplyClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
    connect(btnHelp, &QPushButton::clicked, this, [this] { btnHelpClick(); });
    BindFields();
    // Enter does not pass through the button, so its enabled state is tested here; otherwise Enter
    // would save with nothing changed.
    InstallEnterApplies(this, [this] {
        if (btnApply->isEnabled()) btnApplyClick();
    });

    ClearData();
    resize(DesignSize());
}

// Brings the form to its state without an object: empty fields, disabled inputs, Apply and Cancel
// off. loaded_ keeps its entries until the next LoadData with FirstLoad set, so the first load
// after a clear needs that flag.
void TfrmLighting::ClearData() {
    LoadingScope loading;
    for (QComboBox* combo : {cmbZoneType, cmbSurfaceReflection, cmbLuminationType, cmbLampType, cmbDimming, cmbSwitching})
        combo->clear();
    for (TSpinField* spin :
         {spnLength, spnWidth, spnHeight, spnNumLuminations, spnLampWattage, spnNumLamps, spnPercentOfZoneArea, spnArea})
        spin->SetText(QString());
    for (QLineEdit* edit : {edtLumensProvided, edtThresholdLMR, edtLumenTopUp, edtTopUpWattage, edtAnnualEnergy})
        edit->clear();
    for (QLineEdit* edit : Details) edit->clear();
    Lighting = nullptr;
    Changed = false;
    DisableControls(grpInputs);
    SetButtons();
}

// Gives each input a way to read its value from a TLighting and one to write it back. LoadData
// fills the form through these bindings and SaveData writes through them, so an input left out
// here is neither loaded nor saved by them.
void TfrmLighting::BindFields() {
    using L = TLighting;
    // The object stores a row ID while the combo works with positions; this pair converts between
    // them. An ID the list does not offer reads as -1, which shows no choice. The combo and member
    // are captured by value because the functions outlive this call.
    auto selection = [](QComboBox* combo, int L::*member) {
        return std::make_pair(std::function<int(const L&)>([combo, member](const L& l) { return EntryOf(combo, l.*member); }),
                              std::function<void(L&, int)>([combo, member](L& l, int index) { l.*member = IDAt(combo, index); }));
    };
    // Lengths are stored in metres and shown in millimetres.
    auto millimetres = [](float L::*member) {
        // A stored 2.5 is shown as 2500, and a typed 2500 goes back as 2.5.
        return std::make_pair(std::function<double(const L&)>([member](const L& l) { return l.*member * 1000.0; }),
                              std::function<void(L&, double)>([member](L& l, double mm) { l.*member = static_cast<float>(mm / 1000.0); }));
    };
    // The zone-type list is filled for each object anew (its offer depends on the object); a later
    // object of another type leaves it without a choice, and only a changeable object takes it.
    fields_.Add({cmbZoneType, ExitRule::None, [this](const L& l) { cmbZoneType->setCurrentIndex(ZoneTypeEntry(l)); }, {},
                 [this](L& l) {
                     // Two conditions guard the write: MergedCombo must give an index, and this
                     // object must allow its zone type to change. Otherwise the object keeps the
                     // type it has.
                     if (std::optional<int> index = MergedCombo(cmbZoneType); index && l.GetliIsChangeableZoneType())
                         l.SetliZoneType(IDAt(cmbZoneType, *index));
                 },
                 [this](const L& l) {
                     // Compares names, as ZoneTypeEntry does. Once blanked by one differing
                     // object, the list stays blank for the rest of the merge, since the index is
                     // then below 0.
                     if (cmbZoneType->currentIndex() >= 0 &&
                         cmbZoneType->currentText() != QString::fromStdString(ZoneTypeName(l)))
                         cmbZoneType->setCurrentIndex(-1);
                 },
                 [this] { return IsMergedBlank(cmbZoneType); }});
    // These lists differ just in their control and member, so one loop binds them with the same
    // conversion between ID and position.
    for (const auto& [combo, member] : {std::pair{cmbSurfaceReflection, &L::liSurfaceReflection},
                                        std::pair{cmbLuminationType, &L::liLuminationType},
                                        std::pair{cmbLampType, &L::liLampType}, std::pair{cmbDimming, &L::liDimming},
                                        std::pair{cmbSwitching, &L::liSwitching}}) {
        const auto [get, set] = selection(combo, member);
        fields_.Combo(combo, get, set);
    }
    fields_.Spin(spnNumLuminations, &L::liNumLumination);
    fields_.Spin<int>(spnLampWattage, [](const L& l) { return l.GetliLampWattage(); },
                      [](L& l, int watts) { l.SetliLampWattage(watts); });
    fields_.Spin(spnNumLamps, &L::liNumLamps);
    {
        const auto [get, set] = millimetres(&L::liLength);
        fields_.Spin<double>(spnLength, get, set);
    }
    // The width is the lit area over the length; what is written back is kept for the file only.
    fields_.Spin<double>(spnWidth, [](const L& l) { return l.GetliWidth() * 1000.0; },
                         [](L& l, double mm) { l.SetliWidth(static_cast<float>(mm / 1000.0)); });
    {
        const auto [get, set] = millimetres(&L::liHeight);
        fields_.Spin<double>(spnHeight, get, set);
    }
    fields_.Spin(spnPercentOfZoneArea, &L::liPercentOfZoneArea);
    // The handler treats each changed field alike, so it ignores the widget it is given.
    fields_.Wire(this, [this](QWidget*) { InputChanged(); });
}

std::string TfrmLighting::ZoneTypeName(const TLighting& lighting) {
    return LightingSelectionNameByID(Tables().ZoneTypes.get(), lighting.GetliZoneType());
}

// Looks the type up by its name, not its ID, and gives -1 when the list filled for the current
// object does not offer it.
int TfrmLighting::ZoneTypeEntry(const TLighting& lighting) const {
    return cmbZoneType->findText(QString::fromStdString(ZoneTypeName(lighting)));
}

// Adds one object to the view. For a selection of A and B, call it with A while FirstLoad is set,
// then with B while it is clear: the second call merges both. Enabled states, the zone-type list
// and the results follow the object passed last.
void TfrmLighting::LoadData(TLighting* lighting) {
    if (!lighting) throw std::logic_error("LoadData error");
    // Held until the end of the function, so that neither the fills nor the OnLoaded callback
    // below run outside it.
    LoadingScope loading;
    Lighting = lighting;
    if (FirstLoad) loaded_.clear();
    loaded_.push_back(lighting);
    const LightingLibrary& t = Tables();
    EnableControls(grpInputs);
    const int percent = lighting->liPercentOfZoneArea;
    const bool changeable = lighting->GetliIsChangeableZoneType();
    // At the full share the length can be edited and the share is hidden. With a smaller one, say
    // 30, the share is shown and the length is locked, because PercentChanged derives the size
    // from the share. A "Living" part shows its share but cannot edit it.
    lblPercentOfZoneArea->setVisible(percent != MaxLightingShare);
    spnPercentOfZoneArea->setVisible(percent != MaxLightingShare);
    spnLength->setEnabled(percent == MaxLightingShare);
    spnPercentOfZoneArea->setEnabled(percent != MaxLightingShare && ZoneTypeName(*lighting) != "Living");
    // Derived read-outs: the user changes them through the length and the share.
    spnWidth->setEnabled(false);
    spnArea->setEnabled(false);

    // Filled again on each call, unlike the lists below, since the offer depends on whether this
    // object may change its type.
    cmbZoneType->clear();
    for (const TLightingSelection* row : OfferedLightingZoneTypes(changeable))
        cmbZoneType->addItem(QString::fromStdString(row->Description), row->ID);
    cmbZoneType->setEnabled(changeable);
    SetEnabledColour(cmbZoneType);
    // Read after SetEnabledColour, so the colours that call may have set are kept and just the
    // text colours are replaced. Two roles are set because styles differ in which one they use to
    // draw a combo's text.
    QPalette palette = cmbZoneType->palette();
    palette.setColor(QPalette::Text, changeable ? ClWindowText() : ClGrayText());
    palette.setColor(QPalette::ButtonText, changeable ? ClWindowText() : ClGrayText());
    cmbZoneType->setPalette(palette);
    // These tables do not depend on the object. Filling them once also keeps the lumination list
    // as ApplySurfaceRule left it when further objects are added.
    if (FirstLoad) {
        FillCombo(cmbSurfaceReflection, t.Surfaces.get());
        FillCombo(cmbLuminationType, t.Luminations.get());
        FillCombo(cmbLampType, t.Lamps.get());
        FillCombo(cmbDimming, t.Dimmings.get());
        FillCombo(cmbSwitching, t.Switchings.get());
    }
    // Every object of the selection so far, the first setting each control and a later one
    // blanking what it does not share; the surface rule once the first has chosen its surface.
    std::vector<const TLighting*> objects(loaded_.begin(), loaded_.end());
    // This first pass is there to choose a surface, which ApplySurfaceRule reads. The rule can add
    // or remove a lumination entry and so shift positions, which is why the full merge runs after
    // it and looks the IDs up in the final list.
    fields_.FillMerged({objects.front()});
    ApplySurfaceRule();
    fields_.FillMerged(objects);
    // The area has no binding in fields_, as it is never written back from here, so it is merged
    // by hand. The last argument is true for the first object, which starts the merge.
    for (std::size_t i = 0; i < objects.size(); ++i) MergeSpin(spnArea, objects[i]->GetliArea(), i == 0);

    // Results are not merged: they belong to the object just loaded, even when the inputs above
    // show several.
    FillResults();
    if (OnLoaded) OnLoaded();
    // Cleared after OnLoaded, so that anything the callback alters does not leave Apply and Cancel
    // enabled.
    Changed = false;
    fields_.SetChanged(false);
    SetButtons();
}

// Needs Lighting to be set; LoadData assigns it before calling. Nothing is calculated here beyond
// what the object's own functions return.
void TfrmLighting::FillResults() {
    const TLighting& l = *Lighting;
    SetResult(edtLumensProvided, l.GetliMaintainedLumensProvided());
    SetResult(edtThresholdLMR, l.GetliThresholdLMR());
    SetResult(edtLumenTopUp, l.GetliLumenTopUp());
    // The visible page shows the rounded wattage, while the details page takes GetliTopUpWattage,
    // so the two figures can differ.
    SetResult(edtTopUpWattage, l.RoundedTopUpWattage());
    SetResult(edtAnnualEnergy, l.GetliAnnualEnergyConsumed());
    const float details[] = {l.GetliAcceptableTMI(),
                             l.RoomIndex(),
                             l.GetliThresholdLMR(),
                             l.GetliUtilisationFactor(),
                             l.GetliMaintenanceFactor(),
                             l.GetliGearWattage(),
                             l.GetliMaintainedLES(),
                             l.GetliMaintainedLumensProvided(),
                             l.GetliLumenTopUp(),
                             l.GetliTopUpWattage(),
                             l.GetliEffectiveZoneWattage(),
                             l.GetliAnnualEnergyConsumed(),
                             l.GetliMaintainedIlluminance(),
                             l.GetliPlannedWattage(),
                             l.GetliPlannedAnnualEnergyConsumed(),
                             l.GetliArea()};
    // The loop runs over the fields, not the values, so the array above must hold at least as many
    // entries as Details, in the same order.
    for (std::size_t i = 0; i < Details.size(); ++i) SetResult(Details[i], details[i]);
}

// Writes to the objects and leaves Lighting, Changed and the buttons alone; resetting those is up
// to the caller, as btnApplyClick does.
void TfrmLighting::SaveData(const std::vector<TLighting*>& objects) const { fields_.WriteMerged(objects); }

// Offers the kIndirect lumination just while the first surface entry is chosen. No choice at all
// has index -1 and counts as another surface, so the entry is then removed. Running it twice in a
// row changes nothing the second time.
void TfrmLighting::ApplySurfaceRule() {
    const int at = cmbLuminationType->findText(QString::fromLatin1(kIndirect));
    if (cmbSurfaceReflection->currentIndex() == 0) {
        if (at >= 0) return;
        // Without the table there is no row ID to attach, and an entry without one could not be
        // written back properly.
        const LightingSelections* table = Tables().Luminations.get();
        if (!table) return;
        // Back at its place in the table, with its own row.
        int position = 0;
        for (const auto& row : table->Rows) {
            if (row->Description == kIndirect) {
                // position counts the table rows before this one, and the cap keeps it within the
                // list. If the row is third in the table and the other two are listed, position is
                // 2 and the entry goes to the end; with a single entry listed it would be capped
                // to 1.
                cmbLuminationType->insertItem(std::min(position, cmbLuminationType->count()),
                                              QString::fromLatin1(kIndirect), row->ID);
                return;
            }
            ++position;
        }
    } else if (at >= 0) {
        cmbLuminationType->removeItem(at);
    }
}

// Reached from the bound fields when their value changes. Host may be null, in which case the form
// still tracks the change for its own buttons.
void TfrmLighting::InputChanged() {
    if (Program().IsLoading) return;
    if (Host) Host->DataChanged();
    Changed = true;
    SetButtons();
}

void TfrmLighting::SurfaceChanged() {
    if (Program().IsLoading) return;
    ApplySurfaceRule();
}

void TfrmLighting::LampTypeChanged() {
    if (Program().IsLoading || cmbLampType->currentIndex() < 0) return;
    // A newly picked lamp type replaces the wattage, even one typed by hand. Loading does not come
    // through here, so a stored wattage that differs from the default is kept.
    spnLampWattage->SetValue(DefaultLampWattage(cmbLampType->currentText().toStdString()));
}

void TfrmLighting::LengthChanged() {
    // A disabled length means the size comes from the share, and PercentChanged then sets the
    // width itself.
    if (Program().IsLoading || !Lighting || !spnLength->isEnabled()) return;
    // Keeps the area fixed and lets the width follow: 12 m2 at a length of 4000 mm makes 3000 mm.
    // A blank length is passed on as 0.
    spnWidth->SetValue(LightingWidthForLength(Lighting->GetliArea(), spnLength->IsBlank() ? 0 : spnLength->Value()));
}

void TfrmLighting::PercentChanged() {
    if (Program().IsLoading || !Lighting) return;
    // A blank share is passed as NaN, so the helper can tell it from a typed 0.
    const double percent =
        spnPercentOfZoneArea->IsBlank() ? std::numeric_limits<double>::quiet_NaN() : spnPercentOfZoneArea->Value();
    // The share is taken of the whole zone's area, not of the object's present area, so repeated
    // edits do not build on each other. The one side returned serves as both length and width: the
    // part is shown as a square.
    const LightingShareSize size = LightingSizeForShare(percent, Lighting->liZoneArea);
    // The length first: its own rule would set the width from the area as it was.
    spnLength->SetValue(size.SideMm);
    spnWidth->SetValue(size.SideMm);
    spnArea->SetValue(size.Area);
}

// Must be called after each change of Changed, since the buttons do not follow the flag by
// themselves.
void TfrmLighting::SetButtons() {
    btnApply->setEnabled(Changed);
    btnCancel->setEnabled(Changed);
    btnHelp->setEnabled(true);
}

// OnApplied comes last, when the object holds the new values, the host has been told and the
// buttons are off again, so its handler meets a finished state.
void TfrmLighting::btnApplyClick() {
    if (!Lighting) throw std::logic_error("SaveData error");
    SaveData({Lighting});
    if (Host) Host->DataChanged();
    Changed = false;
    SetButtons();
    if (OnApplied) OnApplied();
}

void TfrmLighting::btnCancelClick() {
    if (!Lighting) return;
    // With the flag set, LoadData drops the other gathered objects and refills the lists, so what
    // was typed gives way to the stored values. The flag is cleared afterwards so that a later
    // call adds to the selection instead of restarting it.
    FirstLoad = true;
    LoadData(Lighting);
    FirstLoad = false;
    // The host is told here too, because the shown values have changed back; the flag and buttons
    // are reset after that call.
    if (Host) Host->DataChanged();
    Changed = false;
    SetButtons();
}

void TfrmLighting::btnHelpClick() {
    (Host ? *Host : DetachedEditorHost()).ShowHelp({HelpCommand::Context, kLightingDetailHelpContext, {}});
}

}  // namespace zor
