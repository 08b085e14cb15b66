#pragma once
// Compares a canvas dump (platform/canvas_dump.h) with a golden file, with a
// tolerance on coordinates. On a difference the dump is kept as golden.h
// keeps the output of a failed compare.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "golden.h"
#include "line_compare.h"
#include "test_files.h"

namespace testfiles {

inline ::testing::AssertionResult matchesGolden(const std::string& dump, const std::filesystem::path& golden,
                                                int tolerance, const GoldenPlaces& places = {}) {
    std::string difference = "no golden file";
    if (std::filesystem::exists(golden))
        difference = firstDifference(splitLines(readAll(golden)), splitLines(dump), tolerance).value_or("");
    return goldenOutcome(dump, golden, difference, places);
}

}  // namespace testfiles
