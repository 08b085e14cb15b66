// Views of the controls that choose among items or values: combo boxes,
// list boxes, radio groups, string grids, scroll bars and up-downs.

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

#include "platform/form.h"
#include "qt/convert.h"
#include "qt/view_kinds.h"

namespace qtbind::detail {

using namespace platform;

namespace {

// Keeps the order, so a row in the widget is the same number as the item's index in the model.
QStringList toQStringList(const std::vector<std::string>& items) {
    QStringList list;
    list.reserve(qsizetype(items.size()));
    for (const std::string& s : items) list << toQString(s);
    return list;
}

// Keeps a combo box in step with the model's items, index and text. Choices and typing go to the
// model through user(), and applyState writes just what differs, because it also runs in the
// middle of the user's typing.
class ComboBoxView : public ControlView {
public:
    ComboBoxView(ComboBox& combo, FormWindow& window, QWidget* host) : ControlView(combo, window), combo_(combo) {
        q_ = new QComboBox(host);
        // By default Qt adds typed text to the list on Return, and the widget's items would then
        // no longer match items_.
        q_->setInsertPolicy(QComboBox::NoInsert);
        setWidget(q_, ColorUse::Base);
        new EventRelay(combo, EventRelay::Focus, q_);
        // activated comes from the user's choice and not from setCurrentIndex(), so it needs no
        // check against echoes. It also comes when the same item is chosen again.
        QObject::connect(q_, &QComboBox::activated, q_, [this](int index) { user([&] { combo_.userChoose(index); }); });
    }

protected:
    void applyState() override {
        const bool editable = combo_.style() == ComboStyle::DropDown;
        // setEditable(true) creates a new line edit, so the connection is made at that moment and
        // goes away with that line edit. Without this test, each run of applyState would add
        // another connection.
        if (q_->isEditable() != editable) {
            q_->setEditable(editable);
            if (editable) {
                // textEdited reports typing but not text set by code, so setEditText() below
                // doesn't come back as an edit.
                QObject::connect(q_->lineEdit(), &QLineEdit::textEdited, q_, [this](const QString& text) {
                    user([&] { combo_.userSetText(toStd(text)); });
                });
            }
        }
        // Rebuilding the list resets the current index, so it is done only for changed items and
        // before the index is set.
        if (items_ != combo_.items()) {
            items_ = combo_.items();
            q_->clear();
            q_->addItems(toQStringList(items_));
        }
        if (q_->placeholderText() != toQString(combo_.placeholder())) q_->setPlaceholderText(toQString(combo_.placeholder()));
        // The index must come before the text: choosing an item also writes that item's text into
        // the edit field, which would replace text the model holds.
        if (q_->currentIndex() != combo_.itemIndex()) q_->setCurrentIndex(combo_.itemIndex());
        // Equal text is left alone, since setting it would move the cursor to the end after a key
        // typed in the middle.
        if (editable && q_->currentText() != toQString(combo_.text())) q_->setEditText(toQString(combo_.text()));
        q_->setMaxVisibleItems(std::max(1, combo_.dropDownCount()));
    }

private:
    ComboBox& combo_;
    QComboBox* q_;
    // The items last put in the widget, kept to notice a change without reading them back from Qt.
    std::vector<std::string> items_;
};

/// A list widget that tells the user's choices only: every mouse choice
/// (also of the item already chosen) and moves by keyboard, but not the
/// current item a view picks by itself (on focus, for instance).
class ListWidget : public QListWidget {
public:
    using QListWidget::QListWidget;
    std::function<void(int)> chosen;
    std::function<void()> doubleClicked;
    bool keying() const { return keying_; }

protected:
    // The base class handles the press first, so the row is already current when chosen runs. A
    // press below the last item has no valid index and isn't reported.
    void mousePressEvent(QMouseEvent* e) override {
        QListWidget::mousePressEvent(e);
        const QModelIndex index = indexAt(e->position().toPoint());
        if (index.isValid() && e->button() == Qt::LeftButton && chosen) chosen(index.row());
    }
    // Qt sends a normal press before the double click, so chosen has already run for the row by
    // the time doubleClicked does.
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        QListWidget::mouseDoubleClickEvent(e);
        if (e->button() == Qt::LeftButton && doubleClicked) doubleClicked();
    }
    // The current row changes inside the base class's handler, so its signal arrives while keying_
    // is set. That is how ListBoxView recognises a move by keyboard.
    void keyPressEvent(QKeyEvent* e) override {
        keying_ = true;
        QListWidget::keyPressEvent(e);
        keying_ = false;
    }

private:
    bool keying_ = false;
};

// Takes mouse choices from the widget's chosen callback and keyboard moves from currentRowChanged.
// The two don't overlap, so a click is told once.
class ListBoxView : public ControlView {
public:
    ListBoxView(ListBox& list, FormWindow& window, QWidget* host) : ControlView(list, window), list_(list) {
        q_ = new ListWidget(host);
        q_->setSelectionMode(QAbstractItemView::SingleSelection);
        // Lets Qt assume that the rows have equal heights, which saves measuring them all in long
        // lists.
        q_->setUniformItemSizes(true);
        setWidget(q_, ColorUse::Base);
        new EventRelay(list, EventRelay::Focus, q_);
        q_->chosen = [this](int row) { user([&] { list_.userChoose(row); }); };
        q_->doubleClicked = [this] { user([&] { list_.userDblClick(); }); };
        QObject::connect(q_, &QListWidget::currentRowChanged, q_, [this](int row) {
            // A mouse press also changes the current row, but with keying() false, and chosen
            // reports it. Row -1 stands for no current item and is not a choice.
            if (q_->keying() && row >= 0) user([&] { list_.userChoose(row); });
        });
    }

protected:
    void applyState() override {
        // Filling the list again loses the current row, so the row is compared and set after this
        // step.
        if (items_ != list_.items()) {
            items_ = list_.items();
            q_->clear();
            q_->addItems(toQStringList(items_));
        }
        if (q_->currentRow() != list_.itemIndex()) {
            q_->setCurrentRow(list_.itemIndex());
            // Qt keeps the current row and the selection apart; with no item chosen in the model,
            // no row may stay highlighted.
            if (list_.itemIndex() < 0) q_->clearSelection();
        }
    }

private:
    ListBox& list_;
    ListWidget* q_;
    std::vector<std::string> items_;
};

// A group box whose radio buttons are made from the model's items. The model alone decides which
// button is checked; Qt's own exclusive grouping is off.
class RadioGroupView : public ControlView {
public:
    RadioGroupView(RadioGroup& group, FormWindow& window, QWidget* host) : ControlView(group, window), group_(group) {
        q_ = new QGroupBox(host);
        setWidget(q_, ColorUse::Window);
    }

protected:
    void applyState() override {
        q_->setTitle(toQString(group_.caption()));
        if (items_ != group_.items()) {
            items_ = group_.items();
            // A radio may be telling its click right now: let it go later.
            for (QRadioButton* old : radios_) {
                // The pointers are QPointers and turn null if a button has been deleted elsewhere.
                if (!old) continue;
                // deleteLater() waits for the event loop, so the old button is hidden now to keep
                // it from showing among the new ones.
                old->hide();
                old->deleteLater();
            }
            radios_.clear();
            for (std::size_t i = 0; i < items_.size(); ++i) {
                auto* radio = new QRadioButton(toQString(items_[i]), q_);
                // Exclusive buttons can't all be unchecked once one is checked, but an item index
                // of -1 needs exactly that.
                radio->setAutoExclusive(false);
                // A child added to a parent that is already visible stays hidden until it is
                // shown.
                radio->show();
                const int index = int(i);
                // clicked doesn't come from setChecked(), so setting the states below isn't taken
                // for a user's choice. The index is captured by value, as the loop variable is
                // gone by then.
                QObject::connect(radio, &QRadioButton::clicked, q_, [this, index] {
                    user([&] { group_.userChoose(index); });
                });
                radios_.push_back(radio);
            }
        }
        // Without exclusive grouping a click changes just the one button, even unchecking it if it
        // was checked. This loop, run again after user(), clears the others and restores the
        // chosen one.
        for (std::size_t i = 0; i < radios_.size(); ++i) {
            if (!radios_[i]) continue;
            // Blocking the group box's signals doesn't cover its children, so each button is
            // blocked on its own.
            const QSignalBlocker block(radios_[i].data());
            radios_[i]->setChecked(int(i) == group_.itemIndex());
        }
        // The items, the number of columns or the font may have changed, and all of them affect
        // the layout.
        arrange();
    }
    void applyGeometry() override {
        ControlView::applyGeometry();
        arrange();
    }

private:
    /// Columns of equal width; the rows share the height below the caption.
    void arrange() {
        const int n = int(radios_.size());
        if (n == 0) return;
        const int columns = std::max(1, group_.columns());
        const int perColumn = (n + columns - 1) / columns;
        const int fh = q_->fontMetrics().height();
        const int buttonWidth = std::max(1, (q_->width() - 10) / columns);
        // At least one pixel for each row, so a box that is too low can't give buttons a height of
        // zero.
        const int space = std::max(perColumn, q_->height() - fh - 5);
        const int buttonHeight = space / perColumn;
        // Half of the pixels left by the division go above the first row: a space of 101 for three
        // rows leaves 2, so the top moves down by 1.
        const int top = fh + 1 + (space % perColumn) / 2;
        for (int i = 0; i < n; ++i) {
            if (!radios_[i]) continue;
            radios_[i]->setGeometry(8 + (i / perColumn) * buttonWidth, top + (i % perColumn) * buttonHeight,
                                    buttonWidth, buttonHeight);
        }
    }

