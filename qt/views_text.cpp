// Views of the controls that show a text or a state: labels, edits, memos,
// buttons, speed buttons, check boxes, radio buttons and status bars.

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "platform/form.h"
#include "qt/convert.h"
#include "qt/glyphs.h"
#include "qt/view_kinds.h"

namespace qtbind::detail {

using namespace platform;

namespace {

// Gives the horizontal part only; the views add the vertical flag themselves, top for labels and
// centre for edits. Left is also the answer for a value outside the enum.
Qt::Alignment toQtAlignment(Alignment a) {
    switch (a) {
    case Alignment::Right: return Qt::AlignRight;
    case Alignment::Center: return Qt::AlignHCenter;
    case Alignment::Left: break;
    }
    return Qt::AlignLeft;
}

/// Offers a typed character to the control's key handler first. Returns
/// false when the handler swallowed it; `replacement` holds the character
/// the handler put in its place, if any.
bool offerKeyPress(Control& control, const QKeyEvent& e, QString& replacement) {
    const QString t = e.text();
    // Arrow and function keys carry no text and composed input can carry several characters. Both
    // count as "not swallowed" and go on to the widget unseen by the handler.
    if (t.size() != 1) return true;
    const char16_t ch = t[0].unicode();
    if (ch >= 128 || (ch < 32 && ch != 8)) return true;   // the handler sees ASCII text and backspace
    char key = char(ch);
    // The handler may change `key` in place. 0 means the character is swallowed, another value
    // replaces it: a handler that turns ',' into '.' makes `replacement` ".", while an untouched
    // key leaves it empty and the caller passes the original event on.
    platform::userAction([&] { control.userKeyPress(key); });
    if (key == 0) return false;
    if (key != char(ch)) replacement = QString(QChar(key));
    return true;
}

/// Enter and Escape reach the form (default and cancel buttons) when it has
/// such a button; otherwise the control's key handler sees them.
bool isDialogKeyForForm(Control& control, const QKeyEvent& e) {
    // A control without a form has no default or cancel button to defer to, so it keeps the key
    // for its own handler.
    Form* form = control.form();
    if (!form) return false;
    if (e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter) return form->defaultButton() != nullptr;
    if (e.key() == Qt::Key_Escape) return form->cancelButton() != nullptr;
    return false;
}

// Puts the model's key handler in front of a Qt text widget. A single-line edit keeps Enter and
// Escape from the base widget altogether. A multi-line one sends them down the ordinary path,
// where offerKeyPress lets control characters other than backspace through unasked, so Enter still
// breaks the line in a memo.
template <class Base>
class KeyFilterEdit : public Base {
public:
    KeyFilterEdit(QWidget* parent, Control& control, bool singleLine)
        : Base(parent), control_(control), singleLine_(singleLine) {}

protected:
    void keyPressEvent(QKeyEvent* e) override {
        const bool dialogKey = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Escape;
        if (dialogKey && singleLine_) {
            if (isDialogKeyForForm(control_, *e)) {
                e->ignore();   // the window runs the default or cancel button
                return;
            }
            // Both Enter keys arrive as 13 and Escape as 27. What the handler leaves in `key` is
            // not looked at, because the event ends here in either case.
            char key = e->key() == Qt::Key_Escape ? 27 : 13;
            platform::userAction([&] { control_.userKeyPress(key); });
            e->accept();
            return;
        }
        QString replacement;
        if (!offerKeyPress(control_, *e, replacement)) {
            // An accepted event stops here; an ignored one would travel on to the parent widget.
            e->accept();
            return;
        }
        if (!replacement.isEmpty()) {
            // The event's text is fixed once it is built, so a second event carries the
            // replacement with the same key and modifiers. It can live on the stack because the
            // base class handles it before returning.
            QKeyEvent replaced(e->type(), e->key(), e->modifiers(), replacement);
            Base::keyPressEvent(&replaced);
            return;
        }
        Base::keyPressEvent(e);
    }

private:
    // Used on every key press, so the control has to outlive the widget.
    Control& control_;
    bool singleLine_;
};

class LabelView : public ControlView {
public:
    LabelView(Label& label, FormWindow& window, QWidget* host) : ControlView(label, window), label_(label) {
        q_ = new QLabel(host);
        q_->setTextFormat(Qt::PlainText);
        setWidget(q_, ColorUse::Window);
        new EventRelay(label, EventRelay::Mouse, q_);
    }

protected:
    void applyState() override {
        QString text = stripMnemonic(toQString(label_.caption()));
        // Eliding needs one line and a known width. Wrapped or multi-line captions use several
        // lines, an auto-sized label grows instead, and a width of 0 would leave nothing of the
        // text.
        if (!label_.autoSize() && !label_.wordWrap() && !text.contains(u'\n') && label_.width() > 0) {
            // A fixed-width label cuts a long caption short with an ellipsis.
            text = q_->fontMetrics().elidedText(text, Qt::ElideRight, label_.width());
        }
        if (q_->text() != text) q_->setText(text);
        q_->setWordWrap(label_.wordWrap());
        q_->setAlignment(toQtAlignment(label_.alignment()) | Qt::AlignTop);
        // Has to follow setText, because the auto-size measurement reads the text back from the
        // widget.
        applyGeometry();
        applyColor();
    }
    void applyGeometry() override {
        int w = std::max(0, label_.width()), h = std::max(0, label_.height());
        if (label_.autoSize() && !label_.wordWrap()) {
            // Never cut an auto-sized caption off, whatever the font's width here.
            const QSize text = textSize();
            // The model's size is a minimum: with a width of 50 and a caption 60 pixels wide the
            // label becomes 61 wide, with a width of 100 it stays at 100.
            w = std::max(w, text.width() + 1);
            h = std::max(h, text.height());
        }
        q_->setGeometry(label_.left(), label_.top(), w, h);
    }
    void applyColor() override {
        ControlView::applyColor();
        // Comes after the base call so that a transparent label ends up without a fill whatever
        // colour was just applied.
        if (label_.transparent()) q_->setAutoFillBackground(false);
    }

private:
    // The caption's extent in the label's font, measured again only when
    // either changed: shaping a text is the dear part of placing a label.
    QSize textSize() {
        const QString& text = q_->text();
        const QFont& font = q_->font();
        // A default QSize is invalid, which forces the first measurement even for an empty
        // caption.
        if (!measured_.isValid() || text != measuredText_ || font != measuredFont_) {
            const QFontMetrics fm(font);
            int width = 0;
            for (const QString& line : text.split(u'\n')) width = std::max(width, fm.horizontalAdvance(line));
            // Lines are line breaks plus one: "a\nb" is two lines high and an empty caption still
            // one.
            measured_ = QSize(width, fm.height() * int(text.count(u'\n') + 1));
            measuredText_ = text;
            measuredFont_ = font;
        }
        return measured_;
    }

