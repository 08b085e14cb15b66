/*
 * Holds the state of a form's controls and the rules by which it changes and calls handlers.
 * Setters typically compare, store and then report through changed to the form's observer; some
 * also fire a handler such as OnChange or OnClick. The methods named user... stand for input by
 * the user: they run inside userAction and mostly go through the same setters, adding the handlers
 * that the setters leave out. Handlers run at once, within the call, so those fired after a change
 * already read the new value. Parent and children hold plain pointers to each other, linked in the
 * constructor and cut in the destructor.
 */
#include "platform/controls.h"

#include <algorithm>

#include "platform/form.h"
#include "platform/services.h"

namespace platform {

// ---------------------------------------------------------------- Control

Control::Control(ControlKind kind, Form* form, Control* parent, std::string name)
    : kind_(kind), form_(form), parent_(parent), name_(std::move(name)) {
    // Appending keeps the children in order of creation, on which page numbers and the order of
    // menu items rest.
    if (parent_) parent_->children_.push_back(this);
    // Colour and font are copied once. A later change to the parent does not reach the children
    // through the setters here.
    if (parent_) {
        color_ = parent_->color_;
        font_ = parent_->font_;
    }
}

Control::~Control() {
    if (parent_) std::erase(parent_->children_, this);
    // The children are not deleted, just left without a parent. That lets parent and child be
    // destroyed in either order: a child that outlives its parent finds null and does not touch
    // the parent's list.
    for (Control* child : children_) child->parent_ = nullptr;
}

void Control::changed(Prop what) {
    // Without a form or an observer the new state is kept and simply not reported.
    if (form_ && form_->observer_) form_->observer_->controlChanged(*this, what);
}

void Control::fire(const NotifyEvent& event) {
    // A handler that was never set is skipped, so callers need no test of their own.
    if (event) event(*this);
}

void Control::setBounds(int left, int top, int width, int height) {
    // A negative size counts as 0: left 10 with width -5 gives right 10. The rectangle stores
    // edges, so the right one is left + width.
    Rect r{left, top, left + std::max(0, width), top + std::max(0, height)};
    if (r == bounds_) return;
    bounds_ = r;
    changed(Prop::Geometry);
}

void Control::setCaption(const std::string& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    changed(Prop::Caption);
}

void Control::setHint(const std::string& hint) {
    if (hint == hint_) return;
    hint_ = hint;
    changed(Prop::Hint);
}

void Control::setVisible(bool v) {
    if (v == visible_) return;
    visible_ = v;
    changed(Prop::Visible);
}

// Follows the chain of parents, because hiding a parent leaves the children's own flags as they
// are: a control can be visible by its flag and still not show.
bool Control::showing() const {
    for (const Control* c = this; c; c = c->parent_)
        if (!c->visible_) return false;
    return true;
}

// Like showing, but a disabled control anywhere up the chain also ends it.
bool Control::reachable() const {
    for (const Control* c = this; c; c = c->parent_)
        if (!c->visible_ || !c->enabled_) return false;
    return true;
}

void Control::setEnabled(bool v) {
    if (v == enabled_) return;
    enabled_ = v;
    changed(Prop::Enabled);
}

void Control::setColor(Color c) {
    if (c == color_) return;
    color_ = c;
    changed(Prop::Color);
}

void Control::setFont(const Font& f) {
    if (f == font_) return;
    font_ = f;
    changed(Prop::Font);
}

void Control::setFontColor(Color c) {
    // Works on a copy and hands it to setFont, which compares and reports; writing to font_
    // directly would bypass both.
    Font f = font_;
    f.color = c;
    setFont(f);
}

// The three flags change in one step, so the observer hears of at most one font change.
void Control::setFontStyle(bool bold, bool italic, bool underline) {
    Font f = font_;
    f.bold = bold;
    f.italic = italic;
    f.underline = underline;
    setFont(f);
}

void Control::setCursor(Cursor c) {
    if (c == cursor_) return;
    cursor_ = c;
    changed(Prop::Cursor);
}

// A click made by the program: it fires the same handler as userClick, but outside userAction.
void Control::click() { fire(OnClick); }

void Control::userClick() {
    userAction([&] { fire(OnClick); });
}
void Control::userDblClick() {
    userAction([&] { fire(OnDblClick); });
}
void Control::userEnter() {
    userAction([&] {
        // Set before OnEnter fires, so the handler already finds this control active.
        if (form_) form_->setActiveControl(this);
        fire(OnEnter);
    });
}
void Control::userExit() {
    userAction([&] { fire(OnExit); });
}
void Control::userMouseMove(ShiftState shift, int x, int y) {
    userAction([&] {
        if (OnMouseMove) OnMouseMove(*this, shift, x, y);
    });
}
void Control::userMouseDown(MouseButton button, ShiftState shift, int x, int y) {
    userAction([&] {
        if (OnMouseDown) OnMouseDown(*this, button, shift, x, y);
    });
}
void Control::userMouseWheel(bool down, ShiftState shift, int x, int y) {
    userAction([&] {
        // The wheel direction picks one of two handlers; both get the same arguments.
        const MouseMoveEvent& event = down ? OnMouseWheelDown : OnMouseWheelUp;
        if (event) event(*this, shift, x, y);
    });
}

void Control::userMouseUp(MouseButton button, ShiftState shift, int x, int y) {
    userAction([&] {
        if (OnMouseUp) OnMouseUp(*this, button, shift, x, y);
    });
}
void Control::userKeyPress(char& key) {
    userAction([&] {
        // With key preview on, the form's handler sees the key before the control's. The test
        // against this keeps a form that receives the key itself from handling it twice.
        if (form_ && form_ != this && form_->keyPreview() && form_->OnKeyPress) form_->OnKeyPress(*form_, key);
        // The form's handler can swallow the key by setting it to 0. As the key is passed by
        // reference, the caller sees the change too.
        if (key != 0 && OnKeyPress) OnKeyPress(*this, key);
    });
}

// ---------------------------------------------------------------- simple kinds

Label::Label(Form* form, Control* parent, std::string name)
    : Control(ControlKind::Label, form, parent, std::move(name)) {}

GroupBox::GroupBox(Form* form, Control* parent, std::string name)
    : Control(ControlKind::GroupBox, form, parent, std::move(name)) {}

Panel::Panel(Form* form, Control* parent, std::string name)
    : Control(ControlKind::Panel, form, parent, std::move(name)) {}

Button::Button(Form* form, Control* parent, std::string name)
    : Control(ControlKind::Button, form, parent, std::move(name)) {}

TabSheet::TabSheet(Form* form, Control* parent, std::string name)
    : Control(ControlKind::TabSheet, form, parent, std::move(name)) {}

Shape::Shape(Form* form, Control* parent, std::string name)
    : Control(ControlKind::Shape, form, parent, std::move(name)) {}

StatusBar::StatusBar(Form* form, Control* parent, std::string name)
    : Control(ControlKind::StatusBar, form, parent, std::move(name)) {}

// ---------------------------------------------------------------- Edit, Memo

Edit::Edit(Form* form, Control* parent, std::string name)
    : Control(ControlKind::Edit, form, parent, std::move(name)) {
    // Replaces the colour that the base constructor copied from the parent.
    setColor(colors::Window);
}

void Edit::setText(const std::string& text) {
    // Besides sparing the observer, this ends the recursion when an OnChange handler sets the same
    // text again.
    if (text == text_) return;
    text_ = text;
    changed(Prop::Text);
    fire(OnChange);
}

void Edit::setReadOnly(bool v) {
    if (v == readOnly_) return;
    readOnly_ = v;
    changed(Prop::ReadOnly);
}

void Edit::userSetText(const std::string& text) {
    userAction([&] {
        std::string t = text;
        // The limit counts the bytes of the string, and 0 means no limit. It binds typed text
        // alone; setText called by the program is not cut.
        if (maxLength_ > 0 && int(t.size()) > maxLength_) t.resize(std::size_t(maxLength_));
        setText(t);
    });
}

Memo::Memo(Form* form, Control* parent, std::string name)
    : Control(ControlKind::Memo, form, parent, std::move(name)) {
    setColor(colors::Window);
}

// Joins with a line feed between the lines and none at the end, so setText("a\n") followed by
// text() gives "a".
std::string Memo::text() const {
    std::string out;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (i) out += '\n';
        out += lines_[i];
    }
    return out;
}

