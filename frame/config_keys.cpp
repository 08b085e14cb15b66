#include "frame/config_keys.h"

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

}  // namespace frame
