// The maximum-sound-pressure window's calculations: the groups and their
// total, the excursion page, the air-absorption page and the graph.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "analysis/max_spl_window.h"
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

// Leaves the choice of decimal mark to LocalizeDecimalMark, while byLanguage takes it from the
// flag its caller passes.
std::string localized(double value, int decimals) { return LocalizeDecimalMark(formatFixed(value, decimals), 0); }

/// Comma form in German, '.' in English.
std::string byLanguage(double value, int decimals, bool english) {
    const std::string text = formatFixed(value, decimals);
    return english ? text : PointToComma(text);
}

// The argument order carries the meaning: free, floor, wall, corner. The first ticked button wins,
// and with none ticked the group counts as free-standing.
Placement placementOf(const RadioButton* free, const RadioButton* floor, const RadioButton* wall,
                      const RadioButton* corner) {
    if (free->checked()) return Placement::Free;
    if (floor->checked()) return Placement::Floor;
    if (wall->checked()) return Placement::Wall;
    if (corner->checked()) return Placement::Corner;
    return Placement::Free;
}

/// A pixel coordinate from a value that may lie far outside the window.
int pixel(double v) { return int(std::clamp(roundHalfEven(v), std::int64_t(-100000), std::int64_t(100000))); }

}  // namespace

// Recomputes the whole window from its controls. Groups 2 and 3 come before group 1's level
// because LevelValid depends on them, and the excursion curve comes last because it needs
// OneMetreLevel. The results stay in members, which DrawSplGraph reads when it paints.
void TDruck::CalcMaxSpl() {
    const bool english = isEnglish();
    const TDriverParams& d = CurrentDriver;

    // 1-3: sensitivity and efficiency of group 1. Every edit is coloured on
    // every run, also while the sensitivity leaves the level uncomputed.
    Sensitivity1 = editNumber(*Edit1, 0);
    shade(*Edit1, sensitivityShade(Sensitivity1));
    // Kept apart from the value: a text that is no number turns the edit red, yet its 0 still
    // passes the validity test below and is later counted as 1 W.
    const bool powerIsNumber = IsNumberText(Edit5->text());
    const double typedPower = powerIsNumber ? ParseNumber(Edit5->text()) : 0;
    shade(*Edit5, powerIsNumber ? powerShade(typedPower) : Shade::Red);
    // Cleared on each run so that the excursion section below, which asks for more than 30, finds
    // no old level when this run computes none.
    OneMetreLevel = 0;
    Count1 = ScrollBar1->position();
    // The bar counts tenths of a metre: position 35 gives 3.5 m.
    Distance1 = ScrollBar2->position() / 10.0;
    Label9->setCaption(localized(Distance1, 2) + " m");
    Label6->setCaption(std::to_string(Count1));

    // 11-12: groups 2 and 3, always computed whether used or not.
    struct Group {
        // Ties the controls of one group to the members that take its results, so that one loop
        // serves both groups.
        Edit* spl;
        Label* efficiency;
        const char* invalidText;
        Label* power;
        ScrollBar* powerBar;
        ScrollBar* countBar;
        ScrollBar* distanceBar;
        Label* distance;
        Label* count;
        // Read from the radio buttons when the table is built, unlike the bars and edits, which
        // the loop reads through their pointers.
        Placement placement;
        CheckBox* used;
        // From here on the pointers lead to the window's own members. The loop writes through them
        // although the table itself is const.
        double* sensitivity;
        double* eta;
        int* watts;
        int* n;
        double* metres;
        double* level;
    };
    const Group groups[2] = {
        {Edit2, Label21, "Wirkungsgrad in %", Label23, ScrollBar3, ScrollBar4, ScrollBar5, Label27, Label25,
         placementOf(RadioButton4, RadioButton5, RadioButton6, RadioButton7), CheckBox_2, &Sensitivity2,
         &Efficiency2, &Power2, &Count2, &Distance2, &Level2},
        {Edit3, Label29, "%", Label31, ScrollBar6, ScrollBar7, ScrollBar8, Label35, Label33,
         placementOf(RadioButton8, RadioButton9, RadioButton10, RadioButton11), CheckBox1, &Sensitivity3,
         &Efficiency3, &Power3, &Count3, &Distance3, &Level3},
    };
    // An unused group keeps 0 here and in the watts, so it adds nothing to the wattage sum and
    // enters the total as 0 Pa.
    double pressures[2] = {0, 0};
    double watts[2] = {0, 0};
    // Group 1 has no box to switch it off, so its drivers are counted from the start.
    int counted = Count1;
    bool groupsValid = true;
    for (int g = 0; g < 2; ++g) {
        const Group& c = groups[g];
        // The value goes into the member and the local at once. A text that is no number arrives
        // as 0.
        const double s = *c.sensitivity = editNumber(*c.spl, 0);
        shade(*c.spl, sensitivityShade(s));
        // Without a usable sensitivity only the caption changes; the stored efficiency keeps its
        // earlier value.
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
        // The level above is computed for an unticked group too, but only a ticked one enters the
        // sums or can make the total invalid.
        if (c.used->checked()) {
            // A used group of no valid sensitivity leaves the total unknown.
            if (!sensitivityUsable(s)) groupsValid = false;
            // Decibels cannot simply be added, so each level is turned into a pressure before the
            // groups are combined.
            pressures[g] = soundPressurePa(*c.level);
            // The bar gives the power of a single driver: 100 W with 4 drivers adds 400 W.
            watts[g] = double(*c.watts) * *c.n;
            counted += *c.n;
        }
    }

    // Only the upper limit of the power is tested, since a small or missing power is replaced by 1
    // W below. An invalid sensitivity in group 2 or 3 matters only while that group is ticked.
    LevelValid = sensitivityUsable(Sensitivity1) && maxspl::kPowerRange.valid.hi >= typedPower && groupsValid;
    if (LevelValid) {
        Efficiency1 = efficiencyPercent(Sensitivity1);
        Label11->setCaption(efficiencyText(Sensitivity1, 3, english));

        // 4: power per driver; below 0.1 W (or no number) it counts as 1 W.
        Power1 = typedPower < 0.1 ? 1 : typedPower;

        // 5-7: coil temperature and heating.
        if (CheckBox2->checked()) ScrollBarTemp->setPosition(estimateCoilTemperature(Power1, boxKind()));
        CoilTemperature = ScrollBarTemp->position();
        Label39->setCaption(formatFixed(CoilTemperature, 0) + " °C");
        // Heating yields a reduced set of values for group 1: the effective power feeds both of
        // its levels, while the hot resistance and Qts only go into the caption.
        const CoilHeating heat = coilHeating(Power1, CoilTemperature, d.Re, d.Qes, d.Qms);
        EffectivePower = heat.effectivePower;
        // Above 20 °C the caption compares the cold and the hot values; at 20 °C or less it shows
        // a single pair.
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
        const Placement place1 = placementOf(RadioButton1, RadioButton0, RadioButton2, RadioButton3);
        // Only group 1 uses the heated, effective power and the two extra options. Groups 2 and 3
        // pass their set power and false for both.
        Level1 = groupLevel(Sensitivity1, EffectivePower, Count1, Distance1, CheckBox3->checked(),
                            CheckBoxDistance->checked(), place1);
        // The same drivers and power, but at 1 m and free-standing, so that the listener's
        // distance and the placement do not alter the excursion curve computed from it.
        OneMetreLevel = groupLevel(Sensitivity1, EffectivePower, Count1, 1, false, false, Placement::Free);
        // The power shown to the user is the entered one, not the effective one: 50 W with 2
        // drivers gives 100 W.
        const double w1 = Power1 * Count1;
        const double p1 = soundPressurePa(Level1);

        // 14-15: the total and its texts.
        Ltot = totalLevel(p1, pressures[0], pressures[1]);
        const double total = w1 + watts[0] + watts[1];
        Label4->setCaption(localized(Ltot, 1) + " dB");
        Label4->setVisible(true);
        const std::string w = formatFixed(total, 0);
        Label7->setCaption(english ? "power of all " + std::to_string(counted) + " speakers " + w + " W"
                                   : "Leistung aller " + std::to_string(counted) + " Chassis " + PointToComma(w) +
                                         " W");
        // Built from captions set earlier in this run, so it has to follow them. Two drivers at 50
        // W plus a second group of four at 100 W read "2x 50W + 4x 100 W".
        std::string hint = Label6->caption() + "x " + Edit5->text() + "W";
        if (CheckBox_2->checked()) hint += " + " + Label25->caption() + "x " + Label23->caption();
        if (CheckBox1->checked()) hint += " + " + Label33->caption() + "x " + Label31->caption();
        Label7->setHint(hint);
        // The total level is turned back into a pressure for display, so this is the combined
        // figure of all used groups.
        const std::string p = byLanguage(soundPressurePa(Ltot), 1, english);
        const std::string n = byLanguage(loudnessSone(Ltot), 1, english);
        Label10->setCaption(english ? "pressure " + p + " Pa, loudness " + n + " sone"
                                    : "Druck " + p + " Pa, Lautheit " + n + " sone");
    } else {
        // No level: every text that depends on it says so, and the bar
        // area gives the reason instead of an empty bar.
        Label11->setCaption(english ? "efficiency = ? %" : "Wirkungsgrad = ? %");
        Label4->setCaption("?");
        Label4->setVisible(true);
        Gauge->setProgress(75);
        Label10->setCaption("-");
        Label7->setCaption("-");
        Label7->setHint("-");
    }
    // Set on every run, even while the label is hidden, so that its text follows the current
    // language.
    LabelReason->setCaption(frame::invalidDesignReason(english));

    // 16: the display.
    const bool bar = RadioButton_bar->checked();
    LabelReason->setVisible(bar && !LevelValid);
    if (bar) {
        // Has to be read before the visibility is changed on the next line, as the comparison
        // below decides whether a redraw is needed.
        const bool wasShown = Gauge->visible();
        Gauge->setVisible(LevelValid);
        for (Label* l : ScaleLabels) l->setVisible(LevelValid);
        LabelBarLow->setVisible(LevelValid);
        LabelBarHigh->setVisible(LevelValid);
        // The ticks are drawn with the bar.
        if (wasShown != LevelValid) refreshGraph();
        if (LevelValid) {
            Gauge->setProgress(barProgress(Ltot));
            Gauge->setForeColor(barColor(Ltot));
        }
    } else if (!RadioButton_Xmax->checked()) {
        // Every band graph replaces the bar together with its scale. With an invalid level a plain
        // redraw suffices, because DrawSplGraph then prints the reason; the two fill paths trigger
        // the redraw themselves. The excursion graph is left out here and refreshed at the end,
        // once its curve exists.
        Gauge->setVisible(false);
        for (Label* l : ScaleLabels) l->setVisible(false);
        LabelBarLow->setVisible(false);
        LabelBarHigh->setVisible(false);
        if (!LevelValid)
            refreshGraph();
        else if (RadioButton_graph->checked())
            ShowPhonGraph();
        else
            FillWeightedCurve();
    }

    // 17: the excursion curve of group 1.
    const double diameter = editNumber(*Edit4, 0);
    shade(*Edit4, diameterShade(diameter));
    // The level is still 0 when nothing could be computed, so this test covers an invalid design
    // as well as a very quiet one.
    if (OneMetreLevel > 30 && kDiameterRange.contains(diameter)) {
        // Area of a circle from its diameter in centimetres: 20 cm gives 314 cm², and two such
        // drivers 628 cm².
        const double sd = diameter * diameter * 3.14159265358979323846 / 4;
        Label44->setCaption("Sd= " + formatFixed(sd, 0) + " cm², A= " + formatFixed(sd * Count1, 0) + " cm²");
        const double k = excursionBoxFactor(boxKind());
        // The frequency in whole hertz is itself the index into the curve, so the array must reach
        // kExcursionLastHz.
        for (int f = kExcursionFirstHz; f <= kExcursionLastHz; ++f)
            ExcursionCurve[std::size_t(f)] = excursionMm(OneMetreLevel, diameter, Count1, k, f);
        ExcursionCurveValid = 1.0;
    } else {
        // The old points stay in the array, so readers must look at this flag first. It is a
        // number rather than a bool, and DrawSplGraph tests it against 0.5.
        ExcursionCurveValid = 0.0;
        Label44->setCaption("?");
    }
    // Must stay behind the curve and its flag, otherwise the graph would show the previous run.
    if (RadioButton_Xmax->checked()) refreshGraph();
}

