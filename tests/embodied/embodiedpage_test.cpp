// The Embodied tab in the main window: houses of the building fixtures written as non-rating
// projects with the embodied module, opened, edited through the widgets, saved and opened again.
// The heading against the take-off's totals, the emission-factor editor with its modified marks and
// the user file, the summary, the change check's dialog, and the page protocol of the module tabs.
#include <QApplication>
#include <QTabBar>
#include <QTest>
#include <filesystem>

#include "building/designvariation.h"
#include "building/externalwall.h"
#include "building/project.h"
#include "building/rounding.h"
#include "config/globals.h"
#include "config/projectdefaults.h"
#include "databook/databook.h"
#include "embodied/embodied.h"
#include "embodied/embodieddifference.h"
#include "embodied/embodiedinput.h"
#include "embodied/embodiedpage.h"
#include "embodied/embodiedpagerules.h"
#include "embodied/embodiedtakeoff.h"
#include "grid/sortgrid.h"
#include "hotwater/hotwater.h"
#include "hotwater/hotwaterpage.h"
#include "houses.h"
#include "installmodules.h"
#include "lighting/lightingpage.h"
#include "main/projectcommands.h"
#include "objects/objectstream.h"
#include "platform/paths.h"
#include "projectfolder.h"

using namespace zor;

namespace {

// The helpers drive the real main window, and most tests call them in the same order: WriteHouse,
// Open, ShowTab, ShowPage, PickMaterial, Type, then a click on Apply. The queues and recorders
// used below (files, dialogs, help, recording) belong to the base fixture. References to
// materials, inputs and variations belong to the open project, so they must be fetched again after
// SaveAndReopen.
class EmbodiedTab : public zortest::ProjectFolderTest {
protected:
    // ProjectFeedback is switched back on by the destructor. The difference-dialog setting is not
    // restored there, but since each test gets a new fixture, a test may set it to true and the
    // next constructor clears it again.
    EmbodiedTab() {
        Program().ProjectFeedback = false;
        // The modules' objects are made through the hooks the program installs at start.
        InstallModules();
        // The difference dialog only where a test asks for it.
        Program().ConfigProjectDefaults->cfDisplayECO2Changes = false;
    }
    ~EmbodiedTab() override { Program().ProjectFeedback = true; }

    // A house built by Build as a non-rating project with the embodied module, in the projects folder.
    std::string WriteHouse(const std::string& fileName, void (*Build)(zortest::HouseBuilder&)) {
        // Making a second project can move two program-wide values, the current variation and the
        // last code given out. Both are saved here and put back at the end, so writing a house
        // leaves the program's own state as it was.
        TDesignVariation* const current = CurrentDV();
        const int lastCode = Program().gbLastCode;
        std::unique_ptr<TProject> project = TProject::make(nullptr, true);
        TDesignVariation* dv = project->AddDesignVariation(true);
        dv->boName = "Base Design";
        dv->dvRatingMode = rmNonRating;
        project->prClientPostcode = 2000;
        project->SetprClientState("NSW");
        project->SetprClimateZone(1);
        // The module is added only if the new variation does not already have its list of embodied
        // inputs, so that it is not added twice.
        if (!EmbodiedInputsOf(*dv)) dv->AddModule("mtEmbodied", true);
        if (Build) {
            // The builder refers to the variation and lives just for this block, so it is gone
            // before the project is saved and freed. With a null Build the block is skipped and
            // the file holds a variation with no house in it.
            zortest::HouseBuilder b(*dv);
            Build(b);
        }
        // The name is joined on without a separator, so Projects() has to end in one.
        const std::string path = Projects() + fileName;
        SaveProjectFile(*project, path);
        // The project is freed before the two saved values are put back, so whatever its
        // destruction does to them does not outlast this function.
        project.reset();
        CurrentDV() = current;
        Program().gbLastCode = lastCode;
        return path;
    }
    // The path is queued first because the open command asks for the file name while it runs. The
    // function returns nothing because ASSERT_NE can stand only in a void function.
    void Open(const std::string& path) {
        files.answers.push_back(path);
        Main().mnuOpenProjectClick(Main().mnuOpenProject);
        ASSERT_NE(CurrentProject, nullptr);
    }
    // The steps check one another. The save must have cleared the unsaved-changes flag before the
    // project is closed, and the close must leave no current project, or Open's own check would be
    // satisfied by the old one still being there.
    void SaveAndReopen(const std::string& path) {
        Main().mnuSaveProjectClick(Main().mnuSaveProject);
        EXPECT_FALSE(Program().DataChanged);
        Main().mnuCloseProjectClick(Main().mnuCloseProject);
        ASSERT_EQ(CurrentProject, nullptr);
        Open(path);
    }
    // Dv and Materials look their object up at every call, so they stay right after a reopen. Both
    // dereference what they find: a project must be open, and its variation must have the embodied
    // module.
    TDesignVariation& Dv() { return *CurrentProject->Current(); }
    TEmbodieds& Materials() { return *EmbodiedMaterialsOf(Dv()); }

