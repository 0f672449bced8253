/*
 * Builds a dialog of four tabs for the program's project defaults, loads its fields from
 * Program().ConfigProjectDefaults at each real show and writes them back on OK. The constructor
 * makes the tabs first, because the tab order, the hidden panels and the folder table use the
 * widgets they create. One table ties each folder box to its string field, and loading, saving and
 * Browse all go through it. Without a ConfigProjectDefaults object, loading and saving do nothing.
 * The shown tab alone sets how tall the dialog must be, which is worked out again at each tab
 * change.
 */
#include "settings/projectdefaultsdlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLayout>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "building/windowtype.h"
#include "common/look.h"
#include "config/configuration.h"
#include "config/globals.h"
#include "config/projectdefaults.h"
#include "platform/helprouter.h"
#include "platform/toolkit.h"
#include "common/controls.h"

namespace zor {

namespace {
// Sizes in millimetres: whole numbers in steps of 50 (eaves) or 100 (elements).
const SpinLimits kEavesProjection{0, 0, 100000, 50, 0};
// The offset is the one size here that may be negative, from -100000 to 100000; the projection and
// the element sizes start at 0.
const SpinLimits kEavesOffset{0, -100000, 100000, 50, 0};
const SpinLimits kElementSize{0, 0, 20000, 100, 0};
// Unlike the sizes above, this one is a fraction in m².K/W: it runs from 0 to 10 in steps of 0.01.
const SpinLimits kAirGapThreshold{4, 0, 10.0, 0.01, 0};


// Check-box fields hold "true" or "false"; only the exact lower-case "true" checks the box.
bool checkedBy(const std::string& field) { return field == "true"; }
// Must write exactly the words that checkedBy tests, or a checked box would come back unchecked at
// the next show. A stored "True" loads as unchecked and is then written as "false".
std::string checkText(const QCheckBox* box) { return box->isChecked() ? "true" : "false"; }

// Changes a copy of the label's font, so the family and size of the surrounding style stay and
// only weight and underline differ.
QLabel* heading(QWidget* parent, const QString& caption) {
    auto* label = new QLabel(caption, parent);
    QFont font = label->font();
    font.setBold(true);
    font.setUnderline(true);
    label->setFont(font);
    return label;
}

// The fixed vertical policy holds each panel at its size hint. ProjectPanelsHeight relies on this
// when it adds up the hints as the heights the panels will have.
QFrame* topPanel(QWidget* parent, const char* name) {
    QFrame* panel = MakePanel(parent, QString::fromLatin1(name), Bevel::None);
    panel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return panel;
}

// Top and bottom margins are half the side margins: the default 8 gives 8 and 4, and the 4 used
// for the outer stacks gives 4 and 2.
QVBoxLayout* column(QWidget* w, int margin = 8) {
    auto* layout = new QVBoxLayout(w);
    layout->setContentsMargins(margin, margin / 2, margin, margin / 2);
    return layout;
}

// A check box whose caption stands on its left, as the element groups show it.
QCheckBox* leftCheckBox(QWidget* parent, const char* name, const QString& caption) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    // Reversing the direction of this one widget moves the box to the right of its caption; the
    // rest of the group keeps its own direction.
    box->setLayoutDirection(Qt::RightToLeft);
    return box;
}

// One row of a group: the label, then the control (and a unit when given).
void addRow(QGridLayout* grid, QWidget* parent, const QString& caption, QWidget* control, const QString& unit = {}) {
    // An empty QGridLayout already counts one row, so the first row added lands in row 1 and row 0
    // stays empty, taking no controls. The number is read once, since adding the label would raise
    // it.
    const int row = grid->rowCount();
    control->setMinimumWidth(120);
    if (!caption.isEmpty()) grid->addWidget(MakeLabel(parent, caption, control), row, 0);
    grid->addWidget(control, row, 1);
    if (!unit.isEmpty()) grid->addWidget(new QLabel(unit, parent), row, 2);
}


// Columns are label, control, unit and an empty fourth one. The fourth takes all the spare width,
// so the controls stay beside their labels when the dialog is widened.
QGridLayout* groupGrid(QGroupBox* box) {
    auto* grid = new QGridLayout(box);
    grid->setColumnMinimumWidth(0, 110);
    grid->setColumnStretch(3, 1);
    return grid;
}
}  // namespace

const std::array<const char*, 6>& TfrmConfigProjectDefaults::WindowTypeNames() { return gWindowTypeNames; }

