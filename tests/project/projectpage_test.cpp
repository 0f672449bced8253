// The project page driven through its widgets: filling and writing back, the postcode rules, the
// automatic postcode with its selection dialog, the design variations, the temperature file and
// the module choices.
#include <QDialog>
#include <QTest>
#include <filesystem>

#include "building/result.h"
#include "common/newname.h"
#include "config/globals.h"
#include "pagefixture.h"
#include "platform/paths.h"
#include "project/multipostcode.h"

using namespace zor;

namespace {

using zortest::ProjectPageTest;

// A site in Melbourne with its details filled in.
void FillMelbourne(TProject& p) {
    p.prClientSiteAddress = "1 Collins St";
    // Postcode, state and zone agree with the fixture's record for 3000, so the page can show all
    // three without a message. Tests that need a conflict change one of them afterwards.
    p.prClientPostcode = 3000;
    p.SetprClientState("VIC");
    p.SetprClimateZone(21);
    p.SetprTerrain(ttOpen);
    p.prCouncil = "City of Melbourne";
}

}  // namespace

TEST_F(ProjectPageTest, TheFillShowsTheProjectAndApplyWritesEveryFieldBack) {
    // The project is filled before Open, because opening the data book loads the page from it.
    FillMelbourne(*project);
    project->prClientName = "Jo Client";
    project->prAssessorNumber = "A-17";
    project->prDateAssessment = "7/3/2009";
    first->dvDescription = {"two storeys", "brick veneer"};
    Open();

    // The page's own writes of the site fields empty none of the others.
    EXPECT_EQ(c->txtprProjectName->text(), QStringLiteral("Hillside"));
    EXPECT_EQ(c->txtprClientSiteAddress->text(), QStringLiteral("1 Collins St"));
    EXPECT_EQ(c->txtprClientPostcode->text(), QStringLiteral("3000"));
    EXPECT_EQ(c->cboprClientState->currentText(), QStringLiteral("VIC"));
    EXPECT_EQ(c->cboprClimateZone->currentText(), QStringLiteral("21"));
    EXPECT_EQ(c->cboTerrain->currentText(), QStringLiteral("Open"));
    // Nothing in this test set the reflectance, so 0.2 is what a new project brings.
    EXPECT_EQ(c->spinprGroundReflectance->Text(), QStringLiteral("0.2"));
    EXPECT_EQ(c->memoDesignDescription->toPlainText(), QStringLiteral("two storeys\nbrick veneer"));
    EXPECT_EQ(c->cboDesignID->currentText(), QStringLiteral("Base Design"));
    EXPECT_FALSE(c->txtprDateAssessment->isEnabled());
    EXPECT_FALSE(c->cboprClientState->isEnabled()) << "one state offers no choice";
    // isVisibleTo asks whether the box would show if the page did, so the answer does not depend
    // on which tab is in front.
    EXPECT_FALSE(c->chkAuditor->isVisibleTo(c));
    // Filling the widgets raises their change signals too, and these must not count as edits by
    // the user.
    EXPECT_FALSE(c->Dirty);
    EXPECT_FALSE(c->btnApply->isEnabled());
    EXPECT_TRUE(recording.ui.messages.empty());
    EXPECT_TRUE(c->btnSiteSave->isEnabled());
    EXPECT_TRUE(c->btnClientSave->isEnabled());
    EXPECT_TRUE(c->btnAutoPostcode->isEnabled());

    // The check is set by hand as a tripwire: the typing below has to clear it again.
    first->dvCheckedOK = true;
    Type(c->txtprProjectName, QStringLiteral("Hillside North"));
    EXPECT_TRUE(c->Dirty);
    EXPECT_TRUE(c->btnApply->isEnabled());
    EXPECT_FALSE(first->dvCheckedOK) << "every change is reported to the main window";
    Type(c->txtprClientEmail, QStringLiteral("jo@example.org"));
    Type(c->txtprAssessorFax, QStringLiteral("03 5555 0000"));
    Type(c->txtprCouncil, QStringLiteral("Melbourne"));
    // The entry at index 3 is the one the project reports as ttProtected after Apply.
    Choose(c->cboTerrain, 3);
    c->spinprGroundReflectance->SetValue(0.4);
    c->memoDesignDescription->setPlainText(QStringLiteral("one storey"));
    QTest::mouseClick(c->btnApply, Qt::LeftButton);

    EXPECT_FALSE(c->Dirty);
    EXPECT_FALSE(c->btnApply->isEnabled());
    EXPECT_EQ(project->prProjectName, "Hillside North");
    // Fields nobody typed into are written back as well, so they must come out with the value the
    // fill put in.
    EXPECT_EQ(project->prClientName, "Jo Client");
    EXPECT_EQ(project->prClientEmail, "jo@example.org");
    EXPECT_EQ(project->prAssessorNumber, "A-17");
    EXPECT_EQ(project->prAssessorFax, "03 5555 0000");
    EXPECT_EQ(project->prDateAssessment, "7/3/2009");
    EXPECT_EQ(project->prCouncil, "Melbourne");
    EXPECT_EQ(project->prClientPostcode, 3000);
    EXPECT_EQ(project->prClientState, "VIC");
    EXPECT_EQ(project->prClimateZone, 21);
    EXPECT_EQ(first->ClimateZone, 21) << "through the project's setter";
    EXPECT_EQ(project->prTerrain, ttProtected);
    // The wind factor is not on the list of edits. It has to follow the terrain, by the table
    // indexed with it.
    EXPECT_FLOAT_EQ(project->prWindFactorA, gTerrainWindFactorA[ttProtected]);
    EXPECT_FLOAT_EQ(project->prGroundReflectance, 0.4f);
    EXPECT_FLOAT_EQ(first->GroundReflectance, 0.4f);
    EXPECT_EQ(first->dvDescription, std::vector<std::string>{"one storey"});
    // The postcode record the fill looked up places the site.
    EXPECT_FLOAT_EQ(project->prLatitude, -37.81f);
    EXPECT_FLOAT_EQ(project->prLongitude, 144.96f);
    // The reference longitude is a value of its own: the site lies at 144.96 and is still given
    // 150.
    EXPECT_FLOAT_EQ(project->prRefLong, 150.0f);

    // Cancel puts the project's values back.
    Type(c->txtprClientName, QStringLiteral("Someone Else"));
    QTest::mouseClick(c->btnCancel, Qt::LeftButton);
    // "Jo Client" was stored by the Apply above, so Cancel restores the last applied state.
    EXPECT_EQ(c->txtprClientName->text(), QStringLiteral("Jo Client"));
    EXPECT_FALSE(c->Dirty);

    QTest::mouseClick(c->btnHelp, Qt::LeftButton);
    ASSERT_EQ(help.requests.size(), 1u);
    EXPECT_EQ(help.requests[0].Context, 1400);
}

