// The check of a typed driver and the values derived from it.

#include <gtest/gtest.h>

#include "core/shared_records.h"
#include "drivers/driver_values.h"

namespace {

/// A complete 12-inch woofer as a user types it (German marks).
DriverEntry woofer() {
    DriverEntry e;
    e[FieldManufactor] = "Schallwerk";
    e[FieldName] = "B 30";
    // Agrees with the other two Q values: 0,45 * 4,6 / 5,05 is 0,4099. A Qts far from that would
    // be marked doubtful.
    e[FieldQts] = "0,41";
    e[FieldQes] = "0,45";
    e[FieldQms] = "4,6";
    e[FieldVas] = "244";
    e[Fieldfs] = "29";
    e[FieldRe] = "5,6";
    e[FieldDia] = "26,04";
    e[FieldVol] = "2,5";
    e[FieldLe] = "1200";
    e[FieldRMSpower] = "300";
    return e;
}

TEST(DriverValues, DerivesTheStandardThieleSmallValuesOfAMeasuredDriver) {
    // Re 6 ohm, fs 30 Hz, Qes 0.555, Qms 4.993, Vas 110.3 l, dia 20 cm: a
    // driver whose Mms (35.6 g), Cms (0.792 mm/N) and Rms (1.34 kg/s) were
    // measured with an added mass.
    TDriverParams d;
    d.Re = 6;
    d.fs = 30;
    d.Qes = 0.555;
    d.Qms = 4.993;
    d.Vas = 110.3;
    d.dia = 20;
    const DriverDerivedValues v = deriveDriverValues(d);
    // Two can be checked by hand: Sd is pi * 10 * 10 = 314.16 for a diameter of 20, and EBP is fs
    // / Qes = 30 / 0.555 = 54.05.
    const struct {
        const char* what;
        std::optional<double> value;
        double expected;
        double tolerance;
    } cases[] = {
        {"Z", v.Z, 8, 1e-12},          {"Sd", v.Sd, 314.16, 0.01},  {"SPL", v.SPL, 89.2, 0.05},
        {"eff", v.eff, 0.525, 0.005},  {"EBP", v.EBP, 54.05, 0.01}, {"Cms", v.Cms, 0.792, 0.001},
        {"Mms", v.Mms, 35.6, 0.1},     {"Rms", v.Rms, 1.34, 0.01},  {"BL", v.BL, 8.51, 0.01},
        {"Cmes", v.Cmes, 490.7, 0.1},
    };
    for (const auto& c : cases) {
        // Fatal, because the next line dereferences the optional, which must not be empty.
        ASSERT_TRUE(c.value.has_value()) << c.what;
        EXPECT_NEAR(*c.value, c.expected, c.tolerance) << c.what;
    }
}

TEST(DriverValues, LeavesOutWhatCannotBeComputed) {
    TDriverParams d;
    d.Re = 4;
    d.dia = 10;   // no fs, no Vas, no Q values
    const DriverDerivedValues v = deriveDriverValues(d);
    // Z needs nothing but Re, and Sd nothing but the diameter.
    EXPECT_TRUE(v.Z && v.Sd);
    EXPECT_FALSE(v.SPL || v.eff || v.EBP || v.BL || v.Mms || v.Cms || v.Rms || v.Cmes);

    // Cms is Vas divided by the square of the cone area, among other factors. A Vas close to the
    // largest double and a very small cone push the result out of range, and it must come back
    // empty rather than infinite.
    d.dia = 2;
    d.fs = 30;
    d.Vas = 1.7e308;   // a number text of 309 digits
    EXPECT_FALSE(deriveDriverValues(d).Cms) << "an overflow is no value";
}

TEST(DriverCheck, ATypicalWooferIsValidWithItsValuesParsedAndDerived) {
    const DriverCheck c = checkDriverEntry(woofer());
    EXPECT_TRUE(c.valid());
    for (int i = 0; i < kDriverFieldCount; ++i)
        EXPECT_EQ(c.state[std::size_t(i)], FieldState::Valid) << driverFieldKey(DriverField(i));
    EXPECT_DOUBLE_EQ(c.driver.Qts, 0.41);
    EXPECT_DOUBLE_EQ(c.driver.diaExact, 26.04);
    // The diameter is kept twice: as typed, 26.04, and rounded to one decimal, 26.0.
    EXPECT_DOUBLE_EQ(c.driver.dia, 26.0);
    EXPECT_DOUBLE_EQ(c.driver.Znom, 8);
    EXPECT_NEAR(c.driver.SPL, 93.1, 0.05);
}

TEST(DriverCheck, MarksInvalidAndDoubtfulFields) {
    // Each row changes one field of a valid entry. The rows sit on both sides of the limits: a Vas
    // of 0,01 is refused, while 5000 is merely doubtful.
    const struct {
        DriverField field;
        const char* text;
        FieldState expected;
    } cases[] = {
        {FieldManufactor, "", FieldState::Invalid},
        {FieldVas, "", FieldState::Invalid},
        {FieldVas, "24,4,1", FieldState::Invalid},
        {FieldVas, "abc", FieldState::Invalid},
        {FieldVas, "0,01", FieldState::Invalid},
        {FieldVas, "5000", FieldState::Doubtful},
        {FieldVol, "x", FieldState::Invalid},          // not a number although 0 would be allowed
        {FieldVol, "0", FieldState::Valid},
        {FieldVol, "-3", FieldState::Valid},           // mounted reversed, it adds volume
        {FieldVol, "1001", FieldState::Invalid},
        {FieldVol, "120", FieldState::Doubtful},
        {Fieldfs, "9,9", FieldState::Invalid},
        {Fieldfs, "4000", FieldState::Doubtful},
        {FieldRe, "0", FieldState::Invalid},
        {FieldRe, "0,2", FieldState::Doubtful},
        {FieldDia, "1,9", FieldState::Invalid},
        {FieldDia, "100,04", FieldState::Valid},      // 100.0 once rounded
        {FieldLe, "0,5", FieldState::Invalid},
        {FieldLe, "50000", FieldState::Doubtful},
        {FieldQes, "0,41", FieldState::Invalid},       // not above Qts
        {FieldQts, "0,005", FieldState::Invalid},
        {FieldQts, "0,35", FieldState::Doubtful},      // Qes and Qms give 0.410
        {FieldRMSpower, "0", FieldState::Invalid},
        {FieldManulink, "www.example.com", FieldState::Doubtful},
        {FieldManulink, "javascript:alert(1)", FieldState::Doubtful},
        {FieldDatalink, "https://example.com/b30.pdf", FieldState::Valid},
    };
    for (const auto& c : cases) {
        // A fresh entry for each row, so that no earlier change can influence the result.
        DriverEntry e = woofer();
        e[c.field] = c.text;
        const DriverCheck check = checkDriverEntry(e);
        EXPECT_EQ(check[c.field], c.expected) << driverFieldKey(c.field) << " = '" << c.text << "'";
        // A doubtful field does not make the driver invalid; an invalid one does.
        EXPECT_EQ(check.valid(), c.expected != FieldState::Invalid) << driverFieldKey(c.field) << " = '" << c.text << "'";
    }
}

TEST(DriverCheck, WithUseQesQmsQtsFollowsFromQesAndQmsAndItsTextIsIgnored) {
    DriverEntry e = woofer();
    e.useQesQms = true;
    // Would be invalid as a typed value; here it must not matter.
    e[FieldQts] = "?";
    DriverCheck c = checkDriverEntry(e);
    EXPECT_TRUE(c.valid());
    // 2.07 / 5.05 gives about 0.4099, kept unrounded in the driver.
    EXPECT_NEAR(c.driver.Qts, 0.45 * 4.6 / 5.05, 1e-12);
    EXPECT_NE(c.driver.useQesQms, 0);

    // Without Qms there is nothing to compute Qts from, so both fields become invalid.
    e[FieldQms] = "";
    c = checkDriverEntry(e);
    EXPECT_EQ(c[FieldQms], FieldState::Invalid);
    EXPECT_EQ(c[FieldQts], FieldState::Invalid);
}

TEST(DriverCheck, TheExtraParameterNeedsNameAndValueOnlyWhileInUse) {
    DriverEntry e = woofer();
    e[FieldXparameter] = "Xmax (mm)";
    DriverCheck c = checkDriverEntry(e);
    EXPECT_TRUE(c.valid());
    EXPECT_TRUE(c.driver.Xparameter.empty()) << "an unused extra parameter is not part of the driver";

    // The name is filled in but the value is still empty, which counts as invalid from now on.
    e.useXparameter = true;
    c = checkDriverEntry(e);
    EXPECT_EQ(c[FieldXvalue], FieldState::Invalid);
    e[FieldXvalue] = "6,5";
    c = checkDriverEntry(e);
    EXPECT_TRUE(c.valid());
    EXPECT_EQ(c.driver.Xparameter, "Xmax (mm)");
    EXPECT_EQ(c.driver.Xvalue, "6,5");
}

// The exact diameter 26.04 survives this round trip because the entry shows it in place of the
// rounded 26.0.
TEST(DriverCheck, ADriverShownInTheEntryChecksBackToTheSameDriver) {
    const DriverCheck first = checkDriverEntry(woofer());
    const DriverCheck again = checkDriverEntry(entryOfDriver(first.driver));
    EXPECT_TRUE(again.valid());
    EXPECT_DOUBLE_EQ(again.driver.diaExact, 26.04);
    EXPECT_DOUBLE_EQ(again.driver.Vas, 244);
    EXPECT_DOUBLE_EQ(again.driver.vol, 2.5);
}

TEST(DriverCheck, AStaleExactDiameterIsNotShown) {
    // Another window changed dia and left the exact diameter of an older driver.
    TDriverParams d = checkDriverEntry(woofer()).driver;
    // The exact diameter stays at 26.04, which does not round to 20, so the entry has to show dia.
    d.dia = 20;
    EXPECT_EQ(entryOfDriver(d)[FieldDia], "20");
    // The area follows dia too: pi * 10 * 10 = 314.16, where the stale 26.04 would give about
    // 532.6.
    EXPECT_NEAR(*deriveDriverValues(d).Sd, 314.16, 0.01);
}

}  // namespace
