/*
 * Puts the core grid on screen as a QTableView. Qt events become cells, key codes and shift flags
 * for m_core, which decides what happens and answers through the hooks: these size sections,
 * scroll, open the list or request a repaint. Painting goes from the delegate and the header to
 * PaintCell, which draws what LayoutCell returns. Core row 0 is the header with its own viewport,
 * so model row r stands for core row r + 1. m_syncing is set while the widget changes its own
 * header, so that the signals this raises are not taken for user actions.
 */
#include "sortgrid.h"

#include <QApplication>
#include <QDrag>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>
#include <cmath>

#include "gridimages.h"

namespace zor {

// ---------------------------------------------------------------- model, delegate and header

class SortGridModel : public QAbstractTableModel {
public:
    explicit SortGridModel(SortGridCore& core, QObject* parent) : QAbstractTableModel(parent), m_core(core) {}
    // Answers from the counts taken by the last Sync, not from the core directly. A Qt view must
    // not see a model's size change outside a reset, and the core's counts can change before
    // LayoutChanged runs.
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_rows; }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_cols; }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
        return QString::fromStdString(m_core.Cells(index.column(), index.row() + 1));
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
        return QString::fromStdString(m_core.Cells(section, 0));
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        Qt::ItemFlags f = Qt::ItemIsEnabled;
        if (index.isValid() && m_core.EditorMode()) f |= Qt::ItemIsEditable;
        return f;
    }
    // Takes the core's counts; true when they changed.
    bool Sync() {
        // The header row is not a model row: 9 core rows give 8 model rows. A core with no rows at
        // all would give -1, hence the lower bound of 0.
        int rows = std::max(0, m_core.RowCount() - 1), cols = m_core.ColCount();
        if (rows == m_rows && cols == m_cols) return false;
        // The new counts must be stored between the begin and end calls; the view drops its
        // indexes, editors and section data there and reads the counts again.
        beginResetModel();
        m_rows = rows;
        m_cols = cols;
        endResetModel();
        return true;
    }

private:
    SortGridCore& m_core;
    int m_rows = 0, m_cols = 0;
};

namespace {

class SortGridDelegate : public QStyledItemDelegate {
public:
    explicit SortGridDelegate(TSortGrid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        m_grid->PaintCell(*painter, index.column(), index.row() + 1, option.rect);
    }
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override {
        auto* edit = new QLineEdit(parent);
        edit->setFrame(false);
        // Column and row are captured by value, so the typed text keeps going to the cell the
        // editor was opened for even if the current cell moves. The signal used is raised by
        // typing but not by setText, so filling the editor does not write back.
        const int col = index.column(), row = index.row() + 1;
        // The cell follows the editor as the user types, as the base grid's in-place editor does.
        QObject::connect(edit, &QLineEdit::textEdited, m_grid, [grid = m_grid, col, row](const QString& text) {
            grid->Core().SetEditText(col, row, text.toStdString());
        });
        if (m_grid->OnShapeEditor) m_grid->OnShapeEditor(*edit, col, row);
        return edit;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        static_cast<QLineEdit*>(editor)->setText(
            QString::fromStdString(m_grid->Core().Cells(index.column(), index.row() + 1)));
    }
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override {
        // Typing has already stored the text in the core by the time Qt commits the editor. The
        // comparison keeps the commit from setting the same text, and raising its events, a second
        // time.
        const std::string text = static_cast<QLineEdit*>(editor)->text().toStdString();
        if (text != m_grid->Core().Cells(index.column(), index.row() + 1))
            m_grid->Core().SetEditText(index.column(), index.row() + 1, text);
    }

private:
    TSortGrid* m_grid;
};

class SortGridHeader : public QHeaderView {
public:
    explicit SortGridHeader(TSortGrid* grid) : QHeaderView(Qt::Horizontal, grid), m_grid(grid) {}

protected:
    // The base painting is not called, so the header's look comes entirely from the core's layout
    // of row 0.
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override {
        m_grid->PaintCell(*painter, logicalIndex, 0, rect);
    }

private:
    TSortGrid* m_grid;
};

TShiftState ShiftOf(Qt::KeyboardModifiers mods, Qt::MouseButtons buttons = Qt::NoButton) {
    TShiftState s = 0;
    if (mods & Qt::ShiftModifier) s |= ssShift;
    if (mods & Qt::ControlModifier) s |= ssCtrl;
    if (mods & Qt::AltModifier) s |= ssAlt;
    if (buttons & Qt::LeftButton) s |= ssLeft;
    if (buttons & Qt::RightButton) s |= ssRight;
    if (buttons & Qt::MiddleButton) s |= ssMiddle;
    return s;
}

TMouseButton ButtonOf(Qt::MouseButton b) {
    if (b == Qt::RightButton) return TMouseButton::mbRight;
    if (b == Qt::MiddleButton) return TMouseButton::mbMiddle;
    return TMouseButton::mbLeft;
}

int KeyOf(int qtKey) {
    switch (qtKey) {
        // Qt reports Shift+Tab as a key of its own. Both become the one tab key, and the direction
        // is carried by the shift flag from ShiftOf.
        case Qt::Key_Tab: case Qt::Key_Backtab: return VK_TAB;
        case Qt::Key_Return: case Qt::Key_Enter: return VK_RETURN;
        case Qt::Key_Shift: return VK_SHIFT;
        case Qt::Key_Control: return VK_CONTROL;
        case Qt::Key_Alt: return VK_MENU;
        case Qt::Key_Escape: return VK_ESCAPE;
        case Qt::Key_Space: return VK_SPACE;
        case Qt::Key_PageUp: return VK_PRIOR;
        case Qt::Key_PageDown: return VK_NEXT;
        case Qt::Key_End: return VK_END;
        case Qt::Key_Home: return VK_HOME;
        case Qt::Key_Left: return VK_LEFT;
        case Qt::Key_Up: return VK_UP;
        case Qt::Key_Right: return VK_RIGHT;
        case Qt::Key_Down: return VK_DOWN;
        case Qt::Key_Insert: return VK_INSERT;
        case Qt::Key_Delete: return VK_DELETE;
        // Qt's codes for digits and capital letters equal their ASCII values, so they pass
        // unchanged. Keys outside the range give 0, which the key handlers take as nothing to send
        // to KeyDown or KeyUp.
        default: return (qtKey >= '0' && qtKey <= 'Z') ? qtKey : 0;
    }
}

}  // namespace

