// The material selector and the two bridging dialogs, driven through their widgets offscreen.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "config/globals.h"
#include "constructions/bridgingdialogs.h"
#include "constructions/material.h"
#include "constructions/materialselector.h"
#include "platform/dialogrunner.h"
#include "platform/helprouter.h"
#include "platform/userinterface.h"
#include "uifixture.h"

using namespace zor;

namespace {

// Both names empty, the default, make a material of level 0; a group alone makes level 1, and
// group and subgroup together level 2. A subgroup without a group can be made too and serves as an
// entry the tree must leave out.
void AddMaterial(TMaterials& list, int number, const std::string& name, const std::string& group = {},
                 const std::string& subgroup = {}) {
    auto m = TMaterial::make(&list, true);
    m->mtIndex = number;
    m->boName = name;
    m->mtLevel_0_Name = group;
    m->mtLevel_1_Name = subgroup;
    m->mtResistanceUp = 1;
    list.AddMaterial(std::move(m));
}

// Typed into the field as a user does.
void Type(TSpinField* field, const QString& text) {
    field->setFocus();
    // Typing goes to the line edit inside the field. The old text is selected first so that the
    // keys replace it; otherwise they would be added to what is there.
    field->findChild<QLineEdit*>()->selectAll();
    QTest::keyClicks(field->findChild<QLineEdit*>(), text);
}

// A double click as an item view receives it: the press of the first click, then the double click.
void DoubleClick(QAbstractItemView* view, const QRect& item) {
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, item.center());
}

// A user's choice in a drop-down list.
void Choose(QComboBox* list, const QString& text) {
    const int index = list->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    list->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, the signal Qt keeps for a user's choice, so it is
    // emitted by hand for slots that listen to it.
    emit list->activated(index);
}

// Sets up a small material library, a recording user interface and one bridged layer. Detail,
// Material and Select each queue a scripted answer and then run a dialog; the answer works the
// widgets from inside that run.
class ConstructionDialogsTest : public zortest::UiTest {
protected:
    ConstructionDialogsTest() {
        auto lib = TMaterials::make(nullptr);
        AddMaterial(*lib, 1, "Loose", "", "");                      // level 0, at the root
        AddMaterial(*lib, 2, "Brick", "Masonry", "Bricks");
        AddMaterial(*lib, 3, "Block", "Masonry", "Blocks");
        AddMaterial(*lib, 4, "Render", "Masonry", "");              // level 1
        AddMaterial(*lib, 5, "Surface film", "Special", "Films");   // never offered
        AddMaterial(*lib, 6, "Orphan", "", "Lost");                 // a subgroup without group
        // Insul is the beginning of Insulation, the group of the next material, so groups have to
        // be told apart by their whole names.
        AddMaterial(*lib, 7, "Board", "Insul", "Boards");
        AddMaterial(*lib, 8, "Batt", "Insulation", "Batts");
        AddMaterial(*lib, 9, "Face brick", "Masonry", "Bricks");
        AddMaterial(*lib, 799, "None", "General", "None");
        AddMaterial(*lib, 201, "Timber (Softwood)", "Timber", "Solid");
        AddMaterial(*lib, 918, "Small Air Gap - Heat Flow Horiz.", "Air Spaces", "Small Air Gaps");
        // The bridging list is kept apart from the materials and is not in alphabetical order. Its
        // air gap has the number 918 of the library entry but differs from it in upper and lower
        // case, and the dialog shows the list's spelling.
        lib->BridgingMaterials = {{"Timber (Softwood)", 201}, {"None", 799}, {"SMALL AIR GAP - Heat Flow Horiz.", 918}};
        // The library must be in place before a selector is constructed, since
        // TfrmMaterialSelector fills its tree in the constructor.
        SetMaterialLibrary(std::move(lib));
        SetUserInterface(&ui.ui);
        layer = TConstructionLayer::make(nullptr, true);
        layer->clMaterial = 8;
        layer->clThickness = 90;
        layer->clBridged = true;
    }
    // This body runs before the members are destroyed, so the global pointer is cleared while ui
    // still exists.
    ~ConstructionDialogsTest() override { SetUserInterface(nullptr); }

    std::vector<std::string> Messages() const {
        std::vector<std::string> out;
        for (const auto& m : ui.ui.messages) out.push_back(m.message);
        return out;
    }

