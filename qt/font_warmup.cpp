#include "qt/font_warmup.h"

#include <dlfcn.h>
#include <sched.h>

namespace qtbind {

namespace {

using FontConfigInit = int (*)();

void* readFontConfiguration(void* init) {
    reinterpret_cast<FontConfigInit>(init)();
    return nullptr;
}

}  // namespace

FontConfigWarmUp::FontConfigWarmUp() {
    // Looked up in what the program has loaded (Qt's text support links the
    // library): no library of its own, and nothing to do without it.
    void* init = dlsym(RTLD_DEFAULT, "FcInit");
    if (!init) return;
    // A new thread tends to start on its parent's processor and wait for
    // it; the start of the application is all on this one.
    cpu_set_t others;
    if (sched_getaffinity(0, sizeof others, &others) != 0) return;
    const int here = sched_getcpu();
    if (here >= 0 && here < CPU_SETSIZE) CPU_CLR(here, &others);
    if (CPU_COUNT(&others) == 0) return;
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0) return;
    pthread_attr_setaffinity_np(&attributes, sizeof others, &others);
    running_ = pthread_create(&thread_, &attributes, readFontConfiguration, init) == 0;
    pthread_attr_destroy(&attributes);
}

void FontConfigWarmUp::wait() {
    if (!running_) return;
    pthread_join(thread_, nullptr);
    running_ = false;
}

}  // namespace qtbind
