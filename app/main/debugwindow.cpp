/*
 * Builds text listings of a design variation's zones, walls, floors and ventilation, shows them in
 * a list and prints them. The listing functions return plain lines and touch no widget; the window
 * copies them into its list, and printing reads the list back, so the paper carries what the
 * screen shows. Columns come from fitting each text to a set width, which is why screen and
 * printer both ask for a fixed-pitch font. The window borrows its project and makes its printer on
 * first use, then keeps it so that the settings last from one print to the next.
 */
#include "main/debugwindow.h"

#include <QFontDatabase>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QVBoxLayout>
#include <cmath>
#include <cstdio>

#include "building/designvariation.h"
#include "building/element.h"
#include "building/floorceiling.h"
#include "building/internalwall.h"
#include "building/project.h"
#include "building/ventilation.h"
#include "building/zone.h"
#include "main/projectcommands.h"
#include "platform/clock.h"
#include "platform/dialogrunner.h"
#include "platform/toolkit.h"
#include "platform/userinterface.h"

namespace zor {

namespace {

const std::string kCarets27(27, '^');
const std::string kCarets18(18, '^');

// An area as the listings print it: two decimals, or five significant digits in exponent form
// once the whole part no longer fits five digits.
std::string areaText(double x) {
    // 99999 is printed as 99999.00 and 123456 as 1.2346E+05; the limit works on the size alone, so
    // negative values follow it too. Infinity and NaN skip the exponent form and go to
    // FormatFixed.
    if (std::isfinite(x) && std::fabs(x) >= 1e5) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.4E", x);
        return buf;
    }
    return FormatFixed(x, 2);
}

// A zone of the variation is preferred. A negative code is tried as a pseudo-zone only when the
// caller allows it, as the floor listing does and the wall listing does not. A code that matches
// neither still fills its 25 columns, so the next column stays in place.
std::string zoneColumn(const TZones& zones, int code, bool pseudoZones) {
    if (const TZone* zone = zones.getByBoCode(code, false))
        return FitTextToWidth(25, std::string("(").append(IntToText(code)).append(") ").append(zone->boName));
    if (pseudoZones && code < 0)
        if (const char* name = PseudoZoneName(code))
            return FitTextToWidth(25, std::string("(").append(IntToText(code)).append(") ").append(name));
    return FitTextToWidth(25, "**** nil ****");
}

std::string openingText(float area, const char* beforeRoot) {
    return areaText(area) + beforeRoot + "(" + areaText(std::sqrt(static_cast<double>(area))) + ")";
}

void ventilationValues(std::vector<std::string>& out, const TVentilation& v) {
    out.push_back("Azimuth          = " + FormatFixed(v.veAzimuth, 0));
    out.push_back("FootprintHeight  = " + FormatFixed(v.veFootprintHeight, 1));
    out.push_back("FootprintWidth   = " + FormatFixed(v.veFootprintWidth, 1));
    out.push_back(std::string("HasInsectScreens = ") + (v.veHasInsectScreens ? "Yes" : "No"));
    // The value is checked against the name table before it serves as an index; one outside the
    // table prints an empty name.
    const int shielding = static_cast<int>(v.veShielding);
    out.push_back(std::string("Shielding        = ") +
                  (shielding >= 0 && shielding < static_cast<int>(gShieldingTypeNames.size())
                       ? gShieldingTypeNames[static_cast<size_t>(shielding)]
                       : ""));
}

}  // namespace

