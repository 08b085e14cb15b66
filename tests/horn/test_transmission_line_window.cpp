// The transmission-line window: the line of the current driver and its
// texts in both languages, the four types with their enabled controls, the
// coupling volume's choices, the guards, the restore of [TML] once per
// showing, and the configuration file with its driver question.

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "golden.h"
#include "horn/transmission_line_window.h"
#include "platform/ini_file.h"
#include "window_harness.h"

namespace {

using namespace platform;

std::filesystem::path golden(const std::string& name) {
    return std::filesystem::path(KORVALDE_TEST_DATA) / "horn" / name;
}

// These tests run on the driver the harness provides; a test that needs another one changes
// CurrentDriver before calling open().
class TmlWindowTest : public wintest::WindowHarness {
protected:
    // The window is created through the global TML, then shown and painted, so its labels are
    // filled when a test gets it.
    TTML& open() {
        TTML& w = create(TML);
        w.show();
        services_.runPendingPaints();
        return w;
    }
};

TEST_F(TmlWindowTest, TheTaperedLineOfTheDriverInGerman) {
    TTML& w = open();
    EXPECT_EQ(w.caption(), "Acme W8 in der Transmissionline (TML)");
    EXPECT_EQ(w.Label4->caption(), "Gesamtvolumen Vp= 18,8 Liter");
    EXPECT_EQ(w.Label2->caption(), "Resonanzfrequenz der Leitung fp= 68 Hz");
    EXPECT_EQ(w.Label3->caption(), "untere Grenzfrequenz fgu= 55 Hz");
    EXPECT_EQ(w.Label5->caption(), "Gesamtlänge der Leitung l= 129 cm");
    EXPECT_EQ(w.Label1->caption(), "");
    EXPECT_EQ(w.Label6->caption(), "Dichte 15,5 kg/m³ ( 1,0 lbs/ft³ )");
    EXPECT_EQ(w.Edit1->text(), "19,6") << "Vp and the driver's own 0.8 l";
    EXPECT_EQ(w.Edit2->text(), "129");
    // The mean section is 19600 / 129 = 152 cm². The closed end gets 1.6 times this, 243 cm²,
    // whose square root is the 15.6 cm for both sides.
    EXPECT_EQ(w.Edit3->text(), "15,6");
    EXPECT_EQ(w.Edit4->text(), "15,6");
    // The tapered line has no separate chamber, so l1 and l2 show dashes and not question marks,
    // which stand for a failed calculation.
    EXPECT_EQ(w.Edit5->text(), "-");
    EXPECT_EQ(w.Label13->caption(), "-   ");
    // The height at the open end is its area over the width, 61 / 15.6 = 3.9 cm.
    EXPECT_EQ(w.Label20->caption(), "Höhe d = 3,9 cm");
    EXPECT_EQ(w.Label21->caption(), "Anfangsfläche Ar = 243 cm²");
    EXPECT_EQ(w.Label22->caption(), "Öffnungsfläche Al = 61 cm²");
    EXPECT_TRUE(w.Image2->visible());
    EXPECT_FALSE(w.Image1->visible() || w.Image3->visible() || w.Image4->visible());
    EXPECT_EQ(w.ListBox1->itemIndex(), 0);
    EXPECT_EQ(w.ListBox1->items()[1], "Glaswolle");

    w.ListBox1->userChoose(2);
    EXPECT_EQ(w.Label6->caption(), "Material ungeeignet") << "microfiber from 122 cm on";
    // This click turns the length table off, and 34400 / (4 x 68.2) = 126 cm replaces the 129 cm.
    w.CheckBoxtab->userClick();
    EXPECT_EQ(w.Edit2->text(), "126") << "a quarter wave of 68.2 Hz";
}

TEST_F(TmlWindowTest, EnglishTextsUseThePoint) {
    settings("[Info]\r\nSprache=english\r\n");
    TTML& w = open();
    EXPECT_EQ(w.caption(), "Acme W8 on Transmission Line (TML)");
    EXPECT_EQ(w.Label4->caption(), "total volume Vp= 18.8 litres");
    EXPECT_EQ(w.Label2->caption(), "resonance frequency of pipe fp= 68 Hz");
    EXPECT_EQ(w.Label6->caption(), "density 15.5 kg/m³ ( 1.0 lbs/ft³ )");
    EXPECT_EQ(w.Edit1->text(), "19.6");
    EXPECT_EQ(w.Label20->caption(), "height d = 3.9 cm");
    EXPECT_EQ(w.Label21->caption(), "closed cross section Ar = 243 cm²");
    EXPECT_EQ(w.Label22->caption(), "open cross section Al = 61 cm²");
    EXPECT_EQ(w.ListBox1->items()[1], "mineral wool");
    EXPECT_EQ(w.SpeedButton2->hint(), "print window");
    w.RadioButton2->userClick();
    // Chamber and pipe add up to 38.4 l, and the driver's 0.8 l brings the volume edit to the 39.2
    // that is saved below.
    EXPECT_EQ(w.Label1->caption(), "coupling volume Vk 12.8 litres, volume pipe 25.6 litres");
    services_.queueFile(path("line"), 1);
    w.SpeedButton4->userClick();
    const IniFile ini(path("line.kvlcfg"));
    EXPECT_EQ(ini.readString("Info", "language", ""), "english");
    EXPECT_EQ(ini.readString("TML", "volume", ""), "39.2") << "the edit's text as it stands";
}

TEST_F(TmlWindowTest, EachTypeShowsItsPictureAndItsControls) {
    TTML& w = open();
    struct Case {
        // Pointers to members let one loop click a different radio button and check a different
        // picture in each case.
        RadioButton* TTML::*type;
        Image* TTML::*picture;
        bool damped, chooses;
        const char *edit5, *label13, *label20;
    };
    const Case cases[] = {
        {&TTML::RadioButton0, &TTML::Image1, false, false, "-", "-   ", "-"},
        {&TTML::RadioButton3, &TTML::Image4, true, false, "50,0", "-   ", "-"},
        {&TTML::RadioButton1, &TTML::Image2, true, false, "-", "-   ", "Höhe d = 7,1 cm"},
    };
    for (const Case& c : cases) {
        (w.*c.type)->userClick();
        // Volume and length are typed after the type is clicked, because choosing a type puts the
        // values of its own line into both edits.
        w.Edit1->userSetText("100");
        w.Edit2->userSetText("200");
        SCOPED_TRACE((w.*c.type)->caption());
        EXPECT_TRUE((w.*c.picture)->visible());
        EXPECT_EQ(w.ListBox1->enabled(), c.damped);
        EXPECT_EQ(w.Label6->enabled(), c.damped);
        EXPECT_EQ(w.Radt->enabled(), c.chooses);
        // Only the coupled line lets the user enter l1. The offset line derives it as a quarter of
        // the length, 200 / 4 = 50 cm, and the others show a dash.
        EXPECT_FALSE(w.Edit5->enabled());
        EXPECT_EQ(w.Edit5->text(), c.edit5);
        EXPECT_EQ(w.Label13->caption(), c.label13);
        EXPECT_EQ(w.Label20->caption(), c.label20);
    }
    EXPECT_EQ(w.Label3->caption(), "untere Grenzfrequenz fgu= 55 Hz");
    w.RadioButton0->userClick();
    EXPECT_EQ(w.Label3->caption(), "untere Grenzfrequenz fgu ?") << "the straight line has no cut-off";
    // The typed 100 l and 200 cm are gone: the click on the type brought back the computed line.
    EXPECT_EQ(w.Label21->caption(), "Anfangsfläche Ar = 152 cm²") << "19.6 l over 129 cm";

    // b as an input of a section that is not square; a click on its label offers 1.25 x 16.5 cm.
    w.CheckBox2->userClick();
    EXPECT_TRUE(w.Edit4->enabled());
    w.Label10->userClick();
    EXPECT_EQ(w.Edit4->text(), "20,6");
    w.Edit4->userSetText("0");
    EXPECT_EQ(w.Edit4->color(), colors::Red);
    EXPECT_EQ(w.Edit4->hint(), "gültig über 0 cm bis 100000 cm");
    // With b as the input, t is computed from it, so an invalid b leaves t unknown.
    EXPECT_EQ(w.Edit3->text(), "?");
}

TEST_F(TmlWindowTest, TheCoupledLineComputesTheCheckedDimension) {
    TTML& w = open();
    w.RadioButton2->userClick();
    EXPECT_EQ(w.Label1->caption(), "Koppelvolumen Vk 12,8 Liter, Vol. Leitung 25,6 Liter");
    EXPECT_TRUE(w.Radt->enabled() && w.Radb->enabled() && w.Radl1->enabled());
    w.Edit1->userSetText("100");
    w.Edit2->userSetText("200");

    // Square, l1 computed from t.
    EXPECT_TRUE(w.Edit3->enabled());
    // For a square section computed from t, b merely repeats t, so neither b nor l1 can be typed.
    EXPECT_FALSE(w.Edit4->enabled() || w.Edit5->enabled());
    w.Edit3->userSetText("25");
    EXPECT_EQ(w.Edit4->text(), "25,0");
    // The chamber holds a third of 100 l, and 33333 / (25 x 25) = 53.3 cm.
    EXPECT_EQ(w.Edit5->text(), "53,3");

    // Square, t = b from l1.
    w.Label9->userClick();
    EXPECT_TRUE(w.Radt->checked());
    EXPECT_TRUE(w.Edit5->enabled());
    EXPECT_FALSE(w.Edit3->enabled() || w.Edit4->enabled());
    w.Edit5->userSetText("20");
    // Now l1 is given, and both sides become the square root of 33333 / 20, which is 40.8 cm.
    EXPECT_EQ(w.Edit3->text(), "40,8");
    EXPECT_EQ(w.Edit4->text(), "40,8");
    EXPECT_EQ(w.Label13->caption(), "Länge l2 = 180,0 cm");
    EXPECT_EQ(w.Label20->caption(), "Höhe d = 9,1 cm");
    w.Edit5->userSetText("300");
    EXPECT_EQ(w.Label13->caption(), "Länge l2 = ? cm") << "a chamber longer than the line";
    EXPECT_EQ(w.Label22->caption(), "Öffnungsfläche Al = ? cm²");
    // The length is made valid again before the section type changes, so the next checks start
    // from a good state.
    w.Edit5->userSetText("20");

    // Not square, b computed: t gets the start value 1.25 x the diameter.
    w.CheckBox2->userClick();
    w.Radb->userClick();
    EXPECT_EQ(w.Edit3->text(), "20,6");
    EXPECT_TRUE(w.Edit3->enabled() && w.Edit5->enabled());
    EXPECT_FALSE(w.Edit4->enabled());
    EXPECT_EQ(w.Edit4->text(), "80,9");   // 100 / (0.003 x 20 x 20.6)
    // A wrong input is marked red itself, while the dimension computed from it turns into a
    // question mark.
    w.Edit5->userSetText("x");
    EXPECT_EQ(w.Edit5->color(), colors::Red);
    EXPECT_EQ(w.Edit4->text(), "?");
}

TEST_F(TmlWindowTest, AnInvalidVolumeOrLengthIsRedAndEveryDimensionShowsAQuestionMark) {
    TTML& w = open();
    const std::string huge = "1" + std::string(308, '0');
    const struct {
        Edit* edit;
        std::string text;
    } cases[] = {{w.Edit1, "0,05"}, {w.Edit1, "-5"}, {w.Edit1, huge}, {w.Edit2, "1"}, {w.Edit2, huge}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edit->name() + " " + c.text.substr(0, 8));
        // The old text is kept and typed back at the end of each round. Every case then starts
        // from a valid window, and the last two checks prove that it recovers completely.
        const std::string before = c.edit->text();
        c.edit->userSetText(c.text);
        EXPECT_EQ(c.edit->color(), colors::Red);
        EXPECT_EQ(w.Edit3->text(), "?");
        EXPECT_EQ(w.Edit4->text(), "?");
        EXPECT_EQ(w.Label20->caption(), "Höhe d = ? cm");
        EXPECT_EQ(w.Label21->caption(), "Anfangsfläche Ar = ? cm²");
        EXPECT_EQ(w.Label22->caption(), "Öffnungsfläche Al = ? cm²");
        c.edit->userSetText(before);
        EXPECT_EQ(c.edit->color(), colors::Window);
        EXPECT_EQ(w.Label21->caption(), "Anfangsfläche Ar = 243 cm²") << "19.6 l over 129 cm";
    }
}

