/*
 * Calculates resistor values: pairs of standard values for a divider ratio, SMD markings, series
 * and parallel networks, Ohm's law, the nearest standard value, colour rings and a divider's
 * voltages. The functions share only constant tables, so each result depends on its arguments
 * alone. A text that is no number becomes -1 in readNumber, and the checks against kZero then
 * reject it like a zero or negative entry. For divider pairs, FindResistorPair builds the list,
 * sortedByDeviation ranks it by index and pairTexts formats one entry. Many results are finished
 * texts, German or English by a flag, with Red flags naming the inputs that were refused.
 */
#include "components/resistor_calc.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/arithmetic.h"
#include "core/number_text.h"

namespace resistor {

namespace {

// Inputs at or below this count as missing. It catches zero, negative numbers and the -1 of
// readNumber in one comparison, before anything is divided by them.
constexpr double kZero = 1e-11;

std::string si(int digits, double value) { return LocalizeDecimalMark(FormatSiPrefix(digits, 2, value), 0); }

}  // namespace

// The series tables are 1-based: entry 0 is a filler, the last entry is 10.0, the start of the
// next decade. Series sizes count neither of the two, but standardValueText reads the 10.0 as
// s[size + 1], so it has to stay.
const std::array<double, 26> E24Table = {0,   1.0, 1.1, 1.2, 1.3, 1.5, 1.6, 1.8, 2.0, 2.2, 2.4, 2.7, 3.0,
                                         3.3, 3.6, 3.9, 4.3, 4.7, 5.1, 5.6, 6.2, 6.8, 7.5, 8.2, 9.1, 10.0};

const std::array<double, 98> E96Table = {
    0,    1.00, 1.02, 1.05, 1.07, 1.10, 1.13, 1.15, 1.18, 1.21, 1.24, 1.27, 1.30, 1.33, 1.37, 1.40, 1.43,
    1.47, 1.50, 1.54, 1.58, 1.62, 1.65, 1.69, 1.74, 1.78, 1.82, 1.87, 1.91, 1.96, 2.00, 2.05, 2.10, 2.15,
    2.21, 2.26, 2.32, 2.37, 2.43, 2.49, 2.55, 2.61, 2.67, 2.74, 2.80, 2.87, 2.94, 3.01, 3.09, 3.16, 3.24,
    3.32, 3.40, 3.48, 3.57, 3.65, 3.74, 3.83, 3.92, 4.02, 4.12, 4.22, 4.32, 4.42, 4.53, 4.64, 4.75, 4.87,
    4.99, 5.11, 5.23, 5.36, 5.49, 5.62, 5.76, 5.90, 6.04, 6.19, 6.34, 6.49, 6.65, 6.81, 6.98, 7.15, 7.32,
    7.50, 7.68, 7.87, 8.06, 8.25, 8.45, 8.66, 8.87, 9.09, 9.31, 9.53, 9.76, 10.0};

namespace {
// Merges both series into one ascending table with the same layout as the other two. Of the 24 +
// 96 values six occur in both (1.0, 1.1, 1.3, 1.5, 2.0 and 7.5), which leaves 114.
std::array<double, 116> unionTable() {
    std::vector<double> all(E24Table.begin() + 1, E24Table.begin() + 25);
    all.insert(all.end(), E96Table.begin() + 1, E96Table.begin() + 97);
    std::sort(all.begin(), all.end());
    // unique drops only neighbours, so the sort has to come first.
    all.erase(std::unique(all.begin(), all.end(), [](double a, double b) { return std::fabs(a - b) < 1e-9; }),
              all.end());
    std::array<double, 116> t{};
    // The array has room for exactly these 114 values between the filler and the 10.0. A changed
    // series table means a new array size here, in E24E96Table and in seriesFor.
    std::copy(all.begin(), all.end(), t.begin() + 1);
    t[115] = 10.0;
    return t;
}
}  // namespace

// Built at start-up from the two tables above, which have to be defined before it.
const std::array<double, 116> E24E96Table = unionTable();

double readNumber(const std::string& text) { return IsNumberText(text) ? ParseNumber(text) : -1; }

// With neither flag set the result is E24, so the caller gets a usable series in every case. The
// Series points into the constant tables and owns nothing.
Series seriesFor(bool e24, bool e96) {
    if (e24 && e96) return {E24E96Table.data(), 114};
    if (e96) return {E96Table.data(), 96};
    return {E24Table.data(), 24};
}

// ---- ratio into standard pairs -------------------------------------------------------------

std::vector<double> searchTable(Series s) {
    // Eight decades of the series in ascending order, for E24 from 1 ohm to 91 Mohm. The loop
    // starts at 1 to leave out the filler, and stops at size because the 10.0 would repeat the
    // next decade's first value.
    std::vector<double> t;
    t.reserve(static_cast<std::size_t>(8 * s.size));
    for (int d = 0; d < 8; ++d)
        for (int j = 1; j <= s.size; ++j) t.push_back(s[j] * PowerOf(10, d));
    return t;
}

// Linear search for the smallest distance. With <= the later, larger entry wins a tie. If each
// entry is more than 1e8 away, index stays 0 and the first entry is returned; in FindResistorPair
// that gives a deviation near -100 %, which pairTexts shows as ">90%".
double nearestEntry(const std::vector<double>& table, double ohm) {
    double best = 1e8;
    std::size_t index = 0;
    for (std::size_t k = 0; k < table.size(); ++k) {
        const double d = std::fabs(table[k] - ohm);
        if (d <= best) {
            best = d;
            index = k;
        }
    }
    return table.empty() ? 0 : table[index];
}

// Takes each series value in the given decade as R1 and looks for the R2 closest to ratio * R1, so
// there is one pair per series value, in series order. Example: ratio 2, decade 1000, E24: R1 =
// 1300 wants 2600, gets 2700, a deviation of +3.85 % and a sum of 4000.
std::optional<std::vector<Pair>> FindResistorPair(double ratio, double decade, Series s) {
    // Written as a negated range so that a NaN ratio is refused too.
    if (!(ratio > 0.001 && ratio < 1000)) return std::nullopt;
    const std::vector<double> table = searchTable(s);
    std::vector<Pair> pairs;
    for (int i = 1; i <= s.size; ++i) {
        const double r1 = s[i] * decade;
        const double wanted = ratio * r1;
        const double r2 = nearestEntry(table, wanted);
        pairs.push_back({r1, r2, (r2 - wanted) / wanted * 100, r1 + r2});
    }
    return pairs;
}

// Returns indices into pairs, smallest absolute deviation first; pairs itself stays as it is.
std::vector<int> sortedByDeviation(const std::vector<Pair>& pairs) {
    std::vector<int> order(pairs.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    const auto dev = [&](int k) { return std::fabs(pairs[static_cast<std::size_t>(k)].deviation); };
    // The comparison looks like a descending sort, but since j runs over the full range and not
    // from i + 1, the order comes out ascending. Deviations 3, 1, 2 give the indices 1, 2, 0.
    // Starting j at i + 1 would reverse the result.
    for (std::size_t i = 0; i < order.size(); ++i)
        for (std::size_t j = 0; j < order.size(); ++j)
            if (dev(order[i]) < dev(order[j])) std::swap(order[i], order[j]);
    return order;
}

// Texts for R1, R2, deviation, sum and power. Beyond 90 % either way there is no useful R2, so the
// last two stay empty. The power is that of the more heavily loaded resistor: 12 V across 1000 +
// 2000 ohm is 4 mA, hence 16 mW and 32 mW, and 32 mW is shown. Without an input voltage it is "?".
std::array<std::string, 5> pairTexts(const Pair& p, std::optional<double> inputVolts) {
    const auto prefixed = [](double v) { return LocalizeDecimalMark(FormatSiPrefix(3, 0, v), 0); };
    if (p.deviation > 90 || p.deviation < -90) return {prefixed(p.r1), "-", ">90%", "", ""};
    std::string power = "?";
    if (inputVolts) {
        const double current = p.sum > 0 ? *inputVolts / p.sum : 0;
        power = prefixed(MaxFloat(current * current * p.r1, current * current * p.r2));
    }
    return {prefixed(p.r1), prefixed(p.r2), localFixed(p.deviation, 3), prefixed(p.sum), power};
}

// The ratio is R2/R1, one less than Uin/Uout: 10 V to 2.5 V gives the ratio 3, with 4 and -12.0 dB
// in the text below. The output has to be less than the input, so a missing Uin (-1) with a Uout
// of 5 sets both flags.
RatioInputs RatioFromVoltages(double uin, double uout) {
    RatioInputs r;
    r.firstRed = uin <= kZero;
    r.secondRed = uout <= kZero || uout >= uin;
    if (uin > kZero && uout > kZero && uout < uin) {
        r.ratio = uin / uout - 1;
        r.ratioText = localFixed(r.ratio, 3);
        r.voltageRatio =
            "Uin/Uout= " + localFixed(uin / uout, 3) + " (" + localFixed(-20 * std::log10(uin / uout), 1) + "dB)";
    }
    return r;
}

// Here the quotient is itself the ratio, without the subtraction of 1 in RatioFromVoltages. The -1
// stands for a missing operand and keeps the ratio from being set.
RatioInputs RatioFromTwoValues(double a, double b) {
    RatioInputs r;
    r.firstRed = a <= kZero;
    r.secondRed = b <= kZero;
    const double q = a > kZero && b > kZero ? a / b : -1;
    if (q > kZero) {
        r.ratio = q;
        r.ratioText = localFixed(q, 3);
    }
    r.voltageRatio = "";   // no voltages: nothing to say below the ratio
    return r;
}

// ---- SMD marking -------------------------------------------------------------------------

namespace {

/// A number of the code: a number text with no mark and no sign, so that
/// "-12" or ".52" is no code.
std::optional<double> codeDigits(const std::string& t) {
    if (!IsNumberText(t) || t.find_first_of(".,-") != std::string::npos) return std::nullopt;
    return ParseNumber(t);
}

std::optional<int> digit(char c) {
    if (c < '0' || c > '9') return std::nullopt;
    return c - '0';
}

// The 24 letters without J and N map in order to the 24 values of E24, so the index drops by one
// after each gap: H is 8 (2.0), K is 10 (2.4), Z is 24 (9.1).
std::optional<double> letterValue(char c) {
    if (c >= 'A' && c <= 'Z' && c != 'J' && c != 'N') {
        int index = c - 'A' + 1;
        if (c > 'J') --index;
        if (c > 'N') --index;
        return E24Table[static_cast<std::size_t>(index)];
    }
    return std::nullopt;
}

// Lower-case letters carry values outside E24. Case therefore matters: 'A' is 1.0 in letterValue,
// 'a' is 2.5 here, and a marking must not be converted to upper case beforehand.
std::optional<double> specialValue(char c) {
    static const std::pair<char, double> specials[] = {{'a', 2.5}, {'b', 3.5}, {'d', 4.0}, {'e', 4.5}, {'f', 5.0},
                                                        {'m', 6.0}, {'n', 7.0}, {'t', 8.0}, {'y', 9.0}};
    for (auto [letter, value] : specials)
        if (letter == c) return value;
    return std::nullopt;
}

// Factor for the third character of an E96 marking, applied to a table value between 1.00 and
// 9.76. That is why A is 100 and not 1.
std::optional<double> multiplier(char c) {
    switch (c) {
    case 'A': return 100;
    case 'B': return 1000;
    case 'C': return 1e4;
    case 'D': return 1e5;
    case 'E': return 1e6;
    case 'F': return 1e7;
    case 'X':
    case 'S': return 10;   // S and R are the alternative letters of X and Y
    case 'Y':
    case 'R': return 1;
    case 'H': return 1000;   // as B
    case 'Z': return 0.1;
    default: return std::nullopt;
    }
}

/// A code with the letter R as decimal mark: `parts` are the digit groups
/// before and after the R, each needing `codeDigits`.
std::optional<double> rCode(const std::string& t) {
    // Splits at the first R; an empty side counts as 0. "4R7" is 4 + 7 * 0.1 = 4.7 and "R47" is
    // 0.47. A second R lands in the part behind, where codeDigits refuses it.
    const std::size_t r = t.find('R');
    if (r == std::string::npos) return std::nullopt;
    const std::string before = t.substr(0, r), after = t.substr(r + 1);
    std::optional<double> a = before.empty() ? 0.0 : codeDigits(before);
    std::optional<double> b = after.empty() ? 0.0 : codeDigits(after);
    if (!a || !b) return std::nullopt;
    return *a + *b * TenToMinus(static_cast<int>(after.size()));
}

}  // namespace

// Chooses the reading by length, and within a length the first reading that fits wins. A marking
// of up to four characters that fits none returns m with neither value nor kind set.
SmdMarking DecodeSmdMarking(const std::string& t, bool english) {
    SmdMarking m;
    const std::size_t n = t.size();
    const auto found = [&](double v, int g, const std::string& kind) {
        m.value = v == 0 ? "0 Ohm" : LocalizeDecimalMark(FormatSiPrefix(g, 2, v), 0) + "Ohm";
        m.kind = kind;
        return m;
    };
    if (t == "0" || t == "O" || t == "o") return {"0 Ohm", "universal"};
    if (n == 2) {
        std::optional<double> mantissa = letterValue(t[0]);
        std::string kind = english ? "2 characters E24 (5%)" : "2-stellig E24 (5%)";
        if (!mantissa) {
            mantissa = specialValue(t[0]);
            kind = english ? "special value" : "2-stellig Sonderwert";
        }
        const std::optional<int> k = digit(t[1]);
        if (mantissa && k) {
            // The digit is a power of ten except for 9, which means a tenth: "A3" is 1 kOhm, "A9"
            // is 0.1 ohm.
            const double v = *k == 0 ? *mantissa : *k == 9 ? *mantissa * 0.1 : *mantissa * TenToPower(*k);
            return found(v, 2, kind);
        }
    }
    if (n == 3) {
        const std::string kind3 = english ? "3 characters E24 (5%)" : "3-stellig E24 (5%)";
        const std::optional<double> x = codeDigits(t.substr(0, 2));
        const std::optional<int> k = digit(t[2]);
        // Two digits and an exponent: "472" is 47 * 100 = 4.7 kOhm. The order of the three
        // readings matters: rCode comes before the E96 letters, so "47R" is 47 ohm and not E96
        // entry 47.
        if (x && k && *k <= 7) return found(*x * TenToPower(*k), 2, kind3);
        if (const auto v = rCode(t)) return found(*v, 2, kind3);
        if (IsNumberText(t.substr(0, 2))) {
            const auto code = roundHalfEven(ParseNumber(t.substr(0, 2)));
            const std::optional<double> factor = multiplier(t[2]);
            // The range keeps the index off the filler and the 10.0 at the ends of the table.
            // "47C" is entry 47, 3.01, times 1e4 = 30.1 kOhm; "00C" and "97C" give nothing.
            if (code >= 1 && code <= 96 && factor)
                return found(E96Table[static_cast<std::size_t>(code)] * *factor, 3,
                             english ? "3 characters E96 (1%)" : "3-stellig E96 (1%)");
        }
    }
    if (n == 4) {
        const std::string kind4 = english ? "4 characters E96 (1%)" : "4-stellig E96 (1%)";
        const std::optional<double> x = codeDigits(t.substr(0, 3));
        const std::optional<int> k = digit(t[3]);
        // Three digits and an exponent: "1002" is 100 * 100 = 10 kOhm. "4R99" fails here and is
        // read by rCode as 4.99.
        if (x && k && *k <= 6) return found(*x * TenToPower(*k), 3, kind4);
        if (const auto v = rCode(t)) return found(*v, 3, kind4);
    }
    if (n > 4) m.kind = english ? "max. 4 characters" : "max. 4 Zeichen";
    return m;
}

// ---- series and parallel -------------------------------------------------------------------

Network CalcResistorNetwork(const NetworkInput& in) {
    Network out;
    const bool parallel = in.parallel;
    const double extra = in.withR3 ? in.r3 : 0;
    out.voltsRed = in.volts <= kZero;
    out.r2Red = in.r2 <= kZero;
    out.r3Red = in.withR3 && in.r3 <= kZero;
    bool valid = !out.voltsRed && !out.r2Red && !out.r3Red;
    double r1 = in.r1, total = in.total;
    if (!in.r1IsResult) {
        out.r1Red = in.r1 <= kZero;
        valid = valid && !out.r1Red;
        if (valid)
            total = parallel ? 1 / (1 / in.r1 + 1 / in.r2 + (in.withR3 ? 1 / in.r3 : 0)) : in.r1 + in.r2 + extra;
    } else if (!parallel) {
        // In series R1 is what remains of the total, so the total has to exceed the others' sum.
        out.totalRed = in.total <= kZero || !(in.total > in.r2 + extra);
        valid = valid && !out.totalRed;
        r1 = in.total - in.r2 - extra;
    } else {
        out.totalRed = !(in.total > kZero && in.total < in.r2 && (!in.withR3 || in.total < in.r3));
        // R1 takes the conductance left over by the others. A total of 50 with R2 = 100 leaves
        // 1/50 - 1/100 = 0.01, so R1 = 100. The rest has to be positive: with R2 = R3 = 100 the
        // total must be below 50. An unusable r1 computed here is never shown, because valid is
        // then false.
        const double rest = 1 / in.total - 1 / in.r2 - (in.withR3 ? 1 / in.r3 : 0);
        valid = valid && in.total > kZero && rest > 0;
        r1 = 1 / rest;
    }
    const bool zeroWithBlanks = !parallel && !in.r1IsResult;
    const std::string zeroLine = zeroWithBlanks ? "U= 0 V, I= 0 A, P= 0 W" : "U= 0V, I= 0A, P= 0W";
    if (!valid) {
        const std::string unknown = "U= ? V, I= ? A, P= ? W";
        out.lines = {unknown, unknown, in.withR3 ? unknown : zeroLine, "V,  I= ? A, P= ? W"};
        return out;
    }
    // Just the solved quantity; when R1 is solved, total still holds the given total and the
    // current below is taken from it.
    out.result = in.r1IsResult ? r1 : total;
    const double current = in.volts / total;
    // In series the resistors share the current, in parallel the voltage. 12 V across 100 + 200
    // ohm in series is 40 mA: 4 V and 160 mW, 8 V and 320 mW.
    const auto line = [&](double r) {
        const double u = parallel ? in.volts : r * current;
        const double i = parallel ? in.volts / r : current;
        return "U= " + si(3, u) + "V, I= " + si(2, i) + "A, P= " + si(2, i * u) + "W";
    };
    out.lines = {line(r1), line(in.r2), in.withR3 ? line(in.r3) : zeroLine,
                 "V,  I= " + si(3, current) + "A, P= " + si(3, in.volts * in.volts / total) + "W"};
    return out;
}

// ---- Ohm's law -----------------------------------------------------------------------------

std::optional<OhmsLaw> CalcOhmsLaw(int variant, double a, double b) {
    if (a <= kZero || b <= kZero) return std::nullopt;
    OhmsLaw o;
    switch (variant) {
    case 1: o = {a, b, a / b, a * b}; break;
    case 2: o = {a, a / b, b, a * a / b}; break;
    case 3: o = {a * b, a, b, a * a * b}; break;
    case 4: o = {a, b / a, a * a / b, b}; break;
    case 5: o = {b / a, a, b / (a * a), b}; break;
    case 6: o = {std::sqrt(a * b), std::sqrt(b / a), a, b}; break;
    default: return std::nullopt;
    }
    return o;
}

// Scales the value to 1..10, finds the nearest entry and scales back. The loop goes one past size
// to reach the 10.0: 970 ohm is 9.7, nearer to 10.0 than to 9.1 in E24, so the result is 1 kOhm
// with 3.09 %. The deviation has no sign. Outside 1 ohm to 10 Mohm the text is empty.
std::string standardValueText(double ohm, Series s, bool english) {
    if (!(ohm >= 1 && ohm < 1e7)) return "";
    const int e = DecimalExponent(ohm);
    const double decade = TenToPower(e);
    const double m = ohm / decade;
    double best = s[1];
    for (int k = 2; k <= s.size + 1; ++k)
        if (std::fabs(m - s[k]) < std::fabs(m - best)) best = s[k];
    const double dev = std::fabs(best - m) * 100 / m;
    return std::string(english ? "standard value " : "Normwert ") + si(3, best * decade) + "Ohm (" +
           localFixed(dev, 2) + "%)";
}

std::string unknownStandardValueText(bool english) {
    return english ? "standard value ? Ohm (?%)" : "Normwert ? Ohm (?%)";
}

// ---- colour code -----------------------------------------------------------------------------

std::pair<int, int> ringLimits(int ring, int count) {
    switch (ring) {
    case 3: return count <= 4 ? std::pair{-1, 7} : std::pair{0, 9};
    case 4: return count == 4 ? std::pair{-2, 8} : std::pair{-2, 7};
    case 5: return {1, 8};
    default: return {0, 9};
    }
}

namespace {
struct RingColour {
    int code;
    platform::Color colour;
    const char* german;
    const char* english;
};
// The code is both the digit and the power of ten of a colour. Silver and gold have negative
// codes, since they serve only as multiplier or tolerance.
const RingColour kRingColours[] = {
    {-2, platform::rgb(192, 192, 192), "silber", "silver"}, {-1, platform::rgb(255, 215, 0), "gold", "gold"},
    {0, platform::rgb(0, 0, 0), "schwarz", "black"},        {1, platform::rgb(165, 42, 42), "braun", "brown"},
    {2, platform::rgb(255, 0, 0), "rot", "red"},            {3, platform::rgb(255, 165, 0), "orange", "orange"},
    {4, platform::rgb(255, 255, 0), "gelb", "yellow"},      {5, platform::rgb(0, 128, 0), "grün", "green"},
    {6, platform::rgb(0, 0, 255), "blau", "blue"},          {7, platform::rgb(148, 0, 211), "lila", "violet"},
    {8, platform::rgb(128, 128, 128), "grau", "gray"},      {9, platform::rgb(255, 255, 255), "weiß", "white"}};

const RingColour* ringOf(int code) {
    for (const RingColour& r : kRingColours)
        if (r.code == code) return &r;
    return nullptr;
}

// Some codes that ringLimits admits have no tolerance here, such as 3 and 4; they give "?%".
std::string tolerance(int code) {
    static const std::pair<int, const char*> texts[] = {{-2, "10%"}, {-1, "5%"},    {0, "20%"},   {1, "1%"},  {2, "2%"},
                                                        {5, "0.5%"}, {6, "0.25%"}, {7, "0.1%"}, {8, "0.05%"}};
    for (auto [c, text] : texts)
        if (c == code) return LocalizeDecimalMark(text, 0);
    return "?%";
}

/// The temperature coefficients of the sixth ring as the standard gives them.
std::string temperatureCoefficient(int code) {
    static const int ppm[] = {250, 100, 50, 15, 25, 20, 10, 5, 1};
    if (code < 0 || code > 8) return "?ppm/K";
    return std::to_string(ppm[code]) + "ppm/K";
}
}  // namespace

std::optional<platform::Color> ringColour(int code) {
    const RingColour* r = ringOf(code);
    if (!r) return std::nullopt;
    return r->colour;
}

std::string ColorRingName(int code, bool english) {
    const RingColour* r = ringOf(code);
    if (!r) return "?";
    return english ? r->english : r->german;
}

std::string ringCountText(int count, bool english) {
    return std::to_string(count) + " " + (english ? "rings (acc. " : "Ringe (nach ") +
           (count <= 4 ? "DIN 41429" : "IEC 60062") + ")";
}

// A black first ring reads as 0 ohm whatever follows. Up to four rings have two digits: 4, 7, 2,
// -1 is 47 * 100 = 4.7 kOhm with 5 %. Three rings have no tolerance ring, hence the fixed 20 %.
// Five and six rings have three digits: 4, 7, 0, 1, 1 is 470 * 10 = 4.7 kOhm with 1 %.
std::string colorCodeText(const Rings& rings, int count) {
    if (rings[0] == 0) return "0 Ohm";
    if (count <= 4) {
        const double r = (10 * rings[0] + rings[1]) * TenToPower(rings[2]);
        return si(2, r) + "Ohm (" + (count == 3 ? std::string("20%") : tolerance(rings[3])) + ")";
    }
    const double r = (100 * rings[0] + 10 * rings[1] + rings[2]) * TenToPower(rings[3]);
    std::string text = si(3, r) + "Ohm (" + tolerance(rings[4]);
    if (count == 6) text += " / " + temperatureCoefficient(rings[5]);
    return text + ")";
}

// ---- divider from two resistors ------------------------------------------------------------

Divider CalcRatioFromValues(double r2, double r1, double volts, bool outputGiven, bool english) {
    Divider d;
    d.r2Red = r2 <= kZero;
    d.r1Red = r1 <= kZero;
    d.voltsRed = volts <= kZero;
    d.source = outputGiven ? (english ? "output voltage Uout" : "Ausgangsspannung Uout")
                           : (english ? "input voltage Uin" : "Eingangsspannung Uin");
    if (d.r2Red || d.r1Red || d.voltsRed) {
        d.ratio = "R2/R1 ?";
        d.voltageRatio = "Uin/Uout ? ";
        d.voltage = outputGiven ? "Uin= ? V" : "Uout= ? V";
        return d;
    }
    const double q = r2 / r1, s = q + 1, a = 20 * std::log10(s);
    // Kept as a positive figure, 12.0 dB for a factor of 4; only the text puts a minus sign before
    // it.
    d.attenuation = a;
    d.ratio = "R2/R1= " + localFixed(q, 3);
    d.voltageRatio = "Uin/Uout= " + localFixed(s, 3) + " (-" + localFixed(a, 1) + (outputGiven ? "dB)" : " dB)");
    d.voltage = outputGiven ? "Uin= " + localFixed(volts * s, 3) + " V" : "Uout= " + localFixed(volts / s, 3) + " V";
    return d;
}

}  // namespace resistor
