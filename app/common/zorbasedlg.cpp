/*
 * Builds the dialog frame, with a body above a strip of buttons, and turns a click on OK or Cancel
 * into a modal result. buttonClicked stores the result, runs the derived dialog's handler and
 * closes with whatever result is left, so a handler keeps the dialog open by storing mrNone.
 * Escape and the close box take the same path through the Cancel button.
 */
#include "common/zorbasedlg.h"

#include <QVBoxLayout>

#include "common/look.h"
#include "platform/helprouter.h"

namespace zor {

TfrmZorBaseDlg::TfrmZorBaseDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmZorBaseDlg"));
    setWindowTitle(QStringLiteral("frmZorBaseDlg"));
    setFont(ProgramFont(11));
    QPalette p = palette();
    p.setColor(QPalette::Window, ClBtnFace());
    setPalette(p);

    body_ = new QWidget(this);
    body_->setObjectName(QStringLiteral("body"));
    pnlBottom = MakePanel(this, QStringLiteral("pnlBottom"), Bevel::None);
    pnlBottom->setFixedHeight(41);
    pnlButtons = MakePanel(pnlBottom, QStringLiteral("pnlButtons"), Bevel::None);
    pnlButtons->setFixedWidth(181);
    btnOk = new QPushButton(QStringLiteral("&Ok"), pnlButtons);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setGeometry(6, 8, 75, 25);
    // Keeps Enter in a field of the dialog from pressing this button.
    btnOk->setAutoDefault(false);
    btnCancel = new QPushButton(QStringLiteral("&Cancel"), pnlButtons);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setGeometry(94, 8, 75, 25);
    btnCancel->setAutoDefault(false);

    auto* bottom = new QHBoxLayout(pnlBottom);
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->addStretch(1);
    bottom->addWidget(pnlButtons);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(body_, 1);
    layout->addWidget(pnlBottom, 0);

    connect(btnOk, &QPushButton::clicked, this, [this] { buttonClicked(mrOk); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { buttonClicked(mrCancel); });
    resize(302, 310);
}

void TfrmZorBaseDlg::buttonClicked(int result) {
    // Stored before the handler runs, otherwise the handler's mrNone would be overwritten.
    modalResult_ = result;
    if (result == mrOk)
        btnOkClick();
    else
        btnCancelClick();
    if (modalResult_ != mrNone) done(modalResult_);
}

QPushButton* TfrmZorBaseDlg::AddHelpButton(int helpContext) {
    auto* button = new QPushButton(QStringLiteral("&Help"), pnlButtons);
    button->setObjectName(QStringLiteral("btnHelp"));
    button->setAutoDefault(false);
    button->setGeometry(182, 8, 75, 25);
    // Cancel ends at 94 + 75 = 169; Help runs from 182 to 257, and 263 leaves 6 pixels after it.
    pnlButtons->setFixedWidth(263);
    connect(button, &QPushButton::clicked, this, [helpContext] { Help().Help({HelpCommand::Context, helpContext, {}}); });
    return button;
}

void TfrmZorBaseDlg::reject() {
    // A disabled button ignores click(), so Escape would do nothing without the other branch,
    // which closes without running btnCancelClick.
    if (btnCancel->isEnabled())
        btnCancel->click();
    else
        QDialog::reject();
}

}  // namespace zor
