/*
 * Lets the user choose a simple roof for a zone and stores the choice in that zone.
 * ChooseSimpleRoof finds the zone, fills its unset sizes from the building's footprint, runs the
 * dialog and, after a warning where roofs exist, writes the values back. The dialog wraps a frame
 * that holds the shape buttons, azimuth and dimensions, with a picture drawn in code for the
 * ticked shape. Lengths are metres in the zone and millimetres in the fields; the frame's setters
 * and getters convert. The fields are brought to whole, in-range values on OK, before the getters
 * are read.
 */
#include "zones/simpleroofdlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QPolygonF>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <vector>

#include "building/designvariation.h"
#include "building/ventilation.h"
#include "building/zone.h"
#include "common/controls.h"
#include "platform/dialogrunner.h"
#include "platform/helpcontexts.h"
#include "platform/helprouter.h"
#include "platform/userinterface.h"

namespace zor {

namespace {

// ---- the pictures ----

struct Point3 {
    double x, y, z;  // along the ridge, across it (away from the viewer), up
};

// An oblique view from the front and a little to the left: depth runs up and to the right.
QPointF project(const Point3& p) { return {p.x + 0.7 * p.y, -p.z - 0.25 * p.y}; }

// The corners go round the outline in order; the polygon closes itself, so the first is not
// repeated.
struct Face {
    std::vector<Point3> corners;
    QColor colour;
};

// Returns the faces from back to front. They are painted in that order with no depth test, so a
// later face covers an earlier one and a changed order would let the far slope show through the
// near one.
std::vector<Face> shapeFaces(TSimpleRoofTypes shape) {
    // The units are arbitrary, since the picture is scaled to fit later. The eaves lie at height 0
    // and the walls reach down to -1.
    constexpr double L = 4.0, W = 2.4, wall = 1.0;
    const QColor slope(0xB5, 0x5A, 0x3C), end(0xE6, 0xD3, 0xA8), farSlope(0x8E, 0x44, 0x2D), walls(0xD8, 0xD8, 0xD0);
    // The walls the roof sits on, seen from the front and the right.
    std::vector<Face> faces = {{{{0, 0, -wall}, {L, 0, -wall}, {L, 0, 0}, {0, 0, 0}}, walls},
                               {{{L, 0, -wall}, {L, W, -wall}, {L, W, 0}, {L, 0, 0}}, walls}};
    std::vector<Face> roof;
    switch (shape) {
    case srtHip: {
        // The inset of half the width, 1.2, puts the ridge between x = 1.2 and x = 2.8 at y = 1.2,
        // so the hip ends are as deep in plan as the long slopes.
        constexpr double h = 1.5, inset = W / 2;
        const Point3 r1{inset, W / 2, h}, r2{L - inset, W / 2, h};
        roof = {{{{0, W, 0}, {L, W, 0}, r2, r1}, farSlope},
                {{{0, 0, 0}, {0, W, 0}, r1}, farSlope},
                {{{L, 0, 0}, {L, W, 0}, r2}, end},
                {{{0, 0, 0}, {L, 0, 0}, r2, r1}, slope}};
        break;
    }
    case srtGable: {
        constexpr double h = 1.5;
        // The ridge runs the full length from 0 to 4, so the right end is an upright triangle in
        // the wall colour. The left end faces away from the viewer and is not drawn.
        const Point3 r1{0, W / 2, h}, r2{L, W / 2, h};
        roof = {{{{0, W, 0}, {L, W, 0}, r2, r1}, farSlope},
                {{{L, 0, 0}, {L, W, 0}, r2}, walls},
                {{{0, 0, 0}, {L, 0, 0}, r2, r1}, slope}};
        break;
    }
    case srtSingleSlope: {
        constexpr double h = 1.6;
        // The roof is low at the front edge and rises to 1.6 at the back. The back wall comes
        // first because the slope hides it.
        roof = {{{{0, W, 0}, {L, W, 0}, {L, W, h}, {0, W, h}}, walls},
                {{{L, 0, 0}, {L, W, 0}, {L, W, h}}, walls},
                {{{0, 0, 0}, {L, 0, 0}, {L, W, h}, {0, W, h}}, slope}};
        break;
    }
    // No shape gives no faces at all, not even the walls, and the picture then stays transparent.
    case srtNone:
        return {};
    }
    // The roof goes after the walls so that it is painted over them.
    faces.insert(faces.end(), roof.begin(), roof.end());
    return faces;
}

}  // namespace

QPixmap DrawSimpleRoofPicture(TSimpleRoofTypes Shape) {
    QPixmap picture(SimpleRoofPictureWidth, SimpleRoofPictureHeight);
    picture.fill(Qt::transparent);
    const std::vector<Face> faces = shapeFaces(Shape);
    if (faces.empty()) return picture;

    // Scaled to fill the picture less a margin, centred.
    QPolygonF outline;
    // The corners are projected unscaled first to find how much room the shape takes. The hip, for
    // example, spans 5.68 across (4 + 0.7 x 2.4) and 2.8 up and down.
    for (const Face& f : faces)
        for (const Point3& p : f.corners) outline << project(p);
    const QRectF bounds = outline.boundingRect();
    constexpr double margin = 10;
    // The smaller of the two ratios is used for both directions, so the shape fits without being
    // stretched.
    const double scale = std::min((SimpleRoofPictureWidth - 2 * margin) / bounds.width(),
                                  (SimpleRoofPictureHeight - 2 * margin) / bounds.height());
    // Moves the centre of the scaled outline onto the centre of the picture.
    const QPointF offset(SimpleRoofPictureWidth / 2.0 - bounds.center().x() * scale,
                         SimpleRoofPictureHeight / 2.0 - bounds.center().y() * scale);

    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 1.2));
    for (const Face& f : faces) {
        QPolygonF polygon;
        for (const Point3& p : f.corners) polygon << project(p) * scale + offset;
        painter.setBrush(f.colour);
        painter.drawPolygon(polygon);
    }
    return picture;
}