    // The user picks the Embodied tab.
    TfrmEmbodiedMain& ShowTab() {
        TfrmDatabook& book = *Main().Databook;
        // This returns a reference, so it cannot use ASSERT; it throws instead, which GoogleTest
        // reports as a failure of the test. The same holds for the missing page below.
        if (!book.TabShown(dpEmbodied)) throw std::runtime_error("no Embodied tab");
        // TabIndex turns the page's id into its place on the tab bar. Changing the bar's index is
        // what a click on the tab does, so the book's own switching runs: the page left behind is
        // closed off and the new one loaded.
        book.pgcDesign->tabBar()->setCurrentIndex(book.TabIndex(dpEmbodied));
        auto* page = book.PageAs<TfrmEmbodiedMain>(dpEmbodied);
        if (!page) throw std::runtime_error("no Embodied page");
        EXPECT_EQ(book.ActivePage(), dpEmbodied);
        return *page;
    }
    // And one of its pages.
    static void ShowPage(TfrmEmbodiedMain& page, QWidget* sheet) {
        QTabWidget& tabs = *page.frmEmbodiedContent->pgcEmbodied;
        // The index is looked up from the sheet, so the order of the pages does not matter. The
        // events are then processed so that the sheet is laid out and visible before a test clicks
        // in it or asks isVisible.
        tabs.tabBar()->setCurrentIndex(tabs.indexOf(sheet));
        QApplication::processEvents();
    }
    // Row 0 is the header, so the search starts at 1 and a result above 0 means a row was found;
    // -1 means none. Cells takes the column first, then the row. If a name occurs twice, the upper
    // row is returned.
    static int RowOf(TSortGrid* grid, const std::string& name) {
        const SortGridCore& g = grid->Core();
        for (int row = 1; row < g.RowCount(); ++row)
            if (g.Cells(0, row) == name) return row;
        return -1;
    }
    static std::vector<std::string> Column(TSortGrid* grid, int col) {
        std::vector<std::string> cells;
        const SortGridCore& g = grid->Core();
        for (int row = 1; row < g.RowCount(); ++row) cells.push_back(g.Cells(col, row));
        return cells;
    }
    // The row has to be scrolled into view, and the scrolling carried out by processing events,
    // before its centre is asked for; otherwise the click could land where the row used to be, or
    // outside the viewport.
    static void Click(TSortGrid* grid, int row) {
        grid->Core().ScrollCellIntoView(0, row);
        QApplication::processEvents();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellCentreInViewport(0, row));
    }
    // The user types into a field, replacing what it held, and leaves it.
    static void Type(TSpinField* field, const QString& text) {
        // Backspace on the selected text empties the field, so the new keys do not join the old
        // ones. The focus is still in the field when this returns, which is how a test gets an
        // edit that is typed but not applied; Leave takes the focus away.
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
    }
    static void Leave(TSpinField* field, QWidget* next) {
        (void)field;
        // Giving the focus to another widget is what makes the field lose it. The field itself is
        // passed just so that a call reads as what is being left.
        next->setFocus();
        QApplication::processEvents();
    }
    // The factor editor showing the material of that name, picked as the user does.
    TfrmEmbodiedPercentRecycled& PickMaterial(TfrmEmbodiedMain& page, const std::string& name) {
        // The list and the detail are two frames of one page, so the click lands properly only
        // when ShowPage has already shown the tbsPercentRecycled sheet.
        TfrmEmbodiedPercentRecycleds& list = *page.frmEmbodiedContent->frmEmbodiedPercentRecycleds;
        const int row = RowOf(list.grdMaster, name);
        EXPECT_GT(row, 0) << name;
        Click(list.grdMaster, row);
        // The page has a single detail frame. A reference returned for one material is the same
        // object as the next one returned, and shows whichever material was picked last.
        TfrmEmbodiedPercentRecycled& detail = *page.frmEmbodiedContent->frmEmbodiedPercentRecycled;
        EXPECT_EQ(detail.editMaterial->text().toStdString(), name);
        return detail;
    }
    // The rows of the user file beside the data file.
    std::unique_ptr<TEmbodieds> UserFileRows() {
        // The list comes back empty when there is no user file as well as when the file holds no
        // rows, so a count of 0 means that no edits are kept, whichever way the program stores
        // that.
        auto rows = TEmbodieds::make(nullptr);
        const std::string path = Folder() + "LIB/" + EmbodiedUserFileName(EmbodiedDataFileName());
        if (!FileExists(path)) return rows;
        MemoryStream s(ReadFileBytes(path));
        // The file starts with the number of rows, followed by the rows themselves. Each row is
        // read before it is handed over, and the list owns it from then on.
        const int count = s.ReadCount(4);
        for (int i = 0; i < count; ++i) {
            auto row = TEmbodied::make(rows.get(), false);
            row->ReadFromStream(s, true);
            rows->AddEmbodied(std::move(row));
        }
        return rows;
    }
    // The mode is in force while the scope object lives, which covers the calculation in the
    // return statement. The heading test expects the program's mode to be 0 again after calls with
    // 1 and 2.
    static float TotalInMode(TDesignVariation& dv, int mode) {
        EmbodiedFactorModeScope scope(static_cast<unsigned char>(mode));
        return CalcEmbodiedTotal(dv);
    }

    // This is used to look up both the material object and its grid row, so it must match the name
    // in the data file character for character.
    static constexpr const char* kTimber = "Timber (Softwood)";
};

TEST_F(EmbodiedTab, WithoutZonesTheFramingAndDoorInputsStayAtNothingAndTheTotalsComeFromTheConstructions) {
    const std::string path = WriteHouse("Empty.PRO", nullptr);
    Open(path);
    TfrmEmbodiedMain& page = ShowTab();
    TDesignVariation& dv = Dv();
    TEmbodiedInputs& inputs = *EmbodiedInputsOf(dv);
    // The kinds are gathered in list order and compared as a whole vector below, so an extra
    // input, a missing one or a different order fails, not just a wrong kind.
    std::vector<int> kinds;
    for (TBunObject* item : inputs) {
        auto* input = static_cast<TEmbodiedInput*>(item);
        kinds.push_back(input->eiElement);
        EXPECT_FLOAT_EQ(input->eiECO2value, 0) << input->boName;
    }
    EXPECT_EQ(kinds, (std::vector<int>{eitWallFraming, eitDoorInternal}));
    EXPECT_EQ(page.frmEmbodiedHeading->GetInputKind(), eitWallFraming);
    EXPECT_EQ(page.frmEmbodiedHeading->cboEmbodiedInputType->currentText().toStdString(), "Wall Frame");
    EXPECT_EQ(page.frmEmbodiedHeading->lblEmissionsValue->text().toStdString(),
              std::to_string(RoundHalfEven(TotalInMode(dv, 0))));
    // The check above compares the label with a fresh calculation and would pass if both were
    // wrong in the same way; this one pins the figure itself.
    EXPECT_EQ(page.frmEmbodiedHeading->lblEmissionsValue->text().toStdString(), "0");
    // The summary lists the two inputs' materials, at nothing.
    TSortGrid* summary = page.frmEmbodiedContent->frmEmbodiedSummarys->grdMaster;
    // At least one row below the header is required first, because the loop would pass without
    // checking anything if the list were empty.
    EXPECT_GT(summary->Core().RowCount(), 1);
    for (int row = 1; row < summary->Core().RowCount(); ++row) {
        EXPECT_EQ(summary->Core().Cells(1, row), "0.000");
        EXPECT_EQ(summary->Core().Cells(5, row), "0.0");
    }

    // The Input page: the combo shows, and the stand-in host says the editor is missing.
    ShowPage(page, page.frmEmbodiedContent->tbsInput);
    // isVisible is true only when the widget's parents are showing too, so this holds only after
    // the Input sheet has been brought up. Back on the Summary sheet, the combo must be hidden
    // again.
    EXPECT_TRUE(page.frmEmbodiedHeading->cboEmbodiedInputType->isVisible());
    ASSERT_NE(page.frmEmbodiedContent->InputHost(), nullptr);
    EXPECT_TRUE(page.frmEmbodiedContent->InputHost()->Frame()->isVisible());
    ShowPage(page, page.frmEmbodiedContent->tbsSummary);
    EXPECT_FALSE(page.frmEmbodiedHeading->cboEmbodiedInputType->isVisible());
}

TEST_F(EmbodiedTab, AVariationMissingAnEmbodiedListLeavesThePageAsItWas) {
    Open(WriteHouse("Box.PRO", zortest::BuildBoxOnSlab));
    TfrmEmbodiedMain& page = ShowTab();
    TSortGrid* summary = page.frmEmbodiedContent->frmEmbodiedSummarys->grdMaster;
    const std::vector<std::string> shown = Column(summary, 0);
    // More than two rows must be there to begin with; otherwise the comparison at the end could
    // hold between two empty lists.
    ASSERT_GT(shown.size(), 2u);
    // This frees the window-data list and leaves its pointer null. The page is then given the
    // project and loaded, the two calls of the page protocol, and the rows shown before must still
    // be there.
    Dv().EmbodiedWindowDatas.reset();
    page.setProject(CurrentProject);
    page.frmEmbodiedContent->load();
    EXPECT_EQ(Column(summary, 0), shown);
}

