/*
 * Runs the window that sizes a transmission-line box for CurrentDriver, in two stages. CalcTml
 * works out the line from the driver and the line options, keeps it in Line, and writes the volume
 * and length into Edit1 and Edit2. The change events of those edits run CalcTmlCrossSection, which
 * reads them back together with the dimension edits and keeps the result in Section. The numbers
 * therefore pass between the stages as rounded text, which the user may overtype. ShowTmlType goes
 * before both, since it fits the pictures and the enabled controls to the chosen type. The
 * formulas are in the horn namespace; the code here handles input, order of calls and texts.
 */
#include "horn/transmission_line_window.h"

#include <cmath>

#include "core/number_text.h"
#include "core/settings.h"
#include "core/shared_records.h"
#include "frame/window_frame.h"

using namespace platform;
using frame::colourEdit;
using frame::editValue;
using frame::localNumber;

TTML* TML = nullptr;

namespace {

/// The groups of declared fields: the line's results, the box's volume and length.
constexpr std::size_t kLineResults = 0, kBoxInputs = 1;
/// t, b and l1 as inputs, cm; the upper bounds keep the box's numbers finite.
constexpr frame::Range kSide = frame::aboveUpTo(0, 100000);
/// The box volume, l, and the line length, cm.
constexpr frame::Range kBoxVolume = frame::between(0.1, 100000);
// The lower bounds of these two ranges repeat the limits of horn::tmlVolumeValid and
// horn::tmlLengthValid. Keep them equal: with a lower bound here, an edit could count as valid
// while the section fails its guard and shows "?".
constexpr frame::Range kLineLength = frame::between(2, 100000);

/// A dimension of the box, or "?" when it cannot be one (no input gives it).
bool isDimension(double v) { return std::isfinite(v) && v > 1e-11; }

/// A volume text: no decimals above 50 l, one otherwise, the language's mark.
std::string volumeText(double litres) { return localNumber(litres, litres > 50 ? 0 : 1); }

/// A length for the result labels: one decimal, a comma in German.
std::string labelLength(double cm, bool english) {
    // formatFixed writes a point as the decimal mark, so the English text is used as it is and
    // just the German one is converted.
    const std::string t = formatFixed(cm, 1);
    return english ? t : LocalizeDecimalMark(t, 1);
}

}  // namespace

TTML::TTML() : Form("TML"), Frame(*this, construction::kTMLRow) {
    // A change of language: the captions, the caption of the window and the results.
    Frame.languageStep.set(frame::captionsStep(*this, [this] {
        // The labels that hold results get their language inside CalcTml and CalcTmlCrossSection,
        // not from captionTable, so a change of language has to run both again.
        setCaption(plainCaption());
        ShowTmlType();
        CalcTml();
        CalcTmlCrossSection();
    }));
    // The order of these calls matters: the create methods fill the control pointers that
    // drawPictures, SetCaptionsGerman and connectHandlers then use without a null check.
    createControls();
    setBorderStyle(platform::FormBorder::Single);
    setPosition(platform::FormPosition::ScreenCenter);
    createDimensionControls();
    createButtons();
    drawPictures();
    setHelpContext(Frame.helpContext());
    // SaveDialog1 and OpenDialog1 are references to the requests inside Frame, so these settings
    // reach the dialogs of the frame itself.
    SaveDialog1.fileName = "TML";
    SaveDialog1.filter = "Korvalde config (*.kvlcfg)|*.kvlcfg";
    OpenDialog1.filter = "Korvalde config (*.kvlcfg)|*.kvlcfg;*.KVLCFG";
    SetCaptionsGerman();
    connectHandlers();
}

// ---- controls and geometry ----------------------------------------------------

