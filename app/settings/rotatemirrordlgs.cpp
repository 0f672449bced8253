/*
 * Collects the settings for rotating or mirroring a building in two modal-style dialogs and draws
 * the mirror preview; no building data is changed here. The numbers stay in the spin fields, and
 * OK or Cancel is reported through the shared Program().DialogResult. In the mirror dialog each
 * change of the angle's text runs through normalAngle to drawPreview, which stores the shown angle
 * and has DrawMirrorPreview paint a new pixmap. The drawing places points by compass bearing, then
 * turns and colours a square around two of them.
 */
#include "settings/rotatemirrordlgs.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/helpcontexts.h"
#include "config/globals.h"
#include "common/controls.h"

namespace zor {

namespace {

constexpr int kRotateHelp = helpcontext::RotateBuilding, kMirrorHelp = helpcontext::MirrorBuilding;

// Halves go to the even neighbour throughout the preview (the default rounding mode).
int roundEven(double value) { return static_cast<int>(std::nearbyint(value)); }

// Degrees to radians, held in single precision as the preview's angles are.
float radians(double degrees) { return static_cast<float>(degrees * std::numbers::pi / 180.0); }

// The point at a compass bearing (degrees clockwise from the top) at distance r from the centre.
QPoint atBearing(QPoint centre, double r, int bearing) {
    // Screen y grows downwards, so with this angle the negated cosine and plain sine give compass
    // directions. Bearing 0 gives 270 degrees and the offset (0, -r), the top; bearing 90 gives
    // 180 degrees and (r, 0), the right. Bearings below 0 or above 360 work too, as the functions
    // are periodic.
    const float theta = radians(360 - bearing - 90);
    return centre + QPoint(roundEven(-r * std::cos(theta)), roundEven(r * std::sin(theta)));
}

// The corners of the 30 x 30 square around a point, top-left, top-right, bottom-right,
// bottom-left before turning, each turned about the point clockwise on the screen.
std::array<QPoint, 4> turnedSquare(QPoint at, int turnDegrees) {
    const float a = radians(turnDegrees);
    // The angle is a float, so the cosine and sine are computed in single precision and only then
    // widened.
    const double c = std::cos(a), s = std::sin(a);
    const std::array<QPoint, 4> offsets = {QPoint(-15, -15), QPoint(15, -15), QPoint(15, 15), QPoint(-15, 15)};
    std::array<QPoint, 4> corners;
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        const double x = offsets[i].x(), y = offsets[i].y();
        // With y growing downwards this rotation runs clockwise for a positive angle: at 90
        // degrees the corner (-15, -15) moves to (15, -15), from top-left to top-right. A negative
        // angle turns the other way.
        corners[i] = at + QPoint(roundEven(x * c - y * s), roundEven(x * s + y * c));
    }
    return corners;
}

// Edges top, right, bottom and left (named before turning) in the colours given.
void drawSquare(QPainter& painter, const std::array<QPoint, 4>& corners, Qt::PenStyle style,
                const std::array<QColor, 4>& colours) {
    // Edge i runs from corner i to the next, and the modulo joins corner 3 back to corner 0. The
    // colours go by edge index, so each colour travels with its edge when the square is turned.
    for (std::size_t edge = 0; edge < 4; ++edge) {
        painter.setPen(QPen(colours[edge], 1, style));
        painter.drawLine(corners[edge], corners[(edge + 1) % 4]);
    }
}

// A mirror angle above 360 becomes 0 and one below 0 gets 360 added; 360 itself stays.
double normalAngle(double value) {
    // An angle above the range is not wrapped: 400 gives 0, not 40. An angle of -30 gives 330.
    if (value > 360) return 0;
    return value < 0 ? value + 360 : value;
}

// Over the owner when there is one (the main window), else over the screen.
void centreOnOwner(QWidget& dialog) {
    // The dialog's width and height are used here, so the constructors call resize first.
    if (const QWidget* owner = dialog.parentWidget()) {
        const QRect area = owner->window()->frameGeometry();
        dialog.move(area.center() - QPoint(dialog.width() / 2, dialog.height() / 2));
    } else {
        CentreOnScreen(&dialog);
    }
}

// Positions are fixed pixels, outside any layout; the parent owns the label.
QLabel* placedLabel(QWidget* parent, const QString& text, const QRect& where, bool bold = false,
                    Qt::Alignment align = Qt::AlignHCenter | Qt::AlignVCenter) {
    auto* label = new QLabel(text, parent);
    if (bold) label->setFont(ProgramFont(11, true));
    label->setAlignment(align);
    label->setGeometry(where);
    return label;
}

}  // namespace

