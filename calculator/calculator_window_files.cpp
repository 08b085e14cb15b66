// The calculator's file-size tab: LPCM data rate, data rate, file size and
// running time, picture size, random numbers.

#include <chrono>

#include "calculator/calculator_window.h"
#include "calculator/file_size.h"
#include "core/number_text.h"
#include "core/settings.h"

using namespace platform;

namespace {

// Runs four small calculators on one page: the LPCM data rate, the relation of data rate, file
// size and running time, the size of a picture, and random numbers. Handlers react to a changed
// control, read the current texts and positions, pass them to the calc functions and write the
// results back into labels and edits. Much of the state lives in the controls themselves,
// including the units, which are the captions of Label29 to Label31. PcmRateText, the random
// limits with their validity flags and the random engine are kept as members between events. The
// controls must be created before the handlers are connected.
Color colourOf(calc::EditColour c) {
    return c == calc::EditColour::Invalid ? colors::Red : c == calc::EditColour::Doubtful ? colors::Yellow : colors::Window;
}

/// The rate `ComboBox3` item `i` (1 .. 20) writes into `Edit6`, kbps.
const char* const kRates[] = {"64",  "96",  "112", "128", "160", "192",  "224",  "256",  "320",  "384",
                              "448", "512", "640", "768", "882", "1235", "1510", "1536", "3000", "6000"};
// Runs parallel to kRates, entry by entry: index 5 joins "192" with "MP3, AC3 2.0". Both arrays
// have 20 entries, and that count also stands in the loop that fills ComboBox3 and in its handler,
// so all of these change together.
const char* const kRateUses[] = {"MP3", "MP3", "MP3", "MP3", "MP3", "MP3, AC3 2.0", "MP3, AC3 2.0", "MP3, AC3 2.0",
                                 "MP3, AC3", "AC3 5.1", "AC3 5.1", "AC3 5.1", "AC3 5.1", "DTS 5.1", "DTS 5.1",
                                 "DTS 5.1", "DTS", "DTS", "DTS HD", "DTS HD"};

// The values are strings because they are written into the edits just as a user would type them.
struct PicturePreset {
    const char* text;
    const char* width;
    const char* height;
    // Shape of one pixel, width to height. It turns stored pixels into the shown picture: 480x576
    // with 32:15 gives 480 * 32 / 15 = 1024 by 576, which is 16:9.
    const char* par;
};
// The order is that of the list in ComboBox5, whose item index is used directly as the index here.
const PicturePreset kPictures[] = {
    {"480x480 (SVCD NTSC 4:3; PAR 4:3)", "480", "480", "4:3"},
    {"480x480 (SVCD NTSC 16:9; PAR 16:9)", "480", "480", "16:9"},
    {"480x576 (SVCD PAL 4:3; PAR 8:5)", "480", "576", "8:5"},
    {"480x576 (SVCD PAL 16:9; PAR 32:15)", "480", "576", "32:15"},
    {"640x480 (VGA, NTSC, PAR 1:1)", "640", "480", "1:1"},
    {"704x480 (MPEG4 NTSC 4:3, PAR 10:11)", "704", "480", "10:11"},
    {"704x480 (MPEG4 NTSC 16:9, PAR 40:33)", "704", "480", "40:33"},
    {"704x576 (MPEG4 PAL 4:3, PAR 12:11)", "704", "576", "12:11"},
    {"704x576 (MPEG4 PAL 16:9, PAR 16:11)", "704", "576", "16:11"},
    {"720x480 (MPEG2 NTSC 4:3, PAR 8:9)", "720", "480", "8:9"},
    {"720x480 (MPEG2 NTSC 16:9, PAR 32:27)", "720", "480", "32:27"},
    {"720x576 (MPEG2 PAL 4:3, PAR 16:15)", "720", "576", "16:15"},
    {"720x576 (MPEG2 PAL 16:9, PAR 64:45)", "720", "576", "64:45"},
    {"768x576 (PAL, PAR 1:1)", "768", "576", "1:1"},
    {"800x600 (SVGA)", "800", "600", "1:1"},
    {"1024x768 (XGA)", "1024", "768", "1:1"},
    {"1280x720 (HD 720p)", "1280", "720", "1:1"},
    {"1600x1200 (UXGA)", "1600", "1200", "1:1"},
    {"1920x1080 (Full-HD)", "1920", "1080", "1:1"},
    {"1920x1200 (WUXGA)", "1920", "1200", "1:1"},
    {"3840x2160 (UHD-1 \"4K\")", "3840", "2160", "1:1"},
    {"4096x2160 (DCI 4K cinema)", "4096", "2160", "1:1"},
    {"4096x3072 (4K cinema)", "4096", "3072", "1:1"},
    {"7680x4320 (UHD-2 \"8K\")", "7680", "4320", "1:1"},
};

// The limits go into Edit40 and Edit41 as text and are parsed by the handlers there. The table
// reaches from -2147483648 to 4294967295, which together do not fit into a 32-bit integer.
struct RandomPreset {
    const char* text;
    const char* min;
    const char* max;
};
const RandomPreset kRandomPresets[] = {
    {"Lotto 1 ... 49", "1", "49"},          {"signed 8 Bit", "-128", "127"},
    {"unsigned 8 Bit", "0", "255"},         {"signed 16 Bit", "-32768", "32767"},
    {"unsigned 16 Bit", "0", "65535"},      {"signed 32 Bit", "-2147483648", "2147483647"},
    {"unsigned 32 Bit", "0", "4294967295"},
};

}  // namespace

