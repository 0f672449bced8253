/*
 * Builds the Project tab, wires its controls to handlers, and keeps the rules for keys, focus and
 * module choices. TfrmProjectMain puts a heading above a TfrmProjectContent and passes the data
 * book's calls down to it; the content holds the controls, the chosen-module flags and the
 * pointers to project and host. Edits arrive as Qt signals, while Enter and the leaving of a field
 * arrive through an event filter. Setting the project only stores a pointer, so load() has to
 * follow before the page shows it. The frame is offered to the data book by a registration that
 * runs during static initialisation.
 */
#include "project/projectpage.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "building/designvariation.h"
#include "building/project.h"
#include "common/controls.h"
#include "common/look.h"
#include "common/newname.h"
#include "config/globals.h"
#include "config/projectdefaults.h"
#include "common/loadingscope.h"
#include "databook/pagetable.h"
#include "platform/helprouter.h"
#include "platform/dialogrunner.h"
#include "platform/errors.h"
#include "platform/filechooser.h"
#include "platform/paths.h"
#include "platform/toolkit.h"
#include "platform/userinterface.h"
#include "project/multipostcode.h"
#include "reference/postcodesearch.h"
#include "project/projectrules.h"
#include "reference/referencetables.h"

namespace zor {

using namespace projectpage;

namespace {

constexpr int kContentWidth = 749;
// This height includes the bottom panel: 746 less the panel's 36 leaves 710 for pnlTop, which is
// also the initial value of bottomTop_.
constexpr int kContentHeight = 746;
constexpr int kBottomHeight = 36;
constexpr int kHeadingHeight = 57;
// A project name longer than this takes no more characters.
constexpr int kProjectNameLength = 120;

// Gives the groups one column plan: label, field, label, field, with the two field columns sharing
// spare width 3 to 2. Column 4 gets no setting here, so it is as wide as whatever a group puts
// there. The grid becomes the layout of the box and is owned by it.
QGridLayout* groupGrid(QGroupBox* box) {
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(8, 2, 8, 4);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    grid->setColumnMinimumWidth(0, 96);
    grid->setColumnStretch(1, 3);
    grid->setColumnMinimumWidth(2, 70);
    grid->setColumnStretch(3, 2);
    return grid;
}

// The Load and Save buttons of a details group, in the group's last column.
void addFileButtons(QGridLayout* grid, QPushButton* load, QPushButton* save) {
    grid->addWidget(load, 0, 4);
    grid->addWidget(save, 1, 4);
}

}  // namespace

// ==== the content ====

TfrmProjectContent::TfrmProjectContent(QWidget* parent) : TfrmZorBase(parent) {
    setObjectName(QStringLiteral("frmProjectContent"));
    pnlTop = MakePanel(client(), QStringLiteral("pnlTop"), Bevel::None);
    pnlBottom = MakePanel(client(), QStringLiteral("pnlBottom"), Bevel::None);
    pnlBottom->setFixedHeight(kBottomHeight);
    auto* column = new QVBoxLayout(pnlTop);
    column->setContentsMargins(8, 2, 8, 2);
    column->setSpacing(4);

    // The control pointers have no initial values, so the groups must be built before the loop
    // that stacks them, and before the tab order, bindFields() and the event filters use them.
    buildModules();
    buildProjectDetails();
    buildClientDetails();
    buildSiteDetails();
    buildAssessorDetails();
    buildDesignOption();
    for (QGroupBox* box :
         {gbxModules, gbxProjectDetails, gbxClientDetails, gbxSiteDetails, gbxAssessorDetails, gbxDesignOption})
        column->addWidget(box);
    // Height that the groups do not need collects below the last one instead of stretching them.
    column->addStretch(1);

    btnApply = MakeButton(pnlBottom, "btnApply", QStringLiteral("&Apply"));
    btnCancel = MakeButton(pnlBottom, "btnCancel", QStringLiteral("&Cancel"));
    btnHelp = MakeButton(pnlBottom, "btnHelp", QStringLiteral("&Help"));
    auto* buttons = new QHBoxLayout(pnlBottom);
    buttons->setContentsMargins(8, 5, 8, 6);
    buttons->addStretch(1);
    buttons->addWidget(btnApply);
    buttons->addWidget(btnCancel);
    buttons->addWidget(btnHelp);
    connect(btnApply, &QPushButton::clicked, this, [this] { btnApplyClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
    connect(btnHelp, &QPushButton::clicked, this, [this] { btnHelpClick(); });

    auto* page = new QVBoxLayout(client());
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(pnlTop);
    page->addWidget(pnlBottom);
    page->addStretch(1);
    client()->setMinimumWidth(kContentWidth);
    // 746 is not greater than kContentHeight, so this call takes the fallback and sets pnlTop to
    // 710 and the client's minimum height to 746.
    PlaceBottomPanel(kContentHeight);

    // Tab follows this list, not the order in which the controls were created. A control added to
    // the page needs its place here as well.
    ChainTabOrder({chkLightings, chkHotwater, chkWater, chkEmbodied, txtprProjectName, txtprProjectCode,
                   txtprDateAssessment, txtprTimeAssessment, chkAuditor, txtprClientName, txtprClientPhone,
                   txtprClientFax, txtprClientEmail, txtprClientPostalAddress, btnClientLoad, btnClientSave,
                   txtprClientSiteAddress, btnAutoPostcode, txtprClientPostcode, cboprClientState, cboprClimateZone,
                   cboTerrain, spinprGroundReflectance, txtprCouncil, btnSiteLoad, btnSiteSave, txtprAssessorName,
                   txtprAssessorNumber, txtprAssessorPhone, txtprAssessorFax, txtprAssessorEmail, btnAssessorLoad,
                   btnAssessorSave, cboDesignID, memoDesignDescription, btnNewDV, btnDeleteDV, btnRenameDV,
                   txtdvTemperatureFile, btnApply, btnCancel, btnHelp});

    bindFields();

    // Every field applies the page on Enter; three run their exit rules when the focus leaves them.
    for (QWidget* field : std::initializer_list<QWidget*>{
             txtprProjectName, txtprProjectCode, txtprDateAssessment, txtprTimeAssessment, txtprClientName,
             txtprClientPhone, txtprClientFax, txtprClientEmail, txtprClientPostalAddress, txtprClientSiteAddress,
             txtprClientPostcode, cboprClientState, cboprClimateZone, cboTerrain, spinprGroundReflectance,
             txtprCouncil, txtprAssessorName, txtprAssessorNumber, txtprAssessorPhone, txtprAssessorFax,
             txtprAssessorEmail, cboDesignID, memoDesignDescription, txtdvTemperatureFile})
        field->installEventFilter(this);

    // What the page looks like before its first fill.
    for (int t = ttExposed; t <= ttProtected; ++t) cboTerrain->addItem(QString::fromLatin1(gTerrainTypeNames[t]));
    // A combo box selects its first item when it is filled from empty, so the selection is taken
    // away again. No handler runs, because the terrain list is connected to activated, which only
    // a user's choice emits.
    cboTerrain->setCurrentIndex(-1);
    const ProgramContext& p = Program();
    for (QCheckBox* box : {chkLightings, chkHotwater, chkWater, chkEmbodied}) DisableControls(box);
    // setChecked emits toggled when the state changes, so a module that is switched on also sets
    // its Chosen flag here; one that is off keeps the flag's initial false. The On...Click
    // handlers are still empty at this point, so nobody outside is called.
    chkLightings->setChecked(p.UsingLighting);
    chkHotwater->setChecked(p.UsingHotwater);
    chkWater->setChecked(p.UsingWater);
    chkEmbodied->setChecked(p.UsingEmbodied);
    for (QWidget* control : std::initializer_list<QWidget*>{txtprDateAssessment, txtprTimeAssessment, chkAuditor,
                                                            cboprClientState, cboprClimateZone})
        DisableControls(control);
    chkAuditor->setVisible(p.IsAuditor);
    lblAuditor->setVisible(p.IsAuditor);
    chkAuditor->setChecked(p.IsAuditor);
    // Comes after the controls have been given their starting values, so that the page opens with
    // Apply and Cancel disabled whatever signals those settings sent.
    setDirty(false);
    updateDetailButtons();
    resize(kContentWidth, kContentHeight);
}

TfrmProjectContent::~TfrmProjectContent() {
    // Qt takes the children down after this: their last signals and focus changes must not reach
    // the page.
    for (QObject* child : findChildren<QObject*>()) {
        // findChildren searches all levels by default, so it reaches the fields nested in the
        // group boxes. The lambdas were connected with this page as their context object, which is
        // why disconnecting the page as receiver removes them too. This body runs while the page's
        // members still exist; the base classes delete the children later.
        child->removeEventFilter(this);
        child->disconnect(this);
    }
}

void TfrmProjectContent::buildModules() {
    gbxModules = MakeGroup(pnlTop, "gbxModules", QString());
    lblModules = new QLabel(QStringLiteral("Modules:"), gbxModules);
    lblModules->setObjectName(QStringLiteral("lblModules"));
    chkLightings = MakeCheck(gbxModules, "chkLightings", QStringLiteral("Lightings"));
    chkHotwater = MakeCheck(gbxModules, "chkHotwater", QStringLiteral("Hotwater"));
    chkWater = MakeCheck(gbxModules, "chkWater", QStringLiteral("Water"));
    chkEmbodied = MakeCheck(gbxModules, "chkEmbodied", QStringLiteral("Embodied CO2"));
    auto* row = new QHBoxLayout(gbxModules);
    row->setContentsMargins(8, 2, 8, 2);
    row->setSpacing(16);
    row->addWidget(lblModules);
    for (QCheckBox* box : {chkLightings, chkHotwater, chkWater, chkEmbodied}) row->addWidget(box);
    row->addStretch(1);
    // toggled is used rather than clicked, so a box set from code, as EnableModuleChoices() does,
    // goes through the same handler as one the user clicks.
    connect(chkLightings, &QCheckBox::toggled, this, [this] { chkLightingsClick(); });
    connect(chkHotwater, &QCheckBox::toggled, this, [this] { chkHotwaterClick(); });
    connect(chkWater, &QCheckBox::toggled, this, [this] { chkWaterClick(); });
    connect(chkEmbodied, &QCheckBox::toggled, this, [this] { chkEmbodiedClick(); });
}

void TfrmProjectContent::buildProjectDetails() {
    gbxProjectDetails = MakeGroup(pnlTop, "gbxProjectDetails", QStringLiteral("Project Details"));
    QGroupBox* g = gbxProjectDetails;
    txtprProjectName = MakeEdit(g, "txtprProjectName");
    txtprProjectCode = MakeEdit(g, "txtprProjectCode");
    txtprDateAssessment = MakeEdit(g, "txtprDateAssessment");
    txtprTimeAssessment = MakeEdit(g, "txtprTimeAssessment");
    // Read-only stops typing, not setText, so the program can still fill in the date and time.
    txtprDateAssessment->setReadOnly(true);
    txtprTimeAssessment->setReadOnly(true);
    chkAuditor = new QCheckBox(g);
    chkAuditor->setObjectName(QStringLiteral("chkAuditor"));
    lblAuditor = new QLabel(QStringLiteral("Auditor"), g);
    lblAuditor->setObjectName(QStringLiteral("lblAuditor"));
    lblAuditor->setFont(ProgramFont(11, true));
    QPalette navy = lblAuditor->palette();
    navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
    lblAuditor->setPalette(navy);

    QGridLayout* grid = groupGrid(g);
    AddField(grid, 0, 0, QStringLiteral("Project name:"), txtprProjectName, 3);
    AddField(grid, 1, 0, QStringLiteral("Project code:"), txtprProjectCode);
    AddField(grid, 2, 0, QStringLiteral("Assessment Date:"), txtprDateAssessment);
    AddField(grid, 2, 2, QStringLiteral("Time:"), txtprTimeAssessment);
    auto* auditor = new QHBoxLayout;
    auditor->addWidget(chkAuditor);
    auditor->addWidget(lblAuditor);
    auditor->addStretch(1);
    grid->addLayout(auditor, 1, 2, 1, 2);
    // This group has no Load and Save buttons to hold column 4 open. The minimum width reserves
    // the space, so the fields stop short of the right edge.
    grid->setColumnMinimumWidth(4, 75);

    // textChanged also fires when code sets a text, unlike textEdited, so filling these fields
    // calls DataWasChanged() just as typing does.
    for (QLineEdit* edit : {txtprProjectName, txtprProjectCode, txtprDateAssessment, txtprTimeAssessment})
        connect(edit, &QLineEdit::textChanged, this, [this] { DataWasChanged(); });
}

void TfrmProjectContent::buildClientDetails() {
    gbxClientDetails = MakeGroup(pnlTop, "gbxClientDetails", QStringLiteral("Client Details"));
    QGroupBox* g = gbxClientDetails;
    txtprClientName = MakeEdit(g, "txtprClientName");
    txtprClientPhone = MakeEdit(g, "txtprClientPhone");
    txtprClientFax = MakeEdit(g, "txtprClientFax");
    txtprClientEmail = MakeEdit(g, "txtprClientEmail");
    txtprClientPostalAddress = MakeEdit(g, "txtprClientPostalAddress");
    btnClientLoad = MakeButton(g, "btnClientLoad", QStringLiteral("&Load"));
    btnClientSave = MakeButton(g, "btnClientSave", QStringLiteral("&Save"));

    QGridLayout* grid = groupGrid(g);
    AddField(grid, 0, 0, QStringLiteral("Name:"), txtprClientName, 3);
    AddField(grid, 1, 0, QStringLiteral("Phone:"), txtprClientPhone);
    AddField(grid, 1, 2, QStringLiteral("Fax:"), txtprClientFax);
    AddField(grid, 2, 0, QStringLiteral("Email:"), txtprClientEmail, 3);
    AddField(grid, 3, 0, QStringLiteral("Postal address:"), txtprClientPostalAddress, 3);
    addFileButtons(grid, btnClientLoad, btnClientSave);

    // These five fields have no change rule of their own, so they share one handler. A field added
    // to the group must join this list, and the tab order and event filter lists in the
    // constructor, to behave like its neighbours.
    for (QLineEdit* edit :
         {txtprClientName, txtprClientPhone, txtprClientFax, txtprClientEmail, txtprClientPostalAddress})
        connect(edit, &QLineEdit::textChanged, this, [this] { DataWasChanged(); });
    connect(btnClientLoad, &QPushButton::clicked, this, [this] { btnClientLoadClick(); });
    connect(btnClientSave, &QPushButton::clicked, this, [this] { btnClientSaveClick(); });
}

void TfrmProjectContent::buildSiteDetails() {
    gbxSiteDetails = MakeGroup(pnlTop, "gbxSiteDetails", QStringLiteral("Site Details"));
    QGroupBox* g = gbxSiteDetails;
    txtprClientSiteAddress = MakeEdit(g, "txtprClientSiteAddress");
    btnAutoPostcode = new QPushButton(QStringLiteral("..."), g);
    btnAutoPostcode->setObjectName(QStringLiteral("btnAutoPostcode"));
    // An auto-default button in a dialog can be pressed by Enter; this one must be clicked or
    // chosen on purpose.
    btnAutoPostcode->setAutoDefault(false);
    btnAutoPostcode->setFixedSize(23, 22);
    btnAutoPostcode->setToolTip(QStringLiteral("Automatically find Postcode/State/Climate Zone"));
    txtprClientPostcode = MakeEdit(g, "txtprClientPostcode");
    cboprClientState = MakeList(g, "cboprClientState");
    cboprClimateZone = MakeList(g, "cboprClimateZone");
    cboTerrain = MakeList(g, "cboTerrain");
    spinprGroundReflectance = MakeSpinField(g, QStringLiteral("spinprGroundReflectance"), SpinLimits{1, 0, 1, 0.1, 0});
    txtprCouncil = MakeEdit(g, "txtprCouncil");
    btnSiteLoad = MakeButton(g, "btnSiteLoad", QStringLiteral("&Load"));
    btnSiteSave = MakeButton(g, "btnSiteSave", QStringLiteral("&Save"));

    QGridLayout* grid = groupGrid(g);
    auto* address = new QHBoxLayout;
    address->setSpacing(2);
    address->addWidget(txtprClientSiteAddress, 1);
    address->addWidget(btnAutoPostcode);
    grid->addWidget(MakeLabel(g, QStringLiteral("Site address:"), txtprClientSiteAddress), 0, 0);
    // The address field and the small button share a layout across columns 1 to 3, which leaves
    // column 4 of the same row free for Load.
    grid->addLayout(address, 0, 1, 1, 3);
    AddField(grid, 1, 0, QStringLiteral("Postcode:"), txtprClientPostcode);
    AddField(grid, 1, 2, QStringLiteral("State:"), cboprClientState);
    AddField(grid, 2, 0, QStringLiteral("Climate Zone:"), cboprClimateZone);
    AddField(grid, 2, 2, QStringLiteral("Exposure:"), cboTerrain);
    AddField(grid, 3, 0, QStringLiteral("Ground Reflectance:"), spinprGroundReflectance);
    AddField(grid, 4, 0, QStringLiteral("Council submitted to\n(if known by assessor)"), txtprCouncil, 3);
    // The label in this row has two lines, so the row is kept taller than a single edit would make
    // it.
    grid->setRowMinimumHeight(4, 30);
    addFileButtons(grid, btnSiteLoad, btnSiteSave);

    // Address and postcode have their own handlers instead of the shared DataWasChanged().
    // setSiteAddressText() and setPostcodeText() raise a flag around their writes, by which a
    // change made by code can be told from typing.
    connect(txtprClientSiteAddress, &QLineEdit::textChanged, this, [this] { txtprClientSiteAddressChange(); });
    connect(txtprClientPostcode, &QLineEdit::textChanged, this, [this] { txtprClientPostcodeChange(); });
    connect(btnAutoPostcode, &QPushButton::clicked, this, [this] { btnAutoPostcodeClick(); });
    // activated is emitted for a user's choice only, even when the same entry is picked again.
    // Filling, clearing or selecting from code therefore does not run these three handlers.
    connect(cboprClientState, &QComboBox::activated, this, [this] { cboprClientStateChange(); });
    connect(cboprClimateZone, &QComboBox::activated, this, [this] { cboprClimateZoneChange(); });
    connect(cboTerrain, &QComboBox::activated, this, [this] { cboTerrainChange(); });
    connect(spinprGroundReflectance, &TSpinField::textChanged, this, [this] { spinprGroundReflectanceChange(); });
    connect(txtprCouncil, &QLineEdit::textChanged, this, [this] { DataWasChanged(); });
    connect(btnSiteLoad, &QPushButton::clicked, this, [this] { btnSiteLoadClick(); });
    connect(btnSiteSave, &QPushButton::clicked, this, [this] { btnSiteSaveClick(); });
}

void TfrmProjectContent::buildAssessorDetails() {
    gbxAssessorDetails = MakeGroup(pnlTop, "gbxAssessorDetails", QStringLiteral("Assessor Details"));
    QGroupBox* g = gbxAssessorDetails;
    txtprAssessorName = MakeEdit(g, "txtprAssessorName");
    txtprAssessorNumber = MakeEdit(g, "txtprAssessorNumber");
    txtprAssessorPhone = MakeEdit(g, "txtprAssessorPhone");
    txtprAssessorFax = MakeEdit(g, "txtprAssessorFax");
    txtprAssessorEmail = MakeEdit(g, "txtprAssessorEmail");
    btnAssessorLoad = MakeButton(g, "btnAssessorLoad", QStringLiteral("&Load"));
    btnAssessorSave = MakeButton(g, "btnAssessorSave", QStringLiteral("&Save"));

    QGridLayout* grid = groupGrid(g);
    AddField(grid, 0, 0, QStringLiteral("Name:"), txtprAssessorName);
    AddField(grid, 0, 2, QStringLiteral("No.:"), txtprAssessorNumber);
    AddField(grid, 1, 0, QStringLiteral("Phone:"), txtprAssessorPhone);
    AddField(grid, 1, 2, QStringLiteral("Fax:"), txtprAssessorFax);
    AddField(grid, 2, 0, QStringLiteral("Email:"), txtprAssessorEmail, 3);
    addFileButtons(grid, btnAssessorLoad, btnAssessorSave);

    for (QLineEdit* edit :
         {txtprAssessorName, txtprAssessorNumber, txtprAssessorPhone, txtprAssessorFax, txtprAssessorEmail})
        connect(edit, &QLineEdit::textChanged, this, [this] { DataWasChanged(); });
    connect(btnAssessorLoad, &QPushButton::clicked, this, [this] { btnAssessorLoadClick(); });
    connect(btnAssessorSave, &QPushButton::clicked, this, [this] { btnAssessorSaveClick(); });
}

void TfrmProjectContent::buildDesignOption() {
    gbxDesignOption = MakeGroup(pnlTop, "gbxDesignOption", QStringLiteral("Design option"));
    QGroupBox* g = gbxDesignOption;
    cboDesignID = MakeList(g, "cboDesignID");
    memoDesignDescription = new QPlainTextEdit(g);
    memoDesignDescription->setObjectName(QStringLiteral("memoDesignDescription"));
    memoDesignDescription->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memoDesignDescription->setFixedHeight(62);
    // Tab moves on to the next control in the chain; otherwise the memo would take it as text.
    memoDesignDescription->setTabChangesFocus(true);
    btnNewDV = MakeButton(g, "btnNewDV", QStringLiteral("&New"));
    btnDeleteDV = MakeButton(g, "btnDeleteDV", QStringLiteral("&Delete"));
    btnRenameDV = MakeButton(g, "btnRenameDV", QStringLiteral("&Rename"));
    txtdvTemperatureFile = MakeEdit(g, "txtdvTemperatureFile");

    QGridLayout* grid = groupGrid(g);
    AddField(grid, 0, 0, QStringLiteral("ID:"), cboDesignID);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnNewDV);
    buttons->addWidget(btnDeleteDV);
    buttons->addWidget(btnRenameDV);
    // This group has no Load and Save pair, so its three buttons may spread over columns 2 to 4,
    // and the memo and temperature file below run from column 1 to 4.
    grid->addLayout(buttons, 0, 2, 1, 3);
    QLabel* description = MakeLabel(g, QStringLiteral("Description:"), memoDesignDescription);
    grid->addWidget(description, 1, 0, Qt::AlignTop);
    grid->addWidget(memoDesignDescription, 1, 1, 1, 4);
    lblTemperatureFile = MakeLabel(g, QStringLiteral("Temperature File:"), txtdvTemperatureFile);
    lblTemperatureFile->setObjectName(QStringLiteral("lblTemperatureFile"));
    grid->addWidget(lblTemperatureFile, 2, 0);
    grid->addWidget(txtdvTemperatureFile, 2, 1, 1, 4);

    connect(cboDesignID, &QComboBox::activated, this, [this] { cboDesignIDChange(); });
    connect(memoDesignDescription, &QPlainTextEdit::textChanged, this, [this] { memoDesignDescriptionChange(); });
    connect(btnNewDV, &QPushButton::clicked, this, [this] { btnNewDVClick(); });
    connect(btnDeleteDV, &QPushButton::clicked, this, [this] { btnDeleteDVClick(); });
    connect(btnRenameDV, &QPushButton::clicked, this, [this] { btnRenameDVClick(); });
    connect(txtdvTemperatureFile, &QLineEdit::textChanged, this, [this] { txtdvTemperatureFileChange(); });
}

void TfrmProjectContent::PlaceBottomPanel(int height) {
    // Keeps the bottom panel at the lower edge of a tall view but never above its design position.
    // For a height of 800, pnlTop becomes 764 and the client's minimum 800; for 600 the fallback
    // gives 710 and 746, so the content is then taller than the view and has to be scrolled.
    bottomTop_ = height > kContentHeight ? height - kBottomHeight : kContentHeight - kBottomHeight;
    pnlTop->setFixedHeight(bottomTop_);
    client()->setMinimumHeight(bottomTop_ + kBottomHeight);
}

// Sees events of the fields listed in the constructor before the fields themselves do. Returning
// true swallows the event; whatever is not decided here goes on to the base class.
bool TfrmProjectContent::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Qt reports the main Enter key as Key_Return and the one on the keypad as Key_Enter. The
        // handler is called directly, so it runs even while the Apply button is disabled.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            btnApplyClick();
            // The memo still takes its line break.
            return watched != memoDesignDescription;
        }
        // The test is on the length before the key takes effect. At 120 characters another one
        // still goes in and makes 121; at 121 an "x" is swallowed and backspace() brings the name
        // back to 120.
        if (watched == txtprProjectName && txtprProjectName->text().size() > kProjectNameLength) {
            // A full name takes a full stop and Backspace; any other character rubs one out.
            const QString typed = key->text();
            // Picks out keys that would insert text. Arrow keys carry no text, Backspace carries a
            // control character that is not printable, and the modifier test lets shortcuts such
            // as Ctrl+C through to the field.
            const bool character = !typed.isEmpty() && typed.at(0).isPrint() &&
                                   !(key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
            if (character && typed != QStringLiteral(".")) {
                txtprProjectName->backspace();
                return true;
            }
        }
    } else if (event->type() == QEvent::FocusOut) {
        // The focus that goes to a message box or another window comes back, and a field that is
        // being hidden with its window is not left by the user: no exit.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        const auto* field = qobject_cast<QWidget*>(watched);
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && field && field->isVisible()) {
            // The exit rule runs before the field handles the loss of focus, since a filter comes
            // first. The event is not swallowed: it continues to the base class below. Only these
            // three fields have exit rules; the others are filtered for their keys.
            if (watched == txtprClientSiteAddress)
                txtprClientSiteAddressExit();
            else if (watched == txtprClientPostcode)
                txtprClientPostcodeExit();
            else if (watched == txtdvTemperatureFile)
                txtdvTemperatureFileExit();
        }
    }
    return TfrmZorBase::eventFilter(watched, event);
}

