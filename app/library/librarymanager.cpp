/*
 * Lets the user move constructions between a library file and the project's variation, and pick or
 * create the library in use. TfrmLibraryEnhanced holds the widgets and leaves the rules to its
 * LibraryManager: handlers collect the selection, call the manager, then rebuild the list or tree
 * from its answers. A change of type or library goes through refresh, which resets both sides. The
 * tree nodes carry raw construction pointers owned elsewhere, so the tree has to be rebuilt
 * whenever the library's items change. TfrmLibrarySelector is the smaller dialog that offers
 * window and roof window libraries by name.
 */
#include "library/librarymanager.h"

#include "common/controls.h"

#include <QContextMenuEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "platform/helpcontexts.h"
#include "building/designvariation.h"
#include "common/look.h"
#include "common/zorbase.h"
#include "constructions/glazedconstruction.h"
#include "platform/helprouter.h"
#include "platform/dialogrunner.h"
#include "platform/errors.h"
#include "platform/filechooser.h"
#include "platform/paths.h"
#include "platform/toolkit.h"

namespace zor {

namespace {

constexpr int kLibraryManagerHelp = helpcontext::LibraryManager;

// The selected rows of a list that is not the focused one keep this background.
const QColor kInactiveSelection(211, 208, 199);

// Adds steps + 1 entries, both ends included: 10 steps of 0.1 give 11 entries from 0 to 1. Each
// value is computed from i, so rounding errors do not add up along the list.
void FillRange(QComboBox* box, int steps, double step) {
    for (int i = 0; i <= steps; ++i) box->addItem(ToQ(FloatToStrDec1(i * step)));
}

// Reads the number back from the text shown, so the filter compares with what the user sees and
// not with the raw product of index and step.
float ComboValue(const QComboBox* box) {
    return static_cast<float>(TextToFloat(box->currentText().toStdString()));
}

QLineEdit* ReadOnlyField(QWidget* parent, const QString& name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    edit->setFixedWidth(60);
    SuppressContextMenu(edit);
    return edit;
}

// A row of the value panel: caption, field and unit.
void AddValueRow(QGridLayout* grid, int row, const QString& caption, QLineEdit* field, const QString& unit = {}) {
    grid->addWidget(new QLabel(caption), row, 0);
    grid->addWidget(field, row, 1);
    if (!unit.isEmpty()) grid->addWidget(new QLabel(unit), row, 2);
}

// Recurses depth first and keeps the order of the nodes; a null parent puts a node at the top
// level of the tree.
void AddTreeNodes(QTreeWidgetItem* parent, QTreeWidget* tree, const std::vector<LibraryTreeNode>& nodes) {
    for (const LibraryTreeNode& node : nodes) {
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
        item->setText(0, ToQ(node.Text));
        // The pointer travels as an integer and ItemOf turns it back. The node does not own the
        // construction, and a node without one stores zero, which reads back as null.
        item->setData(0, Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(node.Item)));
        AddTreeNodes(item, tree, node.Children);
    }
}

}  // namespace

// ---- The library selector ----

TfrmLibrarySelector::TfrmLibrarySelector(QWidget* owner, std::string Folder, std::string HistoryFile,
                                         std::string Extension)
    : TfrmZorBaseDlg(owner),
      folder_(std::move(Folder)),
      historyFile_(std::move(HistoryFile)),
      extension_(std::move(Extension)) {
    setObjectName(QStringLiteral("frmLibrarySelector"));
    SetCaption(QStringLiteral("Library Selector"));
    lsbAvailable = new QListWidget(body());
    lsbAvailable->setObjectName(QStringLiteral("lsbAvailable"));
    auto* layout = new QVBoxLayout(body());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lsbAvailable);
    // A double click presses the OK button instead of closing the dialog itself, so the choice is
    // stored by the same handler.
    connect(lsbAvailable, &QListWidget::itemDoubleClicked, this, [this] { btnOk->click(); });
    setTabOrder(lsbAvailable, btnOk);
    setTabOrder(btnOk, btnCancel);
    CentreOnScreen(this);
}

