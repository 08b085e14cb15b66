// The main window's summary panels: switching, rebuilding from the shared
// records, and the panels' delete, undo and normalise buttons.

#include <memory>

#include "core/slot_names.h"
#include "core/arithmetic.h"
#include "core/frequency_grid.h"
#include "core/main_panel.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/shared_records.h"
#include "core/window_color.h"
#include "frame/filter_chain_steps.h"
#include "measurement/measurement_window.h"
#include "shell/box_advice.h"
#include "shell/main_window.h"
#include "platform/services.h"

using namespace platform;

namespace {

// The number is formatted first and its decimal mark is adjusted on the finished text, so the
// summary captions built with this helper share one number style.
std::string fixed(double v, int decimals) { return LocalizeDecimalMark(formatFixed(v, decimals), 0); }

// Any answer other than Yes counts as a refusal, and the callers then return before they have
// changed anything.
bool askYes(const std::string& text) {
    return messageDlg(text, MsgKind::Confirmation, MsgButtons::YesNo) == MsgResult::Yes;
}

// Takes a plain code because it serves both the advice list and the type stored with a simulation
// result. A code outside the list gives "?", so a caption can still be built from it.
std::string boxTypeText(int code, bool english) {
    switch (code) {
    case BoxOpenBaffle: return english ? "open baffle" : "offene Schallwand";
    case BoxClosed: return english ? "closed box" : "geschlossene Box";
    case BoxReflex: return english ? "vented box" : "Bassreflex";
    case BoxClosedBandPass: return english ? "closed band-pass" : "geschlossener Bandpass";
    case BoxVentedBandPass: return english ? "vented band-pass" : "ventilierter Bandpass";
    case BoxClosedBandPassPushPull: return english ? "closed band-pass, push-pull" : "geschl. Bandpass, Push-Pull";
    case BoxVentedBandPassPushPull: return english ? "vented band-pass, push-pull" : "vent. Bandpass, Push-Pull";
    case BoxMeasurement: return english ? "measurement" : "Messung";
    default: return "?";
    }
}

}  // namespace

// ---------------------------------------------------------------- switching

void TForm1::ShowMainPanel(int panel) {
    // The number is used as an index and stored in the settings below, so it is corrected first: 0
    // or 7, for example, opens panel 2.
    if (panel < 1 || panel > 6) panel = 2;
    // After the correction exactly one i equals panel, so one panel ends up visible and one tab
    // underlined in navy. The tab and panel tables are used from index 1.
    for (int i = 1; i <= 6; ++i) {
        Label* tab = TabLabel[std::size_t(i)];
        // This is a copy of the tab's font; the changes reach the label only through setFont
        // below.
        Font f = tab->font();
        f.bold = true;
        f.underline = i == panel;
        f.color = i == panel ? colors::Navy : colors::Black;
        tab->setFont(f);
        PanelOf[std::size_t(i)]->setVisible(i == panel);
    }
    // The advice panel is not one of the six in PanelOf, so the loop does not reach it. It goes
    // with panel 2, whose rebuild writes the advice captions.
    PanelAdvice->setVisible(panel == 2);
    // Must be stored before RefreshMainPanel runs, because that method returns at once for a panel
    // that is not the current one.
    AppSettings.CurrentPanel = panel;
    setColor(WindowColor(AppSettings.color));
    RefreshMainPanel(panel);
    invalidate();   // the tabs follow
}

// Callers can report a change to any panel's data without knowing what is on screen. A hidden
// panel is skipped and keeps its old captions until ShowMainPanel makes it current and rebuilds
// it.
void TForm1::RefreshMainPanel(int panel) {
    if (panel != AppSettings.CurrentPanel) return;
    switch (panel) {
    case 1: rebuildMeasurements(); break;
    case 2: rebuildLoudspeaker(); break;
    case 3: rebuildBoxSimulations(); break;
    case 4: rebuildFilters(); break;
    case 5: showChainUndo(); break;   // its list is written by the chain writers
    default: break;   // 6 never changes
    }
}

