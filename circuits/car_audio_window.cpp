/*
 * Runs the window in which up to four car amplifiers are wired to one battery. Inputs lead to
 * CalcAmplifiers, which stores SupplyVoltage, AmpCurrent, ampKnown_ and TotalCurrent.
 * CalcCableDrop then reads these and the cable controls through wiring(), shows the drops and ends
 * in CheckWiring. With the auto tip checked, ApplyAutoTip chooses cables and fuses from the new
 * currents, and the drops are computed once more. busy_ marks the stretches in which the code
 * itself writes to controls, so that handlers testing it do not answer. Painting repeats the
 * language, the schematic and the computations.
 */
#include "circuits/car_audio_window.h"

#include <iterator>

#include "circuits/cable_math.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "frame/start_texts.h"
#include "frame/tool_window.h"
#include "frame/window_captions.h"

using namespace platform;
using circuits::kAmplifiers;
using circuits::kPositions;
using circuits::kZero;

// Null until a window is assigned to it; the constructor below does not set it.
Tcar* car = nullptr;

namespace circuits {
// The lower bound agrees with ampSupply, which gives no result at 1 V or less. A value outside the
// valid range colours the edit and makes all four amplifiers unknown.
const frame::RangeRule kSupplyRule{.valid = frame::aboveUpTo(1, 60), .usual = frame::between(9, 16), .unit = "V"};
// Serves both the power per channel and the input power of an amplifier. Zero is outside, so an
// empty or unreadable text, which editNumber turns into 0, does not count as given.
const frame::RangeRule kPositiveWattRule{.valid = frame::aboveUpTo(0, 1e6), .usual = frame::upTo(10000), .unit = "W"};
const frame::RangeRule kPositiveAmpereRule{.valid = frame::aboveUpTo(0, 10000), .usual = frame::upTo(1000), .unit = "A"};
// No usual range is set, only the valid one. CalcCableDrop shows no drops while a used cable's
// length is outside it.
const frame::RangeRule kLengthRule{.valid = frame::aboveUpTo(0, 100000), .unit = "cm"};
}  // namespace circuits

namespace {

/// No sections; the window is printed as it is; the dialogs start in defaultinitdir.
const frame::WindowRow kCarRow{
    .settingsSection = "",
    .family = frame::kNoFamily,
    .configSection = "",
    .help = {"#Car-HiFi_power_wiring", "#Car-HiFi-Verkabelung", "", 30},
    .saveName = "",
    .saveKinds = frame::SaveKinds::None,
    .print = frame::PrintKind::WindowOnly,
    .asksAboutDriver = false,
    .onPaint = frame::kLanguage | frame::kColor | frame::kInitDir | frame::kOnlineHelp};

/// Top of amplifier panel k (0-based) and of its row of the schematic.
int rowTop(int k) { return 40 + 147 * k; }
/// The schematic's line into a row.
int rowLine(int k) { return rowTop(k) + 60; }

// Left and right edge of the distribution block. The battery cable's line ends 8 pixels inside the
// left edge, which is the middle of the block.
constexpr int kBlockLeft = 190, kBlockRight = 206;
// The ground line runs just below the fourth panel, whose lower edge is 481 + 144 = 625, and just
// above the status bar at 630.
constexpr int kBottomLine = 628;

/// A value of an edit: its number, 0 when the text is no number.
double editNumber(const Edit& e) { return IsNumberText(e.text()) ? ParseNumber(e.text()) : 0; }

// For English texts; German ones write the number and a point instead.
const char* const kOrdinals[] = {"1st", "2nd", "3rd", "4th"};

/// The cross-section list as shown: "mm²" for the files' "qmm", in the language's decimal mark. The files keep
/// the list's own texts (see the wiring files), so a shown entry is written as the file text of its index.
std::vector<std::string> shownCrossSections() {
    // The order of the list is kept, so an entry's index in the box is also its index in
    // kCableCrossSections. ApplyAutoTip depends on that when it selects by index.
    std::vector<std::string> shown;
    for (const char* file : circuits::kCrossSectionTexts) {
        std::string text = file;
        // Cutting before "qmm" leaves "2.5 " or "20", depending on how the list writes it. The
        // loop below removes the blank, so both forms end with exactly one blank before the unit.
        text = text.substr(0, text.find("qmm"));
        while (!text.empty() && text.back() == ' ') text.pop_back();
        shown.push_back(LocalizeDecimalMark(text + " mm²", 0));
    }
    return shown;
}

/// Holds `flag` for its lifetime.
class Busy {
public:
    // Not made for nesting: the destructor sets the flag to false and not to its former value, so
    // an inner Busy on the same flag would end the outer one's protection early.
    explicit Busy(bool& flag) : flag_(flag) { flag_ = true; }
    ~Busy() { flag_ = false; }
    // A copy would clear the flag when it dies, while the first holder still relies on it.
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    bool& flag_;
};

}  // namespace

// The handlers are connected after the controls have their start texts, so creating the controls
// computes nothing. The captions come last because they need the controls to exist.
Tcar::Tcar() : Form("car"), Frame(*this, kCarRow) {
    Frame.languageStep.set(frame::captionsStep(*this));
    setPosition(FormPosition::ScreenCenter);
    setBorderStyle(FormBorder::Single);
    createControls();
    setHelpContext(Frame.helpContext());
    connectHandlers();
    frame::applyLanguage(*this);
}

// ---- controls ----------------------------------------------------------------------------

