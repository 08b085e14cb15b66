#include "boxes/vented_bandpass_window.h"

#include <cmath>

#include "boxes/box_frame.h"
#include "construction/port_tools_window.h"
#include "construction/volume_correction_window.h"
#include "core/arithmetic.h"
#include "core/links_help.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/shared_records.h"

using namespace platform;
using namespace boxes;

Tventpass* ventpass = nullptr;

namespace {

/// The vented band-pass box's row of the window frame: its settings
/// section and its configuration section are both [vbandpass].
const frame::WindowRow kVentpassRow{
    "vbandpass", frame::kBoxFamily, "vbandpass",
    {"Vented_Band_pass", "Ventilierter_Bandp%C3%A4sse", "carsubsimulation.pdf", kVentpassHelpContext},
    "VentedBandpass", frame::SaveKinds::ConfigTextExport, frame::PrintKind::WindowOnly};

/// One decimal with the language's mark: a comma unless English.
std::string oneDecimal(double value) { return LocalizeDecimalMark(formatFixed(value, 1), 0); }

// ---- the box pictures -------------------------------------------------------------

constexpr int kPictureWidth = 96;
constexpr int kPictureHeight = 120;
// The box: chamber 2 (front) above the driver wall, chamber 1 (rear) below.
constexpr int kBoxLeft = 14;
constexpr int kBoxRight = 72;
constexpr int kBoxTop = 22;
constexpr int kBoxBottom = 114;
constexpr int kWallY = 52;
constexpr int kCentreX = (kBoxLeft + kBoxRight) / 2;

/// A driver in a wall at y, its cone opening upwards into the chamber above.
void drawDriver(Canvas& c, int wallY) {
    c.pen = Pen{colors::Black, 1};
    c.brush = Brush{colors::Silver};
    c.polygon({{kCentreX - 16, wallY}, {kCentreX + 16, wallY}, {kCentreX + 7, wallY + 11}, {kCentreX - 7, wallY + 11}});
    c.brush = Brush{colors::Gray};
    c.rectangle(kCentreX - 6, wallY + 11, kCentreX + 7, wallY + 19);
}

/// A tube in the rectangle: its two walls, the box wall it passes left open.
void drawTube(Canvas& c, int left, int top, int right, int bottom) {
    c.pen = Pen{colors::White, 1};
    c.brush = Brush{colors::White};
    c.rectangle(left + 1, top + 1, right, bottom);
    c.pen = Pen{colors::Black, 1};
    if (right - left < bottom - top) {   // upright
        c.moveTo(left, top);
        c.lineTo(left, bottom);
        c.moveTo(right, top);
        c.lineTo(right, bottom);
    } else {
        c.moveTo(left, top);
        c.lineTo(right, top);
        c.moveTo(left, bottom);
        c.lineTo(right, bottom);
    }
}

/// The box of the window: chamber 2 vented through the top, chamber 1
/// through the side, the driver (two drivers with `pushPull`) in the wall.
void drawVentpassPicture(Picture& picture, bool pushPull) {
    picture.setSize(kPictureWidth, kPictureHeight, colors::White);
    Canvas& c = picture.canvas();
    c.pen = Pen{colors::Black, 2};
    c.brush = Brush{colors::White, BrushStyle::Clear};
    c.rectangle(kBoxLeft, kBoxTop, kBoxRight + 1, kBoxBottom + 1);

    // The driver wall with its opening, and a coupling chamber for the pair.
    const auto wall = [&c](int y) {
        c.pen = Pen{colors::Black, 2};
        c.moveTo(kBoxLeft, y);
        c.lineTo(kCentreX - 16, y);
        c.moveTo(kCentreX + 16, y);
        c.lineTo(kBoxRight, y);
        drawDriver(c, y);
    };
    wall(kWallY);
    if (pushPull) wall(kWallY + 22);

    drawTube(c, kCentreX - 7, kBoxTop - 16, kCentreX + 7, kBoxTop + 14);
    drawTube(c, kBoxRight - 16, kBoxBottom - 20, kBoxRight + 18, kBoxBottom - 8);

    c.brush = Brush{colors::White, BrushStyle::Clear};
    c.font = Font{};
    c.font.bold = true;
    c.textOut(kBoxLeft + 5, kBoxTop + 6, "2");
    c.textOut(kBoxLeft + 5, kBoxBottom - 18, "1");
}

}  // namespace

