// The file-size tab's numbers: the LPCM rate, the run-time texts and the
// unit cycles, the three modes, the picture cases and the random range.

#include <gtest/gtest.h>

#include "calculator/file_size.h"
#include "core/shared_records.h"

namespace {

using namespace calc;

// Checks the file-size calculator from typed text to displayed text: data rates, run times, unit
// buttons, the three solving modes, picture sizes and random numbers. The decimal sign of results
// comes from the global AppSettings.Language, so the fixture sets German before each test and puts
// it back afterwards; several functions also take a flag that picks English words. Input that
// can't be used comes back as a question mark, an empty optional or an invalid flag, and the tests
// fix which of these each function gives.
class FileSize : public ::testing::Test {
protected:
    void SetUp() override { AppSettings.Language = "deutsch"; }
    void TearDown() override { AppSettings.Language = "deutsch"; }
};

TEST_F(FileSize, TheDefaultLpcmRateInEveryUnit) {
    // The two 3s are step numbers that select 16 Bit and 44,1 kHz, not the values themselves. 2 *
    // 16 * 44100 = 1411200 bit/s, or 176400 bytes/s; 60 s give 10,6 MB and 3600 s give 635,0 MB,
    // with units counted in thousands.
    const PcmRate p = CalcPcmRate(2, 3, 3, false);
    EXPECT_EQ(p.channels, "2 Kanäle");
    EXPECT_EQ(p.width, "16 Bit");
    EXPECT_EQ(p.rate, "44,1 kHz");
    EXPECT_EQ(p.line1, "LPCM: 1411 kbps = 176,4 kB/s = 0,18 MB/s");
    EXPECT_EQ(p.line2, "= 10,6 MB/min = 635,0 MB/h = 0,64 GB/h");
    EXPECT_EQ(p.item0, "LPCM: 1411,2 kbps");
    EXPECT_EQ(CalcPcmRate(1, 9, 9, true).channels, "1 channel");
    EXPECT_FALSE(CalcPcmRate(1, 9, 9, true).rate);   // an unknown rate step keeps the label
}

TEST_F(FileSize, RunTimeTextsAreReadByTheirUnitsRules) {
    const struct {
        const char* text;
        const char* unit;
        std::optional<double> seconds;
    } cases[] = {
        {"1:5", "min:s", std::nullopt}, {"1:05", "min:s", 65.0},      {"1:60", "min:s", std::nullopt},
        {"2:30", "h:min", 9000.0},      {":05", "min:s", std::nullopt}, {"1:2:3", "h:min:s", std::nullopt},
        {"1:2:03", "h:min:s", 3723.0},  {"1:2345", "h:min:s", std::nullopt}, {"1:60:00", "h:min:s", std::nullopt},
        {"2", "h", 7200.0},             {"1,5", "min", 90.0},          {"x", "s", std::nullopt},
    };
    // The last part of a colon text needs two digits, the parts after the first stay below 60, and
    // the first part may not be empty. The middle part may have one digit: 1:2:03 is 3600 + 120 +
    // 3 = 3723 s. Plain units take a decimal number, so 1,5 min is 90 s.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " " + c.unit);
        EXPECT_EQ(ParseRunTime(c.text, c.unit), c.seconds);
    }
}

TEST_F(FileSize, TheUnitCyclesWrapRound) {
    std::string rate = "kbps", size = "kB", time = "s";
    std::vector<std::string> rates, sizes, times;
    // Six steps bring the six size and time units back to their start. The four rate units come
    // round after the fourth step and go on.
    for (int i = 0; i < 6; ++i) {
        rates.push_back(rate = NextRateUnit(rate));
        sizes.push_back(size = NextSizeUnit(size));
        times.push_back(time = NextTimeUnit(time));
    }
    EXPECT_EQ(rates, (std::vector<std::string>{"kB/s", "Mbps", "MB/s", "kbps", "kB/s", "Mbps"}));
    EXPECT_EQ(sizes, (std::vector<std::string>{"kiB", "MB", "MiB", "GB", "GiB", "kB"}));
    EXPECT_EQ(times, (std::vector<std::string>{"min", "h", "min:s", "h:min", "h:min:s", "s"}));
    EXPECT_EQ(RateUnitHint("MB/s", true), "Mega-Byte per second");
    EXPECT_EQ(RateUnitHint("MB/s", false), "Megabyte pro Sekunde");
}

