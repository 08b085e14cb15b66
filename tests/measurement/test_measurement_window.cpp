// The measurement window through the fake services: imports with their
// questions and information list, the export with its questions, the
// curve edits, smoothing, limits, chart (and why it is empty) and read-out.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <variant>

#include "core/frequency_grid.h"
#include "core/main_panel.h"
#include "core/shared_records.h"
#include "measurement/measurement_window.h"
#include "window_harness.h"

namespace {

using namespace platform;

// The macro has to expand to a string literal, because the two literals are joined at compile
// time. The trailing slash matters: fixture names are appended directly, and the joined path is
// later compared with hints and slot file names.
const std::string kData = KORVALDE_TEST_DATA "/measurement/";

// File choices, message box answers and pending paints go through services_, so a test queues what
// the user would pick and then clicks. Reading messages() also empties it, which is why
// consecutive steps can each compare against a single message.
class MeasurementWindow : public wintest::WindowHarness {
public:
    // The settings are written before the window is created, so that it starts in the wanted
    // language; empty text gives German. Pending paints run before the return, because tests read
    // the recorded drawing straight away.
    TMessenform& open(const std::string& settingsText = "") {
        settings(settingsText);
        TMessenform& w = create(Messenform);
        w.show();
        services_.runPendingPaints();
        return w;
    }
    /// Imports a fixture through the dialog with the filter index of its format.
    void import(TMessenform& w, const std::string& name, int filterIndex) {
        // The file has to be queued before the click, since the click opens the dialog and the
        // dialog takes its answer from the queue. Indexes 1 and 2 are the two text exports that
        // need a column title, 3 is FRD and 4 is ZMA.
        services_.queueFile(kData + name, filterIndex);
        w.SpeedButton5->userClick();
    }
    std::vector<std::string> items(const TMessenform& w) { return w.ListBox1->items(); }
};

// Before an import there is nothing to export or show: the six slot buttons and the export list
// are disabled, although the list is already filled.
TEST_F(MeasurementWindow, StartsWithTheImportedCurveAndEveryEmptySlotDisabled) {
    TMessenform& w = open();
    EXPECT_EQ(w.caption(), "Import von Messdaten");
    EXPECT_TRUE(w.RadioButton1->checked());
    for (RadioButton* b : {w.RadioButton2, w.RadioButton3, w.RadioButton4, w.RadioButton5, w.RadioButton6,
                           w.RadioButton7})
        EXPECT_FALSE(b->enabled()) << b->name();
    EXPECT_FALSE(w.ComboBox1->enabled());
    EXPECT_EQ(w.ComboBox1->text(), "exportiere Messung");
    // The export list opens with all of its twelve targets, without scrolling.
    EXPECT_EQ(w.ComboBox1->items().size(), 12u);
    EXPECT_EQ(w.ComboBox1->dropDownCount(), 14);
    // Item 3 belongs to slot 4 and to RadioButton2: list items count from 0, slots from 1, and the
    // buttons have an order of their own. Later tests rely on this, for instance by choosing item
    // 0 for slot 1, which RadioButton5 shows.
    EXPECT_EQ(w.ComboBox1->items()[3], "Frequenzgang 1 (#4)");
    EXPECT_EQ(w.RadioButton2->caption(), "Frequenzgang 1 (#4)") << "one name for a slot";
    EXPECT_FALSE(w.Button2->visible()) << "Esc closes, no button shows it";
    EXPECT_EQ(SlotNames[4], "Name");
    // Nothing to show: no grid, no curve.
    for (const DrawOp& op : w.canvas().list().ops) EXPECT_FALSE(std::holds_alternative<draw::Line>(op));
}

// Follows one import through everything it touches: information list, status label, curve name,
// export list, offset, limits and hint. The expected numbers have a decimal comma because open()
// gets no settings and the window is German.
TEST_F(MeasurementWindow, ImportsARewResponseAndListsWhatItFound) {
    TMessenform& w = open();
    import(w, "rew_spl.txt", 1);
    EXPECT_TRUE(messages().empty());
    const auto list = items(w);
    // Three lines about the file, twelve copied header lines and seven results make 22 entries.
    // The header therefore fills 3 to 14 and the results 15 to 21; one more header line would
    // shift the result indexes used below.
    ASSERT_EQ(list.size(), 3u + 12u + 7u);
    EXPECT_EQ(list[1], "Dateigröße: 4991 B / 5,0 kB / 0,00 MB");
    EXPECT_EQ(list[2], "Gesamtzeilenzahl in Datei: 213");
    EXPECT_EQ(list[3], "* Measurement data measured by the measuring program");
    EXPECT_EQ(list[14], "* Start Frequency: 20.0 Hz") << "lines 1..12 above the column title";
    EXPECT_EQ(list[15], "Typ Frequenzgang ");
    EXPECT_EQ(list[16], "Anzahl: alle Messwerte einlesen");
    EXPECT_EQ(list[17], "Wertezeilen: 200");
    EXPECT_EQ(list[18], "Frequenz: 20,0...20000 Hz (200 Werte)");
    // Both ends count: 2890 - 190 + 1 = 2701 grid values. The file has just 200 value lines, so
    // the grid points between them are filled in by the import.
    EXPECT_EQ(list[21], "in 2701 Werte : 190 [20,0 Hz]...2890 [20000 Hz]");
    EXPECT_EQ(w.Label1->caption(), "Import fertig: 2701 Punkte");
    EXPECT_EQ(w.Edit2->text(), "rew_spl") << "the curve is named after its file";
    EXPECT_TRUE(w.Working.valid);
    EXPECT_TRUE(w.CheckBoxPhase->checked());
    EXPECT_TRUE(w.ComboBox1->enabled());
    // SlotOffsets goes by button number, so 1 is the import itself, unlike MeasurementSlots, which
    // goes by slot number. The tolerance of 0.05 leaves room for an offset rounded to one decimal.
    EXPECT_NEAR(SlotOffsets[1], w.Working.maxLevel, 0.05) << "the offset is the highest level";
    EXPECT_EQ(w.Edit4->text(), "20,0");
    EXPECT_EQ(w.Edit5->text(), "20000");
    EXPECT_EQ(w.RadioButton1->hint(), kData + "rew_spl.txt");
}

// The window is opened once and both languages pass through it, so a language change under an open
// window is covered as well. The questions have to come before the values are read, since their
// answers decide how the lines are read.
TEST_F(MeasurementWindow, AsksBeforeTheReadingPassInEitherLanguage) {
    struct Case {
        const char* settings;
        const char* interpolation;
        const char* divider;
        const char* sizeLine;
        const char* dividerText;
    };
    const Case cases[] = {
        {"[Info]\r\nSprache=english\r\n",
         "Less than 500 lines in this file, activate interpolation for smoother curve?",
         "250000 lines in file, max. 100,000 could be read, set to divider to 3 value?",
         "size of file: 4991 B / 5.0 kB / 0.00 MB", "read each 3rd value"},
        {"", "Weniger als 500 Zeilen in dieser Datei, Interpolation für glattere Kurve benutzen?",
         "250000 Zeilen vorhanden, max. 100-Tausend einlesbar, Einstellung auf jeden 3. Wert setzen?",
         "Dateigröße: 4991 B / 5,0 kB / 0,00 MB", "jeden 3. Messwert einlesen"},
    };
    std::string big;
    // 250000 lines against a limit of 100000 need a divider of 3, as 2 would still leave 125000.
    // The lines are identical because just their count matters here.
    for (int i = 0; i < 250000; ++i) big += "1000\t80\t0\n";
    testfiles::writeAll(path("big.frd"), big);
    TMessenform& w = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.interpolation);
        settings(c.settings);
        w.repaint();
        // The previous pass leaves the divider at 3 and the interpolation ticked. Both are put
        // back, otherwise the short file of 213 lines would bring no interpolation question in the
        // second language.
        w.ScrollBar3->setPosition(1);
        w.CheckBox1->setChecked(false);
        services_.queueAnswer(MsgResult::Yes);
        import(w, "rew_spl.txt", 1);
        EXPECT_EQ(messages(), std::vector<std::string>{c.interpolation});
        EXPECT_TRUE(w.CheckBox1->checked());
        EXPECT_EQ(items(w)[1], c.sizeLine);

