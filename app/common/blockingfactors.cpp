/*
 * Shows twelve monthly percentages as a grid of two rows, initials in row 0 and editable text in
 * row 1, beside a button that copies January across. The cell text is the only store: reading a
 * factor parses it and setting one writes it. Typed keys pass a digit filter, and the validation
 * callback then brings the finished text to 0 to 100. The same event filter drives the Tab rule,
 * in which a flag set on December moves the focus to the button once Tab comes round to January.
 * The destructor takes the grid's callbacks off again, because they hold a pointer to the frame.
 */
#include "common/blockingfactors.h"

#include <QAbstractItemDelegate>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <charconv>

#include "common/controls.h"
#include "common/look.h"
#include "grid/sortgrid.h"
#include "platform/userinterface.h"

namespace zor {

namespace {

constexpr int kMonths = 12;
constexpr int kColWidth = 32;
constexpr int kLastColWidth = 33;
constexpr int kRowHeight = 22;
constexpr int kGridLeft = 10;
constexpr int kGridTop = 20;
constexpr int kGap = 10;
constexpr const char* kInitials[kMonths] = {"J", "F", "M", "A", "M", "J", "J", "A", "S", "O", "N", "D"};

// One flag for every frame: Tab through December and on to January hands the focus to "Copy Jan".
bool decemberReached = false;

// The whole text must be a number that fits an int: "12" succeeds, while "", " 12" and "12a" fail.
// For "12a" the value is already 12 when the end test rejects it, so callers use it only after a
// true result.
bool ToInt(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

// The comparison admits ASCII digits only. QChar::isDigit would also admit digits of other
// scripts, which from_chars cannot read.
bool IsDigitText(const QString& text) { return text.size() == 1 && text[0] >= '0' && text[0] <= '9'; }

}  // namespace

bool TfrmBlockingFactors::DecemberReached() { return decemberReached; }

TfrmBlockingFactors::TfrmBlockingFactors(QWidget* parent) : TfrmZorBase(parent) {
    setObjectName("frmBlockingFactors");
    // The flag is shared, so building a frame also ends a Tab round begun in another one.
    decemberReached = false;
    QWidget* c = client();
    gbFactors = MakeGroup(c, "gbFactors", "Blocking factor (opaque=100%)");
    sgBlockingFactor = new TSortGrid(gbFactors);
    sgBlockingFactor->setObjectName("sgBlockingFactor");
    sgBlockingFactor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sgBlockingFactor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    btnCopyJan = MakeButton(gbFactors, "btnCopyJan", "Copy Jan");

    SortGridCore& g = sgBlockingFactor->Core();
    g.SetColCount(kMonths);
    g.SetRowCount(2);
    g.SetDefaultRowHeight(kRowHeight);
    g.SetDefaultColWidth(kColWidth);
    g.SetColWidths(kMonths - 1, kLastColWidth);
    g.SetAlignmentHorz(TAlignment::taCenter);
    g.SortOptions().CanSort = false;
    g.SetOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goEditing | goAlwaysShowEditor | goTabs);
    for (int m = 0; m < kMonths; ++m) g.SetCells(m, 0, kInitials[m]);
    const int frame = 2 * sgBlockingFactor->frameWidth();
    // Eleven columns of 32 and one of 33 give 385 pixels, two rows of 22 give 44, and the frame is
    // added on both sides. With the scroll bars switched off, this size must follow any change to
    // the column or row constants.
    sgBlockingFactor->setFixedSize(kColWidth * (kMonths - 1) + kLastColWidth + frame, 2 * kRowHeight + frame);
    sgBlockingFactor->move(kGridLeft, kGridTop);

