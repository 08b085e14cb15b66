/*
 * Sizes an exponential loudspeaker horn from typed fields and shows lengths, gain, volumes and
 * wall readouts as German or English text. The fields feed the shared Design record:
 * RecommendHornConstant turns the lower cut frequency into a horn constant text, CalcHornDesign
 * turns throat, constant and mouth into area, length and gain, and ShowHornWallAt adds the linear
 * sides and evaluates the horn at the scroll bar's x. CalcPressureChamber and geometry() read back
 * what those steps stored, so the steps must run in that order after a change. The formulas sit in
 * the horn namespace; here they are fed, their validity is checked and the results are put into
 * captions. Recalculation ends in redraw(), which draws the chart only when automatic drawing is
 * on.
 */
#include "horn/horn_window.h"

#include <algorithm>
#include <cmath>

#include "core/arithmetic.h"
#include "core/links_help.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/shared_records.h"
#include "frame/window_frame.h"

using namespace platform;
using frame::editValue;
using frame::localNumber;

// Null until a window is assigned to it, so code that goes through this pointer has to test it
// first.
TExpo* Expo = nullptr;

namespace {

constexpr double kPi = 3.14159265358979323846;

/// The groups of declared fields: the cut frequency, the horn, the linear sides.
constexpr std::size_t kCut = 0, kHorn = 1, kSides = 2;
/// The upper cut frequency fo, Hz: red outside (and below the horn's fu), yellow above 500 Hz.
constexpr frame::Range kUpperCutValid = frame::between(50, 10000);
constexpr frame::Range kUpperCutUsual = frame::upTo(500);
/// A manual mouth, cm²: up to 100 m², so that length and gain stay numbers.
constexpr frame::Range kMouthValid = frame::aboveUpTo(5, 1e6);
/// The linear side at the mouth, cm: up to 100 m, beyond any mouth the
/// automatic area gives for a usual horn constant (the throat's side is red
/// above the mouth's in any case).
constexpr double kLongestSide = 10000;

/// A number for a German label (comma) or an English one (point).
std::string labelNumber(double v, int decimals, bool english) {
    // The number is formatted with a decimal point first and gets its comma afterwards, so 12.34
    // with one decimal gives "12.3" in English and "12,3" in German.
    const std::string t = formatFixed(v, decimals);
    return english ? t : PointToComma(t);
}

}  // namespace

// The order matters: applyLanguage works through captionTable(), which hands over pointers to
// controls from all three create methods, so it can run only once they exist. connectHandlers
// dereferences the same pointers and comes last, so the handlers set there do not react to the
// start values given while the window is built.
TExpo::TExpo()
    : Form("Expo"), Frame(*this, construction::kExpoRow) {
    Frame.languageStep.set(frame::captionsStep(*this));
    createControls();
    setPosition(platform::FormPosition::ScreenCenter);
    createFoldControls();
    createButtons();
    setHelpContext(Frame.helpContext());
    SaveDialog1.fileName = "Horn";
    SaveDialog1.pathMustExist = true;
    // The writers add the extension of the chosen filter themselves, so that
    // a text file without extension becomes .txt and not .kvlcfg.txt.
    SaveDialog1.defaultExt.clear();
    OpenDialog1.filter = "Korvalde config (*.kvlcfg)|*.kvlcfg;*.KVLCFG";
    frame::applyLanguage(*this);
    connectHandlers();
}

// ---- controls and geometry ----------------------------------------------------