TEST_F(FileSize, EachModeComputesItsQuantity) {
    // The quantity sought is passed as an empty text. 1411.2 kbps / 8 = 176.4 kB/s, which makes
    // 635.04 MB in 3600 s; the kiB line divides the same rate by 1024 instead.
    FileSizeResult r = CalcFileSize(FileSizeMode::FileSize, "1411.2", "kbps", "", "MB", "60", "min");
    EXPECT_EQ(r.result, "635,0");
    EXPECT_EQ(r.kibPerSecond, "= 172,3 kiB/s");
    EXPECT_EQ(CalcFileSize(FileSizeMode::FileSize, "1411.2", "kbps", "", "kB", "60", "min").result, "635040");
    // 700000000 / 176400 = 3968.25 s, or 66 min 8.25 s. The three formats drop or keep the rest
    // differently: h:min turns the 8.25 s into a tenth of a minute.
    EXPECT_EQ(CalcFileSize(FileSizeMode::Runtime, "1411.2", "kbps", "700", "MB", "", "h:min:s").result, "1:06:08");
    EXPECT_EQ(CalcFileSize(FileSizeMode::Runtime, "1411.2", "kbps", "700", "MB", "", "min:s").result, "66:08");
    EXPECT_EQ(CalcFileSize(FileSizeMode::Runtime, "1411.2", "kbps", "700", "MB", "", "h:min").result, "1:06,1");
    // 635000000 bytes * 8 / 3600 s = 1411111 bit/s, so the rounded 635 does not lead back to
    // 1411,2.
    EXPECT_EQ(CalcFileSize(FileSizeMode::DataRate, "", "kbps", "635", "MB", "60", "min").result, "1411,1");
    EXPECT_EQ(CalcFileSize(FileSizeMode::DataRate, "", "MB/s", "635", "MB", "60", "min").result, "0,176");
    // 0.1 kbps is no rate: the kiB/s line keeps its words; a bad size leaves the rate's line.
    r = CalcFileSize(FileSizeMode::FileSize, "0.1", "kbps", "", "MB", "60", "min");
    EXPECT_EQ(r.result, "?");
    EXPECT_EQ(r.kibPerSecond, "= ? kiB/s");
    r = CalcFileSize(FileSizeMode::Runtime, "0,1", "kbps", "700", "MB", "", "s");
    EXPECT_EQ(r.result, "?");
    EXPECT_EQ(r.kibPerSecond, "= ? kiB/s");
    EXPECT_EQ(CalcFileSize(FileSizeMode::Runtime, "1411.2", "kbps", "0", "MB", "", "s").kibPerSecond, "= 172,3 kiB/s");
    EXPECT_EQ(CalcFileSize(FileSizeMode::DataRate, "", "kbps", "635", "MB", "1:5", "min:s").result, "?");
}

