#pragma once
// The main block: creates every window of the program, the main window
// first, as a start of the program does.

#include <string>

namespace shell {

struct StartOptions {
    /// Stands for the program's folder (where ini.ini and kvlhlp are looked for);
    /// empty: the folder of the running executable.
    std::string programDir;
};

/// Creates the main window (which shows itself) and then every other window,
/// hidden: CreateMainWindow and CreateOtherWindows in one go. The forms live
/// in platform::application().
void CreateForms(const StartOptions& options);

/// The first half of CreateForms: finds the settings, reads the language and
/// creates the main window, which shows itself. The program paints it before
/// it makes the other windows.
void CreateMainWindow(const StartOptions& options);
/// The second half: every module window, hidden, in a fixed order, then the
/// options, about and assistant windows (the about window may show itself).
void CreateOtherWindows();

/// Creates every module window `copies` more times, hidden and under their
/// usual names but without their global variables: the benchmarks' stand-in
/// for the program at its full size.
void CreateModuleWindowCopies(int copies);

}  // namespace shell
