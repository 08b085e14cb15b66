// The line compare of the end-to-end and golden tests: the tolerance holds
// for bare integers only, never inside a quoted text or a colour.

#include <gtest/gtest.h>

#include "line_compare.h"

namespace {

using testfiles::sameLine;

// Each row is compared with a tolerance of 1. The sign counts as part of a number, so -1 matches
// 0. A pen width of 1 against 2, a quoted 51 against 52 and 10 against 10.5 are also close, but
// none is a bare integer, so they fail. An escaped quote does not end a quoted text, and spaces
// inside one count.
TEST(LineCompare, ToleratesCoordinatesOnly) {
    const struct {
        const char* expected;
        const char* actual;
        bool same;
    } cases[] = {
        {"line 10 20 30 40 pen=#000000/1/solid", "line 11 19 30 40 pen=#000000/1/solid", true},
        {"line 10 20 30 40 pen=#000000/1/solid", "line 12 20 30 40 pen=#000000/1/solid", false},
        {"line -1 0", "line 0 -1", true},
        {"line 10 20", "line 10 20 30", false},
        {"line 10 20 pen=#000000/1/solid", "line 10 20 pen=#000000/2/solid", false},
        {"text 3 4 \"51 Hz\" font=\"DejaVu Sans\"/8", "text 3 4 \"52 Hz\" font=\"DejaVu Sans\"/8", false},
        {"text 3 4 \"a \\\" 1\"", "text 4 4 \"a \\\" 1\"", true},
        {"text 3 4 \"a  b\"", "text 3 4 \"a b\"", false},
        {"size 10 20", "size 10.5 20", false},
    };
    for (const auto& c : cases) EXPECT_EQ(sameLine(c.expected, c.actual, 1), c.same) << c.expected << " / " << c.actual;
}

// The expected lines come first. Equal lists give an empty result, so only the differing cases are
// dereferenced; lines count from 1.
TEST(LineCompare, NamesTheFirstDifferingOrMissingLine) {
    EXPECT_FALSE(testfiles::firstDifference({"a", "b"}, {"a", "b"}));
    EXPECT_EQ(*testfiles::firstDifference({"a", "b"}, {"a", "c"}), "line 2:\n  expected 'b'\n  got      'c'");
    EXPECT_EQ(*testfiles::firstDifference({"a", "b"}, {"a"}), "line 2: expected 'b', but the output ended");
    EXPECT_EQ(*testfiles::firstDifference({"a"}, {"a", "b"}), "line 2: unexpected 'b'");
}

}  // namespace