void Tcar::createControls() {
    setClientSize(841, 650);
    setCaption("Car-HiFi-Verkabelung");
    const ButtonPlace row[] = {{&SpeedButton11, "SpeedButton11", Glyph::Close},
                               {&SpeedButton12, "SpeedButton12", Glyph::Print},
                               {&SpeedButton13, "SpeedButton13", Glyph::Help},
                               {&SpeedButton14, "SpeedButton14", Glyph::Tip},
                               {&SpeedButton10, "SpeedButton10", Glyph::Save},
                               {&SpeedButton9, "SpeedButton9", Glyph::Open}};
    buttonRow(row, 8, 4);
    // Escape presses the cancel button; the first amplifier panel covers it.
    Button1 = frame::cancelButton(*this, "Button1", 540, 150);
    Button1->setVisible(false);   // Escape still closes; Enter in an edit does not

    // The supply voltage and three labels that serve as presets. The texts given here are start
    // values; applyCaptions replaces the captions with those of the language.
    GroupBoxBat = frame::placed<GroupBox>(*this, nullptr, "GroupBoxBat", 216, 0, 346, 38);
    LabelUb = label(GroupBoxBat, "LabelUb", 8, 17);
    EditUb = edit(GroupBoxBat, "EditUb", 132, 13, 44, "13,5");
    La1 = label(GroupBoxBat, "La1", 184, 17, "Bat: 11.8 V");
    La2 = label(GroupBoxBat, "La2", 246, 17, "13.5 V");
    La3 = label(GroupBoxBat, "La3", 282, 17, "gen: 14.4 V");
    // Coloured or framed buttons are not used here: the hand cursor and the font style mark these
    // labels as clickable, and connectHandlers lets a click write the voltage into EditUb.
    for (Label* l : {La1, La2, La3}) {
        l->setCursor(Cursor::Hand);
        l->setFontStyle(false, false, true);
    }
    CheckBoxtip = checkBox(nullptr, "CheckBoxtip", 570, 2, 100, "Auto-Tipp", true);
    CheckBoxlimit = checkBox(nullptr, "CheckBoxlimit", 570, 20, 130, "Grenzauslegung", true);
    CheckBox5 = checkBox(nullptr, "CheckBox5", 704, 2, 136, "Sicherung nach Kabel", true);
    // Checked and disabled, so it cannot be changed by hand. wiring() does not read it.
    CheckBox5->setEnabled(false);
    // The warning mark stands at the left end of the status bar, beside the warnings it marks.
    warning = label(nullptr, "warning", 6, 633, "!!!");
    warning->setFontColor(colors::Red);
    warning->setFontStyle(true, false, false);
    warning->setVisible(false);

    // Amplifiers and cables must exist before connectHandlers and applyCaptions run, since both
    // walk through Amps and Cables.
    for (int k = 0; k < kAmplifiers; ++k) createAmplifier(k);
    for (int p = 0; p < kPositions; ++p) createCable(p);
    Lab8 = label(nullptr, "Lab8", 8, 336, "I = ");
    Label42 = label(nullptr, "Label42", 40, 90, "dU =");
    createSchematicLabels();

    GroupBox5 = frame::placed<GroupBox>(*this, nullptr, "GroupBox5", 8, 556, 322, 70);
    RadioButton13 = frame::placed<RadioButton>(*this, GroupBox5, "RadioButton13", 8, 14, 300, 17);
    RadioButton14 = frame::placed<RadioButton>(*this, GroupBox5, "RadioButton14", 8, 31, 300, 17);
    RadioButton15 = frame::placed<RadioButton>(*this, GroupBox5, "RadioButton15", 8, 48, 300, 17, "Definition:");
    // wiring() reads this button alone: checked means that the ground return drops as much as the
    // plus path, and anything else means no ground loss.
    RadioButton14->setChecked(true);
    RadioButton15->setEnabled(false);

    StatusBar1 = frame::placed<StatusBar>(*this, nullptr, "StatusBar1", 28, 630, 813, 20);

    // The first pair of dialogs is set up for single amplifiers (.amp), the second for whole
    // configurations (.ampcfg). This open dialog accepts both kinds. FormPaint gives all four
    // their starting directory.
    OpenDialog1.filter = "amp, ampcfg (*.amp, *.ampcfg)|*.amp;*.ampcfg|amp (*.amp)|*.amp|ampcfg (*.ampcfg)|*.ampcfg";
    OpenDialog1.fileName = "*.amp;*.ampcfg";
    OpenDialog1.fileMustExist = true;
    SaveDialog1.filter = "*.amp|*.amp";
    SaveDialog1.fileName = "amp.amp";
    SaveDialog1.defaultExt = "amp";
    SaveDialog1.pathMustExist = true;
    OpenDialog2.filter = "*.ampcfg|*.ampcfg";
    OpenDialog2.fileName = "*.ampcfg";
    OpenDialog2.defaultExt = "ampcfg";
    OpenDialog2.fileMustExist = true;
    SaveDialog2.filter = "*.ampcfg|*.ampcfg";
    SaveDialog2.fileName = "ampconfiguration";
    SaveDialog2.defaultExt = "ampcfg";
    SaveDialog2.pathMustExist = true;
}

// Builds panel k from a table of control names, so the four panels share one layout. Each control
// is stored twice, in Amps[k] for the loops and in its own named member; both point to the same
// object.
void Tcar::createAmplifier(int k) {
    struct Names {
        const char *box, *use, *power, *input, *current, *r1, *r2, *r3, *eff, *ch, *cls, *effLabel, *factor, *volts,
            *chLabel, *open, *save, *caption;
        int channels;
    };
    static const Names kNames[] = {
        {"GroupBox1", "CheckBox1", "Edit1", "Edit2", "Edit3", "RadioButton1", "RadioButton2", "RadioButton3",
         "ScrollBar1", "ScrollBar2", "ComboBox1", "Label1", "Label3", "Label2", "Label4", "SpeedButton1",
         "SpeedButton2", "1. Endstufe (2-Kanal)", 2},
        {"GroupBox2", "CheckBox2", "Edit4", "Edit5", "Edit6", "RadioButton4", "RadioButton5", "RadioButton6",
         "ScrollBar9", "ScrollBar8", "ComboBox2", "Label24", "Label19", "Label18", "Label15", "SpeedButton3",
         "SpeedButton4", "2. Endstufe", 1},
        {"GroupBox3", "CheckBox3", "Edit7", "Edit8", "Edit9", "RadioButton7", "RadioButton8", "RadioButton9",
         "ScrollBar11", "ScrollBar10", "ComboBox3", "Label25", "Label21", "Label20", "Label16", "SpeedButton5",
         "SpeedButton6", "3. Endstufe", 2},
        {"GroupBox4", "CheckBox4", "Edit10", "Edit11", "Edit12", "RadioButton10", "RadioButton11", "RadioButton12",
         "ScrollBar13", "ScrollBar12", "ComboBox4", "Label26", "Label23", "Label22", "Label17", "SpeedButton7",
         "SpeedButton8", "4. Endstufe", 2}};
    static const char* const kTexts[][3] = {{"80", "286", "21.2"}, {"400", "714", "52.9"}, {"120", "Edit8", "Edit9"},
                                            {"150", "Edit11", "Edit12"}};
    const Names& n = kNames[k];
    AmpControls& a = Amps[std::size_t(k)];
    a.box = frame::placed<GroupBox>(*this, nullptr, n.box, 530, rowTop(k), 303, 144, n.caption);
    // Amplifier 1 is checked and locked, which matches Wiring, where amplifier 0 is always used.
    // The other three start unchecked.
    a.use = checkBox(a.box, n.use, 8, 14, 190, "Benutze Endstufe", k == 0);
    a.use->setEnabled(k != 0);
    a.open = make<SpeedButton>(a.box, n.open);
    a.open->setBounds(238, 10, 26, 26);
    a.open->setGlyph(Glyph::Open);
    a.save = make<SpeedButton>(a.box, n.save);
    a.save->setBounds(268, 10, 26, 26);
    a.save->setGlyph(Glyph::Save);
    // Pointers to the three members let the loop below create the edits in the order power, input
    // power, current. That is also the order of the mode buttons, on which modeClick relies.
    Edit** edits[] = {&a.power, &a.inputPower, &a.current};
    const char* editNames[] = {n.power, n.input, n.current};
    const char* radioNames[] = {n.r1, n.r2, n.r3};
    for (int m = 0; m < 3; ++m) {
        a.mode[std::size_t(m)] =
            frame::placed<RadioButton>(*this, a.box, radioNames[m], 8, 36 + 22 * m, 196, 17, "");
        *edits[m] = edit(a.box, editNames[m], 208, 34 + 22 * m, 60, LocalizeDecimalMark(kTexts[k][m], 0));
        (*edits[m])->setEnabled(m == 0);
    }
    a.mode[0]->setChecked(true);
    a.channelLabel = label(a.box, n.chLabel, 8, 104, "Ch :");
    // The bars' ranges, 1 to 6 channels and 1 to 99 per cent, keep the divisors in ampSupply and
    // in the factor above zero.
    a.channels = scrollBar(a.box, n.ch, 34, 102, 56, n.channels, 1, 6);
    a.efficiency = scrollBar(a.box, n.eff, 98, 102, 90, 56, 1, 99);
    a.efficiency->setLargeChange(10);
    a.efficiencyLabel = label(a.box, n.effLabel, 194, 104, "Wirkungsgrad 56%");
    // The designed text without a chosen entry: the text first, the list after it.
    a.amplifierClass = comboBox(a.box, n.cls, 8, 120, 84, {}, -1, ComboStyle::DropDown);
    a.amplifierClass->setText("class AB");
    a.amplifierClass->setItems({circuits::kAmplifierClasses.begin(), circuits::kAmplifierClasses.end()});
    a.factorLabel = label(a.box, n.factor, 98, 124, "Faktor");
    a.voltageLabel = label(a.box, n.volts, 168, 124, "U = V");
    a.box->setShowHint(true);

    // The named members get the pointers already held in Amps. The efficiency and channel bars are
    // numbered unevenly: ScrollBar1 is an efficiency and ScrollBar2 a channel count, but for the
    // second panel ScrollBar9 is the efficiency and ScrollBar8 the channels.
    switch (k) {
        case 0:
            GroupBox1 = a.box, CheckBox1 = a.use, Edit1 = a.power, Edit2 = a.inputPower, Edit3 = a.current;
            RadioButton1 = a.mode[0], RadioButton2 = a.mode[1], RadioButton3 = a.mode[2];
            ScrollBar1 = a.efficiency, ScrollBar2 = a.channels, ComboBox1 = a.amplifierClass;
            SpeedButton1 = a.open, SpeedButton2 = a.save;
            break;
        case 1:
            GroupBox2 = a.box, CheckBox2 = a.use, Edit4 = a.power, Edit5 = a.inputPower, Edit6 = a.current;
            RadioButton4 = a.mode[0], RadioButton5 = a.mode[1], RadioButton6 = a.mode[2];
            ScrollBar9 = a.efficiency, ScrollBar8 = a.channels, ComboBox2 = a.amplifierClass;
            SpeedButton3 = a.open, SpeedButton4 = a.save;
            break;
        case 2:
            GroupBox3 = a.box, CheckBox3 = a.use, Edit7 = a.power, Edit8 = a.inputPower, Edit9 = a.current;
            RadioButton7 = a.mode[0], RadioButton8 = a.mode[1], RadioButton9 = a.mode[2];
            ScrollBar11 = a.efficiency, ScrollBar10 = a.channels, ComboBox3 = a.amplifierClass;
            SpeedButton5 = a.open, SpeedButton6 = a.save;
            break;
        default:
            GroupBox4 = a.box, CheckBox4 = a.use, Edit10 = a.power, Edit11 = a.inputPower, Edit12 = a.current;
            RadioButton10 = a.mode[0], RadioButton11 = a.mode[1], RadioButton12 = a.mode[2];
            ScrollBar13 = a.efficiency, ScrollBar12 = a.channels, ComboBox4 = a.amplifierClass;
            SpeedButton7 = a.open, SpeedButton8 = a.save;
            break;
    }
}

