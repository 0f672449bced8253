// The skylight and roof-window list beside the roof detail and its Edit dialog, through their
// widgets: the columns, the kinds and constructions a row takes, the dialog's kinds, fields and
// saving, and New's template.
#include "rooffixture.h"

#include "config/globals.h"

using namespace zor;
using zortest::RoofPageTest;

namespace {

using S = TfrmElmSkylights;

// Adds a way to act inside the modal Edit dialog. A test selects rows first, then passes what
// should happen in the dialog.
class SkylightTest : public RoofPageTest {
protected:
    // Opens the Edit dialog on the selected rows and runs script inside it.
    void Edit(const std::function<void(TfrmElementDlg&, TfrmElmSkylight&)>& script) {
        // The script is queued before the click, because the click returns only after the dialog
        // has closed. For the same reason scripts may capture a test's locals by reference. A
        // script has to close the dialog itself, and if no dialog opens, none of its expectations
        // run.
        dialogs.runner.answers.push_back([script](QDialog& shown) {
            auto& dialog = static_cast<TfrmElementDlg&>(shown);
            script(dialog, *static_cast<TfrmElmSkylight*>(dialog.DetailFrame()));
        });
        QTest::mouseClick(Skylights().btnEdit, Qt::LeftButton);
    }
    // Just presses the button. With a value out of range the dialog stays open, so a script can
    // correct the value and press again.
    static void Ok(TfrmElementDlg& dialog) { QTest::mouseClick(dialog.btnOk, Qt::LeftButton); }
};

}  // namespace

// Both elements carry values that their kind does not use. The rows have to leave those cells
// empty by looking at the kind, not by finding nothing stored.
TEST_F(SkylightTest, RowsShowEachKindsColumnsAndLeaveTheOtherKindsEmpty) {
    TElmSkylight* sky = Skylight(*roofA, "Dome", TSkylightType::stNormal, rectangular, 1.25f);
    sky->skZoneLit = living->boCode;
    sky->skShaftType = stRectangularShaft;
    sky->skShaftReflectance = 0.6f;
    sky->skShaftResistance = 1.5f;
    sky->skDiffuser = true;
    sky->skOutdoorShading = os40shade;
    TElmSkylight* window = Skylight(*roofA, "Velux", TSkylightType::stRoofWindow, roofWindow);
    window->skIndoorShading = isRollerBlind;
    window->skShaftType = stRoofWindowShaft;
    // A lit zone is stored on a roof window, yet its cell must be empty; the skylight with the
    // same value shows Living.
    window->skZoneLit = living->boCode;
    Open(roofSpace);
    ClickRoof(1);
    const SortGridCore& g = Skylights().grdMaster()->Core();
    ASSERT_EQ(g.ColCount(), 18);
    EXPECT_EQ(g.Cells(S::colInsect, 0), "Insect Screens");
    EXPECT_EQ(g.Cells(S::colResistance, 0), "Shaft (R-value)");
    // One line per column, with the text expected for the skylight in row 1 and the roof window in
    // row 2. The shaft length is stored in metres and shown in millimetres, so 1.25 reads 1250.
    // The indoor shading belongs to the roof window's row, whereas the outdoor shading appears for
    // both kinds.
    const struct {
        int col;
        std::string sky, window;
    } cells[] = {{S::colZone, "Roof Space", "Roof Space"},
                 {S::colRoof, "1", "1"},
                 {S::colName, "Dome", "Velux"},
                 {S::colType, "Skylight with shaft", "Roof Window"},
                 {S::colConstruction, "Dome rectangular", "Roof window plain"},
                 {S::colArea, "1.50", "1.50"},
                 {S::colPitch, "22", "22"},
                 {S::colZoneLit, "Living", ""},
                 {S::colIndoor, "", "Roller Blind"},
                 {S::colOutdoor, "40% shade", "None"},
                 {S::colShaftType, "Rectangular", "Roof Window"},
                 {S::colShaftLength, "1250", ""},
                 {S::colReflectance, "0.60", ""},
                 {S::colResistance, "1.50", ""},
                 {S::colVented, "", ""},
                 {S::colInsect, "", "true"}};
    for (const auto& c : cells) {
        EXPECT_EQ(SkyCell(c.col, 1), c.sky) << "column " << c.col;
        EXPECT_EQ(SkyCell(c.col, 2), c.window) << "column " << c.col;
    }
    // The diffuser is a check box, so its state is read from the grid instead of being compared as
    // text.
    EXPECT_TRUE(g.GetChecked(S::colDiffuser, 1));
    EXPECT_FALSE(g.GetChecked(S::colDiffuser, 2)) << "a roof window has no diffuser box";
    EXPECT_TRUE(g.GetChecked(S::colInsect, 2));
    // Filling the rows must not tidy up the model. The unused shaft type is cleared when the
    // dialog is confirmed, as a later test shows.
    EXPECT_EQ(window->skShaftType, stRoofWindowShaft) << "rows only show the stored shaft";
}

