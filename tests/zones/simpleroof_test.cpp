// The simple roof dialog and the zone detail's Simple Roof button, through the dialog's widgets.
#include <QImage>
#include <functional>

#include "zonedialogtest.h"
#include "zones/simpleroofdlg.h"

using namespace zor;

namespace {

// Runs the zone detail's Simple Roof button on a small test house and checks what the dialog
// shows, asks and stores. Each run queues an answer that plays the user once the dialog opens,
// then compares the returned choice with the zone's own fields. The footprint set up for the house
// supplies the first values for a zone that has no simple roof yet. The dialog is also built
// directly where its type, pictures and help are tested without a zone.
class SimpleRoof : public zortest::ZoneDialogTest {
protected:
    SimpleRoof() {
        house.dv->Ventilation->veFootprintWidth = 21;
        house.dv->Ventilation->veFootprintHeight = 9;
        // A fraction on purpose: 12.6 has to appear in the dialog as 13, while the 21 and 9 metres
        // appear as 21000 and 9000 millimetres.
        house.dv->Ventilation->veAzimuth = 12.6f;
    }
    // Runs the button for the zone named, the dialog answered by `answer`.
    SimpleRoofChoice Run(const std::string& name, std::function<void(TfrmSimpleRoofDlg&)> answer,
                         const std::string& loaded = "") {
        // Queued before the call, since ChooseSimpleRoof returns only after its dialog has closed.
        // The lambda keeps its own copy of the answer.
        dialogs.runner.answers.push_back(
            [answer](QDialog& d) { answer(static_cast<TfrmSimpleRoofDlg&>(d)); });
        return ChooseSimpleRoof(*house.dv, name, loaded);
    }
    // Compared as images, because QPixmap has no comparison by content.
    static bool SamePicture(const QPixmap& a, const QPixmap& b) { return a.toImage() == b.toImage(); }
};

}  // namespace

TEST_F(SimpleRoof, AZoneNeverGivenOneOpensOnGableWithTheFootprintAndKeepsItAfterCancel) {
    TZone& roof = house.Zone("Roof Space", ztRoofspace);
    const SimpleRoofChoice choice = Run("Roof Space", [](TfrmSimpleRoofDlg& d) {
        EXPECT_EQ(d.windowTitle(), "Select simple roof type");
        EXPECT_TRUE(d.frame->rbGable->isChecked());
        EXPECT_EQ(d.frame->spnPitch->Text(), "23");
        EXPECT_EQ(d.frame->spnLength->Text(), "21000");
        EXPECT_EQ(d.frame->spnWidth->Text(), "9000");
        EXPECT_EQ(d.frame->spnAzimuth->Text(), "13");
        d.btnCancel->click();
    });
    EXPECT_EQ(choice.Zone, &roof);
    EXPECT_FALSE(choice.Pending);
    // The footprint is written to the zone before the dialog is answered, so length, width and
    // azimuth outlast a Cancel. The type does not: the dialog showed Gable, yet the zone still
    // says srtNone.
    EXPECT_FLOAT_EQ(roof.znSimproofLength, 21);
    EXPECT_FLOAT_EQ(roof.znSimproofWidth, 9);
    EXPECT_EQ(roof.znSimproofAzimuth, 13);
    EXPECT_EQ(roof.znSimproofRoofType, srtNone);
    EXPECT_FALSE(roof.znHasSimpleRoof);
}

TEST_F(SimpleRoof, TheSettingsAreStoredOnOkInWholeDegreesWithoutAQuestionForAZoneWithoutRoofs) {
    TZone& roof = house.Zone("Roof Space", ztRoofspace);
    const SimpleRoofChoice choice = Run("Roof Space", [this](TfrmSimpleRoofDlg& d) {
        d.frame->rbSingleSlope->click();
        Type(d.frame->spnPitch, "30");
        Type(d.frame->spnAzimuth, "45.8");
        Type(d.frame->spnLength, "12500");
        Type(d.frame->spnWidth, "8000");
        d.btnOk->click();
    });
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(choice.Pending);
    EXPECT_EQ(choice.TypeName, "Single Slope");
    EXPECT_EQ(roof.znSimproofRoofType, srtSingleSlope);
    EXPECT_EQ(roof.znSimproofPitch, 30);
    // The typed 45.8 is cut to 45, not rounded to 46, unlike the footprint's azimuth, which is
    // rounded when it is first taken over.
    EXPECT_EQ(roof.znSimproofAzimuth, 45);
    // Typed in millimetres and stored in metres: 12500 becomes 12.5.
    EXPECT_FLOAT_EQ(roof.znSimproofLength, 12.5f);
    EXPECT_FLOAT_EQ(roof.znSimproofWidth, 8);
    EXPECT_TRUE(roof.znHasSimpleRoof);
}