// The tag of the tab label carries its panel number; ShowMainPanel deals with values outside 1..6.
void TForm1::TabLabelClick(Control& sender) { ShowMainPanel(sender.tag()); }

// ---------------------------------------------------------------- rebuilding

void TForm1::rebuildMeasurements() {
    const bool english = isEnglish();
    for (int k = 1; k <= 6; ++k) {
        const TMeasurementSlot& slot = MeasurementSlots[std::size_t(k)];
        std::string text = measurementSlotName(k, english) + ": ";
        // The display choices 5..7 name slots 1..3, 2..4 slots 4..6.
        const std::string& name = SlotNames[std::size_t(k <= 3 ? k + 4 : k - 2)];
        // FirstIndex and LastIndex are positions on the frequency grid and become Hz only for
        // display. They are read only when Used is set, since deleting a slot clears that flag and
        // leaves the other fields as they were.
        if (slot.Used != 0) {
            // The slot number decides the unit: slots 1 to 3 are shown in ohms, 4 to 6 in dB.
            const char* unit = k <= 3 ? " Ohm" : " dB";
            text += (name.empty() ? std::string("-") : name) + ", " + fixed(IndexToFrequency(slot.FirstIndex), 0) +
                    " - " + fixed(IndexToFrequency(slot.LastIndex), 0) + " Hz, min " + fixed(slot.MinValue, 1) +
                    unit + ", max " + fixed(slot.MaxValue, 1) + unit;
        } else {
            text += english ? "empty" : "leer";
        }
        LabelMess[std::size_t(k)]->setCaption(text);
        SpeedButtonmess[std::size_t(k)]->setEnabled(slot.Used != 0);
    }
}

void TForm1::rebuildLoudspeaker() {
    const bool english = isEnglish();
    const TDriverParams& d = CurrentDriver;
    // A single ampersand in a caption would be taken as a shortcut mark, so it is doubled here.
    // The hint below gets the name unchanged.
    LabelDriverName->setCaption(DoubleAmpersands(d.manufactor + " " + d.name));
    LabelDriverName->setHint(d.manufactor + " " + d.name);
    std::vector<std::string> lines = {
        "Qts = " + fixed(d.Qts, 2),
        "Qes = " + fixed(d.Qes, 2),
        "Qms = " + fixed(d.Qms, 2),
        "Vas = " + fixed(d.Vas, 1) + " l",
        "fs = " + fixed(d.fs, 1) + " Hz",
        "Re = " + fixed(d.Re, 2) + " Ohm",
        (english ? "diameter = " : "Durchmesser = ") + fixed(d.dia, 1) + " cm",
        "Le = " + fixed(d.Le, 0) + " µH",
        (english ? "power = " : "Belastbarkeit = ") + fixed(d.RMSpower, 0) + " W",
        "SPL = " + fixed(d.SPL, 1) + " dB (1 W, 1 m)",
        "Z = " + fixed(d.Znom, 0) + " Ohm",
        "EBP = " + fixed(efficiencyBandwidthProduct(d), 0) + " Hz",
    };
    // The driver's comment is added last and only when there is one, so the memo does not end in a
    // blank line.
    if (!d.comment.empty()) lines.push_back(d.comment);
    MemoDriver->setLines(lines);
    const auto advice = adviseBoxTypes(d);
    // Two limits apply: the number of suggestions returned and the three labels available.
    // Suggestions after the third are not shown.
    for (std::size_t i = 0; i < advice.size() && i < 3; ++i) {
        const BoxAdvice& a = advice[i];
        LabelAdvice[i]->setCaption(boxTypeText(a.box, english) + ": " + ratingText(a.rating, english) + " (" +
                                   (english ? a.reasonEnglish : a.reasonGerman) + ")");
        // Black stays for every rating other than Good and Poor. The colour is set on each pass,
        // so a green or maroon label from the previous driver does not carry over.
        Color c = colors::Black;
        if (a.rating == BoxRating::Good) c = colors::Green;
        if (a.rating == BoxRating::Poor) c = colors::Maroon;
        LabelAdvice[i]->setFontColor(c);
    }
}