// Showing a skylight can write to it: an element without a shaft type gets the one of its
// construction, and with it a reflectance. That happens for the missing type alone, so a
// reflectance the user has set is not overwritten.
TEST_F(SkylightTest, ASkylightWithoutShaftTypeTakesItsConstructionsAndTheMatchingReflectanceWhenShown) {
    TElmSkylight* tube = Skylight(*roofA, "Tube", TSkylightType::stNormal, tubular);
    TElmSkylight* set = Skylight(*roofA, "Set", TSkylightType::stNormal, rectangular);
    // With the type already given, 0.5 has to survive, while the tube beside it is filled in with
    // 0.9.
    set->skShaftType = stRectangularShaft;
    set->skShaftReflectance = 0.5f;
    Open(roofSpace);
    ClickRoof(1);
    EXPECT_EQ(tube->skShaftType, stTubularShaft);
    EXPECT_FLOAT_EQ(tube->skShaftReflectance, 0.9f);
    EXPECT_EQ(SkyCell(S::colShaftType, 1), "Tubular");
    EXPECT_EQ(SkyCell(S::colReflectance, 1), "0.90");
    EXPECT_FLOAT_EQ(set->skShaftReflectance, 0.5f) << "a shaft already known keeps its reflectance";
}

TEST_F(SkylightTest, WithOneRoofWindowConstructionAndNoSkylightsANewElementIsThatRoofWindow) {
    // This empties the list that held the two skylight constructions, so the fixture's rectangular
    // and tubular pointers must not be used from here on.
    dv->SkylightConstructions()->Clear();
    Open(roofSpace);
    ClickRoof(1);
    QTest::mouseClick(Skylights().btnNew, Qt::LeftButton);
    ASSERT_EQ(roofA->Skylights->GetCount(), 1);
    TElmSkylight* fresh = roofA->Skylights->GetItem(0);
    // With a roof window as the only construction on offer, New chooses the kind to suit it
    // instead of making a skylight without a construction.
    EXPECT_EQ(fresh->skType, TSkylightType::stRoofWindow);
    EXPECT_EQ(fresh->elConstruction, roofWindow->boCode);
    EXPECT_EQ(SkyCell(S::colType, 1), "Roof Window");
    EXPECT_EQ(SkyCell(S::colConstruction, 1), "Roof window plain");
    EXPECT_EQ(fresh->exPitch, 22) << "the roof's pitch";
    EXPECT_EQ(fresh->skParentRoof, roofA->boCode);
}

// The dialog handles one kind at a time, since its construction list and enabled fields depend on
// the kind. A mixed selection therefore has to be turned away before the dialog is created.
TEST_F(SkylightTest, ASkylightAndARoofWindowTogetherAreRefusedWithoutADialog) {
    Skylight(*roofA, "Dome", TSkylightType::stNormal, rectangular);
    Skylight(*roofA, "Velux", TSkylightType::stRoofWindow, roofWindow);
    Open(roofSpace);
    ClickRoof(1);
    ClickSkylight(1);
    ClickSkylight(2, Qt::ControlModifier);
    QTest::mouseClick(Skylights().btnEdit, Qt::LeftButton);
    ASSERT_EQ(recording.ui.messages.size(), 1u);
    EXPECT_EQ(recording.ui.messages[0].caption, "Skylight edit multi-selection");
    EXPECT_EQ(recording.ui.messages[0].message, "Can't edit skylights of differing types");
    // No script was queued, and the empty caption list shows that no dialog was run.
    EXPECT_TRUE(dialogs.runner.captions.empty());
}

