/*
 * Shows two embodied CO2 totals side by side with their difference and a coloured arrow, and lets
 * the user switch a display setting on or off. RunEmbodiedChangeCheck hands CheckEmbodiedChange a
 * callback that builds the dialog, gives it both totals, positions it and runs it. The totals must
 * be in place before the dialog is shown, because the show event turns them into text. The tick
 * box works directly on the program's shared defaults.
 */
#include "embodied/embodieddifference.h"

#include <QApplication>
#include <QPainter>
#include <QPolygon>

#include "building/rounding.h"
#include "config/globals.h"
#include "config/projectdefaults.h"
#include "platform/dialogrunner.h"

namespace zor {

namespace {

// A 24 x 24 arrow on a transparent ground: up for more CO2, down for less.
QPixmap Arrow(bool up) {
    QPixmap picture(24, 24);
    // A new pixmap has undefined contents, so it is cleared before anything is painted on it.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(up ? QColor(192, 0, 0) : QColor(0, 128, 0));
    // The down arrow is the up arrow mirrored top to bottom, each y becoming 24 - y: the tip (12,
    // 1) moves to (12, 23).
    const QPolygon shape = up ? QPolygon({{12, 1}, {23, 12}, {16, 12}, {16, 23}, {8, 23}, {8, 12}, {1, 12}})
                              : QPolygon({{12, 23}, {23, 12}, {16, 12}, {16, 1}, {8, 1}, {8, 12}, {1, 12}});
    painter.drawPolygon(shape);
    return picture;
}

QLabel* Placed(QWidget* parent, const char* name, const QString& text, const QRect& where,
               Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(where);
    label->setAlignment(alignment);
    return label;
}

// Whole kilograms, a half to the even neighbour.
QString Kilograms(float value) { return QString::number(RoundHalfEven(value)) + QStringLiteral(" kg"); }

// The pointer is borrowed from the program object and may be null, so both users of this function
// test it first.
TConfigProjectDefaults* Defaults() { return Program().ConfigProjectDefaults.get(); }

}  // namespace

TfrmEmbodiedDifference::TfrmEmbodiedDifference(QWidget* parent) : TfrmZorBaseDlg(parent) {
    setObjectName(QStringLiteral("frmEmbodiedDifference"));
    SetCaption(QStringLiteral("ECO2 Difference"));
    QWidget* b = body();

    lblEmissions = Placed(b, "lblEmissions", QStringLiteral("Embodied CO  -e Emissions"), QRect(16, 10, 240, 20));
    lblEmissions->setFont(ProgramFont(13, true));
    // The "2" sits under the line, just after "CO".
    const int afterCO = QFontMetrics(lblEmissions->font()).horizontalAdvance(QStringLiteral("Embodied CO"));
    lblEmissionsCO2 = Placed(b, "lblEmissionsCO2", QStringLiteral("2"), QRect(16 + afterCO + 1, 18, 10, 16));
    lblEmissionsCO2->setFont(ProgramFont(9, true));

    Label1 = Placed(b, "Label1", QStringLiteral("Original"), QRect(30, 44, 110, 18), Qt::AlignCenter);
    Label2 = Placed(b, "Label2", QStringLiteral("New"), QRect(170, 44, 110, 18), Qt::AlignCenter);
    lblOriginal = Placed(b, "lblOriginal", QString(), QRect(30, 64, 110, 20), Qt::AlignCenter);
    lblNew = Placed(b, "lblNew", QString(), QRect(170, 64, 110, 20), Qt::AlignCenter);
    for (QLabel* value : {lblOriginal, lblNew}) value->setFont(ProgramFont(12, true));

    Label3 = Placed(b, "Label3", QStringLiteral("Difference:"), QRect(30, 98, 90, 20));
    imgDifferenceUp = new TZorImage(b);
    imgDifferenceUp->setObjectName(QStringLiteral("imgDifferenceUp"));
    imgDifferenceUp->SetPicture(Arrow(true));
    // Only the x position and the size given to the arrows here last; ShowDifference moves the one
    // it shows to y 96, level with the difference line. Both stay hidden until then.
    imgDifferenceUp->setGeometry(128, 72, 24, 24);
    imgDifferenceDown = new TZorImage(b);
    imgDifferenceDown->setObjectName(QStringLiteral("imgDifferenceDown"));
    imgDifferenceDown->SetPicture(Arrow(false));
    imgDifferenceDown->setGeometry(128, 120, 24, 24);
    imgDifferenceUp->hide();
    imgDifferenceDown->hide();
    lblDifference = Placed(b, "lblDifference", QString(), QRect(160, 98, 110, 20));
    lblDifference->setFont(ProgramFont(12, true));

    cbxDisplayECO2Changes = new QCheckBox(QStringLiteral("Display Changes in Embodied CO2"), b);
    cbxDisplayECO2Changes->setObjectName(QStringLiteral("cbxDisplayECO2Changes"));
    cbxDisplayECO2Changes->setGeometry(16, 140, 280, 20);
    Label4 = Placed(b, "Label4",
                    QStringLiteral("To enable this display function, please reset in Configure - Kelvra Defaults... "),
                    QRect(16, 164, 278, 40), Qt::AlignLeft | Qt::AlignTop);
    Label4->setWordWrap(true);

    btnCancel->hide();
    resize(310, 280);

    // FormCreate.
    MatchScreenDpi();
    const TConfigProjectDefaults* defaults = Defaults();
    // Without defaults the box starts ticked. The signal is connected afterwards, so setting this
    // first state does not write back to the defaults.
    cbxDisplayECO2Changes->setChecked(!defaults || defaults->cfDisplayECO2Changes);
    connect(cbxDisplayECO2Changes, &QCheckBox::toggled, this, [this] { cbxDisplayECO2ChangesClick(); });
}

// The labels are refilled on every show, so totals changed between two showings are picked up.
void TfrmEmbodiedDifference::showEvent(QShowEvent* event) {
    TfrmZorBaseDlg::showEvent(event);
    ShowDifference();
}

void TfrmEmbodiedDifference::ShowDifference() {
    // Each figure is rounded on its own from the unrounded floats, so the shown numbers need not
    // add up: 1000.4 and 1001.6 appear as 1000 kg and 1002 kg with a difference of 1 kg.
    const float difference = NewTotal - OriginalTotal;
    // A difference of exactly zero takes the down arrow. The other arrow is hidden each time,
    // since an earlier showing may have left it visible.
    TZorImage* arrow = difference > 0 ? imgDifferenceUp : imgDifferenceDown;
    (difference > 0 ? imgDifferenceDown : imgDifferenceUp)->hide();
    arrow->move(arrow->x(), 96);
    arrow->show();
    lblOriginal->setText(Kilograms(OriginalTotal));
    lblNew->setText(Kilograms(NewTotal));
    lblDifference->setText(Kilograms(difference));
}

void TfrmEmbodiedDifference::cbxDisplayECO2ChangesClick() {
    // Kept until the program ends; the defaults dialog writes it to its file.
    if (TConfigProjectDefaults* defaults = Defaults()) defaults->cfDisplayECO2Changes = cbxDisplayECO2Changes->isChecked();
}

// The result of CheckEmbodiedChange is returned unchanged. The callback holds Owner as a plain
// pointer, so the widget has to stay alive during the check.
EmbodiedChangeCheck RunEmbodiedChangeCheck(TDesignVariation* Variation, EmbodiedChangeSource Source, QWidget* Owner) {
    return CheckEmbodiedChange(Variation, Source, [Owner](float OriginalTotal, float NewTotal) {
        TfrmEmbodiedDifference dialog;
        dialog.OriginalTotal = OriginalTotal;
        dialog.NewTotal = NewTotal;
        // Owner may be a control deep inside a form, so its top-level window is used for centring.
        // With no owner the active window serves, and with neither the dialog goes to the middle
        // of the screen.
        const QWidget* over = Owner ? Owner->window() : QApplication::activeWindow();
        if (over) {
            // The dialog has no parent, so its corner is worked out by hand: over a frame centred
            // at (500, 400), a dialog of 310 by 280 goes to (345, 260).
            dialog.move(over->frameGeometry().center() - QPoint(dialog.width() / 2, dialog.height() / 2));
        } else {
            CentreOnScreen(&dialog);
        }
        RunDialog(dialog);
    });
}

}  // namespace zor