// ---- small helpers ----

void TfrmProjectContent::setDirty(bool dirty) {
    // The flag and the two buttons change together here. Assigning Dirty on its own would leave
    // Apply and Cancel showing the earlier state.
    Dirty = dirty;
    btnApply->setEnabled(dirty);
    btnCancel->setEnabled(dirty);
    btnHelp->setEnabled(true);
}

void TfrmProjectContent::enableByChoice(QComboBox* list) {
    if (list->count() >= 2)
        EnableControls(list);
    else
        DisableControls(list);
}

// Writes the postcode with SettingPostcode raised. textChanged is delivered inside setText, so its
// handler sees the flag while it runs. The earlier value is put back rather than false, so a call
// made while the flag is already up does not lower it for the outer caller.
void TfrmProjectContent::setPostcodeText(const QString& text) {
    const bool before = SettingPostcode;
    SettingPostcode = true;
    txtprClientPostcode->setText(text);
    SettingPostcode = before;
}

// Works like setPostcodeText(), with a flag of its own, so writing an address does not make a
// postcode change look like the program's, or the reverse.
void TfrmProjectContent::setSiteAddressText(const QString& text) {
    const bool before = SettingSiteAddress;
    SettingSiteAddress = true;
    txtprClientSiteAddress->setText(text);
    SettingSiteAddress = before;
}

