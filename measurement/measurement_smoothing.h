#pragma once
// Smoothing of a measured curve over 1/n octave on `FrequencyGrid`: the
// mean of log-spaced samples between f / 2^(1/2n) and f x 2^(1/2n), the
// curve's end values standing in beyond its measured range.

#include "core/types.h"

namespace measurement {

/// The octave fraction n of an averaging scroll bar's position: 1 -> 1,
/// 2..10 -> the position, 11 -> 12, 12 -> 24, 13 -> 48, 14 -> 96, any other 1.
int OctaveFraction(int position);
/// Samples per grid point for 1/n octave: Round(900 / n), halves to even.
int smoothingSampleCount(int n);
/// `out`[first..last] := `raw` smoothed over 1/n octave; the other entries
/// of `out` stay. Nothing for an empty range.
void smoothCurve(const GridArray& raw, int first, int last, int n, GridArray& out);
/// The same for a phase in degrees: the phase is unwrapped over the range
/// (no step of more than 180 degrees between neighbours), smoothed, and
/// each result brought back by the whole turns its point was moved, so that
/// a curve without a wrap smooths exactly as `smoothCurve` does.
void smoothPhaseCurve(const GridArray& raw, int first, int last, int n, GridArray& out);

}  // namespace measurement