TEST_F(EmbodiedTab, TheHeadingShowsTheTotalsOfTheThreeModesRoundedHalvesToEven) {
    Open(WriteHouse("Box.PRO", zortest::BuildBoxOnSlab));
    // Timber's second factor above its first: stored in timber below zero.
    TEmbodied* timber = Materials().Find(kTimber);
    ASSERT_NE(timber, nullptr);
    TfrmEmbodiedMain& page = ShowTab();
    TDesignVariation& dv = Dv();
    // The test works out the three totals itself, each under its own mode, to have figures
    // independent of those the heading calculated when the tab was shown.
    const float total0 = TotalInMode(dv, 0), total1 = TotalInMode(dv, 1), total2 = TotalInMode(dv, 2);
    const TfrmEmbodiedHeading& h = *page.frmEmbodiedHeading;
    // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. A test written with
    // ordinary rounding would differ from the label at such totals.
    EXPECT_EQ(h.lblEmissionsValue->text().toStdString(), std::to_string(RoundHalfEven(total0)));
    // The stored figure is mode 1 less mode 2, rounded once after the subtraction. With 10.4 and
    // 3.6 that gives 6.8, shown as 7; rounding each total first would give 10 less 4, which is 6.
    EXPECT_EQ(h.lblStoreTimberValue->text().toStdString(), std::to_string(RoundHalfEven(total1 - total2)));
    EXPECT_NEAR(h.edtEmissions->Value(), total0, 0.5);
    // The heading has to go through the modes to get its figures. It must leave mode 0 behind,
    // since later totals are calculated in whatever mode is set.
    EXPECT_EQ(Program().gEmbodiedFactorMode, 0);
    // isHidden looks at the widget's own state, whatever its parents do: the field holds the total
    // for the program and is not meant to be seen.
    EXPECT_TRUE(h.edtEmissions->isHidden());
    EXPECT_EQ(page.pnlHeading->height(), kEmbodiedHeadingHeight);
    EXPECT_EQ(h.lblTitle->text().toStdString(), "Embodied CO2 Calculator");
    EXPECT_TRUE(h.lblEmissionsValue->font().bold());
    EXPECT_EQ(h.lblEmissionsValue->palette().color(QPalette::WindowText), QColor(Qt::red));

    // The material rows left by the heading are mode 0's.
    EXPECT_FLOAT_EQ(timber->FactorForMode(0), timber->emCO2EmissionFactor1);
}

TEST_F(EmbodiedTab, TheStoredInTimberFigureMayBeNegative) {
    Open(WriteHouse("Box.PRO", zortest::BuildBoxOnSlab));
    TfrmEmbodiedMain& page = ShowTab();
    ShowPage(page, page.frmEmbodiedContent->tbsPercentRecycled);
    // A material the box uses, its second factor typed above its first.
    TfrmEmbodiedPercentRecycled& d = PickMaterial(page, "Plasterboard");
    // The array counts from 0, so index 1 is the second factor and index 0 is the one stored in
    // emCO2EmissionFactor1.
    Type(d.spinCO2EMF[1], "9999");
    QTest::mouseClick(d.btnApply, Qt::LeftButton);
    const float total1 = TotalInMode(Dv(), 1), total2 = TotalInMode(Dv(), 2);
    // The difference has to be below -0.5 for the label to show a negative number: -0.4 rounds to
    // 0, while -0.6 rounds to -1.
    ASSERT_LT(total1 - total2, -0.5f);
    EXPECT_EQ(page.frmEmbodiedHeading->lblStoreTimberValue->text().toStdString(),
              std::to_string(RoundHalfEven(total1 - total2)));
}

TEST_F(EmbodiedTab, TheFactorListShowsNoMaterialUntilAClickAndNoneAboveIndex300) {
    Open(WriteHouse("Box.PRO", zortest::BuildBoxOnSlab));
    // The index is raised before the tab is shown because the list is filled when the page loads.
    Materials().Find("Steel")->emIndex = 301;
    TfrmEmbodiedMain& page = ShowTab();
    ShowPage(page, page.frmEmbodiedContent->tbsPercentRecycled);
    TfrmEmbodiedPercentRecycleds& list = *page.frmEmbodiedContent->frmEmbodiedPercentRecycleds;
    TfrmEmbodiedPercentRecycled& d = *page.frmEmbodiedContent->frmEmbodiedPercentRecycled;
    EXPECT_EQ(d.editMaterial->text(), QString());
    EXPECT_EQ(d.Material, nullptr);
    EXPECT_EQ(RowOf(list.grdMaster, "Steel"), -1);
    // Exactly one material may be missing, so this also shows that no other material of the list
    // was left out along with the steel.
    EXPECT_EQ(static_cast<int>(Column(list.grdMaster, 0).size()), Materials().GetCount() - 1);
    EXPECT_GT(RowOf(list.grdMaster, kTimber), 0);
    EXPECT_FALSE(d.btnApply->isEnabled());
    EXPECT_FALSE(d.btnCancel->isEnabled());
    QTest::mouseClick(d.btnHelp, Qt::LeftButton);
    ASSERT_EQ(help.requests.size(), 1u);
    EXPECT_EQ(help.requests[0].Context, 10650);
    // A click on the first row, current from the start, shows its material.
    Click(list.grdMaster, 1);
    // Row 1 was already the current row, so the click changed no selection. The detail must answer
    // the click itself, not just a move to another row.
    EXPECT_EQ(d.editMaterial->text().toStdString(), list.grdMaster->Core().Cells(0, 1));
}

TEST_F(EmbodiedTab, FactorUsedAloneChangesTheTotalsAndMarksNothing) {
    const std::string path = WriteHouse("Box.PRO", zortest::BuildBoxOnSlab);
    Open(path);
    TfrmEmbodiedMain& page = ShowTab();
    ShowPage(page, page.frmEmbodiedContent->tbsPercentRecycled);
    TfrmEmbodiedPercentRecycled& d = PickMaterial(page, "Plasterboard");
    const float before = TotalInMode(Dv(), 0);
    // Factor 3 of a shipped material is 0: choosing it takes the plasterboard out of the total.
    Type(d.spinFactorUsed, "3");
    // Typing alone enables Apply; the field has not been left yet.
    EXPECT_TRUE(d.btnApply->isEnabled());
    QTest::mouseClick(d.btnApply, Qt::LeftButton);
    TEmbodied* plasterboard = Materials().Find("Plasterboard");
    EXPECT_EQ(plasterboard->emCO2FactorUsed, 3);
    // Modified marks changed factor values. Choosing which factor is used changes none of them, so
    // the material stays unmarked even though its share of the total is different.
    EXPECT_FALSE(plasterboard->Modified);
    EXPECT_LT(TotalInMode(Dv(), 0), before);
    // The heading must have followed the Apply by itself, as no tab or sheet was changed in
    // between.
    EXPECT_EQ(page.frmEmbodiedHeading->lblEmissionsValue->text().toStdString(),
              std::to_string(RoundHalfEven(TotalInMode(Dv(), 0))));
    // The choice is kept in the project, so the project needs saving even though the material is
    // not marked as modified.
    EXPECT_TRUE(Program().DataChanged);
}

