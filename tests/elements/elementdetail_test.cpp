// The element detail frame base through its widgets, under the plain wall list on the two-zone
// fixture house: several selected walls shown and saved through one detail, the range messages,
// the compass point, Apply, Cancel and Enter, the opening rule, the embodied change check after
// Apply, and the edit dialog host.
#include <gtest/gtest.h>

#include <QTest>

#include "building/shading.h"
#include "common/pastectrl.h"
#include "config/globals.h"
#include "config/projectdefaults.h"
#include "constructions/constructionlist.h"
#include "elements/elementdlg.h"
#include "embodied/embodiedmodule.h"
#include "houses.h"
#include "platform/clipboard.h"
#include "platform/dialogrunner.h"
#include "platform/helprouter.h"
#include "uifixture.h"
#include "wallcontent.h"

using namespace zor;
using zortest::WallContent;
using zortest::WallDetail;

namespace {

// Marks gLastEmbodiedTotal as not yet set. Whole numbers of this size are exact in a float, so the
// tests can compare it with EXPECT_EQ and EXPECT_NE.
constexpr float kMissingTotal = -9999;

// Each test gets a fresh project, house and window. Two numberings run side by side: Wall() counts
// a zone's walls from 0, while Click() counts grid rows, where row 0 is the header. Click(2)
// therefore selects Wall(zone, 1).
class ElementDetailTest : public zortest::UiTest {
protected:
    // The house is complete before the content widget is given the design variation. The window
    // must be exposed before a test sends it mouse and key events. The check is an EXPECT because
    // the ASSERT macros return from the function, which a constructor does not allow.
    ElementDetailTest() {
        zortest::LoadProgramFolder(ZOR_PROGRAM_DIR);
        project = TProject::make(nullptr);
        dv = project->AddDesignVariation(true);
        zortest::HouseBuilder b(*dv);
        zortest::BuildTwoZonesUnderRoofSpace(b);
        living = b.ZoneNamed("Living");
        bedrooms = b.ZoneNamed("Bedrooms");
        roofSpace = b.ZoneNamed("Roof Space");
        // Kept as a code, not a pointer: walls refer to their construction by boCode, and one test
        // deletes this construction by the same code.
        weatherboard = b.Construction(ctExternalWall, zortest::shipped::kWeatherboard)->boCode;
        // The one wall the tests use in the roof space, so it is row 1 when that zone is shown.
        gable = b.Wall(*roofSpace, "Gable", 8, 1.2f, 90, zortest::shipped::kBrick);
        CreatePasteCtrl();
        SetHelpRouter(&help);
        content = std::make_unique<WallContent>();
        content->resize(800, 520);
        content->setDesignVariation(dv);
        content->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(content.get()));
    }
    ~ElementDetailTest() override {
        // The widgets go first, while the design variation they were given still exists. The help
        // router is reset here in the body because the member it points to is destroyed as soon as
        // the body ends.
        content.reset();
        SetHelpRouter(nullptr);
        FreePasteCtrl();
        project.reset();
    }

