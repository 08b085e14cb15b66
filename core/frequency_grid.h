#pragma once
// The shared frequency axis of all fine curves, and the coarser grid and
// range settings of the curve exports.

#include <array>

#include "core/types.h"

/// The 3691 frequencies (Hz) of the shared grid: index 0 = 1 Hz, 1..990 =
/// (i + 10)/10 (to 100 Hz), 991..1890 = i - 890 (to 1 kHz), 1891..2790 =
/// 10 i - 17900 (to 10 kHz), 2791..3690 = 100 i - 269000 (to 100 kHz).
/// Built once; reach it through the two routines below.
const GridArray& FrequencyGrid();
/// The grid index of f (Hz): 0 for f up to 1 Hz; up to 100 Hz Round(10 f - 10);
/// up to 1 kHz Round(f - 100) + 990; up to 10 kHz Round(f/10 - 100) + 1890;
/// below 100 kHz Round(f/100 - 100) + 2790; 3690 from 100 kHz on (Round to
/// the nearest, halves to even). NaN gives 0.
int FrequencyToIndex(double f);
/// Element i of `FrequencyGrid`; 1 Hz for i below 0, 100 kHz for i above 3690.
double IndexToFrequency(int i);

/// The numbers of `ExportFrequencyGrid`.
constexpr int kExportFirstNumber = 10;
constexpr int kExportLastNumber = 290;
constexpr int kExportPoints = kExportLastNumber - kExportFirstNumber + 1;
/// The 281 frequencies (Hz) numbered 10..290 at which the crossover windows
/// store curves in configuration sections (keys "f", "V", "P" + number):
/// element n - 10 holds number n. 10..100 Hz in 1 Hz steps, to 1 kHz in
/// 10 Hz, to 10 kHz in 100 Hz and to 20 kHz in 1 kHz steps.
const std::array<int, kExportPoints>& ExportFrequencyGrid();
/// The frequency of export number n: n for n up to 100; 10 n - 900 for
/// 101..190; 100 n - 18000 for 191..280; 1000 n - 270000 for 281..290;
/// numbers outside 10..290 are held to the nearer end.
int ExportFrequency(int number);

/// [Filterexport] `sfu` to the lowest exported frequency in Hz: 0: 2, 1: 5,
/// 2: 10, 3: 20, 4: 50, 5: 100, any other 10.
int ExportLowerFrequency(int index);
/// [Filterexport] `sfo` to the highest exported frequency in kHz: 0: 10,
/// 1: 20, 2: 40, 3: 50, 4: 100, any other 20.
int ExportUpperFrequencyKhz(int index);
/// [Filterexport] `svpd` to n, the step of exported grid indexes: 0..7 give
/// 30, 15, 10, 6, 5, 4, 3, 2; any other 1.
int ExportResolutionStep(int index);