// ---------------------------------------------------------------- construction

TSortGrid::TSortGrid(QWidget* parent) : QTableView(parent) {
    m_model = new SortGridModel(m_core, this);
    setModel(m_model);
    m_header = new SortGridHeader(this);
    setHorizontalHeader(m_header);
    m_header->setSectionResizeMode(QHeaderView::Interactive);
    // The style's own minimum would widen narrow columns and make the header disagree with the
    // core's widths. The row header gets the same setting for low rows.
    m_header->setMinimumSectionSize(1);
    m_header->setHighlightSections(false);
    // Mouse events of a scroll area arrive at its viewport, so the filter has to sit there and not
    // on the header itself.
    m_header->viewport()->installEventFilter(this);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    setItemDelegate(new SortGridDelegate(this));
    // Selected rows and editing are decided by the core; leaving Qt's selection and edit triggers
    // on would run a second set of rules beside it.
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setWordWrap(false);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(false);

    m_list = new QListWidget(this);
    // The popup flag makes the list a window of its own although the grid is its parent. It can
    // reach beyond the grid's edges, and Qt closes it on a click outside, which ListEvent sees as
    // a Hide.
    m_list->setWindowFlags(Qt::Popup);
    m_list->setFocusPolicy(Qt::StrongFocus);
    // Both filters are needed: keys and the Hide event reach the list, mouse releases reach its
    // viewport.
    m_list->installEventFilter(this);
    m_list->viewport()->installEventFilter(this);
    m_list->hide();

    m_measure.Width = [this](const TFont& f, const std::string& s) {
        return QFontMetrics(ToQFont(f)).horizontalAdvance(QString::fromStdString(s));
    };
    m_measure.Height = [this](const TFont& f) { return QFontMetrics(ToQFont(f)).height(); };

    // Hiding a section reports size 0. Passing that on would replace the -1 that marks a hidden
    // column, so only positive sizes from outside LayoutChanged reach the core.
    connect(m_header, &QHeaderView::sectionResized, this, [this](int col, int, int size) {
        if (!m_syncing && size > 0) m_core.SetColWidths(col, size);
    });
    auto topLeft = [this] {
        SyncTopLeft();
        if (m_core.OnTopLeftChanged) m_core.OnTopLeftChanged();
    };
    // A header dragged to a new place moves the column's data; the header itself keeps its order.
    connect(m_header, &QHeaderView::sectionMoved, this, [this](int, int from, int to) {
        if (m_syncing) return;
        // Moving the section back raises the same signal again, and the flag stops that second
        // call. Dragging column 1 to place 3 moves the section from 3 back to 1 and then the
        // core's data from 1 to 3. As the header keeps its order, visual and logical positions
        // stay equal, so from and to can be used as column numbers.
        m_syncing = true;
        m_header->moveSection(to, from);
        m_syncing = false;
        m_core.MoveColumn(from, to);
    });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, topLeft);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, topLeft);

    TFont font;
    font.Name = QWidget::font().family().toStdString();
    // A font set in pixels reports a point size of -1, in which case 9 is used.
    font.Size = QWidget::font().pointSize() > 0 ? QWidget::font().pointSize() : 9;
    m_core.SetFont(font);
    m_core.SetTextMeasure(m_measure);
    // The hooks are attached last because they use the model, the header and the list. Calls made
    // on the core before this reach its empty hooks, and LayoutChanged then brings the widget up
    // to date in one pass.
    m_core.SetHooks(this);
    LayoutChanged();
}

