// What every window on the window frame keeps, written once and run
// against each of them: help (with the PDF question in German), the
// driver-link button, the save and open flows with their questions, the
// settings section behind its gate, the language switch and the window
// colour. A new window adds one row; a guard fails for a window of the
// program with neither a row nor a reason why not.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "analysis/max_spl_window.h"
#include "circuits/several_speakers_window.h"
#include "circuits/cable_window.h"
#include "circuits/car_audio_window.h"
#include "circuits/standard_circuits_window.h"
#include "circuits/connector_window.h"
#include "analysis/interference_window.h"
#include "analysis/comparison_window.h"
#include "boxes/closed_bandpass_window.h"
#include "boxes/closed_bandpass_pictures_window.h"
#include "boxes/closed_box_pictures_window.h"
#include "boxes/closed_box_window.h"
#include "boxes/reflex_box_window.h"
#include "boxes/vented_bandpass_window.h"
#include "calculator/calculator_window.h"
#include "construction/pyramid_window.h"
#include "construction/cuboid_window.h"
#include "construction/trapezoid_window.h"
#include "construction/cylinder_window.h"
#include "construction/port_tools_window.h"
#include "construction/displacement_window.h"
#include "construction/volume_correction_window.h"
#include "crossover/highpass_window.h"
#include "crossover/bandpass_window.h"
#include "crossover/lowpass_window.h"
#include "crossover/trimode_window.h"
#include "crossover/total_crossover_window.h"
#include "drivers/driver_window.h"
#include "horn/transmission_line_window.h"
#include "horn/horn_window.h"
#include "horn/open_baffle_window.h"
#include "measurement/thiele_small_window.h"
#include "measurement/loss_factor_window.h"
#include "measurement/measurement_window.h"
#include "components/ntc_window.h"
#include "components/pcb_window.h"
#include "components/cooling_window.h"
#include "components/capacitor_window.h"
#include "components/resistor_window.h"
#include "components/valve_window.h"
#include "networks/attenuator_window.h"
#include "networks/impedance_correction_window.h"
#include "networks/coil_window.h"
#include "networks/equalizer_window.h"
#include "platform/ini_file.h"
#include "rcfilter/opamp_window.h"
#include "rcfilter/rc_filter_window.h"
#include "program_windows.h"
#include "../shell/shell_fixture.h"
#include "window_harness.h"

namespace {

using namespace platform;

/// One window on the frame and the names of its standard controls ("" none).
struct FrameWindow {
    // Serves as the test's name suffix through rowName, so it must be unique in the table and hold
    // only letters, digits and underscores. The guard tests also compare it with the names in
    // kProgramWindows, and the dialog rows look their window up by it, so a changed name has to
    // change in all of these places.
    const char* name;
    // Takes a WindowHarness because FrameHarness is declared further down, but the functions made
    // by opener cast it to FrameHarness. A fixture that calls this must therefore derive from
    // FrameHarness.
    std::function<Form&(wintest::WindowHarness&)> open;   ///< creates it with its peers, as the program does
    // Help and close buttons have to be named in every row: the tests that click or read them run
    // for the whole table, without a filter. The numbers differ between windows: SpeedButton3 is
    // the help of closed but the print button of weiche.
    const char* helpButton;
    const char* closeButton;
    // An empty name keeps the row out of SaveContract; it does not say that the window has no save
    // dialog. tspara has none here, yet kDialogRows lists a save dialog on its SpeedButton5.
    const char* saveButton;
    // Also empty where a window opens files but answers one without data in its own way. Imp is
    // such a case: its SpeedButton6 stands in kDialogRows, but the exact message expected by
    // OpenContract would not fit it.
    const char* openButton;
    const char* driverLinkButton;
    // Points into one of the URL strings defined above the table, so those have to be initialised
    // before it and outlive it. Copying a row copies the pointer, not the text.
    const char* germanHelpUrl;     ///< after a No to the PDF question, when one is asked
    const char* englishHelpUrl;
    // Decides both whether a No is queued before the German click and how many messages are
    // expected after it: exactly 1 when true, exactly 0 when false. A wrong value therefore fails
    // the row in either direction.
    bool offersPdf;
    const char* settingsSection;   ///< written on close behind [Options] SaveBox
    // The section that the save check reads from a written .kvlcfg file and that the open check
    // puts into its own file. It may differ from the settings section: closed has "Geschlossen" in
    // the settings but "closed" in its file.
    const char* configSection;
    const char* closeHintEnglish;  ///< a fixed text that follows the language
    // From here on the fields have defaults, so a row may stop early. The initialisers go by
    // position, though, and a row that sets a later field must fill in those before it:
    // ResultCompare writes "SaveBox", "", "" just to reach ownColours.
    const char* gateKey = "SaveBox";   ///< the [Options] key that keeps the settings section
    const char* printButton = "";      ///< "" no print question checked
    const char* printQuestion = "";    ///< its German question
    bool ownColours = false;           ///< the window keeps colours of its own instead of [Options] color
    // Makes relanguage close and show the window again instead of only repainting it. The colour
    // check goes through the same path, so the flag also covers windows that read their colour on
    // show.
    bool captionsOnShow = false;       ///< its captions follow the language on the next show, not on paint
};

// GoogleTest finds this function by argument-dependent lookup and uses it to print the parameter
// of a failing test. Without it the output would show the raw bytes of the struct.
void PrintTo(const FrameWindow& window, std::ostream* out) { *out << window.name; }

/// The harness of the contract tests: the module windows' peers created as the program creates them.
class FrameHarness : public wintest::WindowHarness {
public:
    /// The windows the module windows hand over to, unless the one under test is one of them.
    void peers() {
        // The opener creates the window under test before it calls this, so that window's pointer
        // is already set and the check skips it. For the row RDurch, only the other three are
        // created here. The same checks let a test open several windows in one harness without
        // creating the peers twice.
        if (!gueten) create(gueten);
        if (!swerte) create(swerte);
        if (!RDurch) create(RDurch);
        if (!Bruttovolumen) create(Bruttovolumen);
    }
};

// The shared fixture of the frame tests. The harness supplies the fake services, the settings file
// and the windows, while WithParamInterface supplies the row, so a test body can be written
// without knowing which window it runs against.
class Contract : public FrameHarness, public ::testing::WithParamInterface<FrameWindow> {
public:
    /// Creates the module windows as the program does and shows the one under test.
    Form& open() {
        // Settings that a window should see at its first showing must be written before this call,
        // as the help test does with its host. The tests that write them later need relanguage or
        // a new showing to bring them in.
        Form& w = GetParam().open(*this);
        w.show();
        // Showing a window only leaves its first paint pending. Many windows take over language,
        // colour and driver while painting, so the paint has to run before a test looks at the
        // controls.
        services_.runPendingPaints();
        return w;
    }
    /// After a change of the language: a repaint (which reads it), and a new
    /// showing for a window whose captions change only then.
    void relanguage(Form& w) {
        // Runs for all windows, even those shown anew below. For a row without captionsOnShow this
        // is the only step, so such a window has to pick up the new language from the paint alone.
        w.repaint();
        if (GetParam().captionsOnShow) {
            // The window is still visible here, so it is closed first to make the following show a
            // real new showing. Closing also runs the window's close handling, which may write its
            // settings section when the gate is open.
            w.close();
            w.show();
            services_.runPendingPaints();
        }
    }
    // Looks the control up by its name and records a failure that carries this name, so a mistyped
    // button in a row can be told apart from a window that behaves wrongly.
    Control& control(Form& w, const char* name) {
        Control* c = w.findControl(name);
        EXPECT_NE(c, nullptr) << name;
        return *c;
    }
};

// The host has to agree with the one in kGermanPage and kEnglishPage, because the windows build
// their help addresses from this setting and the test compares the whole address.
const char* const kHost = "[Options]\r\nOnlineHelpHost=help.example.org\r\n";

// Clicks the same help button twice in one window, first in German and then after a switch to
// English. This shows that the page and the PDF question follow the language at the time of the
// click and not the one the window was created with.
TEST_P(Contract, HelpOpensTheWindowsPageInEitherLanguage) {
    const FrameWindow& row = GetParam();
    settings(kHost);
    Form& w = open();
    // The answer must be queued before the click, as the question is put and answered while
    // userClick runs. It is queued only for rows that ask, so no unused No is left over for a
    // later question.
    if (row.offersPdf) services_.queueAnswer(MsgResult::No);
    control(w, row.helpButton).userClick();
    // An ASSERT and not an EXPECT: the next line takes back() of the list, which must not happen
    // on an empty one.
    ASSERT_FALSE(services_.openedUrls().empty());
    EXPECT_EQ(services_.openedUrls().back(), row.germanHelpUrl);
    // messages() hands out the messages collected since its last call and starts afresh. That is
    // why the result is kept in a variable here, and why the English half below can expect an
    // empty list.
    const auto asked = messages();
    EXPECT_EQ(asked.size(), row.offersPdf ? 1u : 0u);
    if (row.offersPdf) {
        EXPECT_EQ(asked.front(), "Online-PDF-Beschreibung anstatt Hilfe öffnen?");
    }

    // The host is written again together with the language, since the English address is expected
    // on the same host.
    settings(std::string(kHost) + "[Info]\r\nSprache=english\r\n");
    relanguage(w);
    control(w, row.helpButton).userClick();
    // No answer is queued for this click. The address must come straight from it, and the check
    // after this one makes sure that no question was put on the way.
    EXPECT_EQ(services_.openedUrls().back(), row.englishHelpUrl);
    EXPECT_TRUE(messages().empty()) << "English never gets the PDF question";
    // The switch to English has to reach the shared AppSettings too, not just the captions of the
    // window under test.
    EXPECT_EQ(AppSettings.HelpFileName, "ORVOe.HLP");
}

// The checks of a part that only some windows have run for those windows' rows.
class DriverLinkContract : public Contract {};
// These fixtures are empty because GoogleTest attaches parameters to a fixture class: a class of
// its own gives each check its own selection of rows, while open, relanguage and control are
// inherited from Contract. A test placed on Contract itself would run for all rows, including
// those with an empty button name.
class SaveContract : public Contract {};
class OpenContract : public Contract {};
class SettingsContract : public Contract {};
class PrintContract : public Contract {};
class ColourContract : public Contract {};

// Follows the link button through its two states. It starts disabled because no driver link is
// set, then the global CurrentDriver gets one, and after a repaint the button must be enabled,
// show the address as its hint and open exactly that address.
TEST_P(DriverLinkContract, TheDriverLinkButtonFollowsTheDriver) {
    const FrameWindow& row = GetParam();
    Form& w = open();
    Control& link = control(w, row.driverLinkButton);
    EXPECT_FALSE(link.enabled());
    // The window is not told about this change. The button may stay as it was until the next
    // paint, so the repaint has to come before the checks.
    CurrentDriver.datalink = "https://acme.example/w8.pdf";
    w.repaint();
    EXPECT_TRUE(link.enabled());
    EXPECT_EQ(link.hint(), "https://acme.example/w8.pdf");
    link.userClick();
    EXPECT_EQ(services_.openedUrls().back(), "https://acme.example/w8.pdf");
}

// Goes through four saves in one window, and the order matters: a cancelled dialog, a name that is
// refused, a first save that creates the file, and a second save under the same name that must
// ask. Each step reads the messages so that the next one starts with an empty list.
TEST_P(SaveContract, SavingAsksBeforeReplacingAndRefusesBadNames) {
    const FrameWindow& row = GetParam();
    Form& w = open();
    Control& save = control(w, row.saveButton);
    // A cancelled dialog must end the save without a word; neither the bad-name message nor the
    // replace question may appear.
    services_.queueFileCancel();
    save.userClick();
    EXPECT_TRUE(messages().empty());

    // A question mark is not allowed in a Windows file name, so this name has to be refused. The
    // number behind the path is the chosen filter, counted from 1; 1 is the configuration file.
    services_.queueFile(path("bad?name"), 1);
    save.userClick();
    EXPECT_EQ(messages(), std::vector<std::string>{"Kein korrekter Dateiname, Datei nicht gespeichert"});

    // The name is given without an extension, so the window has to add the one of the
    // configuration filter: "design" becomes "design.kvlcfg", and that is the file looked for
    // below.
    const std::string file = path("design");
    services_.queueFile(file, 1);
    save.userClick();
    ASSERT_TRUE(std::filesystem::exists(file + ".kvlcfg"));
    // The entry key=1 in the window's section marks the file as holding data for this window. For
    // weiche it is looked up in [TotXover]. The open check uses the same entry with another value.
    EXPECT_EQ(IniFile(file + ".kvlcfg").readString(row.configSection, "key", ""), "1");
    // Drops whatever the successful save reported, so that the first message read after the next
    // save is the replace question.
    messages();

    // The same name as before, but now the file exists, which is what brings up the question.
    services_.queueFile(file, 1);
    services_.queueAnswer(MsgResult::No);   // keep the data in the file
    save.userClick();
    const auto asked = messages();
    // Only the first message is checked, since a window may report something more after the No.
    // The ASSERT keeps front() away from an empty list.
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.front(), "vorhandene Daten in Datei " + file + ".kvlcfg ersetzen?");
}

