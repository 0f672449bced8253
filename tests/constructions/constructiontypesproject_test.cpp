// The two-sided and glazed contents in the whole program on the example house: the ceiling batts
// made thicker in the floor/ceiling grid, saved, reopened and on Check Data's deck; a glazed
// fraction typed as 0 left unwritten through the save.
#include "constructions/glazedconstruction.h"
#include "constructions/glazedcontents.h"
#include "constructions/glazedconstructions.h"
#include "constructionstab.h"

using namespace zor;

namespace {

// The same text finds the construction by name, its row in the list and its name card on the deck,
// so the three lookups must agree on the spelling.
constexpr const char* Ceiling = "Plasterboard ceiling R3.5 batts";

class ConstructionTypesProject : public zortest::ConstructionsTab {
protected:
    // Looks the ceiling up afresh in the current project. A pointer got from here must not be used
    // after the project is closed.
    TConstruction* CeilingConstruction() {
        return CurrentProject->Current()->FloorCeilingConstructions()->getByBoName(Ceiling, false);
    }
    // Searches from row 1, since row 0 is the heading. A missing name gives -1, which the caller's
    // check for a row above 0 catches.
    int RowOf(const std::string& name) {
        for (int row = 1; row < Rows().RowCount(); ++row)
            if (Rows().Cells(TfrmConstructions::colDescription, row) == name) return row;
        return -1;
    }
    // The name card of the ceiling and the layer card after it.
    std::string CeilingCards() {
        // Check Data writes the deck to the file scratch, so it has to run before each read, or
        // the text would show an earlier state.
        Main().mnuCheckDataClick(Main().mnuCheckData);
        const std::string deck = zortest::ReadText(Folder() + "scratch");
        const std::size_t at = deck.find(std::string("CEILING:") + Ceiling);
        if (at == std::string::npos) return {};
        // The inner find stops at the end of the name card and the outer one at the end of the
        // next card, so the text returned spans two lines without the last line break.
        const std::size_t end = deck.find('\n', deck.find('\n', at) + 1);
        return deck.substr(at, end - at);
    }
};

}  // namespace

TEST_F(ConstructionTypesProject, ThickerCeilingBattsAreSavedAndOnTheDeck) {
    Open(Example());
    const std::string before = CeilingCards();
    ASSERT_FALSE(before.empty());
    // Material and thickness stand side by side, the thickness right-justified: 60 leaves two
    // blanks after 227, and 100 leaves one.
    ASSERT_NE(before.find("227  60"), std::string::npos) << before;
    ShowTab();
    ChooseType(QStringLiteral("Floor/Ceiling"));
    const int row = RowOf(Ceiling);
    ASSERT_GT(row, 0);
    ClickRow(row);
    TConstruction* ceiling = CeilingConstruction();
    ASSERT_TRUE(ceiling);
    ASSERT_EQ(ceiling->LayerMaterial(1), 227);
    ASSERT_EQ(ceiling->LayerThickness(1), 60);
    TypeThickness(1, "100");
    ASSERT_TRUE(Host().btnApply->isEnabled());
    // The pointer was taken before the edit, so the next check shows that Apply changes the
    // project's own construction and not a copy.
    Host().btnApply->click();
    EXPECT_EQ(ceiling->LayerThickness(1), 100);

    Main().mnuSaveProjectClick(Main().mnuSaveProject);
    Main().mnuCloseProjectClick(Main().mnuCloseProject);
    ASSERT_EQ(CurrentProject, nullptr);
    Open(Example());
    // The earlier pointer belonged to the closed project, so the ceiling is fetched again from the
    // reopened one.
    ceiling = CeilingConstruction();
    ASSERT_TRUE(ceiling);
    EXPECT_EQ(ceiling->LayerThickness(1), 100);
    // A thickness is held both in the construction and in its layer object, and both must come
    // back from the file.
    EXPECT_EQ(ceiling->Layer(1)->clThickness, 100);
    const std::string after = CeilingCards();
    EXPECT_NE(after.find("227 100"), std::string::npos) << after;
    EXPECT_EQ(after.find("227  60"), std::string::npos) << after;
}

TEST_F(ConstructionTypesProject, AGlazedFractionTypedAsZeroIsNotWritten) {
    Open(Example());
    TCnsGlazeds& skylights = *CurrentProject->Current()->SkylightConstructions();
    // The test needs a skylight with a fraction other than 0, otherwise a rejected 0 could not be
    // told from a stored one. An empty list gets one with 20.
    if (skylights.GetCount() == 0) {
        auto sky = TCnsGlazed::make(&skylights, true);
        sky->boName = "Dome skylight";
        sky->gcWinFrameFract = 20;
        skylights.AddConstruction(std::move(sky));
    }
    TCnsGlazed& sky = *skylights.GetGlazed(0);
    const int fraction = sky.gcWinFrameFract;
    ASSERT_NE(fraction, 0);
    ShowTab();
    ChooseType(QStringLiteral("Skylight"));
    auto& content = dynamic_cast<TfrmCnsGlazedContent&>(*Page().CurrentContent());
    TSpinField* field = content.DetailFrame()->spnFraction;
    Type(field, QStringLiteral("0"));
    // Leaves the page with the 0 still pending and Apply not clicked. The tab change must go
    // through, yet the stored fraction must stay as it was.
    ClickTab(dpZones);
    EXPECT_EQ(ActivePage(), dpZones);
    EXPECT_EQ(sky.gcWinFrameFract, fraction);
    Main().mnuSaveProjectClick(Main().mnuSaveProject);
    Main().mnuCloseProjectClick(Main().mnuCloseProject);
    Open(Example());
    // Goes through CurrentProject again because the references above belonged to the project that
    // was closed.
    EXPECT_EQ(CurrentProject->Current()->SkylightConstructions()->GetGlazed(0)->gcWinFrameFract, fraction);
}