// Paints the building at the bearing opposite the mirror direction, its image at the mirror
// direction, and the axis at right angles between them.
QPixmap DrawMirrorPreview(int Angle) {
    const int m = Angle == 360 ? 0 : Angle;
    QPixmap picture(MirrorPreviewWidth, MirrorPreviewHeight);
    picture.fill(Qt::white);
    QPainter painter(&picture);

    // Both halves round down to even here: 58.5 gives 58 and 62.5 gives 62.
    const QPoint centre(roundEven(MirrorPreviewWidth / 2.0), roundEven(MirrorPreviewHeight / 2.0));
    const double r = MirrorPreviewWidth / 3.0;
    // With m = 0 and r = 39 the image centre b is (58, 23), the building centre a is (58, 101),
    // and the axis runs from p (97, 62) to q (19, 62).
    const QPoint b = atBearing(centre, r, m);
    const QPoint a = atBearing(centre, r, m + 180);
    const QPoint p = atBearing(centre, r, m + 90);
    const QPoint q = atBearing(centre, r, m - 90);

    const QColor aqua(0x00, 0xFF, 0xFF), fuchsia(0xFF, 0x00, 0xFF), grey(0x80, 0x80, 0x80);
    // The building solid; its image dotted, with left and right swapped in colour.
    drawSquare(painter, turnedSquare(a, m - 90), Qt::SolidLine, {aqua, aqua, fuchsia, fuchsia});
    // Both squares take the same turn, so only the colour order makes this one a reflection. At m
    // = 0 the turn of -90 brings the right edge to the top and the left edge to the bottom: the
    // building shows aqua on top and fuchsia below, the image the reverse, while the sides match.
    drawSquare(painter, turnedSquare(b, m - 90), Qt::DotLine, {aqua, fuchsia, fuchsia, aqua});
    // The flat cap ends the thick line at p and q instead of running past them.
    QPen axis(grey, 2, Qt::SolidLine, Qt::FlatCap);
    painter.setPen(axis);
    painter.drawLine(p, q);
    return picture;
}

TfrmRotateBuilding::TfrmRotateBuilding(QWidget* owner) : TfrmZorBaseDlg(owner) {
    setObjectName(QStringLiteral("frmRotateBuilding"));
    SetCaption(QStringLiteral("Rotate Building"));
    btnHelp = AddHelpButton(kRotateHelp);

    QWidget* b = body();
    spinRotate = MakeSpinField(b, QStringLiteral("spinRotate"), SpinLimits{0, -360, 360, 1, 0});
    spinRotate->SetValue(0);
    spinRotate->setFixedWidth(70);
    auto* row = new QHBoxLayout(b);
    row->setContentsMargins(24, 0, 24, 0);
    row->addStretch(1);
    row->addWidget(MakeLabel(b, QStringLiteral("Add to all azimuths:"), spinRotate));
    row->addWidget(spinRotate);
    row->addWidget(new QLabel(QStringLiteral("degrees"), b));
    row->addStretch(1);

    ChainTabOrder({spinRotate, btnOk, btnCancel, btnHelp});
    resize(333, 181);
    centreOnOwner(*this);
}

void TfrmRotateBuilding::btnOkClick() {
    // Only a number beyond the range is brought back into it: the caller truncates the number as
    // it stands, so a fraction must not be rounded up first.
    const double angle = spinRotate->Value();
    if (angle < spinRotate->MinValue() || angle > spinRotate->MaxValue()) KeepInRange(spinRotate);
    // The angle itself stays in spinRotate for the caller to read.
    Program().DialogResult = mrOk;
}

