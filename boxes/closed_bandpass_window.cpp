/*
 * Runs the form in which a band-pass box is designed and simulated: handlers copy control values
 * into Design, call the calculation functions of the boxes namespace, and write the resulting
 * texts, colours and captions back. With CheckBox3 on, design() derives port length and volumes
 * from curve shape and Qt; with it off, the typed volumes are the input. Edit4 to Edit6 are both
 * output and input, and their change handlers run just the port check, which keeps a design from
 * starting itself again. Painting refreshes the captions and the loss factor before the chart.
 * Settings travel between controls and file in FormActivate and FormClose, and two other windows
 * can receive the finished design.
 */
#include "boxes/closed_bandpass_window.h"

#include <cmath>

#include "boxes/closed_bandpass_pictures_window.h"
#include "boxes/closed_box_pictures_window.h"
#include "boxes/box_frame.h"
#include "construction/port_tools_window.h"
#include "construction/volume_correction_window.h"
#include "core/links_help.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/shared_records.h"

using namespace platform;
using namespace boxes;

Tbandkiste* bandkiste = nullptr;

namespace {

/// Help context of the window's questions (print, help, save, driver).
constexpr int kHelpContext = 6;

/// The window's section of the settings file.
constexpr const char* kSettingsSection = "geschl.Bandpass";

/// The closed band-pass box's row of the window frame.
const frame::WindowRow kBandpassRow{
    kSettingsSection, frame::kBoxFamily, "cbandpass",
    {"Contained_band_pass_box", "Geschlossene_Bandp%C3%A4sse", "carsubsimulation.pdf", kHelpContext},
    "cBandpass", frame::SaveKinds::ConfigTextExport, frame::PrintKind::WindowOnly};

/// One decimal with the language's mark: a comma unless English.
std::string oneDecimal(double value) { return LocalizeDecimalMark(formatFixed(value, 1), 0); }

/// An edit's number, or `fallback` when its text is none.
double numberOr(const std::string& text, double fallback) { return IsNumberText(text) ? ParseNumber(text) : fallback; }

/// Millimetres of a size in cm, as a whole number.
std::string millimetres(double cm) { return formatFixed(cm * 10, 0); }

/// The arrangement of the chambers: a sealed chamber Vg below, the vented
/// chamber Vr above with its tube, the driver (or two drivers face to face
/// in push-pull) on the wall between them.
void drawArrangement(Picture& picture, bool pushPull) {
    // The same size as the bounds of Image1 and Image2, so the drawing fits them without scaling.
    constexpr int kWidth = 96;
    constexpr int kHeight = 132;
    picture.setSize(kWidth, kHeight, colors::White);
    Canvas& c = picture.canvas();
    c.brush = Brush{colors::White, BrushStyle::Clear};
    c.font = Font{};
    c.font.color = colors::Black;
    // The box, open in its top wall where the tube leaves it, and the wall
    // between the chambers.
    c.pen = Pen{colors::Black, 3};
    // The outline starts at x = 55 and ends at x = 71, leaving a gap in the top wall for the tube
    // lines at 56 and 70.
    c.polyline({{55, 10}, {10, 10}, {10, 125}, {85, 125}, {85, 10}, {71, 10}});
    c.moveTo(10, 70);
    c.lineTo(86, 70);
    // The tube from the vented chamber to the outside.
    c.pen = Pen{colors::Black, 2};
    // Each tube wall starts above the box at y = 2 and ends at y = 40, inside the upper chamber,
    // whose floor is at y = 70.
    for (const int x : {56, 70}) {
        c.moveTo(x, 2);
        c.lineTo(x, 40);
    }
    // The driver on the wall, its cone towards the vented chamber; in
    // push-pull a second one below it, facing it.
    c.pen = Pen{colors::Navy, 1};
    c.brush = Brush{colors::Silver, BrushStyle::Solid};
    c.polygon({{18, 56}, {44, 56}, {36, 69}, {26, 69}});
    if (pushPull) c.polygon({{26, 71}, {36, 71}, {44, 84}, {18, 84}});
    // Without the clear brush the letters could get the silver of the driver as their background.
    c.brush = Brush{colors::White, BrushStyle::Clear};
    c.textOut(16, 22, "Vr");
    c.textOut(56, 98, "Vg");
    c.textOut(74, 22, "lr");
}

}  // namespace

// The order matters: applying the language reaches the controls and buttons through captionTable,
// so both must exist by then. The handlers are connected last, so the start values set while
// building do not set off a design.
Tbandkiste::Tbandkiste() : Form("bandkiste"), Frame(*this, kBandpassRow) {
    Frame.languageStep.set(frame::captionsStep(*this));
    createControls();
    createButtons();
    frame::applyLanguage(*this);
    // The lambda runs when the design is asked for, so it reports the edits as they are at that
    // moment. It captures this and must not be called after the window is gone.
    DesignHandOver = frame::closedBandpassDesign.provide([this] { return std::optional(designForVolumeCorrection()); });
    connectHandlers();
}

