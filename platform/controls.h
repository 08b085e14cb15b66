#pragma once
// Controls and forms with the behaviour the windows rely on.
//
// The cascade rules:
// - Setting an edit's text, a scroll bar's position, a check box's or radio
//   button's state, an up-down's position or a memo's text from code runs
//   its handler exactly as a user's change does, but only when the value
//   really changes.
// - Setting a combo box's or list box's selection (or a combo box's text)
//   from code runs no handler; a user's choice does.
// - Changing a scroll bar's min or max so that its position moves fires its
//   change handler.
// - Ticking a radio button unticks the radio buttons of the same parent
//   (their handlers do not run); its own click handler runs.
//
// User actions enter through the user...() methods (called by the Qt binding
// and the headless driver). An exception thrown by a handler during a user
// action is caught there, recorded in the application's handler exceptions
// and shown as an error message, as the platform's message loop does;
// inside the program's own cascades it propagates.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/graphics.h"

namespace platform {

class Form;
class Control;
class PopupMenu;

enum class Prop {
    Geometry, Caption, Text, Visible, Enabled, Color, Font, Hint, Cursor, ReadOnly, Checked,
    Items, ItemIndex, Position, Range, Cells, Picture, Progress, Lines, ActivePage, Style, Menu,
    Surface, Other
};

/// Whoever shows a form (the Qt binding) hears of every model change.
class FormObserver {
public:
    virtual ~FormObserver() = default;
    virtual void controlChanged(Control& control, Prop what) = 0;
    virtual void popupMenu(PopupMenu& menu, int x, int y) { (void)menu, (void)x, (void)y; }
};

enum class MouseButton { None, Left, Right, Middle };
struct ShiftState {
    bool shift = false, ctrl = false, alt = false;
    bool left = false, right = false, middle = false;
};

using NotifyEvent = std::function<void(Control& sender)>;
using MouseMoveEvent = std::function<void(Control& sender, ShiftState shift, int x, int y)>;
using MouseEvent = std::function<void(Control& sender, MouseButton button, ShiftState shift, int x, int y)>;
using KeyPressEvent = std::function<void(Control& sender, char& key)>;

/// Wraps a member function as an event handler: handler(this, &Tclosed::Edit1Change).
template <class T, class... Args>
auto handler(T* self, void (T::*method)(Args...)) {
    return [self, method](Args... args) { (self->*method)(std::forward<Args>(args)...); };
}

enum class ControlKind {
    Form, Label, Edit, Memo, Button, SpeedButton, CheckBox, RadioButton, GroupBox, Panel, RadioGroup,
    ComboBox, ListBox, ScrollBar, UpDown, PageControl, TabSheet, StringGrid, Gauge, Image, PaintBox,
    Shape, StatusBar, Timer, MainMenu, PopupMenu, MenuItem
};

class Control {
public:
    Control(ControlKind kind, Form* form, Control* parent, std::string name);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    ControlKind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    Form* form() const { return form_; }
    Control* parent() const { return parent_; }
    const std::vector<Control*>& children() const { return children_; }

    // Geometry in pixels, relative to the parent's client area.
    int left() const { return bounds_.left; }
    int top() const { return bounds_.top; }
    int width() const { return bounds_.width(); }
    int height() const { return bounds_.height(); }
    Rect bounds() const { return bounds_; }
    void setBounds(int left, int top, int width, int height);
    void setLeft(int v) { setBounds(v, top(), width(), height()); }
    void setTop(int v) { setBounds(left(), v, width(), height()); }
    void setWidth(int v) { setBounds(left(), top(), v, height()); }
    void setHeight(int v) { setBounds(left(), top(), width(), v); }

    /// The caption of labels, buttons, boxes and forms.
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& caption);
    const std::string& hint() const { return hint_; }
    void setHint(const std::string& hint);
    bool showHint() const { return showHint_; }
    void setShowHint(bool v) { showHint_ = v; }
    bool visible() const { return visible_; }
    virtual void setVisible(bool v);
    /// Visible itself and every parent up to the form.
    bool showing() const;
    bool enabled() const { return enabled_; }
    void setEnabled(bool v);
    Color color() const { return color_; }
    void setColor(Color c);
    const Font& font() const { return font_; }
    void setFont(const Font& f);
    void setFontColor(Color c);
    void setFontStyle(bool bold, bool italic, bool underline);
    Cursor cursor() const { return cursor_; }
    void setCursor(Cursor c);
    int tabOrder() const { return tabOrder_; }
    void setTabOrder(int v) { tabOrder_ = v; }
    int tag() const { return tag_; }
    void setTag(int v) { tag_ = v; }
    /// Index of the help page for this control (0 none).
    int helpContext() const { return helpContext_; }
    void setHelpContext(int v) { helpContext_ = v; }

