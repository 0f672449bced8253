/*
 * Builds the embodied CO2 page and keeps its calculations, grids and editors in step.
 * TfrmEmbodiedMain joins a heading with the totals to a content frame with three tabs; its load
 * recalculates the inputs, refreshes the heading and lets pgcEmbodiedChange fill the tab shown.
 * Each tab has rows above and a detail below: selecting a row loads the detail, and applying the
 * detail saves it and reloads the rows. The content reports back through callbacks, on which the
 * heading reads its totals again. Its list pointers are borrowed from the current variation, so
 * setProject must run again when that variation changes.
 */
#include "embodied/embodiedpage.h"

#include <QResizeEvent>
#include <QVBoxLayout>

#include "building/designvariation.h"
#include "building/project.h"
#include "common/controls.h"
#include "common/loadingscope.h"
#include "common/look.h"
#include "config/globals.h"
#include "databook/pagetable.h"
#include "embodied/embodied.h"
#include "embodied/embodiedconstants.h"
#include "embodied/embodieddifference.h"
#include "embodied/embodiedinput.h"
#include "embodied/embodiedpagerules.h"
#include "embodied/embodiedtakeoff.h"

namespace zor {

namespace {

// Kinds run from 0 to 8 and serve as index of the heading's combo box, of the type names and of
// the input lists, so all of these have to grow together.
constexpr int kInputKinds = 9;
constexpr int kSummaryDetailHeight = 350;
// The height the input detail is built with; LoadInputDetail replaces it with
// kInputDetailShownHeight.
constexpr int kInputDetailHeight = 436;
constexpr int kInputDetailShownHeight = 440;
constexpr int kFactorDetailHeight = 241;

// Labels of the heading sit at fixed positions without a layout. The font is set before
// adjustSize, because the heading later reads the fitted widths to place the values beside the
// captions.
QLabel* Placed(QWidget* parent, const char* name, const QString& text, int x, int y, int pixels, bool bold = false) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(ProgramFont(pixels, bold));
    label->adjustSize();
    label->move(x, y);
    return label;
}

// A value of the heading: whole kilograms in red bold, right-aligned in its box.
QLabel* Value(QWidget* parent, const char* name, int x, int y) {
    QLabel* label = Placed(parent, name, QStringLiteral("0"), x, y, 13, true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(Qt::red));
    label->setPalette(palette);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Replaces the size fitted to the starting "0" with a fixed box, so longer numbers written by
    // RefreshTotals still fit and stay aligned on the right.
    label->setGeometry(x, y, 90, 18);
    return label;
}

// The "2" below the line just after "CO" in a caption.
QLabel* Subscript(QWidget* parent, const char* name, const QLabel& caption, const QString& upToCO) {
    // Measured in the caption's own font, so the digit follows the text if the font changes. With
    // a caption at x 320 and a measured width of 80, the digit lands at 401. The caption must
    // already be in place, and its text leaves two blanks for the digit.
    const int afterCO = QFontMetrics(caption.font()).horizontalAdvance(upToCO);
    QLabel* two = Placed(parent, name, QStringLiteral("2"), caption.x() + afterCO + 1, caption.y() + 7, 9);
    return two;
}

// ---- the stand-in for the Input page's frames ----

class MissingInputEditor : public QFrame, public EmbodiedInputHost {
public:
    explicit MissingInputEditor(QWidget* parent) : QFrame(parent) {
        setObjectName(QStringLiteral("frmEmbodiedInput"));
        auto* text = new QLabel(kEmbodiedInputEditorMissing, this);
        text->setObjectName(QStringLiteral("lblNotInThisVersion"));
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(text, 0, Qt::AlignCenter);
    }
    QWidget* Frame() override { return this; }
    // None of these hooks touches the input. Since Dirty is false, SaveOnExit passes this editor
    // by, and the SaveInput call in InputApplied leaves the input as it is.
    void ShowInput(TEmbodiedInput*, int) override {}
    void SaveInput(TEmbodiedInput*) override {}
    void ClearInput() override {}
    void HideDetailFrames() override {}
    bool Dirty() const override { return false; }
    void ClearDirty() override {}
    void ApplyIfDirty() override {}
};

// A static inside a function is created on first use, so a maker can be registered during the
// start-up of another source file, whatever the order in which the files are initialised.
EmbodiedInputFramesMaker& RegisteredInputFrames() {
    static EmbodiedInputFramesMaker maker;
    return maker;
}

}  // namespace

