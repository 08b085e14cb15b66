#pragma once
// The font configuration read on a thread of its own while the application
// starts: reading its configuration files is the larger part of what the
// first text of a program costs.

#include <pthread.h>

namespace qtbind {

class FontConfigWarmUp {
public:
    /// Starts reading on another processor than this thread's, where the
    /// font configuration library is loaded and the program may use more
    /// than one processor; else it does nothing.
    FontConfigWarmUp();
    ~FontConfigWarmUp() { wait(); }
    FontConfigWarmUp(const FontConfigWarmUp&) = delete;
    FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

    /// Waits until the configuration is read: call it before the first text
    /// is measured, or the library would read it a second time meanwhile.
    void wait();

private:
    pthread_t thread_{};
    bool running_ = false;
};

}  // namespace qtbind
