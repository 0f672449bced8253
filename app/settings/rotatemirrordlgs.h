#pragma once
// The two small dialogs of the Rotate building and Mirror building commands. They only collect the
// values; the commands apply them to the current design variation. The mirror dialog previews the
// reflection: the building as a solid square, its mirror image as a dotted one, and the grey axis
// between them.
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include "common/look.h"
#include "common/spinfield.h"
#include "common/zorbasedlg.h"

namespace zor {

// Picture pixels of the mirror preview.
constexpr int MirrorPreviewWidth = 117, MirrorPreviewHeight = 125;

// The preview of mirroring about the angle (degrees; 360 draws as 0).
QPixmap DrawMirrorPreview(int Angle);

class TfrmRotateBuilding : public TfrmZorBaseDlg {
    Q_OBJECT
public:
    explicit TfrmRotateBuilding(QWidget* owner = nullptr);

    TSpinField* spinRotate;
    QPushButton* btnHelp;

protected:
    void btnOkClick() override;
    void btnCancelClick() override;
};

class TfrmMirrorBuilding2 : public TfrmZorBaseDlg {
    Q_OBJECT
public:
    explicit TfrmMirrorBuilding2(QWidget* owner = nullptr);

    QFrame* pnlMirror;
    TZorImage* imgMirror;
    TSpinField* spinMirrorAngle;
    QGroupBox* grpDesignVariation;
    QRadioButton *rbDVchange, *rbDVnew;
    QFrame* pnlWarningMsg;
    QLabel* lblWarning2;
    QPushButton* btnHelp;

    // The angle the preview shows: the field's number, 360 drawn as 0.
    int PreviewAngle() const { return previewAngle_; }

protected:
    void btnOkClick() override;
    void btnCancelClick() override;

private:
    void FormCreate();
    void spinMirrorAngleChange();
    // Writes the field's number brought into range back into the field.
    void normaliseAngle();
    void drawPreview(int angle);

    int previewAngle_ = 0;
    bool normalising_ = false;
};

}  // namespace zor
