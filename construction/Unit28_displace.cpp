/*
 * Runs the window that works out how much box volume a speaker driver displaces. An edit, option
 * box or scroll bar change leads to CalcDriverDisplacement, which reads the fields into one
 * Dimensions record, fills in the values that are estimated automatically, colours doubtful fields
 * and writes volume and mounting depth to the labels. The formulas themselves are in
 * displacementmodel; this code handles units, texts and colours. The result stays in V, from which
 * SpeedButton8Click passes it to the driver and measurement windows. Because the computation also
 * writes into edits that trigger it, the flag WritingEdit1 keeps its own change of Edit1 from
 * starting it again.
 */
#include "construction/Unit28_displace.h"

#include <cmath>

#include "construction/driver_displacement.h"
#include "construction/tool_pictures.h"
#include "frame/hand_overs.h"
#include "core/links_help.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/shared_records.h"

using namespace platform;
using frame::editValue;
using frame::localNumber;

// Starts as null, and the constructor does not enter the new window here.
Tdisplacement* displacement = nullptr;

namespace {

// Below this a dimension counts as absent or not positive. It is also the tolerance within which
// d5 and d4 count as equal.
constexpr double kZero = 1e-11;

/// The edits' default texts, Edit1 to Edit14.
const char* const kDefaults[14] = {"300", "270", "50", "120", "140", "10", "60",
                                   "40",  "0",   "4",  "130", "5",   "20", "19"};

/// A number with a point; "?" beyond every range (a huge input).
std::string finiteText(double v, int decimals) { return std::isfinite(v) ? formatFixed(v, decimals) : "?"; }

// The flag means "mark this field", and false restores the normal background, so a corrected field
// loses its red on the next computation.
void colour(Edit& e, bool red) { e.setColor(red ? colors::Red : colors::Window); }

}  // namespace

// The order matters: captions need the controls to exist, and the handlers are connected last so
// that default texts and captions set during construction do not start a computation on a
// half-built window.
Tdisplacement::Tdisplacement() : Form("displacement"), Frame(*this, construction::kDisplacementRow) {
    createControls();
    setHelpContext(Frame.helpContext());
    const char* filter = "Korvalde config (*.kvlcdg)|*.kvlcfg; *.KVLCFG";
    // SaveDialog1 and OpenDialog1 are references to the requests inside Frame, so what is set here
    // applies to the frame's own save and open dialogs.
    SaveDialog1.filter = filter;
    OpenDialog1.filter = filter;
    SaveDialog1.fileName = "Displacement";
    OpenDialog1.fileName = "volume.kvlcfg";
    SetCaptionsGerman();
    connectHandlers();
}

// ---- controls and geometry ----------------------------------------------------

