// The golden compares themselves: a failure keeps the actual output where its
// message says and leaves the golden alone, whatever the environment holds;
// a pass removes what an earlier failure kept.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "canvas_golden.h"
#include "golden.h"
#include "test_files.h"
#include "test_folder.h"

namespace {

namespace fs = std::filesystem;
using namespace testfiles;

// Gives each test a small source tree and a kept tree side by side in its own temporary folder, so
// that the failures provoked here touch neither the real goldens nor the build's folder of kept
// outputs.
class GoldenCompare : public ::testing::Test {
protected:
    void SetUp() override {
        places_ = {testsupport::testFolder() / "source", testsupport::testFolder() / "kept"};
        golden_ = places_.sourceRoot / "tests" / "data" / "section.kvlcfg";
        // The CR LF ends matter: the golden is written byte for byte, and one test below relies on
        // LF alone being a difference.
        writeAll(golden_, "[quad]\r\nkey=1\r\n");
    }
    // The environment belongs to the whole process, so a variable left set would reach the tests
    // that run later.
    void TearDown() override { ::unsetenv("KORVALDE_UPDATE_GOLDEN"); }

    fs::path kept() const { return places_.keptRoot / "tests" / "data" / "section.kvlcfg.actual"; }

    GoldenPlaces places_;
    fs::path golden_;
};

TEST_F(GoldenCompare, AFailureKeepsTheActualOutputAndNamesIt) {
    // The empty entry skips setenv, so the first round runs with the variable as it was found and
    // the second with it set to 1; both must give the same result.
    for (const char* update : {"", "1"}) {
        SCOPED_TRACE(std::string("KORVALDE_UPDATE_GOLDEN=") + update);
        if (*update) ::setenv("KORVALDE_UPDATE_GOLDEN", update, 1);
        const auto result = sameAsGoldenText("[quad]\r\nkey=2\r\n", golden_, places_);
        EXPECT_FALSE(result);
        EXPECT_NE(std::string(result.message()).find("line 2 differs"), std::string::npos) << result.message();
        EXPECT_NE(std::string(result.message()).find(kept().string()), std::string::npos) << result.message();
        EXPECT_EQ(readAll(kept()), "[quad]\r\nkey=2\r\n");
        EXPECT_EQ(readAll(golden_), "[quad]\r\nkey=1\r\n") << "a compare never writes the golden";
    }
}

TEST_F(GoldenCompare, AWrittenFileAndACanvasDumpAreKeptTheSameWay) {
    ::setenv("KORVALDE_UPDATE_GOLDEN", "1", 1);
    const fs::path written = testsupport::testFolder() / "written.kvlcfg";
    writeAll(written, "[quad]\nkey=1\n");
    // Both files hold the same two lines of text, so only the line ends can make this compare
    // fail.
    EXPECT_FALSE(sameAsGolden(written, golden_, places_)) << "LF is not CR LF";
    EXPECT_EQ(readAll(kept()), "[quad]\nkey=1\n");

    const fs::path recording = places_.sourceRoot / "tests" / "data" / "chart.canvas";
    writeAll(recording, "line 10 20 30 40\n");
    // With a tolerance of 1, 10 against 11 and 40 against 39 still match; below, 10 against 12 is
    // off by 2 and fails.
    EXPECT_TRUE(matchesGolden("line 11 20 30 39\n", recording, 1, places_));
    const auto result = matchesGolden("line 12 20 30 40\n", recording, 1, places_);
    EXPECT_FALSE(result);
    const fs::path keptDump = places_.keptRoot / "tests" / "data" / "chart.canvas.actual";
    EXPECT_NE(std::string(result.message()).find(keptDump.string()), std::string::npos) << result.message();
    EXPECT_EQ(readAll(keptDump), "line 12 20 30 40\n");
    EXPECT_EQ(readAll(recording), "line 10 20 30 40\n");
}

TEST_F(GoldenCompare, AMissingGoldenFailsAndKeepsTheOutputForANewGolden) {
    ::setenv("KORVALDE_UPDATE_GOLDEN", "1", 1);
    fs::remove(golden_);
    const auto result = sameAsGoldenText("[quad]\r\n", golden_, places_);
    EXPECT_FALSE(result);
    EXPECT_NE(std::string(result.message()).find("no golden file"), std::string::npos) << result.message();
    // Even with the update variable set, the missing golden is not created; the output lands only
    // in the kept tree.
    EXPECT_FALSE(fs::exists(golden_));
    EXPECT_EQ(readAll(kept()), "[quad]\r\n");
}

TEST_F(GoldenCompare, APassRemovesWhatAnEarlierFailureKept) {
    EXPECT_FALSE(sameAsGoldenText("other", golden_, places_));
    // Asserted, because without a kept file the last check would hold without anything having been
    // removed.
    ASSERT_TRUE(fs::exists(kept()));
    EXPECT_TRUE(sameAsGoldenText("[quad]\r\nkey=1\r\n", golden_, places_));
    EXPECT_FALSE(fs::exists(kept()));
}

TEST(GoldenPlaces, TheKeptFileMirrorsTheGoldensPathBelowTheSourceTree) {
    const GoldenPlaces places{"/src/korvalde", "/build/golden-actual"};
    EXPECT_EQ(keptActualFile("/src/korvalde/tests/data/a.ini", places), fs::path("/build/golden-actual/tests/data/a.ini.actual"));
    // The dotted part is resolved before the path is mirrored, so one golden has one kept file
    // however its path is spelled.
    EXPECT_EQ(keptActualFile("/src/korvalde/tests/e2e/../e2e/horn.expected", places),
              fs::path("/build/golden-actual/tests/e2e/horn.expected.actual"));
    // A golden outside the source root keeps its full path below the kept root. Joining the
    // absolute path as it stands would replace the kept root instead.
    EXPECT_EQ(keptActualFile("/elsewhere/a.ini", places), fs::path("/build/golden-actual/elsewhere/a.ini.actual"));
    // The defaults: the build's folder, never the tests' temporary folder.
    EXPECT_EQ(GoldenPlaces{}.sourceRoot, fs::path(KORVALDE_SOURCE_DIR));
    EXPECT_EQ(keptActualFile(fs::path(KORVALDE_SOURCE_DIR) / "tests/data/a.ini"),
              fs::path(KORVALDE_GOLDEN_ACTUAL_DIR) / "tests/data/a.ini.actual");
}

}  // namespace