TEST_F(EmbodiedTab, AFactorEditIsMarkedKeptInTheUserFileAndTypingItBackClearsIt) {
    const std::string path = WriteHouse("Box.PRO", zortest::BuildBoxOnSlab);
    Open(path);
    TfrmEmbodiedMain& page = ShowTab();
    ShowPage(page, page.frmEmbodiedContent->tbsPercentRecycled);
    TfrmEmbodiedPercentRecycled& d = PickMaterial(page, kTimber);
    // The shipped value is kept as the field's own text, so that what is typed back later is
    // exactly what the field displayed.
    const QString shipped = d.spinCO2EMF[0]->Text();
    Type(d.spinCO2EMF[0], "200");
    QTest::mouseClick(d.btnApply, Qt::LeftButton);
    TEmbodied* timber = Materials().Find(kTimber);
    EXPECT_TRUE(timber->Modified);
    EXPECT_FLOAT_EQ(timber->emCO2EmissionFactor1, 200);
    TfrmEmbodiedPercentRecycleds& list = *page.frmEmbodiedContent->frmEmbodiedPercentRecycleds;
    // The grid shows the factor with two decimals, so 200 reads as 200.00. The row is found by
    // name, so the check does not depend on the order of the rows.
    EXPECT_EQ(list.grdMaster->Core().Cells(3, RowOf(list.grdMaster, kTimber)), "200.00");

    Main().mnuSaveProjectClick(Main().mnuSaveProject);
    std::unique_ptr<TEmbodieds> user = UserFileRows();
    // One row means that just the edited material was written, not the whole list. The assertion
    // also protects the two reads of row 0 below.
    ASSERT_EQ(user->GetCount(), 1);
    EXPECT_EQ(user->GetEmbodied(0)->boName, kTimber);
    EXPECT_FLOAT_EQ(user->GetEmbodied(0)->emCO2EmissionFactor1, 200);

    // Typed back to the shipped value: no longer an edit, and the next save drops it.
    TfrmEmbodiedMain& again = ShowTab();
    ShowPage(again, again.frmEmbodiedContent->tbsPercentRecycled);
    TfrmEmbodiedPercentRecycled& back = PickMaterial(again, kTimber);
    Type(back.spinCO2EMF[0], shipped);
    QTest::mouseClick(back.btnApply, Qt::LeftButton);
    EXPECT_FALSE(Materials().Find(kTimber)->Modified);
    Main().mnuSaveProjectClick(Main().mnuSaveProject);
    // After the second save the user file must hold nothing for the timber: a row left behind
    // would bring the withdrawn edit back.
    EXPECT_EQ(UserFileRows()->GetCount(), 0);
}

TEST_F(EmbodiedTab, AnEditStaysWhenALaterApplyOnlyChoosesAnotherFactor) {
    const std::string path = WriteHouse("Box.PRO", zortest::BuildBoxOnSlab);
    Open(path);
    TfrmEmbodiedMain& page = ShowTab();
    ShowPage(page, page.frmEmbodiedContent->tbsPercentRecycled);
    TfrmEmbodiedPercentRecycled& d = PickMaterial(page, kTimber);
    Type(d.spinCO2EMF[0], "200");
    QTest::mouseClick(d.btnApply, Qt::LeftButton);
    // The second Apply changes no factor value. Modified must therefore be judged against the
    // shipped values and not against what this Apply altered, or the mark set by the first one
    // would be lost.
    Type(d.spinFactorUsed, "2");
    QTest::mouseClick(d.btnApply, Qt::LeftButton);
    EXPECT_TRUE(Materials().Find(kTimber)->Modified);

    SaveAndReopen(path);
    // The reopened project has new material objects, so the timber is looked up again. Its edited
    // value, the chosen factor and the mark must all have come back.
    TEmbodied* timber = Materials().Find(kTimber);
    EXPECT_FLOAT_EQ(timber->emCO2EmissionFactor1, 200);
    EXPECT_EQ(timber->emCO2FactorUsed, 2);
    EXPECT_TRUE(timber->Modified);
}

TEST_F(EmbodiedTab, ReturnToDefaultsForOneMaterialAndForAll) {
    const std::string path = WriteHouse("Box.PRO", zortest::BuildBoxOnSlab);
    Open(path);
    TfrmEmbodiedMain& page = ShowTab();
    const std::string shippedTotal = page.frmEmbodiedHeading->lblEmissionsValue->text().toStdString();
    ShowPage(page, page.frmEmbodiedContent->tbsPercentRecycled);
    // The order matters: the timber is picked last, so it is the material on show when the button
    // for a single material is pressed below.
    for (const char* name : {"Plasterboard", kTimber}) {
        TfrmEmbodiedPercentRecycled& d = PickMaterial(page, name);
        Type(d.spinCO2EMF[0], "5000");
        QTest::mouseClick(d.btnApply, Qt::LeftButton);
    }
    // The edits must have reached the total; without this, finding the shipped total again at the
    // end would prove nothing.
    EXPECT_NE(page.frmEmbodiedHeading->lblEmissionsValue->text().toStdString(), shippedTotal);

    // One material: the timber shown comes back; the plasterboard keeps its edit.
    TfrmEmbodiedPercentRecycled& d = *page.frmEmbodiedContent->frmEmbodiedPercentRecycled;
    QTest::mouseClick(d.btnReturnToDefaultSingle, Qt::LeftButton);
    EXPECT_FALSE(Materials().Find(kTimber)->Modified);
    EXPECT_NE(d.spinCO2EMF[0]->Value(), 5000);
    EXPECT_TRUE(Materials().Find("Plasterboard")->Modified);
    EXPECT_FLOAT_EQ(Materials().Find("Plasterboard")->emCO2EmissionFactor1, 5000);

    // All: every material is the data file's again, the detail shows the reloaded timber.
    QTest::mouseClick(d.btnReturnToDefaultAll, Qt::LeftButton);
    for (TBunObject* item : Materials()) EXPECT_FALSE(static_cast<TEmbodied*>(item)->Modified);
    EXPECT_NE(Materials().Find("Plasterboard")->emCO2EmissionFactor1, 5000);
    ASSERT_NE(d.Material, nullptr);
    // The pointers are compared, not the names. A detail still holding the timber object from
    // before the reload would show the right name and yet edit something outside the list.
    EXPECT_EQ(d.Material, Materials().Find(kTimber));
    EXPECT_EQ(page.frmEmbodiedHeading->lblEmissionsValue->text().toStdString(), shippedTotal);
    TfrmEmbodiedPercentRecycleds& list = *page.frmEmbodiedContent->frmEmbodiedPercentRecycleds;
    // Every grid row carries a pointer to its material. IndexOf gives -1 for an object that is not
    // in the current list, so this catches rows that still point at materials from before the
    // reload.
    for (int row = 1; row < list.grdMaster->Core().RowCount(); ++row) {
        void* object = list.grdMaster->Core().Objects(0, row);
        EXPECT_NE(Materials().IndexOf(static_cast<TBunObject*>(object)), -1) << row;
    }
}

