// The car-audio window's own files: one amplifier (*.amp) and the whole
// wiring (*.ampcfg), both INI text, and the ten buttons that save and load them.

#include <algorithm>
#include <filesystem>

#include "circuits/car_audio_window.h"
#include "core/arithmetic.h"
#include "core/file_names.h"
#include "core/folders.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/shared_records.h"
#include "frame/config_keys.h"
#include "frame/file_choice.h"
#include "frame/start_texts.h"

using namespace platform;
using circuits::kAmplifiers;
using circuits::kPositions;

namespace {

const char* const kVersion = "Korvalde version 3.5.3.0";
// Titles index this with amp - 1, so the 1-based amplifier number has to be 1..4.
const char* const kOrdinals[] = {"1st", "2nd", "3rd", "4th"};

// cfgtype tells the two kinds of file apart: WriteAmpFile passes 0, WriteWiringConfig passes 1,
// and ReadWiringConfig turns away a file whose value is not 1.
void writeInfo(IniText& t, int cfgtype) {
    t.set("Info", "version", kVersion);
    t.set("Info", "language", AppSettings.Language);
    t.setInt("Info", "cfgtype", cfgtype);
}

/// The ticked mode of a panel, 1..3.
int checkedSetup(const Tcar::AmpControls& a) {
    // The array index plus one is the stored value: the third button (index 2, current) gives 3,
    // and applyAmplifier subtracts the one again.
    for (int m = 0; m < 3; ++m)
        if (a.mode[std::size_t(m)]->checked()) return m + 1;
    // With no button ticked the first mode is reported, so the "setup" key gets a value the
    // readers accept.
    return 1;
}

/// The ten keys of one amplifier, in their order.
void writeAmplifierKeys(IniText& t, const std::string& section, const Tcar::AmpControls& a, const std::string& name) {
    // The section name is the caller's: "amp" in a single amplifier file, "amp1" to "amp4" in a
    // wiring file. The keys are the same in both, which lets ChooseAmplifier take one amplifier
    // out of a wiring file.
    t.set(section, "name", name);
    t.set(section, "information", "");
    t.setInt(section, "channels", a.channels->position());
    t.setInt(section, "efficiency", a.efficiency->position());
    t.set(section, "chRMSpower", a.power->text());
    t.set(section, "supplypower", a.inputPower->text());
    t.set(section, "current", a.current->text());
    t.setInt(section, "selectclass", a.amplifierClass->itemIndex());
    t.set(section, "class", a.amplifierClass->text());
    t.setInt(section, "setup", checkedSetup(a));
}

bool fileExists(const std::string& name) {
    std::error_code error;
    // The error_code overload turns a failed query into false instead of an exception, so a path
    // that cannot be examined counts as absent.
    return std::filesystem::exists(name, error);
}

/// Writes through one read, edit and atomic write that keeps every other key; false when it failed.
bool updateFile(const std::string& fileName, const std::function<void(IniText&)>& edit) {
    // The edit callback runs inside the try as well, so an exception from reading the controls is
    // reported like one from the disk.
    try {
        IniFile(fileName).update(edit);
    } catch (const std::exception& error) {
        // The failure is told to the user here. Callers pass the false on and must not announce a
        // success or report the error again.
        frame::reportWriteError(error, fileName);
        return false;
    }
    return true;
}

}  // namespace

// Here amp is 0-based, while the readers and writers of single amplifiers count from 1 and pass
// amp - 1. With classFirst the class and efficiency go in before the three power and current
// texts, otherwise after them; the amplifier loaders pass true and the wiring reader false.
void Tcar::applyAmplifier(int amp, const AmpValues& v, bool classFirst) {
    AmpControls& a = Amps[std::size_t(amp)];
    AmpName[std::size_t(amp)] = v.name;
    // Out-of-range values move to the nearest limit: 9 channels become 6, and an efficiency of 0
    // becomes 1 further down. Nothing is told here; the wiring reader notes such values before it
    // calls.
    a.channels->setPosition(ClampIntRange(1, 6, v.channels));
    const auto classAndEfficiency = [&] {
        a.amplifierClass->setText(v.className);
        a.efficiency->setPosition(ClampIntRange(1, 99, v.efficiency));
    };
    if (classFirst) classAndEfficiency();
    a.power->setText(v.power);
    a.inputPower->setText(v.inputPower);
    a.current->setText(v.current);
    if (!classFirst) classAndEfficiency();
    // A setup outside 1..3 leaves the ticked mode as it was. The test also keeps the index within
    // the three buttons.
    if (v.setup >= 1 && v.setup <= 3) a.mode[std::size_t(v.setup - 1)]->setChecked(true);
}