TEST_F(SkylightTest, ARoofWindowSwitchedToASkylightGetsTheShaftDefaultsAndTheLastSkylightConstruction) {
    // The index counts positions in the skylight construction list: 0 is Dome rectangular, 1 is
    // Tube tubular. It is set before the dialog, which reads it when the kind is switched.
    Program().gLastSkylightConstructionIndex = 1;  // the tubular one, chosen before
    TElmSkylight* window = Skylight(*roofA, "Velux", TSkylightType::stRoofWindow, roofWindow);
    Open(roofSpace);
    ClickRoof(1);
    ClickSkylight(1);
    Edit([&](TfrmElementDlg& dialog, TfrmElmSkylight& d) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Selected Skylights and Roof Windows"));
        EXPECT_EQ(d.cmbType->currentText(), QStringLiteral("Roof Window"));
        // The construction list follows the kind. At first it holds the one roof-window
        // construction, and after the switch the two skylight ones.
        EXPECT_EQ(zortest::Entries(d.cmbConstruction), std::vector<std::string>{"Roof window plain"});
        EXPECT_FALSE(d.spnShaftLength->isEnabled());
        EXPECT_FALSE(d.cmbZoneLit->isEnabled());
        EXPECT_TRUE(d.cmbFixedShade->isEnabled());
        EXPECT_FALSE(d.spnOpening->isEnabled()) << "a roof over a roof space has no openable";
        // Choosing the kind sets off the change: the constructions are listed anew, the remembered
        // one is selected, the shaft gets its defaults and the enabled fields change over. The
        // expectations below read the fields before OK, so they test the dialog alone.
        zortest::ChooseEntry(d.cmbType, QStringLiteral("Skylight with shaft"));
        EXPECT_EQ(zortest::Entries(d.cmbConstruction),
                  (std::vector<std::string>{"Dome rectangular", "Tube tubular"}));
        EXPECT_EQ(d.cmbConstruction->currentText(), QStringLiteral("Tube tubular"));
        // The field is in millimetres, so the default of 1000 is stored after OK as 1.0 metre.
        EXPECT_EQ(d.spnShaftLength->Text(), QStringLiteral("1000"));
        EXPECT_EQ(d.spnShaftReflectance->Text(), QStringLiteral("0.90"));
        EXPECT_TRUE(d.spnShaftLength->isEnabled());
        EXPECT_TRUE(d.cmbZoneLit->isEnabled());
        EXPECT_FALSE(d.cmbFixedShade->isEnabled());
        zortest::ChooseEntry(d.cmbZoneLit, QStringLiteral("Living"));
        Ok(dialog);
    });
    EXPECT_EQ(window->skType, TSkylightType::stNormal);
    EXPECT_EQ(window->elConstruction, tubular->boCode);
    // The shaft type has no entry in this script; it follows from the tubular construction, as
    // does the reflectance of 0.9.
    EXPECT_EQ(window->skShaftType, stTubularShaft);
    EXPECT_FLOAT_EQ(window->skShaftLength, 1.0f);
    EXPECT_FLOAT_EQ(window->skShaftReflectance, 0.9f);
    EXPECT_EQ(window->skZoneLit, living->boCode);
    EXPECT_EQ(SkyCell(S::colType, 1), "Skylight with shaft");
}

// The roof belongs to Roof Space, so of the three zones that one is left out. A skylight with a
// shaft leads light into some other zone.
TEST_F(SkylightTest, ZoneLitNeverOffersTheElementsOwnZone) {
    Skylight(*roofA, "Dome", TSkylightType::stNormal, rectangular);
    Open(roofSpace);
    ClickRoof(1);
    ClickSkylight(1);
    Edit([&](TfrmElementDlg& dialog, TfrmElmSkylight& d) {
        EXPECT_EQ(zortest::Entries(d.cmbZoneLit), (std::vector<std::string>{"Living", "Bedrooms"}));
        QTest::mouseClick(dialog.btnCancel, Qt::LeftButton);
    });
}

