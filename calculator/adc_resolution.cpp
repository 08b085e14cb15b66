#include "calculator/adc_resolution.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/number_text.h"

namespace calc {

namespace {

/// The 64-bit integer of an integer text, else `fallback`.
long long integerOr(const std::string& text, long long fallback) {
    return IsIntegerText(text) ? std::stoll(text) : fallback;
}

double typedOr(const std::string& text, double fallback) {
    return IsNumberText(text) ? ParseNumber(text) : fallback;
}

int gaugeOf(double u, double span) { return int(std::trunc(100 * u / span)); }

}  // namespace

const frame::RangeRule kAdcBitsRule{frame::between(1, 32), {}, "Bit"};

AdcSnr CalcAdcSnr(const std::string& bits, bool english) {
    const int n = IsSmallIntegerText(bits) ? std::stoi(bits) : 0;
    if (!kAdcBitsRule.contains(n)) return {"?", " "};
    const unsigned long long largest = (1ULL << n) - 1;
    // An ideal converter's full-scale sine against its quantisation noise
    // (rms q / sqrt 12): 6.02 N + 1.76 dB; 6.02 N alone is its dynamic range.
    const double snrDb = 20 * std::log10(2.0) * n + 10 * std::log10(1.5);
    return {std::to_string(largest), (english ? "S/N ratio " : "Rauschabstand ") + localFixed(snrDb, 1) + " dB"};
}

std::string AdcHexText(unsigned long long code) {
    char digits[32];
    std::snprintf(digits, sizeof digits, "%08llX", code);
    std::string hex = digits;
    hex.insert(4, " ");
    return "= " + hex + " h";
}

AdcValue CalcAdcValue(const AdcInputs& in) {
    const double uHigh = typedOr(in.upperMv, -10002);
    const double uLow = typedOr(in.lowerMv, -10001);
    // The codes as 64-bit integers: 28 to 32 bits give codes beyond the small integers.
    const long long max = integerOr(in.maxCode, -2);
    const long long min = integerOr(in.minCode, -1);
    bool valid = uLow >= -10000 && uHigh > uLow && min >= 0 && max > min;
    const double span = uHigh - uLow;
    const double levels = double(max) + 1;
    AdcValue out;
    long long code = 0;
    if (in.voltageGiven) {
        const double u = typedOr(in.voltageMv, -1);
        valid = valid && uLow <= u && u <= uHigh;
        if (valid) {
            out.gaugePercent = gaugeOf(u, span);
            // U at the upper reference would give max + 1, a code the converter has not.
            code = std::min(max, (long long)std::trunc(u / span * levels));
            out.computed = std::to_string(code);
        }
    } else {
        code = integerOr(in.code, -2);
        valid = valid && min <= code && code <= max;
        if (valid) {
            const double u = double(code) / double(max) * span;
            out.gaugePercent = gaugeOf(u, span);
            out.computed = LocalizeDecimalMark(formatFixed(u, 3), 0);
        }
    }
    // Nothing converted: the labels keep their words with "?".
    if (!valid) return {"?", 0, "= ? h", "= ? V / digit"};
    out.hexText = AdcHexText((unsigned long long)code);
    out.lsbText = "= " + LocalizeDecimalMark(FormatSiPrefix(3, 2, span / (1000 * levels)), 0) + "V / digit";
    return out;
}

}  // namespace calc
