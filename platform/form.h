#pragma once
// Forms (windows) and the application that holds them.
//
// A form owns its controls. Showing a form runs OnShow, makes it the active
// form (OnDeactivate of the previous one, then its OnActivate) and asks for
// a paint. Closing runs OnCloseQuery and OnClose and then only hides the
// form, except the main form, whose closing ends the program.
//
// The form's surface is a retained canvas: what is drawn outside the paint
// event stays until the next repaint, which erases the surface to the
// form's colour and then runs OnPaint (and the paint of its paint boxes).

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/controls.h"

namespace platform {

enum class CloseAction { None, Hide, Free, Minimize };

/// Where a form's window appears when it is first shown.
enum class FormPosition {
    Designed,       ///< the form's own place (or the binding's cascade when it has none)
    ScreenCenter,   ///< its outer frame centred in the screen's available area
};

/// The frame of a form's window.
enum class FormBorder {
    Sizeable,   ///< the user may resize and maximise it
    Single,     ///< fixed size; system menu and minimise box only
    Dialog,     ///< fixed size; system menu only
};

class Form : public Control {
public:
    explicit Form(std::string name);
    ~Form() override;

    /// Creates a control owned by this form; parent nullptr means the form.
    template <class T>
    T* make(Control* parent, std::string name) {
        auto owned = std::make_unique<T>(this, parent ? parent : this, std::move(name));
        T* raw = owned.get();
        adopt(std::move(owned));
        return raw;
    }
    // Control builders, so that a control is one line of a window's
    // `createControls`; parent nullptr means the form.
    /// A label of the text's own width, 13 px high.
    Label* label(Control* parent, std::string name, int left, int top, const std::string& caption = "");
    /// An edit 21 px high holding `text`.
    Edit* edit(Control* parent, std::string name, int left, int top, int width, const std::string& text);
    /// A check box 17 px high.
    CheckBox* checkBox(Control* parent, std::string name, int left, int top, int width, const std::string& caption = "",
                       bool checked = false);
    /// A drop-down list 21 px high with `items`, item `index` chosen (-1 none).
    ComboBox* comboBox(Control* parent, std::string name, int left, int top, int width,
                       const std::vector<std::string>& items, int index = -1,
                       ComboStyle style = ComboStyle::DropDownList);
    /// A horizontal scroll bar 17 px high.
    ScrollBar* scrollBar(Control* parent, std::string name, int left, int top, int width, int position, int min,
                         int max);
    /// One speed button of a row.
    struct ButtonPlace {
        SpeedButton** button;
        const char* name;
        Glyph glyph;
    };
    /// A row of 30 x 30 speed buttons on the form, 34 px apart, from `left`, `top`.
    void buttonRow(std::span<const ButtonPlace> row, int left, int top);

    /// The control of that name (not case-sensitive), or nullptr.
    Control* findControl(const std::string& name) const;
    const std::vector<std::unique_ptr<Control>>& controls() const { return owned_; }

    int clientWidth() const { return width(); }
    int clientHeight() const { return height(); }
    void setClientSize(int width, int height) { setBounds(left(), top(), width, height); }

    /// Where the window appears on its first showing; later showings keep
    /// where the user left it. Told to the observer as a style change.
    FormPosition position() const { return position_; }
    void setPosition(FormPosition p);
    /// Whether the user may resize the window. Told as a style change.
    FormBorder borderStyle() const { return borderStyle_; }
    void setBorderStyle(FormBorder b);

    Canvas& canvas() { return canvas_; }
    const Canvas& canvas() const { return canvas_; }

    MainMenu* mainMenu() const { return mainMenu_; }
    MainMenu* createMainMenu(std::string name = "MainMenu1");

    void setVisible(bool v) override;
    void show();
    void hide();
    /// OnCloseQuery, OnClose, then hides (the main form ends the program).
    void close();
    /// Erases the surface and runs the paint event now.
    void repaint();
    void refresh() { repaint(); }
    /// Asks for a repaint from the event loop.
    void invalidate();
    /// Prints the window's image, as the screen shows it, scaled to the page.
    bool print();
    bool active() const;
    Control* activeControl() const { return activeControl_; }
    void setActiveControl(Control* c) { activeControl_ = c; }
    bool keyPreview() const { return keyPreview_; }
    void setKeyPreview(bool v) { keyPreview_ = v; }
    /// The form's cancel button (Escape) and default button (Enter), if any.
    Button* cancelButton() const;
    Button* defaultButton() const;

