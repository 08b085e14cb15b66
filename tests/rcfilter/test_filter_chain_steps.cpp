// The two chain writers of this folder through the fake services: the RC
// filter's export (refusals, new chain and its question, appended steps up
// to the twelfth, the list lines of every type) and its text file's chain
// lines; the op-amp stage's flat step with its phase rule.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "core/frequency_grid.h"
#include "core/shared_records.h"
#include "core/text_file.h"
#include "frame/hand_overs.h"
#include "rcfilter/opamp_window.h"
#include "rcfilter/rc_filter_window.h"
#include "window_harness.h"

namespace {

using namespace platform;

/// The main window's chain list as the writers fill it, and read back by the text file.
class ChainWriters : public wintest::WindowHarness {
protected:
    // Stands in for the main window. Each step a writer hands over adds two strings to list_, its
    // heading and its values, so step n has its heading at index 2*(n-1). A step marked newChain
    // empties the list first, which leaves list_ with the steps of the current chain.
    void SetUp() override {
        wintest::WindowHarness::SetUp();
        listed_ = frame::filterChainListed.provide([this](const frame::FilterChainListing& step) {
            if (step.newChain) list_.clear();
            list_.push_back(step.heading);
            list_.push_back(step.level);
            maxLabel_ = step.maxLabel;
        });
        // Gives the text file a copy of what the writers have listed so far, so an export in a
        // test reads the same strings that the test compares.
        lines_ = frame::filterChainLines.provide([this] { return list_; });
    }
    // Sets the language both in the shared record and in the settings text. The options are
    // appended behind the [Info] section, so they have to open with a section header of their own
    // or their keys would land in [Info].
    void language(bool english, const std::string& options = "") {
        AppSettings.Language = english ? "english" : "deutsch";
        settings(std::string("[Info]\r\nSprache=") + (english ? "english" : "deutsch") + "\r\n" + options);
    }
    // Settings come before the window is created, then it is shown, activated and painted as in
    // real use. The tests click on it straight away and rely on this order.
    TRCForm& rc(bool english, const std::string& options = "") {
        language(english, options);
        TRCForm& w = create(RCForm);
        w.show();
        w.userActivate();
        services_.runPendingPaints();
        return w;
    }
    TOPV& opamp(bool english) {
        language(english);
        TOPV& w = create(OPV);
        w.show();
        return w;
    }
    /// An op-amp stage of `db` dB given in variant 5.
    static void gain(TOPV& w, const char* db) {
        w.ScrollBar1->userScroll(5);
        w.Edit5->userSetText(db);
    }

