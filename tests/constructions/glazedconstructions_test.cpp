// The window, roof-window and skylight constructions on the Constructions tab: the glazed detail
// (empty list, merged frame colours, fractions never written as 0, frame-bound skylights, a chosen
// skylight frame, Enter, the row left), the read-only layer list (several selected, three layers
// written back, the side labels, a construction without layers), the one window content serving
// Window and Roof Window, the rating mode and leaving the tab.
#include "constructions/glazedconstruction.h"
#include "constructions/glazedconstructions.h"
#include "constructions/glazedcontents.h"
#include "constructions/glazedlayerlist.h"
#include "constructions/material.h"
#include "constructionstab.h"
#include "reference/referencetables.h"

using namespace zor;

namespace {

// Material indices for the three layers AddGlazed builds. The layer order is WindowFilm, Glazing,
// InsideFilm, so the numbers do not run in sequence. The three-layer test looks each index up in
// the material library by number and expects the same three back after a save.
constexpr int Glazing = 901, WindowFilm = 907, InsideFilm = 903;

class GlazedConstructions : public zortest::ConstructionsTab {
protected:
    // Asks the page for its current content on each call, so the accessors below follow whichever
    // type is shown. With a type that has no glazed content the cast gives null and the throw ends
    // the test there, before a null is dereferenced.
    TfrmCnsGlazedContent& Glazed() {
        auto* content = dynamic_cast<TfrmCnsGlazedContent*>(Page().CurrentContent());
        if (!content) throw std::runtime_error("no glazed content shown");
        return *content;
    }
    TfrmCnsGlazeds& GList() { return *Glazed().ListFrame(); }
    TfrmCnsGlazed& GDetail() { return *Glazed().DetailFrame(); }
    TFrmConstructionLayers& GLayers() { return *Glazed().LayerList(); }
    TfrmConstructionDetail& GHost() { return *Glazed().DetailHost(); }
    // Row 0 of this grid is the heading, so the first construction of the list is row 1.
    SortGridCore& GRows() { return GList().grdMaster->Core(); }
    TCnsGlazeds& Windows() { return *DV().WindowConstructions(); }
    TCnsGlazeds& Skylights() { return *DV().SkylightConstructions(); }
    TCnsGlazeds& RoofWindows() { return *DV().RoofWindowConstructions(); }

    // The box house with its glazed lists emptied, on the tab with that type shown.
    void EmptyType(const char* type) {
        // All three lists are emptied while the Zones tab is in front, and the Constructions tab
        // is shown only afterwards, so it starts from empty lists. Row numbers in the tests then
        // count just the constructions a test adds itself.
        OpenBox();
        ClickTab(dpZones);
        Windows().Clear();
        Skylights().Clear();
        RoofWindows().Clear();
        ShowTab();
        ChooseType(QString::fromLatin1(type));
    }
    // Fills a construction with known values that the tests later compare against: absorptance 40,
    // frame fraction 20, U-value 4.80. It changes only the list and tells no widget, so a test
    // must reload the content, by setupMisc and load or by showing the tab again, before it clicks
    // a row.
    static TCnsGlazed& AddGlazed(TConstructions& list, const std::string& name, int colour = 1) {
        auto c = TCnsGlazed::make(&list, true);
        c->boName = name;
        // The code is at most the first 11 characters of the name: "KEEP-000001 window" gives
        // "KEEP-000001", while a shorter name such as "Window A" is taken whole.
        c->gcSystemCode = name.substr(0, 11);
        c->coNumLayers = 3;
        const int materials[] = {WindowFilm, Glazing, InsideFilm};
        for (int i = 1; i <= 3; ++i) {
            // Layers count from 1 and the array from 0, hence the i - 1.
            c->LayerMaterial(i) = materials[i - 1];
            // Only the middle layer, the glazing, has a thickness; the films on either side stay
            // at 0.
            c->LayerThickness(i) = i == 2 ? 4 : 0;
        }
        c->gcFrameColour = colour;
        c->gcFrameAbsorptance = 40;
        c->gcWinFrameFract = 20;
        c->gcFrameID = 0;
        c->gcSystemUValue = 4.8f;
        c->gcSystemSHGC = 0.62f;
        // Ownership moves to the list here, so the returned reference lasts only as long as the
        // list keeps the construction.
        return static_cast<TCnsGlazed&>(*list.AddConstruction(std::move(c)));
    }
    // With Qt::ControlModifier the click adds the row to the selection, which is how the tests
    // select two constructions; without it the row is selected alone.
    void ClickGlazedRow(int row, Qt::KeyboardModifiers keys = {}) {
        TSortGrid* grid = GList().grdMaster;
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, keys,
                          grid->CellCentreInViewport(TfrmConstructions::colDescription, row));
    }
    static QString FrameColourName(int index) {
        return QString::fromStdString(Reference().FrameColours->At(index).name);
    }
};

}  // namespace