void TForm1::rebuildBoxSimulations() {
    const bool english = isEnglish();
    for (int k = 1; k <= 6; ++k) {
        std::string text = "#" + std::to_string(k) + " ";
        // The result record is read only for a used slot. The same test sets the delete button
        // below, so caption and button agree.
        if (BoxSimulationSlot.used(k)) {
            const resultvalues& v = BoxSimulationSlot.ResultValues[std::size_t(k)];
            text += boxTypeText(v.BoxType, english) + ": " + DoubleAmpersands(v.Description);
            // The driver count appears only when it says something: 2 adds " (2x)", while 1 adds
            // nothing.
            if (v.DriverCount > 1) text += " (" + std::to_string(v.DriverCount) + "x)";
            // BoxValue1 is printed as a volume in litres, which makes no sense for an open baffle
            // or a measurement, so those two types are left out.
            if (v.BoxType != BoxOpenBaffle && v.BoxType != BoxMeasurement)
                text += ", Vb = " + fixed(double(v.BoxValue1), 1) + " l";
        } else {
            text += english ? "empty" : "leer";
        }
        LabelBoxsim[std::size_t(k)]->setCaption(text);
        SpeedButtonbox[std::size_t(k)]->setEnabled(BoxSimulationSlot.used(k));
    }
}

