// The infiltration frames of the zone detail, driven through their widgets as the zone detail
// drives them: zones loaded one after another, the first with the first-zone flag, and saved back.
#include <QApplication>
#include <QRadioButton>
#include <initializer_list>

#include "platform/errors.h"
#include "zonedialogtest.h"
#include "zones/infiltrationframes.h"

using namespace zor;

namespace {

// Loads zones from a test house into the infiltration frames, works the widgets and saves back,
// then checks both what the page shows and what the zones hold. Hosted stands in for the zone
// detail: it feeds the zones to one frame in turn and counts the edits and Enter presses the frame
// reports. Where zones differ, a frame shows no value, and a save then leaves each zone its own; a
// value that is chosen or typed goes to all the zones saved. A frame also carries earlier choices
// from one load to the next, so the order of loads and edits within a test matters.
class InfiltrationFrames : public zortest::ZoneDialogTest {};

// A frame as the zone detail holds it: shown, its edits counted, its Enter counted as Apply.
template <class Frame>
struct Hosted {
    Frame frame;
    // Raised only by the frame's callbacks, so a test can tell a reported edit from a change the
    // frame makes while loading.
    int changes = 0, applies = 0;

    // The callbacks capture this, so a Hosted has to stay where it was built and must not be
    // copied or moved. The frame is shown here because Qt reports a child as visible only when its
    // window is shown too; without it the isVisible checks on the panels would fail.
    Hosted() {
        frame.SetOnChange([this] { ++changes; });
        frame.SetOnEnter([this] { ++applies; });
        frame.resize(460, 220);
        frame.show();
    }
    // For {&a, &c} the flag is true for a and false for c: the first zone starts the page anew and
    // the next ones are merged into what it shows. The flag and the zone must both be set before
    // LoadZone, which reads them from the frame.
    void Load(std::initializer_list<TZone*> zones) {
        bool first = true;
        for (TZone* zone : zones) {
            frame.SetFirstZone(first);
            frame.SetZone(zone);
            frame.LoadZone();
            first = false;
        }
    }
    // Writes the same widget state to each zone in turn. Nothing is loaded in between, so a
    // control left blank stays blank for the second zone as well.
    void Save(std::initializer_list<TZone*> zones) {
        for (TZone* zone : zones) {
            frame.SetZone(zone);
            frame.SaveZone();
        }
    }
    // The window is activated first, since a focus request in an inactive window does not make the
    // control the application's focus widget. The key goes to whichever widget then holds the
    // focus, not straight to the control, so a field that hands its focus to an inner editor is
    // tested as a user would meet it.
    void EnterIn(QWidget* control) {
        QApplication::setActiveWindow(&frame);
        control->setFocus();
        QApplication::processEvents();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
    }
};

// Sets the three stored answers directly in the model, so a test starts from known values and not
// from those the page offers a new zone.
TZone& Subfloor(zortest::ZoneGeometry& house, const char* name, TInfiltSFTypes openness, bool cavity, int vent) {
    TZone& zone = house.Zone(name, ztSubfloor);
    zone.znIFsfType = openness;
    zone.znHasWallCavity = cavity;
    zone.znAreaSubFloorVentilationOpenings = vent;
    return zone;
}

}  // namespace

TEST_F(InfiltrationFrames, ANewSubfloorZoneShowsEnclosedNoAnd6000AndSavesThem) {
    TZone& zone = house.Zone("Sub-floor", ztSubfloor);
    Hosted<TfrmInfiltSubFloor> f;
    f.Load({&zone});
    TfrmInfiltSubFloor& s = f.frame;
    EXPECT_EQ(s.cmbOpenness->currentText(), "Enclosed");
    EXPECT_TRUE(s.pnlWallCavity->isVisible());
    EXPECT_TRUE(s.btnWallCavityYes->isEnabled());
    EXPECT_FALSE(s.btnWallCavityYes->isChecked());
    EXPECT_TRUE(s.btnWallCavityNo->isChecked());
    EXPECT_TRUE(s.pnlAreaSubFloorVentOpenings->isVisible());
    EXPECT_TRUE(s.cboAreaSubfloorVentOpenings->isEnabled());
    EXPECT_EQ(s.cboAreaSubfloorVentOpenings->currentText(), "6000");
    EXPECT_EQ(f.changes, 0);  // loading is no edit

    // Saved without an edit, so the values the page offered by itself become the zone's stored
    // ones.
    f.Save({&zone});
    EXPECT_EQ(zone.znIFsfType, infEnclosed);
    EXPECT_FALSE(zone.znHasWallCavity);
    EXPECT_EQ(zone.znAreaSubFloorVentilationOpenings, 6000);
}