Tventpass::Tventpass() : Form("ventpass"), Frame(*this, kVentpassRow) {
    Frame.languageStep.set(frame::captionsStep(*this));
    createControls();
    createChamberControls();
    createButtons();
    drawPictures();
    SetCaptionsGerman();
    DesignHandOver = frame::ventedBandpassDesign.provide([this] { return std::optional(designForVolumeCorrection()); });
    connectHandlers();
}

// ---- controls and geometry ----------------------------------------------------

void Tventpass::createControls() {
    setClientSize(900, 560);
    setCaption("Ventilierter Bandpass");

    // The cancel button lies under the calculation group.
    Button1 = make<Button>(nullptr, "Button1");
    Button1->setBounds(12, 60, 17, 25);
    Button1->setCaption("-");
    Button1->setCancel(true);

    GroupBox3 = make<GroupBox>(nullptr, "GroupBox3");
    GroupBox3->setBounds(8, 44, 300, 132);
    Label4 = label(GroupBox3, "Label4", 8, 16);
    ScrollBar1 = scrollBar(GroupBox3, "ScrollBar1", 8, 32, 130, 1, 1, 8);
    ScrollBar1->setHint("Anzahl Lautsprecher");
    Label6 = label(GroupBox3, "Label6", 146, 34);
    CheckBox1 = checkBox(GroupBox3, "CheckBox1", 8, 56, 140, "Push-Pull (Isobarik)");
    ComboBox1 = comboBox(GroupBox3, "ComboBox1", 158, 54, 132, {"BR1-2-2", "cBP1", "cBP2"}, -1, ComboStyle::DropDown);
    ComboBox1->setText("Tip");
    CheckBox2 = checkBox(GroupBox3, "CheckBox2", 8, 76, 80, "&Auto Ql", true);
    CheckBox2->setHint("Abschätzung des Verlustfaktors anhand des Volumens");
    Label16 = label(GroupBox3, "Label16", 96, 78);
    ScrollBar3 = scrollBar(GroupBox3, "ScrollBar3", 8, 96, 282, 10, 1, 100);
    ScrollBar3->setLargeChange(10);
    Label7 = label(GroupBox3, "Label7", 8, 115);

    // Right of the chambers: the chart option, the export and the box
    // pictures, the push-pull one in the place of the other.
    CheckBox6 = checkBox(nullptr, "CheckBox6", 796, 8, 96, "- 10 dB");
    exportbox = makeExportBox(*this, 796, 30, 96);
    Image1 = make<Image>(nullptr, "Image1");
    Image1->setBounds(796, 56, kPictureWidth, kPictureHeight);
    Image2 = make<Image>(nullptr, "Image2");
    Image2->setBounds(796, 56, kPictureWidth, kPictureHeight);
    Image2->setVisible(false);

    OpenDialog1.defaultExt = "kvlcfg";
}