// Every text field of the page: the project's value shows, a typed one is written back, and a
// refused postcode keeps every field of the page out of the project.
TEST_F(ProjectPageTest, EveryTextFieldRoundTripsAndARefusedPostcodeWritesNoneOfThem) {
    using zor::TProject;
    FillMelbourne(*project);
    Open();
    // Each row ties a widget to the project member it edits, so the same loops serve filling,
    // typing and writing back. A new text field needs one more row here.
    const struct {
        QLineEdit* edit;
        std::string TProject::*member;
    } fields[] = {
        {c->txtprProjectName, &TProject::prProjectName},
        {c->txtprProjectCode, &TProject::prProjectCode},
        {c->txtprClientName, &TProject::prClientName},
        {c->txtprClientPhone, &TProject::prClientPhone},
        {c->txtprClientFax, &TProject::prClientFax},
        {c->txtprClientEmail, &TProject::prClientEmail},
        {c->txtprClientPostalAddress, &TProject::prClientPostalAddress},
        {c->txtprCouncil, &TProject::prCouncil},
        {c->txtprAssessorName, &TProject::prAssessorName},
        {c->txtprAssessorNumber, &TProject::prAssessorNumber},
        {c->txtprAssessorPhone, &TProject::prAssessorPhone},
        {c->txtprAssessorFax, &TProject::prAssessorFax},
        {c->txtprAssessorEmail, &TProject::prAssessorEmail},
    };
    // The value carries the widget's object name, so two fields wired to each other's members
    // would show up as a mismatch.
    for (const auto& f : fields) (*project).*f.member = "from " + f.edit->objectName().toStdString();
    // The members changed after Open, so the page has to be filled again before its texts can be
    // compared.
    c->FillPage();
    for (const auto& f : fields) {
        SCOPED_TRACE(f.edit->objectName().toStdString());
        EXPECT_EQ(f.edit->text().toStdString(), (*project).*f.member);
        Type(f.edit, QStringLiteral("typed ") + f.edit->objectName());
    }
    EXPECT_TRUE(c->Dirty);
    Type(c->txtprClientPostcode, QStringLiteral("12a"));
    // Messages from earlier steps are dropped so that the check below sees only those of the save.
    recording.ui.messages.clear();
    page->SaveOnExit();
    ASSERT_EQ(Captions(), std::vector<std::string>{"Postcode Error"});
    // The postcode has to be checked before the first member is written; otherwise fields handled
    // ahead of it would already hold the typed text.
    for (const auto& f : fields)
        EXPECT_EQ((*project).*f.member, "from " + f.edit->objectName().toStdString()) << "nothing written";

    // Only the postcode is corrected. The other typed texts are not entered again, so this save
    // also proves that the refusal left them in their fields.
    Type(c->txtprClientPostcode, QStringLiteral("3000"));
    page->SaveOnExit();
    for (const auto& f : fields)
        EXPECT_EQ((*project).*f.member, "typed " + f.edit->objectName().toStdString());
    EXPECT_FALSE(c->Dirty);
}

TEST_F(ProjectPageTest, APostcodeThatIsNoWholeNumberWritesNothingAndKeepsThePageDirty) {
    FillMelbourne(*project);
    Open();
    // A valid change is made beside the bad postcode, so a partial write would show in the project
    // name.
    Type(c->txtprProjectName, QStringLiteral("Changed"));
    Type(c->txtprClientPostcode, QStringLiteral("12a"));
    recording.ui.messages.clear();
    page->SaveOnExit();

    ASSERT_EQ(Captions(), std::vector<std::string>{"Postcode Error"});
    // The message must name the field and quote what was typed.
    EXPECT_NE(recording.ui.messages[0].message.find("Postcode"), std::string::npos);
    EXPECT_NE(recording.ui.messages[0].message.find("12a"), std::string::npos);
    EXPECT_EQ(project->prProjectName, "Hillside");
    EXPECT_EQ(project->prClientPostcode, 3000);
    EXPECT_EQ(project->prClimateZone, 21);
    EXPECT_EQ(project->prCouncil, "City of Melbourne");
    // The page stays dirty so that the unsaved edits are still offered for Apply once the postcode
    // is put right.
    EXPECT_TRUE(c->Dirty);
    EXPECT_TRUE(c->btnApply->isEnabled());
}

