/*
 * Builds the window in which Thiele-Small parameters are determined from impedance readings and
 * keeps its display in step with its inputs. The edits' change handlers and the method, slot and
 * language controls lead to CalcThieleSmall, which refreshes the working inputs In, has
 * calcThieleSmallValues turn them into Out, then writes captions, colours and enabled states.
 * Three inputs (f1, f2, diameter) and two texts enter through their own handlers instead, so those
 * must store their value before recomputing. Accept and save are enabled only at the end of that
 * pass, and their hints take the reason from acceptBlocker, whose conditions must match the
 * enabling test. Controls have to exist before the language step or a recompute runs, because both
 * dereference them.
 */
#include "measurement/thiele_small_window.h"

#include <cmath>

#include "core/number_text.h"
#include "core/settings.h"
#include "frame/range_rules.h"
#include "frame/start_texts.h"
#include "measurement/measurement_window.h"
#include "measurement/measurement_slots.h"

using namespace platform;
using namespace measurement;

// Starts null, and the constructor does not set it, so code that uses it has to reckon with null.
Ttspara* tspara = nullptr;

namespace {

/// The Thiele-Small window's row of the window frame: no settings section,
/// no configuration files, "print window?" and the help of the measurement.
const frame::WindowRow kTsparaRow{
    "", frame::kFilterFamily, "", {"Measurement_of_TSPs", "Experimentelle_Ermittlung_der", "", 37}, "",
    frame::SaveKinds::ConfigOnly, frame::PrintKind::WindowOnly};

// Threshold for "a value is there": valueOf turns an empty or unreadable edit into 0, which fails
// a test against this limit, while a real reading passes.
constexpr double kTinyValue = 1e-11;
/// The largest membrane diameter accept takes, cm.
constexpr double kLargestDiameter = 100;

/// Every value accept stores or the driver file writes is a finite number
/// (a huge input can make one infinite or not a number).
bool allFinite(const TspInputs& i, const TspResults& r) {
    // Raw readings such as f1, Zmax or the added mass are left out, because only stored or written
    // values count here. A field that accept or the driver file newly uses must be added to this
    // list, or an infinite value of it would get past the last test of acceptBlocker.
    for (double v : {i.Re, i.fs, i.rms, i.dia, i.vol, r.Qts, r.Qes, r.Qms, r.Vas, r.Le, r.SPL, r.eff, r.nominal, r.Sd,
                     r.Bl, r.Mms, r.Cms, r.Rms, r.Cmes, r.EBP})
        if (!std::isfinite(v)) return false;
    // Reached only when no value was infinite or not a number.
    return true;
}

/// The number of an edit; 0 for a text that is no number.
double valueOf(const Edit& edit) { return IsNumberText(edit.text()) ? ParseNumber(edit.text()) : 0; }
/// v with d decimals and the language's mark.
std::string num(double v, int d) { return LocalizeDecimalMark(formatFixed(v, d), 0); }
// Colour is display only: accept is decided by its own conditions in CalcThieleSmall and never
// reads a colour back.
void colour(Edit& edit, bool bad) { edit.setColor(bad ? colors::Red : colors::Window); }
/// Red outside the rule's range, or where the rule between edits fails.
void colour(Edit& edit, const frame::RangeRule& rule, double v, bool holds = true) {
    // Either failure is enough for red. With fs = 40, an f1 of 45 lies inside its own range but
    // fails the relation f1 < fs, so its edit turns red.
    colour(edit, !(rule.contains(v) && holds));
}

/// The number edits' ranges, for their colours and hints; the rules between
/// edits are named in the hints.
constexpr frame::RangeRule kResistance{frame::above(0), {}, "Ohm"};
// The same lower limit of 10 Hz is written out in acceptBlocker and in CalcThieleSmall; change
// them together.
constexpr frame::RangeRule kFs{frame::from(10), {}, "Hz"};
constexpr frame::RangeRule kPower{frame::from(1), {}, "W"};
constexpr frame::RangeRule kPeak{frame::above(0), {}, "Ohm"};
// Shared by f1 in free air and f1 in the closed box; the upper limit differs (fs or the new
// resonance) and is passed as the relation at each call.
constexpr frame::RangeRule kLowerFrequency{frame::above(1), {}, "Hz"};
constexpr frame::RangeRule kInductanceFrequency{{0.1, 100, false, false}, {}, "kHz"};
// Accept repeats these limits with both ends excluded, so -1000 and 1000 themselves are refused
// there.
constexpr frame::RangeRule kOwnVolume{{-1000, 1000, false, false}, {}, "l"};
// Tested against the computed area Sd, not against the diameter typed into Edit8; the diameter's
// upper limit is passed separately as the relation.
constexpr frame::RangeRule kMembraneArea{frame::above(1), {}, "cm²"};
constexpr frame::RangeRule kAddedMass{frame::above(0), {}, "g"};
// Applies to the new resonance in the added-mass method only; the closed-box method colours the
// same edit by its relation to fs alone.
constexpr frame::RangeRule kAddedMassFs{frame::above(5), {}, "Hz"};
constexpr frame::RangeRule kClosedVolume{frame::from(0.1), {}, "l"};
// An empty rule for edits whose limit is another edit's value: it serves the hint table, while
// their colour comes from a direct comparison.
constexpr frame::RangeRule kRelation{};

}  // namespace