// Builds the controls and their start state without attaching handlers. Start values that depend
// on one another must therefore agree as written here, such as the checked radio button and the
// disabled edit.
void Tunitcalc::createFileSizeTab(Control* page) {
    ScrollBar1 = scrollBar(page, "ScrollBar1", 0, 0, 40, 2, 1, 8);
    ScrollBar3 = scrollBar(page, "ScrollBar3", 0, 0, 40, 3, 1, 6);
    ScrollBar4 = scrollBar(page, "ScrollBar4", 0, 0, 40, 3, 1, 8);
    // The three bars are never shown; they serve as counters with limits and a change event. The
    // user steps them by clicking Label25 to Label27.
    for (ScrollBar* b : {ScrollBar1, ScrollBar3, ScrollBar4}) b->setVisible(false);
    Label25 = label(page, "Label25", 10, 10);
    Label26 = label(page, "Label26", 110, 10);
    Label27 = label(page, "Label27", 180, 10);
    for (Label* l : {Label25, Label26, Label27}) l->setCursor(Cursor::Hand);
    // The order matches the rows of presets in the handler of ComboBox4; a new medium needs an
    // entry in both places.
    std::vector<std::string> media = {"CD", "DV-LQ", "DV-4", "HD-CD", "DAT/DV", "DVD-A"};
    ComboBox4 = comboBox(page, "ComboBox4", 270, 6, 90, media, 0);
    Label24 = label(page, "Label24", 10, 34);
    Label28 = label(page, "Label28", 10, 52);
    // Item 0 stands for the LPCM rate, and CalcPcmRate() replaces its text. The fixed rates
    // follow, so item i belongs to kRates[i - 1].
    std::vector<std::string> rates = {"LPCM: 1411.2 kbps"};
    for (int i = 0; i < 20; ++i) rates.push_back(std::string(kRates[i]) + " kbps: " + kRateUses[i]);
    ComboBox3 = comboBox(page, "ComboBox3", 10, 78, 250, rates, -1, ComboStyle::DropDown);
    ComboBox3->setDropDownCount(33);
    // No item is selected at first, so the combo box shows a title in its text field instead.
    ComboBox3->setText("Datenrate");
    RadioButtonDR1 = make<RadioButton>(page, "RadioButtonDR1");
    RadioButtonDR2 = make<RadioButton>(page, "RadioButtonDR2");
    RadioButtonDR3 = make<RadioButton>(page, "RadioButtonDR3");
    Edit6 = edit(page, "Edit6", 130, 108, 90, "1411.2");
    Edit7 = edit(page, "Edit7", 130, 136, 90, "");
    Edit8 = edit(page, "Edit8", 130, 164, 90, "60");
    Label29 = label(page, "Label29", 226, 112, "kbps");
    Label30 = label(page, "Label30", 226, 140, "MB");
    Label31 = label(page, "Label31", 226, 168, "min");
    int row = 0;
    for (RadioButton* r : {RadioButtonDR1, RadioButtonDR2, RadioButtonDR3}) r->setBounds(10, 110 + 28 * row++, 116, 17);
    // The start mode calculates the file size, which makes Edit7 the output. It is disabled by
    // hand in the next statement, as the click handler that normally does this has not run.
    RadioButtonDR2->setChecked(true);
    Edit7->setEnabled(false);
    for (Label* l : {Label29, Label30, Label31}) {
        l->setCursor(Cursor::Hand);
        l->setShowHint(true);
    }
    Label32 = label(page, "Label32", 10, 194);

    GroupBox5 = make<GroupBox>(page, "GroupBox5");
    GroupBox5->setBounds(368, 2, 368, 196);
    Label33 = label(GroupBox5, "Label33", 10, 22, "X (H)");
    Edit29 = edit(GroupBox5, "Edit29", 50, 18, 50, "1920");
    Label84 = label(GroupBox5, "Label84", 110, 22, "Y (V)");
    Edit30 = edit(GroupBox5, "Edit30", 150, 18, 50, "1080");
    std::vector<std::string> pictures;
    for (const PicturePreset& p : kPictures) pictures.push_back(p.text);
    ComboBox5 = comboBox(GroupBox5, "ComboBox5", 210, 18, 150, pictures, -1, ComboStyle::DropDown);
    ComboBox5->setDropDownCount(24);
    ComboBox5->setText("Standard");
    Label86 = label(GroupBox5, "Label86", 10, 44);
    Label87 = label(GroupBox5, "Label87", 110, 44);
    Label90 = label(GroupBox5, "Label90", 10, 70, "Farbtiefe");
    Edit31 = edit(GroupBox5, "Edit31", 80, 66, 40, "24");
    Label88 = label(GroupBox5, "Label88", 126, 70);
    Label91 = label(GroupBox5, "Label91", 10, 96, "PAR:");
    Label91->setHint("Pixel-Aspect-Ratio (H/V)");
    Label91->setShowHint(true);
    Edit32 = edit(GroupBox5, "Edit32", 80, 92, 60, "1:1");
    Label139 = label(GroupBox5, "Label139", 146, 96);
    for (Edit* e : {Edit29, Edit30, Edit31, Edit32}) e->setShowHint(true);
    Label85 = resultLabel(GroupBox5, "Label85", 10, 120);
    Label89 = resultLabel(GroupBox5, "Label89", 10, 142);
    Label136 = label(GroupBox5, "Label136", 10, 164);
    Label136->setShowHint(true);

    GroupBox21 = make<GroupBox>(page, "GroupBox21");
    GroupBox21->setBounds(368, 200, 368, 94);
    std::vector<std::string> ranges;
    for (const RandomPreset& p : kRandomPresets) ranges.push_back(p.text);
    ComboBox7 = comboBox(GroupBox21, "ComboBox7", 10, 18, 110, ranges, 0, ComboStyle::DropDown);
    Label120 = label(GroupBox21, "Label120", 128, 22, "min");
    Edit40 = edit(GroupBox21, "Edit40", 156, 18, 110, "1");
    Label130 = label(GroupBox21, "Label130", 272, 22);
    Label121 = label(GroupBox21, "Label121", 128, 48, "max");
    Edit41 = edit(GroupBox21, "Edit41", 156, 44, 110, "49");
    Label131 = label(GroupBox21, "Label131", 272, 48);
    SpeedButtonRandom = make<SpeedButton>(GroupBox21, "SpeedButtonRandom");
    SpeedButtonRandom->setBounds(10, 44, 110, 22);
    SpeedButtonRandom->setGlyph(Glyph::Update);
    SpeedButtonRandom->setShowHint(true);
    Label129 = resultLabel(GroupBox21, "Label129", 10, 72, "");
    Label132 = resultLabel(GroupBox21, "Label132", 156, 72, "");
    for (Label* l : {Label129, Label132}) l->setCursor(Cursor::Hand);
    // Seeding from the clock makes the sequence depend on the time at which the tab is created.
    RandomEngine.seed(std::uint64_t(std::chrono::system_clock::now().time_since_epoch().count()));
}

