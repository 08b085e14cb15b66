#pragma once
// Comparing a written file or text with a golden file: the first line that
// differs is reported with its number and with CR and LF made visible.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "test_files.h"

namespace testfiles {

/// `text` with "\r" and "\n" shown as \r and \n.
inline std::string visibleLineEnds(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

/// The lines of `text`, each with its line end.
inline std::vector<std::string> linesWithEnds(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        const std::size_t next = end == std::string::npos ? text.size() : end + 1;
        lines.push_back(text.substr(start, next - start));
        start = next;
    }
    return lines;
}

/// Success when both texts are equal byte for byte; else the first differing line.
inline ::testing::AssertionResult sameText(const std::string& actual, const std::string& expected) {
    if (actual == expected) return ::testing::AssertionSuccess();
    const auto a = linesWithEnds(actual);
    const auto e = linesWithEnds(expected);
    const std::size_t n = std::min(a.size(), e.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (a[i] != e[i]) {
            return ::testing::AssertionFailure() << "line " << i + 1 << " differs:\n  actual:   "
                                                 << visibleLineEnds(a[i]) << "\n  expected: " << visibleLineEnds(e[i]);
        }
    }
    return ::testing::AssertionFailure() << (a.size() < e.size() ? "actual ends" : "expected ends") << " after line "
                                         << n << "; next line: "
                                         << visibleLineEnds(a.size() < e.size() ? e[n] : a[n]);
}

/// The same for a file written by the program and a golden file.
inline ::testing::AssertionResult sameAsGolden(const std::filesystem::path& written,
                                               const std::filesystem::path& golden) {
    if (!std::filesystem::exists(written)) return ::testing::AssertionFailure() << written << " was not written";
    if (!std::filesystem::exists(golden)) return ::testing::AssertionFailure() << "no golden file " << golden;
    return sameText(readAll(written), readAll(golden));
}

/// Expects `written` to equal `golden`; with KORVALDE_UPDATE_GOLDEN set in
/// the environment the golden file is written instead.
inline void expectGolden(const std::filesystem::path& written, const std::filesystem::path& golden) {
    if (std::getenv("KORVALDE_UPDATE_GOLDEN")) {
        std::filesystem::copy_file(written, golden, std::filesystem::copy_options::overwrite_existing);
        return;
    }
    EXPECT_TRUE(sameAsGolden(written, golden)) << written << " differs from " << golden;
}

}  // namespace testfiles
