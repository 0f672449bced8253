#pragma once
// The viewer's main window: four project panels, six series slots on one chart of hourly
// temperatures, and the panel that chooses the period on view.
#include <QChartView>
#include <QWidget>
#include <array>
#include <functional>

#include "period.h"
#include "slots.h"
#include "temfile.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QLineSeries;
class QListWidget;
class QPushButton;
class QScrollBar;
class QSpinBox;
class QToolButton;
class QValueAxis;

namespace plotmira {

class PathLabel;
class ViewerDialogs;

// The chart view: the right mouse button drags the chart; its release reports the pan.
class ProfileChartView : public QChartView {
    Q_OBJECT
  public:
    using QChartView::QChartView;
  signals:
    void panReleased();

  protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

  private:
    bool panning_ = false;
    QPointF last_;
};

class TTempDisplayForm : public QWidget {
    Q_OBJECT
  public:
    explicit TTempDisplayForm(ViewerDialogs& dialogs, QWidget* parent = nullptr);

    const TemperatureStore& store() const { return store_; }
    const SlotModel& slotModel() const { return slots_; }
    const DisplayPeriod& period() const { return period_; }
    QChart* chart() const { return chart_; }
    QLineSeries* series(int k) const { return series_.at(k - 1); }
    QValueAxis* bottomAxis() const { return axisX_; }
    QValueAxis* leftAxis() const { return axisY_; }
    const QString& startFolder() const { return startFolder_; }
    // Opens the distribution window; set by the program once it exists.
    std::function<void()> showDistribution;

    // The handlers the controls run, callable from tests as from the controls.
    void openProject(int p);
    void listClicked(int p, int row);
    void deleteSlot(int k);
    void clearAll();
    void deleteAll();
    void increaseHeight();
    void decreaseHeight();
    void printGraph();
    void printForm();
    void chartMouseUp();
    void choosePreset(int item);
    // Redraws the labels, title and bottom axis from the display period.
    void changeDisplay();

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    void formShow();
    void readProject(int p, const QString& path);
    void fillSeries(int k);
    void showSlots();
    void showPeriodFields();
    void dayEdited(const QString& text);
    void monthEdited(const QString& text);
    void durationEdited(const QString& text);
    void durationScrolled(int position);

    ViewerDialogs& dialogs_;
    TemperatureStore store_;
    SlotModel slots_;
    DisplayPeriod period_;
    PeriodPresets presets_;
    QString startFolder_;
    bool shown_ = false;
    bool durationEditing_ = false;
    bool updatingFields_ = false;

    QFrame* panel9_;
    QLineEdit *dayEB_, *monthEB_, *durationEB_;
    QSpinBox *upDownDay_, *upDownMonth_;
    QScrollBar* durationSB_;
    QLabel *startDayLabel_, *endDayLabel_, *startNumLabel_, *endNumLabel_, *label5_;
    QComboBox* comboBox1_;
    std::array<QFrame*, 4> projectPanels_{};
    std::array<QToolButton*, 4> openButtons_{};
    std::array<QLabel*, 4> captions_{};
    std::array<PathLabel*, 4> folderLabels_{}, fileLabels_{};
    std::array<QListWidget*, 4> lists_{};
    std::array<QCheckBox*, kSlots> checks_{};
    std::array<QToolButton*, kSlots> deletes_{};
    std::array<QLabel*, kSlots> slotLabels_{};
    std::array<QFrame*, kSlots> swatches_{};
    QPushButton *clearAllButton_, *deleteAllButton_;
    QChart* chart_;
    ProfileChartView* chartView_;
    QValueAxis *axisX_, *axisY_;
    std::array<QLineSeries*, kSlots> series_{};
};

}  // namespace plotmira