void TfrmProjectContent::emptySiteLists() {
    cboprClientState->clear();
    cboprClimateZone->clear();
    // After clear() both lists count zero entries, so these calls disable them. They must follow
    // the clearing, because the decision is made on the current count.
    enableByChoice(cboprClientState);
    enableByChoice(cboprClimateZone);
}

void TfrmProjectContent::moveFocusTo(QWidget* control) {
    // Hidden and disabled controls are passed over, so the focus then stays where it is.
    // OtherFocusReason is not one of the reasons eventFilter() ignores, so the field that loses
    // the focus through this call still runs its exit rule.
    if (control->isVisible() && control->isEnabled()) control->setFocus(Qt::OtherFocusReason);
}

void TfrmProjectContent::showDescription(const std::vector<std::string>& lines) {
    QStringList text;
    for (const std::string& line : lines) text << ToQ(line);
    // Lines are joined without a final break, which lets descriptionLines() recover them by
    // splitting. setPlainText emits textChanged, so memoDesignDescriptionChange() runs for this
    // write as well as for typing.
    memoDesignDescription->setPlainText(text.join(QLatin1Char('\n')));
}

std::vector<std::string> TfrmProjectContent::descriptionLines() const {
    std::vector<std::string> lines;
    const QString text = memoDesignDescription->toPlainText();
    // Splitting an empty text would give one empty line, so an empty memo is answered with no
    // lines at all. Blank lines inside the text are kept: "a", a blank line and "b" come back as
    // three entries. A description of one empty line comes back as none.
    if (text.isEmpty()) return lines;
    for (const QString& line : text.split(QLatin1Char('\n'))) lines.push_back(ToStd(line));
    return lines;
}

