// The calculator's fixed texts in German and English.

#include <iterator>

#include "calculator/calculator_window.h"
#include "calculator/adc_resolution.h"
#include "calculator/file_size.h"
#include "calculator/levels_sound.h"
#include "core/number_text.h"
#include "frame/start_texts.h"
#include "frame/window_frame.h"

using namespace platform;

// Puts the window's fixed texts into German or English and tells the input edits which range rule
// and name belong to them. Two tables drive this: captionTable() pairs controls with captions and
// hints, rangeHints() pairs edits with rules, and both append rows supplied by other methods of
// the window. applyCaptions() builds both tables, hands them to the frame functions and then sets
// by hand the texts that depend on the window's state. The tables copy the control pointers out of
// the members when they are built, so the controls must be created before a language is set.
std::vector<frame::WindowText> Tunitcalc::captionTable() {
    // A row is the control, the German and English caption, then the German and English hint. The
    // order is purely positional, so a swapped pair still compiles and shows up as the wrong
    // language. nullptr fills the pair for which a row has no text: Button7 gets a hint, GroupBox1
    // a caption, Button4 both. Tab pages are addressed by index, so inserting a page shifts the
    // numbers used here. Page 7 is not in this list, because its name comes with
    // fileSizeCaptions().
    std::vector<frame::WindowText> t = {
        {SpeedButton1, nullptr, nullptr, "Fenster schließen", "close window"},
        {SpeedButton3, nullptr, nullptr, "Drucken", "print"},
        {SpeedButton4, nullptr, nullptr, "Hilfe", "help"},
        {SpeedButton2, nullptr, nullptr, "Konfiguration in Datei speichern (nur auf der Seite RMS)",
         "save configuration to file (only on the RMS tab)"},
        {SpeedButton5, nullptr, nullptr, "Konfiguration aus Datei laden (nur auf der Seite RMS)",
         "load configuration from file (only on the RMS tab)"},
        {SpeedButton11, nullptr, nullptr, "Zeichnungsausgabe aktualisieren (nur auf der Seite RMS)",
         "update graphics (only on the RMS tab)"},
        {TabbedNotebook1->page(0), "Länge ... Volumen", "length ... volume", nullptr, nullptr},
        {TabbedNotebook1->page(1), "Pegel", "level", nullptr, nullptr},
        // Short tab names: all eleven tabs stand in one row.
        {TabbedNotebook1->page(2), "f, Zeit", "f, time", nullptr, nullptr},
        {TabbedNotebook1->page(3), "f, Güte", "f, Q", nullptr, nullptr},
        {TabbedNotebook1->page(4), "Masse, Temp.", "mass, temp.", nullptr, nullptr},
        {TabbedNotebook1->page(5), "Interpolation", "interpolation", nullptr, nullptr},
        {TabbedNotebook1->page(6), "Musik", "music", nullptr, nullptr},
        {TabbedNotebook1->page(8), "ADC", "ADC", nullptr, nullptr},
        // Tab 0.
        {GroupBox1, "Länge", "length", nullptr, nullptr},
        {GroupBox2, "Fläche", "area", nullptr, nullptr},
        {GroupBox3, "Volumen", "volume / capacity", nullptr, nullptr},
        {laenge[5], nullptr, nullptr, "engl. Fuß plus Inches (Zoll)", "foot plus inches"},
        {laenge[6], "Zoll (Bruch)", "inch+frac.", "inch (Zoll) plus Bruch", "inch plus fraction"},
        // Tab 1.
        {GroupBox6, "Pegel, Schalldruck", "level, pressure", nullptr, nullptr},
        {GroupBox10, "dBu / dBV / U", "dBu / dBV / U", nullptr, nullptr},
        {Pegel[2], "U/I-Verhältnis", "U/I ratio", nullptr, nullptr},
        {Pegel[3], "P-Verhältnis", "P ratio", nullptr, nullptr},
        {Label54, "an", "at", nullptr, nullptr},
        {Label55, "Ohm", "Ohms", nullptr, nullptr},
        {Label56, "an", "at", nullptr, nullptr},
        {Label57, "Ohm", "Ohms", nullptr, nullptr},
        {GroupBox11, "Wechselspannung", "AC voltage", nullptr, nullptr},
        {Label64, "Ueff:", "Urms:", nullptr, nullptr},
        {Label65, "Us:", "Up:", nullptr, nullptr},
        {Label66, "Uss:", "Upp:", nullptr, nullptr},
        {Label67, "Crest-Faktor:", "Crest factor:", nullptr, nullptr},
        {Volt[0], "Ueff, Crest-Faktor -> Us, Uss", "Urms, Crest factor -> Up, Upp",
         "Spitzenspannungen Us, Uss aus Ueff und Crest-Faktor berechnen",
         "calculate peak voltages Up, Upp from Urms and Crest factor"},
        {Volt[1], "Us, Crest-Faktor -> Ueff, Uss", "Up, Crest factor -> Urms, Upp",
         "Effektivspannung Ueff und Uss aus Us und Crest-Faktor berechnen",
         "calculate peak voltage Upp and RMS voltage from Up and Crest factor"},
        {Volt[2], "Uss, Crest-Faktor -> Ueff, Us", "Upp, Crest factor -> Urms, Up",
         "Effektivspannung Ueff und Us aus Uss und Crest-Faktor berechnen",
         "calculate peak voltage Up and RMS voltage from Upp and Crest factor"},
        {Volt[3], "Ueff, Us -> Uss, Crest-Faktor", "Urms, Up -> Upp, Crest factor",
         "Spitzenspannung Uss und Crest-Faktor aus Ueff, Us berechnen",
         "calculate peak voltage Upp and Crest factor from Up and Urms"},
        {Volt[4], "Ueff, Uss -> Us, Crest-Faktor", "Urms, Upp -> Up, Crest factor",
         "Spitzenspannung Us und Crest-Faktor aus Ueff, Uss berechnen",
         "calculate peak voltage Up and Crest factor from Upp and Urms"},
        {Button4, "Sinus", "sine", "benutze Crest-Faktor=Wurzel(2) für sinusförmige Spannungen ",
         "use Crest factor=SQRT(2) for sine voltages"},
        {Button7, nullptr, nullptr, "kopiert die Spannung in V in das Urms-Feld",
         "copy voltage (V) into the Urms edit field"},
        // Tab 2.
        {GroupBox8, "Frequenz", "Frequency", nullptr, nullptr},
        {frequencyUnits[0], "Frequenz f Hz", "frequency f Hz", nullptr, nullptr},
        {frequencyUnits[1], "Frequenz f kHz", "frequency f kHz", nullptr, nullptr},
        {frequencyUnits[2], "Wellenlänge m", "wave length m", nullptr, nullptr},
        {frequencyUnits[3], "Wellenlänge cm", "wave length cm", nullptr, nullptr},
        {frequencyUnits[4], "Wellenlänge mm", "wave length mm", nullptr, nullptr},
        {frequencyUnits[5], "Periodendauer T s", "periode time T s", nullptr, nullptr},
        {frequencyUnits[6], "Periodendauer T ms", "periode time T ms", nullptr, nullptr},
        {frequencyUnits[7], "Periodendauer T µs", "periode time T µs", nullptr, nullptr},
        {ScrollBar2, nullptr, nullptr, "Lufttemperatur", "air temperature"},
        {Label52, nullptr, nullptr, "Lufttemperatur", "air temperature"},
        {Label53, "Temperatur", "temperature", nullptr, nullptr},
        {GroupBox9, "Laufzeiten", "runtimes", nullptr, nullptr},
        {runtime[0], nullptr, nullptr, "Mikrosekunden", "micro seconds"},
        {runtime[1], nullptr, nullptr, "Millisekunden", "milli seconds"},
        {runtime[2], nullptr, nullptr, "Sekunden", "seconds"},
        {runtime[3], nullptr, nullptr, "Millimeter", "millimeters"},
        {runtime[4], nullptr, nullptr, "Zentimeter", "centimeters"},
        {runtime[5], nullptr, nullptr, "Meter", "meters"},
        {GroupBox12, "Line-Array", "Line-Array", nullptr, nullptr},
        {LabelLA, "Übergang von Nah- zu Fernfeld (Punktquelle)", "near field to far sound field (point source)",
         nullptr, nullptr},
        {RadioButtonLA[0], "Abstand (m)", "distance (m)", nullptr, nullptr},
        {RadioButtonLA[1], "Höhe (m)", "height (m)", nullptr, nullptr},
        {RadioButtonLA[2], "Frequenz (Hz)", "frequency (Hz)", nullptr, nullptr},
        {LabelLA0, "Schallgeschwindigkeit (m/s)", "sonic speed (m/s)", nullptr, nullptr},
        {Label43, nullptr, nullptr, "Schallgeschwindigkeit", "speed of sound"},
        {Label50, nullptr, nullptr, "Schallgeschwindigkeit", "speed of sound"},
        // Tab 3.
        {Label103, "Umrechnung Güte, Grenzfrequenzen, Bandbreite, Dämpfung",
         "calculation Q-factor, cut frequencies, bandwidth, damping", nullptr, nullptr},
        {qCaptions[0], "untere Grenzfrequenz f1", "lower cut frequency f1", nullptr, nullptr},
        {qCaptions[1], "Mittenfrequenz fm", "center (middle) frequency fm", nullptr, nullptr},
        {qCaptions[2], "obere Grenzfrequenz f2", "upper cut frequency f2", nullptr, nullptr},
        {qCaptions[3], "Bandbreite B", "bandwidth B", nullptr, nullptr},
        {qCaptions[4], "Güte Q", "Q-factor", nullptr, nullptr},
        {qCaptions[5], "Dämpfung d", "damping d", nullptr, nullptr},
        // Tab 4.
        {GroupBox4, "Masse, Gewicht", "mass / weight", nullptr, nullptr},
        {GroupBox14, "Temperatur", "temperature", nullptr, nullptr},
        // Tab 5.
        {GroupBox7, "Interpolation", "Interpolation", nullptr, nullptr},
        {inpol_q, "quadratisch", "square", nullptr, nullptr},
        {inpol_k, "kubisch", "cubic", nullptr, nullptr},
        {inpol_log, "logarithmisch", "logarithmic", nullptr, nullptr},
        {Label42, nullptr, nullptr, "gesuchter Zielwert", "calculated target value"},
        {GroupBox20, "Mittelwert von X1 und X2", "Mean (average) value of X1 and X2", nullptr, nullptr},
        // Tab 6.
        {GroupBox13, "BPM", "BPM", nullptr, nullptr},
        {RadioButtonBPM3, "Taktzeit T (ms)", "beat T (ms)", nullptr, nullptr},
        {Button2, nullptr, nullptr, "klicken im Takt zur BPM-Bestimmung", "click on each beat to determine BPM"},
        {SpeedButtonTapok, nullptr, nullptr, "klicken um ermittelten BPM-Wert für Umrechnung zu nutzen",
         "click to use determined BPM for calculation"},
        {GroupBox15, "Frequenz-Ton-Umrechnung", "Frequency tone calculation", nullptr, nullptr},
        {Label133, "Kammerton a' : (Hz)", "concert pitch A4 : (Hz)", nullptr, nullptr},
        {CheckBox5, nullptr, nullptr, "aufsteigend", "ascending"},
        // Tab 8.
        {Label92, "ADC-Auflösung Bit", "ADC resolution bits", nullptr, nullptr},
        {Label93, "Maximalwert ADC", "ADC maximum value", nullptr, nullptr},
        {Label102, "Minimalwert ADC", "ADC minimum value", nullptr, nullptr},
        {Label94, "obere Referenz", "upper reference", nullptr, nullptr},
        {Label95, "untere Referenz", "lower reference", nullptr, nullptr},
        {ADCRadioButton1, "Spannung", "voltage", nullptr, nullptr},
        {ADCRadioButton2, "ADC-Wert (dezimal)", "ADC value (decimal)", nullptr, nullptr},
        {Label100, nullptr, nullptr, "Hexadezimal-Wert", "hexadecimal value"},
        // Tab 10.
        {TabbedNotebook1->page(10), "DMX", "DMX", nullptr, nullptr},
        {GroupBox17, "Bank-Verwaltung", "bank management", nullptr, nullptr},
        {RadioButtonDMX1, "Bank, Kanal", "bank && channel", nullptr, nullptr},
        {RadioButtonDMX2, "DMX-Adresse", "DMX-addr.:", nullptr, nullptr},
        {Label116, "Bank:", "bank:", nullptr, nullptr},
        {Label117, "Kanal:", "channel:", nullptr, nullptr},
        {Label118, "DMX-Adresse:", "DMX-addr:", nullptr, nullptr},
        {GroupBox19, "RGB(W) Farbdarstellung", "RGB(W) color setting", nullptr, nullptr},
        {Label110, nullptr, nullptr, "HTML-Farbcode (Doppelklick, um Wert in die Zwischenablage zu kopieren)",
         "HTML color code (double click to copy value to clipboard)"},
    };
    // The file-size rows stand beside the code that creates their controls, so a control added
    // there gets its texts there too. The returned vector is a temporary, but the range-based loop
    // keeps it alive until the last row is copied.
    for (const frame::WindowText& r : fileSizeCaptions()) t.push_back(r);
    for (const frame::WindowText& r : rmsCaptions()) t.push_back(r);
    // These rows cover GroupBox18 and its check boxes. The other texts of the DMX page stand in
    // the list above.
    for (const frame::WindowText& r : dipCaptions()) t.push_back(r);
    return t;
}