// Returns true so that the call can initialise a constant at start-up, as the page registration at
// the end does. A later registration replaces an earlier one.
bool RegisterEmbodiedInputFrames(EmbodiedInputFramesMaker maker) {
    RegisteredInputFrames() = std::move(maker);
    return true;
}

// An empty maker leads to a host that only shows a message. No list is supplied then, which is why
// the content frame tests each list for null before using it.
EmbodiedInputFrames MakeEmbodiedInputFrames(QWidget* master, QWidget* detail) {
    if (RegisteredInputFrames()) return RegisteredInputFrames()(master, detail);
    EmbodiedInputFrames frames;
    frames.Host = new MissingInputEditor(detail);
    return frames;
}

// ---- heading ----

TfrmEmbodiedHeading::TfrmEmbodiedHeading(QWidget* parent) : TfrmZorHeading(parent) {
    setObjectName(QStringLiteral("frmEmbodiedHeading"));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    QWidget* c = client();
    lblTitle->setText(QStringLiteral("Embodied CO2 Calculator"));
    lblTitle->adjustSize();
    lblTitle->move(16, 14);
    constexpr int left = 320, row1 = 8, row2 = 31;
    lblEmissions = Placed(c, "lblEmissions", QStringLiteral("Embodied CO  -e Emissions"), left, row1, 13);
    lblEmissionsCO2 = Subscript(c, "lblEmissionsCO2", *lblEmissions, QStringLiteral("Embodied CO"));
    Label1 = Placed(c, "Label1", QStringLiteral("ECO  -e Stored in Timber Products"), left, row2, 13);
    Label4 = Subscript(c, "Label4", *Label1, QStringLiteral("ECO"));
    // Both values share one column, placed after the wider caption. With captions 170 and 210 wide
    // it starts at 320 + 210 + 10 = 540; the units then stand at 636, six pixels past the 90 wide
    // boxes.
    const int values = left + std::max(lblEmissions->width(), Label1->width()) + 10;
    lblEmissionsValue = Value(c, "lblEmissionsValue", values, row1);
    lblStoreTimberValue = Value(c, "lblStoreTimberValue", values, row2);
    lblEmissionsUnit = Placed(c, "lblEmissionsUnit", QStringLiteral("kg"), values + 96, row1, 13);
    lblStoredTimberUOM = Placed(c, "lblStoredTimberUOM", QStringLiteral("kg"), values + 96, row2, 13);
    // Hidden and read-only: it carries figures.Total, while the visible label shows TotalShown.
    edtEmissions = MakeSpinField(c, QStringLiteral("edtEmissions"), SpinLimits{0, 0, 0, 1, 0});
    edtEmissions->SetModuleBehaviour(true);
    edtEmissions->setReadOnly(true);
    edtEmissions->hide();
    cboEmbodiedInputType = MakeList(c, "cboEmbodiedInputType");
    for (int kind = 0; kind < kInputKinds; ++kind) cboEmbodiedInputType->addItem(ToQ(gEmbodiedInputTypeNames[kind]));
    cboEmbodiedInputType->setMaxVisibleItems(10);
    cboEmbodiedInputType->setFixedWidth(200);
    cboEmbodiedInputType->setCurrentIndex(0);
    // PageChanged of the main frame shows it while the Input tab is loaded.
    cboEmbodiedInputType->hide();
    // The activated signal comes from a choice by the user, not from setCurrentIndex, so
    // SetInputKind can update the box without starting a reload.
    connect(cboEmbodiedInputType, &QComboBox::activated, this, [this] { cboEmbodiedInputTypeChange(); });
    c->setMinimumWidth(values + 130);
    setFixedHeight(kEmbodiedHeadingHeight);
    PlaceCombo();
}