TEST_F(EmbodiedTab, AFactorUsedAboveFiveBecomesFiveWithABeep) {
    Open(WriteHouse("Box.PRO", zortest::BuildBoxOnSlab));
    TfrmEmbodiedMain& page = ShowTab();
    ShowPage(page, page.frmEmbodiedContent->tbsPercentRecycled);
    TfrmEmbodiedPercentRecycled& d = PickMaterial(page, kTimber);
    // Beeps are counted from here, so that earlier ones do not matter and the correction has to
    // sound exactly once.
    const int beeps = recording.ui.beeps;
    Type(d.spinFactorUsed, "7");
    Leave(d.spinFactorUsed, d.spinCO2EMF[0]);
    EXPECT_EQ(d.spinFactorUsed->Text(), "5");
    EXPECT_EQ(recording.ui.beeps, beeps + 1);
}

TEST_F(EmbodiedTab, AFactorEditShowsTheDifferenceWithTheRecordedTotal) {
    Program().ConfigProjectDefaults->cfDisplayECO2Changes = true;
    Open(WriteHouse("Box.PRO", zortest::BuildBoxOnSlab));
    TfrmEmbodiedMain& page = ShowTab();
    const float before = TotalInMode(Dv(), 0);
    // The dialog compares the new total with this recorded one, so it must equal the house's total
    // before anything is edited.
    ASSERT_FLOAT_EQ(Program().gLastEmbodiedTotal, before);
    ShowPage(page, page.frmEmbodiedContent->tbsPercentRecycled);
    TfrmEmbodiedPercentRecycled& d = PickMaterial(page, kTimber);
    Type(d.spinCO2EMF[0], "900");
    QString original, now;
    // The answer is queued before the click because the dialog opens and closes within it. The
    // labels are copied out while the dialog exists, and the cast to a reference throws if some
    // other dialog appears.
    dialogs.runner.answers.push_back([&](QDialog& shown) {
        auto& difference = dynamic_cast<TfrmEmbodiedDifference&>(shown);
        original = difference.lblOriginal->text();
        now = difference.lblNew->text();
        QTest::mouseClick(difference.btnOk, Qt::LeftButton);
    });
    QTest::mouseClick(d.btnApply, Qt::LeftButton);
    // Comparing the whole list of captions proves that this dialog came up once and that no other
    // did.
    ASSERT_EQ(dialogs.runner.captions, std::vector<std::string>{"ECO2 Difference"});
    const float after = TotalInMode(Dv(), 0);
    EXPECT_EQ(original.toStdString(), std::to_string(RoundHalfEven(before)) + " kg");
    EXPECT_EQ(now.toStdString(), std::to_string(RoundHalfEven(after)) + " kg");
    // The recorded total moves on with the change, so the next comparison starts from here and
    // does not report the same difference again.
    EXPECT_FLOAT_EQ(Program().gLastEmbodiedTotal, after);
}

TEST_F(EmbodiedTab, TheSummaryListsMaterialsThenWindowTypesInUse) {
    Open(WriteHouse("Box.PRO", zortest::BuildBoxOnSlab));
    TfrmEmbodiedMain& page = ShowTab();
    TfrmEmbodiedSummarys& list = *page.frmEmbodiedContent->frmEmbodiedSummarys;
    const SortGridCore& g = list.grdMaster->Core();
    // Data rows count from 1, so 0 can stand for none found.
    int lastMaterial = 0, firstWindow = 0, windows = 0;
    for (int row = 1; row < g.RowCount(); ++row) {
        // The grid hands out untyped pointers. The object is identified by looking for its address
        // among the materials, and only then cast, since a static_cast from void* checks nothing.
        void* object = g.Objects(0, row);
        bool isMaterial = false;
        for (TBunObject* item : Materials()) isMaterial = isMaterial || item == object;
        if (isMaterial) {
            lastMaterial = row;
            EXPECT_TRUE(static_cast<TEmbodied*>(object)->InUse);
        } else {
            ++windows;
            if (!firstWindow) firstWindow = row;
            EXPECT_TRUE(static_cast<TEmbodiedWindowData*>(object)->InUse);
        }
    }
    ASSERT_GT(lastMaterial, 0);
    ASSERT_GT(windows, 0);
    // The last material row and the first window row must be neighbours, which rules out mixing:
    // with materials in rows 1 to 9 the windows start at 10, but a window in row 5 would make this
    // compare 5 with 10.
    EXPECT_EQ(firstWindow, lastMaterial + 1);
    // Only the window types the windows use.
    int inUse = 0;
    // Each InUse flag adds 0 or 1, so the sum is the number of window types in use.
    for (TBunObject* item : *EmbodiedWindowDatasOf(Dv())) inUse += static_cast<TEmbodiedWindowData*>(item)->InUse;
    EXPECT_EQ(windows, inUse);
    // Some window types must be unused, or the check above could not tell a filtered list from a
    // complete one.
    EXPECT_LT(inUse, EmbodiedWindowDatasOf(Dv())->GetCount());

    // The first row is shown at once; a window row shows its own units.
    TfrmEmbodiedSummary& d = *page.frmEmbodiedContent->frmEmbodiedSummary;
    // No click comes before this, unlike the factor list, which waits for one before it shows a
    // material.
    EXPECT_EQ(d.editMaterial->text().toStdString(), g.Cells(0, 1));
    Click(list.grdMaster, firstWindow);
    EXPECT_EQ(d.editMaterial->text().toStdString(), g.Cells(0, firstWindow));
    EXPECT_EQ(d.lblUnit->text(), QString::fromUtf8("m²"));
    EXPECT_EQ(d.lblCO2Unit->text(), QString::fromUtf8("kg/m²"));
    EXPECT_FALSE(d.btnApply->isEnabled());
    EXPECT_FALSE(d.memoAssumptions->toPlainText().isEmpty());
    QTest::mouseClick(d.btnHelp, Qt::LeftButton);
    ASSERT_EQ(help.requests.size(), 1u);
    EXPECT_EQ(help.requests[0].Context, 10150);
}

TEST_F(EmbodiedTab, ASquareMetreMaterialShowsItsUnitAndTheCubicMetreFactorUnit) {
    Open(WriteHouse("Box.PRO", zortest::BuildBoxOnSlab));
    // The unit is changed before the tab is shown, so the summary is filled from it.
    Materials().Find("Plasterboard")->emUnit = "m2";
    TfrmEmbodiedMain& page = ShowTab();
    TfrmEmbodiedSummarys& list = *page.frmEmbodiedContent->frmEmbodiedSummarys;
    const int row = RowOf(list.grdMaster, "Plasterboard");
    ASSERT_GT(row, 0);
    Click(list.grdMaster, row);
    TfrmEmbodiedSummary& d = *page.frmEmbodiedContent->frmEmbodiedSummary;
    EXPECT_EQ(d.lblUnit->text(), QString::fromUtf8("m²"));
    EXPECT_EQ(d.lblCO2Unit->text(), QString::fromUtf8("kg/m³"));
    // The grid keeps the unit as it is stored, m2, while the detail label writes m². The factor
    // unit does not follow it: a material's factor stays per cubic metre.
    EXPECT_EQ(list.grdMaster->Core().Cells(2, row), "m2");
}

