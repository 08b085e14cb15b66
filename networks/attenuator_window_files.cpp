// The attenuator's files and exports: the four user spectra of the settings
// file, the section `padcalc` of a configuration file, the spectrum file
// (*.spe), the pad into a crossover section or the equalizer, and the
// attenuation as a step of the filter chain.

#include <algorithm>
#include <filesystem>
#include <memory>

#include "core/file_names.h"
#include "core/folders.h"
#include "core/main_panel.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/shared_records.h"
#include "core/version.h"
#include "frame/config_keys.h"
#include "frame/filter_chain_steps.h"
#include "frame/hand_overs.h"
#include "frame/start_texts.h"
#include "networks/attenuator_window.h"

using namespace platform;

namespace {

/// [spectrum], [spectrum2] .. [spectrum4] of the settings file.
std::string userSpectrumSection(int n) { return n == 1 ? "spectrum" : "spectrum" + std::to_string(n); }

/// An integer key; a value outside lo..hi (or no integer) gives the default.
int readInRange(const IniFile& ini, const std::string& section, const char* key, int def, int lo, int hi) {
    const int v = ini.readInteger(section, key, def);
    // The value is not clamped to the nearer bound: a stored dB of 450 with the range 1..300 and
    // the default 10 comes back as 10, not 300.
    return v < lo || v > hi ? def : v;
}

}  // namespace

// Each field points at the window's edit member, so the lookup follows that pointer and compares
// edit addresses. An edit without a declared field gets an empty key.
const char* TDampfform::configKey(const Edit& edit) const {
    for (const frame::Field* f : Inputs.fields())
        if (*f->edit == &edit) return f->configKey;
    return "";
}

// ---- user spectra ------------------------------------------------------------------------------

void TDampfform::ReadUserSpectra() {
    // Every name and level has its own fallback, so a settings file with only some of the keys
    // still fills all four slots completely.
    const IniFile ini = SettingsStore();
    for (int n = 1; n <= 4; ++n) {
        const pad::UserSpectrumText defaults = pad::defaultUserSpectrum(n);
        pad::UserSpectrumText& s = UserSpectrumTexts[std::size_t(n - 1)];
        const std::string section = userSpectrumSection(n);
        s.name = ini.readString(section, "Name", defaults.name);
        for (std::size_t b = 0; b < s.bands.size(); ++b)
            s.bands[b] = ini.readString(section, pad::kBandTexts[b].key, defaults.bands[b]);
        // A damaged level is mended, so that it is never written back as it stands.
        pad::mendUserSpectrum(s.bands, defaults.bands);
        // The numeric levels are derived from the mended texts, so this has to follow the mending;
        // otherwise text and level of a band could disagree.
        UserSpectrumLevels[std::size_t(n - 1)] = pad::userSpectrumLevels(s.bands);
    }
    setComboTexts(isEnglish());
}

// Stores the texts, not the numeric levels derived from them. All four spectra go into a single
// update of the settings file, even when only one of them has changed.
void TDampfform::WriteUserSpectra() {
    IniFile(AppSettings.SettingsFile).update([this](IniText& t) {
        for (int n = 1; n <= 4; ++n) {
            const pad::UserSpectrumText& s = UserSpectrumTexts[std::size_t(n - 1)];
            const std::string section = userSpectrumSection(n);
            t.set(section, "Name", s.name);
            for (std::size_t b = 0; b < s.bands.size(); ++b) t.set(section, pad::kBandTexts[b].key, s.bands[b]);
        }
    });
}

// ---- the configuration section ----------------------------------------------------------------------