    // Loads the walls of one zone into the list and detail; a null zone is passed on as code -1.
    // Tests set up wall fields before the selection that loads them into the detail.
    void Show(TZone* zone) {
        content->ZoneCode = zone ? zone->boCode : -1;
        content->load();
    }
    zortest::WallDetail& Detail() { return *content->detail; }
    // The cast is unchecked, so the index must be that of an existing wall in the zone's list.
    TElmExternalWall* Wall(TZone* zone, int index) {
        return static_cast<TElmExternalWall*>(zone->ExternalWalls->GetItem(index));
    }
    // Sends a real mouse click to the middle of the name cell, so selection runs through the
    // grid's own event handling. Without a modifier the click selects one row; with Control it
    // adds the row to the selection.
    void Click(int row, Qt::KeyboardModifiers mods = {}) {
        TSortGrid* grid = content->list->grdMaster();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, mods,
                          grid->CellCentreInViewport(TPlainWallList::colName, row));
    }
    // The three walls of Living, selected by the user.
    void SelectLivingWalls() {
        Show(living);
        Click(1);
        Click(2, Qt::ControlModifier);
        Click(3, Qt::ControlModifier);
        // The later checks on blank and grey fields mean something only if three walls are really
        // selected. ASSERT_EQ needs a function returning void, and on failure it leaves this
        // helper alone.
        ASSERT_EQ(Detail().SelectedElements().size(), 3u);
    }
    // The texts in the order the messages were shown, so that comparing the whole vector also
    // catches an extra or missing message.
    std::vector<std::string> MessageTexts() const {
        std::vector<std::string> texts;
        for (const auto& m : recording.ui.messages) texts.push_back(m.message);
        return texts;
    }

    ScopedRecordingUI recording;
    ScopedMemoryClipboard clipboard;
    RecordingHelpRouter help;
    std::unique_ptr<TProject> project;
    // The raw pointers from here to gable are borrowed from the project and must not be used after
    // it is reset.
    TDesignVariation* dv = nullptr;
    TZone *living = nullptr, *bedrooms = nullptr, *roofSpace = nullptr;
    TElmExternalWall* gable = nullptr;
    int weatherboard = -1;
    std::unique_ptr<WallContent> content;
};

}  // namespace

TEST_F(ElementDetailTest, ThreeWallsShowOnlyWhatTheyShareAndANewLengthKeepsEachConstruction) {
    // Sets up one mixed value of each sort: the third wall has another construction, and the
    // middle wall differs from its neighbours in both flags.
    Wall(living, 2)->elConstruction = weatherboard;
    const int brick = Wall(living, 0)->elConstruction;
    for (int i : {0, 2}) Wall(living, i)->elHasInsectScreens = true;
    Wall(living, 1)->elHasInsectScreens = false;
    Wall(living, 1)->elCloseable = true;
    SelectLivingWalls();
    WallDetail& d = Detail();
    EXPECT_EQ(d.cmbConstruction->currentIndex(), -1);
    EXPECT_EQ(d.cmbConstruction->currentText(), QString());
    // The blank selection does not come from an empty list: every external wall construction can
    // still be chosen.
    EXPECT_EQ(d.cmbConstruction->count(), dv->ExternalWallConstructions()->GetCount());
    EXPECT_EQ(d.spnLength->Text(), QString()) << "6000, 8000 and 6000 differ";
    EXPECT_EQ(d.spnHeight->Text(), QStringLiteral("2400"));
    EXPECT_EQ(d.spnAzimuth->Text(), QString());
    EXPECT_EQ(d.lblAzimuthDir->text(), QString());
    EXPECT_EQ(d.cmbFixedShade->currentText(), QStringLiteral("None"));
    // Differing flags show grey.
    EXPECT_EQ(d.chkInsectScreens->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(d.chkCloseable->checkState(), Qt::PartiallyChecked);
    EXPECT_FALSE(d.btnApply->isEnabled());

    // The fields take millimetres while the walls store metres, so 5000 becomes an elLength of
    // 5.0.
    zortest::TypeInto(d.spnLength, QStringLiteral("5000"));
    EXPECT_TRUE(d.btnApply->isEnabled());
    EXPECT_TRUE(d.btnCancel->isEnabled());
    QTest::mouseClick(d.btnApply, Qt::LeftButton);
    // What each wall must still have after Apply, in list order. These are the values the detail
    // showed blank or grey, so writing a single shared value would break at least one row.
    const struct {
        int construction;
        bool screens, closeable;
        int azimuth;
    } kept[] = {{brick, true, false, 0}, {brick, false, true, 270}, {weatherboard, true, false, 180}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(Wall(living, i)->boName);
        EXPECT_FLOAT_EQ(Wall(living, i)->elLength, 5.0f);
        // The new length times the height all three share: 5.0 x 2.4 = 12.0 m2.
        EXPECT_FLOAT_EQ(Wall(living, i)->GetelArea(), 12.0f);
        EXPECT_EQ(Wall(living, i)->elConstruction, kept[i].construction);
        EXPECT_EQ(Wall(living, i)->elHasInsectScreens, kept[i].screens) << "a grey box leaves each wall's own";
        EXPECT_EQ(Wall(living, i)->elCloseable, kept[i].closeable);
        EXPECT_EQ(Wall(living, i)->GetexAzimuth(), kept[i].azimuth);
    }
    EXPECT_EQ(content->applied, 1);
    // Row 2 is the wall that was 8000 long, so the new text cannot be a leftover from before
    // Apply.
    EXPECT_EQ(content->list->grdMaster()->Core().Cells(TPlainWallList::colLength, 2), "5000") << "rows refreshed";
    EXPECT_FALSE(d.btnApply->isEnabled());

    // A click on the grey box makes it plainly checked, and Apply then writes it to all three.
    QTest::mouseClick(d.chkInsectScreens, Qt::LeftButton);
    EXPECT_EQ(d.chkInsectScreens->checkState(), Qt::Checked);
    QTest::mouseClick(d.btnApply, Qt::LeftButton);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Wall(living, i)->elHasInsectScreens);
}

