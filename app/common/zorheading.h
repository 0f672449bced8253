#pragma once
// The title strip at the top of a data-book page, and the project page's own.
#include <QLabel>

#include "common/zorbase.h"

namespace zor {

class TfrmZorHeading : public TfrmZorBase {
    Q_OBJECT
public:
    explicit TfrmZorHeading(QWidget* parent = nullptr);
    QLabel* lblTitle;
};

class TfrmProjectHeading : public TfrmZorHeading {
    Q_OBJECT
public:
    explicit TfrmProjectHeading(QWidget* parent = nullptr);
};

}  // namespace zor