std::vector<std::string> TfrmProjectContent::variationNames() const {
    std::vector<std::string> names;
    // Without a project, or with one that has no variations object, the list stays empty, so
    // callers need no null check of their own.
    if (Project && Project->DesignVariations) Project->DesignVariations->GetNames(names);
    return names;
}

bool TfrmProjectContent::writesTemperatureFile() const {
    const TConfiguration* configuration = Program().Configuration.get();
    // With no configuration the answer is yes; only a loaded configuration can turn the
    // temperature file off.
    return !configuration || configuration->WriteTemperatureFile;
}

// Callers always get a usable reference, so they need not test Host. The choice is made anew on
// each call and follows a later change of Host.
EditorHost& TfrmProjectContent::host() const { return Host ? *Host : DetachedEditorHost(); }

// ---- module choices ----

void TfrmProjectContent::EnableModuleChoices(bool NonRating) {
    const ProgramContext& p = Program();
    // The library is looked for only when there is a project; without one it counts as present, so
    // the embodied box then depends on the mode and the program switch alone.
    const bool embodiedLibrary = !Project || EmbodiedLibraryPresent();
    struct Choice {
        QCheckBox* Box;
        bool Switched;  // the module is switched on for the program
        bool Ready;     // and has what it needs
    };
    const Choice choices[] = {{chkLightings, p.UsingLighting, true},
                              {chkHotwater, p.UsingHotwater, true},
                              {chkWater, p.UsingWater, true},
                              {chkEmbodied, p.UsingEmbodied, embodiedLibrary}};
    for (const Choice& c : choices) {
        const bool enabled = NonRating && c.Switched && c.Ready;
        c.Box->setEnabled(enabled);
        // Only permits a third state on a greyed box; it does not put the box into it. The loop at
        // the end gives each box a plain checked or unchecked state.
        c.Box->setTristate(!enabled);
        // A greyed box says why it is greyed.
        c.Box->setToolTip(enabled       ? QString()
                          : !NonRating  ? QStringLiteral("Available in Non-Rating mode")
                          : !c.Switched ? QStringLiteral("Switched off in Configure modules")
                                        : QStringLiteral("No embodied CO2 library is installed"));
    }
    // A separate loop, because setChecked can emit toggled and so call a handler outside the page.
    // By then all four boxes have their final enabled state and tooltip. Leaving non-rating mode
    // with Lightings checked, for example, unchecks it, sets LightingChosen to false and calls
    // OnLightingClick; a box that was unchecked already emits nothing.
    for (const Choice& c : choices) c.Box->setChecked(NonRating && c.Switched && c.Ready);
}

