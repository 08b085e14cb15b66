/*
 * Tests, reads and writes number texts with either decimal mark, and measures and shortens UTF-8
 * texts. IsNumberText and ParseNumber share one parser, so the range test and the value cannot
 * disagree. Output runs through formatFixed, which works with '.' and settles rounding, the digit
 * limit and the sign of zero; the language's mark is put in afterwards. That mark depends on the
 * language in AppSettings at the time of the call.
 */
#include "core/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

#include "core/arithmetic.h"
#include "core/shared_records.h"

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isMark(char c) { return c == ',' || c == '.'; }

void replaceFirst(std::string& s, char from, char to) {
    const std::size_t i = s.find(from);
    if (i != std::string::npos) s[i] = to;
}

void replaceAll(std::string& s, char from, char to) {
    for (char& c : s) {
        if (c == from) c = to;
    }
}

// The comparison is exact: any other text, the empty one included, counts as not English and leads
// to the decimal comma.
bool isEnglishLanguage(const std::string& language) { return language == "english"; }

/// Byte offsets of the code points of a UTF-8 text (a stray byte counts as one).
std::vector<std::size_t> codePointStarts(const std::string& text) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a character and start none. At the very beginning
        // such a byte has nothing to continue, so it counts as a character of its own.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 || starts.empty()) starts.push_back(i);
    }
    return starts;
}

/// `ParseNumber`; `overflow` tells whether the value lies beyond the double range.
double parseNumber(const std::string& text, bool& overflow) {
    overflow = false;
    if (text.empty()) return 0;
    const bool negative = text[0] == '-';
    const std::size_t begin = negative ? 1 : 0;
    std::size_t mark = std::string::npos;
    // Searching from the end makes the last mark the decimal one; an earlier mark is turned into
    // the digit 0 below, so "1.234,5" reads as 10234.5.
    for (std::size_t i = text.size(); i-- > begin;) {
        if (isMark(text[i])) {
            mark = i;
            break;
        }
    }
    // The digits with every other character as 0, the mark as '.'.
    std::string clean;
    clean.reserve(text.size() - begin + 1);
    bool nonZeroInteger = false;
    for (std::size_t i = begin; i < text.size(); ++i) {
        if (i == mark) {
            clean += '.';
            continue;
        }
        const char d = isDigit(text[i]) ? text[i] : '0';
        // Remembers whether a digit other than 0 stands before the mark, which is needed to
        // interpret a range error.
        if (d != '0' && (mark == std::string::npos || i < mark)) nonZeroInteger = true;
        clean += d;
    }
    // Nothing but a sign or a mark remains, which from_chars would reject.
    if (clean.empty() || clean == ".") return 0;
    double value = 0;
    const auto [ptr, ec] = std::from_chars(clean.data(), clean.data() + clean.size(), value);
    (void)ptr;
    // from_chars reports values that are too large and values too close to zero with the same
    // code. A nonzero integer part means too large; without one the value is tiny and becomes 0.
    if (ec == std::errc::result_out_of_range) {
        overflow = nonZeroInteger;
        value = nonZeroInteger ? std::numeric_limits<double>::max() : 0.0;
    } else if (ec != std::errc()) {
        value = 0;
    }
    // Returns a plain zero, so that "-0" does not give a negative zero.
    if (value == 0) return 0;
    return negative ? -value : value;
}

}  // namespace

bool IsNumberText(const std::string& text) {
    if (text.empty()) return false;
    int digits = 0;
    int marks = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (isDigit(c)) {
            ++digits;
        } else if (c == '-') {
            if (i != 0) return false;
        } else if (isMark(c)) {
            if (++marks > 1) return false;
        } else {
            return false;
        }
    }
    if (digits == 0 || isMark(text.back())) return false;
    if (text.size() > 2 && text[0] == '0' && !isMark(text[1])) return false;
    // A value beyond the double range is no number the program can compute
    // with (it would come back as INF or NAN in labels and files).
    bool overflow = false;
    // Called only for the overflow flag; the form of the text has been checked above.
    parseNumber(text, overflow);
    return !overflow;
}

double ParseNumber(const std::string& text) {
    bool overflow = false;
    return parseNumber(text, overflow);
}

bool IsIntegerText(const std::string& text) {
    if (text.empty() || text.size() > 17) return false;
    const std::size_t begin = text[0] == '-' ? 1 : 0;
    if (begin == text.size()) return false;
    for (std::size_t i = begin; i < text.size(); ++i) {
        if (!isDigit(text[i])) return false;
    }
    return true;
}

bool IsSmallIntegerText(const std::string& text) {
    if (!IsIntegerText(text)) return false;
    long long v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);  // 17 characters always fit
    return v >= -247483648LL && v <= 247483647LL;
}

