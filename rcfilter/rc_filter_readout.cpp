/*
 * Turns a pointer position back into the quantities the chart shows there. The caption function
 * first asks the hit test, then inverts the horizontal scale of the last drawing and branches on
 * the chart kind: frequency and level, or tau, time or angle and percent. In curve mode a sample
 * of the simulated arrays at the pointer's x replaces the value read from y. Nothing is stored
 * here, so geometry, scales and results must come from the same drawing.
 */
#include "rcfilter/rc_filter_readout.h"

#include <cmath>

#include "core/arithmetic.h"
#include "core/frequency_grid.h"
#include "core/number_text.h"

namespace rcf {

namespace {

constexpr double kReadoutPi = 3.14159265358979323846;

std::string si(int digits, double v) { return LocalizeDecimalMark(FormatSiPrefix(digits, 2, v), 0); }
std::string signedFixed(double v, int decimals) { return SignedNumberText(localFixed(v, decimals)); }

}  // namespace

// An sx of 0, its default, means that no chart has been drawn; refusing it keeps the division by
// sx in readoutCaption away from zero.
bool onChart(const ReadoutInput& in, int x, int y) {
    const ChartGeometry& g = in.geometry;
    if (g.width <= 0 || g.height <= 0 || !(in.scales.sx > 0)) return false;
    return g.left <= x && x <= g.clientWidth - g.left && g.top - 5 < y && y <= g.bottom;
}

std::optional<std::string> readoutCaption(const ReadoutInput& in, int x, int y) {
    if (!onChart(in, x, y)) return std::nullopt;
    const ChartGeometry& g = in.geometry;
    const double dx = (x - g.left) / in.scales.sx;
    // The client height cancels out and leaves bottom - top. With top 200 and bottom 560, y = 240
    // gives 5 - 45 * 40 / 360 = 0 dB and 180 - 360 * 40 / 360 = 140°.
    const double h = g.clientHeight - g.top - (g.clientHeight - g.bottom);
    const std::string head = in.curveMode ? std::string("RC-Filter: ") + (in.english ? "Curve " : "Kurve ")
                                          : std::string("RC-Filter: Cursor ");
    if (in.kind == FrequencyResponse) {
        // The axis starts at 1 Hz and dx counts decades, so dx = 3 is 1000 Hz.
        const double f = std::pow(10.0, dx);
        const int i = FrequencyToIndex(f);
        const std::size_t at = std::size_t(i);
        const bool riaa = (in.type == RiaaStandard || in.type == RiaaReal) && in.riaa;
        double level, phase;
        if (in.curveMode && in.shown) {
            level = in.shown->level[at];
            phase = in.shown->phase[at];
        } else {
            level = 5 - kLevelSpan * (y - g.top) / h;
            phase = 180 - 360 * (y - g.top) / h;
        }
        std::string text = head + localFixed(f, f >= 100 ? 0 : 1) + " Hz / " + localFixed(level, 1) + " dB (" +
                           si(3, std::pow(10.0, level / 20) * in.inputRms) + "V RMS) ";
        if (in.curveMode) {
            text += "/ " + localFixed(phase, 0) + "°";
            if (riaa) text += ", RIAA-Delta = " + signedFixed(level - (*in.riaa)[at], 2) + " dB";
        } else {
            if (in.showPhase) text += " / " + localFixed(phase, 0) + "°";
            if (riaa) text += ", RIAA:  " + signedFixed((*in.riaa)[at], 2) + " dB";
        }
        return text;
    }

    // Pixels grow downwards from +100 % at the top: with top 200 and sy 1.8, y = 380 gives (200 +
    // 180 - 380) / 1.8 = 0 %.
    double value = (g.top + 100 * in.scales.sy - y) / in.scales.sy;
    const bool byTau = in.kind == RisingOverTau || in.kind == FallingOverTau;
    const bool fine = in.curveMode && byTau;   // more digits along an edge over tau
    const std::string tauUnknown = "?";
    std::string position;
    if (byTau) {
        const double tTau = dx - 1;
        if (in.curveMode && in.edge) value = (*in.edge)[EdgeIndexOfTau(tTau)];
        position = localFixed(tTau, 2) + " tau (" + si(3, tTau * in.edgeTau / 1000) + "s)";
    } else if (in.kind == SineOverPeriod) {
        const double phi = dx - 45;
        if (in.curveMode && in.sine) value = in.sine->periodOutput[SineIndexOfAngle(phi)];
        position = localFixed(phi, 1) + "° (=" + localFixed(phi / 180, 2) + "*pi =" + localFixed(kReadoutPi * phi / 180, 2) +
                   " rad)";
    } else {
        // The axis starts one division before the edge. At 0.1 ms per division dx = 3 is 0.0002 s,
        // and with an edgeTau of 0.1 ms that reads 2.00 tau.
        const double t = (dx - 1) * in.timePerDivision / 1000;
        // The time constant is known only for the first-order types.
        const std::string tTau = in.edgeTau > 1e-11 ? localFixed(t / in.edgeTau * 1000, 2) : tauUnknown;
        if (in.kind == SineOverTime) {
            if (in.curveMode && in.sine) value = in.sine->timeOutput[SineIndexOfTime(t, in.timePerDivision)];
            position = si(3, t) + "s";
        } else {
            if (in.curveMode && in.edge) value = (*in.edge)[EdgeIndexOfTime(t, in.timePerDivision)];
            position = si(3, t) + "s (" + tTau + " tau)";
        }
    }
    return head + position + " / " + localFixed(value, fine ? 3 : 2) + " % (" +
           si(fine ? 4 : 3, in.inputPeak * value / 100) + "V) ";
}

}  // namespace rcf
