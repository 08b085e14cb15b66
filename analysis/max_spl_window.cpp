/*
 * Builds the window that works out maximum sound pressure, and keeps its controls, captions and
 * calculations in step. Construction makes the controls, applies the language and only then
 * connects the handlers. After that, edits, bars and buttons feed three calculations: the level,
 * the diaphragm excursion and the absorption in air. The current driver is a global that showing
 * and activating the window read afresh; it supplies the start values, the captions of the
 * take-over buttons and the two flags that say which of those buttons can be used. Painting draws
 * either the graph or the ticks of the level bar, depending on the selected display.
 */
#include "analysis/max_spl_window.h"

#include <cmath>
#include <utility>

#include "core/arithmetic.h"
#include "core/links_help.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/settings_keys.h"
#include "frame/chart_style.h"
#include "frame/start_texts.h"

using namespace platform;
using maxspl::kDiameterRange;

TDruck* Druck = nullptr;

namespace {

/// Help context of the window's questions.
constexpr int kDruckHelpContext = 18;

/// The window's row of the frame: no settings section, the [maxSPL]
/// configuration section with its save date and without a driver, the
/// window printed as it is.
const frame::WindowRow kDruckRow{.settingsSection = "",
                                 .family = frame::kBoxFamily,
                                 .configSection = "maxSPL",
                                 .help = {"Maximum_Sonic_Pressure", "Maximaler_Schalldruck", "", kDruckHelpContext},
                                 .saveName = "SPL",
                                 .saveKinds = frame::SaveKinds::ConfigOnly,
                                 .print = frame::PrintKind::WindowOnly,
                                 .asksAboutDriver = false,
                                 .writesSaveDate = true,
                                 .configDialogs = true};

const char* const kConfigFilter = "Korvalde config (*.kvlcdg)|*.kvlcfg; *.KVLCFG";

// Radio buttons exclude each other within their parent, so each set of choices is built in a group
// box of its own. The height is fixed at 17, and the start state is set here, before
// connectHandlers runs, so it triggers no click handler.
RadioButton* radio(Form& f, Control* parent, const char* name, int left, int top, int width, bool checked = false) {
    auto* r = f.make<RadioButton>(parent, name);
    r->setBounds(left, top, width, 17);
    r->setChecked(checked);
    return r;
}

// A null parent puts the button directly on the form, as Button1 and the distance buttons do; the
// other callers pass a notebook page or a group box, and the coordinates then count from that
// parent.
Button* button(Form& f, Control* parent, const char* name, int left, int top, int width, const char* caption) {
    auto* b = f.make<Button>(parent, name);
    b->setBounds(left, top, width, 21);
    b->setCaption(caption);
    return b;
}

GroupBox* groupBox(Form& f, Control* parent, const char* name, int left, int top, int width, int height) {
    auto* g = f.make<GroupBox>(parent, name);
    g->setBounds(left, top, width, height);
    return g;
}

/// A label of fixed width whose text wraps.
Label* wrappedLabel(Form& f, Control* parent, const char* name, int left, int top, int width, int height) {
    // Automatic sizing is switched off before the bounds are set, so that the given width and
    // height hold and the text wraps inside them instead of stretching the label to one long line.
    Label* l = f.label(parent, name, left, top);
    l->setAutoSize(false);
    l->setWordWrap(true);
    l->setBounds(left, top, width, height);
    return l;
}

}  // namespace

// The language step is registered before any control exists. That works because the lambda only
// captures the window and reads the control pointers when it runs, which must not happen before
// createControls has filled them.
TDruck::TDruck() : Form("Druck"), Frame(*this, kDruckRow) {
    // A change of language: the captions and the results (the activation shows the driver's buttons).
    Frame.languageStep.set(frame::captionsStep(*this, [this] {
        // RatedPowerLevel has a meaning only while ratedLevelValid_ is set; without the test a
        // level left from an earlier driver could be taken for the number standing in the edit.
        if (ratedLevelValid_) frame::localizeWrittenNumber(*EditPmax, formatFixed(RatedPowerLevel, 1));
        // The driver's numbers the take-over buttons wrote.
        const TDriverParams& d = CurrentDriver;
        // The number is formatted with one decimal, exactly as Button10Click writes it, so both
        // places must keep the same number of decimals. A driver without a computable sensitivity
        // is skipped.
        if (const std::optional<double> s = driverSensitivity()) frame::localizeWrittenNumber(*Edit1, formatFixed(*s, 1));
        frame::localizeWrittenNumber(*Edit4, formatFixed(d.dia, 1));
        frame::localizeWrittenNumber(*EditDia, formatFixed(d.dia, 1));
        // The excursion edit can hold either the design text "5.0" or the driver's own value, so
        // both are offered. The first literal must stay equal to the text that createNotebook
        // gives EditXmax.
        frame::localizeWrittenNumber(*EditXmax, "5.0");
        if (!d.Xvalue.empty()) frame::localizeWrittenNumber(*EditXmax, d.Xvalue);
        // The result texts are written by the calculations and not by the caption table, so all
        // three are run again to bring them into the new language.
        UpdateSameDistanceButton();
        CalcMaxSpl();
        CalcDiaphragmExcursion();
        CalcAirAbsorption();
    }));
    // The order matters: the caption table dereferences the control pointers and the notebook
    // pages, so the controls come first. The handlers come last, so that the start texts and
    // positions set until then start no calculation on a half-built window.
    createControls();
    setPosition(platform::FormPosition::ScreenCenter);
    frame::applyLanguage(*this);
    connectHandlers();
    // Through the edit, so that its own change handler recomputes.
    ReceiveHandOver = frame::sensitivityToMaxSpl.provide(
        [this](double spl) { Edit1->setText(LocalizeDecimalMark(formatFixed(spl, 1), 0)); });
}

// ---- controls and geometry ----------------------------------------------------------

void TDruck::createControls() {
    // All positions below are fixed pixels within this client area. Group 1 takes the left column,
    // results the middle, the notebook the right, and the bar or graph the part below about y =
    // 400.
    setClientSize(1180, 660);
    setCaption("maximaler Schalldruck");
    setHelpContext(kDruckHelpContext);

    const ButtonPlace row[] = {{&SpeedButton1, "SpeedButton1", Glyph::Close},
                               {&SpeedButton2, "SpeedButton2", Glyph::Print},
                               {&SpeedButton3, "SpeedButton3", Glyph::Help},
                               {&SpeedButton5, "SpeedButton5", Glyph::Save},
                               {&SpeedButton6, "SpeedButton6", Glyph::Open},
                               {&SpeedButton7, "SpeedButton7", Glyph::Web}};
    buttonRow(row, 8, 4);
    // Starts disabled because no driver link is known yet; FormPaint hands this button to the
    // frame on each paint.
    SpeedButton7->setEnabled(false);
    // Enter and Escape close the window through it; hidden, as the box
    // windows keep theirs out of sight.
    Button1 = button(*this, nullptr, "Button1", 214, 9, 21, "-");
    Button1->setDefault(true);
    Button1->setCancel(true);
    Button1->setVisible(false);

    createGroupOne();
    createResults();
    createNotebook();

    SaveDialog1.defaultExt = "kvlcfg";
    SaveDialog1.filter = kConfigFilter;
    SaveDialog1.fileName = "SPL";
    OpenDialog1.defaultExt = "kvlcfg";
    OpenDialog1.filter = kConfigFilter;
    OpenDialog1.fileName = "SPL.kvlcfg";
    OpenDialog1.fileMustExist = true;
}

