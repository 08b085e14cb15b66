#pragma once
// Number texts in both languages: the program's number test and parser
// (either ',' or '.' as decimal mark), fixed-point and SI-prefix output,
// and the small text helpers the windows share.

#include <string>

/// True when `text` is a decimal number: an optional '-' as first character,
/// at least one digit, at most one ',' or '.', the mark not last, nothing
/// else; a text longer than 2 that starts with '0' needs the mark second
/// ("05" and "0,5" pass, "005" fails). The empty text fails, and so does a
/// text whose value lies beyond the double range (309 digits and more).
bool IsNumberText(const std::string& text);
/// The value of a number text: a leading '-' negates, the last ',' or '.'
/// is the decimal mark, every other character counts as the digit 0; the
/// empty text gives 0. Never throws; a value beyond the double range gives
/// the largest double of its sign.
double ParseNumber(const std::string& text);
/// 1 to 17 characters: an optional leading '-' and at least one digit, nothing else.
bool IsIntegerText(const std::string& text);
/// `IsIntegerText` and a value within -247,483,648 .. 247,483,647.
bool IsSmallIntegerText(const std::string& text);
/// '1' .. '9' give 1 .. 9, every other character 0.
int DigitValue(char c);
/// The count of characters after the decimal mark of a number text, at most
/// 4; 0 for a text that is no number or has no mark.
int DecimalCount(const std::string& text);
/// A number text whose value is zero (`IsZero`) becomes "0", a positive one
/// gets a leading "+"; negative and non-number texts come back unchanged.
std::string SignedNumberText(const std::string& text);

/// Mode 0: the first '.' becomes ',' unless `AppSettings.Language` is
/// "english"; mode -1: the same by `AppSettings.OptionsLanguage`; mode 1: the
/// first '.' always becomes ','; mode 2: every ',' becomes '.'; any other
/// mode: unchanged.
std::string LocalizeDecimalMark(const std::string& text, int mode);
/// Every '.' becomes ','.
std::string PointToComma(const std::string& text);
/// Every ',' becomes '.'.
std::string CommaToPoint(const std::string& text);

/// The most significant digits a shown or written number has.
inline constexpr int kShownDigits = 15;
/// fixed(x, d): fixed-point text with `decimals` decimals, '.' as mark, no
/// leading blanks, halves of the exact binary value to even; a result whose
/// digits are all zero carries no sign ("0.0", never "-0.0"); a value that
/// is no finite number gives "?". At most `kShownDigits` significant
/// digits: fewer decimals where they would be more, and "?" for a value
/// whose integer digits alone are more.
std::string formatFixed(double value, int decimals);
/// `formatFixed` with the language's decimal mark (`LocalizeDecimalMark` mode 0).
std::string localFixed(double value, int decimals);
/// `formatFixed` with at least `decimals` decimals and more where the value's
/// magnitude needs them for `digits` significant digits (0.5 with none is
/// "0.500", 0.00467 with 3 is "0.00467"); at most 15 decimals, and a value
/// whose magnitude is below 1e-11 keeps `decimals`.
std::string formatFixedDigits(double value, int decimals, int digits = 3);
/// `formatFixedDigits` with the language's decimal mark.
std::string localFixedDigits(double value, int decimals, int digits = 3);
/// Fixed-point text with as many decimals as `digits` significant digits
/// need by the value's magnitude (digits + 3 in [1e-4, 1e-3) down to
/// digits - 6 in [1e5, 1e6); none below 1e-4, for negative values and from
/// 1e6 on; never fewer than none); '.' becomes ',' unless the language is "english".
std::string FormatSignificant(double value, int digits);
/// The value scaled into [1, 1000) with an SI prefix (k M G T P, m µ n p f a),
/// `digits` significant digits (at least 1) and '.' as mark always. Spacing
/// bit 4 puts a blank before the number, 2 between number and prefix, 1
/// after the prefix. Below -1e-11: "-" and the text of the magnitude; from
/// -1e-11 to 1e-14: "0"; from 1e18 on no prefix.
std::string FormatSiPrefix(int digits, int spacing, long double value);

/// Every '&' doubled so that a caption shows it; texts of length 0 or of
/// 255 characters and more come back unchanged.
std::string DoubleAmpersands(const std::string& text);
/// A text longer than `maxLength` characters loses its middle for "..." so
/// that `maxLength` characters remain; shorter texts come back unchanged.
std::string AbbreviateMiddle(const std::string& text, int maxLength);
/// Length in characters (code points) of a UTF-8 text.
int textLength(const std::string& text);
