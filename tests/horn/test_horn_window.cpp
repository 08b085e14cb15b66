// The horn window: its design texts, the placeholders of an invalid horn,
// the restore of [Expo] once per showing, the fold table and its check, the
// configuration round trip and the text and export files.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <variant>

#include "canvas_golden.h"
#include "golden.h"
#include "horn/horn_window.h"
#include "platform/canvas_dump.h"
#include "platform/ini_file.h"
#include "window_harness.h"

namespace {

using namespace platform;

// Golden files sit in the horn folder of the test data directory, whose path the build passes in
// as KORVALDE_TEST_DATA.
std::filesystem::path golden(const std::string& name) {
    return std::filesystem::path(KORVALDE_TEST_DATA) / "horn" / name;
}

// Shared start for the horn window tests. open() gives a shown and painted window, user actions
// then change it, and the helpers read back what its canvas recorded. A test that needs settings
// writes them before open(), since they are read while the window is created and shown; a language
// change may also follow later.
class ExpoWindowTest : public wintest::WindowHarness {
protected:
    TExpo& open() {
        TExpo& w = create(Expo);
        w.show();
        // Painting is deferred, so without this the canvas would still hold no chart and the
        // drawing checks would look at an empty list.
        services_.runPendingPaints();
        return w;
    }
    /// The texts drawn on the window's surface, in drawing order.
    static std::vector<std::string> texts(const TExpo& w) {
        // The canvas keeps its drawing as a list of operations, each a variant of one kind. The
        // filter takes the text operations and keeps their order, so tests may address a text by
        // its index.
        std::vector<std::string> all;
        for (const auto& op : w.canvas().list().ops)
            if (const auto* t = std::get_if<draw::Text>(&op)) all.push_back(t->text);
        return all;
    }
    // Compares whole texts, not parts of them: an expected message must match the drawn one to the
    // last character.
    static bool drew(const TExpo& w, const std::string& text) {
        const std::vector<std::string> all = texts(w);
        return std::find(all.begin(), all.end(), text) != all.end();
    }
    // Counts straight lines and polylines but no texts. A chart that shows just its reason for
    // being empty therefore counts as 0, which is how tests tell "no chart" from "chart drawn".
    static int drawn(const TExpo& w) {
        int n = 0;
        for (const auto& op : w.canvas().list().ops)
            n += std::holds_alternative<draw::Line>(op) || std::holds_alternative<draw::Polyline>(op);
        return n;
    }
};

// The reference horn of this file; later tests rely on its numbers. With k = 1.84 per metre and a
// throat of 400 cm², the mouth of 18342 cm² is reached after ln(18342 / 400) / 1.84 = 2.079 m. The
// square root of 18342 gives the mouth side of 135.4 cm.
TEST_F(ExpoWindowTest, FiftyHertzOnTheFloorGivesTheExampleHorn) {
    TExpo& w = open();
    EXPECT_EQ(w.Edit_k->text(), "1,84");
    EXPECT_EQ(w.Label16->caption(), "(fu = 50,1 Hz)");
    EXPECT_EQ(w.Edit4->text(), "18342");
    EXPECT_EQ(w.Label10->caption(), "Trichterlänge Xmax= 2079 mm");
    EXPECT_EQ(w.Edit3->text(), "135,4");
    EXPECT_EQ(w.Label6->caption(), "= 135,4 cm x 135,4 cm (50 Hz)");
    // The scroll bar moves along the horn in millimetres, so its end is the horn length.
    EXPECT_EQ(w.ScrollBar1->max(), 2079);
    EXPECT_EQ(w.ScrollBar1->position(), 20);
    EXPECT_EQ(w.caption(), "Acme W8 im Exponential-Horn");
    EXPECT_GT(drawn(w), 5) << "the cross-section chart";
    // This installation needs a quarter of the mouth: 18342 / 4 rounds to 4586 cm², and ln(4586 /
    // 400) / 1.84 = 1.326 m is the shorter horn.
    w.RadioButton4->userClick();
    EXPECT_EQ(w.Edit4->text(), "4586");
    EXPECT_EQ(w.Label10->caption(), "Trichterlänge Xmax= 1326 mm");
}

// The window starts with a valid horn, so each check also proves that a number of that horn has
// been replaced and not left standing beside the invalid input.
TEST_F(ExpoWindowTest, AnInvalidLowerCutLeavesThePlaceholdersAndNoChart) {
    TExpo& w = open();
    // One below the lowest valid cut frequency of 20 Hz.
    w.Editfu->userSetText("19");
    EXPECT_EQ(w.Edit_k->text(), "0");
    EXPECT_EQ(w.Edit_k->color(), colors::Red);
    EXPECT_EQ(w.Label2->caption(), "Trichterkonstante k ? ");
    EXPECT_EQ(w.Label6->caption(), "Am = ?");
    EXPECT_EQ(w.Label10->caption(), "Xm = ?");
    EXPECT_EQ(w.Label9->caption(), "SPL = ?");
    EXPECT_EQ(w.Labelboxvol->caption(), "-");
    EXPECT_EQ(w.Label14->caption(), "Fläche bei x = ?");
    EXPECT_EQ(w.Label16->caption(), "(fu = ? Hz)") << "no cut frequency of the former k";
    EXPECT_EQ(w.Edit4->text(), "?") << "no automatic mouth of the former horn";
    EXPECT_FALSE(w.ScrollBar1->enabled());
    EXPECT_EQ(drawn(w), 0);
}

TEST_F(ExpoWindowTest, ThroatColoursAndAManualMouthBelowTheThroat) {
    TExpo& w = open();
    // The rows sit on the band edges. 5 is still invalid and 5,01 is doubtful; 1000 belongs to the
    // normal band and 1000.5 does not; 3000 is already invalid. The values also mix decimal comma
    // and decimal point: read as a thousands mark, the point would make 10005 of 1000.5 and turn
    // the edit red instead of yellow.
    const struct {
        const char* text;
        Color colour;
    } cases[] = {{"5", colors::Red}, {"5,01", colors::Yellow}, {"1000", colors::Window},
                 {"1000.5", colors::Yellow}, {"3000", colors::Red}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        w.Ah->userSetText(c.text);
        EXPECT_EQ(w.Ah->color(), c.colour);
    }
}

TEST_F(ExpoWindowTest, AManualMouthNotAboveTheThroatIsRedAndGivesNoHorn) {
    TExpo& w = open();
    // Switches the mouth from automatic to manual, so that the typed areas below count.
    w.CheckBox7->userClick();
    // The throat is 400 cm². An equal mouth is refused like a smaller one, because the length
    // ln(Am / Ah) / k would be 0; "abc" stands for input that is no number.
    for (const char* mouth : {"400", "300", "5", "0", "abc"}) {
        SCOPED_TRACE(mouth);
        w.Edit4->userSetText(mouth);
        EXPECT_EQ(w.Edit4->color(), colors::Red);
        EXPECT_EQ(w.Label10->caption(), "Xm = ?");
        EXPECT_EQ(w.Label9->caption(), "SPL = ?") << "no gain of a mouth not above the throat";
        EXPECT_EQ(w.Label6->caption(), "Am = ?");
        EXPECT_EQ(w.Label14->caption(), "Fläche bei x = ?");
        EXPECT_EQ(drawn(w), 0);
    }
    // 10 log10(1600 / 400) = 6.0 dB
    w.Edit4->userSetText("1600");
    EXPECT_EQ(w.Edit4->color(), colors::Window);
    // rfind with start 0 tests for a prefix: the gain is fixed here, the rest of the caption may
    // vary. The full caption is printed on failure.
    EXPECT_EQ(w.Label9->caption().rfind("Schalldruckgewinn durch Trichter 6,0 dB auf ", 0), 0u) << w.Label9->caption();
    EXPECT_EQ(w.Edit4->hint(), "Mundfläche, größer als die Halsfläche Ah; gültig über 5 cm² bis 1000000 cm²");

    // The text export of no horn writes nothing and says why.
    w.Edit4->userSetText("300");
    // The answer to the save dialog has to be queued before the click that opens it. Filter 2 asks
    // for the text export.
    services_.queueFile(path("horn"), 2);
    w.SpeedButton5->userClick();
    // Taking the messages also empties the store, so a later call returns just what was shown
    // since. Keep the result in a variable when it is needed more than once.
    const std::vector<std::string> shown = messages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].rfind("Kein gültiges Horn", 0), 0u) << shown[0];
    EXPECT_FALSE(std::filesystem::exists(path("horn.txt")));
}

