// The driver's own commands, in the order `help` and docs/driver.md list them.

#include <cstdio>
#include <map>
#include <sstream>

#include "core/shared_records.h"
#include "drive/driver.h"
#include "drive/line_words.h"
#include "platform/canvas_dump.h"
#include "platform/form.h"
#include "platform/ini_file.h"
#include "platform/scripted_services.h"
#include "shell/program.h"

namespace drive {

using namespace platform;

namespace {

// Casting the pointer gives null for a control of another class, where casting the reference would
// throw, so callers can try one class after another.
template <class T>
T* as(Control& c) {
    return dynamic_cast<T*>(&c);
}

// Puts the bar in front of each item but the first: "a", "b", "c" give "a|b|c", and an empty list
// gives an empty string.
std::string join(const std::vector<std::string>& items) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) out += (i ? "|" : "") + items[i];
    return out;
}

// The colour is resolved before its channels are taken, so the digits describe the resolved value.
// Red 255, green 128 and blue 0 give "#FF8000": seven characters, and the eighth place in the
// buffer is for the terminating null.
std::string hexColor(Color c) {
    c = resolveColor(c);
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X", redOf(c), greenOf(c), blueOf(c));
    return buffer;
}

// Reads a property as text on one line. The first few work on every control; the others try the
// classes that have such a value. Two failures are told apart: a name no branch knows throws
// "unknown property", while a known name on an unsuitable control falls out of its branch to the
// last throw. Asking an edit for "index", for example, ends in "has no index".
std::string getProperty(Control& c, const std::string& prop) {
    if (prop == "caption") return oneLine(c.caption());
    if (prop == "hint") return oneLine(c.hint());
    if (prop == "enabled") return c.enabled() ? "1" : "0";
    if (prop == "visible") return c.visible() ? "1" : "0";
    if (prop == "color") return hexColor(c.color());
    if (prop == "text") {
        if (auto* e = as<Edit>(c)) return oneLine(e->text());
        if (auto* m = as<Memo>(c)) return oneLine(m->text());
        if (auto* b = as<ComboBox>(c)) return oneLine(b->text());
        // A control with no editable text answers with its caption, so "text" never reaches the
        // "has no" error below.
        return oneLine(c.caption());
    }
    if (prop == "checked") {
        if (auto* b = as<CheckBox>(c)) return b->checked() ? "1" : "0";
        if (auto* r = as<RadioButton>(c)) return r->checked() ? "1" : "0";
        if (auto* m = as<MenuItem>(c)) return m->checked() ? "1" : "0";
        // A speed button's pressed state counts as checked, which matches how the check command
        // reads it.
        if (auto* s = as<SpeedButton>(c)) return s->down() ? "1" : "0";
    } else if (prop == "index") {
        if (auto* b = as<ComboBox>(c)) return std::to_string(b->itemIndex());
        if (auto* l = as<ListBox>(c)) return std::to_string(l->itemIndex());
        if (auto* g = as<RadioGroup>(c)) return std::to_string(g->itemIndex());
        if (auto* p = as<PageControl>(c)) return std::to_string(p->activePageIndex());
    } else if (prop == "items") {
        if (auto* b = as<ComboBox>(c)) return oneLine(join(b->items()));
        if (auto* l = as<ListBox>(c)) return oneLine(join(l->items()));
        if (auto* g = as<RadioGroup>(c)) return oneLine(join(g->items()));
        if (auto* m = as<Memo>(c)) return oneLine(join(m->lines()));
    } else if (prop == "position") {
        if (auto* s = as<ScrollBar>(c)) return std::to_string(s->position());
        if (auto* u = as<UpDown>(c)) return std::to_string(u->position());
        if (auto* g = as<Gauge>(c)) return std::to_string(g->progress());
    } else if (prop == "selection") {
        // Column first, then row, the same order in which the cell commands take them.
        if (auto* g = as<StringGrid>(c)) return std::to_string(g->col()) + " " + std::to_string(g->row());
    } else {
        throw CommandError("unknown property '" + prop + "'");
    }
    throw CommandError("'" + c.name() + "' has no " + prop);
}

const char* kindName(MsgKind kind) {
    switch (kind) {
    case MsgKind::Information: return "information";
    case MsgKind::Warning: return "warning";
    case MsgKind::Error: return "error";
    case MsgKind::Confirmation: return "confirmation";
    }
    // Reached for a value that no case names. With no default in the switch, a compiler can still
    // warn when an enumerator is added and not handled here.
    return "information";
}