TEST_F(InfiltrationFrames, OpenHidesTheQuestionAndTheAreaAndKeepsTheStoredOnes) {
    // Yes and 2000 are unlike the No and 6000 offered to a new zone, so a save that wrote those
    // over the hidden answers would be noticed below.
    TZone& zone = Subfloor(house, "Sub-floor", infEnclosed, true, 2000);
    Hosted<TfrmInfiltSubFloor> f;
    f.Load({&zone});
    TfrmInfiltSubFloor& s = f.frame;
    ASSERT_TRUE(s.btnWallCavityYes->isChecked());

    Choose(s.cmbOpenness, "Open");
    EXPECT_FALSE(s.pnlWallCavity->isVisible());
    EXPECT_FALSE(s.btnWallCavityYes->isEnabled());
    // Both buttons are cleared, which stands for no answer; this is why the save below changes the
    // openness and leaves the cavity at Yes.
    EXPECT_FALSE(s.btnWallCavityYes->isChecked());
    EXPECT_FALSE(s.btnWallCavityNo->isChecked());
    EXPECT_FALSE(s.pnlAreaSubFloorVentOpenings->isVisible());
    // Only that an edit was reported is checked, not how many times, as one choice here also
    // changes the controls that depend on it.
    EXPECT_GT(f.changes, 0);

    f.Save({&zone});
    EXPECT_EQ(zone.znIFsfType, infOpen);
    EXPECT_TRUE(zone.znHasWallCavity);
    EXPECT_EQ(zone.znAreaSubFloorVentilationOpenings, 2000);
}

TEST_F(InfiltrationFrames, YesHidesTheVentAreaAndNoShowsTheLastOneChosenOnThePage) {
    TZone& zone = Subfloor(house, "Sub-floor", infEnclosed, false, 3000);
    Hosted<TfrmInfiltSubFloor> f;
    f.Load({&zone});
    TfrmInfiltSubFloor& s = f.frame;
    EXPECT_EQ(s.cboAreaSubfloorVentOpenings->currentText(), "3000");

    // 1000 differs from the 3000 loaded, so the check after Yes and No shows that the page's last
    // choice comes back and not the zone's stored area.
    Choose(s.cboAreaSubfloorVentOpenings, "1000");
    s.btnWallCavityYes->click();
    EXPECT_FALSE(s.pnlAreaSubFloorVentOpenings->isVisible());
    // The box is emptied as well as hidden, so the area has to be remembered outside the box for
    // No to bring it back.
    EXPECT_EQ(s.cboAreaSubfloorVentOpenings->currentIndex(), -1);
    s.btnWallCavityNo->click();
    EXPECT_TRUE(s.pnlAreaSubFloorVentOpenings->isVisible());
    EXPECT_TRUE(s.cboAreaSubfloorVentOpenings->isEnabled());
    EXPECT_EQ(s.cboAreaSubfloorVentOpenings->currentText(), "1000");
    f.Save({&zone});
    EXPECT_FALSE(zone.znHasWallCavity);
    EXPECT_EQ(zone.znAreaSubFloorVentilationOpenings, 1000);

    // The page remembers the choice for the next zone without an area of its own; a question
    // asked anew then starts at Yes, as the smallest area goes with a cavity.
    TZone& other = house.Zone("Other sub-floor", ztSubfloor);
    // Loaded into the same frame on purpose: the remembered 1000 lives in the frame, and a new
    // Hosted would start without it.
    f.Load({&other});
    EXPECT_EQ(s.cboAreaSubfloorVentOpenings->currentText(), "1000");
    Choose(s.cmbOpenness, "Very Open");
    Choose(s.cmbOpenness, "Enclosed");
    EXPECT_TRUE(s.btnWallCavityYes->isChecked());
}

