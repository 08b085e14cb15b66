/*
 * Runs five calculators in one window: minimum port diameter, length under another end correction,
 * tube to tunnel conversion, length of a replacement port, and a Helmholtz absorber. A change in
 * an edit, bar or button leads to a method that reads the inputs, calls porttools and writes the
 * answers into labels or into the edits that are not inputs at that moment. Three calculators keep
 * their fields in Inputs; the conversion and the absorber read and colour their edits by hand. The
 * diameter verdict joins two of them, since it judges the replacement tool's given port by the
 * first tool's driver and tuning. CurrentDriver, the open cuboid, the volume correction window and
 * AppSettings.PortToolTarget are shared with other windows.
 */
#include "construction/port_tools_window.h"

#include <cmath>
#include <string>

#include "construction/cuboid_window.h"
#include "construction/volume_correction_window.h"
#include "construction/port_tools.h"
#include "construction/tool_pictures.h"
#include "frame/range_rules.h"
#include "frame/start_texts.h"
#include "frame/tool_window.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/shared_records.h"
#include "platform/services.h"

using namespace platform;
using frame::editValue;

TRDurch* RDurch = nullptr;

namespace {

// Amounts up to this count as nothing, so a rounding residue is not taken for a real size.
constexpr double kZero = 1e-11;
/// No driver or port is 100 m large: beyond that a number is a typing error (cm, mm).
constexpr double kLargest = 10000;
/// The field groups: the minimum diameter, the length transformation, the length recalculation.
constexpr std::size_t kMinimum = 0, kTransform = 1, kRecalc = 2;

/// An edit's or a label's number with the language's decimal mark; "?" beyond every range.
std::string shownNumber(double v, int decimals) {
    return std::isfinite(v) ? frame::localNumber(v, decimals) : "?";
}

/// Red wins over yellow; otherwise the window colour.
void paint(Edit& e, bool red, bool yellow) {
    // Sets a colour on every call, so a field that has become valid again loses its earlier red or
    // yellow.
    e.setColor(red ? colors::Red : yellow ? colors::Yellow : colors::Window);
}

/// A number of the minimum-diameter and tube/tunnel tools: a comma in German;
/// "?" for one beyond every range (a huge input).
std::string toolNumber(double v, int decimals) {
    if (!std::isfinite(v)) return "?";
    const std::string t = formatFixed(v, decimals);
    return isEnglish() ? t : PointToComma(t);
}

/// A number text as the driver file holds it, with the language's decimal mark.
std::string markedText(const std::string& t) { return isEnglish() ? CommaToPoint(t) : PointToComma(t); }

/// The K factors of the predefined list.
const char* const kFactors[9] = {"0", "0.455", "0.589", "0.614", "0.732", "0.850", "1.230", "1.728", "2.227"};

}  // namespace

// The order matters: captions and lists are written through the control pointers, so the controls
// are created first. connectHandlers comes last, so the handlers it assigns do not run while the
// window is still being filled.
TRDurch::TRDurch() : Form("RDurch"), Frame(*this, construction::kRDurchRow) {
    // A change of language: the captions, the driver's numbers the window wrote, the lists and the results.
    Frame.languageStep.set(frame::captionsStep(*this, [this] {
        const std::string dia = shownNumber(CurrentDriver.dia, 1);
        frame::localizeWrittenNumber(*Edit10, dia);
        Button4->setHint("d = " + dia + " cm");
        std::string xmax;
        if (driverXmax(xmax)) {
            // The same test as in FormShow: a driver without a usable Xmax never had its value put
            // into Edit1, so there is no written number to convert to the other decimal mark.
            if (ParseNumber(xmax) > kZero) frame::localizeWrittenNumber(*Edit1, xmax);
            Button5->setHint("Xmax = " + markedText(xmax) + " mm");
        }
        showLists();
        CalcMinPortDiameter();
        TransformPortLength();
        ConvertTubeTunnel();
        RecalcPortLength();
        SolveAbsorber();
    }));
    createControls();
    createAbsorber();
    setHelpContext(Frame.helpContext());
    SetCaptionsGerman();
    showLists();
    connectHandlers();
}

// ---- controls and geometry ----------------------------------------------------

