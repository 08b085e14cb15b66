#pragma once
// The headless driver: runs the program without a display and plays user
// actions read one command a line (see docs/driver.md).

#include <istream>
#include <ostream>
#include <string>

namespace qtbind {

class Binding;
class HeadlessServices;

class Driver {
public:
    struct Options {
        /// Stands for the program's folder (ini.ini, kvlhlp); empty: the executable's.
        std::string programDir;
    };

    Driver(HeadlessServices& services, Binding& binding, Options options);

    /// Runs commands until `quit`, the end of the input or the end of the program.
    int run(std::istream& in, std::ostream& out);
    /// Runs one command line; false once the session is over.
    bool execute(const std::string& line, std::ostream& out);

private:
    void reportDialogs(std::ostream& out);

    HeadlessServices& services_;
    Binding& binding_;
    Options options_;
    bool started_ = false;
    bool ended_ = false;
    std::size_t unansweredSeen_ = 0;
};

}  // namespace qtbind