TEST_F(TmlWindowTest, AQtsBeyondTheTableShowsQuestionMarksAndKeepsTheEdits) {
    // The Qts must be set before the window opens, because the line is computed while it is shown.
    CurrentDriver.Qts = 0.8;
    TTML& w = open();
    EXPECT_EQ(w.Label4->caption(), "Gesamtvolumen Vp= ? Liter");
    EXPECT_EQ(w.Label2->caption(), "Resonanzfrequenz der Leitung fp= ? Hz");
    EXPECT_EQ(w.Label3->caption(), "untere Grenzfrequenz fgu ?");
    EXPECT_EQ(w.Label5->caption(), "Gesamtlänge der Leitung l= ? cm");
    EXPECT_EQ(w.Label6->caption(), "Dichte ?");
    // Without a line there is nothing to copy into the edits, so they hold 100 l and 200 cm. The
    // section is still computed from them: 1.6 x 500 = 800 cm².
    EXPECT_EQ(w.Edit1->text(), "100");
    EXPECT_EQ(w.Edit2->text(), "200");
    EXPECT_EQ(w.Label21->caption(), "Anfangsfläche Ar = 800 cm²") << "the section of the edits' values";
    w.CheckBox1->userClick();   // the extended rows reach further
    // Even the extended rows give no line at a Qts of 0.8.
    EXPECT_EQ(w.Label4->caption(), "Gesamtvolumen Vp= ? Liter");
}