// The order of the steps matters: build the tabs, chain the tab order, choose the opening tab,
// hide the panels, then size and centre. The values are not loaded here but in FormShow, when the
// dialog is shown.
TfrmConfigProjectDefaults::TfrmConfigProjectDefaults(QWidget* owner) : TfrmZorBaseDlg(owner) {
    setObjectName(QStringLiteral("frmConfigProjectDefaults"));
    btnHelp = new QPushButton(QStringLiteral("&Help"), pnlBottom);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    // A push button in a QDialog is auto-default unless told otherwise, so without this Enter
    // could press Help while it has the focus.
    btnHelp->setAutoDefault(false);
    btnHelp->setFixedSize(75, 25);
    // The bottom panel holds a stretch, then the OK/Cancel panel: Help goes between them.
    if (auto* bottom = qobject_cast<QHBoxLayout*>(pnlBottom->layout())) bottom->insertWidget(1, btnHelp);
    connect(btnHelp, &QPushButton::clicked, this, [this] { btnHelpClick(); });

    pgConfigDefaults = new QTabWidget(body());
    pgConfigDefaults->setObjectName(QStringLiteral("pgConfigDefaults"));
    auto* layout = new QVBoxLayout(body());
    layout->setContentsMargins(6, 6, 6, 0);
    layout->addWidget(pgConfigDefaults);

    // The order of these calls is the order of the tabs, and btnHelpClick picks its help context
    // by tab index: Kelvra 0, Shading 1, Element 2, Directory 3. Moving or inserting a tab means
    // changing kHelpContexts as well.
    buildKelvraTab();
    buildShadingTab();
    buildElementTab();
    buildDirectoryTab();

    // Needs the widgets of all four tabs, so it comes after the build calls. A new control has to
    // be entered here at its place on the screen for Tab to reach it in order.
    ChainTabOrder({pgConfigDefaults, cbxWriteTempFile, rbDeleteScratch, rbRetainScratch, rbSimpleVentilation,
                   rbNetworkVentilation, spinUpDownResistanceThreshold, cbxEmbodied, cbxDisplayECO2Changes,
                   rbCO2EmissionsByStates, rbNationalCO2Emissions, spnshEavesProjection, spnshEavesOffset,
                   cmbWindowType, spnWindowHeadHeight, spnWindowHeight, spnWindowWidth, chkWindowWeatherStripped,
                   chkWindowInsectScreens, spnDoorHeight, spnDoorWidth, chkDoorWeatherStripped,
                   chkDoorInsectScreens, chkOpaqueInsectScreens, spnInternalWallHeight, spnExternalWallHeight,
                   chkExternalWallInsectScreens, cmbWindowDirectory, btnWindowDirectory, cmbProjectDirectory,
                   btnProjectDirectory, cmbClientDetailsDirectory, btnClientDetailsDirectory,
                   cmbSiteDetailsDirectory, btnSiteDetailsDirectory, cmbAssessorDetailsDirectory,
                   btnAssessorDetailsDirectory, cmbTemperatureDirectory, btnTemperatureDirectory,
                   cmbReportDirectory, btnReportDirectory, cmbOutputDirectory, btnOutputDirectory,
                   cmbLibraryDirectory, btnLibraryDirectory, cmbDebugDirectory, btnDebugDirectory,
                   cmbWeatherDirectory, btnWeatherDirectory, cmbHelpDirectory, btnHelpDirectory,
                   cmbRainfallDirectory, btnRainfallDirectory, btnHelp, btnOk, btnCancel});

    // Connected only now because adding the first tab to a QTabWidget also emits currentChanged,
    // at a time when the other pages do not exist yet.
    connect(pgConfigDefaults, &QTabWidget::currentChanged, this, [this] { letShownTabHoldHeight(); });
    pgConfigDefaults->setCurrentWidget(tbsConfigShading);
    letShownTabHoldHeight();
    // The special configuration may be absent, which counts the same as one without Advanced.
    const TSpecialConfig* special = Program().SpecialConfig.get();
    for (QFrame* panel : {pnlScratch, pnlVentModel}) {
        if (special && special->Advanced)
            EnableControls(panel);
        else
            DisableControls(panel);
        // Both panels start hidden whichever branch ran. The branch only settles whether their
        // controls can be used once the panels are made visible.
        panel->hide();
    }
    DisableControls(cbxEmbodied);

    // The size comes before the centring, since the centred position depends on it.
    resize(659, 697);
    CentreOnScreen(this);
}