// The combo box belongs to no layout, so it has to be moved again with each change of size.
void TfrmEmbodiedHeading::resizeEvent(QResizeEvent* event) {
    TfrmZorHeading::resizeEvent(event);
    PlaceCombo();
}

void TfrmEmbodiedHeading::PlaceCombo() {
    // Anchored to the top right corner.
    const int width = std::max(client()->width(), viewport()->width());
    // A width of 900 puts a 200 wide box at 684. Below 216 the position would turn negative, so it
    // stops at 0.
    cboEmbodiedInputType->move(std::max(0, width - cboEmbodiedInputType->width() - 16), 8);
}

// Without a current variation the figures last shown stay in place.
void TfrmEmbodiedHeading::RefreshTotals() {
    TDesignVariation* dv = Program().CurrentDV;
    if (!dv) return;
    const EmbodiedHeadingFigures figures = CalcEmbodiedHeadingFigures(*dv);
    edtEmissions->SetValue(figures.Total);
    lblEmissionsValue->setText(QString::number(figures.TotalShown));
    lblStoreTimberValue->setText(QString::number(figures.StoredInTimber));
}

// A number outside 0 to 8 clears the choice instead of selecting a wrong entry.
void TfrmEmbodiedHeading::SetInputKind(int kind) {
    cboEmbodiedInputType->setCurrentIndex(kind >= 0 && kind < kInputKinds ? kind : -1);
}

int TfrmEmbodiedHeading::GetInputKind() const { return cboEmbodiedInputType->currentIndex(); }

// The new kind must be in the variation before the callback runs, because the reload it starts
// reads EmbodiedInputKind from there. No selection is stored as eitNone.
void TfrmEmbodiedHeading::cboEmbodiedInputTypeChange() {
    if (TDesignVariation* dv = Program().CurrentDV) {
        const int kind = cboEmbodiedInputType->currentIndex();
        dv->EmbodiedInputKind = static_cast<unsigned char>(kind >= 0 && kind < kInputKinds ? kind : eitNone);
    }
    if (onKindChange_) onKindChange_();
}

void TfrmEmbodiedHeading::cboEmbodiedInputTypeDropDown() {
    if (onDropDown_) onDropDown_();
}

// ---- content ----

