#pragma once
// The checks of an opaque construction's layers and its total R and U values, without widgets.
//
// Two checks share most rules but word their messages differently, because the assessor meets them
// at different moments:
//   CheckLayers      reads the layer grid's cells as the user left them (before Apply writes them);
//                    its messages stop Apply, so nothing half-checked is saved.
//   ListLayerErrors  reads the construction's layer objects (on loading, after a bridging dialog,
//                    after saving); it changes set 2's depths to those of set 1 and, when the layers
//                    pass, runs the thermal calculation and works out the totals.
//
// Entry points for the layer grid and the construction detail:
//   - build one LayerRowText per grid row (LayerRowsOf gives the rows a construction would show)
//     and call LayerChecker::CheckLayers from Apply; a true result refuses the Apply;
//   - set LayerChecker::ConstructionChanged to the list frame's refresh before ListLayerErrors,
//     which does nothing without it; show LayerChecker::Totals in the four total fields;
//   - turn ShowErrors on around ListLayerErrors after saving (it is off while loading).
#include <functional>
#include <string>
#include <vector>

namespace zor {

class TConstruction;

// The material that an assessor must replace before the construction can be used.
inline constexpr const char* kInsulationPleaseSpecify = "Insulation - please specify";

// One row of the opaque layer grid, as texts.
struct LayerRowText {
    std::string LayerNumber;      // column 1
    std::string MaterialName;     // column 2
    std::string Thickness;        // column 3, whole millimetres
    bool Bridged = false;         // column 0
    std::string BridgeMaterial1;  // column 6
    std::string Fraction1;        // column 7
    std::string BridgeMaterial2;  // column 10
    std::string Fraction2;        // column 11
};

// The grid rows that the construction's layers 1 to coNumLayers give (names from the material
// library, thickness as a whole number, fractions with four decimals).
std::vector<LayerRowText> LayerRowsOf(const TConstruction& Construction);

// Messages that keep their first order and take each text once.
class LayerMessages {
public:
    void Add(const std::string& Text);
    bool Empty() const { return lines_.empty(); }
    const std::vector<std::string>& Lines() const { return lines_; }
    // Puts the construction's name in front of a non-empty list.
    void PutNameInFront(const std::string& Name);

private:
    std::vector<std::string> lines_;
};

// The grid check's messages for the rows (rows after the first one with neither layer number nor
// material name are not read); empty when the rows pass, else the construction's name first.
std::vector<std::string> LayerRowErrors(const std::string& ConstructionName, const std::vector<LayerRowText>& Rows);

// The four total fields: empty when cleared or when the layers have errors.
struct ConstructionTotals {
    std::string RUp, RDown, UUp, UDown;
    bool Empty() const { return RUp.empty() && RDown.empty() && UUp.empty() && UDown.empty(); }
};

class LayerChecker {
public:
    // Errors are shown (one box through UI()) only while this is on.
    bool ShowErrors = false;
    // The list frame's refresh of its selected rows; ListLayerErrors does nothing without it.
    std::function<void()> ConstructionChanged;
    ConstructionTotals Totals;

    // The grid check of the rows of the given construction (nullptr: nothing to check, false).
    // With errors: shown in one box whatever ShowErrors was, and true, so the caller refuses to
    // apply the grid.
    bool CheckLayers(const TConstruction* Construction, const std::vector<LayerRowText>& Rows);

    // The check of the construction's layer objects; without errors the layer calculation and the
    // totals. Returns the messages (empty when the layers passed).
    std::vector<std::string> ListLayerErrors(TConstruction* Construction);

    // One error box of the lines joined by carriage returns, when ShowErrors is on and there are
    // lines.
    void ShowLayerErrors(const std::vector<std::string>& Lines) const;

    void ClearTotals() { Totals = {}; }
};

}  // namespace zor
