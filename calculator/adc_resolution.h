#pragma once
// The calculator's ADC tab as plain routines: the largest code and the
// signal-to-noise ratio of a resolution in bits, and an input voltage
// converted to the converter's code or a code back to its voltage.

#include <string>

#include "frame/range_rules.h"

namespace calc {

/// The resolutions `CalcAdcSnr` takes, bits.
extern const frame::RangeRule kAdcBitsRule;

/// `adcedit4` (the largest code 2^bits - 1, or "?" outside 1 .. 32 bits) and
/// `Label101` (bits * 6.0206 dB, or a single blank).
struct AdcSnr {
    std::string maxCode;
    std::string snrText;
};
AdcSnr CalcAdcSnr(const std::string& bits, bool english);

/// The tab's input texts, millivolts for the voltages.
struct AdcInputs {
    std::string upperMv;     ///< `adcedit3`
    std::string lowerMv;     ///< `adcedit7`
    std::string maxCode;     ///< `adcedit4`
    std::string minCode;     ///< `adcedit8`
    std::string voltageMv;   ///< `adcedit5`
    std::string code;        ///< `adcedit6`
    bool voltageGiven = true;   ///< `ADCRadioButton1`: the voltage is given, the code computed
};

/// The computed edit's text (the code in voltage mode, the voltage in mV in
/// code mode; "?" when invalid), the gauge in per cent, `Label100` and `Label99`
/// (with "?" for the number when invalid).
struct AdcValue {
    std::string computed;
    int gaugePercent = 0;
    std::string hexText;
    std::string lsbText;
};
/// Voltage mode: code = trunc(U / span * (max + 1)), at most max; code mode:
/// U = code / max * span. The lower reference enters only the span.
AdcValue CalcAdcValue(const AdcInputs& in);

/// "= " and the code as upper-case hexadecimal of at least 8 digits with a
/// blank after the fourth, then " h": 25559 gives "= 0000 63D7 h".
std::string AdcHexText(unsigned long long code);

}  // namespace calc