namespace {

/// The fill list: impedance slots 1..3 as free-air measurement, then as the second measurement.
std::vector<std::string> slotItems(bool english) {
    // The outer loop runs over the use and the inner one over the slot, so indexes 0..2 are slots
    // 1..3 for free air and 3..5 the same slots for the second measurement. Index 4, for example,
    // is slot 2 as second measurement. Changing the loop order changes what a selected index
    // means.
    std::vector<std::string> items;
    for (const char* use : {english ? " free air" : " Freiluft", english ? " for 2nd meas." : " Zweitmessung"})
        for (int k = 1; k <= 3; ++k) items.push_back(measurementSlotName(k, english) + use);
    return items;
}

}  // namespace

// An exact comparison: a scheme followed by anything else, even a space, is not empty and has to
// pass LooksLikeUrl.
bool Ttspara::isEmptyLink(const std::string& link) { return link.empty() || link == "http://" || link == "https://"; }

// Tests the conditions in a fixed order and returns the first one that fails, so the user is led
// from one input to the next. The conditions must stay the same as those of `complete` in
// CalcThieleSmall; one added only there would grey the buttons without a reason in the hint.
std::string Ttspara::acceptBlocker() const {
    const bool en = isEnglish();
    const TspInputs& i = In;
    const TspResults& r = Out;
    const auto reason = [en](const char* english, const char* german) {
        return std::string(en ? " - first: " : " - zuerst: ") + (en ? english : german);
    };
    // The comparisons are written as negated "good" conditions on purpose of their effect: a value
    // that is not a number fails each comparison and so counts as missing, which `i.Re <=
    // kTinyValue` would let through.
    if (!(i.Re > kTinyValue)) return reason("type the DC resistance Re", "Gleichstromwiderstand Re eingeben");
    if (!(i.fs >= 10)) return reason("type fs (10 Hz or more)", "fs eingeben (ab 10 Hz)");
    // One reason covers both Q values, since both come from the same three readings.
    if (!(r.Qts >= 0.01 && r.Qes >= 0.01))
        return reason("peak, f1 and f2 give no Q", "Überhöhung, f1 und f2 ergeben kein Q");
    if (!(i.dia >= 2 && i.dia <= kLargestDiameter))
        return reason("membrane diameter 2 .. 100 cm", "Membrandurchmesser 2 .. 100 cm");
    if (!(r.Vas >= 0.01)) return reason("the second measurement gives no Vas", "die Zweitmessung ergibt kein Vas");
    if (!(i.vol > -1000 && i.vol < 1000)) return reason("own volume of the driver", "Eigenvolumen des Chassis");
    if (!(r.Le > kTinyValue)) return reason("impedance for L above Re", "Impedanz für L über Re");
    if (!(i.rms > kTinyValue)) return reason("RMS power", "RMS-Nennleistung");
    if (Manufacturer.empty()) return reason("manufacturer", "Hersteller");
    if (DriverName.empty()) return reason("name", "Bezeichnung");
    // The three flags below are set by CalcThieleSmall, so this function is only current after
    // that has reached its validity step.
    if (!ExtraValid) return reason("extra parameter: name and number", "Zusatzparameter: Name und Zahl");
    if (!ManuLinkValid)
        return reason("manufacturer link: a web address or empty", "Herstellerlink: Webadresse oder leer");
    if (!DataLinkValid)
        return reason("datasheet link: a web address or empty", "Datenblattlink: Webadresse oder leer");
    // Comes last because an infinite result passes the lower limits above: an infinite Vas, for
    // instance, satisfies Vas >= 0.01.
    if (!allFinite(i, r)) return reason("a value too large to compute with", "ein Wert zu groß zum Rechnen");
    return "";
}

// The order matters: the language step is only stored first, then the controls it dereferences are
// created, then the language is applied, and the handlers are connected once the edits hold their
// starting texts. Until connectHandlers runs, none of this window's handlers can be called on a
// half-built window.
Ttspara::Ttspara() : Form("tspara"), Frame(*this, kTsparaRow) {
    // A change of language: the captions, the list, the starting volume and the results.
    Frame.languageStep.set(frame::captionsStep(*this, [this] {
        const bool english = isEnglish();
        ComboBox1->setItems(slotItems(english));
        // The entries act as commands, not as a state, so no entry stays selected and the text
        // serves as a prompt.
        ComboBox1->setItemIndex(-1);
        ComboBox1->setText(english ? "import impedance response" : "Import Impedanzmessung");
        frame::localizeWrittenNumber(*Edit15, "0.5");
        // Captions that carry numbers are composed during the calculation and are not in
        // captionTable, so a change of language needs a full recompute to translate them.
        CalcThieleSmall();
    }));
    createControls();
    createButtons();
    frame::applyLanguage(*this);
    connectHandlers();
    // The registration is held in a member, which ties the lambda's captured `this` to the
    // window's lifetime.
    ReceiveHandOver = frame::driverVolumeToParameterWindow.provide(
        [this](const frame::DriverOwnVolume& v) { Edit15->setText(v.text); });
}

// ---- controls and geometry ----------------------------------------------------