void TDampfform::WritePadConfig(IniText& t) {
    // ReadPadConfig takes the section name from the same frame row, so both directions stay on one
    // section. A key changed here has to change there too.
    const std::string s = Frame.row().configSection;
    // The edits under their declared keys, the other controls beside them in the section's order.
    const auto text = [&](Edit* e) { t.set(s, configKey(*e), e->text()); };
    text(Edit1);
    text(Edit2);
    t.setInt(s, "dB", ScrollBar1->position());
    text(Edit4);
    text(Edit5);
    t.setBool(s, "woRes2", CheckBox2->checked());
    t.setBool(s, "xover", CheckBox1->checked());
    text(Edit3);
    t.setInt(s, "fTP", ScrollBar2->position());
    t.setInt(s, "fHP", ScrollBar3->position());
    // The order 0..4 is stored as 1..5, which is also the number of the radio button: a
    // second-order low-pass is written as 3.
    t.setInt(s, "tptyp", lowPassOrder() + 1);
    t.setInt(s, "hptyp", highPassOrder() + 1);
    t.setInt(s, "color", ComboBox2->itemIndex());
    const int index = ComboBox1->itemIndex();
    t.setInt(s, "spectrum", index);
    const auto& items = ComboBox1->items();
    const std::size_t item = std::size_t(std::max(index, 0));
    t.set(s, "comboboxname", item < items.size() ? items[item] : "");
    // Items 0..5 are the built-in spectra and need no more than their index. Items 6..9 are the
    // user spectra, whose data goes into the file as well: index 7 takes UserSpectrumTexts[1] and
    // writes userspec 2.
    if (index <= 5) return;
    const pad::UserSpectrumText& user = UserSpectrumTexts[std::size_t(index - 6)];
    t.set(s, "spectrumname", user.name);
    t.setInt(s, "userspec", index - 5);
    // The levels go under f1, f2 and so on, the keys readSpectrumChoice reads back. The fr keys
    // beside them carry the band labels, which it does not read.
    for (std::size_t b = 0; b < user.bands.size(); ++b) t.set(s, "f" + std::to_string(b + 1), user.bands[b]);
    for (std::size_t b = 0; b < user.bands.size(); ++b)
        t.set(s, "fr" + std::to_string(b + 1), pad::kBandTexts[b].label);
}

// Restores the controls from the keys of WritePadConfig, with a default for each missing or
// out-of-range setting. The spectrum choice comes after the filter settings, and the closing calls
// bring colours, estimate and bars into line with the final state of all controls.
void TDampfform::ReadPadConfig(const IniFile& ini) {
    const std::string s = Frame.row().configSection;
    // Each control set fires its own event, which recomputes the window.
    const auto text = [&](Edit* e) { e->setText(frame::shownFileNumber(ini.readString(s, configKey(*e), ""))); };
    text(Edit1);
    text(Edit2);
    // The position counts tenths of a dB, so the default 10 means 1.0 dB.
    ScrollBar1->setPosition(readInRange(ini, s, "dB", 10, 1, 300));
    text(Edit4);
    text(Edit5);
    CheckBox2->setChecked(ini.readBool(s, "woRes2", false));
    CheckBox1->setChecked(ini.readBool(s, "xover", true));
    text(Edit3);
    // The cut band is 24 minus the position: the default 20 puts the low-pass at band 4, and the
    // default 11 below puts the high-pass at band 13.
    ScrollBar2->setPosition(readInRange(ini, s, "fTP", 20, 0, 23));
    ScrollBar3->setPosition(readInRange(ini, s, "fHP", 11, 0, 23));
    RadioButton* const tp[5] = {RadioTP1, RadioTP2, RadioTP3, RadioTP4, RadioTP5};
    const int tptyp = ini.readInteger(s, "tptyp", 1);
    // A stored 2..5 picks the first to fourth order; 1 and everything outside that range end at
    // button 0, no low-pass.
    tp[tptyp >= 2 && tptyp <= 5 ? tptyp - 1 : 0]->setChecked(true);
    RadioButton* const hp[5] = {RadioHP1, RadioHP2, RadioHP3, RadioHP4, RadioHP5};
    const int hptyp = ini.readInteger(s, "hptyp", 3);
    // Here the fallback is index 2, the second-order high-pass, so a damaged value does not switch
    // the high-pass off as it does the low-pass.
    hp[hptyp >= 1 && hptyp <= 5 ? hptyp - 1 : 2]->setChecked(true);
    ComboBox2->setItemIndex(readInRange(ini, s, "color", 0, 0, 9));
    // The handler is called directly, so the colour scheme is applied whether or not setting the
    // index triggers it.
    ComboBox2Change(*ComboBox2);
    readSpectrumChoice(ini, s);
    ColorSpectrumGauges();
    // The estimate comes before the bars, because these can show the filtered levels it leaves in
    // PadSpectra.
    EstimatePadPower();
    ShowSpectrumBands();
}

