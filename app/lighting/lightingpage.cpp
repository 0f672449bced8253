/*
 * Builds the lighting page from a heading, a grid and a detail, and passes data between them
 * through callbacks. Loading takes the project's current variation, fills the grid and sends each
 * selected row's object into the detail. The variation's totals travel in the detail's own fields,
 * and the heading is refreshed from them when OnLoaded is called. Apply runs the other way: the
 * controls go into the selected objects, then grid and detail are loaded again. Busy keeps
 * RowSelected quiet during a grid reload, so each reload ends with an explicit call to it.
 */
#include "lighting/lightingpage.h"

#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>
#include <cassert>

#include "building/designvariation.h"
#include "building/project.h"
#include "building/zone.h"
#include "common/loadingscope.h"
#include "common/look.h"
#include "config/globals.h"
#include "databook/pagetable.h"
#include "grid/sortgrid.h"
#include "lighting/lighting.h"
#include "platform/toolkit.h"
#include "platform/userinterface.h"

namespace zor {

namespace {

constexpr int kHeadingHeight = 60;
constexpr int kGroupGap = 50;
constexpr int kLabelGap = 10;

QLabel* HeadingLabel(QWidget* parent, const char* name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(ProgramFont(11));
    return label;
}

// A null project gives null, so callers need to test only the variation.
TDesignVariation* CurrentVariation(const TProject* project) { return project ? project->Current() : nullptr; }

}  // namespace

// ---- heading ----

TfrmLightingHeading::TfrmLightingHeading(QWidget* parent) : TfrmZorBase(parent) {
    setObjectName(QStringLiteral("frmLightingHeading"));
    QWidget* c = client();
    lblTitle = HeadingLabel(c, "lblTitle", QStringLiteral("Electric Lighting"));
    lblTitle->setFont(ProgramFont(19));
    lblAnnualEnergy = HeadingLabel(c, "lblAnnualEnergy", QStringLiteral("Energy Consumption:"));
    lblAnnualEnergyValue = HeadingLabel(c, "lblAnnualEnergyValue", QStringLiteral("0.00"));
    lblAnnualEnergyUnit = HeadingLabel(c, "lblAnnualEnergyUnit", QStringLiteral("kWh/yr"));
    lblAnnualCO2 = HeadingLabel(c, "lblAnnualCO2", QStringLiteral("CO2-e Emissions:"));
    lblAnnualCO2Value = HeadingLabel(c, "lblAnnualCO2Value", QStringLiteral("0.00"));
    lblAnnualCO2Unit = HeadingLabel(c, "lblAnnualCO2Unit", QStringLiteral("kg/yr"));
    lblAverageIllumination = HeadingLabel(c, "lblAverageIllumination", QStringLiteral("Illumination Power Density"));
    lblAverageIlluminationValue = HeadingLabel(c, "lblAverageIlluminationValue", QStringLiteral("0.00"));
    lblAverageIlluminationUnit = HeadingLabel(c, "lblAverageIlluminationUnit", QString::fromUtf8("W/ m²"));
    // Sets the normal title and places the labels, so all of them must exist by now.
    SetMessage("");
    resize(780, kHeadingHeight);
}

void TfrmLightingHeading::SetValues(const std::string& energy, const std::string& co2, const std::string& density) {
    lblAnnualEnergyValue->setText(QString::fromStdString(energy));
    lblAnnualCO2Value->setText(QString::fromStdString(co2));
    lblAverageIlluminationValue->setText(QString::fromStdString(density));
}

void TfrmLightingHeading::SetMessage(const std::string& message) {
    QPalette palette = lblTitle->palette();
    palette.setColor(QPalette::WindowText, message.empty() ? ClWindowText() : QColor(Qt::red));
    lblTitle->setPalette(palette);
    lblTitle->setFont(ProgramFont(19, !message.empty()));
    lblTitle->setText(message.empty() ? QStringLiteral("Electric Lighting") : QString::fromStdString(message));
    // LayoutLabels takes its row from the title's height, so the title is first fitted to its new
    // font and text.
    lblTitle->adjustSize();
    lblTitle->move(16, 4);
    LayoutLabels();
}

// Fits each label to its text, so it has to run again after SetValues, which does not call it.
// With widths of 100, 30 and 40 the first group stands at 16, 126 and 166, and the second begins
// at 256.
void TfrmLightingHeading::LayoutLabels() {
    const int y = lblTitle->y() + lblTitle->height() + 6;
    int x = 16;
    const QLabel* groups[3][3] = {{lblAnnualEnergy, lblAnnualEnergyValue, lblAnnualEnergyUnit},
                                  {lblAnnualCO2, lblAnnualCO2Value, lblAnnualCO2Unit},
                                  {lblAverageIllumination, lblAverageIlluminationValue, lblAverageIlluminationUnit}};
    for (const auto& group : groups) {
        for (int i = 0; i < 3; ++i) {
            auto* label = const_cast<QLabel*>(group[i]);
            label->adjustSize();
            label->move(x, y);
            x += label->width() + (i < 2 ? kLabelGap : kGroupGap);
        }
    }
    // x includes the gap after the last unit, so 50 pixels stay free on the right.
    client()->setMinimumSize(x, y + lblAnnualEnergy->height() + 2);
}

// ---- content ----

TfrmLightingContent::TfrmLightingContent(QWidget* parent) : TfrmZorBase(parent) {
    setObjectName(QStringLiteral("frmLightingContent"));
    pnlMaster = MakePanel(client(), QStringLiteral("pnlMaster"), Bevel::None);
    pnlDetail = MakePanel(client(), QStringLiteral("pnlDetail"), Bevel::None);
    frmLightings = new TfrmLightings(pnlMaster);
    frmLighting = new TfrmLighting(pnlDetail);
    for (QFrame* panel : {pnlMaster, pnlDetail}) {
        auto* layout = new QVBoxLayout(panel);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(panel == pnlMaster ? static_cast<QWidget*>(frmLightings) : frmLighting);
    }
    // Zero exceeds neither design size, so the panels get those sizes, and the resize below can
    // add their heights: 160 + 270 = 430.
    ResizeContent(0, 0);
    frmLightings->OnRowSelected = [this] { RowSelected(); };
    frmLighting->OnApplied = [this] { DetailApplied(); };
    // F1 anywhere in the grid or the detail asks for the page's help.
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    // The host is looked up at each key press because setHost fills it in after this constructor;
    // without one the detached host takes the request.
    connect(help, &QShortcut::activated, this, [this] {
        EditorHost* host = frmLighting->Host;
        (host ? *host : DetachedEditorHost()).ShowHelp({HelpCommand::Context, kLightingHelpContext, {}});
    });
    resize(TfrmLighting::DesignSize().width(), pnlMaster->height() + pnlDetail->height());
}

void TfrmLightingContent::load() {
    frmLightings->Variation = CurrentVariation(Project);
    // A row callback during the reload returns at once, so the detail is filled from the finished
    // grid by the call below.
    Busy = true;
    frmLightings->LoadRows();
    Busy = false;
    RowSelected();
}

void TfrmLightingContent::ResizeContent(int height, int width) {
    // The frames' own sizes are their design sizes: inside their panels they follow the panels.
    const QSize gridOwn = TfrmLightings::DesignSize(), detailOwn = TfrmLighting::DesignSize();
    int gridHeight = gridOwn.height();
    // The detail keeps its 270 and the grid takes the rest: at height 600 it gets 330, or 310 with
    // the horizontal scroll bar showing.
    if (gridOwn.height() + detailOwn.height() < height) {
        int wanted = height - detailOwn.height();
        if (horizontalScrollBar()->isVisible()) wanted -= 20;
        // The scroll bar can use up the gain: at height 440 the wanted 170 drops to 150, so the
        // grid stays at its own 160.
        if (wanted > gridOwn.height()) gridHeight = wanted;
    }
    const bool wider = gridOwn.width() < width;
    pnlMaster->setGeometry(0, 0, wider ? width - 5 : gridOwn.width(), gridHeight);
    pnlDetail->setGeometry(0, gridHeight, wider ? width - 5 : detailOwn.width(), detailOwn.height());
    // At widths up to 800 the panels keep different widths, 800 and 1060, and the larger one sets
    // the minimum.
    client()->setMinimumSize(std::max(pnlMaster->width(), pnlDetail->width()), gridHeight + detailOwn.height());
}

void TfrmLightingContent::RowSelected() {
    if (Busy) return;
    TDesignVariation* dv = frmLightings->Variation;
    LoadingScope loading;
    TfrmLighting& d = *frmLighting;
    const std::vector<TfrmLightings::Row> selected = frmLightings->SelectedRows();
    if (selected.empty()) {
        // Nothing to show (a variation without lit zones): no object of another variation stays
        // in the detail, nor its totals in the heading.
        d.ClearData();
        // LoadData does not run on this path, so the totals are zeroed and OnLoaded is called by
        // hand; the zero area makes the heading show a density of 0.00.
        d.AnnualEnergy = d.AnnualCO2 = d.Power = d.Area = 0;
        if (d.OnLoaded) d.OnLoaded();
        return;
    }
    d.FirstLoad = true;
    for (const TfrmLightings::Row& row : selected) {
        if (dv) {
            // These totals cover the whole variation, not the row. They are set before LoadData so
            // that the heading refresh that follows a load finds them up to date.
            d.AnnualEnergy = dv->Zones->LightingAnnualEnergy();
            d.Power = dv->Zones->LightingPower();
            d.AnnualCO2 = dv->Zones->LightingCO2();
            d.Area = dv->Zones->LightingArea();
        }
        d.LoadData(row.Lighting);
        // Cleared after the first row, so that later rows are compared with what the controls show
        // instead of filling them afresh.
        d.FirstLoad = false;
    }
}

void TfrmLightingContent::DetailApplied() {
    {
        LoadingScope loading;
        std::vector<TLighting*> objects;
        // The objects are collected before LoadRows builds the rows anew, so the edit goes to the
        // rows selected at Apply.
        for (const TfrmLightings::Row& row : frmLightings->SelectedRows()) objects.push_back(row.Lighting);
        frmLighting->SaveData(objects);
    }
    Busy = true;
    frmLightings->LoadRows();
    Busy = false;
    // Loads the detail again, which also takes the variation's totals as they stand after the
    // edit.
    RowSelected();
}

// ---- main ----

TfrmLightingMain::TfrmLightingMain(QWidget* parent) : TfrmEditorPage(parent) {
    setObjectName(QStringLiteral("frmLightingMain"));
    pnlHeading = MakePanel(client(), QStringLiteral("pnlHeading"), Bevel::None);
    pnlHeading->setFixedHeight(kHeadingHeight);
    frmLightingHeading = new TfrmLightingHeading(pnlHeading);
    auto* heading = new QVBoxLayout(pnlHeading);
    heading->setContentsMargins(0, 0, 0, 0);
    heading->addWidget(frmLightingHeading);
    frmLightingContent = new TfrmLightingContent(client());
    auto* column = new QVBoxLayout(client());
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(pnlHeading);
    column->addWidget(frmLightingContent, 1);
    frmLightingContent->frmLighting->OnLoaded = [this] { RefreshHeading(); };
}

void TfrmLightingMain::setHost(EditorHost* host) {
    TfrmEditorPage::setHost(host);
    frmLightingContent->frmLighting->Host = host;
}

// The content's load reads the variation through its own copy of this pointer, so the project has
// to be set before loading.
void TfrmLightingMain::setProject(TProject* project) {
    Project = project;
    frmLightingContent->Project = project;
}

void TfrmLightingMain::ResizeContent(int height, int width) {
    // The content gets what the heading leaves: 640 becomes 580.
    frmLightingContent->ResizeContent(height - pnlHeading->height(), width);
}

void TfrmLightingMain::load() {
    assert(frmLightingContent && "frmLightingContent should be already created at frmLightingMain.create");
    frmLightingContent->load();
    const TDesignVariation* dv = CurrentVariation(Project);
    // This counts zones whether lit or not: a variation with only unlit zones keeps the normal
    // title above zero totals. No variation at all also shows the message.
    frmLightingHeading->SetMessage(dv && dv->Zones->GetCount() > 0 ? "" : "Missing Zones");
}

void TfrmLightingMain::SaveOnExit() {
    // Pending edits take the same path as the Apply button; an unchanged detail writes nothing.
    if (frmLightingContent->frmLighting->Changed) frmLightingContent->frmLighting->btnApplyClick();
}

void TfrmLightingMain::RefreshHeading() {
    const TfrmLighting& d = *frmLightingContent->frmLighting;
    // A zero area is caught before the division; a power of 450 over an area of 100 gives "4.50".
    const std::string density = d.Area != 0 ? FormatFixed(static_cast<double>(d.Power) / d.Area, 2) : "0.00";
    frmLightingHeading->SetValues(FormatFixed(d.AnnualEnergy, 2), FormatFixed(d.AnnualCO2, 2), density);
    frmLightingHeading->LayoutLabels();
}

EditorPage* MakeLightingPage(QWidget* sheet) { return new TfrmLightingMain(sheet); }

namespace {
// Initialising this constant registers the page at program start; its value is not used here.
const bool registered = RegisterDatabookPage(dpLighting, MakeLightingPage);
}  // namespace

}  // namespace zor