void TRDurch::createControls() {
    // The group boxes sit at fixed places inside this size: the right column ends at 456 + 448 =
    // 904 and the lower row at 368 + 208 = 576, which leaves 8 px on both sides. A larger group
    // needs a larger window.
    setClientSize(912, 584);
    // Nothing in the tools grows with the window.
    setBorderStyle(platform::FormBorder::Single);
    Labelname = label(nullptr, "Labelname", 8, 16);
    Labelname->setFontStyle(true, false, false);
    LabelFit = label(nullptr, "LabelFit", 8, 28);
    LabelFit->setFontColor(colors::Red);
    // Escape presses the cancel button; it is not shown (a stray "-" otherwise).
    Button1 = frame::cancelButton(*this, "Button1", 778, 8);
    Button1->setVisible(false);
    Button1->setDefault(true);
    const ButtonPlace row[] = {
        {&SpeedButton1, "SpeedButton1", Glyph::Close},
        {&SpeedButton2, "SpeedButton2", Glyph::Print},
        {&SpeedButton3, "SpeedButton3", Glyph::Help},
    };
    buttonRow(row, 776, 6);

    // Builds a caption, a bar running from 1 to 8 and the label that echoes its position. The
    // echo's "1" matches the bar's start; nothing here links the two, so the later change handling
    // has to rewrite the echo.
    auto countRow = [this](Control* parent, const char* captionName, const char* barName, const char* echoName,
                           int left, int barLeft, int barWidth, int top, Label*& caption, ScrollBar*& bar,
                           Label*& echo) {
        caption = label(parent, captionName, left, top + 2);
        bar = scrollBar(parent, barName, barLeft, top, barWidth, 1, 1, 8);
        echo = label(parent, echoName, barLeft + barWidth + 6, top + 2, "1");
    };
    // The "<" buttons sit just right of an edit and fill it with a known value, either from the
    // driver or from the cross-section.
    auto smallButton = [this](Control* parent, const char* name, int left, int top) {
        Button* b = make<Button>(parent, name);
        b->setBounds(left, top, 22, 21);
        b->setCaption("<");
        b->setShowHint(true);
        return b;
    };

    // Tool 1.
    GroupBox1 = make<GroupBox>(nullptr, "GroupBox1");
    GroupBox1->setBounds(8, 44, 440, 318);
    Control* g = GroupBox1;
    // A field's change runs the handler of its name.
    const auto named = [this](void (TRDurch::*h)(Control&), Edit** e) {
        // Keeps the address of the member pointer and not the edit itself, because the edit does
        // not exist until Inputs.add has created it. The pointer is followed when a change
        // arrives.
        return std::function<void()>([this, h, e] { (this->*h)(**e); });
    };
    // The three Inputs.add calls must stay in the order of kMinimum, kTransform and kRecalc, since
    // the tools call recompute with these indexes. Swapping two groups would make a tool recompute
    // the wrong fields.
    Inputs.add({.fields = {
                    {.edit = &Edit10, .name = "Edit10", .left = 250, .top = 20, .width = 60, .label = &Label40,
                     .labelName = "Label40", .labelLeft = 12, .labelTop = 23,
                     .caption = {"LS-Durchmesser (cm) ", "speaker diameter (cm) "}, .unit = "cm",
                     .defaultText = "26,0", .valid = frame::aboveUpTo(0, kLargest), .usual = frame::between(4, 50),
                     .onChange = named(&TRDurch::Edit10Change, &Edit10)},
                    {.edit = &Edit1, .name = "Edit1", .left = 250, .top = 46, .width = 60, .label = &Label1,
                     .labelName = "Label1", .labelLeft = 12, .labelTop = 49,
                     .caption = {"max. lin. Membranauslenkung Xmax (mm) ±", "maximum lin. membrane lifting Xmax (mm) ±"},
                     .unit = "mm", .defaultText = "5", .valid = frame::aboveUpTo(0, kLargest), .usual = frame::between(1, 50),
                     .onChange = named(&TRDurch::Edit1Change, &Edit1)},
                    {.edit = &Edit2, .name = "Edit2", .left = 250, .top = 72, .width = 60, .label = &Label4,
                     .labelName = "Label4", .labelLeft = 12, .labelTop = 75,
                     .caption = {"Abstimm- Tuning-Frequenz fb (Hz)", "tuning (resonance) frequency fb (Hz) "},
                     .unit = "Hz", .defaultText = "30", .valid = frame::between(10, 400),
                     .usual = frame::between(30, 100), .onChange = named(&TRDurch::Edit2Change, &Edit2)},
                }},
               g);
    Label40->setShowHint(true);
    Label1->setShowHint(true);
    Button4 = smallButton(g, "Button4", 314, 20);
    Button5 = smallButton(g, "Button5", 314, 46);
    countRow(g, "Label21", "ScrollBar1", "Label26", 12, 250, 120, 100, Label21, ScrollBar1, Label26);
    countRow(g, "Label38", "ScrollBar9", "Label39", 12, 250, 120, 124, Label38, ScrollBar9, Label39);
    // Six result lines, 17 px apart, run from 154 to 239 in the order of the list and leave y at
    // 256. The estimates below start at y + 6 = 262, so another line here moves them down too.
    int y = 154;
    for (auto [field, name] : {std::pair{&Label2, "Label2"}, {&Label3, "Label3"}, {&Label5, "Label5"},
                               {&Label37, "Label37"}, {&Label41, "Label41"}, {&Label34, "Label34"}}) {
        *field = label(g, name, 12, y);
        y += 17;
    }
    Label2->setFontStyle(true, false, false);
    Label3->setFontStyle(true, false, false);
    // Right of the two diameters it is judged against.
    LabelVerdict = label(g, "LabelVerdict", 250, 162);
    LabelVerdict->setFontStyle(true, false, false);
    LabelVerdict->setShowHint(true);
    Label6 = label(g, "Label6", 12, y + 6);
    Label7 = label(g, "Label7", 12, y + 23);
    Label8 = label(g, "Label8", 12, y + 40);

    // Tool 2.
    GroupBox2 = make<GroupBox>(nullptr, "GroupBox2");
    GroupBox2->setBounds(456, 44, 448, 158);
    g = GroupBox2;
    // A length the ports cannot be had for shows "?"; a text that is no number reads as -1.
    // K starts at the standard tube's 0.732 (one end free), which keeps the
    // nominal length: the theoretical 0 would start as a doubtful value.
    Inputs.add({.fields = {{.edit = &Edit3, .name = "Edit3", .left = 250, .top = 20, .width = 60, .label = &Label9,
                            .labelName = "Label9", .labelLeft = 12, .labelTop = 23,
                            .caption = {"nominale Länge (cm)", "nominal calc. length (cm)"},
                            .hint = {"gelb auch bis zum halben und ab dem fünffachen Durchmesser",
                                     "yellow also up to half and from five times the diameter"},
                            .unit = "cm",
                            .defaultText = "20", .substitute = -1, .valid = frame::between(2, kLargest),
                            .usual = frame::Range{5, 50, true, false}, .onChange = named(&TRDurch::Edit3Change, &Edit3)},
                           {.edit = &Edit4, .name = "Edit4", .left = 250, .top = 46, .width = 60, .label = &Label10,
                            .labelName = "Label10", .labelLeft = 12, .labelTop = 49,
                            .caption = {"Innendurchmesser (cm)", "inner diameter (cm)"}, .unit = "cm",
                            .defaultText = "8", .substitute = -1, .valid = frame::between(2, kLargest),
                            .usual = frame::between(3, 11), .onChange = named(&TRDurch::Edit4Change, &Edit4)},
                           {.edit = &Edit12, .name = "Edit12", .left = 250, .top = 72, .width = 60, .label = &Label11,
                            .labelName = "Label11", .labelLeft = 12, .labelTop = 75,
                            .caption = {"K-Faktor (abh. vom Rohr)", "K-factor (dep. on tube)"}, .defaultText = "0,732",
                            .substitute = -1, .valid = frame::between(0, 10), .usual = frame::between(0.4, 3),
                            .onChange = [this] { Edit12Change(*Edit12); }}},
                .results = {{.label = &Label42, .name = "Label42", .left = 250, .top = 127}},
                .compute = [](const frame::Values& v) -> frame::Outcome {
                    // A port of no length is none.
                    const auto L = porttools::TransformPortLength(v[0], v[1], v[2]);
                    // The values arrive in the order of the fields: length, diameter, K. A short
                    // port with a high K goes below zero: 5 + 0.732 · 8 - 1.728 · 8 = -2.97, which
                    // is returned as none and shown as "?".
                    return {L && *L > 0 ? L : std::nullopt};
                }},
               g);
    Label9->setShowHint(true);
    // Starts empty; showLists fills it in the current language. The position of an entry picks its
    // factor, so the list must keep the order of kFactors.
    ComboBoxKWert = comboBox(g, "ComboBoxKWert", 12, 98, 300, {}, -1, ComboStyle::DropDown);
    Label12 = label(g, "Label12", 12, 127);
    // Label42 is created as the result of the Inputs group above, so it can be styled only after
    // that call.
    Label42->setFontStyle(true, false, false);
    Label42->setCursor(Cursor::Hand);
    SpeedButton4 = make<SpeedButton>(g, "SpeedButton4");
    SpeedButton4->setBounds(320, 118, 30, 30);
    SpeedButton4->setGlyph(Glyph::Left);
    SpeedButton4->setShowHint(true);

    // Tool 3.
    GroupBox4 = make<GroupBox>(nullptr, "GroupBox4");
    GroupBox4->setBounds(456, 208, 448, 154);
    g = GroupBox4;
    // Both diameters of this tool share one description, and its valid range of 2 to 100 cm
    // repeats the limits that porttools::RecalcPortLength tests. The lambda may capture by
    // reference because it is used up within this method, while the change functions it builds
    // hold copies.
    const auto diameter = [&](Edit** e, const char* name, int left, Label** l, const char* labelName, int labelLeft,
                              frame::Text caption, const char* text, void (TRDurch::*change)(Control&)) {
        return frame::Field{.edit = e, .name = name, .left = left, .top = 20, .width = 44, .label = l,
                            .labelName = labelName, .labelLeft = labelLeft, .labelTop = 23, .caption = caption,
                            .unit = "cm", .defaultText = text, .valid = frame::between(2, 100),
                            .usual = frame::between(3, 11), .onChange = named(change, e)};
    };
    // The given length is valid from 2 up to but not including 500 cm, the same limits as in
    // porttools::RecalcPortLength. A field that is not red therefore does not fail there because
    // of its range.
    Inputs.add({.fields = {diameter(&VorgabeD, "VorgabeD", 178, &Label18, "Label18", 12,
                                    {"vorgegebener Durchmesser (cm)", "given diameter (cm)"}, "8,0", &TRDurch::VorgabeDChange),
                           {.edit = &VorgabeL, .name = "VorgabeL", .left = 178, .top = 46, .width = 44,
                            .label = &Label17, .labelName = "Label17", .labelLeft = 12, .labelTop = 49,
                            .caption = {"vorgegebene Länge (cm) ", "given length (cm) "},
                            .hint = {"gelb auch bis zum halben und ab dem fünffachen Durchmesser",
                                     "yellow also up to half and from five times the diameter"},
                            .unit = "cm",
                            .defaultText = "14,5", .valid = frame::Range{2, 500, true, false},
                            .usual = frame::Range{5, 50, true, false}, .onChange = named(&TRDurch::VorgabeLChange, &VorgabeL)},
                           diameter(&Edit8, "Edit8", 398, &Label19, "Label19", 240,
                                    {"gewünschter Durchmesser (cm) ", "desired diameter (cm)"}, "7,5", &TRDurch::Edit8Change)}},
               g);
    Pfeil = label(g, "Pfeil", 226, 49, ">");
    Pfeil->setFontColor(colors::Red);
    Pfeil->setFontStyle(true, false, false);
    Pfeil->setCursor(Cursor::Hand);
    countRow(g, "Label23", "ScrollBar2", "Label24", 12, 110, 86, 72, Label23, ScrollBar2, Label24);
    Label20 = label(g, "Label20", 240, 49);
    Label16 = label(g, "Label16", 240, 75);
    Label16->setVisible(false);
    // Holds a result, hence read-only. Its text is also what ComboBox1Change sends as the length
    // of the new combination.
    Edit11 = edit(g, "Edit11", 398, 46, 44, "?");
    Edit11->setReadOnly(true);
    countRow(g, "Label30", "ScrollBar3", "Label25", 240, 340, 80, 72, Label30, ScrollBar3, Label25);
    // Ticked at the start, so the start values give 12.4 cm; without the air-column correction
    // they would give 12.7 cm.
    CheckBox1 = checkBox(g, "CheckBox1", 12, 98, 260, "", true);
    ComboBox1 = comboBox(g, "ComboBox1", 12, 120, 330, {}, -1, ComboStyle::DropDown);

    // Tool 4.
    GroupBox3 = make<GroupBox>(nullptr, "GroupBox3");
    GroupBox3->setBounds(8, 368, 440, 208);
    g = GroupBox3;
    RadioButton1 = make<RadioButton>(g, "RadioButton1");
    RadioButton1->setBounds(12, 18, 128, 17);
    // The start state is set by hand and has to agree with RadioButton1Click: the tube diameter is
    // the input, while Edit7 and Edit9 are disabled as results.
    RadioButton1->setChecked(true);
    RadioButton2 = make<RadioButton>(g, "RadioButton2");
    RadioButton2->setBounds(142, 18, 138, 17);
    RadioButton3 = make<RadioButton>(g, "RadioButton3");
    RadioButton3->setBounds(282, 18, 156, 17);
    Label13 = label(g, "Label13", 12, 47);
    Edit5 = edit(g, "Edit5", 170, 44, 56, "8");
    // Matches the 8 cm beside it: 8² · π / 4 = 50.27 cm².
    Edit9 = edit(g, "Edit9", 288, 44, 56, "50,3");
    Edit9->setEnabled(false);
    countRow(g, "Label22", "ScrollBar5", "Label29", 12, 170, 90, 72, Label22, ScrollBar5, Label29);
    countRow(g, "Label27", "ScrollBar4", "Label28", 12, 170, 90, 96, Label27, ScrollBar4, Label28);
    Labelwarn = label(g, "Labelwarn", 284, 98, "!!!");
    Labelwarn->setFontColor(colors::Red);
    Labelwarn->setFontStyle(true, false, false);
    Labelwarn->setShowHint(true);
    Labelwarn->setVisible(false);   // shown once the tunnel count was changed
    LabelType = label(g, "LabelType", 12, 124);
    // Starts at shape 3, so the rectangle's picture is the one left visible by the loop below.
    // Changing the start value means changing that comparison as well.
    ScrollBar6 = scrollBar(g, "ScrollBar6", 170, 122, 90, 3, 1, 3);
    ScrollBar6->setShowHint(true);
    Label14 = label(g, "Label14", 12, 151);
    Edit6 = edit(g, "Edit6", 170, 148, 56, "10");
    Button6 = smallButton(g, "Button6", 230, 148);
    Label15 = label(g, "Label15", 12, 177);
    Edit7 = edit(g, "Edit7", 170, 174, 56, "10");
    Edit7->setEnabled(false);
    // The three pictures lie on the same spot, and ScrollBar6Change shows the one that belongs to
    // the chosen shape. Each drawing function keeps its own copy of the type, so it does not
    // depend on the loop variable.
    Image** pictures[3] = {&Image1, &Image2, &Image3};
    for (int type = 1; type <= 3; ++type) {
        *pictures[type - 1] = construction::pictureImage(*this, g, "Image" + std::to_string(type), 320, 116, 100, 80,
                                                         [type](Picture& p) { construction::drawTunnelType(p, type); });
        (*pictures[type - 1])->setVisible(type == 3);
    }
}