void Tdisplacement::createControls() {
    // Lays out the window top down. The variable y holds the top of the next row and has to be
    // advanced by 26 for each row, either by row2 or by hand where a row does not fit its pattern.
    setClientSize(724, 474);
    const ButtonPlace row[] = {
        {&SpeedButton1, "SpeedButton1", Glyph::Close}, {&SpeedButton2, "SpeedButton2", Glyph::Undo},
        {&SpeedButton3, "SpeedButton3", Glyph::Print}, {&SpeedButton4, "SpeedButton4", Glyph::Help},
        {&SpeedButton5, "SpeedButton5", Glyph::Save},  {&SpeedButton6, "SpeedButton6", Glyph::Open},
        {&SpeedButton7, "SpeedButton7", Glyph::Web},   {&SpeedButton8, "SpeedButton8", Glyph::Ok},
    };
    buttonRow(row, 8, 6);
    Buttonclose = make<Button>(nullptr, "Buttonclose");
    Buttonclose->setBounds(284, 12, 20, 20);
    Buttonclose->setCaption("-");
    Buttonclose->setCancel(true);

    // The pictures; the flange-outside mounting is the default.
    auto picture = [this](const char* name, bool inside) {
        Image* img = make<Image>(nullptr, name);
        img->setBounds(8, 44, 300, 340);
        // Both pictures are drawn once, here; choosing a mounting later only switches which of
        // them is visible.
        auto p = std::make_shared<Picture>(300, 340);
        construction::drawDriverModel(*p, inside);
        img->setPicture(p);
        img->setShowHint(true);
        return img;
    };
    Image1 = picture("Image1", true);
    Image2 = picture("Image2", false);
    // Matches CheckBox1, which starts unticked. CheckBox1Click keeps exactly one of the two
    // pictures visible from then on.
    Image1->setVisible(false);
    Labelinout = label(nullptr, "Labelinout", 14, 312, "außen");
    Labelinout->setFontColor(colors::Blue);
    LabelPic = label(nullptr, "LabelPic", 150, 392, "V = ");
    LabelPic->setFont(Font{"MS Sans Serif", 10, colors::Maroon, true});

    // Left edges of the three columns: captions, edits, and the option boxes beside the edits.
    const int cx = 318, ex = 550, xx = 612;
    int y = 44;
    auto row2 = [&](Label*& caption, const char* captionName, Edit*& e, const char* editName, int index) {
        caption = label(nullptr, captionName, cx, y + 3);
        // The index counts from 0 while the edits count from 1, so Edit3 takes kDefaults[2], "50".
        e = edit(nullptr, editName, ex, y, 56, kDefaults[index]);
        y += 26;
    };
    row2(Label1, "Label1", Edit1, "Edit1", 0);
    Label1->setShowHint(true);
    CheckBox5 = checkBox(nullptr, "CheckBox5", xx, 46, 100, "auto");
    // This row is built by hand because its caption is itself an option box, which switches Edit2
    // between diameter and area.
    CheckBoxd2 = checkBox(nullptr, "CheckBoxd2", cx, y + 2, 210);
    Edit2 = edit(nullptr, "Edit2", ex, y, 56, kDefaults[1]);
    Button4 = make<Button>(nullptr, "Button4");
    Button4->setBounds(xx, y, 22, 21);
    Button4->setCaption("<");
    y += 26;
    row2(Label3, "Label3", Edit3, "Edit3", 2);
    row2(Label4, "Label4", Edit4, "Edit4", 3);
    // Remembered because row2 moves y on to the next row, while CheckBox3 has to sit beside Edit5.
    const int d5Top = y;
    row2(Label5, "Label5", Edit5, "Edit5", 4);
    CheckBox3 = checkBox(nullptr, "CheckBox3", xx, d5Top + 2, 100, "= d4");
    row2(Label6, "Label6", Edit6, "Edit6", 5);
    row2(Label7, "Label7", Edit7, "Edit7", 6);
    row2(Label8, "Label8", Edit8, "Edit8", 7);
    row2(Label9, "Label9", Edit9, "Edit9", 8);
    Label10 = label(nullptr, "Label10", cx, y + 3);
    // Two edits share this row: the count begins 38 to the left of the edit column and is 34 wide,
    // which leaves a gap of 4 before the strut length.
    Edit10 = edit(nullptr, "Edit10", ex - 38, y, 34, kDefaults[9]);
    Edit10->setShowHint(true);
    Edit11 = edit(nullptr, "Edit11", ex, y, 56, kDefaults[10]);
    CheckBox4 = checkBox(nullptr, "CheckBox4", xx, y + 2, 100, "auto", true);
    y += 26;
    Label11 = label(nullptr, "Label11", cx, y + 3);
    Label11->setShowHint(true);
    Edit12 = edit(nullptr, "Edit12", ex - 38, y, 34, kDefaults[11]);
    Edit13 = edit(nullptr, "Edit13", ex, y, 56, kDefaults[12]);
    y += 26;
    row2(Label12, "Label12", Edit14, "Edit14", 13);
    CheckBox1 = checkBox(nullptr, "CheckBox1", cx, y + 4, 390);
    CheckBox2 = checkBox(nullptr, "CheckBox2", cx, y + 26, 390);
    y += 52;
    Label13 = label(nullptr, "Label13", cx, y + 3);
    // Starts at 2 within 0 to 3; the position is used directly as the number of decimals of the
    // volume.
    ScrollBar1 = scrollBar(nullptr, "ScrollBar1", ex, y, 100, 2, 0, 3);
    ScrollBar1->setShowHint(true);
    Label2 = label(nullptr, "Label2", cx, y + 30);
    Label2->setFontStyle(true, false, false);
    for (CheckBox* c : {CheckBox3, CheckBox4, CheckBox5}) c->setShowHint(true);
    Button4->setShowHint(true);
}

