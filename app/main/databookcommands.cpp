// The main window's side of the data book: making it for the open project.
#include <QScrollBar>

#include "building/designvariation.h"
#include "building/project.h"
#include "main/mainwindow.h"

namespace zor {

void TfrmMain::CreateDatabook() {
    if (hidden_ || Databook) return;
    auto* book = new TfrmDatabook;
    MdiClient->addSubWindow(book);
    book->show();
    Databook = book;
    book->SetMainCallback([this](QObject* sender) { DatabookNotify(sender); }, this);
    book->OnActivated = [this](QObject* sender) { DatabookActivated(sender); };

    // The window's client area holds the toolbar panel, the MDI area and the status line.
    const int clientHeight = centralWidget()->height() + StatusLine->height();
    const int clientWidth = centralWidget()->width();
    if (MdiClient->horizontalScrollBar()->isVisible() && clientHeight < book->height())
        book->resize(book->width(), clientHeight);

    book->setProject(CurrentProject);
    const TDesignVariation* v = CurrentProject ? CurrentProject->Current() : nullptr;
    book->EnableModuleChoices(v && v->dvRatingMode == rmNonRating);
    book->ReloadActivePage();

    book->setGeometry(0, 0, clientWidth - pnlToolbar->width() - 4, clientHeight - StatusLine->height() - 4);
    book->ResizeProjectPage();
}

}  // namespace zor