void Ttspara::createControls() {
    setClientSize(900, 470);
    setBorderStyle(FormBorder::Single);   // a form without a chart: nothing would follow a larger window
    setHelpContext(37);
    setCaption("Ermittlung der Thiele-Small-Parameter");
    constexpr int kEdit = 206;   // the edits of the left column
    constexpr int kRow = 24;
    // The pointers are taken by reference, so one call fills both members. The label sits 4 lower
    // than the edit to line up with the text inside it.
    const auto row = [this](Label*& l, const char* ln, Edit*& e, const char* en, int left, int editLeft, int top,
                            int width, const char* caption, const char* text) {
        l = label(nullptr, ln, left, top + 4, caption);
        e = edit(nullptr, en, editLeft, top, width, text);
    };
    // The free-air measurement.
    int y = 52;
    row(Label1, "Label1", Edit1, "Edit1", 8, kEdit, y, 70, "DC-Widerstand R (Ohm) ", "");
    // Each call moves y on by one row within its argument, so the calls depend on their order:
    // Edit1 is at 52, Edit2 at 76 and Edit8 at 220. The second block then starts at 252, and
    // Label37 ends up at 444 within the height of 470.
    row(Label2, "Label2", Edit2, "Edit2", 8, kEdit, y += kRow, 70, "Freiluftresonanz fs (Hz)", "");
    row(Label3, "Label3", Edit3, "Edit3", 8, kEdit, y += kRow, 70, "Überhöhung (Ohm)", "");
    row(Label4, "Label4", Edit4, "Edit4", 8, kEdit, y += kRow, 70, "f1 (Hz)", "");
    row(Label5, "Label5", Edit5, "Edit5", 8, kEdit, y += kRow, 70, "f2 (Hz)", "");
    row(Label6, "Label6", Edit6, "Edit6", 8, kEdit, y += kRow, 70, "Messfrequenz für L (kHz)", "1");
    row(Label7, "Label7", Edit7, "Edit7", 8, kEdit, y += kRow, 70, "Impedanz für L (Ohm)", "");
    row(Label8, "Label8", Edit8, "Edit8", 8, kEdit, y += kRow, 70, "Membrandurchmesser (cm)", "");
    // The second measurement.
    y += 32;
    RadioButton1 = make<RadioButton>(nullptr, "RadioButton1");
    RadioButton1->setBounds(8, y, 270, 17);
    RadioButton1->setCaption("Bestimmung über &Zusatzmasse");
    // The starting method must agree with the enabled states set below, which grey the closed-box
    // inputs.
    RadioButton1->setChecked(true);
    RadioButton2 = make<RadioButton>(nullptr, "RadioButton2");
    RadioButton2->setBounds(8, y += 20, 270, 17);
    RadioButton2->setCaption("Bestimmung über &Volumen");
    row(Label9, "Label9", Edit9, "Edit9", 8, kEdit, y += kRow, 70, "neue Resonanzfrequenz (Hz)", "");
    row(Label10, "Label10", Edit10, "Edit10", 8, kEdit, y += kRow, 70, "Zusatzmasse m* (g)", "10");
    row(Label11, "Label11", Edit11, "Edit11", 8, kEdit, y += kRow, 70, "geschlossenes Volumen (l)", "10");
    row(Label12, "Label12", Edit12, "Edit12", 8, kEdit, y += kRow, 70, "Überhöhung im Gehäuse (Ohm)", "");
    row(Label14, "Label14", Edit13, "Edit13", 8, kEdit, y += kRow, 70, "f1 im Gehäuse (Hz)", "");
    row(Label16, "Label16", Edit14, "Edit14", 8, kEdit, y += kRow, 70, "f2 im Gehäuse (Hz)", "");
    Label37 = label(nullptr, "Label37", 8, y += kRow + 4, "Q = ? ");
    // The casts give the braced list one element type; a mix of Edit and Label pointers would not
    // compile in this loop.
    for (Control* c : {static_cast<Control*>(Edit11), static_cast<Control*>(Edit12), static_cast<Control*>(Edit13),
                       static_cast<Control*>(Edit14), static_cast<Control*>(Label11), static_cast<Control*>(Label12),
                       static_cast<Control*>(Label14), static_cast<Control*>(Label16),
                       static_cast<Control*>(Label37)})
        c->setEnabled(false);

    // The driver's own volume, texts, power, extra parameter and links.
    constexpr int kLeft = 296;
    constexpr int kTextEdit = 456;
    y = 52;
    // The starting volume is written in the German form; FormShow replaces it with the language's
    // decimal mark.
    row(Label30, "Label30", Edit15, "Edit15", kLeft, kTextEdit, y, 70, "Eigenvolumen des Chassis (l)", "0,5");
    Label30->setFontStyle(false, false, true);
    Label30->setHint("Eigenvolumen berechnen");
    row(Label31, "Label31", Edit16, "Edit16", kLeft, kTextEdit, y += kRow, 160, "Hersteller", "");
    row(Label32, "Label32", Edit17, "Edit17", kLeft, kTextEdit, y += kRow, 160, "Bezeichnung", "");
    row(Label34, "Label34", Edit18, "Edit18", kLeft, kTextEdit, y += kRow, 160, "Kommentar", "-");
    row(Label35, "Label35", Edit19, "Edit19", kLeft, kTextEdit, y += kRow, 70, "RMS-Nennleistung Pmax (W)", "100");
    CheckBox1 = checkBox(nullptr, "CheckBox1", kLeft, y += kRow + 2, 150, "Zusatzparameter");
    // Name and value share the row: 96 wide, a gap of 4 and 60 wide give 160, so their right edge
    // lines up with the text edits. They stay disabled until CheckBox1 is ticked.
    Edit20 = edit(nullptr, "Edit20", kTextEdit, y - 2, 96, "Xmax (mm)");
    Edit21 = edit(nullptr, "Edit21", kTextEdit + 100, y - 2, 60, "?");
    Edit20->setEnabled(false);
    Edit21->setEnabled(false);
    // The bare scheme is a starting text that isEmptyLink treats as no link, so an untouched edit
    // does not block accept.
    row(Label39, "Label39", Edit22, "Edit22", kLeft, kTextEdit, y += kRow, 160, "Herstellerlink", "http://");
    row(Label40, "Label40", Edit23, "Edit23", kLeft, kTextEdit, y += kRow, 160, "Datenblattlink", "http://");

    // The results.
    GroupBox1 = make<GroupBox>(nullptr, "GroupBox1");
    GroupBox1->setBounds(628, 44, 264, 400);
    GroupBox1->setCaption("TSP");
    // Addresses of the members, in the order in which the results are shown. The loop below pairs
    // them with the names by index, so both arrays must keep the same order and length.
    Label** results[] = {&Label26, &Label29, &Label27, &Label28, &Label23, &Label19,
                               &Label24, &Label38, &Label22, &Label20, &Label15, &Label25,
                               &Label17, &Label18, &Label21, &Label13, &Label36, &Label33};
    const char* names[] = {"Label26", "Label29", "Label27", "Label28", "Label23", "Label19",
                           "Label24", "Label38", "Label22", "Label20", "Label15", "Label25",
                           "Label17", "Label18", "Label21", "Label13", "Label36", "Label33"};
    for (std::size_t i = 0; i < std::size(results); ++i)
        *results[i] = label(GroupBox1, names[i], 10, 20 + int(i) * 21, "");
    Label15->setCaption("Sd");

    // SaveDialog1 is a reference to the frame's own dialog request, so these lines set up the
    // frame's dialog.
    SaveDialog1.defaultExt = "kvl";
    SaveDialog1.fileName = "chassis.kvl";
    SaveDialog1.filter = "*.kvl|*.kvl";
}

