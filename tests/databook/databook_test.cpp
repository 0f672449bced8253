// The data book: its tabs, the page protocol in order, the tab changes the user makes and the page
// file of the feedback program.
#include <QLabel>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "golden.h"
#include "building/designvariation.h"
#include "building/modulehooks.h"
#include "building/project.h"
#include "databook/databook.h"
#include "databook/placeholderpages.h"
#include "main/mainwindow.h"
#include "mainfixture.h"
#include "project/projectpage.h"
#include "recordingpages.h"
#include "water/watermodule.h"
#include "zones/zonespage.h"

using namespace zor;

namespace {

const std::vector<std::string> kStandardTabs{"Project", "Constructions", "Zones", "Shading", "Elements",
                                             "Ventilation"};

class DatabookTest : public zortest::OpenProjectTest {
protected:
    static void SwitchModulesOff() {
        ProgramContext& p = Program();
        p.UsingLighting = p.UsingHotwater = p.UsingWater = p.UsingHeating = p.UsingOccupants = p.UsingEmbodied =
            p.UsingZEH_Appliance = p.UsingZEH_Lighting = p.UsingZEH_Cooling = false;
        p.UsingThermostat = p.ProjectHevzo = false;
    }

    // A data book on the open project in the variation's mode, loaded as the main window makes it.
    std::unique_ptr<TfrmDatabook> Book() {
        auto book = std::make_unique<TfrmDatabook>();
        book->setProject(project.get());
        book->EnableModuleChoices(variation->dvRatingMode == rmNonRating);
        book->ReloadActivePage();
        return book;
    }
};

std::vector<std::string> ShownTabs(const TfrmDatabook& book) {
    std::vector<std::string> captions;
    for (int page = 0; page < DatabookPageCount; ++page)
        if (book.TabShown(page)) captions.push_back(book.TabCaption(page).toStdString());
    // The tab row holds exactly these, in page order.
    EXPECT_EQ(book.pgcDesign->count(), static_cast<int>(captions.size()));
    for (int tab = 0; tab < book.pgcDesign->count(); ++tab)
        EXPECT_EQ(book.pgcDesign->tabText(tab).toStdString(), captions[tab]);
    return captions;
}

// The user picks a tab in the tab row.
void UserShows(TfrmDatabook& book, int page) { book.pgcDesign->tabBar()->setCurrentIndex(book.TabIndex(page)); }

using zortest::Golden;

}  // namespace

TEST_F(DatabookTest, EveryTabLoadsAndWritesBackInTheProtocolsOrder) {
    zortest::ScopedRecordingPages pages;
    zortest::PageTrace& trace = pages.trace;
    trace.lightingChosen = trace.hotwaterChosen = trace.waterChosen = trace.embodiedChosen = true;
    Program().UsingThermostat = true;
    variation->dvRatingMode = rmNonRating;
    InstallWaterModule();
    variation->WaterSystem = MakeWaterSystem(variation, true);
    ASSERT_FALSE(variation->HasWaterOccupants());
    ASSERT_TRUE(EmbodiedLibraryPresent()) << "the staged library folder holds an embodied-CO2 library";

    TfrmMain window;
    window.resize(800, 692);
    window.show();
    trace.Add("-- the main window makes the data book");
    window.CreateDatabook();
    ASSERT_TRUE(window.Databook);
    TfrmDatabook& book = *window.Databook;
    for (int page = 1; page < DatabookPageCount; ++page) {
        if (!book.TabShown(page)) continue;
        trace.Add("-- the user shows " + book.TabCaption(page).toStdString());
        UserShows(book, page);
        EXPECT_EQ(book.ActivePage(), page);
    }
    trace.Add("-- the user shows Water again");
    UserShows(book, dpWater);
    trace.Add("-- the user shows Project");
    UserShows(book, dpProject);
    trace.Add("-- the data book writes back and reloads");
    book.SaveOnExit();
    book.ReloadActivePage();

    EXPECT_EQ(trace.Text(), Golden("page_trace.txt", trace.Text()));
    EXPECT_FALSE(Program().IsLoading) << "put back after every load";
    EXPECT_EQ(WaterOccupantCount(variation->WaterSystem.get()), 1);
}

