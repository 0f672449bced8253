// The project page filled from the program folder's example project, and the postcode selection
// dialog with the candidates of a site address.
#include "building/designvariation.h"
#include "building/project.h"
#include "config/startup.h"
#include "platform/paths.h"
#include "platform/userinterface.h"
#include "project/multipostcode.h"
#include "project/projectpage.h"
#include "reference/postcodes.h"
#include "shots/shots.h"

namespace zor {

// Registers two builders under fixed names. The folder is captured by value, so the first builder
// does not depend on the caller's string still existing when it runs.
void RegisterProjectPageShots(const std::string& programFolder) {
    RegisterShot("project-page-example", [programFolder]() -> std::unique_ptr<QWidget> {
        Program();
        ScopedRecordingUI quiet;
        const std::string folder = IncludeTrailingPathDelimiter(programFolder);
        InitializeConfiguration(folder);
        // The page is given a plain pointer to the project, so the project is static and stays
        // alive after the builder has returned the page.
        static std::unique_ptr<TProject> project;
        try {
            // Library loading and project opening share one try block, so a failure in either
            // leads to the empty project with a single variation named "Base".
            LoadProgramLibraries();
            project = OpenProjectFile(folder + "PROJECTS/ExampleHouse.PRO");
        } catch (const std::exception&) {
            // Without the example the page shows an empty project.
            project = TProject::make(nullptr, true);
            project->AddDesignVariation(true)->boName = "Base";
        }
        auto page = std::make_unique<TfrmProjectMain>();
        page->resize(780, 810);
        page->setProject(project.get());
        page->ResizeContent(810, 780);
        page->load();
        // A project may have no current variation, in which case the module choices are switched
        // with false.
        const TDesignVariation* current = project->Current();
        page->EnableModuleChoices(current && current->dvRatingMode == rmNonRating);
        return page;
    });
    RegisterShot("multi-postcode-dialog", []() -> std::unique_ptr<QWidget> {
        // The dialog is handed plain pointers, so the records that own the data are static. They
        // are filled on the first run and reused later, which keeps the three rows from being
        // added twice.
        static std::vector<std::unique_ptr<TPostCode>> records;
        if (records.empty()) {
            const struct {
                int postcode;
                const char* locality;
                const char* state;
                const char* comments;
            } rows[] = {{2042, "NEWTOWN", "NSW", "Inner West"},
                        {3220, "NEWTOWN", "VIC", "Geelong"},
                        {4350, "NEWTOWN", "QLD", "Toowoomba"}};
            for (const auto& row : rows) {
                auto record = TPostCode::make(nullptr, false);
                record->pcPostCode = row.postcode;
                record->pcLocality = row.locality;
                record->pcState = row.state;
                record->pcComments = row.comments;
                records.push_back(std::move(record));
            }
        }
        // The pointer list is rebuilt on each run and owns nothing.
        std::vector<const TPostCode*> candidates;
        for (const auto& record : records) candidates.push_back(record.get());
        auto dialog = std::make_unique<TfrmMultiPostcodesDlg>();
        dialog->SetCaption(QStringLiteral("Multiple Postcodes found"));
        dialog->SetPostcodes(candidates);
        return dialog;
    });
}

}  // namespace zor
