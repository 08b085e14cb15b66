/*
 * Turns sizes typed for a loudspeaker driver into the volume it takes from its box and its
 * mounting depth. Edits, option boxes and the decimals bar lead to CalcDriverDisplacement, which
 * fills a Dimensions record, writes the automatic values back, marks bad fields red and shows the
 * result. That method keeps the volume in V, from where it goes to the configuration text or,
 * through SpeedButton8Click, to other windows. The field order must match kDimensions, since
 * values are assigned by position. Setting an edit's text can start the calculation again, so
 * handlers set option boxes before the numbers that depend on them.
 */
#include "construction/displacement_window.h"

#include <cmath>

#include "construction/driver_displacement.h"
#include "construction/section_keys.h"
#include "construction/tool_pictures.h"
#include "frame/hand_overs.h"
#include "frame/tool_window.h"
#include "frame/window_captions.h"
#include "core/links_help.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/shared_records.h"

using namespace platform;
using namespace displacementmodel;

Tdisplacement* displacement = nullptr;

namespace {

// Tolerance in mm: d4 and d5 closer than this count as equal, and a size must exceed it before the
// strut length is computed from it.
constexpr double kZero = 1e-11;

using D = Dimensions;
/// The model's dimensions in the order the fields are declared.
constexpr double D::*kDimensions[] = {&D::d1, &D::d2, &D::d3, &D::d4, &D::d5, &D::w, &D::x,
                                      &D::y,  &D::z,  &D::n,  &D::s,  &D::t,  &D::b, &D::f};

/// A number with a point; "?" beyond every range (a huge input).
std::string finiteText(double v, int decimals) { return std::isfinite(v) ? formatFixed(v, decimals) : "?"; }

}  // namespace

// The order matters: the caption table takes the control pointers, so createControls comes before
// SetCaptionsGerman, and the handlers are connected last, to finished controls. German is only the
// starting text; FormPaint applies the language again.
Tdisplacement::Tdisplacement() : Form("displacement"), Frame(*this, construction::kDisplacementRow) {
    Frame.languageStep.set(frame::captionsStep(*this));
    createControls();
    setHelpContext(Frame.helpContext());
    SaveDialog1.filter = OpenDialog1.filter = "Korvalde config (*.kvlcdg)|*.kvlcfg; *.KVLCFG";
    SaveDialog1.fileName = "Displacement";
    OpenDialog1.fileName = "volume.kvlcfg";
    SetCaptionsGerman();
    connectHandlers();
}

// ---- controls and geometry ----------------------------------------------------