const char* buttonNames(MsgButtons buttons) {
    switch (buttons) {
    case MsgButtons::Ok: return "ok";
    case MsgButtons::OkCancel: return "ok cancel";
    case MsgButtons::YesNo: return "yes no";
    case MsgButtons::YesNoCancel: return "yes no cancel";
    }
    return "ok";
}

/// "TEXT [KIND: BUTTONS]", the Help button last when the box has one.
std::string messageLine(const MessageRequest& r) {
    // A question with a help context comes out as "Save? [confirmation: yes no help]". Line breaks
    // in the text are escaped, so one box stays one line of output.
    return oneLine(r.text) + " [" + kindName(r.kind) + ": " + buttonNames(r.buttons) + (r.helpContext ? " help" : "") + "]";
}

/// The string grid named by word 0 and the cell named by words 1 and 2, inside the grid.
struct GridCell {
    // Refers to the form's own grid and does not own it, so a GridCell is meant to live no longer
    // than the command that made it.
    StringGrid& grid;
    int col, row;
};

// Does the checks that the three cell commands share, so that they can use the position without
// testing it again. A word without a dot is already refused by target, before the cast.
GridCell gridCell(const Call& call) {
    auto* grid = as<StringGrid>(call.target(0));
    if (!grid) throw CommandError("'" + call.args()[0] + "' is no string grid");
    const int col = call.number(1), row = call.number(2);
    // Both positions count from 0 and include the fixed cells: a grid of 3 columns accepts 0 to 2
    // and refuses -1 and 3.
    if (col < 0 || row < 0 || col >= grid->colCount() || row >= grid->rowCount())
        throw CommandError("no cell " + call.args()[1] + " " + call.args()[2] + " in '" + call.args()[0] + "'");
    return {*grid, col, row};
}

// The ASCII control codes for these keys. They lie below the blank (32), so they cannot clash with
// the printable characters that keyCode accepts.
constexpr char kEnter = 13, kEscape = 27, kBackspace = 8;

/// A key name of the script: a printable character or Space, Backspace, Enter, Escape.
char keyCode(const Call& call, const std::string& name) {
    // The blank needs a name because the line is split into words at blanks, so it could never
    // arrive as a word itself. Names are matched with their exact case.
    static const std::map<std::string, char> named{{"Space", ' '}, {"Backspace", kBackspace}, {"Enter", kEnter}, {"Escape", kEscape}};
    if (const auto it = named.find(name); it != named.end()) return it->second;
    // Takes the ASCII characters from '!' (33) to '~' (126). A character of several bytes has a
    // longer name and ends in the usage error.
    if (name.size() == 1 && name[0] > ' ' && name[0] < 127) return name[0];
    call.usageError();
}

/// Deletes the last character (all bytes of it).
void deleteLast(std::string& text) {
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
    // The loop above has removed the UTF-8 continuation bytes, those of the form 10xxxxxx; this
    // removes the byte that leads them. For "é" (C3 A9) the loop takes A9 and this line C3. A
    // plain letter skips the loop and goes here. The test keeps pop_back off an empty string.
    if (!text.empty()) text.pop_back();
}

/// A line's text after a key a key handler let through: typed at the end,
/// or the last character deleted by Backspace.
std::string typedKey(std::string text, char key) {
    // Enter and Escape match neither branch and leave the text as it was, so a single-line control
    // without a default or cancel button does not receive a control character.
    if (key == kBackspace)
        deleteLast(text);
    else if (key != kEnter && key != kEscape)
        text += key;
    return text;
}

/// A memo's lines after such a key: Enter starts a line, Backspace at the
/// start of a line joins it to the one before.
std::vector<std::string> typedKey(std::vector<std::string> lines, char key) {
    // Works on the last line, as typing happens at the end. From "ab", Enter gives "ab" and an
    // empty line; Backspace then removes that empty line, and a second Backspace shortens "ab" to
    // "a".
    if (key == kEnter) {
        lines.emplace_back();
    } else if (key == kBackspace && !lines.empty() && lines.back().empty()) {
        lines.pop_back();
    } else if (key != kEscape) {
        // A memo may have no lines at all, and back() needs one to exist.
        if (lines.empty()) lines.emplace_back();
        // This calls the overload for a single string, which handles the character or the
        // Backspace within the line.
        lines.back() = typedKey(lines.back(), key);
    }
    return lines;
}