        // A file of more lines than can be read offers the divider.
        services_.queueAnswer(MsgResult::Yes);
        services_.queueFile(path("big.frd"), 3);
        w.SpeedButton5->userClick();
        EXPECT_EQ(messages(), std::vector<std::string>{c.divider});
        EXPECT_EQ(w.ScrollBar3->position(), 3);
        EXPECT_EQ(w.Label2->caption(), c.dividerText);
        // A third of 250000 is 83333.3; the count is one higher than the whole part, as it is when
        // reading starts with the first line and takes 1, 4, 7 and so on up to 250000.
        EXPECT_EQ(w.FilePoints.lineCount, 83334);
    }
    // Answered No, nothing changes.
    w.ScrollBar3->setPosition(1);
    // Refusing the divider does not cancel the import. It goes ahead with every line and ends at
    // the limit, so 100000 of the 250000 lines are counted.
    services_.queueAnswer(MsgResult::No);
    services_.queueFile(path("big.frd"), 3);
    w.SpeedButton5->userClick();
    EXPECT_EQ(w.ScrollBar3->position(), 1);
    EXPECT_EQ(w.FilePoints.lineCount, 100000);
}

// 100010 lines are just over the limit. No answer is queued for the divider question, and the
// entry looked for shows that the divider was not applied: with 2, 50005 lines would remain, under
// the limit and with nothing cut off.
TEST_F(MeasurementWindow, SaysWhenReadingStopsAtTheLimit) {
    TMessenform& w = open();
    std::string big;
    for (int i = 0; i < 100010; ++i) big += "1000\t80\t0\n";
    testfiles::writeAll(path("long.frd"), big);
    services_.queueFile(path("long.frd"), 3);
    w.SpeedButton5->userClick();   // 100010 lines: the divider of 2 would be offered
    // Called to empty the message list; the wording of the question is compared in the test
    // before, and here the information list is what counts.
    messages();
    const auto list = items(w);
    EXPECT_NE(std::find(list.begin(), list.end(), "nur die ersten 100000 Werte eingelesen"), list.end());
}