void TExpo::createControls() {
    // The three Inputs.add calls must stay in the order cut frequency, horn, sides, because kCut,
    // kHorn and kSides are the positions of these groups and recompute() is called with them. A
    // new group belongs at the end, or the constants have to move with it.
    setClientSize(980, 600);
    // Horn constant, throat and mouth.
    Inputs.add({.fields = {{.edit = &Editfu, .name = "Editfu", .left = 160, .top = 4, .width = 50, .label = &Label1,
                            .labelName = "Label1", .labelLeft = 8, .labelTop = 8,
                            .caption = {"untere Grenzfrequenz", "lower cut frequency"}, .unit = "Hz",
                            .defaultText = "50", .valid = frame::between(20, 500), .usual = frame::between(40, 150),
                            .configKey = "fu", .configDefault = "1", .onChange = [this] { RecommendHornConstant(); }}}});
    Label2 = label(nullptr, "Label2", 8, 28, "-");
    Label15 = label(nullptr, "Label15", 8, 50);
    Label15->setCursor(Cursor::Hand);
    // The captions of k and Ah take values by a click, so they do not reset their fields.
    const auto design = [this] { CalcHornDesign(); };
    // The throat's limits repeat the 5 < Ah < 3000 of hornInputsValid and pressureChamberValid;
    // change them together, or the field's colour and the calculation will disagree.
    Inputs.add({.fields = {{.edit = &Edit_k, .name = "Edit_k", .left = 160, .top = 46, .width = 50, .unit = "1/m",
                            .defaultText = "1", .substitute = -1, .valid = kHornConstant,
                            .usual = frame::between(1.3, 10), .configKey = "k-value", .onChange = design},
                           {.edit = &Ah, .name = "Ah", .left = 160, .top = 70, .width = 50, .unit = "cm²",
                            .defaultText = "400", .substitute = -1, .valid = {5, 3000, false, false},
                            .usual = frame::between(50, 1000), .configKey = "Ah", .configDefault = "1",
                            .onChange = design},
                           {.edit = &Edit4, .name = "Edit4", .left = 160, .top = 112, .width = 50,
                            .hint = {"Mundfläche, größer als die Halsfläche Ah",
                                     "mouth area, larger than the throat area Ah"},
                            .unit = "cm²", .defaultText = "1000", .substitute = -1, .valid = kMouthValid,
                            .onChange = design}}});
    // Matches CheckBox7, which starts checked: with the automatic mouth the field only displays a
    // result. CheckBox7Click keeps the two in step afterwards.
    Edit4->setEnabled(false);
    Label16 = label(nullptr, "Label16", 216, 50, "");
    Label4 = label(nullptr, "Label4", 8, 74);
    Label11 = label(nullptr, "Label11", 8, 94, "-");
    Label11->setShowHint(true);
    CheckBox7 = checkBox(nullptr, "CheckBox7", 8, 114, 150, "", true);
    CheckBox7->setShowHint(true);
    Label6 = label(nullptr, "Label6", 8, 138, "Am");

    // Placement, stacks, results.
    Label7 = label(nullptr, "Label7", 320, 4);
    // The placement buttons have a panel of their own, apart from the chart choice on Panel3, so
    // that one button of each set can be checked at the same time. The start value is
    // RadioButton2, on the floor, which halves the mouth area.
    Panel1 = make<Panel>(nullptr, "Panel1");
    Panel1->setBounds(320, 18, 240, 40);
    Panel1->setBevelOuter(Bevel::None);
    RadioButton1 = make<RadioButton>(Panel1, "RadioButton1");
    RadioButton1->setBounds(0, 2, 110, 17);
    RadioButton2 = make<RadioButton>(Panel1, "RadioButton2");
    RadioButton2->setBounds(120, 2, 110, 17);
    RadioButton2->setChecked(true);
    RadioButton3 = make<RadioButton>(Panel1, "RadioButton3");
    RadioButton3->setBounds(0, 21, 110, 17);
    RadioButton4 = make<RadioButton>(Panel1, "RadioButton4");
    RadioButton4->setBounds(120, 21, 110, 17);
    Label21 = label(nullptr, "Label21", 320, 62, "Stack: 1");
    Label21->setShowHint(true);
    // Runs from 1 to 8 horns, starting at 1, so the stack count taken from it meets the stacks >
    // 0.5 that hornInputsValid asks for.
    ScrollBar3 = scrollBar(nullptr, "ScrollBar3", 390, 60, 170, 1, 1, 8);
    ScrollBar3->setShowHint(true);
    Label10 = label(nullptr, "Label10", 320, 82, "Xm");
    Label9 = label(nullptr, "Label9", 320, 98, "SPL");
    Labelboxvol = label(nullptr, "Labelboxvol", 320, 114, "-");
    Labelboxvol->setShowHint(true);
    Labelboxvol->setHint("empfohlenes geschlossenes Volumen hinter dem Chassis");
    Panel2 = make<Panel>(nullptr, "Panel2");
    Panel2->setBounds(316, 130, 300, 46);
    Panel2->setBevelOuter(Bevel::None);
    Panel2->setShowHint(true);
    Label13 = label(Panel2, "Label13", 4, 4);
    Label13->setShowHint(true);
    Edit1 = edit(Panel2, "Edit1", 150, 0, 50, "500");
    Edit1->setShowHint(true);
    Label12 = label(Panel2, "Label12", 4, 26, "-");

    // Horn dimensions.
    GroupBox1 = make<GroupBox>(nullptr, "GroupBox1");
    GroupBox1->setBounds(620, 2, 215, 120);
    const auto walls = [this] { ShowHornWallAt(); };
    // The start value of 20 cm is the side of a square with the default throat area of 400 cm².
    Inputs.add({.fields = {{.edit = &Edit2, .name = "Edit2", .left = 100, .top = 14, .width = 45, .label = &Label17,
                            .labelName = "Label17", .labelLeft = 8, .labelTop = 18,
                            .caption = {"Hals a0 (cm)", "throat a0 (cm)"}, .unit = "cm", .defaultText = "20",
                            .substitute = -1, .valid = frame::above(5), .onChange = walls},
                           {.edit = &Edit3, .name = "Edit3", .left = 100, .top = 37, .width = 45, .label = &Label18,
                            .labelName = "Label18", .labelLeft = 8, .labelTop = 41,
                            .caption = {"Mund az (cm)", "mouth az (cm)"}, .unit = "cm", .defaultText = "67.8",
                            .substitute = -1, .valid = frame::aboveUpTo(6, kLongestSide), .onChange = walls}}},
               GroupBox1);
    Button8 = make<Button>(GroupBox1, "Button8");
    Button8->setBounds(150, 14, 20, 21);
    Button8->setCaption("<");
    Button9 = make<Button>(GroupBox1, "Button9");
    Button9->setBounds(150, 37, 20, 21);
    Button9->setCaption("<");
    Button5 = make<Button>(GroupBox1, "Button5");
    Button5->setBounds(174, 37, 20, 21);
    Button5->setCaption("=");
    CheckBox2 = checkBox(GroupBox1, "CheckBox2", 8, 61, 200);
    CheckBox3 = checkBox(GroupBox1, "CheckBox3", 8, 79, 200);
    // Counts in millimetres, from 0 to a provisional 60; ShowHornWallAt divides the position by 10
    // to get x in cm, and CalcHornDesign sets the maximum to suit the horn's length.
    ScrollBar1 = scrollBar(GroupBox1, "ScrollBar1", 8, 99, 198, 1, 0, 60);
    // The readout at x takes two lines beside the fold group, in both languages.
    Label14 = label(nullptr, "Label14", 620, 125, "Fläche bei x");
    Label14->setAutoSize(false);
    Label14->setWordWrap(true);
    Label14->setBounds(620, 125, 220, 30);
    Label19 = label(nullptr, "Label19", 620, 156, "-");
    Label8 = label(nullptr, "Label8", 620, 172, "-");

    // Chart choice.
    Panel3 = make<Panel>(nullptr, "Panel3");
    Panel3->setBounds(845, 2, 130, 58);
    Panel3->setBevelOuter(Bevel::None);
    RadioButton5 = make<RadioButton>(Panel3, "RadioButton5");
    RadioButton5->setBounds(0, 0, 130, 17);
    RadioButton5->setChecked(true);
    RadioButton6 = make<RadioButton>(Panel3, "RadioButton6");
    RadioButton6->setBounds(0, 19, 130, 17);
    RadioButton7 = make<RadioButton>(Panel3, "RadioButton7");
    RadioButton7->setBounds(0, 38, 130, 17);
    CheckBox6 = checkBox(nullptr, "CheckBox6", 845, 62, 60, "x=y");

    // The cancel button lies hidden under the fill button of the fold group.
    Button1 = make<Button>(nullptr, "Button1");
    Button1->setBounds(853, 168, 20, 20);
    Button1->setCaption("-");
    Button1->setCancel(true);
}

