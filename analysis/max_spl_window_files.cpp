// The [maxSPL] section of configuration files: the inputs of the groups,
// the display and the excursion page. Loading sets each control so that
// its own handler runs, as a user's change would.

#include "analysis/max_spl_window.h"
#include "analysis/section_keys.h"

using namespace platform;

namespace {

// Shared by saving and loading, which must name the same section.
const char* const kSection = "maxSPL";

/// The code of the ticked button of `buttons` (first code `first`), else `none`.
int checkedCode(std::initializer_list<const RadioButton*> buttons, int first, int none) {
    // The code is the first code plus the place in the list, so the order of the buttons is part
    // of the file format. With a first code of 2, the third button gives 4.
    int code = first;
    for (const RadioButton* b : buttons) {
        if (b->checked()) return code;
        ++code;
    }
    return none;
}

}  // namespace

// The title is chosen at each click so that it follows the current language. The callback ignores
// its argument, because SaveMaxSplConfig takes the name from SaveDialog1.
void TDruck::SpeedButton5Click(Control&) {
    SaveDialog1.title = isEnglish() ? "save Korvalde configuration file" : "Korvalde-Datei speichern";
    Frame.runSave([this](const std::string&) { SaveMaxSplConfig(); }, {}, true);
}

// Turns the radio buttons into codes first, then writes all values in one go. Each button list
// must keep the order that LoadMaxSplConfig uses for the same key, or a saved choice would come
// back as another.
void TDruck::SaveMaxSplConfig() {
    // RadioButton1 stands before RadioButton0 here, as in the placement lists of CalcMaxSpl and of
    // loading; sorting them by name would swap codes 1 and 2.
    const int position1 = checkedCode({RadioButton1, RadioButton0, RadioButton2, RadioButton3}, 1, 2);
    const int position2 = checkedCode({RadioButton4, RadioButton5, RadioButton6, RadioButton7}, 1, 2);
    const int position3 = checkedCode({RadioButton8, RadioButton9, RadioButton10, RadioButton11}, 1, 2);
    // The codes of the box types run from 2 to 5, so loading subtracts 2 to find the button.
    const int boxtyp = checkedCode({RadioButton12, RadioButton13, RadioButton14, RadioButton15}, 2, 2);
    // The CCIR-468 graph has no code of its own: it is kept as the bar.
    const int draw = checkedCode({RadioButton_bar, RadioButton_graph, RadioButtondBA, RadioButtonDBB, RadioButtonDBC,
                                  RadioButtondBD, RadioButton_Xmax},
                                 1, 1);
    const int xmaxcalc = checkedCode({RadioPmax, RadioXmax, RadioD, Radiofgu}, 1, 1);
    Frame.writeConfig(SaveDialog1.fileName, [&](IniText& t) {
        auto set = [&](const char* key, const std::string& value) { t.set(kSection, key, value); };
        auto number = [&](const char* key, int value) { t.setInt(kSection, key, value); };
        auto flag = [&](const char* key, bool value) { t.setBool(kSection, key, value); };
        set("SPL1", Edit1->text());
        set("dia", Edit4->text());
        number("Watt1", scroll->position());
        set("Watts1", Edit5->text());
        number("nrLS1", ScrollBar1->position());
        // Stored as the bar's raw position in tenths of a metre: 3.5 m is written as 35.
        number("meter1", ScrollBar2->position());
        number("temp", ScrollBarTemp->position());
        flag("esttemp", CheckBox2->checked());
        number("position1", position1);
        number("boxtyp", boxtyp);
        number("drawinterpol", SBar_draw->position());
        number("draw", draw);
        flag("Xmaxtyp", CheckTyp->checked());
        number("XmaxnrLS", ScrollBarLS->position());
        set("XmaxSPL", EditPmax->text());
        set("Xmaxmm", EditXmax->text());
        set("Xmaxdia", EditDia->text());
        set("Xmaxfgu", Editfgu->text());
        number("Xmaxcalc", xmaxcalc);
        flag("useLS2", CheckBox_2->checked());
        set("SPL2", Edit2->text());
        number("Watt2", ScrollBar3->position());
        number("nrLS2", ScrollBar4->position());
        number("meter2", ScrollBar5->position());
        number("position2", position2);
        flag("useLS3", CheckBox1->checked());
        set("SPL3", Edit3->text());
        number("Watt3", ScrollBar6->position());
        number("nrLS3", ScrollBar7->position());
        number("meter3", ScrollBar8->position());
        number("position3", position3);
    });
}

