// The RC filter window's files: the section RCfilter of a configuration
// file (the inputs as typed, read back per type) and the save and load buttons.

#include <algorithm>

#include "core/arithmetic.h"
#include "core/settings.h"
#include "rcfilter/rc_filter_window.h"

using namespace platform;
using namespace rcf;

namespace {

constexpr const char* kSection = "RCfilter";

const char* flag(bool b) { return b ? "1" : "0"; }

// Takes the types as a list, so a caller can name a set that is not a contiguous range, as
// LoadRcConfig does with kinds 3, 5, 6 and 7.
bool oneOf(int type, std::initializer_list<int> types) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

/// The Windows version's files write micro as "u" ("uF", "us"); the window shows "µ".
std::string shownUnit(std::string text) {
    // Only a leading "u" is replaced, so "uF" becomes "µF" and "nF" or "kOhm" pass unchanged. A
    // text that already starts with "µ" is left alone too.
    if (text.starts_with('u')) text.replace(0, 1, "µ");
    return text;
}

/// A unit caption from the file: only one of the label's two captions, else
/// the default, so that a mistyped unit never makes a number mean the other one.
void readUnit(const IniFile& ini, const char* key, Label& label, const char* def, const char* other) {
    // A missing key yields `def`, which then passes the comparison below. For C2u with "nF" and
    // "µF", a stored "uF" is first turned into "µF" and accepted, while "pF" matches neither
    // caption and falls back to "nF".
    const std::string text = shownUnit(ini.readString(kSection, key, def));
    label.setCaption(text == def || text == other ? text : def);
}

}  // namespace

// The inverse of shownUnit: "µs" is written as "us", other captions unchanged. The length comes
// from the string itself because "µ" takes two bytes in UTF-8; replacing a single byte would leave
// half a character in the file. The simulation text uses the same spelling for its component
// units.
std::string rcFileUnit(std::string caption) {
    if (caption.starts_with("µ")) caption.replace(0, std::string("µ").size(), "u");
    return caption;
}

void TRCForm::SaveRcConfig(IniText& t) {
    // Both numbers count from 1 in button order and stay 0 when no button of the group is checked.
    // LoadRcConfig clamps such a 0 to 1.
    int type = 0, kind = 0;
    const auto types = typeButtons();
    for (int i = 0; i < 10; ++i)
        if (types[std::size_t(i)]->checked()) type = i + 1;
    const auto kinds = kindButtons();
    for (int k = 0; k < 7; ++k)
        if (kinds[std::size_t(k)]->checked()) kind = k + 1;
    // The keys are the file format shared with LoadRcConfig, so a renamed key must change in both
    // places. Not everything written here is read back: RCcalcvar, ShowFilterexport and the tau
    // and fc values are saved, but loading takes only the resistors, the capacitors and the units.
    const std::pair<const char*, std::string> keys[] = {
        {"RCtyp", std::to_string(type)},
        {"RCcalcvar", std::to_string(ScrollBar1->position())},
        {"Filtersteps", flag(CheckBox2->checked())},
        {"ShowFilterexport", flag(CheckBox3->checked())},
        {"ShowRIAAsim", flag(CheckBoxRIAA->checked())},
        {"C0sel", flag(CheckBoxC0->checked())},
        {"calcsrcR", EditC0->text()},
        {"C0u", rcFileUnit(LabelC0u->caption())},
        {"URMSsel", flag(CheckBoxURMS->checked())},
        {"Uinp", Edit1->text()},
        {"Uinu", rcFileUnit(LabelUinu->caption())},
        {"Uinmrms", Edit2->text()},
        {"Uinrmsu", rcFileUnit(LabelUinRMSu->caption())},
        {"R1val", EditR1->text()},
        {"R1u", rcFileUnit(LabelR1u->caption())},
        {"R2val", EditR2->text()},
        {"R2u", rcFileUnit(LabelR2u->caption())},
        {"C2val", EditC2->text()},
        {"C2u", rcFileUnit(LabelC2u->caption())},
        {"C1val", EditC1->text()},
        {"C1u", rcFileUnit(LabelC1u->caption())},
        {"tau1val", EditTau1->text()},
        {"tau1u", rcFileUnit(LabelTau1u->caption())},
        {"tau2val", EditTau2->text()},
        {"tau2u", rcFileUnit(LabelTau2u->caption())},
        {"FC1val", EditFC1->text()},
        {"FC1u", rcFileUnit(LabelFC1u->caption())},
        {"FC2val", EditFC2->text()},
        {"FC2u", rcFileUnit(LabelFC2u->caption())},
        {"tau3val", EditTau3->text()},
        {"R3val", EditR3->text()},
        {"R3u", rcFileUnit(LabelR3u->caption())},
        {"SimPhase", flag(CheckBox1->checked())},
        {"Simvar", std::to_string(kind)},
        {"SimFreq", EditSimuFreq->text()},
        {"SimFrequ", rcFileUnit(Label2->caption())},
        {"RCsimtime", std::to_string(ScrollBar2->position())},
    };
    for (const auto& [key, value] : keys) t.set(kSection, key, value);
}