void TfrmLibrarySelector::FillList() {
    lsbAvailable->clear();
    for (const std::string& name : LibrarySelectorEntries(folder_, historyFile_, extension_, excluded_))
        lsbAvailable->addItem(ToQ(name));
}

// The list is filled here and not in the constructor because the caller sets the exclusions
// between construction and showing. Filling it before the base handler means the dialog appears
// with its entries in place.
void TfrmLibrarySelector::showEvent(QShowEvent* event) {
    FillList();
    TfrmZorBaseDlg::showEvent(event);
}

// A row can be current without being selected, so both are checked. With no selected row chosen_
// is left alone, and the caller treats an empty name as no choice.
void TfrmLibrarySelector::btnOkClick() {
    if (const QListWidgetItem* item = lsbAvailable->currentItem(); item && item->isSelected())
        chosen_ = item->text().toStdString();
}

// ---- The library manager ----

TfrmLibraryEnhanced::TfrmLibraryEnhanced(QWidget* owner, TDesignVariation& Variation, TConstructionType LibraryType)
    : TfrmZorBaseDlg(owner), manager_(std::make_unique<LibraryManager>(Variation)) {
    setObjectName(QStringLiteral("frmLibraryEnhanced"));
    SetCaption(QStringLiteral("Library Manager"));
    resize(896, 636);
    setMinimumSize(680, 500);

    // Top: the type and the library file.
    auto* pnlTop = new QWidget(body());
    cboLibType = new QComboBox(pnlTop);
    cboLibType->setObjectName(QStringLiteral("cboLibType"));
    cboLibType->setToolTip(QStringLiteral("Select a Library.  (saves current data before changing)"));
    // The position in this box is the TConstructionType value: the constructor sets the index from
    // the type and cboLibTypeChange casts it back. The names must therefore stay in the order of
    // the enumeration.
    for (const char* name : gConstructionTypeNames) cboLibType->addItem(QString::fromLatin1(name));
    btnChangeLibrary = new QPushButton(QStringLiteral("Change Library..."), pnlTop);
    btnChangeLibrary->setObjectName(QStringLiteral("btnChangeLibrary"));
    btnNewLibrary = new QPushButton(QStringLiteral("New Library..."), pnlTop);
    btnNewLibrary->setObjectName(QStringLiteral("btnNewLibrary"));
    auto* top = new QHBoxLayout(pnlTop);
    top->addWidget(new QLabel(QStringLiteral("Select Library Type:")));
    top->addWidget(cboLibType);
    top->addSpacing(12);
    top->addWidget(btnChangeLibrary);
    top->addWidget(btnNewLibrary);
    top->addStretch(1);

    // The library group: the tree and, for windows and roof windows, the NFRC filter.
    grpLibrary = new QGroupBox(body());
    grpLibrary->setObjectName(QStringLiteral("grpLibrary"));
    treeLibrary = new QTreeWidget(grpLibrary);
    treeLibrary->setObjectName(QStringLiteral("treeLibrary"));
    treeLibrary->setHeaderHidden(true);
    treeLibrary->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // With this policy a right click only emits customContextMenuRequested, so the handler
    // connected below can decide whether a menu appears at all.
    treeLibrary->setContextMenuPolicy(Qt::CustomContextMenu);
    TVLibraryPopupMenu = new QMenu(treeLibrary);
    TVDeleteLib = TVLibraryPopupMenu->addAction(QStringLiteral("Delete"));
    pnlFilter = new QWidget(grpLibrary);
    pnlFilter->setObjectName(QStringLiteral("pnlFilter"));
    cboSystemUmin = new QComboBox(pnlFilter);
    cboSystemUmin->setObjectName(QStringLiteral("cboSystemUmin"));
    cboSystemUmax = new QComboBox(pnlFilter);
    cboSystemUmax->setObjectName(QStringLiteral("cboSystemUmax"));
    cboSolatHeatGainMin = new QComboBox(pnlFilter);
    cboSolatHeatGainMin->setObjectName(QStringLiteral("cboSolatHeatGainMin"));
    cboSolatHeatGainMax = new QComboBox(pnlFilter);
    cboSolatHeatGainMax->setObjectName(QStringLiteral("cboSolatHeatGainMax"));
    // The U-value boxes run from 0 to 10 in 101 entries, the heat gain boxes from 0 to 1 in 11.
    // Changing a range needs no change in setFullFilterRanges, which takes the last entry whatever
    // it is.
    for (QComboBox* box : {cboSystemUmin, cboSystemUmax}) FillRange(box, 100, 0.1);
    for (QComboBox* box : {cboSolatHeatGainMin, cboSolatHeatGainMax}) FillRange(box, 10, 0.1);
    auto* filter = new QGridLayout(pnlFilter);
    filter->setContentsMargins(0, 4, 0, 0);
    filter->addWidget(new QLabel(QStringLiteral("System U-Value (NFRC)")), 0, 0, 1, 4);
    filter->addWidget(new QLabel(QStringLiteral("Min:")), 1, 0);
    filter->addWidget(cboSystemUmin, 1, 1);
    filter->addWidget(new QLabel(QStringLiteral("Max:")), 1, 2);
    filter->addWidget(cboSystemUmax, 1, 3);
    filter->addWidget(new QLabel(QStringLiteral("System Solar Heat Gain Coefficient (NFRC)")), 2, 0, 1, 4);
    filter->addWidget(new QLabel(QStringLiteral("Min:")), 3, 0);
    filter->addWidget(cboSolatHeatGainMin, 3, 1);
    filter->addWidget(new QLabel(QStringLiteral("Max:")), 3, 2);
    filter->addWidget(cboSolatHeatGainMax, 3, 3);
    auto* library = new QVBoxLayout(grpLibrary);
    library->addWidget(treeLibrary, 1);
    library->addWidget(pnlFilter);

    // Between the groups: Load and Save.
    auto* pnlMiddle = new QWidget(body());
    LoadBtn = new QPushButton(QStringLiteral("Load"), pnlMiddle);
    LoadBtn->setObjectName(QStringLiteral("LoadBtn"));
    LoadBtn->setToolTip(QStringLiteral("Load selected Library items into Project"));
    SaveBtn = new QPushButton(QStringLiteral("Save"), pnlMiddle);
    SaveBtn->setObjectName(QStringLiteral("SaveBtn"));
    SaveBtn->setToolTip(QStringLiteral("Save new/modified items in Library"));
    auto* middle = new QVBoxLayout(pnlMiddle);
    middle->addStretch(1);
    middle->addWidget(LoadBtn);
    middle->addWidget(SaveBtn);
    middle->addStretch(1);

    // The project group: the variation's constructions and, for windows and roof windows, their values.
    grpProject = new QGroupBox(body());
    grpProject->setObjectName(QStringLiteral("grpProject"));
    lbProject = new QListWidget(grpProject);
    lbProject->setObjectName(QStringLiteral("lbProject"));
    lbProject->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lbProject->setToolTip(QStringLiteral("Selected items, right click to remove them"));
    lbProject->setContextMenuPolicy(Qt::CustomContextMenu);
    // Two filters are needed because Qt delivers focus and key events to the list itself but mouse
    // presses to its viewport; eventFilter tells them apart by the watched object.
    lbProject->installEventFilter(this);
    lbProject->viewport()->installEventFilter(this);
    ProjectPopupMenu = new QMenu(lbProject);
    Delete = ProjectPopupMenu->addAction(QStringLiteral("Delete"));
    pnlWindowData = new QWidget(grpProject);
    pnlWindowData->setObjectName(QStringLiteral("pnlWindowData"));
    auto* grpSystem = new QGroupBox(QStringLiteral("System (NFRC values)"), pnlWindowData);
    edtSystemU = ReadOnlyField(grpSystem, QStringLiteral("edtSystemU"));
    edtSystemSHGC = ReadOnlyField(grpSystem, QStringLiteral("edtSystemSHGC"));
    auto* system = new QGridLayout(grpSystem);
    AddValueRow(system, 0, QStringLiteral("U-value:"), edtSystemU, QStringLiteral("W/m².K"));
    AddValueRow(system, 1, QStringLiteral("SHGC:"), edtSystemSHGC);
    grpGlass = new QGroupBox(QStringLiteral("Glass (NFRC values)"), pnlWindowData);
    grpGlass->setObjectName(QStringLiteral("grpGlass"));
    edtGlassU = ReadOnlyField(grpGlass, QStringLiteral("edtGlassU"));
    edtGlassSHGC = ReadOnlyField(grpGlass, QStringLiteral("edtGlassSHGC"));
    edtShadingCoefficient = ReadOnlyField(grpGlass, QStringLiteral("edtShadingCoefficient"));
    edtVisibleTrans = ReadOnlyField(grpGlass, QStringLiteral("edtVisibleTrans"));
    edtUVTrans = ReadOnlyField(grpGlass, QStringLiteral("edtUVTrans"));
    auto* glass = new QGridLayout(grpGlass);
    AddValueRow(glass, 0, QStringLiteral("U-value:"), edtGlassU, QStringLiteral("W/m².K"));
    AddValueRow(glass, 1, QStringLiteral("SHGC:"), edtGlassSHGC);
    AddValueRow(glass, 2, QStringLiteral("Shad. Coeff.:"), edtShadingCoefficient);
    AddValueRow(glass, 3, QStringLiteral("Visible trans.:"), edtVisibleTrans);
    AddValueRow(glass, 4, QStringLiteral("UV trans.:"), edtUVTrans);
    grpFrame = new QGroupBox(QStringLiteral("Frame (NFRC values)"), pnlWindowData);
    grpFrame->setObjectName(QStringLiteral("grpFrame"));
    edtFrameU = ReadOnlyField(grpFrame, QStringLiteral("edtFrameU"));
    edtFrameArea = ReadOnlyField(grpFrame, QStringLiteral("edtFrameArea"));
    auto* frame = new QGridLayout(grpFrame);
    AddValueRow(frame, 0, QStringLiteral("U-value:"), edtFrameU, QStringLiteral("W/m².K"));
    AddValueRow(frame, 1, QStringLiteral("Frame area:"), edtFrameArea, QStringLiteral("%"));
    auto* values = new QVBoxLayout(pnlWindowData);
    values->setContentsMargins(0, 0, 0, 0);
    values->addWidget(grpSystem);
    values->addWidget(grpGlass);
    values->addWidget(grpFrame);
    values->addStretch(1);
    auto* project = new QHBoxLayout(grpProject);
    project->addWidget(lbProject, 1);
    project->addWidget(pnlWindowData);

    auto* groups = new QHBoxLayout;
    groups->addWidget(grpLibrary, 1);
    groups->addWidget(pnlMiddle);
    groups->addWidget(grpProject, 1);
    auto* layout = new QVBoxLayout(body());
    layout->addWidget(pnlTop);
    layout->addLayout(groups, 1);

    // Bottom: "&Close" closes with OK; Escape still cancels through the hidden Cancel button.
    btnOk->setText(QStringLiteral("&Close"));
    btnCancel->hide();
    btnHelp = new QPushButton(QStringLiteral("&Help"), pnlButtons);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    // A push button in a dialog is an auto-default button unless told otherwise, and Enter would
    // then open the help while this button has the focus.
    btnHelp->setAutoDefault(false);
    btnHelp->setGeometry(btnCancel->geometry());

    const std::vector<QWidget*> order = {cboLibType, btnChangeLibrary, btnNewLibrary, treeLibrary,
                                         cboSystemUmin, cboSystemUmax, cboSolatHeatGainMin, cboSolatHeatGainMax,
                                         LoadBtn, SaveBtn, lbProject, edtSystemU, edtSystemSHGC, edtGlassU,
                                         edtGlassSHGC, edtShadingCoefficient, edtVisibleTrans, edtUVTrans,
                                         edtFrameU, edtFrameArea, btnOk, btnHelp};
    // Links the widgets pair by pair, each call putting the second widget after the first. The
    // pairs must run from front to back for the chain to hold, and a new input field needs its
    // place in the list above.
    for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);

    // The activated signal comes only from a choice by the user, not from setCurrentIndex. That is
    // why the constructor calls cboLibTypeChange itself, and why resetting the filter boxes does
    // not rebuild the tree.
    connect(cboLibType, &QComboBox::activated, this, [this] { cboLibTypeChange(); });
    connect(btnChangeLibrary, &QPushButton::clicked, this, [this] { btnChangeLibraryClick(); });
    connect(btnNewLibrary, &QPushButton::clicked, this, [this] { btnNewLibraryClick(); });
    connect(LoadBtn, &QPushButton::clicked, this, [this] { LoadBtnClick(); });
    connect(SaveBtn, &QPushButton::clicked, this, [this] { SaveBtnClick(); });
    connect(Delete, &QAction::triggered, this, [this] { DeleteClick(); });
    connect(TVDeleteLib, &QAction::triggered, this, [this] { TVDeleteLibClick(); });
    for (QComboBox* box : {cboSystemUmin, cboSystemUmax, cboSolatHeatGainMin, cboSolatHeatGainMax})
        connect(box, &QComboBox::activated, this, [this] { FillLibraryTree(); });
    connect(treeLibrary, &QTreeWidget::itemClicked, this, [this] { treeLibraryClick(); });
    connect(treeLibrary, &QTreeWidget::itemDoubleClicked, this, [this] { treeLibraryDblClick(); });
    connect(treeLibrary, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // Makes the node under the pointer current first, because both the check for offering
        // Delete and the deletion itself work on the current item.
        if (QTreeWidgetItem* node = treeLibrary->itemAt(at)) treeLibrary->setCurrentItem(node);
        TVDeleteLib->setVisible(LibraryDeleteOffered());
        if (LibraryDeleteOffered()) TVLibraryPopupMenu->popup(treeLibrary->viewport()->mapToGlobal(at));
    });
    connect(lbProject, &QListWidget::itemClicked, this, [this] { lbProjectClick(); });
    connect(lbProject, &QListWidget::itemDoubleClicked, this, [this] { lbProjectDblClick(); });
    connect(lbProject, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        setLibraryListActive(true);
        Delete->setVisible(ProjectDeleteOffered());
        if (ProjectDeleteOffered()) ProjectPopupMenu->popup(lbProject->viewport()->mapToGlobal(at));
    });
    connect(btnHelp, &QPushButton::clicked, this, [] { Help().Help({HelpCommand::Context, kLibraryManagerHelp, {}}); });

    // The ranges must be opened before the first fill of the tree. A combo box that has just been
    // filled stands on its first entry, so both maximum boxes would otherwise read 0 and the
    // filter would run from 0 to 0.
    setFullFilterRanges();
    setLibraryListActive(false);
    pnlWindowData->setEnabled(false);
    cboLibType->setCurrentIndex(LibraryType);
    cboLibTypeChange();
    setFullFilterRanges();
    CentreOnScreen(this);
}