void TfrmConfigProjectDefaults::buildKelvraTab() {
    // Made without a parent, as addTab hands the page to the tab widget, which then owns it. The
    // other three pages are made the same way.
    tbsConfigKelvra = new QWidget;
    tbsConfigKelvra->setObjectName(QStringLiteral("tbsConfigKelvra"));
    pgConfigDefaults->addTab(tbsConfigKelvra, QStringLiteral("Kelvra Defaults"));
    QVBoxLayout* stack = column(tbsConfigKelvra, 4);

    pnlTempFile = topPanel(tbsConfigKelvra, "pnlTempFile");
    cbxWriteTempFile = new QCheckBox(QStringLiteral("Write Temperature File"), pnlTempFile);
    cbxWriteTempFile->setObjectName(QStringLiteral("cbxWriteTempFile"));
    cbxWriteTempFile->setChecked(true);
    column(pnlTempFile)->addWidget(cbxWriteTempFile);

    pnlScratch = topPanel(tbsConfigKelvra, "pnlScratch");
    // Radio buttons exclude one another among the children of one parent. The scratch, ventilation
    // and CO2 pairs therefore each need their own panel; on a shared one, checking a button of one
    // pair would clear the others.
    rbDeleteScratch = new QRadioButton(QStringLiteral("Delete SCRATCH after simulation"), pnlScratch);
    rbDeleteScratch->setObjectName(QStringLiteral("rbDeleteScratch"));
    rbRetainScratch = new QRadioButton(QStringLiteral("Retain SCRATCH after simulation"), pnlScratch);
    rbRetainScratch->setObjectName(QStringLiteral("rbRetainScratch"));
    rbRetainScratch->setChecked(true);
    QVBoxLayout* scratch = column(pnlScratch);
    scratch->addWidget(rbDeleteScratch);
    scratch->addWidget(rbRetainScratch);

    pnlVentModel = topPanel(tbsConfigKelvra, "pnlVentModel");
    rbSimpleVentilation = new QRadioButton(QStringLiteral("Simple ventilation model"), pnlVentModel);
    rbSimpleVentilation->setObjectName(QStringLiteral("rbSimpleVentilation"));
    rbNetworkVentilation = new QRadioButton(QStringLiteral("Network ventilation model"), pnlVentModel);
    rbNetworkVentilation->setObjectName(QStringLiteral("rbNetworkVentilation"));
    rbNetworkVentilation->setChecked(true);
    QVBoxLayout* vent = column(pnlVentModel);
    vent->addWidget(rbSimpleVentilation);
    vent->addWidget(rbNetworkVentilation);

    pnlAirGap = topPanel(tbsConfigKelvra, "pnlAirGap");
    QVBoxLayout* airGap = column(pnlAirGap);
    airGap->addWidget(heading(pnlAirGap, QStringLiteral("Air Gap Modelling")));
    auto* airGapText = new QLabel(QStringLiteral("Minimum difference between heat flow down and heat flow up resistance "
                                                 "to trigger special treatment of non-vertical air gaps:"),
                                  pnlAirGap);
    // The sentence is long; without wrapping, its full length on one line would set the least
    // width of the tab.
    airGapText->setWordWrap(true);
    airGap->addWidget(airGapText);
    spinUpDownResistanceThreshold = MakeSpinField(pnlAirGap, QStringLiteral("spinUpDownResistanceThreshold"), kAirGapThreshold);
    spinUpDownResistanceThreshold->setFixedWidth(90);
    airGapText->setBuddy(spinUpDownResistanceThreshold);
    auto* thresholdRow = new QHBoxLayout;
    thresholdRow->addWidget(spinUpDownResistanceThreshold);
    thresholdRow->addWidget(new QLabel(QStringLiteral("m².K/W"), pnlAirGap));
    thresholdRow->addStretch(1);
    airGap->addLayout(thresholdRow);

    pnlEmbodied = topPanel(tbsConfigKelvra, "pnlEmbodied");
    QVBoxLayout* embodied = column(pnlEmbodied);
    embodied->addWidget(heading(pnlEmbodied, QStringLiteral("Embodied CO2 Calculator data")));
    cbxEmbodied = new QComboBox(pnlEmbodied);
    cbxEmbodied->setObjectName(QStringLiteral("cbxEmbodied"));
    cbxEmbodied->setFixedWidth(300);
    embodied->addWidget(cbxEmbodied);
    cbxDisplayECO2Changes = new QCheckBox(QStringLiteral("Display summary of Embodied CO2 changes"), pnlEmbodied);
    cbxDisplayECO2Changes->setObjectName(QStringLiteral("cbxDisplayECO2Changes"));
    embodied->addWidget(cbxDisplayECO2Changes);

    pnlCO2Emissions = topPanel(tbsConfigKelvra, "pnlCO2Emissions");
    QVBoxLayout* co2 = column(pnlCO2Emissions);
    co2->addWidget(heading(pnlCO2Emissions, QStringLiteral("CO2 Emissions Factor")));
    // Neither button is checked here; FormShow checks one of the two from the stored flag.
    rbCO2EmissionsByStates = new QRadioButton(QStringLiteral("Use CO2 emission factors by states"), pnlCO2Emissions);
    rbCO2EmissionsByStates->setObjectName(QStringLiteral("rbCO2EmissionsByStates"));
    rbNationalCO2Emissions = new QRadioButton(QStringLiteral("Use national average CO2 emissions factors"), pnlCO2Emissions);
    rbNationalCO2Emissions->setObjectName(QStringLiteral("rbNationalCO2Emissions"));
    co2->addWidget(rbCO2EmissionsByStates);
    co2->addWidget(rbNationalCO2Emissions);

    // This list fixes the order of the panels from top to bottom, whatever the order in which they
    // were built.
    for (QFrame* panel : {pnlTempFile, pnlScratch, pnlVentModel, pnlAirGap, pnlEmbodied, pnlCO2Emissions})
        stack->addWidget(panel);
    // The stretch takes the spare height below, so the panels stay together at the top of the
    // page.
    stack->addStretch(1);
}

