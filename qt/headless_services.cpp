/*
 * Drives Qt's event queue by hand and passes form changes and text measuring on to the binding.
 */
#include "qt/headless_services.h"

#include <QCoreApplication>

#include "qt/binding.h"
#include "qt/replay.h"

namespace qtbind {

HeadlessServices::HeadlessServices(Binding& binding) : binding_(binding) {}

void HeadlessServices::processEvents() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    // Flushed last, so that forms invalidated by the events above are repainted in the same call.
    binding_.flushRepaints();
}

void HeadlessServices::formInvalidated(platform::Form& form) { binding_.invalidate(form); }

void HeadlessServices::formVisibilityChanged(platform::Form& form) { binding_.formVisibilityChanged(form); }

platform::TextExtent HeadlessServices::textExtent(const platform::Font& font, const std::string& text) {
    return qtbind::textExtent(font, text);
}

void HeadlessServices::settle() {
    // A paint may queue another; a few rounds reach the quiet state.
    for (int round = 0; round < 10; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        // Qt's processEvents leaves deleteLater objects alone, so they are removed explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Ten rounds bound the loop if repaints keep causing new ones.
        if (!binding_.repaintsPending()) break;
        binding_.flushRepaints();
    }
}

}  // namespace qtbind
