// The Roof content through its widgets: the roof list and detail, the skylights shown for one or
// several roofs, roofs pasted with their skylights, and deletions in a gathered skylight list.
#include "rooffixture.h"

#include <set>

using namespace zor;
using zortest::RoofPageTest;

namespace {

using R = TfrmElmRoofs;
using S = TfrmElmSkylights;

// Every code of the variation's zones, roofs and skylights, as often as each occurs.
std::multiset<int> RoofCodes(const TDesignVariation& dv) {
    // A plain set would swallow a repeat. Here a code shared by a roof and a skylight counts 2,
    // which is what the paste test looks for.
    std::multiset<int> codes;
    for (TBunObject* z : *dv.Zones) {
        codes.insert(z->boCode);
        for (TBunObject* r : *static_cast<TZone*>(z)->Roofs) {
            codes.insert(r->boCode);
            for (TBunObject* s : *static_cast<TElmRoof*>(r)->Skylights) codes.insert(s->boCode);
        }
    }
    return codes;
}

}  // namespace

TEST_F(RoofPageTest, TheListShowsEightColumnsOfTheZonesRoofs) {
    // The skylight and the exposure are set before Open, so the first load of the list already has
    // to show them.
    Skylight(*roofA, "Sky", TSkylightType::stNormal, rectangular);
    roofA->roExposure = exParasol;
    Open(roofSpace);
    const SortGridCore& g = Roofs().grdMaster()->Core();
    ASSERT_EQ(g.ColCount(), 8);
    std::vector<std::string> headers;
    for (int c = 0; c < g.ColCount(); ++c) headers.push_back(g.Cells(c, 0));
    EXPECT_EQ(headers, (std::vector<std::string>{"Zone", "Roof", "Construction", "Gross Area (m²)", "Net Area (m²)",
                                                 "Azimuth (°)", "Pitch (°)", "Exposure"}));
    // One header row and the two roofs of Roof Space; Living's roof must not appear.
    ASSERT_EQ(g.RowCount(), 3);
    EXPECT_EQ(RoofCell(R::colZone, 1), "Roof Space");
    // The Roof column holds a position within the zone, not the name: Roof B is second and shows
    // 2.
    EXPECT_EQ(RoofCell(R::colRoof, 2), "2");
    EXPECT_EQ(RoofCell(R::colConstruction, 1), zortest::shipped::kTiledRoof);
    EXPECT_EQ(RoofCell(R::colGrossArea, 1), "50.00");
    EXPECT_EQ(RoofCell(R::colNetArea, 1), "48.50") << "less the skylight's 1.5 m²";
    EXPECT_EQ(RoofCell(R::colAzimuth, 2), "180");
    EXPECT_EQ(RoofCell(R::colPitch, 1), "22");
    EXPECT_EQ(RoofCell(R::colExposure, 1), "Parasol");
    EXPECT_EQ(RoofCell(R::colExposure, 2), "Normal");
    EXPECT_EQ(Detail().grpDetail->title(), QStringLiteral("Common Properties of Selected Roofs"));
    // isHidden asks whether the field itself was hidden. A test for not being visible would also
    // pass if just a parent were hidden.
    EXPECT_TRUE(Detail().spnLength->isHidden());
    EXPECT_TRUE(Detail().cmbFixedShade->isHidden());
    EXPECT_EQ(Skylights().lblTitle->text(), QStringLiteral("Skylights and Roof Windows in Roof/s"));
}

TEST_F(RoofPageTest, WithAllZonesTheRoofColumnCountsWithinEachZone) {
    Open(nullptr);
    // The header, Flat, Roof A and Roof B. Bedrooms has no roof and so takes no row.
    ASSERT_EQ(Roofs().grdMaster()->Core().RowCount(), 4);
    EXPECT_EQ(RoofCell(R::colZone, 1), "Living");
    EXPECT_EQ(RoofCell(R::colRoof, 1), "1");
    EXPECT_EQ(RoofCell(R::colRoof, 2), "1") << "the first roof of Roof Space";
    EXPECT_EQ(RoofCell(R::colRoof, 3), "2");
    EXPECT_FALSE(Roofs().btnNew->isEnabled()) << "no zone to add a roof to";
}