void TForm1::rebuildFilters() {
    const bool english = isEnglish();
    const char* sectionsDe[] = {"Tiefpass", "Bandpass", "Hochpass"};
    const char* sectionsEn[] = {"low pass", "band pass", "high pass"};
    const TCrossoverExchange& x = CrossoverExchange;
    for (int b = 0; b < 3; ++b) {
        std::string text = english ? sectionsEn[b] : sectionsDe[b];
        // Element 0 of these arrays is a header, not a curve point or a part value: the level
        // array holds the first grid index there, the phase array the last one, and the parts
        // array the order.
        const double first = x.CrossoverLevel[std::size_t(b)][0];
        const double order = x.CrossoverParts[std::size_t(b)][0];
        // The headers are whole numbers kept as doubles, so 0.5 separates 0, meaning not
        // published, from 1 and above. Both must be set before the indices are turned into
        // frequencies.
        if (first > 0.5 && order > 0.5) {
            text += ": " + std::string(english ? "order " : "Ordnung ") + fixed(order, 0) + ", " +
                    fixed(IndexToFrequency(int(first)), 0) + " - " +
                    fixed(IndexToFrequency(int(x.CrossoverPhase[std::size_t(b)][0])), 0) + " Hz";
        } else {
            text += english ? ": not published" : ": nicht übernommen";
        }
        LabelSection[std::size_t(b)]->setCaption(text);
    }
    // Applies the same two-part test as the section rows, so the request to publish a section
    // first cannot contradict what those rows show.
    bool published = false;
    for (int b = 0; b < 3; ++b)
        published = published || (x.CrossoverLevel[std::size_t(b)][0] > 0.5 && x.CrossoverParts[std::size_t(b)][0] > 0.5);
    // Row 3 belongs to the total crossover and takes precedence. The request to publish a section
    // appears only while the check box is on and all three sections are missing; otherwise the
    // label is blank.
    if (x.CrossoverLevel[3][0] > 0.5)
        LabelTotal->setCaption(english ? "total crossover computed" : "Gesamtweiche berechnet");
    else if (CheckBoxFilter->checked() && !published)
        LabelTotal->setCaption(english ? "no section published yet: publish a low, band or high pass first"
                                       : "noch kein Abschnitt übernommen: erst Tiefpass, Bandpass oder Hochpass übernehmen");
    else
        LabelTotal->setCaption("");
    const char* targetsDe[] = {"Tiefpass", "Bandpass", "Hochpass", "Equalizer"};
    const char* targetsEn[] = {"low pass", "band pass", "high pass", "equalizer"};
    auto target = [&](int t) { return std::string(english ? targetsEn[t] : targetsDe[t]); };
    // The rows share one numbering: 0 to 3 are impedance corrections, 4 to 6 equalizers and 7 to
    // 10 attenuators. Row 5 is thus EqExport[1], for the band pass, and row 9 is PadExport[2], for
    // the high pass. SpeedButtonExportClick splits its tag the same way, so both must change
    // together.
    for (int e = 0; e < 11; ++e) {
        std::string text;
        bool filled = false;
        if (e < 4) {
            const TNetworkExport& n = x.ImpCorrExport[std::size_t(e)];
            filled = n.present();
            text = (english ? "impedance correction -> " : "Impedanzkorrektur -> ") + target(e);
            if (filled)
                text += ": R1 " + fixed(n.Parts[1], 1) + " Ohm, L " + fixed(n.Parts[2], 2) + " mH, C1 " +
                        fixed(n.Parts[4], 1) + " µF, R2 " + fixed(n.Parts[5], 1) + " Ohm, C2 " + fixed(n.Parts[6], 1) +
                        " µF";
        } else if (e < 7) {
            // The meaning of Parts depends on the network. Here element 3 is Ri and element 4 the
            // only capacitor, while the impedance correction uses 4 and 6 for its two capacitors
            // and 5 for R2.
            const TNetworkExport& n = x.EqExport[std::size_t(e - 4)];
            filled = n.present();
            text = "Equalizer -> " + target(e - 4);
            if (filled)
                text += ": R " + fixed(n.Parts[1], 1) + " Ohm, L " + fixed(n.Parts[2], 2) + " mH, Ri " +
                        fixed(n.Parts[3], 1) + " Ohm, C " + fixed(n.Parts[4], 1) + " µF";
        } else {
            const TPadExport& p = x.PadExport[std::size_t(e - 7)];
            filled = p.PadExported != 0;
            text = (english ? "attenuator -> " : "Dämpfungsglied -> ") + target(e - 7);
            if (filled) {
                text += ": R1 " + fixed(p.R1, 2) + " Ohm";
                // R2 is shown only for an attenuator with a shunt; without one, R1 is the whole
                // network.
                if (p.PadHasShunt != 0) text += ", R2 " + fixed(p.R2, 2) + " Ohm";
            }
        }
        if (!filled) text += english ? ": empty" : ": leer";
        LabelExport[std::size_t(e)]->setCaption(text);
        SpeedButtonExport[std::size_t(e)]->setEnabled(filled);
    }
}

// ---------------------------------------------------------------- delete buttons

void TForm1::deleteMeasurementSlot(int k) {
    // k indexes the table directly, without a range check, so callers must pass a slot number from
    // 1 to 6.
    TMeasurementSlot& slot = MeasurementSlots[std::size_t(k)];
    // The question comes only if the setting asks for it and the slot holds data. An empty slot
    // goes through without a dialog.
    if (AppSettings.AskBeforeOWmess != 0 && slot.Used != 0 &&
        !askYes(isEnglish() ? "Delete existing values?" : "Vorhandene Werte löschen?"))
        return;
    // Only the flag is cleared and the values stay in the record, so readers have to test Used
    // before anything else.
    slot.Used = False32;
    RefreshMainPanel(1);
    // The measurement window's hidden box: its click brings that window in line.
    if (Messenform) Messenform->CheckBoxUpdate->setChecked(!Messenform->CheckBoxUpdate->checked());
}