    // Runs the detail dialog of a set with the given answer.
    int Detail(int set, const std::function<void(TfrmBridgingDetailSelector&)>& answer) {
        TfrmBridgingDetailSelector dialog;
        dialog.SetSet(set);
        dialog.SetLayer(layer.get());
        dialog.SetConstructionType(ctExternalWall);
        // The answer has to be queued before RunDialog, which returns the dialog's result. The
        // cast is valid because the dialog being run is the one built above.
        dialogs.runner.answers.push_back([&](QDialog& d) { answer(static_cast<TfrmBridgingDetailSelector&>(d)); });
        return RunDialog(dialog);
    }
    int Material(int set, const std::function<void(TfrmBridgingMaterialSelector&)>& answer) {
        TfrmBridgingMaterialSelector dialog;
        dialog.SetSet(set);
        dialog.SetLayer(layer.get());
        dialog.SetMaterials(MaterialLibrary()->BridgingMaterials);
        dialogs.runner.answers.push_back([&](QDialog& d) { answer(static_cast<TfrmBridgingMaterialSelector&>(d)); });
        return RunDialog(dialog);
    }
    // The material selector on a current material, answered by the callback.
    bool Select(int current, int& chosen, const std::function<void(TfrmMaterialSelector&)>& answer) {
        // SelectMaterial builds the dialog itself, so a test reaches it through this callback. The
        // result is true for OK, and chosen then holds the material; on Cancel chosen is left as
        // it was.
        dialogs.runner.answers.push_back([&](QDialog& d) { answer(static_cast<TfrmMaterialSelector&>(d)); });
        return SelectMaterial(current, chosen);
    }

    ScopedRecordingUI ui;
    ScopedScriptedDialogs dialogs;
    std::unique_ptr<TConstructionLayer> layer;
};

// ---- the material selector ----

std::string Path(const QTreeWidgetItem* node) {
    std::string path;
    // Works from the node up to the root, putting each name in front: Brick, then Bricks/Brick,
    // then Masonry/Bricks/Brick. A null node gives an empty path.
    for (; node; node = node->parent()) path = node->text(0).toStdString() + (path.empty() ? "" : "/" + path);
    return path;
}

std::vector<std::string> Tree(const QTreeWidget* tv) {
    std::vector<std::string> out;
    // A std::function, since the lambda has to call itself by name. Each node is written before
    // its children, so the result lists the tree from top to bottom as if fully expanded.
    std::function<void(const QTreeWidgetItem*)> walk = [&](const QTreeWidgetItem* n) {
        out.push_back(Path(n));
        for (int i = 0; i < n->childCount(); ++i) walk(n->child(i));
    };
    for (int i = 0; i < tv->topLevelItemCount(); ++i) walk(tv->topLevelItem(i));
    return out;
}

TEST_F(ConstructionDialogsTest, TreeFollowsTheLibraryWithoutSpecialOrOrphans) {
    TfrmMaterialSelector dialog;
    EXPECT_EQ(dialog.windowTitle(), "Material Selector");
    // Groups stand in the order in which the library first names them, not by alphabet. Face
    // brick, number 9, joins the Bricks node begun by number 2 and so comes before Blocks. Render
    // has no subgroup and hangs directly under Masonry.
    EXPECT_EQ(Tree(dialog.TV),
              (std::vector<std::string>{"Loose", "Masonry", "Masonry/Bricks", "Masonry/Bricks/Brick",
                                        "Masonry/Bricks/Face brick", "Masonry/Blocks", "Masonry/Blocks/Block",
                                        "Masonry/Render", "Insul", "Insul/Boards", "Insul/Boards/Board", "Insulation",
                                        "Insulation/Batts", "Insulation/Batts/Batt", "General", "General/None",
                                        "General/None/None", "Timber", "Timber/Solid", "Timber/Solid/Timber (Softwood)",
                                        "Air Spaces", "Air Spaces/Small Air Gaps",
                                        "Air Spaces/Small Air Gaps/Small Air Gap - Heat Flow Horiz."}));
    const QTreeWidgetItem* masonry = dialog.TV->topLevelItem(1);
    EXPECT_FALSE(masonry->icon(0).isNull());
}