void Tventpass::createChamberControls() {
    struct Chamber {
        GroupBox** group;
        const char* groupName;
        int left;
        Label** volumeLabel;
        Edit** volume;
        Label** diameterLabel;
        Edit** diameter;
        Label** lengthLabel;
        Edit** length;
        CheckBox** crossSection;
        Edit** area;
        Label** tuningLabel;
        Edit** tuning;
        ScrollBar** tubes;
        const char* names[11];
        const char* texts[5];   ///< volume, diameter, length, area, tuning
        const char* tubesHint;
    };
    const Chamber chambers[] = {
        {&GroupBox1, "GroupBox1", 316, &Label1, &Edit1, &Label2, &Edit2, &Label3, &Edit3, &CheckBox3, &Edit4, &Label5,
         &Edit9, &ScrollBar2,
         {"Label1", "Edit1", "Label2", "Edit2", "Label3", "Edit3", "CheckBox3", "Edit4", "Label5", "Edit9",
          "ScrollBar2"},
         {"150", "10", "4", "70", "20"},
         "Anzahl Rohr in Kammer 1"},
        {&GroupBox2, "GroupBox2", 556, &Label11, &Edit5, &Label12, &Edit6, &Label13, &Edit7, &CheckBox4, &Edit8,
         &Label14, &Edit10, &ScrollBar4,
         {"Label11", "Edit5", "Label12", "Edit6", "Label13", "Edit7", "CheckBox4", "Edit8", "Label14", "Edit10",
          "ScrollBar4"},
         {"100", "10", "5", "70", "30"},
         "Anzahl Rohr in Kammer 2"},
    };
    for (const Chamber& ch : chambers) {
        GroupBox* g = make<GroupBox>(nullptr, ch.groupName);
        g->setBounds(ch.left, 4, 234, 172);
        *ch.group = g;
        auto rowLabel = [&](const char* name, int top) { return label(g, name, 8, top + 3); };
        auto rowEdit = [&](const char* name, int top, const char* text) { return edit(g, name, 164, top, 60, text); };
        *ch.volumeLabel = rowLabel(ch.names[0], 18);
        *ch.volume = rowEdit(ch.names[1], 18, ch.texts[0]);
        *ch.diameterLabel = rowLabel(ch.names[2], 42);
        (*ch.diameterLabel)->setCursor(Cursor::Hand);
        (*ch.diameterLabel)->setFontStyle(false, false, true);
        (*ch.diameterLabel)->setFontColor(colors::Blue);
        *ch.diameter = rowEdit(ch.names[3], 42, ch.texts[1]);
        *ch.lengthLabel = rowLabel(ch.names[4], 66);
        *ch.length = rowEdit(ch.names[5], 66, ch.texts[2]);
        *ch.crossSection = make<CheckBox>(g, ch.names[6]);
        (*ch.crossSection)->setBounds(8, 92, 152, 17);
        *ch.area = rowEdit(ch.names[7], 90, ch.texts[3]);
        (*ch.area)->setEnabled(false);
        *ch.tuningLabel = rowLabel(ch.names[8], 114);
        *ch.tuning = rowEdit(ch.names[9], 114, ch.texts[4]);
        (*ch.tuning)->setEnabled(false);
        *ch.tubes = make<ScrollBar>(g, ch.names[10]);
        (*ch.tubes)->setBounds(8, 144, 216, 17);
        (*ch.tubes)->setParams(1, 1, 8);
        (*ch.tubes)->setHint(ch.tubesHint);
    }
}

void Tventpass::createButtons() {
    const ButtonPlace places[] = {
        {&SpeedButton1, "SpeedButton1", Glyph::Close}, {&SpeedButton2, "SpeedButton2", Glyph::Update},
        {&SpeedButton3, "SpeedButton3", Glyph::Print}, {&SpeedButton4, "SpeedButton4", Glyph::Help},
        {&SpeedButton5, "SpeedButton5", Glyph::Save},  {&SpeedButton6, "SpeedButton6", Glyph::Open},
        {&SpeedButton8, "SpeedButton8", Glyph::Port},  {&SpeedButton9, "SpeedButton9", Glyph::Right},
        {&SpeedButton7, "SpeedButton7", Glyph::Web},
    };
    buttonRow(places, 8, 8);
}

void Tventpass::drawPictures() {
    drawVentpassPicture(Image1->picture(), false);
    Image1->pictureChanged();
    drawVentpassPicture(Image2->picture(), true);
    Image2->pictureChanged();
}

// ---- captions -------------------------------------------------------------------

void Tventpass::SetCaptionsGerman() { applyTexts(false); }
void Tventpass::SetCaptionsEnglish() { applyTexts(true); }

void Tventpass::applyTexts(bool english) {
    const RuleHint hints[] = {
        {Edit1, &kVolumeRule},
        {Edit5, &kVolumeRule},
        {Edit3, &kPortLengthRule, {}, kPortLengthToDiameter},
        {Edit7, &kPortLengthRule, {}, kPortLengthToDiameter},
    };
    applyBoxTexts(captionTable(), hints, english);
}

