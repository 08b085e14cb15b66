/*
 * Computes capacitor networks, impedances and resonance in SI units, searches standard values for
 * pairs that make up a target, and turns printed markings into text. The calculations take numbers
 * already scaled by the unit factors, and report bad input through red flags, an unset validity
 * flag or an empty optional. The pair search collects its hits in walking order, and a separate
 * sort returns only an index order for them. Marking text is first reduced to one char per
 * character, then goes to one of three decoders, whose variant number decides whether the line or
 * "?" is shown.
 */
#include "components/capacitor_calc.h"

#include <cmath>

#include "core/arithmetic.h"
#include "core/number_text.h"
#include "core/settings.h"

namespace capacitor {

namespace {

constexpr long double kPi = 3.14159265358979323851L;
constexpr long double kTwoPi = 6.28318530717958647703L;
constexpr long double kOneOverTwoPi = 0.159154943091895335769L;

bool above(double x) { return x > kZeroTolerance; }

}  // namespace

// Text that is no number gives -1, which a typed -1 gives as well, so a caller has to treat
// negative values as invalid, as the resonance check does by demanding more than zero.
double readNumber(const std::string& text) { return IsNumberText(text) ? ParseNumber(text) : -1; }

// Multiplying by the factor gives farad. A unit not listed counts as the base unit with factor 1;
// the other factor functions do the same.
double capacitanceFactor(const std::string& unit) {
    if (unit == "pF") return TenToMinus(12);
    if (unit == "nF") return TenToMinus(9);
    if (unit == "µF" || unit == "uF") return TenToMinus(6);
    return 1;
}

double inductanceFactor(const std::string& unit) {
    if (unit == "nH") return TenToMinus(9);
    if (unit == "µH" || unit == "uH") return TenToMinus(6);
    if (unit == "mH") return 1.0 / 1000;
    return 1;
}

double resistanceFactor(const std::string& unit) {
    if (unit == "mOhm") return 1.0 / 1000;
    if (unit == "kOhm") return 1000;
    return 1;
}

double frequencyFactor(const std::string& unit) {
    if (unit == "kHz") return 1000;
    if (unit == "MHz") return TenToPower(6);
    return 1;
}

// Only the quantities in use are range-checked: C3 when it is connected, and either the total or
// C1, whichever is given. A red flag or an impossible total leaves the result at its default.
Connection CalcCapacitorConnection(const ConnectionInput& in) {
    Connection out;
    const bool c3 = in.withC3;
    out.c2Red = !kCapacitance.contains(in.c2);
    out.c3Red = c3 && !kCapacitance.contains(in.c3);
    if (in.c1IsResult)
        out.totalRed = !kCapacitance.contains(in.total);
    else
        out.c1Red = !kCapacitance.contains(in.c1);
    if (out.c1Red || out.c2Red || out.c3Red || out.totalRed) return out;

    // C3 is 0 when absent, which is harmless in a sum, but its reciprocal must be skipped in the
    // series formulas or it would divide by zero.
    const long double c2 = in.c2, c3v = c3 ? in.c3 : 0, ct = in.total, c1 = in.c1;
    if (!in.c1IsResult) {
        if (in.parallel)
            out.result = static_cast<double>(c1 + c2 + c3v);
        else
            out.result = static_cast<double>(1 / (1 / c1 + 1 / c2 + (c3 ? 1 / c3v : 0)));
        return out;
    }
    // C1 from the total: the total must lie beyond each other capacitor, and
    // what is left for C1 must be a real capacitor.
    long double result = 0;
    if (in.parallel) {
        // Exceeding each capacitor singly is not enough: a total of 5 nF with 3 nF and 4 nF passes
        // here but leaves -2 nF, which the final test for a positive result rejects.
        if (!(ct > c2) || (c3 && !(ct > c3v))) return out;
        result = ct - c2 - c3v;
    } else {
        if (!(ct < c2) || (c3 && !(ct < c3v))) return out;
        // In series the reciprocals subtract: a total of 2 nF with C2 = 3 nF leaves 1/2 - 1/3 =
        // 1/6, so C1 is 6 nF. A difference of zero or less means no capacitor can reach the total.
        const long double denominator = 1 / ct - 1 / c2 - (c3 ? 1 / c3v : 0);
        if (!(denominator > 0)) return out;
        result = 1 / denominator;
    }
    if (above(static_cast<double>(result))) out.result = static_cast<double>(result);
    return out;
}

// The range checks come first because the capacitor's reactance divides by frequency and
// capacitance.
Reactance CalcImpedance(const ReactanceInput& in) {
    Reactance out;
    out.rRed = !kResistance.contains(in.r);
    out.lRed = !kInductance.contains(in.l);
    out.riRed = !kResistance.contains(in.ri);
    out.cRed = !kCapacitance.contains(in.c);
    out.fRed = !kFrequency.contains(in.f);
    if (out.rRed || out.lRed || out.riRed || out.cRed || out.fRed) return out;
    const TComplex resistor{in.r, 0};
    // The coil's own resistance ri stays in series with its inductance in both circuits; the
    // parallel case joins this whole branch to the resistor and the capacitor.
    const TComplex coil{in.ri, static_cast<double>(kTwoPi * in.f * in.l)};
    const TComplex cap{0, static_cast<double>(-1 / (kTwoPi * in.f * in.c))};
    out.z = in.parallel ? ComplexParallel(ComplexParallel(resistor, coil), cap)
                        : ComplexAdd(ComplexAdd(resistor, coil), cap);
    return out;
}

bool CanComputeResonance(const std::string& lText, const std::string& cText) {
    return above(readNumber(lText)) && above(readNumber(cText));
}

// The series circuit ignores ri; in the parallel one it lowers the frequency. With 1 mH and 1 µF
// the series result is about 5033 Hz. With ri = 10 ohm in parallel, 1/LC = 1e9 less (ri/L)² = 1e8
// leaves 9e8, whose root 30000 gives about 4775 Hz.
std::optional<double> CalcResonanceFrequency(double l, double c, double ri, bool parallel) {
    if (!above(l) || !above(c)) return std::nullopt;
    const long double lc = static_cast<long double>(l) * c;
    if (!parallel) return static_cast<double>(1 / (2 * kPi * std::sqrt(lc)));
    if (ri < 0) return std::nullopt;
    const long double loss = static_cast<long double>(ri) / l;
    const long double square = 1 / lc - loss * loss;
    if (!(square > 0)) return std::nullopt;   // overdamped: no resonance
    return static_cast<double>(std::sqrt(square) * kOneOverTwoPi);
}

// Rows 1 to 3 are E6, E12 and E24, so the series number is the index. The values proper sit at
// 1..n, framed by the neighbour below at 0 and 10.0 at n + 1; the nearest-value search needs them
// in ascending order.
const double CapacitorSeries[4][26] = {
    {},
    {0.68, 1.0, 1.5, 2.2, 3.3, 4.7, 6.8, 10.0},
    {0.82, 1.0, 1.2, 1.5, 1.8, 2.2, 2.7, 3.3, 3.9, 4.7, 5.6, 6.8, 8.2, 10.0},
    {0.91, 1.0, 1.1, 1.2, 1.3, 1.5, 1.6, 1.8, 2.0, 2.2, 2.4, 2.7, 3.0,
     3.3, 3.6, 3.9, 4.3, 4.7, 5.1, 5.6, 6.2, 6.8, 7.5, 8.2, 9.1, 10.0},
};
const int CapacitorSeriesCount[4] = {0, 6, 12, 24};

// Unique for each position as long as the index stays below 256, also with negative exponents.
int SeriesPositionKey(int index, int exponent) { return exponent * 256 + index; }

namespace {

// A standard value as table index and power of ten: in E12, index 9 with exponent -9 is 4.7 nF.
struct Position {
    int index = 1;
    int exponent = 0;
};

struct Walk {
    int series = 2;
    int n = 12;
    double value(Position p) const { return CapacitorSeries[series][p.index] * TenToPower(p.exponent); }
    // Stepping crosses decades: in E12, the value before 1.0 nF (index 1, exponent -9) is 820 pF
    // (index 12, exponent -10).
    Position before(Position p) const { return p.index <= 1 ? Position{n, p.exponent - 1} : Position{p.index - 1, p.exponent}; }
    Position after(Position p) const { return p.index >= n ? Position{1, p.exponent + 1} : Position{p.index + 1, p.exponent}; }
    /// The series index nearest to `mantissa` among 1..last; a tie takes the larger.
    int nearest(double mantissa, int last) const {
        double best = 10000;
        int k = 1;
        for (int i = 1; i <= last; ++i) {
            const double diff = std::fabs(mantissa - CapacitorSeries[series][i]);
            if (diff <= best) {
                best = diff;
                k = i;
            }
        }
        return k;
    }
    /// The nearest position to x over 1..n+1, or 1..n when `withEnd` is false.
    Position nearestPosition(double x, bool withEnd) const {
        const int e = DecimalExponent(x);
        const double scale = TenToPower(e);
        const double m = IsZero(scale) ? 1.0 : x / scale;
        const int k = nearest(m, withEnd ? n + 1 : n);
        // The closing 10.0 is rewritten as 1.0 of the next decade, so one value never has two
        // keys. In E12 a mantissa of 9.6 becomes 10.0 with the end included, but 8.2 without it.
        return k == n + 1 ? Position{1, e + 1} : Position{k, e};
    }
};

// Appends the pair only if both values lie from 1 pF to below 0.09 F, their ratio stays strictly
// within the given decades either way and the deviation in per cent is within tolerance.
void accept(std::vector<Combination>& list, Position a, double ca, Position b, double cb, int kind, double total,
            double deviation, int decades, int tolerance) {
    // A vanishing partner gets a ratio beyond the largest limit of 1000 (three decades), so it is
    // refused without a division by zero.
    const double ratio = cb <= kZeroTolerance ? 10000 : ca / cb;
    const double limit = TenToPower(decades);
    if (!(ca >= 1e-12 && ca < 0.09 && cb >= 1e-12 && cb < 0.09)) return;
    if (!(ratio > 1 / limit && ratio < limit)) return;
    if (std::fabs(deviation) > tolerance) return;
    const int keyA = SeriesPositionKey(a.index, a.exponent);
    const int keyB = SeriesPositionKey(b.index, b.exponent);
    // Both members come up in the same walk, so a pair can return swapped: for 5 nF in E12, 3.3 nF
    // finds 1.8 nF, and later 1.8 nF finds 3.3 nF. The first find stays.
    for (const Combination& c : list)
        if (SeriesPositionKey(c.secondIndex, c.secondExponent) == keyA &&
            SeriesPositionKey(c.firstIndex, c.firstExponent) == keyB)
            return;
    list.push_back({a.index, a.exponent, b.index, b.exponent, kind, ca, cb, total, deviation});
}

}  // namespace

// Target in farad, tolerance in per cent. Arguments out of range return with valid unset and no
// combinations.
StandardSearch FindStandardCapacitor(double target, int series, int tolerance, int decades) {
    StandardSearch out;
    if (target < 1e-11 || target >= 0.1 || series < 1 || series > 3 || decades < 1 || decades > 3) return out;
    out.valid = true;
    const Walk walk{series, CapacitorSeriesCount[series]};
    const int e = DecimalExponent(target);
    const double scale = TenToPower(e);
    const double m = IsZero(scale) ? 1.0 : target / scale;
    const int k = walk.nearest(m, walk.n + 1);
    out.nearest = CapacitorSeries[series][k] * scale;
    out.deviation = (out.nearest - target) * 100 / target;
    const Position nearest = k == walk.n + 1 ? Position{1, e + 1} : Position{k, e};

    // Start values must lie strictly below and above the target. When the nearest value matches it
    // within 0.001 %, both walks skip it, since the rest to add would be about zero and the series
    // formula would divide by about zero.
    Position lower = walk.before(nearest), upper = walk.after(nearest);
    if (out.deviation > 0.001)
        upper = nearest;
    else if (out.deviation < -0.001)
        lower = nearest;

    // One step per standard value: E12 over 2 decades tries 24 values in each direction.
    const int steps = walk.n * decades;
    Position p = lower;
    for (int step = 0; step < steps; ++step, p = walk.before(p)) {
        const double ca = walk.value(p);
        // Parallel pairs: the partner is the standard value nearest to what is missing. For 5 nF,
        // 3.3 nF leaves 1.7 nF, so 1.8 nF is taken, giving 5.1 nF or +2 %.
        const Position partner = walk.nearestPosition(target - ca, true);
        const double cb = walk.value(partner);
        accept(out.combinations, p, ca, partner, cb, 0, ca + cb, (ca + cb - target) * 100 / target, decades, tolerance);
    }
    p = upper;
    for (int step = 0; step < steps; ++step, p = walk.after(p)) {
        const double ca = walk.value(p);
        // Series pairs: solving 1/target = 1/ca + 1/cb for cb, which is positive only because ca
        // is above the target. For 5 nF, 10 nF needs another 10 nF.
        const Position partner = walk.nearestPosition(target * ca / (ca - target), false);
        const double cb = walk.value(partner);
        const double total = ca * cb / (ca + cb);
        accept(out.combinations, p, ca, partner, cb, 1, total, (total - target) * 100 / target, decades, tolerance);
    }
    return out;
}

// Returns list indices by rising absolute deviation and leaves the list alone: deviations 2, -1
// and 0.5 give 2, 1, 0.
std::vector<int> sortedByDeviation(const std::vector<Combination>& list) {
    std::vector<int> order(list.size());
    std::vector<double> dev(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        order[i] = static_cast<int>(i);
        dev[i] = list[i].deviation;
    }
    // The program's exchange sort, kept for its order among equal deviations.
    for (std::size_t i = 0; i < list.size(); ++i)
        for (std::size_t j = 0; j < list.size(); ++j)
            if (std::fabs(dev[i]) < std::fabs(dev[j])) {
                std::swap(dev[i], dev[j]);
                std::swap(order[i], order[j]);
            }
    return order;
}

// ---- markings ----

namespace {

struct LetterRow {
    const char* letter;
    const char* text;
};

constexpr LetterRow kTolerances[] = {
    {"B", "±0.1 pF"},      {"C", "±0.25 pF"},     {"D", "±0.5 pF ±0.5 %"}, {"E", "±25 %"},
    {"F", "±1 pF ±1 %"},   {"G", "±2 pF ±2 %"},   {"H", "±2.5 %"},         {"J", "±5 %"},
    {"K", "±10 %"},        {"M", "±20 %"},        {"N", "±30 %"},          {"P", "0%...+100%"},
    {"Q", "-10%...+30%"},  {"R", "-20%...+30%"},  {"S", "-20%...+50%"},    {"T", "-10%...+50%"},
    {"U", "0%...+80%"},    {"W", "0%...+200%"},   {"Y", "0%...+50%"},      {"X", "-20%...+40%"},
    {"Z", "-20%...+80%"},
};
constexpr LetterRow kVoltages[] = {
    {"a", "50 V"},  {"b", "125 V"},  {"c", "160 V"}, {"d", "250 V"},     {"e", "350 V"},     {"f", "500 V"},
    {"g", "700 V"}, {"h", "1000 V"}, {"u", "250 V AC"}, {"v", "350 V AC"}, {"w", "500 V AC"},
};
constexpr LetterRow kTantalumVoltages[] = {
    {"C", "6.3"}, {"D", "10"}, {"E", "16"}, {"F", "25"}, {"G", "40"}, {"H", "63"},
};

// Case matters: tolerance letters are capitals, film voltage letters small. An empty result means
// no such letter, which the decoders use as their test.
template <std::size_t N>
std::string lookUp(const LetterRow (&rows)[N], const std::string& text) {
    for (const LetterRow& row : rows)
        if (text == row.letter) return row.text;
    return "";
}

// A marking as characters: the micro sign is one character, kept as '\x01'.
constexpr char kMicro = '\x01';

// Makes lengths and positions count characters instead of UTF-8 bytes. Any other multi-byte
// character becomes '\x02', which matches no letter or digit, so the marking fails to decode
// instead of shifting.
std::string toCharacters(const std::string& utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            out += utf8[i];
            continue;
        }
        std::size_t extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : 1;
        const bool micro = c == 0xC2 && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) == 0xB5;
        out += micro ? kMicro : '\x02';
        i += extra;
    }
    return out;
}