void TfrmRotateBuilding::btnCancelClick() { Program().DialogResult = mrCancel; }

TfrmMirrorBuilding2::TfrmMirrorBuilding2(QWidget* owner) : TfrmZorBaseDlg(owner) {
    setObjectName(QStringLiteral("frmMirrorBuilding2"));
    SetCaption(QStringLiteral("Mirror Building"));
    btnHelp = AddHelpButton(kMirrorHelp);

    QWidget* b = body();
    auto* compass = new QWidget(b);
    compass->setObjectName(QStringLiteral("pnlCompass"));
    // The children are placed by hand, so no layout reserves room for them; the lowest, the group
    // box, ends at 284 + 66 = 350.
    compass->setMinimumHeight(360);
    pnlMirror = MakePanel(compass, QStringLiteral("pnlMirror"), Bevel::Lowered);
    pnlMirror->setGeometry(165, 58, 121, 129);
    imgMirror = new TZorImage(pnlMirror);
    imgMirror->setObjectName(QStringLiteral("imgMirror"));
    // The offset of 2 leaves an even border for the bevel: 2 + 117 + 2 = 121 across and 2 + 125 +
    // 2 = 129 down, the panel's size.
    imgMirror->setGeometry(2, 2, MirrorPreviewWidth, MirrorPreviewHeight);

    placedLabel(compass, QStringLiteral("0"), QRect(165, 14, 121, 16), true);
    placedLabel(compass, QStringLiteral("North"), QRect(165, 32, 121, 16));
    placedLabel(compass, QStringLiteral("90"), QRect(292, 106, 60, 16), true, Qt::AlignLeft | Qt::AlignVCenter);
    placedLabel(compass, QStringLiteral("East"), QRect(292, 124, 60, 16), false, Qt::AlignLeft | Qt::AlignVCenter);
    placedLabel(compass, QStringLiteral("180"), QRect(165, 192, 121, 16), true);
    placedLabel(compass, QStringLiteral("South"), QRect(165, 210, 121, 16));
    placedLabel(compass, QStringLiteral("270"), QRect(99, 106, 60, 16), true, Qt::AlignRight | Qt::AlignVCenter);
    placedLabel(compass, QStringLiteral("West"), QRect(99, 124, 60, 16), false, Qt::AlignRight | Qt::AlignVCenter);

    // No limits are set on this field here; normalAngle supplies the range, which lets an arrow
    // step below 0 come round to 359.
    spinMirrorAngle = new TSpinField(compass);
    spinMirrorAngle->setObjectName(QStringLiteral("spinMirrorAngle"));
    spinMirrorAngle->SetDecimals(0);
    spinMirrorAngle->SetIncrement(1);
    spinMirrorAngle->SetValue(0);
    spinMirrorAngle->setToolTip(QStringLiteral("The direction the building mirrors to"));
    spinMirrorAngle->setGeometry(180, 244, 70, 22);
    placedLabel(compass, QStringLiteral("degrees"), QRect(256, 244, 60, 22), false, Qt::AlignLeft | Qt::AlignVCenter);

    grpDesignVariation = new QGroupBox(QStringLiteral("Design Variation"), compass);
    grpDesignVariation->setObjectName(QStringLiteral("grpDesignVariation"));
    grpDesignVariation->setGeometry(120, 284, 211, 66);
    rbDVchange = new QRadioButton(QStringLiteral("Change current"), grpDesignVariation);
    rbDVchange->setObjectName(QStringLiteral("rbDVchange"));
    rbDVnew = new QRadioButton(QStringLiteral("Create new"), grpDesignVariation);
    rbDVnew->setObjectName(QStringLiteral("rbDVnew"));
    // The two buttons share a parent, so Qt keeps them exclusive and checking one clears the
    // other.
    rbDVnew->setChecked(true);
    auto* choices = new QVBoxLayout(grpDesignVariation);
    choices->addWidget(rbDVchange);
    choices->addWidget(rbDVnew);

    pnlWarningMsg = MakePanel(b, QStringLiteral("pnlWarningMsg"), Bevel::None);
    pnlWarningMsg->setFixedHeight(72);
    auto* note = new QLabel(QStringLiteral("Note:"), pnlWarningMsg);
    note->setFont(ProgramFont(11, true));
    note->setGeometry(8, 4, 36, 16);
    lblWarning2 = new QLabel(pnlWarningMsg);
    lblWarning2->setObjectName(QStringLiteral("lblWarning2"));
    lblWarning2->setWordWrap(true);
    lblWarning2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblWarning2->move(48, 4);

    auto* layout = new QVBoxLayout(b);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(compass, 1);
    layout->addWidget(pnlWarningMsg);

    // The typed text is brought into range when the edit ends, so that a negative angle can be
    // typed; a number set otherwise (the arrows, code) at once. The preview follows every change.
    connect(spinMirrorAngle, &TSpinField::textChanged, this, [this] { spinMirrorAngleChange(); });
    // This fires on Enter or when the field loses focus. No redraw is needed then, as the preview
    // was already drawn from the normalised number while typing.
    connect(spinMirrorAngle, &QAbstractSpinBox::editingFinished, this, [this] { normaliseAngle(); });

    ChainTabOrder({spinMirrorAngle, rbDVchange, rbDVnew, btnOk, btnCancel, btnHelp});
    resize(451, 507);
    centreOnOwner(*this);
    // Comes last because it fills lblWarning2 and draws the first picture into imgMirror; the
    // field's initial 0 was set before the signals were connected.
    FormCreate();
}

