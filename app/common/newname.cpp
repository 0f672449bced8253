/*
 * Runs the modal dialogs that ask for a name and compare it with the names in use. AskNewName and
 * AskNewNameDV each build a dialog, fill its widgets, run it and copy the answer into the caller's
 * variables. The check sits in btnOkClick, which sets the result to mrOk only once a name has
 * passed. The derived dialog inherits that check and adds a copy-from list and a key filter on the
 * name field.
 */
#include "common/newname.h"

#include <QEvent>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <exception>

#include "common/look.h"
#include "config/globals.h"
#include "config/messages.h"
#include "platform/dialogrunner.h"

namespace zor {

namespace {
constexpr int kVariationNameLength = 23;
const QString kReservedInVariationName = QStringLiteral("\"*/:<>?\\|");

QString caption(const std::string& What) { return QStringLiteral("Enter new name for ") + QString::fromStdString(What); }

void fillList(QListWidget* list, const std::vector<std::string>& names) {
    for (const std::string& name : names) list->addItem(QString::fromStdString(name));
}
}  // namespace

TfrmNewName::TfrmNewName(QWidget* parent) : TfrmZorBaseDlg(parent) {
    setObjectName(QStringLiteral("frmNewName"));
    GroupBox1 = new QGroupBox(body());
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    Label1 = new QLabel(QStringLiteral("New Name:"), GroupBox1);
    txtNewName = new QLineEdit(GroupBox1);
    txtNewName->setObjectName(QStringLiteral("txtNewName"));
    Label1->setBuddy(txtNewName);
    Label2 = new QLabel(QStringLiteral("Existing Names:"), GroupBox1);
    lbCurrentItems = new QListWidget(GroupBox1);
    lbCurrentItems->setObjectName(QStringLiteral("lbCurrentItems"));

    groupLayout = new QGridLayout(GroupBox1);
    groupLayout->addWidget(Label1, 0, 0);
    groupLayout->addWidget(txtNewName, 0, 1);
    // Rows 1 and 2 stay empty here; TfrmNewNameDV puts its copy-from list and a dividing line
    // there.
    groupLayout->addWidget(Label2, 3, 0, 1, 2);
    groupLayout->addWidget(lbCurrentItems, 4, 0, 1, 2);
    groupLayout->setRowStretch(4, 1);
    groupLayout->setColumnStretch(1, 1);
    auto* layout = new QVBoxLayout(body());
    layout->setContentsMargins(8, 8, 8, 0);
    layout->addWidget(GroupBox1);

    setTabOrder(txtNewName, lbCurrentItems);
    setTabOrder(lbCurrentItems, btnOk);
    setTabOrder(btnOk, btnCancel);
    resize(500, 274);
    CentreOnScreen(this);
}

void TfrmNewName::btnOkClick() {
    // Cleared first, so that each early return below leaves no OK result behind.
    SetModalResult(mrNone);
    const QString name = txtNewName->text();
    try {
        if (name.isEmpty()) {
            UI().MessageDlg("", "Name is empty - please enter a unqiue name.", MsgDlgType::Warning, mbOK);
            txtNewName->setFocus();
            return;
        }
        for (int i = 0; i < lbCurrentItems->count(); ++i) {
            // Whole names are compared: "Wall" collides with "WALL" but not with "Wall 2".
            if (QString::compare(name, lbCurrentItems->item(i)->text(), Qt::CaseInsensitive) == 0) {
                ErrorMessage(407, MsgDlgType::Warning, {""});
                return;
            }
        }
    } catch (const std::exception& e) {
        // The message file could not give its text: say so and keep the dialog open.
        UI().MessageDlg("", e.what(), MsgDlgType::Error, mbOK);
        return;
    }
    // Reached only by an accepted name, so a refused one does not mark the data as changed.
    Program().DataChanged = true;
    SetModalResult(mrOk);
    Program().DialogResult = mrOk;
}

void TfrmNewName::btnCancelClick() { Program().DialogResult = mrCancel; }

void TfrmNewName::showEvent(QShowEvent* event) {
    TfrmZorBaseDlg::showEvent(event);
    txtNewName->setFocus();
}

void TfrmNewName::changeEvent(QEvent* event) {
    TfrmZorBaseDlg::changeEvent(event);
    // This event comes both when the window gains and when it loses activation, so only the gain
    // moves the focus, for instance after a message box over the dialog has closed.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) txtNewName->setFocus();
}

TfrmNewNameDV::TfrmNewNameDV(QWidget* parent) : TfrmNewName(parent) {
    setObjectName(QStringLiteral("frmNewNameDV"));
    lblCopyOf = new QLabel(QStringLiteral("Copy of:"), GroupBox1);
    lblCopyOf->setObjectName(QStringLiteral("lblCopyOf"));
    cboCopyOfNames = new QComboBox(GroupBox1);
    cboCopyOfNames->setObjectName(QStringLiteral("cboCopyOfNames"));
    lblCopyOf->setBuddy(cboCopyOfNames);
    Panel1 = MakePanel(GroupBox1, QStringLiteral("Panel1"), Bevel::Lowered);
    Panel1->setFixedHeight(3);
    groupLayout->addWidget(lblCopyOf, 1, 0);
    groupLayout->addWidget(cboCopyOfNames, 1, 1);
    groupLayout->addWidget(Panel1, 2, 0, 1, 2);
    txtNewName->installEventFilter(this);

    // The base chain runs from the name to the list and on to the buttons; these two calls slot
    // the copy-from list in after the name.
    setTabOrder(txtNewName, cboCopyOfNames);
    setTabOrder(cboCopyOfNames, lbCurrentItems);
    resize(324, 303);
    // The base constructor centred the window at its own size, so the new size needs centring
    // again.
    CentreOnScreen(this);
}

bool RefusedInVariationName(int length, const QString& typed) {
    if (typed.isEmpty()) return false;
    // The length is the one before the key takes effect: with 22 characters a letter still passes
    // and becomes the 23rd, with 23 the next letter is refused.
    if (length >= kVariationNameLength) return true;
    return kReservedInVariationName.contains(typed.at(0));
}

bool TfrmNewNameDV::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtNewName && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // A typed character is a printable one or Backspace; shortcuts such as paste and the
        // Delete key are no typed characters and pass.
        QString typed;
        if (key->key() == Qt::Key_Backspace)
            typed = QStringLiteral("\b");
        else if (!(key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) && !key->text().isEmpty() &&
                 key->text().at(0).isPrint())
            typed = key->text();
        // Returning true swallows the key before the line edit sees it.
        if (RefusedInVariationName(static_cast<int>(txtNewName->text().size()), typed)) return true;
    }
    return TfrmNewName::eventFilter(watched, event);
}

