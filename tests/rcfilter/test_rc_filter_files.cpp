// The RC filter window's section RCfilter: written in its order (golden),
// read back per type with the values given in variant 2, the clamps of a
// hand-edited file, units that are neither caption, and the message about
// chain steps that a file cannot hold.

#include <gtest/gtest.h>

#include <filesystem>

#include "core/text_file.h"
#include "golden.h"
#include "platform/ini_file.h"
#include "rcfilter/rc_filter_window.h"
#include "test_files.h"
#include "window_harness.h"

namespace {

using namespace platform;

// Sends the filter window through its real save and load buttons and judges the files by their
// content and the window by what it shows afterwards. A file name is queued for the dialog, the
// button is clicked, and the result is compared with a stored file or read back into the controls.
// RcFiles covers the configuration section; RcText builds on it for the simulation text files,
// with the language and export options chosen per test. Reading messages() also empties it, so
// every check sees just what came since the last one.
std::filesystem::path rcDataFile(const std::string& name) {
    return std::filesystem::path(KORVALDE_TEST_DATA) / "rcfilter" / name;
}

class RcFiles : public wintest::WindowHarness {
protected:
    TRCForm& open() {
        AppSettings.Language = "english";
        settings("[Info]\r\nSprache=english\r\n");
        TRCForm& w = create(RCForm);
        w.show();
        services_.runPendingPaints();
        return w;
    }
    void save(TRCForm& w, const std::string& file) {
        // The name has to be queued before the click, since the file dialog takes its answer from
        // the queue while the click is being handled.
        services_.queueFile(file, 1);
        w.SpeedButton5->userClick();
    }
    void load(TRCForm& w, const std::string& file) {
        services_.queueFile(file, 1);
        w.SpeedButton6->userClick();
    }
    /// A configuration file holding only this section body.
    std::string handWritten(const std::string& body) {
        const std::string file = path("hand.kvlcfg");
        // The key=1 line marks the section as holding data. A section without it is reported as no
        // data found, as the last case of the chain test shows.
        testfiles::writeAll(file, "[RCfilter]\r\nkey=1\r\n" + body);
        return file;
    }
};

TEST_F(RcFiles, TheSectionInItsOrder) {
    TRCForm& w = open();
    // The buttons count from 0 and the types from 1, so this is type 4; in the same way the kind
    // button 2 below is kind 3. The decimal comma is typed on purpose in an English window.
    w.typeButtons()[3]->userClick();
    w.EditR2->userSetText("4,7");
    w.LabelC1u->userDblClick();
    w.kindButtons()[2]->userClick();
    const std::string file = path("rc.kvlcfg");
    save(w, file);
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(services_.fileDialogs().back().title, "save or export to file");
    testfiles::expectGolden(file, rcDataFile("rcfilter.kvlcfg"));
}

TEST_F(RcFiles, AHighPassComesBackWithItsValuesGiven) {
    TRCForm& w = open();
    w.typeButtons()[3]->userClick();
    // In variant 2 of the high-pass R2 and C1 are given, and fc2 and tau2 are computed. The file
    // has to bring back the variant as well, or the wrong pair would be taken as given.
    w.ScrollBar1->userScroll(2);
    w.EditR2->userSetText("22");
    w.LabelC1u->userDblClick();
    w.EditC1->userSetText("4,7");   // 4.7 µF
    const std::string fc2 = w.EditFC2->text(), tau2 = w.EditTau2->text();
    const std::string file = path("hp.kvlcfg");
    save(w, file);
    EXPECT_NE(testfiles::readAll(file).find("C1u=uF\r\n"), std::string::npos) << "the Windows version's unit text";
    // Type, resistor and unit are all changed before loading, so that none of the checks below can
    // pass on values simply left in the window.
    w.typeButtons()[0]->userClick();
    w.EditR2->userSetText("1");
    w.LabelC1u->userDblClick();
    load(w, file);
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(w.State.FilterType, 4);
    EXPECT_EQ(w.ScrollBar1->position(), 2);
    EXPECT_EQ(w.EditR2->text(), "22");
    EXPECT_EQ(w.EditC1->text(), "4,7");
    EXPECT_EQ(w.LabelC1u->caption(), "µF");
    EXPECT_EQ(w.EditFC2->text(), fc2);
    EXPECT_EQ(w.EditTau2->text(), tau2);
    EXPECT_TRUE(w.State.SimulationValid);
}

TEST_F(RcFiles, AHandEditedSectionIsClamped) {
    TRCForm& w = open();
    struct Case { const char* body; int type; int kind; int timeRange; };
    // The first row asks for an edge simulation of a two-stage type, which has none, and falls
    // back to kind 1. In the others, numbers outside the range go to the nearest end: type 12 to
    // 10, kind 9 to 7, time range -9 to -6 and 3 to 0. Missing keys give kind 1 and time range -4,
    // not what the previous row left in the window.
    const Case cases[] = {
        {"RCtyp=7\r\nSimvar=3\r\n", 7, 1, -4},
        {"RCtyp=0\r\n", 1, 1, -4},
        {"RCtyp=12\r\nSimvar=9\r\nRCsimtime=-9\r\n", 10, 7, -6},
        {"RCtyp=2\r\nSimvar=5\r\nRCsimtime=3\r\n", 2, 5, 0},
    };
    for (const Case& c : cases) {
        load(w, handWritten(c.body));
        EXPECT_EQ(w.State.FilterType, c.type) << c.body;
        EXPECT_EQ(w.State.CurrentSimulationKind, c.kind) << c.body;
        EXPECT_EQ(w.ScrollBar2->position(), c.timeRange) << c.body;
        EXPECT_TRUE(w.State.EditsLive);
    }
    EXPECT_TRUE(messages().empty());
}

TEST_F(RcFiles, AUnitThatIsNeitherCaptionKeepsTheDefault) {
    TRCForm& w = open();
    load(w, handWritten("RCtyp=1\r\nR1val=10\r\nR1u=KOhm\r\nC2val=10\r\nC2u=uF\r\n"));
    EXPECT_EQ(w.LabelR1u->caption(), "kOhm") << "\"KOhm\" is no caption of the label";
    EXPECT_EQ(w.LabelC2u->caption(), "µF") << "read from the Windows version's \"uF\"";
    // Confirms that both units were used in the calculation: 10 kOhm and 10 µF make 1.59 Hz, shown
    // in kHz as 0.002.
    EXPECT_EQ(w.EditFC1->text(), "0.002");
}

TEST_F(RcFiles, ChainStepsAreNotRestoredAndSaidSo) {
    TRCForm& w = open();
    FilterChain.StepCount = 1;
    w.SpeedButton2->userClick();
    w.CheckBox2->userClick();
    const std::string file = path("chain.kvlcfg");
    save(w, file);
    load(w, file);
    EXPECT_EQ(messages(), std::vector<std::string>{"The additional filter-steps which are simulated cannot be restored"});
    EXPECT_FALSE(w.CheckBox2->checked());
    testfiles::writeAll(path("none.kvlcfg"), "[Info]\r\nversion=Korvalde Version 3.5.3.0\r\n");
    load(w, path("none.kvlcfg"));
    EXPECT_EQ(messages(), std::vector<std::string>{"no data found for this module"});
    // No key=1 here, so the section counts as empty, yet its step count is still read; both
    // messages appear, in this order.
    testfiles::writeAll(path("steps.kvlcfg"), "[RCfilter]\r\nFiltersteps=1\r\n");
    load(w, path("steps.kvlcfg"));
    EXPECT_EQ(messages(), (std::vector<std::string>{"no data found for this module",
                                                    "The additional filter-steps which are simulated cannot be restored"}));
}

}  // namespace

