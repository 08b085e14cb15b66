/*
 * Works out where the settings file lies and remembers that choice in a small bootstrap file. A
 * read goes from the bootstrap to a folder mode, from the mode to a folder, and ends in one full
 * path. Writing the bootstrap changes only the disk; the running program sees a location once it
 * is applied to the shared AppSettings. Folders are joined to file names without a separator, so
 * each must end in '/'.
 */
#include "shell/settings_location.h"

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <unistd.h>

#include "core/folders.h"
#include "core/shared_records.h"
#include "platform/ini_file.h"

namespace fs = std::filesystem;

namespace {

std::string withSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

// An exact, case-sensitive match; an empty mode counts as "win" too.
bool isWinMode(const std::string& mode) { return mode.empty() || mode == "0" || mode == "win"; }

bool writableFolder(const std::string& folder) {
    std::error_code ec;
    return fs::is_directory(folder, ec) && ::access(folder.c_str(), W_OK) == 0;
}

}  // namespace

std::string settingsFolderFor(const std::string& dirMode, const std::string& folder) {
    if (isWinMode(dirMode)) return UserConfigFolder();
    if (dirMode == "app") return ProgramFolder();
    if (dirMode == "tmp") return TempFolder();
    return folder.empty() ? UserConfigFolder() : withSlash(folder);
}

SettingsLocation LocateSettingsFile() {
    SettingsLocation location;
    std::error_code ec;
    const std::string besideProgram = ProgramFolder() + "ini.ini";
    const std::string inConfig = UserConfigFolder() + "ini.ini";
    // A bootstrap beside the program wins over the one in the configuration folder.
    location.bootstrapFile = fs::exists(besideProgram, ec) ? besideProgram : inConfig;
    const platform::IniFile bootstrap(location.bootstrapFile);
    location.dirMode = bootstrap.readString(kBootstrapSection, "dir", "win");
    location.folder = bootstrap.readString(kBootstrapSection, "inifolder", "");
    location.fileName = bootstrap.readString(kBootstrapSection, "inifile", "korvald.ini");
    // Only a plain file name: the folder comes from the mode.
    location.fileName = fs::path(location.fileName).filename().string();
    // A value such as "sub/" has no file name part and falls back here, while "sub/my.ini" has
    // become "my.ini".
    if (location.fileName.empty()) location.fileName = "korvald.ini";
    if (isWinMode(location.dirMode)) location.dirMode = "win";
    const std::string folder = settingsFolderFor(location.dirMode, location.folder);
    // The error_code form does not throw on failure; the path is returned either way.
    fs::create_directories(folder, ec);
    location.settingsFile = folder + location.fileName;
    return location;
}

void WriteSettingsLocation(const SettingsLocation& location) {
    std::string target = ProgramFolder() + "ini.ini";
    if (!writableFolder(ProgramFolder())) {
        std::error_code ec;
        fs::create_directories(UserConfigFolder(), ec);
        target = UserConfigFolder() + "ini.ini";
    }
    platform::IniFile bootstrap(target);
    bootstrap.writeString(kBootstrapSection, "dir", location.dirMode);
    bootstrap.writeString(kBootstrapSection, "inifolder", location.folder);
    bootstrap.writeString(kBootstrapSection, "inifile", location.fileName);
}

std::string LocaleLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // The first non-empty variable decides alone: LC_ALL=en_US with LANG=de_DE gives
        // "english".
        if (value && *value) return std::string_view(value).starts_with("de") ? "deutsch" : "english";
    }
    return "english";
}

// Copies two fields only, so call LocateSettingsFile first to obtain them.
void ApplySettingsLocation(const SettingsLocation& location) {
    AppSettings.SettingsFile = location.settingsFile;
    AppSettings.FolderMode = location.dirMode;
}