/// A key pressed with the focus on `c`. Enter and Escape in a single-line
/// control go to the form's default and cancel buttons when it has them;
/// every other key is the control's key handlers' first (the form's before
/// them with key preview), and what they let through is typed.
void pressKey(Control& c, char key) {
    // The control must belong to a form, as the pointer is used without a test.
    Form& form = *c.form();
    // A memo is left out because Enter starts a new line in it; both keys go to its key handlers
    // instead. For other controls a default or cancel button takes the key and the function ends
    // there, so no key handler sees it.
    if (!as<Memo>(c)) {
        if (key == kEnter && form.defaultButton()) return form.userEnterKey();
        if (key == kEscape && form.cancelButton()) return form.userEscape();
    }
    // The handlers work on this very variable. One that sets it to 0 swallows the key, and one
    // that puts another character there has that character typed, so the code below must use key
    // as it stands after the call.
    c.userKeyPress(key);
    if (key == 0) return;
    // Read-only is tested after the handlers have run: they see the key even where it cannot
    // change the text.
    if (auto* e = as<Edit>(c); e && !e->readOnly()) {
        e->userSetText(typedKey(e->text(), key));
    } else if (auto* m = as<Memo>(c); m && !m->readOnly()) {
        userAction([&] { m->setLines(typedKey(m->lines(), key)); });
    } else if (auto* b = as<ComboBox>(c); b && b->style() == ComboStyle::DropDown) {
        // A combo box of another style has no text to type into, so for it the key ends with the
        // handlers.
        b->userSetText(typedKey(b->text(), key));
    }
}

/// Word `i` as a mouse button, left when it is missing.
MouseButton mouseButton(const Call& call, std::size_t i) {
    // The size is tested first, so a missing word is never read.
    if (call.args().size() <= i || call.args()[i] == "left") return MouseButton::Left;
    if (call.args()[i] == "right") return MouseButton::Right;
    if (call.args()[i] == "middle") return MouseButton::Middle;
    call.usageError();
}

}  // namespace

