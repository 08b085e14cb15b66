#pragma once
// Text files of the program (simulation files, exports, tables): Windows-1252
// with CR LF on disk, UTF-8 inside; and the frame shared by the two
// variants of the simulation text file.

#include <optional>
#include <string>
#include <vector>

/// Line 1 of the text variant and of the export variant, followed by the version text.
inline constexpr const char* kSimulationFileTitle = "Korvalde simulations file, Version ";
inline constexpr const char* kSimulationExportTitle = "Korvalde simulations export file, Version ";

/// Separator, quoting and number mode of one variant of a simulation text file.
struct SimulationTextStyle {
    bool exportVariant = false;
    std::string separator = "\t";
    std::string quoteOpen;    ///< around quoted lines and value rows
    std::string quoteClose;
    int numberMode = 0;       ///< `LocalizeDecimalMark` mode of numbers

    /// Line 1: the variant's title and "3.5.3.0", quoted.
    std::string titleLine() const;
    /// quoteOpen + text + quoteClose.
    std::string quoted(const std::string& text) const;
    /// quoteOpen + label + separator + value + quoteClose.
    std::string row(const std::string& label, const std::string& value) const;
    /// A number text (written with '.') through the variant's number mode.
    std::string number(const std::string& pointText) const;
};
/// The text variant: TAB, no quotes, numbers by language. The export variant
/// from `CsvSettings`: the character with code `CSV_separation` below 256,
/// `CSV_sep_char` at 256, a TAB above (and for negative codes); `CSV_char`
/// and `CSV_char2` when `CSV_OCR` is set; numbers by `nrseparation`.
SimulationTextStyle simulationTextStyle(bool exportVariant);

/// The first `maxLines` lines of a text file (all when 0), decoded as
/// `platform::IniText` decodes files; nothing when it cannot be read.
std::optional<std::vector<std::string>> readTextFileLines(const std::string& path, std::size_t maxLines = 0);
/// Writes the lines in Windows-1252, each ended by CR LF, replacing the file
/// atomically. Throws platform::IniFileError naming the file.
void writeTextFile(const std::string& path, const std::vector<std::string>& lines);
