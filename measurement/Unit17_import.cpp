// The measurement window's import: the open dialog, the file statistics and
// questions before the reading pass, the information list and the mapping
// onto the frequency grid.

#include "measurement/Unit17.h"

#include <filesystem>

#include "core/frequency_grid.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "frame/file_choice.h"

using namespace platform;
using namespace measurement;

namespace {

// The error_code overload makes a failed lookup return false instead of throwing. A directory is
// no regular file and gives false as well.
bool fileExists(const std::string& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(std::filesystem::u8path(path), error);
}

/// The import found nothing to read: the status line says so, and a message.
void tellNoReadableData(platform::Label& status) {
    status.setCaption(isEnglish() ? "no readable data found" : "Keine Daten zum lesen gefunden");
    frame::tell("no readable data found", "Keine Daten zum lesen gefunden");
}

// Names the format in the information list for files without a header. The empty text after the
// switch covers a value outside the enumeration.
const char* formatName(FileFormat format) {
    switch (format) {
    case FileFormat::Rew: return "REW";
    case FileFormat::Arta: return "ARTA";
    case FileFormat::Frd: return "FRD";
    case FileFormat::Zma: return "ZMA";
    }
    return "";
}

}  // namespace

void TMessenform::SpeedButton5Click(Control&) {
    repaint();
    OpenDialog1.filter = kImportFilter;
    OpenDialog1.defaultExt = "txt";
    OpenDialog1.fileMustExist = true;
    // The four formats' filters; another index keeps the last format.
    if (frame::chooseFileToRead(OpenDialog1, {.tellMissing = true, .missingUnlessRegular = true, .filterCount = 4}))
        ImportMeasurementFile(formatOfFilterIndex(OpenDialog1.filterIndex));
    // Runs after a cancelled dialog too, not just after an import.
    UpdateMeasurementWindow();
}

