#pragma once
// TSortGrid: the sortable grid of every list page, a table view over SortGridCore. Qt's own selection
// model is not used: the multi-row selection, the current cell and every rule of the grid live in the
// core; this widget turns mouse, keyboard and focus into core calls and paints what the core lays out.
// Data row n of the grid is row n - 1 of the view's model; row 0 is the header.
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTableView>
#include <functional>

#include "sortgridcore.h"

class QLineEdit;
class QListWidget;
class QMenu;

namespace zor {

class SortGridModel;

class TSortGrid : public QTableView, private GridViewHooks {
    Q_OBJECT
public:
    explicit TSortGrid(QWidget* parent = nullptr);
    ~TSortGrid() override;

    SortGridCore& Core() { return m_core; }
    const SortGridCore& Core() const { return m_core; }

    // The grid's own menu, shown by the grid on a right click on a data row (not owned).
    void SetPopupMenu(QMenu* menu) { m_popupMenu = menu; }
    QMenu* PopupMenu() const { return m_popupMenu; }

    // A cell's rectangle: data rows in viewport coordinates, row 0 in header coordinates.
    QRect CellRect(int col, int row) const;
    // The point of a cell in this widget's own coordinates.
    QPoint CellCentreInViewport(int col, int row) const;
    // The caption of a header cell as it is painted.
    QString DisplayedCaption(int col) const;
    QListWidget* ComboListWidget() const { return m_list; }
    // Paint events of the grid's viewport so far.
    int PaintCount() const { return m_paintCount; }
    // The text measure the painting uses (the widget's font metrics).
    const TextMeasure& Measure() const { return m_measure; }

    QColor ToQColor(TColor colour) const;
    QFont ToQFont(const TFont& font) const;
    void PaintCell(QPainter& painter, int col, int row, const QRect& rect) const;

    // Called for each in-place editor the grid opens, before it shows, so that a page can shape it
    // for the cell (a key filter, a validator, a length limit). The editor belongs to the grid.
    std::function<void(QLineEdit& Editor, int ACol, int ARow)> OnShapeEditor;

    // The base grid's OnDrawCell, after the grid's own painting of a cell.
    std::function<void(QPainter& Canvas, int ACol, int ARow, const QRect& Rect, TGridDrawState State)> OnDrawCell;

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    bool viewportEvent(QEvent* e) override;
    bool focusNextPrevChild(bool next) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    // GridViewHooks
    void InvalidateGrid() override;
    void InvalidateRow(int row) override;
    void InvalidateColumn(int col) override;
    void LayoutChanged() override;
    void CurrentCellMoved(bool scrollIntoView) override;
    void ShowComboList() override;
    void HideComboList() override;
    void StartDrag() override;
    void SetBusyCursor(bool busy) override;
    void LockPainting(bool locked) override;
    void EnabledChanged(bool enabled) override;
    void TakeFocus() override;
    void PopupMenu(int x, int y) override;
    void ScrollToCell(int col, int row) override;
    void SetTopLeft(int leftCol, int topRow) override;
    int ListItemHeight() const override;
    bool HasPopupMenu() const override { return m_popupMenu != nullptr; }

    MouseCell CellAt(QPoint pos) const;
    MouseCell HeaderCellAt(QPoint pos, int* edgeCol) const;
    bool HeaderEvent(QEvent* e);
    bool ListEvent(QEvent* e);
    void CommitList();
    void SyncCurrentIndex();
    void SyncTopLeft();
    void updateGeometries() override;

    SortGridCore m_core;
    SortGridModel* m_model = nullptr;
    QHeaderView* m_header = nullptr;
    QListWidget* m_list = nullptr;
    QMenu* m_popupMenu = nullptr;
    TextMeasure m_measure;
    int m_lockCount = 0;
    int m_paintCount = 0;
    bool m_busy = false;
    bool m_syncing = false;
    bool m_destroying = false;
};

}  // namespace zor