// The scroll bar arguments end with start position, minimum and maximum. The fixed texts next to
// the bars, such as "2" and "10,00 m", have to agree with those start positions until a
// calculation rewrites them.
void TDruck::createGroupOne() {
    Label1 = label(nullptr, "Label1", 8, 44);
    Edit1 = edit(nullptr, "Edit1", 190, 40, 42, "90");
    // The caption is a placeholder: FormActivate replaces it with the driver's sensitivity, or
    // with "?" when that can't be computed.
    Button10 = button(*this, nullptr, "Button10", 236, 40, 62, "< TSP");
    Label11 = label(nullptr, "Label11", 8, 66, "%");
    Label2 = label(nullptr, "Label2", 8, 90);
    Edit5 = edit(nullptr, "Edit5", 190, 86, 42, "100");
    Button6 = button(*this, nullptr, "Button6", 236, 86, 62, "< TSP");
    // The bar covers 1 to 1000 W in whole watts, while the edit accepts from 0.1 W up to 100 kW.
    // The edit therefore holds the real power and the bar is only a way to fill it; Button6Click
    // has to limit the value for the bar.
    scroll = scrollBar(nullptr, "scroll", 8, 110, 290, 100, 1, 1000);
    scroll->setLargeChange(10);
    Label5 = label(nullptr, "Label5", 8, 134);
    Label6 = label(nullptr, "Label6", 190, 134, "2");
    ScrollBar1 = scrollBar(nullptr, "ScrollBar1", 8, 150, 290, 2, 1, 32);
    Label8 = label(nullptr, "Label8", 8, 174);
    Label9 = label(nullptr, "Label9", 190, 174, "10,00 m");
    // One step is a tenth of a metre: position 100 stands for 10.00 m, and the range 1..500 for
    // 0.1 m to 50 m. The large change of 10 moves by one metre. DistanceButtonClick relies on this
    // scale.
    ScrollBar2 = scrollBar(nullptr, "ScrollBar2", 8, 190, 290, 100, 1, 500);
    ScrollBar2->setLargeChange(10);
    Button7 = button(*this, nullptr, "Button7", 8, 210, 40, "1m");
    Button11 = button(*this, nullptr, "Button11", 52, 210, 40, "2m");
    Button8 = button(*this, nullptr, "Button8", 96, 210, 40, "5m");
    Button9 = button(*this, nullptr, "Button9", 140, 210, 40, "10m");
    CheckBoxDistance = checkBox(nullptr, "CheckBoxDistance", 8, 236, 290);
    CheckBox3 = checkBox(nullptr, "CheckBox3", 8, 254, 290);
    RadioGroup1 = groupBox(*this, nullptr, "RadioGroup1", 8, 276, 290, 62);
    RadioButton1 = radio(*this, RadioGroup1, "RadioButton1", 8, 16, 130);
    // The floor is the preselected placement, which adds 3.01 dB to the level compared with a free
    // group. The same choice is preselected for groups 2 and 3.
    RadioButton0 = radio(*this, RadioGroup1, "RadioButton0", 146, 16, 138, true);
    RadioButton2 = radio(*this, RadioGroup1, "RadioButton2", 8, 38, 130);
    RadioButton3 = radio(*this, RadioGroup1, "RadioButton3", 146, 38, 138);
}

void TDruck::createResults() {
    Panel1 = make<Panel>(nullptr, "Panel1");
    Panel1->setBounds(306, 40, 252, 34);
    Panel1->setBevelOuter(Bevel::Lowered);
    Label4 = label(Panel1, "Label4", 8, 6, "-");
    Label4->setFont({"Tahoma", 14, colors::Navy, true, false, false});
    Label4->setHeight(22);
    Label4->setVisible(false);
    Label10 = label(nullptr, "Label10", 306, 80, "-");
    Label7 = label(nullptr, "Label7", 306, 96, "-");
    GroupBox3 = groupBox(*this, nullptr, "GroupBox3", 306, 114, 252, 88);
    // The reflex box is preselected. boxKind doesn't test this button but returns the reflex type
    // when none of the other three is checked.
    RadioButton12 = radio(*this, GroupBox3, "RadioButton12", 8, 16, 236, true);
    RadioButton13 = radio(*this, GroupBox3, "RadioButton13", 8, 33, 236);
    RadioButton14 = radio(*this, GroupBox3, "RadioButton14", 8, 50, 236);
    RadioButton15 = radio(*this, GroupBox3, "RadioButton15", 8, 67, 236);
    Label38 = label(nullptr, "Label38", 306, 208);
    Label39 = label(nullptr, "Label39", 470, 208, "20 °C");
    // The range 20..400 °C is the same as the limits of estimateCoilTemperature, so an estimate
    // fits on the bar without being cut. At the start value of 20 °C the heating factor is 1 and
    // the power is not reduced.
    ScrollBarTemp = scrollBar(nullptr, "ScrollBarTemp", 306, 224, 150, 20, 20, 400);
    ScrollBarTemp->setLargeChange(10);
    CheckBox2 = checkBox(nullptr, "CheckBox2", 462, 224, 96);
    Label40 = wrappedLabel(*this, nullptr, "Label40", 306, 244, 252, 28);
    Label43 = label(nullptr, "Label43", 306, 280);
    Edit4 = edit(nullptr, "Edit4", 452, 276, 40, "25,5");
    Button3 = button(*this, nullptr, "Button3", 496, 276, 62, "< TSP");
    Label44 = label(nullptr, "Label44", 306, 302, "?");

    GroupBox4 = groupBox(*this, nullptr, "GroupBox4", 566, 40, 120, 164);
    // The bar is the display at the start. The eight buttons of this box share one parent, so
    // choosing a graph or a weighting deselects the bar, and FormPaint then draws the graph
    // instead of the ticks.
    RadioButton_bar = radio(*this, GroupBox4, "RadioButton_bar", 8, 16, 106, true);
    RadioButton_graph = radio(*this, GroupBox4, "RadioButton_graph", 8, 34, 106);
    RadioButtondBA = radio(*this, GroupBox4, "RadioButtondBA", 8, 52, 106);
    RadioButtondBA->setCaption("dB(A)");
    RadioButtonDBB = radio(*this, GroupBox4, "RadioButtonDBB", 8, 70, 106);
    RadioButtonDBB->setCaption("dB(B)");
    RadioButtonDBC = radio(*this, GroupBox4, "RadioButtonDBC", 8, 88, 106);
    RadioButtonDBC->setCaption("dB(C)");
    RadioButtondBD = radio(*this, GroupBox4, "RadioButtondBD", 8, 106, 106);
    RadioButtondBD->setCaption("dB(D)");
    RadioButtonCCIR = radio(*this, GroupBox4, "RadioButtonCCIR", 8, 124, 106);
    RadioButtonCCIR->setCaption("CCIR-468");
    RadioButton_Xmax = radio(*this, GroupBox4, "RadioButton_Xmax", 8, 142, 106);
    SBar_draw = scrollBar(nullptr, "SBar_draw", 566, 210, 120, 0, 0, 3);
    SBar_draw->setVisible(false);

    CheckBoxcub = checkBox(nullptr, "CheckBoxcub", 8, 348, 300);
    CheckBoxcub->setEnabled(false);

    // The bar over the lower part, its scale labels at 90 .. 160 dB below it.
    Gauge = make<platform::Gauge>(nullptr, "Gauge");
    Gauge->setBounds(40, 400, 1100, 36);
    // The bar spans 90 dB over 1100 pixels. The label positions below and the ticks in
    // drawBarTicks repeat the 80 and the 90, so a new range has to be entered in all of these
    // places.
    Gauge->setMinValue(80);
    Gauge->setMaxValue(170);
    Gauge->setProgress(160);
    Gauge->setShowText(false);
    // The table runs in order of rising level, not of label number: Label19 stands at 90 dB,
    // Label13 at 100 dB and Label12 at 160 dB. It holds addresses of the member pointers so that
    // the loop can fill them, and the name list must keep the same order.
    Label* const* scale[8] = {&Label19, &Label13, &Label17, &Label15, &Label14, &Label16, &Label18, &Label12};
    const char* names[8] = {"Label19", "Label13", "Label17", "Label15", "Label14", "Label16", "Label18", "Label12"};
    for (int i = 0; i < 8; ++i) {
        const int db = 90 + 10 * i;
        // Multiplying before dividing keeps the integer result within a pixel: 90 dB gives 40 + 10
        // * 1100 / 90 = 162, and 160 dB gives 40 + 977 = 1017. Dividing first would use 12 pixels
        // per dB and put 160 dB at 1000.
        const int x = 40 + (db - 80) * 1100 / 90;
        Label* l = label(nullptr, names[i], x - 15, 442, std::to_string(db) + "dB");
        *const_cast<Label**>(scale[i]) = l;
        // Keeps the eight labels together as well, so that they can be hidden in one loop when the
        // excursion graph takes the bar's place.
        ScaleLabels[std::size_t(i)] = l;
    }
    // The bar's ends, 80 and 170 dB, labelled as well; its ticks are drawn.
    LabelBarLow = label(nullptr, "LabelBarLow", 40 - 15, 442, "80dB");
    LabelBarHigh = label(nullptr, "LabelBarHigh", 40 + 1100 - 20, 442, "170dB");
    // The label lies within the rectangle of the bar, which reaches from y = 400 to 436, so it
    // starts hidden while the bar is shown.
    LabelReason = label(nullptr, "LabelReason", 40, 410);
    LabelReason->setVisible(false);
}

