// The high-pass window's files: the [highpass] section (golden file, read
// back with every preset, other sections kept, no curve for an invalid
// design) and the simulation text file in the text and the export variant
// (golden files), with option rows, quoted export lines and an invalid design.

#include <gtest/gtest.h>

#include "core/shared_records.h"
#include "golden.h"
#include "highpass_fixture.h"
#include "platform/ini_file.h"

namespace {

using namespace platform;
using highpasstest::HighPassTest;

class HighPassFiles : public HighPassTest {
protected:
    void save(THP& w, const std::string& file, int filterIndex) {
        services_.queueFile(file, filterIndex);
        w.SpeedButton5->userClick();
    }
};

TEST_F(HighPassFiles, TheConfigurationSectionIsWrittenAndReadBack) {
    THP& w = open();
    const std::string file = path("hp.kvlcfg");
    testfiles::writeAll(file, "[lowpass]\r\nkey=1\r\norder=2\r\n");
    save(w, path("hp"), 1);
    EXPECT_TRUE(messages().empty()) << "the file holds no high-pass section yet";
    const IniFile ini(file);
    EXPECT_EQ(ini.readString("lowpass", "order", ""), "2") << "other sections stay";
    EXPECT_EQ(ini.readString("highpass", "f290", ""), "20000");
    testfiles::expectGolden(file, highpasstest::dataFile("highpass_config.kvlcfg"));

    w.ComboBox1->userChoose(16);
    w.Edit7->userSetText("0,4");
    services_.queueAnswer(MsgResult::Yes);
    save(w, path("hp"), 1);
    EXPECT_EQ(messages(), std::vector<std::string>{"vorhandene Daten in Datei " + file + " ersetzen?"});
    w.ComboBox1->userChoose(3);
    w.CheckBox6->userClick();
    services_.queueFile(file);
    w.SpeedButton6->userClick();
    EXPECT_EQ(w.ComboBox1->itemIndex(), 16) << "every preset is restored";
    EXPECT_EQ(w.Edit3->text(), "6,90");
    EXPECT_EQ(w.Edit7->text(), "0,4");
    EXPECT_TRUE(w.CheckBox6->checked());
    EXPECT_EQ(w.HighPassOrder, 4);
}

TEST_F(HighPassFiles, AnInvalidDesignHasNoCurveKeysAndTheCurveKeysKeepToTheRun) {
    THP& w = open();
    const std::string file = path("hp.kvlcfg");
    // A measured response narrows the run to 20 Hz .. 20 kHz: as in the low and
    // band pass, only the points of the run are written (no other design's values).
    w.Curves.response.imported = true;
    w.Curves.response.first = 190;
    w.Curves.response.last = 2890;
    w.repaint();
    w.CheckBox5->userClick();
    save(w, file, 1);
    EXPECT_FALSE(IniFile(file).valueExists("highpass", "V10")) << "10 Hz lies outside the run";
    EXPECT_TRUE(IniFile(file).valueExists("highpass", "V100")) << "a point inside it";
    w.Edit1->userSetText("0");
    services_.queueAnswer(MsgResult::Yes);
    save(w, file, 1);
    const IniFile ini(file);
    EXPECT_EQ(ini.readString("highpass", "order", ""), "0");
    EXPECT_FALSE(ini.valueExists("highpass", "V100"));

    messages();
    testfiles::writeAll(file, "[lowpass]\r\nkey=1\r\n");
    services_.queueFile(file);
    w.SpeedButton6->userClick();
    EXPECT_EQ(messages(), std::vector<std::string>{"Keine Daten für dieses Modul gefunden"});
}

TEST_F(HighPassFiles, TheSimulationFileInBothVariants) {
    THP& w = open();
    save(w, path("hp_text_de"), 2);
    testfiles::expectGolden(path("hp_text_de.txt"), highpasstest::dataFile("highpass_text_de.txt"));
    save(w, path("hp_export_de"), 3);
    testfiles::expectGolden(path("hp_export_de.txt"), highpasstest::dataFile("highpass_export_de.txt"));
}

TEST_F(HighPassFiles, OptionRowsOpenTheirQuoteAndAnInvalidDesignHasNoRows) {
    settings("[Options]\r\nCSV_OCR=1\r\nCSV_separation=59\r\n[Filterexport]\r\nsvpd=2\r\n");
    TCrossoverExchange& x = CrossoverExchange;
    const std::size_t b = CrossoverBranch::HighPass;
    x.PadExport[b] = {3.3, 12, True32, True32};
    x.ImpCorrExport[b].ImpedanceReal.fill(8);
    x.ImpCorrExport[b].ImpedanceReal[0] = 1;
    x.ImpCorrExport[b].Parts = {3, 6.8, 0.47, 0, 22, 4.7, 10, 0};
    THP& w = open();
    w.CheckBox2->userClick();
    w.CheckBox3->userClick();
    save(w, path("hp_options"), 3);
    testfiles::expectGolden(path("hp_options.txt"), highpasstest::dataFile("highpass_options_export.txt"));
    w.Edit1->userSetText("0");
    save(w, path("hp_invalid"), 2);
    testfiles::expectGolden(path("hp_invalid.txt"), highpasstest::dataFile("highpass_invalid_de.txt"));
}

}  // namespace
