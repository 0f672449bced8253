// The main window's Building Data command shows the open project's full report in the preview.
#include <gtest/gtest.h>

#include <algorithm>

#include "building/designvariation.h"
#include "building/project.h"
#include "main/mainwindow.h"
#include "mainfixture.h"
#include "report/reportpreview.h"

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
