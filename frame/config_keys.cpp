/*
 * Checks values read from an ini file and tells the user which keys were absent or had to be
 * replaced. The range check returns a usable text in every case and appends the key to a list the
 * caller owns. One list can therefore gather the keys of many reads and be reported in a single
 * message afterwards. Both reports stay silent when their list is empty.
 */
#include "frame/config_keys.h"

#include <cmath>

#include "core/number_text.h"
#include "frame/start_texts.h"
#include "frame/window_frame.h"

namespace frame {

std::vector<std::string> missingConfigKeys(const platform::IniFile& ini, const std::string& section,
                                           const std::vector<std::string>& keys) {
    std::vector<std::string> missing;
    for (const std::string& key : keys)
        if (!ini.valueExists(section, key)) missing.push_back(key);
    return missing;
}

void tellIncompleteConfig(const std::string& fileName, const std::vector<std::string>& missing) {
    if (missing.empty()) return;
    std::string list;
    for (const std::string& key : missing) list += (list.empty() ? "" : ", ") + key;
    tell("The file " + fileName + " is incomplete; these values took their defaults: " + list,
         "Die Datei " + fileName + " ist unvollständig; diese Werte erhielten ihre Vorgaben: " + list);
}

std::string rangedConfigNumber(const platform::IniFile& ini, const std::string& section, const std::string& key,
                               const Range& valid, const std::string& def, std::vector<std::string>& replaced) {
    const std::string text = ini.readString(section, key, "");
    if (IsNumberText(text)) {
        const double v = ParseNumber(text);
        // A valid number keeps the file's own text instead of being formatted anew from the parsed
        // value.
        if (valid.contains(v)) return shownFileNumber(text);
        replaced.push_back(key);
        // A bound can stand in just when it is finite and itself allowed; otherwise the default is
        // used. For a range above 0 up to and including 100, 250 becomes 100, while -5 takes the
        // default.
        if (std::isfinite(valid.hi) && valid.hiIncluded && v > valid.hi)
            return shownFileNumber(platform::formatFloatGeneral(valid.hi, '.'));
        if (std::isfinite(valid.lo) && valid.loIncluded && v < valid.lo)
            return shownFileNumber(platform::formatFloatGeneral(valid.lo, '.'));
        return shownFileNumber(def);
    }
    // Text that is not a number has no nearest bound, so it takes the default.
    replaced.push_back(key);
    return shownFileNumber(def);
}

std::string rangedConfigNumber(const platform::IniFile& ini, const std::string& section, const std::string& key,
                               const Fields& fields, const platform::Edit& edit, std::vector<std::string>& replaced) {
    // The field is found by the identity of its edit control, which supplies range and default. An
    // edit belonging to no field gets the file's text unchecked, and its key is not reported.
    for (const Field* f : fields.fields())
        if (*f->edit == &edit) return rangedConfigNumber(ini, section, key, f->valid, f->defaultText, replaced);
    return shownFileNumber(ini.readString(section, key, ""));
}

void tellReplacedConfigValues(const std::string& fileName, const std::vector<std::string>& replaced) {
    if (replaced.empty()) return;
    std::string list;
    for (const std::string& key : replaced) list += (list.empty() ? "" : ", ") + key;
    tell("The file " + fileName + " held values missing or out of range; these took their defaults or the nearest "
         "allowed value: " + list,
         "Die Datei " + fileName + " enthielt fehlende oder ungültige Werte; diese erhielten ihre Vorgaben oder den "
         "nächsten erlaubten Wert: " + list);
}

}  // namespace frame