TEST_F(DatabookTest, TheTabRowFollowsTheModuleSwitches) {
    SwitchModulesOff();
    auto book = Book();
    EXPECT_EQ(ShownTabs(*book), kStandardTabs);
    EXPECT_EQ(book->ActivePage(), dpProject);
    // Without their switches the module frames are not made; the placeholders name their topics.
    EXPECT_EQ(book->Page(dpLighting), nullptr);
    EXPECT_EQ(book->Page(dpHeating), nullptr);
    ASSERT_NE(book->Page(dpZones), nullptr);
    EXPECT_NE(dynamic_cast<TfrmZonesMain*>(book->Page(dpZones)), nullptr);
    EXPECT_EQ(book->Page(dpZones)->Frame()->parentWidget(), book->TabSheet(dpZones));
    EXPECT_EQ(book->TabSheet(dpThermostat)->objectName(), QStringLiteral("tbsThermostatSettings"));

    Program().UsingThermostat = true;
    book->UpdateTabVisibility();
    std::vector<std::string> withThermostat = kStandardTabs;
    withThermostat.push_back("Thermostat settings");
    EXPECT_EQ(ShownTabs(*book), withThermostat);
    EXPECT_EQ(frmThermostatMain, book->Page(dpThermostat));
}

// The tabs of the modules this version does not have are no blank pages: each names its topic and
// says that it is not available, as the placeholders do.
TEST_F(DatabookTest, TabsWithoutAFrameSayTheyAreNotAvailable) {
    ProgramContext& p = Program();
    p.UsingHeating = p.UsingZEH_Appliance = p.UsingZEH_Lighting = p.UsingZEH_Cooling = true;
    auto book = Book();
    for (int page : {dpHeating, dpAppliances, dpZEHLighting, dpZEHCooling, dpScenario}) {
        EXPECT_EQ(book->Page(page), nullptr) << page;
        const QWidget* sheet = book->TabSheet(page);
        const auto* topic = sheet->findChild<QLabel*>(QStringLiteral("lblTopic"));
        const auto* note = sheet->findChild<QLabel*>(QStringLiteral("lblNote"));
        ASSERT_NE(topic, nullptr) << page;
        ASSERT_NE(note, nullptr) << page;
        EXPECT_EQ(topic->text(), QString::fromUtf8(DatabookTabs()[page].Caption));
        EXPECT_EQ(note->text(), QStringLiteral("This page is not available in this version of the program."));
    }
    for (int page : {dpHeating, dpAppliances, dpZEHLighting, dpZEHCooling}) EXPECT_TRUE(book->TabShown(page)) << page;
    // A tab with a frame of its own carries no second note (a placeholder frame names its own topic;
    // the tab's real page none).
    const auto notes = book->TabSheet(dpShading)->findChildren<QLabel*>(QStringLiteral("lblNote"));
    EXPECT_LE(notes.size(), 1);
}

TEST_F(DatabookTest, RatingModeHidesTheModuleTabsWhateverTheProjectPageSays) {
    zortest::ScopedRecordingPages pages;
    pages.trace.lightingChosen = pages.trace.hotwaterChosen = pages.trace.waterChosen = pages.trace.embodiedChosen =
        true;
    auto book = Book();
    ASSERT_FALSE(book->ModuleChoicesEnabled);
    for (int page : {dpLighting, dpHotwater, dpWater, dpEmbodied}) EXPECT_FALSE(book->TabShown(page)) << page;
    EXPECT_TRUE(book->TabShown(dpOccupants));

    Program().ProjectHevzo = true;
    book->UpdateTabVisibility();
    EXPECT_TRUE(book->TabShown(dpHotwater));
    EXPECT_TRUE(book->TabShown(dpScenario));
    for (int page : {dpLighting, dpWater, dpEmbodied}) EXPECT_FALSE(book->TabShown(page)) << page;

    Program().ProjectHevzo = false;
    book->EnableModuleChoices(true);
    book->UpdateTabVisibility();
    for (int page : {dpLighting, dpHotwater, dpWater, dpEmbodied}) EXPECT_TRUE(book->TabShown(page)) << page;
    // Both lighting tabs shown: the zero-emission one says which it is.
    EXPECT_EQ(book->TabCaption(dpZEHLighting), QStringLiteral("Lighting - ZEH"));
    EXPECT_EQ(ShownTabs(*book).size(), 15u);

    // A module the user unticks on the project page goes from the tab row at its click.
    pages.trace.waterChosen = false;
    book->UpdateWaterTab(nullptr);
    EXPECT_FALSE(book->TabShown(dpWater));
}

