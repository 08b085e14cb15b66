// The impedance-correction window's files: section [Imp] of a configuration
// file and the simulation text file in its text and export variants.

#include <algorithm>

#include "core/config_file.h"
#include "core/file_names.h"
#include "core/folders.h"
#include "core/frequency_grid.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/settings_keys.h"
#include "core/text_file.h"
#include "frame/config_keys.h"
#include "networks/impedance_correction_window.h"

using namespace platform;

namespace {

const char* const kSection = "Imp";

/// The edits of the section in the order of their keys; the parts' keys
/// (from `L` on) are read only when they hold a text.
struct SectionKey {
    Edit* TImp::*edit;
    const char* key;
    bool onlyWhenGiven;
};
constexpr SectionKey kKeys[] = {
    {&TImp::Edit1, "Re", false},  {&TImp::Edit2, "P", false},    {&TImp::Edit3, "Le1", false},
    {&TImp::Edit11, "Lef1", false}, {&TImp::Edit4, "fres", false}, {&TImp::Edit5, "Rres", false},
    {&TImp::Edit6, "L", true},    {&TImp::Edit7, "R1", true},    {&TImp::Edit8, "C1", true},
    {&TImp::Edit9, "R2", true},   {&TImp::Edit10, "C2", true},
};

/// A rating label's power as the file shows it: the label without its "/ ", "?" without a power.
std::string powerValue(const Label& label) {
    const std::string& t = label.caption();
    return t.rfind("/ ", 0) == 0 ? t.substr(2) : "?";
}

}  // namespace

void TImp::WriteCorrectionConfig(const std::string& fileName) {
    Frame.writeConfig(fileName, [this](IniText& t) {
        // A part that could not be proposed ("?") is left out: loading gives its default.
        for (const SectionKey& k : kKeys)
            if ((this->*k.edit)->text() != "?") t.set(kSection, k.key, (this->*k.edit)->text());
        t.setBool(kSection, "SimZ", CheckBox1->checked());
        t.setInt(kSection, "Simtyp", RadioButton3->checked()   ? 3
                                     : RadioButton2->checked() ? 2
                                     : RadioButton1->checked() ? 1
                                                               : 0);
    });
}

void TImp::ReadCorrectionConfig(const std::string& fileName) {
    // A file without the window's section is refused with the message every window gives.
    if (!Frame.beginConfigRead(fileName)) return;
    const IniFile ini(fileName);
    // A value missing or out of range takes its field's default or nearest bound, and the window says which.
    std::vector<std::string> replaced;
    for (const SectionKey& k : kKeys) {
        Edit& edit = *(this->*k.edit);
        if (!k.onlyWhenGiven || !ini.readString(kSection, k.key, "").empty())
            edit.setText(frame::rangedConfigNumber(ini, kSection, k.key, Inputs, edit, replaced));
    }
    RadioButton* const types[] = {RadioButton1, RadioButton2, RadioButton3};
    const int type = ini.readInteger(kSection, "Simtyp", 0);
    if (type >= 1 && type <= 3) types[type - 1]->setChecked(true);
    frame::tellReplacedConfigValues(fileName, replaced);
}

void TImp::WriteCorrectionSimulationFile(const std::string& fileName) {
    const bool exportVariant = Frame.saveDialog.filterIndex != 2;
    bool phase = true;
    int step = 1;
    int lower = 0;
    int upper = kGridLastIndex;
    {
        const IniFile ini = SettingsStore();
        phase = keys::ExportPhase.read(ini);
        step = std::max(1, ExportResolutionStep(keys::ExportResolution.read(ini)));
        lower = FrequencyToIndex(ExportLowerFrequency(keys::ExportLowerFrequency.read(ini)));
        upper = FrequencyToIndex(1000.0 * ExportUpperFrequencyKhz(keys::ExportUpperFrequency.read(ini)));
    }
    TextFileBuilder file(simulationTextStyle(exportVariant));
    const SimulationTextStyle& st = file.style();
    // A red value is "?": never a number the window rejected.
    const auto number = [&](const Edit& e) {
        return e.color() == colors::Red ? std::string("?") : CommaToPoint(e.text());
    };
    file.addTitleLine();
    file.addQuoted("Impedanzkorrectur / impedance correction");
    file.addNumberRow("LS Re (Ohm)", number(*Edit1));
    file.addNumberRow("LS-Induktivität / LS inductivity (uH)", number(*Edit3));
    file.addNumberRow("LS Power (Watt)", number(*Edit2));
    file.addNumberRow("Resonanzfrequenz (Hz) / resonance frequency (Hz)", number(*Edit4));
    file.addNumberRow("Resonanzmaximum (Ohm) / resonance maximum (Ohm)", number(*Edit5));
    const RadioButton* chosen = RadioButton3->checked() ? RadioButton3 : RadioButton2->checked() ? RadioButton2
                                                                                                  : RadioButton1;
    file.addTextRow("Art der Korrektur / type of correction", chosen->caption());
    if (!RadioButton3->checked()) {
        file.addNumberRow("Spule L (mH) / coil L (mH)", number(*Edit6));
        file.addNumberRow("R1 (Ohm)", number(*Edit7));
        file.addTextRow("Leistung R1 / Power R1 (Watt)", powerValue(*Label13));
        file.addNumberRow("C1 (uF)", number(*Edit8));
    }
    if (!RadioButton2->checked()) {
        file.addNumberRow("R2 (Ohm)", number(*Edit9));
        file.addTextRow("Leistung R2 / Power R2 (Watt)", powerValue(*Label15));
        file.addNumberRow("C2 (uF)", number(*Edit10));
    }
    file.addTextRow("Hinweis / Hint", Label14->caption());
    if (CheckBox1->checked()) file.addQuoted("LS frequency response from measurement");
    file.addBlank();
    const std::string& s = st.separator;
    std::string header = "f (Hz)" + s + "Real Filter (Ohm)" + s + "Imag Filter (Ohm)" + s + "Total Resistance (Ohm)";
    if (phase) header += s + "Total Phase (Grad/degrees)";
    file.addQuoted(header);
    // Without a valid simulation there is no curve that belongs to the parts shown.
    if (curves_.valid) {
        int first = curves_.first;
        int last = curves_.last;
        if (exportVariant) {
            first = std::max(first, lower);
            last = std::min(last, upper);
        } else {
            step = 1;
        }
        for (int i = first; i <= last; ++i) {
            if (i != first && i != last && i % step != 0) continue;
            const std::size_t k = std::size_t(i);
            const double f = IndexToFrequency(i);
            std::string row = f < 100 ? st.number(formatFixed(f, 1)) : formatFixed(f, 0);
            row += s + st.number(formatFixed(curves_.NetworkRe[k], 3));
            row += s + st.number(formatFixed(curves_.NetworkIm[k], 3));
            row += s + st.number(formatFixed(curves_.TotalMagnitude[k], 3));
            if (phase) row += s + st.number(formatFixed(curves_.TotalPhase[k], 1));
            file.addLine(row);
        }
    }
    file.addLine("---");
    WarnIfProtectedFolder(fileName);
    frame::writeTextFileReported(fileName, file.lines());
}