// Sets up the fold count and the table of fold points. The grid needs one header row plus count +
// 1 point rows, so the 3 folds it starts with take 1 + 4 = 5 rows. The row number and the area A
// stand in the two fixed columns; X and Y are the ones left for typing.
void TExpo::createFoldControls() {
    GroupBox2 = make<GroupBox>(nullptr, "GroupBox2");
    GroupBox2->setBounds(845, 80, 130, 112);
    Label20 = label(GroupBox2, "Label20", 8, 16, "Anzahl : 3");
    ScrollBar2 = scrollBar(GroupBox2, "ScrollBar2", 8, 32, 114, 3, horn::kMinFolds, horn::kMaxFolds);
    CheckBox4 = checkBox(GroupBox2, "CheckBox4", 8, 52, 114);
    CheckBox5 = checkBox(GroupBox2, "CheckBox5", 8, 70, 114);
    CheckBox5->setEnabled(false);
    Button10 = make<Button>(GroupBox2, "Button10");
    Button10->setBounds(8, 88, 114, 20);
    StringGrid1 = make<StringGrid>(nullptr, "StringGrid1");
    StringGrid1->setColCount(4);
    StringGrid1->setFixedCols(2);
    StringGrid1->setFixedRows(1);
    StringGrid1->setDefaultRowHeight(18);
    StringGrid1->setColWidth(0, 24);
    StringGrid1->setColWidth(1, 60);
    StringGrid1->setColWidth(2, 54);
    StringGrid1->setColWidth(3, 54);
    StringGrid1->setEditable(true);
    // As wide as its columns, so that no empty sliver stands beside the last one.
    StringGrid1->setBounds(775, 200, 24 + 60 + 54 + 54 + 4, 19 * 5 + 5);
    StringGrid1->setRowCount(5);
    StringGrid1->setVisible(false);
    // Beside the button row, above the chart.
    LabelFold = label(nullptr, "LabelFold", 250, 178, "");
    LabelFold->setFontColor(colors::Red);
}

void TExpo::createButtons() {
    const ButtonPlace row[] = {
        {&SpeedButton1, "SpeedButton1", Glyph::Close}, {&SpeedButton2, "SpeedButton2", Glyph::Update},
        {&SpeedButton3, "SpeedButton3", Glyph::Print}, {&SpeedButton4, "SpeedButton4", Glyph::Help},
        {&SpeedButton5, "SpeedButton5", Glyph::Save},  {&SpeedButton6, "SpeedButton6", Glyph::Open},
        {&SpeedButton7, "SpeedButton7", Glyph::Web},
    };
    buttonRow(row, 8, 160);
}

// The chart begins 5 pixels below the button row but no higher than 180. With a button at 160 that
// is 24 high this gives 160 + 24 + 5 = 189. It reads SpeedButton1, so createButtons must have run.
int TExpo::chartTop() const { return std::max(180, SpeedButton1->top() + SpeedButton1->height() + 5); }

// ---- captions -------------------------------------------------------------------

std::vector<frame::WindowText> TExpo::captionTable() {
    // Each row holds a control, its German and English caption, then its German and English hint.
    // A null pair stands for a text the row does not set, which is why Button10 can appear twice,
    // once for its caption and once for its hint. Texts that carry computed values, such as those
    // of Label10 or Label16, are left to the calculation methods.
    std::vector<frame::WindowText> table = frame::standardButtonTexts(
        {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5, SpeedButton6}, true);
    table.insert(table.end(), {
        {Labelboxvol, nullptr, nullptr, "empfohlenes geschlossenes Volumen hinter dem Chassis",
         "recommended closed volume behind the driver"},
        {Panel2, nullptr, nullptr, "Druckkammer zwischen Chassis und Trichterhals (fo<1000Hz)",
         "pressure chamber between driver and horn throat (fo<1000Hz)"},
        {Label4, "Halsöffnungsfläche Ah", "throat cross-section Ah", nullptr, nullptr},
        {Label7, "Aufstellung:", "installation", nullptr, nullptr},
        {RadioButton1, "frei", "free", nullptr, nullptr},
        {RadioButton2, "am Boden", "on ground", nullptr, nullptr},
        {RadioButton3, "an Wand", "on wall", nullptr, nullptr},
        {RadioButton4, "in Ecke", "in corner", nullptr, nullptr},
        {RadioButton5, "Fläche A", "cross-section", nullptr, nullptr},
        {RadioButton6, "Maße a,b", "dimensions", nullptr, nullptr},
        {RadioButton7, "Gehäuse", "housing", nullptr, nullptr},
        {GroupBox1, "Hornmaße", "horn dimensions", nullptr, nullptr},
        {CheckBox7, "Mundfläche Am (cm²)", "mouth Am (cm²)", nullptr, nullptr},
        {CheckBox2, "2 Seiten exponentiell", "2 sides exponential", nullptr, nullptr},
        {CheckBox3, "2 Seiten linear", "2 sides linear", nullptr, nullptr},
        {Label13, "obere Grenzfrequenz", "upper cut frequency", nullptr, nullptr},
        {Label15, "Trichterkonstante k (1/m)", "horn constant k (1/m)", nullptr, nullptr},
        {GroupBox2, "Gefaltetes Horn", "Folded horn", nullptr, nullptr},
        {CheckBox4, "zeige Tabelle", "show table", nullptr, nullptr},
        {CheckBox5, "zeige Faltung", "show folded", nullptr, nullptr},
        {Button10, "Fülle Tab.", "fill table", nullptr, nullptr},
        {Label21, nullptr, nullptr, "Anzahl der Einzelhörner", "number of single horns"},
        {ScrollBar3, nullptr, nullptr, "Anzahl der Einzelhörner", "number of single horns"},
        {ScrollBar1, nullptr, nullptr, "Position x entlang des Horns (mm) für die Werte darunter",
         "position x along the horn (mm) for the values below"},
        {ScrollBar2, nullptr, nullptr, "Anzahl der Faltungen", "number of folds"},
        {Button8, nullptr, nullptr, "a0 := Seite eines quadratischen Halses", "a0 := side of a square throat"},
        {Button9, nullptr, nullptr, "az := Seite eines quadratischen Mundes", "az := side of a square mouth"},
        {Button5, nullptr, nullptr, "az := a0 (lineare Seite gleich breit)", "az := a0 (linear side of constant width)"},
        {Button10, nullptr, nullptr, "Tabelle mit Punkten auf dem exponentiellen Verlauf füllen",
         "fill the table with points on the exponential course"},
        {CheckBox6, nullptr, nullptr, "gleicher Maßstab für beide Achsen", "one scale for both axes"},
    });
    return table;
}

