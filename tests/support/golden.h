#pragma once
// Comparing a written file or text with a golden file: the first line that
// differs is reported with its number and with CR and LF made visible.
//
// A compare never writes a golden file. When one fails, the actual output is
// kept in the build folder, below golden-actual/ at the golden's path in the
// source tree with ".actual" added, and the failure names that file;
// `make update-golden` copies the kept files over their goldens. A compare
// that passes removes what an earlier failure kept of its golden.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "test_files.h"

#ifndef KORVALDE_SOURCE_DIR
#error "KORVALDE_SOURCE_DIR must name the source tree"
#endif
#ifndef KORVALDE_GOLDEN_ACTUAL_DIR
#error "KORVALDE_GOLDEN_ACTUAL_DIR must name the folder of kept golden output"
#endif

namespace testfiles {

/// Where goldens live and where the output of failed compares is kept.
struct GoldenPlaces {
    std::filesystem::path sourceRoot = KORVALDE_SOURCE_DIR;
    std::filesystem::path keptRoot = KORVALDE_GOLDEN_ACTUAL_DIR;
};

/// The file that keeps the actual output of a failed compare with `golden`:
/// its path below the source tree, below `keptRoot`, with ".actual" added.
inline std::filesystem::path keptActualFile(const std::filesystem::path& golden, const GoldenPlaces& places = {}) {
    const auto absolute = std::filesystem::absolute(golden).lexically_normal();
    auto relative = absolute.lexically_relative(places.sourceRoot.lexically_normal());
    // A golden outside the source tree keeps its output under its own full path.
    if (relative.empty() || *relative.begin() == "..") relative = absolute.relative_path();
    return places.keptRoot / (relative.string() + ".actual");
}

/// Keeps `actual` as the output of a failed compare with `golden` and
/// returns the kept file. Written under another name first and then renamed,
/// so that tests running in parallel never see half a file.
inline std::filesystem::path keepActual(const std::filesystem::path& golden, const std::string& actual,
                                        const GoldenPlaces& places = {}) {
    const auto kept = keptActualFile(golden, places);
    const auto partial = kept.string() + ".part" + std::to_string(::getpid());
    writeAll(partial, actual);
    std::filesystem::rename(partial, kept);
    return kept;
}

/// Removes what a failed compare kept of `golden`, after it passed again.
inline void forgetActual(const std::filesystem::path& golden, const GoldenPlaces& places = {}) {
    std::error_code ec;
    std::filesystem::remove(keptActualFile(golden, places), ec);
}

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

/// The outcome of a compare of `actual` with `golden`: `difference` says what
/// differs ("" when nothing does); a failure keeps `actual` and names it.
inline ::testing::AssertionResult goldenOutcome(const std::string& actual, const std::filesystem::path& golden,
                                                const std::string& difference, const GoldenPlaces& places) {
    if (difference.empty()) {
        forgetActual(golden, places);
        return ::testing::AssertionSuccess();
    }
    const auto kept = keepActual(golden, actual, places);
    return ::testing::AssertionFailure() << golden.string() << ": " << difference << "\n(the actual output is kept in "
                                         << kept.string() << "; `make update-golden` copies it over the golden)";
}

/// Success when `actual` equals the golden file byte for byte; else the
/// first differing line, and `actual` is kept.
inline ::testing::AssertionResult sameAsGoldenText(const std::string& actual, const std::filesystem::path& golden,
                                                   const GoldenPlaces& places = {}) {
    std::string difference = "no golden file";
    if (std::filesystem::exists(golden)) {
        const auto result = sameText(actual, readAll(golden));
        difference = result ? "" : result.message();
    }
    return goldenOutcome(actual, golden, difference, places);
}

/// The same for a file written by the program and a golden file.
inline ::testing::AssertionResult sameAsGolden(const std::filesystem::path& written,
                                               const std::filesystem::path& golden, const GoldenPlaces& places = {}) {
    if (!std::filesystem::exists(written)) return ::testing::AssertionFailure() << written << " was not written";
    return sameAsGoldenText(readAll(written), golden, places);
}

/// Expects `written` to equal `golden`.
inline void expectGolden(const std::filesystem::path& written, const std::filesystem::path& golden) {
    EXPECT_TRUE(sameAsGolden(written, golden)) << written << " differs from " << golden;
}

}  // namespace testfiles
