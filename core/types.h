#pragma once
// Basic types of the shared records: 32-bit booleans and curves on the
// shared frequency grid.

#include <array>
#include <cstdint>

/// A boolean as the records keep it: -1 for true, 0 for false. Files hold
/// "1" and "0"; C++ functions return bool.
using Bool32 = std::int32_t;
constexpr Bool32 True32 = -1;
constexpr Bool32 False32 = 0;
constexpr Bool32 toBool32(bool b) { return b ? True32 : False32; }

/// Number of points of `FrequencyGrid` (1 Hz .. 100 kHz).
constexpr int kGridPoints = 3691;
/// The last index of `FrequencyGrid` (100 kHz).
constexpr int kGridLastIndex = kGridPoints - 1;

/// A curve on `FrequencyGrid`: element i at grid index i.
using GridArray = std::array<double, kGridPoints>;
/// A curve on `FrequencyGrid` with one extra element 0 that holds a flag, a
/// type code or an index bound. Two placements are in use: in
/// `CrossoverExchange` and the correction-network exports element i holds
/// grid index i (grid index 0, 1 Hz, is never used there); in `ResultGrid`
/// element i + 1 holds grid index i (see resultGridElement).
using GridArrayX = std::array<double, kGridPoints + 1>;

/// The element of a `ResultGrid` row that holds grid index `gridIndex`.
constexpr int resultGridElement(int gridIndex) { return gridIndex + 1; }
