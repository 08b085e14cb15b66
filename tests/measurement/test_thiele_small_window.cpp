// The Thiele-Small window through the fake services: the calculation on
// every change, the fills from an impedance slot, accept with its question,
// and the driver file with its questions, golden files and round trip.

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <filesystem>
#include <regex>

#include "core/frequency_grid.h"
#include "core/number_text.h"
#include "core/shared_records.h"
#include "drivers/driver_window.h"
#include "drivers/driver_file.h"
#include "golden.h"
#include "measurement/thiele_small_window.h"
#include "measurement/measurement_window.h"
#include "platform/ini_file.h"
#include "window_harness.h"

namespace {

using namespace platform;

// Drives the parameter window as a user would and compares captions, colours, hints, records and
// files with results that can be worked out by hand. open() prepares the settings and shows the
// window; the worked driver then gives a complete set of inputs with accept enabled, so a test can
// spoil one value and watch the buttons. Impedance curves reach the window through the global
// MeasurementSlots, and results leave through CurrentDriver, the settings file or a driver file.
// Answers and file names are queued before the click that uses them, and messages() returns and
// clears what was shown.
const std::string kTsData = KORVALDE_TEST_DATA "/measurement/";

/// Slot k holds Z = Re + Res / (1 + j Qms (f/fs - fs/f)) from `from` to `to` Hz.
void freeAirSlot(int k, double re, double zmax, double fs, double qms, double from = 1, double to = 100000) {
    // The reference points into the global array, so this changes the slot the window reads later.
    // Slots count from 1 here: list items 0 and 1 take slots 1 and 2 as the free-air curve, items
    // 3, 4 and 5 take slots 1, 2 and 3 as the second measurement.
    TMeasurementSlot& slot = MeasurementSlots[std::size_t(k)];
    slot = TMeasurementSlot{};
    slot.FirstIndex = FrequencyToIndex(from);
    slot.LastIndex = FrequencyToIndex(to);
    for (int i = slot.FirstIndex; i <= slot.LastIndex; ++i) {
        const double f = IndexToFrequency(i);
        // At f = fs the bracket is zero and the magnitude peaks at zmax; far from it the fraction
        // vanishes and re remains. With 6, 60, 30 and 5 the value at 1 Hz is |6 + 54 / (1 -
        // 150j)|, about 6.01 ohm.
        slot.Values[std::size_t(i)] = std::abs(re + (zmax - re) / std::complex<double>(1, qms * (f / fs - fs / f)));
    }
    slot.Used = True32;
}

class TsparaWindow : public wintest::WindowHarness {
public:
    // The settings text has to be in place before the windows are created, and Messenform has to
    // exist because tests open it by the import button and fill slots through it. The reference
    // ends with the form, so application().clear() invalidates it.
    Ttspara& open(const std::string& settingsText = "") {
        settings(settingsText);
        create(Messenform);
        Ttspara& w = create(tspara);
        w.show();
        services_.runPendingPaints();
        return w;
    }
    /// The worked driver typed in (added-mass method).
    void typeWorkedDriver(Ttspara& w) {
        // Re, fs, the impedance peak, the two frequencies beside it, the impedance at 1 kHz, the
        // diameter in cm, the added mass in g and the resonance with that mass. The edits are
        // written one by one, so the window passes through incomplete states until the last
        // required one is filled.
        const std::pair<Edit*, const char*> inputs[] = {
            {w.Edit1, "6"},   {w.Edit2, "30"},  {w.Edit3, "60"},  {w.Edit4, "22"}, {w.Edit5, "41"},
            {w.Edit7, "9"},   {w.Edit8, "20"},  {w.Edit10, "20"}, {w.Edit9, "24"}, {w.Edit16, "Acme"},
            {w.Edit17, "W8"}, {w.Edit22, ""},   {w.Edit23, ""},
        };
        for (const auto& [edit, text] : inputs) edit->userSetText(text);
    }
};

// Without input the labels show bare names instead of numbers. Re is the first missing value, so
// its edit is red and the accept hint names it.
TEST_F(TsparaWindow, StartsWithItsInitialTextsAndNothingToAccept) {
    Ttspara& w = open();
    EXPECT_EQ(w.caption(), "Ermittlung der Thiele-Small-Parameter");
    EXPECT_EQ(w.Edit6->text(), "1");
    EXPECT_EQ(w.Edit15->text(), "0,5");
    EXPECT_EQ(w.Edit18->text(), "-");
    EXPECT_EQ(w.Edit20->text(), "Xmax (mm)");
    EXPECT_EQ(w.Edit22->text(), "http://");
    EXPECT_EQ(w.ComboBox1->text(), "Import Impedanzmessung");
    EXPECT_FALSE(w.SpeedButton2->enabled());
    EXPECT_FALSE(w.SpeedButton5->enabled());
    EXPECT_FALSE(w.Label37->enabled());
    EXPECT_FALSE(w.Edit11->enabled());
    EXPECT_EQ(w.Label29->caption(), "Re");
    EXPECT_EQ(w.Label27->caption(), "Z");
    EXPECT_EQ(w.Label38->caption(), "fs`");
    EXPECT_EQ(w.Label33->caption(), "Rms ");
    EXPECT_EQ(w.Label28->caption(), "Le");
    EXPECT_EQ(w.Edit1->color(), colors::Red);
    EXPECT_EQ(w.Edit22->color(), colors::Window) << "\"http://\" alone is an empty link";
    EXPECT_EQ(w.SpeedButton2->hint(), "Werte übernehmen - zuerst: Gleichstromwiderstand Re eingeben");
    EXPECT_EQ(w.Button1->visible(), false) << "Esc closes, no button shows it";
}

TEST_F(TsparaWindow, TheBareLinksNeitherBlockAcceptNorReachAnyFile) {
    Ttspara& w = open();
    typeWorkedDriver(w);
    w.Edit22->userSetText("http://");
    w.Edit23->userSetText("http://");
    EXPECT_TRUE(w.SpeedButton2->enabled());
    EXPECT_EQ(w.SpeedButton2->hint(), "Werte übernehmen");
    services_.queueAnswer(MsgResult::Yes);
    w.SpeedButton2->userClick();
    messages();
    EXPECT_EQ(CurrentDriver.manulink, "");
    const IniFile ini(AppSettings.SettingsFile);
    // The fallback "x" would come back if the key were missing, so these two checks also prove
    // that the keys are written.
    EXPECT_EQ(ini.readString("Chassis", "manulink", "x"), "");
    EXPECT_EQ(ini.readString("Chassis", "datalink", "x"), "");
    // The first missing value names itself in the hint of a greyed accept.
    w.Edit17->userSetText("");
    EXPECT_FALSE(w.SpeedButton2->enabled());
    EXPECT_EQ(w.SpeedButton2->hint(), "Werte übernehmen - zuerst: Bezeichnung");
    EXPECT_EQ(w.SpeedButton5->hint(), "Daten in Datei speichern - zuerst: Bezeichnung");
}

// From the typed values: Qms = 30 / (41 - 22) * sqrt(60 / 6) = 4.993, Qes = 4.993 / (60 / 6 - 1) =
// 0.555 and Qts = 4.993 * 0.555 / (4.993 + 0.555) = 0.499. The frequencies belong to the geometric
// mean sqrt(6 * 60) = 18.97 ohm.
TEST_F(TsparaWindow, TheWorkedDriverShowsEveryResultInBothLanguages) {
    Ttspara& w = open();
    typeWorkedDriver(w);
    EXPECT_TRUE(w.SpeedButton2->enabled());
    EXPECT_TRUE(w.SpeedButton5->enabled());
    EXPECT_EQ(w.Label23->caption(), "Gesamtgüte Qts=0,499");
    EXPECT_EQ(w.Label20->caption(), "elektr. Kapazität Cmes=490,5 µF");
    EXPECT_EQ(w.Label4->caption(), "f1 (Hz) @ 18,97 Ohm");
    EXPECT_EQ(w.Label15->caption(), "Membranfläche Sd=314,2 cm²");
    // The mass follows from the shifted resonance: 20 / ((30 / 24)^2 - 1) = 35.6 g. With fs it
    // fixes the compliance, and with the area the volume.
    EXPECT_EQ(w.Label25->caption(), "Vas = 110,3 l");
    // sqrt(9^2 - 6^2) = 6.708 ohm of reactance at 1 kHz, divided by 2 pi 1000, is 1067.6 µH.
    EXPECT_EQ(w.Label28->caption(), "Chassisinduktivität Le =1068 µH");
    // A cross-check of the typed fs: sqrt(22 * 41) = 30.03 Hz, 0.1% away from 30.
    EXPECT_EQ(w.Label38->caption(), "Rechenwert fs(f1,f2)= 30,0 Hz: 0,1%");
    EXPECT_EQ(w.Label33->caption(), "mech. Verluste Rms=1,34 kg/s");

    // The language changes while the window is open. The repaint and the following edit bring the
    // captions up to date, with English words and decimal points.
    settings("[Info]\r\nSprache=english\r\n");
    w.repaint();
    w.Edit19->userSetText("100,0");
    EXPECT_EQ(w.Label23->caption(), "total Quality Qts=0.499");
    EXPECT_EQ(w.Label21->caption(), "magnet constant Bxl=8.44 T·m");
    EXPECT_EQ(w.Label13->caption(), "SPL = 89.2 dB/1W1m");
    EXPECT_EQ(w.Label36->caption(), "efficiency 0.5 %");
    EXPECT_EQ(w.Label24->caption(), "electr. Quality Qes=0.555");
    EXPECT_EQ(w.Label27->caption(), "impedance Z approx. 8 Ohm");
    EXPECT_EQ(w.Label15->caption(), "membrane surface Sd=314.2 cm²");
    EXPECT_EQ(w.CheckBox1->caption(), "extra parameter");
    EXPECT_EQ(w.Label31->caption(), "manufacturer");
    EXPECT_EQ(w.Label22->caption(), "eff. bandwidth product EBP=54.1 Hz");
    EXPECT_EQ(w.RadioButton2->caption(), "closed &volume method");
}

// Switching the method changes which inputs are required: the box volume is still empty, so accept
// is disabled although the driver was complete before.
TEST_F(TsparaWindow, TheClosedVolumeMethodEnablesItsControls) {
    Ttspara& w = open();
    typeWorkedDriver(w);
    w.RadioButton2->userClick();
    EXPECT_TRUE(w.Edit11->enabled());
    EXPECT_FALSE(w.Edit10->enabled());
    EXPECT_FALSE(w.Label37->enabled()) << "the Q label stays disabled";
    EXPECT_EQ(w.Label37->caption(), "Q = ? ");
    EXPECT_FALSE(w.SpeedButton2->enabled());
    for (const auto& [edit, text] : {std::pair<Edit*, const char*>{w.Edit11, "50"}, {w.Edit9, "45"},
                                     {w.Edit12, "50"}, {w.Edit13, "34"}, {w.Edit14, "60"}})
        edit->userSetText(text);
    // The free-air formulas with the box values: 45 / (60 - 34) * sqrt(50 / 6) = 4.996, and
    // divided by 50 / 6 - 1 this gives 0.681.
    EXPECT_EQ(w.Label37->caption(), "Qm = 4,996, Qe = 0,681");
    EXPECT_EQ(w.Label14->caption(), "f1 im Gehäuse bei 17,32 Ohm");
    // 50 * (45 / 30 * 0.6813 / 0.5548 - 1) = 42.1 l, so the free-air fs and Qes still count in
    // this method.
    EXPECT_EQ(w.Label25->caption(), "Vas = 42,1 l");
    EXPECT_TRUE(w.SpeedButton2->enabled());
}

// setText must run the same check and calculation as typing, because other windows hand values
// over this way. 1500 is outside the range accepted for Edit15, 0,7 inside it.
TEST_F(TsparaWindow, ATextWrittenByCodeRecomputesLikeTyping) {
    Ttspara& w = open();
    typeWorkedDriver(w);
    w.Edit15->setText("1500");   // as the displacement tool's hand-over writes it
    EXPECT_EQ(w.Edit15->color(), colors::Red);
    EXPECT_FALSE(w.SpeedButton2->enabled());
    w.Edit15->setText("0,7");
    EXPECT_TRUE(w.SpeedButton2->enabled());
}

// The cut text sits in Manufacturer while the edit keeps all 31 characters. On accept the driver
// record gets the cut text, the settings file the full one.
TEST_F(TsparaWindow, NamesAreCutToThirtyInTheWorkingCopyOnly) {
    Ttspara& w = open();
    typeWorkedDriver(w);
    const std::string longName(31, 'M');
    w.Edit16->userSetText(longName);
    EXPECT_EQ(w.Edit16->text(), longName);
    EXPECT_EQ(w.Manufacturer, longName.substr(0, 30));
    w.CheckBox1->userClick();
    EXPECT_FALSE(w.SpeedButton2->enabled()) << "the extra value \"?\" is no number";
    EXPECT_EQ(w.Edit21->color(), colors::Red);
    w.Edit21->userSetText("6,5");
    EXPECT_TRUE(w.SpeedButton2->enabled());
    w.Edit23->userSetText("datasheet");
    EXPECT_FALSE(w.SpeedButton2->enabled());
}

// Without Re the fill asks before it takes the curve's minimum. An unanswered question counts as
// No and writes nothing; once Re is typed, no question comes up and it is kept.
TEST_F(TsparaWindow, FillsTheFreeAirValuesFromAnImpedanceSlot) {
    Ttspara& w = open();
    freeAirSlot(1, 6, 60, 30, 5);
    w.ComboBox1->userChoose(0);
    EXPECT_EQ(messages(), std::vector<std::string>{"Der Gleichstromwiderstand Re fehlt. Re aus dem Minimum der "
                                                   "Kurve nehmen und füllen?"})
        << "unanswered: No";
    EXPECT_EQ(w.Edit2->text(), "");
    EXPECT_EQ(w.ComboBox1->itemIndex(), -1) << "the list shows its placeholder again";
    EXPECT_EQ(w.ComboBox1->text(), "Import Impedanzmessung");

    services_.queueAnswer(MsgResult::Yes);
    w.ComboBox1->userChoose(0);
    messages();
    // The language's decimal mark, as every number the window shows.
    EXPECT_EQ(w.Edit2->text(), "30,0");
    EXPECT_EQ(w.Edit3->text(), "60,00");
    EXPECT_EQ(w.Edit1->text(), "6,01") << "the curve's minimum, at 1 Hz";
    // sqrt(6 x 60) is reached where Qms (f/fs - fs/f) = ±3: f = 21.9 and 41.1 Hz.
    EXPECT_NEAR(ParseNumber(w.Edit4->text()), 22.0, 0.15);
    // The two frequencies lie fs * sqrt(zmax / re) / qms = 30 * 3.162 / 5 = 18.97 Hz apart and
    // their product is fs squared, which gives 21.98 and 40.95 Hz.
    EXPECT_NEAR(ParseNumber(w.Edit5->text()), 41.0, 0.15);
    EXPECT_NEAR(ParseNumber(w.Edit7->text()), 6.0, 0.05) << "the impedance at 1 kHz";

    // With Re typed in, the curve's minimum is not written.
    w.Edit1->userSetText("5,5");
    w.ComboBox1->userChoose(0);
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(w.Edit1->text(), "5,5");
}

// A fill clears the edits it finds no value for, so numbers of an earlier driver cannot mix with
// the new curve.
TEST_F(TsparaWindow, EmptiesWhatASearchDoesNotFindAndTellsOfAnEmptySlot) {
    Ttspara& w = open();
    w.Edit1->userSetText("6");
    w.ComboBox1->userChoose(1);
    EXPECT_EQ(messages(), std::vector<std::string>{"Impedanz 2 (#2) ist leer - zuerst eine Messung importieren "
                                                   "(Lautsprecher > Messdatenimport)"});
    EXPECT_EQ(w.ComboBox1->itemIndex(), -1);
    // A resonance at 380 Hz is too high to be accepted; the slot ends at 800 Hz.
    freeAirSlot(2, 6, 60, 380, 5, 5, 800);
    w.Edit2->userSetText("30");
    // The slot ends at 800 Hz and has no value at 1 kHz, so this 9 has to disappear too.
    w.Edit7->userSetText("9");
    w.ComboBox1->userChoose(1);
    for (Edit* e : {w.Edit2, w.Edit3, w.Edit4, w.Edit5, w.Edit7}) EXPECT_EQ(e->text(), "") << e->name();
    EXPECT_EQ(w.Edit2->color(), colors::Red);
}

TEST_F(TsparaWindow, FillsTheSecondMeasurementByItsMethod) {
    Ttspara& w = open();
    typeWorkedDriver(w);
    freeAirSlot(3, 6, 50, 45, 5);
    // A marker value: it shows that the fill leaves this edit alone while the added-mass method is
    // selected.
    w.Edit12->setText("77");
    w.ComboBox1->userChoose(5);
    EXPECT_TRUE(messages().empty()) << "Re and fs are there: no question";
    EXPECT_EQ(w.Edit9->text(), "45,0");
    EXPECT_EQ(w.Edit12->text(), "77") << "the added-mass method only fills fs'";

    w.RadioButton2->userClick();
    w.ComboBox1->userChoose(5);
    EXPECT_EQ(w.Edit12->text(), "50,00");
    // The level is sqrt(6 * 50) = 17.32 ohm with the typed Re, reached at about 33.85 and 59.83
    // Hz.
    EXPECT_NEAR(ParseNumber(w.Edit13->text()), 33.5, 1.0);
    EXPECT_NEAR(ParseNumber(w.Edit14->text()), 60.0, 1.0);
    EXPECT_EQ(w.Edit1->text(), "6") << "Re is not taken from the second measurement";
}

/// fs, Qts, Mms and Vas from three impedance files (free air, 8 g and 16 g
/// added mass) imported into slots 1..3 and filled into the window.
std::vector<std::string> parametersFromFiles(TsparaWindow& harness, Ttspara& w, const std::string& suffix,
                                             platform::ScriptedServices& services) {
    for (int k = 1; k <= 3; ++k) {
        static const char* const names[] = {"woofer_free", "woofer_8g", "woofer_16g"};
        // The file name has to be queued before the import button asks for it; the list choice
        // afterwards puts the curve into slot k.
        services.queueFile(kTsData + names[k - 1] + suffix, 4);
        Messenform->SpeedButton5->userClick();
        Messenform->ComboBox1->userChoose(k - 1);
    }
    harness.messages();
    // Typed before the first fill, so that the window has no reason to ask for Re.
    w.Edit1->userSetText("5,6");
    w.ComboBox1->userChoose(0);
    w.Edit8->userSetText("17");
    w.Edit10->userSetText("8");
    // Item 4 takes slot 2, the 8 g curve, which matches the 8 in Edit10. The 16 g curve is
    // imported but does not enter the returned captions.
    w.ComboBox1->userChoose(4);
    return {w.Label26->caption(), w.Label23->caption(), w.Label17->caption(), w.Label25->caption()};
}

TEST_F(TsparaWindow, ImpedanceFilesAsMeasuringJigsWriteThemGiveTheParametersOfTheirTabVersions) {
    // The second pass imports into slots that are already filled, so the overwrite question is
    // switched off.
    Ttspara& w = open("[Options]\r\nAskBeforeOWmess=0\r\n");
    Messenform->show();
    const auto tabs = parametersFromFiles(*this, w, "_tabs.zma", services_);
    for (int k = 1; k <= 3; ++k) EXPECT_TRUE(MeasurementSlots[std::size_t(k)].Used) << k;
    const auto written = parametersFromFiles(*this, w, ".zma", services_);
    EXPECT_EQ(written, tabs);
    EXPECT_NEAR(ParseNumber(w.Edit2->text()), 45, 0.5) << "the model's resonance";
    // Added mass lowers the resonance by the root of the mass ratio: 45 * sqrt(20 / 28) = 38.0 Hz
    // for 20 g of moving mass.
    EXPECT_NEAR(ParseNumber(w.Edit9->text()), 45 * std::sqrt(20.0 / 28), 0.5) << "with 8 g";
    // Guards the comparison above, which two equal captions without a mass would pass as well.
    EXPECT_NE(written[2].find("Mms="), std::string::npos) << written[2];
}

// ---- accept --------------------------------------------------------------------

TEST_F(TsparaWindow, AcceptAdoptsTheDriverAndAsksBeforeTheSettingsFile) {
    Ttspara& w = open("[Chassis]\r\nsizetext=8 inch\r\n");
    typeWorkedDriver(w);
    w.Edit16->userSetText(std::string(31, 'M'));
    // Preset to tell a field that accept keeps, useQesQms, from one it replaces, sizetext.
    CurrentDriver.useQesQms = False32;
    CurrentDriver.sizetext = "8 inch";
    // No answer is queued, so the question gets No. The driver record is changed all the same; the
    // question concerns the settings file alone.
    w.SpeedButton2->userClick();
    EXPECT_EQ(messages(), std::vector<std::string>{"Die Werte sind jetzt das aktuelle Chassis. Auch in den "
                                                   "Einstellungen speichern?"})
        << "No";
    EXPECT_EQ(CurrentDriver.manufactor, std::string(30, 'M'));
    EXPECT_EQ(CurrentDriver.fs, 30);
    // As the driver window shows them: Q with 3 decimals, Vas 1, Le whole.
    EXPECT_EQ(CurrentDriver.Qts, 0.499);
    EXPECT_EQ(CurrentDriver.Vas, 110.3);
    EXPECT_EQ(CurrentDriver.Le, 1068);
    EXPECT_EQ(CurrentDriver.dia, 20);
    EXPECT_EQ(CurrentDriver.vol, 0.5);
    EXPECT_EQ(CurrentDriver.comment, "-");
    EXPECT_EQ(CurrentDriver.Xparameter, "");
    EXPECT_EQ(CurrentDriver.useQesQms, False32) << "kept";
    EXPECT_EQ(CurrentDriver.sizetext, "20 cm") << "the size follows the diameter";
    EXPECT_EQ(refreshed_, std::vector<int>{2});
    EXPECT_FALSE(IniFile(AppSettings.SettingsFile).valueExists("Chassis", "name")) << "No leaves the file";

    // With autoPanel_ set, accept also shows panel 2, which the harness records in shown_.
    autoPanel_ = true;
    services_.queueAnswer(MsgResult::Yes);
    w.SpeedButton2->userClick();
    messages();
    EXPECT_EQ(shown_, std::vector<int>{2});
    const IniFile ini(AppSettings.SettingsFile);
    EXPECT_EQ(ini.readString("Info", "Versionsnummer", ""), "3.5.3.0");
    EXPECT_NE(testfiles::readAll(AppSettings.SettingsFile).find("Version=Korvalde Freeware \r\n"), std::string::npos);
    EXPECT_EQ(ini.readString("Chassis", "manufactor", ""), std::string(31, 'M')) << "the full text";
    EXPECT_EQ(ini.readString("Chassis", "Re", ""), "6") << "as typed";
    EXPECT_EQ(ini.readString("Chassis", "vol", ""), "0,5");
    EXPECT_EQ(ini.readString("Chassis", "Xparameter", ""), "Xmax (mm)") << "written though unchecked";
    EXPECT_EQ(ini.readString("Chassis", "useQesQms", ""), "1");
    EXPECT_EQ(ini.readString("Chassis", "sizetext", ""), "20 cm");
    EXPECT_EQ(ini.readFloat("Chassis", "Qts", 0), 0.499);
}

// 300 nines still parse as a finite double near 1e300, but its square exceeds the largest double
// of about 1.8e308. Checking the input for being finite is therefore not enough; the results count
// too.
TEST_F(TsparaWindow, AHugeNumberTurnsItsEditRedAndIsNeitherShownNorAccepted) {
    Ttspara& w = open();
    for (Edit* e : {w.Edit8, w.Edit7, w.Edit2, w.Edit3, w.Edit10}) {
        SCOPED_TRACE(e->name());
        // Retyping the driver repairs the edit spoiled in the round before, and the assertion
        // proves that the window recovers.
        typeWorkedDriver(w);
        ASSERT_TRUE(w.SpeedButton2->enabled());
        e->userSetText(std::string(300, '9'));
        EXPECT_FALSE(w.SpeedButton2->enabled());
        EXPECT_FALSE(w.SpeedButton5->enabled());
        if (e == w.Edit8 || e == w.Edit7) {
            EXPECT_EQ(e->color(), colors::Red);
        }
        for (Label* l : {w.Label15, w.Label17, w.Label18, w.Label19, w.Label20, w.Label21, w.Label22, w.Label23,
                         w.Label24, w.Label25, w.Label26, w.Label28, w.Label13, w.Label36, w.Label33}) {
            const std::string& c = l->caption();
            // Searches for whole words, so that a caption containing these letters inside a longer
            // word does not match.
            EXPECT_FALSE(std::regex_search(c, std::regex("\\b(inf|nan)\\b", std::regex::icase))) << c;
            if (e == w.Edit8 || e == w.Edit7) {
                EXPECT_LT(c.size(), 60u) << c;
            }
        }
    }
}

TEST_F(TsparaWindow, AcceptShowsTheRoundedDriverInAnOpenDriverWindow) {
    Ttspara& w = open();
    TChassisform& driver = create(Chassisform);
    driver.show();
    typeWorkedDriver(w);
    w.SpeedButton2->userClick();
    messages();
    EXPECT_EQ(driver.Edit1->text(), "Acme");
    EXPECT_EQ(driver.Edit4->text(), "20 cm") << "the size follows the diameter";
    EXPECT_EQ(driver.Edit5->text(), "0,499");
    EXPECT_EQ(driver.Edit9->text(), "110,3");
    EXPECT_EQ(driver.Edit10->text(), "30");
    EXPECT_EQ(driver.Edit13->text(), "1068");
}

// ---- the driver file -------------------------------------------------------------

TEST_F(TsparaWindow, SavesTheDriverFileByteForByteInEitherLanguage) {
    struct Case {
        const char* settings;
        const char* golden;
        const char* message;
    };
    const Case cases[] = {
        {"", "tsp_german.kvl", "Datei {} gespeichert"},
        {"[Info]\r\nSprache=english\r\n", "tsp_english.kvl", "file {} saved"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.golden);
        Ttspara& w = open(c.settings);
        typeWorkedDriver(w);
        w.Edit22->userSetText("https://acme.example");
        w.CheckBox1->userClick();
        w.Edit21->userSetText("6,5");
        const std::string file = path(std::string("out_") + c.golden);
        // Drops the four characters of ".kvl", so the window has to append the extension itself.
        // Message and golden comparison use the full name.
        services_.queueFile(path(std::string("out_") + c.golden).substr(0, file.size() - 4));
        w.SpeedButton5->userClick();
        std::string expected = c.message;
        expected.replace(expected.find("{}"), 2, file);
        EXPECT_EQ(messages(), std::vector<std::string>{expected});
        testfiles::expectGolden(file, kTsData + c.golden);
        // Destroys the forms so that the next language starts with new windows; w must not be used
        // after this.
        platform::application().clear();
    }
}

TEST_F(TsparaWindow, OverwritingAnEncipheredFileLeavesAPlainDriverTheDriverReaderTakes) {
    Ttspara& w = open();
    typeWorkedDriver(w);
    // The upper-case extension counts as present: the messages below show the name without a
    // second one.
    const std::string file = path("old.KVL");
    std::filesystem::copy_file(KORVALDE_TEST_DATA "/drivers/enciphered.kvl", file);
    // Adds a section the window does not write and an old Z in one it does, to tell what is kept
    // from what is replaced.
    testfiles::writeAll(file, testfiles::readAll(file) + "[Notes]\r\nseen=1\r\n[other TSPs]\r\nZ=99\r\n");

    services_.queueFile(file);
    services_.queueAnswer(MsgResult::No);
    w.SpeedButton5->userClick();
    EXPECT_EQ(messages(), (std::vector<std::string>{"Datei " + file + " überschreiben?", "Datei nicht gespeichert"}));

    services_.queueFile(file);
    services_.queueAnswer(MsgResult::Yes);
    w.SpeedButton5->userClick();
    EXPECT_EQ(messages(), (std::vector<std::string>{"Datei " + file + " überschreiben?", "Datei " + file +
                                                                                          " überschrieben"}));
    const IniFile ini(file);
    EXPECT_FALSE(ini.sectionExists("crypt"));
    EXPECT_FALSE(ini.valueExists("Chassis", "Xparameter")) << "no stale extra parameter";
    EXPECT_EQ(ini.readString("Notes", "seen", ""), "1") << "sections of others stay";
    // The nominal impedance for Re = 6 ohm replaces the 99, with a decimal point although the
    // window runs in German.
    EXPECT_EQ(ini.readString("other TSPs", "Z", ""), "8.0");

    const DriverFileContent back = readDriverFile(file);
    ASSERT_EQ(back.status, DriverFileStatus::Read) << driverFileProblemText(back, file);
    EXPECT_EQ(back.check.driver.manufactor, "Acme");
    EXPECT_NEAR(back.check.driver.Qts, 0.499, 0.0005);
    EXPECT_NEAR(back.check.driver.Vas, 110.3, 0.05);
    EXPECT_NEAR(back.check.driver.Le, 1067.6, 0.05) << "one decimal";
}

// A question mark is not allowed in Windows file names, so the first name is refused. The second
// is well formed and fails only because its folder does not exist.
TEST_F(TsparaWindow, RefusesABadNameAndReportsAFailedWrite) {
    Ttspara& w = open();
    typeWorkedDriver(w);
    services_.queueFile(path("bad?name"));
    w.SpeedButton5->userClick();
    EXPECT_EQ(messages(), std::vector<std::string>{"Kein korrekter Dateiname, Datei nicht gespeichert"});
    services_.queueFile(path("missing/folder/driver"));
    w.SpeedButton5->userClick();
    const auto shown = messages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find("nicht gespeichert"), std::string::npos) << shown[0];
}