void TfrmConfigProjectDefaults::buildShadingTab() {
    tbsConfigShading = new QWidget;
    tbsConfigShading->setObjectName(QStringLiteral("tbsConfigShading"));
    pgConfigDefaults->addTab(tbsConfigShading, QStringLiteral("Shading Defaults"));
    grpEaves = MakeGroup(tbsConfigShading, "grpEaves", QStringLiteral("  Eaves  "));
    QGridLayout* grid = groupGrid(grpEaves);
    spnshEavesProjection = MakeSpinField(grpEaves, QStringLiteral("spnshEavesProjection"), kEavesProjection);
    spnshEavesOffset = MakeSpinField(grpEaves, QStringLiteral("spnshEavesOffset"), kEavesOffset);
    addRow(grid, grpEaves, QStringLiteral("Projection:"), spnshEavesProjection, QStringLiteral("mm"));
    addRow(grid, grpEaves, QStringLiteral("Offset:"), spnshEavesOffset, QStringLiteral("mm"));
    QVBoxLayout* stack = column(tbsConfigShading);
    stack->addWidget(grpEaves);
    stack->addStretch(1);
}

void TfrmConfigProjectDefaults::buildElementTab() {
    tbsConfigElement = new QWidget;
    tbsConfigElement->setObjectName(QStringLiteral("tbsConfigElement"));
    pgConfigDefaults->addTab(tbsConfigElement, QStringLiteral("Element Defaults"));
    const QString mm = QStringLiteral("mm");
    // Every width and height on this tab goes through this helper and so shares the range 0 to
    // 20000 mm in steps of 100.
    auto size = [this](QWidget* parent, const char* name) {
        return MakeSpinField(parent, QString::fromLatin1(name), kElementSize);
    };

    grpWindows = MakeGroup(tbsConfigElement, "grpWindows", QStringLiteral("  Windows on External Wall  "));
    QGridLayout* windows = groupGrid(grpWindows);
    cmbWindowType = new QComboBox(grpWindows);
    cmbWindowType->setObjectName(QStringLiteral("cmbWindowType"));
    cmbWindowType->setMinimumWidth(180);
    spnWindowHeadHeight = size(grpWindows, "spnWindowHeadHeight");
    spnWindowHeight = size(grpWindows, "spnWindowHeight");
    spnWindowWidth = size(grpWindows, "spnWindowWidth");
    chkWindowWeatherStripped = leftCheckBox(grpWindows, "chkWindowWeatherStripped", QStringLiteral("WeatherStripped:"));
    chkWindowInsectScreens = leftCheckBox(grpWindows, "chkWindowInsectScreens", QStringLiteral("Insect Screens:"));
    addRow(windows, grpWindows, QStringLiteral("Window Type:"), cmbWindowType);
    addRow(windows, grpWindows, QStringLiteral("Head Height:"), spnWindowHeadHeight, mm);
    addRow(windows, grpWindows, QStringLiteral("Window Height"), spnWindowHeight, mm);
    addRow(windows, grpWindows, QStringLiteral("Window Width"), spnWindowWidth, mm);
    // rowCount gives the first row after those in use, so the box goes below the size rows and the
    // next call, asking again, gets the row after it. AlignLeft keeps the box at its own width;
    // otherwise it would fill the cell and, drawn right to left, move away from the left edge.
    windows->addWidget(chkWindowWeatherStripped, windows->rowCount(), 0, Qt::AlignLeft);
    windows->addWidget(chkWindowInsectScreens, windows->rowCount(), 0, Qt::AlignLeft);

    grpDoors = MakeGroup(tbsConfigElement, "grpDoors", QStringLiteral("  Doors on External Wall  "));
    QGridLayout* doors = groupGrid(grpDoors);
    spnDoorHeight = size(grpDoors, "spnDoorHeight");
    spnDoorWidth = size(grpDoors, "spnDoorWidth");
    chkDoorWeatherStripped = leftCheckBox(grpDoors, "chkDoorWeatherStripped", QStringLiteral("WeatherStripped:"));
    chkDoorInsectScreens = leftCheckBox(grpDoors, "chkDoorInsectScreens", QStringLiteral("Insect Screens:"));
    addRow(doors, grpDoors, QStringLiteral("Door Height"), spnDoorHeight, mm);
    addRow(doors, grpDoors, QStringLiteral("Door Width"), spnDoorWidth, mm);
    doors->addWidget(chkDoorWeatherStripped, doors->rowCount(), 0, Qt::AlignLeft);
    doors->addWidget(chkDoorInsectScreens, doors->rowCount(), 0, Qt::AlignLeft);

    grpOpaqueLouvres = MakeGroup(tbsConfigElement, "grpOpaqueLouvres", QStringLiteral("  Opaque Louvres on External Wall  "));
    QGridLayout* louvres = groupGrid(grpOpaqueLouvres);
    chkOpaqueInsectScreens = leftCheckBox(grpOpaqueLouvres, "chkOpaqueInsectScreens", QStringLiteral("Insect Screens:"));
    // This group has no labelled rows, so its single box can take row 0 directly.
    louvres->addWidget(chkOpaqueInsectScreens, 0, 0, Qt::AlignLeft);

    grpInternalWall = MakeGroup(tbsConfigElement, "grpInternalWall", QStringLiteral("  Internal Wall  "));
    QGridLayout* internal = groupGrid(grpInternalWall);
    spnInternalWallHeight = size(grpInternalWall, "spnInternalWallHeight");
    addRow(internal, grpInternalWall, QStringLiteral("Wall Height"), spnInternalWallHeight, mm);

    grpExternalWall = MakeGroup(tbsConfigElement, "grpExternalWall", QStringLiteral("  External Wall  "));
    QGridLayout* external = groupGrid(grpExternalWall);
    spnExternalWallHeight = size(grpExternalWall, "spnExternalWallHeight");
    chkExternalWallInsectScreens =
        leftCheckBox(grpExternalWall, "chkExternalWallInsectScreens", QStringLiteral("Insect Screens:"));
    addRow(external, grpExternalWall, QStringLiteral("Wall Height"), spnExternalWallHeight, mm);
    external->addWidget(chkExternalWallInsectScreens, external->rowCount(), 0, Qt::AlignLeft);

    QVBoxLayout* stack = column(tbsConfigElement);
    for (QGroupBox* box : {grpWindows, grpDoors, grpOpaqueLouvres, grpInternalWall, grpExternalWall})
        stack->addWidget(box);
    stack->addStretch(1);
}

