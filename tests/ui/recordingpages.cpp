/*
 * Stands in for the data book's pages with widgets that write the calls they receive into one
 * shared PageTrace. While a ScopedRecordingPages lives, its factory makes these pages and the
 * construction areas step only adds a line, so page calls and calculation appear in one order.
 * Some answers, such as the veto, are read back from flags in the same trace. The project fixture
 * publishes its open project as CurrentProject.
 */
#include "recordingpages.h"

#include "building/designvariation.h"
#include "building/project.h"
#include "config/globals.h"
#include "databook/databook.h"
#include "databook/pagetable.h"
#include "main/mainwindow.h"

using namespace zor;

namespace zortest {

namespace {

// The topic of a page: its sheet's name without "tbs".
std::string topicOf(int page) { return std::string(DatabookTabs()[page].Sheet).substr(3); }

template <class... Interfaces>
class RecordingPage : public QWidget, public EditorPage, public Interfaces... {
public:
    // page_ is set before the body runs, so name() already works here. The trace is held by
    // reference and must outlive the page.
    RecordingPage(QWidget* sheet, int page, PageTrace& trace) : QWidget(sheet), page_(page), trace_(trace) {
        trace_.Add(name() + " made");
    }
    QWidget* Frame() override { return this; }
    void setProject(TProject* project) override {
        trace_.Add(name() + ".setProject(" + (project ? project->prProjectName : "none") + ")");
    }
    void setDesignVariation(TDesignVariation* variation) override {
        trace_.Add(name() + ".setDesignVariation(" + (variation ? variation->boName : "none") + ")");
    }
    void ResizeContent(int height, int width) override {
        // The data book passes the frame's own size.
        const bool own = height == this->height() && width == this->width();
        trace_.Add(name() + ".ResizeContent(" + (own ? "its size" : "another size") + ")");
    }
    void load() override {
        std::string line = name() + ".load";
        // The water page also notes whether the current variation has occupants at the moment of
        // loading, so the trace shows whether they were there before the load. No project or no
        // variation counts as without occupants.
        if (page_ == dpWater) {
            const TDesignVariation* v = CurrentProject ? CurrentProject->Current() : nullptr;
            line += v && v->HasWaterOccupants() ? " (with occupants)" : " (without occupants)";
        }
        trace_.Add(line);
        // Pages leave the flag as they like; the data book puts it back.
        Program().IsLoading = true;
    }
    void SaveOnExit() override { trace_.Add(name() + ".SaveOnExit"); }
    // The flag is read afresh at each call, so a test can set or lift the refusal midway; other
    // pages never refuse.
    bool Veto() const override { return page_ == dpConstructions && trace_.constructionsVeto; }
    void ChangeOfRatingMode(TfrmDatabook* databook) override {
        trace_.Add(name() + ".ChangeOfRatingMode(" + (databook ? "data book" : "") + ")");
    }

protected:
    std::string name() const { return topicOf(page_); }
    int page_;
    PageTrace& trace_;
};

class RecordingProjectPage : public RecordingPage<ProjectPage> {
public:
    using RecordingPage::RecordingPage;
    void ShowTemperatureFile(const std::string& text) override { trace_.Add(name() + ".ShowTemperatureFile(" + text + ")"); }
    void RefreshTemperatureFile() override { trace_.Add(name() + ".RefreshTemperatureFile"); }
    void NewDesignVariation() override { trace_.Add(name() + ".NewDesignVariation"); }
    void EnableModuleChoices(bool flag) override {
        trace_.Add(name() + ".EnableModuleChoices(" + (flag ? "true" : "false") + ")");
    }
    // These four answers come from the trace's flags and add no line, so asking does not show in
    // the recorded order.
    bool LightingChosen() const override { return trace_.lightingChosen; }
    bool HotwaterChosen() const override { return trace_.hotwaterChosen; }
    bool WaterChosen() const override { return trace_.waterChosen; }
    bool EmbodiedChosen() const override { return trace_.embodiedChosen; }
    // The handlers are not kept, so a test can see that they were set but cannot trigger them
    // through this page.
    void SetOnLightingClick(ClickHandler) override { trace_.Add(name() + ".SetOnLightingClick"); }
    void SetOnHotwaterClick(ClickHandler) override { trace_.Add(name() + ".SetOnHotwaterClick"); }
    void SetOnWaterClick(ClickHandler) override { trace_.Add(name() + ".SetOnWaterClick"); }
    void SetOnEmbodiedClick(ClickHandler) override { trace_.Add(name() + ".SetOnEmbodiedClick"); }
};

class RecordingVentilationPage : public RecordingPage<VentilationPage> {
public:
    using RecordingPage::RecordingPage;
    void rotateVentilationAzimuth(int angle) override {
        trace_.Add(name() + ".rotateVentilationAzimuth(" + std::to_string(angle) + ")");
    }
    void setVentilationAzimuth(int azimuth) override {
        trace_.Add(name() + ".setVentilationAzimuth(" + std::to_string(azimuth) + ")");
    }
    void setVentilation(TVentilation* ventilation) override {
        trace_.Add(name() + ".setVentilation(" + (ventilation ? "a ventilation" : "none") + ")");
    }
};

}  // namespace

std::string PageTrace::Text() const {
    std::string text;
    // The last line gets its line end too: two lines a and b give "a\nb\n", and an empty trace
    // gives an empty text.
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

ScopedRecordingPages::ScopedRecordingPages() {
    SetDatabookPageFactory([this](int page, QWidget* sheet) -> EditorPage* {
        // The sheet becomes the Qt parent and so deletes the page. Project and Ventilation need
        // their own classes for their extra calls.
        if (page == dpProject) return new RecordingProjectPage(sheet, page, trace);
        if (page == dpVentilation) return new RecordingVentilationPage(sheet, page, trace);
        return new RecordingPage<>(sheet, page, trace);
    });
    // The program's own step is saved before it is overwritten, so that the destructor can put it
    // back. Both lambdas hold this, so a copied object would leave them pointing at the first one.
    programStep_ = ConstructionAreasStep();
    ConstructionAreasStep() = [this](TDesignVariation& v) { trace.Add("CalcConstructionAreas(" + v.boName + ")"); };
}

OpenProjectTest::OpenProjectTest() {
    Configure();
    project = TProject::make(nullptr, true);
    project->prProjectName = "Hillside";
    variation = project->AddDesignVariation(true);
    variation->boName = "Base Design";
    CurrentProject = project.get();
}

// The fixture owns the project and the global is a plain pointer to it. This body runs before the
// members are destroyed, so the pointer is cleared while the project still exists.
OpenProjectTest::~OpenProjectTest() { CurrentProject = nullptr; }

ScopedRecordingPages::~ScopedRecordingPages() {
    SetDatabookPageFactory(nullptr);
    ConstructionAreasStep() = programStep_;
}

}  // namespace zortest
