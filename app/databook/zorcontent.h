#pragma once
// A data-book page laid out as a list in the master panel above a 250-pixel detail panel. It is a
// page like any other: it loads in load and writes back in SaveOnExit, both pure.
#include <QFrame>

#include "databook/pagebase.h"

namespace zor {

class TfrmZorContent : public TfrmEditorPage {
    Q_OBJECT
public:
    explicit TfrmZorContent(QWidget* parent = nullptr);

    QFrame* pnlMaster;
    QFrame* pnlDetail;
};

}  // namespace zor
