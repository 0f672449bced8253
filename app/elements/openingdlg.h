#pragma once
// The one edit dialog of windows, doors and opaque louvres: the selected openings above the kind's
// detail. OK applies the detail and closes only when that Apply wrote it; Cancel writes nothing.
#include "elements/elementdlg.h"

namespace zor {

class TfrmElmWindowDlg : public TfrmElementDlg {
    Q_OBJECT
public:
    explicit TfrmElmWindowDlg(QWidget* parent = nullptr);
};

}  // namespace zor