// Opens a file that carries the section name of the window but not the mark of its data. The
// window must answer with exactly one message, the one that says no data was found for this
// module.
TEST_P(OpenContract, OpeningAFileWithoutTheWindowsSectionChangesNothing) {
    const FrameWindow& row = GetParam();
    Form& w = open();
    const std::string file = path("other.kvlcfg");
    // The file is written by hand instead of being saved by a window. For closed it holds an
    // [Info] section with a version and then [closed] with key=2, where a real save writes key=1.
    // The section name alone must therefore not be enough for the reader.
    testfiles::writeAll(file, "[Info]\r\nversion=Korvalde Version 3.5.3.0\r\n[" + std::string(row.configSection) +
                                  "]\r\nkey=2\r\n");
    services_.queueFile(file, 1);
    control(w, row.openButton).userClick();
    EXPECT_EQ(messages(), std::vector<std::string>{"Keine Daten für dieses Modul gefunden"});
}

// Closes the same window twice, first with the gate key at 0 and then at 1. The closed gate has to
// come first: once the section has been written, its absence could no longer be shown.
TEST_P(SettingsContract, TheSettingsSectionIsWrittenOnCloseOnlyBehindItsGate) {
    const FrameWindow& row = GetParam();
    // Leaves off the value, so that both halves use the same key. For TP this gives SaveFilter,
    // for quader SaveHousings and for rows that name no key SaveBox.
    const std::string gate = std::string("[Options]\r\n") + row.gateKey;
    settings(gate + "=0\r\n");
    Form& w = open();
    w.close();
    EXPECT_FALSE(IniFile(AppSettings.SettingsFile).sectionExists(row.settingsSection));

    settings(gate + "=1\r\n");
    // The window is shown and painted again after the settings changed, so it has the chance to
    // read the new gate at whichever of these moments it does so, before the close that should
    // write the section.
    w.show();
    services_.runPendingPaints();
    w.close();
    EXPECT_TRUE(IniFile(AppSettings.SettingsFile).sectionExists(row.settingsSection));
    // Covers both closes: the section is written or left out silently, without a question to the
    // user.
    EXPECT_TRUE(messages().empty());
}

// With a No to the question, exactly one message with the row's own wording may appear and nothing
// may reach the printer. A window that prints at once, such as Bruttovolumen, leaves its print
// button empty and is not run here.
TEST_P(PrintContract, PrintingAsksFirst) {
    const FrameWindow& row = GetParam();
    Form& w = open();
    services_.queueAnswer(MsgResult::No);
    control(w, row.printButton).userClick();
    EXPECT_EQ(messages(), std::vector<std::string>{row.printQuestion});
    EXPECT_TRUE(services_.printedForms().empty());
}

