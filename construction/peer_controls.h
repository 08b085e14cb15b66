#pragma once
// The controls of another module's window, found by the application's form
// table and the control's name, for the hand-overs that read or write a
// window this folder may not include.

#include "platform/form.h"

namespace construction {

/// The control `control` of the form named `form`, when both exist and it is a T.
template <class T>
T* peerControl(const char* form, const char* control) {
    platform::Form* f = platform::application().findForm(form);
    return f ? dynamic_cast<T*>(f->findControl(control)) : nullptr;
}

}  // namespace construction