    Label& label_;
    QLabel* q_;
    QString measuredText_;
    QFont measuredFont_;
    QSize measured_;
};

class EditView : public ControlView {
public:
    EditView(Edit& edit, FormWindow& window, QWidget* host) : ControlView(edit, window), edit_(edit) {
        q_ = new KeyFilterEdit<QLineEdit>(host, edit, true);
        setWidget(q_, ColorUse::Base);
        new EventRelay(edit, EventRelay::Focus, q_);
        // textEdited reports the user's typing only, not setText, so text that applyState writes
        // does not come back to the model as input.
        QObject::connect(q_, &QLineEdit::textEdited, q_, [this](const QString& text) {
            user([&] { edit_.userSetText(toStd(text)); });
        });
    }

protected:
    void applyState() override {
        const QString text = toQString(edit_.text());
        // Setting the same text again would move the cursor and drop the undo history while the
        // user types. When the text does differ, the old cursor position is kept as far as it
        // fits: position 7 in a new text of 3 characters becomes 3.
        if (q_->text() != text) {
            const int cursor = q_->cursorPosition();
            q_->setText(text);
            q_->setCursorPosition(std::min(cursor, int(text.size())));
        }
        q_->setReadOnly(edit_.readOnly() || !edit_.enabled());
        // A limit of 0 or less means none is set; 32767 is QLineEdit's own default.
        q_->setMaxLength(edit_.maxLength() > 0 ? edit_.maxLength() : 32767);
        q_->setAlignment(toQtAlignment(edit_.alignment()) | Qt::AlignVCenter);
    }
    /// A disabled edit shows a computed value: read-only on the button face
    /// with normal text, as the driver window's derived values, and out of
    /// the tab order.
    void applyEnabled() override {
        // The Qt widget stays enabled even for a disabled model, since Qt would otherwise grey the
        // text. Read-only and the missing focus policy take over the blocking.
        q_->setEnabled(true);
        q_->setReadOnly(edit_.readOnly() || !edit_.enabled());
        q_->setFocusPolicy(edit_.enabled() ? Qt::StrongFocus : Qt::NoFocus);
        applyColor();
    }
    void applyColor() override {
        // The base colour goes on first and only a disabled edit overrides it, so enabling the
        // edit again brings its normal colour back.
        ControlView::applyColor();
        if (edit_.enabled()) return;
        QPalette palette = q_->palette();
        palette.setColor(QPalette::Base, toQColor(platform::colors::BtnFace));
        q_->setPalette(palette);
    }

private:
    Edit& edit_;
    QLineEdit* q_;
};

class MemoView : public ControlView {
public:
    MemoView(Memo& memo, FormWindow& window, QWidget* host) : ControlView(memo, window), memo_(memo) {
        q_ = new KeyFilterEdit<QPlainTextEdit>(host, memo, false);
        setWidget(q_, ColorUse::Base);
        new EventRelay(memo, EventRelay::Focus, q_);
        // Unlike textEdited, textChanged also fires for setPlainText. The comparison with the
        // model ends that echo, so only a real difference is reported as user input.
        QObject::connect(q_, &QPlainTextEdit::textChanged, q_, [this] {
            const std::string text = toStd(q_->toPlainText());
            if (text != memo_.text()) user([&] { memo_.userSetText(text); });
        });
    }

protected:
    void applyState() override {
        const QString text = toQString(memo_.text());
        // Writing unconditionally would reset cursor and undo history after each keystroke that
        // the model reports back.
        if (q_->toPlainText() != text) q_->setPlainText(text);
        q_->setReadOnly(memo_.readOnly());
        q_->setLineWrapMode(memo_.wordWrap() ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    }

private:
    Memo& memo_;
    QPlainTextEdit* q_;
};

/// Enter clicks the button that has the focus, as Space does.
class PushButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            // click() emits the same signal as the mouse, so Enter takes the one route to the
            // model. The event is not passed on, which keeps Enter from also running the form's
            // default button.
            click();
            return;
        }
        QPushButton::keyPressEvent(e);
    }
};