void Tdisplacement::createControls() {
    setClientSize(724, 474);
    // Escape presses the cancel button; it is not shown (a stray "-" otherwise).
    Buttonclose = frame::cancelButton(*this, "Buttonclose", 10, 8);
    Buttonclose->setVisible(false);
    // Close, print, help, save, open, then its own tools (reset, hand-over)
    // and the driver's link last; there is no drawing to update.
    const ButtonPlace row[] = {
        {&SpeedButton1, "SpeedButton1", Glyph::Close}, {&SpeedButton3, "SpeedButton3", Glyph::Print},
        {&SpeedButton4, "SpeedButton4", Glyph::Help},  {&SpeedButton5, "SpeedButton5", Glyph::Save},
        {&SpeedButton6, "SpeedButton6", Glyph::Open},  {&SpeedButton2, "SpeedButton2", Glyph::Clear},
        {&SpeedButton8, "SpeedButton8", Glyph::Ok},    {&SpeedButton7, "SpeedButton7", Glyph::Web},
    };
    // The row array holds addresses of the button members, so this call fills the pointers that
    // captionTable and connectHandlers use later.
    buttonRow(row, 8, 6);

    // The pictures; the flange-outside mounting is the default.
    for (auto [image, name, inside] : {std::tuple{&Image1, "Image1", true}, {&Image2, "Image2", false}})
        *image = construction::pictureImage(*this, nullptr, name, 8, 44, 300, 340,
                                            [inside](Picture& p) { construction::drawDriverModel(p, inside); });
    // Matches CheckBox1 being unticked at the start; its click handler then swaps the two
    // pictures, so one of them is visible at a time.
    Image1->setVisible(false);
    // Right of the d1 line, below the d2 line.
    Labelinout = label(nullptr, "Labelinout", 32, 312, "außen");
    Labelinout->setFontColor(colors::Blue);
    LabelPic = label(nullptr, "LabelPic", 150, 392, "V = ");
    LabelPic->setFont(Font{"MS Sans Serif", 10, colors::Maroon, true});

    // The fields' change handler reads the check boxes, ScrollBar1 and labels created further
    // down, so it must not run before createControls has finished.
    createFields();
    // Two columns: captions start at cx, and the options that belong to an edit at xx, just right
    // of the edits, which end at 550 + 56 = 606.
    const int cx = 318, xx = 612;
    CheckBox5 = checkBox(nullptr, "CheckBox5", xx, 46, 100, "auto");
    CheckBoxd2 = checkBox(nullptr, "CheckBoxd2", cx, 72, 210);
    Button4 = frame::placed<Button>(*this, nullptr, "Button4", xx, 70, 22, 21, "<");
    CheckBox3 = checkBox(nullptr, "CheckBox3", xx, 150, 100, "= d4");
    Label10 = label(nullptr, "Label10", cx, 281);
    // Starts ticked, the same state SpeedButton2Click restores and optionKeys gives as the default
    // "1".
    CheckBox4 = checkBox(nullptr, "CheckBox4", xx, 280, 100, "auto", true);
    Label11 = label(nullptr, "Label11", cx, 307);
    CheckBox1 = checkBox(nullptr, "CheckBox1", cx, 360, 390);
    CheckBox2 = checkBox(nullptr, "CheckBox2", cx, 382, 390);
    Label13 = label(nullptr, "Label13", cx, 411);
    ScrollBar1 = scrollBar(nullptr, "ScrollBar1", 550, 408, 100, 2, 0, 3);
    Label2 = label(nullptr, "Label2", cx, 438);
    Label2->setFontStyle(true, false, false);
}