TEST_F(InfiltrationFrames, SeveralSubfloorsShowTheOpennessTheyShareAndKeepTheirOwnOtherwise) {
    TZone& a = Subfloor(house, "A", infEnclosed, false, 6000);
    TZone& b = Subfloor(house, "B", infEnclosed, false, 6000);
    TZone& c = Subfloor(house, "C", infOpen, false, 6000);
    Hosted<TfrmInfiltSubFloor> f;
    f.Load({&a, &b});
    EXPECT_EQ(f.frame.cmbOpenness->currentText(), "Enclosed");

    // The frame still shows Enclosed from a and b. The first-zone flag on a starts the comparison
    // again, and c, being Open, then clears the box.
    f.Load({&a, &c});
    EXPECT_EQ(f.frame.cmbOpenness->currentIndex(), -1);
    // With no common openness there is nothing to decide whether the question applies, so it stays
    // hidden.
    EXPECT_FALSE(f.frame.pnlWallCavity->isVisible());
    f.Save({&a, &c});
    EXPECT_EQ(a.znIFsfType, infEnclosed);
    EXPECT_EQ(c.znIFsfType, infOpen);
}

TEST_F(InfiltrationFrames, SubfloorsWithDifferentAnswersShowNoneAndKeepTheirOwnUntilAnswered) {
    TZone& cavity = Subfloor(house, "Cavity", infEnclosed, true, 6000);
    TZone& none = Subfloor(house, "No cavity", infEnclosed, false, 2000);
    Hosted<TfrmInfiltSubFloor> f;
    TfrmInfiltSubFloor& s = f.frame;
    // The zones share Enclosed, so the question is shown, but they answer it with Yes and No, so
    // neither button is checked and the area, which depends on the answer, stays hidden.
    f.Load({&cavity, &none});
    EXPECT_TRUE(s.pnlWallCavity->isVisible());
    EXPECT_FALSE(s.btnWallCavityYes->isChecked());
    EXPECT_FALSE(s.btnWallCavityNo->isChecked());
    EXPECT_FALSE(s.pnlAreaSubFloorVentOpenings->isVisible());
    f.Save({&cavity, &none});
    EXPECT_TRUE(cavity.znHasWallCavity);
    EXPECT_FALSE(none.znHasWallCavity);
    EXPECT_EQ(none.znAreaSubFloorVentilationOpenings, 2000);

    // An answer given holds for both.
    s.btnWallCavityNo->click();
    // The area comes up filled in with the answer, so the save writes it too: the second zone goes
    // from 2000 to 6000 although nobody touched the box.
    EXPECT_EQ(s.cboAreaSubfloorVentOpenings->currentText(), "6000");
    f.Save({&cavity, &none});
    EXPECT_FALSE(cavity.znHasWallCavity);
    EXPECT_EQ(none.znAreaSubFloorVentilationOpenings, 6000);

    // A shared answer shows, and so does a shared area; areas that differ show none and stay.
    cavity.znHasWallCavity = none.znHasWallCavity = true;
    // The model was changed behind the frame's back, so only a new load brings the shared Yes to
    // the buttons.
    f.Load({&cavity, &none});
    EXPECT_TRUE(s.btnWallCavityYes->isChecked());
    cavity.znHasWallCavity = none.znHasWallCavity = false;
    // The save above left both zones at 6000, so this single change makes the areas 1000 and 6000
    // while the answer No is still shared.
    cavity.znAreaSubFloorVentilationOpenings = 1000;
    f.Load({&cavity, &none});
    EXPECT_TRUE(s.btnWallCavityNo->isChecked());
    EXPECT_TRUE(s.pnlAreaSubFloorVentOpenings->isVisible());
    EXPECT_EQ(s.cboAreaSubfloorVentOpenings->currentIndex(), -1);
    // Here the panel is visible but its box is blank, and a blank box must not overwrite either
    // area.
    f.Save({&cavity, &none});
    EXPECT_EQ(cavity.znAreaSubFloorVentilationOpenings, 1000);
    EXPECT_EQ(none.znAreaSubFloorVentilationOpenings, 6000);
}