std::vector<WindowText> Tventpass::captionTable() {
    std::vector<WindowText> table =
        frame::standardButtonTexts({SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5, SpeedButton6});
    table.insert(table.end(), {
        {SpeedButton8, nullptr, nullptr, "Erweitere Rohberechnung", "advanced tube calculation"},
        {Edit2, nullptr, nullptr, "gültig ab 2 cm; zweifelhaft unter 3 cm und 11 bis 20 cm",
         "valid from 2 cm; doubtful below 3 cm and 11 to 20 cm"},
        {Edit6, nullptr, nullptr, "gültig ab 2 cm; zweifelhaft unter 3 cm und 11 bis 20 cm",
         "valid from 2 cm; doubtful below 3 cm and 11 to 20 cm"},
        rangeHint(Edit4, kTubeAreaRange),
        rangeHint(Edit8, kTubeAreaRange),
        {SpeedButton9, nullptr, nullptr, "berechne Gesamtvolumen", "calculate total volume"},
        {CheckBox2, nullptr, nullptr, "Abschätzung des Verlustfaktors anhand des Volumens",
         "loss factor estimated from the volumes"},
        {Label5, "Abstimmfrequenz (Hz)", "tuning frequency (Hz)", nullptr, nullptr},
        {Label14, "Abstimmfrequenz (Hz)", "tuning frequency (Hz)", nullptr, nullptr},
        {GroupBox1, "Kammer 1 (Rear)", "chamber 1 (rear)", nullptr, nullptr},
        {GroupBox2, "Kammer 2 (Front)", "chamber 2 (front)", nullptr, nullptr},
        {GroupBox3, "Berechnung", "Calculation", nullptr, nullptr},
        {Label1, "Volumen (l)", "volume (l)", nullptr, nullptr},
        {Label11, "Volumen (l)", "volume (l)", nullptr, nullptr},
        {Label2, "Rohrdurchmesser (cm)", "tube diameter (cm)", nullptr, nullptr},
        {Label12, "Rohrdurchmesser (cm)", "tube diameter (cm)", nullptr, nullptr},
        {Label3, "Rohrlänge (cm)", "tube length (cm)", nullptr, nullptr},
        {Label13, "Rohrlänge (cm)", "tube length (cm)", nullptr, nullptr},
        {CheckBox3, "Rohrquerschnitt (qcm)", "tube cross-section (sqcm)", nullptr, nullptr},
        {CheckBox4, "Rohrquerschnitt (qcm)", "tube cross-section (sqcm)", nullptr, nullptr},
        {ScrollBar1, nullptr, nullptr, "Anzahl der Lautsprecher", "number of speakers"},
        {ScrollBar2, nullptr, nullptr, "Anzahl Rohre in Kammer 1", "number of tubes in chamber 1"},
        {ScrollBar4, nullptr, nullptr, "Anzahl Rohre in Kammer 2", "number of tubes in chamber 2"},
    });
    return table;
}

// ---- handlers -------------------------------------------------------------------