// Bands are numbered from 1, so element 0 stays unused. The weighted curves share this array, and
// whichever was filled last is the one drawn.
void TDruck::FillPhonCurve() {
    for (int i = 1; i <= kBandCount; ++i) BandCurve[std::size_t(i)] = BandLoudnessLevel(i, Ltot);
}

void TDruck::ShowPhonGraph() {
    FillPhonCurve();
    refreshGraph();
}

// A-weighting is the default and needs no test of its own. The array is filled completely before
// the redraw is requested.
void TDruck::FillWeightedCurve() {
    Weighting w = Weighting::A;
    if (RadioButtonDBB->checked()) w = Weighting::B;
    else if (RadioButtonDBC->checked()) w = Weighting::C;
    else if (RadioButtondBD->checked()) w = Weighting::D;
    else if (RadioButtonCCIR->checked()) w = Weighting::Ccir468;
    for (int i = 1; i <= kBandCount; ++i) BandCurve[std::size_t(i)] = WeightedLevel(w, i, Ltot);
    refreshGraph();
}

std::optional<double> TDruck::driverXmax() const {
    if (!xmaxAvailable_) return std::nullopt;
    const double x = ParseNumber(CurrentDriver.Xvalue);
    // Written as a negated range test so that NaN is rejected too, since every comparison with it
    // is false.
    if (!(x > 0 && x <= kExcursionLimitMm)) return std::nullopt;
    return x;
}