TEST_F(DatabookTest, TheProjectPageChoosesTheModulesOfANonRatingVariation) {
    auto book = Book();
    ASSERT_NE(dynamic_cast<TfrmProjectMain*>(book->ProjectFrame()), nullptr);
    EXPECT_EQ(PlaceholderTopic(book->Page(dpProject)), QString());
    for (int page : {dpLighting, dpHotwater, dpWater, dpEmbodied}) EXPECT_FALSE(book->TabShown(page)) << page;
    // Its module boxes tick themselves when they are offered, and each tick shows its tab.
    book->EnableModuleChoices(true);
    for (int page : {dpLighting, dpHotwater, dpWater, dpEmbodied}) EXPECT_TRUE(book->TabShown(page)) << page;
}

TEST_F(DatabookTest, AConstructionThatFailsItsCheckKeepsItsTabAndNothingLoads) {
    SwitchModulesOff();
    zortest::ScopedRecordingPages pages;
    auto book = Book();
    book->resize(637, 478);
    book->show();
    UserShows(*book, dpConstructions);
    ASSERT_EQ(book->ActivePage(), dpConstructions);
    pages.trace.lines.clear();
    pages.trace.constructionsVeto = true;

    // A click on the Zones tab, as the user makes it.
    QTabBar* bar = book->pgcDesign->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(book->TabIndex(dpZones)).center());
    EXPECT_EQ(book->ActivePage(), dpConstructions);
    EXPECT_EQ(bar->currentIndex(), book->TabIndex(dpConstructions));
    EXPECT_EQ(pages.trace.lines, std::vector<std::string>{"Constructions.SaveOnExit"});

    // Once the construction passes, the same click leaves the tab.
    pages.trace.constructionsVeto = false;
    pages.trace.lines.clear();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(book->TabIndex(dpZones)).center());
    EXPECT_EQ(book->ActivePage(), dpZones);
    EXPECT_EQ(pages.trace.lines, (std::vector<std::string>{"Constructions.SaveOnExit", "Zones.setProject(Hillside)",
                                                           "Zones.ResizeContent(its size)", "Zones.load"}));
    // The veto belongs to the Constructions page alone, and writing back before a save cannot refuse.
    pages.trace.constructionsVeto = true;
    pages.trace.lines.clear();
    UserShows(*book, dpShading);
    EXPECT_EQ(book->ActivePage(), dpShading);
}

TEST_F(DatabookTest, ActivateVisibleTabCountsTheShownTabsOnly) {
    SwitchModulesOff();
    zortest::ScopedRecordingPages pages;
    auto book = Book();
    pages.trace.lines.clear();
    book->ActivateVisibleTab(2);
    EXPECT_EQ(book->ActivePage(), dpZones);
    // A tab changed in code loads the new page; the page left is not asked to write back.
    EXPECT_EQ(pages.trace.lines, (std::vector<std::string>{"Zones.setProject(Hillside)",
                                                           "Zones.ResizeContent(its size)", "Zones.load"}));
    pages.trace.lines.clear();
    for (int n : {0, 6, 17, 18, -1}) {
        book->ActivateVisibleTab(n);
        EXPECT_EQ(book->ActivePage(), dpZones) << n;
    }
    EXPECT_TRUE(pages.trace.lines.empty());

    // With the thermostat tab shown, the seventh shown tab is the thermostat's (page 6), and the
    // hidden pages before it are not counted.
    Program().UsingThermostat = true;
    book->UpdateTabVisibility();
    book->ActivateVisibleTab(6);
    EXPECT_EQ(book->ActivePage(), dpThermostat);
}

TEST_F(DatabookTest, TheCaptionNamesTheVariationShown) {
    zortest::ScopedRecordingPages pages;
    TfrmDatabook book;
    EXPECT_EQ(book.windowTitle(), QStringLiteral("DataBook"));
    TDesignVariation* second = project->AddDesignVariation(true);
    second->boName = "Option B";
    project->SetCurrentDV(0);
    book.setProject(project.get());
    EXPECT_EQ(book.windowTitle(), QStringLiteral("Databook  (Base Design)"));
    pages.trace.lines.clear();
    book.setDesignVariation(1);
    EXPECT_EQ(book.windowTitle(), QStringLiteral("Databook  (Option B)"));
    EXPECT_EQ(pages.trace.lines, (std::vector<std::string>{"Constructions.setDesignVariation(Option B)",
                                                           "Elements.setDesignVariation(Option B)",
                                                           "Zones.setDesignVariation(Option B)"}));
    pages.trace.lines.clear();
    book.setDesignVariation(2);
    EXPECT_TRUE(pages.trace.lines.empty());
    EXPECT_EQ(book.windowTitle(), QStringLiteral("Databook  (Option B)"));
}