void TTML::createControls() {
    setClientSize(493, 500);
    setCaption("Transmissionline (TML)");

    // The cancel button lies hidden under the line type group.
    Button1 = make<Button>(nullptr, "Button1");
    // The button covers x 200 to 220 and y 100 to 120, inside the group's area of x 8 to 248 and y
    // 40 to 138. If either is moved or resized, keep the button within the group, or it becomes
    // visible.
    Button1->setBounds(200, 100, 20, 20);
    Button1->setCaption("-");
    Button1->setCancel(true);
    GroupBox2 = make<GroupBox>(nullptr, "GroupBox2");
    GroupBox2->setBounds(8, 40, 240, 98);
    RadioButton0 = make<RadioButton>(GroupBox2, "RadioButton0");
    RadioButton0->setBounds(10, 16, 222, 17);
    RadioButton1 = make<RadioButton>(GroupBox2, "RadioButton1");
    RadioButton1->setBounds(10, 36, 222, 17);
    // The start type. The picture made visible below has to be the one of the same type, because
    // ShowTmlType has not run yet.
    RadioButton1->setChecked(true);
    RadioButton2 = make<RadioButton>(GroupBox2, "RadioButton2");
    RadioButton2->setBounds(10, 56, 222, 17);
    RadioButton3 = make<RadioButton>(GroupBox2, "RadioButton3");
    RadioButton3->setBounds(10, 76, 222, 17);

    GroupBox4 = make<GroupBox>(nullptr, "GroupBox4");
    GroupBox4->setBounds(8, 142, 240, 102);
    Label7 = label(GroupBox4, "Label7", 10, 18);
    ListBox1 = make<ListBox>(GroupBox4, "ListBox1");
    ListBox1->setBounds(80, 14, 150, 66);
    // The row number is the material number passed to horn::stuffingDensity, so the order must
    // stay that of its materials 0 to 3, here and in both lists of setMaterials.
    ListBox1->setItems({"Acousta-Stuf", "Glaswolle", "Microfiber", "Polyester"});
    Label6 = label(GroupBox4, "Label6", 10, 84, "Dichte: ");

    // The pictures of the four types lie in one place; the checked one shows.
    CheckBoxtab = checkBox(nullptr, "CheckBoxtab", 262, 40, 200, "", true);
    CheckBoxtab->setShowHint(true);
    const auto picture = [this](const char* name, int type) {
        Image* image = make<Image>(nullptr, name);
        // The size is that of the drawing made by horn::drawTmlPicture, 200 x 127 pixels; change
        // both together.
        image->setBounds(272, 64, 200, 127);
        image->setVisible(type == horn::kTaperedLine);
        return image;
    };
    Image1 = picture("Image1", horn::kStraightLine);
    Image2 = picture("Image2", horn::kTaperedLine);
    Image3 = picture("Image3", horn::kCoupledLine);
    Image4 = picture("Image4", horn::kOffsetLine);

    GroupBox1 = make<GroupBox>(nullptr, "GroupBox1");
    GroupBox1->setBounds(8, 248, 477, 98);
    Label4 = label(GroupBox1, "Label4", 10, 16);
    // This group has to be added first and the box inputs second: kLineResults = 0 and kBoxInputs
    // = 1 address the groups by that order.
    Inputs.add({.results = {{.label = &Label2, .name = "Label2", .left = 10, .top = 32,
                             .prefix = {"Resonanzfrequenz der Leitung fp= ", "resonance frequency of pipe fp= "},
                             .decimals = 0, .unit = "Hz"},
                            {.label = &Label5, .name = "Label5", .left = 10, .top = 64,
                             .prefix = {"Gesamtlänge der Leitung l= ", "total length of pipe l= "}, .decimals = 0,
                             .unit = "cm"}},
                .compute = [this](const frame::Values&) {
                    // The values come from Line, not from fields of the group, so CalcTml must
                    // store the new Line before it recomputes this group.
                    return Line.valid ? frame::Outcome{Line.fp, Line.length} : frame::Outcome{};
                }},
               GroupBox1);
    Label3 = label(GroupBox1, "Label3", 10, 48);
    Label1 = label(GroupBox1, "Label1", 10, 80);
    CheckBox1 = checkBox(GroupBox1, "CheckBox1", 262, 14, 205);
}