// Builds the cable box and fuse box of position p, where 0 is the battery cable and p above 0
// belongs to amplifier p - 1. As with the amplifiers, the controls are kept in Cables[p] and in
// named members.
void Tcar::createCable(int p) {
    struct Names {
        const char *cable, *lengthLabel, *length, *cross, *count, *countLabel, *r, *dU, *fuseBox, *fuse, *rCaption,
            *dUCaption, *lengthText, *crossText, *fuseText;
    };
    static const Names kNames[] = {
        {"GroupBox6", "Label5", "Edit13", "ComboBox5", "ScrollBar3", "Label6", "Label27", "Label28", "GroupBox7",
         "ComboBox7", "R =", "dU =", "450", "Box5", "ComboBox7"},
        {"GroupBox8", "Label7", "Edit14", "ComboBox6", "ScrollBar4", "Label8", "Label30", "Label29", "GroupBox9",
         "ComboBox8", "R=", "dU=", "50", "Box6", "ComboBox8"},
        {"GroupBox10", "Label9", "Edit15", "ComboBox9", "ScrollBar5", "Label10", "Label32", "Label31", "GroupBox11",
         "ComboBox10", "R =", "dU =", "50", "Box9", "ComboBox10"},
        {"GroupBox12", "Label11", "Edit16", "ComboBox11", "ScrollBar6", "Label12", "Label34", "Label33",
         "GroupBox13", "ComboBox13", "R =", "dU =", "50", "Box11", "ComboBox13"},
        {"GroupBox14", "Label13", "Edit17", "ComboBox12", "ScrollBar7", "Label14", "Label36", "Label35",
         "GroupBox15", "ComboBox14", "R =", "dU =", "50", "Box12", "ComboBox14"}};
    const Names& n = kNames[p];
    CableControls& c = Cables[std::size_t(p)];
    // Position 1 stands in the left column, positions 2..5 in the rows of amplifiers 1..4.
    const int cableLeft = p == 0 ? 8 : 340, cableTop = p == 0 ? 200 : rowTop(p - 1);
    const int fuseLeft = p == 0 ? 8 : 244, fuseTop = p == 0 ? 136 : rowTop(p - 1) + 38;
    c.cableBox = frame::placed<GroupBox>(*this, nullptr, n.cable, cableLeft, cableTop, 180, 112);
    c.lengthLabel = label(c.cableBox, n.lengthLabel, 8, 18);
    c.length = edit(c.cableBox, n.length, 90, 14, 54, n.lengthText);
    // Filled in the order of the list, like the fuse box below, so that the indices of an AutoTip
    // fit both boxes.
    c.crossSection = comboBox(c.cableBox, n.cross, 8, 38, 136,
                              shownCrossSections(),
                              -1, ComboStyle::DropDown);
    c.crossSection->setText(n.crossText);
    c.crossSection->setDropDownCount(circuits::kListSize);
    // The bar runs from 0 at the top to 5 at the bottom and the count is 6 minus its position, so
    // moving it up adds cables. The start position 5 means one cable.
    c.count = scrollBar(c.cableBox, n.count, 154, 12, 5, 5, 0, 5);
    c.count->setOrientation(Orientation::Vertical);
    c.count->setBounds(154, 12, 17, 94);
    c.countLabel = label(c.cableBox, n.countLabel, 8, 62, "Querschnitt");
    c.resistance = label(c.cableBox, n.r, 8, 78, n.rCaption);
    c.drop = label(c.cableBox, n.dU, 8, 94, n.dUCaption);
    c.fuseBox = frame::placed<GroupBox>(*this, nullptr, n.fuseBox, fuseLeft, fuseTop, 88, 46);
    c.fuse = comboBox(c.fuseBox, n.fuse, 8, 17, 72,
                      std::vector<std::string>(circuits::kFuseTexts.begin(), circuits::kFuseTexts.end()), -1,
                      ComboStyle::DropDown);
    c.fuse->setText(n.fuseText);
    c.fuse->setDropDownCount(circuits::kListSize);
    // Addresses of the named members by position. The numbers of the boxes do not follow the
    // position: position 2 has ComboBox9 for the cross-section and ComboBox10 for the fuse,
    // position 3 has ComboBox11 and ComboBox13.
    GroupBox** cables[] = {&GroupBox6, &GroupBox8, &GroupBox10, &GroupBox12, &GroupBox14};
    GroupBox** fuses[] = {&GroupBox7, &GroupBox9, &GroupBox11, &GroupBox13, &GroupBox15};
    Edit** lengths[] = {&Edit13, &Edit14, &Edit15, &Edit16, &Edit17};
    ComboBox** crosses[] = {&ComboBox5, &ComboBox6, &ComboBox9, &ComboBox11, &ComboBox12};
    ComboBox** fuseBoxes[] = {&ComboBox7, &ComboBox8, &ComboBox10, &ComboBox13, &ComboBox14};
    ScrollBar** counts[] = {&ScrollBar3, &ScrollBar4, &ScrollBar5, &ScrollBar6, &ScrollBar7};
    *cables[p] = c.cableBox;
    *fuses[p] = c.fuseBox;
    *lengths[p] = c.length;
    *crosses[p] = c.crossSection;
    *fuseBoxes[p] = c.fuse;
    *counts[p] = c.count;
    // The branches behind the distribution point stay hidden until ShowUsedBranches finds an
    // amplifier that uses them.
    if (p > 0) {
        c.cableBox->setVisible(false);
        c.fuseBox->setVisible(false);
    }
}

