/*
 * Implements ListBox as a table view over its own flat model, with a delegate that paints every
 * cell through Graphics. ListBoxModel keeps cell texts row by row in one vector indexed
 * row*columns+column. A parallel tag vector is created only when tags arrive. Its filling methods
 * replace all rows at once, with matching remove and insert notifications. The delegate asks the
 * list for its text size, centred columns, grid lines and optional paint handlers, and elides text
 * that does not fit. The view sends left-button presses to the MouseDown and CellClick handlers
 * before the default selection, swallows double-clicks and other buttons, and reports selection
 * changes through Change.
 */
#include "shell/ListBox.h"

#include "shell/Graphics.h"
#include "store/TextRules.h"

#include <QFontInfo>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStyledItemDelegate>

// Rows of texts and tags, one string per cell, and one string per tagged
// cell. Cells carry the flags and roles of a table widget's empty cell.
class ListBoxModel : public QAbstractTableModel {
public:
    ListBoxModel(int columns, QObject* parent) : QAbstractTableModel(parent), columns_(columns) {}

    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        // A table model has no children, so any valid parent gets 0 rows and 0 columns.
        return parent.isValid() ? 0 : rows_;
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : columns_;
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!Inside(index.row(), index.column())) return QVariant();
        // The bounds check comes first, so an index from before a refill yields an empty variant
        // instead of reading past the vectors.
        if (role == Qt::DisplayRole || role == Qt::EditRole) return texts_[At(index.row(), index.column())];
        if (role == Qt::UserRole) return Tag(index.row(), index.column());
        return QVariant();
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        // The invalid root index accepts drops only; cells still cannot be edited, because the
        // view sets NoEditTriggers.
        if (!index.isValid()) return Qt::ItemIsDropEnabled;
        return Qt::ItemIsEditable | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable |
               Qt::ItemIsEnabled | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
    }

    bool Inside(int row, int column) const {
        return row >= 0 && row < rows_ && column >= 0 && column < columns_;
    }

    QString Text(int row, int column) const {
        return Inside(row, column) ? texts_[At(row, column)] : QString();
    }
    QString Tag(int row, int column) const {
        const size_t i = At(row, column);
        // tags_ can be empty while texts_ is not, so the index is also checked against its size.
        return Inside(row, column) && i < tags_.size() ? tags_[i] : QString();
    }

    void SetText(int row, int column, const QString& text) {
        if (!Inside(row, column)) return;
        texts_[At(row, column)] = text;
        const QModelIndex i = index(row, column);
        emit dataChanged(i, i, {Qt::DisplayRole, Qt::EditRole});
    }
    void SetTag(int row, int column, const QString& tag) {
        if (!Inside(row, column)) return;
        // The tag vector is created on the first tag, at the size of the texts, and Resize then
        // keeps the two sizes equal.
        if (tags_.size() < texts_.size()) tags_.resize(texts_.size());
        tags_[At(row, column)] = tag;
        const QModelIndex i = index(row, column);
        emit dataChanged(i, i, {Qt::UserRole});
    }

    void SetRowCount(int rows) {
        // Negative counts become 0. The removal or insertion is announced around Resize so the
        // view's rows follow rows_; for example, going from 5 rows to 3 removes rows 3..4.
        rows = std::max(0, rows);
        if (rows < rows_) {
            beginRemoveRows(QModelIndex(), rows, rows_ - 1);
            Resize(rows);
            endRemoveRows();
        } else if (rows > rows_) {
            beginInsertRows(QModelIndex(), rows_, rows - 1);
            Resize(rows);
            endInsertRows();
        }
    }

    // All rows removed, then the new ones inserted at once.
    void SetRows(std::vector<ListBox::Row> rows) {
        // Cells beyond columns_ in a row are dropped, and a short row leaves its trailing cells
        // empty.
        std::vector<QString> texts(rows.size() * static_cast<size_t>(columns_));
        std::vector<QString> tags;
        for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
            ListBox::Row& row = rows[static_cast<size_t>(r)];
            for (int c = 0; c < columns_ && c < row.cells.size(); ++c)
                texts[At(r, c)] = std::move(row.cells[c]);
            // The tag vector is made only once some row carries tags; rows without tags keep empty
            // strings.
            if (!row.tags.isEmpty() && tags.empty()) tags.resize(texts.size());
            for (int c = 0; c < columns_ && c < row.tags.size(); ++c)
                tags[At(r, c)] = std::move(row.tags[c]);
        }
        Replace(std::move(texts), std::move(tags));
    }

    void SetCells(std::vector<QString> cells) {
        // Replace divides by the column count, so with 0 columns the cells are dropped and the
        // list ends up empty.
        if (columns_ == 0) cells.clear();
        Replace(std::move(cells), {});
    }