// The variation is not const because numbering writes into its zones. A missing collection counts
// as zero items, so its section still prints its headings.
std::vector<std::string> DebugZoneLines(TDesignVariation& Variation) {
    std::vector<std::string> out;
    TZones* zones = Variation.Zones.get();
    const int zoneCount = zones ? zones->GetCount() : 0;
    // The rows below print EngineNumber, so the numbering has to come first.
    if (zones) zones->NumberZones();
    out.push_back("Zones: (count=" + IntToText(zoneCount) + ")");
    out.push_back(kCarets27);
    out.push_back("boCode      Name");
    for (int i = 0; i < zoneCount; ++i) {
        const TZone* zone = zones->GetItem(i);
        out.push_back(FitTextToWidth(8, IntToText(zone->boCode) + ":") + zone->boName + "(" +
                      IntToText(zone->EngineNumber) + ")");
    }

    const TElmInternalWalls* walls = Variation.InternalWalls.get();
    const int wallCount = walls ? walls->GetCount() : 0;
    out.push_back("");
    out.push_back("Internal Walls: (count=" + IntToText(wallCount) + ")");
    out.push_back(kCarets27);
    out.push_back("boCode        zoneA                    zoneB              OpeningArea");
    for (int i = 0; i < wallCount; ++i) {
        const TElmInternalWall* wall = walls->GetItem(i);
        const TZone* a = zones ? zones->getByBoCode(wall->AdjZoneA, false) : nullptr;
        const TZone* b = zones ? zones->getByBoCode(wall->AdjZoneB, false) : nullptr;
        std::string line = FitTextToWidth(8, IntToText(wall->boCode) + ":");
        line += zones ? zoneColumn(*zones, wall->AdjZoneA, false) : FitTextToWidth(25, "**** nil ****");
        line += zones ? zoneColumn(*zones, wall->AdjZoneB, false) : FitTextToWidth(25, "**** nil ****");
        // An opening is shown only between two different zones that both exist. A wall with the
        // same zone on both sides, or with a code that finds no zone, gets N/A.
        line += a && b && wall->AdjZoneA != wall->AdjZoneB ? openingText(wall->elOpeningArea, "") : "N/A";
        out.push_back(line);
    }

    const TElmFloorCeilings* floors = Variation.FloorCeilings.get();
    const int floorCount = floors ? floors->GetCount() : 0;
    out.push_back("");
    out.push_back("Floor/Ceilings: (count=" + IntToText(floorCount) + ")");
    out.push_back(kCarets27);
    out.push_back("boCode        Above               Below              OpeningArea (sqrt)");
    for (int i = 0; i < floorCount; ++i) {
        const TElmFloorCeiling* floor = floors->GetItem(i);
        std::string line = FitTextToWidth(8, IntToText(floor->boCode) + ":");
        for (int code : {floor->AdjZoneA, floor->AdjZoneB}) {
            // Pseudo-zones are named from their code alone, so they can be listed even when the
            // variation has no zone collection.
            if (zones)
                line += zoneColumn(*zones, code, true);
            else if (const char* name = code < 0 ? PseudoZoneName(code) : nullptr)
                line += FitTextToWidth(25, std::string("(").append(IntToText(code)).append(") ").append(name));
            else
                line += FitTextToWidth(25, "**** nil ****");
        }
        line += openingText(floor->elOpeningArea, " ");
        out.push_back(line);
    }
    return out;
}

std::vector<std::string> DebugVentilationLines(const TVentilation& Main, const TVentilation* Temp) {
    std::vector<std::string> out{"Ventilation (Main)", kCarets18};
    ventilationValues(out, Main);
    out.insert(out.end(), {"", "", "Ventilation (Temp)", kCarets18});
    if (Temp)
        ventilationValues(out, *Temp);
    else
        out.push_back("*** nil ***");
    return out;
}