// Uses the close button as a sample of the fixed texts. The row gives only the English text; the
// German one is read from the window itself and merely has to differ from it.
TEST_P(Contract, FixedTextsFollowTheLanguage) {
    const FrameWindow& row = GetParam();
    // The comparison with "english" is case-sensitive, so the capital E must leave the window in
    // German. If it were accepted, the text read below would already be English and the last check
    // would fail.
    settings("[Info]\r\nSprache=English\r\n");   // not exactly "english": German
    Form& w = open();
    Control& close = control(w, row.closeButton);
    // Hint and caption are joined because some windows carry the text in the one and some in the
    // other. The joined string changes when either of them does.
    const std::string german = close.hint() + close.caption();
    settings("[Info]\r\nSprache=english\r\n");
    relanguage(w);
    // The hint counts first, and the caption stands in when there is none. A row therefore names
    // whichever text its close button really shows to the user.
    EXPECT_EQ(close.hint().empty() ? close.caption() : close.hint(), row.closeHintEnglish);
    EXPECT_NE(close.hint() + close.caption(), german);
}

// Sets one colour after another in a single open window, so each value also has to replace the one
// before it. Rows with ownColours are left out of this suite.
TEST_P(ColourContract, TheWindowColourFollowsTheSetting) {
    struct Case {
        const char* setting;
        Color expected;
    };
    // The 0 follows the 2 on purpose of the sequence: the window is on the desktop colour by then
    // and has to go back to the button face. The 7 stands for a value outside the known ones,
    // which must also give the button face.
    const Case cases[] = {{"1", colors::White}, {"2", colors::Desktop}, {"0", colors::BtnFace}, {"7", colors::BtnFace}};
    Form& w = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        settings(std::string("[Options]\r\ncolor=") + c.setting + "\r\n");
        relanguage(w);   // a window that reads its captions on show reads the colour then too
        services_.runPendingPaints();
        EXPECT_EQ(w.color(), c.expected);
    }
}

// Turns one of the program's global window pointers into the open function of a row. T is deduced
// from the pointer's type, so a row only names the variable. Nothing is created while the table is
// being built; that happens when a test calls the function.
template <class T>
std::function<Form&(wintest::WindowHarness&)> opener(T*& variable) {
    // The pointer is captured by reference, because create has to set the global variable itself.
    // A captured copy would leave the global null, and peers would then create the window under
    // test a second time.
    return [&variable](wintest::WindowHarness& h) -> Form& {
        // An unchecked cast: it holds because the fixtures that call open all derive from
        // FrameHarness.
        auto& harness = static_cast<FrameHarness&>(h);
        // The window under test comes first and its peers second. The other way round, a row for
        // one of the peers, such as RDurch, would find its window already created by peers.
        T& w = harness.create(variable);
        harness.peers();
        return w;
    };
}

// Both pages end in #, so an anchor can be put right behind them. The host is the one from kHost.
const char* const kGermanPage = "https://help.example.org/kvlhlp/derorovadodav.udiz#";
const char* const kEnglishPage = "https://help.example.org/kvlhlp/korvaldehelp.html#";

// Joins the two parts without a separator or any encoding. Anchors with umlauts therefore have to
// be passed in their encoded form.
std::string url(const char* page, const char* anchor) { return std::string(page) + anchor; }

// The URLs are kept as strings of the table so that the row reads as the contract.
const std::string kClosedDe = url(kGermanPage, "Geschlossene_Lautsprecher");
const std::string kClosedEn = url(kEnglishPage, "Contained_loudspeaker_box");
const std::string kReflexDe = url(kGermanPage, "Bassreflex-Systeme");
const std::string kReflexEn = url(kEnglishPage, "Reflex_system");
// %C3%A4 is the UTF-8 form of ä in a URL, so the anchor reads Geschlossene_Bandpässe. The tests
// compare with the address as it is opened, which has to contain the encoded form.
const std::string kBandDe = url(kGermanPage, "Geschlossene_Bandp%C3%A4sse");
const std::string kBandEn = url(kEnglishPage, "Contained_band_pass_box");
const std::string kVentDe = url(kGermanPage, "Ventilierter_Bandp%C3%A4sse");
const std::string kVentEn = url(kEnglishPage, "Vented_Band_pass");
const std::string kLowPassDe = url(kGermanPage, "Tiefpass-Filter");
const std::string kLowPassEn = url(kEnglishPage, "Passive_low_pass_filter");
const std::string kHighPassDe = url(kGermanPage, "Hochpass-Filter");
const std::string kHighPassEn = url(kEnglishPage, "Passive_high_pass_filter");
const std::string kBandPassDe = url(kGermanPage, "Bandpass-Filter");
const std::string kBandPassEn = url(kEnglishPage, "Passive_band_pass_filter");
const std::string kTotalDe = url(kGermanPage, "Gesamtweichen-Simulation");
const std::string kTotalEn = url(kEnglishPage, "Simulation_of_a_total_crossover");
const std::string kDriverDe = url(kGermanPage, "Thiele-Small-Parameter");
const std::string kDriverEn = url(kEnglishPage, "Thiele-Small_parameters");
const std::string kCompareDe = url(kGermanPage, "Vergleich_der_Simulationen");
// Anchors are compared letter by letter with what the window opens, so the spelling here has to be
// the same as in the window's address.
const std::string kCompareEn = url(kEnglishPage, "Comparision_of_the_simulations");
const std::string kInterferenceDe = url(kGermanPage, "Interferenz");
const std::string kInterferenceEn = url(kEnglishPage, "Interference");
const std::string kQuaderDe = url(kGermanPage, "Standbox");
const std::string kQuaderEn = url(kEnglishPage, "Standing_box");
// %C3%B6 is ö, so this is the anchor Exponential-Hörner.
const std::string kExpoDe = url(kGermanPage, "Exponential-H%C3%B6rner");
const std::string kExpoEn = url(kEnglishPage, "Exponential_horns");
const std::string kTmlDe = url(kGermanPage, "Transmissionline-Boxen");
const std::string kTmlEn = url(kEnglishPage, "Transmissionline_TML");
const std::string kOpenDe = url(kGermanPage, "Offene_Geh%C3%A4use");
const std::string kOpenEn = url(kEnglishPage, "Open_box");
const std::string kTrapezDe = url(kGermanPage, "Car-Woofer_Pult-Geh%C3%A4use");
const std::string kTrapezEn = url(kEnglishPage, "Typical_car-subwoofer");
const std::string kPyramidDe = url(kGermanPage, "Pyramidengeh%C3%A4use");
const std::string kPyramidEn = url(kEnglishPage, "Pyramide_form_box");
const std::string kCylinderDe = url(kGermanPage, "Zylindergeh%C3%A4use");
const std::string kCylinderEn = url(kEnglishPage, "Cylinder_box");
const std::string kMeasurementDe = url(kGermanPage, "Messdatenimport");
const std::string kMeasurementEn = url(kEnglishPage, "Import_of_measurement_data");
const std::string kTsparaDe = url(kGermanPage, "Experimentelle_Ermittlung_der");
const std::string kTsparaEn = url(kEnglishPage, "Measurement_of_TSPs");
const std::string kQLmessDe = url(kGermanPage, "Ermittlung_des_Verlustfaktors_Ql");
const std::string kQLmessEn = url(kEnglishPage, "Determine_the_loss_factor_Ql");
const std::string kDruckDe = url(kGermanPage, "Maximaler_Schalldruck");
const std::string kDruckEn = url(kEnglishPage, "Maximum_Sonic_Pressure");
const std::string kTrimodeDe = url(kGermanPage, "Trimode-Weiche");
const std::string kTrimodeEn = url(kEnglishPage, "Trimode_X-over");
const std::string kDisplacementDe = url(kGermanPage, "Eigenvolumen");
const std::string kDisplacementEn = url(kEnglishPage, "Displacement");
const std::string kPortToolDe = url(kGermanPage, "Minimaler_Rohrinnendurchmesser");
const std::string kPortToolEn = url(kEnglishPage, "Advanced_tube_calculation");
const std::string kVolumeCorrectionDe = url(kGermanPage, "Volumenkorrektur");
const std::string kVolumeCorrectionEn = url(kEnglishPage, "Volume_correction");
const std::string kImpDe = url(kGermanPage, "Impedanz-Korrektur");
const std::string kImpEn = url(kEnglishPage, "Impedance_adjustment");
const std::string kCoilsDe = url(kGermanPage, "Spulen_selber_wickeln");
const std::string kCoilsEn = url(kEnglishPage, "Winding_of_air_coils");
const std::string kPadDe = url(kGermanPage, "D%C3%A4mpfungsglied");
const std::string kPadEn = url(kEnglishPage, "Attenuator");
// The anchor is the same word in both languages; the two addresses differ only in the page in
// front of it.
const std::string kEqualizerDe = url(kGermanPage, "Equalizer");
const std::string kEqualizerEn = url(kEnglishPage, "Equalizer");
// Shared by several rows, among them roehren, NTCR, cables and cooling, whose help leads to one
// common section. A change to this pair changes what all of them expect.
const std::string kElectronicsDe = url(kGermanPage, "Elektronikmodule");
const std::string kElectronicsEn = url(kEnglishPage, "Electronics_modules");
const std::string kMehrboxDe = url(kGermanPage, "Zusammenschaltung_mehrerer_Lautsprecher");
const std::string kMehrboxEn = url(kEnglishPage, "How_to_connect_many_loudspeakers");
const std::string kCarDe = url(kGermanPage, "Car-HiFi-Verkabelung");
const std::string kCarEn = url(kEnglishPage, "Car-HiFi_power_wiring");
const std::string kUnitcalcDe = url(kGermanPage, "Umrechner");
const std::string kUnitcalcEn = url(kEnglishPage, "Unit_converter");