// The pages must be added in this order, because the caption table addresses them by index 0, 1
// and 2. Their captions here are only start texts.
void TDruck::createNotebook() {
    TabbedNotebook1 = make<PageControl>(nullptr, "TabbedNotebook1");
    TabbedNotebook1->setBounds(694, 40, 478, 302);
    TabSheet* further = TabbedNotebook1->addPage("TabSheet1", "weitere Lautsprecher");
    TabSheet* excursion = TabbedNotebook1->addPage("TabSheet2", "Membranauslenkung Xmax");
    TabSheet* absorption = TabbedNotebook1->addPage("TabSheet3", "Frequenzabh. Dämpfung");

    // Groups 2 and 3 have the same layout but separately named members. Each field holds the
    // address of such a member pointer, so one loop can create both sets and store the controls in
    // the right members.
    struct GroupControls {
        GroupBox** box;
        CheckBox** used;
        Label** splCaption;
        Edit** spl;
        Label** efficiency;
        Label** powerCaption;
        Label** power;
        ScrollBar** powerBar;
        Label** countCaption;
        Label** count;
        ScrollBar** countBar;
        Label** distanceCaption;
        Label** distance;
        ScrollBar** distanceBar;
        Label** placementCaption;
        RadioButton** placements[4];
    };
    // The first row is group 2 and the second group 3. The box numbers don't follow the group
    // numbers: CheckBox_2 switches group 2, CheckBox1 switches group 3.
    const GroupControls groups[2] = {
        {&GroupBox1, &CheckBox_2, &Label20, &Edit2, &Label21, &Label22, &Label23, &ScrollBar3, &Label24, &Label25,
         &ScrollBar4, &Label26, &Label27, &ScrollBar5, &Label36,
         {&RadioButton4, &RadioButton5, &RadioButton6, &RadioButton7}},
        {&GroupBox2, &CheckBox1, &Label28, &Edit3, &Label29, &Label30, &Label31, &ScrollBar6, &Label32, &Label33,
         &ScrollBar7, &Label34, &Label35, &ScrollBar8, &Label37,
         {&RadioButton8, &RadioButton9, &RadioButton10, &RadioButton11}},
    };
    // The names run parallel to the fields above: index 0 is the box, 1 its check box, and 15 to
    // 18 are the four placements. Inserting a control means changing the struct, both tables and
    // the indexes in the loop together.
    const char* names[2][20] = {
        {"GroupBox1", "CheckBox_2", "Label20", "Edit2", "Label21", "Label22", "Label23", "ScrollBar3", "Label24",
         "Label25", "ScrollBar4", "Label26", "Label27", "ScrollBar5", "Label36", "RadioButton4", "RadioButton5",
         "RadioButton6", "RadioButton7", ""},
        {"GroupBox2", "CheckBox1", "Label28", "Edit3", "Label29", "Label30", "Label31", "ScrollBar6", "Label32",
         "Label33", "ScrollBar7", "Label34", "Label35", "ScrollBar8", "Label37", "RadioButton8", "RadioButton9",
         "RadioButton10", "RadioButton11", ""},
    };
    for (int g = 0; g < 2; ++g) {
        const GroupControls& c = groups[g];
        const char* const* n = names[g];
        // The second box starts at 4 + 236 = 240; with a width of 232 that leaves a gap of 4
        // pixels between the two. All further controls are placed relative to their box, so they
        // need no offset for the group.
        GroupBox* box = *c.box = groupBox(*this, further, n[0], 4 + 236 * g, 2, 232, 242);
        *c.used = checkBox(box, n[1], 6, 16, 220);
        *c.splCaption = label(box, n[2], 6, 40);
        *c.spl = edit(box, n[3], 182, 36, 42, "90");
        (*c.spl)->setEnabled(false);
        *c.efficiency = label(box, n[4], 6, 60, "%");
        *c.powerCaption = label(box, n[5], 6, 78);
        *c.power = label(box, n[6], 182, 78, "100 W");
        *c.powerBar = scrollBar(box, n[7], 6, 94, 218, 100, 1, 1000);
        (*c.powerBar)->setLargeChange(10);
        *c.countCaption = label(box, n[8], 6, 114);
        *c.count = label(box, n[9], 182, 114, "2");
        *c.countBar = scrollBar(box, n[10], 6, 130, 218, 2, 1, 32);
        *c.distanceCaption = label(box, n[11], 6, 150);
        *c.distance = label(box, n[12], 182, 150, "10,00 m");
        *c.distanceBar = scrollBar(box, n[13], 6, 166, 218, 100, 1, 500);
        (*c.distanceBar)->setLargeChange(10);
        *c.placementCaption = label(box, n[14], 6, 188);
        // The four placements form two columns and two rows: p = 3 goes to x = 116, y = 222. Index
        // 1, the floor, is checked at the start.
        for (int p = 0; p < 4; ++p)
            *c.placements[p] = radio(*this, box, n[15 + p], 6 + 110 * (p % 2), 204 + 18 * (p / 2), 104, p == 1);
    }
    // Stays disabled until group 2 or 3 is in use, since before that there is no distance to copy;
    // UpdateSameDistanceButton decides this later.
    Button4 = button(*this, further, "Button4", 4, 248, 44, "m >");
    Button4->setEnabled(false);

    GroupBox5 = groupBox(*this, excursion, "GroupBox5", 4, 2, 466, 268);
    // The selected radio button names the quantity to solve for, and its edit becomes an output.
    // The level is selected at the start, so its edit and take-over button are disabled here, the
    // state SelectorClick would produce.
    RadioPmax = radio(*this, GroupBox5, "RadioPmax", 8, 22, 104, true);
    RadioPmax->setCaption("SPLmax (dB)");
    EditPmax = edit(GroupBox5, "EditPmax", 116, 20, 56, "125");
    EditPmax->setEnabled(false);
    ButtonPmax = button(*this, GroupBox5, "ButtonPmax", 178, 20, 180, "< bei Pmax");
    ButtonPmax->setEnabled(false);
    RadioXmax = radio(*this, GroupBox5, "RadioXmax", 8, 48, 104);
    RadioXmax->setCaption("Xmax (mm)");
    EditXmax = edit(GroupBox5, "EditXmax", 116, 46, 56, "5.0");
    ButtonXmax = button(*this, GroupBox5, "ButtonXmax", 178, 46, 180, "< Xmax");
    RadioD = radio(*this, GroupBox5, "RadioD", 8, 74, 104);
    RadioD->setCaption("d (cm)");
    EditDia = edit(GroupBox5, "EditDia", 116, 72, 56, "26,0");
    Buttondia = button(*this, GroupBox5, "Buttondia", 178, 72, 180, "< dia");
    Radiofgu = radio(*this, GroupBox5, "Radiofgu", 8, 100, 104);
    Radiofgu->setCaption("fgu (Hz)");
    Editfgu = edit(GroupBox5, "Editfgu", 116, 98, 56, "50");
    Label42 = label(GroupBox5, "Label42", 8, 132, "Anzahl Lautsprecher : 1");
    ScrollBarLS = scrollBar(GroupBox5, "ScrollBarLS", 8, 148, 220, 1, 1, 8);
    CheckTyp = checkBox(GroupBox5, "CheckTyp", 8, 172, 300, "", true);
    Label41 = label(GroupBox5, "Label41", 8, 198, "Sd, Vd");

    GroupBox6 = groupBox(*this, absorption, "GroupBox6", 4, 2, 466, 268);
    Label45 = label(GroupBox6, "Label45", 8, 22);
    // The start positions of the three bars are 20 °C, 50 % humidity and a pressure of 101. The
    // temperature bar is the only one whose range goes below zero, from -20 to 50.
    ScrollBar9 = scrollBar(GroupBox6, "ScrollBar9", 110, 20, 150, 20, -20, 50);
    Label52 = label(GroupBox6, "Label52", 268, 22);
    Label46 = label(GroupBox6, "Label46", 8, 46);
    ScrollBar10 = scrollBar(GroupBox6, "ScrollBar10", 110, 44, 150, 50, 10, 100);
    Label53 = label(GroupBox6, "Label53", 268, 46);
    Label47 = label(GroupBox6, "Label47", 8, 70);
    ScrollBar11 = scrollBar(GroupBox6, "ScrollBar11", 110, 68, 150, 101, 80, 120);
    Label54 = label(GroupBox6, "Label54", 268, 70);
    Label48 = label(GroupBox6, "Label48", 8, 98);
    Edit6 = edit(GroupBox6, "Edit6", 110, 94, 56, "8000");
    Label50 = label(GroupBox6, "Label50", 172, 98, "Hz");
    Label49 = label(GroupBox6, "Label49", 8, 124);
    Edit7 = edit(GroupBox6, "Edit7", 110, 120, 56, "20");
    Label51 = label(GroupBox6, "Label51", 172, 124, "m");
    Label55 = label(GroupBox6, "Label55", 8, 156, "?");
    Label56 = label(GroupBox6, "Label56", 8, 176, "?");
}

