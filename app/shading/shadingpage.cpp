/*
 * Lets the user choose, edit, create, copy, rename and delete the shading schemes of a project's
 * current design variation. The heading knows only names and reports a choice through callbacks;
 * the content holds the fields and the pointers to the scheme list and the current scheme; the
 * main page connects the two. A choice runs through SchemeSelected into load, which fills the
 * fields, and edits go back through btnApplyClick and SaveDetail. When the list itself changes,
 * the content calls back and SchemesChanged rebuilds the names. Changed marks pending edits, and
 * values set under a LoadingScope do not count as edits.
 */
#include "shading/shadingpage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "building/designvariation.h"
#include "building/project.h"
#include "building/shading.h"
#include "building/ventilationrules.h"
#include "common/blockingfactors.h"
#include "common/controls.h"
#include "common/enterapplies.h"
#include "common/headedpage.h"
#include "common/loadingscope.h"
#include "common/look.h"
#include "common/newname.h"
#include "config/globals.h"
#include "databook/pagetable.h"
#include "platform/errors.h"
#include "platform/userinterface.h"

namespace zor {

namespace {
constexpr int kHelpContext = 3410;
constexpr int kDesignWidth = 764;
// Besides the initial size, this is the minimum height that ResizeContent gives the content.
constexpr int kDesignHeight = 500;
}  // namespace

// ---- heading ----

TfrmShadingHeading::TfrmShadingHeading(QWidget* parent) : TfrmZorHeading(parent) {
    setObjectName(QStringLiteral("frmShadingHeading"));
    lblTitle->setText(QStringLiteral("Shading Schemes"));
    lblTitle->adjustSize();
    pnlRight = MakePanel(client(), QStringLiteral("pnlRight"), Bevel::None);
    pnlRight->setFixedWidth(442);
    cboShadingName = new TDropDownList(pnlRight);
    cboShadingName->setObjectName(QStringLiteral("cboShadingName"));
    cboShadingName->setMaxVisibleItems(40);
    cboShadingName->setMinimumWidth(250);
    lblName = MakeLabel(pnlRight, QStringLiteral("Name:"), cboShadingName);
    navNameCombo = MakePanel(pnlRight, QStringLiteral("navNameCombo"), Bevel::None);
    auto* nav = new QHBoxLayout(navNameCombo);
    nav->setContentsMargins(0, 0, 0, 0);
    const char* glyphs[4] = {"|<", "<", ">", ">|"};
    for (int i = 0; i < 4; ++i) {
        navButtons[i] = new QToolButton(navNameCombo);
        navButtons[i]->setText(QString::fromLatin1(glyphs[i]));
        nav->addWidget(navButtons[i]);
        // The index is captured by value and cast to NavButton, so the order of the glyphs must
        // match the order of the enum: index 0, the jump to the start, is nbFirst.
        connect(navButtons[i], &QToolButton::clicked, this, [this, i] { navNameComboClick(static_cast<NavButton>(i)); });
    }
    navNameCombo->setVisible(false);
    auto* right = new QHBoxLayout(pnlRight);
    right->addWidget(lblName);
    right->addWidget(cboShadingName, 1);
    right->addWidget(navNameCombo);
    auto* row = new QHBoxLayout(client());
    row->setContentsMargins(16, 8, 8, 8);
    row->addWidget(lblTitle);
    row->addStretch(1);
    row->addWidget(pnlRight);
    // Qt sends activated only for a choice made by the user, not for setCurrentIndex. Refilling
    // the list or moving it by the navigator therefore does not come back here as a choice.
    connect(cboShadingName, &QComboBox::activated, this, [this] {
        if (OnSchemeChosen) OnSchemeChosen(cboShadingName);
    });
    cboShadingName->OnDropDown = [this] {
        if (OnDropDown) OnDropDown();
    };
}

void TfrmShadingHeading::navNameComboClick(NavButton button) {
    const int count = cboShadingName->count();
    // With an empty list there is no valid target; nbLast, for one, would ask for index -1.
    if (count == 0) return;
    const int at = cboShadingName->currentIndex();
    int to = at;
    // Prior and next stop at the ends: with three names and index 2 selected, nbNext gives min(3,
    // 2) = 2. With nothing selected the index is -1, and both nbPrior and nbNext go to 0.
    switch (button) {
    case nbFirst: to = 0; break;
    case nbPrior: to = std::max(at - 1, 0); break;
    case nbNext: to = std::min(at + 1, count - 1); break;
    case nbLast: to = count - 1; break;
    }
    cboShadingName->setCurrentIndex(to);
}

// ---- content ----

TfrmShadingContent::TfrmShadingContent(QWidget* parent) : TfrmZorBase(parent) {
    setObjectName(QStringLiteral("frmShadingContent"));
    QWidget* c = client();
    // The limits below are in millimetres, the unit shown beside the fields. A projection stops at
    // zero, while an offset may be negative.
    const SpinLimits projection{0, 0, 100000, 50, 6};
    const SpinLimits offset{0, -100000, 100000, 50, 7};

    gbEaves = MakeGroup(c, "gbEaves", QStringLiteral("Eaves"));
    spnshEavesProjection = MakeSpinField(gbEaves, QStringLiteral("spnshEavesProjection"), projection);
    spnshEavesOffset = MakeSpinField(gbEaves, QStringLiteral("spnshEavesOffset"), offset);
    {
        auto* grid = new QGridLayout(gbEaves);
        AddRow(grid, QStringLiteral("Projection:"), spnshEavesProjection, QStringLiteral("mm"));
        AddRow(grid, QStringLiteral("Offset:"), spnshEavesOffset, QStringLiteral("mm"));
        grid->setColumnStretch(3, 1);
    }
    gbOther = MakeGroup(c, "gbOther", QStringLiteral("Other fixed shading"));
    spnshPergolaProjection = MakeSpinField(gbOther, QStringLiteral("spnshPergolaProjection"), projection);
    spnshPergolaOffset = MakeSpinField(gbOther, QStringLiteral("spnshPergolaOffset"), offset);
    spnshPergolaWidth = MakeSpinField(gbOther, QStringLiteral("spnshPergolaWidth"), projection);
    pnlFactor = MakePanel(gbOther, QStringLiteral("pnlFactor"), Bevel::None);
    frmBlockingFactors = new TfrmBlockingFactors(pnlFactor);
    {
        auto* grid = new QGridLayout(gbOther);
        AddRow(grid, QStringLiteral("Projection:"), spnshPergolaProjection, QStringLiteral("mm"));
        AddRow(grid, QStringLiteral("Offset:"), spnshPergolaOffset, QStringLiteral("mm"));
        // The row number is kept to find the cells of this row again and to place the blocking
        // factors right below it.
        const int widthRow = AddRow(grid, QStringLiteral("Width:"), spnshPergolaWidth, QStringLiteral("mm"));
        // The width is kept with the scheme but not offered.
        for (int column = 0; column < 3; ++column)
            if (QLayoutItem* item = grid->itemAtPosition(widthRow, column); item && item->widget())
                item->widget()->setVisible(false);
        // This relies on AddRow putting the caption in column 0, since the item found there is
        // used without a test.
        lblPergolaWidth = qobject_cast<QLabel*>(grid->itemAtPosition(widthRow, 0)->widget());
        grid->addWidget(pnlFactor, widthRow + 1, 0, 1, 4);
        grid->setColumnStretch(3, 1);
        auto* fill = new QVBoxLayout(pnlFactor);
        fill->setContentsMargins(0, 0, 0, 0);
        fill->addWidget(frmBlockingFactors);
        pnlFactor->setMinimumHeight(140);
    }
    for (TSpinField* field : {spnshEavesProjection, spnshEavesOffset, spnshPergolaProjection, spnshPergolaOffset,
                              spnshPergolaWidth})
        field->setFixedWidth(90);

    pnlNew = MakePanel(c, QStringLiteral("pnlNew"), Bevel::None);
    pnlNew->setFixedHeight(45);
    btnNew = MakeButton(pnlNew, "btnNew", QStringLiteral("&New"));
    btnCopy = MakeButton(pnlNew, "btnCopy", QStringLiteral("&Copy"));
    btnDelete = MakeButton(pnlNew, "btnDelete", QStringLiteral("&Delete"));
    btnRename = MakeButton(pnlNew, "btnRename", QStringLiteral("&Rename"));
    {
        auto* row = new QHBoxLayout(pnlNew);
        for (QPushButton* b : {btnNew, btnCopy, btnDelete, btnRename}) row->addWidget(b);
        row->addStretch(1);
    }
    pnlApply = MakePanel(c, QStringLiteral("pnlApply"), Bevel::None);
    pnlApply->setFixedHeight(77);
    btnApply = MakeButton(pnlApply, "btnApply", QStringLiteral("&Apply"));
    btnCancel = MakeButton(pnlApply, "btnCancel", QStringLiteral("&Cancel"));
    btnHelp = MakeButton(pnlApply, "btnHelp", QStringLiteral("&Help"));
    // Nothing is pending on a new page, so there is nothing to apply or cancel; from here on
    // ToggleButtons sets both from Changed.
    btnApply->setEnabled(false);
    btnCancel->setEnabled(false);
    {
        auto* row = new QHBoxLayout(pnlApply);
        row->addStretch(1);
        for (QPushButton* b : {btnApply, btnCancel, btnHelp}) row->addWidget(b);
    }
    auto* column = new QVBoxLayout(c);
    column->setContentsMargins(16, 8, 16, 0);
    column->addWidget(gbEaves);
    column->addWidget(gbOther);
    column->addStretch(1);
    column->addWidget(pnlNew);
    column->addWidget(pnlApply);

    // Connected only after the fields and buttons exist, because DataWasChanged goes on to switch
    // the buttons. Values set by code can arrive here too, which is why loading runs under a
    // LoadingScope.
    for (TSpinField* field : {spnshEavesProjection, spnshEavesOffset, spnshPergolaProjection, spnshPergolaOffset,
                              spnshPergolaWidth})
        connect(field, &TSpinField::textChanged, this, [this] { DataWasChanged(); });
    frmBlockingFactors->SetOnChange([this](TfrmBlockingFactors*) { DataWasChanged(); });
    frmBlockingFactors->SetOnEnter([this] { btnApplyClick(); });
    frmBlockingFactors->PlaceCopyJanBelow();
    // Enter on the page does the same as the Apply button; the blocking factors have their own
    // hook for it above.
    InstallEnterApplies(c, [this] { btnApplyClick(); });
    connect(btnApply, &QPushButton::clicked, this, [this] { btnApplyClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
    connect(btnHelp, &QPushButton::clicked, this, [this] { btnHelpClick(); });
    connect(btnNew, &QPushButton::clicked, this, [this] { btnNewClick(); });
    connect(btnCopy, &QPushButton::clicked, this, [this] { btnCopyClick(); });
    connect(btnRename, &QPushButton::clicked, this, [this] { btnRenameClick(); });
    connect(btnDelete, &QPushButton::clicked, this, [this] { btnDeleteClick(); });
    ChainTabOrder({spnshEavesProjection, spnshEavesOffset, spnshPergolaProjection, spnshPergolaOffset, btnNew,
                   btnCopy, btnDelete, btnRename, btnApply, btnCancel, btnHelp});
    // There is no scheme yet, so this disables the fields until one is chosen or created.
    UpdateEnabled();
    resize(kDesignWidth, kDesignHeight);
}

// Null when there is no project, so callers test the result before using it.
TDesignVariation* TfrmShadingContent::variation() const { return Project ? Project->Current() : nullptr; }

// The detached host stands in until a real one is set, so the calls for help and for invalidating
// results need no null test.
EditorHost& TfrmShadingContent::host() const { return Host ? *Host : DetachedEditorHost(); }

// Empty when there is no scheme list. New, Copy and Rename hand these names to AskNewName.
std::vector<std::string> TfrmShadingContent::names() const {
    std::vector<std::string> list;
    if (Schemes) Schemes->GetNames(list);
    return list;
}

void TfrmShadingContent::schemesChanged() {
    if (onSchemesChanged_) onSchemesChanged_(this);
}

// Also serves as Cancel: the stored values are read back over the edits. Without a current scheme
// the fields stay as they are, and only the flag and the buttons are reset.
void TfrmShadingContent::load() {
    if (CurrentScheme) {
        // Filling the fields would otherwise pass through DataWasChanged, which would mark the
        // scheme as edited and invalidate the results just because it was shown.
        LoadingScope loading;
        LoadDetail(CurrentScheme);
    }
    Changed = false;
    ToggleButtons();
}

void TfrmShadingContent::LoadDetail(TShading* scheme) {
    if (!scheme) throw InternalError("TfrmShadingContent.LoadDetail error");
    // Months run from 1 to 12 and the array from 0, so January is month 1 at index 0.
    for (int month = 1; month <= 12; ++month)
        frmBlockingFactors->SetFactor(month, scheme->BlockingFactors[static_cast<std::size_t>(month - 1)]);
    // Schemes hold metres and the fields show millimetres: a stored 0.6 appears as 600.
    spnshEavesProjection->SetValue(scheme->shEavesProjection * 1000.0);
    spnshEavesOffset->SetValue(scheme->shEavesOffset * 1000.0);
    spnshPergolaProjection->SetValue(scheme->shPergolaProjection * 1000.0);
    spnshPergolaOffset->SetValue(scheme->shPergolaOffset * 1000.0);
    spnshPergolaWidth->SetValue(scheme->shPergolaWidth * 1000.0);
}

void TfrmShadingContent::SaveDetail(TShading* scheme) {
    if (!scheme) throw InternalError("TfrmShadingContent.SaveDetail error");
    // The scheme remembered for the next visit is the current one, whichever scheme was passed in;
    // btnApplyClick passes the current one, so there the two agree.
    if (TDesignVariation* dv = variation(); dv && CurrentScheme) dv->dvLastShadingScheme = CurrentScheme->boCode;
    for (int month = 1; month <= 12; ++month)
        scheme->BlockingFactors[static_cast<std::size_t>(month - 1)] = frmBlockingFactors->GetFactor(month);
    // The way back from millimetres: 450 becomes 0.45. The division is done in double and only the
    // result is narrowed to float.
    const auto metres = [](TSpinField* field) { return static_cast<float>(RangedValue(field) / 1000.0); };
    scheme->shEavesProjection = metres(spnshEavesProjection);
    scheme->shEavesOffset = metres(spnshEavesOffset);
    scheme->shPergolaProjection = metres(spnshPergolaProjection);
    scheme->shPergolaOffset = metres(spnshPergolaOffset);
    // The width is written back although its field is hidden, so the value that LoadDetail put
    // there stays with the scheme.
    scheme->shPergolaWidth = metres(spnshPergolaWidth);
}

// Also called by New, Copy, Rename and the main page before they move on. It saves whether or not
// Changed is set; without a current scheme it only clears the flag and updates the buttons.
void TfrmShadingContent::btnApplyClick() {
    if (CurrentScheme) SaveDetail(CurrentScheme);
    Changed = false;
    ToggleButtons();
}

void TfrmShadingContent::btnHelpClick() { host().ShowHelp({HelpCommand::Context, kHelpContext, {}}); }

void TfrmShadingContent::DataWasChanged() {
    // Changes that come from filling the fields are not edits and must leave the flag and the
    // results alone.
    if (Program().IsLoading) return;
    Changed = true;
    // Results are invalidated at the edit itself, not at Apply, so they stay invalidated even if
    // the edit is then cancelled.
    host().InvalidateResults();
    ToggleButtons();
}

// Sets the buttons from two facts, whether there is a current scheme and whether edits are
// pending. New stays enabled without a scheme, since that is how the first one is made. The fields
// are handled separately by UpdateEnabled.
void TfrmShadingContent::ToggleButtons() {
    btnNew->setEnabled(true);
    btnHelp->setEnabled(true);
    const bool scheme = Schemes && Schemes->GetCount() > 0 && CurrentScheme;
    for (QPushButton* b : {btnCopy, btnDelete, btnRename}) b->setEnabled(scheme);
    btnApply->setEnabled(Changed);
    btnCancel->setEnabled(Changed);
}

// Must follow a change between having a current scheme and having none, because neither load nor
// ToggleButtons touches the fields. The hidden width is left out.
void TfrmShadingContent::UpdateEnabled() {
    const bool editable = Schemes && CurrentScheme;
    for (TSpinField* field : {spnshEavesProjection, spnshEavesOffset, spnshPergolaProjection, spnshPergolaOffset}) {
        field->setEnabled(editable);
        // Called after setEnabled so that the colour goes with the new state.
        SetEnabledColour(field);
    }
    if (editable)
        frmBlockingFactors->EnableFactors();
    else
        frmBlockingFactors->DisableFactors();
}

void TfrmShadingContent::ResizeContent(int height, int width) {
    (void)width;
    // Taller than the design height the layout keeps both button rows at the foot of the page;
    // lower, the page scrolls.
    (void)height;
    client()->setMinimumHeight(kDesignHeight);
}

void TfrmShadingContent::ShowNoScheme() {
    // Cleared first because UpdateEnabled below reads it to decide that the fields are to be
    // disabled. The buttons are not touched here; both callers go on to update them.
    CurrentScheme = nullptr;
    LoadingScope loading;
    frmBlockingFactors->ClearFactors();
    for (TSpinField* field : {spnshEavesProjection, spnshEavesOffset, spnshPergolaProjection, spnshPergolaOffset,
                              spnshPergolaWidth})
        field->SetValue(0);
    UpdateEnabled();
    Changed = false;
}

void TfrmShadingContent::btnNewClick() {
    // Pending edits belong to the scheme shown now and have to be stored before CurrentScheme
    // moves to the new one.
    btnApplyClick();
    if (!Schemes) return;
    // The proposal is made from the number of schemes before the new one is added.
    std::string name = ProposedSchemeName(Schemes->GetCount());
    AskNewName(name, "Shading Scheme", names());
    // AskNewName returns the text in name and the outcome in DialogResult. A cancelled dialog or
    // an empty name adds nothing.
    if (!name.empty() && Program().DialogResult == mrOk) {
        TShading* scheme = Schemes->AddNew();
        // The name has to be set before schemesChanged, which fills the list from the names and
        // finds the current scheme by its name.
        scheme->boName = name;
        CurrentScheme = scheme;
        ToggleButtons();
        schemesChanged();
        // The list callback loads the new scheme's values but does not enable the fields, which
        // are still disabled if this is the first scheme.
        UpdateEnabled();
    }
    if (spnshEavesProjection->isVisible()) spnshEavesProjection->setFocus();
}

void TfrmShadingContent::btnCopyClick() {
    // Applied first so that the copy also contains what was still pending on the original.
    btnApplyClick();
    if (!Schemes || !CurrentScheme) return;
    std::string name = ProposedSchemeName(Schemes->GetCount());
    AskNewName(name, "Shading Scheme", names());
    if (!name.empty() && Program().DialogResult == mrOk) {
        // The original is kept in a pointer of its own because its eaves are still needed further
        // down.
        TShading* original = CurrentScheme;
        TShading* scheme = Schemes->AddNew();
        scheme->CopyFrom(*original, false);
        // Set after CopyFrom, so the copy ends up with the new name whatever was copied.
        scheme->boName = name;
        // The eaves come from the original, not the project defaults a new scheme starts from.
        scheme->shEavesProjection = original->shEavesProjection;
        scheme->shEavesOffset = original->shEavesOffset;
        CurrentScheme = scheme;
        // The callback reloads the page from the copy. The fields are already enabled, since there
        // was a scheme to copy.
        schemesChanged();
    }
    ToggleButtons();
}

void TfrmShadingContent::btnRenameClick() {
    if (!CurrentScheme) return;
    // A new name reloads the page: what is pending on the scheme is stored first, as New and Copy do.
    if (Changed) btnApplyClick();
    std::string name;
    AskNewName(name, "shading scheme", names());
    if (Program().DialogResult != mrOk) return;
    // Confirming an empty name gives the scheme a proposed one, whereas New and Copy do nothing in
    // that case. The scheme keeps its code, so references by code still hold.
    CurrentScheme->boName = name.empty() ? ProposedSchemeName(Schemes->GetCount()) : name;
    schemesChanged();
}

void TfrmShadingContent::btnDeleteClick() {
    TDesignVariation* dv = variation();
    if (!CurrentScheme || !Schemes) return;
    // A scheme in use is refused before the user is asked to confirm. Without a variation there is
    // nothing to check against.
    if (dv && dv->UsesShadingScheme(CurrentScheme->boCode)) {
        UI().MessageDlg("",
                        "Sorry but the Shading scheme (" + CurrentScheme->boName + ") you are deleting is currently in use",
                        MsgDlgType::Warning, mbOK);
        return;
    }
    if (UI().MessageDlg("Delete Shading Scheme", "Are you sure?", MsgDlgType::Confirmation, mbOKCancel) != mrOk) {
        ToggleButtons();
        return;
    }
    Schemes->DeleteByBoCode(CurrentScheme->boCode);
    // The code was read from the scheme for the deletion; after that the pointer must not be used,
    // so it is dropped at once.
    CurrentScheme = nullptr;
    // With none left the page shows its empty state; otherwise the first remaining scheme becomes
    // current, and the callback below loads it into the fields, replacing the deleted scheme's
    // values.
    if (Schemes->GetCount() == 0)
        ShowNoScheme();
    else
        CurrentScheme = Schemes->GetItem(0);
    schemesChanged();
    ToggleButtons();
}

// ---- main ----

TfrmShadingMain::TfrmShadingMain(QWidget* parent) : TfrmEditorPage(parent) {
    setObjectName(QStringLiteral("frmShadingMain"));
    frmShadingHeading = new TfrmShadingHeading;
    frmShadingContent = new TfrmShadingContent;
    pnlHeading = PlaceHeadingAndContent(this, frmShadingHeading, frmShadingContent);
    frmShadingHeading->OnSchemeChosen = [this](QObject* sender) {
        // The user took another scheme with the list closed, by the keyboard: its edits are
        // stored first, as opening the list does.
        if (frmShadingContent->Changed) frmShadingContent->btnApplyClick();
        // Until this call CurrentScheme is still the scheme that was edited, so the edits have to
        // be applied before it.
        SchemeSelected(sender);
    };
    frmShadingHeading->OnDropDown = [this] { SaveOnExit(); };
    frmShadingContent->SetOnSchemesChanged([this](TfrmShadingContent* content) { SchemesChanged(content); });
    frmShadingContent->ToggleButtons();
    // There are no names to choose yet; SchemesChanged enables the list once there is a current
    // scheme.
    frmShadingHeading->cboShadingName->setEnabled(false);
}

// The content keeps its own pointer to the host, for help and for invalidating results, so a new
// host has to be passed on.
void TfrmShadingMain::setHost(EditorHost* host) {
    TfrmEditorPage::setHost(host);
    frmShadingContent->Host = host;
}

void TfrmShadingMain::setProject(TProject* project) {
    TfrmEditorPage::setProject(project);
    // The content only stores the project here; its scheme list is fetched in load.
    frmShadingContent->setProject(project);
}

void TfrmShadingMain::load() {
    if (!frmShadingContent)
        throw InternalError("frmShadingContent should be already created at frmShadingMain.create");
    TfrmShadingContent& c = *frmShadingContent;
    TDesignVariation* dv = Project ? Project->Current() : nullptr;
    // The variation owns the scheme list and the content only borrows it, so load has to run again
    // when the current variation changes.
    c.Schemes = dv ? dv->Shadings.get() : nullptr;
    // The scheme of another variation or project is no longer the page's.
    c.CurrentScheme = nullptr;
    QComboBox* list = frmShadingHeading->cboShadingName;
    list->clear();
    std::vector<std::string> names;
    if (c.Schemes) c.Schemes->GetNames(names);
    for (const std::string& name : names) list->addItem(ToQ(name));
    if (!names.empty()) {
        // The scheme last used is found by its code. It may have been deleted since, in which case
        // the lookup gives null and the first name is selected.
        const TShading* last = c.Schemes->getByBoCode(dv->dvLastShadingScheme, false);
        list->setCurrentIndex(last ? list->findText(ToQ(last->boName)) : 0);
        // The name may also be missing from the list, where findText gives -1; the first entry is
        // the fallback again.
        if (list->currentIndex() < 0) list->setCurrentIndex(0);
        // Takes the name just selected and makes its scheme current. It has to run before
        // SchemesChanged, which enables the list only when there is a current scheme.
        SchemeSelected(this);
        SchemesChanged(&c);
    } else {
        c.ShowNoScheme();
        SchemesChanged(&c);
    }
    c.load();
    c.show();
}

void TfrmShadingMain::SchemeSelected(QObject*) {
    TfrmShadingContent& c = *frmShadingContent;
    if (!c.Schemes) return;
    // The scheme is looked up by the text shown, so names have to differ within a variation for
    // the right one to be found.
    c.CurrentScheme = c.Schemes->getByBoName(ToStd(frmShadingHeading->cboShadingName->currentText()), false);
    c.load();
    // Remembered in the variation so that the next load comes back to this scheme.
    if (TDesignVariation* dv = Project ? Project->Current() : nullptr; dv && c.CurrentScheme)
        dv->dvLastShadingScheme = c.CurrentScheme->boCode;
    c.ToggleButtons();
    // The load above leaves the fields' enabled state alone, so it is brought into line with the
    // scheme found, or with none.
    c.UpdateEnabled();
}

// The list is rebuilt from scratch, which covers an added, renamed or removed scheme alike.
// Clearing and refilling it does not raise activated, so no choice is reported back. A null
// argument stands for the page's own content.
void TfrmShadingMain::SchemesChanged(TfrmShadingContent* content) {
    TfrmShadingContent& c = content ? *content : *frmShadingContent;
    QComboBox* list = frmShadingHeading->cboShadingName;
    list->clear();
    std::vector<std::string> names;
    if (c.Schemes) c.Schemes->GetNames(names);
    for (const std::string& name : names) list->addItem(ToQ(name));
    if (c.CurrentScheme) {
        list->setEnabled(true);
        SetEnabledColour(list);
        // After the refill the old index means nothing, so the current scheme is found again by
        // name.
        list->setCurrentIndex(list->findText(ToQ(c.CurrentScheme->boName)));
        // Shows the stored values of the scheme, which also clears Changed; edits still pending
        // must have been applied before the callback.
        c.load();
    } else {
        list->setEnabled(false);
        SetEnabledColour(list);
    }
    c.ToggleButtons();
}

void TfrmShadingMain::ResizeContent(int height, int width) {
    // The heading takes its share first: with a height of 600 and a heading of 50, the content is
    // given 550.
    frmShadingContent->ResizeContent(height - pnlHeading->height(), width);
}

EditorPage* MakeShadingPage(QWidget* sheet) { return new TfrmShadingMain(sheet); }
namespace {
// The registration runs while static objects are initialised, so the page is announced without an
// explicit call; the constant exists only to make that happen.
const bool registered = RegisterDatabookPage(dpShading, MakeShadingPage);
}

}  // namespace zor