void TRDurch::createAbsorber() {
    GroupBox5 = make<GroupBox>(nullptr, "GroupBox5");
    GroupBox5->setBounds(456, 368, 448, 208);
    Control* g = GroupBox5;
    CheckBoxIHA1 = checkBox(g, "CheckBoxIHA1", 12, 22, 150, "", true);
    CheckBoxIHA1->setShowHint(true);
    EditIHAL1 = edit(g, "EditIHAL1", 178, 20, 56, "1000");
    struct Row {
        RadioButton** radio;
        const char* radioName;
        Edit** edit;
        const char* editName;
        const char* text;
    };
    // The start texts belong together: 1000 mm gives 171.7 Hz, shown rounded as 172. "Dr" is a
    // mere placeholder that the first solve in FormShow replaces; with 10 l and 19 mm it becomes
    // 121 mm.
    const Row rows[] = {
        {&RadioButtonIHAF, "RadioButtonIHAF", &EditIHAF, "EditIHAF", "172"},
        {&RadioButtonIHAV1, "RadioButtonIHAV1", &EditIHAV1, "EditIHAV1", "10"},
        {&RadioButtonIAHLr, "RadioButtonIAHLr", &EditIHALr, "EditIHALr", "19"},
        {&RadioButtonIHAdr, "RadioButtonIHAdr", &EditIHADR, "EditIHADR", "Dr"},
    };
    int y = 48;
    for (const Row& r : rows) {
        *r.radio = make<RadioButton>(g, r.radioName);
        (*r.radio)->setBounds(12, y + 2, 164, 17);
        *r.edit = edit(g, r.editName, 178, y, 56, r.text);
        y += 26;
    }
    RadioButtonIHAdr->setChecked(true);
    // Has to agree with what UpdateAbsorberInputs would set for this start: f follows from L1 and
    // the diameter is solved for, so neither is open for typing.
    EditIHAF->setEnabled(false);
    EditIHADR->setEnabled(false);
    Label35 = label(g, "Label35", 12, 160, "Ar=");
    Label35->setShowHint(true);
    Label36 = label(g, "Label36", 12, 180, "VR=");
    Label36->setShowHint(true);
    Label36->setCursor(Cursor::Hand);
    Image4 = construction::pictureImage(*this, g, "Image4", 242, 22, 200, 110,
                                        [](Picture& p) { construction::drawAbsorber(p); });
    // Under the picture, whose L1 it fills.
    ButtonIHAL1 = frame::placed<Button>(*this, g, "ButtonIHAL1", 242, 138, 200, 22, "");
    ButtonIHAL1->setShowHint(true);
}

// ---- captions -------------------------------------------------------------------

