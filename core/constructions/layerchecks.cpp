/*
 * Checks a construction's layers for missing materials, impossible thicknesses and inconsistent
 * bridging, and works out the total R and U texts when they pass. Nearly the same rules run on two
 * inputs: grid cell texts, which are parsed first and whose materials are looked up by name, and
 * layer objects, whose materials are looked up by number. Both paths collect messages in a
 * LayerMessages, where an empty list means that the layers passed. The object check also changes
 * the construction: it copies bridging depths, recalculates the layers and may scale down
 * resistances outside a ventilated layer.
 */
#include "constructions/layerchecks.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "constructions/construction.h"
#include "constructions/material.h"
#include "platform/errors.h"
#include "platform/toolkit.h"
#include "platform/userinterface.h"

namespace zor {

namespace {

// Applies to the GroundFill material alone; other materials are held to kThicknessMax. Both limits
// are inclusive, so 999 passes and 1000 is refused.
constexpr int kThicknessMaxGround = 10000;
constexpr int kThicknessMax = 999;
// The one negative thickness the checks let through (a marker value of stored constructions).
constexpr int kThicknessUnset = -99;
// The share of the resistance of the layers outside a ventilated cavity that still counts, and of
// the outside surface film beyond it.
constexpr double kVentilatedFactor = 0.55;

// False for a null pointer, so a material that was not found stays distinct from the library entry
// named None.
bool IsNone(const TMaterial* m) { return m && m->boName == "None"; }

// A thickness cell: "0.0" or empty read as 0, else a whole number; nothing when it is neither.
std::optional<int> ThicknessOf(const std::string& text) {
    if (text.empty() || text == "0.0") return 0;
    try {
        return TextToInt(text);
    } catch (const ConversionError&) {
        // The failed conversion becomes an empty optional, so LayerRowErrors can report the cell
        // and still check the rest of the row.
        return std::nullopt;
    }
}

// A fraction cell: "0.0000" or empty read as 0, else a real; nothing when it is no number.
std::optional<double> FractionOf(const std::string& text) {
    if (text.empty() || text == "0.0000") return 0.0;
    try {
        const double v = TextToFloat(text);
        // A NaN compares unequal to 0 and would slip past the zero-fraction tests, so it is turned
        // into "no number" here, as is infinity.
        if (!std::isfinite(v)) return std::nullopt;
        return v;
    } catch (const ConversionError&) {
        return std::nullopt;
    }
}

// Null when no library is set or the name is not in it. Passing false keeps the lookup from
// opening its internal error box, since a blank bridging cell is an ordinary case here.
TMaterial* ByName(const std::string& name) {
    TMaterials* library = MaterialLibrary();
    return library ? library->getByBoName(name, false) : nullptr;
}

TMaterial* ByNumber(int number) {
    TMaterials* library = MaterialLibrary();
    return library ? library->getByMtIndex(number) : nullptr;
}

// The bridging has no material: none found, or each one found is None.
bool NoBridgingMaterial(const TMaterial* b1, const TMaterial* b2) {
    // IsNone is false for null, so the null cases must be settled before the last line. A missing
    // material beside None counts as no bridging; None beside steel does not.
    if (!b1 && !b2) return true;
    if (!b1) return IsNone(b2);
    if (!b2) return IsNone(b1);
    return IsNone(b1) && IsNone(b2);
}

std::string TotalText(double r) { return FloatToStrDec2(r); }

}  // namespace

// A text without a layer number, such as the one about insulation to be specified, therefore
// appears once however many layers cause it.
void LayerMessages::Add(const std::string& Text) {
    if (std::find(lines_.begin(), lines_.end(), Text) == lines_.end()) lines_.push_back(Text);
}

void LayerMessages::PutNameInFront(const std::string& Name) {
    // An empty list stays empty, so callers can keep using emptiness as the sign of a pass.
    if (!lines_.empty()) lines_.insert(lines_.begin(), Name);
}

std::vector<LayerRowText> LayerRowsOf(const TConstruction& Construction) {
    std::vector<LayerRowText> rows;
    // The stored count is held to 0 to MaxConstructionLayers, so a stray value cannot lead the
    // loop beyond the possible layers.
    const int count = std::clamp(Construction.coNumLayers, 0, MaxConstructionLayers);
    // A number that is not in the library gives an empty name. The row still has its layer number,
    // so the grid check reports it as having no material type instead of taking it for the end of
    // the rows.
    auto nameOf = [](int number) {
        const TMaterial* m = ByNumber(number);
        return m ? m->boName : std::string();
    };
    for (int n = 1; n <= count; ++n) {
        const TConstructionLayer* layer = Construction.Layer(n);
        if (!layer) break;
        LayerRowText row;
        row.LayerNumber = std::to_string(n);
        row.MaterialName = nameOf(layer->clMaterial);
        row.Thickness = std::to_string(layer->clThickness);
        row.Bridged = layer->clBridged;
        row.BridgeMaterial1 = nameOf(layer->clBridgeMaterial1);
        // Four decimals limit what the grid check can see: a fraction of 0.00004 becomes "0.0000"
        // and is read back as 0.
        row.Fraction1 = FloatToStrDec4(layer->GetBridgedFraction1());
        row.BridgeMaterial2 = nameOf(layer->clBridgeMaterial2);
        row.Fraction2 = FloatToStrDec4(layer->GetBridgedFraction2());
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<std::string> LayerRowErrors(const std::string& ConstructionName, const std::vector<LayerRowText>& Rows) {
    LayerMessages messages;
    int N = 0;
    for (const LayerRowText& row : Rows) {
        if (row.LayerNumber.empty() && row.MaterialName.empty()) break;
        // Messages count the rows from the top and do not use the text in the LayerNumber cell.
        ++N;
        const std::string layer = "Layer " + std::to_string(N);
        const TMaterial* m = ByName(row.MaterialName);
        const TMaterial* b1 = ByName(row.BridgeMaterial1);
        const TMaterial* b2 = ByName(row.BridgeMaterial2);
        const std::optional<int> thickness = ThicknessOf(row.Thickness);
        const std::optional<double> f1 = FractionOf(row.Fraction1), f2 = FractionOf(row.Fraction2);

        // A cell that is no number cannot be saved: say so instead of failing on the conversion.
        if (!thickness) messages.Add(layer + ": " + row.MaterialName + " has an invalid material thickness");
        if (!f1 || !f2) messages.Add(layer + ": " + row.MaterialName + " has an invalid bridged fraction");
        // An unreadable fraction goes on as 0, so the row can get a zero-fraction message as well
        // as the one about the invalid cell.
        const double fraction1 = f1.value_or(0), fraction2 = f2.value_or(0);

        if (m) {
            if (m->boName == kInsulationPleaseSpecify)
                messages.Add("Invalid material (Insulation - please specify) selected");
            if (thickness) {
                const int t = *thickness;
                // Ground contact is the one material that may have no thickness.
                if (t == 0 && m->mtIndex != MaterialNumber::GroundContact)
                    messages.Add(layer + ": " + m->boName + " has zero (0) material thickness");
                // The marker -99 passes the whole group of thickness tests: it is not zero, it is
                // exempt here, and it lies below both maximums.
                if (t < 0 && t != kThicknessUnset) messages.Add(layer + ")  has negative material thickness");
                if (m->mtIndex == MaterialNumber::GroundFill && t > kThicknessMaxGround)
                    messages.Add(layer + ")  has a material thickness exceeding the maximum allowed of 10000");
                if (m->mtIndex != MaterialNumber::GroundFill && t > kThicknessMax)
                    messages.Add(layer + ")  has a material thickness exceeding the maximum allowed of 999");
            }
            if (row.Bridged && NoBridgingMaterial(b1, b2))
                messages.Add(layer + " is bridged but has no bridging material specified");
            if (row.Bridged && b1 && !IsNone(b1) && b2 && IsNone(b2) && fraction2 != 0)
                messages.Add(layer + " is bridged with no bridging material 2 specified but has a non-zero fraction");
            if (!b1 && b2)
                messages.Add(layer +
                             " has a bridge material 2 but no bridge material 1. If there is only one bridging "
                             "material, enter it as material 1");
            // The zero-fraction tests do not look at row.Bridged; a bridging material with a zero
            // fraction is enough to refuse the row. This one covers a lone first material, the
            // next two cover a pair.
            if (b1 && !IsNone(b1) && !b2 && fraction1 == 0)
                messages.Add(layer + " (" + b1->boName + ") is bridged but has a zero fraction");
            // In a pair each material is judged by its own fraction: steel at 0.1 with softwood at
            // 0 gives one message, naming the softwood.
            if (b1 && b2 && !IsNone(b1) && fraction1 == 0)
                messages.Add(layer + " (" + b1->boName + ") is bridged but has a zero fraction");
            if (b1 && b2 && !IsNone(b2) && fraction2 == 0)
                messages.Add(layer + " (" + b2->boName + ") is bridged but has a zero fraction");
        } else {
            messages.Add(layer + " has no material type");
        }
    }
    messages.PutNameInFront(ConstructionName);
    return messages.Lines();
}

bool LayerChecker::CheckLayers(const TConstruction* Construction, const std::vector<LayerRowText>& Rows) {
    if (!Construction) return false;
    const std::vector<std::string> lines = LayerRowErrors(Construction->boName, Rows);
    if (lines.empty()) return false;
    // ShowErrors is turned on for this box and is off afterwards, so a caller that wants boxes
    // from a later ListLayerErrors must turn it on again.
    ShowErrors = true;
    ShowLayerErrors(lines);
    ShowErrors = false;
    return true;
}

// Runs in stages: the rules for each layer, the thermal calculation, then a correction of the
// totals for ventilated walls, doors and roofs. Unlike the grid check it reports a missing stud
// depth, and it does not report a bridging material whose fraction is zero.
std::vector<std::string> LayerChecker::ListLayerErrors(TConstruction* Construction) {
    // Cleared before any return, so a failed check leaves blank fields instead of the previous
    // figures.
    ClearTotals();
    if (!Construction || !ConstructionChanged) return {};
    ConstructionChanged();
    TConstruction& c = *Construction;
    LayerMessages messages;
    const int count = std::clamp(c.coNumLayers, 0, MaxConstructionLayers);
    for (int N = 1; N <= count; ++N) {
        TConstructionLayer* L = c.Layer(N);
        if (!L) break;
        const std::string layer = "Error: Layer " + std::to_string(N);
        const TMaterial* m = ByNumber(L->clMaterial);
        if (!m) {
            messages.Add(layer + " has no material type");
            // The rules below read m, so a layer without a material can only be skipped.
            continue;
        }
        const TMaterial* b1 = ByNumber(L->clBridgeMaterial1);
        const TMaterial* b2 = ByNumber(L->clBridgeMaterial2);
        const double f1 = L->GetBridgedFraction1(), f2 = L->GetBridgedFraction2();
        const int t = L->clThickness;
        if (m->boName == kInsulationPleaseSpecify) messages.Add("Invalid material (Insulation - please specify) selected");
        if (t == 0 && m->mtIndex != MaterialNumber::GroundContact)
            messages.Add("Error: Layer" + std::to_string(N) + ") has zero (0) material thickness");
        if (t < 0 && t != kThicknessUnset) messages.Add(layer + " has negative material thickness");
        if (m->mtIndex == MaterialNumber::GroundFill && t > kThicknessMaxGround)
            messages.Add(layer + " has a material thickness exceeding the maximum allowed of 10000");
        if (m->mtIndex != MaterialNumber::GroundFill && t > kThicknessMax)
            messages.Add(layer + " has a material thickness exceeding the maximum allowed of 999");
        if (L->clBridged && NoBridgingMaterial(b1, b2))
            messages.Add(layer + " is bridged but has no bridging material specified");
        if (L->clBridged && b1 && !IsNone(b1) && b2 && IsNone(b2) && f2 != 0)
            messages.Add(layer + " is bridged but bridging material 2 is specified as None and has a non-zero fraction");
        if (!b1 && b2)
            messages.Add(layer +
                         " has a bridge material 2 but no bridge material 1. If there is only one bridging material, "
                         "enter it as material 1");
        if (b1 && !IsNone(b1) && !b2 && f1 > 0 && L->Bridging1.StudDepth == 0)
            messages.Add(layer + " is bridged but has zero stud depth (f)");
        // A pair needs depths as soon as one real material has a share: None beside softwood at
        // 0.1 qualifies, two zero fractions do not.
        if (b1 && b2 && ((!IsNone(b1) && f1 > 0) || (!IsNone(b2) && f2 > 0))) {
            // The second bridge runs through the same frame: its depths are those of the first.
            if (L->Bridging1.StudDepth != 0) {
                L->Bridging2.StudDepth = L->Bridging1.StudDepth;
                L->Bridging2.NoggingsDepth = L->Bridging1.NoggingsDepth;
            } else {
                messages.Add(layer + " is bridged but has zero stud depth (f)");
            }
        }
    }
    // Any message ends the work here, so the calculation below runs only on layers that passed.
    if (!messages.Empty()) {
        messages.PutNameInFront(c.boName);
        ShowLayerErrors(messages.Lines());
        return messages.Lines();
    }

    c.CalcLayerProperties();

    DirectionValues totals = c.TotalResistance;
    if (c.ConstructionType == ctExternalWall || c.ConstructionType == ctDoor || c.ConstructionType == ctRoof) {
        int k = 0;
        // Searches from the highest layer number down, so k is the last ventilated layer and
        // layers 1 to k - 1 count as lying outside it.
        for (int n = count; n >= 1 && k == 0; --n) {
            const TMaterial* m = ByNumber(c.Layer(n)->clMaterial);
            if (m && m->mtVentilated) k = n;
        }
        if (k > 0) {
            const TMaterial* inside = ByNumber(MaterialNumber::SurfaceInside);
            const TMaterial* outside = ByNumber(MaterialNumber::SurfaceOutside);
            // Without the surface films the totals would be wrong: say which is missing, show none.
            if (!inside) messages.Add("Error: material 903 is missing from the material library");
            if (!outside) messages.Add("Error: material 906 is missing from the material library");
            if (!messages.Empty()) {
                messages.PutNameInFront(c.boName);
                ShowLayerErrors(messages.Lines());
                return messages.Lines();
            }
            // The ventilated layer and those after it keep their full resistance. With k = 3,
            // values of 0.10 and 0.20 in layers 1 and 2 become 0.055 and 0.11, and they are stored
            // back in the layers.
            for (int n = k - 1; n >= 1; --n)
                for (float& r : c.Layer(n)->EffectiveResistance) r = static_cast<float>(r * kVentilatedFactor);
            totals = {0, 0, 0};
            for (int n = 1; n <= count; ++n)
                for (int x = 0; x < 3; ++x) totals[x] += c.Layer(n)->EffectiveResistance[x];
            // The same sum is added to all three directions. If the films were 0.12 inside and
            // 0.04 outside, it would be 0.12 + 0.55 * 0.04 = 0.142.
            const double films = inside->mtResistanceUp + kVentilatedFactor * outside->mtResistanceUp;
            for (float& r : totals) r = static_cast<float>(r + films);
            c.TotalResistance = totals;
        }
    }

    const double up = totals[hfUp], down = totals[hfDown];
    Totals.RUp = TotalText(up);
    Totals.RDown = TotalText(down);
    // Guards the divisions: a zero in either direction sets both U texts to "0.0". The U values
    // come from the unrounded resistances, so an R of 2 gives a U of 0.5.
    if (up != 0 && down != 0) {
        Totals.UUp = TotalText(1.0 / up);
        Totals.UDown = TotalText(1.0 / down);
    } else {
        Totals.UUp = Totals.UDown = "0.0";
    }
    return {};
}

void LayerChecker::ShowLayerErrors(const std::vector<std::string>& Lines) const {
    // With ShowErrors off no box appears, but ListLayerErrors still returns its messages to the
    // caller.
    if (!ShowErrors || Lines.empty()) return;
    std::string text;
    for (std::size_t i = 0; i < Lines.size(); ++i) {
        if (i) text += '\r';
        text += Lines[i];
    }
    UI().MessageDlg(DefaultCaption(MsgDlgType::Error), text, MsgDlgType::Error, mbOK);
}

}  // namespace zor
