/*
 * Edits up to three external screens of a wall in a modal dialog. One frame per screen turns the
 * metres kept in a TExternalScreen into millimetre fields and back, along with twelve monthly
 * blocking factors. The caller sets each frame's Screen, then calls LoadScreens(), runs the dialog
 * and calls SaveScreens() after OK. The checks read the fields, not the holders, so the holders
 * stay as they were until SaveScreens(). Enter in a size field and the OK button both go through
 * CheckScreens(), which also leaves AllEmpty for the caller to read.
 */
#include "elements/externalscreensdlg.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "building/editrules.h"
#include "building/externalscreen.h"
#include "common/blockingfactors.h"
#include "common/controls.h"
#include "common/enterapplies.h"
#include "grid/sortgrid.h"
#include "platform/userinterface.h"

namespace zor {

namespace {
constexpr int ScreensHelp = 2040;
constexpr int Months = 12;

// Height, width and distance pass 0 as the minimum and the two offsets pass -100000, so only an
// offset can be negative.
TSpinField* sizeField(QWidget* parent, const char* name, double minimum) {
    TSpinField* field = MakeSpinField(parent, QString::fromLatin1(name), SpinLimits{0, minimum, 100000, 50, 0});
    field->setAlignment(Qt::AlignRight);
    field->setFixedWidth(80);
    return field;
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// One screen

TfrmElmExternalScreen::TfrmElmExternalScreen(QWidget* parent) : TfrmZorBase(parent) {
    setObjectName(QStringLiteral("frmElmExternalScreen"));
    setFrameShape(QFrame::NoFrame);
    QWidget* c = client();
    spnHeight = sizeField(c, "spnHeight", 0);
    spnWidth = sizeField(c, "spnWidth", 0);
    spnDistance = sizeField(c, "spnDistance", 0);
    spnHorizontalOffset = sizeField(c, "spnHorizontalOffset", -100000);
    spnVerticalOffset = sizeField(c, "spnVerticalOffset", -100000);

    auto* sizes = new QGridLayout;
    sizes->setHorizontalSpacing(6);
    // Each entry takes three grid columns starting at its own: caption, field and unit. The groups
    // at 0 and 3 therefore fill columns 0 to 5, and column 6 is left to take the spare width.
    const struct {
        const char* caption;
        TSpinField* field;
        int row, column;
    } places[] = {{"Height:", spnHeight, 0, 0},
                  {"Width:", spnWidth, 1, 0},
                  {"Distance:", spnDistance, 2, 0},
                  {"Horiz. Offset:", spnHorizontalOffset, 0, 3},
                  {"Vert. Offset:", spnVerticalOffset, 1, 3}};
    for (const auto& p : places) {
        sizes->addWidget(MakeLabel(c, QString::fromUtf8(p.caption), p.field), p.row, p.column);
        sizes->addWidget(p.field, p.row, p.column + 1);
        sizes->addWidget(new QLabel(QStringLiteral("mm"), c), p.row, p.column + 2);
        // onEnter_ is looked up when Enter is pressed, so SetOnEnter() may come after
        // construction; with none set the key does nothing here.
        InstallEnterApplies(p.field, [this] {
            if (onEnter_) onEnter_();
        });
    }
    sizes->setColumnMinimumWidth(3, 90);
    sizes->setColumnStretch(6, 1);

    pnlFactor = new QWidget(c);
    pnlFactor->setObjectName(QStringLiteral("pnlFactor"));
    frmFactors = new TfrmBlockingFactors(pnlFactor);
    frmFactors->setFrameShape(QFrame::NoFrame);
    auto* factor = new QVBoxLayout(pnlFactor);
    factor->setContentsMargins(0, 0, 0, 0);
    factor->addWidget(frmFactors);
    frmFactors->PlaceCopyJanRight();
    pnlFactor->setMinimumHeight(frmFactors->client()->minimumHeight() + 2);

    auto* layout = new QVBoxLayout(c);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(sizes);
    layout->addWidget(pnlFactor);
    // The dialog sizes its group boxes and itself from this minimum; the fixed 100 covers what
    // stands above the factor panel.
    c->setMinimumSize(std::max(480, frmFactors->client()->minimumWidth() + 8), 100 + pnlFactor->minimumHeight());
    ChainTabOrder({spnHeight, spnWidth, spnDistance, spnHorizontalOffset, spnVerticalOffset,
                   frmFactors->sgBlockingFactor, frmFactors->btnCopyJan});
    ClearScreen();
}

void TfrmElmExternalScreen::ClearScreen() {
    for (TSpinField* field : {spnHeight, spnWidth, spnDistance, spnHorizontalOffset, spnVerticalOffset})
        field->SetText(QStringLiteral("0"));
    frmFactors->SetAllHundred();
}

void TfrmElmExternalScreen::LoadScreen() {
    // Clearing first means that a frame without a Screen shows zeros and hundreds, not the values
    // of the one shown before.
    ClearScreen();
    if (!Screen) return;
    const struct {
        TSpinField* field;
        float metres;
    } sizes[] = {{spnHeight, Screen->esHeight},
                 {spnWidth, Screen->esWidth},
                 {spnDistance, Screen->esDistance},
                 {spnHorizontalOffset, Screen->esOffsetH},
                 {spnVerticalOffset, Screen->esOffsetV}};
    // The holder keeps metres, so a height of 1.5 is shown as 1500.
    for (const auto& s : sizes) s.field->SetText(QString::number(Millimetres(s.metres)));
    for (int m = 1; m <= Months; ++m) frmFactors->SetFactor(m, Screen->getBlockingFactors(m));
}

void TfrmElmExternalScreen::SaveScreen() {
    if (!Screen) return;
    // The reverse of LoadScreen(): 2000 in a field is stored as 2.0 metres.
    auto metres = [](TSpinField* field) { return static_cast<float>(RangedValue(field) / 1000); };
    Screen->esHeight = metres(spnHeight);
    Screen->esWidth = metres(spnWidth);
    Screen->esDistance = metres(spnDistance);
    Screen->esOffsetH = metres(spnHorizontalOffset);
    Screen->esOffsetV = metres(spnVerticalOffset);
    for (int m = 1; m <= Months; ++m) Screen->setBlockingFactors(m, frmFactors->GetFactor(m));
}

// Distance, offsets and factors do not count, so a screen with only a distance given is still
// empty.
bool TfrmElmExternalScreen::IsEmpty() const { return spnHeight->Value() == 0 && spnWidth->Value() == 0; }

// Comparing the two tests with != works as an exclusive or: 1200 by 0 gives true, while 0 by 0 and
// 1200 by 800 give false.
bool TfrmElmExternalScreen::HalfGiven() const { return (spnHeight->Value() > 0) != (spnWidth->Value() > 0); }

// ---------------------------------------------------------------------------------------------
// The dialog

TfrmElmExternalScreensDlg::TfrmElmExternalScreensDlg(QWidget* parent) : TfrmZorBaseDlg(parent) {
    setObjectName(QStringLiteral("frmElmExternalScreensDlg"));
    SetCaption(QStringLiteral("External Screens"));
    MatchScreenDpi();
    AddHelpButton(ScreensHelp);
    auto* layout = new QVBoxLayout(body());
    layout->setContentsMargins(8, 8, 8, 0);
    for (int i = 0; i < 3; ++i) {
        const QString number = QString::number(i + 1);
        grpScreens[i] = new QGroupBox(QStringLiteral("Screen ") + number, body());
        grpScreens[i]->setObjectName(QStringLiteral("grpScreen") + number);
        frmScreens[i] = new TfrmElmExternalScreen(grpScreens[i]);
        frmScreens[i]->setObjectName(QStringLiteral("frmElmExternalScreen%1F").arg(number));
        frmScreens[i]->SetOnEnter([this] { EnterPressed(); });
        auto* inGroup = new QVBoxLayout(grpScreens[i]);
        inGroup->setContentsMargins(2, 2, 2, 2);
        inGroup->addWidget(frmScreens[i]);
        grpScreens[i]->setMinimumHeight(frmScreens[i]->client()->minimumHeight() + 24);
        layout->addWidget(grpScreens[i]);
    }
    // The three frames are built alike, so the first one's minimum size stands for each of them.
    const QSize screen = frmScreens[0]->client()->minimumSize();
    resize(screen.width() + 30, 3 * (screen.height() + 30) + 60);
}

void TfrmElmExternalScreensDlg::LoadScreens() {
    for (TfrmElmExternalScreen* frame : frmScreens) frame->LoadScreen();
}

void TfrmElmExternalScreensDlg::SaveScreens() {
    for (TfrmElmExternalScreen* frame : frmScreens) frame->SaveScreen();
}

bool TfrmElmExternalScreensDlg::CheckScreens() {
    const bool empty1 = frmScreens[0]->IsEmpty(), empty2 = frmScreens[1]->IsEmpty(), empty3 = frmScreens[2]->IsEmpty();
    // Set before either refusal can return, so it matches the fields after a failed check too.
    AllEmpty = empty1 && empty2 && empty3;
    for (TfrmElmExternalScreen* frame : frmScreens) {
        // A half-given screen is not empty by IsEmpty(), so the order test below would let it
        // through.
        if (frame->HalfGiven()) {
            UI().MessageDlg(DefaultCaption(MsgDlgType::Error), "Please specify both Width and Height for a Screen",
                            MsgDlgType::Error, mbCancel);
            return false;
        }
    }
    // A gap is refused: with 1 and 3 filled, empty2 && !empty3 holds; with only 2 filled, empty1
    // && !empty2 does. Screen 1 alone passes, and so do three empty screens.
    if ((empty1 && (!empty2 || !empty3)) || (empty2 && !empty3)) {
        UI().MessageDlg(DefaultCaption(MsgDlgType::Error), "Please insert Screen information in order (1 -> 2 -> 3)",
                        MsgDlgType::Error, mbCancel);
        return false;
    }
    return true;
}

void TfrmElmExternalScreensDlg::EnterPressed() {
    // A failed check has already shown its message, and the dialog stays open with the fields as
    // typed.
    if (CheckScreens()) {
        SetModalResult(mrOk);
        done(mrOk);
    }
}

void TfrmElmExternalScreensDlg::btnOkClick() {
    // Putting the result back to mrNone is what keeps the dialog open after a failed check.
    if (!CheckScreens()) SetModalResult(mrNone);
}

}  // namespace zor
