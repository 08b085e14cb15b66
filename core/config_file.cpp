/*
 * Moves the current driver between memory and three text forms: the [TSP] section, the [Chassis]
 * section and the rows of a simulation file. Both file loaders fill a local TDriverParams first
 * and test it with driverErrorBits, so a bad file leaves CurrentDriver as it was. A valid one goes
 * through adoptWithSensitivity to adoptDriver, which sets CurrentDriver with its derived values
 * and then writes the settings from it. The savers take no driver argument: they write whatever
 * CurrentDriver holds at that moment.
 */
#include "core/config_file.h"

#include <filesystem>
#include <utility>

#include "core/arithmetic.h"
#include "core/main_panel.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/version.h"
#include "platform/services.h"

namespace {

// The error_code form reports a failed lookup as false instead of throwing; a folder of that name
// is false too.
bool fileExists(const std::string& fileName) {
    std::error_code ec;
    return !fileName.empty() && std::filesystem::is_regular_file(fileName, ec);
}

// Folds only A to Z, so the result does not depend on the locale; other bytes, such as those of
// UTF-8 letters, must match exactly.
bool sameNameIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

std::string trimmedText(const std::string& s) {
    const std::size_t b = s.find_first_not_of(" \t");
    // Without this return, substr would get npos as its start and throw for a text of nothing but
    // blanks and tabs.
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

/// A number text of a file: the program's parser, either decimal mark; `ok` false when it is none.
double numberOf(const std::string& text, bool& ok) {
    // A text that is no number becomes 0 instead of an error; for values with a lower limit, such
    // as Qts or fs, driverErrorBits then turns that 0 into an error bit.
    const std::string t = trimmedText(text);
    ok = IsNumberText(t);
    return ok ? ParseNumber(t) : 0;
}

double numberOf(const std::string& text) {
    bool ok = false;
    return numberOf(text, ok);
}

/// The driver values a file holds, compared at the decimals the files carry.
bool sameDriver(const TDriverParams& a, const TDriverParams& b) {
    // Comparing the rounded texts keeps digits that a file has lost from making a difference: Qts
    // 0.4104 in memory and 0.410 from a file both give "0.410". SPL, sizetext and the two links
    // are not compared, so a file that differs only there counts as the same driver.
    const auto same = [](double x, double y, int decimals) { return formatFixed(x, decimals) == formatFixed(y, decimals); };
    return a.manufactor == b.manufactor && a.name == b.name && a.comment == b.comment &&
           same(a.Qts, b.Qts, 3) && same(a.Qes, b.Qes, 3) && same(a.Qms, b.Qms, 3) && same(a.fs, b.fs, 2) &&
           same(a.Vas, b.Vas, 1) && same(a.Re, b.Re, 2) && same(a.dia, b.dia, 1) && same(a.vol, b.vol, 2) &&
           same(a.Le, b.Le, 0) && same(a.RMSpower, b.RMSpower, 0) && (a.useQesQms != 0) == (b.useQesQms != 0) &&
           (a.useXparameter != 0) == (b.useXparameter != 0) &&
           (a.useXparameter == 0 || (a.Xparameter == b.Xparameter && a.Xvalue == b.Xvalue));
}

void adoptWithSensitivity(TDriverParams d, bool hasSpl) {
    // Call this only after driverErrorBits gave 0, so that the formula gets fs, Vas and Qes within
    // their limits.
    if (!hasSpl) d.SPL = driverSensitivity(d.fs, d.Vas, d.Qes);
    adoptDriver(d);
}

}  // namespace

bool ConfigHasSection(const std::string& fileName, const std::string& section) {
    if (!fileExists(fileName)) return false;
    const platform::IniFile ini(fileName);
    // SaveDriverToConfig writes no `key` entry into [TSP], so a filled Qts stands in for the mark
    // that module sections carry.
    if (sameNameIgnoringCase(section, "TSP")) return !ini.readString("TSP", "Qts", "").empty();
    return ini.readBool(section, "key", false);
}

// ---- the driver in configuration files ------------------------------------------

std::string DriverLabelFromConfig(const std::string& fileName) {
    if (!fileExists(fileName)) return {};
    const platform::IniFile ini(fileName);
    const std::string manufactor = ini.readString("TSP", "manufactor", "");
    const std::string name = ini.readString("TSP", "name", "");
    const std::string comment = ini.readString("TSP", "comment", "");
    if (manufactor.empty() && name.empty() && comment.empty()) return {};
    // A driver equal to the current one in these three texts gives no label, even when its numbers
    // differ.
    if (manufactor == CurrentDriver.manufactor && name == CurrentDriver.name && comment == CurrentDriver.comment) return {};
    std::string label = manufactor + " " + name;
    const int commentLength = textLength(comment);
    // The limit applies to the label before the comment joins it: "Korvalde Standard 30 cm" has 23
    // characters, so the comment "pair" makes it "Korvalde Standard 30 cm (pair)". The longest
    // result is 29 + 3 + 14 = 46 characters.
    if (textLength(label) < 30 && commentLength >= 1 && commentLength <= 14) label += " (" + comment + ")";
    // Doubled last, so that the added ampersands do not count towards the length limits above.
    return DoubleAmpersands(label);
}

void SaveDriverToConfig(const std::string& fileName, const std::string& savedfrom) {
    platform::IniFile(fileName).update([&](platform::IniText& t) { SaveDriverToConfig(t, savedfrom); });
}

void SaveDriverToConfig(platform::IniText& t, const std::string& savedfrom) {
    const TDriverParams& d = CurrentDriver;
    {
        const auto put = [&](const char* key, const std::string& value) { t.set("TSP", key, value); };
        put("manufactor", d.manufactor);
        put("name", d.name);
        put("comment", d.comment);
        put("useQesQms", d.useQesQms != 0 ? "1" : "0");
        put("Qts", formatFixed(d.Qts, 3));
        put("Qes", formatFixed(d.Qes, 3));
        put("Qms", formatFixed(d.Qms, 3));
        put("Vas", formatFixed(d.Vas, 2));
        put("fs", formatFixed(d.fs, 2));
        put("Re", formatFixed(d.Re, 2));
        put("dia", formatFixed(d.dia, 1));
        put("vol", formatFixed(d.vol, 2));
        put("Le", formatFixed(d.Le, 1));
        put("RMS-power", formatFixed(d.RMSpower, 0));
        put("SPL", formatFixed(d.SPL, 1));
        put("useXparameter", d.useXparameter != 0 ? "1" : "0");
        // With the flag off, entries from an earlier save may stay in the section;
        // readDriverSection skips them because it looks at the flag first.
        if (d.useXparameter != 0) {
            put("Xparameter", d.Xparameter);
            put("Xvalue", d.Xvalue);
        }
        put("manulink", d.manulink);
        put("datalink", d.datalink);
        put("savedfrom", savedfrom);
        put("savedate", saveDateText());
    }
}

// Each failed test sets a bit of its own, so one result can report several errors at once: a
// missing name (2) with fs = 5 (64) gives 66.
int driverErrorBits(const TDriverParams& d) {
    int bits = 0;
    if (d.manufactor.empty()) bits |= 1;
    if (d.name.empty()) bits |= 2;
    if (d.Qts < 0.01) bits |= 4;
    // Qts is Qes and Qms in parallel and so lies below both. With Qts 0.41, a Qes of 0.45 passes
    // and one of 0.41 sets bit 8; the test against 0.01 still catches a tiny Qes when Qts is
    // smaller yet.
    if (d.Qes <= d.Qts || d.Qes < 0.01) bits |= 8;
    if (d.Qms <= d.Qts || d.Qms < 0.01) bits |= 16;
    if (d.Vas <= 0.01) bits |= 32;
    if (d.fs < 10) bits |= 64;
    if (d.Re <= kZeroTolerance) bits |= 128;
    if (d.dia < 2 || d.dia > 100) bits |= 256;
    // Zero and negative volumes down to -1000 pass, so a missing `vol` entry, read as 0, is no
    // error.
    if (d.vol < -1000 || d.vol > 1000) bits |= 512;
    if (d.Le <= 0.99999) bits |= 1024;
    if (d.RMSpower <= kZeroTolerance) bits |= 2048;
    if (d.useXparameter != 0 && d.Xparameter.empty()) bits |= 4096;
    if (d.useXparameter != 0 && d.Xvalue.empty()) bits |= 8192;
    return bits;
}

TDriverParams readDriverSection(const platform::IniFile& ini, const std::string& s, bool& hasSpl) {
    TDriverParams d;
    d.manufactor = ini.readString(s, "manufactor", "");
    d.name = ini.readString(s, "name", "");
    d.comment = ini.readString(s, "comment", "");
    d.sizetext = ini.readString(s, "sizetext", "");
    d.useQesQms = toBool32(ini.readBool(s, "useQesQms", false));
    d.Qts = numberOf(ini.readString(s, "Qts", ""));
    d.Qes = numberOf(ini.readString(s, "Qes", ""));
    d.Qms = numberOf(ini.readString(s, "Qms", ""));
    d.Vas = numberOf(ini.readString(s, "Vas", ""));
    d.fs = numberOf(ini.readString(s, "fs", ""));
    d.Re = numberOf(ini.readString(s, "Re", ""));
    d.dia = numberOf(ini.readString(s, "dia", ""));
    d.vol = numberOf(ini.readString(s, "vol", ""));
    d.Le = numberOf(ini.readString(s, "Le", ""));
    d.RMSpower = numberOf(ini.readString(s, "RMS-power", ""));
    hasSpl = false;
    // The flag tells a missing or unreadable SPL from a real number, which the value 0 alone could
    // not do; callers use it to decide whether to compute the sensitivity.
    d.SPL = numberOf(ini.readString(s, "SPL", ""), hasSpl);
    d.useXparameter = toBool32(ini.readBool(s, "useXparameter", false));
    if (d.useXparameter != 0) {
        d.Xparameter = ini.readString(s, "Xparameter", "");
        d.Xvalue = ini.readString(s, "Xvalue", "");
    }
    d.manulink = ini.readString(s, "manulink", "");
    d.datalink = ini.readString(s, "datalink", "");
    return d;
}

int LoadDriverFromConfig(const std::string& fileName) {
    TDriverParams d;
    bool hasSpl = false;
    // When the file is missing, d keeps its initial values and takes the same test below, so the
    // caller gets error bits rather than a separate code.
    if (fileExists(fileName)) d = readDriverSection(platform::IniFile(fileName), "TSP", hasSpl);
    const int bits = driverErrorBits(d);
    if (bits == 0) adoptWithSensitivity(d, hasSpl);
    RefreshMainPanel(2);
    return bits;
}

TDriverParams DefaultDriver() {
    // A 12-inch woofer whose values agree with each other:
    // Qts = Qes Qms / (Qes + Qms), Vas from Sd and Cms.
    TDriverParams d;
    d.manufactor = "Korvalde";
    d.name = "Standard 30 cm";
    d.sizetext = "12\"";
    // The three agree: 0.45 x 4.6 / (0.45 + 4.6) = 0.4099, rounded to 0.41. Change them together,
    // or the driver contradicts itself. SPL is not set here, so pass hasSpl = false when adopting
    // this driver quietly.
    d.Qts = 0.41;
    d.Qes = 0.45;
    d.Qms = 4.6;
    d.Vas = 244;
    d.fs = 29;
    d.Re = 5.6;
    d.dia = 26;
    d.vol = 2.5;
    d.Le = 1200;
    d.RMSpower = 200;
    return d;
}

// Does not test the values; that is up to the caller. Znom and diaExact are always derived anew
// from Re and dia, so what d held there is lost, and CurrentDriver is replaced only once d is
// complete.
void adoptDriverQuietly(TDriverParams d, bool hasSpl) {
    if (!hasSpl) d.SPL = driverSensitivity(d.fs, d.Vas, d.Qes);
    d.Znom = NominalImpedance(d.Re);
    d.diaExact = d.dia;
    CurrentDriver = d;
}

void adoptDriver(TDriverParams d) {
    // Must be worked out before d is moved from. A sensitivity of 0 counts as none, so an entry
    // such as "0.0" in a file still leads to a computed value.
    const bool hasSpl = d.SPL > 1e-11;
    adoptDriverQuietly(std::move(d), hasSpl);
    try {
        // Has to follow the adoption, since it writes from CurrentDriver and not from d.
        writeDriverToSettings();
    } catch (const platform::IniFileError& e) {
        platform::showMessage(e.what());
    }
}

void writeDriverToSettings() {
    const TDriverParams& d = CurrentDriver;
    SettingsStore().update([&](platform::IniText& t) {
        const auto put = [&](const char* key, const std::string& value) { t.set("Chassis", key, value); };
        const auto putFloat = [&](const char* key, double value) {
            // Uses the decimal mark of the settings file and keeps more digits than the fixed
            // decimals of [TSP]; readDriverSection accepts either mark.
            put(key, platform::formatFloatGeneral(value, platform::IniFile::floatDecimalMark()));
        };
        put("manufactor", d.manufactor);
        put("name", d.name);
        put("comment", d.comment);
        put("sizetext", d.sizetext);
        putFloat("Qts", d.Qts);
        putFloat("Qes", d.Qes);
        putFloat("Qms", d.Qms);
        putFloat("Vas", d.Vas);
        putFloat("fs", d.fs);
        putFloat("Re", d.Re);
        putFloat("dia", d.dia);
        putFloat("vol", d.vol);
        putFloat("Le", d.Le);
        putFloat("RMS-power", d.RMSpower);
        // The sensitivity too: start-up reads it, and a stale one would come
        // back with the next driver.
        if (d.SPL > 1e-11)
            putFloat("SPL", d.SPL);
        else
            t.deleteKey("Chassis", "SPL");
        put("useQesQms", d.useQesQms != 0 ? "1" : "0");
        put("useXparameter", d.useXparameter != 0 ? "1" : "0");
        put("Xparameter", d.Xparameter);
        put("Xvalue", d.Xvalue);
        put("manulink", d.manulink);
        put("datalink", d.datalink);
    });
}

// ---- the driver block of simulation text files --------------------------------

std::uint8_t AdoptDriverFromSimulationFile(std::uint8_t mode, const std::vector<std::string>& lines) {
    constexpr std::size_t kMaxLines = 30;
    // Counts from 1 like the file's lines; a number past the end gives an empty text, so a short
    // or empty file fails the header tests below instead of reading out of bounds.
    const auto line = [&](std::size_t number) { return number <= lines.size() ? lines[number - 1] : std::string(); };

    if (line(1).find("Korvalde simulations file") == std::string::npos) return AdoptNoDriver;
    const std::string names = line(2);
    const std::size_t tab = names.find('\t');
    if (tab == std::string::npos) return AdoptNoDriver;

    TDriverParams d;
    d.manufactor = trimmedText(names.substr(0, tab));
    d.name = trimmedText(names.substr(tab + 1));
    bool hasSpl = false;
    bool afterSpl = false;
    for (std::size_t n = 3; n <= std::min(kMaxLines, lines.size()); ++n) {
        const std::string row = line(n);
        const std::size_t t = row.find('\t');
        if (t == std::string::npos) continue;
        // The row "Qts", TAB, "0,41" gives label "Qts" and value "0,41", read as 0.41. Labels must
        // match to the letter, units included; when a label comes twice, the later row wins.
        const std::string label = trimmedText(row.substr(0, t));
        const std::string value = trimmedText(row.substr(t + 1));
        if (label == "Comment") d.comment = value;
        else if (label == "Qts") d.Qts = numberOf(value);
        else if (label == "Qes") d.Qes = numberOf(value);
        else if (label == "Qms") d.Qms = numberOf(value);
        else if (label == "useQesQms") d.useQesQms = toBool32(value.find("yes") != std::string::npos);
        else if (label == "fs (Hz)") d.fs = numberOf(value);
        else if (label == "Vas (l)") d.Vas = numberOf(value);
        else if (label == "DC-resistance Re (Ohm)") d.Re = numberOf(value);
        else if (label == "Diameter (cm)") d.dia = numberOf(value);
        else if (label == "Chassis Displacement (l)") d.vol = numberOf(value);
        else if (label == "Chassis Inductivity (uH)") d.Le = numberOf(value);
        else if (label == "RMS-power (W)") d.RMSpower = numberOf(value);
        else if (label == "SPL (dB)") {
            d.SPL = numberOf(value, hasSpl);
            // Opens the way for the extra parameter: an unknown label before the SPL row is
            // ignored, and after it only the first one is taken, because useXparameter is then
            // set.
            afterSpl = true;
        } else if (label == "manulink") d.manulink = value;
        else if (label == "datalink") d.datalink = value;
        else if (afterSpl && d.useXparameter == 0 && !label.empty()) {
            // The one row between "SPL (dB)" and the links with a label of the driver's own.
            d.useXparameter = True32;
            d.Xparameter = label;
            d.Xvalue = value;
        }
    }
    // Validity comes first, then sameness, then the question, so the user is asked only about a
    // valid driver that would change something.
    if (driverErrorBits(d) != 0) return AdoptNoDriver;
    if (sameDriver(d, CurrentDriver)) return AdoptSameDriver;

    if (mode == 2) {
        const std::string who = d.manufactor + " " + d.name;
        const std::string question =
            isEnglish() ? "load and use new TSPs of " + who + "?" : "lade und benutze Daten von " + who + "?";
        if (platform::messageDlg(question, platform::MsgKind::Confirmation, platform::MsgButtons::YesNo) !=
            platform::MsgResult::Yes) {
            return AdoptDeclined;
        }
    }
    adoptWithSensitivity(d, hasSpl);
    RefreshMainPanel(2);
    return AdoptAdopted;
}
