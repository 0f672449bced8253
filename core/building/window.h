#pragma once
// Windows: the glazed openings of an external wall, owned by the wall's window list. A window's
// width is elLength, its height elHeight; its area their product.
#include <array>
#include <map>
#include <memory>
#include <string>

#include "building/element.h"
#include "building/modulehooks.h"
#include "building/windowtype.h"

namespace zor {

class TDesignVariation;

enum TOutdoorCovering {
    ocNone,
    ocRollerShutters,
    ocCanvasAwningClosed,
    ocCanvasAwningVented,
    ocMiniatureLouvres,
    ocOutdoorVenetians,
    oc40ShadeCloth,
    oc60ShadeCloth
};
enum TIndoorCovering {
    icNone,
    icOpenWeave,
    icClosedWeave,
    icHeavyDrapesOnly,
    icCurtainsPelmets,
    icHeavyDrapesPelmets,
    icHollandBlinds,
    icVenetianBlinds
};
enum TGapSize { gsSmall, gsMedium, gsLarge };

// Display names by value.
extern const std::array<const char*, 8> gOutdoorCoveringNames;
extern const std::array<const char*, 8> gIndoorCoveringNames;
extern const std::array<const char*, 3> gWindowGapSizeNames;

class TElmWindow : public TElmExternalElement {
    ZOR_CLASS(TElmWindow, TElmExternalElement)
public:
    TOutdoorCovering wiOutdoorCovering = ocNone;
    TIndoorCovering wiIndoorCovering = icNone;
    float wiHeadHeight = 0;        // m above the floor
    float wiHorizontalOffset = 0;  // m from the left end of the wall
    int wiOpenableType = -1;       // -1 not set
    int wiOpenablePercent = 0;
    bool wiWeatherStripped = false;
    std::string wiName;
    int wiParentWall = -1;  // boCode of the wall; -1 none
    TGapSize wiGapSize = gsMedium;
    TWindowType wiWindowType = wtAwning;
    bool wiInsectScreen = false;

    // The element defaults, the head height of the project defaults again, Holland blinds.
    void InitObject() override;
    // Copies coverings, head height, offset, openable percent and window type into another window;
    // any other target is ComponentError.
    void AssignTo(TBunObject& Target) const;
    void WriteToStream(MemoryStream& Stream, bool Deep) override;
    // A version-0 stream leaves the openable type unset and the window an awning; the window is of
    // the current version afterwards.
    void ReadFromStream(MemoryStream& Stream, bool Deep) override;

    // A value outside the enumeration (an imported one) makes the window an awning.
    void SetwiWindowType(int Value);

    float GetelArea() const override;
    // The parent wall's azimuth; -9999 when its zone or the wall is missing.
    int GetexAzimuth() const override;
    // Adds the findings of the window's data check; nothing when its zone is not found.
    void Check() const;
    // The window card: height, width, azimuth, the six shading-scheme numbers and the coverings.
    void WriteScratch() override;
    // Parent wall, window type, openable percent, code, weather stripping and insect screens.
    void WriteScratch2() override;

protected:
    void AfterCreate(bool init) override;
    bool KeepsStoredArea() const override { return false; }
};

// Old construction code to new; a new code of 0 leaves the element's code as it is.
using ConstructionCodeMap = std::map<int, int>;

// The windows of one wall.
class TElmWindows : public TElements {
    ZOR_CLASS(TElmWindows, TElements)
public:
    int ParentCode = -1;  // boCode of the wall

    std::unique_ptr<TBunObject> NewItem(bool AInit) override { return TElmWindow::make(this, AInit); }
    TElmWindow* GetItem(int Index) const { return ItemAs<TElmWindow>(Index); }
    // Constructions are looked up among the variation's window constructions.
    void UseConstructionsOf(const TDesignVariation& Variation);
    void CheckAll() const;
    // Every window whose construction code is in Map with a new code other than 0 takes the new
    // code.
    void RemapConstructions(const ConstructionCodeMap& Map);

protected:
    void AfterCreate(bool init) override;
    void Adopt(TElement& Element) override;
};

// The embodied-CO2 inputs of a design variation as the window take-off reads and writes them.
class EmbodiedWindowInputs {
public:
    virtual ~EmbodiedWindowInputs() = default;
    virtual int Count() const = 0;
    virtual EmbodiedInputFields Get(int Index) const = 0;
    // Writes back the input at Index (the take-off changes ECO2value, WindowArea and
    // WindowDataCode).
    virtual void Put(int Index, const EmbodiedInputFields& Input) = 0;
};
// The rows of the embodied module's window look-up table.
class EmbodiedWindowRows {
public:
    virtual ~EmbodiedWindowRows() = default;
    virtual int Count() const = 0;
    virtual EmbodiedWindowDataFields Get(int Index) const = 0;
};
// The eiElement of a window input.
constexpr int EmbodiedWindowInputKind = 7;

// The module's own lists, read and written through the hooks the embodied module installs.
class HookedEmbodiedInputs : public EmbodiedWindowInputs {
public:
    explicit HookedEmbodiedInputs(TBunList& Inputs) : inputs_(Inputs) {}
    int Count() const override { return inputs_.GetCount(); }
    EmbodiedInputFields Get(int Index) const override;
    void Put(int Index, const EmbodiedInputFields& Input) override;

private:
    TBunList& inputs_;
};
class HookedEmbodiedWindowRows : public EmbodiedWindowRows {
public:
    explicit HookedEmbodiedWindowRows(const TBunList& Rows) : rows_(Rows) {}
    int Count() const override { return rows_.GetCount(); }
    EmbodiedWindowDataFields Get(int Index) const override;

private:
    const TBunList& rows_;
};

// Adds the windows of one wall to the window inputs: each window's area and the embodied CO2 of the
// best-matching window-data row go to the first window input of its construction.
void UpdateEmbodiedWindows(const TElmWindows& Windows, EmbodiedWindowInputs& Inputs, const EmbodiedWindowRows& Rows);
// The same over the variation's embodied inputs and window-data rows; nothing while the embodied
// module has not installed the hooks that read them.
void UpdateEmbodiedWindows(const TElmWindows& Windows, TBunList& Inputs, const TBunList& WindowDatas);

}  // namespace zor
