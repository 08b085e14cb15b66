/*
 * Weights a 24-band power spectrum with the responses of two filters and sums up which part of the
 * total passes. filterWeights turns a filter into one factor per band, builtInSpectrum or
 * userSpectrumLevels supplies the spectrum, and estimateShare multiplies them band by band; the
 * remaining functions turn such results into texts, bar positions and colours. Bands count from 1
 * in arguments and in the list mendUserSpectrum returns, while the arrays are indexed from 0,
 * hence the recurring band - 1. The functions keep no state of their own, so they need no order of
 * calls.
 */
#include "networks/pad_spectrum.h"

#include <algorithm>
#include <cmath>

#include "core/arithmetic.h"
#include "core/number_text.h"

namespace pad {

// Entry b - 1 belongs to band b, so band 11 (1 kHz) is entry 10. The captions carry a decimal
// comma and the hint prefixes a point; bandHint therefore sends the prefix through
// LocalizeDecimalMark, while BandCaption returns its text as it stands.
const std::array<BandText, kBands> kBandTexts = {{
    {"32Hz", "32Hz: ", "32", "32Hz"},         {"45Hz", "45Hz: ", "45", "45Hz"},
    {"63Hz", "63Hz: ", "63", "63Hz"},         {"90Hz", "90Hz: ", "90", "90Hz"},
    {"125Hz", "125Hz: ", "125", "125Hz"},     {"180Hz", "180Hz: ", "180", "180Hz"},
    {"250Hz", "250Hz: ", "250", "250Hz"},     {"360Hz", "360Hz: ", "360", "360Hz"},
    {"500Hz", "500Hz: ", "500", "500Hz"},     {"710Hz", "710Hz: ", "710", "710Hz"},
    {"1,0kHz", "1kHz: ", "1k", "1kHz"},       {"1,4kHz", "1.4kHz: ", "1k4", "1.4kHz"},
    {"2,0kHz", "2kHz: ", "2k", "2kHz"},       {"2,8kHz", "2.8kHz: ", "2k8", "2.8kHz"},
    {"4,0kHz", "4kHz: ", "4k", "4kHz"},       {"5,7kHz", "5.7kHz: ", "5k7", "5.7kHz"},
    {"8,0kHz", "8kHz: ", "8k", "8kHz"},       {"11kHz", "11kHz: ", "11k", "11kHz"},
    {"16kHz", "16kHz: ", "16k", "16kHz"},     {"22kHz", "22kHz: ", "22k", "22kHz"},
    {"32kHz", "32kHz: ", "32k", "32kHz"},     {"45kHz", "45kHz: ", "45k", "45kHz"},
    {"64kHz", "64kHz: ", "64k", "64kHz"},     {"90kHz", "90kHz: ", "90k", "90kHz"},
}};

std::string BandCaption(int band) {
    // The two bounds are tested first, so that band - 1 stays within 0..23 for the table below.
    if (band < 1) return "0";
    if (band > kBands) return "100kHz";
    return kBandTexts[std::size_t(band - 1)].caption;
}

namespace {

/// A filter order's weights beside the cut: the first two bands of the pass
/// side, the first two of the stop side, and the ratio of each further stop
/// band to the one before. The first-order filter's third stop band is 0.125.
struct Slope {
    double pass1, pass2, stop1, stop2, tail;
};
// Row n - 1 serves order n. The tail is 2^-n, about 3 dB less per band for each order: order 4
// loses 12 dB with every further half octave.
constexpr Slope kSlopes[] = {
    {0.6761, 0.8128, 0.3388, 0.1995, 0.5},
    {0.8128, 0.955, 0.20893, 0.0625, 0.25},
    {0.89125, 1.0, 0.125, 0.015625, 0.125},
    {0.9332543, 1.0, 0.0625, 0.00390625, 0.0625},
};

// Expects a distance of 1 or more from the cut; the cut band itself is settled by filterWeights.
double stopWeight(const Slope& s, int order, int distance) {
    if (distance == 1) return s.stop1;
    if (distance == 2) return s.stop2;
    // From the third band on: each band the tail ratio of the one before.
    double w = order == 1 ? 0.125 : s.stop2 * s.tail;
    // Starts at the third band's value, so distance 3 runs no turn. Order 2 at distance 4: 0.0625
    // * 0.25 = 0.015625, then one turn gives 0.00390625. Order 1 needs its own start, as 0.1995 *
    // 0.5 would give 0.09975 instead of 0.125.
    for (int d = 3; d < distance; ++d) w *= s.tail;
    return w;
}

}  // namespace

Bands filterWeights(int order, int cut, bool highPass) {
    Bands w;
    w.fill(1.0);
    // An order outside 1..4 leaves here with every weight at 1.0, before it could index the slope
    // table.
    if (order < 1 || order > 4) return w;
    const Slope& s = kSlopes[order - 1];
    for (int band = 1; band <= kBands; ++band) {
        // Positive distances lie on the pass side.
        const int d = highPass ? band - cut : cut - band;
        // Stays in force from the third band of the pass side on, where no branch below applies.
        double v = 1.0;
        if (d == 0) v = 0.5;
        else if (d == 1) v = s.pass1;
        else if (d == 2) v = s.pass2;
        else if (d < 0) v = stopWeight(s, order, -d);
        w[std::size_t(band - 1)] = v;
    }
    return w;
}

std::optional<Bands> builtInSpectrum(int index) {
    if (index < 0 || index > 5) return std::nullopt;
    const double q = 1 / std::sqrt(2.0);   // -3 dB per half octave
    // The levels are relative, with 1.0 at band 1 in each spectrum; estimateShare divides by their
    // sum, so they need not add up to anything here.
    Bands s{};
    for (int band = 1; band <= kBands; ++band) {
        double v = 0;
        switch (index) {
        // Band 19 is the 16 kHz band, the last with power in the spectra that end at 20 kHz.
        case 0: v = band <= 19 ? 1.0 : 0; break;
        case 1: v = 1.0; break;
        // Band 12 has the exponent 0 and so still 1.0; band 13 is the first lower one with 0.707,
        // and band 19 ends at q^7 = 0.088.
        case 2: v = band <= 11 ? 1.0 : band <= 19 ? std::pow(q, band - 12) : 0; break;
        case 3:
            // The steeper part joins on at band 19 with q^7 / 1 = 0.088; from there each band has
            // a third of the one before, 0.029 at band 20.
            v = band <= 11 ? 1.0 : band <= 18 ? std::pow(q, band - 12) : std::pow(q, 7) / std::pow(3.0, band - 19);
            break;
        case 4: v = band <= 19 ? std::pow(q, band - 1) : 0; break;
        // The range check above leaves just index 5 for this branch.
        default: v = std::pow(q, band - 1); break;
        }
        s[std::size_t(band - 1)] = v;
    }
    return s;
}

namespace {
// Tests for power first, as the logarithm of 0 is minus infinity. 0.5 gives -3.01 and so -3. The
// -100 is a mark for no power and no lower bound: 1e-12 gives -120.
int wholeDb(double v) { return v > 0 ? int(std::lround(10 * std::log10(v))) : -100; }
}  // namespace

Estimate estimateShare(const Bands& spectrum, const Bands& highPass, const Bands& lowPass) {
    Estimate e;
    double sum = 0;
    for (const double v : spectrum) sum += v;
    for (std::size_t b = 0; b < std::size_t(kBands); ++b) {
        // Dividing by the sum takes the absolute level out of the share: a spectrum with every
        // band doubled gives the same share.
        const double normalized = sum > 0 ? spectrum[b] / sum : 1.0;
        e.spectrumDb[b] = wholeDb(spectrum[b]);
        // Built from the spectrum as given and not from the normalized value, so that the filtered
        // and unfiltered levels can be compared bar by bar.
        e.filtered[b] = spectrum[b] * highPass[b] * lowPass[b];
        e.filteredDb[b] = wholeDb(e.filtered[b]);
        // A flat spectrum of 24 ones adds 1/24 per band, which makes 1 without filters; a single
        // band weighted 0.5 lowers that to 1 - 0.5/24 = 0.979.
        e.share += normalized * highPass[b] * lowPass[b];
    }
    return e;
}

std::string estimateText(double power, double share, bool english) {
    const std::string p = formatFixed(power, 2);
    // The share is a ratio, so 0.1456 becomes 14.56 here.
    const std::string s = formatFixed(100 * share, 2);
    if (english) return "output power = " + p + " W, acc. " + s + " %";
    return "abgegebene Leistung = " + PointToComma(p) + " W, entspr. " + PointToComma(s) + " %";
}

// One step per dB: 0 dB gives 40, -12 dB gives 28, and -40 dB or less, the -100 of a powerless
// band included, gives 0.
int barPosition(int db) { return std::clamp(db, -40, 0) + 40; }

// Needs a band within 1..24, as the table is read without the bounds that BandCaption tests.
std::string bandHint(int band, double spectrum, double filtered) {
    // The lower bound keeps the logarithm finite, so a level of 0 reads -100; the upper one lets a
    // value just above 1 still round to 0 dB.
    const auto level = [](double v) { return formatFixed(10 * std::log10(std::clamp(v, 1e-10, 1.01)), 0); };
    return LocalizeDecimalMark(kBandTexts[std::size_t(band - 1)].hintPrefix, 0) + level(spectrum) + "dB -> " + level(filtered) +
           "dB";
}

std::string spectrumFileLevel(double filtered) {
    return filtered <= 1e-10 ? "-100.0" : formatFixed(10 * std::log10(filtered), 1);
}

const std::array<Rgb, 6> kDefaultSetupColours = {
    {{0, 0, 0}, {0, 0, 255}, {255, 0, 0}, {128, 128, 128}, {0, 255, 0}, {0, 128, 0}}};

std::array<Rgb, kBands> schemeColours(int scheme, const std::array<Rgb, 6>& setup) {
    static constexpr Rgb kRainbow[kBands] = {
        {254, 70, 70},  {254, 25, 25},  {255, 0, 0},    {254, 45, 0},   {254, 101, 0},  {254, 151, 0},
        {255, 154, 0},  {255, 189, 0},  {254, 224, 0},  {255, 255, 1},  {238, 250, 0},  {162, 232, 0},
        {100, 215, 0},  {51, 204, 0},   {44, 190, 24},  {32, 164, 76},  {20, 141, 124}, {12, 124, 154},
        {0, 102, 203},  {40, 80, 213},  {120, 40, 234}, {205, 0, 255},  {216, 60, 254}, {232, 146, 254}};
    static constexpr Rgb kOldStyle[6] = {{255, 0, 0}, {128, 128, 0}, {255, 255, 0},
                                         {0, 128, 0}, {0, 0, 255},   {255, 0, 255}};
    std::array<Rgb, kBands> c{};
    for (int b = 0; b < kBands; ++b) {
        if (scheme < 1) c[std::size_t(b)] = kRainbow[b];
        else if (scheme == 1) c[std::size_t(b)] = kOldStyle[b / 4];
        else if (scheme == 2) c[std::size_t(b)] = setup[std::size_t(b / 4)];
        else if (scheme >= 4) c[std::size_t(b)] = setup[std::size_t(std::min(scheme, 9) - 4)];
    }
    if (scheme == 3) {
        // Anchors: bands 1, 5, 10, 15, 20 and 24 carry setup colours 1..6.
        static constexpr int kAnchors[6] = {1, 5, 10, 15, 20, 24};
        for (int a = 0; a < 5; ++a) {
            const Rgb& from = setup[std::size_t(a)];
            const Rgb& to = setup[std::size_t(a + 1)];
            const int first = kAnchors[a], last = kAnchors[a + 1];
            // Both ends are included, so an inner anchor is written twice, the second time by the
            // next segment with t = 0. Together the five segments reach all 24 bands.
            for (int band = first; band <= last; ++band) {
                // The cast prevents an integer division: band 3 between the anchors 1 and 5 gets 2
                // / 4 = 0.5. The anchors ascend, so the divisor is not 0.
                const double t = double(band - first) / (last - first);
                const auto mix = [t](int x, int y) { return int(std::lround(LinearInterpolate(0, x, 1, y, t))); };
                c[std::size_t(band - 1)] = {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b)};
            }
        }
    }
    return c;
}

