#pragma once
// Compares a canvas dump (platform/canvas_dump.h) with a golden file, with a
// tolerance on coordinates. On a difference the dump is written beside the
// test's temporary files for a look or to replace the golden.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "line_compare.h"
#include "test_files.h"

namespace testfiles {

inline ::testing::AssertionResult matchesGolden(const std::string& dump, const std::filesystem::path& golden,
                                                int tolerance) {
    std::optional<std::string> difference = "no golden file " + golden.string();
    if (std::filesystem::exists(golden)) {
        difference = firstDifference(splitLines(readAll(golden)), splitLines(dump), tolerance);
        if (!difference) return ::testing::AssertionSuccess();
        difference = golden.filename().string() + ", " + *difference;
    }
    const auto actual = std::filesystem::temp_directory_path() / (golden.filename().string() + ".actual");
    writeAll(actual, dump);
    return ::testing::AssertionFailure() << *difference << "\n(the whole dump is in " << actual.string() << ")";
}

}  // namespace testfiles