    RadioGroup& group_;
    QGroupBox* q_;
    std::vector<std::string> items_;
    std::vector<QPointer<QRadioButton>> radios_;
};

/// A table that tells apart the cells the user moves to (mouse, keys) from
/// the current cell a view sets by itself (on focus, for instance).
class GridWidget : public QTableWidget {
public:
    using QTableWidget::QTableWidget;
    bool userMoving() const { return moving_ > 0; }

    /// Column and row resizing by dragging a line in the fixed row or column
    /// (anywhere where the grid has none); each finished drag is reported.
    std::function<bool()> colSizing, rowSizing;
    // lineAt calls these without testing them, so they must be set whenever colSizing or rowSizing
    // is.
    std::function<int()> fixedRows, fixedCols;
    std::function<void(int col, int width)> colResized;
    std::function<void(int row, int height)> rowResized;

protected:
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton) {
            // A press on a line starts a drag and isn't handed to the base class, so it moves no
            // current cell. Each left press sets drag_ anew.
            drag_ = lineAt(e->position().toPoint());
            if (drag_.index >= 0) return;
        }
        // The base class changes the current cell within this call, so the signal it sends sees
        // userMoving() as true.
        ++moving_;
        QTableWidget::mousePressEvent(e);
        --moving_;
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        const QPoint p = e->position().toPoint();
        if (drag_.index >= 0) {
            // The new size is the distance from the column's or row's near edge to the mouse, at
            // least 1. A column starting at 50 with the mouse at 130 becomes 80 wide. The model
            // hears of it on release.
            if (drag_.column)
                setColumnWidth(drag_.index, std::max(1, p.x() - columnViewportPosition(drag_.index)));
            else
                setRowHeight(drag_.index, std::max(1, p.y() - rowViewportPosition(drag_.index)));
            return;
        }
        // With no drag going on, the cursor shows where a drag could start. These moves arrive
        // without a pressed button only because StringGridView turns mouse tracking on.
        const Line over = lineAt(p);
        if (over.index >= 0)
            viewport()->setCursor(over.column ? Qt::SplitHCursor : Qt::SplitVCursor);
        else
            viewport()->unsetCursor();
        QTableWidget::mouseMoveEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (drag_.index >= 0) {
            const Line done = drag_;
            // Cleared before the callbacks, which run the model's code and write the grid's state
            // again; the drag must be over by then. The base class didn't see the press and so
            // doesn't get the release either.
            drag_ = {};
            if (done.column && colResized) colResized(done.index, columnWidth(done.index));
            if (!done.column && rowResized) rowResized(done.index, rowHeight(done.index));
            return;
        }
        QTableWidget::mouseReleaseEvent(e);
    }
    void keyPressEvent(QKeyEvent* e) override {
        // Covers the arrow keys and the like, in the same way as a mouse press.
        ++moving_;
        QTableWidget::keyPressEvent(e);
        --moving_;
    }