TfrmEmbodiedContent::TfrmEmbodiedContent(QWidget* parent) : TfrmZorBase(parent) {
    setObjectName(QStringLiteral("frmEmbodiedContent"));
    setWidgetResizable(true);
    pgcEmbodied = new QTabWidget(client());
    pgcEmbodied->setObjectName(QStringLiteral("pgcEmbodied"));
    // Builds one tab and hands its two panels back through the reference parameters. The master
    // panel takes the spare height and the detail keeps its fixed one.
    auto page = [this](const char* name, const QString& caption, const char* master, const char* detail, int height,
                       QFrame*& masterPanel, QFrame*& detailPanel) {
        auto* sheet = new QWidget;
        sheet->setObjectName(QString::fromLatin1(name));
        masterPanel = MakePanel(sheet, QString::fromLatin1(master), Bevel::None);
        detailPanel = MakePanel(sheet, QString::fromLatin1(detail), Bevel::None);
        detailPanel->setFixedHeight(height);
        // The layouts are needed below, where the frames are added through layout() of these
        // panels.
        for (QFrame* panel : {masterPanel, detailPanel}) {
            auto* fill = new QVBoxLayout(panel);
            fill->setContentsMargins(0, 0, 0, 0);
        }
        auto* column = new QVBoxLayout(sheet);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        column->addWidget(masterPanel, 1);
        column->addWidget(detailPanel);
        pgcEmbodied->addTab(sheet, caption);
        return sheet;
    };
    tbsSummary = page("tbsSummary", QStringLiteral("Summary"), "pnlSummaryMaster", "pnlSummaryDetail",
                      kSummaryDetailHeight, pnlSummaryMaster, pnlSummaryDetail);
    tbsInput = page("tbsInput", QStringLiteral("Input"), "pnlInputMaster", "pnlInputDetail", kInputDetailHeight,
                    pnlInputMaster, pnlInputDetail);
    tbsPercentRecycled = page("tbsPercentRecycled", QStringLiteral("ECO2 Emission Factors"), "pnlPercentRecycledMaster",
                              "pnlPercentRecycledDetail", kFactorDetailHeight, pnlPercentRecycledMaster,
                              pnlPercentRecycledDetail);

    // The emission factors.
    frmEmbodiedPercentRecycleds = new TfrmEmbodiedPercentRecycleds(pnlPercentRecycledMaster);
    pnlPercentRecycledMaster->layout()->addWidget(frmEmbodiedPercentRecycleds);
    frmEmbodiedPercentRecycleds->SetOnRowSelected([this] { FactorRowSelected(); });
    frmEmbodiedPercentRecycled = new TfrmEmbodiedPercentRecycled(pnlPercentRecycledDetail);
    pnlPercentRecycledDetail->layout()->addWidget(frmEmbodiedPercentRecycled);
    frmEmbodiedPercentRecycled->SetOnApply([this] { FactorApplied(); });
    // Moving in the grid applies a pending edit of the detail; the summary and input tabs are
    // wired the same way.
    frmEmbodiedPercentRecycleds->SetOnCellSelected([this] { frmEmbodiedPercentRecycled->ApplyIfDirty(); });

    // The summary.
    frmEmbodiedSummarys = new TfrmEmbodiedSummarys(pnlSummaryMaster);
    pnlSummaryMaster->layout()->addWidget(frmEmbodiedSummarys);
    frmEmbodiedSummarys->SetOnRowSelected([this] { SummaryRowSelected(); });
    frmEmbodiedSummary = new TfrmEmbodiedSummary(pnlSummaryDetail);
    pnlSummaryDetail->layout()->addWidget(frmEmbodiedSummary);
    frmEmbodiedSummary->SetOnApply([this] { SummaryApplied(); });
    frmEmbodiedSummarys->SetOnCellSelected([this] { frmEmbodiedSummary->ApplyIfDirty(); });

    // The inputs: the lists (the subfloor list shown, the others hidden), then the host.
    inputFrames_ = MakeEmbodiedInputFrames(pnlInputMaster, pnlInputDetail);
    EmbodiedInputList* previous = nullptr;
    for (int kind = 0; kind < kInputKinds; ++kind) {
        EmbodiedInputList* list = inputFrames_.Lists[kind];
        if (!list || list == previous) continue;
        previous = list;
        list->OnRowSelected = [this] { InputRowSelected(); };
        list->OnNew = [this] { NewInput(); };
        list->OnDelete = [this] { DeleteInput(); };
        // The host is looked up at the time of the event and may be null.
        list->OnCellSelected = [this] {
            if (inputFrames_.Host) inputFrames_.Host->ApplyIfDirty();
        };
        pnlInputMaster->layout()->addWidget(list->Frame());
        list->Frame()->setVisible(kind == eitFoundationSubfloor);
    }
    if (EmbodiedInputHost* host = inputFrames_.Host) {
        pnlInputDetail->layout()->addWidget(host->Frame());
        host->OnApply = [this] { InputApplied(); };
    }

    auto* fill = new QVBoxLayout(client());
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(pgcEmbodied);
    pgcEmbodied->setCurrentWidget(tbsSummary);
    // Connected last, because adding tabs and choosing the first one also emit currentChanged. The
    // first filling is left to load, when the data are known.
    connect(pgcEmbodied, &QTabWidget::currentChanged, this, [this] { pgcEmbodiedChange(); });
}

