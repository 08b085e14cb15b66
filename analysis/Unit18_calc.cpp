// The maximum-sound-pressure window's calculations: the groups and their
// total, the excursion page, the air-absorption page and the graph.

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "analysis/Unit18.h"
#include "core/arithmetic.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "frame/chart_frame.h"
#include "frame/chart_style.h"

using namespace platform;
using namespace maxspl;

namespace {

/// The number of an edit, or `fallback` when its text is no number.
double editNumber(const Edit& e, double fallback) { return IsNumberText(e.text()) ? ParseNumber(e.text()) : fallback; }

void shade(Edit& e, Shade s) { e.setColor(shadeColor(s)); }

// Takes no language flag, unlike byLanguage: the choice of the decimal mark is left to
// LocalizeDecimalMark.
std::string localized(double value, int decimals) { return LocalizeDecimalMark(formatFixed(value, decimals), 0); }

/// Comma form in German, '.' in English.
std::string byLanguage(double value, int decimals, bool english) {
    const std::string text = formatFixed(value, decimals);
    return english ? text : PointToComma(text);
}

// The buttons are asked in the order free, floor, wall, corner and the first checked one decides;
// the arguments are told apart by position only.
Placement placementOf(const RadioButton* free, const RadioButton* floor, const RadioButton* wall,
                      const RadioButton* corner) {
    if (free->checked()) return Placement::Free;
    if (floor->checked()) return Placement::Floor;
    if (wall->checked()) return Placement::Wall;
    if (corner->checked()) return Placement::Corner;
    // A group with no button checked is computed as standing free.
    return Placement::Free;
}

/// A pixel coordinate from a value that may lie far outside the window.
int pixel(double v) { return int(std::clamp(roundHalfEven(v), std::int64_t(-100000), std::int64_t(100000))); }

}  // namespace