    NotifyEvent OnClick;
    NotifyEvent OnDblClick;
    NotifyEvent OnEnter;
    NotifyEvent OnExit;
    MouseMoveEvent OnMouseMove;
    MouseEvent OnMouseDown;
    MouseEvent OnMouseUp;
    KeyPressEvent OnKeyPress;
    /// The mouse wheel turned one notch towards the user (down) or away from him (up).
    MouseMoveEvent OnMouseWheelDown;
    MouseMoveEvent OnMouseWheelUp;

    // User actions.
    virtual void userClick();
    void userDblClick();
    void userEnter();
    void userExit();
    void userMouseMove(ShiftState shift, int x, int y);
    void userMouseDown(MouseButton button, ShiftState shift, int x, int y);
    void userMouseUp(MouseButton button, ShiftState shift, int x, int y);
    void userKeyPress(char& key);
    /// One notch of the wheel at x, y: down (towards the user) or up.
    void userMouseWheel(bool down, ShiftState shift, int x, int y);

    /// Runs the click handler as a click of the program does.
    void click();
    /// Enabled and showing, with every parent: a user can reach it.
    bool reachable() const;

protected:
    void changed(Prop what);
    void fire(const NotifyEvent& event);

private:
    friend class Form;
    ControlKind kind_;
    Form* form_;
    Control* parent_;
    std::string name_;
    std::vector<Control*> children_;
    Rect bounds_;
    std::string caption_;
    std::string hint_;
    bool showHint_ = true;
    bool visible_ = true;
    bool enabled_ = true;
    Color color_ = colors::BtnFace;
    Font font_;
    Cursor cursor_ = Cursor::Default;
    int tabOrder_ = 0;
    int tag_ = 0;
    int helpContext_ = 0;
};

enum class Alignment { Left, Right, Center };

class Label : public Control {
public:
    Label(Form* form, Control* parent, std::string name);
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool v) { autoSize_ = v; changed(Prop::Style); }
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool v) { wordWrap_ = v; changed(Prop::Style); }
    bool transparent() const { return transparent_; }
    void setTransparent(bool v) { transparent_ = v; changed(Prop::Style); }
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment a) { alignment_ = a; changed(Prop::Style); }

private:
    bool autoSize_ = true;
    bool wordWrap_ = false;
    bool transparent_ = true;
    Alignment alignment_ = Alignment::Left;
};

class Edit : public Control {
public:
    Edit(Form* form, Control* parent, std::string name);
    const std::string& text() const { return text_; }
    /// Runs OnChange when the text really changes.
    void setText(const std::string& text);
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool v);
    int maxLength() const { return maxLength_; }
    void setMaxLength(int v) { maxLength_ = v; }
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment a) { alignment_ = a; changed(Prop::Style); }
    NotifyEvent OnChange;
    /// The user replaced the text (typing, pasting).
    void userSetText(const std::string& text);

private:
    std::string text_;
    bool readOnly_ = false;
    int maxLength_ = 0;
    Alignment alignment_ = Alignment::Left;
};

class Memo : public Control {
public:
    Memo(Form* form, Control* parent, std::string name);
    const std::vector<std::string>& lines() const { return lines_; }
    /// Lines joined by "\n".
    std::string text() const;
    void setText(const std::string& text);
    void setLines(std::vector<std::string> lines);
    void addLine(const std::string& line);
    void clear() { setLines({}); }
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool v);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool v) { wordWrap_ = v; changed(Prop::Style); }
    NotifyEvent OnChange;
    void userSetText(const std::string& text);

private:
    std::vector<std::string> lines_;
    bool readOnly_ = false;
    bool wordWrap_ = true;
};

