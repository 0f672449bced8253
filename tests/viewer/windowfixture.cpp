/*
 * Gives the viewer tests their surroundings: one application for the process, a folder that is the
 * current directory while a window lives, scripted dialog answers and a shared engine result. The
 * engine runs on the first call of EngineYearPath, and later calls get the same path. Window tests
 * queue their dialog answers before they trigger the action that needs them. SplitRows and
 * ReadPdfInfo turn output into values to compare.
 */
#include "windowfixture.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <fstream>
#include <sstream>

#include "driver.h"

// Fontconfig keeps its caches to the end of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

namespace {

// Reads the bytes unchanged. A file that does not open is recorded as a failure, and the caller
// goes on with an empty string.
std::string Shipped(const std::string& name) {
    std::ifstream in(std::string(ZOR_PROGRAM_DIR) + "/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

QApplication& App() {
    // Qt refers to argc and argv for as long as the application lives, so they are static too.
    static int argc = 1;
    static char name[] = "viewer_ui_tests";
    static char* argv[] = {name, nullptr};
    // Never destroyed: Qt's input devices outlive the tests and must not be torn down at exit.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

const std::string& EngineYearPath() {
    // Static like path, so the engine's output stays on disk for later callers. A failed check
    // below is reported in the test that calls first.
    static TestFolder folder;
    static const std::string path = [] {
        folder.write("LIB/WEATHER/CLIMAT01.TXT", Shipped("LIB/WEATHER/CLIMAT01.TXT"));
        folder.write("LIB/MATDATA.bin", Shipped("LIB/MATDATA.bin"));
        folder.write("scratch", Shipped("PROJECTS/house.scratch"));
        folder.write("Temperatures/.keep", "");
        EXPECT_EQ(kelvra::runEngine(folder.path()), 0);
        EXPECT_FALSE(folder.exists("errorrpt.txt")) << folder.read("errorrpt.txt");
        return folder.path() + "Temperatures/year.tem";
    }();
    return path;
}

std::string EngineYearText() {
    std::ifstream in(EngineYearPath(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::vector<std::string>> SplitRows(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream in(text);
    std::string line;
    for (int i = 0; std::getline(in, line); ++i) {
        // Four heading lines are skipped: a text of six lines gives two rows. A blank line after
        // them gives an empty row.
        if (i < 4) continue;
        std::istringstream words(line);
        std::vector<std::string> row;
        for (std::string w; words >> w;) row.push_back(w);
        rows.push_back(row);
    }
    return rows;
}

bool ReadPdfInfo(const std::string& path, PdfInfo& info) {
    QProcess p;
    p.start("pdfinfo", {QString::fromStdString(path)});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return false;
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    const auto pages = QRegularExpression("Pages:\\s+(\\d+)").match(out);
    const auto size = QRegularExpression("Page size:\\s+([\\d.]+) x ([\\d.]+)").match(out);
    if (!pages.hasMatch() || !size.hasMatch()) return false;
    // Both patterns have matched by now, so a false return leaves info untouched.
    info.pages = pages.captured(1).toInt();
    info.width = size.captured(1).toDouble();
    info.height = size.captured(2).toDouble();
    return true;
}

void Window::SetUp() {
    // Qt needs the application before any widget. The folder is made current and filled before the
    // window is built.
    App();
    previous_ = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(folder.path()));
    folder.write("Temperatures/.keep", "");
    folder.write("extremes.txt", "CLIMAT01.TXT\n  1  7  3\n  2  6 20\n  3  1 10\n  4  2  5\n  5  3 21\n  6  3  9\n");
    window = std::make_unique<plotmira::TTempDisplayForm>(dialogs);
    window->show();
}

void Window::TearDown() {
    // The window goes while its folder is still the current directory.
    window.reset();
    QDir::setCurrent(previous_);
}

void Window::open(int p, const std::string& name, const std::string& text) {
    folder.write("Temperatures/" + name, text);
    dialogs.files << QString::fromStdString(folder.path() + "Temperatures/" + name);
    window->openProject(p);
}

void Window::click(int p, int row) {
    QListWidget* list = child<QListWidget>(QString("ListBox%1").arg(p));
    // visualItemRect is in viewport coordinates, so the click goes to the viewport, not to the
    // list.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

PdfInfo Window::Printed(const std::function<void()>& print) {
    const std::string pdf = folder.path() + "printed.pdf";
    dialogs.pdfPath = QString::fromStdString(pdf);
    print();
    // Cleared so that the path does not stay set for a later print. An unreadable PDF returns the
    // zeros of PdfInfo.
    dialogs.pdfPath.clear();
    PdfInfo info;
    EXPECT_TRUE(ReadPdfInfo(pdf, info)) << "no readable PDF";
    return info;
}
