// The Shading tab through its widgets: the buttons with and without schemes, New, Copy, Rename and
// Delete with the new-name dialog and the in-use warning, the scheme the tab reopens on, Enter in
// the blocking factors, and the edits pending when another scheme is taken.
#include <QApplication>
#include <QTest>

#include "building/externalwall.h"
#include "building/shading.h"
#include "building/zone.h"
#include "common/blockingfactors.h"
#include "common/newname.h"
#include "grid/sortgrid.h"
#include "shading/shadingpage.h"
#include "thermalpagetest.h"

using namespace zor;

namespace {

// Exercises one page over a project with a single zone and wall, checking that the name list, the
// fields, the buttons and the stored schemes stay in step. Tests add schemes first and then call
// Open, which builds the page once and reloads it on later calls. Dialog and message answers are
// queued before the click that needs them. Lengths are stored in metres and shown in millimetres,
// so 0.6 reads as 600. CurrentScheme is the scheme that pending edits are stored to.
class ShadingPageTest : public zortest::ThermalPageTest {
protected:
    ShadingPageTest() {
        auto* zone = static_cast<TZone*>(dv->Zones->Add(dv->Zones->NewItem(true)));
        zone->boName = "Living";
        wall = zone->ExternalWalls->AddNew();
    }
    ~ShadingPageTest() override { page.reset(); }

    TShading* AddScheme(const std::string& name, float projection, float offset) {
        TShading* scheme = dv->Shadings->AddNew();
        scheme->boName = name;
        scheme->shEavesProjection = projection;
        scheme->shEavesOffset = offset;
        return scheme;
    }
    void Open() {
        if (!page) {
            page = std::make_unique<TfrmShadingMain>();
            page->setHost(&host);
            page->resize(900, 640);
            page->show();
            // Keyboard focus needs an active window; without it QApplication::focusWidget(), which
            // receives the typed factors, could be null.
            QApplication::setActiveWindow(page.get());
        }
        page->setProject(project.get());
        page->load();
    }
    TfrmShadingContent& Content() { return *page->frmShadingContent; }
    QComboBox& Names() { return *page->frmShadingHeading->cboShadingName; }
    std::vector<std::string> ListedNames() {
        std::vector<std::string> names;
        for (int i = 0; i < Names().count(); ++i) names.push_back(Names().itemText(i).toStdString());
        return names;
    }
    // The new-name dialog: its proposal checked, then each name typed in turn with OK (a refused one
    // keeps it open); an empty list cancels it.
    void AnswerNewName(const std::string& proposed, std::vector<std::string> answers) {
        // Both arguments are captured by value because the handler runs later, when the dialog
        // opens and this call has returned.
        dialogs.runner.answers.push_back([proposed, answers](QDialog& d) {
            auto& dialog = static_cast<TfrmNewName&>(d);
            EXPECT_EQ(dialog.txtNewName->text().toStdString(), proposed);
            if (answers.empty()) dialog.btnCancel->click();
            for (const std::string& answer : answers) {
                dialog.txtNewName->setText(QString::fromStdString(answer));
                dialog.btnOk->click();
            }
        });
    }
    std::vector<bool> ButtonStates() {
        TfrmShadingContent& c = Content();
        std::vector<bool> states;
        // The order of this list is the order of the expected vectors: New, Copy, Delete, Rename,
        // Apply, Cancel, Help.
        for (QPushButton* b : {c.btnNew, c.btnCopy, c.btnDelete, c.btnRename, c.btnApply, c.btnCancel, c.btnHelp})
            states.push_back(b->isEnabled());
        return states;
    }
    // Months count from 1 and cells from 0, so month 3 focuses (2, 1) and ends in
    // BlockingFactors[2]. The focused widget is looked up again for each digit, since the first
    // key may move the focus into a cell editor.
    void FactorCell(int month, const QString& digits) {
        TSortGrid* grid = Content().frmBlockingFactors->sgBlockingFactor;
        grid->setFocus();
        QApplication::processEvents();
        grid->Core().FocusCell(month - 1, 1);
        for (QChar ch : digits) QTest::keyClick(QApplication::focusWidget(), ch.toLatin1());
    }

