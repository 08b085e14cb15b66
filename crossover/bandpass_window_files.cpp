// The band-pass window's chart and schematic, publishing, configuration
// section [bandpass] and simulation text file.

#include "core/config_file.h"
#include "core/folders.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/shared_records.h"
#include "core/version.h"
#include "crossover/bandpass_window.h"
#include "crossover/section_files.h"
#include "crossover/section_publish.h"
#include "crossover/section_schematic.h"
#include "frame/chart_style.h"
#include "frame/start_texts.h"

using namespace platform;
using namespace crossover;

// ---- chart and schematic ------------------------------------------------------------

frame::ChartFrame TBP::chartFrame() const {
    // The chart area starts at the lower edge of GroupBox1 and takes the current client size, so
    // it has to be asked for anew at each drawing rather than kept.
    return bandPassChartFrame(clientWidth(), clientHeight(), GroupBox1->top() + GroupBox1->height(),
                              frame::chartMarginsFromSettings());
}

// Ends in one of three ways: the chart with its markers, a text naming the reason, or neither.
// Markers are cleared first, so a design that can't be drawn leaves no positions from an earlier
// chart behind.
void TBP::DrawBandPassChart() {
    const BandPassParts& p = Design.parts;
    Markers = {};
    // Level[0] carries the order code of the last simulation, not a level, so the test above 0.5
    // asks whether a run exists. With usable inputs but no run, the branch below is skipped too,
    // since it covers only missing inputs and an unrecognised order.
    if (Design.Z > 1e-11 && p.L1 > 1e-11 && p.C1 > 1e-11 && BandPassOrder > 1 && Response.Level[0] > 0.5) {
        Markers = drawBandPassChart(canvas(), chartFrame(), clientHeight(), frame::chartMarginsFromSettings(),
                                    Response, CheckBox6->checked(), !CheckBox5->checked());
    } else if (BandPassOrder <= 1 || Design.Z <= 1e-11 || p.L1 <= 1e-11 || p.C1 <= 1e-11) {
        // The inputs' fault by name; else the parts marked red.
        const std::string reason = bandPassInputReason(Design.Z, Design.fu, Design.fo, Design.Le, isEnglish());
        frame::drawChartReason(canvas(), chartFrame(), reason.empty() ? frame::invalidDesignReason(isEnglish()) : reason);
    }
    // Comes after the chart and regardless of its outcome, so the schematic also appears beside a
    // reason text; it is left out while Image1 is visible.
    if (!Image1->visible()) DrawBandPassSchematic();
}

void TBP::DrawBandPassSchematic() {
    // Only the order code and the options are handed over here, no part values.
    drawBandPassSchematic(Section.schematicCanvas(), BandPassOrder, Section.schematicOptions());
}

// ---- publishing -----------------------------------------------------------------------

std::array<double, 12> TBP::partsRecord() const {
    // The meaning lies in the position alone, so the sequence must stay as the header lists it.
    // Index 0 holds the code, for example 42 for the second fourth-order circuit, not the plain
    // order 4.
    const BandPassParts& p = Design.parts;
    return {double(BandPassOrder), p.L1, p.C1, p.L2, p.C2, Design.Z, p.L3, p.C3, Design.Le,
            Design.L1R, Design.L2R, Design.L3R};
}

// The message is only a notice: the export goes on afterwards. CheckBox6 is not tested because it
// merely switches the phase curve.
void TBP::ComboBox2Change(Control&) {
    const bool options = CheckBox1->checked() || CheckBox2->checked() || CheckBox3->checked() ||
                         CheckBox4->checked() || CheckBox5->checked();
    if (options) frame::tell("additional options not implemented in export", "Zusatzoptionen nicht in Export implementiert");
    Section.exportListChange(nullptr);
}

void TBP::PublishBandPass() {
    // The parts as displayed: with AutoFilterSim off the last run may be of another design.
    simulateDisplayed();
    // Parts, options and response go out together and must describe the same design, which is why
    // the simulation is brought up to date first.
    publishSection(CrossoverBranch::BandPass, partsRecord(), Section.checkedOptions(), Response);
}

// ---- configuration section [bandpass] -------------------------------------------------------