TEST_F(ConstructionDialogsTest, LevelTwoMaterialOpensSelectedUnderItsSubgroup) {
    int chosen = 0;
    EXPECT_TRUE(Select(9, chosen, [](TfrmMaterialSelector& d) {
        EXPECT_EQ(Path(d.TV->currentItem()), "Masonry/Bricks/Face brick");
        EXPECT_TRUE(d.TV->currentItem()->isSelected());
        EXPECT_TRUE(d.TV->currentItem()->parent()->isExpanded());
        d.OKBtn->click();
    }));
    EXPECT_EQ(chosen, 9);
}

TEST_F(ConstructionDialogsTest, OkOnAGroupKeepsTheMaterialAndCancelGivesFalse) {
    int chosen = 0;
    EXPECT_TRUE(Select(2, chosen, [](TfrmMaterialSelector& d) {
        // Loose has index 0, so Masonry is at 1. It is no material, and OK then returns true with
        // the current one, 2.
        QTreeWidgetItem* group = d.TV->topLevelItem(1);
        const QRect at = d.TV->visualItemRect(group);
        QTest::mouseClick(d.TV->viewport(), Qt::LeftButton, {}, at.center());
        EXPECT_EQ(d.TV->currentItem(), group);
        d.OKBtn->click();
    }));
    EXPECT_EQ(chosen, 2);
    EXPECT_FALSE(Select(2, chosen, [](TfrmMaterialSelector& d) {
        // The selection moves to Loose, number 1, before Cancel. chosen still holding 2 shows that
        // the move was not passed on.
        d.TV->setCurrentItem(d.TV->topLevelItem(0));
        d.CancelBtn->click();
    }));
    EXPECT_EQ(chosen, 2);
}

TEST_F(ConstructionDialogsTest, DoubleClickTogglesAGroupAndPicksAMaterial) {
    int chosen = 0;
    EXPECT_TRUE(Select(1, chosen, [](TfrmMaterialSelector& d) {
        QTreeWidgetItem* insulation = d.TV->topLevelItem(3);
        ASSERT_EQ(insulation->text(0), "Insulation");
        ASSERT_FALSE(insulation->isExpanded());
        DoubleClick(d.TV, d.TV->visualItemRect(insulation));
        EXPECT_TRUE(insulation->isExpanded());
        EXPECT_TRUE(d.isVisible()) << "a group's double click keeps the dialog open";
        DoubleClick(d.TV, d.TV->visualItemRect(insulation));
        EXPECT_FALSE(insulation->isExpanded());
        // An item in a closed branch has no rectangle to click, so both levels are opened before
        // the position of Batt is asked for.
        insulation->setExpanded(true);
        insulation->child(0)->setExpanded(true);
        QTreeWidgetItem* batt = insulation->child(0)->child(0);
        DoubleClick(d.TV, d.TV->visualItemRect(batt));
        EXPECT_FALSE(d.isVisible());
    }));
    EXPECT_EQ(chosen, 8);
}

TEST_F(ConstructionDialogsTest, SpecialMaterialOpensWithNothingSelected) {
    int chosen = 0;
    EXPECT_TRUE(Select(5, chosen, [](TfrmMaterialSelector& d) {
        // The tree has no node for number 5. OK without a selection must hand back the current
        // material, not 0.
        EXPECT_EQ(d.TV->currentItem(), nullptr);
        d.OKBtn->click();
    }));
    EXPECT_EQ(chosen, 5);
}

// ---- the bridge material ----

