// The main window's report commands: Building Data shows the open project's full report in the
// modal preview; Summary rates the current variation again and shows its summary in a window of
// the MDI area; the batch modes' PDF of the summary.
#include <gtest/gtest.h>

#include <QMdiSubWindow>
#include <algorithm>
#include <fstream>

#include "building/designvariation.h"
#include "building/project.h"
#include "building/result.h"
#include "main/mainwindow.h"
#include "mainfixture.h"
#include "report/reportpreview.h"
#include "report/summarypreview.h"

using namespace zor;

namespace {

class BuildingDataCommand : public zortest::MainWindowTest {
protected:
    BuildingDataCommand() { Configure(); }
};

// The texts and memos of the first page of the preview's document.
std::vector<std::string> firstPageTexts(const TReportPreview& preview) {
    std::vector<std::string> texts;
    for (const DrawOp& op : preview.Document().Pages.at(0).Ops)
        if (op.Kind == DrawKind::Text || op.Kind == DrawKind::Memo) texts.push_back(op.Text);
    return texts;
}

}  // namespace

TEST_F(BuildingDataCommand, ShowsTheOpenProjectsReportAndNothingWithoutOne) {
    TfrmMain window;
    window.mnuReportBuildingDataClick(nullptr);
    EXPECT_TRUE(dialogs.runner.captions.empty());

    auto project = TProject::make(nullptr);
    project->AddDesignVariation(true)->boName = "Option B";
    project->SetprClimateZone(7);
    project->prProjectName = "Hillside House";
    project->FileName = "/projects/hillside.pro";
    project->prClientPostcode = 3550;
    project->prClientName = "R. Client";
    project->prClientSiteAddress = "1 Long Road";
    project->prDateAssessment = "01/02/2026";
    project->prTimeAssessment = "10:30";
    CurrentProject = project.get();
    std::vector<std::string> texts;
    dialogs.runner.answers.push_back([&](QDialog& d) {
        texts = firstPageTexts(dynamic_cast<TReportPreview&>(d));
        d.accept();
    });
    window.mnuReportBuildingDataClick(nullptr);
    CurrentProject = nullptr;
    ASSERT_EQ(dialogs.runner.captions, std::vector<std::string>{"Report Preview"});
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Option B"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "7"), texts.end());
    // The header's fields come from the open project.
    for (const char* field : {"Hillside House", "/projects/hillside.pro", "3550", "R. Client", "1 Long Road",
                              "01/02/2026", "10:30"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), field), texts.end()) << field;
    EXPECT_NE(std::find(texts.begin(), texts.end(), AppTitle.toStdString()), texts.end()) << "the program title";
}

// ---- the Summary command and the summary's PDF ----

namespace {

// The main window with the outputs of the batch modes pointed at one file.
class BatchWindow : public TfrmMain {
public:
    std::string Output;
    std::string OutputFileName(const std::string& Extension) override {
        extensions.push_back(Extension);
        return Output;
    }
    std::vector<std::string> extensions;
};

class SummaryCommand : public zortest::MainWindowTest {
protected:
    SummaryCommand() {
        Configure();
        project = TProject::make(nullptr);
        dv = project->AddDesignVariation(true);
        dv->boName = "Option A";
        project->SetprClimateZone(1);
        project->prClientState = "NSW";
        project->prProjectName = "Harbour House";
        project->prClientName = "C. Client";
        dv->Result = TResult::make(dv, true);
        TResult& r = *dv->Result;
        r.reHeatEnergy = 6000, r.reSenCoolEnergy = 4000, r.reLatCoolEnergy = 500, r.reTotalEnergy = 10500;
        r.reHeatperM2 = 40, r.reSenCoolperM2 = 26.7f, r.reLatCoolperM2 = 3.3f, r.reTotalperM2 = 70;
        CurrentProject = project.get();
    }
    ~SummaryCommand() override { CurrentProject = nullptr; }

    // The summary previews among the window's MDI children.
    static std::vector<TSummaryPreview*> previews(const TfrmMain& window) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        std::vector<TSummaryPreview*> out;
        for (QMdiSubWindow* w : window.MdiClient->subWindowList())
            if (auto* p = qobject_cast<TSummaryPreview*>(w)) out.push_back(p);
        return out;
    }

    static bool holds(const TSummaryPreview& preview, const std::string& text) {
        for (const DrawOp& op : preview.Panel()->Document().Pages.at(0).Ops)
            if (op.Kind == DrawKind::Text && op.Text == text) return true;
        return false;
    }

    std::unique_ptr<TProject> project;
    TDesignVariation* dv = nullptr;
};

}  // namespace