TEST_F(DatabookTest, TheProjectAndVentilationFramesAreReachedThroughTheDataBook) {
    zortest::ScopedRecordingPages pages;
    auto book = Book();
    pages.trace.lines.clear();
    book->ShowTemperatureFile("temps.tem");
    book->RefreshTemperatureFile();
    book->rotateVentilationAzimuth(90);
    book->setVentilationAzimuth(270);
    book->setVentilation(nullptr);
    UserShows(*book, dpShading);
    pages.trace.lines.clear();
    // Away from the Project tab the temperature file is not shown; a new variation still is made.
    book->ShowTemperatureFile("temps.tem");
    book->RefreshTemperatureFile();
    book->ResizeProjectPage();
    book->NewDesignVariation();
    EXPECT_FALSE(book->IsPageActive("tbsProject"));
    EXPECT_TRUE(book->IsPageActive("tbsShading"));
    EXPECT_FALSE(book->IsPageActive("Shading"));
    EXPECT_EQ(pages.trace.lines, std::vector<std::string>{"Project.NewDesignVariation"});
}

TEST_F(DatabookTest, ResizingTheDataBookResizesThePagesThatFollowIt) {
    zortest::ScopedRecordingPages pages;
    Program().UsingThermostat = true;
    auto book = Book();
    book->show();
    UserShows(*book, dpZones);
    pages.trace.lines.clear();
    book->resize(700, 500);
    EXPECT_EQ(pages.trace.lines, std::vector<std::string>{"Zones.ResizeContent(its size)"});
    UserShows(*book, dpThermostat);
    pages.trace.lines.clear();
    book->resize(720, 520);
    EXPECT_TRUE(pages.trace.lines.empty());
}

TEST_F(DatabookTest, ThePageFileNamesTheActivePageAndTheShownTabs) {
    SwitchModulesOff();
    auto book = Book();
    book->ActivateVisibleTab(2);
    const std::string feedback = Folder() + "Feedback";
    ASSERT_FALSE(std::filesystem::exists(feedback));
    EXPECT_TRUE(book->WriteActivePageFile());
    EXPECT_EQ(zortest::ReadText(feedback + "/ActivePage.txt"), "2,Project,Constructions,Zones,Shading,Elements,Ventilation\n");
    EXPECT_TRUE(recording.ui.messages.empty());

    // Hidden pages count in the index, not in the list.
    Program().UsingThermostat = true;
    book->UpdateTabVisibility();
    book->ActivateVisibleTab(6);
    EXPECT_TRUE(book->WriteActivePageFile());
    EXPECT_EQ(zortest::ReadText(feedback + "/ActivePage.txt"),
              "6,Project,Constructions,Zones,Shading,Elements,Ventilation,Thermostat settings\n");
}

TEST_F(DatabookTest, APageFileThatCannotBeWrittenIsReportedByName) {
    auto book = Book();
    std::ofstream(Folder() + "Feedback") << "a file where the folder should be";
    EXPECT_FALSE(book->WriteActivePageFile());
    ASSERT_EQ(recording.ui.messages.size(), 1u);
    EXPECT_NE(recording.ui.messages[0].message.find("Feedback/ActivePage.txt"), std::string::npos)
        << recording.ui.messages[0].message;
    EXPECT_EQ(recording.ui.messages[0].type, MsgDlgType::Error);
}

TEST_F(DatabookTest, TheMainWindowMakesOneDataBookThatFillsItsClientArea) {
    zortest::ScopedRecordingPages pages;
    TfrmMain window;
    window.resize(800, 692);
    window.show();
    window.CreateDatabook();
    ASSERT_TRUE(window.Databook);
    TfrmDatabook* book = window.Databook;
    const QSize client = window.centralWidget()->size();
    EXPECT_EQ(book->geometry(), QRect(0, 0, client.width() - window.pnlToolbar->width() - 4, client.height() - 4));
    EXPECT_EQ(window.MdiClient->subWindowList().size(), 1);
    window.CreateDatabook();
    EXPECT_EQ(window.Databook.data(), book);
    EXPECT_EQ(window.MdiClient->subWindowList().size(), 1);
    // Activating the data book reaches the main window.
    int activations = 0;
    book->OnActivated = [&](QObject* sender) { activations += sender == book; };
    book->FormActivate(book);
    EXPECT_EQ(activations, 1);
}

TEST_F(DatabookTest, AHiddenMainWindowMakesNoDataBook) {
    TfrmMain window(true);
    window.CreateDatabook();
    EXPECT_FALSE(window.Databook);
}
