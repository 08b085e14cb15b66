/*
 * Builds flat lists of configuration keys from key tables and field groups, and reports the ones a
 * section lacks. Lists from rowKeys and fieldKeys can be joined with append and handed to
 * tellMissingKeys.
 */
#include "construction/section_keys.h"

#include "frame/config_keys.h"

namespace construction {

std::vector<std::string> rowKeys(std::span<const frame::KeyRow> rows) {
    std::vector<std::string> keys;
    for (const frame::KeyRow& row : rows) keys.emplace_back(row.key);
    return keys;
}

// For a set other than Shared a field counts only while its applies() returns true, so the list
// depends on the state at the call.
std::vector<std::string> fieldKeys(const frame::Fields& fields, std::optional<frame::FieldSet> set, bool config) {
    std::vector<std::string> keys;
    for (std::size_t g = 0; g < fields.groupCount(); ++g) {
        for (const frame::Field& f : fields.group(g).fields) {
            // The fields `frame::readFields` takes for the set.
            const bool inSet = !set || (*set == frame::FieldSet::Shared ? !f.applies : f.applies && f.applies());
            // Without a configKey the plain key stands in; a null key is skipped.
            const char* key = config && f.configKey ? f.configKey : f.key;
            if (inSet && key) keys.emplace_back(key);
        }
    }
    return keys;
}

void append(std::vector<std::string>& keys, const std::vector<std::string>& more) {
    keys.insert(keys.end(), more.begin(), more.end());
}

void tellMissingKeys(const platform::IniFile& ini, const std::string& section, const std::vector<std::string>& keys) {
    frame::tellIncompleteConfig(ini.fileName(), frame::missingConfigKeys(ini, section, keys));
}

}  // namespace construction
