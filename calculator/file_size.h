#pragma once
// The calculator's file-size tab as plain routines: the LPCM data rate,
// the relation of data rate, file size and running time with their units,
// a picture's size and memory, and random numbers over a 64-bit range.

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "frame/range_rules.h"

namespace calc {

/// `Label25` .. `Label27`, `Label24`, `Label28`, item 0 of `ComboBox3` and
/// `PcmRateText` for the positions of `ScrollBar1`, `ScrollBar3`, `ScrollBar4`.
struct PcmRate {
    std::string channels, width;
    std::optional<std::string> rate;   ///< none for an unknown step: the label keeps its text
    std::string line1, line2, item0, rateText;
};
PcmRate CalcPcmRate(int channels, int widthStep, int rateStep, bool english);

/// Which quantity `CalcFileSize` computes.
enum class FileSizeMode { DataRate, FileSize, Runtime };
/// The run time of `text` in seconds for the unit "s", "min", "h",
/// "min:s", "h:min" or "h:min:s"; nothing when the text breaks the unit's rules.
std::optional<double> ParseRunTime(const std::string& text, const std::string& unit);
/// `seconds` as the run-time text of `unit`.
std::string FormatRunTime(double seconds, const std::string& unit);
/// The result edit's text and `Label32` (none: it keeps its text).
struct FileSizeResult {
    std::string result;
    std::optional<std::string> kibPerSecond;
};
FileSizeResult CalcFileSize(FileSizeMode mode, const std::string& rateText, const std::string& rateUnit,
                            const std::string& sizeText, const std::string& sizeUnit, const std::string& timeText,
                            const std::string& timeUnit);
/// The next unit of `Label29`, `Label30`, `Label31`; the rate's hint in the language.
std::string NextRateUnit(const std::string& unit);
/// What the data rate, file size and running time may be in their units
/// (`Label29`, `Label30`, `Label31`): the rate above 0,1 kbps, the size from
/// 1 kB (above 1 kB for a running time), the time from 1 s, each up to what
/// a recording can hold. The ranges are in kbps, kB and s.
frame::RangeRule RateRule(const std::string& unit);
frame::RangeRule SizeRule(FileSizeMode mode, const std::string& unit);
frame::RangeRule RunTimeRule(const std::string& unit);
std::string RateUnitHint(const std::string& unit, bool english);
std::string NextSizeUnit(const std::string& unit);
std::string NextTimeUnit(const std::string& unit);

/// The picture's width and height, colour depth and pixel aspect ratio.
extern const frame::RangeRule kPixelsRule;
extern const frame::RangeRule kColourDepthRule;
extern const frame::RangeRule kPixelAspectRule;
/// How the picture edits are coloured.
enum class EditColour { Plain, Doubtful, Invalid };
/// The picture results: `Label85`, `Label86`, `Label87`, `Label88`, `Label89`,
/// `Label136` with its hint, `Label139`, and the colours of `Edit29` .. `Edit32`.
struct PictureSize {
    std::string aspect, divX, divY, depth, size, shown, shownHint, par;
    std::array<EditColour, 4> colours{};
    bool valid = false;
};
PictureSize CalcPictureSize(const std::string& widthText, const std::string& heightText, const std::string& bitsText,
                            const std::string& parText, bool english);

/// Upper-case hexadecimal of the 64-bit value, at least 8 digits.
std::string HexText(std::int64_t value);
/// One uniform draw from min .. max (min <= max).
std::int64_t RandomInRange(std::int64_t min, std::int64_t max, std::mt19937_64& engine);

}  // namespace calc
