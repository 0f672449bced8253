#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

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
        image->SetPicture(ProductPicture().scaled(60, 43, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        image->setGeometry(220, 112, 60, 43);
        DisableControls(group);
        resize(340, 240);
    }
};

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
    const QStringList names = {QStringLiteral("Base design"), QStringLiteral("Option A")};
    dialog->lbCurrentItems->addItems(names);
    dialog->cboCopyOfNames->addItem(QStringLiteral("(none)"));
    dialog->cboCopyOfNames->addItems(names);
    dialog->cboCopyOfNames->setCurrentIndex(1);
    return dialog;
}
}  // namespace

void RegisterCommonShots() {
    RegisterShot("new-name", newNameDialog);
    RegisterShot("new-name-variation", newVariationDialog);
    RegisterShot("about-box", [] { return std::make_unique<TfrmHelpAboutDlg>(); });
    RegisterShot("splash-picture", [] { return std::make_unique<TfrmSplashImage>(); });
    RegisterShot("frame-disabled-controls", [] { return std::make_unique<DisabledControlsFrame>(); });
}

}  // namespace zor