std::vector<frame::WindowText> TRDurch::captionTable() {
    // The columns are control, German and English caption, German and English hint, with null
    // where a row brings no such text. CheckBoxIHA1 has one row for its caption and another for
    // its hint, so a null has to leave the existing text alone. Captions that carry numbers or
    // depend on the tunnel shape are not listed; the tools build them themselves.
    return {
        {this, "erweiterte Rohrberechnungen", "advanced tube calculation", nullptr, nullptr},
        {GroupBox1, "minimaler Rohrdurchmesser", "minimum tube diameter", nullptr, nullptr},
        {GroupBox2, "Rohrlängentransformation", "tube length transformation", nullptr, nullptr},
        {GroupBox3, "Rohr-Tunnel-Umrechnung", "tube / tunnel transformation", nullptr, nullptr},
        {SpeedButton1, nullptr, nullptr, "Fenster schließen", "close window"},
        {SpeedButton2, nullptr, nullptr, "Fenster drucken", "print window"},
        {SpeedButton3, nullptr, nullptr, "Hilfe", "help"},
        {Label1, nullptr, nullptr, "z.B. Hub= 10mm, dann Xmax= +-5mm, Eintragen: 5mm, Für Datenblattwert auf Text klicken",
         "e.g. lifting = 10mm then Xmax = +- 5mm, input 5mm, click for value from TSP data set"},
        {Label6, "wenn Auslenkung unbekannt, gilt annähernd:", "if Xmax unknown, use following estimation:", nullptr,
         nullptr},
        {Label9, nullptr, nullptr, "frei ins Gehäuse ragend, außen bündig",
         "one side free-standing, one side flush-mounted"},
        {Label12, "neue Rohrlänge (cm)", "new tube length (cm)", nullptr, nullptr},
        {Label13, "Rohrdurchmesser (cm)", "diameter of tube (cm)", nullptr, nullptr},
        {Label21, "Anzahl Reflexrohre", "tube number", nullptr, nullptr},
        {Label22, "Anzahl Reflexrohre", "tube number", nullptr, nullptr},
        {Label23, "Anzahl Reflexrohre", "tube number", nullptr, nullptr},
        {Label30, "Anzahl Reflexrohre", "tube number", nullptr, nullptr},
        {Label38, "Anzahl Chassis", "driver number", nullptr, nullptr},
        {Label27, "Anzahl Tunnel", "tunnel number", nullptr, nullptr},
        {CheckBox1, "mit Luftsäulen-Korrektur", "with air-column correction", nullptr, nullptr},
        {RadioButton1, "vorgegebenes Rohr", "given tube", nullptr, nullptr},
        {RadioButton2, "vorgegebener Tunnel", "given tunnel", nullptr, nullptr},
        {RadioButton3, "vorgegebener Querschnitt", "given cross-section", nullptr, nullptr},
        {GroupBox5, "Integrierter Helmholtz-Absorber (IHA)", "Integrated Helmholtz Absorber (IHA)", nullptr, nullptr},
        {CheckBoxIHA1, "Länge L1 (mm)", "Length L1 (mm)", nullptr, nullptr},
        {ButtonIHAL1, "L1 aus dem Quader übernehmen", "take L1 from the cuboid",
         "die längste Innenseite des geöffneten Quaders (Achse der ersten stehenden Welle)",
         "the longest inside of the open cuboid (the axis of the first standing wave)"},
        {RadioButtonIHAF, "Frequenz f (Hz)", "Frequency f (Hz)", nullptr, nullptr},
        {RadioButtonIHAV1, "Volumen V1 (L)", "Capacity V1 (L)", nullptr, nullptr},
        {RadioButtonIAHLr, "Rohrlänge Lr (mm)", "Tube length Lr (mm)", nullptr, nullptr},
        {RadioButtonIHAdr, "Rohrdurchmesser Dr (mm)", "Tube diameter Dr (mm)", nullptr, nullptr},
        {Label35, nullptr, nullptr, "Querschnittsfläche und Größe des quadratischen Ausschnitts",
         "Cross-section and size of a square cut-out"},
        {Label36, nullptr, nullptr, "Volumengewinn des ausgeschnittenen Bereiches", "Capacity gain of cut area"},
        {SpeedButton4, nullptr, nullptr, "neue Länge an Volumenkorrektur", "new length to the volume correction"},
        {LabelType, "Tunnelform", "tunnel shape", nullptr, nullptr},
        {LabelVerdict, nullptr, nullptr,
         "der vorgegebene Durchmesser der Rohrlängen-Umrechnung (mit seiner Rohranzahl) gegen den minimalen und den "
         "empfohlenen Durchmesser",
         "the given diameter of the length re-calculation (with its tube number) against the minimum and the "
         "recommended diameter"},
        {ScrollBar6, nullptr, nullptr, "Tunnelform: 1 rund, 2 dreieckig in der Ecke, 3 rechteckig",
         "tunnel shape: 1 round, 2 triangle in a corner, 3 rectangle"},
        {CheckBoxIHA1, nullptr, nullptr,
         "angekreuzt: f aus der Länge L1 (erste stehende Welle); sonst L1 aus f",
         "ticked: f from the length L1 (first standing wave); else L1 from f"},
    };
}

void TRDurch::SetCaptionsGerman() { applyCaptions(false); }
void TRDurch::SetCaptionsEnglish() { applyCaptions(true); }

namespace {
// The ranges the edits coloured by hand are painted by: red outside the first, yellow outside the second.
const frame::RangeRule kTunnelWidthRule{frame::above(0), frame::between(2, 11), "cm"};
const frame::RangeRule kTubeDiameterRule{frame::above(0), frame::between(3, 11), "cm"};
// The upper end mirrors the lower end of the frequency range below: 1720 mm is half a wavelength
// at 343400 / 3440 = 99.8 Hz, just under 100 Hz.
const frame::RangeRule kAbsorberLengthRule{frame::from(10), frame::Range{100, 1720, false, false}, "mm"};
const frame::RangeRule kAbsorberFrequencyRule{frame::from(10), frame::Range{100, 1000, true, false}, "Hz"};
const frame::RangeRule kAbsorberVolumeRule{frame::above(0), frame::between(1, 100), "l"};
// A length must exceed 1 mm because the absorber formulas in porttools refuse anything up to that;
// the diameter below follows the same limit.
const frame::RangeRule kAbsorberTubeLengthRule{frame::above(1), frame::between(10, 100), "mm"};
const frame::RangeRule kAbsorberTubeDiameterRule{frame::above(1), frame::between(10, 500), "mm"};
}  // namespace

void TRDurch::applyCaptions(bool english) {
    frame::applyHelpFileName(english);
    frame::applyWindowTexts(captionTable(), english);
    Inputs.applyTexts(english);
    // The rules serve the hint texts. The colours of these edits come from limits written out in
    // ConvertTubeTunnel, absorberPairFrequency and the read functions, so a changed limit has to
    // be changed in both places or the hint will contradict the colour.
    const frame::RangeHint hints[] = {
        {Edit6, &kTunnelWidthRule},           {Edit5, &kTubeDiameterRule},
        {EditIHAL1, &kAbsorberLengthRule},    {EditIHAF, &kAbsorberFrequencyRule},
        {EditIHAV1, &kAbsorberVolumeRule},    {EditIHALr, &kAbsorberTubeLengthRule},
        {EditIHADR, &kAbsorberTubeDiameterRule}};
    frame::applyRangeHints(hints, english);
    for (const frame::RangeHint& h : hints) h.control->setShowHint(true);
    // Follows the field texts so that the yellow for an odd length to diameter ratio is put on
    // last.
    colourLengthRatios();
}

void TRDurch::showLists() {
    const bool english = isEnglish();
    static const char* const germanK[9] = {
        "k=0: ohne Korrekturwert (Theorie)",        "K=0,455: Einseitig freie Doppeltrompete",
        "K=0,589: Einseitig freie Einfachtrompete", "K=0,614: Beidseitig freies Rohr",
        "k=0,732: Einseitig freies Rohr (Standard)", "k=0,850: Beidseitig bündiges Rohr",
        "k=1,230: An einer Gehäusewand anliegend",  "k=1,728: An zwei Gehäusewände anliegend",
        "k=2,227: An drei Gehäusewänden anliegend"};
    static const char* const englishK[9] = {
        "k=0: without correction (theory)",    "K=0.455: single side double trumpet",
        "K=0.589: single side single trumpet", "K=0.614: both sides stand out tube",
        "k=0.732: single side stand out tube (standard)", "k=0.850: tube concise on both ends",
        "k=1.230: on one side of housing",     "k=1.728: on two sides of housing",
        "k=2.227: on three sides of housing"};
    // Both tables hold nine texts in the order of kFactors. ComboBoxKWertChange looks up the
    // factor by position alone, so the numbers inside these texts have no effect on the
    // calculation.
    std::vector<std::string> items(english ? englishK : germanK, (english ? englishK : germanK) + 9);
    ComboBoxKWert->setItems(items);
    // Set after the items, so the box shows its prompt and not an entry. Every call of showLists
    // brings the prompt back, also after a choice.
    ComboBoxKWert->setText(english ? "pre-defined k-factor for correction" : "vordefinierter K-Faktor für Korrektur");
    // ComboBox1Change decodes these entries by position: 0 and 1 send the left port, 2 and 3 the
    // new one, and 4 just opens the window. Both languages must keep that order.
    if (english)
        ComboBox1->setItems({"send left combination to 1st reflex hole", "send left combination to 2nd reflex hole",
                             "send new combination to 1st reflex hole", "send new combination to 2nd reflex hole",
                             "open volume correction window"});
    else
        ComboBox1->setItems({"sende linke Kombination an 1. Reflexöffnung",
                             "sende linke Kombination an 2. Reflexöffnung",
                             "sende neue Kombination an 1. Reflexöffnung", "sende neue Kombination an 2. Reflexöffnung",
                             "öffne Volumenberechnung"});
    ComboBox1->setText(english ? "send values to volume correction" : "sende Werte an Volumenkorrektur");
}

// ---- handlers -------------------------------------------------------------------

