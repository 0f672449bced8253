#pragma once
// The zone volume estimate of the zone detail's Calc Volume button and the warning that asks
// before a doubtful estimate is taken (a ceiling and a floor each shared with several neighbours,
// walls of several heights).
//
// The zone detail's Calc Volume button runs EstimateVolumeForBox and puts a value it gives into
// the volume box as a typed one:
//
//   if (const std::optional<float> volume = EstimateVolumeForBox(*variation, ToStd(edtName->text()), this)) {
//       spnVolume->SetValue(*volume);
//       DataWasChanged();
//   }
#include <QCheckBox>
#include <QLabel>
#include <optional>
#include <string>
#include <vector>

#include "common/zorbasedlg.h"

namespace zor {

class TDesignVariation;

class TfrmCalculateVolumeWarning : public TfrmZorBaseDlg {
    Q_OBJECT
public:
    explicit TfrmCalculateVolumeWarning(QWidget* owner = nullptr);

    void SetZoneName(const std::string& name) { zoneName_ = name; }
    void SetVolume(float volume) { volume_ = volume; }
    void SetCeilingNeighbours(int count);
    void SetFloorNeighbours(int count);
    // Both shared marks ticked exactly when the ceiling and the floor are each shared with more
    // than one neighbour; a ticked mark's label navy and bold.
    void UpdateSharedMarks();
    // Ticked for two heights or more; the label lists them, and the dialog widens to show the list.
    void SetWallHeights(const std::vector<std::string>& heights);
    void UpdateWarningText();

    const std::string& ZoneName() const { return zoneName_; }
    float Volume() const { return volume_; }

    QLabel* lblWarning;
    QCheckBox* chkZoneAbove;
    QLabel* lblZoneAbove;
    QCheckBox* chkZoneBelow;
    QLabel* lblZoneBelow;
    QCheckBox* chkDiffWallHeight;
    QLabel* lblDiffWallHeight;
    QLabel* Label1;

private:
    void FormCreate();

    std::string zoneName_;
    float volume_ = 0;
    int ceilingNeighbours_ = 0, floorNeighbours_ = 0;
};

// The Calc Volume button for the zone named in the name box: the floor areas worked out afresh
// (the variation must be the current one), the zone looked up (a name that is no zone's gets the
// model's message), the estimate made, asked about when doubtful, and the zone's missing walls or
// floor reported. The value for the volume box, or none.
std::optional<float> EstimateVolumeForBox(TDesignVariation& Variation, const std::string& NameInBox,
                                          QWidget* Owner = nullptr);

}  // namespace zor
