/*
 * Builds simulation texts line by line and moves text files between disk and lists of lines.
 * simulationTextStyle takes a snapshot of CsvSettings for exports, and TextFileBuilder formats its
 * rows through that style, so settings changed later do not affect a builder already made. Lines
 * are held as UTF-8 until writeTextFile converts them to code page 1252.
 */
#include "core/text_file.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/number_text.h"
#include "core/shared_records.h"
#include "core/version.h"
#include "platform/ini_file.h"
#include "platform/text_codec.h"

std::string SimulationTextStyle::titleLine() const {
    return quoted(std::string(exportVariant ? kSimulationExportTitle : kSimulationFileTitle) + kVersionText);
}

std::string SimulationTextStyle::quoted(const std::string& text) const { return quoteOpen + text + quoteClose; }

std::string SimulationTextStyle::row(const std::string& label, const std::string& value) const {
    // One pair of quotes encloses the entire row, not each cell: with quotes on both sides and a
    // colon as separator, fs and 40 give "fs:40".
    return quoteOpen + label + separator + value + quoteClose;
}

std::string SimulationTextStyle::number(const std::string& pointText) const {
    return LocalizeDecimalMark(pointText, numberMode);
}

SimulationTextStyle simulationTextStyle(bool exportVariant) {
    SimulationTextStyle style;
    style.exportVariant = exportVariant;
    // The plain variant keeps the style's own defaults, whatever the export settings say.
    if (!exportVariant) return style;
    const int code = CsvSettings.CSV_separation;
    // The code is one byte of code page 1252, converted because the lines are UTF-8; 9 gives a
    // tab. A code outside 0..256 leaves the default separator in place.
    if (code >= 0 && code < 256) style.separator = platform::cp1252ToUtf8(std::string(1, char(code)));
    else if (code == 256) style.separator = CsvSettings.CSV_sep_char;
    if (CsvSettings.CSV_OCR != 0) {
        style.quoteOpen = CsvSettings.CSV_char;
        style.quoteClose = CsvSettings.CSV_char2;
    }
    style.numberMode = CsvSettings.nrseparation;
    return style;
}

TextFileBuilder::TextFileBuilder(SimulationTextStyle style) : style_(std::move(style)) {}

void TextFileBuilder::addLine(std::string line) { lines_.push_back(std::move(line)); }

void TextFileBuilder::addTitleLine() { lines_.push_back(style_.titleLine()); }

// Blank lines only space out the plain variant; an export gets none.
void TextFileBuilder::addBlank() {
    if (!style_.exportVariant) lines_.emplace_back();
}

void TextFileBuilder::addQuoted(const std::string& text) { lines_.push_back(style_.quoted(text)); }

void TextFileBuilder::addTextRow(const std::string& label, const std::string& text) {
    lines_.push_back(style_.row(label, text));
}

void TextFileBuilder::addNumberRow(const std::string& label, const std::string& pointNumber) {
    lines_.push_back(style_.row(label, style_.number(pointNumber)));
}

void TextFileBuilder::addPlainRow(const std::string& label, const std::string& value) {
    lines_.push_back(label + style_.separator + value);
}

void TextFileBuilder::addWholeRow(const std::string& label, double value) {
    // Without decimals there is no decimal mark to localise, so the text skips number().
    lines_.push_back(style_.row(label, formatFixed(value, 0)));
}

void TextFileBuilder::addFixedRow(const std::string& label, double value, int decimals) {
    addNumberRow(label, formatFixed(value, decimals));
}

void TextFileBuilder::addPartRow(const std::string& label, double value) {
    addNumberRow(label, FormatSignificant(value, 3));
}

std::optional<std::vector<std::string>> readTextFileLines(const std::string& path, std::size_t maxLines) {
    std::error_code ec;
    // With the error code argument, a failed query counts as no regular file instead of throwing,
    // so the caller gets nullopt.
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    if (platform::unreadableFile(path) != platform::UnreadableFile::None) return std::nullopt;
    // Binary mode hands the bytes to IniText without line-end translation.
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    std::vector<std::string> lines = platform::IniText(bytes).lines();
    // A limit of 0 means no limit; with 3, a file of five lines yields its first three.
    if (maxLines > 0 && lines.size() > maxLines) lines.resize(maxLines);
    return lines;
}

void writeTextFile(const std::string& path, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        // The last line gets its line end too, and an empty list gives an empty text.
        text += "\r\n";
    }
    platform::writeFileAtomically(path, platform::utf8ToCp1252(text));
}