TSortGrid::~TSortGrid() {
    // TakeFocus and focusOutEvent test this flag, so a grid being torn down neither grabs the
    // focus nor tells the core it lost it.
    m_destroying = true;
    m_core.SetHooks(nullptr);
    // The override cursor belongs to the whole application, so a grid destroyed while busy would
    // leave the wait cursor behind.
    if (m_busy) QApplication::restoreOverrideCursor();
}

// ---------------------------------------------------------------- painting

QColor TSortGrid::ToQColor(TColor colour) const {
    const QPalette& pal = palette();
    switch (colour) {
        case clWindow: return pal.color(QPalette::Base);
        case clWindowText: return pal.color(QPalette::Text);
        case clHighlight: return pal.color(QPalette::Highlight);
        case clHighlightText: return pal.color(QPalette::HighlightedText);
        case clBtnFace: return pal.color(QPalette::Button);
        case clBtnShadow: return pal.color(QPalette::Dark);
        case clBtnHighlight: return pal.color(QPalette::Light);
        case clBtnText: return pal.color(QPalette::ButtonText);
        case clGrayText: return pal.color(QPalette::Disabled, QPalette::Text);
        default: break;
    }
    // System colours without a palette role above are drawn in the text colour, since their value
    // is not an RGB triple.
    if (IsSystemColour(colour)) return pal.color(QPalette::Text);
    // Red is in the lowest byte: 0x0080FF gives red 255, green 128, blue 0.
    const auto c = static_cast<std::uint32_t>(colour);
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

QFont TSortGrid::ToQFont(const TFont& font) const {
    // Starts from the widget's font, so an empty name or a size of 0 keeps the widget's family or
    // size.
    QFont f = QWidget::font();
    if (!font.Name.empty()) f.setFamily(QString::fromStdString(font.Name));
    if (font.Size > 0) f.setPointSize(font.Size);
    f.setBold(font.Bold);
    f.setItalic(font.Italic);
    f.setUnderline(font.Underline);
    return f;
}

void TSortGrid::PaintCell(QPainter& painter, int col, int row, const QRect& rect) const {
    // QRect's right and bottom are the last pixels inside, the core's rectangle ends one past
    // them. A cell at 0 with width 64 has right() 63 and is passed as 0 to 64.
    const TRect r{rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1};
    const CellPaint p = m_core.LayoutCell(col, row, r, m_measure);
    painter.save();
    painter.setClipRect(rect);
    painter.fillRect(rect, ToQColor(p.Background));
    if (!p.Blank) {
        if (!p.Text.empty()) {
            const QFont f = ToQFont(p.Font);
            painter.setFont(f);
            painter.setPen(ToQColor(p.Font.Color));
            // drawText takes the baseline, while TextY is the top of the text, so the ascent is
            // added.
            painter.drawText(QPoint(p.TextX, p.TextY + QFontMetrics(f).ascent()), QString::fromStdString(p.Text));
        }
        for (const auto& pic : p.Pictures)
            painter.drawPixmap(QRect(pic.Rect.Left, pic.Rect.Top, pic.Rect.Width(), pic.Rect.Height()),
                               GridPicture(pic.Kind));
        // The core's line ends are exclusive and Qt's are inclusive. A line from 0 to 10 is drawn
        // from 0 to 9; the coordinate that does not change along the line is left as it is, or the
        // line would slant.
        for (const auto& line : p.Lines) {
            painter.setPen(ToQColor(line.Colour));
            painter.drawLine(line.X1, line.Y1, line.X2 == line.X1 ? line.X2 : line.X2 - 1,
                             line.Y2 == line.Y1 ? line.Y2 : line.Y2 - 1);
        }
        if (row == 0) {
            painter.setPen(ToQColor(clBtnShadow));
            painter.drawLine(rect.bottomLeft(), rect.bottomRight());
            painter.drawLine(rect.topRight(), rect.bottomRight());
        }
    }
    // The handler draws over the finished cell, blank ones included. It runs before restore, so it
    // is held to the cell by the clip and its pen, brush or font changes do not leak into the next
    // cell.
    if (OnDrawCell) OnDrawCell(painter, col, row, rect, p.State);
    painter.restore();
}

bool TSortGrid::viewportEvent(QEvent* e) {
    if (e->type() == QEvent::Paint) ++m_paintCount;
    return QTableView::viewportEvent(e);
}

QString TSortGrid::DisplayedCaption(int col) const {
    const QRect rect = CellRect(col, 0);
    // Runs the same layout as painting with the column's present width, so the result is the
    // shortened caption the user sees and not the stored one.
    const CellPaint p = m_core.LayoutCell(col, 0, {rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1},
                                          m_measure);
    return QString::fromStdString(p.Text);
}

// ---------------------------------------------------------------- geometry

QRect TSortGrid::CellRect(int col, int row) const {
    const int x = columnViewportPosition(col), w = columnWidth(col);
    // The header rectangle is in the header viewport's coordinates, the data rectangles in the
    // grid viewport's. The two must not be mixed when mapping to the screen.
    if (row == 0) return QRect(m_header->sectionViewportPosition(col), 0, w, m_header->height());
    return QRect(x, rowViewportPosition(row - 1), w, rowHeight(row - 1));
}

QPoint TSortGrid::CellCentreInViewport(int col, int row) const { return CellRect(col, row).center(); }

MouseCell TSortGrid::CellAt(QPoint pos) const {
    MouseCell at;
    at.X = pos.x();
    at.Y = pos.y();
    at.Col = columnAt(pos.x());
    // With 9 core rows, a point in model row 2 gives row 3 and a point in the empty space below
    // gives row 8. When only the header exists the row stays -1, as does the column to the right
    // of the last one.
    const int modelRow = rowAt(pos.y());
    if (modelRow >= 0)
        at.Row = modelRow + 1;
    else if (pos.y() >= 0 && m_core.RowCount() > 1)
        at.Row = m_core.RowCount() - 1;  // below the last row
    if (at.Col >= 0) at.CellRight = columnViewportPosition(at.Col) + columnWidth(at.Col);
    return at;
}

MouseCell TSortGrid::HeaderCellAt(QPoint pos, int* edgeCol) const {
    MouseCell at;
    at.X = pos.x();
    at.Y = pos.y();
    at.Row = 0;
    at.Col = m_header->logicalIndexAt(pos);
    int edge = -1;
    if (at.Col >= 0) {
        const int left = m_header->sectionViewportPosition(at.Col);
        const int right = left + m_header->sectionSize(at.Col);
        at.CellRight = right;
        // A border belongs to the column on its left. For a column from 110 to 166, x = 163 is 3
        // pixels from its right edge and gives that column; x = 113 is 3 pixels from its left edge
        // and gives the nearest shown column before it. Hidden columns are skipped, and the left
        // edge of the first shown column gives -1.
        if (right - pos.x() <= 5)
            edge = at.Col;
        else if (pos.x() - left <= 5) {
            const int visual = m_header->visualIndex(at.Col);
            for (int v = visual - 1; v >= 0 && edge < 0; --v)
                if (!m_header->isSectionHidden(m_header->logicalIndex(v))) edge = m_header->logicalIndex(v);
        }
    }
    at.OnColumnBorder = edge >= 0;
    if (edgeCol) *edgeCol = edge;
    return at;
}

// ---------------------------------------------------------------- input

bool TSortGrid::event(QEvent* e) {
    // A grid inside the bulk-update bracket takes no input.
    if (!m_core.Enabled()) {
        switch (e->type()) {
            case QEvent::MouseButtonPress: case QEvent::MouseButtonRelease: case QEvent::MouseButtonDblClick:
            case QEvent::KeyPress: case QEvent::KeyRelease: case QEvent::Wheel:
                return true;
            default: break;
        }
    }
    return QTableView::event(e);
}

bool TSortGrid::focusNextPrevChild(bool next) {
    // With the tab option Tab moves between cells through the grid's own key handling.
    if (m_core.Options() & goTabs) return false;
    // The table view's own version would keep Tab for moving between cells; QWidget's lets it
    // leave the grid.
    return QWidget::focusNextPrevChild(next);
}

void TSortGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    if (hint == QAbstractItemDelegate::EditNextItem || hint == QAbstractItemDelegate::EditPreviousItem) {
        // Tab in the in-place editor goes through the grid's own moves, not the view's.
        QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
        // The editor is closed first without a hint, so the view does not move by itself. The core
        // then gets a full key stroke, down and up, because it tracks whether Tab is held.
        const TShiftState shift = hint == QAbstractItemDelegate::EditPreviousItem ? TShiftState{ssShift} : TShiftState{0};
        if (m_core.Options() & goTabs) {
            m_core.KeyDown(VK_TAB, shift);
            m_core.KeyUp(VK_TAB, shift);
        } else {
            QWidget::focusNextPrevChild(hint == QAbstractItemDelegate::EditNextItem);
        }
        return;
    }
    QTableView::closeEditor(editor, hint);
    // Enter in the in-place editor confirms the cell as Enter in the grid does.
    if (hint == QAbstractItemDelegate::SubmitModelCache) m_core.ValidateCell();
}