void Ttspara::createButtons() {
    const ButtonPlace buttons[] = {
        {&SpeedButton1, "SpeedButton1", Glyph::Close}, {&SpeedButton2, "SpeedButton2", Glyph::Ok},
        {&SpeedButton3, "SpeedButton3", Glyph::Print}, {&SpeedButton4, "SpeedButton4", Glyph::Help},
        {&SpeedButton5, "SpeedButton5", Glyph::Save},  {&SpeedButton6, "SpeedButton6", Glyph::Right},
    };
    buttonRow(buttons, 8, 8);
    // Both buttons start greyed and are enabled and disabled together by CalcThieleSmall.
    SpeedButton2->setEnabled(false);
    SpeedButton5->setEnabled(false);
    Button1 = make<Button>(nullptr, "Button1");
    Button1->setBounds(218, 14, 24, 24);
    Button1->setCaption("-");
    Button1->setCancel(true);
    Button1->setVisible(false);   // Esc still closes
    ComboBox1 = comboBox(nullptr, "ComboBox1", 296, 14, 220, slotItems(false), -1, ComboStyle::DropDown);
    ComboBox1->setText("Import Impedanzmessung");
}

// ---- captions -------------------------------------------------------------------

std::vector<frame::WindowText> Ttspara::captionTable() {
    // Each row holds the control, its German and English caption, then its German and English
    // hint, with null where the table has no such text. Left out are the hints of SpeedButton2 and
    // SpeedButton5, which applyAcceptHints writes, and captions composed by the calculation, such
    // as Label4, Label5, Label14 and Label16. The rows copy control pointers, so the table may be
    // built only after the controls exist.
    return {
        {this, "Ermittlung der Thiele-Small-Parameter", "Determination of the Thiele-Small parameters", nullptr,
         nullptr},
        {RadioButton1, "Bestimmung über &Zusatzmasse", "delta-mass method", nullptr, nullptr},
        {RadioButton2, "Bestimmung über &Volumen", "closed &volume method", nullptr, nullptr},
        {SpeedButton1, nullptr, nullptr, "Fenster schließen ohne Werte zu speichern",
         "close window without saving values"},
        {SpeedButton3, nullptr, nullptr, "Drucken", "print"},
        {SpeedButton4, nullptr, nullptr, "Hilfe", "help"},
        {SpeedButton6, nullptr, nullptr, "Fenster Messdatenimport öffnen", "open the measurement import window"},
        {CheckBox1, "Zusatzparameter", "extra parameter", nullptr, nullptr},
        {Label1, "DC-Widerstand R (Ohm) ", "DC resistance R (Ohm) ", nullptr, nullptr},
        {Label2, "Freiluftresonanz fs (Hz)", "free air res. frequ.(Hz)", nullptr, nullptr},
        {Label3, "Überhöhung (Ohm)", "peak impedance (ohms)", nullptr, nullptr},
        {Label6, "Messfrequenz für L (kHz)", "measure frequ. for L (kHz)", nullptr, nullptr},
        {Label7, "Impedanz für L (Ohm)", "impedance for L (ohm)", nullptr, nullptr},
        {Label8, "Membrandurchmesser (cm)", "membrane diameter (cm)", nullptr, nullptr},
        {Label9, "neue Resonanzfrequenz (Hz)", "new resonance frequ. (Hz)", nullptr, nullptr},
        {Label10, "Zusatzmasse m* (g)", "additional mass m* (grams)", nullptr, nullptr},
        {Label11, "geschlossenes Volumen (l)", "closed box volume (liter) ", nullptr, nullptr},
        {Label12, "Überhöhung im Gehäuse (Ohm)", "peak imp. in closed box (ohms)", nullptr, nullptr},
        {Label30, "Eigenvolumen des Chassis (l)", "displacement of speaker (l)", "Eigenvolumen berechnen",
         "calculate the displacement"},
        {Label31, "Hersteller", "manufacturer", nullptr, nullptr},
        {Label32, "Bezeichnung", "name", nullptr, nullptr},
        {Label34, "Kommentar", "comment", nullptr, nullptr},
        {Label35, "RMS-Nennleistung Pmax (W)", "max RMS-Power (W)", nullptr, nullptr},
        {Label39, "Herstellerlink", "manuf. link", nullptr, nullptr},
        {Label40, "Datenblattlink", "datasheet link", nullptr, nullptr},
        // The text edits that turn red say why.
        {Edit16, nullptr, nullptr, "Hersteller; nötig zum Übernehmen (die ersten 30 Zeichen zählen)",
         "manufacturer; needed to accept (the first 30 characters count)"},
        {Edit17, nullptr, nullptr, "Bezeichnung; nötig zum Übernehmen (die ersten 30 Zeichen zählen)",
         "name; needed to accept (the first 30 characters count)"},
        {Edit20, nullptr, nullptr, "Name des Zusatzparameters; nicht leer", "name of the extra parameter; not empty"},
        {Edit21, nullptr, nullptr, "Wert des Zusatzparameters; eine Zahl", "value of the extra parameter; a number"},
        {Edit22, nullptr, nullptr, "Webadresse des Herstellers oder leer", "manufacturer's web address or empty"},
        {Edit23, nullptr, nullptr, "Webadresse des Datenblatts oder leer", "datasheet's web address or empty"},
    };
}

