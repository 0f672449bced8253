#pragma once
// The numeric spin field of the editors: a number with a fixed count of decimals, an optional
// range, a step for the arrows and a text length. Its text may be blank, which the editors use for
// "the selected objects differ" and leave the objects' value alone.
#include <QAbstractSpinBox>

namespace zor {

class TSpinField : public QAbstractSpinBox {
    Q_OBJECT
public:
    explicit TSpinField(QWidget* parent = nullptr);

    int Decimals() const { return decimals_; }
    void SetDecimals(int decimals);
    // As many decimals as the value needs (up to ten), in place of the fixed count: 3 shows as "3",
    // 2.5 as "2.5".
    void SetFreeDecimals(bool free);
    bool FreeDecimals() const { return freeDecimals_; }
    // The module pages' behaviour, off by default: code may set any value, which shows as written;
    // a value typed outside the range that no owner takes (invalidEntry) is brought to the nearer
    // end with a beep when the user leaves the field or presses Enter, and the focus comes back to
    // the field. Off, code writes are kept inside the range and leaving brings a typed value into
    // it without a sound.
    void SetModuleBehaviour(bool on) { module_ = on; }
    bool ModuleBehaviour() const { return module_; }
    // A range whose ends are equal sets no limit (the start).
    void SetRange(double minValue, double maxValue);
    double MinValue() const { return min_; }
    double MaxValue() const { return max_; }
    void SetIncrement(double increment) { increment_ = increment; }
    double Increment() const { return increment_; }
    // At most this many characters can be typed; 0 is no limit.
    void SetMaxLength(int length);
    int MaxLength() const;

    // The number shown; 0 when the text is blank or no number.
    double Value() const;
    // Shows the value with the field's decimals, kept inside the range (as given under the module
    // behaviour).
    void SetValue(double value);
    QString Text() const;
    // Shows any text, a blank one included.
    void SetText(const QString& text);
    bool IsBlank() const;

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

signals:
    // Every change of the text, typed or written by code.
    void textChanged(const QString& text);
    // The user left the field or pressed Enter with a typed value outside the range. Only while
    // something is connected: the text then stays as typed and the focus comes back to the field,
    // so the owner can say what the range is; an unconnected field brings the value into range.
    void invalidEntry(double value);

protected:
    StepEnabled stepEnabled() const override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool hasRange() const { return min_ != max_; }
    // True when the typed value lies outside the range and an owner takes invalid entries: the
    // signal has then been emitted.
    bool reportInvalidEntry();
    // Under the module behaviour, with no owner of invalid entries: a typed value outside the range
    // becomes the nearer end, with a beep. True when it did.
    bool clampTypedWithBeep();
    void takeFocusBack();
    double clamp(double value) const;
    QString format(double value) const;

    int decimals_ = 0;
    bool freeDecimals_ = false;
    bool module_ = false;
    double min_ = 0.0, max_ = 0.0;
    double increment_ = 1.0;
};

}  // namespace zor
