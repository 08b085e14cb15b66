// The conversions between the platform's values and Qt's.

#include <gtest/gtest.h>

#include "qt/convert.h"

namespace {

struct FilterCase {
    const char* name;
    const char* platform;
    QStringList qt;
};

void PrintTo(const FilterCase& c, std::ostream* os) { *os << '"' << c.platform << '"'; }

class FilterStrings : public ::testing::TestWithParam<FilterCase> {};

TEST_P(FilterStrings, BecomeQtNameFiltersInTheSameOrder) {
    EXPECT_EQ(qtbind::toQtNameFilters(GetParam().platform), GetParam().qt);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FilterStrings,
    ::testing::Values(
        FilterCase{"Empty", "", {}},
        FilterCase{"OnePair", "Driver files|*.kvl", {"Driver files (*.kvl)"}},
        FilterCase{"SeveralPatternsAndAllFiles", "Text|*.txt;*.csv|All files|*.*", {"Text (*.txt *.csv)", "All files (*)"}},
        // A label that already shows its patterns does not show them twice.
        FilterCase{"LabelShowingItsPattern", "Text (*.txt)|*.txt", {"Text (*.txt)"}},
        FilterCase{"LabelShowingItsPatterns", "Measurements (*.frd;*.zma)|*.frd;*.zma", {"Measurements (*.frd *.zma)"}},
        FilterCase{"NoLabel", "|*.spe", {"*.spe"}},
        // A label that shows another pattern than it filters by, and a blank after the semicolon:
        // the dialog filters by the patterns, which come last.
        FilterCase{"LabelShowingAnotherPattern", "Korvalde config (*.kvlcdg)|*.kvlcfg; *.KVLCFG",
                   {"Korvalde config (*.kvlcdg) (*.kvlcfg *.KVLCFG)"}},
        // A label without patterns stands for every file.
        FilterCase{"NoPattern", "Everything", {"Everything (*)"}}),
    [](const ::testing::TestParamInfo<FilterCase>& info) { return std::string(info.param.name); });

TEST(FilterIndex, IsThePositionOfTheChosenFilterFromOne) {
    const QStringList filters = qtbind::toQtNameFilters("A|*.a|B|*.b|C|*.c");
    EXPECT_EQ(qtbind::filterIndexOf(filters, "A (*.a)"), 1);
    EXPECT_EQ(qtbind::filterIndexOf(filters, "C (*.c)"), 3);
    EXPECT_EQ(qtbind::filterIndexOf(filters, "unknown"), 1);
}

TEST(Mnemonics, AreRemovedAndDoubledAmpersandsKeptOnce) {
    EXPECT_EQ(qtbind::stripMnemonic("&Datei"), "Datei");
    EXPECT_EQ(qtbind::stripMnemonic("Laden && Speichern"), "Laden & Speichern");
    EXPECT_EQ(qtbind::stripMnemonic("Ende&"), "Ende");
}

}  // namespace