// Selects the stored spectrum. For a user spectrum the file may bring its own name and levels,
// which replace the slot in memory only after the user agrees.
void TDampfform::readSpectrumChoice(const IniFile& ini, const std::string& s) {
    const int index = readInRange(ini, s, "spectrum", 3, 0, 9);
    if (index <= 5) {
        ComboBox1->setItemIndex(index);
        return;
    }
    const std::string comboName = ini.readString(s, "comboboxname", "");
    const std::string spectrumName = ini.readString(s, "spectrumname", "");
    const bool english = isEnglish();
    // An equal name skips the question, and the levels in the file are not read. In that case, as
    // after a refusal, the slot is selected with the levels the program already holds.
    if (comboName == ComboBox1->items()[std::size_t(index)] ||
        !Frame.confirm((english ? "load user spectrum " : "lade Benutzerspektrum ") + comboName + "?")) {
        ComboBox1->setItemIndex(index);
        return;
    }
    pad::UserSpectrumText& user = UserSpectrumTexts[std::size_t(index - 6)];
    for (std::size_t b = 0; b < user.bands.size(); ++b) user.bands[b] = ini.readString(s, "f" + std::to_string(b + 1), "");
    // A level missing, no number or beyond -100..0 dB takes the default's level or the bound,
    // and the window says which.
    std::vector<std::string> replaced;
    // The returned band numbers are put straight behind the "f", so they name the keys as they
    // stand in the file.
    for (const int band : pad::mendUserSpectrum(user.bands, pad::defaultUserSpectrum(index - 5).bands))
        replaced.push_back("f" + std::to_string(band));
    frame::tellReplacedConfigValues(ini.fileName(), replaced);
    UserSpectrumLevels[std::size_t(index - 6)] = pad::userSpectrumLevels(user.bands);
    user.name = spectrumName;
    // The list is copied, changed in one entry and set as a whole; the index is set afterwards, so
    // that the selection refers to the new list.
    std::vector<std::string> items = ComboBox1->items();
    items[std::size_t(index)] = comboName;
    ComboBox1->setItems(items);
    ComboBox1->setItemIndex(index);
    // After a refusal the loaded spectrum still stays in its slot in memory; only the settings
    // file remains unchanged.
    if (Frame.confirm(english ? "save user spectrum permanently?" : "Benutzerspektrum permanent speichern?"))
        WriteUserSpectra();
}

// ---- the spectrum file -------------------------------------------------------------------------------

void TDampfform::BitBtn3Click(Control&) {
    const bool english = isEnglish();
    SaveDialog2.title = english ? "save Korvalde spectrum file" : "Korvalde-Spektrum-Datei speichern";
    const FileDialogResult chosen = services().saveFileDialog(SaveDialog2);
    if (!chosen.accepted) return;
    // The extension is completed before the name is checked and looked up, so both tests and the
    // overwrite question concern the file that is really written.
    const std::string name = EnsureExtension(chosen.fileName, "spe");
    SaveDialog2.fileName = name;
    if (!IsValidFileName(name)) {
        frame::tell("file name not correct, file not saved", "Kein korrekter Dateiname, Datei nicht gespeichert");
        return;
    }
    if (std::filesystem::exists(name) &&
        !Frame.confirm(english ? "replace data in existing file " + name + " ?"
                               : "Daten in vorhandener Datei " + name + " überschreiben?"))
        return;
    WritePadSpectrumFile(name);
}

void TDampfform::WritePadSpectrumFile(const std::string& fileName) {
    // The file is opened, not cleared: its other keys stay.
    IniFile file(fileName);
    // A failure while updating the file is reported with its name here and does not leave the
    // button's handler as an exception.
    try {
        file.update([this](IniText& t) {
            t.set("program", "Name", "Korvalde");
            t.set("program", "Version", kVersionText);
            t.set("program", "language", AppSettings.Language);
            t.set("program", "savedate", saveDateText());
            t.set("spectrum", "Name", isEnglish() ? "pad result spectrum" : "Pegel-Spektrum");
            for (std::size_t b = 0; b < PadSpectra.filtered.size(); ++b)
                t.set("spectrum", pad::kBandTexts[b].key, pad::spectrumFileLevel(PadSpectra.filtered[b]));
            t.set("spectrum", "fromnr", "100");
        });
    } catch (const std::exception& e) {
        frame::reportWriteError(e, fileName);
    }
}

// ---- exports -------------------------------------------------------------------------------------------