// Takes the first ticked button. The phon unit is what remains when neither the excursion graph
// nor a weighting is chosen.
std::string TDruck::graphUnitText() const {
    if (RadioButton_Xmax->checked()) return "Xmax (mm)";
    if (RadioButtondBA->checked()) return "dB(A)";
    if (RadioButtonDBB->checked()) return "dB(B)";
    if (RadioButtonDBC->checked()) return "dB(C)";
    if (RadioButtondBD->checked()) return "dB(D)";
    if (RadioButtonCCIR->checked()) return "dB (CCIR-468)";
    return "dB/phon";
}

// Paints from the state CalcMaxSpl left behind and works out only scales and positions. The order
// is grid, frame, curve, Xmax line and then texts, so that later parts lie over earlier ones.
void TDruck::DrawSplGraph() {
    Canvas& c = canvas();
    const frame::ChartMargins m = frame::chartMarginsFromSettings();
    const bool english = isEnglish();
    const int cw = clientWidth();
    const int top = CheckBoxcub->top() + CheckBoxcub->height() + 8;
    // The level labels stand right-aligned left of the frame.
    const int x0 = m.side + c.textWidth("-130") + 4;
    const int right = cw - m.side;
    const int yb = clientHeight() - m.bottom;
    const int h = yb - top;
    const int w = right - x0;
    // A window too small to hold a plot area gets no drawing at all; the scales below need a
    // positive width and height.
    if (h <= 0 || w <= 0) return;

    const bool excursion = RadioButton_Xmax->checked();
    // Each graph has its own condition: the excursion curve depends on its flag, the band curve on
    // a valid level and on SBar_draw standing at 0.
    const bool curveShown = excursion ? ExcursionCurveValid > 0.5 : LevelValid && SBar_draw->position() == 0;
    const std::optional<double> xmax = excursion ? driverXmax() : std::nullopt;
    double curveMax = 0;
    if (excursion && curveShown)
        for (int f = kExcursionFirstHz; f <= kExcursionLastHz; ++f)
            curveMax = std::max(curveMax, ExcursionCurve[std::size_t(f)]);
    // The excursion scale is chosen from the curve's peak and the driver's Xmax, with 0 for
    // whichever is missing. The band graphs cover a fixed 60 dB.
    const int span = excursion ? excursionGraphTop(curveShown ? curveMax : 0, xmax.value_or(0)) : 60;
    // The axis runs from ymax - span up to ymax. For excursion both are equal, so it starts at 0;
    // a band graph with its top at 110 starts at 50.
    const int ymax = excursion ? span : bandGraphTop(Ltot);
    const int fmin = excursion ? 30 : 20;
    const int fmax = excursion ? 431 : 16000;
    // Maps ymax to the top edge and grows downwards. With a height of 300, a span of 60 and ymax
    // 110, the value 80 lands at 550 - 400 = 150 pixels below the top.
    auto y = [&](double v) { return top + pixel(double(ymax) * h / span) - pixel(v * h / span); };
    // Pixels per decade of the logarithmic axis, chosen so that fmin falls on the left edge and
    // fmax on the right. From 20 to 16000 Hz, a width of 580 gives about 200.
    const double k = w / std::log10(double(fmax) / fmin);
    auto x = [&](double f) { return x0 + pixel(std::log10(f) * k - std::log10(double(fmin)) * k); };

    // The canvas pen is changed several times below and put back after the last line.
    const Pen keptPen = c.pen;
    // The grid, light under the dark frame.
    c.pen = frame::chartGridPen();
    const int step = gridStep(span);
    for (int i = ymax - span; i <= ymax; ++i) {
        // Lines stand on multiples of the step, not at distances counted from the lower end, so
        // their values are round even if the axis starts between two of them.
        if (i % step != 0) continue;
        c.moveTo(x0, y(i));
        c.lineTo(right, y(i));
    }
    // A line at half height is drawn in every case, whether or not a grid step falls there.
    c.moveTo(x0, top + pixel(h / 2.0));
    c.lineTo(right, top + pixel(h / 2.0));
    for (int f = fmin; f <= fmax; ++f) {
        if (!frequencyGridLine(f)) continue;
        c.moveTo(x(f), top);
        c.lineTo(x(f), yb);
    }
    // Drawn after the grid so that the dark frame covers the ends of the light lines.
    c.pen = frame::chartFramePen();
    c.moveTo(x0, top);
    c.lineTo(right, top);
    c.lineTo(right, yb);
    c.lineTo(x0, yb);
    c.lineTo(x0, top);

    // The curve, 2 px.
    c.pen = frame::chartCurvePen(colors::Navy);
    std::vector<Point> curve;
    if (excursion && curveShown) {
        // Pixel values grow downwards, so the maximum with the top edge keeps high values from
        // leaving the frame upwards.
        for (int f = kExcursionFirstHz; f <= kExcursionLastHz; ++f)
            curve.push_back({x(f), std::max(y(ExcursionCurve[std::size_t(f)]), top)});
    } else if (!excursion && curveShown) {
        // The first band is pinned to the left edge. Levels under the axis are held on the bottom
        // line, which the minimum with yb achieves.
        for (int i = 1; i <= kBandCount; ++i)
            curve.push_back({i == 1 ? x0 : x(ThirdOctaveCentres[std::size_t(i)]),
                             std::min(y(BandCurve[std::size_t(i)]), yb)});
    }
    if (!curve.empty()) c.polyline(curve);
    frame::ChartTexts texts;
    if (xmax) {
        c.pen = Pen{colors::Red, 1, PenStyle::Dash};
        c.moveTo(x0, y(*xmax));
        c.lineTo(right, y(*xmax));
        const std::string label = "Xmax " + localized(*xmax, 1) + " mm";
        // The label is only collected here, right-aligned just above its line, and painted with
        // the unit text at the end.
        texts.add(c, right - c.textWidth(label) - 6, y(*xmax) - c.textHeight(label) - 3, label);
    }
    c.pen = keptPen;

    // Level labels after the grid, on their background, thinned so that
    // they never touch.
    const int lineHeight = c.textHeight("0");
    // Widens in whole grid steps, so that labels stay on grid lines. With a height of 120, a span
    // of 60, a step of 5 and text 14 pixels high, 5 gives 10 pixels, less than the needed 16, so
    // every 10 is labelled.
    int labelStep = step;
    while (labelStep < span && double(labelStep) * h / span < lineHeight + 2) labelStep += step;
    for (int i = ymax - span; i <= ymax; ++i) {
        if (i % labelStep != 0) continue;
        const std::string text = LocalizeDecimalMark(std::to_string(i), 0);
        // Centred on its grid line, but never pushed above the window's upper edge.
        const int ty = std::max(0, y(i) - lineHeight / 2);
        frame::textOnBackground(c, x0 - 4 - c.textWidth(text), ty, text, 1);
    }
    // Frequency labels centred under their line, none touching the one before.
    int lastRight = -1000000;
    const int labelY = clientHeight() - m.text;
    for (int f = fmin; f <= fmax; ++f) {
        if (!frequencyGridLine(f) || !frequencyLabelled(f, fmin, fmax)) continue;
        std::string text = LocalizeDecimalMark(frequencyLabelText(f), 0);
        // Removes leading blanks so that the measured width, and with it the centring, fits the
        // visible text. A text of blanks alone becomes empty.
        text.erase(0, text.find_first_not_of(' '));
        const int tw = c.textWidth(text);
        // Centred under its line, then held between the left of the plot area and the window's
        // right edge.
        const int tx = std::clamp(x(f) - tw / 2, x0 - 2, cw - tw - 2);
        // Labels come in rising frequency, so comparing with the last one drawn is enough. A
        // skipped label does not move lastRight.
        if (tx < lastRight + 4) continue;
        frame::textOnBackground(c, tx, labelY, text, 1);
        lastRight = tx + tw;
    }
    // The unit is left out when the last label reaches so far right that it would not fit beside
    // it.
    if (lastRight + 6 + c.textWidth("Hz") < cw) frame::textOnBackground(c, right + 4, labelY, "Hz", 1);
    const std::string unit = graphUnitText();
    texts.add(c, x0 + 6, top + 4, unit);
    texts.draw(c);
    // Without a curve the grid stays and the reason is written into the plot area.
    if (!curveShown) {
        frame::ChartFrame area;
        area.left = x0;
        area.right = right;
        area.top = top;
        area.bottom = yb;
        frame::drawChartReason(c, area, frame::invalidDesignReason(english));
    }
}