// ---- captions -------------------------------------------------------------------------------

std::vector<frame::WindowText> TDruck::captionTable() {
    // The table is built anew on each call, since its rows hold the control pointers and the
    // pages; it can only be asked for after createControls.
    std::vector<frame::WindowText> table = frame::standardButtonTexts(
        {SpeedButton1, nullptr, SpeedButton2, SpeedButton3, SpeedButton5, SpeedButton6});
    const char* const takeDe = "Wert aus Parametersatz übernehmen";
    const char* const takeEn = "take value from chassis parameters";
    table.insert(table.end(), {
        {RadioGroup1, "Aufstellung Boxentyp 1", "positioning of box type 1", nullptr, nullptr},
        {RadioButton0, "auf dem Boden", "on ground", nullptr, nullptr},
        {RadioButton1, "frei", "free", nullptr, nullptr},
        {RadioButton4, "frei", "free", nullptr, nullptr},
        {RadioButton8, "frei", "free", nullptr, nullptr},
        {RadioButton2, "in Wandnähe", "near of a wall", nullptr, nullptr},
        {RadioButton3, "in der Ecke", "in a corner", nullptr, nullptr},
        {Label36, "Aufstellung:", "Positioning:", nullptr, nullptr},
        {Label37, "Aufstellung:", "Positioning:", nullptr, nullptr},
        {RadioButton5, "Boden", "ground", nullptr, nullptr},
        {RadioButton9, "Boden", "ground", nullptr, nullptr},
        {RadioButton6, "Wand", "wall", nullptr, nullptr},
        {RadioButton10, "Wand", "wall", nullptr, nullptr},
        {RadioButton7, "Ecke", "corner", nullptr, nullptr},
        {RadioButton11, "Ecke", "corner", nullptr, nullptr},
        {Button6, nullptr, nullptr, takeDe, takeEn},
        {Button10, nullptr, nullptr, takeDe, takeEn},
        {Label1, "Kennschalldruck in dB/(1W1m):", "normed SPL in dB in 1m at 1W:", nullptr, nullptr},
        {Label20, "Kennschalldruck in dB/(1W1m):", "normed SPL in dB in 1m at 1W:", nullptr, nullptr},
        {Label28, "Kennschalldruck in dB/(1W1m):", "normed SPL in dB in 1m at 1W:", nullptr, nullptr},
        {Label2, "Leistung eines Chassis", "Power of one speaker", nullptr, nullptr},
        {Label22, "Leistung eines Chassis", "Power of one speaker", nullptr, nullptr},
        {Label30, "Leistung eines Chassis", "Power of one speaker", nullptr, nullptr},
        {Label5, "Anzahl der Chassis", "number of speakers", nullptr, nullptr},
        {Button4, nullptr, nullptr, "Alle Typen haben gleichen Abstand", "all speaker types have same distance"},
        {Label8, "Abstand zu Chassis", "distance to speakers", nullptr, nullptr},
        {CheckBoxDistance, "Zylinderwelle r (r²)", "cylinder-wave r (r²)",
         "keine Kugelwelle/Punktquelle z.B. bei Line-Array", "no point source/spherical wave e.g. line-array"},
        {GroupBox1, "2. Boxen-Typ", "2nd loudspeaker boxes type", nullptr, nullptr},
        {GroupBox2, "3. Boxen-Typ", "3rd loudspeaker boxes type", nullptr, nullptr},
        {GroupBox3, "Boxentyp", "box type", nullptr, nullptr},
        {CheckBox2, "Schätze Temp.", "estimate temp.",
         "Schwingspulentemperatur zur Berücksichtigung der Schalldruckreduzierung abhängig von der Leistung",
         "coil temperature to calculate reduction of pressure depending on power"},
        {CheckBox3, "Druckaddition (+6dB)", "add pressure (+6dB)",
         "addiert phasenkorrekt Schalldrücke anstatt Leistungen (Bassbereich)",
         "add sonic pressure instead of power (Bass range)"},
        {RadioButton12, "Bassreflex / vent. BP", "reflex / vented BP", nullptr, nullptr},
        {RadioButton13, "geschlossen / geschl. BP", "contained / cont. BP", nullptr, nullptr},
        {RadioButton14, "Horn (frontloaded)", "horn (frontloaded)", nullptr, nullptr},
        {RadioButton15, "Horn (folded)", "horn (folded)", nullptr, nullptr},
        {Label38, "Schwingspulentemperatur", "coil temperature", nullptr, nullptr},
        {Label43, "Membrandurchmesser (cm)", "diaphragm diameter (cm)", nullptr, nullptr},
        {GroupBox4, "Darstellung", "schema", nullptr, nullptr},
        {RadioButton_bar, "Bar", "bar", nullptr, nullptr},
        {RadioButton_graph, "Phon-Graph", "phon graph", nullptr, nullptr},
        {RadioButton_Xmax, "X-Graph", "X graph", nullptr, nullptr},
        {Label24, "Anzahl der Chassis", "number of speakers ", nullptr, nullptr},
        {Label32, "Anzahl der Chassis", "number of speakers ", nullptr, nullptr},
        {Label26, "Entfernung der Chassis", "distance of these speakers", nullptr, nullptr},
        {Label34, "Entfernung der Chassis", "distance of these speakers", nullptr, nullptr},
        {CheckBox_2, "2. Boxentyp wird benutzt", "2nd box type will be used", nullptr, nullptr},
        {CheckBox1, "3. Boxentyp wird benutzt", "3rd box type will be used", nullptr, nullptr},
        {GroupBox5, "Membranauslenkung", "diaphragm excursion", nullptr, nullptr},
        {CheckTyp, "BR anstatt geschlossen", "reflex instead of sealed", nullptr, nullptr},
        {GroupBox6, "Zusätzliche frequenzabhängige Dämpfung", "Additional frequency depending absorption", nullptr,
         nullptr},
        {Label45, "Lufttemperatur", "air temperature", nullptr, nullptr},
        {Label46, "Luftfeuchte", "air moisture", nullptr, nullptr},
        {Label47, "Luftdruck", "air pressure", nullptr, nullptr},
        {Label48, "Frequenz", "frequency", nullptr, nullptr},
        {Label49, "Abstand", "distance", nullptr, nullptr},
        {CheckBoxcub, "Graph mit kubischer Interpolation", "Graph with cubic interpolation",
         "kubische anstatt lineare Splines bei Kurven", "curves with cubic instead of linear splines"},
        {TabbedNotebook1->page(0), "weitere Lautsprecher", "further speakers", nullptr, nullptr},
        {TabbedNotebook1->page(1), "Membranauslenkung Xmax", "diaphragm excursion Xmax", nullptr, nullptr},
        {TabbedNotebook1->page(2), "Frequenzabh. Dämpfung", "Frequency dep. absorption", nullptr, nullptr},
    });
    return table;
}