void Tventpass::connectHandlers() {
    wireFormHandlers(*this);
    wireBoxButtons(Frame, {.close = SpeedButton1, .cancel = Button1, .update = SpeedButton2, .print = SpeedButton3,
                           .help = SpeedButton4, .save = SpeedButton5, .open = SpeedButton6,
                           .driverLink = SpeedButton7, .draw = [this] { DrawVentpassResponse(); },
                           .writeConfig = [this] { WriteVentpassConfig(); },
                           .writeSimulation = [this](const std::string& name) { WriteVentpassSimulationFile(name); },
                           .readConfig = [this] { ReadVentpassConfig(); },
                           .readSimulation = [this] { ReadVentpassSimulationFile(); }});
    for (Edit* e : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8})
        e->OnChange = [this](Control&) { CalcVentpassChambers(); };
    ComboBox1->OnChange = [this](Control&) { SuggestVentpassDesign(); };
    ScrollBar1->OnChange = handler(this, &Tventpass::ScrollBar1Change);
    ScrollBar2->OnChange = handler(this, &Tventpass::ScrollBar2Change);
    ScrollBar4->OnChange = handler(this, &Tventpass::ScrollBar4Change);
    const auto lossFactor = [this](Control&) {
        UpdateVentpassQl();
        repaintWithChart();
    };
    ScrollBar3->OnChange = lossFactor;
    CheckBox2->OnClick = lossFactor;
    CheckBox1->OnClick = handler(this, &Tventpass::CheckBox1Click);
    CheckBox3->OnClick = handler(this, &Tventpass::CheckBox3Click);
    CheckBox4->OnClick = handler(this, &Tventpass::CheckBox4Click);
    CheckBox6->OnClick = [this](Control&) { repaintWithChart(true); };
    for (Control* c : std::initializer_list<Control*>{GroupBox1, GroupBox2, GroupBox3, Image1, Image2})
        c->OnMouseMove = [this](Control&, ShiftState, int, int) { showPlainTitle(); };
    Label2->OnClick = [this](Control&) { HandOverChamber1ToPortTool(); };
    Label12->OnClick = [this](Control&) { HandOverChamber2ToPortTool(); };
    SpeedButton8->OnClick = [](Control&) {
        if (RDurch) RDurch->show();
    };
    SpeedButton9->OnClick = [this](Control&) { HandOverToVolumeCorrection(); };
    exportbox->OnChange = handler(this, &Tventpass::exportboxChange);
}

void Tventpass::FormCreate(Control&) {
    Design.DriverCount = 1;
    Design.TubeCount1 = 1;
    Design.TubeCount2 = 1;
}

void Tventpass::FormShow(Control&) { Frame.beginShowing(); }

void Tventpass::FormActivate(Control&) {
    Frame.readActivationOptions(SettingsStore());
    if (Frame.takeSectionRestore()) readVentpassSection(SettingsStore());
    setCaption(title());
    UpdateVentpassQl();
    CalcVentpassChambers();
}

void Tventpass::FormPaint(Control&) {
    const frame::WindowFrame::PaintScope scope(Frame);
    Frame.paintBasics(SpeedButton7);
    UpdateVentpassDriverLabel();
    UpdateVentpassTubeLabel();
    frame::applyLanguage(*this);
    // The chart comes last, with this paint's margins.
    Frame.drawChartInPaint([this] { DrawVentpassResponse(); });
}

void Tventpass::FormResize(Control&) { repaintWithChart(); }

void Tventpass::FormClose(Control&, CloseAction&) {
    Frame.writeSettingsSection([&](IniText& t) { writeVentpassSection(t); });
}

void Tventpass::ScrollBar1Change(Control&) {
    Design.DriverCount = ScrollBar1->position();
    UpdateVentpassDriverLabel();
    CalcVentpassChambers();
}

void Tventpass::ScrollBar2Change(Control&) {
    Design.TubeCount1 = ScrollBar2->position();
    UpdateVentpassTubeLabel();
    CalcVentpassChambers();
}

void Tventpass::ScrollBar4Change(Control&) {
    Design.TubeCount2 = ScrollBar4->position();
    UpdateVentpassTubeLabel();
    CalcVentpassChambers();
}

void Tventpass::CheckBox1Click(Control&) {
    UpdateVentpassDriverLabel();
    Image2->setVisible(CheckBox1->checked());
    Image1->setVisible(!CheckBox1->checked());
    repaintWithChart();
}

void Tventpass::CheckBox3Click(Control&) {
    Edit2->setEnabled(!CheckBox3->checked());
    Edit4->setEnabled(CheckBox3->checked());
}

void Tventpass::CheckBox4Click(Control&) {
    Edit6->setEnabled(!CheckBox4->checked());
    Edit8->setEnabled(CheckBox4->checked());
}

// ---- hand-overs -----------------------------------------------------------------