void TRDurch::connectHandlers() {
    // The edits held by Inputs are missing here because they received their change functions when
    // they were added. Adding them again would replace those functions.
    OnShow = handler(this, &TRDurch::FormShow);
    OnPaint = handler(this, &TRDurch::FormPaint);
    ScrollBar1->OnChange = handler(this, &TRDurch::ScrollBar1Change);
    ScrollBar9->OnChange = handler(this, &TRDurch::ScrollBar9Change);
    ComboBoxKWert->OnChange = handler(this, &TRDurch::ComboBoxKWertChange);
    CheckBox1->OnClick = handler(this, &TRDurch::CheckBox1Click);
    ScrollBar2->OnChange = handler(this, &TRDurch::ScrollBar2Change);
    ScrollBar3->OnChange = handler(this, &TRDurch::ScrollBar3Change);
    Edit5->OnChange = handler(this, &TRDurch::Edit5Change);
    Edit6->OnChange = handler(this, &TRDurch::Edit6Change);
    Edit7->OnChange = handler(this, &TRDurch::Edit7Change);
    Edit9->OnChange = handler(this, &TRDurch::Edit9Change);
    // A changed tunnel count changes the tuning too: the warning from then on.
    ScrollBar4->OnChange = [this](Control& sender) {
        Labelwarn->setVisible(true);
        ScrollBar4Change(sender);
    };
    ScrollBar5->OnChange = handler(this, &TRDurch::ScrollBar5Change);
    ScrollBar6->OnChange = handler(this, &TRDurch::ScrollBar6Change);
    RadioButton1->OnClick = handler(this, &TRDurch::RadioButton1Click);
    RadioButton2->OnClick = handler(this, &TRDurch::RadioButton2Click);
    RadioButton3->OnClick = handler(this, &TRDurch::RadioButton3Click);
    Button4->OnClick = handler(this, &TRDurch::Button4Click);
    Button5->OnClick = handler(this, &TRDurch::Button5Click);
    Button6->OnClick = handler(this, &TRDurch::Button6Click);
    Pfeil->OnClick = handler(this, &TRDurch::PfeilClick);
    EditIHAL1->OnChange = handler(this, &TRDurch::EditIHAL1Change);
    EditIHAF->OnChange = handler(this, &TRDurch::EditIHAFChange);
    EditIHAV1->OnChange = handler(this, &TRDurch::EditIHAV1Change);
    EditIHALr->OnChange = handler(this, &TRDurch::EditIHALrChange);
    EditIHADR->OnChange = handler(this, &TRDurch::EditIHADRChange);
    CheckBoxIHA1->OnClick = handler(this, &TRDurch::CheckBoxIHA1Click);
    RadioButtonIHAF->OnClick = handler(this, &TRDurch::RadioButtonIHAFClick);
    RadioButtonIHAV1->OnClick = handler(this, &TRDurch::RadioButtonIHAV1Click);
    RadioButtonIAHLr->OnClick = handler(this, &TRDurch::RadioButtonIAHLrClick);
    RadioButtonIHAdr->OnClick = handler(this, &TRDurch::RadioButtonIHAdrClick);
    Label36->OnDblClick = handler(this, &TRDurch::Label36DblClick);
    Label42->OnClick = handler(this, &TRDurch::Label42Click);
    ButtonIHAL1->OnClick = handler(this, &TRDurch::ButtonIHAL1Click);
    ComboBox1->OnChange = handler(this, &TRDurch::ComboBox1Change);
    SpeedButton4->OnClick = handler(this, &TRDurch::SpeedButton4Click);
    Frame.wireStandardButtons({SpeedButton1, nullptr, SpeedButton2, SpeedButton3, nullptr, nullptr}, Button1, {});
}

// Finds the excursion in the driver's free extra parameter. It counts only if the parameter is in
// use, its name contains both "Xmax" and "mm", and its value reads as a number: "Xmax (mm)" with
// "5.5" passes, "Xmax" alone does not. On false, value is left as it was.
bool TRDurch::driverXmax(std::string& value) const {
    const std::string& name = CurrentDriver.Xparameter;
    if (!CurrentDriver.useXparameter || name.find("Xmax") == std::string::npos ||
        name.find("mm") == std::string::npos || !IsNumberText(CurrentDriver.Xvalue))
        return false;
    value = CurrentDriver.Xvalue;
    return true;
}

void TRDurch::FormShow(Control&) {
    // Ampersands are doubled because a caption would otherwise take a single one as the mark of an
    // access key.
    std::string name = DoubleAmpersands(CurrentDriver.manufactor) + " " + DoubleAmpersands(CurrentDriver.name);
    if (!CurrentDriver.comment.empty()) name += " (" + DoubleAmpersands(CurrentDriver.comment) + ")";
    Labelname->setCaption(name);
    const std::string dia = shownNumber(CurrentDriver.dia, 1);
    // Each showing starts from the current driver, so a diameter typed earlier is replaced.
    Edit10->setText(dia);
    Button4->setHint("d = " + dia + " cm");
    std::string xmax;
    if (driverXmax(xmax)) {
        // An Xmax of zero is no use for the calculation, so the edit then keeps the number it had.
        if (ParseNumber(xmax) > kZero) Edit1->setText(markedText(xmax));
        Button5->setEnabled(true);
        Button5->setHint("Xmax = " + markedText(xmax) + " mm");
    } else {
        Button5->setEnabled(false);
    }
    showLists();
    CalcMinPortDiameter();
    // The absorber does not depend on the driver and is not part of FormPaint; this call gives it
    // its first results.
    SolveAbsorber();
}

void TRDurch::FormPaint(Control&) {
    // Runs first so that the tools below work with freshly read shared settings. They are
    // recomputed on every paint, which also lets the fit line follow a cuboid changed in its own
    // window.
    Frame.reReadOnPaint();
    Frame.applyWindowColor();
    CalcMinPortDiameter();
    TransformPortLength();
    ConvertTubeTunnel();
    RecalcPortLength();
}

void TRDurch::ScrollBar1Change(Control&) {
    Label26->setCaption(std::to_string(ScrollBar1->position()));
    CalcMinPortDiameter();
}

void TRDurch::ScrollBar9Change(Control&) {
    Label39->setCaption(std::to_string(ScrollBar9->position()));
    CalcMinPortDiameter();
}

// With the target at 0, SpeedButton4Click still opens the volume correction but writes no length
// into it.
void TRDurch::Edit12Change(Control&) {
    // A K value of the user's own: a length sent back no longer belongs to the sent vent.
    AppSettings.PortToolTarget = 0;
    TransformPortLength();
}

void TRDurch::ComboBoxKWertChange(Control&) {
    // The factor goes into Edit12, where TransformPortLength reads it: entry 5 writes 0.850 with
    // the language's decimal mark. Text typed into the box has no index and writes "0", the
    // theoretical case without correction.
    const int i = ComboBoxKWert->itemIndex();
    Edit12->setText(i >= 0 && i < 9 ? LocalizeDecimalMark(kFactors[i], 0) : "0");
}

// This count acts twice: RecalcPortLength uses it for the new length and also refreshes the
// verdict, which judges that many given tubes.
void TRDurch::ScrollBar2Change(Control&) {
    Label24->setCaption(std::to_string(ScrollBar2->position()));
    RecalcPortLength();
}

void TRDurch::ScrollBar3Change(Control&) {
    Label25->setCaption(std::to_string(ScrollBar3->position()));
    RecalcPortLength();
}

void TRDurch::ScrollBar6Change(Control&) {
    const int type = ScrollBar6->position();
    Image1->setVisible(type == 1);
    Image2->setVisible(type == 2);
    Image3->setVisible(type == 3);
    // A width can be derived from an area for the triangle and the rectangle, not for the round
    // shape. With a given tunnel the width is itself an input, so the button is left as
    // RadioButton2Click set it.
    if (!RadioButton2->checked()) Button6->setEnabled(type >= 2);
    ConvertTubeTunnel();
}

// In the conversion tool the enabled edit is the given quantity and the disabled ones are results.
// The enabling must follow the radio button, because ConvertTubeTunnel overwrites the texts of the
// other edits.
void TRDurch::RadioButton1Click(Control&) {
    Edit5->setEnabled(true);
    Button6->setEnabled(true);
    Edit7->setEnabled(false);
    Edit9->setEnabled(false);
    ConvertTubeTunnel();
}

void TRDurch::RadioButton2Click(Control&) {
    Edit5->setEnabled(false);
    Edit7->setEnabled(true);
    Edit9->setEnabled(false);
    // The area follows from the width here, so a width taken from that area would go round in a
    // circle.
    Button6->setEnabled(false);
    ConvertTubeTunnel();
}

void TRDurch::RadioButton3Click(Control&) {
    Edit5->setEnabled(false);
    Edit7->setEnabled(false);
    Edit9->setEnabled(true);
    Button6->setEnabled(false);
    ConvertTubeTunnel();
}

void TRDurch::Button4Click(Control&) { Edit10->setText(shownNumber(CurrentDriver.dia, 1)); }

void TRDurch::Button5Click(Control&) {
    // Asks for the value again and does not rely on what FormShow found, since CurrentDriver may
    // hold another driver by now.
    std::string xmax;
    if (driverXmax(xmax) && ParseNumber(xmax) > kZero) Edit1->setText(markedText(xmax));
}