namespace {

// The closing bracket belongs to the bracket that the two window captions open before they append
// this text.
std::string driverTitle() { return CurrentDriver.manufactor + " " + CurrentDriver.name + ")"; }

}  // namespace

// The hints come from the same range rules as the shades and limits of the calculations, so
// changing a rule changes the hint too. EditPmax, EditXmax, EditDia and Editfgu of the excursion
// page have no row here.
void TDruck::applyRangeHints(bool english) {
    const frame::RangeHint hints[] = {
        {Edit1, &maxspl::kSensitivityRange}, {Edit2, &maxspl::kSensitivityRange},
        {Edit3, &maxspl::kSensitivityRange}, {Edit5, &maxspl::kPowerRange},
        {Edit4, &maxspl::kDiameterRange},    {Edit6, &maxspl::kAbsorptionFrequencyRange},
        {Edit7, &maxspl::kAbsorptionDistanceRange},
    };
    // The qualification is needed: the plain name would find this member function first and not
    // the routine of the frame.
    frame::applyRangeHints(hints, english);
}

void TDruck::SetCaptionsGerman() {
    frame::applyHelpFileName(false);
    // The driver's name is read at each call, so applying the captions again is what brings a
    // newly chosen driver into the title.
    setCaption("maximaler Schalldruck (z.B. " + driverTitle());
    frame::applyWindowTexts(captionTable(), false);
    applyRangeHints(false);
}

void TDruck::SetCaptionsEnglish() {
    frame::applyHelpFileName(true);
    setCaption("maximum Sonic Pressure Level (e.g. " + driverTitle());
    frame::applyWindowTexts(captionTable(), true);
    applyRangeHints(true);
}

// ---- handlers ---------------------------------------------------------------------------------