void TSortGrid::mousePressEvent(QMouseEvent* e) {
    const MouseCell at = CellAt(e->position().toPoint());
    // The base class handler is not called, so the core alone moves the current cell. It may
    // refuse the move, and the editor is opened only if the pressed cell did become current.
    m_core.MouseDown(ButtonOf(e->button()), ShiftOf(e->modifiers(), e->buttons()), at);
    if (m_core.EditorMode() && at.Row == m_core.Row() && at.Col == m_core.Col() && e->button() == Qt::LeftButton &&
        !(e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)))
        edit(m_model->index(at.Row - 1, at.Col));
}

void TSortGrid::mouseMoveEvent(QMouseEvent* e) {
    m_core.MouseMove(ShiftOf(e->modifiers(), e->buttons()), e->position().toPoint().x(), e->position().toPoint().y());
}

void TSortGrid::mouseReleaseEvent(QMouseEvent* e) {
    // On a release Qt no longer lists the released button among the held ones, so the core learns
    // of it from the first argument.
    m_core.MouseUp(ButtonOf(e->button()), ShiftOf(e->modifiers(), e->buttons()), CellAt(e->position().toPoint()));
}

void TSortGrid::mouseDoubleClickEvent(QMouseEvent* e) {
    const MouseCell at = CellAt(e->position().toPoint());
    // Qt sends a double-click event in place of the second press, so the press is passed on here
    // before the double click.
    m_core.MouseDown(ButtonOf(e->button()), ShiftOf(e->modifiers(), e->buttons()), at);
    m_core.DblClick(ButtonOf(e->button()), at, false, -1);
    if (m_core.EditorMode() && at.Row >= 1 && at.Row == m_core.Row() && at.Col == m_core.Col())
        edit(m_model->index(at.Row - 1, at.Col));
}

