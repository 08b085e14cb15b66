/*
 * Runs a window of six small electronics calculators, one per tab: LED series resistor,
 * transformer supply, adjustable regulator, multivibrator, Zener stabiliser and real voltage
 * source. Typing in an edit, changing an option or double-clicking a unit calls the page's compute
 * method, which reads the edits, colours them by their ranges, converts to base units, asks a
 * solver in circuits and writes the results back, with "?" where there is none. Writing a result
 * raises a change event as well, so the handlers test which quantity is wanted, or whether the
 * edit is enabled, before they compute. The ripple chart and the Zener diagram are painted from
 * results stored in ripple_ and zenerState_, so a repaint needs no new solution. Controls must
 * exist before captions are applied, and handlers are connected last.
 */
#include "circuits/standard_circuits_window.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "circuits/standard_circuits_pictures.h"
#include "core/arithmetic.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "frame/chart_style.h"
#include "frame/range_rules.h"
#include "frame/resistor_hand_overs.h"
#include "frame/tool_window.h"
#include "frame/window_captions.h"

using namespace platform;
using frame::editValue;

TElectroStandards* ElectroStandards = nullptr;

namespace {

// Results and inputs at or below this count as zero, so they are refused as divisors. The -1 that
// marks an unreadable edit falls under it too, which lets one comparison catch both cases.
constexpr double kNearZero = 1e-11;

// The values double as tab indexes, so their order must match the order in which createControls
// adds the sheets. Moving a page means changing the enum and both name arrays there together.
enum StandardsPage { kLedPage, kSupplyPage, kRegulatorPage, kMultivibratorPage, kZenerPage, kRealSourcePage };

// The ranges that colour the edits, stated in their hints.
// A value in the unit its label shows (Ohm, kOhm, nF, uF ...): up to a million of it.
const frame::RangeRule kPositive{.valid = frame::aboveUpTo(0, 1e6)};
// The transformer supply: voltages up to 1 kV, a diode's forward voltage up to 10 V, a mains frequency
// up to 1 kHz, a charge capacitor up to 1 F, a constant load up to 100 A or 100 kW.
const frame::RangeRule kSupplyVoltage{.valid = frame::aboveUpTo(0, 1000), .unit = "V"};
const frame::RangeRule kDiodeForward{.valid = frame::aboveUpTo(0, 10), .unit = "V"};
const frame::RangeRule kFrequency{.valid = frame::between(10, 1000), .unit = "Hz"};
const frame::RangeRule kChargeCapacitor{.valid = frame::aboveUpTo(0, 1e6)};
const frame::RangeRule kLoadResistor{.valid = {0, 1e8, false, false}, .unit = "Ohm"};
// The limits of the two load rules are in the unit typed into the edit, not in base units: 1e5 mA
// is the 100 A and 1e8 mW the 100 kW stated above. CalcTransformerSupply therefore judges the
// numbers before it divides them by 1000.
const frame::RangeRule kLoadCurrent{.valid = frame::between(0, 1e5)};
const frame::RangeRule kLoadPower{.valid = frame::between(0, 1e8)};
// The regulator's resistors up to 100 MOhm and its load current up to 10 A.
const frame::RangeRule kRegulatorResistor{.valid = frame::aboveUpTo(0, 1e8)};
// Also in mA, so 10000 stands for 10 A. CalcAdjustableRegulator checks the typed number against
// this rule first and converts to ampere afterwards.
const frame::RangeRule kRegulatorCurrent{.valid = frame::between(0, 10000)};
// The Zener stabiliser's voltages up to 10 kV.
const frame::RangeRule kZenerVoltage{.valid = frame::aboveUpTo(0, 10000), .unit = "V"};
// The LED page's inputs: a supply up to 1 kV, up to 1000 LEDs in a row, a forward voltage up to 100 V,
// a resistor up to 100 MOhm, a current up to 10 A.
const frame::RangeRule kLedSupply{.valid = frame::aboveUpTo(0, 1000), .unit = "V"};
// The range alone would let 2.5 LEDs through; UpdateLedPage adds the whole-number demand by
// reading any other text as -1, which this rule then rejects.
const frame::RangeRule kLedCount{.valid = frame::aboveUpTo(0, 1000)};
const frame::RangeRule kLedForward{.valid = frame::aboveUpTo(0, 100), .unit = "V"};
const frame::RangeRule kLedResistor{.valid = frame::aboveUpTo(0, 1e8), .unit = "Ohm"};
const frame::RangeRule kLedCurrent{.valid = frame::aboveUpTo(0, 10000), .unit = "mA"};

RadioButton* standardsRadio(Form& f, Control* parent, const char* name, int left, int top, int width, bool checked = false) {
    auto* r = f.make<RadioButton>(parent, name);
    r->setBounds(left, top, width, 17);
    r->setChecked(checked);
    return r;
}

// Default texts are written with a decimal point in the source and localised here, so "0.7"
// appears with the mark of the current language. applyCaptions swaps the mark again when the
// language changes.
Edit* standardsEdit(Form& f, Control* parent, const char* name, int left, int top, const char* text) {
    return f.edit(parent, name, left, top, 81, LocalizeDecimalMark(text, 0));
}

/// A unit label that a double click moves on.
Label* standardsUnit(Form& f, Control* parent, const char* name, int left, int top, const char* caption) {
    Label* l = f.label(parent, name, left, top, caption);
    l->setCursor(Cursor::Hand);
    l->setFontStyle(false, false, true);
    return l;
}

// Callers pass the parsed value rather than let this read the edit, because some readings are
// stricter than plain parsing, such as the LED count. An unreadable edit arrives as -1, which lies
// outside the ranges that start at 0 or above and so gets the colour of an invalid input.
void colour(Edit& edit, const frame::RangeRule& rule, double v) { edit.setColor(rule.colour(v)); }

// The German text comes first in the argument list although the flag asks for English. Swapped
// arguments would compile and show the wrong language.
const char* tr(bool english, const char* german, const char* englishText) { return english ? englishText : german; }

/// Why a diagram of w x h is empty beside red inputs, in two lines where one does not fit.
void drawInvalidReason(Canvas& c, int w, int h, bool english) {
    // The reason is split only if it is wider than the chart and holds ": ". Without a colon it
    // stays on one line even when it is too wide, as there is no place to break it.
    const std::string reason = frame::invalidDesignReason(english);
    frame::ChartFrame chart;
    chart.left = 10;
    chart.right = w - 10;
    chart.top = 10;
    chart.bottom = h - 10;
    const std::size_t colon = reason.find(": ");
    if (c.textWidth(reason) <= chart.width() || colon == std::string::npos) {
        frame::drawChartReason(c, chart, reason);
        return;
    }
    // Both lines get a band two line heights tall, the second shifted down by one line. With h =
    // 182 and line = 20 the first band runs from 61 to 101 and the second from 81 to 121; their
    // centres, 81 and 101, lie evenly about the middle of the box at 91.
    const int line = c.textHeight(reason) + 4;
    chart.bottom = h / 2 + line / 2;
    chart.top = chart.bottom - 2 * line;
    // The first line keeps the colon (colon + 1 characters), and the second starts at colon + 2 so
    // that the space after the colon does not indent it.
    frame::drawChartReason(c, chart, reason.substr(0, colon + 1));
    chart.top += line;
    chart.bottom += line;
    frame::drawChartReason(c, chart, reason.substr(colon + 2));
}

}  // namespace

// The order of the steps matters: applyLanguage writes into controls that createControls makes,
// and connectHandlers comes last so that filling in the texts does not start computations while
// the window is being built. The first results appear with FormShow, which computes every page.
TElectroStandards::TElectroStandards() : Form("ElectroStandards"), Frame(*this, frame::kElectronicsCalculatorRow) {
    // A change of language: the captions, the hints and every page's results; the paint draws them.
    Frame.languageStep.set(frame::captionsStep(*this, [this] { computeEveryPage(); }));
    setPosition(FormPosition::ScreenCenter);
    setBorderStyle(FormBorder::Single);
    createControls();
    setHelpContext(Frame.helpContext());
    frame::applyLanguage(*this);
    connectHandlers();
}

// Builds the toolbar and the tabs, then fills one tab after the other. The English caption and the
// German tab names set here are only initial texts, replaced by applyCaptions before the window is
// shown.
void TElectroStandards::createControls() {
    setClientSize(862, 442);
    setCaption("Electronical Standard Applications");
    const ButtonPlace row[] = {{&SpeedButton1, "SpeedButton1", Glyph::Close},
                               {&SpeedButton2, "SpeedButton2", Glyph::Update},
                               {&SpeedButton3, "SpeedButton3", Glyph::Print},
                               {&SpeedButton4, "SpeedButton4", Glyph::Help}};
    buttonRow(row, 8, 4);
    Button6 = frame::placed<Button>(*this, nullptr, "Button6", 360, 8, 113, 25);
    Button1 = frame::cancelButton(*this, "Button1", 20, 60);
    Button1->setVisible(false);   // Escape still closes; Enter in an edit does not
    TabbedNotebook1 = make<PageControl>(nullptr, "TabbedNotebook1");
    TabbedNotebook1->setBounds(8, 40, 846, 393);
    const char* tabs[] = {"LED-Vorwiderstand", "Trafo-Netzteil", "Einstellbarer Stabi", "Multivibrator", "Z-Diode",
                          "Reale Stromversorgung"};
    const char* sheets[] = {"TabSheet1", "TabSheet2", "TabSheet3", "TabSheet4", "TabSheet5", "TabSheet6"};
    // Sheets are added in the order of StandardsPage, since page(kLedPage) and the following calls
    // look them up by that index.
    for (int i = 0; i < 6; ++i) TabbedNotebook1->addPage(sheets[i], tabs[i]);
    createLedPage(TabbedNotebook1->page(kLedPage));
    createSupplyPage(TabbedNotebook1->page(kSupplyPage));
    createRegulatorPage(TabbedNotebook1->page(kRegulatorPage));
    createMultivibratorPage(TabbedNotebook1->page(kMultivibratorPage));
    createZenerPage(TabbedNotebook1->page(kZenerPage));
    createRealSourcePage(TabbedNotebook1->page(kRealSourcePage));
    // The schematics are drawn after all pages exist because drawPictures takes the canvas and
    // size of images that the page methods create.
    drawPictures();
}

// The page starts with the resistor as the wanted quantity: RadioButton3 is checked, and Edit5 and
// its unit are disabled to match. applyLedChoice moves that state when another quantity is chosen,
// so the initial settings here must agree with what it would set.
void TElectroStandards::createLedPage(Control* page) {
    RadioButton1 = standardsRadio(*this, page, "RadioButton1", 8, 26, 150);
    Edit1 = standardsEdit(*this, page, "Edit1", 160, 24, "12");
    Label1 = label(page, "Label1", 246, 28, "V ");
    Label2 = label(page, "Label2", 24, 68);
    Edit2 = standardsEdit(*this, page, "Edit2", 160, 64, "2");
    Button4 = frame::placed<Button>(*this, page, "Button4", 246, 62, 49, 25, "max?");
    RadioButton4 = standardsRadio(*this, page, "RadioButton4", 8, 106, 150);
    Edit6 = standardsEdit(*this, page, "Edit6", 160, 104, "10");
    Label6 = label(page, "Label6", 246, 108, "mA ");
    RadioButton3 = standardsRadio(*this, page, "RadioButton3", 8, 154, 150, true);
    Edit5 = standardsEdit(*this, page, "Edit5", 160, 152, "");
    Edit5->setEnabled(false);
    Label5 = label(page, "Label5", 246, 156, "Ohm");
    Label5->setEnabled(false);
    // The power in the resistor follows from the other quantities and cannot be chosen as wanted.
    // Its radio button stays disabled and only serves as a caption, and Edit7 is written by
    // UpdateLedPage alone.
    RadioButton5 = standardsRadio(*this, page, "RadioButton5", 8, 194, 150);
    RadioButton5->setEnabled(false);
    Edit7 = standardsEdit(*this, page, "Edit7", 160, 192, "");
    Edit7->setEnabled(false);
    Label7 = label(page, "Label7", 246, 196, "mW");
    Label7->setEnabled(false);
    for (RadioButton* r : {RadioButton1, RadioButton3, RadioButton4, RadioButton5}) r->setFontColor(colors::Blue);
    Label3 = label(page, "Label3", 384, 28);
    Edit3 = standardsEdit(*this, page, "Edit3", 504, 24, "2");
    ComboBox1 = comboBox(page, "ComboBox1", 592, 24, 201, {}, -1, ComboStyle::DropDown);
    ScrollBar1 = scrollBar(page, "ScrollBar1", 160, 280, 201, 1, 1, 100);
    ScrollBar1->setLargeChange(10);
    Label10 = label(page, "Label10", 24, 282);
    Label8 = label(page, "Label8", 24, 224);
    Label9 = label(page, "Label9", 24, 250);
    Label79 = label(page, "Label79", 24, 312);
    Label11 = label(page, "Label11", 24, 336);
    Image1 = frame::placed<Image>(*this, page, "Image1", 384, 104, 305, 233);
}

// The page starts with the AC voltage as the result, so RadioButton6 is checked and Edit8
// disabled, while Edit9 takes the DC voltage. The click handlers of RadioButton6 and RadioButton7
// swap the two edits and must keep exactly one of them enabled.
void TElectroStandards::createSupplyPage(Control* page) {
    GroupBox1 = frame::placed<GroupBox>(*this, page, "GroupBox1", 8, 0, 257, 126);
    Control* g = GroupBox1;
    RadioButton6 = standardsRadio(*this, g, "RadioButton6", 8, 18, 150, true);
    Edit8 = standardsEdit(*this, g, "Edit8", 160, 16, "");
    Edit8->setEnabled(false);
    RadioButton7 = standardsRadio(*this, g, "RadioButton7", 8, 50, 150);
    Edit9 = standardsEdit(*this, g, "Edit9", 160, 48, "10");
    Label12 = label(g, "Label12", 24, 84);
    Edit10 = standardsEdit(*this, g, "Edit10", 160, 80, "0.7");
    Label14 = label(g, "Label14", 16, 104, "P = ? mW");
    Label13 = label(page, "Label13", 24, 140);
    Edit11 = standardsEdit(*this, page, "Edit11", 176, 136, "50");
    RadioButton8 = standardsRadio(*this, page, "RadioButton8", 8, 170, 166, true);
    RadioButton8->setEnabled(false);
    Edit12 = standardsEdit(*this, page, "Edit12", 176, 168, "");
    Edit12->setEnabled(false);
    RadioButton9 = standardsRadio(*this, page, "RadioButton9", 8, 194, 166);
    RadioButton9->setEnabled(false);
    Edit13 = standardsEdit(*this, page, "Edit13", 176, 192, "");
    Edit13->setEnabled(false);
    RadioButton10 = standardsRadio(*this, page, "RadioButton10", 8, 226, 166);
    RadioButton10->setEnabled(false);
    Edit14 = standardsEdit(*this, page, "Edit14", 176, 224, "220");
    CheckBox2 = checkBox(page, "CheckBox2", 8, 266, 166, "", true);
    Edit15 = standardsEdit(*this, page, "Edit15", 176, 264, "470");
    Label15 = label(page, "Label15", 24, 292);
    Edit16 = standardsEdit(*this, page, "Edit16", 176, 288, "5");
    Label17 = label(page, "Label17", 24, 316);
    Edit17 = standardsEdit(*this, page, "Edit17", 176, 312, "0");
    CheckBox1 = checkBox(page, "CheckBox1", 368, 164, 72, "", true);
    Label25 = label(page, "Label25", 24, 344);
    Label29 = label(page, "Label29", 264, 171);
    Label26 = label(page, "Label26", 264, 195);
    Label28 = label(page, "Label28", 264, 227);
    Label27 = label(page, "Label27", 264, 267);
    Label4 = label(page, "Label4", 288, 296);
    // Image2 shows the bridge and Image3 the single diode, placed on the same spot. Image2 is
    // visible at first because CheckBox1 starts checked; CheckBox1Click later shows one and hides
    // the other.
    Image2 = frame::placed<Image>(*this, page, "Image2", 344, 4, 489, 153);
    Image3 = frame::placed<Image>(*this, page, "Image3", 344, 4, 489, 153);
    Image3->setVisible(false);
    PaintBox1 = frame::placed<PaintBox>(*this, page, "PaintBox1", 448, 168, 380, 182);
    PaintBox1->setColor(colors::White);
}

