/*
 * Builds the shared form for editing several elements at once and moves values between its
 * controls and the selected grid rows. Loading clears the controls, lets the first selected
 * element fill them and merges each later one; applying checks ranges and refusals, then writes
 * the controls that are not blank. The Fields table serves both directions, so a control's fill,
 * merge, write and blank test stand together. An edit sets changed_, without which saving writes
 * nothing, and a LoadingScope keeps the program's own writes from counting as edits. The external
 * form adds azimuth, pitch and shade to the same table.
 */
#include "elements/elementdetail.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <cmath>

#include "building/designvariation.h"
#include "building/editrules.h"
#include "building/shading.h"
#include "common/controls.h"
#include "common/marginpanel.h"
#include "common/enterapplies.h"
#include "common/loadingscope.h"
#include "constructions/constructionlist.h"
#include "embodied/embodieddifference.h"
#include "main/mainwindow.h"
#include "platform/errors.h"
#include "platform/helprouter.h"
#include "platform/userinterface.h"

namespace zor {

namespace {
constexpr int Margin = 5;

QLabel* unitLabel(QWidget* parent, const QString& text) {
    auto* label = new QLabel(text, parent);
    return label;
}

// A limit in the unit the range message speaks of: millimetre fields speak of metres.
double inMessageUnit(double value, bool millimetres) { return millimetres ? value / 1000 : value; }
}  // namespace

// ---------------------------------------------------------------------------------------------
// Creation

TfrmElement::TfrmElement(QWidget* parent) : TfrmZorBase(parent) {
    setObjectName(QStringLiteral("frmElement"));
    QWidget* c = client();
    auto* outer = new QVBoxLayout(c);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    pnlTop = MarginPanel(c, "pnlTop", 0, Margin);
    pnlBottom = MarginPanel(c, "pnlBottom", 0, Margin);
    pnlLeft = MarginPanel(c, "pnlLeft", Margin, 0);
    pnlRight = MarginPanel(c, "pnlRight", Margin, 0);
    grpDetail = MakeGroup(c, "grpDetail", QStringLiteral("Detail"));
    // Made without a parent, because addLayout below hands it to the outer layout, which then owns
    // it.
    auto* middle = new QHBoxLayout;
    middle->setSpacing(0);
    middle->addWidget(pnlLeft);
    middle->addWidget(grpDetail, 1);
    middle->addWidget(pnlRight);
    outer->addWidget(pnlTop);
    outer->addLayout(middle, 1);
    outer->addWidget(pnlBottom);

    auto* group = new QVBoxLayout(grpDetail);
    group->setContentsMargins(6, 4, 6, 0);
    pnlDetail = new QWidget(grpDetail);
    pnlDetail->setObjectName(QStringLiteral("pnlDetail"));
    group->addWidget(pnlDetail, 1);
    pnlButtons = new QWidget(grpDetail);
    pnlButtons->setObjectName(QStringLiteral("pnlButtons"));
    // The layout keeps 4 pixels above and below, so 27 of the 35 are left for the buttons.
    pnlButtons->setFixedHeight(35);
    group->addWidget(pnlButtons);
    auto* buttons = new QHBoxLayout(pnlButtons);
    buttons->setContentsMargins(0, 4, 0, 4);
    btnApply = MakeButton(pnlButtons, "btnApply", QStringLiteral("&Apply"));
    btnCancel = MakeButton(pnlButtons, "btnCancel", QStringLiteral("&Cancel"));
    btnHelp = MakeButton(pnlButtons, "btnHelp", QStringLiteral("&Help"));
    buttons->addStretch(1);
    for (QPushButton* b : {btnApply, btnCancel, btnHelp}) buttons->addWidget(b);

    fieldGrid_ = new QGridLayout(pnlDetail);
    fieldGrid_->setContentsMargins(0, 0, 0, 0);
    fieldGrid_->setHorizontalSpacing(6);
    fieldGrid_->setVerticalSpacing(4);
    QWidget* d = pnlDetail;
    cmbConstruction = MakeList(d, "cmbConstruction");
    cmbConstruction->setMinimumWidth(260);
    spnArea = MakeSpinField(d, QStringLiteral("spnArea"), SpinLimits{2, 0, 999.99, 1, 0});
    // Length and height are shown in millimetres while the elements hold metres; the write
    // functions below divide by 1000, so 2500 is stored as 2.5.
    spnLength = MakeSpinField(d, QStringLiteral("spnLength"), SpinLimits{0, 0, 99900, 100, 0});
    spnHeight = MakeSpinField(d, QStringLiteral("spnHeight"), SpinLimits{0, 0, 10000, 100, 0});
    spnOpening = MakeSpinField(d, QStringLiteral("spnOpening"), SpinLimits{1, 0, 1000000, 1, 0});
    chkCloseable = MakeCheck(d, "chkCloseable", QStringLiteral("Closeable"));
    // Qt makes radio buttons with the same parent exclude one another, so the pair has a panel of
    // its own. The panel also lets EnableOpening switch both buttons together.
    pnlOpeningIsControlled = new QWidget(d);
    pnlOpeningIsControlled->setObjectName(QStringLiteral("pnlOpeningIsControlled"));
    rbControlled = new QRadioButton(QStringLiteral("Controlled"), pnlOpeningIsControlled);
    rbControlled->setObjectName(QStringLiteral("rbControlled"));
    rbPermanent = new QRadioButton(QStringLiteral("Permanent"), pnlOpeningIsControlled);
    rbPermanent->setObjectName(QStringLiteral("rbPermanent"));
    auto* radios = new QHBoxLayout(pnlOpeningIsControlled);
    radios->setContentsMargins(0, 0, 0, 0);
    radios->addWidget(rbControlled);
    radios->addWidget(rbPermanent);
    radios->addStretch(1);
    // Hidden by default: a kind that offers this choice has to show the panel itself.
    pnlOpeningIsControlled->hide();
    chkInsectScreens = MakeCheck(d, "chkInsectScreens", QStringLiteral("Insect Screens:"));
    // Puts the box to the right of its text, so the text lines up with the labels in the first
    // column.
    chkInsectScreens->setLayoutDirection(Qt::RightToLeft);

    lblConstruction = MakeLabel(d, QStringLiteral("Construction"), cmbConstruction);
    lblArea = MakeLabel(d, QStringLiteral("Area"), spnArea);
    lblAreaUnit = unitLabel(d, QStringLiteral("m ²"));
    lblLength = MakeLabel(d, QStringLiteral("Length"), spnLength);
    lblLengthUnit = unitLabel(d, QStringLiteral("mm"));
    lblHeight = MakeLabel(d, QStringLiteral("Height"), spnHeight);
    lblHeightUnit = unitLabel(d, QStringLiteral("mm"));
    lblOpening = MakeLabel(d, QStringLiteral("Opening"), spnOpening);
    lblOpeningUnit = unitLabel(d, QStringLiteral("m ²"));
    QGridLayout* g = fieldGrid_;
    g->addWidget(lblConstruction, 0, 0);
    g->addWidget(cmbConstruction, 0, 1, 1, 6);
    const struct {
        QLabel* label;
        TSpinField* field;
        QLabel* unit;
    } rows[] = {{lblArea, spnArea, lblAreaUnit},
                {lblLength, spnLength, lblLengthUnit},
                {lblHeight, spnHeight, lblHeightUnit},
                {lblOpening, spnOpening, lblOpeningUnit}};
    // The loop gives area row 1, length 2, height 3 and opening 4, and leaves row at 5. The
    // closeable box then takes row 5, the radio panel 6, the insect screens 7, and the empty row 8
    // takes up spare height. Derived kinds place their own controls by these fixed numbers.
    int row = 1;
    for (const auto& r : rows) {
        r.field->setFixedWidth(90);
        g->addWidget(r.label, row, 0);
        g->addWidget(r.field, row, 1);
        g->addWidget(r.unit, row, 2);
        ++row;
    }
    g->addWidget(chkCloseable, row, 1, 1, 2);
    g->addWidget(pnlOpeningIsControlled, row + 1, 1, 1, 2);
    g->addWidget(chkInsectScreens, row + 2, 0, 1, 2, Qt::AlignLeft);
    // Column 3 is a gap between the base's fields and the columns from 4 on, where a kind puts its
    // own; column 7 takes the spare width.
    g->setColumnMinimumWidth(3, 24);
    g->setColumnStretch(7, 1);
    g->setRowStretch(row + 3, 1);

    // Saving order; a blank control leaves each element's own value.
    Fields
        .Add({cmbConstruction, ExitRule::None, {}, {},
              [this](TElement& e) {
                  // This entry has no fill or merge function, because LoadDetail handles the
                  // construction itself before it goes through the table.
                  if (cmbConstruction->currentText().isEmpty()) return;
                  const TConstruction* construction =
                      Constructions ? Constructions->getByBoName(ToStd(cmbConstruction->currentText()), true) : nullptr;
                  // The element stores the code, not the name. A name that is not found, or a
                  // missing construction list, stores -1, which LoadDetail reads as no
                  // construction.
                  e.elConstruction = construction ? construction->boCode : -1;
              },
              {}, [this] { return cmbConstruction->currentText().isEmpty(); }})
        .Spin<float>(spnArea, [](const TElement& e) { return e.GetelArea(); },
                     [](TElement& e, float v) { e.elArea = v; })
        .Add({spnHeight, ExitRule::None, [this](const TElement& e) { spnHeight->SetValue(Millimetres(e.elHeight)); },
              {}, [this](TElement& e) { e.SetelHeight(static_cast<float>(RangedValue(spnHeight) / 1000)); },
              [this](const TElement& e) { MergeSpin(spnHeight, static_cast<double>(Millimetres(e.elHeight)), false); },
              [this] { return spnHeight->IsBlank() || spnHeight->isHidden(); }})
        .Add({spnLength, ExitRule::None, [this](const TElement& e) { spnLength->SetValue(Millimetres(e.elLength)); },
              {}, [this](TElement& e) { e.SetelLength(static_cast<float>(RangedValue(spnLength) / 1000)); },
              [this](const TElement& e) { MergeSpin(spnLength, static_cast<double>(Millimetres(e.elLength)), false); },
              [this] { return spnLength->IsBlank() || spnLength->isHidden(); }})
        .Spin(spnOpening, &TElement::elOpeningArea)
        .Check(chkCloseable, &TElement::elCloseable)
        .RadioPair(rbControlled, rbPermanent, [](const TElement& e) { return e.elOpeningIsControlled; },
                   [](TElement& e, bool v) { e.elOpeningIsControlled = v; })
        .Check(chkInsectScreens, &TElement::elHasInsectScreens);

    // A control left out here would still be loaded, but editing it alone would not set changed_,
    // and saveToMaster would then return without writing it.
    for (QWidget* control : {static_cast<QWidget*>(cmbConstruction), static_cast<QWidget*>(spnArea),
                             static_cast<QWidget*>(spnLength), static_cast<QWidget*>(spnHeight),
                             static_cast<QWidget*>(spnOpening), static_cast<QWidget*>(chkCloseable),
                             static_cast<QWidget*>(rbControlled), static_cast<QWidget*>(rbPermanent),
                             static_cast<QWidget*>(chkInsectScreens)})
        WatchChanges(control);
    connect(spnArea, &TSpinField::invalidEntry, this, [this] { spnAreaInvalidEntry(); });
    connect(spnLength, &TSpinField::invalidEntry, this, [this] { spnLengthInvalidEntry(); });
    connect(spnHeight, &TSpinField::invalidEntry, this, [this] { spnHeightInvalidEntry(); });

    // A failed apply (a model that refuses) is reported and the program goes on: no exception may
    // leave Qt's event loop.
    auto guarded = [](const std::function<void()>& run) {
        try {
            run();
        } catch (const std::exception& e) {
            UI().MessageDlg(DefaultCaption(MsgDlgType::Error), e.what(), MsgDlgType::Error, mbOK);
        }
    };
    // guarded is captured by value, since the local object is gone by the time a button is
    // clicked.
    connect(btnApply, &QPushButton::clicked, this, [this, guarded] { guarded([this] { btnApplyClick(); }); });
    connect(btnCancel, &QPushButton::clicked, this, [this, guarded] { guarded([this] { btnCancelClick(); }); });
    connect(btnHelp, &QPushButton::clicked, this, [this] { btnHelpClick(); });
    InstallEnterApplies(this, [this, guarded] { guarded([this] { EditKeyDown(); }); });
    // Tabbing goes from length to height, although the table above saves height before length.
    ChainTabOrder({cmbConstruction, spnArea, spnLength, spnHeight, spnOpening, chkCloseable, rbControlled,
                   rbPermanent, chkInsectScreens, btnApply, btnCancel, btnHelp});
    // A virtual call in a constructor runs this class's version, so an override in a derived kind
    // is not reached here.
    ToggleButtons(false);
    resize(560, 250);
}

void TfrmElement::HideButtons(bool hide) {
    // The choice is kept in its own flag because isVisible would also be false whenever the frame
    // itself is not on screen.
    buttonsHidden_ = hide;
    pnlButtons->setVisible(!hide);
}

void TfrmElement::WatchChanges(QWidget* control) {
    auto changed = [this] { DataChanged(); };
    // The order of these tests matters: a QCheckBox is also a QAbstractButton, so it has to be
    // caught first to be watched by its state. A combo box reports only the user's choices, while
    // text and state signals also come from the program's own writes, which DataChanged ignores
    // during loading. A control of another type is passed over without a message.
    if (auto* spin = qobject_cast<TSpinField*>(control))
        connect(spin, &TSpinField::textChanged, this, changed);
    else if (auto* list = qobject_cast<QComboBox*>(control))
        connect(list, &QComboBox::activated, this, changed);
    else if (auto* box = qobject_cast<QCheckBox*>(control))
        // The state, not the toggle: leaving the grey state for checked is no toggle to Qt.
        connect(box, &QCheckBox::stateChanged, this, changed);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        connect(button, &QAbstractButton::toggled, this, changed);
    else if (auto* edit = qobject_cast<QLineEdit*>(control))
        connect(edit, &QLineEdit::textChanged, this, changed);
}

void TfrmElement::DataChanged() {
    // Filling and clearing the controls raises the same signals as typing. Without this test,
    // merely selecting a row would discard the results and enable Apply.
    if (Program().IsLoading) return;
    changed_ = true;
    if (frmMain) frmMain->InvalidateResults();
    ToggleButtons(true);
}

// ---------------------------------------------------------------------------------------------
// Enabling

void TfrmElement::EnableDetail() { SetDetailEnabled(true); }

void TfrmElement::DisableDetail() { SetDetailEnabled(false); }

void TfrmElement::SetDetailEnabled(bool enabled) {
    // The construction list is switched even when hidden; the controls below only when they are
    // not. isHidden asks about the control's own state, so a field counts as in use even before
    // its window is on screen, where isVisible would be false.
    SetControlsEnabled(cmbConstruction, enabled, ControlWalk::Frame);
    for (QWidget* control : {static_cast<QWidget*>(spnArea), static_cast<QWidget*>(spnLength),
                             static_cast<QWidget*>(spnHeight), static_cast<QWidget*>(spnOpening),
                             static_cast<QWidget*>(chkCloseable), static_cast<QWidget*>(chkInsectScreens),
                             static_cast<QWidget*>(rbControlled), static_cast<QWidget*>(rbPermanent)})
        if (!control->isHidden()) control->setEnabled(enabled);
}

// LoadFromMaster calls this after EnableDetail, which has just enabled the same controls. In the
// other order an opening that is not allowed would become editable again.
void TfrmElement::EnableOpening(bool flag) {
    spnOpening->setEnabled(flag);
    chkCloseable->setEnabled(flag);
    pnlOpeningIsControlled->setEnabled(flag);
    if (!flag) {
        spnOpening->SetText(QStringLiteral("0.00"));
        // With neither button checked the pair counts as blank, so the elements keep their own
        // controlled/permanent setting when the opening is saved as 0.
        ClearRadioPair(rbControlled, rbPermanent);
    }
}

void TfrmElement::ToggleButtons(bool flag) {
    btnApply->setEnabled(flag);
    btnCancel->setEnabled(flag);
    btnHelp->setEnabled(true);
}

// ---------------------------------------------------------------------------------------------
// Loading

std::vector<TElement*> TfrmElement::SelectedElements() const {
    std::vector<TElement*> out;
    // Without a list or a grid the answer is an empty selection, not an error.
    if (!Elements || !MasterGrid) return out;
    const SortGridCore& g = MasterGrid->Core();
    // The bounds test covers a grid with fewer rows than the list has elements; those elements
    // count as not selected. Loading and saving use the same test.
    for (int i = 0; i < Elements->GetCount(); ++i)
        if (i + 1 < g.RowCount() && g.IsRowSelected(i + 1)) out.push_back(Elements->GetItem(i));
    return out;
}

void TfrmElement::ClearDetail() {
    // Needed for calls from outside LoadFromMaster: emptying the fields would otherwise look like
    // the user's edit.
    LoadingScope loading;
    cmbConstruction->clear();
    ClearMergedCheck(chkInsectScreens, false);
    ClearRadioPair(rbControlled, rbPermanent);
    for (TSpinField* field : {spnArea, spnHeight, spnLength, spnOpening}) field->SetText(QString());
}

void TfrmElement::LoadFromMaster() {
    if (!Elements || !MasterGrid) return;
    int loaded = 0;
    {
        LoadingScope loading;
        ClearDetail();
        // Stays true until one element has been loaded, not just for index 0. With grid rows 3 and
        // 5 selected, element 2 fills the controls and element 4 is merged into them.
        FirstLoad = true;
        const SortGridCore& g = MasterGrid->Core();
        for (int i = 0; i < Elements->GetCount(); ++i) {
            if (i + 1 >= g.RowCount() || !g.IsRowSelected(i + 1)) continue;
            CurrentIndex = i;
            LoadDetail(Elements->GetItem(i));
            FirstLoad = false;
            ++loaded;
        }
        // The test is on the list and not on the selection, so the cleared controls are enabled
        // also when no row is selected.
        if (Elements->GetCount() > 0) EnableDetail();
        LoadKindSteps();
        // Waits until the whole selection is merged, because a kind may judge by a merged control,
        // as the ceilings do by the zone above. It is still inside the loading scope, so the
        // "0.00" written for a forbidden opening is no edit and reaches the elements only with a
        // later save.
        if (loaded > 0) UpdateOpening();
    }
    // Together with the reload above this is what Cancel relies on: the controls show the stored
    // values again and no edit is pending.
    changed_ = false;
    ToggleButtons(false);
}

void TfrmElement::LoadDetail(TElement* element) {
    if (!element) throw InternalError("LoadData error");
    // The construction: on the first element the list of the kind's names; an element without one
    // in a kind that offers exactly one construction is given it.
    const TConstruction* construction = nullptr;
    if (Constructions) {
        if (element->elConstruction != -1) {
            construction = Constructions->getByBoCode(element->elConstruction, false);
        } else if (Constructions->GetCount() == 1) {
            construction = static_cast<const TConstruction*>(Constructions->GetItem(0));
            // This changes the element during a load and does not wait for Apply.
            element->elConstruction = construction->boCode;
        }
    }
    const QString name = construction ? ToQ(construction->boName) : QString();
    if (FirstLoad) {
        cmbConstruction->clear();
        if (Constructions)
            for (int i = 0; i < Constructions->GetCount(); ++i)
                cmbConstruction->addItem(ToQ(Constructions->GetItem(i)->boName));
        // findText returns -1 for a name that is not in the list, so the box is then blank, as it
        // is for an empty name.
        cmbConstruction->setCurrentIndex(name.isEmpty() ? -1 : cmbConstruction->findText(name));
    } else if (cmbConstruction->currentText() != name) {
        // Once blank, the box stays blank. If the first element has "Brick" and the second
        // "Timber", the index becomes -1 and the text empty; a third with "Brick" differs from the
        // empty text and sets -1 again.
        cmbConstruction->setCurrentIndex(-1);
    }
    // An entry without the function needed is passed over; the construction is one of these.
    for (const auto& field : Fields.Fields()) {
        if (FirstLoad) {
            if (field.Fill) field.Fill(*element);
        } else if (field.Merge) {
            field.Merge(*element);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Saving

std::string TfrmElement::RangeMessageOf(const TSpinField* field) const {
    const bool millimetres = field == spnLength || field == spnHeight;
    // Whatever is neither area nor length is named as height, so a further field with a range
    // message needs its own case here.
    const char* quantity = field == spnArea ? "Area" : field == spnLength ? "Length" : "Height";
    // The length limit of 99900 appears in the message as 99.9, while area limits are passed on
    // unchanged.
    return RangeMessage(quantity, inMessageUnit(field->MinValue(), millimetres),
                        inMessageUnit(field->MaxValue(), millimetres));
}

std::optional<std::pair<TSpinField*, std::string>> TfrmElement::OutOfRange() const {
    for (TSpinField* field : {spnArea, spnHeight, spnLength}) {
        // A blank field is not written, and a hidden one could not be corrected by the user, so
        // neither may hold up the save.
        if (field->IsBlank() || field->isHidden()) continue;
        const double value = field->Value();
        // Both limits are themselves allowed: an area of 999.99 passes and 1000 is refused.
        if (value < field->MinValue() || value > field->MaxValue()) return std::make_pair(field, RangeMessageOf(field));
    }
    return std::nullopt;
}

void TfrmElement::ShowRangeMessage(TSpinField* field, const std::string& message) {
    UI().MessageDlg(DefaultCaption(MsgDlgType::Error), message, MsgDlgType::Error, mbOK);
    // The message comes first and the focus afterwards, and only for a field that is able to take
    // it.
    if (field->isVisible() && field->isEnabled()) field->setFocus(Qt::OtherFocusReason);
}

// These three answer the field's own invalidEntry signal. Apply comes to the same wording through
// OutOfRange, so both ways show one message.
void TfrmElement::spnAreaInvalidEntry() { ShowRangeMessage(spnArea, RangeMessageOf(spnArea)); }
void TfrmElement::spnLengthInvalidEntry() { ShowRangeMessage(spnLength, RangeMessageOf(spnLength)); }
void TfrmElement::spnHeightInvalidEntry() { ShowRangeMessage(spnHeight, RangeMessageOf(spnHeight)); }

void TfrmElement::SaveDetail(TElement* element) {
    if (!element) throw InternalError("SaveDetailToOne error");
    for (const auto& field : Fields.Fields()) {
        // Skipping blanks keeps differing values apart. With areas of 10 and 12 selected the area
        // field is blank, so applying a new construction to both leaves the areas at 10 and 12.
        if (!field.Write || (field.Blank && field.Blank())) continue;
        field.Write(*element);
    }
}

bool TfrmElement::saveToMaster() {
    // Having nothing to save counts as success, so Apply on an unchanged detail still ends with
    // mrOk.
    if (!Elements || !MasterGrid || !changed_) return true;
    // A value outside its field's range is refused before anything is written: the field says so
    // and keeps the focus.
    if (auto refused = OutOfRange()) {
        ShowRangeMessage(refused->first, refused->second);
        return false;
    }
    // Asked before the loop, so that a refusal cannot leave only part of the selection written.
    if (auto refusal = Fields.Refusal()) {
        UI().MessageDlg(refusal->second.Caption, refusal->second.Text, MsgDlgType::Error, mbOK);
        // The control may be null; the message is shown all the same and only the focus is left
        // alone.
        if (refusal->first && refusal->first->isVisible()) refusal->first->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // The selection is read from the grid now and not remembered from the load. It must therefore
    // still be the one the controls were loaded from, which is why edits are applied before the
    // user moves to another row.
    const SortGridCore& g = MasterGrid->Core();
    for (int i = 0; i < Elements->GetCount(); ++i) {
        if (i + 1 >= g.RowCount() || !g.IsRowSelected(i + 1)) continue;
        CurrentIndex = i;
        SaveDetail(Elements->GetItem(i));
    }
    // Cleared before the callback, so that a refresh leading back to ApplyIfChanged finds nothing
    // to apply. If SaveDetail throws, this line is not reached and the edits stay pending.
    changed_ = false;
    if (OnDetailApplied) OnDetailApplied();
    return true;
}

// ---------------------------------------------------------------------------------------------
// The buttons

void TfrmElement::btnApplyClick() {
    if (!saveToMaster()) {
        // The buttons are left as they are after a refusal, so the user can correct the value and
        // apply again.
        Program().DialogResult = mrCancel;
        return;
    }
    Program().DialogResult = mrOk;
    ToggleButtons(false);
    // Comes last, when the elements are written and the buttons are off. It also runs when nothing
    // had changed, since saveToMaster returns true then.
    RunEmbodiedChangeCheck(designVariation_, EmbodiedChangeSource::ElementEditor, this);
}

void TfrmElement::EditKeyDown() {
    btnApplyClick();
    // btnApplyClick returns nothing, so its outcome is read from DialogResult, which it sets on
    // both of its paths.
    if (Program().DialogResult == mrOk) ToggleButtons(false);
}

void TfrmElement::btnHelpClick() {
    if (HelpContext != 0) Help().Help({HelpCommand::Context, HelpContext, {}});
}

// ---------------------------------------------------------------------------------------------
// External kinds

TfrmExternalElement::TfrmExternalElement(QWidget* parent) : TfrmElement(parent) {
    QWidget* d = pnlDetail;
    // Both angles run from 0 to 359, so a full turn is entered as 0 and not as 360.
    spnAzimuth = MakeSpinField(d, QStringLiteral("spnAzimuth"), SpinLimits{0, 0, 359, 1, 0});
    spnPitch = MakeSpinField(d, QStringLiteral("spnPitch"), SpinLimits{0, 0, 359, 1, 0});
    cmbFixedShade = MakeList(d, "cmbFixedShade");
    cmbFixedShade->setMinimumWidth(150);
    lblAzimuth = MakeLabel(d, QStringLiteral("Azimuth:"), spnAzimuth);
    lblAzimuthUnit = unitLabel(d, QStringLiteral("Degrees"));
    lblAzimuthDir = new QLabel(d);
    lblAzimuthDir->setObjectName(QStringLiteral("lblAzimuthDir"));
    // Keeps room for the compass point, so the layout does not shift when the text is short or
    // empty.
    lblAzimuthDir->setMinimumWidth(24);
    lblPitch = MakeLabel(d, QStringLiteral("Pitch:"), spnPitch);
    lblPitchUnit = unitLabel(d, QStringLiteral("Degrees"));
    lblFixedShade = MakeLabel(d, QStringLiteral("Fixed Shade:"), cmbFixedShade);
    QGridLayout* g = fieldGrid();
    spnAzimuth->setFixedWidth(70);
    spnPitch->setFixedWidth(70);
    // Rows 1 to 3 are those of area, length and height, so these controls stand beside them from
    // column 4 on.
    g->addWidget(lblAzimuth, 1, 4);
    g->addWidget(spnAzimuth, 1, 5);
    g->addWidget(lblAzimuthUnit, 1, 6);
    g->addWidget(lblAzimuthDir, 1, 7);
    g->addWidget(lblPitch, 2, 4);
    g->addWidget(spnPitch, 2, 5);
    g->addWidget(lblPitchUnit, 2, 6);
    g->addWidget(lblFixedShade, 3, 4);
    g->addWidget(cmbFixedShade, 3, 5, 1, 3);

    // Gives the table's functions a checked reference: an element of another kind throws here
    // instead of being read through a null pointer. The functions hold copies of this lambda,
    // since they outlive the constructor.
    auto external = [](const TElement& e) -> const TElmExternalElement& {
        auto* x = dynamic_cast<const TElmExternalElement*>(&e);
        if (!x) throw InternalError("SaveDetailToOne error");
        return *x;
    };
    // The same check for the write functions, which need an element they may change.
    auto externalMut = [](TElement& e) -> TElmExternalElement& {
        auto* x = dynamic_cast<TElmExternalElement*>(&e);
        if (!x) throw InternalError("SaveDetailToOne error");
        return *x;
    };
    // The azimuth through its setter: a wall passes it on to its openings.
    Fields.Spin<int>(spnAzimuth, [external](const TElement& e) { return external(e).GetexAzimuth(); },
                     [externalMut](TElement& e, int v) { externalMut(e).SetexAzimuth(v); });
    Fields.Spin<int>(spnPitch, [external](const TElement& e) { return external(e).exPitch; },
                     [externalMut](TElement& e, int v) { externalMut(e).exPitch = v; });
    auto shadeIndex = [this, external](const TElement& e) {
        // The result is a position in the combo box, where LoadDetail puts "None" at 0 and scheme
        // i at i + 1, so the scheme at list index 2 is found at 3 when the names differ. Code -1,
        // a missing scheme list and a scheme that is not found all give 0.
        const int code = external(e).exFixedShade;
        const TBunObject* scheme = (Shadings && code != -1) ? Shadings->getByBoCode(code, true) : nullptr;
        return scheme ? cmbFixedShade->findText(ToQ(scheme->boName)) : 0;
    };
    Fields.Add({cmbFixedShade, ExitRule::None,
                [this, shadeIndex](const TElement& e) { cmbFixedShade->setCurrentIndex(shadeIndex(e)); }, {},
                [this, externalMut](TElement& e) {
                    const QString text = cmbFixedShade->currentText();
                    // Has to be the same text as the item LoadDetail adds. It is tested before the
                    // lookup, because "None" stands for code -1 and not for a scheme.
                    if (text == QStringLiteral("None")) {
                        externalMut(e).exFixedShade = -1;
                        return;
                    }
                    // Shadings is used without a test because this entry's blank function reports
                    // blank when it is null, and SaveDetail then does not call this function.
                    const TBunObject* scheme = Shadings->getByBoName(ToStd(text), true);
                    externalMut(e).exFixedShade = scheme ? scheme->boCode : -1;
                },
                [this, shadeIndex](const TElement& e) { MergeCombo(cmbFixedShade, shadeIndex(e), false); },
                [this] { return !Shadings || cmbFixedShade->currentText().isEmpty(); }});
    for (QWidget* control : {static_cast<QWidget*>(spnAzimuth), static_cast<QWidget*>(spnPitch),
                             static_cast<QWidget*>(cmbFixedShade)})
        WatchChanges(control);
    // The compass point follows every change of the azimuth, the program's writes included.
    connect(spnAzimuth, &TSpinField::textChanged, this, [this] { spnAzimuthChange(); });
    // Gives the whole chain again, so that the three external fields come between the insect
    // screens and the buttons.
    ChainTabOrder({cmbConstruction, spnArea, spnLength, spnHeight, spnOpening, chkCloseable, rbControlled,
                   rbPermanent, chkInsectScreens, spnAzimuth, spnPitch, cmbFixedShade, btnApply, btnCancel, btnHelp});
}

// The zor:: prefix is needed: without it the name would find this member itself, and the call
// would never end.
std::string TfrmExternalElement::AzimuthToCompassPoint(double value) { return zor::AzimuthToCompassPoint(value); }

void TfrmExternalElement::spnAzimuthChange() {
    const QString text = spnAzimuth->Text().trimmed();
    lblAzimuthDir->setText(text.isEmpty() ? QString() : ToQ(AzimuthToCompassPoint(text.toDouble())));
}

void TfrmExternalElement::LoadDetail(TElement* element) {
    if (!dynamic_cast<TElmExternalElement*>(element)) throw InternalError("LoadData error");
    // The list has to be filled before the base's LoadDetail runs the table, because the shade's
    // fill function looks its scheme up among these items. Later elements leave the list alone, so
    // the merged choice survives.
    if (FirstLoad) {
        cmbFixedShade->clear();
        cmbFixedShade->addItem(QStringLiteral("None"));
        if (Shadings)
            for (int i = 0; i < Shadings->GetCount(); ++i) cmbFixedShade->addItem(ToQ(Shadings->GetItem(i)->boName));
    }
    TfrmElement::LoadDetail(element);
}

void TfrmExternalElement::SaveDetail(TElement* element) {
    // Checked before anything is written. The base's fields come first in the table, so without
    // this an element of the wrong kind would already be partly changed when the azimuth's
    // function throws.
    if (!dynamic_cast<TElmExternalElement*>(element)) throw InternalError("SaveDetailToOne error");
    TfrmElement::SaveDetail(element);
}

void TfrmExternalElement::ClearDetail() {
    TfrmElement::ClearDetail();
    // The base's loading scope ended with its own ClearDetail, so the fields emptied here need
    // another.
    LoadingScope loading;
    // Also clears the compass point, because spnAzimuthChange follows the text even while loading.
    spnAzimuth->SetText(QString());
    spnPitch->SetText(QString());
    cmbFixedShade->setCurrentIndex(-1);
}

}  // namespace zor
