// The equalizer window through the fake services: the proposal on show,
// the colours per variant, the steppers, the imports and options from the
// shared records, the export into a section, the [EQ] section and the
// simulation file's refusal without a valid simulation.

#include <gtest/gtest.h>

#include <tuple>

#include "core/frequency_grid.h"
#include "core/shared_records.h"
#include "networks/equalizer_window.h"
#include "platform/ini_file.h"
#include "canvas_golden.h"
#include "golden.h"
#include "platform/canvas_dump.h"
#include "test_files.h"
#include "window_harness.h"

namespace {

using namespace platform;

class EqualizerWindow : public wintest::WindowHarness {
protected:
    // The settings come first so that the window is created and shown under them. Without a
    // language entry it runs in German, hence the decimal commas and German captions in the tests.
    TEQ& open(const std::string& settingsText = "[Options]\nAskBeforeOWfsim=0\n") {
        settings(settingsText);
        TEQ& w = create(EQ);
        w.show();
        // Painting does more than draw here: it also updates hints and the availability of the
        // option boxes, so tests must let it finish before they look at them.
        services_.runPendingPaints();
        return w;
    }
};

TEST_F(EqualizerWindow, ShowProposesTheBlockCircuitAndSimulatesIt) {
    TEQ& w = open();
    // An impedance of 8 ohm, 1000 Hz and a 50 % band give the same figures as proposeParts does
    // directly.
    EXPECT_EQ(w.Edit1->text(), "10,1");
    EXPECT_EQ(w.Edit2->text(), "806,3");
    EXPECT_EQ(w.Edit3->text(), "0");
    EXPECT_EQ(w.Edit4->text(), "31,4");
    EXPECT_EQ(w.Label8->caption(), "B= 50%");
    EXPECT_EQ(w.Label9->caption(), "Bandbreite 500 Hz");
    EXPECT_EQ(w.Label10->caption(), "Resonanzfrequenz  1000 Hz");
    EXPECT_TRUE(w.Sim.SimulationValid);

    // At 20 % the band is 200 Hz and the Q 1000 / 200 = 5, so R becomes 5 * 5.07 = 25.3 ohm.
    w.ScrollBar1->userScroll(20);
    EXPECT_EQ(w.Edit1->text(), "25,3");
    w.Edit7->userSetText("5");
    EXPECT_EQ(w.Edit7->color(), colors::Red);
    EXPECT_EQ(w.Edit1->text(), "?") << "nothing is proposed below 10 Hz";
    // Only the field at fault turns red. The parts become "?" because nothing could be proposed,
    // not because the user typed something wrong into them.
    EXPECT_EQ(w.Edit1->color(), colors::Window);
    EXPECT_EQ(w.Label10->caption(), "Resonanzfrequenz  ? Hz") << "no resonance of the parts of other inputs";
    EXPECT_EQ(w.Label9->caption(), "Bandbreite ? Hz");
    w.Edit7->userSetText("99999999");
    EXPECT_EQ(w.Edit7->color(), colors::Red) << "above 100 kHz";
    EXPECT_EQ(w.Label9->caption(), "Bandbreite ? Hz");
    EXPECT_EQ(w.Edit1->text(), "?");
}

TEST_F(EqualizerWindow, ColoursFollowTheVariantAndARedPartStopsTheChart) {
    TEQ& w = open();
    // RLC needs L, so a zero is an error here. The field must still stay enabled, or the user
    // could not correct it.
    w.Edit2->userSetText("0");
    EXPECT_EQ(w.Edit2->color(), colors::Red);
    EXPECT_FALSE(w.Sim.SimulationValid);
    EXPECT_EQ(w.Label10->caption(), "Resonanzfrequenz  ? Hz") << "no resonance beside a red input";
    EXPECT_TRUE(w.Edit2->enabled());
    // The colours have to be worked out anew on a change of variant, because the same text can be
    // wrong for one and irrelevant to another.
    w.RadioButton1->userClick();
    EXPECT_EQ(w.Edit2->color(), colors::Window) << "RC does not use L";
    // The parts a variant does not use are greyed with their captions; the others stay editable.
    for (const auto& [edit, caption, used] : {std::tuple{w.Edit2, w.Label2, false}, {w.Edit3, w.Label3, false},
                                              {w.Edit4, w.Label4, true}, {w.Edit1, w.Label1, true}}) {
        EXPECT_EQ(edit->enabled(), used) << edit->name();
        EXPECT_EQ(caption->enabled(), used) << caption->name();
    }
    w.RadioButton2->userClick();
    EXPECT_FALSE(w.Edit4->enabled()) << "RL does not use C";
    EXPECT_TRUE(w.Edit2->enabled());
    EXPECT_TRUE(w.Edit3->enabled());
    w.RadioButton1->userClick();
    EXPECT_TRUE(w.Sim.SimulationValid);
    // Each variant has a picture of its own, and only the selected one may be visible.
    EXPECT_TRUE(w.Image1->visible());
    EXPECT_FALSE(w.Image3->visible());
    EXPECT_EQ(w.Label10->caption(), "");
    w.Edit4->userSetText("");
    EXPECT_EQ(w.Edit4->color(), colors::Red);
    EXPECT_FALSE(w.Sim.SimulationValid);
    // Yellow is a milder mark than red: 60 is accepted as a number but stands out as unusual.
    w.Edit5->userSetText("60");
    EXPECT_EQ(w.Edit5->color(), colors::Yellow);
}

TEST_F(EqualizerWindow, DriverButtonsTakeReAndLeAndTheNominalImpedance) {
    // The driver's data are set before the window opens because the hints are made from them when
    // it is shown.
    CurrentDriver.Re = 6.4;
    CurrentDriver.Le = 512.6;
    TEQ& w = open();
    // Resistance is shown with two decimals and inductance as a whole number, so 512.6 becomes
    // 513. The buttons then enter the figures in that same form.
    EXPECT_EQ(w.Button4->hint(), "TSP: 6,40 Ohm / 513 µH");
    EXPECT_EQ(w.Button2->hint(), "TSP: 8 Ohm");
    w.Button4->userClick();
    EXPECT_EQ(w.Edit5->text(), "6,40");
    EXPECT_EQ(w.Edit6->text(), "513");
    w.Button2->userClick();
    EXPECT_EQ(w.Edit5->text(), "8");
    // Without a resistance there is nothing to offer. The hint follows only on the next repaint,
    // as changing the record does not notify the window.
    CurrentDriver.Re = 0;
    w.repaint();
    EXPECT_EQ(w.Button2->hint(), "TSP");
}

TEST_F(EqualizerWindow, SteppersKeepTheirLimits) {
    TEQ& w = open();
    w.Edit7->userSetText("20");
    // A refused step leaves the field's text exactly as it was, which the 1,001 below shows as
    // well.
    w.UpDown3->userStep(UpDownButton::Down);
    EXPECT_EQ(w.Edit7->text(), "20");
    w.Edit7->userSetText("24000");
    w.UpDown3->userStep(UpDownButton::Up);
    EXPECT_EQ(w.Edit7->text(), "25000");
    w.UpDown3->userStep(UpDownButton::Up);
    EXPECT_EQ(w.Edit7->text(), "25000");
    w.Edit2->userSetText("1,001");
    w.UpDown2->userStep(UpDownButton::Down);
    EXPECT_EQ(w.Edit2->text(), "1,001");
    // A step that succeeds rewrites the text in the window's own format, so the typed 10 comes
    // back as 11,0 with a comma and one decimal.
    w.Edit1->userSetText("10");
    w.UpDown1->userStep(UpDownButton::Up);
    EXPECT_EQ(w.Edit1->text(), "11,0");
}

TEST_F(EqualizerWindow, ImportsUntickTheMeasurementsAndOptionsFollowTheSlots) {
    // Slot 4 is the first response slot and belongs to entry 0 of the list.
    TMeasurementSlot& r = MeasurementSlots[4];
    r.Used = True32;
    r.FirstIndex = FrequencyToIndex(20);
    r.LastIndex = FrequencyToIndex(20000);
    r.Values.fill(88);
    r.MaxValue = 90;
    TEQ& w = open();
    w.ComboBox1->userChoose(0);
    EXPECT_TRUE(w.CheckBox1->enabled());
    EXPECT_FALSE(w.CheckBox1->checked());
    // An import only makes the option available. The range narrows to 20 Hz only once it is
    // ticked.
    w.CheckBox1->userClick();
    EXPECT_EQ(w.Sim.FirstIndex, FrequencyToIndex(20));
    // This entry's impedance slot is empty. The response from before stays imported, yet its
    // option is unticked as well, so every import starts from the plain network.
    w.ComboBox1->userChoose(4);
    EXPECT_EQ(messages(), std::vector<std::string>{"keine oder zu wenig Daten"});
    EXPECT_FALSE(w.CheckBox2->enabled());
    EXPECT_FALSE(w.CheckBox1->checked()) << "an import unticks both";

    EXPECT_FALSE(w.CheckBox3->enabled());
    // Position 3 of the exchange record holds what was exported to the equalizer; positions 0 to 2
    // are the crossover sections.
    CrossoverExchange.PadExport[3] = {4, 1e8, True32, False32};
    w.repaint();
    EXPECT_TRUE(w.CheckBox3->enabled());
    w.CheckBox3->userClick();
    EXPECT_TRUE(w.Sim.SimulationValid);
}

TEST_F(EqualizerWindow, ExportFillsTheSectionsSlotAndPassesThePadAndTheCorrectionOn) {
    CrossoverExchange.PadExport[3] = {4, 1e8, True32, False32};
    TNetworkExport& correction = CrossoverExchange.ImpCorrExport[3];
    correction.ImpedanceReal.fill(20);
    // Set after fill, since element 0 holds the type and not an ohm value.
    correction.ImpedanceReal[0] = 1;
    correction.Parts = {1, 0, 0, 0, 0, 8.2, 12, 0};
    TEQ& w = open();
    w.CheckBox3->userClick();
    w.CheckBox4->userClick();
    // The questions come in a fixed order, the pad first and then the correction. Yes and No
    // therefore send the pad to section 2 and hold the correction back; the second round reverses
    // the answers for section 1. Swapping the questions would make both checks fail.
    services_.queueAnswer(MsgResult::Yes);
    services_.queueAnswer(MsgResult::No);
    w.ComboBox2->userChoose(2);
    EXPECT_FALSE(CrossoverExchange.ImpCorrExport[2].present()) << "the correction was refused";
    services_.queueAnswer(MsgResult::No);
    services_.queueAnswer(MsgResult::Yes);
    w.ComboBox2->userChoose(1);
    EXPECT_TRUE(CrossoverExchange.ImpCorrExport[1].present());
    EXPECT_EQ(CrossoverExchange.ImpCorrExport[1].Parts[5], 8.2);
    EXPECT_EQ(CrossoverExchange.ImpCorrExport[1].ImpedanceReal[500], 20);
    EXPECT_EQ(CrossoverExchange.PadExport[1].PadExported, False32) << "the attenuator was refused";
    const TNetworkExport& slot = CrossoverExchange.EqExport[2];
    // Type 3 is RLC, the variant the window opens with, and Parts[1] is its proposed 10.1 ohm.
    EXPECT_EQ(slot.ImpedanceReal[0], 3);
    EXPECT_EQ(slot.Parts[1], 10.1);
    EXPECT_EQ(CrossoverExchange.PadExport[2].R1, 4);
    EXPECT_EQ(CrossoverExchange.PadExport[2].PadExported, True32);
    EXPECT_EQ(refreshed_.back(), 4);

    // Called only to empty the list of collected messages, so that the comparison below sees the
    // new one alone.
    messages();
    // A text that is no number makes the simulation invalid, and the export stops before it asks
    // anything; no answer is queued for it.
    w.Edit4->userSetText("x");
    w.ComboBox2->userChoose(0);
    EXPECT_FALSE(CrossoverExchange.EqExport[0].present()) << "no export without a valid simulation";
    EXPECT_EQ(messages(), std::vector<std::string>{"keine gültigen Werte zum Exportieren"});
}

TEST_F(EqualizerWindow, APadExportedToItIsOfferedSimulatedAndDrawnAtOnce) {
    TEQ& w = open();
    EXPECT_FALSE(w.CheckBox3->enabled());
    // Taken as a number rather than a reference, because Sim is computed anew with each change
    // below.
    const double alone = w.Sim.Level[500];
    CrossoverExchange.PadExport[3] = {4, 1e8, True32, False32};
    // The notification alone has to update the window; the test deliberately does not repaint.
    frame::networksExportedToEqualizer();
    EXPECT_TRUE(w.CheckBox3->enabled()) << "without the update button";
    w.CheckBox3->userClick();
    const double padded = w.Sim.Level[500];
    // Where the block is nearly a short, 8 / (8 + 4) is -3.5 dB and 8 / (8 + 8) is -6.0 dB, so
    // each of the two pads must lower the level by well over the 1 dB asked for.
    EXPECT_LT(padded, alone - 1) << "4 ohm in series";
    CrossoverExchange.PadExport[3] = {8, 1e8, True32, False32};
    frame::networksExportedToEqualizer();
    EXPECT_LT(w.Sim.Level[500], padded - 1) << "the new pad at once";
    // A click on the visible picture swaps it for the drawn schematic; which picture that is
    // depends on the variant.
    for (Image* picture : {w.Image1, w.Image2, w.Image3})
        if (picture->visible()) picture->userClick();
    ASSERT_TRUE(w.PaintBox1->visible());
    // The drawing is made only when pending paints run, so each dump of the canvas must wait for
    // them.
    services_.runPendingPaints();
    const std::string withPad = dumpCanvas(w.PaintBox1->canvas());
    CrossoverExchange.PadExport[3].PadExported = False32;
    frame::networksExportedToEqualizer();
    EXPECT_FALSE(w.CheckBox3->enabled()) << "a withdrawn pad is no longer offered";
    EXPECT_FALSE(w.CheckBox3->checked());
    services_.runPendingPaints();
    EXPECT_NE(dumpCanvas(w.PaintBox1->canvas()), withPad) << "the schematic follows";
}

TEST_F(EqualizerWindow, AnEnglishSectionReadInGermanShowsTheDriverNumbersWithAComma) {
    TEQ& w = open();
    const std::string name = path("english.kvlcfg");
    // The file has decimal points, but the window must show commas. Reading must convert the
    // display only: the last check compares the file byte for byte.
    const std::string english = "[EQ]\r\nkey=1\r\nRe=5.6\r\nLe=0.45\r\nfm=1000\r\n";
    testfiles::writeAll(name, english);
    w.ReadEqualizerConfig(IniFile(name));
    EXPECT_EQ(w.Edit5->text(), "5,6");
    EXPECT_EQ(w.Edit6->text(), "0,45");
    EXPECT_EQ(w.Edit7->text(), "1000");
    EXPECT_EQ(testfiles::readAll(name), english);
}

TEST_F(EqualizerWindow, ADamagedSectionTakesDefaultsAndBoundsAndSaysOnceWhichKeys) {
    TEQ& w = open();
    const std::string name = path("damaged.kvlcfg");
    // Five keys are bad in different ways. Text and the negative R take a default (8 and 21,2),
    // while numbers that are too large are drawn to the nearest limit, as with Le from 5000000 to
    // 1000000.
    testfiles::writeAll(name, "[EQ]\r\nkey=1\r\nRe=abc\r\nLe=5000000\r\nfm=99999999\r\ntyp=3\r\nbandw=500\r\n"
                              "R=-5\r\nL=750\r\nRi=0.5\r\nC=2200\r\n");
    w.ReadEqualizerConfig(IniFile(name));
    // L, Ri and C are valid and must survive. Frequency and band can trigger a new proposal when
    // changed, so the parts from the file must be what stands at the end.
    const std::pair<Edit*, const char*> loaded[] = {{w.Edit5, "8"},    {w.Edit6, "1000000"}, {w.Edit7, "100000"},
                                                    {w.Edit1, "21,2"}, {w.Edit2, "750"},     {w.Edit3, "0,5"},
                                                    {w.Edit4, "2200"}};
    for (const auto& [edit, text] : loaded) EXPECT_EQ(edit->text(), text) << edit->name();
    EXPECT_EQ(w.ScrollBar1->position(), 100);
    // One message covers the whole section and lists the bad keys in this order; the valid ones,
    // such as typ and L, are not named.
    EXPECT_EQ(messages(), std::vector<std::string>{"Die Datei " + name + " enthielt fehlende oder ungültige Werte; "
                                                   "diese erhielten ihre Vorgaben oder den nächsten erlaubten Wert: "
                                                   "Re, Le, fm, bandw, R"});
}

TEST_F(EqualizerWindow, SectionRoundTripAndNoFileWithoutASimulation) {
    TEQ& w = open();
    w.RadioButton2->userClick();
    w.Edit1->userSetText("12");
    const std::string name = path("eq.kvlcfg");
    w.WriteEqualizerConfig(name);
    const IniFile ini(name);
    EXPECT_EQ(ini.readString("EQ", "key", ""), "1");
    // The stored type uses the same numbers as the export, 2 for RL, and R is saved as typed,
    // without a decimal added.
    EXPECT_EQ(ini.readString("EQ", "typ", ""), "2");
    EXPECT_EQ(ini.readString("EQ", "R", ""), "12");

    // Both values are changed first; otherwise the checks after reading would pass even if nothing
    // had been loaded.
    w.RadioButton3->userClick();
    w.Edit1->userSetText("33");
    w.ReadEqualizerConfig(ini);
    EXPECT_TRUE(w.RadioButton2->checked());
    EXPECT_EQ(w.Edit1->text(), "12");

    // A zero load makes the simulation invalid. The refusal must come before the file is created,
    // so not even an empty one may remain.
    w.Edit5->userSetText("0");
    w.WriteEqualizerSimulationFile(path("eq.txt"), false);
    EXPECT_EQ(messages(), std::vector<std::string>{"keine gültige Simulation, Datei nicht geschrieben"});
    EXPECT_FALSE(std::filesystem::exists(path("eq.txt")));
}

}  // namespace