bool Tcar::WriteAmpFile(const std::string& name, int amp) {
    const std::string fileName = EnsureExtension(name, "amp");
    // The warning gets the name with its extension added, the same one that is written, and it
    // does not stop the write.
    WarnIfProtectedFolder(fileName);
    const AmpControls& a = Amps[std::size_t(amp - 1)];
    return updateFile(fileName, [&](IniText& t) {
        writeInfo(t, 0);
        t.setInt("amp", "used amp number", amp);
        // Amplifier 1 cannot be switched off, so it is stored as used without asking its box.
        t.setBool("amp", "amp used", amp == 1 || a.use->checked());
        writeAmplifierKeys(t, "amp", a, AmpName[std::size_t(amp - 1)]);
    });
}

// The target panel is the caller's amp, not the number stored in the file, so an amplifier saved
// from panel 3 can be loaded into panel 1. The drops are not recomputed here; loadAmplifier does
// that afterwards.
void Tcar::ReadAmpFile(const std::string& fileName, int amp) {
    const IniFile ini(fileName);
    // A file without amplifier data leaves the panel as it is.
    if (!ini.sectionExists("amp")) {
        frame::tell("no amplifier data in " + fileName, "Keine Verstärkerdaten in Datei " + fileName);
        return;
    }
    // A file without this key counts as describing a used amplifier.
    const bool used = ini.readBool("amp", "amp used", true);
    AmpValues v{.name = ini.readString("amp", "name", ""),
                .channels = ini.readInteger("amp", "channels", 1),
                .className = ini.readString("amp", "class", "class AB"),
                .efficiency = ini.readInteger("amp", "efficiency", 56),
                .power = ini.readString("amp", "chRMSpower", "80"),
                .inputPower = ini.readString("amp", "supplypower", "286"),
                .current = ini.readString("amp", "current", "21,2"),
                .setup = ini.readInteger("amp", "setup", 1)};
    // The use box of amplifier 1 is left alone because that amplifier is part of any wiring.
    if (amp > 1) Amps[std::size_t(amp - 1)].use->setChecked(used);
    applyAmplifier(amp - 1, v, true);
}

// Takes one amplifier out of a wiring file. A single defined amplifier is used without a question;
// with several the user types a number from the list. The number in the file and the target panel
// amp are independent.
void Tcar::ChooseAmplifier(const std::string& fileName, int amp) {
    const IniFile ini(fileName);
    const bool english = isEnglish();
    std::array<bool, kAmplifiers> defined{};
    int count = 0, candidate = 0;
    std::string list;
    for (int m = 1; m <= kAmplifiers; ++m) {
        const std::string section = "amp" + std::to_string(m);
        // Unused amplifiers are neither listed nor selectable, even if their section still holds
        // values from an earlier save.
        if (ini.readInteger(section, "ampused", 0) != 1) continue;
        defined[std::size_t(m - 1)] = true;
        ++count;
        // With exactly one amplifier defined this already is the answer. With several it holds the
        // last one found until the typed number replaces it.
        candidate = m;
        list += std::to_string(m) + ": " + ini.readString(section, "name", "") + " (" +
                ini.readString(section, "channels", "") + "x " + ini.readString(section, "chRMSpower", "") +
                " W)\n\r";
    }
    if (count == 0) {
        frame::tell("no amplifier defined", "Kein Verstärker definiert");
        return;
    }
    if (count > 1) {
        const std::optional<std::string> answer = services().inputBox(
            english ? "Which amplifier shall be used?" : "Welchen Verstärker benutzen?", list, "1");
        // Cancel loads nothing.
        if (!answer || !IsSmallIntegerText(*answer)) return;
        // stoll throws on text it cannot convert, so the integer test has to come first.
        const long long m = std::stoll(*answer);
        // The range test precedes the array access. With amplifiers 1 and 3 defined, an answer of
        // 2 fails on defined[1] and loads nothing, while 3 selects the section "amp3".
        if (m < 1 || m > kAmplifiers || !defined[std::size_t(m - 1)]) return;
        candidate = int(m);
    }
    const std::string section = "amp" + std::to_string(candidate);
    const AmpValues v{.name = ini.readString(section, "name", ""),
                      .channels = ini.readInteger(section, "channels", 1),
                      .className = ini.readString(section, "class", "class AB"),
                      .efficiency = ini.readInteger(section, "efficiency", 56),
                      .power = ini.readString(section, "chRMSpower", "80"),
                      .inputPower = ini.readString(section, "supplypower", ""),
                      .current = ini.readString(section, "current", ""),
                      .setup = ini.readInteger(section, "setup", 1)};
    // Loading into panels 2 to 4 also switches that amplifier on.
    if (amp > 1) Amps[std::size_t(amp - 1)].use->setChecked(true);
    applyAmplifier(amp - 1, v, true);
}