TEST_F(TmlWindowTest, TheSettingsSectionComesBackOnlyOnTheFirstActivationAfterAShow) {
    // The file spells its numbers with a comma and the edits take the texts over as they stand. No
    // dimensionset is given, so l1 remains the computed dimension.
    settings("[Options]\r\nSaveBox=1\r\n[TML]\r\ntable=0\r\nextended=1\r\nquad=0\r\ninsulation=3\r\ntype=2\r\n"
             "volume=80\r\nlength_l=150,5\r\nwidth=25\r\nheight=30\r\nlength_l1=12\r\n");
    TTML& w = open();
    EXPECT_FALSE(w.CheckBoxtab->checked());
    EXPECT_TRUE(w.CheckBox1->checked());
    EXPECT_FALSE(w.CheckBox2->checked());
    EXPECT_EQ(w.ListBox1->itemIndex(), 3);
    EXPECT_TRUE(w.RadioButton2->checked());
    EXPECT_TRUE(w.Image3->visible());
    EXPECT_EQ(w.Edit1->text(), "80");
    EXPECT_EQ(w.Edit2->text(), "150,5");
    EXPECT_EQ(w.Edit3->text(), "25");
    EXPECT_EQ(w.Edit4->text(), "30");
    // The stored 12 is replaced by the result: a third of 80 l over 25 x 30 cm is 26667 / 750 =
    // 35.6 cm.
    EXPECT_EQ(w.Edit5->text(), "35,6") << "l1 computed from t and b";
    EXPECT_NE(w.Label6->caption().find("lbs/ft³"), std::string::npos) << "the density of the restored material";

    w.Edit1->userSetText("60");
    // This is a second activation within the same showing, so the settings must not be read again.
    w.userActivate();
    EXPECT_EQ(w.Edit1->text(), "60") << "typed values survive a return from another window";
    // Choosing b as the computed dimension is what the 2 under dimensionset records at closing.
    w.Radb->userClick();
    w.close();
    const IniFile ini(AppSettings.SettingsFile);
    EXPECT_EQ(ini.readString("TML", "volume", ""), "60");
    EXPECT_EQ(ini.readString("TML", "length_l", ""), "150,5");
    EXPECT_EQ(ini.readString("TML", "type", ""), "2");
    EXPECT_EQ(ini.readString("TML", "insulation", ""), "3");
    EXPECT_EQ(ini.readString("TML", "table", ""), "0");
    EXPECT_EQ(ini.readString("TML", "dimensionset", ""), "2");

    // A type outside 0..3 leaves the type as it is.
    settings("[Options]\r\nSaveBox=1\r\n[TML]\r\ntype=7\r\n");
    w.show();
    EXPECT_TRUE(w.RadioButton2->checked());
    // The section has no volume, so the edit gets the default of 100 and doesn't keep the 60 from
    // the last showing.
    EXPECT_EQ(w.Edit1->text(), "100");
}

