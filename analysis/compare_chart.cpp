/*
 * Works out the grids, level corrections and texts of a comparison chart, with functions that keep
 * no state between calls. For the frequency grid, a span is turned into a mode, the mode into two
 * spacings, and these decide for each frequency whether it gets a line. A power text becomes a
 * number, and only a number within kPowerRange becomes a gain in dB. The legend is built by one of
 * two language functions that leave the first line blank, which legendLines then fills with the
 * description.
 */
#include "analysis/compare_chart.h"

#include <cmath>

#include "core/number_text.h"

namespace analysis {

// 2.5 gives 2 and 3.5 gives 4. The cast is defined only for results that fit a long long, so a
// caller has to bound the value first, as absoluteOffset does.
long long roundHalfEven(long double value) {
    // nearbyint rounds by the current mode, which the program never changes
    // from its default, to nearest with halves to even.
    return static_cast<long long>(std::nearbyintl(value));
}

long double MaxOfRange(std::span<const long double> values, int first, int last) {
    long double best = -1000;
    for (int i = first; i <= last; ++i) {
        if (i < 0 || std::size_t(i) >= values.size()) continue;
        // A NaN fails this comparison and so never becomes the maximum.
        if (values[std::size_t(i)] > best) best = values[std::size_t(i)];
    }
    return best;
}

// The limits differ at their edges: a range of 20 already gets step 3, while 30 still does and 31
// gets 5.
int levelGridStep(int range) {
    if (range < 10) return 1;
    if (range < 20) return 2;
    if (range <= 30) return 3;
    return 5;
}

int frequencyGridMode(int width, int fmin) {
    // The tests in the order of the chart, each later one overriding.
    const double w = std::log(double(width > 0 ? width : 1));
    int mode = 1;
    if (w <= 4.0) mode = 1;
    if (w > 4.0 && w <= 5.5) mode = 2;
    if (w > 5.5 && w < 6.0) mode = 3;
    if (w > 5.5 && fmin >= 80) mode = 4;
    // Overrides mode 4: a width of 380 Hz gives mode 3 from 20 Hz and mode 4 from 100 Hz, but a
    // width of 980 Hz gives mode 5 from either.
    if (w >= 6.0 && w <= 7.0) mode = 5;
    return mode;
}

GridSpacing frequencyGridSpacing(int mode) {
    switch (mode) {
    case 1: return {5, 10};
    case 2: return {10, 20};
    case 3: return {10, 50};
    case 4: return {10, 20};
    // Serves mode 5 and any number without a case of its own.
    default: return {10, 100};
    }
}

// Frequencies below 10 or above 1000 Hz get no line. In mode 5, 50 and 200 Hz have one and 150 Hz
// has none; 100 Hz itself already follows the upper spacing.
bool frequencyGridLineAt(int f, int mode) {
    const GridSpacing s = frequencyGridSpacing(mode);
    if (f >= 10 && f <= 99) return f % s.low == 0;
    if (f >= 100 && f <= 1000) return f % s.high == 0;
    return false;
}

namespace {

// 5 becomes " 5", while -5 and 120 are long enough and stay unchanged.
std::string padded(int value) {
    std::string text = std::to_string(value);
    while (text.size() < 2) text.insert(text.begin(), ' ');
    return text;
}

std::string loc(const std::string& text) { return LocalizeDecimalMark(text, 0); }

}  // namespace

// The lower level is the top minus the range: 20, 380, 110 and 50 give "f= 20 ... 400 Hz, L= 60
// ... 110 dB".
std::string rangeCaption(int fmin, int width, int dbTop, int range) {
    return "f= " + loc(std::to_string(fmin)) + " ... " + loc(std::to_string(fmin + width)) +
           " Hz, L= " + loc(padded(dbTop - range)) + " ... " + loc(padded(dbTop)) + " dB";
}

bool powerInRange(double watts) { return kPowerRange.contains(watts); }

// 100 W gives 20 dB. The range test comes first and keeps zero and negative powers away from the
// logarithm.
long double powerGainDb(double watts) { return powerInRange(watts) ? 10 * std::log10((long double)watts) : 0.0L; }

// The 0 for unreadable text lies outside kPowerRange, so powerGainDb turns it into no gain.
double powerOfText(const std::string& text) { return IsNumberText(text) ? ParseNumber(text) : 0; }

int absoluteOffset(std::span<const long double> peaks) {
    if (peaks.empty()) return 0;
    long double sum = 0;
    for (long double p : peaks) sum += p;
    // Levels are finite and within +-1000 dB (the imports refuse others);
    // anything else offsets by nothing rather than by an undefined integer.
    const long double mean = sum / (long double)peaks.size();
    // Written as a negated test so that a NaN mean, for which every comparison is false, is caught
    // too. Peaks of 91 and 94 have the mean 92.5 and give 92.
    if (!(std::fabs(mean) <= 1e6L)) return 0;
    return int(roundHalfEven(mean));
}

long double driverCountGainDb(int driverCount) {
    // Two drivers give about 3.01 dB; a count of 0 or below never reaches the logarithm.
    return driverCount > 1 ? 10 * std::log10((long double)driverCount) : 0.0L;
}

// With a top of 110 and a range of 50, a level of 48 is drawn at 60. A NaN passes both tests and
// is returned as it is.
long double pinnedLevel(long double level, int top, int range) {
    if (level > top) return top;
    if (level < top - range) return top - range;
    return level;
}

namespace {

std::string fixed(long double value, int decimals) { return formatFixed(double(value), decimals); }

std::string qlText(const resultvalues& v) { return " (Ql=" + std::to_string(v.Ql) + ")"; }

std::array<std::string, 6> englishLines(const resultvalues& v) {
    const auto tubes3 = [&] {
        return std::array<std::string, 4>{"volume 1 (contained) " + fixed(v.BoxValue1, 1) + " l",
                                          "volume 2 (vented) " + fixed(v.BoxValue2, 1) + " l",
                                          "tube square section " + fixed(v.BoxValue3, 1) + " cm²",
                                          "tube length " + fixed(v.BoxValue4, 1) + " cm"};
    };
    const auto tubes4 = [&] {
        return std::array<std::string, 4>{
            "volume 1 " + fixed(v.BoxValue1, 1) + " l", "volume 2 " + fixed(v.BoxValue2, 1) + " l",
            "tube 1 " + fixed(v.BoxValue3, 1) + " cm² / " + fixed(v.BoxValue4, 1) + " cm",
            "tube 2 " + fixed(v.BoxValue5, 1) + " cm² / " + fixed(v.BoxValue6, 1) + " cm"};
    };
    std::array<std::string, 6> l;
    std::array<std::string, 4> rest;
    switch (v.BoxType) {
    case BoxOpenBaffle:
        // The baffle length is held in metres and shown in cm: 0.8 becomes 80.0 cm.
        return {"", "open", "baffle length ", fixed(v.BoxValue4 * 100, 1) + " cm", "serial resistance",
                fixed(v.BoxValue2, 1) + " Ohm"};
    // A resonance frequency of 1 Hz or less counts as not known and shows as a dash.
    case BoxClosed:
        return {"", "contained", "volume " + fixed(v.BoxValue1, 1) + " l",
                "Box quality Qtc " + fixed(v.BoxValue6, 3), "Rseries " + fixed(v.BoxValue2, 2) + " Ohm",
                v.BoxValue5 > 1 ? "fc " + fixed(v.BoxValue5, 1) + " Hz" : "-"};
    case BoxReflex:
        return {"", "Reflex" + qlText(v), "volume " + fixed(v.BoxValue1, 1) + " l",
                "tube square section " + fixed(v.BoxValue3, 1) + " cm²", "tube length " + fixed(v.BoxValue4, 1) + " cm",
                "Rseries " + fixed(v.BoxValue2, 2) + " Ohm"};
    case BoxClosedBandPass: l[1] = "4th o. band pass" + qlText(v); rest = tubes3(); break;
    case BoxClosedBandPassPushPull: l[1] = "3rd o. band pass push-pull" + qlText(v); rest = tubes3(); break;
    case BoxVentedBandPass: l[1] = "6th o. band pass" + qlText(v); rest = tubes4(); break;
    case BoxVentedBandPassPushPull: l[1] = "6th o. band pass push-pull" + qlText(v); rest = tubes4(); break;
    // Returns at once, leaving the last four lines blank.
    case BoxMeasurement: l[1] = "measurement import"; return l;
    default: return l;
    }
    for (int i = 0; i < 4; ++i) l[std::size_t(i + 2)] = rest[std::size_t(i)];
    return l;
}

// Mirrors englishLines case by case, so a new box type or a changed field has to be entered in
// both. The decimal comma is set here directly.
std::array<std::string, 6> germanLines(const resultvalues& v) {
    const auto lc = [](long double value, int decimals) { return PointToComma(fixed(value, decimals)); };
    const auto tubes3 = [&] {
        return std::array<std::string, 4>{"Volumen (geschl.) " + lc(v.BoxValue1, 1) + " l",
                                          "Volumen 2 (Reflex) " + lc(v.BoxValue2, 1) + " l",
                                          "Rohrfläche " + lc(v.BoxValue3, 1) + " cm²",
                                          "Rohrlänge " + lc(v.BoxValue4, 1) + " cm"};
    };
    const auto tubes4 = [&] {
        return std::array<std::string, 4>{
            "Volumen 1 " + lc(v.BoxValue1, 1) + " l", "Volumen 2 " + lc(v.BoxValue2, 1) + " l",
            "Rohr 1 " + lc(v.BoxValue3, 1) + " cm² / " + lc(v.BoxValue4, 1) + " cm",
            "Rohr 2 " + lc(v.BoxValue5, 1) + " cm² / " + lc(v.BoxValue6, 1) + " cm"};
    };
    std::array<std::string, 6> l;
    std::array<std::string, 4> rest;
    switch (v.BoxType) {
    case BoxOpenBaffle:
        return {"", "offen", "Schallwandlänge:", lc(v.BoxValue4 * 100, 1) + " cm", "Serienwiderstand",
                lc(v.BoxValue2, 1) + " Ohm"};
    case BoxClosed:
        return {"", "geschlossen", "Volumen " + lc(v.BoxValue1, 1) + " l",
                "Einbaugüte Qtc " + lc(v.BoxValue6, 3), "Rserie " + lc(v.BoxValue2, 2) + " Ohm",
                v.BoxValue5 > 1 ? "fc " + lc(v.BoxValue5, 1) + " Hz" : "-"};
    case BoxReflex:
        return {"", "Bassreflex" + qlText(v), "Volumen " + lc(v.BoxValue1, 1) + " l",
                "Rohrfläche " + lc(v.BoxValue3, 1) + " cm²", "Rohrlänge " + lc(v.BoxValue4, 1) + " cm",
                "Rserie " + lc(v.BoxValue2, 2) + " Ohm"};
    case BoxClosedBandPass: l[1] = "Bandpass 4.O." + qlText(v); rest = tubes3(); break;
    case BoxClosedBandPassPushPull: l[1] = "Bandpass 3.O. isobarik" + qlText(v); rest = tubes3(); break;
    case BoxVentedBandPass: l[1] = "Bandpass 6.O." + qlText(v); rest = tubes4(); break;
    case BoxVentedBandPassPushPull: l[1] = "Bandpass 6.O. isobarik" + qlText(v); rest = tubes4(); break;
    case BoxMeasurement: l[1] = "Messdaten-Import"; return l;
    default: return l;
    }
    for (int i = 0; i < 4; ++i) l[std::size_t(i + 2)] = rest[std::size_t(i)];
    return l;
}

}  // namespace

std::array<std::string, 6> legendLines(const resultvalues& values, bool english) {
    std::array<std::string, 6> lines = english ? englishLines(values) : germanLines(values);
    // Two drivers put "2x " before the description; a count of 0 or 1 adds no prefix.
    lines[0] = values.DriverCount > 1 ? std::to_string(values.DriverCount) + "x " + values.Description
                                      : values.Description;
    return lines;
}

}  // namespace analysis
