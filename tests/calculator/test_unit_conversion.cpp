// The converters of the length, area, volume, mass and temperature groups
// against worked examples; the texts are the German ones (decimal comma).

#include <gtest/gtest.h>

#include "calculator/unit_conversion.h"
#include "core/shared_records.h"

namespace {

using namespace calc;

// Checks the unit converters, whose common shape is one typed value in, one label per unit row
// out, with question marks in the rows when the input can't be used. The inch fraction helpers are
// tested first because the length converter builds its last row from them. The later groups are
// aliases of this one fixture, so they share the German setting and still report under their own
// names. The temperature colours are compared with the conversion itself, so that a red field and
// a failed conversion stay the same set of values.
class German : public ::testing::Test {
protected:
    void SetUp() override { AppSettings.Language = "deutsch"; }
    void TearDown() override { AppSettings.Language = "deutsch"; }
};

// The expected n/d covers the part after the whole inches, and inexact says whether the fraction
// misses x.
struct FractionCase {
    int maxDen;
    double x;
    int n, d;
    bool inexact;
};

TEST(NearestFraction, FindsTheNearestFractionWithoutRoundingUpToTheNextInch) {
    const FractionCase cases[] = {
        {12, 0.01, 1, 12, true},          // a small part finds 1/12, not 11/12
        {144, 0.001, 1, 144, true},
        {12, 2.75, 3, 4, false},
        {12, 3.0, 1, 1, false},            // a whole number
        {12, 2.97, 11, 12, true},          // nearer to 3, but never rounded up
        {12, 3.93700787, 11, 12, true},    // 10 cm
        {144, 1000 / 254.0, 119, 127, false},
        {12, 2.5, 1, 2, false},            // the smallest denominator of equal ones
        {2, 0.3, 1, 2, true},
        {1, 0.25, 1, 4, false},            // outside 2..144 counts 12
        {145, 1.0 / 3, 1, 3, false},
        {12, 4.99999999999999, 1, 1, false},   // within the zero of the next inch
    };
    // A whole number has no part left and comes back as 1/1, so a caller must not add it to the
    // inches. For 2.97 the next inch is 0.03 away and 11/12 is 0.053 away, yet 11/12 wins, because
    // rounding up would also have to change the whole number. 1000/254 leaves exactly 119/127,
    // which the limit of 144 can reach and 12 cannot.
    for (const FractionCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.maxDen << " " << c.x);
        const Fraction f = NearestFraction(c.maxDen, c.x);
        EXPECT_EQ(f.numerator, c.n);
        EXPECT_EQ(f.denominator, c.d);
        EXPECT_EQ(f.inexact, c.inexact);
    }
}

TEST(InchFraction, ShowsWholeInchesWithTheFractionOrTheWholeNumberForm) {
    EXPECT_EQ(InchFractionText(2.75, 12), "=2\" +3/4\"");
    EXPECT_EQ(InchFractionText(3, 12), "=3\"");
    // The mark ca. comes from the inexact flag; 2.75 has none because 3/4 is exact.
    EXPECT_EQ(InchFractionText(2.97, 12), "=2\" + ca.11/12\"");
    // below half of the smallest fraction (1/24 with twelfths, 1/128 with 64ths): no fraction
    EXPECT_EQ(InchFractionText(0.01, 12), "=0\"");
    EXPECT_EQ(InchFractionText(1e-6 / 2.54, 12), "=0\"");
    // 0.04 lies below 1/24 = 0.0417 and is dropped, while 0.045 lies above it and becomes 1/12.
    EXPECT_EQ(InchFractionText(5.04, 12), "=5\"");
    EXPECT_EQ(InchFractionText(5.045, 12), "=5\" + ca.1/12\"");
    // The same 0.01 that vanished with twelfths shows here, because the threshold shrinks with the
    // denominator.
    EXPECT_EQ(InchFractionText(0.01, 64), "=0\" + ca.1/64\"");
    EXPECT_EQ(InchFractionText(0.007, 64), "=0\"");
}