    // Row 0 holds the initials, which must not be turned into numbers. The column is passed as 0
    // because the check is the same for every month.
    g.OnCellValidate = [this](int, int row, const std::string&, std::string& newValue, bool&) {
        if (row == 1) cellValidate(0, newValue);
    };
    g.OnSelectCell = [](int col, int, bool&) {
        if (col == kMonths - 1) decemberReached = true;
    };
    sgBlockingFactor->OnShapeEditor = [this](QLineEdit& editor, int, int) { shapeEditor(editor); };
    // Keys go to whichever widget has the focus, so the grid is filtered here and its in-place
    // editor in shapeEditor.
    sgBlockingFactor->installEventFilter(this);
    // The in-place editor's Tab is taken by the grid's delegate, which closes the editor and moves
    // the cell; the Tab rule follows once that is done. (Its Enter reaches the grid itself.)
    connect(sgBlockingFactor->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget*, QAbstractItemDelegate::EndEditHint hint) {
                // These two hints are the ones that stand for Tab and Shift+Tab; an editor closed
                // for another reason must not move the focus.
                if (hint == QAbstractItemDelegate::EditNextItem || hint == QAbstractItemDelegate::EditPreviousItem)
                    tabArrived();
            });
    connect(btnCopyJan, &QPushButton::clicked, this, [this] { btnCopyJanClick(); });

    ChainTabOrder({sgBlockingFactor, btnCopyJan});
    // Comes last, since the layout measures the grid's final size and position.
    PlaceCopyJanBelow();
}

TfrmBlockingFactors::~TfrmBlockingFactors() {
    // The grid outlives this part of the frame while it goes: none of its events may reach it.
    SortGridCore& g = sgBlockingFactor->Core();
    g.OnCellValidate = nullptr;
    g.OnSelectCell = nullptr;
    sgBlockingFactor->OnShapeEditor = nullptr;
    sgBlockingFactor->removeEventFilter(this);
    // Qt would drop this connection by itself only in QObject's destructor, after this class's own
    // members are gone.
    disconnect(sgBlockingFactor->itemDelegate(), nullptr, this, nullptr);
}

// QRect's right() and bottom() name the last pixel inside, hence each + 1. With a frame 1 pixel
// wide the grid is 46 high from y 20, so bottom() is 65 and a button below it starts at 76.
void TfrmBlockingFactors::layoutButton() {
    const QRect grid = sgBlockingFactor->geometry();
    if (place_ == ButtonPlace::Below)
        btnCopyJan->move(grid.left(), grid.bottom() + 1 + kGap);
    else
        btnCopyJan->move(grid.right() + 1 + kGap, grid.top() + grid.height() / 2 - btnCopyJan->height() / 2);
    const QRect button = btnCopyJan->geometry();
    // Measured after the button has moved, so the group box encloses whichever of the two reaches
    // farther in each direction.
    const QSize inside(std::max(grid.right(), button.right()) + 1 + kGridLeft,
                       std::max(grid.bottom(), button.bottom()) + 1 + kGap);
    gbFactors->setFixedSize(inside);
    client()->setMinimumSize(inside);
}

void TfrmBlockingFactors::PlaceCopyJanBelow() {
    place_ = ButtonPlace::Below;
    layoutButton();
}

void TfrmBlockingFactors::PlaceCopyJanRight() {
    place_ = ButtonPlace::Right;
    layoutButton();
}

// Months count from 1 and columns from 0. Text that is not a number reads as 0, just like an empty
// cell, so a caller cannot tell either from an entered 0.
int TfrmBlockingFactors::GetFactor(int Month) const {
    int value = 0;
    return ToInt(sgBlockingFactor->Core().Cells(Month - 1, 1), value) ? value : 0;
}

void TfrmBlockingFactors::SetFactor(int Month, int Value) {
    sgBlockingFactor->Core().SetCells(Month - 1, 1, std::to_string(Value));
}

void TfrmBlockingFactors::ClearFactors() {
    for (int m = 1; m <= kMonths; ++m) sgBlockingFactor->Core().SetCells(m - 1, 1, "");
}

void TfrmBlockingFactors::SetAllHundred() {
    for (int m = 1; m <= kMonths; ++m) SetFactor(m, 100);
}