// Builds the fourteen number fields as one group. Edit2 and Edit10 to Edit13 get no label of their
// own here: CheckBoxd2 captions the first, Label10 and Label11 caption the two pairs.
void Tdisplacement::createFields() {
    // The sizes in mm, red outside their range. A text that is no number
    // reads as -1 where the range starts at 0 (red), else as 0; a key the
    // configuration lacks empties its edit.
    const auto size = [this](Edit** e, const char* name, int top, Label** l, const char* labelName,
                             frame::Text caption, const char* text, const char* key, frame::Range valid) {
        // The substitute is chosen to fall outside the range. With 0 to 10000 including 0, as for
        // the strut sizes, "abc" reads as -1; where 0 itself is excluded, as for d1, it reads as
        // 0.
        return frame::Field{.edit = e, .name = name, .left = 550, .top = top, .width = 56, .label = l,
                            .labelName = labelName, .labelLeft = 318, .labelTop = top + 3, .caption = caption,
                            .unit = "mm", .defaultText = text,
                            .substitute = std::isfinite(valid.lo) && valid.loIncluded ? -1.0 : 0.0, .valid = valid,
                            .key = key, .configDefault = "", .onChange = [this] { CalcDriverDisplacement(); }};
    };
    // No driver is 10 m across: a larger size is a typing error.
    constexpr double kLargest = 10000;
    // Zero is allowed only where a part may be absent or have no extent, as with the ring height z
    // and the strut sizes; sizes under `positive` must be above 0.
    const frame::Range positive = frame::aboveUpTo(0, kLargest), notNegative = frame::between(0, kLargest);
    // Keep this order in step with kDimensions: CalcDriverDisplacement stores field i into
    // dimension i. Inserting or moving a row also shifts the numeric indices used below the list.
    frame::Group g{.fields = {
        size(&Edit1, "Edit1", 44, &Label1, "Label1", {"Korbdurchmesser d1 (mm)", "diameter of speaker cage d1 (mm)"},
             "300", "d1", positive),
        size(&Edit2, "Edit2", 70, nullptr, nullptr, {}, "270", "d2", positive),
        size(&Edit3, "Edit3", 96, &Label3, "Label3", {"Schwingspulendurchmesser d3 (mm)", "diameter of coil d3 (mm)"},
             "50", "d3", frame::above(0)),   // below d4, which has the bound
        size(&Edit4, "Edit4", 122, &Label4, "Label4", {"Magnetdurchmesser d4 (mm)", "diameter of magnet d4 (mm)"},
             "120", "d4", frame::upTo(kLargest)),
        size(&Edit5, "Edit5", 148, &Label5, "Label5",
             {"Magnetringdurchmesser d5 (mm)", "diameter of magnet ring d5 (mm)"}, "140", "d5", positive),
        size(&Edit6, "Edit6", 174, &Label6, "Label6", {"Korbbefestigung w (mm)", "holder of chassis w (mm)"}, "10", "w",
             positive),
        size(&Edit7, "Edit7", 200, &Label7, "Label7", {"Membrankegelhöhe x (mm)", "height of membrane cone x (mm)"},
             "60", "x", positive),
        size(&Edit8, "Edit8", 226, &Label8, "Label8", {"Magnetstärke y (mm)", "thickness of magnet y (mm)"}, "40", "y",
             positive),
        size(&Edit9, "Edit9", 252, &Label9, "Label9", {"Magnetringbreite z (mm)", "thickness of magnet ring z (mm)"},
             "0", "z", notNegative),
        size(&Edit10, "Edit10", 278, nullptr, nullptr, {}, "4", "stegnr", notNegative),
        size(&Edit11, "Edit11", 278, nullptr, nullptr, {}, "130", "stegl", notNegative),
        size(&Edit12, "Edit12", 304, nullptr, nullptr, {}, "5", "stega", notNegative),
        size(&Edit13, "Edit13", 304, nullptr, nullptr, {}, "20", "stegb", notNegative),
        size(&Edit14, "Edit14", 330, &Label12, "Label12",
             {"Plattendicke Schallwand f (mm)", "board thickness (baffle) f (mm)"}, "19", "f", positive),
    }};
    // Edit10 and Edit12 share a row with Edit11 and Edit13. Moved to 512 with width 34 they end at
    // 546, clear of the neighbour that starts at 550.
    for (frame::Field* narrow : {&g.fields[9], &g.fields[11]}) {
        narrow->left = 512;
        narrow->width = 34;
    }
    g.fields[1].unit = g.fields[9].unit = "";   // d2 or the cone area; a count
    g.fields[9].hint = {"Anzahl der Seitenstege", "number of bridge connections between magnet and holder"};
    // The magnet needs its own handler because d5 may have to take the new text before the volume
    // is computed.
    g.fields[3].onChange = [this] { Edit4Change(*Edit4); };
    // A ring as wide as the magnet is no ring of its own.
    g.fields[8].applies = [this] { return std::fabs(Inputs.value(*Edit5) - Inputs.value(*Edit4)) >= kZero; };
    Inputs.add(std::move(g));
}

// ---- captions -------------------------------------------------------------------

void Tdisplacement::SetCaptionsGerman() { frame::applyCaptions(captionTable(), Inputs, false); }
void Tdisplacement::SetCaptionsEnglish() { frame::applyCaptions(captionTable(), Inputs, true); }