namespace {

std::filesystem::path equalizerDataFile(const std::string& name) {
    return std::filesystem::path(KORVALDE_TEST_DATA) / "networks" / name;
}

class EqualizerFiles : public EqualizerWindow {
protected:
    // The file name is queued before the click because the save dialog takes it from the queue.
    // Filter 1 writes the configuration section, 2 the text file and 3 the export file.
    void save(TEQ& w, const std::string& file, int filterIndex) {
        services_.queueFile(file, filterIndex);
        w.SpeedButton5->userClick();
    }
    /// A measured impedance of 6 ohm at +30° from 1 to 1.1 kHz in slot 1, a
    /// two-resistor attenuator and both correction members in the equalizer's slots.
    void fillSlots() {
        TMeasurementSlot& z = MeasurementSlots[1];
        z.Used = True32;
        z.HasPhase = True32;
        z.FirstIndex = FrequencyToIndex(1000);
        // Such a narrow band makes it plain whether the measured impedance is in use, and it keeps
        // the golden files short.
        z.LastIndex = FrequencyToIndex(1100);
        z.Values.fill(6);
        z.Phase.fill(30);
        SlotNames[5] = "bass 1";
        SlotFileNames[5] = "bass1.zma";
        CrossoverExchange.PadExport[3] = {2.2, 15, True32, True32};
        TNetworkExport& c = CrossoverExchange.ImpCorrExport[3];
        c.ImpedanceReal.fill(20);
        c.ImpedanceImag.fill(-5);
        c.ImpedanceReal[0] = 3;
        c.Parts = {3, 6.8, 0.82, 0, 47, 8.2, 12, 0};
    }
    // Call it after fillSlots and open, since the boxes can be ticked only once the window has
    // seen the exports. The import comes before the ticks because it clears the measurement
    // options; its message is dropped so that later checks start empty.
    void useSlots(TEQ& w) {
        w.ComboBox1->userChoose(3);
        messages();
        w.CheckBox2->userClick();
        w.CheckBox3->userClick();
        w.CheckBox4->userClick();
    }
};

TEST_F(EqualizerFiles, SectionAndBothFileVariantsInBothLanguages) {
    fillSlots();
    TEQ& w = open();
    useSlots(w);
    const std::string config = path("eq.kvlcfg");
    // A foreign section is put in first to show that saving replaces only the equalizer's part.
    // The name given below has no extension, and .kvlcfg is added to it.
    testfiles::writeAll(config, "[Imp]\r\nkey=1\r\n");
    save(w, path("eq"), 1);
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(IniFile(config).readString("Imp", "key", ""), "1") << "other sections stay";
    testfiles::expectGolden(config, equalizerDataFile("eq_config.kvlcfg"));
    save(w, path("eq_text_de.txt"), 2);
    EXPECT_TRUE(messages().empty());
    testfiles::expectGolden(path("eq_text_de.txt"), equalizerDataFile("eq_text_de.txt"));

    // The language changes under the open window and takes effect with the repaint, without
    // creating it again.
    settings("[Info]\nSprache=english\n[Options]\nAskBeforeOWfsim=0\n");
    w.repaint();
    services_.runPendingPaints();
    save(w, path("eq_export_en.txt"), 3);
    testfiles::expectGolden(path("eq_export_en.txt"), equalizerDataFile("eq_export_en.txt"));
    save(w, path("eq_text_en.txt"), 2);
    testfiles::expectGolden(path("eq_text_en.txt"), equalizerDataFile("eq_text_en.txt"));

    // The section read back into a changed window.
    w.RadioButton1->userClick();
    w.ScrollBar1->userScroll(10);
    // Type and band were just changed, so finding RLC and 50 again shows that both came from the
    // file.
    services_.queueFile(config);
    w.SpeedButton6->userClick();
    EXPECT_TRUE(w.RadioButton3->checked());
    EXPECT_EQ(w.ScrollBar1->position(), 50);
}

}  // namespace