// A good import comes first so that the failed one has something to clear. Afterwards the curve is
// invalid, the export list disabled and the hint empty; leftovers would offer the earlier curve
// for export.
TEST_F(MeasurementWindow, AFileWithoutReadableDataSaysWhatWasExpectedAndWhatFits) {
    TMessenform& w = open();
    import(w, "rew_spl.txt", 1);
    testfiles::writeAll(path("words.frd"), "* nothing but words\r\nfrequency level phase\r\n");
    // Filter 3 asks for no column title, just for a line with a frequency and a value. Both lines
    // here are words, so none qualifies.
    services_.queueFile(path("words.frd"), 3);
    w.SpeedButton5->userClick();
    EXPECT_EQ(messages(), std::vector<std::string>{"Keine Daten zum Lesen gefunden: keine Zeile mit Frequenz und "
                                                   "Wert (Spalten durch TAB oder Leerzeichen getrennt)"});
    EXPECT_FALSE(w.Working.valid);
    EXPECT_FALSE(w.ComboBox1->enabled());
    EXPECT_EQ(w.Label1->caption(), "Keine Daten zum Lesen gefunden");
    EXPECT_EQ(w.RadioButton1->hint(), "");
    // No start values shown as extremes.
    for (const std::string& line : items(w)) EXPECT_EQ(line.find("100000"), std::string::npos) << line;

    // A ZMA file through the REW filter, a REW export through the ARTA one:
    // the message names the filter item that fits.
    import(w, "woofer.zma", 1);
    EXPECT_EQ(messages(), std::vector<std::string>{"Keine Daten zum Lesen gefunden: kein REW-Spaltentitel "
                                                   "\"* Freq(Hz)\" in den ersten 24 Zeilen - ist das eine "
                                                   "ZMA-Datei? \"ZMA (*.zma)\" wählen"});
    EXPECT_EQ(w.Label1->caption(), "Keine Daten zum Lesen gefunden") << "no status of a reading that ended";
    // No file of this name is written by the test, so the dialog hands over a path that cannot be
    // opened.
    services_.queueFile(path("gone.txt"), 1);
    w.SpeedButton5->userClick();
    EXPECT_EQ(messages(), std::vector<std::string>{"keine Datei, nichts zu importieren"});
    // The language changes while the window is open. FormShow is called directly to take it up,
    // and the next import has to report in English.
    settings("[Info]\r\nSprache=english\r\n");
    w.FormShow(w);
    import(w, "rew_impedance.txt", 2);
    EXPECT_EQ(messages(), std::vector<std::string>{"no readable data found: no ARTA column title "
                                                   "\"Frequency(Hz)\" in the first 20 lines - is this a REW "
                                                   "file? choose \"REW (*.txt)\""});
}