void Tventpass::HandOverChamber1ToPortTool() {
    if (!RDurch) return;
    TRDurch& target = *RDurch;
    target.Edit2->setText(Edit9->text());
    target.ScrollBar1->setPosition(Design.TubeCount1 > 0 ? Design.TubeCount1 : 1);
    target.ScrollBar9->setPosition(Design.DriverCount >= 2 ? Design.DriverCount : 1);
    target.RadioButton1->setChecked(true);
    target.ScrollBar5->setPosition(ScrollBar2->position());
    target.Edit5->setText(Edit2->text());
    target.VorgabeD->setText(Edit2->text());
    target.VorgabeL->setText(Edit3->text());
    target.ScrollBar2->setPosition(ScrollBar2->position());
    target.show();
}

void Tventpass::HandOverChamber2ToPortTool() {
    if (!RDurch) return;
    TRDurch& target = *RDurch;
    target.Edit2->setText(Edit10->text());
    target.ScrollBar1->setPosition(Design.TubeCount2 > 0 ? Design.TubeCount2 : 1);
    target.ScrollBar9->setPosition(Design.DriverCount >= 2 ? Design.DriverCount : 1);
    target.RadioButton1->setChecked(true);
    target.ScrollBar5->setPosition(ScrollBar4->position());
    target.Edit5->setText(Edit6->text());
    target.VorgabeD->setText(Edit6->text());
    target.VorgabeL->setText(Edit7->text());
    target.ScrollBar2->setPosition(ScrollBar4->position());
    target.show();
}

void Tventpass::HandOverToVolumeCorrection() {
    if (!Bruttovolumen || !handOverable({Design.Volume1 + Design.Volume2, Design.TubeLength1, Design.TubeLength2,
                                          Design.TubeDiameter1 * 10, Design.TubeDiameter2 * 10}))
        return;
    TBruttovolumen& target = *Bruttovolumen;
    target.CheckBoxnettovol->setChecked(true);
    target.Editnettovol->setText(oneDecimal(Design.Volume1 + Design.Volume2));
    target.ScrollBar8->setPosition(CheckBox1->checked() ? 2 * Design.DriverCount : Design.DriverCount);
    target.Checkeigen->setChecked(true);
    target.CheckBoxRohr1->setChecked(true);
    target.CheckBoxRohr2->setChecked(true);
    target.ScrollBar1->setPosition(1);
    target.ScrollBar2->setPosition(1);
    target.ScrollBar6->setPosition(Design.TubeCount1);
    target.ScrollBar7->setPosition(Design.TubeCount2);
    target.Editlaenge1->setText(std::to_string(roundHalfEven(Design.TubeLength1)));
    target.Editlaenge2->setText(std::to_string(roundHalfEven(Design.TubeLength2)));
    target.Editmass1a->setText(oneDecimal(Design.TubeDiameter1 * 10));
    target.EditMass2a->setText(oneDecimal(Design.TubeDiameter2 * 10));
    target.DesignHandedFrom(TBruttovolumen::DesignSource::VentedBandpass);
    target.show();
}

frame::BoxDesign Tventpass::designForVolumeCorrection() const {
    const auto number = [](const Edit& e) { return IsNumberText(e.text()) ? ParseNumber(e.text()) : 0.0; };
    frame::BoxDesign d;
    const double Vr = number(*Edit1), Vf = number(*Edit5);
    if (Vr > 0 && Vf > 0) d.netVolumeText = std::isfinite(Vr + Vf) ? oneDecimal(Vr + Vf) : "?";
    d.driverCount = (CheckBox1->checked() ? 2 : 1) * ScrollBar1->position();
    const auto tubes = [&](ScrollBar& count, Edit& length, Edit& diameter) {
        frame::VentGroupDesign v;   // round tubes
        v.count = count.position();
        v.lengthText = length.text();
        v.aText = frame::millimetresText(number(diameter));
        return v;
    };
    d.vent1 = tubes(*ScrollBar2, *Edit3, *Edit2);
    d.vent2 = tubes(*ScrollBar4, *Edit7, *Edit6);
    return d;
}

// ---- chambers, loss factor, labels and recipes --------------------------------------

