#pragma once
// A two-pane frame: the element frame on the left, a splitter, the detail frame filling the rest.
// It shows the two frames it is given and keeps weak references to them; once placed, their panels
// hold them, so their creators must not delete them after this frame.
#include <QFrame>
#include <QPointer>
#include <QSplitter>

#include "common/zorbase.h"

namespace zor {

class TfrmDetail : public TfrmZorBase {
    Q_OBJECT
public:
    explicit TfrmDetail(QWidget* parent = nullptr);

    // Shows the frame on the left, at its own width and the panel's height.
    void SetElementFrame(QWidget* frame);
    // Shows the frame over the whole right pane.
    void SetDetailFrame(QWidget* frame);

    QWidget* ElementFrame() const { return elementFrame_; }
    QWidget* DetailFrame() const { return detailFrame_; }

    QFrame* pnlLeft;
    QSplitter* splDetail;
    QFrame* pnlClient;

private:
    QPointer<QWidget> elementFrame_;
    QPointer<QWidget> detailFrame_;
};

}  // namespace zor