// Collects the edits whose range is fixed, with the address of the rule and a German and English
// name. Since addresses are stored and not rules, a rule used here must outlive the returned
// table, so a local variable will not do. Edit6, Edit7 and Edit8 are absent on purpose of their
// ranges: these change with the selected unit, so CalcFileSize() builds the rules and applies the
// hints itself.
std::vector<frame::RangeHint> Tunitcalc::rangeHints() {
    using frame::Text;
    // Edit10 and Edit12 carry a rule with an empty Text, so they have a range but no name of their
    // own. The line-array rows use one index constant for both the edit and the rule, which keeps
    // the two arrays in step: kLaHeight picks the height edit together with the height rule.
    std::vector<frame::RangeHint> hints = {
        {Edit15, &calc::kTerminationRule,
         Text{"Abschlusswiderstand als dBm-Basis Eingangswert", "terminated resistance for dBm base for input value"}},
        {Edit16, &calc::kTerminationRule,
         Text{"Abschlusswiderstand als dBm-Basis Ausgabewert", "terminated resistance for dBm base for output value"}},
        {Edit17, &calc::kVoltageRule, Text{"Effektivspannung Ueff / Urms", "Root-Mean-Square voltage Urms"}},
        {Edit18, &calc::kVoltageRule, Text{"einfache Spitzenspannung Us / Upeak", "peak voltage Upeak"}},
        {Edit19, &calc::kVoltageRule, Text{"Spitze-Spitze-Spannung Uss / Upeak2peak", "peak-to-peak voltage Upp"}},
        {Edit20, &calc::kCrestRule, Text{"Verhältnis Us zu Ueff", "ratio Up / Urms"}},
        {Edit10, &calc::kPositiveRule, {}},
        {Edit11, &calc::kSoundSpeedRule, Text{"Schallgeschwindigkeit", "speed of sound"}},
        {Edit12, &calc::kPositiveRule, {}},
        {Edit13, &calc::kSoundSpeedRule, Text{"Schallgeschwindigkeit", "speed of sound"}},
        {Edit24, &calc::kSoundSpeedRule, Text{"Schallgeschwindigkeit", "speed of sound"}},
        {lineArrayEdits[calc::kLaDistance], &calc::kLineArrayRules[calc::kLaDistance], Text{"Abstand", "distance"}},
        {lineArrayEdits[calc::kLaHeight], &calc::kLineArrayRules[calc::kLaHeight], Text{"Höhe", "height"}},
        {lineArrayEdits[calc::kLaFrequency], &calc::kLineArrayRules[calc::kLaFrequency], Text{"Frequenz", "frequency"}},
    };
    // Besides tempo and concert pitch, this array holds the ADC resolution, the area, volume, mass
    // and length inputs and the acceleration of gravity. The address of what tempoRule() returns
    // is stored, so that function has to return a reference to a rule that lives on after the
    // call.
    const frame::RangeHint music[] = {
        {Edit25, &calc::tempoRule(calc::TempoMode::Bpm), Text{"Schläge pro Minute", "beats per minute"}},
        {Edit26, &calc::tempoRule(calc::TempoMode::Bps), Text{"Schläge pro Sekunde", "beats per second"}},
        {Edit27, &calc::tempoRule(calc::TempoMode::BeatTime), Text{"Taktzeit", "beat time"}},
        {EditKammerton, &calc::kConcertPitchRule, Text{"Kammerton a'", "concert pitch A4"}},
        {adcedit1, &calc::kAdcBitsRule, Text{"Auflösung", "resolution"}},
        {Edit3, &calc::kQuantityRule, Text{"Fläche", "area"}},
        {Edit5, &calc::kQuantityRule, Text{"Volumen", "volume"}},
        {Edit4, &calc::kQuantityRule, Text{"Masse", "mass"}},
        {Edit1, &calc::kLengthRule, Text{"Länge", "length"}},
        {Edit42, &calc::kGravityRule, Text{"Fallbeschleunigung g", "acceleration of gravity g"}},
    };
    // std::begin and std::end take the length from the array's type, so a row can be added above
    // without changing a count.
    hints.insert(hints.end(), std::begin(music), std::end(music));
    // Adds the four picture inputs, Edit29 to Edit32.
    for (const frame::RangeHint& h : fileSizeRangeHints()) hints.push_back(h);
    for (const frame::RangeHint& h : rmsRangeHints()) hints.push_back(h);
    // Adds the single row for Edit36, the DMX address with its range 1 to 512.
    for (const frame::RangeHint& h : dipRangeHints()) hints.push_back(h);
    return hints;
}