/// A written file, its [TSP] date blanked, against a golden file.
void expectGoldenWithoutDate(const std::string& written, const std::string& name) {
    // The save date changes from day to day, so it is replaced by a fixed word before the
    // comparison; everything else must match.
    const std::string text =
        std::regex_replace(testfiles::readAll(written), std::regex("savedate=[0-9.]+"), "savedate=DATE");
    EXPECT_TRUE(testfiles::sameAsGoldenText(text, golden(name)));
}

TEST_F(TmlWindowTest, TheConfigurationFileAndItsReadBack) {
    TTML& w = open();
    // Type, square setting and width are moved off their defaults, so the golden file and the
    // later read-back can show that they are really stored.
    w.RadioButton3->userClick();
    w.CheckBox2->userClick();
    w.Edit4->userSetText("35,5");
    const std::string file = path("line.kvlcfg");
    services_.queueFile(path("line"), 1);
    w.SpeedButton4->userClick();
    EXPECT_TRUE(messages().empty()) << "a new file asks nothing";
    expectGoldenWithoutDate(file, "tml_config.kvlcfg");

    // Type, square setting and volume are changed after saving. Each check behind the load can
    // then pass only if the file brought the value back.
    w.RadioButton1->userClick();
    w.CheckBox2->userClick();
    w.Edit1->userSetText("50");
    services_.queueFile(file, 1);
    w.SpeedButton5->userClick();
    EXPECT_EQ(services_.fileDialogs().back().title, "Konfiguration laden");
    EXPECT_TRUE(messages().empty()) << "the file's driver is the current one";
    EXPECT_TRUE(w.RadioButton3->checked());
    EXPECT_FALSE(w.CheckBox2->checked());
    EXPECT_EQ(w.Edit1->text(), "19,6");
    EXPECT_EQ(w.Edit4->text(), "35,5");
    EXPECT_TRUE(w.Radl1->checked());

    // A file holding only its key, and one cut inside a key: what was read is kept, the rest is named.
    const std::string whole = testfiles::readAll(file);
    // The search includes the equals sign, so it finds length_l and not length_l1. Cutting four
    // characters later leaves the fragment "leng", which is no key, and everything from there on
    // counts as missing.
    const std::size_t cut = whole.find("length_l=");
    ASSERT_NE(cut, std::string::npos);
    const struct {
        std::string text;
        const char* missing;
    } cases[] = {{"[TML]\r\nkey=1\r\n", "table, extended, quad, insulation, type, volume, length_l, width, height, length_l1"},
                 {whole.substr(0, cut + 4), "length_l, width, height, length_l1"}};
    for (const auto& c : cases) {
        testfiles::writeAll(path("cut.kvlcfg"), c.text);
        services_.queueFile(path("cut.kvlcfg"), 1);
        w.SpeedButton5->userClick();
        EXPECT_EQ(messages(), std::vector<std::string>{"Die Datei " + path("cut.kvlcfg") +
                                                       " ist unvollständig; diese Werte erhielten ihre Vorgaben: " +
                                                       c.missing});
    }
    // The first case had no type at all, so this one must come from the second file, where the
    // type stands before the cut.
    EXPECT_TRUE(w.RadioButton3->checked()) << "read before the cut";
}

