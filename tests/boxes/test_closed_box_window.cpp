// The closed-box window through the fake services: the two modes and their
// validity colours, presets and high pass, activation with saved settings
// and a changed driver, language, links and help, the chart and its
// readout, printing, the export and the hand-over.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "boxes_fixture.h"
#include "canvas_golden.h"
#include "core/config_file.h"
#include "core/number_text.h"
#include "platform/canvas_dump.h"
#include "platform/ini_file.h"

namespace {

using namespace platform;
using boxtest::ClosedWindowTest;
using boxtest::drawnTexts;
using boxes::ChartFrame;

// Matches a substring of any drawn text, so a test can check a marker without knowing the number
// beside it. The part must carry the decimal mark of the current language: "-3,0 dB @ " is found
// on a German chart.
bool anyTextContains(const Canvas& canvas, const std::string& part) {
    const auto texts = drawnTexts(canvas);
    return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.find(part) != std::string::npos; });
}

// Takes the axis label "0dB" as the sign of a chart. The marker texts put a space before "dB", so
// they do not match by themselves.
bool chartDrawn(const Canvas& canvas) { return anyTextContains(canvas, "0dB"); }

// Adds a shortcut into Qtc mode to the shared fixture. The expected numbers of the tests follow
// from its driver with Vas 50 l, fs 30 Hz, Re 6 ohm and Qts 0.4, unless a test sets another Qts
// before it opens the window.
class ClosedWindow : public ClosedWindowTest {
protected:
    /// Qtc mode with `rs` ohm and `count` drivers.
    Tclosed& openInQtcMode(const std::string& rs = "0", int count = 1) {
        // A new window starts in volume mode, so one click on the box switches to Qtc mode. The
        // click toggles, and a second one would lead back.
        Tclosed& w = open();
        w.CheckBox1->userClick();
        w.Edit3->userSetText(rs);
        // The list index counts from 0, the drivers from 1.
        w.ComboBox1->userChoose(count - 1);
        return w;
    }
};

TEST_F(ClosedWindow, QtcModeComputesTheVolumeAndTheFrequencies) {
    CurrentDriver.Qts = 0.3;   // with Rs 2 ohm and Re 6 ohm: Qts' 0.4
    Tclosed& w = openInQtcMode("2", 2);
    w.Edit1->userSetText("0,6");
    EXPECT_NEAR(w.EffectiveQts, 0.4, 1e-12);
    EXPECT_NEAR(w.BoxVolume, 80.0, 1e-9);
    EXPECT_EQ(w.Edit2->text(), "80,0");
    EXPECT_EQ(w.Label5->caption(), "Resonanzfrequenz fc = 45,0 Hz");
    // rfind with position 0 tests for a prefix, which leaves the frequency itself unchecked.
    EXPECT_EQ(w.Label4->caption().rfind("Untere Grenzfrequenz fg = ", 0), 0u);
    EXPECT_EQ(w.Label7->caption(), "Qtc-min = 0,40");
    // The loss in the series resistance: 20 x log10((6 + 2) / 6) = 2.50 dB.
    EXPECT_NEAR(w.LevelLoss, 2.50, 0.005);
    EXPECT_EQ(w.Edit1->color(), colors::Window);

    // Qtc equal to Qts': red, placeholders, the volume stays.
    w.Edit1->userSetText("0,4");
    EXPECT_EQ(w.Edit1->color(), colors::Red);
    EXPECT_EQ(w.Label4->caption(), "Untere Grenzfrequenz fg = ? Hz");
    EXPECT_EQ(w.Label5->caption(), "Resonanzfrequenz fc = ? Hz");
    EXPECT_EQ(w.labelfxmax->caption(), "Xmax @ ? Hz");
    EXPECT_EQ(w.Label11->caption(), "l");
    EXPECT_EQ(w.Edit2->text(), "80,0");

    // The language is read from the file on the next paint. The results are then formed anew by
    // typing a Qtc, which brings the decimal point into the fields and captions.
    boxtest::writeAll(AppSettings.SettingsFile, "[Info]\r\nSprache=english\r\n");
    w.repaint();
    w.Edit1->userSetText("0.6");
    EXPECT_EQ(w.Edit2->text(), "80.0");
    EXPECT_EQ(w.Label5->caption(), "resonance frequency fc = 45.0 Hz");
    EXPECT_EQ(w.Label7->caption(), "Qtc-min = 0.40");
}

TEST_F(ClosedWindow, QtcIsColouredByItsRange) {
    Tclosed& w = openInQtcMode();   // Qts' 0.4
    const struct {
        const char* text;
        Color colour;
    } cases[] = {{"0,04", colors::Red}, {"0,4", colors::Red}, {"0,45", colors::Yellow}, {"0,6", colors::Window},
                 {"1", colors::Window}, {"1,2", colors::Yellow}, {"abc", colors::Red}};
    for (const auto& c : cases) {
        w.Edit1->userSetText(c.text);
        EXPECT_EQ(w.Edit1->color(), c.colour) << c.text;
    }
    // The hint tells the ranges the colours follow.
    EXPECT_EQ(w.Edit1->hint(), "gültig ab 0,05 und über Qts; zweifelhaft unter 0,5 und über 1");
    // The check covers the opening word alone, so the ranges named in these hints can change
    // without touching the test.
    for (const Edit* e : {w.Edit2, w.Edit3, w.Edit4, w.Edit5}) EXPECT_EQ(e->hint().rfind("gültig ", 0), 0u) << e->name();
}

