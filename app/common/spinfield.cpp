/*
 * Implements a number field whose value lives in the line edit's text: reading parses it, writing
 * formats a number into it, and empty text is a legal blank. While the user types, validate lets
 * an out-of-range number stand. On Enter or on leaving, such a number is first offered to
 * invalidEntry listeners and, failing that, clamped with a beep if module_ is set. Otherwise the
 * base class handles the event.
 */
#include "common/spinfield.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/toolkit.h"
#include "platform/userinterface.h"

namespace zor {

namespace {
// The most decimals a field of free decimals shows or takes.
constexpr int kFreeDecimals = 10;

// The number of a text in the C locale; false for a blank text or one that is no whole number.
bool parseNumber(const QString& text, double& value) {
    const QByteArray bytes = text.trimmed().toLatin1();
    if (bytes.isEmpty()) return false;
    char* end = nullptr;
    value = std::strtod(bytes.constData(), &end);
    // The parse must reach the end of the text, so "12a" fails; "inf" and "nan" parse but are not
    // finite.
    return end == bytes.constData() + bytes.size() && std::isfinite(value);
}
}  // namespace

TSpinField::TSpinField(QWidget* parent) : QAbstractSpinBox(parent) {
    setKeyboardTracking(true);
    connect(lineEdit(), &QLineEdit::textChanged, this, &TSpinField::textChanged);
    SetValue(0.0);
}

void TSpinField::SetDecimals(int decimals) {
    decimals_ = std::clamp(decimals, 0, 10);
    // A blank reads as 0, so reformatting it would turn it into a real value.
    if (!IsBlank()) SetValue(Value());
}

void TSpinField::SetFreeDecimals(bool free) {
    freeDecimals_ = free;
    if (!IsBlank()) SetValue(Value());
}

// Reversed bounds are swapped, because std::clamp needs the lower one first. The text already in
// the field is left alone.
void TSpinField::SetRange(double minValue, double maxValue) {
    min_ = std::min(minValue, maxValue);
    max_ = std::max(minValue, maxValue);
}

// 32767 is Qt's default limit for a line edit; it stands for no limit here and reads back as 0.
void TSpinField::SetMaxLength(int length) { lineEdit()->setMaxLength(length > 0 ? length : 32767); }

int TSpinField::MaxLength() const {
    const int length = lineEdit()->maxLength();
    return length == 32767 ? 0 : length;
}

double TSpinField::Value() const {
    double value = 0.0;
    return parseNumber(lineEdit()->text(), value) ? value : 0.0;
}

// With module_ set, a value from the program is shown as given, even out of range.
void TSpinField::SetValue(double value) { lineEdit()->setText(format(module_ ? value : clamp(value))); }

QString TSpinField::Text() const { return lineEdit()->text(); }

void TSpinField::SetText(const QString& text) { lineEdit()->setText(text); }

bool TSpinField::IsBlank() const { return lineEdit()->text().trimmed().isEmpty(); }

void TSpinField::stepBy(int steps) {
    // A blank steps from 0: with an increment of 5 and a range of 10 to 20, one step up gives 5,
    // clamped to 10.
    lineEdit()->setText(format(clamp(Value() + steps * increment_)));
    lineEdit()->selectAll();
}

QAbstractSpinBox::StepEnabled TSpinField::stepEnabled() const {
    if (isReadOnly()) return StepNone;
    if (!hasRange()) return StepUpEnabled | StepDownEnabled;
    StepEnabled enabled = StepNone;
    const double value = Value();
    // Without the blank test, a blank in a range starting at 0 would count as the minimum and lose
    // its down arrow.
    if (value < max_ || IsBlank()) enabled |= StepUpEnabled;
    if (value > min_ || IsBlank()) enabled |= StepDownEnabled;
    return enabled;
}

QValidator::State TSpinField::validate(QString& input, int&) const {
    const QString text = input.trimmed();
    if (text.isEmpty()) return QValidator::Acceptable;
    bool point = false;
    int digitsAfterPoint = 0;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('-') && i == 0 && (!hasRange() || min_ < 0)) continue;
        if (c == QLatin1Char('.') && !point && (decimals_ > 0 || freeDecimals_)) {
            point = true;
            continue;
        }
        if (!c.isDigit() || c.unicode() > 127) return QValidator::Invalid;
        // With two decimals, "1.234" is refused at the 4, the third digit after the point.
        if (point && ++digitsAfterPoint > (freeDecimals_ ? kFreeDecimals : decimals_)) return QValidator::Invalid;
    }
    double value = 0.0;
    if (!parseNumber(text, value)) return QValidator::Intermediate;  // "-" or "." on the way to a number
    // Not refused outright, since in a range of 10 to 20 the user must pass through "1" to type
    // "15".
    if (hasRange() && (value < min_ || value > max_)) return QValidator::Intermediate;
    return QValidator::Acceptable;
}

// Brings a number into range and turns text that is no number, such as a lone "-", into a blank.
void TSpinField::fixup(QString& input) const {
    double value = 0.0;
    input = parseNumber(input, value) ? format(clamp(value)) : QString();
}

bool TSpinField::reportInvalidEntry() {
    // Without a listener nothing is reported, and the caller goes on to its own correction.
    if (!hasRange() || !isSignalConnected(QMetaMethod::fromSignal(&TSpinField::invalidEntry))) return false;
    double value = 0.0;
    if (!parseNumber(lineEdit()->text(), value) || (value >= min_ && value <= max_)) return false;
    emit invalidEntry(value);
    return true;
}

void TSpinField::focusOutEvent(QFocusEvent* event) {
    // Switching to another window or opening a popup is not leaving the field.
    const bool leaving =
        event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
    if (leaving && reportInvalidEntry()) {
        // The base would bring the text into range.
        takeFocusBack();
        return;
    }
    // Corrected before the base sees the event, so the base finds text that is already in range.
    const bool corrected = leaving && clampTypedWithBeep();
    QAbstractSpinBox::focusOutEvent(event);
    if (corrected) takeFocusBack();
}

void TSpinField::takeFocusBack() {
    // Once the focus change (and whatever message the owner showed) has run its course.
    QPointer<TSpinField> self(this);
    QTimer::singleShot(0, this, [self] {
        if (self && self->isVisible() && self->isEnabled()) self->setFocus(Qt::OtherFocusReason);
    });
}

bool TSpinField::clampTypedWithBeep() {
    if (!module_ || !hasRange()) return false;
    double value = 0.0;
    if (!parseNumber(lineEdit()->text(), value) || (value >= min_ && value <= max_)) return false;
    lineEdit()->setText(format(clamp(value)));
    UI().Beep();
    return true;
}

void TSpinField::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (reportInvalidEntry() || clampTypedWithBeep())) {
        // Taken here, so a window that applies on Enter does not apply the refused value, nor the
        // corrected one before the user has seen it.
        event->accept();
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

double TSpinField::clamp(double value) const { return hasRange() ? std::clamp(value, min_, max_) : value; }

QString TSpinField::format(double value) const {
    if (!freeDecimals_) return QString::fromStdString(FormatFixed(value, decimals_));
    std::string text = FormatFixed(value, kFreeDecimals);
    if (text.find('.') != std::string::npos) {
        // The point stops the search for zeros: "10.0000000000" is cut to "10." and then to "10",
        // keeping the zero of the ten.
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
    }
    // A tiny negative value can round to zero and keep its sign.
    if (text == "-0") text = "0";
    return QString::fromStdString(text);
}

}  // namespace zor