// ---- controls and geometry ----------------------------------------------------

void Tbandkiste::createControls() {
    setClientSize(892, 700);   // the picture keeps a margin to the right edge
    setCaption("Geschlossenes Bandpassgehäuse");
    setHelpContext(kHelpContext);
    auto link = [](Label* l) {
        l->setCursor(Cursor::Hand);
        l->setFontColor(colors::Navy);
    };

    // Enter and Esc close the window; the button lies under the first group box.
    Button2 = make<Button>(nullptr, "Button2");
    Button2->setBounds(200, 200, 25, 25);
    Button2->setCaption("-");
    Button2->setDefault(true);
    Button2->setCancel(true);

    GroupBox1 = make<GroupBox>(nullptr, "GroupBox1");
    GroupBox1->setBounds(8, 4, 300, 242);
    Label1 = label(GroupBox1, "Label1", 10, 18);
    link(Label1);
    // Positions are tenths of S: 4 to 7 stand for 0.4 to 0.7.
    ScrollBar1 = scrollBar(GroupBox1, "ScrollBar1", 10, 34, 280, 6, 4, 7);
    Label2 = label(GroupBox1, "Label2", 10, 58);
    link(Label2);
    // Positions are hundredths of Qt. The bounds given here last until UpdateQtRange sets those
    // that belong to the shape and the driver.
    ScrollBar2 = scrollBar(GroupBox1, "ScrollBar2", 10, 74, 280, 100, 50, 130);
    ScrollBar2->setLargeChange(10);
    Label21 = label(GroupBox1, "Label21", 10, 98);
    ScrollBar5 = scrollBar(GroupBox1, "ScrollBar5", 10, 114, 280, 1, 1, 8);
    CheckBox1 = checkBox(GroupBox1, "CheckBox1", 10, 138, 200, "Push-Pull (Isobarik)");
    CheckBox1->setHint("2 Chassis zum Verringern des Volumens");
    Label15 = label(GroupBox1, "Label15", 10, 162);
    link(Label15);
    Label11 = label(GroupBox1, "Label11", 10, 178);
    Label5 = label(GroupBox1, "Label5", 10, 194);
    Label6 = label(GroupBox1, "Label6", 10, 210);
    well = label(GroupBox1, "well", 10, 224);
    Label12 = label(GroupBox1, "Label12", 160, 224);

    GroupBox2 = make<GroupBox>(nullptr, "GroupBox2");
    GroupBox2->setBounds(314, 4, 470, 242);
    // Left column: the port.
    RadioButton1 = make<RadioButton>(GroupBox2, "RadioButton1");
    RadioButton1->setBounds(10, 20, 140, 17);
    RadioButton1->setChecked(true);
    Edit1 = edit(GroupBox2, "Edit1", 154, 18, 48, "10");
    Edit1->setHint("Innendurchmesser des Rohres");
    RadioButton2 = make<RadioButton>(GroupBox2, "RadioButton2");
    RadioButton2->setBounds(10, 46, 70, 17);
    Edit2 = edit(GroupBox2, "Edit2", 84, 44, 44, "10");
    Label8 = label(GroupBox2, "Label8", 133, 47, "x");
    Edit3 = edit(GroupBox2, "Edit3", 144, 44, 44, "10");
    Label14 = label(GroupBox2, "Label14", 192, 47, "cm");
    Label19 = label(GroupBox2, "Label19", 10, 74, "x  1");
    ScrollBar4 = scrollBar(GroupBox2, "ScrollBar4", 44, 72, 170, 1, 1, 8);
    Label10 = label(GroupBox2, "Label10", 10, 96);
    link(Label10);
    CheckBox3 = checkBox(GroupBox2, "CheckBox3", 10, 120, 200, "Auto: lr,Vr,Vg", true);
    CheckBox2 = checkBox(GroupBox2, "CheckBox2", 10, 144, 200, "&Auto Ql", true);
    CheckBox2->setHint("Abschätzung des Verlustfaktors anhand des Volumens");
    Label16 = label(GroupBox2, "Label16", 10, 168, "Verlustfaktor Ql = ");
    ScrollBar3 = scrollBar(GroupBox2, "ScrollBar3", 10, 184, 204, 10, 1, 100);
    ScrollBar3->setLargeChange(10);
    // Right column: the chambers and the port check.
    Label7 = label(GroupBox2, "Label7", 236, 20);
    Edit4 = edit(GroupBox2, "Edit4", 404, 18, 56, "");
    Label4 = label(GroupBox2, "Label4", 236, 46);
    Edit6 = edit(GroupBox2, "Edit6", 404, 44, 56, "");
    Label3 = label(GroupBox2, "Label3", 236, 72);
    Edit5 = edit(GroupBox2, "Edit5", 404, 70, 56, "");
    Label17 = label(GroupBox2, "Label17", 236, 104, "Qtc = ");
    Label18 = label(GroupBox2, "Label18", 236, 122, "ftune = ");
    link(Label18);
    Label9 = label(GroupBox2, "Label9", 344, 122, "»");
    link(Label9);
    Label20 = label(GroupBox2, "Label20", 236, 140, "V (total) = ");
    Label13 = label(GroupBox2, "Label13", 236, 168);
    // Matches the checked RadioButton1: the tube diameter can be edited, the tunnel sides cannot.
    // It has to be called here because no click handler is connected yet.
    applyPortMode(false);

    Image1 = make<Image>(nullptr, "Image1");
    Image1->setBounds(784, 10, 96, 132);
    auto single = std::make_shared<Picture>();
    drawArrangement(*single, false);
    Image1->setPicture(single);
    Image2 = make<Image>(nullptr, "Image2");
    // Both pictures share one place, and CheckBox1Click shows one and hides the other.
    Image2->setBounds(784, 10, 96, 132);
    auto pushPull = std::make_shared<Picture>();
    drawArrangement(*pushPull, true);
    Image2->setPicture(pushPull);
    Image2->setVisible(false);

    CheckBox5 = checkBox(nullptr, "CheckBox5", 330, 260, 80, "- 10 dB");
    exportbox = makeExportBox(*this, 776, 258, 96);
}