void Ttspara::applyRangeHints(bool english) {
    // Uses the same rule constants as the colouring, so a changed range reaches the hint and the
    // red mark together. Limits that depend on another edit appear only as words here and must be
    // kept in step with the comparisons in the calculation by hand.
    const frame::RangeHint hints[] = {
        {Edit1, &kResistance},
        {Edit2, &kFs},
        {Edit3, &kPeak, {"über Re", "above Re"}},
        {Edit4, &kLowerFrequency, {"unter fs", "below fs"}},
        {Edit5, &kRelation, {"über fs", "above fs"}},
        {Edit6, &kInductanceFrequency},
        {Edit7, &kRelation, {"über Re", "above Re"}},
        {Edit8, &kMembraneArea,
         {"höchstens 100 cm; Membranfläche daraus", "at most 100 cm; the membrane area it gives"}},
        {Edit9, &kAddedMassFs,
         {"im Gehäuse über fs, mit Zusatzmasse unter fs", "in the closed box above fs, with added mass below fs"}},
        {Edit10, &kAddedMass},
        {Edit11, &kClosedVolume},
        {Edit12, &kRelation, {"über Re", "above Re"}},
        {Edit13, &kLowerFrequency, {"unter der neuen Resonanzfrequenz", "below the new resonance"}},
        {Edit14, &kRelation, {"über der neuen Resonanzfrequenz", "above the new resonance"}},
        {Edit15, &kOwnVolume},
        {Edit19, &kPower},
    };
    // The qualification is needed: inside this member the plain name would find the member itself,
    // not the frame's function.
    frame::applyRangeHints(hints, english);
}

// The language is passed as a fixed value to the first calls, but applyAcceptHints asks
// isEnglish(), so the setting must already be switched when this runs or two hints come out in the
// other language.
void Ttspara::SetCaptionsGerman() {
    frame::applyHelpFileName(false);
    frame::applyWindowTexts(captionTable(), false);
    applyRangeHints(false);
    applyAcceptHints();
}

void Ttspara::SetCaptionsEnglish() {
    frame::applyHelpFileName(true);
    frame::applyWindowTexts(captionTable(), true);
    applyRangeHints(true);
    applyAcceptHints();
}

void Ttspara::applyAcceptHints() {
    const bool en = isEnglish();
    // Relies on the enabled state already being current. With an empty form the first test fails
    // and the English hint reads "accept and use values - first: type the DC resistance Re".
    const std::string missing = SpeedButton2->enabled() ? "" : acceptBlocker();
    SpeedButton2->setHint((en ? "accept and use values" : "Werte übernehmen") + missing);
    SpeedButton5->setHint((en ? "save values to file" : "Daten in Datei speichern") + missing);
}

// ---- handlers -------------------------------------------------------------------