void TTML::createDimensionControls() {
    GroupBox3 = make<GroupBox>(nullptr, "GroupBox3");
    // Rows 24 px apart: 3 px between the edits; the group ends 8 px above the window's edge.
    GroupBox3->setBounds(8, 350, 477, 142);
    const int rows[] = {16, 40, 64, 88, 112};
    const auto recompute = [this] { CalcTmlCrossSection(); };
    // Both fields recompute the section on each change, whether the user types or CalcTml writes
    // the text. That event is what links the two stages of the calculation.
    Inputs.add({.fields = {{.edit = &Edit1, .name = "Edit1", .left = 118, .top = rows[0], .width = 56,
                            .label = &Label8, .labelName = "Label8", .labelLeft = 10, .labelTop = rows[0] + 4,
                            .caption = {"Volumen (l) : ", "volume (l) : "}, .unit = "l", .defaultText = "100",
                            .valid = kBoxVolume, .key = "volume", .onChange = recompute},
                           {.edit = &Edit2, .name = "Edit2", .left = 118, .top = rows[1], .width = 56,
                            .label = &Label11, .labelName = "Label11", .labelLeft = 10, .labelTop = rows[1] + 4,
                            .caption = {"Länge l (cm) : ", "length l (cm) : "}, .unit = "cm", .defaultText = "200",
                            .valid = kLineLength, .key = "length_l", .onChange = recompute}}},
               GroupBox3);
    // The three blue labels offer a start value or choose the computed dimension.
    Label9 = label(GroupBox3, "Label9", 10, rows[2] + 4);
    // Edit3, Edit4 and Edit5 stay outside Inputs because each can be an input or a result,
    // depending on the type, the square box and the three radio buttons. CalcTmlCrossSection
    // decides this anew on each run and reads, colours or fills them accordingly.
    Edit3 = edit(GroupBox3, "Edit3", 118, rows[2], 56, "30");
    Radt = make<RadioButton>(GroupBox3, "Radt");
    Radt->setBounds(180, rows[2] + 2, 17, 17);
    Label10 = label(GroupBox3, "Label10", 10, rows[3] + 4);
    Edit4 = edit(GroupBox3, "Edit4", 118, rows[3], 56, "40");
    Radb = make<RadioButton>(GroupBox3, "Radb");
    Radb->setBounds(180, rows[3] + 2, 17, 17);
    Label12 = label(GroupBox3, "Label12", 10, rows[4] + 4);
    Edit5 = edit(GroupBox3, "Edit5", 118, rows[4], 56, "5");
    Radl1 = make<RadioButton>(GroupBox3, "Radl1");
    Radl1->setBounds(180, rows[4] + 2, 17, 17);
    Radl1->setChecked(true);
    for (Label* l : {Label9, Label10, Label12}) {
        l->setFontColor(colors::Blue);
        l->setCursor(Cursor::Hand);
    }
    // Disabled at the start; CalcTmlCrossSection enables those that serve as inputs. The hint with
    // the permitted range is set by showSideHints.
    for (Edit* e : {Edit3, Edit4, Edit5}) {
        e->setEnabled(false);
        e->setShowHint(true);
    }
    for (RadioButton* r : {Radt, Radb, Radl1}) r->setEnabled(false);

    CheckBox2 = checkBox(GroupBox3, "CheckBox2", 215, rows[0] + 2, 255, "", true);
    Label13 = label(GroupBox3, "Label13", 215, rows[1] + 4);
    Label20 = label(GroupBox3, "Label20", 215, rows[2] + 4);
    Label21 = label(GroupBox3, "Label21", 215, rows[3] + 4);
    Label22 = label(GroupBox3, "Label22", 215, rows[4] + 4);
}

void TTML::createButtons() {
    const ButtonPlace row[] = {
        {&SpeedButton1, "SpeedButton1", Glyph::Close}, {&SpeedButton2, "SpeedButton2", Glyph::Print},
        {&SpeedButton3, "SpeedButton3", Glyph::Help},  {&SpeedButton4, "SpeedButton4", Glyph::Save},
        {&SpeedButton5, "SpeedButton5", Glyph::Open},
    };
    buttonRow(row, 8, 4);
}

void TTML::drawPictures() {
    Image* const images[] = {Image1, Image2, Image3, Image4};
    for (int type = 0; type < 4; ++type) {
        // The array index is the TmlType value, so the images must stand in the order of the enum.
        // ShowTmlType relies on the same order.
        horn::drawTmlPicture(images[type]->picture(), type);
        images[type]->pictureChanged();
    }
}

// ---- captions -------------------------------------------------------------------