TEST_F(SummaryCommand, RatesAgainAndOpensOnePreviewWindowThatClosePreviewSummaryCloses) {
    TfrmMain window;
    window.mnuReportSummaryClick(nullptr);
    std::vector<TSummaryPreview*> shown = previews(window);
    ASSERT_EQ(shown.size(), 1u) << "messages: " << recording.ui.messages.size();
    EXPECT_EQ(shown[0]->windowTitle(), QStringLiteral("Report Preview - Summary"));
    EXPECT_TRUE(shown[0]->isMaximized());
    EXPECT_TRUE(dialogs.runner.captions.empty()) << "the preview is no modal dialog";
    // The rating was worked out with the shipped bands, and the preview shows it.
    const float stars = dv->Result->reStarRating;
    ASSERT_GE(stars, 0);
    ASSERT_LE(stars, 10);
    EXPECT_TRUE(holds(*shown[0], StarText(stars))) << StarText(stars);
    EXPECT_TRUE(holds(*shown[0], "Harbour House"));
    EXPECT_TRUE(holds(*shown[0], "C. Client"));

    // Again: the old preview goes, the new one stays.
    window.mnuReportSummaryClick(nullptr);
    shown = previews(window);
    ASSERT_EQ(shown.size(), 1u);
    // The Window menu's Report item is the same command.
    window.mnuWindowReportClick(nullptr);
    ASSERT_EQ(previews(window).size(), 1u);

    // Check Data closes it (through ClosePreviewSummary); other MDI children stay.
    auto* other = window.MdiClient->addSubWindow(new QWidget);
    other->setWindowTitle(QStringLiteral("Data Check"));
    window.ClosePreviewSummary();
    EXPECT_TRUE(previews(window).empty());
    EXPECT_EQ(window.MdiClient->subWindowList().size(), 1);
    window.ClosePreviewSummary();  // none open: nothing happens
    EXPECT_EQ(window.MdiClient->subWindowList().size(), 1);
}

TEST_F(SummaryCommand, ReadsTheEngineResultsWhenNoneWereReadAndPrintsNothingWithoutThem) {
    dv->Result->reHeatEnergy = kResultNotSet;
    TfrmMain window;
    // No annual results file and no engine error report: said so, and no report.
    window.mnuReportSummaryClick(nullptr);
    EXPECT_TRUE(previews(window).empty());
    ASSERT_EQ(recording.ui.messages.size(), 1u);
    EXPECT_EQ(recording.ui.messages[0].message.rfind("Unable to find ", 0), 0u) << recording.ui.messages[0].message;

    std::ofstream(Folder() + "zorrep.dt2") << "  5200.0\n  3100.5\n   410.0\n";
    window.mnuReportSummaryClick(nullptr);
    const std::vector<TSummaryPreview*> shown = previews(window);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(dv->Result->reHeatEnergy, 5200.0f);
    EXPECT_TRUE(holds(*shown[0], StarText(dv->Result->reStarRating)));
}

TEST_F(SummaryCommand, PrintSummaryToPdfWritesTheOutputFileWithoutADialog) {
    BatchWindow window;
    window.mnuReportSummaryClick(nullptr);
    ASSERT_EQ(previews(window).size(), 1u);
    window.Output = Folder() + "OUTPUT/summary.pdf";
    EXPECT_TRUE(window.PrintSummaryToPdf());
    EXPECT_EQ(window.extensions, std::vector<std::string>{".PDF"});
    EXPECT_TRUE(previews(window).empty()) << "an open summary preview is closed first";
    EXPECT_EQ(zortest::ReadText(window.Output).rfind("%PDF-", 0), 0u);
    EXPECT_TRUE(recording.ui.messages.empty());
    EXPECT_TRUE(dialogs.runner.captions.empty());
}

TEST_F(SummaryCommand, PrintSummaryToPdfWithoutAValidFileSaysSo) {
    BatchWindow window;
    struct Case {
        std::string output;
        std::string message;  // the start of the error shown
    };
    const std::string unwritable = Folder() + "no such folder/summary.pdf";
    for (const Case& c : {Case{"", "Invalid file - \nSimulation report not printed to PDF!"},
                          Case{unwritable, "Invalid file - " + unwritable + "\nSimulation report not printed to PDF!\n"}}) {
        recording.ui.messages.clear();
        window.Output = c.output;
        EXPECT_FALSE(window.PrintSummaryToPdf()) << c.output;
        ASSERT_EQ(recording.ui.messages.size(), 1u) << c.output;
        EXPECT_EQ(recording.ui.messages[0].message.rfind(c.message, 0), 0u) << recording.ui.messages[0].message;
        EXPECT_EQ(recording.ui.messages[0].type, MsgDlgType::Error);
    }
    EXPECT_TRUE(dialogs.runner.captions.empty());
}
