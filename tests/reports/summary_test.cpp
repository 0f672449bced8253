// The summary report, checked on its drawing operations: the whole first page of a rated and of a
// non-rating house against reviewed dumps, the star text and picture of a rating, the header's
// wrapped fields and description box, the engine's messages and the module pages.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tempdir.h"
#include "building/designvariation.h"
#include "golden.h"
#include "reportfixtures.h"
#include "reports/summaryreport.h"

using namespace zor;

namespace {

const std::string kSource = ZOR_TEST_SOURCE_DIR;

bool isText(const DrawOp& op) { return op.Kind == DrawKind::Text; }

// The text operations of a page, in drawing order.
std::vector<const DrawOp*> textsOf(const ReportPage& page) {
    // The pointers lead into the page's own list of operations, so they hold only while the
    // document lives and is not printed again.
    std::vector<const DrawOp*> out;
    for (const DrawOp& op : page.Ops)
        if (isText(op)) out.push_back(&op);
    return out;
}

// Compares the whole text, so "water" does not match "hot water". Gives the first match in drawing
// order, or null when there is none, which several tests rely on to show that something was not
// printed.
const DrawOp* findText(const ReportPage& page, const std::string& text) {
    for (const DrawOp& op : page.Ops)
        if (isText(op) && op.Text == text) return &op;
    return nullptr;
}

// The section titles of a page: the texts of the shaded title bars, in order.
std::vector<std::string> titleBars(const ReportPage& page) {
    std::vector<std::string> titles;
    // Written as i + 1 < size because size() - 1 would wrap round to a huge number on an empty
    // page. Each bar takes the first text drawn after it, so two bars without a text between them
    // would list the same title twice.
    for (size_t i = 0; i + 1 < page.Ops.size(); ++i)
        if (page.Ops[i].Kind == DrawKind::Fill && page.Ops[i].Grey == ShadeGrey(10)) {
            for (size_t k = i + 1; k < page.Ops.size(); ++k)
                if (isText(page.Ops[k])) {
                    titles.push_back(page.Ops[k].Text);
                    break;
                }
        }
    return titles;
}

// An image operation carries the picture's name in Text. Only the star strips are kept, so other
// pictures on the page do not disturb the counts.
std::vector<const DrawOp*> imagesOf(const ReportPage& page) {
    std::vector<const DrawOp*> out;
    for (const DrawOp& op : page.Ops)
        if (op.Kind == DrawKind::Image && op.Text.rfind("HSTAR", 0) == 0) out.push_back(&op);
    return out;
}

// A program folder of its own holding an engine error report.
struct ErrorReportFolder {
    // Writes the file under the name the simulation section reads. The object has to stay alive
    // until the report has been executed.
    explicit ErrorReportFolder(const std::string& contents) { dir.file("errorrpt.txt", contents); }
    std::string folder() const { return dir.path(); }
    zortest::TempDir dir;
};

}  // namespace

TEST(SummaryReport, RatedAndNonRatingHousesMatchTheirReviewedDumps) {
    for (const std::string name : {"rated", "nonrating"}) {
        zortest::ReportFixture f = zortest::MakeReportFixture(name);
        TfrmReportSummary report(f.Context);
        zortest::ExpectGolden(DumpDocument(report.Execute()), kSource + "/golden/summary_" + name + "_dump.txt", name);
    }
}

