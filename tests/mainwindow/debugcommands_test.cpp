// The hidden Debug menu and its listing window: the zone and ventilation listings of the current
// variation, their printing, and the commands with and without an open project.
#include <QApplication>
#include <QProcess>
#include <QPrinter>
#include <filesystem>
#include <fstream>

#include "golden.h"
#include "building/designvariation.h"
#include "building/floorceiling.h"
#include "building/internalwall.h"
#include "building/project.h"
#include "building/ventilation.h"
#include "building/zone.h"
#include "config/globals.h"
#include "main/debugwindow.h"
#include "main/mainwindow.h"
#include "mainfixture.h"
#include "platform/clock.h"
#include "platform/paths.h"

using namespace zor;

namespace {

// Compares the debug listings as whole texts with golden files and drives the debug commands
// through a main window. The listing functions take their data as arguments, while the menu
// commands work on CurrentProject, which a test must set before triggering them. Dialogs are
// answered by queued functions and messages are recorded, so nothing waits for a user. The last
// test prints to PDF and reads the pages back with pdfinfo and pdftotext, which must be installed.
std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// The whole text is compared, so a changed blank or a moved line is enough to fail.
void expectGolden(const std::string& text, const std::string& name) {
    EXPECT_EQ(text, zortest::Golden(name, text)) << name;
}

// Waits up to 60 seconds. A program that is missing, hangs or fails is reported, but the test goes
// on with whatever output there was.
std::string run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    EXPECT_TRUE(p.waitForFinished(60000)) << program.toStdString();
    EXPECT_EQ(p.exitCode(), 0) << program.toStdString();
    return p.readAllStandardOutput().toStdString();
}

class DebugCommands : public zortest::MainWindowTest {
protected:
    DebugCommands() {
        Configure();
        project = TProject::make(nullptr, true);
        project->FileName = Folder() + "PROJECTS/Debug house.PRO";
        dv = project->AddDesignVariation(true);
        dv->boName = "Base Design";
    }
    // Cleared before the project member is destroyed, so the global never points to a deleted
    // project.
    ~DebugCommands() override { CurrentProject = nullptr; }

    // The code is what walls and floors use to refer to a zone, so it must be unique within a
    // test.
    TZone* addZone(int code, const std::string& name) {
        TZone* zone = dv->Zones->Add(TZone::make(dv->Zones.get(), true));
        zone->boCode = code;
        zone->boName = name;
        return zone;
    }
    // Both sides are zone codes, not pointers, and may name a zone that does not exist; the
    // listing test depends on that.
    TElmInternalWall* addWall(int code, int a, int b, float opening) {
        TElmInternalWall* wall = dv->InternalWalls->AddNew();
        wall->boCode = code;
        wall->AdjZoneA = a;
        wall->AdjZoneB = b;
        wall->elOpeningArea = opening;
        return wall;
    }
    // The zone above goes to side A and the one below to side B. The lower side may also be a
    // pseudo-zone such as pzGround.
    TElmFloorCeiling* addFloor(int code, int above, int below, float opening) {
        TElmFloorCeiling* floor = dv->FloorCeilings->AddNew();
        floor->boCode = code;
        floor->AdjZoneA = above;
        floor->AdjZoneB = below;
        floor->elOpeningArea = opening;
        return floor;
    }

    std::unique_ptr<TProject> project;
    TDesignVariation* dv = nullptr;
};

TEST_F(DebugCommands, AnEmptyVariationListsTheThreeHeadingsWithNoRows) {
    expectGolden(joined(DebugZoneLines(*dv)), "debug_zones_empty.txt");
}

TEST_F(DebugCommands, ZoneListingShowsEngineNumbersMissingZonesAndPseudoZones) {
    addZone(501, "Living Kitchen");
    addZone(502, "Bed 1");
    addZone(503, "A zone with a name far too long for its column");
    // Both sides the same zone: the zones and "N/A".
    addWall(601, 501, 501, 1.5f);
    // The second zone is missing: "**** nil ****" and "N/A".
    addWall(602, 502, 999, 2);
    // Between two zones: the area and its square root.
    addWall(603, 501, 503, 2.25f);
    // The ground below: the pseudo-zone's name, the area still printed.
    addFloor(701, 501, pzGround, 4);
    // A missing zone below together with an opening area of zero.
    addFloor(702, 503, 998, 0);
    expectGolden(joined(DebugZoneLines(*dv)), "debug_zones.txt");
    // Engine numbers count from 1 in list order while GetItem counts from 0, so the third zone has
    // index 2 and number 3.
    EXPECT_EQ(dv->Zones->GetItem(2)->EngineNumber, 3);
}