bool TSortGrid::HeaderEvent(QEvent* e) {
    // True swallows the event and false lets the header handle it too. Press and release return
    // false, since sizing and dragging sections depend on them; the double click is left to the
    // core alone.
    if (!m_core.Enabled()) return true;
    // The cast holds because eventFilter passes on only press, release and double-click events.
    auto* me = static_cast<QMouseEvent*>(e);
    int edge = -1;
    const MouseCell at = HeaderCellAt(me->position().toPoint(), &edge);
    switch (e->type()) {
        case QEvent::MouseButtonPress:
            m_core.MouseDown(ButtonOf(me->button()), ShiftOf(me->modifiers(), me->buttons()), at);
            return false;  // the header still sizes its sections
        case QEvent::MouseButtonRelease:
            m_core.MouseUp(ButtonOf(me->button()), ShiftOf(me->modifiers(), me->buttons()), at);
            return false;
        case QEvent::MouseButtonDblClick:
            m_core.MouseDown(ButtonOf(me->button()), ShiftOf(me->modifiers(), me->buttons()), at);
            m_core.DblClick(ButtonOf(me->button()), at, edge >= 0, edge);
            return true;
        default: return false;
    }
}

void TSortGrid::keyPressEvent(QKeyEvent* e) {
    const int key = KeyOf(e->key());
    const TShiftState shift = ShiftOf(e->modifiers());
    if (key) m_core.KeyDown(key, shift);
    const QString text = e->text();
    const bool printable = text.size() == 1 && text[0].isPrint() && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    // KeyPress takes a single char, so only ASCII characters go this way. KeyDown has run before
    // it and may already have moved the current cell, which is why the cell is read from the core
    // afterwards.
    if (printable && text[0].unicode() < 128) {
        const char ch = m_core.KeyPress(static_cast<char>(text[0].unicode()));
        if (m_core.EditorMode() && key != VK_SPACE && m_core.RowCount() > 1) {
            // Typing starts the in-place editor with the typed character.
            const QModelIndex index = m_model->index(m_core.Row() - 1, m_core.Col());
            edit(index);
            if (auto* editor = qobject_cast<QLineEdit*>(indexWidget(index) ? indexWidget(index) : focusWidget())) {
                // The typed character replaces the old text. setText does not raise the signal the
                // delegate listens to, so the core is told separately.
                editor->setText(QString(QChar(ch)));
                m_core.SetEditText(m_core.Col(), m_core.Row(), std::string(1, ch));
            }
        }
    } else if (e->key() == Qt::Key_F2 && m_core.EditorMode() && m_core.RowCount() > 1) {
        edit(m_model->index(m_core.Row() - 1, m_core.Col()));
    }
    e->accept();
}