// Built anew at each call because the caption of CheckBoxd2 depends on its state: ticked it names
// the cone area in cm², unticked the diameter in mm. After a change of that box the captions must
// therefore be applied again.
std::vector<frame::WindowText> Tdisplacement::captionTable() {
    std::vector<frame::WindowText> table = frame::standardButtonTexts(
        {SpeedButton1, nullptr, SpeedButton3, SpeedButton4, SpeedButton5, SpeedButton6});
    const bool area = CheckBoxd2->checked();
    table.insert(table.end(), {
        {this, "Berechnung des Eigenvolumens eines Lautsprecherchassis",
         "calculation of the displacement of the speaker chassis", nullptr, nullptr},
        {Image1, nullptr, nullptr, "Modell des Lautsprecher-Chassis", "drawing of the speaker chassis"},
        {Image2, nullptr, nullptr, "Modell des Lautsprecher-Chassis", "drawing of the speaker chassis"},
        {CheckBox1, "Hinter-Front-Montage des Lautsprechers", "speaker-mounting behind the Front (rearward)", nullptr,
         nullptr},
        {CheckBox2, "Korb nach außen (Car-HiFi-Show-Woofer)", "basket outside visible (Car-HiFi-Show-Woofer)", nullptr,
         nullptr},
        {SpeedButton2, nullptr, nullptr, "Werte auf Vorgaben zurücksetzen", "reset values to default in this window"},
        {SpeedButton8, nullptr, nullptr, "Volumen im TSP-Eingabefenster übernehmen (wenn offen)",
         "copy value in a parameter window (if open)"},
        {ScrollBar1, nullptr, nullptr, "Anzahl Nachkommastellen", "numbers after dot"},
        {Label13, "Nachkommastellen:", "decimal place:", nullptr, nullptr},
        {Button4, nullptr, nullptr, "Wert des ausgewählten Lautsprechers übernehmen", "take value from selected speaker"},
        {CheckBox3, nullptr, nullptr, "Wert für d5 von d4 übernehmen", "takes value d5 from d4"},
        {CheckBox4, nullptr, nullptr, "berechnet Wert aus d1, d2, d3 und x", "calculate value from d1, d2, d3 and x"},
        {CheckBox5, nullptr, nullptr, "errechnet geschätzten Wert d1 aus d2", "takes value from d2 to estimate d1"},
        {Label1, nullptr, nullptr, "bei frontal aufgeschraubten Körben weglassen",
         "let it away, if the speaker is screwed in front"},
        {CheckBoxd2, area ? "Membranfläche Sd2 (cm²)" : "Membrandurchmesser d2 (mm)",
         area ? "surface of membrane Sd2 (sqcm)" : "diameter of membrane d2 (mm)", nullptr, nullptr},
        {Label10, "Seitenstege, mit Länge s (mm) ", "bridge connection with length s (mm) ", nullptr, nullptr},
        {Label11, "Dicke x Breite (mm)", "thickness x width (mm)", "von den Seitenstegen", "of the bridge connection"},
        {Labelinout, "außen", "outside", nullptr, nullptr},
    });
    return table;
}

// ---- handlers -------------------------------------------------------------------

void Tdisplacement::connectHandlers() {
    OnShow = handler(this, &Tdisplacement::FormShow);
    OnPaint = handler(this, &Tdisplacement::FormPaint);
    // Typing into an automatic value switches it off.
    Edit1->OnClick = [this](Control&) { CheckBox5->setChecked(false); };
    // This hangs on the click and not on the text change, because CalcDriverDisplacement writes
    // this edit itself; reacting to the change would switch the automatic value off as soon as it
    // was written. The same holds for Edit1.
    Edit11->OnClick = [this](Control&) { CheckBox4->setChecked(false); };
    // The mounting: its picture, the outside of the box marked on it.
    CheckBox1->OnClick = CheckBox2->OnClick = [this](Control&) {
        // CheckBox1 alone selects the picture; CheckBox2 only moves the mark for the outside from
        // 312 to 120. Both enter the volume, hence the recalculation.
        Image1->setVisible(CheckBox1->checked());
        Image2->setVisible(!CheckBox1->checked());
        Labelinout->setTop(CheckBox2->checked() ? 120 : 312);
        CalcDriverDisplacement();
    };
    CheckBox3->OnClick = handler(this, &Tdisplacement::CheckBox3Click);
    CheckBox4->OnClick = CheckBox5->OnClick = ScrollBar1->OnChange = [this](Control&) { CalcDriverDisplacement(); };
    CheckBoxd2->OnClick = handler(this, &Tdisplacement::CheckBoxd2Click);
    Button4->OnClick = handler(this, &Tdisplacement::Button4Click);
    SpeedButton2->OnClick = handler(this, &Tdisplacement::SpeedButton2Click);
    SpeedButton7->OnClick = [](Control&) { openDriverLink(CurrentDriver); };
    SpeedButton8->OnClick = handler(this, &Tdisplacement::SpeedButton8Click);
    // The second place is empty because this window has no drawing to update; SpeedButton2 is the
    // reset button here and has its own handler above.
    Frame.wireStandardButtons({SpeedButton1, nullptr, SpeedButton3, SpeedButton4, SpeedButton5, SpeedButton6},
                              Buttonclose,
                              {.draw = {},
                               .writeConfig = [this](IniText& t) { WriteModuleConfig(t); },
                               .readConfig = [this](const IniFile& ini) { ReadModuleConfig(ini); }});
}

