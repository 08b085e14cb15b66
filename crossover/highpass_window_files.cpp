// The high-pass window's chart and schematic, publishing, configuration
// section [highpass] and simulation text file.

#include "core/config_file.h"
#include "core/folders.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/shared_records.h"
#include "core/version.h"
#include "crossover/highpass_window.h"
#include "crossover/section_chart.h"
#include "crossover/section_files.h"
#include "crossover/section_publish.h"
#include "crossover/section_schematic.h"
#include "frame/chart_style.h"

using namespace platform;
using namespace crossover;

// ---- chart and schematic ------------------------------------------------------------

frame::ChartFrame THP::chartFrame() const { return Section.ladderChartFrame(); }

// The chart needs a valid design and a finished run with a positive, non-empty range. An invalid
// design gets the reason text instead. A valid design whose run is not finished gets neither, and
// in both cases HighPassCutMarker keeps its older value. The schematic follows in all three cases
// while Image1 is hidden.
void THP::DrawHighPassChart() {
    if (Design.parts.C1 > 1e-11 && Design.Z > 1e-11 && HighPassOrder >= 1 && Response.finished() &&
        Response.start > 0 && Response.end > Response.start) {
        SectionChartOptions options;
        options.showPhase = CheckBox6->checked();
        options.marker = !CheckBox5->checked();
        options.rising = true;
        // Slot 0 of Level carries the order at which the phase trace starts, not a level. Adding
        // 0.5 before the conversion rounds it, so 1.9999 gives 2 and not 1.
        options.phaseStartOrder = int(Response.Level[0] + 0.5);
        HighPassCutMarker = drawSectionChart(canvas(), chartFrame(), clientHeight(),
                                             frame::chartMarginsFromSettings(), Response, options);
    } else if (HighPassOrder < 1 || Design.Z <= 1e-11 || Design.parts.C1 <= 1e-11) {
        frame::drawChartReason(canvas(), chartFrame(), frame::invalidDesignReason(isEnglish()));
    }
    if (!Image1->visible()) DrawHighPassSchematic();
}

void THP::DrawHighPassSchematic() {
    drawHighPassSchematic(Section.schematicCanvas(), HighPassOrder, Section.schematicOptions());
}

// ---- publishing -----------------------------------------------------------------------

std::array<double, 12> THP::partsRecord() const {
    const HighPassParts& p = Design.parts;
    // Position alone identifies a value in this record, so the sequence must stay: the order in
    // slot 0, the parts from the input side in 1 to 4, Z and Le in 5 and 6, the coil resistances
    // in 7 and 8, zeros up to slot 11.
    return {double(HighPassOrder), p.C1, p.L1, p.C2, p.L2, Design.Z, Design.Le, Design.L1R, Design.L2R, 0, 0, 0};
}

void THP::PublishHighPass() { Section.publish(partsRecord()); }

void THP::ComboBox2Change(Control&) { Section.exportListChange("highpassfilter"); }

// ---- configuration section [highpass] -------------------------------------------------------

std::array<frame::KeyRow, 9> THP::configKeys() {
    // The writer and the reader below both take their keys from here, so a saved file is read back
    // by the names it was written with.
    return SectionWindow::ladderConfigKeys({Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9},
                                           {"cap1", "coil1", "cap2", "coil2"});
}

void THP::WriteHighPassConfig(const std::string& fileName) {
    Section.writeLadderConfig(fileName, HighPassOrder, ComboBox1->itemIndex(), Design.Z, configKeys());
}

void THP::ReadHighPassConfig(const std::string& fileName) {
    // Every item of the list, as the low pass restores its own.
    Section.readLadderConfig(fileName, *ComboBox1, kHighPassCharacteristicCount, configKeys());
}

// ---- simulation text file ------------------------------------------------------------------

void THP::WriteHighPassSimulationFile(const std::string& fileName) {
    const HighPassParts& p = Design.parts;
    // The parts from the input side, each coil followed by its resistance.
    const std::pair<const char*, double> parts[] = {
        {"C1 (uF)", p.C1},
        {"L1 (mH)", p.L1},
        {"L1 (Ohm)", Design.L1R},
        {"C2 (uF)", p.C2},
        {"L2 (mH)", p.L2},
        {"L2 (Ohm)", Design.L2R},
    };
    OptionRowStyle rows;
    rows.responseFlag = "realer LS-Frequenzgang benutzt / real speaker freq. respsonse used";
    rows.openFlags = true;
    // The six part rows go out whatever the order is; parts the order does not use are not
    // filtered here, and the order is passed beside them.
    Section.writeLadderTextFile(fileName, "Passiver Hochpassfilter / passive high pass filter", HighPassOrder, Design.Z,
                                Design.Le, parts, rows, false);
}