void TSortGrid::keyReleaseEvent(QKeyEvent* e) {
    // A held key can arrive as repeated release and press pairs. Skipping the repeats gives the
    // core one KeyUp, when the key is really let go.
    if (e->isAutoRepeat()) return;
    if (const int key = KeyOf(e->key())) m_core.KeyUp(key, ShiftOf(e->modifiers()));
    e->accept();
}

void TSortGrid::focusInEvent(QFocusEvent* e) {
    // Focus coming back from the in-place editor finds the core still focused, because
    // focusOutEvent did not report that move. The test keeps DoEnter from running twice for one
    // stay in the grid.
    if (!m_core.HasFocus()) m_core.DoEnter();
    QTableView::focusInEvent(e);
}

void TSortGrid::focusOutEvent(QFocusEvent* e) {
    // Focus that moves into the grid's own in-place editor does not leave the grid.
    QWidget* to = QApplication::focusWidget();
    // No focus widget, as when the whole application loses the focus, counts as leaving the grid.
    const bool intoEditor = to && to != m_list && isAncestorOf(to);
    if (!intoEditor && !m_destroying) m_core.DoExit();
    QTableView::focusOutEvent(e);
}

void TSortGrid::resizeEvent(QResizeEvent* e) {
    QTableView::resizeEvent(e);
    const int rowHeight = std::max(1, m_core.DefaultRowHeight());
    // A viewport 180 pixels high with rows of 18 gives 10 rows. The lower bound of 1 on the height
    // prevents a division by zero.
    m_core.SetVisibleRowCount(std::max(1, viewport()->height() / rowHeight));
    // FillWidth shares out the client width that SyncTopLeft stores in the core, so the order
    // matters: the other way round the columns would be fitted to the old width.
    SyncTopLeft();
    m_core.FillWidth();
}

void TSortGrid::wheelEvent(QWheelEvent* e) {
    const QPoint delta = e->angleDelta();
    // Some systems turn a wheel with Alt held into horizontal movement, so that axis is used when
    // the vertical one is 0. A negative value means down.
    const int steps = delta.y() != 0 ? delta.y() : delta.x();
    if (steps == 0) return;
    SyncTopLeft();
    m_core.MouseWheel(steps < 0, ShiftOf(e->modifiers()));
    e->accept();
}

bool TSortGrid::eventFilter(QObject* watched, QEvent* e) {
    if (watched == m_header->viewport()) {
        switch (e->type()) {
            case QEvent::MouseButtonPress: case QEvent::MouseButtonRelease: case QEvent::MouseButtonDblClick:
                return HeaderEvent(e);
            default: break;
        }
    } else if (watched == m_list || watched == m_list->viewport()) {
        return ListEvent(e);
    }
    return QTableView::eventFilter(watched, e);
}

// ---------------------------------------------------------------- drop-down list

void TSortGrid::CommitList() {
    // The index has to be stored first, since closing with commit takes the item at the core's
    // index and not the list's current row.
    m_core.SetComboItemIndex(m_list->currentRow());
    m_core.CloseComboList(true);
}

bool TSortGrid::ListEvent(QEvent* e) {
    switch (e->type()) {
        case QEvent::MouseButtonRelease:
            // A release on the empty part of the list finds no item and leaves the list open.
            if (auto* item = m_list->itemAt(static_cast<QMouseEvent*>(e)->position().toPoint())) {
                m_list->setCurrentItem(item);
                CommitList();
                return true;
            }
            return false;
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(e)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
                CommitList();
                return true;
            }
            if (key == Qt::Key_Escape) {
                m_core.CloseComboList(false);
                return true;
            }
            return false;
        }
        case QEvent::Hide:
            // Leaving the list chooses the item under its cursor.
            if (m_core.ComboList().Visible) CommitList();
            return false;
        default: return false;
    }
}