bool Tcar::WriteWiringConfig(const std::string& name) {
    const std::string fileName = EnsureExtension(name, "ampcfg");
    WarnIfProtectedFolder(fileName);
    return updateFile(fileName, [&](IniText& t) {
        writeInfo(t, 1);
        t.set("battery", "Ub", EditUb->text());
        t.setBool("modul", "IgnoreGNDLoss", RadioButton13->checked());
        t.setBool("modul", "limit", CheckBoxlimit->checked());
        t.setBool("modul", "autotip", CheckBoxtip->checked());
        t.setBool("modul", "cable2fuse", CheckBox5->checked());
        for (int k = 0; k < kAmplifiers; ++k) {
            const std::string section = "amp" + std::to_string(k + 1);
            const AmpControls& a = Amps[std::size_t(k)];
            // An unused amplifier gets just its ampused flag. Keys it had in an existing file stay
            // there, and the readers skip them because of the flag.
            const bool used = k == 0 || a.use->checked();
            t.setBool(section, "ampused", used);
            if (used) writeAmplifierKeys(t, section, a, AmpName[std::size_t(k)]);
        }
        for (int p = 0; p < kPositions; ++p) {
            const std::string section = "cable" + std::to_string(p + 1);
            const CableControls& c = Cables[std::size_t(p)];
            // The visible cable box is the record of whether a position is in use; the first
            // position, the battery cable, counts as used regardless.
            const bool used = p == 0 || c.cableBox->visible();
            t.setBool(section, "cabused", used);
            if (!used) continue;
            t.setInt(section, "crossvalue", c.crossSection->itemIndex());
            // A cross-section of the list is written as the list holds it, whatever mark it is shown in.
            const int area = c.crossSection->itemIndex();
            // The index is tested before it is used, since a text typed by hand may have none.
            // Storing the table's own text matters because ReadWiringConfig looks it up by exact
            // comparison.
            const bool listed = area >= 0 && c.crossSection->text() == c.crossSection->items()[std::size_t(area)];
            t.set(section, "crosssection", listed ? circuits::kCrossSectionTexts[std::size_t(area)] : c.crossSection->text());
            t.set(section, "length", c.length->text());
            t.setInt(section, "number", c.count->position());
            t.setInt(section, "fusevalue", c.fuse->itemIndex());
            t.set(section, "fuse", c.fuse->text());
        }
    });
}