VentpassInputs Tventpass::chamberInputs() const {
    return {Edit1->text(), Edit2->text(), Edit3->text(), Edit4->text(), Edit5->text(),
            Edit6->text(), Edit7->text(), Edit8->text(), CheckBox3->checked(), CheckBox4->checked()};
}

void Tventpass::CalcVentpassChambers() {
    // Every text written here runs its edit's handler, which computes
    // again from what was written and writes the same texts: the nesting
    // ends there.
    const VentpassChamberOutputs out = boxes::CalcVentpassChambers(Design, chamberInputs(), isEnglish());
    Edit1->setColor(out.Edit1Color);
    Edit5->setColor(out.Edit5Color);
    if (out.Edit2) Edit2->setText(*out.Edit2);
    if (out.Edit4) Edit4->setText(*out.Edit4);
    Edit3->setColor(out.Edit3Color);
    Edit2->setColor(out.Edit2Color);
    Edit9->setText(out.Edit9);
    if (out.Edit6) Edit6->setText(*out.Edit6);
    if (out.Edit8) Edit8->setText(*out.Edit8);
    Edit7->setColor(out.Edit7Color);
    Edit6->setColor(out.Edit6Color);
    Edit10->setText(out.Edit10);
    UpdateVentpassQl();
    repaintWithChart();
}

void Tventpass::UpdateVentpassQl() {
    const VentpassQlUpdate update =
        boxes::UpdateVentpassQl(Design, CheckBox2->checked(), ScrollBar3->position(), isEnglish());
    if (update.ScrollBar3) ScrollBar3->setPosition(*update.ScrollBar3);
    Label16->setCaption(update.Label16);
}

void Tventpass::UpdateVentpassTubeLabel() {
    Label7->setCaption(boxes::UpdateVentpassTubeLabel(Design.TubeCount1, Design.TubeCount2, isEnglish()));
}

void Tventpass::UpdateVentpassDriverLabel() {
    const VentpassDriverLabels labels =
        boxes::UpdateVentpassDriverLabel(Design.DriverCount, CheckBox1->checked(), isEnglish());
    Label4->setCaption(labels.Label4);
    Label6->setCaption(labels.Label6);
}

void Tventpass::SuggestVentpassDesign() {
    const bool english = isEnglish();
    const VentpassSuggestion s = boxes::SuggestVentpassDesign(
        Design, CurrentDriver, ventpassRecipeOfItem(ComboBox1->itemIndex()), CheckBox1->checked(), english);
    if (!s.applied) return;
    // Each write recomputes the chambers when its text changes.
    if (s.Edit1) Edit1->setText(*s.Edit1);
    if (s.Edit3) Edit3->setText(*s.Edit3);
    Design.TubeDiameter2 = s.tubeDiameter2;
    if (s.Edit6) Edit6->setText(*s.Edit6);
    if (s.Edit5) Edit5->setText(*s.Edit5);
    if (const auto length2 = VentpassRecipeLength2(s, Design.TubeDiameter2, english)) Edit7->setText(*length2);
}

// ---- helpers ----------------------------------------------------------------------

void Tventpass::repaintWithChart(bool always) {
    Frame.repaintWithChart([this] { DrawVentpassResponse(); }, always);
}

VentpassModel Tventpass::ventpassModel() const { return ventpassModelOf(Design, CurrentDriver, CheckBox1->checked()); }

VentpassModel Tventpass::refreshEffectiveVas() {
    Design.EffectiveVas = VentpassEffectiveVas(Design.DriverCount, CurrentDriver.Vas, CheckBox1->checked());
    return ventpassModel();
}

ChartFrame Tventpass::chartFrame() const {
    return ventpassChartFrame(clientWidth(), clientHeight(), SpeedButton1->top() + SpeedButton1->height(),
                              chartMarginsFromSettings());
}

std::string Tventpass::title() const { return ventpassTitle(CurrentDriver, CheckBox1->checked(), isEnglish()); }

void Tventpass::showPlainTitle() {
    setCursor(Cursor::Default);
    setCaption(title());
}