// Language comes before the calculation, since the depth line in Label2 is not in the caption
// table and is written by CalcDriverDisplacement in the current language.
void Tdisplacement::FormPaint(Control&) {
    Frame.reReadOnPaint();
    Frame.applyWindowColor();
    frame::showDriverLinkButton(*SpeedButton7);
    frame::applyLanguage(*this);
    CalcDriverDisplacement();
}

// Runs when d4 is edited, and from ReadModuleConfig when a file changed d4. The calculation is
// called explicitly because without CheckBox3 no other edit changes that would start it.
void Tdisplacement::Edit4Change(Control& sender) {
    CheckBox3Click(sender);
    CalcDriverDisplacement();
}

// Copies the text rather than a number, so both edits read alike. Unticking the box leaves the
// copied d5 in place.
void Tdisplacement::CheckBox3Click(Control&) {
    if (CheckBox3->checked()) Edit5->setText(Edit4->text());   // d5 follows d4
}

// The box has already changed state when this runs, so ticked means that Edit2 still holds a
// diameter to be turned into an area. Results are rounded to whole numbers, so switching back and
// forth can shift a small value slightly. A text that is no number stays as it is.
void Tdisplacement::CheckBoxd2Click(Control&) {
    // The diameter becomes the cone area, and back.
    const auto convert = CheckBoxd2->checked() ? coneAreaOfDiameter : coneDiameterOfArea;
    if (IsNumberText(Edit2->text())) Edit2->setText(finiteText(convert(ParseNumber(Edit2->text())), 0));
    frame::applyLanguage(*this);
    CalcDriverDisplacement();
}

// The stored settings are read again first; a driver diameter that is new to the window then
// replaces d2.
void Tdisplacement::FormShow(Control&) {
    Frame.reReadOnShow();
    startFromDriver();
}

// The factor 10 turns the driver's centimetres into millimetres. The pointer is tested first, so a
// driver window that does not exist simply selects `dia`.
double Tdisplacement::driverDiameter() const {
    const Form* chassis = application().findForm("Chassisform");
    return 10 * (chassis && chassis->visible() ? CurrentDriver.diaExact : CurrentDriver.dia);
}

// Zero, negative, NaN and infinite diameters are ignored, leaving d2 alone. Drivers are told apart
// by diameter only: changing to another one of equal size keeps the typed value.
void Tdisplacement::startFromDriver() {
    const double d2 = driverDiameter();
    if (!(d2 > 0 && std::isfinite(d2)) || d2 == StartDiameter) return;
    StartDiameter = d2;
    Button4Click(*Button4);
}

// The box is cleared before the text is set, because the new number is a diameter in mm. In this
// order a conversion started by clearing the box is overwritten; the other way round it could
// alter the number.
void Tdisplacement::Button4Click(Control&) {
    CheckBoxd2->setChecked(false);
    Edit2->setText(formatFixed(driverDiameter(), 0));
}

