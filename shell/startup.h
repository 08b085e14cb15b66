#pragma once
// What the main window does when the program starts: the current driver
// from the settings file and the record of this start.

/// Adopts the settings file's [Chassis] driver, or the built-in driver when
/// there is none or it is not valid. Returns true for a stored driver.
bool LoadDriverFromSettings();
/// Records the date of this start ([Info] `lastcall`) and stamps the program's
/// version number into [Info] `Versionsnummer`. Returns true when the file
/// was last written by an older version.
bool RecordProgramStart();
/// True when the about window should show itself at start.
bool AboutWanted();