TEST_F(ConstructionDialogsTest, SmallAirGapAsksForItsSize) {
    layer->clBridgeMaterial1 = 201;
    EXPECT_EQ(Material(1, [&](TfrmBridgingMaterialSelector& d) {
                  EXPECT_EQ(d.windowTitle(), "Bridging Material Selector");
                  EXPECT_EQ(d.lbMaterials->item(0)->text(), "None") << "sorted";
                  EXPECT_EQ(d.lbMaterials->currentItem()->text(), "Timber (Softwood)");
                  EXPECT_TRUE(d.grpAirGap->isHidden());
                  EXPECT_FALSE(d.Changed());
                  QListWidgetItem* gap = d.lbMaterials->findItems("SMALL AIR GAP - Heat Flow Horiz.", Qt::MatchExactly)[0];
                  QTest::mouseClick(d.lbMaterials->viewport(), Qt::LeftButton, {}, d.lbMaterials->visualItemRect(gap).center());
                  EXPECT_FALSE(d.grpAirGap->isHidden());
                  EXPECT_TRUE(d.Changed());
                  // Each OK stops at the first value that is still 0: thickness first, then width
                  // once 12 has been typed. The third OK closes the dialog, so exactly two
                  // messages are recorded, in that order.
                  d.btnOk->click();
                  EXPECT_TRUE(d.isVisible());
                  Type(d.spinAirGapThickness, "12");
                  d.btnOk->click();
                  EXPECT_TRUE(d.isVisible());
                  Type(d.spinAirGapWidth, "40");
                  d.btnOk->click();
              }),
              mrOk);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Air Gap Thickness cannot be 0", "Air Gap Width cannot be 0"}));
    EXPECT_EQ(layer->clBridgeMaterial1, 918);
    EXPECT_EQ(layer->clBridgeMaterial1SmallAirGapThick, 12);
    EXPECT_EQ(layer->clBridgeMaterial1SmallAirGapWidth, 40);
    EXPECT_EQ(layer->clBridgeMaterial2, 0);
}

TEST_F(ConstructionDialogsTest, BridgeMaterialOkWithoutAnEntryWritesNothing) {
    // The layer's second bridge material is 0, which is not in the list, so nothing is current. OK
    // is accepted all the same and leaves the 0 in place.
    EXPECT_EQ(Material(2, [](TfrmBridgingMaterialSelector& d) {
                  EXPECT_EQ(d.lbMaterials->currentItem(), nullptr);
                  d.btnOk->click();
              }),
              mrOk);
    EXPECT_EQ(layer->clBridgeMaterial2, 0);
    // Cancel after a choice writes nothing either.
    Material(2, [](TfrmBridgingMaterialSelector& d) {
        d.lbMaterials->setCurrentRow(0);
        d.btnCancel->click();
    });
    EXPECT_EQ(layer->clBridgeMaterial2, 0);
    EXPECT_TRUE(ui.ui.messages.empty());
}

// ---- studs and noggings ----

struct FractionCase {
    // The fraction is width over spacing: 45 / 600 = 0.0750. With noggings, the area they share
    // with the studs counts once: 48 / 480 = 0.1 and 45 / 900 = 0.05 give 0.1 + 0.05 - 0.1 * 0.05
    // = 0.1450.
    int studWidth, studSpacing, noggingWidth, noggingSpacing;
    const char* shown;
};

TEST_F(ConstructionDialogsTest, CalculateFractionFromStudsAndNoggings) {
    for (const FractionCase& c : {FractionCase{45, 600, 0, 0, "0.0750"}, FractionCase{48, 480, 45, 900, "0.1450"}}) {
        // The layer outlives the loop pass, so it is cleared to keep the first case's values out
        // of the second dialog.
        layer->ClearBridging();
        layer->clBridged = true;
        ui.ui.messages.clear();
        EXPECT_EQ(Detail(1, [&](TfrmBridgingDetailSelector& d) {
                      EXPECT_EQ(d.windowTitle(), "Bridging Data 1 Specifier");
                      EXPECT_TRUE(d.rbTimber->isChecked()) << "a layer without frame type opens on Timber";
                      // The quick choice fills in the depth, 90, which is not typed here but
                      // checked in the layer below. The width it brings is then typed over, by 48
                      // in the second case.
                      Choose(d.cbStudQuickSelect, "90x45");
                      Type(d.spinStudWidth, QString::number(c.studWidth));
                      Choose(d.cbStudSpacing, QString::number(c.studSpacing));
                      // With no nogging width the nogging fields all stay 0. That counts as studs
                      // alone, and no message may appear.
                      if (c.noggingWidth) {
                          Type(d.spinNoggingDepth, "90");
                          Type(d.spinNoggingWidth, QString::number(c.noggingWidth));
                          Choose(d.cbNoggingSpacing, QString::number(c.noggingSpacing));
                      }
                      d.btnCalculateFraction->click();
                      EXPECT_EQ(d.spinFraction->Text(), c.shown);
                      d.btnOk->click();
                  }),
                  mrOk);
        EXPECT_TRUE(ui.ui.messages.empty());
        EXPECT_NEAR(layer->GetBridgedFraction1(), std::stod(c.shown), 1e-9);
        EXPECT_EQ(layer->Bridging1.StudDepth, 90);
        EXPECT_EQ(layer->Bridging1.StudThickness, c.studWidth);
        EXPECT_EQ(layer->Bridging1.StudSpacing, c.studSpacing);
        EXPECT_EQ(layer->Bridging1.NoggingsSpacing, c.noggingSpacing);
        EXPECT_EQ(layer->clFrameType, ftTimber);
        EXPECT_TRUE(layer->WorkingFlag1);
    }
}

