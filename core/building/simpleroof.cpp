// A zone's simple roof: the roof planes and gable or side walls of a hip, gable or single-slope
// roof over a rectangle, generated from its length, width, pitch and azimuth.
#include <cmath>
#include <string>
#include <vector>

#include "building/designvariation.h"
#include "platform/toolkit.h"
#include "platform/userinterface.h"

namespace zor {

namespace {

void ShowInformation(const std::string& Message) { UI().MessageDlg("", Message, MsgDlgType::Information, mbOK); }

// The construction a generated element gets: 0 from an empty list, the only one of a list of one,
// -1 (the user must choose) from a longer list.
int OnlyConstruction(const TConstructions& List) {
    if (List.GetCount() == 0) return 0;
    if (List.GetCount() == 1) return List.GetItem(0)->boCode;
    return -1;
}

// Azimuth of position i (0..3) of a shape whose position 0 faces Azimuth.
int PositionAzimuth(int Azimuth, int i) { return static_cast<int>(std::trunc(NormalizeAngle360(Azimuth + 90.0 * i))); }

void AddRoofPlane(TZone& Zone, int Construction, int Azimuth, int i, double Length, double Area) {
    TElmRoof* roof = Zone.Roofs->AddNew();
    roof->SetexAzimuth(PositionAzimuth(Azimuth, i));
    roof->elConstruction = Construction;
    roof->exPitch = Zone.znSimproofPitch;
    roof->roIsSimpleRoof = true;
    roof->SetelLength(static_cast<float>(Length));
    roof->SetelHeight(static_cast<float>(Area / Length));
    roof->elArea = static_cast<float>(Area);
}

void AddWall(TZone& Zone, int Construction, int Azimuth, int i, double Length, double Height) {
    TElmExternalWall* wall = Zone.ExternalWalls->AddNew();
    wall->SetexAzimuth(PositionAzimuth(Azimuth, i));
    wall->elConstruction = Construction;
    wall->ewIsSimpleRoof = true;
    wall->SetelLength(static_cast<float>(Length));
    wall->SetelHeight(static_cast<float>(Height));
}

// What the zone's simple-roof description still lacks; empty when a roof can be generated.
std::vector<std::string> MissingInputs(const TZone& Zone) {
    std::vector<std::string> missing;
    // -9999 (not entered) is among the values that are not positive.
    if (!(Zone.znSimproofLength > 0)) missing.push_back("a length greater than 0 m");
    if (!(Zone.znSimproofWidth > 0)) missing.push_back("a width greater than 0 m");
    if (Zone.znSimproofPitch < 1 || Zone.znSimproofPitch > 89) missing.push_back("a pitch between 1 and 89 degrees");
    return missing;
}

}  // namespace

void TDesignVariation::GenerateSimpleRoof(TZone& Zone) {
    const TSimpleRoofTypes type = Zone.znSimproofRoofType;
    const bool shaped = type == srtGable || type == srtHip || type == srtSingleSlope;
    // A roof from missing or impossible dimensions would replace the zone's real planes by negative
    // or infinite ones; the user's roofs and walls stay until the description is complete.
    if (shaped) {
        const std::vector<std::string> missing = MissingInputs(Zone);
        if (!missing.empty()) {
            std::string text;
            for (std::size_t i = 0; i < missing.size(); ++i)
                text += (i == 0 ? "" : i + 1 == missing.size() ? " and " : ", ") + missing[i];
            ShowInformation("The simple roof of " + Zone.boName + " cannot be generated.\rPlease enter " + text + ".");
            return;
        }
    }

    for (int i = Zone.Roofs->GetCount() - 1; i >= 0; --i) Zone.Roofs->Delete(i);
    for (int i = Zone.ExternalWalls->GetCount() - 1; i >= 0; --i) Zone.ExternalWalls->Delete(i);

    const double L = std::max(Zone.znSimproofWidth, Zone.znSimproofLength);
    const double W = std::min(Zone.znSimproofWidth, Zone.znSimproofLength);
    const double P = DegToRadWrapped(Zone.znSimproofPitch);
    const int a = Zone.znSimproofAzimuth;
    const int roofConstruction = OnlyConstruction(*RoofConstructions());
    const int wallConstruction = OnlyConstruction(*ExternalWallConstructions());

    switch (type) {
        case srtGable: AddGableRoof(Zone, roofConstruction, a, P, L, W, wallConstruction); break;
        case srtHip: AddHipRoof(Zone, roofConstruction, a, P, L, W); break;
        case srtSingleSlope: AddSingleSlopeRoof(Zone, roofConstruction, a, P, L, W, wallConstruction); break;
        default: break;
    }

    if (type == srtGable || type == srtSingleSlope) {
        if (roofConstruction == -1 && wallConstruction == -1)
            ShowInformation(
                "Multiple constructions available for Roof and/or External Wall.\rPlease go to Elements page for "
                "each and pick correct one.");
        else if (roofConstruction == -1)
            ShowInformation(
                "Multiple constructions available for Roof.\rPlease go to Elements page for Roof and pick correct "
                "one.");
        else if (wallConstruction == -1)
            ShowInformation(
                "Multiple constructions available for External Wall.\rPlease go to Elements page for External Wall "
                "and pick correct one.");
    } else if (type == srtHip && roofConstruction == -1) {
        ShowInformation(
            "Multiple constructions available for Roof.\rPlease go to Elements page for Roof and pick correct one.");
    }
}

void TDesignVariation::AddGableRoof(TZone& Zone, int RoofConstruction, int Azimuth, double Pitch, double Length,
                                    double Width, int WallConstruction) {
    const double t = std::tan(Pitch), c = std::cos(Pitch);
    for (int i = 0; i < 4; ++i) {
        if (i % 2 == 0)
            AddRoofPlane(Zone, RoofConstruction, Azimuth, i, Length, Width * Length / (2 * c));
        else
            AddWall(Zone, WallConstruction, Azimuth, i, Width, Width * t / 4);
    }
    Zone.znVolume = static_cast<float>(t * Width * Width * Length / 4);
}

void TDesignVariation::AddHipRoof(TZone& Zone, int RoofConstruction, int Azimuth, double Pitch, double Length,
                                  double Width) {
    const double t = std::tan(Pitch), c = std::cos(Pitch);
    for (int i = 0; i < 4; ++i) {
        if (i % 2 == 0)
            AddRoofPlane(Zone, RoofConstruction, Azimuth, i, Length, Width * (2 * Length - Width) / (4 * c));
        else
            AddRoofPlane(Zone, RoofConstruction, Azimuth, i, Width, Width * Width / (4 * c));
    }
    Zone.znVolume = static_cast<float>(t * Width * Width * (3 * Length - Width) / 12);
}

void TDesignVariation::AddSingleSlopeRoof(TZone& Zone, int RoofConstruction, int Azimuth, double Pitch, double Length,
                                          double Width, int WallConstruction) {
    const double t = std::tan(Pitch), c = std::cos(Pitch);
    AddRoofPlane(Zone, RoofConstruction, Azimuth, 0, Length, Width * Length / c);
    AddWall(Zone, WallConstruction, Azimuth, 1, Width, Width * t / 2);
    AddWall(Zone, WallConstruction, Azimuth, 2, Length, Width * t);
    AddWall(Zone, WallConstruction, Azimuth, 3, Width, Width * t / 2);
    Zone.znVolume = static_cast<float>(t * Width * Width * Length / 2);
}

}  // namespace zor
