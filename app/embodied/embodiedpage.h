#pragma once
// The Embodied tab of the data book: a heading with the variation's embodied CO2 total and the CO2
// stored in timber products, over three pages: the summary per material and window type, the
// embodied inputs one kind at a time, and the materials' emission factors. Every load of the tab
// rebuilds the automatic inputs from the building, so edits on other tabs show. Edits here set the
// program's unsaved-changes flag only; the thermal results and the data check stay as they are.
//
// The Input page's lists and detail host plug in through embodiedinputframes.h; the content
// below does what a selection, an Apply, New or Delete on that page does to the model.
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <functional>

#include "common/spinfield.h"
#include "common/zorheading.h"
#include "databook/pagebase.h"
#include "embodied/embodiedfactors.h"
#include "embodied/embodiedinputframes.h"
#include "embodied/embodiedsummary.h"

namespace zor {

class TEmbodieds;
class TEmbodiedInputs;
class TEmbodiedInput;
class TEmbodiedWindowDatas;

inline constexpr int kEmbodiedHeadingHeight = 57;

class TfrmEmbodiedHeading : public TfrmZorHeading {
    Q_OBJECT
public:
    explicit TfrmEmbodiedHeading(QWidget* parent = nullptr);

    // The current variation's total and stored-in-timber figures, each a full embodied calculation;
    // the factor mode is 0 afterwards.
    void RefreshTotals();
    // The combo's entry by index; 9 (none) or any other index selects none.
    void SetInputKind(int kind);
    int GetInputKind() const;
    void SetOnInputKindChange(std::function<void()> callback) { onKindChange_ = std::move(callback); }
    void SetOnInputKindDropDown(std::function<void()> callback) { onDropDown_ = std::move(callback); }

    void cboEmbodiedInputTypeChange();
    void cboEmbodiedInputTypeDropDown();

    QLabel *lblEmissions, *lblEmissionsCO2, *lblEmissionsValue, *lblEmissionsUnit;
    QLabel *Label1, *Label4, *lblStoreTimberValue, *lblStoredTimberUOM;
    TSpinField* edtEmissions;
    QComboBox* cboEmbodiedInputType;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlaceCombo();
    std::function<void()> onKindChange_;
    std::function<void()> onDropDown_;
};

class TfrmEmbodiedContent : public TfrmZorBase {
    Q_OBJECT
public:
    explicit TfrmEmbodiedContent(QWidget* parent = nullptr);

    void setProject(TProject* project);
    // Loads the page shown.
    void load();
    // Applies pending edits of the three details.
    void SaveOnExit();
    void SetOnPageChanged(std::function<void()> callback) { onPageChanged_ = std::move(callback); }
    void SetOnDataChanged(std::function<void()> callback) { onDataChanged_ = std::move(callback); }

    void pgcEmbodiedChange();
    void pgcEmbodiedChanging() {}

    // The frames' callbacks.
    void FactorRowSelected();
    void FactorApplied();
    void SummaryRowSelected();
    void SummaryApplied();
    void InputRowSelected();
    void InputApplied();
    void NewInput();
    void DeleteInput();
    void LoadInputDetail();

    // True while the Input page is the page loaded.
    bool InputPageLoaded() const { return inputPage_; }
    TEmbodied* SelectedMaterial() const { return frmEmbodiedPercentRecycled->Material; }
    TEmbodiedInput* SelectedInput() const { return selectedInput_; }
    // The list of a kind (null when none is plugged in).
    EmbodiedInputList* InputList(int kind) const;
    EmbodiedInputHost* InputHost() const { return inputFrames_.Host; }

    QTabWidget* pgcEmbodied;
    QWidget *tbsSummary, *tbsInput, *tbsPercentRecycled;
    QFrame *pnlSummaryMaster, *pnlSummaryDetail;
    QFrame *pnlInputMaster, *pnlInputDetail;
    QFrame *pnlPercentRecycledMaster, *pnlPercentRecycledDetail;
    TfrmEmbodiedSummarys* frmEmbodiedSummarys;
    TfrmEmbodiedSummary* frmEmbodiedSummary;
    TfrmEmbodiedPercentRecycleds* frmEmbodiedPercentRecycleds;
    TfrmEmbodiedPercentRecycled* frmEmbodiedPercentRecycled;

private:
    void HideInputLists();
    void ShowInputList();
    bool HasLists() const { return materials_ && inputs_ && windows_; }

    TProject* project_ = nullptr;
    TDesignVariation* variation_ = nullptr;
    TEmbodieds* materials_ = nullptr;
    TEmbodiedInputs* inputs_ = nullptr;
    TEmbodiedWindowDatas* windows_ = nullptr;
    int currentKind_ = 9;
    TEmbodiedInput* selectedInput_ = nullptr;
    bool inputPage_ = false;
    EmbodiedInputFrames inputFrames_;
    std::function<void()> onPageChanged_;
    std::function<void()> onDataChanged_;
};

class TfrmEmbodiedMain : public TfrmEditorPage {
    Q_OBJECT
public:
    explicit TfrmEmbodiedMain(QWidget* sheet = nullptr);

    void setProject(TProject* project) override;
    void load() override;
    void SaveOnExit() override;

    void PageChanged();
    // An edit was stored: the embodied change check (with the difference dialog), then the heading.
    void DataChanged();
    void InputKindChanged();
    void InputKindDropDown() {}

    QFrame* pnlHeading;
    TfrmEmbodiedHeading* frmEmbodiedHeading;
    TfrmEmbodiedContent* frmEmbodiedContent;
};

EditorPage* MakeEmbodiedPage(QWidget* sheet);

}  // namespace zor