int DigitValue(char c) { return (c >= '1' && c <= '9') ? c - '0' : 0; }

int DecimalCount(const std::string& text) {
    if (!IsNumberText(text)) return 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // "1,25" has 4 characters and its mark at index 1, so 4 - 1 - 1 = 2.
        if (isMark(text[i])) return int(std::min<std::size_t>(text.size() - i - 1, 4));
    }
    return 0;
}

std::string SignedNumberText(const std::string& text) {
    if (!IsNumberText(text)) return text;
    const double v = ParseNumber(text);
    if (IsZero(v)) return "0";
    // The sign is put before the original text, which keeps its mark and decimals: "1,50" becomes
    // "+1,50".
    if (v > 1e-11) return "+" + text;
    return text;
}

std::string LocalizeDecimalMark(const std::string& text, int mode) {
    std::string s = text;
    switch (mode) {
    case 0:
        if (!isEnglishLanguage(AppSettings.Language)) replaceFirst(s, '.', ',');
        break;
    case -1:
        if (!isEnglishLanguage(AppSettings.OptionsLanguage)) replaceFirst(s, '.', ',');
        break;
    case 1:
        replaceFirst(s, '.', ',');
        break;
    case 2:
        replaceAll(s, ',', '.');
        break;
    default:
        break;
    }
    return s;
}

std::string PointToComma(const std::string& text) {
    std::string s = text;
    replaceAll(s, '.', ',');
    return s;
}

std::string CommaToPoint(const std::string& text) {
    std::string s = text;
    replaceAll(s, ',', '.');
    return s;
}

std::string formatFixed(double value, int decimals) {
    // A value that overflowed or has no meaning is no number to show: "?", as
    // everywhere a result cannot be computed.
    if (!std::isfinite(value)) return "?";
    decimals = std::clamp(decimals, 0, 40);
    const auto render = [value](int d) {
        // Large enough for the longest result: a sign, 309 integer digits, the mark and the 40
        // decimals allowed above make 351 characters.
        char buf[400];
        const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, d);
        return std::string(buf, res.ptr);
    };
    std::string s = render(decimals);
    // At most kShownDigits significant digits: a double holds no more, and a field
    // holds no more. Decimals beyond them are dropped; a number whose integer
    // digits alone are more cannot be shown whole and is "?".
    const std::size_t first = s.find_first_of("123456789");
    if (first != std::string::npos) {
        const std::size_t mark = s.find('.');
        const std::size_t intEnd = mark == std::string::npos ? s.size() : mark;
        // Counts from the first nonzero digit, so leading zeros are free; the mark is taken off
        // only when it lies behind that digit.
        const int digits = int(s.size() - first) - (mark != std::string::npos && mark > first ? 1 : 0);
        if (digits > kShownDigits) {
            if (first < intEnd && int(intEnd - first) > kShownDigits) return "?";
            // The decimals that kShownDigits leave: after the integer digits, or after the zeros behind the mark.
            const int lead = first < intEnd ? int(intEnd - first) : -int(first - mark - 1);
            // 1234567.891 with 10 decimals would show 17 digits; `lead` is 7, so 8 decimals
            // remain. For 0.00123 with 20 decimals `lead` is -2, which leaves 17 decimals and
            // again 15 significant digits.
            s = render(std::clamp(kShownDigits - lead, 0, decimals));
        }
    }
    // Runs last because only the final rounding shows whether all digits are zero: -0.004 with 2
    // decimals is "-0.00" and becomes "0.00".
    if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
    return s;
}

std::string FormatSignificant(double value, int digits) {
    int decimals = 0;
    if (value >= 1e-4 && value < 1e6) {
        // One decimal fewer per decade from [1e-4, 1e-3) (digits + 3) on.
        static const double kBounds[] = {1e-3, 1e-2, 1e-1, 1, 10, 100, 1e3, 1e4, 1e5};
        int extra = 3;
        for (const double bound : kBounds) {
            // Each bound reached takes one decimal away. For 25 with 3 digits five bounds are
            // reached, so `extra` is -2 and one decimal remains: "25.0".
            if (value >= bound) --extra;
        }
        decimals = std::max(0, digits + extra);
    }
    std::string s = formatFixed(value, decimals);
    if (!isEnglishLanguage(AppSettings.Language)) replaceAll(s, '.', ',');
    return s;
}