// Takes "\r", "\n" and "\r\n" each as one line end. A line end at the very end opens no further
// line, while empty lines inside are kept: "a\r\n\r\nb\n" gives "a", "" and "b".
static std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    if (text.empty()) return lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(line);
            line.clear();
            // Steps over the second half of a "\r\n" pair, which would otherwise count as an extra
            // empty line.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            line += c;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

void Memo::setText(const std::string& text) { setLines(splitLines(text)); }

void Memo::setLines(std::vector<std::string> lines) {
    if (lines == lines_) return;
    lines_ = std::move(lines);
    changed(Prop::Lines);
    fire(OnChange);
}

// Appends the text as a single line without splitting it, and reports a change even for an empty
// one.
void Memo::addLine(const std::string& line) {
    lines_.push_back(line);
    changed(Prop::Lines);
    fire(OnChange);
}

void Memo::setReadOnly(bool v) {
    if (v == readOnly_) return;
    readOnly_ = v;
    changed(Prop::ReadOnly);
}

void Memo::userSetText(const std::string& text) {
    userAction([&] { setText(text); });
}

// ---------------------------------------------------------------- buttons

SpeedButton::SpeedButton(Form* form, Control* parent, std::string name)
    : Control(ControlKind::SpeedButton, form, parent, std::move(name)) {}