// ---- captions -------------------------------------------------------------------

std::vector<frame::WindowText> Tdisplacement::captionTable() {
    // Each row gives the control, its German and English caption, then its German and English
    // hint, with null where it has no such text. CheckBoxd2 is left out because its caption
    // depends on its state; the two SetCaptions methods set it. A new text needs both languages
    // here.
    return {
        {this, "Berechnung des Eigenvolumens eines Lautsprecherchassis",
         "calculation of the displacement of the speaker chassies", nullptr, nullptr},
        {Image1, nullptr, nullptr, "Modell des Lautsprecher-Chassis", "drawing of the speaker chassies"},
        {Image2, nullptr, nullptr, "Modell des Lautsprecher-Chassis", "drawing of the speaker chassies"},
        {CheckBox1, "Hinter-Front-Montage des Lautsprechers", "speaker-mounting behind the Front (rearward)", nullptr,
         nullptr},
        {CheckBox2, "Korb nach außen (Car-HiFi-Show-Woofer)", "basket outside visible (Car-HiFi-Show-Woofer)", nullptr,
         nullptr},
        {SpeedButton1, nullptr, nullptr, "Fenster schließen", "close window"},
        {SpeedButton2, nullptr, nullptr, "Werte auf Vorgaben zurücksetzen", "reset values to default in this window"},
        {SpeedButton3, nullptr, nullptr, "Fenster drucken", "print"},
        {SpeedButton4, nullptr, nullptr, "Hilfe", "help"},
        {SpeedButton5, nullptr, nullptr, "Konfiguration in Datei speichern", "save configuration to file"},
        {SpeedButton6, nullptr, nullptr, "Konfiguration aus Datei laden", "load configuration from file"},
        {SpeedButton8, nullptr, nullptr, "Volumen im TSP-Eingabefenster übernehmen (wenn offen)",
         "copy value in a parameter window (if open)"},
        {ScrollBar1, nullptr, nullptr, "Anzahl Nachkommastellen", "numbers after dot"},
        {Label13, "Nachkommastellen:", "decimal place:", nullptr, nullptr},
        {Button4, nullptr, nullptr, "Wert des ausgewählten Lautsprechers übernehmen", "take value from selected speaker"},
        {CheckBox3, nullptr, nullptr, "Wert für d5 von d4 übernehmen", "takes value d5 from d4"},
        {CheckBox4, nullptr, nullptr, "berechnet Wert aus d1, d2, d3 und x", "calculate value from d1, d2, d3 and x"},
        {CheckBox5, nullptr, nullptr, "errechnet geschätzten Wert d1 aus d2", "takes value from d2 to estimate d1"},
        {Label1, "Korbdurchmesser d1 (mm)", "diameter of speaker cage d1 (mm)",
         "bei frontal aufgeschraubten Körben weglassen", "let it away, if the speaker is srewed in front"},
        {Label3, "Schwingspulendurchmesser d3 (mm)", "diameter of coil d3 (mm)", nullptr, nullptr},
        {Label4, "Magnetdurchmesser d4 (mm)", "diameter of magnet d4 (mm)", nullptr, nullptr},
        {Label5, "Magnetringdurchmesser d5 (mm)", "diameter of magnet ring d5 (mm)", nullptr, nullptr},
        {Label10, "Seitenstege, mit Länge s (mm) ", "bridge connection with length s (mm) ", nullptr, nullptr},
        {Label6, "Korbbefestigung w (mm)", "holder of chassis w (mm)", nullptr, nullptr},
        {Label7, "Membrankegelhöhe x (mm)", "height of membrane cone x (mm)", nullptr, nullptr},
        {Label8, "Magnetstärke y (mm)", "thickness of magnet y (mm)", nullptr, nullptr},
        {Label9, "Magnetringbreite z (mm)", "thickness of magnet ring z (mm)", nullptr, nullptr},
        {Label11, "Dicke x Breite (mm)", "thickness x width (mm)", "von den Seitenstegen", "of the bridge conection"},
        {Label12, "Plattendicke Schallwand f (mm)", "board thickness (baffle) f (mm)", nullptr, nullptr},
        {Labelinout, "außen", "outside", nullptr, nullptr},
        {Edit10, nullptr, nullptr, "Anzahl der Seitenstege", "number of bridge connections between magnet and holder"},
    };
}

