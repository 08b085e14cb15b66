// The high-pass window: design on showing, order, slope and colours from the
// parts typed, the steppers' texts, the driver buttons, the imports with
// their messages, the update button without AutoFilterSim, publishing into
// the crossover exchange and the [Hochpass] section.

#include <gtest/gtest.h>

#include <cmath>

#include "core/frequency_grid.h"
#include "core/shared_records.h"
#include "crossover/highpass_response.h"
#include "highpass_fixture.h"
#include "section_window_checks.h"
#include "platform/ini_file.h"

namespace {

using namespace platform;
using highpasstest::HighPassTest;

constexpr std::size_t kBranch = CrossoverBranch::HighPass;

// Nothing is chosen or typed before the first checks: showing the window is enough to design,
// recognise the order, simulate and set the marker.
TEST_F(HighPassTest, TheFirstShowDesignsASecondOrderButterworth) {
    THP& w = open();
    EXPECT_EQ(w.ComboBox1->itemIndex(), 5);
    EXPECT_EQ(w.Edit3->text(), "7,03");
    EXPECT_EQ(w.Edit4->text(), "0,900");
    EXPECT_EQ(w.Edit5->text(), "0");
    EXPECT_EQ(w.HighPassOrder, 2);
    EXPECT_EQ(w.Label13->caption(), "12dB/Oktave, Güte = 0,707");
    // Compared exactly on purpose. The calculated C1 is about 7.034, so equality with 7.03 holds
    // only if the value went through the displayed text.
    EXPECT_EQ(w.Design.parts.C1, 7.03) << "the simulation uses the parts as displayed";
    EXPECT_EQ(w.Response.Level[0], 2);
    EXPECT_EQ(w.Response.Phase[0], 1.0);
    EXPECT_EQ(w.Label16->caption(), "Sim: fres= 2000 Hz, Q= 0,71");
    // The same design as in the simulation test, where 2000 Hz lies at -3.01 dB and the marker
    // therefore falls on 2010 Hz.
    EXPECT_EQ(w.HighPassCutMarker, 2010);
    EXPECT_EQ(w.caption(), "Hochpass ");
    EXPECT_EQ(w.ComboBox3->itemIndex(), -1);

    // Switching the language reaches the labels of the open window at once, while the lists need
    // close() and show().
    english();
    EXPECT_EQ(w.Label1->caption(), "impedance Z (Ohm)");
    EXPECT_EQ(w.ComboBox1->items()[6], "2. O. Tschebychew Q=1") << "the lists change on the next showing";
    w.close();
    w.show();
    EXPECT_EQ(w.ComboBox1->items()[6], "2nd o. Chebychev Q=1");
    // The selected row and the parts are separate state: refilling the list loses the selection,
    // but the parts keep their values and are only written with the new decimal mark.
    EXPECT_EQ(w.ComboBox1->itemIndex(), -1) << "refilling leaves no characteristic selected";
    EXPECT_EQ(w.Edit3->text(), "7.03") << "the parts stay";
}

// The steps build on each other: each fault is put right before the next one is made, so every red
// field has a single cause.
TEST_F(HighPassTest, PartsTypedDecideTheOrderAndTheSlope) {
    THP& w = open();
    // Row 9 is a third order: at 8 ohm and 2 kHz C2 is 2 / (2π · 2000 · 8), or 19.9 µF.
    w.ComboBox1->userChoose(9);
    EXPECT_EQ(w.Edit5->text(), "19,9");
    EXPECT_EQ(w.HighPassOrder, 3);
    EXPECT_EQ(w.Label13->caption(), "18dB/Oktave ");
    w.Edit4->userSetText("0");
    EXPECT_EQ(w.HighPassOrder, 0) << "C2 without L1";
    EXPECT_EQ(w.Label13->caption(), "?");
    // Choosing a row writes all its parts again and so ends the unrecognisable combination left by
    // L1 = 0.
    w.ComboBox1->userChoose(5);
    w.Edit7->userSetText("-0,1");
    EXPECT_EQ(w.HighPassOrder, 0);
    EXPECT_EQ(w.Edit7->color(), colors::Red);
    EXPECT_EQ(w.Label13->caption(), "?");
    // The negative resistance is taken back first, so that only the frequency is wrong in the next
    // step.
    w.Edit7->userSetText("0");
    // 20001 Hz is the first whole frequency past the limit. No parts are calculated for it, and C1
    // falls to 0 and turns red with it.
    w.Edit2->userSetText("20001");
    EXPECT_EQ(w.Edit2->color(), colors::Red);
    EXPECT_EQ(w.Edit3->text(), "0");
    EXPECT_EQ(w.Edit3->color(), colors::Red);
    // 20000 Hz is still designed for, though marked yellow. The capacitor shrinks with the
    // frequency: ten times 2000 Hz gives 7.03 / 10 = 0.703 µF.
    w.Edit2->userSetText("20000");
    EXPECT_EQ(w.Edit2->color(), colors::Yellow);
    EXPECT_EQ(w.Edit3->text(), "0,703");
    w.Edit1->userSetText("60");
    EXPECT_EQ(w.Edit1->color(), colors::Yellow);
    // An unreadable Le sets the order to 0 at once but leaves the part texts alone; they are
    // cleared only by the next change that calculates a design.
    w.Edit9->userSetText("x");
    EXPECT_EQ(w.Edit9->color(), colors::Red);
    EXPECT_EQ(w.HighPassOrder, 0);
    // 2000 Hz is valid again, yet C1 becomes 0: the design is calculated from all inputs, and Le
    // still holds "x".
    w.Edit2->userSetText("2000");
    EXPECT_EQ(w.Edit3->text(), "0") << "an invalid Le clears the parts on the next design change";
}

TEST_F(HighPassTest, SteppersWriteTheirTexts) {
    THP& w = open();
    // The German window keeps its comma (the settings files their '.').
    const std::string mark = ",";
    EXPECT_EQ(w.Edit3->text(), "7,03");
    // The step goes to the next standard value above 7.03 and is written with two decimals.
    w.UpDown1->userStep(UpDownButton::Up);
    EXPECT_EQ(w.Edit3->text(), "7,50");
    // At 1000 the value climbs no further, but the step still rewrites the text with its two
    // decimals.
    w.Edit3->userSetText("1000");
    w.UpDown1->userStep(UpDownButton::Up);
    EXPECT_EQ(w.Edit3->text(), "1000" + mark + "00");
    w.Edit5->userSetText("3,3");
    w.UpDown4->userStep(UpDownButton::Up);
    EXPECT_EQ(w.Edit5->text(), "3" + mark + "600") << "C2 steps with the coils' window and decimals";
    // The step of the frequency grows at 100 Hz and depends on the direction there: up from 95 is
    // 1 Hz and up from 100 is 10 Hz, while down from 100 is 1 Hz again.
    w.Edit2->userSetText("95");
    w.UpDown3->userStep(UpDownButton::Up);
    EXPECT_EQ(w.Edit2->text(), "96");
    w.Edit2->userSetText("100");
    w.UpDown3->userStep(UpDownButton::Up);
    EXPECT_EQ(w.Edit2->text(), "110");
    w.Edit2->userSetText("100");
    w.UpDown3->userStep(UpDownButton::Down);
    EXPECT_EQ(w.Edit2->text(), "99");
}

// The first button takes the nominal impedance and leaves Le alone in this check; the second takes
// Re as Z together with Le. Design.Le is checked besides the text, to show that the click reaches
// the simulated design and not only the field.
TEST_F(HighPassTest, TheDriverButtonsTakeZAndLe) {
    THP& w = open();
    w.Button2->userClick();
    EXPECT_EQ(w.Edit1->text(), "8");
    EXPECT_EQ(w.Button2->hint(), "TSP: 8 Ohm");
    w.Button3->userClick();
    EXPECT_EQ(w.Edit1->text(), "6,00");
    EXPECT_EQ(w.Edit9->text(), "500");
    EXPECT_EQ(w.Design.Le, 500);
    EXPECT_EQ(w.Button3->hint(), "TSP: Z := Re = 6,00 Ohm, Le := 500 µH");
}

TEST_F(HighPassTest, ImportsFillTheCurvesOrSayThereIsNoData) {
    THP& w = open();
    w.ComboBox3->userChoose(8);   // box simulation 3, empty
    // messages() hands out what came since the last call: the comparisons further down expect
    // their own message alone, without this one.
    EXPECT_EQ(messages(), std::vector<std::string>{"Box-Simulation 3 enthält keine Simulation: zuerst eine aus einem Boxfenster exportieren (dessen Exportliste)"});
    EXPECT_FALSE(w.CheckBox5->enabled());

    // Entry 0 of the list reads slot 1 and entry 3, below, slot 4. The file names are numbered the
    // other way round: slot 1 goes with name 5 and slot 4 with name 2, so both pairs add up to 6.
    TMeasurementSlot& z = MeasurementSlots[1];
    z.Used = True32;
    z.FirstIndex = FrequencyToIndex(10);
    z.LastIndex = FrequencyToIndex(20000);
    z.Values.fill(7);
    SlotFileNames[5] = "tweeter.zma";
    w.ComboBox3->userChoose(0);
    // Missing phase values bring a warning, not a refusal: the impedance is imported and its
    // option enabled all the same.
    EXPECT_EQ(messages(), std::vector<std::string>{"Keine Phasenwerte, Ergebnis ungenau"});
    EXPECT_TRUE(w.CheckBox4->enabled());
    EXPECT_EQ(w.Curves.impedance.re[500], 7);
    EXPECT_EQ(CrossoverExchange.CrossoverImpedanceText[3], "tweeter.zma");

    TMeasurementSlot& r = MeasurementSlots[4];
    r.Used = True32;
    r.FirstIndex = FrequencyToIndex(20);
    r.LastIndex = FrequencyToIndex(20000);
    // Levels are imported relative to the slot's maximum: 90 - 94 = -4 dB.
    r.Values.fill(90);
    r.MaxValue = 94;
    SlotFileNames[2] = "tweeter.frd";
    w.ComboBox3->userChoose(3);
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(w.Curves.response.level[500], -4);
    EXPECT_EQ(CrossoverExchange.CrossoverResponseText[3], "tweeter.frd");
    // Ticking the response limits the simulation to the range of the import, so the curve now
    // starts at 20 Hz instead of 2 Hz.
    w.CheckBox5->userClick();
    EXPECT_EQ(w.Response.start, FrequencyToIndex(20));
    EXPECT_EQ(w.Label16->caption(), "Sim: fres= 2000 Hz, Q= 0,71") << "a response alone keeps the estimate";

    BoxSimulationSlot.ResultGrid[2].fill(-2);
    // Element 0 is set after fill(), which would otherwise leave -2 in it.
    BoxSimulationSlot.ResultGrid[2][0] = 1;
    // The option is still ticked from the click above, which is what makes the check that this
    // import unticks it meaningful.
    w.ComboBox3->userChoose(7);
    EXPECT_FALSE(w.CheckBox5->checked()) << "a box simulation always unticks the option";
    EXPECT_TRUE(w.CheckBox5->enabled());
    // A box simulation brings a range of 10 Hz to 20 kHz, unlike the measured response before it,
    // whose first index came from its slot.
    EXPECT_EQ(w.Curves.response.first, FrequencyToIndex(10));
    EXPECT_EQ(w.Curves.response.last, FrequencyToIndex(20000));
    EXPECT_EQ(CrossoverExchange.CrossoverResponseText[3], "Box-Simulation 2");
}

TEST_F(HighPassTest, TheUpdateButtonSimulatesWithAutoSimulationOff) {
    // The settings are written before open(), because the first showing would already simulate.
    settings("[Options]\r\nAutoFilterSim=0\r\n");
    THP& w = open();
    EXPECT_FALSE(w.Response.Level[0] > 0.5) << "nothing simulates by itself";
    w.Edit3->userSetText("5");
    w.SpeedButton2->userClick();
    crossover::SectionResponse fresh;
    // The reference run takes the window's own design after the click, including the typed C1 of
    // 5. The same function with the same input must give the same value, so the comparison below
    // is exact.
    crossover::SimulateHighPass(w.Design, 2, {}, {}, fresh);
    const std::size_t i = std::size_t(FrequencyToIndex(3000));
    EXPECT_EQ(w.Response.Level[0], 2);
    EXPECT_EQ(w.Response.Level[i], fresh.Level[i]);
}

TEST_F(HighPassTest, PublishingWritesBranchTwoAndAsksBeforeOverwriting) {
    THP& w = open();
    w.Edit7->userSetText("0,3");
    w.SpeedButton7->userClick();
    const TCrossoverExchange& x = CrossoverExchange;
    const auto& p = x.CrossoverParts[kBranch];
    // The published row holds the order at 0, then the parts in circuit order from 1, the
    // impedance at 5 and the resistance typed into Edit7 at 7. C1 stands before L1 here.
    EXPECT_EQ(p[0], 2);
    EXPECT_EQ(p[1], 7.03) << "C1 before L1";
    EXPECT_EQ(p[2], 0.9);
    EXPECT_EQ(p[5], 8);
    EXPECT_EQ(p[7], 0.3);
    // The order of these two matters: the first publishing must have filled the branch before a
    // second one can ask about overwriting.
    sectiontest::expectThePublishedCurve(*this, w, kBranch, 6);
    sectiontest::expectRepublishingAsksFirst(*this, w, kBranch, true);
}

TEST_F(HighPassTest, TheSettingsSectionIsRestoredByOrderAndQuality) {
    struct Case {
        int order, code, row;
    };
    // The row is found from order and code together, since code 1 alone stands for rows 5, 9 or
    // 15. The last case has code 0, which names no row; the window then selects row 5.
    const Case cases[] = {{1, 3, 0}, {2, 1, 5}, {2, 2, 3}, {2, 3, 1}, {3, 1, 9}, {3, 2, 8}, {3, 4, 10},
                          {4, 1, 15}, {4, 2, 13}, {4, 3, 11}, {4, 4, 18}, {2, 0, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.order) + "/" + std::to_string(c.code));
        platform::application().clear();   // a fresh window for every case
        // Z, f and C2 each lie beyond a limit, and each is treated differently: Z is replaced by
        // 4, f is kept but marked red, and C2 becomes 0. C1 and L1 come back as stored, not as
        // calculated for the selected row.
        settings("[Options]\r\nSaveFilter=1\r\n[Hochpass]\r\nZ=2000\r\nf=21000\r\nOrdnung=" +
                 std::to_string(c.order) + "\r\nGuete=" + std::to_string(c.code) +
                 "\r\nC1=12\r\nL1=0,5\r\nC2=20000\r\nL2=0\r\n");
        THP& w = open();
        EXPECT_EQ(w.Edit1->text(), "4") << "above 1000 ohm";
        EXPECT_EQ(w.Edit2->text(), "21000") << "accepted up to 21 kHz";
        EXPECT_EQ(w.Edit2->color(), colors::Red);
        EXPECT_EQ(w.ComboBox1->itemIndex(), c.row);
        EXPECT_EQ(w.Edit3->text(), "12");
        EXPECT_EQ(w.Edit4->text(), "0,5");
        EXPECT_EQ(w.Edit5->text(), "0") << "10000 and above is not restored";
    }
}

