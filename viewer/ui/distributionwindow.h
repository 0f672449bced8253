#pragma once
// The temperature distribution: hours a year per one-degree bin of the chart's series or of every
// column of one file, as a table that prints, and the two histogram windows that draw its rows.
#include <QDialog>
#include <QWidget>
#include <string>
#include <vector>

#include "bins.h"

class QBarSeries;
class QBarSet;
class QChartView;
class QComboBox;
class QLabel;
class QTextEdit;
class QValueAxis;

namespace plotmira {

class PathLabel;
class THistForm;
class TTempDisplayForm;
class ViewerDialogs;

class TBinDataForm : public QDialog {
    Q_OBJECT
  public:
    TBinDataForm(ViewerDialogs& dialogs, const TTempDisplayForm& main, QWidget* parent = nullptr);
    void setHistograms(THistForm* top, THistForm* bottom);

    bool distributionFromFile() const { return fromFile_; }
    // Current-display mode: rows 1 to 6 for the chart's slots (row 0 unused); file mode: row 0 the
    // outdoor air, rows 1 to N the zones.
    const std::vector<BinRow>& binCounts() const { return counts_; }
    // File mode: "Outdoor", then each zone's name without its leading blanks.
    const std::vector<std::string>& binColumnNames() const { return names_; }
    const std::vector<TableLine>& tableLines() const { return lines_; }
    QTextEdit* table() const { return richEdit1_; }

    void openFile();
    void printTable();

  protected:
    void showEvent(QShowEvent* e) override;
    void done(int result) override;

  private:
    void currentInfo();
    void displayTable();

    ViewerDialogs& dialogs_;
    const TTempDisplayForm& main_;
    THistForm* top_ = nullptr;
    THistForm* bottom_ = nullptr;
    bool fromFile_ = false;
    std::vector<BinRow> counts_;
    std::vector<std::string> names_;
    std::vector<TableLine> lines_;
    PathLabel *labelP1_, *labelF1_;
    QTextEdit* richEdit1_;
};

// One histogram window; the program shows two of them, one above the other.
class THistForm : public QWidget {
    Q_OBJECT
  public:
    // `bottom` places the window 326 pixels below the top one.
    THistForm(ViewerDialogs& dialogs, const TBinDataForm& source, const TTempDisplayForm& main, bool bottom,
              QWidget* parent = nullptr);

    QComboBox* list() const { return comboBox1_; }
    QBarSet* bars() const { return set_; }
    QValueAxis* leftAxis() const { return axisY_; }
    QString firstTitleLine() const { return title_; }

    // Lists the distribution window's columns (its file's or the chart's series) and draws the first.
    void fill();
    void chooseColumn(int index);
    void increaseHeight();
    void decreaseHeight();
    void printGraph();

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    void drawRow(int row);
    void setLeftMaximum(double max);
    void setTitles();

    ViewerDialogs& dialogs_;
    const TBinDataForm& source_;
    const TTempDisplayForm& main_;
    bool bottom_;
    QString title_;
    QComboBox* comboBox1_;
    QChartView* chartView_;
    QBarSeries* series_;
    QBarSet* set_;
    QValueAxis* axisY_;
};

}  // namespace plotmira