class ButtonView : public ControlView {
public:
    ButtonView(Button& button, FormWindow& window, QWidget* host) : ControlView(button, window), button_(button) {
        q_ = new PushButton(host);
        // With autoDefault on, Qt itself could make a button in a dialog answer Enter; here the
        // form's default button and the focused button settle that.
        q_->setAutoDefault(false);
        setWidget(q_, ColorUse::None);
        new EventRelay(button, EventRelay::Focus, q_);
        QObject::connect(q_, &QPushButton::clicked, q_, [this] { user([&] { button_.userClick(); }); });
    }

protected:
    void applyState() override { q_->setText(toQString(button_.caption())); }

private:
    Button& button_;
    QPushButton* q_;
};

class SpeedButtonView : public ControlView {
public:
    SpeedButtonView(SpeedButton& button, FormWindow& window, QWidget* host)
        : ControlView(button, window), button_(button) {
        q_ = new QToolButton(host);
        // Without focus, a click leaves the cursor in the edit the user was working in.
        q_->setFocusPolicy(Qt::NoFocus);
        q_->setCheckable(true);   // shows the down state; the model decides it
        q_->setIconSize(QSize(16, 16));
        setWidget(q_, ColorUse::None);
        QObject::connect(q_, &QToolButton::clicked, q_, [this] { user([&] { button_.userClick(); }); });
    }

protected:
    void applyState() override {
        q_->setText(toQString(button_.caption()));
        // The icon is built only when the glyph changes. The initial None matches a button without
        // a glyph, which therefore gets no icon at all.
        if (glyph_ != button_.glyph()) {
            glyph_ = button_.glyph();
            q_->setIcon(glyphIcon(glyph_));
        }
        const bool hasText = !button_.caption().empty();
        q_->setToolButtonStyle(glyph_ == Glyph::None ? Qt::ToolButtonTextOnly
                                    : hasText              ? Qt::ToolButtonTextBesideIcon
                                                           : Qt::ToolButtonIconOnly);
        q_->setAutoRaise(button_.flat());
        // Qt flips a checkable button before it emits clicked, so the model's state is written
        // back here. setChecked does not emit clicked and cannot start another user click.
        q_->setChecked(button_.down());
    }

private:
    SpeedButton& button_;
    QToolButton* q_;
    Glyph glyph_ = Glyph::None;
};