TEST_F(ElementDetailTest, AWallWithoutConstructionGetsTheKindsOnlyConstructionByBeingLoaded) {
    // With weatherboard deleted, brick is the one construction left, and -1 stands for a wall that
    // has none.
    TConstructions& walls = *dv->ExternalWallConstructions();
    ASSERT_EQ(walls.GetCount(), 2);  // brick and weatherboard
    walls.DeleteByBoCode(weatherboard);
    ASSERT_EQ(walls.GetCount(), 1);
    Wall(bedrooms, 1)->elConstruction = -1;
    Show(bedrooms);
    Click(2);
    // No Apply has been clicked: selecting the row is enough to write the construction into the
    // wall itself.
    EXPECT_EQ(Wall(bedrooms, 1)->elConstruction, walls.GetItem(0)->boCode);
    EXPECT_EQ(Detail().cmbConstruction->currentText().toStdString(), walls.GetItem(0)->boName);
    EXPECT_FALSE(Detail().btnApply->isEnabled()) << "loading is no edit";
}

// Each typed value lies just above its limit: 10001 mm is 10.001 m against 10, 100000 mm is 100 m
// against 99.9, and 1000 is above 999.99. The fields are held as member pointers so that one loop
// can drive all three.
TEST_F(ElementDetailTest, AValueOutsideItsRangeIsRefusedWithTheRangeMessageAndKeepsTheFocus) {
    const struct {
        TSpinField* WallDetail::*field;
        const char* typed;
        const char* message;
    } cases[] = {
        {&WallDetail::spnHeight, "10001", "Height exceeds allowable range [0 - 10] metres"},
        {&WallDetail::spnLength, "100000", "Length exceeds allowable range [0 - 99.9] metres"},
        {&WallDetail::spnArea, "1000", "Area exceeds allowable range [0 - 999.99] metres"},
    };
    Show(bedrooms);
    Click(1);
    // Taken before the first case and compared after each one, so a write in any case would show.
    const float height = Wall(bedrooms, 0)->elHeight, length = Wall(bedrooms, 0)->elLength;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // The focus given back after the previous case's messages has settled.
        QCoreApplication::processEvents();
        recording.ui.messages.clear();
        TSpinField* field = Detail().*c.field;
        zortest::TypeInto(field, QString::fromLatin1(c.typed));
        // Tab takes the focus out of the field, which sets off the range check. The events are
        // processed afterwards because the focus comes back to the field through the event queue.
        QTest::keyClick(field, Qt::Key_Tab);
        QCoreApplication::processEvents();
        // Exactly one message may appear for each case, which is why the recorded messages are
        // cleared at the top of the loop.
        ASSERT_EQ(MessageTexts(), std::vector<std::string>{c.message});
        EXPECT_EQ(recording.ui.messages[0].type, MsgDlgType::Error);
        EXPECT_TRUE(field->hasFocus());
        EXPECT_EQ(field->Text(), QString::fromLatin1(c.typed)) << "the text stays as typed";

        // Enter and Apply write nothing while the value is outside the range.
        QTest::keyClick(field, Qt::Key_Return);
        QTest::mouseClick(Detail().btnApply, Qt::LeftButton);
        EXPECT_FLOAT_EQ(Wall(bedrooms, 0)->elHeight, height);
        EXPECT_FLOAT_EQ(Wall(bedrooms, 0)->elLength, length);
        EXPECT_EQ(content->applied, 0);
        // A refused save leaves mrCancel as the result, the same value CheckedWallDetail sets when
        // it refuses a height.
        EXPECT_EQ(Program().DialogResult, mrCancel);
        // Drops the refused text, so the next case does not start with an out-of-range value still
        // in another field.
        QTest::mouseClick(Detail().btnCancel, Qt::LeftButton);
    }
}

