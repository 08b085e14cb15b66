// The low-pass window's files: the [lowpass] section (golden file, read
// back, the replace question, other sections kept) and the filter-family
// simulation text file in the text and the export variant in both
// languages (golden files), with option rows and for an invalid design.

#include <gtest/gtest.h>

#include <filesystem>

#include "core/shared_records.h"
#include "golden.h"
#include "lowpass_fixture.h"
#include "platform/ini_file.h"

namespace {

using namespace platform;
using lowpasstest::dataFile;
using lowpasstest::LowPassTest;

class LowPassFiles : public LowPassTest {
protected:
    /// Fourth-order Linkwitz for 8 ohm at 2 kHz with coil resistances.
    TTP& openDesign() {
        TTP& w = open();
        // The row is chosen first, as this fills in the parts; the two resistances are then typed
        // on top of the finished design.
        w.ComboBox1->userChoose(11);
        w.Edit7->userSetText("0,3");
        w.Edit8->userSetText("0,2");
        return w;
    }
    // The answer to the file dialog has to be queued before the click that opens it. filterIndex
    // selects the kind of file: 1 is the configuration, 2 the text and 3 the export variant.
    void save(TTP& w, const std::string& file, int filterIndex) {
        services_.queueFile(file, filterIndex);
        w.SpeedButton5->userClick();
    }
};

TEST_F(LowPassFiles, TheConfigurationSectionIsWrittenAndReadBack) {
    TTP& w = openDesign();
    const std::string file = path("lp.kvlcfg");
    // The file exists beforehand with a foreign section, so the test covers writing into a file in
    // use and not only creating one.
    testfiles::writeAll(file, "[closed]\r\nkey=1\r\nvolume=30\r\n");
    // The name is given without an extension; the result is looked for in lp.kvlcfg, so saving has
    // to add it.
    save(w, path("lp"), 1);
    EXPECT_TRUE(messages().empty()) << "the file holds no low-pass section yet";
    const IniFile ini(file);
    EXPECT_EQ(ini.readString("closed", "volume", ""), "30") << "other sections stay";
    testfiles::expectGolden(file, dataFile("lowpass_config.kvlcfg"));

    // Row, L1 and a checkbox are changed before reading back. Otherwise the checks below would
    // pass even if the file were never read.
    w.ComboBox1->userChoose(16);
    w.Edit3->userSetText("5");
    w.CheckBox6->userClick();
    services_.queueFile(file);
    w.SpeedButton6->userClick();
    EXPECT_EQ(w.ComboBox1->itemIndex(), 11);
    EXPECT_EQ(w.Edit3->text(), "1,20");
    EXPECT_EQ(w.Edit7->text(), "0,3");
    EXPECT_TRUE(w.CheckBox6->checked());
    EXPECT_EQ(w.LowPassOrder, 4);
}

TEST_F(LowPassFiles, AnInvalidDesignHasNoCurveKeys) {
    TTP& w = openDesign();
    const std::string file = path("lp.kvlcfg");
    save(w, file, 1);
    EXPECT_TRUE(IniFile(file).valueExists("lowpass", "V100"));
    // An impedance of 0 is recognised as no order, which makes the design invalid while its parts
    // stay.
    w.Edit1->userSetText("0");
    // The section is already in the file from the first save, so this one asks before replacing
    // it; the answer is queued ahead of the click.
    services_.queueAnswer(MsgResult::Yes);
    save(w, file, 1);
    const IniFile ini(file);
    EXPECT_EQ(ini.readString("lowpass", "order", ""), "0");
    EXPECT_FALSE(ini.valueExists("lowpass", "V100")) << "the curve of the former design is gone";
}

TEST_F(LowPassFiles, TheOpenDialogOffersConfigurationFiles) {
    TTP& w = open();
    // A cancelled dialog is enough here, since filter and default extension can be read from it
    // afterwards.
    services_.queueFileCancel();
    w.SpeedButton6->userClick();
    EXPECT_EQ(w.OpenDialog1.filter, "Korvalde config (*.kvlcdg)|*.kvlcfg; *.KVLCFG");
    EXPECT_EQ(w.OpenDialog1.defaultExt, "kvlcfg");
}

TEST_F(LowPassFiles, TheSimulationFileInBothVariantsAndLanguages) {
    settings("[Filterexport]\r\nsvpd=7\r\nsfu=3\r\nsfo=0\r\n");
    TTP& w = openDesign();
    save(w, path("lp_text_de"), 2);
    testfiles::expectGolden(path("lp_text_de.txt"), dataFile("lowpass_text_de.txt"));
    save(w, path("lp_export_de"), 3);
    testfiles::expectGolden(path("lp_export_de.txt"), dataFile("lowpass_export_de.txt"));
    // The window stays open while the settings change. The extension set here shows only in the
    // export variant, which becomes .csv; the text variant remains .txt.
    settings("[Info]\r\nSprache=english\r\n[Filterexport]\r\nsvpd=7\r\nsfu=3\r\nsfo=0\r\nnrseparation=1\r\n"
             "[Options]\r\nCSV_separation=59\r\nCSV_OCR=1\r\nCSV_fileext=csv\r\n");
    w.repaint();
    save(w, path("lp_text_en"), 2);
    testfiles::expectGolden(path("lp_text_en.txt"), dataFile("lowpass_text_en.txt"));
    save(w, path("lp_export_en"), 3);
    testfiles::expectGolden(path("lp_export_en.csv"), dataFile("lowpass_export_en.csv"));
}

TEST_F(LowPassFiles, OptionRowsAndAnInvalidDesignInTheTextFile) {
    TCrossoverExchange& x = CrossoverExchange;
    x.PadExport[0] = {3.3, 12, True32, True32};
    x.ImpCorrExport[0].ImpedanceReal.fill(8);
    // Set after fill(), which has just written 8 into element 0 as well.
    x.ImpCorrExport[0].ImpedanceReal[0] = 1;
    x.ImpCorrExport[0].Parts = {2, 6.8, 0.47, 0, 22, 0, 0, 0};
    TTP& w = openDesign();
    w.CheckBox2->userClick();
    w.CheckBox3->userClick();
    // The design is made invalid only after both options are ticked, so the file has to show the
    // option rows next to a design without an order.
    w.Edit1->userSetText("0");
    save(w, path("lp_options"), 2);
    testfiles::expectGolden(path("lp_options.txt"), dataFile("lowpass_options_de.txt"));
}

}  // namespace