TEST_F(GlazedConstructions, AnEmptyListDisablesTheFrameEditors) {
    EmptyType("Window");
    EXPECT_FALSE(GList().btnNew->isEnabled()) << "glazed constructions come from the library manager";
    EXPECT_FALSE(GList().btnDuplicate->isEnabled());
    EXPECT_FALSE(GDetail().cmbFrameColour->isEnabled());
    EXPECT_FALSE(GDetail().spnSolarAbsorptance->isEnabled());
    // With no construction to show, the editors fall back to fixed defaults, here "Not Specified"
    // and 50, instead of keeping values from an earlier selection.
    EXPECT_EQ(GDetail().cmbFrameColour->currentText(), QStringLiteral("Not Specified"));
    EXPECT_EQ(GDetail().spnSolarAbsorptance->Text(), QStringLiteral("50"));
    EXPECT_EQ(GDetail().edtNumSystemUValue->text(), QStringLiteral("0.00"));
    EXPECT_EQ(GDetail().edtNumSHGC->text(), QStringLiteral("0.00"));
    EXPECT_TRUE(GDetail().pnlFrameDataType->isHidden());

    // Window and skylight differ in the panels they hide: a window hides the frame type panel, a
    // skylight the colour and system data panels.
    ChooseType(QStringLiteral("Skylight"));
    EXPECT_FALSE(GDetail().cmbType->isEnabled());
    EXPECT_EQ(GDetail().cmbType->currentIndex(), -1);
    EXPECT_FALSE(GDetail().spnFraction->isEnabled());
    EXPECT_EQ(GDetail().spnFraction->Text(), QStringLiteral("0"));
    EXPECT_TRUE(GDetail().pnlFrameDataColour->isHidden());
    EXPECT_TRUE(GDetail().pnlSystemData->isHidden());
}

TEST_F(GlazedConstructions, DifferingFrameColoursAreKeptAndAChosenOneIsWrittenToBoth) {
    EmptyType("Window");
    TCnsGlazed& a = AddGlazed(Windows(), "Single clear A", 1);
    TCnsGlazed& b = AddGlazed(Windows(), "Single clear B", 5);
    // The two windows were added behind the widgets, so the content has to be loaded again before
    // rows 1 and 2 exist to be clicked.
    Glazed().setupMisc();
    Glazed().load();
    ClickGlazedRow(1);
    ClickGlazedRow(2, Qt::ControlModifier);
    // The colours 1 and 5 differ, so the box shows no entry, while the absorptance is 40 in both
    // and is shown as it is.
    EXPECT_EQ(GDetail().cmbFrameColour->currentIndex(), -1);
    EXPECT_EQ(GDetail().spnSolarAbsorptance->Text(), QStringLiteral("40"));
    EXPECT_EQ(GDetail().edtNumSystemUValue->text(), QStringLiteral("4.80"));
    // Only the absorptance is edited. Apply must write 45 to both windows yet leave the blank
    // colour box out, otherwise the -1 would replace the colours 1 and 5.
    Type(GDetail().spnSolarAbsorptance, QStringLiteral("45"));
    GHost().btnApply->click();
    EXPECT_EQ(a.gcFrameColour, 1);
    EXPECT_EQ(b.gcFrameColour, 5);
    EXPECT_EQ(a.gcFrameAbsorptance, 45);
    EXPECT_EQ(b.gcFrameAbsorptance, 45);

    Choose(GDetail().cmbFrameColour, FrameColourName(3));
    // The colour table carries an absorptance with each entry. Choosing a colour puts that number
    // in the editor at once, in place of the 45 typed before, and Apply then writes both values to
    // both windows.
    const int absorptance = static_cast<int>(Reference().FrameColours->At(3).object);
    EXPECT_EQ(GDetail().spnSolarAbsorptance->Value(), absorptance);
    GHost().btnApply->click();
    EXPECT_EQ(a.gcFrameColour, 3);
    EXPECT_EQ(b.gcFrameColour, 3);
    EXPECT_EQ(a.gcFrameAbsorptance, absorptance);
    EXPECT_FLOAT_EQ(a.gcWinFrameUValue, 0) << "a window's frame U-value is never written here";
}