    // Owned by the zone; the deletion test points its exFixedShade at a scheme to make that scheme
    // count as used.
    TElmExternalWall* wall;
    std::unique_ptr<TfrmShadingMain> page;
};

TEST_F(ShadingPageTest, WithoutSchemesOnlyNewAndHelpAreOffered) {
    Open();
    EXPECT_EQ(ButtonStates(), (std::vector<bool>{true, false, false, false, false, false, true}));
    EXPECT_FALSE(Names().isEnabled());
    EXPECT_FALSE(Content().spnshEavesProjection->isEnabled());
    EXPECT_FALSE(Content().frmBlockingFactors->sgBlockingFactor->isEnabled());
    EXPECT_EQ(Content().spnshEavesProjection->Text(), "0");
    // Apply with no scheme only clears the mark.
    Content().Changed = true;
    Content().btnApplyClick();
    EXPECT_FALSE(Content().Changed);
    EXPECT_EQ(dv->Shadings->GetCount(), 0);
}

TEST_F(ShadingPageTest, NewProposesTheNextNumberAndTheDialogRefusesATakenName) {
    AddScheme("Eaves 600", 0.6f, 0.3f);
    AddScheme("Eaves 450", 0.45f, 0.3f);
    Open();
    // An edit pending on the scheme shown is stored by New, even when the name is then cancelled.
    Type(Content().spnshEavesProjection, "700");
    // Two schemes exist, so the proposal is number 3. The empty list cancels the dialog, yet the
    // 700 typed before must already be stored as 0.7.
    AnswerNewName("Scheme 3", {});
    QTest::mouseClick(Content().btnNew, Qt::LeftButton);
    EXPECT_FLOAT_EQ(dv->Shadings->GetItem(0)->shEavesProjection, 0.7f);
    EXPECT_EQ(dv->Shadings->GetCount(), 2);

    // The cancelled attempt used up no number, so "Scheme 3" is proposed again. "eaves 450"
    // differs from the existing name only in letter case and is refused; the second answer goes to
    // the same dialog, still open.
    AnswerNewName("Scheme 3", {"eaves 450", "Scheme 3"});
    QTest::mouseClick(Content().btnNew, Qt::LeftButton);
    EXPECT_EQ(Messages().size(), 1u) << "the taken name is refused once";
    ASSERT_EQ(dv->Shadings->GetCount(), 3);
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"Eaves 600", "Eaves 450", "Scheme 3"}));
    EXPECT_EQ(Names().currentText(), "Scheme 3");
    EXPECT_EQ(Content().CurrentScheme, dv->Shadings->GetItem(2));
    // A new scheme starts with its blocking factors at 100.
    EXPECT_EQ(Content().frmBlockingFactors->GetFactor(7), 100);
    EXPECT_TRUE(Content().spnshEavesProjection->isEnabled());
    EXPECT_EQ(ButtonStates(), (std::vector<bool>{true, true, true, true, false, false, true}));
}

TEST_F(ShadingPageTest, ACopyKeepsTheOriginalsValuesAndAZeroEavesProjection) {
    TShading* original = AddScheme("Pergola only", 0, 0.25f);
    original->shPergolaProjection = 1.2f;
    original->BlockingFactors[5] = 40;
    Open();
    AnswerNewName("Scheme 2", {"Pergola copy"});
    QTest::mouseClick(Content().btnCopy, Qt::LeftButton);
    ASSERT_EQ(dv->Shadings->GetCount(), 2);
    const TShading* copy = dv->Shadings->GetItem(1);
    EXPECT_EQ(copy->boName, "Pergola copy");
    EXPECT_NE(copy->boCode, original->boCode);
    // Zero is a real projection here and must not be replaced by a default for new schemes. The
    // copy has its own boCode, so walls referring to the original are unaffected.
    EXPECT_FLOAT_EQ(copy->shEavesProjection, 0);
    EXPECT_FLOAT_EQ(copy->shEavesOffset, 0.25f);
    EXPECT_FLOAT_EQ(copy->shPergolaProjection, 1.2f);
    EXPECT_EQ(copy->BlockingFactors[5], 40);
    EXPECT_EQ(Names().currentText(), "Pergola copy");
    EXPECT_EQ(Content().spnshPergolaProjection->Text(), "1200");
}

