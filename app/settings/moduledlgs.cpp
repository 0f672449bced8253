/*
 * Holds the dialog that switches program modules on and off and the one that chooses which modules
 * an exported project keeps. In the first, toggling a box changes the live switch and the keyword
 * list at once; OK compares the opening state with the current one to load or free libraries,
 * while Cancel puts the saved keywords back. The second moves module names between lists and, on
 * export, records the names left under "Available" in the project's UnusedModules before the file
 * is written.
 */
#include "settings/moduledlgs.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "building/project.h"
#include "common/look.h"
#include "config/configmodules.h"
#include "config/globals.h"
#include "platform/filechooser.h"
#include "platform/paths.h"
#include "platform/userinterface.h"
#include "common/controls.h"

namespace zor {

namespace {

struct SwitchBox {
    QCheckBox* TfrmConfigModules::*box;
    const char* name;
    const char* caption;
};

// In row order; the keywords are ModuleSwitchKeywords.
const SwitchBox kSwitchBoxes[ModuleSwitchRowCount] = {
    {&TfrmConfigModules::chkLighting, "chkLighting", "Lighting"},
    {&TfrmConfigModules::chkHotwater, "chkHotwater", "Hotwater"},
    {&TfrmConfigModules::chkWater, "chkWater", "Water"},
    {&TfrmConfigModules::chkSpaceHeating, "chkSpaceHeating", "Space Heating"},
    {&TfrmConfigModules::chkZEHAppliances, "chkZEHAppliances", "Appliances"},
    {&TfrmConfigModules::chkZEHLighting, "chkZEHLighting", "Lighting"},
    {&TfrmConfigModules::chkZEHCooling, "chkZEHCooling", "Cooling"},
    {&TfrmConfigModules::chkThermostat, "chkThermostat", "Thermostat"},
    {&TfrmConfigModules::chkNFRCGlazing, "chkNFRCGlazing", "NFRC Glazing"},
    {&TfrmConfigModules::chkOccupants, "chkOccupants", "Occupants"},
    {&TfrmConfigModules::chkAuditor, "chkAuditor", "Auditor"},
    {&TfrmConfigModules::chkBrisko, "chkBrisko", "Brisko"},
    {&TfrmConfigModules::chkHevzo, "chkHevzo", "Hevzo"},
    {&TfrmConfigModules::chkFeedback, "chkFeedback", "Feedback Mechansim"},
    {&TfrmConfigModules::chkRemoveUnusedModules, "chkRemoveUnusedModules",
     "Remove module if not used in current project"},
};

// The groups of rows, top to bottom: caption and the first row after the group.
struct SwitchGroup {
    const char* caption;
    int end;
};
// Each group starts where the one before it ended, so the ends must rise and the last must be
// ModuleSwitchRowCount, or some rows would get no box. The first group covers row 0 up to, but not
// including, msZEHAppliance.
const SwitchGroup kSwitchGroups[] = {
    {"  Kelvra sustaintability modules  ", msZEHAppliance},
    {"  Hevzo modules  ", msThermostat},
    {"  Miscellaneous  ", msBrisko},
    {"Projects", msRemoveUnusedModules},
    {"  Status of saved modules  ", ModuleSwitchRowCount},
};

// Gives the live switch itself, so assigning to the result changes the program's state. The
// pointer is not tested: each keyword of the table needs a switch behind it.
bool& switchOf(int row) { return *ModuleSwitchOf(ModuleSwitchKeywords[static_cast<std::size_t>(row)]); }

const char* keywordOf(int row) { return ModuleSwitchKeywords[static_cast<std::size_t>(row)]; }

QGroupBox* groupBox(QWidget* parent, const QString& caption) {
    auto* group = new QGroupBox(caption, parent);
    // The caption in bold navy; the boxes inside keep the dialog's own font and colour.
    group->setStyleSheet(QStringLiteral("QGroupBox { font-weight: bold; color: #000080; }"
                                        "QCheckBox { font-weight: normal; color: black; }"));
    return group;
}


}  // namespace

// A copy of the live switches by row, taken when the dialog opens and again at OK for
// RunModuleFollowUps to compare.
ModuleSwitchStates CurrentModuleSwitches() {
    ModuleSwitchStates states{};
    for (int row = 0; row < ModuleSwitchRowCount; ++row) states[static_cast<std::size_t>(row)] = switchOf(row);
    return states;
}

void RunModuleFollowUps(const ModuleSwitchStates& Was, const ModuleSwitchStates& Is, const ModuleTableRoutines& r) {
    // Follows one switch: off to on loads, on to off frees, no change calls nothing. A routine
    // that gets called must be set, since an empty std::function throws.
    const auto single = [&](ModuleSwitchRow row, const std::function<void()>& load, const std::function<void()>& free) {
        if (Was[row] && !Is[row])
            free();
        else if (!Was[row] && Is[row])
            load();
    };
    single(msHotwater, r.LoadHotwaterModuleLibraries, r.FreeHotwaterModuleLibraries);
    single(msWater, r.LoadWaterModuleLibraries, r.FreeWaterModuleLibraries);
    single(msZEHAppliance, r.LoadZEHApplianceLibraries, r.FreeZEHApplianceLibraries);
    single(msZEHCooling, r.LoadZEHCoolingLibraries, r.FreeZEHCoolingLibraries);

    // The two lighting switches are handled as a pair in one if chain, so a single branch runs.
    // Going from Lighting to ZEH lighting calls FreeLightingModuleLibraries and then
    // LoadZEHLightingLibraries; the way back likewise frees before it loads.
    if (Was[msLighting]) {
        if (!Is[msLighting]) r.FreeLightingModuleLibraries();
        if (Is[msZEHLighting]) r.LoadZEHLightingLibraries();
    } else if (Was[msZEHLighting]) {
        if (!Is[msZEHLighting]) r.FreeZEHLightingLibraries();
        if (Is[msLighting]) r.LoadLightingModuleLibraries();
    } else if (Is[msLighting]) {
        r.LoadLightingModuleLibraries();
    } else if (Is[msZEHLighting]) {
        r.LoadZEHLightingLibraries();
    }

    single(msHeating, r.LoadHeatingLibraries, r.FreeHeatingLibraries);

    const auto anyOf = [](const ModuleSwitchStates& s, std::initializer_list<ModuleSwitchRow> rows) {
        return std::any_of(rows.begin(), rows.end(), [&s](ModuleSwitchRow row) { return s[row]; });
    };
    // For libraries that several modules share: loaded when the first of the rows goes on, freed
    // when the last goes off. Turning ZEH cooling off and heating on in one visit leaves was and
    // is both true, so the space-conditioning libraries stay as they are.
    const auto together = [&](std::initializer_list<ModuleSwitchRow> rows, const std::function<void()>& load,
                              const std::function<void()>& free) {
        const bool was = anyOf(Was, rows), is = anyOf(Is, rows);
        if (was && !is)
            free();
        else if (!was && is)
            load();
    };
    together({msZEHCooling, msHeating}, r.LoadSpaceConditioningLibraries, r.FreeSpaceConditioningLibraries);
    together({msZEHLighting, msZEHCooling, msHeating}, r.LoadCO2EmissionLibraries, r.FreeCO2EmissionLibraries);
}

// ---- module switches ----

TfrmConfigModules::TfrmConfigModules(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmConfigModules"));
    setWindowTitle(QStringLiteral("Configure modules"));
    setFont(ProgramFont(11));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    // Runs on across the groups without a reset, as it indexes both kSwitchBoxes and boxes_.
    int row = 0;
    for (const SwitchGroup& g : kSwitchGroups) {
        QGroupBox* group = groupBox(this, QString::fromLatin1(g.caption));
        auto* boxes = new QVBoxLayout(group);
        boxes->setSpacing(2);
        for (; row < g.end; ++row) {
            const SwitchBox& s = kSwitchBoxes[row];
            auto* box = new QCheckBox(QString::fromLatin1(s.caption), group);
            box->setObjectName(QString::fromLatin1(s.name));
            this->*s.box = box;
            boxes_[static_cast<std::size_t>(row)] = box;
            boxes->addWidget(box);
            const auto r = static_cast<ModuleSwitchRow>(row);
            connect(box, &QAbstractButton::toggled, this, [this, r] { chkClick(r); });
        }
        layout->addWidget(group);
    }
    btnReset = MakeButton(this, "btnReset", QStringLiteral("Clear settings"));
    btnReset->setFixedWidth(90);
    btnOK = MakeButton(this, "btnOK", QStringLiteral("OK"));
    btnCancel = MakeButton(this, "btnCancel", QStringLiteral("CANCEL"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnReset);
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    layout->addSpacing(4);
    layout->addLayout(buttons);
    connect(btnReset, &QPushButton::clicked, this, [this] { btnResetClick(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });

    for (std::size_t i = 0; i + 1 < boxes_.size(); ++i) setTabOrder(boxes_[i], boxes_[i + 1]);
    ChainTabOrder({boxes_.back(), btnReset, btnOK, btnCancel});

    // Both snapshots must be taken before the boxes are set. The toggled signals are already
    // connected, so checking a box runs chkClick, which writes its switch and may add its keyword;
    // a later snapshot would contain that, and Cancel could not take it back.
    keywords_ = ConfigModules().Keywords;
    opening_ = CurrentModuleSwitches();
    setBoxesFromOpeningState();
    resize(330, sizeHint().height());
    CentreOnScreen(this);
}

// Replaces the snapshot the constructor took, which is what Cancel restores. A null List leaves it
// empty, so Cancel would then leave no keywords.
void TfrmConfigModules::CopyKeywords(const std::vector<std::string>* List) {
    keywords_.clear();
    if (List) keywords_.insert(keywords_.end(), List->begin(), List->end());
}

// The auditor's box follows Program().IsAuditor and not the opening state. Only a box that changes
// emits toggled, so chkClick runs for just those rows.
void TfrmConfigModules::setBoxesFromOpeningState() {
    for (int row = 0; row < ModuleSwitchRowCount; ++row) {
        const bool on = row == msAuditor ? Program().IsAuditor : opening_[static_cast<std::size_t>(row)];
        boxes_[static_cast<std::size_t>(row)]->setChecked(on);
    }
}

// Keeps a switch and its keyword in step on each toggle, whether by the user or by setChecked. The
// search comes first so that a keyword already listed is not added again and a missing one is not
// erased, as erasing end() is undefined.
void TfrmConfigModules::chkClick(ModuleSwitchRow Row) {
    const bool on = boxes_[Row]->isChecked();
    switchOf(Row) = on;
    std::vector<std::string>& keywords = ConfigModules().Keywords;
    const std::string_view keyword = keywordOf(Row);
    const auto found = std::find_if(keywords.begin(), keywords.end(),
                                    [keyword](const std::string& k) { return AnsiSameText(k, keyword); });
    if (on && found == keywords.end())
        keywords.emplace_back(keyword);
    else if (!on && found != keywords.end())
        keywords.erase(found);
}

// The switches already hold the choice, so only the libraries are left to follow. The call of done
// stands outside the try, so the dialog closes with mrOk even after a reported error.
void TfrmConfigModules::btnOKClick() {
    try {
        RunModuleFollowUps(opening_, CurrentModuleSwitches(), Routines);
    } catch (const std::exception& e) {
        // A table that cannot be read is reported; the switches stay as chosen.
        UI().MessageDlg("", e.what(), MsgDlgType::Error, mbOK);
    }
    done(mrOk);
}

// Keywords first, then the switches made from them; in the other order the switches would follow
// the edited list. No library routine runs here, as toggling a box loads and frees nothing.
void TfrmConfigModules::btnCancelClick() {
    TConfigModules& modules = ConfigModules();
    modules.Keywords = keywords_;
    modules.SwitchesFromKeywords();
    done(mrCancel);
}

// Clears by way of the boxes: each one that goes off runs chkClick, which turns off its switch and
// erases its keyword. The snapshot in keywords_ is not touched, so Cancel still restores the
// earlier list.
void TfrmConfigModules::btnResetClick() {
    opening_.fill(false);
    setBoxesFromOpeningState();
}

// Escape and the title bar's close button reach a QDialog through reject, so they undo the edits
// too. There is no recursion, since done does not call reject.
void TfrmConfigModules::reject() { btnCancelClick(); }

// ---- module export ----

TfrmExportProjectModules::TfrmExportProjectModules(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmExportProjectModules"));
    setWindowTitle(QStringLiteral("Export building envelope with the following modules"));
    setFont(ProgramFont(11));

    QFrame* envelope = MakePanel(this, QStringLiteral("pnlEnvelope"), Bevel::Raised);
    chkEnvelope = new QCheckBox(QStringLiteral("Export building envelope information"), envelope);
    chkEnvelope->setObjectName(QStringLiteral("chkEnvelope"));
    // Ticked and locked, so the user cannot change it; exportProject does not read it.
    chkEnvelope->setChecked(true);
    chkEnvelope->setEnabled(false);
    auto* envelopeLayout = new QHBoxLayout(envelope);
    envelopeLayout->addWidget(chkEnvelope);

    // These calls fill active_ and inactive_, so the named members below can be set only after
    // them; they point to the same widgets.
    QWidget* activePanel = makePanel(QStringLiteral("Active Modules"), QStringLiteral("ActiveModules"), active_);
    QWidget* inactivePanel = makePanel(QStringLiteral("In-active Modules"), QStringLiteral("InActiveModules"), inactive_);
    lsbActiveModulesAvailable = active_.available;
    lsbActiveModulesSelected = active_.selected;
    btnActiveModulesAssign = active_.assign;
    btnActiveModulesUnAssign = active_.unassign;
    lsbInActiveModulesAvailable = inactive_.available;
    lsbInActiveModulesSelected = inactive_.selected;
    btnInActiveModulesAssign = inactive_.assign;
    btnInActiveModulesUnAssign = inactive_.unassign;

    btnExport = MakeButton(this, "btnExport", QStringLiteral("EXPORT"));
    btnCancel = MakeButton(this, "btnCancel", QStringLiteral("CANCEL"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnExport);
    buttons->addWidget(btnCancel);
    connect(btnExport, &QPushButton::clicked, this, [this] { btnExportClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(envelope);
    layout->addWidget(activePanel);
    layout->addWidget(inactivePanel);
    layout->addLayout(buttons);

    ChainTabOrder({lsbActiveModulesAvailable, btnActiveModulesAssign, btnActiveModulesUnAssign, lsbActiveModulesSelected,
                   lsbInActiveModulesAvailable, btnInActiveModulesAssign, btnInActiveModulesUnAssign,
                   lsbInActiveModulesSelected, btnExport, btnCancel});
    setButtons(active_);
    setButtons(inactive_);
    resize(420, 470);
    CentreOnScreen(this);
}

// Builds one pair of lists with its arrows and stores the widgets in panel. The name goes into the
// object names: "ActiveModules" gives "lsbActiveModulesAvailable" and "btnActiveModulesAssign".
QWidget* TfrmExportProjectModules::makePanel(const QString& caption, const QString& name, Panel& panel) {
    QFrame* frame = MakePanel(this, QStringLiteral("pnl") + name, Bevel::Raised);
    auto* title = new QLabel(caption, frame);
    title->setFont(ProgramFont(11, true));
    const auto list = [&](const QString& role) {
        auto* l = new QListWidget(frame);
        l->setObjectName(QStringLiteral("lsb") + name + role);
        l->setSelectionMode(QAbstractItemView::ExtendedSelection);
        l->setSortingEnabled(true);
        return l;
    };
    panel.available = list(QStringLiteral("Available"));
    panel.selected = list(QStringLiteral("Selected"));
    // Arrows as text: right moves to "Selected for Export", left back to "Available".
    panel.assign = new QPushButton(QString(QChar(0x2192)), frame);
    panel.assign->setObjectName(QStringLiteral("btn") + name + QStringLiteral("Assign"));
    panel.unassign = new QPushButton(QString(QChar(0x2190)), frame);
    panel.unassign->setObjectName(QStringLiteral("btn") + name + QStringLiteral("UnAssign"));
    for (QPushButton* b : {panel.assign, panel.unassign}) {
        b->setAutoDefault(false);
        b->setFixedSize(32, 25);
    }

    auto* grid = new QGridLayout(frame);
    grid->addWidget(title, 0, 0, 1, 3, Qt::AlignHCenter);
    grid->addWidget(MakeLabel(frame, QStringLiteral("Available"), panel.available), 1, 0);
    grid->addWidget(MakeLabel(frame, QStringLiteral("Selected for Export"), panel.selected), 1, 2);
    grid->addWidget(panel.available, 2, 0);
    auto* arrows = new QVBoxLayout;
    arrows->addStretch(1);
    arrows->addWidget(panel.assign);
    arrows->addWidget(panel.unassign);
    arrows->addStretch(1);
    grid->addLayout(arrows, 2, 1);
    grid->addWidget(panel.selected, 2, 2);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);

    // Copied only now that all four pointers are set, because the lambdas keep this copy. Arrows
    // and double clicks share move, so a double click also takes every other selected entry along.
    const Panel p = panel;
    connect(p.assign, &QPushButton::clicked, this, [this, p] { move(p, p.available, p.selected); });
    connect(p.unassign, &QPushButton::clicked, this, [this, p] { move(p, p.selected, p.available); });
    connect(p.available, &QListWidget::itemDoubleClicked, this, [this, p] { move(p, p.available, p.selected); });
    connect(p.selected, &QListWidget::itemDoubleClicked, this, [this, p] { move(p, p.selected, p.available); });
    return frame;
}

void TfrmExportProjectModules::FillLists() {
    const ProgramContext& program = Program();
    // The order must match ModuleDisplayNames, as the position picks the name: UsingHotwater at 1
    // takes ModuleDisplayNames[1]. A new module goes into the same place in both.
    const bool switches[] = {program.UsingLighting,      program.UsingHotwater,     program.UsingWater,
                             program.UsingHeating,       program.UsingZEH_Appliance, program.UsingZEH_Lighting,
                             program.UsingZEH_Cooling,   program.ProjectHevzo,      program.UsingEmbodied};
    lsbActiveModulesAvailable->clear();
    for (std::size_t type = 0; type < std::size(switches); ++type)
        if (switches[type]) lsbActiveModulesAvailable->addItem(QString::fromLatin1(ModuleDisplayNames[type]));
    setButtons(active_);

    if (project_ && !project_->UnusedModules.empty()) {
        lsbInActiveModulesAvailable->clear();
        for (const std::string& name : project_->UnusedModules) {
            const TModuleTypes type = TConfigModules::ModuleType(name);
            // A name that is no module has nothing to show.
            if (type != mtNone) lsbInActiveModulesAvailable->addItem(QString::fromLatin1(ModuleDisplayName(type)));
        }
    }
    setButtons(inactive_);
}

void TfrmExportProjectModules::setButtons(const Panel& panel) {
    panel.assign->setEnabled(panel.available->count() > 0);
    panel.unassign->setEnabled(panel.selected->count() > 0);
}

// Moves the selected entries by their text alone: new items are made in the target and the old
// ones deleted. The row is asked anew for each item because a removal shifts the rows below it,
// and takeItem hands the item to the caller, who has to delete it.
void TfrmExportProjectModules::move(const Panel& panel, QListWidget* from, QListWidget* to) {
    const QList<QListWidgetItem*> chosen = from->selectedItems();
    for (QListWidgetItem* item : chosen) to->addItem(item->text());
    for (QListWidgetItem* item : chosen) delete from->takeItem(from->row(item));
    if (from->currentRow() < 0 && from->count() == 1) from->setCurrentRow(0);
    setButtons(panel);
}

// Hidden before the file chooser opens. The result is mrOk whatever came of the export, even after
// a cancelled chooser, since exportProject returns nothing.
void TfrmExportProjectModules::btnExportClick() {
    hide();
    exportProject();
    done(mrOk);
}

// Also empties the project's UnusedModules, which FillLists reads for the in-active panel.
void TfrmExportProjectModules::btnCancelClick() {
    if (project_) project_->UnusedModules.clear();
    done(mrCancel);
}

void TfrmExportProjectModules::reject() { btnCancelClick(); }

void TfrmExportProjectModules::exportProject() {
    if (!project_) return;
    FileChooserRequest request;
    request.Title = "Save building envelope and modules as: ";
    request.Filter = "Kelvra project files (*.pro)|*.PRO|All files (*.*)|*.*";
    request.InitialDir = Program().ProjectDirectory;
    // The project's own name less its four-character extension, in the projects folder (which
    // ends with its separator).
    const std::string name = ExtractFileName(project_->FileName);
    // "House.pro" has nine characters and gives "House". A name of four or fewer gives an empty
    // one; without that test size() - 4 would wrap round to a huge number.
    request.FileName = request.InitialDir + name.substr(0, name.size() > 4 ? name.size() - 4 : 0);
    request.CallerAsksBeforeReplacing = true;
    std::string fileName;
    if (!FileChoosers().ChooseSave(request, fileName)) return;
    // Done before the test for an existing file, so the question is about the name that will be
    // written: "House" becomes "House.PRO".
    if (ExtractFileExt(fileName).empty()) fileName += ".PRO";
    if (FileExists(fileName) &&
        UI().MessageDlg("", "'" + fileName + "' already exists.\rDo you want to replace it?", MsgDlgType::Warning,
                        mbYesNo) != mrYes)
        return;

    // The modules left under "Available" are the ones dropped.
    ModuleList& dropped = project_->UnusedModules;
    // Cleared only after the last early return, so a cancelled chooser or a No leaves the
    // project's list as it was. It is the project's own list, and must be complete before
    // ExportProjectFile receives the project.
    dropped.clear();
    // An entry carries just its display name, so it is looked up in ModuleDisplayNames to find the
    // type, whose ModuleName is what gets stored.
    for (QListWidget* list : {lsbActiveModulesAvailable, lsbInActiveModulesAvailable})
        for (int i = 0; i < list->count(); ++i)
            for (int type = 0; type < ModuleTypeCount; ++type)
                if (AnsiSameText(list->item(i)->text().toStdString(), ModuleDisplayNames[static_cast<std::size_t>(type)]))
                    dropped.push_back(TConfigModules::ModuleName(static_cast<TModuleTypes>(type)));
    try {
        ExportProjectFile(*project_, fileName);
    } catch (const std::exception& e) {
        // The error ends here, so btnExportClick goes on to close the dialog.
        UI().MessageDlg("", e.what(), MsgDlgType::Error, mbOK);
    }
}

}  // namespace zor