void SpeedButton::setDown(bool v) {
    if (v == down_) return;
    down_ = v;
    changed(Prop::Checked);
    // Pressing a button releases the others of its group under the same parent; group 0 stands for
    // buttons without a group. The inner calls pass false and so go no deeper. No OnClick fires
    // from here, neither for this button nor for the released ones.
    if (v && groupIndex_ > 0 && parent()) {
        for (Control* sibling : parent()->children()) {
            auto* other = dynamic_cast<SpeedButton*>(sibling);
            if (other && other != this && other->groupIndex_ == groupIndex_) other->setDown(false);
        }
    }
}

void SpeedButton::userClick() {
    userAction([&] {
        if (groupIndex_ > 0) {
            // A pressed button comes up again just where its group may have all buttons up.
            // Otherwise setDown(true) finds it already down and changes nothing, but OnClick below
            // still fires.
            if (down_ && allowAllUp_)
                setDown(false);
            else
                setDown(true);
        }
        fire(OnClick);
    });
}

CheckBox::CheckBox(Form* form, Control* parent, std::string name)
    : Control(ControlKind::CheckBox, form, parent, std::move(name)) {}

void CheckBox::setChecked(bool v) {
    if (v == checked_) return;
    checked_ = v;
    changed(Prop::Checked);
    // Fires for a change made by the program as well, so a handler runs when the code sets the
    // box. userClick relies on it and fires nothing itself.
    fire(OnClick);
}

void CheckBox::userClick() {
    userAction([&] { setChecked(!checked_); });
}

RadioButton::RadioButton(Form* form, Control* parent, std::string name)
    : Control(ControlKind::RadioButton, form, parent, std::move(name)) {}

void RadioButton::setChecked(bool v) {
    if (v == checked_) return;
    checked_ = v;
    changed(Prop::Checked);
    // Clearing a button ends here: no sibling is checked in its place, and OnClick stays silent.
    if (!v) return;
    if (parent()) {
        // All radio buttons under one parent form a group. The others are cleared before OnClick
        // fires, so the handler finds this one as the single checked button among them.
        for (Control* sibling : parent()->children()) {
            auto* other = dynamic_cast<RadioButton*>(sibling);
            if (other && other != this && other->checked_) {
                other->checked_ = false;
                other->changed(Prop::Checked);
            }
        }
    }
    fire(OnClick);
}

void RadioButton::userClick() {
    // A click on the button already checked changes nothing and therefore fires no OnClick.
    userAction([&] { setChecked(true); });
}

// ---------------------------------------------------------------- RadioGroup

RadioGroup::RadioGroup(Form* form, Control* parent, std::string name)
    : Control(ControlKind::RadioGroup, form, parent, std::move(name)) {}

