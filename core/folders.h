#pragma once
// The program's folders, and the warning before a save into a system folder.
// Folder texts end with '/'.

#include <string>

/// Sets the folder that stands for the program's folder (where `kvlhlp`,
/// the driver folder `TSP` and the bootstrap file lie); empty restores the
/// folder of the running executable.
void SetProgramFolder(const std::string& folder);
/// The program's folder.
std::string ProgramFolder();
/// A path below the program's folder; '\' in `relative` counts as '/'.
std::string programPath(const std::string& relative);
/// `AppSettings.DataFolder`, or the user's configuration folder when it is empty.
std::string DataFolder();
/// $TMPDIR, else /tmp.
std::string TempFolder();
/// $XDG_CONFIG_HOME/korvalde, else ~/.config/korvalde.
std::string UserConfigFolder();

/// True when `path` lies in a system folder (/usr, /bin, /sbin, /lib*, /etc,
/// /boot, /opt, /dev, /proc, /sys, /run), in the program's folder, or
/// directly in the root folder: the places of the Windows folder, the
/// program-files folder and "c:\" on Windows.
bool isProtectedFolder(const std::string& path);
/// Reads [Options] `SuppressFolderWarning` (default false) and [Info]
/// `Sprache` (default "deutsch", into `AppSettings.Language`); unless
/// suppressed, shows "Folder seems to be a OS protected folder, saving could
/// lead to problems" (German "Möglicher geschützter BS-Ordner, speichern kann
/// zu Problemen führen") when the path lies in a protected folder. Only a
/// warning: the caller writes the file afterwards in every case.
void WarnIfProtectedFolder(const std::string& path);