// The labels get their captions in applyCaptions. Those of the branches take their place from
// rowLine and rowTop, as the drawn lines do, so a change of the row height moves both together.
void Tcar::createSchematicLabels() {
    lab6 = label(nullptr, "lab6", 40, 60);
    lab7 = label(nullptr, "lab7", 40, 74);
    lab2 = label(nullptr, "lab2", 40, 116);
    lab3 = label(nullptr, "lab3", 100, 314);
    lab1 = label(nullptr, "lab1", 8, 314);
    // The fuses Si 2..5 above their symbols, the cables 2..5 under their boxes.
    Label** fuses[] = {&lab4, &lab9, &lab10, &lab11};
    Label** cables[] = {&lab5, &lab12, &lab13, &lab14};
    const char* fuseNames[] = {"lab4", "lab9", "lab10", "lab11"};
    const char* cableNames[] = {"lab5", "lab12", "lab13", "lab14"};
    for (int k = 0; k < kAmplifiers; ++k) {
        *fuses[k] = label(nullptr, fuseNames[k], 212, rowLine(k) - 20);
        *cables[k] = label(nullptr, cableNames[k], 344, rowTop(k) + 114);
        (*fuses[k])->setVisible(false);
        (*cables[k])->setVisible(false);
    }
}

// Most inputs share one path, CalcAmplifiers, which goes on to the drops by itself. Lengths, cable
// and fuse choices and counts leave the amplifiers' currents alone and so start at CalcCableDrop
// or the auto tip.
void Tcar::connectHandlers() {
    OnCreate = handler(this, &Tcar::FormCreate);
    OnActivate = handler(this, &Tcar::FormActivate);
    OnPaint = handler(this, &Tcar::FormPaint);
    const auto calc = [this](Control&) { CalcAmplifiers(); };
    EditUb->OnChange = calc;
    for (int k = 0; k < kAmplifiers; ++k) {
        AmpControls& a = Amps[std::size_t(k)];
        a.power->OnChange = calc;
        a.inputPower->OnChange = calc;
        if (k == 0)
            a.current->OnChange = handler(this, &Tcar::Edit3Change);
        else
            a.current->OnChange = calc;
        a.efficiency->OnChange = calc;
        a.channels->OnChange = calc;
        // k and m are captured by value, since the loop variables no longer exist when the button
        // is clicked.
        for (int m = 0; m < 3; ++m) a.mode[std::size_t(m)]->OnClick = [this, k, m](Control&) { modeClick(k, m); };
        a.amplifierClass->OnChange = [this, k](Control&) { classChange(k); };
        a.box->OnDblClick = [this, k](Control&) { nameAmplifier(k); };
        // Loading and saving count amplifiers from 1, while modeClick, classChange and
        // nameAmplifier take the index from 0.
        a.open->OnClick = [this, k](Control&) { loadAmplifier(k + 1); };
        a.save->OnClick = [this, k](Control&) { saveAmplifier(k + 1); };
        if (k > 0)
            a.use->OnClick = [this](Control&) {
                // The branches are shown before the computation, so that the boxes fit the
                // amplifiers in use when their labels are filled.
                if (busy_) return;
                ShowUsedBranches();
                CalcAmplifiers();
            };
    }
    // A typed length keeps the auto tip on, because the tip depends on currents and not on
    // lengths. A cable or fuse chosen by hand switches it off.
    for (CableControls& c : Cables) {
        c.length->OnChange = [this](Control&) { CalcCableDrop(); };
        c.crossSection->OnChange = [this](Control&) { cableChoiceByHand(); };
        c.fuse->OnChange = [this](Control&) { cableChoiceByHand(); };
        c.count->OnChange = [this](Control&) { countChange(); };
    }
    CheckBoxtip->OnClick = handler(this, &Tcar::CheckBoxtipClick);
    CheckBoxlimit->OnClick = handler(this, &Tcar::CheckBoxlimitClick);
    // The ground choice changes the drops but neither the currents nor the checks, so the cables
    // need not be chosen again.
    RadioButton13->OnClick = [this](Control&) { CalcCableDrop(); };
    RadioButton14->OnClick = [this](Control&) { CalcCableDrop(); };
    const std::pair<Label*, const char*> presets[] = {{La1, "11.8"}, {La2, "13.5"}, {La3, "14.4"}};
    // Writing the text is enough: EditUb's change handler computes everything that depends on the
    // supply. The presets are kept with a point and written in the decimal mark of the language.
    for (const auto& [l, volts] : presets)
        l->OnClick = [this, v = std::string(volts)](Control&) { EditUb->setText(LocalizeDecimalMark(v, 0)); };
    SpeedButton14->OnClick = handler(this, &Tcar::SpeedButton14Click);
    SpeedButton9->OnClick = handler(this, &Tcar::SpeedButton9Click);
    SpeedButton10->OnClick = handler(this, &Tcar::SpeedButton10Click);
    Frame.wireStandardButtons({SpeedButton11, nullptr, SpeedButton12, SpeedButton13, nullptr, nullptr}, Button1, {});
}

// ---- captions -----------------------------------------------------------------------------