private:
    struct Line {
        int index = -1;   ///< the column (row) whose right (lower) line it is
        // True for a line between columns, false for one between rows.
        bool column = true;
    };
    /// The line between columns (rows) within 3 pixels of `p`, where the user may drag it.
    Line lineAt(QPoint p) const {
        constexpr int kGrip = 3;
        const int row = rowAt(p.y()), col = columnAt(p.x());
        // Columns can be dragged within the fixed rows, or at any height if there are none.
        // rowAt() gives -1 below the last row, which the range test refuses. Columns are tried
        // first and win where both lines are near.
        if (colSizing && colSizing() && (fixedRows() == 0 || (row >= 0 && row < fixedRows())))
            for (int c = 0; c < columnCount(); ++c)
                if (std::abs(p.x() - (columnViewportPosition(c) + columnWidth(c))) <= kGrip) return {c, true};
        if (rowSizing && rowSizing() && (fixedCols() == 0 || (col >= 0 && col < fixedCols())))
            for (int r = 0; r < rowCount(); ++r)
                if (std::abs(p.y() - (rowViewportPosition(r) + rowHeight(r))) <= kGrip) return {r, false};
        return {};
    }

    int moving_ = 0;
    Line drag_;
};

// Shows the model's cells as table items. Cell changes are gathered and shown in one pass, other
// changes at once. The model's cell calls take column then row, Qt's take row then column, so take
// care with the order.
class StringGridView : public ControlView {
public:
    StringGridView(StringGrid& grid, FormWindow& window, QWidget* host) : ControlView(grid, window), grid_(grid) {
        q_ = new GridWidget(host);
        // The fixed rows and columns are ordinary cells that applyState colours, so Qt's own
        // headers are not used.
        q_->horizontalHeader()->hide();
        q_->verticalHeader()->hide();
        // Qt's default minimum would enlarge small sections, while GridWidget and the model may
        // ask for sizes down to 1 pixel.
        q_->verticalHeader()->setMinimumSectionSize(1);
        q_->horizontalHeader()->setMinimumSectionSize(1);
        q_->setSelectionMode(QAbstractItemView::SingleSelection);
        q_->setSelectionBehavior(QAbstractItemView::SelectItems);
        q_->setWordWrap(false);
        setWidget(q_, ColorUse::Base);
        new EventRelay(grid, EventRelay::Focus, q_);
        q_->setMouseTracking(true);
        // The callbacks ask the model at each mouse event, so a changed option takes effect
        // without being copied to the widget.
        q_->colSizing = [this] { return grid_.colSizing(); };
        q_->rowSizing = [this] { return grid_.rowSizing(); };
        q_->fixedRows = [this] { return grid_.fixedRows(); };
        q_->fixedCols = [this] { return grid_.fixedCols(); };
        q_->colResized = [this](int col, int width) { user([&] { grid_.userSetColWidth(col, width); }); };
        q_->rowResized = [this](int row, int height) { user([&] { grid_.userSetRowHeight(row, height); }); };
        QObject::connect(q_, &QTableWidget::itemChanged, q_, [this](QTableWidgetItem* item) {
            // itemChanged also comes when code changes an item's text, flags or background. Writes
            // by the view are skipped, and comparing the text drops changes that leave it as it
            // was.
            if (applying() || !item) return;
            const std::string text = toStd(item->text());
            if (text != grid_.cell(item->column(), item->row()))
                user([&] { grid_.userSetCell(item->column(), item->row(), text); });
        });
        QObject::connect(q_, &QTableWidget::currentCellChanged, q_, [this](int row, int col, int, int) {
            // The signal also comes when Qt or the view sets the current cell, so it counts only
            // during a key or mouse press, and only if the model isn't at that cell already.
            if (q_->userMoving() && row >= 0 && col >= 0 && (row != grid_.row() || col != grid_.col()))
                user([&] { grid_.userSelectCell(col, row); });
        });
    }

protected:
    void applyChange(Prop what) override {
        // Programs fill grids cell by cell: show the cells once they are done.
        if (what != Prop::Cells) {
            applyState();
            return;
        }
        // One pass is already waiting and will read the model's latest cells. Filling 1000 cells
        // in a row thus costs one pass, not 1000.
        if (cellsPending_) return;
        cellsPending_ = true;
        // With a delay of 0 the timer runs once control is back in the event loop. Naming q_ as
        // its context drops the call if the widget is gone by then.
        QTimer::singleShot(0, q_, [this] {
            // A full applyState has run in the meantime and shown the cells, so nothing is left to
            // do.
            if (!cellsPending_) return;
            // This runs from the event loop and not inside apply(), so it has to block the signals
            // itself.
            const QSignalBlocker block(q_);
            applyState();
        });
    }
    void applyState() override {
        // This pass shows all the cells, so it also settles a waiting one.
        cellsPending_ = false;
        // The counts come first, as the sizes, items and current cell below need their rows and
        // columns to exist.
        if (q_->rowCount() != grid_.rowCount()) q_->setRowCount(grid_.rowCount());
        if (q_->columnCount() != grid_.colCount()) q_->setColumnCount(grid_.colCount());
        q_->verticalHeader()->setDefaultSectionSize(grid_.defaultRowHeight());
        for (int c = 0; c < grid_.colCount(); ++c)
            if (q_->columnWidth(c) != grid_.colWidth(c)) q_->setColumnWidth(c, grid_.colWidth(c));
        for (int r = 0; r < grid_.rowCount(); ++r)
            if (q_->rowHeight(r) != grid_.rowHeight(r)) q_->setRowHeight(r, grid_.rowHeight(r));
        q_->setEditTriggers(grid_.editable() ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                                   QAbstractItemView::AnyKeyPressed
                                             : QAbstractItemView::NoEditTriggers);
        const QBrush fixedBrush(toQColor(colors::BtnFace));
        for (int r = 0; r < grid_.rowCount(); ++r) {
            for (int c = 0; c < grid_.colCount(); ++c) {
                const bool fixed = r < grid_.fixedRows() || c < grid_.fixedCols();
                QTableWidgetItem* item = q_->item(r, c);
                // QTableWidget makes no items of its own for empty cells. setItem() hands the new
                // one to the table, which deletes it.
                if (!item) {
                    item = new QTableWidgetItem;
                    q_->setItem(r, c, item);
                }
                const QString text = toQString(grid_.cell(c, r));
                // Text, flags and background are written only when they differ, as each write
                // makes Qt signal and repaint the cell.
                if (item->text() != text) item->setText(text);
                // A fixed cell is enabled, so that it isn't greyed, but can't be selected or
                // edited.
                const Qt::ItemFlags flags = fixed ? Qt::ItemIsEnabled
                                                  : Qt::ItemIsEnabled | Qt::ItemIsSelectable |
                                                        (grid_.editable() ? Qt::ItemIsEditable : Qt::NoItemFlags);
                if (item->flags() != flags) item->setFlags(flags);
                const Color colour = grid_.cellColor(c, r);
                // A cell in the grid's own colour gets an empty brush, so that the widget's
                // background shows through. With one fixed row, all of row 0 takes the button
                // colour, whatever the cell's own colour.
                const QBrush background =
                    fixed ? fixedBrush : colour != grid_.color() ? QBrush(toQColor(colour)) : QBrush();
                if (item->background() != background) item->setBackground(background);
            }
        }
        // The model's position may lie outside a grid with no rows or columns; Qt's current cell
        // is then left alone.
        if (grid_.row() < grid_.rowCount() && grid_.col() < grid_.colCount() &&
            (q_->currentRow() != grid_.row() || q_->currentColumn() != grid_.col()))
            q_->setCurrentCell(grid_.row(), grid_.col());
    }

private:
    StringGrid& grid_;
    GridWidget* q_;
    // Set while a delayed pass is waiting; cleared by applyState, whoever calls it.
    bool cellsPending_ = false;
};