// ---- TfrmSimpleRoofFrame ----

TfrmSimpleRoofFrame::TfrmSimpleRoofFrame(QWidget* parent) : TfrmZorBase(parent) {
    setObjectName(QStringLiteral("frmSimpleRoofFrame"));
    QWidget* c = client();

    gbxSimpleRoofTypes = MakeGroup(c, "gbxSimpleRoofTypes", QStringLiteral("  Simple Roof Types  "));
    rbHip = new QRadioButton(QStringLiteral("Hip"), gbxSimpleRoofTypes);
    rbHip->setObjectName(QStringLiteral("rbHip"));
    rbGable = new QRadioButton(QStringLiteral("Gable"), gbxSimpleRoofTypes);
    rbGable->setObjectName(QStringLiteral("rbGable"));
    rbSingleSlope = new QRadioButton(QStringLiteral("Single slope"), gbxSimpleRoofTypes);
    rbSingleSlope->setObjectName(QStringLiteral("rbSingleSlope"));
    // The group keeps the tag of the ticked button.
    for (int tag = 0; tag < 3; ++tag) buttonOfTag(tag)->setProperty("tag", tag);
    imgSimpleRoofTypes = new TZorImage(gbxSimpleRoofTypes);
    imgSimpleRoofTypes->setObjectName(QStringLiteral("imgSimpleRoofTypes"));
    imgSimpleRoofTypes->setFixedSize(SimpleRoofPictureWidth, SimpleRoofPictureHeight);
    auto* shapes = new QVBoxLayout;
    shapes->addWidget(rbHip);
    shapes->addWidget(rbGable);
    shapes->addWidget(rbSingleSlope);
    shapes->addStretch(1);
    auto* shapesRow = new QHBoxLayout(gbxSimpleRoofTypes);
    shapesRow->addLayout(shapes);
    shapesRow->addStretch(1);
    shapesRow->addWidget(imgSimpleRoofTypes);

    gbxAzimuth = MakeGroup(c, "gbxAzimuth", QStringLiteral("  Azimuth  "));
    // Whole degrees are kept; a fraction typed is cut off when the dialog is confirmed.
    auto* azimuth = new TFreeSpinField(gbxAzimuth);
    azimuth->setObjectName(QStringLiteral("spnAzimuth"));
    azimuth->SetRange(0, 360);
    azimuth->SetIncrement(1);
    azimuth->SetNumber(0);
    // Kept under the base type like the other fields, but SetAzimuth casts it back, so the object
    // must remain a TFreeSpinField.
    spnAzimuth = azimuth;
    spnAzimuth->setFixedWidth(70);
    auto* azimuthGrid = new QGridLayout(gbxAzimuth);
    AddRow(azimuthGrid, QStringLiteral("Azimuth of roof:"), spnAzimuth, QStringLiteral("degrees"));
    azimuthGrid->setColumnStretch(3, 1);

    gbxDimensions = MakeGroup(c, "gbxDimensions", QStringLiteral("  Dimensions  "));
    spnPitch = MakeSpinField(gbxDimensions, QStringLiteral("spnPitch"), SpinLimits{0, 0, 89, 1, 0});
    // Length and width are entered in millimetres, in steps of 100.
    spnLength = MakeSpinField(gbxDimensions, QStringLiteral("spnLength"), SpinLimits{0, 0, 10000000, 100, 0});
    spnWidth = MakeSpinField(gbxDimensions, QStringLiteral("spnWidth"), SpinLimits{0, 0, 10000000, 100, 0});
    for (TSpinField* field : {spnPitch, spnLength, spnWidth}) field->setFixedWidth(90);
    auto* dimensions = new QGridLayout(gbxDimensions);
    AddRow(dimensions, QStringLiteral("Pitch:"), spnPitch, QStringLiteral("Degrees"));
    AddRow(dimensions, QStringLiteral("Length:"), spnLength, QStringLiteral("mm"));
    AddRow(dimensions, QStringLiteral("Width:"), spnWidth, QStringLiteral("mm"));
    dimensions->setColumnStretch(3, 1);

    auto* layout = new QVBoxLayout(c);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(gbxSimpleRoofTypes);
    layout->addWidget(gbxAzimuth);
    layout->addWidget(gbxDimensions);
    layout->addStretch(1);
    ChainTabOrder({rbHip, rbGable, rbSingleSlope, spnAzimuth, spnPitch, spnLength, spnWidth});

    // Connected before Hip is ticked below, so that first tick also draws the first picture.
    // Ticking one button releases another, which signals too; only the ticked one is handled.
    for (QRadioButton* button : {rbHip, rbGable, rbSingleSlope})
        connect(button, &QAbstractButton::toggled, this, [this, button](bool ticked) {
            if (ticked) rbRoofTypeClick(button);
        });
    rbHip->setChecked(true);
    groupTag_ = 0;
}

