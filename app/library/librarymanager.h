#pragma once
// The "Library Manager": moves constructions of one type between the current design variation and
// a construction library file, and the "Library Selector", which picks a window or roof-window
// library. What they do lives in core (library/librarymanager.h); these are their windows.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <memory>
#include <string>
#include <vector>

#include "common/zorbasedlg.h"
#include "library/librarymanagement.h"

namespace zor {

class TDesignVariation;

class TfrmLibrarySelector : public TfrmZorBaseDlg {
    Q_OBJECT
public:
    // Folder with its trailing "/"; Extension without its full stop.
    TfrmLibrarySelector(QWidget* owner, std::string Folder, std::string HistoryFile, std::string Extension);

    // With false, the custom libraries of the kind's history are left out of the list.
    void ExcludeCustomWindowLibraries(bool Valid) { excluded_ = ExcludedCustomWindowLibraries(Valid); }
    void ExcludeCustomRoofWindowLibraries(bool Valid) { excluded_ = ExcludedCustomRoofWindowLibraries(Valid); }
    void FillList();

    // The chosen entry; empty when none was chosen.
    const std::string& ChosenName() const { return chosen_; }
    std::string ChosenFileName() const { return chosen_ + "." + extension_; }

    QListWidget* lsbAvailable;

protected:
    void showEvent(QShowEvent* event) override;
    void btnOkClick() override;

private:
    std::string folder_, historyFile_, extension_, chosen_;
    std::vector<std::string> excluded_;
};

class TfrmLibraryEnhanced : public TfrmZorBaseDlg {
    Q_OBJECT
public:
    TfrmLibraryEnhanced(QWidget* owner, TDesignVariation& Variation, TConstructionType LibraryType);
    ~TfrmLibraryEnhanced() override;

    LibraryManager& Manager() const { return *manager_; }
    TConstructionType LibraryType() const { return manager_->Type(); }
    bool LibraryListActive = false;

    // Handlers, as the controls call them.
    void cboLibTypeChange();
    void btnChangeLibraryClick();
    void btnNewLibraryClick();
    void LoadBtnClick();
    void SaveBtnClick();
    void DeleteClick();
    void TVDeleteLibClick();
    void treeLibraryClick();
    void treeLibraryDblClick();
    void lbProjectClick();
    void lbProjectDblClick();
    // The menus' items as they would show for the current selection.
    bool ProjectDeleteOffered() const;
    bool LibraryDeleteOffered() const;
    // The construction of a tree node; nullptr for manufacturer and frame-type nodes.
    TConstruction* ItemOf(const QTreeWidgetItem* node) const;
    // The project list's selected names, in list order.
    std::vector<std::string> SelectedProjectNames() const;
    void FillLibraryTree();

    QComboBox* cboLibType;
    QPushButton* btnChangeLibrary;
    QPushButton* btnNewLibrary;
    QGroupBox* grpLibrary;
    QTreeWidget* treeLibrary;
    QMenu* TVLibraryPopupMenu;
    QAction* TVDeleteLib;
    QWidget* pnlFilter;
    QComboBox* cboSystemUmin;
    QComboBox* cboSystemUmax;
    QComboBox* cboSolatHeatGainMin;
    QComboBox* cboSolatHeatGainMax;
    QPushButton* LoadBtn;
    QPushButton* SaveBtn;
    QGroupBox* grpProject;
    QListWidget* lbProject;
    QMenu* ProjectPopupMenu;
    QAction* Delete;
    QWidget* pnlWindowData;
    QLineEdit* edtSystemU;
    QLineEdit* edtSystemSHGC;
    QGroupBox* grpGlass;
    QLineEdit* edtGlassU;
    QLineEdit* edtGlassSHGC;
    QLineEdit* edtShadingCoefficient;
    QLineEdit* edtVisibleTrans;
    QLineEdit* edtUVTrans;
    QGroupBox* grpFrame;
    QLineEdit* edtFrameU;
    QLineEdit* edtFrameArea;
    QPushButton* btnHelp;

protected:
    void btnOkClick() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    void fillProjectList();
    void showNfrcValues(const TConstruction* Construction);
    void setLibraryListActive(bool Active);
    void setFullFilterRanges();

    std::unique_ptr<LibraryManager> manager_;
};

// Shows the manager for the variation with the type preselected. True when it was closed with
// "&Close"; LibraryType is then the type shown last.
bool ShowLibraryManager(QWidget* owner, TDesignVariation& Variation, TConstructionType& LibraryType);

}  // namespace zor
