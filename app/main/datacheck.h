#pragma once
// The data-check window: an MDI child listing the errors and warnings of the last data check,
// which posts its summary to the status bar. Closing it only minimises it.
#include <QListWidget>
#include <functional>

#include "common/mdichildbase.h"

namespace zor {

class TfrmDataCheck : public TMDIchildBase {
    Q_OBJECT
public:
    using Callback = std::function<void(QObject* sender)>;

    explicit TfrmDataCheck(QWidget* parent = nullptr);

    // Fills the list from the program's error and warning lists and posts the summary.
    void ShowMessages();

    void FormActivate(QObject* sender);
    void FormResize(QObject* sender);

    QListWidget* lbMessages;
    // The check ran as part of a save: the errors are the project's missing items.
    bool SavingMode = false;
    QString StatusText;
    Callback OnClosed;
    Callback OnResized;

    // The list's lines, in order.
    QStringList Lines() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool filling_ = false;
};

}  // namespace zor