void RadioGroup::setItems(std::vector<std::string> items) {
    items_ = std::move(items);
    // A choice that still fits the new list is kept by its number, even if the item there now
    // reads differently; index 2 with two items left becomes -1.
    if (itemIndex_ >= int(items_.size())) itemIndex_ = -1;
    changed(Prop::Items);
}

void RadioGroup::setItemIndex(int index) {
    // An index outside the list means no choice, -1, and is not ignored. With a real change
    // OnClick fires below, for the program's calls too.
    if (index < -1 || index >= int(items_.size())) index = -1;
    if (index == itemIndex_) return;
    itemIndex_ = index;
    changed(Prop::ItemIndex);
    fire(OnClick);
}

void RadioGroup::userChoose(int index) {
    userAction([&] { setItemIndex(index); });
}

// ---------------------------------------------------------------- ComboBox, ListBox

ComboBox::ComboBox(Form* form, Control* parent, std::string name)
    : Control(ControlKind::ComboBox, form, parent, std::move(name)) {
    setColor(colors::Window);
}

void ComboBox::setItems(std::vector<std::string> items) {
    items_ = std::move(items);
    itemIndex_ = -1;
    // In the list-only style the text has to be one of the items, so it goes with the old list; an
    // editable box keeps what was typed.
    if (style_ == ComboStyle::DropDownList) text_.clear();
    changed(Prop::Items);
}

void ComboBox::addItem(const std::string& item) {
    items_.push_back(item);
    changed(Prop::Items);
}

void ComboBox::setItemIndex(int index) {
    if (index < -1 || index >= int(items_.size())) index = -1;
    std::string text = index >= 0 ? items_[std::size_t(index)] : std::string();
    // The text is compared as well, because typed text can stand beside index -1; setItemIndex(-1)
    // must then still clear it.
    if (index == itemIndex_ && text == text_) return;
    itemIndex_ = index;
    text_ = text;
    changed(Prop::ItemIndex);
}

// Keeps text and index in step: the first equal item is selected, or -1 for free text. The
// list-only style refuses a text that is not among its items. No handler fires from here;
// userSetText adds OnChange.
void ComboBox::setText(const std::string& text) {
    auto it = std::find(items_.begin(), items_.end(), text);
    int index = it == items_.end() ? -1 : int(it - items_.begin());
    if (style_ == ComboStyle::DropDownList && index < 0) return;
    if (text == text_ && index == itemIndex_) return;
    text_ = text;
    itemIndex_ = index;
    changed(Prop::Text);
}

void ComboBox::userChoose(int index) {
    userAction([&] {
        if (index < 0 || index >= int(items_.size())) return;
        setItemIndex(index);
        // Both handlers fire even when the chosen item was already selected, OnClick before
        // OnChange.
        fire(OnClick);
        fire(OnChange);
    });
}

void ComboBox::userSetText(const std::string& text) {
    userAction([&] {
        if (style_ == ComboStyle::DropDownList || text == text_) return;
        setText(text);
        fire(OnChange);
    });
}

ListBox::ListBox(Form* form, Control* parent, std::string name)
    : Control(ControlKind::ListBox, form, parent, std::move(name)) {
    setColor(colors::Window);
}

void ListBox::setItems(std::vector<std::string> items) {
    items_ = std::move(items);
    itemIndex_ = -1;
    changed(Prop::Items);
}

void ListBox::addItem(const std::string& item) {
    items_.push_back(item);
    changed(Prop::Items);
}

// Keeps the selection on the same item: with item 3 selected, deleting item 1 moves the index to
// 2, and deleting item 3 itself leaves -1. The observer is told of the items alone, so it has to
// read the index again as well.
void ListBox::deleteItem(int index) {
    if (index < 0 || index >= int(items_.size())) return;
    items_.erase(items_.begin() + index);
    if (itemIndex_ == index)
        itemIndex_ = -1;
    else if (itemIndex_ > index)
        --itemIndex_;
    changed(Prop::Items);
}

void ListBox::setItemIndex(int index) {
    if (index < -1 || index >= int(items_.size())) index = -1;
    if (index == itemIndex_) return;
    itemIndex_ = index;
    changed(Prop::ItemIndex);
}