class ScrollBarView : public ControlView {
public:
    ScrollBarView(ScrollBar& bar, FormWindow& window, QWidget* host) : ControlView(bar, window), bar_(bar) {
        q_ = new QScrollBar(host);
        setWidget(q_, ColorUse::None);
        new EventRelay(bar, EventRelay::Focus, q_);
        // valueChanged comes from setValue() as well as from the user, with no test here to tell
        // them apart. It depends on the signals being blocked while the view writes the state.
        QObject::connect(q_, &QScrollBar::valueChanged, q_, [this](int value) { user([&] { bar_.userScroll(value); }); });
    }

protected:
    void applyState() override {
        q_->setOrientation(bar_.orientation() == Orientation::Horizontal ? Qt::Horizontal : Qt::Vertical);
        // The range must be set before the value, because Qt limits the value to the current
        // range. Going from 0..100 to 0..500 with position 300, the other order would leave 100.
        q_->setRange(bar_.min(), bar_.max());
        q_->setValue(bar_.position());
        q_->setSingleStep(bar_.smallChange());
        q_->setPageStep(bar_.largeChange());
    }

private:
    ScrollBar& bar_;
    QScrollBar* q_;
};

/// Two arrow buttons; vertical: up above down, horizontal: down (left) beside up (right).
class UpDownWidget : public QWidget {
public:
    explicit UpDownWidget(QWidget* parent) : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this)) {
        for (QToolButton* b : {up_, down_}) {
            // A button held down repeats its clicked signal, so each repeat makes one more step in
            // the model.
            b->setAutoRepeat(true);
            // Keeps the keyboard focus where it is, for instance in an edit field, while the
            // arrows are clicked.
            b->setFocusPolicy(Qt::NoFocus);
        }
    }
    QToolButton* up() const { return up_; }
    QToolButton* down() const { return down_; }
    void setVertical(bool vertical) {
        vertical_ = vertical;
        up_->setArrowType(vertical ? Qt::UpArrow : Qt::RightArrow);
        down_->setArrowType(vertical ? Qt::DownArrow : Qt::LeftArrow);
        arrange();
    }