// Works down the page in one pass, each step using what earlier ones left in the members:
// sensitivity, power, coil temperature, effective power, group levels, total, display. Group 1
// leads: without a usable sensitivity there, groups 2 and 3 and Ltot are not recalculated and keep
// their last values. The excursion curve at the end is dealt with in both cases.
void TDruck::CalcMaxSpl() {
    const bool english = isEnglish();
    const TDriverParams& d = CurrentDriver;

    // 1-3: sensitivity and efficiency of group 1.
    Sensitivity1 = editNumber(*Edit1, 0);
    shade(*Edit1, sensitivityShade(Sensitivity1));
    // Cleared first, so that an unusable sensitivity leaves 0 here, which fails the test against
    // 30 in step 17 and marks the excursion curve as not valid.
    OneMetreLevel = 0;
    Count1 = ScrollBar1->position();
    if (sensitivityUsable(Sensitivity1)) {
        Efficiency1 = efficiencyPercent(Sensitivity1);
        Label11->setCaption(efficiencyText(Sensitivity1, 3, english));

        // 4: power per driver.
        const bool powerIsNumber = IsNumberText(Edit5->text());
        Power1 = powerIsNumber ? ParseNumber(Edit5->text()) : 0;
        shade(*Edit5, powerIsNumber ? powerShade(Power1) : Shade::Red);
        // Text that is no number arrives here as 0 and is computed as 1 W, as is a typed 0.05; 0.1
        // stays as it is. The edit's colour was chosen before this and still reflects the input.
        if (Power1 < 0.1) Power1 = 1;

        // 5-7: coil temperature and heating.
        if (CheckBox2->checked()) ScrollBarTemp->setPosition(estimateCoilTemperature(Power1, boxKind()));
        // Read back from the bar whether the estimate or the user set it, so that bar, label and
        // heating use the same temperature.
        CoilTemperature = ScrollBarTemp->position();
        Label39->setCaption(formatFixed(CoilTemperature, 0) + " °C");
        const CoilHeating heat = coilHeating(Power1, CoilTemperature, d.Re, d.Qes, d.Qms);
        // Group 1's levels are computed from this power, while the power total below still counts
        // Power1.
        EffectivePower = heat.effectivePower;
        if (CoilTemperature > 20) {
            const std::string re = byLanguage(d.Re, 2, english);
            const std::string rh = byLanguage(heat.hotRe, 2, english);
            const std::string qts = byLanguage(d.Qts, 3, english);
            const std::string hotQts = byLanguage(heat.hotQts, 3, english);
            Label40->setCaption(english ? "Re rises from " + re + " to " + rh + " Ohm, Qts from " + qts + " to " + hotQts
                                        : "Re steigt von " + re + " auf " + rh + " Ohm, Qts von " + qts + " auf " +
                                              hotQts);
        } else {
            Label40->setCaption("Re= " + localized(heat.hotRe, 2) + " Ohm, Qts(c) = " + localized(heat.hotQts, 3));
        }

        // 8-10: group 1 at the listening position.
        Distance1 = ScrollBar2->position() / 10.0;
        // The bar counts tenths of a metre: position 35 gives a Distance1 of 3.5.
        Label9->setCaption(localized(Distance1, 2) + " m");
        Label6->setCaption(std::to_string(Count1));
        const Placement place1 = placementOf(RadioButton1, RadioButton0, RadioButton2, RadioButton3);
        Level1 = groupLevel(Sensitivity1, EffectivePower, Count1, Distance1, CheckBox3->checked(),
                            CheckBoxDistance->checked(), place1);
        // The same group at 1 m, free and with both options off, so the excursion curve does not
        // change with the listening position.
        OneMetreLevel = groupLevel(Sensitivity1, EffectivePower, Count1, 1, false, false, Placement::Free);
        const double w1 = Power1 * Count1;
        // The groups are combined as pressures in Pa, because levels in dB cannot simply be added.
        const double p1 = soundPressurePa(Level1);

        // 11-12: groups 2 and 3, always computed.
        struct Group {
            Edit* spl;
            Label* efficiency;
            const char* invalidText;
            Label* power;
            ScrollBar* powerBar;
            ScrollBar* countBar;
            ScrollBar* distanceBar;
            Label* distance;
            Label* count;
            Placement placement;
            CheckBox* used;
            double* sensitivity;
            double* eta;
            int* watts;
            int* n;
            double* metres;
            double* level;
        };
        // Each row ties a group's controls to the members that receive its results, so one loop
        // body can serve both groups. The initialisers are matched by position and must follow the
        // order of the struct's fields. The placement is read from the buttons while the array is
        // built.
        const Group groups[2] = {
            {Edit2, Label21, "Wirkungsgrad in %", Label23, ScrollBar3, ScrollBar4, ScrollBar5, Label27, Label25,
             placementOf(RadioButton4, RadioButton5, RadioButton6, RadioButton7), CheckBox_2, &Sensitivity2,
             &Efficiency2, &Power2, &Count2, &Distance2, &Level2},
            {Edit3, Label29, "%", Label31, ScrollBar6, ScrollBar7, ScrollBar8, Label35, Label33,
             placementOf(RadioButton8, RadioButton9, RadioButton10, RadioButton11), CheckBox1, &Sensitivity3,
             &Efficiency3, &Power3, &Count3, &Distance3, &Level3},
        };
        // A group that is not ticked keeps its zeros here and so adds nothing to the total level
        // or power.
        double pressures[2] = {0, 0};
        double watts[2] = {0, 0};
        // Group 1 has no tick box for the total and is always counted.
        int counted = Count1;
        for (int g = 0; g < 2; ++g) {
            const Group& c = groups[g];
            const double s = *c.sensitivity = editNumber(*c.spl, 0);
            shade(*c.spl, sensitivityShade(s));
            if (sensitivityUsable(s)) {
                *c.eta = efficiencyPercent(s);
                c.efficiency->setCaption(efficiencyText(s, 2, english));
            } else {
                c.efficiency->setCaption(c.invalidText);
            }
            *c.watts = c.powerBar->position();
            c.power->setCaption(std::to_string(*c.watts) + " W");
            *c.n = c.countBar->position();
            *c.metres = c.distanceBar->position() / 10.0;
            c.distance->setCaption(localized(*c.metres, 2) + " m");
            c.count->setCaption(std::to_string(*c.n));
            *c.level = groupLevel(s, *c.watts, *c.n, *c.metres, false, false, c.placement);
            // The group's level is stored whether or not it is ticked; the tick only decides about
            // pressure, power and count in the totals.
            if (c.used->checked()) {
                pressures[g] = soundPressurePa(*c.level);
                watts[g] = double(*c.watts) * *c.n;
                counted += *c.n;
            }
        }

        // 14-15: the total and its texts.
        Ltot = totalLevel(p1, pressures[0], pressures[1]);
        // Electrical power adds up directly: 2 x 50 W and a ticked group of 4 x 30 W give 220 W.
        const double total = w1 + watts[0] + watts[1];
        Label4->setCaption(localized(Ltot, 1) + " dB");
        // Undoes the hiding done when the sensitivity was last unusable.
        Label4->setVisible(true);
        const std::string w = formatFixed(total, 0);
        Label7->setCaption(english ? "power of all " + std::to_string(counted) + " speakers " + w + " W"
                                   : "Leistung aller " + std::to_string(counted) + " Chassis " + PointToComma(w) +
                                         " W");
        // Built from captions set earlier in this method, so it has to come after them. It reads,
        // for example, "2x 50W + 4x 30 W".
        std::string hint = Label6->caption() + "x " + Edit5->text() + "W";
        if (CheckBox_2->checked()) hint += " + " + Label25->caption() + "x " + Label23->caption();
        if (CheckBox1->checked()) hint += " + " + Label33->caption() + "x " + Label31->caption();
        Label7->setHint(hint);
        const std::string p = byLanguage(soundPressurePa(Ltot), 1, english);
        const std::string n = byLanguage(loudnessSone(Ltot), 1, english);
        Label10->setCaption(english ? "pressure " + p + " Pa, loudness " + n + " sone"
                                    : "Druck " + p + " Pa, Lautheit " + n + " sone");

        // 16: the display.
        const bool bar = RadioButton_bar->checked();
        // With the Xmax display neither branch runs: its curve is only filled in step 17, and the
        // refresh at the end of the method draws it.
        if (bar) {
            Gauge->setVisible(true);
            for (Label* l : ScaleLabels) l->setVisible(true);
            Gauge->setProgress(barProgress(Ltot));
            Gauge->setForeColor(barColor(Ltot));
        } else if (!RadioButton_Xmax->checked()) {
            Gauge->setVisible(false);
            for (Label* l : ScaleLabels) l->setVisible(false);
            // Both calls fill BandCurve from Ltot and then refresh the graph, so the total must be
            // ready by now.
            if (RadioButton_graph->checked())
                ShowPhonGraph();
            else
                FillWeightedCurve();
        }
    } else {
        Label11->setCaption("%");
        Label4->setVisible(false);
        Gauge->setProgress(75);
        Label10->setCaption("-");
        Label7->setHint("-");
    }

    // 17: the excursion curve of group 1.
    const double diameter = editNumber(*Edit4, 0);
    shade(*Edit4, diameterShade(diameter));
    // Either condition failing clears the valid flag, so a curve from earlier inputs is not drawn
    // for the new ones.
    if (OneMetreLevel > 30 && diameter > 2) {
        // Area of a circle in cm²: a diameter of 20 cm gives 314 cm², and two drivers together 628
        // cm².
        const double sd = diameter * diameter * 3.14159265358979323846 / 4;
        Label44->setCaption("Sd= " + formatFixed(sd, 0) + " cm², A= " + formatFixed(sd * Count1, 0) + " cm²");
        const double k = excursionBoxFactor(boxKind());
        // The curve is indexed directly by frequency in Hz; elements below kExcursionFirstHz are
        // not written.
        for (int f = kExcursionFirstHz; f <= kExcursionLastHz; ++f)
            ExcursionCurve[std::size_t(f)] = excursionMm(OneMetreLevel, diameter, Count1, k, f);
        ExcursionCurveValid = 1.0;
    } else {
        ExcursionCurveValid = 0.0;
        Label44->setCaption("?");
    }
    // Refreshed after the flag is set either way, so that an invalid design replaces the curve by
    // its reason.
    if (RadioButton_Xmax->checked()) refreshGraph();
}

