// What the three section windows share: with AutoFilterSim off the chart
// says why it is empty until the update button simulates, in both languages.

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "crossover/highpass_window.h"
#include "crossover/bandpass_window.h"
#include "crossover/lowpass_window.h"
#include "core/shared_records.h"
#include "window_harness.h"

namespace {

using namespace platform;

/// The texts drawn on the window's surface.
std::string surfaceTexts(const Form& form) {
    // The line break after each text keeps a search from matching across two neighbouring texts.
    std::string texts;
    for (const DrawOp& op : form.canvas().list().ops)
        if (const auto* t = std::get_if<draw::Text>(&op)) texts += t->text + "\n";
    return texts;
}

class SectionWindowTest : public wintest::WindowHarness {
protected:
    /// Opens the window as the program does, then the update button; the
    /// surface texts before and after it.
    template <class Window>
    std::pair<std::string, std::string> beforeAndAfterUpdate(Window*& variable) {
        // Painting is deferred, so the pending paints must run before the surface is read, both
        // here and after the click. Without the second run the surface would still show the old
        // drawing.
        Window& w = create(variable);
        w.show();
        w.userActivate();
        services_.runPendingPaints();
        const std::string before = surfaceTexts(w);
        w.SpeedButton2->userClick();
        services_.runPendingPaints();
        return {before, surfaceTexts(w)};
    }
};

struct Language {
    const char* settings;
    const char* reason;
};

// Adds the language parameter to the shared fixture, so that plain TEST_F cases can use the base
// without one.
class SectionWindowLanguageTest : public SectionWindowTest, public ::testing::WithParamInterface<Language> {};

TEST_P(SectionWindowLanguageTest, WithAutoSimulationOffTheChartSaysWhyUntilTheUpdate) {
    // The settings must be in place before the first window is created. The braces then open TP,
    // HP and BP in this order, as the language evaluates an initializer list from left to right.
    settings(GetParam().settings);
    const std::string reason = GetParam().reason;
    const std::pair<std::string, std::string> texts[3] = {beforeAndAfterUpdate(TP), beforeAndAfterUpdate(HP),
                                                          beforeAndAfterUpdate(BP)};
    const char* names[3] = {"TP", "HP", "BP"};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(names[k]);
        // The reason must be there before the click and gone after it. The -3dB text shows that
        // the chart took its place and the surface is not just empty.
        EXPECT_NE(texts[k].first.find(reason), std::string::npos) << texts[k].first;
        EXPECT_EQ(texts[k].second.find(reason), std::string::npos) << "the update draws the chart";
        EXPECT_NE(texts[k].second.find("-3dB"), std::string::npos) << texts[k].second;
    }
}

// The reason is given in full for each language, so a text left untranslated fails.
INSTANTIATE_TEST_SUITE_P(
    BothLanguages, SectionWindowLanguageTest,
    ::testing::Values(Language{"[Info]\r\nSprache=deutsch\r\n[Options]\r\nAutoFilterSim=0\r\n",
                               "Automatische Simulation ist aus: Aktualisieren drücken"},
                      Language{"[Info]\r\nSprache=english\r\n[Options]\r\nAutoFilterSim=0\r\n",
                               "Automatic simulation is off: press the update button"}));

TEST_F(SectionWindowTest, WithAutoSimulationOnNoReasonIsShown) {
    settings("[Options]\r\nAutoFilterSim=1\r\n");
    const auto texts = beforeAndAfterUpdate(BP);
    EXPECT_EQ(texts.first.find("Aktualisieren"), std::string::npos);
    // Here the chart is already drawn before the update button is clicked.
    EXPECT_NE(texts.first.find("-3dB"), std::string::npos);
}

/// Types a number of 309 digits into each edit of a section window in turn:
/// the edit turns red, nothing on the surface reads INF or NAN, and the
/// publish arrow says that nothing went to the total crossover.
template <class Window>
void expectHugeNumbersGiveNoDesign(wintest::WindowHarness& h, Window*& variable, std::size_t branch, int edits) {
    Window& w = h.create(variable);
    w.show();
    w.userActivate();
    h.services_.runPendingPaints();
    // 308 nines still fit a double, whose largest value is about 1.8e308, but multiplying by ten
    // already gives infinity. The number thus passes as readable and puts the range checks to the
    // test.
    const std::string huge(308, '9');   // 1e308: still a number
    for (int k = 1; k <= edits; ++k) {
        // The edits are found by name, Edit1 up to the given count. A missing one fails the
        // ASSERT, which leaves this function but not the calling test.
        auto* e = dynamic_cast<Edit*>(w.findControl("Edit" + std::to_string(k)));
        ASSERT_NE(e, nullptr);
        SCOPED_TRACE(e->name());
        // The old text is put back at the end of the round, so just one edit is wrong at a time
        // and the last publish works on the original design.
        const std::string before = e->text();
        e->userSetText(huge);
        h.services_.runPendingPaints();
        EXPECT_EQ(e->color(), colors::Red);
        std::string shown = surfaceTexts(w);
        // Labels are controls and not part of the surface drawing, so their captions are added by
        // hand.
        for (const auto& c : w.controls())
            if (auto* l = dynamic_cast<Label*>(c.get())) shown += l->caption() + "\n";
        for (const char* bad : {"INF", "NAN", "inf", "nan"}) EXPECT_EQ(shown.find(bad), std::string::npos) << shown;
        // Clearing the mark first means that a 1 found after the click could only come from this
        // publish.
        CrossoverExchange.CrossoverLevel[branch][0] = 0;
        w.SpeedButton7->userClick();
        EXPECT_EQ(h.messages(), std::vector<std::string>{"Kein gültiger Entwurf: nichts an die Gesamtweiche übergeben "
                                                         "(rot markierte Felder prüfen)"});
        EXPECT_EQ(CrossoverExchange.CrossoverLevel[branch][0], 0) << "nothing published";
        e->userSetText(before);
    }
    // The counter-check: with the edits restored the same arrow publishes without a message and
    // sets the mark, so the refusals above came from the huge numbers.
    w.SpeedButton7->userClick();
    EXPECT_TRUE(h.messages().empty()) << "the restored design publishes";
    EXPECT_GT(CrossoverExchange.CrossoverLevel[branch][0], 0.5);
}

TEST_F(SectionWindowTest, ANumberOfThreeHundredAndEightDigitsInAnyEditGivesNoDesignAndNothingPublished) {
    {
        // The braces end the trace with each window, so a failure names only the one concerned.
        SCOPED_TRACE("TP");
        expectHugeNumbersGiveNoDesign(*this, TP, CrossoverBranch::LowPass, 9);
    }
    {
        SCOPED_TRACE("HP");
        expectHugeNumbersGiveNoDesign(*this, HP, CrossoverBranch::HighPass, 9);
    }
    {
        SCOPED_TRACE("BP");
        // The band-pass window has 13 edits, the other two have 9 to go through.
        expectHugeNumbersGiveNoDesign(*this, BP, CrossoverBranch::BandPass, 13);
    }
}

}  // namespace