TEST_F(ShadingPageTest, ASchemeInUseIsNotDeletedAndTheLastOneLeavesTheFieldsEmpty) {
    TShading* used = AddScheme("Eaves 600", 0.6f, 0.3f);
    AddScheme("Spare", 0.3f, 0.1f);
    // A wall refers to its scheme by boCode, and -1 means none. While the reference stands, the
    // deletion is refused before any question is asked, so the warning is the only message.
    wall->exFixedShade = used->boCode;
    Open();
    QTest::mouseClick(Content().btnDelete, Qt::LeftButton);
    EXPECT_EQ(Messages(), std::vector<std::string>{
                              "Sorry but the Shading scheme (Eaves 600) you are deleting is currently in use"});
    EXPECT_EQ(dv->Shadings->GetCount(), 2);

    wall->exFixedShade = -1;
    // Once unused, the scheme goes only if the question is answered with OK; Cancel leaves both in
    // place.
    recording.ui.answers.push_back(mrCancel);
    QTest::mouseClick(Content().btnDelete, Qt::LeftButton);
    EXPECT_EQ(recording.ui.messages.back().caption, "Delete Shading Scheme");
    EXPECT_EQ(recording.ui.messages.back().message, "Are you sure?");
    EXPECT_EQ(dv->Shadings->GetCount(), 2);

    recording.ui.answers.push_back(mrOk);
    QTest::mouseClick(Content().btnDelete, Qt::LeftButton);
    EXPECT_EQ(ListedNames(), std::vector<std::string>{"Spare"});
    // After a deletion the remaining scheme is shown at once: Spare's 0.3 reads as 300.
    EXPECT_EQ(Content().spnshEavesProjection->Text(), "300");
    recording.ui.answers.push_back(mrOk);
    QTest::mouseClick(Content().btnDelete, Qt::LeftButton);
    EXPECT_EQ(dv->Shadings->GetCount(), 0);
    EXPECT_EQ(Content().CurrentScheme, nullptr);
    EXPECT_EQ(Content().spnshEavesProjection->Text(), "0");
    EXPECT_EQ(Content().spnshEavesOffset->Text(), "0");
    // Without a scheme the lengths fall back to "0", but the factor cells become blank.
    EXPECT_EQ(Content().frmBlockingFactors->sgBlockingFactor->Core().Cells(0, 1), "");
    EXPECT_FALSE(Content().spnshEavesProjection->isEnabled());
    EXPECT_FALSE(Names().isEnabled());
    EXPECT_EQ(ButtonStates(), (std::vector<bool>{true, false, false, false, false, false, true}));
}

TEST_F(ShadingPageTest, TheTabReopensOnTheLastSchemeOrTheFirstWhenItIsGone) {
    AddScheme("A", 0.1f, 0);
    AddScheme("B", 0.2f, 0);
    TShading* c = AddScheme("C", 0.3f, 0);
    Open();
    EXPECT_EQ(Names().currentText(), "A");
    // Setting the index alone does not emit activated, so the signal is sent by hand; the page
    // then takes the scheme and records its code in dvLastShadingScheme.
    Names().setCurrentIndex(2);
    emit Names().activated(2);
    EXPECT_EQ(Content().spnshEavesProjection->Text(), "300");
    EXPECT_EQ(dv->dvLastShadingScheme, c->boCode);
    Open();
    EXPECT_EQ(Names().currentText(), "C");
    EXPECT_EQ(Content().CurrentScheme, c);
    // Deleted behind the page's back, so the remembered code matches no scheme and the reload has
    // to fall back to the first.
    dv->Shadings->DeleteByBoCode(c->boCode);
    Open();
    EXPECT_EQ(Names().currentText(), "A");
    // 0.1f has no exact binary value, so its thousandfold is compared as a float and not as text.
    EXPECT_FLOAT_EQ(static_cast<float>(Content().spnshEavesProjection->Value()), 100);
}