std::vector<frame::WindowText> TTML::captionTable() {
    // The columns are control, German caption, English caption, German hint and English hint;
    // nullptr stands where the table has no text. The rows copy the control pointers, so the table
    // can be built only after the controls exist.
    return {
        {CheckBoxtab, "Tabelle", "table", "benutze empirisch auf Tabellen basierte Länge anstatt kalkulierte",
         "use an empirical table based length instead of calculated one"},
        {GroupBox1, "Berechnung", "calculation", nullptr, nullptr},
        {GroupBox2, "TML-Bauform", "TML type", nullptr, nullptr},
        {GroupBox3, "Boxengröße", "box dimensions", nullptr, nullptr},
        {GroupBox4, "Dämmung", "insulation", nullptr, nullptr},
        {CheckBox1, "erweiterte Tiefton-Abstimmung", "extended bass tuning", nullptr, nullptr},
        {CheckBox2, "quadratischer Querschnitt", "quadratic cross section (square)", nullptr, nullptr},
        {RadioButton0, "gerade Leitung", "standard pipe", nullptr, nullptr},
        {RadioButton1, "verjüngt / zulaufend 1:4", "taper pipe 1:4", nullptr, nullptr},
        {RadioButton2, "mit Koppelvolumen", "with coupling volume", nullptr, nullptr},
        {RadioButton3, "Offset Driver Line", "Offset Driver Line", nullptr, nullptr},
        {Label7, "Material: ", "material: ", nullptr, nullptr},
        {Label9, "Tiefe t (cm) :", "width t (cm) :", nullptr, nullptr},
        {Label10, "Höhe b (cm) : ", "height b (cm) : ", nullptr, nullptr},
        {Label12, "Länge l1 (cm) : ", "length l1 (cm) : ", nullptr, nullptr},
        {SpeedButton1, nullptr, nullptr, "Fenster schließen", "close window"},
        {SpeedButton2, nullptr, nullptr, "Fenster drucken", "print window"},
        {SpeedButton3, nullptr, nullptr, "Hilfe", "help"},
        {SpeedButton4, nullptr, nullptr, "Konfiguration in Datei speichern", "save configuration to file"},
        {SpeedButton5, nullptr, nullptr, "Konfiguration aus Datei laden", "load configuration from file"},
    };
}

namespace {

/// The materials in the language; the chosen one stays chosen.
void setMaterials(ListBox& list, bool english) {
    const int chosen = list.itemIndex();
    if (english)
        list.setItems({"Acousta-Stuf", "mineral wool", "microfiber", "polyester"});
    else
        list.setItems({"Acousta-Stuf", "Glaswolle", "Microfaser", "Polyester"});
    // The selection is put back by row number, not by text, which works because both languages
    // list the materials in the same order.
    list.setItemIndex(chosen);
}

}  // namespace

void TTML::SetCaptionsGerman() {
    frame::applyHelpFileName(false);
    frame::applyWindowTexts(captionTable(), false);
    Inputs.applyTexts(false);
    showSideHints(false);
    setMaterials(*ListBox1, false);
}

void TTML::SetCaptionsEnglish() {
    frame::applyHelpFileName(true);
    frame::applyWindowTexts(captionTable(), true);
    Inputs.applyTexts(true);
    showSideHints(true);
    setMaterials(*ListBox1, true);
}

void TTML::showSideHints(bool english) {
    // The hint is made from kSide, the same range that colours the edits and decides their
    // validity, so the text and the check cannot drift apart.
    for (Edit* e : {Edit3, Edit4, Edit5}) e->setHint(frame::rangeText(kSide, {}, "cm", english));
}

std::string TTML::plainCaption() const {
    const std::string driver = CurrentDriver.manufactor + " " + CurrentDriver.name;
    return driver + (isEnglish() ? " on Transmission Line (TML)" : " in der Transmissionline (TML)");
}

// ---- handlers -------------------------------------------------------------------

void TTML::connectHandlers() {
    OnShow = handler(this, &TTML::FormShow);
    OnActivate = handler(this, &TTML::FormActivate);
    OnClose = handler(this, &TTML::FormClose);
    for (RadioButton* r : {RadioButton0, RadioButton1, RadioButton2, RadioButton3})
        r->OnClick = handler(this, &TTML::RadioButton0Click);
    // The tuning box, the table box and the material list share one handler, because each of them
    // affects just what CalcTml works out.
    for (CheckBox* c : {CheckBox1, CheckBoxtab}) c->OnClick = handler(this, &TTML::CheckBox1Click);
    ListBox1->OnClick = handler(this, &TTML::CheckBox1Click);
    const auto recompute = [this](Control&) { CalcTmlCrossSection(); };
    // Writing a result into one of these edits can also raise this event and so enter
    // CalcTmlCrossSection again. The nested run has the same inputs and arrives at the same texts;
    // with nothing left to change, no further event follows. Keep the results free of anything
    // that differs from run to run, or this would not end.
    for (Edit* e : {Edit3, Edit4, Edit5}) e->OnChange = recompute;
    CheckBox2->OnClick = recompute;
    for (RadioButton* r : {Radt, Radb, Radl1}) r->OnClick = handler(this, &TTML::RadtClick);
    Label9->OnClick = handler(this, &TTML::Label9Click);
    Label10->OnClick = handler(this, &TTML::Label10Click);
    Label12->OnClick = handler(this, &TTML::Label12Click);
    // Save and open keep the driver beside the section; open has a title of its own.
    Frame.wireStandardButtons({SpeedButton1, nullptr, SpeedButton2, SpeedButton3, nullptr, nullptr}, Button1, {});
    SpeedButton4->OnClick = handler(this, &TTML::SpeedButton4Click);
    SpeedButton5->OnClick = handler(this, &TTML::SpeedButton5Click);
}

