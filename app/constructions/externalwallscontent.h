#pragma once
// The external-wall content of the Constructions page, the model every content follows: the list of
// one-sided constructions above the Apply/Cancel/Help host, which holds the opaque layer grid over
// the one-sided detail. The four frames talk only through the content's callbacks:
//   EnableApplyCancel   an edit in the detail or the layer grid;
//   DisableApplyCancel  a change of the list's selected rows, or the grid's edits undone;
//   ApplyNow            Enter in the detail or the grid: the host's Apply, then both buttons off;
//   BeforeRowChange     before the list's current row moves: the detail's pending edits go into
//                       the constructions still selected (the grid's are dropped; they need Apply's
//                       layer check).
//
// The door and roof contents are this content over another list: they derive and give their list
// (ShownList); the host's Help follows the type shown.
#include "constructions/constructionspage.h"

namespace zor {

class TConstructions;
class TfrmCnsExternals;
class TfrmCnsExternal;
class TFrmConstructionLayersNonGlazing;
class TfrmConstructionDetail;

class TfrmCnsExternalWallsContent : public TfrmConstructionsContent {
    Q_OBJECT
public:
    explicit TfrmCnsExternalWallsContent(QWidget* parent = nullptr);

    void setHost(EditorHost* host) override;
    void setDesignVariation(TDesignVariation* variation) override;
    void setConstructionType(TConstructionType Type) override;
    void setConstructionTypeName(const std::string& Name) override;
    void setNonRatingMode(bool NonRating) override;
    void setupMisc() override;
    void load() override;
    void ResizeContent(int height, int width) override;
    void ChangeOfRatingMode(TfrmDatabook* databook) override;
    TfrmConstructionDetail* DetailHost() const override { return host_; }

    void EnableApplyCancel();
    void DisableApplyCancel();
    void ApplyNow();
    void BeforeRowChange();

    TfrmCnsExternals* ListFrame() const { return list_; }
    TfrmCnsExternal* DetailFrame() const { return detail_; }
    TFrmConstructionLayersNonGlazing* LayerGrid() const { return grid_; }

    static TfrmConstructionsContent* Make(QWidget* parent) { return new TfrmCnsExternalWallsContent(parent); }

protected:
    // A content over another kind of opaque list and detail (the two-sided ones), which it owns.
    TfrmCnsExternalWallsContent(QWidget* parent, TfrmCnsExternals* List, TfrmCnsExternal* Detail);
    // The variation's list this content edits.
    virtual TConstructions* ShownList() const;

private:
    TfrmCnsExternals* list_;
    TfrmCnsExternal* detail_;
    TFrmConstructionLayersNonGlazing* grid_;
    TfrmConstructionDetail* host_;
};

}  // namespace zor
