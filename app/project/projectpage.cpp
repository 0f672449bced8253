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
#include "reference/referencetables.h"

namespace zor {

namespace {

constexpr int kHelpContext = 1400;
constexpr int kContentWidth = 749;
constexpr int kContentHeight = 746;
constexpr int kBottomHeight = 36;
constexpr int kHeadingHeight = 57;
// A project name longer than this takes no more characters.
constexpr int kProjectNameLength = 120;

const char* const kSubject = "Design Variation";

QString q(const std::string& text) { return QString::fromStdString(text); }
std::string s(const QString& text) { return text.toStdString(); }
std::string trimmed(const QLineEdit* edit) { return Trim(s(edit->text())); }

QLineEdit* makeEdit(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

QComboBox* makeList(QWidget* parent, const char* name) {
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setEditable(false);
    return list;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    button->setFixedSize(75, 25);
    return button;
}

QGroupBox* makeGroup(QWidget* parent, const char* name, const QString& caption) {
    auto* box = new QGroupBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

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

// A label and its field on one row of a group, at the column given (0 or 2).
void addField(QGridLayout* grid, QWidget* parent, int row, int column, const QString& caption, QWidget* field,
              int span = 1) {
    grid->addWidget(MakeLabel(parent, caption, field), row, column);
    grid->addWidget(field, row, column + 1, 1, span);
}

// The Load and Save buttons of a details group, in the group's last column.
void addFileButtons(QGridLayout* grid, QPushButton* load, QPushButton* save) {
    grid->addWidget(load, 0, 4);
    grid->addWidget(save, 1, 4);
}

// Whether a whole number stands in the text: an optional sign and digits that fit an integer.
bool parseWholeNumber(const std::string& text, int& value) {
    try {
        value = TextToInt(text);
        return true;
    } catch (const ConversionError&) {
        return false;
    }
}

int terrainOfName(const std::string& name) {
    for (int t = ttExposed; t <= ttProtected; ++t)
        if (SameText(gTerrainTypeNames[t], name)) return t;
    return ttNone;
}

int terrainOfDescription(const std::string& description) {
    for (int t = ttExposed; t <= ttProtected; ++t)
        if (SameText(gTerrainTypeDescriptions[t], description)) return t;
    return ttNone;
}

std::string folderOr(const std::string& configured, const std::string& fallback) {
    return configured.empty() ? fallback : configured;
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

    buildModules();
    buildProjectDetails();
    buildClientDetails();
    buildSiteDetails();
    buildAssessorDetails();
    buildDesignOption();
    for (QGroupBox* box :
         {gbxModules, gbxProjectDetails, gbxClientDetails, gbxSiteDetails, gbxAssessorDetails, gbxDesignOption})
        column->addWidget(box);
    column->addStretch(1);

    btnApply = makeButton(pnlBottom, "btnApply", QStringLiteral("&Apply"));
    btnCancel = makeButton(pnlBottom, "btnCancel", QStringLiteral("&Cancel"));
    btnHelp = makeButton(pnlBottom, "btnHelp", QStringLiteral("&Help"));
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
    PlaceBottomPanel(kContentHeight);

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
    cboTerrain->setCurrentIndex(-1);
    const ProgramContext& p = Program();
    for (QCheckBox* box : {chkLightings, chkHotwater, chkWater, chkEmbodied}) DisableControls(box);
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
    setDirty(false);
    updateDetailButtons();
    resize(kContentWidth, kContentHeight);
}

TfrmProjectContent::~TfrmProjectContent() {
    // Qt takes the children down after this: their last signals and focus changes must not reach
    // the page.
    for (QObject* child : findChildren<QObject*>()) {
        child->removeEventFilter(this);
        child->disconnect(this);
    }
}

void TfrmProjectContent::buildModules() {
    gbxModules = makeGroup(pnlTop, "gbxModules", QString());
    lblModules = new QLabel(QStringLiteral("Modules:"), gbxModules);
    lblModules->setObjectName(QStringLiteral("lblModules"));
    auto makeBox = [this](const char* name, const QString& caption) {
        auto* box = new QCheckBox(caption, gbxModules);
        box->setObjectName(QString::fromLatin1(name));
        return box;
    };
    chkLightings = makeBox("chkLightings", QStringLiteral("Lightings"));
    chkHotwater = makeBox("chkHotwater", QStringLiteral("Hotwater"));
    chkWater = makeBox("chkWater", QStringLiteral("Water"));
    chkEmbodied = makeBox("chkEmbodied", QStringLiteral("Embodied CO2"));
    auto* row = new QHBoxLayout(gbxModules);
    row->setContentsMargins(8, 2, 8, 2);
    row->setSpacing(16);
    row->addWidget(lblModules);
    for (QCheckBox* box : {chkLightings, chkHotwater, chkWater, chkEmbodied}) row->addWidget(box);
    row->addStretch(1);
    connect(chkLightings, &QCheckBox::toggled, this, [this] { chkLightingsClick(); });
    connect(chkHotwater, &QCheckBox::toggled, this, [this] { chkHotwaterClick(); });
    connect(chkWater, &QCheckBox::toggled, this, [this] { chkWaterClick(); });
    connect(chkEmbodied, &QCheckBox::toggled, this, [this] { chkEmbodiedClick(); });
}

void TfrmProjectContent::buildProjectDetails() {
    gbxProjectDetails = makeGroup(pnlTop, "gbxProjectDetails", QStringLiteral("Project Details"));
    QGroupBox* g = gbxProjectDetails;
    txtprProjectName = makeEdit(g, "txtprProjectName");
    txtprProjectCode = makeEdit(g, "txtprProjectCode");
    txtprDateAssessment = makeEdit(g, "txtprDateAssessment");
    txtprTimeAssessment = makeEdit(g, "txtprTimeAssessment");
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
    addField(grid, g, 0, 0, QStringLiteral("Project name:"), txtprProjectName, 3);
    addField(grid, g, 1, 0, QStringLiteral("Project code:"), txtprProjectCode);
    addField(grid, g, 2, 0, QStringLiteral("Assessment Date:"), txtprDateAssessment);
    addField(grid, g, 2, 2, QStringLiteral("Time:"), txtprTimeAssessment);
    auto* auditor = new QHBoxLayout;
    auditor->addWidget(chkAuditor);
    auditor->addWidget(lblAuditor);
    auditor->addStretch(1);
    grid->addLayout(auditor, 1, 2, 1, 2);
    grid->setColumnMinimumWidth(4, 75);

    for (QLineEdit* edit : {txtprProjectName, txtprProjectCode, txtprDateAssessment, txtprTimeAssessment})
        connect(edit, &QLineEdit::textChanged, this, [this] { DataWasChanged(); });
}

void TfrmProjectContent::buildClientDetails() {
    gbxClientDetails = makeGroup(pnlTop, "gbxClientDetails", QStringLiteral("Client Details"));
    QGroupBox* g = gbxClientDetails;
    txtprClientName = makeEdit(g, "txtprClientName");
    txtprClientPhone = makeEdit(g, "txtprClientPhone");
    txtprClientFax = makeEdit(g, "txtprClientFax");
    txtprClientEmail = makeEdit(g, "txtprClientEmail");
    txtprClientPostalAddress = makeEdit(g, "txtprClientPostalAddress");
    btnClientLoad = makeButton(g, "btnClientLoad", QStringLiteral("&Load"));
    btnClientSave = makeButton(g, "btnClientSave", QStringLiteral("&Save"));

    QGridLayout* grid = groupGrid(g);
    addField(grid, g, 0, 0, QStringLiteral("Name:"), txtprClientName, 3);
    addField(grid, g, 1, 0, QStringLiteral("Phone:"), txtprClientPhone);
    addField(grid, g, 1, 2, QStringLiteral("Fax:"), txtprClientFax);
    addField(grid, g, 2, 0, QStringLiteral("Email:"), txtprClientEmail, 3);
    addField(grid, g, 3, 0, QStringLiteral("Postal address:"), txtprClientPostalAddress, 3);
    addFileButtons(grid, btnClientLoad, btnClientSave);

    for (QLineEdit* edit :
         {txtprClientName, txtprClientPhone, txtprClientFax, txtprClientEmail, txtprClientPostalAddress})
        connect(edit, &QLineEdit::textChanged, this, [this] { DataWasChanged(); });
    connect(btnClientLoad, &QPushButton::clicked, this, [this] { btnClientLoadClick(); });
    connect(btnClientSave, &QPushButton::clicked, this, [this] { btnClientSaveClick(); });
}

void TfrmProjectContent::buildSiteDetails() {
    gbxSiteDetails = makeGroup(pnlTop, "gbxSiteDetails", QStringLiteral("Site Details"));
    QGroupBox* g = gbxSiteDetails;
    txtprClientSiteAddress = makeEdit(g, "txtprClientSiteAddress");
    btnAutoPostcode = new QPushButton(QStringLiteral("..."), g);
    btnAutoPostcode->setObjectName(QStringLiteral("btnAutoPostcode"));
    btnAutoPostcode->setAutoDefault(false);
    btnAutoPostcode->setFixedSize(23, 22);
    btnAutoPostcode->setToolTip(QStringLiteral("Automatically find Postcode/State/Climate Zone"));
    txtprClientPostcode = makeEdit(g, "txtprClientPostcode");
    cboprClientState = makeList(g, "cboprClientState");
    cboprClimateZone = makeList(g, "cboprClimateZone");
    cboTerrain = makeList(g, "cboTerrain");
    spinprGroundReflectance = MakeSpinField(g, QStringLiteral("spinprGroundReflectance"), SpinLimits{1, 0, 1, 0.1, 0});
    txtprCouncil = makeEdit(g, "txtprCouncil");
    btnSiteLoad = makeButton(g, "btnSiteLoad", QStringLiteral("&Load"));
    btnSiteSave = makeButton(g, "btnSiteSave", QStringLiteral("&Save"));

    QGridLayout* grid = groupGrid(g);
    auto* address = new QHBoxLayout;
    address->setSpacing(2);
    address->addWidget(txtprClientSiteAddress, 1);
    address->addWidget(btnAutoPostcode);
    grid->addWidget(MakeLabel(g, QStringLiteral("Site address:"), txtprClientSiteAddress), 0, 0);
    grid->addLayout(address, 0, 1, 1, 3);
    addField(grid, g, 1, 0, QStringLiteral("Postcode:"), txtprClientPostcode);
    addField(grid, g, 1, 2, QStringLiteral("State:"), cboprClientState);
    addField(grid, g, 2, 0, QStringLiteral("Climate Zone:"), cboprClimateZone);
    addField(grid, g, 2, 2, QStringLiteral("Exposure:"), cboTerrain);
    addField(grid, g, 3, 0, QStringLiteral("Ground Reflectance:"), spinprGroundReflectance);
    addField(grid, g, 4, 0, QStringLiteral("Council submitted to\n(if known by assessor)"), txtprCouncil, 3);
    grid->setRowMinimumHeight(4, 30);
    addFileButtons(grid, btnSiteLoad, btnSiteSave);

    connect(txtprClientSiteAddress, &QLineEdit::textChanged, this, [this] { txtprClientSiteAddressChange(); });
    connect(txtprClientPostcode, &QLineEdit::textChanged, this, [this] { txtprClientPostcodeChange(); });
    connect(btnAutoPostcode, &QPushButton::clicked, this, [this] { btnAutoPostcodeClick(); });
    connect(cboprClientState, &QComboBox::activated, this, [this] { cboprClientStateChange(); });
    connect(cboprClimateZone, &QComboBox::activated, this, [this] { cboprClimateZoneChange(); });
    connect(cboTerrain, &QComboBox::activated, this, [this] { cboTerrainChange(); });
    connect(spinprGroundReflectance, &TSpinField::textChanged, this, [this] { spinprGroundReflectanceChange(); });
    connect(txtprCouncil, &QLineEdit::textChanged, this, [this] { DataWasChanged(); });
    connect(btnSiteLoad, &QPushButton::clicked, this, [this] { btnSiteLoadClick(); });
    connect(btnSiteSave, &QPushButton::clicked, this, [this] { btnSiteSaveClick(); });
}

void TfrmProjectContent::buildAssessorDetails() {
    gbxAssessorDetails = makeGroup(pnlTop, "gbxAssessorDetails", QStringLiteral("Assessor Details"));
    QGroupBox* g = gbxAssessorDetails;
    txtprAssessorName = makeEdit(g, "txtprAssessorName");
    txtprAssessorNumber = makeEdit(g, "txtprAssessorNumber");
    txtprAssessorPhone = makeEdit(g, "txtprAssessorPhone");
    txtprAssessorFax = makeEdit(g, "txtprAssessorFax");
    txtprAssessorEmail = makeEdit(g, "txtprAssessorEmail");
    btnAssessorLoad = makeButton(g, "btnAssessorLoad", QStringLiteral("&Load"));
    btnAssessorSave = makeButton(g, "btnAssessorSave", QStringLiteral("&Save"));

    QGridLayout* grid = groupGrid(g);
    addField(grid, g, 0, 0, QStringLiteral("Name:"), txtprAssessorName);
    addField(grid, g, 0, 2, QStringLiteral("No.:"), txtprAssessorNumber);
    addField(grid, g, 1, 0, QStringLiteral("Phone:"), txtprAssessorPhone);
    addField(grid, g, 1, 2, QStringLiteral("Fax:"), txtprAssessorFax);
    addField(grid, g, 2, 0, QStringLiteral("Email:"), txtprAssessorEmail, 3);
    addFileButtons(grid, btnAssessorLoad, btnAssessorSave);

    for (QLineEdit* edit :
         {txtprAssessorName, txtprAssessorNumber, txtprAssessorPhone, txtprAssessorFax, txtprAssessorEmail})
        connect(edit, &QLineEdit::textChanged, this, [this] { DataWasChanged(); });
    connect(btnAssessorLoad, &QPushButton::clicked, this, [this] { btnAssessorLoadClick(); });
    connect(btnAssessorSave, &QPushButton::clicked, this, [this] { btnAssessorSaveClick(); });
}

void TfrmProjectContent::buildDesignOption() {
    gbxDesignOption = makeGroup(pnlTop, "gbxDesignOption", QStringLiteral("Design option"));
    QGroupBox* g = gbxDesignOption;
    cboDesignID = makeList(g, "cboDesignID");
    memoDesignDescription = new QPlainTextEdit(g);
    memoDesignDescription->setObjectName(QStringLiteral("memoDesignDescription"));
    memoDesignDescription->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memoDesignDescription->setFixedHeight(62);
    memoDesignDescription->setTabChangesFocus(true);
    btnNewDV = makeButton(g, "btnNewDV", QStringLiteral("&New"));
    btnDeleteDV = makeButton(g, "btnDeleteDV", QStringLiteral("&Delete"));
    btnRenameDV = makeButton(g, "btnRenameDV", QStringLiteral("&Rename"));
    txtdvTemperatureFile = makeEdit(g, "txtdvTemperatureFile");

    QGridLayout* grid = groupGrid(g);
    addField(grid, g, 0, 0, QStringLiteral("ID:"), cboDesignID);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnNewDV);
    buttons->addWidget(btnDeleteDV);
    buttons->addWidget(btnRenameDV);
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
    bottomTop_ = height > kContentHeight ? height - kBottomHeight : kContentHeight - kBottomHeight;
    pnlTop->setFixedHeight(bottomTop_);
    client()->setMinimumHeight(bottomTop_ + kBottomHeight);
}

bool TfrmProjectContent::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            btnApplyClick();
            // The memo still takes its line break.
            return watched != memoDesignDescription;
        }
        if (watched == txtprProjectName && txtprProjectName->text().size() > kProjectNameLength) {
            // A full name takes a full stop and Backspace; any other character rubs one out.
            const QString typed = key->text();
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

void TfrmProjectContent::setPostcodeText(const QString& text) {
    const bool before = SettingPostcode;
    SettingPostcode = true;
    txtprClientPostcode->setText(text);
    SettingPostcode = before;
}

void TfrmProjectContent::setSiteAddressText(const QString& text) {
    const bool before = SettingSiteAddress;
    SettingSiteAddress = true;
    txtprClientSiteAddress->setText(text);
    SettingSiteAddress = before;
}

void TfrmProjectContent::emptySiteLists() {
    cboprClientState->clear();
    cboprClimateZone->clear();
    enableByChoice(cboprClientState);
    enableByChoice(cboprClimateZone);
}

void TfrmProjectContent::moveFocusTo(QWidget* control) {
    if (control->isVisible() && control->isEnabled()) control->setFocus(Qt::OtherFocusReason);
}

void TfrmProjectContent::showDescription(const std::vector<std::string>& lines) {
    QStringList text;
    for (const std::string& line : lines) text << q(line);
    memoDesignDescription->setPlainText(text.join(QLatin1Char('\n')));
}

std::vector<std::string> TfrmProjectContent::descriptionLines() const {
    std::vector<std::string> lines;
    const QString text = memoDesignDescription->toPlainText();
    if (text.isEmpty()) return lines;
    for (const QString& line : text.split(QLatin1Char('\n'))) lines.push_back(s(line));
    return lines;
}

std::vector<std::string> TfrmProjectContent::variationNames() const {
    std::vector<std::string> names;
    if (Project && Project->DesignVariations) Project->DesignVariations->GetNames(names);
    return names;
}

bool TfrmProjectContent::writesTemperatureFile() const {
    const TConfiguration* configuration = Program().Configuration.get();
    return !configuration || configuration->WriteTemperatureFile;
}

EditorHost& TfrmProjectContent::host() const { return Host ? *Host : DetachedEditorHost(); }

// ---- fill ----

void TfrmProjectContent::FillPage() {
    {
        LoadingScope loading;
        LoadDetail();
    }
    setDirty(false);
}

void TfrmProjectContent::bindFields() {
    using Field = FieldBinding<TProject>::Field;
    fields_.Text(txtprProjectName, &TProject::prProjectName)
        .Text(txtprDateAssessment, &TProject::prDateAssessment)
        .Text(txtprTimeAssessment, &TProject::prTimeAssessment)
        .Text(txtprProjectCode, &TProject::prProjectCode)
        .Text(txtprClientName, &TProject::prClientName)
        .Text(txtprClientPhone, &TProject::prClientPhone)
        .Text(txtprClientFax, &TProject::prClientFax)
        .Text(txtprClientEmail, &TProject::prClientEmail)
        .Text(txtprClientPostalAddress, &TProject::prClientPostalAddress);
    // A blank postcode leaves the project's; anything else must be a whole number.
    fields_.Add(Field{
        txtprClientPostcode, ExitRule::Refuse,
        [this](const TProject& pr) {
            setPostcodeText(pr.prClientPostcode > 0 ? QString::number(pr.prClientPostcode) : QString());
        },
        [this]() -> std::optional<FieldRefusal> {
            const std::string postcode = trimmed(txtprClientPostcode);
            int value = 0;
            if (postcode.empty() || parseWholeNumber(postcode, value)) return std::nullopt;
            return FieldRefusal{"Postcode Error", "Postcode: '" + postcode +
                                                      "' is not a whole number.\rPlease enter the postcode in digits."};
        },
        [this](TProject& pr) {
            int value = 0;
            if (parseWholeNumber(trimmed(txtprClientPostcode), value)) pr.prClientPostcode = value;
        }});
    fields_.Add(Field{cboprClientState, ExitRule::None,
                      [this](const TProject& pr) {
                          if (pr.prClientState.empty()) return;
                          cboprClientState->clear();
                          cboprClientState->addItem(q(pr.prClientState));
                          cboprClientState->setCurrentIndex(0);
                      },
                      {}, [this](TProject& pr) { pr.SetprClientState(s(cboprClientState->currentText())); }});
    // The zones the postcode offers, or the project's own one, also without a postcode, so that
    // writing back keeps it; a zone that is no number is written as none.
    fields_.Add(Field{cboprClimateZone, ExitRule::None,
                      [this](const TProject& pr) {
                          if (pr.prClimateZone != -1) {
                              cboprClimateZone->clear();
                              const std::string postcode = trimmed(txtprClientPostcode);
                              std::vector<const TPostCode*> run;
                              if (!postcode.empty() && Reference().Postcodes)
                                  run = PostcodeRun(*Reference().Postcodes, postcode);
                              if (!run.empty()) {
                                  const TPostCode& record = *run.front();
                                  CurrentPostcode =
                                      PostcodePosition{record.pcPostCode, record.pcLatitude, record.pcLongitude};
                                  for (int zone : PostcodeClimateZones(record))
                                      cboprClimateZone->addItem(QString::number(zone));
                              } else {
                                  cboprClimateZone->addItem(QString::number(pr.prClimateZone));
                              }
                              cboprClimateZone->setCurrentIndex(
                                  cboprClimateZone->findText(QString::number(pr.prClimateZone)));
                          }
                          enableByChoice(cboprClientState);
                          enableByChoice(cboprClimateZone);
                      },
                      {},
                      [this](TProject& pr) {
                          int zone = -1;
                          if (cboprClimateZone->currentIndex() >= 0 &&
                              !parseWholeNumber(s(cboprClimateZone->currentText()), zone))
                              zone = -1;
                          pr.SetprClimateZone(zone);
                      }});
    fields_.Add(Field{txtprClientSiteAddress, ExitRule::None,
                      [this](const TProject& pr) { setSiteAddressText(q(pr.prClientSiteAddress)); }, {},
                      [this](TProject& pr) { pr.prClientSiteAddress = s(txtprClientSiteAddress->text()); }});
    fields_.Add(Field{cboTerrain, ExitRule::None,
                      [this](const TProject& pr) {
                          cboTerrain->setCurrentIndex(pr.prTerrain == ttNone
                                                          ? -1
                                                          : cboTerrain->findText(q(gTerrainTypeNames[pr.prTerrain])));
                      },
                      {},
                      [this](TProject& pr) {
                          if (cboTerrain->currentIndex() < 0) return;
                          const int terrain = terrainOfName(s(cboTerrain->currentText()));
                          if (terrain != ttNone) pr.SetprTerrain(static_cast<TTerrainTypes>(terrain));
                      }});
    fields_.Property(spinprGroundReflectance, "prGroundReflectance")
        .Text(txtprCouncil, &TProject::prCouncil)
        .Text(txtprAssessorName, &TProject::prAssessorName)
        .Text(txtprAssessorNumber, &TProject::prAssessorNumber)
        .Text(txtprAssessorPhone, &TProject::prAssessorPhone)
        .Text(txtprAssessorFax, &TProject::prAssessorFax)
        .Text(txtprAssessorEmail, &TProject::prAssessorEmail);
}

void TfrmProjectContent::LoadDetail() {
    if (!Project) {
        UI().MessageDlg("", "TfrmProjectContent.LoadDetail error", MsgDlgType::Error, mbOK);
        return;
    }
    TProject& pr = *Project;
    fields_.Fill(pr);
    const bool auditor = Program().IsAuditor;
    chkAuditor->setChecked(auditor);
    chkAuditor->setVisible(auditor);
    lblAuditor->setVisible(auditor);

    TDesignVariation* current = pr.Current();
    if (current) {
        showDescription(current->dvDescription);
        host().ShowTemperatureFile(current->dvTemperatureFile);
    }
    FillDesignList();
    RefreshTemperatureFile();
    btnNewDV->setEnabled(true);
    btnDeleteDV->setEnabled(current != nullptr);
    btnRenameDV->setEnabled(current != nullptr);

    if (isVisible() && isEnabled()) {
        if (txtprProjectName->isEnabled())
            txtprProjectName->setFocus(Qt::OtherFocusReason);
        else
            moveFocusTo(txtprProjectCode);
    }

    if (cboprClimateZone->currentIndex() < 0) DerivePostcode();
    updateDetailButtons();
}

void TfrmProjectContent::FillDesignList() {
    cboDesignID->clear();
    for (const std::string& name : variationNames()) cboDesignID->addItem(q(name));
    if (Project) cboDesignID->setCurrentIndex(Project->CurrentIndex());
    LastDesignName = s(cboDesignID->currentText());
}

void TfrmProjectContent::ShowTemperatureFile(const std::string& name) { txtdvTemperatureFile->setText(q(name)); }

void TfrmProjectContent::RefreshTemperatureFile() {
    const bool on = writesTemperatureFile();
    for (QWidget* control : std::initializer_list<QWidget*>{lblTemperatureFile, txtdvTemperatureFile}) {
        if (on)
            EnableControls(control);
        else
            DisableControls(control);
    }
    const TDesignVariation* current = Project ? Project->Current() : nullptr;
    txtdvTemperatureFile->setText(on && current ? q(current->dvTemperatureFile) : QString());
}

// ---- write back ----

bool TfrmProjectContent::ApplyPage() {
    if (!SaveDetail()) return false;
    setDirty(false);
    return true;
}

bool TfrmProjectContent::SaveDetail() {
    if (!Project) {
        UI().MessageDlg("", "TfrmProjectContent.SaveDetail error", MsgDlgType::Error, mbOK);
        return false;
    }
    // Every field is checked before anything is written, so a refused page leaves the project whole.
    TProject& pr = *Project;
    if (!fields_.Write(pr)) return false;

    if (TDesignVariation* current = pr.Current()) {
        current->boName = s(cboDesignID->currentText());
        current->dvDescription = descriptionLines();
    }
    pr.prTemperatureFile = s(txtdvTemperatureFile->text());
    if (writesTemperatureFile())
        if (TDesignVariation* current = pr.Current()) current->dvTemperatureFile = pr.prTemperatureFile;

    if (CurrentPostcode) {
        pr.prLatitude = CurrentPostcode->Latitude;
        pr.prLongitude = CurrentPostcode->Longitude;
        pr.SetRefLongFromState();
    }
    return true;
}

void TfrmProjectContent::btnApplyClick() {
    // The field being edited runs its exit rules before the page is written.
    if (btnApply->isVisible() && btnApply->isEnabled()) btnApply->setFocus(Qt::OtherFocusReason);
    ApplyPage();
}

void TfrmProjectContent::btnCancelClick() { FillPage(); }

void TfrmProjectContent::btnHelpClick() { host().ShowHelp(HelpRequest{HelpCommand::Context, kHelpContext, {}}); }

// ---- change reporting ----

void TfrmProjectContent::DataWasChanged() {
    if (!Program().IsLoading) {
        setDirty(true);
        host().InvalidateResults();
    }
    updateDetailButtons();
}

void TfrmProjectContent::updateDetailButtons() {
    const auto anyText = [](std::initializer_list<const QLineEdit*> edits) {
        return std::any_of(edits.begin(), edits.end(), [](const QLineEdit* e) { return !e->text().isEmpty(); });
    };
    btnAutoPostcode->setEnabled(!trimmed(txtprClientSiteAddress).empty());
    btnClientSave->setEnabled(anyText(
        {txtprClientName, txtprClientPhone, txtprClientFax, txtprClientEmail, txtprClientPostalAddress}));
    btnSiteSave->setEnabled(!cboprClimateZone->currentText().isEmpty());
    btnAssessorSave->setEnabled(anyText(
        {txtprAssessorName, txtprAssessorNumber, txtprAssessorPhone, txtprAssessorFax, txtprAssessorEmail}));
}

void TfrmProjectContent::SiteDataChanged() {
    if (Program().IsLoading) return;
    DataWasChanged();
    if (Project && Project->DesignVariations)
        for (TBunObject* item : *Project->DesignVariations) static_cast<TDesignVariation*>(item)->dvCheckedOK = false;
}

void TfrmProjectContent::memoDesignDescriptionChange() { DataWasChanged(); }

void TfrmProjectContent::cboprClientStateChange() {
    if (Project && s(cboprClientState->currentText()) != Project->prClientState) SiteDataChanged();
}

void TfrmProjectContent::cboprClimateZoneChange() {
    if (Project && cboprClimateZone->currentText() != QString::number(Project->prClimateZone)) SiteDataChanged();
    updateDetailButtons();
}

void TfrmProjectContent::cboTerrainChange() {
    if (Project && !SameText(s(cboTerrain->currentText()), gTerrainTypeNames[Project->prTerrain])) SiteDataChanged();
}

void TfrmProjectContent::spinprGroundReflectanceChange() {
    if (Project && static_cast<float>(spinprGroundReflectance->Value()) != Project->prGroundReflectance)
        SiteDataChanged();
}

void TfrmProjectContent::txtdvTemperatureFileChange() {
    if (Program().IsLoading) return;
    setDirty(true);
    host().InvalidateResults();
}

// ---- site address and postcode ----

void TfrmProjectContent::txtprClientPostcodeChange() {
    const std::string postcode = trimmed(txtprClientPostcode);
    if (postcode != LastPostcode) PostcodeChanged = true;
    if (!SettingPostcode) {
        setSiteAddressText(QString());
        emptySiteLists();
    }
    if (PostcodeChanged) SiteDataChanged();
}

void TfrmProjectContent::txtprClientSiteAddressChange() {
    if (!SettingSiteAddress) {
        setPostcodeText(QString());
        emptySiteLists();
    }
    DataWasChanged();
}

void TfrmProjectContent::txtprClientSiteAddressExit() {
    if (!trimmed(txtprClientSiteAddress).empty()) btnAutoPostcodeClick();
}

void TfrmProjectContent::txtprClientPostcodeExit() { DerivePostcode(); }

void TfrmProjectContent::DerivePostcode() {
    const std::string postcode = trimmed(txtprClientPostcode);
    if (postcode.empty() && trimmed(txtprClientSiteAddress).empty() && cboprClientState->currentIndex() < 0) return;
    if (PostcodeChanged) {
        const std::string key = PostcodeKey(postcode);
        std::vector<const TPostCode*> run;
        if (Reference().Postcodes) run = PostcodeRun(*Reference().Postcodes, key);
        if (run.empty()) {
            const bool quiet =
                key == "0" && cboprClientState->currentText().isEmpty() && cboprClimateZone->currentText().isEmpty();
            if (!quiet) {
                if (key == "9999")
                    UI().MessageDlg("Postcode Library Error",
                                    "There has been an error in the postcode library. Please contact the distributors",
                                    MsgDlgType::Error, mbOK);
                else
                    UI().MessageDlg("Postcode Error", "Postcode not found.\rPlease select another postcode.",
                                    MsgDlgType::Error, mbOK);
            }
            emptySiteLists();
            moveFocusTo(cboprClimateZone);
        } else {
            emptySiteLists();
            std::vector<std::string> states;
            for (const TPostCode* record : run) {
                CurrentPostcode = PostcodePosition{record->pcPostCode, record->pcLatitude, record->pcLongitude};
                if (std::find(states.begin(), states.end(), record->pcState) == states.end())
                    states.push_back(record->pcState);
            }
            for (const std::string& state : states) cboprClientState->addItem(q(state));
            cboprClientState->setCurrentIndex(states.size() == 1 ? 0 : -1);
            enableByChoice(cboprClientState);

            const std::vector<int> zones = PostcodeClimateZones(*run.back());
            if (zones.size() == 1) {
                cboprClimateZone->addItem(QString::number(zones.front()));
                cboprClimateZone->setCurrentIndex(0);
            } else if (zones.size() >= 2) {
                UI().MessageDlg("Postcode Message",
                                "More than one climate zone exists for this postcode.\rPlease select a climate zone. "
                                "The alternatives are listed in preferred order.\rSee also Help | Supporting Data | "
                                "Thermostat settings\rfor location names corresponding to the climate zone numbers",
                                MsgDlgType::Information, mbOK);
                for (int zone : zones) cboprClimateZone->addItem(QString::number(zone));
                cboprClimateZone->setCurrentIndex(-1);
                // Focus goes to the list once it can take it, that is once it offers the choice.
                enableByChoice(cboprClimateZone);
                moveFocusTo(cboprClimateZone);
            } else {
                UI().MessageDlg("Postcode Error", "Climate Zone data not found for Postcode.\rPlease select another postcode.",
                                MsgDlgType::Error, mbOK);
            }
        }
        enableByChoice(cboprClientState);
        enableByChoice(cboprClimateZone);
    }
    LastPostcode = postcode;
    PostcodeChanged = false;
    updateDetailButtons();
}

bool TfrmProjectContent::choosePostcode(const std::vector<const TPostCode*>& candidates, const TPostCode*& chosen) {
    TfrmMultiPostcodesDlg dialog(this);
    dialog.SetCaption(QStringLiteral("Multiple Postcodes found"));
    dialog.SetPostcodes(candidates);
    if (RunDialog(dialog) != mrOk) return false;
    const int row = dialog.lbPostcodes->currentRow();
    if (row < 0 || row >= static_cast<int>(candidates.size())) return false;
    chosen = candidates[static_cast<std::size_t>(row)];
    return true;
}

void TfrmProjectContent::btnAutoPostcodeClick() {
    const std::string address = UpperCase(s(txtprClientSiteAddress->text()));
    std::vector<const TPostCode*> candidates;
    if (Reference().Postcodes) candidates = PostcodesForAddress(*Reference().Postcodes, address);
    if (candidates.empty()) {
        UI().MessageDlg("", "Postcode not found for Client Site Address", MsgDlgType::Information, mbOK);
        return;
    }
    if (candidates.size() == 1) {
        const TPostCode& found = *candidates.front();
        UI().MessageDlg("",
                        "Postcode found: " + std::to_string(found.pcPostCode) + " (" + found.pcLocality + ")." +
                            "\r\rAutomatically filling Postcode, State and Climate Zone",
                        MsgDlgType::Information, mbOK);
        setPostcodeText(QString::number(found.pcPostCode));
        DerivePostcode();
        return;
    }
    const TPostCode* chosen = nullptr;
    if (!choosePostcode(candidates, chosen)) return;
    if (UpperCase(chosen->pcLocality).find(address) != std::string::npos) setSiteAddressText(q(chosen->pcLocality));
    setPostcodeText(QString::number(chosen->pcPostCode));
    DerivePostcode();
}

// ---- temperature file ----

void TfrmProjectContent::txtdvTemperatureFileExit() {
    if (!Project) return;
    const std::string text = s(txtdvTemperatureFile->text());
    std::string name = text;
    if (name.empty()) {
        const TDesignVariation* current = Project->Current();
        name = TemperatureFileName(Project->FileName, current ? current->boName : std::string());
    }
    if (UpperCase(ExtractFileExt(name)) != ".TEM") name = ChangeFileExt(name, ".tem");
    // A bare name belongs in the temperature folder, where the engine's files go.
    if (ExtractFilePath(name).empty()) name = Program().TemperatureDirectory + name;
    if (name != text) txtdvTemperatureFile->setText(q(name));
    const std::string folder = ExtractFilePath(name);
    if (DirectoryExists(folder)) return;
    if (UI().MessageDlg("", "Directory for Temperature File does not exist.\r\rDo you want it to be auto created?",
                        MsgDlgType::Confirmation, mbYesNo) == mrYes &&
        !ForceFolder(folder))
        UI().MessageDlg("", "Failure creating directory for Temperature File.", MsgDlgType::Error, mbOK);
    moveFocusTo(txtdvTemperatureFile);
}

// ---- design variations ----

void TfrmProjectContent::btnNewDVClick() {
    if (!Project || !Project->DesignVariations) return;
    if (TDesignVariation* current = Project->Current()) current->dvDescription = descriptionLines();
    if (!ApplyPage()) return;
    TProject& pr = *Project;
    const std::vector<std::string> existing = variationNames();
    std::string name = "Design " + std::to_string(existing.size() + 1);
    int copyIndex = -1;
    AskNewNameDV(name, copyIndex, kSubject, true, existing);
    if (!name.empty() && Program().DialogResult == mrOk) {
        TDesignVariation* added = pr.AddDesignVariation(true);
        added->boName = name;
        TDesignVariation* source = nullptr;
        if (copyIndex >= 1 && copyIndex <= static_cast<int>(existing.size())) {
            source = pr.DesignVariations->GetItem(copyIndex - 1);
            added->CopyFrom(*source, true);
            added->boName = name;
            added->dvDescription = source->dvDescription;
        }
        FillDesignList();
        host().ShowDesignVariation(pr.CurrentIndex());
        if (added->InternalWalls) added->InternalWalls->NumberPartitions();
        if (added->FloorCeilings) added->FloorCeilings->NumberPartitions();
        added->dvTemperatureFile = TemperatureFileName(pr.FileName, name);
        host().ShowTemperatureFile(added->dvTemperatureFile);
        showDescription(source ? added->dvDescription : std::vector<std::string>{});
        added->dvDescription = descriptionLines();
        host().ApplyVariationRatingMode();
    }
    host().InvalidateResults();
}

void TfrmProjectContent::btnRenameDVClick() {
    if (!Project || !Project->Current()) return;
    std::string name = s(cboDesignID->currentText());
    int copyIndex = -1;
    AskNewNameDV(name, copyIndex, kSubject, false, variationNames());
    if (Program().DialogResult != mrOk) return;
    TProject& pr = *Project;
    TDesignVariation* current = pr.Current();
    if (!name.empty()) {
        current->boName = name;
        current->dvTemperatureFile = TemperatureFileName(pr.FileName, name);
        host().ShowTemperatureFile(current->dvTemperatureFile);
        host().ShowDesignVariation(pr.CurrentIndex());
    }
    const bool checked = current->dvCheckedOK;
    FillDesignList();
    host().InvalidateResults();
    current->dvCheckedOK = checked;
    host().UpdateCommandStates();
}

void TfrmProjectContent::btnDeleteDVClick() {
    if (!Project || !Project->DesignVariations || !Project->Current()) return;
    TProject& pr = *Project;
    if (pr.DesignVariations->GetCount() <= 1) {
        UI().MessageDlg("Delete Design Variation", "Project must contain at least one Design Variation",
                        MsgDlgType::Warning, mbOK);
        return;
    }
    if (UI().MessageDlg("Delete Design Variation", "Are you sure?", MsgDlgType::Confirmation, mbOKCancel) != mrOk)
        return;
    LoadingScope loading;
    pr.DesignVariations->DeleteByBoCode(pr.Current()->boCode);
    pr.SetCurrentDV(0);
    TDesignVariation* first = pr.Current();
    showDescription(first->dvDescription);
    host().ShowTemperatureFile(first->dvTemperatureFile);
    host().ShowDesignVariation(0);
    FillDesignList();
    const bool checked = first->dvCheckedOK;
    host().ApplyVariationRatingMode();
    first->dvCheckedOK = checked;
    host().UpdateCommandStates();
    Program().DataChanged = true;
}

void TfrmProjectContent::cboDesignIDChange() {
    if (!Project || !Project->DesignVariations || !Project->Current()) return;
    TProject& pr = *Project;
    const int selected = cboDesignID->currentIndex();
    if (selected < 0 || selected >= pr.DesignVariations->GetCount()) return;
    TDesignVariation* left = pr.Current();
    left->dvDescription = descriptionLines();
    const TRatingModeTypes leftMode = left->dvRatingMode;
    if (!ApplyPage()) {
        // The page could not be written: the variation being left stays shown and current.
        cboDesignID->setCurrentIndex(pr.CurrentIndex());
        return;
    }
    left->boName = LastDesignName;

    pr.SetCurrentDV(selected);
    TDesignVariation* current = pr.Current();
    const bool checked = current->dvCheckedOK;
    showDescription(current->dvDescription);
    if (current->dvTemperatureFile.empty())
        current->dvTemperatureFile = TemperatureFileName(pr.FileName, current->boName);
    host().ShowTemperatureFile(current->dvTemperatureFile);
    if (!writesTemperatureFile()) txtdvTemperatureFile->clear();

    host().ShowDesignVariation(pr.CurrentIndex());
    host().SetStatusText(1, std::string(gRatingModeNames[current->dvRatingMode]));
    if (current->dvRatingMode != leftMode) host().ApplyVariationRatingMode();

    LastDesignName = s(cboDesignID->currentText());
    Dirty = true;
    host().InvalidateResults();
    btnApply->setEnabled(false);
    btnCancel->setEnabled(false);
    current->dvCheckedOK = checked;
    host().UpdateCommandStates();
}

// ---- module choices ----

void TfrmProjectContent::EnableModuleChoices(bool NonRating) {
    const ProgramContext& p = Program();
    const bool embodiedLibrary = !Project || EmbodiedLibraryPresent();
    const std::pair<QCheckBox*, bool> boxes[] = {{chkLightings, NonRating && p.UsingLighting},
                                                 {chkHotwater, NonRating && p.UsingHotwater},
                                                 {chkWater, NonRating && p.UsingWater},
                                                 {chkEmbodied, NonRating && p.UsingEmbodied && embodiedLibrary}};
    for (const auto& [box, enabled] : boxes) {
        box->setEnabled(enabled);
        box->setTristate(!enabled);
    }
    for (const auto& [box, enabled] : boxes) box->setChecked(enabled);
}

void TfrmProjectContent::setModuleChosen(QCheckBox* box, bool& chosen, const ClickHandler& handler) {
    chosen = box->isChecked();
    if (handler) handler(box);
}

void TfrmProjectContent::chkLightingsClick() { setModuleChosen(chkLightings, LightingChosen, OnLightingClick); }
void TfrmProjectContent::chkHotwaterClick() { setModuleChosen(chkHotwater, HotwaterChosen, OnHotwaterClick); }
void TfrmProjectContent::chkWaterClick() { setModuleChosen(chkWater, WaterChosen, OnWaterClick); }
void TfrmProjectContent::chkEmbodiedClick() { setModuleChosen(chkEmbodied, EmbodiedChosen, OnEmbodiedClick); }

// ---- details files ----

namespace {

bool chooseDetailsFile(bool save, const std::string& kind, const std::string& folder, std::string& fileName) {
    FileChooserRequest request;
    request.Title = save ? "Save " + kind + " Details As: " : "Open file: ";
    request.Filter = kind + " details (*.ini)|*.INI|All files (*.*)|*.*";
    request.InitialDir = folder;
    request.DefaultExt = "ini";
    return save ? FileChoosers().ChooseSave(request, fileName) : FileChoosers().ChooseOpen(request, fileName);
}

// A details file is written anew beside the old one before it takes the old one's place, so a failed
// save leaves the old file as it was.
bool saveDetailsFile(const std::string& fileName, const std::function<void(const std::string&)>& write) {
    const std::string temporary = fileName + ".saving~";
    std::error_code ignored;
    try {
        std::filesystem::remove(temporary, ignored);
        write(temporary);
        std::error_code renamed;
        std::filesystem::rename(temporary, fileName, renamed);
        if (renamed) throw InOutError("Cannot write the file \"" + fileName + "\": " + renamed.message());
    } catch (const std::exception& e) {
        std::filesystem::remove(temporary, ignored);
        UI().MessageDlg("", e.what(), MsgDlgType::Error, mbOK);
        return false;
    }
    return true;
}


// Reads a details file the user picks into the group's fields; the file's object becomes the last
// one loaded of its kind.
template <class Config>
void loadDetails(const std::string& kind, const std::string& folder, const DetailFields<Config>& fields,
                 std::unique_ptr<Config>& last) {
    std::string fileName;
    if (!chooseDetailsFile(false, kind, folder, fileName)) return;
    auto config = std::make_unique<Config>();
    config->Clear();
    try {
        config->Load(fileName);
    } catch (const std::exception& e) {
        UI().MessageDlg("", e.what(), MsgDlgType::Error, mbOK);
        return;
    }
    for (const auto& [edit, member] : fields) edit->clear();
    for (const auto& [edit, member] : fields) edit->setText(QString::fromStdString((*config).*member));
    last = std::move(config);
}

// Writes the group's fields to a details file the user picks, over what the last loaded file of
// its kind held; once written, no file of the kind counts as loaded.
template <class Config>
void saveDetails(const std::string& kind, const std::string& folder, const DetailFields<Config>& fields,
                 std::unique_ptr<Config>& last) {
    std::string fileName;
    if (!chooseDetailsFile(true, kind, folder, fileName)) return;
    Config config;
    if (last) config.Assign(*last);
    for (const auto& [edit, member] : fields) config.*member = edit->text().toStdString();
    if (saveDetailsFile(fileName, [&](const std::string& file) { config.Save(file); })) last.reset();
}

const TConfigProjectDefaults* projectDefaults() { return Program().ConfigProjectDefaults.get(); }
std::string clientFolder() {
    const auto* d = projectDefaults();
    return folderOr(d ? d->cfClientDetailsDirectory : std::string(), Program().ClientDetailsDirectory);
}
std::string siteFolder() {
    const auto* d = projectDefaults();
    return folderOr(d ? d->cfSiteDetailsDirectory : std::string(), Program().SiteDetailsDirectory);
}
std::string assessorFolder() {
    const auto* d = projectDefaults();
    return folderOr(d ? d->cfAssessorDetailsDirectory : std::string(), Program().AssessorDetailsDirectory);
}
}  // namespace

void TfrmProjectContent::btnClientLoadClick() {
    loadDetails<TClientConfig>("Client", clientFolder(), clientFields(), ClientConfig);
}

void TfrmProjectContent::btnClientSaveClick() {
    saveDetails<TClientConfig>("Client", clientFolder(), clientFields(), ClientConfig);
}

void TfrmProjectContent::btnAssessorLoadClick() {
    loadDetails<TAssessorConfig>("Assessor", assessorFolder(), assessorFields(), AssessorConfig);
}

void TfrmProjectContent::btnAssessorSaveClick() {
    saveDetails<TAssessorConfig>("Assessor", assessorFolder(), assessorFields(), AssessorConfig);
}

DetailFields<TClientConfig> TfrmProjectContent::clientFields() const {
    return {{txtprClientName, &TClientConfig::Name},
            {txtprClientPhone, &TClientConfig::Phone},
            {txtprClientFax, &TClientConfig::Fax},
            {txtprClientEmail, &TClientConfig::Email},
            {txtprClientPostalAddress, &TClientConfig::PostalAddress}};
}

DetailFields<TAssessorConfig> TfrmProjectContent::assessorFields() const {
    return {{txtprAssessorName, &TAssessorConfig::Name},
            {txtprAssessorNumber, &TAssessorConfig::Number},
            {txtprAssessorPhone, &TAssessorConfig::Phone},
            {txtprAssessorFax, &TAssessorConfig::Fax},
            {txtprAssessorEmail, &TAssessorConfig::Email}};
}

void TfrmProjectContent::clearSiteFields() {
    setSiteAddressText(QString());
    setPostcodeText(QString());
    emptySiteLists();
    cboTerrain->setCurrentIndex(-1);
    txtprCouncil->clear();
}

void TfrmProjectContent::btnSiteLoadClick() {
    std::string fileName;
    if (!chooseDetailsFile(false, "Site", siteFolder(), fileName)) return;
    auto config = std::make_unique<TSiteConfig>(fileName);
    config->Clear();
    try {
        config->Load();
    } catch (const std::exception& e) {
        UI().MessageDlg("", e.what(), MsgDlgType::Error, mbOK);
        return;
    }
    clearSiteFields();
    setSiteAddressText(q(config->SiteAddress));
    setPostcodeText(q(config->Postcode));
    DerivePostcode();
    if (!config->State.empty()) {
        int index = cboprClientState->findText(q(config->State));
        if (index < 0) {
            cboprClientState->addItem(q(config->State));
            index = cboprClientState->count() - 1;
        }
        cboprClientState->setCurrentIndex(index);
        enableByChoice(cboprClientState);
    }
    const int terrain = terrainOfDescription(config->Exposure);
    cboTerrain->setCurrentIndex(terrain == ttNone ? -1 : cboTerrain->findText(q(gTerrainTypeNames[terrain])));
    // A ground reflectance that is missing or no number counts as not given: the field keeps its
    // value and the rest of the file still loads.
    try {
        const double reflectance = TextToFloat(config->GroundReflectance);
        if (std::isfinite(reflectance)) spinprGroundReflectance->SetValue(reflectance);
    } catch (const ConversionError&) {
    }
    txtprCouncil->setText(q(config->Council));
    SiteConfig = std::move(config);
    updateDetailButtons();
}

void TfrmProjectContent::btnSiteSaveClick() {
    std::string fileName;
    if (!chooseDetailsFile(true, "Site", siteFolder(), fileName)) return;
    // The values are taken now: the temporary file gets its own TSiteConfig.
    TSiteConfig values(fileName);
    if (SiteConfig) values.Assign(*SiteConfig);
    values.SiteAddress = s(txtprClientSiteAddress->text());
    values.State = s(cboprClientState->currentText());
    values.Postcode = s(txtprClientPostcode->text());
    values.ClimateZone = s(cboprClimateZone->currentText());
    const int exposure = cboTerrain->currentIndex();
    values.Exposure = exposure >= 0 ? gTerrainTypeDescriptions[terrainOfName(s(cboTerrain->currentText()))] : "";
    values.GroundReflectance = FormatFixed(RangedValue(spinprGroundReflectance), 1);
    values.Council = s(txtprCouncil->text());
    const bool saved = saveDetailsFile(fileName, [&](const std::string& file) {
        TSiteConfig config(file);
        config.Assign(values);
        config.Save();
    });
    if (saved) SiteConfig.reset();
}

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
    column->addWidget(frmProjectContent, 1);
    // The content scrolls itself; the frame only stacks it under the heading.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void TfrmProjectMain::setHost(EditorHost* host) {
    TfrmEditorPage::setHost(host);
    frmProjectContent->Host = host;
}

void TfrmProjectMain::setProject(TProject* project) {
    Project = project;
    frmProjectContent->setProject(project);
}

void TfrmProjectMain::ResizeContent(int height, int) { frmProjectContent->PlaceBottomPanel(height - kHeadingHeight); }

void TfrmProjectMain::load() {
    if (!frmProjectContent) {
        UI().MessageDlg("", "frmProjectContent should be already created at frmProjectMain.create", MsgDlgType::Error,
                        mbOK);
        return;
    }
    frmProjectContent->FillDesignList();
    frmProjectContent->FillPage();
}

void TfrmProjectMain::SaveOnExit() { frmProjectContent->btnApplyClick(); }

void TfrmProjectMain::ShowTemperatureFile(const std::string& text) { frmProjectContent->ShowTemperatureFile(text); }
void TfrmProjectMain::RefreshTemperatureFile() { frmProjectContent->RefreshTemperatureFile(); }
void TfrmProjectMain::NewDesignVariation() { frmProjectContent->btnNewDVClick(); }
void TfrmProjectMain::EnableModuleChoices(bool flag) { frmProjectContent->EnableModuleChoices(flag); }
bool TfrmProjectMain::LightingChosen() const { return frmProjectContent->LightingChosen; }
bool TfrmProjectMain::HotwaterChosen() const { return frmProjectContent->HotwaterChosen; }
bool TfrmProjectMain::WaterChosen() const { return frmProjectContent->WaterChosen; }
bool TfrmProjectMain::EmbodiedChosen() const { return frmProjectContent->EmbodiedChosen; }
void TfrmProjectMain::SetOnLightingClick(ClickHandler handler) { frmProjectContent->OnLightingClick = std::move(handler); }
void TfrmProjectMain::SetOnHotwaterClick(ClickHandler handler) { frmProjectContent->OnHotwaterClick = std::move(handler); }
void TfrmProjectMain::SetOnWaterClick(ClickHandler handler) { frmProjectContent->OnWaterClick = std::move(handler); }
void TfrmProjectMain::SetOnEmbodiedClick(ClickHandler handler) { frmProjectContent->OnEmbodiedClick = std::move(handler); }

EditorPage* MakeProjectPage(QWidget* sheet) { return new TfrmProjectMain(sheet); }

namespace {
const bool registered = RegisterDatabookPage(dpProject, MakeProjectPage);
}  // namespace

}  // namespace zor