void Tdisplacement::SetCaptionsGerman() {
    frame::applyHelpFileName(false);
    frame::applyWindowTexts(captionTable(), false);
    // Has to be set again whenever the box changes, which is why CheckBoxd2Click applies the
    // language after converting.
    CheckBoxd2->setCaption(CheckBoxd2->checked() ? "Membranfläche Sd2 (cm²)" : "Membrandurchmesser d2 (mm)");
}

void Tdisplacement::SetCaptionsEnglish() {
    frame::applyHelpFileName(true);
    frame::applyWindowTexts(captionTable(), true);
    CheckBoxd2->setCaption(CheckBoxd2->checked() ? "surface of membrane Sd2 (sqcm)" : "diameter of membrane d2 (mm)");
}

// ---- handlers -------------------------------------------------------------------

void Tdisplacement::connectHandlers() {
    OnShow = handler(this, &Tdisplacement::FormShow);
    OnPaint = handler(this, &Tdisplacement::FormPaint);
    // Edit1 and Edit4 are missing from this list on purpose: Edit1 must ignore the computation's
    // own writes, and Edit4 may have to carry Edit5 along.
    for (Edit* e : {Edit2, Edit3, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10, Edit11, Edit12, Edit13, Edit14})
        e->OnChange = handler(this, &Tdisplacement::EditChange);
    Edit1->OnChange = handler(this, &Tdisplacement::Edit1Change);
    Edit4->OnChange = handler(this, &Tdisplacement::Edit4Change);
    Edit1->OnClick = handler(this, &Tdisplacement::Edit1Click);
    Edit11->OnClick = handler(this, &Tdisplacement::Edit11Click);
    CheckBox1->OnClick = handler(this, &Tdisplacement::CheckBox1Click);
    CheckBox2->OnClick = handler(this, &Tdisplacement::CheckBox2Click);
    CheckBox3->OnClick = handler(this, &Tdisplacement::CheckBox3Click);
    CheckBox4->OnClick = handler(this, &Tdisplacement::OptionClick);
    CheckBox5->OnClick = handler(this, &Tdisplacement::OptionClick);
    CheckBoxd2->OnClick = handler(this, &Tdisplacement::CheckBoxd2Click);
    ScrollBar1->OnChange = handler(this, &Tdisplacement::ScrollBar1Change);
    Button4->OnClick = handler(this, &Tdisplacement::Button4Click);
    SpeedButton1->OnClick = handler(this, &Tdisplacement::SpeedButton1Click);
    SpeedButton2->OnClick = handler(this, &Tdisplacement::SpeedButton2Click);
    SpeedButton3->OnClick = handler(this, &Tdisplacement::SpeedButton3Click);
    SpeedButton4->OnClick = handler(this, &Tdisplacement::SpeedButton4Click);
    SpeedButton5->OnClick = handler(this, &Tdisplacement::SpeedButton5Click);
    SpeedButton6->OnClick = handler(this, &Tdisplacement::SpeedButton6Click);
    SpeedButton7->OnClick = handler(this, &Tdisplacement::SpeedButton7Click);
    SpeedButton8->OnClick = handler(this, &Tdisplacement::SpeedButton8Click);
    Buttonclose->OnClick = handler(this, &Tdisplacement::ButtoncloseClick);
}

