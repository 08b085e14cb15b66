#pragma once
// The shared keys of the settings file as typed values: section, name,
// default and, for numbers, the range the options window accepts. Every
// reader of a shared key and the options window go through these, so a
// default is written down once.

#include <string>

#include "platform/ini_file.h"

namespace keys {

struct BoolKey {
    const char* section;
    const char* name;
    bool defaultValue;

    bool read(const platform::IniFile& ini) const { return ini.readBool(section, name, defaultValue); }
    void write(platform::IniFile& ini, bool value) const { ini.writeBool(section, name, value); }
};

struct IntKey {
    const char* section;
    const char* name;
    int defaultValue;
    int minValue;   ///< the range the options window accepts
    int maxValue;

    /// The stored number as it is (a text that is no integer gives the default).
    int read(const platform::IniFile& ini) const { return ini.readInteger(section, name, defaultValue); }
    /// The stored number, or the default when it lies outside the range.
    int readInRange(const platform::IniFile& ini) const {
        const int v = read(ini);
        return v >= minValue && v <= maxValue ? v : defaultValue;
    }
    /// The stored number held to the range.
    int readClamped(const platform::IniFile& ini) const {
        const int v = read(ini);
        return v < minValue ? minValue : v > maxValue ? maxValue : v;
    }
    bool inRange(int v) const { return v >= minValue && v <= maxValue; }
    void write(platform::IniFile& ini, int value) const { ini.writeInteger(section, name, value); }
};

struct TextKey {
    const char* section;
    const char* name;
    const char* defaultValue;

    std::string read(const platform::IniFile& ini) const { return ini.readString(section, name, defaultValue); }
    void write(platform::IniFile& ini, const std::string& value) const { ini.writeString(section, name, value); }
};

// [Info]
inline constexpr TextKey Language{"Info", "Sprache", "deutsch"};   ///< "english" switches to English

// [Options]: drawing, saving and questions of the module windows.
inline constexpr BoolKey AutoBoxSim{"Options", "AutoBoxSim", true};
inline constexpr BoolKey AutoFilterSim{"Options", "AutoFilterSim", true};
inline constexpr BoolKey AutohousingSim{"Options", "AutohousingSim", true};
inline constexpr BoolKey SaveBox{"Options", "SaveBox", false};
inline constexpr BoolKey SaveFilter{"Options", "SaveFilter", false};
inline constexpr BoolKey SaveHousings{"Options", "SaveHousings", false};
inline constexpr BoolKey AskBeforeOWmess{"Options", "AskBeforeOWmess", true};
inline constexpr BoolKey AskBeforeOWbsim{"Options", "AskBeforeOWbsim", true};
inline constexpr BoolKey AskBeforeOWfsim{"Options", "AskBeforeOWfsim", true};
inline constexpr BoolKey AskBeforeOWRCf{"Options", "AskBeforeOWRCf", true};
inline constexpr BoolKey NoCheckEnd{"Options", "NoCheckEnd", false};
inline constexpr BoolKey AboutAtStart{"Options", "AboutAtStart", false};
inline constexpr BoolKey SuppressFolderWarning{"Options", "SuppressFolderWarning", false};
inline constexpr BoolKey UseOnlineHelp{"Options", "UseOnlineHelp", true};
inline constexpr TextKey OnlineHelpHost{"Options", "OnlineHelpHost", ""};
inline constexpr TextKey DefaultInitDir{"Options", "defaultinitdir", ""};
/// Unlocks the coil window's permeability, core materials and Rdc as a result;
/// nothing in the program writes it.
inline constexpr BoolKey Awi{"Options", "awi", false};
// [Options]: window colour, chart margins, wood density.
inline constexpr IntKey WindowColorKey{"Options", "color", 0, 0, 2};   ///< 0 button face, 1 white, 2 desktop
inline constexpr IntKey SpaceSide{"Options", "spaceside", 20, 0, 300};
inline constexpr IntKey SpaceBottom{"Options", "spacebottom", 25, 0, 300};
inline constexpr IntKey SpaceText{"Options", "spacetext", 20, 0, 300};
inline constexpr IntKey SpaceTextSide{"Options", "spacetextside", 3, 0, 300};
inline constexpr IntKey WoodDensity{"Options", "holzdichte", 680, 100, 3000};   ///< kg/m³
// [unitcalc]
inline constexpr IntKey MaxFraction{"unitcalc", "maxfraction", 12, 2, 144};
// [Options]: text export.
inline constexpr IntKey CsvSeparation{"Options", "CSV_separation", 9, 0, 256};   ///< a character code, 256 = own
inline constexpr TextKey CsvSepChar{"Options", "CSV_sep_char", ":"};
inline constexpr BoolKey CsvQuoteTexts{"Options", "CSV_OCR", false};
inline constexpr TextKey CsvQuoteOpen{"Options", "CSV_char", "\""};
inline constexpr TextKey CsvQuoteClose{"Options", "CSV_char2", ""};
inline constexpr TextKey CsvFileExt{"Options", "CSV_fileext", "txt"};
// [Filterexport]
inline constexpr IntKey NumberSeparation{"Filterexport", "nrseparation", 2, 0, 2};   ///< 0 language, 1 comma, 2 point
inline constexpr BoolKey ExportPhase{"Filterexport", "phase", true};
inline constexpr IntKey ExportResolution{"Filterexport", "svpd", 8, 0, 8};
inline constexpr IntKey ExportLowerFrequency{"Filterexport", "sfu", 2, 0, 5};
inline constexpr IntKey ExportUpperFrequency{"Filterexport", "sfo", 1, 0, 4};

/// [CompareColor] `Red1` .. `Blue6`: channel 0..2 (red, green, blue) of
/// comparison slot 1..6, 0..255.
IntKey CompareColor(int slot, int channel);
/// [CompareColor] `background`: the comparison window black with white texts.
inline constexpr BoolKey CompareBackground{"CompareColor", "background", false};
/// [CompareColor] `xover`: the total crossover draws in the comparison colours.
inline constexpr BoolKey CompareXover{"CompareColor", "xover", false};
/// [CompareColor] `pengrid`: the comparison chart's grid 2 pixels wide.
inline constexpr BoolKey ComparePenGrid{"CompareColor", "pengrid", false};
/// [CompareColor] `RGBgrid`: the grey level of the comparison chart's frame, grid and numbers.
inline constexpr IntKey CompareGridGrey{"CompareColor", "RGBgrid", 0, 0, 255};
/// [CompareColor] `pen1` .. `pen6`: slot 1..6 drawn 2 pixels wide and named in bold
/// (default only for slot 6).
BoolKey ComparePen(int slot);

}  // namespace keys