// The order of the tags must match the shapes array in rbRoofTypeClick. An unknown tag gives null,
// which NormaliseInputs checks for.
QRadioButton* TfrmSimpleRoofFrame::buttonOfTag(int tag) const {
    switch (tag) {
    case 0: return rbHip;
    case 1: return rbGable;
    case 2: return rbSingleSlope;
    default: return nullptr;
    }
}

// Keeps picture, shape and tag in step with the ticked button. The tag is used as an array index,
// so a button passed in must carry 0, 1 or 2.
void TfrmSimpleRoofFrame::rbRoofTypeClick(QObject* sender) {
    auto* button = qobject_cast<QRadioButton*>(sender);
    if (!button) return;
    const int tag = button->property("tag").toInt();
    const TSimpleRoofTypes shapes[] = {srtHip, srtGable, srtSingleSlope};
    pictureShape_ = shapes[tag];
    imgSimpleRoofTypes->SetPicture(DrawSimpleRoofPicture(pictureShape_));
    groupTag_ = tag;
}

// A zone with no roof type opens on Gable. An unknown type shows an error and leaves the ticked
// button as it was.
void TfrmSimpleRoofFrame::SetRoofType(int type) {
    switch (type) {
    case srtHip: rbHip->setChecked(true); break;
    case srtSingleSlope: rbSingleSlope->setChecked(true); break;
    case srtNone:
    case srtGable: rbGable->setChecked(true); break;
    default: UI().MessageDlg("", "Simple roof type not defined.", MsgDlgType::Error, mbOK); break;
    }
    // Ticking a button that is already ticked sends no signal, so the click handler is called
    // directly to bring the picture and tag up to date in every case.
    for (QRadioButton* button : {rbHip, rbGable, rbSingleSlope})
        if (button->isChecked()) rbRoofTypeClick(button);
}

// The result is srtNone only when no button is ticked.
int TfrmSimpleRoofFrame::GetRoofType() const {
    if (rbHip->isChecked()) return srtHip;
    if (rbGable->isChecked()) return srtGable;
    if (rbSingleSlope->isChecked()) return srtSingleSlope;
    return srtNone;
}

// Metres become millimetres for the field: 12.5 is shown as 12500, and GetLength turns it back
// into 12.5.
void TfrmSimpleRoofFrame::SetLength(double metres) { spnLength->SetValue(metres * 1000.0); }

void TfrmSimpleRoofFrame::SetWidth(double metres) { spnWidth->SetValue(metres * 1000.0); }