// One row for each window, filled by position in the order of the fields of FrameWindow. Variables
// of one file are initialised from top to bottom, so the URL strings have to stay above the table
// that takes their c_str(). An empty string leaves the row out of the check for that part, which
// is why some rows give a gate key without a settings section: weiche needs it only to reach the
// print button behind it.
const FrameWindow kFrameWindows[] = {
    FrameWindow{"closed", opener(closed), "SpeedButton3", "SpeedButton1", "SpeedButton6", "SpeedButton8",
                "SpeedButton9", kClosedDe.c_str(), kClosedEn.c_str(), true, "Geschlossen", "closed",
                "close window"},
    FrameWindow{"Reflex", opener(Reflex), "SpeedButton4", "SpeedButton1", "SpeedButton5", "SpeedButton6",
                "SpeedButton7", kReflexDe.c_str(), kReflexEn.c_str(), true, "Bassreflex", "reflex",
                "close window"},
    FrameWindow{"bandkiste", opener(bandkiste), "SpeedButton4", "SpeedButton1", "SpeedButton5", "SpeedButton6",
                "SpeedButton7", kBandDe.c_str(), kBandEn.c_str(), true, "geschl.Bandpass", "cbandpass",
                "close window"},
    FrameWindow{"ventpass", opener(ventpass), "SpeedButton4", "SpeedButton1", "SpeedButton5", "SpeedButton6",
                "SpeedButton7", kVentDe.c_str(), kVentEn.c_str(), true, "vbandpass", "vbandpass",
                "close window"},
    FrameWindow{"TP", opener(TP), "SpeedButton4", "SpeedButton1", "SpeedButton5", "SpeedButton6", "",
                kLowPassDe.c_str(), kLowPassEn.c_str(), true, "Tiefpass", "lowpass", "close window",
                "SaveFilter"},
    FrameWindow{"HP", opener(HP), "SpeedButton4", "SpeedButton1", "SpeedButton5", "SpeedButton6", "",
                kHighPassDe.c_str(), kHighPassEn.c_str(), true, "Hochpass", "highpass", "close window",
                "SaveFilter"},
    FrameWindow{"BP", opener(BP), "SpeedButton4", "SpeedButton1", "SpeedButton5", "SpeedButton6", "",
                kBandPassDe.c_str(), kBandPassEn.c_str(), true, "Bandpass", "bandpass", "close window",
                "SaveFilter"},
    FrameWindow{"weiche", opener(weiche), "SpeedButton4", "SpeedButton1", "SpeedButton7", "SpeedButton6", "",
                kTotalDe.c_str(),
                kTotalEn.c_str(), true, "", "TotXover", "close window", "SaveFilter", "SpeedButton3",
                "Fenster drucken?", true, true},
    FrameWindow{"Chassisform", opener(Chassisform), "Button4", "Button5", "", "", "", kDriverDe.c_str(),
                kDriverEn.c_str(), false, "", "", "close window without accepting values"},
    FrameWindow{"ResultCompare", opener(ResultCompare), "SpeedButton4", "SpeedButton1", "", "", "",
                kCompareDe.c_str(), kCompareEn.c_str(), true, "", "", "close window", "SaveBox", "", "", true},
    FrameWindow{"dezibelarea", opener(dezibelarea), "SpeedButton4", "SpeedButton1", "SpeedButton6",
                "SpeedButton7", "", kInterferenceDe.c_str(), kInterferenceEn.c_str(), false, "", "interferenz",
                "close window", "SaveBox", "SpeedButton3", "Fenster drucken?", false, true},
    FrameWindow{"quader", opener(quader), "SpeedButton4", "SpeedButton1", "SpeedButton5", "SpeedButton6", "",
                kQuaderDe.c_str(), kQuaderEn.c_str(), true, "quad", "quad", "close window", "SaveHousings",
                "SpeedButton3", "Fenster drucken?"},
    // Its open flow has a no-data message of its own (tests/horn).
    FrameWindow{"Expo", opener(Expo), "SpeedButton4", "SpeedButton1", "SpeedButton5", "", "SpeedButton7",
                kExpoDe.c_str(), kExpoEn.c_str(), false, "Expo", "Expo-Horn", "close window", "SaveBox",
                "SpeedButton3", "Fenster drucken?"},
    // It reads the language and the colour on show only.
    FrameWindow{"TML", opener(TML), "SpeedButton3", "SpeedButton1", "SpeedButton4", "SpeedButton5", "",
                kTmlDe.c_str(), kTmlEn.c_str(), false, "TML", "TML", "close window", "SaveBox", "SpeedButton2",
                "Fenster drucken?", false, true},
    FrameWindow{"offen", opener(offen), "SpeedButton4", "SpeedButton1", "SpeedButton5", "SpeedButton6",
                "SpeedButton7", kOpenDe.c_str(), kOpenEn.c_str(), false, "Offen", "open", "close window",
                "SaveBox", "SpeedButton3", "Fenster drucken?"},
    FrameWindow{"trapezbox", opener(trapezbox), "SpeedButton4", "SpeedButton1", "SpeedButton5", "SpeedButton6",
                "", kTrapezDe.c_str(), kTrapezEn.c_str(), true, "trapez", "trapez", "close window",
                "SaveHousings", "SpeedButton3", "Fenster drucken?"},
    FrameWindow{"pyramide", opener(pyramide), "SpeedButton4", "SpeedButton1", "SpeedButton5", "SpeedButton6",
                "", kPyramidDe.c_str(), kPyramidEn.c_str(), true, "pyramide", "pyramide", "close window",
                "SaveHousings", "SpeedButton3", "Fenster drucken?"},
    FrameWindow{"Zylinderform", opener(Zylinderform), "SpeedButton4", "SpeedButton1", "SpeedButton5",
                "SpeedButton6", "", kCylinderDe.c_str(), kCylinderEn.c_str(), true, "cylinder", "cylinder",
                "close window", "SaveHousings", "SpeedButton3", "Fenster drucken?"},
    FrameWindow{"Messenform", opener(Messenform), "SpeedButton4", "SpeedButton1", "", "", "",
                kMeasurementDe.c_str(), kMeasurementEn.c_str(), true, "", "", "close window"},
    FrameWindow{"tspara", opener(tspara), "SpeedButton4", "SpeedButton1", "", "", "", kTsparaDe.c_str(),
                kTsparaEn.c_str(), false, "", "", "close window without saving values", "SaveBox", "SpeedButton3",
                "Fenster drucken?"},
    FrameWindow{"QLmess", opener(QLmess), "SpeedButton3", "SpeedButton1", "", "", "", kQLmessDe.c_str(),
                kQLmessEn.c_str(), false, "", "", "close window", "SaveBox", "SpeedButton2", "Fenster drucken?",
                false, true},
    FrameWindow{"Druck", opener(Druck), "SpeedButton3", "SpeedButton1", "SpeedButton5", "SpeedButton6",
                "SpeedButton7", kDruckDe.c_str(), kDruckEn.c_str(), false, "", "maxSPL", "close window",
                "SaveBox", "SpeedButton2", "Fenster drucken?"},
    FrameWindow{"Tri", opener(Tri), "SpeedButton4", "SpeedButton1", "", "", "", kTrimodeDe.c_str(),
                kTrimodeEn.c_str(), false, "Trimode", "", "close window", "SaveFilter", "SpeedButton3",
                "Fenster drucken?"},
    FrameWindow{"displacement", opener(displacement), "SpeedButton4", "SpeedButton1", "SpeedButton5",
                "SpeedButton6", "SpeedButton7", kDisplacementDe.c_str(), kDisplacementEn.c_str(), false, "",
                "displacement", "close window", "SaveBox", "SpeedButton3", "Fenster drucken?"},
    // No files and no settings section: its state is the text of its controls.
    FrameWindow{"RDurch", opener(RDurch), "SpeedButton3", "SpeedButton1", "", "", "", kPortToolDe.c_str(),
                kPortToolEn.c_str(), true, "", "", "close window", "SaveBox", "SpeedButton2",
                "Fenster drucken?"},
    // Its print button prints at once; it reads the language and the colour on show.
    FrameWindow{"Bruttovolumen", opener(Bruttovolumen), "SpeedButton2", "SpeedButton1", "SpeedButton3",
                "SpeedButton4", "", kVolumeCorrectionDe.c_str(), kVolumeCorrectionEn.c_str(), false, "",
                "volcorrection", "close window", "SaveBox", "", "", false, true},
    // Its reader passes over a file without its section silently (tests/networks).
    FrameWindow{"Imp", opener(Imp), "SpeedButton4", "SpeedButton1", "SpeedButton5", "", "SpeedButton7",
                kImpDe.c_str(), kImpEn.c_str(), true, "", "Imp", "close window", "SaveFilter", "SpeedButton3",
                "Fenster drucken?"},
    FrameWindow{"coils", opener(coils), "SpeedButton3", "SpeedButton1", "", "", "",
                kCoilsDe.c_str(), kCoilsEn.c_str(), false, "", "",
                "close window", "SaveBox", "SpeedButton2", "Fenster drucken?"},
    // The attenuator reads the language and the colour when it is shown.
    FrameWindow{"Dampfform", opener(Dampfform), "SpeedButton3", "SpeedButton1", "SpeedButton4", "SpeedButton5", "",
                kPadDe.c_str(), kPadEn.c_str(), true, "", "padcalc", "close window", "SaveBox", "SpeedButton2",
                "Fenster drucken?", false, true},
    FrameWindow{"EQ", opener(EQ), "SpeedButton4", "SpeedButton1", "SpeedButton5", "SpeedButton6", "SpeedButton7",
                kEqualizerDe.c_str(), kEqualizerEn.c_str(), true, "", "EQ", "close window", "SaveBox",
                "SpeedButton3", "Fenster drucken?"},
    // The valve window reads the language and the colour on show only.
    FrameWindow{"roehren", opener(roehren), "SpeedButton3", "SpeedButton1", "SpeedButton4", "SpeedButton5", "",
                kElectronicsDe.c_str(), kElectronicsEn.c_str(), false, "", "vacuumtube", "close window", "SaveBox",
                "SpeedButton2", "Fenster drucken?", false, true},
    FrameWindow{"NTCR", opener(NTCR), "SpeedButton4", "SpeedButton1", "SpeedButton5", "SpeedButton6", "",
                kElectronicsDe.c_str(), kElectronicsEn.c_str(), false, "", "NTCR", "close window", "SaveBox",
                "SpeedButton3", "Fenster drucken?"},
    // The cable window reads the language and the colour when it is shown.
    FrameWindow{"cables", opener(cables), "SpeedButton3", "SpeedButton1", "", "", "", kElectronicsDe.c_str(),
                kElectronicsEn.c_str(), false, "", "", "close window", "SaveBox", "SpeedButton2", "Fenster drucken?",
                false, true},
    // The standard circuits read the language and the colour when they are shown.
    FrameWindow{"ElectroStandards", opener(ElectroStandards), "SpeedButton4", "SpeedButton1", "", "", "",
                kElectronicsDe.c_str(), kElectronicsEn.c_str(), false, "", "", "close window", "SaveBox",
                "SpeedButton3", "Fenster drucken?", false, true},
    // The connector card reads the language and the colour when it is shown.
    FrameWindow{"Connectors", opener(Connectors), "SpeedButton3", "SpeedButton1", "", "", "",
                kElectronicsDe.c_str(), kElectronicsEn.c_str(), false, "", "", "close window", "SaveBox",
                "SpeedButton2", "Fenster drucken?", false, true},
    // Its captions follow the language on activation.
    FrameWindow{"mehrbox", opener(mehrbox), "SpeedButton3", "SpeedButton1", "", "", "", kMehrboxDe.c_str(),
                kMehrboxEn.c_str(), false, "", "", "close window", "SaveBox", "SpeedButton2", "Fenster drucken?",
                false, true},
    // The car-audio wiring keeps its files apart from the configuration files.
    FrameWindow{"car", opener(car), "SpeedButton13", "SpeedButton11", "", "", "", kCarDe.c_str(), kCarEn.c_str(),
                false, "", "", "close window", "SaveBox", "SpeedButton12", "Fenster drucken?"},
    // The calculator keeps the button face; its captions follow the language at the next showing.
    FrameWindow{"unitcalc", opener(unitcalc), "SpeedButton4", "SpeedButton1", "SpeedButton2", "", "",
                kUnitcalcDe.c_str(), kUnitcalcEn.c_str(), false, "", "calcRMS",
                "close window", "SaveBox", "SpeedButton3", "Fenster drucken?", true, true},
    // The capacitor window saves nothing; it reads the language and the colour on show.
    FrameWindow{"Capacitor", opener(Capacitor), "SpeedButton3", "SpeedButton1", "", "", "", kElectronicsDe.c_str(),
                kElectronicsEn.c_str(), false, "", "", "close window", "SaveBox", "SpeedButton2", "Fenster drucken?",
                false, true},
    // The RC filter designer sets its captions on show; its paint reads the language and the colour.
    FrameWindow{"RCForm", opener(RCForm), "SpeedButton4", "SpeedButton1", "SpeedButton5", "SpeedButton6", "",
                kElectronicsDe.c_str(), kElectronicsEn.c_str(), false, "", "RCfilter", "close window", "SaveBox",
                "SpeedButton3", "Fenster drucken?", false, true},
    // The op-amp window sets its captions on show and saves nothing.
    FrameWindow{"OPV", opener(OPV), "SpeedButton3", "SpeedButton1", "", "", "", kElectronicsDe.c_str(),
                kElectronicsEn.c_str(), false, "", "", "close window", "SaveBox", "SpeedButton2", "Fenster drucken?",
                false, true},
    // The PCB window saves nothing; it reads the language and the colour on show.
    FrameWindow{"PCBform", opener(PCBform), "SpeedButton3", "SpeedButton1", "", "", "", kElectronicsDe.c_str(),
                kElectronicsEn.c_str(), false, "", "", "close window", "SaveBox", "SpeedButton2", "Fenster drucken?",
                false, true},
    // The resistor window saves nothing; it reads the language and the colour on show.
    FrameWindow{"Resistorform", opener(Resistorform), "SpeedButton3", "SpeedButton1", "", "", "",
                kElectronicsDe.c_str(), kElectronicsEn.c_str(), false, "", "", "close window", "SaveBox",
                "SpeedButton2", "Fenster drucken?", false, true},
    // The cooling window saves nothing; it reads the language and the colour on show.
    FrameWindow{"cooling", opener(::cooling), "SpeedButton3", "SpeedButton1", "", "", "", kElectronicsDe.c_str(),
                kElectronicsEn.c_str(), false, "", "", "close window", "SaveBox", "SpeedButton2", "Fenster drucken?",
                false, true}};

