/*
 * Builds the three infiltration frames and moves values between their controls and the zone last
 * handed to SetZone. LoadZone calls the frame's LoadDetail under a loading scope, and SaveZone
 * calls SaveDetail, which writes only the controls that hold a value. Selected zones are loaded
 * one after another: the first sets the controls and each further one is merged into them, so the
 * first-zone flag must be right before every load. Edits reach the owner through DataChanged,
 * which stays silent while loading. The sub-floor frame also passes its answers through
 * SubfloorRules after each zone loaded and after a change of openness or cavity answer.
 */
#include "zones/infiltrationframes.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <cmath>
#include <optional>
#include <string>

#include "building/zone.h"
#include "common/controls.h"
#include "common/enterapplies.h"
#include "common/loadingscope.h"
#include "common/mergefields.h"
#include "common/look.h"
#include "config/globals.h"
#include "platform/errors.h"

namespace zor {

namespace {

// Leaving out entry 0 makes a list position one less than the stored value, which is why loading
// subtracts 1 and saving adds 1. A stored 3 is shown at position 2 and saved from there as 3
// again.
template <std::size_t N>
void fillFromNames(QComboBox* list, const std::array<const char*, N>& names) {
    // Entry 0 of a name table stands for "not set" and is no choice.
    for (std::size_t i = 1; i < N; ++i) list->addItem(QString::fromUtf8(names[i]));
}

// Works on a copy of the control's palette so that only the Base colour changes and the other
// roles stay as they were.
void setBackground(QWidget* control, const QColor& colour) {
    QPalette p = control->palette();
    p.setColor(QPalette::Base, colour);
    control->setPalette(p);
}

}  // namespace

// ---- TfrmInfiltration ----

TfrmInfiltration::TfrmInfiltration(QWidget* parent, const char* className)
    : TfrmZorBase(parent), className_(className) {
    // Every control of the frame takes Enter to apply the zone detail.
    InstallEnterApplies(client(), [this] {
        // The callback is looked up when Enter is pressed, not when the handler is installed, so
        // it may be set after construction. Until then Enter does nothing here.
        if (onEnter_) onEnter_();
    });
}

// Replaces any earlier callback; an empty one turns the notice off.
void TfrmInfiltration::SetOnChange(Callback onChange) { onChange_ = std::move(onChange); }

void TfrmInfiltration::SetOnEnter(Callback onEnter) { onEnter_ = std::move(onEnter); }

// The scope object must outlive the LoadDetail call. LoadDetail called directly has no such cover,
// and the changes it makes to the controls could then be reported as edits.
void TfrmInfiltration::LoadZone() {
    LoadingScope loading;
    LoadDetail(zone_);
}

// Needs SetZone first: with no zone kept, SaveDetail throws before it touches anything.
void TfrmInfiltration::SaveZone() { SaveDetail(zone_); }

void TfrmInfiltration::DataChanged() {
    if (!Program().IsLoading && onChange_) onChange_();
}

// LoadDetail and SaveDetail of each frame call this as their first step, so a null zone changes
// neither controls nor model. The text is built from the class name given to the constructor, for
// example "TfrmInfiltOthers.SaveDetail error".
TZone& TfrmInfiltration::Require(TZone* zone, const char* operation) const {
    if (!zone) throw InternalError(std::string(className_) + "." + operation + " error");
    return *zone;
}

// ---- TfrmInfiltSubFloor ----

TfrmInfiltSubFloor::TfrmInfiltSubFloor(QWidget* parent) : TfrmInfiltration(parent, "TfrmInfiltSubFloor") {
    setObjectName(QStringLiteral("frmInfiltSubFloor"));
    QWidget* c = client();

    cmbOpenness = MakeList(c, "cmbOpenness");
    cmbOpenness->setFixedWidth(150);
    fillFromNames(cmbOpenness, gInfiltSFTypeNames);
    auto* opennessRow = new QHBoxLayout;
    auto* label1 = MakeLabel(c, QStringLiteral("Openness:"), cmbOpenness);
    label1->setObjectName(QStringLiteral("Label1"));
    opennessRow->addWidget(label1);
    opennessRow->addWidget(cmbOpenness);
    opennessRow->addStretch(1);

    pnlWallCavity = MakePanel(c, QStringLiteral("pnlWallCavity"), Bevel::None);
    lblHasWallCavity = new QLabel(
        QStringLiteral("Is there a wall cavity allowing unobstructed air flow between the subfloor and roofspace or "
                       "outdoors?"),
        pnlWallCavity);
    lblHasWallCavity->setObjectName(QStringLiteral("lblHasWallCavity"));
    lblHasWallCavity->setWordWrap(true);
    pnlHasWallCavity = MakePanel(pnlWallCavity, QStringLiteral("pnlHasWallCavity"), Bevel::None);
    btnWallCavityYes = new QRadioButton(QStringLiteral("Yes"), pnlHasWallCavity);
    btnWallCavityYes->setObjectName(QStringLiteral("btnWallCavityYes"));
    btnWallCavityNo = new QRadioButton(QStringLiteral("No"), pnlHasWallCavity);
    btnWallCavityNo->setObjectName(QStringLiteral("btnWallCavityNo"));
    auto* answers = new QHBoxLayout(pnlHasWallCavity);
    answers->setContentsMargins(0, 0, 0, 0);
    answers->addWidget(btnWallCavityYes);
    answers->addWidget(btnWallCavityNo);
    auto* cavityRow = new QHBoxLayout(pnlWallCavity);
    cavityRow->setContentsMargins(0, 0, 0, 0);
    cavityRow->addWidget(lblHasWallCavity, 1);
    cavityRow->addWidget(pnlHasWallCavity);

    pnlAreaSubFloorVentOpenings = MakePanel(c, QStringLiteral("pnlAreaSubFloorVentOpenings"), Bevel::None);
    cboAreaSubfloorVentOpenings = MakeList(pnlAreaSubFloorVentOpenings, "cboAreaSubfloorVentOpenings");
    cboAreaSubfloorVentOpenings->setFixedWidth(80);
    fillFromNames(cboAreaSubfloorVentOpenings, gSubfloorVentAreaNames);
    lblAreaSubfloorVentOpenings = MakeLabel(pnlAreaSubFloorVentOpenings,
                                            QStringLiteral("Area of subfloor ventilation openings"),
                                            cboAreaSubfloorVentOpenings);
    lblAreaSubfloorVentOpenings->setObjectName(QStringLiteral("lblAreaSubfloorVentOpenings"));
    auto* ventRow = new QHBoxLayout(pnlAreaSubFloorVentOpenings);
    ventRow->setContentsMargins(0, 0, 0, 0);
    ventRow->addWidget(lblAreaSubfloorVentOpenings);
    ventRow->addWidget(cboAreaSubfloorVentOpenings);
    ventRow->addWidget(new QLabel(QStringLiteral("mm\u00b2/m"), pnlAreaSubFloorVentOpenings));
    ventRow->addStretch(1);

    auto* layout = new QVBoxLayout(c);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addLayout(opennessRow);
    layout->addWidget(pnlWallCavity);
    layout->addWidget(pnlAreaSubFloorVentOpenings);
    layout->addStretch(1);
    ChainTabOrder({cmbOpenness, btnWallCavityYes, btnWallCavityNo, cboAreaSubfloorVentOpenings});

    // The default openness stays as set here, while the remembered vent area follows the user's
    // last choice. Both are list positions, not stored values. The controls are set before the
    // signals are connected, so this start state runs no handler.
    defaultOpenness_ = OpennessEnclosed;
    rememberedVentArea_ = VentArea6000;
    cmbOpenness->setCurrentIndex(defaultOpenness_);
    cboAreaSubfloorVentOpenings->setCurrentIndex(rememberedVentArea_);
    btnWallCavityNo->setChecked(true);

    // activated is sent for a user's choice but not for setCurrentIndex, so loading and the rules
    // can move the lists without coming back in here.
    connect(cmbOpenness, &QComboBox::activated, this, [this] { cmbOpennessChange(); });
    // toggled is sent by both buttons of the pair, and also when code ticks one. The test for
    // ticked drops the button being released, and showing_ drops the ticks made by showAnswer and
    // applyRules.
    for (QRadioButton* button : {btnWallCavityYes, btnWallCavityNo})
        connect(button, &QAbstractButton::toggled, this, [this](bool ticked) {
            if (ticked && !showing_) wallCavityClick();
        });
    connect(cboAreaSubfloorVentOpenings, &QComboBox::activated, this,
            [this] { cboAreaSubfloorVentOpeningsChange(); });
}

// None means that neither button is ticked, the state shown when the loaded zones disagree.
CavityAnswer TfrmInfiltSubFloor::answer() const {
    if (btnWallCavityYes->isChecked()) return CavityAnswer::Yes;
    if (btnWallCavityNo->isChecked()) return CavityAnswer::No;
    return CavityAnswer::None;
}

// The earlier value of showing_ is put back rather than false, because applyRules calls this with
// the guard already up and still has controls to write afterwards.
void TfrmInfiltSubFloor::showAnswer(CavityAnswer shown) {
    const bool was = showing_;
    showing_ = true;
    // Buttons that exclude each other cannot both be released with setChecked(false), so the
    // unanswered state needs its own helper.
    if (shown == CavityAnswer::None)
        ClearRadioPair(btnWallCavityYes, btnWallCavityNo);
    else
        (shown == CavityAnswer::Yes ? btnWallCavityYes : btnWallCavityNo)->setChecked(true);
    showing_ = was;
}

// The first zone sets the values to compare with, and each further zone can only raise the
// "differs" flags. A flag stays up until a new first zone is loaded or the user gives an answer,
// so a third zone that agrees with the first does not bring the value back.
void TfrmInfiltSubFloor::LoadDetail(TZone* z) {
    TZone& zone = Require(z, "LoadDetail");
    const bool first = FirstZone();

    // Only a first zone without an openness takes the default. A further zone passes its own value
    // less one even when it has none, so it is not quietly treated as having the default.
    const int openness = zone.znIFsfType == infNone && first ? defaultOpenness_ : zone.znIFsfType - 1;
    MergeCombo(cmbOpenness, openness, first);

    // Several zones show their answer only when they all share it; otherwise the question stays
    // unanswered and Apply leaves each zone's answer as it is.
    if (first) {
        firstCavity_ = zone.znHasWallCavity;
        answerDiffers_ = false;
    } else if (zone.znHasWallCavity != firstCavity_) {
        answerDiffers_ = true;
    }
    showAnswer(answerDiffers_ ? CavityAnswer::None : firstCavity_ ? CavityAnswer::Yes : CavityAnswer::No);

    // A zone without a stored area shows the remembered one; a stored area that is not offered
    // shows none.
    int vent = rememberedVentArea_;
    // The stored area is looked up by its digits, so 6000 is searched for as "6000". The list
    // entries must stay plain numbers, both for this match and for the conversion back when
    // saving.
    if (zone.znAreaSubFloorVentilationOpenings != 0)
        vent = cboAreaSubfloorVentOpenings->findText(QString::number(zone.znAreaSubFloorVentilationOpenings));
    // List positions are compared, not areas. With 6000 as the remembered choice, a zone that
    // stores 6000 and a zone with no area give the same position and count as agreeing.
    if (first) {
        firstVent_ = vent;
        ventAreaDiffers_ = false;
    } else if (vent != firstVent_) {
        ventAreaDiffers_ = true;
    }
    // Must be set before the rules run in the next step, because applyRules reads the position
    // back from the list.
    cboAreaSubfloorVentOpenings->setCurrentIndex(ventAreaDiffers_ ? NoPosition : firstVent_);
    // Runs the same path as a user's change of openness, so the questions fit the merged values
    // after every zone. Under LoadZone the notice at its end is dropped.
    cmbOpennessChange();
}

void TfrmInfiltSubFloor::SaveDetail(TZone* z) {
    TZone& zone = Require(z, "SaveDetail");
    // No value means the list was left blank, and the zone then keeps its own openness.
    if (const std::optional<int> openness = MergedCombo(cmbOpenness))
        zone.znIFsfType = static_cast<TInfiltSFTypes>(*openness + 1);
    if (const std::optional<bool> cavity = MergedRadioPair(btnWallCavityYes, btnWallCavityNo))
        zone.znHasWallCavity = *cavity;
    // The position only tells whether something is chosen; the number stored is read from the
    // text. A remembered area shown for a zone that had none is therefore written to that zone on
    // saving.
    if (MergedCombo(cboAreaSubfloorVentOpenings))
        zone.znAreaSubFloorVentilationOpenings = cboAreaSubfloorVentOpenings->currentText().toInt();
}

void TfrmInfiltSubFloor::cmbOpennessChange() {
    applyRules();
    DataChanged();
}

void TfrmInfiltSubFloor::wallCavityClick() {
    // An answer given is the answer of every zone shown.
    answerDiffers_ = false;
    ventAreaDiffers_ = false;
    applyRules();
    DataChanged();
}

// The choice is kept in the frame and offered to the next zone loaded without an area of its own.
// Here the index is a real entry, since activated comes only from a choice in the list.
void TfrmInfiltSubFloor::cboAreaSubfloorVentOpeningsChange() {
    rememberedVentArea_ = cboAreaSubfloorVentOpenings->currentIndex();
    ventAreaDiffers_ = false;
    DataChanged();
}

// All inputs are read from the controls before any control is written, because the writes below
// change the very answer and position the rules depend on. SubfloorRules makes the decisions and
// this method only carries them out.
void TfrmInfiltSubFloor::applyRules() {
    SubfloorInputs in;
    in.Openness = cmbOpenness->currentIndex();
    in.Answer = answer();
    in.AnswerDiffers = answerDiffers_;
    in.VentArea = cboAreaSubfloorVentOpenings->currentIndex();
    in.VentAreaDiffers = ventAreaDiffers_;
    in.RememberedVentArea = rememberedVentArea_;
    const SubfloorControls out = SubfloorRules(in);

    // Covers all the writes below, so a radio button ticked by the rules does not come back
    // through wallCavityClick, which would clear the "differs" flags and report an edit.
    const bool was = showing_;
    showing_ = true;
    if (out.CavityEnabled)
        EnableControls(pnlWallCavity);
    else
        DisableControls(pnlWallCavity);
    showAnswer(out.Answer);
    cboAreaSubfloorVentOpenings->setCurrentIndex(out.VentArea);
    if (out.VentAreaEnabled)
        EnableControls(pnlAreaSubFloorVentOpenings);
    else
        DisableControls(pnlAreaSubFloorVentOpenings);
    // The list's background is set by hand to match its panel: the window colour when it can be
    // used, the button face colour when it cannot.
    setBackground(cboAreaSubfloorVentOpenings, out.VentAreaEnabled ? ClWindow() : ClBtnFace());
    pnlAreaSubFloorVentOpenings->setVisible(out.VentAreaVisible);
    pnlWallCavity->setVisible(out.CavityVisible);
    showing_ = was;
}

// ---- TfrmInfiltRoofspace ----

TfrmInfiltRoofspace::TfrmInfiltRoofspace(QWidget* parent) : TfrmInfiltration(parent, "TfrmInfiltRoofspace") {
    setObjectName(QStringLiteral("frmInfiltRoofspace"));
    QWidget* c = client();
    cmbSarkingType = MakeList(c, "cmbSarkingType");
    fillFromNames(cmbSarkingType, gInfiltRSTypes1Names);
    cmbSurfaceType = MakeList(c, "cmbSurfaceType");
    fillFromNames(cmbSurfaceType, gInfiltRSTypes2Names);
    cmbOpennessType = MakeList(c, "cmbOpennessType");
    fillFromNames(cmbOpennessType, gInfiltRSTypes3Names);

    auto* grid = new QGridLayout(c);
    grid->setContentsMargins(8, 8, 8, 8);
    const std::array<std::pair<const char*, const char*>, 3> captions = {
        {{"lblSarking", "Sarking:"}, {"lblRoofSurface", "Roof Surface:"}, {"lblOpenness", "Openness:"}}};
    // The index ties four things together: the caption, the list returned by list(i), its
    // remembered position and, in LoadDetail, the stored value. Their order is sarking, surface,
    // openness throughout.
    for (int i = 0; i < 3; ++i) {
        QComboBox* l = list(i);
        l->setFixedWidth(200);
        l->setCurrentIndex(remembered_[i]);
        auto* label = MakeLabel(c, QString::fromLatin1(captions[i].second), l);
        label->setObjectName(QString::fromLatin1(captions[i].first));
        grid->addWidget(label, i, 0);
        grid->addWidget(l, i, 1);
        // The index is captured by value because the loop variable is gone when the user makes a
        // choice. The new position is kept before the owner hears of the edit.
        connect(l, &QComboBox::activated, this, [this, i] {
            remembered_[i] = list(i)->currentIndex();
            DataChanged();
        });
    }
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(3, 1);
    ChainTabOrder({cmbSarkingType, cmbSurfaceType, cmbOpennessType});
    // The frame stays hidden until LoadZone has filled it.
    hide();
}

// Index 0 is sarking and 1 is surface; anything else gives openness, so callers must stay within 0
// to 2.
QComboBox* TfrmInfiltRoofspace::list(int index) const {
    return index == 0 ? cmbSarkingType : index == 1 ? cmbSurfaceType : cmbOpennessType;
}

// Shown only after the base load returns. If that throws for want of a zone, this call does not
// show the frame.
void TfrmInfiltRoofspace::LoadZone() {
    TfrmInfiltration::LoadZone();
    show();
}

void TfrmInfiltRoofspace::LoadDetail(TZone* z) {
    const TZone& zone = Require(z, "LoadDetail");
    const int stored[3] = {zone.znIFrsFoilType, zone.znIFrsSurfaceType, zone.znIFrsVentType};
    // A stored 0 in the first zone shows the last choice made in that list. Otherwise the position
    // is the value less one: 2 gives position 1, and a 0 in a further zone gives -1, which is no
    // position.
    for (int i = 0; i < 3; ++i)
        MergeCombo(list(i), stored[i] == 0 && FirstZone() ? remembered_[i] : stored[i] - 1, FirstZone());
}

// The three lists are saved independently. If the zones agree on sarking only and the other two
// stay blank, just the foil type is written.
void TfrmInfiltRoofspace::SaveDetail(TZone* z) {
    TZone& zone = Require(z, "SaveDetail");
    if (const std::optional<int> sarking = MergedCombo(cmbSarkingType))
        zone.znIFrsFoilType = static_cast<TInfiltRSTypes1>(*sarking + 1);
    if (const std::optional<int> surface = MergedCombo(cmbSurfaceType))
        zone.znIFrsSurfaceType = static_cast<TInfiltRSTypes2>(*surface + 1);
    if (const std::optional<int> openness = MergedCombo(cmbOpennessType))
        zone.znIFrsVentType = static_cast<TInfiltRSTypes3>(*openness + 1);
}

// ---- TfrmInfiltOthers ----

namespace {

// Pairs a field of the frame with the count it edits, as pointers to members, so that one loop can
// serve all pairs.
struct CountField {
    TSpinField* TfrmInfiltOthers::*field;
    int TZone::*count;
};

// Connecting, loading and saving all run over this table. A new count needs an entry here and must
// be created in the constructor before the loop that connects the fields.
constexpr CountField kCounts[] = {
    {&TfrmInfiltOthers::spinznIFnumChimneysUnsealed, &TZone::znIFnumChimneysUnsealed},
    {&TfrmInfiltOthers::spinznIFnumChimneysSealed, &TZone::znIFnumChimneysSealed},
    {&TfrmInfiltOthers::spinznIFnumWallCeilingVents, &TZone::znIFnumWallCeilingVents},
    {&TfrmInfiltOthers::spinznIFnumExhaustFansUnsealed, &TZone::znIFnumExhaustFansUnsealed},
    {&TfrmInfiltOthers::spinznIFnumExhaustFansSealed, &TZone::znIFnumExhaustFansSealed},
    {&TfrmInfiltOthers::spinznIFnumVentDownlights, &TZone::znIFnumVentDownlights},
    {&TfrmInfiltOthers::spinznIFnumUnfluedGasHeaters, &TZone::znIFnumUnfluedGasHeaters},
};

}  // namespace

TfrmInfiltOthers::TfrmInfiltOthers(QWidget* parent) : TfrmInfiltration(parent, "TfrmInfiltOthers") {
    setObjectName(QStringLiteral("frmInfiltOthers"));
    QWidget* c = client();
    auto count = [c](const char* name, double maximum) {
        TSpinField* field = MakeSpinField(c, QString::fromLatin1(name), SpinLimits{0, 0, maximum, 1, 0});
        field->setFixedWidth(60);
        return field;
    };
    spinznIFnumChimneysUnsealed = count("spinznIFnumChimneysUnsealed", 20);
    spinznIFnumChimneysSealed = count("spinznIFnumChimneysSealed", 20);
    spinznIFnumWallCeilingVents = count("spinznIFnumWallCeilingVents", 20);
    spinznIFnumExhaustFansUnsealed = count("spinznIFnumExhaustFansUnsealed", 20);
    spinznIFnumExhaustFansSealed = count("spinznIFnumExhaustFansSealed", 20);
    spinznIFnumVentDownlights = count("spinznIFnumVentDownlights", 20);
    // A zone has at most one unflued gas heater.
    spinznIFnumUnfluedGasHeaters = count("spinznIFnumUnfluedGasHeaters", 1);

    auto* grid = new QGridLayout(c);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->addWidget(new QLabel(QStringLiteral("No. Unsealed"), c), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("No. Sealed"), c), 0, 2);
    // Without a sealed field the third column of the row stays empty, as for vents, downlights and
    // gas heaters.
    const auto row = [&](int at, const char* caption, TSpinField* unsealed, TSpinField* sealed) {
        grid->addWidget(MakeLabel(c, QString::fromLatin1(caption), unsealed), at, 0);
        grid->addWidget(unsealed, at, 1);
        if (sealed) grid->addWidget(sealed, at, 2);
    };
    row(1, "Chimneys:", spinznIFnumChimneysUnsealed, spinznIFnumChimneysSealed);
    row(2, "Wall/Ceiling Vents:", spinznIFnumWallCeilingVents, nullptr);
    row(3, "Exhaust Fans:", spinznIFnumExhaustFansUnsealed, spinznIFnumExhaustFansSealed);
    row(4, "Vented Downlights:", spinznIFnumVentDownlights, nullptr);
    row(5, "Unflued Gas Heaters:", spinznIFnumUnfluedGasHeaters, nullptr);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(6, 1);
    ChainTabOrder({spinznIFnumChimneysUnsealed, spinznIFnumChimneysSealed, spinznIFnumWallCeilingVents,
                   spinznIFnumExhaustFansUnsealed, spinznIFnumExhaustFansSealed, spinznIFnumVentDownlights,
                   spinznIFnumUnfluedGasHeaters});
    // This has to follow the creation of all the fields, since it goes through the pointers in the
    // table. Changes made by LoadZone also arrive here and are dropped in DataChanged.
    for (const CountField& f : kCounts) connect(this->*f.field, &TSpinField::textChanged, this, [this] { DataChanged(); });
}

void TfrmInfiltOthers::LoadDetail(TZone* z) {
    const TZone& zone = Require(z, "LoadDetail");
    for (const CountField& f : kCounts) {
        MergeSpin(this->*f.field, zone.*f.count, FirstZone());
    }
}

void TfrmInfiltOthers::SaveDetail(TZone* z) {
    TZone& zone = Require(z, "SaveDetail");
    for (const CountField& f : kCounts) {
        TSpinField* field = this->*f.field;
        // A blank field stands for zones that disagree and leaves the zone's count alone. Rounding
        // before the cast keeps a value such as 2.9999 from becoming 2.
        if (!IsMergedBlank(field)) zone.*f.count = static_cast<int>(std::nearbyint(RangedValue(field)));
    }
}

}  // namespace zor
