/*
 * Hosts three opening lists in tab sheets and keeps the tab index and zone code that the wall
 * content works by. A user's tab change goes through pgcMainChange, which stores the index and
 * then calls the host; SetTabIndex stores it without that call. Events of the window list pass
 * through a forwarding callback to whoever registered here.
 */
#include "elements/openingstab.h"

#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

namespace zor {

namespace {
// The list becomes a child of its sheet, so Qt deletes it together with the tab widget.
QWidget* sheetWith(QTabWidget* pages, const char* name, const QString& caption, QWidget* list) {
    auto* sheet = new QWidget(pages);
    sheet->setObjectName(QString::fromLatin1(name));
    auto* layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(0, 0, 0, 0);
    list->setParent(sheet);
    layout->addWidget(list);
    pages->addTab(sheet, caption);
    return sheet;
}
}  // namespace

TfrmElmWindowsDoorsContent::TfrmElmWindowsDoorsContent(QWidget* parent) : TfrmZorBase(parent) {
    setObjectName(QStringLiteral("frmElmWindowsDoorsContent"));
    auto* layout = new QVBoxLayout(client());
    layout->setContentsMargins(0, 0, 0, 0);
    pgcMain = new QTabWidget(client());
    pgcMain->setObjectName(QStringLiteral("pgcMain"));
    layout->addWidget(pgcMain);

    frmWindows = new TfrmElmWindows(this);
    // The member is tested at each call, so the host may set its callback after construction.
    frmWindows->SetOnNotifyHost([this](TfrmElmWindows& list) {
        if (onWindowsNotify_) onWindowsNotify_(list);
    });
    frmDoors = new TfrmElmDoors(this);
    frmOpaqueLouvres = new TfrmElmOpaqueLouvres(this);
    frmDoors->ZoneCode = zoneCode_;
    frmOpaqueLouvres->ZoneCode = zoneCode_;
    // The order of these three calls gives the sheets indexes 0, 1 and 2, which must match the tab
    // enum that List switches on.
    tbsWindows = sheetWith(pgcMain, "tbsWindows", QStringLiteral("Windows in Wall/s"), frmWindows);
    tbsDoors = sheetWith(pgcMain, "tbsDoors", QStringLiteral("Doors in Wall/s"), frmDoors);
    tbsOpaqueLouvres =
        sheetWith(pgcMain, "tbsOpaqueLouvres", QStringLiteral("Opaque Louvres in Wall/s"), frmOpaqueLouvres);
    pgcMain->setCurrentIndex(tabWindows);
    tabIndex_ = pgcMain->currentIndex();
    // Connected last because adding the first sheet already emits currentChanged.
    connect(pgcMain, &QTabWidget::currentChanged, this, [this] { pgcMainChange(); });
}

void TfrmElmWindowsDoorsContent::pgcMainChange() {
    // Stored before the callback so that CurrentList already returns the new tab's list there.
    tabIndex_ = pgcMain->currentIndex();
    if (onTabChange_) onTabChange_();
    frmDoors->ZoneCode = zoneCode_;
    frmOpaqueLouvres->ZoneCode = zoneCode_;
}

void TfrmElmWindowsDoorsContent::SetTabIndex(int index) {
    if (index < tabWindows || index > tabOpaqueLouvres) return;
    // A tab set by the host is no change of the user's: the host loads what it needs itself.
    QSignalBlocker quiet(pgcMain);
    // The page still switches, but pgcMainChange does not run, so the index is stored by hand
    // below.
    pgcMain->setCurrentIndex(index);
    tabIndex_ = index;
}

void TfrmElmWindowsDoorsContent::SetZoneCode(int code) {
    zoneCode_ = code;
    for (TfrmOpeningList* list : {static_cast<TfrmOpeningList*>(frmWindows), static_cast<TfrmOpeningList*>(frmDoors),
                                  static_cast<TfrmOpeningList*>(frmOpaqueLouvres)})
        list->ZoneCode = code;
}

// An index outside 0 to 2 gives nullptr; the loops below stay inside that range and use the result
// unchecked.
TfrmOpeningList* TfrmElmWindowsDoorsContent::List(int tab) const {
    switch (tab) {
        case tabWindows: return frmWindows;
        case tabDoors: return frmDoors;
        case tabOpaqueLouvres: return frmOpaqueLouvres;
        default: return nullptr;
    }
}

void TfrmElmWindowsDoorsContent::ChangeOfRatingMode() { frmWindows->ChangeOfRatingMode(); }

void TfrmElmWindowsDoorsContent::ClearLists() {
    for (int tab = tabWindows; tab <= tabOpaqueLouvres; ++tab) {
        TfrmOpeningList* list = List(tab);
        list->ClearGrid();
        list->btnNew->setEnabled(false);
        list->EnableEdit(false);
    }
}

int TfrmElmWindowsDoorsContent::MaxListWidth() const {
    // Compares current widget widths, not size hints: 640, 300 and 300 give 640.
    int width = -1;
    for (int tab = tabWindows; tab <= tabOpaqueLouvres; ++tab) width = std::max(width, List(tab)->width());
    return width;
}

int TfrmElmWindowsDoorsContent::MaxListHeight() const {
    int height = -1;
    for (int tab = tabWindows; tab <= tabOpaqueLouvres; ++tab) height = std::max(height, List(tab)->height());
    return height;
}

}  // namespace zor
