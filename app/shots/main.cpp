// zorshots: renders every registered window and page of the rating program to
// <folder>/<name>.png (default build/screenshots), offscreen, in the program's fixed font.
//   zorshots [folder]      write the pictures
//   zorshots --list        print the names, one a line
#include <QApplication>
#include <QStyleFactory>
#include <cstring>
#include <iostream>

#include "common/look.h"
#include "building/designvariation.h"
#include "config/globals.h"
#include "elements/roofshots.h"
#include "constructions/material.h"
#include "hotwater/hotwatershots.h"
#include "platform/clock.h"
#include "platform/userinterface.h"
#include "lighting/lightingshots.h"
#include "report/reportshots.h"
#include "reportfixtures.h"
#include "shots/shots.h"

namespace {
QtMessageHandler defaultHandler = nullptr;

// The offscreen platform cannot pass a window's size limits on and says so for every window that has
// them; the pictures do not depend on it, so that one line is left out and every other message kept.
void withoutSizeHintNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message == QLatin1String("This plugin does not support propagateSizeHints()")) return;
    if (defaultHandler) defaultHandler(type, context, message);
}
}  // namespace

int main(int argc, char** argv) {
    defaultHandler = qInstallMessageHandler(withoutSizeHintNotes);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setFont(zor::ProgramFont(11));
    zor::RegisterAllShots();
    // The construction details of every construction type, laid out before the fixtures below
    // start the program state afresh.
    zor::RegisterReportPageShots("report_constructions_page", zortest::MakeReportFixture("constructions").Context,
                                 "Construction details: External Walls");
    // The water summary's pages of the fixture with every water item type; first, because the
    // sample's fixture below starts the program state afresh after it.
    zor::RegisterReportPageShots("report_water_page", zortest::MakeReportFixture("water").Context, "Water Summary");
    // The hot-water and lighting summaries of the fixture with every module's data, and the summary's
    // module pages of the same house; laid out at once, before the fixtures below start afresh. The
    // fixture fixes the clock for its hot-water figures: the later shots get the real one back.
    {
        const zortest::ReportFixture modules = zortest::MakeReportFixture("modules");
        zor::RegisterReportPageShots("report_modules_page", modules.Context, "Hotwater Summary");
        zor::RegisterSummaryReportShots("report_summary_modules_page", modules.Context, false);
        zor::Clock::reset();
    }
    // The full report of the sample project the report tests use.
    zor::RegisterReportShots([] {
        static zortest::ReportFixture sample = zortest::MakeReportFixture("sample");
        return sample.Context;
    });
    // The zone, element, shading-scheme and ventilation pages, from the fixture that holds every kind.
    static zortest::ReportFixture elements = zortest::MakeReportFixture("elements");
    {
        // The fixture's wall of a construction not in the list is deliberate: the lookup's message
        // is no fault of the run.
        zor::ScopedRecordingUI expected;
        zor::RegisterReportPageShots("report_elements_page", elements.Context);
    }
    // The summary report of a rated house, and of a house in non-rating mode with every module's page.
    static zortest::ReportFixture rated = zortest::MakeReportFixture("rated");
    zor::RegisterSummaryReportShots("report_summary_rated_page", rated.Context, true);
    static zortest::ReportFixture nonRating = zortest::MakeReportFixture("nonrating");
    zor::RegisterSummaryReportShots("report_summary_nonrating_page", nonRating.Context, false);
    // The Water tab over the water fixture, built afresh for each picture when it is rendered.
    zor::RegisterWaterPageShots([] {
        static zortest::ReportFixture water;
        water = zortest::MakeReportFixture("water");
        return water.Project.get();
    });
    // The external walls of the fixture with every kind, built afresh for each picture.
    zor::RegisterExternalWallShots([] {
        static zortest::ReportFixture house;
        house = zortest::MakeReportFixture("elements");
        return house.Project.get();
    });
    // Last: it configures the program on the staged program folder.
    zor::RegisterProjectShots(ZOR_PROGRAM_DIR);
    zor::RegisterProjectPageShots(ZOR_PROGRAM_DIR);
    zor::RegisterEmbodiedPageShots(ZOR_PROGRAM_DIR);
    zor::RegisterElementListShots(ZOR_PROGRAM_DIR);
    zor::RegisterPartitionPageShots(ZOR_PROGRAM_DIR);
    zor::RegisterZonesPageShots(ZOR_PROGRAM_DIR);
    zor::RegisterConstructionShots(ZOR_PROGRAM_DIR);
    zor::RegisterThermalInputShots(ZOR_PROGRAM_DIR);
    // The Hotwater tab over the house with every module's data, made when its pictures are rendered
    // (after the others: making the house starts the program afresh).
    zor::RegisterHotwaterPageShots([] { return std::move(zortest::MakeReportFixture("modules").Project); });
    // The Lighting tab over the house with every module's data, made when its picture is rendered.
    zor::RegisterLightingPageShots([] { return std::move(zortest::MakeReportFixture("modules").Project); });
    // The Roof content over the house with every element kind, made when its pictures are rendered.
    zor::RegisterRoofPageShots([] { return std::move(zortest::MakeReportFixture("elements").Project); });
    // The openings tab frame and its edit dialogs over the house with every element kind, made
    // afresh when each picture is rendered.
    zor::RegisterOpeningShots([] {
        static zortest::ReportFixture openings;
        openings = zortest::MakeReportFixture("elements");
        return openings.Project.get();
    });
    // After the tabs above: making the fixture starts the program state afresh with its own materials.
    zor::RegisterConstructionEditorShots(
        [] {
            static zortest::ReportFixture walls = zortest::MakeReportFixture("constructions");
            // The report needs no bridging pick list; the editor names the fixture's frame materials by it.
            zor::TMaterials* materials = zor::MaterialLibrary();
            if (materials && materials->BridgingMaterials.empty())
                materials->BridgingMaterials = {{"Timber (pine)", 5}, {"Steel", 6}};
            // Nor does it give the steel frame's fixings a resistance, which the editor's layer
            // totals need: without one they report a zero-resistance fixing instead of the picture.
            if (zor::TMaterial* fixing = materials ? materials->getByMtIndex(13) : nullptr;
                fixing && fixing->mtResistanceUp == 0)
                fixing->mtResistanceUp = 0.001f;
            return static_cast<zor::TConstructions*>(zor::CurrentDV()->ExternalWallConstructions());
        },
        "Fibre cement on steel frame");
    // The Constructions tab on every type, over the same fixture's house of every construction type.
    zor::RegisterConstructionTypeShots([] {
        static zortest::ReportFixture house = zortest::MakeReportFixture("constructions");
        return house.Project.get();
    });

    if (argc > 1 && std::strcmp(argv[1], "--list") == 0) {
        for (const zor::Shot& shot : zor::Shots()) std::cout << shot.name << '\n';
        return 0;
    }
    const std::string folder = argc > 1 ? argv[1] : "build/screenshots";
    std::vector<std::string> failures;
    const std::vector<std::string> written = zor::RenderShots(folder, failures);
    for (const std::string& name : written) std::cout << folder << '/' << name << ".png\n";
    for (const std::string& failure : failures) std::cerr << "zorshots: " << failure << '\n';
    return failures.empty() ? 0 : 1;
}
