// The rotate and mirror dialogs, with probes of the mirror preview's pixels.
#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "config/globals.h"
#include "platform/helprouter.h"
#include "platform/dialogrunner.h"
#include "settings/rotatemirrordlgs.h"
#include "uifixture.h"

using namespace zor;

namespace {

// Checks two modal dialogs by running them with a script in place of a user. Each call of run
// builds a fresh dialog, queues a lambda as its answer and passes the dialog to RunDialog; the
// lambda edits the fields, checks them and ends with a click on OK or Cancel, whose result comes
// back from run. Help requests land in a recorder that the test reads afterwards. For the mirror
// dialog the preview widget is grabbed as an image, and the free functions below turn its pixels
// into lines, colours and an axis box that can be compared.
class RotateMirrorTest : public zortest::UiTest {
protected:
    RotateMirrorTest() { SetHelpRouter(&help); }
    // The router holds the address of a member, so it is cleared here, in the destructor body,
    // which runs before `help` is destroyed.
    ~RotateMirrorTest() override { SetHelpRouter(nullptr); }

    // The queued lambda refers to `answer` and `dialog` on this stack frame, so it has to be used
    // up before run returns. The downcast holds because RunDialog is given the very dialog the
    // answer was written for.
    template <class Dialog>
    int run(const std::function<void(Dialog&)>& answer) {
        Dialog dialog;
        dialogs.runner.answers.push_back([&](QDialog& d) { answer(static_cast<Dialog&>(d)); });
        return RunDialog(dialog);
    }

    RecordingHelpRouter help;
    ScopedScriptedDialogs dialogs;
};

// Typed into the field as a user does, then Enter.
void Type(TSpinField* field, const QString& text) {
    // Selecting the old text makes the typed keys replace it; otherwise "45" could be added to the
    // "0" already shown.
    field->findChild<QLineEdit*>()->selectAll();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

QImage Preview(const TfrmMirrorBuilding2& d) {
    // RGB32 makes every pixel opaque, so pixels can be compared exactly with qRgb values, and two
    // pictures brought to this format can be compared as a whole.
    return d.imgMirror->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

const QRgb kAqua = qRgb(0, 255, 255), kFuchsia = qRgb(255, 0, 255), kGrey = qRgb(128, 128, 128);

// None means that no aqua or fuchsia was met, Solid that some was met and no white, Dotted that
// both were.
enum class Line { None, Solid, Dotted };

// What lies along a straight edge between two pixels, its ends left out: a solid or dotted line in
// one colour, or no line.
struct EdgeSeen {
    Line line = Line::None;
    // Stays 0 when there is no line and is also 0 when the two colours are mixed. It can never
    // equal an expected colour by accident, since qRgb sets the alpha bits.
    QRgb colour = 0;
};
EdgeSeen Along(const QImage& image, QPoint from, QPoint to) {
    int drawn = 0, blank = 0, aqua = 0;
    const int steps = std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y()));
    // Four pixels at either end are left out because edges of another colour may meet at the
    // corners. From (43,86) to (73,86) steps is 30, so i runs from 4 to 26 and the samples from
    // (47,86) to (69,86). An edge shorter than 8 pixels yields no samples and so Line::None.
    for (int i = 4; i <= steps - 4; ++i) {
        const QPoint p = from + (to - from) * i / steps;
        const QRgb c = image.pixel(p);
        // Pixels that are neither a line colour nor pure white, such as grey ones, count neither
        // as drawn nor as a gap.
        if (c == kAqua || c == kFuchsia) {
            ++drawn;
            aqua += c == kAqua;
        } else if (c == qRgb(255, 255, 255)) {
            ++blank;
        }
    }
    EdgeSeen seen;
    if (drawn == 0) return seen;
    seen.line = blank == 0 ? Line::Solid : Line::Dotted;
    // One colour only: every drawn pixel of the edge aqua, or none.
    seen.colour = aqua == drawn ? kAqua : aqua == 0 ? kFuchsia : 0;
    return seen;
}

// The box around every grey pixel of the picture.
QRect GreyExtent(const QImage& image) {
    // A null rectangle united with another gives the other, so the first grey pixel sets the box.
    // With no grey at all it stays null, with right() and bottom() at -1, which fails the callers'
    // lower bounds on those sides.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == kGrey) box |= QRect(x, y, 1, 1);
    return box;
}

// The controls of `expected` in the order the Tab key visits them, starting at the first.
std::vector<QWidget*> TabOrderOf(const std::vector<QWidget*>& expected) {
    // The focus chain is a ring, so the walk ends when it is back at the first control; `expected`
    // must not be empty. Widgets that are not listed are passed over, and a listed control missing
    // from the ring makes the result shorter and the comparison fail.
    std::vector<QWidget*> visited{expected.front()};
    for (QWidget* w = expected.front()->nextInFocusChain(); w != expected.front(); w = w->nextInFocusChain())
        if (std::find(expected.begin(), expected.end(), w) != expected.end()) visited.push_back(w);
    return visited;
}

}  // namespace