// Gives null for a kind out of range as well as for an empty entry, so callers need only one test.
EmbodiedInputList* TfrmEmbodiedContent::InputList(int kind) const {
    return kind >= 0 && kind < kInputKinds ? inputFrames_.Lists[kind] : nullptr;
}

// Everything is cleared first, the selected input included, so a null project or one without a
// current variation leaves no pointer to earlier data. The main frame calls this again in load,
// after the inputs have been recalculated.
void TfrmEmbodiedContent::setProject(TProject* project) {
    project_ = nullptr;
    variation_ = nullptr;
    materials_ = nullptr;
    inputs_ = nullptr;
    windows_ = nullptr;
    selectedInput_ = nullptr;
    if (!project) return;
    project_ = project;
    variation_ = project->Current();
    if (variation_) {
        materials_ = EmbodiedMaterialsOf(*variation_);
        inputs_ = EmbodiedInputsOf(*variation_);
        windows_ = EmbodiedWindowDatasOf(*variation_);
    }
}

void TfrmEmbodiedContent::load() { pgcEmbodiedChange(); }

void TfrmEmbodiedContent::pgcEmbodiedChange() {
    if (!HasLists()) return;
    // Off while another tab is shown, which makes InputRowSelected ignore row events from the
    // input lists.
    inputPage_ = false;
    QWidget* shown = pgcEmbodied->currentWidget();
    const int mode = Program().gEmbodiedFactorMode;
    if (shown == tbsSummary) {
        // Both calculations come before LoadRows, so the rows show current totals.
        CalcEmbodiedMaterialTotals(*variation_, *materials_, mode);
        SumEmbodiedInputMaterials(*variation_, *materials_, *windows_, *inputs_);
        frmEmbodiedSummarys->SetLists(materials_, windows_, variation_);
        frmEmbodiedSummarys->LoadRows();
    } else if (shown == tbsInput) {
        CalcEmbodiedMaterialTotals(*variation_, *materials_, mode);
        // Set before the lists load: their row event fills the detail and the current kind, and
        // InputRowSelected would drop it while this is false.
        inputPage_ = true;
        HideInputLists();
        ShowInputList();
    } else if (shown == tbsPercentRecycled) {
        CalcEmbodiedMaterialTotals(*variation_, *materials_, mode);
        frmEmbodiedPercentRecycled->SetVariation(variation_);
        frmEmbodiedPercentRecycleds->SetMaterials(materials_, variation_);
        frmEmbodiedPercentRecycleds->LoadRows();
    }
    if (onPageChanged_) onPageChanged_();
}

// Saves the selected input before its editor disappears. After load there is nothing to save, as
// setProject has cleared the selection; after a mere change of tab the selection is still there.
void TfrmEmbodiedContent::HideInputLists() {
    InputApplied();
    if (EmbodiedInputHost* host = inputFrames_.Host) host->Frame()->hide();
    for (EmbodiedInputList* list : inputFrames_.Lists)
        if (list) list->Frame()->hide();
}

// SetInputs has to precede LoadRows, which returns at once without data. A kind without a list
// shows only the editor.
void TfrmEmbodiedContent::ShowInputList() {
    const int kind = variation_->EmbodiedInputKind;
    if (EmbodiedInputList* list = InputList(kind)) {
        list->SetInputs(inputs_, variation_);
        list->LoadRows();
        list->Frame()->show();
    }
    if (EmbodiedInputHost* host = inputFrames_.Host) host->Frame()->show();
}