TEST_F(ProjectPageTest, ThePostcodeGivesTheStatesAndClimateZonesOfTheLibrary) {
    const struct {
        const char* typed;
        const char* caption;  // of the one message shown, or none
        const char* message;  // how it starts
        std::vector<std::string> states;
        // An index of -1 means that nothing is selected, either because the list is empty or
        // because the user has to choose.
        int state;
        std::vector<std::string> zones;
        int zone;
    } cases[] = {
        {"0800", "", "", {"NT"}, 0, {"1"}, 0},
        {"9999", "Postcode Library Error", "There has been an error in the postcode library", {}, -1, {}, -1},
        {"1234", "Postcode Error", "Postcode not found.\rPlease select another postcode.", {}, -1, {}, -1},
        {"2620", "", "", {"NSW", "ACT"}, -1, {"24"}, 0},
        {"4000", "Postcode Message", "More than one climate zone exists", {"QLD"}, 0, {"10", "9", "11"}, -1},
        {"7000", "Postcode Message", "More than one climate zone exists", {"TAS"}, 0, {"26", "27", "28", "29", "30"},
         -1},
        {"5000", "Postcode Error", "Climate Zone data not found for Postcode.", {"SA"}, 0, {}, -1},
    };
    Open();
    for (const auto& k : cases) {
        SCOPED_TRACE(k.typed);
        recording.ui.messages.clear();
        Type(c->txtprClientPostcode, QString::fromLatin1(k.typed));
        // The exit handler is called directly, so the test does not depend on the platform handing
        // out keyboard focus.
        c->txtprClientPostcodeExit();
        if (*k.caption) {
            ASSERT_EQ(Captions(), std::vector<std::string>{k.caption});
            // rfind with position 0 matches only at the start, so the rest of a long message is
            // free to differ.
            EXPECT_EQ(recording.ui.messages[0].message.rfind(k.message, 0), 0u) << recording.ui.messages[0].message;
        } else {
            EXPECT_TRUE(recording.ui.messages.empty());
        }
        EXPECT_EQ(Entries(c->cboprClientState), k.states);
        EXPECT_EQ(c->cboprClientState->currentIndex(), k.state);
        // A list is enabled only when it offers a real choice, that is, from two entries upward.
        EXPECT_EQ(c->cboprClientState->isEnabled(), k.states.size() >= 2);
        EXPECT_EQ(Entries(c->cboprClimateZone), k.zones);
        EXPECT_EQ(c->cboprClimateZone->currentIndex(), k.zone);
        EXPECT_EQ(c->cboprClimateZone->isEnabled(), k.zones.size() >= 2);
        // This flag is what lets the second exit below pass in silence. If it stayed set, the same
        // message would appear each time the user left the field.
        EXPECT_FALSE(c->PostcodeChanged);
        // Leaving the field again without a change derives nothing anew.
        recording.ui.messages.clear();
        c->txtprClientPostcodeExit();
        EXPECT_TRUE(recording.ui.messages.empty());
    }

    // "0" with no state or zone shown is no postcode to complain about.
    Type(c->txtprClientPostcode, QStringLiteral("0"));
    recording.ui.messages.clear();
    c->txtprClientPostcodeExit();
    EXPECT_TRUE(recording.ui.messages.empty());

    // The chosen zone and its record go into the project.
    Type(c->txtprClientPostcode, QStringLiteral("4000"));
    c->txtprClientPostcodeExit();
    // The zones of 4000 are listed in record order as 10, 9, 11, so index 1 is zone 9. The project
    // must receive the entry's value and not its position.
    Choose(c->cboprClimateZone, 1);
    QTest::mouseClick(c->btnApply, Qt::LeftButton);
    EXPECT_EQ(project->prClimateZone, 9);
    EXPECT_EQ(project->prClientState, "QLD");
    EXPECT_EQ(project->prClientPostcode, 4000);
    EXPECT_FLOAT_EQ(project->prLatitude, -27.47f);
}

