#include "core/shared_records.h"

#include <memory>

#include "core/arithmetic.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "platform/services.h"

TDriverParams CurrentDriver;
TAppSettings AppSettings;
TCsvSettings CsvSettings;
std::array<TMeasurementSlot, 7> MeasurementSlots;
std::array<std::string, 8> SlotNames;
std::array<std::string, 8> SlotFileNames;
std::array<double, 8> SlotOffsets{};
// The large records are constant-initialised: they start as zeroed memory
// that the program touches only where it writes, not cleared at each start.
// Clang before 15 cannot evaluate the standard library's empty string at
// compile time; its builds (the fuzz targets) clear them at start instead.
#if defined(__clang__) && __clang_major__ < 15
#define KORVALDE_CONSTINIT
#else
#define KORVALDE_CONSTINIT constinit
#endif
KORVALDE_CONSTINIT TBoxSimulationSlots BoxSimulationSlot;
KORVALDE_CONSTINIT TCrossoverExchange CrossoverExchange;
KORVALDE_CONSTINIT TFilterChain FilterChain;

double addPhases(double totalPhase, double stepPhase) { return totalPhase + stepPhase; }

namespace {

/// The largest point of the total level (also below -120 dB, where a
/// search from -120 dB upward would report -120 dB).
double chainMaximum(const GridArray& level) {
    double m = level[0];
    for (const double v : level) {
        if (v > m) m = v;
    }
    return m;
}

void finishStep(int n) {
    FilterChain.StepLevel[std::size_t(n)] = FilterChain.TotalLevel;
    FilterChain.StepPhase[std::size_t(n)] = FilterChain.TotalPhase;
    FilterChain.ChainMax = chainMaximum(FilterChain.TotalLevel);
    FilterChain.StepMax[std::size_t(n)] = FilterChain.ChainMax;
    FilterChain.ChainMaxFlag = toBool32(FilterChain.ChainMax > kZeroTolerance);
}

}  // namespace

void startFilterChain(const GridArray& level, const GridArray& phase) {
    FilterChain.StepCount = 1;
    FilterChain.TotalLevel = level;
    FilterChain.TotalPhase = phase;
    finishStep(1);
}

bool appendFilterChainStep(const GridArray& level, const GridArray& phase, PhaseRule rule) {
    if (FilterChain.StepCount >= kMaxFilterSteps) {
        platform::showMessage(isEnglish() ? "Maximum 12 iteration can be saved"
                                          : "Maximal 12 Schritte können gespeichert werden");
        return false;
    }
    const int n = ++FilterChain.StepCount;
    for (std::size_t i = 0; i < level.size(); ++i) {
        FilterChain.TotalLevel[i] += level[i];
        FilterChain.TotalPhase[i] = rule(FilterChain.TotalPhase[i], phase[i]);
    }
    finishStep(n);
    return true;
}

std::string filterChainMaxLabel(double chainMax) {
    return "Max.: " + SignedNumberText(LocalizeDecimalMark(formatFixed(chainMax, 1), 0)) + " dB";
}

void resetSharedRecords() {
    CurrentDriver = {};
    AppSettings = {};
    CsvSettings = {};
    SlotNames = {};
    SlotFileNames = {};
    SlotOffsets = {};
    // The large records are copied from fresh ones on the heap, not the stack.
    MeasurementSlots = *std::make_unique<std::array<TMeasurementSlot, 7>>();
    BoxSimulationSlot = *std::make_unique<TBoxSimulationSlots>();
    CrossoverExchange = *std::make_unique<TCrossoverExchange>();
    FilterChain = *std::make_unique<TFilterChain>();
}