class Button : public Control {
public:
    Button(Form* form, Control* parent, std::string name);
    bool isDefault() const { return default_; }
    void setDefault(bool v) { default_ = v; }
    /// The form's cancel button: Escape clicks it.
    bool isCancel() const { return cancel_; }
    void setCancel(bool v) { cancel_ = v; }

private:
    bool default_ = false;
    bool cancel_ = false;
};

/// Pictures of speed buttons, drawn by the binding.
enum class Glyph { None, Close, Print, Help, Save, Open, Update, Copy, Paste, Delete, Undo, Left, Right, Up, Down, Info, Web, Clear, Ok, Port, Tip };

class SpeedButton : public Control {
public:
    SpeedButton(Form* form, Control* parent, std::string name);
    Glyph glyph() const { return glyph_; }
    void setGlyph(Glyph g) { glyph_ = g; changed(Prop::Picture); }
    bool flat() const { return flat_; }
    void setFlat(bool v) { flat_ = v; changed(Prop::Style); }
    /// Buttons of one group index above 0 stay down one at a time.
    int groupIndex() const { return groupIndex_; }
    void setGroupIndex(int v) { groupIndex_ = v; }
    bool down() const { return down_; }
    void setDown(bool v);
    bool allowAllUp() const { return allowAllUp_; }
    void setAllowAllUp(bool v) { allowAllUp_ = v; }
    void userClick() override;

private:
    Glyph glyph_ = Glyph::None;
    bool flat_ = false;
    int groupIndex_ = 0;
    bool down_ = false;
    bool allowAllUp_ = false;
};

class CheckBox : public Control {
public:
    CheckBox(Form* form, Control* parent, std::string name);
    bool checked() const { return checked_; }
    /// Runs OnClick when the state really changes.
    void setChecked(bool v);
    void userClick() override;   ///< toggles

private:
    bool checked_ = false;
};

class RadioButton : public Control {
public:
    RadioButton(Form* form, Control* parent, std::string name);
    bool checked() const { return checked_; }
    /// Ticking unticks the siblings and runs OnClick; unticking runs nothing.
    void setChecked(bool v);
    void userClick() override;   ///< ticks

private:
    bool checked_ = false;
};

class GroupBox : public Control {
public:
    GroupBox(Form* form, Control* parent, std::string name);
};

enum class Bevel { None, Raised, Lowered };

class Panel : public Control {
public:
    Panel(Form* form, Control* parent, std::string name);
    Bevel bevelOuter() const { return bevelOuter_; }
    void setBevelOuter(Bevel b) { bevelOuter_ = b; changed(Prop::Style); }

private:
    Bevel bevelOuter_ = Bevel::Raised;
};

class RadioGroup : public Control {
public:
    RadioGroup(Form* form, Control* parent, std::string name);
    const std::vector<std::string>& items() const { return items_; }
    void setItems(std::vector<std::string> items);
    int itemIndex() const { return itemIndex_; }
    /// Runs OnClick when the choice really changes.
    void setItemIndex(int index);
    int columns() const { return columns_; }
    void setColumns(int v) { columns_ = v; changed(Prop::Style); }
    void userChoose(int index);

private:
    std::vector<std::string> items_;
    int itemIndex_ = -1;
    int columns_ = 1;
};

enum class ComboStyle { DropDown, DropDownList };

class ComboBox : public Control {
public:
    ComboBox(Form* form, Control* parent, std::string name);
    const std::vector<std::string>& items() const { return items_; }
    void setItems(std::vector<std::string> items);
    void addItem(const std::string& item);
    void clearItems() { setItems({}); }
    int itemIndex() const { return itemIndex_; }
    /// No handler runs; the text follows the chosen item.
    void setItemIndex(int index);
    /// The edit part (DropDown) or the chosen item's text.
    const std::string& text() const { return text_; }
    /// No handler runs; selects the item with that text when there is one.
    void setText(const std::string& text);
    ComboStyle style() const { return style_; }
    void setStyle(ComboStyle s) { style_ = s; changed(Prop::Style); }
    /// Shown, greyed, while no item is chosen (a list has no text of its own).
    const std::string& placeholder() const { return placeholder_; }
    void setPlaceholder(const std::string& text) { placeholder_ = text; changed(Prop::Text); }
    int dropDownCount() const { return dropDownCount_; }
    void setDropDownCount(int v) { dropDownCount_ = v; }
    NotifyEvent OnChange;
    /// The user chose item `index`: OnClick, then OnChange.
    void userChoose(int index);
    /// The user typed into the edit part: OnChange.
    void userSetText(const std::string& text);

private:
    std::vector<std::string> items_;
    int itemIndex_ = -1;
    std::string text_;
    std::string placeholder_;
    ComboStyle style_ = ComboStyle::DropDown;
    int dropDownCount_ = 8;
};