TEST_F(ProjectPageTest, LeavingTheSiteFieldsRunsTheirExitRules) {
    Open();
    window->activateWindow();
    // Focus events reach the fields only in an active window. On a platform that activates none,
    // the test would fail for reasons outside the page, so it is skipped.
    if (!QTest::qWaitForWindowActive(window.get())) GTEST_SKIP() << "the platform activates no window";
    c->txtprClientPostcode->setFocus();
    QTest::keyClicks(c->txtprClientPostcode, QStringLiteral("3000"));
    // Moving the focus away is the only trigger here. The state and zone checked next can come
    // only from the exit rule.
    c->txtprCouncil->setFocus();
    EXPECT_EQ(c->cboprClientState->currentText(), QStringLiteral("VIC"));
    EXPECT_EQ(c->cboprClimateZone->currentText(), QStringLiteral("21"));

    // Leaving the site address looks its postcode up, but a window closing under the field is no
    // leaving.
    recording.ui.messages.clear();
    c->txtprClientSiteAddress->setFocus();
    QTest::keyClicks(c->txtprClientSiteAddress, QStringLiteral("Atlantis"));
    c->txtprCouncil->setFocus();
    // The fixture has no Atlantis, so leaving the field gives one message. It is not cleared,
    // which makes it the baseline for the hidden window below.
    EXPECT_EQ(Captions().size(), 1u);
    c->txtprClientSiteAddress->setFocus();
    // The address is changed again, so a true exit would have something new to look up and would
    // add a second message.
    QTest::keyClicks(c->txtprClientSiteAddress, QStringLiteral(" Rd"));
    // Without the focus in this field, hiding the window would prove nothing.
    ASSERT_TRUE(c->txtprClientSiteAddress->hasFocus());
    book->hide();
    EXPECT_EQ(Captions().size(), 1u);
}

TEST_F(ProjectPageTest, SiteAddressAndPostcodeExcludeEachOther) {
    FillMelbourne(*project);
    Open();
    first->dvCheckedOK = true;
    // The very first keystroke drops the address, state and zone, long before the postcode is
    // complete, because they belonged to the old postcode.
    Type(c->txtprClientPostcode, QStringLiteral("3"));
    EXPECT_EQ(c->txtprClientSiteAddress->text(), QString());
    EXPECT_EQ(c->cboprClientState->count(), 0);
    EXPECT_EQ(c->cboprClimateZone->count(), 0);
    EXPECT_FALSE(first->dvCheckedOK) << "a site change";

    QTest::mouseClick(c->btnCancel, Qt::LeftButton);
    // The second half needs a filled postcode to start from; otherwise the empty field checked
    // after typing would prove nothing.
    ASSERT_EQ(c->txtprClientPostcode->text(), QStringLiteral("3000"));
    Type(c->txtprClientSiteAddress, QStringLiteral("2 Flinders St"));
    EXPECT_EQ(c->txtprClientPostcode->text(), QString());
    EXPECT_EQ(c->cboprClientState->count(), 0);
    EXPECT_EQ(c->cboprClimateZone->count(), 0);
    EXPECT_FALSE(c->btnSiteSave->isEnabled()) << "no zone shown";
}

TEST_F(ProjectPageTest, AProjectZoneOutsideTheLibraryIsStillShownAndKept) {
    // 1234 is not in the fixture and 0 stands for a project without a postcode. Neither can supply
    // a zone, so the list has to take it from the project.
    const struct {
        int postcode;
    } cases[] = {{1234}, {0}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.postcode);
        project->prClientPostcode = k.postcode;
        // No fixture record has zone 5, so it cannot have come from the library.
        project->SetprClimateZone(5);
        // The data book is made once, in the first pass. Later passes only reload the page from
        // the changed project.
        if (!book) Open();
        page->load();
        EXPECT_EQ(Entries(c->cboprClimateZone), std::vector<std::string>{"5"});
        EXPECT_EQ(c->cboprClimateZone->currentIndex(), 0);
        // Loading stays silent here, whereas typing 1234 and leaving the field brings up "Postcode
        // not found".
        EXPECT_TRUE(recording.ui.messages.empty());
        page->SaveOnExit();
        // Saving must not replace the zone with an empty one just because the library does not
        // know the postcode.
        EXPECT_EQ(project->prClimateZone, 5);
    }
}

