// The controls the crossover windows keep hidden or disabled, through their
// handlers: the total's dormant list (a section of a configuration file laid
// onto the grid, or the export), its hidden export button, the "real" box
// with its group of option flags, the filter-chain step; the high- and
// band-pass windows' hidden export list.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>

#include "core/frequency_grid.h"
#include "core/shared_records.h"
#include "core/text_file.h"
#include "crossover/highpass_window.h"
#include "crossover/bandpass_window.h"
#include "crossover/total_crossover_window.h"
#include "frame/hand_overs.h"
#include "platform/ini_file.h"
#include "window_harness.h"

namespace {

using namespace platform;

/// Branch b published flat at `level` dB on first..last.
void publish(int b, int first, int last, double level) {
    TCrossoverExchange& x = CrossoverExchange;
    for (int i = first; i <= last; ++i) {
        x.CrossoverLevel[std::size_t(b)][std::size_t(i)] = level;
        // The exchange keeps phases in radians: 0.5 is about 28.65 degrees, the value the chain
        // test expects after conversion.
        x.CrossoverPhase[std::size_t(b)][std::size_t(i)] = 0.5;
    }
    // Slot 0 of both arrays is no grid point: the level array holds the first index of the run
    // there, the phase array the last. `first` must therefore be at least 1, or these two lines
    // would overwrite a point.
    x.CrossoverLevel[std::size_t(b)][0] = first;
    x.CrossoverPhase[std::size_t(b)][0] = last;
    // The record starts with the order, followed by the four parts and the impedance, for this
    // branch in the sequence of the keys that sectionText writes.
    x.CrossoverParts[std::size_t(b)] = {2, 0.391, 16.2, 0, 0, 8};
}

/// A configuration section as the section windows write it: its curve
/// -0.01 n dB and 0.5 n degrees at export number n, from `firstNumber` on.
std::string sectionText(const char* section, int order, int firstNumber = kExportFirstNumber) {
    // Coil and capacitor differ widely (0.39 and 16.2), so a reader that swaps them is noticed in
    // the parts record.
    std::string s = std::string("[") + section + "]\r\nkey=1\r\norder=" + std::to_string(order) +
                    "\r\ncoil1=0.39\r\ncap1=16.2\r\ncoil2=0\r\ncap2=0\r\nimp=8\r\n";
    // A later firstNumber leaves out the f, V and P keys of the numbers before it while the header
    // stays complete. The refusal test gets its incomplete curve this way.
    for (int n = firstNumber; n <= kExportLastNumber; ++n) {
        s += "f" + std::to_string(n) + "=" + std::to_string(ExportFrequency(n)) + "\r\n";
        s += "V" + std::to_string(n) + "=" + std::to_string(-0.01 * n) + "\r\n";
        s += "P" + std::to_string(n) + "=" + std::to_string(0.5 * n) + "\r\n";
    }
    return s;
}

// Receives the chain's listing in place of a window: a step delivers a heading and a level text,
// which become two entries of list_.
class HiddenTotal : public wintest::WindowHarness {
protected:
    void SetUp() override {
        wintest::WindowHarness::SetUp();
        // The callback writes to list_ through `this`. chain_ is declared after list_, and members
        // are destroyed in reverse order, so the handle goes before the strings it fills. A new
        // chain clears the list first, so list_ holds the current chain alone.
        chain_ = frame::filterChainListed.provide([this](const frame::FilterChainListing& step) {
            if (step.newChain) list_.clear();
            list_.push_back(step.heading);
            list_.push_back(step.level);
        });
    }
    Tweiche& open() {
        create(weiche);
        weiche->show();
        services_.runPendingPaints();
        return *weiche;
    }
    /// The dormant list's entry `entry` with `file` chosen in its dialog.
    void chooseEntry(Tweiche& w, int entry, const std::string& file, int filter = 1) {
        // The handler asks for its file inside the call, so the answer must be queued beforehand.
        // The control is hidden and no user can reach it, hence the index is set and the handler
        // called directly.
        services_.queueFile(file, filter);
        w.ComboBox1->setItemIndex(entry);
        w.ComboBox1Change(*w.ComboBox1);
    }
    std::vector<std::string> list_;
    frame::HandOver<void(const frame::FilterChainListing&)>::Registration chain_;
};

TEST_F(HiddenTotal, TheDormantListLaysASectionOfAConfigurationFileOntoTheGrid) {
    Tweiche& w = open();
    const std::string file = path("sections.kvlcfg");
    testfiles::writeAll(file, sectionText("highpass", 2) + sectionText("bandpass", 41));
    // Entries 0 to 2 load the branch of the same index (low, band and high pass); entry 3 is the
    // export.
    chooseEntry(w, 2, file);
    EXPECT_TRUE(messages().empty());
    const TCrossoverExchange& x = CrossoverExchange;
    // A complete section sets the run to the whole range of the file, 10 Hz to 20 kHz, in grid
    // indices.
    EXPECT_EQ(x.CrossoverLevel[2][0], FrequencyToIndex(10));
    EXPECT_EQ(x.CrossoverPhase[2][0], FrequencyToIndex(20000));
    EXPECT_EQ(x.CrossoverParts[2][0], 2);
    EXPECT_EQ(x.CrossoverParts[2][1], 16.2) << "the high pass's first part is its capacitor";
    // On a stored point, between two points (log f), and the phase in radians.
    EXPECT_NEAR(x.CrossoverLevel[2][std::size_t(FrequencyToIndex(1000))], -1.90, 1e-9);
    // 15.5 kHz falls between the export numbers 285 (-2.85 dB) and 286 (-2.86 dB). Interpolating
    // over log f does not hit the exact middle, -2.855, so the tolerance is wider than on a stored
    // point.
    EXPECT_NEAR(x.CrossoverLevel[2][std::size_t(FrequencyToIndex(15500))], -2.855, 2e-3);
    EXPECT_NEAR(x.CrossoverPhase[2][std::size_t(FrequencyToIndex(1000))], 95 * std::numbers::pi / 180, 1e-9);
    EXPECT_TRUE(w.CheckBox3->checked()) << "the list refreshes the section boxes";
    // Branch 3 is the total. Its slot 0 holds the first index of the run, so a value above 0.5
    // means that a curve exists; the tests below use the same check.
    EXPECT_GT(x.CrossoverLevel[3][0], 0.5) << "and recomputes the total";

    // The band pass's own order codes count (the 4th-order circuits write 41..43).
    chooseEntry(w, 1, file);
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(x.CrossoverParts[1][0], 41);
    EXPECT_GT(x.CrossoverLevel[1][0], 0.5);
}

TEST_F(HiddenTotal, TheDormantListRefusesMissingOrIncompleteSections) {
    Tweiche& w = open();
    // Gives the low pass known values beforehand, so that a refused file which still wrote
    // something would show.
    publish(0, 100, 2000, -3);
    const std::string file = path("few.kvlcfg");
    struct Case {
        const char* what;
        std::string text;
    };
    // Each case gets one condition further than the one before: the section is absent, its key is
    // not 1, the points of the first export number are left out, and finally the curve is complete
    // but the order is 5. All end in the same message.
    const Case cases[] = {
        {"no section", "[highpass]\r\nkey=1\r\n"},
        {"key not 1", "[lowpass]\r\nkey=2\r\n"},
        {"two points too few", sectionText("lowpass", 2, kExportFirstNumber + 1)},
        {"an order no low pass has", sectionText("lowpass", 5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testfiles::writeAll(file, c.text);
        chooseEntry(w, 0, file);
        // Reading messages() also empties it, so every round sees just its own message.
        EXPECT_EQ(messages(), std::vector<std::string>{"Keine Daten für dieses Modul gefunden"});
        // Slot 0 checks the bounds of the run, point 500 a level inside 100..2000.
        EXPECT_EQ(CrossoverExchange.CrossoverLevel[0][0], 100) << "the branch stays as it was";
        EXPECT_EQ(CrossoverExchange.CrossoverLevel[0][500], -3);
    }
}

TEST_F(HiddenTotal, TheDormantListAndTheHiddenButtonExportTheTotal) {
    Tweiche& w = open();
    const std::string file = path("total.txt");
    chooseEntry(w, 3, file);
    EXPECT_EQ(messages(), std::vector<std::string>{"keine Daten zum exportieren"});
    w.Button6Click(*w.Button6);
    EXPECT_EQ(messages(), std::vector<std::string>{"keine Daten zum exportieren"});
    EXPECT_TRUE(services_.fileDialogs().empty()) << "no dialog without a total";

    publish(0, 100, 2000, -3);
    // Publishing a branch alone makes no total; this click computes it, and the export needs it.
    w.SpeedButton2->userClick();
    services_.queueFile(file, 2);
    w.Button6Click(*w.Button6);
    EXPECT_TRUE(messages().empty()) << "the hidden button asks nothing";
    EXPECT_EQ(services_.fileDialogs().back().title, "Korvalde-Datei speichern");
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(readTextFileLines(file)->at(1), "Gesamtweiche / total passive crossover");

    // The file now exists from the button's export, so the list asks before replacing it. The
    // answer is queued ahead because the question comes up during the call.
    services_.queueAnswer(MsgResult::No);
    chooseEntry(w, 3, file, 3);
    EXPECT_EQ(services_.fileDialogs().back().title, "Ergebnis exportieren");
    EXPECT_EQ(messages(), std::vector<std::string>{"vorhandene Datei " + file + " ersetzen?"});
    // The first line tells the variants apart: filter 2 wrote "simulations file", filter 3 writes
    // "simulations export file". After No the line of the first export must still be there.
    EXPECT_EQ(readTextFileLines(file)->at(0), "Korvalde simulations file, Version 3.5.3.0") << "No keeps the file";
    services_.queueAnswer(MsgResult::Yes);
    chooseEntry(w, 3, file, 3);
    EXPECT_EQ(messages(), std::vector<std::string>{"vorhandene Datei " + file + " ersetzen?"});
    EXPECT_EQ(readTextFileLines(file)->at(0), "Korvalde simulations export file, Version 3.5.3.0")
        << "the name keeps its extension, the filter chooses the variant";
}

TEST_F(HiddenTotal, TheRealBoxMirrorsThePublishedOptionFlags) {
    Tweiche& w = open();
    TCrossoverOptions& o = CrossoverExchange.CrossoverOptions;
    o.UseEQ[0] = True32;
    o.UseLSSPL[0] = True32;
    o.UsePad[1] = True32;
    o.UseImpCor[2] = True32;
    o.UseLSZ[2] = True32;
    // Each call of the handler switches the group over: this one shows it, the one at the end of
    // the test hides it.
    w.CheckBox7Click(*w.CheckBox7);
    EXPECT_TRUE(w.GroupBox1->visible());
    struct Box {
        CheckBox* box;
        bool ticked;
    };
    // The index of a flag is its branch. The unticked boxes catch mixed-up flags: TPR shares its
    // branch with two set flags, and BPEQ is the flag set for branch 0 but asked for branch 1.
    const Box boxes[] = {{w.CheckBoxTPEQ, true},  {w.CheckBoxTPR, false}, {w.CheckBoxTPLS, true},
                         {w.CheckBoxBPR, true},   {w.CheckBoxBPEQ, false}, {w.CheckBoxHPIc, true},
                         {w.CheckBoxHPI, true},   {w.CheckBoxHPLS, false}};
    for (const Box& b : boxes) EXPECT_EQ(b.box->checked(), b.ticked) << b.box->name();

    // While the group is shown every paint follows the flags.
    o.UseEQ[0] = False32;
    w.repaint();
    EXPECT_FALSE(w.CheckBoxTPEQ->checked());
    w.CheckBox7Click(*w.CheckBox7);
    EXPECT_FALSE(w.GroupBox1->visible());
}

TEST_F(HiddenTotal, TheChainStepStartsOrAppendsTheTotal) {
    Tweiche& w = open();
    publish(0, 100, 2000, -3);
    w.SpeedButton2->userClick();
    // 1 kHz has to lie inside the published run 100..2000, since the flat -3 dB is expected there.
    const std::size_t k = std::size_t(FrequencyToIndex(1000));
    w.SpeedButton8Click(*w.SpeedButton8);
    EXPECT_EQ(FilterChain.StepCount, 1);
    EXPECT_NEAR(FilterChain.TotalLevel[k], -3, 1e-3);
    EXPECT_NEAR(FilterChain.TotalPhase[k], 0.5 * 180 / std::numbers::pi, 1e-3) << "the chain keeps degrees";
    EXPECT_EQ(list_, (std::vector<std::string>{"#1 crossover : ", "dB / G="}));

    // Unticked "append" starts anew; ticked it adds a step, up to twelve.
    w.SpeedButton8Click(*w.SpeedButton8);
    EXPECT_EQ(FilterChain.StepCount, 1);
    // The box must stay ticked for the loop below: unticked, each click would put the count back
    // to 1 and the loop would never end.
    w.CheckBoxRCExport->setChecked(true);
    w.SpeedButton8Click(*w.SpeedButton8);
    EXPECT_EQ(FilterChain.StepCount, 2);
    // Levels in dB add up along the chain: -3 and -3 give -6. The list has four entries, two for
    // each of the two steps, because the restart before had cleared it.
    EXPECT_NEAR(FilterChain.TotalLevel[k], -6, 2e-3);
    EXPECT_EQ(list_.size(), 4u);
    while (FilterChain.StepCount < kMaxFilterSteps) w.SpeedButton8Click(*w.SpeedButton8);
    // Twelve steps are stored now; one more click gives the message and leaves the count alone.
    w.SpeedButton8Click(*w.SpeedButton8);
    EXPECT_EQ(messages(), std::vector<std::string>{"Maximal 12 Schritte können gespeichert werden"});
    EXPECT_EQ(FilterChain.StepCount, kMaxFilterSteps);
}

class HiddenExportList : public wintest::WindowHarness {
protected:
    template <class T>
    T& open(T*& window) {
        T& w = create(window);
        w.show();
        w.userActivate();
        services_.runPendingPaints();
        return w;
    }
    // T needs no common base class, only a ComboBox2 with its handler ComboBox2Change, which both
    // windows have. Item 0 publishes the curve, item 1 writes the file.
    template <class T>
    void choose(T& w, int item) {
        w.ComboBox2->setItemIndex(item);
        w.ComboBox2Change(*w.ComboBox2);
    }
};

TEST_F(HiddenExportList, TheHighPassListPublishesOrWritesItsTextFile) {
    THP& w = open(HP);
    w.SpeedButton7->userClick();
    ASSERT_TRUE(CrossoverExchange.CrossoverLevel[2][0] > 0.5);
    // Overwrites the first index of the run with a marker. If the list publishes again, the real
    // index replaces the 7.
    CrossoverExchange.CrossoverLevel[2][0] = 7;
    choose(w, 0);
    EXPECT_TRUE(messages().empty()) << "published without the overwrite question";
    EXPECT_NE(CrossoverExchange.CrossoverLevel[2][0], 7);

    const std::string file = path("hp.txt");
    services_.queueFile(file, 2);
    choose(w, 1);
    EXPECT_EQ(services_.fileDialogs().back().title, "export simulation");
    EXPECT_EQ(services_.fileDialogs().back().fileName, "highpassfilter");
    EXPECT_EQ(messages(), std::vector<std::string>{"Dateiexport erfolgreich"});
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(readTextFileLines(file)->at(1), "Passiver Hochpassfilter / passive high pass filter");

    // Known content in the file shows whether an answer let the export write: "old" must survive
    // No and be gone after Yes.
    testfiles::writeAll(file, "old\r\n");
    services_.queueFile(file, 2);
    services_.queueAnswer(MsgResult::No);
    choose(w, 1);
    EXPECT_EQ(messages(), (std::vector<std::string>{"überschreibe / overwrite " + file + " ?",
                                                     "Datei nicht überschrieben / file not replaced"}));
    EXPECT_EQ(readTextFileLines(file)->at(0), "old");
    services_.queueFile(file, 2);
    services_.queueAnswer(MsgResult::Yes);
    choose(w, 1);
    // Only the last message counts here, since the overwrite question comes before it.
    EXPECT_EQ(messages().back(), "Dateiexport erfolgreich");
    EXPECT_NE(readTextFileLines(file)->at(0), "old");
}

TEST_F(HiddenExportList, TheBandPassListSaysItsOptionsAreNotExported) {
    TBP& w = open(BP);
    choose(w, 0);
    EXPECT_TRUE(messages().empty());
    EXPECT_GT(CrossoverExchange.CrossoverLevel[1][0], 0.5);
    // A measured response makes its option box available.
    w.Curves.response.imported = true;
    w.Curves.response.first = 190;
    w.Curves.response.last = 2890;
    // The paint makes the option box available from the response set above. It has to run before
    // the click, and the assertion stops the test if the tick did not take.
    w.repaint();
    w.CheckBox5->userClick();
    ASSERT_TRUE(w.CheckBox5->checked());
    const std::string file = path("bp.txt");
    services_.queueFile(file, 2);
    choose(w, 1);
    // The notice about the options does not stop the export: the success message follows and the
    // file is written.
    EXPECT_EQ(messages(), (std::vector<std::string>{"Zusatzoptionen nicht in Export implementiert",
                                                     "Dateiexport erfolgreich"}));
    EXPECT_EQ(readTextFileLines(file)->at(1), "passiver Bandpassfilter / passive band pass filter");
}

}  // namespace
