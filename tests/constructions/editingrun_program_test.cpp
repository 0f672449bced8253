// A whole house built from nothing through the widgets of the main window, as a user does: a new
// project placed by its postcode, constructions made by New and brought in through the Library
// Manager, the ventilation footprint, a living zone under a roof space with a gable simple roof,
// walls with a window and a shading scheme, a floor on the ground and a ceiling to the roof space;
// saved, opened again, checked without errors, and the deck's cards counted against it.
#include <QTreeWidget>
#include <map>
#include <regex>
#include <sstream>

#include "../elements/wallcontent.h"
#include "building/externalwall.h"
#include "building/floorceiling.h"
#include "building/shading.h"
#include "building/ventilation.h"
#include "building/window.h"
#include "building/zone.h"
#include "common/newname.h"
#include "constructionstab.h"
#include "elements/ceilings.h"
#include "elements/externalwallcontent.h"
#include "elements/floors.h"
#include "elements/openingdetails.h"
#include "elements/openingdlg.h"
#include "elements/openingstab.h"
#include "library/librarymanager.h"
#include "project/projectpage.h"
#include "shading/shadingpage.h"
#include "ventilation/ventilationpage.h"
#include "zones/simpleroofdlg.h"
#include "zones/zonespage.h"

using namespace zor;

namespace {

class EditingRun : public zortest::ConstructionsTab {
protected:
    template <class Page>
    Page& ShowPage(int page) {
        ClickTab(page);
        EXPECT_EQ(ActivePage(), page);
        auto* frame = Main().Databook->PageAs<Page>(page);
        if (!frame) throw std::runtime_error("no such page");
        return *frame;
    }
    static void TypeText(QLineEdit* edit, const QString& text) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }
    TDesignVariation& Variation() { return *CurrentProject->Current(); }
    TZone* ZoneNamed(const std::string& name) { return Variation().Zones->getByBoName(name, false); }

    // New on the list of a construction type of the Constructions tab; the made construction.
    TConstruction& NewConstruction(const QString& type) {
        ChooseType(type);
        TConstructions& list = *List().ConstructionList();
        const int before = list.GetCount();
        List().btnNew->click();
        EXPECT_EQ(list.GetCount(), before + 1) << type.toStdString();
        if (list.GetCount() != before + 1) throw std::runtime_error("New made nothing");
        return *list.GetConstruction(before);
    }

    // The Elements tab on a zone and an element type; the content shown.
    TfrmElementsContent& ShowElements(const QString& zone, const QString& type) {
        ClickTab(dpElements);
        auto* tab = Main().Databook->PageAs<TfrmElementsMain>(dpElements);
        if (!tab) throw std::runtime_error("the Elements tab is not the elements page");
        zortest::ChooseEntry(tab->frmHeading->cmbZone, zone);
        zortest::ChooseEntry(tab->frmHeading->cmbElementType, type);
        TfrmElementsContent* shown = tab->ShownContent();
        if (!shown) throw std::runtime_error("no element content shown");
        return *shown;
    }
    static void ClickElementRow(TfrmElements& list, int row) {
        TSortGrid* grid = list.grdMaster();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellCentreInViewport(0, row));
    }

    // The element cards of the last Check Data's deck by zone number and heading ("Walls",
    // "Windows", "Roofs", "Floors, Ceilings, Partitions" …): the " 3" cards after a heading and
    // its column line, up to the next comment.
    std::map<std::pair<int, std::string>, int> DeckElementCards() {
        std::istringstream deck(zortest::ReadText(Folder() + "scratch"));
        std::map<std::pair<int, std::string>, int> cards;
        const std::regex zoneHeading(R"(^C Zone +(\d+))");
        int zone = 0;
        std::string heading;
        bool columns = false;
        std::smatch m;
        for (std::string line; std::getline(deck, line);) {
            if (std::regex_search(line, m, zoneHeading)) {
                zone = std::stoi(m[1]);
                heading.clear();
            } else if (zone && line.rfind("C ", 0) == 0 && line.size() > 2 && line[2] != ' ') {
                heading = line.substr(2);
                columns = true;
            } else if (line.rfind("C", 0) == 0) {
                if (!columns) heading.clear();
                columns = false;
            } else if (!heading.empty() && line.rfind(" 3", 0) == 0) {
                ++cards[{zone, heading}];
            }
        }
        return cards;
    }
    // The number the deck gives the zone of that name; 0 when it has no card for it.
    int DeckZone(const std::string& name) {
        const std::string deck = zortest::ReadText(Folder() + "scratch");
        std::smatch m;
        if (!std::regex_search(deck, m, std::regex("\n 3 +(\\d+) +" + name + " +\\d"))) return 0;
        return std::stoi(m[1]);
    }
    // How many construction name cards the deck has of that kind ("EXTERNAL WALL", "ROOF" …).
    int DeckConstructions(const std::string& kind) {
        const std::string deck = zortest::ReadText(Folder() + "scratch");
        const std::regex card("\n 2N *\\d+" + kind + ": ");
        return static_cast<int>(std::distance(std::sregex_iterator(deck.begin(), deck.end(), card), std::sregex_iterator()));
    }
};

}  // namespace