// New has two sources: fixed defaults when there is no earlier new roof, and otherwise the roof it
// made last, as that roof stands now. The test goes through defaults, template and defaults again.
TEST_F(RoofPageTest, ANewRoofHasPitch23AndNormalTheNextTakesTheLastNewOnesPitchAndConstruction) {
    Open(living);
    QTest::mouseClick(Roofs().btnNew, Qt::LeftButton);
    ASSERT_EQ(living->Roofs->GetCount(), 2);
    // Index 0 is Flat from the fixture, so the new roof has index 1 in the list and row 2 in the
    // grid.
    TElmRoof* first = living->Roofs->GetItem(1);
    EXPECT_EQ(first->exPitch, 23);
    EXPECT_EQ(first->roExposure, exFullSun);
    EXPECT_EQ(RoofCell(R::colPitch, 2), "23");
    EXPECT_EQ(RoofCell(R::colExposure, 2), "Normal");
    // The new row is already selected, so the edits below go to the new roof without a click.
    EXPECT_TRUE(Roofs().grdMaster()->Core().IsRowSelected(2));

    // The user gives the new roof a construction and a pitch, then makes another.
    zortest::ChooseEntry(Detail().cmbConstruction, QString::fromStdString(zortest::shipped::kTiledRoof));
    zortest::TypeInto(Detail().spnPitch, QStringLiteral("30"));
    QTest::mouseClick(Detail().btnApply, Qt::LeftButton);
    // Checked before the next New, which reads the pitch from the roof itself; without a working
    // Apply the 30 expected below would have no source.
    ASSERT_EQ(first->exPitch, 30);
    QTest::mouseClick(Roofs().btnNew, Qt::LeftButton);
    TElmRoof* second = living->Roofs->GetItem(2);
    EXPECT_EQ(second->exPitch, 30);
    EXPECT_EQ(second->elConstruction, first->elConstruction);

    // The template counts only while its roof exists.
    ClickRoof(3);
    // The reply must be waiting before the click, because the confirmation is asked during it.
    recording.ui.answers.push_back(mrYes);
    QTest::mouseClick(Roofs().btnDelete, Qt::LeftButton);
    ASSERT_EQ(living->Roofs->GetCount(), 2);
    QTest::mouseClick(Roofs().btnNew, Qt::LeftButton);
    EXPECT_EQ(living->Roofs->GetItem(2)->exPitch, 23);
    EXPECT_EQ(living->Roofs->GetItem(2)->elConstruction, -1);
}

TEST_F(RoofPageTest, AreaChangesKeepTheHeightOfARoofWithALengthAndExposureIsWritten) {
    // Length 10 and height 5 match the area of 50. After the area becomes 60 the height has to be
    // 60 / 10 = 6, with the length as the fixed side.
    roofA->SetelLength(10);
    roofA->SetelHeight(5);
    // Roof B gets no length here, so there is nothing to divide by and its height has to stay as
    // it was.
    const float heightB = roofB->elHeight;
    Open(roofSpace);
    ClickRoof(1);
    // Control adds the second roof to the selection. The detail then shows a value both share,
    // such as the area of 50, and leaves a differing one blank, such as the azimuths 0 and 180.
    ClickRoof(2, Qt::ControlModifier);
    EXPECT_EQ(Detail().spnArea->Text(), QStringLiteral("50.00"));
    EXPECT_EQ(Detail().spnAzimuth->Text(), QString()) << "the roofs differ";
    // Just the area and the exposure are changed. Apply writes both to the two roofs and must
    // treat the blank azimuth as no change, not as zero.
    zortest::TypeInto(Detail().spnArea, QStringLiteral("60"));
    zortest::ChooseEntry(Detail().cmbExposure, QStringLiteral("Parasol"));
    QTest::mouseClick(Detail().btnApply, Qt::LeftButton);
    EXPECT_FLOAT_EQ(roofA->elArea, 60);
    EXPECT_FLOAT_EQ(roofA->elHeight, 6) << "area / length";
    EXPECT_FLOAT_EQ(roofB->elArea, 60);
    EXPECT_FLOAT_EQ(roofB->elHeight, heightB) << "a roof without length keeps its height";
    EXPECT_EQ(roofA->roExposure, exParasol);
    EXPECT_EQ(roofB->roExposure, exParasol);
    EXPECT_EQ(roofB->GetexAzimuth(), 180) << "the blank azimuth leaves each roof's";
    EXPECT_EQ(RoofCell(R::colExposure, 2), "Parasol");
    EXPECT_EQ(RoofCell(R::colGrossArea, 2), "60.00");
}