void TRCForm::LoadRcConfig(const IniFile& ini) {
    // Stays false while the fields are filled one after the other and is set again just before the
    // single recalculation at the end. A return added in between would leave it false.
    State.EditsLive = false;
    // The type, set up as a click on its button does; the values are given in variant 2.
    const int type = std::clamp(ini.readInteger(kSection, "RCtyp", 1), 1, 10);
    RadioButton* typeButton = typeButtons()[std::size_t(type - 1)];
    // Checking a button that is already checked would be no change, so in that case the setup is
    // called directly. Either way it has to come first, because the values below are filled into
    // the fields of this type.
    if (typeButton->checked())
        SetupRcFilterType();
    else
        typeButton->setChecked(true);
    if (type == RiaaStandard || type == RiaaReal) CheckBoxRIAA->setChecked(ini.readBool(kSection, "ShowRIAAsim", false));
    // Variant 2 whatever RCcalcvar says, since the file's R and C values are what gets loaded. The
    // chain boxes are cleared because the saved steps cannot come back; tellOfChainSteps reports
    // that further down.
    ScrollBar1->setPosition(2);
    CheckBox2->setChecked(false);
    CheckBox3->setChecked(false);

    CheckBox1->setChecked(ini.readBool(kSection, "SimPhase", false));
    CheckBoxURMS->setChecked(ini.readBool(kSection, "URMSsel", false));
    // Only the input voltage selected by the box is read, the peak value or the RMS value; the
    // other one is not taken from the file. The two defaults agree for a sine: 1000 mV peak is 707
    // mV RMS.
    if (CheckBoxURMS->checked())
        Edit2->setText(ini.readString(kSection, "Uinmrms", "707"));
    else
        Edit1->setText(ini.readString(kSection, "Uinp", "1000"));
    readUnit(ini, "Uinu", *LabelUinu, "mV", "V");
    readUnit(ini, "Uinrmsu", *LabelUinRMSu, "mV", "V");

    // A key that is missing from the file empties the field instead of keeping the value of the
    // previous filter.
    const auto value = [&](const char* key, Edit& edit) { edit.setText(ini.readString(kSection, key, "")); };
    if (type != RcHighPass) {
        value("R1val", *EditR1);
        readUnit(ini, "R1u", *LabelR1u, "kOhm", "Ohm");
    }
    // The comparisons rely on the numeric order of the types: R2 is absent only from type 1, and
    // C1 is absent from types 1 and 2. Renumbering the types would silently load the wrong fields.
    if (type >= RcrLowPass) {
        value("R2val", *EditR2);
        readUnit(ini, "R2u", *LabelR2u, "kOhm", "Ohm");
    }
    const bool firstStage = type != RcHighPass && type != RcrHighPass;   // C2, tau1 and fc1
    if (firstStage) {
        value("C2val", *EditC2);
        readUnit(ini, "C2u", *LabelC2u, "nF", "µF");
    }
    if (type >= RiaaStandard) {
        value("C1val", *EditC1);
        readUnit(ini, "C1u", *LabelC1u, "nF", "µF");
    }
    // For tau and fc only the unit is restored. It decides how the value is displayed, not which
    // filter was saved.
    if (firstStage) {
        readUnit(ini, "tau1u", *LabelTau1u, "µs", "ms");
        readUnit(ini, "FC1u", *LabelFC1u, "kHz", "Hz");
    }
    if (type >= RiaaStandard) {
        readUnit(ini, "tau2u", *LabelTau2u, "µs", "ms");
        readUnit(ini, "FC2u", *LabelFC2u, "kHz", "Hz");
    }
    if (type == RiaaReal) {
        value("R3val", *EditR3);
        readUnit(ini, "R3u", *LabelR3u, "kOhm", "Ohm");
        CheckBoxC0->setChecked(ini.readBool(kSection, "C0sel", false));
        if (CheckBoxC0->checked()) {
            value("calcsrcR", *EditC0);
            readUnit(ini, "C0u", *LabelC0u, "nF", "µF");
        }
    }

    // The simulation kind; the types without step responses take the frequency response.
    int kind = std::clamp(ini.readInteger(kSection, "Simvar", 1), 1, 7);
    // Kinds 2 to 5 are the step responses. For a type without them a stored 4 becomes 1, while the
    // sine kinds 6 and 7 stay as they are.
    if (!hasEdges(type) && kind >= RisingOverTau && kind <= FallingOverTime) kind = FrequencyResponse;
    kindButtons()[std::size_t(kind - 1)]->setChecked(true);
    if (oneOf(kind, {RisingOverTime, FallingOverTime, SineOverPeriod, SineOverTime})) {
        EditSimuFreq->setText(ini.readString(kSection, "SimFreq", "1000"));
        readUnit(ini, "SimFrequ", *Label2, "Hz", "kHz");
    }
    // The time decade is limited to -6 to 0, so a stored 3 is taken as 0. The frequency response
    // has no time axis and leaves the scroll bar as it was.
    if (kind > FrequencyResponse)
        ScrollBar2->setPosition(ClampInt(ini.readInteger(kSection, "RCsimtime", -4), -6, 0));
    tellOfChainSteps(ini);
    State.EditsLive = true;
    RecalcRcFilter();
}

