/*
 * Reads a saved simulation, either a configuration file or a text file, into the image of one
 * chart slot. importConfigFile is the entry for both and hands text files on to importTextFile.
 * Each import changes a copy of the slot's current image and puts it into the result only after
 * enough values were read and the levels passed their check. Until then the result carries at most
 * messages, in English and German, and storing the image is left to the caller.
 */
#include "analysis/compare_import.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <optional>

#include "analysis/compare_chart.h"
#include "core/file_names.h"
#include "core/number_text.h"
#include "core/text_file.h"
#include "platform/ini_file.h"

namespace analysis {

// Slots are counted from 1 to 6; any other k yields an image as it is when newly constructed.
SlotImage slotImage(int k) {
    SlotImage image;
    if (k >= 1 && k <= 6) {
        image.curve = BoxSimulationSlot.ResultCurves[std::size_t(k)];
        image.values = BoxSimulationSlot.ResultValues[std::size_t(k)];
    }
    return image;
}

// An unknown section gives 0. The push-pull text matters for the two band-pass sections only:
// "closed" with "1" is still BoxClosed.
std::uint8_t BoxTypeCode(const std::string& section, const std::string& pushpull) {
    std::uint8_t code = 0;
    if (section == "open") code = BoxOpenBaffle;
    if (section == "closed") code = BoxClosed;
    if (section == "reflex") code = BoxReflex;
    // The band-passes: "0" plain, "1" push-pull, anything else no code.
    if (section == "cbandpass")
        code = pushpull == "0" ? BoxClosedBandPass : pushpull == "1" ? BoxClosedBandPassPushPull : 0;
    if (section == "vbandpass")
        code = pushpull == "0" ? BoxVentedBandPass : pushpull == "1" ? BoxVentedBandPassPushPull : 0;
    return code;
}

namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;

// Both imports use this to lower the sensitivity by 3.01 dB for push-pull boxes.
bool isPushPull(int code) { return code == BoxClosedBandPassPushPull || code == BoxVentedBandPassPushPull; }

/// A count rounded into a byte: below 0 becomes 0, above 255 becomes 255.
std::uint8_t countByte(long double value) {
    // Clamping must precede the narrowing cast: a count of 300 becomes 255, where the cast alone
    // would wrap it to 44.
    return std::uint8_t(roundHalfEven(std::clamp(value, 0.0L, 255.0L)));
}
/// A loss factor rounded into 0..1000.
std::int32_t qlValue(long double value) { return std::int32_t(roundHalfEven(std::clamp(value, 0.0L, 1000.0L))); }

long double boundTo(long double value, long double lo, long double hi) { return std::clamp(value, lo, hi); }

// The first text of each message is English, the second German.
ImportMessage readMessage(int count, int k, bool insteadOf1000) {
    const std::string n = std::to_string(count);
    const std::string slot = std::to_string(k);
    if (insteadOf1000)
        return {"read " + n + " values (instead of 1000) from file to #" + slot,
                n + " Werte (anstatt 1000) aus Datei in #" + slot + " eingelesen"};
    return {"read " + n + " values from file to #" + slot, n + " Werte aus Datei in #" + slot + " eingelesen"};
}

// ---- configuration files ----------------------------------------------------------

/// The file's INI text, empty when it cannot be read.
platform::IniText readIni(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // The empty INI text has no "savedfrom" key, so an unreadable file ends in importConfigFile's
    // message that no simulation was found.
    if (!in) return {};
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return platform::IniText(bytes);
}

// Puts one lookup under every read, so that a missing key and an unreadable value both end in a
// default and the callers need no checks of their own.
class ConfigReader {
public:
    explicit ConfigReader(const platform::IniText& ini) : ini_(ini) {}
    std::string text(const std::string& section, const std::string& key, const std::string& def) const {
        return ini_.value(section, key).value_or(def);
    }
    /// The key's number, `fallback` when it is missing or no number.
    long double number(const std::string& section, const std::string& key, long double fallback,
                       const std::string& def = "?") const {
        // A missing key normally yields "?", which is no number and so leads to the fallback;
        // callers passing "0" as def get that parsed instead.
        const std::string v = text(section, key, def);
        return IsNumberText(v) ? (long double)ParseNumber(v) : fallback;
    }
    /// "0" false, any other integer true, false when missing or no integer.
    bool flag(const std::string& section, const std::string& key) const {
        const std::string v = text(section, key, "");
        return IsIntegerText(v) && ParseNumber(v) != 0;
    }

private:
    // A reference only: the INI text must outlive the reader, as it does in importConfigFile,
    // where it is declared first.
    const platform::IniText& ini_;
};

/// The box values of the section that saved the curve.
void readSectionValues(const ConfigReader& r, const std::string& s, resultvalues& v) {
    // The section name decides both the keys and the meaning of the six values, which must agree
    // with what legendLines prints for the box type.
    if (s == "open") {
        v.DriverCount = 1;
        // The record starts as a copy of the slot's current values, so fields this box does not
        // use are set to 0; otherwise numbers of the previous simulation would remain.
        v.BoxValue1 = 0;
        v.BoxValue2 = r.number(s, "Rseries", 0, "0");
        v.BoxValue3 = 0;
        v.BoxValue4 = r.number(s, "distance_m", 0, "0");
        v.BoxValue5 = v.BoxValue6 = 0;
    } else if (s == "closed") {
        v.DriverCount = countByte(r.number(s, "spnr", 1));
        v.BoxValue1 = r.number(s, "volume", 0);
        v.BoxValue2 = r.number(s, "Rseries", 0);
        v.BoxValue3 = v.BoxValue4 = 0;
        v.BoxValue5 = r.number(s, "fc", 0);
        v.BoxValue6 = r.number(s, "Qtc", 0);
    } else if (s == "reflex") {
        v.DriverCount = countByte(r.number(s, "srnr", 1));
        v.BoxValue1 = r.number(s, "volume", 0);
        v.BoxValue2 = r.number(s, "Rseries", 0);
        const long double d = r.number(s, "tubedia", 0);
        const long double n = r.number(s, "tubnr", 1);
        // Total area of all tubes: two tubes of 7 cm diameter give 7 * 7 * 2 * pi / 4, about 77
        // cm².
        v.BoxValue3 = d * d * n * kPi / 4;
        v.BoxValue4 = r.number(s, "tubelength", 0);
        v.BoxValue5 = v.BoxValue6 = 0;
    } else if (s == "cbandpass") {
        v.DriverCount = countByte(r.number(s, "srnr", 0));
        v.BoxValue1 = r.number(s, "volumec", 0);
        v.BoxValue2 = r.number(s, "volumer", 0);
        const long double n = r.number(s, "tubnr", 1);
        // A tunnel is rectangular, so its area is width times height times number: two of 10 by 5
        // cm give 100 cm².
        if (r.flag(s, "tunnel")) {
            v.BoxValue3 = r.number(s, "tunnelx", 0) * r.number(s, "tunnely", 0) * n;
        } else {
            const long double d = r.number(s, "tubedia", 0);
            v.BoxValue3 = d * d * n * kPi / 4;
        }
        v.BoxValue4 = r.number(s, "tubelength", 0);
        v.BoxValue5 = v.BoxValue6 = 0;
        v.Ql = qlValue(r.number(s, "Ql", 0, "0"));
    } else if (s == "vbandpass") {
        v.DriverCount = countByte(r.number(s, "srnr", 0));
        v.BoxValue1 = r.number(s, "volume1", 0);
        v.BoxValue2 = r.number(s, "volume2", 0);
        v.BoxValue3 = r.number(s, "tubeA1", 0);
        v.BoxValue4 = r.number(s, "tubelength1", 0);
        v.BoxValue5 = r.number(s, "tubeA2", 0);
        v.BoxValue6 = r.number(s, "tubelength2", 0);
        v.Ql = qlValue(r.number(s, "Ql", 0, "0"));
    }
    // Any other section leaves the driver count and the values as they were.
}

// ---- simulation text files -------------------------------------------------------------

bool startsWith(const std::string& text, const char* head) { return text.rfind(head, 0) == 0; }
bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

std::string tabsToBlanks(std::string text) {
    std::replace(text.begin(), text.end(), '\t', ' ');
    return text;
}

/// The value of a labelled row: the text after its first TAB; none without a TAB.
std::optional<std::string> rowValue(const std::string& line) {
    // Splits at the first TAB only; a further column stays in the value text, and the number test
    // then judges the whole of it.
    const auto tab = line.find('\t');
    if (tab == std::string::npos) return std::nullopt;
    return line.substr(tab + 1);
}
/// The row's number, `fallback` when it has none.
long double rowNumber(const std::string& line, long double fallback) {
    const auto v = rowValue(line);
    return v && IsNumberText(*v) ? (long double)ParseNumber(*v) : fallback;
}

/// The box rows of a text file between the "SPL (dB)" row and the table.
struct TextBoxRows {
    long double value[7]{};   ///< Value1..Value6 at 1..6
    long double driverCount = 1;
    // Diameters and the tube count are kept as read; storeBoxValues turns them into areas. A count
    // of 0 means that no such row was found.
    long double diameter1 = 0;
    long double diameter2 = 0;
    long double tubes = 0;
    // Points into the lines given to readBoxRows, so that vector must stay unchanged while the
    // rows are in use. Null means no Ql row lay in the range, which a number of 0 could not tell
    // apart from a row holding 0.
    const std::string* qlLine = nullptr;
};

// from and to are line numbers counted from 1, both included; from may be 0 and then means the
// first line. Only labels of the given box type are looked for, and if a label occurs twice the
// later row wins.
TextBoxRows readBoxRows(const std::vector<std::string>& lines, int from, int to, int code) {
    TextBoxRows r;
    for (int i = std::max(from, 1); i <= to && i <= int(lines.size()); ++i) {
        const std::string& l = lines[std::size_t(i - 1)];
        switch (code) {
        case BoxOpenBaffle:
            // The open baffle's own file writes "Abstand Schallwand (m)" / "distance baffle (m)".
            if (contains(l, "Abstand (m)") || contains(l, "distance (m)") || contains(l, "Schallwand (m)") ||
                contains(l, "baffle (m)"))
                r.value[4] = rowNumber(l, 0);
            if (contains(l, "Reihenwiderstand (Ohm)") || contains(l, "series resistance (ohms)"))
                r.value[2] = rowNumber(l, 0);
            break;
        case BoxClosed:
            if (startsWith(l, "volume")) r.value[1] = rowNumber(l, 0);
            if (startsWith(l, "chassis")) r.driverCount = rowNumber(l, 1);
            if (startsWith(l, "Qtc")) r.value[6] = rowNumber(l, 0);
            if (startsWith(l, "Rserie")) r.value[2] = rowNumber(l, 0);
            // The closed box's own file writes "reson. freq. fc (Hz)".
            if (startsWith(l, "fc") || contains(l, "fc (Hz)")) r.value[5] = rowNumber(l, 0);
            break;
        case BoxReflex:
            if (startsWith(l, "volume")) r.value[1] = rowNumber(l, 0);
            if (contains(l, "Durchmess") || contains(l, "diameter")) r.diameter1 = rowNumber(l, 0);
            if (startsWith(l, "Rohre") || startsWith(l, "tubes") || startsWith(l, "aufgeteilt in Ports") ||
                startsWith(l, "split to ports"))
                r.tubes = rowNumber(l, 0);
            // The fragment stops short of the umlaut, so the match does not depend on how the file
            // encodes it.
            if (contains(l, "nge (cm)") || contains(l, "length (cm)")) r.value[4] = rowNumber(l, 0);
            if (startsWith(l, "chassis")) r.driverCount = rowNumber(l, 1);
            if (startsWith(l, "Ql")) r.qlLine = &l;
            if (startsWith(l, "Rseri")) r.value[2] = rowNumber(l, 0);
            break;
        case BoxClosedBandPass:
        case BoxClosedBandPassPushPull:
            if (startsWith(l, "volumen g")) r.value[1] = rowNumber(l, 0);
            if (startsWith(l, "volumen reflex")) r.value[2] = rowNumber(l, 0);
            if (startsWith(l, "chassis")) r.driverCount = rowNumber(l, 1);
            if (contains(l, "Rohrdurchmess") || contains(l, "tube diameter")) r.diameter1 = rowNumber(l, 0);
            if (contains(l, "Rohrlänge (cm)") || contains(l, "tube leng")) r.value[4] = rowNumber(l, 0);
            if (startsWith(l, "Ql")) r.qlLine = &l;
            break;
        case BoxVentedBandPass:
        case BoxVentedBandPassPushPull:
            if (startsWith(l, "volumen 1")) r.value[1] = rowNumber(l, 0);
            if (startsWith(l, "volumen 2")) r.value[2] = rowNumber(l, 0);
            if (startsWith(l, "chassis")) r.driverCount = rowNumber(l, 1);
            if (startsWith(l, "Rohrdurchmesser 1") || startsWith(l, "tube diameter 1")) r.diameter1 = rowNumber(l, 0);
            if (startsWith(l, "Rohrdurchmesser 2") || startsWith(l, "tube diameter 2")) r.diameter2 = rowNumber(l, 0);
            if (startsWith(l, "Rohrlänge 1") || startsWith(l, "tube length 1")) r.value[4] = rowNumber(l, 0);
            if (startsWith(l, "Rohrlänge 2") || startsWith(l, "tube length 2")) r.value[6] = rowNumber(l, 0);
            if (startsWith(l, "Ql")) r.qlLine = &l;
            break;
        default: break;
        }
    }
    return r;
}

/// The values of table row `value`, bounded as the text import bounds them.
void storeBoxValues(const TextBoxRows& r, int code, resultvalues& v) {
    // All six values start at 0 and are all written at the end, so nothing of the slot's former
    // box remains in them.
    long double val[7]{};
    std::copy(std::begin(r.value), std::end(r.value), std::begin(val));
    const auto area = [](long double d) { return d * d * kPi / 4; };
    switch (code) {
    case BoxOpenBaffle:
        // Anything below 0.1 m, including the 0 of a missing row, becomes 1 m rather than the
        // limit; above 5 m it becomes 5 m.
        val[4] = val[4] < 0.1L ? 1.0L : std::min(val[4], 5.0L);
        val[2] = boundTo(val[2], 0, 100);
        break;
    case BoxClosed: val[1] = boundTo(val[1], 1, 2000); break;
    case BoxReflex: {
        val[1] = boundTo(val[1], 1, 2000);
        // A missing tube row arrives as 0 and counts as one tube.
        const long double n = boundTo(r.tubes, 1, 8);
        val[3] = r.diameter1 * r.diameter1 * n * kPi / 4;
        // A small area is replaced by 10, not by the limit of 5: one tube of 2 cm has 3.1 cm² and
        // is stored as 10, while 6 cm² stays 6.
        val[3] = val[3] < 5 ? 10.0L : std::min(val[3], 1400.0L);
        val[2] = boundTo(val[2], 0, 100);
        break;
    }
    case BoxClosedBandPass:
    case BoxClosedBandPassPushPull:
        val[1] = boundTo(val[1], 1, 2000);
        val[2] = boundTo(val[2], 1, 2000);
        val[3] = area(r.diameter1);
        val[3] = val[3] < 5 ? 10.0L : std::min(val[3], 1400.0L);
        break;
    default:   // the vented band-passes
        val[1] = boundTo(val[1], 1, 2000);
        val[2] = boundTo(val[2], 1, 2000);
        val[3] = area(r.diameter1);
        // The two vented types differ in their lower limit: 8 cm² becomes 10 for the plain box and
        // stays 8 for push-pull.
        if (code == BoxVentedBandPass)
            val[3] = val[3] < 10 ? 10.0L : std::min(val[3], 1400.0L);
        else
            val[3] = val[3] < 5 ? 5.0L : std::min(val[3], 1400.0L);
        val[5] = area(r.diameter2);
        break;
    }
    v.BoxValue1 = val[1];
    v.BoxValue2 = val[2];
    v.BoxValue3 = val[3];
    v.BoxValue4 = val[4];
    v.BoxValue5 = val[5];
    v.BoxValue6 = val[6];
}

}  // namespace

