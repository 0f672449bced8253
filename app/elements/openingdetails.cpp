/*
 * Edits the selected windows, doors or opaque louvres through one shared frame. The shared class
 * lays out the controls and adds rows to Fields, each saying how one control is loaded, saved,
 * merged over several elements and skipped on saving; the three kinds supply small accessors
 * through which those rows reach their own members. LoadDetail takes the selected elements one by
 * one, and LoadKindSteps settles what depends on the selection as a whole. The flags multiple_,
 * greyAllowed_ and wallShadeShown_ carry what loading found to the later handlers. Lengths are
 * metres in the model and millimetres in the fields.
 */
#include "elements/openingdetails.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <cmath>

#include "building/designvariation.h"
#include "building/door.h"
#include "building/editrules.h"
#include "building/externalwall.h"
#include "building/maxopenable.h"
#include "building/opaquelouvre.h"
#include "building/shading.h"
#include "building/window.h"
#include "building/zone.h"
#include "common/controls.h"
#include "common/loadingscope.h"
#include "common/mergefields.h"
#include "config/globals.h"
#include "main/mainwindow.h"
#include "platform/errors.h"
#include "platform/userinterface.h"

namespace zor {

namespace {

// False as long as there is no main window, so the detail can be built and loaded without one.
bool RatingMode() { return frmMain && frmMain->RatingModeTicked(); }

// A millimetre field over a length the model keeps in metres.
void AddMillimetreRow(FieldBinding<TElement>& fields, TSpinField* field, std::function<float(const TElement&)> get,
                      std::function<void(TElement&, float)> set) {
    // One row for a length: load and merge turn metres into millimetres, save divides by 1000, so
    // 2.1 m shows as 2100 and goes back as 2.1. The last function is the skip test: a blank field
    // is not saved, which leaves each element its own length.
    fields.Add({field, ExitRule::None, [field, get](const TElement& e) { field->SetValue(Millimetres(get(e))); }, {},
                [field, set](TElement& e) { set(e, static_cast<float>(field->Value() / 1000)); },
                [field, get](const TElement& e) { MergeSpin(field, static_cast<double>(Millimetres(get(e))), false); },
                [field] { return field->IsBlank(); }});
}

void FillCombo(QComboBox* list, const char* const* names, std::size_t count) {
    // An item's index is later cast straight to the enum value it stands for, so the names must
    // come in the order of the enum and none may be left out.
    list->clear();
    for (std::size_t i = 0; i < count; ++i) list->addItem(QString::fromUtf8(names[i]));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// What the three kinds share

TfrmOpeningDetail::TfrmOpeningDetail(QWidget* parent) : TfrmExternalElement(parent) {
    // The base frame was made for surfaces in general; its labels are reworded here, and its
    // opening field, elsewhere an area, becomes a whole percentage from 0 to 100.
    QWidget* d = pnlDetail;
    lblConstruction->setText(QStringLiteral("Construction:"));
    cmbConstruction->setMaxVisibleItems(20);
    cmbFixedShade->setMaxVisibleItems(40);
    lblArea->setText(QStringLiteral("Area:"));
    lblAreaUnit->setText(QStringLiteral("m²"));
    lblLength->setText(QStringLiteral("Width:"));
    lblHeight->setText(QStringLiteral("Height:"));
    lblOpening->setText(QStringLiteral("Openable:"));
    lblOpeningUnit->setText(QStringLiteral("%"));
    spnOpening->SetDecimals(0);
    spnOpening->SetRange(0, 100);
    spnOpening->SetIncrement(1);
    spnOpening->SetMaxLength(3);

    edtName = MakeEdit(d, "edtName");
    lblName = MakeLabel(d, QStringLiteral("Name:"), edtName);
    edtWallShadedBy = MakeEdit(d, "edtWallShadedBy");
    // Read only because it shows the scheme of the parent wall, which is not set from an opening.
    // It is greyed by style and not disabled, so its text can still be selected.
    edtWallShadedBy->setReadOnly(true);
    edtWallShadedBy->setStyleSheet(QStringLiteral("QLineEdit { background: palette(button); color: gray; }"));
    lblWallShadedBy = MakeLabel(d, QStringLiteral("Wall Shaded By:"), edtWallShadedBy);
    spnHeadHeight = MakeSpinField(d, QStringLiteral("spnHeadHeight"), SpinLimits{0, 0, 20000, 100, 0});
    lblHeadHeight = MakeLabel(d, QStringLiteral("Head Height:"), spnHeadHeight);
    spnHorizontalOffset = MakeSpinField(d, QStringLiteral("spnHorizontalOffset"), SpinLimits{0, 0, 1000000, 100, 0});
    lblHorizontalOffset = MakeLabel(d, QStringLiteral("Horizontal Offset:"), spnHorizontalOffset);
    chkWeatherStripped = MakeCheck(d, "chkWeatherStripped", QStringLiteral("WeatherStripped:"));
    chkWeatherStripped->setLayoutDirection(Qt::RightToLeft);
    grpGapSize = MakeGroup(d, "grpGapSize", QStringLiteral("Gap Size"));
    rbSmall = new QRadioButton(QStringLiteral("Small"), grpGapSize);
    rbSmall->setObjectName(QStringLiteral("rbSmall"));
    rbMedium = new QRadioButton(QStringLiteral("Medium"), grpGapSize);
    rbMedium->setObjectName(QStringLiteral("rbMedium"));
    rbLarge = new QRadioButton(QStringLiteral("Large"), grpGapSize);
    rbLarge->setObjectName(QStringLiteral("rbLarge"));
    auto* gaps = new QHBoxLayout(grpGapSize);
    gaps->setContentsMargins(6, 2, 6, 2);
    gapButtons_ = new QButtonGroup(this);
    int id = 0;
    // The ids run 0, 1, 2 for small, medium and large. GapIndex and SetGapIndex exchange them
    // directly with the stored gap sizes, so the order of the buttons must follow the gap enums of
    // the kinds.
    for (QRadioButton* rb : {rbSmall, rbMedium, rbLarge}) {
        gaps->addWidget(rb);
        gapButtons_->addButton(rb, id++);
    }
    cmbOpenableType = MakeList(d, "cmbOpenableType");
    lblOpenableType = MakeLabel(d, QStringLiteral("Openable Type:"), cmbOpenableType);
    lblOpenableType->hide();
    cmbOpenableType->hide();

    // Two columns: the opening's own fields on the left, its place on the wall on the right.
    QGridLayout* g = fieldGrid();
    // Places a control anew. Those the base already laid out have to leave their old cell first;
    // for a control not yet in the grid the removal does nothing.
    auto put = [g](QWidget* w, int row, int col, int rows = 1, int cols = 1, Qt::Alignment align = {}) {
        g->removeWidget(w);
        g->addWidget(w, row, col, rows, cols, align);
    };
    auto mm = [d] { return new QLabel(QStringLiteral("mm"), d); };
    put(lblName, 0, 0);
    put(edtName, 0, 1, 1, 2);
    put(lblConstruction, 2, 0);
    put(cmbConstruction, 2, 1, 1, 2);
    cmbConstruction->setMinimumWidth(200);
    put(lblHeight, 3, 0);
    put(spnHeight, 3, 1);
    put(lblHeightUnit, 3, 2);
    put(lblLength, 4, 0);
    put(spnLength, 4, 1);
    put(lblLengthUnit, 4, 2);
    put(lblArea, 5, 0);
    put(spnArea, 5, 1);
    put(lblAreaUnit, 5, 2);
    put(lblOpening, 6, 0);
    put(spnOpening, 6, 1);
    put(lblOpeningUnit, 6, 2);
    put(chkInsectScreens, 7, 0, 1, 2, Qt::AlignLeft);
    put(chkCloseable, 7, 2);
    put(pnlOpeningIsControlled, 10, 1);
    put(lblFixedShade, 0, 4);
    put(cmbFixedShade, 0, 5, 1, 3);
    g->addWidget(lblWallShadedBy, 1, 4);
    g->addWidget(edtWallShadedBy, 1, 5, 1, 3);
    put(lblAzimuth, 2, 4);
    put(spnAzimuth, 2, 5);
    put(lblAzimuthUnit, 2, 6);
    put(lblAzimuthDir, 2, 7);
    put(lblPitch, 3, 4);
    put(spnPitch, 3, 5);
    put(lblPitchUnit, 3, 6);
    g->addWidget(lblHeadHeight, 4, 4);
    g->addWidget(spnHeadHeight, 4, 5);
    lblHeadHeightUnit = mm();
    g->addWidget(lblHeadHeightUnit, 4, 6);
    g->addWidget(lblHorizontalOffset, 5, 4);
    g->addWidget(spnHorizontalOffset, 5, 5);
    g->addWidget(mm(), 5, 6);
    g->addWidget(chkWeatherStripped, 6, 4, 1, 2, Qt::AlignLeft);
    g->addWidget(grpGapSize, 7, 4, 2, 4);
    g->addWidget(lblOpenableType, 9, 4);
    g->addWidget(cmbOpenableType, 9, 5, 1, 3);
    // Clears the row stretches and gives all spare height to row 11, below the last field, so that
    // the fields stay packed at the top when the frame grows.
    for (int row = 0; row < g->rowCount(); ++row) g->setRowStretch(row, 0);
    g->setRowStretch(11, 1);
    spnHeadHeight->setFixedWidth(90);
    spnHorizontalOffset->setFixedWidth(90);

    // The kind's fields after the base's, in saving order.
    Fields.Add({edtName, ExitRule::None, [this](const TElement& e) { edtName->setText(ToQ(e.boName)); }, {},
                [this](TElement& e) { e.boName = ToStd(edtName->text()); },
                [this](const TElement& e) { MergeText(edtName, ToQ(e.boName), false); },
                // Only a single opening is renamed.
                [this] { return multiple_ || !lblName->isEnabled(); }});
    // The rows for head height and offset call the virtual accessors, so one pair of rows serves
    // all three kinds. They run after construction, when the calls reach the kind's own overrides.
    AddMillimetreRow(Fields, spnHeadHeight, [this](const TElement& e) { return HeadHeight(e); },
                     [this](TElement& e, float v) { SetHeadHeight(e, v); });
    AddMillimetreRow(Fields, spnHorizontalOffset, [this](const TElement& e) { return HorizontalOffset(e); },
                     [this](TElement& e, float v) { SetHorizontalOffset(e, v); });
    // The gap before the box: setting the box may take the gap's selection away.
    Fields.Add({grpGapSize, ExitRule::None, [this](const TElement& e) { SetGapIndex(GapSize(e)); }, {},
                [this](TElement& e) { SetGapSize(e, GapIndex()); },
                [this](const TElement& e) {
                    // Once two openings differ no button is on, and it stays so for the rest: gaps
                    // 0 and 2 give -1, and a third opening with 2 still differs from -1. A
                    // negative index is then skipped on saving, so each opening keeps its gap.
                    if (GapIndex() != GapSize(e)) SetGapIndex(-1);
                },
                [this] { return !SavesWeatherStripping() || GapIndex() < 0; }});
    Fields.Add({chkWeatherStripped, ExitRule::None,
                [this](const TElement& e) {
                    // The first element starts without grey, whatever an earlier selection left
                    // behind.
                    greyAllowed_ = false;
                    ClearMergedCheck(chkWeatherStripped, WeatherStripped(e));
                },
                {},
                [this](TElement& e) {
                    // An undecided box gives no value, so the stored setting is left alone.
                    if (std::optional<bool> on = MergedCheck(chkWeatherStripped)) SetWeatherStripped(e, *on);
                },
                [this](const TElement& e) {
                    // Grey when they differ; the user's click then leaves grey for good.
                    MergeCheck(chkWeatherStripped, WeatherStripped(e), false);
                    // Set after MergeCheck, since that call may itself raise stateChanged; the
                    // handler then still runs in its plain mode.
                    if (chkWeatherStripped->checkState() == Qt::PartiallyChecked) greyAllowed_ = true;
                },
                [this] {
                    return !SavesWeatherStripping() || chkWeatherStripped->checkState() == Qt::PartiallyChecked;
                }});
    // The openable field holds the percentage, which both the percentage and the opening area take.
    Fields.Add({spnOpening, ExitRule::None, [this](const TElement& e) { spnOpening->SetValue(OpenablePercent(e)); },
                {},
                [this](TElement& e) {
                    // The field is rounded to a whole number and stored twice: 35 goes to the
                    // kind's openable percentage as 35 and to elOpeningArea as 35.0. Despite its
                    // name the latter holds a percentage for these kinds, and this row must run
                    // after the base's own rows for that to be what remains.
                    const int percent = static_cast<int>(std::lround(spnOpening->Value()));
                    SetOpenablePercent(e, percent);
                    e.elOpeningArea = static_cast<float>(percent);
                },
                [this](const TElement& e) { MergeSpin(spnOpening, OpenablePercent(e), false); },
                [this] { return spnOpening->IsBlank(); }});

    for (QWidget* control : {static_cast<QWidget*>(edtName), static_cast<QWidget*>(spnHeadHeight),
                             static_cast<QWidget*>(spnHorizontalOffset)})
        WatchChanges(control);
    // The stateChanged signal also comes when code sets the box, so the handler has to tell
    // loading from a click. The gap buttons use clicked, which setChecked does not raise, so
    // SetGapIndex never enters grpGapSizeClick.
    connect(chkWeatherStripped, &QCheckBox::stateChanged, this, [this] { chkWeatherStrippedClick(); });
    for (QRadioButton* rb : {rbSmall, rbMedium, rbLarge})
        connect(rb, &QRadioButton::clicked, this, [this] { grpGapSizeClick(); });
    ChainTabOrder({edtName, cmbFixedShade, edtWallShadedBy, cmbConstruction, spnHeight, spnLength, spnHeadHeight,
                   spnHorizontalOffset, spnOpening, chkInsectScreens, chkWeatherStripped, rbSmall, rbMedium, rbLarge,
                   btnApply, btnCancel, btnHelp});
}

// Gives -1 when no button is checked, which here means both "no gap, it is weather stripped" and
// "the gaps differ".
int TfrmOpeningDetail::GapIndex() const { return gapButtons_->checkedId(); }

void TfrmOpeningDetail::SetGapIndex(int index) {
    // No selection needs the group to let go of its checked button.
    gapButtons_->setExclusive(false);
    // Any index that is no button's id, such as -1, unchecks all three.
    for (QAbstractButton* rb : gapButtons_->buttons()) rb->setChecked(gapButtons_->id(rb) == index);
    // Exclusive again, so that the user's next click leaves one button on.
    gapButtons_->setExclusive(true);
}

// The base enables everything. Area, azimuth, pitch and closeable are there to be read, so they
// are disabled again right after.
void TfrmOpeningDetail::EnableDetail() {
    TfrmExternalElement::EnableDetail();
    for (QWidget* shown : {static_cast<QWidget*>(spnArea), static_cast<QWidget*>(spnAzimuth),
                           static_cast<QWidget*>(spnPitch), static_cast<QWidget*>(chkCloseable)})
        shown->setEnabled(false);
}

// Replaces the base's opening rule: an opening can have its percentage edited whatever its
// construction or zone, and closeable stays out of reach.
void TfrmOpeningDetail::UpdateOpening() {
    spnOpening->setEnabled(true);
    chkCloseable->setEnabled(false);
}

// Brings the frame back to nothing loaded. The loading scope keeps the check box handler from
// proposing a medium gap when unchecking it here, and the gap is cleared after the box so that
// none is left over.
void TfrmOpeningDetail::ClearDetail() {
    TfrmExternalElement::ClearDetail();
    LoadingScope loading;
    edtName->clear();
    edtWallShadedBy->clear();
    spnHeadHeight->SetText(QString());
    spnHorizontalOffset->SetText(QString());
    greyAllowed_ = false;
    ClearMergedCheck(chkWeatherStripped, false);
    SetGapIndex(-1);
    wallShadeShown_ = false;
}

// Finds the external wall an opening sits in, by way of the opening's zone, since walls are looked
// up within their zone. Gives null as soon as the design variation, the zone, its walls or the
// wall itself cannot be found; callers must test for it.
TElmExternalWall* TfrmOpeningDetail::WallOf(const TElement& e) const {
    const TDesignVariation* dv = DesignVariation();
    if (!dv || !dv->Zones) return nullptr;
    TZone* zone = dv->Zones->getByBoCode(e.elParentZone, true);
    if (!zone || !zone->ExternalWalls) return nullptr;
    return dynamic_cast<TElmExternalWall*>(zone->ExternalWalls->getByBoCode(ParentWallCode(e), true));
}

// Called for each selected opening, first with FirstLoad set. The base runs first because it loads
// the shade box, from which the wall's own scheme is then taken out.
void TfrmOpeningDetail::LoadDetail(TElement* element) {
    if (FirstLoad) wallShadeShown_ = false;
    TfrmExternalElement::LoadDetail(element);
    multiple_ = !FirstLoad;
    // The scheme of the opening's wall: a window may not be shaded by it as well.
    const TElmExternalWall* wall = WallOf(*element);
    if (!wall) return;
    // A shade code of -1 means that the wall has no scheme, so nothing is looked up.
    const TBunObject* scheme =
        (Shadings && wall->exFixedShade != -1) ? Shadings->getByBoCode(wall->exFixedShade, true) : nullptr;
    if (!scheme) return;
    const QString name = ToQ(scheme->boName);
    if (ChoosesFixedShade() && name != QStringLiteral("None")) {
        // A scheme that is already gone from the list, as after an earlier opening in the same
        // wall, gives -1 and is passed over.
        const int index = cmbFixedShade->findText(name);
        if (index >= 0) {
            // The selection is dropped before the item is removed. Otherwise Qt would move it to a
            // neighbouring item and the window would seem to have a shade nobody chose.
            if (cmbFixedShade->currentIndex() == index) cmbFixedShade->setCurrentIndex(-1);
            cmbFixedShade->removeItem(index);
        }
    }
    if (!wallShadeShown_) {
        // The first scheme found is shown as it is. A later one that differs blanks the field, and
        // it stays blank: for schemes A, B, A the text goes A, empty, empty, since A differs from
        // the empty text too.
        edtWallShadedBy->setText(name);
        wallShadeShown_ = true;
    } else if (edtWallShadedBy->text() != name) {
        edtWallShadedBy->clear();
    }
}

// Works from the whole selection once the fields hold their merged values. The name is enabled for
// a single opening only, and its row in Fields tests the label's state, so this also decides
// whether the name is saved.
void TfrmOpeningDetail::LoadKindSteps() {
    const bool one = SelectedElements().size() == 1;
    multiple_ = !one;
    lblName->setEnabled(one);
    edtName->setEnabled(one);
    // Grey leaves the gaps open to a click as well, since picking one is a way to settle the box.
    grpGapSize->setEnabled(chkWeatherStripped->checkState() != Qt::Checked);
    // The kinds without a choice of their own keep their fixed shade whatever the hidden box shows.
    if (!ChoosesFixedShade()) cmbFixedShade->setCurrentIndex(-1);
}

// The base writes every field back, including the shown ones, so the values that must survive are
// read before it and put back after it.
void TfrmOpeningDetail::SaveDetail(TElement* element) {
    auto* external = dynamic_cast<TElmExternalElement*>(element);
    if (!external) throw InternalError("SaveDetailToOne error");
    // Area, azimuth, pitch and closeable are shown, not edited: writing them back would store the
    // wall's azimuth or a rounded area in the opening.
    const int azimuth = external->exAzimuth, pitch = external->exPitch, shade = external->exFixedShade;
    const bool closeable = external->elCloseable, controlled = external->elOpeningIsControlled;
    TfrmExternalElement::SaveDetail(element);
    external->exAzimuth = azimuth;
    external->exPitch = pitch;
    external->elCloseable = closeable;
    // The controlled setting is kept in the same way: the base may write it from its buttons, but
    // for an opening it is not taken from there.
    external->elOpeningIsControlled = controlled;
    // Only a kind with a visible shade choice lets the box decide. The others get back the shade
    // they came with.
    if (!ChoosesFixedShade()) external->exFixedShade = shade;
}

// Keeps the gap group in step with the box. In plain mode checking clears and locks the gap, and
// unchecking by hand proposes medium. In grey mode, after openings that differ, grey clears the
// gap but leaves the group open, and unchecking proposes nothing, so that a gap just clicked is
// not overwritten.
void TfrmOpeningDetail::chkWeatherStrippedClick() {
    const Qt::CheckState state = chkWeatherStripped->checkState();
    if (!greyAllowed_) {
        grpGapSize->setEnabled(state == Qt::Unchecked);
        if (state == Qt::Checked)
            SetGapIndex(-1);
        else if (!Program().IsLoading)
            // Loading shows the stored gap; only the user's unchecking proposes one.
            SetGapIndex(gsMedium);
    } else {
        if (state == Qt::PartiallyChecked) SetGapIndex(-1);
        grpGapSize->setEnabled(state != Qt::Checked);
    }
    DataChanged();
}

void TfrmOpeningDetail::grpGapSizeClick() {
    // A gap implies no weather stripping, so the click settles a grey box as unchecked. This runs
    // the handler above in grey mode, which leaves the clicked button on. In plain mode the group
    // can be used only while the box is unchecked, so nothing needs doing.
    if (greyAllowed_) chkWeatherStripped->setCheckState(Qt::Unchecked);
    DataChanged();
}

// ---------------------------------------------------------------------------------------------
// Windows

TfrmElmWindow::TfrmElmWindow(QWidget* parent) : TfrmOpeningDetail(parent) {
    // The shared rows are already in Fields when this runs; those for type and coverings are added
    // after them and so are saved later.
    setObjectName(QStringLiteral("frmElmWindow"));
    grpDetail->setTitle(QStringLiteral("Common Properties of Selected Windows"));
    QWidget* d = pnlDetail;
    cmbWindowType = MakeList(d, "cmbWindowType");
    lblWindowType = MakeLabel(d, QStringLiteral("Type:"), cmbWindowType);
    cmbIndoorCovering = MakeList(d, "cmbIndoorCovering");
    lblIndoorCovering = MakeLabel(d, QStringLiteral("Indoor Covering:"), cmbIndoorCovering);
    cmbOutdoorCovering = MakeList(d, "cmbOutdoorCovering");
    lblOutdoorCovering = MakeLabel(d, QStringLiteral("Outdoor Covering:"), cmbOutdoorCovering);
    FillCombo(cmbWindowType, gWindowTypeNames.data(), gWindowTypeNames.size());
    FillCombo(cmbIndoorCovering, gIndoorCoveringNames.data(), gIndoorCoveringNames.size());
    FillCombo(cmbOutdoorCovering, gOutdoorCoveringNames.data(), gOutdoorCoveringNames.size());
    QGridLayout* g = fieldGrid();
    g->addWidget(lblWindowType, 1, 0);
    g->addWidget(cmbWindowType, 1, 1, 1, 2);
    g->addWidget(lblIndoorCovering, 8, 0);
    g->addWidget(cmbIndoorCovering, 8, 1, 1, 2);
    g->addWidget(lblOutdoorCovering, 9, 0);
    g->addWidget(cmbOutdoorCovering, 9, 1, 1, 2);

    // Unchecked casts: the rows below rely on being given nothing but windows.
    auto window = [](const TElement& e) -> const TElmWindow& { return static_cast<const TElmWindow&>(e); };
    auto windowMut = [](TElement& e) -> TElmWindow& { return static_cast<TElmWindow&>(e); };
    // The box's index is the enum value itself in both directions, which holds because the lists
    // were filled in enum order.
    Fields.Combo(cmbIndoorCovering, [window](const TElement& e) { return static_cast<int>(window(e).wiIndoorCovering); },
                 [windowMut](TElement& e, int v) { windowMut(e).wiIndoorCovering = static_cast<TIndoorCovering>(v); });
    Fields.Combo(cmbOutdoorCovering,
                 [window](const TElement& e) { return static_cast<int>(window(e).wiOutdoorCovering); },
                 [windowMut](TElement& e, int v) { windowMut(e).wiOutdoorCovering = static_cast<TOutdoorCovering>(v); });
    // The type goes through its setter and takes the plain index, unlike the coverings, which are
    // assigned as enum values.
    Fields.Combo(cmbWindowType, [window](const TElement& e) { return static_cast<int>(window(e).wiWindowType); },
                 [windowMut](TElement& e, int v) { windowMut(e).SetwiWindowType(v); });
    // The type box is left out here because hintAndChange already records its change.
    for (QWidget* control : {static_cast<QWidget*>(cmbIndoorCovering), static_cast<QWidget*>(cmbOutdoorCovering)})
        WatchChanges(control);
    // The type and the size change the typical openable value the hint tells.
    auto hintAndChange = [this] {
        UpdateOpenableHint();
        DataChanged();
    };
    connect(cmbWindowType, &QComboBox::activated, this, hintAndChange);
    connect(spnHeight, &TSpinField::textChanged, this, hintAndChange);
    connect(spnLength, &TSpinField::textChanged, this, hintAndChange);
    ChainTabOrder({edtName, cmbFixedShade, edtWallShadedBy, cmbWindowType, cmbConstruction, spnHeight, spnLength,
                   spnHeadHeight, spnHorizontalOffset, spnOpening, chkInsectScreens, chkWeatherStripped, rbSmall,
                   rbMedium, rbLarge, cmbIndoorCovering, cmbOutdoorCovering, btnApply, btnCancel, btnHelp});
    resize(615, 300);
}

// From here to ParentWallCode are the accessors the shared rows call. Head height and offset pass
// in metres, and the rows do the conversion. The casts are unchecked, so each element must be a
// window.
float TfrmElmWindow::HeadHeight(const TElement& e) const { return static_cast<const TElmWindow&>(e).wiHeadHeight; }
void TfrmElmWindow::SetHeadHeight(TElement& e, float metres) const { static_cast<TElmWindow&>(e).wiHeadHeight = metres; }
float TfrmElmWindow::HorizontalOffset(const TElement& e) const {
    return static_cast<const TElmWindow&>(e).wiHorizontalOffset;
}
void TfrmElmWindow::SetHorizontalOffset(TElement& e, float metres) const {
    static_cast<TElmWindow&>(e).wiHorizontalOffset = metres;
}
// A whole percentage, not a fraction: 35 means 35 %.
int TfrmElmWindow::OpenablePercent(const TElement& e) const {
    return static_cast<const TElmWindow&>(e).wiOpenablePercent;
}
void TfrmElmWindow::SetOpenablePercent(TElement& e, int percent) const {
    static_cast<TElmWindow&>(e).wiOpenablePercent = percent;
}
bool TfrmElmWindow::WeatherStripped(const TElement& e) const {
    return static_cast<const TElmWindow&>(e).wiWeatherStripped;
}
void TfrmElmWindow::SetWeatherStripped(TElement& e, bool on) const {
    static_cast<TElmWindow&>(e).wiWeatherStripped = on;
}
int TfrmElmWindow::GapSize(const TElement& e) const { return static_cast<const TElmWindow&>(e).wiGapSize; }
void TfrmElmWindow::SetGapSize(TElement& e, int gap) const {
    // The number is the id of the checked gap button. The shared row skips a negative one, so the
    // cast does not see -1.
    static_cast<TElmWindow&>(e).wiGapSize = static_cast<TGapSize>(gap);
}
// Lets WallOf find the wall that holds the window and, through it, the shading scheme to show.
int TfrmElmWindow::ParentWallCode(const TElement& e) const { return static_cast<const TElmWindow&>(e).wiParentWall; }

// The base clears what the kinds share; the three lists known only here are then left without a
// selection, inside a loading scope of their own.
void TfrmElmWindow::ClearDetail() {
    TfrmOpeningDetail::ClearDetail();
    LoadingScope loading;
    for (QComboBox* list : {cmbWindowType, cmbIndoorCovering, cmbOutdoorCovering}) list->setCurrentIndex(-1);
}

// The base steps come first; the hint follows because it is worked out from the loaded type and
// size, and listeners are told last, when the frame is complete.
void TfrmElmWindow::LoadKindSteps() {
    TfrmOpeningDetail::LoadKindSteps();
    // Rating mode fixes the indoor covering.
    cmbIndoorCovering->setEnabled(!RatingMode());
    UpdateOpenableHint();
    NotifyLoaded();
}

// Works from what the fields show and not from the stored window, so edits not yet applied count.
// The sizes go over in metres: a height of 1200 is passed as 1.2. With no type selected, type 0 is
// used.
int TfrmElmWindow::TypicalOpenable() const {
    int percent = 0;
    const int type = cmbWindowType->currentIndex();
    MaxOpenablePercent(ValidWindowType(type < 0 ? 0 : type), percent, static_cast<float>(spnHeight->Value() / 1000),
                       static_cast<float>(spnLength->Value() / 1000));
    return percent;
}

// Several windows have no one type and size to speak of, so the hint is emptied instead of keeping
// the last window's value.
void TfrmElmWindow::UpdateOpenableHint() {
    if (MultipleSelection()) {
        spnOpening->setToolTip(QString());
        return;
    }
    spnOpening->setToolTip(
        ToQ("A window of this type and dimension has a typical Openable value of " + std::to_string(TypicalOpenable()) +
            " %"));
}

// Puts two questions to the entries before the base saves them: whether the openable value is more
// than is typical, which the user may overrule, and whether the window is taller than its head
// height, which stops the saving.
void TfrmElmWindow::btnApplyClick() {
    if (!MultipleSelection() && !spnOpening->IsBlank()) {
        const int typical = TypicalOpenable();
        // Asked only above the typical value. If 60 is entered and 45 is typical, yes puts 45 in
        // the field and no keeps 60; either way applying goes on.
        if (spnOpening->Value() > typical) {
            const int answer = UI().MessageDlg(
                DefaultCaption(MsgDlgType::Confirmation),
                "A window of this type and dimension has a typical Openable value of " + std::to_string(typical) +
                    "%\n\nDo you wish accept this value?",
                MsgDlgType::Confirmation, mbYesNo);
            if (answer == mrYes) spnOpening->SetValue(typical);
        }
    }
    // Both are in millimetres and may be equal: a height of 2100 under a head height of 2100
    // passes, 2200 does not. A blank field, as when several windows differ, gives nothing to
    // compare and skips the test.
    if (!spnHeight->IsBlank() && !spnHeadHeight->IsBlank() && spnHeight->Value() > spnHeadHeight->Value()) {
        UI().MessageDlg("Window Error", "Window height must be <= Head height", MsgDlgType::Error, mbOK);
        // Tells whoever started the apply that it did not happen. The base is not called, so the
        // entries stay in the fields to be corrected.
        Program().DialogResult = mrCancel;
        // A control that is not on screen is not given the focus.
        if (spnHeight->isVisible()) spnHeight->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Set before the base applies, so that a cancel left from an earlier refusal does not linger.
    Program().DialogResult = mrOk;
    TfrmOpeningDetail::btnApplyClick();
}

// Cancelling changes what the fields show, so listeners are told just as after a load.
void TfrmElmWindow::btnCancelClick() {
    TfrmOpeningDetail::btnCancelClick();
    NotifyLoaded();
}

// ---------------------------------------------------------------------------------------------
// Doors

TfrmElmDoor::TfrmElmDoor(QWidget* parent) : TfrmOpeningDetail(parent) {
    setObjectName(QStringLiteral("frmElmDoor"));
    grpDetail->setTitle(QStringLiteral("Common Properties of Selected Doors"));
    // The head height is kept unless the doors share it; it is not edited here.
    lblHeadHeight->hide();
    // Hidden, but its row stays in Fields: it is still loaded, and saved when not blank.
    spnHeadHeight->hide();
    lblHeadHeightUnit->hide();
    lblFixedShade->hide();
    cmbFixedShade->hide();
    resize(582, 300);
}

// The accessors for doors, with the same units and the same reliance on the element's class as
// those for windows.
float TfrmElmDoor::HeadHeight(const TElement& e) const { return static_cast<const TElmDoor&>(e).doHeadHeight; }
void TfrmElmDoor::SetHeadHeight(TElement& e, float metres) const { static_cast<TElmDoor&>(e).doHeadHeight = metres; }
float TfrmElmDoor::HorizontalOffset(const TElement& e) const {
    return static_cast<const TElmDoor&>(e).doHorizontalOffset;
}
void TfrmElmDoor::SetHorizontalOffset(TElement& e, float metres) const {
    static_cast<TElmDoor&>(e).doHorizontalOffset = metres;
}
int TfrmElmDoor::OpenablePercent(const TElement& e) const { return static_cast<const TElmDoor&>(e).doOpenablePercent; }
void TfrmElmDoor::SetOpenablePercent(TElement& e, int percent) const {
    static_cast<TElmDoor&>(e).doOpenablePercent = percent;
}
bool TfrmElmDoor::WeatherStripped(const TElement& e) const { return static_cast<const TElmDoor&>(e).doWeatherStripped; }
void TfrmElmDoor::SetWeatherStripped(TElement& e, bool on) const { static_cast<TElmDoor&>(e).doWeatherStripped = on; }
int TfrmElmDoor::GapSize(const TElement& e) const { return static_cast<const TElmDoor&>(e).doGapSize; }
void TfrmElmDoor::SetGapSize(TElement& e, int gap) const {
    // Doors have a gap enum of their own, and its values too must agree with the button ids 0 to
    // 2.
    static_cast<TElmDoor&>(e).doGapSize = static_cast<TDoorGapSize>(gap);
}
int TfrmElmDoor::ParentWallCode(const TElement& e) const { return static_cast<const TElmDoor&>(e).doParentWall; }

// A door has no size or openable test to pass, so the result is mrOk at once and the base does the
// saving.
void TfrmElmDoor::btnApplyClick() {
    Program().DialogResult = mrOk;
    TfrmOpeningDetail::btnApplyClick();
}

// ---------------------------------------------------------------------------------------------
// Opaque louvres

TfrmElmOpaqueLouvre::TfrmElmOpaqueLouvre(QWidget* parent) : TfrmOpeningDetail(parent) {
    setObjectName(QStringLiteral("frmElmOpaqueLouvre"));
    grpDetail->setTitle(QStringLiteral("Common Properties of Selected Opaque Louvres"));
    // Steps of 1 mm in place of the 100 mm the shared frame gives this field.
    spnHeadHeight->SetIncrement(1);
    // Hiding takes the controls off the screen but leaves their rows in Fields. Whether their
    // values are saved is still up to each row's skip test, such as SavesWeatherStripping for the
    // gap and the box.
    for (QWidget* hidden : {static_cast<QWidget*>(lblHeadHeight), static_cast<QWidget*>(spnHeadHeight),
                            static_cast<QWidget*>(lblHeadHeightUnit),
                            static_cast<QWidget*>(grpGapSize), static_cast<QWidget*>(chkWeatherStripped),
                            static_cast<QWidget*>(lblFixedShade), static_cast<QWidget*>(cmbFixedShade)})
        hidden->hide();
    resize(582, 265);
}

// The accessors for opaque louvres. All of them are needed, even for values hidden on this page,
// because the shared rows load every opening through them.
float TfrmElmOpaqueLouvre::HeadHeight(const TElement& e) const {
    return static_cast<const TElmOpaqueLouvre&>(e).olHeadHeight;
}
void TfrmElmOpaqueLouvre::SetHeadHeight(TElement& e, float metres) const {
    static_cast<TElmOpaqueLouvre&>(e).olHeadHeight = metres;
}
float TfrmElmOpaqueLouvre::HorizontalOffset(const TElement& e) const {
    return static_cast<const TElmOpaqueLouvre&>(e).olHorizontalOffset;
}
void TfrmElmOpaqueLouvre::SetHorizontalOffset(TElement& e, float metres) const {
    static_cast<TElmOpaqueLouvre&>(e).olHorizontalOffset = metres;
}
int TfrmElmOpaqueLouvre::OpenablePercent(const TElement& e) const {
    return static_cast<const TElmOpaqueLouvre&>(e).olOpenablePercent;
}
void TfrmElmOpaqueLouvre::SetOpenablePercent(TElement& e, int percent) const {
    static_cast<TElmOpaqueLouvre&>(e).olOpenablePercent = percent;
}
bool TfrmElmOpaqueLouvre::WeatherStripped(const TElement& e) const {
    return static_cast<const TElmOpaqueLouvre&>(e).olWeatherStripped;
}
void TfrmElmOpaqueLouvre::SetWeatherStripped(TElement& e, bool on) const {
    static_cast<TElmOpaqueLouvre&>(e).olWeatherStripped = on;
}
int TfrmElmOpaqueLouvre::GapSize(const TElement& e) const { return static_cast<const TElmOpaqueLouvre&>(e).olGapSize; }
void TfrmElmOpaqueLouvre::SetGapSize(TElement& e, int gap) const {
    // The cast is to the louvre's own gap enum, which has to number its sizes as the buttons do.
    static_cast<TElmOpaqueLouvre&>(e).olGapSize = static_cast<TOpaqueLouvreGapSize>(gap);
}
int TfrmElmOpaqueLouvre::ParentWallCode(const TElement& e) const {
    return static_cast<const TElmOpaqueLouvre&>(e).olParentWall;
}

// As with doors there is nothing to test first, so the result is set and the shared apply follows.
void TfrmElmOpaqueLouvre::btnApplyClick() {
    Program().DialogResult = mrOk;
    TfrmOpeningDetail::btnApplyClick();
}

}  // namespace zor