// R2 is the wanted quantity at the start, so Edit26 is disabled here. The three radio buttons
// belong to the edits 24, 25 and 26 in that order, an order that connectHandlers and
// CalcAdjustableRegulator rely on.
void TElectroStandards::createRegulatorPage(Control* page) {
    Label19 = label(page, "Label19", 8, 28);
    Edit23 = standardsEdit(*this, page, "Edit23", 152, 24, "12");
    Button5 = frame::placed<Button>(*this, page, "Button5", 240, 22, 49, 25, "min?");
    RadioButton16 = standardsRadio(*this, page, "RadioButton16", 8, 66, 142);
    Edit24 = standardsEdit(*this, page, "Edit24", 152, 64, "5");
    RadioButton17 = standardsRadio(*this, page, "RadioButton17", 8, 98, 142);
    Edit25 = standardsEdit(*this, page, "Edit25", 152, 96, "200");
    Label33 = label(page, "Label33", 240, 100, "Ohm");
    RadioButton18 = standardsRadio(*this, page, "RadioButton18", 8, 130, 142, true);
    Edit26 = standardsEdit(*this, page, "Edit26", 152, 128, "1000");
    Edit26->setEnabled(false);
    Label34 = standardsUnit(*this, page, "Label34", 240, 132, "Ohm");
    for (RadioButton* r : {RadioButton16, RadioButton17, RadioButton18}) r->setFontColor(colors::Blue);
    Label20 = label(page, "Label20", 40, 160);
    Label20->setCursor(Cursor::Hand);
    // The bar counts the reference voltage in whole millivolts, here 1250 within 1200 to 1300, and
    // the next one counts the adjust current in microamperes. SetRegulatorIc replaces start and
    // limits with those of the chosen IC family.
    ScrollBar2 = scrollBar(page, "ScrollBar2", 16, 192, 97, 1250, 1200, 1300);
    ScrollBar2->setLargeChange(10);
    Label21 = label(page, "Label21", 120, 194);
    ScrollBar3 = scrollBar(page, "ScrollBar3", 16, 216, 97, 50, 0, 100);
    ScrollBar3->setLargeChange(10);
    Label22 = label(page, "Label22", 120, 218);
    Label23 = label(page, "Label23", 8, 252);
    Edit27 = standardsEdit(*this, page, "Edit27", 152, 248, "250");
    Label24 = label(page, "Label24", 24, 296);
    GroupBox3 = frame::placed<GroupBox>(*this, page, "GroupBox3", 344, 0, 489, 113, "IC");
    Control* g = GroupBox3;
    RadioButton22 = standardsRadio(*this, g, "RadioButton22", 8, 16, 300, true);
    RadioButton23 = standardsRadio(*this, g, "RadioButton23", 8, 34, 300);
    RadioButton24 = standardsRadio(*this, g, "RadioButton24", 8, 52, 300);
    RadioButton25 = standardsRadio(*this, g, "RadioButton25", 8, 70, 300);
    RadioButton26 = standardsRadio(*this, g, "RadioButton26", 8, 88, 300);
    // This button stays hidden and is left out of the list in regulatorFamily(), so a checked
    // RadioButton27 counts as no family.
    RadioButton27 = standardsRadio(*this, g, "RadioButton27", 320, 16, 60);
    RadioButton27->setVisible(false);
    const char* captions[] = {"LM117, LM217, LM317, LP3965...", "LM137, LM237, LM337, LT137A, LT337A...", "LM2941",
                              "LM2991", "LM2575, LM2576, LM2676, LM2594 (-ADJ)"};
    // The position in this array is the number of the regulator family. Captions, image names,
    // hints and regulatorFamily() use the same order, so a new family has to be inserted at the
    // same place in all of them.
    RadioButton* families[] = {RadioButton22, RadioButton23, RadioButton24, RadioButton25, RadioButton26};
    for (int i = 0; i < 5; ++i) families[i]->setCaption(captions[i]);
    RadioButton27->setCaption("???");
    const char* imageNames[] = {"ImageStabi01", "ImageStabi02", "ImageStabi03", "ImageStabi04", "ImageStabi05"};
    const char* hints[] = {"C2=10µF, C3>1µF", "C2=10µF, C3>1µF", "C3>=22µF", "C3>=10µF", "C1>=100µF, C3>=100µF"};
    for (int i = 0; i < 5; ++i) {
        // The five pictures lie on top of one another and only the one of the checked family is
        // visible. Each carries the capacitor values of its circuit as a hint, since the drawing
        // names C1 to C3 without values.
        ImageStabi[std::size_t(i)] = frame::placed<Image>(*this, page, imageNames[i], 344, 120, 465, 241);
        ImageStabi[std::size_t(i)]->setHint(hints[i]);
        ImageStabi[std::size_t(i)]->setShowHint(true);
        ImageStabi[std::size_t(i)]->setVisible(i == 0);
    }
}

// R1 is the wanted quantity at first, so Edit19 is disabled. The edits for R2, C2 and R3 are
// created for all variants, and SetMultivibratorVariant hides those that a circuit does not have.
void TElectroStandards::createMultivibratorPage(Control* page) {
    RadioButton2 = standardsRadio(*this, page, "RadioButton2", 8, 18, 140);
    Edit18 = standardsEdit(*this, page, "Edit18", 150, 16, "440");
    Label40 = standardsUnit(*this, page, "Label40", 236, 20, "Hz");
    Label32 = label(page, "Label32", 150, 40);
    RadioButton14 = standardsRadio(*this, page, "RadioButton14", 8, 66, 140, true);
    Edit19 = standardsEdit(*this, page, "Edit19", 150, 64, "10");
    Edit19->setEnabled(false);
    Label35 = standardsUnit(*this, page, "Label35", 236, 68, "kOhm");
    RadioButton15 = standardsRadio(*this, page, "RadioButton15", 8, 98, 140);
    Edit20 = standardsEdit(*this, page, "Edit20", 150, 96, "15");
    Label36 = standardsUnit(*this, page, "Label36", 236, 100, "kOhm");
    RadioButton20 = standardsRadio(*this, page, "RadioButton20", 8, 130, 140);
    Edit21 = standardsEdit(*this, page, "Edit21", 150, 128, "100");
    Label37 = standardsUnit(*this, page, "Label37", 236, 132, "nF");
    for (RadioButton* r : {RadioButton2, RadioButton14, RadioButton15, RadioButton20}) r->setFontColor(colors::Blue);
    Label18 = label(page, "Label18", 24, 164);
    Edit22 = standardsEdit(*this, page, "Edit22", 150, 160, "100");
    Label38 = standardsUnit(*this, page, "Label38", 236, 164, "nF");
    Label16 = label(page, "Label16", 24, 196, "Widerstand R3, R4 (Ohm)");
    Edit28 = standardsEdit(*this, page, "Edit28", 150, 192, "390");
    Label39 = standardsUnit(*this, page, "Label39", 236, 196, "Ohm");
    Label30 = label(page, "Label30", 24, 236);
    Edit29 = standardsEdit(*this, page, "Edit29", 150, 232, "50");
    Edit29->setEnabled(false);
    Label41 = label(page, "Label41", 236, 236, "% ");
    Label31 = label(page, "Label31", 24, 264);
    GroupBox2 = frame::placed<GroupBox>(*this, page, "GroupBox2", 344, 0, 489, 113);
    Control* g = GroupBox2;
    RadioButton11 = standardsRadio(*this, g, "RadioButton11", 8, 16, 400, true);
    RadioButton12 = standardsRadio(*this, g, "RadioButton12", 8, 34, 400);
    RadioButton19 = standardsRadio(*this, g, "RadioButton19", 8, 52, 400);
    RadioButton21 = standardsRadio(*this, g, "RadioButton21", 8, 70, 400);
    RadioButton13 = standardsRadio(*this, g, "RadioButton13", 8, 88, 400);
    // The index is the number of the variant, as drawPictures and SetMultivibratorVariant use it.
    // The image names do not run in order with it, so go by the index and not by the name.
    const char* names[] = {"Image6", "Image7", "Image9", "Image8", "Image10"};
    for (int i = 0; i < 5; ++i) {
        ImageMultivibrator[std::size_t(i)] = frame::placed<Image>(*this, page, names[i], 344, 120, 345, 241);
        ImageMultivibrator[std::size_t(i)]->setVisible(i == 0);
    }
    Memo1 = frame::placed<Memo>(*this, page, "Memo1", 696, 120, 137, 110);
    Memo1->setVisible(false);
}

// Falls back to the two-transistor circuit if none of the four tested buttons is checked, so
// RadioButton11 needs no test and the callers always get a real variant.
circuits::MultivibratorVariant TElectroStandards::multivibratorVariant() const {
    if (RadioButton12->checked()) return circuits::kGates;
    if (RadioButton19->checked()) return circuits::kOpAmp;
    if (RadioButton13->checked()) return circuits::kTimer50;
    if (RadioButton21->checked()) return circuits::kTimerStandard;
    return circuits::kTwoTransistors;
}

// Adapts the page to the chosen circuit: its picture, its tips and the rows it needs. It computes
// nothing itself, so the click handler of the variants starts CalcMultivibrator after it. It reads
// MultivibratorHints, which fillMultivibratorHints must have filled before.
void TElectroStandards::SetMultivibratorVariant() {
    using namespace circuits;
    const MultivibratorVariant v = multivibratorVariant();
    for (int i = 0; i < 5; ++i) ImageMultivibrator[std::size_t(i)]->setVisible(i == int(v));
    if (v == kTwoTransistors) {
        Memo1->setVisible(false);
    } else {
        // Index 1 holds the German lines and index 0 the English ones, matching the order in
        // fillMultivibratorHints. The two-transistor circuit is handled above because it has no
        // entry there.
        const auto& lines = MultivibratorHints[std::size_t(v)][AppSettings.Language == "deutsch" ? 1 : 0];
        Memo1->setLines(std::vector<std::string>(lines.begin(), lines.end()));
        Memo1->setVisible(true);
    }
    const bool english = isEnglish();
    // The caption depends on the variant as well as on the language, so it is set here and is not
    // in the table of applyCaptions. The other variants hide Label16, so its old text does no harm
    // there.
    if (v == kTwoTransistors) Label16->setCaption(tr(english, "Widerstand R3, R4", "resistors R3, R4"));
    if (v == kOpAmp) Label16->setCaption(tr(english, "Widerstand R3", "resistor R3"));
    // Each flag governs a whole row of caption or radio button, edit and unit. R2 is absent only
    // with the gates, C2 belongs to the transistor circuit alone, and the third resistor appears
    // with the transistors and the op-amp.
    const bool r2 = v != kGates, c2 = v == kTwoTransistors, r3 = v == kTwoTransistors || v == kOpAmp;
    for (Control* c : {static_cast<Control*>(RadioButton15), static_cast<Control*>(Edit20),
                       static_cast<Control*>(Label36)})
        c->setVisible(r2);
    for (Control* c : {static_cast<Control*>(Label18), static_cast<Control*>(Edit22), static_cast<Control*>(Label38)})
        c->setVisible(c2);
    for (Control* c : {static_cast<Control*>(Label16), static_cast<Control*>(Edit28), static_cast<Control*>(Label39)})
        c->setVisible(r3);
}

// Reads the inputs the variant needs, has solveMultivibrator find the wanted quantity and writes
// it into that quantity's own edit. The handler of that edit sees its radio button checked and
// does not compute again. Clicks on units, variants and radio buttons end here too, so the method
// always works from what the controls show.
void TElectroStandards::CalcMultivibrator() {
    using namespace circuits;
    const MultivibratorVariant v = multivibratorVariant();
    using W = MultivibratorWanted;
    const W wanted = RadioButton2->checked()    ? W::Frequency
                     : RadioButton15->checked() ? W::R2
                     : RadioButton20->checked() ? W::C1
                                                : W::R1;
    // Edits and units run in the order frequency, R1, R2, C1, C2, R3. That is the order of the
    // MultivibratorInputs fields below, and int(wanted) indexes the same arrays, so no entry can
    // move on its own.
    Edit* const edits[] = {Edit18, Edit19, Edit20, Edit21, Edit22, Edit28};
    Label* const units[] = {Label40, Label35, Label36, Label37, Label38, Label39};
    // How many of the shown unit make one Hz, ohm or farad.
    const auto scale = [](const std::string& unit) {
        // Input is divided by this factor and output multiplied by it. 10 under kOhm becomes 10 /
        // 1e-3 = 10000 Ohm, and 100 under nF becomes 100 / 1e9 = 1e-7 F. Units with no entry, Hz
        // and Ohm, count as 1.
        if (unit == "kHz" || unit == "kOhm") return 1e-3;
        if (unit == "MHz") return 1e-6;
        if (unit == "µF") return 1e6;
        if (unit == "nF") return 1e9;
        return 1.0;
    };
    // Only the inputs that the variant uses for the wanted quantity are read. The rest keep -1 and
    // are not coloured, so a hidden row or the previous result in the target edit cannot turn red.
    const std::array<bool, 6> used = multivibratorInputs(v, wanted);
    double values[6] = {-1, -1, -1, -1, -1, -1};
    for (int k = 0; k < 6; ++k) {
        if (!used[std::size_t(k)]) continue;
        const double typed = editValue(*edits[k], -1);
        colour(*edits[k], kPositive, typed);
        // The range is checked on the number as typed, before the unit is applied, so kPositive
        // allows up to a million of whatever unit the label shows. An invalid entry goes to the
        // solver as -1.
        values[k] = !kPositive.contains(typed) ? -1 : typed / scale(units[k]->caption());
    }
    const MultivibratorInputs in{values[0], values[1], values[2], values[3], values[4], values[5]};
    Edit* target = edits[int(wanted)];
    const std::optional<MultivibratorSolution> s = solveMultivibrator(v, wanted, in);
    // A zero divisor or an exponential beyond the doubles leaves that output unknown.
    const auto text = [](double x, int decimals) { return std::isfinite(x) ? localFixed(x, decimals) : "?"; };
    // Without a solution the result edits and labels are all set to "?", so no number from earlier
    // inputs stays beside an invalid one.
    if (!s) {
        for (Edit* e : {target, Edit29}) e->setText("?");
        Label31->setCaption(tr(isEnglish(), "tein/taus", "ton/toff") + std::string(" = t1/t2 = ? %"));
        Label32->setCaption("T = ? s");
        return;
    }
    // The result is multiplied by the scale of the unit beside it, the reverse of the division on
    // reading: 4700 Ohm under kOhm is 4700 * 1e-3 and shows as 4.70.
    target->setText(text(s->wanted * scale(units[int(wanted)]->caption()), 2));
    Label32->setCaption(std::isfinite(s->period)
                            ? "T = " + LocalizeDecimalMark(FormatSiPrefix(v == kTwoTransistors ? 3 : 2, 2, s->period), 0) +
                                  "s"
                            : "T = ? s");
    Edit29->setText(text(s->duty, 1));
    Label31->setCaption(tr(isEnglish(), "tein/taus", "ton/toff") + std::string(" = t1/t2 = ") + text(s->ratio, 1) +
                        " %");
    // The yellow marks below concern only the two-transistor circuit. They have to come after the
    // range colouring in the loop, because they overwrite the colour it gave to Edit28.
    if (v != kTwoTransistors) return;
    // Yellow warns that a base resistor is less than ten times the collector resistor. With 15
    // kOhm as the smaller one and R3 = 390 Ohm the ratio is 38.5 and the edit keeps its normal
    // colour; with 1800 Ohm it is 8.3 and turns yellow. If R1 or R2 is the wanted quantity, its
    // solved value is compared.
    const double smaller = std::min(wanted == W::R1 ? s->wanted : in.r1, wanted == W::R2 ? s->wanted : in.r2);
    Edit28->setColor(smaller / in.r3 < 10 ? colors::Yellow : colors::Window);
    // A frequency below 1 Hz, or another result that is practically zero or negative, is marked
    // yellow on the edit that holds it. The loop above does not colour that edit, as the wanted
    // quantity is not an input.
    if (wanted == W::Frequency)
        Edit18->setColor(s->wanted < 1 ? colors::Yellow : colors::Window);
    else
        target->setColor(s->wanted < kNearZero ? colors::Yellow : colors::Window);
}

