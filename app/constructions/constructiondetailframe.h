#pragma once
// The construction detail frames of the Constructions page: what a content shows below its layer
// frame for the constructions selected in its list.
//
// TfrmConstruction is the base of every detail (one-sided here; the glazed and two-sided details
// derive from it the same way). It holds the protocol through which the content, the list frame,
// the host's Apply and Cancel and the layer grid drive a detail:
//   LoadFromMaster  the constructions whose list rows are selected, in list order, each handed to
//                   LoadDetail with FirstSelected() true for the first only. A kind merges: the
//                   first sets each control, a later one blanks a control whose value it does not
//                   share (common/mergefields.h);
//   saveToMaster    each selected construction handed to saveDetail, which writes only the controls
//                   that are not blank, so each construction keeps its own value where they differ;
//   clearDetail     the controls' empty state;
//   setNonRatingMode  keeps the flag and reloads.
// A kind reports its edits through DataWasChanged (results invalidated, the content's change
// callback), and Enter in any of its controls through the Enter callback (the content's ApplyNow).
// The fixing-data calls of ConstructionDetailFrame do nothing unless the kind has fixing data.
#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <functional>
#include <vector>

#include "common/spinfield.h"
#include "common/zorbase.h"
#include "constructions/construction.h"
#include "constructions/layergrid.h"
#include "databook/editorhost.h"
#include "reference/colours.h"
#include "sortgrid.h"

namespace zor {

class TConstructions;
class TCnsExternal;

class TfrmConstruction : public TfrmZorBase, public ConstructionDetailFrame {
    Q_OBJECT
public:
    explicit TfrmConstruction(QWidget* parent = nullptr);

    // ---- set by the content
    void SetConstructionType(TConstructionType Type) { type_ = Type; }
    TConstructionType ConstructionType() const { return type_; }
    void SetConstructionList(TConstructions* List) { list_ = List; }
    TConstructions* ConstructionList() const { return list_; }
    void SetListGrid(TSortGrid* Grid) { grid_ = Grid; }
    void SetEditorHost(EditorHost* Host) { host_ = Host; }
    void SetChangeCallback(std::function<void()> f) { onChange_ = std::move(f); }
    void SetEnterCallback(std::function<void()> f) { onEnter_ = std::move(f); }

    // ---- the protocol
    virtual void setNonRatingMode(bool NonRating);
    bool NonRatingMode() const { return nonRating_; }
    void LoadFromMaster() override;
    void saveToMaster() override;
    virtual void LoadDetail(TConstruction& Construction) = 0;
    virtual void saveDetail(TConstruction& Construction) = 0;
    virtual void clearDetail() = 0;
    virtual void setupMisc() {}
    // The pending edits into the constructions still selected (a change of the list's selection).
    void SaveIfChanged();
    bool Changed() const { return changed_; }
    void ClearChanged() { changed_ = false; }

    // The constructions whose list rows are selected, in list order.
    std::vector<TConstruction*> SelectedConstructions() const;

    // ---- ConstructionDetailFrame: a detail without fixing data ignores the layer grid's calls
    QWidget* DetailWidget() override { return this; }
    void EnableFixingData() override {}
    void DisableFixingData() override {}
    void ClearFixingData() override {}
    void SetCurrentLayer(TConstructionLayer*) override {}
    void LimitFixingLayerNo(int) override {}

    QFrame* pnlClient;

protected:
    // An edit by the user: the changed flag, the results invalidated, the content told.
    void DataWasChanged();
    // Enter in a control: the content applies at once.
    virtual void EnterPressed();
    bool FirstSelected() const { return firstSelected_; }
    int CurrentIndex() const { return currentIndex_; }
    EditorHost& Host() const { return host_ ? *host_ : DetachedEditorHost(); }

private:
    TConstructionType type_ = ctExternalWall;
    TConstructions* list_ = nullptr;
    TSortGrid* grid_ = nullptr;
    EditorHost* host_ = nullptr;
    std::function<void()> onChange_, onEnter_;
    bool nonRating_ = false;
    bool changed_ = false;
    bool firstSelected_ = false;
    int currentIndex_ = 0;
};

// The detail of the one-sided constructions (external walls, doors, roofs): colour and solar
// absorptance of both surfaces, the emissivity of roofs and the fixing data of steel frames, which
// the layer grid enables while a bridged layer has a steel frame.
class TfrmCnsExternal : public TfrmConstruction {
    Q_OBJECT
public:
    explicit TfrmCnsExternal(QWidget* parent = nullptr);

    void LoadDetail(TConstruction& Construction) override;
    void saveDetail(TConstruction& Construction) override;
    void clearDetail() override;
    void setupMisc() override;
    // For a chosen colour, the emissivity the selected constructions share (blank when they differ).
    void ShowEmissivity();

    void EnableFixingData() override;
    void DisableFixingData() override;
    // No fixings: the fields show nothing and Apply stores frame type 3 and zeros.
    void ClearFixingData() override;
    void LimitFixingLayerNo(int Count) override;
    bool FixingDataEnabled() const { return fixingEnabled_; }
    // The frame-material pick list: the name of a material index (empty for none), and back (0).
    static std::string FixingMaterialName(int MaterialIndex);
    static int FixingMaterialIndex(const std::string& Name);
    // The frame type shown: 0 warm, 1 hybrid or cold, 2 not applicable, -1 none.
    int FrameTypeIndex() const;

    QGroupBox* grpExternalSurface;
    QComboBox* cmbColourExternal;
    TSpinField* spnSolarAbsorptanceExternal;
    QLabel* lblEmissivity;
    TSpinField* spnEmissivity;
    QGroupBox* grpInternalSurface;
    QComboBox* cmbColourInternal;
    TSpinField* spnSolarAbsorptanceInternal;
    QGroupBox* grpFixingData;
    QGroupBox* grpFrameType;
    QRadioButton* rbWarm;
    QRadioButton* rbHybridCold;
    QRadioButton* rbNotApplicable;
    TSpinField* spnLayerNo;
    TSpinField* spnNoPerSqM;
    TSpinField* spnCrossSectionArea;
    QComboBox* cmbFixingMaterial;

protected:
    // The colour and absorptance members of a construction's two surfaces, in box order, and its
    // emissivity (none for a kind without one); the colour list of each box.
    struct SurfaceFields {
        int* Colour1;
        int* Absorptance1;
        int* Colour2;
        int* Absorptance2;
        float* Emissivity;
    };
    virtual SurfaceFields Surfaces(TConstruction& Construction);
    virtual const TColourList* SurfaceColours(bool FirstBox) const;

private:
    void cmbColourExternalChange();
    void cmbColourInternalChange();
    void FillFixingMaterials();
    void SetFrameTypeIndex(int Index);
    int ListCount() const;

    QButtonGroup* frameTypes_;
    bool fixingEnabled_ = false;
    // Set by ClearFixingData, until the next load of fixing data: an empty fixing field then means
    // "none" and is stored as such, not "the selected constructions differ".
    bool fixingCleared_ = false;
};

}  // namespace zor
