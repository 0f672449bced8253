/*
 * Turns the model's volume estimate for a named zone into a value for the volume box, asking first
 * when the estimate is doubtful. EstimateVolumeForBox refreshes the floor areas, finds the zone
 * and gets the estimate; if consent is needed, it fills the dialog through its setters and runs
 * it. The setters for name and volume merely store, so UpdateWarningText has to follow them before
 * the dialog is shown.
 */
#include "zones/volumewarning.h"

#include "building/designvariation.h"
#include "building/zone.h"
#include "building/zonevolume.h"
#include "common/controls.h"
#include "common/look.h"
#include "platform/dialogrunner.h"
#include "platform/userinterface.h"

namespace zor {

namespace {

const QColor kNavy(0x00, 0x00, 0x80);

// The labels are placed by hand, not by a layout, and bold text is wider than plain, so the size
// is adjusted after the font is set; otherwise a ticked label could be cut off.
void markLabel(QLabel* label, bool ticked) {
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, ticked ? kNavy : ClWindowText());
    label->setPalette(p);
    label->setFont(ProgramFont(11, ticked));
    label->adjustSize();
}

}  // namespace

TfrmCalculateVolumeWarning::TfrmCalculateVolumeWarning(QWidget* owner) : TfrmZorBaseDlg(owner) {
    setObjectName(QStringLiteral("frmCalculateVolumeWarning"));
    SetCaption(QStringLiteral("Auto Volume Calculation Warning"));
    btnOk->setText(QStringLiteral("&Yes"));
    btnCancel->setText(QStringLiteral("&No"));

    QWidget* b = body();
    lblWarning = new QLabel(
        QStringLiteral("Please note volume calculated for zoneName is only for reference due to conditions listed below:"),
        b);
    lblWarning->setObjectName(QStringLiteral("lblWarning"));
    lblWarning->setWordWrap(true);
    lblWarning->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblWarning->setFont(ProgramFont(13, true));
    QPalette red = lblWarning->palette();
    red.setColor(QPalette::WindowText, QColor(0xFF, 0x00, 0x00));
    lblWarning->setPalette(red);
    lblWarning->setGeometry(16, 12, 388, 72);

    const auto row = [b](const char* boxName, const char* labelName, const char* caption, int y, QCheckBox*& box,
                         QLabel*& label) {
        // The boxes stay disabled because they report findings and are ticked only by the setters.
        // The caption sits in a label of its own, which stays enabled and so shows the colour that
        // markLabel gives it.
        box = MakeCheck(b, boxName, QString());
        box->setEnabled(false);
        box->setGeometry(24, y, 17, 17);
        label = new QLabel(QString::fromLatin1(caption), b);
        label->setObjectName(QString::fromLatin1(labelName));
        label->move(48, y);
        label->adjustSize();
    };
    row("chkZoneAbove", "lblZoneAbove", "Ceiling of zone is shared by more than one zone above.", 100, chkZoneAbove,
        lblZoneAbove);
    row("chkZoneBelow", "lblZoneBelow", "Floor of zone is shared by more than one zone below.", 130, chkZoneBelow,
        lblZoneBelow);
    row("chkDiffWallHeight", "lblDiffWallHeight", "Zone has mulitple wall heights", 160, chkDiffWallHeight,
        lblDiffWallHeight);

    Label1 = new QLabel(QStringLiteral("Do you want to accept zone volume calculated?"), b);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(ProgramFont(11, true));
    Label1->move(16, 210);
    Label1->adjustSize();

    ChainTabOrder({btnOk, btnCancel});
    resize(420, 325);
    CentreOnScreen(this);
    FormCreate();
}

void TfrmCalculateVolumeWarning::FormCreate() {
    MatchScreenDpi();
    zoneName_.clear();
    volume_ = 0;
    ceilingNeighbours_ = 0;
    floorNeighbours_ = 0;
}

void TfrmCalculateVolumeWarning::SetCeilingNeighbours(int count) {
    ceilingNeighbours_ = count;
    UpdateSharedMarks();
}

void TfrmCalculateVolumeWarning::SetFloorNeighbours(int count) {
    floorNeighbours_ = count;
    UpdateSharedMarks();
}

void TfrmCalculateVolumeWarning::UpdateSharedMarks() {
    // Both counts go into one result, so either setter recomputes both marks and the order of the
    // two calls does not matter. Counts of 2 and 3 tick both; the zeros set by FormCreate would
    // tick neither.
    const bool shared = ceilingNeighbours_ > 1 && floorNeighbours_ > 1;
    chkZoneAbove->setChecked(shared);
    chkZoneBelow->setChecked(shared);
    markLabel(lblZoneAbove, shared);
    markLabel(lblZoneBelow, shared);
}

void TfrmCalculateVolumeWarning::SetWallHeights(const std::vector<std::string>& heights) {
    const bool several = heights.size() >= 2;
    chkDiffWallHeight->setChecked(several);
    lblDiffWallHeight->setText(ToQ(WallHeightsText(heights)));
    // Must run before the width is read below, since it fits the label to its new text and font.
    markLabel(lblDiffWallHeight, several);
    // A list longer than the dialog is wide widens the dialog to show it whole.
    const int right = lblDiffWallHeight->mapTo(this, QPoint(lblDiffWallHeight->width(), 0)).x();
    if (right > width()) {
        // With the right edge at 500 in the 420 wide dialog, the new width is 530. A shorter list
        // set later does not narrow it again.
        resize(right + 30, height());
        CentreOnScreen(this);
    }
}

void TfrmCalculateVolumeWarning::UpdateWarningText() { lblWarning->setText(ToQ(VolumeWarningText(volume_, zoneName_))); }

std::optional<float> EstimateVolumeForBox(TDesignVariation& Variation, const std::string& NameInBox, QWidget* Owner) {
    RecalcZoneFloorAreas(Variation);
    const TZone* zone = Variation.Zones->getByBoName(NameInBox, true);
    if (!zone) return std::nullopt;
    const ZoneVolumeEstimate e = EstimateZoneVolume(Variation, *zone);

    std::optional<float> volume;
    if (e.Estimated) {
        // An estimate that needs no question is taken as it stands.
        bool take = true;
        if (e.Ask) {
            TfrmCalculateVolumeWarning dialog(Owner);
            dialog.SetZoneName(zone->boName);
            dialog.SetVolume(static_cast<float>(e.Volume));
            dialog.SetCeilingNeighbours(e.NeighboursAbove);
            dialog.SetFloorNeighbours(e.NeighboursBelow);
            dialog.SetWallHeights(e.WallHeights);
            dialog.UpdateWarningText();
            take = RunDialog(dialog) == mrOk;
        }
        if (take) volume = static_cast<float>(e.Volume);
    }
    // These checks do not look at the answer, so declining the volume does not silence them, and a
    // zone flagged for both gets two messages in turn.
    if (e.NoWalls) UI().MessageDlg("", kVolumeNoWallsMessage, MsgDlgType::Error, mbOK);
    if (e.NoFloor) UI().MessageDlg("", kVolumeNoFloorMessage, MsgDlgType::Error, mbOK);
    return volume;
}

}  // namespace zor
