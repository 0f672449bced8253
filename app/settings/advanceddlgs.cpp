/*
 * Builds the five Advanced dialogs and moves simulation settings between their controls and a
 * project. Each constructor creates its controls, registers them in the shared Fields binding and
 * chains the tab order; LoadFromProject and SaveToProject then run that binding over the attached
 * project. A project has to be attached before either call, or InternalError is thrown. The
 * buttons only record the outcome in Program().DialogResult; writing back is left to
 * SaveToProject.
 */
#include "settings/advanceddlgs.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <cmath>

#include "building/project.h"
#include "common/look.h"
#include "config/globals.h"
#include "platform/errors.h"
#include "common/controls.h"

namespace zor {

namespace {
// Limits that addSpinRow hands to MakeSpinField. The three groups of the numerics dialog share
// kMaxIterations, kConvergence and kUnderRelaxation, so a change to one of these reaches the PI,
// PC and TC fields alike.
const SpinLimits kExtWallThickness{2, 0.1, 1, 0.1, 3};
const SpinLimits kSoilConductivity{1, 0, 10, 0.1, 3};
const SpinLimits kSoilDiffusivity{1, 0, 20, 0.1, 3};
const SpinLimits kRepeatsOfDay1{0, 0, 999, 20, 3};
const SpinLimits kStartTemp{1, -10, 40, 5, 3};
const SpinLimits kMaxIterations{0, 5, 200, 10, 3};
const SpinLimits kConvergence{5, 0.00001, 0.1, 0.00001, 6};
const SpinLimits kUnderRelaxation{2, 0.05, 1.0, 0.05, 3};
const SpinLimits kXYGridDimensions{0, 5, 100, 5, 3};

// Column 0 holds the captions and takes the spare width, so fields and units stay in line to its
// right.
QGridLayout* rowGrid(QWidget* parent) {
    auto* grid = new QGridLayout(parent);
    grid->setColumnStretch(0, 1);
    return grid;
}
}  // namespace

// The className pointer is kept and its text is not copied, so the text must outlive the dialog;
// the constructors here pass string literals, which do. "TfrmConfigAdvNumerics" gives the object
// name "frmConfigAdvNumerics".
TfrmConfigAdvBase::TfrmConfigAdvBase(QWidget* owner, const char* className, const QString& designCaption)
    : TfrmZorBaseDlg(owner), className_(className) {
    setObjectName(QString::fromLatin1(className + 1));  // the form's name: the class name without its "T"
    setWindowTitle(designCaption);
    MatchScreenDpi();
}

// A missing project throws before the binding is touched, with a text such as
// "TfrmConfigAdvNumerics.LoadDetail error", so the controls keep what they show.
void TfrmConfigAdvBase::LoadFromProject() {
    if (!project_) throw InternalError(std::string(className_) + ".LoadDetail error");
    Fields.Fill(*project_);
}

// Runs the save half of the binding that Fill loaded from; a control not registered in Fields is
// neither loaded nor saved.
void TfrmConfigAdvBase::SaveToProject() {
    if (!project_) throw InternalError(std::string(className_) + ".SaveDetail error");
    Fields.Write(*project_);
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
    // The field becomes a child of the widget the grid lies in, so the grid must already be
    // installed on one: the dialog's body, or a group box in the numerics dialog.
    TSpinField* field = MakeSpinField(grid->parentWidget(), QString::fromLatin1(name), limits);
    field->setFixedWidth(80);
    AddRow(grid, caption, field, unit);
    return field;
}

void TfrmConfigAdvBase::finish(QGridLayout* grid, int width, int height) {
    // The row at rowCount() is the first one after those in use, so the spare height goes to an
    // empty row: with rows 0 to 2 filled, row 3 stretches.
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
    // The first four switches fill the left pair of columns, the other four the right pair: i = 5,
    // np(6), lands in row 1 with its label in column 2 and its list in column 3. Only np(1) offers
    // a 2.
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
    // Each switch is its list's position. A switch whose stored value the list does not offer shows
    // no choice; it is kept as it was rather than stored as -1, which would not fit the switch's
    // one-digit field on the deck.
    for (std::size_t i = 0; i < lists.size(); ++i) {
        QComboBox* list = lists[i];
        // A stored 2 for np(2), whose list has just the positions 0 and 1, makes setCurrentIndex
        // choose -1; the save half then skips it and prNp[1] keeps its 2. The lambdas capture list
        // and i by value, as both are gone once the constructor ends.
        Fields.Add({list, ExitRule::None, [list, i](const TProject& P) { list->setCurrentIndex(P.prNp[i]); }, {},
                    [list, i](TProject& P) {
                        if (list->currentIndex() >= 0) P.prNp[i] = list->currentIndex();
                    }});
    }
    // An entry without a control that refreshes the enabled states on loading. The signal alone is
    // not enough, as currentIndexChanged is not emitted when the position stays the same: a new
    // list stands at 0, so loading np(8) = 0 would leave the five dependent lists enabled.
    Fields.Add({nullptr, ExitRule::None, [this](const TProject&) { np8Change(); }, {}, {}});
    ChainTabOrder({np1, np2, np3, np4, np5, np6, np7, np8, btnOk, btnCancel});
    resize(260, 200);
    CentreOnScreen(this);
}

// No choice, position -1, counts as on, because only 0 disables the dependent lists. Disabling
// leaves their positions alone, so their values are still saved.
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
    // Finds the caption of the third row by its place, row 2 and column 0, so adding or moving
    // rows above it means changing this position. Rich text is needed for the superscript in the
    // caption.
    lblAvgSoilDiff = qobject_cast<QLabel*>(grid->itemAtPosition(2, 0)->widget());
    lblAvgSoilDiff->setObjectName(QStringLiteral("lblAvgSoilDiff"));
    lblAvgSoilDiff->setTextFormat(Qt::RichText);
    // Property names a setting as text, so a mistyped or renamed setting is not caught by the
    // compiler.
    Fields.Property(spinExtWallThickness, "prExternalWallThickness")
        .Property(spinAvgSoilConductivity, "prAvgSoilConductivity")
        .Property(spinAvgSoilDiff, "prAvgSoilDiffusivity");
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
    Fields.Property(spinRepeatsOfDay1, "prRepeatsOfDay1").Property(spinStartTemp, "prStartTemp");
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

    // Builds the three rows of one group and hands the fields back through the reference
    // parameters, which are the dialog's members. The prefix goes into the object names: "PI"
    // gives "spinprPIMaxIterations". The members are unset until these calls have run, so the
    // bindings and the tab chain must come after them.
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

    Fields.Property(spinprPIMaxIterations, "prPIMaxIterations")
        .Property(spinprPIConvergence, "prPIConvergence")
        .Property(spinprPIUnderRelaxation, "prPIUnderRelaxation")
        .Property(spinprPCMaxIterations, "prPCMaxIterations")
        .Property(spinprPCConvergence, "prPCConvergence")
        .Property(spinprPCUnderRelaxation, "prPCUnderRelaxation")
        .Property(spinprTCMaxIterations, "prTCMaxIterations")
        .Property(spinprTCConvergence, "prTCConvergence")
        .Property(spinprTCUnderRelaxation, "prTCUnderRelaxation");

    // The two pressure boxes are children of the ventilation box and lie in its layout; only that
    // box and the temperature box are placed in the dialog's own.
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
    // One field serves both directions of the grid, as prXYGridDimensions is a single setting.
    Fields.Property(spinXYGridDimensions, "prXYGridDimensions");
    ChainTabOrder({spinXYGridDimensions, btnOk, btnCancel});
    finish(grid, 280, 110);
}

}  // namespace zor