// The two zones share the surface type and differ in sarking and openness, so one load shows both
// a merged value and blank boxes.
TEST_F(InfiltrationFrames, RoofSpacesWithDifferentSarkingShowNoneAndTakeTheOneChosen) {
    TZone& sarked = house.Zone("Sarked", ztRoofspace);
    sarked.znIFrsFoilType = infSarked;
    sarked.znIFrsSurfaceType = infTiles;
    sarked.znIFrsVentType = infStandard;
    TZone& unsarked = house.Zone("Unsarked", ztRoofspace);
    unsarked.znIFrsFoilType = infUnsarked;
    unsarked.znIFrsSurfaceType = infTiles;
    unsarked.znIFrsVentType = infVentilated;

    Hosted<TfrmInfiltRoofspace> f;
    TfrmInfiltRoofspace& r = f.frame;
    // Hosted has already shown the frame, so it is hidden again to make the visibility check below
    // prove something.
    f.frame.hide();
    f.Load({&sarked, &unsarked});
    EXPECT_TRUE(r.isVisible());  // loading shows the frame
    EXPECT_EQ(r.cmbSarkingType->currentIndex(), -1);
    EXPECT_EQ(r.cmbSurfaceType->currentText(), "Discontinuous (e.g. tiles)");
    EXPECT_EQ(r.cmbOpennessType->currentIndex(), -1);
    f.Save({&sarked, &unsarked});
    EXPECT_EQ(sarked.znIFrsFoilType, infSarked);
    EXPECT_EQ(unsarked.znIFrsVentType, infVentilated);

    Choose(r.cmbSarkingType, "Unsarked");
    // An exact count: one choice in a box with no dependent controls is one edit, and the loads
    // and the save before it added none.
    EXPECT_EQ(f.changes, 1);
    f.Save({&sarked, &unsarked});
    EXPECT_EQ(sarked.znIFrsFoilType, infUnsarked);
    EXPECT_EQ(unsarked.znIFrsFoilType, infUnsarked);
    // The openness box was still blank at this save, so only the sarking chosen reached both
    // zones.
    EXPECT_EQ(sarked.znIFrsVentType, infStandard);

    // A roof space without settings shows the choices last made on the page.
    TZone& fresh = house.Zone("Fresh", ztRoofspace);
    f.Load({&fresh});
    EXPECT_EQ(r.cmbSarkingType->currentText(), "Unsarked");
    // The tiles of the earlier zones were loaded, never chosen, so they do not carry over; of the
    // three boxes only the sarking was chosen by hand.
    EXPECT_EQ(r.cmbSurfaceType->currentText(), "Continuous (e.g. metal deck)");
    EXPECT_EQ(r.cmbOpennessType->currentText(), "Standard");
}