float TfrmSimpleRoofFrame::GetLength() const { return static_cast<float>(spnLength->Value() / 1000.0); }

float TfrmSimpleRoofFrame::GetWidth() const { return static_cast<float>(spnWidth->Value() / 1000.0); }

void TfrmSimpleRoofFrame::SetPitch(double degrees) { spnPitch->SetValue(degrees); }

// The azimuth field is set through SetNumber, not SetValue as the other fields are; the cast
// relies on the type made in the constructor.
void TfrmSimpleRoofFrame::SetAzimuth(double degrees) { static_cast<TFreeSpinField*>(spnAzimuth)->SetNumber(degrees); }

int TfrmSimpleRoofFrame::GetPitch() const { return static_cast<int>(std::nearbyint(spnPitch->Value())); }

// This rounds, while NormaliseInputs cuts. A typed 359.7 would read as 360 here, but after OK the
// field already holds 359.
int TfrmSimpleRoofFrame::GetAzimuth() const { return static_cast<int>(std::nearbyint(spnAzimuth->Value())); }

// Writes back into the fields what the getters will read. Lengths are divided by 1000 first
// because the setters multiply again; pitch and azimuth lose any fraction instead of being
// rounded. The button is ticked again from the kept tag.
void TfrmSimpleRoofFrame::NormaliseInputs() {
    if (QRadioButton* button = buttonOfTag(groupTag_)) button->setChecked(true);
    SetLength(RangedValue(spnLength) / 1000.0);
    SetWidth(RangedValue(spnWidth) / 1000.0);
    SetPitch(std::trunc(RangedValue(spnPitch)));
    SetAzimuth(std::trunc(RangedValue(spnAzimuth)));
}

// ---- TfrmSimpleRoofDlg ----

TfrmSimpleRoofDlg::TfrmSimpleRoofDlg(QWidget* owner) : TfrmZorBaseDlg(owner) {
    setObjectName(QStringLiteral("frmSimpleRoofDlg"));
    SetCaption(QStringLiteral("frmSimpleRoofDlg"));

    btnHelp = new QPushButton(QStringLiteral("&Help"), pnlButtons);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    // Keeps Help from becoming the button that Enter presses when it has the focus.
    btnHelp->setAutoDefault(false);
    btnHelp->setGeometry(182, 8, 75, 25);
    // Makes room for the Help button, whose right edge is at 182 + 75 = 257, with 6 pixels to
    // spare.
    pnlButtons->setFixedWidth(263);
    connect(btnHelp, &QPushButton::clicked, this,
            [] { Help().Help({HelpCommand::Context, helpcontext::SimpleRoof, {}}); });

    QWidget* b = body();
    frame = new TfrmSimpleRoofFrame(b);
    pnlWarningMsg = MakePanel(b, QStringLiteral("pnlWarningMsg"), Bevel::None);
    lblWarning1 = new QLabel(QStringLiteral("Note:"), pnlWarningMsg);
    lblWarning1->setObjectName(QStringLiteral("lblWarning1"));
    lblWarning1->setFont(ProgramFont(11, true));
    lblWarning2 = new QLabel(pnlWarningMsg);
    lblWarning2->setObjectName(QStringLiteral("lblWarning2"));
    lblWarning2->setWordWrap(true);
    lblWarning2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* note = new QHBoxLayout(pnlWarningMsg);
    note->setContentsMargins(8, 4, 8, 4);
    note->addWidget(lblWarning1, 0, Qt::AlignTop);
    note->addWidget(lblWarning2, 0, Qt::AlignTop);
    note->addStretch(1);
    auto* layout = new QVBoxLayout(b);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(frame, 1);
    layout->addWidget(pnlWarningMsg);
    ChainTabOrder({frame->rbHip, frame->rbGable, frame->rbSingleSlope, frame->spnAzimuth, frame->spnPitch,
                   frame->spnLength, frame->spnWidth, btnOk, btnCancel, btnHelp});

    // The text has to be in place before the note is measured, or the dialog would be sized for an
    // empty label.
    SetNote();
    const int frameHeight = frame->client()->sizeHint().height();
    const int noteHeight = pnlWarningMsg->sizeHint().height();
    frame->setMinimumHeight(frameHeight);
    // The width grows only if the note needs more than the dialog already has; the height is the
    // sum of frame, note and button strip plus 50 pixels.
    resize(std::max(width(), pnlWarningMsg->sizeHint().width()), frameHeight + noteHeight + pnlBottom->height() + 50);
    CentreOnScreen(this);
}

