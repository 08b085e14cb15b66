#pragma once
// The files of the crossover sections: the filter family's body of the
// simulation text file (title, section line, part rows, the rows of the
// option networks and measured curves used, the grid range and the table
// of level and phase), in the text variant (TAB, every point of the last
// run) or the export variant ([Filterexport] range, step and number mode,
// the CSV settings); and the curve keys of a configuration section. The
// total crossover's import finds the rows by their labels, so the labels
// are kept byte for byte.

#include <string>
#include <vector>

#include "core/text_file.h"
#include "crossover/section_options.h"
#include "crossover/section_response.h"
#include "platform/ini_file.h"

namespace crossover {

/// [Filterexport] as a writer reads it.
struct FilterExportSettings {
    bool phase = true;     ///< `phase`: the phase column
    int step = 1;          ///< every step-th grid point (`svpd`)
    int lowerIndex = 0;    ///< grid index of the lowest exported frequency (`sfu`)
    int upperIndex = 0;    ///< and of the highest (`sfo`)
};
/// Reads [Filterexport] and the CSV keys (into `CsvSettings`) from `ini`.
FilterExportSettings readFilterExportSettings(const platform::IniFile& ini);

/// How a section writes its option rows.
struct OptionRowStyle {
    /// The flag line of a cascaded response, which the high pass spells its own way.
    std::string responseFlag = "realer LS-Frequenzgang benutzt / real speaker freq. response used";
    /// Flag lines and the two variant lines open their quote but do not close it.
    bool openFlags = false;
};

/// The lines of one filter-family simulation text file, in order: the rows
/// every simulation file shares (core/text_file.h) and the filter's own
/// blocks.
class FilterFileBuilder : public TextFileBuilder {
public:
    FilterFileBuilder(SimulationTextStyle style, FilterExportSettings settings);

    /// Line 1 and the section's quoted line ("passiver Tiefpassfilter / passive low pass filter").
    void addTitle(const std::string& sectionLine);
    /// The rows of the ticked option networks and measured curves of `branch`.
    void addOptionRows(int branch, const SectionOptions& checked, const OptionRowStyle& rowStyle = OptionRowStyle{});
    /// The grid range (text variant only), the header and the table rows;
    /// `valid` false writes no range and no rows (an invalid design has no curve).
    void addTable(const SectionResponse& response, bool valid);

private:
    FilterExportSettings settings_;
};

/// The curve keys `f`, `V`, `P` + n (n = 10..290 of `ExportFrequencyGrid`) of
/// `section`: frequency, level with 2 decimals and phase with 1 decimal
/// ('.'), for the points inside the last run only: a point outside it
/// would carry another design's values. The caller erases the section first.
void writeCurveKeys(platform::IniText& text, const std::string& section, const SectionResponse& response);

}  // namespace crossover