TEST_F(ElementDetailTest, TheCompassPointFollowsTheAzimuth) {
    Show(bedrooms);
    Click(1);
    EXPECT_EQ(Detail().lblAzimuthDir->text(), QStringLiteral("N"));
    const struct {
        const char* azimuth;
        const char* point;
    } cases[] = {{"22", "N"}, {"23", "NE"}, {"67", "NE"}, {"68", "E"}, {"202", "S"},  {"203", "SW"},
                 {"337", "NW"}, {"338", "N"}, {"359.6", "N"}, {"", ""}};
    for (const auto& c : cases) {
        Detail().spnAzimuth->SetText(QString::fromLatin1(c.azimuth));
        EXPECT_EQ(Detail().lblAzimuthDir->text().toStdString(), c.point) << c.azimuth;
    }
    // Typed by the user, and stored by Apply through the wall's setter.
    zortest::TypeInto(Detail().spnAzimuth, QStringLiteral("337"));
    EXPECT_EQ(Detail().lblAzimuthDir->text(), QStringLiteral("NW"));
    QTest::mouseClick(Detail().btnApply, Qt::LeftButton);
    EXPECT_EQ(Wall(bedrooms, 0)->GetexAzimuth(), 337);
    // Turning the wall to NW does not rename its window, which keeps the N in its name.
    EXPECT_EQ(Wall(bedrooms, 0)->Windows->GetItem(0)->boName, "Bedrooms N window");
}

// The wall starts at 2400 mm and Enter stores 2700. The later Cancel must therefore return to
// 2700, the last saved value, and not to the height the wall had at the start.
TEST_F(ElementDetailTest, EnterAppliesAndDisablesApplyAndCancelAndCancelReloads) {
    Show(living);
    Click(2);
    WallDetail& d = Detail();
    zortest::TypeInto(d.spnHeight, QStringLiteral("2700"));
    QTest::keyClick(d.spnHeight, Qt::Key_Return);
    EXPECT_FLOAT_EQ(Wall(living, 1)->elHeight, 2.7f);
    EXPECT_FALSE(d.btnApply->isEnabled());
    EXPECT_FALSE(d.btnCancel->isEnabled());
    EXPECT_TRUE(d.btnHelp->isEnabled());
    EXPECT_EQ(content->applied, 1);

    zortest::TypeInto(d.spnHeight, QStringLiteral("3000"));
    d.cmbConstruction->setCurrentIndex(d.cmbConstruction->findText(QString::fromLatin1(zortest::shipped::kWeatherboard)));
    // In Qt, setCurrentIndex does not emit activated, which is meant for a choice made by the
    // user, so the test emits it to imitate one.
    emit d.cmbConstruction->activated(d.cmbConstruction->currentIndex());
    QTest::mouseClick(d.btnCancel, Qt::LeftButton);
    EXPECT_EQ(d.spnHeight->Text(), QStringLiteral("2700"));
    EXPECT_EQ(d.cmbConstruction->currentText(), QString::fromLatin1(zortest::shipped::kBrick));
    EXPECT_FLOAT_EQ(Wall(living, 1)->elHeight, 2.7f);
    // The construction picked in the combo box never reached the wall, so Cancel had only the
    // display to restore.
    EXPECT_NE(Wall(living, 1)->elConstruction, weatherboard);
    EXPECT_FALSE(d.btnApply->isEnabled());
    EXPECT_FALSE(d.btnCancel->isEnabled());
}