void TSortGrid::ShowComboList() {
    const auto& state = m_core.ComboList();
    // The items go in before the size is asked for, so that ListItemHeight can measure a real row.
    m_list->clear();
    for (const auto& item : state.Items) m_list->addItem(QString::fromStdString(item));
    m_list->setCurrentRow(state.ItemIndex);
    const QRect cell = CellRect(state.Col, state.Row);
    const auto [w, h] = m_core.ComboListSize(cell.width());
    // A popup is placed in screen coordinates, so the cell's corner is mapped from the viewport.
    const QPoint topLeft = viewport()->mapToGlobal(cell.topLeft() + QPoint(2, 1));
    m_list->setGeometry(topLeft.x(), topLeft.y(), w, h);
    m_list->setVerticalScrollBarPolicy(state.Items.size() >= 15 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
    m_list->show();
    m_list->setFocus(Qt::PopupFocusReason);
}

void TSortGrid::HideComboList() {
    if (m_list->isVisible()) m_list->hide();
}

int TSortGrid::ListItemHeight() const {
    // An empty list has no row to measure, so the height comes from the list's font.
    return m_list->count() > 0 ? m_list->sizeHintForRow(0) : QFontMetrics(m_list->font()).height() + 2;
}

// ---------------------------------------------------------------- hooks

void TSortGrid::InvalidateGrid() {
    viewport()->update();
    m_header->viewport()->update();
}

void TSortGrid::InvalidateRow(int row) {
    if (row == 0) {
        m_header->viewport()->update();
        return;
    }
    // Outside the data rows there is no strip to repaint, and the view has no position for such a
    // row.
    if (row < 1 || row >= m_core.RowCount()) return;
    viewport()->update(QRect(0, rowViewportPosition(row - 1), viewport()->width(), rowHeight(row - 1)));
}

void TSortGrid::InvalidateColumn(int col) {
    viewport()->update(QRect(columnViewportPosition(col), 0, columnWidth(col), viewport()->height()));
    m_header->viewport()->update();
}

void TSortGrid::LayoutChanged() {
    m_syncing = true;
    // The model comes first: the header sections for new columns and rows do not exist until the
    // reset has run.
    m_model->Sync();
    for (int c = 0; c < m_core.ColCount(); ++c) {
        const int w = m_core.ColWidths(c);
        // A negative width hides the section. A hidden section reports size 0, so it is shown
        // first and only then compared and resized; the rows below follow the same order.
        if (w < 0) {
            m_header->hideSection(c);
        } else {
            if (m_header->isSectionHidden(c)) m_header->showSection(c);
            if (m_header->sectionSize(c) != w) m_header->resizeSection(c, w);
        }
    }
    auto* vh = verticalHeader();
    const int def = std::max(1, m_core.DefaultRowHeight());
    // Changing the default can resize existing rows, so it is done before the loop, which then
    // puts each row's own height back.
    if (vh->defaultSectionSize() != def) vh->setDefaultSectionSize(def);
    for (int r = 1; r < m_core.RowCount(); ++r) {
        const int h = m_core.RowHeights(r);
        const bool hidden = vh->isSectionHidden(r - 1);
        if (h < 0) {
            if (!hidden) vh->hideSection(r - 1);
        } else {
            if (hidden) vh->showSection(r - 1);
            if (vh->sectionSize(r - 1) != h) vh->resizeSection(r - 1, h);
        }
    }
    m_header->setFixedHeight(std::max(1, m_core.RowHeights(0)));
    m_header->setSectionsMovable((m_core.Options() & goColMoving) != 0);
    // Qt has one switch for both line directions, so either option turns it on.
    setShowGrid((m_core.Options() & (goVertLine | goHorzLine)) != 0);
    m_syncing = false;
    SyncCurrentIndex();
    InvalidateGrid();
}

void TSortGrid::SyncCurrentIndex() {
    if (m_core.RowCount() < 2) return;
    const QModelIndex index = m_model->index(m_core.Row() - 1, m_core.Col());
    // NoUpdate moves Qt's current index without selecting anything; the selection stays with the
    // core.
    if (index.isValid() && selectionModel()) selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
}

void TSortGrid::CurrentCellMoved(bool scrollIntoView) {
    SyncCurrentIndex();
    if (scrollIntoView && !m_core.NowUpdating() && m_core.RowCount() > 1)
        scrollTo(m_model->index(m_core.Row() - 1, m_core.Col()));
}

void TSortGrid::ScrollToCell(int col, int row) {
    if (row >= 1 && row < m_core.RowCount() && !m_core.NowUpdating()) scrollTo(m_model->index(row - 1, col));
}

void TSortGrid::SetTopLeft(int leftCol, int topRow) {
    // Scrolling is per item: the bars count the shown rows and columns before the first visible one.
    int rowsBefore = 0, colsBefore = 0;
    // With top row 5 and rows 2 and 3 hidden, rows 1 and 4 are counted and the bar goes to 2.
    // Counting the hidden rows as well would scroll too far.
    for (int r = 1; r < topRow && r < m_core.RowCount(); ++r)
        if (!verticalHeader()->isSectionHidden(r - 1)) ++rowsBefore;
    for (int c = 0; c < leftCol && c < m_core.ColCount(); ++c)
        if (!m_header->isSectionHidden(c)) ++colsBefore;
    m_syncing = true;
    verticalScrollBar()->setValue(rowsBefore);
    horizontalScrollBar()->setValue(colsBefore);
    m_syncing = false;
    // A scroll bar limits the value to its range, so near the end the first visible row can differ
    // from the one asked for. The real position is read back into the core.
    SyncTopLeft();
}

void TSortGrid::SyncTopLeft() {
    const int top = rowAt(0);
    const int left = columnAt(0);
    // No row or column at the corner, as in an empty grid, falls back to column 0 and data row 1.
    m_core.SetTopLeftFromView(left < 0 ? 0 : left, top < 0 ? 1 : top + 1);
    m_core.SetClientWidth(viewport()->width());
}

void TSortGrid::updateGeometries() {
    QTableView::updateGeometries();
    if (!m_core.ProportionalScrollBars()) return;
    const int rows = std::max(1, m_core.RowCount()), cols = std::max(1, m_core.ColCount());
    if (auto* bar = verticalScrollBar(); bar->maximum() > 0) {
        // The core's row count includes the header, so one is added to the visible rows to match.
        // With 40 rows, 9 visible and a maximum of 31, the share is 0.25 and the page step 0.25 *
        // 32 = 8. Columns have no fixed part and need no such addition.
        const double share = (m_core.VisibleRowCount() + 1.0) / rows;
        bar->setPageStep(std::max(1, static_cast<int>(std::lround(share * (bar->maximum() + 1)))));
    }
    if (auto* bar = horizontalScrollBar(); bar->maximum() > 0) {
        const double share = static_cast<double>(m_core.VisibleColCount()) / cols;
        bar->setPageStep(std::max(1, static_cast<int>(std::lround(share * (bar->maximum() + 1)))));
    }
}

void TSortGrid::StartDrag() {
    // A drag of the grid itself; no target in the program accepts it. It starts once the press
    // handling has returned, so the core never waits inside it.
    QTimer::singleShot(0, this, [this] {
        auto* drag = new QDrag(this);
        auto* mime = new QMimeData;
        mime->setData("application/x-zor-sortgrid-rows", QByteArray());
        // The drag takes ownership of the mime data, so it is not deleted here.
        drag->setMimeData(mime);
        drag->exec(Qt::MoveAction);
    });
}

void TSortGrid::SetBusyCursor(bool busy) {
    // Override cursors are stacked, so a repeated call with the same state must not push or pop a
    // second time.
    if (busy == m_busy) return;
    m_busy = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void TSortGrid::LockPainting(bool locked) {
    // Locks nest: painting resumes when the last one is released. An unlock without a lock stays
    // at 0, so it cannot cancel out a later lock.
    m_lockCount = std::max(0, m_lockCount + (locked ? 1 : -1));
    setUpdatesEnabled(m_lockCount == 0);
}

void TSortGrid::EnabledChanged(bool enabled) {
    // Input is refused while the core is disabled (see event()); the widget keeps its focus.
    if (enabled) viewport()->unsetCursor();
}

void TSortGrid::TakeFocus() {
    if (!hasFocus() && !m_destroying) setFocus(Qt::MouseFocusReason);
}

void TSortGrid::PopupMenu(int x, int y) {
    // popup returns at once, so the core's mouse handling finishes while the menu is open.
    if (m_popupMenu) m_popupMenu->popup(viewport()->mapToGlobal(QPoint(x, y)));
}

}  // namespace zor
