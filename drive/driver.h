#pragma once
// The headless driver: plays user actions on the program's forms, read one
// command a line (see docs/driver.md). It holds no window system: letting
// events run comes from a DriveHost, and the host may add commands of its
// own (the Qt binding adds `png`). `help` prints the command table.

#include <cstddef>
#include <functional>
#include <istream>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {
class Control;
class Form;
class ScriptedServices;
}  // namespace platform

namespace drive {

/// A command line that cannot run: printed as one `error:` line, and the driver goes on.
struct CommandError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What the window system adds to the driver.
class DriveHost {
public:
    virtual ~DriveHost() = default;
    /// The program's forms were created (a binding builds their windows).
    virtual void started() {}
    /// Lets pending repaints and events run until nothing is left.
    virtual void settle() = 0;
};

struct Command;

/// One command line as its handler sees it.
class Call {
public:
    /// The words after the command.
    const std::vector<std::string>& args() const { return args_; }
    /// The rest of the line after the first `n` words, blanks inside kept.
    std::string textAfter(std::size_t n) const;
    /// Word `i` as a whole number.
    int number(std::size_t i) const;
    /// The form named by word `i`.
    platform::Form& form(std::size_t i) const;
    /// The control `F.C` named by word `i`, or the form `F` when `formAllowed`.
    platform::Control& target(std::size_t i, bool formAllowed = false) const;
    /// The same for a control the user acts on: a disabled control (or one
    /// on a disabled parent) takes no action, so the command is refused.
    platform::Control& usableTarget(std::size_t i, bool formAllowed = false) const;
    /// Throws "usage: " and the command's usage.
    [[noreturn]] void usageError() const;
    std::ostream& out() const { return out_; }

private:
    friend class Driver;
    Call(const Command& command, const std::string& rest, std::ostream& out, bool started);

    const Command& command_;
    const std::string& rest_;
    std::vector<std::string> args_;
    std::ostream& out_;
    bool started_;
};

struct Command {
    std::string name;
    /// The command with its arguments, as docs/driver.md shows it: `type F.C TEXT`.
    std::string usage;
    /// What it does, one line for `help`.
    std::string description;
    /// Fewer words after the command are a usage error.
    std::size_t minArgs = 0;
    std::function<void(const Call&)> run;
};

class Driver {
public:
    struct Options {
        /// Stands for the program's folder (ini.ini, kvlhlp); empty: the executable's.
        std::string programDir;
        /// Error lines leave the exit code at 0, for scripts that probe errors on purpose.
        bool lenient = false;
    };

    Driver(platform::ScriptedServices& services, DriveHost& host, Options options);

    /// Adds a command after the driver's own (or replaces one of that name).
    void addCommand(Command command);
    const std::vector<Command>& commands() const { return commands_; }

    /// Runs commands until `quit`, the end of the input or the end of the
    /// program. 0, or 1 when an `error:` line was printed (unless lenient).
    int run(std::istream& in, std::ostream& out);
    /// Runs one command line; false once the session is over.
    bool execute(const std::string& line, std::ostream& out);
    bool errorsPrinted() const { return errorsPrinted_; }

private:
    void addOwnCommands();
    void printHelp(std::ostream& out) const;
    void error(std::ostream& out, const std::string& what);
    void reportAfterCommand(std::ostream& out);

    platform::ScriptedServices& services_;
    DriveHost& host_;
    Options options_;
    std::vector<Command> commands_;
    bool started_ = false;
    bool ended_ = false;
    bool quitting_ = false;
    bool errorsPrinted_ = false;
    std::size_t unansweredSeen_ = 0;
    std::size_t exceptionsSeen_ = 0;
};

}  // namespace drive