TEST_F(ProjectPageTest, TheAutomaticPostcodeFillsOneCandidateAndAsksAmongSeveral) {
    Open();
    Type(c->txtprClientSiteAddress, QStringLiteral("12 Smith St, Darwin City"));
    recording.ui.messages.clear();
    // Leaving the address runs the same search as the automatic postcode button used further down.
    c->txtprClientSiteAddressExit();
    ASSERT_EQ(recording.ui.messages.size(), 1u);
    EXPECT_EQ(recording.ui.messages[0].message,
              "Postcode found: 800 (DARWIN).\r\rAutomatically filling Postcode, State and Climate Zone");
    // With a single candidate the address stays as typed. Filling in the postcode by program must
    // not set off the rule that a typed postcode empties the address.
    EXPECT_EQ(c->txtprClientSiteAddress->text(), QStringLiteral("12 Smith St, Darwin City"));
    EXPECT_EQ(c->txtprClientPostcode->text(), QStringLiteral("800"));
    EXPECT_EQ(c->cboprClientState->currentText(), QStringLiteral("NT"));
    EXPECT_EQ(c->cboprClimateZone->currentText(), QStringLiteral("1"));

    // Several: the dialog lists them with the first row selected; the user picks the second.
    Type(c->txtprClientSiteAddress, QStringLiteral("newtown"));
    recording.ui.messages.clear();
    std::vector<std::string> rows;
    // currentRow returns -1 when nothing is selected, so -2 shows that the dialog never ran.
    int selected = -2;
    // The answer is queued before the click because the dialog runs inside it. For the same reason
    // the captured locals are still alive when the lambda is called.
    dialogs.runner.answers.push_back([&](QDialog& d) {
        // The cast to a reference throws if another kind of dialog comes up, so a wrong dialog
        // cannot pass unnoticed.
        auto& dialog = dynamic_cast<TfrmMultiPostcodesDlg&>(d);
        for (int i = 0; i < dialog.lbPostcodes->count(); ++i) rows.push_back(dialog.lbPostcodes->item(i)->text().toStdString());
        selected = dialog.lbPostcodes->currentRow();
        dialog.lbPostcodes->setCurrentRow(1);
        QTest::mouseClick(dialog.btnOk, Qt::LeftButton);
    });
    QTest::mouseClick(c->btnAutoPostcode, Qt::LeftButton);
    EXPECT_EQ(dialogs.runner.captions.back(), "Multiple Postcodes found");
    // A row shows postcode, locality, state and comment; "test" is the comment the fixture gives
    // each record.
    EXPECT_EQ(rows, (std::vector<std::string>{"2042, NEWTOWN, NSW, test", "3220, NEWTOWN, VIC, test"}));
    EXPECT_EQ(selected, 0);
    EXPECT_TRUE(recording.ui.messages.empty());
    EXPECT_EQ(c->txtprClientSiteAddress->text(), QStringLiteral("NEWTOWN")) << "the address names the locality";
    EXPECT_EQ(c->txtprClientPostcode->text(), QStringLiteral("3220"));
    EXPECT_EQ(c->cboprClientState->currentText(), QStringLiteral("VIC"));
    EXPECT_EQ(c->cboprClimateZone->currentText(), QStringLiteral("20"));

    // A dialog closed without a choice changes nothing.
    Type(c->txtprClientSiteAddress, QStringLiteral("Newtown Rd"));
    dialogs.runner.answers.push_back([](QDialog& d) { d.reject(); });
    QTest::mouseClick(c->btnAutoPostcode, Qt::LeftButton);
    EXPECT_EQ(c->txtprClientSiteAddress->text(), QStringLiteral("Newtown Rd"));
    // The postcode is empty because typing the new address cleared it. The rejected dialog must
    // not bring in a candidate.
    EXPECT_EQ(c->txtprClientPostcode->text(), QString());

    Type(c->txtprClientSiteAddress, QStringLiteral("Atlantis"));
    recording.ui.messages.clear();
    QTest::mouseClick(c->btnAutoPostcode, Qt::LeftButton);
    ASSERT_EQ(recording.ui.messages.size(), 1u);
    EXPECT_EQ(recording.ui.messages[0].message, "Postcode not found for Client Site Address");
}

TEST_F(ProjectPageTest, TheSelectionDialogStoresTheRowChosen) {
    const auto list = zortest::MakePostcodeFixture();
    // Positions 2 and 3 are the two records of 2620. The dialog works with plain pointers into the
    // list, so the list is declared first and outlives it.
    const std::vector<const TPostCode*> candidates{list->At(2).object.get(), list->At(3).object.get()};
    TfrmMultiPostcodesDlg dialog;
    EXPECT_EQ(dialog.lbPostcodes->count(), 0);
    EXPECT_FALSE(dialog.btnCancel->isVisibleTo(&dialog));
    dialog.SetPostcodes(candidates);
    EXPECT_EQ(dialog.lbPostcodes->currentRow(), 0);
    // Selecting the first row for the user is not yet a choice. The record stays null until the
    // dialog is accepted.
    EXPECT_EQ(dialog.ChosenRecord, nullptr);
    dialogs.runner.answers.push_back([](QDialog& d) {
        auto& dlg = dynamic_cast<TfrmMultiPostcodesDlg&>(d);
        QListWidgetItem* second = dlg.lbPostcodes->item(1);
        // The item's rectangle is in viewport coordinates, so the clicks go to the viewport and
        // not to the list widget itself.
        const QPoint at = dlg.lbPostcodes->visualItemRect(second).center();
        QTest::mouseClick(dlg.lbPostcodes->viewport(), Qt::LeftButton, {}, at);
        // The double click accepts the dialog by itself, with no press of the OK button.
        QTest::mouseDClick(dlg.lbPostcodes->viewport(), Qt::LeftButton, {}, at);
    });
    EXPECT_EQ(RunDialog(dialog), mrOk);
    EXPECT_EQ(dialog.ChosenRecord, candidates[1]);
    EXPECT_EQ(dialog.ChosenPostcode, "2620");
    // Both rows share postcode 2620, so state and locality are what prove that the second one was
    // taken.
    EXPECT_EQ(dialog.ChosenState, "ACT");
    EXPECT_EQ(dialog.ChosenLocality, "QUEANBEYAN EAST");
    EXPECT_FLOAT_EQ(dialog.ChosenLatitude, -35.34f);
}

TEST_F(ProjectPageTest, OnlyAChangedExposureClearsTheChecksOfEveryVariation) {
    FillMelbourne(*project);
    TDesignVariation* second = AddVariation("Option B");
    Open();
    first->dvCheckedOK = second->dvCheckedOK = true;
    // Picking the entry already shown still emits activated. The page has to compare it with the
    // old exposure before it clears any checks.
    Choose(c->cboTerrain, c->cboTerrain->findText(QStringLiteral("Open")));
    EXPECT_TRUE(first->dvCheckedOK);
    EXPECT_TRUE(second->dvCheckedOK);
    EXPECT_FALSE(c->Dirty);

    Choose(c->cboTerrain, c->cboTerrain->findText(QStringLiteral("Suburban")));
    EXPECT_FALSE(first->dvCheckedOK);
    // The second variation is not the one on the page, but the exposure belongs to the project, so
    // its check falls too.
    EXPECT_FALSE(second->dvCheckedOK);
    EXPECT_TRUE(c->Dirty);
}

