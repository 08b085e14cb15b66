/*
 * Plays a script of user actions against the program's forms, one line at a time, and writes
 * results, errors and unanswered dialogs to the output stream. execute splits a line into a
 * command and its arguments, finds the handler in a table and runs it; the handlers look up forms
 * and controls by name and call their user-action methods. After each command the services settle,
 * and only then are new unanswered dialogs and the end of the program reported. `start` has to
 * come before any command that names a form, while answers to dialogs are queued ahead of the
 * command that opens them.
 */
#include "qt/driver.h"

#include <QString>
#include <charconv>
#include <cstdio>
#include <functional>
#include <map>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "core/shared_records.h"
#include "platform/form.h"
#include "platform/ini_file.h"
#include "qt/binding.h"
#include "qt/headless_services.h"
#include "shell/program.h"

namespace qtbind {

using namespace platform;

/// The settings file the program uses (empty before the main window located it).
std::string settingsFilePath() { return AppSettings.SettingsFile; }

namespace {

// A mistake in the script, such as a bad name, a bad number or a missing argument. execute prints
// it as an "error:" line and the session goes on.
struct CommandError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

/// The first word and the rest of the line after it (spaces kept inside).
std::pair<std::string, std::string> firstWord(const std::string& s) {
    // Called twice to peel off two words: "type Main.Name  a  b" gives "type" and "Main.Name  a
    // b", and a second call on that rest gives "Main.Name" and "a  b". Both parts are empty for a
    // blank string, and the rest is empty when there is just one word.
    const auto start = s.find_first_not_of(" \t");
    if (start == std::string::npos) return {};
    const auto end = s.find_first_of(" \t", start);
    if (end == std::string::npos) return {s.substr(start), {}};
    const auto rest = s.find_first_not_of(" \t", end);
    return {s.substr(start, end - start), rest == std::string::npos ? std::string() : s.substr(rest)};
}

// Splits at any run of whitespace, so the spacing is lost. Handlers that need text as typed take
// it from firstWord instead.
std::vector<std::string> words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

int toInt(const std::string& s) {
    int v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole word has to be used up, so "12x" is refused as well as an empty word or a value
    // too large for int. A leading minus is accepted, a leading plus is not.
    if (ec != std::errc() || end != s.data() + s.size()) throw CommandError("not a number: '" + s + "'");
    return v;
}

// Accepts the same words as toInt but without throwing, for arguments where a number is optional.
bool isInt(const std::string& s) {
    int v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && end == s.data() + s.size() && !s.empty();
}

/// One line of output: line breaks shown as "\n".
std::string oneLine(const std::string& s) {
    // Carriage returns are dropped, so "a\r\nb" prints as a, backslash, n, b. This keeps each
    // value on one output line, which a reader of the output can rely on.
    std::string out;
    for (char c : s) {
        if (c == '\n')
            out += "\\n";
        else if (c != '\r')
            out += c;
    }
    return out;
}

// The reverse of oneLine for typed text: a backslash followed by 'n' becomes a line break, and any
// other backslash stays as it is.
std::string unescapeLines(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += s[i];
        }
    }
    return out;
}

// The separator goes before every item but the first, so an empty list gives an empty string. A
// '|' inside an item is not escaped.
std::string join(const std::vector<std::string>& items) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) out += (i ? "|" : "") + items[i];
    return out;
}

std::string hexColor(Color c) {
    // System colours have to become plain RGB before the channels are read. The buffer holds
    // exactly '#', six digits and the terminator; red 255, green 0, blue 128 prints as "#FF0080".
    c = resolveColor(c);
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X", redOf(c), greenOf(c), blueOf(c));
    return buffer;
}

// Null when the control is of another type, which lets the handlers try one type after another. It
// also matches classes derived from T.
template <class T>
T* as(Control& c) {
    return dynamic_cast<T*>(&c);
}

Form& findForm(const std::string& name, bool started) {
    // Checked before the lookup, so that a script lacking `start` is told so rather than that the
    // form does not exist.
    if (!started) throw CommandError("the program is not started (start first)");
    Form* form = application().findForm(name);
    if (!form) throw CommandError("no form '" + name + "'");
    return *form;
}