/// The rows of the windows that have a part.
std::vector<FrameWindow> rowsWith(bool (*has)(const FrameWindow&)) {
    // The rows are copied in table order. The condition is a plain function pointer, so the
    // lambdas passed in must not capture anything.
    std::vector<FrameWindow> rows;
    for (const FrameWindow& row : kFrameWindows)
        if (has(row)) rows.push_back(row);
    return rows;
}

// The name appears behind the test's own, as in
// FrameWindows/Contract.FixedTextsFollowTheLanguage/closed, so a single window can be picked with
// a test filter. Without it the rows would only be numbered and would shift whenever one is
// inserted.
std::string rowName(const ::testing::TestParamInfo<FrameWindow>& info) { return info.param.name; }

// Takes the table unfiltered, so a new row gets the help and language checks without further work.
INSTANTIATE_TEST_SUITE_P(FrameWindows, Contract, ::testing::ValuesIn(kFrameWindows), rowName);
// The condition looks at the first character of the name, which is the terminating zero for "". A
// row must therefore use "" for a missing button and never a null pointer. The filters for save,
// open, settings and print work the same way.
INSTANTIATE_TEST_SUITE_P(FrameWindows, DriverLinkContract,
                         ::testing::ValuesIn(rowsWith([](const FrameWindow& r) { return *r.driverLinkButton != 0; })),
                         rowName);
