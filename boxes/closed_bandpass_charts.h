#pragma once
// The design charts of the closed band-pass box, digitised as tables: the
// factors of the lower and upper cut-off frequencies and the efficiency gain
// over a closed box, each a function of the curve shape S (0.4, 0.5, 0.6 or
// 0.7) and the total quality Qt. Pure functions, S first, then Qt.

namespace boxes {

/// The chart band of curve shape `s`: 4 for 0.35 < S < 0.45, 5 for
/// 0.45 < S < 0.55, 6 for 0.55 < S < 0.65, 7 for 0.65 < S < 0.75 (bounds
/// exclusive); 0 when S lies in no band.
int bandpassShapeBand(double s);

/// T1: the lower cut-off frequency is fs/Qts x T1. A step function of Qt
/// per band; 0 when S lies in no band. In band 0.4 a step border is the
/// first Qt of its step (0.80 <= Qt < 0.82 gives 0.323); in the other bands
/// the last (0.63 < Qt <= 0.65 gives 0.28 in band 0.5).
double BandpassLowerFactor(double s, double qt);
/// T2: the upper cut-off frequency is fs/Qts x T2; the same step borders
/// as T1; 0 when S lies in no band.
double BandpassUpperFactor(double s, double qt);
/// Efficiency gain (dB) of the band-pass box over a closed box: per band
/// two lines in Qt that meet near 0 dB at the break Qt (about 1/(2 S));
/// the line below the break holds for Qt below it. 0 when S lies in no band.
double BandpassGain(double s, double qt);
/// The break Qt of the gain lines of S's band (1.25, 1, 0.833, 0.7143): the
/// quality at which the box is as loud as a closed box; 0 when S lies in no band.
double bandpassGainBreak(double s);

}  // namespace boxes