void Tcar::applyCaptions(bool english) {
    // Gathers the texts in one table and applies them together. Captions that contain a number,
    // such as the efficiency or the channel count, are not in it; CalcAmplifiers and CalcCableDrop
    // write them in the current language.
    std::vector<frame::WindowText> table = frame::standardButtonTexts(
        {SpeedButton11, nullptr, SpeedButton12, SpeedButton13, nullptr, nullptr});
    // Each row holds the control, its German and English caption, then its German and English
    // hint; nullptr stands where the row gives no text. RadioButton1 has just a hint here because
    // its caption comes with the rows of the four amplifiers below.
    const frame::WindowText texts[] = {
        {SpeedButton11, nullptr, nullptr, "Fenster schließen", "close window"},
        {SpeedButton12, nullptr, nullptr, "Drucken", "print"},
        {SpeedButton13, nullptr, nullptr, "Hilfe", "help"},
        {SpeedButton14, nullptr, nullptr, "Tipp: Kabel und Sicherungen einmal passend wählen",
         "advice: choose fitting cables and fuses once"},
        {CheckBoxtip, "Auto-Tipp", "auto tip", "Kabel und Sicherungen nach jeder Änderung passend wählen",
         "choose fitting cables and fuses after every change"},
        {CheckBoxlimit, "Grenzauslegung", "upper limit layout",
         "Kabel und Sicherungen bis an ihre Grenze belasten; sonst mit Reserve",
         "load cables and fuses up to their limit; else with a margin"},
        {CheckBox5, "Sicherung nach Kabel", "fuse dep. on cable",
         "immer eingeschaltet: die Sicherung folgt dem Kabel (wird mit der Konfiguration gespeichert)",
         "always on: the fuse follows the cable (saved with the configuration)"},
        {CheckBox1, nullptr, nullptr, "die 1. Endstufe ist immer in Gebrauch",
         "the 1st amplifier is always in use"},
        {GroupBoxBat, "Versorgung (Batterie/LiMa)", "power supply (bat/gen)", nullptr, nullptr},
        {La1, "Bat: 11,8 V", "Bat: 11.8 V", "leere Batterie", "low battery"},
        {La2, "13,5 V", "13.5 V", "normal", "nominal"},
        {La3, "gen: 14,4 V", "gen: 14.4 V", "max. Generator", "generator high"},
        {GroupBox5, "Masseleitung", "ground cable", nullptr, nullptr},
        {RadioButton13, "Ignoriere Masseverluste", "ignore ground losses", nullptr, nullptr},
        {RadioButton14, "gleiche Leitungen wie im Plus-Zweig", "same dimensions as in plus path", nullptr, nullptr},
        {RadioButton1, nullptr, nullptr, "Sinusleistung (RMS) je Kanal in Watt", "RMS-power per channel in watts"},
        {LabelUb, "Betriebsspannung (V)", "operating voltage (V)", nullptr, nullptr},
        {lab1, "Batterie-Kabel", "battery cable", nullptr, nullptr},
        {lab6, "Länge 10...30 cm", "length 10...30 cm", nullptr, nullptr},
        {lab7, "Querschnitt wie Kabel Nr. 1", "same cross section as cable nr. 1", nullptr, nullptr},
        {lab3, "Kabel Nr. 1", "cable nr. 1", nullptr, nullptr},
        {lab5, "Kabel Nr. 2", "cable nr. 2", nullptr, nullptr},
        {lab12, "Kabel 3", "cable 3", nullptr, nullptr},
        {lab13, "Kabel 4", "cable 4", nullptr, nullptr},
        {lab14, "Kabel Nr. 5", "cable nr. 5", nullptr, nullptr},
        {lab2, "Si 1", "Fu 1", nullptr, nullptr},
        {lab4, "Si 2", "Fu 2", nullptr, nullptr},
        {lab9, "Si 3", "Fu 3", nullptr, nullptr},
        {lab10, "Si 4", "Fu 4", nullptr, nullptr},
        {lab11, "Si 5", "Fu 5", nullptr, nullptr},
        {SpeedButton9, nullptr, nullptr, "Gesamte Konfiguration laden", "load complete configuration"},
        {SpeedButton10, nullptr, nullptr, "Gesamte Konfiguration speichern", "save complete configuration"},
    };
    table.insert(table.end(), std::begin(texts), std::end(texts));
    for (int k = 0; k < kAmplifiers; ++k) {
        const AmpControls& a = Amps[std::size_t(k)];
        const frame::WindowText amp[] = {
            {a.box, nullptr, nullptr, "Doppelklicken, um Namen einzugeben", "Double click for entering name"},
            {a.mode[0], "Ausg.leistung RMS pro Kanal (W)", "RMS output power per Ch. (W)", nullptr, nullptr},
            {a.mode[1], "aufgenommene Nennleistung (W)", "operating supply power (W)", nullptr, nullptr},
            {a.mode[2], "Summenstrom (A)", "total supply current (A)", nullptr, nullptr},
            {a.open, nullptr, nullptr, "Endstufe öffnen", "open amp"},
            {a.save, nullptr, nullptr, "Endstufe speichern", "save amp"},
            {a.channels, nullptr, nullptr, "Anzahl Ausgangskanäle", "number of output channels"},
            {a.efficiency, nullptr, nullptr, "Geschätzter Wirkungsgrad", "estimated efficiency"}};
        table.insert(table.end(), std::begin(amp), std::end(amp));
    }
    frame::applyWindowTexts(table, english);
    static const char* const kCableGerman[] = {"Kabel Nr. 1", "Kabel Nr. 2", "Kabel Nr. 3", "Kabel Nr. 4", "Kabel Nr. 5"};
    static const char* const kCableEnglish[] = {"cable no. 1", "cable no. 2", "cable no. 3", "cable no. 4", "cable no. 5"};
    static const char* const kFuseGerman[] = {"Sicherung Si 1", "Sicherung Si 2", "Sicherung Si 3", "Sicherung Si 4",
                                              "Sicherung Si 5"};
    static const char* const kFuseEnglish[] = {"Fuse Fu 1", "Fuse Fu 2", "Fuse Fu 3", "Fuse Fu 4", "Fuse Fu 5"};
    // The hints are built from the same rules that colour the edits, so the range a user reads is
    // the range that is tested.
    std::vector<frame::RangeHint> hints = {{EditUb, &circuits::kSupplyRule, {}}};
    for (int p = 0; p < kPositions; ++p) {
        CableControls& c = Cables[std::size_t(p)];
        c.cableBox->setCaption(english ? kCableEnglish[p] : kCableGerman[p]);
        c.fuseBox->setCaption(english ? kFuseEnglish[p] : kFuseGerman[p]);
        c.lengthLabel->setCaption(english ? "length (cm)" : "Länge (cm)");
        c.count->setHint(english ? "number of cables" : "Anzahl der Kabel");
        hints.push_back({c.length, &circuits::kLengthRule, {}});
    }
    for (const AmpControls& a : Amps) {
        hints.push_back({a.power, &circuits::kPositiveWattRule, {}});
        hints.push_back({a.inputPower, &circuits::kPositiveWattRule, {}});
        hints.push_back({a.current, &circuits::kPositiveAmpereRule, {}});
    }
    frame::applyRangeHints(hints, english);
    // The cross-sections and the designed supply in the language's decimal mark; a choice or a typed text stays.
    const std::vector<std::string> areas = shownCrossSections();
    for (CableControls& c : Cables) {
        // Index and text are both read before setItems replaces the list. A chosen entry is
        // selected again by index and so appears with the new decimal mark, while a typed text is
        // put back as it was.
        const int chosen = c.crossSection->itemIndex();
        const std::string typed = c.crossSection->text();
        c.crossSection->setItems(areas);
        if (chosen >= 0)
            c.crossSection->setItemIndex(chosen);
        else
            c.crossSection->setText(typed);
    }
    const frame::StartText starts[] = {{EditUb, "13.5"}};
    frame::localizeStartTexts(starts);
    setCaption(english ? "Dimensions of Car-HiFi components and cables" : "Car-HiFi-Verkabelung");
}