INSTANTIATE_TEST_SUITE_P(FrameWindows, SaveContract,
                         ::testing::ValuesIn(rowsWith([](const FrameWindow& r) { return *r.saveButton != 0; })), rowName);
INSTANTIATE_TEST_SUITE_P(FrameWindows, OpenContract,
                         ::testing::ValuesIn(rowsWith([](const FrameWindow& r) { return *r.openButton != 0; })), rowName);
// Rows such as coils and RDurch have no settings section and drop out here, even though they carry
// the default gate key.
INSTANTIATE_TEST_SUITE_P(FrameWindows, SettingsContract,
                         ::testing::ValuesIn(rowsWith([](const FrameWindow& r) { return *r.settingsSection != 0; })),
                         rowName);
INSTANTIATE_TEST_SUITE_P(FrameWindows, PrintContract,
                         ::testing::ValuesIn(rowsWith([](const FrameWindow& r) { return *r.printButton != 0; })), rowName);
// Leaves out the rows with ownColours set, which are weiche, ResultCompare and unitcalc. Their
// windows do not take their colour from [Options] color.
INSTANTIATE_TEST_SUITE_P(FrameWindows, ColourContract,
                         ::testing::ValuesIn(rowsWith([](const FrameWindow& r) { return !r.ownColours; })), rowName);

// The windows the program creates that have no row, and why.
const std::map<std::string, std::string> kNotOnTheFrame = {
    {"Form1", "the main window: its menus, panels and help are the shell's (tests/shell)"},
    {"gueten", "a picture window without buttons: only its caption follows the language (tests/boxes)"},
    {"swerte", "a picture window without buttons, as gueten"},
    {"options", "the options window edits the settings file itself; no help, files or print (tests/shell)"},
    {"about", "the about window: the name, the version and an OK button"},
    {"assistent", "the assistant: a text for each design step with back and forward buttons; no help, files or print"},
};

// Starts the whole program through the shell's fixture instead of creating single windows, because
// the list of windows can only be checked against what the program really creates.
class FrameTable : public shelltest::ShellTest {};

// Compares the list in kProgramWindows with the running program in both directions. The next test
// relies on that list instead of starting the program, so the two together tie the table to the
// real windows.
TEST_F(FrameTable, TheListOfWindowsIsTheSetTheProgramCreates) {
    start();
    // Keeps the names in the order of creation; the search in the second loop therefore goes
    // through std::find, while the listed names are looked up in a set.
    std::vector<std::string> created;
    for (const auto& form : application().forms()) created.push_back(form->name());
    const std::set<std::string> listed(testwindows::kProgramWindows.begin(), testwindows::kProgramWindows.end());
    for (const std::string& name : created)
        EXPECT_TRUE(listed.count(name)) << "the program creates " << name << ", missing in tests/support/program_windows.h";
    for (const std::string& name : listed)
        EXPECT_NE(std::find(created.begin(), created.end(), name), created.end())
            << name << " is listed in tests/support/program_windows.h, but the program creates no such window";
}

// Needs no window and no harness, since it only compares names: the rows, the reasons and the list
// of program windows. A window must appear in exactly one of the first two, and neither may name a
// window that is not in the list.
TEST(FrameTableRows, EveryWindowOfTheProgramHasARowOrAReasonWhyNot) {
    std::set<std::string> rows;
    for (const FrameWindow& row : kFrameWindows) rows.insert(row.name);
    const std::set<std::string> windows(testwindows::kProgramWindows.begin(), testwindows::kProgramWindows.end());
    // This loop is what fails when a window is added to the program and to its list but to neither
    // table here.
    for (const std::string& name : windows)
        if (!rows.count(name) && !kNotOnTheFrame.count(name))
            ADD_FAILURE() << "the program creates " << name << ", which has no row in kFrameWindows";
    // Catches the opposite case, a row left behind after its window was renamed or removed.
    for (const std::string& name : rows)
        EXPECT_TRUE(windows.count(name)) << "the row " << name << " names no window the program creates";
    // The reasons are held to the same rule as the rows: an entry for a window that is gone fails,
    // and so does one for a window that has been given a row in the meantime.
    for (const auto& [name, reason] : kNotOnTheFrame) {
        EXPECT_TRUE(windows.count(name)) << name << " is no window the program creates";
        EXPECT_FALSE(rows.count(name)) << name << " has a row and a reason not to";
    }
}

}  // namespace