TEST_F(EmbodiedTab, AnEditOnAnotherTabShowsInTheSummary) {
    Open(WriteHouse("Box.PRO", zortest::BuildBoxOnSlab));
    TfrmEmbodiedMain& page = ShowTab();
    TfrmEmbodiedSummarys& list = *page.frmEmbodiedContent->frmEmbodiedSummarys;
    const int row = RowOf(list.grdMaster, "Plasterboard");
    ASSERT_GT(row, 0);
    const std::string before = list.grdMaster->Core().Cells(1, row);
    const std::string total = page.frmEmbodiedHeading->lblEmissionsValue->text().toStdString();

    // The Zones tab, and a longer wall in the model, as an element editor stores it.
    TfrmDatabook& book = *Main().Databook;
    book.pgcDesign->tabBar()->setCurrentIndex(book.TabIndex(dpZones));
    // The model is changed directly, with no Embodied widget involved, so the page can learn of it
    // only when its tab is entered again.
    TZone* living = Dv().Zones->getByBoName("Living", true);
    static_cast<TElmExternalWall*>(living->ExternalWalls->GetItem(0))->SetelLength(20);
    TfrmEmbodiedMain& again = ShowTab();
    // The list taken before the tab was left is still used here, so the page and its frames must
    // outlive the switch. The row is looked up again because the rows may have been rebuilt.
    EXPECT_NE(list.grdMaster->Core().Cells(1, RowOf(list.grdMaster, "Plasterboard")), before);
    EXPECT_NE(again.frmEmbodiedHeading->lblEmissionsValue->text().toStdString(), total);
}

}  // namespace

namespace {

// The Input page through its seam: lists and a host that keep what the page asks of them, so that
// the page's part (kinds, selection, Apply, New, Delete) is seen on the model.
class KeptList : public QWidget, public EmbodiedInputList {
public:
    // The kind given here is fixed, except that a list made for eitRoofFraming also serves wall
    // framing; LoadRows decides which of the two it shows.
    KeptList(QWidget* parent, int kind) : QWidget(parent), kind_(kind) {}
    QWidget* Frame() override { return this; }
    // The pointers are kept but not owned, and nothing is read until LoadRows.
    void SetInputs(TEmbodiedInputs* inputs, TDesignVariation* variation) override {
        inputs_ = inputs;
        variation_ = variation;
    }
    void LoadRows() override {
        // The rows are cleared before the null check, so a list without inputs or a variation ends
        // up empty. SelectedInput then returns null even if the old selected number is still
        // there, since it checks the range.
        rows.clear();
        if (!inputs_ || !variation_) return;
        // The framing list shows the kind the heading chose.
        const int kind = kind_ == eitRoofFraming ? variation_->EmbodiedInputKind : kind_;
        for (TBunObject* item : *inputs_)
            if (static_cast<TEmbodiedInput*>(item)->eiElement == kind) rows.push_back(static_cast<TEmbodiedInput*>(item));
        // This is a reference into the variation, so a correction is stored there too. A
        // remembered row 4 with two rows present becomes 1; with no rows, 1 is remembered but
        // selected is 0.
        int& remembered = variation_->EmbodiedListRows[EmbodiedInputListRow(kind)];
        if (remembered < 1 || remembered > static_cast<int>(rows.size())) remembered = 1;
        selected = rows.empty() ? 0 : remembered;
        ++loads;
        // The callback comes last because the page may ask for SelectedInput from inside it.
        if (OnRowSelected) OnRowSelected();
    }
    // Selected counts from 1 like the grid rows, so 1 means rows[0]. The result is also null for a
    // row whose input was forgotten.
    TEmbodiedInput* SelectedInput() const override {
        return selected >= 1 && selected <= static_cast<int>(rows.size()) ? rows[selected - 1] : nullptr;
    }
    void SelectLastRow() override {
        // OnCellSelected is called while the old row is still selected, and OnRowSelected once the
        // new one is. In between, the row is remembered under the variation's current kind, which
        // for the framing list can differ from kind_.
        if (OnCellSelected) OnCellSelected();
        selected = static_cast<int>(rows.size());
        if (variation_) variation_->EmbodiedListRows[EmbodiedInputListRow(variation_->EmbodiedInputKind)] = selected;
        if (OnRowSelected) OnRowSelected();
    }
    // The entry is set to null rather than removed, so the other rows keep their places until the
    // next LoadRows. It is needed when an input is deleted, because rows holds plain pointers to
    // inputs owned elsewhere.
    void ForgetSelectedInput() override {
        if (SelectedInput()) rows[selected - 1] = nullptr;
    }
    void SetDeleteEnabled(bool enabled) override { deleteEnabled = enabled; }

    std::vector<TEmbodiedInput*> rows;
    int selected = 0;
    int loads = 0;
    bool deleteEnabled = false;

private:
    int kind_;
    TEmbodiedInputs* inputs_ = nullptr;
    TDesignVariation* variation_ = nullptr;
};

class KeptHost : public QWidget, public EmbodiedInputHost {
public:
    explicit KeptHost(QWidget* parent) : QWidget(parent) {}
    QWidget* Frame() override { return this; }
    // Showing an input drops any pending edit. The page must therefore have stored the edit before
    // it shows the next input, which is what the test of changing kinds relies on.
    void ShowInput(TEmbodiedInput* input, int kind) override {
        shown = input;
        shownKind = kind;
        dirty = false;
    }
    // An edit of the length shown, not yet applied.
    void Edit(float length) {
        pendingLength = length;
        dirty = true;
    }
    // The edit goes into the input passed in, not into the one shown, so a page that passes the
    // wrong input is found out. The dirty flag stays set until ClearDirty or the next ShowInput.
    void SaveInput(TEmbodiedInput* input) override {
        if (input && dirty) input->eiLength = pendingLength;
    }
    void ClearInput() override {}
    void HideDetailFrames() override {}
    bool Dirty() const override { return dirty; }
    void ClearDirty() override { dirty = false; }
    // The host stores nothing here; it asks the page to apply, and the page calls SaveInput in its
    // own order.
    void ApplyIfDirty() override {
        if (dirty && OnApply) OnApply();
    }

