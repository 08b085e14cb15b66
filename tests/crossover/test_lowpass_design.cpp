// The low-pass design: the 19 characteristics, the order recognition with
// its slope texts and colours, the steppers' limits and the alignment codes.

#include <gtest/gtest.h>

#include "core/settings.h"
#include "core/shared_records.h"
#include "crossover/lowpass_design.h"
#include "crossover/part_steppers.h"

namespace {

using namespace crossover;
namespace colors = platform::colors;
using platform::UpDownDirection;

TEST(LowPassCharacteristics, EveryRowGivesItsPartsForEightOhmAndTwoKilohertz) {
    // Parts in circuit order from the source. 0 means that the part is absent at this order.
    struct Row {
        int row;
        double L1, C1, L2, C2;
    };
    // Computed apart from the program from the formulas of the list.
    const Row rows[] = {
        {0, 0.63662, 0, 0, 0},           {1, 1.27324, 4.97359, 0, 0},       {2, 0.818804, 3.19845, 0, 0},
        {3, 0.928535, 4.83342, 0, 0},    {4, 0.868181, 4.51925, 0, 0},      {5, 0.900316, 7.03372, 0, 0},
        {6, 0.6368, 9.95, 0, 0},         {7, 0.805552, 12.5868, 0, 0},      {8, 0.939205, 8.45745, 0.187904, 0},
        {9, 0.95493, 13.2629, 0.31831, 0}, {10, 0.956076, 9.27873, 0.231157, 0},
        {11, 1.20066, 15.826, 0.600332, 3.51732}, {12, 0.960532, 12.6608, 0.480266, 2.81386},
        {13, 1.01449, 10.3282, 0.414026, 2.23235}, {14, 0.956663, 9.73946, 0.390426, 2.1051},
        {15, 0.974474, 15.6887, 0.689077, 3.80679}, {16, 0.9176, 14.7812, 0.8136, 5.6875},
        {17, 1.3012, 13.9688, 0.6696, 4.8},      {18, 0.968362, 10.3888, 0.47078, 2.90955},
    };
    // A characteristic added to the list without expected values here fails at this point instead
    // of going untested.
    ASSERT_EQ(std::size(rows), std::size_t(kLowPassCharacteristicCount));
    for (const Row& r : rows) {
        SCOPED_TRACE(r.row);
        // Row 0 can be checked by hand: 8 / (2π · 2000) = 0.63662 mH.
        const LowPassParts p = lowPassPartsFor(r.row, 8, 2000);
        // The tolerance is relative, since the expected values carry about six digits. The added
        // 1e-12 keeps a margin for parts expected to be 0.
        EXPECT_NEAR(p.L1, r.L1, 1e-5 * r.L1 + 1e-12);
        EXPECT_NEAR(p.C1, r.C1, 1e-5 * r.C1 + 1e-12);
        EXPECT_NEAR(p.L2, r.L2, 1e-5 * r.L2 + 1e-12);
        EXPECT_NEAR(p.C2, r.C2, 1e-5 * r.C2 + 1e-12);
        // The order follows from the last part present: C2 makes it 4, otherwise L2 makes it 3,
        // otherwise C1 makes it 2. Row 8 has L2 = 0.187904 and no C2, hence 3.
        EXPECT_EQ(LowPassCharacteristics()[std::size_t(r.row)].order,
                  r.C2 > 0 ? 4 : r.L2 > 0 ? 3 : r.C1 > 0 ? 2 : 1);
    }
    // The names are checked at two positions, because callers address the characteristics by row
    // number alone and a shifted list would give wrong designs under right names.
    EXPECT_EQ(std::string(LowPassCharacteristics()[6].german), "2. O. Tschebychew Q=1");
    EXPECT_EQ(std::string(LowPassCharacteristics()[18].english), "4th o. phase linear");
}

// Z and Le keep their defaults, with which a plain coil is a valid first order; cases that need
// other values change them on the returned design.
LowPassDesign design(double l1, double c1, double l2, double c2, double rl1 = 0, double rl2 = 0) {
    LowPassDesign d;
    d.parts = {l1, c1, l2, c2};
    d.RL1 = rl1;
    d.RL2 = rl2;
    return d;
}

TEST(LowPassOrder, TheLastMatchingTestWins) {
    struct Case {
        const char* what;
        LowPassDesign d;
        int order;
    };
    // Z and Le are no arguments of design(), so these two cases are prepared ahead of the table.
    LowPassDesign noZ = design(1, 0, 0, 0);
    noZ.Z = 0;
    LowPassDesign negativeLe = design(1, 5, 0, 0);
    negativeLe.Le = -1;
    // Orders 1 and 2 have no second coil but still look at RL2: -0.3 passes and -0.6 does not.
    // Orders 3 and 4 already refuse -0.3. A design that misses its order does not fall back to a
    // lower one: with L2 or C2 present the result is 0, not 2.
    const Case cases[] = {
        {"coil only", design(1, 0, 0, 0), 1},
        {"coil and capacitor", design(0.9, 7.03, 0, 0), 2},
        {"L2 with C2 absent makes order 3", design(0.9, 7.03, 0.3, 0), 3},
        {"all four", design(1.2, 15.8, 0.6, 3.5), 4},
        {"RL2 -0.3 still allows order 1", design(1, 0, 0, 0, 0, -0.3), 1},
        {"RL2 -0.3 still allows order 2", design(1, 5, 0, 0, 0, -0.3), 2},
        {"RL2 -0.3 allows no order 3", design(1, 5, 0.3, 0, 0, -0.3), 0},
        {"RL2 -0.3 allows no order 4", design(1, 5, 0.3, 2, 0, -0.3), 0},
        {"RL2 -0.6 allows no order 1", design(1, 0, 0, 0, 0, -0.6), 0},
        {"negative RL1", design(1, 5, 0, 0, -1), 0},
        {"no L1", design(0, 5, 0, 0), 0},
        {"C2 without L2", design(1, 5, 0, 2), 0},
        {"no impedance", noZ, 0},
        {"negative Le", negativeLe, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(recognizeLowPassOrder(c.d), c.order) << c.what;
}

TEST(LowPassOrder, SlopeTextsInBothLanguages) {
    // The quality comes from the parts: 8 · √(7.03 µF / 0.9 mH) = 0.707.
    const LowPassDesign d = design(0.9, 7.03, 0, 0);
    EXPECT_EQ(lowPassSlopeText(d, 2, false), "12dB/Oktave, Güte = 0,707");
    EXPECT_EQ(lowPassSlopeText(d, 2, true), "12dB/octave, quality = 0.707");
    // The order is the caller's and is not recognised again from the parts: the same design gives
    // 6dB here. Orders 1 and 2 name the quality, 3 and 4 only the slope.
    EXPECT_EQ(lowPassSlopeText(d, 1, false), "6dB/Oktave, Güte = 0,707");
    EXPECT_EQ(lowPassSlopeText(d, 1, true), "6dB/octave, quality = 0.707");
    EXPECT_EQ(lowPassSlopeText(d, 3, true), "18dB/octave");
    EXPECT_EQ(lowPassSlopeText(d, 4, false), "24dB/Oktave");
    EXPECT_EQ(lowPassSlopeText(d, 0, false), "?");
}

TEST(LowPassColours, InputsAndPartsAreMarkedRedOrYellow) {
    const platform::Color R = colors::Red, Y = colors::Yellow, N = colors::Window;
    EXPECT_EQ(impedanceColour(-1), R);
    // 50 ohm still belongs to the normal range; the mark begins above it.
    EXPECT_EQ(impedanceColour(50), N);
    EXPECT_EQ(impedanceColour(51), Y);
    // Both sides of each limit: red below 10 Hz, yellow up to 100 Hz, normal from 100 to 10000 Hz,
    // yellow up to and including 20000 Hz, red above.
    const std::pair<double, platform::Color> frequencies[] = {{9.9, R},   {10, Y},    {99, Y},    {100, N},
                                                              {10000, N}, {10001, Y}, {20000, Y}, {20001, R}};
    for (auto [f, c] : frequencies) EXPECT_EQ(cutFrequencyColour(f), c) << f;
    EXPECT_EQ(leColour(-1), R);
    // Le has no yellow range: 9999 is normal and 10000 is red at once.
    EXPECT_EQ(leColour(9999), N);
    EXPECT_EQ(leColour(10000), R);

    using Colours = std::array<platform::Color, 6>;
    // The six colours stand for L1, C1, L2, C2, RL1, RL2. With order 0 a missing L1 is red, while
    // L2 and C2 at 0 are not marked.
    EXPECT_EQ(lowPassPartColours(design(0, -1, 0, 0, -1, 0), 0), (Colours{R, R, N, N, R, N}));
    // Each value lies one above its limit: 100 for the coils and resistances, 10000 for the
    // capacitors.
    EXPECT_EQ(lowPassPartColours(design(101, 10001, 101, 10001, 101, 101), 4), (Colours{Y, Y, Y, Y, Y, Y}));
    // Order 2 leaves L2 and RL2 unrated: a large RL2 is not marked.
    EXPECT_EQ(lowPassPartColours(design(1, 5, 0, 0, 0, 500), 2), (Colours{N, N, N, N, N, N}));
    EXPECT_EQ(lowPassPartColours(design(1, 5, 0, 0, 500, 0), 2), (Colours{N, N, N, N, Y, N}));
}

TEST(PartSteppers, StepWithinTheirLimits) {
    using D = UpDownDirection;
    // The rule is a function pointer, so coils, capacitors and frequency share one table.
    struct Case {
        const char* what;
        double (*rule)(double, D);
        double value;
        D direction;
        double expected;
    };
    // A limit is tested on the value before the step, not on the result: a coil goes from 100 to
    // 110, but 101 stays. Without a direction the old value is ignored and a fixed one returned,
    // 1.0 for a coil and 2000 for the frequency. Down from 101 Hz the step is 10, down from 100 Hz
    // it is 1.
    const Case cases[] = {
        {"coil down", stepCoil, 1.0, D::Down, 0.91},
        {"coil down stops at 0.02", stepCoil, 0.02, D::Down, 0.02},
        {"coil up", stepCoil, 0.9, D::Up, 0.91},
        {"coil up stops above 100", stepCoil, 101, D::Up, 101},
        {"coil up from 100", stepCoil, 100, D::Up, 110},
        {"coil without direction", stepCoil, 5, D::None, 1.0},
        {"capacitor down", stepCapacitor, 3.3, D::Down, 3.0},
        {"capacitor down stops below 0.15", stepCapacitor, 0.14, D::Down, 0.14},
        {"capacitor up stops above 1000", stepCapacitor, 1100, D::Up, 1100},
        {"capacitor up", stepCapacitor, 1000, D::Up, 1100},
        {"frequency down from 10", stepCutFrequency, 10, D::Down, 10},
        {"frequency down from 100", stepCutFrequency, 100, D::Down, 99},
        {"frequency down from 101", stepCutFrequency, 101, D::Down, 91},
        {"frequency up from 20000", stepCutFrequency, 20000, D::Up, 20000},
        {"frequency up from 19000", stepCutFrequency, 19000, D::Up, 20000},
        {"frequency up from 1000", stepCutFrequency, 1000, D::Up, 1100},
        {"frequency up from 5", stepCutFrequency, 5, D::Up, 5},
        {"frequency without direction", stepCutFrequency, 300, D::None, 2000},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.rule(c.value, c.direction), c.expected, 1e-9) << c.what;
    // Unreadable text counts as 0, and a comma is accepted as the decimal mark.
    EXPECT_EQ(stepperValue("abc"), 0);
    EXPECT_EQ(stepperValue("3,3"), 3.3);
}

TEST(LowPassAlignment, CodesReadBackAsTheirRows) {
    struct Case {
        int order, row, code;
    };
    // A code has a meaning only together with its order: code 1 stands for row 0, 5, 9 or 15. Each
    // case is checked in both directions, so a stored pair must lead back to the row it came from.
    const Case cases[] = {{1, 0, 1}, {2, 5, 1}, {2, 3, 2}, {2, 1, 3}, {3, 9, 1},  {3, 8, 2},
                          {3, 10, 4}, {4, 15, 1}, {4, 13, 2}, {4, 11, 3}, {4, 18, 4}};
    for (const Case& c : cases) {
        EXPECT_EQ(lowPassAlignmentCode(c.order, c.row), c.code) << c.order << "/" << c.row;
        EXPECT_EQ(lowPassRowForAlignment(c.order, c.code), c.row) << c.order << "/" << c.code;
    }
    // Rows without a code, such as 7 and 16, give 0. Code 0 in turn gives -1, no row, so such a
    // choice cannot be restored from its code.
    EXPECT_EQ(lowPassAlignmentCode(2, 7), 0);
    EXPECT_EQ(lowPassAlignmentCode(4, 16), 0);
    EXPECT_EQ(lowPassAlignmentCode(0, 5), 0);
    EXPECT_EQ(lowPassRowForAlignment(2, 0), -1);
    EXPECT_EQ(lowPassRowForAlignment(0, 1), -1);
    EXPECT_EQ(lowPassOrderFromParts({1, 0, 0, 0}), 1);
    EXPECT_EQ(lowPassOrderFromParts({1, 5, 0.2, 0}), 3);
    // L2 without C1 is no ladder of any order, so the result is 0 and not 3.
    EXPECT_EQ(lowPassOrderFromParts({1, 0, 0.2, 0}), 0);
}

}  // namespace