// Events that arrive while another tab is shown are ignored. The detail is cleared before the new
// material is set, so it stays empty when no row is selected.
void TfrmEmbodiedContent::FactorRowSelected() {
    if (!materials_ || pgcEmbodied->currentWidget() != tbsPercentRecycled || !frmEmbodiedPercentRecycleds->Grid()) return;
    {
        LoadingScope loading;
        TEmbodied* material = frmEmbodiedPercentRecycleds->FirstSelectedMaterial();
        frmEmbodiedPercentRecycled->ClearData();
        frmEmbodiedPercentRecycled->Material = material;
        if (material) frmEmbodiedPercentRecycled->LoadData(material);
    }
}

void TfrmEmbodiedContent::FactorApplied() {
    TfrmEmbodiedPercentRecycled& detail = *frmEmbodiedPercentRecycled;
    if (!detail.Material) {
        // After the defaults came back the rows may hold materials that no longer exist.
        frmEmbodiedPercentRecycleds->LoadRows();
        return;
    }
    detail.SaveData(detail.Material);
    const int row = frmEmbodiedPercentRecycleds->FirstSelectedRow();
    // Remembered before LoadRows rebuilds the grid below.
    if (row >= 1 && variation_) variation_->EmbodiedListRows[kEmbodiedFactorListRow] = row;
    // Cleared before the reload, so an ApplyIfDirty raised while the rows are rebuilt finds
    // nothing left to apply.
    detail.Dirty = false;
    detail.UpdateButtons();
    frmEmbodiedPercentRecycleds->LoadRows();
    // The summary's detail may show a material the defaults replaced; it reloads with its page.
    frmEmbodiedSummary->Material = nullptr;
    frmEmbodiedSummary->Shown = nullptr;
    if (onDataChanged_) onDataChanged_();
}

void TfrmEmbodiedContent::SummaryRowSelected() {
    if (!materials_ || !windows_ || pgcEmbodied->currentWidget() != tbsSummary) return;
    {
        LoadingScope loading;
        // The pointer carries no type. Searching both lists for the same address decides between
        // LoadData and LoadWindowData, and an address found in neither is not followed, so the
        // detail stays empty.
        void* object = frmEmbodiedSummarys->FirstSelectedObject();
        frmEmbodiedSummary->ClearData();
        frmEmbodiedSummary->Material = nullptr;
        frmEmbodiedSummary->Shown = nullptr;
        if (!object) return;
        // The row's object is one of the two lists' items.
        for (TBunObject* item : *materials_)
            if (item == object) {
                frmEmbodiedSummary->LoadData(static_cast<TEmbodied*>(item));
                return;
            }
        for (TBunObject* item : *windows_)
            if (item == object) {
                frmEmbodiedSummary->LoadWindowData(static_cast<TEmbodiedWindowData*>(item));
                return;
            }
    }
}

// Saves into the object of the selected row, so it has to run before the reload changes the grid.
// Dirty is cleared first for the same reason as in FactorApplied.
void TfrmEmbodiedContent::SummaryApplied() {
    if (!frmEmbodiedSummary->Material) return;
    frmEmbodiedSummary->SaveData(frmEmbodiedSummarys->FirstSelectedObject());
    frmEmbodiedSummary->Dirty = false;
    frmEmbodiedSummary->UpdateButtons();
    frmEmbodiedSummarys->LoadRows();
}

void TfrmEmbodiedContent::InputRowSelected() {
    if (!inputs_ || !inputPage_ || !variation_) return;
    const int kind = variation_->EmbodiedInputKind;
    EmbodiedInputList* list = InputList(kind);
    if (!list) return;
    // Kept even when the list is empty and nothing is selected, because NewInput takes its kind
    // from here.
    currentKind_ = kind;
    {
        LoadingScope loading;
        selectedInput_ = list->SelectedInput();
        LoadInputDetail();
        // Only inputs that are not automatic may be deleted; no selection also turns the button
        // off.
        list->SetDeleteEnabled(selectedInput_ && !selectedInput_->eiIsAuto);
    }
    if (onDataChanged_) onDataChanged_();
}