// The two load cases have the same controls, so they are built from a table instead of twice by
// hand. Case 1 starts with the load resistor given and case 2 with the load current, and the other
// edit of each case is disabled as its result.
void TElectroStandards::createZenerPage(Control* page) {
    Label42 = label(page, "Label42", 8, 18);
    Edit4 = standardsEdit(*this, page, "Edit4", 144, 16, "15");
    Label52 = label(page, "Label52", 228, 20, "V ");
    Label43 = label(page, "Label43", 8, 50);
    Edit30 = standardsEdit(*this, page, "Edit30", 144, 48, "10");
    Label53 = label(page, "Label53", 228, 52, "V ");
    Label44 = label(page, "Label44", 8, 82);
    Edit31 = standardsEdit(*this, page, "Edit31", 144, 80, "500");
    Label46 = standardsUnit(*this, page, "Label46", 228, 84, "Ohm");
    Button7 = frame::placed<Button>(*this, page, "Button7", 266, 78, 41, 25, "R1?");
    Label64 = label(page, "Label64", 240, 10, "Isc=");
    Label67 = label(page, "Label67", 240, 32, "SC-Pmax (R1) =");
    Label68 = label(page, "Label68", 240, 56, "P(ZD= ohne Last");
    Label69 = label(page, "Label69", 8, 112, "Maximalstrom Imax");
    Label49 = label(page, "Label49", 8, 132, "Verlustleistung R1 ");
    Label50 = label(page, "Label50", 8, 152, "Verlustleistung ZD");
    GroupBox4 = frame::placed<GroupBox>(*this, page, "GroupBox4", 5, 176, 292, 185);
    GroupBox5 = frame::placed<GroupBox>(*this, page, "GroupBox5", 300, 176, 292, 185);
    // Holds the addresses of the window's control members, so that the loop can store each new
    // control in the member it belongs to. The field order has to match the two initialisers
    // below.
    struct Names {
        GroupBox* box;
        CheckBox** check;
        const char* checkName;
        Label** r2Caption;
        const char* r2CaptionName;
        Edit** r2;
        const char* r2Name;
        const char* r2Text;
        Label** r2Unit;
        const char* r2UnitName;
        Label** i2Caption;
        const char* i2CaptionName;
        Edit** i2;
        const char* i2Name;
        const char* i2Text;
        Label** i2Unit;
        const char* i2UnitName;
        Label** power;
        const char* powerName;
        Label** u2;
        const char* u2Name;
        Label** iz;
        const char* izName;
        Label** ir1;
        const char* ir1Name;
        bool resistanceGiven;
    };
    const Names cases[] = {
        {GroupBox4, &CheckBoxZDMin, "CheckBoxZDMin", &Label62, "Label62", &Edit32, "Edit32", "10", &Label47, "Label47",
         &Label45, "Label45", &Edit33, "Edit33", "0", &Label48, "Label48", &Label51, "Label51", &Label54, "Label54",
         &Label55, "Label55", &Label65, "Label65", true},
        {GroupBox5, &CheckBoxZDMax, "CheckBoxZDMax", &Label63, "Label63", &Edit34, "Edit34", "2", &Label60, "Label60",
         &Label56, "Label56", &Edit35, "Edit35", "8", &Label61, "Label61", &Label57, "Label57", &Label58, "Label58",
         &Label59, "Label59", &Label66, "Label66", false},
    };
    for (const Names& n : cases) {
        Control* g = n.box;
        *n.check = checkBox(g, n.checkName, 8, 25, 70, "", n.resistanceGiven);
        *n.r2Caption = label(g, n.r2CaptionName, 80, 26);
        *n.r2 = edit(g, n.r2Name, 184, 24, 65, n.r2Text);
        *n.r2Unit = standardsUnit(*this, g, n.r2UnitName, 256, 26, "kOhm");
        *n.i2Caption = label(g, n.i2CaptionName, 80, 54);
        *n.i2 = edit(g, n.i2Name, 184, 52, 65, n.i2Text);
        *n.i2Unit = standardsUnit(*this, g, n.i2UnitName, 256, 54, "mA");
        *n.power = label(g, n.powerName, 24, 88);
        *n.u2 = label(g, n.u2Name, 24, 112);
        *n.iz = label(g, n.izName, 24, 136);
        *n.ir1 = label(g, n.ir1Name, 24, 160);
        (*n.r2Caption)->setEnabled(n.resistanceGiven);
        (*n.r2)->setEnabled(n.resistanceGiven);
        (*n.i2Caption)->setEnabled(!n.resistanceGiven);
        (*n.i2)->setEnabled(!n.resistanceGiven);
    }
    // Moves the power label of the first case away from the (24, 88) that the loop gave it,
    // keeping its size. It has to follow the loop, since the label does not exist before.
    Label51->setBounds(26, 84, Label51->width(), Label51->height());
    PaintBox2 = frame::placed<PaintBox>(*this, page, "PaintBox2", 600, 176, 233, 185);
    PaintBox2->setColor(colors::White);
    Image11 = frame::placed<Image>(*this, page, "Image11", 472, 8, 361, 161);
}

// Bundles the controls of both cases so that the Zener methods can treat them in a loop. Index 0
// is the minimum and index 1 the maximum case; the entries of zenerState_ follow the same order.
std::array<TElectroStandards::ZenerCaseControls, 2> TElectroStandards::zenerCases() const {
    return {ZenerCaseControls{CheckBoxZDMin, Label62, Edit32, Label47, Label45, Edit33, Label48, Label51, Label54,
                              Label55, Label65},
            ZenerCaseControls{CheckBoxZDMax, Label63, Edit34, Label60, Label56, Edit35, Label61, Label57, Label58,
                              Label59, Label66}};
}

// Lays out the nine quantities in a grid of three columns. The rows follow the index of the
// quantity, the same one that realSourceEdits, realSourceUnits and the solver's arrays use, so the
// table must keep this order.
void TElectroStandards::createRealSourcePage(Control* page) {
    GroupBox6 = frame::placed<GroupBox>(*this, page, "GroupBox6", 8, 8, 353, 337, "Innenwiderstand");
    Control* g = GroupBox6;
    struct Row {
        Label** caption;
        const char* captionName;
        const char* captionText;
        Edit** edit;
        const char* editName;
        const char* text;
        Label** unit;
        const char* unitName;
        const char* unitText;
    };
    const Row rows[] = {
        {&Label70, "Label70", "UL1", &EditRiUL1, "EditRiUL1", "10", &LabelRiUL1u, "LabelRiUL1u", "V"},
        {&Label71, "Label71", "IL1", &EditRiIL1, "EditRiIL1", "1", &LabelRiIL1u, "LabelRiIL1u", "A"},
        {&Label77, "Label77", "RL1", &EditRiRL1, "EditRiRL1", "", &LabelRiRL1u, "LabelRiRL1u", "Ohm"},
        {&Label72, "Label72", "UL2", &EditRiUL2, "EditRiUL2", "8", &LabelRiUL2u, "LabelRiUL2u", "V"},
        {&Label73, "Label73", "IL2", &EditRiIL2, "EditRiIL2", "2", &LabelRiIL2u, "LabelRiIL2u", "A"},
        {&Label78, "Label78", "RL2", &EditRiRL2, "EditRiRL2", "", &LabelRiRL2u, "LabelRiRL2u", "Ohm"},
        {&Label74, "Label74", "U0", &EditRiU0, "EditRiU0", "", &LabelRiU0u, "LabelRiU0u", "V"},
        {&Label75, "Label75", "Isc", &EditRiIsc, "EditRiIsc", "", &LabelRiIscu, "LabelRiIscu", "A"},
        {&Label76, "Label76", "Ri", &EditRiRi, "EditRiRi", "", &LabelRiRiu, "LabelRiRiu", "Ohm"},
    };
    const int captionLeft[] = {8, 112, 224}, editLeft[] = {30, 136, 248}, unitLeft[] = {90, 200, 312};
    for (int i = 0; i < circuits::kRealQuantities; ++i) {
        const Row& r = rows[i];
        // Columns come from the remainder and rows from the quotient. Isc at i = 7 lands in column
        // 1 with top = 24 + 32 * 2 = 88.
        const int column = i % 3, top = 24 + 32 * (i / 3);
        *r.caption = label(g, r.captionName, captionLeft[column], top + 3, r.captionText);
        *r.edit = edit(g, r.editName, editLeft[column], top, 57, r.text);
        *r.unit = standardsUnit(*this, g, r.unitName, unitLeft[column], top + 3, r.unitText);
    }
    ScrollBarRiVar = scrollBar(g, "ScrollBarRiVar", 16, 152, 81, 1, 1, circuits::kRealSourceVariants);
    ScrollBarRiVar->setLargeChange(1);
    LabelRi_Var = label(g, "LabelRi_Var", 104, 153);
    // The characteristic and the circuit share one place in the box, and a click on the visible
    // picture swaps them. The hand cursor is the hint that they can be clicked.
    Image4 = frame::placed<Image>(*this, g, "Image4", 16, 176, 217, 156);
    Image5 = frame::placed<Image>(*this, g, "Image5", 16, 176, 281, 113);
    Image5->setVisible(false);
    for (Image* image : {Image4, Image5}) image->setCursor(Cursor::Hand);
}

// The position in the array is the number of the quantity in realSourceGiven and solveRealSource.
// realSourceUnits must list its labels in the same order, or a value would be scaled by the unit
// of another quantity.
std::array<Edit*, circuits::kRealQuantities> TElectroStandards::realSourceEdits() const {
    return {EditRiUL1, EditRiIL1, EditRiRL1, EditRiUL2, EditRiIL2, EditRiRL2, EditRiU0, EditRiIsc, EditRiRi};
}

std::array<Label*, circuits::kRealQuantities> TElectroStandards::realSourceUnits() const {
    return {LabelRiUL1u, LabelRiIL1u, LabelRiRL1u, LabelRiUL2u, LabelRiIL2u,
            LabelRiRL2u, LabelRiU0u,  LabelRiIscu, LabelRiRiu};
}

// Draws each schematic once at the size of its image. The pictures carry only names and symbols
// that are the same in both languages, so a change of language does not need to redraw them.
// pictureChanged follows each drawing.
void TElectroStandards::drawPictures() {
    circuits::drawLedStrings(Image1->canvas(), Image1->width(), Image1->height());
    Image1->pictureChanged();
    circuits::drawRectifier(Image2->canvas(), Image2->width(), Image2->height(), true);
    Image2->pictureChanged();
    circuits::drawRectifier(Image3->canvas(), Image3->width(), Image3->height(), false);
    Image3->pictureChanged();
    for (int i = 0; i < 5; ++i) {
        Image* image = ImageMultivibrator[std::size_t(i)];
        // The image index is turned directly into the variant, and further down into the regulator
        // family. That holds only as long as the images are stored under the numbers of their enum
        // values.
        circuits::drawMultivibrator(image->canvas(), image->width(), image->height(),
                                    circuits::MultivibratorVariant(i));
        image->pictureChanged();
    }
    circuits::drawZenerStabiliser(Image11->canvas(), Image11->width(), Image11->height());
    Image11->pictureChanged();
    circuits::drawSourceCharacteristic(Image4->canvas(), Image4->width(), Image4->height());
    Image4->pictureChanged();
    circuits::drawSourceCircuit(Image5->canvas(), Image5->width(), Image5->height());
    Image5->pictureChanged();
    for (int i = 0; i < 5; ++i) {
        Image* image = ImageStabi[std::size_t(i)];
        circuits::drawRegulator(image->canvas(), image->width(), image->height(), circuits::RegulatorFamily(i));
        image->pictureChanged();
    }
}

// ---- captions ------------------------------------------------------------------------