void TRDurch::Button6Click(Control&) {
    // Edit9 holds the total area whether it was typed or computed. With 50.3 cm² and a rectangle,
    // one tunnel gets a width of 7.1 cm and two get 5.0 cm each; with the round shape there is no
    // width and Edit6 keeps its text.
    const double A = editValue(*Edit9, 0);
    if (const auto a = porttools::tunnelWidthFromArea(ScrollBar6->position(), A, ScrollBar4->position()))
        Edit6->setText(toolNumber(*a, 1));
}

void TRDurch::PfeilClick(Control&) {
    frame::tell("nominal length (one side flat with box)", "nominale Länge (Einbaulage einseitig eben)");
}

void TRDurch::Label42Click(Control&) {
    // Taken from the label, so the clipboard gets the rounded number with the decimal mark on
    // display and not the exact result.
    const std::string value = Label42->caption();
    services().setClipboardText(value);
    frame::tell("copied value " + value + " into clipboard", "Wert " + value + " in Zwischenablage kopiert");
}

void TRDurch::Label36DblClick(Control&) {
    // showAbsorberHole sets the volume to -1 when there is none, so nothing is copied then. The
    // separate text holds the bare number, without the "Vr=" and the unit of the label.
    if (AbsorberVr <= kZero) return;
    services().setClipboardText(AbsorberVrText);
    frame::tell("copied capacity Vr Vr (" + AbsorberVrText + " l) into clipboard",
                "Volumen Vr (" + AbsorberVrText + " l) in Zwischenablage kopiert");
}

void TRDurch::ButtonIHAL1Click(Control&) {
    // The box is read only when the cuboid window exists, is on screen and has a computed result.
    // Zero stands for no usable cuboid and leads to the message below.
    const double L1 = quader && quader->visible() && quader->Computed
                          ? cuboid::longestInside(quader->Box, quader->D, quader->alpha)
                          : 0;
    if (L1 > 0)
        EditIHAL1->setText(shownNumber(L1, 0));
    else
        frame::tell("no computed cuboid open: open the cuboid window with a valid box first",
                    "Kein berechneter Quader geöffnet: zuerst das Quader-Fenster mit gültigen Werten öffnen");
}

void TRDurch::ComboBox1Change(Control&) {
    // The volume window is the target of every entry, so without it the choice has no effect.
    if (!Bruttovolumen) return;
    TBruttovolumen& v = *Bruttovolumen;
    const int i = ComboBox1->itemIndex();
    if (i < 0) return;
    if (i <= 3) {
        // Two questions are answered from one index: which opening, and which of the two ports.
        // Entry 3 is the new port for the second opening, so Edit11, ScrollBar3 and Edit8 go to
        // Editlaenge2, ScrollBar7 and EditMass2a.
        const bool second = i == 1 || i == 3;
        const bool given = i <= 1;
        (second ? v.Editlaenge2 : v.Editlaenge1)->setText((given ? VorgabeL : Edit11)->text());
        (second ? v.ScrollBar7 : v.ScrollBar6)->setPosition((given ? ScrollBar2 : ScrollBar3)->position());
        (second ? v.ScrollBar2 : v.ScrollBar1)->setPosition(1);
        const double d = editValue(given ? *VorgabeD : *Edit8, 0) * 10;   // cm to mm
        // The diameter is sent in millimetres, 7.5 cm as 75. An unreadable or zero diameter leaves
        // the target's own value standing.
        if (d > kZero) (second ? v.EditMass2a : v.Editmass1a)->setText(shownNumber(d, 1));
        (second ? v.CheckBoxRohr2 : v.CheckBoxRohr1)->setChecked(true);
    }
    v.show();
}

void TRDurch::SpeedButton4Click(Control&) {
    if (!Bruttovolumen) return;
    Bruttovolumen->show();
    // The target tells which of the two length edits the port came from; with another value the
    // window is just shown. TransformPortLength disables the button while there is no length, so
    // "?" is not sent from here.
    if (AppSettings.PortToolTarget == 1)
        Bruttovolumen->Editlaenge1->setText(Label42->caption());
    else if (AppSettings.PortToolTarget == 2)
        Bruttovolumen->Editlaenge2->setText(Label42->caption());
}


// ---- the tools ----------------------------------------------------------------------

void TRDurch::CalcMinPortDiameter() {
    const bool english = isEnglish();
    // Comes before the values are read and their validity is asked, so both belong to the texts
    // now in the fields.
    Inputs.recompute(kMinimum);
    const double d = Inputs.value(*Edit10), Xmax = Inputs.value(*Edit1), fb = Inputs.value(*Edit2);
    const int nT = ScrollBar1->position(), nD = ScrollBar9->position();
    porttools::MinDiameter r = porttools::CalcMinPortDiameter(d, Xmax, fb, nT, nD);
    // Nothing of a red field (a huge diameter or excursion passes the tool's own test).
    if (!(Inputs.valid(*Edit10) && Inputs.valid(*Edit1) && Inputs.valid(*Edit2))) r.computed = false;
    // The lines keep their words while a value is unknown: "?" for it. The
    // rules of thumb need only the cone diameter.
    const bool known = r.computed;
    const auto n = [known](double v, int decimals) { return known ? toolNumber(v, decimals) : std::string("?"); };
    if (known) Label40->setHint("Sd =" + toolNumber(r.Sd, 0) + " cm²");
    Label2->setCaption((english ? "min. inner tube diameter " : "min. Rohrinnendurchmesser ") + n(r.Dmin, 1) + " cm");
    Label3->setCaption((english ? "recommendable inner tube diameter " : "empfohlener Rohrdurchmesser ") +
                       n(r.Dr, 1) + " cm");
    Label5->setCaption((english ? "max. air displacing of all speakers Vd = " : "max. Luftverdrängung aller Chassis Vd = ") +
                       n(r.Vd, 2) + " l");
    // The half and quarter wavelengths come from the same unrounded value: 30 Hz gives 340 / 30 =
    // 11.3 m, then 5.67 m and 2.83 m.
    Label41->setCaption((english ? "wave length l = " : "Wellenlänge l = ") + n(r.lambda, 1) + "m, l/2= " +
                        n(r.lambda / 2, 2) + "m, l/4=" + n(r.lambda / 4, 2) + (english ? "m at ft" : "m bei fb"));
    Label37->setCaption((english ? "total swinging lin. range " : "maximaler lin. Membranhub ") + n(r.stroke, 1) +
                        " mm");
    // For one 26 cm driver and one port this is 530.9 / 3 = 177 cm², a tube of 15.0 cm.
    Label34->setCaption((english ? "PA basses 1/3 Sd : " : "PA-Bässe 1/3 Sd : ") + n(r.A3, 0) + " cm², d=" +
                        n(r.d3, 1) + " cm");
    if (known) frame::applyLanguage(*this);
    // A separate flag from known: these two areas are filled in before the tuning is tested, so
    // they can be shown while Xmax or fb is still wrong. A 26 cm cone gives 106.2 cm² and 53.1
    // cm².
    const bool cone = Inputs.valid(*Edit10);
    const auto c = [cone](double v, int decimals) { return cone ? toolNumber(v, decimals) : std::string("?"); };
    Label7->setCaption((english ? "better 1/5 of membrane surface: " : "besser 1/5 der Membranfläche: ") +
                       c(r.A5, 1) + " cm², d=" + c(r.d5, 1) + " cm");
    Label8->setCaption((english ? "min. 10% of membrane surface: " : "mind. 10% der Membranfläche: ") +
                       c(r.A10, 1) + " cm², d=" + c(r.d10, 1) + " cm");
    // The verdict uses this tool's driver and tuning, so it would be out of date if it were not
    // renewed here.
    showDiameterVerdict();
}

