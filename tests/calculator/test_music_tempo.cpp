// The music tab's numbers: the tempo's bands in its three modes, the note
// durations, the tap tempo's measurement and the note table.

#include <gtest/gtest.h>

#include "calculator/music_tempo.h"
#include "core/shared_records.h"

namespace {

using namespace calc;

// Checks the tempo calculator: a beat given in any of three ways, the note lengths that follow
// from it, the tap measurement and the note table. CalcBeatTimes takes the typed text with its
// mode and returns the texts together with a level that says whether the input is plain, doubtful
// or invalid. The tap tempo is the one part with state: it is driven by ticks and taps in time
// order and read by finish once a tick reports the end. The fixture keeps the global language
// German, which gives the decimal comma.
class Music : public ::testing::Test {
protected:
    void SetUp() override { AppSettings.Language = "deutsch"; }
    void TearDown() override { AppSettings.Language = "deutsch"; }
};

TEST_F(Music, OneHundredTwentyBeatsPerMinuteGiveTheirBeatAndNoteDurations) {
    // 120 / 60 = 2 beats per second, so a beat lasts 500 ms; T4 is four beats and T1/3 a third of
    // one, 166,67 ms.
    const BeatTimes t = CalcBeatTimes(TempoMode::Bpm, "120");
    EXPECT_EQ(t.level, TempoLevel::Plain);
    EXPECT_EQ(t.bps, "2,000");
    EXPECT_EQ(t.beatMs, "500,0");
    EXPECT_EQ(t.durations, (std::array<std::string, 8>{"T4 = 2000,0 ms", "T2 = 1000,0 ms", "T1/2 = 250,00 ms",
                                                       "T1/3 = 166,67 ms", "T1/4 = 125,00 ms", "T1/6 = 83,33 ms",
                                                       "T1/8 = 62,50 ms", "T1/16 = 31,25 ms"}));
}

TEST_F(Music, EachModeHasItsBands) {
    const struct {
        TempoMode mode;
        const char* input;
        TempoLevel level;
    } cases[] = {
        {TempoMode::Bpm, "0,9", TempoLevel::Invalid},      {TempoMode::Bpm, "1", TempoLevel::Doubtful},
        {TempoMode::Bpm, "29,9", TempoLevel::Doubtful},    {TempoMode::Bpm, "30", TempoLevel::Plain},
        {TempoMode::Bpm, "300", TempoLevel::Plain},        {TempoMode::Bpm, "301", TempoLevel::Doubtful},
        {TempoMode::Bpm, "1199", TempoLevel::Doubtful},    {TempoMode::Bpm, "1200", TempoLevel::Invalid},
        {TempoMode::Bpm, "x", TempoLevel::Invalid},        {TempoMode::Bps, "0,0166", TempoLevel::Invalid},
        {TempoMode::Bps, "0,0167", TempoLevel::Doubtful},  {TempoMode::Bps, "0,5", TempoLevel::Plain},
        {TempoMode::Bps, "5,1", TempoLevel::Doubtful},     {TempoMode::Bps, "16,6", TempoLevel::Doubtful},
        {TempoMode::Bps, "16,667", TempoLevel::Invalid},   {TempoMode::BeatTime, "60", TempoLevel::Invalid},
        {TempoMode::BeatTime, "60,1", TempoLevel::Doubtful}, {TempoMode::BeatTime, "200", TempoLevel::Plain},
        {TempoMode::BeatTime, "2000", TempoLevel::Doubtful}, {TempoMode::BeatTime, "60000", TempoLevel::Doubtful},
        {TempoMode::BeatTime, "60001", TempoLevel::Invalid},
    };
    // The modes don't share one set of limits. 1199 BPM is accepted, while 16,667 beats per second
    // and 60 ms, both about 1000 BPM, are invalid. 30 BPM is plain, but the same tempo typed as
    // 2000 ms is doubtful.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(CalcBeatTimes(c.mode, c.input).level, c.level);
    }
    EXPECT_EQ(CalcBeatTimes(TempoMode::BeatTime, "60000").bpm, "1,0");
    const BeatTimes red = CalcBeatTimes(TempoMode::Bps, "16,667");
    EXPECT_EQ(red.bpm, "?");
    EXPECT_EQ(red.beatMs, "?");
    // The field being typed in keeps its text even when invalid; the values computed from it turn
    // into question marks.
    EXPECT_EQ(red.bps, "16,667");
    EXPECT_EQ(red.durations[0], "T4 = ? ms");
    EXPECT_EQ(red.durations[7], "T1/16 = ? ms");
}

/// Taps at the given ticks of the 100 ms timer, then ticks until the measurement ends.
TapTempo::Result tapAt(std::initializer_list<int> ticks, TapTempo& tap) {
    int now = 0;
    for (int t : ticks) {
        // The clock runs up to the tap's time before the tap counts, so a tap at 0 comes before
        // the first tick. If a tick ends the measurement early, the remaining taps are dropped.
        for (; now < t; ++now)
            if (tap.tick()) return tap.finish();
        tap.tap();
    }
    // 100 ticks are 10 s without a tap. The limit turns a measurement that doesn't end into a
    // failed comparison instead of a hanging test.
    for (int i = 0; i < 100; ++i)
        if (tap.tick()) return tap.finish();
    return {"never ended", false};
}

TEST_F(Music, TheTapTempoMeasuresTheBeatAndMarksADoubtfulResult) {
    const struct {
        std::initializer_list<int> ticks;
        const char* text;
        bool usable;
    } cases[] = {
        {{0}, "??? BPM", false},
        // Taps all within the first tick: no period, no tempo.
        {{0, 0, 0}, "??? BPM", false},
        {{0, 5, 10, 15, 20}, "??? T = 500 ms, 4 Beats, = 120,0 BPM", true},
        {{0, 5, 10, 15, 20, 25, 30}, "T = 500 ms, 6 Beats, = 120,0 BPM", true},
    };
    // Five taps 5 ticks apart span 2000 ms and 4 beats, so 500 ms and 120 BPM. With so few beats
    // the text is marked by question marks yet stays usable; with 6 beats the mark is gone.
    for (const auto& c : cases) {
        TapTempo tap;
        const TapTempo::Result r = tapAt(c.ticks, tap);
        EXPECT_EQ(r.text, c.text);
        EXPECT_EQ(r.usable, c.usable);
        EXPECT_FALSE(tap.running());
    }
}

TEST_F(Music, TheNoteTableNamesAndTunesC0ToDSharp10) {
    const struct {
        int index;
        const char* english;
        const char* german;
        const char* hz;
    } cases[] = {{1, "C0", ",,C", "16,352"},     {12, "B0", ",,H", "30,868"},  {13, "C1", ",C", "32,703"},
                 {25, "C2", "C", "65,406"},      {37, "C3", "c", "130,81"},    {49, "C4", "c'", "261,63"},
                 {58, "A4", "a'", "440,00"},     {59, "A#4", "ais'", "466,16"}, {85, "C7", "c''''", "2093,0"},
                 {124, "D#10", "dis'''''''", "19912"}};
    // Index 58 is the 440 Hz reference and each step is a semitone, so C4 at index 49 is 440 *
    // 2^(-9/12) = 261,63 Hz. The texts carry five significant digits, so the decimals shrink as
    // the pitch rises. German names use H for B, capitals and commas for low octaves and
    // apostrophes for high ones.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(NoteNameEnglish(c.index), c.english);
        EXPECT_EQ(NoteNameGerman(c.index), c.german);
        EXPECT_EQ(NoteFrequencyText(NoteFrequency(440, c.index)), c.hz);
    }
}

}  // namespace
