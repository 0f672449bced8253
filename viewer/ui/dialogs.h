#pragma once
// What the viewer's windows ask of the user, behind one seam: the Qt dialogs in the program, a
// scripted stand-in in tests, so that no test ever waits on a dialog.
#include <QString>
#include <optional>

#include "temfile.h"

class QPrinter;
class QWidget;

namespace plotmira {

struct OpenRequest {
    QString title;
    QString folder;
    QString fileName;
    QString filter;  // pairs "description|pattern" joined by "|"
    QString defaultSuffix;
};

class ViewerDialogs {
  public:
    virtual ~ViewerDialogs() = default;
    // The chosen existing file, empty when the user cancels.
    virtual QString chooseFile(QWidget* parent, const OpenRequest& request) = 0;
    // The print dialog on the printer; false when the user cancels.
    virtual bool setUpPrinter(QWidget* parent, QPrinter& printer) = 0;
    virtual void information(QWidget* parent, const QString& text) = 0;
    virtual void error(QWidget* parent, const QString& text) = 0;
    virtual void beep() = 0;
};

// The platform's dialogs.
class QtViewerDialogs : public ViewerDialogs {
  public:
    QString chooseFile(QWidget* parent, const OpenRequest& request) override;
    bool setUpPrinter(QWidget* parent, QPrinter& printer) override;
    void information(QWidget* parent, const QString& text) override;
    void error(QWidget* parent, const QString& text) override;
    void beep() override;
};

// Reads a temperature file into `file`; a file the reader refuses is reported in an error box and
// gives false (`file` then stays empty).
bool ReadTemFileOrReport(ViewerDialogs& dialogs, QWidget* parent, const QString& path, const TemReadOptions& options,
                         std::optional<TemFile>& file);

// "a|*.x|b|*.*" as a file dialog's name filters.
QString NameFilters(const QString& filter);

}  // namespace plotmira