TEST_F(ExpoWindowTest, ThePressureChamberFollowsTheThroat) {
    TExpo& w = open();
    // 5.4113 x Ah / fo litres at fo = 500 Hz
    const struct {
        const char* throat;
        const char* chamber;
    } cases[] = {{"400", "Druckkammervolumen 4,33 l"}, {"250", "Druckkammervolumen 2,71 l"},
                 {"50", "Druckkammervolumen 0,54 l"}, {"5", "-"}, {"250", "Druckkammervolumen 2,71 l"}};
    for (const auto& c : cases) {
        w.Ah->userSetText(c.throat);
        EXPECT_EQ(w.Label12->caption(), c.chamber) << "Ah " << c.throat;
    }
}

TEST_F(ExpoWindowTest, TheColourBandsOfTheCutFrequenciesAndTheHornConstant) {
    TExpo& w = open();   // fu of the horn: 50.1 Hz
    // Each row names its edit by a pointer to member, so one loop can type into three different
    // edits. The rows depend on their order, since the window keeps what was typed: the last horn
    // constant, 1,84, brings back the horn of 50.1 Hz against which the Edit1 rows are judged.
    // That is why 50 is red there although it lies inside the range of 50 Hz to 10 kHz.
    const struct {
        Edit* TExpo::*edit;
        const char* text;
        Color colour;
    } cases[] = {
        {&TExpo::Editfu, "39", colors::Yellow}, {&TExpo::Editfu, "40", colors::Window},
        {&TExpo::Editfu, "151", colors::Yellow}, {&TExpo::Editfu, "501", colors::Red},
        {&TExpo::Edit_k, "1,29", colors::Yellow}, {&TExpo::Edit_k, "10", colors::Window},
        {&TExpo::Edit_k, "20", colors::Yellow}, {&TExpo::Edit_k, "0,00009", colors::Red},
        {&TExpo::Edit_k, "0,0001", colors::Red},   {&TExpo::Edit_k, "0,5", colors::Yellow},
        {&TExpo::Edit_k, "1,84", colors::Window},
        {&TExpo::Edit1, "49", colors::Red}, {&TExpo::Edit1, "50", colors::Red},   // below fu
        {&TExpo::Edit1, "500", colors::Window}, {&TExpo::Edit1, "600", colors::Yellow},
        {&TExpo::Edit1, "10001", colors::Red},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        (w.*c.edit)->userSetText(c.text);
        EXPECT_EQ((w.*c.edit)->color(), c.colour);
    }
    w.Edit1->userSetText("49");
    EXPECT_EQ(w.Label12->caption(), "-");
    // With the throat still at 400 cm², 5.4113 x 400 / 600 = 3.61 litres: a doubtful, yellow
    // frequency still gives a volume, while the red one before it gives none.
    w.Edit1->userSetText("600");
    EXPECT_EQ(w.Label12->caption(), "Druckkammervolumen 3,61 l");
    // A horn constant too small for a horn of a few metres gives none.
    w.Edit_k->userSetText("0,0001");
    EXPECT_EQ(w.Label10->caption(), "Xm = ?");
    w.Edit_k->userSetText("1,84");
    EXPECT_NE(w.Label10->caption(), "Xm = ?");
}