void TfrmProjectContent::setModuleChosen(QCheckBox* box, bool& chosen, const ClickHandler& handler) {
    // The flag is stored before the handler is called, so a handler that asks LightingChosen() or
    // its like gets the new value. The test matters, as calling an empty std::function throws.
    chosen = box->isChecked();
    if (handler) handler(box);
}

void TfrmProjectContent::chkLightingsClick() { setModuleChosen(chkLightings, LightingChosen, OnLightingClick); }
void TfrmProjectContent::chkHotwaterClick() { setModuleChosen(chkHotwater, HotwaterChosen, OnHotwaterClick); }
void TfrmProjectContent::chkWaterClick() { setModuleChosen(chkWater, WaterChosen, OnWaterClick); }
void TfrmProjectContent::chkEmbodiedClick() { setModuleChosen(chkEmbodied, EmbodiedChosen, OnEmbodiedClick); }

// ==== the main frame ====

TfrmProjectMain::TfrmProjectMain(QWidget* parent) : TfrmEditorPage(parent) {
    setObjectName(QStringLiteral("frmProjectMain"));
    pnlHeading = MakePanel(client(), QStringLiteral("pnlHeading"), Bevel::None);
    pnlHeading->setFixedHeight(kHeadingHeight);
    frmProjectHeading = new TfrmProjectHeading(pnlHeading);
    auto* heading = new QVBoxLayout(pnlHeading);
    heading->setContentsMargins(0, 0, 0, 0);
    heading->addWidget(frmProjectHeading);
    frmProjectContent = new TfrmProjectContent(client());
    auto* column = new QVBoxLayout(client());
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(pnlHeading);
    // The stretch factor gives the content all height beyond the fixed 57 of the heading.
    column->addWidget(frmProjectContent, 1);
    // The content scrolls itself; the frame only stacks it under the heading.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void TfrmProjectMain::setHost(EditorHost* host) {
    TfrmEditorPage::setHost(host);
    // The content keeps its own copy of the pointer, which its host() reads; setting the base
    // class alone would leave the content with the earlier host. A null host makes it fall back to
    // the detached one.
    frmProjectContent->Host = host;
}