void TRDurch::showDiameterVerdict() {
    const bool english = isEnglish();
    const double d1 = Inputs.value(*VorgabeD);
    // The count comes from the replacement tool and not from ScrollBar1, because its port is the
    // one being judged. The limits therefore need their own calculation: at the start values 8 cm
    // lies between 6.7 and 8.9 and is marginal, while two such tubes need 6.3 cm each and pass.
    const int ports = ScrollBar2->position();
    const bool given = Inputs.valid(*VorgabeD);
    const bool known = given && Inputs.valid(*Edit10) && Inputs.valid(*Edit1) && Inputs.valid(*Edit2);
    porttools::MinDiameter r = porttools::CalcMinPortDiameter(
        Inputs.value(*Edit10), Inputs.value(*Edit1), Inputs.value(*Edit2), ports, ScrollBar9->position());
    // Judged against the diameters as they are shown: the shown 8,9 cm passes at 8,9 cm.
    r.Dmin = std::round(r.Dmin * 10) / 10;
    r.Dr = std::round(r.Dr * 10) / 10;
    std::string text = ports > 1 ? std::to_string(ports) + (english ? " tubes " : " Rohre ") : (english ? "tube " : "Rohr ");
    text += (given ? toolNumber(d1, 1) : "?") + " cm";
    Color colour = colors::WindowText;
    // An invalid field or an uncomputed result gives no verdict: the text ends in "?" and keeps
    // the neutral window text colour.
    if (known && r.computed) {
        switch (porttools::judgePortDiameter(d1, r)) {
        case porttools::DiameterVerdict::TooNarrow:
            text += english ? ": too narrow" : ": zu eng";
            colour = colors::Red;
            break;
        case porttools::DiameterVerdict::Marginal:
            text += english ? ": marginal" : ": knapp";
            colour = colors::Maroon;
            break;
        case porttools::DiameterVerdict::Passes:
            text += english ? ": passes" : ": reicht";
            colour = colors::Green;
            break;
        }
    } else {
        text += ": ?";
    }
    LabelVerdict->setCaption(text);
    LabelVerdict->setFontColor(colour);
}

void TRDurch::TransformPortLength() {
    Inputs.recompute(kTransform);
    // Follows recompute because the ratio check builds on the colours the fields have received
    // from their own ranges.
    colourLengthRatios();
    // No length to send while there is none.
    SpeedButton4->setEnabled(Label42->caption() != "?");
}

void TRDurch::colourLengthRatios() {
    // A port shorter than half its diameter or longer than five diameters is doubtful too.
    const auto ratio = [this](Edit& length, Edit& diameter) {
        const double L = Inputs.value(length), d = Inputs.value(diameter);
        // Adds yellow and nothing else: a red field stays red, and no field is set back here,
        // which is why the callers recompute their fields first. With d = 8 cm, lengths up to 4 cm
        // and from 40 cm are marked.
        if (length.color() != colors::Red && (L <= 0.5 * d || L >= 5 * d)) length.setColor(colors::Yellow);
    };
    ratio(*Edit3, *Edit4);
    ratio(*VorgabeL, *VorgabeD);
}

void TRDurch::RecalcPortLength() {
    const bool english = isEnglish();
    Label20->setCaption(english ? "necessary new length (cm)" : "notwendige neue Länge (cm)");
    Label16->setCaption(english ? "cross-section (sqcm) " : "gewünschter Querschnitt (qcm)");
    GroupBox4->setCaption(english ? "tube length re-calculation" : "Rohrlängen-Umrechnung");
    Inputs.recompute(kRecalc);
    colourLengthRatios();
    const double d1 = Inputs.value(*VorgabeD), L1 = Inputs.value(*VorgabeL), d2 = Inputs.value(*Edit8);
    // The given port against the open cuboid's inside.
    std::string fit;
    // The fit is tested only against a cuboid that is open and computed, and only with a valid
    // length. Otherwise fit stays empty, which also clears an older message from the label below.
    if (quader && quader->visible() && quader->Computed && Inputs.valid(*VorgabeL)) {
        const double T = quader->Box.T;
        // The length changes from cm to mm, and two board thicknesses come off the outside sizes.
        // A port of 14.5 cm is 145 mm; in a box with D = 160, H = 300 and T = 19 the inside is 122
        // by 262, so it fits only along the height.
        fit = construction::portFitText(10 * L1, quader->D - 2 * T, quader->Box.H - 2 * T, english);
        if (!fit.empty()) fit = (english ? "cuboid: " : "Quader: ") + fit;
    }
    LabelFit->setCaption(fit);
    // The given diameter and its tube count belong to this tool, so a change here can alter the
    // verdict shown in the first one.
    showDiameterVerdict();
    const auto L2 = porttools::RecalcPortLength(d1, L1, d2, ScrollBar2->position(), ScrollBar3->position(),
                                                CheckBox1->checked());
    if (!L2) {
        Edit11->setText("?");
        return;
    }
    // A length is shown only between 1 and 500 cm, both ends excluded. Between 1 and 2 cm the
    // number still appears, but the next line colours it red.
    Edit11->setText(*L2 > 1 && *L2 < 500 ? shownNumber(*L2, 1) : "?");
    // The new length is judged against the new diameter d2: with 7.5 cm, anything up to 3.75 cm or
    // from 37.5 cm is doubtful, besides the fixed limits of 5 and 50 cm. The start result of 12.4
    // cm stays uncoloured.
    paint(*Edit11, *L2 < 2 || *L2 >= 500, *L2 < 5 || *L2 <= 0.5 * d2 || *L2 >= 5 * d2 || *L2 > 50);
}

void TRDurch::ConvertTubeTunnel() {
    const bool english = isEnglish();
    Labelwarn->setHint(english ? "A change of amount of tunnels will also change the tuning even if the cross-section "
                                 "is the same!"
                               : "Eine Änderung der Tunnelanzahl verändert die Abstimmung auch bei gleicher Fläche!");
    const int type = ScrollBar6->position();
    // A round tunnel has no width, so its edit is locked and b is labelled as a diameter.
    if (type == 1) {
        Label14->setCaption("a -");
        Edit6->setEnabled(false);
        Label15->setCaption(english ? "diameter b (cm)" : "Durchmesser b (cm)");
    } else {
        Edit6->setEnabled(true);
        Label14->setCaption(english ? "width of tunnel a (cm)" : "Tunnelbreite a (cm)");
        Label15->setCaption(english ? "height of tunnel b (cm)" : "Tunnelhöhe b (cm)");
    }
    const double a = editValue(*Edit6, 0);
    paint(*Edit6, a < kZero, a < 2 || a > 11);
    const int nU = ScrollBar4->position(), nR = ScrollBar5->position();
    // The echoes of both count bars are written here, so they stay right whichever handler started
    // the conversion.
    Label28->setCaption(std::to_string(nU));
    Label29->setCaption(std::to_string(nR));
    // The radio buttons decide which edit is read and which two are written. Each branch reads its
    // own given value and leaves that edit's text alone, so rounding in the results cannot creep
    // back into the input.
    if (RadioButton2->checked()) {
        const double b = editValue(*Edit7, 0);
        // The height has no range of usual values, so it turns red without a size but never
        // yellow; the given cross-section below is handled alike.
        paint(*Edit7, b <= kZero, false);
        // One rectangle of a = 10 and b = 5 has 50 cm² and equals a tube of 8.0 cm; as a triangle
        // it has half the area and equals one of 5.6 cm.
        const porttools::TubeTunnel r = porttools::fromTunnel(type, b, a, nU, nR);
        Edit5->setText(toolNumber(r.D, 1));
        Edit9->setText(toolNumber(r.A, 1));
    } else if (RadioButton3->checked()) {
        const double A = editValue(*Edit9, 0);
        paint(*Edit9, A <= kZero, false);
        // An area of 50.3 cm² with a = 10 and one rectangle gives b = 5.0 cm and one tube of 8.0
        // cm. Without an area or width both results are 0.
        const porttools::TubeTunnel r = porttools::fromCrossSection(type, A, a, nU, nR);
        Edit5->setText(toolNumber(r.D, 1));
        Edit7->setText(toolNumber(r.b, 1));
    } else {
        const double D = editValue(*Edit5, 0);
        paint(*Edit5, D <= kZero, D < 3 || D > 11);
        // Two tubes of 8 cm share 100.5 cm², so one rectangular tunnel 10 cm wide becomes 10.1 cm
        // high.
        const porttools::TubeTunnel r = porttools::fromTube(type, D, nR, nU, a);
        Edit7->setText(toolNumber(r.b, 1));
        Edit9->setText(toolNumber(r.A, 1));
    }
}

// ---- the absorber -----------------------------------------------------------------------

void TRDurch::AbsorberEditChange(Control& sender) {
    // A disabled edit is one the solver writes into. Letting its change through would start a new
    // solve from within the running one.
    if (sender.enabled()) SolveAbsorber();
}

