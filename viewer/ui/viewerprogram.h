#pragma once
// The viewer's four windows as the program runs them: the main window, the distribution window it
// opens modally, and the two histogram windows the distribution window shows beside itself.
#include <QIcon>

#include "distributionwindow.h"
#include "profilewindow.h"

namespace plotmira {

class ViewerDialogs;

class ViewerProgram {
  public:
    explicit ViewerProgram(ViewerDialogs& dialogs);
    ViewerProgram(const ViewerProgram&) = delete;
    ViewerProgram& operator=(const ViewerProgram&) = delete;

    // Places the main window inside the primary screen, after layout, and shows it.
    void show();

    // Created in the program's order, the main one first. The histogram windows are children of the
    // distribution window (separate windows all the same), so its modality does not block them.
    TTempDisplayForm main;
    TBinDataForm distribution;
    THistForm top, bottom;
};

// The program's icon, drawn in code: a thermometer over a temperature trace.
const QIcon& ViewerIcon();

}  // namespace plotmira