TEST_F(RotateMirrorTest, TabFollowsTheOrderOfTheControls) {
    run<TfrmRotateBuilding>([](TfrmRotateBuilding& d) {
        const std::vector<QWidget*> order = {d.spinRotate, d.btnOk, d.btnCancel, d.btnHelp};
        EXPECT_EQ(TabOrderOf(order), order);
        d.btnCancel->click();
    });
    run<TfrmMirrorBuilding2>([](TfrmMirrorBuilding2& d) {
        const std::vector<QWidget*> order = {d.spinMirrorAngle, d.rbDVchange, d.rbDVnew, d.btnOk, d.btnCancel, d.btnHelp};
        EXPECT_EQ(TabOrderOf(order), order);
        d.btnCancel->click();
    });
}

TEST_F(RotateMirrorTest, RotateAsksForAnAngleFromMinus360To360StartingAt0) {
    EXPECT_EQ(run<TfrmRotateBuilding>([](TfrmRotateBuilding& d) {
                  EXPECT_EQ(d.windowTitle(), "Rotate Building");
                  EXPECT_EQ(d.spinRotate->Text(), "0");
                  EXPECT_EQ(d.spinRotate->MinValue(), -360);
                  EXPECT_EQ(d.spinRotate->MaxValue(), 360);
                  EXPECT_EQ(d.spinRotate->Increment(), 1);
                  EXPECT_EQ(d.spinRotate->Decimals(), 0);
                  d.btnHelp->click();
                  Type(d.spinRotate, "-45");
                  d.btnOk->click();
              }),
              mrOk);
    EXPECT_EQ(Program().DialogResult, mrOk);
    ASSERT_EQ(help.requests.size(), 1u);
    EXPECT_EQ(help.requests[0].Context, 1840);

    run<TfrmRotateBuilding>([](TfrmRotateBuilding& d) {
        // The run before closed with OK on -45, yet a new dialog begins at 0 again.
        EXPECT_EQ(d.spinRotate->Text(), "0");
        // No Enter follows, so the value is still unchecked text when OK is clicked. Rotation
        // stops at the limit, -400 giving -360, whereas the mirror angle below wraps negative
        // values.
        d.spinRotate->SetText("-400");
        d.btnOk->click();
        EXPECT_EQ(d.spinRotate->Text(), "-360");
    });
    EXPECT_EQ(run<TfrmRotateBuilding>([](TfrmRotateBuilding& d) { d.btnCancel->click(); }), mrCancel);
    EXPECT_EQ(Program().DialogResult, mrCancel);
}

TEST_F(RotateMirrorTest, MirrorAngleIsBroughtInto0To360) {
    // Negative angles gain a full turn, -90 + 360 = 270, but 400 becomes 0 and not 40. 360 is a
    // legal entry and stays in the field, while the preview treats it as 0, hence the separate
    // `drawn` column.
    const struct {
        const char* typed;
        const char* shown;
        int drawn;
    } cases[] = {{"400", "0", 0}, {"-90", "270", 270}, {"360", "360", 0}, {"-10", "350", 350}, {"45", "45", 45}};
    run<TfrmMirrorBuilding2>([&](TfrmMirrorBuilding2& d) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.typed);
            Type(d.spinMirrorAngle, QString::fromLatin1(c.typed));
            EXPECT_EQ(d.spinMirrorAngle->Text(), c.shown);
            EXPECT_EQ(d.PreviewAngle(), c.drawn);
            // The widget must show exactly what DrawMirrorPreview paints for the drawn angle, so a
            // preview not refreshed after the edit fails here.
            EXPECT_EQ(Preview(d), DrawMirrorPreview(c.drawn).toImage().convertToFormat(QImage::Format_RGB32));
        }
        // Set by the arrows, an angle is brought into range at once.
        d.spinMirrorAngle->SetValue(360);
        // 360 is still in range, so a single step up to 361 is what turns it into 0, with no Enter
        // needed.
        d.spinMirrorAngle->stepBy(1);
        EXPECT_EQ(d.spinMirrorAngle->Text(), "0");
        d.btnCancel->click();
    });
}

TEST_F(RotateMirrorTest, PreviewAt0HasTheImageAboveAHorizontalAxis) {
    run<TfrmMirrorBuilding2>([](TfrmMirrorBuilding2& d) {
        const QImage image = Preview(d);
        // The pixel positions used in these tests hold only for a picture of this size; its middle
        // is row 62 and column 58.
        ASSERT_EQ(image.size(), QSize(117, 125));
        const QRect axis = GreyExtent(image);
        EXPECT_LE(axis.height(), 3);
        EXPECT_NEAR(axis.center().y(), 62, 1);
        EXPECT_LE(axis.left(), 20);
        EXPECT_GE(axis.right(), 96);
        d.btnCancel->click();
    });
}