// Bands are counted from 1. BandCurve is shared with FillWeightedCurve, so the graph shows
// whichever of the two ran last.
void TDruck::FillPhonCurve() {
    for (int i = 1; i <= kBandCount; ++i) BandCurve[std::size_t(i)] = BandLoudnessLevel(i, Ltot);
}

void TDruck::ShowPhonGraph() {
    FillPhonCurve();
    refreshGraph();
}

// Weighting A applies when none of the other buttons is checked. Overwrites the BandCurve that
// FillPhonCurve also uses, then refreshes the graph.
void TDruck::FillWeightedCurve() {
    Weighting w = Weighting::A;
    if (RadioButtonDBB->checked()) w = Weighting::B;
    else if (RadioButtonDBC->checked()) w = Weighting::C;
    else if (RadioButtondBD->checked()) w = Weighting::D;
    else if (RadioButtonCCIR->checked()) w = Weighting::Ccir468;
    for (int i = 1; i <= kBandCount; ++i) BandCurve[std::size_t(i)] = WeightedLevel(w, i, Ltot);
    refreshGraph();
}

// Draws from the curves CalcMaxSpl has stored and calculates none itself. The grid comes first, in
// the scale of the chosen display, then the excursion curve or the band curve on top of it.
void TDruck::DrawSplGraph() {
    Canvas& c = canvas();
    const frame::ChartMargins m = frame::chartMarginsFromSettings();
    const int cw = clientWidth();
    const int top = CheckBoxcub->top() + CheckBoxcub->height() + 8;
    const int x0 = m.side;
    const int yb = clientHeight() - m.bottom;
    const int h = yb - top;
    const int w = cw - 2 * m.side;
    // A window too small for the margins leaves no area to scale into, so nothing is drawn.
    if (h <= 0 || w <= 0) return;

    const bool excursion = RadioButton_Xmax->checked();
    // Excursion runs from 0 to 50 mm over 30 to 431 Hz; levels cover 60 dB below a top that
    // follows Ltot, over 20 to 16000 Hz.
    const int ymax = excursion ? 50 : bandGraphTop(Ltot);
    const int span = excursion ? 50 : 60;
    const int fmin = excursion ? 30 : 20;
    const int fmax = excursion ? 431 : 16000;
    // Larger values lie higher, at smaller y. With h = 300, a top of 110 dB and a span of 60, 80
    // dB lands at top + 550 - 400, halfway down.
    auto y = [&](double v) { return top + pixel(double(ymax) * h / span) - pixel(v * h / span); };
    // Pixels per decade of frequency. For 600 pixels over 20 to 16000 Hz this is about 206.7, so
    // 200 Hz lies 207 pixels right of x0.
    const double k = w / std::log10(double(fmax) / fmin);
    auto x = [&](double f) { return x0 + pixel(std::log10(f) * k - std::log10(double(fmin)) * k); };

    const int step = gridStep(span);
    // Testing each whole value for divisibility keeps the lines on multiples of the step even when
    // the top is not one.
    for (int i = ymax - span; i <= ymax; ++i) {
        if (i % step != 0) continue;
        c.moveTo(x0, y(i));
        c.lineTo(cw - m.side, y(i));
        char text[16];
        std::snprintf(text, sizeof text, "%2d", i);
        c.textOut(m.textSide, y(i) - 5, LocalizeDecimalMark(text, 0));
    }
    // The two edges and the middle line run across the full client width, past the side margins
    // where the other lines stop.
    for (int edge : {top, yb, top + pixel(h / 2.0)}) {
        c.moveTo(0, edge);
        c.lineTo(cw, edge);
    }
    for (int f = fmin; f <= fmax; ++f) {
        if (!frequencyGridLine(f)) continue;
        c.moveTo(x(f), top);
        c.lineTo(x(f), yb);
        if (frequencyLabelled(f, fmin, fmax))
            c.textOut(x(f) - 8, clientHeight() - m.text, LocalizeDecimalMark(frequencyLabelText(f), 0));
    }

    if (excursion) {
        if (ExcursionCurveValid > 0.5) {
            c.moveTo(x0, y(ExcursionCurve[kExcursionFirstHz]));
            for (int f = kExcursionFirstHz; f <= kExcursionLastHz; ++f) c.lineTo(x(f), y(ExcursionCurve[std::size_t(f)]));
            c.textOut(cw - 60, 382, "Xmax (mm)");
        } else {
            // The grid is already drawn; the reason for the lacking curve goes into the same area.
            frame::ChartFrame area;
            area.left = x0;
            area.right = cw - m.side;
            area.top = top;
            area.bottom = yb;
            frame::drawChartReason(c, area, frame::invalidDesignReason(isEnglish()));
        }
        return;
    }
    // Any other position of the bar leaves just the grid. The excursion display has returned
    // before this and does not depend on it.
    if (SBar_draw->position() != 0) return;
    // Since y grows downwards, the minimum holds levels below the axis on its bottom edge: 40 dB
    // on an axis of 50 to 110 is drawn at yb. Band 1 starts at x0 itself.
    c.moveTo(x0, std::min(y(BandCurve[1]), yb));
    for (int i = 2; i <= kBandCount; ++i)
        c.lineTo(x(ThirdOctaveCentres[std::size_t(i)]), std::min(y(BandCurve[std::size_t(i)]), yb));
    c.textOut(cw - 60, 382, "dB/phon");
}