struct MissingCase {
    // box is the text of the message from the Calculate button. With nothing entered it names the
    // values of both groups; once a group has been started, an untouched one is not mentioned, so
    // a stud width alone brings no word about noggings. Each missing value ends in a carriage
    // return, the last one too.
    const char* what;
    std::function<void(TfrmBridgingDetailSelector&)> enter;
    const char* box;
};

TEST_F(ConstructionDialogsTest, CalculateFractionNamesWhatIsMissing) {
    const std::vector<MissingCase> cases = {
        {"nothing", [](TfrmBridgingDetailSelector&) {},
         "Stud Depth is 0\rStud Width is 0\rStud Spacing is 0\rNogging Depth is 0\rNogging Width is 0\rNogging "
         "Spacing is 0\r"},
        {"a stud width", [](TfrmBridgingDetailSelector& d) { Type(d.spinStudWidth, "45"); },
         "Stud Depth is 0\rStud Spacing is 0\r"},
        {"a width in each group",
         [](TfrmBridgingDetailSelector& d) {
             Type(d.spinStudWidth, "45");
             Type(d.spinNoggingWidth, "45");
         },
         "Stud Depth is 0\rStud Spacing is 0\rNogging Depth is 0\rNogging Spacing is 0\r"},
    };
    for (const MissingCase& c : cases) {
        ui.ui.messages.clear();
        Detail(1, [&](TfrmBridgingDetailSelector& d) {
            c.enter(d);
            // A failed calculation leaves the fraction at 0, so OK is refused as well, with a
            // message of its own. That makes two messages for each case, and Cancel is needed to
            // get out.
            d.btnCalculateFraction->click();
            EXPECT_EQ(d.spinFraction->Text(), "0.0000") << c.what;
            d.btnOk->click();
            EXPECT_TRUE(d.isVisible()) << c.what;
            d.btnCancel->click();
        });
        ASSERT_EQ(ui.ui.messages.size(), 2u) << c.what;
        EXPECT_EQ(ui.ui.messages[0].message, c.box) << c.what;
        EXPECT_EQ(ui.ui.messages[0].type, MsgDlgType::Error);
        EXPECT_EQ(ui.ui.messages[1].message, "Fraction value = 0") << c.what;
    }
    EXPECT_EQ(layer->Bridging1.StudThickness, 0) << "Cancel writes nothing";
}

TEST_F(ConstructionDialogsTest, ChangedValuesNeedTheFractionAdjusted) {
    // Not 0, so that OK is held up by the changed stud width and not by the message for a zero
    // fraction.
    layer->StoredFraction1 = 0.1;
    Detail(1, [](TfrmBridgingDetailSelector& d) {
        EXPECT_EQ(d.spinFraction->Text(), "0.1000");
        Type(d.spinStudWidth, "45");
        d.btnOk->click();
        EXPECT_TRUE(d.isVisible());
        Type(d.spinFraction, "0.2");  // a typed fraction passes from now on
        // OK does not ask for the missing stud depth and spacing; those are demanded by the
        // calculation.
        d.btnOk->click();
    });
    EXPECT_EQ(Messages(), (std::vector<std::string>{
                              "Values for Studs and/or Noggings\rhave been changed without adjusting the Fraction value."}));
    EXPECT_NEAR(layer->StoredFraction1, 0.2, 1e-9);
    EXPECT_FALSE(layer->WorkingFlag1) << "a typed fraction was not calculated";
}