/// Integers in markings are unsigned digit strings.
bool isDigits(const std::string& text) {
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return IsSmallIntegerText(text);
}

/// Numbers in markings carry no sign either.
bool isMarkingNumber(const std::string& text) { return !text.empty() && text[0] != '-' && IsNumberText(text); }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

/// The multiplier digit of a numeric code: 0 to 7 are powers of ten, 8 and 9
/// the small values' x 0.01 and x 0.1 (339 is 3.3 pF, 109 is 1.0 pF).
double codeMultiplier(char digit) {
    if (digit == '8') return 0.01;
    if (digit == '9') return 0.1;
    return TenToPower(DigitValue(digit));
}

std::string valueText(int digits, double farad) {
    return LocalizeDecimalMark(FormatSiPrefix(digits, 2, farad), 0) + "F";
}

std::string last(const std::string& text) { return text.empty() ? "" : text.substr(text.size() - 1); }

}  // namespace

std::string ToleranceFromLetter(const std::string& text) { return lookUp(kTolerances, text); }
std::string VoltageFromLetter(const std::string& text) { return lookUp(kVoltages, text); }
std::string TantalumVoltageFromLetter(const std::string& text) { return lookUp(kTantalumVoltages, text); }

namespace {

// The tests run from general to specific and a later match overwrites v, even the length errors 98
// and 99. Variant 1 is all digits, 2 and 3 are digits with a tolerance letter, 4 has a decimal
// mark, and 5 to 7 have p, n or µ in its place.
Marking decodeFilmCeramic(std::string text, const std::string& prefix) {
    int v = 0;
    std::string voltage;
    if (text.size() > 1) {
        // The voltage letter must come off before the lengths are measured and the tolerance is
        // read from the new last character. Without one, "500 V?" marks an assumed voltage.
        voltage = VoltageFromLetter(last(text));
        if (voltage.empty())
            voltage = "500 V?";
        else
            text.pop_back();
    }
    const std::size_t len = text.size();
    if (len < 3) v = 98;
    if (len > 4) v = 99;
    if (isDigits(text) && v < 90) v = 1;
    const std::string tolerance = ToleranceFromLetter(last(text));
    const bool tolerated = !tolerance.empty();
    if (len == 3 && isDigits(text.substr(0, 2)) && tolerated) v = 2;
    if (len == 4 && isDigits(text.substr(0, 3)) && tolerated) v = 3;
    std::string work;
    if (len > 1 && len < 6 && text.find_first_of(".,") != std::string::npos) {
        std::string w = text;
        if (w[0] == '.' || w[0] == ',') w = "0" + w;
        if (tolerated) w.pop_back();
        if (isMarkingNumber(w)) {
            v = 4;
            work = w;
        }
    }
    const char letters[] = {'p', 'n', kMicro};
    for (int l = 0; l < 3; ++l) {
        const std::size_t k = text.find(letters[l]);
        if (!(len > 1 && len < 6) || k == std::string::npos) continue;
        std::string w = text;
        // The unit letter stands for the decimal mark: "n47K" becomes "0.47K", loses its tolerance
        // letter and reads as 0.47 nF, while "4n" becomes "4.0".
        w[k] = '.';
        if (k == 0) w = "0" + w;
        if (tolerated) w.pop_back();
        if (w.find('.') == w.size() - 1) w += "0";
        if (isMarkingNumber(w)) {
            v = 5 + l;
            work = w;
        }
    }
    Marking out;
    out.variant = v;
    switch (v) {
    case 1:
        // The last digit is the multiplier of a value in pF: "473" is 47 x 1000 pF, or 47 nF.
        out.line = prefix +
                   valueText(3, ParseNumber(text.substr(0, len - 1)) * codeMultiplier(text[len - 1]) * 1e-12) +
                   " / " + voltage;
        break;
    case 2:
    case 3: {
        double pf = ParseNumber(text.substr(0, 2));
        if (v == 3) pf *= codeMultiplier(text[2]);
        out.line = prefix + valueText(3, pf * 1e-12) + " / " +
                   LocalizeDecimalMark(LocalizeDecimalMark(tolerance, 0), 0) + " / " + voltage;
        break;
    }
    case 4:
    case 5:
    case 6:
    case 7: {
        // A plain decimal number (variant 4) counts as µF just like variant 7, so ".047K" is 47
        // nF.
        const double unit = v == 5 ? 1e-12 : v == 6 ? 1e-9 : 1e-6;
        out.line = prefix + valueText(3, ParseNumber(work) * unit) + (tolerated ? " / " + tolerance : "") + " / " +
                   voltage;
        break;
    }
    default:
        break;
    }
    return out;
}

// Three digits are a pF code, so "475" is 47 x 100000 pF = 4.7 µF; a number with a decimal mark or
// just two digits is read directly in µF.
Marking decodeTantalum(const std::string& text, const std::string& prefix) {
    int v = 0;
    if (text.size() == 3 && isDigits(text)) v = 11;
    if (text.size() == 3 && v < 1 && isMarkingNumber(text)) v = 12;
    if (text.size() == 2 && isDigits(text)) v = 13;
    Marking out;
    out.variant = v;
    if (v == 11)
        out.line = prefix + valueText(3, ParseNumber(text.substr(0, 2)) * codeMultiplier(text[2]) * 1e-12);
    else if (v == 12 || v == 13)
        out.line = prefix + valueText(2, ParseNumber(text) * 1e-6);
    return out;
}

Marking decodeSmd(const std::string& text, const std::string& prefix) {
    Marking out;
    if (text.size() != 3) return out;
    int digits = 0, pos = 0;
    std::string voltage;
    for (int i = 0; i < 3; ++i) {
        if (isDigit(text[i])) ++digits;
        const std::string found = TantalumVoltageFromLetter(text.substr(i, 1));
        if (!found.empty()) {
            pos = i + 1;
            voltage = found;
        }
    }
    // Exactly two digits in three characters leave room for a single voltage letter, so its
    // position is unambiguous.
    if (digits != 2 || pos == 0) return out;
    out.variant = 21;
    // The letter gives both the voltage and the decimal point, in µF: "E47" is 0.47, "4E7" is 4.7
    // and "47E" is 47, each at 16 V.
    const std::string number = pos == 1   ? "0." + text.substr(1, 2)
                               : pos == 2 ? text.substr(0, 1) + "." + text.substr(2, 1)
                                          : text.substr(0, 2);
    out.line = prefix + valueText(2, ParseNumber(number) * 1e-6) + " / " + LocalizeDecimalMark(voltage, 0) + " V";
    return out;
}

}  // namespace

Marking DecodeCapacitorMarking(const std::string& text, Family family) {
    const std::string prefix = isEnglish() ? "value " : "Wert ";
    const std::string chars = toCharacters(text);
    Marking out = family == Family::FilmCeramic ? decodeFilmCeramic(chars, prefix)
                  : family == Family::Tantalum  ? decodeTantalum(chars, prefix)
                                                : decodeSmd(chars, prefix);
    // Variant 0 (nothing matched) and the length errors 98 and 99 show "?"; new decodable variants
    // must therefore stay within 1 to 90.
    if (out.variant < 1 || out.variant > 90) out.line = "?";
    return out;
}

}  // namespace capacitor