TEST(SummaryReport, FirstPageSectionsComeInTheirOrderWithTheirValues) {
    zortest::ReportFixture f = zortest::MakeReportFixture("rated");
    TfrmReportSummary report(f.Context);
    const ReportDocument& doc = report.Execute();
    ASSERT_EQ(doc.Pages.size(), 1u) << "rating mode without the zero-emission switch: no module page";
    // The titles are compared exactly, including the leading blank of " Project Details".
    EXPECT_EQ(titleBars(doc.Pages[0]),
              (std::vector<std::string>{" Project Details", "Client Details", "Assessor Details",
                                        "CALCULATED ENERGY REQUIREMENTS*", "AREA-ADJUSTED ENERGY REQUIREMENTS",
                                        "Star Rating", "Area-adjusted star band score thresholds",
                                        "Simulation Report"}));
    const ReportPage& page = doc.Pages[0];
    for (const char* value : {"80.3", "38.9", "4.1", "123.3", "75.7", "36.7", "3.9", "116.2", "     148.6 m²",
                              "5.9 STARS", "Zone Living cooled above its set point for 212 hours",
                              "SAMPLE.PRO see the hourly loads file"})
        EXPECT_NE(findText(page, value), nullptr) << value;
    // The whole-star thresholds are the even half-star ones: T(2), T(4), ... T(20).
    std::vector<std::string> bands;
    const DrawOp* header = findText(page, "10 Stars");
    ASSERT_NE(header, nullptr);
    for (const DrawOp* op : textsOf(page))
        if (std::abs(op->Y1 - (header->Y1 + LineHeightOf(10))) < 1e-6) bands.push_back(op->Text);
    // The values stand one line of size 10 below the headings and are collected in drawing order,
    // from 602 for one star down to 25 for ten.
    EXPECT_EQ(bands, (std::vector<std::string>{"602", "429", "306", "220", "159", "115", "84", "60", "41", "25"}));
}

TEST(SummaryReport, StarTextAndPictureOfARating) {
    struct Case {
        double stars;
        const char* text;
        const char* image;
    };
    // The picture counts the full half stars: 5.97 doubled is 11.94, which gives HSTAR11. The text
    // rounds to a tenth but does not round up to a half star the rating has not reached: 5.36
    // becomes 5.4, while 5.46 stays at 5.4 and 5.97 at 5.9. At the low end 0.5 still reads "0
    // STARS", and 0.51 is the first case here to read "0.5 STARS".
    const Case cases[] = {
        {5.97, "5.9 STARS", "HSTAR11"}, {5.46, "5.4 STARS", "HSTAR10"}, {5.5, "5.5 STARS", "HSTAR11"},
        {5.04, "5.0 STARS", "HSTAR10"}, {10, "10 STARS", "HSTAR20"},    {0.5, "0 STARS", "HSTAR01"},
        {0, "0 STARS", "HSTAR00"},      {3.5, "3.5 STARS", "HSTAR07"},  {0.51, "0.5 STARS", "HSTAR01"},
        {9.96, "9.9 STARS", "HSTAR19"}, {5.36, "5.4 STARS", "HSTAR10"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StarText(c.stars), c.text) << c.stars;
        EXPECT_EQ(StarImageName(c.stars), c.image) << c.stars;
        // The rating as the result holds it, in single precision.
        EXPECT_EQ(StarText(static_cast<float>(c.stars)), c.text) << c.stars << " as a float";
    }
    // Ratings the rating functions never give still name a picture that exists.
    EXPECT_EQ(StarImageName(-1), "HSTAR00");
    // Doubled this would be 21, one past the last picture, so the number has to be held at 20.
    EXPECT_EQ(StarImageName(10.5), "HSTAR20");
    // Comparisons with NaN are false, so a plain check against the two ends would let it through.
    // It has to come out as the empty strip.
    EXPECT_EQ(StarImageName(std::nan("")), "HSTAR00");
}

TEST(SummaryReport, NonRatingHouseHasNoStarsButItsBands) {
    zortest::ReportFixture f = zortest::MakeReportFixture("nonrating");
    // This fixture would otherwise add a page for each module, and the test is about the first
    // page alone.
    f.Context.UsingLighting = f.Context.UsingHotwater = f.Context.UsingWater = f.Context.UsingHeating = false;
    TfrmReportSummary report(f.Context);
    const ReportDocument& doc = report.Execute();
    ASSERT_EQ(doc.Pages.size(), 1u);
    const ReportPage& page = doc.Pages[0];
    const DrawOp* line = findText(page, "Building was run in non-rating mode");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->Font.Size, 20);
    EXPECT_TRUE(line->Font.Bold);
    EXPECT_EQ(line->Justify, pjCenter);
    EXPECT_TRUE(imagesOf(page).empty());
    // The capitals matter: a rating reads "STARS", while the headings of the threshold table, such
    // as "10 Stars", may still be there.
    for (const DrawOp* op : textsOf(page)) EXPECT_EQ(op->Text.find("STARS"), std::string::npos) << op->Text;
    EXPECT_NE(findText(page, "602"), nullptr);
    EXPECT_NE(findText(page, "25"), nullptr);
}