protected:
    void resizeEvent(QResizeEvent*) override { arrange(); }

private:
    // The second button takes the odd pixel: at a height of 41 the up button gets 20 and the down
    // button 21.
    void arrange() {
        if (vertical_) {
            const int h = height() / 2;
            up_->setGeometry(0, 0, width(), h);
            down_->setGeometry(0, h, width(), height() - h);
        } else {
            const int w = width() / 2;
            down_->setGeometry(0, 0, w, height());
            up_->setGeometry(w, 0, width() - w, height());
        }
    }
    QToolButton* up_;
    QToolButton* down_;
    bool vertical_ = true;
};

// Turns clicks on the two arrows into steps of the model. The widget holds no value of its own, so
// the orientation is all there is to show.
class UpDownView : public ControlView {
public:
    UpDownView(UpDown& updown, FormWindow& window, QWidget* host) : ControlView(updown, window), updown_(updown) {
        q_ = new UpDownWidget(host);
        setWidget(q_, ColorUse::None);
        QObject::connect(q_->up(), &QToolButton::clicked, q_,
                         [this] { user([&] { updown_.userStep(UpDownButton::Up); }); });
        QObject::connect(q_->down(), &QToolButton::clicked, q_,
                         [this] { user([&] { updown_.userStep(UpDownButton::Down); }); });
    }

protected:
    void applyState() override { q_->setVertical(updown_.orientation() == Orientation::Vertical); }

private:
    UpDown& updown_;
    UpDownWidget* q_;
};

}  // namespace

// As with the boxes, the casts depend on kind() matching the control's class, and null means the
// kind isn't built here.
std::unique_ptr<ControlView> makeListView(Control& control, FormWindow& window, QWidget* host) {
    switch (control.kind()) {
    case ControlKind::ComboBox: return std::make_unique<ComboBoxView>(static_cast<ComboBox&>(control), window, host);
    case ControlKind::ListBox: return std::make_unique<ListBoxView>(static_cast<ListBox&>(control), window, host);
    case ControlKind::RadioGroup:
        return std::make_unique<RadioGroupView>(static_cast<RadioGroup&>(control), window, host);
    case ControlKind::StringGrid:
        return std::make_unique<StringGridView>(static_cast<StringGrid&>(control), window, host);
    case ControlKind::ScrollBar: return std::make_unique<ScrollBarView>(static_cast<ScrollBar&>(control), window, host);
    case ControlKind::UpDown: return std::make_unique<UpDownView>(static_cast<UpDown&>(control), window, host);
    default: return nullptr;
    }
}

}  // namespace qtbind::detail
