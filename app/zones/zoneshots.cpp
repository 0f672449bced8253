/*
 * Builds the zone widgets in fixed states and registers each under a name with RegisterShot. The
 * infiltration shots go through frameOf, which fills a temporary zone and loads a frame from it;
 * the roof shots share simpleRoof, and the volume warning is set up in place. Each registered
 * callback makes a new widget and hands it over to its caller, so the shots share no state.
 */
#include <memory>

#include "building/zone.h"
#include "shots/shots.h"
#include "zones/infiltrationframes.h"
#include "zones/simpleroofdlg.h"
#include "zones/volumewarning.h"

namespace zor {

namespace {

// A frame as the zone detail shows it, loaded from one zone.
template <class Frame>
std::unique_ptr<QWidget> frameOf(void (*fill)(TZone&), int width, int height) {
    auto zone = TZone::make(nullptr, true);
    fill(*zone);
    auto frame = std::make_unique<Frame>();
    frame->SetFirstZone(true);
    frame->SetZone(zone.get());
    frame->LoadZone();
    // The zone dies when this function returns while the frame lives on, so the frame lets go of
    // it here. LoadZone has to run before this.
    frame->SetZone(nullptr);
    frame->resize(width, height);
    frame->show();
    return frame;
}

std::unique_ptr<QWidget> simpleRoof(TSimpleRoofTypes shape) {
    auto dialog = std::make_unique<TfrmSimpleRoofDlg>();
    dialog->SetCaption(QStringLiteral("Select simple roof type"));
    dialog->SetRoofType(shape);
    dialog->SetPitch(22);
    dialog->SetLength(21);
    dialog->SetWidth(9);
    dialog->SetAzimuth(0);
    return dialog;
}

}  // namespace

void RegisterZoneShots() {
    RegisterShot("infiltration-subfloor", [] {
        // The inner lambda captures nothing, so it converts to the plain function pointer that
        // frameOf takes; with a capture it would not compile.
        return frameOf<TfrmInfiltSubFloor>([](TZone& z) {
            z.znType = ztSubfloor;
            z.znIFsfType = infEnclosed;
            z.znAreaSubFloorVentilationOpenings = 3000;
        }, 420, 150);
    });
    RegisterShot("infiltration-roofspace", [] {
        return frameOf<TfrmInfiltRoofspace>([](TZone& z) {
            z.znType = ztRoofspace;
            z.znIFrsFoilType = infSarked;
            z.znIFrsSurfaceType = infTiles;
            z.znIFrsVentType = infStandard;
        }, 420, 150);
    });
    RegisterShot("infiltration-others", [] {
        return frameOf<TfrmInfiltOthers>([](TZone& z) {
            z.znType = ztLiving;
            z.znIFnumChimneysUnsealed = 1;
            z.znIFnumExhaustFansSealed = 2;
            z.znIFnumVentDownlights = 6;
        }, 420, 200);
    });
    RegisterShot("simple-roof-hip", [] { return simpleRoof(srtHip); });
    RegisterShot("simple-roof-gable", [] { return simpleRoof(srtGable); });
    RegisterShot("simple-roof-single-slope", [] { return simpleRoof(srtSingleSlope); });
    RegisterShot("volume-warning", [] {
        auto dialog = std::make_unique<TfrmCalculateVolumeWarning>();
        dialog->SetZoneName("Living/Kitchen");
        dialog->SetVolume(181.5f);
        dialog->SetCeilingNeighbours(2);
        dialog->SetFloorNeighbours(2);
        dialog->SetWallHeights({"2400 mm", "2700 mm", "3000 mm", "3300 mm", "3600 mm", "4200 mm"});
        // Comes after the setters, so that the values above are in place when the text is made.
        dialog->UpdateWarningText();
        return dialog;
    });
}

}  // namespace zor
