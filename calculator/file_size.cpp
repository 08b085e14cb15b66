/*
 * Calculates data rates, file sizes, running times and picture sizes from the texts of the input
 * fields and returns finished texts for display. Each quantity is first brought to one base unit,
 * kbps, kB or seconds, by a factor for its unit, then checked against a range and calculated. The
 * result is divided by the factor of the unit in which it is shown. Unreadable input becomes a
 * negative number, which the range checks turn into a "?" in the result. The functions keep no
 * state between calls.
 */
#include "calculator/file_size.h"

#include <cmath>
#include <cstdio>

#include "core/number_text.h"

namespace calc {

namespace {

// The -1 stands for text that is not a number. The unit factors are positive, so it stays negative
// after the conversion and falls outside the ranges checked later.
double typedOrNone(const std::string& text) { return IsNumberText(text) ? ParseNumber(text) : -1; }
// The test comes first because std::stoi throws on text it cannot convert.
int smallIntegerOr(const std::string& text, int fallback) { return IsSmallIntegerText(text) ? std::stoi(text) : fallback; }

/// Two digits with a leading zero.
std::string twoDigits(long long v) { return (v < 10 ? "0" : "") + std::to_string(v); }

// Factor from the unit to kbps: 1 MB/s is 8000 kbps. An unknown unit counts as kbps.
double rateFactor(const std::string& unit) {
    if (unit == "kB/s") return 8;
    if (unit == "Mbps") return 1000;
    if (unit == "MB/s") return 8000;
    return 1;
}

// Factor from the unit to kB of 1000 bytes. 1 MiB is 1.024 * 1024 = 1048.576 kB.
double sizeFactor(const std::string& unit) {
    if (unit == "kiB") return 1024.0 / 1000;
    if (unit == "MB") return 1000;
    if (unit == "MiB") return 1024.0 / 1000 * 1024;
    if (unit == "GB") return 1000.0 * 1000;
    if (unit == "GiB") return 1024.0 / 1000 * 1024 * 1024;
    return 1;
}

// Returns 1 for the forms with colons as well, because ParseRunTime already delivers those in
// seconds.
double timeFactor(const std::string& unit) {
    if (unit == "min") return 60;
    if (unit == "h") return 3600;
    return 1;
}

/// The text split at its first colon when that stands at p >= 2 (from 1) and
/// leaves at least `after` characters behind it.
std::optional<std::pair<std::string, std::string>> splitAtColon(const std::string& text, std::size_t after) {
    const std::size_t p = text.find(':');
    // `p` counts from 0 here, so a colon at the very start is refused. With `after` = 2, "3:45"
    // passes (1 + 1 + 2 = 4 characters), while "3:4" is one short.
    if (p == std::string::npos || p < 1 || p + 1 + after > text.size()) return std::nullopt;
    return std::pair{text.substr(0, p), text.substr(p + 1)};
}

}  // namespace

// The steps count from 1. Stereo with width step 3 (16 bits) and rate step 3 (44.1 kHz) gives 2 *
// 16 * 44.1 = 1411.2 kbps, which is 176.4 kB/s and about 10.6 MB per minute.
PcmRate CalcPcmRate(int channels, int widthStep, int rateStep, bool english) {
    PcmRate p;
    const std::string n = std::to_string(channels);
    p.channels = english ? (channels == 1 ? "1 channel" : n + " channel(s)") : (channels == 1 ? "1 Kanal" : n + " Kanäle");
    const int widths[] = {8, 12, 16, 20, 24, 32};
    const int bits = widthStep >= 1 && widthStep <= 6 ? widths[widthStep - 1] : 16;
    p.width = std::to_string(bits) + " Bit";
    const double rates[] = {22, 32, 44.1, 48, 88.2, 96, 192, 384};
    const char* const rateTexts[] = {"22", "32", "44.1", "48", "88.2", "96", "192", "384"};
    // A rate step outside 1 to 8 calculates with 48 kHz but leaves the rate text empty. A width
    // step outside 1 to 6 falls back to 16 bits and does show that.
    double fs = 48;
    if (rateStep >= 1 && rateStep <= 8) {
        fs = rates[rateStep - 1];
        p.rate = LocalizeDecimalMark(rateTexts[rateStep - 1], 0) + " kHz";
    }
    const double r = channels * bits * fs;   // kbps
    p.line1 = "LPCM: " + localFixed(r, 0) + " kbps = " + localFixed(r / 8, 1) + " kB/s = " + localFixed(r / 8000, 2) +
              " MB/s";
    p.line2 = "= " + localFixed(r / 8000 * 60, 1) + " MB/min = " + localFixed(r / 8000 * 3600, 1) +
              " MB/h = " + localFixed(r / 8000 * 3.6, 2) + " GB/h";
    p.rateText = localFixed(r, 1);
    p.item0 = "LPCM: " + p.rateText + " kbps";
    return p;
}

// Returns seconds, or nothing if the text does not fit the form of the unit. "3:45" is 225 in
// min:s and 13500 in h:min.
std::optional<double> ParseRunTime(const std::string& text, const std::string& unit) {
    if (unit == "min:s" || unit == "h:min") {
        const auto parts = splitAtColon(text, 2);
        // The part before the colon must be a whole number, but the second may have a fraction:
        // "1:30.5" in h:min is 3600 + 30.5 * 60 = 5430 s.
        if (!parts || !IsSmallIntegerText(parts->first) || !IsNumberText(parts->second)) return std::nullopt;
        const int first = std::stoi(parts->first);
        const double second = ParseNumber(parts->second);
        if (first < 0 || second < 0 || second >= 60) return std::nullopt;
        return unit == "min:s" ? first * 60.0 + second : first * 3600.0 + second * 60;
    }
    if (unit == "h:min:s") {
        // Four characters behind the first colon are the least that hold minutes, a colon and two
        // digits of seconds, as in "1:2:03".
        const auto hours = splitAtColon(text, 4);
        if (!hours || hours->second.size() < 3) return std::nullopt;
        const auto rest = splitAtColon(hours->second, 2);
        if (!rest) return std::nullopt;
        for (const std::string* part : {&hours->first, &rest->first, &rest->second})
            if (!IsSmallIntegerText(*part)) return std::nullopt;
        const int h = std::stoi(hours->first), m = std::stoi(rest->first), s = std::stoi(rest->second);
        if (h < 0 || m < 0 || m > 59 || s < 0 || s > 59) return std::nullopt;
        return h * 3600.0 + m * 60 + s;
    }
    if (!IsNumberText(text)) return std::nullopt;
    return ParseNumber(text) * timeFactor(unit);
}

// The reverse of ParseRunTime. The parts are cut off, not rounded, so 225.9 s in min:s is "3:45".
// Only h:min keeps a decimal, in its minutes: 5430 s is "1:30" plus half a minute.
std::string FormatRunTime(double seconds, const std::string& unit) {
    const auto whole = [](double v) { return (long long)std::trunc(v); };
    if (unit == "min:s") {
        const long long m = whole(seconds / 60);
        return std::to_string(m) + ":" + twoDigits(whole(seconds - 60.0 * m));
    }
    if (unit == "h:min") {
        const long long h = whole(seconds / 3600);
        const double m = (seconds - 3600.0 * h) / 60;
        return std::to_string(h) + ":" + (m < 10 ? "0" : "") + localFixed(m, 1);
    }
    if (unit == "h:min:s") {
        const long long h = whole(seconds / 3600);
        const long long m = whole((seconds - 3600.0 * h) / 60);
        return std::to_string(h) + ":" + twoDigits(m) + ":" + twoDigits(whole(seconds - 3600.0 * h - 60.0 * m));
    }
    return localFixed(seconds / timeFactor(unit), 1);
}

namespace {

/// The unit as a text that outlives the label's caption; "" for one the tab does not know.
const char* unitText(const std::string& unit) {
    static constexpr const char* kUnits[] = {"kbps", "kB/s", "Mbps", "MB/s", "kB",    "kiB",  "MB",     "MiB",
                                             "GB",   "GiB",  "s",    "min",  "h",     "min:s", "h:min", "h:min:s"};
    for (const char* u : kUnits)
        if (unit == u) return u;
    return "";
}

}  // namespace

// The limits are in kbps whatever the unit is, so the value must be multiplied by its factor
// before contains() is asked. The factor travels along in the rule.
frame::RangeRule RateRule(const std::string& unit) {
    return {frame::aboveUpTo(0.1, 1e8), {}, unitText(unit), rateFactor(unit)};
}

frame::RangeRule SizeRule(FileSizeMode mode, const std::string& unit) {
    // The limits are in kB. When the running time is wanted, the lower limit is built with
    // aboveUpTo instead of between.
    const frame::Range r = mode == FileSizeMode::Runtime ? frame::aboveUpTo(1, 1e12) : frame::between(1, 1e12);
    return {r, {}, unitText(unit), sizeFactor(unit)};
}

frame::RangeRule RunTimeRule(const std::string& unit) {
    // A time written with colons is stated in seconds.
    return {frame::between(1, 1e9), {}, timeFactor(unit) == 1 ? "s" : unitText(unit), timeFactor(unit)};
}

// The mode names the wanted quantity. Its own text is not checked, only the other two are, so it
// may hold anything. The formulas rest on kB * 8 = kbps * s: 1411.2 kbps for 60 s make 10584 kB,
// shown as 10.6 in MB.
FileSizeResult CalcFileSize(FileSizeMode mode, const std::string& rateText, const std::string& rateUnit,
                            const std::string& sizeText, const std::string& sizeUnit, const std::string& timeText,
                            const std::string& timeUnit) {
    double rate = typedOrNone(rateText) * rateFactor(rateUnit);    // kbps
    double size = typedOrNone(sizeText) * sizeFactor(sizeUnit);    // kB
    double time = ParseRunTime(timeText, timeUnit).value_or(-1);  // s
    FileSizeResult out;
    // Takes `rate` by reference, so it uses the value at the time of the call. In the DataRate
    // case the new rate must therefore be assigned before kib() is called.
    const auto kib = [&] { return "= " + localFixed(rate / 8 * 1000 / 1024, 1) + " kiB/s"; };
    switch (mode) {
    case FileSizeMode::DataRate: {
        // Leaving the switch leads to the common "?" texts at the end. This check also keeps a
        // time of 0 away from the division below.
        if (!SizeRule(mode, sizeUnit).contains(size) || !RunTimeRule(timeUnit).contains(time)) break;
        rate = size * 8 / time;
        const double shown = rate / rateFactor(rateUnit);
        // Fewer decimals for larger numbers: one above 100, two above 10, else three.
        out.result = localFixed(shown, shown > 100 ? 1 : shown > 10 ? 2 : 3);
        out.kibPerSecond = kib();
        return out;
    }
    case FileSizeMode::FileSize: {
        if (!RateRule(rateUnit).contains(rate) || !RunTimeRule(timeUnit).contains(time)) break;
        const double shown = time * rate / 8 / sizeFactor(sizeUnit);
        if (sizeUnit == "kB" || sizeUnit == "kiB")
            out.result = formatFixed(shown, 0);
        else
            out.result = localFixed(shown, sizeUnit == "MB" || sizeUnit == "MiB" ? 1 : 2);
        out.kibPerSecond = kib();
        return out;
    }
    case FileSizeMode::Runtime:
        // Unlike the other modes, this one can still show the kiB/s when just the size is
        // unusable, because they depend on the rate alone.
        if (!RateRule(rateUnit).contains(rate) || !SizeRule(mode, sizeUnit).contains(size)) {
            out.result = "?";
            out.kibPerSecond = RateRule(rateUnit).contains(rate) ? kib() : "= ? kiB/s";
            return out;
        }
        out.result = FormatRunTime(size * 8 / rate, timeUnit);
        out.kibPerSecond = kib();
        return out;
    }
    out.result = "?";
    out.kibPerSecond = "= ? kiB/s";
    return out;
}

// Steps through the four units in a circle. MB/s and any unknown text lead back to kbps.
std::string NextRateUnit(const std::string& unit) {
    if (unit == "kbps") return "kB/s";
    if (unit == "kB/s") return "Mbps";
    if (unit == "Mbps") return "MB/s";
    return "kbps";
}

std::string RateUnitHint(const std::string& unit, bool english) {
    if (unit == "kB/s") return english ? "Kilo-Byte per second" : "Kilobyte pro Sekunde";
    if (unit == "Mbps") return english ? "Megabit per second" : "Megabit pro Sekunde";
    if (unit == "MB/s") return english ? "Mega-Byte per second" : "Megabyte pro Sekunde";
    return english ? "Kilobit per second" : "Kilobit pro Sekunde";
}

std::string NextSizeUnit(const std::string& unit) {
    const char* const cycle[] = {"kB", "kiB", "MB", "MiB", "GB", "GiB"};
    for (int i = 0; i < 6; ++i)
        if (unit == cycle[i]) return cycle[(i + 1) % 6];
    return "kB";
}

std::string NextTimeUnit(const std::string& unit) {
    const char* const cycle[] = {"s", "min", "h", "min:s", "h:min", "h:min:s"};
    for (int i = 0; i < 6; ++i)
        if (unit == cycle[i]) return cycle[(i + 1) % 6];
    return "s";
}

const frame::RangeRule kPixelsRule{frame::between(1, 100000), {}, "Pixel"};
const frame::RangeRule kColourDepthRule{frame::between(1, 64), frame::between(8, 48), "Bit"};
const frame::RangeRule kPixelAspectRule{frame::aboveUpTo(0, 100), {}, ""};

// Checks all four fields before it decides, so that each gets its own colour even if several are
// wrong. For 1440 by 1080 with a pixel aspect of 4:3 the aspect ratio is 1.778 : 1 and the shown
// width 1920.
PictureSize CalcPictureSize(const std::string& widthText, const std::string& heightText, const std::string& bitsText,
                            const std::string& parText, bool english) {
    PictureSize p;
    const long long x = smallIntegerOr(widthText, -1), y = smallIntegerOr(heightText, -1);
    const int bits = smallIntegerOr(bitsText, -1);
    double par = -1;
    // Both stay 0 unless the pixel aspect is typed as a ratio. The shown width below uses that to
    // choose its way of calculating.
    long long a = 0, b = 0;
    if (IsNumberText(parText)) {
        par = ParseNumber(parText);
    } else if (const auto parts = splitAtColon(parText, 1)) {
        if (IsSmallIntegerText(parts->first) && IsSmallIntegerText(parts->second)) {
            a = std::stoi(parts->first);
            b = std::stoi(parts->second);
            // For whole numbers this means at least 1. It prevents a division by zero, and a
            // refused ratio leaves `par` at -1, which the range check rejects.
            if (a > 1e-11 && b > 1e-11) par = double(a) / double(b);
        }
    }
    const bool usualDepth = bits == 8 || bits == 16 || bits == 24 || bits == 30 || bits == 32 || bits == 36 ||
                            bits == 40 || bits == 48;
    const bool xValid = kPixelsRule.contains(double(x)), yValid = kPixelsRule.contains(double(y));
    const bool bitsValid = kColourDepthRule.contains(bits), parValid = kPixelAspectRule.contains(par);
    // A depth within the limits but not among the usual ones, such as 12, is marked doubtful and
    // still calculated.
    p.colours = {xValid ? EditColour::Plain : EditColour::Invalid, yValid ? EditColour::Plain : EditColour::Invalid,
                 !bitsValid ? EditColour::Invalid : usualDepth ? EditColour::Plain : EditColour::Doubtful,
                 parValid ? EditColour::Plain : EditColour::Invalid};
    if (!xValid || !yValid || !bitsValid || !parValid) {
        p.aspect = "?";
        p.divX = "Pixel (DIV ?)";
        p.divY = "Pixel (DIV ?)";
        p.depth = "Bit ?";
        p.par = "=?";
        return p;
    }
    p.valid = true;
    const double ar = par * double(x) / double(y);
    const double mp = double(x) / 1000 * double(y) / 1000;
    const double bytes = double(x) * double(y) * bits / 8;
    p.aspect = (english ? "Aspect-ratio: " : "Bildverhältnis: ") + localFixed(ar, 3) + " : 1 (= " +
               localFixed(3 * ar, 2) + " : 3 = " + localFixed(9 * ar, 2) + " : 9 = " + localFixed(10 * ar, 2) + " : 10)";
    p.size = std::string(english ? "picture size" : "Bildgröße") + " = " + localFixed(mp, 2) + " " +
             (english ? "megapixel, picture-filesize" : "Megapixel, Bilddateigröße") + " = " +
             LocalizeDecimalMark(FormatSiPrefix(3, 2, bytes), 0) + "B";
    p.par = "= " + localFixed(par, 3);
    long long shown = 0;
    // With a ratio the width is calculated in whole numbers and cut off: 1000 * 4 / 3 is 1333.
    // With a decimal number it is rounded instead.
    if (a >= 1 && b >= 1) {
        shown = x * a / b;   // products of two small integers fit in 64 bits
        p.shownHint = "( " + std::to_string(x) + " * " + std::to_string(a) + " ) DIV " + std::to_string(b);
    } else {
        shown = std::llround(double(x) * par);
        p.shownHint = "- ";
    }
    p.shown = english ? "shown picture width: " + std::to_string(shown) + " at " + std::to_string(y) + " px height"
                      : "dargestellte Bildbreite: " + std::to_string(shown) + " bei " + std::to_string(y) +
                            " Pixel Höhe";
    // Finds the largest power of two up to 256 that divides the size: 128 for 1920, 8 for 1080. An
    // odd size gives 0.
    const auto div = [](long long v) {
        long long d = 0;
        for (long long k = 2; k <= 256; k *= 2)
            if (v % k == 0) d = k;
        return d;
    };
    p.divX = "Pixel (DIV " + std::to_string(div(x)) + ")";
    p.divY = "Pixel (DIV " + std::to_string(div(y)) + ")";
    const char* kind = bits == 8 ? "grayscale" : bits == 16 ? "YUV" : bits == 24 ? "RGB" : nullptr;
    p.depth = kind ? std::string("Bit (") + (english ? "e.g. " : "z.B. ") + kind + ")" : "Bit ";
    return p;
}

// Pads to at least 8 digits. A negative value appears in two's complement with 16 digits, so -1 is
// sixteen times F, which fits the buffer with its end mark.
std::string HexText(std::int64_t value) {
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%08llX", static_cast<unsigned long long>(value));
    return buffer;
}

// Both limits can occur in the result. `min` must not be greater than `max`, which the standard
// distribution requires. The engine is passed by reference, so its state moves on with each call.
std::int64_t RandomInRange(std::int64_t min, std::int64_t max, std::mt19937_64& engine) {
    return std::uniform_int_distribution<std::int64_t>(min, max)(engine);
}

}  // namespace calc
