#pragma once
// The dialog in which the user picks one postcode when a site address names the localities of
// several postcode-library records.
#include <QLabel>
#include <QListWidget>
#include <string>
#include <vector>

#include "common/zorbasedlg.h"

namespace zor {

class TPostCode;

class TfrmMultiPostcodesDlg : public TfrmZorBaseDlg {
    Q_OBJECT
public:
    explicit TfrmMultiPostcodesDlg(QWidget* parent = nullptr);

    // Lists the candidates (not owned) in their order, one row each ("postcode, locality, state,
    // comments"), and selects the first row.
    void SetPostcodes(const std::vector<const TPostCode*>& List);

    void FormCreate();
    void lbPostcodesClick();
    void lbPostcodesDblClick();

    QLabel* Label1;
    QListWidget* lbPostcodes;

    // The record of the row chosen last and its values; empty until a row is chosen.
    const TPostCode* ChosenRecord = nullptr;
    std::string ChosenPostcode, ChosenState, ChosenLocality;
    float ChosenLatitude = 0, ChosenLongitude = 0;

protected:
    void btnOkClick() override;

private:
    void clearChosen();
    void takeSelectedRow();
    std::vector<const TPostCode*> postcodes_;
};

}  // namespace zor
