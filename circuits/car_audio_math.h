#pragma once
// The numbers of the car-audio power wiring window on a plain wiring model:
// the lists of cross-sections and fuses and the rules between them, the
// supply current of an amplifier, the drops along the five cable
// positions, the auto tip and the check of cables and fuses.

#include <array>
#include <optional>
#include <string>

namespace circuits {

inline constexpr int kAmplifiers = 4;
inline constexpr int kPositions = 5;
inline constexpr int kListSize = 14;
/// No entry of a list.
inline constexpr int kNoIndex = -1;

/// The cross-sections of every cross-section box, mm², and their texts.
extern const std::array<double, kListSize> kCableCrossSections;
extern const std::array<const char*, kListSize> kCrossSectionTexts;
/// The fuses of every fuse box, A, and their texts.
extern const std::array<double, kListSize> kFuseRatings;
extern const std::array<const char*, kListSize> kFuseTexts;
/// The class box's entries.
extern const std::array<const char*, 7> kAmplifierClasses;

// ---- rules ------------------------------------------------------------------------

/// |b - a| < 1e-11.
bool SameValue(double a, double b);
/// The list index of a cross-section; below 2.5 mm² the first, above 95 the
/// last; another value between them `kNoIndex`.
int CrossSectionIndex(double x);
/// The list index of a fuse; a value that is no entry `kNoIndex`.
int FuseIndex(double x);
/// The largest fuse, A, for one cable of that cross-section; 0 outside (1e-11, 95].
double MaxFuseForCrossSection(double crossSection);
/// The smallest cross-section, mm², of one cable behind that fuse; 0 outside (1e-11, 200].
double MinCrossSectionForFuse(double fuse);
/// The current one fuse may carry: the fuse itself, or with limit design
/// the interpolated curve (15 A at 10 A ... 250 A at 200 A, 0 outside).
double LimitDesignCurrent(double fuse, bool limitDesign);
/// The cross-section one cable needs for a current; 100 beyond the list.
double CrossSectionForCurrent(double current, bool limitDesign);
/// The largest listed fuse not above `MaxFuseForCrossSection` of the
/// listed cross-section that `CrossSectionIndex` gives (43 mm²: 100 A).
int TipFuseIndex(double crossSection);

/// The efficiency, per cent, a class box entry proposes; 50 for none.
int ClassEfficiency(int classIndex);
/// Only '0'..'9', '.' and ',' of the text, in order.
std::string DigitsAndMarks(const std::string& text);
/// The number in a box text ("25qmm" 25, "63 A" 63); 0 when there is none.
double NumberInText(const std::string& text);

// ---- one amplifier -------------------------------------------------------------------

enum class AmpMode { Power = 1, InputPower = 2, Current = 3 };
/// A panel's inputs: the checked mode's value and the two bars.
struct AmpPanel {
    AmpMode mode = AmpMode::Power;
    double power = 0;        ///< RMS power per channel, W
    double inputPower = 0;   ///< W
    double current = 0;      ///< supply current, A
    int efficiency = 56;     ///< per cent, 1..99
    int channels = 2;
};
/// The completed panel.
struct AmpSupply {
    double power = 0, inputPower = 0, current = 0;
};
/// Power, input power and current from the mode's input; nothing when that
/// input is not above 1e-11 or the supply not above 1 V.
std::optional<AmpSupply> ampSupply(const AmpPanel& panel, double supplyVolts);

// ---- the wiring -------------------------------------------------------------------------

/// The installation as the window's controls give it. Positions 0..4 are
/// the cables 1..5; amplifier 0 is always used.
struct Wiring {
    double supply = 0;                                 ///< V
    std::array<double, kAmplifiers> ampCurrent{};       ///< A, 0 for an amplifier not used
    std::array<bool, kAmplifiers> ampUsed{true, false, false, false};
    std::array<int, kPositions> count{1, 1, 1, 1, 1};  ///< cables in parallel, 1..6
    std::array<double, kPositions> lengthCm{};
    std::array<double, kPositions> crossSection{};     ///< one cable, mm²
    std::array<double, kPositions> fuse{};             ///< A
    bool groundAsPlus = true;                          ///< ground return as the plus path
    bool limitDesign = true;

    double totalCurrent() const;
    /// Position 0 always; 1 while amplifier 1, 2 or 3 is used; 2..4 while amplifier 1..3 is.
    bool inUse(int position) const;
    /// Position 0 the total current, position p the current of amplifier p - 1.
    double current(int position) const;
};

/// Resistance, drop and the voltage left at one amplifier.
struct PathDrop {
    bool computed = false;
    double r = 0;      ///< ohm
    double dU = 0;     ///< V
    double u = 0;      ///< V at the amplifier
    double loss = 0;   ///< per cent of the supply
};
struct WiringDrops {
    double dUs = 0;                  ///< the short piece before Si 1, V
    PathDrop cable1;                 ///< cable 1, computed while it carries a current (u, loss: amplifier 1's)
    PathDrop cable2;                 ///< cable 2, behind the distribution point; computed with amplifier 1's path
    std::array<PathDrop, 3> others;  ///< cables 3..5 for amplifiers 2..4
};
/// Copper, 0.0175 ohm·mm²/m; the short piece counts as 0.30 m of cable 1;
/// the ground of cable 1 counts for amplifier 1 only. Cable 1 and the short
/// piece drop the total current whether or not amplifier 1 draws one.
WiringDrops cableDrops(const Wiring& w);

/// What the auto tip sets: counts of all positions, the entries of the positions in use.
struct AutoTip {
    std::array<int, kPositions> count{};
    std::array<bool, kPositions> selects{};
    std::array<int, kPositions> crossIndex{};
    std::array<int, kPositions> fuseIndex{};
};
/// Counts raised to ceil(I / 250 A) (200 A without limit design), at most
/// 6; for each position in use the cross-section for its current per cable
/// and the largest fuse it takes, the next thicker cable where that fuse
/// would not carry the current.
AutoTip autoTip(const Wiring& w);

/// The check's warnings, each naming what to change, separated by "; "
/// ("Kabel 2 zu dünn für 30 A: dickeres Kabel 2 wählen").
std::string wiringWarnings(const Wiring& w, bool english);

}  // namespace circuits