TfrmLibraryEnhanced::~TfrmLibraryEnhanced() = default;

void TfrmLibraryEnhanced::setFullFilterRanges() {
    cboSystemUmin->setCurrentIndex(0);
    cboSystemUmax->setCurrentIndex(cboSystemUmax->count() - 1);
    cboSolatHeatGainMin->setCurrentIndex(0);
    cboSolatHeatGainMax->setCurrentIndex(cboSolatHeatGainMax->count() - 1);
}

// The manager must know the new type before refresh runs, since the captions, the names, the Save
// state and the tree are all asked from it.
void TfrmLibraryEnhanced::cboLibTypeChange() {
    manager_->SelectType(static_cast<TConstructionType>(cboLibType->currentIndex()));
    refresh();
}

// Brings every part that depends on the type or the library into line with the manager. Both lists
// are rebuilt and lose their selection, so the value panel is disabled until a construction is
// clicked again.
void TfrmLibraryEnhanced::refresh() {
    const bool nfrc = manager_->TypeInfo().Nfrc;
    SaveBtn->setEnabled(manager_->CanSave());
    pnlFilter->setVisible(nfrc);
    pnlWindowData->setVisible(nfrc);
    pnlWindowData->setEnabled(false);
    grpLibrary->setTitle(ToQ(manager_->LibraryCaption()));
    fillProjectList();
    FillLibraryTree();
}