TEST_F(ExpoWindowTest, HintsStateTheRangesOfTheColours) {
    TExpo& w = open();
    EXPECT_EQ(w.Editfu->hint(), "gültig 20 bis 500 Hz; zweifelhaft unter 40 Hz und über 150 Hz");
    EXPECT_EQ(w.Ah->hint(), "gültig über 5 cm² unter 3000 cm²; zweifelhaft unter 50 cm² und über 1000 cm²");
    EXPECT_EQ(w.Edit1->hint(), "gültig 50 Hz bis 10 kHz; zweifelhaft über 500 Hz; nicht unter fu");
    EXPECT_EQ(w.Edit2->hint(), "gültig über 5 cm");
    EXPECT_EQ(w.Edit3->hint(), "gültig über 6 cm bis 10000 cm");
    // The language changes while the window is open, and the hints have to follow without the
    // window being created again.
    settings("[Info]\r\nSprache=english\r\n");
    w.repaint();
    services_.runPendingPaints();
    EXPECT_EQ(w.Edit1->hint(), "valid 50 Hz to 10 kHz; doubtful above 500 Hz; not below fu");
}

// Two rules compare one edit with something else: Edit1 with the cut frequency of the horn, and
// the two sides with each other. Taken alone, 50, 50 and 40 are each within their ranges, so a
// paint that judged the edits by range alone would lose the red.
TEST_F(ExpoWindowTest, AThroatSideAboveTheMouthSideMakesBothRedAlsoAfterAPaint) {
    TExpo& w = open();
    w.Edit1->userSetText("50");   // below the horn's fu of 50.1 Hz
    w.Edit2->userSetText("50");
    w.Edit3->userSetText("40");
    for (Edit* e : {w.Edit1, w.Edit2, w.Edit3}) EXPECT_EQ(e->color(), colors::Red) << e->name();
    w.repaint();
    services_.runPendingPaints();
    for (Edit* e : {w.Edit1, w.Edit2, w.Edit3}) EXPECT_EQ(e->color(), colors::Red) << e->name() << " after a paint";
    // Just the mouth side is typed, yet the throat side must turn normal too, because both are
    // judged as a pair.
    w.Edit3->userSetText("60");
    EXPECT_EQ(w.Edit2->color(), colors::Window);
    EXPECT_EQ(w.Edit3->color(), colors::Window);
}