void TfrmProjectMain::setProject(TProject* project) {
    // Frame and content each hold the bare pointer and must be changed together. Neither is
    // refilled here, so the controls keep showing the earlier values until load().
    Project = project;
    frmProjectContent->setProject(project);
}

// Takes the heading off before placing the panel: a height of 900 gives the content 843, of which
// pnlTop gets 807. The width is not used.
void TfrmProjectMain::ResizeContent(int height, int) { frmProjectContent->PlaceBottomPanel(height - kHeadingHeight); }

void TfrmProjectMain::load() {
    if (!frmProjectContent) {
        UI().MessageDlg("", "frmProjectContent should be already created at frmProjectMain.create", MsgDlgType::Error,
                        mbOK);
        return;
    }
    // The variation names go in first, so the design list is already complete when FillPage()
    // runs.
    frmProjectContent->FillDesignList();
    frmProjectContent->FillPage();
}

// Takes the same path as the Apply button and does not look at Dirty itself.
void TfrmProjectMain::SaveOnExit() { frmProjectContent->btnApplyClick(); }

void TfrmProjectMain::ShowTemperatureFile(const std::string& text) { frmProjectContent->ShowTemperatureFile(text); }
void TfrmProjectMain::RefreshTemperatureFile() { frmProjectContent->RefreshTemperatureFile(); }
// Runs the New button's own handler, so a variation started from elsewhere follows the same steps
// as one started on the page.
void TfrmProjectMain::NewDesignVariation() { frmProjectContent->btnNewDVClick(); }
void TfrmProjectMain::EnableModuleChoices(bool flag) { frmProjectContent->EnableModuleChoices(flag); }
bool TfrmProjectMain::LightingChosen() const { return frmProjectContent->LightingChosen; }
bool TfrmProjectMain::HotwaterChosen() const { return frmProjectContent->HotwaterChosen; }
bool TfrmProjectMain::WaterChosen() const { return frmProjectContent->WaterChosen; }
bool TfrmProjectMain::EmbodiedChosen() const { return frmProjectContent->EmbodiedChosen; }
// Each module has one handler, and setting another replaces it. Nothing is called at this moment,
// so a caller that needs the present state must ask LightingChosen() and its companions.
void TfrmProjectMain::SetOnLightingClick(ClickHandler handler) { frmProjectContent->OnLightingClick = std::move(handler); }
void TfrmProjectMain::SetOnHotwaterClick(ClickHandler handler) { frmProjectContent->OnHotwaterClick = std::move(handler); }
void TfrmProjectMain::SetOnWaterClick(ClickHandler handler) { frmProjectContent->OnWaterClick = std::move(handler); }
void TfrmProjectMain::SetOnEmbodiedClick(ClickHandler handler) { frmProjectContent->OnEmbodiedClick = std::move(handler); }

// The sheet becomes the Qt parent and deletes the frame with itself, so the caller must not delete
// the returned page while the sheet owns it.
EditorPage* MakeProjectPage(QWidget* sheet) { return new TfrmProjectMain(sheet); }

namespace {
// The variable exists for the call that initialises it; its value is not read here. The call runs
// during static initialisation, whose order between source files is not fixed, so it must not
// depend on globals that another file sets up dynamically.
const bool registered = RegisterDatabookPage(dpProject, MakeProjectPage);
}  // namespace

}  // namespace zor