void TfrmLibraryEnhanced::fillProjectList() {
    lbProject->clear();
    for (const std::string& name : manager_->ProjectNames()) lbProject->addItem(ToQ(name));
    grpProject->setTitle(ToQ(manager_->ProjectCaption()));
}

// Hands the four limits to the manager in the order lowest U-value, highest U-value, lowest heat
// gain, highest heat gain, and only then asks for the tree. The boxes are read for each type, also
// while the filter panel is hidden. Clearing drops the old nodes with their pointers, so no
// QTreeWidgetItem may be kept across this call.
void TfrmLibraryEnhanced::FillLibraryTree() {
    manager_->Filter = {ComboValue(cboSystemUmin), ComboValue(cboSystemUmax), ComboValue(cboSolatHeatGainMin),
                        ComboValue(cboSolatHeatGainMax)};
    // Painting is held back until the new nodes are in, so the tree does not flicker through an
    // empty state.
    treeLibrary->setUpdatesEnabled(false);
    treeLibrary->clear();
    AddTreeNodes(nullptr, treeLibrary, manager_->BuildTree());
    treeLibrary->setUpdatesEnabled(true);
}

// Returns null both for no node and for a node that was built without a construction, so callers
// need only one test.
TConstruction* TfrmLibraryEnhanced::ItemOf(const QTreeWidgetItem* node) const {
    return node ? reinterpret_cast<TConstruction*>(node->data(0, Qt::UserRole).value<quintptr>()) : nullptr;
}