void TDruck::connectHandlers() {
    OnCreate = handler(this, &TDruck::FormCreate);
    OnShow = handler(this, &TDruck::FormShow);
    OnActivate = handler(this, &TDruck::FormActivate);
    OnPaint = handler(this, &TDruck::FormPaint);
    OnResize = handler(this, &TDruck::FormResize);
    Edit1->OnChange = handler(this, &TDruck::Edit1Change);
    Edit2->OnChange = handler(this, &TDruck::Edit2Change);
    Edit3->OnChange = handler(this, &TDruck::Edit3Change);
    Edit4->OnChange = handler(this, &TDruck::Edit4Change);
    Edit5->OnChange = handler(this, &TDruck::Edit5Change);
    // Pairs of a control and a member function let one loop connect them all. A new bar needs a
    // row here, otherwise moving it has no effect on the results.
    const std::pair<ScrollBar*, void (TDruck::*)(Control&)> bars[] = {
        {ScrollBar1, &TDruck::ScrollBar1Change}, {ScrollBar2, &TDruck::ScrollBar2Change},
        {ScrollBar3, &TDruck::ScrollBar3Change}, {ScrollBar4, &TDruck::ScrollBar4Change},
        {ScrollBar5, &TDruck::ScrollBar5Change}, {ScrollBar6, &TDruck::ScrollBar6Change},
        {ScrollBar7, &TDruck::ScrollBar7Change}, {ScrollBar8, &TDruck::ScrollBar8Change},
        {ScrollBarTemp, &TDruck::ScrollBarTempChange}, {SBar_draw, &TDruck::SBar_drawChange},
        {ScrollBarLS, &TDruck::ScrollBarLSChange}, {ScrollBar9, &TDruck::ScrollBar9Change},
        {ScrollBar10, &TDruck::ScrollBar10Change}, {ScrollBar11, &TDruck::ScrollBar11Change}};
    for (const auto& [bar, member] : bars) bar->OnChange = handler(this, member);
    // These are the buttons whose handlers can be listed uniformly. The bar and excursion displays
    // are connected separately below, so a search for every radio button has to look in both
    // places.
    const std::pair<RadioButton*, void (TDruck::*)(Control&)> radios[] = {
        {RadioButton0, &TDruck::RadioButton0Click},   {RadioButton1, &TDruck::RadioButton1Click},
        {RadioButton2, &TDruck::RadioButton2Click},   {RadioButton3, &TDruck::RadioButton3Click},
        {RadioButton4, &TDruck::RadioButton4Click},   {RadioButton5, &TDruck::RadioButton5Click},
        {RadioButton6, &TDruck::RadioButton6Click},   {RadioButton7, &TDruck::RadioButton7Click},
        {RadioButton8, &TDruck::RadioButton8Click},   {RadioButton9, &TDruck::RadioButton9Click},
        {RadioButton10, &TDruck::RadioButton10Click}, {RadioButton11, &TDruck::RadioButton11Click},
        {RadioButton12, &TDruck::RadioButton12Click}, {RadioButton13, &TDruck::RadioButton13Click},
        {RadioButton14, &TDruck::RadioButton14Click}, {RadioButton15, &TDruck::RadioButton15Click},
        {RadioButton_graph, &TDruck::RadioButton_graphClick}, {RadioButtondBA, &TDruck::RadioButtondBAClick},
        {RadioButtonDBB, &TDruck::RadioButtonDBBClick},   {RadioButtonDBC, &TDruck::RadioButtonDBCClick},
        {RadioButtondBD, &TDruck::RadioButtondBDClick},   {RadioButtonCCIR, &TDruck::RadioButtonCCIRClick},
        {RadioPmax, &TDruck::RadioPmaxClick},             {RadioXmax, &TDruck::RadioXmaxClick},
        {RadioD, &TDruck::RadioDClick},                   {Radiofgu, &TDruck::RadiofguClick}};
    for (const auto& [radio, member] : radios) radio->OnClick = handler(this, member);
    CheckBox2->OnClick = handler(this, &TDruck::CheckBox2Click);
    CheckBox3->OnClick = handler(this, &TDruck::CheckBox3Click);
    CheckBoxDistance->OnClick = handler(this, &TDruck::CheckBoxDistanceClick);
    scroll->OnChange = handler(this, &TDruck::scrollChange);
    CheckBox_2->OnClick = handler(this, &TDruck::CheckBox_2Click);
    CheckBox1->OnClick = handler(this, &TDruck::CheckBox1Click);
    RadioButton_bar->OnClick = handler(this, &TDruck::RadioButton_barClick);
    RadioButton_Xmax->OnClick = handler(this, &TDruck::RadioButton_XmaxClick);
    Button7->OnClick = handler(this, &TDruck::Button7Click);
    Button11->OnClick = handler(this, &TDruck::Button11Click);
    Button8->OnClick = handler(this, &TDruck::Button8Click);
    Button9->OnClick = handler(this, &TDruck::Button9Click);
    Button4->OnClick = handler(this, &TDruck::Button4Click);
    Button10->OnClick = handler(this, &TDruck::Button10Click);
    Button6->OnClick = handler(this, &TDruck::Button6Click);
    Button3->OnClick = handler(this, &TDruck::Button3Click);
    CheckTyp->OnClick = handler(this, &TDruck::CheckTypClick);
    EditPmax->OnChange = handler(this, &TDruck::EditPmaxChange);
    EditXmax->OnChange = handler(this, &TDruck::EditXmaxChange);
    EditDia->OnChange = handler(this, &TDruck::EditDiaChange);
    Editfgu->OnChange = handler(this, &TDruck::EditfguChange);
    ButtonPmax->OnClick = handler(this, &TDruck::ButtonPmaxClick);
    ButtonXmax->OnClick = handler(this, &TDruck::ButtonXmaxClick);
    Buttondia->OnClick = handler(this, &TDruck::ButtondiaClick);
    Edit6->OnChange = handler(this, &TDruck::Edit6Change);
    Edit7->OnChange = handler(this, &TDruck::Edit7Change);
    // The save button's dialog has a title of its own.
    Frame.wireStandardButtons({SpeedButton1, nullptr, SpeedButton2, SpeedButton3, nullptr, SpeedButton6}, Button1,
                              {.draw = {}, .writeConfig = {}, .readConfig = [this](const IniFile& ini) { LoadMaxSplConfig(ini); }});
    // Connected by hand because the standard wiring above was given a null pointer in the place of
    // this button.
    SpeedButton5->OnClick = handler(this, &TDruck::SpeedButton5Click);
    SpeedButton7->OnClick = handler(this, &TDruck::SpeedButton7Click);
}

void TDruck::FormCreate(Control&) {}

void TDruck::FormShow(Control&) {
    {
        // The settings object lives only in this inner block, so it is released before the
        // captions and calculations below run.
        const IniFile ini = SettingsStore();
        Frame.readLanguageAndHelp(ini);
        const std::string folder = keys::DefaultInitDir.read(ini);
        SaveDialog1.initialDir = folder;
        OpenDialog1.initialDir = folder;
    }
    // The language is applied before numbers are put into the edits, because the start values are
    // written with the window's decimal mark.
    frame::applyLanguage(*this);
    // The driver's values are taken over at the first showing only. On later showings the edits
    // keep what the user entered, while the results are still computed again.
    if (!shownBefore_) {
        shownBefore_ = true;
        startFromCurrentDriver();
    }
    UpdateSameDistanceButton();
    CalcMaxSpl();
    CalcDiaphragmExcursion();
    CalcAirAbsorption();
}