// The folders are split over two panels so that ShowLowerFolders can hide the lower six at once.
// The seven above and the six below make up the 13 entries of folderBindings; a new row needs an
// entry there too, or it is neither loaded, saved nor found by Browse.
void TfrmConfigProjectDefaults::buildDirectoryTab() {
    tbsConfigDirectory = new QWidget;
    tbsConfigDirectory->setObjectName(QStringLiteral("tbsConfigDirectory"));
    pgConfigDefaults->addTab(tbsConfigDirectory, QStringLiteral("Directory Defaults"));
    pnlConfigDirTop = topPanel(tbsConfigDirectory, "pnlConfigDirTop");
    pnlConfigDirBottom = topPanel(tbsConfigDirectory, "pnlConfigDirBottom");
    auto* top = new QGridLayout(pnlConfigDirTop);
    auto* bottom = new QGridLayout(pnlConfigDirBottom);
    // Both grids get the same label width, so the boxes of the two panels line up as if they were
    // one table.
    for (QGridLayout* grid : {top, bottom}) {
        grid->setColumnMinimumWidth(0, 170);
        grid->setColumnStretch(1, 1);
    }

    auto row = [this](QFrame* panel, QGridLayout* grid, const char* word, const QString& caption, QLabel*& label,
                      QComboBox*& box, QPushButton*& button) {
        // The word gives all three widgets matching object names: "Window" makes
        // cmbWindowDirectory, lblWindowDirectory and btnWindowDirectory. btnBrowseDirectoryClick
        // finds the box from the button's name, so this pattern must not change on one side alone.
        const QString w = QString::fromLatin1(word);
        box = new QComboBox(panel);
        box->setObjectName(QStringLiteral("cmb") + w + QStringLiteral("Directory"));
        box->setEditable(true);
        // Folders can be typed, but Enter does not add the typed text to the drop-down list. The
        // text still counts as the current text, which is what OK reads.
        box->setInsertPolicy(QComboBox::NoInsert);
        label = MakeLabel(panel, caption, box);
        label->setObjectName(QStringLiteral("lbl") + w + QStringLiteral("Directory"));
        button = new QPushButton(QStringLiteral("..."), panel);
        button->setObjectName(QStringLiteral("btn") + w + QStringLiteral("Directory"));
        button->setAutoDefault(false);
        button->setFixedWidth(28);
        // The button parameter is a reference to the dialog's member, but the capture copies the
        // pointer itself, so it stays good after this helper has returned.
        connect(button, &QPushButton::clicked, this, [this, button] { btnBrowseDirectoryClick(button); });
        // Taken once for the whole row: after the label is added, rowCount would already give the
        // next row, and the box and button would slip below their label.
        const int r = grid->rowCount();
        grid->addWidget(label, r, 0);
        grid->addWidget(box, r, 1);
        grid->addWidget(button, r, 2);
    };
    row(pnlConfigDirTop, top, "Window", QStringLiteral("Window directory:"), lblWindowDirectory, cmbWindowDirectory,
        btnWindowDirectory);
    row(pnlConfigDirTop, top, "Project", QStringLiteral("Project directory:"), lblProjectDirectory, cmbProjectDirectory,
        btnProjectDirectory);
    row(pnlConfigDirTop, top, "ClientDetails", QStringLiteral("Client details directory:"), lblClientDetailsDirectory,
        cmbClientDetailsDirectory, btnClientDetailsDirectory);
    row(pnlConfigDirTop, top, "SiteDetails", QStringLiteral("Site details directory:"), lblSiteDetailsDirectory,
        cmbSiteDetailsDirectory, btnSiteDetailsDirectory);
    row(pnlConfigDirTop, top, "AssessorDetails", QStringLiteral("Assessor details directory:"),
        lblAssessorDetailsDirectory, cmbAssessorDetailsDirectory, btnAssessorDetailsDirectory);
    row(pnlConfigDirTop, top, "Temperature", QStringLiteral("Temperature directory:"), lblTemperatureDirectory,
        cmbTemperatureDirectory, btnTemperatureDirectory);
    row(pnlConfigDirTop, top, "Report", QStringLiteral("Report directory:"), lblReportDirectory, cmbReportDirectory,
        btnReportDirectory);
    row(pnlConfigDirBottom, bottom, "Output", QStringLiteral("Output directory:"), lblOutputDirectory,
        cmbOutputDirectory, btnOutputDirectory);
    row(pnlConfigDirBottom, bottom, "Library", QStringLiteral("Library directory"), lblLibraryDirectory,
        cmbLibraryDirectory, btnLibraryDirectory);
    row(pnlConfigDirBottom, bottom, "Debug", QStringLiteral("Debug directory:"), lblDebugDirectory, cmbDebugDirectory,
        btnDebugDirectory);
    row(pnlConfigDirBottom, bottom, "Weather", QStringLiteral("Weather directory:"), lblWeatherDirectory,
        cmbWeatherDirectory, btnWeatherDirectory);
    row(pnlConfigDirBottom, bottom, "Help", QStringLiteral("Help directory:"), lblHelpDirectory, cmbHelpDirectory,
        btnHelpDirectory);
    row(pnlConfigDirBottom, bottom, "Rainfall", QStringLiteral("Rainfall directory:"), lblRainfallDirectory,
        cmbRainfallDirectory, btnRainfallDirectory);

    QVBoxLayout* stack = column(tbsConfigDirectory, 4);
    stack->addWidget(pnlConfigDirTop);
    stack->addWidget(pnlConfigDirBottom);
    stack->addStretch(1);
}