// Gives the names in row order, not in the order of clicking. The manager is addressed by these
// names, so the text of a row must remain the name from ProjectNames without any decoration.
std::vector<std::string> TfrmLibraryEnhanced::SelectedProjectNames() const {
    std::vector<std::string> names;
    for (int row = 0; row < lbProject->count(); ++row)
        if (lbProject->item(row)->isSelected()) names.push_back(lbProject->item(row)->text().toStdString());
    return names;
}

void TfrmLibraryEnhanced::LoadBtnClick() {
    const QTreeWidgetItem* node = treeLibrary->currentItem();
    TConstruction* item = node && node->isSelected() ? ItemOf(node) : nullptr;
    // LoadItem stands first so that it runs in every case; with the operands swapped, a non-null
    // item would skip the load. The list is rebuilt if the manager reports a load or if an item
    // was passed, and stays as it is only when neither holds.
    if (manager_->LoadItem(item) || item) fillProjectList();
}

void TfrmLibraryEnhanced::treeLibraryDblClick() {
    const QTreeWidgetItem* node = treeLibrary->currentItem();
    // Only a node without children loads on a double click; on a branch Qt's own expanding and
    // collapsing is left to do its work.
    if (node && node->childCount() == 0) LoadBtnClick();
}

// Saving can change what the library holds, so the tree is rebuilt from the manager afterwards.
// The project list is untouched and keeps its selection.
void TfrmLibraryEnhanced::SaveBtnClick() {
    manager_->SaveItems(SelectedProjectNames());
    FillLibraryTree();
}