// colourSides and colourMouth follow Inputs.applyTexts so that the red that depends on two fields
// together is set last; a field's own range cannot express it. Edit1 belongs to no input group, so
// its range hint is put together here. SetCaptionsEnglish must keep the same steps.
void TExpo::SetCaptionsGerman() {
    frame::applyHelpFileName(false);
    frame::applyWindowTexts(captionTable(), false);
    Inputs.applyTexts(false);
    colourSides();
    colourMouth();
    Edit1->setHint(frame::rangeText(kUpperCutValid, kUpperCutUsual, "Hz", false) + "; nicht unter fu");
}

void TExpo::SetCaptionsEnglish() {
    frame::applyHelpFileName(true);
    frame::applyWindowTexts(captionTable(), true);
    Inputs.applyTexts(true);
    colourSides();
    colourMouth();
    Edit1->setHint(frame::rangeText(kUpperCutValid, kUpperCutUsual, "Hz", true) + "; not below fu");
}

std::string TExpo::plainCaption() const {
    const std::string driver = CurrentDriver.manufactor + " " + CurrentDriver.name;
    return driver + (isEnglish() ? " in exponential horn system" : " im Exponential-Horn");
}

// ---- handlers -------------------------------------------------------------------

void TExpo::connectHandlers() {
    OnCreate = handler(this, &TExpo::FormCreate);
    OnShow = handler(this, &TExpo::FormShow);
    OnActivate = handler(this, &TExpo::FormActivate);
    OnPaint = handler(this, &TExpo::FormPaint);
    OnResize = handler(this, &TExpo::FormResize);
    OnClose = handler(this, &TExpo::FormClose);
    OnMouseMove = handler(this, &TExpo::FormMouseMove);
    // The four placement buttons share one handler, since placement() looks up the checked one
    // when the horn is recalculated.
    for (RadioButton* r : {RadioButton1, RadioButton2, RadioButton3, RadioButton4})
        r->OnClick = handler(this, &TExpo::RadioButton1Click);
    CheckBox7->OnClick = handler(this, &TExpo::CheckBox7Click);
    ScrollBar3->OnChange = handler(this, &TExpo::ScrollBar3Change);
    Edit1->OnChange = [this](Control&) { CalcPressureChamber(); };
    ScrollBar1->OnChange = handler(this, &TExpo::ScrollBar1Change);
    const auto walls = [this](Control&) { ShowHornWallAt(); };
    // RadioButton7 is left out of this list because its own handler also clears the table's check
    // box before it refreshes the readout.
    for (Control* c : std::initializer_list<Control*>{CheckBox2, CheckBox3, RadioButton5, RadioButton6})
        c->OnClick = walls;
    RadioButton7->OnClick = handler(this, &TExpo::RadioButton7Click);
    Label4->OnClick = handler(this, &TExpo::Label4Click);
    Label4->OnDblClick = handler(this, &TExpo::Label4DblClick);
    Label4->OnMouseMove = handler(this, &TExpo::Label4MouseMove);
    Label15->OnClick = handler(this, &TExpo::Label15Click);
    Button8->OnClick = handler(this, &TExpo::Button8Click);
    Button9->OnClick = handler(this, &TExpo::Button9Click);
    Button5->OnClick = handler(this, &TExpo::Button5Click);
    CheckBox4->OnClick = handler(this, &TExpo::CheckBox4Click);
    CheckBox5->OnClick = handler(this, &TExpo::CheckBox5Click);
    // Shares the handler of CheckBox5, because a change of scale alters only the drawing and no
    // calculated value.
    CheckBox6->OnClick = handler(this, &TExpo::CheckBox5Click);
    ScrollBar2->OnChange = handler(this, &TExpo::ScrollBar2Change);
    Button10->OnClick = handler(this, &TExpo::Button10Click);
    StringGrid1->OnSetEditText = handler(this, &TExpo::StringGrid1SetEditText);
    StringGrid1->OnClick = [this](Control&) { ReadFoldTable(); };
    // Update draws once, without a drawing request; save and open write and read text files too.
    Frame.wireStandardButtons({SpeedButton1, nullptr, SpeedButton3, SpeedButton4, nullptr, nullptr}, Button1, {});
    SpeedButton2->OnClick = handler(this, &TExpo::SpeedButton2Click);
    SpeedButton5->OnClick = handler(this, &TExpo::SpeedButton5Click);
    SpeedButton6->OnClick = handler(this, &TExpo::SpeedButton6Click);
    SpeedButton7->OnClick = handler(this, &TExpo::SpeedButton7Click);
}

// Nothing is left to do here: the constructor has already made, captioned and connected the
// controls.
void TExpo::FormCreate(Control&) {}

// Arms restorePending_ for the next FormActivate, then calculates once from the field texts.
// CalcHornDesign goes first, because ShowHornWallAt reads its Ah, k and Xm and CalcPressureChamber
// its Ah and fu. The export filter is rebuilt on each showing since it depends on the language and
// on the configured extension.
void TExpo::FormShow(Control&) {
    Frame.reReadOnShow();
    SaveDialog1.filter = frame::saveFilter(frame::SaveKinds::ConfigTextExport, CsvSettings.CSV_fileext, isEnglish());
    restorePending_ = true;
    CalcHornDesign();
    ShowHornWallAt();
    CalcPressureChamber();
    const char* const headers[] = {"#", "A (cm²)", "X (cm)", "Y (cm)"};
    for (int c = 0; c < 4; ++c) StringGrid1->setCell(c, 0, headers[c]);
    for (int r = 1; r < StringGrid1->rowCount(); ++r) StringGrid1->setCell(0, r, std::to_string(r));
}