UserSpectrumText defaultUserSpectrum(int n) {
    static const char* const kNames[4] = {"Dance", "Techno", "Classic", "Rock"};
    static constexpr int kLevels[4][kBands] = {
        {-6, 0, -2, -4, -6, -10, -9, -12, -15, -18, -12, -14, -12, -10, -8, -6, -24, -30, -40, -60, -100, -100, -100,
         -100},
        {-22, -12, -1, -5, -7, -9, -11, -11, -11, -11, -11, -12, -13, -14, -15, -16, -14, -17, -24, -39, -100, -100,
         -100, -100},
        {-25, -19, -18, -15, -9, -9, -8, -8, -3, -7, -9, -10, -11, -15, -18, -25, -28, -32, -36, -42, -48, -54, -60,
         -66},
        {-39, -30, -12, -3, -12, -9, -17, -18, -15, -6, -13, -18, -6, -15, -12, -18, -30, -33, -42, -51, -60, -69, -81,
         -90},
    };
    // A number outside 1..4 takes the nearest spectrum: 0 gives the first and 9 the fourth.
    const int i = std::clamp(n, 1, 4) - 1;
    UserSpectrumText s;
    s.name = kNames[i];
    // Written as texts because mendUserSpectrum takes its defaults in this form.
    for (int b = 0; b < kBands; ++b) s.bands[std::size_t(b)] = std::to_string(kLevels[i][b]);
    return s;
}