void Ttspara::connectHandlers() {
    OnShow = handler(this, &Ttspara::FormShow);
    OnPaint = handler(this, &Ttspara::FormPaint);
    OnActivate = handler(this, &Ttspara::FormActivate);
    const auto recompute = [this](Control&) { CalcThieleSmall(); };
    // These edits need no handler of their own because CalcThieleSmall reads their text itself.
    // Edit4, Edit5, Edit8, Edit16 and Edit17 are absent because their handlers must first store
    // the value; connecting them to `recompute` would leave the old value in use.
    for (Edit* e : {Edit1, Edit2, Edit3, Edit6, Edit7, Edit9, Edit10, Edit11, Edit12, Edit13, Edit14, Edit15, Edit19,
                    Edit20, Edit21, Edit22, Edit23})
        e->OnChange = recompute;
    Edit1->OnChange = handler(this, &Ttspara::Edit1Change);
    Edit4->OnChange = handler(this, &Ttspara::Edit4Change);
    Edit5->OnChange = handler(this, &Ttspara::Edit5Change);
    Edit8->OnChange = handler(this, &Ttspara::Edit8Change);
    Edit16->OnChange = handler(this, &Ttspara::Edit16Change);
    Edit17->OnChange = handler(this, &Ttspara::Edit17Change);
    // The comment text takes no part in the results, so its handler does nothing.
    Edit18->OnChange = handler(this, &Ttspara::Edit18Change);
    RadioButton1->OnClick = recompute;
    RadioButton2->OnClick = recompute;
    CheckBox1->OnClick = handler(this, &Ttspara::CheckBox1Click);
    ComboBox1->OnChange = handler(this, &Ttspara::ComboBox1Change);
    SpeedButton1->OnClick = handler(this, &Ttspara::SpeedButton1Click);
    SpeedButton2->OnClick = handler(this, &Ttspara::SpeedButton2Click);
    SpeedButton3->OnClick = handler(this, &Ttspara::SpeedButton3Click);
    SpeedButton4->OnClick = handler(this, &Ttspara::SpeedButton4Click);
    SpeedButton5->OnClick = handler(this, &Ttspara::SpeedButton5Click);
    SpeedButton6->OnClick = handler(this, &Ttspara::SpeedButton6Click);
    Button1->OnClick = handler(this, &Ttspara::Button1Click);
    Label30->OnClick = handler(this, &Ttspara::Label30Click);
}

// Showing the window again keeps the readings from last time; only the import prompt and an
// untouched starting volume are reset before the recompute.
void Ttspara::FormShow(Control&) {
    const bool english = isEnglish();
    ComboBox1->setItems(slotItems(english));
    ComboBox1->setItemIndex(-1);
    ComboBox1->setText(english ? "import impedance response" : "Import Impedanzmessung");
    // The starting volume with the language's decimal mark.
    if (Edit15->text() == "0,5" || Edit15->text() == "0.5") Edit15->setText(localFixed(0.5, 1));
    CalcThieleSmall();
}

void Ttspara::FormPaint(Control&) {
    // Lives to the end of the function, so the scope covers both the basic painting and the
    // language step.
    const frame::WindowFrame::PaintScope scope(Frame);
    Frame.paintBasics();
    frame::applyLanguage(*this);
}

void Ttspara::Edit4Change(Control&) {
    // This is where f1 gets into In; the calculation does not re-read Edit4. Code that changes the
    // edit without raising its change event must set In.f1 too.
    In.f1 = valueOf(*Edit4);
    CalcThieleSmall();
}

void Ttspara::Edit5Change(Control&) {
    In.f2 = valueOf(*Edit5);
    CalcThieleSmall();
}

void Ttspara::Edit8Change(Control&) {
    In.dia = valueOf(*Edit8);
    // Diameters below 2 cm count as not entered. On the way to "13" the text "1" is stored as 0,
    // so no results are shown for a half-typed number.
    if (In.dia < 2) In.dia = 0;
    CalcThieleSmall();
}

void Ttspara::Edit16Change(Control&) {
    // Copies the full text on each change; the calculation then cuts the copy, so the edit keeps
    // what was typed.
    Manufacturer = Edit16->text();
    CalcThieleSmall();
}

void Ttspara::Edit17Change(Control&) {
    DriverName = Edit17->text();
    CalcThieleSmall();
}

void Ttspara::CheckBox1Click(Control&) {
    Edit20->setEnabled(CheckBox1->checked());
    Edit21->setEnabled(CheckBox1->checked());
    CalcThieleSmall();
}

// Closing leaves In, Out and the edits as they are, and nothing is accepted.
void Ttspara::SpeedButton1Click(Control&) { close(); }
void Ttspara::Button1Click(Control&) { close(); }
void Ttspara::SpeedButton3Click(Control&) { Frame.runPrint({}); }
void Ttspara::SpeedButton4Click(Control&) { Frame.help(); }

void Ttspara::SpeedButton6Click(Control&) {
    // The import window may not exist, hence the test.
    if (Messenform) Messenform->show();
}

void Ttspara::Label30Click(Control&) {
    // The displacement tool hands its volume back into Edit15 while this window is visible.
    if (Form* displacement = application().findForm("displacement")) displacement->show();
}

// ---- the calculation ------------------------------------------------------------