TEST_F(ExpoWindowTest, InvalidLinearSidesShowNoWallLengthsOrAngles) {
    TExpo& w = open();
    // Away from the throat, so that the captions hold real lengths first; at position 0 they would
    // show no wall lengths to lose.
    w.ScrollBar1->userScroll(500);
    EXPECT_NE(w.Label8->caption().find("exp. "), std::string::npos);
    EXPECT_EQ(w.Label8->caption().find('?'), std::string::npos);
    // 10^308 still fits into a double, but its square does not. The number therefore parses well
    // and would overflow later in the calculation if it were let through.
    const std::string huge = "1" + std::string(308, '0');
    for (Edit* side : {w.Edit2, w.Edit3}) {
        for (const std::string& text : {std::string("-1"), huge}) {
            SCOPED_TRACE(side->name() + " " + text.substr(0, 5));
            // The former text is put back at the end of the pass, so that each pass has one bad
            // side and the next one starts from a valid window.
            const std::string before = side->text();
            side->userSetText(text);
            EXPECT_EQ(side->color(), colors::Red);
            EXPECT_EQ(w.Label8->caption(), "Länge: lin. ? cm; exp. ? cm");
            EXPECT_EQ(w.Label19->caption(), "Winkel: lin. ?°, exp. ?°");
            EXPECT_NE(w.Label14->caption().find("Öffnung lin=?cm, exp=?cm"), std::string::npos) << w.Label14->caption();
            side->userSetText(before);
        }
    }
    w.Edit2->userSetText("-1");
    // Position 0 takes precedence over the invalid side: the length up to the throat is 0 whatever
    // the sides are.
    w.ScrollBar1->userScroll(0);
    EXPECT_EQ(w.Label8->caption(), "l =0 cm");
}

// The stored fu and Hals lie outside the valid ranges and come back as 100 and 500, not as the 50
// Hz and 400 cm² of a window without this section. The installation 4 is taken as stored.
TEST_F(ExpoWindowTest, TheSettingsSectionComesBackOnlyOnTheFirstActivationAfterAShow) {
    settings("[Options]\r\nSaveBox=1\r\n[Expo]\r\nfu=1200\r\nHals=6000\r\nfo=150\r\nAufstellung=4\r\n");
    TExpo& w = open();
    EXPECT_EQ(w.Editfu->text(), "100");
    EXPECT_EQ(w.Ah->text(), "500");
    EXPECT_EQ(w.Edit1->text(), "500");
    EXPECT_TRUE(w.RadioButton4->checked());
    w.Editfu->userSetText("60");
    // A second activation without a close in between. Restoring the section again here would
    // overwrite the 60 just typed.
    w.userActivate();
    EXPECT_EQ(w.Editfu->text(), "60") << "typed values survive a return from another window";
    // Closing writes the section, so the settings file is opened for reading after it.
    w.close();
    const IniFile ini(AppSettings.SettingsFile);
    EXPECT_EQ(ini.readString("Expo", "fu", ""), "60");
    EXPECT_EQ(ini.readString("Expo", "Aufstellung", ""), "4");
    EXPECT_TRUE(ini.valueExists("Expo", "Cursor"));
}