void TElectroStandards::applyCaptions(bool english) {
    // Each row gives a control, its German and English caption and its German and English hint; a
    // null pair means that this table has no such text for the control. Captions that carry a
    // result or depend on the variant are not listed, because the compute methods write them.
    const frame::WindowText texts[] = {
        {SpeedButton1, nullptr, nullptr, "Fenster schließen", "close window"},
        {SpeedButton2, nullptr, nullptr, "Zeichnungsausgabe aktualisieren", "update graphics"},
        {SpeedButton3, nullptr, nullptr, "Fenster drucken", "print"},
        {SpeedButton4, nullptr, nullptr, "Hilfe", "help"},
        {Button6, "Spannungsteiler", "voltage divider", "öffnet das Widerstandsfenster als Spannungsteiler",
         "opens the resistor window as a voltage divider"},
        {Button4, nullptr, nullptr, "größte Anzahl LEDs in Reihe bei dieser Versorgungsspannung",
         "largest number of LEDs in series at this supply voltage"},
        {Button5, nullptr, nullptr, "kleinste Eingangsspannung für diese Ausgangsspannung",
         "lowest input voltage for this output voltage"},
        {Button7, nullptr, nullptr, "Längswiderstand R1 aus beiden Lastfällen berechnen",
         "compute the series resistor R1 from both load cases"},
        {ScrollBar1, nullptr, nullptr, "Anzahl paralleler LED-Reihen", "number of parallel LED rows"},
        {ComboBox1, nullptr, nullptr, "LED-Typ: setzt Flussspannung und Strom",
         "LED type: sets the forward voltage and the current"},
        {TabbedNotebook1->page(kLedPage), "LED-Vorwiderstand", "LED series resistor", nullptr, nullptr},
        {TabbedNotebook1->page(kSupplyPage), "Trafo und Netzteil", "transformer power supply", nullptr, nullptr},
        {TabbedNotebook1->page(kRegulatorPage), "Einstellbarer Stabi", "adjustable voltage regulator", nullptr,
         nullptr},
        {TabbedNotebook1->page(kMultivibratorPage), "Multivibrator", "multivibrator", nullptr, nullptr},
        {TabbedNotebook1->page(kZenerPage), "Z-Diode", "Zener diode", nullptr, nullptr},
        {TabbedNotebook1->page(kRealSourcePage), "Reale Stromversorgung", "real voltage source", nullptr, nullptr},
        {GroupBox6, "Innenwiderstand", "internal resistance", nullptr, nullptr},
        // Page 5 keeps its German tab in both languages.
        {RadioButton1, "Versorgungsspannung U", "power supply voltage U", nullptr, nullptr},
        {Label2, "Anzahl LEDs in Reihe", "number of LEDs in series", nullptr, nullptr},
        {RadioButton4, "LED-Laststrom", "LED load current", nullptr, nullptr},
        {RadioButton3, "Vorwiderstand R", "resistor R", nullptr, nullptr},
        {RadioButton5, "Verlustleistung in R", "power-loss (R)",
         "immer ein Ergebnis: folgt aus Strom und Vorwiderstand", "always a result: follows from current and resistor"},
        {Label3, "Flussspannung (V)", "forward voltage (V)", nullptr, nullptr},
        {GroupBox1, "Trafo-Spannungen", "transformer voltages", nullptr, nullptr},
        {RadioButton6, "Wechselspannung (V)", "AC voltage (V)", nullptr, nullptr},
        {RadioButton7, "Gleichspannung (V)", "DC voltage (V)", nullptr, nullptr},
        {Label12, "Diodenflussspannung (V)", "diode forward voltage (V)", nullptr, nullptr},
        {Label13, "Netzfrequenz (Hz)", "supply frequency (Hz)", nullptr, nullptr},
        {RadioButton8, "Minimalspannung (V)", "minimum voltage (V)", nullptr, nullptr},
        {RadioButton9, "Ripple-Spannung (V)", "ripple voltage (V)", nullptr, nullptr},
        {RadioButton10, "Speicherkondensator (µF)", "charge capacitor (µF)", nullptr, nullptr},
        {CheckBox2, "Lastwiderstand (Ohm)", "load resistor (Ohm)", nullptr, nullptr},
        {Label15, "konst. Laststrom (mA)", "const. load current (mA)", nullptr, nullptr},
        {Label17, "konst. Leistung (mW)", "const. load power (mW)", nullptr, nullptr},
        {CheckBox1, "Brücke", "bridge", "Brückengleichrichter (2 Dioden im Stromweg); sonst Einweg mit einer Diode",
         "bridge rectifier (2 diodes in the current path); else half wave with one diode"},
        {Label19, "Eingangsspannung (V)", "input voltage (V)", nullptr, nullptr},
        {RadioButton16, "Ausgangsspannung (V)", "output voltage (V)", nullptr, nullptr},
        {RadioButton17, "Widerstand R1", "resistor R1", nullptr, nullptr},
        {RadioButton18, "Widerstand R2", "resistor R2", nullptr, nullptr},
        {Label23, "Laststrom (mA)", "load current (mA)", nullptr, nullptr},
        {GroupBox2, "Variante", "variant", nullptr, nullptr},
        {RadioButton11, "mit 2 Transistoren", "with 2 transistors", nullptr, nullptr},
        {RadioButton12, "mit TTL-/CMOS-Gattern", "with TTL-/CMOS gates", nullptr, nullptr},
        {RadioButton19, "mit OPV", "with OP amp", nullptr, nullptr},
        {RadioButton21, "mit NE555-Timer-IC (Standard-Schaltung)", "with timer IC NE555 (standard circuit)", nullptr,
         nullptr},
        {RadioButton13, "mit NE555-Timer-IC (50 % Tastverhältnis)",
         "with timer IC NE555 (circuit for 50% duty cycle)", nullptr, nullptr},
        {RadioButton2, "Ausgangsfrequenz", "output frequency", nullptr, nullptr},
        {RadioButton14, "Widerstand R1", "resistor R1", nullptr, nullptr},
        {RadioButton15, "Widerstand R2", "resistor R2", nullptr, nullptr},
        {RadioButton20, "Kondensator C1", "capacitor C1", nullptr, nullptr},
        {Label18, "Kondensator C2", "capacitor C2", nullptr, nullptr},
        {Label30, "Tastverhältnis", "duty cycle", nullptr, nullptr},
        {Label42, "Eingangsspannung U1 ", "input voltage U1 ", nullptr, nullptr},
        {Label43, "ZD-Spannung ", "Zener voltage ", nullptr, nullptr},
        {Label44, "Längswiderstand R1 ", "resistor R1 ", nullptr, nullptr},
        {GroupBox4, "Lastfall 1 (Minimum) ", "1st load case (minimum) ", nullptr, nullptr},
        {GroupBox5, "Lastfall 2 (Maximum) ", "2nd load case (maximum) ", nullptr, nullptr},
        {CheckBoxZDMin, "Vorgabe:", "preset:", nullptr, nullptr},
        {CheckBoxZDMax, "Vorgabe:", "preset:", nullptr, nullptr},
        {Label62, "Lastwiderstand R2", "load resistor R2", nullptr, nullptr},
        {Label63, "Lastwiderstand R2", "load resistor  R2", nullptr, nullptr},
        {Label45, "Laststrom I2", "load current I2", nullptr, nullptr},
        {Label56, "Laststrom I2", "load current I2", nullptr, nullptr},
        {Label20, nullptr, nullptr, "ein Doppelklick öffnet Widerstandsmodul mit diesem Verhältnis",
         "a double click will open resistor module with this ratio"},
        {Label21, nullptr, nullptr, "ein Doppelklick setzt Referenzspannung Vorgabewert zurück",
         "a double-click will set reference voltage back to default"},
        {Label22, nullptr, nullptr, "ein Doppelklick setzt Leckstrom Iadj auf Vorgabewert zurück",
         "a double-click will set leakage current Iadj back to default"},
    };
    setCaption(english ? "Standard electronic circuits" : "Elektronische Standard-Anwendungen");
    frame::applyCaptions(texts, Inputs, english);
    // Pairs each edit with the rule that colours it, so that the hint states the same limits. If a
    // compute method starts to judge an edit by another rule, the entry here has to change with
    // it.
    const frame::RangeHint hints[] = {
        {Edit1, &kLedSupply, {"Versorgungsspannung U (V)", "power supply voltage U (V)"}},
        {Edit2, &kLedCount, {"Anzahl LEDs in Reihe (ganze Zahl)", "number of LEDs in series (whole number)"}},
        {Edit3, &kLedForward, {"Flussspannung einer LED (V)", "forward voltage of one LED (V)"}},
        {Edit5, &kLedResistor, {"Vorwiderstand (Ohm)", "series resistor (Ohm)"}},
        {Edit6, &kLedCurrent, {"LED-Strom (mA)", "LED current (mA)"}},
        {Edit8, &kSupplyVoltage, {"Trafo-Wechselspannung (V eff.)", "transformer AC voltage (V RMS)"}},
        {Edit9, &kSupplyVoltage, {"Gleichspannung nach den Dioden (V Spitze)", "DC voltage after the diodes (V peak)"}},
        {Edit10, &kDiodeForward, {"Flussspannung einer Diode (V)", "forward voltage of one diode (V)"}},
        {Edit11, &kFrequency, {"Netzfrequenz", "supply frequency"}},
        {Edit14, &kChargeCapacitor, {"Speicherkondensator (µF)", "charge capacitor (µF)"}},
        {Edit15, &kLoadResistor, {"Lastwiderstand", "load resistor"}},
        {Edit16, &kLoadCurrent, {"konstanter Laststrom (mA)", "constant load current (mA)"}},
        {Edit17, &kLoadPower, {"konstante Lastleistung (mW)", "constant load power (mW)"}},
        {Edit25, &kRegulatorResistor, {"Widerstand R1 (Ohm)", "resistor R1 (Ohm)"}},
        {Edit26, &kPositive, {"Widerstand R2", "resistor R2"}},
        {Edit27, &kRegulatorCurrent, {"Laststrom (mA)", "load current (mA)"}},
        {Edit18, &kPositive, {"Ausgangsfrequenz", "output frequency"}},
        {Edit19, &kPositive, {"Widerstand R1", "resistor R1"}},
        {Edit20, &kPositive, {"Widerstand R2", "resistor R2"}},
        {Edit21, &kPositive, {"Kondensator C1", "capacitor C1"}},
        {Edit22, &kPositive, {"Kondensator C2", "capacitor C2"}},
        {Edit28, &kPositive, {"Widerstand R3, R4 (gelb: mehr als ein Zehntel von R1 oder R2)",
                              "resistors R3, R4 (yellow: more than a tenth of R1 or R2)"}},
        {Edit4, &kZenerVoltage, {"Eingangsspannung U1 (V)", "input voltage U1 (V)"}},
        {Edit30, &kZenerVoltage, {"Zenerspannung (V)", "Zener voltage (V)"}},
        {Edit31, &kPositive, {"Längswiderstand R1", "series resistor R1"}},
        {Edit32, &kPositive, {"Lastwiderstand R2", "load resistor R2"}},
        {Edit34, &kPositive, {"Lastwiderstand R2", "load resistor R2"}},
        {EditRiUL1, &kPositive, {}}, {EditRiIL1, &kPositive, {}}, {EditRiRL1, &kPositive, {}},
        {EditRiUL2, &kPositive, {}}, {EditRiIL2, &kPositive, {}}, {EditRiRL2, &kPositive, {}},
        {EditRiU0, &kPositive, {}}, {EditRiIsc, &kPositive, {}}, {EditRiRi, &kPositive, {}},
    };
    frame::applyRangeHints(hints, english);
    // The lower limit of the output voltage is the reference voltage set on ScrollBar2, so it
    // cannot be stated as a fixed range. The load currents below depend in the same way on the
    // short circuit current.
    Edit24->setHint(tr(english, "Ausgangsspannung (V); gültig über Uref", "output voltage (V); valid above Uref"));
    for (Edit* e : {Edit33, Edit35})
        e->setHint(tr(english, "Laststrom I2; gültig von 0 bis zum Kurzschlussstrom",
                      "load current I2; valid from 0 up to the short circuit current"));
    showInputVoltageHint();
    for (Edit* e : {Edit1, Edit2, Edit3, Edit5, Edit6, Edit8, Edit9, Edit10, Edit11, Edit14, Edit15, Edit16, Edit17,
                    Edit23, Edit24, Edit25, Edit26, Edit27, Edit18, Edit19, Edit20, Edit21, Edit22, Edit28, Edit29, Edit4, Edit30, Edit31, Edit32, Edit33, Edit34, Edit35,
                    EditRiUL1, EditRiIL1, EditRiRL1, EditRiUL2, EditRiIL2, EditRiRL2, EditRiU0, EditRiIsc, EditRiRi}) {
        // The loop also covers edits that only show results, because their numbers need the new
        // decimal mark as well.
        e->setShowHint(true);
        // A number keeps its value in the language's decimal mark.
        const std::string t = e->text();
        // Only the first mark of a text that reads as a number is replaced: "0.7" becomes "0,7" in
        // German. Empty edits and a "?" result are left as they are.
        const std::size_t mark = t.find_first_of(".,");
        if (IsNumberText(t) && mark != std::string::npos) {
            std::string localized = t;
            localized[mark] = english ? '.' : ',';
            e->setText(localized);
        }
    }
    // The LED types in the language; a chosen one stays chosen.
    const int led = ComboBox1->itemIndex();
    std::vector<std::string> items;
    for (const circuits::LedType& t : circuits::kLedTypes) items.emplace_back(english ? t.english : t.german);
    ComboBox1->setItems(items);
    if (led >= 0)
        ComboBox1->setItemIndex(led);
    else
        ComboBox1->setText(english ? "LED type" : "LED-Typ");
}

void TElectroStandards::SetCaptionsGerman() { applyCaptions(false); }
void TElectroStandards::SetCaptionsEnglish() { applyCaptions(true); }

