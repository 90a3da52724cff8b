#pragma once
// Rows of cells in columns, one row selected at a time, whose cell events call
// the page's handlers. Tab leaves the list for the page's next control.

#include <QStringList>
#include <QTableView>
#include <functional>
#include <vector>

class Graphics;
class ListBoxModel;

// A cell as the table-widget style lookups below hand it out.
class ListBoxCell {
public:
    ListBoxCell(int row = -1, int column = -1) : row_(row), column_(column) {}
    int row() const { return row_; }
    int column() const { return column_; }
    // So a list of cells reads like a list of item pointers: cells.first()->row().
    const ListBoxCell* operator->() const { return this; }

private:
    int row_, column_;
};

// The texts of the cells live in the list box's own model: a row is a few
// strings, so thousands of rows fill in one step.
class ListBox : public QTableView {
    Q_OBJECT
public:
    enum class GridLines { None, RowsOnly, RowsAndColumns };

    ListBox(int columns, QWidget* parent = nullptr);

    // Handlers; any may be empty. The Boolean ones return true when they
    // handled the event: CellBackgroundPaint and CellTextPaint then replace
    // the default drawing of the cell's background or text, MouseDown and
    // CellClick swallow the press. Cell painting draws in the cell's own
    // coordinates; (x, y) is where the default text would start (baseline).
    std::function<bool(Graphics& g, int row, int column)> CellBackgroundPaint;
    std::function<bool(Graphics& g, int row, int column, int x, int y)> CellTextPaint;
    std::function<bool(int row, int column, int x, int y)> CellClick;
    std::function<bool(int x, int y)> MouseDown;
    std::function<void()> Change;
    std::function<void()> GotFocus;

    void SetGridLines(GridLines lines);
    GridLines Lines() const { return lines_; }

    // Once a row is selected, a click outside every row keeps it.
    void SetKeepsSelection(bool on) { keepsSelection_ = on; }
    bool KeepsSelection() const { return keepsSelection_; }

    // Text size in pixels of the cells; 0 for the standard size.
    void SetTextSize(int pixels);
    int TextSize() const { return textSize_; }

    int rowCount() const;
    int columnCount() const;
    // Rows added at the end are empty; rows past `rows` are removed.
    void setRowCount(int rows);

    // Text of a cell, "" for a cell never set.
    QString Cell(int row, int column) const;
    void SetCell(int row, int column, const QString& text);

    // A cell's text as it is drawn in its column with g's font: whole, or,
    // when too wide, its start followed by "…".
    QString ShownCell(const Graphics& g, int row, int column) const;
    // Every row replaced at once (as setRowCount(0), then the rows added):
    // each row's texts and tags from the first column on.
    struct Row {
        QStringList cells;
        QStringList tags;
    };
    void SetRows(std::vector<Row> rows);
    // Every row replaced at once, as SetRows does, by untagged rows of
    // columnCount() texts taken in turn from `cells`; a short last row ends
    // in empty texts. For long lists: no string list per row.
    void SetCells(std::vector<QString> cells);

    // A text kept with a cell and not shown, "" for a cell never tagged.
    QString CellTag(int row, int column) const;
    void SetCellTag(int row, int column, const QString& tag);

    // Column widths in pixels from a text such as "61,240,240,26"; columns
    // the text does not name keep their width.
    void SetColumnWidths(const QString& widths);
    // Texts of a centred column are centred in their cells.
    void SetColumnCentred(int column, bool on);
    bool ColumnCentred(int column) const;

    // The height of every row in pixels.
    void SetDefaultRowHeight(int pixels);
    int DefaultRowHeight() const;

    // The first row shown, scrolling a whole row at a time.
    int ScrollPosition() const;
    void SetScrollPosition(int row);

    // Width of the vertical scroll bar.
    static constexpr int ScrollBarWidth = 15;

    // Table-widget style lookups by cell.
    ListBoxCell item(int row, int column) const;
    QList<ListBoxCell> selectedItems() const;
    int currentRow() const;
    void setCurrentCell(int row, int column);
    void scrollToItem(const ListBoxCell& cell,
                      QAbstractItemView::ScrollHint hint = QAbstractItemView::EnsureVisible);
    QRect visualItemRect(const ListBoxCell& cell) const;

protected:
    // Rows act on the primary button only, once per click; the second press
    // of a double-click is not a click.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // A focused list without rows has no current row to show the focus:
    // the list draws the style's focus mark around its empty area.
    void paintEvent(QPaintEvent* event) override;

private:
    friend class ListBoxDelegate;
    // `text`, too wide for `column`, cut to its start and "…".
    QString ElidedCell(const Graphics& g, const QString& text, int column) const;
    ListBoxModel* model_;
    GridLines lines_ = GridLines::RowsAndColumns;
    bool keepsSelection_ = false;
    int textSize_ = 0;
    std::vector<bool> centred_;
};