TEST_F(ExpoWindowTest, TheFilledFoldTablePassesItsCheckAndEachFaultDisablesIt) {
    TExpo& w = open();
    w.CheckBox4->userClick();
    EXPECT_TRUE(w.StringGrid1->visible());
    w.Button10->userClick();
    // Cells are addressed by column and row: column 2 holds X, column 3 holds Y. Row 1 is the
    // throat at X = 0, and three folds split the 207.9 cm into steps of 69.3 cm, so row 4 is the
    // mouth.
    EXPECT_EQ(w.StringGrid1->cell(2, 2), "69,3");
    EXPECT_EQ(w.StringGrid1->cell(2, 4), "207,9");
    ASSERT_TRUE(w.CheckBox5->enabled());
    EXPECT_EQ(w.LabelFold->caption(), "");
    // One row for each rule: X starts at 0, X rises (60 comes after 69,3), Y is not below the
    // throat's 20 cm, Y is not above the mouth's 135.5 cm, and a cell holds a number.
    const struct {
        int col, row;
        const char* text;
        const char* why;
    } faults[] = {{2, 1, "1", "Zeile 1: X muss 0 sein (Hals)"},
                  {2, 3, "60", "Zeile 3: X steigt nicht"},
                  {3, 3, "1", "Zeile 3: Y 1,0 < Hals 20,0 cm (weniger Faltungen)"},
                  {3, 4, "500", "Zeile 4: Y 500,0 > Mund 135,5 cm"},
                  {2, 2, "x", "Zeile 2: X keine Zahl"}};
    for (const auto& f : faults) {
        SCOPED_TRACE(f.text);
        // Filling the table again removes the fault of the former pass and enables the check box.
        // That fault also cleared the box, so one click sets it; the next check makes sure of this
        // before the new fault is typed.
        w.Button10->userClick();
        w.CheckBox5->userClick();
        ASSERT_TRUE(w.CheckBox5->checked());
        w.StringGrid1->userSetCell(f.col, f.row, f.text);
        EXPECT_FALSE(w.CheckBox5->enabled());
        EXPECT_FALSE(w.CheckBox5->checked());
        EXPECT_EQ(w.LabelFold->caption(), std::string("keine Faltung: ") + f.why);
    }
    w.Button10->userClick();
    EXPECT_EQ(w.LabelFold->caption(), "");
    // Changing to the housing views also switches the fold table off.
    w.RadioButton7->userClick();
    EXPECT_FALSE(w.CheckBox4->checked());
}

TEST_F(ExpoWindowTest, SixteenFoldsFilledOnTheDefaultHornSayWhyTheyCannotBeShown) {
    TExpo& w = open();
    w.ScrollBar2->userScroll(16);
    w.Button10->userClick();
    // The second fold point lies 2079 / 16 mm from the throat: the linear side has grown from
    // 20 to 20 + 115.4 / 16 cm while the area grew by e^(1.84 x 0.1299), so the exponential
    // side narrows below the throat's 20 cm.
    const double x = 207.9 / 16, w2 = 20 + (135.4 - 20) / 16, y2 = 400 * std::exp(1.84 * x / 100) / w2;
    EXPECT_NEAR(y2, 18.7, 0.05);
    EXPECT_EQ(w.StringGrid1->cell(3, 2), "18,7");
    EXPECT_FALSE(w.CheckBox5->enabled());
    EXPECT_EQ(w.LabelFold->caption(), "keine Faltung: Zeile 2: Y 18,7 < Hals 20,0 cm (weniger Faltungen)");
    EXPECT_EQ(w.CheckBox5->hint(), w.LabelFold->caption());
    // With three folds the second point lies at 69.3 cm: the linear side is 20 + 115.4 / 3 = 58.5
    // cm, the area 400 x e^(1.84 x 0.693) = 1432 cm², and the other side 24.5 cm, above the
    // throat's 20 cm.
    w.ScrollBar2->userScroll(3);
    w.Button10->userClick();
    EXPECT_TRUE(w.CheckBox5->enabled());
    EXPECT_EQ(w.LabelFold->caption(), "");
}