TEST_F(SimpleRoof, AZoneWithRoofsIsWarnedThatTheyWillBeReplaced) {
    // One case has walls and is cancelled, the other has roofs only and is accepted, so both
    // wordings and both outcomes are covered in two runs.
    struct Case {
        bool walls;
        int answer;
        const char* warning;
    };
    const Case cases[] = {
        {true, mrCancel,
         "All existing Roof and External Wall elements in Attic will be removed and replaced with newly constructed "
         "elements."},
        {false, mrOk,
         "All existing Roof elements in Attic will be removed and replaced with newly constructed elements."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.warning);
        // Both cases use the name Attic and the button looks zones up by name, so the zone of the
        // earlier case has to go first.
        house.dv->Zones->Clear();
        TZone& roof = house.Zone("Attic", ztRoofspace);
        // Starts as a gable while the dialog is answered with a hip, so the stored type tells
        // whether the warning's answer was respected.
        roof.znSimproofRoofType = srtGable;
        house.Roof(roof, 40);
        if (c.walls) house.Wall(roof, 9, 1.5f);
        // Emptied for each case, as the whole list is compared below and its first entry is then
        // read.
        recording.ui.messages.clear();
        recording.ui.answers = {c.answer};
        const SimpleRoofChoice choice = Run("Attic", [](TfrmSimpleRoofDlg& d) {
            d.frame->rbHip->click();
            d.btnOk->click();
        });
        ASSERT_EQ(Messages(), std::vector<std::string>{c.warning});
        EXPECT_EQ(recording.ui.messages[0].buttons, mbOKCancel);
        EXPECT_EQ(choice.Pending, c.answer == mrOk);
        EXPECT_EQ(roof.znSimproofRoofType, c.answer == mrOk ? srtHip : srtGable);
        EXPECT_EQ(roof.znHasSimpleRoof, c.answer == mrOk);
    }
}

TEST_F(SimpleRoof, AnUnknownTypeIsReportedAndTheDialogStillOpens) {
    // The zone's enumeration cannot hold 5; the dialog is given it as the button would give it.
    TfrmSimpleRoofDlg dialog;
    dialog.SetRoofType(5);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Simple roof type not defined."});
    EXPECT_EQ(recording.ui.messages[0].type, MsgDlgType::Error);
    EXPECT_EQ(recording.ui.messages[0].buttons, mbOK);
    bool shown = false;
    dialogs.runner.answers.push_back([&shown](QDialog& d) {
        shown = true;
        static_cast<TfrmSimpleRoofDlg&>(d).btnOk->click();
    });
    // The reported type must not block the dialog: it still opens and OK still closes it with a
    // result.
    EXPECT_EQ(RunDialog(dialog), mrOk);
    EXPECT_TRUE(shown);
    EXPECT_EQ(dialog.GetRoofType(), srtHip);  // as the dialog was made
    EXPECT_EQ(dialog.frame->PictureShape(), srtHip);
}

TEST_F(SimpleRoof, TheButtonFindsTheZoneByTheNameInTheBoxElseByTheNameLoaded) {
    TZone& roof = house.Zone("Roof Space", ztRoofspace);
    const auto cancel = [](TfrmSimpleRoofDlg& d) { d.btnCancel->click(); };
    // No zone is called Renamed roof, so the loaded name decides, and it matches although its
    // capitals differ.
    EXPECT_EQ(Run("Renamed roof", cancel, "roof space").Zone, &roof);
    // Neither names a zone: no dialog, no message.
    EXPECT_EQ(ChooseSimpleRoof(*house.dv, "Nowhere", "Gone").Zone, nullptr);
    // The one caption comes from the run above; a second would mean that the failed lookup had
    // opened a dialog.
    EXPECT_EQ(dialogs.runner.captions.size(), 1u);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(SimpleRoof, EachShapeShowsItsOwnPicture) {
    TfrmSimpleRoofDlg dialog;
    TfrmSimpleRoofFrame& f = *dialog.frame;
    const std::pair<QRadioButton*, TSimpleRoofTypes> shapes[] = {
        {f.rbGable, srtGable}, {f.rbSingleSlope, srtSingleSlope}, {f.rbHip, srtHip}};
    std::vector<QImage> seen;
    for (const auto& [button, shape] : shapes) {
        button->click();
        EXPECT_EQ(f.GetRoofType(), shape);
        EXPECT_TRUE(SamePicture(f.imgSimpleRoofTypes->Picture(), DrawSimpleRoofPicture(shape)));
        seen.push_back(f.imgSimpleRoofTypes->Picture().toImage());
    }
    // The check in the loop would also pass if every shape were drawn alike, so the three pictures
    // are compared with each other too.
    EXPECT_NE(seen[0], seen[1]);
    EXPECT_NE(seen[1], seen[2]);
    EXPECT_NE(seen[0], seen[2]);
    EXPECT_FALSE(DrawSimpleRoofPicture(srtHip).toImage().pixelColor(0, 0).alpha());  // transparent ground
}

TEST_F(SimpleRoof, NoteAndHelp) {
    TfrmSimpleRoofDlg dialog;
    EXPECT_EQ(dialog.lblWarning1->text(), "Note:");
    EXPECT_TRUE(dialog.lblWarning2->text().startsWith(
        "The simple roof type functionality automatically creates the roofspace zone volume"));
    EXPECT_EQ(dialog.lblWarning2->width(), 488);
    EXPECT_EQ(dialog.frame->gbxSimpleRoofTypes->title(), "  Simple Roof Types  ");
    dialog.btnHelp->click();
    // Stops the test here if nothing was recorded, since the next line reads the first entry.
    ASSERT_EQ(help.requests.size(), 1u);
    EXPECT_EQ(help.requests[0].Context, 1920);
}