// An opening needs two things: the element is a roof window and the zone under the roof is not a
// roof space. Flat lies over Living, so the kind decides here; the roof-space case is covered by
// the test that switches a roof window.
TEST_F(SkylightTest, OpenableOnlyForARoofWindowOverAZoneThatIsNoRoofSpace) {
    Skylight(*flat, "Velux", TSkylightType::stRoofWindow, roofWindow);
    Skylight(*flat, "Dome", TSkylightType::stNormal, rectangular);
    Open(living);
    ClickRoof(1);
    ClickSkylight(1);
    Edit([&](TfrmElementDlg& dialog, TfrmElmSkylight& d) {
        EXPECT_TRUE(d.spnOpening->isEnabled());
        EXPECT_TRUE(d.chkInsectScreens->isEnabled());
        // The azimuth comes from the roof, so it cannot be edited for a single element even where
        // the opening can.
        EXPECT_FALSE(d.spnAzimuth->isEnabled());
        EXPECT_FALSE(d.chkCloseable->isEnabled());
        QTest::mouseClick(dialog.btnCancel, Qt::LeftButton);
    });
    // The same roof and zone with a skylight: only the kind has changed, so it alone turns the
    // opening off.
    ClickSkylight(2);
    Edit([&](TfrmElementDlg& dialog, TfrmElmSkylight& d) {
        EXPECT_FALSE(d.spnOpening->isEnabled()) << "a skylight has no openable";
        EXPECT_FALSE(d.chkInsectScreens->isEnabled());
        QTest::mouseClick(dialog.btnCancel, Qt::LeftButton);
    });
}

// Confirming the dialog also cleans the element: fields that belong to skylights are reset for a
// roof window even though the user did not touch them.
TEST_F(SkylightTest, ARoofWindowKeepsNoZoneLitAndNoShaftTypeAfterOk) {
    TElmSkylight* window = Skylight(*flat, "Velux", TSkylightType::stRoofWindow, roofWindow);
    // The lit zone, shaft type and shaft length are leftovers a roof window should not keep. After
    // OK they have to be -1, the none type and 0.
    window->skZoneLit = bedrooms->boCode;
    window->skShaftType = stRoofWindowShaft;
    window->skShaftLength = 2;
    window->skIndoorShading = isRollerBlind;
    Open(living);
    ClickRoof(1);
    ClickSkylight(1);
    Edit([&](TfrmElementDlg& dialog, TfrmElmSkylight& d) {
        EXPECT_EQ(d.cmbFixedShade->currentText(), QStringLiteral("Roller Blind"))
            << "the only roof-window construction does not reset the shading shown";
        // The opening is the only field changed, so the roller blind and the construction must
        // come through OK as they were.
        zortest::TypeInto(d.spnOpening, QStringLiteral("40"));
        Ok(dialog);
    });
    EXPECT_EQ(window->skZoneLit, -1);
    EXPECT_EQ(window->skShaftType, stNoneShaft);
    EXPECT_FLOAT_EQ(window->skShaftLength, 0);
    EXPECT_FLOAT_EQ(window->elOpeningArea, 40);
    EXPECT_EQ(window->skIndoorShading, isRollerBlind);
    EXPECT_EQ(window->elConstruction, roofWindow->boCode);
}

// The dialog keeps its changes in its own fields until OK. Switching the kind is the hardest case,
// because it also picks another construction and changes the shaft fields, and none of that may
// reach the element.
TEST_F(SkylightTest, CancelWritesNothing) {
    TElmSkylight* sky = Skylight(*roofA, "Dome", TSkylightType::stNormal, rectangular, 1.5f);
    Open(roofSpace);
    ClickRoof(1);
    ClickSkylight(1);
    Edit([&](TfrmElementDlg& dialog, TfrmElmSkylight& d) {
        zortest::TypeInto(d.spnShaftLength, QStringLiteral("3000"));
        d.edtName->setText(QStringLiteral("Renamed"));
        zortest::ChooseEntry(d.cmbType, QStringLiteral("Roof Window"));
        QTest::mouseClick(dialog.btnCancel, Qt::LeftButton);
    });
    EXPECT_EQ(sky->boName, "Dome");
    EXPECT_EQ(sky->skType, TSkylightType::stNormal);
    EXPECT_FLOAT_EQ(sky->skShaftLength, 1.5f);
    EXPECT_EQ(sky->elConstruction, rectangular->boCode);
}