// Solves for the quantity whose button is checked, taking the other three from their edits, and
// writes the answer into that quantity's own edit.
void TDruck::CalcDiaphragmExcursion() {
    const double k = CheckTyp->checked() ? 0.74 : 0.37;
    const int n = ScrollBarLS->position();
    Label42->setCaption((isEnglish() ? "numbers of speakers : " : "Anzahl Lautsprecher : ") + std::to_string(n));
    struct Row {
        RadioButton* selector;
        Edit* input;
        Solve solve;
    };
    // The order is fixed: the reads below take rows 0 to 3 as level, excursion, diameter and lower
    // frequency.
    const Row rows[4] = {{RadioPmax, EditPmax, Solve::Spl},
                         {RadioXmax, EditXmax, Solve::Xmax},
                         {RadioD, EditDia, Solve::Diameter},
                         {Radiofgu, Editfgu, Solve::LowerFrequency}};
    const Row* selected = nullptr;
    for (const Row& r : rows)
        if (r.selector->checked()) selected = &r;
    if (!selected) return;
    // The wanted quantity is passed as 0, because its edit still holds the previous answer or "?".
    auto read = [&](const Row& r) { return r.selector->checked() ? 0.0 : editNumber(*r.input, 0); };
    ExcursionInputs in;
    in.spl = read(rows[0]);
    in.xmaxMm = read(rows[1]);
    in.diameterCm = read(rows[2]);
    in.lowerHz = read(rows[3]);
    in.count = n;
    in.boxFactor = k;
    const std::optional<ExcursionSolution> s = solveExcursion(selected->solve, in);
    if (!s) {
        // Without a solution Label41 keeps its earlier text.
        selected->input->setText("?");
        return;
    }
    // Rounded to one decimal; once another quantity is selected, this text is what gets read as
    // input.
    selected->input->setText(localized(s->value, 1));
    Label41->setCaption("Sd = " + formatFixed(s->areaCm2, 0) + " cm², Vd = " + localized(s->volumeCm3, 1) + " cm³ ");
}