void TDruck::LoadMaxSplConfig(const IniFile& ini) {
    // A key the file does not hold leaves its control as it is; the user is
    // told which at the end.
    analysis::SectionKeys keys(ini, kSection);
    auto text = [&](const char* key, Edit* e) {
        if (keys.has(key)) e->setText(ini.readString(kSection, key, ""));
    };
    auto integer = [&](const char* key, int fallback) { return ini.readInteger(kSection, key, fallback); };
    // A value outside the limits is ignored, not clamped: a count of 40 with limits 1 to 32 leaves
    // the bar where it was.
    auto inRange = [&](ScrollBar* bar, const char* key, int fallback, int lo, int hi) {
        if (!keys.has(key)) return;
        const int v = integer(key, fallback);
        if (v >= lo && v <= hi) bar->setPosition(v);
    };
    auto place = [&](const char* key, std::initializer_list<RadioButton*> buttons) {
        if (!keys.has(key)) return;
        int code = integer(key, 2);
        // Unlike a bar, a placement with an unknown code does not stay as it is but falls back to
        // code 2. Codes start at 1, the list at 0.
        if (code < 1 || code > 4) code = 2;
        (*(buttons.begin() + (code - 1)))->setChecked(true);
    };
    auto flag = [&](const char* key, CheckBox* box) {
        if (keys.has(key)) box->setChecked(ini.readBool(kSection, key, false));
    };

    text("SPL1", Edit1);
    text("dia", Edit4);
    inRange(scroll, "Watt1", 100, 1, 1000);
    // Watts1 came later: a file without it keeps the power as it is.
    const std::string watts = ini.readString(kSection, "Watts1", "-1");
    // The text "-1" marks a missing key. The value is read without asking keys for it, unlike the
    // other entries.
    if (watts != "-1") Edit5->setText(watts);
    inRange(ScrollBar1, "nrLS1", 2, 1, 32);
    inRange(ScrollBar2, "meter1", 100, 1, 500);
    const bool estimate = keys.has("esttemp") ? ini.readBool(kSection, "esttemp", false) : CheckBox2->checked();
    // With the estimate on, the stored temperature is not loaded, because CalcMaxSpl sets the bar
    // from the power anyway.
    if (!estimate) inRange(ScrollBarTemp, "temp", 20, 20, 400);
    CheckBox2->setChecked(estimate);
    place("position1", {RadioButton1, RadioButton0, RadioButton2, RadioButton3});
    if (keys.has("boxtyp")) {
        int box = integer("boxtyp", 2);
        if (box < 2 || box > 5) box = 2;
        RadioButton* const boxes[4] = {RadioButton12, RadioButton13, RadioButton14, RadioButton15};
        boxes[box - 2]->setChecked(true);
    }
    // Reset on every load, whatever the file holds; DrawSplGraph shows the band curve only at
    // position 0.
    SBar_draw->setPosition(0);
    if (keys.has("draw")) {
        int draw = integer("draw", 1);
        // An unknown code selects the bar, the first entry of the list below.
        if (draw < 1 || draw > 7) draw = 1;
        RadioButton* const modes[7] = {RadioButton_bar, RadioButton_graph, RadioButtondBA, RadioButtonDBB,
                                       RadioButtonDBC, RadioButtondBD, RadioButton_Xmax};
        modes[draw - 1]->setChecked(true);
    }
    flag("Xmaxtyp", CheckTyp);
    inRange(ScrollBarLS, "XmaxnrLS", 1, 1, 8);
    // The computed quantity is chosen before its three inputs are loaded:
    // chosen after them, the quantity computed until then would overwrite
    // one of the loaded inputs on the way.
    RadioButton* const selectors[4] = {RadioPmax, RadioXmax, RadioD, Radiofgu};
    // Starts from the quantity now selected, so a file without the key keeps that choice and the
    // loads below still skip the right edit.
    int calc = 1;
    for (int k = 0; k < 4; ++k)
        if (selectors[k]->checked()) calc = k + 1;
    if (keys.has("Xmaxcalc")) {
        calc = integer("Xmaxcalc", 1);
        if (calc >= 1 && calc <= 4) {
            selectors[calc - 1]->setChecked(true);
        } else {
            // A code outside 1 to 4 unticks all selectors, after which CalcDiaphragmExcursion
            // returns without writing. As calc then matches none of the four tests below, every
            // quantity is loaded from the file.
            for (RadioButton* r : selectors) r->setChecked(false);
            // Nothing is computed: all four quantities are inputs.
            for (Edit* e : {EditPmax, EditXmax, EditDia, Editfgu}) e->setEnabled(true);
            updateTakeOverButtons();
        }
    }
    // The computed quantity is left out, since the solver writes its edit: with calc 3 the
    // diameter is skipped and the other three are loaded.
    if (calc != 1) text("XmaxSPL", EditPmax);
    if (calc != 2) text("Xmaxmm", EditXmax);
    if (calc != 3) text("Xmaxdia", EditDia);
    if (calc != 4) text("Xmaxfgu", Editfgu);
    flag("useLS2", CheckBox_2);
    text("SPL2", Edit2);
    inRange(ScrollBar3, "Watt2", 100, 1, 1000);
    inRange(ScrollBar4, "nrLS2", 2, 1, 32);
    inRange(ScrollBar5, "meter2", 100, 1, 500);
    place("position2", {RadioButton4, RadioButton5, RadioButton6, RadioButton7});
    flag("useLS3", CheckBox1);
    text("SPL3", Edit3);
    inRange(ScrollBar6, "Watt3", 100, 1, 1000);
    inRange(ScrollBar7, "nrLS3", 2, 1, 32);
    inRange(ScrollBar8, "meter3", 100, 1, 500);
    place("position3", {RadioButton8, RadioButton9, RadioButton10, RadioButton11});
    // Has to stay last, after every key has been asked for.
    keys.tellWhenIncomplete();
}
