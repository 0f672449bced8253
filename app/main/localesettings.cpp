/*
 * Builds a fixed-size dialog that tells the user which decimal separator and date order the
 * program needs. It only explains: the check of the settings and the end of the program belong to
 * the caller.
 */
#include "main/localesettings.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "common/look.h"

namespace zor {

TfrmLocaleSettings::TfrmLocaleSettings(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmLocaleSettings"));
    setWindowTitle(QStringLiteral("Incorrect environment settings"));
    setFont(ProgramFont(11));
    lblExplanation = new QLabel(this);
    lblExplanation->setObjectName(QStringLiteral("lblExplanation"));
    // Without wrapping, the long sentences would ask for more width than the window has.
    lblExplanation->setWordWrap(true);
    lblExplanation->setText(QStringLiteral(
        "The regional settings of this computer do not suit the program.\n\n"
        "The program reads and writes numbers with a full stop (.) as the decimal separator, and "
        "dates with the day first (for example 31/12/2009).\n\n"
        "Please open the system's regional settings and choose\n"
        "  - decimal symbol: . (full stop)\n"
        "  - short date format: dd/MM/yyyy\n"
        "then start the program again."));
    btnClose = new QPushButton(QStringLiteral("&Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    // Enter closes the window as well as a click.
    btnClose->setDefault(true);
    btnClose->setAutoDefault(true);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblExplanation);
    layout->addLayout(buttons);
    // The size does not follow the text, so a longer explanation or a larger font has to be tried
    // against 420 by 240 pixels.
    setFixedSize(420, 240);
}

}  // namespace zor