void Tdisplacement::FormShow(Control&) { Frame.reReadOnShow(); }

// Language comes before the computation because the computed captions depend on it. Clearing
// WritingEdit1 makes sure that typing in Edit1 is listened to again after a paint.
void Tdisplacement::FormPaint(Control&) {
    Frame.reReadOnPaint();
    Frame.applyWindowColor();
    frame::showDriverLinkButton(*SpeedButton7);
    frame::applyLanguage(*this);
    WritingEdit1 = false;
    CalcDriverDisplacement();
}

void Tdisplacement::EditChange(Control&) { CalcDriverDisplacement(); }

// Without the test, the estimated d1 written by CalcDriverDisplacement would call the computation
// from inside itself.
void Tdisplacement::Edit1Change(Control&) {
    if (!WritingEdit1) CalcDriverDisplacement();
}

// Copies the magnet diameter first, so that the computation below already sees the new ring
// diameter.
void Tdisplacement::Edit4Change(Control&) {
    if (CheckBox3->checked()) Edit5->setText(Edit4->text());
    CalcDriverDisplacement();
}

// Clicking into the field ends the estimate; otherwise the next computation would overwrite what
// is typed there.
void Tdisplacement::Edit1Click(Control&) { CheckBox5->setChecked(false); }
// The same for the strut length, which CheckBox4 would keep replacing.
void Tdisplacement::Edit11Click(Control&) { CheckBox4->setChecked(false); }
void Tdisplacement::OptionClick(Control&) { CalcDriverDisplacement(); }

void Tdisplacement::CheckBox1Click(Control&) {
    Image1->setVisible(CheckBox1->checked());
    Image2->setVisible(!CheckBox1->checked());
    CalcDriverDisplacement();
}

void Tdisplacement::CheckBox2Click(Control&) {
    // The marker sits at 312 for the normal mounting, the place it was created at, and at 120 when
    // the basket faces outwards.
    Labelinout->setTop(CheckBox2->checked() ? 120 : 312);
    CalcDriverDisplacement();
}

// Ticking copies the value once and Edit4Change keeps it in step afterwards. Unticking leaves the
// last copied value in Edit5.
void Tdisplacement::CheckBox3Click(Control&) {
    if (CheckBox3->checked()) Edit5->setText(Edit4->text());
}

// When this runs the box already has its new state while Edit2 still holds the number in the old
// meaning, so ticked means converting a diameter into an area. A cone of 270 mm has 572.6 cm² and
// shows as 573; going back gives 270 again. A text that is not a number is left alone.
void Tdisplacement::CheckBoxd2Click(Control&) {
    const std::string text = Edit2->text();
    if (IsNumberText(text)) {
        const double v = ParseNumber(text);
        if (CheckBoxd2->checked())
            Edit2->setText(finiteText(displacementmodel::coneAreaOfDiameter(v), 0));
        else
            Edit2->setText(finiteText(displacementmodel::coneDiameterOfArea(v), 0));
    }
    frame::applyLanguage(*this);
    CalcDriverDisplacement();
}

void Tdisplacement::ScrollBar1Change(Control&) { CalcDriverDisplacement(); }

// Leaves the area mode first, since the number written is a diameter. The factor 10 turns
// centimetres into millimetres, so 27 becomes "270". While the driver window is visible its
// diaExact is preferred to dia.
void Tdisplacement::Button4Click(Control&) {
    CheckBoxd2->setChecked(false);
    Form* chassis = application().findForm("Chassisform");
    const double dia = chassis && chassis->visible() ? CurrentDriver.diaExact : CurrentDriver.dia;
    Edit2->setText(formatFixed(dia * 10, 0));
}