// The options are reset before the numbers, so that the default d2 of 270 is read as a diameter
// and not as an area, and d5 no longer follows d4.
void Tdisplacement::SpeedButton2Click(Control&) {
    for (CheckBox* c : {CheckBox1, CheckBox2, CheckBox3, CheckBoxd2, CheckBox5}) c->setChecked(false);
    CheckBox4->setChecked(true);
    Inputs.resetToDefaults();
    ScrollBar1->setPosition(2);
    // The start values: the driver's diameter where there is one.
    StartDiameter = 0;
    // With StartDiameter back at 0, a usable driver diameter counts as new again and replaces the
    // default d2 just written.
    startFromDriver();
}

// Offers to open the driver window only if neither receiving window is visible. Visibility is
// tested again afterwards, so a refusal hands nothing over and keeps this window open; with both
// visible, both receive the volume.
void Tdisplacement::SpeedButton8Click(Control&) {
    Form* chassis = application().findForm("Chassisform");
    Form* measurement = application().findForm("tspara");
    const auto visible = [](const Form* f) { return f && f->visible(); };
    if (!visible(chassis) && !visible(measurement) && chassis &&
        Frame.confirm(isEnglish() ? "open TSP window and use value?"
                                  : "Eingabefenster öffnen und Eigenvolumen übernehmen?"))
        chassis->show();
    // Carries the full value together with its text rounded to the decimals chosen in ScrollBar1.
    const frame::DriverOwnVolume volume{double(V), frame::localNumber(double(V), ScrollBar1->position())};
    if (visible(chassis)) frame::driverVolumeToDriverWindow(volume);
    if (visible(measurement)) frame::driverVolumeToParameterWindow(volume);
    if (visible(chassis) || visible(measurement)) close();
}

// ---- the computation -----------------------------------------------------------------

void Tdisplacement::CalcDriverDisplacement() {
    D d;
    const std::vector<const frame::Field*> fields = Inputs.fields();
    for (std::size_t i = 0; i < fields.size(); ++i) d.*kDimensions[i] = Inputs.value(**fields[i]->edit);
    // Brings an area back to the diameter the model needs: 573 cm² gives sqrt(4 * 573 / pi) =
    // 27.01 cm, so about 270.1 mm. Zero or less becomes 0, which avoids the root of a negative
    // number.
    if (CheckBoxd2->checked()) d.d2 = d.d2 > 0 ? std::sqrt(4 * d.d2 / M_PI) * 10 : 0;   // from Sd2, cm²
    // The automatic values: a new text runs this once more, which then writes the same text.
    if (CheckBox5->checked() && d.d2 > 20) {
        // The record keeps the unrounded estimate while the edit shows whole millimetres. At a d2
        // of 20 mm or less nothing is estimated and Edit1 keeps its text.
        d.d1 = estimatedFlange(d.d2);
        Edit1->setText(finiteText(d.d1, 0));
    }
    // All four sizes must be positive, otherwise the old length stays. A length that is not finite
    // is written as "?", which then reads as -1 and falls outside the field's range.
    if (CheckBox4->checked() && d.d1 > kZero && d.d2 > kZero && d.d3 > kZero && d.x > kZero)
        Edit11->setText(finiteText(strutLength(d.d1, d.d2, d.d3, d.x), 0));
    // Read again because the line above may have changed the edit after the record was filled; the
    // model thus uses the rounded length that is shown.
    d.s = Inputs.value(*Edit11);

    // Each field by its range, then what depends on another field.
    Inputs.recompute(0);
    // A field that does not apply cannot spoil the result: with d5 equal to d4, the ring height z
    // is not tested.
    bool valid = true;
    for (const frame::Field* f : fields)
        if ((!f->applies || f->applies()) && !Inputs.valid(**f->edit)) valid = false;
    // The flange must be wider than the cone, the coil narrower than the magnet, and the ring at
    // least as wide as the magnet. The defaults 300 > 270, 50 < 120 and 140 >= 120 pass; a d5 of
    // 110 turns Edit5 red. Equality is refused for the first two and accepted for the third.
    for (const auto& [e, red] : {std::pair{Edit1, d.d1 <= d.d2}, {Edit3, d.d3 >= d.d4}, {Edit5, d.d5 < d.d4}}) {
        if (!red) continue;
        e->setColor(colors::Red);
        valid = false;
    }

    const bool inside = CheckBox1->checked(), basketOutside = CheckBox2->checked();
    // V is assigned even when a field is red; `valid` decides only what is shown and whether it
    // can be handed over.
    V = mountedVolume(displacementTerms(d), inside, basketOutside);
    // No volume of a driver a red field describes, and none to hand over.
    valid = valid && std::isfinite(double(V));
    const std::string volume = valid ? frame::localNumber(double(V), ScrollBar1->position()) : "?";
    LabelPic->setCaption("V = " + volume + " Liter");
    Label2->setCaption((isEnglish() ? "total mounting depth " : "Gesamteinbautiefe ") +
                       mountingDepthText(d, inside, basketOutside));
    // SpeedButton8Click does not test V itself, so this is the condition that keeps an invalid
    // volume from being passed on.
    SpeedButton8->setEnabled(valid);
}