void TfrmLibraryEnhanced::lbProjectDblClick() {
    // Goes by the button's state, which refresh takes from CanSave. The Right key arrives here
    // too, so neither shortcut can save where the button could not.
    if (SaveBtn->isEnabled()) SaveBtnClick();
}

bool TfrmLibraryEnhanced::ProjectDeleteOffered() const { return manager_->CanDeleteFromProject(SelectedProjectNames()); }

bool TfrmLibraryEnhanced::LibraryDeleteOffered() const {
    // A glazed library is never written back, so a deletion from it could never be kept.
    return !manager_->TypeInfo().Glazed && ItemOf(treeLibrary->currentItem()) != nullptr;
}

// The list is rebuilt only after a deletion that took place; otherwise the selection stays for
// another try.
void TfrmLibraryEnhanced::DeleteClick() {
    if (manager_->DeleteFromProject(SelectedProjectNames())) fillProjectList();
}

void TfrmLibraryEnhanced::TVDeleteLibClick() {
    if (!LibraryDeleteOffered()) return;
    // The rebuild follows at once because the old node still carries the pointer of the
    // construction just deleted.
    if (manager_->DeleteFromLibrary(ItemOf(treeLibrary->currentItem()))) FillLibraryTree();
    setLibraryListActive(true);
}