TEST_F(RotateMirrorTest, PreviewEdgesSwapTheirColoursInTheImage) {
    struct Edge {
        const char* name;
        QPoint from, to;
        Line line;
        QRgb colour;
    };
    // Positions follow from reflection in the middle line. At 0 a row y maps to 124 - y, so the
    // building's top at 86 becomes the image's bottom at 38, both aqua. At 90 a column x maps to
    // 116 - x, so the right edge at 34 becomes the image's left at 82. Edges are named by where
    // they lie in the picture.
    const struct {
        int angle;
        std::vector<Edge> edges;
    } cases[] = {
        // The image above the axis: the building's top edge, turned to the left, stays aqua in both.
        {0,
         {{"building left", {43, 86}, {43, 116}, Line::Solid, kAqua},
          {"building top", {43, 86}, {73, 86}, Line::Solid, kAqua},
          {"building right", {73, 86}, {73, 116}, Line::Solid, kFuchsia},
          {"building bottom", {43, 116}, {73, 116}, Line::Solid, kFuchsia},
          {"image left", {43, 8}, {43, 38}, Line::Dotted, kAqua},
          {"image top", {43, 8}, {73, 8}, Line::Dotted, kFuchsia},
          {"image right", {73, 8}, {73, 38}, Line::Dotted, kFuchsia},
          {"image bottom", {43, 38}, {73, 38}, Line::Dotted, kAqua}}},
        // The image right of the axis: the building's right edge faces the image's left edge.
        {90,
         {{"building top", {4, 47}, {34, 47}, Line::Solid, kAqua},
          {"building right", {34, 47}, {34, 77}, Line::Solid, kAqua},
          {"building bottom", {4, 77}, {34, 77}, Line::Solid, kFuchsia},
          {"building left", {4, 47}, {4, 77}, Line::Solid, kFuchsia},
          {"image top", {82, 47}, {112, 47}, Line::Dotted, kAqua},
          {"image left", {82, 47}, {82, 77}, Line::Dotted, kAqua},
          {"image right", {112, 47}, {112, 77}, Line::Dotted, kFuchsia},
          {"image bottom", {82, 77}, {112, 77}, Line::Dotted, kFuchsia}}},
    };
    run<TfrmMirrorBuilding2>([&](TfrmMirrorBuilding2& d) {
        for (const auto& c : cases) {
            d.spinMirrorAngle->SetValue(c.angle);
            const QImage image = Preview(d);
            for (const Edge& e : c.edges) {
                SCOPED_TRACE(std::to_string(c.angle) + " " + e.name);
                const EdgeSeen seen = Along(image, e.from, e.to);
                EXPECT_EQ(seen.line, e.line);
                EXPECT_EQ(seen.colour, e.colour);
            }
        }
        // At 90 the grey axis stands upright between the two squares.
        const QRect axis = GreyExtent(Preview(d));
        EXPECT_LE(axis.width(), 3);
        EXPECT_NEAR(axis.center().x(), 58, 1);
        EXPECT_LE(axis.top(), 24);
        EXPECT_GE(axis.bottom(), 100);
        d.btnCancel->click();
    });
}

TEST_F(RotateMirrorTest, MirrorStartsAfreshAtEveryOpening) {
    EXPECT_EQ(run<TfrmMirrorBuilding2>([](TfrmMirrorBuilding2& d) {
                  EXPECT_EQ(d.windowTitle(), "Mirror Building");
                  EXPECT_TRUE(d.rbDVnew->isChecked());
                  EXPECT_EQ(d.spinMirrorAngle->toolTip(), "The direction the building mirrors to");
                  EXPECT_EQ(d.lblWarning2->width(), 385);
                  EXPECT_TRUE(d.lblWarning2->text().startsWith("This function mirrors all the building constructions"));
                  d.btnHelp->click();
                  // Both settings are moved off their defaults before Cancel, so that the second
                  // opening can show that neither is carried over.
                  d.rbDVchange->setChecked(true);
                  d.spinMirrorAngle->SetValue(120);
                  d.btnCancel->click();
              }),
              mrCancel);
    EXPECT_EQ(Program().DialogResult, mrCancel);
    ASSERT_EQ(help.requests.size(), 1u);
    EXPECT_EQ(help.requests[0].Context, 1900);

    run<TfrmMirrorBuilding2>([](TfrmMirrorBuilding2& d) {
        EXPECT_TRUE(d.rbDVnew->isChecked());
        EXPECT_EQ(d.spinMirrorAngle->Text(), "0");
        d.rbDVchange->setChecked(true);
        // Text set without Enter must be in range once OK has been handled: -30 + 360 = 330.
        d.spinMirrorAngle->SetText("-30");
        d.btnOk->click();
        EXPECT_EQ(d.spinMirrorAngle->Text(), "330");
        EXPECT_FALSE(d.rbDVnew->isChecked());
    });
    EXPECT_EQ(Program().DialogResult, mrOk);
}
