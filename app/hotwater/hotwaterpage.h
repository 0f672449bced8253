#pragma once
// The Hotwater tab of the data book: a heading with the dwelling's hot-water totals, star rating and
// the reference system's dialog; the list of the current variation's systems (at most three) with
// New, Delete and Help; and below it the detail frame of the selected system. Hot-water edits only
// mark the project changed: they do not touch the thermal results.
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

#include "common/zorbasedlg.h"
#include "common/zorheading.h"
#include "databook/pagebase.h"
#include "hotwater/hotwaterdetail.h"

namespace zor {

class THotwaters;
class TSortGrid;
class TSpinField;

// The list of systems.
class TfrmHotwaters : public TfrmZorBase {
    Q_OBJECT
public:
    explicit TfrmHotwaters(QWidget* parent = nullptr);

    void Bind(THotwaters* list) { list_ = list; }
    THotwaters* List() const { return list_; }
    // Numbers the systems 1, 2, 3 as it lists them; the row shown before stays current.
    void LoadGrid();
    // Shows each listed system's row again as stored, leaving rows and selection as they are.
    void RefreshRows();
    // The system of the first selected data row; null when none.
    THotwater* SelectedSystem() const;
    // Makes the data row current without telling anyone.
    void SelectRowQuietly(int row);
    bool HasShowerOrBath() const;
    int TotalColumnWidth() const;

    TSortGrid* grdMaster;
    QPushButton* btnNew;
    QPushButton* btnDelete;
    QPushButton* btnHelp;

    std::function<void()> OnRowSelected;
    std::function<void()> OnNew;
    std::function<void()> OnDelete;
    std::function<void(bool& canSelect)> OnSelectCell;

private:
    void LoadRow(int row, THotwater* system);

    THotwaters* list_ = nullptr;
    bool quiet_ = false;
};

class TfrmHotwaterHeading : public TfrmZorHeading {
    Q_OBJECT
public:
    explicit TfrmHotwaterHeading(QWidget* parent = nullptr);

    void SetEnergyUnits(bool kWh);
    void ClearTotals();
    // The list's totals; a computation that fails is reported once and leaves the totals cleared.
    void RefreshTotals(THotwaters* list);
    void btnReferenceClick();
    // Told after the reference dialog stored a new coefficient.
    std::function<void()> OnReferenceChanged;

    QLineEdit* edtAnnualEnergyDemand;
    QLineEdit* edtEmissions;
    QLineEdit* edtStarRating;
    QLabel* lblEnergyUnit;
    QPushButton* btnReference;

private:
    THotwaters* shown_ = nullptr;
    bool kWh_ = false;
};

class TfrmHotwaterReference : public TfrmZorBaseDlg {
    Q_OBJECT
public:
    explicit TfrmHotwaterReference(QWidget* parent = nullptr);
    void LoadReference(THotwaters& list);
    void SaveReference(THotwaters& list);

    TSpinField* spnStarRatingCoefficient;
    TfrmHotwater* frmHotwater;
};

class TfrmHotwaterContent : public TfrmZorBase {
    Q_OBJECT
public:
    explicit TfrmHotwaterContent(QWidget* parent = nullptr);

    void setProject(TProject* project) { project_ = project; }
    TProject* Project() const { return project_; }
    void load();
    void SaveOnExit();
    void RefreshResults();
    void ResizeContent(int height, int width);

    void ShowSelected();
    void NewSystem();
    void DeleteSystem();
    bool ApplyEdits();
    void CancelEdits();
    void UpdateShowerBathMessage();

    // The heading's refresh, after each change of the list.
    std::function<void()> OnChanged;
    // The shell's data-changed mark.
    std::function<void()> OnDataChanged;

    QFrame* pnlMaster;
    QFrame* pnlDetail;
    TfrmHotwaters* frmHotwaters;
    TfrmHotwater* frmHotwater;
    THotwater* CurrentSystem() const { return current_; }
    int HelpContext() const { return helpContext_; }

private:
    void changed();
    THotwaters* variationList() const;

    TProject* project_ = nullptr;
    THotwater* current_ = nullptr;
    int helpContext_ = 0;
    bool newClickActive_ = false;
    // Edits were written while the selection left their row: the grid shows them once the move ends.
    bool reloadAfterMove_ = false;
};

class TfrmHotwaterMain : public TfrmEditorPage {
    Q_OBJECT
public:
    explicit TfrmHotwaterMain(QWidget* sheet = nullptr);

    void setProject(TProject* project) override;
    void load() override;
    void SaveOnExit() override;
    void ChangeOfRatingMode(TfrmDatabook* databook) override;
    void ResizeContent(int height, int width) override;
    void ContentChanged();

    QFrame* pnlHeading;
    TfrmHotwaterHeading* frmHotwaterHeading;
    TfrmHotwaterContent* frmHotwaterContent;

private:
    THotwaters* currentList() const;
};

EditorPage* MakeHotwaterPage(QWidget* sheet);

}  // namespace zor
