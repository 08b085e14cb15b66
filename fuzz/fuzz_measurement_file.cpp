// Fuzzes the measurement file reader with arbitrary files: the first byte
// chooses the format, the divider and the smoothing width, the rest is the
// file. Neither the reading pass nor the grid mapping or the smoothing may
// crash, and what they return stays within its bounds.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "measurement/measurement_file.h"
#include "measurement/measurement_smoothing.h"

using namespace measurement;

/// Grid points smoothed of each mapped curve.
constexpr int kSmoothedSlice = 16;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const FileFormat format = formatOfFilterIndex(1 + data[0] % 4);
    const int divider = 1 + (data[0] >> 2) % 10;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    const ImportedPoints points = readMeasurementStream(in, format, divider);
    if (points.lineCount > kMaxReadingPasses || points.frequencyCount > points.lineCount ||
        points.valueCount > points.lineCount || points.phaseCount > points.lineCount)
        std::abort();
    if (points.lineCount + 1 != int(points.frequency.size()) || points.headLines.size() > 24) std::abort();
    for (const std::string& line : points.headLines)
        if (line.size() > 4 * kMaxLineLength) std::abort();
    for (bool interpolate : {false, true}) {
        const GridCurve curve = mapToGrid(points, interpolate);
        if (curve.mapped == 0) {
            if (curve.first != -1 || curve.last != -1) std::abort();
            continue;
        }
        if (curve.first < 0 || curve.last > kGridLastIndex || curve.first > curve.last) std::abort();
        // The smoothing on a slice of the curve, its start for the nearest
        // points and its end for the interpolated ones: a slice goes through
        // the steps of the whole curve, edges and all, at a fraction of the
        // cost (the whole grid at every width is the unit tests' part).
        const int first = interpolate ? std::max(curve.first, curve.last - kSmoothedSlice + 1) : curve.first;
        const int last = interpolate ? curve.last : std::min(curve.last, curve.first + kSmoothedSlice - 1);
        GridArray out{};
        smoothCurve(curve.level, first, last, 1 + data[0] % 96, out);
    }
    return 0;
}
