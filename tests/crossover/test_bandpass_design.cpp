// The band-pass design: the seven characteristics with their rounded
// constants, the order codes from the parts, the quality line, the colours
// of the inputs and parts, and the steppers of the two cut frequencies.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/number_text.h"
#include "crossover/bandpass_design.h"
#include "crossover/part_steppers.h"

namespace {

using namespace crossover;
using namespace platform;

/// Three significant digits with a point, whatever the language's mark.
std::string sig(double v) {
    // FormatSignificant may write a decimal comma, depending on the language set, so the mark is
    // turned into a point before the text is compared with the tables below.
    std::string t = FormatSignificant(v, 3);
    for (char& c : t)
        if (c == ',') c = '.';
    return t;
}

// L1 and C2 are derived from fo, C1 and L2 from fu. For item 3, L1 = 8 / (2π·5000) · √2 = 0.360 mH
// and C1 = 1 / (2π·1000·8) / √2 = 14.1 µF. Item -1, a list without a selection, gives the same
// parts as item 0.
TEST(BandPassDesign, TheCharacteristicsGiveThePartsOfTheirTable) {
    // Z 8 ohm, fu 1 kHz, fo 5 kHz; L1, C1, L2, C2, L3, C3.
    struct Row {
        int item;
        // Inductances in mH and capacitances in µF, as text of three significant digits; "0"
        // stands for a part the characteristic does not use.
        const char* parts[6];
    } rows[] = {
        {0, {"0.255", "19.9", "0", "0", "0", "0"}},
        {1, {"0.328", "15.5", "3.96", "1.28", "0", "0"}},
        {2, {"0.347", "14.6", "2.81", "1.81", "0", "0"}},
        {3, {"0.360", "14.1", "1.80", "2.81", "0", "0"}},
        {4, {"0.376", "13.5", "1.50", "3.38", "0.0752", "67.4"}},
        {5, {"0.382", "13.3", "0.955", "5.31", "0.127", "39.8"}},
        {6, {"0.382", "13.2", "1.36", "3.71", "0.0925", "54.8"}},
        {-1, {"0.255", "19.9", "0", "0", "0", "0"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.item);
        const BandPassParts p = bandPassPartsFor(r.item, 8, 1000, 5000, 0);
        const double v[6] = {p.L1, p.C1, p.L2, p.C2, p.L3, p.C3};
        for (int k = 0; k < 6; ++k) EXPECT_EQ(sig(v[k]), r.parts[k]) << "part " << k;
    }
    // The rounded constants are the table's, not the exact reciprocals.
    const BandPassParts p5 = bandPassPartsFor(5, 8, 1000, 5000, 0);
    // The rounded 1333333 gives C2 = 1333333 / 251327 = 5.305 µF. Comparing at double precision
    // catches a constant replaced by 1e6 / 0.75, which the three digits of the table above would
    // hide.
    EXPECT_DOUBLE_EQ(p5.C2, 1333333 / (2 * std::numbers::pi * 5000 * 8));
    EXPECT_DOUBLE_EQ(p5.L2, 1000 * 8 / (2 * std::numbers::pi * 1.3333 * 1000));
    EXPECT_DOUBLE_EQ(bandPassPartsFor(1, 8, 1000, 5000, 0).L2, 1555 * 8 / (std::numbers::pi * 1000));
}

// Each case breaks one rule on an otherwise valid 8 ohm, 1 kHz to 5 kHz design: equal or crossed
// cut frequencies, a negative value, or a frequency outside the range, such as 9 Hz or 20001 Hz.
TEST(BandPassDesign, InvalidInputsGiveNoParts) {
    const struct {
        double z, fu, fo, le;
    } cases[] = {{8, 1000, 1000, 0}, {8, 5000, 1000, 0}, {-1, 1000, 5000, 0}, {8, 1000, -1, 0},
                 {8, 9, 5000, 0},    {8, 1000, 20001, 0}, {8, 1000, 5000, -1}};
    for (const auto& c : cases) {
        const BandPassParts p = bandPassPartsFor(3, c.z, c.fu, c.fo, c.le);
        // One exact comparison covers the six parts; it relies on no part being negative, since
        // opposite signs could cancel in the sum.
        EXPECT_EQ(p.L1 + p.C1 + p.L2 + p.C2 + p.L3 + p.C3, 0) << c.z << " " << c.fu << " " << c.fo << " " << c.le;
    }
}

// The colours are not the validity test of the part calculation: equal cut frequencies stay
// uncoloured here although they give no parts. A crossed band reddens both edges, but when fu is
// itself out of range, as with 25000 Hz, fo keeps its own colour.
TEST(BandPassDesign, TheInputColoursMarkRangesAndACrossedBand) {
    const struct {
        double z, fu, fo, le;
        Color cz, cfu, cfo, cle;
    } cases[] = {
        {8, 1000, 5000, 0, colors::Window, colors::Window, colors::Window, colors::Window},
        {60, 1000, 5000, 0, colors::Yellow, colors::Window, colors::Window, colors::Window},
        {0, 1000, 5000, 0, colors::Red, colors::Window, colors::Window, colors::Window},
        {8, 5000, 1000, 0, colors::Window, colors::Red, colors::Red, colors::Window},
        {8, 1000, 1000, 0, colors::Window, colors::Window, colors::Window, colors::Window},
        {8, 50, 16000, 0, colors::Window, colors::Yellow, colors::Yellow, colors::Window},
        {8, 15000, 15000, 0, colors::Window, colors::Yellow, colors::Window, colors::Window},
        {8, -2, -1, 10000, colors::Window, colors::Red, colors::Red, colors::Red},
        {8, 25000, 5000, -1, colors::Window, colors::Red, colors::Window, colors::Red},
    };
    for (const auto& c : cases) {
        const BandPassInputColours got = bandPassInputColours(c.z, c.fu, c.fo, c.le);
        EXPECT_EQ(got.z, c.cz) << c.z;
        EXPECT_EQ(got.fu, c.cfu) << c.fu << " " << c.fo;
        EXPECT_EQ(got.fo, c.cfo) << c.fu << " " << c.fo;
        EXPECT_EQ(got.le, c.cle) << c.le;
    }
    // The same 10000 is red among the input colours above, so the two functions have different
    // limits and cannot replace each other.
    EXPECT_EQ(bandPassLeColour(10000), colors::Yellow) << "the order recognition's own colour";
    EXPECT_EQ(bandPassLeColour(-0.5), colors::Red);
}

// Fills in the parts at full precision; Z, Le and the coil resistances keep the defaults of
// BandPassDesign, so a test changes just the one value it is about.
BandPassDesign designOf(int item) {
    BandPassDesign d;
    d.parts = bandPassPartsFor(item, 8, 1000, 5000, 0);
    return d;
}

// The code counts the complete L and C pairs: one gives 2, three give 6, and two give 41, 42 or 43
// depending on the circuit chosen. Incomplete pairs, a gap between stages, a negative resistance
// or a missing impedance give 0, the code for no network.
TEST(BandPassDesign, TheOrderCodeFollowsThePartsAndTheCircuit) {
    EXPECT_EQ(recognizeBandPassOrder(designOf(0), BandPassCircuit::HighThenLow), 2);
    EXPECT_EQ(recognizeBandPassOrder(designOf(3), BandPassCircuit::SuctionRejection), 41);
    EXPECT_EQ(recognizeBandPassOrder(designOf(3), BandPassCircuit::LowThenHigh), 42);
    EXPECT_EQ(recognizeBandPassOrder(designOf(3), BandPassCircuit::HighThenLow), 43);
    EXPECT_EQ(recognizeBandPassOrder(designOf(5), BandPassCircuit::LowThenHigh), 6);
    BandPassDesign d = designOf(3);
    // C2 stays in place, so the second stage is half there and the design is not taken for a 2nd
    // order one.
    d.parts.L2 = 0;
    EXPECT_EQ(recognizeBandPassOrder(d, BandPassCircuit::SuctionRejection), 0) << "a single part of a pair";
    d = designOf(0);
    d.parts.L3 = 0.1;
    EXPECT_EQ(recognizeBandPassOrder(d, BandPassCircuit::SuctionRejection), 0) << "a third stage without the second";
    d = designOf(5);
    d.L3R = -1;
    EXPECT_EQ(recognizeBandPassOrder(d, BandPassCircuit::SuctionRejection), 0);
    d = designOf(0);
    d.Z = 0;
    EXPECT_EQ(recognizeBandPassOrder(d, BandPassCircuit::SuctionRejection), 0);
}

TEST(BandPassDesign, TheQualityLineOfEachOrder) {
    BandPassDesign d;
    d.parts = {0.255, 19.9};
    EXPECT_EQ(bandPassQualityText(d, 2, false, false), "2x Q= 0,707; Gesamt-Schwingkreis-Güte 0,447");
    EXPECT_EQ(bandPassQualityText(d, 2, false, true), "2x Q= 0.707; Q total res. circuit 0.447");
    EXPECT_EQ(bandPassQualityText(d, 2, true, true), "-");
    d.parts = {0.36, 14.1, 1.8, 2.81};
    EXPECT_EQ(bandPassQualityText(d, 42, true, false), "Tiefpass-Q= 0,707; Hochpass-Q= 0,708");
    EXPECT_EQ(bandPassQualityText(d, 41, false, true), "low pass Q= 0.707; high pass Q= 0.708");
    EXPECT_EQ(bandPassQualityText(d, 6, false, true), "-");
    EXPECT_EQ(bandPassQualityText(d, 0, false, true), " ? ");
}

TEST(BandPassDesign, ThePartColoursOfTheOrder) {
    BandPassPartColours current;
    // Lime is in none of the expected results for a checked part, so finding it in a result shows
    // that the colour passed in was kept.
    current.fill(colors::Lime);
    BandPassDesign d = designOf(3);
    d.parts.C2 = 12000;
    d.L2R = 101;
    // The result is indexed in the order of the inputs, not of BandPassParts: 0 is C1, 2 is L1R, 3
    // is C2, 5 is L2R and 7 is L3.
    BandPassPartColours c = bandPassPartColours(d, 41, current);
    EXPECT_EQ(c[0], colors::Window);
    EXPECT_EQ(c[3], colors::Yellow) << "C2 above 10000 µF";
    EXPECT_EQ(c[5], colors::Yellow) << "L2R above 100 ohm";
    EXPECT_EQ(c[6], colors::Lime) << "the third stage keeps its colour for a 4th order";
    c = bandPassPartColours(d, 2, current);
    EXPECT_EQ(c[3], colors::Lime);
    d.parts.C1 = 0;
    d.parts.L3 = -1;
    d.L1R = 120;
    // With order 0 the missing C1 is marked red, which shows the user why no network was
    // recognized.
    c = bandPassPartColours(d, 0, current);
    EXPECT_EQ(c[0], colors::Red);
    EXPECT_EQ(c[2], colors::Yellow);
    EXPECT_EQ(c[7], colors::Red) << "a negative part is red whatever the order";
    d = designOf(5);
    d.parts.L3 = 150;
    EXPECT_EQ(bandPassPartColours(d, 6, current)[7], colors::Yellow);
}

// The step depends on the direction at a decade: 1000 goes up by 100 to 1100 but down by 10 to
// 990. A step that would make the two frequencies equal is refused and returns the old value, as
// 4900 + 100 = 5000 does.
TEST(BandPassDesign, TheCutFrequencyStepsKeepTheBandOpen) {
    using D = UpDownDirection;
    EXPECT_EQ(stepLowerCutFrequency(1000, 5000, D::Up), 1100);
    EXPECT_EQ(stepLowerCutFrequency(4900, 5000, D::Up), 4900) << "would reach fo";
    EXPECT_EQ(stepLowerCutFrequency(4800, 5000, D::Up), 4900);
    EXPECT_EQ(stepLowerCutFrequency(1000, 5000, D::Down), 990);
    EXPECT_EQ(stepLowerCutFrequency(1000, 5000, D::None), 2000);
    EXPECT_EQ(stepUpperCutFrequency(1000, 1100, D::Down), 1100) << "would reach fu";
    EXPECT_EQ(stepUpperCutFrequency(1000, 1200, D::Down), 1100);
    EXPECT_EQ(stepUpperCutFrequency(1000, 5000, D::Up), 5100);
    EXPECT_EQ(stepUpperCutFrequency(0, 5000, D::Up), 5000) << "only when both are set";
}

// The leading blank lets the text be appended straight to a word, and code 0 gives an empty text
// so that nothing is appended. The flag selects English.
TEST(BandPassDesign, TheOrderTexts) {
    EXPECT_EQ(bandPassOrderText(41, true), " 4th order (SC)");
    EXPECT_EQ(bandPassOrderText(42, true), " 4th order (LPHP)");
    EXPECT_EQ(bandPassOrderText(43, false), " 4. Ordnung (HPTP)");
    EXPECT_EQ(bandPassOrderText(6, false), " 6. Ordnung");
    EXPECT_EQ(bandPassOrderText(0, false), "");
}

}  // namespace
