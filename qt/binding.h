#pragma once
// Shows the program's forms as Qt windows and runs what the event loop owes
// the model: queued repaints and timers. The services (the program's and the
// headless driver's) hand their window requests to one Binding.

#include <QImage>
#include <QObject>
#include <QString>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/form.h"

class QTimer;

namespace qtbind {

class FormWindow;

class Binding : public QObject {
public:
    struct Options {
        /// Activating a window activates its form (off in the headless driver
        /// and tests, where only the script activates forms).
        bool followWindowActivation = true;
        /// Showing a form raises and activates its window.
        bool activateShownWindows = true;
    };

    Binding();
    explicit Binding(Options options);
    ~Binding() override;

    const Options& options() const { return options_; }

    /// The window of `form`, created hidden on first use.
    FormWindow& window(platform::Form& form);
    FormWindow* findWindow(const platform::Form& form) const;
    /// Windows for every form of the application, and its timers running;
    /// called again, it attaches the forms added since.
    void attachAll();
    /// Forgets the form's window (before the form is destroyed).
    void detach(platform::Form& form);
    void detachAll();

    /// Shows or hides the form's window as the form says (built on first show).
    void formVisibilityChanged(platform::Form& form);
    /// Queues a repaint of the form; several requests make one repaint.
    void invalidate(platform::Form& form);
    /// Runs the queued repaints now.
    void flushRepaints();
    bool repaintsPending() const { return !pending_.empty(); }

    void timerChanged(platform::Timer& timer);
    void timerDestroyed(platform::Timer& timer);

    /// The window as the binding shows it.
    QImage renderForm(platform::Form& form);
    bool saveFormPng(platform::Form& form, const QString& path);
    /// The window of the active form, as the parent of dialogs (may be null).
    QWidget* dialogParent() const;

private:
    Options options_;
    std::unordered_map<const platform::Form*, std::unique_ptr<FormWindow>> windows_;
    std::unordered_set<const platform::Form*> attached_;   ///< forms whose timers attachAll has set
    std::vector<platform::Form*> pending_;
    bool flushQueued_ = false;
    std::unordered_map<const platform::Timer*, QTimer*> timers_;
    int placed_ = 0;
};

}  // namespace qtbind