void ListBox::userChoose(int index) {
    userAction([&] {
        // An index outside the list is dropped here; passed on to setItemIndex, it would clear the
        // selection.
        if (index < 0 || index >= int(items_.size())) return;
        setItemIndex(index);
        fire(OnClick);
    });
}

// ---------------------------------------------------------------- ScrollBar, UpDown

ScrollBar::ScrollBar(Form* form, Control* parent, std::string name)
    : Control(ControlKind::ScrollBar, form, parent, std::move(name)) {}

void ScrollBar::setPosition(int position) {
    // std::clamp needs min_ <= max_, which setParams maintains.
    position = std::clamp(position, min_, max_);
    if (position == position_) return;
    position_ = position;
    changed(Prop::Position);
    fire(OnChange);
}

// The bound set last wins and pushes the other along: setMin(50) on a range of 0..10 gives 50..50.
void ScrollBar::setMin(int v) { setParams(position_, v, std::max(v, max_)); }

void ScrollBar::setMax(int v) { setParams(position_, std::min(min_, v), v); }

void ScrollBar::setParams(int position, int min, int max) {
    if (max < min) max = min;
    if (min != min_ || max != max_) {
        min_ = min;
        max_ = max;
        changed(Prop::Range);
    }
    // Runs after the new range is stored, so that the position is clamped to it. Narrowing the
    // range can thereby move the position and fire OnChange.
    setPosition(position);
}

void ScrollBar::userScroll(int position) {
    userAction([&] { setPosition(position); });
}

UpDown::UpDown(Form* form, Control* parent, std::string name)
    : Control(ControlKind::UpDown, form, parent, std::move(name)) {}

static int clampUpDown(int v) { return std::clamp(v, -32767, 32767); }

void UpDown::setMin(int v) {
    min_ = clampUpDown(v);
    changed(Prop::Range);
    // Setting the current position again pulls it into the changed range and reports it if it
    // moved.
    setPosition(position_);
}

void UpDown::setMax(int v) {
    max_ = clampUpDown(v);
    changed(Prop::Range);
    setPosition(position_);
}

void UpDown::setPosition(int v) {
    // Minimum and maximum may stand in reverse order here, unlike in a scroll bar, so they are
    // sorted before clamping; std::clamp is undefined with its bounds swapped.
    int lo = std::min(min_, max_), hi = std::max(min_, max_);
    v = std::clamp(v, lo, hi);
    if (v == position_) return;
    position_ = v;
    changed(Prop::Position);
}

// Asks OnChangingEx first, while the old position still stands. If the handler clears `allow`,
// nothing changes; without a handler the move is allowed.
void UpDown::moveTo(int newValue, UpDownDirection direction) {
    bool allow = true;
    if (OnChangingEx) OnChangingEx(*this, allow, newValue, direction);
    if (!allow) return;
    setPosition(newValue);
}

void UpDown::userStep(UpDownButton button) {
    userAction([&] {
        int lo = std::min(min_, max_), hi = std::max(min_, max_);
        int step = button == UpDownButton::Up ? increment_ : -increment_;
        int next = position_ + step;
        // In a range of 0..10 with increment 3, a step up from 9 reaches 12: it becomes 0 with
        // wrapping and 10 without. Either result lies in the range, so the next test then leaves
        // it alone.
        if (next > hi) next = wrap_ ? lo : hi;
        if (next < lo) next = wrap_ ? hi : lo;
        UpDownDirection direction = button == UpDownButton::Up ? UpDownDirection::Up : UpDownDirection::Down;
        moveTo(next, direction);
        // Fires even if the move was refused or the position stood at its bound.
        if (OnClick) OnClick(*this, button);
    });
}

// ---------------------------------------------------------------- PageControl

PageControl::PageControl(Form* form, Control* parent, std::string name)
    : Control(ControlKind::PageControl, form, parent, std::move(name)) {}

TabSheet* PageControl::addPage(std::string name, const std::string& caption) {
    TabSheet* sheet = form()->make<TabSheet>(this, std::move(name));
    sheet->setCaption(caption);
    // The page takes the control's present size, once. Caption and bounds are set before
    // Prop::Items is reported below, so an observer finds the page complete.
    sheet->setBounds(0, 0, width(), height());
    changed(Prop::Items);
    return sheet;
}

