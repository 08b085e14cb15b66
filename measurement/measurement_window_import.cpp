// The measurement window's import: the open dialog, the file statistics and
// questions before the reading pass, the information list and the mapping
// onto the frequency grid.

#include "measurement/measurement_window.h"

#include <filesystem>

#include "core/frequency_grid.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "frame/file_choice.h"

using namespace platform;
using namespace measurement;

namespace {

bool fileExists(const std::string& path) {
    // With the error_code overload a failing query gives false instead of an exception. The path's
    // bytes are taken as UTF-8, and a directory does not count as a file.
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(std::filesystem::u8path(path), error);
}

/// The import found nothing to read: the status line says so, and a
/// message with the reason.
void tellNoReadableData(platform::Label& status, const std::string& english, const std::string& german) {
    status.setCaption(isEnglish() ? "no readable data found" : "Keine Daten zum Lesen gefunden");
    frame::tell("no readable data found: " + english, "Keine Daten zum Lesen gefunden: " + german);
}

const char* formatName(FileFormat format) {
    switch (format) {
    case FileFormat::Rew: return "REW";
    case FileFormat::Arta: return "ARTA";
    case FileFormat::Frd: return "FRD";
    case FileFormat::Zma: return "ZMA";
    }
    return "";
}

/// The open dialog's filter item of a format.
std::string filterItem(FileFormat format) {
    switch (format) {
    case FileFormat::Rew: return "\"REW (*.txt)\"";
    case FileFormat::Arta: return "\"ARTA (*.txt)\"";
    case FileFormat::Frd: return "\"FRD (*.frd)\"";
    case FileFormat::Zma: return "\"ZMA (*.zma)\"";
    }
    // Reached only for a value outside the four enumerators.
    return "";
}

/// Why a file gave no points in the chosen format, English and German: what
/// the format needs and, where the file tells, which filter item fits it.
std::pair<std::string, std::string> whyNoData(const ImportedPoints& p, FileFormat format,
                                              const std::string& fileName) {
    // The first two branches apply when the column title is missing; a REW or ARTA file that has
    // its title but no usable lines gets the general reason.
    std::string en, de;
    if (format == FileFormat::Rew && !p.headerFound) {
        en = "no REW column title \"* Freq(Hz)\" in the first 24 lines";
        de = "kein REW-Spaltentitel \"* Freq(Hz)\" in den ersten 24 Zeilen";
    } else if (format == FileFormat::Arta && !p.headerFound) {
        en = "no ARTA column title \"Frequency(Hz)\" in the first 20 lines";
        de = "kein ARTA-Spaltentitel \"Frequency(Hz)\" in den ersten 20 Zeilen";
    } else {
        en = "no line with a frequency and a value";
        de = "keine Zeile mit Frequenz und Wert";
        if (format == FileFormat::Frd || format == FileFormat::Zma) {
            en += " (columns separated by TABs or blanks)";
            de += " (Spalten durch TAB oder Leerzeichen getrennt)";
        }
    }
    // The hint is added only when the guess differs from the chosen format. An ARTA export opened
    // as REW would get the missing REW title as reason, followed by the ARTA filter item to
    // choose.
    const std::optional<FileFormat> guess = guessMeasurementFormat(p.headLines, fileName);
    if (guess && *guess != format) {
        en += std::string(" - is this a ") + formatName(*guess) + " file? choose " + filterItem(*guess);
        de += std::string(" - ist das eine ") + formatName(*guess) + "-Datei? " + filterItem(*guess) + " wählen";
    }
    return {en, de};
}

/// "low...high" of a column with the language's decimal mark, "-" without a value.
std::string rangeText(int count, double low, int lowDecimals, double high, int highDecimals) {
    // With a count of 0 the limits describe no value, so they must not be printed.
    if (count == 0) return "-";
    return localFixed(low, lowDecimals) + "..." + localFixed(high, highDecimals);
}

}  // namespace

// Sets up the dialog, and on a chosen file passes the filter's format to the import, which takes
// the file name from OpenDialog1 itself. The window is updated after a cancelled dialog too.
void TMessenform::SpeedButton5Click(Control&) {
    repaint();
    OpenDialog1.filter = kImportFilter;
    OpenDialog1.defaultExt = "txt";
    OpenDialog1.fileMustExist = true;
    // The four formats' filters; another index keeps the last format.
    if (frame::chooseFileToRead(OpenDialog1, {.tellMissing = true, .missingUnlessRegular = true, .filterCount = 4}))
        ImportMeasurementFile(formatOfFilterIndex(OpenDialog1.filterIndex));
    UpdateMeasurementWindow();
}