// Filter 3 reads number columns without looking for a title, so an impedance gets through and the
// curve stays valid. The message is advice and not a refusal; the same file through filter 4
// brings none.
TEST_F(MeasurementWindow, AFileReadThroughAnotherFormatsFilterSaysWhichFits) {
    TMessenform& w = open();
    import(w, "woofer.zma", 3);   // an impedance through the FRD filter
    EXPECT_EQ(messages(), std::vector<std::string>{"als FRD gelesen, die Datei sieht aber wie eine ZMA-Datei aus: "
                                                   "\"ZMA (*.zma)\" wählen, wenn sie eine ist"});
    EXPECT_TRUE(w.Working.valid);
    import(w, "woofer.zma", 4);
    EXPECT_TRUE(messages().empty());
}

// The second list must be built from scratch. One comment line puts the count of value lines at 3
// + 1 + 2 = 6, where the twelve header lines of the first file had it at 17. Working.first has to
// move too, from index 190 to that of 1000 Hz.
TEST_F(MeasurementWindow, ACommentLineTakesNothingFromTheFileBefore) {
    TMessenform& w = open();
    import(w, "rew_spl.txt", 1);
    import(w, "tweeter_tabs.frd", 3);
    const auto list = items(w);
    EXPECT_EQ(list[6], "Wertezeilen: 60");
    EXPECT_EQ(list[7], "Frequenz: 1000,0...20000 Hz (60 Werte)");
    EXPECT_EQ(list[8], "Pegel: 84,1...90,0 dB Mittel: 87,0 dB (60 Werte)");
    EXPECT_EQ(w.Working.first, FrequencyToIndex(1000));
    EXPECT_TRUE(w.Working.valid);
}

// Both smoothing groups are set to their second button beforehand, so that the import has
// something to reset. An impedance also gets the offset 0,0, whereas a response takes its highest
// level.
TEST_F(MeasurementWindow, ImpedanceAndUnknownKindsSwitchTheAveragingOff) {
    TMessenform& w = open();
    w.avgButton2->setChecked(true);
    w.avgZButton2->setChecked(true);
    import(w, "woofer.zma", 4);
    EXPECT_TRUE(w.avgButton1->checked());
    EXPECT_TRUE(w.avgZButton1->checked());
    EXPECT_EQ(w.Working.kind, 2);
    EXPECT_EQ(w.Edit1->text(), "0,0");

    // An ARTA file whose column titles name neither kind.
    testfiles::writeAll(path("plain.txt"), "Frequency(Hz) Value\r\n  20.0   80.0   1.0\r\n  30.0   81.0   2.0\r\n");
    // The frequency title is present, so the file can be read, but the second title names no known
    // quantity. The import keeps the curve and reports that its kind is unknown.
    services_.queueFile(path("plain.txt"), 2);
    w.SpeedButton5->userClick();
    EXPECT_EQ(messages(), std::vector<std::string>{"ARTA-Export: weder \"Magnitude(dB)\" noch \"Impedance(Ohm)\" in "
                                                   "den ersten 20 Zeilen - die Art der Kurve ist unbekannt"});
    EXPECT_TRUE(w.Working.valid);
}

// Smoothing changes Working.level and leaves RawLevel alone, so the first button can bring the raw
// values back. The comparison is exact, element by element: a further smoothing pass in place of a
// copy could leave rounding differences.
TEST_F(MeasurementWindow, SmoothingWithoutRestoresTheRawCurveExactly) {
    TMessenform& w = open();
    import(w, "rew_spl.txt", 1);
    w.avgButton2->userClick();
    EXPECT_NE(w.Working.level, w.RawLevel);
    w.ScrollBar1->userScroll(12);
    EXPECT_EQ(w.avgButton2->caption(), "1/24 Oktave");
    w.avgButton1->userClick();
    EXPECT_EQ(w.Working.level, w.RawLevel);
}

TEST_F(MeasurementWindow, OffsetEditsColourAndStoreByTheirRange) {
    TMessenform& w = open();
    struct Case {
        const char* text;
        Color colour;
        double stored;
    };
    // The order of the cases counts, as they run on one window. 150 is yellow but stored; 250 is
    // red and refused, so the 150 of the case before stays. Text that is no number stores 0
    // instead of keeping the -5.
    const Case cases[] = {{"95", colors::Window, 95}, {"150", colors::Yellow, 150}, {"250", colors::Red, 150},
                          {"-5", colors::Yellow, -5}, {"abc", colors::Red, 0}};
    for (const Case& c : cases) {
        w.Edit1->userSetText(c.text);
        EXPECT_EQ(w.Edit1->color(), c.colour) << c.text;
        EXPECT_DOUBLE_EQ(SlotOffsets[1], c.stored) << c.text;
    }
    w.Edit2->userSetText("");
    EXPECT_EQ(w.Edit2->color(), colors::Red);
}

