/*
 * Provides the parts that water fixture editors are assembled from, and the occupant list for
 * those with per-occupant figures. The add methods place labelled controls in rows of one grid and
 * connect them to dataChange; the matching load, save and clear methods carry values between those
 * controls and item_. Two lists hold the available and the assigned water sources, and names move
 * between them. TfrmWatOccupantFixture works on private copies of the occupant records: the
 * controls show and fill one copy at a time, and SaveOccupantWaters writes the copies to the
 * shared collection.
 */
#include "water/fixtureframe.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "platform/userinterface.h"
#include "water/fixturerules.h"
#include "water/watersystem.h"

namespace zor {

namespace {

// The assign and unassign arrows: a filled triangle pointing right or left.
QIcon ArrowIcon(bool right) {
    QPixmap pixmap(14, 14);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The colour is read once, when the icon is made, so a later palette change does not recolour
    // the arrow.
    painter.setBrush(QApplication::palette().color(QPalette::ButtonText));
    const QPolygonF triangle = right ? QPolygonF({QPointF(3, 1), QPointF(12, 7), QPointF(3, 13)})
                                     : QPolygonF({QPointF(11, 1), QPointF(2, 7), QPointF(11, 13)});
    painter.drawPolygon(triangle);
    return QIcon(pixmap);
}

// Runs the control's own Enter handling and stops the key there, so the frame's Enter-applies
// never sees it.
class KeepEnterFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
        // Calling event directly goes past the event filters, so this filter is not entered again
        // for the same key.
        watched->event(event);
        // The control may have left the key ignored, and Qt offers an ignored key to the parent
        // widget even when a filter has handled it.
        event->accept();
        return true;
    }
};

std::vector<std::string> ListTexts(const QListWidget* list) {
    std::vector<std::string> texts;
    for (int i = 0; i < list->count(); ++i) texts.push_back(list->item(i)->text().toStdString());
    return texts;
}

// Clearing also drops the selection and the current row, so callers read what they need from the
// list first.
void FillList(QListWidget* list, const std::vector<std::string>& texts) {
    list->clear();
    for (const std::string& t : texts) list->addItem(QString::fromStdString(t));
}

}  // namespace

TfrmWatFixture::TfrmWatFixture(QWidget* parent) : TfrmWaterDetail(parent) {
    auto* column = new QVBoxLayout(client());
    fields_ = new QGridLayout;
    // The fields are item 0 of the column and the sources item 1. The occupant frame casts this
    // layout back to QVBoxLayout and inserts its group at index 1, which puts it between the two.
    column->addLayout(fields_);

    auto* sources = new QGridLayout;
    sources->addWidget(new QLabel(QStringLiteral("Available Water Sources"), client()), 0, 0);
    sources->addWidget(new QLabel(QStringLiteral("Assigned Water Sources"), client()), 0, 2);
    lsbAvailableWaterSources = new QListWidget(client());
    lsbAvailableWaterSources->setObjectName(QStringLiteral("lsbAvailableWaterSources"));
    lsbAssignedWaterSources = new QListWidget(client());
    lsbAssignedWaterSources->setObjectName(QStringLiteral("lsbAssignedWaterSources"));
    for (QListWidget* list : {lsbAvailableWaterSources, lsbAssignedWaterSources}) {
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
        list->setFixedHeight(96);
    }
    btnAssignWaterSource = new QToolButton(client());
    btnAssignWaterSource->setObjectName(QStringLiteral("btnAssignWaterSource"));
    btnAssignWaterSource->setIcon(ArrowIcon(true));
    btnUnAssignWaterSource = new QToolButton(client());
    btnUnAssignWaterSource->setObjectName(QStringLiteral("btnUnAssignWaterSource"));
    btnUnAssignWaterSource->setIcon(ArrowIcon(false));
    auto* buttons = new QVBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnAssignWaterSource);
    buttons->addWidget(btnUnAssignWaterSource);
    buttons->addStretch(1);
    sources->addWidget(lsbAvailableWaterSources, 1, 0);
    sources->addLayout(buttons, 1, 1);
    sources->addWidget(lsbAssignedWaterSources, 1, 2);
    column->addLayout(sources);
    column->addStretch(1);

    connect(btnAssignWaterSource, &QToolButton::clicked, this, [this] { btnAssignWaterSourceClick(); });
    connect(btnUnAssignWaterSource, &QToolButton::clicked, this, [this] { btnUnAssignWaterSourceClick(); });
    connect(lsbAvailableWaterSources, &QListWidget::itemDoubleClicked, this, [this] { btnAssignWaterSourceClick(); });
    connect(lsbAssignedWaterSources, &QListWidget::itemDoubleClicked, this,
            [this] { btnUnAssignWaterSourceClick(); });
    resize(600, 440);
}