TEST(SummaryReport, WrappedProjectNameMovesEveryPageDown) {
    zortest::ReportFixture f = zortest::MakeReportFixture("rated");
    // 61 characters, the blank at 58.
    const std::string name = std::string(57, 'N') + " " + "End";
    ASSERT_EQ(name.size(), 61u);
    f.Context.Header.ProjectName = name;
    f.Context.ProjectHevzo = true;  // the hot-water and heating pages too
    // A long engine report can take further pages, so the count of three below holds only without
    // messages: the first page, hot water and heating.
    f.Context.ProgramDirectory = zortest::FixtureProgramsFolder() + "plain/";  // no engine messages
    TfrmReportSummary report(f.Context);
    const ReportDocument& doc = report.Execute();
    ASSERT_EQ(doc.Pages.size(), 3u);
    for (size_t p = 0; p < doc.Pages.size(); ++p) {
        const ReportPage& page = doc.Pages[p];
        // The first row is 58 characters long because the blank at which the name breaks stays at
        // its end.
        ASSERT_NE(findText(page, name.substr(0, 58)), nullptr) << "page " << p + 1;
        ASSERT_NE(findText(page, "End"), nullptr) << "page " << p + 1;
        const DrawOp* client = findText(page, "Client Details");
        ASSERT_NE(client, nullptr);
        // One wrapped row adds 4 mm: without a wrap the same title stands at 106.23, as the module
        // page test checks.
        EXPECT_NEAR(client->Y1, 110.23, 0.005) << "page " << p + 1;
    }
    const std::vector<const DrawOp*> images = imagesOf(doc.Pages[0]);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0]->Text, "HSTAR11");
    EXPECT_EQ(images[0]->X1, 30);
    EXPECT_EQ(images[0]->X2, 115);
    EXPECT_EQ(images[0]->Y1, 225);
    EXPECT_EQ(images[0]->Y2, 235);
}

TEST(SummaryReport, FieldsWrapAfreshOnEveryPage) {
    // The count starts from 0 on every page, so a wrap is never counted twice.
    zortest::ReportFixture f = zortest::MakeReportFixture("rated");
    // 70 characters make a row of 60 and a row of 10, so one extra row on each page.
    f.Context.Header.ProjectName = std::string(70, 'X');  // no blank: cut after character 60
    f.Context.ProjectHevzo = true;
    f.Context.ProgramDirectory = zortest::FixtureProgramsFolder() + "plain/";
    TfrmReportSummary report(f.Context);
    const ReportDocument& doc = report.Execute();
    for (const ReportPage& page : doc.Pages) {
        EXPECT_NE(findText(page, std::string(60, 'X')), nullptr);
        EXPECT_NE(findText(page, std::string(10, 'X')), nullptr);
        // If the count ran on from page to page, the title would sink by another 4 mm each time,
        // to 114.23 on the second page.
        EXPECT_NEAR(findText(page, "Client Details")->Y1, 110.23, 0.005);
    }
    // Holds the wraps of the last page printed, so it is 1 and not the sum over the pages.
    EXPECT_EQ(report.HeaderWrapCount, 1);
}

TEST(SummaryReport, DescriptionBoxHoldsFourRows) {
    // Prints a rated house with the given description, returns the rows of the box and hands its
    // lower edge back through boxBottom. Both come from one run, so they belong to the same
    // layout.
    auto rowTexts = [](const std::vector<std::string>& description, double& boxBottom) {
        zortest::ReportFixture f = zortest::MakeReportFixture("rated");
        f.Project->Current()->dvDescription = description;
        TfrmReportSummary report(f.Context);
        // The page is a reference into the document that the report keeps, so the report has to
        // outlive its use below.
        const ReportPage& page = report.Execute().Pages.at(0);
        std::vector<std::string> texts;
        // The description's cells are told from others by their left edge: the column starts at 45
        // mm and the text two hundredths of an inch further in, at about 45.51 mm.
        for (const DrawOp* op : textsOf(page))
            if (op->Placement == TextPlacement::Cell && std::abs(op->X1 - (45 + 2 * MmPerHundredthInch)) < 1e-9)
                texts.push_back(op->Text);
        // The box's bottom: the horizontal line closing the description's cells.
        boxBottom = 0;
        const DrawOp* label = findText(page, "Description: ");
        // Every level line from 45 to 185 mm between the label and 102 mm overwrites the one
        // before, so the last one drawn stays. If none is found, the result is 0.
        for (const DrawOp& op : page.Ops)
            if (op.Kind == DrawKind::Line && op.Y1 == op.Y2 && op.X1 == 45 && op.X2 == 185 && op.Y1 > label->Y1 &&
                op.Y1 < 102)
                boxBottom = op.Y1;
        return texts;
    };
    double sixBottom = 0, oneBottom = 0;
    // Rows five and six are dropped without a mark, and the box does not grow for them.
    EXPECT_EQ(rowTexts({"one", "two", "three", "four", "five", "six"}, sixBottom),
              (std::vector<std::string>{"one", "two", "three", "four"}));
    EXPECT_EQ(rowTexts({"only"}, oneBottom), std::vector<std::string>{"only"});
    // Three empty rows below the one line: the box ends where the four-row box ends.
    EXPECT_GT(oneBottom, 0);
    EXPECT_EQ(oneBottom, sixBottom);
}

