#pragma once
// The two opaque construction kinds: one-sided external constructions (external walls, doors,
// roofs) and two-sided dividing constructions (floors, ceilings, internal walls), with their lists.
#include <memory>
#include <string>

#include "constructions/construction.h"
#include "constructions/constructionlist.h"

namespace zor {

class TCnsExternal : public TConstruction {
    ZOR_CLASS(TCnsExternal, TConstruction)
public:
    int ecAbsorptanceExternal = 0;  // %
    int ecColourExternal = 0;
    int ecAbsorptanceInternal = 0;  // %
    int ecColourInternal = 0;
    float ecEmissivity = 0;

    void InitObject() override;
    void WriteToStream(MemoryStream& Stream, bool Deep) override;
    void SplitAirGap() override;
    void WriteConstructionData(bool Reversed) override;
};

class TCnsDividing : public TConstruction {
    ZOR_CLASS(TCnsDividing, TConstruction)
public:
    int ecAbsorptanceFirst = 0;  // face of layer 1 (the upper face of a floor/ceiling), %
    int ecColourFirst = 0;
    int ecAbsorptanceLast = 0;   // face of the last layer, %
    int ecColourLast = 0;

    void InitObject() override;
    void WriteToStream(MemoryStream& Stream, bool Deep) override;
    void ReadFromStream(MemoryStream& Stream, bool Deep) override;
    void SplitAirGap() override;
    void WriteConstructionData(bool Reversed) override;
};

class TCnsExternals : public TConstructions {
    ZOR_CLASS(TCnsExternals, TConstructions)
public:
    std::unique_ptr<TBunObject> NewItem(bool AInit) override { return TCnsExternal::make(this, AInit); }
    TCnsExternal* GetExternal(int index) const { return ItemAs<TCnsExternal>(index); }
    // With Complain, a miss shows the internal-error message; nullptr when not found.
    TCnsExternal* getBOByBoCode(int Code, bool Complain) const;
    // A new generated construction of that name, appended.
    TCnsExternal* AddGenerated(const std::string& Name);
};

class TCnsDividings : public TConstructions {
    ZOR_CLASS(TCnsDividings, TConstructions)
public:
    std::unique_ptr<TBunObject> NewItem(bool AInit) override { return TCnsDividing::make(this, AInit); }
    TCnsDividing* GetDividing(int index) const { return ItemAs<TCnsDividing>(index); }
    TCnsDividing* getBOByBoCode(int Code, bool Complain) const;
    TCnsDividing* AddGenerated(const std::string& Name);
    // A generated construction of three layer words: surface marker, Material, surface marker, all
    // of 0 mm (the shared roof-space and subfloor constructions of a calculation).
    TCnsDividing* AddGapConstruction(const std::string& Name, int Material);
};

}  // namespace zor