void TDruck::CalcAirAbsorption() {
    const bool english = isEnglish();
    const int celsius = ScrollBar9->position();
    const double t = celsius + 273.15;
    const int humidity = ScrollBar10->position();
    const int kpa = ScrollBar11->position();
    // The kelvin value serves the caption only. For 20 °C it shows 293 K and 68 °F.
    Label52->setCaption(std::to_string(celsius) + " °C (= " + formatFixed(t, 0) + " K = " +
                        formatFixed((t - 273.15) * 9 / 5 + 32, 0) + " °F)");
    Label53->setCaption(std::to_string(humidity) + " %");
    Label54->setCaption(std::to_string(kpa) + " kPa");
    // Text that is no number becomes -1, which fails the range test below and ends in "?".
    const double f = editNumber(*Edit6, -1);
    const double dist = editNumber(*Edit7, -1);
    shade(*Edit6, absorptionFrequencyShade(f));
    shade(*Edit7, absorptionDistanceShade(dist));
    if (f < 10 || f > 30000 || dist < 1 || dist > 2000) {
        Label51->setCaption("m");
        Label55->setCaption("?");
        Label56->setCaption("?");
        return;
    }
    // One foot is 30.48 cm, so 100 m shows as 328 ft.
    Label51->setCaption("m (= " + formatFixed(dist * 100 / 30.48, 0) + " ft)");
    // The loss in dB grows in proportion to distance, hence the plain product; the pressure bar's
    // kPa are passed on as Pa.
    const double tone = airAbsorptionPerMetre(celsius, humidity, kpa * 1000.0, f) * dist;
    Label55->setCaption((english ? "absorbtion of sound (tone): " : "Dämpfung Sinuston: ") + localized(tone, 2) +
                        " dB");
    // The noise figure is derived from the tone's total loss and may have no value, which shows as
    // "?".
    const std::optional<double> noise = noiseBandAbsorption(tone);
    Label56->setCaption(noise ? (english ? "absorbtion third noise acc. Crocker: "
                                         : "Dämpfung Terzrauschen nach Crocker: ") +
                                    localized(*noise, 2) + " dB"
                              : "?");
}
