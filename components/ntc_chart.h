#pragma once
// The thermistor chart: the resistance (ohm) or the divider voltage (mV)
// over Tmin..Tmax on a linear or an exponentially spaced value axis with
// rounded limits, a temperature grid every 20 °C; drawn whole from the
// tables each time.

#include "components/ntc_calc.h"
#include "platform/canvas.h"

namespace ntc {

enum class Quantity { Resistance = 1, Voltage = 2, Adc = 3 };

struct ChartInput {
    int width = 0, height = 0;   ///< the paint box, px
    const Tables* tables = nullptr;
    bool valid = false;          ///< the model holds; else the reason is drawn
    int tmin = -40, tmax = 125;
    Quantity quantity = Quantity::Resistance;
    bool logScale = false;
    bool english = false;
};

/// The value axis: the rounded limits in the plotted unit (ohm or mV).
struct ValueAxis {
    double upper = 0;
    double lower = 0;    ///< the exponential axis only
    bool exponential = false;
};
ValueAxis valueAxis(const ChartInput& in);

void DrawNtcChart(platform::Canvas& canvas, const ChartInput& in);

}  // namespace ntc