// Apply has to check the ranges before it writes the first field.
TEST_F(RoofPageTest, AnAreaOutOfRangeIsRefusedAndNothingIsWritten) {
    Open(roofSpace);
    ClickRoof(1);
    // A pitch of 40 is acceptable by itself. It is typed along with the bad area to show that a
    // refused Apply does not store the good half: the pitch stays 22.
    zortest::TypeInto(Detail().spnPitch, QStringLiteral("40"));
    zortest::TypeInto(Detail().spnArea, QStringLiteral("1000"));
    QTest::mouseClick(Detail().btnApply, Qt::LeftButton);
    ASSERT_FALSE(recording.ui.messages.empty());
    EXPECT_EQ(MessageTexts().back(), "Area exceeds allowable range [0 - 999.99] metres");
    EXPECT_FLOAT_EQ(roofA->elArea, 50);
    EXPECT_EQ(roofA->exPitch, 22) << "nothing of the detail is written";
}

// A skylight keeps an azimuth of its own, copied from the roof, so a change to the roof has to be
// carried over to it and then to its row.
TEST_F(RoofPageTest, AnAzimuthChangeReachesTheSkylightRowsOnApply) {
    Skylight(*roofA, "Sky", TSkylightType::stNormal, rectangular);
    Open(roofSpace);
    ClickRoof(1);
    ASSERT_EQ(SkyCell(S::colAzimuth, 1), "0");
    zortest::TypeInto(Detail().spnAzimuth, QStringLiteral("45"));
    // The direction label follows the typing at once, while the model and the skylight grid wait
    // for Apply.
    EXPECT_EQ(Detail().lblAzimuthDir->text(), QStringLiteral("NE"));
    EXPECT_EQ(SkyCell(S::colAzimuth, 1), "0") << "not before Apply";
    QTest::mouseClick(Detail().btnApply, Qt::LeftButton);
    EXPECT_EQ(roofA->Skylights->GetItem(0)->GetexAzimuth(), 45);
    EXPECT_EQ(SkyCell(S::colAzimuth, 1), "45");
}

