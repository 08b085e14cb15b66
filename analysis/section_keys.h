#pragma once
// Reading a configuration section that may be incomplete (a file cut off,
// a key cut in half, a section of only `key=1`): the reader asks for each
// key before it sets the control, a missing key leaves its control as it
// was, and the user is told which values the file did not hold.

#include <string>
#include <utility>
#include <vector>

#include "platform/ini_file.h"

namespace analysis {

class SectionKeys {
public:
    SectionKeys(const platform::IniFile& ini, std::string section) : ini_(ini), section_(std::move(section)) {}
    /// Whether the section holds `key`; a missing key is noted once.
    bool has(const std::string& key);
    /// The keys asked for and not found, in the order asked.
    const std::vector<std::string>& missing() const { return missing_; }
    /// Tells the user, when keys were missing, that the file is incomplete and which values stayed unchanged.
    void tellWhenIncomplete() const;

private:
    const platform::IniFile& ini_;
    std::string section_;
    std::vector<std::string> missing_;
};

/// "The file is incomplete: ..., ... stayed unchanged." in the window's language.
std::string incompleteFileText(const std::vector<std::string>& missing, bool english);

}  // namespace analysis