void Tdisplacement::SpeedButton1Click(Control&) { close(); }
void Tdisplacement::ButtoncloseClick(Control&) { close(); }
void Tdisplacement::SpeedButton3Click(Control&) { Frame.runPrint(); }
void Tdisplacement::SpeedButton4Click(Control&) { Frame.help(); }
void Tdisplacement::SpeedButton7Click(Control&) { openDriverLink(CurrentDriver); }

// Options are reset before the numbers: with CheckBox3 off, writing Edit4 does not change Edit5,
// and with CheckBoxd2 off, the 270 for Edit2 is meant as a diameter.
void Tdisplacement::SpeedButton2Click(Control&) {
    CheckBox1->setChecked(false);
    CheckBox2->setChecked(false);
    CheckBox3->setChecked(false);
    // A starting value only: CheckBox4 is ticked next, so the computation replaces it as soon as
    // d1, d2, d3 and x are positive.
    Edit11->setText("130");
    CheckBox4->setChecked(true);
    CheckBoxd2->setChecked(false);
    CheckBox5->setChecked(false);
    Edit1->setText(kDefaults[0]);
    Edit* edits[] = {Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10, Edit12, Edit13, Edit14};
    // Positions in kDefaults that belong to the edits above, pair by pair. 0 and 10 are absent
    // because Edit1 and Edit11 are set separately; both lists must stay the same length.
    const int defaults[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13};
    for (std::size_t i = 0; i < std::size(edits); ++i) edits[i]->setText(kDefaults[defaults[i]]);
    ScrollBar1->setPosition(2);
}

void Tdisplacement::SpeedButton5Click(Control&) {
    Frame.runSaveDialog([this](IniText& t) { WriteModuleConfig(t); });
}

void Tdisplacement::SpeedButton6Click(Control&) {
    Frame.runOpenDialog([this](const IniFile& ini) { ReadModuleConfig(ini); });
}

// Hands the volume to whichever of the two windows is visible, to both if both are. If neither is,
// the user is asked whether to open the driver window; a refusal leaves this window open and
// passes nothing on.
void Tdisplacement::SpeedButton8Click(Control&) {
    Form* chassis = application().findForm("Chassisform");
    Form* measurement = application().findForm("tspara");
    const auto visible = [](const Form* f) { return f && f->visible(); };
    // The pointer is tested before the question, so nothing is offered when there is no driver
    // window to show.
    if (!visible(chassis) && !visible(measurement) && chassis &&
        Frame.confirm(isEnglish() ? "open TSP window and use value?"
                                  : "Eingabefenster öffnen und Eigenvolumen übernehmen?"))
        chassis->show();
    // Carries the number at double precision together with its text, which has the decimals chosen
    // on ScrollBar1.
    const frame::DriverOwnVolume volume{double(V),
                                        LocalizeDecimalMark(formatFixed(double(V), ScrollBar1->position()), 0)};
    // Tested again because the window may have been opened just above.
    if (visible(chassis)) {
        frame::driverVolumeToDriverWindow(volume);
        close();
    }
    if (visible(measurement)) {
        frame::driverVolumeToParameterWindow(volume);
        close();
    }
}

// ---- the computation -----------------------------------------------------------------