// Collected anew from the children at each call, so no second list has to be kept in step. A
// page's index is its place among the TabSheet children, in order of creation.
std::vector<TabSheet*> PageControl::pages() const {
    std::vector<TabSheet*> out;
    for (Control* c : children())
        if (auto* sheet = dynamic_cast<TabSheet*>(c)) out.push_back(sheet);
    return out;
}

TabSheet* PageControl::page(int index) const {
    auto all = pages();
    return index >= 0 && index < int(all.size()) ? all[std::size_t(index)] : nullptr;
}

void PageControl::setActivePageIndex(int index) {
    // An index without a page is ignored and leaves the active page as it is. No handler fires on
    // this path.
    if (index < 0 || index >= pageCount() || index == activePage_) return;
    activePage_ = index;
    changed(Prop::ActivePage);
}

void PageControl::userSelectPage(int index) {
    userAction([&] {
        if (index < 0 || index >= pageCount() || index == activePage_) return;
        // Fires while the old page is still active; OnChange and OnClick follow once the switch is
        // made.
        if (OnChanging) OnChanging(*this, index);
        setActivePageIndex(index);
        fire(OnChange);
        fire(OnClick);
    });
}

// ---------------------------------------------------------------- StringGrid

StringGrid::StringGrid(Form* form, Control* parent, std::string name)
    : Control(ControlKind::StringGrid, form, parent, std::move(name)) {
    setColor(colors::Window);
    // Stored row by row: cells_[row][col], although the methods take the column first.
    cells_.assign(std::size_t(rows_), std::vector<std::string>(std::size_t(cols_)));
}

void StringGrid::setColCount(int v) {
    v = std::max(1, v);
    if (v == cols_) return;
    cols_ = v;
    // Narrowing drops the texts of the columns cut off; widening again brings back empty cells.
    for (auto& row : cells_) row.resize(std::size_t(cols_));
    changed(Prop::Cells);
}

void StringGrid::setRowCount(int v) {
    v = std::max(1, v);
    if (v == rows_) return;
    rows_ = v;
    // New rows start with the present number of columns, so that every row keeps the same length.
    cells_.resize(std::size_t(rows_), std::vector<std::string>(std::size_t(cols_)));
    changed(Prop::Cells);
}

// A missing entry or one of 0 or less means that the column has no width of its own and takes the
// common one.
int StringGrid::colWidth(int col) const {
    if (col >= 0 && col < int(colWidths_.size()) && colWidths_[std::size_t(col)] > 0) return colWidths_[std::size_t(col)];
    return colWidth_;
}

void StringGrid::setColWidth(int col, int width) {
    if (col < 0) return;
    // Fills the gap with 0, the mark for the common width: setting column 5 first leaves columns
    // 0..4 at the default.
    if (col >= int(colWidths_.size())) colWidths_.resize(std::size_t(col) + 1, 0);
    colWidths_[std::size_t(col)] = width;
    changed(Prop::Style);
}

int StringGrid::rowHeight(int row) const {
    if (row >= 0 && row < int(rowHeights_.size()) && rowHeights_[std::size_t(row)] > 0) return rowHeights_[std::size_t(row)];
    return rowHeight_;
}

void StringGrid::setRowHeight(int row, int height) {
    if (row < 0) return;
    if (row >= int(rowHeights_.size())) rowHeights_.resize(std::size_t(row) + 1, 0);
    rowHeights_[std::size_t(row)] = height;
    changed(Prop::Style);
}

void StringGrid::userSetColWidth(int col, int width) {
    userAction([&] {
        if (!colSizing_ || col < 0 || col >= cols_) return;
        // At least 1, because 0 would bring the common width back instead of making the column
        // narrow. Row heights below follow the same rule.
        setColWidth(col, std::max(1, width));
    });
}

void StringGrid::userSetRowHeight(int row, int height) {
    userAction([&] {
        if (!rowSizing_ || row < 0 || row >= rows_) return;
        setRowHeight(row, std::max(1, height));
    });
}

std::string StringGrid::cell(int col, int row) const {
    if (col < 0 || row < 0 || col >= cols_ || row >= rows_) return {};
    return cells_[std::size_t(row)][std::size_t(col)];
}

