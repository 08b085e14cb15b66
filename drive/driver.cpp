/*
 * Turns lines of text into user actions and prints the results. run feeds each line to execute,
 * which finds the command by its first word, wraps the rest in a Call and runs the handler.
 * Handlers use the Call to turn words into numbers, forms and controls, and each of these lookups
 * throws when it fails; execute prints that as an error line and the session goes on. After every
 * command, failed or not, the host settles first and only then are new handler exceptions and
 * unanswered dialogs reported.
 */
#include "drive/driver.h"

#include <algorithm>

#include "drive/line_words.h"
#include "platform/form.h"
#include "platform/scripted_services.h"

namespace drive {

using namespace platform;

// ---------------------------------------------------------------- Call

Call::Call(const Command& command, const std::string& rest, std::ostream& out, bool started)
    : command_(command), rest_(rest), args_(words(rest)), out_(out), started_(started) {}

// Strips one word at a time from the raw line, so blanks further on stay as written: for "F.C a
// b" and n = 1 the result is "a  b" with both blanks. Past the last word it is empty.
std::string Call::textAfter(std::size_t n) const {
    std::string text = rest_;
    for (std::size_t i = 0; i < n; ++i) text = firstWord(text).second;
    return text;
}

// at throws for a missing word, which execute prints as an error; minArgs keeps that from
// happening for required words.
int Call::number(std::size_t i) const { return toInt(args_.at(i)); }

Form& Call::form(std::size_t i) const {
    if (!started_) throw CommandError("the program is not started (start first)");
    const std::string& name = args_.at(i);
    Form* form = application().findForm(name);
    if (!form) throw CommandError("no form '" + name + "'");
    return *form;
}

Control& Call::target(std::size_t i, bool formAllowed) const {
    const std::string& target = args_.at(i);
    // The first dot separates form and control, so "A.B.C" looks for "B.C" in form A.
    const auto dot = target.find('.');
    if (dot == std::string::npos) {
        if (formAllowed) return form(i);
        throw CommandError("expected FORM.CONTROL, got '" + target + "'");
    }
    if (!started_) throw CommandError("the program is not started (start first)");
    Form* form = application().findForm(target.substr(0, dot));
    if (!form) throw CommandError("no form '" + target.substr(0, dot) + "'");
    Control* c = form->findControl(target.substr(dot + 1));
    if (!c) throw CommandError("no control '" + target + "'");
    return *c;
}

Control& Call::usableTarget(std::size_t i, bool formAllowed) const {
    Control& c = target(i, formAllowed);
    // A control is out of use when anything that contains it is disabled, so the whole chain of
    // parents is walked, beginning with the control itself.
    for (const Control* p = &c; p; p = p->parent())
        if (!p->enabled()) throw CommandError("'" + args_.at(i) + "' is disabled");
    return c;
}

void Call::usageError() const { throw CommandError("usage: " + command_.usage); }

// ---------------------------------------------------------------- Driver

Driver::Driver(ScriptedServices& services, DriveHost& host, Options options)
    : services_(services),
      host_(host),
      options_(std::move(options)),
      unansweredSeen_(services.unansweredDialogs().size()),
      exceptionsSeen_(application().handlerExceptions().size()) {
    // Runs in the constructor, so the driver's own commands are in the table before a host can add
    // or replace any.
    addOwnCommands();
}

void Driver::addCommand(Command command) {
    const auto same = std::find_if(commands_.begin(), commands_.end(),
                                   [&](const Command& c) { return c.name == command.name; });
    // A replacement keeps its place in the table, and so in help.
    if (same != commands_.end())
        *same = std::move(command);
    else
        commands_.push_back(std::move(command));
}

int Driver::run(std::istream& in, std::ostream& out) {
    for (std::string line; std::getline(in, line);) {
        if (!execute(line, out)) break;
    }
    out.flush();
    // An error does not stop the run; it only shows in the exit code at the end.
    return errorsPrinted_ && !options_.lenient ? 1 : 0;
}

void Driver::printHelp(std::ostream& out) const {
    std::size_t width = 0;
    for (const Command& c : commands_) width = std::max(width, c.usage.size());
    // Pads to the widest usage plus two: if that is 20 long, a usage of 4 gets 18 blanks.
    for (const Command& c : commands_) out << c.usage << std::string(width - c.usage.size() + 2, ' ') << c.description << '\n';
}

void Driver::error(std::ostream& out, const std::string& what) {
    out << "error: " << what << '\n';
    errorsPrinted_ = true;
}

// Prints only what was added since the last report. The counters start at the sizes the lists had
// when the driver was built, so older entries are not shown.
void Driver::reportAfterCommand(std::ostream& out) {
    const auto& exceptions = application().handlerExceptions();
    // A list shorter than the count has been emptied in between, so reading starts again at its
    // beginning.
    if (exceptionsSeen_ > exceptions.size()) exceptionsSeen_ = 0;
    for (; exceptionsSeen_ < exceptions.size(); ++exceptionsSeen_)
        error(out, "exception in handler: " + oneLine(exceptions[exceptionsSeen_]));
    const auto& unanswered = services_.unansweredDialogs();
    // Written directly and not through error, so an unanswered dialog leaves the exit code alone.
    for (; unansweredSeen_ < unanswered.size(); ++unansweredSeen_)
        out << "dialog: unanswered " << oneLine(unanswered[unansweredSeen_]) << '\n';
}

bool Driver::execute(const std::string& rawLine, std::ostream& out) {
    const std::string line = trim(rawLine);
    if (line.empty() || line[0] == '#') return true;
    const auto [name, rest] = firstWord(line);
    const auto command = std::find_if(commands_.begin(), commands_.end(), [&](const Command& c) { return c.name == name; });
    try {
        if (command == commands_.end()) throw CommandError("unknown command '" + name + "'");
        // The Call keeps references to the command and to rest, so both must outlive it; a handler
        // must not store it.
        const Call call(*command, rest, out, started_);
        if (call.args().size() < command->minArgs) call.usageError();
        command->run(call);
    } catch (const std::exception& e) {
        error(out, e.what());
    }
    // Comes before the report, so that exceptions raised while pending events run are printed
    // under the command that caused them.
    host_.settle();
    reportAfterCommand(out);
    bool goOn = !quitting_;
    // ended_ makes sure that "ended" is printed once.
    if (started_ && application().terminated() && !ended_) {
        ended_ = true;
        out << "ended\n";
        goOn = false;
    }
    // Flushed after each command, so a program that reads through a pipe gets the answer before it
    // sends the next line.
    out.flush();
    return goOn;
}

}  // namespace drive