TEST_F(EditingRun, ANewHouseBuiltThroughTheWidgetsIsSavedReopenedCheckedAndOnTheDeck) {
    Main().mnuNewProjectClick(Main().mnuNewProject);
    ASSERT_NE(CurrentProject, nullptr);
    ASSERT_NE(Main().Databook, nullptr);

    // The site: the postcode gives the state and the one climate zone.
    {
        auto& page = ShowPage<TfrmProjectMain>(dpProject);
        auto* c = page.frmProjectContent;
        TypeText(c->txtprProjectName, QStringLiteral("Built House"));
        TypeText(c->txtprClientPostcode, QStringLiteral("2000"));
        c->txtprClientPostcodeExit();
        EXPECT_EQ(c->cboprClientState->currentText(), QStringLiteral("NSW"));
        EXPECT_EQ(c->cboprClimateZone->currentText(), QStringLiteral("1"));
        QTest::mouseClick(c->btnApply, Qt::LeftButton);
        EXPECT_EQ(CurrentProject->prClientPostcode, 2000);
        EXPECT_EQ(CurrentProject->prClimateZone, 1);
        EXPECT_EQ(Variation().ClimateZone, 1);
    }

    // The constructions: four by New, the window's from the shipped library.
    ShowTab();
    const std::string wallConstruction = NewConstruction(QStringLiteral("External Wall")).boName;
    // A floor/ceiling construction is split by what lies on each side of it, so the floor on the
    // ground and the ceiling under the roof space each need their own.
    const std::string floorConstruction = NewConstruction(QStringLiteral("Floor/Ceiling")).boName;
    const std::string ceilingConstruction = NewConstruction(QStringLiteral("Floor/Ceiling")).boName;
    EXPECT_NE(floorConstruction, ceilingConstruction);
    const std::string roofConstruction = NewConstruction(QStringLiteral("Roof")).boName;
    EXPECT_FALSE(wallConstruction.empty());
    EXPECT_EQ(Variation().ExternalWallConstructions()->GetCount(), 1);
    EXPECT_EQ(Variation().FloorCeilingConstructions()->GetCount(), 2);
    EXPECT_EQ(Variation().RoofConstructions()->GetCount(), 1);
    dialogs.runner.answers.push_back([](QDialog& shown) {
        auto& manager = static_cast<TfrmLibraryEnhanced&>(shown);
        zortest::ChooseEntry(manager.cboLibType, QStringLiteral("Window"));
        const auto found = manager.treeLibrary->findItems(QStringLiteral("Single clear 3mm aluminium frame"),
                                                          Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_FALSE(found.isEmpty());
        manager.treeLibrary->setCurrentItem(found.first());
        emit manager.treeLibrary->itemDoubleClicked(found.first(), 0);
        manager.btnOk->click();
    });
    Main().mnuLibraryManagerClick(Main().mnuLibraryManager);
    ASSERT_TRUE(dialogs.runner.answers.empty());
    ASSERT_EQ(Variation().WindowConstructions()->GetCount(), 1);
    EXPECT_EQ(Variation().WindowConstructions()->GetConstruction(0)->boName, "Single clear 3mm aluminium frame");

    // The footprint the simple roof starts from: 10 m by 12 m.
    {
        TfrmVentilationContent& c = *ShowPage<TfrmVentilationMain>(dpVentilation).frmVentilationContent;
        Type(c.spinveFootprintLength, QStringLiteral("12000"));
        Type(c.spinveFootprintWidth, QStringLiteral("10000"));
        QTest::mouseClick(c.btnApply, Qt::LeftButton);
        EXPECT_FLOAT_EQ(Variation().Ventilation->veFootprintHeight, 12);
        EXPECT_FLOAT_EQ(Variation().Ventilation->veFootprintWidth, 10);
    }

    // A shading scheme for the north wall.
    {
        TfrmShadingContent& c = *ShowPage<TfrmShadingMain>(dpShading).frmShadingContent;
        dialogs.runner.answers.push_back([](QDialog& d) {
            auto& dialog = static_cast<TfrmNewName&>(d);
            dialog.txtNewName->setText(QStringLiteral("Eaves 450"));
            dialog.btnOk->click();
        });
        QTest::mouseClick(c.btnNew, Qt::LeftButton);
        ASSERT_EQ(Variation().Shadings->GetCount(), 1);
        Type(c.spnshEavesProjection, QStringLiteral("450"));
        QTest::mouseClick(c.btnApply, Qt::LeftButton);
        EXPECT_FLOAT_EQ(Variation().Shadings->GetItem(0)->shEavesProjection, 0.45f);
    }

    // The zones: Living, and the Roof Space above it with a gable simple roof.
    {
        TfrmZonesMain& page = ShowPage<TfrmZonesMain>(dpZones);
        TfrmZones& list = *page.frmZonesContent->frmZones;
        TfrmZone& detail = *page.frmZonesContent->frmZone;
        QTest::mouseClick(list.btnNew, Qt::LeftButton);
        ASSERT_EQ(Variation().Zones->GetCount(), 1);
        TypeText(detail.edtName, QStringLiteral("Living"));
        Choose(detail.cmbType, QStringLiteral("Living/Kitchen"));
        Type(detail.spnFloorArea, QStringLiteral("120"));
        Type(detail.spnVolume, QStringLiteral("288"));
        QTest::mouseClick(detail.btnApply, Qt::LeftButton);
        TZone* living = ZoneNamed("Living");
        ASSERT_NE(living, nullptr);
        EXPECT_EQ(living->znType, ztLivingKitchen);
        EXPECT_FLOAT_EQ(living->znVolume, 288);

        QTest::mouseClick(list.btnNew, Qt::LeftButton);
        ASSERT_EQ(Variation().Zones->GetCount(), 2);
        TypeText(detail.edtName, QStringLiteral("Roof Space"));
        Choose(detail.cmbType, QStringLiteral("Roof Space"));
        QTest::mouseClick(detail.btnApply, Qt::LeftButton);
        TZone* roofSpace = ZoneNamed("Roof Space");
        ASSERT_NE(roofSpace, nullptr);
        ASSERT_EQ(roofSpace->znType, ztRoofspace);
        ASSERT_TRUE(detail.btnSimpleRoof->isVisible());
        dialogs.runner.answers.push_back([](QDialog& d) {
            auto& dialog = static_cast<TfrmSimpleRoofDlg&>(d);
            // The roof runs along the footprint's width, across its length.
            EXPECT_EQ(dialog.GetLength(), 10.0f);
            EXPECT_EQ(dialog.GetWidth(), 12.0f);
            dialog.frame->rbGable->click();
            dialog.btnOk->click();
        });
        QTest::mouseClick(detail.btnSimpleRoof, Qt::LeftButton);
        ASSERT_TRUE(dialogs.runner.answers.empty());
        QTest::mouseClick(detail.btnApply, Qt::LeftButton);
        EXPECT_EQ(roofSpace->Roofs->GetCount(), 2) << "a gable roof has two planes";
        EXPECT_EQ(roofSpace->ExternalWalls->GetCount(), 2) << "and two gable walls";
        EXPECT_GT(roofSpace->znVolume, 0);
    }

    // Living's four walls, the north one under the eaves, with a window in it.
    {
        auto& walls = dynamic_cast<TfrmElmExternalWallsContent&>(
            ShowElements(QStringLiteral("Living"), QStringLiteral("External Wall")));
        const struct {
            const char* name;
            const char* length;
            const char* azimuth;
        } sides[] = {{"Living N", "12000", "0"}, {"Living E", "10000", "90"}, {"Living S", "12000", "180"}, {"Living W", "10000", "270"}};
        TZone& living = *ZoneNamed("Living");
        for (const auto& side : sides) {
            const int before = living.ExternalWalls->GetCount();
            QTest::mouseClick(walls.frmWalls->btnNew, Qt::LeftButton);
            ASSERT_EQ(living.ExternalWalls->GetCount(), before + 1) << side.name;
            ClickElementRow(*walls.frmWalls, before + 1);
            TfrmElmExternalWall& detail = *walls.frmWall;
            zortest::ChooseEntry(detail.cmbConstruction, QString::fromStdString(wallConstruction));
            zortest::TypeInto(detail.spnLength, QString::fromLatin1(side.length));
            zortest::TypeInto(detail.spnHeight, QStringLiteral("2400"));
            zortest::TypeInto(detail.spnAzimuth, QString::fromLatin1(side.azimuth));
            if (before == 0) zortest::ChooseEntry(detail.cmbFixedShade, QStringLiteral("Eaves 450"));
            QTest::mouseClick(detail.btnApply, Qt::LeftButton);
            const TElmExternalWall& wall = *living.ExternalWalls->GetItem(before);
            EXPECT_FLOAT_EQ(wall.elLength, std::stof(side.length) / 1000) << side.name;
            EXPECT_EQ(wall.GetexAzimuth(), std::stoi(side.azimuth)) << side.name;
        }
        EXPECT_TRUE(Messages().empty()) << Messages().front();

        ClickElementRow(*walls.frmWalls, 1);
        auto* openings = walls.findChild<TfrmElmWindowsDoorsContent*>();
        ASSERT_NE(openings, nullptr);
        TElmExternalWall& north = *living.ExternalWalls->GetItem(0);
        QTest::mouseClick(openings->frmWindows->btnNew, Qt::LeftButton);
        ASSERT_EQ(north.Windows->GetCount(), 1);
        // Its construction, name and size through the openings' edit dialog.
        QTest::mouseClick(openings->frmWindows->grdMaster()->viewport(), Qt::LeftButton, {},
                          openings->frmWindows->grdMaster()->CellCentreInViewport(0, 1));
        dialogs.runner.answers.push_back([](QDialog& shown) {
            auto& dialog = dynamic_cast<TfrmElmWindowDlg&>(shown);
            auto& detail = dynamic_cast<TfrmElmWindow&>(*dialog.DetailFrame());
            detail.edtName->setText(QStringLiteral("Living N window"));
            zortest::ChooseEntry(detail.cmbConstruction, QStringLiteral("Single clear 3mm aluminium frame"));
            zortest::TypeInto(detail.spnHeight, QStringLiteral("1200"));
            zortest::TypeInto(detail.spnLength, QStringLiteral("1800"));
            QTest::mouseClick(dialog.btnOk, Qt::LeftButton);
        });
        QTest::mouseClick(openings->frmWindows->btnEdit, Qt::LeftButton);
        ASSERT_TRUE(dialogs.runner.answers.empty());
        const TElmWindow& window = *static_cast<TElmWindow*>(north.Windows->GetItem(0));
        EXPECT_EQ(window.boName, "Living N window");
        EXPECT_FLOAT_EQ(window.elHeight, 1.2f);
        const TConstruction* glazing = Variation().WindowConstructions()->getByBoCode(window.elConstruction, false);
        ASSERT_NE(glazing, nullptr);
        EXPECT_EQ(glazing->boName, "Single clear 3mm aluminium frame");
    }

    // A floor on the ground and a ceiling to the roof space.
    {
        auto& floors = dynamic_cast<TfrmElmFloorsContent&>(ShowElements(QStringLiteral("Living"), QStringLiteral("Floor")));
        QTest::mouseClick(floors.list->btnNew, Qt::LeftButton);
        ClickElementRow(*floors.list, 1);
        zortest::ChooseEntry(floors.detail->cmbConstruction, QString::fromStdString(floorConstruction));
        zortest::ChooseEntry(floors.detail->cmbAdjacentZoneBelow, QStringLiteral("Ground"));
        zortest::TypeInto(floors.detail->spnArea, QStringLiteral("120"));
        QTest::mouseClick(floors.detail->btnApply, Qt::LeftButton);

        auto& ceilings = dynamic_cast<TfrmElmCeilingsContent&>(ShowElements(QStringLiteral("Living"), QStringLiteral("Ceiling")));
        QTest::mouseClick(ceilings.list->btnNew, Qt::LeftButton);
        ClickElementRow(*ceilings.list, 1);
        zortest::ChooseEntry(ceilings.detail->cmbConstruction, QString::fromStdString(ceilingConstruction));
        zortest::ChooseEntry(ceilings.detail->cmbAdjacentZoneAbove, QStringLiteral("Roof Space"));
        zortest::TypeInto(ceilings.detail->spnArea, QStringLiteral("120"));
        QTest::mouseClick(ceilings.detail->btnApply, Qt::LeftButton);
        ASSERT_EQ(Variation().FloorCeilings->GetCount(), 2);
        for (const std::string& m : Messages()) ADD_FAILURE() << m;
    }

    EXPECT_EQ(ZoneNamed("Living")->ExternalWalls->GetItem(0)->exFixedShade, Variation().Shadings->GetItem(0)->boCode);

    // Saved under a new name, closed, opened again: everything built is there.
    const std::string path = Projects() + "Built House.PRO";
    files.answers.push_back(path);
    Main().mnuSaveProjectClick(Main().mnuSaveProject);
    for (const std::string& m : Messages()) ADD_FAILURE() << m;
    ASSERT_EQ(CurrentProject->FileName, path);
    EXPECT_FALSE(Program().DataChanged);
    Main().mnuCloseProjectClick(Main().mnuCloseProject);
    ASSERT_EQ(CurrentProject, nullptr);
    Open(path);
    EXPECT_EQ(CurrentProject->prClientPostcode, 2000);
    EXPECT_EQ(CurrentProject->prClimateZone, 1);
    EXPECT_EQ(Variation().ExternalWallConstructions()->GetCount(), 1);
    EXPECT_EQ(Variation().FloorCeilingConstructions()->GetCount(), 2);
    EXPECT_EQ(Variation().RoofConstructions()->GetCount(), 1);
    EXPECT_EQ(Variation().WindowConstructions()->GetCount(), 1);
    ASSERT_EQ(Variation().Zones->GetCount(), 2);
    TZone* living = ZoneNamed("Living");
    TZone* roofSpace = ZoneNamed("Roof Space");
    ASSERT_TRUE(living && roofSpace);
    ASSERT_EQ(living->ExternalWalls->GetCount(), 4);
    EXPECT_EQ(living->ExternalWalls->GetItem(0)->Windows->GetCount(), 1);
    EXPECT_EQ(living->ExternalWalls->GetItem(0)->exFixedShade, Variation().Shadings->GetItem(0)->boCode);
    EXPECT_EQ(roofSpace->Roofs->GetCount(), 2);
    EXPECT_EQ(roofSpace->ExternalWalls->GetCount(), 2);
    EXPECT_EQ(Variation().FloorCeilings->GetCount(), 2);
    EXPECT_FLOAT_EQ(Variation().Ventilation->veFootprintWidth, 10);

    // Check Data finds nothing missing, and its deck holds a card for each zone and element.
    Main().mnuCheckDataClick(Main().mnuCheckData);
    for (const std::string& e : Program().DataCheckMessages) ADD_FAILURE() << e;

    // Two zones of the house on the deck, with the cards of what was built in them; the roof
    // planes go to the zone under the roof the deck adds, the floor and the ceiling to the zones
    // the deck adds on their other sides.
    const int livingCard = DeckZone("Living");
    const int roofSpaceCard = DeckZone("Roof Space");
    ASSERT_GT(livingCard, 0);
    ASSERT_GT(roofSpaceCard, 0);
    const std::map<std::pair<int, std::string>, int> cards = DeckElementCards();
    const auto count = [&](int zone, const std::string& heading) {
        const auto at = cards.find({zone, heading});
        return at == cards.end() ? 0 : at->second;
    };
    EXPECT_EQ(count(livingCard, "Walls"), 4);
    EXPECT_EQ(count(livingCard, "Windows"), 1);
    EXPECT_EQ(count(livingCard, "Floors, Ceilings, Partitions"), 2);
    EXPECT_EQ(count(roofSpaceCard, "Walls"), 2);
    EXPECT_EQ(count(roofSpaceCard, "Windows"), 0);
    int roofCards = 0;
    for (const auto& [key, n] : cards)
        if (key.second == "Roofs") roofCards += n;
    EXPECT_EQ(roofCards, 2);
    EXPECT_EQ(DeckConstructions("EXTERNAL WALL"), 1);
    EXPECT_EQ(DeckConstructions("WINDOW"), 1);
    EXPECT_EQ(DeckConstructions("ROOF"), 1);
    // The north wall and its window carry the eaves scheme.
    const std::string deck = zortest::ReadText(Folder() + "scratch");
    EXPECT_NE(deck.find("\n 1 20  1  0.45  0.00"), std::string::npos);
}