void TBP::WriteBandPassConfig(const std::string& fileName) {
    Section.writeConfig(fileName, BandPassOrder, ComboBox1->itemIndex(), Design.Z,
                        [this](IniText& t, const char* section) {
                            // The texts are stored as displayed, not the parsed numbers. These
                            // keys must match the ones ReadBandPassConfig asks for; a key renamed
                            // on one side only would come back as its default.
                            const std::pair<const char*, Edit*> keys[13] = {
                                {"imp", Edit1},    {"Le", Edit8},    {"fcut1", Edit2},  {"fcut2", Edit3},
                                {"coil1", Edit4},  {"L1R", Edit9},   {"cap1", Edit5},   {"coil2", Edit6},
                                {"L2R", Edit10},   {"cap2", Edit7},  {"coil3", Edit11}, {"L3R", Edit12},
                                {"cap3", Edit13}};
                            for (const auto& [key, e] : keys) t.set(section, key, e->text());
                        });
}

// Design inputs are set before the parts, since CalcBandPassComponents writes the part edits and a
// calculation started by a later input could replace the values from the file. Without the section
// it returns before touching a control.
void TBP::ReadBandPassConfig(const std::string& fileName) {
    const char* section = Frame.row().configSection;
    const IniFile ini(fileName);
    if (!Section.configFound(ini)) return;
    Edit1->setText(frame::shownFileNumber(ini.readString(section, "imp", "")));
    Edit8->setText(frame::shownFileNumber(ini.readString(section, "Le", "0")));
    // A missing key gives -1, which fails the range test just like an index past the list, so the
    // present characteristic stays selected.
    const int preset = ini.readInteger(section, "preset", -1);
    if (preset >= 0 && preset < kBandPassCharacteristicCount) ComboBox1->setItemIndex(preset);
    // The fourth-order codes tick their circuit; 2 and 6 leave the buttons.
    const int order = ini.readInteger(section, "order", 0);
    if (order == 41) RadioButton1->setChecked(true);
    if (order == 42) RadioButton2->setChecked(true);
    if (order == 43) RadioButton3->setChecked(true);
    // A missing cut frequency is read as an empty text, whereas a missing part below is read as
    // "0".
    Edit2->setText(frame::shownFileNumber(ini.readString(section, "fcut1", "")));
    Edit3->setText(frame::shownFileNumber(ini.readString(section, "fcut2", "")));
    const std::pair<const char*, Edit*> parts[9] = {{"coil1", Edit4}, {"L1R", Edit9},  {"cap1", Edit5},
                                                    {"coil2", Edit6}, {"L2R", Edit10}, {"cap2", Edit7},
                                                    {"coil3", Edit11}, {"L3R", Edit12}, {"cap3", Edit13}};
    // Setting absent parts to "0" keeps values of the previous design, such as an L3, from
    // surviving into the loaded one.
    for (const auto& [key, e] : parts) e->setText(frame::shownFileNumber(ini.readString(section, key, "0")));
    CheckBox6->setChecked(ini.readBool(section, "ShowPhase", true));
}

// ---- simulation text file ------------------------------------------------------------------

void TBP::WriteBandPassSimulationFile(const std::string& fileName) {
    bool exportVariant = true;
    FilterFileBuilder file = Section.startTextFile(exportVariant);
    file.addTitle("passiver Bandpassfilter / passive band pass filter");
    if (!exportVariant) file.addWholeRow("Filtertyp / filter type ", BandPassOrder);
    // The codes 41 to 43 all appear as order 4; the code itself, say 42, is written only in the
    // filter type row above.
    file.addWholeRow("Ordnung / order ", BandPassOrder >= 40 ? 4 : BandPassOrder);
    const BandPassParts& p = Design.parts;
    file.addFixedRow("LS imped. (ohm)", Design.Z, 1);
    file.addPartRow("LS imped. (uH)", Design.Le);
    file.addPartRow("C1 (uF)", p.C1);
    file.addPartRow("L1 (mH)", p.L1);
    file.addPartRow("L1 (Ohm)", Design.L1R);
    file.addPartRow("C2 (uF)", p.C2);
    file.addPartRow("L2 (mH)", p.L2);
    file.addPartRow("L2 (Ohm)", Design.L2R);
    file.addPartRow("C3 (uF)", p.C3);
    file.addPartRow("L3 (mH)", p.L3);
    file.addPartRow("L3 (Ohm)", Design.L3R);
    OptionRowStyle rows;
    rows.responseFlag = "realer LS-Frequenzgang benutzt / real speaker freq. respsonse used";
    rows.openFlags = true;
    // The flag holds only if the parts form a recognised order and the simulation has finished.
    Section.finishTextFile(file, fileName, BandPassOrder > 0 && Response.finished(), rows);
}