// Runs after the handlers are connected, so each text written here may start a calculation;
// FormShow computes once more when all values are in place.
void TDruck::startFromCurrentDriver() {
    // The design's texts in the window's decimal mark, then the current
    // driver's sensitivity, power and diameter through the take-over
    // buttons' own routines, as the box windows start from the driver.
    for (Edit* e : {Edit4, EditXmax, EditDia}) e->setText(LocalizeDecimalMark(LocalizeDecimalMark(e->text(), 2), 0));
    const TDriverParams& d = CurrentDriver;
    if (driverSensitivity()) Button10Click(*Button10);
    // Button6Click writes the power without checking it, so the range is tested here. A driver
    // whose power is 0, or above 100 kW, leaves the design value of 100 W standing.
    if (d.RMSpower >= 0.1 && d.RMSpower <= maxspl::kPowerRange.valid.hi) Button6Click(*Button6);
    // The take-over routines for the diameter don't check it either. A missing diameter of 0 lies
    // outside the range, and the start values 25.5 cm and 26.0 cm then remain on the two pages.
    if (kDiameterRange.contains(d.dia)) {
        Button3Click(*Button3);
        ButtondiaClick(*Buttondia);
    }
}

// Computes the sensitivity from resonance frequency, equivalent volume and electrical Q instead of
// reading a stored figure. The button, the start values and the level at rated power all use this
// routine, so they can't disagree with each other.
std::optional<double> TDruck::driverSensitivity() const {
    const TDriverParams& d = CurrentDriver;
    // The lower bounds keep the divisor away from zero and the logarithm's argument positive.
    // Writing the test as a negated "all are large enough" also rejects a value that is not a
    // number, since comparisons with it are false.
    if (!(d.fs >= 10 && d.Vas >= 0.01 && d.Qes >= 0.01)) return std::nullopt;
    const double pi = 3.14159265358979323846;
    // The sum is 112 dB plus ten times the logarithm of the efficiency, the inverse of
    // efficiencyPercent. With fs = 30, Vas = 100 and Qes = 0.4 the fraction is 26648 / 4035361 =
    // 0.0066, which gives 112 - 21.8 = 90.2 dB.
    return 112 + 10 * std::log10(pi * pi * d.fs * d.fs * d.fs * (d.Vas * 0.001) / (d.Qes * 10088402));
}

// The current driver may have changed while another window was active, so its captions and both
// availability flags are derived again on each activation. The edits are not touched; taking a
// value over needs a click.
void TDruck::FormActivate(Control&) {
    Frame.readLanguageAndHelp(SettingsStore());
    const TDriverParams& d = CurrentDriver;
    const std::string watts = formatFixed(d.RMSpower, 0);
    Button6->setCaption("< " + watts + " W");
    const std::optional<double> s = driverSensitivity();
    // The question mark stays in the captions when the sensitivity, or the level at rated power,
    // can't be computed.
    std::string sText = "?";
    std::string ratedText = "?";
    // A driver without an RMS power has no level at it: the logarithm of 0 or less.
    ratedLevelValid_ = false;
    if (s) {
        sText = formatFixed(*s, 1);
        if (d.RMSpower > 0) {
            // Adds the gain of the rated power over 1 W: 90.2 dB and 100 W give 90.2 + 20 = 110.2
            // dB.
            RatedPowerLevel = *s + 10 * std::log10(double(d.RMSpower));
            ratedText = formatFixed(RatedPowerLevel, 1);
            ratedLevelValid_ = true;
        }
    }
    Button10->setCaption("< " + LocalizeDecimalMark(sText, 0) + " dB");
    Button3->setCaption("< " + LocalizeDecimalMark(formatFixed(d.dia, 1), 0) + " cm");
    ButtonPmax->setCaption("< " + LocalizeDecimalMark(ratedText, 0) + " dB @ " + watts + " W");
    // The driver's extra parameter is free text, so it counts as an excursion only if it is
    // switched on, its name contains both "Xmax" and "mm", and its value reads as a number. The
    // edit it would fill is in millimetres, hence the test for the unit.
    xmaxAvailable_ = d.useXparameter && d.Xparameter.find("Xmax") != std::string::npos &&
                     d.Xparameter.find("mm") != std::string::npos && IsNumberText(d.Xvalue);
    if (xmaxAvailable_ && ParseNumber(d.Xvalue) > 0)
        ButtonXmax->setCaption("< Xmax=" + d.Xvalue + "mm");
    else if (!xmaxAvailable_)
        ButtonXmax->setCaption("< Xmax");
    Buttondia->setCaption("< d=" + LocalizeDecimalMark(formatFixed(d.dia, 1), 0) + " cm");
    // Has to follow the two assignments of ratedLevelValid_ and xmaxAvailable_, because the
    // buttons are enabled from these flags.
    updateTakeOverButtons();
    frame::applyLanguage(*this);
    UpdateSameDistanceButton();
    CalcMaxSpl();
}

// A take-over button is off while its own quantity is being solved for, since the result would
// overwrite the value taken over. The level and the excursion also need a usable driver value. The
// lowest frequency has no such button.
void TDruck::updateTakeOverButtons() {
    ButtonPmax->setEnabled(!RadioPmax->checked() && ratedLevelValid_);
    ButtonXmax->setEnabled(!RadioXmax->checked() && xmaxAvailable_);
    Buttondia->setEnabled(!RadioD->checked());
}

void TDruck::FormPaint(Control&) {
    // The scope object is held until the handler returns, so that the caption changes and the
    // drawing below all happen within it.
    const frame::WindowFrame::PaintScope scope(Frame);
    Frame.paintBasics(SpeedButton7);
    frame::applyLanguage(*this);
    // There are three cases: any display other than the bar draws the graph, a visible bar gets
    // its ticks, and a bar that is selected but hidden gets nothing, because ticks without it
    // would stand alone.
    if (!barSelected())
        DrawSplGraph();
    else if (Gauge->visible())
        drawBarTicks();
}

void TDruck::drawBarTicks() {
    // A tick every 10 dB from 80 to 170 dB under the bar, above its labels.
    Canvas& c = canvas();
    // The pen belongs to the shared canvas, so it is kept here and put back at the end; otherwise
    // later drawing would inherit the frame pen.
    const Pen kept = c.pen;
    c.pen = frame::chartFramePen();
    const Rect bar = Gauge->bounds();
    for (int db = 80; db <= 170; db += 10) {
        // The same scale as for the labels, but taken from the bar's real bounds: with a width of
        // 1100, the 90 dB tick lies 122 pixels from the left edge. At 170 dB the result is exactly
        // the right edge.
        const int x = bar.left + (db - 80) * (bar.right - bar.left) / 90;
        c.moveTo(x, bar.bottom);
        c.lineTo(x, bar.bottom + 5);
    }
    c.pen = kept;
}

void TDruck::FormResize(Control&) {
    // The paint draws the graph when the bar is not selected.
    refreshGraph();
}

void TDruck::refreshGraph() {
    // A repaint asked for during painting would lead to the next paint and so on without end.
    // Calculations can therefore call this freely, even when the paint itself has set them off.
    if (Frame.painting()) return;
    repaint();
}

void TDruck::InputChange(Control&) { CalcMaxSpl(); }

// Only the edit is written; computing the level is left to that edit's own change handler, so a
// moved bar and a typed number take the same path.
void TDruck::scrollChange(Control&) { Edit5->setText(std::to_string(scroll->position())); }