    TEmbodiedInput* shown = nullptr;
    int shownKind = -1;
    bool dirty = false;
    float pendingLength = 0;
};

class EmbodiedInputPage : public EmbodiedTab {
protected:
    EmbodiedInputPage() {
        // The maker is registered before a test opens a house, so that the page uses these frames
        // when it is made. The widgets get the page's panels as parents and are destroyed by Qt
        // with them; lists and host merely point at them.
        RegisterEmbodiedInputFrames([this](QWidget* master, QWidget* detail) {
            EmbodiedInputFrames frames;
            for (int kind = 0; kind < 9; ++kind) {
                // Roof and wall framing share one list.
                if (kind == eitWallFraming) {
                    // This works because roof framing comes before wall framing in the loop: its
                    // list has already been made and can be shared.
                    frames.Lists[kind] = frames.Lists[eitRoofFraming];
                    continue;
                }
                auto* list = new KeptList(master, kind);
                lists[kind] = list;
                frames.Lists[kind] = list;
            }
            lists[eitWallFraming] = lists[eitRoofFraming];
            host = new KeptHost(detail);
            frames.Host = host;
            return frames;
        });
    }
    // The registered maker captures this fixture, so it has to be withdrawn before the fixture is
    // gone.
    ~EmbodiedInputPage() override { RegisterEmbodiedInputFrames(nullptr); }

    TfrmEmbodiedMain& ShowInputs() {
        TfrmEmbodiedMain& page = ShowTab();
        ShowPage(page, page.frmEmbodiedContent->tbsInput);
        return page;
    }
    // The user picks a kind in the heading's list.
    static void ChooseKind(TfrmEmbodiedMain& page, int kind) {
        // The kind is used directly as the index in the combo. Qt sends activated only for a
        // choice made by the user, not for setCurrentIndex, so the signal is emitted by hand.
        QComboBox* combo = page.frmEmbodiedHeading->cboEmbodiedInputType;
        combo->setCurrentIndex(kind);
        emit combo->activated(kind);
    }

    std::array<KeptList*, 9> lists{};
    KeptHost* host = nullptr;
};

TEST_F(EmbodiedInputPage, ChoosingAKindShowsItsListAndStoresAPendingEditIntoItsOwnInput) {
    Open(WriteHouse("Box.PRO", zortest::BuildBoxOnSlab));
    TfrmEmbodiedMain& page = ShowInputs();
    ChooseKind(page, eitWallFraming);
    KeptList& framing = *lists[eitWallFraming];
    EXPECT_TRUE(framing.isVisible());
    EXPECT_FALSE(lists[eitDoorInternal]->isVisible());
    ASSERT_NE(framing.SelectedInput(), nullptr);
    TEmbodiedInput* wall = framing.SelectedInput();
    EXPECT_EQ(wall->eiElement, eitWallFraming);
    EXPECT_EQ(host->shown, wall);
    EXPECT_EQ(host->shownKind, eitWallFraming);
    // An automatic input cannot be deleted.
    EXPECT_FALSE(framing.deleteEnabled);

    // The edit is left unapplied while the wall input is shown. Changing the kind must store it
    // before the selection moves: 7.5 has to arrive in the wall input, not in the door input shown
    // next.
    host->Edit(7.5f);
    ChooseKind(page, eitDoorInternal);
    EXPECT_FLOAT_EQ(wall->eiLength, 7.5f);
    EXPECT_EQ(Dv().EmbodiedInputKind, eitDoorInternal);
    EXPECT_TRUE(lists[eitDoorInternal]->isVisible());
    EXPECT_FALSE(framing.isVisible());
    ASSERT_NE(host->shown, nullptr);
    EXPECT_EQ(host->shown->eiElement, eitDoorInternal);
}

TEST_F(EmbodiedInputPage, NewAppendsAManualInputShownAndDeletableAndDeleteRemovesIt) {
    Open(WriteHouse("Box.PRO", zortest::BuildBoxOnSlab));
    TfrmEmbodiedMain& page = ShowInputs();
    ChooseKind(page, eitOther);
    KeptList& others = *lists[eitOther];
    TEmbodiedInputs& inputs = *EmbodiedInputsOf(Dv());
    // New appends, so the old count is also the index at which the added input is found.
    const int before = inputs.GetCount();
    Program().DataChanged = false;

    others.OnNew();
    ASSERT_EQ(inputs.GetCount(), before + 1);
    auto* added = static_cast<TEmbodiedInput*>(inputs.GetItem(before));
    EXPECT_EQ(added->eiElement, eitOther);
    EXPECT_FALSE(added->eiIsAuto);
    EXPECT_EQ(others.SelectedInput(), added);
    EXPECT_EQ(host->shown, added);
    EXPECT_TRUE(others.deleteEnabled);
    EXPECT_TRUE(Program().DataChanged);

    // Delete asks nothing; the heading follows and the project has unsaved changes.
    Program().DataChanged = false;
    // From here on, added serves only as an address to compare with; the input it pointed to has
    // been taken out of the list.
    others.OnDelete();
    EXPECT_TRUE(Program().DataChanged);
    EXPECT_EQ(inputs.GetCount(), before);
    EXPECT_EQ(inputs.IndexOf(added), -1);
    EXPECT_EQ(page.frmEmbodiedContent->SelectedInput(), nullptr);
    EXPECT_EQ(host->shown, nullptr);
    EXPECT_EQ(page.frmEmbodiedHeading->lblEmissionsValue->text().toStdString(),
              std::to_string(RoundHalfEven(TotalInMode(Dv(), 0))));
}

TEST_F(EmbodiedInputPage, NewWallFramingTakesTheBuildersManualInput) {
    Open(WriteHouse("Box.PRO", zortest::BuildBoxOnSlab));
    TfrmEmbodiedMain& page = ShowInputs();
    ChooseKind(page, eitWallFraming);
    KeptList& framing = *lists[eitWallFraming];
    // The box already has framing rows of its own, so the new row is measured against their
    // number.
    const std::size_t rows = framing.rows.size();
    framing.OnNew();
    ASSERT_EQ(framing.rows.size(), rows + 1);
    TEmbodiedInput* added = framing.rows.back();
    EXPECT_EQ(added->eiElement, eitWallFraming);
    EXPECT_FALSE(added->eiIsAuto);
    EXPECT_EQ(framing.SelectedInput(), added);
    EXPECT_EQ(host->shown, added);
}

}  // namespace

