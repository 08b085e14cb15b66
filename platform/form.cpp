/*
 * Runs the life of windows and passes activation among them. User input enters through the user*
 * methods, which wrap their work in userAction(), directly or in the clicked button, so an
 * escaping exception ends up as a message box. A visibility change goes from setVisible() to the
 * services, then to the form's handlers, then to the application, which keeps the active form and
 * a history of raw pointers used to choose a successor. Forms own their controls and the
 * application owns the forms; both are freed last-created first.
 */
#include "platform/form.h"

#include <algorithm>
#include <cctype>

#include "platform/services.h"

namespace platform {

namespace {

// Equal sizes are checked first because this std::equal overload would read past the end of a
// shorter b. The casts matter because std::tolower is undefined for negative char values.
bool sameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Above zero while a userAction() is on the stack; a nested call sees this and leaves catching to
// the outermost one.
int actionDepth = 0;

}  // namespace

Form::Form(std::string name) : Control(ControlKind::Form, this, nullptr, std::move(name)) {
    // The base version sets the flag without running OnHide or telling the services and the
    // application, as the override below would.
    Control::setVisible(false);
    setBounds(0, 0, 400, 300);
    canvas_.onChange = [this] { changed(Prop::Surface); };
}

// make() needs an existing parent, so a parent sits earlier in owned_ than its children and
// popping from the back is safe. The canvas callback and observer are dropped first, so that
// tearing down controls notifies nobody through them.
Form::~Form() {
    canvas_.onChange = nullptr;
    observer_ = nullptr;
    // Children go before their parents.
    while (!owned_.empty()) owned_.pop_back();
}

void Form::adopt(std::unique_ptr<Control> control) { owned_.push_back(std::move(control)); }

Control* Form::findControl(const std::string& name) const {
    for (const auto& c : owned_)
        if (sameName(c->name(), name)) return c.get();
    return nullptr;
}

MainMenu* Form::createMainMenu(std::string name) {
    mainMenu_ = make<MainMenu>(nullptr, std::move(name));
    changed(Prop::Menu);
    return mainMenu_;
}

void Form::created() {
    userAction([&] { fire(OnCreate); });
}

void Form::setVisible(bool v) {
    if (v == visible()) return;
    // The flag must change before the calls below: activate() refuses a form that is not visible,
    // and invalidate() does nothing for one.
    Control::setVisible(v);
    services().formVisibilityChanged(*this);
    if (v) {
        fire(OnShow);
        application().activate(this);
        invalidate();
    } else {
        fire(OnHide);
        application().formHidden(this);
    }
}

void Form::setPosition(FormPosition p) {
    if (p == position_) return;
    position_ = p;
    changed(Prop::Style);
}

void Form::setBorderStyle(FormBorder b) {
    if (b == borderStyle_) return;
    borderStyle_ = b;
    changed(Prop::Style);
}

void Form::show() { setVisible(true); }

void Form::hide() { setVisible(false); }

void Form::close() {
    bool canClose = true;
    if (OnCloseQuery) OnCloseQuery(*this, canClose);
    if (!canClose) return;
    CloseAction action = CloseAction::Hide;
    if (OnClose) OnClose(*this, action);
    // Only None keeps the form open; every other action goes on to hide().
    if (action == CloseAction::None) return;
    hide();
    // Tested after hide(), so the main form's OnHide and OnDeactivate run before OnTerminate.
    if (application().mainForm() == this) application().terminate();
}

void Form::repaint() {
    if (!visible()) return;
    canvas_.clear(color(), clientWidth(), clientHeight());
    fire(OnPaint);
    for (const auto& c : owned_) {
        if (auto* box = dynamic_cast<PaintBox*>(c.get()); box && box->showing()) box->repaint();
    }
}

void Form::invalidate() {
    if (visible()) services().formInvalidated(*this);
}

bool Form::print() { return services().printFormImage(*this); }

bool Form::active() const { return application().activeForm() == this; }

// The first match in creation order wins, and disabled buttons are passed over.
Button* Form::cancelButton() const {
    for (const auto& c : owned_)
        if (auto* b = dynamic_cast<Button*>(c.get()); b && b->isCancel() && b->enabled()) return b;
    return nullptr;
}

Button* Form::defaultButton() const {
    for (const auto& c : owned_)
        if (auto* b = dynamic_cast<Button*>(c.get()); b && b->isDefault() && b->enabled()) return b;
    return nullptr;
}

void Form::runActivate() { fire(OnActivate); }

void Form::runDeactivate() { fire(OnDeactivate); }

void Form::userClose() {
    userAction([&] { close(); });
}

void Form::userActivate() {
    userAction([&] { application().activate(this); });
}

void Form::userResize(int width, int height) {
    userAction([&] {
        // An unchanged size leaves the lambda here, so OnResize runs only for a real change.
        if (width == clientWidth() && height == clientHeight()) return;
        setClientSize(width, height);
        fire(OnResize);
        invalidate();
    });
}

void Form::userEscape() {
    if (Button* b = cancelButton()) b->userClick();
}

void Form::userEnterKey() {
    if (Button* b = defaultButton()) b->userClick();
}

// ---------------------------------------------------------------- Application

Application& application() {
    static Application app;
    return app;
}

Form* Application::findForm(const std::string& name) const {
    for (const auto& f : forms_)
        if (sameName(f->name(), name)) return f.get();
    return nullptr;
}

void Application::activate(Form* form) {
    if (!form || !form->visible() || form == active_) return;
    Form* old = active_;
    // Set before either handler runs, so the old form's OnDeactivate already sees the new form as
    // active.
    active_ = form;
    // Erasing before appending keeps each form in the history once, most recent last: A, B, C
    // becomes A, C, B when B is activated.
    std::erase(activationOrder_, form);
    activationOrder_.push_back(form);
    if (old) old->runDeactivate();
    form->runActivate();
}

void Application::formHidden(Form* form) {
    std::erase(activationOrder_, form);
    // Hiding a form that was not active leaves the activation alone.
    if (active_ != form) return;
    active_ = nullptr;
    form->runDeactivate();
    for (auto it = activationOrder_.rbegin(); it != activationOrder_.rend(); ++it) {
        if ((*it)->visible()) {
            // activate() reorders the vector being walked and so invalidates the iterator; the
            // return must follow at once.
            activate(*it);
            return;
        }
    }
}

void Application::terminate() {
    if (terminated_) return;
    terminated_ = true;
    if (OnTerminate) OnTerminate();
}

Label* Form::label(Control* parent, std::string name, int left, int top, const std::string& caption) {
    auto* l = make<Label>(parent, std::move(name));
    l->setBounds(left, top, 0, 13);
    l->setCaption(caption);
    return l;
}

Edit* Form::edit(Control* parent, std::string name, int left, int top, int width, const std::string& text) {
    auto* e = make<Edit>(parent, std::move(name));
    e->setBounds(left, top, width, 21);
    e->setText(text);
    return e;
}

CheckBox* Form::checkBox(Control* parent, std::string name, int left, int top, int width, const std::string& caption,
                         bool checked) {
    auto* b = make<CheckBox>(parent, std::move(name));
    b->setBounds(left, top, width, 17);
    b->setCaption(caption);
    b->setChecked(checked);
    return b;
}

ComboBox* Form::comboBox(Control* parent, std::string name, int left, int top, int width,
                         const std::vector<std::string>& items, int index, ComboStyle style) {
    auto* box = make<ComboBox>(parent, std::move(name));
    box->setBounds(left, top, width, 21);
    box->setStyle(style);
    box->setItems(items);
    // The list is filled before an item is chosen; a negative index skips the choice.
    if (index >= 0) box->setItemIndex(index);
    return box;
}

ScrollBar* Form::scrollBar(Control* parent, std::string name, int left, int top, int width, int position, int min,
                           int max) {
    auto* bar = make<ScrollBar>(parent, std::move(name));
    bar->setBounds(left, top, width, 17);
    bar->setParams(position, min, max);
    return bar;
}

void Form::buttonRow(std::span<const ButtonPlace> row, int left, int top) {
    for (const ButtonPlace& place : row) {
        auto* b = make<SpeedButton>(nullptr, place.name);
        b->setBounds(left, top, 30, 30);
        b->setGlyph(place.glyph);
        *place.button = b;
        // A 30 px button plus a 4 px gap: starting at left 10, the buttons stand at 10, 44 and 78.
        left += 34;
    }
}

// The raw pointers to forms go before the forms themselves. Registered variables are reset after
// the forms are gone, which works because the resets only compare addresses; a variable since
// pointed elsewhere is left as it is.
void Application::clear() {
    active_ = nullptr;
    activationOrder_.clear();
    while (!forms_.empty()) forms_.pop_back();
    for (const auto& reset : variables_) reset();
    variables_.clear();
    terminated_ = false;
    OnTerminate = nullptr;
    handlerExceptions_.clear();
}

void userAction(const std::function<void()>& action) {
    if (actionDepth > 0) {
        action();
        return;
    }
    // The destructor lowers the depth on normal return and during unwinding alike, so it is back
    // to zero before a catch block runs.
    struct Depth {
        Depth() { ++actionDepth; }
        ~Depth() { --actionDepth; }
    };
    std::string error;
    try {
        Depth depth;
        action();
        return;
    } catch (const std::exception& e) {
        error = e.what();
    } catch (...) {
        error = "unknown error";
    }
    // Reached only after an exception, outside the try block and with the depth at zero, so a user
    // action started while the message is showing counts as outermost and catches its own
    // exceptions.
    application().recordHandlerException(error);
    MessageRequest request;
    request.text = error;
    request.caption = application().title;
    request.kind = MsgKind::Error;
    services().messageBox(request);
}

}  // namespace platform