// Connects the controls to the compute methods. The recurring pattern is that an edit starts a
// computation only while it is an input: writing a result into an edit raises the same event, and
// without the test the methods would call themselves or treat their own output as typed.
void TElectroStandards::connectHandlers() {
    OnShow = handler(this, &TElectroStandards::FormShow);
    OnPaint = handler(this, &TElectroStandards::FormPaint);
    // SpeedButton2 is not handed over with the other toolbar buttons; its slot stays null because
    // its click redraws this window's own diagrams and is connected below.
    Frame.wireStandardButtons({SpeedButton1, nullptr, SpeedButton3, SpeedButton4, nullptr, nullptr}, Button1, {});
    SpeedButton2->OnClick = handler(this, &TElectroStandards::SpeedButton2Click);
    Button6->OnClick = handler(this, &TElectroStandards::Button6Click);
    TabbedNotebook1->OnChanging = handler(this, &TElectroStandards::TabbedNotebook1Change);
    TabbedNotebook1->OnClick = handler(this, &TElectroStandards::TabbedNotebook1Click);

    // Page 0: a wanted quantity's edit holds the result; its change starts nothing.
    const std::pair<Edit*, RadioButton*> led[] = {{Edit1, RadioButton1}, {Edit5, RadioButton3}, {Edit6, RadioButton4}};
    for (const auto& [edit, wanted] : led)
        edit->OnChange = [this, edit, wanted](Control&) {
            // The test comes before typed_ is told about the edit. Otherwise a computed result
            // would count as the last value typed, and applyEditRule could blame it for a broken
            // rule.
            if (wanted->checked()) return;
            typed_.typed(*edit);
            UpdateLedPage();
        };
    for (Edit* e : {Edit2, Edit3})
        e->OnChange = [this, e](Control&) {
            typed_.typed(*e);
            UpdateLedPage();
        };
    ScrollBar1->OnChange = [this](Control&) { UpdateLedPage(); };
    Button4->OnClick = handler(this, &TElectroStandards::Button4Click);
    ComboBox1->OnChange = handler(this, &TElectroStandards::ComboBox1Change);
    for (RadioButton* r : {RadioButton1, RadioButton3, RadioButton4})
        r->OnClick = [this](Control&) { applyLedChoice(); };

    // Page 1.
    Edit9->OnChange = [this](Control&) {
        // Only while the AC voltage is the result is it derived again from the DC voltage. If the
        // DC voltage is the result, DcVoltageFromAc has just written it here, and calling back
        // would send the two edits round in a circle. The supply is computed in both cases, since
        // it works from the DC value.
        if (!RadioButton7->checked()) AcVoltageFromDc();
        CalcTransformerSupply();
    };
    Edit8->OnChange = [this](Control&) {
        // The ripple is not computed here directly: DcVoltageFromAc writes Edit9, and the handler
        // of Edit9 starts CalcTransformerSupply.
        if (!RadioButton6->checked()) DcVoltageFromAc();
    };
    Edit10->OnChange = [this](Control&) {
        // The forward voltage links both voltages, so a change moves whichever of them is the
        // result. The supply is then computed explicitly, because the diode loss depends on Ud
        // even where the DC voltage in Edit9 stays the same.
        if (RadioButton6->checked())
            AcVoltageFromDc();
        else
            DcVoltageFromAc();
        CalcTransformerSupply();
    };
    CheckBox1->OnClick = handler(this, &TElectroStandards::CheckBox1Click);
    RadioButton6->OnClick = [this](Control&) {
        // Exactly one of the two voltage edits is an input. The one that becomes the result is
        // disabled first and then filled from the other.
        Edit8->setEnabled(false);
        Edit9->setEnabled(true);
        if (!RadioButton7->checked()) AcVoltageFromDc();
    };
    RadioButton7->OnClick = [this](Control&) {
        Edit8->setEnabled(true);
        Edit9->setEnabled(false);
        if (!RadioButton6->checked()) DcVoltageFromAc();
    };
    for (Edit* e : {Edit11, Edit13, Edit14, Edit15, Edit16, Edit17})
        e->OnChange = [this](Control&) { CalcTransformerSupply(); };
    CheckBox2->OnClick = [this](Control&) { CalcTransformerSupply(); };
    PaintBox1->OnPaint = [this](Control&) { DrawRippleWaveform(); };

    // Page 2.
    for (Edit* e : {Edit23, Edit27}) e->OnChange = [this](Control&) { CalcAdjustableRegulator(); };
    for (ScrollBar* s : {ScrollBar2, ScrollBar3}) s->OnChange = [this](Control&) { CalcAdjustableRegulator(); };
    const std::pair<Edit*, RadioButton*> regulator[] = {
        {Edit24, RadioButton16}, {Edit25, RadioButton17}, {Edit26, RadioButton18}};
    for (const auto& [edit, wanted] : regulator)
        edit->OnChange = [this, wanted](Control&) {
            // The wanted edit is skipped, as CalcAdjustableRegulator writes its result there.
            if (!wanted->checked()) CalcAdjustableRegulator();
        };
    for (const auto& [edit, wanted] : regulator)
        wanted->OnClick = [this](Control&) {
            // All three edits are set on every click, so the one that was the result before
            // becomes an input again and keeps the computed number as its starting value.
            Edit24->setEnabled(!RadioButton16->checked());
            Edit25->setEnabled(!RadioButton17->checked());
            Edit26->setEnabled(!RadioButton18->checked());
            CalcAdjustableRegulator();
        };
    for (RadioButton* r : {RadioButton22, RadioButton23, RadioButton24, RadioButton25, RadioButton26, RadioButton27})
        r->OnClick = [this](Control&) { SetRegulatorIc(); };
    Button5->OnClick = handler(this, &TElectroStandards::Button5Click);
    Label20->OnDblClick = handler(this, &TElectroStandards::Label20DblClick);

    // Page 3: the wanted quantity's edit holds the result; its change starts nothing.
    const std::pair<Edit*, RadioButton*> multivibrator[] = {
        {Edit18, RadioButton2}, {Edit19, RadioButton14}, {Edit20, RadioButton15}, {Edit21, RadioButton20}};
    for (const auto& [edit, wanted] : multivibrator) {
        edit->OnChange = [this, wanted](Control&) {
            if (!wanted->checked()) CalcMultivibrator();
        };
        wanted->OnClick = [this](Control&) {
            Edit18->setEnabled(!RadioButton2->checked());
            Edit19->setEnabled(!RadioButton14->checked());
            Edit20->setEnabled(!RadioButton15->checked());
            Edit21->setEnabled(!RadioButton20->checked());
            CalcMultivibrator();
        };
    }
    for (Edit* e : {Edit22, Edit28}) e->OnChange = [this](Control&) { CalcMultivibrator(); };
    for (RadioButton* r : {RadioButton11, RadioButton12, RadioButton19, RadioButton21, RadioButton13})
        r->OnClick = [this](Control&) {
            // The rows and the picture are switched first, so that the computation runs on the
            // page of the new variant.
            SetMultivibratorVariant();
            // The gates have no R2 to solve: the frequency is wanted instead (its click computes).
            if (RadioButton12->checked() && RadioButton15->checked())
                RadioButton2->setChecked(true);
            else
                CalcMultivibrator();
        };
    for (Label* unit : {Label35, Label36, Label39})
        unit->OnDblClick = [this, unit](Control&) {
            // Only the unit changes while the typed number stays, so an input of 10 kOhm becomes
            // 10 Ohm and the page is solved anew. If the edit holds the result, it is rewritten in
            // the new unit instead.
            unit->setCaption(unit->caption() == "Ohm" ? "kOhm" : "Ohm");
            CalcMultivibrator();
        };
    for (Label* unit : {Label37, Label38})
        unit->OnDblClick = [this, unit](Control&) {
            unit->setCaption(unit->caption() == "µF" ? "nF" : "µF");
            CalcMultivibrator();
        };
    Label40->OnDblClick = [this](Control&) {
        const std::string u = Label40->caption();
        // Cycles Hz, kHz, MHz and back to Hz. These captions must be among those that the scale in
        // CalcMultivibrator knows, as an unknown unit counts as 1.
        Label40->setCaption(u == "Hz" ? "kHz" : u == "kHz" ? "MHz" : "Hz");
        CalcMultivibrator();
    };

    // Page 4: the result edit of a case starts nothing.
    for (Edit* e : {Edit4, Edit30, Edit31})
        e->OnChange = [this, e](Control&) {
            typed_.typed(*e);
            CalcZenerStabiliser();
        };
    // The handlers outlive this loop and the temporary array it runs over, so the check box
    // handler below captures its bundle of control pointers by value. A reference would dangle
    // once the loop ends.
    for (const ZenerCaseControls& c : zenerCases()) {
        for (Edit* e : {c.r2, c.i2})
            e->OnChange = [this, e](Control&) {
                // The disabled edit of a case holds its result, and CalcZenerStabiliser writes it,
                // so only the enabled one may start a computation.
                if (e->enabled()) CalcZenerStabiliser();
            };
        c.resistanceGiven->OnClick = [this, c](Control&) {
            // The check box decides which of the two load quantities is given. The edit and
            // caption of the other one are disabled, which also tells the change handlers that it
            // is a result.
            const bool r = c.resistanceGiven->checked();
            c.r2Caption->setEnabled(r);
            c.r2->setEnabled(r);
            c.i2Caption->setEnabled(!r);
            c.i2->setEnabled(!r);
            CalcZenerStabiliser();
        };
    }
    for (Label* unit : {Label46, Label47, Label60})
        unit->OnDblClick = [this, unit](Control&) {
            unit->setCaption(unit->caption() == "Ohm" ? "kOhm" : "Ohm");
            CalcZenerStabiliser();
        };
    for (Label* unit : {Label48, Label61})
        unit->OnDblClick = [this, unit](Control&) {
            unit->setCaption(unit->caption() == "A" ? "mA" : "A");
            CalcZenerStabiliser();
        };
    Button7->OnClick = [this](Control&) { ZenerSeriesResistor(); };
    PaintBox2->OnPaint = [this](Control&) { DrawZenerDiagram(); };

    // Page 5: a result written into a disabled edit starts nothing.
    for (Edit* e : realSourceEdits())
        e->OnChange = [this, e](Control&) {
            if (!e->enabled()) return;
            typed_.typed(*e);
            CalcRealSource();
        };
    for (Label* unit : realSourceUnits())
        unit->OnDblClick = [this, unit](Control&) {
            // Only the unit moves on and the number stays. A given quantity therefore takes a new
            // value, while results are rewritten in their new unit by CalcRealSource.
            unit->setCaption(circuits::nextRealSourceUnit(unit->caption()));
            CalcRealSource();
        };
    ScrollBarRiVar->OnChange = [this](Control&) { CalcRealSource(); };
    // The two handlers hide their own picture and show the other one, so one of the two is visible
    // at any time.
    Image4->OnClick = [this](Control&) {
        Image4->setVisible(false);
        Image5->setVisible(true);
    };
    Image5->OnClick = [this](Control&) {
        Image5->setVisible(false);
        Image4->setVisible(true);
    };
    Label21->OnDblClick = handler(this, &TElectroStandards::Label21DblClick);
    Label22->OnDblClick = handler(this, &TElectroStandards::Label22DblClick);
    Label34->OnDblClick = handler(this, &TElectroStandards::Label34DblClick);
}

// ---- the frame ---------------------------------------------------------------------------

void TElectroStandards::FormShow(Control&) {
    Frame.reReadOnShow();
    Frame.applyWindowColor();
    frame::applyLanguage(*this);
    computeEveryPage();
}

// Brings all pages up to date after the window is shown or the language changes. The tips are
// filled before SetMultivibratorVariant copies them into the memo, and the AC voltage is derived
// before the supply is computed.
void TElectroStandards::computeEveryPage() {
    fillMultivibratorHints();
    UpdateLedPage();
    AcVoltageFromDc();
    CalcTransformerSupply();
    CalcAdjustableRegulator();
    CalcMultivibrator();
    SetMultivibratorVariant();
    CalcZenerStabiliser();
    CalcRealSource();
}

// Both diagrams are painted from the stored results, so a repaint does not solve anything or
// change a control.
void TElectroStandards::FormPaint(Control&) {
    DrawRippleWaveform();
    DrawZenerDiagram();
}

// The page number is a StandardsPage value, so callers count from 0 for the LED page to 5 for the
// real source.
void TElectroStandards::showPage(int page) {
    show();
    TabbedNotebook1->setActivePageIndex(page);
}

// The change comes before the switch: the diagram is redrawn when its page is left.
void TElectroStandards::TabbedNotebook1Change(Control&, int) {
    if (TabbedNotebook1->activePageIndex() == kZenerPage) DrawZenerDiagram();
}

void TElectroStandards::TabbedNotebook1Click(Control&) {
    if (TabbedNotebook1->activePageIndex() == kZenerPage) DrawZenerDiagram();
}

void TElectroStandards::SpeedButton2Click(Control&) {
    repaint();
    DrawRippleWaveform();
    DrawZenerDiagram();
}

void TElectroStandards::Button6Click(Control&) { frame::voltageDividerToResistorWindow(); }

// ---- page 0: LED series resistor -----------------------------------------------------------

void TElectroStandards::applyLedChoice() {
    const std::pair<RadioButton*, std::pair<Edit*, Label*>> rows[] = {
        {RadioButton1, {Edit1, Label1}}, {RadioButton3, {Edit5, Label5}}, {RadioButton4, {Edit6, Label6}}};
    for (const auto& [button, controls] : rows) {
        controls.first->setEnabled(!button->checked());
        controls.second->setEnabled(!button->checked());
    }
    Edit2->setEnabled(true);
}

// Reads the inputs, checks the rule between supply and forward voltages, solves for the wanted
// quantity and writes all results. The edit of the wanted quantity is not read, so an old "?" in
// it does not make the inputs invalid.
void TElectroStandards::UpdateLedPage() {
    const bool english = isEnglish();
    const int rows = ScrollBar1->position();
    Label10->setCaption(rows == 1 ? std::string(tr(english, "1 LED-Reihe", "1 LED row"))
                                  : std::to_string(rows) + tr(english, " LED-Reihen parallel", " LED rows in parallel"));
    using circuits::LedWanted;
    const LedWanted wanted = RadioButton1->checked()   ? LedWanted::SupplyVoltage
                             : RadioButton4->checked() ? LedWanted::Current
                                                       : LedWanted::Resistor;
    circuits::LedInputs in;
    in.rows = rows;
    // A red input is not given: nothing is computed from it.
    bool valid = true;
    // Colours the edit, adds its verdict to valid and passes the value on unchanged. Every input
    // is read even after one has failed, so that all invalid edits turn red at once and not one
    // after the other.
    const auto read = [&valid](Edit* e, const frame::RangeRule& rule, double v) {
        colour(*e, rule, v);
        valid = valid && rule.contains(v);
        return v;
    };
    // Text that is not a small whole number is read as -1 and falls out of the range. "2.5" is
    // therefore marked invalid and not rounded.
    in.n = read(Edit2, kLedCount, IsSmallIntegerText(Edit2->text()) ? ParseNumber(Edit2->text()) : -1);
    in.uf = read(Edit3, kLedForward, editValue(*Edit3, -1));
    if (wanted != LedWanted::SupplyVoltage) in.u = read(Edit1, kLedSupply, editValue(*Edit1, -1));
    if (wanted != LedWanted::Resistor) in.r = read(Edit5, kLedResistor, editValue(*Edit5, -1));
    if (wanted != LedWanted::Current) in.i = read(Edit6, kLedCurrent, editValue(*Edit6, -1));
    // A given supply lies above the forward voltage of the LEDs in a row.
    const bool supplyGiven = wanted != LedWanted::SupplyVoltage;
    // The rule is judged only if all inputs are valid and the supply is given. With 12 V and two
    // LEDs of 2 V the supply lies above 2 * 2 = 4 V and the rule holds; with six such LEDs 12 V is
    // not above 12 V, and the rule is broken because nothing is left for the resistor.
    const bool above = !valid || !supplyGiven || in.u > in.n * in.uf;
    frame::applyEditRule(typed_, {Edit1, Edit2, Edit3}, above,
                         {"U über N x Uf (die Flussspannung aller LEDs in Reihe)",
                          "U above N x Uf (the forward voltage of all LEDs in a row)"},
                         english);
    Edit* target = wanted == LedWanted::SupplyVoltage ? Edit1 : wanted == LedWanted::Resistor ? Edit5 : Edit6;
    const std::optional<circuits::LedSolution> s =
        valid && above ? circuits::solveLed(wanted, in) : std::optional<circuits::LedSolution>{};
    // All result texts are reset together, so that none of them shows a number from the inputs
    // before.
    if (!s) {
        target->setText("?");
        Edit7->setText("?");
        Label79->setCaption(tr(english, "Leistung aller Widerstände ? mW", "power of all resistors ? mW"));
        Label8->setCaption(tr(english, "Spannungsabfall am Widerstand ? V", "voltage drop on resistor ? V"));
        Label9->setCaption(tr(english, "Leistung einer LED ? mW", "power of one LED ? mW"));
        Label11->setCaption(tr(english, "Leistung aller LEDs und Widerstände ? mW", "power of all LEDs and resistors ? mW"));
        return;
    }
    // Writing into the wanted edit raises its change event, which its handler ignores because the
    // radio button is checked.
    if (wanted == LedWanted::SupplyVoltage) Edit1->setText(localFixed(s->u, 1));
    // From 100 Ohm up the decimals are dropped: 47.3 Ohm keeps its tenth, while 812.4 Ohm is shown
    // as 812.
    if (wanted == LedWanted::Resistor) Edit5->setText(localFixed(s->r, s->r >= 100 ? 0 : 1));
    if (wanted == LedWanted::Current) Edit6->setText(localFixed(s->i, 1));
    Edit7->setText(formatFixed(s->pR, 0));
    Label79->setCaption(tr(english, "Leistung aller Widerstände ", "power of all resistors ") +
                        localFixed(s->pAllResistors, 0) + " mW");
    Label8->setCaption(tr(english, "Spannungsabfall am Widerstand ", "voltage drop on resistor ") +
                       localFixed(s->drop, 1) + " V");
    Label9->setCaption(tr(english, "Leistung einer LED ", "power of one LED ") + localFixed(s->pLed, 1) + " mW");
    Label11->setCaption(tr(english, "Leistung aller LEDs und Widerstände ", "power of all LEDs and resistors ") +
                        formatFixed(s->pTotal, 0) + " mW");
}