// Chimneys are 1 and 2, so their field is blank; exhaust fans are 2 in both, so theirs shows 2.
// Blank is kept apart from zero, since a save that read it as 0 would wipe both counts.
TEST_F(InfiltrationFrames, CountsThatDifferShowBlankAndStayUntilOneIsTyped) {
    TZone& one = house.Zone("One", ztLiving);
    one.znIFnumChimneysUnsealed = 1;
    one.znIFnumExhaustFansSealed = 2;
    TZone& two = house.Zone("Two", ztBedroom);
    two.znIFnumChimneysUnsealed = 2;
    two.znIFnumExhaustFansSealed = 2;
    Hosted<TfrmInfiltOthers> f;
    TfrmInfiltOthers& o = f.frame;
    f.Load({&one, &two});
    EXPECT_TRUE(o.spinznIFnumChimneysUnsealed->IsBlank());
    EXPECT_EQ(o.spinznIFnumExhaustFansSealed->Text(), "2");
    f.Save({&one, &two});
    EXPECT_EQ(one.znIFnumChimneysUnsealed, 1);
    EXPECT_EQ(two.znIFnumChimneysUnsealed, 2);

    Type(o.spinznIFnumChimneysUnsealed, "3");
    EXPECT_GT(f.changes, 0);
    f.Save({&one, &two});
    EXPECT_EQ(one.znIFnumChimneysUnsealed, 3);
    EXPECT_EQ(two.znIFnumChimneysUnsealed, 3);
}

// The limit is tried by both ways in: stepping by 3 stops at 1, and a typed 4 is stored as 1.
TEST_F(InfiltrationFrames, TheUnfluedGasHeaterCountStopsAtOne) {
    TZone& zone = house.Zone("Living", ztLiving);
    Hosted<TfrmInfiltOthers> f;
    f.Load({&zone});
    TSpinField* heaters = f.frame.spinznIFnumUnfluedGasHeaters;
    heaters->stepBy(3);
    EXPECT_EQ(heaters->Text(), "1");
    Type(heaters, "4");
    f.Save({&zone});
    EXPECT_EQ(zone.znIFnumUnfluedGasHeaters, 1);
    // The limit belongs to the heater field alone; the chimney field of the same frame goes up to
    // 20.
    EXPECT_EQ(f.frame.spinznIFnumChimneysUnsealed->MaxValue(), 20);
}

// Each frame lives in its own block, so its window is gone before the next one is activated and
// takes the focus.
TEST_F(InfiltrationFrames, EnterInAnyControlOfAFrameAppliesTheZoneDetail) {
    TZone& sub = house.Zone("Sub-floor", ztSubfloor);
    TZone& roof = house.Zone("Roof Space", ztRoofspace);
    TZone& living = house.Zone("Living", ztLiving);
    {
        Hosted<TfrmInfiltSubFloor> f;
        f.Load({&sub});
        // The list type is written out because the controls are of different classes and share
        // only QWidget as a base.
        for (QWidget* control : std::initializer_list<QWidget*>{f.frame.cmbOpenness, f.frame.btnWallCavityNo,
                                                                 f.frame.cboAreaSubfloorVentOpenings})
            f.EnterIn(control);
        // Three controls and three key presses: a control that ignored Enter, or reported it
        // twice, would change the total.
        EXPECT_EQ(f.applies, 3);
    }
    {
        Hosted<TfrmInfiltRoofspace> f;
        f.Load({&roof});
        f.EnterIn(f.frame.cmbOpennessType);
        EXPECT_EQ(f.applies, 1);
    }
    {
        Hosted<TfrmInfiltOthers> f;
        f.Load({&living});
        f.EnterIn(f.frame.spinznIFnumVentDownlights);
        f.EnterIn(f.frame.spinznIFnumUnfluedGasHeaters);
        EXPECT_EQ(f.applies, 2);
    }
}

TEST_F(InfiltrationFrames, LoadingOrSavingWithoutAZoneIsAProgrammingError) {
    Hosted<TfrmInfiltSubFloor> f;
    // Caught by hand and not with EXPECT_THROW because the text is checked as well: it has to name
    // the frame that was used without a zone.
    try {
        f.frame.LoadZone();
        FAIL() << "no error";
    } catch (const InternalError& e) {
        EXPECT_NE(std::string(e.what()).find("TfrmInfiltSubFloor.LoadDetail error"), std::string::npos) << e.what();
    }
    Hosted<TfrmInfiltOthers> o;
    EXPECT_THROW(o.frame.SaveZone(), InternalError);
}
