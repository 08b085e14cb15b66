// The loss-factor window through the fake services: its starting values,
// the driver's values on every show, the colours, and the fills from an
// impedance curve of a driver in a vented box.

#include <gtest/gtest.h>

#include <cmath>
#include <complex>

#include "core/frequency_grid.h"
#include "core/number_text.h"
#include "core/shared_records.h"
#include "measurement/loss_factor_window.h"
#include "measurement/measurement_window.h"
#include "window_harness.h"

namespace {

using namespace platform;

/// The impedance of a driver (Re 6, fs 30 Hz, Qms 5, Qes 0.4) in a box of
/// compliance ratio 1.5, as its electrical analogue: the motional parallel
/// circuit Res, Lces, Cmes beside the box (Lceb = Lces / 1.5) in series with
/// the port (Cep, tuned with Lceb to fb) and its losses (Ql 7). Without
/// `port` the box alone: one peak at fs sqrt(2.5). From `from` to `to` Hz.
void ventedSlot(int k, double fb, bool port = true, double from = 1, double to = 100000) {
    // With these values Res is 6 * 5 / 0.4 = 75 ohms, Lces about 80 mH and Cmes about 354 uF,
    // which resonate at 30 Hz. Tuned to 30 Hz as well, the port losses rl come to about 1.4 ohms.
    const double re = 6, fs = 30, qms = 5, qes = 0.4, alpha = 1.5, ql = 7;
    const double ws = 2 * M_PI * fs, wb = 2 * M_PI * fb;
    const double res = re * qms / qes;
    const double lces = res / (qms * ws);
    const double cmes = qms / (ws * res);
    const double lceb = lces / alpha;
    const double cep = 1 / (wb * wb * lceb);
    const double rl = wb * lceb / ql;
    TMeasurementSlot& slot = MeasurementSlots[std::size_t(k)];
    // The slots are global, so the whole slot is reset first. Otherwise values of an earlier
    // filling would remain outside the range written below.
    slot = TMeasurementSlot{};
    slot.FirstIndex = FrequencyToIndex(from);
    slot.LastIndex = FrequencyToIndex(to);
    for (int i = slot.FirstIndex; i <= slot.LastIndex; ++i) {
        const std::complex<double> jw(0, 2 * M_PI * IndexToFrequency(i));
        // Without the port only Lceb is left, parallel to Lces. Together they are Lces / 2.5,
        // which lifts the resonance by sqrt(2.5), from 30 to about 47.4 Hz.
        const std::complex<double> box = port ? jw * lceb + 1.0 / (jw * cep) + rl : jw * lceb;
        // The parallel branches add as admittances, and Re stands in series with the result, so no
        // value at a peak exceeds 6 + 75 = 81 ohms.
        const std::complex<double> y = 1.0 / res + 1.0 / (jw * lces) + jw * cmes + 1.0 / box;
        slot.Values[std::size_t(i)] = std::abs(re + 1.0 / y);
    }
    slot.Used = True32;
}

double numberOf(const std::string& text) { return ParseNumber(text); }

class LossFactorWindow : public wintest::WindowHarness {
public:
    // The settings must be in place before the windows are created and shown. The pending paints
    // run before a test looks at the window, because the sketch and the language are handled in
    // the paint.
    TQLmess& open(const std::string& settingsText = "") {
        settings(settingsText);
        create(Messenform);
        TQLmess& w = create(QLmess);
        w.show();
        services_.runPendingPaints();
        return w;
    }
    /// The measured values of the worked box typed in.
    void typeMeasured(TQLmess& w) {
        // In this order the edits hold fl, fm, Rm, fh and fc. Each text is set as a user's input,
        // so the results and colours follow edit by edit.
        const std::pair<Edit*, const char*> inputs[] = {
            {w.Edit6, "25,0"}, {w.Edit7, "30,0"}, {w.Edit8, "10,0"}, {w.Edit9, "40,0"}, {w.Edit10, "38,0"}};
        for (const auto& [edit, text] : inputs) edit->userSetText(text);
    }
};

TEST_F(LossFactorWindow, TheStartingValuesGiveQlAndItsTolerance) {
    // The driver is set before the window opens because the show copies it into the edits. Qts 0.3
    // differs on purpose from the 0.353 that Qms and Qes would give, so the text of Edit2 proves
    // that the stored Qts is shown.
    CurrentDriver.Re = 3.5;
    CurrentDriver.Qts = 0.3;
    CurrentDriver.Qms = 5;
    CurrentDriver.Qes = 0.38;
    CurrentDriver.fs = 30;
    TQLmess& w = open();
    EXPECT_EQ(w.caption(), "Messung des Verlustfaktors Ql (Acme W8)");
    EXPECT_EQ(w.Edit1->text(), "3,50");
    EXPECT_EQ(w.Edit2->text(), "0,300");
    // Nothing measured yet: no result from values nobody entered.
    for (Edit* e : {w.Edit6, w.Edit7, w.Edit8, w.Edit9, w.Edit10}) EXPECT_EQ(e->text(), "") << e->name();
    EXPECT_EQ(w.Label11->caption(), "Ql ");
    EXPECT_EQ(w.Label22->caption(), "Abw. in %");
    EXPECT_FALSE(w.Button1->visible()) << "Esc closes, no button shows it";
    typeMeasured(w);
    // fb is the root of fl² + fh² - fc²: 625 + 1600 - 1444 = 781, whose root is 27.9.
    EXPECT_EQ(w.Label13->caption(), "fb = 27,9 Hz");
    EXPECT_EQ(w.Label18->caption(), "Qtsb = 0,252");
    // The compliance ratio agrees with (fh² - fb²)(fb² - fl²) / (fl² fh²) = 819 * 156 / 1000000 =
    // 0.128.
    EXPECT_EQ(w.Label21->caption(), "0,128");
    // With rm = 10 / 3.5 = 2.857 the bracket 1 / (0.38 * 1.857) - 1 / 5 is 1.217. Times (27.95 /
    // 30) / 0.1278 this gives 8.87.
    EXPECT_EQ(w.Label11->caption(), "Ql = 8,87");
    EXPECT_EQ(w.Label12->caption(), "für Genauigkeit fb/fm = 0,823");
    EXPECT_EQ(w.Label22->caption(), "Abweichung = 17,7 %");
    EXPECT_EQ(w.Edit10->color(), colors::Window);
}

TEST_F(LossFactorWindow, ColoursFcAndTheDriverCounts) {
    TQLmess& w = open();
    typeMeasured(w);
    w.Edit10->userSetText("30");   // equal to fs
    EXPECT_EQ(w.Edit10->color(), colors::Yellow);
    // 48² = 2304 exceeds 625 + 1600 = 2225, so fb would be the root of a negative number and its
    // label falls back to the bare name.
    w.Edit10->userSetText("48");   // fc² >= fl² + fh²
    EXPECT_EQ(w.Edit10->color(), colors::Red);
    EXPECT_EQ(w.Label13->caption(), "fb");
    // Puts fc back to a valid value, so that the missing results below can come only from the
    // driver count.
    w.Edit10->userSetText("38");
    // 1.5 lies above the lower limit of 1 and is still refused: the count has to be a whole
    // number.
    w.Edit11->userSetText("1,5");
    EXPECT_EQ(w.Edit11->color(), colors::Red);
    EXPECT_EQ(w.Label15->caption(), "rm");
    EXPECT_EQ(w.Label11->caption(), "Ql ");
}

TEST_F(LossFactorWindow, HintsStateTheRangesThatColourTheEdits) {
    TQLmess& w = open();
    EXPECT_EQ(w.Edit6->hint(), "gültig 10 Hz bis 100 kHz");
    EXPECT_EQ(w.Edit11->hint(), "Anzahl Lautsprecher parallel geschaltet; gültig ab 1");
    EXPECT_EQ(w.Edit3->hint(), "über Qts; gültig über 0");
    // 9.9 and 10 lie on either side of the lower limit, which itself is valid.
    w.Edit6->userSetText("9,9");
    EXPECT_EQ(w.Edit6->color(), colors::Red);
    w.Edit6->userSetText("10");
    EXPECT_EQ(w.Edit6->color(), colors::Window);
    w.Edit3->userSetText("0,2");   // below Qts 0.3
    EXPECT_EQ(w.Edit3->color(), colors::Red);
    settings("[Info]\r\nSprache=english\r\n");
    w.repaint();   // the paint reads the language, the next show applies it
    w.close();
    w.show();
    EXPECT_EQ(w.Edit10->hint(), "fc² below fl² + fh²; doubtful up to fs; valid above 10 Hz up to 100 kHz");
}

TEST_F(LossFactorWindow, TakesTheDriverOnEveryShowAndCaptionsOnlyThen) {
    TQLmess& w = open();
    typeMeasured(w);
    // The typed 4 differs from both the old and the new Re, so a later 7,20 can only have been
    // taken from the driver.
    w.Edit1->userSetText("4");
    CurrentDriver.Re = 7.2;
    w.Button4->userClick();
    EXPECT_EQ(w.Edit1->text(), "7,20");
    settings("[Info]\r\nSprache=english\r\n");
    w.repaint();
    EXPECT_EQ(w.GroupBox3->caption(), "Einzelwerte") << "captions change on the next show";
    EXPECT_EQ(w.Label13->caption(), "fb = 27.9 Hz") << "results follow at once";
    w.close();
    // Typed while the window is closed, this value must give way to the driver's when the window
    // is shown again.
    w.Edit1->userSetText("4");
    w.show();
    EXPECT_EQ(w.GroupBox3->caption(), "single results");
    EXPECT_EQ(w.Edit1->text(), "7.20");
    EXPECT_EQ(w.ComboBox1->text(), "import speaker meas.");
}

TEST_F(LossFactorWindow, FillsFromAVentedAndAClosedMeasurement) {
    TQLmess& w = open();
    // The second entry of the list reads slot 2 as the vented measurement and fills fl, fm, Rm and
    // fh. Re is already given, so nothing is asked.
    ventedSlot(2, 30);
    w.ComboBox1->userChoose(1);
    EXPECT_TRUE(messages().empty());
    const double fl = numberOf(w.Edit6->text()), fm = numberOf(w.Edit7->text()), fh = numberOf(w.Edit9->text());
    EXPECT_LT(fl, fm);
    EXPECT_LT(fm, fh);
    EXPECT_NEAR(fm, 30, 1);
    // At 30 Hz the box is reduced to its losses of 1.4 ohms, which puts the minimum near 7.4 ohms.
    EXPECT_GT(numberOf(w.Edit8->text()), 6) << "Rm lies above Re";
    EXPECT_EQ(w.Edit1->text(), "6,00") << "the driver's Re stays";

    // The sixth entry reads slot 3 as the closed measurement and fills fc alone. Without losses
    // fl² + fh² is 900 * 2.5 + 900 = 3150 and fc² is 2250, so fb² is 900 and fb returns to 30 Hz.
    ventedSlot(3, 30, false);
    w.ComboBox1->userChoose(5);
    EXPECT_NEAR(numberOf(w.Edit10->text()), 30 * std::sqrt(2.5), 0.3);
    // fb from the three peaks is the tuning of the model.
    EXPECT_NEAR(w.Results.fb, 30, 1.5);
    EXPECT_TRUE(w.Results.qlValid);
}

TEST_F(LossFactorWindow, TakesReFromTheCurveWhenNoneIsGiven) {
    TQLmess& w = open();
    ventedSlot(1, 30);
    w.Edit1->userSetText("");
    // The answer is queued before the choice, because the question is asked while the choice is
    // being handled.
    services_.queueAnswer(MsgResult::Yes);
    w.ComboBox1->userChoose(0);
    messages();
    // Towards 1 Hz and 100 kHz the motional part is nearly shorted, so the lowest value of the
    // curve is close to Re.
    EXPECT_NEAR(numberOf(w.Edit1->text()), 6, 0.05);
}

TEST_F(LossFactorWindow, AsksAndTellsOfAnEmptySlotInTheWindowsLanguage) {
    TQLmess& w = open("[Info]\r\nSprache=english\r\n");
    // No answer is queued here, so the question is not agreed to: nothing is filled and the choice
    // is taken back.
    w.Edit1->userSetText("");
    w.ComboBox1->userChoose(0);
    EXPECT_EQ(messages(), std::vector<std::string>{"The DC resistance Re is not typed in. Take Re from the curve's "
                                                   "minimum and fill?"});
    EXPECT_EQ(w.ComboBox1->itemIndex(), -1);
    // A closed measurement needs no Re. The edit is still empty, yet no question comes, only the
    // word about the empty slot.
    w.ComboBox1->userChoose(4);
    EXPECT_EQ(messages(), std::vector<std::string>{"impedance 2 (#2) is empty - import a measurement first "
                                                   "(Loudspeaker > measurement import)"});
    EXPECT_EQ(w.ComboBox1->text(), "import speaker meas.");
    w.close();
    w.show();   // the captions follow the language on a show
    EXPECT_EQ(w.Label24->caption(), "in series");
}

TEST_F(LossFactorWindow, AHugeMeasuredValueTurnsRedAndLeavesNoResult) {
    TQLmess& w = open();
    typeMeasured(w);
    // 300 nines still fit a double, but their square does not. The labels must therefore show no
    // digits at all, not an infinite result.
    w.Edit9->userSetText(std::string(300, '9'));
    EXPECT_EQ(w.Edit9->color(), colors::Red);
    for (Label* l : {w.Label11, w.Label13, w.Label15, w.Label18, w.Label22})
        EXPECT_EQ(l->caption().find_first_of("0123456789"), std::string::npos) << l->caption();
}

TEST_F(LossFactorWindow, ASlotBelowTheSearchEmptiesTheUpperPeak) {
    TQLmess& w = open();
    ventedSlot(1, 30, true, 1, 5);   // ends below 10 Hz: no minimum found
    w.ComboBox1->userChoose(0);
    EXPECT_EQ(w.Edit6->text(), "");
    EXPECT_EQ(w.Edit9->text(), "");
    EXPECT_EQ(w.Edit7->text(), "");
}

TEST_F(LossFactorWindow, AnUpperPeakAt850HzIsFoundOnlyWhereTheSearchReachesPastIt) {
    TQLmess& w = open();
    // Peaks at 50 Hz and 850 Hz over 5 ohms, falling after 850 Hz up to 2 kHz.
    for (int k : {1, 2}) {
        TMeasurementSlot& slot = MeasurementSlots[std::size_t(k)];
        slot = TMeasurementSlot{};
        slot.LastIndex = kGridPoints - 1;
        for (int i = 0; i < kGridPoints; ++i) {
            // The bells are laid out over the logarithm of the frequency, with tops of about 45
            // and 35 ohms at 50 and 850 Hz.
            const double u = std::log(IndexToFrequency(i));
            const double a = (u - std::log(50.0)) / 0.1, b = (u - std::log(850.0)) / 0.2;
            slot.Values[std::size_t(i)] = 5 + 40 * std::exp(-a * a) + 30 * std::exp(-b * b);
        }
        slot.Used = True32;
    }
    w.ComboBox1->userChoose(1);
    EXPECT_EQ(w.Edit6->text(), "50,0");
    EXPECT_EQ(w.Edit9->text(), "850,0") << "slot 2 searches to 2 kHz with 201 points";
    w.ComboBox1->userChoose(0);
    EXPECT_EQ(w.Edit6->text(), "50,0");
    EXPECT_EQ(w.Edit9->text(), "") << "slot 1 ends at 800 Hz while the curve still rises";
}

TEST_F(LossFactorWindow, TheSketchShowsTwoPeaksAndTheReLevel) {
    TQLmess& w = open();
    int texts = 0;
    bool curve = false;
    // The canvas keeps a list of drawing operations, so the sketch is checked by what was drawn
    // and not by pixels.
    for (const DrawOp& op : w.Image1->canvas().list().ops) {
        if (const auto* t = std::get_if<draw::Text>(&op)) {
            ++texts;
            (void)t;
        }
        if (std::holds_alternative<draw::Polyline>(op)) curve = true;
    }
    EXPECT_TRUE(curve);
    EXPECT_EQ(texts, 5) << "fl, fm, fh, Re, Rm";
}

}  // namespace