void TExpo::FormActivate(Control&) {
    // A valid mouth is above 5 cm², so against 0 it differs by more than the 1 cm² that
    // CalcHornDesign tests for, and the next valid run writes the mouth side into Edit3 again.
    Design.lastAm = 0;
    Frame.reReadOnActivate();
    // [Expo] comes back once per showing, so that what the user typed since
    // is kept when the window becomes active again.
    if (restorePending_) {
        restorePending_ = false;
        Frame.restoreSettingsSection([this](const IniFile& ini) { ReadSettingsSection(ini); });
    }
    setCaption(plainCaption());
    // RecommendHornConstant must come before CalcHornDesign, because it writes the text of Edit_k
    // that the design then reads.
    RecommendHornConstant();
    CalcHornDesign();
    ShowHornWallAt();
    CalcPressureChamber();
    if (Frame.autoDraw())
        DrawHornChart();
    else
        refresh();
}

// Applies the language, the window colour and the link button's state on every paint, so a change
// of these settings shows with the next repaint without a message of its own. The chart follows
// last and only with automatic drawing.
void TExpo::FormPaint(Control&) {
    frame::WindowFrame::PaintScope scope(Frame);
    Frame.reReadOnPaint();
    SetFoldCount();
    frame::applyLanguage(*this);
    Frame.applyWindowColor();
    frame::showDriverLinkButton(*SpeedButton7);
    // A disabled link button says why it is disabled.
    if (SpeedButton7->hint().empty())
        SpeedButton7->setHint(isEnglish() ? "no data sheet or maker link with the driver"
                                          : "kein Datenblatt- oder Hersteller-Link beim Chassis");
    if (Frame.autoDraw()) DrawHornChart();
}

void TExpo::FormResize(Control&) { redraw(); }

void TExpo::FormClose(Control&, CloseAction&) {
    Frame.closeWindow([this](IniText& t) { WriteSettingsSection(t); });
}

// The common end of a change. With automatic drawing off it passes an empty drawing step, so the
// window is repainted but no chart is made; SpeedButton2Click passes DrawHornChart without asking
// for that setting.
void TExpo::redraw() {
    if (Frame.autoDraw())
        Frame.repaintAndDraw([this] { DrawHornChart(); }, false);
    else
        Frame.repaintAndDraw([] {}, false);
}

void TExpo::RadioButton1Click(Control&) { CalcHornDesign(); }

void TExpo::CheckBox7Click(Control&) {
    // The field has to be enabled before CalcHornDesign runs, since colourMouth leaves a disabled
    // field alone and a mouth smaller than the throat would not turn red.
    Edit4->setEnabled(!CheckBox7->checked());
    CalcHornDesign();
}

void TExpo::ScrollBar3Change(Control&) {
    Label21->setCaption("Stack: " + std::to_string(ScrollBar3->position()));
    // The fold table is read before the design is calculated, because CalcHornDesign ends in a
    // redraw that should already find the table's current values.
    ReadFoldTable();
    CalcHornDesign();
}

void TExpo::ScrollBar1Change(Control&) { ShowHornWallAt(); }

void TExpo::RadioButton7Click(Control&) {
    CheckBox4->setChecked(false);
    ShowHornWallAt();
}

// Proposes a throat of 40 % of the driver's area: pi / 10 is 0.4 times the pi / 4 of a circle. A
// diameter of 20 cm, with 314 cm², gives 126 cm². The text has no decimals, so it needs no decimal
// mark for the language. The recalculation is left to the field's onChange.
void TExpo::Label4Click(Control&) { Ah->setText(formatFixed(kPi / 10 * CurrentDriver.dia * CurrentDriver.dia, 0)); }

// The same with 50 % of the driver's area, pi / 8: a diameter of 20 cm gives 157 cm².
void TExpo::Label4DblClick(Control&) { Ah->setText(formatFixed(kPi / 8 * CurrentDriver.dia * CurrentDriver.dia, 0)); }

void TExpo::Label4MouseMove(Control&, ShiftState, int, int) { Label4->setCursor(Cursor::Hand); }

// Takes over the recommendation for the last lower cut frequency within 20..500 Hz, rounded to two
// decimals; 50 Hz gives 4 pi 50 / 342 = 1.837, written as 1.84.
void TExpo::Label15Click(Control&) { Edit_k->setText(localNumber(Design.kRecommended, 2)); }

void TExpo::Button8Click(Control&) {
    // The side of a square with the throat's area, so 400 cm² gives 20.0 cm. Without a usable
    // throat the field keeps its text.
    if (Design.Ah > 5) Edit2->setText(localNumber(std::sqrt(Design.Ah), 1));
}

void TExpo::Button9Click(Control&) {
    // Besides being usable, the mouth must exceed the throat; otherwise the square's side could
    // fall below a0, which linearSidesValid rejects.
    if (Design.Am > 5 && Design.Am > Design.Ah) Edit3->setText(localNumber(std::sqrt(Design.Am), 1));
}

void TExpo::Button5Click(Control&) { Edit3->setText(Edit2->text()); }

void TExpo::CheckBox5Click(Control&) { redraw(); }

void TExpo::SpeedButton2Click(Control&) {
    // No drawing request: the update button draws once.
    Frame.repaintAndDraw([this] { DrawHornChart(); }, true);
}

void TExpo::SpeedButton7Click(Control&) { openDriverLink(CurrentDriver); }

// The numbers are those ScaleHornMouthArea expects: 1 to 4 divide the area by 1, 2, 4 and 8. With
// no button checked the 0 counts there as a free horn.
int TExpo::placement() const {
    if (RadioButton1->checked()) return 1;
    if (RadioButton2->checked()) return 2;
    if (RadioButton3->checked()) return 3;
    if (RadioButton4->checked()) return 4;
    return 0;
}

