/*
 * Supplies named pictures of the construction editors by registering a maker function for each,
 * which builds a widget and hands over its ownership. The layer grid is shown in a detail editor
 * wired to its own list grid and a detail frame that does nothing, so it needs no main window. The
 * dialogs rely on the global material library, loaded first if absent, and the bridging ones share
 * one sample layer. The tab picture instead runs the main window on the example project.
 */
#include <QTabBar>
#include <memory>
#include <string>

#include "building/designvariation.h"
#include "building/project.h"
#include "config/startup.h"
#include "databook/databook.h"
#include "main/mainwindow.h"
#include "platform/paths.h"
#include "platform/userinterface.h"

#include "constructions/bridgingdialogs.h"
#include "constructions/constructiondetailhost.h"
#include "constructions/constructionlist.h"
#include "constructions/layergrid.h"
#include "constructions/material.h"
#include "constructions/materialselector.h"
#include "shots/shots.h"

namespace zor {

namespace {

// The shipped material library, unless the program already has one loaded.
void materials(const std::string& programFolder) {
    if (MaterialLibrary()) return;
    auto library = TMaterials::make(nullptr);
    library->LoadMaterialLibrary(programFolder + "/LIB/MATDATA.DAT");
    SetMaterialLibrary(std::move(library));
}

// A batt layer bridged by timber studs 90x45 at 600 mm, with a small air gap as its second bridge.
TConstructionLayer& sampleLayer() {
    // Built on the first call and kept until the program ends, so the address given to a dialog
    // stays valid after its maker returns. The bridging dialogs share this object, so a change
    // made to it through one is seen by the next.
    static std::unique_ptr<TConstructionLayer> layer = [] {
        auto l = TConstructionLayer::make(nullptr, true);
        l->clMaterial = 227;
        l->clThickness = 90;
        l->clBridged = true;
        l->clFrameType = ftTimber;
        l->clBridgeMaterial1 = 201;
        l->Bridging1 = {600, 90, 45, 0, 0, 0, 0, 0};
        l->WorkingFlag1 = true;
        l->clBridgeMaterial2 = 918;
        l->clBridgeMaterial2SmallAirGapThick = 10;
        l->clBridgeMaterial2SmallAirGapWidth = 40;
        l->StoredFraction2 = 0.02;
        return l;
    }();
    return *layer;
}

// A list grid with one construction selected, and a construction detail that shows nothing.
class ShotDetail : public ConstructionDetailFrame {
public:
    QWidget* DetailWidget() override { return nullptr; }
    void EnableFixingData() override {}
    void DisableFixingData() override {}
    void ClearFixingData() override {}
    void SetCurrentLayer(TConstructionLayer*) override {}
    void LimitFixingLayerNo(int) override {}
    void saveToMaster() override {}
    void LoadFromMaster() override {}
};

// Hosts a layer grid outside the page. The list grid and the detail frame are members because the
// layer grid is given their addresses, and they have to last as long as it uses them.
class EditorShot : public TfrmConstructionDetail {
public:
    EditorShot(TConstructions* list, const std::string& name, bool bridging) {
        listGrid.Core().SetRowCount(list->GetCount() + 1);
        TConstruction* c = list->getByBoName(name, false);
        // Row 0 is the heading, so construction index 2 sits in row 3. A name not in the list
        // falls back to row 1.
        const int row = c ? list->IndexOf(c) + 1 : 1;
        listGrid.Core().SetRow(row);
        listGrid.Core().SelectRow(row, true);
        auto* grid = new TFrmConstructionLayersNonGlazing;
        grid->SetConstructionType(ctExternalWall);
        grid->SetConstructionList(list);
        grid->SetListGrid(&listGrid);
        grid->SetDetailFrame(&detail);
        grid->SetConstructionChanged([] {});
        SetLayerFrame(grid);
        SetConstructionFrame(&detail);
        // No list event is connected here, so the selection made above is passed on by hand, after
        // the type, list, grids and callback are in place.
        grid->AfterListRowSelected();
        grid->SetBridgingEnabled(bridging);
        resize(bridging ? 1000 : 780, 420);
    }

private:
    TSortGrid listGrid;
    ShotDetail detail;
};

}  // namespace

// Both makers hold copies of the callback and the name, so the list is asked for when a picture is
// made, not at registration.
void RegisterConstructionEditorShots(std::function<TConstructions*()> externalWalls, const std::string& wallName) {
    for (bool bridging : {true, false}) {
        RegisterShot(bridging ? "construction-layers-nonrating" : "construction-layers-rating",
                     [externalWalls, wallName, bridging]() -> std::unique_ptr<QWidget> {
                         return std::make_unique<EditorShot>(externalWalls(), wallName, bridging);
                     });
    }
}

void RegisterConstructionShots(const std::string& programFolder) {
    // The Constructions tab in the main window over the example project, on its external walls.
    RegisterShot("constructions-tab-example", [programFolder]() -> std::unique_ptr<QWidget> {
        Program();
        ScopedRecordingUI quiet;
        const std::string folder = IncludeTrailingPathDelimiter(programFolder);
        InitializeConfiguration(folder);
        auto window = std::make_unique<TfrmMain>();
        window->setWindowState(Qt::WindowNoState);
        window->resize(1100, 800);
        // Set before show(), so Qt lays the window out as visible without putting it on the
        // screen.
        window->setAttribute(Qt::WA_DontShowOnScreen);
        window->show();
        // If the project does not open or there is no databook, the window is still returned as it
        // stands.
        if (window->DoFileOpen(folder + "PROJECTS/ExampleHouse.PRO", window.get()) && window->Databook) {
            // The constructions page takes its type from this field when it loads, so the field is
            // set before the tab is switched.
            CurrentProject->Current()->dvLastUsedConstructionType = ctExternalWall;
            TfrmDatabook& book = *window->Databook;
            book.pgcDesign->tabBar()->setCurrentIndex(book.TabIndex(dpConstructions));
        }
        return window;
    });
    RegisterShot("material-selector", [programFolder] {
        materials(programFolder);
        auto dialog = std::make_unique<TfrmMaterialSelector>();
        dialog->SelectNumber(227);
        return dialog;
    });
    RegisterShot("bridging-material-selector", [programFolder] {
        materials(programFolder);
        auto dialog = std::make_unique<TfrmBridgingMaterialSelector>();
        dialog->SetSet(2);
        dialog->SetLayer(&sampleLayer());
        dialog->SetMaterials(MaterialLibrary()->BridgingMaterials);
        return dialog;
    });
    for (int set : {1, 2}) {
        RegisterShot("bridging-data-" + std::to_string(set), [programFolder, set] {
            materials(programFolder);
            auto dialog = std::make_unique<TfrmBridgingDetailSelector>();
            dialog->SetSet(set);
            dialog->SetLayer(&sampleLayer());
            return dialog;
        });
    }
}

}  // namespace zor
