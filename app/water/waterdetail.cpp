/*
 * Keeps a table of makers by item type and builds detail frames from it, falling back to a plain
 * frame with the type's name and a note. The host asks for its frames while it is being
 * constructed, so a maker registered later has no effect on a host that already exists. The other
 * functions are shared by the frames: passing edits on, making numeric fields and reading figures
 * that may fail.
 */
#include "water/waterdetail.h"

#include <QVBoxLayout>
#include <map>

#include "common/enterapplies.h"
#include "common/look.h"
#include "config/globals.h"
#include "platform/errors.h"
#include "water/water.h"

namespace zor {

void TfrmWaterDetail::SetApplyHandler(std::function<void()> handler) {
    InstallEnterApplies(this, std::move(handler));
}

void TfrmWaterDetail::DataChanged(QObject* sender) {
    if (Program().IsLoading || !OnDataChanged) return;
    OnDataChanged(sender);
}

TfrmWaterDetailMissing::TfrmWaterDetailMissing(QWidget* parent, const QString& topic) : TfrmWaterDetail(parent) {
    auto* column = new QVBoxLayout(client());
    lblTopic = new QLabel(topic, client());
    lblTopic->setObjectName(QStringLiteral("lblTopic"));
    lblTopic->setFont(ProgramFont(12, true));
    lblNote = new QLabel(QStringLiteral("This editor is not available in this version of the program."), client());
    lblNote->setObjectName(QStringLiteral("lblNote"));
    column->addWidget(lblTopic);
    column->addWidget(lblNote);
    column->addStretch(1);
    // The host takes the height and width of its frames before they are shown, so this one sets a
    // size of its own.
    resize(560, 120);
}

// The first item stays bound: a second call changes nothing until ClearDetail, while LoadDetail
// and SaveDetail replace the item at once.
void TfrmWaterDetailMissing::BindItem(TWater* item) {
    if (!item_) item_ = item;
}

void TfrmWaterDetailMissing::SetRecalculate(bool flag) {
    if (item_) item_->SetRecalculate(flag);
}

TSpinField* MakeWaterSpin(QWidget* parent, const char* name, int decimals, double max, double step, bool editable) {
    auto* field = new TSpinField(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->SetModuleBehaviour(true);
    if (decimals < 0) field->SetFreeDecimals(true);
    else field->SetDecimals(decimals);
    field->SetRange(0, max);
    field->SetIncrement(step);
    field->setEnabled(editable);
    field->setFixedWidth(110);
    return field;
}

// What the callback set before the exception stays set and the rest is skipped. Exceptions not
// derived from ZorError go on to the caller.
bool ReadFigures(const std::function<void()>& read) {
    try {
        read();
        return true;
    } catch (const ZorError&) {
        return false;
    }
}

namespace {
// Built on first use, so a registration running during static initialisation finds the map ready.
std::map<int, WaterDetailMaker>& makers() {
    static std::map<int, WaterDetailMaker> registered;
    return registered;
}
}  // namespace

// A second registration of a type replaces the first. The constant result lets a static variable's
// initialiser make the call.
bool RegisterWaterDetailFrame(int type, WaterDetailMaker make) {
    makers()[type] = std::move(make);
    return true;
}

void UnregisterWaterDetailFrame(int type) { makers().erase(type); }

// An empty maker counts as unregistered, and a type outside the name table gets an empty title.
TfrmWaterDetail* MakeWaterDetailFrame(int type, QWidget* parent) {
    const auto it = makers().find(type);
    if (it != makers().end() && it->second) return it->second(parent);
    // One garden frame serves gardens and lawns.
    const char* name = type == wawGarden                      ? "Garden and Lawn"
                       : type >= 0 && type < WaterTypeCount ? gWaterTypeNames[static_cast<std::size_t>(type)]
                                                            : "";
    return new TfrmWaterDetailMissing(parent, QString::fromUtf8(name));
}

}  // namespace zor