void TDampfform::ComboBox3Change(Control&) {
    const int index = ComboBox3->itemIndex();
    // Targets count from 1: the first item, or no selection, gives target 1, and index 2 gives
    // target 3, stored in PadExport[2].
    ExportPadToFilter(index > 0 ? index + 1 : 1);
    // The filter panel shows the pads; the total crossover would hide them.
    if (announceMainPanel(MainPanel::Filters)) frame::overallFilterOff();
}

// Hands over the practical resistors of Edit4 and Edit5, not the computed ones in PadState. The
// target must be at least 1, as it is turned into an array index without a check.
void TDampfform::ExportPadToFilter(int target) {
    TPadExport& entry = CrossoverExchange.PadExport[std::size_t(target - 1)];
    // Text that is no number becomes -1, which fails the test against kZero below just as a zero
    // or negative resistor does.
    const double r1 = IsNumberText(Edit4->text()) ? ParseNumber(Edit4->text()) : -1;
    const double r2 = IsNumberText(Edit5->text()) ? ParseNumber(Edit5->text()) : -1;
    const bool one = CheckBox2->checked();
    // R1 must always be valid; R2 counts only while "ohne R2" is unticked, so its edit may then
    // hold anything.
    if (!(r1 > pad::kZero && (r2 > pad::kZero || one))) {
        // An earlier pad of this target is withdrawn.
        entry.PadExported = False32;
        entry.PadHasShunt = False32;
        // The equalizer is told after the flags are cleared, so that it finds the pad already
        // withdrawn.
        frame::networksExportedToEqualizer();
        frame::tellNoValidExport();
        return;
    }
    // The question comes only if the setting asks for it and this target already holds a pad. A
    // refusal leaves the earlier pad untouched.
    if (AppSettings.AskBeforeOWfsim != False32 && entry.PadExported != False32 &&
        !Frame.confirm(isEnglish() ? "Overwrite existing values?" : "Vorhandene Werte überschreiben?"))
        return;
    entry.R1 = r1;
    entry.PadExported = True32;
    entry.PadHasShunt = toBool32(!one);
    // Without R2, 100 megohms stand for the open shunt: parallel to 8 ohms they change the
    // impedance by less than a millionth of an ohm.
    entry.R2 = one ? 1e8 : r2;
    frame::networksExportedToEqualizer();
}

// PadState holds the attenuation as a positive number; the text shows it as a gain, so 3 dB
// becomes -3.0.
std::string TDampfform::attenuationText() const { return formatFixed(-PadState.Attenuation, 1); }

void TDampfform::SpeedButton6MouseMove(Control&, ShiftState, int, int) {
    // The hint is rebuilt on each mouse move, so it shows the current attenuation and language.
    const std::string a = LocalizeDecimalMark(attenuationText(), 0);
    SpeedButton6->setHint(isEnglish() ? "add " + a + " dB to RC filter export" : a + " dB bei RC-Filterexport hinzufügen");
}

void TDampfform::SpeedButton4Click(Control&) {
    SaveDialog1.title = isEnglish() ? "save Korvalde configuration file" : "Korvalde-Datei speichern";
    Frame.runSave([this](const std::string& name) { Frame.writeConfig(name, Frame.buttonActions().writeConfig); }, {},
                  true);
}

void TDampfform::SpeedButton6Click(Control&) { AddPadStep(); }

// Adds the attenuation from PadState, not that of the practical resistors. A resistive pad acts
// alike at all frequencies, so 3 dB fills the level grid with -3 and the phase grid with 0.
void TDampfform::AddPadStep() {
    const double a = -PadState.Attenuation;
    const std::string name = isEnglish() ? "attenuator" : "Dämpfungsglied";
    const std::string level = SignedNumberText(LocalizeDecimalMark(attenuationText(), 0));
    auto flat = std::make_unique<GridArray>();
    auto phase = std::make_unique<GridArray>();
    flat->fill(a);
    phase->fill(0.0);
    // An empty chain has nothing to append to, so the pad then starts it, whatever the check box
    // says.
    if (FilterChain.StepCount == 0 || !CheckBoxRCExportappend->checked()) {
        startFilterChain(*flat, *phase);
        frame::listFilterChainStep(name, level + " dB", true);
        return;
    }
    // A 13th step is refused with the core's message; nothing else changes.
    if (!appendFilterChainStep(*flat, *phase)) return;
    // The step is listed only once the chain has accepted it, which keeps the displayed list and
    // the chain in step.
    frame::listFilterChainStep(name, level + "dB", false);
}