// OK checks the ranges before writing and before closing. The script presses it twice, with 1000
// and then with 2, so one dialog shows both outcomes.
TEST_F(SkylightTest, OkWithAnAreaOutOfRangeKeepsTheDialogOpenAndWritesNothing) {
    TElmSkylight* sky = Skylight(*roofA, "Dome", TSkylightType::stNormal, rectangular);
    Open(roofSpace);
    ClickRoof(1);
    ClickSkylight(1);
    // Starts as false and is checked after the dialog, so the test also fails if the script never
    // runs.
    bool stayedOpen = false;
    Edit([&](TfrmElementDlg& dialog, TfrmElmSkylight& d) {
        zortest::TypeInto(d.spnArea, QStringLiteral("1000"));
        Ok(dialog);
        // Besides being visible, the dialog must have no result yet; a result already set would
        // end it.
        stayedOpen = dialog.isVisible() && dialog.ModalResult() == mrNone;
        // Read between the two presses. After the second OK the area is 2, and a wrongly written
        // 1000 could no longer be seen.
        EXPECT_FLOAT_EQ(sky->elArea, 1.5f);
        zortest::TypeInto(d.spnArea, QStringLiteral("2"));
        Ok(dialog);
    });
    EXPECT_TRUE(stayedOpen);
    ASSERT_FALSE(MessageTexts().empty());
    // Compares the texts without fixing how many there are, and the check above makes sure there
    // is at least one.
    for (const std::string& text : MessageTexts()) EXPECT_EQ(text, "Area exceeds allowable range [0 - 999.99] metres");
    EXPECT_FLOAT_EQ(sky->elArea, 2);
}

// The element confirmed last becomes New's template for kind, construction, shaft and insect
// screens, while pitch and azimuth come from the parent roof and the name stays empty.
TEST_F(SkylightTest, NewAfterAConfirmedEditTakesTheEditedElementsKindShaftAndTheRoofsPitchAndAzimuth) {
    TElmSkylight* window = Skylight(*roofB, "Velux", TSkylightType::stRoofWindow, roofWindow);
    Open(roofSpace);
    ClickRoof(2);
    ClickSkylight(1);
    Edit([&](TfrmElementDlg& dialog, TfrmElmSkylight& d) {
        zortest::ChooseEntry(d.cmbType, QStringLiteral("Skylight with shaft"));
        zortest::ChooseEntry(d.cmbConstruction, QStringLiteral("Dome rectangular"));
        zortest::TypeInto(d.spnShaftLength, QStringLiteral("2500"));
        zortest::TypeInto(d.spnShaftReflectance, QStringLiteral("0.65"));
        Ok(dialog);
    });
    ASSERT_EQ(window->skType, TSkylightType::stNormal);
    // Set on the element after OK. The new element still gets it, so New reads the template as it
    // is now and not a copy taken when the dialog closed.
    window->elHasInsectScreens = true;
    // Now the roof and the template differ: the window keeps the pitch of 22 it was created with,
    // and the roof has 30. The new element must show 30, which proves where its pitch comes from.
    roofB->exPitch = 30;
    QTest::mouseClick(Skylights().btnNew, Qt::LeftButton);
    ASSERT_EQ(roofB->Skylights->GetCount(), 2);
    TElmSkylight* fresh = roofB->Skylights->GetItem(1);
    EXPECT_EQ(fresh->skType, TSkylightType::stNormal);
    EXPECT_EQ(fresh->elConstruction, rectangular->boCode);
    // The 2500 typed in the dialog is in millimetres and reaches the new element through the
    // template as 2.5 metres.
    EXPECT_FLOAT_EQ(fresh->skShaftLength, 2.5f);
    EXPECT_FLOAT_EQ(fresh->skShaftReflectance, 0.65f);
    EXPECT_TRUE(fresh->elHasInsectScreens);
    EXPECT_EQ(fresh->exPitch, 30);
    EXPECT_EQ(fresh->GetexAzimuth(), 180);
    EXPECT_EQ(fresh->boName, "") << "New does not copy the name";
}