TEST_F(DebugCommands, VentilationListingShowsTheTemporaryCopyOrNil) {
    TVentilation& main = *dv->Ventilation;
    main.veAzimuth = 37.6f;
    main.veFootprintHeight = 12.25f;
    main.veFootprintWidth = 8;
    main.veHasInsectScreens = true;
    main.veShielding = stVeryHeavy;
    // A second object with no owner, left as make gives it, stands in for the temporary copy.
    auto temp = TVentilation::make(nullptr, true);
    expectGolden(joined(DebugVentilationLines(main, temp.get())), "debug_ventilation.txt");
    // Without a copy the listing still ends with a line of 18 carets and then the nil mark, which
    // is why the last two lines are checked.
    const std::vector<std::string> alone = DebugVentilationLines(main, nullptr);
    EXPECT_EQ(alone.back(), "*** nil ***");
    EXPECT_EQ(alone[alone.size() - 2], std::string(18, '^'));
}

TEST_F(DebugCommands, MenuCommandsOpenTheListingWindowOnTheCurrentVariation) {
    addZone(501, "Living");
    CurrentProject = project.get();
    TfrmMain window;
    EXPECT_FALSE(window.Debug1->menuAction()->isVisible());
    QStringList zoneLines, ventilationLines;
    std::string zoneCaption;
    // The answers are used in the order they are queued and must be there before the commands run.
    // Each one copies what it needs out of the dialog, and the cast throws if another kind of
    // dialog opens.
    dialogs.runner.answers.push_back([&](QDialog& d) {
        auto& debug = dynamic_cast<TfrmDebug&>(d);
        zoneCaption = debug.windowTitle().toStdString();
        zoneLines = debug.Lines();
        debug.btnOk->click();
    });
    dialogs.runner.answers.push_back([&](QDialog& d) {
        ventilationLines = dynamic_cast<TfrmDebug&>(d).Lines();
        dynamic_cast<TfrmDebug&>(d).btnCancel->click();
    });
    window.mnuDebugZones->trigger();
    window.mnuDebugVentilation->trigger();
    EXPECT_EQ(zoneCaption, "Debug Zones");
    // Guards the index 3 used on the next line.
    ASSERT_GE(zoneLines.size(), 4);
    // The zone's code comes first, then its name with the engine number in brackets.
    EXPECT_EQ(zoneLines[3].toStdString(), "501:    Living(1)");
    EXPECT_EQ(dialogs.runner.captions, (std::vector<std::string>{"Debug Zones", "Debug Ventilation"}));
    ASSERT_FALSE(ventilationLines.isEmpty());
    EXPECT_EQ(ventilationLines.first().toStdString(), "Ventilation (Main)");
    EXPECT_EQ(ventilationLines.last().toStdString(), "*** nil ***");
    EXPECT_TRUE(recording.ui.messages.empty());
}

TEST_F(DebugCommands, WithoutAProjectTheCommandsSayTestingOnlyOrDoNothing) {
    // The copied program folder may hold a deck of an earlier run: it must stay as it is.
    const std::string deck = Folder() + "scratch";
    // Removing a file that is not there is no error. With the deck gone at the start, finding none
    // at the end shows that no command wrote one.
    std::filesystem::remove(deck);
    TfrmMain window;
    window.mnuDebugZones->trigger();
    window.mnuDebugVentilation->trigger();
    window.mnuDebugCalculateStarRating->trigger();
    window.mnuDebugDatafill->trigger();
    // These two handlers are called directly, with no sender.
    window.WriteSCRATCH1Click(nullptr);
    window.mnuDbgShowReportClick(nullptr);
    std::vector<std::string> texts;
    for (const auto& m : recording.ui.messages) texts.push_back(m.message);
    // Six commands give three messages: the datafill, the deck writer and the report command stay
    // silent.
    EXPECT_EQ(texts, (std::vector<std::string>{"TESTING ONLY: Must load a project before debugging.",
                                               "TESTING ONLY: Must load a project before debugging.",
                                               "TESTING ONLY: Must load a project before calculating a star rating"}));
    EXPECT_TRUE(dialogs.runner.captions.empty());
    EXPECT_FALSE(FileExists(deck));
}