TEST(FractionText, NeedsOneSlashBetweenTwoNumbers) {
    const struct {
        const char* text;
        bool valid;
        double value;
    } cases[] = {{"3/4", true, 0.75}, {"1,5/2", true, 0.75}, {"3/0", true, 0}, {"0", false, 0}, {"/4", false, 0},
                 {"3/", false, 0},    {"1/2/3", false, 0},   {"a/4", false, 0}, {"34", false, 0}};
    // The text 3/0 has the right form and counts as 0 instead of dividing. A plain 0 or 34 has no
    // slash and is rejected, even though it is a number.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IsFractionText(c.text), c.valid);
        // ParseFraction is compared just for texts that pass the check; its value for the others
        // is left open.
        if (c.valid) {
            EXPECT_DOUBLE_EQ(ParseFraction(c.text), c.value);
        }
    }
}

using LengthTest = German;

// Each result stands on its own unit's row (mil, mm, cm, m, inch, foot, fraction);
// the chosen unit's row repeats the input.
TEST_F(LengthTest, EveryResultOnItsOwnUnitsRow) {
    // 10 cm = 100 mm = 0.1 m = 10 / 2.54 = 3.937 in = 3937 mil = 0.328 ft.
    const std::array<std::string, 7> tenCm{"=3937 mil", "=100,0 mm", "=10,00 cm", "=0,100 m", "=3,94 in.",
                                           "=0,328 ft", "=3\" + ca.11/12\""};
    // The second text belongs to the foot-inch and inch-fraction inputs. Here it is 0, which is no
    // valid fraction, and the centimetre input converts all the same.
    EXPECT_EQ(ConvertLength(LengthUnit::Cm, "10", "0", 12).labels, tenCm);
    // With denominators up to 144 the exact 119/127 is found, so the ca. of the row above
    // disappears.
    EXPECT_EQ(ConvertLength(LengthUnit::Cm, "10", "0", 144).labels[kInchFraction], "=3\" +119/127\"");
    // 12 in = 304.8 mm = 1 ft.
    const std::array<std::string, 7> twelveIn{"=12000 mil", "=304,8 mm", "=30,48 cm", "=0,305 m", "=12,00 in",
                                              "=1,000 ft (1ft 0in)", "=12\""};
    // The inch unit is written without a full stop when inches are the input, and with one when
    // centimetres are, so the unit texts depend on the chosen unit.
    EXPECT_EQ(ConvertLength(LengthUnit::Inch, "12", "0", 12).labels, twelveIn);
}

TEST_F(LengthTest, FeetAndInchesRoundElevenAndAHalfInchesToTheNextFoot) {
    // 23.9 in is 1 ft 11.9 in. The inches round to 12, which must carry into the feet, or the text
    // would read 1ft 12in.
    EXPECT_EQ(ConvertLength(LengthUnit::Inch, "23.9", "0", 12).labels[kFeetInches], "=1,992 ft (2ft 0in)");
    EXPECT_EQ(ConvertLength(LengthUnit::Inch, "17", "0", 12).labels[kFeetInches], "=1,417 ft (1ft 5in)");
}

TEST_F(LengthTest, TheSecondInputsOfFootInchAndInchPlusFraction) {
    // The inches beside the feet must be at least 0 and below 12, since 12 would already be
    // another foot.
    for (const char* bad : {"12", "-1", "x"}) {
        const LengthTexts t = ConvertLength(LengthUnit::FootInch, "5", bad, 12);
        // Each row keeps its "=" and unit with the "?".
        for (const std::string& label : t.labels) {
            // Searching backwards from position 0 can match at the very start alone, so this is a
            // test for the prefix.
            EXPECT_EQ(label.rfind("=?", 0), 0u) << bad << ": " << label;
            // A digit would mean that one row still shows a number computed from the bad input.
            EXPECT_EQ(label.find_first_of("0123456789"), std::string::npos) << bad << ": " << label;
        }
    }
    // 5 ft 11.99 in = 71.99 in = 5.999 ft, shown on the foot row.
    const LengthTexts ok = ConvertLength(LengthUnit::FootInch, "5", "11.99", 12);
    // 5 * 12 + 11.99 = 71.99 in. Divided by 12 this is 5,999 ft, and the rounded inches carry to
    // 6ft 0in.
    EXPECT_EQ(ok.labels[4], "=71,99 in");
    EXPECT_EQ(ok.labels[kFeetInches], "=5,999 ft (6ft 0in)");

    // 3 1/2 in = 3500 mil = 88.9 mm = 0.292 ft; the fraction row repeats the input.
    const LengthTexts half = ConvertLength(LengthUnit::InchFraction, "3", "1/2", 12);
    EXPECT_EQ(half.labels[0], "=3500 mil");
    EXPECT_EQ(half.labels[1], "=88,9 mm");
    EXPECT_EQ(half.labels[4], "=3,50 in");
    EXPECT_EQ(half.labels[kFeetInches], "=0,292 ft");
    EXPECT_EQ(half.labels[kInchFraction], "=3\" +1/2\"");
    // 3/0 adds nothing, so 3 inches remain; the plain 0 is no fraction and spoils the whole input.
    EXPECT_EQ(ConvertLength(LengthUnit::InchFraction, "3", "3/0", 12).labels[0], "=3000 mil");
    EXPECT_EQ(ConvertLength(LengthUnit::InchFraction, "3", "0", 12).labels[0], "=? mil");
}