    NotifyEvent OnCreate;
    NotifyEvent OnShow;
    NotifyEvent OnHide;
    NotifyEvent OnActivate;
    NotifyEvent OnDeactivate;
    NotifyEvent OnPaint;
    NotifyEvent OnResize;
    std::function<void(Control& sender, bool& canClose)> OnCloseQuery;
    std::function<void(Control& sender, CloseAction& action)> OnClose;

    /// Runs OnCreate; the application calls it once the form is built.
    void created();

    // User actions from the binding.
    void userClose();
    void userActivate();
    void userResize(int width, int height);
    /// Escape clicks the cancel button, Enter the default button.
    void userEscape();
    void userEnterKey();

    /// The binding attached to this form, told of every change.
    FormObserver* observer() const { return observer_; }
    void setObserver(FormObserver* o) { observer_ = o; }

private:
    friend class Control;
    friend class Application;
    void adopt(std::unique_ptr<Control> control);
    void runActivate();
    void runDeactivate();

    std::vector<std::unique_ptr<Control>> owned_;
    Canvas canvas_;
    MainMenu* mainMenu_ = nullptr;
    Control* activeControl_ = nullptr;
    FormObserver* observer_ = nullptr;
    bool keyPreview_ = false;
    FormPosition position_ = FormPosition::Designed;
    FormBorder borderStyle_ = FormBorder::Sizeable;
};

/// The program's set of forms, in creation order, and the active one.
class Application {
public:
    /// Takes ownership; the first form added is the main form.
    template <class T>
    T* addForm(std::unique_ptr<T> form) {
        T* raw = form.get();
        forms_.push_back(std::move(form));
        raw->created();
        return raw;
    }
    /// The same, and `variable` (the form's global variable) is set to the
    /// form and back to nullptr when the application frees its forms.
    template <class T>
    T* addForm(std::unique_ptr<T> form, T*& variable) {
        T* raw = form.get();
        variable = raw;
        T** where = &variable;
        variables_.push_back([where, raw] {
            if (*where == raw) *where = nullptr;
        });
        forms_.push_back(std::move(form));
        raw->created();
        return raw;
    }
    const std::vector<std::unique_ptr<Form>>& forms() const { return forms_; }
    Form* mainForm() const { return forms_.empty() ? nullptr : forms_.front().get(); }
    Form* findForm(const std::string& name) const;
    Form* activeForm() const { return active_; }
    /// Makes `form` the active form (OnDeactivate of the old one, OnActivate of the new).
    void activate(Form* form);
    /// A form was hidden: activation passes to the form active before it.
    void formHidden(Form* form);

    std::string title;
    std::string helpFile;

    void terminate();
    bool terminated() const { return terminated_; }
    /// Called when the program asks to end (the binding quits its loop).
    std::function<void()> OnTerminate;

    /// What escaped a handler of a user action, in order; each was also
    /// shown as an error message. Tests and the headless driver read it.
    const std::vector<std::string>& handlerExceptions() const { return handlerExceptions_; }
    void recordHandlerException(std::string what) { handlerExceptions_.push_back(std::move(what)); }

    /// Frees every form, sets the registered form variables to nullptr and
    /// forgets the handler exceptions (end of the program, or between tests).
    void clear();

private:
    std::vector<std::unique_ptr<Form>> forms_;
    std::vector<std::function<void()>> variables_;   ///< resets of the registered form variables
    std::vector<Form*> activationOrder_;
    Form* active_ = nullptr;
    bool terminated_ = false;
    std::vector<std::string> handlerExceptions_;
};

Application& application();

/// Runs a user action: an exception escaping the outermost action is
/// recorded in the application's handler exceptions and shown as an error
/// message instead of ending the program.
void userAction(const std::function<void()>& action);

}  // namespace platform