void Tbandkiste::createButtons() {
    // Each entry carries the address of the member that receives the button, so the SpeedButton
    // pointers can be used only after buttonRow has run.
    const ButtonPlace row[] = {
        {&SpeedButton1, "SpeedButton1", Glyph::Close}, {&SpeedButton2, "SpeedButton2", Glyph::Update},
        {&SpeedButton3, "SpeedButton3", Glyph::Print}, {&SpeedButton4, "SpeedButton4", Glyph::Help},
        {&SpeedButton5, "SpeedButton5", Glyph::Save},  {&SpeedButton6, "SpeedButton6", Glyph::Open},
        {&SpeedButton8, "SpeedButton8", Glyph::Port},  {&SpeedButton9, "SpeedButton9", Glyph::Right},
        {&SpeedButton7, "SpeedButton7", Glyph::Web},
    };
    buttonRow(row, 8, 252);
}

// ---- captions -------------------------------------------------------------------

std::vector<WindowText> Tbandkiste::captionTable() {
    // A row gives the caption in German and English, then the hint in German and English; nullptr
    // stands where a row has no such text.
    std::vector<WindowText> table =
        frame::standardButtonTexts({SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5, SpeedButton6});
    table.insert(table.end(), {
        {GroupBox1, "Berechnung", "calculation", nullptr, nullptr},
        {GroupBox2, "Simulation", "simulation", nullptr, nullptr},
        {ScrollBar1, nullptr, nullptr, "Form der Übertragungsfunktion", "shape of the transfer function"},
        {ScrollBar2, nullptr, nullptr, "Güte des Bandpasses", "quality of the band pass"},
        {Image1, nullptr, nullptr, "mögliche Anordnung eines geschl. Bandpasses mit 2 Volumen",
         "possible layout of a closed band pass with 2 volumes"},
        {SpeedButton8, nullptr, nullptr, "Erweitere Rohberechnung", "advanced tube calculation"},
        {SpeedButton9, nullptr, nullptr, "berechne Gesamtvolumen", "calculate total volume"},
        {RadioButton1, "Rohrdurchmesser dr", "tube diameter dr", nullptr, nullptr},
        {RadioButton2, "Tunnel", "tunnel", nullptr, nullptr},
        {ScrollBar4, nullptr, nullptr, "Anzahl der Rohre / Tunnel", "numbers of tubes / tunnels"},
        {Label21, nullptr, nullptr, "Paaranzahl bei Push-Pull", "speaker pairs if push-pull"},
        {CheckBox1, nullptr, nullptr, "2 Chassis zum Verringern des Volumens", "2 drivers to reduce the volume"},
        {CheckBox2, nullptr, nullptr, "Abschätzung des Verlustfaktors anhand des Volumens",
         "loss factor estimated from the volume"},
    });
    return table;
}

void Tbandkiste::SetCaptionsGerman() { applyTexts(false); }
void Tbandkiste::SetCaptionsEnglish() { applyTexts(true); }

void Tbandkiste::applyTexts(bool english) {
    const RuleHint hints[] = {
        {Edit1, &kPortDiameterRule},
        {Edit2, &kTunnelSideRule},
        {Edit3, &kTunnelSideRule},
        {Edit4, &kPortLengthRule, {}, kPortLengthToDiameter},
        {Edit5, &kVolumeRule},
        {Edit6, &kVolumeRule},
    };
    applyBoxTexts(captionTable(), hints, english);
}

