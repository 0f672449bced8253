#pragma once
// The "ECO2 Difference" dialog: the embodied CO2 total before and after an edit, the difference
// with an up or down arrow, and the user's switch that stops these displays.
#include <QCheckBox>
#include <QLabel>

#include "common/look.h"
#include "common/zorbasedlg.h"
#include "embodied/embodiedchange.h"

namespace zor {

class TfrmEmbodiedDifference : public TfrmZorBaseDlg {
    Q_OBJECT
public:
    // Takes the option from the project defaults (FormCreate).
    explicit TfrmEmbodiedDifference(QWidget* parent = nullptr);

    // Filled by the caller before the dialog is shown, kg.
    float OriginalTotal = 0;
    float NewTotal = 0;

    // The three values, each rounded on its own, and the arrow of the difference's sign.
    void ShowDifference();

    QLabel* lblEmissions;
    QLabel* lblEmissionsCO2;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* lblOriginal;
    QLabel* lblNew;
    QLabel* Label3;
    TZorImage* imgDifferenceUp;
    TZorImage* imgDifferenceDown;
    QLabel* lblDifference;
    QCheckBox* cbxDisplayECO2Changes;
    QLabel* Label4;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void cbxDisplayECO2ChangesClick();
};

// The embodied change check of Variation after an edit by Source, with this dialog over Owner's
// window (the screen without one) whenever the check shows the difference.
EmbodiedChangeCheck RunEmbodiedChangeCheck(TDesignVariation* Variation, EmbodiedChangeSource Source,
                                           QWidget* Owner = nullptr);

}  // namespace zor