TEST_F(LengthTest, ZeroIsALengthAndANegativeOneIsNot) {
    // Zero is accepted for lengths, unlike the areas and volumes below, which answer it with
    // question marks.
    const LengthTexts zero = ConvertLength(LengthUnit::Mm, "0", "0", 12);
    EXPECT_EQ(zero.labels[0], "=0 mil");
    EXPECT_EQ(zero.labels[kInchFraction], "=0\"");
    EXPECT_EQ(ConvertLength(LengthUnit::Mm, "-1", "0", 12).labels[0], "=? mil");
    EXPECT_EQ(ConvertLength(LengthUnit::Mm, "-1", "0", 12).labels[kFeetInches], "=? ft");
}

using AreaVolumeTest = German;

// Rows in the order of the radio buttons; the chosen unit's row repeats the input.
TEST_F(AreaVolumeTest, AreasOnTheirOwnRows) {
    // 50 cm² = 5000 mm² = 0.005 m² = 5000 / 645.16 = 7.75 sq.in = 0.054 sq.ft.
    EXPECT_EQ(ConvertArea(AreaUnit::Cm2, "50"), (std::array<std::string, 5>{"=5000,0 mm²", "=50,00 cm²", "=0,005 m²",
                                                                           "=7,75 sq.in.", "=0,054 sq.ft"}));
    // 1 sq.in is 0.000645 m², which rounds up to the last of the three decimals.
    EXPECT_EQ(ConvertArea(AreaUnit::SqIn, "1")[2], "=0,001 m²");
    // 1 sq.ft = 144 sq.in = 144 * 645.16 = 92903 mm².
    EXPECT_EQ(ConvertArea(AreaUnit::SqFt, "1"), (std::array<std::string, 5>{"=92903 mm²", "=929,0 cm²", "=0,093 m²",
                                                                          "=144,0 sq.in", "=1,000 sq.ft"}));
    // An area of zero counts as unusable, and the square inch row falls back to its spelling with
    // the full stop.
    EXPECT_EQ(ConvertArea(AreaUnit::Mm2, "0"),
              (std::array<std::string, 5>{"=? mm²", "=? cm²", "=? m²", "=? sq.in.", "=? sq.ft"}));
}

TEST_F(AreaVolumeTest, OneUsGallonByTheDefinedUnitsEachOnItsRow) {
    // 1 gallon = 231 cu.in = 231 * 16387.064 mm³ = 8 liquid pints = 32 gills.
    const std::array<std::string, 13> expected{
        "=3785412 mm³",      "=3785,4 cm³ (=ml)",  "=3,785 l (=dm³)",   "=0,004 m³",
        "=231,00 cu.in",     "=0,134 cu.ft",       "=6,87 US dry pint", "=8,000 US li. pint",
        "=1,000 US gallon",  "=3,44 US dry quart", "=0,43 US peck",     "=32,000 US li. gill",
        "=4,000 US li. quart"};
    // The dry and liquid measures have different sizes: 231 cu.in are 8 liquid pints of 28.875 but
    // 6.87 dry pints of 33.60. Mixing up the two factors would show in these rows.
    EXPECT_EQ(ConvertVolume(VolumeUnit::Gallon, "1"), expected);
}

