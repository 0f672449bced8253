#pragma once
// The edit dialog of the opening kinds: a list of the selected elements above a detail frame whose
// fields show what they have in common. OK applies the detail and closes only when the detail's
// Apply wrote it (Program().DialogResult 1); a refused Apply keeps the dialog open with the user's
// values.
#include <QFrame>
#include <QPushButton>
#include <QString>

#include "common/zorbasedlg.h"

namespace zor {

class TfrmElements;
class TfrmElement;

class TfrmElementDlg : public TfrmZorBaseDlg {
    Q_OBJECT
public:
    explicit TfrmElementDlg(QWidget* parent = nullptr);

    // The list of the selected elements, at its own height.
    void SetListFrame(TfrmElements* frame);
    // The detail below it, at its own height; the dialog takes the detail's width.
    void SetDetailFrame(TfrmElement* frame);
    // The client panel holds both frames; the dialog fits it, the button bar and a margin.
    void FitToFrames();

    TfrmElements* ListFrame() const { return list_; }
    TfrmElement* DetailFrame() const { return detail_; }
    int HelpContext = 0;

    QFrame *pnlClient, *pnlMaster, *pnlDetail;
    QPushButton* btnHelp;

    // The whole edit of the elements selected in Main through this dialog, with List and Detail
    // frames of their kind (the dialog takes them): the list shows the selected elements, the
    // detail loads them from Main's grid; on OK the detail is saved and Main reloads its rows.
    // Returns the dialog's result.
    int Edit(TfrmElements& Main, TfrmElements* List, TfrmElement* Detail, const QString& Caption);

protected:
    void btnOkClick() override;

private:
    TfrmElements* list_ = nullptr;
    TfrmElement* detail_ = nullptr;
};

}  // namespace zor