Bands userSpectrumLevels(const std::array<std::string, kBands>& texts) {
    Bands s{};
    for (std::size_t b = 0; b < texts.size(); ++b) {
        const double level = IsNumberText(texts[b]) ? std::clamp(ParseNumber(texts[b]), -100.0, 0.0) : 0.0;
        // -30 dB becomes 0.001. The lowest level, -100 dB, is still 1e-10 and not 0, so a spectrum
        // made here has a sum above 0 for estimateShare to divide by.
        s[b] = PowerOf(10, level / 10);
    }
    return s;
}

// Changes `texts` in place. The returned bands ascend, and an empty list means that nothing had to
// be replaced.
std::vector<int> mendUserSpectrum(std::array<std::string, kBands>& texts,
                                  const std::array<std::string, kBands>& defaults) {
    std::vector<int> replaced;
    for (std::size_t b = 0; b < texts.size(); ++b) {
        std::string& t = texts[b];
        // Tested before ParseNumber is called, so that just number texts are parsed.
        if (!IsNumberText(t)) {
            t = defaults[b];
        } else if (const double level = ParseNumber(t); level > 0 || level < -100) {
            // "3" becomes "0" and "-120" becomes "-100".
            t = level > 0 ? "0" : "-100";
        } else {
            // Skips the entry in the list below and keeps the text's own spelling, such as "-6.0".
            continue;
        }
        replaced.push_back(int(b) + 1);
    }
    return replaced;
}

}  // namespace pad