TEST_F(ElementDetailTest, MovingToAnotherRowAppliesThePendingEditsFirst) {
    Show(living);
    Click(1);
    zortest::TypeInto(Detail().spnLength, QStringLiteral("6500"));
    Click(2);
    // The pending 6500 goes to the wall being left. The newly selected one still shows its own
    // 8000, so the edit did not move along with the selection.
    EXPECT_FLOAT_EQ(Wall(living, 0)->elLength, 6.5f);
    EXPECT_EQ(Detail().spnLength->Text(), QStringLiteral("8000"));
}

TEST_F(ElementDetailTest, AWallOfARoofSpaceHasNoOpening) {
    // Gives the wall an opening and a set flag first, so that the display of 0 and the later save
    // have something to differ from.
    gable->elOpeningArea = 2;
    gable->elOpeningIsControlled = true;
    Show(roofSpace);
    Click(1);
    WallDetail& d = Detail();
    EXPECT_EQ(d.spnOpening->Text(), QStringLiteral("0.00"));
    EXPECT_FALSE(d.spnOpening->isEnabled());
    EXPECT_FALSE(d.chkCloseable->isEnabled());
    EXPECT_FALSE(d.pnlOpeningIsControlled->isEnabled());
    EXPECT_FALSE(d.rbControlled->isChecked());
    EXPECT_FALSE(d.rbPermanent->isChecked());
    // The next save writes the opening of 0.
    zortest::TypeInto(d.spnHeight, QStringLiteral("1500"));
    QTest::mouseClick(d.btnApply, Qt::LeftButton);
    EXPECT_FLOAT_EQ(gable->elOpeningArea, 0);
    EXPECT_TRUE(gable->elOpeningIsControlled) << "neither radio checked leaves the flag";

    // A living-room wall has one.
    Show(living);
    // The same detail frame is reused for the other zone, so the disabled state and the cleared
    // radio buttons must be undone by loading.
    Click(1);
    EXPECT_TRUE(d.spnOpening->isEnabled());
    EXPECT_TRUE(d.rbControlled->isChecked());
}

TEST_F(ElementDetailTest, WithoutElementsTheDetailIsDisabledAndHelpGoesToTheKindsTopic) {
    // Removes the zone's one wall from the list that owns it. The fixture's pointer is cleared
    // because the wall must not be used after that.
    gable->OwnerList("test").DeleteByBoCode(gable->boCode);
    gable = nullptr;
    Show(roofSpace);
    EXPECT_FALSE(Detail().cmbConstruction->isEnabled());
    EXPECT_FALSE(Detail().spnLength->isEnabled());
    EXPECT_EQ(Detail().spnLength->Text(), QString());
    Detail().HelpContext = 2020;
    // Help still answers a click while the input fields are disabled, and passes on the context
    // set on the detail.
    QTest::mouseClick(Detail().btnHelp, Qt::LeftButton);
    ASSERT_EQ(help.requests.size(), 1u);
    EXPECT_EQ(help.requests[0].Context, 2020);
}

// ---------------------------------------------------------------------------------------------
// The embodied change check after Apply