// The controls and the button for equal distances are updated before the level is computed, so
// that the calculation meets the group in its new state.
void TDruck::CheckBox_2Click(Control&) {
    if (CheckBox_2->checked())
        EnableSecondGroup();
    else
        DisableSecondGroup();
    UpdateSameDistanceButton();
    CalcMaxSpl();
}

void TDruck::CheckBox1Click(Control&) {
    if (CheckBox1->checked())
        EnableThirdGroup();
    else
        DisableThirdGroup();
    UpdateSameDistanceButton();
    CalcMaxSpl();
}

void TDruck::RadioButton_barClick(Control&) {
    CalcMaxSpl();
    refreshGraph();
}

// The bar and its ten labels are controls of the form, so they would stay in front of a graph
// painted in the same area. They are hidden first, then the excursion is computed, and only then
// is the repaint requested.
void TDruck::RadioButton_XmaxClick(Control&) {
    Gauge->setVisible(false);
    for (Label* l : ScaleLabels) l->setVisible(false);
    LabelBarLow->setVisible(false);
    LabelBarHigh->setVisible(false);
    CalcDiaphragmExcursion();
    refreshGraph();
}

void TDruck::DistanceButtonClick(Control& sender) {
    // Turns the clicked button into tenths of a metre: 1 m is 10, 2 m is 20, 5 m is 50. The sender
    // is compared by address, and any other sender counts as the 10 m button, so a further button
    // needs its own case before the last.
    const int position = &sender == Button7 ? 10 : &sender == Button11 ? 20 : &sender == Button8 ? 50 : 100;
    ScrollBar2->setPosition(position);
}

// Copies the distance of group 1 to each group in use. The three distance bars share the range
// 1..500, so the position passes over unchanged. A group not in use keeps its distance and is
// merely made sure to be disabled.
void TDruck::Button4Click(Control&) {
    if (CheckBox_2->checked())
        ScrollBar5->setPosition(ScrollBar2->position());
    else
        DisableSecondGroup();
    if (CheckBox1->checked())
        ScrollBar8->setPosition(ScrollBar2->position());
    else
        DisableThirdGroup();
}

void TDruck::Button10Click(Control&) {
    // Without a computable sensitivity the edit keeps its text, so a click on a button captioned
    // "?" changes nothing.
    if (const std::optional<double> s = driverSensitivity())
        Edit1->setText(LocalizeDecimalMark(formatFixed(*s, 1), 0));
}

void TDruck::Button6Click(Control&) {
    const double p = CurrentDriver.RMSpower;
    // The bar must be set first, because its change handler writes the bar's position into the
    // edit, and the line below then replaces it by the real power. With 1500 W the edit briefly
    // shows 1000 and ends at 1500; in the reverse order it would stay at 1000.
    scroll->setPosition(p <= 1 ? 1 : p >= 1000 ? 1000 : int(roundHalfEven(p)));
    Edit5->setText(formatFixed(p, 0));
}

// Fills the diameter used for the level page; the excursion page has an edit of its own, EditDia,
// so the two can differ.
void TDruck::Button3Click(Control&) { Edit4->setText(LocalizeDecimalMark(formatFixed(CurrentDriver.dia, 1), 0)); }

// Disables the edit of the selected quantity, which now receives the result, and enables the other
// three as inputs. The calculation comes last, so that it finds the edits already in their new
// roles.
void TDruck::SelectorClick(Control&) {
    const std::pair<RadioButton*, Edit*> rows[4] = {
        {RadioPmax, EditPmax}, {RadioXmax, EditXmax}, {RadioD, EditDia}, {Radiofgu, Editfgu}};
    for (const auto& [selector, input] : rows) input->setEnabled(!selector->checked());
    updateTakeOverButtons();
    CalcDiaphragmExcursion();
}

void TDruck::ExcursionInputChange(Control& sender) {
    // Writing the result into the selected quantity's edit starts nothing.
    const std::pair<Control*, RadioButton*> own[4] = {
        {EditPmax, RadioPmax}, {EditXmax, RadioXmax}, {EditDia, RadioD}, {Editfgu, Radiofgu}};
    // With RadioD checked, a change in EditDia ends here, while a change in EditXmax goes on to a
    // new calculation of the diameter.
    for (const auto& [input, selector] : own)
        if (&sender == input && selector->checked()) return;
    CalcDiaphragmExcursion();
}

void TDruck::ButtonPmaxClick(Control&) {
    // The flag is tested first, since the level may be stale without it. Levels of 1 dB or less
    // are not taken over either, and the edit then keeps its text.
    if (ratedLevelValid_ && RatedPowerLevel > 1) EditPmax->setText(LocalizeDecimalMark(formatFixed(RatedPowerLevel, 1), 0));
}

// The driver's text is taken over with its own number of decimals and only its decimal mark
// adapted. There is no check here: the button is enabled only when the last activation found the
// text to be a number.
void TDruck::ButtonXmaxClick(Control&) { EditXmax->setText(LocalizeDecimalMark(CurrentDriver.Xvalue, 0)); }

void TDruck::ButtondiaClick(Control&) { EditDia->setText(LocalizeDecimalMark(formatFixed(CurrentDriver.dia, 1), 0)); }

void TDruck::AbsorptionChange(Control&) { CalcAirAbsorption(); }

void TDruck::SpeedButton7Click(Control&) { openDriverLink(); }

void TDruck::EnableSecondGroup() {
    // The list names its element type because edits and scroll bars have different pointer types,
    // from which none could be deduced. Enable and disable must list the same controls, or one
    // would stay stuck in its last state.
    for (Control* c : std::initializer_list<Control*>{Edit2, ScrollBar3, ScrollBar4, ScrollBar5}) c->setEnabled(true);
}

// Only the inputs are switched off; their values stay, so switching the group on again brings back
// the former entries. The placement buttons are not in the list and remain usable.
void TDruck::DisableSecondGroup() {
    for (Control* c : std::initializer_list<Control*>{Edit2, ScrollBar3, ScrollBar4, ScrollBar5}) c->setEnabled(false);
}

void TDruck::EnableThirdGroup() {
    for (Control* c : std::initializer_list<Control*>{Edit3, ScrollBar6, ScrollBar7, ScrollBar8}) c->setEnabled(true);
}

void TDruck::DisableThirdGroup() {
    for (Control* c : std::initializer_list<Control*>{Edit3, ScrollBar6, ScrollBar7, ScrollBar8}) c->setEnabled(false);
}

// One further group in use is enough. Both check box handlers call this, as do showing, activating
// and a change of language.
void TDruck::UpdateSameDistanceButton() { Button4->setEnabled(CheckBox_2->checked() || CheckBox1->checked()); }

// Reads the type from the radio buttons at each call, so no second copy of the choice has to be
// kept in step. Falling back to the reflex type also gives a defined result if no button is
// checked.
maxspl::BoxKind TDruck::boxKind() const {
    if (RadioButton13->checked()) return maxspl::BoxKind::Closed;
    if (RadioButton14->checked()) return maxspl::BoxKind::FrontHorn;
    if (RadioButton15->checked()) return maxspl::BoxKind::FoldedHorn;
    return maxspl::BoxKind::Reflex;
}