// Pairs each folder box with a pointer to its string member, so that loading and saving are one
// loop each. Built afresh at each call from the current widget pointers, so it must not be used
// before buildDirectoryTab has run.
std::array<TfrmConfigProjectDefaults::FolderBinding, 13> TfrmConfigProjectDefaults::folderBindings() const {
    using D = TConfigProjectDefaults;
    return {{{cmbOutputDirectory, &D::cfOutputDirectory},
             {cmbProjectDirectory, &D::cfProjectDirectory},
             {cmbClientDetailsDirectory, &D::cfClientDetailsDirectory},
             {cmbSiteDetailsDirectory, &D::cfSiteDetailsDirectory},
             {cmbAssessorDetailsDirectory, &D::cfAssessorDetailsDirectory},
             {cmbTemperatureDirectory, &D::cfTemperatureDirectory},
             {cmbReportDirectory, &D::cfReportDirectory},
             {cmbLibraryDirectory, &D::cfLibraryDirectory},
             {cmbWindowDirectory, &D::cfWindowLibDirectory},
             {cmbHelpDirectory, &D::cfHelpDirectory},
             {cmbWeatherDirectory, &D::cfWeatherDirectory},
             {cmbRainfallDirectory, &D::cfRainfallDirectory},
             {cmbDebugDirectory, &D::cfDebugDirectory}}};
}

// Affects only what is seen: the boxes of a hidden panel are still loaded by FormShow and written
// back on OK, so their folders keep their values.
void TfrmConfigProjectDefaults::ShowLowerFolders(bool Show) { pnlConfigDirBottom->setVisible(Show); }

void TfrmConfigProjectDefaults::ShowWindowFolder(bool Show) {
    // The list type is spelled out because a label, a combo box and a button have different
    // pointer types, from which the compiler cannot deduce a common one.
    for (QWidget* w : std::initializer_list<QWidget*>{lblWindowDirectory, cmbWindowDirectory, btnWindowDirectory})
        w->setVisible(Show);
}

// The flag is read when a Browse button is clicked, so it may be set before or after the dialog is
// shown.
void TfrmConfigProjectDefaults::SetProjectOpen(bool Open) { projectOpen_ = Open; }

void TfrmConfigProjectDefaults::showEvent(QShowEvent* event) {
    TfrmZorBaseDlg::showEvent(event);
    // Only a real show of the dialog, not the window system's restoring of a minimised one.
    if (!event->spontaneous()) FormShow();
}

