#pragma once
// The base of the MDI child windows (the data book, the data-check window). Closing one only
// minimises it: its pages stay alive until the main window deletes it.
#include <QMdiSubWindow>

namespace zor {

class TMDIchildBase : public QMdiSubWindow {
    Q_OBJECT
public:
    explicit TMDIchildBase(QWidget* parent = nullptr);

protected:
    void closeEvent(QCloseEvent* event) override;
};

}  // namespace zor
