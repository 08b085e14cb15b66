/*
 * Turns the typed texts of the level, AC voltage and sound groups into the texts and values shown
 * for them. Input goes through numberOr with a fallback that the range checks reject, so
 * unreadable text takes the same "?" path as an out-of-range number. The level, dBu and frequency
 * converters first bring the input to one base quantity (dB, volts or hertz) and derive the other
 * results from it, so a new input unit mainly needs its step to that base. The AC voltage and line
 * array routines instead solve one relation for whichever values are not given. No call depends on
 * an earlier one; the only shared data are constants and range rules.
 */
#include "calculator/levels_sound.h"

#include <cmath>

#include "calculator/unit_conversion.h"
#include "core/arithmetic.h"
#include "core/number_text.h"

namespace calc {

namespace {

std::string si(int digits, double value) { return LocalizeDecimalMark(FormatSiPrefix(digits, 2, value), 0); }
// Needs x above zero, since the logarithm has no finite value otherwise; callers check their range
// first.
double log10Of(double x) { return std::log(x) / std::log(10.0); }

}  // namespace

// ---- level -------------------------------------------------------------------------

const frame::RangeRule& levelRule(LevelUnit unit) {
    // Indexed by the enum value, so the rows must stay in the order of LevelUnit. The upper limits
    // keep the level at or below 200 dB: 65536 sone is 2^16, hence 40 + 10 * 16 = 200 dB, a
    // voltage ratio of 1e10 is also 200 dB, a power ratio of 1e10 is 100 dB and 17.5 Np is about
    // 152 dB.
    static const frame::RangeRule rules[] = {
        {frame::between(-200, 200), {}, "dB"},
        {frame::aboveUpTo(0, 65536), {}, "sone"},
        {frame::aboveUpTo(0, 1e10), {}, ""},
        {frame::aboveUpTo(0, 1e10), {}, ""},
        {frame::Range{-17.5, 17.5, false, false}, {}, "Np"},
    };
    return rules[int(unit)];
}

// Works in two stages: the input becomes a level L in dB, then each text is computed from L. The
// slot of the input's own unit goes to another quantity, so the meaning of slots 0, 1, 2 and 4
// depends on the unit, while slot 3 holds the sound pressure.
std::array<std::string, 5> ConvertLevel(LevelUnit unit, const std::string& value, bool english) {
    const std::string levelP = english ? "level " : "Pegel ";
    const std::string loudP = english ? "loudness " : "Lautheit ";
    const std::string voltP = english ? "U/I ratio " : "U-Faktor ";
    const std::string powerP = english ? "P ratio " : "P-Faktor ";
    const std::string pressP = english ? "pressure " : "Druck ";
    // The fallback -201 lies outside the rule of each unit, so unreadable text leaves L empty.
    const double x = numberOr(value, -201);
    std::optional<double> L;
    if (levelRule(unit).contains(x)) {
        switch (unit) {
        case LevelUnit::DB: L = x; break;
        // 40 dB counts as 1 sone and each further 10 dB doubles the loudness: 4 sone gives 40 + 10
        // * 2 = 60 dB. The loudness text below uses the inverse.
        case LevelUnit::Sone: L = 40 + 10 * std::log(x) / std::log(2.0); break;
        case LevelUnit::VoltageRatio: L = 20 * log10Of(x); break;
        case LevelUnit::PowerRatio: L = 10 * log10Of(x); break;
        case LevelUnit::Neper: L = x * 20 / std::log(10.0); break;
        }
    }
    std::array<std::string, 5> out;
    if (L) {
        const double l = *L;
        const std::string level = levelP + localFixed(l, 1) + " dB";
        const std::string loud = loudP + FormatSignificant(PowerOf(2, (l - 40) / 10), 2) + " sone";
        const std::string volt = voltP + si(3, PowerOf(10, l / 20));
        const std::string power = powerP + si(3, PowerOf(10, l / 10));
        const std::string neper = levelP + localFixed(l * std::log(10.0) / 20, 2) + " Np";
        switch (unit) {
        case LevelUnit::DB: out = {loud, volt, power, "", neper}; break;
        case LevelUnit::Sone: out = {level, volt, power, "", neper}; break;
        // For a ratio input the other ratio comes straight from x, as power goes with the square
        // of voltage: a U/I ratio of 2 is a P ratio of 4.
        case LevelUnit::VoltageRatio: out = {level, loud, powerP + si(3, x * x), "", neper}; break;
        case LevelUnit::PowerRatio: out = {level, loud, voltP + si(3, std::sqrt(x)), "", neper}; break;
        case LevelUnit::Neper: out = {loud, volt, power, "", level}; break;
        }
        // Fills the slot left empty in the switch, so it must come after it. The reference
        // pressure is 2e-5 Pa at 0 dB, and 94 dB gives about 1 Pa. Outside -20 to 200 dB no
        // pressure is shown.
        out[3] = l >= -20 && l <= 200 ? pressP + si(3, 2e-5 * PowerOf(10, l / 20)) + "Pa" : pressP + " ?";
    } else {
        out[3] = pressP + " ?";
        out[4] = levelP + " ?";
    }
    // Also catches inputs that pass their rule but are too small: a voltage ratio of 1e-11 is -220
    // dB, so the first three texts become " ?" while the last slot keeps its value.
    if (!(L && *L >= -200 && *L <= 200 && x >= -200)) out[0] = out[1] = out[2] = " ?";
    return out;
}

// ---- dBu -----------------------------------------------------------------------------

namespace {

// The 0 dBu voltage, about 0.775 V, which is 1 mW into 600 ohms: the square root of 0.001 * 600.
const double kU0 = std::sqrt(0.6);

}  // namespace

// The first range of each rule has the same limits as the matching case in ConvertDbu, where they
// are written out again; change both together. The three level units share the default rule.
const frame::RangeRule& dbuInputRule(DbuUnit unit) {
    static const frame::RangeRule levels{{-1000, 1000, false, false}, frame::between(-100, 100), ""};
    static const frame::RangeRule mv{frame::aboveUpTo(0, 100000), frame::aboveUpTo(0, 20000), "mV"};
    static const frame::RangeRule v{frame::aboveUpTo(0, 100), frame::aboveUpTo(0, 20), "V"};
    static const frame::RangeRule percent{frame::aboveUpTo(0, 1e6), frame::aboveUpTo(0, 1000), "%"};
    switch (unit) {
    case DbuUnit::MV: return mv;
    case DbuUnit::V: return v;
    case DbuUnit::Percent: return percent;
    default: return levels;
    }
}

const frame::RangeRule kTerminationRule{frame::aboveUpTo(0, 1e6), frame::between(10, 1000), "Ohm"};

// The input becomes a voltage U, from which the other units follow. With 0 dBm at rIn = 600, U is
// 0.775 V, shown as 774.6 mV and 0.0 dBu; with rOut = 150 the result is 6.0 dBm, because the same
// voltage gives four times the power there.
std::array<std::string, 6> ConvertDbu(DbuUnit unit, const std::string& value, const std::string& rIn,
                                      const std::string& rOut) {
    const double x = numberOr(value, -1000000);
    // A resistance out of its range gives no dBm.
    const double ri = kTerminationRule.contains(numberOr(rIn, 0)) ? numberOr(rIn, 0) : 0;
    // Zero marks an unusable resistance. A bad rOut costs only the dBm text, whereas a bad rIn
    // leaves a dBm input without any voltage.
    const double ro = kTerminationRule.contains(numberOr(rOut, 0)) ? numberOr(rOut, 0) : 0;
    std::optional<double> U;
    switch (unit) {
    case DbuUnit::DBu: if (x > -1000 && x < 1000) U = kU0 * PowerOf(10, x / 20); break;
    case DbuUnit::DBV: if (x > -1000 && x < 1000) U = PowerOf(10, x / 20); break;
    case DbuUnit::MV: if (x > kZero && x <= 100000) U = x / 1000; break;
    case DbuUnit::V: if (x > kZero && x <= 100) U = x; break;
    case DbuUnit::Percent: if (x > kZero && x <= 1000000) U = x * kU0 / 100; break;
    case DbuUnit::DBm: if (x > -1000 && x < 1000 && ri > kZero) U = PowerOf(10, x / 20) * std::sqrt(0.001 * ri); break;
    }
    std::array<std::string, 6> out;
    const bool dbm = unit == DbuUnit::DBm;
    const double u = U.value_or(0);
    // Tests u as well as ro, because u is 0 when the input was rejected and the logarithm would
    // then have no finite value.
    const std::string dbmLine = ro > kZero && u > kZero
                                    ? localFixed(20 * log10Of(u / std::sqrt(0.001 * ro)), 1) + " dBm"
                                    : (dbm ? "?" : " ?");
    if (!U) {
        out.fill("?");
        if (!dbm) out[4] = dbmLine;
        return out;
    }
    const std::string mV = localFixed(1000 * u, 1) + " mV", V = localFixed(u, 3) + " V",
                      pc = localFixed(100 * u / kU0, 2) + " % (dBu)", dBu = localFixed(20 * log10Of(u / kU0), 1) + " dBu",
                      dBV = localFixed(20 * log10Of(u), 1) + " dBV";
    // The input's own unit is left out and the rest move up, so the slot order differs by case.
    // Only a dBm input fills the sixth slot with a result, since it shows dBm again for the output
    // resistance.
    switch (unit) {
    case DbuUnit::DBu: return {mV, V, pc, dBV, dbmLine, "  "};
    case DbuUnit::DBV: return {mV, V, pc, dBu, dbmLine, "  "};
    case DbuUnit::MV: return {dBu, V, pc, dBV, dbmLine, "  "};
    case DbuUnit::V: return {dBu, mV, pc, dBV, dbmLine, "  "};
    case DbuUnit::Percent: return {dBu, mV, V, dBV, dbmLine, "  "};
    case DbuUnit::DBm: return {mV, V, pc, dBV, dBu, dbmLine};
    }
    return out;
}

// ---- AC voltage -------------------------------------------------------------------------

const frame::RangeRule kVoltageRule{frame::aboveUpTo(0, 1e6), {}, "V"};
const frame::RangeRule kCrestRule{frame::between(1, 100), frame::between(1, 10), ""};

// Texts that are not computed stay empty optionals, which leaves those edits alone. The returned
// values hold the parsed inputs as well as the results.
AcVoltage CalcAcVoltage(AcMode mode, const std::array<std::string, 4>& texts) {
    AcVoltage out;
    std::array<double, 4> v{};
    for (int i = 0; i < 4; ++i) v[i] = numberOr(texts[i], 0);
    const auto n = [&texts](int i) { return DecimalCount(texts[i]); };
    auto& r = out.texts;
    // Stores the unrounded value beside its rounded text, so a later put can build on it. With RMS
    // "10.0" and crest 1.414 the peak reads 14.1, but the peak-to-peak comes from 14.14 and reads
    // 28.3. In several modes the second put reads what the first one stored, so their order
    // matters.
    const auto put = [&](int i, double value, int decimals) {
        r[i] = localFixed(value, decimals);
        v[i] = value;
    };
    // Sets the values to 0, which lies outside both the voltage and the crest rule, so they do not
    // count as valid when colouring.
    const auto clear = [&](int i, int j) {
        r[i] = r[j] = "?";
        v[i] = v[j] = 0;
    };
    // The given values in their ranges; the peak never below the RMS value.
    const auto volt = [&v](int i) { return kVoltageRule.contains(v[i]); };
    const auto crest = [&v] { return kCrestRule.contains(v[kCrest]); };
    switch (mode) {
    case AcMode::RmsCrest:
        if (volt(kRms) && crest()) {
            put(kPeak, v[kRms] * v[kCrest], n(kRms));
            put(kPeakPeak, 2 * v[kPeak], n(kRms));
        } else clear(kPeak, kPeakPeak);
        break;
    case AcMode::PeakCrest:
        if (volt(kPeak) && crest()) {
            put(kRms, v[kPeak] / v[kCrest], n(kPeak));
            put(kPeakPeak, 2 * v[kPeak], n(kPeak));
        } else clear(kRms, kPeakPeak);
        break;
    case AcMode::PeakPeakCrest:
        if (volt(kPeakPeak) && crest()) {
            put(kRms, v[kPeakPeak] / 2 / v[kCrest], n(kPeakPeak));
            put(kPeak, v[kPeakPeak] / 2, n(kPeakPeak));
        } else clear(kRms, kPeak);
        break;
    case AcMode::RmsPeak:
        if (volt(kRms) && volt(kPeak) && v[kPeak] > v[kRms]) {
            put(kCrest, v[kPeak] / v[kRms], 5);
            put(kPeakPeak, 2 * v[kPeak], n(kRms));
        } else clear(kPeakPeak, kCrest);
        break;
    case AcMode::RmsPeakPeak:
        if (volt(kRms) && volt(kPeakPeak) && v[kPeakPeak] >= 2 * v[kRms]) {
            put(kPeak, v[kPeakPeak] / 2, n(kRms));
            put(kCrest, v[kPeak] / v[kRms], 5);
        } else clear(kPeak, kCrest);
        break;
    }
    out.values = v;
    return out;
}

// Strips the unit from a result: "774.6 mV" gives "774.6". Both failure forms, "?" and " ?", end
// up as "?".
std::string TextBeforeBlank(const std::string& text) {
    const auto blank = text.find(' ');
    if (blank == std::string::npos || blank == 0) return "?";
    return text.substr(0, blank);
}

// ---- frequency and sound -------------------------------------------------------------

const frame::RangeRule kSoundSpeedRule{{10, 10000, false, false}, frame::between(300, 500), "m/s"};
const frame::RangeRule kPositiveRule{frame::aboveUpTo(0, 1e9), {}, ""};

// The speed grows with the root of the absolute temperature: 20 degrees gives 293 * 11.656929 /
// 0.02896, whose root is about 343.4 m/s. The temperature must not be below -273, where the root
// has no real value.
double AirSoundSpeed(double celsius) { return std::sqrt((celsius + 273) * 11.656929 / 0.02896); }

std::string WoodSoundSpeed(double density) {
    // Keeps zero and negative densities out of the division and the root. Above the limit the
    // speed falls with the root of the density: 400 kg/m³ gives 5000 m/s.
    if (density <= 10) return "0";
    return formatFixed(std::sqrt(1e10 / density), 0);
}

std::array<std::string, 6> ConvertFrequency(FrequencyUnit unit, const std::string& value, const std::string& speed) {
    const double x = numberOr(value, 0);
    const double c = numberOr(speed, 0);
    // A bad speed blanks the frequency and period too, even for an input in Hz. The check on x
    // also protects the divisions below.
    if (x <= kZero || !kSoundSpeedRule.contains(c)) return {"f= ?", "L= ?", "L/2= ?", "L/4= ?", "L 2/3= ?", "T= ?"};
    double f = 0;
    switch (unit) {
    case FrequencyUnit::Hz: f = x; break;
    case FrequencyUnit::KHz: f = 1000 * x; break;
    case FrequencyUnit::M: f = c / x; break;
    case FrequencyUnit::Cm: f = c / (x / 100); break;
    case FrequencyUnit::Mm: f = c / (x / 1000); break;
    case FrequencyUnit::S: f = 1 / x; break;
    case FrequencyUnit::Ms: f = 1 / (x / 1000); break;
    case FrequencyUnit::Us: f = 1 / (x / 1000000); break;
    }
    // From here on only f and c count. An input of 34.3 cm at 343 m/s gives 1000 Hz, a wavelength
    // of 0.343 m and a period of 1 ms.
    const double lambda = c / f, period = 1 / f;
    const auto wave = [](const char* lead, double l) {
        return lead + localFixed(l, 2) + " m / " + localFixed(100 * l, 1) + " cm / " + localFixed(1000 * l, 0) + " mm";
    };
    return {"f= " + localFixed(f, 0) + " Hz / " + localFixed(f / 1000, 1) + " kHz",
            wave("L= ", lambda),
            wave("L/2= ", lambda / 2),
            wave("L/4= ", lambda / 4),
            wave("L 2/3= ", lambda * 2 / 3),
            "T= " + localFixed(period, 3) + " s / " + localFixed(1000 * period, 1) + " ms / " + localFixed(1e6 * period, 0) + " µs"};
}

std::string ConvertRuntime(RuntimeUnit unit, const std::string& value, const std::string& speed, bool english) {
    const double x = numberOr(value, 0);
    const double c = numberOr(speed, 0);
    if (x <= kZero || !kSoundSpeedRule.contains(c)) return "?";
    const std::string distance = english ? "distance l = " : "Länge l = ";
    const std::string time = english ? "runtime t =" : "Laufzeit t = ";
    // Time inputs are scaled to seconds and multiplied by c; distances are scaled to metres and
    // divided by it. At 343 m/s, 10 ms gives 3.43 m and 343 mm gives 1 ms.
    switch (unit) {
    case RuntimeUnit::Us: return distance + si(4, c * x / 1000000) + "m";
    case RuntimeUnit::Ms: return distance + si(4, c * x / 1000) + "m";
    case RuntimeUnit::S: return distance + si(4, c * x) + "m";
    case RuntimeUnit::Mm: return time + si(4, x / (1000 * c)) + "s";
    case RuntimeUnit::Cm: return time + si(4, x / (100 * c)) + "s";
    case RuntimeUnit::M: return time + si(4, x / c) + "s";
    }
    return "?";
}

// The order must match both LineArrayWanted and the kLa indices, because CalcLineArray uses them
// interchangeably.
const std::array<frame::RangeRule, 3> kLineArrayRules{{
    {{1, 1000, true, false}, frame::between(2, 100), "m"},
    {frame::between(1, 100), frame::between(2, 30), "m"},
    {{1, 50000, false, false}, frame::Range{125, 20000, false, true}, "Hz"},
}};

std::string CalcLineArray(LineArrayWanted wanted, const std::array<std::string, 3>& texts, const std::string& speed) {
    const double c = numberOr(speed, 0);
    std::array<double, 3> v{};
    bool given = kSoundSpeedRule.contains(c);
    for (int i = 0; i < 3; ++i) {
        v[i] = numberOr(texts[i], 0);
        // The wanted value is not checked, so its edit may be empty or hold an old result. The
        // checks on the others keep the divisors away from zero.
        if (i != int(wanted)) given = given && kLineArrayRules[i].contains(v[i]);
    }
    if (!given) return "?";
    const double d = v[kLaDistance], h = v[kLaHeight], f = v[kLaFrequency];
    switch (wanted) {
    // With f = 1000 Hz, h = 4 m and c = 343 m/s the distance is 16000 / 686 = 23.32 m. The two
    // cases below solve the same relation for h and f.
    case LineArrayWanted::Distance: return localFixed(f * h * h / (2 * c), 2);
    case LineArrayWanted::Height: return localFixed(std::sqrt(2 * c * d / f), 2);
    case LineArrayWanted::Frequency: return localFixed(2 * c * d / (h * h), 0);
    }
    return "?";
}

}  // namespace calc
