/*
 * Answers dialogs from preset fields: a file request is recorded even when the queue is empty, and
 * the null string returned then means cancel.
 */
#include "recordingdialogs.h"

#include <QPrinter>

namespace plotmira {

QString RecordingDialogs::chooseFile(QWidget*, const OpenRequest& request) {
    requests.push_back(request);
    return files.isEmpty() ? QString() : files.takeFirst();
}

bool RecordingDialogs::setUpPrinter(QWidget*, QPrinter& printer) {
    if (pdfPath.isEmpty()) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdfPath);
    return true;
}

}  // namespace plotmira