TEST_F(HighPassTest, ClosingWritesTheSectionOnlyWithSaveFilter) {
    THP& w = open();
    w.close();
    // Without SaveFilter in the settings, closing leaves no trace of the section.
    EXPECT_FALSE(IniFile(AppSettings.SettingsFile).sectionExists("Hochpass"));

    // The same window goes on: the new setting takes effect without a fresh one being created.
    settings("[Options]\r\nSaveFilter=1\r\n");
    w.show();
    w.ComboBox1->userChoose(9);
    w.close();
    IniFile ini(AppSettings.SettingsFile);
    EXPECT_EQ(ini.readInteger("Hochpass", "Ordnung", -1), 3);
    EXPECT_EQ(ini.readInteger("Hochpass", "Guete", -1), 1);
    // C1 of row 9 is stored as displayed, 6.63, and not with all its digits.
    EXPECT_EQ(ini.readFloat("Hochpass", "C1", 0), 6.63);

    w.show();
    // Row 6 has no code of its own and is written as 0. On reading, 0 selects row 5, so this
    // choice does not survive a restart.
    w.ComboBox1->userChoose(6);
    w.close();
    EXPECT_EQ(IniFile(AppSettings.SettingsFile).readInteger("Hochpass", "Guete", -1), 0) << "Chebychev is not stored";

    w.show();
    // Unreadable inputs are not written as they stand: f is stored as 1000 and Z as 4, the same 4
    // that replaces an impedance out of range on reading.
    w.Edit2->userSetText("?");
    w.Edit1->userSetText("x");
    w.close();
    EXPECT_EQ(IniFile(AppSettings.SettingsFile).readFloat("Hochpass", "f", 0), 1000);
    EXPECT_EQ(IniFile(AppSettings.SettingsFile).readFloat("Hochpass", "Z", 0), 4);
}

}  // namespace