std::vector<std::string> TfrmWatFixture::DayWeekMonth() {
    return {gUseUnitNames[wafuDay], gUseUnitNames[wafuWeek], gUseUnitNames[wafuMonth]};
}

// Adds one row: label, field and, if not empty, the unit. A negative count of decimals switches
// the field to free decimals, and a read-only field is one that is disabled.
TSpinField* TfrmWatFixture::addSpin(const char* name, const QString& label, const QString& unit, double min,
                                    double max, int decimals, double step, bool readOnly) {
    const int r = nextRow();
    auto* spin = new TSpinField(client());
    spin->setObjectName(QString::fromLatin1(name));
    spin->SetModuleBehaviour(true);
    if (decimals < 0) spin->SetFreeDecimals(true);
    else spin->SetDecimals(decimals);
    spin->SetRange(min, max);
    spin->SetIncrement(step);
    spin->setEnabled(!readOnly);
    fields_->addWidget(new QLabel(label, client()), r, 0);
    fields_->addWidget(spin, r, 1);
    if (!unit.isEmpty()) fields_->addWidget(new QLabel(unit, client()), r, 2);
    connect(spin, &TSpinField::textChanged, this, [this, spin] { dataChange(spin); });
    return spin;
}

QComboBox* TfrmWatFixture::addCombo(const char* name, const QString& label, const std::vector<std::string>& entries) {
    const int r = nextRow();
    auto* combo = new QComboBox(client());
    combo->setObjectName(QString::fromLatin1(name));
    for (const std::string& e : entries) combo->addItem(QString::fromStdString(e));
    fields_->addWidget(new QLabel(label, client()), r, 0);
    fields_->addWidget(combo, r, 1);
    // Adding the first entry to an empty combo box makes it current and emits this signal, so the
    // connection waits until the list is filled.
    connect(combo, &QComboBox::currentIndexChanged, this, [this, combo] { dataChange(combo); });
    return combo;
}

TSpinField* TfrmWatFixture::addFrequency(const char* name, const char* unitName, const QString& label,
                                         const QString& unitLabel, double max, int decimals, QComboBox** unitCombo,
                                         const std::vector<std::string>& units) {
    TSpinField* spin = addSpin(name, label, QString(), 0, max, decimals, 1);
    // addSpin has already advanced the counter, so its row is row_ - 1. It was given no unit text,
    // which leaves column 2 free for the label and unit box: a field placed in row 3 leaves row_
    // at 4, and the box goes into row 3.
    const int r = row_ - 1;
    auto* unit = new QComboBox(client());
    unit->setObjectName(QString::fromLatin1(unitName));
    for (const std::string& u : units) unit->addItem(QString::fromStdString(u));
    auto* box = new QHBoxLayout;
    box->addWidget(new QLabel(unitLabel, client()));
    box->addWidget(unit);
    fields_->addLayout(box, r, 2);
    connect(unit, &QComboBox::currentIndexChanged, this, [this, unit] { dataChange(unit); });
    *unitCombo = unit;
    return spin;
}

void TfrmWatFixture::addUsedTreatment(const std::vector<std::string>& initial) {
    cmbUsedTreatment = addCombo("cmbUsedTreatment", QStringLiteral("Used Treatment"), initial);
}