void Tdisplacement::CalcDriverDisplacement() {
    // Gathers the inputs in an order that matters: d2 before the estimate of d1, and d1, d2, d3
    // and x before the strut length made from them.
    displacementmodel::Dimensions d;
    if (CheckBoxd2->checked()) {
        const double Sd2 = editValue(*Edit2, 0);
        // The area is in cm², so the root gives centimetres and the factor 10 millimetres: 573 cm²
        // gives about 270.1 mm. An area of zero or less becomes a diameter of 0, which marks Edit2
        // red below.
        d.d2 = Sd2 > 0 ? std::sqrt(4 * Sd2 / M_PI) * 10 : 0;
    } else {
        d.d2 = editValue(*Edit2, 0);
    }
    // The estimate is used only for cones above 20 mm; at or below that the text in Edit1 counts
    // even with the box ticked.
    if (CheckBox5->checked() && d.d2 > 20) {
        d.d1 = displacementmodel::estimatedFlange(d.d2);
        // Held just around the write, so that Edit1Change ignores this change but still reacts to
        // typing.
        WritingEdit1 = true;
        Edit1->setText(finiteText(d.d1, 0));
        WritingEdit1 = false;
    } else {
        d.d1 = editValue(*Edit1, 0);
    }
    d.d3 = editValue(*Edit3, 0);
    d.d4 = editValue(*Edit4, 0);
    d.d5 = editValue(*Edit5, 0);
    d.f = editValue(*Edit14, 0);
    d.w = editValue(*Edit6, 0);
    d.x = editValue(*Edit7, 0);
    d.y = editValue(*Edit8, 0);
    // For these fields zero is a valid entry, as with no struts at all, so the fallback is -1: it
    // falls under the test for negative values below, where 0 would pass as a real entry.
    d.z = editValue(*Edit9, -1);
    d.n = editValue(*Edit10, -1);
    d.t = editValue(*Edit12, -1);
    d.b = editValue(*Edit13, -1);
    // The length is written to Edit11 rounded to whole millimetres and read back from there below,
    // so the volume uses the number the user sees.
    if (CheckBox4->checked() && d.d1 > kZero && d.d2 > kZero && d.d3 > kZero && d.x > kZero)
        Edit11->setText(finiteText(displacementmodel::strutLength(d.d1, d.d2, d.d3, d.x), 0));
    d.s = editValue(*Edit11, -1);

    // The colours are only a hint and do not stop the computation. A flange has to be wider than
    // the cone: 300 against 270 passes, while 270 against 270 is marked.
    colour(*Edit1, d.d1 <= d.d2 || d.d1 < kZero);
    colour(*Edit2, d.d2 < kZero);
    // The coil must be narrower than the magnet. Edit4 gets no colour of its own, so a missing
    // magnet diameter shows up here, as 50 is then not below 0.
    colour(*Edit3, d.d3 >= d.d4 || d.d3 < kZero);
    // The ring may equal the magnet but not be smaller; the equal case is treated with Edit9
    // below.
    colour(*Edit5, d.d5 < d.d4 || d.d5 < kZero);
    colour(*Edit6, d.w < kZero);
    colour(*Edit7, d.x < kZero);
    colour(*Edit8, d.y < kZero);
    if (std::fabs(d.d5 - d.d4) < kZero)
        Edit9->setColor(colors::Silver);   // no separate ring
    else
        colour(*Edit9, d.z < 0);
    colour(*Edit10, d.n < 0);
    colour(*Edit11, d.s < 0);
    colour(*Edit12, d.t < 0);
    colour(*Edit13, d.b < 0);
    colour(*Edit14, d.f < kZero);

    const bool inside = CheckBox1->checked(), basketOutside = CheckBox2->checked();
    // The two options are independent of each other, which gives four mountings. V keeps the
    // unrounded result for handing over and saving.
    V = displacementmodel::mountedVolume(displacementmodel::displacementTerms(d), inside, basketOutside);
    const bool english = isEnglish();
    // Rounded for display only. With two decimals 3.456 shows as 3.46 in English and 3,46 in
    // German; a result that is not finite shows as "?".
    const std::string volume = std::isfinite(double(V)) ? formatFixed(double(V), ScrollBar1->position()) : "?";
    LabelPic->setCaption("V = " + (english ? volume : PointToComma(volume)) + " Liter");
    Label2->setCaption((english ? "total mounting depth " : "Gesamteinbautiefe ") +
                       displacementmodel::mountingDepthText(d, inside, basketOutside));
}