void StringGrid::setCell(int col, int row, const std::string& text) {
    if (col < 0 || row < 0 || col >= cols_ || row >= rows_) return;
    auto& cell = cells_[std::size_t(row)][std::size_t(col)];
    if (cell == text) return;
    cell = text;
    changed(Prop::Cells);
}

// Colours of cells outside the present grid are passed over but stay stored, so they show again if
// the grid grows back.
Color StringGrid::cellColor(int col, int row) const {
    const auto it = cellColors_.find({col, row});
    return it == cellColors_.end() || col >= cols_ || row >= rows_ ? color() : it->second;
}

void StringGrid::setCellColor(int col, int row, Color c) {
    if (col < 0 || row < 0 || col >= cols_ || row >= rows_ || cellColor(col, row) == c) return;
    if (c == color())
        cellColors_.erase({col, row});
    else
        cellColors_[{col, row}] = c;
    changed(Prop::Cells);
}

void StringGrid::setSelection(int col, int row) {
    // Clamped into the grid, whose setters keep at least one row and one column, so the upper
    // bound does not fall below 0. The change is reported even if the cell was already selected.
    col_ = std::clamp(col, 0, cols_ - 1);
    row_ = std::clamp(row, 0, rows_ - 1);
    changed(Prop::Position);
}

void StringGrid::userSetCell(int col, int row, const std::string& text) {
    userAction([&] {
        // Fixed rows and columns at the top and left are closed to the user, while the program can
        // fill them through setCell.
        if (!editable_ || col < fixedCols_ || row < fixedRows_ || col >= cols_ || row >= rows_) return;
        setCell(col, row, text);
        // Fires even if the text was the same and setCell changed nothing.
        if (OnSetEditText) OnSetEditText(*this, col, row, text);
    });
}

void StringGrid::userSelectCell(int col, int row) {
    userAction([&] {
        if (col < 0 || row < 0 || col >= cols_ || row >= rows_) return;
        bool canSelect = true;
        // Asked before the selection moves; the handler can refuse by clearing canSelect.
        if (OnSelectCell) OnSelectCell(*this, col, row, canSelect);
        if (canSelect) setSelection(col, row);
    });
}

// ---------------------------------------------------------------- Gauge, Image, PaintBox

Gauge::Gauge(Form* form, Control* parent, std::string name)
    : Control(ControlKind::Gauge, form, parent, std::move(name)) {}

void Gauge::setProgress(int v) {
    v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
    if (v == progress_) return;
    progress_ = v;
    changed(Prop::Progress);
}

int Gauge::percentDone() const {
    // An empty range counts as 0 percent and avoids a division by 0.
    if (max_ == min_) return 0;
    // Multiplied in long long against overflow, then truncated: 3 of 0..8 gives 37. In a reversed
    // range both differences are negative: 75 in 100..0 gives -2500 / -100 = 25.
    return int((long long)(progress_ - min_) * 100 / (max_ - min_));
}

Image::Image(Form* form, Control* parent, std::string name)
    : Control(ControlKind::Image, form, parent, std::move(name)), picture_(std::make_shared<Picture>()) {
    picture_->canvas().onChange = [this] { changed(Prop::Picture); };
}

void Image::setPicture(std::shared_ptr<Picture> picture) {
    // The old picture may live on with other owners; unhooked, it no longer reports its changes to
    // this image.
    if (picture_) picture_->canvas().onChange = nullptr;
    // A null picture is replaced by an empty one, so picture_ can be used without a test
    // elsewhere.
    picture_ = picture ? std::move(picture) : std::make_shared<Picture>();
    picture_->canvas().onChange = [this] { changed(Prop::Picture); };
    changed(Prop::Picture);
}

Canvas& Image::canvas() {
    // An empty picture gets the control's size when its canvas is first asked for. Once it has a
    // size, resizing the control does not change it, and its drawing is kept.
    if (picture_->empty()) picture_->setSize(width(), height());
    return picture_->canvas();
}

PaintBox::PaintBox(Form* form, Control* parent, std::string name)
    : Control(ControlKind::PaintBox, form, parent, std::move(name)) {
    canvas_.onChange = [this] { changed(Prop::Surface); };
}