int TExpo::chartChoice() const {
    if (RadioButton5->checked()) return 1;
    if (RadioButton6->checked()) return 2;
    if (RadioButton7->checked()) return 3;
    return 0;
}

// The values are listed by position, so their order must follow the fields of HornGeometry. The
// sides a0 and az are those of the last ShowHornWallAt, not the current field texts; run that
// first after a change of the sides.
horn::HornGeometry TExpo::geometry() const {
    return {Design.Ah, Design.k, Design.Xm, Design.a0, Design.az, CheckBox2->checked(), CheckBox3->checked()};
}

// The test of k matters as much as that of Xm: CalcHornDesign marks invalid inputs with k = 0 but
// leaves Am and Xm of the former horn in Design, and these alone would still pass.
bool TExpo::hornDrawable() const {
    return Design.Ah > 5 && Design.Am > 6 && Design.Ah < Design.Am && Design.Xm > 10 && Design.k > 1e-11;
}

// ---- calculation ------------------------------------------------------------------

void TExpo::RecommendHornConstant() {
    const bool english = isEnglish();
    // The group has to be recomputed before value() is read. Outside 20..500 Hz a "0" goes into
    // Edit_k, which hornInputsValid rejects, so no horn is calculated. Within it, the design works
    // with the two decimals of the text: 50 Hz gives 1.84, and Label16 then shows 27.2155 x 1.84 =
    // 50.1 Hz.
    Inputs.recompute(kCut);
    const double fu = Inputs.value(*Editfu);
    Design.stacks = ScrollBar3->position();
    if (!horn::lowerCutInRange(fu)) {
        Label2->setCaption(english ? "horn constant k ? " : "Trichterkonstante k ? ");
        Edit_k->setText("0");
        return;
    }
    Design.kRecommended = horn::recommendedHornConstant(fu);
    const std::string k = formatFixed(Design.kRecommended, 2);
    Label2->setCaption(english ? "recom. horn constant k= " + k + " m-1"
                               : "empf. Trichterkonstante k= " + PointToComma(k) + " m-1");
    Edit_k->setText(LocalizeDecimalMark(k, 0));
}