class ListBox : public Control {
public:
    ListBox(Form* form, Control* parent, std::string name);
    const std::vector<std::string>& items() const { return items_; }
    void setItems(std::vector<std::string> items);
    void addItem(const std::string& item);
    void deleteItem(int index);
    void clearItems() { setItems({}); }
    int itemIndex() const { return itemIndex_; }
    /// No handler runs.
    void setItemIndex(int index);
    /// The user chose item `index`: OnClick.
    void userChoose(int index);

private:
    std::vector<std::string> items_;
    int itemIndex_ = -1;
};

enum class Orientation { Horizontal, Vertical };

class ScrollBar : public Control {
public:
    ScrollBar(Form* form, Control* parent, std::string name);
    Orientation orientation() const { return orientation_; }
    void setOrientation(Orientation o) { orientation_ = o; changed(Prop::Style); }
    int min() const { return min_; }
    int max() const { return max_; }
    int position() const { return position_; }
    /// Clamped to min..max; runs OnChange when the position really changes.
    void setPosition(int position);
    /// Clamps the position into the new range, running OnChange when it moves.
    void setMin(int v);
    void setMax(int v);
    void setParams(int position, int min, int max);
    int smallChange() const { return smallChange_; }
    void setSmallChange(int v) { smallChange_ = v; }
    int largeChange() const { return largeChange_; }
    void setLargeChange(int v) { largeChange_ = v; }
    NotifyEvent OnChange;
    void userScroll(int position);

private:
    Orientation orientation_ = Orientation::Horizontal;
    int min_ = 0, max_ = 100, position_ = 0;
    int smallChange_ = 1, largeChange_ = 1;
};

enum class UpDownButton { Up, Down };
enum class UpDownDirection { None, Up, Down };

/// An up-down pair of arrows. Range -32767..32767.
class UpDown : public Control {
public:
    UpDown(Form* form, Control* parent, std::string name);
    int min() const { return min_; }
    int max() const { return max_; }
    void setMin(int v);
    void setMax(int v);
    int position() const { return position_; }
    /// Clamped; runs no handler (the program's own setting of the arrows).
    void setPosition(int v);
    int increment() const { return increment_; }
    void setIncrement(int v) { increment_ = v; }
    bool wrap() const { return wrap_; }
    void setWrap(bool v) { wrap_ = v; }
    Orientation orientation() const { return orientation_; }
    void setOrientation(Orientation o) { orientation_ = o; changed(Prop::Style); }
    /// Before the position changes: the handler may refuse by clearing `allow`.
    std::function<void(Control& sender, bool& allow, int newValue, UpDownDirection direction)> OnChangingEx;
    /// After a user's step.
    std::function<void(Control& sender, UpDownButton button)> OnClick;
    void userStep(UpDownButton button);

private:
    void moveTo(int newValue, UpDownDirection direction);
    int min_ = 0, max_ = 100, position_ = 0, increment_ = 1;
    bool wrap_ = false;
    Orientation orientation_ = Orientation::Vertical;
};

class TabSheet : public Control {
public:
    TabSheet(Form* form, Control* parent, std::string name);
    bool tabVisible() const { return tabVisible_; }
    void setTabVisible(bool v) { tabVisible_ = v; changed(Prop::Style); }

private:
    bool tabVisible_ = true;
};

/// A page control (also the tabbed notebook): its TabSheet children are its pages.
class PageControl : public Control {
public:
    PageControl(Form* form, Control* parent, std::string name);
    TabSheet* addPage(std::string name, const std::string& caption);
    std::vector<TabSheet*> pages() const;
    int pageCount() const { return int(pages().size()); }
    TabSheet* page(int index) const;
    int activePageIndex() const { return activePage_; }
    /// Runs no handler, as a program's page switch does.
    void setActivePageIndex(int index);
    TabSheet* activePage() const { return page(activePage_); }
    /// A user's choice of a tab, before the switch, with the new page's index.
    std::function<void(Control& sender, int newIndex)> OnChanging;
    /// After the switch.
    NotifyEvent OnChange;
    /// The user chose a tab: OnChanging, the switch, OnChange, then OnClick.
    void userSelectPage(int index);

private:
    int activePage_ = 0;
};