namespace {

/// The simulation text file of each kind in both variants, and its rules.
class RcText : public RcFiles {
protected:
    TRCForm& openIn(bool english, const std::string& options) {
        AppSettings.Language = english ? "english" : "deutsch";
        settings(std::string("[Info]\r\nSprache=") + (english ? "english" : "deutsch") + "\r\n" + options);
        TRCForm& w = create(RCForm);
        w.show();
        w.userActivate();
        services_.runPendingPaints();
        return w;
    }
    std::vector<std::string> write(TRCForm& w, const std::string& file, int filterIndex) {
        services_.queueFile(file, filterIndex);
        w.SpeedButton5->userClick();
        // A file that was not written gives an empty list, so the callers test for that before
        // they look at the first line.
        return readTextFileLines(file).value_or(std::vector<std::string>{});
    }
};

TEST_F(RcText, EachKindInBothVariants) {
    struct Case { int type; int kind; const char* name; };
    // The edge kinds 2 to 5 are paired with types 1, 2, 4 and 5, which have edges; the two-stage
    // types and type 6 take the frequency and sine kinds.
    const Case cases[] = {{6, 1, "frequency"}, {1, 2, "rising_tau"}, {4, 3, "rising_time"}, {2, 4, "falling_tau"},
                          {5, 5, "falling_time"}, {8, 6, "sine_period"}, {10, 7, "sine_time"}};
    const std::string options =
        "[Options]\r\nCSV_separation=59\r\nCSV_OCR=1\r\nCSV_fileext=csv\r\n[Filterexport]\r\nsvpd=3\r\nnrseparation=2\r\n";
    // Language, filter index and file name change together: German text with index 2, then English
    // export with index 3.
    for (const bool exportVariant : {false, true}) {
        TRCForm& w = openIn(exportVariant, options);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            // The type comes before the kind, because not every kind is available for every type.
            w.typeButtons()[std::size_t(c.type - 1)]->userClick();
            w.kindButtons()[std::size_t(c.kind - 1)]->userClick();
            // Throws away what the clicks may have reported, so the check after writing concerns
            // the file alone.
            messages();
            const std::string name = std::string("rc_") + c.name + (exportVariant ? "_export_en.csv" : "_de.txt");
            const std::string file = path(name);
            write(w, file, exportVariant ? 3 : 2);
            EXPECT_TRUE(messages().empty());
            testfiles::expectGolden(file, rcDataFile(name));
        }
        platform::application().clear();
        // The global pointer would still name the window of the finished round; it is reset before
        // openIn creates the next one.
        RCForm = nullptr;
    }
}