TEST_F(ShadingPageTest, EnterInTheFactorsAppliesTheScheme) {
    TShading* scheme = AddScheme("A", 0.1f, 0);
    Open();
    FactorCell(3, "45");
    EXPECT_TRUE(Content().btnApply->isEnabled());
    // Return goes to whatever has the focus, the cell being edited, and must both commit the 45
    // and apply the scheme.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(scheme->BlockingFactors[2], 45);
    EXPECT_FALSE(Content().btnApply->isEnabled());
    // Enter in a length applies too.
    Type(Content().spnshPergolaOffset, "-250");
    QTest::keyClick(Content().spnshPergolaOffset, Qt::Key_Return);
    EXPECT_FLOAT_EQ(scheme->shPergolaOffset, -0.25f);
    EXPECT_GT(host.invalidated, 0);
}

TEST_F(ShadingPageTest, TakingAnotherSchemeByKeyboardOrRenamingKeepsThePendingEdits) {
    TShading* a = AddScheme("A", 0.1f, 0);
    TShading* b = AddScheme("B", 0.2f, 0);
    Open();
    Type(Content().spnshEavesOffset, "150");
    Names().setFocus();
    // A key press on the combo box counts as a user's choice, so activated is emitted by Qt
    // itself. The 150 belongs to A and must be stored there before the page moves to B.
    QTest::keyClick(&Names(), Qt::Key_Down);
    EXPECT_EQ(Names().currentText(), "B");
    EXPECT_FLOAT_EQ(a->shEavesOffset, 0.15f);
    EXPECT_EQ(Content().CurrentScheme, b);
    EXPECT_EQ(Content().spnshEavesProjection->Text(), "200");

    Type(Content().spnshEavesProjection, "250");
    // Rename opens the dialog with an empty name, unlike New and Copy. The pending 250 must be
    // stored as 0.25 even though the name list is rebuilt.
    AnswerNewName("", {"Wide eaves"});
    QTest::mouseClick(Content().btnRename, Qt::LeftButton);
    EXPECT_EQ(b->boName, "Wide eaves");
    EXPECT_FLOAT_EQ(b->shEavesProjection, 0.25f);
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"A", "Wide eaves"}));
    EXPECT_EQ(Content().spnshEavesProjection->Text(), "250");
    // A cancelled rename changes nothing more.
    AnswerNewName("", {});
    QTest::mouseClick(Content().btnRename, Qt::LeftButton);
    EXPECT_EQ(b->boName, "Wide eaves");
}

TEST_F(ShadingPageTest, TheHiddenNavigatorMovesTheNameAndTellsNobody) {
    AddScheme("A", 0.1f, 0);
    AddScheme("B", 0.2f, 0);
    AddScheme("C", 0.3f, 0);
    Open();
    TfrmShadingHeading& heading = *page->frmShadingHeading;
    EXPECT_FALSE(heading.navNameCombo->isVisible());
    const TShading* shown = Content().CurrentScheme;
    // The steps build on each other and stop at both ends: Next on C stays at C, and Prior on A
    // stays at A.
    const std::pair<TfrmShadingHeading::NavButton, const char*> steps[] = {
        {TfrmShadingHeading::nbLast, "C"}, {TfrmShadingHeading::nbNext, "C"}, {TfrmShadingHeading::nbPrior, "B"},
        {TfrmShadingHeading::nbFirst, "A"}, {TfrmShadingHeading::nbPrior, "A"}};
    for (const auto& [button, name] : steps) {
        heading.navButtons[button]->click();
        EXPECT_EQ(Names().currentText(), name);
    }
    // The navigator changes only the name shown; the content still edits the scheme it had, since
    // nothing told it of the moves.
    EXPECT_EQ(Content().CurrentScheme, shown);
}

}  // namespace
