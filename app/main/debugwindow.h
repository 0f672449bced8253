#pragma once
// The developer's listing window of the Debug menu: the zones, internal walls and floors/ceilings
// of the current design variation, or its ventilation settings, as plain lines in a fixed-pitch
// list that can be printed.
#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <memory>
#include <string>
#include <vector>

#include "common/zorbasedlg.h"

class QPrinter;

namespace zor {

class TDesignVariation;
class TProject;
class TVentilation;

// The zone listing of a variation: zones with their engine numbers (numbered here), internal walls
// with their two zones and the opening area, floors/ceilings with the zones above and below.
std::vector<std::string> DebugZoneLines(TDesignVariation& Variation);
// The ventilation listing: the five values of Main, then those of Temp or "*** nil ***".
std::vector<std::string> DebugVentilationLines(const TVentilation& Main, const TVentilation* Temp);

// Prints the lines on the printer in a 12-point fixed-pitch font, a new page when one is full,
// with a footer holding the date and time after the last line; the job is titled
// "Kelvra DEBUG - " + What. False when the printer could not be opened.
bool PrintDebugLines(const QStringList& Lines, const QString& What, QPrinter& Printer);
// The same on the default printer.
bool PrintDebugLines(const QStringList& Lines, const QString& What);

class TfrmDebug : public TfrmZorBaseDlg {
    Q_OBJECT
public:
    explicit TfrmDebug(QWidget* parent = nullptr);
    ~TfrmDebug() override;

    void setProject(TProject* Project) { project_ = Project; }
    TProject* Project() const { return project_; }
    // Fill the list with the current variation's zone listing or with a ventilation listing.
    void ShowZones();
    void ShowVentilation(const TVentilation& Main, const TVentilation* Temp);
    // The list's lines as shown.
    QStringList Lines() const;

    void btnPrintSetupClick();
    void btnPrintClick();
    // The printer Print Setup chooses and Print prints on: the default printer until then.
    QPrinter& Printer();

    QListWidget* ListBox;
    QPushButton* btnPrintSetup;
    QPushButton* btnPrint;

private:
    void fill(const std::vector<std::string>& lines);

    TProject* project_ = nullptr;
    std::unique_ptr<QPrinter> printer_;
};

}  // namespace zor