TEST_F(RcText, TheWholeGridAndTheRulesOfItsRows) {
    TRCForm& w = openIn(false, "");
    auto lines = write(w, path("rc.txt"), 2);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "Korvalde simulations file, Version 3.5.3.0");
    EXPECT_EQ(lines[1], "");
    // The lines before the column header are skipped by searching for it, and the number of rows
    // is counted from there to the end.
    const auto header = std::find(lines.begin(), lines.end(), "Frequ (Hz)\tLevel (dB)\tLevel (mV rms)\tPhase (°)");
    ASSERT_NE(header, lines.end());
    EXPECT_EQ(lines.end() - header - 1, 3691) << "every grid point with the default resolution";
    EXPECT_EQ((header + 1)->rfind("1,0\t", 0), 0u);
    EXPECT_EQ(lines.back().rfind("100000\t", 0), 0u);

    w.kindButtons()[1]->userClick();
    lines = write(w, path("edge.txt"), 2);
    const auto edge = std::find(lines.begin(), lines.end(), "Time (tau)\tTime (us)\tUin (%)\tUout (%)\tUout (mV peak)");
    ASSERT_NE(edge, lines.end());
    EXPECT_EQ((edge + 1)->substr(0, 6), "-0,01\t");
    // The first row is the sample just before the edge, -0.01 time constants; with a time constant
    // of about 159 µs that is -1.59 µs, with input and output still at 0. In the next row, at time
    // 0, the input has already jumped.
    EXPECT_EQ(*(edge + 1), "-0,01\t-1,59\t0\t0,00\t0,00");
    EXPECT_EQ((edge + 2)->substr(0, 11), "0,00\t0,00\t1");
}

TEST_F(RcText, UnderSamplingAndNoFileOfAnInvalidNetwork) {
    TRCForm& w = openIn(true, "");
    w.kindButtons()[6]->userClick();
    // Ten divisions of 100 ms are one second, which holds 1000 periods at 1000 Hz, far above the
    // 50 that are still drawn without a warning.
    w.ScrollBar2->userScroll(-1);   // 100 ms per division at 1000 Hz: 1000 periods
    auto lines = write(w, path("sine.txt"), 2);
    const auto warning = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("1000 ", 0) == 0; });
    ASSERT_NE(warning, lines.end());
    EXPECT_EQ(*warning, "1000 periods inside this simulation lead to under-sampling! / 1000 Perioden in der Simulation "
                        "führen zu einer Unterabtastung!");
    EXPECT_EQ(*(warning + 1), "");
    // A resistor of 0 makes the network invalid. Saving then has to stop before the file is
    // created, so not even an empty one may be left behind.
    w.EditR1->userSetText("0");
    services_.queueFile(path("invalid.txt"), 2);
    w.SpeedButton5->userClick();
    EXPECT_EQ(messages(), std::vector<std::string>{"no valid simulation, file not written"});
    EXPECT_FALSE(std::filesystem::exists(path("invalid.txt")));
}

}  // namespace
