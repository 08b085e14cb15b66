/*
 * Computes what one click on a stepper makes of a part value or cut frequency. The functions share
 * no state: stepperValue turns an edit's text into a number, a step rule moves it, and stepperText
 * formats the result. The part rules test the value before the step and leave it alone outside
 * their limits, so unreadable text, read as 0, stays 0 when stepped up or down.
 */
#include "crossover/part_steppers.h"

#include "core/arithmetic.h"
#include "core/number_text.h"

namespace crossover {

using platform::UpDownDirection;

// The limits hold for the value before the step, not for the result: 100 still moves up to the
// next E24 value, and from there it stays.
double stepCoil(double value, UpDownDirection direction) {
    switch (direction) {
    case UpDownDirection::Down: return value > 0.02 ? NextE24Down(value) : value;
    case UpDownDirection::Up: return value > 1e-4 && value <= 100 ? NextE24Up(value) : value;
    default: return 1.0;
    }
}

double stepCapacitor(double value, UpDownDirection direction) {
    switch (direction) {
    case UpDownDirection::Down: return value >= 0.15 ? NextE24Down(value) : value;
    case UpDownDirection::Up: return value > 1e-4 && value <= 1000 ? NextE24Up(value) : value;
    default: return 1.0;
    }
}

double stepHighPassCapacitor(double value, UpDownDirection direction) {
    switch (direction) {
    case UpDownDirection::Down: return value > 0.5 ? NextE24Down(value) : value;
    case UpDownDirection::Up: return value > 1e-4 && value < 1000 ? NextE24Up(value) : value;
    default: return 1.0;
    }
}

double stepHighPassPart(double value, UpDownDirection direction) {
    switch (direction) {
    case UpDownDirection::Down: return value > 0.05 ? NextE24Down(value) : value;
    case UpDownDirection::Up: return value > 0.001 && value < 100 ? NextE24Up(value) : value;
    default: return 1.0;
    }
}

// Ranges include their upper end going down and their lower end going up, so a decade border takes
// the step of the decade being entered: 100 goes down to 99 but up to 110.
double stepCutFrequency(double f, UpDownDirection direction) {
    switch (direction) {
    case UpDownDirection::Down:
        if (f > 10 && f <= 100) return f - 1;
        if (f > 100 && f <= 1000) return f - 10;
        if (f > 1000 && f <= 10000) return f - 100;
        if (f > 10000 && f <= 20000) return f - 1000;
        return f;
    case UpDownDirection::Up:
        if (f >= 10 && f < 100) return f + 1;
        if (f >= 100 && f < 1000) return f + 10;
        if (f >= 1000 && f < 10000) return f + 100;
        if (f >= 10000 && f < 20000) return f + 1000;
        return f;
    default: return 2000;
    }
}

double stepLowerCutFrequency(double fu, double fo, UpDownDirection direction) {
    // Written as a negated test so that NaN, too, returns the frequency unchanged.
    if (!(fu > 1e-11 && fo > 1e-11)) return fu;
    const double next = stepCutFrequency(fu, direction);
    // With fo = 100, fu steps from 98 to 99 and then stays, because 100 would reach fo.
    if (direction == UpDownDirection::Up && next >= fo) return fu;
    return next;
}

double stepUpperCutFrequency(double fu, double fo, UpDownDirection direction) {
    if (!(fu > 1e-11 && fo > 1e-11)) return fo;
    const double next = stepCutFrequency(fo, direction);
    // Only a step down can meet fu: with fu = 100, an fo of 110 would land on 100 and so stays.
    if (direction == UpDownDirection::Down && next <= fu) return fo;
    return next;
}

std::string stepperText(double value, int decimals) { return localFixed(value, decimals); }

double stepperValue(const std::string& text) { return IsNumberText(text) ? ParseNumber(text) : 0; }

}  // namespace crossover