// Runs at each real show and overwrites what the fields held, so edits left from an earlier show
// without OK do not come back.
void TfrmConfigProjectDefaults::FormShow() {
    const TConfigProjectDefaults* d = Program().ConfigProjectDefaults.get();
    if (!d) return;
    for (const FolderBinding& f : folderBindings()) {
        // Emptying the box first leaves the stored folder as its only entry; without it each show
        // would add another one.
        f.box->clear();
        f.box->addItem(ToQ(d->*(f.property)));
        f.box->setCurrentIndex(0);
    }
    cbxDisplayECO2Changes->setChecked(d->cfDisplayECO2Changes);
    // Each case checks its own button, because unchecking one radio button does not check the
    // other.
    if (d->cfCO2EmissionsByState)
        rbCO2EmissionsByStates->setChecked(true);
    else
        rbNationalCO2Emissions->setChecked(true);
    spnshEavesProjection->SetText(ToQ(d->cfEavesProjectionValue));
    spnshEavesOffset->SetText(ToQ(d->cfEavesOffsetValue));
    spnWindowHeadHeight->SetText(ToQ(d->cfWindowHeadHeightValue));

    cmbWindowType->clear();
    for (const char* name : WindowTypeNames()) cmbWindowType->addItem(QString::fromLatin1(name));
    // The match is exact, including case. A stored type that is not in the list gives -1, which
    // leaves the box with nothing selected.
    cmbWindowType->setCurrentIndex(cmbWindowType->findText(ToQ(d->cfWindowType), Qt::MatchExactly | Qt::MatchCaseSensitive));

    chkWindowWeatherStripped->setChecked(checkedBy(d->cfWindowWeatherStrippedChk));
    chkWindowInsectScreens->setChecked(checkedBy(d->cfWindowInsectScreensChk));
    spnWindowHeight->SetText(ToQ(d->cfWindowHeightValue));
    spnWindowWidth->SetText(ToQ(d->cfWindowWidthValue));
    chkDoorWeatherStripped->setChecked(checkedBy(d->cfDoorWeatherStrippedChk));
    chkDoorInsectScreens->setChecked(checkedBy(d->cfDoorInsectScreensChk));
    spnDoorHeight->SetText(ToQ(d->cfDoorHeightValue));
    spnDoorWidth->SetText(ToQ(d->cfDoorWidthValue));
    chkOpaqueInsectScreens->setChecked(checkedBy(d->cfOpaqueInsectScreensChk));
    spnInternalWallHeight->SetText(ToQ(d->cfInternalWallHeightValue));
    spnExternalWallHeight->SetText(ToQ(d->cfExternalWallHeightValue));
    chkExternalWallInsectScreens->setChecked(checkedBy(d->cfExternalWallInsectScreenChk));
}

// Writes the fields into the program's object in memory, using the same folder table and the same
// text forms that FormShow reads. Folders are taken as typed; only Browse adds a closing slash.
void TfrmConfigProjectDefaults::btnOkClick() {
    TConfigProjectDefaults* d = Program().ConfigProjectDefaults.get();
    if (!d) return;
    for (const FolderBinding& f : folderBindings()) d->*(f.property) = ToStd(f.box->currentText());
    d->cfDisplayECO2Changes = cbxDisplayECO2Changes->isChecked();
    // One flag holds the pair: when the states button is not checked, the national average is
    // meant.
    d->cfCO2EmissionsByState = rbCO2EmissionsByStates->isChecked();

    // The sizes are stored as the fields show them; a size typed beyond its range is first brought
    // back into it, as leaving the field would have done.
    auto sizeText = [](TSpinField* field) {
        KeepInRange(field);
        return ToStd(field->Text());
    };
    d->cfEavesProjectionValue = sizeText(spnshEavesProjection);
    d->cfEavesOffsetValue = sizeText(spnshEavesOffset);
    d->cfWindowHeadHeightValue = sizeText(spnWindowHeadHeight);
    d->cfWindowHeightValue = sizeText(spnWindowHeight);
    d->cfWindowWidthValue = sizeText(spnWindowWidth);
    // With nothing selected the type is stored as an empty string, which FormShow again shows as
    // no selection unless the list has an empty name.
    d->cfWindowType = cmbWindowType->currentIndex() >= 0 ? ToStd(cmbWindowType->currentText()) : std::string();
    d->cfWindowWeatherStrippedChk = checkText(chkWindowWeatherStripped);
    d->cfWindowInsectScreensChk = checkText(chkWindowInsectScreens);
    d->cfDoorHeightValue = sizeText(spnDoorHeight);
    d->cfDoorWidthValue = sizeText(spnDoorWidth);
    d->cfDoorWeatherStrippedChk = checkText(chkDoorWeatherStripped);
    d->cfDoorInsectScreensChk = checkText(chkDoorInsectScreens);
    d->cfOpaqueInsectScreensChk = checkText(chkOpaqueInsectScreens);
    d->cfInternalWallHeightValue = sizeText(spnInternalWallHeight);
    d->cfExternalWallHeightValue = sizeText(spnExternalWallHeight);
    d->cfExternalWallInsectScreenChk = checkText(chkExternalWallInsectScreens);
}

