// Fuzzes the measurement file reader with arbitrary files: the first byte
// chooses the format and the divider, the rest is the file. Neither the
// reading pass nor the grid mapping or the smoothing may crash, and what
// they return stays within its bounds.

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "measurement/measurement_file.h"
#include "measurement/measurement_smoothing.h"

using namespace measurement;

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
        GridArray out{};
        smoothCurve(curve.level, curve.first, curve.last, 1 + data[0] % 96, out);
    }
    return 0;
}