TEST_F(ProjectPageTest, DeletingAVariationKeepsAtLeastOneAndMakesTheFirstCurrent) {
    Open();
    recording.ui.messages.clear();
    // The only variation cannot go, so the click brings this notice in place of the question and
    // leaves the count at one.
    QTest::mouseClick(c->btnDeleteDV, Qt::LeftButton);
    ASSERT_EQ(recording.ui.messages.size(), 1u);
    EXPECT_EQ(recording.ui.messages[0].caption, "Delete Design Variation");
    EXPECT_EQ(recording.ui.messages[0].message, "Project must contain at least one Design Variation");
    EXPECT_EQ(project->DesignVariations->GetCount(), 1);

    AddVariation("Option B");
    TDesignVariation* third = AddVariation("Option C");
    third->dvDescription = {"third"};
    first->dvDescription = {"first"};
    // AddVariation makes the first variation current again each time, so the third is selected
    // explicitly and then loaded into the page.
    project->SetCurrentDV(2);
    page->load();
    // Cancel at the question deletes nothing.
    recording.ui.answers = {mrCancel};
    // The page shows the third variation, so that is the one the button would delete.
    QTest::mouseClick(c->btnDeleteDV, Qt::LeftButton);
    EXPECT_EQ(project->DesignVariations->GetCount(), 3);

    recording.ui.messages.clear();
    recording.ui.answers = {mrOk};
    QTest::mouseClick(c->btnDeleteDV, Qt::LeftButton);
    ASSERT_EQ(recording.ui.messages.size(), 1u);
    EXPECT_EQ(recording.ui.messages[0].message, "Are you sure?");
    ASSERT_EQ(project->DesignVariations->GetCount(), 2);
    // The first variation becomes current, not the neighbour of the deleted one. The project and
    // the global CurrentDV must agree, since a pointer to the deleted variation would dangle.
    EXPECT_EQ(project->Current(), first);
    EXPECT_EQ(CurrentDV(), first);
    EXPECT_EQ(Entries(c->cboDesignID), (std::vector<std::string>{"Base Design", "Option B"}));
    EXPECT_EQ(c->cboDesignID->currentIndex(), 0);
    EXPECT_EQ(c->memoDesignDescription->toPlainText(), QStringLiteral("first"));
    EXPECT_EQ(book->windowTitle(), QStringLiteral("Databook  (Base Design)"));
    EXPECT_TRUE(Program().DataChanged);
    // Refilling the page after the deletion must not leave the loading flag set.
    EXPECT_FALSE(Program().IsLoading);
}

TEST_F(ProjectPageTest, ASwitchWritesThePageIntoTheVariationLeftAndKeepsItsName) {
    TDesignVariation* second = AddVariation("Option B");
    // The second variation differs from the first in description, mode and check, so each value
    // that must follow the switch can be told apart.
    second->dvDescription = {"lighter walls"};
    second->dvRatingMode = rmNonRating;
    second->dvCheckedOK = true;
    // With no temperature file stored, the switch has to supply one made from the project file and
    // the variation's name.
    second->dvTemperatureFile.clear();
    Open();
    // These edits are not applied. The switch itself has to write them, into the variation that is
    // being left.
    c->memoDesignDescription->setPlainText(QStringLiteral("the base"));
    Type(c->txtprClientName, QStringLiteral("Jo"));

    Choose(c->cboDesignID, 1);
    // The list already shows "Option B" when the page is written. Taking the name from it would
    // rename the variation being left.
    EXPECT_EQ(first->boName, "Base Design");
    EXPECT_EQ(first->dvDescription, std::vector<std::string>{"the base"});
    EXPECT_EQ(project->prClientName, "Jo");
    EXPECT_EQ(second->boName, "Option B");
    EXPECT_EQ(project->Current(), second);
    EXPECT_EQ(c->memoDesignDescription->toPlainText(), QStringLiteral("lighter walls"));
    EXPECT_EQ(c->LastDesignName, "Option B");
    EXPECT_EQ(second->dvTemperatureFile, TemperatureFileName(project->FileName, "Option B"));
    EXPECT_EQ(c->txtdvTemperatureFile->text().toStdString(), second->dvTemperatureFile);
    EXPECT_EQ(book->windowTitle(), QStringLiteral("Databook  (Option B)"));
    EXPECT_EQ(window->StatusLine->PanelText(1), QStringLiteral("Non-Rating"));
    EXPECT_TRUE(window->NonRatingModeTicked()) << "the mode of the variation switched to";
    EXPECT_TRUE(second->dvCheckedOK) << "its check stands";
    EXPECT_FALSE(c->btnApply->isEnabled());

    // A page that cannot be written keeps the variation it shows.
    Type(c->txtprClientPostcode, QStringLiteral("x1"));
    Choose(c->cboDesignID, 0);
    EXPECT_EQ(project->Current(), second);
    EXPECT_EQ(c->cboDesignID->currentIndex(), 1);
    EXPECT_EQ(first->boName, "Base Design");
    EXPECT_EQ(second->boName, "Option B");
}