void TElectroStandards::MaxLedsInSeries() {
    // Without an answer, for example from an unreadable voltage, the typed count stays. Otherwise
    // writing Edit2 raises its change event, and that updates the page.
    const std::optional<int> n = circuits::maxLedsInSeries(editValue(*Edit1, -1), editValue(*Edit3, -1));
    if (n) Edit2->setText(std::to_string(*n));
}

void TElectroStandards::Button4Click(Control&) { MaxLedsInSeries(); }

void TElectroStandards::ComboBox1Change(Control&) {
    // Choosing a type writes the LED current, which is the result while RadioButton4 is checked.
    // In that mode the whole choice is ignored, the forward voltage included.
    if (RadioButton4->checked()) return;
    const int i = ComboBox1->itemIndex();
    // A text typed into the box chooses no type and changes nothing.
    if (i < 0 || i >= int(circuits::kLedTypes.size())) return;
    const circuits::LedType& t = circuits::kLedTypes[std::size_t(i)];
    // Each of the two texts goes through the edit's own handler and updates the page, so no call
    // is needed here. The numbers in kLedTypes are texts, localised on the way into the edit.
    Edit3->setText(LocalizeDecimalMark(t.uf, 0));
    Edit6->setText(LocalizeDecimalMark(t.current, 0));
}

// ---- page 1: transformer power supply --------------------------------------------------------

void TElectroStandards::AcVoltageFromDc() {
    const double upk = editValue(*Edit9, -1), ud = editValue(*Edit10, -1);
    colour(*Edit9, kSupplyVoltage, upk);
    colour(*Edit10, kDiodeForward, ud);
    const std::optional<double> ac = kSupplyVoltage.contains(upk) && kDiodeForward.contains(ud)
                                         ? circuits::acFromDc(upk, ud, CheckBox1->checked() ? 2 : 1)
                                         : std::nullopt;
    Edit8->setText(ac ? localFixed(*ac, 2) : std::string("?"));
}

void TElectroStandards::DcVoltageFromAc() {
    const int k = CheckBox1->checked() ? 2 : 1;
    const double uac = editValue(*Edit8, -1), ud = editValue(*Edit10, -1);
    colour(*Edit10, kDiodeForward, ud);
    // The crest of the AC voltage has to exceed the drop across the conducting diodes, and
    // 0.707107 turns that drop into an RMS value. With a bridge and 0.7 V per diode the limit is 2
    // * 0.7 * 0.707107 = 0.99 V; at or below it no DC voltage remains and Edit8 is marked.
    const bool valid = kSupplyVoltage.contains(uac) && uac > k * ud * 0.707107;
    frame::colourEdit(*Edit8, valid);
    const std::optional<double> dc =
        valid && kDiodeForward.contains(ud) ? circuits::dcFromAc(uac, ud, k) : std::nullopt;
    // This write starts CalcTransformerSupply through the handler of Edit9, also when the text
    // becomes "?". The supply results then become unknown too.
    Edit9->setText(dc ? localFixed(*dc, 2) : std::string("?"));
}

// The number of diodes in the path changes, so whichever voltage is the result is derived again
// before the supply is computed. The two tests are made separately, each naming the voltage that
// must not be overwritten.
void TElectroStandards::CheckBox1Click(Control&) {
    Image2->setVisible(CheckBox1->checked());
    Image3->setVisible(!CheckBox1->checked());
    if (!RadioButton7->checked()) AcVoltageFromDc();
    if (!RadioButton6->checked()) DcVoltageFromAc();
    CalcTransformerSupply();
}

// Returns the numbers as typed, that is µF, mA and mW, with -1 where an edit holds no number.
// Callers that simulate must convert to base units first; the range rules and the captions need
// the typed units.
circuits::SupplyInputs TElectroStandards::readSupply() {
    circuits::SupplyInputs in;
    in.upk = editValue(*Edit9, -1);
    in.f = editValue(*Edit11, -1);
    in.c = editValue(*Edit14, -1);
    in.rl = editValue(*Edit15, -1);
    in.ic = editValue(*Edit16, -1);
    in.pc = editValue(*Edit17, -1);
    in.bridge = CheckBox1->checked();
    in.resistiveLoad = CheckBox2->checked();
    return in;
}

// Reads the edits afresh and without colouring, so that the painting code can ask as well. The
// load resistor must be in its range even while CheckBox2 is off, and the forward voltage counts
// although it is not part of SupplyInputs.
bool TElectroStandards::supplyInputsValid() {
    const circuits::SupplyInputs in = readSupply();
    return kSupplyVoltage.contains(in.upk) && kDiodeForward.contains(editValue(*Edit10, -1)) &&
           kFrequency.contains(in.f) && kChargeCapacitor.contains(in.c) && kLoadResistor.contains(in.rl) &&
           kLoadCurrent.contains(in.ic) && kLoadPower.contains(in.pc);
}

// Computes everything on the supply page below the transformer box. The order is bound to the
// units: colours and the power caption use the typed units, then the values are converted, and
// only after that come the time constant, the simulation and the diode loss. It also stores the
// curve that DrawRippleWaveform paints.
void TElectroStandards::CalcTransformerSupply() {
    const bool english = isEnglish();
    circuits::SupplyInputs in = readSupply();
    const double ud = editValue(*Edit10, -1);
    colour(*Edit11, kFrequency, in.f);
    colour(*Edit14, kChargeCapacitor, in.c);
    colour(*Edit15, kLoadResistor, in.rl);
    colour(*Edit16, kLoadCurrent, in.ic);
    colour(*Edit17, kLoadPower, in.pc);
    // A red input is not given: every result beside it is unknown.
    const bool valid = supplyInputsValid();
    // Milliwatts divided by volts give milliamperes directly, which is why this caption is made
    // before the conversion: 500 mW at 10 V show as 50.0 mA. Without a constant power load the
    // caption is empty.
    if (!valid || in.upk <= kNearZero || in.pc <= kNearZero)
        Label25->setCaption("");
    else
        Label25->setCaption(formatFixed(in.pc, 0) + " mW: (@U= " + localFixed(in.upk, 1) + " V) I= " +
                            localFixed(in.pc / in.upk, 1) + " mA");
    // From here on the values are in farad, ampere and watt. 220 µF becomes 2.2e-4 F, and with 470
    // Ohm the time constant below is about 0.103 s. Code that needs the typed units has to stand
    // above this line.
    in.c /= 1e6;
    in.ic /= 1000;
    in.pc /= 1000;
    const auto si = [](int digits, double v) { return LocalizeDecimalMark(FormatSiPrefix(digits, 2, v), 0); };
    // The load resistor serves as a divisor, so a value of practically zero shows "?" instead of
    // an endless current.
    if (!valid || in.rl <= kNearZero || in.c <= kNearZero || in.upk <= kNearZero)
        Label27->setCaption("tau= R*C= ? s, Imax= ? A");
    else
        Label27->setCaption("tau= R*C= " + si(3, in.rl * in.c) + "s, Imax= " + si(3, in.upk / in.rl) + "A");
    // Set before anything is drawn, because DrawRippleWaveform relies on it to know whether the
    // stored curve belongs to the present inputs.
    rippleValid_ = valid && circuits::supplyCanBeSimulated(in);
    if (rippleValid_) {
        ripple_ = circuits::simulateRipple(in);
        // Keeps the rectifier type that this curve was computed for. The drawing takes its period
        // from it and not from CheckBox1, so that it does not read the curve with the wrong length
        // if a paint comes between a click and the new simulation.
        simulatedBridge_ = in.bridge;
        // Both are angles in degrees of the mains period, and m / (f * 360) turns them into time:
        // 90° at 50 Hz are 90 / 18000 = 5 ms. The angles count from the crest, so the voltage at
        // the start of discharge is Upk times the cosine.
        const int m = ripple_.dischargeStart, o = ripple_.rechargeStart;
        Label28->setCaption("(start @" + std::to_string(m) + "° = " + si(2, m / (in.f * 360)) + "s, U= " +
                            si(3, std::cos(m * std::numbers::pi / 180) * in.upk) + "V)");
        Label29->setCaption("@" + std::to_string(o) + "° = " + si(2, o / (in.f * 360)) + "s");
        Edit12->setText(localFixed(ripple_.umin, 2));
        // The ripple is the distance from the crest to the lowest voltage. 1 V of ripple on 10 V
        // gives 10 % and 20 * log10(0.1) = -20 dB.
        const double ripple = in.upk - ripple_.umin;
        Edit13->setText(localFixed(ripple, 2));
        // No ripple has no level in dB.
        const std::string dB = ripple > 0 ? localFixed(std::log(ripple / in.upk) * 20 / std::log(10.0), 1) : "?";
        Label26->setCaption("= " + localFixed(ripple / in.upk * 100, 1) + " % = " + dB + " dB");
        Label4->setCaption("Urms ~ " + localFixed(circuits::rippleRms(ripple_.wave, in.bridge), 2) + " V");
        DrawRippleWaveform();
    } else {
        // The results are set to "?" while rippleValid_ is already false. The drawing then shows
        // the reason if an input is invalid, or an empty box if the inputs are valid but cannot be
        // simulated.
        Edit12->setText("?");
        Edit13->setText("?");
        Label4->setCaption("Urms ~ ? V");
        Label26->setCaption("= ? % = ? dB");
        Label28->setCaption("(start @?° = ? s, U= ? V)");
        Label29->setCaption("@?° = ? s");
        DrawRippleWaveform();
    }
    // Gets the load current in ampere, already converted above, and the peak voltage and Ud in
    // volts.
    const std::optional<double> p =
        valid ? circuits::diodeLoss(in.upk, ud, in.rl, in.ic, in.resistiveLoad) : std::nullopt;
    Label14->setCaption(tr(english, "Diodenverlustleistung P= ", "diode power loss P= ") +
                        (p ? si(2, *p) + "W" : std::string("? W")));
}

// Resets pen and brush as well as the picture, because the last drawing left a blue pen and a
// clear brush on the canvas. With the clear brush the frame would not be filled.
void TElectroStandards::clearRippleBox() {
    Canvas& c = PaintBox1->canvas();
    const int w = PaintBox1->width(), h = PaintBox1->height();
    c.clear(colors::White, w, h);
    c.pen = {colors::Black, 1, PenStyle::Solid};
    c.brush = {colors::White, BrushStyle::Solid};
    c.rectangle(1, 1, w - 1, h - 1);
}

// Paints the stored curve with its axes and marks, or the reason why there is none. It runs from
// paint events too, so it only reads the edits. Upk and the frequency are the only inputs used for
// the chart, and both are in base units as typed.
void TElectroStandards::DrawRippleWaveform() {
    clearRippleBox();
    Canvas& c = PaintBox1->canvas();
    const int w = PaintBox1->width(), h = PaintBox1->height();
    circuits::SupplyInputs in = readSupply();
    if (!supplyInputsValid()) {
        drawInvalidReason(c, w, h, isEnglish());
        return;
    }
    // The curve belongs to the inputs only after a simulation that succeeded; else the box stays clear.
    if (!rippleValid_) return;
    // The voltage axis at the left carries 0, Umin and Upk; the period spans the chart up to w - 10.
    const std::string upkText = "Upk " + localFixed(in.upk, 2) + " V";
    const std::string uminText = "Umin " + localFixed(ripple_.umin, 2) + " V";
    // The axis moves right by the widest of the three labels. As the labels end 6 px left of the
    // axis, 2 px stay free at the edge of the box.
    const int left = 8 + std::max({c.textWidth(upkText), c.textWidth(uminText), c.textWidth("0 V")});
    const int right = w - 10, bottom = h - 10, top = 15;
    // Comes from the simulated rectifier type, since the loop at the end indexes the curve with
    // it.
    const int period = circuits::periodDegrees(simulatedBridge_);
    const auto x = [&](int degrees) { return left + int(std::lround(double(degrees) * (right - left) / period)); };
    // Maps 0 V to the bottom and Upk to the top of the chart. Dividing by Upk is possible because
    // supplyInputsValid has already required it to be above zero.
    const auto y = [&](double u) { return bottom - int(std::lround((bottom - top) * u / in.upk)); };
    c.pen = {colors::Black, 1, PenStyle::Solid};
    c.moveTo(left, 10);
    c.lineTo(left, bottom);
    c.lineTo(right, bottom);
    c.brush.style = BrushStyle::Clear;
    const int textHeight = c.textHeight(upkText);
    // Each voltage with its tick and a dotted line across; Umin's text stays clear below Upk's.
    const auto level = [&](int at, int textTop, const std::string& text) {
        c.pen = {colors::Gray, 1, PenStyle::Dot};
        c.moveTo(left, at);
        c.lineTo(right, at);
        c.pen = {colors::Black, 1, PenStyle::Solid};
        c.moveTo(left - 4, at);
        c.lineTo(left, at);
        c.textOut(left - 6 - c.textWidth(text), textTop, text);
    };
    const int upkTop = y(in.upk) - textHeight / 2;
    level(y(in.upk), upkTop, upkText);
    // If both levels lie close together, the lower text is pushed down by one text height while
    // its tick stays at the true level. With a text height of 16 and Upk at y = 15 its text starts
    // at 7; Umin at y = 20 would start at 12 and is moved to 23.
    level(y(ripple_.umin), std::max(y(ripple_.umin) - textHeight / 2, upkTop + textHeight), uminText);
    c.textOut(left - 6 - c.textWidth("0 V"), bottom - textHeight / 2, "0 V");
    const auto mark = [&](int degrees, const std::string& text) {
        c.pen = {colors::Gray, 1, PenStyle::Dot};
        c.moveTo(x(degrees), 60);
        c.lineTo(x(degrees), h - 35);
        // The label is centred on its mark but kept 2 px inside the box at both ends. The clamp
        // needs a label no wider than w - 4, as its bounds would cross otherwise.
        c.textOut(std::clamp(x(degrees) - c.textWidth(text) / 2, 2, w - 2 - c.textWidth(text)), h - 30, text);
    };
    const auto si = [](double v) { return LocalizeDecimalMark(FormatSiPrefix(2, 2, v), 0); };
    // A quarter of the period is 0.25 / f, which is 5 ms at 50 Hz.
    mark(90, "90°=" + si(0.25 / in.f) + "s");
    mark(180, "180°=" + si(0.5 / in.f) + "s");
    // The marks at 270° and at the full period belong to the single diode only, whose curve covers
    // the whole mains period.
    if (!simulatedBridge_) {
        mark(270, "270°=" + si(0.75 / in.f) + "s");
        mark(360, "T");
    }
    c.pen = {colors::Blue, 2, PenStyle::Solid};
    c.moveTo(x(0), y(ripple_.wave[0]));
    // The loop includes the end of the period, so the curve must hold period + 1 samples, one per
    // degree from 0.
    for (int i = 1; i <= period; ++i) c.lineTo(x(i), y(ripple_.wave[std::size_t(i)]));
}