// One view for check boxes and radio buttons: the model needs caption(), checked() and
// userClick(), the widget Qt's button interface.
template <class Model, class Widget>
class TickView : public ControlView {
public:
    TickView(Model& model, FormWindow& window, QWidget* host) : ControlView(model, window), model_(model) {
        q_ = new Widget(host);
        // With Qt's exclusion on, the ticked button of a group would refuse setChecked(false), and
        // the model's state could not be shown.
        if constexpr (std::is_same_v<Widget, QRadioButton>) q_->setAutoExclusive(false);   // the model unticks siblings
        q_->setBackgroundRole(QPalette::Window);   // the control's colour fills behind box and text
        setWidget(q_, ColorUse::Window);
        new EventRelay(model, EventRelay::Focus, q_);
        QObject::connect(q_, &Widget::clicked, q_, [this] { user([&] { model_.userClick(); }); });
    }

protected:
    void applyState() override {
        q_->setText(toQString(model_.caption()));
        q_->setChecked(model_.checked());
    }

private:
    Model& model_;
    Widget* q_;
};

class StatusBarView : public ControlView {
public:
    StatusBarView(StatusBar& bar, FormWindow& window, QWidget* host) : ControlView(bar, window), bar_(bar) {
        q_ = new QLabel(host);
        q_->setTextFormat(Qt::PlainText);
        q_->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        q_->setIndent(3);
        setWidget(q_, ColorUse::Window);
        new EventRelay(bar, EventRelay::Mouse, q_);
    }

protected:
    void applyState() override {
        q_->setText(toQString(bar_.simpleText()));
        applyGeometry();
    }
    void applyGeometry() override {
        QWidget* parent = q_->parentWidget();
        // Both dimensions must be positive for the model's own geometry to count; one zero is
        // enough to dock the bar.
        if (bar_.width() > 0 && bar_.height() > 0) {
            ControlView::applyGeometry();
        } else if (parent) {
            // A status bar without its own size sits at the bottom of its parent.
            const int h = q_->fontMetrics().height() + 6;
            // With a font height of 14 the bar is 20 high, so in a parent 400 high it starts at
            // 380. The parent's size is read at the moment of the call.
            q_->setGeometry(0, parent->height() - h, parent->width(), h);
        }
    }

private:
    StatusBar& bar_;
    QLabel* q_;
};

}  // namespace

// Picks the view by kind(). The casts are unchecked, so kind() must name the control's real class.
// Kinds that are not text controls give nullptr, which the caller has to expect.
std::unique_ptr<ControlView> makeTextView(Control& control, FormWindow& window, QWidget* host) {
    switch (control.kind()) {
    case ControlKind::Label: return std::make_unique<LabelView>(static_cast<Label&>(control), window, host);
    case ControlKind::Edit: return std::make_unique<EditView>(static_cast<Edit&>(control), window, host);
    case ControlKind::Memo: return std::make_unique<MemoView>(static_cast<Memo&>(control), window, host);
    case ControlKind::Button: return std::make_unique<ButtonView>(static_cast<Button&>(control), window, host);
    case ControlKind::SpeedButton:
        return std::make_unique<SpeedButtonView>(static_cast<SpeedButton&>(control), window, host);
    case ControlKind::CheckBox:
        return std::make_unique<TickView<CheckBox, QCheckBox>>(static_cast<CheckBox&>(control), window, host);
    case ControlKind::RadioButton:
        return std::make_unique<TickView<RadioButton, QRadioButton>>(static_cast<RadioButton&>(control), window, host);
    case ControlKind::StatusBar: return std::make_unique<StatusBarView>(static_cast<StatusBar&>(control), window, host);
    default: return nullptr;
    }
}

}  // namespace qtbind::detail
