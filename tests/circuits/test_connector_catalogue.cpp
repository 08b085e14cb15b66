// The connector catalogue: the same structure in both languages, the counts
// of the types and variants, the stepping bounds and the title line.

#include <gtest/gtest.h>

#include "circuits/connector_catalogue.h"

namespace {

using circuits::BuildConnectorCatalogue;
using platform::UpDownDirection;

// Checks each language against the same tables, so a variant added to only one of them fails here.
// The highest... fields are last indexes and not counts, hence the + 1. Adding a type or variant
// means changing these tables and the total of 36.
TEST(ConnectorCatalogue, BothLanguagesHoldFifteenTypesWithThirtySixVariants) {
    // Variants and lines shown per type.
    const int variants[] = {5, 1, 2, 3, 2, 3, 2, 3, 1, 3, 1, 2, 6, 1, 1};
    // Types may share a picture: types 2 and 4 both use picture 2, types 3 and 5 both use picture
    // 3.
    const int pictures[] = {0, 1, 2, 3, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    for (bool english : {false, true}) {
        SCOPED_TRACE(english);
        const auto c = BuildConnectorCatalogue(english);
        EXPECT_EQ(c.highestType, 14);
        ASSERT_EQ(c.types.size(), 15u);
        int total = 0;
        for (int t = 0; t < 15; ++t) {
            const auto& type = c.types[std::size_t(t)];
            EXPECT_EQ(type.highestVariant + 1, variants[t]) << type.name;
            EXPECT_EQ(int(type.variants.size()), variants[t]) << type.name;
            // The last three types show nine lines, the others seven.
            EXPECT_EQ(type.highestLine + 1, t >= 12 ? 9 : 7) << type.name;
            EXPECT_EQ(type.picture, pictures[t]) << type.name;
            for (const auto& v : type.variants) {
                EXPECT_FALSE(v.name.empty());
                EXPECT_FALSE(v.lines[0].empty()) << v.name;   // every variant has its description
                // Nothing beyond the lines shown.
                for (int i = type.highestLine + 1; i < 9; ++i) EXPECT_TRUE(v.lines[std::size_t(i)].empty()) << v.name;
            }
            total += int(type.variants.size());
        }
        EXPECT_EQ(total, 36);
    }
}

// Texts are looked up by fixed type, variant and line numbers, so reordering the catalogue breaks
// these checks even when no text has changed.
TEST(ConnectorCatalogue, NamesAndLinesFollowTheLanguage) {
    const auto de = BuildConnectorCatalogue(false);
    const auto en = BuildConnectorCatalogue(true);
    EXPECT_EQ(de.types[2].name, "Klinke 6,3mm (1/4\") mono TS");
    EXPECT_EQ(en.types[2].name, "1/4\"-jack TS (6.3mm)");
    EXPECT_EQ(en.types[14].name, "ISO car-radio power");
    EXPECT_EQ(de.types[0].variants[2].lines[4], "einige Geräte vor 2000 2-3 vertauscht");
    EXPECT_EQ(en.types[12].variants[0].lines[8], "8: remote (switched +)");
    // The second DMX pair, written like the first.
    EXPECT_EQ(de.types[1].variants[0].lines[4], "4: - (zweites Paar)");
    EXPECT_EQ(en.types[1].variants[0].lines[5], "5: + (second pair)");
    // A maker's line-out whose assignment is not published.
    EXPECT_EQ(de.types[12].variants[1].lines[1], "Belegung beim Hersteller prüfen");
    EXPECT_EQ(en.types[12].variants[5].lines[1], "check the maker's assignment");
}

// Up stops at the highest index and Down at 0, without wrapping round. With a single variant,
// highest is 0 and Up stays there. A step without a direction does not keep the position: from 3
// it goes back to 0.
TEST(ConnectorCatalogue, SteppingStaysWithinTheVariants) {
    struct Case { int variant, highest; UpDownDirection direction; int expected; };
    const Case cases[] = {
        {0, 4, UpDownDirection::Up, 1},   {3, 4, UpDownDirection::Up, 4},  {4, 4, UpDownDirection::Up, 4},
        {0, 4, UpDownDirection::Down, 0}, {4, 4, UpDownDirection::Down, 3}, {0, 0, UpDownDirection::Up, 0},
        {3, 4, UpDownDirection::None, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(circuits::stepConnectorVariant(c.variant, c.highest, c.direction), c.expected)
            << c.variant << " of " << c.highest;
}

// Variants are counted from 0 inside but from 1 for the reader: index 4 of a type whose highest
// index is 4 reads as 5 of 5.
TEST(ConnectorCatalogue, TitlesCountFromOne) {
    EXPECT_EQ(circuits::connectorTitle(BuildConnectorCatalogue(false).types[0], 0, false), "V: 1 von 5: Mikrofon");
    EXPECT_EQ(circuits::connectorTitle(BuildConnectorCatalogue(true).types[0], 4, true), "V: 5 of 5: mixer light");
}

}  // namespace
