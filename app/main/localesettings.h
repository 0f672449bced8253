#pragma once
// The window that explains which regional settings the program needs before it refuses to run.
#include <QDialog>
#include <QLabel>
#include <QPushButton>

namespace zor {

class TfrmLocaleSettings : public QDialog {
    Q_OBJECT
public:
    explicit TfrmLocaleSettings(QWidget* parent = nullptr);

    QLabel* lblExplanation;
    QPushButton* btnClose;
};

}  // namespace zor