// Brings the window to one language and can be called repeatedly, because the tables hold both
// languages and nothing is translated from the text currently shown. What depends on the window's
// state is handled after the tables: the hint of Edit2, the untouched start values and the hint of
// Label29.
void Tunitcalc::applyCaptions(bool english) {
    frame::applyHelpFileName(english);
    // Both tables are temporaries that end with their statement, so pointers or references to
    // their rows must not be kept beyond the call. The controls and rules that the rows point to
    // do live on.
    frame::applyWindowTexts(captionTable(), english);
    frame::applyRangeHints(rangeHints(), english);
    // These are contents of edits, not captions or hints, so the table's columns have no place for
    // them. Each call writes them anew and replaces what the two edits hold.
    Editxtab->setText(english ? "table x value" : "Tabelle X-Wert");
    Editytab->setText(english ? "table y value" : "Tabelle Y-Wert");
    // The meaning of Edit2 follows the selected length unit. With laenge[6] checked it takes a
    // fraction on top of the inches, otherwise it takes inches on top of the feet. A table row has
    // one fixed hint per language and cannot express that choice. The state is read at the time of
    // this call.
    if (laenge[6]->checked())   // laenge6
        Edit2->setHint(english ? "optional input of fraction e.g. \"3/4\" additional to inches"
                               : "optionale Eingabe eines zusätzliches Bruches z.B. \"3/4\" der Inches");
    else
        Edit2->setHint(english ? "optional input of additional inches to the foot value"
                               : "Die optionale Eingabe der Inches zum Foot-Wert");
    // Start values that are still as they were: in the language's decimal mark.
    const frame::StartText starts[] = {{Edit20, "1.41421"}, {Edit42, "9.81"}, {Edit6, "1411.2"}};
    // Each entry has to agree with the text the edit was created with; for Edit6 that is the
    // "1411.2" in createFileSizeTab(). If a start value is changed there, change it here too, or
    // the untouched edit is no longer recognised as such.
    frame::localizeStartTexts(starts);
    // A double click on Label29 changes its unit, so the hint is derived from the caption it has
    // now. A language switch thereby keeps the chosen unit and changes just the wording of its
    // hint.
    Label29->setHint(calc::RateUnitHint(Label29->caption(), english));
    setCaption(english ? "Calculator and converter" : "Umrechner");
}

// Both setters run through applyCaptions(), so the two languages cover the same controls.
void Tunitcalc::SetCaptionsGerman() { applyCaptions(false); }

void Tunitcalc::SetCaptionsEnglish() { applyCaptions(true); }