TEST_F(ExpoWindowTest, TheConfigurationKeepsTheFoldTable) {
    TExpo& w = open();
    w.ScrollBar2->userScroll(4);
    w.Button10->userClick();
    w.ScrollBar3->userScroll(2);
    // The table is filled once more after the change of ScrollBar3, so that the saved cells belong
    // to both settings.
    w.Button10->userClick();
    ASSERT_TRUE(w.CheckBox5->enabled());
    const std::string file = path("horn.kvlcfg");
    // The queued name has no extension; the configuration filter leads to the .kvlcfg file named
    // above.
    services_.queueFile(path("horn"), 1);
    w.SpeedButton5->userClick();
    const IniFile ini(file);
    // Four folds have five points, so row 5 is the last one: losing the end of the table would
    // show here.
    EXPECT_EQ(ini.readString("Expo-Horn", "FaltX5", ""), w.StringGrid1->cell(2, 5));
    EXPECT_EQ(ini.readString("Expo-Horn", "Faltungen", ""), "4");
    EXPECT_EQ(ini.readString("Info", "area", ""), "sqcm");
    EXPECT_FALSE(ini.valueExists("Expo-Horn", "savedate"));
    EXPECT_EQ(ini.readString("TSP", "savedfrom", ""), "Expo-Horn");

    const std::string x5 = w.StringGrid1->cell(2, 5);
    // Both scroll bars and a cell are changed first. Otherwise the checks after loading would pass
    // even if nothing had been read.
    w.ScrollBar2->userScroll(2);
    w.ScrollBar3->userScroll(1);
    w.StringGrid1->userSetCell(2, 2, "");
    services_.queueFile(file, 1);
    w.SpeedButton6->userClick();
    EXPECT_EQ(w.ScrollBar2->position(), 4);
    EXPECT_EQ(w.ScrollBar3->position(), 2);
    EXPECT_EQ(w.StringGrid1->cell(2, 5), x5);
    EXPECT_TRUE(w.CheckBox5->enabled());
    EXPECT_TRUE(messages().empty());

    // Without valid folds the grid stays; a position beyond the horn puts the readout at 0.
    testfiles::writeAll(path("short.kvlcfg"), "[Expo-Horn]\r\nkey=1\r\nfu=50\r\nk-value=1,84\r\nAh=400\r\n"
                                              "position=3000\r\nusefaltung=0\r\nFaltX5=1\r\n");
    services_.queueFile(path("short.kvlcfg"), 1);
    w.SpeedButton6->userClick();
    // 3000 mm is beyond the horn of 2079 mm, and the position goes to 0, not to the nearest end.
    // FaltX5=1 from the file is ignored because usefaltung is 0.
    EXPECT_EQ(w.ScrollBar1->position(), 0);
    EXPECT_EQ(w.StringGrid1->cell(2, 5), x5);
    EXPECT_EQ(messages(), std::vector<std::string>{"Die Datei " + path("short.kvlcfg") +
                                                   " ist unvollständig; diese Werte erhielten ihre Vorgaben: Amauto, "
                                                   "fo, stacks, 2seitigexp, 2seitiglin, installation, a0, az, Anzeige"});

    // A file cut in half, inside a key: what was read is kept, the rest is named.
    const std::string whole = testfiles::readAll(file);
    // The cut falls after the first letter of the key "az", so the file ends in a line without a
    // value. az must then be reported among the defaults, together with the keys that followed it.
    const std::size_t cut = whole.find("az=");
    ASSERT_NE(cut, std::string::npos);
    testfiles::writeAll(path("cut.kvlcfg"), whole.substr(0, cut + 1));
    // Differs from the saved 400, so that reading 400 afterwards proves that the part before the
    // cut was loaded.
    w.Ah->userSetText("300");
    services_.queueFile(path("cut.kvlcfg"), 1);
    w.SpeedButton6->userClick();
    EXPECT_EQ(w.Ah->text(), "400") << "read before the cut";
    const std::vector<std::string> shown = messages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find("ist unvollständig; diese Werte erhielten ihre Vorgaben: 2seitigexp, 2seitiglin, "
                            "installation, az, Anzeige, position, usefaltung"),
              std::string::npos)
        << shown[0];

    // The section alone is not enough: with key=2 in place of 1 the file is refused as a whole,
    // with one message.
    testfiles::writeAll(path("other.kvlcfg"), "[Expo-Horn]\r\nkey=2\r\n");
    services_.queueFile(path("other.kvlcfg"), 1);
    w.SpeedButton6->userClick();
    EXPECT_EQ(messages(), std::vector<std::string>{"Keine Daten aus Expo-Modul gefunden"});
}

TEST_F(ExpoWindowTest, ExportWithSemicolonsCommasAndQuotes) {
    settings("[Options]\r\nCSV_separation=59\r\nCSV_OCR=1\r\nCSV_fileext=csv\r\n[Filterexport]\r\nnrseparation=1\r\n");
    TExpo& w = open();
    w.Editfu->userSetText("400");   // a short horn keeps the file small
    w.Ah->userSetText("50");
    w.Button8->userClick();   // square throat and mouth
    w.Button9->userClick();
    w.ScrollBar2->userScroll(2);
    w.Button10->userClick();
    // Filter 3 is the export; its extension comes from CSV_fileext in the settings, hence horn.csv
    // below.
    services_.queueFile(path("horn"), 3);
    w.SpeedButton5->userClick();
    testfiles::expectGolden(path("horn.csv"), golden("expo_export.csv"));
}

TEST_F(ExpoWindowTest, AFailedExportSaysSoInTheWindowsLanguage) {
    TExpo& w = open();
    // The folder does not exist, so the file cannot be opened. The export has to report this and
    // must not create the folder.
    services_.queueFile(path("missing/horn"), 2);
    w.SpeedButton5->userClick();
    const std::vector<std::string> shown = messages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].rfind("Datei nicht gespeichert.\n", 0), 0u) << shown[0];
    EXPECT_FALSE(std::filesystem::exists(path("missing")));
}

