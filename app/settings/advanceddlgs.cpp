#include "settings/advanceddlgs.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <cmath>

#include "building/project.h"
#include "common/look.h"
#include "config/globals.h"
#include "platform/errors.h"
#include "settings/settingsfields.h"

namespace zor {

namespace {
const SpinLimits kExtWallThickness{2, 0.1, 1, 0.1, 3};
const SpinLimits kSoilConductivity{1, 0, 10, 0.1, 3};
const SpinLimits kSoilDiffusivity{1, 0, 20, 0.1, 3};
const SpinLimits kRepeatsOfDay1{0, 0, 999, 20, 3};
const SpinLimits kStartTemp{1, -10, 40, 5, 3};
const SpinLimits kMaxIterations{0, 5, 200, 10, 3};
const SpinLimits kConvergence{5, 0.00001, 0.1, 0.00001, 6};
const SpinLimits kUnderRelaxation{2, 0.05, 1.0, 0.05, 3};
const SpinLimits kXYGridDimensions{0, 5, 100, 5, 3};

float single(TSpinField* field) { return static_cast<float>(RangedValue(field)); }
// Integer settings take the field's number with its fraction dropped.
int integer(TSpinField* field) { return static_cast<int>(std::trunc(RangedValue(field))); }

QGridLayout* rowGrid(QWidget* parent) {
    auto* grid = new QGridLayout(parent);
    grid->setColumnStretch(0, 1);
    return grid;
}
}  // namespace

TfrmConfigAdvBase::TfrmConfigAdvBase(QWidget* owner, const char* className, const QString& designCaption)
    : TfrmZorBaseDlg(owner), className_(className) {
    setObjectName(QString::fromLatin1(className + 1));  // the form's name: the class name without its "T"
    setWindowTitle(designCaption);
    MatchScreenDpi();
}

void TfrmConfigAdvBase::LoadFromProject() {
    if (!project_) throw InternalError(std::string(className_) + ".LoadDetail error");
    LoadDetail(*project_);
}

void TfrmConfigAdvBase::SaveToProject() {
    if (!project_) throw InternalError(std::string(className_) + ".SaveDetail error");
    SaveDetail(*project_);
}

void TfrmConfigAdvBase::btnOkClick() { Program().DialogResult = mrOk; }
void TfrmConfigAdvBase::btnCancelClick() { Program().DialogResult = mrCancel; }

QGridLayout* TfrmConfigAdvBase::bodyGrid() {
    QGridLayout* grid = rowGrid(body());
    grid->setContentsMargins(16, 12, 16, 4);
    return grid;
}

TSpinField* TfrmConfigAdvBase::addSpinRow(QGridLayout* grid, const char* name, const SpinLimits& limits,
                                          const QString& caption, const QString& unit) {
    QWidget* parent = grid->parentWidget();
    TSpinField* field = MakeSpinField(parent, QString::fromLatin1(name), limits);
    field->setFixedWidth(80);
    const int row = grid->rowCount();
    grid->addWidget(MakeLabel(parent, caption, field), row, 0);
    grid->addWidget(field, row, 1);
    if (!unit.isEmpty()) grid->addWidget(new QLabel(unit, parent), row, 2);
    return field;
}

void TfrmConfigAdvBase::finish(QGridLayout* grid, int width, int height) {
    grid->setRowStretch(grid->rowCount(), 1);
    resize(width, height);
    CentreOnScreen(this);
}

// Diagnostics.

TfrmConfigAdvDiagnostics::TfrmConfigAdvDiagnostics(QWidget* owner)
    : TfrmConfigAdvBase(owner, "TfrmConfigAdvDiagnostics", QStringLiteral("Diagnostics")) {
    QWidget* b = body();
    auto* grid = new QGridLayout(b);
    grid->setContentsMargins(16, 12, 16, 4);
    grid->setHorizontalSpacing(12);
    std::array<QComboBox*, 8> lists{};
    for (int i = 0; i < 8; ++i) {
        auto* list = new QComboBox(b);
        list->setObjectName(QStringLiteral("np%1").arg(i + 1));
        list->addItems(i == 0 ? QStringList{"0", "1", "2"} : QStringList{"0", "1"});
        list->setFixedWidth(60);
        QLabel* label = MakeLabel(b, QStringLiteral("np(%1)").arg(i + 1), list);
        if (i == 7) {
            // np(8) stands apart: it decides whether the switches of the hourly listings apply.
            for (QWidget* w : std::initializer_list<QWidget*>{label, list}) {
                QPalette p = w->palette();
                p.setColor(QPalette::WindowText, QColor(0x80, 0x00, 0x80));
                p.setColor(QPalette::ButtonText, QColor(0x80, 0x00, 0x80));
                p.setColor(QPalette::Text, QColor(0x80, 0x00, 0x80));
                w->setPalette(p);
            }
        }
        const int column = i < 4 ? 0 : 2;
        grid->addWidget(label, i % 4, column);
        grid->addWidget(list, i % 4, column + 1);
        lists[static_cast<size_t>(i)] = list;
    }
    grid->setColumnStretch(4, 1);
    grid->setRowStretch(4, 1);
    np1 = lists[0], np2 = lists[1], np3 = lists[2], np4 = lists[3];
    np5 = lists[4], np6 = lists[5], np7 = lists[6], np8 = lists[7];
    connect(np8, &QComboBox::currentIndexChanged, this, [this] { np8Change(); });
    ChainTabOrder({np1, np2, np3, np4, np5, np6, np7, np8, btnOk, btnCancel});
    resize(260, 200);
    CentreOnScreen(this);
}

void TfrmConfigAdvDiagnostics::np8Change() {
    const bool on = np8->currentIndex() != 0;
    for (QComboBox* list : {np1, np2, np3, np4, np6}) {
        list->setEnabled(on);
        SetEnabledColour(list);
    }
}

// Ground model.

TfrmConfigAdvGroundModelParam::TfrmConfigAdvGroundModelParam(QWidget* owner)
    : TfrmConfigAdvBase(owner, "TfrmConfigAdvGroundModelParam", QStringLiteral("Ground Model Paramaters")) {
    QGridLayout* grid = bodyGrid();
    spinExtWallThickness = addSpinRow(grid, "spinExtWallThickness", kExtWallThickness,
                                      QStringLiteral("External Wall Thickness:"), QStringLiteral("m"));
    spinAvgSoilConductivity = addSpinRow(grid, "spinAvgSoilConductivity", kSoilConductivity,
                                         QStringLiteral("Average Soil Conductivity:"), QStringLiteral("W/m.k"));
    spinAvgSoilDiff = addSpinRow(grid, "spinAvgSoilDiff", kSoilDiffusivity,
                                 QStringLiteral("Average Soil Diffusivity (x10<sup>7</sup>):"), QStringLiteral("m²/s"));
    lblAvgSoilDiff = qobject_cast<QLabel*>(grid->itemAtPosition(2, 0)->widget());
    lblAvgSoilDiff->setObjectName(QStringLiteral("lblAvgSoilDiff"));
    lblAvgSoilDiff->setTextFormat(Qt::RichText);
    ChainTabOrder({spinExtWallThickness, spinAvgSoilConductivity, spinAvgSoilDiff, btnOk, btnCancel});
    finish(grid, 340, 170);
}

// Initialisation.

TfrmConfigAdvInitialisation::TfrmConfigAdvInitialisation(QWidget* owner)
    : TfrmConfigAdvBase(owner, "TfrmConfigAdvInitialisation", QStringLiteral("frmConfigAdvInitialisation")) {
    QGridLayout* grid = bodyGrid();
    spinRepeatsOfDay1 = addSpinRow(grid, "spinRepeatsOfDay1", kRepeatsOfDay1, QStringLiteral("Repeats Of Day 1:"));
    spinStartTemp = addSpinRow(grid, "spinStartTemp", kStartTemp, QStringLiteral("Starting Temperature:"),
                               QStringLiteral("°C"));
    ChainTabOrder({spinRepeatsOfDay1, spinStartTemp, btnOk, btnCancel});
    finish(grid, 280, 140);
}

// Numerics.

TfrmConfigAdvNumerics::TfrmConfigAdvNumerics(QWidget* owner)
    : TfrmConfigAdvBase(owner, "TfrmConfigAdvNumerics", QStringLiteral("Numerics")) {
    QWidget* b = body();
    auto group = [](QWidget* parent, const char* name, const QString& caption) {
        auto* box = new QGroupBox(caption, parent);
        box->setObjectName(QString::fromLatin1(name));
        return box;
    };
    grpVentilation = group(b, "grpVentilation", QStringLiteral("Ventilation Modelling"));
    grpPressureInitialisation = group(grpVentilation, "grpPressureInitialisation", QStringLiteral("Pressure Initialisation"));
    grpPressureCalculations = group(grpVentilation, "grpPressureCalculations", QStringLiteral("Pressure Calculations"));
    grpTemperatureCalculations = group(b, "grpTemperatureCalculations", QStringLiteral("Temperature Calculations"));

    auto rows = [this](QGroupBox* box, const QString& prefix, TSpinField*& iterations, TSpinField*& convergence,
                       TSpinField*& relaxation, const QString& convergenceUnit) {
        QGridLayout* grid = rowGrid(box);
        const std::string name = "spinpr" + prefix.toStdString();
        iterations = addSpinRow(grid, (name + "MaxIterations").c_str(), kMaxIterations,
                                QStringLiteral("Maximum Iterations:"));
        convergence = addSpinRow(grid, (name + "Convergence").c_str(), kConvergence,
                                 QStringLiteral("Convergence Criterion:"), convergenceUnit);
        relaxation = addSpinRow(grid, (name + "UnderRelaxation").c_str(), kUnderRelaxation,
                                QStringLiteral("Under-relaxation:"));
        // Units stand in a column of their own, so the fields line up whether a group has one or not.
        grid->setColumnMinimumWidth(2, 24);
    };
    rows(grpPressureInitialisation, QStringLiteral("PI"), spinprPIMaxIterations, spinprPIConvergence,
         spinprPIUnderRelaxation, {});
    rows(grpPressureCalculations, QStringLiteral("PC"), spinprPCMaxIterations, spinprPCConvergence,
         spinprPCUnderRelaxation, {});
    rows(grpTemperatureCalculations, QStringLiteral("TC"), spinprTCMaxIterations, spinprTCConvergence,
         spinprTCUnderRelaxation, QStringLiteral("°C"));

    auto* ventilation = new QVBoxLayout(grpVentilation);
    ventilation->addWidget(grpPressureInitialisation);
    ventilation->addWidget(grpPressureCalculations);
    auto* layout = new QVBoxLayout(b);
    layout->setContentsMargins(10, 10, 10, 4);
    layout->addWidget(grpVentilation);
    layout->addWidget(grpTemperatureCalculations);
    layout->addStretch(1);

    ChainTabOrder({spinprPIMaxIterations, spinprPIConvergence, spinprPIUnderRelaxation, spinprPCMaxIterations,
                   spinprPCConvergence, spinprPCUnderRelaxation, spinprTCMaxIterations, spinprTCConvergence,
                   spinprTCUnderRelaxation, btnOk, btnCancel});
    resize(340, 430);
    CentreOnScreen(this);
}

// Shading calculation.

TfrmConfigAdvShadingCalc::TfrmConfigAdvShadingCalc(QWidget* owner)
    : TfrmConfigAdvBase(owner, "TfrmConfigAdvShadingCalc", QStringLiteral("frmConfigAdvShadingCalc")) {
    QGridLayout* grid = bodyGrid();
    spinXYGridDimensions =
        addSpinRow(grid, "spinXYGridDimensions", kXYGridDimensions, QStringLiteral("X and Y Grid Dimensions:"));
    ChainTabOrder({spinXYGridDimensions, btnOk, btnCancel});
    finish(grid, 280, 110);
}

// Loading and saving: every field from and to its project setting.

void TfrmConfigAdvGroundModelParam::LoadDetail(TProject& P) {
    spinExtWallThickness->SetValue(P.prExternalWallThickness);
    spinAvgSoilConductivity->SetValue(P.prAvgSoilConductivity);
    spinAvgSoilDiff->SetValue(P.prAvgSoilDiffusivity);
}

void TfrmConfigAdvGroundModelParam::SaveDetail(TProject& P) {
    P.prExternalWallThickness = single(spinExtWallThickness);
    P.prAvgSoilConductivity = single(spinAvgSoilConductivity);
    P.prAvgSoilDiffusivity = single(spinAvgSoilDiff);
}

void TfrmConfigAdvInitialisation::LoadDetail(TProject& P) {
    spinRepeatsOfDay1->SetValue(P.prRepeatsOfDay1);
    spinStartTemp->SetValue(P.prStartTemp);
}

void TfrmConfigAdvInitialisation::SaveDetail(TProject& P) {
    P.prRepeatsOfDay1 = integer(spinRepeatsOfDay1);
    P.prStartTemp = single(spinStartTemp);
}

void TfrmConfigAdvNumerics::LoadDetail(TProject& P) {
    spinprPIMaxIterations->SetValue(P.prPIMaxIterations);
    spinprPIConvergence->SetValue(P.prPIConvergence);
    spinprPIUnderRelaxation->SetValue(P.prPIUnderRelaxation);
    spinprPCMaxIterations->SetValue(P.prPCMaxIterations);
    spinprPCConvergence->SetValue(P.prPCConvergence);
    spinprPCUnderRelaxation->SetValue(P.prPCUnderRelaxation);
    spinprTCMaxIterations->SetValue(P.prTCMaxIterations);
    spinprTCConvergence->SetValue(P.prTCConvergence);
    spinprTCUnderRelaxation->SetValue(P.prTCUnderRelaxation);
}

void TfrmConfigAdvNumerics::SaveDetail(TProject& P) {
    P.prPIMaxIterations = integer(spinprPIMaxIterations);
    P.prPIConvergence = single(spinprPIConvergence);
    P.prPIUnderRelaxation = single(spinprPIUnderRelaxation);
    P.prPCMaxIterations = integer(spinprPCMaxIterations);
    P.prPCConvergence = single(spinprPCConvergence);
    P.prPCUnderRelaxation = single(spinprPCUnderRelaxation);
    P.prTCMaxIterations = integer(spinprTCMaxIterations);
    P.prTCConvergence = single(spinprTCConvergence);
    P.prTCUnderRelaxation = single(spinprTCUnderRelaxation);
}

void TfrmConfigAdvShadingCalc::LoadDetail(TProject& P) { spinXYGridDimensions->SetValue(P.prXYGridDimensions); }

void TfrmConfigAdvShadingCalc::SaveDetail(TProject& P) { P.prXYGridDimensions = integer(spinXYGridDimensions); }

void TfrmConfigAdvDiagnostics::LoadDetail(TProject& P) {
    const std::array<QComboBox*, 8> lists = Switches();
    for (size_t i = 0; i < lists.size(); ++i) lists[i]->setCurrentIndex(P.prNp[i]);
    np8Change();
}

void TfrmConfigAdvDiagnostics::SaveDetail(TProject& P) {
    const std::array<QComboBox*, 8> lists = Switches();
    // A switch whose stored value the list does not offer shows no choice; it is kept as it was
    // rather than stored as -1, which would not fit the switch's one-digit field on the deck.
    for (size_t i = 0; i < lists.size(); ++i)
        if (lists[i]->currentIndex() >= 0) P.prNp[i] = lists[i]->currentIndex();
}

}  // namespace zor
