/*
 * Lets the user edit one of a construction layer's two bridging sets: the first dialog picks the
 * bridge material and its air gap, the second the studs, noggings and bridged fraction. Each
 * copies the layer into its controls when shown and writes back on OK once its checks pass; set_
 * chooses which half of the layer is read and written. Change handlers stay quiet during loading,
 * so filling the controls does not count as a change. The detail dialog works out a fraction on a
 * scratch layer, which leaves the real one untouched until OK.
 */
#include "constructions/bridgingdialogs.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <cmath>
#include <string>
#include <vector>

#include "common/controls.h"
#include "common/loadingscope.h"
#include "common/look.h"
#include "platform/userinterface.h"

namespace zor {

namespace {

constexpr int kBridgingMaterialHelp = 5000;
constexpr int kBridgingDataHelp = 5010;
// List rows are sorted by name, so each row carries its material number under this role instead of
// relying on its position.
constexpr int kMaterialRole = Qt::UserRole + 1;

void plainMessage(const std::string& text) { UI().MessageDlg("", text, MsgDlgType::Custom, mbOK); }
void errorBox(const std::string& text) { UI().MessageDlg(DefaultCaption(MsgDlgType::Error), text, MsgDlgType::Error, mbOK); }

int rounded(double value) { return static_cast<int>(std::lround(value)); }

QComboBox* spacingList(QWidget* parent, const char* name, const std::vector<int>& entries) {
    QComboBox* list = MakeList(parent, name);
    for (int entry : entries) list->addItem(QString::number(entry));
    // A combo box selects its first entry by itself when filled; spacingOf must read 0 until one
    // is chosen.
    list->setCurrentIndex(-1);
    return list;
}

// The entry whose text is the spacing as a whole number; -1 (none) when no entry is.
int spacingIndex(const QComboBox* list, double spacing) {
    // A stored 599.7 is looked up as "600"; a stored 0 finds nothing unless the list has a "0"
    // entry.
    return list->findText(QString::number(rounded(spacing)), Qt::MatchExactly);
}

// The selected entry as a number; 0 with none.
int spacingOf(const QComboBox* list) { return list->currentIndex() < 0 ? 0 : list->currentText().toInt(); }

}  // namespace

// ---- the bridge material ----

TfrmBridgingMaterialSelector::TfrmBridgingMaterialSelector(QWidget* owner) : TfrmZorBaseDlg(owner) {
    setObjectName(QStringLiteral("frmBridgingMaterialSelector"));
    SetCaption(QStringLiteral("Bridging Material Selector"));
    btnHelp = AddHelpButton(kBridgingMaterialHelp);

    QWidget* b = body();
    lbMaterials = new QListWidget(b);
    lbMaterials->setObjectName(QStringLiteral("lbMaterials"));
    lbMaterials->setSortingEnabled(true);
    grpAirGap = MakeGroup(b, "grpAirGap", QStringLiteral("Air Gap"));
    spinAirGapThickness = MakeSpinField(grpAirGap, QStringLiteral("spinAirGapThickness"), SpinLimits{0, 0, 100, 1, 0});
    spinAirGapWidth = MakeSpinField(grpAirGap, QStringLiteral("spinAirGapWidth"), SpinLimits{0, 0, 100, 1, 0});
    auto* gap = new QGridLayout(grpAirGap);
    AddRow(gap, QStringLiteral("Thickness:"), spinAirGapThickness, QStringLiteral("mm"));
    AddRow(gap, QStringLiteral("Width:"), spinAirGapWidth, QStringLiteral("mm"));
    // Hidden explicitly, because CheckAirGap and btnOkClick read isHidden() to tell whether the
    // air gap counts.
    grpAirGap->setVisible(false);
    auto* layout = new QVBoxLayout(b);
    layout->setContentsMargins(9, 9, 9, 0);
    layout->addWidget(lbMaterials, 1);
    layout->addWidget(grpAirGap);

    connect(lbMaterials, &QListWidget::currentItemChanged, this, [this] {
        UpdateAirGapVisibility();
        // SetMaterials and showEvent move the current row themselves; that must not count as a
        // user change.
        if (!Program().IsLoading) changed_ = true;
    });
    // Goes through the button, so a double click passes the same air gap check as OK and is
    // ignored while OK is disabled.
    connect(lbMaterials, &QListWidget::itemDoubleClicked, this, [this] { btnOk->click(); });
    for (TSpinField* f : {spinAirGapThickness, spinAirGapWidth})
        connect(f, &TSpinField::textChanged, this, [this] {
            if (!Program().IsLoading) changed_ = true;
        });

    ChainTabOrder({lbMaterials, spinAirGapThickness, spinAirGapWidth, btnOk, btnCancel, btnHelp});
    resize(320, 380);
    CentreOnScreen(this);
}

void TfrmBridgingMaterialSelector::SetMaterials(const MaterialPickList& Materials) {
    LoadingScope loading;
    lbMaterials->clear();
    for (const auto& [name, number] : Materials) {
        auto* item = new QListWidgetItem(QString::fromStdString(name));
        item->setData(kMaterialRole, number);
        lbMaterials->addItem(item);
    }
    // No row is current until showEvent finds the layer's material, so the list has to be filled
    // before the dialog is shown.
    lbMaterials->setCurrentRow(-1);
}

void TfrmBridgingMaterialSelector::showEvent(QShowEvent* event) {
    {
        LoadingScope loading;
        LoadSelection();
        UpdateAirGapVisibility();
    }
    TfrmZorBaseDlg::showEvent(event);
}

// Copies the chosen set's material and gap sizes from the layer into the controls, the sizes as
// whole millimetres: 12.6 shows as 13. The row is found by its number, and the first match wins. A
// number that is not in the list leaves the current row alone, and with no layer nothing is
// filled.
void TfrmBridgingMaterialSelector::LoadSelection() {
    if (!layer_) return;
    const bool two = set_ == 2;
    const int number = two ? layer_->clBridgeMaterial2 : layer_->clBridgeMaterial1;
    spinAirGapThickness->SetValue(
        rounded(two ? layer_->clBridgeMaterial2SmallAirGapThick : layer_->clBridgeMaterial1SmallAirGapThick));
    spinAirGapWidth->SetValue(
        rounded(two ? layer_->clBridgeMaterial2SmallAirGapWidth : layer_->clBridgeMaterial1SmallAirGapWidth));
    for (int i = 0; i < lbMaterials->count(); ++i) {
        if (lbMaterials->item(i)->data(kMaterialRole).toInt() == number) {
            lbMaterials->setCurrentRow(i);
            return;
        }
    }
}

void TfrmBridgingMaterialSelector::UpdateAirGapVisibility() {
    const QListWidgetItem* item = lbMaterials->currentItem();
    if (!item) return;
    // The material's name decides, in any letter case: a name containing "Small Air Gap" shows the
    // group.
    grpAirGap->setVisible(item->text().toLower().contains(QStringLiteral("small air gap")));
}

bool TfrmBridgingMaterialSelector::CheckAirGap() {
    // isHidden() reports the group's own flag, so a gap that does not apply is never refused for
    // its zeros.
    if (grpAirGap->isHidden()) return true;
    if (RangedValue(spinAirGapThickness) == 0) {
        plainMessage("Air Gap Thickness cannot be 0");
        return false;
    }
    if (RangedValue(spinAirGapWidth) == 0) {
        plainMessage("Air Gap Width cannot be 0");
        return false;
    }
    return true;
}

void TfrmBridgingMaterialSelector::btnOkClick() {
    if (!CheckAirGap()) {
        // The base dialog closes with the result it finds here, so mrNone keeps it open with the
        // entries as typed.
        SetModalResult(mrNone);
        return;
    }
    const QListWidgetItem* item = lbMaterials->currentItem();
    // Nothing selected is accepted: the dialog closes with mrOk and the layer keeps its material.
    if (!item || !layer_) return;
    const int number = item->data(kMaterialRole).toInt();
    const bool gap = !grpAirGap->isHidden();
    const auto thickness = static_cast<float>(RangedValue(spinAirGapThickness));
    const auto width = static_cast<float>(RangedValue(spinAirGapWidth));
    if (set_ == 2) {
        layer_->clBridgeMaterial2 = number;
        // For other materials the layer's earlier gap sizes are left in place.
        if (gap) {
            layer_->clBridgeMaterial2SmallAirGapThick = thickness;
            layer_->clBridgeMaterial2SmallAirGapWidth = width;
        }
    } else {
        layer_->clBridgeMaterial1 = number;
        if (gap) {
            layer_->clBridgeMaterial1SmallAirGapThick = thickness;
            layer_->clBridgeMaterial1SmallAirGapWidth = width;
        }
    }
}

// ---- the studs and noggings ----

TfrmBridgingDetailSelector::TfrmBridgingDetailSelector(QWidget* owner)
    : TfrmZorBaseDlg(owner), scratch_(TConstructionLayer::make(nullptr, true)) {
    setObjectName(QStringLiteral("frmBridgingDetailSelector"));
    SetSet(1);
    btnHelp = AddHelpButton(kBridgingDataHelp);
    QWidget* b = body();

    rgFrame = MakeGroup(b, "rgFrame", QStringLiteral("Frame"));
    rbTimber = new QRadioButton(QStringLiteral("Timber"), rgFrame);
    rbTimber->setObjectName(QStringLiteral("rbTimber"));
    rbSteel = new QRadioButton(QStringLiteral("Steel"), rgFrame);
    rbSteel->setObjectName(QStringLiteral("rbSteel"));
    auto* frameButtons = new QButtonGroup(rgFrame);
    frameButtons->addButton(rbTimber);
    frameButtons->addButton(rbSteel);
    auto* frameRow = new QHBoxLayout(rgFrame);
    frameRow->addWidget(rbTimber);
    frameRow->addWidget(rbSteel);

    spinFraction = MakeSpinField(b, QStringLiteral("spinFraction"), SpinLimits{4, 0, 1000, 0.0001, 0});
    spinFraction->setMinimumWidth(90);
    btnCalculateFraction = MakeButton(b, "btnCalculateFraction", QStringLiteral("Calculate Fraction"));
    btnCalculateFraction->setMinimumWidth(130);
    btnCopy = MakeButton(b, "btnCopy", QStringLiteral("Copy"));

    const SpinLimits mm{0, 0, 1000, 1, 0};
    // Builds one column of fields and hands the controls back through the FieldRow references, for
    // studs and noggings alike. The prefix makes the object names: "Stud" gives spinStudDepth and
    // cbStudSpacing.
    auto group = [&](const char* name, const QString& caption, const char* prefix, const QString& noun,
                     const std::vector<int>& spacings, FieldRow& quick, FieldRow& depth, FieldRow& width,
                     FieldRow& flange, FieldRow& spacing) {
        QGroupBox* box = MakeGroup(b, name, caption);
        auto* grid = new QGridLayout(box);
        auto row = [&](FieldRow& r, const QString& text, QWidget* control, const QString& unit) {
            const int at = grid->rowCount();
            r.control = control;
            r.label = MakeLabel(box, text, control);
            grid->addWidget(r.label, at, 0);
            grid->addWidget(control, at, 1);
            if (!unit.isEmpty()) {
                r.unit = new QLabel(unit, box);
                grid->addWidget(r.unit, at, 2);
            }
        };
        const QString p = QString::fromLatin1(prefix);
        // The temporary byte array lives until the whole statement ends, long enough for MakeList
        // to read the name.
        row(quick, QStringLiteral("Quick Select:"), MakeList(box, ("cb" + p + "QuickSelect").toLatin1().constData()), {});
        row(depth, noun + QStringLiteral(" Depth:"), MakeSpinField(box, "spin" + p + "Depth", mm), QStringLiteral("mm"));
        row(width, noun + QStringLiteral(" Width:"), MakeSpinField(box, "spin" + p + "Width", mm), QStringLiteral("mm"));
        row(flange, QStringLiteral("Flange Width:"), MakeSpinField(box, "spin" + p + "FlangeWidth", mm),
            QStringLiteral("mm"));
        row(spacing, noun + QStringLiteral(" Spacing:"), spacingList(box, ("cb" + p + "Spacing").toLatin1().constData(), spacings),
            QStringLiteral("mm"));
        return box;
    };
    grpStuds = group("grpStuds", QStringLiteral("Studs"), "Stud", QStringLiteral("Stud"),
                     {kStudSpacings.begin(), kStudSpacings.end()}, studQuick_, studDepth_, studWidth_, studFlange_,
                     studSpacing_);
    grpNoggings = group("grpNoggings", QStringLiteral("Noggings"), "Nogging", QStringLiteral("Nogging"),
                        {kNoggingSpacings.begin(), kNoggingSpacings.end()}, noggingQuick_, noggingDepth_,
                        noggingWidth_, noggingFlange_, noggingSpacing_);
    // These casts are unchecked: they hold because group() puts lists in the quick select and
    // spacing rows and spin fields in the other three. Change both together.
    cbStudQuickSelect = static_cast<QComboBox*>(studQuick_.control);
    spinStudDepth = static_cast<TSpinField*>(studDepth_.control);
    spinStudWidth = static_cast<TSpinField*>(studWidth_.control);
    spinStudFlangeWidth = static_cast<TSpinField*>(studFlange_.control);
    cbStudSpacing = static_cast<QComboBox*>(studSpacing_.control);
    cbNoggingQuickSelect = static_cast<QComboBox*>(noggingQuick_.control);
    spinNoggingDepth = static_cast<TSpinField*>(noggingDepth_.control);
    spinNoggingWidth = static_cast<TSpinField*>(noggingWidth_.control);
    spinNoggingFlangeWidth = static_cast<TSpinField*>(noggingFlange_.control);
    cbNoggingSpacing = static_cast<QComboBox*>(noggingSpacing_.control);

    auto* top = new QHBoxLayout;
    top->addWidget(rgFrame, 1);
    auto* fraction = new QGridLayout;
    fraction->addWidget(MakeLabel(b, QStringLiteral("Fraction:"), spinFraction), 0, 0);
    fraction->addWidget(spinFraction, 0, 1);
    fraction->addWidget(btnCalculateFraction, 1, 0, 1, 2);
    top->addLayout(fraction);
    auto* groups = new QHBoxLayout;
    groups->addWidget(grpStuds);
    auto* copyColumn = new QVBoxLayout;
    copyColumn->addStretch(1);
    copyColumn->addWidget(btnCopy);
    copyColumn->addStretch(1);
    groups->addLayout(copyColumn);
    groups->addWidget(grpNoggings);
    auto* layout = new QVBoxLayout(b);
    layout->setContentsMargins(9, 9, 9, 0);
    layout->addLayout(top);
    layout->addLayout(groups);

    connect(rbTimber, &QRadioButton::toggled, this, [this](bool on) {
        // A switch toggles both buttons; acting on the one that goes on runs SetupControls once.
        if (on) SetupControls();
    });
    connect(rbSteel, &QRadioButton::toggled, this, [this](bool on) {
        if (on) SetupControls();
    });
    // activated comes from the user's choice alone, also when the same entry is picked again, so
    // refilling the lists in SetupControls writes no sizes.
    connect(cbStudQuickSelect, &QComboBox::activated, this,
            [this] { quickSelect(cbStudQuickSelect, spinStudDepth, spinStudWidth, true); });
    connect(cbNoggingQuickSelect, &QComboBox::activated, this,
            [this] { quickSelect(cbNoggingQuickSelect, spinNoggingDepth, spinNoggingWidth, false); });
    for (TSpinField* f : {spinStudDepth, spinStudWidth, spinStudFlangeWidth, spinNoggingDepth, spinNoggingWidth,
                          spinNoggingFlangeWidth})
        connect(f, &TSpinField::textChanged, this, [this] { valuesChange(); });
    for (QComboBox* list : {cbStudSpacing, cbNoggingSpacing})
        connect(list, &QComboBox::currentIndexChanged, this, [this] { valuesChange(); });
    connect(btnCopy, &QPushButton::clicked, this, [this] { btnCopyClick(); });
    connect(spinFraction, &TSpinField::textChanged, this, [this] { spinFractionChange(); });
    connect(btnCalculateFraction, &QPushButton::clicked, this, [this] { btnCalculateFractionClick(); });

    ChainTabOrder({rbTimber, rbSteel, spinFraction, btnCalculateFraction, cbStudQuickSelect, spinStudDepth,
                   spinStudWidth, spinStudFlangeWidth, cbStudSpacing, btnCopy, cbNoggingQuickSelect, spinNoggingDepth,
                   spinNoggingWidth, spinNoggingFlangeWidth, cbNoggingSpacing, btnOk, btnCancel, btnHelp});
    resize(600, 330);
    CentreOnScreen(this);
}

TfrmBridgingDetailSelector::~TfrmBridgingDetailSelector() = default;

// Any number but 2 means set 1, so set_ - 1 is a valid index, 0 or 1, into calculatedMark_.
void TfrmBridgingDetailSelector::SetSet(int Set) {
    set_ = Set == 2 ? 2 : 1;
    SetCaption(set_ == 2 ? QStringLiteral("Bridging Data 2 Specifier") : QStringLiteral("Bridging Data 1 Specifier"));
}

BridgingDimensions& TfrmBridgingDetailSelector::scratchSet() {
    return set_ == 2 ? scratch_->Bridging2 : scratch_->Bridging1;
}

// Applies to label, control and unit together, so the caption greys with its field. The walk is
// the dialog kind, which leaves a spin field already in the wanted state untouched.
void TfrmBridgingDetailSelector::setRowEnabled(const FieldRow& row, bool enabled) {
    for (QWidget* w : {static_cast<QWidget*>(row.label), row.control, static_cast<QWidget*>(row.unit)}) {
        if (!w) continue;
        if (enabled)
            EnableControls(w);
        else
            DisableControls(w);
    }
}

void TfrmBridgingDetailSelector::showEvent(QShowEvent* event) {
    loading_ = true;
    {
        LoadingScope scope;
        LoadBridging();
        // Called again although the radio buttons may have run it: a button that was already
        // checked emits no toggled, and the rows would keep the state of the earlier set.
        SetupControls();
    }
    loading_ = false;
    TfrmZorBaseDlg::showEvent(event);
}

void TfrmBridgingDetailSelector::LoadBridging() {
    if (!layer_) return;
    const bool two = set_ == 2;
    rbTimber->setAutoExclusive(false);
    rbSteel->setAutoExclusive(false);
    rbTimber->setChecked(layer_->clFrameType == ftTimber);
    rbSteel->setChecked(layer_->clFrameType == ftSteel);
    rbTimber->setAutoExclusive(true);
    rbSteel->setAutoExclusive(true);
    spinFraction->SetValue(two ? layer_->GetBridgedFraction2() : layer_->GetBridgedFraction1());
    const BridgingDimensions& d = two ? layer_->Bridging2 : layer_->Bridging1;
    spinStudDepth->SetValue(d.StudDepth);
    spinStudWidth->SetValue(d.StudThickness);
    spinStudFlangeWidth->SetValue(d.StudFlangeWidth);
    spinNoggingDepth->SetValue(d.NoggingsDepth);
    spinNoggingWidth->SetValue(d.NoggingsThickness);
    spinNoggingFlangeWidth->SetValue(d.NoggingsFlangeWidth);
    // A spacing that the list does not offer leaves it without a selection, which DimensionsShown
    // reads as 0.
    cbStudSpacing->setCurrentIndex(spacingIndex(cbStudSpacing, d.StudSpacing));
    cbNoggingSpacing->setCurrentIndex(spacingIndex(cbNoggingSpacing, d.NoggingsSpacing));
    // Remembered per set and written back on OK, so opening the dialog and pressing OK keeps the
    // layer's mark unless the fraction is edited or calculated.
    calculatedMark_[static_cast<std::size_t>(set_ - 1)] = layerMark(*layer_);
}

// Brings the rows in line with the frame type and set. In set 1 timber offers the quick sizes and
// has no flanges, steel the reverse. In set 2 the frame, depths and flanges are locked, leaving
// the widths, spacings and fraction to edit.
void TfrmBridgingDetailSelector::SetupControls() {
    if (!rbTimber->isChecked() && !rbSteel->isChecked()) {
        const bool was = loading_;
        // Held up during the nested run, so that zeroing the flange widths there does not set
        // valuesChanged_ for a choice the user never made.
        loading_ = true;
        rbTimber->setChecked(true);  // runs SetupControls itself
        loading_ = was;
        if (!loading()) changed_ = true;
        return;
    }
    const bool timber = rbTimber->isChecked();
    SetSet(set_);
    if (set_ == 1) {
        setRowEnabled(studQuick_, timber);
        setRowEnabled(noggingQuick_, timber);
        setRowEnabled(studDepth_, true);
        setRowEnabled(noggingDepth_, true);
        if (timber) {
            for (QComboBox* list : {cbStudQuickSelect, cbNoggingQuickSelect}) {
                list->clear();
                list->addItems({QStringLiteral("140x45"), QStringLiteral("90x45")});
                list->setCurrentIndex(-1);
            }
            // When the user switches from steel with a flange of 50, this change reaches
            // valuesChange, so OK will ask for the fraction to be adjusted unless that was already
            // done.
            spinStudFlangeWidth->SetValue(0);
            spinNoggingFlangeWidth->SetValue(0);
        }
        setRowEnabled(studFlange_, !timber);
        setRowEnabled(noggingFlange_, !timber);
        EnableControls(rgFrame);
    } else {
        DisableControls(rgFrame);
        for (const FieldRow* row : {&studQuick_, &noggingQuick_, &studDepth_, &noggingDepth_, &studFlange_, &noggingFlange_})
            setRowEnabled(*row, false);
    }
    if (!loading()) changed_ = true;
}

// Writes the picked size, depth first: "140x45" gives 140 and 45. A stud pick counts as a changed
// value even when the fields already held those numbers; a nogging pick counts through
// textChanged, when a field really changes.
void TfrmBridgingDetailSelector::quickSelect(QComboBox* list, TSpinField* depth, TSpinField* width, bool studs) {
    const QString choice = list->currentText();
    if (choice == QStringLiteral("140x45")) {
        depth->SetValue(140);
        width->SetValue(45);
    } else if (choice == QStringLiteral("90x45")) {
        depth->SetValue(90);
        width->SetValue(45);
    }
    if (!loading()) {
        if (studs) valuesChanged_ = true;
        changed_ = true;
    }
}

// A dimension edit puts the fraction out of date; CheckFraction refuses OK until fractionAdjusted_
// is set too.
void TfrmBridgingDetailSelector::valuesChange() {
    if (loading()) return;
    valuesChanged_ = true;
    changed_ = true;
}

void TfrmBridgingDetailSelector::btnCopyClick() {
    // The two spacing lists hold different entries: the nogging list takes the stud spacing's
    // value when it has that entry, else nothing, rather than the entry at the same position.
    const int studSpacing = spacingOf(cbStudSpacing);
    // 0 stands for no stud spacing chosen, and clears the nogging list as well.
    const int noggingIndex = studSpacing == 0 ? -1 : spacingIndex(cbNoggingSpacing, studSpacing);
    spinNoggingWidth->SetValue(spinStudWidth->Value());
    // In set 2 depth and flange are locked, so width and spacing are all that is copied.
    if (set_ == 1) {
        spinNoggingDepth->SetValue(spinStudDepth->Value());
        if (rbSteel->isChecked()) spinNoggingFlangeWidth->SetValue(spinStudFlangeWidth->Value());
    }
    cbNoggingSpacing->setCurrentIndex(noggingIndex);
}

void TfrmBridgingDetailSelector::spinFractionChange() {
    if (loading()) return;
    // A fraction typed by hand is no longer a calculated one, so the mark goes off for this set
    // and for the scratch layer.
    calculatedMark_[static_cast<std::size_t>(set_ - 1)] = false;
    layerMark(*scratch_) = false;
    changed_ = true;
    fractionAdjusted_ = true;
}

BridgingDimensions TfrmBridgingDetailSelector::DimensionsShown() const {
    auto mm = [](TSpinField* field) { return static_cast<float>(RangedValue(field)); };
    // Filled by position: spacing, depth, width and flange width for the studs, then the same for
    // the noggings. A swap here would compile and mix up the sizes.
    return {static_cast<float>(spacingOf(cbStudSpacing)),   mm(spinStudDepth),
            mm(spinStudWidth),                              mm(spinStudFlangeWidth),
            static_cast<float>(spacingOf(cbNoggingSpacing)), mm(spinNoggingDepth),
            mm(spinNoggingWidth),                           mm(spinNoggingFlangeWidth)};
}

// Copies the fields into the scratch layer, marks it as calculated and asks it for the fraction,
// in that order. The user's layer is not touched, so Cancel drops the result.
void TfrmBridgingDetailSelector::btnCalculateFractionClick() {
    scratchSet() = DimensionsShown();
    layerMark(*scratch_) = true;
    calculatedMark_[static_cast<std::size_t>(set_ - 1)] = true;
    const double fraction = set_ == 2 ? scratch_->BridgedFraction2() : scratch_->BridgedFraction1();
    // Without the flag, writing the field would run spinFractionChange and clear the marks set
    // just above.
    loading_ = true;
    spinFraction->SetValue(fraction);
    loading_ = false;
    if (fraction == 0) ShowMissingValues();
    fractionAdjusted_ = true;
    changed_ = true;
}

void TfrmBridgingDetailSelector::ShowMissingValues() {
    std::vector<std::string> studs, noggings;
    if (RangedValue(spinStudDepth) == 0) studs.push_back("Stud Depth is 0");
    if (RangedValue(spinStudWidth) == 0) studs.push_back("Stud Width is 0");
    if (cbStudSpacing->currentIndex() < 0) studs.push_back("Stud Spacing is 0");
    if (RangedValue(spinNoggingDepth) == 0) noggings.push_back("Nogging Depth is 0");
    if (RangedValue(spinNoggingWidth) == 0) noggings.push_back("Nogging Width is 0");
    if (cbNoggingSpacing->currentIndex() < 0) noggings.push_back("Nogging Spacing is 0");
    // A group's lines matter only when the other group gives no fraction at all; when neither
    // group is whole, that rule leaves nothing, and every missing value is shown instead.
    std::vector<std::string> lines;
    // With every nogging value missing and just the stud depth at 0, the box says "Stud Depth is
    // 0" alone. With one value missing on each side neither test holds, and the fallback lists
    // both.
    if (noggings.size() == 3) lines.insert(lines.end(), studs.begin(), studs.end());
    if (studs.size() == 3) lines.insert(lines.end(), noggings.begin(), noggings.end());
    if (lines.empty()) {
        lines = studs;
        lines.insert(lines.end(), noggings.begin(), noggings.end());
    }
    std::string text;
    for (const std::string& line : lines) text += line + '\r';
    errorBox(text);
}

// Runs both tests without stopping at the first, so a changed width with an untouched fraction of
// 0 brings up two messages in turn.
bool TfrmBridgingDetailSelector::CheckFraction() {
    bool mayClose = true;
    if (valuesChanged_ && !fractionAdjusted_) {
        errorBox("Values for Studs and/or Noggings\rhave been changed without adjusting the Fraction value.");
        mayClose = false;
    }
    if (RangedValue(spinFraction) == 0) {
        errorBox("Fraction value = 0");
        mayClose = false;
    }
    return mayClose;
}

// Writes the controls to the layer's chosen set. The fraction is stored as shown and not worked
// out again. The frame type is one value for both sets, and anything but steel is stored as
// timber.
void TfrmBridgingDetailSelector::SaveBridging() {
    if (!layer_) return;
    layer_->clFrameType = rbSteel->isChecked() ? ftSteel : ftTimber;
    const double fraction = RangedValue(spinFraction);
    (set_ == 2 ? layer_->StoredFraction2 : layer_->StoredFraction1) = fraction;
    (set_ == 2 ? layer_->Bridging2 : layer_->Bridging1) = DimensionsShown();
    // Carries over whether the fraction was calculated, typed by hand or left as loaded.
    layerMark(*layer_) = calculatedMark_[static_cast<std::size_t>(set_ - 1)];
}

void TfrmBridgingDetailSelector::btnOkClick() {
    if (!CheckFraction()) {
        SetModalResult(mrNone);
        return;
    }
    SaveBridging();
}

}  // namespace zor