class StringGrid : public Control {
public:
    StringGrid(Form* form, Control* parent, std::string name);
    int colCount() const { return cols_; }
    int rowCount() const { return rows_; }
    void setColCount(int v);
    void setRowCount(int v);
    int fixedCols() const { return fixedCols_; }
    int fixedRows() const { return fixedRows_; }
    void setFixedCols(int v) { fixedCols_ = v; changed(Prop::Style); }
    void setFixedRows(int v) { fixedRows_ = v; changed(Prop::Style); }
    int defaultColWidth() const { return colWidth_; }
    void setDefaultColWidth(int v) { colWidth_ = v; changed(Prop::Style); }
    int defaultRowHeight() const { return rowHeight_; }
    void setDefaultRowHeight(int v) { rowHeight_ = v; changed(Prop::Style); }
    int colWidth(int col) const;
    void setColWidth(int col, int width);
    int rowHeight(int row) const;
    void setRowHeight(int row, int height);
    /// The user may drag the lines between columns (rows) in the fixed row (column) to resize them.
    bool colSizing() const { return colSizing_; }
    void setColSizing(bool v) { colSizing_ = v; changed(Prop::Style); }
    bool rowSizing() const { return rowSizing_; }
    void setRowSizing(bool v) { rowSizing_ = v; changed(Prop::Style); }
    bool editable() const { return editable_; }
    void setEditable(bool v) { editable_ = v; changed(Prop::Style); }
    /// Empty text outside the grid.
    std::string cell(int col, int row) const;
    /// No handler runs.
    void setCell(int col, int row, const std::string& text);
    /// A cell's background: the grid's colour unless one was set (a red cell).
    Color cellColor(int col, int row) const;
    void setCellColor(int col, int row, Color c);
    int col() const { return col_; }
    int row() const { return row_; }
    void setSelection(int col, int row);
    /// After the user edited a cell.
    std::function<void(Control& sender, int col, int row, const std::string& value)> OnSetEditText;
    /// Before the user selects a cell; the handler may refuse.
    std::function<void(Control& sender, int col, int row, bool& canSelect)> OnSelectCell;
    void userSetCell(int col, int row, const std::string& text);
    void userSelectCell(int col, int row);
    /// The user dragged a column's (row's) right (lower) line; nothing without `colSizing` (`rowSizing`).
    void userSetColWidth(int col, int width);
    void userSetRowHeight(int row, int height);

private:
    int cols_ = 5, rows_ = 5, fixedCols_ = 1, fixedRows_ = 1;
    int colWidth_ = 64, rowHeight_ = 24;
    std::vector<int> colWidths_, rowHeights_;
    bool colSizing_ = false, rowSizing_ = false;
    bool editable_ = false;
    std::vector<std::vector<std::string>> cells_;   // [row][col]
    std::map<std::pair<int, int>, Color> cellColors_;   // [{col, row}], those that are not the grid's
    int col_ = 1, row_ = 1;
};

enum class GaugeKind { Horizontal, Vertical, Pie, Text };

class Gauge : public Control {
public:
    Gauge(Form* form, Control* parent, std::string name);
    GaugeKind gaugeKind() const { return kind_; }
    void setGaugeKind(GaugeKind k) { kind_ = k; changed(Prop::Style); }
    int minValue() const { return min_; }
    int maxValue() const { return max_; }
    void setMinValue(int v) { min_ = v; changed(Prop::Progress); }
    void setMaxValue(int v) { max_ = v; changed(Prop::Progress); }
    int progress() const { return progress_; }
    void setProgress(int v);
    Color foreColor() const { return foreColor_; }
    void setForeColor(Color c) { foreColor_ = c; changed(Prop::Color); }
    Color backColor() const { return backColor_; }
    void setBackColor(Color c) { backColor_ = c; changed(Prop::Color); }
    bool showText() const { return showText_; }
    void setShowText(bool v) { showText_ = v; changed(Prop::Style); }
    /// Percent done, 0..100.
    int percentDone() const;

private:
    GaugeKind kind_ = GaugeKind::Horizontal;
    int min_ = 0, max_ = 100, progress_ = 0;
    Color foreColor_ = colors::Black;
    Color backColor_ = colors::White;
    bool showText_ = true;
};