class ElementDetailEmbodied : public ElementDetailTest {
protected:
    // The base constructor has already built the design variation. The module is installed before
    // the variation attaches its modules, and the total starts at the marker value so that each
    // test begins without a reference.
    ElementDetailEmbodied() {
        InstallEmbodiedModule();
        dv->AttachModules();
        Program().UsingEmbodied = true;
        Program().ConfigProjectDefaults->cfDisplayECO2Changes = true;
        Program().gLastEmbodiedTotal = kMissingTotal;
    }
    // Stands in for running dialogs modally: it records each caption and lets a queued function
    // act as the user.
    ScopedScriptedDialogs dialogs;
};

TEST_F(ElementDetailEmbodied, ASecondApplyThatChangesTheTotalShowsTheDifferenceOnce) {
    // The check runs outside rating mode; the next test makes the same two edits in rating mode
    // for contrast.
    dv->dvRatingMode = rmNonRating;
    Show(living);
    Click(2);
    zortest::TypeInto(Detail().spnLength, QStringLiteral("9000"));
    QTest::mouseClick(Detail().btnApply, Qt::LeftButton);
    EXPECT_TRUE(dialogs.runner.captions.empty()) << "the first Apply sets the reference silently";
    const float reference = Program().gLastEmbodiedTotal;
    EXPECT_NE(reference, kMissingTotal);

    // Queued before the click because the dialog runs modally inside Apply: without an answer
    // waiting, nothing would press OK.
    dialogs.runner.answers.push_back([](QDialog& shown) { static_cast<TfrmZorBaseDlg&>(shown).btnOk->click(); });
    zortest::TypeInto(Detail().spnLength, QStringLiteral("12000"));
    QTest::mouseClick(Detail().btnApply, Qt::LeftButton);
    EXPECT_EQ(dialogs.runner.captions, std::vector<std::string>{"ECO2 Difference"});
    // The same wall grew from 9 m to 12 m, so the total must rise. It also shows that the
    // reference moves on to the latest total.
    EXPECT_GT(Program().gLastEmbodiedTotal, reference);
}

TEST_F(ElementDetailEmbodied, InRatingModeApplyShowsNoDifference) {
    dv->dvRatingMode = rmRating;
    Show(living);
    Click(2);
    for (const char* length : {"9000", "12000"}) {
        zortest::TypeInto(Detail().spnLength, QString::fromLatin1(length));
        QTest::mouseClick(Detail().btnApply, Qt::LeftButton);
    }
    // Both edits were saved, so the missing dialog is not the result of an Apply that did nothing.
    EXPECT_FLOAT_EQ(Wall(living, 1)->elLength, 12.0f);
    EXPECT_TRUE(dialogs.runner.captions.empty());
    // The marker is untouched: in rating mode not even the first Apply stores a reference.
    EXPECT_EQ(Program().gLastEmbodiedTotal, kMissingTotal);
}

// ---------------------------------------------------------------------------------------------
// The edit dialog host

namespace {
// A detail whose Apply refuses a height above 3000 mm, as the window detail refuses one above its
// head height.
class CheckedWallDetail : public zortest::WallDetail {
public:
    // The blank test comes first because walls of different heights show an empty field, which has
    // no single value to compare. A refusal returns before the base method, so nothing is saved,
    // and mrCancel tells the dialog to stay open. A height of exactly 3000 passes.
    void btnApplyClick() override {
        if (!spnHeight->IsBlank() && spnHeight->Value() > 3000) {
            UI().MessageDlg("Wall Error", "Too high", MsgDlgType::Error, mbOK);
            Program().DialogResult = mrCancel;
            return;
        }
        WallDetail::btnApplyClick();
    }
};
}  // namespace

