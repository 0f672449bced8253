/*
 * Shows a list of postcode records and hands back the one the user picks. SetPostcodes keeps the
 * record pointers and adds one row for each, so a row's number is also its index in postcodes_,
 * and takeSelectedRow relies on that to get from the current row to its record. A click, a double
 * click and OK all go through takeSelectedRow, which fills the Chosen fields. The records are not
 * owned, so they must stay alive while the dialog uses them.
 */
#include "project/multipostcode.h"

#include <QVBoxLayout>

#include "common/look.h"
#include "reference/postcodes.h"

namespace zor {

TfrmMultiPostcodesDlg::TfrmMultiPostcodesDlg(QWidget* parent) : TfrmZorBaseDlg(parent) {
    setObjectName(QStringLiteral("frmMultiPostcodesDlg"));
    Label1 = new QLabel(QStringLiteral("Please select required Postcode:"), body());
    Label1->setObjectName(QStringLiteral("Label1"));
    lbPostcodes = new QListWidget(body());
    lbPostcodes->setObjectName(QStringLiteral("lbPostcodes"));
    Label1->setBuddy(lbPostcodes);
    auto* layout = new QVBoxLayout(body());
    layout->setContentsMargins(8, 8, 8, 0);
    layout->addWidget(Label1);
    layout->addWidget(lbPostcodes, 1);
    // One answer only: the row chosen. Escape still closes the dialog without one.
    btnCancel->hide();
    btnOk->move(btnCancel->pos());
    btnOk->setDefault(true);

    connect(lbPostcodes, &QListWidget::itemClicked, this, [this] { lbPostcodesClick(); });
    connect(lbPostcodes, &QListWidget::itemDoubleClicked, this, [this] { lbPostcodesDblClick(); });
    setTabOrder(lbPostcodes, btnOk);
    resize(347, 189);
    FormCreate();
    CentreOnScreen(this);
}

void TfrmMultiPostcodesDlg::FormCreate() {
    MatchScreenDpi();
    lbPostcodes->clear();
    lbPostcodes->setCurrentRow(-1);
    clearChosen();
}

void TfrmMultiPostcodesDlg::SetPostcodes(const std::vector<const TPostCode*>& List) {
    lbPostcodes->clear();
    postcodes_ = List;
    for (const TPostCode* record : postcodes_)
        lbPostcodes->addItem(QString::fromStdString(std::to_string(record->pcPostCode) + ", " + record->pcLocality +
                                                    ", " + record->pcState + ", " + record->pcComments));
    // This selects a row but emits no itemClicked, so the Chosen fields stay empty until a click
    // or OK. It lets the user accept the first row with the default button alone.
    if (lbPostcodes->count() > 0) lbPostcodes->setCurrentRow(0);
}

void TfrmMultiPostcodesDlg::clearChosen() {
    ChosenRecord = nullptr;
    ChosenPostcode.clear();
    ChosenState.clear();
    ChosenLocality.clear();
    ChosenLatitude = ChosenLongitude = 0;
}

void TfrmMultiPostcodesDlg::takeSelectedRow() {
    // Clearing comes first so that an empty list, or no current row, leaves no record from an
    // earlier choice behind.
    clearChosen();
    const int row = lbPostcodes->currentRow();
    if (row < 0 || row >= static_cast<int>(postcodes_.size())) return;
    ChosenRecord = postcodes_[static_cast<std::size_t>(row)];
    ChosenPostcode = std::to_string(ChosenRecord->pcPostCode);
    ChosenState = ChosenRecord->pcState;
    ChosenLocality = ChosenRecord->pcLocality;
    ChosenLatitude = ChosenRecord->pcLatitude;
    ChosenLongitude = ChosenRecord->pcLongitude;
}

void TfrmMultiPostcodesDlg::lbPostcodesClick() { takeSelectedRow(); }

void TfrmMultiPostcodesDlg::btnOkClick() { takeSelectedRow(); }

void TfrmMultiPostcodesDlg::lbPostcodesDblClick() {
    // The double click chose the row it was made on, as its first click would have.
    takeSelectedRow();
    SetModalResult(mrOk);
    done(mrOk);
}

}  // namespace zor
