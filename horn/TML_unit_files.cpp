// The transmission-line window's settings section [TML] and its section TML
// of configuration files, with the driver section [TSP] beside it.

#include "core/config_file.h"
#include "core/file_names.h"
#include "core/folders.h"
#include "core/settings.h"
#include "core/shared_records.h"
#include "core/version.h"
#include "frame/window_frame.h"
#include "horn/TML_unit.h"

using namespace platform;

namespace {

const char* const kSection = "TML";   // the same name in the settings and in configuration files

std::string boolText(bool v) { return v ? "1" : "0"; }

}  // namespace

// ---- both sections ------------------------------------------------------------------

void TTML::restoreControls(const IniFile& ini, const std::string& s) {
    // The second argument pair is key and default, so a section lacking these keys still puts
    // every control into a defined state.
    CheckBoxtab->setChecked(ini.readBool(s, "table", true));
    CheckBox1->setChecked(ini.readBool(s, "extended", false));
    CheckBox2->setChecked(ini.readBool(s, "quad", true));
    ListBox1->setItemIndex(frame::readClamped(ini, s, "insulation", 0, 0, 3));
    const int type = ini.readInteger(s, "type", 0);
    RadioButton* const types[] = {RadioButton0, RadioButton1, RadioButton2, RadioButton3};
    // A stored type outside 0 to 3 would index past the array, so it leaves the current radio
    // button selected.
    if (type >= 0 && type <= 3) types[type]->setChecked(true);
    ShowTmlType();
    // The result labels follow the restored choices (the material's index
    // starts no handler); the stored edit texts then replace the computed ones.
    CalcTml();
    // These defaults appear when a key is missing. The texts go in as stored, without a number
    // check here.
    Edit1->setText(ini.readString(s, "volume", "100"));
    Edit2->setText(ini.readString(s, "length_l", "200"));
    Edit3->setText(ini.readString(s, "width", "30"));
    Edit4->setText(ini.readString(s, "height", "40"));
    Edit5->setText(ini.readString(s, "length_l1", "5"));
}

// ---- [TML] --------------------------------------------------------------------------

void TTML::ReadSettingsSection(const IniFile& ini) { restoreControls(ini, kSection); }

// The key names must match those in `restoreControls`, which reads them back. `dimensionset` is
// the exception: it is written but not restored.
void TTML::WriteSettingsSection(IniText& t) {
    t.set(kSection, "volume", Edit1->text());
    t.set(kSection, "length_l", Edit2->text());
    t.set(kSection, "width", Edit3->text());
    t.set(kSection, "height", Edit4->text());
    t.set(kSection, "length_l1", Edit5->text());
    t.set(kSection, "table", boolText(CheckBoxtab->checked()));
    t.set(kSection, "extended", boolText(CheckBox1->checked()));
    t.set(kSection, "quad", boolText(CheckBox2->checked()));
    t.set(kSection, "type", std::to_string(lineType()));
    t.set(kSection, "insulation", std::to_string(ListBox1->itemIndex()));
    t.set(kSection, "dimensionset", std::to_string(dimensionSet()));
}

// ---- save and open -------------------------------------------------------------------

void TTML::SpeedButton4Click(Control&) {
    // `runSave` hands the name to `WriteModuleConfig`, which does the driver question, the writing
    // and the error report itself.
    Frame.runSave([this](const std::string& name) { WriteModuleConfig(name); });
}

void TTML::SpeedButton5Click(Control&) {
    OpenDialog1.title = isEnglish() ? "load configuration" : "Konfiguration laden";
    const FileDialogResult chosen = services().openFileDialog(OpenDialog1);
    // Cancelling leaves the dialog's remembered filter and file name untouched.
    if (!chosen.accepted) return;
    // The choice is stored in `OpenDialog1` before the file is checked, so it is kept even when
    // the file is then refused.
    OpenDialog1.filterIndex = chosen.filterIndex;
    OpenDialog1.fileName = chosen.fileName;
    if (frame::refuseUnreadableFile(chosen.fileName)) return;
    // The path goes along with the parsed file because the driver data is loaded by file name, not
    // through `ini`.
    Frame.readConfig(chosen.fileName, [&](const IniFile& ini) { ReadModuleConfig(ini, chosen.fileName); });
}

// ---- TML --------------------------------------------------------------------------------

void TTML::WriteModuleConfig(const std::string& fileName) {
    const bool english = isEnglish();
    // From here on only the completed name is used, so the folder warning, the driver lookup, the
    // update and the error message all concern the same file.
    const std::string name = EnsureExtension(fileName, "kvlcfg");
    WarnIfProtectedFolder(name);
    // A non-empty label means the file already holds a driver, and only then is the user asked.
    // With no label the driver is written without a question.
    const std::string label = DriverLabelFromConfig(name);
    bool writeDriver = true;
    bool replaced = false;
    if (!label.empty()) {
        writeDriver = Frame.confirm(english ? "replace saved TSPs of " + label + "?"
                                            : "überschreibe vorhandene Lautsprecherdaten (TSP) von " + label + "?");
        // Set only when an existing driver was there and the user agreed. A first write into a
        // file without a driver therefore leaves its "simulation" section alone.
        replaced = writeDriver;
    }
    try {
        // All changes are made to one text inside a single `update`. Refusing to replace the
        // driver skips only the driver data; the line's own settings are still written.
        IniFile(name).update([&](IniText& t) {
            if (writeDriver) SaveDriverToConfig(t, kSection);
            t.set("Info", "version", kConfigVersionText);
            t.set("Info", "language", AppSettings.Language);
            t.set(kSection, "key", "1");
            t.set(kSection, "table", boolText(CheckBoxtab->checked()));
            t.set(kSection, "extended", boolText(CheckBox1->checked()));
            t.set(kSection, "quad", boolText(CheckBox2->checked()));
            t.set(kSection, "insulation", std::to_string(ListBox1->itemIndex()));
            t.set(kSection, "type", std::to_string(lineType()));
            t.set(kSection, "volume", Edit1->text());
            t.set(kSection, "length_l", Edit2->text());
            t.set(kSection, "width", Edit3->text());
            t.set(kSection, "height", Edit4->text());
            t.set(kSection, "length_l1", Edit5->text());
            t.set(kSection, "dimensionset", std::to_string(dimensionSet()));
            // The file's curve belonged to the driver that was just replaced.
            if (replaced) t.eraseSection("simulation");
        });
    } catch (const IniFileError& e) {
        // The failure ends here as a message to the user, so callers get no exception and no
        // result telling them that the save failed.
        frame::reportWriteError(e, name);
    }
}

// The driver comes first and the controls second: `restoreControls` runs `CalcTml`, which should
// see the newly loaded driver. Declining the driver still restores the controls.
void TTML::ReadModuleConfig(const IniFile& ini, const std::string& fileName) {
    const std::string label = DriverLabelFromConfig(fileName);
    if (!label.empty() && Frame.confirm(isEnglish() ? "load and use new TSPs of " + label + "?"
                                                    : "lade und benutze Daten von " + label + "?")) {
        const int code = LoadDriverFromConfig(fileName);
        // A non-zero code is reported but does not stop the reading; caption and controls are
        // updated all the same.
        if (code != 0) {
            const std::string text = "Problem " + fileName + " (code" + std::to_string(code) + ")";
            frame::tell(text, text);
        }
        setCaption(plainCaption());
    }
    // `dimensionset` is not read back: the computed dimension stays as it is.
    restoreControls(ini, kSection);
}