void Tcar::SetCaptionsGerman() {
    // Besides the window's own texts this changes the help file name in AppSettings, which is
    // shared state and not part of this window.
    AppSettings.HelpFileName = "ORVO.HLP";
    applyCaptions(false);
}

void Tcar::SetCaptionsEnglish() {
    AppSettings.HelpFileName = "ORVOe.HLP";
    applyCaptions(true);
}

// ---- handlers -----------------------------------------------------------------------------

void Tcar::FormCreate(Control&) {
    // Empty names leave the panel captions at "1. Endstufe: " or "1st amp: " until a name is
    // entered.
    for (std::string& name : AmpName) name.clear();
}

// The amplifiers come first because the drops need their currents. ShowUsedBranches also asks for
// a repaint, as the schematic depends on the same check boxes.
void Tcar::FormActivate(Control&) {
    CalcAmplifiers();
    ShowUsedBranches();
    CalcCableDrop();
}

// The language is applied before the computations, which write captions containing numbers and so
// must run after a change of language. The schematic is drawn from the check boxes and needs no
// computed value.
void Tcar::FormPaint(Control&) {
    frame::WindowFrame::PaintScope scope(Frame);
    Frame.reReadOnPaint();
    for (FileDialogRequest* d : {&OpenDialog1, &SaveDialog1, &OpenDialog2, &SaveDialog2})
        d->initialDir = Frame.openDialog.initialDir;
    Frame.applyWindowColor();
    frame::applyLanguage(*this);
    drawSchematic();
    CalcAmplifiers();
    CalcCableDrop();
}

// Connected to the current of amplifier 1. While busy_ is set CalcAmplifiers returns at once but
// the drops are still computed; the CalcCableDrop at the end of the running CalcAmplifiers then
// replaces them.
void Tcar::Edit3Change(Control&) {
    CalcAmplifiers();
    CalcCableDrop();
}

// The edit of the chosen mode becomes the input and the other two are locked, as CalcAmplifiers
// overwrites them with results. The value already in the edit is used at once: after a change from
// power to current, the computed 21.2 A becomes the given one.
void Tcar::modeClick(int amp, int mode) {
    const AmpControls& a = Amps[std::size_t(amp)];
    Edit* const edits[] = {a.power, a.inputPower, a.current};
    for (int m = 0; m < 3; ++m) edits[m]->setEnabled(m == mode);
    CalcAmplifiers();
}

// Moves the bar and computes nothing itself; the efficiency bar's own handler runs CalcAmplifiers.
// A typed class has no entry index and gives 50 per cent.
void Tcar::classChange(int amp) {
    const AmpControls& a = Amps[std::size_t(amp)];
    a.efficiency->setPosition(circuits::ClassEfficiency(a.amplifierClass->itemIndex()));
}

// The auto tip is switched off because the next CalcAmplifiers would otherwise replace the user's
// choice. The test of busy_ matters here: without it, a change reported while ApplyAutoTip sets
// the boxes would switch the tip off.
void Tcar::cableChoiceByHand() {
    if (busy_) return;
    CheckBoxtip->setChecked(false);
    CalcCableDrop();
}

// With the auto tip on, the count set by hand serves as a lower limit. At 145 A with limit design,
// going from 1 to 2 cables leaves 72.5 A for each, and the tip changes from 50 mm² with 125 A to
// 16 mm² with 63 A.
void Tcar::countChange() {
    if (busy_) return;
    if (CheckBoxtip->checked()) ApplyAutoTip();
    CalcCableDrop();
}

// Checking the box chooses cables at once. Unchecking it leaves the present choice in place, and
// just the warnings are renewed.
void Tcar::CheckBoxtipClick(Control&) {
    if (busy_) return;
    if (CheckBoxtip->checked()) {
        ApplyAutoTip();
        CalcCableDrop();
    }
    CheckWiring();
}

// The limit design changes the tables behind both the tip and the warnings. Without the tip the
// cables stay as they are, and CalcCableDrop ends with the new warnings.
void Tcar::CheckBoxlimitClick(Control&) {
    if (busy_) return;
    if (CheckBoxtip->checked()) ApplyAutoTip();
    CalcCableDrop();
}

// Applies the tip once, whether or not the auto tip is checked, and leaves that check box as it
// is.
void Tcar::SpeedButton14Click(Control&) {
    ApplyAutoTip();
    CalcCableDrop();
}

void Tcar::nameAmplifier(int amp) {
    const bool english = isEnglish();
    const std::string caption = english ? std::string(kOrdinals[amp]) + " amp. name (manufact/type)"
                                        : std::to_string(amp + 1) + ".Verstärkerbez. (Hersteller /Typ)";
    const std::optional<std::string> name =
        services().inputBox(caption, english ? "Please type the name of amplifier" : "Bitte geben sie den Verstärkernamen ein",
                            AmpName[std::size_t(amp)]);
    // Without a result from the dialog the old name stays; an empty text that is returned clears
    // it. CalcAmplifiers then puts the name into the panel's caption.
    if (name) AmpName[std::size_t(amp)] = *name;
    CalcAmplifiers();
}

// ---- computations ---------------------------------------------------------------------------

circuits::Wiring Tcar::wiring() const {
    // Takes a snapshot for the functions of car_audio_math.h. Supply and currents are those
    // CalcAmplifiers stored last, while everything else is read from the controls now, so
    // CalcAmplifiers must have run after a change to an amplifier.
    circuits::Wiring w;
    w.supply = SupplyVoltage;
    w.ampCurrent = AmpCurrent;
    // Starts at 1 because Wiring already marks amplifier 0 as used.
    for (int k = 1; k < kAmplifiers; ++k) w.ampUsed[std::size_t(k)] = Amps[std::size_t(k)].use->checked();
    for (int p = 0; p < kPositions; ++p) {
        const CableControls& c = Cables[std::size_t(p)];
        w.count[std::size_t(p)] = 6 - c.count->position();
        w.lengthCm[std::size_t(p)] = editNumber(*c.length);
        // A chosen entry and a typed text are read the same way, by the number in the text, so a
        // typed value need not be in the list. A text without a number gives 0, which
        // wiringWarnings reports.
        w.crossSection[std::size_t(p)] = circuits::NumberInText(c.crossSection->text());
        w.fuse[std::size_t(p)] = circuits::NumberInText(c.fuse->text());
    }
    w.groundAsPlus = RadioButton14->checked();
    w.limitDesign = CheckBoxlimit->checked();
    return w;
}