void TfrmMirrorBuilding2::FormCreate() {
    MatchScreenDpi();
    // The width is fixed before adjustSize, so that the height follows from the wrapped text.
    lblWarning2->setFixedWidth(385);
    lblWarning2->setText(QStringLiteral(
        "This function mirrors all the building constructions and elements except external screens (e.g. adjacent "
        "buildings or trees) for the external walls. The user should re-adjust the external screens. The North "
        "pointer and spin edit on the Ventilation page will also change accordingly."));
    lblWarning2->adjustSize();
    drawPreview(static_cast<int>(std::nearbyint(spinMirrorAngle->Value())));
}

void TfrmMirrorBuilding2::spinMirrorAngleChange() {
    // normaliseAngle is writing to the field and its caller sees to the preview, so this nested
    // signal is dropped.
    if (normalising_) return;
    // Qt marks the line edit as modified when the user types and clears the mark when code sets
    // the text, which tells the two kinds of change apart. Without the test, the "-3" typed on the
    // way to "-30" would at once become 357.
    const auto* edit = spinMirrorAngle->findChild<QLineEdit*>();
    if (!edit || !edit->isModified()) normaliseAngle();
    // The field may still hold a typed number outside the range, so the angle is normalised for
    // drawing only: a typed -30 previews as 330 while the text stays.
    drawPreview(static_cast<int>(std::nearbyint(normalAngle(spinMirrorAngle->Value()))));
}

void TfrmMirrorBuilding2::normaliseAngle() {
    const double value = spinMirrorAngle->Value();
    const double normal = normalAngle(value);
    // An unchanged number is not written back, which leaves the text alone.
    if (normal == value) return;
    normalising_ = true;
    spinMirrorAngle->SetValue(normal);
    normalising_ = false;
}

void TfrmMirrorBuilding2::drawPreview(int angle) {
    // Stored together with the picture so that PreviewAngle() matches what is shown.
    // DrawMirrorPreview makes the same change from 360 to 0 itself.
    previewAngle_ = angle == 360 ? 0 : angle;
    imgMirror->SetPicture(DrawMirrorPreview(angle));
}

void TfrmMirrorBuilding2::btnOkClick() {
    // Typed text may not have been normalised yet, so it is done before the caller reads the
    // field. An angle of 360 is kept, so the field can hold 360 while PreviewAngle() returns 0.
    normaliseAngle();
    Program().DialogResult = mrOk;
}

void TfrmMirrorBuilding2::btnCancelClick() { Program().DialogResult = mrCancel; }

}  // namespace zor