// Clears the editor first, so values of the previous input do not remain. With no selection
// ShowInput receives null together with the kind.
void TfrmEmbodiedContent::LoadInputDetail() {
    EmbodiedInputHost* host = inputFrames_.Host;
    if (!host) return;
    host->ClearInput();
    if (!inputs_) return;
    pnlInputDetail->setFixedHeight(kInputDetailShownHeight);
    host->ShowInput(selectedInput_, currentKind_);
}

void TfrmEmbodiedContent::InputApplied() {
    EmbodiedInputHost* host = inputFrames_.Host;
    if (!selectedInput_ || !host || !inputs_) return;
    // The list of the input's own kind, which need not be the kind the heading shows now.
    const int kind = selectedInput_->eiElement;
    host->SaveInput(selectedInput_);
    // The edits are in the input now; the flag must be down before LoadRows, whose events can lead
    // back to ApplyIfDirty.
    host->ClearDirty();
    if (EmbodiedInputList* list = InputList(kind)) {
        list->SetInputs(inputs_, variation_);
        list->LoadRows();
    }
    if (onDataChanged_) onDataChanged_();
}

void TfrmEmbodiedContent::NewInput() {
    if (!variation_ || !inputs_) return;
    const int kind = currentKind_;
    using Builder = void (*)(TDesignVariation&, bool);
    // Indexed by kind, so the order must match the kinds from 0 to 7: kind 3, for instance, calls
    // CalcEmbodiedFloorFraming. A kind inserted elsewhere would call the wrong function.
    static constexpr Builder builders[] = {CalcEmbodiedSubfloors,     CalcEmbodiedSlabsOnGround, CalcEmbodiedRoofFraming,
                                           CalcEmbodiedFloorFraming,  CalcEmbodiedWallFraming,   CalcEmbodiedInternalDoors,
                                           CalcEmbodiedStaircases,    CalcEmbodiedWindows};
    if (kind >= eitFoundationSubfloor && kind <= eitWindow) {
        builders[kind](*variation_, false);
    } else if (kind == eitOther) {
        auto other = TEmbodiedInputOther::make(inputs_, true);
        other->SetDefaults();
        // Makes the Delete button available for it, which an automatic input does not get.
        other->eiIsAuto = false;
        // Ownership moves to the input list, so the local pointer is not used after this.
        inputs_->AddInput(std::move(other));
    } else {
        return;
    }
    // A new input is an unsaved change like any edit, so closing the project asks to save it.
    Program().DataChanged = true;
    if (EmbodiedInputList* list = InputList(kind)) {
        list->SetInputs(inputs_, variation_);
        list->LoadRows();
        // LoadRows has gone back to the remembered row, so the last row is selected separately.
        list->SelectLastRow();
    }
    LoadInputDetail();
}

void TfrmEmbodiedContent::DeleteInput() {
    if (!selectedInput_ || !inputs_) return;
    EmbodiedInputList* list = InputList(selectedInput_->eiElement);
    {
        LoadingScope loading;
        // The list's selection is what the user sees, so it decides; selectedInput_ serves only
        // when the kind has no list.
        TEmbodiedInput* input = list ? list->SelectedInput() : selectedInput_;
        if (input) {
            inputs_->DeleteByBoCode(input->boCode);
            Program().DataChanged = true;
        }
        // Both this pointer and the one in the grid refer to the deleted input, so they are
        // dropped before LoadRows. The row event of the reload can then set a new selection, which
        // LoadInputDetail shows.
        selectedInput_ = nullptr;
        if (list) list->ForgetSelectedInput();
    }
    if (list) list->LoadRows();
    LoadInputDetail();
    if (onDataChanged_) onDataChanged_();
}