TEST_F(ConstructionDialogsTest, SecondSetKeepsTheFrameAndTheDepths) {
    // The second set cannot edit the depth, so it is supplied here through the first set.
    layer->Bridging1.StudDepth = 90;
    Detail(2, [](TfrmBridgingDetailSelector& d) {
        EXPECT_EQ(d.windowTitle(), "Bridging Data 2 Specifier");
        EXPECT_FALSE(d.rgFrame->isEnabled());
        EXPECT_FALSE(d.spinStudDepth->isEnabled());
        EXPECT_FALSE(d.spinNoggingFlangeWidth->isEnabled());
        EXPECT_FALSE(d.cbStudQuickSelect->isEnabled());
        EXPECT_TRUE(d.spinStudWidth->isEnabled());
        Type(d.spinStudWidth, "35");
        Choose(d.cbStudSpacing, "600");
        d.btnCalculateFraction->click();
        d.btnOk->click();
    });
    EXPECT_EQ(layer->clFrameType, ftTimber) << "a layer without frame type gets the Timber shown";
    // 35 / 600 is about 0.058333, or 0.0583 with the field's four decimals. The tolerance of 1e-4
    // allows for that rounding; the 1e-9 used in other tests would not.
    EXPECT_NEAR(layer->GetBridgedFraction2(), 35.0 / 600, 1e-4);
    EXPECT_TRUE(layer->WorkingFlag2);
    EXPECT_FALSE(layer->WorkingFlag1);
    EXPECT_EQ(layer->Bridging1.StudThickness, 0);
}

TEST_F(ConstructionDialogsTest, SteelFrameOffersFlangesNotQuickSelect) {
    Detail(1, [](TfrmBridgingDetailSelector& d) {
        // The dialog opens on Timber, where the flange is disabled and the quick choice enabled;
        // Steel reverses both.
        EXPECT_FALSE(d.spinStudFlangeWidth->isEnabled());
        EXPECT_TRUE(d.cbStudQuickSelect->isEnabled());
        d.rbSteel->click();
        EXPECT_TRUE(d.rbSteel->isChecked());
        EXPECT_TRUE(d.spinStudFlangeWidth->isEnabled());
        EXPECT_FALSE(d.cbStudQuickSelect->isEnabled());
        Type(d.spinFraction, "0.01");
        d.btnOk->click();
    });
    EXPECT_EQ(layer->clFrameType, ftSteel);
}

struct CopyCase {
    const char* studSpacing;
    int noggingSpacing;  // 0: none chosen
};

TEST_F(ConstructionDialogsTest, CopyCarriesTheStudSpacingWhenTheNoggingListHasIt) {
    // Each of these can be chosen for the studs, but of them 600 alone is expected to arrive as a
    // nogging spacing. For 400 and 480 the layer holds 0.
    for (const CopyCase& c : {CopyCase{"600", 600}, CopyCase{"400", 0}, CopyCase{"480", 0}}) {
        layer->ClearBridging();
        Detail(1, [&](TfrmBridgingDetailSelector& d) {
            Choose(d.cbStudQuickSelect, "140x45");
            Choose(d.cbStudSpacing, c.studSpacing);
            d.btnCopy->click();
            EXPECT_EQ(d.spinNoggingDepth->Value(), 140);
            EXPECT_EQ(d.spinNoggingWidth->Value(), 45);
            d.btnCalculateFraction->click();
            d.btnOk->click();
        });
        EXPECT_EQ(layer->Bridging1.NoggingsSpacing, c.noggingSpacing) << c.studSpacing;
    }
}

TEST_F(ConstructionDialogsTest, HelpButtonsAskForTheirContexts) {
    RecordingHelpRouter help;
    SetHelpRouter(&help);
    TfrmMaterialSelector selector;
    TfrmBridgingMaterialSelector material;
    TfrmBridgingDetailSelector detail;
    // The buttons work without the dialogs being run, and the requests arrive in the order of this
    // list.
    for (QPushButton* button : {selector.btnHelp, material.btnHelp, detail.btnHelp}) button->click();
    // help is a local, so the global pointer has to be reset before it goes out of scope.
    SetHelpRouter(nullptr);
    ASSERT_EQ(help.requests.size(), 3u);
    EXPECT_EQ(help.requests[0].Context, 3810);
    EXPECT_EQ(help.requests[1].Context, 5000);
    EXPECT_EQ(help.requests[2].Context, 5010);
}

}  // namespace
