#pragma once
// The comparison window's imports: a slot filled from a module
// configuration file (its [simulation] curve, [TSP] driver and the box
// section that saved it) or from the text variant of a box simulation text
// file. Each import parses into a copy of the slot and hands back what to
// store and what to tell the user; the slot itself changes only when the
// import succeeded, so a failed import never costs the earlier simulation.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/shared_records.h"

namespace analysis {

/// One slot's curve and description, as the imports read them.
struct SlotImage {
    std::array<long double, 1002> curve{};
    resultvalues values;
};
/// The slot `k` of the comparison store as it is now.
SlotImage slotImage(int k);

/// A message in both languages.
struct ImportMessage {
    std::string english;
    std::string german;
    const std::string& text(bool english_) const { return english_ ? english : german; }
};

struct ImportResult {
    bool stored = false;                  ///< `slot` is to be stored and the slot marked used
    SlotImage slot;                       ///< valid when stored
    std::vector<ImportMessage> messages;  ///< to show, in order
};

/// The box-type code of a configuration file's module section: "open" 0,
/// "closed" 1, "reflex" 2, "cbandpass" 3 (5 with pushpull "1"), "vbandpass"
/// 4 (6 with "1"); anything else 0. Exact, case-sensitive.
std::uint8_t BoxTypeCode(const std::string& section, const std::string& pushpull);

/// The text file's lines read at most.
inline constexpr int kMaxTextImportLines = 1040;

/// Imports the configuration file `path` for slot `k`, the slot's present
/// content in `current` (points the file lacks keep it).
ImportResult importConfigFile(const std::string& path, int k, const SlotImage& current);
/// Imports the simulation text file `path` for slot `k`.
ImportResult importTextFile(const std::string& path, int k, const SlotImage& current);

/// Of the text import, exposed for its tests: the box type of the mounting
/// lines p + 1 .. p + 6 (1-based line numbers into `lines`), -1 when none matches.
int mountingBoxType(const std::vector<std::string>& lines, int p);

}  // namespace analysis