void TfrmWatFixture::addLeakBox(const QString& caption, const char* rateName, const QString& unitLabel, double max) {
    const int r = nextRow();
    chkLeakingTap = new QCheckBox(caption, client());
    // The caption decides the object name, so rewording "Leaking Rose" at a caller changes the
    // name to chkLeakingTap.
    chkLeakingTap->setObjectName(caption == QStringLiteral("Leaking Rose") ? QStringLiteral("chkLeakingRose")
                                                                          : QStringLiteral("chkLeakingTap"));
    fields_->addWidget(chkLeakingTap, r, 0);
    const int rr = nextRow();
    spnLeakingTapRate = new TSpinField(client());
    spnLeakingTapRate->setObjectName(QString::fromLatin1(rateName));
    spnLeakingTapRate->SetModuleBehaviour(true);
    spnLeakingTapRate->SetFreeDecimals(true);
    spnLeakingTapRate->SetRange(0, max);
    spnLeakingTapRate->setEnabled(false);
    lblLeakRate_ = new QLabel(QStringLiteral("Rate"), client());
    lblLeakUnit_ = new QLabel(unitLabel, client());
    fields_->addWidget(lblLeakRate_, rr, 0);
    fields_->addWidget(spnLeakingTapRate, rr, 1);
    fields_->addWidget(lblLeakUnit_, rr, 2);
    connect(spnLeakingTapRate, &TSpinField::textChanged, this, [this] { dataChange(spnLeakingTapRate); });
    connect(chkLeakingTap, &QCheckBox::toggled, this, [this] { LeakBoxClicked(); });
}

void TfrmWatFixture::addRating(const StarTable* table, bool flowEntry, const QString& valueLabel,
                               const QString& unitLabel, int decimals, double max, double step) {
    // Only the pointer is kept, and RatingClicked reads the table later, so the table must outlive
    // the frame.
    starTable_ = table;
    flowEntry_ = flowEntry;
    std::vector<std::string> ratings;
    for (const auto& row : *table) ratings.push_back(row->Rating);
    cmbEfficiencyRating = addCombo("cmbEfficiencyRating", QStringLiteral("Efficiency Rating"), ratings);
    spnCorrespondingValue = addSpin("spnCorrespondingValue", valueLabel, unitLabel, 0, max, decimals, step, true);
    // activated comes from the user's choice alone. LoadRating can therefore select a rating
    // without RatingClicked replacing the stored value with the table's.
    connect(cmbEfficiencyRating, &QComboBox::activated, this, [this] { RatingClicked(); });
    if (flowEntry) {
        KeepEnter(spnCorrespondingValue);
        // Only an entry below the minimum gets this message. RatingClicked raises the minimum to
        // the table's MaxStarRatedValue for 0 star, so a lower entry falls among the values that
        // have a star rating.
        connect(spnCorrespondingValue, &TSpinField::invalidEntry, this, [this](double value) {
            if (value < spnCorrespondingValue->MinValue())
                UI().MessageDlg("", "Use Star Rating since the flow rate entered falls within the rating system.",
                                MsgDlgType::Information, mbOK);
        });
    }
}

// MatchFixedString ignores case. Text that is not in the list gives -1, which clears the
// selection.
void TfrmWatFixture::SelectText(QComboBox* combo, const std::string& text) {
    combo->setCurrentIndex(combo->findText(QString::fromStdString(text), Qt::MatchFixedString));
}

// The caller of addFrequency chooses which units are offered, so the enum value cannot serve as an
// index; the entry is looked up among the texts in this box.
void TfrmWatFixture::SelectUnit(QComboBox* combo, TWAUseUnit unit) {
    std::vector<std::string> offered;
    for (int i = 0; i < combo->count(); ++i) offered.push_back(combo->itemText(i).toStdString());
    combo->setCurrentIndex(UseUnitEntry(offered, unit));
}

TWAUseUnit TfrmWatFixture::UnitOf(const QComboBox* combo, TWAUseUnit stored) {
    return UseUnitOfEntry(combo->currentText().toStdString(), combo->currentIndex() >= 0, stored);
}