TEST_F(GlazedConstructions, AFractionOfZeroOrBlankIsNotWritten) {
    EmptyType("Skylight");
    TCnsGlazed& sky = AddGlazed(Skylights(), "Dome skylight");
    Glazed().setupMisc();
    Glazed().load();
    ClickGlazedRow(1);
    EXPECT_EQ(GDetail().spnFraction->Text(), QStringLiteral("20"));
    // Zero and blank are both refused without touching the construction, which keeps the 20 it got
    // from AddGlazed.
    for (const QString& typed : {QStringLiteral("0"), QString()}) {
        Type(GDetail().spnFraction, typed);
        GHost().btnApply->click();
        EXPECT_EQ(sky.gcWinFrameFract, 20) << typed.toStdString();
    }
    // A usable value still goes through, which shows that the 20 above was kept because of what
    // was typed and not because Apply had no effect.
    Type(GDetail().spnFraction, QStringLiteral("15"));
    GHost().btnApply->click();
    EXPECT_EQ(sky.gcWinFrameFract, 15);
}

TEST_F(GlazedConstructions, AFrameBoundSkylightShowsCustomAndKeepsItsFrameId) {
    EmptyType("Skylight");
    TCnsGlazed& bound = AddGlazed(Skylights(), "Tubular skylight");
    // The binding and the id of -1 are set before the load, since the detail decides between
    // "Custom" and the ordinary frame types when it loads the row.
    bound.gcFrameBound = true;
    bound.gcFrameID = -1;
    AddGlazed(Skylights(), "Plain skylight");
    Glazed().setupMisc();
    Glazed().load();
    ClickGlazedRow(1);
    EXPECT_EQ(GDetail().cmbType->currentText(), QStringLiteral("Custom"));
    EXPECT_FALSE(GDetail().cmbType->isEnabled());
    EXPECT_FALSE(GDetail().spnFraction->isEnabled());
    // Neither the attempted edit nor Apply may replace the -1 with a position in the type box.
    Type(GDetail().spnFraction, QStringLiteral("30"));
    GHost().btnApply->click();
    EXPECT_EQ(bound.gcFrameID, -1);

    // A construction that is not frame-bound, loaded first, takes "Custom" away.
    ClickGlazedRow(2);
    EXPECT_EQ(GDetail().cmbType->findText(QStringLiteral("Custom")), -1);
    EXPECT_TRUE(GDetail().cmbType->isEnabled());
}

TEST_F(GlazedConstructions, AChosenSkylightFrameWritesItsFractionAndUValue) {
    EmptyType("Skylight");
    TCnsGlazed& sky = AddGlazed(Skylights(), "Dome skylight");
    Glazed().setupMisc();
    Glazed().load();
    ClickGlazedRow(1);
    // The position of an entry in the type box is also the frame id stored in the construction, so
    // this index is the expected gcFrameID further down.
    const int timber = GDetail().cmbType->findText(QStringLiteral("Timber"));
    ASSERT_GE(timber, 0);
    Choose(GDetail().cmbType, QStringLiteral("Timber"));
    // The chosen frame brings its own fraction, so the editor goes from 20 to 10 before Apply; the
    // construction receives the id, the fraction and the U-value of 2.4 when Apply is clicked.
    EXPECT_EQ(GDetail().spnFraction->Text(), QStringLiteral("10"));
    EXPECT_TRUE(GHost().btnApply->isEnabled());
    GHost().btnApply->click();
    EXPECT_EQ(sky.gcFrameID, timber);
    EXPECT_EQ(sky.gcWinFrameFract, 10);
    EXPECT_FLOAT_EQ(sky.gcWinFrameUValue, 2.4f);
}

