/*
 * Derives the embodied inputs of a design variation from its building and adds up their CO2
 * together with that of the construction layers. CalcEmbodiedInputs runs the builders in turn,
 * each of which finds, makes, refreshes or deletes inputs by name, and finishes with
 * CalcEmbodiedTotal; that function in turn starts the builders when the input list is empty. The
 * automatic flag separates inputs the take-off may delete from those the assessor added. The
 * current variation and the factor mode are program-wide state, so the functions set and restore
 * them with care.
 */
#include "embodied/embodiedtakeoff.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "building/designvariation.h"
#include "building/zone.h"
#include "config/globals.h"
#include "constructions/constructionlist.h"
#include "constructions/constructionlayer.h"
#include "constructions/material.h"
#include "embodied/embodied.h"
#include "embodied/embodiedinput.h"
#include "platform/busywhile.h"
#include "platform/errors.h"
#include "platform/paths.h"
#include "platform/toolkit.h"
#include "platform/userinterface.h"

namespace zor {

namespace {

constexpr int kGlass = 25;       // the material the window take-off counts as panes
// A level above this gets a framing area of 0; the number of levels counted is not limited by it.
constexpr int kMaxFloorLevels = 10;
constexpr float kStumpSpacing = 1.6f;  // m, of a subfloor input the take-off makes
constexpr float kPadVolume = 0.032f;   // m³ a pad
constexpr float kBeamSpacing = 5;      // m, of a slab's internal beams

// The building model finds its variation through CurrentDV in places (floor areas, element
// iteration); the take-off makes its own variation current while it works, so that a variation
// that is not the one being edited (saving a project writes every variation) is valued on its own
// building.
class AsCurrentVariation {
public:
    // The previous pointer is remembered, so guards can nest: when a builder called from
    // CalcEmbodiedInputs finishes, the outer guard's variation is current again.
    explicit AsCurrentVariation(TDesignVariation& Variation) : saved_(CurrentDV()) { CurrentDV() = &Variation; }
    // Being a destructor, this also runs on the early returns of the builders and when an
    // exception passes through.
    ~AsCurrentVariation() { CurrentDV() = saved_; }
    // A copy would restore the saved variation a second time, at a moment nobody expects, so
    // copying is ruled out.
    AsCurrentVariation(const AsCurrentVariation&) = delete;
    AsCurrentVariation& operator=(const AsCurrentVariation&) = delete;

private:
    TDesignVariation* saved_;
};

template <class T>
T* FirstNamed(const TEmbodiedInputs& Inputs, const char* Name) {
    // Only the one input the name look-up returns is cast. If it is of another class the result is
    // null and the callers treat the name as absent.
    return dynamic_cast<T*>(Inputs.getByBoName(Name));
}

TEmbodiedInputs& RequireInputs(const TDesignVariation& Variation) {
    TEmbodiedInputs* inputs = EmbodiedInputsOf(Variation);
    // The builders cannot work without a list and raise an error, whereas CalcEmbodiedInputs and
    // CalcEmbodiedTotal test for it themselves and return quietly.
    if (!inputs) throw InternalError("Internal error: embodied take-off - the variation has no embodied inputs");
    return *inputs;
}

void SetKind(TDesignVariation& Variation, int Kind) { Variation.EmbodiedInputKind = static_cast<unsigned char>(Kind); }

// The automatic inputs of the name go; the manual ones stay. The page then shows the kind of the
// first input left.
void RemoveAutomatic(TDesignVariation& Variation, const char* Name) {
    TEmbodiedInputs& inputs = RequireInputs(Variation);
    // Runs from the end so that a deletion does not shift the inputs still to be looked at.
    for (int i = inputs.GetCount() - 1; i >= 0; --i) {
        const TEmbodiedInput* input = inputs.GetInput(i);
        if (input->eiIsAuto && SameText(input->boName, Name)) inputs.Delete(i);
    }
    // With no input left the kind becomes eitNone, which CalcEmbodiedInputs later replaces by the
    // kind of the first input the other builders leave.
    SetKind(Variation, inputs.GetCount() > 0 ? inputs.GetInput(0)->eiElement : eitNone);
}

int CountAutomatic(const TEmbodiedInputs& Inputs, const char* Name) {
    int count = 0;
    for (TBunObject* item : Inputs) {
        // The static cast relies on the list holding nothing but embodied inputs.
        const auto* input = static_cast<const TEmbodiedInput*>(item);
        if (input->eiIsAuto && SameText(input->boName, Name)) ++count;
    }
    return count;
}

// Deletes, last first, the automatic inputs of the name that Doomed picks while more than Keep of
// the Count automatic ones are left; the number left.
template <class Doomed>
int DeleteAutomaticDownTo(TEmbodiedInputs& Inputs, const char* Name, int Count, int Keep, Doomed doomed) {
    // Count must be the present number of automatic inputs of the name, as CountAutomatic gives
    // it. With Count 3 and Keep 1 the last two that Doomed accepts go; if it accepts fewer, more
    // than Keep remain, and the returned number tells the caller so.
    for (int i = Inputs.GetCount() - 1; i >= 0 && Count > Keep; --i) {
        const TEmbodiedInput& input = *Inputs.GetInput(i);
        if (!input.eiIsAuto || !SameText(input.boName, Name) || !doomed(input)) continue;
        Inputs.Delete(i);
        --Count;
    }
    return Count;
}

template <class T>
std::unique_ptr<T> NewInput(TEmbodiedInputs& Inputs, bool Automatic) {
    // The list is named as owner, but the input is not yet one of its items. Until AddInput takes
    // it, the unique pointer holds it, so an exception while it is being filled leaves no
    // half-finished input in the list.
    std::unique_ptr<T> input = T::make(&Inputs, true);
    input->eiIsAuto = Automatic;
    return input;
}

// The input the builder fills: with Automatic on the first of the name (which it keeps), else a
// new one in Made, appended by the caller once filled.
template <class T>
T* InputToFill(TEmbodiedInputs& Inputs, const char* Name, bool Automatic, std::unique_ptr<T>& Made) {
    // The search goes by name and class, and an input found is handed back with its settings
    // untouched. Made then stays empty, which is how the caller knows that it must neither set
    // starting values nor append anything.
    if (Automatic)
        if (T* there = FirstNamed<T>(Inputs, Name)) return there;
    Made = NewInput<T>(Inputs, Automatic);
    return Made.get();
}

template <class T>
void AppendIfMade(TEmbodiedInputs& Inputs, std::unique_ptr<T>& Made) {
    // An input that was already in the list keeps its place; only a new one is moved in, after
    // which Made is empty.
    if (Made) Inputs.AddInput(std::move(Made));
}

std::unique_ptr<TEmbodiedInputFraming> NewFraming(TEmbodiedInputs& Inputs, bool Automatic, const char* Name,
                                                  TEmbodiedInputTypes Kind) {
    // One class serves both roof and wall framing, so the name and kind given here are what tells
    // them apart, and the name is what a later run searches for.
    auto framing = NewInput<TEmbodiedInputFraming>(Inputs, Automatic);
    framing->boName = Name;
    framing->eiElement = Kind;
    framing->eifrMaterial = emfrTimber;
    framing->eifrMaterialUsed = 100;
    return framing;
}

TEmbodiedInputFraming* FramingToFill(TEmbodiedInputs& Inputs, const char* Name, TEmbodiedInputTypes Kind,
                                     bool Automatic, std::unique_ptr<TEmbodiedInputFraming>& Made) {
    if (Automatic)
        if (auto* there = FirstNamed<TEmbodiedInputFraming>(Inputs, Name)) return there;
    // The arguments after Inputs only matter for a new input; one found by name keeps its kind,
    // material and percentage.
    Made = NewFraming(Inputs, Automatic, Name, Kind);
    return Made.get();
}

float Volume(const std::array<float, 2>& Table, int Material) {
    // A material number outside the table gives 0 m³ per m² instead of a read past its end.
    return Material >= 0 && Material < static_cast<int>(Table.size()) ? Table[static_cast<std::size_t>(Material)] : 0.0f;
}

// Floor heights in whole centimetres: two decimals compare exactly.
int Centimetres(float Height) { return static_cast<int>(std::lround(static_cast<double>(Height) * 100.0)); }

bool IsRoofOrSubfloor(const TZone& Zone) { return Zone.znType == ztRoofspace || Zone.znType == ztSubfloor; }

// The heights (cm) that start the levels, lowest first.
std::vector<int> LevelStarts(const TDesignVariation& Variation) {
    // Roof spaces and subfloors are left out, so they neither start a level nor shift the
    // numbering of the others.
    std::vector<int> heights;
    for (TBunObject* item : *Variation.Zones) {
        const auto& zone = *static_cast<const TZone*>(item);
        if (!IsRoofOrSubfloor(zone)) heights.push_back(Centimetres(zone.znFloorHeight));
    }
    // Sorting must come first: unique removes only neighbouring duplicates, and the loop below
    // compares each height with the latest start.
    std::sort(heights.begin(), heights.end());
    heights.erase(std::unique(heights.begin(), heights.end()), heights.end());
    std::vector<int> starts;
    // A height opens a new level only when it lies more than 60 cm above the start of the current
    // one, not above the height before it. Heights of 0, 50, 100 and 270 cm give the starts 0, 100
    // and 270; a floor at exactly 60 cm would still belong to the first level.
    for (int h : heights)
        if (starts.empty() || h - starts.back() > 60) starts.push_back(h);
    return starts;
}

// The level (1-based) whose range holds the height; 0 below the lowest.
int LevelOf(const std::vector<int>& Starts, float Height) {
    const int cm = Centimetres(Height);
    // Counts the starts at or below the height. With starts at 0 and 270 cm, a floor at 0.5 m is
    // on level 1, one at 2.7 m on level 2 and one at -0.5 m on level 0.
    return static_cast<int>(std::upper_bound(Starts.begin(), Starts.end(), cm) - Starts.begin());
}

void ComputeFloorFraming(TDesignVariation& Variation, TEmbodiedInputFramingFloor& Input) {
    const int level = Input.eiffFloorLevel;
    // The area and the volume per m² are worked out anew each time, while the material and
    // percentage are taken as the input holds them. Level 1 reads the ground floor table and
    // higher levels the upper floor table.
    Input.eifrArea = FloorLevelFramingArea(Variation, level);
    Input.eifrVolumePerUnitArea =
        Volume(level == 1 ? gGroundFloorFramingVolumes : gUpperFloorFramingVolumes, Input.eifrMaterial);
    CalcFloorFramingQuantity(Input.eifrArea, static_cast<float>(Input.eifrMaterialUsed), Input.eifrVolumePerUnitArea,
                             Input.eifrQuantity);
}

std::unique_ptr<TEmbodiedInputFramingFloor> NewFloorFraming(TEmbodiedInputs& Inputs, bool Automatic, int Level) {
    auto input = NewInput<TEmbodiedInputFramingFloor>(Inputs, Automatic);
    // The builder later recognises floor framing by this exact name, so it has to agree with
    // IsFloorFraming.
    input->boName = "Floor Framing";
    input->eiElement = eitFloorFraming;
    input->eiffFloorLevel = Level;
    input->eifrMaterial = emfrTimber;
    input->eifrMaterialUsed = 100;
    return input;
}

bool IsFloorFraming(const TEmbodiedInput& Input) { return SameText(Input.boName, "Floor Framing"); }

void ComputeStaircase(TEmbodiedInputStaircase& s) {
    // Works from the sizes stored in the input, which therefore have to be set first; the total
    // rise, total run and quantity are its results.
    CalcEmbodiedStaircase(s.eiscCeilingHeight, s.eiWidth, s.eiscThicknessStringer, s.eiscHeightStringer,
                          s.eiscThicknessRiser, s.eiscThicknessGoing, s.eiscTotalRise, s.eiscTotalRun, s.eiscQuantity);
}

std::unique_ptr<TEmbodiedInputStaircase> NewStaircase(TDesignVariation& Variation, TEmbodiedInputs& Inputs,
                                                      bool Automatic) {
    auto s = NewInput<TEmbodiedInputStaircase>(Inputs, Automatic);
    s->eiscZone = Variation.Zones->LivingZoneCode();
    // Needs the zone code set just before, and gives 0 when that code matches no zone. It also has
    // to be in place before ComputeStaircase uses it below.
    s->eiscCeilingHeight = ZoneCeilingHeight(Variation, s->eiscZone);
    s->eiscMaterial = emstRiseTimber;
    s->eiWidth = gEmbodiedStairWidths[emstRiseTimber];
    s->eiscThicknessRiser = s->eiscThicknessGoing = gEmbodiedStairThicknesses[emstRiseTimber];
    ComputeStaircase(*s);
    return s;
}

bool IsStaircase(const TEmbodiedInput& Input) { return SameText(Input.boName, "Staircase"); }
bool IsWindow(const TEmbodiedInput& Input) { return SameText(Input.boName, "Window"); }

std::unique_ptr<TEmbodiedInputWindow> NewWindow(const TDesignVariation& Variation, TEmbodiedInputs& Inputs,
                                                bool Automatic, int Code) {
    auto w = NewInput<TEmbodiedInputWindow>(Inputs, Automatic);
    w->eiwiConstruction = Code;
    // When the construction is not found the frame keeps its default material, and WindowPaneCount
    // below answers 1.
    if (const TConstruction* c = Variation.WindowConstructions()->getByBoCode(Code, false))
        w->eiwiFrameMaterial = WindowFrameMaterial(c->boName);
    w->eiwiNumPanes = WindowPaneCount(Variation, Code);
    w->eiwiGlazingType = emwgClear;
    return w;
}

// Layer n's thickness (mm) as the construction holds it: its layer object's, or for glazed and old
// constructions its own word.
int LayerThicknessValue(const TConstruction& c, int n) {
    if (c.UsesLayerObjects()) return c.Layer(n)->clThickness;
    // Layers are numbered from 1 but the array starts at 0.
    return c.LayerThicknesses[static_cast<std::size_t>(n - 1)];
}

}  // namespace

TEmbodieds* EmbodiedMaterialsOf(const TDesignVariation& Variation) {
    // Gives null both when the variation holds no list and when the list is of another class, so
    // callers need a single test. The two functions below work alike.
    return dynamic_cast<TEmbodieds*>(Variation.Embodieds.get());
}
TEmbodiedInputs* EmbodiedInputsOf(const TDesignVariation& Variation) {
    return dynamic_cast<TEmbodiedInputs*>(Variation.EmbodiedInputs.get());
}
TEmbodiedWindowDatas* EmbodiedWindowDatasOf(const TDesignVariation& Variation) {
    return dynamic_cast<TEmbodiedWindowDatas*>(Variation.EmbodiedWindowDatas.get());
}

// ---- Totals ----

float CalcEmbodiedTotal(TDesignVariation& Variation) {
    TEmbodieds* materials = EmbodiedMaterialsOf(Variation);
    TEmbodiedInputs* inputs = EmbodiedInputsOf(Variation);
    TEmbodiedWindowDatas* windows = EmbodiedWindowDatasOf(Variation);
    // All three lists are needed; without one of them the total is 0 and nothing has been changed.
    if (!materials || !inputs || !windows) return 0;
    // The builders always leave the wall framing and the internal doors, so the total computed at
    // the end of CalcEmbodiedInputs does not come back here.
    const int mode = Program().gEmbodiedFactorMode;
    if (inputs->GetCount() == 0) {
        CalcEmbodiedInputs(Variation);
        // That leaves factor mode 0 behind; the total asked for is the one of the caller's mode.
        Program().gEmbodiedFactorMode = static_cast<unsigned char>(mode);
    }
    AsCurrentVariation current(Variation);
    // Has to run before the values are worked out, because CalcECO2 adds to eiECO2value: without
    // it each further calculation would raise the total.
    inputs->ResetValues();
    windows->ClearTotals();
    // Sets every material row back to zero first, so amounts that SumEmbodiedInputMaterials added
    // to the rows are not counted here and again with the inputs below.
    CalcEmbodiedMaterialTotals(Variation, *materials, mode);
    // Summed in double so that many small amounts are not lost to float rounding; only the result
    // is narrowed.
    double sum = 0;
    for (TBunObject* item : *materials) {
        const auto* row = static_cast<const TEmbodied*>(item);
        if (row->InUse) sum += row->CO2;
    }
    // Window inputs have no CalcECO2 of their own and the base one adds nothing, so their value
    // has to be in place before the loop below adds it to the sum.
    Variation.Zones->UpdateEmbodiedWindows(*inputs, *windows);
    for (TBunObject* item : *inputs) {
        auto* input = static_cast<TEmbodiedInput*>(item);
        // An input whose kind lies outside the known range, such as eitNone, is neither valued nor
        // counted.
        if (input->eiElement < eitFoundationSubfloor || input->eiElement > eitOther) continue;
        input->CalcECO2(mode);
        sum += input->eiECO2value;
    }
    return static_cast<float>(sum);
}

void CalcEmbodiedInputs(TDesignVariation& Variation) {
    TEmbodiedInputs* inputs = EmbodiedInputsOf(Variation);
    // Without a list nothing is built and the factor mode stays as it is.
    if (!inputs) return;
    AsCurrentVariation current(Variation);
    // The materials are valued by the construction areas in use; a building edited since they were
    // last worked out (and without a slab, whose builder works them out too) would otherwise be
    // valued as it was.
    Variation.CalcConstructionAreas();
    // Subfloors go before slabs because both set the kind the page shows: the slab builder gives
    // way when the kind is already that of a subfloor.
    CalcEmbodiedSubfloors(Variation, true);
    CalcEmbodiedSlabsOnGround(Variation, true);
    CalcEmbodiedRoofFraming(Variation, true);
    CalcEmbodiedFloorFraming(Variation, true);
    CalcEmbodiedWallFraming(Variation, true);
    CalcEmbodiedInternalDoors(Variation, true);
    CalcEmbodiedStaircases(Variation, true);
    CalcEmbodiedWindows(Variation, true);
    // Covers a building with neither subfloor nor slab, or one whose removal emptied the list for
    // a moment; the page then opens on the first input.
    if (Variation.EmbodiedInputKind == eitNone && inputs->GetCount() > 0) SetKind(Variation, inputs->GetInput(0)->eiElement);
    // Set before the total, which reads the mode. The result of that call is dropped because it is
    // made for the values it leaves in the rows and inputs.
    Program().gEmbodiedFactorMode = 0;
    CalcEmbodiedTotal(Variation);
}

// ---- Builders ----

void CalcEmbodiedSubfloors(TDesignVariation& Variation, bool Automatic) {
    TEmbodiedInputs& inputs = RequireInputs(Variation);
    AsCurrentVariation current(Variation);
    // Only the automatic run removes inputs. A request for a manual input goes on and makes one
    // even where the building has no subfloor.
    if (Variation.Zones->CountSubfloors() == 0 && Automatic) {
        RemoveAutomatic(Variation, "Subfloor");
        return;
    }
    Variation.CalcFloorAreas();
    // Read before an input is found or made: it is the setting of the subfloor input already in
    // the list, or true when there is none.
    const bool heavy = SubfloorHeavyWall(Variation);
    std::unique_ptr<TEmbodiedInputSubfloor> made;
    TEmbodiedInputSubfloor& in = *InputToFill(inputs, "Subfloor", Automatic, made);
    // Starting values go to a new input only, so the materials, spacing and sections the assessor
    // chose survive the next take-off. Everything after this block is refreshed from the building
    // each time.
    if (made) {
        in.eisfMaterial = emsConcrete;
        in.eisfSpacing = kStumpSpacing;
        in.eisfCrossarea = gEmbodiedStumpCrossareas[emsConcrete];
        in.eisfMaterialPad = emfConcrete;
        in.eisfVolumePad = kPadVolume;
        in.eisfMaterialStrip = emfConcrete;
        in.eisfCrossareaStrip = gEmbodiedStripCrossareas[emfConcrete];
    }
    in.eisfArea = Variation.Zones->SubfloorFloorArea();
    in.eisfHeight = Variation.Zones->SubfloorAverageHeight();
    // The floor is treated as a square of equal area: 144 m² becomes 12 m by 12 m. The stump
    // calculation below works on these two sides.
    in.eiLength = in.eiWidth = std::sqrt(in.eisfArea);
    CalcEmbodiedStumps(heavy, in.eiLength, in.eiWidth, in.eisfSpacing, in.eisfCrossarea, in.eisfHeight,
                       in.eisfNumStumps, in.eisfQuantity);
    // One pad under each stump, so the stumps have to be counted before the footings are worked
    // out.
    in.eisfNumStumpsPad = in.eisfNumStumps;
    in.eisfPerimeterStrip = Variation.Zones->SubfloorPerimeter();
    CalcEmbodiedFootings(in.eisfNumStumpsPad, heavy, in.eisfVolumePad, in.eisfCrossareaStrip, in.eisfPerimeterStrip,
                         in.eisfQuantityPad, in.eisfQuantityStrip);
    AppendIfMade(inputs, made);
    SetKind(Variation, eitFoundationSubfloor);
}

void CalcEmbodiedSlabsOnGround(TDesignVariation& Variation, bool Automatic) {
    TEmbodiedInputs& inputs = RequireInputs(Variation);
    AsCurrentVariation current(Variation);
    Variation.CalcFloorAreas();
    // The floor areas are brought up to date just above because this test decides whether the slab
    // input stays or goes.
    if (Variation.FloorAreaOnGround == 0 && Automatic) {
        RemoveAutomatic(Variation, "SlabOnGround");
        return;
    }
    std::unique_ptr<TEmbodiedInputSlabOnGround> made;
    TEmbodiedInputSlabOnGround& in = *InputToFill(inputs, "SlabOnGround", Automatic, made);
    if (made) {
        in.eisgEdgeMaterial = in.eisgIntMaterial = embConcrete;
        // Edge and internal beams start with the same section; each can be changed separately
        // afterwards, since this is not repeated for an existing input.
        in.eisgEdgeCrossarea = in.eisgIntCrossarea = gEmbodiedBeamCrossareas[embConcrete];
        in.eisgIntSpacing = kBeamSpacing;
    }
    in.eisgEdgePerimeter = Variation.Zones->GroundFloorPerimeter();
    Variation.CalcConstructionAreas();
    in.eisgFloorArea = Variation.FloorAreaOnGround;
    // As with the subfloor, a square of the same area stands in for the real outline: 100 m² gives
    // 10 m by 10 m. The edge beam has the perimeter taken from the zones instead.
    in.eisgFloorLength = in.eisgFloorWidth = std::sqrt(in.eisgFloorArea);
    CalcEmbodiedSlabBeams(in.eisgHasInternalBeam, in.eisgEdgeCrossarea, in.eisgFloorLength, in.eisgFloorWidth,
                          in.eisgEdgePerimeter, in.eisgIntSpacing, in.eisgIntCrossarea, in.eisgEdgeQuantity,
                          in.eisgIntLength, in.eisgIntQuantity);
    AppendIfMade(inputs, made);
    // A building with both keeps showing the subfloor.
    if (Variation.EmbodiedInputKind != eitFoundationSubfloor) SetKind(Variation, eitFoundationSlabOnground);
}

void CalcEmbodiedRoofFraming(TDesignVariation& Variation, bool Automatic) {
    TEmbodiedInputs& inputs = RequireInputs(Variation);
    AsCurrentVariation current(Variation);
    // A building that has lost its roof space loses the automatic roof framing too, whereas manual
    // roof framing stays.
    if (Variation.Zones->CountRoofspaces() == 0 && Automatic) {
        RemoveAutomatic(Variation, "Roof Framing");
        return;
    }
    std::unique_ptr<TEmbodiedInputFraming> made;
    TEmbodiedInputFraming& in = *FramingToFill(inputs, "Roof Framing", eitRoofFraming, Automatic, made);
    in.eifrArea = RoofFramingArea(Variation);
    // Looked up again at each run, so it follows a change of the input's material; a volume
    // entered by hand would be replaced.
    in.eifrVolumePerUnitArea = Volume(gRoofFramingVolumes, in.eifrMaterial);
    CalcRoofFramingQuantity(in.eifrArea, static_cast<float>(in.eifrMaterialUsed), in.eifrVolumePerUnitArea,
                            in.eifrQuantity);
    AppendIfMade(inputs, made);
}

void CalcEmbodiedFloorFraming(TDesignVariation& Variation, bool Automatic) {
    TEmbodiedInputs& inputs = RequireInputs(Variation);
    AsCurrentVariation current(Variation);
    const int levels = FloorLevelCount(Variation);
    // Remembers which inputs this call made. The pointers stay usable after the move into the
    // list, as only ownership changes hands and not the object.
    std::vector<TEmbodiedInputFramingFloor*> created;
    const auto create = [&](int level) {
        auto input = NewFloorFraming(inputs, Automatic, level);
        created.push_back(input.get());
        inputs.AddInput(std::move(input));
    };
    // For a manual request, or when there is no floor framing yet, each level gets an input of its
    // own.
    if (!Automatic || !inputs.getByBoName("Floor Framing")) {
        for (int level = 1; level <= levels; ++level) create(level);
    } else {
        // Inputs for levels the building no longer has are removed. Going from three levels to two
        // deletes the one for level 3 and returns 2, so nothing is created below.
        const int count = DeleteAutomaticDownTo(
            inputs, "Floor Framing", CountAutomatic(inputs, "Floor Framing"), levels, [&](const TEmbodiedInput& input) {
                const auto* floor = dynamic_cast<const TEmbodiedInputFramingFloor*>(&input);
                return floor && floor->eiffFloorLevel > levels;
            });
        // Takes the remaining automatic inputs to stand for levels 1 to count. Going from one
        // level to three leaves count at 1 and creates levels 2 and 3.
        for (int level = count + 1; level <= levels; ++level) create(level);
    }
    for (TBunObject* item : inputs) {
        auto* floor = dynamic_cast<TEmbodiedInputFramingFloor*>(item);
        if (!floor || !IsFloorFraming(*floor)) continue;
        const bool wasCreated = std::find(created.begin(), created.end(), floor) != created.end();
        // Manual inputs from earlier calls are left as the assessor set them; a manual one made
        // just now still needs its first figures, which is why created is consulted.
        if (floor->eiIsAuto || wasCreated) ComputeFloorFraming(Variation, *floor);
    }
}

void CalcEmbodiedWallFraming(TDesignVariation& Variation, bool Automatic) {
    TEmbodiedInputs& inputs = RequireInputs(Variation);
    AsCurrentVariation current(Variation);
    // Unlike the roof, there is no case that removes the input, even with an area of 0.
    // CalcEmbodiedTotal relies on this: the list is never empty after a full take-off, so the two
    // functions do not call each other endlessly.
    std::unique_ptr<TEmbodiedInputFraming> made;
    TEmbodiedInputFraming& in = *FramingToFill(inputs, "Wall Framing", eitWallFraming, Automatic, made);
    in.eifrArea = WallFramingArea(Variation);
    in.eifrVolumePerUnitArea = Volume(gWallFramingVolumes, in.eifrMaterial);
    CalcWallFramingQuantity(in.eifrArea, static_cast<float>(in.eifrMaterialUsed), in.eifrVolumePerUnitArea,
                            in.eifrQuantity);
    AppendIfMade(inputs, made);
}

void CalcEmbodiedInternalDoors(TDesignVariation& Variation, bool Automatic) {
    TEmbodiedInputs& inputs = RequireInputs(Variation);
    // A new input starts hollow with the program's hollow-door sizes (its defaults).
    std::unique_ptr<TEmbodiedInputDoorInt> made;
    TEmbodiedInputDoorInt& in = *InputToFill(inputs, "Door Internal", Automatic, made);
    // One door is counted for each habitable zone. The leaf's material and sizes come from the
    // input, so a changed door is kept and only its number follows the building.
    in.eidoNumDoors = InternalDoorCount(Variation);
    CalcEmbodiedDoorVolumes(in.eidoNumDoors, in.eidoMaterial == emdoTimberSolid, in.eidoHeight, in.eiWidth,
                            in.eiThickness, in.eidoVolume, in.eidoQuantity, in.eidoHardwoodVolume,
                            in.eidoSoftboardVolume, in.eidoCardboardVolume);
    AppendIfMade(inputs, made);
}

void CalcEmbodiedStaircases(TDesignVariation& Variation, bool Automatic) {
    TEmbodiedInputs& inputs = RequireInputs(Variation);
    AsCurrentVariation current(Variation);
    const int levels = FloorLevelCount(Variation);
    // Without levels the staircases are left alone. It also means that the wanted number further
    // down cannot fall below 0.
    if (levels == 0 && Automatic) return;
    if (!Automatic || !inputs.getByBoName("Staircase")) {
        if (levels >= 2) inputs.AddInput(NewStaircase(Variation, inputs, Automatic));
        return;
    }
    // One staircase between each pair of adjacent levels.
    const int wanted = levels - 1;
    // Any staircase may go, so the surplus is taken from the end and the earliest ones keep their
    // settings. Three automatic staircases in a building now of three levels come down to two.
    int count = DeleteAutomaticDownTo(inputs, "Staircase", CountAutomatic(inputs, "Staircase"), wanted,
                                      [](const TEmbodiedInput&) { return true; });
    for (; count < wanted; ++count) inputs.AddInput(NewStaircase(Variation, inputs, true));
    // Goes by class and name without asking for the automatic flag, so manual staircases are
    // worked out again as well, from the sizes they hold.
    for (TBunObject* item : inputs)
        if (auto* s = dynamic_cast<TEmbodiedInputStaircase*>(item); s && IsStaircase(*s)) ComputeStaircase(*s);
}

void CalcEmbodiedWindows(TDesignVariation& Variation, bool Automatic) {
    TEmbodiedInputs& inputs = RequireInputs(Variation);
    AsCurrentVariation current(Variation);
    // A variation without levels keeps the window inputs it has.
    if (FloorLevelCount(Variation) == 0 && Automatic) return;
    const std::vector<int> codes = ListWindowConstructions(Variation);
    const auto listed = [&](int code) { return std::find(codes.begin(), codes.end(), code) != codes.end(); };
    // Each construction in use gets one input, however many windows share it, because the codes
    // come without duplicates.
    if (!Automatic || !inputs.getByBoName("Window")) {
        for (int code : codes) inputs.AddInput(NewWindow(Variation, inputs, Automatic, code));
        return;
    }
    int windows = 0;
    for (TBunObject* item : inputs)
        if (IsWindow(*static_cast<const TEmbodiedInput*>(item))) ++windows;
    // Deleting starts only when there are more window inputs, manual ones included, than
    // constructions. It then takes those whose construction no window uses any more, from the end
    // so that the indexes still to visit stay valid.
    if (static_cast<int>(codes.size()) < windows) {
        for (int i = inputs.GetCount() - 1; i >= 0; --i) {
            const auto* w = dynamic_cast<const TEmbodiedInputWindow*>(inputs.GetInput(i));
            if (w && IsWindow(*w) && !listed(w->eiwiConstruction)) inputs.Delete(i);
        }
    }
    // Adds an input for each construction that has none yet; those present keep their frame,
    // glazing and panes. The search through the list is finished before anything is appended, so
    // the list does not grow under the loop reading it.
    for (int code : codes) {
        bool has = false;
        for (TBunObject* item : inputs) {
            const auto* w = dynamic_cast<const TEmbodiedInputWindow*>(item);
            if (w && IsWindow(*w) && w->eiwiConstruction == code) has = true;
        }
        if (!has) inputs.AddInput(NewWindow(Variation, inputs, true, code));
    }
}

// ---- Construction take-off and the Summary ----

void CalcEmbodiedMaterialTotals(TDesignVariation& Variation, TEmbodieds& Materials, int FactorMode) {
    BusyWhile busy;
    for (TBunObject* item : Materials) {
        auto* row = static_cast<TEmbodied*>(item);
        // Cleared before the library is asked for, so that without a library the rows read zero
        // instead of keeping old figures.
        row->Quantity = 0;
        row->CO2 = 0;
        row->InUse = false;
    }
    const TMaterials* library = MaterialLibrary();
    if (!library) return;
    // Window constructions are not among these types, since windows are valued per m² through the
    // window table; taking their layers here would count them twice.
    for (TConstructionType type : {ctExternalWall, ctDoor, ctFloorCeiling, ctInternalWall, ctRoof, ctSkylight, ctRoofWindow}) {
        const TConstructions& list = *Variation.Constructions(type);
        if (list.GetCount() == 0 || !list.AnyInUse()) continue;
        for (TBunObject* item : list) {
            const auto& c = *static_cast<const TConstruction*>(item);
            // Written as a negation so that an area that is not a number is skipped along with 0
            // and negative ones.
            if (!(c.coAreaInUse > 0)) continue;
            const int layers = std::min(c.coNumLayers, MaxConstructionLayers);
            for (int n = 1; n <= layers; ++n) {
                const TMaterial* material = library->getByMtIndex(c.LayerMaterialNumber(n));
                if (!material) continue;
                // The layer's number leads to a library material, and that material's name to the
                // row. A name without a row adds nothing to the total.
                TEmbodied* row = Materials.Find(material->boName);
                if (!row) continue;
                row->InUse = true;
                // Millimetres to metres, times the area: a layer of 110 mm over 50 m² adds 5.5 m³.
                // A material used in several layers or constructions gathers them all in one row.
                row->Quantity += static_cast<float>(LayerThicknessValue(c, n)) / 1000.0f * c.coAreaInUse;
                // Assigned, not added, because the quantity is already the running sum. With a
                // factor of 10, 2 m³ followed by 3 m³ ends at 50; adding each time would give 20
                // plus 50.
                row->CO2 = row->Quantity * row->FactorForMode(FactorMode);
            }
        }
    }
}

void SumEmbodiedInputMaterials(TDesignVariation& Variation, TEmbodieds& Materials, TEmbodiedWindowDatas& WindowDatas,
                               TEmbodiedInputs& Inputs) {
    (void)Variation;
    const int mode = Program().gEmbodiedFactorMode;
    // Only the window rows are cleared. The material rows keep their construction amounts and the
    // inputs are added on top, so a second call needs CalcEmbodiedMaterialTotals in between or the
    // inputs count twice.
    WindowDatas.ClearTotals();
    for (TBunObject* item : Inputs) {
        const auto* input = static_cast<const TEmbodiedInput*>(item);
        if (const auto* window = dynamic_cast<const TEmbodiedInputWindow*>(input)) {
            // A code of -1 means that no window-data row was assigned, so there is no row to add
            // to.
            if (window->WindowDataCode == -1) continue;
            if (TEmbodiedWindowData* row = WindowDatas.getByBoCode(window->WindowDataCode)) {
                row->InUse = true;
                row->TotalArea += window->WindowArea;
                // Takes the value from the last calculation of the total, which therefore has to
                // precede the Summary.
                row->TotalCO2 += window->eiECO2value;
            }
            continue;
        }
        for (const EmbodiedAttribution& part : input->Attribution()) {
            if (part.Material.empty()) continue;
            TEmbodied* row = Materials.Find(part.Material);
            if (!row) continue;
            row->InUse = true;
            row->Quantity += part.Quantity;
            // Added, unlike in the construction take-off, because the row may already hold CO2
            // from layers: 50 kg there and 2 m³ here at a factor of 10 make 70 kg.
            row->CO2 += part.Quantity * row->FactorForMode(mode);
        }
    }
}

// ---- Helpers ----

int FloorLevelCount(TDesignVariation& Variation) { return static_cast<int>(LevelStarts(Variation).size()); }

float FloorLevelFramingArea(TDesignVariation& Variation, int Level) {
    AsCurrentVariation current(Variation);
    Variation.CalcFloorAreas();
    // Level 0, which LevelOf gives for floors below the lowest start, is turned away here too.
    if (Level < 1 || Level > kMaxFloorLevels) return 0;
    const std::vector<int> starts = LevelStarts(Variation);
    const EmbodiedDefaults& sets = Program().Embodied;
    const TConstructions& floors = *Variation.FloorCeilingConstructions();
    double area = 0;
    for (TBunObject* item : *Variation.Zones) {
        const auto& zone = *static_cast<const TZone*>(item);
        // Levels are compared by the range they cover, so zones whose floors differ by a small
        // step are added to the same level.
        if (IsRoofOrSubfloor(zone) || LevelOf(starts, zone.znFloorHeight) != Level) continue;
        for (TBunObject* e : *Variation.FloorCeilings) {
            const auto& element = *static_cast<const TElmFloorCeiling*>(e);
            if (!element.IsFloorOf(zone.boCode)) continue;
            const TConstruction* c = floors.getByBoCode(element.elConstruction, false);
            if (!c) continue;
            bool heavy = false;
            // One layer from the set is enough to leave out the whole floor, and the search stops
            // there. A floor of boards over such a layer therefore adds none of its area.
            for (int n = 1; n <= std::min(c->coNumLayers, MaxConstructionLayers) && !heavy; ++n)
                heavy = EmbodiedDefaults::InSet(sets.MaterialSet2, c->LayerMaterialNumber(n));
            if (!heavy) area += element.GetelArea();
        }
    }
    return static_cast<float>(area);
}

float RoofFramingArea(TDesignVariation& Variation) {
    AsCurrentVariation current(Variation);
    return Variation.Zones->EavesArea() + Variation.RoofFramedArea();
}

float WallFramingArea(TDesignVariation& Variation) {
    AsCurrentVariation current(Variation);
    // External and internal walls share one input, so their framed areas are added together before
    // the volume per m² is applied.
    return Variation.Zones->ExternalWallFramedArea(*Variation.ExternalWallConstructions()) +
           static_cast<float>(Variation.InternalWalls->FramedArea(*Variation.InternalWallConstructions()));
}

int InternalDoorCount(const TDesignVariation& Variation) { return Variation.Zones->CountHabitable(); }

float ZoneCeilingHeight(const TDesignVariation& Variation, int ZoneCode) {
    const TZone* zone = Variation.Zones->getByBoCode(ZoneCode, false);
    // An unknown zone gives 0, so the caller need not test for one.
    return zone ? zone->znCeilingHeight : 0.0f;
}

bool SubfloorHeavyWall(const TDesignVariation& Variation) {
    const TEmbodiedInputs* inputs = EmbodiedInputsOf(Variation);
    const auto* first = inputs ? FirstNamed<const TEmbodiedInputSubfloor>(*inputs, "Subfloor") : nullptr;
    // The first subfloor input decides for the whole variation; with no list or no such input the
    // wall counts as heavy, like the default of a new input.
    return first ? first->eisfHeavyWallConstruction : true;
}

std::vector<int> ListWindowConstructions(const TDesignVariation& Variation) {
    // Sorted as texts: "100" comes before "99".
    std::map<std::string, int> byText;
    for (TBunObject* z : *Variation.Zones)
        for (TBunObject* w : *static_cast<const TZone*>(z)->ExternalWalls)
            for (TBunObject* window : *static_cast<const TElmExternalWall*>(w)->Windows) {
                const int code = static_cast<const TElement*>(window)->elConstruction;
                // A code already present is not entered again, so windows sharing a construction
                // yield one entry.
                byText.emplace(std::to_string(code), code);
            }
    std::vector<int> codes;
    for (const auto& [text, code] : byText) codes.push_back(code);
    return codes;
}

TEmbodiedWindowFrameMaterialTypes WindowFrameMaterial(const std::string& ConstructionName) {
    // Only the first 20 characters count, and the trim drops padding after them so that the last
    // letter can be read. "Single Clear W" ends in W and gives a timber frame; a W in position 21
    // or later has no effect.
    const std::string name = Trim(ConstructionName.substr(0, std::min<std::size_t>(ConstructionName.size(), 20)));
    // Has to be tested before back is called, which is undefined on an empty text.
    if (name.empty()) return emwfAluminium;
    switch (name.back()) {
        case 'W': return emwfTimber;
        case 'I': return emwfAluminiumSkinned;
        default: return emwfAluminium;
    }
}

int WindowPaneCount(const TDesignVariation& Variation, int ConstructionCode) {
    const TConstruction* c = Variation.WindowConstructions()->getByBoCode(ConstructionCode, false);
    // An unknown construction is taken as single glazed.
    if (!c) return 1;
    if (c->coNumLayers == 1) return c->LayerMaterialNumber(1) == kGlass ? 1 : 0;
    // Only glass layers count: glass, air gap, glass gives 2 panes, not 3.
    int panes = 0;
    for (int n = 1; n <= std::min(c->coNumLayers, MaxConstructionLayers); ++n)
        if (c->LayerMaterialNumber(n) == kGlass) ++panes;
    return panes;
}

}  // namespace zor