void Tcar::ReadWiringConfig(const std::string& fileName) {
    const IniFile ini(fileName);
    // A missing key reads as 0 and is refused too. The test stands before the first write to a
    // control, so a wrong file changes nothing on screen.
    if (ini.readInteger("Info", "cfgtype", 0) != 1) {
        frame::tell("no amplifier configuration in " + fileName,
                    "Keine Verstärker-Konfiguration in Datei " + fileName);
        return;
    }
    // Values missing or out of range take their defaults or the nearest allowed value, and are told once.
    std::vector<std::string> replaced;
    const std::string ub = ini.readString("battery", "Ub", "");
    // The text is checked to be a number before it is parsed, then against the supply range.
    if (IsNumberText(ub) && circuits::kSupplyRule.contains(ParseNumber(ub))) {
        EditUb->setText(frame::shownFileNumber(ub));
    } else {
        EditUb->setText(LocalizeDecimalMark("13.5", 0));
        replaced.push_back("battery: Ub");
    }
    if (ini.readBool("modul", "IgnoreGNDLoss", false))
        RadioButton13->setChecked(true);
    else
        RadioButton14->setChecked(true);
    CheckBoxlimit->setChecked(ini.readBool("modul", "limit", false));
    CheckBoxtip->setChecked(ini.readBool("modul", "autotip", true));
    CheckBox5->setChecked(ini.readBool("modul", "cable2fuse", true));
    for (int k = 0; k < kAmplifiers; ++k) {
        const std::string section = "amp" + std::to_string(k + 1);
        if (k > 0) {
            const bool used = ini.readBool(section, "ampused", false);
            // Switching an amplifier off leaves the rest of its panel untouched. These boxes must
            // be set before the cable loop, which asks wiring() for the positions in use.
            Amps[std::size_t(k)].use->setChecked(used);
            if (!used) continue;
        }
        const AmpValues v{.name = ini.readString(section, "name", ""),
                          .channels = ini.readInteger(section, "channels", 1),
                          .className = ini.readString(section, "class", "class AB"),
                          .efficiency = ini.readInteger(section, "efficiency", 56),
                          .power = ini.readString(section, "chRMSpower", ""),
                          .inputPower = ini.readString(section, "supplypower", ""),
                          .current = ini.readString(section, "current", ""),
                          .setup = ini.readInteger(section, "setup", 1)};
        // The raw value is judged here because applyAmplifier clamps silently. For channels=9 in
        // section amp2 the user is told "amp2: channels" and the panel shows 6.
        if (v.channels < 1 || v.channels > 6) replaced.push_back(section + ": channels");
        if (v.efficiency < 1 || v.efficiency > 99) replaced.push_back(section + ": efficiency");
        applyAmplifier(k, v, false);
    }
    for (int p = 0; p < kPositions; ++p) {
        const std::string section = "cable" + std::to_string(p + 1);
        CableControls& c = Cables[std::size_t(p)];
        // A missing section leaves the cable of a position the amplifiers use on screen.
        const bool present = ini.sectionExists(section);
        if (p > 0) {
            // Without a section the amplifiers just loaded decide whether the position is needed.
            // An existing section decides for itself, and there a missing flag means unused.
            const bool used = present ? ini.readBool(section, "cabused", false) : wiring().inUse(p);
            c.cableBox->setVisible(used);
            if (!used) continue;
        }
        // A missing section is noted as a whole, and the defaults below then fill the controls.
        if (!present) replaced.push_back(section);
        const std::string area = ini.readString(section, "crosssection", "0");
        // A table value is selected by its index, so it appears in the form the list uses; another
        // value is shown as a typed number.
        const auto listed = std::ranges::find(circuits::kCrossSectionTexts, area);
        if (listed != circuits::kCrossSectionTexts.end())
            c.crossSection->setItemIndex(int(listed - circuits::kCrossSectionTexts.begin()));
        else
            c.crossSection->setText(frame::shownFileNumber(area));
        c.length->setText(frame::shownFileNumber(ini.readString(section, "length", "")));
        // This is the scroll bar's position, not the number of cables: by the bar's rule of 6 -
        // position, a stored 4 means two cables in parallel.
        const int count = ini.readInteger(section, "number", 1);
        if (present && (count < 0 || count > 5)) replaced.push_back(section + ": number");
        c.count->setPosition(ClampIntRange(0, 5, count));
        // The second position defaults to a blank fuse, the others to "0".
        c.fuse->setText(ini.readString(section, "fuse", p == 1 ? "" : "0"));
    }
    // The box texts raise no handler: the drops and the check follow them here.
    CalcAmplifiers();
    frame::tellReplacedConfigValues(fileName, replaced);
}

