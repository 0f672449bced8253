#pragma once
// The viewer's windows driven headless: one application for the test program, a program folder per
// test with its own extremes.txt, scripted dialogs, and one engine run of the example house shared
// by the tests that read it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QListWidget>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "profilewindow.h"
#include "recordingdialogs.h"
#include "testfolder.h"

QApplication& App();

// Temperatures/year.tem of the engine run on the four-zone example deck (run once), and its text.
const std::string& EngineYearPath();
std::string EngineYearText();

// The data rows of a .tem text split on blanks.
std::vector<std::vector<std::string>> SplitRows(const std::string& text);

// The pages and page size that pdfinfo reports; false when it does not run.
struct PdfInfo {
    int pages = 0;
    double width = 0, height = 0;
};
bool ReadPdfInfo(const std::string& path, PdfInfo& info);

// A main window in its own program folder, shown, with scripted dialogs.
class Window : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    template <typename W>
    W* child(const QString& name) const {
        W* w = window->findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    bool shown(const QString& name) const { return !child<QWidget>(name)->isHidden(); }
    // Writes a file into the folder's Temperatures and opens it as project p.
    void open(int p, const std::string& name, const std::string& text);
    // A click on entry `row` of project p's zone list.
    void click(int p, int row);
    // Runs a print action with the print dialog confirmed onto a PDF file, and reads that file back.
    PdfInfo Printed(const std::function<void()>& print);
    QColor swatch(int k) const { return child<QFrame>(QString("Panel%1").arg(k))->palette().color(QPalette::Window); }

    TestFolder folder;
    plotmira::RecordingDialogs dialogs;
    std::unique_ptr<plotmira::TTempDisplayForm> window;
    QString previous_;
};