// Computes one of four quantities from the other three. The ticked radio button names the one
// sought, and the result is written into that button's own edit.
void TDruck::CalcDiaphragmExcursion() {
    const double k = excursionBoxFactor(CheckTyp->checked() ? BoxKind::Reflex : BoxKind::Closed);
    const int n = ScrollBarLS->position();
    Label42->setCaption((isEnglish() ? "number of speakers : " : "Anzahl Lautsprecher : ") + std::to_string(n));
    struct Row {
        RadioButton* selector;
        Edit* input;
        Solve solve;
    };
    // The order matters, because the inputs below are taken from the rows by index.
    const Row rows[4] = {{RadioPmax, EditPmax, Solve::Spl},
                         {RadioXmax, EditXmax, Solve::Xmax},
                         {RadioD, EditDia, Solve::Diameter},
                         {Radiofgu, Editfgu, Solve::LowerFrequency}};
    const Row* selected = nullptr;
    for (const Row& r : rows)
        if (r.selector->checked()) selected = &r;
    // No button ticked means that nothing is sought. LoadMaxSplConfig can create this state on
    // purpose.
    if (!selected) return;
    // The sought quantity is passed as 0 instead of its old text, so an earlier result never
    // enters the new calculation.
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
        // Without a solution only the sought edit changes; the area and volume caption keeps its
        // last text.
        selected->input->setText("?");
        return;
    }
    selected->input->setText(localized(s->value, 1));
    Label41->setCaption("Sd = " + formatFixed(s->areaCm2, 0) + " cm², Vd = " + localized(s->volumeCm3, 1) + " cm³ ");
}