void Ttspara::CalcThieleSmall() {
    const bool en = isEnglish();
    const auto pick = [en](const char* english, const char* german) { return std::string(en ? english : german); };

    // 1. Texts: the working copies are cut to 30 characters, the edits keep theirs.
    if (Manufacturer.size() > 30) Manufacturer.resize(30);
    if (DriverName.size() > 30) DriverName.resize(30);
    colour(*Edit16, Manufacturer.empty());
    colour(*Edit17, DriverName.empty());

    // The inputs; f1, f2 and dia come from their own handlers.
    In.fs = valueOf(*Edit2);
    In.rms = valueOf(*Edit19);
    In.Re = valueOf(*Edit1);
    In.Zmax = valueOf(*Edit3);
    In.fL = valueOf(*Edit6);
    In.ZL = valueOf(*Edit7);
    In.m = valueOf(*Edit10);
    In.Vb = valueOf(*Edit11);
    In.vol = valueOf(*Edit15);
    In.fs2 = valueOf(*Edit9);
    In.Zmax2 = valueOf(*Edit12);
    In.f1b = valueOf(*Edit13);
    In.f2b = valueOf(*Edit14);
    In.closedBox = RadioButton2->checked();
    // The results are replaced as a whole. Everything below, including the two method functions
    // that read In and Out directly, depends on this having run.
    Out = calcThieleSmallValues(In);
    const TspInputs& i = In;
    const TspResults& r = Out;

    // 2..5. fs, RMS power, Re and the nominal impedance, Zmax.
    Label26->setCaption(i.fs >= 10 ? pick("resonance frequ. fs =", "Resonanzfrequenz fs =") + num(i.fs, 1) + " Hz"
                                   : "fs");
    colour(*Edit2, kFs, i.fs);
    colour(*Edit19, kPower, i.rms);
    if (i.Re > kTinyValue) {
        Label29->setCaption(pick("coil resistance Re=", "Gleichstromwiderstand Re=") + num(i.Re, 2) + " Ohm");
        Label27->setCaption(pick("impedance Z approx. ", "Impedanz Z ca. ") + num(r.nominal, 0) + " Ohm");
    } else {
        Label29->setCaption("Re");
        Label27->setCaption("Z");
    }
    colour(*Edit1, kResistance, i.Re);
    // The peak must lie above Re; with Re = 6, a peak of 5 is positive but still turns red.
    colour(*Edit3, kPeak, i.Zmax, i.Zmax > i.Re);
    // 6. The impedance of f1 and f2.
    if (r.Z12 > 0) {
        Label4->setCaption("f1 (Hz) @ " + num(r.Z12, 2) + " Ohm");
        Label5->setCaption("f2 (Hz) @ " + num(r.Z12, 2) + " Ohm");
    } else {
        Label4->setCaption("f1 (Hz)");
        Label5->setCaption("f2 (Hz)");
    }
    // 7, 8. The inductance.
    colour(*Edit6, kInductanceFrequency, i.fL);
    // Red also when the impedance is above Re but the inductance computed from it is not finite;
    // otherwise the edit would look fine while accept stays greyed.
    colour(*Edit7, !(i.ZL > i.Re) || (r.leMeasured && !std::isfinite(r.Le)));
    Label28->setCaption(r.leMeasured ? pick("coil inductance Le =", "Chassisinduktivität Le =") + num(r.Le, 0) + " µH"
                                     : "Le");
    // 9, 10.
    colour(*Edit15, kOwnVolume, i.vol);
    colour(*Edit4, kLowerFrequency, i.f1, i.f1 < i.fs);
    // f1 and f2 must enclose fs: f1 below it, f2 above it. The negated form also marks a value
    // that is not a number.
    colour(*Edit5, !(i.f2 > i.fs));
    // 11. The free-air Q values.
    if (r.qValid) {
        Label23->setCaption(pick("total Quality Qts=", "Gesamtgüte Qts=") + num(r.Qts, 3));
        Label19->setCaption(pick("mech. Quality Qms=", "mech. Güte Qms=") + num(r.Qms, 3));
        Label24->setCaption(pick("electr. Quality Qes=", "elektr. Güte Qes=") + num(r.Qes, 3));
        Label38->setCaption(pick("calc. value fs(f1,f2)= ", "Rechenwert fs(f1,f2)= ") + num(r.fsMean, 1) + " Hz: " +
                            num(r.deviation, 1) + "%");
    } else {
        Label23->setCaption("Qts");
        Label19->setCaption("Qms");
        Label24->setCaption("Qes");
        Label38->setCaption("fs`");
    }
    // 12. EBP and Cmes.
    if (r.ebpValid) {
        Label22->setCaption(pick("eff. bandwidth product EBP=", "Bandbreiteprodukt EBP=") + num(r.EBP, 1) + " Hz");
        Label20->setCaption(pick("electr. capacitance Cmes=", "elektr. Kapazität Cmes=") + num(r.Cmes, 1) + " µF");
    } else {
        Label22->setCaption("EBP");
        Label20->setCaption("Cmes");
    }
    // 13. The membrane area, in the window's language whenever it is recomputed.
    const bool diameterValid = i.dia >= 2 && i.dia <= kLargestDiameter;
    Label15->setCaption(diameterValid ? pick("membrane surface Sd=", "Membranfläche Sd=") +
                                            num(membraneArea(i.dia), 1) + " cm²"
                                      : "Sd");
    colour(*Edit8, kMembraneArea, r.Sd, i.dia <= kLargestDiameter);
    // 14, 15. The second measurement by its method.
    const bool closed = RadioButton2->checked();
    // Label37 is not in this list, so it keeps the disabled look given to it at creation, in both
    // methods.
    for (Control* c : {static_cast<Control*>(Edit11), static_cast<Control*>(Edit12), static_cast<Control*>(Edit13),
                       static_cast<Control*>(Edit14), static_cast<Control*>(Label11), static_cast<Control*>(Label12),
                       static_cast<Control*>(Label14), static_cast<Control*>(Label16)})
        c->setEnabled(closed);
    Edit10->setEnabled(!closed);
    Label10->setEnabled(!closed);
    if (!closed) {
        // Inputs of the method not in use lose their red mark, as their content does not matter;
        // the closed-box branch does the same for the added mass.
        for (Edit* e : {Edit11, Edit12, Edit13, Edit14}) e->setColor(colors::Window);
        colour(*Edit10, kAddedMass, i.m);
        CalcAddedMassMethod();
    } else {
        Edit10->setColor(colors::Window);
        colour(*Edit11, kClosedVolume, i.Vb);
        CalcClosedBoxMethod();
    }
    // 16..18.
    Label21->setCaption(r.blValid ? pick("magnet constant Bxl=", "Wandlerfaktor Bxl=") + num(r.Bl, 2) + " T·m"
                                  : "Bxl");
    if (r.splValid) {
        Label13->setCaption("SPL = " + num(r.SPL, 1) + " dB/1W1m");
        Label36->setCaption(pick("efficiency ", "Wirkungsgrad ") + num(r.eff, 1) + " %");
    } else {
        Label13->setCaption("SPL");
        Label36->setCaption("%");
    }
    // Uses the same limit of 0.01 as accept, so a bare "Vas" means that the second measurement
    // still blocks it.
    Label25->setCaption(r.Vas >= 0.01 ? "Vas = " + num(r.Vas, 1) + " l" : "Vas");
    Label17->setCaption(r.Mms > kTinyValue ? pick("membrane mass Mms=", "Membranmasse Mms=") + num(r.Mms, 1) + " g"
                                      : "Mms");
    Label18->setCaption(r.Cms > kTinyValue ? pick("mech. compliance Cms=", "mech. Nachgiebigkeit Cms=") + num(r.Cms, 3) +
                                            " mm/N"
                                      : "Cms");
    // 19, 20. The extra parameter and the links.
    ExtraValid = !CheckBox1->checked() || (!Edit20->text().empty() && IsNumberText(Edit21->text()));
    ManuLinkValid = isEmptyLink(Edit22->text()) || LooksLikeUrl(Edit22->text());
    DataLinkValid = isEmptyLink(Edit23->text()) || LooksLikeUrl(Edit23->text());
    colour(*Edit22, !ManuLinkValid);
    colour(*Edit23, !DataLinkValid);
    // 21. Accept and save.
    const bool complete = i.Re > kTinyValue && i.fs >= 10 && r.Qts >= 0.01 && r.Qes >= 0.01 && r.Vas >= 0.01 &&
                          i.vol > -1000 && i.vol < 1000 && i.dia >= 2 && i.dia <= kLargestDiameter &&
                          r.Le > kTinyValue && i.rms > kTinyValue && !Manufacturer.empty() && !DriverName.empty() &&
                          ExtraValid && ManuLinkValid && DataLinkValid && allFinite(i, r);
    SpeedButton2->setEnabled(complete);
    SpeedButton5->setEnabled(complete);
    // Only after both setEnabled calls: the hints read the state of SpeedButton2 and would
    // otherwise describe the previous input.
    applyAcceptHints();
    // 22. Rms.
    Label33->setCaption(r.rmsValid ? pick("mech. resistance Rms=", "mech. Verluste Rms=") + num(r.Rms, 2) + " kg/s"
                                   : "Rms ");
    // 23.
    if (CheckBox1->checked()) {
        colour(*Edit20, Edit20->text().empty());
        colour(*Edit21, !IsNumberText(Edit21->text()));
    } else {
        Edit20->setColor(colors::Window);
        Edit21->setColor(colors::Window);
    }
}