// Fills the command table in the order in which help prints it. Each handler throws CommandError
// for a line that cannot run, and execute turns that into an error line. Handlers that need the
// driver's state capture this; the others work from the Call alone.
void Driver::addOwnCommands() {
    // Takes the command's name from its usage, so the two cannot differ: "click F[.C]" gives
    // "click". A usage without a blank, such as "quit", is the name as a whole. The name must be
    // cut out before usage is moved into the table.
    auto add = [this](std::string usage, std::size_t minArgs, std::string description, std::function<void(const Call&)> run) {
        std::string name = usage.substr(0, usage.find(' '));
        commands_.push_back({std::move(name), std::move(usage), std::move(description), minArgs, std::move(run)});
    };

    add("start", 0, "starts the program as a user does: creates every window, then lets the first paints run",
        [this](const Call&) {
            if (started_) throw CommandError("already started");
            // Set before the forms are created, so a start that fails part of the way still
            // counts, and a second one is refused.
            started_ = true;
            userAction([&] { shell::CreateForms({options_.programDir}); });
            // Comes after CreateForms because the host builds its windows for forms that must
            // already exist. The first paints run when execute settles the host after this
            // command.
            host_.started();
        });
    // Only sets a flag. execute reads it after settling and reporting, so what is still pending is
    // handled before the session ends.
    add("quit", 0, "ends the session; later lines are not read", [this](const Call&) { quitting_ = true; });
    // The table is read when help runs, so commands that the host added later are listed too.
    add("help", 0, "prints every command with its usage and effect", [this](const Call& c) { printHelp(c.out()); });

    add("show F", 1, "shows the form, as the program does", [](const Call& c) {
        Form& f = c.form(0);
        userAction([&] { f.show(); });
    });
    add("hide F", 1, "hides the form, as the program does", [](const Call& c) {
        Form& f = c.form(0);
        userAction([&] { f.hide(); });
    });
    add("activate F", 1, "the user activates the form's window", [](const Call& c) { c.form(0).userActivate(); });
    add("close F", 1, "the user presses the window's close button", [](const Call& c) { c.form(0).userClose(); });
    add("resize F W H", 3, "the user resizes the window to a client area of W x H pixels", [](const Call& c) {
        Form& f = c.form(0);
        const int width = c.number(1), height = c.number(2);
        // A word that is no number has already failed in number with its own message; this refuses
        // sizes of zero and below.
        if (width < 1 || height < 1) c.usageError();
        // Only a sizeable border lets a user drag the window to another size, so a script cannot
        // do here what a user could not.
        if (f.borderStyle() != FormBorder::Sizeable)
            throw CommandError("'" + c.args()[0] + "' has a fixed size: the user cannot resize it");
        f.userResize(width, height);
    });

    // One word is enough: without TEXT the text is empty and the control is cleared.
    add("type F.C TEXT", 1, "replaces the text of an edit, memo or editable combo box as a user typing it",
        [](const Call& c) {
            Control& target = c.usableTarget(0);
            // Taken from the raw line and not from the words, so that runs of blanks inside the
            // text survive.
            const std::string text = c.textAfter(1);
            const auto refuseReadOnly = [&](bool readOnly) {
                if (readOnly) throw CommandError("'" + c.args()[0] + "' is read-only");
            };
            if (auto* e = as<Edit>(target)) {
                refuseReadOnly(e->readOnly());
                e->userSetText(text);
            } else if (auto* m = as<Memo>(target)) {
                refuseReadOnly(m->readOnly());
                // A script line cannot hold a line break, so it writes \n as two characters:
                // one\ntwo becomes two lines in the memo.
                m->userSetText(unescapeLines(text));
            } else if (auto* b = as<ComboBox>(target)) {
                b->userSetText(text);
            } else {
                throw CommandError("cannot type into '" + c.args()[0] + "'");
            }
        });
    add("click F[.C]", 1, "the user clicks a control, or the form",
        [](const Call& c) { c.usableTarget(0, true).userClick(); });
    add("dblclick F[.C]", 1, "the user double-clicks a control, or the form",
        [](const Call& c) { c.usableTarget(0, true).userDblClick(); });
    add("choose F.C N", 2, "the user chooses item N (from 0) of a combo box, list box or radio group, or a page",
        [](const Call& c) {
            Control& target = c.usableTarget(0);
            const int n = c.number(1);
            // Each branch calls this with its own count before it acts, so a bad number never
            // reaches the control. With 3 items, 0 to 2 pass, while 3 and -1 are refused.
            auto check = [&](std::size_t count) {
                if (n < 0 || std::size_t(n) >= count)
                    throw CommandError("no item " + c.args()[1] + " in '" + c.args()[0] + "'");
            };
            if (auto* b = as<ComboBox>(target)) {
                check(b->items().size());
                b->userChoose(n);
            } else if (auto* l = as<ListBox>(target)) {
                check(l->items().size());
                l->userChoose(n);
            } else if (auto* g = as<RadioGroup>(target)) {
                check(g->items().size());
                g->userChoose(n);
            } else if (auto* p = as<PageControl>(target)) {
                check(std::size_t(p->pageCount()));
                p->userSelectPage(n);
            } else {
                throw CommandError("cannot choose in '" + c.args()[0] + "'");
            }
        });
    add("check F.C 0|1", 2, "the user clicks a check box, radio button, menu item or speed button unless it is so",
        [](const Call& c) {
            Control& target = c.usableTarget(0);
            if (c.args()[1] != "0" && c.args()[1] != "1") c.usageError();
            const bool want = c.args()[1] == "1";
            bool now = false;
            if (auto* b = as<CheckBox>(target))
                now = b->checked();
            else if (auto* r = as<RadioButton>(target))
                now = r->checked();
            else if (auto* m = as<MenuItem>(target))
                now = m->checked();
            else if (auto* s = as<SpeedButton>(target))
                now = s->down();
            else
                throw CommandError("cannot check '" + c.args()[0] + "'");
            // The state is changed by a click, not set directly, so that the program reacts as it
            // does to a user. When the control already has the wanted state nothing is sent, and
            // repeating the command does not toggle it back.
            if (now != want) target.userClick();
        });
    add("scroll F.C N", 2, "the user moves a scroll bar to position N", [](const Call& c) {
        auto* s = as<ScrollBar>(c.usableTarget(0));
        if (!s) throw CommandError("'" + c.args()[0] + "' is no scroll bar");
        // The position is passed on as given; no range is checked here.
        s->userScroll(c.number(1));
    });
    add("step F.C up|down", 2, "the user clicks an up-down's arrow", [](const Call& c) {
        auto* u = as<UpDown>(c.usableTarget(0));
        if (!u) throw CommandError("'" + c.args()[0] + "' is no up-down");
        // With other words refused here, anything but "up" in the next line must be "down".
        if (c.args()[1] != "up" && c.args()[1] != "down") c.usageError();
        u->userStep(c.args()[1] == "up" ? UpDownButton::Up : UpDownButton::Down);
    });
    add("key F[.C] KEY", 2, "the user presses KEY (a character, Space, Backspace, Enter, Escape) on a control or the form",
        [](const Call& c) {
            Control& target = c.usableTarget(0, true);
            const char key = keyCode(c, c.args()[1]);
            // With the form itself as target, Enter and Escape go straight to it, without
            // pressKey's test for a default or cancel button. Nothing is typed, as a form has no
            // text.
            if (auto* f = as<Form>(target)) {
                if (key == kEnter) return f->userEnterKey();
                if (key == kEscape) return f->userEscape();
                // userKeyPress needs a variable it may change, and key is const. What a handler
                // leaves in the copy is not used.
                char k = key;
                return f->userKeyPress(k);
            }
            pressKey(target, key);
        });
    add("mouse F[.C] X Y [left|right]", 3,
        "the mouse moves to X, Y over the form or a control, with the button given held",
        [](const Call& c) {
            // Uses target, not usableTarget, as the other mouse commands below do: a disabled
            // control is not refused here.
            Control& target = c.target(0, true);
            ShiftState shift;
            // The button is optional, so the number of words is tested before word 3 is read.
            // Without it the mouse moves with no button held.
            shift.left = c.args().size() > 3 && c.args()[3] == "left";
            shift.right = c.args().size() > 3 && c.args()[3] == "right";
            target.userMouseMove(shift, c.number(1), c.number(2));
        });
    add("wheel F[.C] X Y up|down", 4, "the user turns the mouse wheel one notch up or down at X, Y",
        [](const Call& c) {
            Control& target = c.target(0, true);
            const std::string& way = c.args()[3];
            if (way != "up" && way != "down") c.usageError();
            // The first argument is true for a turn downwards.
            target.userMouseWheel(way == "down", ShiftState{}, c.number(1), c.number(2));
        });
    add("mousedown F[.C] X Y [left|right|middle]", 3, "the user presses a mouse button (left when none given) at X, Y",
        [](const Call& c) {
            Control& target = c.target(0, true);
            const MouseButton button = mouseButton(c, 3);
            // While a button goes down it already counts as held, so the shift state repeats it.
            // mouseup passes an empty state, as the button is no longer held by then.
            ShiftState shift;
            shift.left = button == MouseButton::Left;
            shift.right = button == MouseButton::Right;
            shift.middle = button == MouseButton::Middle;
            target.userMouseDown(button, shift, c.number(1), c.number(2));
        });
    add("mouseup F[.C] X Y [left|right|middle]", 3, "the user releases a mouse button (left when none given) at X, Y",
        [](const Call& c) {
            Control& target = c.target(0, true);
            const MouseButton button = mouseButton(c, 3);
            target.userMouseUp(button, ShiftState{}, c.number(1), c.number(2));
        });
    add("cell F.C COL ROW", 3, "prints the text of a string grid's cell", [](const Call& c) {
        const GridCell at = gridCell(c);
        c.out() << oneLine(at.grid.cell(at.col, at.row)) << '\n';
    });
    add("type-cell F.C COL ROW TEXT", 3, "the user types TEXT into an editable cell of a string grid", [](const Call& c) {
        const GridCell at = gridCell(c);
        if (!at.grid.editable()) throw CommandError("'" + c.args()[0] + "' is not editable");
        // The fixed cells are the first columns and rows: with one fixed column, column 0 is
        // refused and column 1 is the first that can be typed into.
        if (at.col < at.grid.fixedCols() || at.row < at.grid.fixedRows())
            throw CommandError("cell " + c.args()[1] + " " + c.args()[2] + " of '" + c.args()[0] + "' is fixed");
        // TEXT may be missing, as three words are enough; the cell is then set to an empty text.
        at.grid.userSetCell(at.col, at.row, c.textAfter(3));
    });
    add("select-cell F.C COL ROW", 3, "the user selects a cell of a string grid (its handler may refuse)", [](const Call& c) {
        const GridCell at = gridCell(c);
        at.grid.userSelectCell(at.col, at.row);
    });
    add("tick F.C", 1, "one tick of a timer", [](const Call& c) {
        // A timer is addressed like a control, as F.C. The script causes each tick itself, so a
        // run does not depend on real time.
        auto* t = as<Timer>(c.target(0));
        if (!t) throw CommandError("'" + c.args()[0] + "' is no timer");
        t->tick();
    });

    add("answer yes|no|cancel|ok", 1, "the reply to the next message box that asks", [this](const Call& c) {
        static const std::map<std::string, MsgResult> replies{
            {"yes", MsgResult::Yes}, {"no", MsgResult::No}, {"cancel", MsgResult::Cancel}, {"ok", MsgResult::Ok}};
        const auto it = replies.find(c.args()[0]);
        if (it == replies.end()) c.usageError();
        // The reply is queued, so this line must come before the one that opens the box.
        services_.queueAnswer(it->second);
    });
    add("answer-file [PATH [INDEX]]", 0, "the next file dialog returns PATH with filter INDEX (from 1); no PATH cancels it",
        [this](const Call& c) {
            // No words at all means that the user cancels the dialog, which is queued differently
            // from an empty path.
            if (c.args().empty()) {
                services_.queueFileCancel();
                return;
            }
            // A last word that is a number is the filter index.
            std::string path = c.textAfter(0);
            int index = 0;
            // The number counts as an index only when a word precedes it. "my file.txt 2" gives
            // the path "my file.txt" and index 2, while a lone "2" is a path. Without a number the
            // index stays 0.
            if (c.args().size() > 1 && isInt(c.args().back())) {
                index = toInt(c.args().back());
                // Cuts at the last blank, which drops the index but keeps blanks inside the path;
                // trim removes those left before the index.
                path = trim(path.substr(0, path.find_last_of(" \t")));
            }
            services_.queueFile(path, index);
        });
    // Without TEXT the reply is an empty string, not a cancel.
    add("answer-input [TEXT]", 0, "the next input box returns TEXT", [this](const Call& c) { services_.queueInput(c.textAfter(0)); });

    add("get F[.C] PROP", 2, "prints a property of a control, or caption and visible of a form", [](const Call& c) {
        Control& target = c.target(0, true);
        const std::string& prop = c.args()[1];
        // getProperty would answer more for a form, since a form is a control too; this limits it
        // to the two that the usage promises.
        if (target.kind() == ControlKind::Form && prop != "caption" && prop != "visible")
            throw CommandError("a form has caption and visible");
        c.out() << getProperty(target, prop) << '\n';
    });
    add("messages", 0, "prints each message box shown since the last messages: text, kind and buttons", [this](const Call& c) {
        for (const auto& m : services_.takeMessages()) c.out() << messageLine(m.request) << '\n';
    });
    add("canvas F[.C]", 1, "prints the retained drawing of a form, paint box or image, one operation a line",
        [](const Call& c) {
            // execute settles the host after each command, so repaints caused by an earlier line
            // have already been drawn when this one reads the canvas.
            Control& target = c.target(0, true);
            if (auto* f = as<Form>(target))
                c.out() << dumpCanvas(f->canvas());
            else if (auto* box = as<PaintBox>(target))
                c.out() << dumpCanvas(box->canvas());
            else if (auto* image = as<Image>(target))
                c.out() << dumpCanvas(image->sharedPicture()->canvas());
            else
                throw CommandError("'" + c.args()[0] + "' has no canvas");
        });
    add("ini SECTION KEY", 2, "prints a key of the settings file; an empty line when missing", [](const Call& c) {
        const std::string path = AppSettings.SettingsFile;
        // The key is the rest of the line and may contain blanks; the section is a single word.
        const std::string key = c.textAfter(1);
        // Opens the file anew on each call, so no reader is kept between commands. Without a
        // settings path no file is opened and the line printed is empty, the same as for a missing
        // key.
        c.out() << (path.empty() ? std::string() : oneLine(IniFile(path).readString(c.args()[0], key, ""))) << '\n';
    });
}

}  // namespace drive