// Connects the events to the calculations. Several handlers rely on a chain: writing an edit or
// moving a bar from code raises its change event, and that event does the calculating.
void Tunitcalc::connectFileSizeHandlers() {
    for (ScrollBar* b : {ScrollBar1, ScrollBar3, ScrollBar4}) b->OnChange = [this](Control&) { CalcPcmRate(); };
    const std::pair<Label*, ScrollBar*> steppers[] = {{Label25, ScrollBar1}, {Label26, ScrollBar3}, {Label27, ScrollBar4}};
    for (auto [l, bar] : steppers) {
        const auto step = [bar](Control&) {
            // Past the maximum the counter starts again at the minimum: ScrollBar3 with its range
            // 1 to 6 goes from 3 to 4, but from 6 to 1.
            bar->setPosition(bar->position() >= bar->max() ? bar->min() : bar->position() + 1);
        };
        l->OnClick = step;
        // The second of two quick clicks can arrive as a double click. Giving it the same step
        // keeps fast clicking from losing counts.
        l->OnDblClick = step;
    }
    ComboBox4->OnChange = [this](Control&) {
        // Each row holds positions for ScrollBar1, ScrollBar3 and ScrollBar4 in this order, so the
        // values have to stay within the limits those bars were created with.
        static const int presets[][3] = {{2, 3, 3}, {2, 2, 2}, {4, 2, 2}, {2, 4, 3}, {2, 3, 4}, {2, 5, 7}};
        const int i = ComboBox4->itemIndex();
        // An index outside the six rows, such as -1 for no selection, falls back to the first row.
        const int* p = i >= 0 && i < 6 ? presets[i] : presets[0];
        ScrollBar1->setPosition(p[0]);
        ScrollBar3->setPosition(p[1]);
        ScrollBar4->setPosition(p[2]);
    };
    // The result edit of the checked mode does not recompute when it is written.
    Edit6->OnChange = [this](Control&) {
        // CalcFileSize() writes Edit6 when the data rate is the result. Without this test, that
        // write would call CalcFileSize() again from within itself.
        if (!RadioButtonDR1->checked()) CalcFileSize();
    };
    Edit7->OnChange = [this](Control&) {
        if (!RadioButtonDR2->checked()) CalcFileSize();
    };
    Edit8->OnChange = [this](Control&) {
        if (!RadioButtonDR3->checked()) CalcFileSize();
    };
    for (RadioButton* r : {RadioButtonDR1, RadioButtonDR2, RadioButtonDR3})
        r->OnClick = [this](Control&) {
            // The quantity being calculated must not be typed in, so its edit is disabled and the
            // other two are enabled. ComboBox3 goes with Edit6 because it writes into it.
            const bool rate = RadioButtonDR1->checked(), size = RadioButtonDR2->checked(), time = RadioButtonDR3->checked();
            Edit6->setEnabled(!rate);
            ComboBox3->setEnabled(!rate);
            Edit7->setEnabled(!size);
            Edit8->setEnabled(!time);
            CalcFileSize();
        };
    // Steps the unit but leaves the number in Edit6 alone. If the rate is an input, the same
    // number is then read in the new unit. The caption must be set before CalcFileSize(), which
    // reads the unit from it.
    Label29->OnDblClick = [this](Control&) {
        const std::string unit = calc::NextRateUnit(Label29->caption());
        Label29->setCaption(unit);
        Label29->setHint(calc::RateUnitHint(unit, isEnglish()));
        CalcFileSize();
    };
    Label30->OnDblClick = [this](Control&) {
        Label30->setCaption(calc::NextSizeUnit(Label30->caption()));
        CalcFileSize();
    };
    Label31->OnDblClick = [this](Control&) {
        Label31->setCaption(calc::NextTimeUnit(Label31->caption()));
        CalcFileSize();
    };
    ComboBox3->OnChange = [this](Control&) {
        // The listed rates are in kbps, so the unit is reset first. Writing Edit6 below triggers
        // the calculation, which would otherwise read the new number in the old unit.
        Label29->setCaption("kbps");
        Label29->setHint(calc::RateUnitHint("kbps", isEnglish()));
        const int i = ComboBox3->itemIndex();
        // Item 6 writes kRates[5], which is "192". Item 0 and an index of -1 take the LPCM rate
        // that CalcPcmRate() left in PcmRateText.
        Edit6->setText(i >= 1 && i <= 20 ? kRates[i - 1] : PcmRateText);
    };
    for (Edit* e : {Edit29, Edit30, Edit31, Edit32}) e->OnChange = [this](Control&) { CalcPictureSize(); };
    ComboBox5->OnChange = [this](Control&) {
        const int i = ComboBox5->itemIndex();
        // Text that matches no list item has no index, and the inputs then stay as they are.
        if (i < 0 || i >= int(std::size(kPictures))) return;
        // Each of the three writes triggers CalcPictureSize(), so the first two work with a mix of
        // old and new values. The last one sees the complete preset.
        Edit29->setText(kPictures[i].width);
        Edit30->setText(kPictures[i].height);
        Edit32->setText(kPictures[i].par);
    };
    Edit40->OnChange = [this](Control&) {
        // The flag is set before the number is parsed, because std::stoll throws on text without a
        // number. With invalid text RandomMin keeps its previous value, so it may be used only
        // while RandomMinValid is true.
        RandomMinValid = IsIntegerText(Edit40->text());
        if (RandomMinValid) RandomMin = std::stoll(Edit40->text());
        UpdateRandomRange();
    };
    Edit41->OnChange = [this](Control&) {
        RandomMaxValid = IsIntegerText(Edit41->text());
        if (RandomMaxValid) RandomMax = std::stoll(Edit41->text());
        UpdateRandomRange();
    };
    ComboBox7->OnChange = [this](Control&) {
        const int i = ComboBox7->itemIndex();
        const RandomPreset& p = kRandomPresets[i >= 0 && i < 7 ? i : 0];
        // Each write updates the range by itself. If the maximum was 0 and the Lotto preset is
        // chosen, the range is 1 to 0 for a moment and turns valid when 49 is written.
        Edit40->setText(p.min);
        Edit41->setText(p.max);
    };
    SpeedButtonRandom->OnClick = [this](Control&) { DrawRandomNumber(); };
}