// The skylight list gathers the elements of the selected roofs, in roof order: A1, A2, then B1.
// Adding needs one parent roof, so New depends on how many roofs are selected, while deleting
// works through each element's own roof.
TEST_F(RoofPageTest, OneRoofShowsItsOwnSkylightsWithNewTwoShowBothWithoutNew) {
    Skylight(*roofA, "A1", TSkylightType::stNormal, rectangular);
    Skylight(*roofA, "A2", TSkylightType::stRoofWindow, roofWindow);
    TElmSkylight* b1 = Skylight(*roofB, "B1", TSkylightType::stNormal, tubular);
    Open(roofSpace);
    ClickRoof(1);
    EXPECT_EQ(content->SingleRoof(), roofA);
    EXPECT_EQ(SkyRows(), 2);
    EXPECT_TRUE(Skylights().btnNew->isEnabled());
    EXPECT_TRUE(Skylights().btnEdit->isEnabled());
    EXPECT_EQ(SkyCell(S::colRoof, 1), "1");

    ClickRoof(2, Qt::ControlModifier);
    // With two roofs selected there is no single parent, which a null pointer reports.
    EXPECT_EQ(content->SingleRoof(), nullptr);
    EXPECT_EQ(SkyRows(), 3);
    EXPECT_FALSE(Skylights().btnNew->isEnabled());
    EXPECT_FALSE(Skylights().btnPaste->isEnabled());
    EXPECT_EQ(SkyCell(S::colName, 3), "B1");
    EXPECT_EQ(SkyCell(S::colRoof, 3), "2");

    // Deleted in the gathered list: gone from its own roof only.
    ClickSkylight(3);
    recording.ui.answers.push_back(mrYes);
    QTest::mouseClick(Skylights().btnDelete, Qt::LeftButton);
    EXPECT_EQ(roofB->Skylights->GetCount(), 0);
    EXPECT_EQ(roofA->Skylights->GetCount(), 2);
    (void)b1;  // freed with its roof's list
    // A click without Control replaces the selection, so the list goes back to one roof's
    // elements.
    ClickRoof(1);
    EXPECT_EQ(SkyRows(), 2);
    ClickRoof(2);
    EXPECT_EQ(SkyRows(), 0);
}

// The gathered list points at elements owned by several roofs. Here elements and then whole roofs
// are removed while their rows are shown, and further clicks make the list run over what is left,
// where a stale pointer would be used.
TEST_F(RoofPageTest, CutAndDeleteInAGatheredListThenOtherRoofsLeaveNothingDangling) {
    Skylight(*roofA, "A1", TSkylightType::stNormal, rectangular);
    Skylight(*roofA, "A2", TSkylightType::stNormal, rectangular);
    Skylight(*roofB, "B1", TSkylightType::stRoofWindow, roofWindow);
    Open(nullptr);
    // With every zone shown, row 1 is Flat, so Roof A and Roof B are rows 2 and 3.
    ClickRoof(2);
    ClickRoof(3, Qt::ControlModifier);
    ASSERT_EQ(SkyRows(), 3);
    ClickSkylight(1);
    // A1 and B1 are selected, leaving out A2 between them, so one cut has to take from two
    // different lists.
    ClickSkylight(3, Qt::ControlModifier);
    QTest::mouseClick(Skylights().btnCut, Qt::LeftButton);
    EXPECT_EQ(roofA->Skylights->GetCount(), 1);
    EXPECT_EQ(roofB->Skylights->GetCount(), 0);
    EXPECT_EQ(SkyRows(), 1);
    EXPECT_TRUE(TheClipboard().Has(fmtElmSkylights)) << "what was cut can be pasted";

    // A2 is the one element left and has moved up to row 1.
    ClickSkylight(1);
    recording.ui.answers.push_back(mrYes);
    QTest::mouseClick(Skylights().btnDelete, Qt::LeftButton);
    EXPECT_EQ(roofA->Skylights->GetCount(), 0);
    // Other roofs, then the roofs themselves deleted while their skylights were shown.
    ClickRoof(1);
    ClickRoof(2);
    // Added straight to the model while Roof A is selected, so the list is not told. Clicking Roof
    // B and then adding Roof A gathers the elements afresh, and A3 shows up.
    Skylight(*roofA, "A3", TSkylightType::stNormal, tubular);
    ClickRoof(3);
    ClickRoof(2, Qt::ControlModifier);
    ASSERT_EQ(SkyRows(), 1);
    // A single answer serves the deletion of both roofs. Afterwards roofA and roofB point at
    // deleted objects and are not used again.
    recording.ui.answers.push_back(mrYes);
    QTest::mouseClick(Roofs().btnDelete, Qt::LeftButton);
    EXPECT_EQ(roofSpace->Roofs->GetCount(), 0);
    EXPECT_EQ(SkyRows(), 0);
    // Flat is now the only roof and has no skylights, so the list has to stay empty.
    ClickRoof(1);
    EXPECT_EQ(SkyRows(), 0);
}