TEST_F(FileSize, PictureCases) {
    PictureSize p = CalcPictureSize("1920", "1080", "24", "1:1", false);
    EXPECT_EQ(p.aspect, "Bildverhältnis: 1,778 : 1 (= 5,33 : 3 = 16,00 : 9 = 17,78 : 10)");
    EXPECT_EQ(p.size, "Bildgröße = 2,07 Megapixel, Bilddateigröße = 6,22 MB");
    EXPECT_EQ(p.shown, "dargestellte Bildbreite: 1920 bei 1080 Pixel Höhe");
    // The DIV figures match the largest power of two in each side: 1920 = 15 * 128 and 1080 = 135
    // * 8. An odd side such as 1921 shows 0.
    EXPECT_EQ(p.divX, "Pixel (DIV 128)");
    EXPECT_EQ(p.divY, "Pixel (DIV 8)");
    EXPECT_EQ(p.depth, "Bit (z.B. RGB)");
    EXPECT_EQ(p.par, "= 1,000");
    p = CalcPictureSize("480", "576", "24", "16:9", true);
    // 480 * 16 = 7680, and whole-number division by 9 gives 853. A ratio typed as a decimal has no
    // such formula, so its hint is just a dash.
    EXPECT_EQ(p.shown, "shown picture width: 853 at 576 px height");
    EXPECT_EQ(p.shownHint, "( 480 * 16 ) DIV 9");
    p = CalcPictureSize("480", "576", "24", "1,5", true);
    EXPECT_EQ(p.shown, "shown picture width: 720 at 576 px height");
    EXPECT_EQ(p.shownHint, "- ");
    EXPECT_EQ(CalcPictureSize("1921", "1080", "24", "1:1", true).divX, "Pixel (DIV 0)");
    p = CalcPictureSize("1920", "1080", "30", "1:1", true);
    // Index 2 is the bit depth and index 3 the pixel ratio. 30 bits are plain but lose the RGB
    // example; 12 bits are doubtful.
    EXPECT_EQ(p.colours[2], EditColour::Plain);
    EXPECT_EQ(p.depth, "Bit ");
    EXPECT_EQ(CalcPictureSize("1920", "1080", "12", "1:1", true).colours[2], EditColour::Doubtful);
    // A width and ratio beyond their ranges give no picture, no 17-digit shown width.
    p = CalcPictureSize("200000000", "1", "8", "200000000:3", true);
    EXPECT_FALSE(p.valid);
    EXPECT_EQ(p.colours[0], EditColour::Invalid);
    EXPECT_EQ(p.colours[3], EditColour::Invalid);
    // The largest in range: 100000 pixels at a ratio of 100.
    p = CalcPictureSize("100000", "1", "8", "100:1", true);
    EXPECT_EQ(p.shown, "shown picture width: 10000000 at 1 px height");
    for (const char* par : {"0", "16:0", "a:b", "1:", "-1"}) {
        SCOPED_TRACE(par);
        p = CalcPictureSize("1920", "1080", "24", par, true);
        EXPECT_FALSE(p.valid);
        EXPECT_EQ(p.colours[3], EditColour::Invalid);
        EXPECT_EQ(p.aspect, "?");
        EXPECT_EQ(p.par, "=?");
    }
}

TEST_F(FileSize, RandomNumbersStayWithinTheirRangeAndShowInHex) {
    EXPECT_EQ(HexText(1), "00000001");
    EXPECT_EQ(HexText(49), "00000031");
    EXPECT_EQ(HexText(4294967295), "FFFFFFFF");
    // Up to 32 bits the text is padded to eight digits; a negative number shows its full 64-bit
    // two's complement.
    EXPECT_EQ(HexText(-128), "FFFFFFFFFFFFFF80");
    // A fixed seed makes the draws repeat from run to run, so a failure can be reproduced.
    std::mt19937_64 engine(7);
    const std::pair<std::int64_t, std::int64_t> ranges[] = {
        {1, 49}, {-2147483648LL, 2147483647LL}, {0, 4294967295LL}, {-99999999999999999LL, 99999999999999999LL}};
    for (auto [lo, hi] : ranges) {
        bool upperHalf = false;
        for (int i = 0; i < 2000; ++i) {
            const std::int64_t v = RandomInRange(lo, hi, engine);
            ASSERT_GE(v, lo);
            ASSERT_LE(v, hi);
            // The bounds alone would also accept a generator stuck in the lower part of the range.
            // The bounds are halved before they are added, so the midpoint can't overflow; for 1
            // to 49 it is 0 + 24 = 24.
            upperHalf = upperHalf || v > lo / 2 + hi / 2;
        }
        EXPECT_TRUE(upperHalf);
    }
}

}  // namespace
