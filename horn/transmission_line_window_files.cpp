// The transmission-line window's settings section [TML] and its section TML
// of configuration files, with the driver section [TSP] beside it.

#include "core/settings.h"
#include "core/shared_records.h"
#include "frame/config_keys.h"
#include "frame/window_frame.h"
#include "horn/transmission_line_window.h"

using namespace platform;

namespace {

const char* const kSection = "TML";   // the same name in the settings and in configuration files

/// Its configuration keeps the driver beside it, asked about in its own words.
const frame::DriverBeside kDriverBeside{.replaceGerman = "überschreibe vorhandene Lautsprecherdaten (TSP) von ",
                                        .replaceEnglish = "replace saved TSPs of ",
                                        .curveGoesWithOldDriver = true};

}  // namespace

// ---- both sections ------------------------------------------------------------------

std::vector<frame::KeyRow> TTML::choiceKeys() {
    return {{CheckBoxtab, "table", "1"}, {CheckBox1, "extended", "0"}, {CheckBox2, "quad", "1"}};
}

std::vector<frame::KeyRow> TTML::dimensionKeys() {
    return {{Edit3, "width", "30"}, {Edit4, "height", "40"}, {Edit5, "length_l1", "5"}};
}

void TTML::restoreControls(const IniFile& ini, const std::string& s) {
    frame::readKeys(choiceKeys(), ini, s);
    ListBox1->setItemIndex(frame::readClamped(ini, s, "insulation", 0, 0, 3));
    const int type = ini.readInteger(s, "type", 0);
    RadioButton* const types[] = {RadioButton0, RadioButton1, RadioButton2, RadioButton3};
    if (type >= 0 && type <= 3) types[type]->setChecked(true);
    ShowTmlType();
    // The result labels follow the restored choices (the material's index
    // starts no handler); the stored edit texts then replace the computed ones.
    CalcTml();
    Inputs.read(ini, s);
    frame::readKeys(dimensionKeys(), ini, s);
}

// ---- [TML] --------------------------------------------------------------------------

void TTML::ReadSettingsSection(const IniFile& ini) { restoreControls(ini, kSection); }

void TTML::WriteSettingsSection(IniText& t) {
    Inputs.write(t, kSection);
    frame::writeKeys(dimensionKeys(), t, kSection);
    frame::writeKeys(choiceKeys(), t, kSection);
    t.setInt(kSection, "type", lineType());
    t.setInt(kSection, "insulation", ListBox1->itemIndex());
    t.setInt(kSection, "dimensionset", dimensionSet());
}

// ---- save and open -------------------------------------------------------------------

void TTML::SpeedButton4Click(Control&) {
    Frame.runSave([this](const std::string& name) { WriteModuleConfig(name); });
}

void TTML::SpeedButton5Click(Control&) {
    OpenDialog1.title = isEnglish() ? "load configuration" : "Konfiguration laden";
    Frame.runOpenDialog(
        [this] { Frame.readConfig(OpenDialog1.fileName, [this](const IniFile& ini) { ReadModuleConfig(ini); }, &kDriverBeside); },
        {}, true);
}

// ---- TML --------------------------------------------------------------------------------

void TTML::WriteModuleConfig(const std::string& fileName) {
    Frame.writeConfig(
        fileName,
        [this](IniText& t) {
            frame::writeKeys(choiceKeys(), t, kSection);
            t.setInt(kSection, "insulation", ListBox1->itemIndex());
            t.setInt(kSection, "type", lineType());
            Inputs.write(t, kSection);
            frame::writeKeys(dimensionKeys(), t, kSection);
            t.setInt(kSection, "dimensionset", dimensionSet());
        },
        {}, &kDriverBeside);
}

void TTML::ReadModuleConfig(const IniFile& ini) {
    // The driver may have been taken from the file.
    setCaption(plainCaption());
    // `dimensionset` is not read back: the computed dimension stays as it is.
    frame::tellIncompleteConfig(ini.fileName(), frame::missingConfigKeys(ini, kSection,
                                                                         {"table", "extended", "quad", "insulation",
                                                                          "type", "volume", "length_l", "width",
                                                                          "height", "length_l1"}));
    restoreControls(ini, kSection);
}