/// "F.C" names a control, "F" the form itself when `formAllowed`.
Control& findTarget(const std::string& target, bool started, bool formAllowed = false) {
    // Splits at the first dot: everything after it, further dots included, is the control's name.
    // Without a dot the target is a form, accepted only where the command also makes sense for
    // one.
    const auto dot = target.find('.');
    if (dot == std::string::npos) {
        if (formAllowed) return findForm(target, started);
        throw CommandError("expected FORM.CONTROL, got '" + target + "'");
    }
    Form& form = findForm(target.substr(0, dot), started);
    Control* c = form.findControl(target.substr(dot + 1));
    if (!c) throw CommandError("no control '" + target + "'");
    return *c;
}

// Properties common to all controls are answered first, then those that depend on the type. An
// unknown property name gets its own error; a known one that this control lacks falls through to
// the throw at the end.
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
        // Controls without editable text answer with their caption, so "text" works on every
        // control.
        return oneLine(c.caption());
    }
    if (prop == "checked") {
        if (auto* b = as<CheckBox>(c)) return b->checked() ? "1" : "0";
        if (auto* r = as<RadioButton>(c)) return r->checked() ? "1" : "0";
        if (auto* m = as<MenuItem>(c)) return m->checked() ? "1" : "0";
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
    } else {
        throw CommandError("unknown property '" + prop + "'");
    }
    throw CommandError("'" + c.name() + "' has no " + prop);
}

}  // namespace

Driver::Driver(HeadlessServices& services, Binding& binding, Options options)
    : services_(services), binding_(binding), options_(std::move(options)) {}

// The result is 0 even when commands failed, so a script's errors show only in the output. A last
// line without a line break is still run.
int Driver::run(std::istream& in, std::ostream& out) {
    for (std::string line; std::getline(in, line);) {
        if (!execute(line, out)) break;
    }
    out.flush();
    return 0;
}

void Driver::reportDialogs(std::ostream& out) {
    const auto& unanswered = services_.unansweredDialogs();
    // unansweredSeen_ counts the entries already printed and stays between commands, so each
    // dialog is reported once: with two seen and three in the list, only the third is written.
    for (; unansweredSeen_ < unanswered.size(); ++unansweredSeen_)
        out << "dialog: unanswered " << oneLine(unanswered[unansweredSeen_]) << '\n';
}