TEST(SummaryReport, EngineMessagesPrintCompleteGroupsOnly) {
    zortest::ReportFixture f = zortest::MakeReportFixture("rated");
    f.Context.ProgramDirectory = kSource + "/errorrpt/seven_lines/";
    TfrmReportSummary report(f.Context);
    const ReportPage& page = report.Execute().Pages.at(0);
    const DrawOp* heading = findText(page, "Simulation Report");
    ASSERT_NE(heading, nullptr);
    std::vector<std::string> texts;
    for (const DrawOp* op : textsOf(page))
        if (op->Y1 > heading->Y1 && op->Y1 < 280) texts.push_back(op->Text);
    EXPECT_EQ(texts, (std::vector<std::string>{"First message", "A.PRO first text", "Second message",
                                               "B.PRO second text"}));
    // The stray seventh line leaves the box open: no line under the last group.
    const double lastBottom = findText(page, "B.PRO second text")->Y1 + DescentOf(10);
    for (const DrawOp& op : page.Ops)
        if (op.Kind == DrawKind::Line && op.Y1 == op.Y2) {
            EXPECT_GT(std::abs(op.Y1 - lastBottom), 1e-6);
        }
}

TEST(SummaryReport, LongEngineReportGoesOnAtTheTopOfTheNextBody) {
    std::string contents;
    // 40 groups make 120 lines, more than the room left under the first page's sections, so the
    // report has to go on to another page.
    for (int g = 1; g <= 40; ++g)
        contents += "Message " + std::to_string(g) + "\nFILE" + std::to_string(g) + ".TXT\ntext " + std::to_string(g) + "\n";
    ErrorReportFolder folder(contents);
    zortest::ReportFixture f = zortest::MakeReportFixture("rated");
    f.Context.ProgramDirectory = folder.folder();
    TfrmReportSummary report(f.Context);
    const ReportDocument& doc = report.Execute();
    ASSERT_GE(doc.Pages.size(), 2u);
    int next = 1;
    for (size_t p = 0; p < doc.Pages.size(); ++p) {
        bool first = true;
        for (const DrawOp* op : textsOf(doc.Pages[p])) {
            if (op->Text.rfind("Message ", 0) != 0) continue;
            // The number moves on even after a mismatch, so one message lost makes all the later
            // ones fail too.
            EXPECT_EQ(op->Text, "Message " + std::to_string(next++));
            EXPECT_LE(op->Y1 + DescentOf(10), 280 + 1e-9) << op->Text << " runs off the page";
            if (p > 0 && first) {
                // At 106.23 mm the first page has its client details when nothing wraps. On a
                // following page they are left out, and the messages start at that height.
                EXPECT_NEAR(op->Y1, 106.23, 0.005) << "the body's top on page " << p + 1;
            }
            first = false;
        }
        if (p > 0) {
            EXPECT_EQ(findText(doc.Pages[p], "Client Details"), nullptr) << "details repeated";
        }
    }
    // One past the last of the 40 messages, so none was lost at a page break.
    EXPECT_EQ(next, 41);
}