// The reverse of Qtc mode: the volume is typed and Qtc follows as Qts' x sqrt(Vas / Vb + 1). For
// 100 l that is 0.4 x sqrt(1.5) = 0.490, too low for an excursion peak, so that label stays empty.
TEST_F(ClosedWindow, VolumeModeShowsQtcWithTheLanguagesDecimalMark) {
    Tclosed& w = open();
    w.Edit2->userSetText("100");
    EXPECT_EQ(w.Edit1->text(), "0,490");
    EXPECT_EQ(w.labelfxmax->caption(), "");

    boxtest::writeAll(AppSettings.SettingsFile, "[Info]\r\nSprache=english\r\n");
    w.repaint();
    // 50 / 9.5238095 = 5.25, and sqrt(5.25 + 1) = 2.5, so Qtc = 0.4 x 2.5 = 1.0 and fc = 30 x 2.5
    // = 75 Hz.
    w.Edit2->userSetText("9.5238095");   // Qtc 1.0, fc 75 Hz
    EXPECT_EQ(w.Edit1->text(), "1.000");
    EXPECT_EQ(w.labelfxmax->caption(), "Xmax @ 53.0Hz");
    EXPECT_EQ(w.Label5->caption(), "resonance frequency fc = 75.0 Hz");

    w.Edit2->userSetText("0,005");
    EXPECT_EQ(w.Edit2->color(), colors::Red);
    EXPECT_EQ(w.Label4->caption(), "lower cut frequency fg = ? Hz");
    w.Edit2->userSetText("x");
    // Text that is no number leaves -1 as the volume, which the captions turn into question marks.
    // An empty excursion label means something else: a valid design without a peak.
    EXPECT_EQ(w.BoxVolume, -1);
    EXPECT_EQ(w.Label5->caption(), "resonance frequency fc = ? Hz");
    EXPECT_EQ(w.labelfxmax->caption(), "Xmax @ ? Hz") << "no peak of a volume that is no number";
}

// The excursion peaks at fc x sqrt(1 - 1 / (2 x Qtc²)), here 75 x sqrt(0.5) = 53.0 Hz. The root
// needs Qtc above 0.7071, and the label is already empty at exactly 0.71.
TEST_F(ClosedWindow, TheExcursionPeakIsShownAboveQtc071) {
    Tclosed& w = openInQtcMode();
    w.Edit1->userSetText("1,0");   // fc 75 Hz
    EXPECT_EQ(w.labelfxmax->caption(), "Xmax bei 53,0Hz");
    w.Edit1->userSetText("0,71");
    EXPECT_EQ(w.labelfxmax->caption(), "");
}

// Separates two outcomes that share the red colour: a resistance that is out of range but still
// gives results, and one that gives no Qts' and so turns the captions into question marks.
TEST_F(ClosedWindow, AnInvalidSeriesResistanceOrReMakesTheDesignInvalid) {
    CurrentDriver.Qts = 0.3;
    const struct {
        const char* rs;
        Color colour;
        bool computed;
        const char* qtcMin;
    } cases[] = {
        {"2", colors::Window, true, "Qtc-min = 0,40"},
        {"62", colors::Red, true, "Qtc-min = 3,43"},   // above 10 x Re: red, still computed
        {"abc", colors::Red, false, "Qtc-min = ?"},    // no Qts' from Rs = -1
        {"-0,5", colors::Red, false, "Qtc-min = ?"},
    };
    // One window serves all rows, so each entry also has to replace the colour and captions the
    // row before left behind.
    Tclosed& w = open();
    for (const auto& c : cases) {
        w.Edit3->userSetText(c.rs);
        EXPECT_EQ(w.Edit3->color(), c.colour) << c.rs;
        EXPECT_EQ(w.Label7->caption(), c.qtcMin) << c.rs;
        // Compares two booleans: the caption differs from the placeholder exactly when the row
        // expects a result.
        EXPECT_EQ(w.Label4->caption() != "Untere Grenzfrequenz fg = ? Hz", c.computed) << c.rs;
    }
    // The last row was a negative resistance; 0 stands for "no Qts'" here.
    EXPECT_EQ(w.EffectiveQts, 0);

    // A driver without Re has no Qts' at all.
    CurrentDriver.Re = 0;
    // Typing starts the calculation that picks up the changed driver. With Rs valid again, the
    // missing Re is the one cause left for the question marks.
    w.Edit3->userSetText("0");
    EXPECT_EQ(w.Label7->caption(), "Qtc-min = ?");
    EXPECT_EQ(w.Label5->caption(), "Resonanzfrequenz fc = ? Hz");
}

