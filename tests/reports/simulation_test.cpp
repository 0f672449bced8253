// The simulation report section: the engine's error report printed in boxed groups of three lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tempdir.h"
#include "golden.h"
#include "reportfixtures.h"
#include "reports/fullreport.h"

using namespace zor;

namespace {

const std::string kSource = ZOR_TEST_SOURCE_DIR;

// The body of page 1 (no header or footer) of a report whose program folder is Folder.
std::string sectionDump(const std::string& folder) {
    zortest::ReportFixture f = zortest::MakeReportFixture("plain");
    f.Context.ProgramDirectory = folder;
    TfrmReportFull report(f.Context);
    // Set before Execute, so the dump holds the body alone and does not change with the header or
    // footer.
    report.Report.OnPrintHeader = nullptr;
    report.Report.OnPrintFooter = nullptr;
    // Takes the place of the construction section with a single line, whose position in the dump
    // shows where the simulation section left off.
    report.Sections.ConstructionDetails = [](TfrmReportFull& r) { r.Report.PrintLn("\tnext section"); };
    report.Execute();
    ReportDocument first;
    first.Pages.push_back(report.Report.Document().Pages[0]);
    return DumpDocument(first);
}

}  // namespace

TEST(SimulationReport, ErrorReportCasesMatchTheirDumps) {
    for (const std::string name :
         {"missing", "empty", "six_lines", "seven_lines", "blank_lines", "nested_path", "latin1"}) {
        const std::string dump = sectionDump(kSource + "/errorrpt/" + name + "/");
        zortest::ExpectGolden(dump, kSource + "/golden/simulation_" + name + ".txt", name);
    }
}

TEST(SimulationReport, LongErrorReportGoesOnOverPagesInsideTheSection) {
    zortest::TempDir folder;
    std::string messages;
    for (int g = 1; g <= 60; ++g)
        messages += "Message " + std::to_string(g) + "\nFILE" + std::to_string(g) + ".TXT\ntext " + std::to_string(g) + "\n";
    folder.file("errorrpt.txt", messages);
    zortest::ReportFixture f = zortest::MakeReportFixture("plain");
    f.Context.ProgramDirectory = folder.path();
    TfrmReportFull report(f.Context);
    report.Execute();

    const ReportDocument& doc = report.Report.Document();
    int next = 1;
    int pagesWithMessages = 0;
    for (const ReportPage& page : doc.Pages) {
        bool first = true;
        for (size_t i = 0; i < page.Ops.size(); ++i) {
            const DrawOp& op = page.Ops[i];
            if (op.Kind != DrawKind::Text || op.Text.rfind("Message ", 0) != 0) continue;
            EXPECT_EQ(op.Text, "Message " + std::to_string(next)) << "in order";
            ++next;
            // The body ends at 280 mm. The descent is added so that the lower parts of the letters
            // stay inside too, and 1e-9 allows for rounding.
            EXPECT_LE(op.Y1 + DescentOf(10), 280.0 + 1e-9) << op.Text << " runs off the page";
            if (first) {
                // The box opens again on every page: a top line right before the first message.
                bool top = false;
                // Walks back over the unbroken run of lines drawn just before the message and
                // looks for a level one above it. The test k-- > 0 compares before it subtracts,
                // so operation 0 is still looked at and the unsigned index never reaches the array
                // after wrapping.
                for (size_t k = i; k-- > 0 && page.Ops[k].Kind == DrawKind::Line;)
                    top = top || (page.Ops[k].Y1 == page.Ops[k].Y2 && page.Ops[k].Y1 < op.Y1);
                EXPECT_TRUE(top) << op.Text;
                ++pagesWithMessages;
                first = false;
            }
        }
    }
    // Next stands one past the last message seen, so 61 means that all 60 groups were printed.
    EXPECT_EQ(next, 61);
    // With three pages at least one lies between two page breaks, so the box is both opened and
    // carried on there.
    EXPECT_GE(pagesWithMessages, 3);
}