// Lists the file's size and line count and asks up to two questions. It has to run before the
// reading pass and the grid mapping, because the answers change ScrollBar3 and CheckBox1, which
// those two steps read.
void TMessenform::PrepareImport(const std::string& fileName) {
    const bool english = isEnglish();
    const std::int64_t size = GetFileSizeBytes(fileName);
    if (size >= 0) {
        // The units are decimal: 1234567 B is listed as 1234.6 kB and 1.23 MB.
        ListBox1->addItem(std::string(english ? "size of file: " : "Dateigröße: ") + std::to_string(size) + " B / " +
                          LocalizeDecimalMark(formatFixed(double(size) / 1000, 1), 0) + " kB / " +
                          LocalizeDecimalMark(formatFixed(double(size) / 1000 / 1000, 2), 0) + " MB");
    }
    const std::int64_t lines = countFileLines(fileName);
    // A negative count means there is no line number to judge by, so both settings stay as they
    // are.
    if (lines < 0) return;
    ListBox1->addItem(std::string(english ? "total number of lines in file: " : "Gesamtzeilenzahl in Datei: ") +
                      std::to_string(lines));
    // This is a notice in the list and does not stop the import.
    if (lines > 1000006) ListBox1->addItem(english ? "too much lines in file" : "zu viele Zeilen in Datei");
    if (lines <= 500 && !CheckBox1->checked() &&
        frame::confirmYes(english
                              ? "Less than 500 lines in this file, activate interpolation for smoother curve?"
                              : "Weniger als 500 Zeilen in dieser Datei, Interpolation für glattere Kurve benutzen?",
                          0))
        CheckBox1->setChecked(true);
    // Integer division plus one gives a step that brings the file below the limit: 250000 lines
    // give 2 + 1 = 3, about 83333 values. Exactly 100000 lines would give 2, which is why the line
    // count is tested as well. From 1000000 lines on the divider exceeds 10 and the question is
    // not asked.
    const std::int64_t divider = lines / 100000 + 1;
    if (lines > 100000 && divider > ScrollBar3->position() && divider <= 10) {
        const std::string d = std::to_string(divider);
        const std::string question =
            english ? std::to_string(lines) + " lines in file, max. 100,000 could be read, set to divider to " + d +
                          " value?"
                    : std::to_string(lines) + " Zeilen vorhanden, max. 100-Tausend einlesbar, Einstellung auf jeden " +
                          d + ". Wert setzen?";
        if (frame::confirmYes(question, 0)) ScrollBar3->setPosition(int(divider));
    }
}