// A preset at or below Qts' cannot be built, so the window offers Qts' x 1.05 instead. With Qts'
// 0.6 that is 0.63 for the Bessel and Linkwitz presets, while 0.707 and 1.0 lie above Qts' and are
// taken as they are.
TEST_F(ClosedWindow, AlignmentPresetsAreOfferedInQtcModeOnly) {
    CurrentDriver.Qts = 0.3;
    Tclosed& w = open();
    EXPECT_FALSE(w.bessel->enabled());
    w.CheckBox1->userClick();
    EXPECT_TRUE(w.bessel->enabled());
    // In Qtc mode the volume is a result, so its field is locked against input.
    EXPECT_FALSE(w.Edit2->enabled());
    // Rs equal to Re doubles the quality: 0.3 x (6 + 6) / 6 = 0.6, which falls between the presets
    // and so covers both outcomes.
    w.Edit3->userSetText("6");   // Qts' 0.6
    const struct {
        Label* label;
        const char* qtc;
    } cases[] = {{w.bessel, "0,63"}, {w.butterw, "0,707"}, {w.Label12, "1,0"}, {w.linkwitz, "0,63"}};
    for (const auto& c : cases) {
        c.label->userClick();
        EXPECT_EQ(w.Edit1->text(), c.qtc) << c.label->name();
    }
    // The temporary 0.1 makes a preset compute even when Edit1 already holds it.
    w.Edit2->setText("1");
    w.linkwitz->userClick();
    EXPECT_EQ(w.Edit2->text(), "487,8");   // 50 / (1.05² - 1)

    // The label lights up while the pointer is over it. The colour goes back when the window
    // itself receives a mouse move, so the second move is sent to the window.
    w.bessel->userMouseMove({}, 1, 1);
    EXPECT_EQ(w.bessel->font().color, colors::Purple);
    w.userMouseMove({}, 5, 5);
    EXPECT_EQ(w.bessel->font().color, colors::WindowText);
}

// The cut frequency is that of a first-order high pass, 1 / (2 x pi x R x C): 8 ohm and 680 µF
// give 29.3 Hz. One button puts 6,0 into the resistance field, the other derives a capacitor from
// that field and the driver.
TEST_F(ClosedWindow, TheHighPassFieldsShowTheCutFrequencyAndTakeSuggestions) {
    Tclosed& w = open();
    EXPECT_EQ(w.Label10->caption(), "fc= 29,3 Hz");   // 8 ohm, 680 µF
    w.Button7->userClick();
    EXPECT_EQ(w.Edit4->text(), "6,0");
    w.Button8->userClick();
    EXPECT_EQ(w.Edit5->text(), "589");   // 265000 x 0.4 / (30 x 6)
    // A hundredfold resistance makes the capacitor a hundred times smaller, 5.89. Small values
    // keep one decimal, where 589 is shown without any.
    w.Edit4->userSetText("600");
    w.Button8->userClick();
    EXPECT_EQ(w.Edit5->text(), "5,9");
    w.Edit5->userSetText("");
    EXPECT_EQ(w.Edit5->color(), colors::Red);
    EXPECT_EQ(w.Label10->caption(), "fc= ? Hz");
    // The suggestion divides by the resistance. With 0 the click must leave the field as it is,
    // here empty.
    w.Edit4->userSetText("0");
    w.Button8->userClick();
    EXPECT_EQ(w.Edit5->text(), "");
}

// Tells a bad count from a bad value. A count of 0 or 9 falls back to one driver and keeps the
// saved volume, but a volume of 0 or a negative resistance drops the whole section, the count
// included, and the start volume of 100 l stays. A stored decimal point is shown as a comma in
// German.
TEST_F(ClosedWindow, ActivationRestoresTheSavedSectionOnlyWhenSaveBoxIsOn) {
    const struct {
        const char* options;
        const char* section;
        int index;
        const char* volume;
    } cases[] = {
        {"SaveBox=1", "Anzahl=3\r\nVolumen=42,5\r\nSerienwiderstand=0,5", 2, "42,5"},
        {"SaveBox=1", "Anzahl=0\r\nVolumen=42,5", 0, "42,5"},
        {"SaveBox=1", "Anzahl=9\r\nVolumen=42.5", 0, "42,5"},
        {"SaveBox=1", "Anzahl=3\r\nVolumen=0", 0, "100"},
        {"SaveBox=1", "Anzahl=3\r\nVolumen=42,5\r\nSerienwiderstand=-1", 0, "100"},
        {"SaveBox=0", "Anzahl=3\r\nVolumen=42,5", 0, "100"},
    };
    for (const auto& c : cases) {
        // The settings have to be in the file before the window opens, as the section is restored
        // on activation.
        settings(std::string("[Options]\r\n") + c.options + "\r\n[Geschlossen]\r\n" + c.section + "\r\n");
        Tclosed& w = open();
        EXPECT_EQ(w.ComboBox1->itemIndex(), c.index) << c.section;
        EXPECT_EQ(w.Edit2->text(), c.volume) << c.section;
        if (c.index == 2) {
            EXPECT_EQ(w.DriverCount, 3);
            EXPECT_EQ(w.Edit3->text(), "0,5");
        }
        // Ends the window of this row, so that the next open() starts from a fresh state. The
        // reference w must not be used after it.
        platform::application().clear();
    }
}