namespace {

TEST_F(EqualizerFiles, ChartAndSchematicAsDrawn) {
    fillSlots();
    TEQ& w = open();
    useSlots(w);
    w.CheckBox2->userClick();   // the whole range again
    w.repaint();
    services_.runPendingPaints();
    EXPECT_TRUE(testfiles::matchesGolden(dumpCanvas(w.canvas()), equalizerDataFile("eq_chart.canvas"), 1));
    // The schematic with the attenuator's two resistors and the correction's box.
    w.Image3->userClick();
    ASSERT_TRUE(w.PaintBox1->visible());
    EXPECT_TRUE(testfiles::matchesGolden(dumpCanvas(w.PaintBox1->canvas()), equalizerDataFile("eq_schematic.canvas"), 1));
    // The click works both ways: the schematic gives way to the variant's picture again.
    w.PaintBox1->userClick();
    EXPECT_FALSE(w.PaintBox1->visible());
    EXPECT_TRUE(w.Image3->visible());

    // A window too small for a chart: no read-out and no scale.
    w.userResize(780, 230);
    services_.runPendingPaints();
    w.userMouseMove({}, 300, 226);
    EXPECT_EQ(w.caption(), "Frequenzgangkorrektur / EQ (" + CurrentDriver.manufactor + " " + CurrentDriver.name + ")");
}

}  // namespace