TEST_F(TmlWindowTest, AnotherDriverInTheFileIsReplacedOnlyAfterYes) {
    struct Case {
        MsgResult answer;
        bool replaced;
    };
    for (const Case c : {Case{MsgResult::Yes, true}, Case{MsgResult::No, false}}) {
        SCOPED_TRACE(c.replaced);
        // The window is opened in the first round and used again in the second, since the global
        // TML still points to it.
        TTML& w = TML ? *TML : open();
        const std::string file = path(c.replaced ? "yes.kvlcfg" : "no.kvlcfg");
        // The file belongs to another driver and also holds a curve and the section of another
        // module, so the test can see which of them survive each answer.
        testfiles::writeAll(file, "[TSP]\r\nmanufactor=Other\r\nname=X1\r\nsavedfrom=quad\r\n"
                                  "[simulation]\r\nf1=80\r\n[quad]\r\nkey=1\r\n");
        services_.queueFile(file, 1);
        services_.queueAnswer(c.answer);
        w.SpeedButton4->userClick();
        const auto asked = messages();
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].rfind("überschreibe vorhandene Lautsprecherdaten (TSP) von ", 0), 0u) << asked[0];
        const IniFile ini(file);
        EXPECT_EQ(ini.readString("TSP", "savedfrom", ""), c.replaced ? "TML" : "quad");
        // The stored curve belongs to the old driver: it goes when the driver is replaced and
        // stays when the driver is kept.
        EXPECT_EQ(ini.sectionExists("simulation"), !c.replaced);
        EXPECT_EQ(ini.readString("TML", "key", ""), "1") << "the module section is written either way";
        // The section of the other module is not touched by either answer.
        EXPECT_EQ(ini.readString("quad", "key", ""), "1");
        EXPECT_FALSE(ini.valueExists("TML", "savedate"));
    }
}

TEST_F(TmlWindowTest, AFailedWriteIsReported) {
    TTML& w = open();
    // The folder named here is never created, so the write has to fail, and a single message must
    // tell the user.
    services_.queueFile(path("missing/line"), 1);
    w.SpeedButton4->userClick();
    const auto shown = messages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].rfind("Datei nicht gespeichert.", 0), 0u) << shown[0];
}

}  // namespace
