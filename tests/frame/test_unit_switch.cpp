// A unit label's double click writes the number again in the other unit:
// the quantity stays, only its unit and its digits change.

#include <gtest/gtest.h>

#include "core/settings.h"
#include "core/shared_records.h"
#include "frame/unit_switch.h"

namespace {

TEST(UnitSwitch, TheQuantityStaysInTheOtherUnit) {
    resetSharedRecords();
    AppSettings.Language = "deutsch";
    const frame::UnitSwitch ohms{"Ohm", "kOhm", 0.001}, farads{"nF", "uF", 0.001}, seconds{"s", "min", 1.0 / 60},
        gain{"dB", "x"};
    struct Case {
        const frame::UnitSwitch* units;
        const char* text;
        bool toSecond;
        const char* expected;
    };
    const Case cases[] = {
        {&ohms, "10", false, "10000"},       // 10 kOhm are 10000 Ohm, not 10 Ohm
        {&ohms, "4700", true, "4,7"},        // no mark typed: the language's
        {&ohms, "10", true, "0,01"},
        {&ohms, "4.7", false, "4700"},
        {&ohms, "0,47", true, "0,00047"},    // the mark typed stays
        {&ohms, "1.5", true, "0.0015"},
        {&farads, "1234567", true, "1234,567"},  // every typed digit kept
        {&seconds, "90", true, "1,5"},
        {&seconds, "100", true, "1,66667"},   // six digits where the number does not end
        {&seconds, "1,66667", false, "100"},   // and back to what was typed
        {&gain, "20", true, "10"},           // 20 dB is a factor of 10
        {&gain, "14", true, "5,01187"},
        {&gain, "100", false, "40"},
        {&gain, "0,5", false, "-6,0206"},
        {&gain, "0", false, "0"},            // no gain factor: nothing to convert
        {&gain, "-2", false, "-2"},
        {&ohms, "abc", true, "abc"},         // no number: as typed
        {&ohms, "?", false, "?"},
        {&ohms, "", true, ""},
        {&ohms, "0", false, "0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(frame::convertedNumberText(c.text, *c.units, c.toSecond), c.expected) << c.text;
    AppSettings.Language = "english";
    EXPECT_EQ(frame::convertedNumberText("10", ohms, true), "0.01");
}

}  // namespace