void TRCForm::tellOfChainSteps(const IniFile& ini) {
    // The chain lives in memory only.
    if (ini.readBool(kSection, "Filtersteps", false))
        frame::tell("The additional filter-steps which are simulated cannot be restored",
                    "Die beim Speichern vorhandenen zusätzlichen Filterschritte können nicht wiederhergestellt werden");
}

void TRCForm::SpeedButton5Click(Control&) {
    const bool english = isEnglish();
    Frame.saveDialog.title = english ? "save or export to file" : "Datei speichern oder exportieren";
    Frame.runSave([this](const std::string& name) { Frame.writeConfig(name, [this](IniText& t) { SaveRcConfig(t); }); },
                  [this](const std::string& name, bool exportVariant) { WriteRcSimulationFile(name, exportVariant); },
                  true);
}

void TRCForm::SpeedButton6Click(Control&) {
    const bool english = isEnglish();
    Frame.openDialog.title = english ? "open Korvalde configuration file" : "Korvalde-Konfigurationsdatei öffnen";
    Frame.openDialog.filter = "config (*.kvlcfg)|*.kvlcfg";
    // The file name is read when the callback runs, so it is the one chosen in the dialog and not
    // the one from before it was opened.
    const auto load = [this] {
        const std::string name = Frame.openDialog.fileName;
        if (Frame.readConfig(name, [this](const IniFile& ini) { LoadRcConfig(ini); })) return;
        // Without the section the window still says that chain steps were saved, and recomputes.
        tellOfChainSteps(IniFile(name));
        RecalcRcFilter();
    };
    Frame.runOpenDialog(load, load, true);
}