// Collects the widgets that share the control's grid row. A box nested in a cell is opened one
// level deep: for a frequency field the result is its label, the field, the unit label and the
// unit box. A control that is not placed directly in the grid gives an empty list.
std::vector<QWidget*> TfrmWatFixture::RowWidgets(QGridLayout* grid, QWidget* control) {
    std::vector<QWidget*> widgets;
    const int index = grid->indexOf(control);
    if (index < 0) return widgets;
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(index, &row, &column, &rows, &columns);
    for (int c = 0; c < grid->columnCount(); ++c) {
        QLayoutItem* cell = grid->itemAtPosition(row, c);
        if (!cell) continue;
        if (cell->widget()) widgets.push_back(cell->widget());
        else if (QLayout* box = cell->layout())
            for (int i = 0; i < box->count(); ++i)
                if (box->itemAt(i)->widget()) widgets.push_back(box->itemAt(i)->widget());
    }
    return widgets;
}

void TfrmWatFixture::KeepEnter(QWidget* control) { control->installEventFilter(new KeepEnterFilter(control)); }

void TfrmWatFixture::SetAvailableSources(const std::vector<std::string>& names) {
    FillList(lsbAvailableWaterSources, names);
}

void TfrmWatFixture::SetUsedTreatments(const std::vector<std::string>& names) {
    if (!cmbUsedTreatment) return;
    cmbUsedTreatment->clear();
    for (const std::string& n : names) cmbUsedTreatment->addItem(QString::fromStdString(n));
    cmbUsedTreatment->setCurrentIndex(names.empty() ? -1 : 0);
}

void TfrmWatFixture::updateUnassign() { btnUnAssignWaterSource->setEnabled(lsbAssignedWaterSources->count() > 1); }

void TfrmWatFixture::LoadSources() {
    FillList(lsbAssignedWaterSources, AssignedSourceNames(item_ ? item_->waWaterSource : std::vector<std::string>{}));
    updateUnassign();
}

void TfrmWatFixture::SaveSources() { item_->waWaterSource = StoredSourceNames(ListTexts(lsbAssignedWaterSources)); }

// Both lists are read in full before either is refilled, because refilling deletes the entries.
// With A, B and C available, B selected and D assigned, D and B go to OrderSourceNames while A and
// C stay available.
void TfrmWatFixture::btnAssignWaterSourceClick() {
    std::vector<std::string> assigned = ListTexts(lsbAssignedWaterSources), available;
    for (int i = 0; i < lsbAvailableWaterSources->count(); ++i) {
        QListWidgetItem* entry = lsbAvailableWaterSources->item(i);
        (entry->isSelected() ? assigned : available).push_back(entry->text().toStdString());
    }
    FillList(lsbAssignedWaterSources, OrderSourceNames(assigned));
    FillList(lsbAvailableWaterSources, available);
    if (lsbAvailableWaterSources->currentRow() < 0 && lsbAvailableWaterSources->count() == 1)
        lsbAvailableWaterSources->setCurrentRow(0);
    updateUnassign();
    DataChanged(btnAssignWaterSource);
}

// The reverse move, with one more rule: a selected source that SourceMayBeUnassigned refuses stays
// assigned. Here the available names are the ones put in order, while the assigned ones keep
// theirs.
void TfrmWatFixture::btnUnAssignWaterSourceClick() {
    std::vector<std::string> assigned, available = ListTexts(lsbAvailableWaterSources);
    for (int i = 0; i < lsbAssignedWaterSources->count(); ++i) {
        QListWidgetItem* entry = lsbAssignedWaterSources->item(i);
        const std::string name = entry->text().toStdString();
        (entry->isSelected() && SourceMayBeUnassigned(name) ? available : assigned).push_back(name);
    }
    FillList(lsbAssignedWaterSources, assigned);
    FillList(lsbAvailableWaterSources, OrderSourceNames(available));
    if (lsbAssignedWaterSources->currentRow() < 0 && lsbAssignedWaterSources->count() == 1)
        lsbAssignedWaterSources->setCurrentRow(0);
    updateUnassign();
    DataChanged(btnUnAssignWaterSource);
}

// Picks the second entry of the treatment list, or nothing when the list has fewer than two.
void TfrmWatFixture::ClearTreatment() {
    if (cmbUsedTreatment) cmbUsedTreatment->setCurrentIndex(cmbUsedTreatment->count() >= 2 ? 1 : -1);
}

