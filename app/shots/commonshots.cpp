/*
 * Builds dialogs and frames filled with fixed sample data and puts a function for each into the
 * shot list. RegisterCommonShots stores only the functions: a widget comes into being when
 * RenderShots calls its function, shows the result, grabs it to a PNG and lets it go. The two
 * frame classes do their whole work in the constructor, and the two dialog functions fill a dialog
 * before returning it, so what they hand over is ready to be grabbed.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "common/binding.h"
#include "common/controls.h"
#include "common/look.h"
#include "common/newname.h"
#include "common/spinfield.h"
#include "common/splash.h"
#include "common/zorheading.h"
#include "shots/shots.h"

namespace zor {

namespace {
// A heading over a group whose controls are all disabled by the frame walk.
class DisabledControlsFrame : public TfrmZorHeading {
public:
    DisabledControlsFrame() {
        lblTitle->setText(QStringLiteral("Disabled controls"));
        lblTitle->adjustSize();
        auto* group = new QGroupBox(QStringLiteral("Window"), client());
        group->setGeometry(16, 52, 300, 168);
        auto* name = new QLabel(QStringLiteral("Name:"), group);
        name->setGeometry(12, 24, 80, 20);
        auto* edit = new QLineEdit(QStringLiteral("Living east"), group);
        edit->setGeometry(100, 22, 180, 22);
        auto* typeLabel = new QLabel(QStringLiteral("Type:"), group);
        typeLabel->setGeometry(12, 54, 80, 20);
        auto* type = new QComboBox(group);
        type->addItems({QStringLiteral("Awning"), QStringLiteral("Casement"), QStringLiteral("Sliding")});
        type->setGeometry(100, 52, 180, 22);
        auto* heightLabel = new QLabel(QStringLiteral("Height (mm):"), group);
        heightLabel->setGeometry(12, 84, 80, 20);
        auto* height = new TSpinField(group);
        height->SetRange(0, 10000);
        height->SetIncrement(100);
        height->SetValue(1200);
        height->setGeometry(100, 82, 100, 22);
        auto* screen = new QCheckBox(QStringLiteral("Insect screen"), group);
        screen->setGeometry(12, 114, 150, 20);
        auto* image = new TZorImage(group);
        // Fitted into 60 x 43 with its proportions kept, so one side may come out shorter than the
        // box given to the image below.
        image->SetPicture(ProductPicture().scaled(60, 43, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        image->setGeometry(220, 112, 60, 43);
        // Comes after the last control is made: the walk starts at the group and can reach only
        // the children that exist by then.
        DisableControls(group);
        // An explicit size sets Qt's WA_Resized flag, so RenderShots keeps 340 x 240 instead of
        // asking for the size hint. Controls placed by setGeometry add nothing to a layout's hint.
        resize(340, 240);
    }
};

// A detail over two selected windows that share only their width: every other control blank, each
// in its own way.
class MergedControlsFrame : public TfrmZorHeading {
public:
    struct Window {
        std::string Name;
        double Height, Width;
        int Type;
        bool Screen, Controlled;
    };

    MergedControlsFrame() {
        lblTitle->setText(QStringLiteral("Two windows selected"));
        lblTitle->adjustSize();
        auto* group = new QGroupBox(QStringLiteral("Common Properties of Selected Windows"), client());
        group->setGeometry(16, 52, 320, 228);
        auto* layout = new QGridLayout(group);
        auto* name = new QLineEdit(group);
        auto* height = MakeSpinField(group, QStringLiteral("spnHeight"), SpinLimits{0, 0, 10000, 100, 5});
        auto* width = MakeSpinField(group, QStringLiteral("spnWidth"), SpinLimits{0, 0, 99900, 100, 5});
        auto* type = MakeList(group, "cmbType");
        type->addItems({QStringLiteral("Awning"), QStringLiteral("Casement"), QStringLiteral("Sliding")});
        auto* screen = new QCheckBox(QStringLiteral("Insect screen"), group);
        // Both radio buttons have the group as parent, so Qt makes them exclusive: checking one
        // unchecks the other.
        auto* controlled = new QRadioButton(QStringLiteral("Controlled"), group);
        auto* permanent = new QRadioButton(QStringLiteral("Permanent"), group);
        AddRow(layout, QStringLiteral("Name:"), name);
        AddRow(layout, QStringLiteral("Height:"), height, QStringLiteral("mm"));
        AddRow(layout, QStringLiteral("Width:"), width, QStringLiteral("mm"));
        AddRow(layout, QStringLiteral("Type:"), type);
        AddRow(layout, QString(), screen);
        AddRow(layout, QString(), controlled);
        AddRow(layout, QString(), permanent);
        // Ties each control to one field of Window. A pointer to member serves where the control
        // shows the field directly; the list and the radio pair get a reading and a writing
        // function instead.
        fields_.Text(name, &Window::Name)
            .Spin(height, &Window::Height)
            .Spin(width, &Window::Width)
            .Combo(type, [](const Window& w) { return w.Type; }, [](Window& w, int t) { w.Type = t; })
            .Check(screen, &Window::Screen)
            .RadioPair(controlled, permanent, [](const Window& w) { return w.Controlled; },
                       [](Window& w, bool c) { w.Controlled = c; });
        // Compared field by field: heights 1200 and 1500, types 0 and 2, and the names and both
        // flags differ, while the width is 1800 twice. Making another pair equal would lose that
        // control's blank state from the picture.
        const Window first{"Living N", 1200, 1800, 0, true, true}, second{"Living E", 1500, 1800, 2, false, false};
        // The two records end with the constructor. The frame is filled once from them and nothing
        // here writes the controls back.
        fields_.FillMerged({&first, &second});
        resize(360, 300);
    }

private:
    // A member, so the binding lives as long as the frame; it is destroyed before the QWidget base
    // deletes the controls it refers to.
    FieldBinding<Window> fields_;
};

// The dialog keeps its own type until the return, because its fields are reached by name; the
// return then converts the pointer to the QWidget one that a shot needs.
std::unique_ptr<QWidget> newNameDialog() {
    auto dialog = std::make_unique<TfrmNewName>();
    dialog->SetCaption(QStringLiteral("Enter new name for Zone"));
    dialog->txtNewName->setText(QStringLiteral("Bedroom 3"));
    dialog->lbCurrentItems->addItems({QStringLiteral("Living"), QStringLiteral("Bedroom 1"), QStringLiteral("Bedroom 2")});
    return dialog;
}

std::unique_ptr<QWidget> newVariationDialog() {
    auto dialog = std::make_unique<TfrmNewNameDV>();
    dialog->SetCaption(QStringLiteral("Enter new name for Design Variation"));
    dialog->txtNewName->setText(QStringLiteral("Option B"));
    // One list feeds both the existing names and the designs to copy from, so the two stay in
    // step.
    const QStringList names = {QStringLiteral("Base design"), QStringLiteral("Option A")};
    dialog->lbCurrentItems->addItems(names);
    dialog->cboCopyOfNames->addItem(QStringLiteral("(none)"));
    dialog->cboCopyOfNames->addItems(names);
    // The "(none)" entry moves the names down by one, so index 1 is "Base design", names[0]. The
    // items must be in the list before one can be selected.
    dialog->cboCopyOfNames->setCurrentIndex(1);
    return dialog;
}
}  // namespace

// The order here is the order of rendering. Names become file names and are not checked for
// repeats, so a second shot of the same name would overwrite the first one's picture.
void RegisterCommonShots() {
    RegisterShot("new-name", newNameDialog);
    RegisterShot("new-name-variation", newVariationDialog);
    RegisterShot("about-box", [] { return std::make_unique<TfrmHelpAboutDlg>(); });
    RegisterShot("splash-picture", [] { return std::make_unique<TfrmSplashImage>(); });
    RegisterShot("frame-disabled-controls", [] { return std::make_unique<DisabledControlsFrame>(); });
    RegisterShot("frame-merged-controls", [] { return std::make_unique<MergedControlsFrame>(); });
}

}  // namespace zor