std::vector<frame::WindowText> Tunitcalc::fileSizeCaptions() {
    return {
        {TabbedNotebook1->page(7), "Dateigröße", "file size", nullptr, nullptr},
        {RadioButtonDR1, "Datenrate", "data rate", nullptr, nullptr},
        {RadioButtonDR2, "Dateigröße", "file size", nullptr, nullptr},
        {RadioButtonDR3, "Laufzeit", "runtime", nullptr, nullptr},
        {GroupBox5, "Bildauflösung", "picture resolution", nullptr, nullptr},
        {Label90, "Farbtiefe", "color depth", nullptr, nullptr},
        {GroupBox21, "Zufallszahl", "random number", nullptr, nullptr},
        {SpeedButtonRandom, nullptr, nullptr, "berechne eine neue Zufallszahl im definierten Bereich",
         "calculate a new random number in defined range"},
    };
}

// Lists just the picture inputs. The rules for rate, size and running time depend on units and are
// made in CalcFileSize().
std::vector<frame::RangeHint> Tunitcalc::fileSizeRangeHints() {
    using frame::Text;
    return {
        {Edit29, &calc::kPixelsRule, Text{"Bildbreite", "picture width"}},
        {Edit30, &calc::kPixelsRule, Text{"Bildhöhe", "picture height"}},
        {Edit31, &calc::kColourDepthRule,
         Text{"Farbtiefe: üblich 8, 16, 24, 30, 32, 36, 40, 48", "colour depth: usual 8, 16, 24, 30, 32, 36, 40, 48"}},
        {Edit32, &calc::kPixelAspectRule,
         Text{"Pixel-Aspect-Ratio: Breite zu Höhe des Pixels als Dezimalwert oder Verhältnis z.B. 1:1 (=1,0)",
              "Pixel Aspect Ratio: width to height of pixel as value or devider e.g. 1:1 (=1.0)"}},
    };
}