TEST_F(DebugCommands, DatafillFillsTheProjectAndTheCurrentVariation) {
    CurrentProject = project.get();
    TfrmMain window;
    window.mnuDebugDatafill->trigger();
    EXPECT_EQ(project->prClientName, "Jo Sample");
    // The fixture adds no zones, so any found here come from the datafill.
    EXPECT_GT(dv->Zones->GetCount(), 0);
}

TEST_F(DebugCommands, CalculateStarRatingWithoutAnEarlierRunStillRunsTheSummary) {
    addZone(501, "Living");
    CurrentProject = project.get();
    TfrmMain window;
    window.mnuDebugCalculateStarRating->trigger();
    // The rating of step 3 and the summary each report the missing results file: the summary
    // command ran although there were no results.
    int missing = 0;
    for (const auto& m : recording.ui.messages)
        if (m.message.find("Unable to find") != std::string::npos) ++missing;
    EXPECT_EQ(missing, 2);
    // The variation had no result before, so the command made one; its rating stays unset because
    // there was no results file to read.
    ASSERT_TRUE(dv->Result);
    EXPECT_EQ(dv->Result->reStarRating, kResultNotSet);
}

TEST_F(DebugCommands, PrintingContinuesOnTheNextPageAndEndsWithTheFooter) {
    // A fixed clock makes the footer predictable: these values print as 17/12/2026 and 09:05:03.
    Clock::setFixed({2026, 12, 17, 9, 5, 3});
    QStringList lines;
    // Numbered lines let the page break be checked by number, wherever it falls.
    for (int i = 1; i <= 90; ++i) lines << QString("Line %1 of the listing").arg(i);
    TfrmDebug window;
    window.ShowVentilation(*dv->Ventilation, nullptr);
    const std::string pdf = Folder() + "debug.pdf";
    window.Printer().setOutputFormat(QPrinter::PdfFormat);
    window.Printer().setOutputFileName(QString::fromStdString(pdf));
    // Prints through the window's own button and printer; the long listing below calls the print
    // function directly.
    window.btnPrint->click();
    EXPECT_NE(run("pdfinfo", {QString::fromStdString(pdf)}).find("Kelvra DEBUG - Zones & Internal Walls"),
              std::string::npos);

    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(Folder() + "long.pdf"));
    ASSERT_TRUE(PrintDebugLines(lines, "Zones & Internal Walls", printer));
    // Put back as soon as printing is done, since the clock is shared by the whole program.
    Clock::reset();
    const std::string info = run("pdfinfo", {QString::fromStdString(Folder() + "long.pdf")});
    // The line end in the pattern keeps a count such as 20 from matching.
    EXPECT_NE(info.find("Pages:           2\n"), std::string::npos) << info;
    const QString file = QString::fromStdString(Folder() + "long.pdf");
    // The -f and -l options limit the text to one page, and -layout keeps the lines as they are
    // placed on it.
    const std::string page1 = run("pdftotext", {"-layout", "-f", "1", "-l", "1", file, "-"});
    const std::string page2 = run("pdftotext", {"-layout", "-f", "2", "-l", "2", file, "-"});
    // rfind with position 0 matches only at the very start, so the first line must open the page.
    EXPECT_EQ(page1.rfind("Line 1 of the listing\n", 0), 0u);
    EXPECT_EQ(page1.find("Line 90 "), std::string::npos);
    // Page 2 begins with the line after the last one of page 1 and ends with the footer.
    const size_t first = page2.find_first_not_of(" \n");
    ASSERT_NE(first, std::string::npos);
    const std::string next = page2.substr(first, page2.find('\n', first) - first);
    const int number = std::stoi(next.substr(5));
    // The line before it must be on page 1, which shows that none was lost at the break.
    EXPECT_NE(page1.find("Line " + std::to_string(number - 1) + " of the listing"), std::string::npos);
    EXPECT_NE(page2.find("Line 90 of the listing\n"), std::string::npos);
    // Two blank lines, then the date and the time on one line.
    const size_t footer = page2.find("Line 90 of the listing\n\n\nDate: 17/12/2026 ");
    ASSERT_NE(footer, std::string::npos) << page2;
    const size_t dateLine = page2.find("Date: ", footer);
    // The search is limited to the date's own line, so a time printed on a line below would fail.
    EXPECT_NE(page2.substr(dateLine, page2.find('\n', dateLine) - dateLine).find("Time: 09:05:03"), std::string::npos)
        << page2;
}

}  // namespace