TEST_F(GlazedConstructions, WindowAndRoofWindowShareOneContentBoundToTheTypeShown) {
    EmptyType("Window");
    AddGlazed(Windows(), "Window system");
    AddGlazed(RoofWindows(), "Roof window system");
    // Kept to compare by address: switching between the two types must reuse this same content and
    // only bind it to the other list.
    TfrmConstructionsContent* windows = Page().CurrentContent();
    ShowTab();
    ChooseType(QStringLiteral("Roof Window"));
    EXPECT_EQ(Page().CurrentContent(), windows);
    EXPECT_EQ(GList().ConstructionList(), &RoofWindows());
    EXPECT_EQ(GRows().Cells(TfrmConstructions::colDescription, 1), "Roof window system");
    // Counted before switching back, to show that binding the content again does not add the frame
    // colours to the box a second time.
    const int frames = GDetail().cmbFrameColour->count();
    // Cleared so that requests 0 and 1 are the two Help clicks of this test. The shared content
    // must still ask for a different topic by type: 1670 for Roof Window, 1690 for Window.
    help.requests.clear();
    GHost().btnHelp->click();
    ChooseType(QStringLiteral("Window"));
    EXPECT_EQ(Page().CurrentContent(), windows);
    EXPECT_EQ(GList().ConstructionList(), &Windows());
    EXPECT_EQ(GRows().Cells(TfrmConstructions::colDescription, 1), "Window system");
    EXPECT_EQ(GDetail().cmbFrameColour->count(), frames);
    GHost().btnHelp->click();
    ASSERT_EQ(help.requests.size(), 2u);
    EXPECT_EQ(help.requests[0].Context, 1670);
    EXPECT_EQ(help.requests[1].Context, 1690);
}

TEST_F(GlazedConstructions, EnterAppliesAndARowChangeWritesThePendingEdit) {
    EmptyType("Window");
    TCnsGlazed& a = AddGlazed(Windows(), "Window A");
    TCnsGlazed& b = AddGlazed(Windows(), "Window B");
    Glazed().setupMisc();
    Glazed().load();
    ClickGlazedRow(1);
    Type(GDetail().spnSolarAbsorptance, QStringLiteral("65"));
    QTest::keyClick(GDetail().spnSolarAbsorptance, Qt::Key_Return);
    EXPECT_EQ(a.gcFrameAbsorptance, 65);
    // A disabled Apply means that no edit is pending after Enter has written the 65.
    EXPECT_FALSE(GHost().btnApply->isEnabled());

    ClickGlazedRow(2);
    Type(GDetail().spnSolarAbsorptance, QStringLiteral("75"));
    // Leaving row 2 must write the pending 75 to the construction being left, b, before the detail
    // loads a. Written after the switch, it would overwrite the 65 of a.
    ClickGlazedRow(1);
    EXPECT_EQ(b.gcFrameAbsorptance, 75) << "written without Apply";
    EXPECT_EQ(a.gcFrameAbsorptance, 65);
    EXPECT_EQ(GDetail().spnSolarAbsorptance->Text(), QStringLiteral("65"));
}

TEST_F(GlazedConstructions, SeveralSelectedShowMultiSelectedAndAnEmptyDisabledGrid) {
    EmptyType("Window");
    AddGlazed(Windows(), "Window A");
    AddGlazed(Windows(), "Window B");
    Glazed().setupMisc();
    Glazed().load();
    ClickGlazedRow(1);
    ClickGlazedRow(2, Qt::ControlModifier);
    EXPECT_EQ(GLayers().edtDescription->text(), QStringLiteral("(Multi-selected)"));
    EXPECT_FALSE(GLayers().edtDescription->isEnabled());
    EXPECT_FALSE(GLayers().sgConstructionLayers->isEnabled());
    SortGridCore& g = GLayers().sgConstructionLayers->Core();
    // The heading and one blank row: the grid keeps a row even when it has no layers to show.
    EXPECT_EQ(g.RowCount(), 2);
    for (int col = 0; col < TFrmConstructionLayers::ColumnCount; ++col) EXPECT_EQ(g.Cells(col, 1), "");
}