namespace {

// ---- the file dialogs ------------------------------------------------------------------

/// One file dialog of a window as its button opens it, in German and English.
struct DialogRow {
    const char* window;   ///< a row of kFrameWindows
    // Names the button directly, independently of the save and open buttons in FrameWindow. This
    // allows rows for buttons that the frame table leaves empty or does not know, such as
    // SpeedButton1, SpeedButton9 and SpeedButton10 of car.
    const char* button;
    const char* titleDe;
    const char* titleEn;
    // Pairs of a visible text and its file pattern, separated by |. The position of a pair,
    // counted from 1, is the filter index a dialog gives back.
    const char* filterDe;
    const char* filterEn;   ///< nullptr: the German one
    // Empty in the rows of save dialogs that offer kThreeDe: there the extension has to follow the
    // chosen filter, and one fixed default would be wrong for the others.
    const char* defaultExt;
    // The name the dialog proposes when it opens, compared as it stands, with or without an
    // extension.
    const char* fileName;
};

// Gives the window and its button for a failing row, as in closed.SpeedButton6, since the window
// alone can stand in several rows.
void PrintTo(const DialogRow& row, std::ostream* out) { *out << row.window << "." << row.button; }

// Texts shared by many rows. They are compared in full, so a change here is expected of all the
// windows that use them; a window with a different wording has its text written out in its own
// row.
const char* const kSaveTitleDe = "Korvalde-Datei speichern";
const char* const kSaveTitleEn = "save Korvalde Configuration file";
const char* const kOpenTitleDe = "Korvalde-Konfigurationsdatei öffnen";
const char* const kOpenTitleEn = "open Korvalde Configuration file";
const char* const kSaveOrExportDe = "Datei speichern oder exportieren";
const char* const kSaveOrExportEn = "save or export to file";
// Three filters: 1 is the configuration, 2 the text and 3 the export. Text and export have the
// same pattern *.txt, so a window can tell them apart only by the index and not by the file name.
const char* const kThreeDe = "Config (*.kvlcfg)|*.kvlcfg|Text (*.txt)|*.txt|Export (*.txt)|*.txt";
const char* const kThreeEn = "config (*.kvlcfg)|*.kvlcfg|text (*.txt)|*.txt|export (*.txt)|*.txt";
// The first filter gathers all the patterns, and the two behind it narrow the choice to
// configuration or text files. The literals join into one string without anything between them.
const char* const kFiles =
    "Korvalde files (kvlcfg, txt)|*.kvlcfg;*.KVLCFG;*.txt;*.TXT|Korvalde config (*.kvlcfg)|*.kvlcfg;*.KVLCFG|"
    "Korvalde text (*.txt)|*.txt;*.TXT";
const char* const kConfig = "Korvalde config (*.kvlcfg)|*.kvlcfg";
const char* const kBothCases = "Korvalde config (*.kvlcdg)|*.kvlcfg; *.KVLCFG";

// One row for each dialog button, grouped by window, with the window's name as in kFrameWindows.
// The guard tests look only at kFrameWindows, so a new window's dialogs are checked only once
// their rows are added here by hand.
const DialogRow kDialogRows[] = {
    {"closed", "SpeedButton6", kSaveTitleDe, kSaveTitleEn, kThreeDe, kThreeEn, "", "containedBox"},
    {"closed", "SpeedButton8", kOpenTitleDe, kOpenTitleEn, kFiles, nullptr, "", ""},
    {"Reflex", "SpeedButton5", kSaveTitleDe, kSaveTitleEn, kThreeDe, kThreeEn, "", "Reflex"},
    {"Reflex", "SpeedButton6", kOpenTitleDe, kOpenTitleEn, kFiles, nullptr, "", ""},
    {"bandkiste", "SpeedButton5", kSaveTitleDe, kSaveTitleEn, kThreeDe, kThreeEn, "", "cBandpass"},
    {"bandkiste", "SpeedButton6", kOpenTitleDe, kOpenTitleEn, kFiles, nullptr, "", ""},
    {"ventpass", "SpeedButton5", kSaveTitleDe, kSaveTitleEn, kThreeDe, kThreeEn, "", "VentedBandpass"},
    {"ventpass", "SpeedButton6", kOpenTitleDe, kOpenTitleEn, kFiles, nullptr, "kvlcfg", ""},
    {"offen", "SpeedButton5", kSaveTitleDe, kSaveTitleEn, kThreeDe, kThreeEn, "", "OpenBox"},
    {"offen", "SpeedButton6", kOpenTitleDe, kOpenTitleEn, kFiles, nullptr, "", ""},
    {"Expo", "SpeedButton5", "Speichern / exportieren von Horndaten in Datei", "Save / export horn data to file",
     kThreeDe, kThreeEn, "", "Horn"},
    {"TP", "SpeedButton5", kSaveTitleDe, kSaveTitleEn, kThreeDe, kThreeEn, "", "LP"},
    {"TP", "SpeedButton6", kOpenTitleDe, kOpenTitleEn, kBothCases, nullptr, "kvlcfg", ""},
    {"HP", "SpeedButton5", kSaveTitleDe, kSaveTitleEn, kThreeDe, kThreeEn, "", "HP"},
    {"HP", "SpeedButton6", kOpenTitleDe, kOpenTitleEn, kBothCases, nullptr, "kvlcfg", ""},
    {"BP", "SpeedButton5", kSaveTitleDe, kSaveTitleEn, kThreeDe, kThreeEn, "", "BP"},
    {"BP", "SpeedButton6", kOpenTitleDe, kOpenTitleEn, kBothCases, nullptr, "kvlcfg", ""},
    {"weiche", "SpeedButton7", kSaveTitleDe, kSaveTitleEn, kThreeDe, kThreeEn, "", "TotalCrossover"},
    {"weiche", "SpeedButton6", "Korvalde-Konfigurationsdatei öffnen oder Text-Datei importieren",
     "open Korvalde configuration file or text import", kFiles, nullptr, "", ""},
    {"dezibelarea", "SpeedButton6", kSaveTitleDe, kSaveTitleEn, kBothCases, nullptr, "kvlcfg", "interf.kvlcfg"},
    {"dezibelarea", "SpeedButton7", kOpenTitleDe, kOpenTitleEn, kBothCases, nullptr, "kvlcfg", "interf.kvlcfg"},
    {"Druck", "SpeedButton5", kSaveTitleDe, "save Korvalde configuration file", kBothCases, nullptr, "kvlcfg", "SPL"},
    {"Druck", "SpeedButton6", kOpenTitleDe, kOpenTitleEn, kBothCases, nullptr, "kvlcfg", "SPL.kvlcfg"},
    // The cuboid names the program as its window always has.
    {"quader", "SpeedButton5", kSaveTitleDe, kSaveTitleEn, "Korvald config (*.kvlcfg)|*.kvlcfg", nullptr, "kvlcfg", "box"},
    {"quader", "SpeedButton6", kOpenTitleDe, kOpenTitleEn, "Korvald config (*.kvlcfg)|*.kvlcfg", nullptr, "kvlcfg", "box.kvlcfg"},
    {"trapezbox", "SpeedButton5", kSaveTitleDe, kSaveTitleEn, kConfig, nullptr, "kvlcfg", "carsubwoofer"},
    {"trapezbox", "SpeedButton6", kOpenTitleDe, kOpenTitleEn, kConfig, nullptr, "kvlcfg", "kvlcfg"},
    {"pyramide", "SpeedButton5", kSaveTitleDe, kSaveTitleEn, kConfig, nullptr, "kvlcfg", "pyramide"},
    {"pyramide", "SpeedButton6", kOpenTitleDe, kOpenTitleEn, kConfig, nullptr, "kvlcfg", "pyramide.kvlcfg"},
    {"Zylinderform", "SpeedButton5", kSaveTitleDe, kSaveTitleEn, kConfig, nullptr, "kvlcfg", "woofer"},
    {"Zylinderform", "SpeedButton6", kOpenTitleDe, kOpenTitleEn, kConfig, nullptr, "kvlcfg", "woofer"},
    {"TML", "SpeedButton4", kSaveTitleDe, kSaveTitleEn, kConfig, nullptr, "kvlcfg", "TML"},
    {"TML", "SpeedButton5", "Konfiguration laden", "load configuration", "Korvalde config (*.kvlcfg)|*.kvlcfg;*.KVLCFG",
     nullptr, "kvlcfg", ""},
    {"Bruttovolumen", "SpeedButton3", kSaveTitleDe, kSaveTitleEn, kBothCases, nullptr, "kvlcfg", "volume"},
    {"Bruttovolumen", "SpeedButton4", kOpenTitleDe, kOpenTitleEn, kBothCases, nullptr, "kvlcfg", "volume.kvlcfg"},
    {"displacement", "SpeedButton5", kSaveTitleDe, kSaveTitleEn, kBothCases, nullptr, "kvlcfg", "Displacement"},
    {"displacement", "SpeedButton6", kOpenTitleDe, kOpenTitleEn, kBothCases, nullptr, "kvlcfg", "volume.kvlcfg"},
    {"Dampfform", "SpeedButton4", kSaveTitleDe, "save Korvalde configuration file", kBothCases, nullptr, "kvlcfg", "pad"},
    {"Dampfform", "SpeedButton5", kOpenTitleDe, kOpenTitleEn, kBothCases, nullptr, "kvlcfg", "pad"},
    // A save dialog that also offers text and export files takes the chosen filter's extension.
    {"Imp", "SpeedButton5", kSaveOrExportDe, kSaveOrExportEn, kThreeDe, kThreeEn, "", "imp"},
    {"Imp", "SpeedButton6", kOpenTitleDe, kOpenTitleEn, "Korvalde config|*.kvlcfg", nullptr, "kvlcfg", "*.kvlcfg"},
    {"EQ", "SpeedButton5", kSaveTitleDe, kSaveTitleEn, kThreeDe, kThreeEn, "", "EQ"},
    {"EQ", "SpeedButton6", kOpenTitleDe, kOpenTitleEn, "Korvalde config|*.kvlcfg", nullptr, "kvlcfg", ""},
    {"roehren", "SpeedButton4", kSaveTitleDe, kSaveTitleEn, kConfig, nullptr, "kvlcfg", "vacuumtube"},
    {"roehren", "SpeedButton5", kOpenTitleDe, kOpenTitleEn, kConfig, nullptr, "kvlcfg", ""},
    {"NTCR", "SpeedButton5", kSaveOrExportDe, kSaveOrExportEn, kThreeDe, kThreeEn, "", "NTC"},
    {"NTCR", "SpeedButton6", kOpenTitleDe, "open Korvalde configuration file", "config (*.kvlcfg)|*.kvlcfg", nullptr,
     "kvlcfg", "*.kvlcfg"},
    {"RCForm", "SpeedButton5", kSaveOrExportDe, kSaveOrExportEn, kThreeDe, kThreeEn, "", "RCFilter"},
    {"RCForm", "SpeedButton6", kOpenTitleDe, "open Korvalde configuration file", "config (*.kvlcfg)|*.kvlcfg", nullptr,
     "kvlcfg", "RC-Filter"},
    {"tspara", "SpeedButton5", kSaveTitleDe, "save Korvalde file", "*.kvl|*.kvl", nullptr, "kvl", "chassis.kvl"},
    {"car", "SpeedButton1", "Öffne Verstärkerdatei für 1. Amp", "load amplifier definition file for 1st amp",
     "amp, ampcfg (*.amp, *.ampcfg)|*.amp;*.ampcfg|amp (*.amp)|*.amp|ampcfg (*.ampcfg)|*.ampcfg", nullptr, "",
     "*.amp;*.ampcfg"},
    {"car", "SpeedButton9", "Öffne Konfigurationsdatei für Verstärker", "load amplifier configuration file",
     "*.ampcfg|*.ampcfg", nullptr, "ampcfg", "*.ampcfg"},
    {"car", "SpeedButton10", "Gesamte Konfiguration speichern", "save amplifier configuration file",
     "*.ampcfg|*.ampcfg", nullptr, "ampcfg", "ampconfiguration"},
    {"unitcalc", "SpeedButton2", "RMS-Konfiguration in Korvalde-Datei speichern", "save RMS config into Korvalde file",
     "Korvalde-Konfiguration (*.kvlcfg)|*.kvlcfg", nullptr, "kvlcfg", "RMS"},
    {"unitcalc", "SpeedButton5", "lade RMS-Konfiguration aus Datei", "load RMS configuration from file",
     "Korvalde-Konfiguration (*.kvlcfg)|*.kvlcfg", nullptr, "kvlcfg", ""},
};

// Has DialogRow as its parameter and so cannot derive from Contract, whose parameter is a
// FrameWindow. It therefore has no open or relanguage of its own and does these steps in the test.
class DialogContract : public FrameHarness, public ::testing::WithParamInterface<DialogRow> {};

// Opens the row's dialog once in German and once in English, cancels it each time and compares the
// request the window made. No file is written or read, so only the look of the dialog is tested
// here.
TEST_P(DialogContract, EachWindowsDialogHasItsOwnTitleFilterExtensionAndName) {
    const DialogRow& row = GetParam();
    // The dialog row holds just a name, and the function that creates the window stands in the
    // frame table. The names are compared as std::string, because two const char pointers would be
    // compared by address.
    const FrameWindow* window = nullptr;
    for (const FrameWindow& w : kFrameWindows)
        if (std::string(w.name) == row.window) window = &w;
    ASSERT_NE(window, nullptr) << row.window;
    Form& w = window->open(*this);
    w.show();
    services_.runPendingPaints();
    for (const bool english : {false, true}) {
        SCOPED_TRACE(english ? "English" : "German");
        settings(english ? "[Info]\r\nSprache=english\r\n" : "");
        // The window is closed and shown for either language, whatever its row says about
        // captionsOnShow. This serves both the windows that read the language on show and those
        // that read it while painting.
        w.close();
        w.show();
        services_.runPendingPaints();
        Control* button = w.findControl(row.button);
        ASSERT_NE(button, nullptr) << row.button;
        // The list of dialogs grows through both passes, so the count is taken before the click:
        // the German pass goes from 0 to 1 and the English one from 1 to 2 when nothing else
        // opened a dialog.
        const std::size_t before = services_.fileDialogs().size();
        services_.queueFileCancel();
        button->userClick();
        // Stops the test when the click opened no dialog, as back() would then be missing or still
        // be the request of the German pass.
        ASSERT_EQ(services_.fileDialogs().size(), before + 1) << "the button opens one dialog";
        const FileDialogRequest& d = services_.fileDialogs().back();
        EXPECT_EQ(d.title, english ? row.titleEn : row.titleDe);
        // A null filterEn means that the window shows the German filter in both languages, so the
        // expected value falls back to it.
        EXPECT_EQ(d.filter, english && row.filterEn ? row.filterEn : row.filterDe);
        EXPECT_EQ(d.defaultExt, row.defaultExt);
        EXPECT_EQ(d.fileName, row.fileName);
        messages();
    }
}

class TextExportNames : public FrameHarness {};

// Saves with the text filter in four windows, one after another in the same harness. A text export
// must end in .txt alone and must not first get the extension of the configuration file.
TEST_F(TextExportNames, AToolsTextExportTakesTheExtensionOfTheChosenFilterAlone) {
    // These tools' save dialogs offer configuration, text and export files.
    for (const char* name : {"Imp", "EQ", "NTCR", "RCForm"}) {
        SCOPED_TRACE(name);
        const FrameWindow* window = nullptr;
        for (const FrameWindow& w : kFrameWindows)
            if (std::string(w.name) == name) window = &w;
        ASSERT_NE(window, nullptr);
        // From the second tool on, the peers already exist from the first call, and the checks in
        // peers() keep them from being created again.
        Form& w = window->open(*this);
        w.show();
        services_.runPendingPaints();
        const std::string file = path(std::string(name) + "-export");
        // Index 2 is the text filter in kThreeDe. For Imp the chosen name is "Imp-export", so the
        // window has to write "Imp-export.txt" and not "Imp-export.kvlcfg.txt". The tool's name in
        // the path keeps the files of the four apart.
        services_.queueFile(file, 2);
        // SpeedButton5 is the save button in the rows of all four tools. A tool with another
        // button cannot simply be added to the list above.
        w.findControl("SpeedButton5")->userClick();
        messages();
        EXPECT_TRUE(std::filesystem::exists(file + ".txt"));
        EXPECT_FALSE(std::filesystem::exists(file + ".kvlcfg.txt"));
    }
}

// Joined with an underscore, because the dot used by PrintTo is not allowed in a test name. The
// button is part of it since a window has several rows; closed gives closed_SpeedButton6 and
// closed_SpeedButton8. The same button may not appear twice for a window, as test names have to be
// unique.
std::string dialogRowName(const ::testing::TestParamInfo<DialogRow>& info) {
    return std::string(info.param.window) + "_" + info.param.button;
}

INSTANTIATE_TEST_SUITE_P(FrameWindows, DialogContract, ::testing::ValuesIn(kDialogRows), dialogRowName);

}  // namespace