/// Shows a picture the program draws or loads.
class Image : public Control {
public:
    Image(Form* form, Control* parent, std::string name);
    /// The picture; drawing on its canvas changes what the image shows
    /// (call pictureChanged afterwards).
    Picture& picture() { return *picture_; }
    std::shared_ptr<Picture> sharedPicture() const { return picture_; }
    void setPicture(std::shared_ptr<Picture> picture);
    void pictureChanged() { changed(Prop::Picture); }
    bool stretch() const { return stretch_; }
    void setStretch(bool v) { stretch_ = v; changed(Prop::Style); }
    bool center() const { return center_; }
    void setCenter(bool v) { center_ = v; changed(Prop::Style); }
    /// The canvas of the picture; sized to the control when still empty.
    Canvas& canvas();

private:
    std::shared_ptr<Picture> picture_;
    bool stretch_ = false;
    bool center_ = false;
};

/// A surface the program paints on in its paint event.
class PaintBox : public Control {
public:
    PaintBox(Form* form, Control* parent, std::string name);
    Canvas& canvas() { return canvas_; }
    const Canvas& canvas() const { return canvas_; }
    NotifyEvent OnPaint;
    /// Erases the surface, then runs OnPaint.
    void repaint();

private:
    Canvas canvas_;
};

enum class ShapeKind { Rectangle, Square, RoundRect, Circle, Ellipse };

class Shape : public Control {
public:
    Shape(Form* form, Control* parent, std::string name);
    ShapeKind shape() const { return shape_; }
    void setShape(ShapeKind s) { shape_ = s; changed(Prop::Style); }
    const Pen& pen() const { return pen_; }
    void setPen(const Pen& p) { pen_ = p; changed(Prop::Color); }
    const Brush& brush() const { return brush_; }
    void setBrush(const Brush& b) { brush_ = b; changed(Prop::Color); }

private:
    ShapeKind shape_ = ShapeKind::Rectangle;
    Pen pen_;
    Brush brush_;
};

class StatusBar : public Control {
public:
    StatusBar(Form* form, Control* parent, std::string name);
    const std::string& simpleText() const { return caption(); }
    void setSimpleText(const std::string& t) { setCaption(t); }
};

/// A timer: runs OnTimer every `interval` ms while enabled (through the services).
class Timer : public Control {
public:
    Timer(Form* form, Control* parent, std::string name);
    ~Timer() override;
    int interval() const { return interval_; }
    void setInterval(int ms);
    bool timerEnabled() const { return timerEnabled_; }
    void setTimerEnabled(bool v);
    NotifyEvent OnTimer;
    /// One tick, as the event loop runs it.
    void tick();

private:
    int interval_ = 1000;
    bool timerEnabled_ = true;
};

class MenuItem : public Control {
public:
    MenuItem(Form* form, Control* parent, std::string name);
    MenuItem* add(std::string name, const std::string& caption);
    std::vector<MenuItem*> items() const;
    bool checked() const { return checked_; }
    void setChecked(bool v);
    bool radioItem() const { return radioItem_; }
    void setRadioItem(bool v) { radioItem_ = v; }
    bool isSeparator() const { return caption() == "-"; }
    void userClick() override;

private:
    bool checked_ = false;
    bool radioItem_ = false;
};

/// The main menu of a form or a popup menu: its MenuItem children are the top items.
class Menu : public Control {
public:
    MenuItem* add(std::string name, const std::string& caption);
    std::vector<MenuItem*> items() const;

protected:
    Menu(ControlKind kind, Form* form, Control* parent, std::string name);
};

class MainMenu : public Menu {
public:
    MainMenu(Form* form, Control* parent, std::string name);
};

class PopupMenu : public Menu {
public:
    PopupMenu(Form* form, Control* parent, std::string name);
    /// Shows the menu at a point of the form's client area.
    void popup(int x, int y);
};

}  // namespace platform