TEST_F(GlazedConstructions, ThreeLayersAreShownReadOnlyAndWrittenBackUnchanged) {
    for (const char* type : {"Window", "Skylight", "Roof Window"}) {
        SCOPED_TRACE(type);
        EmptyType(type);
        // The list is taken from the list frame, so the construction lands in the list of
        // whichever type this pass shows.
        TCnsGlazed& window = AddGlazed(*dynamic_cast<TCnsGlazeds*>(GList().ConstructionList()), "Three layers");
        Glazed().setupMisc();
    Glazed().load();
        ClickGlazedRow(1);
        SortGridCore& g = GLayers().sgConstructionLayers->Core();
        // The heading and the three layers.
        ASSERT_EQ(g.RowCount(), 4);
        for (int row = 1; row <= 3; ++row) {
            EXPECT_EQ(g.Cells(TFrmConstructionLayers::colLayer, row), std::to_string(row));
            EXPECT_EQ(g.Cells(TFrmConstructionLayers::colMaterial, row),
                      MaterialLibrary()->getByMtIndex(window.LayerMaterial(row))->boName);
        }
        EXPECT_EQ(g.Cells(TFrmConstructionLayers::colThick, 2), "4");
        EXPECT_EQ(GLayers().lblUpper->text(), QStringLiteral("External"));
        EXPECT_EQ(GLayers().lblLower->text(), QStringLiteral("Internal"));
        EXPECT_TRUE(GLayers().edtDescription->isReadOnly());
        for (QPushButton* b : {GLayers().btnInsertAbove, GLayers().btnInsertBelow, GLayers().btnDelete})
            EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();

        // Apply as leaving the tab runs it, with nothing edited.
        window.SetcoAreaInUse(7.5f);
        // Runs with no edit pending. The 7.5 was set on the construction and not in the grid, so
        // the "7.50" checked below shows that the row is refreshed even then, while the layers and
        // the name stay as they were.
        GHost().ApplyPending();
        EXPECT_EQ(window.coNumLayers, 3);
        EXPECT_EQ(window.LayerMaterial(1), WindowFilm);
        EXPECT_EQ(window.LayerMaterial(2), Glazing);
        EXPECT_EQ(window.LayerThickness(2), 4);
        EXPECT_EQ(window.LayerMaterial(3), InsideFilm);
        EXPECT_EQ(window.boName, "Three layers");
        EXPECT_EQ(GRows().Cells(TfrmConstructions::colAreaInUse, 1), "7.50") << "the row is refreshed";
        // The No has to be queued before the close, so that it is ready when closing asks its
        // question. The next pass opens the box house again through EmptyType.
        Answer({mrNo});
        Main().mnuCloseProjectClick(Main().mnuCloseProject);
    }
}

// A construction without layers shows one empty row; that row is no layer, so saving it (which
// leaving the tab does) writes nothing and reports nothing.
TEST_F(GlazedConstructions, AConstructionWithoutLayersSavesAndTheTabCanBeLeft) {
    EmptyType("Window");
    TCnsGlazed& empty = AddGlazed(Windows(), "No layers");
    // AddGlazed gives three layers, so the count and the layers themselves are all set back to
    // zero before the load.
    empty.coNumLayers = 0;
    for (int i = 1; i <= 3; ++i) empty.LayerMaterial(i) = empty.LayerThickness(i) = 0;
    Glazed().setupMisc();
    Glazed().load();
    ClickGlazedRow(1);
    SortGridCore& g = GLayers().sgConstructionLayers->Core();
    EXPECT_EQ(g.RowCount(), 2);
    // Messages from the steps before are dropped, so that any found below come from Apply or from
    // leaving the tab.
    recording.ui.messages.clear();
    GHost().btnApply->click();
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    EXPECT_EQ(empty.coNumLayers, 0);
    EXPECT_EQ(empty.LayerMaterial(1), 0);

    // This edit is left pending on purpose: changing the tab must save it, and the 55 below proves
    // that the save ran and did not stop at the empty layer row.
    Type(GDetail().spnSolarAbsorptance, QStringLiteral("55"));
    ClickTab(dpZones);
    EXPECT_EQ(ActivePage(), dpZones) << "leaving the tab with a glazed type succeeds";
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(empty.gcFrameAbsorptance, 55);
}