// Shows the climate settings first, then the loss over the entered distance. The captions for
// temperature, humidity and pressure are updated even when frequency or distance is unusable.
void TDruck::CalcAirAbsorption() {
    const bool english = isEnglish();
    const int celsius = ScrollBar9->position();
    const double t = celsius + 273.15;
    const int humidity = ScrollBar10->position();
    const int kpa = ScrollBar11->position();
    // At 20 °C this shows 293 K and 68 °F.
    Label52->setCaption(std::to_string(celsius) + " °C (= " + formatFixed(t, 0) + " K = " +
                        formatFixed((t - 273.15) * 9 / 5 + 32, 0) + " °F)");
    Label53->setCaption(std::to_string(humidity) + " %");
    Label54->setCaption(std::to_string(kpa) + " kPa");
    // The fallback lies outside the accepted range, so a text that is no number ends in the same
    // branch as a value out of range.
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
    // A foot has 30.48 cm, hence the metres are first turned into centimetres: 100 m gives 328 ft.
    Label51->setCaption("m (= " + formatFixed(dist * 100 / 30.48, 0) + " ft)");
    // The bar counts kilopascals and the function is given a thousand times that. The loss in dB
    // grows in proportion to the distance.
    const double tone = airAbsorptionPerMetre(celsius, humidity, kpa * 1000.0, f) * dist;
    Label55->setCaption((english ? "absorption of sound (tone): " : "Dämpfung Sinuston: ") + localized(tone, 2) +
                        " dB");
    // Derived from the whole loss over the distance, not from the loss per metre. It may have no
    // value, which is shown as a question mark.
    const std::optional<double> noise = noiseBandAbsorption(tone);
    Label56->setCaption(noise ? (english ? "absorption third noise acc. Crocker: "
                                         : "Dämpfung Terzrauschen nach Crocker: ") +
                                    localized(*noise, 2) + " dB"
                              : "?");
}