bool PrintDebugLines(const QStringList& Lines, const QString& What, QPrinter& Printer) {
    Printer.setDocName(QStringLiteral("Kelvra DEBUG - ") + What);
    Printer.setCreator(QStringLiteral("Kelvra DEBUG - ") + What);
    QPainter painter;
    if (!painter.begin(&Printer)) return false;
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setFamily(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSize(12);
    painter.setFont(font);
    // Measured on the printer rather than the screen, because 12 points take more dots at a higher
    // resolution and the line step has to match.
    const QFontMetrics metrics(font, &Printer);
    const int step = std::abs(metrics.height());
    const int pageHeight = Printer.pageLayout().paintRectPixels(Printer.resolution()).height();
    // drawText takes the baseline, so the ascent is added to let y stand for the top of the line.
    auto draw = [&](int y, const QString& text) { painter.drawText(0, y + metrics.ascent(), text); };
    int y = 0;
    for (const QString& line : Lines) {
        draw(y, line);
        y += step;
        // Checked after each line. With a step of 50 and a page height of 3000, the sixtieth line
        // brings y to 3000 and the next text starts at the top of a new page.
        if (y >= pageHeight) {
            Printer.newPage();
            y = 0;
        }
    }
    const DateTimeParts now = Clock::now();
    const QString footer[] = {QStringLiteral(" "), QStringLiteral(" "),
                              QString::fromStdString("Date: " + ShortDateText(now) + "    Time: " + LongTimeText(now))};
    for (const QString& line : footer) {
        draw(y, line);
        y += step;
    }
    return painter.end();
}

// This printer lives for one job only, so choices made in a window's Print Setup do not reach it.
bool PrintDebugLines(const QStringList& Lines, const QString& What) {
    QPrinter printer;
    return PrintDebugLines(Lines, What, printer);
}

TfrmDebug::TfrmDebug(QWidget* parent) : TfrmZorBaseDlg(parent) {
    setObjectName(QStringLiteral("frmDebug"));
    MatchScreenDpi();
    ListBox = new QListWidget(body());
    ListBox->setObjectName(QStringLiteral("ListBox"));
    // Fixed pitch, so that the columns of the listing line up.
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setFamily(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(11);
    ListBox->setFont(font);
    auto* layout = new QVBoxLayout(body());
    layout->setContentsMargins(8, 6, 8, 6);
    layout->addWidget(ListBox);

    btnPrintSetup = new QPushButton(QStringLiteral("Print Setup"), pnlBottom);
    btnPrintSetup->setObjectName(QStringLiteral("btnPrintSetup"));
    btnPrintSetup->setGeometry(9, 8, 97, 25);
    // In a dialog Qt would otherwise let Enter press this button.
    btnPrintSetup->setAutoDefault(false);
    btnPrint = new QPushButton(QStringLiteral("Print"), pnlBottom);
    btnPrint->setObjectName(QStringLiteral("btnPrint"));
    btnPrint->setGeometry(232, 8, 75, 25);
    btnPrint->setAutoDefault(false);
    connect(btnPrintSetup, &QPushButton::clicked, this, &TfrmDebug::btnPrintSetupClick);
    connect(btnPrint, &QPushButton::clicked, this, &TfrmDebug::btnPrintClick);
    resize(571, 620);
}

// Defined here, where QPrinter is a complete type: the header only declares it, and the unique_ptr
// needs the full type to delete it.
TfrmDebug::~TfrmDebug() = default;

QPrinter& TfrmDebug::Printer() {
    if (!printer_) printer_ = std::make_unique<QPrinter>();
    return *printer_;
}

void TfrmDebug::fill(const std::vector<std::string>& lines) {
    ListBox->clear();
    for (const std::string& line : lines) ListBox->addItem(QString::fromStdString(line));
}

// Takes the variation that is current at the time of the call; later changes show only after
// another call. Without a project or variation the list is emptied, so no earlier listing is left
// standing.
void TfrmDebug::ShowZones() {
    TDesignVariation* dv = project_ ? project_->Current() : nullptr;
    if (!dv) {
        ListBox->clear();
        return;
    }
    fill(DebugZoneLines(*dv));
}

void TfrmDebug::ShowVentilation(const TVentilation& Main, const TVentilation* Temp) {
    fill(DebugVentilationLines(Main, Temp));
}

QStringList TfrmDebug::Lines() const {
    QStringList lines;
    for (int i = 0; i < ListBox->count(); ++i) lines << ListBox->item(i)->text();
    return lines;
}

void TfrmDebug::btnPrintSetupClick() {
    QPrintDialog dialog(&Printer(), this);
    RunDialog(dialog);
}

void TfrmDebug::btnPrintClick() {
    // Whichever listing is shown, the job carries the zone listing's title.
    if (!PrintDebugLines(Lines(), QStringLiteral("Zones & Internal Walls"), Printer()))
        UI().MessageDlg("", "The listing could not be printed: no printer is available.", MsgDlgType::Error, mbOK);
}

}  // namespace zor