// The cast gives null for a null pointer as well as for a construction that is not glazed, so one
// test covers both. In that case the panel is disabled but keeps its last texts, which are
// replaced at the next glazed construction.
void TfrmLibraryEnhanced::showNfrcValues(const TConstruction* Construction) {
    const auto* glazed = dynamic_cast<const TCnsGlazed*>(Construction);
    if (!manager_->TypeInfo().Nfrc || !glazed) {
        pnlWindowData->setEnabled(false);
        return;
    }
    const NfrcValues v = NfrcValuesOf(*glazed);
    pnlWindowData->setEnabled(true);
    // The glass and frame groups are shown or hidden together. Their fields are filled either way,
    // so no value of an earlier construction is left behind when the groups come back.
    grpGlass->setVisible(v.ShowGlassAndFrame);
    grpFrame->setVisible(v.ShowGlassAndFrame);
    edtSystemU->setText(ToQ(v.SystemU));
    edtSystemSHGC->setText(ToQ(v.SystemSHGC));
    edtGlassU->setText(ToQ(v.GlassU));
    edtGlassSHGC->setText(ToQ(v.GlassSHGC));
    edtShadingCoefficient->setText(ToQ(v.ShadingCoefficient));
    edtVisibleTrans->setText(ToQ(v.VisibleTransmittance));
    edtUVTrans->setText(ToQ(v.UVTransmittance));
    edtFrameU->setText(ToQ(v.FrameU));
    edtFrameArea->setText(ToQ(v.FrameArea));
}

void TfrmLibraryEnhanced::treeLibraryClick() { showNfrcValues(ItemOf(treeLibrary->currentItem())); }

void TfrmLibraryEnhanced::lbProjectClick() {
    const std::vector<std::string> names = SelectedProjectNames();
    // Values are shown for exactly one selected row. With none or several selected a null pointer
    // is passed, which disables the panel.
    showNfrcValues(names.size() == 1 ? manager_->ProjectList()->getByBoName(names[0], false) : nullptr);
}

// Records whether the project list counts as the active one and colours its selected rows to
// match: the dialog's own highlight when active, the grey background with window text when not.
void TfrmLibraryEnhanced::setLibraryListActive(bool Active) {
    LibraryListActive = Active;
    QPalette p = lbProject->palette();
    // Both colour groups are set because Qt changes from one to the other when the window gains or
    // loses activation; with only one set, the selection would change colour at that moment.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Highlight, Active ? palette().color(QPalette::Active, QPalette::Highlight)
                                                      : kInactiveSelection);
        p.setColor(group, QPalette::HighlightedText,
                   Active ? palette().color(QPalette::Active, QPalette::HighlightedText) : ClWindowText());
    }
    lbProject->setPalette(p);
}

// Adds keys, focus colours and right-click selection to the project list without a subclass.
// Returning true swallows an event, which is done for Delete and Right only; focus changes and
// other keys go on to the base class and the list.
bool TfrmLibraryEnhanced::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lbProject) {
        if (event->type() == QEvent::FocusIn) setLibraryListActive(true);
        if (event->type() == QEvent::FocusOut) setLibraryListActive(false);
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Delete) {
                // Delete is swallowed even with nothing selected; only the call to the handler
                // depends on a selection.
                if (!SelectedProjectNames().empty()) DeleteClick();
                return true;
            }
            // Right stands for moving the selection on to the library, as a double click does, and
            // is swallowed so that the list does not also use it for scrolling or moving.
            if (key == Qt::Key_Right) {
                lbProjectDblClick();
                return true;
            }
        }
    } else if (watched == lbProject->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton) {
            // The menu acts on the row under the pointer; off any row, on nothing.
            lbProject->clearSelection();
            // The position is already in viewport coordinates, which itemAt expects, because the
            // event was caught on the viewport and not on the list.
            if (QListWidgetItem* row = lbProject->itemAt(mouse->position().toPoint())) {
                lbProject->setCurrentItem(row);
                row->setSelected(true);
            }
            // The press is passed on, so the list still handles it and the menu request follows
            // with the new selection in place.
            return false;
        }
    }
    return TfrmZorBaseDlg::eventFilter(watched, event);
}