namespace {

// What the data book and the editors use of the hot-water, lighting and embodied modules, walked
// through the data book with the real main frames of the three tabs.
class ModuleFramesInTheDataBook : public EmbodiedTab {
protected:
    // The template argument must be the real main frame class of the tab; a page of another class
    // ends in the exception below. It throws for the same reason as ShowTab.
    template <class Page>
    Page& ShowModuleTab(int tab) {
        TfrmDatabook& book = *Main().Databook;
        if (!book.TabShown(tab)) throw std::runtime_error("tab not shown");
        book.pgcDesign->tabBar()->setCurrentIndex(book.TabIndex(tab));
        EXPECT_EQ(book.ActivePage(), tab);
        auto* page = book.PageAs<Page>(tab);
        if (!page) throw std::runtime_error("not the module's main frame");
        return *page;
    }
};

TEST_F(ModuleFramesInTheDataBook, EveryServiceOnTheBoxHouse) {
    // The dialog is enabled for the whole walk, and the steps build on one another: a tab is left
    // by showing the next one, so the order of the ShowModuleTab calls is part of the test.
    Program().ConfigProjectDefaults->cfDisplayECO2Changes = true;
    Open(WriteHouse("Box.PRO", zortest::BuildBoxOnSlab));
    TDesignVariation& dv = Dv();

    // CalcEmbodiedInputs: an automatic input deleted since is rebuilt when the Embodied tab loads
    // (setProject, then load).
    TEmbodiedInputs& inputs = *EmbodiedInputsOf(dv);
    // The inputs are calculated once first, so that built is the settled number to which the list
    // must return after the deletion.
    CalcEmbodiedInputs(dv);
    const int built = inputs.GetCount();
    ASSERT_GT(built, 0);
    inputs.Delete(0);
    TfrmEmbodiedMain& embodied = ShowModuleTab<TfrmEmbodiedMain>(dpEmbodied);
    EXPECT_EQ(inputs.GetCount(), built);
    // CalcEmbodiedTotal: the variation's total in kg, as the heading holds it unrounded.
    EXPECT_NEAR(embodied.frmEmbodiedHeading->edtEmissions->Value(), dv.CalcEmbodiedTotal(), 0.5);

    // SaveOnExit: a factor typed and not applied is stored when the tab is left; the change check
    // shows the "ECO2 Difference" dialog with the totals before and after.
    ShowPage(embodied, embodied.frmEmbodiedContent->tbsPercentRecycled);
    TfrmEmbodiedPercentRecycled& factor = PickMaterial(embodied, kTimber);
    Type(factor.spinCO2EMF[0], "1000");
    float original = 0, now = 0;
    dialogs.runner.answers.push_back([&](QDialog& shown) {
        auto& difference = dynamic_cast<TfrmEmbodiedDifference&>(shown);
        original = difference.OriginalTotal;
        now = difference.NewTotal;
        QTest::mouseClick(difference.btnOk, Qt::LeftButton);
    });
    // The total is taken after the typing but before the tab is left. The typed 1000 is not in the
    // model yet, so this is still the old total that the dialog must show.
    const float before = dv.CalcEmbodiedTotal();

    // TfrmLightingMain: shown with the size of its tab (ResizeContent), then loaded.
    TfrmLightingMain& lighting = ShowModuleTab<TfrmLightingMain>(dpLighting);
    EXPECT_FLOAT_EQ(Materials().Find(kTimber)->emCO2EmissionFactor1, 1000);
    // The dialog came up while the Lighting tab was being shown, from the leaving of the Embodied
    // tab. Its two totals are compared below as numbers, not as rounded text.
    ASSERT_EQ(dialogs.runner.captions, std::vector<std::string>{"ECO2 Difference"});
    EXPECT_FLOAT_EQ(original, before);
    EXPECT_FLOAT_EQ(now, dv.CalcEmbodiedTotal());
    EXPECT_NE(now, original);
    const int masterHeight = lighting.frmLightingContent->pnlMaster->height();
    QWidget* book = Main().Databook;
    // Taking height from the whole book must reach the lighting content's master panel through the
    // layout, once the resize events have been processed.
    book->resize(book->width(), book->height() - 120);
    QApplication::processEvents();
    EXPECT_LT(lighting.frmLightingContent->pnlMaster->height(), masterHeight);

    // TfrmHotwaterMain: a new system, a volume typed and not applied, stored when the tab is left;
    // after a change of rating mode the totals are shown again.
    TfrmHotwaterMain& hotwater = ShowModuleTab<TfrmHotwaterMain>(dpHotwater);
    hotwater.frmHotwaterContent->frmHotwaters->btnNew->click();
    THotwater* system = hotwater.frmHotwaterContent->CurrentSystem();
    ASSERT_NE(system, nullptr);
    TfrmHotwater& detail = *hotwater.frmHotwaterContent->frmHotwater;
    // The tank of the heater frame the new system shows.
    TSpinField* tank = nullptr;
    // Several heater frames may have a field of this name, so the visible one is taken; a hidden
    // one would belong to a heater type that is not shown.
    for (TSpinField* field : detail.findChildren<TSpinField*>(QStringLiteral("spnTankVolume")))
        if (field->isVisible()) tank = field;
    ASSERT_NE(tank, nullptr);
    Type(tank, QStringLiteral("220"));
    // The edit must still be pending here; otherwise finding 220 later would not show that leaving
    // the tab stored it.
    ASSERT_TRUE(detail.EditsPending());
    ShowModuleTab<TfrmEmbodiedMain>(dpEmbodied);
    EXPECT_FLOAT_EQ(system->hwTankVolume, 220);
    // The field is emptied so that any text found afterwards can have come only from the
    // rating-mode call.
    hotwater.frmHotwaterHeading->edtEmissions->clear();
    Main().Databook->HotwaterRatingModeChanged(true);
    EXPECT_FALSE(hotwater.frmHotwaterHeading->edtEmissions->text().isEmpty());
}

}  // namespace

namespace {

TEST_F(EmbodiedTab, TheExampleHouseKeepsAFactorEditAndItsTotalAcrossSaveAndOpen) {
    Program().ConfigProjectDefaults->cfDisplayECO2Changes = true;
    // This house is a file already in the projects folder, not one written by WriteHouse, so
    // non-rating mode is switched on through the menu and checked.
    const std::string path = Projects() + "ExampleHouse.PRO";
    Open(path);
    Main().mnuNonRatingModeClick(Main().mnuNonRatingMode);
    ASSERT_TRUE(Main().NonRatingModeTicked());
    TfrmEmbodiedMain& page = ShowTab();
    ShowPage(page, page.frmEmbodiedContent->tbsPercentRecycled);
    TfrmEmbodiedPercentRecycled& d = PickMaterial(page, kTimber);
    const double shipped = d.spinCO2EMF[0]->Value();
    // The new value is set relative to the shipped one, so it is a real change whatever the data
    // file holds.
    Type(d.spinCO2EMF[0], QString::number(shipped + 250));
    QString original, now;
    dialogs.runner.answers.push_back([&](QDialog& shown) {
        auto& difference = dynamic_cast<TfrmEmbodiedDifference&>(shown);
        original = difference.lblOriginal->text();
        now = difference.lblNew->text();
        QTest::mouseClick(difference.btnOk, Qt::LeftButton);
    });
    const std::string before = page.frmEmbodiedHeading->lblEmissionsValue->text().toStdString();
    QTest::mouseClick(d.btnApply, Qt::LeftButton);
    ASSERT_EQ(dialogs.runner.captions, std::vector<std::string>{"ECO2 Difference"});
    const std::string after = page.frmEmbodiedHeading->lblEmissionsValue->text().toStdString();
    EXPECT_NE(after, before);
    // The dialog's labels must equal the heading's text with the unit added, so both have to round
    // the total in the same way.
    EXPECT_EQ(original.toStdString(), before + " kg");
    EXPECT_EQ(now.toStdString(), after + " kg");

    SaveAndReopen(path);
    EXPECT_FLOAT_EQ(Materials().Find(kTimber)->emCO2EmissionFactor1, static_cast<float>(shipped + 250));
    TfrmEmbodiedMain& reopened = ShowTab();
    // The text is compared with the one read before the save, so the edit, the mode and the house
    // must all have come back for the totals to agree.
    EXPECT_EQ(reopened.frmEmbodiedHeading->lblEmissionsValue->text().toStdString(), after);
}

}  // namespace