void TTML::FormShow(Control&) {
    Frame.reReadOnShow();
    Frame.applyWindowColor();
    frame::applyLanguage(*this);
    // The caption names the driver, and CurrentDriver may be another one than at the last showing.
    // The calculations below are repeated for the same reason.
    setCaption(plainCaption());
    // Each showing starts with material 0, so that CalcTml has a chosen row to look up. Saved
    // settings are applied later, on the first activation.
    ListBox1->setItemIndex(0);
    ShowTmlType();
    CalcTml();
    // When CalcTml leaves the edits as they were, their change events do not run.
    CalcTmlCrossSection();
    restorePending_ = true;
}

void TTML::FormActivate(Control&) {
    Frame.reReadOnActivate();
    // [TML] comes back once per showing, so that what the user typed since
    // is kept when the window becomes active again.
    if (restorePending_) {
        // Cleared before the restore, so that another activation arriving while it runs does not
        // start a second one.
        restorePending_ = false;
        Frame.restoreSettingsSection([this](const IniFile& ini) { ReadSettingsSection(ini); });
    }
}

void TTML::FormClose(Control&, CloseAction&) {
    Frame.closeWindow([this](IniText& t) { WriteSettingsSection(t); });
}

void TTML::RadioButton0Click(Control&) {
    // ShowTmlType comes first to set the enabled controls for the new type. The section is then
    // computed explicitly, because CalcTml may write the same volume and length as before, or none
    // when there is no line, and the section still depends on the type.
    ShowTmlType();
    CalcTml();
    CalcTmlCrossSection();
}

// The section needs no call of its own: these controls affect it just through the volume and
// length, whose edits recompute it when their text changes.
void TTML::CheckBox1Click(Control&) { CalcTml(); }

void TTML::RadtClick(Control&) {
    // The start values go in before the computation reads the edits. The computation then
    // overwrites whichever of them is a result under the new choice.
    DefaultTmlSection();
    CalcTmlCrossSection();
}

void TTML::Label9Click(Control&) {
    // The radio button is enabled just for the line with coupling volume, where the click picks t
    // as the computed dimension. The start value is offered only while the edit is enabled; a
    // driver of 20 cm gives 25 cm.
    if (Radt->enabled()) Radt->setChecked(true);
    if (Edit3->enabled()) Edit3->setText(localNumber(horn::tmlDefaultSide(CurrentDriver.dia), 1));
}

void TTML::Label10Click(Control&) {
    // For the other three types Radb is disabled, so the click can do no more than offer a start
    // value. With a square section Edit4 is disabled as well, and the click has no effect.
    if (Radb->enabled()) Radb->setChecked(true);
    if (Edit4->enabled()) Edit4->setText(localNumber(horn::tmlDefaultSide(CurrentDriver.dia), 1));
}

void TTML::Label12Click(Control&) {
    // There is no start value for l1, so the click does no more than choose it as the computed
    // dimension.
    if (Radl1->enabled()) Radl1->setChecked(true);
}


int TTML::lineType() const {
    if (RadioButton1->checked()) return horn::kTaperedLine;
    if (RadioButton2->checked()) return horn::kCoupledLine;
    if (RadioButton3->checked()) return horn::kOffsetLine;
    return horn::kStraightLine;
}

int TTML::dimensionSet() const {
    if (Radt->checked()) return 1;
    if (Radb->checked()) return 2;
    return 3;
}

// ---- calculation ------------------------------------------------------------------