private:
    size_t At(int row, int column) const {
        return static_cast<size_t>(row) * static_cast<size_t>(columns_) + static_cast<size_t>(column);
    }
    // Every row replaced by the cells of `texts`, row after row (a short last
    // row padded), with `tags` for them or none.
    void Replace(std::vector<QString> texts, std::vector<QString> tags) {
        // Clearing first sends one remove for all old rows; the new rows then arrive in one
        // insert.
        SetRowCount(0);
        if (texts.empty()) return;
        const size_t columns = static_cast<size_t>(columns_);
        // Rounds up: 7 cells in 3 columns make 3 rows, and the resize below pads the last row with
        // two empty cells.
        const int rows = static_cast<int>((texts.size() + columns - 1) / columns);
        beginInsertRows(QModelIndex(), 0, rows - 1);
        texts.resize(static_cast<size_t>(rows) * columns);
        // Given tags are padded or cut to the size of the texts, so both vectors share one index.
        if (!tags.empty()) tags.resize(texts.size());
        texts_ = std::move(texts);
        tags_ = std::move(tags);
        rows_ = rows;
        endInsertRows();
    }
    void Resize(int rows) {
        rows_ = rows;
        const size_t cells = static_cast<size_t>(rows) * static_cast<size_t>(columns_);
        texts_.resize(cells);
        // An untagged list keeps tags_ empty; a tagged one keeps it as long as texts_.
        if (!tags_.empty()) tags_.resize(cells);
    }

    int columns_;
    int rows_ = 0;
    std::vector<QString> texts_;
    std::vector<QString> tags_;  // empty until a cell is tagged
};

class ListBoxDelegate : public QStyledItemDelegate {
public:
    explicit ListBoxDelegate(ListBox* list) : QStyledItemDelegate(list), list_(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const QRect r = option.rect;
        const int row = index.row();
        const int column = index.column();
        painter->save();
        // The painter is moved to the cell's corner and clipped to the cell, so handlers draw in
        // cell coordinates starting at (0,0).
        painter->translate(r.topLeft());
        painter->setClipRect(0, 0, r.width(), r.height());
        Graphics g(*painter);
        // A text size of 0 means the list's own font, whose pixel size is read back through
        // QFontInfo.
        g.SetTextSize(list_->TextSize() > 0 ? list_->TextSize()
                                            : QFontInfo(list_->font()).pixelSize());

        // The view has filled the cell with its base colour; a background
        // handler that returns false keeps what it drew, and only a selected
        // row gets the highlight over it.
        const bool selected = option.state & QStyle::State_Selected;
        // The handler is called for every cell, selected or not; by returning true it leaves even
        // a selected cell without the highlight.
        if (!(list_->CellBackgroundPaint && list_->CellBackgroundPaint(g, row, column)) &&
            selected) {
            g.SetForeColor(list_->palette().color(QPalette::Highlight));
            g.FillRect(0, 0, r.width(), r.height());
        }

        // A text too wide for its cell keeps its start, 3 pixels in.
        const QString cell = list_->Cell(row, column);
        const int width = g.StringWidth(cell);
        // Fit is tested against the full column width, but ElidedCell trims to the column width
        // minus 6.
        const bool fits = width <= list_->columnWidth(column);
        const QString text = fits ? cell : list_->ElidedCell(g, cell, column);
        const int align = list_->ColumnCentred(column)
                              ? int(Qt::AlignHCenter)
                              : index.data(Qt::TextAlignmentRole).toInt();
        int x = 3;
        // Example: a cell 100 wide holding text 40 wide gives x = 30 when centred, or 57 when
        // right-aligned.
        if (fits && (align & Qt::AlignHCenter)) x = (r.width() - width) / 2;
        else if (fits && (align & Qt::AlignRight)) x = r.width() - 3 - width;
        // y is the baseline: the text height is centred in the cell and the ascent added, because
        // DrawString draws from the baseline.
        const int y = (r.height() - g.TextHeight()) / 2 + g.TextAscent();
        // A text handler receives the computed x and baseline y, and returns true to replace the
        // default text drawing.
        if (!(list_->CellTextPaint && list_->CellTextPaint(g, row, column, x, y))) {
            const QPalette& pal = list_->palette();
            g.SetForeColor(selected ? pal.color(QPalette::HighlightedText)
                                    : pal.color(QPalette::Text));
            g.DrawString(text, x, y);
        }

        if (list_->Lines() != ListBox::GridLines::None) {
            painter->setClipping(false);
            QPen pen(QColor(0xC0, 0xC0, 0xC0));
            pen.setWidth(1);
            painter->setPen(pen);
            // The line lies on the cell's last pixel row, and for RowsAndColumns on its last
            // column too, so neighbouring cells never draw over each other's lines.
            painter->drawLine(0, r.height() - 1, r.width() - 1, r.height() - 1);
            if (list_->Lines() == ListBox::GridLines::RowsAndColumns)
                painter->drawLine(r.width() - 1, 0, r.width() - 1, r.height() - 1);
        }
        painter->restore();
    }

private:
    ListBox* list_;
};