// ---- page 2: adjustable voltage regulator -----------------------------------------------------

circuits::RegulatorFamily TElectroStandards::regulatorFamily() const {
    RadioButton* const families[] = {RadioButton22, RadioButton23, RadioButton24, RadioButton25, RadioButton26};
    for (int i = 0; i < 5; ++i)
        if (families[i]->checked()) return circuits::RegulatorFamily(i);
    return circuits::kNoFamily;
}

// Shows the picture of the chosen family and loads its reference voltage and adjust current into
// the scroll bars. With no family all five pictures are hidden, and the bars take the row that
// regulatorFamily returns for that case.
void TElectroStandards::SetRegulatorIc() {
    const circuits::RegulatorFamily family = regulatorFamily();
    for (int i = 0; i < 5; ++i) ImageStabi[std::size_t(i)]->setVisible(i == int(family));
    // Families whose loss is not worked out hide the label. With no family its visibility stays as
    // it was.
    if (family != circuits::kNoFamily) Label24->setVisible(circuits::regulatorFamily(family).showsLoss);
    showInputVoltageHint();
    const circuits::RegulatorFamilyRow& row = circuits::regulatorFamily(family);
    // A position that changes computes the page through the bar's handler.
    ScrollBar2->setParams(row.urefStart, row.urefMin, row.urefMax);
    ScrollBar3->setParams(row.iadjStart, row.iadjMin, row.iadjMax);
}

// The limits depend on the family and the text on the language, so both SetRegulatorIc and
// applyCaptions call this. The numbers are written out in the texts; if the limits behind
// inputVoltageMargin change, these sentences must follow.
void TElectroStandards::showInputVoltageHint() {
    const bool english = isEnglish();
    std::string limits;
    switch (regulatorFamily()) {
    case circuits::kLm317:
    case circuits::kLm337:
        limits = english ? "valid from 2 V and from Uout + 1 V; doubtful above 37 V"
                         : "gültig ab 2 V und ab Uout + 1 V; zweifelhaft über 37 V";
        break;
    case circuits::kLm2941:
    case circuits::kLm2991:
        limits = english ? "valid from 3 V and from Uout + 0.2 V; doubtful from 26 V"
                         : "gültig ab 3 V und ab Uout + 0,2 V; zweifelhaft ab 26 V";
        break;
    case circuits::kLm2575:
        limits = english ? "valid from 4.75 V and from Uout + 0.5 V; doubtful above 40 V"
                         : "gültig ab 4,75 V und ab Uout + 0,5 V; zweifelhaft über 40 V";
        break;
    case circuits::kNoFamily: break;
    }
    Edit23->setHint(tr(english, "Eingangsspannung (V)", "input voltage (V)") + (limits.empty() ? "" : "; " + limits));
}

// Solves the divider for the wanted quantity, then judges the IC with the output voltage that
// results. Its inputs are the two scroll bars as well as the edits, and the bar captions are
// rewritten here because this runs on each of their changes.
void TElectroStandards::CalcAdjustableRegulator() {
    const bool english = isEnglish();
    Label21->setCaption(tr(english, "Referenzspannung Uref= ", "reference voltage Uref= ") +
                        std::to_string(ScrollBar2->position()) + " mV");
    Label22->setCaption(tr(english, "Leckstrom Iadj= ", "leakage current Iadj= ") +
                        std::to_string(ScrollBar3->position()) + " µA");
    circuits::RegulatorInputs in;
    // The bars count in millivolts and microamperes: 1250 becomes 1.25 V and 50 becomes 5e-5 A.
    in.uref = ScrollBar2->position() * 0.001;
    in.iadj = ScrollBar3->position() * 1e-6;
    const double uin = editValue(*Edit23, -1);
    double iload = editValue(*Edit27, -1);
    colour(*Edit27, kRegulatorCurrent, iload);
    // An invalid current is set to -1000 so that the division by 1000 gives -1, the same mark for
    // an unknown value that the other inputs use.
    if (!kRegulatorCurrent.contains(iload)) iload = -1000;
    iload /= 1000;
    const bool kOhm = Label34->caption() == "kOhm";
    using circuits::RegulatorWanted;
    const RegulatorWanted wanted = RadioButton16->checked()   ? RegulatorWanted::Uout
                                   : RadioButton17->checked() ? RegulatorWanted::R1
                                                              : RegulatorWanted::R2;
    // The output voltage must lie above Uref, since the divider can only raise it: Uref (1 +
    // R2/R1) is never below Uref. If it is the wanted quantity, its edit is read without being
    // judged, because it holds the last result.
    if (wanted != RegulatorWanted::Uout) {
        in.uout = editValue(*Edit24, -1);
        frame::colourEdit(*Edit24, in.uout > in.uref);
    } else {
        in.uout = editValue(*Edit24, -1);
    }
    if (wanted != RegulatorWanted::R1) {
        in.r1 = editValue(*Edit25, -1);
        colour(*Edit25, kRegulatorResistor, in.r1);
        if (!kRegulatorResistor.contains(in.r1)) in.r1 = -1;
    }
    if (wanted != RegulatorWanted::R2) {
        in.r2 = editValue(*Edit26, -1);
        colour(*Edit26, kPositive, in.r2);
        // The range is checked on the number as typed and the unit applied after it. An invalid
        // value becomes -1000 under kOhm, which is still negative and so still unknown.
        if (!kPositive.contains(in.r2)) in.r2 = -1;
        if (kOhm) in.r2 *= 1000;
    }
    const std::optional<circuits::RegulatorSolution> s = circuits::solveRegulator(wanted, in);
    // The ratio is kept for the loss below and for the double click on Label20, which hands it to
    // the resistor window. -1 means that there is none.
    ratio_ = s ? s->ratio : -1;
    if (s) {
        // Replaces the typed voltage by the solved one, so that the loss and the colour of the
        // input voltage fit the new output. As R2 is solved in ohm, it is divided by 1000 below
        // when the label shows kOhm.
        in.uout = s->uout;
        if (wanted == RegulatorWanted::Uout) Edit24->setText(localFixed(s->uout, 3));
        if (wanted == RegulatorWanted::R1) Edit25->setText(localFixed(s->r1, 1));
        if (wanted == RegulatorWanted::R2) Edit26->setText(kOhm ? localFixed(s->r2 / 1000, 2) : localFixed(s->r2, 1));
        Label20->setCaption(tr(english, "Widerstandsverhältnis ", "resistor ratio ") + circuits::ratioText(s->ratio));
    } else {
        // The wanted quantity has no value beside a missing or impossible input.
        Edit* const results[] = {Edit24, Edit25, Edit26};
        // Indexes the edits with the enum, so the array must stay in the order Uout, R1, R2.
        results[int(wanted)]->setText("?");
        Label20->setCaption(tr(english, "Widerstandsverhältnis ?", "resistor ratio ?"));
    }
    const circuits::RegulatorFamily family = regulatorFamily();
    // A warning puts exclamation marks on both sides of the text. An unknown ratio or load current
    // arrives here as -1, and the caption shows "?" if no loss comes back.
    if (const auto loss = circuits::regulatorLoss(family, uin, in.uout, in.uref, in.iadj, ratio_, iload)) {
        const std::string mark = loss->warning ? " !!! " : "";
        Label24->setCaption(mark + tr(english, "Verlustleistung im IC: P= ", "power loss in IC: P= ") +
                            localFixed(loss->p, 0) + " mW (dU=" + localFixed(loss->dU, 1) + " V)" + mark);
    } else {
        Label24->setCaption(tr(english, "Verlustleistung im IC: P= ? mW (dU=? V)", "power loss in IC: P= ? mW (dU=? V)"));
    }
    // Judges the input voltage against the family and the output voltage. This is the only place
    // here that colours Edit23, which has no fixed range; Unchanged leaves the colour it had.
    switch (circuits::inputVoltageMargin(family, uin, in.uout)) {
    case circuits::Margin::Red: Edit23->setColor(colors::Red); break;
    case circuits::Margin::Yellow: Edit23->setColor(colors::Yellow); break;
    case circuits::Margin::Fine: Edit23->setColor(colors::Window); break;
    case circuits::Margin::Unchanged: break;
    }
}

// Writing Edit23 starts the computation through its handler, so the colour of the input voltage
// and the loss follow. With no answer the typed voltage stays.
void TElectroStandards::MinInputVoltage() {
    const std::optional<double> u =
        circuits::minInputVoltage(regulatorFamily(), editValue(*Edit24, -1), editValue(*Edit27, -1));
    if (u) Edit23->setText(localFixed(*u, 2));
}

void TElectroStandards::Button5Click(Control&) { MinInputVoltage(); }

void TElectroStandards::Label20DblClick(Control&) {
    // ratio_ is -1 after a failed computation, so an unsolved divider does not open the resistor
    // window.
    if (ratio_ <= kNearZero) return;
    frame::resistorRatioToResistorWindow({Edit24->text(), localFixed(ratio_, 3)});
}

void TElectroStandards::Label21DblClick(Control&) {
    // Goes back to the start value of the chosen family, not to a fixed 1250 mV. A bar that moves
    // computes the page through its own handler.
    ScrollBar2->setPosition(circuits::regulatorFamily(regulatorFamily()).urefStart);
}

void TElectroStandards::Label22DblClick(Control&) {
    ScrollBar3->setPosition(circuits::regulatorFamily(regulatorFamily()).iadjStart);
}

void TElectroStandards::Label34DblClick(Control&) {
    // The number in Edit26 stays. If R2 is an input its value changes by a factor of 1000 and the
    // page is solved anew; if it is the result it is shown again in the new unit.
    Label34->setCaption(Label34->caption() == "Ohm" ? "kOhm" : "Ohm");
    CalcAdjustableRegulator();
}

// ---- page 5: real voltage source ------------------------------------------------------------

void TElectroStandards::CalcRealSource() {
    using namespace circuits;
    // The scroll bar selects which quantities are given, and its numbers start at 1, as
    // realSourceGiven and realSourceVariantText expect.
    const int n = ScrollBarRiVar->position();
    const std::array<bool, kRealQuantities> given = realSourceGiven(n);
    const auto edits = realSourceEdits();
    const auto units = realSourceUnits();
    LabelRi_Var->setCaption("V" + std::to_string(n) + ": " + tr(isEnglish(), "geg. ", "given ") +
                            realSourceVariantText(n));
    std::array<double, kRealQuantities> values{};
    bool valid = true;
    for (int q = 0; q < kRealQuantities; ++q) {
        // Has to happen before any result is written: the change handler ignores disabled edits,
        // and this is what keeps a result from starting the next computation.
        edits[std::size_t(q)]->setEnabled(given[std::size_t(q)]);
        if (!given[std::size_t(q)]) {
            // An edit may have been an invalid input in the variant before. As a result it is not
            // judged, so its red has to be taken away here.
            edits[std::size_t(q)]->setColor(colors::Window);
            continue;
        }
        const double v = editValue(*edits[std::size_t(q)], -1);
        colour(*edits[std::size_t(q)], kPositive, v);
        valid = valid && kPositive.contains(v);
        // A value that is no number or out of its range stays -1 in any unit.
        values[std::size_t(q)] = !kPositive.contains(v) ? -1 : v / circuits::unitScale(units[std::size_t(q)]->caption());
    }
    RealSourceSolution s = solveRealSource(n, values);
    // A rule between the given values paints the one typed last red, with the rule in its hint; beside a red
    // input the rules are not judged.
    const bool english = isEnglish();
    // Judging all edits as fulfilling the rule first removes the marks of the last run. Otherwise
    // an edit could keep the hint of a rule that no longer applies to it.
    frame::applyEditRule(typed_, std::span<Edit* const>(edits), true, {}, english);
    struct RuleText {
        RealSourceRule rule;
        frame::Text text;
    };
    const RuleText rules[] = {
        {RealSourceRule::DistinctPoints, {"zwei verschiedene Lastpunkte", "two different load points"}},
        {RealSourceRule::FallingLine, {"UL2 unter UL1 beim größeren Strom", "UL2 below UL1 at the larger current"}},
        {RealSourceRule::BelowOpenCircuit,
         {"Lastspannung unter der Leerlaufspannung U0", "load voltage below the open-circuit voltage U0"}},
        {RealSourceRule::BelowShortCircuit,
         {"Laststrom unter dem Kurzschlussstrom Isc", "load current below the short circuit current Isc"}},
    };
    for (const RuleText& r : rules) {
        // Collects the given edits that break this one rule, so that applyEditRule can choose the
        // last typed among them and state the right rule in its hint. Results are left out,
        // because the user cannot correct them.
        std::vector<Edit*> breaking;
        for (int q = 0; q < kRealQuantities; ++q)
            if (s.red[std::size_t(q)] && s.rule[std::size_t(q)] == r.rule && given[std::size_t(q)])
                breaking.push_back(edits[std::size_t(q)]);
        if (valid && !breaking.empty()) frame::applyEditRule(typed_, breaking, false, r.text, english);
    }
    for (int q = 0; q < kRealQuantities; ++q) {
        Edit* e = edits[std::size_t(q)];
        // Only quantities that the solver marks as written are touched, so given edits keep the
        // text as typed. A written quantity without a value shows "?". Solved values are in base
        // units and multiplied by the scale: 0.5 A under mA gives 0.5 * 1000 = 500.
        if (!s.written[std::size_t(q)]) continue;
        const std::optional<double> v = s.value[std::size_t(q)];
        e->setText(v ? localFixed(*v * circuits::unitScale(units[std::size_t(q)]->caption()), 3) : std::string("?"));
    }
}

// Index 0 of each pair is English and index 1 German. Unused places of the six lines stay empty
// strings. The two-transistor circuit gets no entry, because its memo is hidden.
void TElectroStandards::fillMultivibratorHints() {
    using Lines = std::array<std::string, 6>;
    MultivibratorHints[circuits::kGates] = {Lines{"tips:", "NAND, NOR, NOT possible"},
                                            Lines{"Hinweise:", "NAND, NOR, NOT möglich"}};
    MultivibratorHints[circuits::kOpAmp] = {
        Lines{"tips:", "50% only with", "Rail-2-Rail OP", "symm. voltage supply"},
        Lines{"Hinweise:", "50% nur bei", "Rail-To-Rail-OP", "symm. Spannung"}};
    MultivibratorHints[circuits::kTimer50] = {
        Lines{"tips:", "extended variant", "with 2 diodes", "for duty cycle 50%", "C3=10nF"},
        Lines{"Hinweise:", "erweiterte Version", "mit 2 Dioden", "für 50% Tastverhältnis", "C3=10nF"}};
    MultivibratorHints[circuits::kTimerStandard] = {Lines{"tips:", "standard variant", "C3=10nF"},
                                                    Lines{"Hinweise:", "Standardschaltung", "C3=10nF"}};
}

