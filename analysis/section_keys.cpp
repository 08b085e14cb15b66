/*
 * Collects the keys a reader asks for in vain and turns them into one message in two languages, so
 * the message names only keys that went through `has` before `tellWhenIncomplete` ran.
 */
#include "analysis/section_keys.h"

#include <algorithm>

#include "frame/window_frame.h"

namespace analysis {

bool SectionKeys::has(const std::string& key) {
    if (ini_.valueExists(section_, key)) return true;
    if (std::find(missing_.begin(), missing_.end(), key) == missing_.end()) missing_.push_back(key);
    return false;
}

std::string incompleteFileText(const std::vector<std::string>& missing, bool english) {
    std::string keys;
    // The separator goes in front of each key after the first: "fs" and "Qts" give "fs, Qts".
    for (const std::string& k : missing) keys += (keys.empty() ? "" : ", ") + k;
    return english ? "The file is incomplete: " + keys + " not found; these values stayed unchanged."
                   : "Die Datei ist unvollständig: " + keys + " nicht gefunden; diese Werte blieben unverändert.";
}

void SectionKeys::tellWhenIncomplete() const {
    if (missing_.empty()) return;
    frame::tell(incompleteFileText(missing_, true), incompleteFileText(missing_, false));
}

}  // namespace analysis