TEST_F(ElementDetailTest, TheDialogStaysOpenOnARefusedApplyAndOkSavesAndReloadsTheMainList) {
    ScopedScriptedDialogs dialogs;
    Show(living);
    Click(1);
    Click(2, Qt::ControlModifier);
    // The third wall is not selected, so its height shows whether the dialog's save reaches beyond
    // the selection.
    const float thirdHeight = Wall(living, 2)->elHeight;
    // Both frames are handed to Edit and are not deleted by the test. The pointer to the detail is
    // kept so that the answer below can type into it.
    auto* list = new TPlainWallList;
    auto* detail = new CheckedWallDetail;
    TfrmElementDlg dialog;
    bool stayedOpen = false;
    // Runs while Edit is still waiting for the dialog, so it can safely refer to the local
    // variables of this test.
    dialogs.runner.answers.push_back([&](QDialog& shown) {
        auto& d = static_cast<TfrmElementDlg&>(shown);
        // The row count includes the header, hence the subtraction.
        EXPECT_EQ(d.ListFrame()->grdMaster()->Core().RowCount() - 1, 2) << "the two selected walls";
        EXPECT_TRUE(d.ListFrame()->pnlBottom->isHidden());
        EXPECT_TRUE(detail->pnlButtons->isHidden());
        EXPECT_EQ(detail->spnHeight->Text(), QStringLiteral("2400"));
        // 3500 is above the 3000 that CheckedWallDetail accepts but below the general limit of 10
        // m, so the one message expected is its own.
        zortest::TypeInto(detail->spnHeight, QStringLiteral("3500"));
        QTest::mouseClick(d.btnOk, Qt::LeftButton);
        // mrNone means that OK has not ended the dialog. The flag starts as false, so the test
        // also fails if this function is never run.
        stayedOpen = d.isVisible() && d.ModalResult() == mrNone;
        EXPECT_EQ(detail->spnHeight->Text(), QStringLiteral("3500")) << "the user's value stays";
        EXPECT_FLOAT_EQ(Wall(living, 0)->elHeight, 2.4f);
        zortest::TypeInto(detail->spnHeight, QStringLiteral("2800"));
        // The second OK passes the check, saves 2.8 m to both walls and closes the dialog with
        // mrOk.
        QTest::mouseClick(d.btnOk, Qt::LeftButton);
    });
    const int result = dialog.Edit(*content->list, list, detail, QStringLiteral("Selected Walls"));
    EXPECT_EQ(result, mrOk);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(dialogs.runner.captions, std::vector<std::string>{"Selected Walls"});
    std::vector<std::string> texts = MessageTexts();
    EXPECT_EQ(texts, std::vector<std::string>{"Too high"});
    EXPECT_FLOAT_EQ(Wall(living, 0)->elHeight, 2.8f);
    EXPECT_FLOAT_EQ(Wall(living, 1)->elHeight, 2.8f);
    EXPECT_FLOAT_EQ(Wall(living, 2)->elHeight, thirdHeight);
    // Reads the list in the main window, not the dialog's own copy.
    const SortGridCore& g = content->list->grdMaster()->Core();
    EXPECT_EQ(g.Cells(TPlainWallList::colHeight, 1), "2800");
    EXPECT_EQ(g.Cells(TPlainWallList::colHeight, 2), "2800") << "the main list was reloaded";
}

TEST_F(ElementDetailTest, TheDialogCancelledWritesNothing) {
    ScopedScriptedDialogs dialogs;
    Show(living);
    Click(1);
    TfrmElementDlg dialog;
    auto* detail = new zortest::WallDetail;
    // The typed height is still pending when Cancel is clicked, so the wall's unchanged 2.4 m
    // shows that closing this way does not apply it, unlike moving to another row.
    dialogs.runner.answers.push_back([&](QDialog& shown) {
        zortest::TypeInto(detail->spnHeight, QStringLiteral("2000"));
        QTest::mouseClick(static_cast<TfrmElementDlg&>(shown).btnCancel, Qt::LeftButton);
    });
    EXPECT_EQ(dialog.Edit(*content->list, new TPlainWallList, detail, QStringLiteral("Selected Walls")), mrCancel);
    EXPECT_FLOAT_EQ(Wall(living, 0)->elHeight, 2.4f);
}
