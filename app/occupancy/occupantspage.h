#pragma once
// The Occupants tab: the number of occupants of the current design variation, shown with the
// occupants module. A variation whose number is not set shows (and keeps) the number its floor
// areas give.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "common/spinfield.h"
#include "common/zorheading.h"
#include "databook/pagebase.h"

class QFrame;

namespace zor {

class TDesignVariation;

class TfrmOccupantsHeading : public TfrmZorHeading {
    Q_OBJECT
public:
    explicit TfrmOccupantsHeading(QWidget* parent = nullptr);
};

class TfrmOccupantsContent : public TfrmZorBase {
    Q_OBJECT
public:
    explicit TfrmOccupantsContent(QWidget* parent = nullptr);

    void setDesignVariation(TDesignVariation* variation) { Variation = variation; }
    void load();
    void Apply();
    // Drops the mark only: the typed value stays shown until the next load.
    void btnCancelClick();
    void DataWasChanged();
    void ToggleButtons();
    // An edit not applied: asks whether to save it.
    void SaveOnExit();

    TDesignVariation* Variation = nullptr;
    EditorHost* Host = nullptr;
    bool Edited = false;

    QFrame* pnlDetails;
    QGroupBox* GroupBox1;
    QLabel* lblNumOccupants;
    TSpinField* spnNumOccupants;
    QFrame* pnlButtons;
    QPushButton *btnApply, *btnCancel, *btnHelp;
};

class TfrmOccupantsMain : public TfrmEditorPage {
    Q_OBJECT
public:
    explicit TfrmOccupantsMain(QWidget* parent = nullptr);

    void setHost(EditorHost* host) override;
    void setProject(TProject* project) override;
    void load() override;
    void SaveOnExit() override { frmOccupantsContent->SaveOnExit(); }

    QFrame* pnlHeading;
    TfrmOccupantsHeading* frmOccupantsHeading;
    TfrmOccupantsContent* frmOccupantsContent;
};

EditorPage* MakeOccupantsPage(QWidget* sheet);

}  // namespace zor
