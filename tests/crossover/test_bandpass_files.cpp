// The band-pass window's files: the [bandpass] section (golden file, read
// back with the circuit of its order code, other sections kept, no curve
// for an invalid design) and the simulation text file in the text and the
// export variant (golden files), and an invalid design without rows.

#include <gtest/gtest.h>

#include "bandpass_fixture.h"
#include "core/shared_records.h"
#include "golden.h"
#include "platform/ini_file.h"

namespace {

using namespace platform;
using bandpasstest::BandPassTest;

// Adds the two file actions to the window fixture. The file name is queued before the click,
// because the click handler asks for it while it runs. The filter index selects the format: 1 the
// configuration section, 2 the text file, 3 the export variant.
class BandPassFiles : public BandPassTest {
protected:
    void save(TBP& w, const std::string& file, int filterIndex) {
        services_.queueFile(file, filterIndex);
        w.SpeedButton5->userClick();
    }
    void load(TBP& w, const std::string& file) {
        services_.queueFile(file);
        w.SpeedButton6->userClick();
    }
};

TEST_F(BandPassFiles, TheConfigurationSectionIsWrittenAndReadBack) {
    TBP& w = open();
    const std::string file = path("bp.kvlcfg");
    // The file already holds a section of another module, so saving has to merge into it instead
    // of writing a new file.
    testfiles::writeAll(file, "[lowpass]\r\nkey=1\r\norder=2\r\n");
    w.RadioButton2->userClick();
    w.Edit10->userSetText("0,3");
    // The name is given without extension; the window adds the one of the chosen filter, so the
    // result is the bp.kvlcfg prepared above.
    save(w, path("bp"), 1);
    EXPECT_TRUE(messages().empty());
    const IniFile ini(file);
    EXPECT_EQ(ini.readString("lowpass", "order", ""), "2") << "other sections stay";
    EXPECT_EQ(ini.readString("bandpass", "order", ""), "42");
    testfiles::expectGolden(file, bandpasstest::dataFile("bandpass_config.kvlcfg"));

    // The circuit, the characteristic and the edited value are moved away from what was saved, so
    // that the checks after loading can pass only if the file was really read.
    w.RadioButton1->userClick();
    w.ComboBox1->userChoose(0);
    w.Edit10->userSetText("0");
    w.CheckBox6->userClick();
    load(w, file);
    EXPECT_EQ(w.ComboBox1->itemIndex(), 3);
    EXPECT_TRUE(w.RadioButton2->checked()) << "order 42 ticks its circuit";
    EXPECT_EQ(w.BandPassOrder, 42);
    EXPECT_EQ(w.Edit10->text(), "0,3");
    EXPECT_EQ(w.Edit4->text(), "0,360");
    EXPECT_TRUE(w.CheckBox6->checked());
}

// The cases build on each other in this order. Preset 7 lies beyond the last item and -1 before
// the first, so both leave the item of the case before; orders 6 and 2 name no circuit and leave
// the radio button as it was.
TEST_F(BandPassFiles, OrderCodesAndPresetsOnReading) {
    TBP& w = open();
    const std::string file = path("bp.kvlcfg");
    const struct {
        const char* order;
        const char* preset;
        int item;
        RadioButton* ticked;
    } cases[] = {{"43", "2", 2, w.RadioButton3}, {"6", "7", 2, w.RadioButton3}, {"41", "5", 5, w.RadioButton1},
                 {"2", "-1", 5, w.RadioButton1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        testfiles::writeAll(file, std::string("[bandpass]\r\nkey=1\r\norder=") + c.order + "\r\npreset=" + c.preset +
                                      "\r\nimp=8\r\nfcut1=1000\r\nfcut2=5000\r\n");
        load(w, file);
        EXPECT_EQ(w.ComboBox1->itemIndex(), c.item);
        EXPECT_TRUE(c.ticked->checked());
    }
    // A section with key=0 counts as empty and is reported like a missing one.
    testfiles::writeAll(file, "[bandpass]\r\nkey=0\r\n");
    load(w, file);
    EXPECT_EQ(messages(), std::vector<std::string>{"Keine Daten für dieses Modul gefunden"});
}

// The valid design is saved first so that curve keys exist in the file; the second save has to
// remove them, not just leave them unwritten.
TEST_F(BandPassFiles, AnInvalidDesignHasNoCurveKeys) {
    TBP& w = open();
    const std::string file = path("bp.kvlcfg");
    save(w, file, 1);
    EXPECT_EQ(IniFile(file).readString("bandpass", "f290", ""), "20000");
    w.Edit1->userSetText("0");
    // The file now holds a band-pass section, so the second save asks before overwriting it; the
    // answer must be waiting before the click.
    services_.queueAnswer(MsgResult::Yes);
    save(w, file, 1);
    messages();
    const IniFile ini(file);
    EXPECT_EQ(ini.readString("bandpass", "order", ""), "0");
    EXPECT_FALSE(ini.valueExists("bandpass", "V100"));
}

TEST_F(BandPassFiles, TheSimulationFileInBothVariants) {
    TBP& w = open();
    w.RadioButton2->userClick();
    save(w, path("bp_text_de"), 2);
    testfiles::expectGolden(path("bp_text_de.txt"), bandpasstest::dataFile("bandpass_text_de.txt"));
    w.ComboBox1->userChoose(5);
    save(w, path("bp_export_de"), 3);
    testfiles::expectGolden(path("bp_export_de.txt"), bandpasstest::dataFile("bandpass_export_de.txt"));
    // An upper frequency of 500 Hz lies below the lower one of 1000 Hz, which makes the design
    // invalid while the file is still written.
    w.Edit3->userSetText("500");
    save(w, path("bp_invalid"), 2);
    testfiles::expectGolden(path("bp_invalid.txt"), bandpasstest::dataFile("bandpass_invalid_de.txt"));
}

}  // namespace