void TfrmSimpleRoofDlg::SetNote() {
    // The height of a wrapped label depends on its width, so fixing the width makes the measured
    // height predictable.
    lblWarning2->setFixedWidth(488);
    lblWarning2->setText(QStringLiteral(
        "The simple roof type functionality automatically creates the roofspace zone volume, roof surfaces and if "
        "applicable external wall elements. The function does not create the floor of the roof space automatically "
        "which needs to be entered by the users manually. A zone that has its own skillion roof will also need to be "
        "entered manually."));
}

void TfrmSimpleRoofDlg::btnOkClick() { frame->NormaliseInputs(); }

// ---- the Simple Roof button ----

SimpleRoofChoice ChooseSimpleRoof(TDesignVariation& Variation, const std::string& NameInBox,
                                  const std::string& NameLoaded, QWidget* Owner) {
    SimpleRoofChoice choice;
    // The name in the box is tried first and the loaded name is the fallback. If neither finds a
    // zone, the choice goes back untouched and no dialog opens.
    TZone* zone = Variation.Zones->getByBoName(NameInBox, false);
    if (!zone) zone = Variation.Zones->getByBoName(NameLoaded, false);
    if (!zone) return choice;
    // Set before the dialog, so a cancelled choice still names its zone. Callers must look at
    // Pending to learn whether the user confirmed.
    choice.Zone = zone;

    // The footprint's size and azimuth stand in for what the zone has not set, and stay in it even
    // when the dialog is cancelled.
    const TVentilation& ventilation = *Variation.Ventilation;
    // -9999 marks a size as not set; it is compared after rounding because the sizes are not whole
    // numbers. The roof's length takes the footprint's width and the roof's width takes its
    // height. The azimuth uses -1 as its mark instead.
    if (std::nearbyint(zone->znSimproofLength) == -9999) zone->znSimproofLength = ventilation.veFootprintWidth;
    if (std::nearbyint(zone->znSimproofWidth) == -9999) zone->znSimproofWidth = ventilation.veFootprintHeight;
    if (zone->znSimproofAzimuth == -1) zone->znSimproofAzimuth = static_cast<int>(std::nearbyint(ventilation.veAzimuth));

    TfrmSimpleRoofDlg dialog(Owner);
    dialog.SetCaption(QStringLiteral("Select simple roof type"));
    // The zone's sizes are passed in metres and the setters convert them, so no scaling belongs
    // here.
    dialog.SetRoofType(zone->znSimproofRoofType);
    dialog.SetPitch(zone->znSimproofPitch);
    dialog.SetLength(zone->znSimproofLength);
    dialog.SetWidth(zone->znSimproofWidth);
    dialog.SetAzimuth(zone->znSimproofAzimuth);
    if (RunDialog(dialog) != mrOk) return choice;

    // A second confirmation is asked only where the zone already has roofs. External walls are
    // named in the warning when the zone has some: "Roof and External Wall" rather than "Roof".
    if (zone->HasRoofs() && dialog.GetRoofType() != srtNone) {
        const std::string elements = zone->ExternalWalls->GetCount() > 0 ? "Roof and External Wall" : "Roof";
        const std::string warning = "All existing " + elements + " elements in " + zone->boName +
                                    " will be removed and replaced with newly constructed elements.";
        // Cancelling here drops the dialog's values; the zone keeps its earlier roof settings,
        // apart from the sizes filled in above.
        if (UI().MessageDlg("", warning, MsgDlgType::Warning, mbOKCancel) != mrOk) return choice;
    }
    // The dialog's values reach the zone only from here on, after every confirmation, so no
    // cancelled path leaves them half written.
    zone->znSimproofRoofType = static_cast<TSimpleRoofTypes>(dialog.GetRoofType());
    zone->znSimproofLength = dialog.GetLength();
    zone->znSimproofWidth = dialog.GetWidth();
    zone->znSimproofPitch = dialog.GetPitch();
    zone->znSimproofAzimuth = dialog.GetAzimuth();
    zone->znHasSimpleRoof = true;
    // No roof surfaces are made in this function. Pending tells the caller that a confirmed choice
    // now stands in the zone.
    choice.Pending = true;
    // The roof type's value is the index into the name table, so the two must keep the same order.
    choice.TypeName = gSimpleRoofTypeNames[zone->znSimproofRoofType];
    return choice;
}

}  // namespace zor