std::string FormatSiPrefix(int digits, int spacing, long double value) {
    if (value < -1e-11L) return "-" + FormatSiPrefix(digits, spacing, -value);
    // Written as a negated comparison so that NaN also ends here and never reaches the logarithm.
    if (!(value > 1e-14L)) return "0";
    digits = std::max(1, digits);

    static const char* const kPrefixes[] = {"a", "f", "p", "n", "µ", "m", "", "k", "M", "G", "T", "P"};
    constexpr int kLowest = -18;
    constexpr int kHighest = 15;

    std::string number;
    std::string prefix;
    if (value >= 1e18L || std::isinf(value)) {
        // Infinity is given one digit because its logarithm cannot be converted to int.
        const int intDigits = std::isinf(value) ? 1 : int(std::floor(std::log10(value))) + 1;
        number = formatFixed(double(value), std::max(0, digits - intDigits));
    } else {
        // The exponent is rounded down to a multiple of three. For 4700 the logarithm is about
        // 3.67, so the group is 3, the scaled value 4.7 and, with 3 digits, the text "4.70" with
        // prefix "k".
        int group = 3 * int(std::floor(std::log10(value) / 3));
        group = std::clamp(group, kLowest, kHighest);
        const auto scaledBy = [&](int g) { return g >= 0 ? value / std::pow(10.0L, g) : value * std::pow(10.0L, -g); };
        long double scaled = scaledBy(group);
        // Next to a power of 1000 the rounded logarithm can land one group off; these two steps
        // bring the scaled value back into 1 to 1000.
        if (scaled < 1 && group > kLowest) scaled = scaledBy(group -= 3);
        if (scaled >= 1000 && group < kHighest) scaled = scaledBy(group += 3);
        // Decimals by the integer digits of the rounded number: 9.996 with 3 digits is "10.0".
        const auto render = [&](long double v) {
            const int intDigits = v < 10 ? 1 : v < 100 ? 2 : 3;
            std::string t = formatFixed(double(v), std::max(0, digits - intDigits));
            if (intDigits < 3 && ParseNumber(t) >= (intDigits == 1 ? 10 : 100)) {
                t = formatFixed(double(v), std::max(0, digits - intDigits - 1));
            }
            return t;
        };
        number = render(scaled);
        if (group < kHighest && ParseNumber(number) >= 1000) {
            // Rounding reached the next prefix (999.96 -> 1.00 k).
            scaled = scaledBy(group += 3);
            number = render(scaled);
        }
        // Index 0 stands for 10^-18 and each entry is three powers further, so group 0 gives index
        // 6, the empty prefix.
        prefix = kPrefixes[(group - kLowest) / 3];
    }
    std::string out;
    if (spacing & 4) out += ' ';
    out += number;
    if (spacing & 2) out += ' ';
    out += prefix;
    if (spacing & 1) out += ' ';
    return out;
}

std::string DoubleAmpersands(const std::string& text) {
    const int length = textLength(text);
    if (length == 0 || length >= 255) return text;
    std::string out;
    for (const char c : text) {
        out += c;
        if (c == '&') out += '&';
    }
    return out;
}

std::string AbbreviateMiddle(const std::string& text, int maxLength) {
    const std::vector<std::size_t> starts = codePointStarts(text);
    const int length = int(starts.size());
    if (length <= maxLength) return text;
    // Turns a count of characters into a byte offset, so that a cut never splits a multi-byte
    // character.
    const auto prefixBytes = [&](int chars) { return chars >= length ? text.size() : starts[std::size_t(chars)]; };
    // There is no room for "..." and any text beside it, so the text is simply cut.
    if (maxLength <= 3) return text.substr(0, prefixBytes(std::max(0, maxLength)));
    // Delete len - max + 3 characters from the 1-based position Trunc(max/2 - 1.5), insert "...".
    const int position = std::max(1, int(std::trunc(maxLength / 2.0 - 1.5)));
    // With 10 characters and a limit of 8, `position` is 2, `keep` 1 and `resume` 6: "abcdefghij"
    // becomes "a...ghij", which has 8 characters.
    const int keep = position - 1;
    const int resume = keep + (length - maxLength + 3);
    return text.substr(0, prefixBytes(keep)) + "..." + text.substr(prefixBytes(resume));
}

int textLength(const std::string& text) { return int(codePointStarts(text).size()); }

std::string localFixed(double value, int decimals) { return LocalizeDecimalMark(formatFixed(value, decimals), 0); }

std::string formatFixedDigits(double value, int decimals, int digits) {
    const double magnitude = std::fabs(value);
    // Zero has no finite logarithm, so it and values very close to it skip the calculation.
    if (std::isfinite(magnitude) && magnitude >= 1e-11) {
        // The decimals that put the last of `digits` significant digits behind the mark.
        const int needed = digits - 1 - int(std::floor(std::log10(magnitude)));
        // Only ever raises the count: 1234.5 with 3 digits needs -1 decimals, so the caller's
        // number stays. formatFixed may still drop decimals beyond its digit limit.
        decimals = std::max(decimals, std::min(needed, 15));
    }
    return formatFixed(value, decimals);
}

std::string localFixedDigits(double value, int decimals, int digits) {
    return LocalizeDecimalMark(formatFixedDigits(value, decimals, digits), 0);
}
