#pragma once
// Text files of the program (simulation files, exports, tables): Windows-1252
// with CR LF on disk, UTF-8 inside; the frame shared by the two variants of
// the simulation text file, and the builder of its lines that the box,
// crossover and network files share.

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

/// The lines of one simulation text file in one variant, in the order they
/// are added: the rows every kind of simulation file writes. The box and
/// filter files add their own blocks on top.
class TextFileBuilder {
public:
    explicit TextFileBuilder(SimulationTextStyle style);
    const SimulationTextStyle& style() const { return style_; }
    const std::vector<std::string>& lines() const { return lines_; }

    /// A line as it is.
    void addLine(std::string line);
    /// Line 1: the variant's title.
    void addTitleLine();
    /// A blank line in the text variant; the export variant has none.
    void addBlank();
    /// Q1 + text + Q2.
    void addQuoted(const std::string& text);
    /// Q1 + label + SEP + text + Q2.
    void addTextRow(const std::string& label, const std::string& text);
    /// A value row whose number (written with a point) gets the variant's decimal mark.
    void addNumberRow(const std::string& label, const std::string& pointNumber);
    /// label + SEP + value, without quotes.
    void addPlainRow(const std::string& label, const std::string& value);
    /// A row with a whole number.
    void addWholeRow(const std::string& label, double value);
    /// A row with a number of `decimals` decimals.
    void addFixedRow(const std::string& label, double value, int decimals);
    /// A row with a part value: three significant digits.
    void addPartRow(const std::string& label, double value);

private:
    SimulationTextStyle style_;
    std::vector<std::string> lines_;
};

/// The first `maxLines` lines of a text file (all when 0), decoded as
/// `platform::IniText` decodes files; nothing when it cannot be read.
std::optional<std::vector<std::string>> readTextFileLines(const std::string& path, std::size_t maxLines = 0);
/// Writes the lines in Windows-1252, each ended by CR LF, replacing the file
/// atomically. Throws platform::IniFileError naming the file.
void writeTextFile(const std::string& path, const std::vector<std::string>& lines);