void TTML::ShowTmlType() {
    const int type = lineType();
    Image* const images[] = {Image1, Image2, Image3, Image4};
    // Exactly one picture stays visible, the one whose index equals the type.
    for (int i = 0; i < 4; ++i) images[i]->setVisible(i == type);
    // For the straight line the damping controls are greyed out, though CalcTml still writes the
    // density caption into the disabled label.
    const bool damped = type != horn::kStraightLine;
    for (Control* c : {static_cast<Control*>(Label6), static_cast<Control*>(Label7), static_cast<Control*>(ListBox1)})
        c->setEnabled(damped);
    // Disabling leaves the check as it is, so the chosen dimension is in force again when the user
    // returns to the type with coupling volume.
    for (RadioButton* r : {Radt, Radb, Radl1}) r->setEnabled(type == horn::kCoupledLine);
}

void TTML::CalcTml() {
    const bool english = isEnglish();
    const int type = lineType();
    // Stored in the member rather than a local because the result fields of Inputs read it in
    // their compute function.
    Line = horn::tmlLine(type, CheckBox1->checked(), CheckBoxtab->checked(), CurrentDriver.Qts, CurrentDriver.Vas,
                         CurrentDriver.fs);
    // Without a valid line the volumes in Line mean nothing, so each number is replaced by "?"
    // while the words around it stay.
    const auto value = [&](const std::string& text) { return Line.valid ? text : std::string("?"); };
    const std::string litres = english ? " litres" : " Liter";
    if (type == horn::kCoupledLine)
        Label1->setCaption((english ? "coupling volume Vk " : "Koppelvolumen Vk ") + value(volumeText(Line.Vk)) +
                           litres + "," + (english ? " volume pipe " : " Vol. Leitung ") +
                           value(volumeText(Line.Vline)) + litres);
    else
        Label1->setCaption("");
    Label4->setCaption((english ? "total volume Vp= " : "Gesamtvolumen Vp= ") + value(volumeText(Line.Vp)) + litres);
    const std::string cutLead = english ? "lower cut frequency fgu" : "untere Grenzfrequenz fgu";
    // The straight line has fgu = 0 and therefore shows "?", as does a line that is not valid.
    Label3->setCaption(Line.valid && Line.fgu > 1 ? cutLead + "= " + formatFixed(Line.fgu, 0) + " Hz" : cutLead + " ?");
    // Has to follow the assignment of Line above; run earlier, it would show the frequency and
    // length of the previous line.
    Inputs.recompute(kLineResults);
    if (!Line.valid) {
        // No line for this Qts: the box edits keep what they hold.
        Label6->setCaption(english ? "density ?" : "Dichte ?");
        return;
    }
    // The box volume is the line volume plus the driver's own. The text is rounded and the section
    // is computed from it: 80.4 l + 3.2 l = 83.6 l is written as "84", so the section uses 84 l.
    // Each run with a valid line replaces what the user typed here, so values to be kept must be
    // set after CalcTml.
    Edit1->setText(volumeText(Line.Vp + CurrentDriver.vol));
    // This second write matters for the result: the event of the volume edit has already computed
    // a section with the old length, and the change of length now replaces it.
    Edit2->setText(formatFixed(Line.length, 0));
    const double rho = horn::stuffingDensity(ListBox1->itemIndex(), Line.length);
    // A density of 0, which stands for no material or an unsuitable one, fails this test just as
    // one above 6 lb/ft³ does. A density of 0.5 lb/ft³ passes and is shown as 0.5 x 16.02 = 8.0
    // kg/m³.
    if (!horn::densitySuitable(rho))
        Label6->setCaption(english ? "material not suitable" : "Material ungeeignet");
    else
        Label6->setCaption((english ? "density " : "Dichte ") + localNumber(rho * horn::kKgPerCubicMetrePerLb, 1) +
                           " kg/m³ ( " + localNumber(rho, 1) + " lbs/ft³ )");
}