// Activation also happens when the user returns from another window, and then typed values must
// survive. Hiding and showing again starts a new showing, so the 60 from the file replaces the 75;
// hiding alone has not saved anything.
TEST_F(ClosedWindow, TheSavedSectionIsAppliedOncePerShowingSoLaterActivationsKeepTheUsersInput) {
    settings("[Options]\r\nSaveBox=1\r\n[Geschlossen]\r\nAnzahl=1\r\nVolumen=60\r\n");
    Tclosed& w = open();
    EXPECT_EQ(w.Edit2->text(), "60");
    w.Edit2->userSetText("75");
    reactivate();
    EXPECT_EQ(w.Edit2->text(), "75");
    w.hide();
    w.show();
    EXPECT_EQ(w.Edit2->text(), "60");
}

// Numbers are stored with a decimal point whatever the display language, so 55,5 becomes 55.5. An
// unreadable resistance is stored as 0 and does not stop the saving; an unreadable or zero volume
// does.
TEST_F(ClosedWindow, ClosingKeepsTheSectionOnlyForANumberVolume) {
    const struct {
        const char* saveBox;
        const char* volume;
        const char* rs;
        const char* storedVolume;   ///< nullptr: no section
        const char* storedRs;
    } cases[] = {
        {"1", "55,5", "1,5", "55.5", "1.5"},
        {"1", "55", "abc", "55", "0"},
        {"1", "5x5", "0", nullptr, nullptr},   // not a number: nothing is kept
        {"1", "0", "0", nullptr, nullptr},
        {"0", "55", "0", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        // Replaces the whole file, so a section stored by an earlier row cannot make a later "no
        // section" row fail.
        settings(std::string("[Options]\r\nSaveBox=") + c.saveBox + "\r\n");
        Tclosed& w = open();
        w.ComboBox1->userChoose(1);
        w.Edit2->userSetText(c.volume);
        w.Edit3->userSetText(c.rs);
        w.SpeedButton1->userClick();
        EXPECT_FALSE(w.visible());
        // Opened after the window has closed, because closing is what writes the section.
        const IniFile ini(AppSettings.SettingsFile);
        EXPECT_EQ(ini.sectionExists("Geschlossen"), c.storedVolume != nullptr) << c.volume;
        if (c.storedVolume) {
            // List entry 1 stands for two drivers, and the count is what gets stored, not the
            // index.
            EXPECT_EQ(ini.readString("Geschlossen", "Anzahl", ""), "2");
            EXPECT_EQ(ini.readString("Geschlossen", "Volumen", ""), c.storedVolume);
            EXPECT_EQ(ini.readString("Geschlossen", "Serienwiderstand", ""), c.storedRs);
        }
        platform::application().clear();
    }
}

// The start values depend on the quality. The first row starts in Qtc mode with 0.707, and 50 /
// ((0.707 / 0.5)² - 1) gives 50.0 l. The second starts in volume mode with 100 l, and 0.8 x
// sqrt(1.5) gives 0.980.
TEST_F(ClosedWindow, ADriverChangedElsewhereBringsTheStartValuesOnActivation) {
    const struct {
        double oldQts, newQts;
        bool qtcMode;
        const char* edit1;
        const char* edit2;
    } cases[] = {
        {0.4, 0.5, true, "0,707", "50,0"},   // Qts' of the last calculation at or below 0.65
        {0.7, 0.8, false, "0,980", "100"},
    };
    for (const auto& c : cases) {
        CurrentDriver.Qts = c.oldQts;
        Tclosed& w = open();
        w.Edit2->userSetText("77");
        // The first activation changes nothing on the driver and proves that activation alone does
        // not reset the fields. Without it, the reset below could not be put down to the driver.
        reactivate();
        EXPECT_EQ(w.Edit2->text(), "77") << "the same driver keeps the user's values";

        CurrentDriver.Qts = c.newQts;
        reactivate();
        EXPECT_EQ(w.CheckBox1->checked(), c.qtcMode) << c.oldQts;
        EXPECT_EQ(w.Edit1->text(), c.edit1) << c.oldQts;
        EXPECT_EQ(w.Edit2->text(), c.edit2) << c.oldQts;
        // The window remembers the Qts it has seen; comparing it on the next activation tells
        // whether the driver was changed elsewhere.
        EXPECT_EQ(w.LastQts, c.newQts);
        platform::application().clear();
    }
}

// Two moments are kept apart: paint refreshes labels, hints, help file and colour, activation the
// window caption. That is why the caption is still German after the repaint and turns English
// after reactivate().
TEST_F(ClosedWindow, TheLanguageFollowsTheSettingsOnPaintAndTheCaptionOnActivation) {
    Tclosed& w = open();
    EXPECT_EQ(w.caption(), "Acme W8 im geschlossenen Gehäuse");
    EXPECT_EQ(w.log->caption(), "logarithmisch");
    EXPECT_EQ(AppSettings.HelpFileName, "ORVO.HLP");

    settings("[Info]\r\nSprache=english\r\n[Options]\r\ncolor=1\r\n");
    w.repaint();
    EXPECT_EQ(w.log->caption(), "logarithmic");
    EXPECT_EQ(w.CheckBox1->hint(), "input the wanted build-in Quality Qtc of the box");
    EXPECT_EQ(w.SpeedButton4->hint(), "print");
    EXPECT_EQ(w.Label2->caption(), "ohm,number of speakers");
    EXPECT_EQ(AppSettings.HelpFileName, "ORVOe.HLP");
    // The application keeps its own copy of the help file name, which has to change together with
    // the one in the settings.
    EXPECT_EQ(platform::application().helpFile, "ORVOe.HLP");
    EXPECT_EQ(w.color(), colors::White);
    EXPECT_EQ(w.caption(), "Acme W8 im geschlossenen Gehäuse");
    reactivate();
    EXPECT_EQ(w.caption(), "Acme W8 in contained box");
}

// The data link goes before the manufacturer link, for the hint as well as for the click. Any link
// at all enables the button; whether it is a web address is decided at the click, so the file link
// leaves the button enabled but opens nothing.
TEST_F(ClosedWindow, TheDriverButtonFollowsTheDriversLinks) {
    const struct {
        const char* manulink;
        const char* datalink;
        bool enabled;
        const char* opened;
    } cases[] = {
        {"", "", false, nullptr},
        {"https://acme.example/w8", "", true, "https://acme.example/w8"},
        {"https://acme.example/w8", "https://acme.example/w8.pdf", true, "https://acme.example/w8.pdf"},
        {"file:///etc/passwd", "", true, nullptr},   // not a web address: refused
    };
    for (const auto& c : cases) {
        CurrentDriver.manulink = c.manulink;
        CurrentDriver.datalink = c.datalink;
        Tclosed& w = open();
        EXPECT_EQ(w.SpeedButton9->enabled(), c.enabled) << c.manulink;
        // Tests the first character: an empty data link falls back to the other one.
        EXPECT_EQ(w.SpeedButton9->hint(), *c.datalink ? c.datalink : c.manulink);
        // The fake services keep the addresses of earlier rows, so a row is judged by the growth
        // of the list and not by its size.
        const std::size_t before = services_.openedUrls().size();
        if (c.enabled) w.SpeedButton9->userClick();
        if (c.opened) {
            ASSERT_EQ(services_.openedUrls().size(), before + 1);
            EXPECT_EQ(services_.openedUrls().back(), c.opened);
        } else {
            EXPECT_EQ(services_.openedUrls().size(), before);
        }
        platform::application().clear();
    }
}

// In English the page opens without a question. In German a question comes first: No leads to the
// web page with its anchor, Yes to the PDF.
TEST_F(ClosedWindow, HelpOpensThePageOfTheClosedBox) {
    const struct {
        const char* settings;
        MsgResult answer;
        std::string opened;
    } cases[] = {
        {"[Info]\r\nSprache=english\r\n", MsgResult::Ok,
         "https://help.example.org/kvlhlp/korvaldehelp.html#Contained_loudspeaker_box"},
        {"", MsgResult::No, "https://help.example.org/kvlhlp/derorovadodav.udiz#Geschlossene_Lautsprecher"},
        {"", MsgResult::Yes, "https://help.example.org/download/carsubsimulation.pdf"},
    };
    for (const auto& c : cases) {
        settings(std::string(c.settings) + "[Options]\r\nOnlineHelpHost=help.example.org\r\n");
        Tclosed& w = open();
        // Ok marks the row without a question. An answer queued there would stay unused.
        if (c.answer != MsgResult::Ok) services_.queueAnswer(c.answer);
        w.SpeedButton3->userClick();
        ASSERT_FALSE(services_.openedUrls().empty());
        EXPECT_EQ(services_.openedUrls().back(), c.opened);
        platform::application().clear();
    }
}

// With the option off, neither a paint nor a changed volume draws the chart, and it takes the
// button to get one. The first check proves that a chart was there to disappear.
TEST_F(ClosedWindow, TheChartIsDrawnOnPaintOnlyWhileAutoBoxSimIsOn) {
    Tclosed& w = open();
    EXPECT_TRUE(chartDrawn(w.canvas()));

    settings("[Options]\r\nAutoBoxSim=0\r\n");
    reactivate();
    w.repaint();
    EXPECT_FALSE(chartDrawn(w.canvas()));
    w.Edit2->userSetText("90");
    EXPECT_FALSE(chartDrawn(w.canvas()));
    w.SpeedButton2->userClick();
    EXPECT_TRUE(chartDrawn(w.canvas()));
    // Wipes the chart the button has drawn; otherwise the next check would find the old one and
    // prove nothing about the check box.
    w.repaint();
    w.CheckBox2->userClick();   // the -3 dB box draws in any case
    EXPECT_TRUE(chartDrawn(w.canvas()));
}

// Uses the built-in driver instead of the fixture's, so the stored picture does not depend on the
// test values. The whole canvas is compared, which makes a moved label count as much as a changed
// curve.
TEST_F(ClosedWindow, TheChartOfTheBuiltInDriverIsDrawnAsItsGoldenShows) {
    CurrentDriver = DefaultDriver();
    Tclosed& w = open();
    EXPECT_TRUE(testfiles::matchesGolden(dumpCanvas(w.canvas()), boxtest::dataFile("closed_chart.canvas"), 1));
}

// For Qtc 1.0 the level peaks at fc / sqrt(1 - 1 / (2 x Qtc²)) = 75 / 0.7071 = 106 Hz. The scale
// of the axis must not change this, so both are tried.
TEST_F(ClosedWindow, TheMarkersFollowTheDesign) {
    CurrentDriver.Qts = 0.3;
    Tclosed& w = openInQtcMode("2");   // Qts' 0.4, loss 2.5 dB
    w.Edit1->userSetText("1,0");       // fc 75 Hz, maximum at 106 Hz
    for (bool logarithmic : {true, false}) {
        // The click toggles, so it is sent only when the box is not yet in the wanted state.
        if (w.log->checked() != logarithmic) w.log->userClick();
        EXPECT_EQ(w.PeakFrequency, 106) << logarithmic;
        EXPECT_TRUE(anyTextContains(w.canvas(), " dB @ 106 Hz")) << logarithmic;
        EXPECT_TRUE(anyTextContains(w.canvas(), "-3,0 dB @ "));
        EXPECT_TRUE(boxtest::chartReadable(w.canvas())) << logarithmic;
    }
    w.CheckBox2->userClick();
    // The box moves the marker down by the loss in the series resistance: -3 - 2.5 = -5.5 dB.
    EXPECT_NEAR(w.MarkerLevel, -5.5, 0.01);
    EXPECT_TRUE(anyTextContains(w.canvas(), "-5,5 dB @ "));

    // Qtc 0.5 still rises at the end: no maximum marker.
    w.Edit1->userSetText("0,5");
    // 200 is the end of the search range. A peak reported there means that no maximum was found
    // inside it.
    EXPECT_EQ(w.PeakFrequency, 200);
    EXPECT_FALSE(anyTextContains(w.canvas(), "max "));

    // No capacitor value: no chart, even without "use HP", only why.
    w.Edit5->userSetText("");
    EXPECT_FALSE(chartDrawn(w.canvas()));
    EXPECT_EQ(boxtest::chartReason(w.canvas()), "Keine gültigen Werte: rot markierte Felder prüfen");
}

// With the left button held, the caption reads the level of the curve at the pointer's frequency;
// without it, the pointer's own position. Outside the chart the readout and the special cursor
// disappear.
TEST_F(ClosedWindow, TheCaptionReadsTheCurveOrTheCursorUnderThePointer) {
    Tclosed& w = open();   // logarithmic, Vb 100 l
    const ClosedModel model = w.closedModel();
    ShiftState held;
    held.left = true;
    w.userMouseMove(held, 20, 300);
    // The level is computed from the window's own model, so the test checks the readout and the
    // mapping of x = 20 to 10 Hz without a fixed decibel value.
    EXPECT_EQ(w.caption(), "Acme W8 im geschlossenen Gehäuse (Kurve " +
                               PointToComma(formatFixed(ClosedLevelAt(model, 10), 1)) + " dB bei 10,0 Hz)");
    EXPECT_EQ(w.cursor(), Cursor::Help);

    const ChartFrame frame = w.chartFrame();
    // A quarter of the way down the frame is the 0 dB line. Taking the height from the frame keeps
    // the test valid when the chart is resized.
    w.userMouseMove({}, 20, frame.top + frame.height() / 4);
    EXPECT_EQ(w.caption(), "Acme W8 im geschlossenen Gehäuse (Cursor 10,0Hz / 0,0dB)");
    EXPECT_EQ(w.cursor(), Cursor::Cross);

    w.userMouseMove(held, 5, 5);
    EXPECT_EQ(w.caption(), "Acme W8 im geschlossenem Gehäuse ");
    w.userMouseMove({}, 5, 5);
    EXPECT_EQ(w.caption(), "Acme W8 im geschlossenen Gehäuse ");
    EXPECT_EQ(w.cursor(), Cursor::Default);

    settings("[Info]\r\nSprache=english\r\n");
    w.repaint();
    w.userMouseMove(held, 20, 300);
    EXPECT_TRUE(w.caption().ends_with(" dB at 10.0 Hz)")) << w.caption();
}

// Follows each way through the two dialogs: No prints the window, Cancel ends it, and Yes leads to
// the printer dialog, which can still be declined. A document comes out only after Yes and an
// accepted dialog.
TEST_F(ClosedWindow, PrintingAsksForThePageOrTheWindow) {
    Tclosed& w = open();

    services_.queueAnswer(MsgResult::No);
    w.SpeedButton4->userClick();
    EXPECT_EQ(services_.printedForms(), std::vector<std::string>{"closed"});

    services_.queueAnswer(MsgResult::Cancel);
    w.SpeedButton4->userClick();
    services_.queueAnswer(MsgResult::Yes);
    services_.queuePrintDialog(false);
    w.SpeedButton4->userClick();
    // Covers both attempts above, the cancelled question and the declined printer dialog.
    EXPECT_TRUE(services_.printedDocuments().empty());

    services_.queueAnswer(MsgResult::Yes);
    services_.queuePrintDialog(true);
    w.SpeedButton4->userClick();
    ASSERT_EQ(services_.printedDocuments().size(), 1u);
    const PrintDocument& doc = services_.printedDocuments()[0];
    ASSERT_EQ(doc.pages.size(), 1u);
    const auto& ops = doc.pages[0]->ops;
    // The header must be the first thing drawn. get_if gives null for any other kind of operation,
    // so the pointer is checked before it is used.
    const auto* header = std::get_if<draw::Text>(&ops.front());
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->text, "Korvalde 3.5.3.0: 1x Acme W8 in geschl. Volumen100,0l, R 0,00 Ohm");
    EXPECT_EQ(header->at, (Point{70, 30}));
    // Portrait: the chart fills the upper half of the page.
    int lowest = 0;
    for (const auto& op : ops) {
        // Counts straight lines alone; texts and curves are not part of the measurement.
        if (const auto* l = std::get_if<draw::Line>(&op)) lowest = std::max({lowest, l->from.y, l->to.y});
    }
    EXPECT_EQ(lowest, doc.pageHeight / 2 - 45);

    // This volume is too small to simulate. No printer dialog is queued, as the refusal has to
    // come before it, and the number of documents stays at 1.
    w.Edit2->userSetText("0,05");
    services_.queueAnswer(MsgResult::Yes);
    w.SpeedButton4->userClick();
    EXPECT_EQ(messages().back(), "Keine richtigen Werte zum Simulieren vorhanden");
    EXPECT_EQ(services_.printedDocuments().size(), 1u);
}

