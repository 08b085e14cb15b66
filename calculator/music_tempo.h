#pragma once
// The calculator's music tab as plain routines: a tempo in beats per
// minute, beats per second or beat time with the durations of the note
// values, the tap tempo's measurement, and the note names and frequencies
// of C0 .. D#10 for a concert pitch.

#include <array>
#include <string>

#include "frame/range_rules.h"

namespace calc {

/// `RadioButtonBPM1` .. `3`: which of the three the user gives.
enum class TempoMode { Bpm, Bps, BeatTime };
/// How the given edit is coloured: window colour, yellow, red.
enum class TempoLevel { Plain, Doubtful, Invalid };

/// The three edits' texts (the given one as typed), the colour of the given
/// one and `Label69` .. `Label76` (T4, T2, T1/2, T1/3, T1/4, T1/6, T1/8, T1/16).
struct BeatTimes {
    TempoLevel level = TempoLevel::Plain;
    std::string bpm, bps, beatMs;
    std::array<std::string, 8> durations;
};
/// bps = bpm / 60, T = 1000 / bps ms; the BPM mode takes 1 .. 1200 BPM, the
/// other two modes up to 1000 BPM (50/3 per second, a beat of 60 ms).
BeatTimes CalcBeatTimes(TempoMode mode, const std::string& input);
/// The valid and usual range of the given edit in each mode.
const frame::RangeRule& tempoRule(TempoMode mode);
/// The concert pitch the note table takes, Hz.
extern const frame::RangeRule kConcertPitchRule;

/// The tap tempo: times at the 100 ms resolution of its timer.
struct TapTempo {
    int count = -1;       ///< taps after the first; -1 while no measurement runs
    float elapsed = 0;    ///< ms since the first tap
    float last = 0;       ///< `elapsed` at the latest tap
    float period = 0;     ///< the measured beat time, ms
    float bpm = 0;        ///< the measured tempo, beats per minute

    bool running() const { return count >= 0; }
    /// Starts a measurement (true) or counts a tap (false).
    bool tap();
    /// One timer tick; true when 2500 ms passed without a tap, so the measurement ends.
    bool tick();
    /// Ends the measurement: the result text and whether the tempo can be taken over.
    struct Result {
        std::string text;
        bool usable = false;
    };
    Result finish();
};

inline constexpr int kNoteCount = 124;
inline constexpr int kConcertPitchIndex = 58;   ///< A4, a'
/// Index 1 .. 124: "C0" .. "D#10".
std::string NoteNameEnglish(int index);
/// Index 1 .. 124, Helmholtz names: ",,C" .. ",,H", ",C" .. "H", "c" .. "h", "c'" .. "dis'''''''".
std::string NoteNameGerman(int index);
/// f = a * 2^((index - 58) / 12), Hz.
double NoteFrequency(double concertPitchHz, int index);
/// 3 decimals below 100 Hz, 2 from 100, 1 from 1000, none from 10000; localized.
std::string NoteFrequencyText(double hz);

}  // namespace calc