// ---- page 4: Zener diode stabiliser ------------------------------------------------------------

namespace {

/// Ohm from the edit under "kOhm" or "Ohm"; A from the edit under "mA" or "A"; -1 where no number.
double readResistance(const Edit& e, const Label& unit) {
    const double v = editValue(e, -1);
    // The test for v >= 0 keeps the -1 of an unreadable edit as it is instead of turning it into
    // -1000. 2 under kOhm gives 2000 Ohm.
    return unit.caption() == "kOhm" && v >= 0 ? v * 1000 : v;
}
double readCurrent(const Edit& e, const Label& unit) {
    const double v = editValue(e, -1);
    // Works like readResistance with the factor turned round: 8 under mA gives 0.008 A, and -1
    // stays -1.
    return unit.caption() == "mA" && v >= 0 ? v / 1000 : v;
}
std::string si(double v) { return LocalizeDecimalMark(FormatSiPrefix(3, 2, v), 0); }

}  // namespace

// Reads only the quantity that the check box declares as given. The other edit holds the result of
// the last run, and taking it as input would feed old output back in.
circuits::ZenerLoad TElectroStandards::readZenerLoad(const ZenerCaseControls& c) {
    circuits::ZenerLoad load;
    load.resistanceGiven = c.resistanceGiven->checked();
    if (load.resistanceGiven)
        load.r2 = readResistance(*c.r2, *c.r2Unit);
    else
        load.i2 = readCurrent(*c.i2, *c.i2Unit);
    return load;
}

// Computes the page in three steps: voltages and R1 with the short circuit values, then both load
// cases, then the maxima over the cases. It ends by storing the state for the diagram and drawing
// it. An unknown value is carried along as a negative number, so each step can go on and show "?"
// only where that value is needed.
void TElectroStandards::CalcZenerStabiliser() {
    const bool en = isEnglish();
    // A red input is not given: it reads as no number.
    const auto read = [](Edit* e, const frame::RangeRule& rule, double v) {
        colour(*e, rule, v);
        return rule.contains(v) ? v : -1;
    };
    double u1 = read(Edit4, kZenerVoltage, editValue(*Edit4, -2));
    double uz = read(Edit30, kZenerVoltage, editValue(*Edit30, -1));
    double r1 = read(Edit31, kPositive, editValue(*Edit31, -1));
    // The Zener voltage lies below the input voltage.
    const bool below = u1 < 0 || uz < 0 || uz < u1;
    const Edit* ruled =
        frame::applyEditRule(typed_, {Edit4, Edit30}, below,
                             {"Zenerspannung unter der Eingangsspannung U1", "Zener voltage below the input voltage U1"},
                             en);
    // If the rule marks U1, that voltage counts as unknown too, and with it the short circuit
    // current. The Zener voltage is dropped whichever edit is marked, so no load case is solved
    // from a pair that breaks the rule.
    if (ruled == Edit4) u1 = -1;
    if (ruled) uz = -1;
    if (Label46->caption() == "kOhm") r1 *= 1000;
    double isc = -1;
    if (u1 <= kNearZero || r1 <= kNearZero) {
        Label64->setCaption(tr(en, "Kurzschlussstrom Is= ", "short circuit current Is= ") + std::string("? A"));
        // No short circuit has no power either.
        Label67->setCaption(tr(en, "Kurzschlussleistung P(R1)= ", "short circuit power P(R1)= ") + std::string("? W"));
    } else {
        // The short circuit current is U1 over R1, since the load bridges the diode: 15 V over 500
        // Ohm give 30 mA, and 15² / 500 = 0.45 W in the resistor. The guard above keeps a zero or
        // unknown resistor out of the division.
        isc = u1 / r1;
        Label64->setCaption(tr(en, "Kurzschlussstrom Is= ", "short circuit current Is= ") + si(isc) + "A");
        Label67->setCaption(tr(en, "Kurzschlussleistung P(R1)= ", "short circuit power P(R1)= ") + si(u1 * u1 / r1) +
                            "W");
    }
    // -1 marks a case without a result. The maxima further down then ignore it as long as the
    // other case has one.
    std::array<double, 2> i2{-1, -1}, pz{-1, -1}, pr1{-1, -1};
    const auto cases = zenerCases();
    for (std::size_t k = 0; k < 2; ++k) {
        const ZenerCaseControls& c = cases[k];
        const circuits::ZenerLoad load = readZenerLoad(c);
        bool loadValid = true;
        if (load.resistanceGiven) {
            // The range applies to the number beside its unit, not to the ohms in load.r2, so the
            // edit is read again here without conversion.
            colour(*c.r2, kPositive, editValue(*c.r2, -1));
            loadValid = kPositive.contains(editValue(*c.r2, -1));
        } else {
            // Beside an unknown short circuit current only the current's own value is judged.
            frame::colourEdit(*c.i2, load.i2 >= 0 && (isc < 0 || load.i2 <= isc));
        }
        const std::optional<circuits::ZenerCaseResult> r =
            loadValid && uz > 0 ? circuits::zenerCase(u1, uz, r1, isc, load) : std::nullopt;
        // The edit of the quantity that is not given becomes "?" along with the labels, and the
        // loop goes on, so that one invalid case does not hide the results of the other.
        if (!r) {
            (load.resistanceGiven ? c.i2 : c.r2)->setText("?");
            c.power->setCaption(tr(en, "Leistung Last P(R2)= ? W", "load power P(R2)= ? W"));
            c.u2->setCaption(tr(en, "Ausgangsspannung U2= ? V", "output voltage U2= ? V"));
            c.iz->setCaption(tr(en, "ZD-Strom Izd= ? A", "ZD current Izd= ? A"));
            c.ir1->setCaption(tr(en, "Strom in R1 I(R1)= ? A", "R1 current I(R1)= ? A"));
            continue;
        }
        i2[k] = r->i2;
        pz[k] = r->pz;
        pr1[k] = r->pr1;
        if (load.resistanceGiven)
            c.i2->setText(localFixed(c.i2Unit->caption() == "mA" ? r->i2 * 1000 : r->i2, 3));
        else
            c.r2->setText(localFixed(c.r2Unit->caption() == "kOhm" ? r->r2 / 1000 : r->r2, 3));
        // The case's labels are written after its edit. The edit is disabled, so the write does
        // not start another computation.
        c.power->setCaption(tr(en, "Leistung Last P(R2)= ", "load power P(R2)= ") + si(r->pl) + "W");
        c.u2->setCaption(tr(en, "Ausgangsspannung U2= ", "output voltage U2= ") + localFixed(r->u2, 3) + " V");
        c.iz->setCaption(tr(en, "ZD-Strom Izd= ", "ZD current Izd= ") + si(r->iz) + "A");
        c.ir1->setCaption(tr(en, "Strom in R1 I(R1)= ", "R1 current I(R1)= ") + si(r->ir1) + "A");
    }
    // The larger load current is what R1 has to be laid out for. It stays -1 if both cases are
    // unknown, and the button that computes R1 is then disabled.
    const double imaxLoad = std::max(i2[0], i2[1]);
    Button7->setEnabled(u1 > uz && uz > kNearZero && imaxLoad > kNearZero);
    const double pzMax = std::max(pz[0], pz[1]), pr1Max = std::max(pr1[0], pr1[1]);
    const std::string pzText = tr(en, "max. Leistung ZD bei definierten Lasten P(ZD)= ",
                                  "max. power ZD with defined loads P(ZD)= ");
    const std::string pr1Text = tr(en, "max. Leistung R1 bei definierten Lasten P(R1)= ",
                                   "max. power R1 with defined loads P(R1)= ");
    // The maxima can be zero, for example the diode power when the load takes all the current, so
    // zero is shown as a value and only a negative one as "?".
    Label50->setCaption(pzText + (pzMax >= 0 ? si(pzMax) + "W" : "? W"));
    Label49->setCaption(pr1Text + (pr1Max >= 0 ? si(pr1Max) + "W" : "? W"));
    // Without a load the whole current through R1 flows through the diode. With 15 V, 10 V and 500
    // Ohm that is 5 / 500 = 10 mA, so 0.1 W in the diode. The same 10 mA is the largest load
    // current at which the output still holds the Zener voltage.
    if (u1 > uz && uz > kNearZero && r1 > kNearZero) {
        Label68->setCaption(tr(en, "ZD-Leistung ohne Last P(ZD)= ", "ZD power without load P(ZD)= ") +
                            si(uz * (u1 - uz) / r1) + "W");
        Label69->setCaption(tr(en, "Maximaler Laststrom bei gewünschter Ausgangspannung, Imax = ",
                               "Maximum load current with wanted output voltage, Imax = ") +
                            si((u1 - uz) / r1) + "A");
    } else {
        Label68->setCaption(tr(en, "ZD-Leistung ohne Last P(ZD)= ? W", "ZD power without load P(ZD)= ? W"));
        Label69->setCaption(tr(en, "Maximaler Laststrom bei gewünschter Ausgangspannung, Imax = ? A",
                               "Maximum load current with wanted output voltage, Imax = ? A"));
    }
    // The diagram is painted later from this copy and not from the edits. Unknown values stay
    // negative in it, which is how DrawZenerDiagram sees that it has nothing to draw.
    zenerState_ = {u1, uz, isc, i2[0], i2[1]};
    DrawZenerDiagram();
}

void TElectroStandards::ZenerSeriesResistor() {
    // The two fallbacks differ so that two unreadable voltages still give a U1 below the Zener
    // voltage and do not look like an equal pair.
    const double u1 = editValue(*Edit4, -2), uz = editValue(*Edit30, -1);
    std::array<double, 2> currents{};
    const auto cases = zenerCases();
    for (std::size_t k = 0; k < 2; ++k) {
        const circuits::ZenerLoad load = readZenerLoad(cases[k]);
        // A load given as a resistor is turned into its current at the Zener voltage: 10 V over 10
        // kOhm give 1 mA. A zero or unreadable resistor gives -1, which also avoids the division.
        currents[k] = !load.resistanceGiven ? load.i2 : load.r2 <= kNearZero ? -1 : uz / load.r2;
    }
    const std::optional<double> r1 = circuits::zenerSeriesResistor(u1, uz, currents[0], currents[1]);
    if (!r1) {
        Edit31->setText("?");
        return;
    }
    // The unit has to be set before the text, because writing Edit31 starts CalcZenerStabiliser,
    // which reads the label. From 10 up to just below 100000 Ohm the unit chosen by the user
    // stays; 250000 Ohm switch to kOhm and are written as 250.
    if (*r1 < 10) Label46->setCaption("Ohm");
    if (*r1 >= 100000) Label46->setCaption("kOhm");
    Edit31->setText(localFixed(Label46->caption() == "kOhm" ? *r1 / 1000 : *r1, 3));
}

// Draws the load line from U1 at no load to the short circuit current, the Zener voltage across it
// and the two load currents. All settings of the canvas are reset first, because the drawing
// leaves coloured pens, a coloured font and a clear brush behind.
void TElectroStandards::DrawZenerDiagram() {
    Canvas& c = PaintBox2->canvas();
    const int w = PaintBox2->width(), h = PaintBox2->height();
    c.clear(colors::White, w, h);
    c.pen = {colors::Black, 1, PenStyle::Solid};
    c.brush = {colors::White, BrushStyle::Solid};
    c.font = Font{};
    c.rectangle(1, 1, w - 1, h - 1);
    c.brush.style = BrushStyle::Clear;
    const circuits::ZenerDiagramState& z = zenerState_;
    // All five values are needed: the first two checks secure the scale of the voltage axis, the
    // third that of the current axis. A negative value from CalcZenerStabiliser fails here as
    // well.
    if (z.u1 <= z.uz || z.uz <= kNearZero || z.isc <= kNearZero || z.i1 <= kNearZero || z.i2 <= kNearZero) {
        // Beside a red input the diagram says why it is empty.
        bool red = false;
        // The reason is looked up from the colours that CalcZenerStabiliser has set, so that
        // method must have run first. Disabled edits do not count, since they are results. With
        // nothing red the box shows only a "?".
        for (Edit* e : {Edit4, Edit30, Edit31}) red = red || e->color() == colors::Red;
        for (const ZenerCaseControls& k : zenerCases())
            for (Edit* e : {k.r2, k.i2}) red = red || (e->enabled() && e->color() == colors::Red);
        if (red) {
            drawInvalidReason(c, w, h, isEnglish());
        } else {
            c.textOut(100, 100, "?");
        }
        return;
    }
    // The nearest integer, halves to the even one.
    const auto y = [&](double u) { return (h - 10) - int(std::nearbyint(u / z.u1 * (h - 30))); };
    // Current 0 lies at x = 10 and the short circuit current at w - 20, the two ends of the load
    // line drawn below. Voltages run from h - 10 up to 20 in the same way.
    const auto x = [&](double i) { return int(std::nearbyint(i / z.isc * (w - 30))) + 10; };
    const auto line = [&](int x1, int y1, int x2, int y2) {
        c.moveTo(x1, y1);
        c.lineTo(x2, y2);
    };
    const int yZ = y(z.uz);
    // The current at which the load line meets the Zener voltage. With 15 V, 10 V and 30 mA it is
    // 30 * (1 - 10/15) = 10 mA, which in a box 233 px wide gives x = 68 + 10 = 78.
    const int xM = x(LinearInterpolate(z.u1, 0, 0, z.isc, z.uz));
    c.textOut(17, 10, "Uin");
    line(10, 10, 10, h - 10);
    // Continues from the end of the line before, so the two axes form one stroke. A drawing call
    // between them would move the starting point.
    c.lineTo(w - 10, h - 10);
    line(10, 20, w - 20, h - 10);
    c.textOut(w - 20, h - 25, "Is");
    c.pen.color = colors::Blue;
    c.font.color = colors::Blue;
    line(10, yZ, w - 10, yZ);
    c.textOut(w - 20, yZ - 15, "ZD");
    line(xM, yZ, xM, yZ - 20);
    c.textOut(xM + 5, yZ - 30, "Imax");
    for (double i : {z.i1, z.i2}) {
        // A load current at or beyond the short circuit current has no point on the load line and
        // is left out.
        if (!(i < z.isc)) continue;
        const int xi = x(i);
        // Red means that the load takes more than the resistor can supply at the Zener voltage.
        // The comparison is made in pixels: 8 mA lies at x = 64, left of the 78 from the example
        // above, and is green; 15 mA lies at 112 and is red. A current on the same pixel as Imax
        // still counts as green.
        const Color colour = xM < xi ? colors::Red : rgb(0, 128, 0);
        c.pen.color = colour;
        c.font.color = colour;
        line(xi, yZ, xi, h - 10);
    }
}