// Name is both the suggested text and the answer. As btnOkClick refuses an empty name, an empty
// Name afterwards tells the caller that the user cancelled.
void AskNewName(std::string& Name, const std::string& What, const std::vector<std::string>& Existing) {
    TfrmNewName dialog;
    dialog.txtNewName->setText(QString::fromStdString(Name));
    fillList(dialog.lbCurrentItems, Existing);
    dialog.SetCaption(caption(What));
    if (RunDialog(dialog) == mrOk)
        Name = dialog.txtNewName->text().toStdString();
    else
        Name.clear();
}

void AskNewNameDV(std::string& Name, int& CopyIndex, const std::string& What, bool ShowCopyOf,
                  const std::vector<std::string>& Existing) {
    TfrmNewNameDV dialog;
    dialog.txtNewName->setText(QString::fromStdString(Name));
    // A hidden list is still filled and read back, so a call with CopyIndex -1 and no visible list
    // gets 0 on OK.
    dialog.lblCopyOf->setVisible(ShowCopyOf);
    dialog.cboCopyOfNames->setVisible(ShowCopyOf);
    fillList(dialog.lbCurrentItems, Existing);
    dialog.cboCopyOfNames->addItem(QStringLiteral("(none)"));
    for (const std::string& name : Existing) dialog.cboCopyOfNames->addItem(QString::fromStdString(name));
    // The "(none)" entry holds index 0, which shifts the names by one: CopyIndex 2 selects entry
    // 3, the third name.
    dialog.cboCopyOfNames->setCurrentIndex(CopyIndex + 1);
    dialog.SetCaption(caption(What));
    if (RunDialog(dialog) == mrOk) {
        Name = dialog.txtNewName->text().toStdString();
        // The shift is not undone, so accepting that same selection returns 3.
        CopyIndex = dialog.cboCopyOfNames->currentIndex();
    } else {
        Name.clear();
        CopyIndex = -1;
    }
}

}  // namespace zor