// The tag is the slot number, 1 to 6, as in the rows of rebuildBoxSimulations.
void TForm1::SpeedButtonboxClick(Control& sender) {
    const int k = sender.tag();
    if (AppSettings.AskBeforeOWbsim != 0 && BoxSimulationSlot.used(k) &&
        !askYes(isEnglish() ? "Delete existing values?" : "Vorhandene Werte löschen?"))
        return;
    // The whole mark goes, so that no window imports the cleared slot.
    BoxSimulationSlot.ResultCurves[std::size_t(k)][0] = 0;
    BoxSimulationSlot.ResultGrid[std::size_t(k)][0] = 0;
    RefreshMainPanel(3);
}

void TForm1::SpeedButtonExportClick(Control& sender) {
    const int e = sender.tag();
    TCrossoverExchange& x = CrossoverExchange;
    // This flag only decides whether to ask. The clearing below also runs for an empty row, where
    // it changes nothing visible.
    bool filled;
    if (e < 4)
        filled = x.ImpCorrExport[std::size_t(e)].present();
    else if (e < 7)
        filled = x.EqExport[std::size_t(e - 4)].present();
    else
        filled = x.PadExport[std::size_t(e - 7)].PadExported != 0;
    if (AppSettings.AskBeforeOWfsim != 0 && filled &&
        !askYes(isEnglish() ? "Delete existing values?" : "Vorhandene Werte löschen?"))
        return;
    // Network exports have no flag of their own, so the leading elements of the parts and of the
    // impedance are zeroed. An attenuator has PadExported for this purpose. The remaining values
    // stay in the record.
    if (e < 7) {
        TNetworkExport& n = e < 4 ? x.ImpCorrExport[std::size_t(e)] : x.EqExport[std::size_t(e - 4)];
        n.Parts[0] = 0;
        n.ImpedanceReal[0] = 0;
    } else {
        x.PadExport[std::size_t(e - 7)].PadExported = False32;
    }
    RefreshMainPanel(4);
}

// ---------------------------------------------------------------- filter chain

void TForm1::SpeedButtonRCFilterPanelUndoClick(Control&) {
    const bool english = isEnglish();
    TFilterChain& chain = FilterChain;
    // The arrow is greyed on an empty chain; its hint says why.
    if (chain.StepCount < 1) {
        showChainUndo();
        return;
    }
    if (AppSettings.AskBeforeOWRCf != 0 &&
        !askYes(english ? "Remove the last step of the RC filter export?"
                        : "Letzten Schritt des RC-Filterexports zurücknehmen?"))
        return;
    const int n = chain.StepCount;
    // With one step there is no earlier total to return to, so the whole chain is reset, including
    // list and label.
    if (n == 1) {
        emptyFilterChain();
        return;
    }
    // Step entries count from 1 and hold the running total after that step, so undo copies the
    // previous entry instead of subtracting. With n = 3, entry 2 becomes the total again, free of
    // rounding residue.
    chain.TotalLevel = chain.StepLevel[std::size_t(n - 1)];
    chain.TotalPhase = chain.StepPhase[std::size_t(n - 1)];
    chain.ChainMax = chain.StepMax[std::size_t(n - 1)];
    // A step owns two rows at the end of the list. The size is read again on each pass, and the
    // test for an empty list stops the loop if fewer rows are left.
    for (int i = 0; i < 2 && !ListBoxRCFilter->items().empty(); ++i)
        ListBoxRCFilter->deleteItem(int(ListBoxRCFilter->items().size()) - 1);
    chain.StepCount = n - 1;
    // The flag is derived from the restored maximum: 3.0 sets it, while zero, a tiny rounding
    // residue or a negative value clears it.
    chain.ChainMaxFlag = toBool32(chain.ChainMax > 1e-11);
    LabelRCFilterpanelMaxdB->setCaption(filterChainMaxLabel(chain.ChainMax));
    showChainUndo();
}

// On an empty chain this only brings the buttons in line and asks nothing.
void TForm1::SpeedButtonRCFilterPanelClearClick(Control&) {
    if (FilterChain.StepCount < 1) {
        showChainUndo();
        return;
    }
    if (AppSettings.AskBeforeOWRCf != 0 &&
        !askYes(isEnglish() ? "Clear all steps of the RC filter export?" : "Alle Schritte des RC-Filterexports löschen?"))
        return;
    emptyFilterChain();
}