// ---- handlers -------------------------------------------------------------------

void Tbandkiste::connectHandlers() {
    wireFormHandlers(*this);
    wireBoxButtons(Frame, {.close = SpeedButton1, .cancel = Button2, .update = SpeedButton2, .print = SpeedButton3,
                           .help = SpeedButton4, .save = SpeedButton5, .open = SpeedButton6,
                           .driverLink = SpeedButton7, .draw = [this] { DrawBandpassResponse(); },
                           .writeConfig = [this] { WriteModuleConfig(); },
                           .writeSimulation = [this](const std::string& name) { WriteSimulationFile(name); },
                           .readConfig = [this] { ReadModuleConfig(); },
                           .readSimulation = [this] { ReadSimulationFile(); }});
    // Over the chart the caption carries the cursor readout. Moving onto a group box puts the
    // plain caption back, so that no old frequency or level stays there.
    for (GroupBox* g : {GroupBox1, GroupBox2}) g->OnMouseMove = [this](Control&, ShiftState, int, int) {
        setCaption(baseCaption());
    };
    ScrollBar1->OnChange = handler(this, &Tbandkiste::ScrollBar1Change);
    ScrollBar2->OnChange = handler(this, &Tbandkiste::ScrollBar2Change);
    ScrollBar4->OnChange = handler(this, &Tbandkiste::ScrollBar4Change);
    ScrollBar5->OnChange = handler(this, &Tbandkiste::ScrollBar5Change);
    CheckBox1->OnClick = handler(this, &Tbandkiste::CheckBox1Click);
    RadioButton1->OnClick = handler(this, &Tbandkiste::RadioButton1Click);
    RadioButton2->OnClick = handler(this, &Tbandkiste::RadioButton2Click);
    // The loss factor, the design and the port: each change recomputes its step and redraws.
    const auto then = [this](void (Tbandkiste::*step)()) {
        // The closure copies this and step, so it stays valid after connectHandlers has returned.
        return [this, step](Control&) {
            (this->*step)();
            repaintWithChart();
        };
    };
    ScrollBar3->OnChange = then(&Tbandkiste::EstimateQl);
    CheckBox2->OnClick = then(&Tbandkiste::EstimateQl);
    CheckBox3->OnClick = then(&Tbandkiste::design);
    // The port sizes start the whole design, while length and volumes below start just the port
    // check. If Edit4 to Edit6 called design() as well, the automatic mode would overwrite a
    // number while it is being typed.
    for (Edit* e : {Edit1, Edit2, Edit3}) e->OnChange = then(&Tbandkiste::design);
    for (Edit* e : {Edit4, Edit5, Edit6}) e->OnChange = then(&Tbandkiste::UpdatePortResults);
    // The shift changes how the curve is drawn but no design value, so the repaint is requested
    // with always set.
    CheckBox5->OnClick = [this](Control&) { repaintWithChart(true); };
    Label1->OnClick = [](Control&) {
        if (swerte) swerte->show();
    };
    Label2->OnClick = [](Control&) {
        if (gueten) gueten->show();
    };
    // The port tool: the short hand-over of a tuning, or the port as well.
    const auto portTool = [this](void (Tbandkiste::*handOver)(double), double BandpassState::*tuning) {
        // The tuning is passed as a pointer to member and read at the click. A plain value would
        // freeze the tuning that was current when the handlers were connected.
        return [this, handOver, tuning](Control&) { (this->*handOver)(Design.*tuning); };
    };
    Label9->OnClick = portTool(&Tbandkiste::HandOverToPortToolShort, &BandpassState::PortTuning);
    Label18->OnClick = portTool(&Tbandkiste::HandOverToPortToolShort, &BandpassState::PortTuning);
    // This label hands over the tuning the design aims at; the other links hand over the one the
    // port has.
    Label15->OnClick = portTool(&Tbandkiste::HandOverToPortToolShort, &BandpassState::DesignTuning);
    Label10->OnClick = portTool(&Tbandkiste::HandOverToPortToolFull, &BandpassState::PortTuning);
    SpeedButton8->OnClick = portTool(&Tbandkiste::HandOverToPortToolFull, &BandpassState::PortTuning);
    SpeedButton9->OnClick = [this](Control&) { HandOverToVolumeCorrection(); };
    exportbox->OnChange = handler(this, &Tbandkiste::exportboxChange);
}

void Tbandkiste::FormCreate(Control&) { Design = BandpassState{}; }

void Tbandkiste::FormShow(Control&) {
    Frame.beginShowing();
    UpdateQtRange();
}

