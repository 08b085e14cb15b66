#pragma once
// Typed hand-overs between windows of folders that may not include each
// other. Each hand-over is one slot named after it; the window that
// answers registers its function when it is built and keeps the
// registration for its lifetime, so that the slot is empty again when the
// window goes. A receiving window writes its own controls, so that its own
// change handlers recompute it as when the user types.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace frame {

template <class Signature>
class HandOver;

template <class R, class... Args>
class HandOver<R(Args...)> {
public:
    using Function = std::function<R(Args...)>;

    /// Held by the registering window; empties the slot when it goes.
    class Registration {
    public:
        Registration() = default;
        Registration(HandOver* slot, std::uint64_t id) : slot_(slot), id_(id) {}
        Registration(Registration&& other) noexcept : slot_(other.slot_), id_(other.id_) { other.slot_ = nullptr; }
        Registration& operator=(Registration&& other) noexcept {
            if (this != &other) {
                release();
                slot_ = other.slot_;
                id_ = other.id_;
                other.slot_ = nullptr;
            }
            return *this;
        }
        Registration(const Registration&) = delete;
        Registration& operator=(const Registration&) = delete;
        ~Registration() { release(); }

    private:
        void release() {
            if (slot_) slot_->release(id_);
            slot_ = nullptr;
        }
        HandOver* slot_ = nullptr;
        std::uint64_t id_ = 0;
    };

    /// `function` answers the hand-over from now on (a later registration replaces it).
    [[nodiscard]] Registration provide(Function function) {
        function_ = std::move(function);
        return Registration(this, ++generation_);
    }
    /// A window has registered.
    bool available() const { return bool(function_); }
    /// Runs the registered function; without one, nothing happens and R{} is returned.
    R operator()(Args... args) const {
        if (!function_) return R();
        return function_(args...);
    }

private:
    void release(std::uint64_t id) {
        if (id == generation_) function_ = nullptr;
    }
    Function function_;
    std::uint64_t generation_ = 0;
};

// ---- the box designs for the volume correction ------------------------------------

/// One vent group of a box design.
struct VentGroupDesign {
    int shape = 1;                    ///< the volume correction's vent shape: 1 round tube, 3 rectangle in a corner
    int count = 1;                    ///< vents in the group
    std::string lengthText;           ///< inner length, cm, as the box window shows it
    std::optional<std::string> aText; ///< dimension a (the diameter of a tube), mm; none: kept
    std::optional<std::string> bText; ///< dimension b, mm; none: kept
};

/// What the volume correction takes from a box window's design.
struct BoxDesign {
    std::optional<std::string> netVolumeText;  ///< net volume, l; none: kept
    int driverCount = 1;
    std::optional<VentGroupDesign> vent1;      ///< none: the group is not counted
    std::optional<VentGroupDesign> vent2;
};

/// The closed box's, the vented box's and the two band-passes' designs;
/// none while the window does not exist.
/// A size in cm as whole millimetres ("80" for 8 cm); none unless it is
/// positive and finite.
std::optional<std::string> millimetresText(double cm);

extern HandOver<std::optional<BoxDesign>()> closedBoxDesign;
extern HandOver<std::optional<BoxDesign>()> reflexBoxDesign;
extern HandOver<std::optional<BoxDesign>()> closedBandpassDesign;
extern HandOver<std::optional<BoxDesign>()> ventedBandpassDesign;

// ---- the driver's own volume -----------------------------------------------------------

/// The displacement tool's volume of the driver.
struct DriverOwnVolume {
    double litres = 0;
    std::string text;   ///< with the decimals chosen and the language's decimal mark
};

/// Into the driver window's and into the parameter window's own-volume edit.
extern HandOver<void(const DriverOwnVolume&)> driverVolumeToDriverWindow;
extern HandOver<void(const DriverOwnVolume&)> driverVolumeToParameterWindow;

// ---- further hand-overs ------------------------------------------------------------------

/// The accepted driver's sensitivity, dB (1 W, 1 m), into the maximum-level window.
extern HandOver<void(double)> sensitivityToMaxSpl;
/// A published crossover: the main window ticks its overall-filter box.
extern HandOver<void()> overallFilterOn;
/// An exported pad shown in the filter panel: the main window unticks its overall-filter box.
extern HandOver<void()> overallFilterOff;

/// A step of the filter chain as the main window lists it.
struct FilterChainListing {
    bool newChain = false;     ///< the list is cleared first
    std::string heading;       ///< "#n name: "
    std::string level;         ///< the step's level line
    std::string maxLabel;      ///< "Max.: ... dB"
};
/// Into the main window's chain list and its maximum label.
extern HandOver<void(const FilterChainListing&)> filterChainListed;
/// The lines of the main window's chain list, two per step (none without the window).
extern HandOver<std::vector<std::string>()> filterChainLines;

/// A new current driver (the parameter window's accept): an open driver window shows it.
extern HandOver<void()> currentDriverToDriverWindow;
/// A pad or an impedance correction was exported: an open equalizer reads its
/// exported networks again (its options, simulation and schematic).
extern HandOver<void()> networksExportedToEqualizer;

}  // namespace frame
