/*
 * Turns typed or tapped tempos and note indices into display texts. CalcBeatTimes tests the typed
 * number against the rule of its mode, derives the other two quantities and hands the beat time to
 * durationTexts. A tap measurement opens with the first tap, gathers later taps and timer ticks in
 * shared counters, and finish closes it. The note functions work from a 1-based index in which
 * twelve steps make an octave.
 */
#include "calculator/music_tempo.h"

#include <cctype>
#include <cmath>

#include "core/number_text.h"

namespace calc {

namespace {

// 1 .. 1200 BPM (30 .. 300 usual); up to 1000 BPM in the other modes: 50/3
// beats per second, a beat of 60 ms.
const frame::RangeRule kBpmRule{frame::Range{1, 1200, true, false}, frame::between(30, 300), "BPM"};
// The same span as in BPM: 1 BPM is 1/60 per second or a beat of 60000 ms, and the usual 30 .. 300
// BPM become 0.5 .. 5 per second and 2000 .. 200 ms.
const frame::RangeRule kBpsRule{frame::Range{1.0 / 60, 50.0 / 3, true, false}, frame::between(0.5, 5), "1/s"};
const frame::RangeRule kBeatRule{frame::aboveUpTo(60, 60000), frame::Range{200, 2000, true, false}, "ms"};

std::array<std::string, 8> durationTexts(double beatMs, bool valid) {
    const struct {
        const char* name;
        double factor;
        int decimals;
    } notes[] = {{"T4", 4, 1},         {"T2", 2, 1},         {"T1/2", 1.0 / 2, 2},  {"T1/3", 1.0 / 3, 2},
                 {"T1/4", 1.0 / 4, 2}, {"T1/6", 1.0 / 6, 2}, {"T1/8", 1.0 / 8, 2}, {"T1/16", 1.0 / 16, 2}};
    std::array<std::string, 8> texts;
    for (int i = 0; i < 8; ++i) {
        // Dividing by the rounded inverse uses a whole divisor instead of an inexact fraction: 500
        // ms at T1/6 is 500 / 6 = 83.33 ms.
        const double t = notes[i].factor >= 1 ? beatMs * notes[i].factor : beatMs / std::round(1 / notes[i].factor);
        texts[i] = std::string(notes[i].name) + " = " + (valid ? localFixed(t, notes[i].decimals) : "?") + " ms";
    }
    return texts;
}

}  // namespace

const frame::RangeRule kConcertPitchRule{frame::between(100, 1000), {}, "Hz"};

const frame::RangeRule& tempoRule(TempoMode mode) {
    return mode == TempoMode::Bpm ? kBpmRule : mode == TempoMode::Bps ? kBpsRule : kBeatRule;
}

BeatTimes CalcBeatTimes(TempoMode mode, const std::string& input) {
    // 0 stands for a text that is no number; it lies below all three ranges.
    const double x = IsNumberText(input) ? ParseNumber(input) : 0;
    const frame::RangeRule& rule = tempoRule(mode);
    BeatTimes out;
    double beatMs = 0;
    const bool inRange = rule.contains(x);
    if (inRange) out.level = rule.usual->contains(x) ? TempoLevel::Plain : TempoLevel::Doubtful;
    switch (mode) {
    case TempoMode::Bpm:
        out.bpm = input;
        if (!inRange) break;
        out.bps = localFixed(x / 60, 3);
        beatMs = 1000 / (x / 60);
        out.beatMs = localFixed(beatMs, 1);
        break;
    case TempoMode::Bps:
        out.bps = input;
        if (!inRange) break;
        out.bpm = localFixed(60 * x, 1);
        beatMs = 1000 / x;
        out.beatMs = localFixed(beatMs, 1);
        break;
    case TempoMode::BeatTime:
        out.beatMs = input;
        if (!inRange) break;
        out.bps = localFixed(1000 / x, 3);
        out.bpm = localFixed(60 * (1000 / x), 1);
        beatMs = x;
        break;
    }
    // beatMs is still 0 when a case broke off early; the typed text then stays and the other two
    // edits get "?".
    const bool valid = beatMs > 0;
    if (!valid) {
        out.level = TempoLevel::Invalid;
        if (mode != TempoMode::Bpm) out.bpm = "?";
        if (mode != TempoMode::Bps) out.bps = "?";
        if (mode != TempoMode::BeatTime) out.beatMs = "?";
    }
    out.durations = durationTexts(beatMs, valid);
    return out;
}

bool TapTempo::tap() {
    if (count < 0) {
        count = 0;
        elapsed = last = 0;
        return true;
    }
    ++count;
    last = elapsed;
    return false;
}

bool TapTempo::tick() {
    elapsed += 100;
    // At 100 ms a tick, the 25th tick after a tap reaches 2500 and goes on; the 26th ends the
    // measurement.
    return elapsed - last > 2500;
}

TapTempo::Result TapTempo::finish() {
    const int n = count;
    count = -1;
    // Taps all within the first tick give no period: no tempo either.
    if (n <= 0 || last <= 0) return {"??? BPM", false};
    period = last / float(n);
    bpm = 60000 / period;
    const std::string prefix = period / float(n) >= 100 ? "??? " : "";
    return {prefix + "T = " + formatFixed(period, 0) + " ms, " + std::to_string(n) + " Beats, = " + localFixed(bpm, 1) +
                " BPM",
            true};
}

std::string NoteNameEnglish(int index) {
    static const char* const steps[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    // Index 58 gives step 57 % 12 = 9 and octave 57 / 12 = 4, so A4; an index below 1 would reach
    // outside the table.
    return std::string(steps[(index - 1) % 12]) + std::to_string((index - 1) / 12);
}

std::string NoteNameGerman(int index) {
    static const char* const steps[] = {"C", "Cis", "D", "Dis", "E", "F", "Fis", "G", "Gis", "A", "Ais", "H"};
    const int octave = (index - 1) / 12;
    std::string name = steps[(index - 1) % 12];
    if (octave == 0) return ",," + name;
    if (octave == 1) return "," + name;
    if (octave == 2) return name;
    name[0] = char(std::tolower((unsigned char)name[0]));
    // Octaves 0 to 2 have returned above, so the count is not negative: index 58 is octave 4, a'.
    return name + std::string(std::size_t(octave - 3), '\'');
}

double NoteFrequency(double concertPitchHz, int index) {
    if (index > kConcertPitchIndex) return concertPitchHz * std::pow(2.0, (index - kConcertPitchIndex) / 12.0);
    if (index < kConcertPitchIndex) return concertPitchHz / std::pow(2.0, (kConcertPitchIndex - index) / 12.0);
    return concertPitchHz;
}

std::string NoteFrequencyText(double hz) {
    const int decimals = hz < 100 ? 3 : hz < 1000 ? 2 : hz < 10000 ? 1 : 0;
    return localFixed(hz, decimals);
}

}  // namespace calc
