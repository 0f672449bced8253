#pragma once
// Roofs: the external roof surfaces of a zone, owned by the zone's roof list. Each roof owns the
// skylights and roof windows set in it. The roof list also holds what the calculation preparation
// does with roofs: moving them into the derived zones of a roof space, splitting them at an air
// gap, dropping a deleted zone's roofs, and the framed-roof take-off of the embodied-CO2 module.
#include <array>
#include <memory>

#include "building/skylight.h"
#include "building/window.h"  // ConstructionCodeMap
#include "constructions/construction.h"

namespace zor {

class TConstructions;

class TElmRoof : public TElmExternalElement {
    ZOR_CLASS(TElmRoof, TElmExternalElement)
public:
    TExposure roExposure = exFullSun;
    int roCPindex = 0;  // number of the roof's wind-pressure card
    bool roIsSimpleRoof = false;

    std::unique_ptr<TElmSkylights> Skylights;
    // One wind-pressure coefficient per wind direction, filled by the Cp card writer; not saved.
    std::array<float, 8> WindPressureCoefficients{};

    // The element defaults and a pitch of 23°.
    void InitObject() override;
    void WriteToStream(MemoryStream& Stream, bool Deep) override;
    void ReadFromStream(MemoryStream& Stream, bool Deep) override;
    void ResetToDefaults(bool Deep) override;
    // The roof and its skylights take new codes; the skylights follow the roof's.
    void RenewCodes() override;

    // Area less the skylights and the opening area, m².
    float GetroNetArea() const;
    float GetroTotalSkylightArea() const;
    // Some roof window has an opening area.
    bool HasRoofWindowOpening() const;

    // The skylight list follows the zone.
    void SetelParentZone(int Code) override;
    // The skylights turn with the roof.
    void SetexAzimuth(int Value) override;
    // Rotation, mirroring and the air-gap split after the base responses.
    void IterateAction(int Action, int& Sum, int ZoneNumber) override;
    // The roof card: area, azimuth, slope, absorptances (0.10 outside under a parasol), emissivity.
    void WriteScratch() override;
    // The roof's line in the second deck: construction, area, colours and code.
    void WriteScratch2() override;
    // The data-check findings of the roof and its skylights.
    void Check() const;
    // For a roof space modelled as separate zones: the roof stops being modelled and a derived copy
    // with the upper part of its split construction goes to zone ZoneCode.
    void Transfer(int ZoneCode);
    // Around an air gap: a derived copy with the upper part goes to zone Top; internal walls of the
    // lower part (Bottom to the roof's zone) and, when Top and Bottom differ, of the air gap (Top to
    // Bottom) go to the variation's internal walls.
    void Split(int Top, int Bottom, TSurfaceSplitMode Mode);

protected:
    void AfterCreate(bool init) override;
    void WriteExtras(MemoryStream& Stream, bool Deep) override;
    void ReadExtras(MemoryStream& Stream, bool Deep) override;
    SplitPreference SplitPartPreference() const override { return spUpperFirst; }

private:
    // The roof's construction for Transfer and Split, split in Mode when it is not yet;
    // InternalError "<Caller> called with AConstruct = nil" without one.
    TConstruction& SplitConstructionFor(const char* Caller, TSurfaceSplitMode Mode);
    // A derived copy of the roof in zone ZoneCode's roof list with the construction Part (kept
    // when none); nullptr when the zone is missing (after the zone list's complaint).
    TElmRoof* DerivedCopyIn(int ZoneCode, const TConstruction* Part);
};

class TElmRoofs : public TElements {
    ZOR_CLASS(TElmRoofs, TElements)
public:
    std::unique_ptr<TBunObject> NewItem(bool AInit) override { return TElmRoof::make(this, AInit); }
    TElmRoof* GetItem(int Index) const { return ItemAs<TElmRoof>(Index); }
    TElmRoof* AddNew();
    using TElements::getByBoCode;
    TElmRoof* getByBoCode(int Code, bool Complain) const;
    int Count() const { return GetCount(); }
    // Sum of the roofs' stored areas, m².
    float TotalArea() const;

    void CheckAll() const;
    void TransferAll(int ZoneCode);
    // Drops what belongs to a deleted zone: its roof windows and the skylights lighting it on every
    // roof of the list, and its own roofs.
    void DeleteZoneRoofs(int ZoneCode);
    // The skylights of the type (stNormal or stRoofWindow) whose construction code is in Map with a
    // new code other than 0 take the new code.
    void RemapSkylightConstructions(const ConstructionCodeMap& Map, TSkylightType Type);
    // Some skylight on some roof of the list lights the zone.
    bool LitsZone(int ZoneCode) const;
    int CountVented() const;
    // The zone's visit of skylights (kind 1), roof windows (kind 9) or both (kind 8); the deck's
    // "C Skylights" block header first on action 2.
    void IterateSkylights(int Action, int Kind, int ZoneNumber, int& Sum);
    // Net area of the framed roofs of the embodied-CO2 take-off, m².
    float FramedArea(const TConstructions& Constructions) const;

    // The "C Roofs" block: its header, then the cards of the modelled roofs.
    void WriteScratch(int Kind) override;
    // The second deck's roof block: its header, then every roof's line; nothing for an empty list.
    void WriteScratch2(int Kind) override;

protected:
    void AfterCreate(bool init) override;
};

}  // namespace zor