// Blank lines and lines starting with '#' return at once, without settling the services or writing
// anything.
bool Driver::execute(const std::string& rawLine, std::ostream& out) {
    const std::string line = trim(rawLine);
    if (line.empty() || line[0] == '#') return true;
    const auto split = firstWord(line);
    const std::string& command = split.first;
    const std::string& rest = split.second;
    const std::vector<std::string> args = words(rest);
    // Extra arguments are not an error; only too few are, and the message then shows the usage
    // text.
    auto need = [&](std::size_t n, const char* usage) {
        if (args.size() < n) throw CommandError(std::string("usage: ") + usage);
    };
    const bool started = started_;
    bool goOn = true;

    using Handler = std::function<void()>;
    // The table is built anew for each line because its handlers capture this call's arguments,
    // output stream and goOn by reference. None of them may be kept beyond the call. `quit` merely
    // clears goOn, so the settling and reporting below still happen for it.
    const std::map<std::string, Handler> commands{
        {"start",
         [&] {
             if (started_) throw CommandError("already started");
             // Set before the forms are made, so a later `start` is refused whatever happens while
             // making them. attachAll follows because it gives windows to the forms that exist
             // when it is called.
             started_ = true;
             userAction([&] { shell::CreateForms({options_.programDir}); });
             binding_.attachAll();
         }},
        {"quit", [&] { goOn = false; }},
        {"show",
         [&] {
             need(1, "show FORM");
             Form& f = findForm(args[0], started);
             userAction([&] { f.show(); });
         }},
        {"hide",
         [&] {
             need(1, "hide FORM");
             Form& f = findForm(args[0], started);
             userAction([&] { f.hide(); });
         }},
        {"activate",
         [&] {
             need(1, "activate FORM");
             findForm(args[0], started).userActivate();
         }},
        {"close",
         [&] {
             need(1, "close FORM");
             findForm(args[0], started).userClose();
         }},
        {"type",
         [&] {
             need(1, "type FORM.CONTROL TEXT");
             Control& c = findTarget(args[0], started);
             // Taken from the rest of the line rather than from args, so spaces inside the text
             // survive. With no text given, the control receives an empty string.
             const std::string text = firstWord(rest).second;
             // Only a memo has its "\n" sequences turned into line breaks; edits and combo boxes
             // get the characters as written.
             if (auto* e = as<Edit>(c))
                 e->userSetText(text);
             else if (auto* m = as<Memo>(c))
                 m->userSetText(unescapeLines(text));
             else if (auto* b = as<ComboBox>(c))
                 b->userSetText(text);
             else
                 throw CommandError("cannot type into '" + args[0] + "'");
         }},
        {"click",
         [&] {
             need(1, "click FORM.CONTROL");
             // The final true lets a bare form name stand as the target, so a form itself can be
             // clicked.
             findTarget(args[0], started, true).userClick();
         }},
        {"dblclick",
         [&] {
             need(1, "dblclick FORM.CONTROL");
             findTarget(args[0], started, true).userDblClick();
         }},
        {"choose",
         [&] {
             need(2, "choose FORM.CONTROL N");
             Control& c = findTarget(args[0], started);
             const int n = toInt(args[1]);
             // Items count from 0, so with three items 0 to 2 pass and 3 is refused. The negative
             // test comes first because the cast would turn -1 into a huge number.
             auto check = [&](std::size_t count) {
                 if (n < 0 || std::size_t(n) >= count) throw CommandError("no item " + args[1] + " in '" + args[0] + "'");
             };
             if (auto* b = as<ComboBox>(c)) {
                 check(b->items().size());
                 b->userChoose(n);
             } else if (auto* l = as<ListBox>(c)) {
                 check(l->items().size());
                 l->userChoose(n);
             } else if (auto* g = as<RadioGroup>(c)) {
                 check(g->items().size());
                 g->userChoose(n);
             } else if (auto* p = as<PageControl>(c)) {
                 check(std::size_t(p->pageCount()));
                 p->userSelectPage(n);
             } else {
                 throw CommandError("cannot choose in '" + args[0] + "'");
             }
         }},
        {"check",
         [&] {
             need(2, "check FORM.CONTROL 0|1");
             Control& c = findTarget(args[0], started);
             if (args[1] != "0" && args[1] != "1") throw CommandError("usage: check FORM.CONTROL 0|1");
             const bool want = args[1] == "1";
             bool now = false;
             if (auto* b = as<CheckBox>(c))
                 now = b->checked();
             else if (auto* r = as<RadioButton>(c))
                 now = r->checked();
             else if (auto* m = as<MenuItem>(c))
                 now = m->checked();
             else if (auto* s = as<SpeedButton>(c))
                 now = s->down();
             else
                 throw CommandError("cannot check '" + args[0] + "'");
             // Goes through a click, as a user would, and only when the state differs. Asking for
             // the state the control already has therefore runs no click handler.
             if (now != want) c.userClick();
         }},
        {"scroll",
         [&] {
             need(2, "scroll FORM.CONTROL N");
             auto* s = as<ScrollBar>(findTarget(args[0], started));
             if (!s) throw CommandError("'" + args[0] + "' is no scroll bar");
             s->userScroll(toInt(args[1]));
         }},
        {"step",
         [&] {
             need(2, "step FORM.CONTROL up|down");
             auto* u = as<UpDown>(findTarget(args[0], started));
             if (!u) throw CommandError("'" + args[0] + "' is no up-down");
             if (args[1] != "up" && args[1] != "down") throw CommandError("usage: step FORM.CONTROL up|down");
             u->userStep(args[1] == "up" ? UpDownButton::Up : UpDownButton::Down);
         }},
        {"mouse",
         [&] {
             need(3, "mouse FORM[.CONTROL] X Y [left]");
             Control& c = findTarget(args[0], started, true);
             ShiftState shift;
             // Only the word "left" as fourth argument marks the button as held; anything else
             // there is ignored.
             shift.left = args.size() > 3 && args[3] == "left";
             c.userMouseMove(shift, toInt(args[1]), toInt(args[2]));
         }},
        {"tick",
         [&] {
             need(1, "tick FORM.CONTROL");
             auto* t = as<Timer>(findTarget(args[0], started));
             if (!t) throw CommandError("'" + args[0] + "' is no timer");
             // Fires the timer directly, so a script does not have to wait for its interval.
             t->tick();
         }},
        {"answer",
         [&] {
             need(1, "answer yes|no|cancel|ok");
             static const std::map<std::string, MsgResult> replies{
                 {"yes", MsgResult::Yes}, {"no", MsgResult::No}, {"cancel", MsgResult::Cancel}, {"ok", MsgResult::Ok}};
             const auto it = replies.find(args[0]);
             if (it == replies.end()) throw CommandError("usage: answer yes|no|cancel|ok");
             // A command runs to its end before the next line is read, so an answer has to be
             // queued before the command that opens the dialog.
             services_.queueAnswer(it->second);
         }},
        {"answer-file",
         [&] {
             // Without arguments the file dialog is cancelled rather than given an empty path.
             if (args.empty()) {
                 services_.queueFileCancel();
                 return;
             }
             // A last word that is a number is the filter index.
             std::string path = rest;
             int index = 0;
             // The number counts as an index only if another word precedes it. "answer-file my
             // list.txt 2" gives the path "my list.txt" and index 2, whereas "answer-file 2024"
             // gives the path "2024" and index 0.
             if (args.size() > 1 && isInt(args.back())) {
                 index = toInt(args.back());
                 path = trim(path.substr(0, path.find_last_of(" \t")));
             }
             services_.queueFile(path, index);
         }},
        {"answer-input", [&] { services_.queueInput(rest); }},
        {"get",
         [&] {
             need(2, "get FORM[.CONTROL] PROP");
             Control& c = findTarget(args[0], started, true);
             // Refused here because getProperty would otherwise answer for a form too, for example
             // with its colour.
             if (c.kind() == ControlKind::Form && args[1] != "caption" && args[1] != "visible")
                 throw CommandError("a form has caption and visible");
             out << getProperty(c, args[1]) << '\n';
         }},
        {"messages",
         [&] {
             for (const std::string& text : services_.takeMessageTexts()) out << oneLine(text) << '\n';
         }},
        {"ini",
         [&] {
             need(2, "ini SECTION KEY");
             const std::string path = settingsFilePath();
             // The key is the rest of the line and may contain spaces, while the section is a
             // single word. An empty line is printed both for a missing key and while no settings
             // file is known yet.
             const std::string key = firstWord(rest).second;
             out << (path.empty() ? std::string() : oneLine(IniFile(path).readString(args[0], key, ""))) << '\n';
         }},
        {"png",
         [&] {
             need(2, "png FORM PATH");
             Form& f = findForm(args[0], started);
             // The path runs to the end of the line, so it may contain spaces.
             const std::string path = firstWord(rest).second;
             if (!binding_.saveFormPng(f, QString::fromStdString(path))) throw CommandError("cannot write '" + path + "'");
         }},
    };

    const auto it = commands.find(command);
    try {
        // Thrown inside the try, so an unknown command is reported like any other error.
        // Exceptions from the program's own handlers also end up as an "error:" line if they
        // derive from std::exception, and the session continues.
        if (it == commands.end()) throw CommandError("unknown command '" + command + "'");
        it->second();
    } catch (const CommandError& e) {
        out << "error: " << e.what() << '\n';
    } catch (const std::exception& e) {
        out << "error: " << e.what() << '\n';
    }
    // Runs after failed commands too, and before the report, so that dialogs raised while settling
    // are listed under the command that caused them.
    services_.settle();
    reportDialogs(out);
    // ended_ makes sure "ended" is written once, even if execute is called again afterwards. The
    // session stops here without a `quit`.
    if (started_ && application().terminated() && !ended_) {
        ended_ = true;
        out << "ended\n";
        goOn = false;
    }
    // Flushed after each command, so a process driving this one through a pipe sees the reply
    // before it sends the next line.
    out.flush();
    return goOn;
}

}  // namespace qtbind
