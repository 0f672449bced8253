#pragma once
// The thermal-input pages' widget tests: the configured program folder (its occupancy profiles
// give a climate zone's neutral temperature), a project of one current variation, the messages
// recorded, the dialogs scripted and a host that counts what the page reports.
#include <QComboBox>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "building/designvariation.h"
#include "building/project.h"
#include "common/spinfield.h"
#include "databook/editorhost.h"
#include "mainfixture.h"

namespace zortest {

class CountingHost : public zor::EditorHost {
public:
    void DataChanged() override { ++dataChanged; }
    void InvalidateResults() override { ++invalidated; }
    bool RatingModeTicked() const override { return true; }
    void ApplyVariationRatingMode() override {}
    void UpdateCommandStates() override {}
    void SetStatusText(int, const std::string&) override {}
    void ShowHelp(const zor::HelpRequest& request) override { help.push_back(request.Context); }
    void ShowDesignVariation(int) override {}
    void ShowTemperatureFile(const std::string&) override {}

    int dataChanged = 0;
    int invalidated = 0;
    std::vector<int> help;
};

class ThermalPageTest : public MainWindowTest {
protected:
    ThermalPageTest() {
        Configure();
        project = zor::TProject::make(nullptr, true);
        dv = project->AddDesignVariation(true);
        dv->boName = "Base";
    }

    // The user types into a field, replacing what it held.
    static void Type(zor::TSpinField* field, const QString& text) {
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const auto& m : recording.ui.messages) texts.push_back(m.message);
        return texts;
    }

    CountingHost host;
    std::unique_ptr<zor::TProject> project;
    zor::TDesignVariation* dv;
};

}  // namespace zortest