// One import is exported four times: into empty slot 5, into the same slot again, into impedance
// slot 1 and into slot 4 without its phase. The steps build on each other; the overwrite question
// needs the slot filled by the first.
TEST_F(MeasurementWindow, ExportsAResponseAfterTheQuestionsAnsweredEitherWay) {
    TMessenform& w = open();
    import(w, "rew_spl.txt", 1);
    w.Edit2->userSetText("W8 axis");
    w.Edit3->userSetText("3");
    w.ComboBox1->userChoose(4);   // frequency meas. 2 = slot 5
    EXPECT_TRUE(messages().empty());
    EXPECT_TRUE(MeasurementSlots[5].Used);
    // The 3 typed into Edit3 is added on the way out: the working curve keeps its level and the
    // slot receives level + 3.
    EXPECT_DOUBLE_EQ(MeasurementSlots[5].Values[1000], w.Working.level[1000] + 3);
    // Names and file names go by button number. RadioButton3 shows slot 5, so the name of that
    // slot is SlotNames[3].
    EXPECT_EQ(SlotNames[3], "W8 axis");
    EXPECT_EQ(SlotFileNames[3], kData + "rew_spl.txt");
    EXPECT_EQ(refreshed_, std::vector<int>{1});
    EXPECT_TRUE(w.RadioButton3->enabled());
    EXPECT_EQ(w.RadioButton3->hint(), kData + "rew_spl.txt");

    // The slot is used: "No" keeps it, its name and the panel.
    refreshed_.clear();
    // A different name is typed first, so that a refused export which still renamed the slot would
    // show up.
    w.Edit2->userSetText("other");
    services_.queueAnswer(MsgResult::No);
    w.ComboBox1->userChoose(4);
    EXPECT_EQ(messages(), std::vector<std::string>{"Vorhandene Werte überschreiben?"});
    EXPECT_EQ(SlotNames[3], "W8 axis");
    EXPECT_TRUE(refreshed_.empty());

    // A response into an impedance slot: "No" writes nothing and names nothing.
    services_.queueAnswer(MsgResult::No);
    w.ComboBox1->userChoose(0);
    EXPECT_EQ(messages(), std::vector<std::string>{"Keine Impedanzmessung erkannt, trotzdem exportieren?"});
    EXPECT_FALSE(MeasurementSlots[1].Used);
    EXPECT_EQ(SlotNames[5], "Name");
    // Unlike the refused overwrite, this refusal still refreshes panel 1 once; the list was empty
    // before this step.
    EXPECT_EQ(refreshed_, std::vector<int>{1});

    // Without the phase box the phase stays behind, with a word.
    w.CheckBoxPhase->setChecked(false);
    // Item 3 is slot 4, still empty, so no overwrite question comes up and the word about the
    // phase is the single message.
    w.ComboBox1->userChoose(3);
    EXPECT_EQ(messages(), std::vector<std::string>{"Phasenwerte vorhanden, aber nicht exportiert"});
    EXPECT_FALSE(MeasurementSlots[4].HasPhase);
}

TEST_F(MeasurementWindow, ExportsAResponseIntoAComparisonSlotButNoImpedance) {
    TMessenform& w = open();
    import(w, "rew_spl.txt", 1);
    // Items 7 and 8 are box simulations 2 and 3, the item number less 5. These results belong to
    // panel 3, whereas an export into a measurement slot refreshes panel 1.
    w.ComboBox1->userChoose(7);   // box simulation 2
    EXPECT_TRUE(BoxSimulationSlot.used(2));
    EXPECT_EQ(BoxSimulationSlot.ResultValues[2].BoxType, BoxMeasurement);
    EXPECT_EQ(BoxSimulationSlot.ResultValues[2].Description, "rew_spl: Import ohne avg.");
    EXPECT_EQ(BoxSimulationSlot.ResultCurves[2][19], -100.0L);
    EXPECT_EQ(refreshed_, std::vector<int>{3});

    import(w, "woofer.zma", 4);
    refreshed_.clear();
    // No answer is queued because this is a plain refusal, not a question: the slot stays unused
    // and no panel is refreshed. A response aimed at an impedance slot is asked about instead.
    w.ComboBox1->userChoose(8);
    EXPECT_EQ(messages(), std::vector<std::string>{"Impedanzmessung erkannt, wird nicht exportiert"});
    EXPECT_FALSE(BoxSimulationSlot.used(3));
    EXPECT_TRUE(refreshed_.empty());
}