void Tbandkiste::FormActivate(Control&) {
    // CurrentDriver is shared with other windows and may have changed since the last activation,
    // and the Qt range depends on its Qts.
    UpdateQtRange();

    double diameter = 0, width = 0, height = 0;
    int shape = 0, qt = 0, count = 1, tubes = 1, ql = 10;
    bool pushPull = false, tunnel = false, autoQl = true, autoTune = true;
    std::string length, reflexVolume, sealedVolume;
    {
        // Everything is read into locals first, and the block ends the life of ini before any
        // control, and with it a handler, is touched.
        const IniFile ini = SettingsStore();
        Frame.readActivationOptions(ini);
        const char* s = kSettingsSection;
        diameter = ini.readFloat(s, "Durchmesser", 0);
        width = ini.readFloat(s, "Tunnelbreite", 0);
        height = ini.readFloat(s, "Tunnelhoehe", 0);
        // The default 0 lies outside 4 to 7, so a missing entry ends up at position 6 below. Qt
        // works the same way and falls back to 100.
        shape = ini.readInteger(s, "S", 0);
        qt = ini.readInteger(s, "Qt", 0);
        pushPull = ini.readBool(s, "Isobarik", false);
        tunnel = ini.readBool(s, "Tunnel", false);
        count = ini.readInteger(s, "Anzahl", 1);
        tubes = ini.readInteger(s, "Rohre", 1);
        ql = ini.readInteger(s, "Ql", 10);
        autoQl = ini.readBool(s, "AutoQl", true);
        autoTune = ini.readBool(s, "Autotune", true);
        length = ini.readString(s, "Lr", "");
        reflexVolume = ini.readString(s, "Vr", "");
        sealedVolume = ini.readString(s, "Vg", "");
    }
    // Unless the frame asks for a restore, the values just read are dropped and the controls keep
    // what the user has set.
    if (Frame.takeSectionRestore()) {
        // Each control's own handler follows its change.
        const auto sizeText = [](double value, const char* fallback) {
            // A size must lie between 0 and 100, both excluded: a missing entry reads as 0 and a
            // stored 120 is refused, and both give the fallback.
            return value > 0 && value < 100 ? iniFloatText(value) : std::string(fallback);
        };
        // A count outside the accepted range leaves the bar where it is.
        if (count >= 1 && count <= 8) ScrollBar5->setPosition(count);
        if (tubes >= 1 && tubes <= 16) ScrollBar4->setPosition(tubes);
        Edit1->setText(sizeText(diameter, "8"));
        Edit2->setText(sizeText(width, "10"));
        Edit3->setText(sizeText(height, "5"));
        // The shape goes before Qt, because its handler sets the range of ScrollBar2 and the Qt
        // position has to fit the range of its own shape.
        ScrollBar1->setPosition(shape >= 4 && shape <= 7 ? shape : 6);
        ScrollBar2->setPosition(qt >= 45 && qt <= 200 ? qt : 100);
        CheckBox1->setChecked(pushPull);
        (tunnel ? RadioButton2 : RadioButton1)->setChecked(true);
        // The three texts follow the bars, sizes and port mode, whose handlers can run a design
        // that overwrites them. Their own handler runs the port check alone, so restoring one text
        // leaves the other two as they are.
        Edit4->setText(length);
        Edit6->setText(reflexVolume);
        Edit5->setText(sealedVolume);
        // Set after the texts: when this turns the automatic mode off, the handler designs from
        // the volumes just restored.
        CheckBox3->setChecked(autoTune);
        ScrollBar3->setPosition(ql);
        CheckBox2->setChecked(autoQl);
        // The loss factor was set while Auto Ql was still on, whose estimate
        // replaced it; a loss factor set by hand comes back now.
        if (!autoQl) ScrollBar3->setPosition(ql);
    }
    setCaption(baseCaption());
    // Runs without a restore too, so a driver changed in the meantime reaches the results.
    design();
}

void Tbandkiste::FormPaint(Control&) {
    // The scope object lives to the end of the method, so all changes below count as made by the
    // paint and do not ask for another one.
    const frame::WindowFrame::PaintScope scope(Frame);
    // Puts the driver count into Design before the results are worked out from it.
    UpdateDriverCount();
    Frame.paintBasics(SpeedButton7);
    frame::applyLanguage(*this);
    ShowBandpassResults();
    // The chart is last because ShowBandpassResults ends with EstimateQl, which can change the
    // loss factor the curve depends on.
    Frame.drawChartInPaint([this] { DrawBandpassResponse(); });
}

void Tbandkiste::FormResize(Control&) { repaintWithChart(); }