TEST_F(GlazedConstructions, EnterInTheLayerListApplies) {
    EmptyType("Skylight");
    TCnsGlazed& sky = AddGlazed(Skylights(), "Dome skylight");
    Glazed().setupMisc();
    Glazed().load();
    ClickGlazedRow(1);
    Type(GDetail().spnFraction, QStringLiteral("12"));
    ASSERT_TRUE(GHost().btnApply->isEnabled());
    // Enter is tried from both widgets of the layer list. The grid and the read-only description
    // edit nothing themselves, yet each must pass the key on to Apply, which writes the fraction
    // pending in the detail.
    GLayers().sgConstructionLayers->setFocus();
    QTest::keyClick(GLayers().sgConstructionLayers, Qt::Key_Return);
    EXPECT_EQ(sky.gcWinFrameFract, 12);
    EXPECT_FALSE(GHost().btnApply->isEnabled());

    Type(GDetail().spnFraction, QStringLiteral("14"));
    QTest::keyClick(GLayers().edtDescription, Qt::Key_Return);
    EXPECT_EQ(sky.gcWinFrameFract, 14);
}

TEST_F(GlazedConstructions, EnterInAnOpaqueLayerGridApplies) {
    // This test uses the accessors of the base class, List, Layers and Host, because Glazed and
    // the helpers built on it throw when a Floor/Ceiling type is shown.
    OpenBox();
    ShowTab();
    ChooseType(QStringLiteral("Floor/Ceiling"));
    TConstructions& floors = *DV().FloorCeilingConstructions();
    if (floors.GetCount() == 0) List().btnNew->click();
    ClickRow(1);
    const int before = floors.GetConstruction(0)->LayerThickness(1);
    // Adding 5 to the stored thickness makes sure the typed value differs from it, so there is a
    // real change for Apply to write.
    TypeThickness(1, std::to_string(before + 5));
    ASSERT_TRUE(Host().btnApply->isEnabled());
    Layers().sgConstructionLayers->setFocus();
    QTest::keyClick(Layers().sgConstructionLayers, Qt::Key_Return);
    EXPECT_EQ(floors.GetConstruction(0)->LayerThickness(1), before + 5);
    EXPECT_FALSE(Host().btnApply->isEnabled());
}

TEST_F(GlazedConstructions, TheRatingModeChangesNothingForAGlazedType) {
    EmptyType("Window");
    TCnsGlazed& w = AddGlazed(Windows(), "Window A", 2);
    Glazed().setupMisc();
    Glazed().load();
    ClickGlazedRow(1);
    const QString colour = GDetail().cmbFrameColour->currentText();
    int loads = 0;
    // The counter replaces the handler after the row was clicked, so that first load is not
    // counted. A count of 0 then shows that switching the mode did not load the detail again.
    GList().OnLoadDetail = [&loads](TSortGrid&) { ++loads; };
    Main().mnuNonRatingModeClick(Main().mnuNonRatingMode);
    ASSERT_FALSE(DV().IsRatingMode());
    EXPECT_EQ(loads, 0);
    EXPECT_EQ(GDetail().cmbFrameColour->currentText(), colour);
    EXPECT_FALSE(GHost().btnApply->isEnabled());
    EXPECT_EQ(w.gcFrameColour, 2);
}

TEST_F(GlazedConstructions, DeletingDropsTheWarningsOfTheSystemsGone) {
    EmptyType("Window");
    AddGlazed(Windows(), "KEEP-000001 window");
    AddGlazed(Windows(), "GONE-000002 window");
    Glazed().setupMisc();
    Glazed().load();
    // Each warning holds the 11-character code of one window, so the one to drop can be told from
    // the one to keep.
    Program().DataCheckWarnings = {"Window KEEP-000001 is obsolete", "Window GONE-000002 is obsolete"};
    ClickGlazedRow(2);
    // Leaves an edit pending on the row about to be deleted. It has to go with the construction,
    // so Apply is disabled afterwards even though the edit was never written.
    Type(GDetail().spnSolarAbsorptance, QStringLiteral("45"));
    // The Yes is queued before the click, because the question is answered while the delete runs.
    Answer({mrYes});
    GList().btnDelete->click();
    ASSERT_EQ(Windows().GetCount(), 1);
    EXPECT_EQ(Program().DataCheckWarnings, std::vector<std::string>{"Window KEEP-000001 is obsolete"});
    EXPECT_FALSE(GHost().btnApply->isEnabled());
    EXPECT_EQ(GRows().Cells(TfrmConstructions::colDescription, 1), "KEEP-000001 window");
}