// ---- the section displacement of configuration files ---------------------------------

std::vector<frame::KeyRow> Tdisplacement::optionKeys() {
    // Shared by writing, reading and the check for missing keys, so a new option needs only one
    // entry here. The defaults agree with the states SpeedButton2Click sets.
    return {{CheckBox1, "montin", "0"},  {CheckBox2, "montbask", "0"}, {CheckBox3, "d5d4", "0"},
            {CheckBox4, "stegauto", "1"}, {CheckBox5, "d1auto", "0"},   {CheckBoxd2, "d2Sd", "0"}};
}

void Tdisplacement::WriteModuleConfig(IniText& t) {
    // `savedate` and `key` are written by the frame first.
    const std::string s = Frame.row().configSection;
    // Stored with three decimals whatever ScrollBar1 says. ReadModuleConfig does not read it back;
    // the volume is computed again from the sizes.
    t.set(s, "Voltotal", formatFixed(double(V), 3));
    frame::writeKeys(optionKeys(), t, s);
    t.setInt(s, "komma", ScrollBar1->position());
    Inputs.write(t, s, true);
}

void Tdisplacement::ReadModuleConfig(const IniFile& ini) {
    const std::string s = Frame.row().configSection;
    // The options go in before the numbers, so that whatever their handlers write into the edits
    // gives way to the texts from the file.
    frame::readKeys(optionKeys(), ini, s);
    const int decimals = ini.readInteger(s, "komma", 1);
    // A missing key or a value outside 0 to 3 gives one decimal: 5 becomes 1, while 3 is kept.
    ScrollBar1->setPosition(decimals < 0 || decimals > 3 ? 1 : decimals);
    // Remembered before the fields are read, to tell afterwards whether the file changed d4 and to
    // put back the strut length.
    const std::string magnet = Edit4->text(), strut = Edit11->text();
    Inputs.read(ini, s, true);
    // d5 counts as read before d4, so that a ring that follows the magnet
    // takes a changed d4; a computed strut length keeps its text.
    if (Edit4->text() != magnet) Edit4Change(*Edit4);
    // Putting back a differing text starts the calculation, which replaces it with a length from
    // the sizes just loaded if those four are positive.
    if (CheckBox4->checked()) Edit11->setText(strut);
    // A computed strut length is not read, so a file need not hold it.
    std::vector<std::string> keys = construction::rowKeys(optionKeys());
    // The decimals belong to neither the option rows nor the number fields, so their key is added
    // by hand.
    keys.push_back("komma");
    for (const std::string& key : construction::fieldKeys(Inputs, std::nullopt, true))
        if (key != "stegl" || !CheckBox4->checked()) keys.push_back(key);
    construction::tellMissingKeys(ini, s, keys);
}