TEST_F(AreaVolumeTest, VolumesKeepTheirUnitTextsPerInput) {
    const auto litres = ConvertVolume(VolumeUnit::L, "10");
    EXPECT_EQ(litres[0], "=10000000 mm³");
    EXPECT_EQ(litres[2], "=10,000 l (=dm³)");
    EXPECT_EQ(litres[4], "=610,24 cu.in.");
    EXPECT_EQ(litres[11], "=84,535 US li. gill");
    // The cubic metre input writes the litre unit without the equals sign that the litre input
    // uses, so the two texts can't be merged.
    EXPECT_EQ(ConvertVolume(VolumeUnit::M3, "1")[2], "=1000,000 l (dm³)");
    const auto dryPint = ConvertVolume(VolumeUnit::DryPint, "1");
    EXPECT_EQ(dryPint[4], "=33,60 cu.in");
    EXPECT_EQ(dryPint[5], "=0,019 cu.ft.");
    EXPECT_EQ(dryPint[9], "=0,50 US dry quart");
    const auto liquidPint = ConvertVolume(VolumeUnit::LiquidPint, "2");
    // 2 liquid pints are 2 * 28.875 = 57.75 cu.in, which is one quart and a quarter of a gallon.
    EXPECT_EQ(liquidPint[4], "=57,75 cu.in");
    EXPECT_EQ(liquidPint[12], "=1,000 US li. quart");
    EXPECT_EQ(liquidPint[8], "=0,250 US gallon");
    // Zero volume is refused like zero area; each row keeps its unit beside the question mark.
    EXPECT_EQ(ConvertVolume(VolumeUnit::L, "0")[0], "=? mm³");
    EXPECT_EQ(ConvertVolume(VolumeUnit::L, "0")[2], "=? l (=dm³)");
}

using MassTemperatureTest = German;

// Rows g, kg, oz, lb, N, daN, kN, grain, dram, stone; the chosen unit's row repeats the input.
TEST_F(MassTemperatureTest, TwoKilogramsAtStandardGravityEachOnItsRow) {
    // 2000 g / 28.35 = 70.55 oz; / 453.6 = 4.409 lb; 2 kg * 9.81 = 19.62 N;
    // / 0.06479895 = 30865 gr; / 1.77185 = 1128.76 dr; / 6350.3 = 0.315 stone.
    const std::array<std::string, 10> expected{"=2000,0 g", "=2,000 kg",  "=70,55 oz av.", "=4,409 lb av.",
                                               "=19,6 N",   "=1,96 daN",  "=0,020 kN",     "=30865 gr",
                                               "=1128,76 dr", "=0,315 Stone"};
    // The third argument is the gravity as typed text; the force rows multiply by it, 2 * 9.81 =
    // 19.62 N, and the mass rows do not.
    EXPECT_EQ(ConvertMass(MassUnit::Kg, "2", "9.81"), expected);
    // From a force the gravity divides: 9.81 N / 9.81 = 1 kg. One number is typed with a comma and
    // the other with a point, and both are read.
    EXPECT_EQ(ConvertMass(MassUnit::N, "9,81", "9.81")[1], "=1,000 kg");
    // The chosen row shows 9,81 N with two decimals, where the kilogram input gave one.
    EXPECT_EQ(ConvertMass(MassUnit::N, "9,81", "9.81")[4], "=9,81 N");
    EXPECT_EQ(ConvertMass(MassUnit::Lb, "1", "9.81")[2], "=16,000 oz av.");
    // Between force units the gravity cancels out, so 1 kN is 1000 N.
    EXPECT_EQ(ConvertMass(MassUnit::KN, "1", "9.81")[4], "=1000,00 N");
    EXPECT_EQ(ConvertMass(MassUnit::KN, "1", "9.81")[5], "=100,00 daN");
    for (const char* g : {"0", "x"}) {
        // Even the gram row, which needs no gravity, loses its value: a bad gravity invalidates
        // the whole conversion.
        EXPECT_EQ(ConvertMass(MassUnit::G, "2", g)[0], "=? g") << g;
        EXPECT_EQ(ConvertMass(MassUnit::G, "2", g)[4], "=? N") << g;
    }
}