void TfrmWatFixture::LoadTreatment() {
    // The cast to an unsigned type turns a negative value into a huge one, so the one size check
    // covers both ends.
    const auto t = static_cast<std::size_t>(item_->waWaterUsedTreatment);
    if (cmbUsedTreatment) SelectText(cmbUsedTreatment, t < gWaterTreatmentNames.size() ? gWaterTreatmentNames[t] : "");
}

void TfrmWatFixture::SaveTreatment() {
    if (cmbUsedTreatment && cmbUsedTreatment->currentIndex() >= 0)
        item_->waWaterUsedTreatment = TreatmentFromText(cmbUsedTreatment->currentText().toStdString());
}

// Shows the rate row only while the box is ticked and resets the rate, to 10 when ticked and to 0
// when not.
void TfrmWatFixture::LeakBoxClicked() {
    const bool on = chkLeakingTap->isChecked();
    lblLeakRate_->setVisible(on);
    spnLeakingTapRate->setVisible(on);
    lblLeakUnit_->setVisible(on);
    spnLeakingTapRate->SetValue(on ? 10 : 0);
}

// setChecked emits toggled only when the state changes, so the direct call makes sure the rate row
// is hidden and zero even if the box was already clear.
void TfrmWatFixture::ClearLeak() {
    chkLeakingTap->setChecked(false);
    LeakBoxClicked();
}

// The rate is set last because LeakBoxClicked overwrites it: a stored 3.5 ticks the box, which
// puts 10 in the field, and the final line brings back 3.5.
void TfrmWatFixture::LoadLeak(float rate) {
    chkLeakingTap->setChecked(rate > 0);
    LeakBoxClicked();
    spnLeakingTapRate->SetValue(rate);
}

// Fills the value from the star table for the rating picked. For 0 star in a frame with flow entry
// the field also opens for typing, with the table's MaxStarRatedValue as its minimum.
void TfrmWatFixture::RatingClicked() {
    const QString text = cmbEfficiencyRating->currentIndex() >= 0 ? cmbEfficiencyRating->currentText() : QString();
    const bool zeroStar = flowEntry_ && text.compare(QStringLiteral("0 star"), Qt::CaseInsensitive) == 0;
    spnCorrespondingValue->setEnabled(zeroStar);
    if (zeroStar) spnCorrespondingValue->SetRange(MaxStarRatedValue(*starTable_), spnCorrespondingValue->MaxValue());
    spnCorrespondingValue->SetValue(StarRatedValue(*starTable_, text.toStdString()));
}

// Shows the value passed in rather than the table's, so a flow typed for 0 star comes back as
// entered. A rating that is not in the list selects nothing, shows 0 and leaves the field closed.
void TfrmWatFixture::LoadRating(const std::string& rating, float value) {
    SelectText(cmbEfficiencyRating, rating);
    spnCorrespondingValue->SetValue(cmbEfficiencyRating->currentIndex() >= 0 ? value : 0);
    spnCorrespondingValue->setEnabled(flowEntry_ && cmbEfficiencyRating->currentIndex() >= 0 &&
                                      cmbEfficiencyRating->currentText().compare(QStringLiteral("0 star"),
                                                                                 Qt::CaseInsensitive) == 0);
}

void TfrmWatFixture::SaveRating(std::string& rating) const {
    if (cmbEfficiencyRating->currentIndex() >= 0) rating = cmbEfficiencyRating->currentText().toStdString();
}

// ---- the per-occupant sub-editor ----

TfrmWatOccupantFixture::TfrmWatOccupantFixture(QWidget* parent) : TfrmWatFixture(parent) {
    grpOccupantWaters = new QGroupBox(QStringLiteral("Occupant Water Use"), client());
    grpOccupantWaters->setObjectName(QStringLiteral("grpOccupantWaters"));
    auto* row = new QHBoxLayout(grpOccupantWaters);
    lsbOccupantWaters = new QListWidget(grpOccupantWaters);
    lsbOccupantWaters->setObjectName(QStringLiteral("lsbOccupantWaters"));
    lsbOccupantWaters->setFixedWidth(180);
    lsbOccupantWaters->setFixedHeight(110);
    KeepEnter(lsbOccupantWaters);
    occupantFields_ = new QGridLayout;
    row->addWidget(lsbOccupantWaters);
    row->addLayout(occupantFields_, 1);
    static_cast<QVBoxLayout*>(client()->layout())->insertWidget(1, grpOccupantWaters);
    connect(lsbOccupantWaters, &QListWidget::currentRowChanged, this, [this] { lsbOccupantWatersClick(); });
    resize(600, 600);
}