// Looks for the box description in the six lines after line p, counted from 1, and returns -1 when
// none matches. Later matches override earlier ones, both within a line and from line to line.
int mountingBoxType(const std::vector<std::string>& lines, int p) {
    int code = -1;
    // Only lines that were read: a "SPL (dB)" row among the last lines looks no further.
    for (int i = p + 1; i <= p + 6 && i <= int(lines.size()); ++i) {
        if (i < 1) continue;
        // Some of the phrases begin with a blank, which also has to match where the file has a
        // TAB.
        const std::string l = tabsToBlanks(lines[std::size_t(i - 1)]);
        // Without its first letter the fragment matches "isobarik" in either case.
        const bool pushPull = contains(l, "push-pull") || contains(l, "sobarik");
        if (contains(l, "offenes Geh") || contains(l, " open box")) code = BoxOpenBaffle;
        if (contains(l, "contained box") || contains(l, " geschlossenes Geh")) code = BoxClosed;
        if (contains(l, "in Bassreflex-Geh") || contains(l, "in vented reflex b")) code = BoxReflex;
        if (contains(l, "ed band pass box") || contains(l, "Bandpass-Geh"))
            code = pushPull ? BoxClosedBandPassPushPull : BoxClosedBandPass;
        // Must follow the previous test: "vented band pass box" also contains "ed band pass box",
        // and only this later test turns the closed type into the vented one.
        if (contains(l, "vented band pass") || contains(l, "Bandpass 6. Ordn"))
            code = pushPull ? BoxVentedBandPassPushPull : BoxVentedBandPass;
    }
    return code;
}

