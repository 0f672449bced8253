// The merge rule of the field binding over several selected objects, per control kind.
#include <gtest/gtest.h>

#include <QTest>

#include "common/binding.h"
#include "common/mergefields.h"
#include "uifixture.h"

using namespace zor;

namespace {

// One field for each kind of control the binding supports here: spin field, edit, combo box, check
// box and radio pair.
struct Sample {
    double Height = 0;
    std::string Name;
    int Kind = 0;
    bool Screens = false;
    bool Controlled = false;
};

class MergeFieldsTest : public zortest::UiTest {
protected:
    MergeFieldsTest() {
        height = MakeSpinField(&window, QStringLiteral("spnHeight"), SpinLimits{0, 0, 10000, 100, 5});
        name = new QLineEdit(&window);
        kind = new QComboBox(&window);
        kind->addItems({QStringLiteral("Brick"), QStringLiteral("Timber"), QStringLiteral("Steel")});
        screens = new QCheckBox(&window);
        controlled = new QRadioButton(&window);
        permanent = new QRadioButton(&window);
        // Each call ties one control to one field of Sample, so Fields() holds five entries. The
        // combo box and the radio pair use a getter and a setter instead of a member pointer; for
        // the pair, true selects the first button and false the second.
        fields.Spin(height, &Sample::Height)
            .Text(name, &Sample::Name)
            .Combo(kind, [](const Sample& s) { return s.Kind; }, [](Sample& s, int k) { s.Kind = k; })
            .Check(screens, &Sample::Screens)
            .RadioPair(controlled, permanent, [](const Sample& s) { return s.Controlled; },
                       [](Sample& s, bool c) { s.Controlled = c; });
    }
    // FillMerged takes pointers to const, and a vector of plain pointers does not convert by
    // itself, so a new vector is built from the range.
    void Load(const std::vector<Sample*>& samples) {
        fields.FillMerged(std::vector<const Sample*>(samples.begin(), samples.end()));
    }

    QWidget window;
    TSpinField* height;
    QLineEdit* name;
    QComboBox* kind;
    QCheckBox* screens;
    QRadioButton *controlled, *permanent;
    FieldBinding<Sample> fields;
};

}  // namespace

TEST_F(MergeFieldsTest, SharedValuesShowAndEachDifferingKindBlanks) {
    Sample a{2400, "North", 1, true, true};
    Sample same = a;
    Load({&a, &same});
    EXPECT_EQ(height->Text(), QStringLiteral("2400"));
    EXPECT_EQ(name->text(), QStringLiteral("North"));
    EXPECT_EQ(kind->currentIndex(), 1);
    EXPECT_EQ(screens->checkState(), Qt::Checked);
    EXPECT_TRUE(controlled->isChecked());
    EXPECT_FALSE(permanent->isChecked());

    // Each case changes one field of a copy and tells how the matching control looks when it is
    // blank, since every kind shows that in its own way.
    struct Case {
        const char* what;
        void (*differ)(Sample&);
        std::function<bool()> blank;
    };
    const std::vector<Case> cases{
        {"spin blank", [](Sample& s) { s.Height = 2700; }, [this] { return height->Text().isEmpty(); }},
        {"edit blank", [](Sample& s) { s.Name = "South"; }, [this] { return name->text().isEmpty(); }},
        {"combo index -1", [](Sample& s) { s.Kind = 2; }, [this] { return kind->currentIndex() == -1; }},
        {"check box grey", [](Sample& s) { s.Screens = false; },
         [this] { return screens->checkState() == Qt::PartiallyChecked; }},
        {"radio pair neither", [](Sample& s) { s.Controlled = false; },
         [this] { return !controlled->isChecked() && !permanent->isChecked(); }},
    };
    for (const Case& c : cases) {
        Sample b = a;
        c.differ(b);
        // Two equal objects come before the differing one, so a merge that compared only the first
        // pair would wrongly show a shared value.
        Load({&a, &same, &b});
        EXPECT_TRUE(c.blank()) << c.what;
        // Five fields with one blank leave four that are not, which is size() - 1. This catches a
        // difference in one field blanking its neighbours.
        EXPECT_EQ(fields.Fields().size() - 1,
                  static_cast<std::size_t>(std::count_if(fields.Fields().begin(), fields.Fields().end(),
                                                         [](const auto& f) { return !f.Blank(); })))
            << c.what << ": only the differing control is blank";

        // Saving leaves every object's own value where the control is blank and writes the rest.
        Sample savedA = a, savedB = b;
        // Written to copies, so a keeps its values for the next case. In the spin case the heights
        // 2400 and 2700 must both survive, because the blank field is not written.
        ASSERT_TRUE(fields.WriteMerged({&savedA, &savedB}));
        EXPECT_EQ(savedA.Height, a.Height);
        EXPECT_EQ(savedB.Height, b.Height) << c.what;
        EXPECT_EQ(savedB.Name, b.Name) << c.what;
        EXPECT_EQ(savedB.Kind, b.Kind) << c.what;
        EXPECT_EQ(savedB.Screens, b.Screens) << c.what;
        EXPECT_EQ(savedB.Controlled, b.Controlled) << c.what;
    }
}