TfrmWatOccupantFixture::~TfrmWatOccupantFixture() {
    // The list widget is a child and outlives this class's members, copies_ among them. With its
    // signals blocked, its destruction cannot call lsbOccupantWatersClick on freed copies.
    current_ = nullptr;
    lsbOccupantWaters->blockSignals(true);
}

TSpinField* TfrmWatOccupantFixture::addOccupantFrequency(const char* name, const char* unitName, const QString& label,
                                                         double max, int decimals, QComboBox** unitCombo) {
    TSpinField* spin = addOccupantSpin(name, label, QString(), max, decimals);
    auto* unit = new QComboBox(grpOccupantWaters);
    unit->setObjectName(QString::fromLatin1(unitName));
    for (const std::string& u : DayWeekMonth()) unit->addItem(QString::fromStdString(u));
    auto* box = new QHBoxLayout;
    box->addWidget(new QLabel(QStringLiteral("Times /"), grpOccupantWaters));
    box->addWidget(unit);
    occupantFields_->addLayout(box, occupantRow_ - 1, 2);
    connect(unit, &QComboBox::currentIndexChanged, this, [this, unit] {
        if (!showing_) occupantDataChange(unit);
    });
    *unitCombo = unit;
    return spin;
}

TSpinField* TfrmWatOccupantFixture::addOccupantSpin(const char* name, const QString& label, const QString& unit,
                                                    double max, int decimals) {
    const int r = occupantRow_++;
    auto* spin = new TSpinField(grpOccupantWaters);
    spin->setObjectName(QString::fromLatin1(name));
    spin->SetModuleBehaviour(true);
    if (decimals < 0) spin->SetFreeDecimals(true);
    else spin->SetDecimals(decimals);
    spin->SetRange(0, max);
    spin->SetIncrement(1);
    occupantFields_->addWidget(new QLabel(label, grpOccupantWaters), r, 0);
    occupantFields_->addWidget(spin, r, 1);
    if (!unit.isEmpty()) occupantFields_->addWidget(new QLabel(unit, grpOccupantWaters), r, 2);
    connect(spin, &TSpinField::textChanged, this, [this, spin] {
        if (!showing_) occupantDataChange(spin);
    });
    occupantSpins_.push_back(spin);
    return spin;
}

// An edit goes no further than the current working copy, and there only if StoresOnChange agrees;
// the shared records change in SaveOccupantWaters.
void TfrmWatOccupantFixture::occupantDataChange(QObject* sender) {
    if (StoresOnChange()) StoreOccupantWater(current_);
    DataChanged(sender);
}

void TfrmWatOccupantFixture::SetOccupants(TWatOccupants* occupants) {
    occupants_ = occupants;
    RefreshOccupantUses();
}

std::vector<TWatOccupantWater*> TfrmWatOccupantFixture::workingCopies() const {
    std::vector<TWatOccupantWater*> copies;
    for (const auto& c : copies_) copies.push_back(c.get());
    return copies;
}

// The row signal is blocked and current_ is reset before the copies are freed, so it is not left
// pointing at a deleted one.
void TfrmWatOccupantFixture::ClearOccupantWaters() {
    const QSignalBlocker quiet(lsbOccupantWaters);
    lsbOccupantWaters->clear();
    current_ = nullptr;
    copies_.clear();
}

// RefreshOccupantUses selects the first row with signals blocked, so the controls have to be
// filled by the explicit call; with no record they show the defaults.
void TfrmWatOccupantFixture::ReloadOccupantWaters() {
    ClearOccupantWaters();
    RefreshOccupantUses();
    ShowOccupantWater(current_);
}