namespace {

/// Whether every level of an import can be shown and offset: finite and
/// within the program's floor of -1000 dB and +1000 dB.
bool levelsUsable(const SlotImage& image) {
    // The finiteness test rejects NaN and infinities; both limits themselves are accepted.
    const auto usable = [](long double v) { return std::isfinite(v) && v >= -1000 && v <= 1000; };
    if (!usable(image.values.SPL)) return false;
    // Starts at 1 because element 0 is no level; both imports set it to 1.0. The curve must have
    // at least 1002 elements.
    for (std::size_t i = 1; i <= 1001; ++i)
        if (!usable(image.curve[i])) return false;
    return true;
}

/// Refuses an import whose levels `levelsUsable` does not accept.
bool refusedForLevels(ImportResult& result, const SlotImage& image) {
    // Returns true once the message is added, and the caller then has to leave before marking the
    // result as stored.
    if (levelsUsable(image)) return false;
    result.messages.push_back({"The file holds levels outside -1000 .. 1000 dB: nothing was imported.",
                               "Die Datei enthält Pegel außerhalb -1000 .. 1000 dB: nichts wurde importiert."});
    return true;
}

}  // namespace

// The extension alone chooses the reader. A file that is neither txt nor kvlcfg gives an empty
// result without any message.
ImportResult importConfigFile(const std::string& path, int k, const SlotImage& current) {
    const std::string ext = FileExtensionLower(path);
    if (ext == "txt") return importTextFile(path, k, current);
    ImportResult result;
    if (ext != "kvlcfg") return result;

    const platform::IniText ini = readIni(path);
    const ConfigReader r(ini);
    const std::string savedfrom = r.text("simulation", "savedfrom", "");
    // The presence of "f1000" tells the two curve lengths apart; without it the file is read as
    // 400 points.
    const int points = r.text("simulation", "f1000", "?") == "?" ? 400 : 1000;
    if (savedfrom.empty()) {
        result.messages.push_back({"no simlation found", "Keine Simulation gefunden"});
        return result;
    }
    // All changes go into this copy, so a refusal further down leaves the caller's slot image as
    // it was.
    SlotImage image = current;
    auto& curve = image.curve;
    curve[0] = 0;
    int read = 0;
    for (int i = 1; i <= points; ++i) {
        const std::string v = r.text("simulation", "f" + std::to_string(i), "?");
        // An unreadable point keeps the slot's old level and is not counted. Such a mixed curve
        // does not get through: one gap leaves 999 of 1000 or 399 of 400, and the total test below
        // refuses both.
        if (IsNumberText(v)) {
            curve[std::size_t(i)] = ParseNumber(v);
            ++read;
        }
    }
    int total = read;
    if (points == 400 && read >= 400) {
        // The end of the fill is exclusive, so points 401 to 1000 take the level of point 400. The
        // 600 added ones bring the total to 1000.
        std::fill(curve.begin() + 401, curve.begin() + 1001, curve[400]);
        total = read + 600;
    }
    if (total < 1000) {
        result.messages.push_back({"not enough values found", "nicht genügend Werte gefunden"});
        return result;
    }

    resultvalues& v = image.values;
    curve[0] = 1.0L;
    v.Description = r.text("TSP", "manufactor", "?") + " " + r.text("TSP", "name", "?");
    v.RMSpower = r.number("TSP", "RMS-power", 1);
    // A missing push-pull key reads as "0", which makes a band-pass the plain type.
    v.BoxType = BoxTypeCode(savedfrom, r.text(savedfrom, "pushpull", "0"));
    v.SPL = r.number("TSP", "SPL", 0);
    const std::string spl = r.text("TSP", "SPL", "?");
    // The text is looked up again to tell a missing sensitivity from a given one: 90 dB becomes
    // 86.99 for push-pull, while a missing value stays at 0.
    if (IsNumberText(spl) && isPushPull(v.BoxType)) v.SPL -= 3.01L;
    v.Ql = qlValue(r.number(savedfrom, "Ql", 0, "0"));
    readSectionValues(r, savedfrom, v);
    if (refusedForLevels(result, image)) return result;
    result.stored = true;
    result.slot = image;
    // Reached with fewer than 1000 read values only when a 400-point curve was extended; a full
    // curve gives no message.
    if (read < 1000) result.messages.push_back(readMessage(read, k, true));
    return result;
}

