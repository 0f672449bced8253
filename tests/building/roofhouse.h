/*
 * Gives the roof tests short helpers that fill the inherited design variation dv with roof,
 * skylight and roof-window constructions, and put roofs and their skylights into a zone. The
 * constructions land in lists on dv, while roofs and skylights refer to one by an integer code, -1
 * unless a test passes another. A skylight is built from an existing roof, so the roof has to come
 * first.
 */
#pragma once
// A design variation with zones, roof, skylight and roof-window constructions, and roofs with their
// skylights, shared by the roof tests.
#include <string>

#include "building/roof.h"
#include "constructions/glazedconstruction.h"
#include "partitionhouse.h"

namespace zortest {

class RoofHouse : public PartitionHouse {
protected:
    // A roof construction with the same engine number in every usage context.
    zor::TCnsExternal* RoofConstruction(int engineNumber, int absExternal = 60, int absInternal = 40,
                                        float emissivity = 0.9f) {
        zor::TCnsExternals& list = *dv->RoofConstructions();
        auto* c = static_cast<zor::TCnsExternal*>(list.Add(list.NewItem(true)));
        c->boName = "Roof " + std::to_string(engineNumber);
        c->EngineNumber.fill(engineNumber);
        c->ecAbsorptanceExternal = absExternal;
        c->ecAbsorptanceInternal = absInternal;
        c->ecEmissivity = emissivity;
        return c;
    }
    // A skylight (Roof false) or roof-window construction.
    zor::TCnsGlazed* Glazed(bool roofWindow, int engineNumber) {
        // Both lists hold the same construction type, so the flag alone decides which kind of unit
        // the new entry serves.
        zor::TCnsGlazeds& list = roofWindow ? *dv->RoofWindowConstructions() : *dv->SkylightConstructions();
        auto* c = static_cast<zor::TCnsGlazed*>(list.Add(list.NewItem(true)));
        c->boName = (roofWindow ? "Roof window " : "Skylight ") + std::to_string(engineNumber);
        c->EngineNumber.fill(engineNumber);
        return c;
    }
    zor::TElmRoof* Roof(zor::TZone& zone, float area, int construction = -1, int azimuth = 0, int pitch = 23) {
        zor::TElmRoof* roof = zone.Roofs->AddNew();
        roof->elArea = area;
        roof->elConstruction = construction;
        roof->SetexAzimuth(azimuth);
        roof->exPitch = pitch;
        return roof;
    }
    zor::TElmSkylight* Skylight(zor::TElmRoof& roof, zor::TSkylightType type, float area, int construction = -1,
                                int zoneLit = -1) {
        zor::TElmSkylight* s = roof.Skylights->AddNew();
        s->boName = "Sky " + std::to_string(roof.Skylights->GetCount());
        s->skType = type;
        s->elArea = area;
        s->elConstruction = construction;
        s->skZoneLit = zoneLit;
        // Direction and slope are copied from the roof at this moment, so the roof's azimuth and
        // pitch must be set before the call.
        s->SetexAzimuth(roof.GetexAzimuth());
        s->exPitch = roof.exPitch;
        return s;
    }
};

}  // namespace zortest