void Ttspara::CalcAddedMassMethod() {
    const bool en = isEnglish();
    // Restores the plain captions, because the closed-box method writes an impedance into them
    // that does not apply here.
    Label14->setCaption(en ? "f1 in closed box (Hz)" : "f1 im Gehäuse (Hz)");
    Label16->setCaption(en ? "f2 in closed box (Hz)" : "f2 im Gehäuse (Hz)");
    // Added mass lowers the resonance, so the new value must lie below fs: with fs = 40, a reading
    // of 30 is fine and 45 turns red.
    colour(*Edit9, kAddedMassFs, In.fs2, In.fs2 < In.fs);
}

void Ttspara::CalcClosedBoxMethod() {
    const bool en = isEnglish();
    // The opposite of the added-mass rule: the enclosed air stiffens the suspension, so the new
    // resonance must lie above fs.
    colour(*Edit9, !(In.fs2 > In.fs));
    const std::string z12 = num(Out.Z12b, 2) + " Ohm";
    Label14->setCaption((en ? "f1 in closed box at " : "f1 im Gehäuse bei ") + z12);
    Label16->setCaption((en ? "f2 in closed box at " : "f2 im Gehäuse bei ") + z12);
    colour(*Edit12, !(In.Zmax2 > In.Re));
    // In the box, f1 and f2 are compared with the new resonance, not with the free-air fs. With
    // fs2 = 60, an f1 of 50 is accepted here even if fs is 40.
    colour(*Edit13, kLowerFrequency, In.f1b, In.f1b < In.fs2);
    colour(*Edit14, !(In.f2b > In.fs2));
    // Falls back to the starting text when the closed-box readings give no valid Q, so values from
    // earlier readings do not remain.
    Label37->setCaption(Out.closedQValid ? "Qm = " + num(Out.Qmc, 3) + ", Qe = " + num(Out.Qec, 3) : "Q = ? ");
}