ListBox::ListBox(int columns, QWidget* parent)
    : QTableView(parent), model_(new ListBoxModel(std::max(0, columns), this)) {
    // The model is a child of the view, so it is deleted with the view.
    setModel(model_);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setShowGrid(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Per-item scrolling makes the scroll bar's value a row number, which ScrollPosition and
    // SetScrollPosition rely on.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    verticalScrollBar()->setFixedWidth(ScrollBarWidth);
    // Tab and Shift+Tab take the focus on to the page's next or previous
    // control; they never walk the cells, so the chosen row stays chosen.
    setTabKeyNavigation(false);
    setItemDelegate(new ListBoxDelegate(this));
    // Change is looked up each time the signal fires, so a handler bound after construction is
    // still called.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (Change) Change();
    });
}

void ListBox::SetGridLines(GridLines lines) {
    lines_ = lines;
    // Only a repaint is needed, because the delegate reads Lines() while painting.
    viewport()->update();
}

void ListBox::SetTextSize(int pixels) {
    textSize_ = pixels;
    QFont f = font();
    f.setFamily(ProgramFontFamily());
    // A size of 0 keeps the present pixel size and changes only the family; the delegate then
    // reads that size back from the font.
    if (pixels > 0) f.setPixelSize(pixels);
    setFont(f);
    viewport()->update();
}

int ListBox::rowCount() const { return model_->rowCount(); }

QString ListBox::ShownCell(const Graphics& g, int row, int column) const {
    const QString text = Cell(row, column);
    // Uses the same fit test as the delegate, so the caller gets the text the cell shows.
    return g.StringWidth(text) <= columnWidth(column) ? text : ElidedCell(g, text, column);
}

QString ListBox::ElidedCell(const Graphics& g, const QString& text, int column) const {
    // The 6 pixels leave room for the 3-pixel inset on each side of the cell.
    return TextRules::Elided(text, columnWidth(column) - 6,
                             [&g](const QString& t) { return g.StringWidth(t); });
}

int ListBox::columnCount() const { return model_->columnCount(); }

void ListBox::setRowCount(int rows) { model_->SetRowCount(rows); }

QString ListBox::Cell(int row, int column) const { return model_->Text(row, column); }

void ListBox::SetCell(int row, int column, const QString& text) { model_->SetText(row, column, text); }

void ListBox::SetRows(std::vector<Row> rows) { model_->SetRows(std::move(rows)); }

void ListBox::SetCells(std::vector<QString> cells) { model_->SetCells(std::move(cells)); }

QString ListBox::CellTag(int row, int column) const { return model_->Tag(row, column); }

void ListBox::SetCellTag(int row, int column, const QString& tag) {
    model_->SetTag(row, column, tag);
}

ListBoxCell ListBox::item(int row, int column) const {
    return model_->Inside(row, column) ? ListBoxCell(row, column) : ListBoxCell();
}

QList<ListBoxCell> ListBox::selectedItems() const {
    QList<ListBoxCell> cells;
    for (const QModelIndex& i : selectionModel()->selectedIndexes())
        if (!isIndexHidden(i)) cells.append(ListBoxCell(i.row(), i.column()));
    return cells;
}

int ListBox::currentRow() const { return currentIndex().row(); }

void ListBox::setCurrentCell(int row, int column) { setCurrentIndex(model_->index(row, column)); }

void ListBox::scrollToItem(const ListBoxCell& cell, QAbstractItemView::ScrollHint hint) {
    const QModelIndex i = model_->index(cell.row(), cell.column());
    // An out-of-range cell gives an invalid index, and nothing scrolls.
    if (i.isValid()) scrollTo(i, hint);
}