TEST_F(ProjectPageTest, NewAndRenameAskTheNameOfTheVariation) {
    first->dvDescription = {"the base"};
    // A result is attached so that its removal can be seen even when the dialog is cancelled.
    first->Result = TResult::make(first, true);
    Open();

    // Cancelled: no variation, but the results of the current one are gone all the same.
    std::vector<std::string> copyOf;
    // As currentIndex is -1 for an empty list, -2 means that the dialog was never reached.
    int copyIndex = -2;
    QString proposed;
    dialogs.runner.answers.push_back([&](QDialog& d) {
        auto& dialog = dynamic_cast<TfrmNewNameDV&>(d);
        proposed = dialog.txtNewName->text();
        copyIndex = dialog.cboCopyOfNames->currentIndex();
        for (int i = 0; i < dialog.cboCopyOfNames->count(); ++i)
            copyOf.push_back(dialog.cboCopyOfNames->itemText(i).toStdString());
        QTest::mouseClick(dialog.btnCancel, Qt::LeftButton);
    });
    QTest::mouseClick(c->btnNewDV, Qt::LeftButton);
    // One variation exists, and the dialog proposes the number after it.
    EXPECT_EQ(proposed, QStringLiteral("Design 2"));
    EXPECT_EQ(copyIndex, 0) << "\"(none)\" preselected";
    EXPECT_EQ(copyOf, (std::vector<std::string>{"(none)", "Base Design"}));
    EXPECT_EQ(project->DesignVariations->GetCount(), 1);
    EXPECT_EQ(first->Result, nullptr);

    // A copy of the first variation.
    Type(c->txtprProjectCode, QStringLiteral("HS-1"));
    dialogs.runner.answers.push_back([](QDialog& d) {
        auto& dialog = dynamic_cast<TfrmNewNameDV&>(d);
        dialog.txtNewName->setText(QStringLiteral("Copy of base"));
        // Index 0 is "(none)", so index 1 is the first variation.
        dialog.cboCopyOfNames->setCurrentIndex(1);
        QTest::mouseClick(dialog.btnOk, Qt::LeftButton);
    });
    page->NewDesignVariation();
    EXPECT_EQ(project->prProjectCode, "HS-1") << "the page is written back first";
    ASSERT_EQ(project->DesignVariations->GetCount(), 2);
    TDesignVariation* copy = project->Current();
    EXPECT_NE(copy, first);
    // A copy takes over the contents but needs a code of its own to stay distinct from its source.
    EXPECT_NE(copy->boCode, first->boCode);
    EXPECT_EQ(copy->boName, "Copy of base");
    EXPECT_EQ(copy->dvDescription, std::vector<std::string>{"the base"});
    EXPECT_EQ(c->memoDesignDescription->toPlainText(), QStringLiteral("the base"));
    // The temperature file is named after the copy. Sharing the source's file would let two
    // variations write to the same place.
    EXPECT_EQ(copy->dvTemperatureFile, TemperatureFileName(project->FileName, "Copy of base"));
    EXPECT_EQ(Entries(c->cboDesignID), (std::vector<std::string>{"Base Design", "Copy of base"}));
    EXPECT_EQ(c->cboDesignID->currentIndex(), 1);
    EXPECT_EQ(book->windowTitle(), QStringLiteral("Databook  (Copy of base)"));

    // Rename: the new name and its temperature file.
    dialogs.runner.answers.push_back([](QDialog& d) {
        auto& dialog = dynamic_cast<TfrmNewNameDV&>(d);
        // Renaming uses the same dialog as a new variation, with the list of sources hidden and
        // the present name filled in.
        EXPECT_FALSE(dialog.cboCopyOfNames->isVisibleTo(&dialog));
        EXPECT_EQ(dialog.txtNewName->text(), QStringLiteral("Copy of base"));
        dialog.txtNewName->setText(QStringLiteral("Lighter"));
        QTest::mouseClick(dialog.btnOk, Qt::LeftButton);
    });
    QTest::mouseClick(c->btnRenameDV, Qt::LeftButton);
    EXPECT_EQ(copy->boName, "Lighter");
    EXPECT_EQ(copy->dvTemperatureFile, TemperatureFileName(project->FileName, "Lighter"));
    EXPECT_EQ(c->txtdvTemperatureFile->text().toStdString(), copy->dvTemperatureFile);
    EXPECT_EQ(c->cboDesignID->currentText(), QStringLiteral("Lighter"));
    EXPECT_EQ(book->windowTitle(), QStringLiteral("Databook  (Lighter)"));
}

TEST_F(ProjectPageTest, AFullProjectNameTakesAFullStopAndBackspaceOnly) {
    Open();
    // The name is 121 characters long, one above the length at which keys are treated specially.
    // It is set by program, so no key rule acts on it.
    const QString full(121, QLatin1Char('n'));
    c->txtprProjectName->setText(full);
    // The cursor is moved to the end so that the keys below act on the last character.
    c->txtprProjectName->end(false);
    QTest::keyClick(c->txtprProjectName, Qt::Key_Period);
    EXPECT_EQ(c->txtprProjectName->text(), full + QStringLiteral("."));
    QTest::keyClick(c->txtprProjectName, Qt::Key_Backspace);
    EXPECT_EQ(c->txtprProjectName->text(), full);
    QTest::keyClick(c->txtprProjectName, Qt::Key_A);
    // At 121 characters the letter is swallowed and one is removed, which leaves 120. At that
    // length the next letter is accepted again and makes 121.
    EXPECT_EQ(c->txtprProjectName->text(), QString(120, QLatin1Char('n'))) << "another key rubs one out";
    QTest::keyClick(c->txtprProjectName, Qt::Key_A);
    EXPECT_EQ(c->txtprProjectName->text(), QString(120, QLatin1Char('n')) + QStringLiteral("a"));
}