// Choosing a slot's button turns the window from the import to that slot: offsets and export list
// are off, while name and limits now act on the slot. Going back must not carry the name of one
// over to the other.
TEST_F(MeasurementWindow, ASlotShownKeepsItsOwnNameOffsetAndRange) {
    TMessenform& w = open();
    import(w, "rew_impedance.txt", 1);
    w.ComboBox1->userChoose(0);
    refreshed_.clear();
    w.RadioButton5->userClick();
    EXPECT_FALSE(w.Edit1->enabled());
    EXPECT_FALSE(w.Edit3->enabled());
    EXPECT_FALSE(w.GroupBox3->enabled());
    EXPECT_EQ(w.Edit3->text(), "0");
    EXPECT_EQ(w.Edit4->text(), "20,0");
    EXPECT_EQ(w.Edit5->text(), "20000");
    EXPECT_FALSE(w.ComboBox1->enabled());
    w.Edit2->userSetText("woofer Z");
    // Typing goes straight into the slot's name and refreshes panel 1, with no button to confirm
    // it.
    EXPECT_EQ(SlotNames[5], "woofer Z");
    EXPECT_EQ(refreshed_, std::vector<int>{1});

    // Limits on a slot: up to 100 kHz inclusive, then panel 1.
    refreshed_.clear();
    w.Edit4->userSetText("fmin");
    w.Edit5->userSetText("100000");
    w.Button4->userClick();
    EXPECT_EQ(MeasurementSlots[1].LastIndex, kGridLastIndex);
    EXPECT_EQ(refreshed_, std::vector<int>{1});

    // Back to the import: every stored name stays.
    w.RadioButton1->userClick();
    EXPECT_EQ(SlotNames[5], "woofer Z");
    EXPECT_EQ(w.Edit2->text(), "rew_impedance");

    // A name the user typed stays over the next import; the file's name follows a file.
    import(w, "woofer.zma", 4);
    EXPECT_EQ(w.Edit2->text(), "woofer");
    w.Edit2->userSetText("my woofer");
    import(w, "rew_impedance.txt", 1);
    EXPECT_EQ(w.Edit2->text(), "my woofer");
}

TEST_F(MeasurementWindow, TheLimitsOfTheImportCutAndStretchItsRawCurve) {
    TMessenform& w = open();
    import(w, "rew_spl.txt", 1);
    // The words fmin and fmax stand for the ends of the curve, here 20 and 20000 Hz, so this first
    // press leaves the range as it was and gives the starting point for the change below.
    w.Edit4->userSetText("fmin");
    w.Edit5->userSetText("fmax");
    w.Button4->userClick();
    EXPECT_EQ(w.Working.first, 190);
    EXPECT_EQ(w.Edit5->text(), "20000");
    w.Edit4->userSetText("12");
    w.Edit5->userSetText("5000");
    w.Button4->userClick();
    EXPECT_EQ(w.Working.first, FrequencyToIndex(12));
    EXPECT_EQ(w.Working.last, FrequencyToIndex(5000));
    // 12 Hz lies below the first measured value at index 190, so the curve is stretched downwards
    // by holding that value. 5000 Hz lies inside the data and cuts it instead.
    EXPECT_DOUBLE_EQ(w.RawLevel[std::size_t(FrequencyToIndex(12))], w.RawLevel[190]);
    EXPECT_TRUE(refreshed_.empty()) << "the import is no slot";
}

TEST_F(MeasurementWindow, TheCaptionReadsTheCursorOnlyWithAnImport) {
    TMessenform& w = open("[Info]\r\nSprache=english\r\n");
    w.userMouseMove({}, 400, 400);
    EXPECT_EQ(w.caption(), "Import of measurement data");
    import(w, "rew_impedance.txt", 1);
    // The pointer position comes from the chart's own scale, so it stands at 1000 Hz and at 50 on
    // the value axis whatever the size of the window.
    const int x = w.Plot.x(1000);
    w.userMouseMove({}, x, w.Plot.y(50));
    // A search backwards from position 0 can match at the very start or nowhere, which makes this
    // a test for a prefix; the frequency that follows is left open.
    EXPECT_EQ(w.caption().rfind("Import of measurement data, cursor f=", 0), 0u) << w.caption();
    EXPECT_EQ(w.caption().substr(w.caption().size() - 4), " Ohm") << w.caption();
    ShiftState both;
    both.left = both.right = true;
    // Holding both buttons switches the read-out from the cursor to the curve. The file has more
    // than one quantity to read, and the unit shows which one is taken.
    w.userMouseMove(both, x, w.Plot.y(50));
    EXPECT_EQ(w.caption().rfind("Import of measurement data, curve f=", 0), 0u);
    EXPECT_NE(w.caption().find(" Ohm"), std::string::npos) << "the magnitude wins";
    ShiftState right;
    right.right = true;
    // x = 5 lies left of the chart, and leaving the chart has to take the last reading out of the
    // caption.
    w.userMouseMove(right, 5, w.Plot.y(50));
    EXPECT_EQ(w.caption(), "Import of measurement data");
}

