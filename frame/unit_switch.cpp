/*
 * Converts the number beside a unit label when the label's unit is switched. The label's caption
 * is the sole record of the current unit: switchUnit compares it with the first unit, flips it and
 * passes the direction to convertedNumberText, which returns the new text for the edit.
 */
#include "frame/unit_switch.h"

#include <algorithm>
#include <cmath>

#include "core/number_text.h"

namespace frame {

namespace {

/// The significant digits a number text holds: its digits from the first that is not 0 on.
int significantDigits(const std::string& text) {
    // Leading zeros and the decimal mark do not count: "0.050" holds two digits, "12.50" four; a
    // text without a digit from 1 to 9 counts as one.
    const std::size_t first = text.find_first_of("123456789");
    if (first == std::string::npos) return 1;
    return int(std::count_if(text.begin() + std::ptrdiff_t(first), text.end(),
                             [](char c) { return c >= '0' && c <= '9'; }));
}

}  // namespace

std::string convertedNumberText(const std::string& text, const UnitSwitch& units, bool toSecond) {
    if (!IsNumberText(text)) return text;
    const double v = ParseNumber(text);
    double converted;
    if (units.secondPerFirst > 0) {
        converted = toSecond ? v * units.secondPerFirst : v / units.secondPerFirst;
    } else if (toSecond) {
        converted = std::pow(10.0, v / 20);
    } else {
        // A factor of 10 becomes 20 dB, but zero or less has no logarithm.
        if (!(v > 0)) return text;
        converted = 20 * std::log10(v);
    }
    std::string s = formatFixedDigits(converted, 0, std::max(6, significantDigits(text)));
    // Without a decimal point the zeros carry value: stripping "100" would leave "1".
    if (s.find('.') != std::string::npos) {
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
    }
    if (s == "-0") s = "0";
    if (text.find(',') != std::string::npos) return PointToComma(s);
    if (text.find('.') != std::string::npos) return s;
    return LocalizeDecimalMark(s, 0);
}

void switchUnit(platform::Label& unit, platform::Edit* edit, const UnitSwitch& units) {
    const bool toSecond = unit.caption() == units.first;
    unit.setCaption(toSecond ? units.second : units.first);
    if (edit) edit->setText(convertedNumberText(edit->text(), units, toSecond));
}

void hintUnitSwitches(std::span<platform::Label* const> labels, bool english) {
    for (platform::Label* l : labels) {
        l->setHint(english ? "double-click: change unit" : "Doppelklick: Einheit wechseln");
        l->setShowHint(true);
    }
}

}  // namespace frame
