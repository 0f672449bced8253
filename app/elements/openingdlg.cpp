/*
 * Names the openings' edit dialog and leaves its behaviour to TfrmElementDlg.
 */
#include "elements/openingdlg.h"

namespace zor {

TfrmElmWindowDlg::TfrmElmWindowDlg(QWidget* parent) : TfrmElementDlg(parent) {
    setObjectName(QStringLiteral("frmElmWindowDlg"));
}

}  // namespace zor