TEST_F(MeasurementWindow, TheHiddenUpdateBoxBringsBackTheImportedCurve) {
    TMessenform& w = open();
    import(w, "rew_impedance.txt", 1);
    w.ComboBox1->userChoose(0);
    w.RadioButton5->userClick();
    MeasurementSlots[1].Used = False32;   // as the main window's delete button does
    // What counts is the change and not the value, hence the inversion of whatever is set. The
    // window then finds the slot it shows unused, returns to the import and disables the slot's
    // button.
    w.CheckBoxUpdate->setChecked(!w.CheckBoxUpdate->checked());
    EXPECT_TRUE(w.RadioButton1->checked());
    EXPECT_FALSE(w.RadioButton5->enabled());
}

/// The texts drawn on the window's surface, one a line.
std::string surfaceTexts(const Form& form) {
    std::string texts;
    for (const DrawOp& op : form.canvas().list().ops)
        if (const auto* t = std::get_if<draw::Text>(&op)) texts += t->text + "\n";
    return texts;
}

// Works on the recorded drawing list instead of pixels. Curves are told from the grid by a pen of
// width 2 or more, and no curve segment may enter the rectangle filled behind a label.
TEST_F(MeasurementWindow, TheChartsLabelsStandOnTheirBackgroundClearOfTheCurves) {
    TMessenform& w = open();
    import(w, "rew_spl.txt", 1);
    const auto& ops = w.canvas().list().ops;
    // These pointers lead into the recorded list, so nothing may rebuild that list before the
    // loops below have ended.
    std::vector<const draw::Polyline*> curves;
    std::optional<Pen> gridPen;
    for (const DrawOp& op : ops) {
        if (const auto* p = std::get_if<draw::Polyline>(&op); p && p->pen.width >= 2) curves.push_back(p);
        if (const auto* l = std::get_if<draw::Line>(&op); l && !gridPen) gridPen = l->pen;
    }
    ASSERT_EQ(curves.size() >= 2, true) << "level and phase";
    ASSERT_TRUE(gridPen);
    EXPECT_FALSE(curves[0]->pen == *gridPen);
    EXPECT_NE(curves[0]->pen.color, curves.back()->pen.color) << "level and phase in two colours";
    const auto crosses = [](Point a, Point b, const Rect& r) {
        // The step count is the longer side in pixels, so neighbouring samples are at most one
        // pixel apart: from (0,0) to (10,4) there are 10 steps, and step 5 is (5,2). The 1 avoids
        // a division by zero when both points coincide.
        const int steps = std::max({std::abs(b.x - a.x), std::abs(b.y - a.y), 1});
        for (int i = 0; i <= steps; ++i)
            if (r.contains({a.x + (b.x - a.x) * i / steps, a.y + (b.y - a.y) * i / steps})) return true;
        return false;
    };
    int labels = 0;
    // Starts at 1 because the background is looked for in the entry right before the text;
    // anything drawn between the two would count as a missing background.
    for (std::size_t i = 1; i < ops.size(); ++i) {
        const auto* text = std::get_if<draw::Text>(&ops[i]);
        const auto* fill = std::get_if<draw::FillRect>(&ops[i - 1]);
        // Texts above the lower edge of GroupBox1 are left out before a background is demanded of
        // them.
        if (!text || text->at.y < w.GroupBox1->top() + w.GroupBox1->height()) continue;
        ++labels;
        ASSERT_TRUE(fill) << "\"" << text->text << "\" has no background";
        for (const draw::Polyline* curve : curves)
            for (std::size_t k = 1; k < curve->points.size(); ++k)
                EXPECT_FALSE(crosses(curve->points[k - 1], curve->points[k], fill->rect)) << text->text;
    }
    // Without this lower bound the test would also pass on a chart that draws no labels.
    EXPECT_GT(labels, 20);
}