TEST_F(MergeFieldsTest, AFilledInBlankIsWrittenToEveryObject) {
    // The two objects differ in all five fields, so every control starts blank. Three are then
    // filled in, while the name and the check box stay blank and must keep each object's own
    // value.
    Sample a{2400, "North", 0, true, true}, b{2700, "South", 2, false, false};
    Load({&a, &b});
    height->SetText(QStringLiteral("3000"));
    kind->setCurrentIndex(1);
    // Choosing the second button of the pair stores false in Controlled for both objects.
    permanent->setChecked(true);
    ASSERT_TRUE(fields.WriteMerged({&a, &b}));
    for (const Sample* s : {&a, &b}) {
        EXPECT_EQ(s->Height, 3000);
        EXPECT_EQ(s->Kind, 1);
        EXPECT_FALSE(s->Controlled);
    }
    EXPECT_EQ(a.Name, "North");
    EXPECT_EQ(b.Name, "South");
    EXPECT_TRUE(a.Screens);
    EXPECT_FALSE(b.Screens);
}

TEST_F(MergeFieldsTest, AClickOnAGreyBoxMakesItPlainlyCheckedThenItTogglesAndIsAnEdit) {
    // The simulated mouse clicks below need a visible window with a laid-out check box.
    window.show();
    Sample a{0, "", 0, true, true}, b{0, "", 0, false, true};
    Load({&a, &b});
    int edits = 0;
    // The comparison binds tighter than +=, so edits grows by 1 for a change of the check box and
    // by 0 for other controls.
    fields.Wire(&window, [&](QWidget* control) { edits += control == screens; });
    ASSERT_EQ(screens->checkState(), Qt::PartiallyChecked);
    QTest::mouseClick(screens, Qt::LeftButton);
    EXPECT_EQ(screens->checkState(), Qt::Checked);
    // Qt moves a tristate box from unchecked to grey on a click. Turning tristate off with the
    // first click is what makes the box alternate between two states from then on.
    EXPECT_FALSE(screens->isTristate());
    EXPECT_EQ(edits, 1) << "leaving grey is a change the detail hears of";
    QTest::mouseClick(screens, Qt::LeftButton);
    EXPECT_EQ(screens->checkState(), Qt::Unchecked) << "never grey again until the next load";
    // The box is no longer blank, so its unchecked state is written to both objects, including the
    // one that was true.
    ASSERT_TRUE(fields.WriteMerged({&a, &b}));
    EXPECT_FALSE(a.Screens);
    EXPECT_FALSE(b.Screens);

    // A load of one object shows a plain box again.
    Load({&a, &b});
    Load({&a});
    EXPECT_EQ(screens->checkState(), Qt::Unchecked);
    EXPECT_FALSE(screens->isTristate());
}