// Translates the three counter positions into captions and the LPCM entry of ComboBox3. Edit6 is
// left untouched, so a new LPCM rate enters the file-size calculation when the user picks item 0.
void Tunitcalc::CalcPcmRate() {
    const bool english = isEnglish();
    const calc::PcmRate p = calc::CalcPcmRate(ScrollBar1->position(), ScrollBar3->position(), ScrollBar4->position(), english);
    Label25->setCaption(p.channels);
    Label26->setCaption(p.width);
    // The rate is optional; without one Label27 keeps its caption.
    if (p.rate) Label27->setCaption(*p.rate);
    Label24->setCaption(p.line1);
    Label28->setCaption(p.line2);
    // The list is copied, its first entry replaced and the whole written back. The other entries
    // must keep their places, since the handler finds the rate by index.
    std::vector<std::string> items = ComboBox3->items();
    items[0] = p.item0;
    ComboBox3->setItems(items);
    PcmRateText = p.rateText;
    ComboBox3->setText(english ? "data rate" : "Datenrate");
}

// Calculates one of rate, size and time from the other two, writes it into its edit and then
// colours the inputs. The checked radio button names the result, with the file size as the
// default.
void Tunitcalc::CalcFileSize() {
    const calc::FileSizeMode mode = RadioButtonDR1->checked()   ? calc::FileSizeMode::DataRate
                                    : RadioButtonDR3->checked() ? calc::FileSizeMode::Runtime
                                                                : calc::FileSizeMode::FileSize;
    const calc::FileSizeResult r = calc::CalcFileSize(mode, Edit6->text(), Label29->caption(), Edit7->text(),
                                                      Label30->caption(), Edit8->text(), Label31->caption());
    Edit* result = mode == calc::FileSizeMode::DataRate ? Edit6 : mode == calc::FileSizeMode::FileSize ? Edit7 : Edit8;
    // This raises the edit's change event, which the handler ignores for the result of the current
    // mode.
    result->setText(r.result);
    // The two given ones red outside their ranges (stated in kbps, kB and s), the result never.
    const bool english = isEnglish();
    // The ranges depend on the units now shown, and the one for the size also on the mode, so the
    // rules are made anew on each run.
    const frame::RangeRule rate = calc::RateRule(Label29->caption());
    const frame::RangeRule size = calc::SizeRule(mode, Label30->caption());
    const frame::RangeRule time = calc::RunTimeRule(Label31->caption());
    // The hints hold addresses of the three local rules, so they are valid only until this method
    // returns.
    const frame::RangeHint hints[] = {{Edit6, &rate, {"Datenrate", "data rate"}},
                                      {Edit7, &size, {"Dateigröße", "file size"}},
                                      {Edit8, &time, {"Laufzeit", "running time"}}};
    frame::applyRangeHints(hints, english);
    const auto colour = [&](Edit* e, bool inRange) {
        e->setColor(e == result || inRange ? colors::Window : colors::Red);
    };
    // Converts a text to the unit in which the range is stated. Text that is not a number gives
    // -1, which is then tested against the range like a value.
    const auto number = [](Edit* e, double factor) {
        return IsNumberText(e->text()) ? ParseNumber(e->text()) * factor : -1;
    };
    colour(Edit6, rate.contains(number(Edit6, rate.unitValue)));
    colour(Edit7, size.contains(number(Edit7, size.unitValue)));
    // Running times have their own parser, which takes the unit along, so no factor is applied
    // here.
    colour(Edit8, time.contains(calc::ParseRunTime(Edit8->text(), Label31->caption()).value_or(-1)));
    // Without a value the label keeps its last text.
    if (r.kibPerSecond) Label32->setCaption(*r.kibPerSecond);
}