struct EmptyChartTexts {
    const char* settings;
    const char* nothingImported;
    const char* nothingRead;
    const char* slotEmpty;
    const char* outsideView;
};

// A class of its own for the parameter keeps the tests of MeasurementWindow running once, in the
// language they choose themselves.
class MeasurementChartReason : public MeasurementWindow, public ::testing::WithParamInterface<EmptyChartTexts> {};

// Takes one window through its states in turn: nothing imported, file unreadable, curve drawn,
// slot emptied, curve out of view. The steps share the window and its slots, so their order
// matters.
TEST_P(MeasurementChartReason, AnEmptyChartSaysWhyUntilACurveIsDrawn) {
    const EmptyChartTexts& t = GetParam();
    const auto shows = [](const std::string& texts, const char* reason) {
        return texts.find(reason) != std::string::npos;
    };
    TMessenform& w = open(t.settings);
    EXPECT_TRUE(shows(surfaceTexts(w), t.nothingImported)) << surfaceTexts(w);

    testfiles::writeAll(path("words.frd"), "frequency level phase\r\n");
    services_.queueFile(path("words.frd"), 3);
    w.SpeedButton5->userClick();
    messages();
    EXPECT_TRUE(shows(surfaceTexts(w), t.nothingRead)) << surfaceTexts(w);
    EXPECT_FALSE(shows(surfaceTexts(w), t.nothingImported));

    // A curve: its grid and labels, no reason.
    import(w, "rew_spl.txt", 1);
    std::string texts = surfaceTexts(w);
    EXPECT_NE(texts.find("1k"), std::string::npos) << texts;
    for (const char* reason : {t.nothingImported, t.nothingRead, t.slotEmpty, t.outsideView})
        EXPECT_FALSE(shows(texts, reason)) << reason;

    // A slot shown, then emptied behind the window's back.
    w.ComboBox1->userChoose(3);
    w.RadioButton2->userClick();
    EXPECT_FALSE(shows(surfaceTexts(w), t.slotEmpty));
    // Clearing the flag directly tells the window nothing, so the click that follows is needed to
    // have the chart drawn again.
    MeasurementSlots[4].Used = False32;
    w.SpeedButton2->userClick();
    EXPECT_TRUE(shows(surfaceTexts(w), t.slotEmpty)) << surfaceTexts(w);

    // A curve above 20 kHz: the normal view's grid with the reason, the full view the curve.
    testfiles::writeAll(path("ultrasonic.frd"), "30000\t80.0\r\n35000\t82.0\r\n40000\t81.0\r\n");
    w.RadioButton1->userClick();
    services_.queueFile(path("ultrasonic.frd"), 3);
    w.SpeedButton5->userClick();
    // The import is valid though no curve is visible: 30 to 40 kHz lies above the 20 kHz where the
    // normal view ends. The reason concerns the view and not the data, so the grid stays and the
    // full range brings out the curve.
    EXPECT_TRUE(w.Working.valid);
    texts = surfaceTexts(w);
    EXPECT_TRUE(shows(texts, t.outsideView)) << texts;
    EXPECT_NE(texts.find("1k"), std::string::npos) << "the grid stays";
    w.CheckBox3->userClick();
    EXPECT_FALSE(shows(surfaceTexts(w), t.outsideView));
}

INSTANTIATE_TEST_SUITE_P(
    BothLanguages, MeasurementChartReason,
    ::testing::Values(EmptyChartTexts{"", "Noch keine Messung importiert: Datei importieren",
                                      "Keine lesbaren Daten gefunden: andere Datei importieren",
                                      "Dieser Speicher enthält keine Messung: zuerst eine exportieren",
                                      "Die Kurve liegt außerhalb 10 Hz bis 20 kHz: \"Vollbereich\" anwählen"},
                      EmptyChartTexts{"[Info]\r\nSprache=english\r\n", "No measurement imported yet: import a file",
                                      "No readable data found: import another file",
                                      "This slot holds no measurement: export one into it",
                                      "The curve lies outside 10 Hz to 20 kHz: tick \"Full range\""}));

TEST_F(MeasurementWindow, PrintsTheWindowAfterAsking) {
    TMessenform& w = open();
    // The answer has to be queued before the click, because the question is asked while the click
    // is handled.
    services_.queueAnswer(MsgResult::Yes);
    w.SpeedButton3->userClick();
    EXPECT_EQ(messages(), std::vector<std::string>{"Fenster drucken?"});
    EXPECT_EQ(services_.printedForms().size(), 1u);
}

}  // namespace