TEST_F(TsparaWindow, TheImportButtonAndTheVolumeLabelShowTheirWindows) {
    Ttspara& w = open();
    w.SpeedButton6->userClick();
    EXPECT_TRUE(Messenform->visible());
    EXPECT_TRUE(w.visible());
    w.Label30->userClick();   // no displacement tool: nothing happens
    // The label finds the tool by the form name "displacement". addForm takes ownership, so the
    // raw pointer is valid as long as the application holds the form.
    Form* tool = platform::application().addForm(std::make_unique<Form>("displacement"));
    w.Label30->userClick();
    EXPECT_TRUE(tool->visible());
}

// The second measurement is evaluated against the free-air one, so the window asks while Re and fs
// are empty. After Yes the resonance is filled, since finding the peak needs no Re.
TEST_F(TsparaWindow, TheSecondMeasurementAsksWithoutAFirst) {
    Ttspara& w = open();
    freeAirSlot(1, 6, 50, 45, 5);
    w.ComboBox1->userChoose(3);
    EXPECT_EQ(messages(), std::vector<std::string>{"Re und fs der Freiluftmessung fehlen. Trotzdem füllen?"});
    EXPECT_EQ(w.Edit9->text(), "") << "No changes nothing";
    services_.queueAnswer(MsgResult::Yes);
    w.ComboBox1->userChoose(3);
    messages();
    EXPECT_EQ(w.Edit9->text(), "45,0");
    EXPECT_EQ(w.Edit13->text(), "") << "without Re no f1'";
}

}  // namespace