// Runs the whole import: reset, checks and questions, reading pass, information list, grid
// mapping, naming. Every way out after the reset goes through finish, which decides from the
// mapped and counted points whether the working curve is valid.
void TMessenform::ImportMeasurementFile(FileFormat format) {
    const bool english = isEnglish();
    const std::string fileName = OpenDialog1.fileName;
    const std::string word = english ? "values" : "Werte";
    const bool headed = format == FileFormat::Rew || format == FileFormat::Arta;

    // 1, 2: a fresh start; the points of an earlier file are gone.
    Working.valid = false;
    // Lets drawChart tell a failed import from none at all when it picks the reason for an empty
    // chart.
    ImportAttempted = true;
    RadioButton1->setChecked(true);
    Label1->setVisible(true);
    ListBox1->clearItems();
    ListBox1->addItem(AbbreviateMiddle((english ? "file " : "Datei ") + fileName, 61));
    FilePoints = ImportedPoints{};
    // FRD and ZMA files carry no kind of their own, so the chosen format sets it. Doing this
    // before reading gives finish the right kind even when the file cannot be opened.
    if (format == FileFormat::Frd) FilePoints.kind = KindResponse;
    if (format == FileFormat::Zma) FilePoints.kind = KindImpedance;
    Working.kind = FilePoints.kind;
    Working.first = Working.last = -1;
    // Stays 0 on every early exit, which makes finish mark the curve invalid. The lambda captures
    // it by reference and so sees the count assigned after the mapping.
    int mapped = 0;

    // Brings flags, controls and file name into line with the outcome and repaints. It must be
    // called after FilePoints, Working.kind and mapped have their final values.
    const auto finish = [&] {
        const ImportedPoints& p = FilePoints;
        Working.valid = mapped > 0 && p.frequencyCount > 0 && p.valueCount > 0;
        Working.hasPhase = mapped > 0 && p.frequencyCount > 0 && p.phaseCount > 0;
        if (Working.kind != KindResponse) {
            avgButton1->setChecked(true);
            avgZButton1->setChecked(true);
        }
        // The phase box follows each import: ticked when the new curve has phase, cleared
        // otherwise, whatever the user had set before.
        CheckBoxPhase->setChecked(Working.hasPhase);
        ImportFileName = Working.valid ? fileName : "";
        // Such a curve remains usable; it is drawn without a unit.
        if (format == FileFormat::Arta && Working.kind == KindUnknown && Working.valid)
            frame::tell("ARTA export: neither \"Magnitude(dB)\" nor \"Impedance(Ohm)\" in the first 20 lines - "
                        "the curve's kind is not known",
                        "ARTA-Export: weder \"Magnitude(dB)\" noch \"Impedance(Ohm)\" in den ersten 20 Zeilen - "
                        "die Art der Kurve ist unbekannt");
        repaintWithChart();
    };

    // 3, 4: the file, its statistics and the questions.
    if (!fileExists(fileName)) {
        tellNoReadableData(*Label1, "the file does not exist", "die Datei gibt es nicht");
        finish();
        return;
    }
    Label1->setCaption("reading...");
    PrepareImport(fileName);

    // 5..7: the reading pass.
    std::optional<ImportedPoints> read = readMeasurementFile(fileName, format, ScrollBar3->position());
    // An empty optional means the file could not be read, in contrast to a file that was read but
    // gave no points, which is handled next.
    if (!read) {
        tellNoReadableData(*Label1, "the file cannot be read", "die Datei ist nicht lesbar");
        finish();
        return;
    }
    // REW and ARTA need their column title; FRD and ZMA are refused only when no frequency was
    // found.
    if ((headed && !read->headerFound) || read->frequencyCount == 0) {
        // The result is kept even on failure because whyNoData takes the head lines from it. After
        // the move, read must not be used any more.
        FilePoints = std::move(*read);
        Working.kind = FilePoints.kind;
        const auto [en, de] = whyNoData(FilePoints, format, fileName);
        tellNoReadableData(*Label1, en, de);
        finish();
        return;
    }
    FilePoints = std::move(*read);
    const ImportedPoints& p = FilePoints;
    // FRD and ZMA take every file: the kind follows the filter, so a file that looks like another format says so.
    if (const std::optional<FileFormat> guess = guessMeasurementFormat(p.headLines, fileName);
        !headed && guess && *guess != format)
        frame::tell(std::string("read as ") + formatName(format) + ", but the file looks like a " +
                        formatName(*guess) + " file: choose " + filterItem(*guess) + " if it is one",
                    std::string("als ") + formatName(format) + " gelesen, die Datei sieht aber wie eine " +
                        formatName(*guess) + "-Datei aus: " + filterItem(*guess) + " wählen, wenn sie eine ist");
    // These statistics describe the file's own values, before they are mapped onto the grid.
    Working.kind = p.kind;
    Working.minLevel = p.minLevel;
    Working.maxLevel = p.maxLevel;
    Working.meanLevel = p.meanLevel;

    // 8: the information list.
    if (headed) {
        const int h = std::min(p.dataStart, 24);
        if (h > 3)
            for (int line = 1; line <= h - 2 && line <= int(p.headLines.size()); ++line)
                ListBox1->addItem(p.headLines[std::size_t(line - 1)]);
    } else {
        ListBox1->addItem(std::string(english ? "no header in this file type " : "Kein Dateikopf in diesem Dateityp ") +
                          formatName(format));
    }
    const char* kindText = p.kind == KindResponse    ? (english ? "Frequency response " : "Frequenzgang ")
                           : p.kind == KindImpedance ? (english ? "Impedance response " : "Impedanzgang ")
                                                     : "?";
    ListBox1->addItem(std::string(english ? "Type " : "Typ ") + kindText);
    ListBox1->addItem((english ? "reading: " : "Anzahl: ") + Label2->caption());
    ListBox1->addItem((english ? "data lines: " : "Wertezeilen: ") + std::to_string(p.lineCount));
    if (p.truncated)
        ListBox1->addItem(english ? "only the first 100000 values were read"
                                  : "nur die ersten 100000 Werte eingelesen");
    const auto counted = [&word](int count) { return " (" + std::to_string(count) + " " + word + ")"; };
    ListBox1->addItem((english ? "Frequency: " : "Frequenz: ") +
                      rangeText(p.frequencyCount, p.lowestFrequency, 1, p.highestFrequency, 0) + " Hz" +
                      counted(p.frequencyCount));
    const bool impedance = p.kind == KindImpedance;
    const std::string valueName =
        impedance ? (english ? "Impedance: " : "Impedanz: ") : (english ? "Level: " : "Pegel: ");
    // An unknown kind gets no unit, though its values are still listed under the level heading.
    const std::string unit = impedance ? " Ohm" : p.kind == KindResponse ? " dB" : "";
    ListBox1->addItem(valueName + rangeText(p.valueCount, p.minLevel, 1, p.maxLevel, 1) + unit +
                      (english ? " avg: " : " Mittel: ") + (p.valueCount > 0 ? localFixed(p.meanLevel, 1) : "-") +
                      unit + counted(p.valueCount));
    ListBox1->addItem("Phase: " + rangeText(p.phaseCount, p.minPhase, 1, p.maxPhase, 1) +
                      (p.phaseCount > 0 ? "°" : "") + counted(p.phaseCount));

    // 9: offset and correction of the new curve.
    Edit1->setText(p.kind == KindResponse ? formatFixed(p.maxLevel, 1) : "0");
    // The new file starts without a correction, so one entered for the previous curve does not
    // carry over.
    Edit3->setText("0");
    ApplySlotEdits();   // also when the texts were already these

    // 10, 11: the grid mapping, in one go: no other handler runs on a half-built curve.
    Label1->setCaption("convert...");
    // CheckBox1 is read only now, so a yes to the interpolation question in PrepareImport already
    // counts.
    GridCurve grid = mapToGrid(p, CheckBox1->checked());
    // The raw arrays hold the curve as mapped; RecomputeWorkingCurve builds the working curve from
    // them, and Button4Click cuts them later.
    RawLevel = grid.level;
    RawPhase = grid.phase;
    Working.first = grid.first;
    Working.last = grid.last;
    mapped = grid.mapped;

    // 12: the mapped range.
    if (mapped == 0) {
        // The file had points, but none reached the grid. With mapped at 0, finish leaves the
        // curve invalid.
        tellNoReadableData(*Label1,
                           "no point of the program's frequency grid (1 Hz to 100 kHz) lies within the file's "
                           "frequencies",
                           "kein Punkt des Frequenzrasters (1 Hz bis 100 kHz) liegt im Frequenzbereich der Datei");
    } else {
        Label1->setCaption((english ? "import done: " : "Import fertig: ") + std::to_string(mapped) +
                           (english ? " points" : " Punkte"));
        // The index range may be converted to frequencies here because at least one point was
        // mapped.
        ListBox1->addItem("in " + std::to_string(mapped) + " " + word + " : " +
                          std::to_string(Working.first) + " [" + localFixed(IndexToFrequency(Working.first), 1) +
                          " Hz]" + "..." + std::to_string(Working.last) + " [" +
                          localFixed(IndexToFrequency(Working.last), 0) + " Hz]");
        // Set ahead of finish, which works out the same value, because RecomputeWorkingCurve runs
        // in between.
        Working.hasPhase = p.frequencyCount > 0 && p.phaseCount > 0;
        // The curve is named after its file unless the user typed a name.
        if (SlotNames[1] == "Name" || SlotNames[1] == ImportedCurveName || SlotNames[1].empty()) {
            // Example: after woofer.frd the name is "woofer", and importing tweeter.frd changes it
            // to "tweeter". Had the user typed "Left", that would stay, and ImportedCurveName
            // would stay "woofer".
            const std::u8string stem = std::filesystem::u8path(fileName).stem().u8string();
            // Copied element by element, since u8string returns a char8_t string in C++20, which
            // does not convert to std::string.
            ImportedCurveName.assign(stem.begin(), stem.end());
            if (RadioButton1->checked()) Edit2->setText(ImportedCurveName);
            SlotNames[1] = ImportedCurveName;
        }
        // Needs the raw arrays, the index range and the phase flag set above.
        RecomputeWorkingCurve();
    }
    finish();
}