QRect ListBox::visualItemRect(const ListBoxCell& cell) const {
    return visualRect(model_->index(cell.row(), cell.column()));
}

void ListBox::SetColumnWidths(const QString& widths) {
    const QStringList parts = widths.split(QLatin1Char(','));
    // Widths are pixels per column, separated by commas, and extra parts are ignored. Unreadable
    // or negative entries leave their column unchanged; for example, "40,x,-5" sets only column 0.
    for (int c = 0; c < parts.size() && c < columnCount(); ++c) {
        bool ok = false;
        const int w = parts[c].trimmed().toInt(&ok);
        if (ok && w >= 0) setColumnWidth(c, w);
    }
}

void ListBox::SetColumnCentred(int column, bool on) {
    if (column < 0) return;
    // The vector grows with false entries, so columns never set stay uncentred.
    if (static_cast<int>(centred_.size()) <= column) centred_.resize(column + 1, false);
    centred_[column] = on;
    viewport()->update();
}

bool ListBox::ColumnCentred(int column) const {
    return column >= 0 && column < static_cast<int>(centred_.size()) && centred_[column];
}

void ListBox::SetDefaultRowHeight(int pixels) {
    if (pixels < 1) return;
    // Lowering the minimum lets a height below the header's minimum section size take effect.
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(pixels);
    // The default applies only to rows added later, so existing rows are set one by one.
    for (int r = 0; r < rowCount(); ++r) setRowHeight(r, pixels);
}

int ListBox::DefaultRowHeight() const { return verticalHeader()->defaultSectionSize(); }

int ListBox::ScrollPosition() const { return verticalScrollBar()->value(); }

void ListBox::SetScrollPosition(int row) {
    // Rows just added count before the view's next layout.
    updateGeometries();
    // The value is clamped to the scroll range, which counts rows because scrolling is per item.
    verticalScrollBar()->setValue(qBound(0, row, verticalScrollBar()->maximum()));
}

void ListBox::mousePressEvent(QMouseEvent* event) {
    // Only the primary button clicks a row; the others do nothing here.
    if (event->button() != Qt::LeftButton) {
        // Other buttons are accepted, so they neither select anything nor reach the parent.
        event->accept();
        return;
    }
    const QPoint p = event->position().toPoint();
    // MouseDown gets viewport coordinates and returns true to consume the press before any
    // selection happens.
    if (MouseDown && MouseDown(p.x(), p.y())) {
        event->accept();
        return;
    }
    const QModelIndex index = indexAt(p);
    if (!index.isValid()) {
        // With keepsSelection_, a press outside any cell only takes the focus, so the selection
        // stays as it was.
        if (keepsSelection_) {
            setFocus(Qt::MouseFocusReason);
            event->accept();
            return;
        }
    } else if (CellClick) {
        const QRect cell = visualRect(index);
        // CellClick gets the row, the column and the press position relative to the cell's
        // top-left corner; returning true consumes the press.
        if (CellClick(index.row(), index.column(), p.x() - cell.left(), p.y() - cell.top())) {
            event->accept();
            return;
        }
    }
    // Otherwise the view's default press handling runs, which selects the row under the pointer.
    QTableView::mousePressEvent(event);
}

void ListBox::mouseReleaseEvent(QMouseEvent* event) {
    // The release follows the press: only the primary button reaches the view.
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    QTableView::mouseReleaseEvent(event);
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    // A double-click is one click: its second press acts on nothing, also
    // when a handler of the first press refilled the list so that another
    // row now lies under the pointer.
    event->accept();
}

void ListBox::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    // The repaint makes the focus mark of an empty list appear, or disappear on focus out.
    viewport()->update();
    if (GotFocus) GotFocus();
}

void ListBox::focusOutEvent(QFocusEvent* event) {
    QTableView::focusOutEvent(event);
    viewport()->update();
}

void ListBox::paintEvent(QPaintEvent* event) {
    QTableView::paintEvent(event);
    // The focus mark is drawn only while the list has the focus and holds no rows.
    if (!hasFocus() || rowCount() > 0) return;
    QPainter painter(viewport());
    QStyleOptionFocusRect mark;
    mark.initFrom(this);
    // The mark sits one pixel inside the viewport.
    mark.rect = viewport()->rect().adjusted(1, 1, -1, -1);
    mark.backgroundColor = palette().color(QPalette::Base);
    // Shown however the focus came, by keyboard or by mouse.
    mark.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &mark, &painter, this);
}
