#pragma once
// The content frame of a data-book topic: the list in the master panel above a 250-pixel detail
// panel. Every content frame loads itself from the model and saves itself back; both are pure, so
// a frame that forgets one does not compile (no "abstract end" message can ever show).
#include <QFrame>

#include "common/zorbase.h"

namespace zor {

class TfrmZorContent : public TfrmZorBase {
    Q_OBJECT
public:
    explicit TfrmZorContent(QWidget* parent = nullptr);

    virtual void load() = 0;
    virtual void save() = 0;

    QFrame* pnlMaster;
    QFrame* pnlDetail;
};

}  // namespace zor
