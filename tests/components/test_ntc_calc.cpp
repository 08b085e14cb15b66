// The NTC numbers against worked examples: the three working points, the
// table rows, the limits of the model, and the chart's axis limits.

#include <gtest/gtest.h>

#include <cmath>

#include "components/ntc_calc.h"
#include "components/ntc_chart.h"

namespace {

using ntc::Source;

// Builds the shared divider: B 3500, R25 and R2 10 kOhm, U 5 V, NTC on top. t and ux already hold
// usable values for the temperature and voltage sources, but r is -1, so a case that starts from
// the resistance has to set r itself.
ntc::Input defaults(Source source) {
    return {.source = source, .r = -1, .t = 60, .ux = 2, .b = 3500, .r25 = 10, .r2 = 10, .u = 5, .ntcBelow = false};
}

struct PointCase {
    const char* what;
    ntc::Input in;
    double r, t, ux;
};

TEST(NtcWorkingPoint, FollowsFromEachSource) {
    auto below = [](ntc::Input in) {
        in.ntcBelow = true;
        return in;
    };
    // Overwrites all three quantities; the cases pass -1 for the ones that are not the source, so
    // a result copied from an input instead of computed would miss its expected value.
    auto with = [](ntc::Input in, double r, double t, double ux) {
        in.r = r;
        in.t = t;
        in.ux = ux;
        return in;
    };
    // The first row by hand: R = 10 · exp(3500 · (1/333.15 - 1/298.15)) = 2.913 kOhm, and Ux
    // across R2 is 5 · 10 / 12.913 = 3.872 V. At 25 °C both halves are 10 kOhm, so either position
    // gives 2.5 V; the 2 V rows are the ones that tell the positions apart.
    const PointCase cases[] = {
        {"defaults: 60 °C", defaults(Source::Temperature), 2.9130, 60, 3.8720},
        {"25 °C on top", with(defaults(Source::Temperature), -1, 25, -1), 10, 25, 2.5},
        {"25 °C below", below(with(defaults(Source::Temperature), -1, 25, -1)), 10, 25, 2.5},
        {"10 kOhm", with(defaults(Source::Resistance), 10, -1, -1), 10, 25, 2.5},
        {"2 V, NTC on top", defaults(Source::Voltage), 15, 15.05, 2},
        {"2 V, NTC below", below(defaults(Source::Voltage)), 6.6667, 35.67, 2},
        {"-60 °C resistance, still computed", with(defaults(Source::Resistance), 1079.107, -1, -1), 1079.107, -60,
         5 * 10 / 1089.107},
        {"B 0.5 from a resistance", [&] { auto in = with(defaults(Source::Resistance), 10, -1, -1); in.b = 0.5; return in; }(),
         10, 25, 2.5},
    };
    for (const PointCase& c : cases) {
        SCOPED_TRACE(c.what);
        const ntc::WorkingPoint p = ntc::workingPoint(c.in);
        ASSERT_TRUE(p.valid);
        EXPECT_NEAR(p.r, c.r, 1e-3);
        EXPECT_NEAR(p.t, c.t, 5e-3);
        EXPECT_NEAR(p.ux, c.ux, 1e-3);
    }
}

// An invalid point comes in two kinds: outsideModel stays false when an input is refused, and is
// true when the inputs pass but the formula yields no usable figure.
TEST(NtcWorkingPoint, IsInvalidOutsideItsInputsAndOutsideTheModel) {
    ntc::Input supply = defaults(Source::Voltage);
    // With the NTC on top this needs R = 10 · (5/5 - 1) = 0, and zero has no logarithm.
    supply.ux = 5;
    ntc::Input lowB = defaults(Source::Temperature);
    lowB.b = 0.5;
    ntc::Input tooSmall = defaults(Source::Resistance);
    tooSmall.r = 1e-5;   // ln(R/R25)/B + 1/298.15 below zero: no temperature
    ntc::Input overflow = defaults(Source::Temperature);
    // At -60 °C the exponent is 1e6 · 0.0013375, about 1337, while exp of a double overflows above
    // about 709.
    overflow.b = 1e6;
    overflow.t = -60;
    const struct { const char* what; ntc::Input in; bool outside; } cases[] = {
        {"Ux equal to U", supply, false},
        {"B 0.5 from a temperature", lowB, false},
        {"no temperature above absolute zero", tooSmall, true},
        {"R(T) overflows", overflow, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ntc::WorkingPoint p = ntc::workingPoint(c.in);
        EXPECT_FALSE(p.valid);
        EXPECT_EQ(p.outsideModel, c.outside);
    }
}

TEST(NtcTables, HoldTheDividerRowsAndRefuseInfinities) {
    const ntc::Tables t = ntc::fillTables(10, 3500, 10, 5, false, ntc::adcFullScale(12));
    EXPECT_EQ(ntc::adcFullScale(12), 4095);
    const int at60 = ntc::Tables::index(60), at25 = ntc::Tables::index(25);
    EXPECT_NEAR(t.rt[at60], 2.913, 5e-4);
    EXPECT_NEAR(t.ut[at60], 3.872, 5e-4);
    // 10 / 12.913 · 4095 = 3171.15. The 25 °C row below gives 2047.5 and expects 2047, so counts
    // are cut off, not rounded.
    EXPECT_EQ(t.at[at60], 3171);
    EXPECT_NEAR(t.pt[at60], 0.44, 5e-3);
    EXPECT_NEAR(t.pr[at60], 1.50, 5e-3);
    EXPECT_EQ(t.at[at25], 2047);
    EXPECT_TRUE(t.finite);
    const ntc::Tables below = ntc::fillTables(10, 3500, 10, 5, true, 4095);
    EXPECT_NEAR(below.ut[at60], 5 - 3.872, 5e-4);
    EXPECT_FALSE(ntc::fillTables(10, 1e6, 10, 5, false, 4095).finite) << "resistances overflow and underflow";
    EXPECT_FALSE(ntc::fillTables(10, 3500, 0, 5, false, 4095).withDivider);
}

TEST(NtcChartLimits, RoundToTheNextLeadingDigit) {
    const struct { double x, upper, lower; } cases[] = {
        {2.638e5, 3e5, 1e5}, {524.2, 600, 400}, {48.17, 50, 30}, {1.5, 2, 0}, {0.042, 0.05, 0.03},
        {0, 0, 0},           {-3, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        // The tolerance scales with the upper limit for both checks, because a lower limit can be
        // 0, as for 1.5, and would leave no room for rounding.
        EXPECT_NEAR(ntc::NiceUpperLimit(c.x), c.upper, 1e-9 * c.upper);
        EXPECT_NEAR(ntc::NiceLowerLimit(c.x), c.lower, 1e-9 * c.upper);
    }
    const struct { double x; int digit, exponent; } splits[] = {{3e5, 3, 5}, {5000, 5, 3}, {0.05, 5, -2}, {0, 0, 0}};
    for (const auto& s : splits) {
        const ntc::MantissaExponent me = ntc::SplitMantissaExponent(s.x);
        EXPECT_EQ(me.digit, s.digit) << s.x;
        EXPECT_EQ(me.exponent, s.exponent) << s.x;
    }
}

TEST(NtcChartLimits, DefaultsGive300kOhmAnd400OhmOnTheExponentialAxis) {
    const ntc::Tables t = ntc::fillTables(10, 3500, 10, 5, false, 4095);
    ntc::ChartInput in{.width = 600, .height = 400, .tables = &t, .valid = true};
    // The tables hold kOhm but the axis counts in ohms: 263.8 kOhm at -40 °C becomes 2.638e5 and
    // rounds up to 3e5. At 125 °C the 524.2 Ohm give the lower limit 400 of the logarithmic axis.
    EXPECT_DOUBLE_EQ(ntc::valueAxis(in).upper, 300000);
    in.logScale = true;
    const ntc::ValueAxis log = ntc::valueAxis(in);
    EXPECT_TRUE(log.exponential);
    EXPECT_DOUBLE_EQ(log.lower, 400);
    in.quantity = ntc::Quantity::Voltage;
    in.logScale = false;
    EXPECT_DOUBLE_EQ(ntc::valueAxis(in).upper, 5000) << "5 V in millivolts";
}

}  // namespace