void TExpo::CalcHornDesign() {
    const bool english = isEnglish();
    HornDesign& d = Design;
    // Reads throat and horn constant afresh, then either blanks the results or fills Design and
    // the captions. Both ways out call CalcPressureChamber before redraw(), so the chamber and the
    // chart never lag behind the throat; a new early return has to do the same.
    Inputs.recompute(kHorn);
    d.Ah = Inputs.value(*Ah);
    const double k = Inputs.value(*Edit_k);
    d.stacks = ScrollBar3->position();
    // A red horn constant gives no horn (below 0.5 1/m it would be kilometres long).
    if (!Inputs.valid(*Edit_k) || !horn::hornInputsValid(d.Ah, k, d.stacks)) {
        // The mark for "no horn" that hornDrawable and ShowHornWallAt test. Am and Xm are not
        // cleared here, so code that uses them must check k first.
        d.k = 0;
        ScrollBar1->setEnabled(false);
        // No walls either: the readout of the former horn would stand beside its placeholder.
        showNoReadout();
        Label11->setCaption("-");
        Label6->setCaption("Am = ?");
        Label10->setCaption("Xm = ?");
        Label9->setCaption("SPL = ?");
        Labelboxvol->setCaption("-");
        Label11->setHint("");
        // Nor the cut frequency of a red k, nor the automatic mouth of the former horn.
        const bool kValid = Inputs.valid(*Edit_k);
        Label16->setCaption("(fu = " + (kValid ? localNumber(horn::cutFrequencyOfK(k), 1) : std::string("?")) + " Hz)");
        if (CheckBox7->checked()) Edit4->setText("?");
        // The chamber follows the throat, whatever the horn constant.
        CalcPressureChamber();
        redraw();
        return;
    }
    d.k = k;
    d.fu = horn::cutFrequencyOfK(k);
    const int where = placement();
    // Calculated for a manual mouth too, because the hint of CheckBox7 offers it as a guide value.
    const double autoAm = horn::automaticMouthArea(d.fu, where, d.stacks);
    CheckBox7->setHint("auto / tip: Am= " + formatFixed(autoAm, 0) + " cm²");
    if (CheckBox7->checked()) {
        d.Am = autoAm;
        Edit4->setText(formatFixed(autoAm, 0));
    } else {
        d.Am = Inputs.value(*Edit4);
    }
    // The upper limit of kMouthValid binds only a typed mouth. An automatic one merely has to be
    // above 5 cm² and larger than the throat, since the logarithm in length and gain is positive
    // only then.
    const bool mouthValid = d.Am > 5 && d.Am > d.Ah && (CheckBox7->checked() || kMouthValid.contains(d.Am));
    if (mouthValid) {
        d.sqrtAm = std::sqrt(d.Am);
        // The frequency that suits this mouth, with placement and stacks counted in. For 1000 cm²
        // on the floor and one horn: sqrt(0.5 x 91991557 / 1000) = 214 Hz. It falls with the
        // square root of the area, so four times the mouth halves it.
        const double fAm = std::sqrt(horn::ScaleHornMouthArea(1, where, d.stacks) * 91991557 / d.Am);
        Label6->setCaption("= " + localNumber(d.sqrtAm, 1) + " cm x " + localNumber(d.sqrtAm, 1) + " cm (" +
                           formatFixed(fAm, 0) + " Hz)");
        // For a mouth of 4000 cm², a throat of 400 cm² and k = 1.84 this is ln(10) x 1000 / 1.84 =
        // 1251 mm.
        d.Xm = horn::hornLength(d.Am, d.Ah, k);
    } else {
        // The same -1 that hornLength returns for no horn; it fails the Xm > 10 tests further on.
        d.Xm = -1;
        // A mouth not above the throat makes no horn: no length, no gain.
        Label6->setCaption("Am = ?");
    }
    colourMouth();
    d.sqrtAh = std::sqrt(d.Ah);
    // The diameter of a round throat of equal area, shown beside the square's side: 400 cm² gives
    // 20.0 cm square or 22.6 cm round.
    const double D = std::sqrt(4 * std::fabs(d.Ah) / kPi);
    const bool gainDefined = mouthValid;
    if (gainDefined) {
        d.gain = horn::hornGain(d.Am, d.Ah);
        // The horn's gain adds to the driver's own sensitivity in dB. A mouth ten times the throat
        // gives 10 dB, so a driver of 90 dB would reach 100 dB. Without a valid mouth both values
        // stay as they were, and the caption shows a question mark.
        d.splWithHorn =
            d.gain + horn::driverSensitivity(CurrentDriver.fs, CurrentDriver.Vas, CurrentDriver.Qes);
    }
    Label16->setCaption("(fu = " + localNumber(d.fu, 1) + " Hz)");
    // The mouth side is refilled only when the area has moved by at least 1 cm² since the last
    // run. A side typed by hand therefore survives a recalculation that leaves the mouth alone,
    // such as a new throat with the automatic mouth.
    if (mouthValid && std::fabs(d.Am - d.lastAm) >= 1) Edit3->setText(localNumber(std::sqrt(std::fabs(d.Am)), 1));
    d.lastAm = d.Am;

    const double dia = CurrentDriver.dia;
    const double Sd = kPi / 4 * dia * dia;
    // A driver without a diameter gives 0 % instead of a division by zero. With 20 cm (314 cm²)
    // and a throat of 126 cm² it is 40.1 %.
    const double p = Sd > 0 ? d.Ah / Sd * 100 : 0;
    const auto n1 = [english](double v) { return labelNumber(v, 1, english); };
    if (english) {
        Label11->setCaption("cm² (" + n1(p) + "%)  =" + n1(d.sqrtAh) + "x" + n1(d.sqrtAh) + "cm / D=" + n1(D) + "cm");
        Label10->setCaption(mouthValid ? "horn length Xm= " + formatFixed(d.Xm, 0) + " mm" : "Xm = ?");
        Label9->setCaption(gainDefined ? "SPL gain of horn " + n1(d.gain) + " dB to " + n1(d.splWithHorn) + " dB"
                                       : "SPL = ?");
    } else {
        Label11->setCaption("cm² (" + n1(p) + "%) =" + n1(d.sqrtAh) + "x" + n1(d.sqrtAh) + "cm / d=" + n1(D) + "cm");
        Label10->setCaption(mouthValid ? "Trichterlänge Xmax= " + formatFixed(d.Xm, 0) + " mm" : "Xm = ?");
        Label9->setCaption(gainDefined ? "Schalldruckgewinn durch Trichter " + n1(d.gain) + " dB auf " +
                                             n1(d.splWithHorn) + " dB"
                                       : "SPL = ?");
    }
    Label11->setHint(LocalizeDecimalMark(
        CurrentDriver.manufactor + " " + CurrentDriver.name + ": " + formatFixed(Sd, 0) + " cm²", 0));

    bool overVas = false;
    // overVas is set when fs Qts / fu exceeds 1: with fs = 60 Hz, Qts = 1 and fu = 50 Hz it is
    // 1.2, and the caption gets the suffix.
    d.closedVolume = horn::closedVolume(CurrentDriver.fs, CurrentDriver.Qts, CurrentDriver.Vas, d.fu, overVas);
    const std::string suffix = overVas ? " (V>Vas!)" : "";
    Labelboxvol->setCaption((english ? "closed volume : " : "geschl. Volumen : ") + n1(d.closedVolume) + " l " +
                            suffix);

    ScrollBar1->setEnabled(true);
    if (d.Xm > 10) {
        // Puts the readout at x = 2.0 cm if the bar's present range allows it. The check is made
        // against the old maximum: after a horn of 10 mm or less that is 10, so the position stays
        // and only the range grows.
        if (20 >= ScrollBar1->min() && 20 <= ScrollBar1->max()) ScrollBar1->setPosition(20);
        ScrollBar1->setMax(horn::readoutMaximum(d.Xm));
    } else {
        ScrollBar1->setMax(10);
    }
    // The chamber follows the throat.
    CalcPressureChamber();
    redraw();
}

// Edit1 lies outside the input groups, so its value and its colour are handled here. Needs Ah and
// fu from CalcHornDesign. For a throat of 400 cm² and fo = 500 Hz the volume is 5.4113 x 400 / 500
// = 4.33 l.
void TExpo::CalcPressureChamber() {
    const bool english = isEnglish();
    const double fo = editValue(*Edit1, 0);
    Design.fo = fo;
    // The comparison with the horn's own cut frequency takes precedence over the field's range:
    // with fu = 80 Hz an fo of 60 Hz is red, though it lies within 50..10000 Hz.
    Edit1->setColor(fo < Design.fu ? colors::Red : frame::rangeColour(fo, kUpperCutValid, kUpperCutUsual));
    if (horn::pressureChamberValid(fo, Design.fu, Design.Ah)) {
        Design.chamberVolume = horn::pressureChamberVolume(Design.Ah, fo);
        const std::string v = labelNumber(Design.chamberVolume, 2, english);
        Label12->setCaption(english ? "dry well / pressure chamber volume = " + v + " l"
                                    : "Druckkammervolumen " + v + " l");
    } else {
        Label12->setCaption("-");
    }
    const double Qts = CurrentDriver.Qts, fs = CurrentDriver.fs;
    // The limits keep an empty or implausible driver record, above all a Qts of zero, out of the
    // division. With fs = 40 Hz and Qts = 0.4 the hint says 200 Hz.
    if (Qts >= 0.01 && Qts <= 10 && fs >= 10 && fs <= 500)
        Label13->setHint("fhm = " + formatFixed(2 * fs / Qts, 0) + " Hz");
    else
        Label13->setHint("");
}

double TExpo::HornOpeningAngle(double xCm) const { return horn::HornOpeningAngle(geometry(), xCm); }