// The list counts from 0 and the slots from 1, so entry 2 fills slot 3. The curve is a selection
// from the finer grid, which starts at 1 Hz in steps of 0.1 Hz: 100 Hz is step (100 - 1) / 0.1 =
// 990, stored one further on at 991.
TEST_F(ClosedWindow, ExportFillsTheSlotAndAnnouncesPanel3) {
    CurrentDriver.Qts = 0.3;
    Tclosed& w = openInQtcMode("2", 2);
    w.Edit1->userSetText("0,6");
    // A value the closed box does not set. It must come through the export unchanged, which shows
    // that the record is updated and not wiped.
    BoxSimulationSlot.ResultValues[3].Ql = 7;
    w.exportbox->userChoose(2);

    const auto& curve = BoxSimulationSlot.ResultCurves[3];
    const auto& grid = BoxSimulationSlot.ResultGrid[3];
    // Entry 0 is not a level but the mark of a filled slot; the levels start at entry 1.
    EXPECT_EQ(curve[0], 1.0L);
    EXPECT_EQ(grid[0], 1.0);
    EXPECT_EQ(double(curve[1]), grid[1]);      // 1 Hz
    EXPECT_EQ(double(curve[100]), grid[991]);  // 100 Hz, grid index 990
    // At the resonance the level equals Qtc: 20 x log10(0.6) = -4.44 dB, less the 2.50 dB lost in
    // the series resistance, about -6.94 dB.
    EXPECT_NEAR(double(curve[45]), 20 * std::log10(0.6) - w.LevelLoss, 1e-9);   // fc
    const resultvalues& v = BoxSimulationSlot.ResultValues[3];
    EXPECT_EQ(v.BoxType, BoxClosed);
    EXPECT_EQ(v.DriverCount, 2);
    EXPECT_NEAR(double(v.BoxValue1), 80, 1e-9);
    EXPECT_EQ(double(v.BoxValue2), 2);
    EXPECT_EQ(double(v.BoxValue3), 0);
    EXPECT_NEAR(double(v.BoxValue5), 45, 1e-9);
    EXPECT_NEAR(double(v.BoxValue6), 0.6, 1e-12);
    EXPECT_EQ(v.Description, "Acme W8");
    EXPECT_EQ(double(v.SPL), 88.5);
    EXPECT_EQ(double(v.RMSpower), 100);
    EXPECT_EQ(v.Ql, 7);
    // The 3 is the panel, not the slot, though both agree here: the next test exports to slot 1
    // and still gets panel 3.
    EXPECT_EQ(refreshed_, std::vector<int>{3});
    EXPECT_TRUE(shown_.empty());
    EXPECT_TRUE(messages().empty());
}