TEST_F(ExpoWindowTest, TheThroatLabelTakesFortyOrFiftyPercentOfThePiston) {
    TExpo& w = open();   // a driver of 16.5 cm: piston 213.8 cm²
    // 40% of 213.8 cm² is 85.5, rounded to 86 cm²; the label shows the share of the rounded area,
    // 86 / 213.8 = 40.2%. Likewise 50% becomes 107 cm².
    w.Label4->userClick();
    EXPECT_EQ(w.Ah->text(), "86");
    // The 12 are bytes, not characters: the superscript two takes two bytes in UTF-8.
    EXPECT_EQ(w.Label11->caption().substr(0, 12), "cm² (40,2%)");
    // A double click runs the click first, as the platform does.
    w.Label4->userClick();
    w.Label4->userDblClick();
    EXPECT_EQ(w.Ah->text(), "107");
    EXPECT_EQ(w.Label11->caption().substr(0, 12), "cm² (50,0%)");
    EXPECT_EQ(w.Design.Ah, 107);
    w.Label4->userMouseMove({}, 3, 3);
    EXPECT_EQ(w.Label4->cursor(), Cursor::Hand);
}

TEST_F(ExpoWindowTest, TheCursorReadoutFollowsEachChartAndItsScales) {
    // Client 980 x 600, margins 20/25: the chart runs from x 35 (925 px wide)
    // and from y 195 to 575 (380 px high).
    TExpo& w = open();
    ASSERT_EQ(w.clientWidth(), 980);
    // Row 1: (220 - 35) / 925 of the 300 cm axis is 60 cm, and Y 385 is halfway up the 20000 cm²
    // axis. 10000 cm² is a square of 100 cm or a circle of 112.8 cm. Row 3 has one scale of 380 /
    // 300 pixels per cm, so 76 and 114 pixels give 60 and 90 cm.
    const struct {
        int chart;   // 1 cross-section, 2 dimensions, 3 dimensions with x=y
        int X, Y;
        const char* caption;
    } cases[] = {
        {1, 220, 385, "Acme W8 im Exponential-Horn (Cursor 60,0cm / 10000cm² [=100,0x100,0cm, D=112,8cm])"},
        {2, 220, 385, "Acme W8 im Exponential-Horn (Cursor x=60,0cm / a=100,0cm)"},
        {3, 111, 461, "Acme W8 im Exponential-Horn (Cursor x=60,0cm / a=90,0cm)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chart);
        (c.chart == 1 ? w.RadioButton5 : w.RadioButton6)->userClick();
        // A click toggles the box, so it is clicked just when its state differs from the one
        // wanted.
        if (w.CheckBox6->checked() != (c.chart == 3)) w.CheckBox6->userClick();
        w.userMouseMove({}, c.X, c.Y);
        EXPECT_EQ(w.caption(), c.caption);
        EXPECT_EQ(w.cursor(), Cursor::Cross);
        // Leaving the chart must take the readout out of the caption and restore the cursor shape,
        // not merely stop updating them.
        w.userMouseMove({}, c.X, 150);   // above the chart
        EXPECT_EQ(w.caption(), "Acme W8 im Exponential-Horn");
        EXPECT_EQ(w.cursor(), Cursor::Default);
    }
    // An invalid horn has no readout; the housing views take no mouse.
    w.CheckBox6->userClick();
    w.RadioButton5->userClick();
    w.Edit_k->userSetText("30");
    w.userMouseMove({}, 220, 385);
    EXPECT_EQ(w.caption(), "Acme W8 im Exponential-Horn");
    w.Edit_k->userSetText("1,84");
    w.RadioButton7->userClick();
    w.userMouseMove({}, 220, 385);
    EXPECT_EQ(w.caption(), "Acme W8 im Exponential-Horn");
    EXPECT_EQ(w.cursor(), Cursor::Default);
}

TEST_F(ExpoWindowTest, XEqualsYGivesBothAxesOneEndAndOneScale) {
    TExpo& w = open();   // 207.9 cm long, largest wall offset 135.4 cm
    w.RadioButton6->userClick();
    EXPECT_EQ(w.xTop, 300);
    EXPECT_EQ(w.yTop, 200);
    // Here the axes are scaled apart: 925 / 300 pixels per cm across and 380 / 200 upwards.
    EXPECT_NE(w.xScale, w.yScale);
    w.CheckBox6->userClick();
    EXPECT_EQ(w.xTop, 300);
    EXPECT_EQ(w.yTop, 300);
    // Both axes take the larger end, 300, and the smaller scale. The height decides: 925 / 300
    // would run the vertical axis out of the chart.
    EXPECT_DOUBLE_EQ(w.xScale, 380.0 / 300);
    EXPECT_DOUBLE_EQ(w.yScale, w.xScale);
}

TEST_F(ExpoWindowTest, TheFourHousingViewsAreTitledByTheSideCheckBoxes) {
    settings("[Info]\r\nSprache=english\r\n");
    TExpo& w = open();
    w.RadioButton7->userClick();
    const struct {
        bool twoExp, twoLin;
        const char* title;
        const char* leftCaption;
    } views[] = {
        {false, false, "1st version with one linear and one exponential part", "possible side view"},
        {false, true, "2nd version with two linear and one exponential parts", "possible side view"},
        {true, false, "3rd version with one linear and two exponential parts", "possible top view"},
        {true, true, "4th version with two linear and two exponential parts", "possible top view"},
    };
    for (const auto& v : views) {
        SCOPED_TRACE(v.title);
        if (w.CheckBox2->checked() != v.twoExp) w.CheckBox2->userClick();
        if (w.CheckBox3->checked() != v.twoLin) w.CheckBox3->userClick();
        const std::vector<std::string> drawnTexts = texts(w);
        // An exact count also shows that a redraw starts a new list and does not add to the former
        // view. The fifth text is not compared.
        ASSERT_EQ(drawnTexts.size(), 5u);
        EXPECT_EQ(drawnTexts[0], v.title);
        EXPECT_EQ(drawnTexts[1], "sketch, not to scale");
        // The default horn: 2079 mm long, throat 20 x 400/20 cm, mouth 135.4 x 18342/135.4 cm.
        EXPECT_EQ(drawnTexts[2], "horn length 207.9 cm, throat 20.0 x 20.0 cm, mouth 135.4 x 135.5 cm");
        EXPECT_EQ(drawnTexts[3], v.leftCaption);
        // An exponential wall is recognised by its 251 points; the other polylines have a
        // different number. Changing the resolution of the curve means changing this number.
        int curves = 0;
        for (const auto& op : w.canvas().list().ops)
            if (const auto* p = std::get_if<draw::Polyline>(&op)) curves += p->points.size() == 251;
        EXPECT_EQ(curves, v.twoExp ? 2 : 1);
    }
}

// The three drawings come from one window, and the clicks add up: each golden file depends on the
// steps before it, so a step added early changes the later files too.
TEST_F(ExpoWindowTest, TheDrawingsOfTheHorn) {
    TExpo& w = open();
    w.Editfu->userSetText("200");   // a horn of 427 mm keeps the dumps small
    w.Ah->userSetText("50");
    w.ScrollBar1->userScroll(100);
    // The table has to be filled before CheckBox5 is clicked, since that box is enabled by a table
    // that passes its check.
    w.Button10->userClick();
    w.CheckBox5->userClick();
    EXPECT_TRUE(testfiles::matchesGolden(dumpCanvas(w.canvas()), golden("expo_cross_section_folded.canvas"), 1));
    w.RadioButton7->userClick();
    w.Button5->userClick();   // a linear side of constant width
    EXPECT_TRUE(testfiles::matchesGolden(dumpCanvas(w.canvas()), golden("expo_views_constant_width.canvas"), 1));
    settings("[Info]\r\nSprache=english\r\n");
    w.Button9->userClick();
    w.CheckBox2->userClick();
    w.CheckBox6->userClick();
    w.RadioButton6->userClick();
    EXPECT_TRUE(testfiles::matchesGolden(dumpCanvas(w.canvas()), golden("expo_dimensions_xy_en.canvas"), 1));
}

TEST_F(ExpoWindowTest, AnEmptyChartSaysWhy) {
    TExpo& w = open();
    w.CheckBox7->userClick();
    w.Edit4->userSetText("300");
    EXPECT_TRUE(drew(w, "Kein Horn: die Mundfläche Am muss größer als die Halsfläche Ah sein"));
    EXPECT_EQ(w.Label14->caption(), "Fläche bei x = ?") << "no sides extrapolated from a horn of no length";
    // ln(401 / 400) / 1.84 is 0.00136 m, so the horn is valid but just 1 mm long, below the 10 mm
    // a chart needs.
    w.Edit4->userSetText("401");
    EXPECT_TRUE(drew(w, "Horn zu kurz: Xm = 1 mm (mehr als 10 mm nötig)"));
    w.Edit4->userSetText("20000");
    w.RadioButton6->userClick();
    // The horn itself stays valid; the mouth side, which must be over 6 cm, is what keeps the
    // dimension chart empty.
    w.Edit3->userSetText("5");
    EXPECT_TRUE(drew(w, "Keine gültigen Werte: rot markierte Felder prüfen"));
    EXPECT_EQ(drawn(w), 0);
}

}  // namespace