// Serves all the folder buttons. It works out which box belongs to Sender from the object names,
// and changes only the box's text; the stored folder changes when OK is pressed.
void TfrmConfigProjectDefaults::btnBrowseDirectoryClick(QPushButton* Sender) {
    // Tested before anything else, so with a project open the user gets the message and no folder
    // window appears.
    if (projectOpen_) {
        CenteredMessageDlg("Changing custom library directory", "Close project before proceeding...",
                           MsgDlgType::Information, 0, mbOK);
        return;
    }
    if (!Sender) return;
    const QString name = Sender->objectName();
    if (!name.startsWith(QStringLiteral("btn"), Qt::CaseInsensitive)) return;
    // Swaps the three-letter prefix and keeps the rest: "btnReportDirectory" becomes
    // "cmbReportDirectory".
    const QString boxName = QStringLiteral("cmb") + name.mid(3);
    QComboBox* box = nullptr;
    for (const FolderBinding& f : folderBindings())
        if (QString::compare(f.box->objectName(), boxName, Qt::CaseInsensitive) == 0) box = f.box;
    // A button whose name matches no entry of the folder table ends here, before anything is
    // disabled.
    if (!box) return;

    // The box stays disabled while the folder window is open. EnableControls at the end runs
    // whether a folder was chosen or not, so no return may be put between the two.
    DisableControls(box);
    const std::string start = ToStd(box->currentText());
    std::string folder = start;
    if (BrowseForFolder("Browse for Folder", start, folder)) {
        // Stored folders end in a slash: "/data/lib" becomes "/data/lib/", while "/data/lib/"
        // stays as it is. The empty test must come first, because back() on an empty string is
        // undefined.
        if (folder.empty() || folder.back() != '/') folder += '/';
        box->setEditText(ToQ(folder));
    }
    EnableControls(box);
}

void TfrmConfigProjectDefaults::btnHelpClick() {
    const int tab = pgConfigDefaults->currentIndex();
    // currentIndex is -1 when there is no tab, and a tab beyond the end of kHelpContexts has no
    // context; in both cases Help does nothing. The test also makes the cast to size_t below
    // valid.
    if (tab < 0 || tab >= static_cast<int>(kHelpContexts.size())) return;
    Help().Help({HelpCommand::Context, kHelpContexts[static_cast<size_t>(tab)], {}});
}

void TfrmConfigProjectDefaults::letShownTabHoldHeight() {
    // A tab widget is as tall as its tallest page; a page whose height is ignored adds nothing.
    for (int i = 0; i < pgConfigDefaults->count(); ++i) {
        QWidget* page = pgConfigDefaults->widget(i);
        // With the Shading tab shown, index 1, pages 0, 2 and 3 are ignored and page 1 alone
        // counts. All pages are set each time, so the one shown before loses its say.
        page->setSizePolicy(QSizePolicy::Preferred,
                            i == pgConfigDefaults->currentIndex() ? QSizePolicy::Preferred : QSizePolicy::Ignored);
    }
    // Up through the layouts now, not on the next turn of the event loop, so the sizes below are
    // the new ones.
    pgConfigDefaults->updateGeometry();
    body()->updateGeometry();
    if (QLayout* l = layout()) {
        // invalidate drops the cached size hints and activate lays out again at once. Without them
        // minimumSizeHint below could still give the height of the tab shown before.
        l->invalidate();
        l->activate();
    }
    // A taller tab grows the dialog to show it whole.
    const int least = minimumSizeHint().height();
    // Only ever grows: at a height of 697 a least height of 800 gives 800, while 600 changes
    // nothing, so a size the user has dragged out is kept.
    if (height() < least) resize(width(), least);
}

// isHidden is true only for a panel that was itself hidden, not for one whose dialog or tab is not
// on screen. isVisible would be false for every panel before the first show, and none would be
// counted.
int TfrmConfigProjectDefaults::ProjectPanelsHeight() const {
    // Measured as the panels will lie out (their height is fixed by their contents), also before
    // the dialog is first shown.
    int height = pnlBottom->height() + 40;
    for (const QFrame* panel : {pnlTempFile, pnlScratch, pnlVentModel, pnlEmbodied, pnlAirGap})
        if (!panel->isHidden()) height += panel->sizeHint().height();
    return height;
}

// Call it after panels have been shown or hidden, as it measures them as they are. The layout is
// refreshed first so that the minimum is current. Unlike a tab change it can also shrink the
// dialog, but not below that minimum.
void TfrmConfigProjectDefaults::FitHeightToProjectPanels() {
    letShownTabHoldHeight();
    resize(width(), std::max(ProjectPanelsHeight(), minimumSizeHint().height()));
}

}  // namespace zor
