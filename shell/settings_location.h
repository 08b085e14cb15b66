#pragma once
// Where the settings file lives: the bootstrap file `ini.ini` beside the
// program names the folder mode (`dir`) and the file name (`inifile`).

#include <string>

/// The bootstrap's view of the settings file.
struct SettingsLocation {
    std::string bootstrapFile;  ///< the ini.ini in use (it may not exist yet)
    std::string dirMode;        ///< "win" (the user's configuration folder), "app", "tmp" or "folder"
    std::string folder;         ///< the folder for the mode "folder"
    std::string fileName = "korvald.ini";
    std::string settingsFile;   ///< full path of the settings file
};

/// The section of ini.ini that holds the keys: named after the settings file.
inline constexpr const char* kBootstrapSection = "korvald";

/// Reads ini.ini from the program's folder, else from the user's configuration
/// folder; without one the settings file is korvald.ini in the configuration
/// folder. The settings folder is created when missing.
SettingsLocation LocateSettingsFile();
/// The settings file a mode names ("0", empty or "win": the configuration
/// folder; "app": the program's folder; "tmp": the temporary folder;
/// anything else: `folder`, or the configuration folder when that is empty).
std::string settingsFolderFor(const std::string& dirMode, const std::string& folder);
/// Writes ini.ini: beside the program when that folder can be written, else in
/// the configuration folder. Throws platform::IniFileError when neither works.
void WriteSettingsLocation(const SettingsLocation& location);
/// Locates the settings file and puts its path into `AppSettings`.
void ApplySettingsLocation(const SettingsLocation& location);
/// The language of the user's locale: "deutsch" when the first of LC_ALL,
/// LC_MESSAGES and LANG that is set and not empty begins with "de", else
/// "english".
std::string LocaleLanguage();