// ---- buttons ---------------------------------------------------------------------------------

bool Tcar::runSaveFlow(FileDialogRequest& dialog, const std::string& ext,
                       const std::function<bool(const std::string&)>& write) {
    // False covers a cancelled dialog, a refused overwrite and a failed write alike. The latter
    // two have told the user by then, so callers just skip reportSaved.
    const FileDialogResult chosen = services().saveFileDialog(dialog);
    if (!chosen.accepted) return false;
    dialog.fileName = chosen.fileName;
    // The extension is added before the overwrite question. Otherwise a typed "radio" would be
    // looked up as it stands while the writer replaces "radio.amp" unasked.
    const std::string fileName = EnsureExtension(chosen.fileName, ext);
    if (fileExists(fileName) && !frame::confirmYes("überschreibe / overwrite " + fileName + " ?", Frame.helpContext())) {
        showMessage("Datei nicht überschrieben / file not replaced");
        return false;
    }
    return write(fileName);
}

void Tcar::loadAmplifier(int amp) {
    const bool english = isEnglish();
    OpenDialog1.title = english ? "load amplifier definition file for " + std::string(kOrdinals[amp - 1]) + " amp"
                                : "Öffne Verstärkerdatei für " + std::to_string(amp) + ". Amp";
    if (frame::chooseFileToRead(OpenDialog1) && fileExists(OpenDialog1.fileName)) {
        // The extension alone picks the reader: a wiring file goes through the choice of an
        // amplifier, anything else is read as a single amplifier.
        if (FileExtensionLower(OpenDialog1.fileName) == "ampcfg")
            ChooseAmplifier(OpenDialog1.fileName, amp);
        else
            ReadAmpFile(OpenDialog1.fileName, amp);
    }
    // Neither reader computes, so the currents and drops are brought up to date here. It also runs
    // after a cancelled dialog.
    CalcAmplifiers();
}

void Tcar::saveAmplifier(int amp) {
    const bool english = isEnglish();
    const std::string number = std::to_string(amp);
    SaveDialog1.title = english ? "save " + std::string(kOrdinals[amp - 1]) + " amplifier definition"
                                : number + ". Verstärker-Definition speichern";
    const std::string& name = AmpName[std::size_t(amp - 1)];
    // The suggested name comes from the amplifier's name, cleaned because it may hold characters a
    // file name cannot. An unnamed second amplifier is offered as "amp2.amp" or "Verstärker2.amp".
    SaveDialog1.fileName = !name.empty() ? CleanFileName(name) + ".amp"
                                         : (english ? "amp" + number + ".amp" : "Verstärker" + number + ".amp");
    if (runSaveFlow(SaveDialog1, "amp", [&](const std::string& fileName) { return WriteAmpFile(fileName, amp); }))
        reportSaved();
}

void Tcar::SpeedButton9Click(Control&) {
    OpenDialog2.title = isEnglish() ? "load amplifier configuration file" : "Öffne Konfigurationsdatei für Verstärker";
    // No computation follows here, because ReadWiringConfig ends with its own.
    if (frame::chooseFileToRead(OpenDialog2) && fileExists(OpenDialog2.fileName)) ReadWiringConfig(OpenDialog2.fileName);
}

void Tcar::SpeedButton10Click(Control&) {
    const bool english = isEnglish();
    SaveDialog2.title = english ? "save amplifier configuration file" : "Gesamte Konfiguration speichern";
    if (runSaveFlow(SaveDialog2, "ampcfg", [this](const std::string& fileName) { return WriteWiringConfig(fileName); }))
        reportSaved();
}

// Both save buttons say so after a write.
void Tcar::reportSaved() {
    services().messageBox({.text = isEnglish() ? "file export successful" : "Dateispeicherung erfolgreich",
                           .caption = "",
                           .kind = MsgKind::Information,
                           .buttons = MsgButtons::Ok,
                           .helpContext = Frame.helpContext()});
}