// Each field is given a different value in the two elements, so writing one element's value to
// both would show up whichever of them it came from.
TEST_F(SkylightTest, TwoSkylightsKeepTheirDifferentShaftLengthsAndConstructionsWhenOtherFieldsChange) {
    TElmSkylight* a = Skylight(*roofA, "A", TSkylightType::stNormal, rectangular, 1.2f);
    TElmSkylight* b = Skylight(*roofA, "B", TSkylightType::stNormal, tubular, 2.4f);
    // The shaft types are set beforehand so that showing the rows does not fill in reflectances
    // over the values given here.
    a->skShaftType = stRectangularShaft, b->skShaftType = stTubularShaft;
    a->skShaftReflectance = 0.7f, b->skShaftReflectance = 0.8f;
    a->skShaftResistance = 1.0f, b->skShaftResistance = 2.0f;
    a->skDiffuser = true, b->skDiffuser = false;
    a->skVented = true, b->skVented = false;
    a->skOutdoorShading = os20shade;
    b->skOutdoorShading = os60shade;
    Open(roofSpace);
    ClickRoof(1);
    ClickSkylight(1);
    ClickSkylight(2, Qt::ControlModifier);
    Edit([&](TfrmElementDlg& dialog, TfrmElmSkylight& d) {
        // Fields that differ have their own way of saying so: an empty text, a list index of -1,
        // or a half-checked box. OK has to read these as leave alone, not as zero, none or
        // unchecked.
        EXPECT_EQ(d.spnShaftLength->Text(), QString());
        EXPECT_EQ(d.cmbConstruction->currentIndex(), -1);
        EXPECT_EQ(d.chkDiffuser->checkState(), Qt::PartiallyChecked);
        EXPECT_EQ(d.chkVented->checkState(), Qt::PartiallyChecked);
        EXPECT_EQ(d.cboOutdoorShading->currentIndex(), -1);
        EXPECT_FALSE(d.edtName->isEnabled()) << "names only for one element";
        // The one value entered, so both elements take the area of 3 and keep the rest.
        zortest::TypeInto(d.spnArea, QStringLiteral("3"));
        Ok(dialog);
    });
    EXPECT_FLOAT_EQ(a->elArea, 3);
    EXPECT_FLOAT_EQ(b->elArea, 3);
    // What each element must still hold, one line per element, equal to the values set above.
    const struct {
        TElmSkylight* s;
        const TCnsGlazed* construction;
        float length, reflectance, resistance;
        bool diffuser, vented;
        TOutdoorShading outdoor;
        TSkylightShaftType shaft;
        const char* name;
    } kept[] = {{a, rectangular, 1.2f, 0.7f, 1.0f, true, true, os20shade, stRectangularShaft, "A"},
                {b, tubular, 2.4f, 0.8f, 2.0f, false, false, os60shade, stTubularShaft, "B"}};
    for (const auto& k : kept) {
        // Adds the element's name to a failure message, since both passes of the loop fail at the
        // same lines.
        SCOPED_TRACE(k.name);
        EXPECT_EQ(k.s->elConstruction, k.construction->boCode);
        EXPECT_FLOAT_EQ(k.s->skShaftLength, k.length);
        EXPECT_FLOAT_EQ(k.s->skShaftReflectance, k.reflectance);
        EXPECT_FLOAT_EQ(k.s->skShaftResistance, k.resistance);
        EXPECT_EQ(k.s->skDiffuser, k.diffuser);
        EXPECT_EQ(k.s->skVented, k.vented);
        EXPECT_EQ(k.s->skOutdoorShading, k.outdoor);
        // The shaft type goes with the construction. With the construction left blank it must not
        // be worked out anew from an empty choice.
        EXPECT_EQ(k.s->skShaftType, k.shaft);
        EXPECT_EQ(k.s->boName, k.name);
    }
}

// The skylight list pastes into the roof that is selected, not into the one the copy was taken
// from.
TEST_F(SkylightTest, PasteIntoOneRoofCopiesWithEmptyNamesAndTheRoofsCode) {
    Skylight(*roofA, "Dome", TSkylightType::stNormal, rectangular, 1.1f);
    Open(roofSpace);
    ClickRoof(1);
    ClickSkylight(1);
    QTest::mouseClick(Skylights().btnCopy, Qt::LeftButton);
    // Changing the roof loads another skylight list; the copied element has to outlast that in the
    // clipboard.
    ClickRoof(2);
    ASSERT_TRUE(Skylights().btnPaste->isEnabled());
    QTest::mouseClick(Skylights().btnPaste, Qt::LeftButton);
    ASSERT_EQ(roofB->Skylights->GetCount(), 1);
    TElmSkylight* copy = roofB->Skylights->GetItem(0);
    EXPECT_EQ(copy->boName, "");
    EXPECT_EQ(copy->skParentRoof, roofB->boCode);
    // A shared code would make two elements answer to one number, so the copy needs its own.
    EXPECT_NE(copy->boCode, roofA->Skylights->GetItem(0)->boCode);
    EXPECT_FLOAT_EQ(copy->skShaftLength, 1.1f);
    // The area of 1.5 m² was copied too, and the roof grid already counts it: 50 - 1.5 = 48.50.
    EXPECT_EQ(RoofCell(TfrmElmRoofs::colNetArea, 2), "48.50");
    EXPECT_EQ(SkyCell(S::colRoof, 1), "2");
}