// The slot is marked as used through entry 0, and the 99 at 50 Hz is a level no export would
// produce: if it is still there, nothing was written.
TEST_F(ClosedWindow, AUsedSlotIsReplacedOnlyAfterYesWhenTheOptionAsks) {
    Tclosed& w = open();
    BoxSimulationSlot.ResultCurves[1][0] = 1.0L;
    BoxSimulationSlot.ResultCurves[1][50] = 99;

    services_.queueAnswer(MsgResult::No);
    w.exportbox->userChoose(0);
    EXPECT_EQ(messages(), std::vector<std::string>{"Vorhandene Simulation überschreiben?"});
    EXPECT_EQ(BoxSimulationSlot.ResultCurves[1][50], 99);

    services_.queueAnswer(MsgResult::Yes);
    w.exportbox->userChoose(0);
    EXPECT_NE(BoxSimulationSlot.ResultCurves[1][50], 99);

    // With the option off the export must overwrite without asking. No answer is queued for that
    // reason.
    settings("[Options]\r\nAskBeforeOWbsim=0\r\n");
    reactivate();
    autoPanel_ = true;
    BoxSimulationSlot.ResultCurves[1][50] = 99;
    // Reading the messages empties the list, so the question from the export before does not count
    // in the check below.
    messages();
    w.exportbox->userChoose(0);
    EXPECT_TRUE(messages().empty());
    EXPECT_NE(BoxSimulationSlot.ResultCurves[1][50], 99);
    EXPECT_EQ(shown_, std::vector<int>{3});
}