// Recalculates from all four picture inputs together. The captions for the single inputs are set
// even when the whole is not valid.
void Tunitcalc::CalcPictureSize() {
    const calc::PictureSize p =
        calc::CalcPictureSize(Edit29->text(), Edit30->text(), Edit31->text(), Edit32->text(), isEnglish());
    // The order must be that in which calc::CalcPictureSize() returns its colours, or the wrong
    // edit is marked.
    const std::array<Edit*, 4> edits = {Edit29, Edit30, Edit31, Edit32};
    for (std::size_t i = 0; i < 4; ++i) edits[i]->setColor(colourOf(p.colours[i]));
    Label85->setCaption(p.aspect);
    Label86->setCaption(p.divX);
    Label87->setCaption(p.divY);
    Label88->setCaption(p.depth);
    Label139->setCaption(p.par);
    if (!p.valid) {
        // No size, no width beside an input that is not a picture.
        Label89->setCaption("?");
        Label136->setCaption("?");
        return;
    }
    Label89->setCaption(p.size);
    Label136->setCaption(p.shown);
    Label136->setHint(p.shownHint);
}

// Shows both limits in hexadecimal, marks faulty edits and enables the button when a number can be
// drawn.
void Tunitcalc::UpdateRandomRange() {
    Label130->setCaption(RandomMinValid ? calc::HexText(RandomMin) : "?");
    Label131->setCaption(RandomMaxValid ? calc::HexText(RandomMax) : "?");
    if (RandomMinValid && RandomMaxValid) {
        // When both texts are integers but in the wrong order, neither alone is at fault, so both
        // turn red. Equal limits count as wrong too: 5 and 5 disable the button.
        const Color c = RandomMin < RandomMax ? colors::Window : colors::Red;
        Edit40->setColor(c);
        Edit41->setColor(c);
        SpeedButtonRandom->setEnabled(RandomMin < RandomMax);
        return;
    }
    // Here at least one text is not an integer. Only that edit turns red, as the order cannot be
    // judged.
    Edit40->setColor(RandomMinValid ? colors::Window : colors::Red);
    Edit41->setColor(RandomMaxValid ? colors::Window : colors::Red);
    SpeedButtonRandom->setEnabled(false);
}

void Tunitcalc::DrawRandomNumber() {
    // Nothing is drawn without two valid limits in ascending order, and the labels keep the last
    // number.
    if (!(RandomMinValid && RandomMaxValid && RandomMin <= RandomMax)) return;
    const std::int64_t v = calc::RandomInRange(RandomMin, RandomMax, RandomEngine);
    Label129->setCaption(std::to_string(v));
    Label132->setCaption(calc::HexText(v));
}

// Brings the hexadecimal labels, colours and button in line with the stored limits when the window
// is activated, without waiting for an edit to change.
void Tunitcalc::FormActivate(Control&) { UpdateRandomRange(); }
