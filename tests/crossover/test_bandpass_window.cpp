// The band-pass window: the first activation's design, the parts written
// with three digits, order codes, quality line and colours from the parts
// typed, the circuit buttons, the estimate, the schematic's picture toggle,
// the steppers, the update button without AutoFilterSim, publishing into
// branch 1 and the [Bandpass] section.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>

#include "core/frequency_grid.h"
#include "core/shared_records.h"
#include "bandpass_fixture.h"
#include "section_window_checks.h"
#include "platform/ini_file.h"

namespace {

using namespace platform;
using bandpasstest::BandPassTest;

// The same index addresses the band-pass in the per-branch arrays of the exchange: parts, levels,
// phases and option networks.
constexpr std::size_t kBandBranch = CrossoverBranch::BandPass;

/// Whether `text` is drawn on the window's surface.
bool drawnText(const TBP& w, const std::string& text) {
    // Looks through the recorded drawing operations and skips those that are not text. The whole
    // string has to match, so a longer text containing it does not count.
    for (const DrawOp& op : w.canvas().list().ops)
        if (const auto* t = std::get_if<draw::Text>(&op); t && t->text == text) return true;
    return false;
}

TEST_F(BandPassTest, TheFirstActivationDesignsAFourthOrderButterworth) {
    TBP& w = open();
    EXPECT_EQ(w.ComboBox1->itemIndex(), 3);
    // The edits do not follow the numbering of the parts: Edit4 is L1, Edit5 C1, Edit6 L2, Edit7
    // C2, Edit11 L3 and Edit13 C3.
    EXPECT_EQ(w.Edit4->text(), "0,360");
    EXPECT_EQ(w.Edit7->text(), "2,81");
    EXPECT_EQ(w.Edit5->text(), "14,1");
    EXPECT_EQ(w.Edit6->text(), "1,80");
    EXPECT_EQ(w.Edit11->text(), "0");
    EXPECT_EQ(w.Edit13->text(), "0");
    EXPECT_EQ(w.BandPassOrder, 41);
    EXPECT_EQ(w.Design.parts.L1, 0.36) << "a changed text is simulated as displayed";
    EXPECT_EQ(w.Label17->caption(), "2 x 12dB/Oktave, Tiefpass-Q= 0,707; Hochpass-Q= 0,708") << "the flank slope first";
    EXPECT_EQ(w.Response.Level[0], 41);
    // The comparison stops after the lower frequency; the rest of the caption is searched only for
    // its quality value, because the upper frequency is not pinned to the hertz.
    EXPECT_EQ(w.Label24->caption().substr(0, 19), "Sim: QHP=0,71(@853H");
    EXPECT_NE(w.Label24->caption().find("QTP=0,71"), std::string::npos);
    EXPECT_EQ(w.caption(), "Bandpass ");
    EXPECT_EQ(w.Label1->caption(), "Impedanz Z (Ohm)");
    EXPECT_EQ(w.RadioButton2->caption(), "TPHP");
    EXPECT_NEAR(w.Markers.lower, 853, 3);
    EXPECT_NEAR(w.Markers.upper, 5860, 40);

    // The language is taken from the settings again on repainting, so the settings must change
    // first; the window is neither closed nor reopened.
    settings("[Info]\r\nSprache=english\r\n");
    w.repaint();
    EXPECT_EQ(w.Label2->caption(), "lower cut freq. fl");
    EXPECT_EQ(w.RadioButton3->caption(), "HPLP");
    EXPECT_EQ(w.GroupBox2->caption(), "BP 4th order");
}

// Choosing a characteristic calculates new parts, while a circuit button only reconnects the
// present ones. Both end in a new order code, quality line and curve.
TEST_F(BandPassTest, TheSecondOrderAndTheCircuitButtons) {
    TBP& w = open();
    w.ComboBox1->userChoose(0);
    EXPECT_EQ(w.Edit4->text(), "0,255");
    EXPECT_EQ(w.Edit5->text(), "19,9");
    EXPECT_EQ(w.Edit6->text(), "0");
    EXPECT_EQ(w.BandPassOrder, 2);
    EXPECT_EQ(w.Label17->caption(), "2 x 6dB/Oktave, 2x Q= 0,707; Gesamt-Schwingkreis-Güte 0,447");
    EXPECT_NEAR(w.Markers.lower, 854, 2);
    EXPECT_NEAR(w.Markers.upper, 5850, 20);

    w.ComboBox1->userChoose(3);
    const std::size_t i = std::size_t(FrequencyToIndex(5000));
    // Keeps the level of the suction circuit at 5 kHz, about -1.5 dB, to show that the curve moves
    // when only the connection changes.
    const double sk = w.Response.Level[i];
    w.RadioButton2->userClick();
    EXPECT_EQ(w.BandPassOrder, 42);
    EXPECT_EQ(w.Edit4->text(), "0,360") << "the same parts, connected differently";
    EXPECT_NEAR(w.Response.Level[i], -3.1, 0.1);
    EXPECT_NE(w.Response.Level[i], sk);
    w.RadioButton3->userClick();
    EXPECT_EQ(w.Response.Level[0], 43);

    // Clearing L2 leaves C2 without its partner, so the design no longer matches an order. The
    // next choice of a characteristic rewrites the parts and so restores a valid design.
    w.Edit6->userSetText("0");
    EXPECT_EQ(w.BandPassOrder, 0);
    EXPECT_EQ(w.Label17->caption(), " ? ");
    w.ComboBox1->userChoose(5);
    // The third circuit button is still ticked here, but the circuit does not affect the code of a
    // 6th order.
    EXPECT_EQ(w.BandPassOrder, 6);
    EXPECT_EQ(w.Label17->caption(), "2 x 18dB/Oktave");
    EXPECT_EQ(w.Edit11->text(), "0,127");
    EXPECT_EQ(w.Edit13->text(), "39,8");
}

TEST_F(BandPassTest, InvalidInputsColourTheEditsAndClearTheParts) {
    TBP& w = open();
    // 6000 Hz is above the upper frequency of 5000 Hz. The parts are set to 0 rather than left
    // standing, so no curve of the earlier design stays on show.
    w.Edit2->userSetText("6000");
    EXPECT_EQ(w.Edit2->color(), colors::Red);
    EXPECT_EQ(w.Edit3->color(), colors::Red);
    EXPECT_EQ(w.Edit4->text(), "0");
    EXPECT_EQ(w.BandPassOrder, 0);
    EXPECT_EQ(w.Label17->caption(), " ? ");
    EXPECT_EQ(w.Response.Level[0], 0);
    EXPECT_EQ(w.Label24->caption(), "-");
    EXPECT_EQ(w.Edit5->color(), colors::Red) << "the simulation marks the missing C1";
    EXPECT_TRUE(drawnText(w, "die untere Frequenz muss unter der oberen liegen")) << "the chart names the fault";
    w.Edit2->userSetText("5000");
    EXPECT_EQ(w.Edit2->color(), colors::Window) << "equal frequencies are not red";
    // Equal frequencies are still not a band, so the parts stay 0 although the red is gone.
    EXPECT_EQ(w.Edit4->text(), "0");
    w.Edit2->userSetText("1000");
    w.Edit1->userSetText("60");
    EXPECT_EQ(w.Edit1->color(), colors::Yellow);
    // Yellow is only a warning and the parts are calculated: L1 = 60 / (2π · 5000) · √2 = 2.70 mH.
    EXPECT_EQ(w.Edit4->text(), "2,70");
    // An empty edit counts as an invalid impedance: it turns red and clears the parts.
    w.Edit1->userSetText("");
    EXPECT_EQ(w.Edit1->color(), colors::Red);
    EXPECT_EQ(w.Edit4->text(), "0");
    w.Edit1->userSetText("8");
    w.Edit8->userSetText("-1");
    EXPECT_EQ(w.Edit8->color(), colors::Red);
    EXPECT_EQ(w.BandPassOrder, 0);
}

// The quality and the -3 dB estimate describe the bare network, so both disappear once an option
// network is in the circuit.
TEST_F(BandPassTest, OptionsHideTheSecondOrderQualityAndTheEstimate) {
    // The pad is put into the exchange before the window opens; its check box is enabled from what
    // the exchange holds, as the disabled equalizer box below shows.
    CrossoverExchange.PadExport[kBandBranch] = {3, 12, True32, False32};
    TBP& w = open();
    w.ComboBox1->userChoose(0);
    EXPECT_TRUE(w.CheckBox2->enabled());
    w.CheckBox2->userClick();
    EXPECT_EQ(w.Label17->caption(), "2 x 6dB/Oktave") << "the slope stays, the quality goes";
    EXPECT_EQ(w.Label24->caption(), "-");
    EXPECT_EQ(w.Response.Level[0], 2) << "the curve is computed all the same";
    EXPECT_FALSE(w.CheckBox1->enabled()) << "no equalizer exported";
}

// The picture is opened by a click on the schematic and closed by a click on the picture itself,
// so two different controls make up the toggle.
TEST_F(BandPassTest, TheSchematicAndItsPicture) {
    TBP& w = open();
    EXPECT_FALSE(w.Image1->visible());
    w.PaintBox1->userClick();
    EXPECT_TRUE(w.Image1->visible());
    w.Image1->userClick();
    EXPECT_FALSE(w.Image1->visible());
}

TEST_F(BandPassTest, SteppersKeepTheBandAndStepEveryPart) {
    TBP& w = open();
    w.Edit2->userSetText("4900");
    // 4900 + 100 would reach the upper frequency of 5000, so the step is refused and the text
    // stays as it was.
    w.UpDown2->userStep(UpDownButton::Up);
    EXPECT_EQ(w.Edit2->text(), "4900") << "fgu stays below fgo";
    w.Edit2->userSetText("1000");
    w.UpDown2->userStep(UpDownButton::Up);
    EXPECT_EQ(w.Edit2->text(), "1100");
    w.Edit3->userSetText("1200");
    // The same rule from the other side: 1200 - 100 would reach the lower frequency, which stands
    // at 1100 after the step before.
    w.UpDown3->userStep(UpDownButton::Down);
    EXPECT_EQ(w.Edit3->text(), "1200") << "fgo stays above fgu";
    w.Edit3->userSetText("5000");
    w.UpDown3->userStep(UpDownButton::Down);
    EXPECT_EQ(w.Edit3->text(), "4900");
    // The 6th order uses the six parts, so that the steppers of the third stage are tried with a
    // stage that exists.
    w.ComboBox1->userChoose(5);
    const std::pair<UpDown*, Edit*> steppers[] = {{w.UpDown1, w.Edit4}, {w.UpDown4, w.Edit5}, {w.UpDown5, w.Edit6},
                                                  {w.UpDown6, w.Edit7}, {w.UpDown7, w.Edit11}, {w.UpDown8, w.Edit13}};
    for (const auto& [u, e] : steppers) {
        // The text is typed with two digits and comes back with three: Up takes 3.3 to 3.6, and
        // Down returns to 3.3.
        e->userSetText("3,3");
        u->userStep(UpDownButton::Up);
        EXPECT_EQ(e->text(), "3,60") << e->name();
        u->userStep(UpDownButton::Down);
        EXPECT_EQ(e->text(), "3,30") << e->name();
    }
}

// Without automatic simulation the curve can be older than the edits. The update button and
// publishing both simulate first, so a published curve belongs to the parts on show.
TEST_F(BandPassTest, TheUpdateButtonSimulatesWithAutoSimulationOff) {
    settings("[Options]\r\nAutoFilterSim=0\r\n");
    TBP& w = open();
    EXPECT_FALSE(w.Response.Level[0] > 0.5) << "nothing simulates by itself";
    w.SpeedButton2->userClick();
    EXPECT_EQ(w.Response.Level[0], 41);
    // Typing alone leaves the curve untouched in this mode, so the level read next still belongs
    // to the L1 of 0.360 mH.
    w.Edit4->userSetText("0,5");
    const std::size_t i = std::size_t(FrequencyToIndex(3000));
    const double before = w.Response.Level[i];
    w.SpeedButton7->userClick();
    EXPECT_NE(CrossoverExchange.CrossoverLevel[kBandBranch][i], before) << "publishing simulates the parts shown";
    EXPECT_EQ(CrossoverExchange.CrossoverParts[kBandBranch][1], 0.5);
}

TEST_F(BandPassTest, PublishingWritesBranchOneAndAsksBeforeOverwriting) {
    TBP& w = open();
    w.ComboBox1->userChoose(5);
    w.Edit12->userSetText("0,2");
    w.SpeedButton7->userClick();
    const TCrossoverExchange& x = CrossoverExchange;
    const auto& p = x.CrossoverParts[kBandBranch];
    // The layout of the published parts: order code, L1, C1, L2, C2, Z, L3 and C3, then three
    // zeros, and the value of Edit12 last. Entry 5, the impedance, is what the overwriting check
    // below looks at.
    const double expected[12] = {6, 0.382, 13.3, 0.955, 5.31, 8, 0.127, 39.8, 0, 0, 0, 0.2};
    for (std::size_t k = 0; k < 12; ++k) EXPECT_EQ(p[k], expected[k]) << k;
    sectiontest::expectThePublishedCurve(*this, w, kBandBranch, 5);
    // Has to come last: its final step publishes an invalid design, which clears the marks of the
    // curve checked just before.
    sectiontest::expectRepublishingAsksFirst(*this, w, kBandBranch, true);
}

// Stored values that cannot be used are replaced by 4 ohm, 1000 Hz and 5000 Hz. In the last case
// only fo is replaced, because 1500 Hz is not above the stored fu of 2000 Hz. Ordnung=1 selects
// item 0; 2, an unknown number or a missing key selects item 3.
TEST_F(BandPassTest, TheSettingsSectionIsRestoredByItsRules) {
    const struct {
        const char* section;
        const char* z;
        const char* fu;
        const char* fo;
        int item;
    } cases[] = {
        {"Z=6\r\nfu=500\r\nfo=3000\r\nOrdnung=1\r\n", "6", "500", "3000", 0},
        {"Z=2000\r\nfu=10\r\nfo=60000\r\nOrdnung=2\r\n", "4", "1000", "5000", 3},
        {"Z=0\r\nfu=12000\r\nfo=400\r\nOrdnung=7\r\n", "4", "1000", "5000", 3},
        {"Z=8\r\nfu=2000\r\nfo=1500\r\n", "8", "2000", "5000", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.section);
        // Drops the window of the previous case, so that open() creates a new one that reads the
        // section just written.
        platform::application().clear();
        settings(std::string("[Options]\r\nSaveFilter=1\r\n[Bandpass]\r\n") + c.section +
                 "L1=0,5\r\nC1=12\r\nL3=0,2\r\nC3=30\r\n");
        TBP& w = open();
        EXPECT_EQ(w.Edit1->text(), c.z);
        EXPECT_EQ(w.Edit2->text(), c.fu);
        EXPECT_EQ(w.Edit3->text(), c.fo);
        EXPECT_EQ(w.ComboBox1->itemIndex(), c.item);
        EXPECT_EQ(w.Edit4->text(), "0,5") << "the stored parts replace the designed ones";
        EXPECT_EQ(w.Edit5->text(), "12");
        EXPECT_EQ(w.Design.parts.L1, 0.5) << "and are the parts simulated";
        // The section holds L3=0,2, but stored third stage parts are not taken over; the 0 is that
        // of the 2nd or 4th order design selected by the case.
        EXPECT_EQ(w.Edit11->text(), "0") << "L3 comes from the part calculation";
    }
}

// Neither value belongs to a designed characteristic, so they can come back only from the stored
// section and not from a new calculation at startup.
TEST_F(BandPassTest, PartsTypedByHandSurviveARestart) {
    settings("[Options]\r\nSaveFilter=1\r\n");
    {
        // The block ends the reference to the first window before the application is cleared,
        // which stands for the end of the program.
        TBP& w = open();
        w.Edit4->userSetText("0,47");
        w.Edit7->userSetText("6,8");
        w.close();
    }
    platform::application().clear();
    TBP& w = open();
    EXPECT_EQ(w.Edit4->text(), "0,47");
    EXPECT_EQ(w.Edit7->text(), "6,8");
    EXPECT_EQ(w.Design.parts.C2, 6.8);
}

// The same window is closed three times. The setting is looked at on closing, so turning it on
// between two closings is enough.
TEST_F(BandPassTest, ClosingWritesTheSectionOnlyWithSaveFilter) {
    TBP& w = open();
    w.close();
    EXPECT_FALSE(IniFile(AppSettings.SettingsFile).sectionExists("Bandpass"));

    settings("[Options]\r\nSaveFilter=1\r\n");
    w.show();
    w.ComboBox1->userChoose(5);
    w.close();
    {
        IniFile ini(AppSettings.SettingsFile);
        // The stored number is coarser than the list: item 5 is saved as 2 and item 0 as 1.
        // Together with the missing L3 and C3, this means that a 6th order does not come back
        // after a restart.
        EXPECT_EQ(ini.readInteger("Bandpass", "Ordnung", -1), 2);
        EXPECT_EQ(ini.readFloat("Bandpass", "L1", 0), 0.382);
        EXPECT_EQ(ini.readFloat("Bandpass", "C2", 0), 5.31);
        EXPECT_FALSE(ini.valueExists("Bandpass", "L3"));
        EXPECT_FALSE(ini.valueExists("Bandpass", "C3"));
    }
    w.show();
    w.ComboBox1->userChoose(0);
    // Texts that are not numbers are not written to the section; the defaults of 4 ohm and 5000 Hz
    // are stored instead.
    w.Edit1->userSetText("x");
    w.Edit3->userSetText("?");
    w.close();
    IniFile ini(AppSettings.SettingsFile);
    EXPECT_EQ(ini.readInteger("Bandpass", "Ordnung", -1), 1);
    EXPECT_EQ(ini.readFloat("Bandpass", "Z", 0), 4);
    EXPECT_EQ(ini.readFloat("Bandpass", "fo", 0), 5000);
}

// The list has three impedances, three frequency responses and three box simulations. Item 0 reads
// measurement slot 1 and item 3 slot 4, while item 7 reads column 2 of the box results, so index
// and slot are one apart.
TEST_F(BandPassTest, ImportsFillTheBandPassCurves) {
    TBP& w = open();
    EXPECT_EQ(w.ComboBox3->items()[0], "Impedanz 1 (#1)") << "the slots as the other section windows name them";
    EXPECT_EQ(w.ComboBox3->items()[5], "Frequenzgang 3 (#6)");
    w.ComboBox3->userChoose(8);   // box simulation 3, empty
    // The refusal comes as a message and the check box stays disabled, so an empty source cannot
    // be switched on.
    EXPECT_EQ(messages(), std::vector<std::string>{"Box-Simulation 3 enthält keine Simulation: zuerst eine aus einem Boxfenster exportieren (dessen Exportliste)"});
    EXPECT_FALSE(w.CheckBox5->enabled());

    TMeasurementSlot& z = MeasurementSlots[1];
    z.Used = True32;
    z.HasPhase = True32;
    z.FirstIndex = FrequencyToIndex(10);
    z.LastIndex = FrequencyToIndex(20000);
    z.Values.fill(7);
    SlotFileNames[5] = "mid.zma";
    w.ComboBox3->userChoose(0);
    EXPECT_TRUE(messages().empty());
    EXPECT_TRUE(w.CheckBox4->enabled());
    // Grid index 500 is just a point inside the imported range; the measured values are constant,
    // so another point inside would do as well.
    EXPECT_EQ(w.Curves.impedance.re[500], 7);
    w.CheckBox4->userClick();
    EXPECT_EQ(w.Response.start, FrequencyToIndex(10)) << "the run is cut to the measured range";
    EXPECT_EQ(w.Label24->caption(), "-");

    TMeasurementSlot& r = MeasurementSlots[4];
    r.Used = True32;
    r.FirstIndex = FrequencyToIndex(20);
    r.LastIndex = FrequencyToIndex(20000);
    r.Values.fill(90);
    r.MaxValue = 94;
    w.ComboBox3->userChoose(3);
    // The level is taken relative to the maximum of the measurement: 90 - 94 = -4 dB.
    EXPECT_EQ(w.Curves.response.level[500], -4);
    EXPECT_EQ(w.Curves.response.first, FrequencyToIndex(20));
    w.ComboBox3->userChoose(4);   // slot 5, empty
    // Takes the expected message about the empty slot out of the queue. The failed import still
    // disables the check box, even though the earlier range remains.
    messages();
    EXPECT_EQ(w.Curves.response.first, FrequencyToIndex(20)) << "a failed import keeps the earlier range";
    EXPECT_FALSE(w.CheckBox5->enabled());

    BoxSimulationSlot.ResultGrid[2].fill(-2);
    // Entry 0 is set to 1 after the fill because it marks the simulation as present and is not a
    // level.
    BoxSimulationSlot.ResultGrid[2][0] = 1;
    w.ComboBox3->userChoose(7);
    EXPECT_TRUE(w.CheckBox5->enabled());
    // An import only makes the option available; the user has to tick it before it changes the
    // curve.
    EXPECT_FALSE(w.CheckBox5->checked());
    EXPECT_EQ(w.Curves.response.first, FrequencyToIndex(2)) << "the box simulation from 2 Hz";
    EXPECT_EQ(w.Curves.response.last, kGridLastIndex);
    EXPECT_EQ(CrossoverExchange.CrossoverResponseText[2], "Box-Simulation 2");
}

// Moving the mouse inside the plot writes the order text, the frequency and the values into the
// window caption.
TEST_F(BandPassTest, TheReadoutNamesTheOrder) {
    TBP& w = open();
    const frame::ChartFrame plot = w.chartFrame();
    w.userMouseMove({}, plot.left + 100, plot.top + 50);
    EXPECT_EQ(w.caption().substr(0, 27), "Bandpass 4. Ordnung (SK): C");
    EXPECT_NE(w.caption().find(" dB / "), std::string::npos) << w.caption();
    w.CheckBox6->userClick();
    // The caption is written by the mouse movement, so a second move is needed after the click to
    // show the readout without its second value.
    w.userMouseMove({}, plot.left + 100, plot.top + 50);
    EXPECT_EQ(w.caption().substr(w.caption().size() - 3), " dB") << "no blank behind dB";
}

}  // namespace