void Tbandkiste::FormClose(Control&, CloseAction&) {
    if (!Frame.gateOpen()) return;
    // An edit without a number is stored as the fallback FormActivate would use: 8, 10 or 5.
    const double diameter = numberOr(Edit1->text(), 8);
    const double width = numberOr(Edit2->text(), 10);
    const double height = numberOr(Edit3->text(), 5);
    Frame.writeSettingsSection([&](IniText& t) {
            const auto flag = [](bool on) { return on ? "1" : "0"; };
            const char* s = kSettingsSection;
            // The section and key names have to match those read in FormActivate; a key renamed on
            // one side alone would silently bring back the default.
            t.set(s, "Durchmesser", iniFloatText(diameter));
            t.set(s, "Tunnelbreite", iniFloatText(width));
            t.set(s, "Tunnelhoehe", iniFloatText(height));
            t.set(s, "S", iniFloatText(ScrollBar1->position()));
            t.set(s, "Qt", std::to_string(ScrollBar2->position()));
            t.set(s, "Isobarik", flag(CheckBox1->checked()));
            t.set(s, "Tunnel", flag(RadioButton2->checked()));
            t.set(s, "Anzahl", std::to_string(ScrollBar5->position()));
            t.set(s, "Rohre", std::to_string(ScrollBar4->position()));
            t.set(s, "Ql", std::to_string(ScrollBar3->position()));
            t.set(s, "AutoQl", flag(CheckBox2->checked()));
            t.set(s, "Autotune", flag(CheckBox3->checked()));
            t.set(s, "Lr", Edit4->text());
            t.set(s, "Vr", Edit6->text());
            t.set(s, "Vg", Edit5->text());
    });
}

void Tbandkiste::ScrollBar1Change(Control&) {
    // Position 6 becomes S = 0.6. The shape must be in Design before UpdateQtRange, which derives
    // the Qt band from it, and the band must be set before the design reads the Qt position.
    Design.ShapeS = ScrollBar1->position() / 10.0;
    UpdateQtRange();
    // Calls the shape design directly and not design(), so moving this bar replaces length and
    // volumes even with CheckBox3 off. The bars for Qt and driver count do the same. The repaint
    // comes from the edits whose text changes.
    DesignBandpassFromShape();
}

void Tbandkiste::ScrollBar2Change(Control&) {
    // Position 100 becomes Qt = 1.
    Design.TotalQt = ScrollBar2->position() / 100.0;
    UpdateQtRange();
    DesignBandpassFromShape();
}

void Tbandkiste::ScrollBar5Change(Control&) {
    // The count must be in Design before the shape design runs, as designInputs does not carry it.
    UpdateDriverCount();
    UpdateQtRange();
    DesignBandpassFromShape();
}

void Tbandkiste::ScrollBar4Change(Control&) {
    // designInputs has no tube count, so the design sees the new one only through this field.
    Design.TubeCount = ScrollBar4->position();
    Label19->setCaption(tubeCountCaption(Design.TubeCount));
    design();
    repaintWithChart();
}

void Tbandkiste::CheckBox1Click(Control&) {
    UpdateDriverCount();
    const bool on = CheckBox1->checked();
    // The push-pull picture covers the single one; hiding that keeps the
    // picture right whatever order the two are stacked in.
    Image2->setVisible(on);
    Image1->setVisible(!on);
    // Like the tube count, push-pull reaches the calculation through Design and so has to be set
    // before design().
    setPushPull(Design, on);
    design();
    repaintWithChart();
}

void Tbandkiste::RadioButton1Click(Control&) {
    // The test keeps the port mode unchanged if the handler runs while the button is not the
    // chosen one. The design follows the enabling, so it works with the new mode.
    if (RadioButton1->checked()) applyPortMode(false);
    design();
    repaintWithChart();
}

void Tbandkiste::RadioButton2Click(Control&) {
    if (RadioButton2->checked()) applyPortMode(true);
    design();
    repaintWithChart();
}

// ---- hand-overs -------------------------------------------------------------------

void Tbandkiste::HandOverToPortToolShort(double tuning) {
    // A tuning of 1 Hz or less counts as none, the same limit the chart tests use for the port.
    // Nothing is changed in the other window then.
    if (!RDurch || tuning <= 1) return;
    TRDurch& target = *RDurch;
    target.Edit2->setText(oneDecimal(tuning));
    target.ScrollBar1->setPosition(Design.TubeCount);
    // The position goes over as it stands, so in push-pull this is the number of pairs.
    // HandOverToVolumeCorrection doubles it instead.
    target.ScrollBar9->setPosition(ScrollBar5->position());
    target.show();
}

// Does the work of the short hand-over and also passes the port itself: it selects RadioButton1,
// copies diameter and length as typed text and repeats the tube count in two more bars.
void Tbandkiste::HandOverToPortToolFull(double tuning) {
    if (!RDurch || tuning <= 1) return;
    TRDurch& target = *RDurch;
    target.Edit2->setText(oneDecimal(tuning));
    target.ScrollBar1->setPosition(Design.TubeCount);
    target.ScrollBar9->setPosition(ScrollBar5->position());
    target.RadioButton1->setChecked(true);
    target.ScrollBar5->setPosition(Design.TubeCount);
    target.Edit5->setText(Edit1->text());
    target.VorgabeD->setText(Edit1->text());
    target.VorgabeL->setText(Edit4->text());
    target.ScrollBar2->setPosition(Design.TubeCount);
    target.show();
}