TEST(SummaryReport, ModulePagesFollowTheModeAndTheSwitches) {
    struct Case {
        bool nonRating, hevzo, lighting, hotwater, water, heating;
        std::vector<std::string> pages;  // the module sections printed, one text per module page
    };
    // Lighting and water need the non-rating mode. Hot water and heating print in that mode or
    // with ProjectHevzo set. A module whose own switch is off is left out in either mode. In the
    // third case all four switches are on in rating mode with ProjectHevzo, which gives hot water
    // and heating only. The empty text stands for the heating page, which prints just the header
    // and details.
    const std::vector<Case> cases = {
        {true, false, true, true, true, true, {"lighting", "hot water", "water", ""}},
        {false, false, true, true, true, true, {}},
        {false, true, true, true, true, true, {"hot water", ""}},
        {true, true, false, true, false, false, {"hot water"}},
        {true, false, true, false, true, false, {"lighting", "water"}},
        {false, true, false, false, false, true, {""}},
    };
    for (const Case& c : cases) {
        zortest::ReportFixture f = zortest::MakeReportFixture("nonrating");
        f.Context.NonRating = c.nonRating;
        f.Context.ProjectHevzo = c.hevzo;
        f.Context.UsingLighting = c.lighting;
        f.Context.UsingHotwater = c.hotwater;
        f.Context.UsingWater = c.water;
        f.Context.UsingHeating = c.heating;
        TfrmReportSummary report(f.Context);
        // Stand-ins for the module sections: each page shows whose it is.
        report.Sections = SummaryReportSections{};
        auto section = [](const char* text) {
            // Text is copied as a pointer, which is fine for the literals passed here because they
            // live as long as the program.
            return [text](TfrmReportSummary& r) { r.Report.PrintLn(std::string("\t") + text); };
        };
        report.Sections.LightingEnergy = section("lighting");
        report.Sections.HotwaterEnergy = section("hot water");
        report.Sections.WaterUsage = section("water");
        const ReportDocument& doc = report.Execute();
        // The first page is printed in every case, hence one more than the module pages.
        ASSERT_EQ(doc.Pages.size(), c.pages.size() + 1) << c.nonRating << c.hevzo;
        for (size_t i = 0; i < c.pages.size(); ++i) {
            const ReportPage& page = doc.Pages[i + 1];
            std::vector<std::string> expected = {" Project Details", "Client Details", "Assessor Details"};
            EXPECT_EQ(titleBars(page), expected) << "page " << i + 2;
            EXPECT_NEAR(findText(page, "Client Details")->Y1, 106.23, 0.005);
            if (!c.pages[i].empty()) {
                EXPECT_NE(findText(page, c.pages[i]), nullptr) << c.pages[i];
            }
            // A page holds only its own module's section.
            for (const char* other : {"lighting", "hot water", "water"})
                if (other != c.pages[i]) {
                    EXPECT_EQ(findText(page, other), nullptr) << other << " on page " << i + 2;
                }
        }
    }
}

TEST(SummaryReport, ModuleStarSectionPlacesItsPictureBelowWrappedFields) {
    zortest::ReportFixture f = zortest::MakeReportFixture("rated");
    // 66 characters with a blank after the 30th, so the file name takes two rows and the wrap
    // count is 1.
    f.Context.Header.FileName = std::string(30, 'F') + " " + std::string(35, 'G');
    f.Context.ProjectHevzo = true;
    f.Context.ProgramDirectory = zortest::FixtureProgramsFolder() + "plain/";
    // Leaves hot water as the only module page, so the star section is on the second page.
    f.Context.UsingHeating = false;
    TfrmReportSummary report(f.Context);
    report.Sections.HotwaterStarRating = [](TfrmReportSummary& r) {
        r.PrintStarRatingSection("Hot-Water Star Rating", 3.5, 200);
    };
    const ReportDocument& doc = report.Execute();
    ASSERT_EQ(doc.Pages.size(), 2u);
    const std::vector<const DrawOp*> images = imagesOf(doc.Pages[1]);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0]->Text, "HSTAR07");
    // The section asked for 200, and one wrapped row moves the picture 4 mm down. Its height stays
    // 10 mm.
    EXPECT_EQ(images[0]->Y1, 204);
    EXPECT_EQ(images[0]->Y2, 214);
    EXPECT_NE(findText(doc.Pages[1], "3.5 STARS"), nullptr);
}