// Its questions may tick CheckBox1 and move ScrollBar3, which ImportMeasurementFile reads
// afterwards for the interpolation and the divider. It must therefore run before the reading pass.
void TMessenform::PrepareImport(const std::string& fileName) {
    const bool english = isEnglish();
    const std::int64_t size = GetFileSizeBytes(fileName);
    // A negative size means it could not be determined, and the line is left out. Units are
    // decimal: 123456 bytes are listed as 123.5 kB and 0.12 MB, with the mark localized.
    if (size >= 0) {
        ListBox1->addItem(std::string(english ? "size of file: " : "Dateigröße: ") + std::to_string(size) + " B / " +
                          LocalizeDecimalMark(formatFixed(double(size) / 1000, 1), 0) + " kB / " +
                          LocalizeDecimalMark(formatFixed(double(size) / 1000 / 1000, 2), 0) + " MB");
    }
    const std::int64_t lines = countFileLines(fileName);
    // Without a line count there is nothing to base the questions on, so both are skipped; the
    // import itself still goes on.
    if (lines < 0) return;
    ListBox1->addItem(std::string(english ? "total number of lines in file: " : "Gesamtzeilenzahl in Datei: ") +
                      std::to_string(lines));
    if (lines > 1000006) ListBox1->addItem(english ? "too much lines in file" : "zu viele Zeilen in Datei");
    // The order of the tests matters: confirmYes comes last, so nobody is asked about a long file
    // or when interpolation is already on.
    if (lines <= 500 && !CheckBox1->checked() &&
        frame::confirmYes(english
                              ? "Less than 500 lines in this file, activate interpolation for smoother curve?"
                              : "Weniger als 500 Zeilen in dieser Datei, Interpolation für glattere Kurve benutzen?",
                          0))
        CheckBox1->setChecked(true);
    // The integer division plus one gives a divider that brings the count below 100000: 250000
    // lines give 3, which leaves about 83333.
    const std::int64_t divider = lines / 100000 + 1;
    // Asked just when the current divider is too small. From 1000000 lines on the divider would be
    // 11 or more, so no question is asked and the setting stays.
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

// Resets the state, collects statistics, reads the points into FilePoints, lists them and maps
// them onto the grid. Each exit goes through finish, which derives the final flags from FilePoints
// and mapped, so a new early return has to call it as well.
void TMessenform::ImportMeasurementFile(FileFormat format) {
    const bool english = isEnglish();
    const std::string fileName = OpenDialog1.fileName;
    const std::string word = english ? "values" : "Werte";
    const bool headed = format == FileFormat::Rew || format == FileFormat::Arta;

    // 1, 2: a fresh start; the points of an earlier file are gone.
    Working.valid = false;
    ImportAttempted = true;
    RadioButton1->setChecked(true);
    Label1->setVisible(true);
    ListBox1->clearItems();
    ListBox1->addItem(AbbreviateMiddle((english ? "file " : "Datei ") + fileName, 61));
    // Dropping the old points first means that a failed import cannot show the previous curve. FRD
    // and ZMA imply their kind, so it is set before reading and is known even if the file is
    // missing.
    FilePoints = ImportedPoints{};
    if (format == FileFormat::Frd) FilePoints.kind = KindResponse;
    if (format == FileFormat::Zma) FilePoints.kind = KindImpedance;
    Working.kind = FilePoints.kind;
    Working.first = Working.last = -1;
    // finish captures this by reference and sees its value at the time of the call. It is still 0
    // on the early exits, which makes the curve invalid.
    int mapped = 0;

    const auto finish = [&] {
        const ImportedPoints& p = FilePoints;
        Working.valid = mapped > 0 && p.frequencyCount > 0 && p.valueCount > 0;
        Working.hasPhase = mapped > 0 && p.frequencyCount > 0 && p.phaseCount > 0;
        // Anything not known to be a frequency response, including an unknown kind, gets these two
        // averaging choices.
        if (Working.kind != KindResponse) {
            avgButton1->setChecked(true);
            avgZButton1->setChecked(true);
        }
        CheckBoxPhase->setChecked(Working.hasPhase);
        // An invalid result also clears the name, so the name of an earlier file does not stay
        // with a failed import.
        ImportFileName = Working.valid ? fileName : "";
        if (format == FileFormat::Arta && Working.kind == KindUnknown)
            showMessage("Please contact SW developer, impedance file not detetced");
        repaintWithChart();
    };

    // 3, 4: the file, its statistics and the questions.
    if (!fileExists(fileName)) {
        tellNoReadableData(*Label1);
        finish();
        return;
    }
    Label1->setCaption("reading...");
    PrepareImport(fileName);

    // 5..7: the reading pass.
    std::optional<ImportedPoints> read = readMeasurementFile(fileName, format, ScrollBar3->position());
    // Three cases count as nothing read: no result at all, a REW or ARTA file whose header was not
    // found, and an FRD or ZMA file without value lines.
    if (!read || (headed && !read->headerFound) || (!headed && read->lineCount == 0)) {
        // The partial result is kept so that finish judges the kind the reader found, if there is
        // a result.
        if (read) FilePoints = std::move(*read);
        Working.kind = FilePoints.kind;
        tellNoReadableData(*Label1);
        finish();
        return;
    }
    FilePoints = std::move(*read);
    // Refers to the member, not to a copy, so FilePoints must not be replaced while p is in use
    // below.
    const ImportedPoints& p = FilePoints;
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
    ListBox1->addItem("Anzahl: " + Label2->caption());
    ListBox1->addItem("Wertezeilen: " + std::to_string(p.lineCount));
    if (p.truncated)
        ListBox1->addItem(english ? "only the first 100000 values were read"
                                  : "nur die ersten 100000 Werte eingelesen");
    ListBox1->addItem("Frequency: " + formatFixed(p.lowestFrequency, 1) + "..." + formatFixed(p.highestFrequency, 0) +
                      " Hz (" + std::to_string(p.frequencyCount) + " " + word + ")");
    ListBox1->addItem("Level: " + formatFixed(p.minLevel, 1) + "..." + formatFixed(p.maxLevel, 1) +
                      " avg: " + formatFixed(p.meanLevel, 1) + " (" + std::to_string(p.valueCount) + " " + word + ")");
    ListBox1->addItem("Phase: " + formatFixed(p.minPhase, 1) + "..." + formatFixed(p.maxPhase, 1) + " (" +
                      std::to_string(p.phaseCount) + " " + word + ")");

    // 9: offset and correction of the new curve.
    Edit1->setText(p.kind == KindResponse ? formatFixed(p.maxLevel, 1) : "0");
    Edit3->setText("0");
    ApplySlotEdits();   // also when the texts were already these

    // 10, 11: the grid mapping, in one go: no other handler runs on a half-built curve.
    Label1->setCaption("convert...");
    // CheckBox1 is read this late on purpose of order: PrepareImport may have ticked it after its
    // question.
    GridCurve grid = mapToGrid(p, CheckBox1->checked());
    RawLevel = grid.level;
    RawPhase = grid.phase;
    Working.first = grid.first;
    Working.last = grid.last;
    mapped = grid.mapped;

    // 12: the mapped range.
    if (mapped == 0) {
        // The points were read but none fell on the grid. FilePoints stays filled, yet finish
        // marks the curve invalid because mapped is 0.
        tellNoReadableData(*Label1);
    } else {
        Label1->setCaption(":)");
        ListBox1->addItem("in " + std::to_string(mapped) + " " + word + " : " + std::to_string(Working.first) + " [" +
                          formatFixed(IndexToFrequency(Working.first), 1) + "Hz]" + "..." +
                          std::to_string(Working.last) + " [" + formatFixed(IndexToFrequency(Working.last), 0) + "Hz]");
        // finish sets the same flag, but after the recompute, which would otherwise run with the
        // flag left by the previous import. Working.valid, in contrast, is still false during the
        // recompute.
        Working.hasPhase = p.frequencyCount > 0 && p.phaseCount > 0;
        RecomputeWorkingCurve();
    }
    finish();
}
