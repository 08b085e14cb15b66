#pragma once
// The program's version as its files carry it.

/// The version text written into simulation and spectrum files.
inline constexpr const char* kVersionText = "3.5.3.0";
/// [Info] `version` of every module configuration file.
inline constexpr const char* kConfigVersionText = "Korvalde Version 3.5.3.0";
/// The version as a number, compared with the update server's.
inline constexpr int kVersionNumber = 3530;