void TfrmBlockingFactors::EnableFactors() {
    for (QWidget* w : {static_cast<QWidget*>(sgBlockingFactor), static_cast<QWidget*>(btnCopyJan)}) {
        w->setEnabled(true);
        // Setting Base without a colour group covers the active, inactive and disabled looks at
        // once, so enabling has to undo what DisableFactors set.
        QPalette p = w->palette();
        p.setColor(QPalette::Base, ClWindow());
        w->setPalette(p);
    }
}

void TfrmBlockingFactors::DisableFactors() {
    for (QWidget* w : {static_cast<QWidget*>(sgBlockingFactor), static_cast<QWidget*>(btnCopyJan)}) {
        w->setEnabled(false);
        QPalette p = w->palette();
        p.setColor(QPalette::Base, ClBtnFace());
        w->setPalette(p);
    }
}

void TfrmBlockingFactors::btnCopyJanClick() {
    // The text is tested rather than GetFactor, which gives 0 for an empty January and for an
    // entered 0 alike; an entered 0 is copied.
    const std::string january = sgBlockingFactor->Core().Cells(0, 1);
    if (january.empty()) {
        UI().MessageDlg("Copy January factor", "No value to January has been entered", MsgDlgType::Information, mbOK);
        return;
    }
    const int value = GetFactor(1);
    // January is rewritten too, which brings its text to plain form: "007" becomes "7" in all
    // twelve cells.
    for (int m = 1; m <= kMonths; ++m) SetFactor(m, value);
}

// An empty text becomes "0" and "250" becomes "100". A value already from 0 to 100 returns early
// and keeps its text as typed, so "045" stays "045".
void TfrmBlockingFactors::cellValidate(int, std::string& newValue) {
    int value = 0;
    if (newValue.empty() || !ToInt(newValue, value) || value < 0)
        value = 0;
    else if (value <= 100)
        return;
    else
        value = 100;
    newValue = std::to_string(value);
}

void TfrmBlockingFactors::shapeEditor(QLineEdit& editor) {
    // The key filter keeps typing to digits; the validator keeps a pasted text to them too.
    editor.setValidator(new QRegularExpressionValidator(QRegularExpression("\\d*"), &editor));
    editor.installEventFilter(this);
}

// Reads the column the grid has arrived at, so it must run after the grid has handled the key.
// Arriving at column 11 sets the flag; arriving at column 0 next clears it and focuses the button.
// Without the flag, column 0 is an ordinary stop.
void TfrmBlockingFactors::tabArrived() {
    const int col = sgBlockingFactor->Core().Col();
    if (col == kMonths - 1) {
        decemberReached = true;
    } else if (col == 0 && decemberReached) {
        decemberReached = false;
        btnCopyJan->setFocus(Qt::TabFocusReason);
    }
}

bool TfrmBlockingFactors::keyPressAllowed(QObject*, const QString& text, int key) {
    if (key == Qt::Key_Backspace) return false;
    if (text.isEmpty() || !text[0].isPrint()) return true;  // not a character: the grid's own keys
    if (!IsDigitText(text)) return false;
    // Runs before the digit reaches the cell, so a handler that calls GetFactor here still reads
    // the earlier value.
    if (onChange_) onChange_(this);
    return true;
}

bool TfrmBlockingFactors::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return TfrmZorBase::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == sgBlockingFactor) {
        const int k = key->key();
        if (k == Qt::Key_Tab || k == Qt::Key_Backtab) {
            // Calling event() directly makes the grid act before tabArrived looks, and skips this
            // filter, so there is no recursion. The cast is needed because event() is public in
            // QObject but protected in the widget classes; the virtual call still reaches the
            // grid. Returning true then stops a second delivery.
            static_cast<QObject*>(sgBlockingFactor)->event(event);
            tabArrived();
            return true;
        }
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            static_cast<QObject*>(sgBlockingFactor)->event(event);
            // The grid has finished with the key by now, so the owner's handler sees the cell as
            // Enter left it.
            if (onEnter_) onEnter_();
            return true;
        }
    }
    // True from an event filter swallows the key, hence the negation. Tab in the in-place editor
    // is not printable, so it passes through to the delegate.
    return !keyPressAllowed(watched, key->text(), key->key());
}

}  // namespace zor
