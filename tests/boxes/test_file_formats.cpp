// The golden files pinned by hand at the lines that matter most to other
// programs reading them: the first line, the driver block, one grid row and
// the sections of a configuration file. A golden file rewritten by a
// changed writer cannot change these unnoticed.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "golden.h"
#include "test_files.h"

namespace {

struct PinnedLine {
    const char* file;
    int line;   ///< from 1
    const char* expected;
};

const PinnedLine kPinned[] = {
    {"closed_text_en.txt", 1, "Korvalde simulations file, Version 3.5.3.0\r\n"},
    {"closed_text_en.txt", 2, "Acme\tW8\r\n"},
    {"closed_text_en.txt", 4, "Qts\t0.300\r\n"},
    {"closed_text_en.txt", 17, "in contained box\r\n"},
    {"closed_text_en.txt", 27, "1\t-68.63\r\n"},
    {"reflex_text_de.txt", 1, "Korvalde simulations file, Version 3.5.3.0\r\n"},
    {"cbandpass_text_en.txt", 2, "Acme\tW10\r\n"},
    {"closed_export_de.csv", 27, "1.0;-68.63\r\n"},
    {"closed_config.kvlcfg", 1, "[TSP]\r\n"},
    {"closed_config.kvlcfg", 25, "[closed]\r\n"},
    {"closed_config.kvlcfg", 26, "key=1\r\n"},
    {"closed_config.kvlcfg", 36, "[simulation]\r\n"},
    {"closed_config.kvlcfg", 38, "f1=-68.6\r\n"},
    {"reflex_section.kvlcfg", 25, "[reflex]\r\n"},
};

TEST(FileFormats, TheGoldenFilesKeepTheirPinnedLines) {
    for (const PinnedLine& p : kPinned) {
        SCOPED_TRACE(std::string(p.file) + ":" + std::to_string(p.line));
        const auto lines =
            testfiles::linesWithEnds(testfiles::readAll(std::filesystem::path(KORVALDE_TEST_DATA) / "boxes" / p.file));
        ASSERT_GE(int(lines.size()), p.line);
        EXPECT_EQ(testfiles::visibleLineEnds(lines[std::size_t(p.line - 1)]), testfiles::visibleLineEnds(p.expected));
    }
}

}  // namespace