// Pasting a roof copies a small tree. The copied skylights must point to the new roof and the new
// zone and receive fresh codes, while their shaft, kind and area come from the source.
TEST_F(RoofPageTest, PastedRoofsKeepTheirSkylightsWithEmptyNamesAndNoCodeTwice) {
    Skylight(*roofA, "A1", TSkylightType::stNormal, rectangular, 1.2f);
    Skylight(*roofA, "A2", TSkylightType::stRoofWindow, roofWindow);
    Open(roofSpace);
    ClickRoof(1);
    QTest::mouseClick(Roofs().btnCopy, Qt::LeftButton);
    // Changes the zone in the same widget; the copied roof travels through the clipboard.
    Open(living);
    ASSERT_TRUE(Roofs().btnPaste->isEnabled());
    QTest::mouseClick(Roofs().btnPaste, Qt::LeftButton);
    ASSERT_EQ(living->Roofs->GetCount(), 2);
    // Flat holds index 0, so the pasted roof comes after it.
    TElmRoof* copy = living->Roofs->GetItem(1);
    EXPECT_EQ(copy->elParentZone, living->boCode);
    ASSERT_EQ(copy->Skylights->GetCount(), 2);
    for (TBunObject* item : *copy->Skylights) {
        auto* s = static_cast<TElmSkylight*>(item);
        EXPECT_EQ(s->boName, "");
        // Left as copied, this code would still name Roof A, and the skylight would have a parent
        // outside the roof that holds it.
        EXPECT_EQ(s->skParentRoof, copy->boCode);
        EXPECT_EQ(s->elParentZone, living->boCode);
    }
    EXPECT_FLOAT_EQ(copy->Skylights->GetItem(0)->skShaftLength, 1.2f);
    EXPECT_EQ(copy->Skylights->GetItem(1)->skType, TSkylightType::stRoofWindow);
    // Covers the whole variation, so a clash between the copy and its source is found as well as
    // one within the copy.
    const std::multiset<int> codes = RoofCodes(*dv);
    for (int code : codes) EXPECT_EQ(codes.count(code), 1u) << "code " << code;
    // Two skylights of 1.5 m² each come off the 50 m²: 47.00.
    EXPECT_EQ(RoofCell(R::colNetArea, 2), "47.00");
    ClickRoof(2);
    EXPECT_EQ(SkyRows(), 2);
    EXPECT_EQ(SkyCell(S::colRoof, 1), "2");
}

// No roof is clicked and nothing is reloaded between the steps, so a change in the skylight list
// has to refresh the roof grid by itself.
TEST_F(RoofPageTest, NetAreaFollowsSkylightChangesAtOnce) {
    Open(roofSpace);
    ClickRoof(1);
    ASSERT_EQ(RoofCell(R::colNetArea, 1), "50.00");
    QTest::mouseClick(Skylights().btnNew, Qt::LeftButton);
    ASSERT_EQ(roofA->Skylights->GetCount(), 1);
    // The user gives the new element an area through the dialog.
    dialogs.runner.answers.push_back([this](QDialog& shown) {
        auto& dialog = static_cast<TfrmElementDlg&>(shown);
        auto* detail = static_cast<TfrmElmSkylight*>(dialog.DetailFrame());
        zortest::TypeInto(detail->spnArea, QStringLiteral("2.25"));
        QTest::mouseClick(dialog.btnOk, Qt::LeftButton);
    });
    ClickSkylight(1);
    QTest::mouseClick(Skylights().btnEdit, Qt::LeftButton);
    EXPECT_EQ(RoofCell(R::colNetArea, 1), "47.75");
    // The row is selected again after the edit, so that Delete has an element to work on.
    ClickSkylight(1);
    recording.ui.answers.push_back(mrYes);
    QTest::mouseClick(Skylights().btnDelete, Qt::LeftButton);
    EXPECT_EQ(RoofCell(R::colNetArea, 1), "50.00");
}