// (20 / 0.4)² - 1 = 2499, so the volume is only about 0.02 l. The export must report this and
// leave entry 0 at 0, so the slot still counts as empty.
TEST_F(ClosedWindow, ExportRefusesADesignWithoutCurve) {
    Tclosed& w = openInQtcMode();
    w.Edit1->userSetText("20");   // 50 / 2499 l
    // States the precondition: without so small a volume the refusal below would have no reason.
    ASSERT_LT(w.BoxVolume, 0.1);
    w.exportbox->userChoose(0);
    EXPECT_EQ(messages(), std::vector<std::string>{"keine simulationsdaten / no data"});
    EXPECT_EQ(BoxSimulationSlot.ResultCurves[1][0], 0);
}

// Hands over volume and driver count and resets the tubes. Both tube boxes are ticked beforehand,
// because an unticked box would pass the test even if nothing reset it.
TEST_F(ClosedWindow, TheVolumeIsHandedToTheVolumeCorrectionWindow) {
    Tclosed& w = open();
    w.ComboBox1->userChoose(2);
    w.Edit2->userSetText("42,5");
    Bruttovolumen->CheckBoxRohr1->setChecked(true);
    Bruttovolumen->CheckBoxRohr2->setChecked(true);
    w.SpeedButton7->userClick();
    EXPECT_TRUE(Bruttovolumen->visible());
    EXPECT_TRUE(Bruttovolumen->CheckBoxnettovol->checked());
    EXPECT_FALSE(Bruttovolumen->CheckBoxRohr1->checked());
    EXPECT_FALSE(Bruttovolumen->CheckBoxRohr2->checked());
    EXPECT_EQ(Bruttovolumen->Editnettovol->text(), "42,5");
    EXPECT_EQ(Bruttovolumen->ScrollBar8->position(), 3);
    EXPECT_TRUE(Bruttovolumen->Checkeigen->checked());
}

// The picture is checked by its curves, one polyline for each quality shown, and by its width, not
// by its pixels.
TEST_F(ClosedWindow, TheQuestionMarkShowsThePictureOfTheQualities) {
    Tclosed& w = open();
    w.Label1->userClick();
    EXPECT_TRUE(gueten->visible());
    EXPECT_EQ(gueten->caption(), "Frequenzverlauf bei verschiedenen Güten");
    int curves = 0;
    for (const auto& op : gueten->Image1->picture().canvas().list().ops)
        curves += std::holds_alternative<draw::Polyline>(op);
    EXPECT_EQ(curves, 5);
    EXPECT_EQ(gueten->Image1->picture().width(), 348);

    gueten->hide();
    // The test neither repaints nor activates the window afterwards, so the click itself has to
    // read the settings again for the caption and the help file to change.
    settings("[Info]\r\nSprache=english\r\n[Options]\r\nUseOnlineHelp=0\r\n");
    w.Label1->userClick();
    EXPECT_EQ(gueten->caption(), "Frequency response due to different qualities");
    EXPECT_EQ(AppSettings.UseOnlineHelp, False32);
    EXPECT_EQ(AppSettings.HelpFileName, "ORVOe.HLP");
}

}  // namespace