void Tbandkiste::HandOverToVolumeCorrection() {
    // Volume and tunnel sides, the latter in millimetres, are tested before the first field is
    // written, so a refused hand-over leaves the other window untouched.
    if (!Bruttovolumen ||
        !handOverable({Design.SealedVolume + Design.ReflexVolume, Design.TunnelWidth * 10, Design.TunnelHeight * 10}))
        return;
    TBruttovolumen& target = *Bruttovolumen;
    target.CheckBoxnettovol->setChecked(true);
    target.Editnettovol->setText(oneDecimal(Design.SealedVolume + Design.ReflexVolume));
    // The volume correction counts single drivers: position 3 with push-pull gives 6.
    target.ScrollBar8->setPosition(ScrollBar5->position() * (CheckBox1->checked() ? 2 : 1));
    target.Checkeigen->setChecked(true);
    target.CheckBoxRohr1->setChecked(true);
    target.CheckBoxRohr2->setChecked(false);
    target.ScrollBar6->setPosition(Design.TubeCount);
    if (RadioButton2->checked()) {
        target.ScrollBar1->setPosition(3);
        // Sizes go from cm to whole mm: 12.5 becomes "125".
        target.Editmass1a->setText(millimetres(Design.TunnelWidth));
        target.Editmass1b->setText(millimetres(Design.TunnelHeight));
    } else {
        target.ScrollBar1->setPosition(1);
        // A diameter that is no number hands over no size rather than a tube of 0 mm.
        const std::string& dr = Edit1->text();
        // The product is tested and not just the number, because a huge value can be finite and
        // still overflow when multiplied by ten.
        const bool size = IsNumberText(dr) && std::isfinite(ParseNumber(dr) * 10);
        target.Editmass1a->setText(size ? millimetres(ParseNumber(dr)) : "");
    }
    target.Editlaenge1->setText(Edit4->text());
    target.DesignHandedFrom(TBruttovolumen::DesignSource::ClosedBandpass);
    target.show();
}

// Reads the edits and not Design, so the result matches what the window shows, even for texts the
// calculation did not accept. HandOverToVolumeCorrection takes its volume from Design instead.
frame::BoxDesign Tbandkiste::designForVolumeCorrection() const {
    const auto number = [](const Edit& e) { return numberOr(e.text(), 0); };
    frame::BoxDesign d;
    const double Vc = number(*Edit5), Vv = number(*Edit6);
    // Both chambers need a positive volume, otherwise the text keeps its default. 20 and 15.5 give
    // 35.5 with the decimal mark of the language; a sum that overflows gives "?".
    if (Vc > 0 && Vv > 0) d.netVolumeText = std::isfinite(Vc + Vv) ? oneDecimal(Vc + Vv) : "?";
    // Push-pull uses two drivers for each step of the bar.
    d.driverCount = (CheckBox1->checked() ? 2 : 1) * ScrollBar5->position();
    frame::VentGroupDesign& vent = d.vent1.emplace();
    vent.count = ScrollBar4->position();
    vent.lengthText = Edit4->text();
    if (RadioButton2->checked()) {
        vent.shape = 3;   // a tunnel in a corner
        vent.aText = frame::millimetresText(number(*Edit2));
        vent.bText = frame::millimetresText(number(*Edit3));
    } else {
        // The shape keeps its default for a round tube, and bText has nothing to hold.
        vent.aText = frame::millimetresText(number(*Edit1));
    }
    return d;
}

// ---- the design chain ----------------------------------------------------------------

BandpassInputs Tbandkiste::designInputs() const {
    // A snapshot of the controls, to be taken after the change that asks for it. The edits go over
    // as raw text, so the calculation can judge them and answer with a colour for each.
    BandpassInputs in;
    in.shapePosition = ScrollBar1->position();
    in.qtPosition = ScrollBar2->position();
    in.tunnelMode = RadioButton2->checked();
    in.tubeDiameter = Edit1->text();
    in.tunnelWidth = Edit2->text();
    in.tunnelHeight = Edit3->text();
    in.tubeLength = Edit4->text();
    in.sealedVolume = Edit5->text();
    in.reflexVolume = Edit6->text();
    return in;
}

void Tbandkiste::design() {
    // The automatic mode writes length and volumes into the edits; the manual one reads them and
    // leaves their texts alone.
    if (CheckBox3->checked())
        DesignBandpassFromShape();
    else
        DesignBandpassFromVolumes();
}

void Tbandkiste::applySizeColors(const SizeEditColors& c) {
    // An empty entry means no verdict on that edit, and its colour stays.
    if (c.Edit1) Edit1->setColor(*c.Edit1);
    if (c.Edit2) Edit2->setColor(*c.Edit2);
    if (c.Edit3) Edit3->setColor(*c.Edit3);
}

