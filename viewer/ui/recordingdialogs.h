#pragma once
// Dialogs answered from a script, for the tests and the screenshot program: files are taken from
// a queue (an empty queue cancels), printing goes to a PDF file, and every message is recorded.
#include <QStringList>
#include <vector>

#include "dialogs.h"

namespace plotmira {

class RecordingDialogs : public ViewerDialogs {
  public:
    QStringList files;        // answers of the open dialog, first first
    QString pdfPath;          // printing writes here; empty cancels the print dialog
    std::vector<OpenRequest> requests;
    QStringList informations, errors;
    int beeps = 0;

    QString chooseFile(QWidget* parent, const OpenRequest& request) override;
    bool setUpPrinter(QWidget* parent, QPrinter& printer) override;
    void information(QWidget*, const QString& text) override { informations << text; }
    void error(QWidget*, const QString& text) override { errors << text; }
    void beep() override { ++beeps; }
};

}  // namespace plotmira