// Completes all four panels from their chosen inputs, then lets the drops and the auto tip follow.
// The return on busy_ stops the recursion that would start when the results written below trigger
// the edits' change handlers.
void Tcar::CalcAmplifiers() {
    if (busy_) return;
    {
        Busy busy(busy_);
        const bool english = isEnglish();
        SupplyVoltage = editNumber(*EditUb);
        EditUb->setColor(circuits::kSupplyRule.colour(SupplyVoltage));
        for (int k = 0; k < kAmplifiers; ++k) {
            AmpControls& a = Amps[std::size_t(k)];
            const int eff = a.efficiency->position(), ch = a.channels->position();
            // Input power for one watt of output: 56 per cent gives 1.79. It is shown for
            // information, as ampSupply works from the efficiency itself.
            const double factor = 100.0 / eff;
            const std::string name = AmpName[std::size_t(k)];
            if (english) {
                a.box->setCaption(std::string(kOrdinals[k]) + " amp: " + name);
                a.use->setCaption("use amplifier (" + std::to_string(ch) +
                                  (circuits::SameValue(1, ch) ? " channel)" : " channels)"));
                a.efficiencyLabel->setCaption("efficiency " + std::to_string(eff) + "%");
                a.factorLabel->setCaption("factor " + formatFixed(factor, 2));
            } else {
                a.box->setCaption(std::to_string(k + 1) + ". Endstufe: " + name);
                a.use->setCaption("Benutze Endstufe (" + std::to_string(ch) + "-Kanal)");
                a.efficiencyLabel->setCaption("Wirkungsgrad " + std::to_string(eff) + "%");
                a.factorLabel->setCaption("Faktor " + PointToComma(formatFixed(factor, 2)));
            }
            // Power is the mode unless one of the other two buttons is checked, so a panel always
            // has one input edit and one rule that belongs to it.
            circuits::AmpPanel panel{.efficiency = eff, .channels = ch};
            Edit* input = a.power;
            const frame::RangeRule* rule = &circuits::kPositiveWattRule;
            if (a.mode[1]->checked()) {
                panel.mode = circuits::AmpMode::InputPower;
                input = a.inputPower;
            } else if (a.mode[2]->checked()) {
                panel.mode = circuits::AmpMode::Current;
                input = a.current;
                rule = &circuits::kPositiveAmpereRule;
            }
            const double value = editNumber(*input);
            // ampSupply reads the field of its mode and no other, so the value can go into all
            // three.
            panel.power = panel.inputPower = panel.current = value;
            // All three edits are reset first; otherwise one that was red as the input would stay
            // red after the mode has changed.
            for (Edit* e : {a.power, a.inputPower, a.current}) e->setColor(colors::Window);
            input->setColor(rule->colour(value));
            // A red input or supply is not given: nothing is computed from it.
            const bool given = rule->contains(value) && circuits::kSupplyRule.contains(SupplyVoltage);
            const std::optional<circuits::AmpSupply> s =
                given ? circuits::ampSupply(panel, SupplyVoltage) : std::nullopt;
            // Kept for CalcCableDrop, which cannot tell an unknown current from a current of 0 by
            // AmpCurrent alone.
            ampKnown_[std::size_t(k)] = s.has_value();
            // A current that belongs to no input on screen is no current.
            AmpCurrent[std::size_t(k)] = s ? s->current : 0;
            if (s) {
                // The input edit itself is never written, so a text is not reformatted while it is
                // being typed.
                if (panel.mode != circuits::AmpMode::Power) a.power->setText(formatFixed(s->power, 0));
                if (panel.mode != circuits::AmpMode::InputPower) a.inputPower->setText(formatFixed(s->inputPower, 0));
                if (panel.mode != circuits::AmpMode::Current) a.current->setText(localFixed(s->current, 1));
            } else {
                // No computed text stays beside an input that gives none.
                for (Edit* e : {a.power, a.inputPower, a.current})
                    if (e != input) e->setText("?");
            }
        }
        // Unused amplifiers are computed like the others, so that their panels show complete
        // numbers. Their currents are removed here, before the sum, and so load neither the
        // battery cable nor its fuse.
        for (int k = 1; k < kAmplifiers; ++k)
            if (!Amps[std::size_t(k)].use->checked()) AmpCurrent[std::size_t(k)] = 0;
        TotalCurrent = AmpCurrent[0] + AmpCurrent[1] + AmpCurrent[2] + AmpCurrent[3];
    }
    // Stands outside the block, after busy_ has been cleared. The drops come first for the cables
    // as they are and again after the tip, because ApplyAutoTip changes the boxes but not the
    // numbers shown beside them.
    CalcCableDrop();
    if (CheckBoxtip->checked()) {
        ApplyAutoTip();
        CalcCableDrop();
    }
}

// Shows resistance, drop and remaining voltage for all positions and ends with the warnings. It
// does not test busy_ and writes labels and colours, not inputs. It relies on the currents stored
// by CalcAmplifiers.
void Tcar::CalcCableDrop() {
    const bool english = isEnglish();
    const std::string word = english ? "cross sect. " : "Querschnitt ";
    for (int p = 0; p < kPositions; ++p) {
        CableControls& c = Cables[std::size_t(p)];
        CableCount[std::size_t(p)] = 6 - c.count->position();
        c.countLabel->setCaption(word + std::to_string(CableCount[std::size_t(p)]) + "x");
    }
    // Taken after the count labels are written and used for the whole method, so all numbers
    // belong to one state of the controls.
    circuits::Wiring w = wiring();
    // The currents and drops follow from the supply, every used amplifier's input and every used length;
    // beside a red one they are unknown.
    bool known = true;
    for (int k = 0; k < kAmplifiers; ++k)
        if (k == 0 || w.ampUsed[std::size_t(k)]) known = known && ampKnown_[std::size_t(k)];
    for (int p = 0; p < kPositions; ++p) {
        CableControls& c = Cables[std::size_t(p)];
        // A cable out of use keeps its length: red there too, until it is used again.
        c.length->setColor(circuits::kLengthRule.colour(w.lengthCm[std::size_t(p)]));
        // The battery cable is always needed, the others while they are in use. One unreadable
        // length among the used cables turns all drops into "?", even those of branches it does
        // not touch.
        if (p == 0 || w.inUse(p)) known = known && circuits::kLengthRule.contains(w.lengthCm[std::size_t(p)]);
    }
    Lab8->setCaption(known ? "I = " + localFixed(TotalCurrent, 1) + " A" : std::string("I = ? A"));
    // wiring() has already copied AmpCurrent, so the stored value and the copy must both be set to
    // 0.
    for (int k = 1; k < kAmplifiers; ++k)
        if (!w.ampUsed[std::size_t(k)]) AmpCurrent[std::size_t(k)] = w.ampCurrent[std::size_t(k)] = 0;
    circuits::WiringDrops d = circuits::cableDrops(w);
    // Empty results have computed false throughout, so the "?" texts below need no separate test
    // of known.
    if (!known) d = {};
    // Each number with its unit after a blank, as beside "?".
    const auto mOhm = [](double r) { return "R= " + FormatSignificant(r * 1000, 2) + " mOhm"; };
    const auto mV = [](double dU) { return "dU= " + formatFixed(dU * 1000, 0) + " mV"; };
    // Used for the amplifier's panel: 13.5 V with 0.15 V lost gives "U = 13.35 V (-1.1 %)", with a
    // comma where the language asks for one.
    const auto volts = [](const circuits::PathDrop& path) {
        return "U = " + localFixed(path.u, 2) + " V (-" + localFixed(path.loss, 1) + " %)";
    };
    CableControls& c1 = Cables[0];
    CableControls& c2 = Cables[1];
    // A drop that belongs to no current shows "?" beside its symbol and unit, the short piece's too.
    const std::string noR = "R= ? mOhm", noDrop = "dU= ? mV", noU = "U = ? V (-? %)";
    // dUs has no flag of its own. cableDrops sets it together with cable 1, so that cable's flag
    // tells whether it is valid.
    Label42->setCaption(d.cable1.computed ? mV(d.dUs) : noDrop);
    c1.resistance->setCaption(d.cable1.computed ? mOhm(d.cable1.r) : noR);
    c1.drop->setCaption(d.cable1.computed ? mV(d.cable1.dU) : noDrop);
    // Amplifier 1's voltage is taken from cable 2, the last piece of its path. With a single
    // amplifier cable 2 is hidden and counts as 0 ohm, but it is still marked as computed, so the
    // voltage appears.
    if (d.cable2.computed) {
        Amps[0].voltageLabel->setCaption(volts(d.cable2));
        c2.resistance->setCaption(mOhm(d.cable2.r));
        c2.drop->setCaption(mV(d.cable2.dU));
    } else {
        c2.resistance->setCaption(noR);
        c2.drop->setCaption(noDrop);
        Amps[0].voltageLabel->setCaption(noU);
    }
    for (int k = 1; k < kAmplifiers; ++k) {
        // Amplifier k is fed by cable position k + 1, and its result is entry k - 1 of others,
        // which starts at the second amplifier.
        const circuits::PathDrop& o = d.others[std::size_t(k - 1)];
        CableControls& c = Cables[std::size_t(k + 1)];
        Amps[std::size_t(k)].voltageLabel->setCaption(o.computed ? volts(o) : noU);
        c.resistance->setCaption(o.computed ? mOhm(o.r) : noR);
        c.drop->setCaption(o.computed ? mV(o.dU) : noDrop);
    }
    CheckWiring();
}