void TTML::CalcTmlCrossSection() {
    const bool english = isEnglish();
    // Starts with all dimensions 0. Those that are results for the chosen type are not filled in,
    // so tmlSection receives 0 for them.
    horn::TmlSectionInput in;
    in.type = lineType();
    Inputs.recompute(kBoxInputs);
    in.V = Inputs.value(*Edit1);
    in.l = Inputs.value(*Edit2);
    in.square = CheckBox2->checked();
    in.computed = dimensionSet();
    // While an input is red, no dimension is shown: a builder would cut by it.
    bool inputsValid = Inputs.valid(*Edit1) && (in.type == horn::kCoupledLine || Inputs.valid(*Edit2));
    /// An input edit: its value, red outside its range.
    const auto input = [&inputsValid](Edit& e) {
        // Call this for each input before any use of shown or result: they look at inputsValid by
        // reference, and a result written earlier would miss a bad input read later.
        const double v = editValue(e, 0);
        e.setColor(frame::rangeColour(v, kSide, {}));
        inputsValid = inputsValid && kSide.contains(v);
        return v;
    };
    const auto shown = [&inputsValid](double v, const std::string& text) {
        // One input out of range turns all results into "?", and so does a result that is 0
        // because its guard in tmlSection failed.
        return inputsValid && isDimension(v) ? text : std::string("?");
    };
    /// A result edit: the value with one decimal.
    const auto result = [&](Edit& e, double v) {
        // The edit may still be red from a time when it was an input, so its colour is set again
        // along with the text.
        colourEdit(e, true);
        e.setText(shown(v, localNumber(v, 1)));
    };
    const auto length = [&](double cm) { return shown(cm, labelLength(cm, english)); };
    const std::string dLead = english ? "height d = " : "Höhe d = ";

    if (in.type == horn::kCoupledLine) {
        const int c = in.computed;
        // In a square section b equals t, so at most one side is typed: t when l1 is computed,
        // otherwise l1 alone, from which both sides follow. In a section that is not square, the
        // two dimensions that are not computed are typed. With b computed, for example, Edit3 and
        // Edit5 are enabled and Edit4 shows the result.
        Edit3->setEnabled(in.square ? c == 3 : c != 1);
        Edit4->setEnabled(!in.square && c != 2);
        Edit5->setEnabled(c != 3);
        // The enabled state just set decides the role of each edit: enabled ones are read here,
        // disabled ones are filled after tmlSection. An edit is thus never both input and result
        // in one run.
        if (Edit3->enabled()) in.t = input(*Edit3);
        if (Edit4->enabled()) in.b = input(*Edit4);
        if (Edit5->enabled()) in.l1 = input(*Edit5);
        Section = horn::tmlSection(in);
        if (!Edit3->enabled()) result(*Edit3, Section.t);
        if (!Edit4->enabled()) result(*Edit4, Section.b);
        if (!Edit5->enabled()) result(*Edit5, Section.l1);
        Label13->setCaption((english ? "length l2 = " : "Länge l2 = ") + length(Section.l2) + " cm");
        Label20->setCaption(dLead + length(Section.d) + " cm");
    } else {
        // t is a result of these types; the enabled state of its edit stays.
        Edit5->setEnabled(false);
        colourEdit(*Edit5, true);
        Edit4->setEnabled(!in.square);
        // When the section is not square, b is the one side the user gives for these types, and t
        // follows from it with the volume and length.
        if (!in.square) in.b = input(*Edit4);
        Section = horn::tmlSection(in);
        if (in.square) result(*Edit4, Section.b);
        result(*Edit3, Section.t);
        Label13->setCaption("-   ");
        if (in.type == horn::kTaperedLine) {
            if (in.square) Edit5->setText("-");
            Label20->setCaption(dLead + length(Section.d) + " cm");
        } else {
            Label20->setCaption("-");
            Edit5->setText(in.type == horn::kOffsetLine ? shown(Section.l1, localNumber(Section.l1, 1)) : "-");
        }
    }
    Label21->setCaption((english ? "closed cross section Ar = " : "Anfangsfläche Ar = ") +
                        shown(Section.Ar, formatFixed(Section.Ar, 0)) + " cm²");
    Label22->setCaption((english ? "open cross section Al = " : "Öffnungsfläche Al = ") +
                        shown(Section.Al, formatFixed(Section.Al, 0)) + " cm²");
}

void TTML::DefaultTmlSection() {
    // With t computed, b is left as the user typed it. Otherwise both sides get the start value;
    // if b is the computed one, the following CalcTmlCrossSection replaces it.
    if (lineType() != horn::kCoupledLine || Radt->checked()) return;
    // A driver of 16 cm gives 20 cm. At 10 cm or less the start value is 0, which lies outside
    // kSide, so an edit that is an input turns red and the results show "?" until a size is typed.
    const std::string x = localNumber(horn::tmlDefaultSide(CurrentDriver.dia), 1);
    Edit3->setText(x);
    Edit4->setText(x);
}