// Takes the length in mm but returns the wall's length in cm. The one table is refilled for the
// current geometry() on each call, so its entries belong to the horn of the last call.
double TExpo::BuildHornWallLengthTable(double lengthMm) {
    // 800 kB, made with the first horn that needs it rather than with the window.
    if (!HornWallLength) HornWallLength = std::make_unique<horn::WallLengthTable>();
    return horn::BuildHornWallLengthTable(geometry(), lengthMm, *HornWallLength);
}

void TExpo::colourMouth() {
    // An automatic mouth is a result, not an entry, and is not marked. A typed one turns red when
    // it is no larger than the throat; the negated comparison also catches a value that is not a
    // number.
    if (CheckBox7->checked() || !Edit4->enabled()) return;
    const double Am = Inputs.value(*Edit4);
    if (!(Am > 5 && Am > Inputs.value(*Ah))) Edit4->setColor(colors::Red);
}

void TExpo::showNoReadout() {
    Label14->setCaption(isEnglish() ? "area at x = ?" : "Fläche bei x = ?");
    Label19->setCaption("-");
    Label8->setCaption("-");
}

void TExpo::colourSides() {
    // Compares the sides stored by the last ShowHornWallAt, so it also works after a mere change
    // of language. Equal sides are allowed, as Button5 makes them; a0 = 30 with az = 20 turns both
    // fields red, since either could be the one to correct.
    if (Design.a0 <= Design.az) return;
    Edit2->setColor(colors::Red);
    Edit3->setColor(colors::Red);
}

void TExpo::ShowHornWallAt() {
    const bool english = isEnglish();
    HornDesign& d = Design;
    d.stacks = ScrollBar3->position();
    // The sides are recomputed and stored before colourSides, which reads them from Design.
    // Storing them also serves the later geometry() call, which passes them on for the slope, the
    // angle and the wall table.
    Inputs.recompute(kSides);
    d.a0 = Inputs.value(*Edit2);
    d.az = Inputs.value(*Edit3);
    colourSides();
    const double x = ScrollBar1->position() / 10.0;
    // x is in cm and k in 1/m, hence the division by 100. With 400 cm², k = 1.84 and x = 20 cm the
    // area is 400 x e^0.368 = 578 cm².
    const double A = d.Ah * std::exp(d.k * x / 100);
    const bool sidesValid = horn::linearSidesValid(d.a0, d.az) && Inputs.valid(*Edit2) && Inputs.valid(*Edit3);
    double w = 0, h = 0;
    if (sidesValid && x >= 0 && A > 1e-11) {
        // The exponential side follows from area over linear side: 400 cm² over 20 cm makes 20 cm
        // at the throat. sidesValid has ruled out a zero divisor; with unusable sides both heights
        // become 0.
        d.hThroat = d.Ah / d.a0;
        d.hMouth = d.Am / d.az;
        // Xm is divided by 10 to match x in cm. From 20 cm at the throat to 60 cm at the mouth of
        // a 100 cm horn, x = 25 cm gives 30 cm.
        w = LinearInterpolate(0, d.a0, d.Xm / 10, d.az, x);
        h = w > 1e-11 ? A / w : 0;
    } else {
        d.hThroat = d.hMouth = 0;
    }
    if (!(d.k > 0) || !(d.Xm > 10)) {
        // No valid horn, or none longer than 10 mm (a mouth not above the
        // throat): the linear side would be extrapolated from nothing, so the
        // placeholders of an invalid horn stand instead.
        showNoReadout();
        redraw();
        return;
    }
    const auto n1 = [english](double v) { return labelNumber(v, 1, english); };
    // The sides at x only of usable linear sides.
    const std::string wText = sidesValid ? n1(w) : "?", hText = sidesValid ? n1(h) : "?";
    if (english)
        Label14->setCaption("at x=" + n1(x) + "cm, A=" + formatFixed(A, 0) + "cm²: mouth lin=" + wText +
                            "cm, exp=" + hText + "cm");
    else
        Label14->setCaption("bei x=" + n1(x) + "cm, A=" + formatFixed(A, 0) + "cm²: Öffnung lin=" + wText +
                            "cm, exp=" + hText + "cm");

    // Angles and lengths only of a horn whose linear side is usable.
    const horn::HornGeometry g = geometry();
    // The slope is dimensionless, sideways travel per length. Sides of 20 and 60 cm over 1000 mm
    // give 0.4, an angle of 21.8°; with two linear sides each takes half, 0.2 or 11.3°.
    const double s = horn::linearWallSlope(g);
    const std::string linAngle = sidesValid ? localNumber(std::atan(s) * 180 / kPi, 1) : "?";
    const std::string expAngle = sidesValid ? localNumber(HornOpeningAngle(x), 1) : "?";
    Label19->setCaption(std::string(english ? "angle: " : "Winkel: ") + (CheckBox3->checked() ? "lin. 2x " : "lin. ") +
                        linAngle + (CheckBox2->checked() ? "°, exp. 2x " : "°, exp. ") + expAngle + "°");
    if (x <= 1e-11 || d.Xm <= 10) {
        Label8->setCaption("l =0 cm");
    } else {
        std::string expLength = "?", linLength = "?";
        if (sidesValid) {
            // Must come before the table is indexed: the first call creates it, and each later one
            // refills it for the present sides.
            BuildHornWallLengthTable(d.Xm);
            // The table has one entry per mm, 0 to kMaxHornMm, so x in cm times 10 is the index
            // and this limit keeps it inside. Rounding removes the small remainder that dividing
            // by 10 and multiplying back can leave.
            if (x <= horn::kMaxHornMm / 10.0)
                expLength = localNumber((*HornWallLength)[std::size_t(roundHalfEven(10 * x))], 1);
            // The straight wall is the hypotenuse over x: with a slope of 0.4 at x = 25 cm it is
            // sqrt(25² + 10²) = 26.9 cm.
            linLength = localNumber(std::sqrt(x * x + (s * x) * (s * x)), 1);
        }
        Label8->setCaption(std::string(english ? "length: " : "Länge: ") + "lin. " + linLength + " cm; exp. " +
                           expLength + " cm");
    }
    redraw();
}