// Builds a fresh Wiring, so it can also be called alone after a change that leaves the drops as
// they were. An empty text hides the mark and clears the status bar in one step.
void Tcar::CheckWiring() {
    const std::string text = circuits::wiringWarnings(wiring(), isEnglish());
    warning->setVisible(!text.empty());
    StatusBar1->setSimpleText(text);
}

// Writes the tip into the boxes but computes no drops, so each caller here runs CalcCableDrop
// afterwards. The tip is worked out in full before the first control changes, so the new settings
// cannot influence it.
void Tcar::ApplyAutoTip() {
    const circuits::AutoTip tip = circuits::autoTip(wiring());
    {
        Busy busy(busy_);
        for (int p = 0; p < kPositions; ++p) {
            CableControls& c = Cables[std::size_t(p)];
            // The inverse of the count in wiring(): 2 cables put the bar at 4. Counts are set for
            // unused positions too, whereas cross-section and fuse are left alone there.
            c.count->setPosition(6 - tip.count[std::size_t(p)]);
            CableCount[std::size_t(p)] = tip.count[std::size_t(p)];
            if (!tip.selects[std::size_t(p)]) continue;
            // Selecting by index fits because the boxes hold the lists of car_audio_math in the
            // same order.
            c.crossSection->setItemIndex(tip.crossIndex[std::size_t(p)]);
            c.fuse->setItemIndex(tip.fuseIndex[std::size_t(p)]);
        }
    }
}

// Shows the boxes and labels that inUse reports: with just amplifier 3 added to the first, these
// are positions 1 and 3. The repaint is needed since the lines between the boxes are drawn by
// drawSchematic and do not follow visibility.
void Tcar::ShowUsedBranches() {
    const circuits::Wiring w = wiring();
    Label* const fuseLabels[] = {lab4, lab9, lab10, lab11};
    Label* const cableLabels[] = {lab5, lab12, lab13, lab14};
    for (int p = 1; p < kPositions; ++p) {
        const bool used = w.inUse(p);
        Cables[std::size_t(p)].cableBox->setVisible(used);
        Cables[std::size_t(p)].fuseBox->setVisible(used);
        fuseLabels[p - 1]->setVisible(used);
        cableLabels[p - 1]->setVisible(used);
    }
    invalidate();
}

// ---- the schematic ----------------------------------------------------------------------------

void Tcar::drawSchematic() {
    Canvas& c = canvas();
    // The lines follow the same inUse as ShowUsedBranches, so a branch is drawn exactly where its
    // boxes are visible.
    const circuits::Wiring w = wiring();
    const bool distribution = w.inUse(1);
    const auto line = [&c](int x1, int y1, int x2, int y2) {
        c.moveTo(x1, y1);
        c.lineTo(x2, y2);
    };
    // Filled white, so a symbol drawn after its line covers the line's middle. It leaves the brush
    // white, which is why the colour for the distribution block is set again before that is drawn.
    const auto fuseSymbol = [&c](int left, int top, int right, int bottom) {
        c.brush = {colors::White, BrushStyle::Solid};
        c.rectangle(left, top, right, bottom);
    };
    // Ground: from the battery's minus along the left, bottom and right edges to each amplifier.
    c.pen = {colors::Blue, 2, PenStyle::Solid};
    line(4, 58, 4, kBottomLine);
    line(4, kBottomLine, 837, kBottomLine);
    // Holds the smallest y, which is the highest point on the screen that the right-hand ground
    // line must reach. Amplifier 1 is always used and its connection is at 40 + 136 = 176, so the
    // line ends there.
    int lowest = kBottomLine;
    for (int k = 0; k < kAmplifiers; ++k) {
        if (!w.ampUsed[std::size_t(k)]) continue;
        const int y = rowTop(k) + 136;
        line(833, y, 838, y);
        lowest = std::min(lowest, y);
    }
    line(837, lowest, 837, kBottomLine);
    line(4, 58, 8, 58);
    // Plus: battery, short piece, Si 1, battery cable.
    c.pen = {colors::Red, 2, PenStyle::Solid};
    c.brush = {colors::White, BrushStyle::Solid};
    // The battery symbol. Its left edge meets the ground line at y = 58, half its height, and the
    // plus line leaves at the bottom.
    c.rectangle(8, 44, 32, 72);
    c.font.color = colors::Black;
    c.textOut(16, 48, "+");
    line(28, 72, 28, 136);
    fuseSymbol(22, 112, 34, 132);
    line(28, 182, 28, 200);
    // Half the height of the first cable box: 200 + 112 / 2.
    const int cable1Line = 256;
    line(188, cable1Line, kBlockLeft + 8, cable1Line);
    // With one amplifier there is no block: the battery cable's line runs up to row 0 and straight
    // to the panel's left edge at 530.
    if (!distribution) {
        line(kBlockLeft + 8, cable1Line, kBlockLeft + 8, rowLine(0));
        line(kBlockLeft + 8, rowLine(0), 530, rowLine(0));
        return;
    }
    // The distribution block and the branches with Si 2..5 to the amplifiers.
    c.brush = {colors::Silver, BrushStyle::Solid};
    // Drawn after the battery cable's line, whose end it covers. It spans all four rows even if
    // fewer branches are in use.
    c.rectangle(kBlockLeft, rowLine(0) - 6, kBlockRight, rowLine(3) + 6);
    for (int p = 1; p < kPositions; ++p) {
        if (!w.inUse(p)) continue;
        const int y = rowLine(p - 1);
        // The pieces fill the gaps between the boxes: from the block to the fuse box at 244, from
        // its right edge 244 + 88 = 332 to the cable box at 340, and from that one's right edge
        // 340 + 180 = 520 to the panel at 530. Moving a box in createCable or createAmplifier
        // means changing these numbers too.
        line(kBlockRight, y, 244, y);
        fuseSymbol(214, y - 5, 236, y + 5);
        line(332, y, 340, y);
        line(520, y, 530, y);
    }
}