void TfrmLibraryEnhanced::btnChangeLibraryClick() {
    const TConstructionType type = manager_->Type();
    // Windows and roof windows are chosen by name in the selector; the other types use an ordinary
    // file dialog further down.
    if (type == ctWindow || type == ctRoofWindow) {
        const bool windows = type == ctWindow;
        for (;;) {
            // A new selector is built on each round, so the exclusions set below follow the
            // program's current flags, and its list is read afresh when it is shown.
            TfrmLibrarySelector selector(this, Program().WindowLibDirectory,
                                         windows ? "AllWindows.csv" : "AllRoofWindows.csv", windows ? "WIN" : "RWI");
            if (windows)
                selector.ExcludeCustomWindowLibraries(Program().CustomWindowLibValid);
            else
                selector.ExcludeCustomRoofWindowLibraries(Program().CustomRoofWindowLibValid);
            // Cancelling and pressing OK without a selected row both end the loop here, with the
            // current library still in use.
            if (RunDialog(selector) != mrOk || selector.ChosenName().empty()) return;
            const bool opened = manager_->ChangeLibrary(selector.ChosenFileName());
            // Runs before the result is looked at, since a failed opening may also have put
            // another library in place.
            refresh();
            // An expired library was replaced by the generic one: the user may choose again.
            if (opened) return;
        }
    }
    FileChooserRequest request;
    request.Title = "Open Library: ";
    request.Filter = LibraryFileFilter(type);
    request.InitialDir = type == ctSkylight ? Program().WindowLibDirectory : Program().LibraryDirectory;
    std::string chosen;
    if (!FileChoosers().ChooseOpen(request, chosen) || chosen.empty()) return;
    // Only skylights pass the chosen folder along with the file name; for the other types the name
    // alone goes to the manager.
    manager_->ChangeLibrary(ExtractFileName(chosen), type == ctSkylight ? ExtractFilePath(chosen) : std::string());
    refresh();
}

void TfrmLibraryEnhanced::btnNewLibraryClick() {
    FileChooserRequest request;
    request.Title = "New Library: ";
    request.Filter = LibraryFileFilter(manager_->Type());
    request.InitialDir = Program().LibraryDirectory;
    // The added 1 moves past the first character of the extension text, so a stored ".abc" would
    // reach the file dialog as "abc".
    request.DefaultExt = manager_->TypeInfo().Extension + 1;
    std::string chosen;
    if (!FileChoosers().ChooseSave(request, chosen) || chosen.empty()) return;
    manager_->NewLibrary(chosen);
    refresh();
}

// Closes the library before the dialog goes away. If that fails, the result is put back to mrNone,
// so the dialog stays open and the user can try again or leave with Escape.
void TfrmLibraryEnhanced::btnOkClick() {
    UI().SetBusy(true);
    try {
        manager_->CloseLibrary();
    } catch (const ZorError& e) {
        // The busy state is ended before the message appears, as the user has to answer it; the
        // normal path ends it after the try block.
        UI().SetBusy(false);
        UI().MessageDlg(DefaultCaption(MsgDlgType::Error), e.what(), MsgDlgType::Error, mbOK);
        SetModalResult(mrNone);
        return;
    }
    UI().SetBusy(false);
}

// LibraryType serves both ways: it selects the type shown first and receives the one last shown.
// It is written only when the dialog ends with OK, so after Escape the caller's value is unchanged
// and the result is false.
bool ShowLibraryManager(QWidget* owner, TDesignVariation& Variation, TConstructionType& LibraryType) {
    TfrmLibraryEnhanced dialog(owner, Variation, LibraryType);
    if (RunDialog(dialog) != mrOk) return false;
    LibraryType = dialog.LibraryType();
    return true;
}

}  // namespace zor