void TRDurch::UpdateAbsorberInputs() {
    const bool lengthGiven = CheckBoxIHA1->checked();
    const bool solveF = RadioButtonIHAF->checked();
    // L1 and f describe the same standing wave, so at most one of them is an input: the tick box
    // picks which, and both are locked when f is what is solved for.
    EditIHAL1->setEnabled(!solveF && lengthGiven);
    EditIHAF->setEnabled(!solveF && !lengthGiven);
    EditIHAV1->setEnabled(!RadioButtonIHAV1->checked());
    EditIHALr->setEnabled(!RadioButtonIAHLr->checked());
    EditIHADR->setEnabled(!RadioButtonIHAdr->checked());
    // The button fills L1, so it is usable exactly when L1 may be typed.
    ButtonIHAL1->setEnabled(EditIHAL1->enabled());
    // Comes after the enabling, because AbsorberEditChange uses the enabled state to tell the
    // user's input from the solver's own writing.
    SolveAbsorber();
}

void TRDurch::SolveAbsorber() {
    // Each solver treats one quantity as unknown and reads the others. The last branch needs no
    // test of its own and also serves when no button is set.
    if (RadioButtonIHAF->checked())
        SolveAbsorberFrequency();
    else if (RadioButtonIHAV1->checked())
        SolveAbsorberVolume();
    else if (RadioButtonIAHLr->checked())
        SolveAbsorberTubeLength();
    else
        SolveAbsorberTubeDiameter();
}

// Gives the solvers the frequency of the standing wave, whichever half of the pair was typed, and
// fills in the other half. A bad input returns 0 or the rejected number itself; both are below 10,
// which the porttools functions turn into none.
double TRDurch::absorberPairFrequency() {
    if (CheckBoxIHA1->checked()) {
        // Text that is no number reads as -1, so it falls under the red limit like a length that
        // is too small.
        const double L1 = editValue(*EditIHAL1, -1);
        paint(*EditIHAL1, L1 < 10, L1 <= 100 || L1 >= 1720);
        // Stops before the division: a length of zero has no frequency, and below 10 mm none is
        // shown.
        if (L1 < 10) {
            EditIHAF->setText("?");
            return 0;
        }
        // Half a wavelength fits the length: 343400 / (2 · 1000) = 171.7 Hz.
        const double f = porttools::absorberFrequencyOfLength(L1);
        EditIHAF->setText(shownNumber(f, 1));
        return f;
    }
    const double f = editValue(*EditIHAF, -1);
    paint(*EditIHAF, f < 10, f < 100 || f >= 1000);
    // The way back from 100 Hz is 1717 mm. Below 10 Hz, which includes unreadable text as -1, the
    // length is unknown.
    EditIHAL1->setText(f >= 10 ? shownNumber(porttools::absorberLengthOfFrequency(f), 0) : "?");
    return f;
}

namespace {
// Reads and colours one absorber size in a single step. The -1 for unreadable text is returned as
// it is, because the porttools functions refuse it and the result becomes "?".
double readV1(Edit& e) {
    const double v = editValue(e, -1);
    paint(e, v <= kZero, v < 1 || v > 100);
    return v;
}
double readLr(Edit& e) {
    // The red limit of 1 mm is the one the formulas test, so a red length leads to no result,
    // while a yellow one is still calculated with.
    const double v = editValue(e, -1);
    paint(e, v <= 1, v < 10 || v > 100);
    return v;
}
double readDr(Edit& e) {
    const double v = editValue(e, -1);
    // A tube may be far wider than it is long, so yellow starts above 500 mm here and above 100 mm
    // for the length.
    paint(e, v <= 1, v < 10 || v > 500);
    return v;
}
}  // namespace

void TRDurch::showAbsorberHole(bool valid, double Dr, double Lr) {
    if (!valid) {
        Label35->setCaption("Ar= ?");
        Label36->setCaption("Vr= ?");
        // The -1 and the empty text mark that there is no volume; Label36DblClick relies on the
        // negative number.
        AbsorberVr = -1;
        AbsorberVrText.clear();
        return;
    }
    AbsorberAr = porttools::absorberHoleArea(Dr);
    AbsorberVr = porttools::absorberHoleVolume(Dr, Lr);
    // Very small or huge sizes can pass the earlier tests and still give no usable volume. The
    // call to itself goes one level deep, as it takes the branch for invalid input.
    if (!(double(AbsorberVr) > kZero && std::isfinite(double(AbsorberVr)))) {
        showAbsorberHole(false, 0, 0);
        return;
    }
    AbsorberVrText = shownNumber(double(AbsorberVr), 3);
    // The side of a square cut-out with the same area as the round hole: 114.3 cm² gives 10.7 cm.
    const double side = std::sqrt(double(AbsorberAr));
    Label35->setCaption("Ar= " + shownNumber(double(AbsorberAr), 0) + " cm² = " + shownNumber(side, 1) + " cm x " +
                        shownNumber(side, 1) + " cm");
    Label36->setCaption("Vr= " + AbsorberVrText + " Liter");
}

void TRDurch::SolveAbsorberFrequency() {
    // Both halves of the pair are results in this mode, so a red or yellow from the time when one
    // was an input has to go.
    EditIHAF->setColor(colors::Window);
    EditIHAL1->setColor(colors::Window);
    const double V1 = readV1(*EditIHAV1), Lr = readLr(*EditIHALr), Dr = readDr(*EditIHADR);
    // With 10 l, 19 mm and 121 mm this gives 172.0 Hz, and from it a standing wave length of 998
    // mm.
    const auto f = porttools::absorberFrequency(V1, Lr, Dr);
    if (!f) {
        EditIHAF->setText("?");
        EditIHAL1->setText("?");
        showAbsorberHole(false, 0, 0);
        return;
    }
    EditIHAF->setText(shownNumber(*f, 1));
    EditIHAL1->setText(shownNumber(porttools::absorberLengthOfFrequency(*f), 0));
    showAbsorberHole(true, Dr, Lr);
}

/// A solved absorber size that no board or chamber can have (none, not
/// above zero, not finite) is none; its edit is then red.
std::optional<double> TRDurch::showSolved(Edit& e, std::optional<double> v, int decimals) {
    // The formulas can return a negative, zero or infinite size for inputs that are each allowed;
    // from here on that counts the same as no result.
    if (v && !(*v > kZero && std::isfinite(*v))) v.reset();
    e.setText(v ? shownNumber(*v, decimals) : "?");
    e.setColor(v ? colors::Window : colors::Red);
    // Hands back the filtered value, so the caller decides about the hole by the same result the
    // edit shows.
    return v;
}

void TRDurch::SolveAbsorberVolume() {
    // Called first because it also fills in the partner edit and colours the input; a frequency
    // under 10 Hz then makes the volume none.
    const double f = absorberPairFrequency();
    const double Lr = readLr(*EditIHALr), Dr = readDr(*EditIHADR);
    // For 171.7 Hz, 19 mm and 121 mm the chamber comes to 10.04 l, so the volume is shown with two
    // decimals where the tube sizes have none.
    const auto V1 = showSolved(*EditIHAV1, porttools::absorberVolume(f, Lr, Dr), 2);
    showAbsorberHole(bool(V1), Dr, Lr);
}

void TRDurch::SolveAbsorberTubeLength() {
    const double f = absorberPairFrequency();
    const double V1 = readV1(*EditIHAV1), Dr = readDr(*EditIHADR);
    // A small diameter can leave no length: 171.7 Hz, 10 l and 100 mm give 79.4 - 80 = -0.6 mm, so
    // the edit shows "?" in red.
    const auto Lr = showSolved(*EditIHALr, porttools::absorberTubeLength(f, V1, Dr), 0);
    // The 0 is never used in a calculation, since the hole is reported as invalid whenever the
    // length is missing.
    showAbsorberHole(bool(Lr), Dr, Lr ? *Lr : 0);
}

void TRDurch::SolveAbsorberTubeDiameter() {
    (CheckBoxIHA1->checked() ? EditIHAF : EditIHAL1)->setColor(colors::Window);
    const double f = absorberPairFrequency();
    const double V1 = readV1(*EditIHAV1), Lr = readLr(*EditIHALr);
    // At the start values of 1000 mm, 10 l and 19 mm the diameter is 120.6 mm and is shown as 121.
    // The hole below is calculated from the unrounded value.
    const auto Dr = showSolved(*EditIHADR, porttools::absorberTubeDiameter(f, V1, Lr), 0);
    showAbsorberHole(bool(Dr), Dr ? *Dr : 0, Lr);
}