TEST_F(ProjectPageTest, TheTemperatureFileEndsInTemAndItsFolderIsOfferedWhenMissing) {
    Open();
    const std::string temperatures = Program().TemperatureDirectory;
    const std::string missing = Folder() + "NoSuchFolder/";
    // Any letter case of ".tem" is kept as typed, another extension is replaced and a missing one
    // is added. A bare name gets the temperature directory, and an empty field falls back to the
    // name made from project and variation. Only the last row names a missing folder.
    const struct {
        std::string typed;
        std::string shown;
        bool asked;
    } cases[] = {
        {temperatures + "run.TeM", temperatures + "run.TeM", false},
        {temperatures + "run.TEM", temperatures + "run.TEM", false},
        {temperatures + "run.txt", temperatures + "run.tem", false},
        {temperatures + "run", temperatures + "run.tem", false},
        {"bare.dat", temperatures + "bare.tem", false},
        {"", TemperatureFileName(project->FileName, "Base Design"), false},
        {missing + "run.tem", missing + "run.tem", true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.typed);
        recording.ui.messages.clear();
        // A fresh answer is set in each pass, because rows that ask nothing leave theirs unused.
        recording.ui.answers = {mrNo};
        Type(c->txtdvTemperatureFile, QString::fromStdString(k.typed));
        c->txtdvTemperatureFileExit();
        EXPECT_EQ(c->txtdvTemperatureFile->text().toStdString(), k.shown);
        EXPECT_EQ(recording.ui.messages.size(), k.asked ? 1u : 0u);
    }
    EXPECT_FALSE(DirectoryExists(missing)) << "the user said no";
    // The messages are cleared in each pass, so this one is from the last row, the only one that
    // asks.
    EXPECT_EQ(recording.ui.messages[0].message,
              "Directory for Temperature File does not exist.\r\rDo you want it to be auto created?");

    recording.ui.answers = {mrYes};
    // The text has not changed since the refusal, yet the question comes again because the folder
    // is still missing.
    c->txtdvTemperatureFileExit();
    EXPECT_TRUE(DirectoryExists(missing));

    page->SaveOnExit();
    // The path is stored in the project and in the current variation.
    EXPECT_EQ(project->prTemperatureFile, missing + "run.tem");
    EXPECT_EQ(first->dvTemperatureFile, missing + "run.tem");
}

TEST_F(ProjectPageTest, RatingModeClearsTheModuleChoicesAndNonRatingModeOffersThem) {
    // The embodied box depends on its library, so its presence is settled first; otherwise the
    // checks on that box would fail for want of data.
    ASSERT_TRUE(EmbodiedLibraryPresent());
    Open();
    QCheckBox* boxes[] = {c->chkLightings, c->chkHotwater, c->chkWater, c->chkEmbodied};
    for (QCheckBox* box : boxes) {
        EXPECT_FALSE(box->isEnabled()) << box->objectName().toStdString();
        EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
        // A greyed box says why.
        EXPECT_EQ(box->toolTip(), QStringLiteral("Available in Non-Rating mode")) << box->objectName().toStdString();
    }
    for (int tab : {dpLighting, dpHotwater, dpWater, dpEmbodied}) EXPECT_FALSE(book->TabShown(tab)) << tab;

    // The menu handler is called directly, without a sender. It must reach the page and the data
    // book, turning the boxes on and bringing out their tabs.
    window->mnuNonRatingModeClick(nullptr);
    for (QCheckBox* box : boxes) {
        EXPECT_TRUE(box->isEnabled()) << box->objectName().toStdString();
        EXPECT_TRUE(box->isChecked()) << box->objectName().toStdString();
        EXPECT_EQ(box->toolTip(), QString()) << box->objectName().toStdString();
    }
    for (int tab : {dpLighting, dpHotwater, dpWater, dpEmbodied}) EXPECT_TRUE(book->TabShown(tab)) << tab;

    QTest::mouseClick(c->chkLightings, Qt::LeftButton);
    EXPECT_FALSE(page->LightingChosen());
    // The tab follows its own box. The water tab stays, so one click does not rebuild the others
    // wrongly.
    EXPECT_FALSE(book->TabShown(dpLighting));
    EXPECT_TRUE(book->TabShown(dpWater));

    // A switched-off module is not offered.
    Program().UsingWater = false;
    // Changing the program's switch alone does not touch the page. The choices have to be enabled
    // again for the box, its tip and the tab to follow.
    page->EnableModuleChoices(true);
    EXPECT_FALSE(c->chkWater->isEnabled());
    EXPECT_FALSE(c->chkWater->isChecked());
    // The tip gives a different reason than in rating mode, so the user can tell which setting to
    // change.
    EXPECT_EQ(c->chkWater->toolTip(), QStringLiteral("Switched off in Configure modules"));
    EXPECT_FALSE(book->TabShown(dpWater));
}