// The controls go into the current copy first, or its latest edits could be missing from what is
// then saved.
void TfrmWatOccupantFixture::SaveCurrentAndOccupantWaters() {
    StoreOccupantWater(current_);
    SaveOccupantWaters();
}

// Rebuilds the list and its working copies. For an existing item the copies come from the records
// that carry its code; without an item there is a blank record for each occupant.
void TfrmWatOccupantFixture::RefreshOccupantUses() {
    {
        const QSignalBlocker quiet(lsbOccupantWaters);
        lsbOccupantWaters->clear();
    }
    if (!OccupantWaters) {
        copies_.clear();
        return;
    }
    // The copies of the old lines go once the new ones are listed.
    std::vector<std::unique_ptr<TWatOccupantWater>> old = std::move(copies_);
    copies_.clear();
    current_ = nullptr;
    const QSignalBlocker quiet(lsbOccupantWaters);
    if (item_) {
        for (int i = 0; i < OccupantWaters->GetCount(); ++i) {
            TWatOccupantWater* record = OccupantWaters->GetItem(i);
            if (record->owWaterEntityBOCode != item_->boCode) continue;
            std::unique_ptr<TWatOccupantWater> copy = NewRecord();
            // A record whose exact type differs from what NewRecord makes is skipped, even if it
            // carries the item's code.
            if (typeid(*copy) != typeid(*record)) continue;
            copy->CopyFrom(*record, false);
            lsbOccupantWaters->addItem(QString::fromStdString(record->GetOccupantName()));
            // An entry and its copy are added together, so list row i stands for copies_[i], which
            // lsbOccupantWatersClick relies on.
            copies_.push_back(std::move(copy));
        }
    } else if (occupants_) {
        for (int i = 0; i < occupants_->GetCount(); ++i) {
            TWatOccupant* occupant = occupants_->GetItem(i);
            std::unique_ptr<TWatOccupantWater> copy = NewRecord();
            copy->owOccupantBOCode = occupant->boCode;
            lsbOccupantWaters->addItem(QString::fromStdString(occupant->ocFullName));
            copies_.push_back(std::move(copy));
        }
    }
    if (!copies_.empty()) {
        current_ = copies_.front().get();
        lsbOccupantWaters->setCurrentRow(0);
    }
}

void TfrmWatOccupantFixture::lsbOccupantWatersClick() {
    const int row = lsbOccupantWaters->currentRow();
    current_ = row >= 0 && row < static_cast<int>(copies_.size()) ? copies_[static_cast<std::size_t>(row)].get() : nullptr;
    ShowOccupantWater(current_);
}

void TfrmWatOccupantFixture::ShowOccupantWater(TWatOccupantWater* record) {
    // Showing a record writes nothing back and reports no change.
    showing_ = true;
    std::vector<QSignalBlocker> quiet;
    // The spin fields are silenced outright; the unit boxes still emit, and their handlers check
    // showing_ instead.
    for (TSpinField* spin : occupantSpins_) quiet.emplace_back(spin);
    if (record) ShowRecord(*record);
    else SetOccupantDefaults();
    showing_ = false;
}

// Null is allowed, so callers can pass current_ without a test when the list is empty.
void TfrmWatOccupantFixture::StoreOccupantWater(TWatOccupantWater* record) const {
    if (record) StoreRecord(*record);
}

// Each copy is written to every record with the same fixture code, occupant code and exact type. A
// copy without such a record writes nothing, as no records are added here. Without an item, the
// case in which the blank records are made, the method returns at once.
void TfrmWatOccupantFixture::SaveOccupantWaters() {
    if (!OccupantWaters || !item_) return;
    for (const auto& copy : copies_)
        for (int i = 0; i < OccupantWaters->GetCount(); ++i) {
            TWatOccupantWater* record = OccupantWaters->GetItem(i);
            if (record->owWaterEntityBOCode == item_->boCode && record->owOccupantBOCode == copy->owOccupantBOCode &&
                typeid(*record) == typeid(*copy))
                WriteUses(*copy, *record);
        }
}

}  // namespace zor