void PaintBox::repaint() {
    // Erases before OnPaint draws; otherwise each repaint would add its operations to those of the
    // last. The background is the parent's colour, so undrawn parts blend in with it.
    canvas_.clear(parent() ? parent()->color() : colors::BtnFace, width(), height());
    fire(OnPaint);
}

// ---------------------------------------------------------------- Timer

Timer::Timer(Form* form, Control* parent, std::string name)
    : Control(ControlKind::Timer, form, parent, std::move(name)) {
    setVisible(false);
}

// Runs while the timer's members still exist, so the services are handed an intact object to take
// leave of.
Timer::~Timer() { services().timerDestroyed(*this); }

void Timer::setInterval(int ms) {
    if (ms == interval_) return;
    // Stored before the services are told, so that they read the new interval from the timer. A
    // value of 0 or less is accepted and keeps tick from firing.
    interval_ = ms;
    services().timerChanged(*this);
}

void Timer::setTimerEnabled(bool v) {
    if (v == timerEnabled_) return;
    timerEnabled_ = v;
    services().timerChanged(*this);
}

void Timer::tick() {
    userAction([&] {
        // Checked again at the tick itself, so one that arrives after the timer was switched off
        // fires nothing.
        if (timerEnabled_ && interval_ > 0) fire(OnTimer);
    });
}

// ---------------------------------------------------------------- menus

MenuItem::MenuItem(Form* form, Control* parent, std::string name)
    : Control(ControlKind::MenuItem, form, parent, std::move(name)) {}

// Adding an item below another makes that one a submenu, whose own OnClick userClick no longer
// fires.
MenuItem* MenuItem::add(std::string name, const std::string& caption) {
    MenuItem* item = form()->make<MenuItem>(this, std::move(name));
    item->setCaption(caption);
    changed(Prop::Items);
    return item;
}

std::vector<MenuItem*> MenuItem::items() const {
    std::vector<MenuItem*> out;
    for (Control* c : children())
        if (auto* item = dynamic_cast<MenuItem*>(c)) out.push_back(item);
    return out;
}

void MenuItem::setChecked(bool v) {
    if (v == checked_) return;
    checked_ = v;
    changed(Prop::Checked);
    // Radio items under one parent exclude each other, without group numbers. The inner calls pass
    // false and therefore do not spread further, and no OnClick fires.
    if (v && radioItem_ && parent()) {
        for (Control* sibling : parent()->children()) {
            auto* other = dynamic_cast<MenuItem*>(sibling);
            if (other && other != this && other->radioItem_) other->setChecked(false);
        }
    }
}

void MenuItem::userClick() {
    userAction([&] {
        // A separator or an item that opens a submenu triggers no action. For the others the check
        // mark is left alone here, so a handler that wants it toggled calls setChecked itself.
        if (isSeparator() || !items().empty()) return;
        fire(OnClick);
    });
}

Menu::Menu(ControlKind kind, Form* form, Control* parent, std::string name)
    : Control(kind, form, parent, std::move(name)) {}

MenuItem* Menu::add(std::string name, const std::string& caption) {
    MenuItem* item = form()->make<MenuItem>(this, std::move(name));
    item->setCaption(caption);
    // Reported as a change of the menu itself, where MenuItem::add reports Prop::Items.
    changed(Prop::Menu);
    return item;
}

std::vector<MenuItem*> Menu::items() const {
    std::vector<MenuItem*> out;
    for (Control* c : children())
        if (auto* item = dynamic_cast<MenuItem*>(c)) out.push_back(item);
    return out;
}

MainMenu::MainMenu(Form* form, Control* parent, std::string name)
    : Menu(ControlKind::MainMenu, form, parent, std::move(name)) {}

PopupMenu::PopupMenu(Form* form, Control* parent, std::string name)
    : Menu(ControlKind::PopupMenu, form, parent, std::move(name)) {}

void PopupMenu::popup(int x, int y) {
    // Showing the menu is left to the observer; without a form or an observer the call does
    // nothing.
    if (form() && form()->observer()) form()->observer()->popupMenu(*this, x, y);
}

}  // namespace platform