    frame::HandOver<void(const frame::FilterChainListing&)>::Registration listed_;
    frame::HandOver<std::vector<std::string>()>::Registration lines_;
    // Two entries a step, heading then values.
    std::vector<std::string> list_;
    // Holds the label of the step listed last; each further step overwrites it.
    std::string maxLabel_;
};

// Position of 1 kHz in the grid arrays, the corner frequency of the default RC low pass, where its
// level and phase have well-known values. It is initialised outside the fixture, so it must not
// depend on anything that SetUp prepares.
const std::size_t k1kHz = std::size_t(FrequencyToIndex(1000));

// CheckBox2 makes the stored chain the input of the filter. Unticked, an export starts a new
// chain; ticked, it stores the sum of chain and filter as the next step. It stays disabled until
// there is a chain to take in.
TEST_F(ChainWriters, TheRcFilterStartsAChainAndAppendsUpToTwelveSteps) {
    TRCForm& w = rc(true);
    EXPECT_FALSE(w.CheckBox2->enabled());
    w.SpeedButton9->userClick();
    EXPECT_EQ(FilterChain.StepCount, 1);
    EXPECT_EQ(list_, (std::vector<std::string>{"#1 RC low pass:", "R1=10kOhm/ C2=15.915nF (fc1=1kHz)"}));
    // A first-order low pass with its corner at 1 kHz has about -0.000004 dB at 1 Hz. The maximum
    // is therefore negative though the label rounds it to 0 dB, and the flag stays False32; the
    // op-amp test gets True32 at +20 dB.
    EXPECT_LT(FilterChain.ChainMax, 0.0) << "the level at 1 Hz, just below 0 dB";
    EXPECT_GT(FilterChain.ChainMax, -1e-3);
    EXPECT_EQ(FilterChain.ChainMaxFlag, False32);
    EXPECT_EQ(maxLabel_, "Max.: 0 dB");
    EXPECT_TRUE(w.CheckBox2->enabled());
    EXPECT_TRUE(w.CheckBox3->enabled());
    EXPECT_EQ(refreshed_, std::vector<int>{5});
    EXPECT_TRUE(messages().empty());

    w.CheckBox2->userClick();
    w.SpeedButton9->userClick();
    EXPECT_EQ(FilterChain.StepCount, 2);
    // One such filter gives -3.01 dB and -45° at its corner frequency, so two in a row give -6.02
    // dB and -90°.
    EXPECT_NEAR(FilterChain.TotalLevel[k1kHz], -6.02, 0.01);
    EXPECT_NEAR(FilterChain.TotalPhase[k1kHz], -90, 0.01);
    // The step arrays count from 1 and hold the running sum up to and including that step, not the
    // step's own share. Hence the newest step equals the total, while step 1 still shows one
    // filter alone.
    EXPECT_NEAR(FilterChain.StepLevel[1][k1kHz], -3.01, 0.01) << "step 1 keeps the single filter";
    EXPECT_EQ(FilterChain.StepLevel[2], FilterChain.TotalLevel);
    EXPECT_EQ(FilterChain.StepPhase[2], FilterChain.TotalPhase);
    EXPECT_EQ(FilterChain.StepMax[2], FilterChain.ChainMax);
    EXPECT_EQ(list_.size(), 4u);
    EXPECT_EQ(list_[2], "#2 RC low pass:");
    EXPECT_NEAR(w.State.Shown.level[k1kHz], -9.03, 0.01) << "the chart adds the chain to the filter again";

    // Ten more clicks fill the chain to step 12, whose heading is at index 2*(12-1) = 22.
    for (int n = 3; n <= 12; ++n) w.SpeedButton9->userClick();
    EXPECT_EQ(list_[22], "#12 RC low pass:");
    EXPECT_TRUE(messages().empty());
    // The thirteenth export is refused with a message and leaves chain and list as they were. The
    // panel is refreshed all the same, which makes 13 refreshes for 12 steps.
    w.SpeedButton9->userClick();
    EXPECT_EQ(messages(), std::vector<std::string>{"Maximum 12 iteration can be saved"});
    EXPECT_EQ(FilterChain.StepCount, 12);
    EXPECT_EQ(list_.size(), 24u);
    EXPECT_EQ(refreshed_.size(), 13u) << "panel 5 also after the refusal";
}

// Covers three ways an export can stop: the button is disabled for a time simulation, an invalid
// filter is refused with a message, and a No keeps the existing chain.
TEST_F(ChainWriters, TheRcFilterExportsOnlyAValidFrequencyResponseAndAsksBeforeANewChain) {
    TRCForm& w = rc(false, "[Options]\r\nAskBeforeOWRCf=1\r\n");
    w.kindButtons()[2]->userClick();
    EXPECT_FALSE(w.SpeedButton9->enabled()) << "a time simulation cannot go into the chain";
    EXPECT_EQ(w.SpeedButton9->hint(), "Nur der Frequenzgang kann exportiert werden");
    w.RadioButton1->userClick();
    EXPECT_TRUE(w.SpeedButton9->enabled());
    EXPECT_EQ(w.SpeedButton9->hint(), "Ergebnis (RAM) exportieren");
    w.EditR1->userSetText("0");
    w.SpeedButton9->userClick();
    // Reading messages() also empties the record, so the later checks see just what came after
    // this one.
    EXPECT_EQ(messages(), std::vector<std::string>{"Kein gültiges Filter zum Export: rot markierte Felder prüfen"})
        << "an invalid filter is not exported, and the user hears why";
    EXPECT_EQ(FilterChain.StepCount, 0);
    // Unlike the refusal at the step limit, an invalid filter does not refresh the panel.
    EXPECT_TRUE(refreshed_.empty());

    // Builds a chain of three: the first click starts it, and the two after ticking CheckBox2
    // append. Unticking it then turns the next export into a replacement, which brings up the
    // question.
    w.EditR1->userSetText("10");
    w.SpeedButton9->userClick();
    w.CheckBox2->userClick();
    w.SpeedButton9->userClick();
    w.SpeedButton9->userClick();
    w.CheckBox2->userClick();
    // The answer has to be queued before the click, because the question is asked and answered
    // within it.
    services_.queueAnswer(MsgResult::No);
    w.SpeedButton9->userClick();
    EXPECT_EQ(messages(), std::vector<std::string>{"Vorhandene Simulation überschreiben?"});
    EXPECT_EQ(FilterChain.StepCount, 3);
    EXPECT_EQ(list_.size(), 6u);
    EXPECT_EQ(refreshed_.size(), 4u) << "panel 5 also after a No";
    services_.queueAnswer(MsgResult::Yes);
    w.SpeedButton9->userClick();
    EXPECT_EQ(FilterChain.StepCount, 1);
    EXPECT_EQ(list_, (std::vector<std::string>{"#1 RC Tiefpass:", "R1=10kOhm/ C2=15,915nF (fc1=1kHz)"}));

    // Changed directly in the record while the window is open: the export looks at the option at
    // the time of the click, so the chain is now replaced without a question.
    AppSettings.AskBeforeOWRCf = False32;
    w.SpeedButton9->userClick();
    EXPECT_EQ(messages().size(), 1u) << "only the question before the Yes";
    EXPECT_EQ(FilterChain.StepCount, 1);
}

TEST_F(ChainWriters, TheValueLineOfEveryTypeFromItsEditsAsTyped) {
    TRCForm& w = rc(false);
    const std::pair<int, const char*> cases[] = {
        {1, "R1=10kOhm/ C2=15,915nF (fc1=1kHz)"},
        {2, "R1=10kOhm/ R2=10kOhm/ C2=31,831nF (fc1=1kHz)"},
        {3, "R1=10kOhm/ C2=15,915nF/ C1=14,601nF/ R2=6,849kOhm"},
        {4, "C1=14,597nF/ R2=6,849kOhm (fc2=1,592kHz)"},
        {5, "C1=5,933nF/ R1=10kOhm/ R2=6,849kOhm (fc2=1,592kHz)"},
        {6, "R1=10kOhm/ C2=15,915nF/ C1=14,597nF/ R2=6,849kOhm/ R3=100kOhm"},
        {7, "C1=14,597nF/ R2=6,849kOhm/ R1=10kOhm/ C2=15,915nF"},
        {8, "R1=10kOhm/ C2=15,915nF/ R2=6,849kOhm/ C1=14,597nF"},
        {9, "C1=14,597nF/ R2=6,849kOhm/ C2=15,915nF/ R1=10kOhm"},
        {10, "R1=10kOhm/ C2=15,915nF/ C1=14,597nF/ R2=6,849kOhm"},
    };
    // One window goes through the types in turn, so each line is also checked after a switch from
    // the type before. Types count from 1, the buttons from 0.
    for (const auto& [type, line] : cases) {
        w.typeButtons()[std::size_t(type - 1)]->userClick();
        // Called for its side effect: it discards whatever the type change reported.
        messages();
        EXPECT_EQ(w.DescribeRcFilterValues(), line) << type;
    }
    // With C0 switched on, its value goes in front of the line that type 6 had in the table.
    w.CheckBoxC0->userClick();
    w.typeButtons()[5]->userClick();
    EXPECT_EQ(w.DescribeRcFilterValues(), "C0=470nF/ R1=10kOhm/ C2=15,915nF/ C1=14,597nF/ R2=6,849kOhm/ R3=100kOhm")
        << "type 6 with C0";
    EXPECT_EQ(w.DescribeRcFilterType(), "RIAA real");
}

TEST_F(ChainWriters, TheTextFileListsTheStepsOnlyWhileTheChainIsTheInput) {
    // The second round repeats the first with the other file format, chosen by the filter index
    // queued with the file name: tab and decimal comma for 2, semicolon and decimal point for 3.
    for (const bool exportVariant : {false, true}) {
        SCOPED_TRACE(exportVariant);
        TRCForm& w = rc(false, "[Options]\r\nCSV_fileext=csv\r\nCSV_separation=59\r\n[Filterexport]\r\nnrseparation=2\r\n");
        w.SpeedButton9->userClick();
        w.CheckBox2->userClick();
        w.SpeedButton9->userClick();
        const std::string file = path(exportVariant ? "chain.csv" : "chain.txt");
        services_.queueFile(file, exportVariant ? 3 : 2);
        w.SpeedButton5->userClick();
        const auto lines = readTextFileLines(file).value_or(std::vector<std::string>{});
        const std::string sep = exportVariant ? ";" : "\t";
        // The list holds the German "15,915" in both rounds; the CSV file has to show it with a
        // point.
        const std::string c2 = exportVariant ? "15.915" : "15,915";
        auto at = std::find(lines.begin(), lines.end(), "Additional filter-steps / Zusatzfilterschritte" + sep + "2");
        ASSERT_NE(at, lines.end());
        const std::vector<std::string> steps(at + 1, at + 5);
        EXPECT_EQ(steps, (std::vector<std::string>{
                             "Add. filter-step info1" + sep + "#1 RC Tiefpass:",
                             "Add. filter-step info2" + sep + "R1=10kOhm/ C2=" + c2 + "nF (fc1=1kHz)",
                             "Add. filter-step info1" + sep + "#2 RC Tiefpass:",
                             "Add. filter-step info2" + sep + "R1=10kOhm/ C2=" + c2 + "nF (fc1=1kHz)"}));
        // With the chain no longer the input, the line with the step count still says 2, but the
        // lines describing the steps must be gone.
        w.CheckBox2->userClick();
        services_.queueFile(file, exportVariant ? 3 : 2);
        services_.queueAnswer(MsgResult::Yes);   // the file exists
        w.SpeedButton5->userClick();
        const auto without = readTextFileLines(file).value_or(std::vector<std::string>{});
        at = std::find(without.begin(), without.end(), "Additional filter-steps / Zusatzfilterschritte" + sep + "2");
        ASSERT_NE(at, without.end());
        EXPECT_NE((at + 1)->rfind("Add.", 0), 0u);
        messages();
        // Clears the forms and resets the global pointer, so that rc() creates a new window in the
        // next round instead of meeting the old one.
        platform::application().clear();
        RCForm = nullptr;
    }
}

// A flat stage adds the same level at every frequency, so the first and last grid points stand for
// the whole range. 20 dB is a factor of 10^(20/20) = 10, the G in the list line.
TEST_F(ChainWriters, TheOpampStageAddsAFlatGainWithItsPhase) {
    TOPV& w = opamp(true);
    gain(w, "20");
    w.SpeedButton4->userClick();
    EXPECT_EQ(list_, (std::vector<std::string>{"#1 OP non-inverted: ", "+20.0dB / G=10.000"}));
    EXPECT_EQ(maxLabel_, "Max.: +20.0 dB");
    EXPECT_EQ(FilterChain.TotalLevel[0], 20.0);
    EXPECT_EQ(FilterChain.TotalLevel[kGridLastIndex], 20.0);
    EXPECT_EQ(FilterChain.TotalPhase[k1kHz], 0.0);
    EXPECT_EQ(FilterChain.ChainMaxFlag, True32);

    w.RadioButtonINV->userClick();
    w.SpeedButton4->userClick();
    EXPECT_EQ(FilterChain.TotalPhase[k1kHz], 180.0);
    w.SpeedButton4->userClick();
    // Phases add up and are brought back into the range above -180° up to 180°: 180° stays as it
    // is, and 180° + 180° = 360° becomes 0°.
    EXPECT_EQ(FilterChain.TotalPhase[k1kHz], 0.0) << "two inverting stages";
    EXPECT_EQ(FilterChain.TotalLevel[k1kHz], 60.0);
    EXPECT_EQ(FilterChain.StepLevel[2][k1kHz], 40.0);
    EXPECT_EQ(list_[4], "#3 OP inverted: ");
    EXPECT_EQ(refreshed_, (std::vector<int>{5, 5, 5}));

    // An RC step's phase of +30° and -30°: an inverting stage gives -150° and +150°.
    auto level = std::make_unique<GridArray>();
    auto phase = std::make_unique<GridArray>();
    (*phase)[10] = 30;
    (*phase)[20] = -30;
    // Puts a chain with chosen phases directly into the records as step 1. The inverting stage
    // added next has to wrap one of them: 30° + 180° = 210° becomes -150°, while -30° + 180° =
    // 150° stays.
    startFilterChain(*level, *phase);
    w.SpeedButton4->userClick();
    EXPECT_EQ(FilterChain.TotalPhase[10], -150.0);
    EXPECT_EQ(FilterChain.TotalPhase[20], 150.0);

    w.CheckBox1->setChecked(false);   // invisible; replacing is still its meaning
    w.SpeedButton4->userClick();
    EXPECT_EQ(FilterChain.StepCount, 1);
    // 180° is the phase of the new stage alone; had the old chain still counted, -150° + 180°
    // would give 30°.
    EXPECT_EQ(FilterChain.TotalPhase[10], 180.0);
}

// The chain lies at -150 dB throughout and the follower adds 0 dB, so the maximum must come out as
// exactly -150 dB.
TEST_F(ChainWriters, TheOpampStepKeepsTheTrueMaximumAndIsRefusedAsTheThirteenth) {
    TOPV& w = opamp(false);
    gain(w, "0");   // the follower
    ASSERT_TRUE(w.SpeedButton4->enabled());
    auto level = std::make_unique<GridArray>();
    auto phase = std::make_unique<GridArray>();
    level->fill(-150);
    // This writes the records but lists nothing, which is why list_ below begins with step #2.
    startFilterChain(*level, *phase);
    w.SpeedButton4->userClick();
    EXPECT_EQ(FilterChain.ChainMax, -150.0) << "not the -120 dB a search would start from";
    EXPECT_EQ(list_, (std::vector<std::string>{"#2 OP nichtinvertiert: ", "0dB / G=1,000"}));
    EXPECT_EQ(maxLabel_, "Max.: -150,0 dB");
    // Fills the chain to twelve, counting the step set up by hand. List and refresh count are
    // noted before the refused click, since here a refusal must change neither, whereas the RC
    // window refreshes its panel even then.
    for (int n = 3; n <= 12; ++n) w.SpeedButton4->userClick();
    const auto before = list_;
    const std::size_t panels = refreshed_.size();
    w.SpeedButton4->userClick();
    EXPECT_EQ(messages(), std::vector<std::string>{"Maximal 12 Schritte können gespeichert werden"});
    EXPECT_EQ(list_, before);
    EXPECT_EQ(refreshed_.size(), panels) << "a refused step refreshes nothing";
}

}  // namespace