void Tbandkiste::applyPortMode(bool tunnel) {
    Edit1->setEnabled(!tunnel);
    Edit2->setEnabled(tunnel);
    Edit3->setEnabled(tunnel);
}

void Tbandkiste::DesignBandpassFromShape() {
    // The boxes:: prefix is required: inside the class the bare name finds the member function,
    // which hides the free one of the same name.
    const ShapeDesignResult r = boxes::DesignBandpassFromShape(Design, CurrentDriver, designInputs(), isEnglish());
    applySizeColors(r.colors);
    // Each edit that changes runs the port check with the rounded value.
    Edit4->setText(r.Edit4);
    Edit5->setText(r.Edit5);
    Edit6->setText(r.Edit6);
    ShowBandpassResults();
}

void Tbandkiste::DesignBandpassFromVolumes() {
    applySizeColors(boxes::DesignBandpassFromVolumes(Design, CurrentDriver, designInputs()));
    ShowBandpassResults();
    // No edit text changes in this mode, so no change handler starts the port check and it has to
    // be called here.
    UpdatePortResults();
}

void Tbandkiste::UpdatePortResults() {
    // Works from the edit texts, not from the unrounded design, so the tuning shown belongs to the
    // length and volumes the user reads. It updates Design along with the colours and captions.
    const PortResults r = boxes::UpdatePortResults(Design, CurrentDriver, designInputs(), isEnglish());
    Edit4->setColor(r.Edit4);
    Edit5->setColor(r.Edit5);
    Edit6->setColor(r.Edit6);
    Label17->setCaption(r.Label17);
    Label18->setCaption(r.Label18);
    Label20->setCaption(r.Label20);
}

void Tbandkiste::ShowBandpassResults() {
    const BandpassCaptions c = boxes::ShowBandpassResults(Design, CurrentDriver, isEnglish());
    Label2->setCaption(c.Label2);
    Label1->setCaption(c.Label1);
    Label10->setCaption(c.Label10);
    Label7->setCaption(c.Label7);
    Label4->setCaption(c.Label4);
    Label3->setCaption(c.Label3);
    Label11->setCaption(c.Label11);
    Label5->setCaption(c.Label5);
    Label6->setCaption(c.Label6);
    Label12->setCaption(c.Label12);
    Label13->setCaption(c.Label13);
    Label15->setCaption(c.Label15);
    well->setCaption(c.well);
    CheckBox3->setHint(c.CheckBox3Hint);
    // The loss factor comes last, after the results are shown. As FormPaint calls this method, the
    // estimate is also renewed with every paint.
    EstimateQl();
}

void Tbandkiste::EstimateQl() {
    const QlEstimate e = boxes::EstimateQl(Design, CheckBox2->checked(), ScrollBar3->position(), isEnglish());
    // Set only when the estimate has a position for the bar. Moving it can call this method again
    // through the bar's own handler, so repeated estimates have to agree on one position.
    if (e.ScrollBar3) ScrollBar3->setPosition(*e.ScrollBar3);
    Label16->setCaption(e.Label16);
}

void Tbandkiste::UpdateQtRange() {
    // Uses Design.ShapeS, which must be current, and passes the present bounds of the bar along
    // with the driver's Qts.
    const QtRange r = boxes::UpdateQtRange(Design.ShapeS, CurrentDriver.Qts, ScrollBar2->min(), ScrollBar2->max());
    ScrollBar1->setEnabled(r.enabled);
    ScrollBar2->setEnabled(r.enabled);
    // The band's bounds first: a position outside the band moves into it
    // and stays there when the driver's Qts widens the range again.
    ScrollBar2->setMin(r.bandMinimum);
    // With a band ending at 110, a bar at 125 moves to 110 here and stays there, even if the
    // maximum then grows to 130.
    ScrollBar2->setMax(r.bandMaximum);
    ScrollBar2->setMin(r.minimum);
    ScrollBar2->setMax(r.maximum);
}

void Tbandkiste::UpdateDriverCount() {
    // One call sets both the count in Design and the caption, so the two cannot drift apart.
    Label21->setCaption(boxes::UpdateDriverCount(Design, ScrollBar5->position(), CheckBox1->checked(), isEnglish()));
}

void Tbandkiste::repaintWithChart(bool always) {
    // A change made by the paint itself (the loss factor) is drawn by the
    // paint that is running.
    Frame.repaintWithChart([this] { DrawBandpassResponse(); }, always);
}

// Built anew at each call, so the chart and the cursor see the latest design and driver without
// any copy to keep in step.
BandpassModel Tbandkiste::bandpassModel() const { return bandpassModelOf(Design, CurrentDriver); }

std::string Tbandkiste::baseCaption() const {
    // Push-pull is taken from the check box and not from Design, so the caption follows the
    // control itself.
    return bandpassBaseCaption(CurrentDriver, CheckBox1->checked(), isEnglish());
}