// Pending edits go through the same apply code as the buttons, so they are saved exactly as if the
// user had pressed Apply. It also runs on a change of input kind, not only on leaving the page.
void TfrmEmbodiedContent::SaveOnExit() {
    if (frmEmbodiedPercentRecycled->Dirty) frmEmbodiedPercentRecycled->btnApplyClick();
    if (frmEmbodiedSummary->Dirty) frmEmbodiedSummary->btnApplyClick();
    if (EmbodiedInputHost* host = inputFrames_.Host; host && host->Dirty()) {
        host->ApplyIfDirty();
        if (onDataChanged_) onDataChanged_();
    }
}

// ---- main ----

TfrmEmbodiedMain::TfrmEmbodiedMain(QWidget* sheet) : TfrmEditorPage(sheet) {
    setObjectName(QStringLiteral("frmEmbodiedMain"));
    setWidgetResizable(true);
    pnlHeading = MakePanel(client(), QStringLiteral("pnlHeading"), Bevel::None);
    pnlHeading->setFixedHeight(kEmbodiedHeadingHeight);
    frmEmbodiedHeading = new TfrmEmbodiedHeading(pnlHeading);
    auto* heading = new QVBoxLayout(pnlHeading);
    heading->setContentsMargins(0, 0, 0, 0);
    heading->addWidget(frmEmbodiedHeading);
    frmEmbodiedHeading->SetOnInputKindDropDown([this] { InputKindDropDown(); });
    frmEmbodiedHeading->SetOnInputKindChange([this] { InputKindChanged(); });
    frmEmbodiedContent = new TfrmEmbodiedContent(client());
    frmEmbodiedContent->SetOnPageChanged([this] { PageChanged(); });
    frmEmbodiedContent->SetOnDataChanged([this] { DataChanged(); });
    auto* column = new QVBoxLayout(client());
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(pnlHeading);
    column->addWidget(frmEmbodiedContent, 1);
}

// Only passes the project on; nothing is calculated or shown until load.
void TfrmEmbodiedMain::setProject(TProject* project) {
    Project = nullptr;
    frmEmbodiedContent->setProject(nullptr);
    if (!project) return;
    Project = project;
    frmEmbodiedContent->setProject(project);
}

void TfrmEmbodiedMain::load() {
    TDesignVariation* dv = Project ? Project->Current() : nullptr;
    if (!dv) return;
    // Comes first, since the totals and the lists fetched by setProject below depend on the
    // recalculated inputs.
    CalcEmbodiedInputs(*dv);
    frmEmbodiedHeading->RefreshTotals();
    frmEmbodiedHeading->SetInputKind(dv->EmbodiedInputKind);
    frmEmbodiedContent->setProject(Project);
    frmEmbodiedContent->load();
}

void TfrmEmbodiedMain::SaveOnExit() { frmEmbodiedContent->SaveOnExit(); }

void TfrmEmbodiedMain::PageChanged() {
    frmEmbodiedHeading->cboEmbodiedInputType->setVisible(frmEmbodiedContent->InputPageLoaded());
}

// The check runs before the totals are read, so the heading shows the state it leaves behind.
void TfrmEmbodiedMain::DataChanged() {
    TDesignVariation* dv = Project ? Project->Current() : nullptr;
    RunEmbodiedChangeCheck(dv, EmbodiedChangeSource::EmbodiedPage, this);
    frmEmbodiedHeading->RefreshTotals();
}

// The heading has already stored the new kind, so edits of the old input are saved first and load
// then shows the list of the new one. Choosing entry 5, for example, ends in ShowInputList with
// kind 5.
void TfrmEmbodiedMain::InputKindChanged() {
    frmEmbodiedContent->SaveOnExit();
    frmEmbodiedContent->load();
}

EditorPage* MakeEmbodiedPage(QWidget* sheet) { return new TfrmEmbodiedMain(sheet); }

namespace {
// The value itself is not read; its initialiser registers the page at start-up, before anything
// asks for it.
const bool registered = RegisterDatabookPage(dpEmbodied, MakeEmbodiedPage);
}  // namespace

}  // namespace zor
