// The main window's side of the data book: making it for the open project.
#include <QScrollBar>

#include "building/designvariation.h"
#include "building/project.h"
#include "main/mainwindow.h"

namespace zor {

namespace {
// The main window as the pages see it.
class MainWindowHost : public EditorHost {
public:
    // Lets the data book's pages reach the main window through the EditorHost interface, and
    // creates the book that uses it. Edits and state requests from a page are forwarded to the
    // window, while status text and help go to their shared services. PageHost makes the single
    // host on first use, and CreateDatabook hands it to the book before giving it the project.
    explicit MainWindowHost(TfrmMain& window) : window_(window) {}
    void DataChanged() override { window_.MarkDataChanged(); }
    void InvalidateResults() override { window_.InvalidateResults(); }
    bool RatingModeTicked() const override { return window_.RatingModeTicked(); }
    void ApplyVariationRatingMode() override { window_.ApplyVariationRatingMode(); }
    void UpdateCommandStates() override { window_.UpdateCommandStates(); }
    void SetStatusText(int panel, const std::string& text) override { StatusMessages().SetStatusText(panel, text); }
    void ShowHelp(const HelpRequest& request) override { Help().Help(request); }
    void ShowDesignVariation(int index) override {
        // Without a data book the request is dropped.
        if (window_.Databook) window_.Databook->setDesignVariation(index);
    }
    void ShowTemperatureFile(const std::string& name) override {
        if (window_.Databook) window_.Databook->ShowTemperatureFile(name);
    }

private:
    TfrmMain& window_;
};
}  // namespace

EditorHost& TfrmMain::PageHost() {
    if (!pageHost_) pageHost_ = std::make_unique<MainWindowHost>(*this);
    return *pageHost_;
}

void TfrmMain::CreateDatabook() {
    // Hidden runs get no data book, and a second call keeps the existing one.
    if (hidden_ || Databook) return;
    auto* book = new TfrmDatabook;
    MdiClient->addSubWindow(book);
    book->show();
    // Set before the host and the project are attached, so a page that calls back through the host
    // already finds this book.
    Databook = book;
    book->SetHost(&PageHost());
    book->SetMainCallback([this](QObject* sender) { DatabookNotify(sender); }, this);
    book->OnActivated = [this](QObject* sender) { DatabookActivated(sender); };

    // The window's client area holds the toolbar panel, the MDI area and the status line.
    const int clientHeight = centralWidget()->height() + StatusLine->height();
    const int clientWidth = centralWidget()->width();
    if (MdiClient->horizontalScrollBar()->isVisible() && clientHeight < book->height())
        book->resize(book->width(), clientHeight);

    book->setProject(CurrentProject);
    const TDesignVariation* v = CurrentProject ? CurrentProject->Current() : nullptr;
    // Module choices are open only in non-rating mode; with no current variation they are off.
    book->EnableModuleChoices(v && v->dvRatingMode == rmNonRating);
    book->ReloadActivePage();

    // The status line's height, added to clientHeight above, comes off again. With a central
    // widget of 1000 by 700, a status line of 20 and a toolbar panel 60 wide, the book becomes 936
    // by 696. The project page is resized afterwards, once this size is set.
    book->setGeometry(0, 0, clientWidth - pnlToolbar->width() - 4, clientHeight - StatusLine->height() - 4);
    book->ResizeProjectPage();
}

}  // namespace zor