// Shared by the clear button and by undo of the last remaining step. The stored step entries are
// not wiped; a StepCount of 0 puts them out of use. showChainUndo comes last because it reads that
// count.
void TForm1::emptyFilterChain() {
    TFilterChain& chain = FilterChain;
    chain.TotalLevel.fill(0.0);
    chain.TotalPhase.fill(0.0);
    chain.StepCount = 0;
    chain.ChainMax = 0;
    chain.ChainMaxFlag = False32;
    ListBoxRCFilter->clearItems();
    LabelRCFilterpanelMaxdB->setCaption("Max.: 0 dB");
    showChainUndo();
}

// Everything here follows from StepCount, so code that takes the count to or from zero has to call
// this afterwards. The hint changes with the state to explain why a button is grey.
void TForm1::showChainUndo() {
    const bool english = isEnglish();
    const bool any = FilterChain.StepCount >= 1;
    SpeedButtonRCFilterPanelUndo->setEnabled(any);
    SpeedButtonRCFilterPanelUndo->setHint(
        any ? (english ? "undo the last step" : "letzten Schritt zurücknehmen")
            : (english ? "undo the last step: the RC filter export has no step"
                       : "letzten Schritt zurücknehmen: der RC-Filterexport hat keinen Schritt"));
    SpeedButtonRCFilterPanelClear->setEnabled(any);
    SpeedButtonRCFilterPanelClear->setHint(
        any ? (english ? "clear all steps of the RC filter export" : "alle Schritte des RC-Filterexports löschen")
            : (english ? "clear the RC filter export: it has no step"
                       : "RC-Filterexport löschen: er hat keinen Schritt"));
}

void TForm1::LabelRCFilterpanelMaxdBDblClick(Control&) {
    const bool english = isEnglish();
    TFilterChain& chain = FilterChain;
    // Normalising adds a step of its own. With 11 stored it becomes number 12, the last one
    // allowed; an empty chain has nothing to shift.
    if (chain.StepCount < 1 || chain.StepCount > 11) {
        showMessage("Maximum 12 iteration can be saved");
        return;
    }
    if (IsZero(chain.ChainMax)) {
        showMessage(english ? "values still normalized" : "Werte sind schon normalisiert");
        return;
    }
    // Shifting by the negative maximum brings the peak to 0 dB: a maximum of 3.2 gives a change of
    // -3.2.
    const double change = -chain.ChainMax;
    const std::string question =
        (english ? "normalize all values (max value= 0dB) by change of "
                 : "normalisiere alle Werte (Maxwert= 0dB) durch Änderung um ") +
        SignedNumberText(LocalizeDecimalMark(formatFixed(change, 2), 0)) + "dB?";
    if (!askYes(question)) return;
    auto level = std::make_unique<GridArray>();
    auto phase = std::make_unique<GridArray>();
    // The same level at every grid point and zero phase move the whole curve up or down without
    // altering its shape.
    level->fill(change);
    phase->fill(0.0);
    // If the step is refused, nothing below runs, so the maximum, its flag and the list are not
    // touched here.
    if (!appendFilterChainStep(*level, *phase)) return;
    // Read after the append, so n is the index of the new step. Its maximum is set to exactly 0,
    // which lets the IsZero test above recognise a chain that is already normalised and gives a
    // later undo the right value to restore.
    const int n = chain.StepCount;
    chain.StepMax[std::size_t(n)] = 0;
    chain.ChainMax = 0;
    chain.ChainMaxFlag = False32;
    frame::listFilterChainStep(english ? "main window: normalize" : "Hauptmenü: normalisieren",
                               SignedNumberText(LocalizeDecimalMark(formatFixed(change, 1), 0)) + "dB", false);
}