// Goes over the lines twice: first to find the labelled rows and the table heading, then to read
// the box rows and the table. The curve is accepted with at least 400 levels and 400 matching
// frequencies.
ImportResult importTextFile(const std::string& path, int k, const SlotImage& current) {
    ImportResult result;
    // A file that cannot be read gives an empty list and so ends in the first message below.
    const std::vector<std::string> lines =
        readTextFileLines(path, std::size_t(kMaxTextImportLines)).value_or(std::vector<std::string>{});
    const int n = int(lines.size());
    // Line numbers counted from 1, with 0 for a row that was not found; of repeated rows the last
    // one counts.
    int tableLine = 0, p = 0, rmsLine = 0, qlLine = 0;
    for (int i = 1; i <= n; ++i) {
        const std::string& l = lines[std::size_t(i - 1)];
        if (startsWith(l, "f (Hz)")) tableLine = i;
        if (startsWith(l, "SPL (dB)")) p = i;
        if (startsWith(l, "RMS-power")) rmsLine = i;
        if (startsWith(l, "Ql")) qlLine = i;
    }
    const auto lineAt = [&](int i) -> std::string { return i >= 1 && i <= n ? lines[std::size_t(i - 1)] : ""; };
    if (n < 1 || !contains(tabsToBlanks(lines[0]), "Korvalde simulations file,") || tableLine == 0) {
        result.messages.push_back({"Could not read values from file", "Konnte Werte aus Datei nicht lesen"});
        return result;
    }
    const int s = tableLine + 1;
    const std::string description = tabsToBlanks(lineAt(2));
    const int code = mountingBoxType(lines, p);

    // A missing row counts as 0 and is then lifted to the lower limit: 75 dB here, 1 W for the
    // power.
    const long double spl = boundTo(p ? rowNumber(lineAt(p), 0) : 0, 75, 120);
    const long double rms = boundTo(rmsLine ? rowNumber(lineAt(rmsLine), 0) : 0, 1, 10000);
    long double ql = boundTo(qlLine ? rowNumber(lineAt(qlLine), 0) : 0, 1, 100);

    SlotImage image = current;
    int levels = 0, matches = 0;
    // With an unknown box type the table is not read at all, so both counts stay 0 and the import
    // ends in the error "0-0".
    if (code >= 0) {
        const TextBoxRows rows = readBoxRows(lines, p, s, code);
        storeBoxValues(rows, code, image.values);
        image.values.DriverCount = countByte(std::max(rows.driverCount, 1.0L));
        // Relies on the numeric order of the box codes. From BoxReflex on, Ql is taken anew from
        // the box rows or else from the last Ql row, and is 0 without either, replacing the value
        // bounded to 1 .. 100.
        if (code >= BoxReflex) {
            // The choice between a stored row and lineAt's temporary makes a temporary string,
            // which this reference keeps alive to the end of the block.
            const std::string& line = rows.qlLine ? *rows.qlLine : lineAt(qlLine);
            ql = (rows.qlLine || qlLine) ? rowNumber(line, 0) : 0;
        }
        long double level = 0;
        for (int i = 1; s + i - 1 <= n; ++i) {
            const std::string& row = lines[std::size_t(s + i - 2)];
            const auto tab = row.find('\t');
            if (tab != std::string::npos && tab > 0) {
                const std::string frequencyText = row.substr(0, tab);
                const std::string levelText = row.substr(tab + 1);
                // A row without a readable level repeats the level of the row before and is not
                // counted.
                if (IsNumberText(levelText)) {
                    level = ParseNumber(levelText);
                    ++levels;
                }
                // The distance test comes first and keeps huge numbers away from the rounding
                // cast. The rounding then settles the halves: 3.5 matches row 4 but not row 3.
                if (IsNumberText(frequencyText) && std::fabs(ParseNumber(frequencyText) - i) <= 0.5 &&
                    roundHalfEven(ParseNumber(frequencyText)) == i)
                    ++matches;
            }
            // Rows beyond the curve's spare point are counted, not stored.
            if (i <= 1001) image.curve[std::size_t(i)] = level;
        }
    }
    if (levels < 400 || matches < 400) {
        result.messages.push_back({"read no all data from file, error:" + std::to_string(levels) + "-" +
                                       std::to_string(matches),
                                   "Konnte nicht alle Werte aus Datei einlesen, Fehler:" + std::to_string(levels) +
                                       "-" + std::to_string(matches)});
        return result;
    }
    resultvalues& v = image.values;
    image.curve[0] = 1.0L;
    v.Description = description;
    v.Ql = qlValue(ql);
    v.RMSpower = rms;
    v.BoxType = std::uint8_t(code);
    // The deduction follows the bounding, so a push-pull box can end below the limit: 75 dB
    // becomes 71.99.
    v.SPL = isPushPull(code) ? spl - 3.01L : spl;
    int count = matches;
    // A table of, say, 700 good rows is cut to its first 400 points and extended flat to 1000, and
    // the message then reports 400 values.
    if (levels >= 400 && levels <= 999 && matches >= 400 && matches <= 999) {
        std::fill(image.curve.begin() + 401, image.curve.begin() + 1001, image.curve[400]);
        count = 400;
    }
    // Checked after the extension, on the curve and sensitivity exactly as they would be stored.
    if (refusedForLevels(result, image)) return result;
    result.stored = true;
    result.slot = image;
    if (matches < 1000) result.messages.push_back(readMessage(count, k, false));
    return result;
}

}  // namespace analysis