// Rows °C, K, °F, °Ré, °Ra, °D, then Newton and Rømer.
TEST_F(MassTemperatureTest, TemperaturesEachOnItsScalesRow) {
    // 100 °C = 373.15 K = 212 °F = 80 °Ré = 671.67 °Ra = 0 °D = 33 °N = 60 °Rø.
    EXPECT_EQ(ConvertTemperature(TemperatureScale::Celsius, "100"),
              (std::array<std::string, 8>{"= 100,0 °C", "= 373,1 K", "= 212,0 °F", "= 80,0 °Ré", "= 671,7 °Ra",
                                          "= 0,0 °D", "= 33,0 °N", "= 60,0 °Rø"}));
    // 0 °D is boiling water: 100 - 0 * 2/3 = 100 °C; 150 °D = 100 - 100 = 0 °C.
    EXPECT_EQ(ConvertTemperature(TemperatureScale::Delisle, "0"), ConvertTemperature(TemperatureScale::Celsius, "100"));
    // The Delisle scale runs backwards, so a larger number is colder; a sign error would pass the
    // boiling point at 0 and fail here.
    EXPECT_EQ(ConvertTemperature(TemperatureScale::Delisle, "150")[0], "= 0,0 °C");
    // 350 K = 76.85 °C = 170.33 °F: the Kelvin row keeps the Kelvin.
    const auto kelvin = ConvertTemperature(TemperatureScale::Kelvin, "350");
    EXPECT_EQ(kelvin[1], "= 350,0 K");
    EXPECT_EQ(kelvin[2], "= 170,3 °F");
}

TEST(TemperatureBands, YellowBeyondTheUsualAndRedBelowAbsoluteZero) {
    using platform::colors::Red;
    using platform::colors::Window;
    using platform::colors::Yellow;
    const struct {
        TemperatureScale scale;
        double value;
        platform::Color colour;
    } cases[] = {
        {TemperatureScale::Celsius, -100, Window},   {TemperatureScale::Celsius, -100.1, Yellow},
        {TemperatureScale::Celsius, 1000, Window},   {TemperatureScale::Celsius, 1000.1, Yellow},
        {TemperatureScale::Celsius, -273.15, Yellow}, {TemperatureScale::Celsius, -273.16, Red},
        {TemperatureScale::Kelvin, 0, Yellow},       {TemperatureScale::Kelvin, -0.1, Red},
        {TemperatureScale::Rankine, 0, Yellow},      {TemperatureScale::Rankine, 311.8, Window},
        {TemperatureScale::Delisle, 560, Red},       {TemperatureScale::Delisle, -1351, Yellow},
        {TemperatureScale::Fahrenheit, -459.68, Red}, {TemperatureScale::Reaumur, 800.1, Yellow},
    };
    // The plain band of -100 to 1000 °C is carried over to each scale: 311.8 °Ra is 173.2 K, just
    // inside -100 °C, and 800.1 °Ré is just beyond 1000 °C. On the Delisle scale the ends swap:
    // 560 °D is 100 - 373.3 = -273.3 °C and red, while -1351 °D is 1000.7 °C and yellow.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.scale) << " " << c.value);
        EXPECT_EQ(temperatureRule(c.scale).colour(c.value), c.colour);
        // The number is passed as text with six decimals, enough to keep -273.16 apart from
        // -273.15. Looking just for a question mark makes the check independent of the language,
        // which this test doesn't set.
        const bool converts = ConvertTemperature(c.scale, std::to_string(c.value))[0].find('?') == std::string::npos;
        // Yellow values must still convert, and red ones must not; absolute zero itself is yellow.
        EXPECT_EQ(converts, c.colour != Red);
    }
    // An empty field is treated like an unreadable number, and the rows keep their units.
    EXPECT_EQ(ConvertTemperature(TemperatureScale::Kelvin, ""),
              (std::array<std::string, 8>{"= ? °C", "= ? K", "= ? °F", "= ? °Ré", "= ? °Ra", "= ? °D", "= ? °N",
                                          "= ? °Rø"}));
}

}  // namespace
